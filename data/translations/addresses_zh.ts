<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AcPageAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/acpageaddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>-------Temperature setting--------</source>
        <translation>-------温度设置--------</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+140"/>
        <location line="+88"/>
        <location line="+99"/>
        <source>set group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <location line="-314"/>
        <location line="+140"/>
        <location line="+88"/>
        <location line="+99"/>
        <source>feedback group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <location line="-314"/>
        <source>indoor group addr.</source>
        <translation>室内温度组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>up-down group addr.</source>
        <translation>温度升降组地址</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>-------Power setting--------</source>
        <translation>-------电源设置--------</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Please select the object you want to change</source>
        <translation>请选择要修改的对象</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>-------Fan speed setting--------</source>
        <translation>-------风速设置--------</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>-------Mode setting--------</source>
        <translation>-------模式设置--------</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>mode 1 set group addr.</source>
        <translation>模式1设置组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 1 feedback group addr.</source>
        <translation>模式1反馈组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 2 set group addr.</source>
        <translation>模式2设置组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 2 feedback group addr.</source>
        <translation>模式2反馈组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 3 set group addr.</source>
        <translation>模式3设置组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 3 feedback group addr.</source>
        <translation>模式3反馈组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 4 set group addr.</source>
        <translation>模式4设置组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mode 4 feedback group addr.</source>
        <translation>模式4反馈组地址</translation>
    </message>
</context>
<context>
    <name>AddrChoiceDialog</name>
    <message>
        <location filename="../../addresses/addrchoicedialog.cpp" line="+27"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddrSelectWid</name>
    <message>
        <location filename="../../addresses/addressforms.cpp" line="+169"/>
        <location line="+11"/>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>music select</source>
        <translation>选曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>power status</source>
        <translation>电源状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play status</source>
        <translation>播放状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>source</source>
        <translation>音源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../../addresses/addrselectwid.cpp" line="+8"/>
        <source>Addr. select</source>
        <translation>地址选择</translation>
    </message>
</context>
<context>
    <name>AddressListFile</name>
    <message>
        <location filename="../../addresses/addresslistfile.cpp" line="+329"/>
        <source>The file &quot;%1&quot; cannot be read:
%2</source>
        <translation>无法读取文件“%1”：
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; is larger than 16 MiB and cannot be an address list.</source>
        <translation>文件“%1”大于 16 MiB，不可能是地址列表。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file &quot;%1&quot; holds characters that cannot be read as %2 in line %3.</source>
        <translation>文件“%1”第 %3 行含有无法按 %2 读取的字符。</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>The file &quot;%1&quot; has a malformed line %2:
%3</source>
        <translation>文件“%1”第 %2 行格式错误：
%3</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>The file &quot;%1&quot; has in line %2 a name or length that is not text in %3: it holds control characters. Was the file written in another encoding?
%4</source>
        <translation>文件“%1”第 %2 行的名称或长度不是 %3 编码的文本：其中含有控制字符。该文件是否以其他编码写成？
%4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; has in line %2 the group address %3, whose main group is outside 0-15, the range the panels take:
%4</source>
        <translation>文件“%1”第 %2 行的组地址 %3 的主组超出 0-15，面板只接受此范围：
%4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; has a tab or NUL character in a name or length in line %2, which a row cannot hold:
%3</source>
        <translation>文件“%1”第 %2 行的名称或长度中含有制表符或 NUL 字符，列表行不能包含这些字符：
%3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>GB18030 (Chinese)</source>
        <translation>GB18030（中文）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows-1252 (Western European)</source>
        <translation>Windows-1252（西欧）</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is a folder, a device or a pipe, not a file; only a file can be imported.</source>
        <translation>“%1”是文件夹、设备或管道，不是文件；只能导入文件。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The encoding %1 is not available.</source>
        <translation>编码 %1 不可用。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The file &quot;%1&quot; holds no group address.</source>
        <translation>文件“%1”中没有组地址。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The address list cannot be written to &quot;%1&quot; (a file already there is kept as it was):
%2</source>
        <translation>无法将地址列表写入“%1”（该处已有的文件保持不变）：
%2</translation>
    </message>
