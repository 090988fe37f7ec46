#pragma once

// The thermostat (HVAC) record: settings, eight setpoints, the PI control of cooling,
// heating or both, the fan and 50 KNX bus objects. Temperatures and the interval time are
// integer tenths. The table "thermostat" stores every field in a column order of its own;
// that order and the field behind each column come from one table in thermostatrecord.cpp,
// which the panel database writer and reader both use.

#include "model/panelrecord.h"
#include "model/recordcompare.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One bus object, stored in the columns <object>_addr, <object>_length, <object>_value.
struct ThermostatObject_S
{
    QString addr;    // empty: the object is not used
    int length = 0;  // length code 0-5
    int value = 0;
};

// A setting object and its status object.
struct ThermostatObjPair
{
    ThermostatObject_S set;
    ThermostatObject_S status;
};

struct ThermostatMeasureObjects_S
{
    ThermostatObject_S temperature_indoor_status;
    ThermostatObject_S temperature_outdoor_status;
    ThermostatObject_S humidity_status;
};

struct ThermostatTemperatureObjects_S
{
    ThermostatObject_S heat_temperature_set;
    ThermostatObject_S cool_temperature_set;
    ThermostatObject_S share_temperature_set;
};

// The pair named button_mode_cool holds the objects button_mode_cool_set and
// button_mode_cool_status, and so on.
struct ThermostatModeObjects_S
{
    ThermostatObjPair button_mode_cool;
    ThermostatObjPair button_mode_heat;
    ThermostatObjPair button_mode_comfort;
    ThermostatObjPair button_mode_standby;
    ThermostatObjPair button_mode_night;
    ThermostatObjPair button_mode_protect;
    ThermostatObjPair button_fanspeed;
    ThermostatObjPair button_fan_mode_auto;
    ThermostatObjPair obj_fan_mode_manual;  // address columns spelled ..._set_addr_addr
    ThermostatObjPair obj_fanspeed_lvl0;
    ThermostatObjPair obj_fanspeed_lvl1;
    ThermostatObjPair obj_fanspeed_lvl2;
    ThermostatObjPair obj_fanspeed_lvl3;
};

struct ThermostatSetpointObjects_S
{
    ThermostatObject_S obj_setpoint_status_cool_comfort;
    ThermostatObject_S obj_setpoint_status_cool_standby;
    ThermostatObject_S obj_setpoint_status_cool_night;
    ThermostatObject_S obj_setpoint_status_cool_protect;
    ThermostatObject_S obj_setpoint_status_heat_comfort;
    ThermostatObject_S obj_setpoint_status_heat_standby;
    ThermostatObject_S obj_setpoint_status_heat_night;
    ThermostatObject_S obj_setpoint_status_heat_protect;
};

struct ThermostatControlObjects_S
{
    ThermostatObject_S obj_pi_heat_continuous_set;
    ThermostatObject_S obj_pi_heat_pwm_set;
    ThermostatObject_S obj_pi_cool_continuous_set;
    ThermostatObject_S obj_pi_cool_pwm_set;
    ThermostatObject_S obj_pi_share_continuous_set;
    ThermostatObject_S obj_pi_share_pwm_set;
    ThermostatObjPair obj_pi_auto_enable;
    ThermostatObjPair obj_pi_auto_disable;
};

// The 50 objects in five groups; every record always has all of them.
struct ThermostatObjects_S
{
    ThermostatMeasureObjects_S measure;            // objects 1-3
    ThermostatTemperatureObjects_S temperature;    // objects 4-6
    ThermostatModeObjects_S modes;                 // objects 7-32
    ThermostatSetpointObjects_S setpoint_status;   // objects 33-40
    ThermostatControlObjects_S control;            // objects 41-50
};

