// The rows of each control kind: tables of row descriptions bound to the live record,
// read by ViewTree::addRows.

#include "tree/viewtree.h"

#include "model/busformat.h"
#include "model/controlrules.h"
#include "model/optiontexts.h"
#include "model/valueunits.h"
#include "platform/logging.h"
#include "tree/acpagedelegate.h"
#include "tree/airmeterdelegate.h"
#include "tree/aircondictiondelegate.h"
#include "tree/bgmusicdelegate.h"
#include "tree/customdelegate.h"
#include "tree/hvaceditdelegate.h"
#include "tree/treedelegate.h"
#include "tree/treewidgetitem.h"

namespace {

namespace CurtainRules = ControlRules::Curtain;
namespace ThermostatRules = ControlRules::Thermostat;
namespace AcRules = ControlRules::AirCondition;
namespace MusicRules = ControlRules::BackgroundMusic;

} // namespace

// Builds the switch's rows: the head with the name and place, then one "telegram setting" group.
// What goes into the group depends on the panel's bus family. On a KNX panel the rows bind the
// four fields of r.knx. On any other panel they bind the record's own address, status and data.
void ViewTree::buildSwitch(Switch_S &r)
{
    qCDebug(lcTree) << "ViewTree SwitchUI";
    // Passing the record's name field makes the name row bound and editable. The empty shown text
    // applies only to kinds that pass nullptr instead.
    addHead(&r.name, QString(), r.pos);
    QTreeWidgetItem *telegram = addTopGroup(tr("telegram setting"));
    // k is a reference to the record's own knx member, so each ref below binds into the live
    // record and never into a copy of it.
    Switch_knx &k = r.knx;
    QList<Row> rows;
    // Both address rows report the length that k.length holds at build time. A new length
    // committed in the first row reaches them only when the rows are rebuilt after the commit.
    if (isKnxPanel()) {
        rows = {
            choice(tr("length"), ref(k.length), "length6"),
            // Marked editable, yet the switch's priority is not changed in place.
            choice(tr("priority"), ref(k.priority), "priority").withoutEditor(),
            knxAddress(tr("switch addr."), ref(k.addr_write)).withLength(k.length),
            knxAddress(tr("status addr."), ref(k.addr_read)).withLength(k.length),
        };
    } else {
        rows = {
            rs485Address(tr("Address"), ref(r.addr)),
            choice(tr("Status"), ref(r.status), "switch_status"),
            number(tr("Data"), ref(r.data), FieldRanges::SwitchData),
        };
    }
    // The rows are added in table order, which is the order the tree shows them in.
    for (const Row &row : std::as_const(rows))
        addRow(telegram, row);
    // Each build ends by installing its kind's delegate, built with the tree and the panel. The
    // switch, dimming, curtain, scene and RGB builds all use TreeDelegate.
    installDelegate(new TreeDelegate(this, m_panel));
}

// Builds the dimming rows. On KNX there are three address and length pairs, and each address is
// reported with the length of its own object. Of the lengths, only the switch length stays
// editable; the dimming and status lengths and the priority are read only.
void ViewTree::buildDimming(Dimming_S &r)
{
    qCDebug(lcTree) << "ViewTree DimmingUI";
    addHead(&r.name, QString(), r.pos);
    QTreeWidgetItem *telegram = addTopGroup(tr("telegram setting"));
    Dimming_knx &k = r.knx;
    // In the RS485 branch, the mode row's hook rewrites r.function from the mode that was just
    // written. The function field therefore follows each mode chosen in this row.
    QList<Row> rows;
    if (isKnxPanel()) {
        // The interval row edits r.interval_period itself, not a field of r.knx, within the
        // FieldRanges::DimmingInterval range.
        rows = {
            choice(tr("priority"), ref(k.priority), "priority").readOnly(),
            knxAddress(tr("switch addr."), ref(k.switch_addr)).withLength(k.switch_length),
            choice(tr("switch length"), ref(k.switch_length), "length6"),
            knxAddress(tr("dimming addr."), ref(k.dimming_addr)).withLength(k.dimming_length),
            choice(tr("dimming length"), ref(k.dimming_length), "length6").readOnly(),
            knxAddress(tr("status addr."), ref(k.status_addr)).withLength(k.status_length),
            choice(tr("status length"), ref(k.status_length), "length6").readOnly(),
            number(tr("interval time(*0.1s)"), ref(r.interval_period), FieldRanges::DimmingInterval),
        };
    } else {
        // The panel tells the two modes apart by the function code: 11/03 absolute, 11/02
        // active dimming.
        rows = {
            rs485Address(tr("Address"), ref(r.addr)),
            choice(tr("Mode"), ref(r.mode), "dim_mode").then([&r] { r.function = BusFormat::dimmingFunction(r.mode); }),
        };
    }
    for (const Row &row : std::as_const(rows))
        addRow(telegram, row);
    installDelegate(new TreeDelegate(this, m_panel));
}

