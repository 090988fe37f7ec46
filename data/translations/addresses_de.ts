<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AcPageAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/acpageaddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>-------Temperature setting--------</source>
        <translation>-------Temperatureinstellung--------</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+140"/>
        <location line="+88"/>
        <location line="+99"/>
        <source>set group addr.</source>
        <translation>Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="-314"/>
        <location line="+140"/>
        <location line="+88"/>
        <location line="+99"/>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <location line="-314"/>
        <source>indoor group addr.</source>
        <translation>Innentemperatur-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>up-down group addr.</source>
        <translation>Auf/Ab-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>-------Power setting--------</source>
        <translation>-------Ein/Aus-Einstellung--------</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Please select the object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>-------Fan speed setting--------</source>
        <translation>-------Lüfterstufen-Einstellung--------</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>-------Mode setting--------</source>
        <translation>-------Modus-Einstellung--------</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>mode 1 set group addr.</source>
        <translation>Betriebsart 1 Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 1 feedback group addr.</source>
        <translation>Betriebsart 1 Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 2 set group addr.</source>
        <translation>Betriebsart 2 Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 2 feedback group addr.</source>
        <translation>Betriebsart 2 Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 3 set group addr.</source>
        <translation>Betriebsart 3 Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 3 feedback group addr.</source>
        <translation>Betriebsart 3 Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 4 set group addr.</source>
        <translation>Betriebsart 4 Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 4 feedback group addr.</source>
        <translation>Betriebsart 4 Rückmelde-Gruppenadresse</translation>
    </message>
</context>
<context>
    <name>AddrChoiceDialog</name>
    <message>
        <location filename="../../addresses/addrchoicedialog.cpp" line="+27"/>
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
    <name>AddrSelectWid</name>
    <message>
        <location filename="../../addresses/addressforms.cpp" line="+169"/>
        <location line="+11"/>
        <source>mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>music select</source>
        <translation>Titelwahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>power status</source>
        <translation>Ein/Aus-Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>switch</source>
        <translation>Schalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dimming</source>
        <translation>Dimmen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>curtain</source>
        <translation>Jalousie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location filename="../../addresses/addrselectwid.cpp" line="+8"/>
        <source>Addr. select</source>
        <translation>Adressauswahl</translation>
    </message>
</context>
<context>
    <name>AddressListFile</name>
    <message>
        <location filename="../../addresses/addresslistfile.cpp" line="+329"/>
        <source>The file &quot;%1&quot; cannot be read:
%2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; is larger than 16 MiB and cannot be an address list.</source>
        <translation>Die Datei „%1“ ist größer als 16 MiB und kann keine Adressliste sein.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file &quot;%1&quot; holds characters that cannot be read as %2 in line %3.</source>
        <translation>Die Datei „%1“ enthält in Zeile %3 Zeichen, die nicht als %2 gelesen werden können.</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>The file &quot;%1&quot; has a malformed line %2:
%3</source>
        <translation>Die Datei „%1“ hat eine fehlerhafte Zeile %2:
%3</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>The file &quot;%1&quot; has in line %2 a name or length that is not text in %3: it holds control characters. Was the file written in another encoding?
%4</source>
        <translation>Die Datei „%1“ hat in Zeile %2 einen Namen oder eine Länge, die kein Text in %3 ist: Sie enthält Steuerzeichen. Wurde die Datei in einer anderen Kodierung geschrieben?
%4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; has in line %2 the group address %3, whose main group is outside 0-15, the range the panels take:
%4</source>
        <translation>Die Datei „%1“ enthält in Zeile %2 die Gruppenadresse %3, deren Hauptgruppe außerhalb von 0-15 liegt, dem Bereich, den die Panels annehmen:
%4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; has a tab or NUL character in a name or length in line %2, which a row cannot hold:
%3</source>
        <translation>Die Datei „%1“ enthält in Zeile %2 ein Tabulator- oder NUL-Zeichen in einem Namen oder einer Länge, das eine Zeile nicht aufnehmen kann:
%3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>GB18030 (Chinese)</source>
        <translation>GB18030 (Chinesisch)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows-1252 (Western European)</source>
        <translation>Windows-1252 (Westeuropäisch)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is a folder, a device or a pipe, not a file; only a file can be imported.</source>
        <translation>„%1“ ist ein Ordner, ein Gerät oder eine Pipe, keine Datei; importiert werden kann nur eine Datei.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The encoding %1 is not available.</source>
        <translation>Die Kodierung %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The file &quot;%1&quot; holds no group address.</source>
        <translation>Die Datei „%1“ enthält keine Gruppenadresse.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The address list cannot be written to &quot;%1&quot; (a file already there is kept as it was):
%2</source>
        <translation>Die Adressliste kann nicht in „%1“ geschrieben werden (eine dort vorhandene Datei bleibt unverändert):
%2</translation>
    </message>
