<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GroupAddrDockWidget</name>
    <message>
        <location filename="../../addresses/groupaddrdockwidget.cpp" line="+12"/>
        <source>Group addr. window</source>
        <translation>组地址窗口</translation>
    </message>
</context>
<context>
    <name>GroupAddrListWidget</name>
    <message>
        <location filename="../../addresses/groupaddrlistwidget.cpp" line="+9"/>
        <location line="+36"/>
        <location line="+6"/>
        <source>Group address</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Importing group addresses is not available yet.</source>
        <translation>暂不能导入组地址。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exporting group addresses is not available yet.</source>
        <translation>暂不能导出组地址。</translation>
    </message>
</context>
</TS>