// Builds the curtain rows. The button-type row is made once and used in both bus branches. Its
// hook lets CurtainRules::typeChosen update the tied fields before the rows are rebuilt.
void ViewTree::buildCurtain(Curtain_S &r)
{
    qCDebug(lcTree) << "ViewTree CurtainUI";
    CurtainBase_S &b = r.base;
    addHead(&b.name, QString(), b.pos);
    QTreeWidgetItem *telegram = addTopGroup(tr("telegram setting"));
    QList<Row> rows;
    // type is read once, before any row is made. The uses-predicates, lengthIsFixed and the RS485
    // status key all rely on it. The hook captures it by value, so the hook is handed the type the
    // rows were built with, not the one the row has just written.
    const int type = r.part.curtain_type;
    // A new button type brings what it ties (the slider's length, the status's meaning), as
    // the curtain's dialog does; the rows are rebuilt after the edit.
    Row buttonType = choice(tr("button type"), ref(r.part.curtain_type), OptionTexts::CurtainButtonType,
                            CurtainRules::offeredTypes(m_panel.panel_type))
                         .then([&r, type] { CurtainRules::typeChosen(r, type); });
    // In the KNX branch, rows stays empty, so the shared loop at the end adds nothing. Every KNX
    // row is added here and then hidden when its flag is false.
    if (isKnxPanel()) {
        // The rows of the other kind are hidden, not left out: their addresses are still the
        // record's.
        const bool buttons = CurtainRules::usesButtonObjects(type);
        const bool slider = CurtainRules::usesSliderObjects(type);
        const bool angle = CurtainRules::usesAngleObjects(type, b.icon);
        // Each entry pairs a row with whether it is shown. Length, priority and button type are
        // shown for every type, and the length is editable only when lengthIsFixed says the type
        // leaves it free. For example, a type with button objects but no slider objects shows the
        // travel and stop addresses and long press. Its four slide addresses exist but are hidden.
        const std::pair<Row, bool> shownRows[] = {
            {choice(tr("length"), ref(b.length), "length6").editableIf(!CurtainRules::lengthIsFixed(type)), true},
            {choice(tr("priority"), ref(b.priority), "priority").readOnly(), true},
            {knxAddress(tr("travel addr."), ref(b.travel_addr)).withLength(b.length), buttons},
            {knxAddress(tr("stop(adjust) addr."), ref(b.stop_addr)).withLength(b.length), buttons},
            {choice(tr("long press function"), ref(b.long_press), "en/disable"), buttons},
            {buttonType, true},
            {knxAddress(tr("travel set addr."), ref(b.slide_addr1)).withLength(b.length), slider},
            {knxAddress(tr("travel status addr."), ref(b.slide_addr2)).withLength(b.length), slider},
            {knxAddress(tr("angle set addr."), ref(b.slide_addr3)).withLength(b.length), angle},
            {knxAddress(tr("angle status addr."), ref(b.slide_addr4)).withLength(b.length), angle},
        };
        // addRow returns the row it made, so each row is hidden right after it is built, in place,
        // and keeps its position among the others.
        for (const auto &[row, shown] : shownRows)
            addRow(telegram, row)->setHidden(!shown);
    } else {
        // The status choices are those of this curtain's own button type.
        const char *statusKey = type == CurtainRules::TwoButtons ? "open_close" : "stop_open_close";
        // The two-button type gets the open/close status choices; every other type gets
        // stop/open/close.
        rows = {
            rs485Address(tr("Address"), ref(b.addr)),
            buttonType,
            choice(tr("curtain status"), ref(b.status), statusKey),
        };
    }
    // The shared loop adds the RS485 rows; the KNX rows were already added above.
    for (const Row &row : std::as_const(rows))
        addRow(telegram, row);
    installDelegate(new TreeDelegate(this, m_panel));
}

// Builds the scene rows. On a KNX panel the value's range comes from FieldRanges::sceneValue for
// the length read at build time. After a new length is committed, the rebuild reads the range
// again.
void ViewTree::buildScene(Scene_S &r)
{
    qCDebug(lcTree) << "ViewTree SceneUI";
    addHead(&r.name, QString(), r.pos);
    QTreeWidgetItem *telegram = addTopGroup(tr("telegram setting"));
    QList<Row> rows;
    if (isKnxPanel()) {
        rows = {
            choice(tr("length"), ref(r.length), "length6"),
            choice(tr("priority"), ref(r.priority), "priority").readOnly(),
            knxAddress(tr("group address"), ref(r.group_add)).withLength(r.length),
            number(tr("value"), ref(r.value1), FieldRanges::sceneValue(r.length)),
            choice(tr("save scene"), ref(r.flag), "en/disable"),
        };
    } else {
        // An RS485 scene has a single row, its address.
        rows = {rs485Address(tr("Address"), ref(r.addr))};
    }
    for (const Row &row : std::as_const(rows))
        addRow(telegram, row);
    // The delegate is installed after the rows exist, as in every build here.
    installDelegate(new TreeDelegate(this, m_panel));
}

// Builds the custom control's rows. On KNX, a parameter group holds the telegram count and
// priority, and the telegram group holds one subgroup per telegram in use. On RS485 there is an
// address and a free function text, both in the telegram group.
void ViewTree::buildCustomize(Customize_S &r)
{
    qCDebug(lcTree) << "ViewTree CustomUI";
    addHead(&r.name, QString(), r.pos);
    QTreeWidgetItem *telegram = addTopGroup(tr("telegram setting"));
    if (isKnxPanel()) {
        QTreeWidgetItem *parameters = addTopGroup(tr("parameter setting"));
        // Changing the count rebuilds the rows, and the subgroups below follow telegramsInUse for
        // the new count.
        addRow(parameters, number(tr("number of telegrams"), ref(r.num), FieldRanges::CustomTelegramCount));
        addRow(parameters, choice(tr("priority"), ref(r.telegram.priority), "priority").readOnly());
        // A count above the telegrams the record holds shows the ones it has.
        const int shown = ControlRules::Custom::telegramsInUse(r);
        for (int i = 0; i < shown; ++i) {
            // t is read only while building, for the length passed to withLength, the value's
            // range and its unit suffix. No lambda captures it.
            const CustomTelegram &t = r.telegram.list.at(i);
            // The labels count from 1: the telegram at i = 0 gets "telegram 1", "group addr. 1",
            // "length 1" and "value 1".
            const QString n = QString::number(i + 1);
            QTreeWidgetItem *group = addGroup(telegram, tr("telegram %1").arg(n));
            // Entries are reached through the list at each use: the list may have been
            // detached since the rows were built.
            auto length = [&r, i] { return &r.telegram.list[i].length; };
            // In the unit the dialog shows the value in: "2 Byte(float)" counts hundredths.
            Row value = number(
                tr("value %1").arg(n), [&r, i] { return &r.telegram.list[i].value; },
                FieldRanges::customValue(t.length), ValueUnits::suffix(ValueUnits::ofCustomLength(t.length)));
            // Each telegram has three rows in this order: address, length (chosen from the
            // "length9" texts) and value.
            const QList<Row> rows = {
                knxAddress(tr("group addr. %1").arg(n), [&r, i] { return &r.telegram.list[i].addr; })
                    .withLength(t.length),
                choice(tr("length %1").arg(n), length, "length9"),
                value,
            };
            for (const Row &row : rows)
                addRow(group, row);
        }
    } else {
        // The RS485 custom control has no parameter group; its function is edited as text through
        // the function row maker.
        addRow(telegram, rs485Address(tr("Address"), ref(r.addr)));
        addRow(telegram, function(tr("Function"), ref(r.function)));
    }
    // This kind uses CustomDelegate rather than TreeDelegate, for both bus families.
    installDelegate(new CustomDelegate(this, m_panel));
}

