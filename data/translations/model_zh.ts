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
    <name>OptionTexts</name>
    <message>
        <location filename="../../model/optiontexts.cpp" line="+12"/>
        <source>order cycle</source>
        <translation>顺序播放</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>single cycle</source>
        <translation>单曲循环</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>random</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>repeat all</source>
        <translation>全部循环</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop</source>
        <comment>playback</comment>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start</source>
        <comment>playback</comment>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>stop</source>
        <translation>停</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>USB drive</source>
        <translation>U盘</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD card</source>
        <translation>SD卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External audio source</source>
        <translation>外部音源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>close</source>
        <comment>switched off</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>open</source>
        <comment>switched on</comment>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cool</source>
        <translation>制冷</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>heat</source>
        <translation>制热</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dehumidify</source>
        <translation>除湿</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fan</source>
        <translation>送风</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>middle</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>open</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 buttons</source>
        <translation>2 键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 buttons</source>
        <translation>3 键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slider</source>
        <translation>滑条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute dimming</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active dimming</source>
        <translation>相对调光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>order(on/off=1/0)</source>
        <translation>正序(开/关=1/0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reverse(on/off=0/1)</source>
        <translation>反序(开/关=0/1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>order(play/stop=1/0)</source>
        <translation>正序(播放/停止=1/0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reverse(play/stop=0/1)</source>
        <translation>反序(播放/停止=0/1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>order(next/previous=1/0)</source>
        <translation>正序(下一曲/上一曲=1/0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reverse(next/previous=0/1)</source>
        <translation>反序(下一曲/上一曲=0/1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>order(up/down=1/0)</source>
        <translation>正序(增大/减小=1/0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reverse(up/down=0/1)</source>
        <translation>反序(增大/减小=0/1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Fahrenheit(℉)</source>
        <translation>华氏(℉)</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Centigrade(℃)</source>
        <translation>摄氏(℃)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+29"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>KNX bus</source>
        <translation>KNX 总线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>internal sensor</source>
        <translation>内部传感器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on/off=1/0</source>
        <translation>开/关=1/0</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off=0/1</source>
        <translation>开/关=0/1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed value</source>
        <translation>固定值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom(value)</source>
        <translation>自定义(值)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom(range)</source>
        <translation>自定义(范围)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default(1 byte)</source>
        <translation>默认(1 字节)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>custom(1 byte)</source>
        <translation>自定义(1 字节)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RH</source>
        <translation>湿度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>1 Bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>2 Bit</source>
        <translation>2 Bit</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>4 Bit</source>
        <translation>4 Bit</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>6 Bit</source>
        <translation>6 Bit</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1 Byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Byte</source>
        <translation>2 Byte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 Byte(unsigned)</source>
        <translation>1 Byte(无符号)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Byte(unsigned)</source>
        <translation>2 Byte(无符号)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Byte(0...100%)</source>
        <translation>1 Byte(0...100%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Byte(signed)</source>
        <translation>2 Byte(有符号)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Byte(float)</source>
        <translation>2 Byte(浮点)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>Cooling</source>
        <translation>制冷</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Heating</source>
        <translation>制热</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cooling and Heating</source>
        <translation>制冷和制热</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Celsius(℃)</source>
        <translation>摄氏(℃)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comfort</source>
        <translation>舒适</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection</source>
        <translation>保护</translation>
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
        <location filename="../../model/recorddefaults.cpp" line="+59"/>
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
        <location line="+3"/>
        <source>Active dimming down</source>
        <translation>主动调暗</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+7"/>
        <source>Open</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停</translation>
    </message>
    <message>
        <location line="+1"/>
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
<context>
    <name>ValueUnits</name>
    <message>
        <location filename="../../model/valueunits.cpp" line="+15"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>*0.01</source>
        <translation>*0.01</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>*0.1°C</source>
        <translation>*0.1°C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(s)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(℃)</source>
        <translation>(℃)</translation>
    </message>
</context>
</TS>
