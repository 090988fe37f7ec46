<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AirCondictionUI</name>
    <message>
        <location filename="../../items/aircondictionui.cpp" line="+259"/>
        <source>Aircondiction</source>
        <translation>空调</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>mode 1:
send value:%1
feedback value:%2</source>
        <translation>模式1：
发送值：%1
反馈值：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 2:
send value:%1
feedback value:%2</source>
        <translation>模式2：
发送值：%1
反馈值：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 3:
send value:%1
feedback value:%2</source>
        <translation>模式3：
发送值：%1
反馈值：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 4:
send value:%1
feedback value:%2</source>
        <translation>模式4：
发送值：%1
反馈值：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fan speed:
send value 1:%1
feedback value 1:%2
</source>
        <translation>风速：
发送值1：%1
反馈值1：%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed:
send value 2:%1
feedback value 2:%2
</source>
        <translation>风速：
发送值2：%1
反馈值2：%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed:
send value 3:%1
feedback value 3:%2
</source>
        <translation>风速：
发送值3：%1
反馈值3：%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed:
send value 4:%1
feedback value 4:%2
</source>
        <translation>风速：
发送值4：%1
反馈值4：%2
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>setting group addr:%1
</source>
        <translation>设置组地址：%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feedback group addr:%1</source>
        <translation>反馈组地址：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power:
setting group addr:%1
feedback group addr:%2</source>
        <translation>电源：
设置组地址：%1
反馈组地址：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cold:Enable
Addr:%1</source>
        <translation>制冷：启用
地址：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Heat:Enable
Addr:%1</source>
        <translation>制热：启用
地址：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dehumidify:Enable
Addr:%1</source>
        <translation>除湿：启用
地址：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Heating Key</source>
        <translation>升温键</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Fan:Enable
Addr:%1</source>
        <translation>送风：启用
地址：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fan speed:High
Addr:%1</source>
        <translation>风速：高
地址：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed:Middle
Addr:%1</source>
        <translation>风速：中
地址：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed:Low
Addr:%1</source>
        <translation>风速：低
地址：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed:Auto
Addr:%1</source>
        <translation>风速：自动
地址：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cooling Key</source>
        <translation>降温键</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status:Open
Addr:%1</source>
        <translation>状态：开
地址：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:Close
Addr:%1</source>
        <translation>状态：关
地址：%1</translation>
    </message>
</context>
<context>
    <name>AirMeterUi</name>
    <message>
        <location filename="../../items/airmeterui.cpp" line="+239"/>
        <source>Air meter</source>
        <translation>空气质量</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>[AQI]
page_1:
 addr:%1
 length:%2
</source>
        <translation>[AQI]
第1页：
 地址：%1
 长度：%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_2:
 addr:%1
 length:%2
</source>
        <translation>
第2页：
 地址：%1
 长度：%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_3:
 addr:%1
 length:%2
</source>
        <translation>
第3页：
 地址：%1
 长度：%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_4:
 addr:%1
 length:%2</source>
        <translation>
第4页：
 地址：%1
 长度：%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[page number]
current page number:%1</source>
        <translation>[页数]
当前页数：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[function 1]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[功能1]
第1页：
 名称：%1
 地址：%2
 长度：%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[function 2]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[功能2]
第1页：
 名称：%1
 地址：%2
 长度：%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[function 3]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[功能3]
第1页：
 名称：%1
 地址：%2
 长度：%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[function 4]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[功能4]
第1页：
 名称：%1
 地址：%2
 长度：%3
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
page_2:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
第2页：
 名称：%1
 地址：%2
 长度：%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_3:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
第3页：
 名称：%1
 地址：%2
 长度：%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_4:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
第4页：
 名称：%1
 地址：%2
 长度：%3
</translation>
    </message>
</context>
<context>
    <name>BgMusicUI</name>
    <message>
        <location filename="../../items/bgmusicui.cpp" line="+220"/>
        <source>List key:
mode status set addr:%1
mode feedback status addr:%2
music source status set addr:%3
music source feedback status addr:%4</source>
        <translation>列表键：
模式设置地址：%1
模式反馈地址：%2
音源设置地址：%3
音源反馈地址：%4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>power setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>电源设置：
设置地址：%1
反馈地址：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>previous/next track setting:
status set addr:%1</source>
        <translation>上一曲/下一曲设置：
设置地址：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>volume setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>音量设置：
设置地址：%1
反馈地址：%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Volume down</source>
        <translation>音量减</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume up</source>
        <translation>音量加</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>play-stop setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>播放/停止设置：
