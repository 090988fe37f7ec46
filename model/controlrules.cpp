/*
 * Implements the value rules for curtains, thermostats, air conditions, background music and
 * custom controls as free functions with no state of their own. Small predicates decide which
 * button type, side, object or value is in use, and the Chosen and settle functions edit a record
 * in place. A caller first stores the new choice on the record, then calls the matching Chosen
 * function, passing the old value where it takes one. The thermostat name lists are built in a
 * fixed order that FieldRanges follows.
 */
#include "model/controlrules.h"

#include "model/busformat.h"

#include <initializer_list>

namespace ControlRules {

// ---- Curtain --------------------------------------------------------------------------------

namespace Curtain {

int offeredTypes(int panelType)
{
    // Button types count from 0, so KNX offers TwoButtons, ThreeButtons and Slider (0-2), and
    // other panels offer only 0 and 1.
    return BusFormat::isKnx(panelType) ? 3 : 2;
}

bool isOffered(int type, int panelType)
{
    // For example, Slider (2) on a non-KNX panel fails 2 < 2, and any negative type fails too.
    return type >= 0 && type < offeredTypes(panelType);
}

bool lengthIsFixed(int type)
{
    return type == Slider;
}

bool usesButtonObjects(int type)
{
    return type != Slider;
}

bool usesSliderObjects(int type)
{
    return type == Slider;
}

bool usesAngleObjects(int type, const QString &icon)
{
    // A substring test on the whole icon string, combined with the slider test, so a button type
    // never uses angle objects whatever its icon.
    return usesSliderObjects(type) && icon.contains(QLatin1String("0.png"));
}

int statusForType(int status, int typeBefore, int typeAfter)
{
    enum { Close, Stop, Open };
    const bool twoBefore = typeBefore == TwoButtons;
    const bool twoAfter = typeAfter == TwoButtons;
    // Only the two-button list differs, so a change between ThreeButtons and Slider, or between
    // equal types, leaves the status untouched.
    if (twoBefore == twoAfter)
        return status;
    // Trace: from two buttons to three, status 1 means Open and returns 2. From three to two,
    // status 1 (Stop) and status 2 (Open) both return 1. Status 3 matches no list and is returned
    // unchanged.
    int meaning = -1;
    if (twoBefore)
        meaning = status == 0 ? Close : status == 1 ? Open : -1;
    else
        meaning = status == 0 ? Close : status == 1 ? Stop : status == 2 ? Open : -1;
    if (meaning < 0)
        return status;
    if (twoAfter)
        return meaning == Close ? 0 : 1;
    return meaning == Close ? 0 : meaning == Stop ? 1 : 2;
}

int lengthInUse(const Curtain_S &record)
{
    return lengthIsFixed(record.part.curtain_type) ? SliderLength : record.base.length;
}

bool holdsLengthInUse(const Curtain_S &record)
{
    return record.base.length == lengthInUse(record);
}

// record.part.curtain_type must already hold the new type. On RS485 only the status changes, and
// both length fields are left alone.
void typeChosen(Curtain_S &record, int typeBefore)
{
    const int type = record.part.curtain_type;
    CurtainBase_S &b = record.base;
    if (!BusFormat::isKnx(record.panel.panel_type)) {
        b.status = statusForType(b.status, typeBefore, type);
        return;
    }
    // The installer's length of the buttons outlives the slider: the panel would otherwise
    // send the buttons' travel as one byte.
    if (lengthIsFixed(type) && !lengthIsFixed(typeBefore))
        b.button_length = b.length;
    else if (!lengthIsFixed(type) && lengthIsFixed(typeBefore))
        b.length = b.button_length;
    // This must run after the swap above. Entering the slider, base.length has already been saved
    // to button_length before it becomes SliderLength; leaving it, the restored button length is
    // kept. Between two and three buttons neither branch runs, and base.length stays.
    b.length = lengthInUse(record);
}

void settle(Curtain_S &record)
{
    int &type = record.part.curtain_type;
    // For example, a Slider read for an RS485 panel becomes ThreeButtons and keeps base.length.
    // Unlike typeChosen, this touches neither the status nor button_length.
    if (!isOffered(type, record.panel.panel_type))
        type = ThreeButtons;
    record.base.length = lengthInUse(record);
}

} // namespace Curtain

// ---- Thermostat -----------------------------------------------------------------------------

namespace Thermostat {

bool cools(int system)
{
    return system != Heating;
}

bool heats(int system)
{
    return system != Cooling;
}

// Trace for a two-sided system: share 0 gives {true, true, false}, and any nonzero share gives
// {false, false, true}. Every system value other than 0 and 1 takes this path.
Sides controlSides(int system, int shareObject)
{
    if (system == Cooling)
        return {true, false, false};
    if (system == Heating)
        return {false, true, false};
    const bool shared = shareObject != 0;
    return {!shared, !shared, shared};
}

int fixedInitialMode(int system)
{
    if (system == Cooling)
        return 0;
    if (system == Heating)
        return 1;
    return -1;
}

bool usesFanSpeedLevels(int fanSpeedWorkType)
{
    return fanSpeedWorkType != 0;
}

bool usesFanSpeedLevels(const Thermostat_S &record)
{
    return usesFanSpeedLevels(record.fanspeed_worktype);
}

namespace {

void add(QStringList &names, std::initializer_list<const char *> objects)
{
    for (const char *object : objects)
        names << QLatin1String(object);
}

// Both halves of each pair, set first.
void addPairs(QStringList &names, std::initializer_list<const char *> pairs)
{
    // For example, "button_mode_cool" yields "button_mode_cool_set" then
    // "button_mode_cool_status".
    for (const char *pair : pairs)
        names << QLatin1String(pair) + QLatin1String("_set") << QLatin1String(pair) + QLatin1String("_status");
}

} // namespace

QStringList objectsInUse(const Thermostat_S &r)
{
    QStringList names;
    add(names, {"temperature_indoor_status", "temperature_outdoor_status", "humidity_status"});
    if (r.system_control_type == Cooling) {
        // The cooling status object belongs to no cooling-only thermostat.
        add(names,
            {"cool_temperature_set", "button_mode_cool_set", "obj_setpoint_status_cool_comfort",
             "obj_setpoint_status_cool_standby", "obj_setpoint_status_cool_night", "obj_setpoint_status_cool_protect",
             "obj_pi_cool_continuous_set", "obj_pi_cool_pwm_set"});
    } else if (r.system_control_type == Heating) {
        // The heating status object is used although its row is hidden: the panel reads it.
        add(names,
            {"heat_temperature_set", "button_mode_heat_set", "button_mode_heat_status",
             "obj_setpoint_status_heat_comfort", "obj_setpoint_status_heat_standby", "obj_setpoint_status_heat_night",
             "obj_setpoint_status_heat_protect", "obj_pi_heat_continuous_set", "obj_pi_heat_pwm_set"});
    } else {
        // Either separate cool and heat objects or, with the shared choice, the share objects; the
        // mode button pairs and all eight setpoint statuses follow in both cases.
        if (r.heat_cool_share_object == 0)
            add(names,
                {"cool_temperature_set", "heat_temperature_set", "obj_pi_cool_continuous_set", "obj_pi_cool_pwm_set",
                 "obj_pi_heat_continuous_set", "obj_pi_heat_pwm_set"});
        else
            add(names, {"share_temperature_set", "obj_pi_share_continuous_set", "obj_pi_share_pwm_set"});
        addPairs(names, {"button_mode_cool", "button_mode_heat"});
        add(names,
            {"obj_setpoint_status_cool_comfort", "obj_setpoint_status_cool_standby", "obj_setpoint_status_cool_night",
             "obj_setpoint_status_cool_protect", "obj_setpoint_status_heat_comfort", "obj_setpoint_status_heat_standby",
             "obj_setpoint_status_heat_night", "obj_setpoint_status_heat_protect"});
    }
    addPairs(names, {"button_mode_comfort", "button_mode_standby", "button_mode_night", "button_mode_protect"});
    // This test and the fan-level test below are complementary, so a record lists either the
    // single button_fanspeed pair or the four level pairs, never both. The level pairs come after
    // the PI pairs.
    if (!usesFanSpeedLevels(r))
        addPairs(names, {"button_fanspeed"});
    if (r.fan_mode_auto_enable != 0)
        addPairs(names, {"button_fan_mode_auto", "obj_fan_mode_manual"});
    addPairs(names, {"obj_pi_auto_enable", "obj_pi_auto_disable"});
    if (usesFanSpeedLevels(r))
        addPairs(names, {"obj_fanspeed_lvl1", "obj_fanspeed_lvl2", "obj_fanspeed_lvl3", "obj_fanspeed_lvl0"});
    return names;
}

QStringList valuesInUse(const Thermostat_S &r)
{
    QStringList names;
    const int system = r.system_control_type;
    // A heating-only system falls to the else branch, since cools() is false only for Heating. A
    // single-mode system gets only the _set half of its mode button.
    if (cools(system) && heats(system))
        addPairs(names, {"button_mode_cool", "button_mode_heat"});
    else if (cools(system))
        add(names, {"button_mode_cool_set"});
    else
        add(names, {"button_mode_heat_set"});
    addPairs(names, {"button_mode_comfort", "button_mode_standby", "button_mode_night", "button_mode_protect"});
    if (r.fan_mode_auto_enable != 0)
        addPairs(names, {"button_fan_mode_auto", "obj_fan_mode_manual"});
    // Here the levels run 0-3 and come before the PI pairs, unlike objectsInUse, which lists
    // lvl1-3 then lvl0 after them.
    if (usesFanSpeedLevels(r))
        addPairs(names, {"obj_fanspeed_lvl0", "obj_fanspeed_lvl1", "obj_fanspeed_lvl2", "obj_fanspeed_lvl3"});
    addPairs(names, {"obj_pi_auto_enable", "obj_pi_auto_disable"});
    return names;
}

void systemChosen(Thermostat_S &record)
{
    // Cooling writes 0 and Heating writes 1. For a two-sided system fixedInitialMode returns -1,
    // and the installer's stored mode is kept.
    const int mode = fixedInitialMode(record.system_control_type);
    if (mode >= 0)
        record.init_mode_temperature = mode;
}

void settle(Thermostat_S &record)
{
    systemChosen(record);
}

} // namespace Thermostat

// ---- Air condition --------------------------------------------------------------------------

namespace AirCondition {

namespace {

enum { FixedValues = 0, CustomValues = 1, CustomRange = 2 };

int *setValue(AcWorkMode_S &object, int index)
{
    int *const values[] = {&object.obj_set_value_0, &object.obj_set_value_1, &object.obj_set_value_2,
                           &object.obj_set_value_3};
    return values[index];
}

int *statusValue(AcWorkMode_S &object, int index)
{
    int *const values[] = {&object.obj_status_value_0, &object.obj_status_value_1, &object.obj_status_value_2,
                           &object.obj_status_value_3};
    return values[index];
}

// Writes each fixed value to the set and status field of the same index; where fixed returns -1,
// both fields keep the installer's value.
void applyFixed(AcWorkMode_S &object, int (*fixed)(int, int))
{
    for (int i = 0; i < 4; ++i) {
        const int value = fixed(object.workmode, i);
        if (value >= 0)
            *setValue(object, i) = *statusValue(object, i) = value;
    }
}

} // namespace

int fixedFanSpeedValue(int workmode, int speed)
{
    // Trace: workmode 1 gives -1 for all four speeds. Workmode 2 gives 0 for speed 0 and -1 for
    // speeds 1-3. 0 or any other workmode gives the speed itself, 0-3.
    if (workmode == CustomValues)
        return -1;
    if (workmode == CustomRange)
        return speed == 0 ? 0 : -1;
    return speed;
}

int fixedModeValue(int workmode, int mode)
{
    return workmode == FixedValues ? mode : -1;
}

bool usesModeObjects(int workmode)
{
    return workmode != FixedValues && workmode != CustomValues;
}

void fanSpeedSendValueChosen(Aircondiction &record)
{
    applyFixed(record.fanspeed_obj, &fixedFanSpeedValue);
}

void modeSendValueChosen(Aircondiction &record)
{
    applyFixed(record.mode_obj, &fixedModeValue);
}

} // namespace AirCondition

// ---- Background music ------------------------------------------------------------------------

namespace BackgroundMusic {

int fixedChoiceValue(int settingValue, int choice)
{
    return settingValue == 0 ? choice : -1;
}

void sendValueChosen(BgMusicChoice_S &object)
{
    for (int i = 0; i < int(object.set_value.size()); ++i) {
        const int value = fixedChoiceValue(object.setting_value, i);
        if (value >= 0)
            object.set_value[size_t(i)] = object.status_value[size_t(i)] = value;
    }
}

bool usesVolumeFeedback(int volumeType)
{
    return volumeType != 0;
}

} // namespace BackgroundMusic

// ---- Custom control -------------------------------------------------------------------------

namespace Custom {

int telegramsInUse(int count, int held)
{
    // For example, a count of 5 with 3 telegrams held gives 3, and a negative count gives 0.
    return qBound(0, count, held);
}

int telegramsInUse(const Customize_S &record)
{
    return telegramsInUse(record.num, int(record.telegram.list.size()));
}

} // namespace Custom

} // namespace ControlRules
