<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RecordDefaults</name>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Dimmen</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>Aktiv heller dimmen</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>Aktiv dunkler dimmen</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>HLK</translation>
    </message>
    <message>
        <source>Aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <source>background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Air meter</source>
        <translation>Luftmessgerät</translation>
    </message>
    <message>
        <source>Rgb dimming</source>
        <translation>RGB-Dimmen</translation>
    </message>
</context>
</TS>
