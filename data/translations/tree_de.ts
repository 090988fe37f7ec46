<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ControlTree</name>
    <message>
        <source>%1 function</source>
        <translation>Funktion: %1</translation>
    </message>
</context>
<context>
    <name>ViewTree</name>
    <message>
        <source>properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
</context>
</TS>
