/*
 * Tests AddrTarget, which turns stored length texts into codes and codes back into names, and
 * writes a dropped address, with a length where its rule allows one, into the address and length
 * fields it points to. Length codes are matched against fixed stored texts. The names must agree
 * with the shared telegram list. The data-driven test then runs each rule and limit through
 * takesDroppedLength, lengthAfter and assign, and checks that all three agree. The last test
 * checks that an empty address writes nothing at all.
 */
#include "addresses/addrtarget.h"
#include "model/busformat.h"
#include "model/optiontexts.h"

#include <QtTest>

class tst_AddrTarget : public QObject
{
    Q_OBJECT

private slots:
    void lengthCodeKnowsTheNineStoredNames_data();
    void lengthCodeKnowsTheNineStoredNames();
    void lengthNamesAreThoseOfTheSharedLists();
    void droppedLengthIsStoredOnlyWhereTheObjectTakesIt_data();
    void droppedLengthIsStoredOnlyWhereTheObjectTakesIt();
    void emptyAddressWritesNothing();
};

void tst_AddrTarget::lengthCodeKnowsTheNineStoredNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("1 Bit") << "1 Bit" << 0;
    QTest::newRow("2 Byte") << "2 Byte" << 5;
    QTest::newRow("percent") << "1 Byte(0...100%)" << 6;
    QTest::newRow("float") << "2 Byte(float)" << 8;
    // Matching is exact and case-sensitive: "1 byte" with a small b and a translated text both
    // give -1, so only the stored English names have a code.
    QTest::newRow("small b") << "1 byte" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("translated") << QString::fromUtf8("1字节") << -1;
}

void tst_AddrTarget::lengthCodeKnowsTheNineStoredNames()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(AddrTarget::lengthCode(text), code);
}

void tst_AddrTarget::lengthNamesAreThoseOfTheSharedLists()
{
    // The nine telegram lengths tell their unsigned lengths from the signed and float ones.
    const QStringList telegram = OptionTexts::texts(OptionTexts::TelegramLengths);
    // Code n must name the same text as entry n of the telegram list, so the two lists cannot
    // drift out of order.
    for (int code = 0; code < BusFormat::LengthCodeCount; ++code)
        QCOMPARE(AddrTarget::lengthName(code), telegram.at(code));
    QCOMPARE(AddrTarget::lengthName(5), QStringLiteral("2 Byte(unsigned)"));
    // Code 9, one past the nine names, and the negative code -1 both fall back to "1 Bit" instead
    // of failing.
    QCOMPARE(AddrTarget::lengthName(9), QStringLiteral("1 Bit"));
    QCOMPARE(AddrTarget::lengthName(-1), QStringLiteral("1 Bit"));
    // With the button count as the limit, code 6 falls outside and falls back to "1 Bit", while
    // code 5 takes the button list's plain "2 Byte" instead of the telegram list's "2
    // Byte(unsigned)".
    QCOMPARE(AddrTarget::lengthName(6, BusFormat::ButtonLengthCodeCount), QStringLiteral("1 Bit"));
    QCOMPARE(AddrTarget::lengthName(5, BusFormat::ButtonLengthCodeCount), QStringLiteral("2 Byte"));
}

void tst_AddrTarget::droppedLengthIsStoredOnlyWhereTheObjectTakesIt_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<int>("stored"); // the length field afterwards; it starts at 2
    QTest::addColumn<bool>("taken");

    // Under the Code rule the code of the dropped text is stored only below the limit: "2
    // Byte(float)" is code 8, refused at limit 6 and stored at limit 9, and an unknown or empty
    // text keeps the old 2.
    const int code = int(AddrTarget::LengthRule::Code);
    QTest::newRow("button length") << code << 6 << "2 Byte" << 5 << true;
    QTest::newRow("button object refuses float") << code << 6 << "2 Byte(float)" << 2 << false;
    QTest::newRow("telegram takes float") << code << 9 << "2 Byte(float)" << 8 << true;
    QTest::newRow("unknown length kept") << code << 9 << "14 Byte" << 2 << false;
    QTest::newRow("missing length kept") << code << 9 << "" << 2 << false;
    const int fixed = int(AddrTarget::LengthRule::Fixed);
    // Under the Fixed rule the field is set to the limit, 4 here, whatever length was dropped, and
    // takesDroppedLength still reports false.
    QTest::newRow("dimming value is one byte") << fixed << 4 << "1 Bit" << 4 << false;
    const int volume = int(AddrTarget::LengthRule::VolumeType);
    // Under the VolumeType rule both one-byte texts store 1 and "1 Bit" stores 0, while the
    // two-byte texts leave the 2 in place.
    QTest::newRow("volume 1 Byte") << volume << 0 << "1 Byte" << 1 << true;
    QTest::newRow("volume percent") << volume << 0 << "1 Byte(0...100%)" << 1 << true;
    QTest::newRow("volume 1 Bit") << volume << 0 << "1 Bit" << 0 << true;
    QTest::newRow("volume 2 Byte kept") << volume << 0 << "2 Byte" << 2 << false;
    QTest::newRow("volume float kept") << volume << 0 << "2 Byte(float)" << 2 << false;
    const int none = int(AddrTarget::LengthRule::None);
    QTest::newRow("address only") << none << 0 << "1 Byte" << 2 << false;
}

void tst_AddrTarget::droppedLengthIsStoredOnlyWhereTheObjectTakesIt()
{
    QFETCH(int, rule);
    QFETCH(int, limit);
    QFETCH(QString, dropped);
    QFETCH(int, stored);
    QFETCH(bool, taken);

    QString addr = QStringLiteral("9/9/9");
    int length = 2;
    // The target holds pointers to addr and length, which are locals that outlive it, so assign
    // writes straight into them.
    const AddrTarget target{"x", &addr, &length, AddrTarget::LengthRule(rule), limit};
    QCOMPARE(target.takesDroppedLength(dropped), taken);
    QCOMPARE(target.lengthAfter(dropped), stored);
    // assign succeeds even where the length is kept, because a non-empty address is enough for it
    // to write.
    QVERIFY(target.assign(QStringLiteral("1/2/3"), dropped));
    QCOMPARE(addr, QStringLiteral("1/2/3"));
    QCOMPARE(length, stored);
}

void tst_AddrTarget::emptyAddressWritesNothing()
{
    QString addr = QStringLiteral("9/9/9");
    int length = 2;
    const AddrTarget target = AddrTarget::code("x", &addr, &length, 6);
    // An empty address makes assign return false, and neither field changes, whatever length comes
    // with it.
    QVERIFY(!target.assign(QString(), QStringLiteral("1 Bit")));
    QCOMPARE(addr, QStringLiteral("9/9/9"));
    QCOMPARE(length, 2);
}

QTEST_GUILESS_MAIN(tst_AddrTarget)
#include "tst_addrtarget.moc"
