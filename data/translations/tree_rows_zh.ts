<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PropertyDelegate</name>
    <message>
        <source>Function format error</source>
        <translation>功能码格式错误</translation>
    </message>
    <message>
        <source>Function format must be [00~FF]/[00~FF].</source>
        <translation>功能码格式必须为 [00~FF]/[00~FF]。</translation>
    </message>
    <message>
        <source>Group address can not be set (0/0/0).</source>
        <translation>组地址不能设为 (0/0/0)。</translation>
    </message>
    <message>
        <source>Group address format error</source>
        <translation>组地址格式错误</translation>
    </message>
    <message>
        <source>Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).</source>
        <translation>组地址格式必须为 [0...15]/[0...7]/[0...255]，且不能为 (0/0/0)。</translation>
    </message>
    <message>
        <source>Group address format must be [0...255]/[0...255].</source>
        <translation>地址格式必须为 [0...255]/[0...255]。</translation>
    </message>
    <message>
        <source>Group address setting error</source>
        <translation>组地址设置错误</translation>
    </message>
</context>
<context>
    <name>ViewTree</name>
    <message>
        <source>(℃)</source>
        <translation>(℃)</translation>
    </message>
    <message>
        <source>1 Bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>1 Byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>1 Byte(0...100%)</source>
        <translation>1 Byte(0...100%)</translation>
    </message>
    <message>
        <source>1 Byte(unsigned)</source>
        <translation>1 Byte(无符号)</translation>
    </message>
    <message>
        <source>2 Bit</source>
        <translation>2 Bit</translation>
    </message>
    <message>
        <source>2 Byte</source>
        <translation>2 Byte</translation>
    </message>
    <message>
        <source>2 Byte(float)</source>
        <translation>2 Byte(浮点)</translation>
    </message>
    <message>
        <source>2 Byte(signed)</source>
        <translation>2 Byte(有符号)</translation>
    </message>
    <message>
        <source>2 Byte(unsigned)</source>
        <translation>2 Byte(无符号)</translation>
    </message>
    <message>
        <source>2 buttons</source>
        <translation>2 键</translation>
    </message>
    <message>
        <source>3 buttons</source>
        <translation>3 键</translation>
    </message>
    <message>
        <source>4 Bit</source>
        <translation>4 Bit</translation>
    </message>
    <message>
        <source>6 Bit</source>
        <translation>6 Bit</translation>
    </message>
    <message>
        <source>AQI group addr.</source>
        <translation>AQI 组地址</translation>
    </message>
    <message>
        <source>Addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Auto switching</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>B feedback group addr.</source>
        <translation>B 反馈组地址</translation>
    </message>
    <message>
        <source>B group addr.</source>
        <translation>B 组地址</translation>
    </message>
    <message>
        <source>Celsius(℃)</source>
        <translation>摄氏(℃)</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>摄氏(℃)</translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation>舒适</translation>
    </message>
    <message>
        <source>Control system</source>
        <translation>控制系统</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>制冷</translation>
    </message>
    <message>
        <source>Cooling and Heating</source>
        <translation>制冷和制热</translation>
    </message>
    <message>
        <source>Cooling comfort</source>
        <translation>制冷舒适</translation>
    </message>
    <message>
        <source>Cooling comfort setpoint(status)</source>
        <translation>制冷舒适设定值(状态)</translation>
    </message>
    <message>
        <source>Cooling continuous</source>
        <translation>制冷连续</translation>
    </message>
    <message>
        <source>Cooling night</source>
        <translation>制冷夜间</translation>
    </message>
    <message>
        <source>Cooling night setpoint(status)</source>
        <translation>制冷夜间设定值(状态)</translation>
    </message>
    <message>
        <source>Cooling protection</source>
        <translation>制冷保护</translation>
    </message>
    <message>
        <source>Cooling protection setpoint(status)</source>
        <translation>制冷保护设定值(状态)</translation>
    </message>
    <message>
        <source>Cooling pwm</source>
        <translation>制冷 PWM</translation>
    </message>
    <message>
        <source>Cooling setpoint(setting)</source>
        <translation>制冷设定值(设置)</translation>
    </message>
    <message>
        <source>Cooling standby</source>
        <translation>制冷待机</translation>
    </message>
    <message>
        <source>Cooling standby setpoint(status)</source>
        <translation>制冷待机设定值(状态)</translation>
    </message>
    <message>
        <source>Cooling/Heating state</source>
        <translation>制冷/制热状态</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Custom(range)</source>
        <translation>自定义(范围)</translation>
    </message>
    <message>
        <source>Custom(value)</source>
        <translation>自定义(值)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>相对调光</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>External audio source</source>
        <translation>外部音源</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>Fahrenheit(℉)</source>
        <translation>华氏(℉)</translation>
    </message>
    <message>
        <source>Fan mode auto</source>
        <translation>风机自动模式</translation>
    </message>
    <message>
        <source>Fan mode manual</source>
        <translation>风机手动模式</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Fanspeed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>风速设置</translation>
    </message>
    <message>
        <source>Fixed value</source>
        <translation>固定值</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
    <message>
        <source>G feedback group addr.</source>
        <translation>G 反馈组地址</translation>
    </message>
    <message>
        <source>G group addr.</source>
        <translation>G 组地址</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>制热</translation>
    </message>
    <message>
        <source>Heating comfort</source>
        <translation>制热舒适</translation>
    </message>
    <message>
        <source>Heating comfort setpoint(status)</source>
        <translation>制热舒适设定值(状态)</translation>
    </message>
    <message>
        <source>Heating continuous</source>
        <translation>制热连续</translation>
    </message>
    <message>
        <source>Heating night</source>
        <translation>制热夜间</translation>
    </message>
    <message>
        <source>Heating night setpoint(status)</source>
        <translation>制热夜间设定值(状态)</translation>
    </message>
    <message>
        <source>Heating protection</source>
        <translation>制热保护</translation>
    </message>
    <message>
        <source>Heating protection setpoint(status)</source>
        <translation>制热保护设定值(状态)</translation>
    </message>
    <message>
        <source>Heating pwm</source>
        <translation>制热 PWM</translation>
    </message>
    <message>
        <source>Heating setpoint(setting)</source>
        <translation>制热设定值(设置)</translation>
    </message>
    <message>
        <source>Heating standby</source>
        <translation>制热待机</translation>
    </message>
    <message>
        <source>Heating standby setpoint(status)</source>
        <translation>制热待机设定值(状态)</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <translation>室内温度</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>初始</translation>
    </message>
    <message>
        <source>Interval time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Mode %1 setting</source>
        <translation>模式 %1 设置</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>模式设置</translation>
    </message>
    <message>
        <source>Mode state</source>
        <translation>模式状态</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Object button setting</source>
        <translation>按键对象设置</translation>
    </message>
    <message>
        <source>Object pi control</source>
        <translation>PI 控制对象</translation>
    </message>
    <message>
        <source>Object sensor</source>
        <translation>传感器对象</translation>
    </message>
    <message>
        <source>Object temperature setting</source>
        <translation>温度对象设置</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Outdoor temperature</source>
        <translation>室外温度</translation>
    </message>
    <message>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Power setting</source>
        <translation>电源设置</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>R feedback group addr.</source>
        <translation>R 反馈组地址</translation>
    </message>
    <message>
        <source>R group addr.</source>
        <translation>R 组地址</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>Sahre pwm</source>
        <translation>共用 PWM</translation>
    </message>
    <message>
        <source>Setpoint temperature</source>
        <translation>设定温度</translation>
    </message>
    <message>
        <source>Setpoint(setting)</source>
        <translation>设定值(设置)</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Share continuous</source>
        <translation>共用连续</translation>
    </message>
    <message>
        <source>Share object</source>
        <translation>共用对象</translation>
    </message>
    <message>
        <source>Share object setting</source>
        <translation>共用对象设置</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>系统类型</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>温度设置</translation>
    </message>
    <message>
        <source>Type to show</source>
        <translation>显示类型</translation>
    </message>
    <message>
        <source>U disk</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>W feedback group addr.</source>
        <translation>W 反馈组地址</translation>
    </message>
    <message>
        <source>W group addr.</source>
        <translation>W 组地址</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>addr setting</source>
        <translation>地址设置</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>all repeate</source>
        <translation>全部重复</translation>
    </message>
    <message>
        <source>audio source</source>
        <translation>音源</translation>
    </message>
    <message>
        <source>audio source addr</source>
        <translation>音源地址</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>auto switching:</source>
        <translation>自动切换：</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>按键类型</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>制冷</translation>
    </message>
    <message>
        <source>coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>correction:</source>
        <translation>校正：</translation>
    </message>
    <message>
        <source>curtain status</source>
        <translation>窗帘状态</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>custom(1 byte)</source>
        <translation>自定义(1 字节)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>default(1 byte)</source>
        <translation>默认(1 字节)</translation>
    </message>
    <message>
        <source>dehumidity</source>
        <translation>除湿</translation>
    </message>
    <message>
        <source>dimming addr.</source>
        <translation>调光地址</translation>
    </message>
    <message>
        <source>dimming length</source>
        <translation>调光长度</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>送风</translation>
    </message>
    <message>
        <source>fanspeed 1 feedback value:</source>
        <translation>风速 1 反馈值：</translation>
    </message>
    <message>
        <source>fanspeed 1 value:</source>
        <translation>风速 1 值：</translation>
    </message>
    <message>
        <source>fanspeed 2 feedback value:</source>
        <translation>风速 2 反馈值：</translation>
    </message>
    <message>
        <source>fanspeed 2 value:</source>
        <translation>风速 2 值：</translation>
    </message>
    <message>
        <source>fanspeed 3 feedback value:</source>
        <translation>风速 3 反馈值：</translation>
    </message>
    <message>
        <source>fanspeed 3 value:</source>
        <translation>风速 3 值：</translation>
    </message>
    <message>
        <source>fanspeed 4 feedback value:</source>
        <translation>风速 4 反馈值：</translation>
    </message>
    <message>
        <source>fanspeed 4 value:</source>
        <translation>风速 4 值：</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <source>feedback group addr:</source>
        <translation>反馈组地址：</translation>
    </message>
    <message>
        <source>feedback length:</source>
        <translation>反馈长度：</translation>
    </message>
    <message>
        <source>feedback status group addr.</source>
        <translation>反馈状态组地址</translation>
    </message>
    <message>
        <source>feedback value:</source>
        <translation>反馈值：</translation>
    </message>
    <message>
        <source>function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>功能 %1</translation>
    </message>
    <message>
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>group addr. %1</source>
        <translation>组地址 %1</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>heat</source>
        <translation>制热</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>indoor-temperature group addr.</source>
        <translation>室内温度组地址</translation>
    </message>
    <message>
        <source>internal sensor</source>
        <translation>内部传感器</translation>
    </message>
    <message>
        <source>interval time(*0.1s)</source>
        <translation>间隔时间(*0.1s)</translation>
    </message>
    <message>
        <source>interval time:</source>
        <translation>间隔时间：</translation>
    </message>
    <message>
        <source>knx bus</source>
        <translation>KNX 总线</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>长度 %1</translation>
    </message>
    <message>
        <source>length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>长按功能</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <source>mode 1 feedback value:</source>
        <translation>模式 1 反馈值：</translation>
    </message>
    <message>
        <source>mode 1 value:</source>
        <translation>模式 1 值：</translation>
    </message>
    <message>
        <source>mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <source>mode 2 feedback value:</source>
        <translation>模式 2 反馈值：</translation>
    </message>
    <message>
        <source>mode 2 value:</source>
        <translation>模式 2 值：</translation>
    </message>
    <message>
        <source>mode 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <source>mode 3 feedback value:</source>
        <translation>模式 3 反馈值：</translation>
    </message>
    <message>
        <source>mode 3 value:</source>
        <translation>模式 3 值：</translation>
    </message>
    <message>
        <source>mode 4 feedback value:</source>
        <translation>模式 4 反馈值：</translation>
    </message>
    <message>
        <source>mode 4 value:</source>
        <translation>模式 4 值：</translation>
    </message>
    <message>
        <source>mode addr</source>
        <translation>模式地址</translation>
    </message>
    <message>
        <source>mode setting</source>
        <translation>模式设置</translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>music changed addr</source>
        <translation>切歌地址</translation>
    </message>
    <message>
        <source>music-source setting</source>
        <translation>音源设置</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>number of telegram</source>
        <translation>报文数量</translation>
    </message>
    <message>
        <source>on/off=0/1</source>
        <translation>开/关=0/1</translation>
    </message>
    <message>
        <source>on/off=1/0</source>
        <translation>开/关=1/0</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>order cycle</source>
        <translation>顺序循环</translation>
    </message>
    <message>
        <source>order(next/pre=1/0)</source>
        <translation>正序(下一首/上一首=1/0)</translation>
    </message>
    <message>
        <source>order(on/off=1/0)</source>
        <translation>正序(开/关=1/0)</translation>
    </message>
    <message>
        <source>order(play/stop=1/0)</source>
        <translation>正序(播放/停止=1/0)</translation>
    </message>
    <message>
        <source>order(turn up/off=1/0)</source>
        <translation>正序(增大/减小=1/0)</translation>
    </message>
    <message>
        <source>page %1 setting</source>
        <translation>第 %1 页设置</translation>
    </message>
    <message>
        <source>parameter setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>play addr</source>
        <translation>播放地址</translation>
    </message>
    <message>
        <source>play status</source>
        <translation>播放状态</translation>
    </message>
    <message>
        <source>play-stop setting</source>
        <translation>播放/停止设置</translation>
    </message>
    <message>
        <source>power setting</source>
        <translation>电源设置</translation>
    </message>
    <message>
        <source>pre-next music setting</source>
        <translation>上一首/下一首设置</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>reverse(next/pre=0/1)</source>
        <translation>反序(下一首/上一首=0/1)</translation>
    </message>
    <message>
        <source>reverse(on/off=0/1)</source>
        <translation>反序(开/关=0/1)</translation>
    </message>
    <message>
        <source>reverse(play/stop=0/1)</source>
        <translation>反序(播放/停止=0/1)</translation>
    </message>
    <message>
        <source>reverse(turn up/off=0/1)</source>
        <translation>反序(增大/减小=0/1)</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>send value setting:</source>
        <translation>发送值设置：</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>setting  addr.</source>
        <translation>设置  地址</translation>
    </message>
    <message>
        <source>setting group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <source>single cycle</source>
        <translation>单曲循环</translation>
    </message>
    <message>
        <source>slider</source>
        <translation>滑条</translation>
    </message>
    <message>
        <source>speed addr</source>
        <translation>风速地址</translation>
    </message>
    <message>
        <source>start</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>status  addr.</source>
        <translation>状态  地址</translation>
    </message>
    <message>
        <source>status addr</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <source>status length</source>
        <translation>状态长度</translation>
    </message>
    <message>
        <source>status setting group addr.</source>
        <translation>状态设置组地址</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停</translation>
    </message>
    <message>
        <source>stop(adjust) addr.</source>
        <translation>停止(调节)地址</translation>
    </message>
    <message>
        <source>switch addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <source>switch length</source>
        <translation>开关长度</translation>
    </message>
    <message>
        <source>swtich addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <source>telegram %1</source>
        <translation>报文 %1</translation>
    </message>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>temperature addr</source>
        <translation>温度地址</translation>
    </message>
    <message>
        <source>temperature value getting:</source>
        <translation>温度值获取：</translation>
    </message>
    <message>
        <source>travel addr.</source>
        <translation>运行地址</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>值 %1</translation>
    </message>
    <message>
        <source>value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>volume addr</source>
        <translation>音量地址</translation>
    </message>
    <message>
        <source>volumn setting</source>
        <translation>音量设置</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
</context>
</TS>
