<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlTree</name>
    <message>
        <source>%1 function</source>
        <translation>%1功能</translation>
    </message>
</context>
<context>
    <name>ViewTree</name>
    <message>
        <source>properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
</context>
</TS>
