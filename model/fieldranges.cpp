#include "model/fieldranges.h"

#include <QRegularExpression>

namespace FieldRanges {

namespace {

bool isButtonLength(int code)
{
    return code >= 0 && code < BusFormat::ButtonLengthCodeCount;
}

} // namespace

Range sceneValue(int lengthCode)
{
    if (!isButtonLength(lengthCode))
        return {0, 63};
    const Range range = BusFormat::valueRange(lengthCode);
    return {0, qMin(range.maximum, 63)};
}

Range customValue(int lengthCode)
{
    return BusFormat::valueRange(lengthCode);
}

Range objectValue(int lengthCode)
{
    return isButtonLength(lengthCode) ? BusFormat::valueRange(lengthCode) : Range {0, 1};
}

Range generalObjectValue(int lengthCode)
{
    if (lengthCode == 6)
        return {0, 16777215};
    return objectValue(lengthCode);
}

Range timeSwitchValue(int lengthCode)
{
    return isButtonLength(lengthCode) ? BusFormat::valueRange(lengthCode) : Range {0, 0};
}

bool BoundValue::fits() const
{
    const Range allowed = range();
    return *value >= allowed.minimum && *value <= allowed.maximum;
}

QList<BoundValue> boundValues(const Scene_S &record, int panelType)
{
    if (!BusFormat::isKnx(panelType))
        return {};
    return {{&record.length, &record.value1, &sceneValue}};
}

QList<BoundValue> boundValues(const Customize_S &record, int panelType)
{
    if (!BusFormat::isKnx(panelType))
        return {};
    // A count above the telegrams the record holds uses the ones it has.
    const QList<CustomTelegram> &telegrams = record.telegram.list;
    QList<BoundValue> bound;
    for (int i = 0; i < qBound(0, record.num, int(telegrams.size())); ++i)
        bound.append({&telegrams.at(i).length, &telegrams.at(i).value, &customValue});
    return bound;
}

QList<BoundValue> boundValues(const Thermostat_S &record, int panelType)
{
    if (!BusFormat::isKnx(panelType))
        return {};
    QList<BoundValue> bound;
    auto add = [&bound](const ThermostatObject_S &object) {
        bound.append({&object.length, &object.value, &objectValue});
    };
    auto addPair = [&add](const ThermostatObjPair &pair) {
        add(pair.set);
        add(pair.status);
    };
    // A thermostat that only cools or only heats uses the setting object of its one mode
    // button; one that does both uses both buttons' pairs.
    const ThermostatModeObjects_S &m = record.objects.modes;
    if (record.system_control_type == 0) {
        add(m.button_mode_cool.set);
    } else if (record.system_control_type == 1) {
        add(m.button_mode_heat.set);
    } else {
        addPair(m.button_mode_cool);
        addPair(m.button_mode_heat);
    }
    for (const ThermostatObjPair *pair :
         {&m.button_mode_comfort, &m.button_mode_standby, &m.button_mode_night, &m.button_mode_protect})
        addPair(*pair);
    if (record.fan_mode_auto_enable != 0) {
        addPair(m.button_fan_mode_auto);
        addPair(m.obj_fan_mode_manual);
    }
    return bound;
}

QList<BoundValue> boundValues(const Aircondiction &record, int panelType)
{
    // Each mode's own objects are in use only while the mode object sends custom values.
    if (!BusFormat::isKnx(panelType) || record.mode_obj.workmode <= 1)
        return {};
    QList<BoundValue> bound;
    for (const AcModeObject_S &mode : record.mode_objects) {
        bound.append({&mode.obj_set_len, &mode.obj_set_val, &objectValue});
        bound.append({&mode.obj_status_len, &mode.obj_status_val, &objectValue});
    }
    return bound;
}

bool isPanelPassword(const QString &text)
{
    static const QRegularExpression fourDigits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}")));
    return fourDigits.match(text).hasMatch();
}

} // namespace FieldRanges
