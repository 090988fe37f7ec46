/*
 * Tests AddressListFile, which turns address list files into GroupAddrData records and writes them
 * back. read takes a format (.esf export or .addr list), a path or a Source from load, and an
 * encoding; it gives either all rows or one error naming the file and its first refused line. load
 * marks bytes that are valid UTF-8, and read then uses UTF-8 instead of the chosen encoding.
 * writeAddr writes rows as UTF-8 with CRLF and leaves the old file in place when it fails. rowText
 * formats a record by bus family; every data row is written byte for byte into one temporary
 * directory.
 */
#include "addressfixture.h"

#include "filesizelimit.h"

#include "addresses/addresslistfile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace AddressFixture;

namespace {

const QByteArray EsfHeader("\"Group name\"\t\"Address\"\t\"Central function\"\t\"Unfiltered\"\t\r\n");

// Columns are group path, name and type, tab-separated. The address is the last dotted piece of
// the group path and the length is the type's parenthesised part. A line must end in a tab: row
// "esf line without its last tab" is refused.
QByteArray esfLine(const QByteArray &groups, const QByteArray &name, const QByteArray &type)
{
    return groups + '\t' + name + '\t' + type + "\tLow\t\r\n";
}

// Any suffix other than "esf" reads as an .addr list.
AddressListFile::Format formatOf(const QString &suffix)
{
    return suffix == QLatin1String("esf") ? AddressListFile::Format::Esf : AddressListFile::Format::Addr;
}

// Bus family 0 gives the KNX form "address;length;name" used in the expected rows.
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
    void encodingIsUtf8WhenValidElseTheChosenOne_data();
    void encodingIsUtf8WhenValidElseTheChosenOne();
    void everyLineEndEndsALine_data();
    void everyLineEndEndsALine();
    void refusedLineSaysWhyInAShortMessage_data();
    void refusedLineSaysWhyInAShortMessage();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void encodingOfferFollowsTheInterfaceLanguage();
    void missingOrOversizedFileIsNamed();
    void exportWritesRowsWithCrLfInUtf8_data();
    void exportWritesRowsWithCrLfInUtf8();
    void exportedListReadsBack();
    void failedExportLeavesTheFileAsItWas();
    void exportRefusesWhatIsNoFileAndGivesTheSystemsReason_data();
    void exportRefusesWhatIsNoFileAndGivesTheSystemsReason();
    void rowTextFollowsTheBusFamily();

private:
    // One directory for the whole test object; rows reuse file names, and writeBytes truncates
    // each file before writing.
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
    // Only the last dotted piece is the address, so a group name may itself hold dots.
    QTest::newRow("esf group name holding a dot")
        << "esf" << EsfHeader + esfLine("Lighting.Floor 1.5.1/2/3", "Hall", "(1 Bit)") << QStringList{"1/2/3;1 Bit;Hall"}
        << -1;
    // The length is the outer parenthesised text, kept with its inner parentheses.
    QTest::newRow("esf length with parentheses of its own")
        << "esf" << EsfHeader + esfLine("A.B.1/2/3", "Dim", "EIS 6 'Relative Value' (1 Byte(0...100%))")
        << QStringList{"1/2/3;1 Byte(0...100%);Dim"} << -1;
    QTest::newRow("esf type without length") << "esf" << EsfHeader + hall + esfLine("A.B.1/2/4", "x", "EIS 1")
                                             << QStringList() << 3;
    QTest::newRow("esf unbalanced length") << "esf" << EsfHeader + esfLine("A.B.1/2/4", "x", "EIS 1 1 Bit)")
                                           << QStringList() << 2;
    // Fewer than three dotted pieces in the group path is refused.
    QTest::newRow("esf two groups only") << "esf" << EsfHeader + esfLine("A.1/2/4", "x", "(1 Bit)") << QStringList()
                                         << 2;
    QTest::newRow("esf address out of range") << "esf" << EsfHeader + esfLine("A.B.16/0/0", "x", "(1 Bit)")
                                              << QStringList() << 2;
    // Main group 16 is out of range, and 0/0/0 is refused as well.
    QTest::newRow("esf address 0/0/0") << "esf" << EsfHeader + esfLine("A.B.0/0/0", "x", "(1 Bit)") << QStringList()
                                       << 2;
    // A semicolon in a name becomes a comma, so the row text keeps exactly three fields.
    QTest::newRow("esf name holding a semicolon")
        << "esf" << EsfHeader + esfLine("A.B.1/2/3", "Hall;light", "(1 Bit)") << QStringList{"1/2/3;1 Bit;Hall,light"}
        << -1;
    // A file without data lines gives a message that names no line (badLine 0).
    QTest::newRow("esf header only") << "esf" << EsfHeader << QStringList() << 0;
    QTest::newRow("esf empty") << "esf" << QByteArray() << QStringList() << 0;
    QTest::newRow("esf blank line skipped")
        << "esf" << EsfHeader + hall + "\r\n" + esfLine("A.B.1/2/4", "Stair", "(1 Byte)")
        << QStringList{"1/2/3;1 Bit;Hall light", "1/2/4;1 Byte;Stair"} << -1;
    // LF-only line ends are read, and the header line may hold anything.
    QTest::newRow("esf line feeds only")
        << "esf" << QByteArray("header\nA.B.1/2/3\tHall\t(2 Byte)\tLow\t\n") << QStringList{"1/2/3;2 Byte;Hall"} << -1;
    QTest::newRow("esf GB18030 name") << "esf" << EsfHeader + esfLine("A.B.1/2/3", "\xD6\xD0\xCE\xC4", "(1 Bit)")
                                      << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文")} << -1;
    QTest::newRow("esf bytes GB18030 cannot decode")
        << "esf" << EsfHeader + hall + esfLine("A.B.1/2/4", "\x81\x20", "(1 Bit)") << QStringList() << 3;
    // An incomplete multibyte sequence at the end of a line is refused rather than joined with the
    // next line.
    QTest::newRow("esf character cut off at the line end")
        << "esf" << EsfHeader + "A.B.1/2/4\tx\t(1 Bit)\tLow\t\x81\r\n" << QStringList() << 2;
    // A UTF-8 byte-order mark is dropped and the file read as UTF-8 although GB18030 is chosen.
    QTest::newRow("esf UTF-8 with byte-order mark")
        << "esf" << "\xEF\xBB\xBF" + EsfHeader + esfLine("A.B.1/2/3", "\xE4\xB8\xAD\xE6\x96\x87", "(1 Bit)")
        << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文")} << -1;

