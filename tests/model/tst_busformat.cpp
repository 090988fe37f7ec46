/*
 * Checks the BusFormat helpers with Qt data-driven tests: each _data slot fills a table of inputs
 * and expected results, and its partner slot fetches one row and compares. The rows cover several
 * things. They check which bus family a panel type falls in and its twin type in the other family.
 * They check the text and value range of a length code and the text of a priority. They check how
 * typed KNX and RS485 addresses and RS485 functions are checked and turned into their stored slash
 * form. Out-of-range inputs sit beside valid ones so that each fallback stays pinned.
 */
#include "model/busformat.h"

#include <QtTest>

using BusFormat::AddressCheck;
using BusFormat::Family;

// QTest::addColumn and QFETCH need both enums declared as metatypes before they can serve as table
// columns.
Q_DECLARE_METATYPE(BusFormat::Family)
Q_DECLARE_METATYPE(BusFormat::AddressCheck)

class tst_BusFormat : public QObject
{
    Q_OBJECT

private slots:
    void familyFollowsPanelType_data();
    void familyFollowsPanelType();
    void twinTypes_data();
    void twinTypes();

    void lengthCodeReadsAsText_data();
    void lengthCodeReadsAsText();
    void lengthListPositionIsTheCode();
    void valueRangeFollowsLength_data();
    void valueRangeFollowsLength();
    void priorityReadsAsText_data();
    void priorityReadsAsText();

    void typedKnxAddressIsCheckedAndStored_data();
    void typedKnxAddressIsCheckedAndStored();
    void storedKnxAddressTakesSlashesOnly();
    void knxInputAcceptsEitherSeparator_data();
    void knxInputAcceptsEitherSeparator();

    void rs485AddressIsCheckedAndStored_data();
    void rs485AddressIsCheckedAndStored();
    void rs485FunctionIsCheckedAndStored_data();
    void rs485FunctionIsCheckedAndStored();

};

void tst_BusFormat::familyFollowsPanelType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Family>("family");

    // Rows sit on both sides of the split: 49 is the last KNX type and 50 the first RS485 type, so
    // a boundary off by one fails here.
    QTest::newRow("0") << 0 << Family::Knx;
    QTest::newRow("49") << 49 << Family::Knx;
    QTest::newRow("50") << 50 << Family::Rs485;
    QTest::newRow("99") << 99 << Family::Rs485;
    // The panel database holds every type above 49 as an RS485 panel; so does every editor.
    QTest::newRow("100") << 100 << Family::Rs485;
    QTest::newRow("200") << 200 << Family::Rs485;
    QTest::newRow("201") << 201 << Family::Rs485;
}

void tst_BusFormat::familyFollowsPanelType()
{
    QFETCH(int, type);
    QFETCH(Family, family);

    // isKnx and isRs485 are checked against the same column, so for every row exactly one of them
    // holds and it agrees with family().
    QCOMPARE(BusFormat::family(type), family);
    QCOMPARE(BusFormat::isKnx(type), family == Family::Knx);
    QCOMPARE(BusFormat::isRs485(type), family == Family::Rs485);
}

void tst_BusFormat::twinTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("knx");
    QTest::addColumn<int>("rs485");

    // Twins are 50 apart: type 0 pairs with 50 and 49 with 99, and a type already in the target
    // family maps to itself.
    QTest::newRow("first KNX model") << 0 << 0 << 50;
    QTest::newRow("last KNX model") << 49 << 49 << 99;
    QTest::newRow("first RS485 model") << 50 << 0 << 50;
    QTest::newRow("last RS485 model") << 99 << 49 << 99;
    // No model has a twin beyond the two families: neither way moves it.
    QTest::newRow("100") << 100 << 100 << 100;
    QTest::newRow("149") << 149 << 149 << 149;
    QTest::newRow("200") << 200 << 200 << 200;
}

void tst_BusFormat::twinTypes()
{
    QFETCH(int, type);
    QFETCH(int, knx);
    QFETCH(int, rs485);

    QCOMPARE(BusFormat::knxTypeOf(type), knx);
    QCOMPARE(BusFormat::rs485TypeOf(type), rs485);
    // Back and forth leads to the same two numbers, whichever family it starts from.
    QCOMPARE(BusFormat::knxTypeOf(BusFormat::rs485TypeOf(type)), knx);
    QCOMPARE(BusFormat::rs485TypeOf(BusFormat::knxTypeOf(type)), rs485);
    // Types from 100 up have no twin and both functions return them unchanged, so the family check
    // of the twins is only made below 100.
    if (type < 100) {
        QVERIFY(BusFormat::isKnx(knx));
        QVERIFY(BusFormat::isRs485(rs485));
    }
}

