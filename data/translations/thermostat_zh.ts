<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ThermostatSettingDialog</name>
    <message>
        <location filename="../../thermostat/forms/thermostatsettingdialog.ui" line="+50"/>
        <source>General Setting</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measurement Setting</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--Object for measurement</source>
        <translation>--测量对象</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--Object for cooling/heating</source>
        <translation>--制冷/制热对象</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cooling control</source>
        <translation>制冷控制</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heating control</source>
        <translation>制热控制</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cooling/Heating control</source>
        <translation>制冷/制热控制</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--Object for control</source>
        <translation>--控制对象</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--Object for fan</source>
        <translation>--风机对象</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--Object for setpoint</source>
        <translation>--设定值对象</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Button Setting</source>
        <translation>按钮设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>System Setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Control System</source>
        <translation>控制系统</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+709"/>
        <location line="+696"/>
        <location line="+1188"/>
        <location line="+968"/>
        <location line="+278"/>
        <source>Cooling</source>
        <translation>制冷</translation>
    </message>
    <message>
        <location line="-3829"/>
        <source>Cooling and Heating</source>
        <translation>制冷和制热</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Heating and cooling share object</source>
        <translation>制热和制冷共用对象</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Indoor Temperature Sensor</source>
        <translation>室内温度传感器</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+93"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+93"/>
        <source>Internal</source>
        <translation>内置</translation>
    </message>
    <message>
        <location line="-88"/>
        <location line="+93"/>
        <source>External</source>
        <translation>外置</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+93"/>
        <source>Period</source>
        <translation>周期</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+93"/>
        <location line="+148"/>
        <location line="+693"/>
        <source>(s)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <location line="-918"/>
        <location line="+90"/>
        <source>Correction</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+654"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+35"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+75"/>
        <source>(℃)</source>
        <translation>(℃)</translation>
    </message>
    <message>
        <location line="-913"/>
        <source>Humidity Sensor</source>
        <translation>湿度传感器</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>(%)</source>
        <translation>(%)</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+210"/>
        <location line="+87"/>
        <location line="+87"/>
        <location line="+554"/>
        <location line="+93"/>
        <location line="+93"/>
        <location line="+125"/>
        <location line="+114"/>
        <location line="+111"/>
        <location line="+92"/>
        <location line="+98"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+75"/>
        <location line="+109"/>
        <location line="+86"/>
        <location line="+1524"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+82"/>
        <location line="+113"/>
        <location line="+82"/>
        <location line="+114"/>
        <location line="+78"/>
        <location line="+106"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+172"/>
        <location line="+86"/>
        <location line="+92"/>
        <location line="+83"/>
        <location line="+126"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="-6747"/>
        <source>Temperature Initial Setting</source>
        <translation>温度初始设置</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unit(℃/℉)</source>
        <translation>单位(℃/℉)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Fahrenheit(℉)</source>
        <translation>华氏(℉)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Celsius(℃)</source>
        <translation>摄氏(℃)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Auto Switching</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5531"/>
        <location line="+32"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="-5558"/>
        <location line="+5531"/>
        <location line="+11"/>
        <location line="+21"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="-5555"/>
        <source>Interval Time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Type to show</source>
        <translation>显示类型</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Outdoor temperature</source>
        <translation>室外温度</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+87"/>
        <location line="+87"/>
        <location line="+955"/>
        <location line="+216"/>
        <location line="+184"/>
        <location line="+181"/>
        <location line="+181"/>
        <location line="+184"/>
        <location line="+2571"/>
        <location line="+930"/>
        <location line="+178"/>
        <location line="+137"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="-6548"/>
        <location line="+87"/>
        <location line="+87"/>
        <location line="+554"/>
        <location line="+93"/>
        <location line="+93"/>
        <location line="+86"/>
        <location line="+126"/>
        <location line="+111"/>
        <location line="+105"/>
        <location line="+98"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+89"/>
        <location line="+95"/>
        <location line="+86"/>
        <location line="+1538"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+82"/>
        <location line="+113"/>
        <location line="+82"/>
        <location line="+114"/>
        <location line="+78"/>
        <location line="+109"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+152"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+83"/>
        <location line="+140"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <source>Addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="-6499"/>
        <source>Indoor temperature</source>
        <translation>室内温度</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Initial state</source>
        <translation>初始状态</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cooling/Heating</source>
        <translation>制冷/制热</translation>
    </message>
    <message>
        <location line="-696"/>
        <location line="+709"/>
        <location line="+928"/>
        <location line="+1331"/>
        <location line="+472"/>
        <location line="+275"/>
        <source>Heating</source>
        <translation>制热</translation>
    </message>
    <message>
        <location line="-3878"/>
        <source>Thermostat setting</source>
        <translation>温控器设置</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cooling/Heating setpoint</source>
        <translation>制冷/制热设定值</translation>
    </message>
    <message>
        <location line="+835"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comfort</source>
        <translation>舒适</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Setpoint</source>
        <translation>设定值</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comfort at cooling</source>
        <translation>制冷舒适</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Standby at cooling</source>
        <translation>制冷待机</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Night at cooling</source>
        <translation>制冷夜间</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Protection at cooling</source>
        <translation>制冷保护</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Comfort at heating</source>
        <translation>制热舒适</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Standby at heating</source>
        <translation>制热待机</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Night at heating</source>
        <translation>制热夜间</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Protection at heating</source>
        <translation>制热保护</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Control after setting</source>
        <translation>设定后控制</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delay time</source>
        <translation>延时</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Minimum distance</source>
        <translation>最小间距</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Between heating mode and cooling mode</source>
        <translation>制热模式与制冷模式之间</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Cooling temperature setting</source>
        <translation>制冷温度设定</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cooling setting</source>
        <translation>制冷设定</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Heating temperature setting</source>
        <translation>制热温度设定</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Heating setting</source>
        <translation>制热设定</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Temperature setting</source>
        <translation>温度设定</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+89"/>
        <location line="+237"/>
        <location line="+200"/>
        <location line="+184"/>
        <location line="+181"/>
        <location line="+184"/>
        <location line="+1621"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+96"/>
        <location line="+93"/>
        <location line="+195"/>
        <location line="+196"/>
        <location line="+922"/>
        <location line="+181"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="-4633"/>
        <location line="+120"/>
        <location line="+111"/>
        <location line="+98"/>
        <location line="+98"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+133"/>
        <location line="+51"/>
        <location line="+86"/>
        <location line="+2146"/>
        <location line="+82"/>
        <location line="+113"/>
        <location line="+82"/>
        <location line="+264"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+88"/>
        <location line="+79"/>
        <location line="+148"/>
        <location line="+86"/>
        <location line="+95"/>
        <location line="+83"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="-4344"/>
        <source>Mode Comfort</source>
        <translation>舒适模式</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Mode Standby</source>
        <translation>待机模式</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Mode Night</source>
        <translation>夜间模式</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Mode Protection</source>
        <translation>保护模式</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+380"/>
        <location line="+400"/>
        <source>Control type</source>
        <translation>控制类型</translation>
    </message>
    <message>
        <location line="-772"/>
        <location line="+380"/>
        <location line="+400"/>
        <source>continuous PI control</source>
        <translation>连续PI控制</translation>
    </message>
    <message>
        <location line="-775"/>
        <location line="+380"/>
        <location line="+400"/>
        <source>switching PI control</source>
        <translation>开关PI控制</translation>
    </message>
    <message>
        <location line="-761"/>
        <location line="+168"/>
        <location line="+212"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+116"/>
        <location line="+159"/>
        <source>Control parameter</source>
        <translation>控制参数</translation>
    </message>
    <message>
        <location line="-1085"/>
        <location line="+168"/>
        <location line="+766"/>
        <location line="+278"/>
        <source>cooling ceiling(5 K/240 min)</source>
        <translation>冷却顶棚(5 K/240 min)</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+106"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>split unit(4 K/90 min)</source>
        <translation>分体机(4 K/90 min)</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+106"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>user-defined parameter</source>
        <translation>自定义参数</translation>
    </message>
    <message>
        <location line="-1204"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+106"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>Proportional range in 0.1 Celsius</source>
        <translation>比例带(0.1℃)</translation>
    </message>
    <message>
        <location line="-1192"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+257"/>
        <location line="+109"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>Reset time in min</source>
        <translation>积分时间(分钟)</translation>
    </message>
    <message>
        <location line="-1195"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+257"/>
        <location line="+109"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>Minimum control value in %</source>
        <translation>最小控制值(%)</translation>
    </message>
    <message>
        <location line="-1195"/>
        <location line="+168"/>
        <location line="+222"/>
        <location line="+178"/>
        <location line="+257"/>
        <location line="+109"/>
        <location line="+169"/>
        <location line="+109"/>
        <source>Maximum control value in %</source>
        <translation>最大控制值(%)</translation>
    </message>
    <message>
        <location line="-1192"/>
        <location line="+390"/>
        <location line="+288"/>
        <source>Send control value at variation of (%)</source>
        <translation>控制值变化达到(%)时发送</translation>
    </message>
    <message>
        <location line="-661"/>
        <location line="+390"/>
        <location line="+288"/>
        <source>Period of sending control value in min</source>
        <translation>控制值发送周期(分钟)</translation>
    </message>
    <message>
        <location line="-527"/>
        <location line="+400"/>
        <location line="+399"/>
        <source>PWM cycle time in min</source>
        <translation>PWM周期(分钟)</translation>
    </message>
    <message>
        <location line="-679"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+275"/>
        <source>hot water heating(5 K/150 min)</source>
        <translation>热水采暖(5 K/150 min)</translation>
    </message>
    <message>
        <location line="-708"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+275"/>
        <source>floor heating(5 K/240 min)</source>
        <translation>地板采暖(5 K/240 min)</translation>
    </message>
    <message>
        <location line="-708"/>
        <location line="+178"/>
        <location line="+260"/>
        <location line="+275"/>
        <source>electric heating(4 K/100 min)</source>
        <translation>电采暖(4 K/100 min)</translation>
    </message>
    <message>
        <location line="-371"/>
        <source>Cooling and heating</source>
        <translation>制冷和制热</translation>
    </message>
    <message>
        <location line="+472"/>
        <source>Cooling control parameter</source>
        <translation>制冷控制参数</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Cooling continuous control</source>
        <translation>制冷连续控制</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cooling PWM control</source>
        <translation>制冷PWM控制</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Heating continuous control</source>
        <translation>制热连续控制</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating PWM control</source>
        <translation>制热PWM控制</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Continuous control</source>
        <translation>连续控制</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>PWM control</source>
        <translation>PWM控制</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>PI control enable</source>
        <translation>PI控制启用</translation>
    </message>
    <message>
        <location line="+99"/>
        <location line="+195"/>
        <location line="+383"/>
        <location line="+167"/>
        <location line="+167"/>
        <location line="+167"/>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="-983"/>
        <source>PI control disable</source>
        <translation>PI控制禁用</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Fan Speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Fan speed mode</source>
        <translation>风速模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Fan speed off setting</source>
        <translation>风速关档设置</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Fan speed 1 setting</source>
        <translation>风速1档设置</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Fan speed 2 setting</source>
        <translation>风速2档设置</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Fan speed 3 setting</source>
        <translation>风速3档设置</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Send fan speed value</source>
        <translation>风速值发送启用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send fan speed automatically</source>
        <translation>风速自动发送</translation>
    </message>
    <message>
        <location line="-692"/>
        <source>Adjustable value(0~255)</source>
        <translation>可调值(0~255)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fixed value</source>
        <translation>固定值</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+167"/>
        <location line="+167"/>
        <location line="+167"/>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>Auto mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Fan Mode Manual</source>
        <translation>风机手动模式</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Fan Mode Auto</source>
        <translation>风机自动模式</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Cooling comfort temperature</source>
        <translation>制冷舒适温度</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cooling standby temperature</source>
        <translation>制冷待机温度</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cooling night temperature</source>
        <translation>制冷夜间温度</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cooling protection temperature</source>
        <translation>制冷保护温度</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating comfort temperature</source>
        <translation>制热舒适温度</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating standby temperature</source>
        <translation>制热待机温度</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating night temperature</source>
        <translation>制热夜间温度</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Heating protection temperature</source>
        <translation>制热保护温度</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
