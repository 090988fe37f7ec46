<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PanelDatabaseWriter</name>
    <message>
        <location filename="../../export/customtextsfile.cpp" line="+24"/>
        <location filename="../../export/paneldatabasewriter.cpp" line="+322"/>
        <source>Cannot write the custom texts file &quot;%1&quot;.</source>
        <translation>Die Datei der eigenen Texte „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cannot read back the custom texts file &quot;%1&quot;.</source>
        <translation>Die Datei der eigenen Texte „%1“ kann nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <location filename="../../export/paneldatabasewriter.cpp" line="-122"/>
        <source>No project to save.</source>
        <translation>Es gibt kein Projekt zum Speichern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project database is not open.</source>
        <translation>Die Projektdatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot remove the old table &quot;%1&quot; from panel.db: %2</source>
        <translation>Die alte Tabelle „%1“ kann nicht aus panel.db entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the table &quot;%1&quot; in panel.db: %2</source>
        <translation>Die Tabelle „%1“ kann in panel.db nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write the table &quot;%1&quot; in panel.db: %2</source>
        <translation>Die Tabelle „%1“ in panel.db kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write row %1 of the table &quot;%2&quot; in panel.db: %3</source>
        <translation>Zeile %1 der Tabelle „%2“ in panel.db kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Cannot start writing panel.db: %1</source>
        <translation>Das Schreiben von panel.db kann nicht beginnen: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot finish writing panel.db: %1</source>
        <translation>Das Schreiben von panel.db kann nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <location filename="../../export/imagecopyplan.cpp" line="+16"/>
        <source>Cannot copy the image &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Das Bild „%1“ kann nicht nach „%2“ kopiert werden: %3</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SaveStaging</name>
    <message>
        <location filename="../../export/savestaging.cpp" line="+204"/>
        <source>%1 is a link or lies outside the project folder %2. A save writes and removes nothing outside its project folder, so nothing was saved; replace the link by a folder or file of its own.</source>
        <translation>%1 ist eine Verknüpfung oder liegt außerhalb des Projektordners %2. Beim Speichern wird außerhalb des Projektordners nichts geschrieben oder entfernt, daher wurde nichts gespeichert; ersetzen Sie die Verknüpfung durch einen eigenen Ordner bzw. eine eigene Datei.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is a folder where the save must write a file.</source>
        <translation>%1 ist ein Ordner, an dessen Stelle beim Speichern eine Datei geschrieben werden muss.</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+74"/>
        <location line="+25"/>
        <source>Cannot write %1: %2. The project was left as it was.</source>
        <translation>%1 kann nicht geschrieben werden: %2. Das Projekt bleibt, wie es war.</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>it cannot be renamed</source>
        <translation>es kann nicht umbenannt werden</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Cannot put %1 in place: %2. The project was left as it was.</source>
        <translation>%1 kann nicht an seinen Platz gesetzt werden: %2. Das Projekt bleibt, wie es war.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot remove %1: %2. The project was left as it was.</source>
        <translation>%1 kann nicht entfernt werden: %2. Das Projekt bleibt, wie es war.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new files are in place in %1, but the removal of %2 could not be written to the disk: %3. Until it is, a power cut or a pulled drive brings back the project as it was before this save.</source>
        <translation>Die neuen Dateien sind in %1 an ihrem Platz, aber das Entfernen von %2 konnte nicht auf den Datenträger geschrieben werden: %3. Bis dahin bringt ein Stromausfall oder ein abgezogenes Laufwerk das Projekt so zurück, wie es vor diesem Speichern war.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 is the journal of an interrupted save, but none of the new files it names are there:
%2
Nothing was undone; the project was left as it is.</source>
        <translation>%1 ist das Protokoll eines unterbrochenen Speicherns, aber keine der neuen Dateien, die es nennt, ist vorhanden:
%2
Nichts wurde rückgängig gemacht; das Projekt bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the unfinished journal of a save:
%2
Nothing was undone; the project was left as it is.</source>
        <translation>%1 ist das unvollständige Protokoll eines Speicherns:
%2
Nichts wurde rückgängig gemacht; das Projekt bleibt unverändert.</translation>
    </message>
</context>
</TS>
