<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MyItem</name>
    <message>
        <location filename="../../timing/myitem.cpp" line="+70"/>
        <source>split time</source>
        <translation>拆分时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>combine with left</source>
        <translation>与左侧合并</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>combine with right</source>
        <translation>与右侧合并</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot split</source>
        <translation>无法拆分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A scene period cannot be shorter than 1 minute.</source>
        <translation>场景时段不能短于 1 分钟。</translation>
    </message>
</context>
<context>
    <name>OneKeyTableWidget</name>
    <message>
        <location filename="../../timing/onekeytablewidget.cpp" line="+25"/>
        <source>start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene number</source>
        <translation>场景号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene name</source>
        <translation>场景名称</translation>
    </message>
</context>
<context>
    <name>OneKeyWidget</name>
    <message>
        <location filename="../../timing/onekeywidget.cpp" line="+16"/>
        <source>Time diagram</source>
        <translation>时间图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time table</source>
        <translation>时间表</translation>
    </message>
</context>
<context>
    <name>OnekeyButtonWidget</name>
    <message>
        <location filename="../../timing/onekeybuttonwidget.cpp" line="+84"/>
        <source>Drop-down page setting</source>
        <translation>下拉页设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>intelligent scene</source>
        <translation>智能场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>customize scene</source>
        <translation>自定义场景</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>other parameter setting</source>
        <translation>其他参数设置</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>layout:</source>
        <translation>布局：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auxiliary-Line option:</source>
        <translation>辅助线选项：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <source>data length</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group address</source>
        <translation>组地址</translation>
    </message>
</context>
<context>
    <name>OnekeyItem</name>
    <message>
        <location filename="../../timing/onekeyitem.cpp" line="+63"/>
        <source>intelligent scene</source>
        <translation>智能场景</translation>
    </message>
</context>
<context>
    <name>OnekeyScene</name>
    <message>
        <location filename="../../timing/onekeyscene.cpp" line="+114"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add scene</source>
        <translation>添加场景</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>The drop-down page already holds %n scenes, as many as it can hold.
Delete a scene on it before you add another.</source>
        <translation>
            <numerusform>下拉页已有 %n 个场景，已达到它可容纳的上限。
请先删除其上的一个场景，再添加新的场景。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+113"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not change layout!</source>
        <translation>无法更改布局！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../timing/settimedialog.cpp" line="+66"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2</source>
        <translation>2</translation>
    </message>
</context>
<context>
    <name>SetTimeDialog</name>
    <message>
        <location line="-26"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Split time</source>
        <translation>拆分时间</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene number</source>
        <translation>场景号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene name</source>
        <translation>场景名称</translation>
    </message>
</context>
<context>
    <name>TimeField</name>
    <message>
        <location filename="../../timing/timefield.cpp" line="+113"/>
        <source>Enter a time from %1 to %2 as hours and minutes (hh:mm).</source>
        <translation>请输入 %1 到 %2 之间的时间，格式为时:分（hh:mm）。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time not accepted</source>
        <translation>时间无效</translation>
    </message>
</context>
<context>
    <name>TimeSwitchWidget</name>
    <message>
        <location filename="../../timing/forms/timeswitchwidget.ui" line="+14"/>
        <location filename="../../timing/timeswitchwidget.cpp" line="+189"/>
        <location line="+87"/>
        <location line="+29"/>
        <location line="+125"/>
        <source>Time switch</source>
        <translation>时间开关</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mode select</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Week mode</source>
        <translation>周模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Day mode</source>
        <translation>日模式</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SUN</source>
        <translation>周日</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>MON</source>
        <translation>周一</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TUE</source>
        <translation>周二</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>WED</source>
        <translation>周三</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>THU</source>
        <translation>周四</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FRI</source>
        <translation>周五</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SAT</source>
        <translation>周六</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>telegram preview</source>
        <translation>报文预览</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>报文</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>alter</source>
        <translation>修改</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../timing/timeswitchwidget.cpp" line="-261"/>
        <source>The time of the day plan is not kept in week mode.</source>
        <translation>日计划中的时间在周模式下不会保留。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 times of the day plan are not kept in week mode.</source>
        <translation>日计划中的 %1 个时间在周模式下不会保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The time of the week plan is not kept in day mode.</source>
        <translation>周计划中的时间在日模式下不会保留。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 times of the week plan are not kept in day mode.</source>
        <translation>周计划中的 %1 个时间在日模式下不会保留。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Go on?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>%1 is in the list already; choose another time to add.</source>
        <translation>%1 已在列表中；请选择另一个时间来添加。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is in the list already; %2 stays as it is.</source>
        <translation>%1 已在列表中；%2 保持不变。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1, telegram %2</source>
        <translation>%1，第 %2 条报文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>This time has no telegram and is not saved: %1.</source>
        <translation>此时间没有报文，不会保存：%1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These times have no telegram and are not saved: %1.</source>
        <translation>以下时间没有报文，不会保存：%1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This telegram has no group address (&quot;%1&quot; is empty), so the panel cannot send it, and it is not saved: %2.</source>
        <translation>此报文没有组地址（“%1”为空），面板无法发送，不会保存：%2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These telegrams have no group address (&quot;%1&quot; is empty), so the panel cannot send them, and are not saved: %2.</source>
        <translation>以下报文没有组地址（“%1”为空），面板无法发送，不会保存：%2。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This time then has no telegram left and is not saved either: %1.</source>
        <translation>该时间因此不再有报文，同样不会保存：%1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These times then have no telegram left and are not saved either: %1.</source>
        <translation>以下时间因此不再有报文，同样不会保存：%1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To send it, go back, choose its time and type its address under &quot;%1&quot;.</source>
        <translation>如需发送，请返回，选中其时间，在“%1”中填写其地址。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To send them, go back, choose their time and type their addresses under &quot;%1&quot;.</source>
        <translation>如需发送，请返回，选中其时间，在“%1”中填写其地址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save the other times?</source>
        <translation>是否保存其余时间？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save without it?</source>
        <translation>是否舍弃它并保存？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save without them?</source>
        <translation>是否舍弃它们并保存？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>TimeswitchAlterWidget</name>
    <message>
        <location filename="../../timing/forms/timeswitchalterwidget.ui" line="+26"/>
        <source>Time point</source>
        <translation>时间点</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SUN</source>
        <translation>周日</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MON</source>
        <translation>周一</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TUE</source>
        <translation>周二</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>WED</source>
        <translation>周三</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>THU</source>
        <translation>周四</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FRI</source>
        <translation>周五</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SAT</source>
        <translation>周六</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EVERY DAY</source>
        <translation>每天</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../timing/timeswitchwidget.cpp" line="-25"/>
        <source>addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>interval time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../timing/timeswitchalterwidget.cpp" line="+90"/>
        <source>item %1</source>
        <translation>条目 %1</translation>
    </message>
</context>
<context>
    <name>TimeswitchSetWidget</name>
    <message>
        <location filename="../../timing/timeswitchsetwidget.cpp" line="+18"/>
        <source>SUN</source>
        <translation>周日</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MON</source>
        <translation>周一</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TUE</source>
        <translation>周二</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>WED</source>
        <translation>周三</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>THU</source>
        <translation>周四</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FRI</source>
        <translation>周五</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAT</source>
        <translation>周六</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>time switch type</source>
        <translation>时间开关类型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time switch setting</source>
        <translation>时间开关设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>time switch initial state</source>
        <translation>时间开关初始状态</translation>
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
</context>
</TS>
