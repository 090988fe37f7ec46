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
    <name>GeneralParameter</name>
    <message>
        <source>save scene ?</source>
        <translation>保存场景 ?</translation>
    </message>
    <message>
        <source>Update data now ?</source>
        <translation>现在更新数据 ?</translation>
    </message>
    <message>
        <source>Current Brightness Value:</source>
        <translation>当前亮度值:</translation>
    </message>
    <message>
        <source>Current Fan Speed Value:</source>
        <translation>当前风速值:</translation>
    </message>
    <message>
        <source>Setpoint Temperature:</source>
        <translation>设定温度:</translation>
    </message>
    <message>
        <source>Time Setup</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Time Switch</source>
        <translation>定时开关</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>页面 %1</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>switch function</source>
        <translation>开关功能</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>dimming function</source>
        <translation>调光功能</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>curtain function</source>
        <translation>窗帘功能</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>scene function</source>
        <translation>场景功能</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>customize function</source>
        <translation>自定义功能</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>HVAC function</source>
        <translation>温控器功能</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <source>aircondiction function</source>
        <translation>空调功能</translation>
    </message>
    <message>
        <source>aircondiction</source>
        <translation>空调</translation>
    </message>
    <message>
        <source>bgMusic</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>airMeter function</source>
        <translation>空气质量功能</translation>
    </message>
    <message>
        <source>airMeter</source>
        <translation>空气质量</translation>
    </message>
    <message>
        <source>RGB function</source>
        <translation>RGB调光功能</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB调光</translation>
    </message>
</context>
<context>
    <name>PanelParameter</name>
    <message>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>无法建立数据库连接。</translation>
    </message>
    <message>
        <source> Inch(%1*%2)</source>
        <translation> 英寸(%1*%2)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
</context>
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
<context>
    <name>UiPointSetClass</name>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
</context>
</TS>
