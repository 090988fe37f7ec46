<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GeneralParameter</name>
    <message>
        <location filename="../../model/generalparameter.cpp" line="+77"/>
        <source>save scene ?</source>
        <translation>保存场景 ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update data now ?</source>
        <translation>现在更新数据 ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Brightness Value:</source>
        <translation>当前亮度值:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Fan Speed Value:</source>
        <translation>当前风速值:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint Temperature:</source>
        <translation>设定温度:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Setup</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Switch</source>
        <translation>定时开关</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>page %1</source>
        <translation>页面 %1</translation>
    </message>
</context>
<context>
    <name>PanelParameter</name>
    <message>
        <location filename="../../model/panelparameter.cpp" line="+84"/>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to establish a database connection.</source>
        <translation>无法建立数据库连接。</translation>
    </message>
    <message>
        <location line="+227"/>
        <source> Inch(%1*%2)</source>
        <translation> 英寸(%1*%2)</translation>
    </message>
</context>
<context>
    <name>RecordDefaults</name>
    <message>
        <location filename="../../model/recorddefaults.cpp" line="+46"/>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active dimming up</source>
        <translation>主动调亮</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active dimming down</source>
        <translation>主动调暗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aircondiction</source>
        <translation>空调</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>background music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Air meter</source>
        <translation>空气质量</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rgb dimming</source>
        <translation>RGB调光</translation>
    </message>
</context>
<context>
    <name>SendValueRules</name>
    <message>
        <location filename="../../model/sendvaluerules.cpp" line="+40"/>
        <location line="+8"/>
        <location line="+5"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The send values of the modes must differ from each other.</source>
        <translation>各模式的发送值必须互不相同。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The send values of the fan speeds must differ from each other.</source>
        <translation>各风速的发送值必须互不相同。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The send values of the fan speeds must rise from the first speed to the last.</source>
        <translation>风速发送值必须从第一档到最后一档依次增大。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send value error</source>
        <translation>发送值错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The send values must differ from each other.</source>
        <translation>发送值必须互不相同。</translation>
    </message>
</context>
<context>
    <name>UiPointSetClass</name>
    <message>
        <location filename="../../model/uipointsetclass.cpp" line="+11"/>
        <location line="+17"/>
        <location line="+13"/>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
</context>
</TS>
