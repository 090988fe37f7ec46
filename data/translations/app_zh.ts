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
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+53"/>
        <source>Control window(&amp;C)</source>
        <translation>控件窗口(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addr window(&amp;A)</source>
        <translation>地址窗口(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit window(&amp;E)</source>
        <translation>编辑窗口(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Property window(&amp;P)</source>
        <translation>属性窗口(&amp;P)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Configration Tool </source>
        <translation>配置工具 </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Project(&amp;N)</source>
        <translation>新建工程(&amp;N)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open Project(&amp;O)</source>
        <translation>打开工程(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Projects(&amp;R)</source>
        <translation>最近的工程(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Group Addr.(&amp;I)</source>
        <translation>导入组地址(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Group Addr.(&amp;E)</source>
        <translation>导出组地址(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As(&amp;A)</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy to Udisk(&amp;U)</source>
        <translation>复制到U盘(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Project(&amp;C)</source>
        <translation>关闭工程(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export messages(&amp;E)</source>
        <translation>导出报文(&amp;E)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General configure(&amp;G)</source>
        <translation>通用配置(&amp;G)</translation>
    </message>
    <message>
        <location line="+5"/>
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
        <location line="+5"/>
        <source>User Manual(&amp;U)</source>
        <translation>用户手册(&amp;U)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>General Setting</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>   Layout:</source>
        <translation>   布局:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ToolBar_divider</source>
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
        <source>Cycle</source>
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
    <message>
        <location line="+253"/>
        <source>Addr. window</source>
        <translation>地址窗口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Group addr. window</source>
        <translation>组地址窗口</translation>
    </message>
    <message>
        <location line="+257"/>
        <location line="+30"/>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot open the user manual %1.</source>
        <translation>无法打开用户手册 %1。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>  Property window(&amp;P)</source>
        <translation>  属性窗口(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Control window(&amp;C)</source>
        <translation>  控件窗口(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Addr window(&amp;A)</source>
        <translation>  地址窗口(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Edit window(&amp;E)</source>
        <translation>  编辑窗口(&amp;E)</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../app/protolsetting.cpp" line="+84"/>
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
        <location filename="../../app/pageeditwidget.cpp" line="+58"/>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>page </source>
        <translation>页面 </translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <location filename="../../app/protolsetting.cpp" line="-67"/>
        <source>Please choose the protocol of translation:</source>
        <translation>请选择通信协议：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Knx protocol</source>
        <translation>KNX 协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RS485 protocol</source>
        <translation>RS485 协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <location filename="../../app/viewdockwidget.cpp" line="+13"/>
        <source>Propertise window</source>
        <translation>属性窗口</translation>
    </message>
</context>
</TS>
