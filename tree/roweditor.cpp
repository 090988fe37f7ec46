#include "tree/roweditor.h"

QString RowEditor::textOf(int value) const
{
    switch (kind) {
    case Choice:
        if (value >= 0 && value < choices.size())
            return choices.at(value);
        return fallback >= 0 && fallback < choices.size() ? choices.at(fallback) : QString();
    case Tenths:
        return QString::number(value / 10.0, 'g', 6) + suffix;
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