</context>
<context>
    <name>AirMeterAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/airmeteraddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Please select the object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>AQI addr.</source>
        <translation>Luftqualitäts-Adresse</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>function 1 addr.</source>
        <translation>Funktion 1 Adresse</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>function 2 addr.</source>
        <translation>Funktion 2 Adresse</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>function 3 addr.</source>
        <translation>Funktion 3 Adresse</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>function 4 addr.</source>
        <translation>Funktion 4 Adresse</translation>
    </message>
    <message>
        <location line="-448"/>
        <source>page 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>page 3</source>
        <translation>Seite 3</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>page 4</source>
        <translation>Seite 4</translation>
    </message>
    <message>
        <location filename="../../addresses/airmeteraddrwidget.cpp" line="+12"/>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature addr.</source>
        <translation>Temperatur-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RH addr.</source>
        <translation>Feuchte-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PM2.5 addr.</source>
        <translation>PM2,5-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VOC addr.</source>
        <translation>VOC-Adresse</translation>
    </message>
</context>
<context>
    <name>BgMusicAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/bgmusicaddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select the object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>----------Power setting-----------</source>
        <translation>----------Ein/Aus-Einstellung-----------</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+66"/>
        <source>set group addr.</source>
        <translation>Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+162"/>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>----------Play/stop setting-----------</source>
        <translation>----------Wiedergabe/Stopp-Einstellung-----------</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>----------Mode setting-----------</source>
        <translation>----------Modus-Einstellung-----------</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>----------Music-source setting-----------</source>
        <translation>----------Quellen-Einstellung-----------</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>----------Previous/next track setting-----------</source>
        <translation>----------Titel zurück/vor-Einstellung-----------</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>----------Volume setting-----------</source>
        <translation>----------Lautstärke-Einstellung-----------</translation>
    </message>
</context>
<context>
    <name>GridAddrWidget</name>
    <message>
        <location filename="../../addresses/gridaddrwidget.cpp" line="+22"/>
        <source>Select to update</source>
        <translation>Zu aktualisierendes Objekt</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Please select the object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>data length</source>
        <translation>Datenlänge</translation>
    </message>
</context>
<context>
    <name>GroupAddrDockWidget</name>
    <message>
        <location filename="../../addresses/groupaddrdockwidget.cpp" line="+12"/>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
</context>
<context>
    <name>GroupAddrListAddWidget</name>
    <message>
        <location filename="../../addresses/forms/groupaddrlistaddwidget.ui" line="+14"/>
        <location filename="../../addresses/groupaddrlistaddwidget.cpp" line="+39"/>
        <source>Add group address</source>
        <translation>Gruppenadresse hinzufügen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Addr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../addresses/groupaddrlistaddwidget.cpp" line="-1"/>
        <source>group addr</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add device address</source>
        <translation>Geräteadresse hinzufügen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit group address</source>
        <translation>Gruppenadresse bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit device address</source>
        <translation>Geräteadresse bearbeiten</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The name cannot contain &quot;;&quot;.</source>
        <translation>Der Name darf kein „;“ enthalten.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name format error</source>
        <translation>Name ungültig</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the address list already holds &quot;%2&quot;. Type another address, or change the row that holds it.</source>
        <translation>%1: Die Adressliste enthält „%2“ bereits. Geben Sie eine andere Adresse ein oder ändern Sie die Zeile, die sie enthält.</translation>
    </message>
</context>
<context>
    <name>GroupAddrListWidget</name>
    <message>
        <location filename="../../addresses/groupaddrlistwidget.cpp" line="+236"/>
        <source>untitled.addr</source>
        <translation>unbenannt.addr</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+6"/>
        <source>Export group addresses</source>
        <translation>Gruppenadressen exportieren</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Clear the address list</source>
        <translation>Adressliste leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clearing removes every address in the list, also those typed in by hand.

Addresses in the list: %1

Clear the list?</source>
        <translation>Leeren entfernt jede Adresse der Liste, auch die von Hand eingegebenen.

Adressen in der Liste: %1

Liste leeren?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep the list</source>
        <translation>Liste behalten</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Address lists (*.addr)</source>
        <translation>Adresslisten (*.addr)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>GroupAddrSelectDialog</name>
    <message>
        <location filename="../../addresses/addressforms.cpp" line="-121"/>
        <location line="+10"/>
        <source>switch</source>
        <translation>Schalten</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>dimming</source>
        <translation>Dimmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dimming status</source>
        <translation>Dimmstatus</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>travel</source>
        <translation>Fahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>travel set</source>
        <translation>Fahrsollwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel status</source>
        <translation>Fahrstatus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>angle set</source>
        <translation>Lamellenwinkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle status</source>
        <translation>Lamellenwinkelstatus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>group addr. 1</source>
        <translation>Gruppenadresse 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 2</source>
        <translation>Gruppenadresse 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 3</source>
        <translation>Gruppenadresse 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 4</source>
        <translation>Gruppenadresse 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 5</source>
        <translation>Gruppenadresse 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 6</source>
        <translation>Gruppenadresse 6</translation>
    </message>
    <message>
        <location filename="../../addresses/groupaddrselectdialog.cpp" line="+8"/>
        <source>Group addr. select</source>
        <translation>Gruppenadresse wählen</translation>
    </message>
