<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AirMeterSettingDialog</name>
    <message>
        <location filename="../../climate/airmetersettingdialog.cpp" line="+29"/>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page number:</source>
        <translation>页数：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Air quality:</source>
        <translation>空气质量：</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Group addr:</source>
        <translation>组地址：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingDialog_knx</name>
    <message>
        <location filename="../../climate/aircondictionsettingdialog_knx.cpp" line="+90"/>
        <source>Telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode 1 sends the standard 2-byte KNX temperature value;
mode 2 sends 1-byte telegrams holding the absolute value for the infrared device;
mode 3 is mode 2 with send values you edit yourself.</source>
        <translation>模式 1 发送 KNX 标准的 2 字节温度值；
模式 2 发送 1 字节报文，其中包含红外设备的绝对值；
模式 3 即模式 2，但发送值由您自行编辑。</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingDialog_rs485</name>
    <message>
        <location filename="../../climate/aircondictionsettingdialog_rs485.cpp" line="+25"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>开关状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode addr</source>
        <translation>模式地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed addr</source>
        <translation>风速地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status addr</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature addr</source>
        <translation>温度地址</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingWidget_knx</name>
    <message>
        <location filename="../../climate/forms/aircondictionsettingwidget_knx.ui" line="+26"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temperature setting</source>
        <translation>温度设定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>auto switching:</source>
        <translation>自动切换：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>interval time:</source>
        <translation>间隔时间：</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>correction:</source>
        <translation>校正：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>internal sensor proportion:</source>
        <translation>内部传感器比例：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode length:</source>
        <translation>模式长度：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>temperature value setting:</source>
        <translation>温度值设置：</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+496"/>
        <location line="+98"/>
        <location line="+481"/>
        <source>setting group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <location line="-1062"/>
        <location line="+510"/>
        <location line="+136"/>
        <location line="+617"/>
        <location line="+274"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>feedback group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <location line="-1941"/>
        <source>indoor-temperature group addr.</source>
        <translation>室内温度组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>temperature up-down function:</source>
        <translation>温度升降功能：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>temperature up-down group addr.</source>
        <translation>温度升降组地址</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Centigrade(℃)</source>
        <translation>摄氏(℃)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+56"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+50"/>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>internal sensor</source>
        <translation>内部传感器</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>*0.1°C</source>
        <translation>*0.1°C</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+1225"/>
        <source>mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <location line="-1220"/>
        <location line="+1359"/>
        <source>mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <location line="-1354"/>
        <location line="+1493"/>
        <source>mode 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <location line="-1433"/>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>up/down(1/0)</source>
        <translation>升/降(1/0)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>up/down(0/1)</source>
        <translation>升/降(0/1)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power setting</source>
        <translation>电源设置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>send value setting</source>
        <translation>发送值设置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>on/off=1/0</source>
        <translation>开/关=1/0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>on/off=0/1</source>
        <translation>开/关=0/1</translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+427"/>
        <source>send value setting:</source>
        <translation>发送值设置：</translation>
    </message>
    <message>
        <location line="-273"/>
        <source>Fixed value</source>
        <translation>固定值</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Custom(value)</source>
        <translation>自定义(值)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Custom(range)</source>
        <translation>自定义(范围)</translation>
    </message>
    <message>
        <location line="+243"/>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Work mode setting</source>
        <translation>工作模式设置</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>default(1 byte)</source>
        <translation>默认(1 字节)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>custom(1 byte)</source>
        <translation>自定义(1 字节)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="-1124"/>
        <source>temperature source:</source>
        <translation>温度来源：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>read temperature actively</source>
        <translation>主动读取温度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>period of active reading</source>
        <translation>主动读取周期</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Fahrenheit(℉)</source>
        <translation>华氏(℉)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>KNX bus</source>
        <translation>KNX 总线</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+277"/>
        <source>Fan speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fan speed setting</source>
        <translation>风速设置</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>fan speed 1 value:</source>
        <translation>风速 1 值：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 2 value:</source>
        <translation>风速 2 值：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 3 value:</source>
        <translation>风速 3 值：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 4 value:</source>
        <translation>风速 4 值：</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>fan speed 1 feedback value:</source>
        <translation>风速 1 反馈值：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 2 feedback value:</source>
        <translation>风速 2 反馈值：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 3 feedback value:</source>
        <translation>风速 3 反馈值：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>fan speed 4 feedback value:</source>
        <translation>风速 4 反馈值：</translation>
    </message>
    <message>
        <location line="+397"/>
        <source>mode 1 value:</source>
        <translation>模式 1 值：</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>mode 2 value:</source>
        <translation>模式 2 值：</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>mode 3 value:</source>
        <translation>模式 3 值：</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>mode 4 value:</source>
        <translation>模式 4 值：</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>mode 1 feedback value:</source>
        <translation>模式 1 反馈值：</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>mode 2 feedback value:</source>
        <translation>模式 2 反馈值：</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>mode 3 feedback value:</source>
        <translation>模式 3 反馈值：</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>mode 4 feedback value:</source>
        <translation>模式 4 反馈值：</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="-396"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="-396"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="-375"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>feedback length</source>
        <translation>反馈长度</translation>
    </message>
    <message>
        <location line="-396"/>
        <location line="+139"/>
        <location line="+139"/>
        <location line="+139"/>
        <source>feedback value</source>
        <translation>反馈值</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>mode 4</source>
        <translation>模式 4</translation>
    </message>
