<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlDockWidget</name>
    <message>
        <location filename="../../app/controldockwidget.cpp" line="+12"/>
        <source>Controls window</source>
        <translation>控件窗口</translation>
    </message>
</context>
<context>
    <name>LayoutDivideControls</name>
    <message>
        <location filename="../../app/layoutdividecontrols.cpp" line="+47"/>
        <source>Divide-line tool bar</source>
        <translation>分割线工具栏</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block</source>
        <translation>块</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color-Block</source>
        <translation>色块</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+259"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>   Layout:</source>
        <translation>   布局:</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>&amp;Control window</source>
        <translation>控件窗口(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Address window</source>
        <translation>地址窗口(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit window</source>
        <translation>编辑窗口(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Property window</source>
        <translation>属性窗口(&amp;P)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The program restarts to change the language. The address list is not kept over a restart: its addresses are gone afterwards.</source>
        <translation>程序将重新启动以切换语言。地址列表不会保留到重新启动之后：其中的地址随后将丢失。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Addresses in the list: %1</source>
        <translation>列表中的地址：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 keeps them in a file.</source>
        <translation>可通过“%1”将它们保存到文件中。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart now?</source>
        <translation>是否立即重新启动？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change the language</source>
        <translation>切换语言</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Configuration Tool </source>
        <translation>配置工具 </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Project</source>
        <translation>新建工程(&amp;N)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Open Project</source>
        <translation>打开工程(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recent Projects</source>
        <translation>最近的工程(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import Group Addresses</source>
        <translation>导入组地址(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Group Addresses</source>
        <translation>导出组地址(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy to &amp;USB Drive</source>
        <translation>复制到U盘(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close Project</source>
        <translation>关闭工程(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export &amp;Messages</source>
        <translation>导出报文(&amp;M)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;General Settings</source>
        <translation>通用设置(&amp;G)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;User Manual</source>
        <translation>用户手册(&amp;U)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>General Settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Addr. window</source>
        <translation>地址窗口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Group addr. window</source>
        <translation>组地址窗口</translation>
    </message>
    <message>
        <location line="+228"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1: %2
The program starts again in its present language.</source>
        <translation>无法写入 %1：%2
程序将以当前语言重新启动。</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+6"/>
        <source>User manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The user manual %1 is missing.</source>
        <translation>找不到用户手册 %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No program to show PDF files was found. The user manual is %1.</source>
        <translation>未找到可以显示 PDF 文件的程序。用户手册位于 %1。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>  &amp;Property window</source>
        <translation>  属性窗口(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  &amp;Control window</source>
        <translation>  控件窗口(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  &amp;Address window</source>
        <translation>  地址窗口(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  &amp;Edit window</source>
        <translation>  编辑窗口(&amp;E)</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../app/protolsetting.cpp" line="+85"/>
        <source>Protocol setting</source>
        <translation>协议设置</translation>
    </message>
</context>
<context>
    <name>PageDockWidget</name>
    <message>
        <location filename="../../app/pagedockwidget.cpp" line="+12"/>
        <source>Edit window</source>
        <translation>编辑窗口</translation>
    </message>
</context>
<context>
    <name>PageEditWidget</name>
    <message>
        <location filename="../../app/pageeditwidget.cpp" line="+59"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>page </source>
        <translation>页面 </translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+5"/>
        <source>Delete the page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Deleting the page &quot;%1&quot; also deletes every control on it.

Controls on the page: %2

Delete the page?</source>
        <translation>删除页面“%1”将同时删除其上的所有控件。

页面上的控件：%2

删除该页面吗？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the page</source>
        <translation>保留页面</translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <location filename="../../app/protolsetting.cpp" line="-65"/>
        <source>Please choose the bus protocol of the project:</source>
        <translation>请选择工程的总线协议：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KNX protocol</source>
        <translation>KNX 协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RS485 protocol</source>
        <translation>RS485 协议</translation>
    </message>
    <message>
        <location line="+1"/>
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
    <name>UnfitValues</name>
    <message>
        <location filename="../../app/unfitvalues.cpp" line="+64"/>
        <source>The length of a curtain on the page &quot;%1&quot; is not the one byte that its button type, the slider, sends. In the property tree, choose buttons as its button type and then the slider again, then save again.</source>
        <translation>页面“%1”上一个窗帘的长度不是其按键类型（滑条）发送的 1 字节。请在属性窗口中先将其按键类型选为按键，再选回滑条，然后重新保存。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A control on page %1 holds a value its length cannot carry. Put the value or the length right in the property tree, then save again.</source>
        <translation>页面 %1 上的一个控件含有其长度无法容纳的值。请在属性窗口中更正该值或长度，然后重新保存。</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <location filename="../../app/viewdockwidget.cpp" line="+13"/>
        <source>Properties window</source>
        <translation>属性窗口</translation>
    </message>
</context>
</TS>
