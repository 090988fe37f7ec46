/*
 * Checks how StoredValue reads database columns. toInt turns integers, reals and numeric text into
 * an int, rounding halves away from zero and clamping to int's range; other text, NULL and invalid
 * values read as 0. toText and toBool read text and flag columns, and decodeTelegramValue picks a
 * decoding by the telegram's length code. The two local encoders produce the raw numbers the panel
 * stores, so the decoders are checked by round trip over every value the editor allows.
 */
#include "export/storedvalue.h"

#include <QtTest>

// The encodings the panel database uses for custom telegram values (percent and the KNX
// two-octet float), written here from the panel's rules so the decoders can be checked
// against every value the custom telegram editor allows.
static int encodePercent(int value)
{
    // Integer division truncates: 50 becomes 12750 / 100 = 127 and 1 becomes 2, so the decoder
    // must read 127 back as 50 and 2 as 1.
    return value * 255 / 100;
}

static int encodeKnxFloat(int hundredths)
{
    int m = hundredths;
    int e = 0;
    // The mantissa has eleven signed bits (-2048 to 2047); each halving costs one exponent step.
    // For 2049: m becomes (2049 + 1) / 2 = 1025 and e becomes 1, which reads back as 1025 * 2 =
    // 2050.
    while (m < -2048 || m > 2047) {
        // Halve, rounding half away from zero.
        m = (m >= 0) ? (m + 1) / 2 : (m - 1) / 2;
        ++e;
    }
    // The exponent goes in bits 11 to 14 (e * 2048), the mantissa's low eleven two's-complement
    // bits below it, and bit 15 is the sign.
    return e * 2048 + (m & 0x7FF) + (m < 0 ? 0x8000 : 0);
}

class tst_StoredValue : public QObject
{
    Q_OBJECT

private slots:
    void integerColumnsReadAsTheirNumber_data();
    void integerColumnsReadAsTheirNumber();
    void textAndFlagColumns();
    void telegramValuesDecodeByLengthCode_data();
    void telegramValuesDecodeByLengthCode();
    void everyPercentReadsBackAsWritten();
    void knxFloatRoundTripsWithinOneStep();
};

void tst_StoredValue::integerColumnsReadAsTheirNumber_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");

    QTest::newRow("integer") << QVariant(qlonglong(42)) << 42;
    QTest::newRow("negative integer") << QVariant(qlonglong(-15)) << -15;
    QTest::newRow("real rounds half up") << QVariant(120.5) << 121;
    QTest::newRow("real rounds down") << QVariant(12.4) << 12;
    QTest::newRow("negative real rounds away from zero") << QVariant(-45.5) << -46;
    QTest::newRow("numeric text") << QVariant(QStringLiteral("101")) << 101;
    QTest::newRow("numeric text with blanks") << QVariant(QStringLiteral(" 7 ")) << 7;
    QTest::newRow("text with a fraction") << QVariant(QStringLiteral("12.5")) << 13;
    QTest::newRow("image name is no number") << QVariant(QStringLiteral("icon3")) << 0;
    QTest::newRow("curtain button name") << QVariant(QStringLiteral("o_103")) << 0;
    QTest::newRow("time text") << QVariant(QStringLiteral("08:30")) << 0;
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << 0;
    // A row typed as an integer column but holding no number.
    QTest::newRow("NULL") << QVariant(QMetaType(QMetaType::LongLong)) << 0;
    QTest::newRow("invalid") << QVariant() << 0;
    // 2^40 does not fit in an int, so the largest int is expected.
    QTest::newRow("too large integer is clamped")
        << QVariant(qlonglong(1) << 40) << std::numeric_limits<int>::max();
    QTest::newRow("too small real is clamped") << QVariant(-1e300) << std::numeric_limits<int>::min();
    QTest::newRow("not a number text") << QVariant(QStringLiteral("nan")) << 0;
}

void tst_StoredValue::integerColumnsReadAsTheirNumber()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    QCOMPARE(StoredValue::toInt(stored), expected);
}

