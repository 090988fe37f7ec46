<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlTree</name>
    <message>
        <location filename="../../tree/controltree.cpp" line="+67"/>
        <source>%1 function</source>
        <translation>%1功能</translation>
    </message>
</context>
<context>
    <name>PropertyDelegate</name>
    <message>
        <location filename="../../tree/propertydelegate.cpp" line="+272"/>
        <source>To go on, put the value right, or press Escape in the row to give up the typed value.</source>
        <translation>要继续，请改正该值，或在该行中按 Esc 键放弃输入的值。</translation>
    </message>
</context>
<context>
    <name>ViewTree</name>
    <message>
        <location filename="../../tree/viewtreerows.cpp" line="+33"/>
        <location line="+27"/>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+22"/>
        <location line="+428"/>
        <location line="+32"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+69"/>
        <location line="+35"/>
        <location line="+456"/>
        <location line="+10"/>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="-568"/>
        <location line="+25"/>
        <location line="+43"/>
        <location line="+35"/>
        <location line="+21"/>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="-122"/>
        <location line="+28"/>
        <location line="+564"/>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+25"/>
        <location line="+39"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+162"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+25"/>
        <source>switch addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch length</source>
        <translation>开关长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dimming addr.</source>
        <translation>调光地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dimming length</source>
        <translation>调光长度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>status length</source>
        <translation>状态长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>interval time(*0.1s)</source>
        <translation>间隔时间(*0.1s)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>travel addr.</source>
        <translation>运行地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop(adjust) addr.</source>
        <translation>停止(调节)地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long press function</source>
        <translation>长按功能</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>button type</source>
        <translation>按键类型</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>travel set addr.</source>
        <translation>运行设置地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel status addr.</source>
        <translation>运行状态地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle set addr.</source>
        <translation>角度设置地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle status addr.</source>
        <translation>角度状态地址</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>curtain status</source>
        <translation>窗帘状态</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>group address</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>save scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>parameter setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>telegram %1</source>
        <translation>报文 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>value %1</source>
        <translation>值 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>group addr. %1</source>
        <translation>组地址 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>length %1</source>
        <translation>长度 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+83"/>
        <location line="+2"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control system</source>
        <translation>控制系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share object setting</source>
        <translation>共用对象设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial</source>
        <translation>初始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object sensor</source>
        <translation>传感器对象</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint temperature</source>
        <translation>设定温度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object button setting</source>
        <translation>按键对象设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object temperature setting</source>
        <translation>温度对象设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indoor temperature</source>
        <translation>室内温度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdoor temperature</source>
        <translation>室外温度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System type</source>
        <translation>系统类型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Share object</source>
        <translation>共用对象</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto switching</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interval time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type to show</source>
        <translation>显示类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling/Heating state</source>
        <translation>制冷/制热状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode state</source>
        <translation>模式状态</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cooling comfort</source>
        <translation>制冷舒适</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling standby</source>
        <translation>制冷待机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling night</source>
        <translation>制冷夜间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling protection</source>
        <translation>制冷保护</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating comfort</source>
        <translation>制热舒适</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating standby</source>
        <translation>制热待机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating night</source>
        <translation>制热夜间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating protection</source>
        <translation>制热保护</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fan mode auto</source>
        <translation>风机自动模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan mode manual</source>
        <translation>风机手动模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed off</source>
        <translation>风速关档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed 1</source>
        <translation>风速1档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed 2</source>
        <translation>风速2档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed 3</source>
        <translation>风速3档</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cooling setpoint(setting)</source>
        <translation>制冷设定值(设置)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating setpoint(setting)</source>
        <translation>制热设定值(设置)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint(setting)</source>
        <translation>设定值(设置)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling comfort setpoint(status)</source>
        <translation>制冷舒适设定值(状态)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling standby setpoint(status)</source>
        <translation>制冷待机设定值(状态)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling night setpoint(status)</source>
        <translation>制冷夜间设定值(状态)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling protection setpoint(status)</source>
        <translation>制冷保护设定值(状态)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating comfort setpoint(status)</source>
        <translation>制热舒适设定值(状态)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating standby setpoint(status)</source>
        <translation>制热待机设定值(状态)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating night setpoint(status)</source>
        <translation>制热夜间设定值(状态)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating protection setpoint(status)</source>
        <translation>制热保护设定值(状态)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cooling continuous</source>
        <translation>制冷连续</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating continuous</source>
        <translation>制热连续</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PI control enable</source>
        <translation>PI控制启用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PI control disable</source>
        <translation>PI控制禁用</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Temperature setting</source>
        <translation>温度设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power setting</source>
        <translation>电源设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode setting</source>
        <translation>模式设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>auto switching:</source>
        <translation>自动切换：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>interval time:</source>
        <translation>间隔时间：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>correction:</source>
        <translation>校正：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+18"/>
        <location line="+21"/>
        <source>setting group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>indoor-temperature group addr.</source>
        <translation>室内温度组地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+87"/>
        <source>send value setting:</source>
        <translation>发送值设置：</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+61"/>
        <source>feedback group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+21"/>
        <source>feedback group addr:</source>
        <translation>反馈组地址：</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>mode 1 value:</source>
        <translation>模式 1 值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 2 value:</source>
        <translation>模式 2 值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 3 value:</source>
        <translation>模式 3 值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 4 value:</source>
        <translation>模式 4 值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode 1 feedback value:</source>
        <translation>模式 1 反馈值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 2 feedback value:</source>
        <translation>模式 2 反馈值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 3 feedback value:</source>
        <translation>模式 3 反馈值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 4 feedback value:</source>
        <translation>模式 4 反馈值：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mode %1 setting</source>
        <translation>模式 %1 设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>feedback value:</source>
        <translation>反馈值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback length:</source>
        <translation>反馈长度：</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+57"/>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+203"/>
        <source>Fan speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <location line="-346"/>
        <source>number of telegrams</source>
        <translation>报文数量</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Object PI control</source>
        <translation>PI 控制对象</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Cooling PWM</source>
        <translation>制冷 PWM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating PWM</source>
        <translation>制热 PWM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared continuous</source>
        <translation>共用连续</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared PWM</source>
        <translation>共用 PWM</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Fan speed setting</source>
        <translation>风速设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>temperature source:</source>
        <translation>温度来源：</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>fan speed 1 value:</source>
        <translation>风速 1 值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 2 value:</source>
        <translation>风速 2 值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 3 value:</source>
        <translation>风速 3 值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 4 value:</source>
        <translation>风速 4 值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fan speed 1 feedback value:</source>
        <translation>风速 1 反馈值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 2 feedback value:</source>
        <translation>风速 2 反馈值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 3 feedback value:</source>
        <translation>风速 3 反馈值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 4 feedback value:</source>
        <translation>风速 4 反馈值：</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+56"/>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+60"/>
        <source>addr setting</source>
        <translation>地址设置</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>mode addr</source>
        <translation>模式地址</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>speed addr</source>
        <translation>风速地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+59"/>
        <source>status addr</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>temperature addr</source>
        <translation>温度地址</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>power setting</source>
        <translation>电源设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play-stop setting</source>
        <translation>播放/停止设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode setting</source>
        <translation>模式设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music-source setting</source>
        <translation>音源设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>previous/next track setting</source>
        <translation>上一曲/下一曲设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>volume setting</source>
        <translation>音量设置</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>setting addr.</source>
        <translation>设置地址</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>status setting group addr.</source>
        <translation>状态设置组地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>feedback status group addr.</source>
        <translation>反馈状态组地址</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play status</source>
        <translation>播放状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio source</source>
        <translation>音源</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>volume addr</source>
        <translation>音量地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play addr</source>
        <translation>播放地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio source addr</source>
        <translation>音源地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>music changed addr</source>
        <translation>切歌地址</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Page Number</source>
        <translation>页数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>page %1 setting</source>
        <translation>第 %1 页设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AQI group addr.</source>
        <translation>AQI 组地址</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>function %1</source>
        <translation>功能 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>R group addr.</source>
        <translation>R 组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G group addr.</source>
        <translation>G 组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B group addr.</source>
        <translation>B 组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R feedback group addr.</source>
        <translation>R 反馈组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G feedback group addr.</source>
        <translation>G 反馈组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B feedback group addr.</source>
        <translation>B 反馈组地址</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>W group addr.</source>
        <translation>W 组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W feedback group addr.</source>
        <translation>W 反馈组地址</translation>
    </message>
    <message>
        <location filename="../../tree/viewtree.cpp" line="+36"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location filename="../../tree/viewtreerows.cpp" line="-356"/>
        <source>Cooling</source>
        <translation>制冷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>制热</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Comfort</source>
        <translation>舒适</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location filename="../../tree/viewtree.cpp" line="+81"/>
        <source>properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../tree/viewtreerows.cpp" line="-160"/>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+765"/>
        <location line="+7"/>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="-771"/>
        <location line="+773"/>
        <source>coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <location line="-772"/>
        <location line="+773"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location line="-772"/>
        <location line="+773"/>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="-435"/>
        <source>The length &quot;%1&quot; cannot carry this value. %2</source>
        <extracomment>%2 is the range the length carries: &quot;Enter a whole number from 0 to 1.&quot;</extracomment>
        <translation>长度“%1”无法容纳此值。%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 &quot;%2&quot;</source>
        <comment>A control in a message: its kind and its caption</comment>
        <translation>%1“%2”</translation>
    </message>
</context>
</TS>
