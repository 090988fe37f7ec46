#include "addressfixture.h"

#include "addresses/addresslistfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace AddressFixture;

namespace {

const QByteArray EsfHeader("\"Group name\"\t\"Address\"\t\"Central function\"\t\"Unfiltered\"\t\r\n");

QByteArray esfLine(const QByteArray &groups, const QByteArray &name, const QByteArray &type)
{
    return groups + '\t' + name + '\t' + type + "\tLow\t\r\n";
}

QStringList rowsOf(const QList<GroupAddrData> &records)
{
    QStringList rows;
    for (const GroupAddrData &record : records)
        rows << AddressListFile::rowText(record, 0);
    return rows;
}

} // namespace

class tst_AddressListFile : public QObject
{
    Q_OBJECT

private slots:
    void fileGivesRowsOrOneMessage_data();
    void fileGivesRowsOrOneMessage();
    void missingOrOversizedFileIsNamed();
    void exportWritesRowsWithCrLfInUtf8_data();
    void exportWritesRowsWithCrLfInUtf8();
    void exportedListReadsBack();
    void failedExportLeavesTheFileAsItWas();
    void rowTextFollowsTheBusFamily();

private:
    QTemporaryDir m_dir;
};

void tst_AddressListFile::fileGivesRowsOrOneMessage_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("badLine"); // 0: no line named; -1: no message at all

    const QByteArray hall = esfLine("Lighting.Ground floor.1/2/3", "Hall light", "EIS 1 'Switching' (1 Bit)");
    QTest::newRow("esf line") << "esf" << EsfHeader + hall << QStringList{"1/2/3;1 Bit;Hall light"} << -1;
    QTest::newRow("esf line without its last tab")
        << "esf" << EsfHeader + "Lighting.Ground floor.1/2/3\tHall light\tEIS 1 'Switching' (1 Bit)\tLow\r\n"
        << QStringList() << 2;
    QTest::newRow("esf group name holding a dot")
        << "esf" << EsfHeader + esfLine("Lighting.Floor 1.5.1/2/3", "Hall", "(1 Bit)") << QStringList{"1/2/3;1 Bit;Hall"}
        << -1;
    QTest::newRow("esf length with parentheses of its own")
        << "esf" << EsfHeader + esfLine("A.B.1/2/3", "Dim", "EIS 6 'Relative Value' (1 Byte(0...100%))")
        << QStringList{"1/2/3;1 Byte(0...100%);Dim"} << -1;
    QTest::newRow("esf type without length") << "esf" << EsfHeader + hall + esfLine("A.B.1/2/4", "x", "EIS 1")
                                             << QStringList() << 3;
    QTest::newRow("esf unbalanced length") << "esf" << EsfHeader + esfLine("A.B.1/2/4", "x", "EIS 1 1 Bit)")
                                           << QStringList() << 2;
    QTest::newRow("esf two groups only") << "esf" << EsfHeader + esfLine("A.1/2/4", "x", "(1 Bit)") << QStringList()
                                         << 2;
    QTest::newRow("esf address out of range") << "esf" << EsfHeader + esfLine("A.B.16/0/0", "x", "(1 Bit)")
                                              << QStringList() << 2;
    QTest::newRow("esf address 0/0/0") << "esf" << EsfHeader + esfLine("A.B.0/0/0", "x", "(1 Bit)") << QStringList()
                                       << 2;
    QTest::newRow("esf name holding a semicolon")
        << "esf" << EsfHeader + esfLine("A.B.1/2/3", "Hall;light", "(1 Bit)") << QStringList{"1/2/3;1 Bit;Hall,light"}
        << -1;
    QTest::newRow("esf header only") << "esf" << EsfHeader << QStringList() << 0;
    QTest::newRow("esf empty") << "esf" << QByteArray() << QStringList() << 0;
    QTest::newRow("esf blank line skipped")
        << "esf" << EsfHeader + hall + "\r\n" + esfLine("A.B.1/2/4", "Stair", "(1 Byte)")
        << QStringList{"1/2/3;1 Bit;Hall light", "1/2/4;1 Byte;Stair"} << -1;
    QTest::newRow("esf line feeds only")
        << "esf" << QByteArray("header\nA.B.1/2/3\tHall\t(2 Byte)\tLow\t\n") << QStringList{"1/2/3;2 Byte;Hall"} << -1;
    QTest::newRow("esf GB18030 name") << "esf" << EsfHeader + esfLine("A.B.1/2/3", "\xD6\xD0\xCE\xC4", "(1 Bit)")
                                      << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文")} << -1;
    QTest::newRow("esf bytes GB18030 cannot decode")
        << "esf" << EsfHeader + hall + esfLine("A.B.1/2/4", "\x81\x20", "(1 Bit)") << QStringList() << 3;
    QTest::newRow("esf character cut off at the line end")
        << "esf" << EsfHeader + "A.B.1/2/4\tx\t(1 Bit)\tLow\t\x81\r\n" << QStringList() << 2;
    QTest::newRow("esf UTF-8 with byte-order mark")
        << "esf" << "\xEF\xBB\xBF" + EsfHeader + esfLine("A.B.1/2/3", "\xE4\xB8\xAD\xE6\x96\x87", "(1 Bit)")
        << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文")} << -1;

    QTest::newRow("addr line") << "addr" << QByteArray("1/2/3;1 Bit;Hall light\r\n")
                               << QStringList{"1/2/3;1 Bit;Hall light"} << -1;
    QTest::newRow("addr line feeds, no final line end")
        << "addr" << QByteArray("1/2/3;1 Bit;a\n1/2/4;2 Byte(float);b") << QStringList{"1/2/3;1 Bit;a", "1/2/4;2 Byte(float);b"}
        << -1;
    QTest::newRow("addr dotted address") << "addr" << QByteArray("1.2.3;1 Bit;x\r\n") << QStringList{"1/2/3;1 Bit;x"}
                                         << -1;
    QTest::newRow("addr empty name") << "addr" << QByteArray("1/2/3;1 Bit;\r\n") << QStringList{"1/2/3;1 Bit;"} << -1;
    QTest::newRow("addr name cut by semicolons") << "addr" << QByteArray("1/2/3;1 Bit;Hall;light\r\n")
                                                 << QStringList{"1/2/3;1 Bit;Hall,light"} << -1;
    QTest::newRow("addr blank lines skipped") << "addr" << QByteArray("\r\n1/2/3;1 Bit;a\r\n\r\n  \r\n1/2/4;1 Bit;b\r\n")
                                              << QStringList{"1/2/3;1 Bit;a", "1/2/4;1 Bit;b"} << -1;
    QTest::newRow("addr RS485 line") << "addr" << QByteArray("1/2/3;1 Bit;a\r\n12/7;Pump\r\n") << QStringList() << 2;
    QTest::newRow("addr address out of range") << "addr" << QByteArray("20/0/0;1 Bit;x\r\n") << QStringList() << 1;
    QTest::newRow("addr empty address") << "addr" << QByteArray(";1 Bit;x\r\n") << QStringList() << 1;
    QTest::newRow("addr empty file") << "addr" << QByteArray() << QStringList() << 0;
    QTest::newRow("addr bytes UTF-8 cannot decode") << "addr" << QByteArray("1/2/3;1 Bit;a\r\n1/2/4;1 Bit;\xC3\x28\r\n")
                                                    << QStringList() << 2;
}

