<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CurtainSetWid</name>
    <message>
        <location filename="../../dialogs/curtainsetwid.cpp" line="+56"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+65"/>
        <source>stop</source>
        <translation>停</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>open</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel group addr.</source>
        <translation>运行组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop(adjust) group addr.</source>
        <translation>停止(调节)组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long press function</source>
        <translation>长按功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button type</source>
        <translation>按键类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data(%)</source>
        <translation>数据(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel set group addr.</source>
        <translation>运行设置组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel status group addr.</source>
        <translation>运行状态组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle set group addr.</source>
        <translation>角度设置组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle status group addr.</source>
        <translation>角度状态组地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show messages</source>
        <translation>显示报文</translation>
    </message>
</context>
<context>
    <name>CustomSettingDialog_Knx</name>
    <message>
        <location filename="../../dialogs/customsettingdialog_knx.cpp" line="+43"/>
        <source>parameter setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>number of telegrams</source>
        <translation>报文数量</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>group addr. </source>
        <translation>组地址 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length </source>
        <translation>长度 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>value </source>
        <translation>值 </translation>
    </message>
</context>
<context>
    <name>CustomSettingDialog_RS485</name>
    <message>
        <location filename="../../dialogs/customsettingdialog_rs485.cpp" line="+31"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show messages</source>
        <translation>显示报文</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
</context>
<context>
    <name>DimmingSetWid_Knx</name>
    <message>
        <location filename="../../dialogs/dimmingsetwid_knx.cpp" line="+20"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch length</source>
        <translation>开关长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dimming length</source>
        <translation>调光长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dimming addr.</source>
        <translation>调光地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status length</source>
        <translation>状态长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>interval time(*0.1s)</source>
        <translation>间隔时间(*0.1s)</translation>
    </message>
</context>
<context>
    <name>DimmingSetWid_Rs485</name>
    <message>
        <location filename="../../dialogs/dimmingsetwid_rs485.cpp" line="+22"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show messages</source>
        <translation>显示报文</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>mode</source>
        <translation>模式</translation>
    </message>
</context>
<context>
    <name>IconBtnSelDialog</name>
    <message>
        <location filename="../../dialogs/forms/iconbtnseldialog.ui" line="+17"/>
        <location filename="../../dialogs/iconbtnseldialog.cpp" line="+123"/>
        <source>Select icon</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>first</source>
        <translation>第一</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>second</source>
        <translation>第二</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>third</source>
        <translation>第三</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>fourth</source>
        <translation>第四</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../dialogs/iconbtnseldialog.cpp" line="-81"/>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>active</source>
        <translation>激活</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>No image</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No image was chosen.</source>
        <translation>没有选择图片。</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>background</source>
        <translation>背景</translation>
    </message>
</context>
<context>
    <name>MySettingWidget</name>
    <message>
        <location filename="../../dialogs/mysettingwidget.cpp" line="+37"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The panel shows a fixed name for this control; it cannot be changed.</source>
        <translation>面板为此控件显示固定名称，无法更改。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show messages</source>
        <translation>显示报文</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>button setting</source>
        <translation>按键设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The messages are built from it.</source>
        <translation>报文由它生成。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The messages are built from the addresses: type at least one.</source>
        <translation>报文由地址生成：请至少输入一个地址。</translation>
    </message>
</context>
<context>
    <name>SceneSetWid</name>
    <message>
        <location filename="../../dialogs/scenesetwid.cpp" line="+39"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>save scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show messages</source>
        <translation>显示报文</translation>
    </message>
</context>
<context>
    <name>SwitchSetWid_Knx</name>
    <message>
        <location filename="../../dialogs/switchsetwid_knx.cpp" line="+18"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
</context>
<context>
    <name>SwitchSetWid_Rs485</name>
    <message>
        <location filename="../../dialogs/switchsetwid_rs485.cpp" line="+23"/>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show messages</source>
        <translation>显示报文</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>cataloguesetwid</name>
    <message>
        <location filename="../../dialogs/cataloguesetwid.cpp" line="+33"/>
        <source>Page %1</source>
        <translation>页面 %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The home page shows only its own icons, 0.png to 11.png of the &quot;default&quot; list; a picture from another folder cannot be stored.</source>
        <translation>主页只显示其自带图标，即“默认”列表中的 0.png 到 11.png；其他文件夹中的图片无法保存。</translation>
    </message>
</context>
</TS>