// Adds the rows of one object under parent. First comes its address, reported with the object's
// length. Then its length, editable only when lengthEditable is set. Last, only when withValue is
// set, a value whose range follows that length.
void ViewTree::addObjectRows(QTreeWidgetItem *parent, ThermostatObject_S &object, bool withValue,
                             bool lengthEditable)
{
    addRow(parent, knxAddress(tr("Addr."), ref(object.addr)).withLength(object.length));
    addRow(parent, choice(tr("Length"), ref(object.length), "length6").editableIf(lengthEditable));
    // The value's range follows the length row of its own object.
    if (withValue)
        addRow(parent, number(tr("Value"), ref(object.value), FieldRanges::objectValue(object.length)));
}

// Adds the rows of a setting/status pair. Each side gets a fixed row with an empty value that only
// heads its object's rows, and both sides use the same withValue and lengthEditable. The "Setting"
// row is returned.
QTreeWidgetItem *ViewTree::addObjectRows(QTreeWidgetItem *parent, ThermostatObjPair &pair, bool withValue,
                                       bool lengthEditable)
{
    QTreeWidgetItem *setting = addRow(parent, fixed(tr("Setting"), QString()));
    addObjectRows(setting, pair.set, withValue, lengthEditable);
    QTreeWidgetItem *status = addRow(parent, fixed(tr("Status"), QString()));
    addObjectRows(status, pair.status, withValue, lengthEditable);
    return setting;
}

