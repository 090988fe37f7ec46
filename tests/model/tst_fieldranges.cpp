/*
 * Checks the three FieldRanges lookups, sceneValue, customValue and objectValue, that map a length
 * code to a minimum and maximum. One table drives all three, with the field column picking the
 * lookup for each row.
 */
#include "model/fieldranges.h"

#include <QtTest>

// The ranges the property tree and the setting dialogs share, where they follow a length code.
class tst_FieldRanges : public QObject
{
    Q_OBJECT

private slots:
    void byLengthCode_data();
    void byLengthCode();
};

void tst_FieldRanges::byLengthCode_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // The scene range stops at 63 once the code reaches 6 Bit, even for the byte codes and for an
    // unknown code.
    QTest::newRow("scene 1 Bit") << "scene" << 0 << 0 << 1;
    QTest::newRow("scene 6 Bit") << "scene" << 3 << 0 << 63;
    QTest::newRow("scene 1 Byte stays at 63") << "scene" << 4 << 0 << 63;
    QTest::newRow("scene 2 Byte stays at 63") << "scene" << 5 << 0 << 63;
    QTest::newRow("scene unknown code") << "scene" << 8 << 0 << 63;
    QTest::newRow("custom percent") << "custom" << 6 << 0 << 100;
    QTest::newRow("custom signed") << "custom" << 7 << -32768 << 32767;
    QTest::newRow("custom float in hundredths") << "custom" << 8 << -67108864 << 67076096;
    QTest::newRow("custom unknown code") << "custom" << 12 << 0 << 1;
    // Object ranges exist for the first six codes only; code 6 and above, or a negative code, fall
    // back to 0..1.
    QTest::newRow("object 4 Bit") << "object" << 2 << 0 << 15;
    QTest::newRow("object 2 Byte") << "object" << 5 << 0 << 65535;
    QTest::newRow("object code beyond the six") << "object" << 6 << 0 << 1;
    QTest::newRow("object negative code") << "object" << -1 << 0 << 1;
}

void tst_FieldRanges::byLengthCode()
{
    QFETCH(QString, field);
    QFETCH(int, code);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    // Any field name other than scene or custom goes to objectValue.
    const FieldRanges::Range range = field == QLatin1String("scene")    ? FieldRanges::sceneValue(code)
                                     : field == QLatin1String("custom") ? FieldRanges::customValue(code)
                                                                        : FieldRanges::objectValue(code);
    QCOMPARE(range.minimum, minimum);
    QCOMPARE(range.maximum, maximum);
}

QTEST_GUILESS_MAIN(tst_FieldRanges)
#include "tst_fieldranges.moc"
