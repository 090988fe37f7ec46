/*
 * Checks the RS485 telegram builder and its three check routines against fixed expected texts. In
 * the first data-driven pair, each row gives an address, a function, a value and a verify mode to
 * either the send builder or the feedback builder. The whole hex text is then compared, so a
 * changed byte, byte order or check pair fails that row. The second pair runs the static CRC,
 * Modbus CRC and XOR routines over known inputs. The last slot pins the hex text format that every
 * telegram string uses.
 */
#include "rs485/crc_check.h"

#include <QtTest>

// The telegrams are what the panel puts on the bus: every byte and both check bytes must be
// exactly what the bus devices expect.
class TestCrcCheck : public QObject
{
    Q_OBJECT

private slots:
    void telegramsCarryAddressFunctionValueAndCheckBytes_data();
    void telegramsCarryAddressFunctionValueAndCheckBytes();
    void checkRoutinesOverKnownInputs_data();
    void checkRoutinesOverKnownInputs();
    void hexTextIsUpperCasePairsSeparatedByBlanks();
};

namespace {

// Picks which builder a row runs. The enum needs the metatype registration below so it can be
// stored in a QTest data column.
enum Direction { Send, Feedback };

} // namespace

// Without this registration, QTest::addColumn<Direction> and QFETCH cannot hold the enum.
Q_DECLARE_METATYPE(Direction)

void TestCrcCheck::telegramsCarryAddressFunctionValueAndCheckBytes_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("telegram");

    // Each part around the slash becomes one byte read as hex, so "1/2" gives bytes 01 02 and
    // "11/01" gives 11 01 in the rows that use a and f.
    const QString a = QStringLiteral("1/2");
    const QString f = QStringLiteral("11/01");
    // One content in every verify mode, both directions.
    QTest::newRow("send, CRC") << Send << a << f << 1 << 0 << "A5 5A 01 02 11 01 00 01 00 00 40 BF";
    // Feedback swaps the start bytes to 5A A5, so its CRC and Modbus check pairs differ from the
    // send rows. The XOR rows agree because XOR does not depend on byte order.
    QTest::newRow("feedback, CRC") << Feedback << a << f << 1 << 0 << "5A A5 01 02 11 01 00 01 00 00 30 B8";
    QTest::newRow("send, XOR") << Send << a << f << 1 << 1 << "A5 5A 01 02 11 01 00 01 00 00 00 ED";
    QTest::newRow("feedback, XOR") << Feedback << a << f << 1 << 1 << "5A A5 01 02 11 01 00 01 00 00 00 ED";
    QTest::newRow("send, Modbus") << Send << a << f << 1 << 2 << "A5 5A 01 02 11 01 00 01 00 00 69 7B";
    QTest::newRow("feedback, Modbus") << Feedback << a << f << 1 << 2 << "5A A5 01 02 11 01 00 01 00 00 19 7C";
    // Modes 3 and -1 are outside 0 to 2, and these rows expect both check bytes to be 00.
    QTest::newRow("send, mode 3") << Send << a << f << 1 << 3 << "A5 5A 01 02 11 01 00 01 00 00 00 00";
    QTest::newRow("feedback, mode 3") << Feedback << a << f << 1 << 3 << "5A A5 01 02 11 01 00 01 00 00 00 00";
    QTest::newRow("send, mode -1") << Send << a << f << 1 << -1 << "A5 5A 01 02 11 01 00 01 00 00 00 00";
    // Value 0 puts 00 in the value byte, and the check pair changes with it.
    QTest::newRow("send close, CRC") << Send << a << f << 0 << 0 << "A5 5A 01 02 11 01 00 00 00 00 11 7F";
    QTest::newRow("feedback close, CRC") << Feedback << a << f << 0 << 0 << "5A A5 01 02 11 01 00 00 00 00 61 78";

    // Other devices, functions and values.
    QTest::newRow("curtain stop") << Send << a << "13/01" << 2 << 0 << "A5 5A 01 02 13 01 00 02 00 00 B1 5D";
    QTest::newRow("show temperature") << Feedback << "3/4" << "14/04" << 1 << 2 << "5A A5 03 04 14 04 00 01 00 00 32 F0";
    QTest::newRow("air condition open") << Send << "3/4" << "14/00" << 1 << 0 << "A5 5A 03 04 14 00 00 01 00 00 9A F3";
    QTest::newRow("air condition closed") << Feedback << "3/4" << "14/00" << 0 << 0 << "5A A5 03 04 14 00 00 00 00 00 BB 34";

    // Only the low 8 bits of each number reach the bus; what is no number gives 00.
    QTest::newRow("out of range, not hex") << Send << "300/-1" << "1g/FF" << 258 << 1 << "A5 5A 2C FF 00 FF 00 02 00 00 00 D1";
    // 256 is 0x100, so its low byte, 00, is what reaches the value position.
    QTest::newRow("value 256") << Send << a << f << 256 << 3 << "A5 5A 01 02 11 01 00 00 00 00 00 00";
    // Lower-case hex input is accepted and printed upper-case.
    QTest::newRow("lower-case hex") << Send << a << "1a/0b" << 1 << 3 << "A5 5A 01 02 1A 0B 00 01 00 00 00 00";
    // A lone slash splits into two empty parts, and each gives 00.
    QTest::newRow("lone slash") << Send << "/" << "/" << 1 << 3 << "A5 5A 00 00 00 00 00 01 00 00 00 00";
    // Only the first two slash-separated parts are read; a third part changes nothing.
    QTest::newRow("third part ignored") << Send << "1/2/3" << "11/01/7" << 1 << 3 << "A5 5A 01 02 11 01 00 01 00 00 00 00";
    // Text without a slash fills the first byte and leaves the second at 00.
    QTest::newRow("address without slash") << Feedback << "5" << f << 1 << 3 << "5A A5 05 00 11 01 00 01 00 00 00 00";
    QTest::newRow("function without slash") << Send << a << "1A" << 1 << 3 << "A5 5A 01 02 1A 00 00 01 00 00 00 00";
    // 4294967297 is 2^32+1, whose low byte would be 01. The row expects 00, so a number too large
    // for 32 bits counts as no number rather than being cut down.
    QTest::newRow("number beyond 32 bits") << Send << "4294967297/2" << f << 1 << 3 << "A5 5A 00 02 11 01 00 01 00 00 00 00";

    // Nothing to send to.
    QTest::newRow("empty address") << Send << "" << f << 1 << 0 << "0";
    QTest::newRow("null address") << Feedback << QString() << f << 1 << 0 << "0";
    QTest::newRow("empty function") << Send << a << "" << 1 << 0 << "0";
    QTest::newRow("empty function, feedback") << Feedback << a << QString() << 1 << 2 << "0";
}

