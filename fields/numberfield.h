#pragma once

// What the program's two spin boxes, NumberBox and DecimalBox, share: the check an OK runs
// on them, the reading and writing of their numbers and the range that moves with a length
// or mode. See heldnumber.h for their behaviour.

#include <QString>

#include <optional>

class QAbstractSpinBox;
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
    // A new range (and suffix, where given) that keeps the number the box shows, typed or
    // chosen: one that no longer fits stays, framed and refused by OK with the new range,
    // and becomes the value again once a range takes it. Only a number that fits is ever
    // reported as the value, so nothing listening to the box takes a cut one.
    virtual void setRangeKeepingNumber(double minimum, double maximum,
                                       const std::optional<QString> &suffix = std::nullopt) = 0;
    // A number read from a record, shown as it is: one the range does not take (a record
    // of an older or another panel, a value its length cannot send) stays shown, framed,
    // and OK refuses it with the range, rather than the box showing and saving a cut one.
    // It is no value of the box until a range takes it, as with setRangeKeepingNumber().
    virtual void showStoredNumber(double number) = 0;

    // The decimal sign of the interface language: a box shows its numbers with it, whatever
    // the desktop's own locale says.
    static QChar decimalSign();
    // A number as a box with the given decimals shows it.
    static QString shownNumber(double number, int decimals);

protected:
    // The number part of a shown text: without the prefix and suffix, and blanks.
    static QString numberPart(QString text, const QString &prefix, const QString &suffix);
    // The part is written as a number of a box with the given decimals: ASCII digits after
    // an optional sign and, where the box has decimals, one decimal sign, "," or "." alike
    // (the numbers are small and have no thousands separators, so either is read the same
    // in every language). Anything else is no number, whatever its digits would make.
    static bool isNumberForm(const QString &part, int decimals);
    // The number of a part of that form; std::nullopt for any other text, and for one with
    // more decimals than the box shows (trailing zeros aside).
    static std::optional<double> readNumber(const QString &part, int decimals);
    // The part could still become a number of that form by typing on ("", "-", "2,"): a
    // text that cannot is framed at once, not only when the field is left.
    static bool couldBecomeNumber(const QString &part, int decimals);
};

namespace Fields {

// The one way a window moves the range of a spin box of the program with a length or mode:
// see NumberField::setRangeKeepingNumber(). A box that is none of the program's (a plain
// Qt spin box) only takes the range.
void setRangeKeepingNumber(QAbstractSpinBox *box, double minimum, double maximum,
                           const std::optional<QString> &suffix = std::nullopt);

// The one way a window fills such a box from its record: see NumberField::showStoredNumber().
// A plain Qt spin box only takes the value.
void showStoredNumber(QAbstractSpinBox *box, double number);

} // namespace Fields