</context>
<context>
    <name>ImportAddrLeader</name>
    <message>
        <location filename="../../addresses/forms/importaddrleader.ui" line="+23"/>
        <source>Import from .esf</source>
        <translation>Aus .esf importieren</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Import group addresses</source>
        <translation>Gruppenadressen importieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Import the addresses from an .esf file (ETS export).</source>
        <translation>Adressen aus einer .esf-Datei (ETS-Export) importieren.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+35"/>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Import from .addr</source>
        <translation>Aus .addr importieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import the addresses from an .addr file.</source>
        <translation>Adressen aus einer .addr-Datei importieren.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>File encoding</source>
        <translation>Kodierung der Datei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../addresses/importaddrleader.cpp" line="+47"/>
        <source>Open file (.esf)</source>
        <translation>Datei öffnen (.esf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ETS address exports (*.esf)</source>
        <translation>ETS-Adressexporte (*.esf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Address lists (*.addr)</source>
        <translation>Adresslisten (*.addr)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&quot;%1&quot; is not written in UTF-8. Choose the encoding it was written in and check the names below before you import it.</source>
        <translation>„%1“ ist nicht in UTF-8 geschrieben. Wählen Sie die Kodierung, in der die Datei geschrieben wurde, und prüfen Sie die Namen unten, bevor Sie sie importieren.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Addresses in the file: %1</source>
        <translation>Adressen in der Datei: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Replace the address list</source>
        <translation>Adressliste ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing &quot;%1&quot; replaces every address in the list with the addresses of the file, also those typed in by hand.

Addresses in the list: %2
Addresses in the file: %3

Replace the list?</source>
        <translation>Der Import von „%1“ ersetzt alle Adressen der Liste durch die Adressen der Datei, auch die von Hand eingegebenen.

Adressen in der Liste: %2
Adressen in der Datei: %3

Liste ersetzen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep the list</source>
        <translation>Liste behalten</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>Open file (.addr)</source>
        <translation>Datei öffnen (.addr)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>RgbAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/rgbaddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select the object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>R set group addr.</source>
        <translation>R Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>R feedback group addr.</source>
        <translation>R Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>G set group addr.</source>
        <translation>G Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>G feedback group addr.</source>
        <translation>G Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>B set group addr.</source>
        <translation>B Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>B feedback group addr.</source>
        <translation>B Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>W set group addr.</source>
        <translation>W Stell-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>W status group addr.</source>
        <translation>W Status-Gruppenadresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>setting addr.</source>
        <translation>Stell-Adresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>status addr.</source>
        <translation>Status-Adresse</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
</context>
<context>
    <name>ThermostatAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/thermostataddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please select the object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Measurement Setting</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Indoor temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Outdoor temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Cooling/Heating</source>
        <translation>Kühlen/Heizen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cooling(setting)</source>
        <translation>Kühlen (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling(status)</source>
        <translation>Kühlen (Status)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating(setting)</source>
        <translation>Heizen (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating(status)</source>
        <translation>Heizen (Status)</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Comfort(setting)</source>
        <translation>Komfort (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Comfort(status)</source>
        <translation>Komfort (Status)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standby(setting)</source>
        <translation>Standby (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standby(status)</source>
        <translation>Standby (Status)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Night(setting)</source>
        <translation>Nacht (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Night(status)</source>
        <translation>Nacht (Status)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protection(setting)</source>
        <translation>Schutz (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protection(status)</source>
        <translation>Schutz (Status)</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>Temperature setting</source>
        <translation>Temperatureinstellung</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cooling temperature</source>
        <translation>Kühltemperatur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating temperature</source>
        <translation>Heiztemperatur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>PI control</source>
        <translation>PI-Regelung</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cooling continuous</source>
        <translation>Kühlen stetig</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling PWM</source>
        <translation>Kühlen PWM</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Heating PWM</source>
        <translation>Heizen PWM</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>Fan speed(setting)</source>
        <translation>Lüfterstufe (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fan speed(status)</source>
        <translation>Lüfterstufe (Status)</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Heating continuous</source>
        <translation>Heizen stetig</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Continuous</source>
        <translation>Stetig</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Fan auto(setting)</source>
        <translation>Lüfter Automatik (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fan auto(status)</source>
        <translation>Lüfter Automatik (Status)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fan manual(setting)</source>
        <translation>Lüfter manuell (Stellen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fan manual(status)</source>
        <translation>Lüfter manuell (Status)</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Setpoint status</source>
        <translation>Sollwertstatus</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cooling comfort</source>
        <translation>Kühlen Komfort</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling standby</source>
        <translation>Kühlen Standby</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling night</source>
        <translation>Kühlen Nacht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling protection</source>
        <translation>Kühlen Schutz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating comfort</source>
        <translation>Heizen Komfort</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating standby</source>
        <translation>Heizen Standby</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating night</source>
        <translation>Heizen Nacht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating protection</source>
        <translation>Heizen Schutz</translation>
    </message>
</context>
</TS>
