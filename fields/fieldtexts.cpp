/*
 * Builds every user-facing rule, refusal, title and field name through tr(), so each sentence
 * comes from the translation. The refusal messages take as their name the string that fieldName()
 * builds. blanksNamed() extends an existing refusal with where the blanks lie and, optionally, the
 * corrected text.
 */
#include "fields/fieldtexts.h"

QString FieldTexts::knxAddressRule()
{
    return tr("A group address is main/middle/sub: main 0 to 15, middle 0 to 7, sub 0 to 255, "
              "without leading zeros, for example 1/2/3. The panel cannot use 0/0/0.");
}

QString FieldTexts::rs485AddressRule()
{
    return tr("A device address is two numbers from 0 to 255 without leading zeros, with a slash between them, "
              "for example 1/16.");
}

QString FieldTexts::rs485FunctionRule()
{
    return tr("A function code is two hexadecimal bytes from 00 to FF with a slash between them, "
              "for example 0A/FF.");
}

QString FieldTexts::passwordRule()
{
    return tr("The password is exactly four digits (0 to 9).");
}

// The bounds arrive already formatted, so the rule shows them exactly as the calling box writes
// its numbers.
QString FieldTexts::wholeNumberRule(const QString &minimum, const QString &maximum)
{
    return tr("Enter a whole number from %1 to %2.").arg(minimum, maximum);
}

QString FieldTexts::decimalNumberRule(const QString &minimum, const QString &maximum, const QString &step)
{
    return tr("Enter a number from %1 to %2 in steps of %3.").arg(minimum, maximum, step);
}

QString FieldTexts::emptyField(const QString &name)
{
    return tr("%1 is empty.").arg(name);
}

QString FieldTexts::notKnxAddress(const QString &name, const QString &typed)
{
    return tr("%1: \"%2\" is not a group address.").arg(name, typed);
}

QString FieldTexts::allZeroKnxAddress(const QString &name)
{
    return tr("%1: the panel cannot use the group address 0/0/0.").arg(name);
}

QString FieldTexts::notRs485Address(const QString &name, const QString &typed)
{
    return tr("%1: \"%2\" is not a device address.").arg(name, typed);
}

QString FieldTexts::knxAddressWithLeadingZeros(const QString &name, const QString &typed, const QString &written)
{
    return tr("%1: \"%2\" is not a group address: its numbers are written without leading zeros, as in \"%3\".")
        .arg(name, typed, written);
}

QString FieldTexts::rs485AddressWithLeadingZeros(const QString &name, const QString &typed, const QString &written)
{
    return tr("%1: \"%2\" is not a device address: its numbers are written without leading zeros, as in \"%3\".")
        .arg(name, typed, written);
}

QString FieldTexts::notRs485Function(const QString &name, const QString &typed)
{
    return tr("%1: \"%2\" is not a function code.").arg(name, typed);
}

// For a refusal "X: \"1/2/3 \" is not a group address.", After and written "1/2/3", the result
// ends "It ends with a blank. Without the blanks it reads \"1/2/3\".".
QString FieldTexts::blanksNamed(const QString &refusal, Blanks where, const QString &written, bool zerosToo)
{
    QString found;
    // Every enumerator is listed, so the switch has no default.
    switch (where) {
    case Blanks::Before: found = tr("It begins with a blank."); break;
    case Blanks::After: found = tr("It ends with a blank."); break;
    case Blanks::BeforeAndAfter: found = tr("It begins and ends with a blank."); break;
    case Blanks::Only: found = tr("It holds only blanks."); break;
    }
    //: Joins two sentences of a message: "... is not a group address." and "It begins with a blank."
    const QString joined = tr("%1 %2").arg(refusal, found);
    // An empty `written` means the trimmed text would not pass either, so no corrected reading is
    // offered.
    if (written.isEmpty())
        return joined;
    const QString without = zerosToo ? tr("Without the blanks and the leading zeros it reads \"%1\".").arg(written)
                                     : tr("Without the blanks it reads \"%1\".").arg(written);
    return tr("%1 %2").arg(joined, without);
}

QString FieldTexts::notPassword(const QString &name)
{
    return tr("%1: the password is not four digits.").arg(name);
}

QString FieldTexts::numberRefused(const QString &name, const QString &typed)
{
    return tr("%1: \"%2\" is not accepted.").arg(name, typed);
}

QString FieldTexts::decimalSign()
{
    // The source text and its comment let each translation pick its own sign; callers rely on
    // getting "." or ",".
    return tr(".", "The decimal sign of numbers in this language: \".\" or \",\"");
}

QString FieldTexts::addressTitle()
{
    return tr("Address not accepted");
}

QString FieldTexts::functionTitle()
{
    return tr("Function code not accepted");
}

QString FieldTexts::passwordTitle()
{
    return tr("Password not accepted");
}

QString FieldTexts::numberTitle()
{
    return tr("Value not accepted");
}

QString FieldTexts::tableCell(const QString &header, int row)
{
    // `row` is printed as given, so a caller that counts rows from 0 must add one first.
    return tr("%1, row %2").arg(header).arg(row);
}

QString FieldTexts::fieldName(const QStringList &surroundings, const QString &label)
{
    QStringList parts = surroundings;
    // With surroundings {"Fan speed"} and label "setting", the name reads "Fan speed >
    // \"setting\"". An empty label with no surroundings gives just "this field".
    parts << (label.isEmpty() ? tr("this field") : tr("\"%1\"").arg(label));
    //: Separates the pages, boxes and label that name a field: "Fan speed > setting group addr."
    return parts.join(tr(" > "));
}