    QTest::newRow("addr line") << "addr" << QByteArray("1/2/3;1 Bit;Hall light\r\n")
                               << QStringList{"1/2/3;1 Bit;Hall light"} << -1;
    QTest::newRow("addr line feeds, no final line end")
        << "addr" << QByteArray("1/2/3;1 Bit;a\n1/2/4;2 Byte(float);b") << QStringList{"1/2/3;1 Bit;a", "1/2/4;2 Byte(float);b"}
        << -1;
    // Dotted addresses are stored with slashes.
    QTest::newRow("addr dotted address") << "addr" << QByteArray("1.2.3;1 Bit;x\r\n") << QStringList{"1/2/3;1 Bit;x"}
                                         << -1;
    QTest::newRow("addr empty name") << "addr" << QByteArray("1/2/3;1 Bit;\r\n") << QStringList{"1/2/3;1 Bit;"} << -1;
    QTest::newRow("addr name cut by semicolons") << "addr" << QByteArray("1/2/3;1 Bit;Hall;light\r\n")
                                                 << QStringList{"1/2/3;1 Bit;Hall,light"} << -1;
    QTest::newRow("addr blank lines skipped") << "addr" << QByteArray("\r\n1/2/3;1 Bit;a\r\n\r\n  \r\n1/2/4;1 Bit;b\r\n")
                                              << QStringList{"1/2/3;1 Bit;a", "1/2/4;1 Bit;b"} << -1;
    // An .addr file holding an RS485 line "address;name" is refused at that line.
    QTest::newRow("addr RS485 line") << "addr" << QByteArray("1/2/3;1 Bit;a\r\n12/7;Pump\r\n") << QStringList() << 2;
    QTest::newRow("addr address out of range") << "addr" << QByteArray("20/0/0;1 Bit;x\r\n") << QStringList() << 1;
    QTest::newRow("addr empty address") << "addr" << QByteArray(";1 Bit;x\r\n") << QStringList() << 1;
    QTest::newRow("addr empty file") << "addr" << QByteArray() << QStringList() << 0;
    QTest::newRow("addr bytes neither UTF-8 nor GB18030") << "addr" << QByteArray("1/2/3;1 Bit;a\r\n1/2/4;1 Bit;\xC3\x28\r\n")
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
    // What a Chinese interface reads, as the tool always read it.
    const AddressListFile::Result result = AddressListFile::read(formatOf(suffix), path, "GB18030");
    // A refused file hands over no records.
    QCOMPARE(rowsOf(result.records), rows);
    QCOMPARE(result.ok(), badLine < 0);
    if (badLine >= 0)
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
    // Only a positive badLine must appear as "line N"; 0 means the message names the file only.
    if (badLine > 0)
        QVERIFY2(result.error.contains(QStringLiteral("line %1").arg(badLine)), qPrintable(result.error));
}

