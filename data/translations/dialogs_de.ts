<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CurtainSetWid</name>
    <message>
        <location filename="../../dialogs/curtainsetwid.cpp" line="+56"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+65"/>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel group addr.</source>
        <translation>Fahr-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop(adjust) group addr.</source>
        <translation>Stopp (Lamellen)-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long press function</source>
        <translation>Langer Tastendruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button type</source>
        <translation>Tastenart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data(%)</source>
        <translation>Daten (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel set group addr.</source>
        <translation>Fahrsollwert-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel status group addr.</source>
        <translation>Fahrstatus-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle set group addr.</source>
        <translation>Lamellenwinkel-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle status group addr.</source>
        <translation>Lamellenwinkelstatus-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show messages</source>
        <translation>Telegramme anzeigen</translation>
    </message>
</context>
<context>
    <name>CustomSettingDialog_Knx</name>
    <message>
        <location filename="../../dialogs/customsettingdialog_knx.cpp" line="+43"/>
        <source>parameter setting</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>number of telegrams</source>
        <translation>Anzahl der Telegramme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>group addr. </source>
        <translation>Gruppenadr. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length </source>
        <translation>Länge </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>value </source>
        <translation>Wert </translation>
    </message>
</context>
<context>
    <name>CustomSettingDialog_RS485</name>
    <message>
        <location filename="../../dialogs/customsettingdialog_rs485.cpp" line="+31"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show messages</source>
        <translation>Telegramme anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
</context>
<context>
    <name>DimmingSetWid_Knx</name>
    <message>
        <location filename="../../dialogs/dimmingsetwid_knx.cpp" line="+20"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch length</source>
        <translation>Schaltlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch addr.</source>
        <translation>Schaltadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dimming length</source>
        <translation>Dimmlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dimming addr.</source>
        <translation>Dimmadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status length</source>
        <translation>Statuslänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr.</source>
        <translation>Statusadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>interval time(*0.1s)</source>
        <translation>Intervallzeit (*0,1 s)</translation>
    </message>
</context>
<context>
    <name>DimmingSetWid_Rs485</name>
    <message>
        <location filename="../../dialogs/dimmingsetwid_rs485.cpp" line="+22"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show messages</source>
        <translation>Telegramme anzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
</context>
<context>
    <name>IconBtnSelDialog</name>
    <message>
        <location filename="../../dialogs/forms/iconbtnseldialog.ui" line="+17"/>
        <location filename="../../dialogs/iconbtnseldialog.cpp" line="+123"/>
        <source>Select icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>first</source>
        <translation>Erstes</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>second</source>
        <translation>Zweites</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>third</source>
        <translation>Drittes</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>fourth</source>
        <translation>Viertes</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../dialogs/iconbtnseldialog.cpp" line="-81"/>
        <source>on</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No image was chosen.</source>
        <translation>Es wurde kein Bild gewählt.</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
<context>
    <name>MySettingWidget</name>
    <message>
        <location filename="../../dialogs/mysettingwidget.cpp" line="+37"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The panel shows a fixed name for this control; it cannot be changed.</source>
        <translation>Das Panel zeigt für dieses Steuerelement einen festen Namen; er kann nicht geändert werden.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show messages</source>
        <translation>Telegramme anzeigen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>button setting</source>
        <translation>Taste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The messages are built from it.</source>
        <translation>Die Telegramme werden daraus gebildet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The messages are built from the addresses: type at least one.</source>
        <translation>Die Telegramme werden aus den Adressen gebildet: Geben Sie mindestens eine ein.</translation>
    </message>
</context>
<context>
    <name>SceneSetWid</name>
    <message>
        <location filename="../../dialogs/scenesetwid.cpp" line="+39"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr.</source>
        <translation>Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>save scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show messages</source>
        <translation>Telegramme anzeigen</translation>
    </message>
</context>
<context>
    <name>SwitchSetWid_Knx</name>
    <message>
        <location filename="../../dialogs/switchsetwid_knx.cpp" line="+18"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch addr.</source>
        <translation>Schaltadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr.</source>
        <translation>Statusadr.</translation>
    </message>
</context>
<context>
    <name>SwitchSetWid_Rs485</name>
    <message>
        <location filename="../../dialogs/switchsetwid_rs485.cpp" line="+23"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show messages</source>
        <translation>Telegramme anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>cataloguesetwid</name>
    <message>
        <location filename="../../dialogs/cataloguesetwid.cpp" line="+33"/>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The home page shows only its own icons, 0.png to 11.png of the &quot;default&quot; list; a picture from another folder cannot be stored.</source>
        <translation>Die Startseite zeigt nur ihre eigenen Symbole, 0.png bis 11.png der Liste „Standard“; ein Bild aus einem anderen Ordner kann nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
