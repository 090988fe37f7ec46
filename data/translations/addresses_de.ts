<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GroupAddrDockWidget</name>
    <message>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
</context>
<context>
    <name>GroupAddrListWidget</name>
    <message>
        <source>Group address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Importing group addresses is not available yet.</source>
        <translation>Der Import von Gruppenadressen ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Exporting group addresses is not available yet.</source>
        <translation>Der Export von Gruppenadressen ist noch nicht verfügbar.</translation>
    </message>
</context>
</TS>
