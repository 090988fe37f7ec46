<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GroupAddrDockWidget</name>
    <message>
        <location filename="../../addresses/groupaddrdockwidget.cpp" line="+12"/>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
</context>
<context>
    <name>GroupAddrListWidget</name>
    <message>
        <location filename="../../addresses/groupaddrlistwidget.cpp" line="+9"/>
        <location line="+36"/>
        <location line="+6"/>
        <source>Group address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Importing group addresses is not available yet.</source>
        <translation>Der Import von Gruppenadressen ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exporting group addresses is not available yet.</source>
        <translation>Der Export von Gruppenadressen ist noch nicht verfügbar.</translation>
    </message>
</context>
</TS>