void tst_AddressListFile::encodingIsUtf8WhenValidElseTheChosenOne_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("error"); // a piece of the message; empty: none

    // German and Italian names as Western European Windows writes them.
    const QByteArray german = EsfHeader + esfLine("Licht.EG.1/1/1", "K\xFC" "che Decke", "(1 Bit)")
        + esfLine("Licht.EG.1/1/2", "B\xFC" "ro Licht", "(1 Bit)") + esfLine("Licht.EG.1/1/3", "Flur S\xFC" "d", "(1 Bit)");
    const QStringList germanRows{QString::fromUtf8("1/1/1;1 Bit;Küche Decke"), QString::fromUtf8("1/1/2;1 Bit;Büro Licht"),
                                 QString::fromUtf8("1/1/3;1 Bit;Flur Süd")};
    // utf8 is false: the bytes are not valid UTF-8, so the chosen encoding decides.
    QTest::newRow("Windows-1252 German as Windows-1252") << "esf" << german << QByteArray("Windows-1252") << false
                                                         << germanRows << QString();
    // A Chinese interface reads what it always read: the wrong names the preview shows.
    QTest::newRow("Windows-1252 German as GB18030")
        << "esf" << german << QByteArray("GB18030") << false
        << QStringList{QString::fromUtf8("1/1/1;1 Bit;K點he Decke"), QString::fromUtf8("1/1/2;1 Bit;B黵o Licht"),
                       QString::fromUtf8("1/1/3;1 Bit;Flur S黡")}
        << QString();
    const QByteArray italian = EsfHeader + esfLine("Luci.PT.2/0/1", "Luce \xE8 accesa", "(1 Bit)");
    QTest::newRow("Windows-1252 Italian as Windows-1252") << "esf" << italian << QByteArray("Windows-1252") << false
                                                          << QStringList{QString::fromUtf8("2/0/1;1 Bit;Luce è accesa")}
                                                          << QString();
    QTest::newRow("Windows-1252 Italian as GB18030") << "esf" << italian << QByteArray("GB18030") << false
                                                     << QStringList() << QStringLiteral("as GB18030 in line 2");
    const QByteArray chinese = EsfHeader + esfLine("A.B.1/2/3", "\xD6\xD0\xCE\xC4", "(1 Bit)");
    QTest::newRow("GBK Chinese as GB18030") << "esf" << chinese << QByteArray("GB18030") << false
                                            << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文")} << QString();
    // UTF-8 is read as UTF-8 whatever the form offers.
    const QByteArray utf8 = EsfHeader + esfLine("A.B.1/2/3", "K\xC3\xBC" "che \xE4\xB8\xAD", "(1 Bit)");
    // Valid UTF-8 is read as UTF-8 whichever encoding is chosen, and load reports utf8 true.
    QTest::newRow("UTF-8 without mark, Windows-1252 chosen")
        << "esf" << utf8 << QByteArray("Windows-1252") << true << QStringList{QString::fromUtf8("1/2/3;1 Bit;Küche 中")}
        << QString();
    QTest::newRow("UTF-8 without mark, GB18030 chosen")
        << "esf" << utf8 << QByteArray("GB18030") << true << QStringList{QString::fromUtf8("1/2/3;1 Bit;Küche 中")}
        << QString();
    QTest::newRow("UTF-8 with mark") << "esf" << "\xEF\xBB\xBF" + utf8 << QByteArray("Windows-1252") << true
                                     << QStringList{QString::fromUtf8("1/2/3;1 Bit;Küche 中")} << QString();
    // A byte-order mark commits the file to UTF-8; a broken character is then refused, with no
    // fallback to the chosen encoding.
    QTest::newRow("marked UTF-8 with a broken character")
        << "esf" << "\xEF\xBB\xBF" + EsfHeader + esfLine("A.B.1/2/3", "K\xFC" "che", "(1 Bit)") << QByteArray("Windows-1252")
        << true << QStringList() << QStringLiteral("as UTF-8 in line 2");
    QTest::newRow("addr in Windows-1252") << "addr" << QByteArray("1/2/3;1 Bit;Stra\xDF" "e\r\n") << QByteArray("Windows-1252")
                                          << false << QStringList{QString::fromUtf8("1/2/3;1 Bit;Straße")} << QString();
    QTest::newRow("addr in GB18030") << "addr" << QByteArray("1/2/3;1 Bit;\xD6\xD0\xCE\xC4\r\n") << QByteArray("GB18030")
                                     << false << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文")} << QString();
    QTest::newRow("addr in UTF-8, GB18030 chosen")
        << "addr" << QByteArray("1/2/3;1 Bit;Stra\xC3\x9F" "e\r\n") << QByteArray("GB18030") << true
        << QStringList{QString::fromUtf8("1/2/3;1 Bit;Straße")} << QString();

    // A GB18030 export read as Windows-1252: "Straße" holds the byte 81, which Windows-1252
    // leaves undefined and Qt decodes to the control character U+0081, so the line is
    // refused; "Küche" reads as "K¨¹che", plain text of the wrong encoding, which only the
    // preview can show.
    const QByteArray gb18030 = EsfHeader + esfLine("Licht.EG.1/1/1", "Flur", "(1 Bit)")
        + esfLine("Licht.EG.1/1/2", "Stra\x81\x30\x89\x38" "e", "(1 Bit)")
        + esfLine("Licht.EG.1/1/3", "K\xA8\xB9" "che", "(1 Bit)");
    const QString notText = QStringLiteral("not text in Windows-1252");
    QTest::newRow("GB18030 German as Windows-1252") << "esf" << gb18030 << QByteArray("Windows-1252") << false
                                                   << QStringList() << QStringLiteral("in line 3 a name or length that is ") + notText;
    QTest::newRow("GB18030 German as GB18030")
        << "esf" << gb18030 << QByteArray("GB18030") << false
        << QStringList{"1/1/1;1 Bit;Flur", QString::fromUtf8("1/1/2;1 Bit;Straße"), QString::fromUtf8("1/1/3;1 Bit;Küche")}
        << QString();
    // On its own, this name decodes to plain, wrong characters and is accepted; only the preview
    // can show the mistake.
    QTest::newRow("GB18030 Küche alone as Windows-1252")
        << "esf" << EsfHeader + esfLine("Licht.EG.1/1/3", "K\xA8\xB9" "che", "(1 Bit)") << QByteArray("Windows-1252")
        << false << QStringList{QString::fromUtf8("1/1/3;1 Bit;K¨¹che")} << QString();
    // Each listed byte inside a name is refused as not text in Windows-1252, in both formats; the
    // row names carry the byte in hex.
    for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        const QByteArray name = QByteArray("Hall") + undefined + "light";
        const QByteArray hex = QByteArray(1, undefined).toHex().toUpper();
        QTest::addRow("esf byte %s as Windows-1252", hex.constData())
            << "esf" << EsfHeader + esfLine("A.B.1/2/3", name, "(1 Bit)") << QByteArray("Windows-1252") << false
            << QStringList() << QStringLiteral("in line 2 a name or length that is ") + notText;
        QTest::addRow("addr byte %s as Windows-1252", hex.constData())
            << "addr" << QByteArray("1/2/3;1 Bit;a\r\n1/2/4;1 Bit;") + name + "\r\n" << QByteArray("Windows-1252")
            << false << QStringList() << QStringLiteral("in line 2 a name or length that is ") + notText;
    }
    // Control characters are no name in any encoding, UTF-8 included: C0, DEL and C1.
    QTest::newRow("UTF-8 C0 in a name") << "esf" << EsfHeader + esfLine("A.B.1/2/3", "Hall\x01", "(1 Bit)")
                                        << QByteArray("GB18030") << true << QStringList()
                                        << QStringLiteral("in line 2 a name or length that is not text in UTF-8");
    // DEL in the length field is refused like control characters in a name.
    QTest::newRow("UTF-8 DEL in a length") << "addr" << QByteArray("1/2/3;1 Bit\x7F;Hall\r\n") << QByteArray("GB18030")
                                           << true << QStringList()
                                           << QStringLiteral("in line 1 a name or length that is not text in UTF-8");
    QTest::newRow("UTF-8 C1 in a name") << "esf" << EsfHeader + esfLine("A.B.1/2/3", "Hall\xC2\x85", "(1 Bit)")
                                        << QByteArray("Windows-1252") << true << QStringList()
                                        << QStringLiteral("in line 2 a name or length that is not text in UTF-8");
    // The characters either side of the control ranges are text.
    QTest::newRow("UTF-8 space, tilde, NBSP") << "addr" << QByteArray("1/2/3;1 Bit;a ~\xC2\xA0z\r\n")
                                              << QByteArray("GB18030") << true
                                              << QStringList{QString::fromUtf8("1/2/3;1 Bit;a ~\u00A0z")} << QString();
}

