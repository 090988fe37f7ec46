/*
 * Gives the allowed value range for each length code, and builds, per control record, the
 * length/value pairs that a save must check. Each BoundValue holds pointers into the record, so
 * the record must outlive the list. Non-KNX panels have nothing to check.
 */
#include "model/fieldranges.h"

#include "model/controlrules.h"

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
    // A length code outside the button codes still allows scene values 0-63.
    if (!isButtonLength(lengthCode))
        return {0, 63};
    const Range range = BusFormat::valueRange(lengthCode);
    // Capped at 63, so a length code whose range is wider still stops at 63.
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
    // Outside the button codes only 0 fits here, against 0-1 in objectValue.
    return isButtonLength(lengthCode) ? BusFormat::valueRange(lengthCode) : Range {0, 0};
}

bool BoundValue::fits() const
{
    const Range allowed = range();
    // Inclusive at both ends.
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
    const QList<CustomTelegram> &telegrams = record.telegram.list;
    QList<BoundValue> bound;
    // Only telegrams in use are checked, and telegramsInUse never exceeds the list size, so at(i)
    // stays in range.
    for (int i = 0; i < ControlRules::Custom::telegramsInUse(record); ++i)
        bound.append({&telegrams.at(i).length, &telegrams.at(i).value, &customValue});
    return bound;
}

QList<BoundValue> boundValues(const Thermostat_S &record, int panelType)
{
    if (!BusFormat::isKnx(panelType))
        return {};
    QList<BoundValue> bound;
    for (const QString &name : ControlRules::Thermostat::valuesInUse(record)) {
        const ThermostatObject_S *object = thermostatObject(record, name);
        bound.append({&object->length, &object->value, &objectValue});
    }
    return bound;
}

QList<BoundValue> boundValues(const Aircondiction &record, int panelType)
{
    // Mode objects are checked only when workmode is neither 0 nor 1, with two pairs for each of
    // the four, eight in all.
    if (!BusFormat::isKnx(panelType) || !ControlRules::AirCondition::usesModeObjects(record.mode_obj.workmode))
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
    // Anchored, so the text must be exactly four ASCII digits: "0123" passes, while "123" and
    // "12345" fail. Being static, the pattern is compiled once.
    static const QRegularExpression fourDigits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}")));
    return fourDigits.match(text).hasMatch();
}

} // namespace FieldRanges