// A file either gives all its rows or one message naming the file (and its first bad
// line); then the import hands over nothing and the list stays as it was.
void tst_AddressListFile::fileGivesRowsOrOneMessage()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(int, badLine);

    const QString path = m_dir.filePath(QStringLiteral("list.") + suffix);
    QVERIFY(writeBytes(path, bytes));
    const AddressListFile::Result result =
        suffix == QLatin1String("esf") ? AddressListFile::readEsf(path) : AddressListFile::readAddr(path);
    QCOMPARE(rowsOf(result.records), rows);
    QCOMPARE(result.ok(), badLine < 0);
    if (badLine >= 0)
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
    if (badLine > 0)
        QVERIFY2(result.error.contains(QStringLiteral("line %1").arg(badLine)), qPrintable(result.error));
}

void tst_AddressListFile::missingOrOversizedFileIsNamed()
{
    const QString missing = m_dir.filePath(QStringLiteral("gone.addr"));
    AddressListFile::Result result = AddressListFile::readAddr(missing);
    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(QDir::toNativeSeparators(missing)));

    // Good lines all through, one byte over the limit.
    const QString big = m_dir.filePath(QStringLiteral("big.addr"));
    const QByteArray line("1/2/3;1 Bit;x\r\n");
    QByteArray bytes = line.repeated(int(AddressListFile::MaxFileSize / line.size()) + 1);
    bytes.truncate(int(AddressListFile::MaxFileSize + 1));
    QVERIFY(writeBytes(big, bytes));
    result = AddressListFile::readAddr(big);
    QVERIFY(result.records.isEmpty());
    QVERIFY(result.error.contains(QDir::toNativeSeparators(big)));
    QVERIFY(result.error.contains(QStringLiteral("16 MiB")));
}