// A file in UTF-8 needs no choice; any other is read in the encoding the installer chose,
// and a choice that does not fit its bytes is refused rather than guessed around.
void tst_AddressListFile::encodingIsUtf8WhenValidElseTheChosenOne()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, chosen);
    QFETCH(bool, utf8);
    QFETCH(QStringList, rows);
    QFETCH(QString, error);

    const QString path = m_dir.filePath(QStringLiteral("encoded.") + suffix);
    QVERIFY(writeBytes(path, bytes));
    // load must succeed on any regular file; only read judges the contents, using the loaded
    // Source and the chosen encoding.
    const AddressListFile::Source source = AddressListFile::load(path);
    QVERIFY2(source.ok(), qPrintable(source.error));
    QCOMPARE(source.utf8, utf8);
    const AddressListFile::Result result = AddressListFile::read(formatOf(suffix), source, chosen);
    QCOMPARE(rowsOf(result.records), rows);
    if (error.isEmpty())
        QVERIFY2(result.ok(), qPrintable(result.error));
    else
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
}

void tst_AddressListFile::everyLineEndEndsALine_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");

    const QStringList three{"1/2/3;1 Bit;a", "1/2/4;1 Byte;b", "1/2/5;2 Byte;c"};
    const QByteArray lines[] = {"A.B.1/2/3\ta\t(1 Bit)\tLow\t", "A.B.1/2/4\tb\t(1 Byte)\tLow\t", "A.B.1/2/5\tc\t(2 Byte)\tLow\t"};
    // Builds an esf file from the three lines, with the given line ends before each line and after
    // the last.
    const auto esf = [&lines](const char *first, const char *second, const char *third, const char *last) {
        return QByteArray("header") + first + lines[0] + second + lines[1] + third + lines[2] + last;
    };
    QTest::newRow("esf CR") << "esf" << esf("\r", "\r", "\r", "\r") << three;
    QTest::newRow("esf LF") << "esf" << esf("\n", "\n", "\n", "") << three;
    QTest::newRow("esf CR LF") << "esf" << esf("\r\n", "\r\n", "\r\n", "\r\n") << three;
    QTest::newRow("esf mixed") << "esf" << esf("\r", "\r\n", "\n", "\r") << three;
    // Extra line ends give blank lines, which are skipped without shifting the rows.
    QTest::newRow("esf CR, blank lines between") << "esf" << esf("\r\r", "\r\r\r", "\r", "") << three;
    QTest::newRow("addr CR") << "addr" << QByteArray("1/2/3;1 Bit;a\r1/2/4;1 Byte;b\r1/2/5;2 Byte;c\r") << three;
    QTest::newRow("addr mixed") << "addr" << QByteArray("1/2/3;1 Bit;a\n1/2/4;1 Byte;b\r\n1/2/5;2 Byte;c") << three;
    // LF followed by CR is two line ends, and the empty line between them is skipped.
    QTest::newRow("addr LF CR counts as two ends") << "addr" << QByteArray("1/2/3;1 Bit;a\n\r1/2/4;1 Byte;b\n\r1/2/5;2 Byte;c")
                                                   << three;
}

