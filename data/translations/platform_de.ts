<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileWriter</name>
    <message>
        <location filename="../../platform/filewriter.cpp" line="+46"/>
        <source>It is a folder, a device or a pipe, not a file, and is left as it is.</source>
        <translation>Es ist ein Ordner, ein Gerät oder eine Pipe, keine Datei, und bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The new file is in place, but its folder %1 could not be written to the disk: %2</source>
        <translation>Die neue Datei ist an ihrem Platz, aber ihr Ordner %1 konnte nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <location filename="../../platform/platform.cpp" line="+113"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
</TS>