void tst_AddressListFile::exportWritesRowsWithCrLfInUtf8_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one row") << QStringList{"1/2/3;1 Bit;Hall light"} << QByteArray("1/2/3;1 Bit;Hall light\r\n");
    QTest::newRow("empty list") << QStringList() << QByteArray();
    QTest::newRow("chinese name") << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文"), "1/2/4;2 Byte;"}
                                  << QByteArray("1/2/3;1 Bit;\xE4\xB8\xAD\xE6\x96\x87\r\n1/2/4;2 Byte;\r\n");
}

void tst_AddressListFile::exportWritesRowsWithCrLfInUtf8()
{
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("out.addr"));
    QVERIFY(writeBytes(path, "an older list that is replaced"));
    QString error;
    QVERIFY(AddressListFile::writeAddr(path, rows, &error));
    QCOMPARE(bytesOf(path), bytes);
}

void tst_AddressListFile::exportedListReadsBack()
{
    const QList<GroupAddrData> records = {{"1/2/3", "Hall light", "1 Bit"},
                                          {"15/7/255", QString::fromUtf8("中文"), "2 Byte(float)"},
                                          {"0/0/1", QString(), "1 Byte"}};
    QStringList rows;
    for (const GroupAddrData &record : records)
        rows << AddressListFile::rowText(record, 0);
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.addr"));
    QString error;
    QVERIFY(AddressListFile::writeAddr(path, rows, &error));
    const AddressListFile::Result result = AddressListFile::readAddr(path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.records, records);
}

void tst_AddressListFile::failedExportLeavesTheFileAsItWas()
{
    // The replacement is written beside the file first; a name as long as the file system
    // allows leaves no room for that, so the write fails after the file exists.
    const QString path = m_dir.filePath(QString(250, QLatin1Char('a')) + QStringLiteral(".addr"));
    QVERIFY(writeBytes(path, "1/2/3;1 Bit;kept\r\n"));
    QString error;
    QVERIFY(!AddressListFile::writeAddr(path, {"4/5/6;1 Bit;new"}, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(bytesOf(path), QByteArray("1/2/3;1 Bit;kept\r\n"));
}

void tst_AddressListFile::rowTextFollowsTheBusFamily()
{
    const GroupAddrData record{"12/7", "Pump", "1 Bit"};
    QCOMPARE(AddressListFile::rowText(record, 49), QStringLiteral("12/7;1 Bit;Pump"));
    QCOMPARE(AddressListFile::rowText(record, 50), QStringLiteral("12/7;Pump"));
    QCOMPARE(AddressListFile::rowText(record, 99), QStringLiteral("12/7;Pump"));
    QCOMPARE(AddressListFile::rowText({"1/2/3", QString(), "1 Byte"}, 0), QStringLiteral("1/2/3;1 Byte;"));
}

QTEST_GUILESS_MAIN(tst_AddressListFile)
#include "tst_addresslistfile.moc"