// Builds the thermostat rows. All nine top groups are created first and filled afterwards, and
// parts are then hidden by the system type. Whatever is hidden is still built and still bound to
// the record. No head row is added; the position appears as fixed X and Y rows.
void ViewTree::buildThermostat(Thermostat_S &r)
{
    qCDebug(lcTree) << "viewTree thermostatUI";
    // system and the flags below come from the record at build time. The System type row's hook
    // changes the record, and the rebuild after the commit computes them again.
    const int system = r.system_control_type;
    const bool cools = ThermostatRules::cools(system);
    const bool heats = ThermostatRules::heats(system);
    const bool fanLevels = ThermostatRules::usesFanSpeedLevels(r);
    // Any non-zero fan_mode_auto_enable counts as enabled.
    const bool fanAuto = r.fan_mode_auto_enable != 0;
    ThermostatObjects_S &o = r.objects;

    // The groups are made in this order before any is filled; the sensor group is filled first,
    // before the coordinates.
    QTreeWidgetItem *coordinates = addTopGroup(tr("Coordinates"));
    QTreeWidgetItem *control = addTopGroup(tr("Control system"));
    QTreeWidgetItem *share = addTopGroup(tr("Share object setting"));
    QTreeWidgetItem *initial = addTopGroup(tr("Initial"));
    QTreeWidgetItem *sensor = addTopGroup(tr("Object sensor"));
    QTreeWidgetItem *setpoints = addTopGroup(tr("Setpoint temperature"));
    QTreeWidgetItem *buttons = addTopGroup(tr("Object button setting"));
    QTreeWidgetItem *temperature = addTopGroup(tr("Object temperature setting"));
    QTreeWidgetItem *pi = addTopGroup(tr("Object PI control"));

    // The labels are marked for translation in the ViewTree context and translated by tr where
    // they are used. Each entry holds a reference to one object of the live record.
    const struct
    {
        const char *label;
        ThermostatObject_S &object;
    } sensors[] = {
        {QT_TRANSLATE_NOOP("ViewTree", "Humidity"), o.measure.humidity_status},
        {QT_TRANSLATE_NOOP("ViewTree", "Indoor temperature"), o.measure.temperature_indoor_status},
        {QT_TRANSLATE_NOOP("ViewTree", "Outdoor temperature"), o.measure.temperature_outdoor_status},
    };
    // A sensor object gets only an address and a length. It has no value row, and its length is
    // not editable.
    for (const auto &s : sensors)
        addObjectRows(addGroup(sensor, tr(s.label)), s.object, false, false);

    // The position is edited by moving the item; here it is shown only, like every kind's.
    addRows(coordinates, {fixed(tr("X"), QString::number(int(r.pos.x()))),
                          fixed(tr("Y"), QString::number(int(r.pos.y())))});
    // A system of one mode starts in it, as the thermostat's dialog sets it; the rows are
    // rebuilt after the edit.
    addRow(control, choice(tr("System type"), ref(r.system_control_type), "thermo_system").then([&r] {
        // The hook is given the whole record, so systemChosen can set any field the new system
        // type ties to it.
        ThermostatRules::systemChosen(r);
    }));
    // This group is hidden below unless the system both cools and heats.
    addRow(share, choice(tr("Share object"), ref(r.heat_cool_share_object), "thermo_share"));
    qCDebug(lcTree) << "share object" << r.heat_cool_share_object;

    // The interval row appears only while auto switching is on and the panel is KNX. With
    // init_timer_enable at 0, or on any other panel, the list goes straight to "Type to show".
    QList<Row> initialRows = {
        choice(tr("Unit"), ref(r.init_is_celsius), "thermo_unit"),
        choice(tr("Auto switching"), ref(r.init_timer_enable), "thermo_enable"),
    };
    if (r.init_timer_enable != 0 && isKnxPanel())
        initialRows << tenths(tr("Interval time"), ref(r.init_timer_period), FieldRanges::ThermostatInterval,
                              ValueUnits::suffix(ValueUnits::SecondsInBrackets));
    // The Cooling/Heating state is editable only while fixedInitialMode returns a negative number
    // for the system.
    initialRows << choice(tr("Type to show"), ref(r.init_show_indoor_oudoor), "thermo_show")
                << choice(tr("Cooling/Heating state"), ref(r.init_mode_temperature), "thermo_state")
                       .editableIf(ThermostatRules::fixedInitialMode(system) < 0)
                << choice(tr("Mode state"), ref(r.init_mode_scene), "thermo_mode");
    addRows(initial, initialRows);

    const QString celsius = ValueUnits::suffix(ValueUnits::CelsiusInBrackets);
    // The eight setpoints are stored in tenths of a degree. The first four are cooling and the
    // last four heating, and the hiding loop below relies on that order.
    const QList<TreeWidgetItem *> setpointRows = addRows(setpoints, {
        tenths(tr("Cooling comfort"), ref(r.setpoint_value_cool_comfort), FieldRanges::ThermostatSetpoint, celsius),
        tenths(tr("Cooling standby"), ref(r.setpoint_value_cool_standby), FieldRanges::ThermostatSetpoint, celsius),
        tenths(tr("Cooling night"), ref(r.setpoint_value_cool_night), FieldRanges::ThermostatSetpoint, celsius),
        tenths(tr("Cooling protection"), ref(r.setpoint_value_cool_protect), FieldRanges::ThermostatSetpoint, celsius),
        tenths(tr("Heating comfort"), ref(r.setpoint_value_heat_comfort), FieldRanges::ThermostatSetpoint, celsius),
        tenths(tr("Heating standby"), ref(r.setpoint_value_heat_standby), FieldRanges::ThermostatSetpoint, celsius),
        tenths(tr("Heating night"), ref(r.setpoint_value_heat_night), FieldRanges::ThermostatSetpoint, celsius),
        tenths(tr("Heating protection"), ref(r.setpoint_value_heat_protect), FieldRanges::ThermostatSetpoint, celsius),
    });

    ThermostatModeObjects_S &m = o.modes;
    QTreeWidgetItem *cooling = addGroup(buttons, tr("Cooling"));
    QTreeWidgetItem *heating = addGroup(buttons, tr("Heating"));
    // A system of one mode uses the setting object of its mode button only.
    if (cools && heats) {
        // A two-mode system shows both pairs, with values and editable lengths.
        addObjectRows(cooling, m.button_mode_cool, true, true);
        addObjectRows(heating, m.button_mode_heat, true, true);
    } else if (cools) {
        // A cooling-only system shows just the cooling button's setting object, under a "Setting"
        // row.
        addObjectRows(addRow(cooling, fixed(tr("Setting"), QString())), m.button_mode_cool.set, true, true);
    } else {
        // Every system that does not cool ends up here, with only the heating button's setting
        // object.
        addObjectRows(addRow(heating, fixed(tr("Setting"), QString())), m.button_mode_heat.set, true, true);
    }
    // The fan speeds go by one object whose value is the speed, or by one object per speed.
    const struct
    {
        const char *label;
        ThermostatObjPair &pair;
        bool withValue;
        bool shown;
    } modeGroups[] = {
        {QT_TRANSLATE_NOOP("ViewTree", "Comfort"), m.button_mode_comfort, true, true},
        {QT_TRANSLATE_NOOP("ViewTree", "Standby"), m.button_mode_standby, true, true},
        {QT_TRANSLATE_NOOP("ViewTree", "Night"), m.button_mode_night, true, true},
        {QT_TRANSLATE_NOOP("ViewTree", "Protection"), m.button_mode_protect, true, true},
        {QT_TRANSLATE_NOOP("ViewTree", "Fan speed"), m.button_fanspeed, false, !fanLevels},
        {QT_TRANSLATE_NOOP("ViewTree", "Fan mode auto"), m.button_fan_mode_auto, true, fanAuto},
        {QT_TRANSLATE_NOOP("ViewTree", "Fan mode manual"), m.obj_fan_mode_manual, true, fanAuto},
        {QT_TRANSLATE_NOOP("ViewTree", "Fan speed off"), m.obj_fanspeed_lvl0, true, fanLevels},
        {QT_TRANSLATE_NOOP("ViewTree", "Fan speed 1"), m.obj_fanspeed_lvl1, true, fanLevels},
        {QT_TRANSLATE_NOOP("ViewTree", "Fan speed 2"), m.obj_fanspeed_lvl2, true, fanLevels},
        {QT_TRANSLATE_NOOP("ViewTree", "Fan speed 3"), m.obj_fanspeed_lvl3, true, fanLevels},
    };
    // withValue also serves as lengthEditable. So the Fan speed group has neither a value nor an
    // editable length, and it is shown only when fanLevels is false. With fanLevels true, the four
    // level groups show instead.
    for (const auto &g : modeGroups) {
        QTreeWidgetItem *group = addGroup(buttons, tr(g.label));
        addObjectRows(group, g.pair, g.withValue, g.withValue);
        group->setHidden(!g.shown);
    }

    ThermostatTemperatureObjects_S &t = o.temperature;
    ThermostatSetpointObjects_S &s = o.setpoint_status;
    // These names index temperatures in table order: CoolSet is 0, HeatSet 1, ShareSet 2,
    // CoolComfort 3, and so on up to HeatProtect at 10.
    enum { CoolSet, HeatSet, ShareSet, CoolComfort, CoolStandby, CoolNight, CoolProtect,
           HeatComfort, HeatStandby, HeatNight, HeatProtect };
    const struct
    {
        const char *label;
        ThermostatObject_S &object;
    } temperatures[] = {
        {QT_TRANSLATE_NOOP("ViewTree", "Cooling setpoint(setting)"), t.cool_temperature_set},
        {QT_TRANSLATE_NOOP("ViewTree", "Heating setpoint(setting)"), t.heat_temperature_set},
        {QT_TRANSLATE_NOOP("ViewTree", "Setpoint(setting)"), t.share_temperature_set},
        {QT_TRANSLATE_NOOP("ViewTree", "Cooling comfort setpoint(status)"), s.obj_setpoint_status_cool_comfort},
        {QT_TRANSLATE_NOOP("ViewTree", "Cooling standby setpoint(status)"), s.obj_setpoint_status_cool_standby},
        {QT_TRANSLATE_NOOP("ViewTree", "Cooling night setpoint(status)"), s.obj_setpoint_status_cool_night},
        {QT_TRANSLATE_NOOP("ViewTree", "Cooling protection setpoint(status)"), s.obj_setpoint_status_cool_protect},
        {QT_TRANSLATE_NOOP("ViewTree", "Heating comfort setpoint(status)"), s.obj_setpoint_status_heat_comfort},
        {QT_TRANSLATE_NOOP("ViewTree", "Heating standby setpoint(status)"), s.obj_setpoint_status_heat_standby},
        {QT_TRANSLATE_NOOP("ViewTree", "Heating night setpoint(status)"), s.obj_setpoint_status_heat_night},
        {QT_TRANSLATE_NOOP("ViewTree", "Heating protection setpoint(status)"), s.obj_setpoint_status_heat_protect},
    };
    // Before each append, the list's size equals the index of the current entry. So only the entry
    // at index 2, the shared setpoint setting, gets an editable length.
    QList<QTreeWidgetItem *> temperatureItems;
    for (const auto &entry : temperatures) {
        QTreeWidgetItem *row = addRow(temperature, fixed(tr(entry.label), QString()));
        addObjectRows(row, entry.object, false, temperatureItems.size() == ShareSet);
        temperatureItems << row;
    }

    ThermostatControlObjects_S &c = o.control;
    // These names index piObjects in table order, from CoolContinuous at 0 to SharePwm at 5.
    enum { CoolContinuous, CoolPwm, HeatContinuous, HeatPwm, ShareContinuous, SharePwm };
    const struct
    {
        const char *label;
        ThermostatObject_S &object;
    } piObjects[] = {
        {QT_TRANSLATE_NOOP("ViewTree", "Cooling continuous"), c.obj_pi_cool_continuous_set},
        {QT_TRANSLATE_NOOP("ViewTree", "Cooling PWM"), c.obj_pi_cool_pwm_set},
        {QT_TRANSLATE_NOOP("ViewTree", "Heating continuous"), c.obj_pi_heat_continuous_set},
        {QT_TRANSLATE_NOOP("ViewTree", "Heating PWM"), c.obj_pi_heat_pwm_set},
        {QT_TRANSLATE_NOOP("ViewTree", "Shared continuous"), c.obj_pi_share_continuous_set},
        {QT_TRANSLATE_NOOP("ViewTree", "Shared PWM"), c.obj_pi_share_pwm_set},
    };
    QList<QTreeWidgetItem *> piItems;
    for (const auto &entry : piObjects) {
        QTreeWidgetItem *row = addRow(pi, fixed(tr(entry.label), QString()));
        addObjectRows(row, entry.object, false, false);
        piItems << row;
    }
    // The enable and disable groups carry values and editable lengths, and nothing below hides
    // them.
    addObjectRows(addGroup(pi, tr("PI control enable")), c.obj_pi_auto_enable, true, true);
    addObjectRows(addGroup(pi, tr("PI control disable")), c.obj_pi_auto_disable, true, true);

    // Hide what the thermostat's system does not use: the setpoints and their status objects
    // of a mode it lacks, the setting objects and PI control of a side it does not control,
    // and of the PI control the object of the other control type.
    const ThermostatRules::Sides sides = ThermostatRules::controlSides(system, r.heat_cool_share_object);
    // Hiding runs after every group is built. The share group needs both modes.
    share->setHidden(!(cools && heats));
    cooling->setHidden(!cools);
    heating->setHidden(!heats);
    // Step i pairs setpoint row i with row 4 + i, and status item CoolComfort + i with HeatComfort
    // + i. For example, i = 2 pairs "Cooling night" with "Heating night".
    for (int i = 0; i < 4; ++i) {
        setpointRows.at(i)->setHidden(!cools);
        setpointRows.at(4 + i)->setHidden(!heats);
        temperatureItems.at(CoolComfort + i)->setHidden(!cools);
        temperatureItems.at(HeatComfort + i)->setHidden(!heats);
    }
    // The setting objects follow the sides that controlSides finds for the system and the
    // share-object choice.
    temperatureItems.at(CoolSet)->setHidden(!sides.cool);
    temperatureItems.at(HeatSet)->setHidden(!sides.heat);
    temperatureItems.at(ShareSet)->setHidden(!sides.share);
    const struct
    {
        bool inUse;
        int controlType;
        int continuous;
        int pwm;
    } piSides[] = {
        {sides.cool, r.cool_control_type, CoolContinuous, CoolPwm},
        {sides.heat, r.heat_control_type, HeatContinuous, HeatPwm},
        {sides.share, r.share_control_type, ShareContinuous, SharePwm},
    };
    // A side out of use hides both of its PI rows. Otherwise a control type of 0 shows the
    // continuous row, and any other value shows the PWM row. For example, with the heat side in
    // use and a heat control type of 1, "Heating continuous" is hidden and "Heating PWM" is shown.
    for (const auto &side : piSides) {
        piItems.at(side.continuous)->setHidden(!side.inUse || side.controlType != 0);
        piItems.at(side.pwm)->setHidden(!side.inUse || side.controlType == 0);
    }
    // On an RS485 panel, five groups are hidden after the per-row hiding. Coordinates, control
    // system, initial and setpoints stay.
    if (BusFormat::isRs485(m_panel.panel_type)) {
        for (QTreeWidgetItem *group : {sensor, buttons, temperature, pi, share})
            group->setHidden(true);
    }
    installDelegate(new HvacEditDelegate(this, m_panel));
}