void TestCrcCheck::telegramsCarryAddressFunctionValueAndCheckBytes()
{
    QFETCH(Direction, direction);
    QFETCH(QString, address);
    QFETCH(QString, function);
    QFETCH(int, value);
    QFETCH(int, mode);
    QFETCH(QString, telegram);

    QObject owner;
    const CRC_check *builder = new CRC_check(&owner);
    // Both builders are called through a const pointer, so they must be const members.
    const QString text = direction == Send
            ? builder->makeSendMessage(address, function, value, mode)
            : builder->makeFeedbackMessage(address, function, value, mode);
    QCOMPARE(text, telegram);
}

void TestCrcCheck::checkRoutinesOverKnownInputs_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    QTest::addColumn<int>("modbus");
    QTest::addColumn<int>("xorByte");

    // The CRCs come with their register's bytes swapped: 0xF168 and 0x5749 over "abc".
    QTest::newRow("abc") << QByteArray("abc") << 0x68F1 << 0x4957 << 0x60;
    // Empty input pins what each routine returns when no byte is processed; XOR over nothing is 0.
    QTest::newRow("nothing") << QByteArray() << 0xE0C1 << 0xFFFF << 0x00;
}

void TestCrcCheck::checkRoutinesOverKnownInputs()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QFETCH(int, modbus);
    QFETCH(int, xorByte);

    QCOMPARE(int(CRC_check::crcCheck(data.constData(), int(data.size()))), crc);
    QCOMPARE(int(CRC_check::modbusCrcCheck(data.constData(), int(data.size()))), modbus);
    // Only the low 8 bits are compared, taken through quint8 so that a returned value of 0x80 or
    // more cannot be sign-extended.
    QCOMPARE(int(quint8(CRC_check::xorCheck(data.constData(), int(data.size())))), xorByte);
    // A negative length must give 0 and not walk the buffer.
    QCOMPARE(int(CRC_check::xorCheck(data.constData(), -1)), 0);
}

void TestCrcCheck::hexTextIsUpperCasePairsSeparatedByBlanks()
{
    // An empty array gives empty text, not a lone blank.
    QCOMPARE(CRC_check::toHexText(QByteArray()), QString());
    // Each byte becomes two upper-case digits, a zero byte prints as 00, and single blanks
    // separate the pairs with none at the end.
    QCOMPARE(CRC_check::toHexText(QByteArray("\x0a\xff\x00", 3)), QStringLiteral("0A FF 00"));
}

QTEST_GUILESS_MAIN(TestCrcCheck)
#include "tst_crc_check.moc"
