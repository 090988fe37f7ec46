<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PanelDatabaseWriter</name>
    <message>
        <source>Cannot write the custom texts file &quot;%1&quot;.</source>
        <translation>Die Datei der eigenen Texte „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot read back the custom texts file &quot;%1&quot;.</source>
        <translation>Die Datei der eigenen Texte „%1“ kann nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>Cannot copy the image &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Das Bild „%1“ kann nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot remove the outdated image &quot;%1&quot;.</source>
        <translation>Das veraltete Bild „%1“ kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>No project to save.</source>
        <translation>Es gibt kein Projekt zum Speichern.</translation>
    </message>
    <message>
        <source>The project database is not open.</source>
        <translation>Die Projektdatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Cannot create the table &quot;%1&quot; in panel.db: %2</source>
        <translation>Die Tabelle „%1“ kann in panel.db nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the table &quot;%1&quot; in panel.db: %2</source>
        <translation>Die Tabelle „%1“ in panel.db kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>row %1 has %2 values for %3 columns</source>
        <translation>Zeile %1 hat %2 Werte für %3 Spalten</translation>
    </message>
    <message>
        <source>Cannot write row %1 of the table &quot;%2&quot; in panel.db: %3</source>
        <translation>Zeile %1 der Tabelle „%2“ in panel.db kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Cannot start writing panel.db: %1</source>
        <translation>Das Schreiben von panel.db kann nicht beginnen: %1</translation>
    </message>
    <message>
        <source>Cannot finish writing panel.db: %1</source>
        <translation>Das Schreiben von panel.db kann nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>Cannot remove the old table &quot;%1&quot; from panel.db: %2</source>
        <translation>Die alte Tabelle „%1“ kann nicht aus panel.db entfernt werden: %2</translation>
    </message>
</context>
</TS>
