<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlDockWidget</name>
    <message>
        <source>Controls window</source>
        <translation>控件窗口</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open the user manual %1.</source>
        <translation>无法打开用户手册 %1。</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Configration Tool </source>
        <translation>配置工具 </translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>New Project(&amp;N)</source>
        <translation>新建工程(&amp;N)</translation>
    </message>
    <message>
        <source>Open Project(&amp;O)</source>
        <translation>打开工程(&amp;O)</translation>
    </message>
    <message>
        <source>Recent Projects(&amp;R)</source>
        <translation>最近的工程(&amp;R)</translation>
    </message>
    <message>
        <source>Import Group Addr.(&amp;I)</source>
        <translation>导入组地址(&amp;I)</translation>
    </message>
    <message>
        <source>Export Group Addr.(&amp;E)</source>
        <translation>导出组地址(&amp;E)</translation>
    </message>
    <message>
        <source>Export messages(&amp;E)</source>
        <translation>导出报文(&amp;E)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save As(&amp;A)</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>Copy to Udisk(&amp;U)</source>
        <translation>复制到U盘(&amp;U)</translation>
    </message>
    <message>
        <source>Close Project(&amp;C)</source>
        <translation>关闭工程(&amp;C)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Control window(&amp;C)</source>
        <translation>控件窗口(&amp;C)</translation>
    </message>
    <message>
        <source>Addr window(&amp;A)</source>
        <translation>地址窗口(&amp;A)</translation>
    </message>
    <message>
        <source>Edit window(&amp;E)</source>
        <translation>编辑窗口(&amp;E)</translation>
    </message>
    <message>
        <source>Property window(&amp;P)</source>
        <translation>属性窗口(&amp;P)</translation>
    </message>
    <message>
        <source>  Control window(&amp;C)</source>
        <translation>  控件窗口(&amp;C)</translation>
    </message>
    <message>
        <source>  Addr window(&amp;A)</source>
        <translation>  地址窗口(&amp;A)</translation>
    </message>
    <message>
        <source>  Edit window(&amp;E)</source>
        <translation>  编辑窗口(&amp;E)</translation>
    </message>
    <message>
        <source>  Property window(&amp;P)</source>
        <translation>  属性窗口(&amp;P)</translation>
    </message>
    <message>
        <source>General configure(&amp;G)</source>
        <translation>通用配置(&amp;G)</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>User Manual(&amp;U)</source>
        <translation>用户手册(&amp;U)</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>ToolBar_divider</source>
        <translation>分割线工具栏</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>   Layout:</source>
        <translation>   布局:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>块</translation>
    </message>
    <message>
        <source>Color-Block</source>
        <translation>色块</translation>
    </message>
    <message>
        <source>Addr. window</source>
        <translation>地址窗口</translation>
    </message>
    <message>
        <source>Group addr. window</source>
        <translation>组地址窗口</translation>
    </message>
    <message>
        <source>The general settings are not available yet.</source>
        <translation>通用设置暂不可用。</translation>
    </message>
</context>
<context>
    <name>PageDockWidget</name>
    <message>
        <source>Edit window</source>
        <translation>编辑窗口</translation>
    </message>
</context>
<context>
    <name>PageEditWidget</name>
    <message>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>page </source>
        <translation>页面 </translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <source>Please choose the protocol of translation:</source>
        <translation>请选择通信协议：</translation>
    </message>
    <message>
        <source>Knx protocol</source>
        <translation>KNX 协议</translation>
    </message>
    <message>
        <source>RS485 protocol</source>
        <translation>RS485 协议</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <source>Propertise window</source>
        <translation>属性窗口</translation>
    </message>
</context>
</TS>