void tst_BusFormat::lengthCodeReadsAsText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // Codes 0 to 8 each have their own text; 1 and 2 are covered by lengthListPositionIsTheCode. A
    // code outside that range, as 9 or -1, reads as code 0.
    QTest::newRow("0") << 0 << "1 Bit";
    QTest::newRow("3") << 3 << "6 Bit";
    QTest::newRow("4") << 4 << "1 Byte";
    QTest::newRow("5") << 5 << "2 Byte";
    QTest::newRow("6") << 6 << "1 Byte(0...100%)";
    QTest::newRow("7") << 7 << "2 Byte(signed)";
    QTest::newRow("8") << 8 << "2 Byte(float)";
    QTest::newRow("9 falls back") << 9 << "1 Bit";
    QTest::newRow("-1 falls back") << -1 << "1 Bit";
}

void tst_BusFormat::lengthCodeReadsAsText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(BusFormat::lengthText(code), text);
}

void tst_BusFormat::lengthListPositionIsTheCode()
{
    const QStringList all = BusFormat::lengthTexts();
    // The full list has nine entries and its index is the length code, so a position in the list
    // can go straight to lengthText.
    QCOMPARE(all.size(), 9);
    for (int code = 0; code < all.size(); ++code)
        QCOMPARE(all.at(code), BusFormat::lengthText(code));

    // The button dialogs offer the first six only.
    QCOMPARE(BusFormat::lengthTexts(BusFormat::ButtonLengthCodeCount),
             QStringList({"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte"}));
}

void tst_BusFormat::valueRangeFollowsLength_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // Each range is the span of an unsigned value of that width: 6 Bit gives 0 to 63 and 2 Byte
    // gives 0 to 65535. Percent narrows 1 Byte to 0 to 100, signed 2 Byte is -32768 to 32767, and
    // an unknown code such as 12 gets the 1 Bit range.
    QTest::newRow("1 Bit") << 0 << 0 << 1;
    QTest::newRow("6 Bit") << 3 << 0 << 63;
    QTest::newRow("2 Byte") << 5 << 0 << 65535;
    QTest::newRow("percent") << 6 << 0 << 100;
    QTest::newRow("signed") << 7 << -32768 << 32767;
    QTest::newRow("float in hundredths") << 8 << -67108864 << 67076096;
    QTest::newRow("out of range as 1 Bit") << 12 << 0 << 1;
}

void tst_BusFormat::valueRangeFollowsLength()
{
    QFETCH(int, code);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    const BusFormat::ValueRange range = BusFormat::valueRange(code);
    QCOMPARE(range.minimum, minimum);
    QCOMPARE(range.maximum, maximum);
}

void tst_BusFormat::priorityReadsAsText_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<QString>("text");

    // Priorities 0 to 3 name the four levels; any other number, below or above, reads as Low, the
    // same text as 3.
    QTest::newRow("0") << 0 << "System";
    QTest::newRow("1") << 1 << "High";
    QTest::newRow("2") << 2 << "Alarm";
    QTest::newRow("3") << 3 << "Low";
    QTest::newRow("4 reads as Low") << 4 << "Low";
    QTest::newRow("-1 reads as Low") << -1 << "Low";
}

void tst_BusFormat::priorityReadsAsText()
{
    QFETCH(int, priority);
    QFETCH(QString, text);
    QCOMPARE(BusFormat::priorityText(priority), text);
}

void tst_BusFormat::typedKnxAddressIsCheckedAndStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<AddressCheck>("check");
    QTest::addColumn<QString>("stored");

    // The typed form takes dots or slashes in any mix and stores with slashes only. Main is
    // bounded to 0..15, middle to 0..7 and sub to 0..255, with no leading zeros, blanks or
    // non-ASCII digits. Whatever fails the check stores as an empty string.
    QTest::newRow("1/2/3") << "1/2/3" << AddressCheck::Valid << "1/2/3";
    QTest::newRow("dots become slashes") << "1.2.3" << AddressCheck::Valid << "1/2/3";
    QTest::newRow("mixed separators") << "1.2/3" << AddressCheck::Valid << "1/2/3";
    QTest::newRow("highest") << "15/7/255" << AddressCheck::Valid << "15/7/255";
    QTest::newRow("0/0/1") << "0/0/1" << AddressCheck::Valid << "0/0/1";
    QTest::newRow("empty means unused") << "" << AddressCheck::Empty << "";
    // All-zero is told apart from a bad format whichever separator it is typed with, and like
    // every refused entry it stores nothing.
    QTest::newRow("0/0/0 refused") << "0/0/0" << AddressCheck::AllZero << "";
    QTest::newRow("0.0.0 refused") << "0.0.0" << AddressCheck::AllZero << "";
    QTest::newRow("main 16") << "16/0/0" << AddressCheck::BadFormat << "";
    QTest::newRow("middle 8") << "1/8/0" << AddressCheck::BadFormat << "";
    QTest::newRow("sub 256") << "1/2/256" << AddressCheck::BadFormat << "";
    QTest::newRow("letters") << "a/b/c" << AddressCheck::BadFormat << "";
    QTest::newRow("leading zero") << "01/2/3" << AddressCheck::BadFormat << "";
    QTest::newRow("incomplete") << "1/2" << AddressCheck::BadFormat << "";
    QTest::newRow("trailing separator") << "1/2/3/" << AddressCheck::BadFormat << "";
    QTest::newRow("blank around") << " 1/2/3" << AddressCheck::BadFormat << "";
    QTest::newRow("other separator") << "1-2-3" << AddressCheck::BadFormat << "";
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("١/٢/٣") << AddressCheck::BadFormat << "";
}