// A bare CR (old Mac editors) ends a line as LF and CR LF do: the next line is a row of
// its own, not part of the name before it.
void tst_AddressListFile::everyLineEndEndsALine()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    const QString path = m_dir.filePath(QStringLiteral("lines.") + suffix);
    QVERIFY(writeBytes(path, bytes));
    // All bytes are ASCII, so the encoding has no effect here.
    const AddressListFile::Result result = AddressListFile::read(formatOf(suffix), path, "Windows-1252");
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(rowsOf(result.records), rows);
}

void tst_AddressListFile::refusedLineSaysWhyInAShortMessage_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");

    // Tab and NUL are named in words instead of being quoted.
    const QString refused = QStringLiteral("tab or NUL");
    QTest::newRow("addr tab in the name") << "addr" << QByteArray("1/2/3;1 Bit;a\r\n1/2/4;1 Bit;Hall\tlight\r\n") << 2
                                          << refused;
    QTest::newRow("addr NUL in the name") << "addr" << QByteArray("1/2/3;1 Bit;Hall") + '\0' + "light\r\n" << 1 << refused;
    QTest::newRow("addr tab in the length") << "addr" << QByteArray("1/2/3;1\tBit;Hall\r\n") << 1 << refused;
    QTest::newRow("esf NUL in the name") << "esf" << EsfHeader + esfLine("A.B.1/2/3", QByteArray("Ha\0ll", 5), "(1 Bit)")
                                         << 2 << refused;
    // Any other control character is shown by its number, since the message box would show
    // nothing of it.
    QTest::newRow("addr C0 in the name") << "addr" << QByteArray("1/2/3;1 Bit;Hall\x01light\r\n") << 1
                                         << QStringLiteral("1/2/3;1 Bit;Hall<U+0001>light");
    // The quote shows C1 characters as <U+009D> and tabs as <TAB>.
    QTest::newRow("esf C1 in the name") << "esf" << EsfHeader + esfLine("A.B.1/2/3", "Hall\xC2\x9D", "(1 Bit)") << 2
                                        << QStringLiteral("Hall<U+009D><TAB>(1 Bit)");

    // Main groups 16 to 31 with otherwise valid parts get a range message naming 0-15.
    const QString mainGroup = QStringLiteral("main group is outside 0-15");
    QTest::newRow("addr main group 16") << "addr" << QByteArray("16/0/1;1 Bit;x\r\n") << 1 << mainGroup;
    QTest::newRow("addr main group 31, dotted") << "addr" << QByteArray("1/2/3;1 Bit;a\r\n31.7.255;1 Bit;x\r\n") << 2
                                                << mainGroup;
    QTest::newRow("esf main group 20") << "esf" << EsfHeader + esfLine("A.B.20/3/4", "x", "(1 Bit)") << 2 << mainGroup;
    QTest::newRow("esf main group 16 sub 0") << "esf" << EsfHeader + esfLine("A.B.16/0/0", "x", "(1 Bit)") << 2
                                             << mainGroup;
    const QString malformed = QStringLiteral("malformed line");
    // Main group 32, a middle group above 7 or a sub group above 255 does not match the address
    // pattern at all, so the line is called malformed.
    QTest::newRow("addr main group 32") << "addr" << QByteArray("32/0/1;1 Bit;x\r\n") << 1 << malformed;
    QTest::newRow("addr main group 16, middle 8") << "addr" << QByteArray("16/8/1;1 Bit;x\r\n") << 1 << malformed;
    QTest::newRow("addr main group 16, sub 256") << "addr" << QByteArray("16/0/256;1 Bit;x\r\n") << 1 << malformed;

    // One line of a megabyte: the message quotes its start.
    QTest::newRow("addr one long line") << "addr" << QByteArray("1/2/3") + QByteArray(1024 * 1024, 'x') + "\r\n" << 1
                                        << QStringLiteral("1/2/3xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    QTest::newRow("esf one long line, no line end")
        << "esf" << EsfHeader + QByteArray(1024 * 1024, 'y') << 2 << QStringLiteral("yyyyyyyyyyyyyyyyyyyyyy");
    // The quote shows decoded characters, not raw bytes.
    QTest::newRow("esf long Chinese line")
        << "esf" << EsfHeader + QByteArray("A.B.1/2/3\t") + QByteArray("\xD6\xD0").repeated(5000) << 2
        << QString::fromUtf8("中中中中中中中中中中");
}

