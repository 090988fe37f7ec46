<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RecordDefaults</name>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>主动调亮</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>主动调暗</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <source>Aircondiction</source>
        <translation>空调</translation>
    </message>
    <message>
        <source>background music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>Air meter</source>
        <translation>空气质量</translation>
    </message>
    <message>
        <source>Rgb dimming</source>
        <translation>RGB调光</translation>
    </message>
</context>
</TS>
