<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OnekeyItem</name>
    <message>
        <location filename="../../timing/onekeyitem.cpp" line="+63"/>
        <source>intelligent scene</source>
        <translation>Intelligente Szene</translation>
    </message>
</context>
<context>
    <name>OnekeyScene</name>
    <message>
        <location filename="../../timing/onekeyscene.cpp" line="+113"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add scene</source>
        <translation>Szene hinzufügen</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not change layout!</source>
        <translation>Das Layout kann nicht geändert werden!</translation>
    </message>
</context>
</TS>