// A refused line names its number and why, quoted no longer than a message box can show;
// nothing of the file is kept.
void tst_AddressListFile::refusedLineSaysWhyInAShortMessage()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, says);
    const QString path = m_dir.filePath(QStringLiteral("refused.") + suffix);
    QVERIFY(writeBytes(path, bytes));
    const AddressListFile::Result result = AddressListFile::read(formatOf(suffix), path, "GB18030");
    QVERIFY(result.records.isEmpty());
    QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
    QVERIFY2(result.error.contains(QStringLiteral("line %1").arg(line)), qPrintable(result.error));
    QVERIFY2(result.error.contains(says), qPrintable(result.error));
    // No NUL reaches the message.
    QVERIFY(!result.error.contains(QChar(0)));
    // The quote: at most about 80 characters on the message's last line.
    const QString quote = result.error.section(QLatin1Char('\n'), -1);
    QVERIFY2(quote.size() <= AddressListFile::QuotedLength + 2 * 4, qPrintable(quote));
}

void tst_AddressListFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
    QTest::newRow("link to a named pipe") << "link";
}

// A named pipe would block the program until something writes into it, a device would be
// read as if it were a list: neither is opened.
void tst_AddressListFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QString path = m_dir.filePath(kind + QStringLiteral(".esf"));
    if (kind == QLatin1String("fifo")) {
        // mkfifo creates the pipe with mode 0600; opening it for reading would block until a
        // writer appears.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("device")) {
        // /dev/zero is a character device that reads endlessly.
        path = QStringLiteral("/dev/zero");
    } else {
        const QString fifo = m_dir.filePath(QStringLiteral("behind.esf"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A symbolic link to a pipe is refused too, so the target is judged, not the link itself.
        QVERIFY(QFile::link(fifo, path));
    }
    // Both formats must refuse before parsing.
    for (const auto format : {AddressListFile::Format::Esf, AddressListFile::Format::Addr}) {
        const AddressListFile::Result result = AddressListFile::read(format, path, "GB18030");
        QVERIFY(result.records.isEmpty());
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
        QVERIFY2(result.error.contains(QStringLiteral("only a file can be imported")), qPrintable(result.error));
    }
}

void tst_AddressListFile::encodingOfferFollowsTheInterfaceLanguage()
{
    QCOMPARE(AddressListFile::encodings(), QList<QByteArray>({"GB18030", "Windows-1252"}));
    // Only language index 1 offers GB18030 by default; indexes 0 and 2 offer Windows-1252.
    QCOMPARE(AddressListFile::defaultEncoding(0), QByteArray("Windows-1252"));
    QCOMPARE(AddressListFile::defaultEncoding(1), QByteArray("GB18030"));
    QCOMPARE(AddressListFile::defaultEncoding(2), QByteArray("Windows-1252"));
    // Each offered name begins with its codec name.
    for (const QByteArray &encoding : AddressListFile::encodings())
        QVERIFY(AddressListFile::encodingName(encoding).startsWith(QString::fromLatin1(encoding)));
}

void tst_AddressListFile::missingOrOversizedFileIsNamed()
{
    const QString missing = m_dir.filePath(QStringLiteral("gone.addr"));
    AddressListFile::Result result = AddressListFile::read(AddressListFile::Format::Addr, missing, "GB18030");
    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(QDir::toNativeSeparators(missing)));

    // Good lines all through, one byte over the limit.
    const QString big = m_dir.filePath(QStringLiteral("big.addr"));
    const QByteArray line("1/2/3;1 Bit;x\r\n");
    // Enough whole lines to pass MaxFileSize, cut to exactly one byte over, so the refusal can
    // only come from the size.
    QByteArray bytes = line.repeated(int(AddressListFile::MaxFileSize / line.size()) + 1);
    bytes.truncate(int(AddressListFile::MaxFileSize + 1));
    QVERIFY(writeBytes(big, bytes));
    result = AddressListFile::read(AddressListFile::Format::Addr, big, "GB18030");
    QVERIFY(result.records.isEmpty());
    QVERIFY(result.error.contains(QDir::toNativeSeparators(big)));
    QVERIFY(result.error.contains(QStringLiteral("16 MiB")));
}

