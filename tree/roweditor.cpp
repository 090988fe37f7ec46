#include "tree/roweditor.h"

#include "fields/numberfield.h"

QString RowEditor::textOf(int value) const
{
    switch (kind) {
    case Choice:
        if (value >= 0 && value < choices.size())
            return choices.at(value);
        return fallback >= 0 && fallback < choices.size() ? choices.at(fallback) : QString();
    case Tenths:
        // With the decimal sign of the interface language, as the editor shows the number.
        return QString::number(value / 10.0, 'g', 6).replace(QLatin1Char('.'), NumberField::decimalSign()) + suffix;
    case Number:
        return QString::number(value) + suffix;
    default:
        return QString::number(value);
    }
}

QStringList RowEditor::offeredChoices() const
{
    return offered < 0 ? choices : choices.mid(0, offered);
}