void tst_StoredValue::textAndFlagColumns()
{
    // A null text column stays null rather than becoming an empty string.
    QVERIFY(StoredValue::toText(QVariant(QMetaType(QMetaType::QString))).isNull());
    QCOMPARE(StoredValue::toText(QVariant(QStringLiteral("1/2/3"))), QStringLiteral("1/2/3"));
    QCOMPARE(StoredValue::toText(QVariant(qlonglong(100))), QStringLiteral("100"));
    QCOMPARE(StoredValue::toBool(QVariant(qlonglong(1))), true);
    QCOMPARE(StoredValue::toBool(QVariant(qlonglong(0))), false);
    // The text "yes" is not read as true.
    QCOMPARE(StoredValue::toBool(QVariant(QStringLiteral("yes"))), false);
    QCOMPARE(StoredValue::toBool(QVariant()), false);
}

void tst_StoredValue::telegramValuesDecodeByLengthCode_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");

    // Codes 4 and 5 pass the raw value through unchanged; code 9 has no decoding and reads as 0.
    QTest::newRow("1 Byte as is") << 4 << 200 << 200;
    QTest::newRow("2 Byte as is") << 5 << 65535 << 65535;
    QTest::newRow("percent 255") << 6 << 255 << 100;
    QTest::newRow("percent 127 is 50") << 6 << 127 << 50;
    QTest::newRow("percent 2 is 1") << 6 << 2 << 1;
    QTest::newRow("percent 0") << 6 << 0 << 0;
    QTest::newRow("percent out of range is bounded") << 6 << 1000 << 100;
    QTest::newRow("percent negative is bounded") << 6 << -5 << 0;
    // Code 7 reads the low sixteen bits as signed, so 65535 is -1 and 0x8000 is -32768.
    QTest::newRow("signed -1") << 7 << 65535 << -1;
    QTest::newRow("signed lowest") << 7 << 0x8000 << -32768;
    QTest::newRow("signed positive") << 7 << 32767 << 32767;
    QTest::newRow("float 21.00") << 8 << encodeKnxFloat(2100) << 2100;
    QTest::newRow("float -1.00") << 8 << encodeKnxFloat(-100) << -100;
    QTest::newRow("float 2049 has a step of 2") << 8 << encodeKnxFloat(2049) << 2050;
    QTest::newRow("float zero") << 8 << 0 << 0;
    // 0x7FFF is exponent 15 with mantissa 2047: 2047 * 32768 = 67076096.
    QTest::newRow("float largest") << 8 << 0x7FFF << 67076096;
    // 0xF800 sets the sign with exponent 15 and mantissa bits 0, giving -2048 * 32768.
    QTest::newRow("float smallest") << 8 << 0xF800 << -67108864;
    // Only the low sixteen bits count, so 0x10064 reads as 0x64 = 100.
    QTest::newRow("float ignores bits above 16") << 8 << (0x10000 | 0x0064) << 100;
    QTest::newRow("unknown code") << 9 << 123 << 0;
}

void tst_StoredValue::telegramValuesDecodeByLengthCode()
{
    QFETCH(int, length);
    QFETCH(int, raw);
    QFETCH(int, expected);
    QCOMPARE(StoredValue::decodeTelegramValue(length, raw), expected);
}

void tst_StoredValue::everyPercentReadsBackAsWritten()
{
    // Covers every percent from 0 to 100, so any truncation in the encoder must be undone by the
    // decoder.
    for (int value = 0; value <= 100; ++value)
        QCOMPARE(StoredValue::percentFromBusByte(encodePercent(value)), value);
}

void tst_StoredValue::knxFloatRoundTripsWithinOneStep()
{
    // In range of the eleven-bit mantissa the float is exact; beyond it the step doubles
    // with every exponent, and the value read back is the nearest representable one.
    for (int v = -2048; v <= 2047; ++v)
        QCOMPARE(StoredValue::knxFloatToHundredths(encodeKnxFloat(v)), v);
    // Beyond it, every exponent and mantissa the panel can send reads back as M * 2^E.
    for (int e = 0; e <= 15; ++e) {
        // These mantissas test both ends, the sign change and the middle of each half; e from 0 to
        // 15 covers every value the four exponent bits hold.
        for (int m : {-2048, -1025, -1, 0, 1, 1023, 2047}) {
            // The same packing as encodeKnxFloat but with no halving, so the exact value m * 2^e
            // is expected.
            const int raw = e * 2048 + (m & 0x7FF) + (m < 0 ? 0x8000 : 0);
            QCOMPARE(StoredValue::knxFloatToHundredths(raw), m * (1 << e));
        }
    }
}

// Runs without an application object, since these tests make no widgets.
QTEST_APPLESS_MAIN(tst_StoredValue)
#include "tst_storedvalue.moc"