struct Thermostat_S
{
    Panel_S panel;
    QString name;
    QPointF pos;
    int system_control_type = 0;
    int heat_cool_share_object = 0;
    int temperature_sensor_type = 0;
    int temperature_sensor_period = 0;
    int temperature_sensor_correction = 0;
    int humidity_sensor_type = 0;
    int humidity_sensor_period = 0;
    int humidity_sensor_correction = 0;
    int init_is_celsius = 0;
    int init_timer_enable = 0;
    int init_timer_period = 0;
    int init_show_indoor_oudoor = 0;
    int init_mode_temperature = 0;
    int init_mode_scene = 0;
    int setpoint_value_cool_comfort = 0;
    int setpoint_value_cool_standby = 0;
    int setpoint_value_cool_night = 0;
    int setpoint_value_cool_protect = 0;
    int setpoint_value_heat_comfort = 0;
    int setpoint_value_heat_standby = 0;
    int setpoint_value_heat_night = 0;
    int setpoint_value_heat_protect = 0;
    int heat_control_type = 0;
    int heat_continuous_control_para_index = 0;
    int heat_continuous_proportional_range = 0;
    int heat_continuous_reset_time = 0;
    int heat_continuous_min_value = 0;
    int heat_continuous_max_value = 0;
    int heat_continuous_variation_value = 0;
    int heat_continuous_send_period = 0;
    int heat_pwm_control_para_index = 0;
    int heat_pwm_proportional_range = 0;
    int heat_pwm_reset_time = 0;
    int heat_pwm_min_value = 0;
    int heat_pwm_max_value = 0;
    int heat_pwm_send_period = 0;
    int cool_control_type = 0;
    int cool_continuous_control_para_index = 0;
    int cool_continuous_proportional_range = 0;
    int cool_continuous_reset_time = 0;
    int cool_continuous_min_value = 0;
    int cool_continuous_max_value = 0;
    int cool_continuous_variation_value = 0;
    int cool_continuous_send_period = 0;
    int cool_pwm_control_para_index = 0;
    int cool_pwm_proportional_range = 0;
    int cool_pwm_reset_time = 0;
    int cool_pwm_min_value = 0;
    int cool_pwm_max_value = 0;
    int cool_pwm_send_period = 0;
    int share_control_type = 0;
    int share_continuous_heat_control_para_index = 0;
    int share_continuous_heat_proportional_range = 0;
    int share_continuous_heat_reset_time = 0;
    int share_continuous_heat_min_value = 0;
    int share_continuous_heat_max_value = 0;
    int share_continuous_cool_control_para_index = 0;
    int share_continuous_cool_proportional_range = 0;
    int share_continuous_cool_reset_time = 0;
    int share_continuous_cool_min_value = 0;
    int share_continuous_cool_max_value = 0;
    int share_continuous_variation_value = 0;
    int share_continuous_send_period = 0;
    int share_pwm_cool_control_para_index = 0;
    int share_pwm_cool_proportional_range = 0;
    int share_pwm_cool_reset_time = 0;
    int share_pwm_cool_min_value = 0;
    int share_pwm_cool_max_value = 0;
    int share_pwm_heat_control_para_index = 0;
    int share_pwm_heat_proportional_range = 0;
    int share_pwm_heat_reset_time = 0;
    int share_pwm_heat_min_value = 0;
    int share_pwm_heat_max_value = 0;
    int share_pwm_send_period = 0;
    ThermostatObjects_S objects;
    int cool_heat_distans = 0;
    int pi_delay_setpoint = 0;
    int fan_mode_auto_enable = 0;
    int fanspeed_worktype = 0;
    int rh_worktype = 0;
    bool fanspeed_value_auto_send_enable = false;
};

// One column of the table "thermostat" after id.
struct ThermostatColumn
{
    QString name;
    bool isText = false;  // TEXT for the addresses, INTEGER for everything else
};

// The 233 columns after id in table order: page, x, y, then every plain field and every
// object's address, length and value.
const QList<ThermostatColumn> &thermostatColumns();
QStringList thermostatColumnNames();

// A record and its page number as the column values, in the order of thermostatColumns();
// the flag is written as 0 or 1.
QVariantList thermostatColumnValues(const Thermostat_S &record, int page);

// The reverse: fills the record's stored fields (not panel and name) and the page number
// from column values in table order. Missing trailing values leave their fields as they are.
void setThermostatColumnValues(Thermostat_S &record, int &page, const QVariantList &values);

// The 50 object names in record order (button_mode_cool_set, not the pair's name).
const QStringList &thermostatObjectNames();
// The object of that name, or nullptr for an unknown name.
ThermostatObject_S *thermostatObject(Thermostat_S &record, const QString &objectName);
const ThermostatObject_S *thermostatObject(const Thermostat_S &record, const QString &objectName);
// The column that stores the object's address (two objects are spelled ..._addr_addr).
QString thermostatAddrColumn(const QString &objectName);

// The settings and objects a newly dropped thermostat starts with (panel, name and pos are
// the caller's).
void applyThermostatDefaults(Thermostat_S &record);

bool operator==(const Thermostat_S &a, const Thermostat_S &b);
inline bool operator!=(const Thermostat_S &a, const Thermostat_S &b) { return !(a == b); }
PANEL_RECORD_EQ(ThermostatObject_S, r.addr, r.length, r.value)
PANEL_RECORD_EQ(ThermostatObjPair, r.set, r.status)

Q_DECLARE_METATYPE(Thermostat_S)