// Builds the air conditioner rows. The name is passed as shown text with no field, so it is only
// displayed. KNX and RS485 differ in groups, rows and delegate.
void ViewTree::buildAircondiction(Aircondiction &r)
{
    qCDebug(lcTree) << "ViewTree AirCondictionUI";
    addHead(nullptr, r.name, r.pos);
    if (isKnxPanel()) {
        QTreeWidgetItem *temperature = addTopGroup(tr("Temperature setting"));
        QTreeWidgetItem *power = addTopGroup(tr("Power setting"));
        QTreeWidgetItem *fanspeed = addTopGroup(tr("Fan speed setting"));
        QTreeWidgetItem *mode = addTopGroup(tr("Mode setting"));
        AcTemperature_S &ts = r.temp_setting;
        // The temperature mode row shows "mode N" instead of the choice text, with N the stored
        // value plus 1; a stored 0 shows "mode 1".
        addRows(temperature, {
            choice(tr("unit:"), ref(r.is_celsius), "ac_unit"),
            choice(tr("auto switching:"), ref(r.is_auto_change), "yes_no"),
            number(tr("interval time:"), ref(r.auto_change_time_value), FieldRanges::AcInterval,
                   ValueUnits::suffix(ValueUnits::Seconds)),
            choice(tr("temperature source:"), ref(r.temperature_sensor_mode), "ac_temp_getting"),
            // The unit as the air condition's dialog and the general settings write it, with
            // the language's decimal sign.
            number(tr("correction:"), ref(r.temperature_correction), FieldRanges::AcCorrection,
                   ValueUnits::suffix(ValueUnits::TenthsOfDegree)),
            choice(tr("mode:"), ref(ts.workmode_temperature), "ac_temp_mode")
                .showing(tr("mode %1").arg(ts.workmode_temperature + 1)),
            knxAddress(tr("setting group addr."), ref(ts.obj_set_settemp_addr)),
            knxAddress(tr("indoor-temperature group addr."), ref(ts.obj_status_indoortemp_addr)),
        });
        addRows(power, {
            choice(tr("send value setting:"), ref(r.power.workmode_power), "ac_power"),
            knxAddress(tr("setting group addr."), ref(r.power.obj_set_power_addr)),
            knxAddress(tr("feedback group addr."), ref(r.power.obj_status_power_addr)),
        });

        // A value its send value setting fixes is shown, not edited: "Fixed value" fixes the
        // eight, a custom range those of speed 1, "default(1 byte)" the eight of the modes.
        // Chosen here, a send value setting gives them its values, as the dialog does.
        AcWorkMode_S &f = r.fanspeed_obj;
        // A send value row in the AcSendValue range, editable as told. tr translates the label
        // marked for the ViewTree context.
        auto value = [this](const char *label, int &field, bool editable) {
            return number(tr(label), ref(field), FieldRanges::AcSendValue).editableIf(editable);
        };
        // A speed value is editable only while fixedFanSpeedValue returns a negative number for
        // the current send value setting and index. Indexes 0 to 3 stand for speeds 1 to 4, and
        // each index is used for both the set value and the feedback value.
        auto speed = [this, &f, &value](const char *label, int &field, int index) {
            return value(label, field, AcRules::fixedFanSpeedValue(f.workmode, index) < 0);
        };
        addRows(fanspeed, {
            choice(tr("send value setting:"), ref(f.workmode), "ac_fanspeed").then([&r] {
                AcRules::fanSpeedSendValueChosen(r);
            }),
            knxAddress(tr("setting group addr."), ref(f.obj_set_addr)),
            speed(QT_TRANSLATE_NOOP("ViewTree", "fan speed 1 value:"), f.obj_set_value_0, 0),
            speed(QT_TRANSLATE_NOOP("ViewTree", "fan speed 2 value:"), f.obj_set_value_1, 1),
            speed(QT_TRANSLATE_NOOP("ViewTree", "fan speed 3 value:"), f.obj_set_value_2, 2),
            speed(QT_TRANSLATE_NOOP("ViewTree", "fan speed 4 value:"), f.obj_set_value_3, 3),
            knxAddress(tr("feedback group addr:"), ref(f.obj_status_addr)),
            speed(QT_TRANSLATE_NOOP("ViewTree", "fan speed 1 feedback value:"), f.obj_status_value_0, 0),
            speed(QT_TRANSLATE_NOOP("ViewTree", "fan speed 2 feedback value:"), f.obj_status_value_1, 1),
            speed(QT_TRANSLATE_NOOP("ViewTree", "fan speed 3 feedback value:"), f.obj_status_value_2, 2),
            speed(QT_TRANSLATE_NOOP("ViewTree", "fan speed 4 feedback value:"), f.obj_status_value_3, 3),
        });

        AcWorkMode_S &m = r.mode_obj;
        // Its hook is handed the whole record, so modeSendValueChosen can set the values this
        // choice fixes before the rows are rebuilt.
        addRow(mode, choice(tr("send value setting:"), ref(m.workmode), "ac_mode_send_value").then([&r] {
            AcRules::modeSendValueChosen(r);
        }));
        // Without mode objects, the eight values sit under one set address and one feedback
        // address. With them, each entry of r.mode_objects gets its own group.
        if (!AcRules::usesModeObjects(m.workmode)) {
            auto modeValue = [&m, &value](const char *label, int &field, int index) {
                return value(label, field, AcRules::fixedModeValue(m.workmode, index) < 0);
            };
            addRows(mode, {
                knxAddress(tr("setting group addr."), ref(m.obj_set_addr)),
                modeValue(QT_TRANSLATE_NOOP("ViewTree", "mode 1 value:"), m.obj_set_value_0, 0),
                modeValue(QT_TRANSLATE_NOOP("ViewTree", "mode 2 value:"), m.obj_set_value_1, 1),
                modeValue(QT_TRANSLATE_NOOP("ViewTree", "mode 3 value:"), m.obj_set_value_2, 2),
                modeValue(QT_TRANSLATE_NOOP("ViewTree", "mode 4 value:"), m.obj_set_value_3, 3),
                knxAddress(tr("feedback group addr:"), ref(m.obj_status_addr)),
                modeValue(QT_TRANSLATE_NOOP("ViewTree", "mode 1 feedback value:"), m.obj_status_value_0, 0),
                modeValue(QT_TRANSLATE_NOOP("ViewTree", "mode 2 feedback value:"), m.obj_status_value_1, 1),
                modeValue(QT_TRANSLATE_NOOP("ViewTree", "mode 3 feedback value:"), m.obj_status_value_2, 2),
                modeValue(QT_TRANSLATE_NOOP("ViewTree", "mode 4 feedback value:"), m.obj_status_value_3, 3),
            });
        } else {
            // The groups count from 1, and each value's range follows its own object's length at
            // build time.
            for (int i = 0; i < int(r.mode_objects.size()); ++i) {
                AcModeObject_S &o = r.mode_objects[i];
                QTreeWidgetItem *group = addGroup(mode, tr("Mode %1 setting").arg(i + 1));
                // Each value follows the length row of its own object.
                Row setValue = number(tr("value:"), ref(o.obj_set_val), FieldRanges::objectValue(o.obj_set_len));
                Row statusValue =
                    number(tr("feedback value:"), ref(o.obj_status_val), FieldRanges::objectValue(o.obj_status_len));
                addRows(group, {
                    knxAddress(tr("group addr."), ref(o.obj_set_addr)).withLength(o.obj_set_len),
                    choice(tr("length:"), ref(o.obj_set_len), "length6"),
                    setValue,
                    knxAddress(tr("feedback group addr."), ref(o.obj_status_addr)).withLength(o.obj_status_len),
                    choice(tr("feedback length:"), ref(o.obj_status_len), "length6"),
                    statusValue,
                });
            }
        }
        installDelegate(new AcPageDelegate(this, m_panel));
    } else {
        // The RS485 branch has just two groups, settings and addresses, both bound to r.rs485, and
        // it installs its own delegate.
        AcRs485_S &a = r.rs485;
        addRows(addTopGroup(tr("setting")), {
            choice(tr("mode"), ref(a.mode), "aircon_mode"),
            choice(tr("Fan speed"), ref(a.speed), "aircon_fanspeed"),
            choice(tr("status"), ref(a.isOpen), OptionTexts::Power),
        });
        addRows(addTopGroup(tr("addr setting")), {
            rs485Address(tr("mode addr"), ref(a.mode_addr)),
            rs485Address(tr("speed addr"), ref(a.speed_addr)),
            rs485Address(tr("status addr"), ref(a.open_close_addr)),
            rs485Address(tr("temperature addr"), ref(a.temp_up_down_addr)),
        });
        installDelegate(new AircondictionDelegate(this, m_panel));
    }
}

