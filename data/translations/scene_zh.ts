<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CurtainBackUI</name>
    <message>
        <location filename="../../scene/curtainbackui.cpp" line="+19"/>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <location filename="../../scene/graphicsscene.cpp" line="+307"/>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This page had another item.
Please create another page!</source>
        <translation>此页面已有其他控件。
请新建一个页面！</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <location filename="../../scene/screenwid.cpp" line="+187"/>
        <source>Warnning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are too many Control-Items!</source>
        <translation>控件太多！</translation>
    </message>
</context>
<context>
    <name>SecondUI</name>
    <message>
        <location filename="../../scene/secondui.cpp" line="+127"/>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
</context>
</TS>
