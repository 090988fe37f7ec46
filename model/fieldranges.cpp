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

bool isPanelPassword(const QString &text)
{
    static const QRegularExpression fourDigits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}")));
    return fourDigits.match(text).hasMatch();
}

} // namespace FieldRanges