设置地址：%1
反馈地址：%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>List key
Play mode:%1
Audio source:%2
Play mode addr:%3
Audio source addr:%4</source>
        <translation>列表键
播放模式：%1
音源：%2
播放模式地址：%3
音源地址：%4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status:close
Addr:%1</source>
        <translation>状态：关
地址：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:open
Addr:%1</source>
        <translation>状态：开
地址：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play status:stop
Addr:%1</source>
        <translation>播放状态：停止
地址：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play status:play
Addr:%1</source>
        <translation>播放状态：播放
地址：%1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Background Music</source>
        <translation>背景音乐</translation>
    </message>
</context>
<context>
    <name>CatalogueUi</name>
    <message>
        <location filename="../../items/catalogueui.cpp" line="+96"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CurtainUI</name>
    <message>
        <location filename="../../items/curtainui.cpp" line="+279"/>
        <source>type:curtain</source>
        <translation>类型：窗帘</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>travel addr.:</source>
        <translation>开合地址：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>stop addr.:</source>
        <translation>停止地址：</translation>
    </message>
</context>
<context>
    <name>CustomUI</name>
    <message>
        <location filename="../../items/customui.cpp" line="+125"/>
        <source>type:customize</source>
        <translation>类型：自定义</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>telegram 1 addr.:</source>
        <translation>报文1地址：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>telegram %1 addr.:</source>
        <translation>报文%1地址：</translation>
    </message>
</context>
<context>
    <name>DimmingUI</name>
    <message>
        <location filename="../../items/dimmingui.cpp" line="+164"/>
        <source>type:dimming</source>
        <translation>类型：调光</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>switch addr.:</source>
        <translation>开关地址：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dimming addr.:</source>
        <translation>调光地址：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr.:</source>
        <translation>状态地址：</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <location filename="../../items/controlkinds.h" line="+125"/>
        <source>switch function</source>
        <translation>开关功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dimming function</source>
        <translation>调光功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>curtain function</source>
        <translation>窗帘功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>scene function</source>
        <translation>场景功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>customize function</source>
        <translation>自定义功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HVAC function</source>
        <translation>温控器功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>air condition function</source>
        <translation>空调功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>air condition</source>
        <translation>空调</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>background music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>air meter function</source>
        <translation>空气质量功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>air meter</source>
        <translation>空气质量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RGB function</source>
        <translation>RGB调光功能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RGB</source>
        <translation>RGB调光</translation>
    </message>
</context>
<context>
    <name>SceneUI</name>
    <message>
        <location filename="../../items/sceneui.cpp" line="+107"/>
        <source>type:scene</source>
        <translation>类型：场景</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group addr.:</source>
        <translation>组地址：</translation>
    </message>
</context>
<context>
    <name>SwitchUI</name>
    <message>
        <location filename="../../items/switchui.cpp" line="+116"/>
        <source>type:switch</source>
        <translation>类型：开关</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>switch addr.:</source>
        <translation>开关地址：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>status addr.:</source>
        <translation>状态地址：</translation>
    </message>
</context>
<context>
    <name>ThermostatUI</name>
    <message>
        <location filename="../../items/thermostatui.cpp" line="+363"/>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>[Cool]</source>
        <translation>[制冷]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Heat]</source>
        <translation>[制热]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Fan speed]</source>
        <translation>[风速]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Fan auto]</source>
        <translation>[自动风速]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Comfort]</source>
        <translation>[舒适]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Standby]</source>
        <translation>[待机]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Night]</source>
        <translation>[夜间]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Protection]</source>
        <translation>[保护]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1
Send:
Addr.=%2
Length=%3
Value=%4
Status:
Addr.=%5
Length=%6
Value=%7</source>
        <translation>%1
发送：
地址=%2
长度=%3
值=%4
状态：
地址=%5
长度=%6
值=%7</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1
Send:
Addr.=%2
Length=%3
Value=%4</source>
        <translation>%1
发送：
地址=%2
长度=%3
值=%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Send:
Addr.=%2
Length=%3
Status:
Addr.=%4
Length=%5</source>
        <translation>%1
发送：
地址=%2
长度=%3
状态：
地址=%4
长度=%5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Indoor temperature
</source>
        <translation>室内温度
</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Addr.=%1
Length=%2
</source>
        <translation>地址=%1
长度=%2
</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Outdoor temperature
</source>
        <translation>室外温度
</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>indoor</source>
        <translation>室内</translation>
    </message>
</context>
</TS>
