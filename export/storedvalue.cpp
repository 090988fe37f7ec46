/*
 * Turns column values of a saved panel database into ints, texts and flags, and turns bus telegram
 * values into the units the editor shows. toInt sorts a QVariant by its type: integer kinds and
 * bools go through the qlonglong clamp, reals through the rounding clamp, and anything else is
 * read from its trimmed text. toBool builds on toInt, and decodeTelegramValue picks one of the
 * three bus decoders by its length code.
 */
#include "export/storedvalue.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace StoredValue {

namespace {

// NaN gives 0 and reals beyond the int range stick at its limits: 2.5 gives 3, -2.5 gives -3, 3e9
// gives 2147483647.
int clampToInt(double number)
{
    if (std::isnan(number))
        return 0;
    const double rounded = std::round(number); // half away from zero, like qRound
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

int clampToInt(qlonglong number)
{
    const qlonglong low = std::numeric_limits<int>::min();
    const qlonglong high = std::numeric_limits<int>::max();
    // Clamps while still in qlonglong and only then narrows, so 5000000000 gives 2147483647
    // instead of wrapped bits.
    return int(qBound(low, number, high));
}

} // namespace

int toInt(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return clampToInt(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return clampToInt(value.toDouble());
    default:
        break;
    }
    // Text is tried as a whole number first, so "42" stays exact, then as a real: "12.5" gives 13
    // and "1e3" gives 1000, while "abc" gives 0.
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return clampToInt(whole);
    const double real = text.toDouble(&ok);
    if (ok && std::isfinite(real))
        return clampToInt(real);
    return 0;
}

QString toText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

bool toBool(const QVariant &value)
{
    return toInt(value) != 0;
}

int signed16(int raw)
{
    // 0xFFFF gives -1 and 0x8000 gives -32768; bits above the low 16 are dropped, so 0x12345 reads
    // as 0x2345, which is 9029.
    return int(qint16(quint16(raw & 0xFFFF)));
}

int knxFloatToHundredths(int raw)
{
    // Example: 0x0C1A has exponent 1 and mantissa 1050, giving 2100, that is 21.00. With bit 15
    // set, the eleven mantissa bits count minus 2048, so 0x8000 gives -2048.
    const int bits = raw & 0xFFFF;
    const int exponent = (bits >> 11) & 0x0F;
    int mantissa = bits & 0x07FF;
    if (bits & 0x8000)
        mantissa -= 2048;
    // Largest magnitude is 2048 * 2^15 = 67108864, well inside an int.
    return mantissa * (1 << exponent);
}

int percentFromBusByte(int raw)
{
    const int byte = qBound(0, raw, 255);
    // Adding 254 before the division rounds up: 128 gives 51, 255 gives 100, and the 127 that 50
    // percent encodes to reads back as 50.
    return (byte * 100 + 254) / 255;
}

int decodeTelegramValue(int lengthCode, int raw)
{
    // Length codes up to 5, negative ones too, pass the raw value through unchanged; codes above 8
    // give 0.
    if (lengthCode <= 5)
        return raw;
    switch (lengthCode) {
    case 6:
        return percentFromBusByte(raw);
    case 7:
        return signed16(raw);
    case 8:
        return knxFloatToHundredths(raw);
    default:
        return 0;
    }
}

} // namespace StoredValue