// Builds the background music rows. On KNX, one table drives a top group per function. On RS485
// there are plain setting and address groups. One delegate serves both.
void ViewTree::buildBackgroundMusic(Background_Music &r)
{
    qCDebug(lcTree) << "ViewTree BgMusicUI";
    addHead(nullptr, r.name, r.pos);
    if (isKnxPanel()) {
        // Each entry names a group, its choice key and pointers into the live record. A null
        // pointer leaves out the row it would bind.
        const struct
        {
            const char *group;
            const char *key;
            int *sendValue;
            QString *set;
            QString *status;
            // The values a choice object's send value fixes.
            BgMusicChoice_S *choices;
        } groups[] = {
            {QT_TRANSLATE_NOOP("ViewTree", "power setting"), "bg_music_power", &r.power.setting_value,
             &r.power.set_addr, &r.power.status_addr, nullptr},
            {QT_TRANSLATE_NOOP("ViewTree", "play-stop setting"), "bg_music_play_stop", &r.playstop.setting_value,
             &r.playstop.set_addr, &r.playstop.status_addr, nullptr},
            {QT_TRANSLATE_NOOP("ViewTree", "mode setting"), "bg_music_custom_default", &r.mode_obj.setting_value,
             &r.mode_obj.set_addr, &r.mode_obj.status_addr, &r.mode_obj},
            {QT_TRANSLATE_NOOP("ViewTree", "music-source setting"), "bg_music_custom_default",
             &r.music_format_obj.setting_value, &r.music_format_obj.set_addr, &r.music_format_obj.status_addr,
             &r.music_format_obj},
            {QT_TRANSLATE_NOOP("ViewTree", "previous/next track setting"), "bg_music_prenext",
             &r.prenext.obj_prenext_setting_value, &r.prenext.obj_set_prenext_addr, nullptr, nullptr},
            {QT_TRANSLATE_NOOP("ViewTree", "volume setting"), nullptr, nullptr, &r.volume_obj.obj_set_volum_addr,
             r.volume_obj.volum_type != 0 ? &r.volume_obj.obj_status_volum_addr : nullptr, nullptr},
        };
        // Each group always gets the set address row. The send value choice appears only where
        // sendValue is non-null, which excludes volume. The feedback address appears only where
        // status is non-null, which excludes previous/next track; volume gets it only when
        // volum_type is non-zero.
        for (const auto &g : groups) {
            QTreeWidgetItem *group = addTopGroup(tr(g.group));
            if (g.sendValue) {
                Row sendValue = choice(tr("send value setting:"), ref(*g.sendValue), g.key);
                // Only the mode and music-source groups carry a choice object. Their hook captures
                // its pointer into the record and lets sendValueChosen fix its values.
                if (BgMusicChoice_S *choices = g.choices)
                    sendValue = sendValue.then([choices] { MusicRules::sendValueChosen(*choices); });
                addRow(group, sendValue);
            }
            addRow(group, knxAddress(tr("status setting group addr."), ref(*g.set)));
            if (g.status)
                addRow(group, knxAddress(tr("feedback status group addr."), ref(*g.status)));
        }
    } else {
        // The RS485 volume is a number in the BgMusicVolume range; the other settings are choices.
        addRows(addTopGroup(tr("setting")), {
            choice(tr("mode"), ref(r.mode), "bg_mode"),
            choice(tr("status"), ref(r.isOpen), OptionTexts::Power),
            number(tr("volume"), ref(r.volume), FieldRanges::BgMusicVolume),
            choice(tr("play status"), ref(r.isPlay), "bg_play"),
            choice(tr("audio source"), ref(r.voice_source), "bg_source"),
        });
        BgMusicRs485_S &a = r.rs485_addr;
        addRows(addTopGroup(tr("addr setting")), {
            rs485Address(tr("mode addr"), ref(a.mode_addr)),
            rs485Address(tr("status addr"), ref(a.open_close_addr)),
            rs485Address(tr("volume addr"), ref(a.volume_addr)),
            rs485Address(tr("play addr"), ref(a.play_stop_addr)),
            rs485Address(tr("audio source addr"), ref(a.source_addr)),
            rs485Address(tr("music changed addr"), ref(a.music_former_next_addr)),
        });
    }
    installDelegate(new BgMusicDelegate(this, m_panel));
}