void tst_BusFormat::typedKnxAddressIsCheckedAndStored()
{
    QFETCH(QString, typed);
    QFETCH(AddressCheck, check);
    QFETCH(QString, stored);

    // Both calls take the same text, so in this table a non-empty stored column occurs exactly on
    // the Valid rows.
    QCOMPARE(BusFormat::checkTypedKnxAddress(typed), check);
    QCOMPARE(BusFormat::storedKnxAddress(typed), stored);
}

void tst_BusFormat::storedKnxAddressTakesSlashesOnly()
{
    // The general settings check what is already stored: a dotted address is no stored form.
    QCOMPARE(BusFormat::checkKnxAddress("1/2/3"), AddressCheck::Valid);
    QCOMPARE(BusFormat::checkKnxAddress("1.2.3"), AddressCheck::BadFormat);
    // AllZero and Empty come out as in the typed check; only the separator rule differs between
    // the two checks.
    QCOMPARE(BusFormat::checkKnxAddress("0/0/0"), AddressCheck::AllZero);
    QCOMPARE(BusFormat::checkKnxAddress(""), AddressCheck::Empty);
}

void tst_BusFormat::knxInputAcceptsEitherSeparator_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("slashes") << "1/2/3" << true;
    QTest::newRow("dots") << "1.2.3" << true;
    // The input pattern checks form only, so 0/0/0 matches although checkTypedKnxAddress refuses
    // it; the 256 row shows the range limits are already in the pattern.
    QTest::newRow("0/0/0 has the form") << "0/0/0" << true;
    QTest::newRow("bar") << "1|2|3" << false;
    QTest::newRow("sub 256") << "1/2/256" << false;
}

void tst_BusFormat::knxInputAcceptsEitherSeparator()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QCOMPARE(BusFormat::knxAddressInput().match(typed).hasMatch(), accepted);
}

void tst_BusFormat::rs485AddressIsCheckedAndStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // RS485 addresses are two decimal numbers 0..255 without leading zeros, joined by a dot or
    // slash, and unlike KNX 0/0 is accepted. An empty stored string marks a refused entry.
    QTest::newRow("12/34") << "12/34" << "12/34";
    QTest::newRow("dot") << "12.34" << "12/34";
    QTest::newRow("0/0 passes") << "0/0" << "0/0";
    QTest::newRow("255/255") << "255/255" << "255/255";
    QTest::newRow("256") << "256/1" << "";
    QTest::newRow("leading zero") << "012/34" << "";
    QTest::newRow("three numbers") << "1/2/3" << "";
    QTest::newRow("hex") << "0A/FF" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_BusFormat::rs485AddressIsCheckedAndStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    // The expected validity is derived from the stored column, so a refused row is exactly one
    // that stores empty.
    QCOMPARE(BusFormat::isRs485Address(typed), !stored.isEmpty());
    QCOMPARE(BusFormat::storedRs485Address(typed), stored);
}

void tst_BusFormat::rs485FunctionIsCheckedAndStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Functions are two pairs of two hex digits; case is kept as typed and a dot becomes a slash.
    // The text from rs485FunctionPlaceholder is itself refused.
    QTest::newRow("0A/FF") << "0A/FF" << "0A/FF";
    QTest::newRow("lower case kept") << "0a/ff" << "0a/ff";
    QTest::newRow("dot") << "11.01" << "11/01";
    QTest::newRow("placeholder") << BusFormat::rs485FunctionPlaceholder() << "";
    QTest::newRow("one digit each") << "1/2" << "";
    QTest::newRow("three digits") << "0A1/FF" << "";
    QTest::newRow("no separator") << "0AFF" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_BusFormat::rs485FunctionIsCheckedAndStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    QCOMPARE(BusFormat::isRs485Function(typed), !stored.isEmpty());
    QCOMPARE(BusFormat::storedRs485Function(typed), stored);
}

// The appless main creates no application object, since none of these checks needs one.
QTEST_APPLESS_MAIN(tst_BusFormat)
#include "tst_busformat.moc"
