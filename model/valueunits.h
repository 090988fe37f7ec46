#pragma once

// The unit a stored number is shown with, where the property tree's row and a setting
// dialog both show it: the row, its in-place editor and the dialog's box take the unit from
// here, so a number reads and is typed the same in both (a row that showed 2150 where the
// dialog shows 2150*0.01 had 21 typed into it sent as 0.21). Translated in the
// "ValueUnits" context, as each language writes the unit ("*0,1 °C"). Widget-free.

#include <QCoreApplication>
#include <QString>

class ValueUnits
{
    Q_DECLARE_TR_FUNCTIONS(ValueUnits)

public:
    enum Unit {
        NoUnit,
        Percent,           // "%"
        Hundredths,        // "*0.01": the number counts hundredths, 2150*0.01 is 21.50
        Seconds,           // "s"
        TenthsOfDegree,    // "*0.1°C": the number counts tenths of a degree
        SecondsInBrackets, // "(s)" after a number with a decimal
        CelsiusInBrackets, // "(℃)" after a number with a decimal
    };

    // The text after the number.
    static QString suffix(Unit unit);

    // A custom telegram's value by its length code: "1 Byte(0...100%)" counts percent,
    // "2 Byte(float)" hundredths; the other codes have no unit.
    static Unit ofCustomLength(int lengthCode);
};
