<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CatalogPage_Knx</name>
    <message>
        <location filename="../../general/catalogpage_knx.cpp" line="+47"/>
        <source>style:</source>
        <translation>样式:</translation>
    </message>
</context>
<context>
    <name>Catalog_scene_knx</name>
    <message>
        <location filename="../../general/catalog_scene_knx.cpp" line="+276"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>ColorLabel</name>
    <message>
        <location filename="../../general/colorlabel.cpp" line="+29"/>
        <source>Select text color</source>
        <translation>选择文字颜色</translation>
    </message>
</context>
<context>
    <name>CustomLanguageEditDialog</name>
    <message>
        <location filename="../../general/forms/customlanguageeditdialog.ui" line="+6"/>
        <source>Panel texts</source>
        <translation>面板文字</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../general/customlanguageeditdialog.cpp" line="+14"/>
        <source>save scene ?</source>
        <translation>保存场景？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update data now ?</source>
        <translation>立即更新数据？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Brightness Value:</source>
        <translation>当前亮度值:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Fan speed Value:</source>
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
        <translation>时间开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page setting</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back home-page</source>
        <translation>返回主页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>home-page</source>
        <translation>主页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screensaver</source>
        <translation>屏幕保护</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto light-screen</source>
        <translation>自动亮屏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divide-line</source>
        <translation>分割线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left-right sliding</source>
        <translation>左右滑动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language selection</source>
        <translation>语言选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Onekey</source>
        <translation>一键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General setting</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag-down page</source>
        <translation>下拉页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divide line</source>
        <translation>分割线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time setting</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time switch</source>
        <translation>时间开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Concise</source>
        <translation>简洁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For reference</source>
        <translation>仅供参考</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consumpiton(today)</source>
        <translation>用量(今日)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1.%2.%3</source>
        <translation>%1.%2.%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>consumption of %1:00:%2</source>
        <translation>%1:00:%2 的用量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 o/clock</source>
        <translation>%1 点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>GeneralConfig</name>
    <message>
        <location filename="../../general/generalconfig.cpp" line="+27"/>
        <source>General settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <location line="+19"/>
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
    <name>GeneralSettingWid_knx</name>
    <message>
        <location filename="../../general/generalsettingwid_knx.cpp" line="+42"/>
        <source>Common settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop-down page</source>
        <translation>下拉页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scene time</source>
        <translation>场景时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalogue</source>
        <translation>目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time switch</source>
        <translation>时间开关</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWid_rs485</name>
    <message>
        <location filename="../../general/generalsettingwid_rs485.cpp" line="+30"/>
        <source>Common settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick navigation</source>
        <translation>快速导航</translation>
    </message>