// Builds the air meter rows: a page count, then one group per page shown, each with an AQI address
// and length and a group per function slot. All lengths here are read only.
void ViewTree::buildAirMeter(AirMeter_S &r)
{
    qCDebug(lcTree) << "ViewTree AirMeterUi";
    addHead(nullptr, r.name, r.pos);
    QTreeWidgetItem *telegram = addTopGroup(tr("telegram setting"));
    addRow(telegram, number(tr("Page Number"), ref(r.page_num), FieldRanges::AirMeterPages));
    // The count is clamped to the pages the record holds. A page number of 5 with three stored
    // pages shows three groups, and a negative one shows none.
    const int shown = qBound(0, r.page_num, int(r.pages.size()));
    for (int i = 0; i < shown; ++i) {
        const AirMeterPage_S &page = r.pages.at(i);
        QTreeWidgetItem *group = addGroup(telegram, tr("page %1 setting").arg(i + 1));
        // Pages are reached through the list at each use: it may have been detached since.
        addRows(group, {
            knxAddress(tr("AQI group addr."), [&r, i] { return &r.pages[i].aqi_addr; })
                .withLength(page.aqi_length),
            choice(tr("length"), [&r, i] { return &r.pages[i].aqi_length; }, "length6").readOnly(),
        });
        // The slot count is the page's own functions list, not a stored number. The lambdas reach
        // the record through i and slot at each use.
        for (int slot = 0; slot < int(page.functions.size()); ++slot) {
            const AirMeterFunction_S &function = page.functions.at(slot);
            QTreeWidgetItem *functionGroup = addGroup(group, tr("function %1").arg(slot + 1));
            addRows(functionGroup, {
                choice(tr("function"), [&r, i, slot] { return &r.pages[i].functions[slot].id; },
                       "meter_function"),
                knxAddress(tr("addr."), [&r, i, slot] { return &r.pages[i].functions[slot].addr; })
                    .withLength(function.length),
                choice(tr("length"), [&r, i, slot] { return &r.pages[i].functions[slot].length; },
                       "length6").readOnly(),
            });
        }
    }
    installDelegate(new AirMeterDelegate(this, m_panel));
}

