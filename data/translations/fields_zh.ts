<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FieldTexts</name>
    <message>
        <location filename="../../fields/fieldtexts.cpp" line="+5"/>
        <source>A group address is main/middle/sub: main 0 to 15, middle 0 to 7, sub 0 to 255, without leading zeros, for example 1/2/3. The panel cannot use 0/0/0.</source>
        <translation>组地址的格式为 主组/中间组/子组：主组 0 到 15，中间组 0 到 7，子组 0 到 255，数字前不加零，例如 1/2/3。面板不能使用 0/0/0。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A device address is two numbers from 0 to 255 without leading zeros, with a slash between them, for example 1/16.</source>
        <translation>设备地址由两个 0 到 255 之间的数字组成，数字前不加零，中间用斜杠隔开，例如 1/16。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A function code is two hexadecimal bytes from 00 to FF with a slash between them, for example 0A/FF.</source>
        <translation>功能码由两个 00 到 FF 之间的十六进制字节组成，中间用斜杠隔开，例如 0A/FF。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password is exactly four digits (0 to 9).</source>
        <translation>密码必须正好是四位数字（0 到 9）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter a number from %1 to %2 in steps of %3.</source>
        <translation>请输入 %1 到 %2 之间的数值，步长为 %3。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty.</source>
        <translation>%1 为空。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;%2&quot; is not a group address.</source>
        <translation>%1：“%2”不是组地址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the panel cannot use the group address 0/0/0.</source>
        <translation>%1：面板不能使用组地址 0/0/0。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;%2&quot; is not a device address.</source>
        <translation>%1：“%2”不是设备地址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;%2&quot; is not a group address: its numbers are written without leading zeros, as in &quot;%3&quot;.</source>
        <translation>%1：“%2”不是组地址：数字前不能加零，应写作“%3”。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: &quot;%2&quot; is not a device address: its numbers are written without leading zeros, as in &quot;%3&quot;.</source>
        <translation>%1：“%2”不是设备地址：数字前不能加零，应写作“%3”。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: &quot;%2&quot; is not a function code.</source>
        <translation>%1：“%2”不是功能码。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It begins with a blank.</source>
        <translation>开头有空格。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It ends with a blank.</source>
        <translation>结尾有空格。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It begins and ends with a blank.</source>
        <translation>开头和结尾都有空格。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It holds only blanks.</source>
        <translation>内容只有空格。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>%1 %2</source>
        <extracomment>Joins two sentences of a message: &quot;... is not a group address.&quot; and &quot;It begins with a blank.&quot;</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Without the blanks and the leading zeros it reads &quot;%1&quot;.</source>
        <translation>去掉空格和数字前的零后为“%1”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without the blanks it reads &quot;%1&quot;.</source>
        <translation>去掉空格后为“%1”。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: the password is not four digits.</source>
        <translation>%1：密码不是四位数字。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;%2&quot; is not accepted.</source>
        <translation>%1：不接受“%2”。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>.</source>
        <comment>The decimal sign of numbers in this language: &quot;.&quot; or &quot;,&quot;</comment>
        <translation>.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Address not accepted</source>
        <translation>地址无效</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Function code not accepted</source>
        <translation>功能码无效</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password not accepted</source>
        <translation>密码无效</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value not accepted</source>
        <translation>数值无效</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, row %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>this field</source>
        <translation>此输入框</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;%1&quot;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> &gt; </source>
        <extracomment>Separates the pages, boxes and label that name a field: &quot;Fan speed &gt; setting group addr.&quot;</extracomment>
        <translation> &gt; </translation>
    </message>
</context>
</TS>
