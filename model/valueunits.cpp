/*
 * Maps a unit to the translated text written after a number, and a custom telegram's length code
 * to the unit its value counts in.
 */
#include "model/valueunits.h"

namespace {

// Code 6 "1 Byte(0...100%)" and code 8 "2 Byte(float)" of the custom telegram lengths.
constexpr int PercentLength = 6;
constexpr int FloatLength = 8;

} // namespace

QString ValueUnits::suffix(Unit unit)
{
    switch (unit) {
    case NoUnit: break;
    case Percent: return tr("%");
    case Hundredths: return tr("*0.01");
    case Seconds: return tr("s");
    case TenthsOfDegree: return tr("*0.1°C");
    case SecondsInBrackets: return tr("(s)");
    case CelsiusInBrackets: return tr("(℃)");
    }
    // NoUnit, and any value outside the enum, ends here with an empty suffix.
    return QString();
}

ValueUnits::Unit ValueUnits::ofCustomLength(int lengthCode)
{
    switch (lengthCode) {
    case PercentLength: return Percent;
    case FloatLength: return Hundredths;
    default: return NoUnit;
    }
}