</context>
<context>
    <name>AirMeterAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/airmeteraddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>page 1</source>
        <translation>第1页</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Please select the object you want to change</source>
        <translation>请选择要修改的对象</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>AQI addr.</source>
        <translation>空气质量地址</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>function 1 addr.</source>
        <translation>功能1地址</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>function 2 addr.</source>
        <translation>功能2地址</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>function 3 addr.</source>
        <translation>功能3地址</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+195"/>
        <location line="+199"/>
        <location line="+195"/>
        <source>function 4 addr.</source>
        <translation>功能4地址</translation>
    </message>
    <message>
        <location line="-448"/>
        <source>page 2</source>
        <translation>第2页</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>page 3</source>
        <translation>第3页</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>page 4</source>
        <translation>第4页</translation>
    </message>
    <message>
        <location filename="../../addresses/airmeteraddrwidget.cpp" line="+12"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature addr.</source>
        <translation>温度地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RH addr.</source>
        <translation>湿度地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PM2.5 addr.</source>
        <translation>PM2.5地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VOC addr.</source>
        <translation>VOC地址</translation>
    </message>
</context>
<context>
    <name>BgMusicAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/bgmusicaddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select the object you want to change</source>
        <translation>请选择要修改的对象</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>----------Power setting-----------</source>
        <translation>----------电源设置-----------</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+66"/>
        <source>set group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+96"/>
        <location line="+162"/>
        <source>feedback group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>----------Play/stop setting-----------</source>
        <translation>----------播放/停止设置-----------</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>----------Mode setting-----------</source>
        <translation>----------模式设置-----------</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>----------Music-source setting-----------</source>
        <translation>----------音源设置-----------</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>----------Previous/next track setting-----------</source>
        <translation>----------上一曲/下一曲设置-----------</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>----------Volume setting-----------</source>
        <translation>----------音量设置-----------</translation>
    </message>
</context>
<context>
    <name>GridAddrWidget</name>
    <message>
        <location filename="../../addresses/gridaddrwidget.cpp" line="+22"/>
        <source>Select to update</source>
        <translation>选择要更新的对象</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Please select the object you want to change</source>
        <translation>请选择要修改的对象</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>data length</source>
        <translation>数据长度</translation>
    </message>
</context>
<context>
    <name>GroupAddrDockWidget</name>
    <message>
        <location filename="../../addresses/groupaddrdockwidget.cpp" line="+12"/>
        <source>Group addr. window</source>
        <translation>组地址窗口</translation>
    </message>
</context>
<context>
    <name>GroupAddrListAddWidget</name>
    <message>
        <location filename="../../addresses/forms/groupaddrlistaddwidget.ui" line="+14"/>
        <location filename="../../addresses/groupaddrlistaddwidget.cpp" line="+39"/>
        <source>Add group address</source>
        <translation>添加组地址</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../addresses/groupaddrlistaddwidget.cpp" line="-1"/>
        <source>group addr</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add device address</source>
        <translation>添加设备地址</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit group address</source>
        <translation>编辑组地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit device address</source>
        <translation>编辑设备地址</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The name cannot contain &quot;;&quot;.</source>
        <translation>名称不能包含“;”。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name format error</source>
        <translation>名称格式错误</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the address list already holds &quot;%2&quot;. Type another address, or change the row that holds it.</source>
        <translation>%1：地址列表中已有“%2”。请输入其他地址，或修改含有该地址的那一行。</translation>
    </message>
</context>
<context>
    <name>GroupAddrListWidget</name>
    <message>
        <location filename="../../addresses/groupaddrlistwidget.cpp" line="+236"/>
        <source>untitled.addr</source>
        <translation>未命名.addr</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+6"/>
        <source>Export group addresses</source>
        <translation>导出组地址</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Clear the address list</source>
        <translation>清空地址列表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clearing removes every address in the list, also those typed in by hand.

Addresses in the list: %1

Clear the list?</source>
        <translation>清空将删除列表中的所有地址，包括手动输入的地址。

列表中的地址：%1

清空列表吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep the list</source>
        <translation>保留列表</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Address lists (*.addr)</source>
        <translation>地址列表 (*.addr)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>GroupAddrSelectDialog</name>
    <message>
        <location filename="../../addresses/addressforms.cpp" line="-121"/>
        <location line="+10"/>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dimming status</source>
        <translation>调光状态</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>travel</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>travel set</source>
        <translation>运行设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>angle set</source>
        <translation>角度设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle status</source>
        <translation>角度状态</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>group addr. 1</source>
        <translation>组地址1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 2</source>
        <translation>组地址2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 3</source>
        <translation>组地址3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 4</source>
        <translation>组地址4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 5</source>
        <translation>组地址5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr. 6</source>
        <translation>组地址6</translation>
    </message>
    <message>
        <location filename="../../addresses/groupaddrselectdialog.cpp" line="+8"/>
        <source>Group addr. select</source>
        <translation>组地址选择</translation>
    </message>
