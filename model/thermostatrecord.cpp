/*
 * Maps a thermostat record to the flat column list of its database table and back. Three tables
 * drive the mapping: intFields gives each plain int member with its default, objectFields gives
 * each bus object with an accessor and its default length and value, and tableOrder gives the
 * column order. layout() builds the column list once, together with a parallel list of bindings
 * that say which field each column reads or writes; each object name expands to three columns, for
 * address, length and value. Column export and import, lookup by object name, defaults and
 * equality all walk these same tables. A new field must therefore be added both to its table and
 * to tableOrder.
 */
#include "model/thermostatrecord.h"

#include <QHash>

#include <vector>

namespace {

// Every plain field once, in record order, with the value a new control starts with.
struct IntField
{
    // Column name, identical to the member name because the macro stringizes it.
    const char *name;
    // Pointer to the int member, so one loop can read or write any field of any record.
    int Thermostat_S::*member;
    // Value applyThermostatDefaults writes into a new record.
    int defaultValue;
};

// Builds the name from the member itself, so a name and its member can never disagree.
#define THERMOSTAT_INT(field, value) { #field, &Thermostat_S::field, value }

// This order only sets the order of applyThermostatDefaults and operator==; the column order comes
// from tableOrder alone.
const IntField intFields[] = {
    THERMOSTAT_INT(system_control_type, 0),
    THERMOSTAT_INT(heat_cool_share_object, 0),
    THERMOSTAT_INT(temperature_sensor_type, 1),
    THERMOSTAT_INT(temperature_sensor_period, 30),
    THERMOSTAT_INT(temperature_sensor_correction, 0),
    THERMOSTAT_INT(humidity_sensor_type, 1),
    THERMOSTAT_INT(humidity_sensor_period, 30),
    THERMOSTAT_INT(humidity_sensor_correction, 0),
    THERMOSTAT_INT(init_is_celsius, 1),
    THERMOSTAT_INT(init_timer_enable, 1),
    THERMOSTAT_INT(init_timer_period, 100),
    THERMOSTAT_INT(init_show_indoor_oudoor, 0),
    THERMOSTAT_INT(init_mode_temperature, 0),
    THERMOSTAT_INT(init_mode_scene, 0),
    THERMOSTAT_INT(setpoint_value_cool_comfort, 280),
    THERMOSTAT_INT(setpoint_value_cool_standby, 310),
    THERMOSTAT_INT(setpoint_value_cool_night, 320),
    THERMOSTAT_INT(setpoint_value_cool_protect, 350),
    THERMOSTAT_INT(setpoint_value_heat_comfort, 230),
    THERMOSTAT_INT(setpoint_value_heat_standby, 190),
    THERMOSTAT_INT(setpoint_value_heat_night, 180),
    THERMOSTAT_INT(setpoint_value_heat_protect, 160),
    THERMOSTAT_INT(heat_control_type, 0),
    THERMOSTAT_INT(heat_continuous_control_para_index, 0),
    THERMOSTAT_INT(heat_continuous_proportional_range, 40),
    THERMOSTAT_INT(heat_continuous_reset_time, 150),
    THERMOSTAT_INT(heat_continuous_min_value, 0),
    THERMOSTAT_INT(heat_continuous_max_value, 100),
    THERMOSTAT_INT(heat_continuous_variation_value, 4),
    THERMOSTAT_INT(heat_continuous_send_period, 10),
    THERMOSTAT_INT(heat_pwm_control_para_index, 0),
    THERMOSTAT_INT(heat_pwm_proportional_range, 40),
    THERMOSTAT_INT(heat_pwm_reset_time, 150),
    THERMOSTAT_INT(heat_pwm_min_value, 0),
    THERMOSTAT_INT(heat_pwm_max_value, 100),
    THERMOSTAT_INT(heat_pwm_send_period, 10),
    THERMOSTAT_INT(cool_control_type, 0),
    THERMOSTAT_INT(cool_continuous_control_para_index, 0),
    THERMOSTAT_INT(cool_continuous_proportional_range, 40),
    THERMOSTAT_INT(cool_continuous_reset_time, 150),
    THERMOSTAT_INT(cool_continuous_min_value, 0),
    THERMOSTAT_INT(cool_continuous_max_value, 100),
    THERMOSTAT_INT(cool_continuous_variation_value, 4),
    THERMOSTAT_INT(cool_continuous_send_period, 10),
    THERMOSTAT_INT(cool_pwm_control_para_index, 0),
    THERMOSTAT_INT(cool_pwm_proportional_range, 40),
    THERMOSTAT_INT(cool_pwm_reset_time, 150),
    THERMOSTAT_INT(cool_pwm_min_value, 0),
    THERMOSTAT_INT(cool_pwm_max_value, 100),
    THERMOSTAT_INT(cool_pwm_send_period, 10),
    THERMOSTAT_INT(share_control_type, 0),
    THERMOSTAT_INT(share_continuous_heat_control_para_index, 0),
    THERMOSTAT_INT(share_continuous_heat_proportional_range, 40),
    THERMOSTAT_INT(share_continuous_heat_reset_time, 150),
    THERMOSTAT_INT(share_continuous_heat_min_value, 0),
    THERMOSTAT_INT(share_continuous_heat_max_value, 100),
    THERMOSTAT_INT(share_continuous_cool_control_para_index, 0),
    THERMOSTAT_INT(share_continuous_cool_proportional_range, 40),
    THERMOSTAT_INT(share_continuous_cool_reset_time, 150),
    THERMOSTAT_INT(share_continuous_cool_min_value, 0),
    THERMOSTAT_INT(share_continuous_cool_max_value, 100),
    THERMOSTAT_INT(share_continuous_variation_value, 4),
    THERMOSTAT_INT(share_continuous_send_period, 10),
    THERMOSTAT_INT(share_pwm_cool_control_para_index, 0),
    THERMOSTAT_INT(share_pwm_cool_proportional_range, 40),
    THERMOSTAT_INT(share_pwm_cool_reset_time, 150),
    THERMOSTAT_INT(share_pwm_cool_min_value, 0),
    THERMOSTAT_INT(share_pwm_cool_max_value, 100),
    THERMOSTAT_INT(share_pwm_heat_control_para_index, 0),
    THERMOSTAT_INT(share_pwm_heat_proportional_range, 40),
    THERMOSTAT_INT(share_pwm_heat_reset_time, 150),
    THERMOSTAT_INT(share_pwm_heat_min_value, 0),
    THERMOSTAT_INT(share_pwm_heat_max_value, 100),
    THERMOSTAT_INT(share_pwm_send_period, 10),
    THERMOSTAT_INT(cool_heat_distans, 20),
    THERMOSTAT_INT(pi_delay_setpoint, 3),
    THERMOSTAT_INT(fan_mode_auto_enable, 1),
    THERMOSTAT_INT(fanspeed_worktype, 0),
    THERMOSTAT_INT(rh_worktype, 0),
};
#undef THERMOSTAT_INT

// The one bool field. It stays out of intFields because a member pointer there must point to an
// int, and layout() matches this name before the int lookup.
const char *const flagName = "fanspeed_value_auto_send_enable";
const bool flagDefault = true;

// Every bus object once, in record order: where it lives and how a new control sets it.
struct ObjectField
{
    const char *name;
    // Picks the object out of a ThermostatObjects_S. The captureless lambdas from the macros
    // convert to this plain function pointer.
    ThermostatObject_S &(*get)(ThermostatObjects_S &);
    int defaultLength;
    int defaultValue;
    // nullptr means the column is the object name plus _addr, as thermostatAddrColumn builds it.
    const char *addrColumn;  // only where the table spells the address column differently
};

// The path can reach into nested groups, e.g. modes.button_mode_cool.set, so one flat list covers
// objects at any depth.
#define THERMOSTAT_OBJ(object, path, length, value) \
    { #object, [](ThermostatObjects_S &o) -> ThermostatObject_S & { return o.path; }, length, value, nullptr }
// Used only for the two manual fan mode objects, whose address columns end in _addr_addr.
#define THERMOSTAT_OBJ_ODD(object, path, length, value, column) \
    { #object, [](ThermostatObjects_S &o) -> ThermostatObject_S & { return o.path; }, length, value, column }

// The positions in this list are the object indices used by Binding, objectIndex and objectAt. A
// new button_mode_standby_set, for example, starts with length 4, value 2 and an empty address.
const ObjectField objectFields[] = {
    THERMOSTAT_OBJ(temperature_indoor_status, measure.temperature_indoor_status, 5, 0),
    THERMOSTAT_OBJ(temperature_outdoor_status, measure.temperature_outdoor_status, 5, 0),
    THERMOSTAT_OBJ(humidity_status, measure.humidity_status, 5, 0),
    THERMOSTAT_OBJ(heat_temperature_set, temperature.heat_temperature_set, 5, 0),
    THERMOSTAT_OBJ(cool_temperature_set, temperature.cool_temperature_set, 5, 0),
    THERMOSTAT_OBJ(share_temperature_set, temperature.share_temperature_set, 5, 0),
    THERMOSTAT_OBJ(button_mode_cool_set, modes.button_mode_cool.set, 0, 0),
    THERMOSTAT_OBJ(button_mode_cool_status, modes.button_mode_cool.status, 0, 0),
    THERMOSTAT_OBJ(button_mode_heat_set, modes.button_mode_heat.set, 0, 1),
    THERMOSTAT_OBJ(button_mode_heat_status, modes.button_mode_heat.status, 0, 1),
    THERMOSTAT_OBJ(button_mode_comfort_set, modes.button_mode_comfort.set, 4, 1),
    THERMOSTAT_OBJ(button_mode_comfort_status, modes.button_mode_comfort.status, 4, 1),
    THERMOSTAT_OBJ(button_mode_standby_set, modes.button_mode_standby.set, 4, 2),
    THERMOSTAT_OBJ(button_mode_standby_status, modes.button_mode_standby.status, 4, 2),
    THERMOSTAT_OBJ(button_mode_night_set, modes.button_mode_night.set, 4, 3),
    THERMOSTAT_OBJ(button_mode_night_status, modes.button_mode_night.status, 4, 3),
    THERMOSTAT_OBJ(button_mode_protect_set, modes.button_mode_protect.set, 4, 4),
    THERMOSTAT_OBJ(button_mode_protect_status, modes.button_mode_protect.status, 4, 4),
    THERMOSTAT_OBJ(button_fanspeed_set, modes.button_fanspeed.set, 4, 0),
    THERMOSTAT_OBJ(button_fanspeed_status, modes.button_fanspeed.status, 4, 0),
    THERMOSTAT_OBJ(button_fan_mode_auto_set, modes.button_fan_mode_auto.set, 0, 0),
    THERMOSTAT_OBJ(button_fan_mode_auto_status, modes.button_fan_mode_auto.status, 0, 0),
    THERMOSTAT_OBJ_ODD(obj_fan_mode_manual_set, modes.obj_fan_mode_manual.set, 0, 1,
                       "obj_fan_mode_manual_set_addr_addr"),
    THERMOSTAT_OBJ_ODD(obj_fan_mode_manual_status, modes.obj_fan_mode_manual.status, 0, 1,
                       "obj_fan_mode_manual_status_addr_addr"),
    THERMOSTAT_OBJ(obj_fanspeed_lvl0_set, modes.obj_fanspeed_lvl0.set, 4, 0),
    THERMOSTAT_OBJ(obj_fanspeed_lvl0_status, modes.obj_fanspeed_lvl0.status, 4, 0),
    THERMOSTAT_OBJ(obj_fanspeed_lvl1_set, modes.obj_fanspeed_lvl1.set, 4, 1),
    THERMOSTAT_OBJ(obj_fanspeed_lvl1_status, modes.obj_fanspeed_lvl1.status, 4, 1),
    THERMOSTAT_OBJ(obj_fanspeed_lvl2_set, modes.obj_fanspeed_lvl2.set, 4, 2),
    THERMOSTAT_OBJ(obj_fanspeed_lvl2_status, modes.obj_fanspeed_lvl2.status, 4, 2),
    THERMOSTAT_OBJ(obj_fanspeed_lvl3_set, modes.obj_fanspeed_lvl3.set, 4, 3),
    THERMOSTAT_OBJ(obj_fanspeed_lvl3_status, modes.obj_fanspeed_lvl3.status, 4, 3),
    THERMOSTAT_OBJ(obj_setpoint_status_cool_comfort, setpoint_status.obj_setpoint_status_cool_comfort, 5, 0),
    THERMOSTAT_OBJ(obj_setpoint_status_cool_standby, setpoint_status.obj_setpoint_status_cool_standby, 5, 0),
    THERMOSTAT_OBJ(obj_setpoint_status_cool_night, setpoint_status.obj_setpoint_status_cool_night, 5, 0),
    THERMOSTAT_OBJ(obj_setpoint_status_cool_protect, setpoint_status.obj_setpoint_status_cool_protect, 5, 0),
    THERMOSTAT_OBJ(obj_setpoint_status_heat_comfort, setpoint_status.obj_setpoint_status_heat_comfort, 5, 0),
    THERMOSTAT_OBJ(obj_setpoint_status_heat_standby, setpoint_status.obj_setpoint_status_heat_standby, 5, 0),
    THERMOSTAT_OBJ(obj_setpoint_status_heat_night, setpoint_status.obj_setpoint_status_heat_night, 5, 0),
    THERMOSTAT_OBJ(obj_setpoint_status_heat_protect, setpoint_status.obj_setpoint_status_heat_protect, 5, 0),
    THERMOSTAT_OBJ(obj_pi_heat_continuous_set, control.obj_pi_heat_continuous_set, 4, 0),
    THERMOSTAT_OBJ(obj_pi_heat_pwm_set, control.obj_pi_heat_pwm_set, 0, 0),
    THERMOSTAT_OBJ(obj_pi_cool_continuous_set, control.obj_pi_cool_continuous_set, 4, 0),
    THERMOSTAT_OBJ(obj_pi_cool_pwm_set, control.obj_pi_cool_pwm_set, 0, 0),
    THERMOSTAT_OBJ(obj_pi_share_continuous_set, control.obj_pi_share_continuous_set, 4, 0),
    THERMOSTAT_OBJ(obj_pi_share_pwm_set, control.obj_pi_share_pwm_set, 0, 0),
    THERMOSTAT_OBJ(obj_pi_auto_enable_set, control.obj_pi_auto_enable.set, 0, 1),
    THERMOSTAT_OBJ(obj_pi_auto_enable_status, control.obj_pi_auto_enable.status, 0, 1),
    THERMOSTAT_OBJ(obj_pi_auto_disable_set, control.obj_pi_auto_disable.set, 0, 0),
    THERMOSTAT_OBJ(obj_pi_auto_disable_status, control.obj_pi_auto_disable.status, 0, 0),
};
#undef THERMOSTAT_OBJ
#undef THERMOSTAT_OBJ_ODD

// The table's own order, by field and object name; the panel reads the table by column
// position, so this order is fixed. Each object stands for its three columns.
const char *const tableOrder[] = {
    "page", "x", "y",
    "system_control_type", "heat_cool_share_object",
    "init_is_celsius", "init_timer_enable", "init_timer_period", "init_show_indoor_oudoor",
    "init_mode_temperature", "init_mode_scene",
    "temperature_sensor_type", "temperature_sensor_period", "temperature_sensor_correction",
    "humidity_sensor_type", "humidity_sensor_period", "humidity_sensor_correction",
    "setpoint_value_cool_comfort", "setpoint_value_cool_standby", "setpoint_value_cool_night",
    "setpoint_value_cool_protect", "setpoint_value_heat_comfort", "setpoint_value_heat_standby",
    "setpoint_value_heat_night", "setpoint_value_heat_protect",
    "cool_heat_distans", "pi_delay_setpoint", "fan_mode_auto_enable",
    "cool_control_type",
    "cool_continuous_control_para_index", "cool_continuous_proportional_range",
    "cool_continuous_reset_time", "cool_continuous_min_value", "cool_continuous_max_value",
    "cool_continuous_variation_value", "cool_continuous_send_period",
    "cool_pwm_control_para_index", "cool_pwm_proportional_range", "cool_pwm_reset_time",
    "cool_pwm_min_value", "cool_pwm_max_value", "cool_pwm_send_period",
    "heat_control_type",
    "heat_continuous_control_para_index", "heat_continuous_proportional_range",
    "heat_continuous_reset_time", "heat_continuous_min_value", "heat_continuous_max_value",
    "heat_continuous_variation_value", "heat_continuous_send_period",
    "heat_pwm_control_para_index", "heat_pwm_proportional_range", "heat_pwm_reset_time",
    "heat_pwm_min_value", "heat_pwm_max_value", "heat_pwm_send_period",
    "share_control_type",
    "share_continuous_cool_control_para_index", "share_continuous_cool_proportional_range",
    "share_continuous_cool_reset_time", "share_continuous_cool_min_value",
    "share_continuous_cool_max_value",
    "share_continuous_heat_control_para_index", "share_continuous_heat_proportional_range",
    "share_continuous_heat_reset_time", "share_continuous_heat_min_value",
    "share_continuous_heat_max_value",
    "share_continuous_variation_value", "share_continuous_send_period",
    "share_pwm_cool_control_para_index", "share_pwm_cool_proportional_range",
    "share_pwm_cool_reset_time", "share_pwm_cool_min_value", "share_pwm_cool_max_value",
    "share_pwm_heat_control_para_index", "share_pwm_heat_proportional_range",
    "share_pwm_heat_reset_time", "share_pwm_heat_min_value", "share_pwm_heat_max_value",
    "share_pwm_send_period",
    "temperature_indoor_status", "temperature_outdoor_status", "humidity_status",
    "cool_temperature_set", "heat_temperature_set", "share_temperature_set",
    "button_mode_cool_set", "button_mode_cool_status",
    "button_mode_heat_set", "button_mode_heat_status",
    "button_mode_comfort_set", "button_mode_comfort_status",
    "button_mode_standby_set", "button_mode_standby_status",
    "button_mode_night_set", "button_mode_night_status",
    "button_mode_protect_set", "button_mode_protect_status",
    "button_fanspeed_set", "button_fanspeed_status",
    "button_fan_mode_auto_set", "button_fan_mode_auto_status",
    "obj_setpoint_status_cool_comfort", "obj_setpoint_status_cool_standby",
    "obj_setpoint_status_cool_night", "obj_setpoint_status_cool_protect",
    "obj_setpoint_status_heat_comfort", "obj_setpoint_status_heat_standby",
    "obj_setpoint_status_heat_night", "obj_setpoint_status_heat_protect",
    "obj_pi_cool_continuous_set", "obj_pi_cool_pwm_set",
    "obj_pi_heat_continuous_set", "obj_pi_heat_pwm_set",
    "obj_pi_share_continuous_set", "obj_pi_share_pwm_set",
    "obj_fan_mode_manual_set", "obj_fan_mode_manual_status",
    "obj_pi_auto_enable_set", "obj_pi_auto_enable_status",
    "obj_pi_auto_disable_set", "obj_pi_auto_disable_status",
    "fanspeed_worktype",
    "obj_fanspeed_lvl0_set", "obj_fanspeed_lvl0_status",
    "obj_fanspeed_lvl1_set", "obj_fanspeed_lvl1_status",
    "obj_fanspeed_lvl2_set", "obj_fanspeed_lvl2_status",
    "obj_fanspeed_lvl3_set", "obj_fanspeed_lvl3_status",
    "rh_worktype", "fanspeed_value_auto_send_enable",
};

// What a column carries: the page number passed in, a coordinate of pos, an int field, the bool
// flag, or one of an object's three parts.
enum class Kind { Page, X, Y, Int, Flag, ObjAddr, ObjLength, ObjValue };

struct Binding
{
    Kind kind;
    // For Page, X, Y and Flag it is unused and set to 0.
    int index;  // into intFields or objectFields
};

struct Layout
{
    // Column i is read and written through bindings[i], so both lists always grow together in add.
    QList<ThermostatColumn> columns;
    std::vector<Binding> bindings;
    // Object names in objectFields order, as returned by thermostatObjectNames.
    QStringList objectNames;
    // Maps an object name to its objectFields index for thermostatObject.
    QHash<QString, int> objectIndex;
};

const Layout &layout()
{
    // The function-local static is built on the first call and never changed afterwards, so the
    // references handed out by thermostatColumns and thermostatObjectNames stay valid for the rest
    // of the run.
    static const Layout built = [] {
        Layout l;
        // Needed only while building, to tell int fields from object names.
        QHash<QString, int> intIndex;
        for (int i = 0; i < int(std::size(intFields)); ++i)
            intIndex.insert(QString::fromLatin1(intFields[i].name), i);
        for (int i = 0; i < int(std::size(objectFields)); ++i) {
            const QString name = QString::fromLatin1(objectFields[i].name);
            l.objectNames << name;
            l.objectIndex.insert(name, i);
        }
        // Appends a column and its binding together, which keeps columns and bindings the same
        // length.
        auto add = [&l](const QString &name, bool isText, Kind kind, int index) {
            l.columns.append(ThermostatColumn { name, isText });
            l.bindings.push_back(Binding { kind, index });
        };
        for (const char *entry : tableOrder) {
            const QString name = QString::fromLatin1(entry);
            // page, x, y and the flag are matched first because none of them is in intFields or
            // objectFields.
            if (name == QLatin1String("page")) {
                add(name, false, Kind::Page, 0);
            } else if (name == QLatin1String("x")) {
                add(name, false, Kind::X, 0);
            } else if (name == QLatin1String("y")) {
                add(name, false, Kind::Y, 0);
            } else if (name == QLatin1String(flagName)) {
                add(name, false, Kind::Flag, 0);
            } else if (intIndex.contains(name)) {
                add(name, false, Kind::Int, intIndex.value(name));
            } else {
                // Any name that is not a plain field must be an object; an unknown name trips the
                // assertion in debug builds.
                const int o = l.objectIndex.value(name, -1);
                Q_ASSERT(o >= 0);
                // An object yields three columns, address first and the only text one. For
                // example, humidity_status gives humidity_status_addr, humidity_status_length and
                // humidity_status_value.
                add(thermostatAddrColumn(name), true, Kind::ObjAddr, o);
                add(name + QLatin1String("_length"), false, Kind::ObjLength, o);
                add(name + QLatin1String("_value"), false, Kind::ObjValue, o);
            }
        }
        return l;
    }();
    return built;
}

ThermostatObject_S &objectAt(Thermostat_S &record, int index)
{
    // Callers pass indices taken from bindings, from objectIndex or from a loop over objectFields,
    // so the index is within the table.
    return objectFields[index].get(record.objects);
}

const ThermostatObject_S &objectAt(const Thermostat_S &record, int index)
{
    // The accessors only pick a member; they never write through the reference.
    return objectFields[index].get(const_cast<ThermostatObjects_S &>(record.objects));
}

} // namespace

const QList<ThermostatColumn> &thermostatColumns()
{
    return layout().columns;
}

QStringList thermostatColumnNames()
{
    // Copies only the names; the text flags stay available through thermostatColumns.
    QStringList names;
    for (const ThermostatColumn &column : layout().columns)
        names << column.name;
    return names;
}

QVariantList thermostatColumnValues(const Thermostat_S &record, int page)
{
    // Yields one value per column, in the order of thermostatColumns, ready to bind to the table's
    // columns.
    QVariantList values;
    for (const Binding &binding : layout().bindings) {
        switch (binding.kind) {
        // The page comes from the argument, not from the record.
        case Kind::Page: values << page; break;
        // pos is stored as whole numbers: x 10.6 becomes 11 and 10.4 becomes 10.
        case Kind::X: values << qRound(record.pos.x()); break;
        case Kind::Y: values << qRound(record.pos.y()); break;
        case Kind::Int: values << record.*(intFields[binding.index].member); break;
        // The bool is written as 1 or 0.
        case Kind::Flag: values << (record.fanspeed_value_auto_send_enable ? 1 : 0); break;
        case Kind::ObjAddr: values << objectAt(record, binding.index).addr; break;
        case Kind::ObjLength: values << objectAt(record, binding.index).length; break;
        case Kind::ObjValue: values << objectAt(record, binding.index).value; break;
        }
    }
    return values;
}

void setThermostatColumnValues(Thermostat_S &record, int &page, const QVariantList &values)
{
    // Pairs values with bindings by position, so values must be in thermostatColumns order.
    const std::vector<Binding> &bindings = layout().bindings;
    // Reads only as many columns as both lists hold. With five values, only page, x, y,
    // system_control_type and heat_cool_share_object are set, and the rest of the record keeps
    // what it held. Extra values are ignored.
    const int count = qMin(int(bindings.size()), int(values.size()));
    for (int i = 0; i < count; ++i) {
        const Binding &binding = bindings[size_t(i)];
        const QVariant &value = values.at(i);
        switch (binding.kind) {
        // The page goes out through the reference, because the record has no field for it.
        case Kind::Page: page = value.toInt(); break;
        case Kind::X: record.pos.setX(value.toInt()); break;
        case Kind::Y: record.pos.setY(value.toInt()); break;
        case Kind::Int: record.*(intFields[binding.index].member) = value.toInt(); break;
        // Any nonzero value reads as true.
        case Kind::Flag: record.fanspeed_value_auto_send_enable = value.toInt() != 0; break;
        // Only the address is taken as text; length and value go through toInt.
        case Kind::ObjAddr: objectAt(record, binding.index).addr = value.toString(); break;
        case Kind::ObjLength: objectAt(record, binding.index).length = value.toInt(); break;
        case Kind::ObjValue: objectAt(record, binding.index).value = value.toInt(); break;
        }
    }
}

const QStringList &thermostatObjectNames()
{
    // The same list, in the same order, that layout() built from objectFields.
    return layout().objectNames;
}

ThermostatObject_S *thermostatObject(Thermostat_S &record, const QString &objectName)
{
    // An unknown name gives -1, and the function then returns nullptr instead of touching the
    // record.
    const int index = layout().objectIndex.value(objectName, -1);
    // The pointer points into record and is valid only while that record lives and is not moved.
    return index < 0 ? nullptr : &objectAt(record, index);
}

const ThermostatObject_S *thermostatObject(const Thermostat_S &record, const QString &objectName)
{
    const int index = layout().objectIndex.value(objectName, -1);
    // Same lookup as the non-const overload, returning a read-only pointer.
    return index < 0 ? nullptr : &objectAt(record, index);
}

// A linear search over objectFields. Only names with an addrColumn get the spelled column; every
// other name, known or not, gets _addr appended.
QString thermostatAddrColumn(const QString &objectName)
{
    for (const ObjectField &field : objectFields) {
        if (objectName == QLatin1String(field.name) && field.addrColumn)
            return QString::fromLatin1(field.addrColumn);
    }
    return objectName + QLatin1String("_addr");
}

void applyThermostatDefaults(Thermostat_S &record)
{
    // Writes every int field's default through its member pointer, in intFields order.
    for (const IntField &field : intFields)
        record.*(field.member) = field.defaultValue;
    record.fanspeed_value_auto_send_enable = flagDefault;
    // Each object gets an empty address and its own default length and value. Panel, name and pos
    // are left as they are.
    for (int i = 0; i < int(std::size(objectFields)); ++i) {
        ThermostatObject_S &object = objectAt(record, i);
        object.addr.clear();
        object.length = objectFields[i].defaultLength;
        object.value = objectFields[i].defaultValue;
    }
}

// Compares panel, name, pos, the flag and exactly the fields listed in intFields and objectFields.
// A member of Thermostat_S listed in neither table is not compared here.
bool operator==(const Thermostat_S &a, const Thermostat_S &b)
{
    // The cheap fields go first, so records that differ in name or position are rejected before
    // the table loops run.
    if (a.panel != b.panel || a.name != b.name || a.pos != b.pos)
        return false;
    if (a.fanspeed_value_auto_send_enable != b.fanspeed_value_auto_send_enable)
        return false;
    for (const IntField &field : intFields) {
        if (a.*(field.member) != b.*(field.member))
            return false;
    }
    // Each object is compared as a whole through its own comparison, covering address, length and
    // value.
    for (int i = 0; i < int(std::size(objectFields)); ++i) {
        if (objectAt(a, i) != objectAt(b, i))
            return false;
    }
    return true;
}
