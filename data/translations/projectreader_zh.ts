<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DatabaseHandler</name>
    <message>
        <source>open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Rgb Dimming</source>
        <translation>RGB调光</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>主动调亮</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>主动调暗</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>The project database &quot;%1&quot; does not exist.</source>
        <translation>项目数据库“%1”不存在。</translation>
    </message>
    <message>
        <source>The project database &quot;%1&quot; cannot be opened: %2</source>
        <translation>无法打开项目数据库“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a project database: %2</source>
        <translation>“%1”不是项目数据库：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no project.</source>
        <translation>“%1”中没有项目。</translation>
    </message>
    <message>
        <source>The project database &quot;%1&quot; is damaged. %2</source>
        <translation>项目数据库“%1”已损坏。%2</translation>
    </message>
</context>
<context>
    <name>ReaderContext</name>
    <message>
        <source>The table &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取表“%1”：%2</translation>
    </message>
</context>
</TS>
