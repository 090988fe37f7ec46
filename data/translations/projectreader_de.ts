<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DatabaseHandler</name>
    <message>
        <source>open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Rgb Dimming</source>
        <translation>RGB-Dimmen</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>Aktiv heller dimmen</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>Aktiv dunkler dimmen</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>The project database &quot;%1&quot; does not exist.</source>
        <translation>Die Projektdatenbank „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The project database &quot;%1&quot; cannot be opened: %2</source>
        <translation>Die Projektdatenbank „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a project database: %2</source>
        <translation>„%1“ ist keine Projektdatenbank: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no project.</source>
        <translation>„%1“ enthält kein Projekt.</translation>
    </message>
    <message>
        <source>The project database &quot;%1&quot; is damaged. %2</source>
        <translation>Die Projektdatenbank „%1“ ist beschädigt. %2</translation>
    </message>
</context>
<context>
    <name>ReaderContext</name>
    <message>
        <source>The table &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Tabelle „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
</TS>