void tst_AddressListFile::exportWritesRowsWithCrLfInUtf8_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one row") << QStringList{"1/2/3;1 Bit;Hall light"} << QByteArray("1/2/3;1 Bit;Hall light\r\n");
    // An empty list still replaces the old file with an empty one.
    QTest::newRow("empty list") << QStringList() << QByteArray();
    QTest::newRow("chinese name") << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文"), "1/2/4;2 Byte;"}
                                  << QByteArray("1/2/3;1 Bit;\xE4\xB8\xAD\xE6\x96\x87\r\n1/2/4;2 Byte;\r\n");
}

void tst_AddressListFile::exportWritesRowsWithCrLfInUtf8()
{
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("out.addr"));
    // An old file exists first, so the expected bytes prove that it was replaced, not appended to.
    QVERIFY(writeBytes(path, "an older list that is replaced"));
    QString error;
    QVERIFY(AddressListFile::writeAddr(path, rows, &error));
    QCOMPARE(bytesOf(path), bytes);
}

void tst_AddressListFile::exportedListReadsBack()
{
    // The records cover an empty name, a non-ASCII name, a float length and the top address
    // 15/7/255; they must read back equal.
    const QList<GroupAddrData> records = {{"1/2/3", "Hall light", "1 Bit"},
                                          {"15/7/255", QString::fromUtf8("中文"), "2 Byte(float)"},
                                          {"0/0/1", QString(), "1 Byte"}};
    QStringList rows;
    for (const GroupAddrData &record : records)
        rows << AddressListFile::rowText(record, 0);
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.addr"));
    QString error;
    QVERIFY(AddressListFile::writeAddr(path, rows, &error));
    const AddressListFile::Result result = AddressListFile::read(AddressListFile::Format::Addr, path, "Windows-1252");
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

void tst_AddressListFile::exportRefusesWhatIsNoFileAndGivesTheSystemsReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("reason");
    // A short list waits in the write buffer and fails only when flushed; a long one fails
    // while it is written.
    QTest::newRow("full disk, short list") << "full" << 100 << QString::fromLocal8Bit(strerror(EFBIG));
    QTest::newRow("full disk, long list") << "full" << 1000 << QString::fromLocal8Bit(strerror(EFBIG));
    QTest::newRow("missing folder") << "missing" << 1 << QString::fromLocal8Bit(strerror(ENOENT));
    QTest::newRow("folder") << "folder" << 1 << QStringLiteral("not a file");
    QTest::newRow("named pipe") << "fifo" << 1 << QStringLiteral("not a file");
    QTest::newRow("device") << "device" << 1 << QStringLiteral("not a file");
}

