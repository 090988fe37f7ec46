#pragma once

// What the program's two spin boxes, NumberBox and DecimalBox, share: the check an OK runs
// on them and the reading of a typed text. See heldnumber.h for their behaviour.

#include <QString>

class QAbstractSpinBox;
class QLocale;
class QObject;

class NumberField
{
public:
    virtual ~NumberField() = default;

    // The spin box of the program behind a widget, or nullptr.
    static NumberField *of(QObject *widget);

    // The text shown is a value of the range.
    virtual bool isAccepted() const = 0;
    // An accepted text becomes the box's value, as leaving the field would make it; false
    // when the text is refused.
    virtual bool takeText() = 0;
    // The number part of the text shown, without prefix and suffix.
    virtual QString typedNumber() const = 0;
    // The range (and the step of a box with decimals), as the tooltip and a refusal say it.
    virtual QString ruleText() const = 0;

protected:
    // The number part of a shown text: without the prefix and suffix, and blanks.
    static QString numberPart(QString text, const QString &prefix, const QString &suffix);
    // A text that could be a number of the box as typed, whatever its size: ASCII digits, a
    // minus where the range takes negatives, one decimal point where the box has decimals.
    // Anything else can never become a value, so the box refuses that key.
    static bool couldBeNumber(const QString &part, bool negative, int decimals, const QLocale &locale);
    static double readNumber(const QString &part, const QLocale &locale, bool *ok);
    // Shows the rule beside the box for a moment, as after a refused key.
    static void showRule(QAbstractSpinBox *box, const QString &rule);
};
