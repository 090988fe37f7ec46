<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CurtainBackUI</name>
    <message>
        <location filename="../../scene/curtainbackui.cpp" line="+20"/>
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
        <location filename="../../scene/graphicsscene.cpp" line="+330"/>
        <location line="+8"/>
        <location line="+11"/>
        <location line="+320"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-342"/>
        <source>This page already holds a control that fills the page.
Please add another page for it.</source>
        <translation>此页面已有一个占满整页的控件。
请为它添加另一个页面。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A control that fills the page needs a page of its own, and this page already holds other controls.
Please add another page for it.</source>
        <translation>占满整页的控件需要单独的页面，而此页面已有其他控件。
请为它添加另一个页面。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An RS485 panel cannot store the %1 control.
Use it on a KNX panel.</source>
        <translation>RS485 面板无法保存“%1”控件。
请在 KNX 面板上使用它。</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The page &quot;%1&quot; already holds %n controls, as many as a page can hold.
Delete a control on it, or put this one on another page.</source>
        <translation>
            <numerusform>页面“%1”已有 %n 个控件，已达到一个页面可容纳的上限。
请删除该页面上的一个控件，或将此控件放到其他页面。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+209"/>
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
        <location line="+27"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The copied control was made for %1 panels and cannot be pasted on this %2 panel.</source>
        <translation>复制的控件属于 %1 面板，无法粘贴到此 %2 面板上。</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <location filename="../../scene/screenwid.cpp" line="+189"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are too many controls on this page.</source>
        <translation>此页面上的控件太多。</translation>
    </message>
</context>
<context>
    <name>SecondUI</name>
    <message>
        <location filename="../../scene/secondui.cpp" line="+126"/>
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
