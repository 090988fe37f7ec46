<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CatalogPage_Knx</name>
    <message>
        <location filename="../../general/catalogpage_knx.cpp" line="+47"/>
        <source>style:</source>
        <translation>Stil:</translation>
    </message>
</context>
<context>
    <name>Catalog_scene_knx</name>
    <message>
        <location filename="../../general/catalog_scene_knx.cpp" line="+276"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>ColorLabel</name>
    <message>
        <location filename="../../general/colorlabel.cpp" line="+29"/>
        <source>Select text color</source>
        <translation>Textfarbe wählen</translation>
    </message>
</context>
<context>
    <name>CustomLanguageEditDialog</name>
    <message>
        <location filename="../../general/forms/customlanguageeditdialog.ui" line="+6"/>
        <source>Panel texts</source>
        <translation>Panel-Texte</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../general/customlanguageeditdialog.cpp" line="+14"/>
        <source>save scene ?</source>
        <translation>Szene speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update data now ?</source>
        <translation>Daten jetzt aktualisieren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Brightness Value:</source>
        <translation>Aktuelle Helligkeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Fan speed Value:</source>
        <translation>Aktuelle Lüfterstufe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint Temperature:</source>
        <translation>Solltemperatur:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Setup</source>
        <translation>Zeiteinstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page setting</source>
        <translation>Seiteneinstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back home-page</source>
        <translation>Zurück zur Startseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>home-page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screensaver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto light-screen</source>
        <translation>Automatisch einschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divide-line</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left-right sliding</source>
        <translation>Links-rechts wischen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language selection</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Onekey</source>
        <translation>Ein-Tasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General setting</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag-down page</source>
        <translation>Ausklappseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divide line</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time setting</source>
        <translation>Zeiteinstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Concise</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For reference</source>
        <translation>Zur Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consumpiton(today)</source>
        <translation>Verbrauch (heute)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.%2.%3</source>
        <translation>%1.%2.%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>consumption of %1:00:%2</source>
        <translation>Verbrauch um %1:00:%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 o/clock</source>
        <translation>%1 Uhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>GeneralConfig</name>
    <message>
        <location filename="../../general/generalconfig.cpp" line="+27"/>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWid_knx</name>
    <message>
        <location filename="../../general/generalsettingwid_knx.cpp" line="+42"/>
        <source>Common settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop-down page</source>
        <translation>Ausklappseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scene time</source>
        <translation>Szenenzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWid_rs485</name>
    <message>
        <location filename="../../general/generalsettingwid_rs485.cpp" line="+30"/>
        <source>Common settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick navigation</source>
        <translation>Schnellnavigation</translation>
    </message>
