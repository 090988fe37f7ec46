#include "fields/numberfield.h"

#include "fields/decimalbox.h"
#include "fields/numberbox.h"

#include <QAbstractSpinBox>
#include <QLocale>
#include <QRegularExpression>
#include <QToolTip>

NumberField *NumberField::of(QObject *widget)
{
    if (auto *box = qobject_cast<NumberBox *>(widget))
        return box;
    if (auto *box = qobject_cast<DecimalBox *>(widget))
        return box;
    return nullptr;
}

QString NumberField::numberPart(QString text, const QString &prefix, const QString &suffix)
{
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    return text.trimmed();
}

bool NumberField::couldBeNumber(const QString &part, bool negative, int decimals, const QLocale &locale)
{
    QString pattern = negative ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
    if (decimals > 0) {
        // The desktop's decimal sign or a point: a German installer may type either.
        const QString points = QRegularExpression::escape(QLatin1Char('.') + locale.decimalPoint());
        pattern += QStringLiteral("([%1][0-9]*)?").arg(points);
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(part).hasMatch();
}

double NumberField::readNumber(const QString &part, const QLocale &locale, bool *ok)
{
    const double number = locale.toDouble(part, ok);
    if (*ok)
        return number;
    return QLocale::c().toDouble(part, ok);
}

void NumberField::showRule(QAbstractSpinBox *box, const QString &rule)
{
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), rule, box);
}
