#pragma once

// What every input field says the same way: the form an entry takes, why a typed text is
// refused, how a field is named in a message and the titles of those messages. Said once,
// so a field's tooltip, the refusal on OK and the property tree's refusal never drift apart.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class FieldTexts
{
    Q_DECLARE_TR_FUNCTIONS(FieldTexts)

public:
    // The forms, as tooltips and as the second line of a refusal.
    static QString knxAddressRule();
    static QString rs485AddressRule();
    static QString rs485FunctionRule();
    static QString passwordRule();
    static QString wholeNumberRule(const QString &minimum, const QString &maximum);
    static QString decimalNumberRule(const QString &minimum, const QString &maximum, const QString &step);

    // The first line of a refusal; name is what fieldName() gives, typed the field's text.
    static QString emptyField(const QString &name);
    static QString notKnxAddress(const QString &name, const QString &typed);
    static QString allZeroKnxAddress(const QString &name);
    static QString notRs485Address(const QString &name, const QString &typed);
    // A typed address that the leading zeros of its numbers alone keep from being one;
    // written is the address without them.
    static QString knxAddressWithLeadingZeros(const QString &name, const QString &typed, const QString &written);
    static QString rs485AddressWithLeadingZeros(const QString &name, const QString &typed, const QString &written);
    static QString notRs485Function(const QString &name, const QString &typed);
    // Blanks before or after a typed address or code, which the field keeps as typed: the
    // refusal's first line ("... is not a group address.") with where they are. written is
    // the text without them (and without leading zeros where zerosToo), given where that
    // text passes, else empty.
    enum class Blanks { Before, After, BeforeAndAfter, Only };
    static QString blanksNamed(const QString &refusal, Blanks where, const QString &written, bool zerosToo);
    // The password itself is never repeated in a message.
    static QString notPassword(const QString &name);
    static QString numberRefused(const QString &name, const QString &typed);

    // The decimal sign of the interface language, "." or ",": a number box shows its
    // numbers with it. It comes with the translation, not from the desktop's locale, so the
    // numbers look alike in the fields, the rules and the messages of one language.
    static QString decimalSign();

    static QString addressTitle();
    static QString functionTitle();
    static QString passwordTitle();
    static QString numberTitle();

    // A field's name for a message: the pages, tabs and boxes around it from the outside in,
    // then its label in quotes. An unlabelled field is "this field" in its surroundings.
    static QString fieldName(const QStringList &surroundings, const QString &label);
    // The label of a field in a table's cell: its column's header and its row from 1.
    static QString tableCell(const QString &header, int row);
};