</context>
<context>
    <name>RgbSettingDialog</name>
    <message>
        <location filename="../../climate/rgbsettingdialog.cpp" line="+43"/>
        <source>RGB Setting</source>
        <translation>RGB 设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three single RGB objects</source>
        <translation>三个独立的 RGB 对象</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>RGB object type:</source>
        <translation>RGB 对象类型：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>setting addr.</source>
        <translation>设置地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W channel enable:</source>
        <translation>W 通道启用：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W group addr.</source>
        <translation>W 组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W feedback group addr.</source>
        <translation>W 反馈组地址</translation>
    </message>
    <message>
        <location line="-10"/>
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
        <location line="-21"/>
        <source>1 object(3 byte)</source>
        <translation>1 个对象(3 字节)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>TemperatureSendValueSettingDialog</name>
    <message>
        <location filename="../../climate/temperaturesendvaluesettingdialog.cpp" line="+53"/>
        <source>Temperature send values</source>
        <translation>温度发送值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Heat mode</source>
        <translation>制热模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cool mode</source>
        <translation>制冷模式</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adapt to %1℃</source>
        <translation>对应 %1℃</translation>
    </message>
</context>
<context>
    <name>bgMusicSettingDialog_Knx</name>
    <message>
        <location filename="../../climate/bgmusicsettingdialog_knx.cpp" line="+60"/>
        <location line="+18"/>
        <location line="+34"/>
        <location line="+18"/>
        <source>send value setting:</source>
        <translation>发送值设置：</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+18"/>
        <location line="+34"/>
        <location line="+19"/>
        <source>status setting group addr.</source>
        <translation>状态设置组地址</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+18"/>
        <location line="+53"/>
        <source>feedback status group addr.</source>
        <translation>状态反馈组地址</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--power parameter setting--</source>
        <translation>--电源参数设置--</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--play-stop parameter setting--</source>
        <translation>--播放/停止参数设置--</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--mode parameter setting--</source>
        <translation>--模式参数设置--</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mode %1 value:</source>
        <translation>模式 %1 值：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mode %1 feedback value:</source>
        <translation>模式 %1 反馈值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--music-source parameter setting--</source>
        <translation>--音源参数设置--</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>music source %1 value:</source>
        <translation>音源 %1 值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>music source %1 feedback value:</source>
        <translation>音源 %1 反馈值：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--previous/next track parameter setting--</source>
        <translation>--上一曲/下一曲参数设置--</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--volume parameter setting--</source>
        <translation>--音量参数设置--</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>default value:</source>
        <translation>默认值：</translation>
    </message>
</context>
<context>
    <name>bgMusicSettingDialog_rs485</name>
    <message>
        <location filename="../../climate/bgmusicsettingdialog_rs485.cpp" line="+25"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status</source>
        <translation>开关状态</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+1"/>
        <source>mode addr</source>
        <translation>模式地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <source>music change addr</source>
        <translation>切歌地址</translation>
    </message>
</context>
</TS>