</context>
<context>
    <name>GeneralWidget</name>
    <message>
        <location filename="../../general/generalwidget.cpp" line="+40"/>
        <source>save scene tr.</source>
        <translation>Text „Szene speichern“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>update now tr.</source>
        <translation>Text „Jetzt aktualisieren“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>current value tr.</source>
        <translation>Text „Aktueller Wert“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan Speed Value tr.</source>
        <translation>Text „Lüfterstufe“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint Temperature tr.</source>
        <translation>Text „Solltemperatur“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Setup tr.</source>
        <translation>Text „Zeiteinstellung“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Switch tr.</source>
        <translation>Text „Zeitschaltuhr“</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>3 Byte</source>
        <translation>3 Byte</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>language setting</source>
        <translation>Spracheinstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>brightness(%)</source>
        <translation>Helligkeit (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>brightness set addr.</source>
        <translation>Adresse Helligkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>brightness set object length</source>
        <translation>Objektlänge Helligkeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>long press time(*0.1s)</source>
        <translation>Langer Tastendruck (*0,1 s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scene mode</source>
        <translation>Szenenmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>customize setting</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>interval period(*0.1s)</source>
        <translation>Intervall (*0,1 s)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>screensaver setting</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>disable</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>screensaver time(s)</source>
        <translation>Wartezeit (s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>picture browser</source>
        <translation>Bildbetrachter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>analog</source>
        <translation>analog</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>digital</source>
        <translation>digital</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>clock option</source>
        <translation>Uhroption</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>system time: group address</source>
        <translation>Systemzeit: Gruppenadresse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>system date: group address</source>
        <translation>Systemdatum: Gruppenadresse</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>common settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Drop-down page setting</source>
        <translation>Ausklappseite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Catalogue page</source>
        <translation>Katalogseite</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>screensaver mode</source>
        <translation>Bildschirmschonermodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please copy the pictures (%1*%2, .png) into the folder &quot;screensaver_dir&quot;.</source>
        <translation>Bitte die Bilder (%1*%2, .png) in den Ordner „screensaver_dir“ kopieren.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+86"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+86"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Black screen after screensaver</source>
        <translation>Schwarzer Bildschirm nach Bildschirmschoner</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password and screen-lock setting</source>
        <translation>Passwort und Bildschirmsperre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>Inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>Active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Password function:</source>
        <translation>Passwortfunktion:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None</source>
        <translation>keins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exist</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password type:</source>
        <translation>Passworttyp:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen-lock function:</source>
        <translation>Bildschirmsperre:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+59"/>
        <source>s</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Screen-lock:</source>
        <translation>Sperrzeit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Screen-lock set addr.</source>
        <translation>Adresse Bildschirmsperre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logic function</source>
        <translation>Logikfunktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logic function:</source>
        <translation>Logikfunktion:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic function setting:</source>
        <translation>Logikfunktionen:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>logic function setting</source>
        <translation>Logikfunktionen einstellen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Screen button function</source>
        <translation>Bildschirmtasten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Button %1 addr.</source>
        <translation>Taste %1 Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button %1 length</source>
        <translation>Taste %1 Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button %1 value</source>
        <translation>Taste %1 Wert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>system setting</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>internal</source>
        <translation>intern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>external</source>
        <translation>extern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>temperature sensor type:</source>
        <translation>Temperatursensor:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>temperature group addr:</source>
        <translation>Gruppenadresse Temperatur:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>send to bus:</source>
        <translation>Auf den Bus senden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>system time: length</source>
        <translation>Systemzeit: Länge</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>system date: length</source>
        <translation>Systemdatum: Länge</translation>
    </message>
</context>
<context>
    <name>LogicFuncSettingDialog</name>
    <message>
        <location filename="../../general/forms/logicfuncsettingdialog.ui" line="+6"/>
        <location filename="../../general/logicfuncsettingdialog.cpp" line="+52"/>
        <source>Logic functions</source>
        <translation>Logikfunktionen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>add new logic operation</source>
        <translation>Neue Logikoperation hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>delete current logic operation.</source>
        <translation>Aktuelle Logikoperation löschen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logic object list</source>
        <translation>Logikobjektliste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Input setting</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input A:</source>
        <translation>Eingang A:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Input B:</source>
        <translation>Eingang B:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>initial A:</source>
        <translation>Anfangswert A:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>initial B:</source>
        <translation>Anfangswert B:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>input 1:</source>
        <translation>Eingang 1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>do not use</source>
        <translation>nicht verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../general/logicfuncsettingdialog.cpp" line="+344"/>
        <source>input A</source>
        <translation>Eingang A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>input A inverted</source>
        <translation>Eingang A invertiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../general/logicfuncsettingdialog.cpp" line="+1"/>
        <source>input B</source>
        <translation>Eingang B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>input B inverted</source>
        <translation>Eingang B invertiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>input 2:</source>
        <translation>Eingang 2:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>logic function type between
input 1 and input 2.</source>
        <translation>Logikfunktion zwischen
Eingang 1 und Eingang 2.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output setting</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If logic result is false</source>
        <translation>Wenn das Ergebnis falsch ist</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>do not send</source>
        <translation>nicht senden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>send once</source>
        <translation>einmal senden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>If logic result is true</source>
        <translation>Wenn das Ergebnis wahr ist</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>with a change of the output object</source>
        <translation>bei Änderung des Ausgangsobjekts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>send output object</source>
        <translation>Ausgangsobjekt senden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>with a change of an input object</source>
        <translation>bei Änderung eines Eingangsobjekts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>delay for output</source>
        <translation>Ausgangsverzögerung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../general/logicfuncsettingdialog.cpp" line="-298"/>
        <source>Logic %1</source>
        <translation>Logik %1</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Group address setting error</source>
        <translation>Fehler bei der Gruppenadresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 hold the same group address %3.
An input group address cannot be the same as an output group address.</source>
        <translation>%1 und %2 haben dieselbe Gruppenadresse %3.
Ein Eingang darf nicht dieselbe Gruppenadresse wie ein Ausgang haben.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>output(false)</source>
        <translation>Ausgang (falsch)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output(true)</source>
        <translation>Ausgang (wahr)</translation>
    </message>
</context>
<context>
    <name>LogicObjListShowDialog</name>
    <message>
        <location filename="../../general/forms/logicobjlistshowdialog.ui" line="+10"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addr.</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="-13"/>
        <location filename="../../general/logicobjlistshowdialog.cpp" line="+8"/>
        <source>Logic object list</source>
        <translation>Logikobjektliste</translation>
    </message>
</context>
<context>
    <name>catalogueWidget</name>
    <message>
        <location filename="../../general/cataloguewidget.cpp" line="+44"/>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>intelligent scene setting</source>
        <translation>Intelligente Szene</translation>
    </message>
</context>
<context>
    <name>generalSetPageRS485</name>
    <message>
        <location filename="../../general/generalsetpagers485.cpp" line="+42"/>
        <source>text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>common settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verification</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
</TS>
