<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MessageShow</name>
    <message>
        <location filename="../../rs485/messageshow.cpp" line="+36"/>
        <source>Switch telegrams</source>
        <translation>开关报文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimming telegrams</source>
        <translation>调光报文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curtain telegrams</source>
        <translation>窗帘报文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scene telegrams</source>
        <translation>场景报文</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Custom telegrams</source>
        <translation>自定义报文</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No address set</source>
        <translation>未设置地址</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegrams</source>
        <translation>报文</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Air condition telegrams</source>
        <translation>空调报文</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background music telegrams</source>
        <translation>背景音乐报文</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Verify mode error</source>
        <translation>校验方式错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project&apos;s verify mode %1 is unknown, so no messages are shown. Choose the verification in the general settings.</source>
        <translation>工程的校验方式 %1 无法识别，因此不显示报文。请在常规设置中选择校验方式。</translation>
    </message>
    <message>
        <location filename="../../rs485/rs485telegrams.cpp" line="+21"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>Open message:</source>
        <translation>打开报文：</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>Feedback message(open):</source>
        <translation>反馈报文(打开)：</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>Close message:</source>
        <translation>关闭报文：</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>Feedback message(close):</source>
        <translation>反馈报文(关闭)：</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Dimming up message:</source>
        <translation>调亮报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dimming stop message:</source>
        <translation>调光停止报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dimming down message:</source>
        <translation>调暗报文：</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Cool mode message:</source>
        <translation>制冷模式报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(mode-cool):</source>
        <translation>反馈报文(制冷模式)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Heat mode message:</source>
        <translation>制热模式报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(mode-heat):</source>
        <translation>反馈报文(制热模式)：</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Absolute dimming message:</source>
        <translation>绝对调光报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(absolute dimming):</source>
        <translation>反馈报文(绝对调光)：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open message:</source>
        <comment>curtain</comment>
        <translation>开报文：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close message:</source>
        <comment>curtain</comment>
        <translation>关报文：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop message:</source>
        <comment>curtain</comment>
        <translation>停报文：</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Dehumidify mode message:</source>
        <translation>除湿模式报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(mode-dehumidify):</source>
        <translation>反馈报文(除湿模式)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fan mode message:</source>
        <translation>送风模式报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(mode-fan):</source>
        <translation>反馈报文(送风模式)：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>High speed message:</source>
        <translation>高风速报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(speed-high):</source>
        <translation>反馈报文(高风速)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Middle speed message:</source>
        <translation>中风速报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(speed-middle):</source>
        <translation>反馈报文(中风速)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low speed message:</source>
        <translation>低风速报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(speed-low):</source>
        <translation>反馈报文(低风速)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto speed message:</source>
        <translation>自动风速报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(speed-auto):</source>
        <translation>反馈报文(自动风速)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Warming message:</source>
        <translation>升温报文：</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Repeat all message:</source>
        <translation>全部循环报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(repeat-all):</source>
        <translation>反馈报文(全部循环)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Previous track message:</source>
        <translation>上一曲报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next track message:</source>
        <translation>下一曲报文：</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Source USB drive message:</source>
        <translation>音源U盘报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(USB drive):</source>
        <translation>反馈报文(U盘)：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback message(external):</source>
        <translation>反馈报文(外部)：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Volume up message:</source>
        <translation>音量加报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume down message:</source>
        <translation>音量减报文：</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Cooling message:</source>
        <translation>降温报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show temperature message:</source>
        <translation>显示温度报文：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Order cycle message:</source>
        <translation>顺序播放报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(order-cycle):</source>
        <translation>反馈报文(顺序播放)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Single cycle message:</source>
        <translation>单曲循环报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(single-cycle):</source>
        <translation>反馈报文(单曲循环)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Random message:</source>
        <translation>随机播放报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(random):</source>
        <translation>反馈报文(随机播放)：</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Music play message:</source>
        <translation>音乐播放报文：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Feedback message(music-play):</source>
        <translation>反馈报文(音乐播放)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Music stop message:</source>
        <translation>音乐停止报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(music-stop):</source>
        <translation>反馈报文(音乐停止)：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Source SD card message:</source>
        <translation>音源SD卡报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(SD card):</source>
        <translation>反馈报文(SD卡)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source external message:</source>
        <translation>音源外部报文：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Source FM message:</source>
        <translation>音源FM报文：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message(FM):</source>
        <translation>反馈报文(FM)：</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../rs485/messageexport.cpp" line="+19"/>
        <source>Message export</source>
        <translation>导出报文</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The project&apos;s verify mode %1 is unknown, so no message file was written. Choose the verification in the general settings and export again.</source>
        <translation>工程的校验方式 %1 无法识别，未写入报文文件。请在常规设置中选择校验方式后重新导出。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Message lists (*.mes)</source>
        <translation>报文列表 (*.mes)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These controls have no function code, or an address or function code not in the form [0...255]/[0...255] or [00~FF]/[00~FF]; their messages were written as &quot;0&quot;:
%1</source>
        <translation>以下控件没有功能码，或其地址或功能码不符合 [0...255]/[0...255] 或 [00~FF]/[00~FF] 格式，其报文已写为“0”：
