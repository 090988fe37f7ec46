/*
 * Turns record values into the texts and integers written to panel.db and encodes custom telegram
 * values by length code; customTelegramBusValue dispatches to the byte, signed and float encoders.
 */
#include "export/panelvalues.h"

#include <QStringList>

namespace PanelValues {

QString integerText(int value)
{
    return QString::number(value);
}

QString coordinateText(double value)
{
    // QString::asprintf is locale-independent, so a German desktop still writes "12.5".
    return QString::asprintf("%.6g", value);
}

bool isBuiltInImage(const QString &path)
{
    return path.startsWith(QLatin1Char(':'));
}

QString imageBaseName(const QString &path)
{
    // With no slash, lastIndexOf gives -1, so the whole path stays; the first dot cuts, so
    // "a.b.png" gives "a".
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QString builtInSectionName(const QString &path)
{
    const QString part = path.section(QLatin1Char('/'), 5, 5);
    // qMax stops a negative count, which QString::left would treat as the whole piece.
    return part.left(qMax(0, int(part.size()) - 4));
}

QString trailingNumber(const QString &name)
{
    int start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    return name.mid(start);
}

int percentToByte(int percent)
{
    // Integer division truncates: 50 gives 12750 / 100 = 127.
    return percent * 255 / 100;
}

int signedTwoByte(int value)
{
    return value >= 0 ? (value & 0x7FFF) : (value & 0xFFFF);
}

int knxTwoByteFloat(int hundredths)
{
    int mantissa = hundredths;
    int exponent = 0;
    // Halving until the mantissa fits 11 signed bits: 5000 -> 2500 -> 1250, exponent 2, encoded 2
    // * 2048 + 1250 = 5346.
    while (mantissa < -2048 || mantissa > 2047) {
        const bool odd = (mantissa & 1) != 0;
        const bool negative = mantissa < 0;
        mantissa /= 2;
        // Halving drops half a step; put it back away from zero. Adding the low bit for
        // negative values too moved -20.49 to -20.46 on the bus instead of -20.50.
        if (odd)
            mantissa += negative ? -1 : 1;
        ++exponent;
    }
    int encoded = exponent * 2048 + (mantissa & 0x7FF);
    if (mantissa < 0)
        encoded += 0x8000;
    return encoded;
}

int customTelegramBusValue(int lengthCode, int value)
{
    // Codes up to 5 pass unchanged; codes past 8 give 0.
    if (lengthCode <= 5)
        return value;
    switch (lengthCode) {
    case 6:
        return percentToByte(value);
    case 7:
        return signedTwoByte(value);
    case 8:
        return knxTwoByteFloat(value);
    default:
        return 0;
    }
}

} // namespace PanelValues