</context>
<context>
    <name>GeneralWidget</name>
    <message>
        <location filename="../../general/generalwidget.cpp" line="+40"/>
        <source>save scene tr.</source>
        <translation>保存场景文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>update now tr.</source>
        <translation>立即更新文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>current value tr.</source>
        <translation>当前值文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan Speed Value tr.</source>
        <translation>风速值文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint Temperature tr.</source>
        <translation>设定温度文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Setup tr.</source>
        <translation>时间设置文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Switch tr.</source>
        <translation>时间开关文本</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>3 Byte</source>
        <translation>3 Byte</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>language setting</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>brightness(%)</source>
        <translation>亮度(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>brightness set addr.</source>
        <translation>亮度设置地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>brightness set object length</source>
        <translation>亮度设置对象长度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound</source>
        <translation>按键音</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>long press time(*0.1s)</source>
        <translation>长按时间(*0.1秒)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scene mode</source>
        <translation>场景模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>customize setting</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>interval period(*0.1s)</source>
        <translation>间隔时间(*0.1秒)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>screensaver setting</source>
        <translation>屏幕保护设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>function</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>screensaver time(s)</source>
        <translation>屏保时间(秒)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>black</source>
        <translation>黑屏</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>picture browser</source>
        <translation>图片浏览</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>clock option</source>
        <translation>时钟选项</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>system time: group address</source>
        <translation>系统时间: 组地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>system date: group address</source>
        <translation>系统日期: 组地址</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>common settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Drop-down page setting</source>
        <translation>下拉页设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Catalogue page</source>
        <translation>目录页</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>screensaver mode</source>
        <translation>屏保模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please copy the pictures (%1*%2, .png) into the folder &quot;screensaver_dir&quot;.</source>
        <translation>请将图片（%1*%2，.png）复制到文件夹“screensaver_dir”中。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+86"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+86"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Black screen after screensaver</source>
        <translation>屏保后黑屏</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password and screen-lock setting</source>
        <translation>密码与锁屏设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>Inactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Password function:</source>
        <translation>密码功能:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exist</source>
        <translation>有</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password type:</source>
        <translation>密码类型:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen-lock function:</source>
        <translation>锁屏功能:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+59"/>
        <source>s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Screen-lock:</source>
        <translation>锁屏时间:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Screen-lock set addr.</source>
        <translation>锁屏设置地址</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logic function</source>
        <translation>逻辑功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logic function:</source>
        <translation>逻辑功能:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logic function setting:</source>
        <translation>逻辑功能设置:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>logic function setting</source>
        <translation>逻辑功能设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Screen button function</source>
        <translation>屏幕按键功能</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Button %1 addr.</source>
        <translation>按键 %1 地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button %1 length</source>
        <translation>按键 %1 长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button %1 value</source>
        <translation>按键 %1 数值</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>system setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>external</source>
        <translation>外部</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>temperature sensor type:</source>
        <translation>温度传感器类型:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>correction:</source>
        <translation>校正:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>temperature group addr:</source>
        <translation>温度组地址:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>send to bus:</source>
        <translation>发送到总线:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>period:</source>
        <translation>周期:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>system time: length</source>
        <translation>系统时间: 长度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>system date: length</source>
        <translation>系统日期: 长度</translation>
    </message>
</context>
<context>
    <name>LogicFuncSettingDialog</name>
    <message>
        <location filename="../../general/forms/logicfuncsettingdialog.ui" line="+6"/>
        <location filename="../../general/logicfuncsettingdialog.cpp" line="+52"/>
        <source>Logic functions</source>
        <translation>逻辑功能</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>add new logic operation</source>
        <translation>添加新的逻辑运算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>delete current logic operation.</source>
        <translation>删除当前逻辑运算。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logic object list</source>
        <translation>逻辑对象列表</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Input setting</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input A:</source>
        <translation>输入 A:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Input B:</source>
        <translation>输入 B:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>initial A:</source>
        <translation>A 初始值:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>false</source>
        <translation>假</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>true</source>
        <translation>真</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>initial B:</source>
        <translation>B 初始值:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>input 1:</source>
        <translation>输入 1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>do not use</source>
        <translation>不使用</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../general/logicfuncsettingdialog.cpp" line="+344"/>
        <source>input A</source>
        <translation>输入 A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>input A inverted</source>
        <translation>输入 A 取反</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../general/logicfuncsettingdialog.cpp" line="+1"/>
        <source>input B</source>
        <translation>输入 B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>input B inverted</source>
        <translation>输入 B 取反</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>input 2:</source>
        <translation>输入 2:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>logic function type between
input 1 and input 2.</source>
        <translation>输入 1 与输入 2
之间的逻辑类型。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AND</source>
        <translation>与</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR</source>
        <translation>或</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>XOR</source>
        <translation>异或</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Output setting</source>
        <translation>输出设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If logic result is false</source>
        <translation>逻辑结果为假时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>do not send</source>
        <translation>不发送</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>send once</source>
        <translation>发送一次</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>If logic result is true</source>
        <translation>逻辑结果为真时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>with a change of the output object</source>
        <translation>输出对象变化时</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>send output object</source>
        <translation>发送输出对象</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>with a change of an input object</source>
        <translation>输入对象变化时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>always</source>
        <translation>总是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>delay for output</source>
        <translation>输出延时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../general/logicfuncsettingdialog.cpp" line="-298"/>
        <source>Logic %1</source>
        <translation>逻辑 %1</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Group address setting error</source>
        <translation>组地址设置错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 hold the same group address %3.
An input group address cannot be the same as an output group address.</source>
        <translation>%1 和 %2 使用同一个组地址 %3。
输入的组地址不能与输出的组地址相同。</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>output(false)</source>
        <translation>输出(假)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output(true)</source>
        <translation>输出(真)</translation>
    </message>
</context>
<context>
    <name>LogicObjListShowDialog</name>
    <message>
        <location filename="../../general/forms/logicobjlistshowdialog.ui" line="+10"/>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="-13"/>
        <location filename="../../general/logicobjlistshowdialog.cpp" line="+8"/>
        <source>Logic object list</source>
        <translation>逻辑对象列表</translation>
    </message>
</context>
<context>
    <name>catalogueWidget</name>
    <message>
        <location filename="../../general/cataloguewidget.cpp" line="+44"/>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>intelligent scene setting</source>
        <translation>智能场景设置</translation>
    </message>
</context>
<context>
    <name>generalSetPageRS485</name>
    <message>
        <location filename="../../general/generalsetpagers485.cpp" line="+42"/>
        <source>text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>common settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verification</source>
        <translation>校验</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background</source>
        <translation>背景</translation>
    </message>
</context>
</TS>