// The export puts a whole list in place or leaves what was there, and says why in the
// system's words; it never replaces a folder, pipe or device with a file.
void tst_AddressListFile::exportRefusesWhatIsNoFileAndGivesTheSystemsReason()
{
    QFETCH(QString, kind);
    QFETCH(int, rowCount);
    QFETCH(QString, reason);
    const QByteArray old("1/2/3;1 Bit;kept\r\n");
    QString path = m_dir.filePath(kind + QStringLiteral(".addr"));
    std::unique_ptr<Testing::FileSizeLimit> full;
    if (kind == QLatin1String("full")) {
        QVERIFY(writeBytes(path, old));
        // The 1024-byte limit lasts until full.reset() right after the write, so the checks that
        // follow can read and list files freely.
        full = std::make_unique<Testing::FileSizeLimit>(1024);
    } else if (kind == QLatin1String("missing")) {
        path = m_dir.filePath(QStringLiteral("no such folder/list.addr"));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        // A device of its own (like /dev/full), so a fault here cannot harm the real one.
        QSKIP("making a device node needs the superuser");
    }
    // Taken before the write so the test can check that the kind of object at the path is
    // unchanged.
    const QFileInfo before(path);
    QStringList rows;
    for (int i = 0; i < rowCount; ++i)
        rows << QStringLiteral("1/2/%1;1 Bit;a name long enough to fill the disk").arg(i % 256);
    QString error;
    QVERIFY(!AddressListFile::writeAddr(path, rows, &error));
    full.reset();
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The message must carry the real system reason, not a generic one.
    QVERIFY2(!error.contains(QStringLiteral("Unknown error")), qPrintable(error));
    const QFileInfo after(path);
    QCOMPARE(after.exists(), before.exists());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isDir(), before.isDir());
    if (kind == QLatin1String("full"))
        QCOMPARE(bytesOf(path), old);
    if (kind == QLatin1String("device") || kind == QLatin1String("fifo")) {
        struct stat status{};
        // lstat checks the node itself, so a pipe or device replaced by a regular file would show
        // here.
        QCOMPARE(lstat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(!S_ISREG(status.st_mode));
    }
    // Nothing left beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".addr.")),
             QStringList());
}

void tst_AddressListFile::rowTextFollowsTheBusFamily()
{
    const GroupAddrData record{"12/7", "Pump", "1 Bit"};
    // Bus family 49 still gets the KNX form; 50 and 99 give "address;name" with the length
    // dropped.
    QCOMPARE(AddressListFile::rowText(record, 49), QStringLiteral("12/7;1 Bit;Pump"));
    QCOMPARE(AddressListFile::rowText(record, 50), QStringLiteral("12/7;Pump"));
    QCOMPARE(AddressListFile::rowText(record, 99), QStringLiteral("12/7;Pump"));
    // An empty name still ends the row with its semicolon.
    QCOMPARE(AddressListFile::rowText({"1/2/3", QString(), "1 Byte"}, 0), QStringLiteral("1/2/3;1 Byte;"));
}

// Runs without a GUI application; no widget is created here.
QTEST_GUILESS_MAIN(tst_AddressListFile)
#include "tst_addresslistfile.moc"
