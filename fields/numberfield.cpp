/*
 * Shared helpers of the program's two spin boxes: they find the NumberField behind a widget,
 * format a number with the interface's decimal sign, and strip and check a typed part before
 * reading it. Reading accepts a part only after it passes the whole or decimal form and has no
 * extra non-zero decimals. The Fields functions hand a range or stored number to the NumberField
 * when the box is one, and otherwise use the plain QSpinBox or QDoubleSpinBox setters.
 */
#include "fields/numberfield.h"

#include "fields/decimalbox.h"
#include "fields/fieldtexts.h"
#include "fields/numberbox.h"

#include <QAbstractSpinBox>
#include <QRegularExpression>

#include <cmath>

NumberField *NumberField::of(QObject *widget)
{
    if (auto *box = qobject_cast<NumberBox *>(widget))
        return box;
    if (auto *box = qobject_cast<DecimalBox *>(widget))
        return box;
    return nullptr;
}

QChar NumberField::decimalSign()
{
    const QString sign = FieldTexts::decimalSign();
    // Any sign other than "," falls back to '.'.
    return sign == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
}

QString NumberField::shownNumber(double number, int decimals)
{
    // Rounds half away from zero: 2.5 shows as "3", -2.5 as "-3".
    if (decimals <= 0)
        return QString::number(qint64(std::llround(number)));
    QString text = QString::number(number, 'f', decimals);
    // A value that rounds to zero is no "-0.0".
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).count(QRegularExpression(QStringLiteral("[1-9]"))) == 0)
        text.remove(0, 1);
    // For example, -0.04 with one decimal gives "-0.0", loses its sign and, with a "," sign, shows
    // as "0,0".
    return text.replace(QLatin1Char('.'), decimalSign());
}

QString NumberField::numberPart(QString text, const QString &prefix, const QString &suffix)
{
    // Each end is cut only where it is actually there, so a text the installer shortened keeps its
    // number part.
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    return text.trimmed();
}

bool NumberField::isNumberForm(const QString &part, int decimals)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    // Takes "2.", ".5" and "2,5", but not "." alone or a second separator.
    static const QRegularExpression tenths(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    return (decimals > 0 ? tenths : whole).match(part).hasMatch();
}

bool NumberField::couldBecomeNumber(const QString &part, int decimals)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]*$"));
    // Also passes "", "-", "2," and ",", which isNumberForm refuses.
    static const QRegularExpression tenths(QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?$"));
    return (decimals > 0 ? tenths : whole).match(part).hasMatch();
}

std::optional<double> NumberField::readNumber(const QString &part, int decimals)
{
    if (!isNumberForm(part, decimals))
        return std::nullopt;
    QString text = part;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        // With one decimal, "2.50" leaves "0" beyond and reads as 2.5; "2.55" leaves "5" and is
        // refused. A whole form has no separator, so this check only runs with decimals.
        const QString beyond = text.mid(point + 1 + decimals);
        if (beyond.count(QLatin1Char('0')) != beyond.size())
            return std::nullopt;
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

namespace Fields {

void setRangeKeepingNumber(QAbstractSpinBox *box, double minimum, double maximum, const std::optional<QString> &suffix)
{
    if (NumberField *field = NumberField::of(box)) {
        field->setRangeKeepingNumber(minimum, maximum, suffix);
    } else if (auto *whole = qobject_cast<QSpinBox *>(box)) {
        // The suffix is set before the range, and the range may clamp the value.
        if (suffix)
            whole->setSuffix(*suffix);
        // int() truncates toward zero: 2.9 becomes 2.
        whole->setRange(int(minimum), int(maximum));
    } else if (auto *tenths = qobject_cast<QDoubleSpinBox *>(box)) {
        if (suffix)
            tenths->setSuffix(*suffix);
        tenths->setRange(minimum, maximum);
    }
}

void showStoredNumber(QAbstractSpinBox *box, double number)
{
    if (NumberField *field = NumberField::of(box))
        field->showStoredNumber(number);
    else if (auto *whole = qobject_cast<QSpinBox *>(box))
        whole->setValue(int(std::llround(number)));
    else if (auto *tenths = qobject_cast<QDoubleSpinBox *>(box))
        tenths->setValue(number);
}

} // namespace Fields