</context>
<context>
    <name>ImportAddrLeader</name>
    <message>
        <location filename="../../addresses/forms/importaddrleader.ui" line="+23"/>
        <source>Import from .esf</source>
        <translation>从 .esf 导入</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Import group addresses</source>
        <translation>导入组地址</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Import the addresses from an .esf file (ETS export).</source>
        <translation>从 .esf 文件（ETS 导出）导入地址。</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+35"/>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Import from .addr</source>
        <translation>从 .addr 导入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import the addresses from an .addr file.</source>
        <translation>从 .addr 文件导入地址。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>File encoding</source>
        <translation>文件编码</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../addresses/importaddrleader.cpp" line="+47"/>
        <source>Open file (.esf)</source>
        <translation>打开文件 (.esf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ETS address exports (*.esf)</source>
        <translation>ETS 地址导出文件 (*.esf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Address lists (*.addr)</source>
        <translation>地址列表 (*.addr)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>&quot;%1&quot; is not written in UTF-8. Choose the encoding it was written in and check the names below before you import it.</source>
        <translation>“%1”不是 UTF-8 编码。请选择该文件所用的编码，并在导入前检查下面的名称。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Addresses in the file: %1</source>
        <translation>文件中的地址：%1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Replace the address list</source>
        <translation>替换地址列表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing &quot;%1&quot; replaces every address in the list with the addresses of the file, also those typed in by hand.

Addresses in the list: %2
Addresses in the file: %3

Replace the list?</source>
        <translation>导入“%1”会用文件中的地址替换列表中的所有地址，包括手动输入的地址。

列表中的地址：%2
文件中的地址：%3

替换列表吗？</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep the list</source>
        <translation>保留列表</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>Open file (.addr)</source>
        <translation>打开文件 (.addr)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
</context>
<context>
    <name>RgbAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/rgbaddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select the object you want to change</source>
        <translation>请选择要修改的对象</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>R set group addr.</source>
        <translation>R 设置组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>R feedback group addr.</source>
        <translation>R 反馈组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>G set group addr.</source>
        <translation>G 设置组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>G feedback group addr.</source>
        <translation>G 反馈组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>B set group addr.</source>
        <translation>B 设置组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>B feedback group addr.</source>
        <translation>B 反馈组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>W set group addr.</source>
        <translation>W 设置组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>W status group addr.</source>
        <translation>W 状态组地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>setting addr.</source>
        <translation>设置地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Group addr.</source>
        <translation>组地址</translation>
    </message>
</context>
<context>
    <name>ThermostatAddrWidget</name>
    <message>
        <location filename="../../addresses/forms/thermostataddrwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please select the object you want to change</source>
        <translation>请选择要修改的对象</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Measurement Setting</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Indoor temperature</source>
        <translation>室内温度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Outdoor temperature</source>
        <translation>室外温度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Cooling/Heating</source>
        <translation>制冷/制热</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cooling(setting)</source>
        <translation>制冷(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling(status)</source>
        <translation>制冷(状态)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating(setting)</source>
        <translation>制热(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating(status)</source>
        <translation>制热(状态)</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Comfort(setting)</source>
        <translation>舒适(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Comfort(status)</source>
        <translation>舒适(状态)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standby(setting)</source>
        <translation>待机(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standby(status)</source>
        <translation>待机(状态)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Night(setting)</source>
        <translation>夜间(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Night(status)</source>
        <translation>夜间(状态)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protection(setting)</source>
        <translation>保护(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protection(status)</source>
        <translation>保护(状态)</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>Temperature setting</source>
        <translation>温度设置</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cooling temperature</source>
        <translation>制冷温度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating temperature</source>
        <translation>制热温度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>PI control</source>
        <translation>PI 控制</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cooling continuous</source>
        <translation>制冷连续控制</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling PWM</source>
        <translation>制冷 PWM</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Heating PWM</source>
        <translation>制热 PWM</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>Fan speed(setting)</source>
        <translation>风速(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fan speed(status)</source>
        <translation>风速(状态)</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Heating continuous</source>
        <translation>制热连续控制</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Continuous</source>
        <translation>连续控制</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Fan</source>
        <translation>风机</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Fan auto(setting)</source>
        <translation>风机自动(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fan auto(status)</source>
        <translation>风机自动(状态)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fan manual(setting)</source>
        <translation>风机手动(设置)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fan manual(status)</source>
        <translation>风机手动(状态)</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Setpoint status</source>
        <translation>设定值状态</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cooling comfort</source>
        <translation>制冷舒适</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling standby</source>
        <translation>制冷待机</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling night</source>
        <translation>制冷夜间</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cooling protection</source>
        <translation>制冷保护</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating comfort</source>
        <translation>制热舒适</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating standby</source>
        <translation>制热待机</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating night</source>
        <translation>制热夜间</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Heating protection</source>
        <translation>制热保护</translation>
    </message>
</context>
</TS>