// Builds the RGB rows, address rows only. Type 0 uses one object per colour plus feedback, giving
// six rows; any other type uses one set and one status object.
void ViewTree::buildRgb(Rgb_knx &r)
{
    qCDebug(lcTree) << "ViewTree RgbUI";
    addHead(nullptr, r.name, r.pos);
    QTreeWidgetItem *telegram = addTopGroup(tr("telegram setting"));
    QList<Row> rows;
    if (r.RGB_obj_type == 0) {
        rows = {
            knxAddress(tr("R group addr."), ref(r.RGB_Page_R_Dimming)),
            knxAddress(tr("G group addr."), ref(r.RGB_Page_G_Dimming)),
            knxAddress(tr("B group addr."), ref(r.RGB_Page_B_Dimming)),
            knxAddress(tr("R feedback group addr."), ref(r.RGB_Page_R_Status)),
            knxAddress(tr("G feedback group addr."), ref(r.RGB_Page_G_Status)),
            knxAddress(tr("B feedback group addr."), ref(r.RGB_Page_B_Status)),
        };
    } else {
        rows = {
            knxAddress(tr("setting addr."), ref(r.RGB_addr_one_obj_set)),
            knxAddress(tr("status addr."), ref(r.RGB_addr_one_obj_status)),
        };
    }
    // The white channel adds two rows only for types 0 and 1, and only when it is enabled.
    if ((r.RGB_obj_type == 0 || r.RGB_obj_type == 1) && r.RGB_white_channel_enable != 0) {
        rows << knxAddress(tr("W group addr."), ref(r.RGB_addr_white_channel_set))
             << knxAddress(tr("W feedback group addr."), ref(r.RGB_addr_white_channel_status));
    }
    // The RGB control has KNX objects only.
    for (const Row &row : std::as_const(rows))
        addRow(telegram, row.editableIf(isKnxPanel()));
    // Every row was made editable only on a KNX panel, so on RS485 this delegate gets read-only
    // rows.
    installDelegate(new TreeDelegate(this, m_panel));
}
