<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>OnekeyItem</name>
    <message>
        <location filename="../../timing/onekeyitem.cpp" line="+63"/>
        <source>intelligent scene</source>
        <translation>智能场景</translation>
    </message>
</context>
<context>
    <name>OnekeyScene</name>
    <message>
        <location filename="../../timing/onekeyscene.cpp" line="+113"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add scene</source>
        <translation>添加场景</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not change layout!</source>
        <translation>无法更改布局！</translation>
    </message>
</context>
</TS>