%1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Cannot write the message file %1: %2</source>
        <translation>无法写入报文文件 %1：%2</translation>
    </message>
    <message>
        <location filename="../../rs485/messagelist.cpp" line="+16"/>
        <source>			Verify mode of message: CRC
</source>
        <translation>			报文校验方式：CRC
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>			Verify mode of message: XOR
</source>
        <translation>			报文校验方式：XOR
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>			Verify mode of message: Modbus RTU CRC
</source>
        <translation>			报文校验方式：Modbus RTU CRC
</translation>
    </message>
    <message>
        <location filename="../../rs485/rs485telegrams.cpp" line="-281"/>
        <location line="+20"/>
        <source>send message(open): </source>
        <translation>发送报文(打开)： </translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>feedback message(open):</source>
        <translation>反馈报文(打开)：</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>send message(close): </source>
        <translation>发送报文(关闭)： </translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+20"/>
        <location line="+101"/>
        <location line="+107"/>
        <source>feedback message(close):</source>
        <translation>反馈报文(关闭)：</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>send message(dimming up):</source>
        <translation>发送报文(调亮)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(dimming stop):</source>
        <translation>发送报文(调光停止)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(dimming down):</source>
        <translation>发送报文(调暗)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(dimming absolutely): </source>
        <translation>发送报文(绝对调光)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(dimming absolutely):</source>
        <translation>反馈报文(绝对调光)：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>send message(open): </source>
        <comment>curtain</comment>
        <translation>发送报文(开)： </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>send message(close): </source>
        <comment>curtain</comment>
        <translation>发送报文(关)： </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>send message(stop): </source>
        <comment>curtain</comment>
        <translation>发送报文(停)： </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>send message(cool mode): </source>
        <translation>发送报文(制冷模式)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(cool mode):</source>
        <translation>反馈报文(制冷模式)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(heat mode): </source>
        <translation>发送报文(制热模式)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(heat mode):</source>
        <translation>反馈报文(制热模式)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(humidity mode): </source>
        <translation>发送报文(除湿模式)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(humidity mode):</source>
        <translation>反馈报文(除湿模式)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(fan mode): </source>
        <translation>发送报文(送风模式)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(fan mode):</source>
        <translation>反馈报文(送风模式)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+97"/>
        <source>mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>aircondiction status:
send message(open): </source>
        <translation>空调开关：
发送报文(打开)： </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>fan speed:
send message(high speed): </source>
        <translation>风速：
发送报文(高风速)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(high speed):</source>
        <translation>反馈报文(高风速)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(middle speed): </source>
        <translation>发送报文(中风速)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(middle speed):</source>
        <translation>反馈报文(中风速)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(low speed): </source>
        <translation>发送报文(低风速)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(low speed):</source>
        <translation>反馈报文(低风速)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(auto speed): </source>
        <translation>发送报文(自动风速)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(auto speed):</source>
        <translation>反馈报文(自动风速)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>temperature control:
send message(warming): </source>
        <translation>温度控制：
发送报文(升温)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(cooling):</source>
        <translation>发送报文(降温)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(show temperature): </source>
        <translation>反馈报文(显示温度)： </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>send message(order cycle): </source>
        <translation>发送报文(顺序播放)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(order cycle):</source>
        <translation>反馈报文(顺序播放)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(single cycle): </source>
        <translation>发送报文(单曲循环)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(single cycle):</source>
        <translation>反馈报文(单曲循环)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(random): </source>
        <translation>发送报文(随机播放)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(random):</source>
        <translation>反馈报文(随机播放)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(all repeate): </source>
        <translation>发送报文(全部循环)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(all repeate):</source>
        <translation>反馈报文(全部循环)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>music skip:
send message(former music): </source>
        <translation>切换曲目：
发送报文(上一曲)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(next music):</source>
        <translation>发送报文(下一曲)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>bgmusic status:
send message(open): </source>
        <translation>背景音乐开关：
发送报文(打开)： </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>music play or stop:
send message(music play): </source>
        <translation>音乐播放/停止：
发送报文(音乐播放)： </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>feedback message(music play):</source>
        <translation>反馈报文(音乐播放)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(music stop): </source>
        <translation>发送报文(音乐停止)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(music stop):</source>
        <translation>反馈报文(音乐停止)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>music sources:
send message(U disk): </source>
        <translation>音源：
发送报文(U盘)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(U disk):</source>
        <translation>反馈报文(U盘)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(SD card): </source>
        <translation>发送报文(SD卡)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(SD card):</source>
        <translation>反馈报文(SD卡)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(External source): </source>
        <translation>发送报文(外部音源)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(External source):</source>
        <translation>反馈报文(外部音源)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(FM source): </source>
        <translation>发送报文(FM音源)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback message(FM source):</source>
        <translation>反馈报文(FM音源)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>volumn control:
send message(volumn up): </source>
        <translation>音量控制：
发送报文(音量加)： </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>send message(volumn down):</source>
        <translation>发送报文(音量减)：</translation>
    </message>
</context>
</TS>
