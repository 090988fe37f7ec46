/*
 * Runs the message export end to end through MyDatabase: the project is handed over with
 * sSetAllSetting, exportMessage runs, and the result is read from a temporary directory. Scripted
 * seams stand in for the user. Queued dialog results pick file names, queued answers reply to
 * questions, and recorded captions, questions and shown messages are compared afterwards. The
 * slots pin the file bytes and CRLF line ends, which verify mode is used, the suffix and overwrite
 * rules, and which failures write nothing, keep the old file, or raise a warning.
 */
#include "rs485/messageexport.h"

#include "filesizelimit.h"
#include "messagefixture.h"
#include "model/processsettings.h"
#include "project/mydatabase.h"
#include "rs485/crc_check.h"
#include "scriptedseams.h"
#include "translation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Testing;

namespace {

// A missing or unreadable file yields empty bytes, so an absent export shows up as a failed
// compare.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text is copied because replace works in place. Each LF becomes CRLF and the result is UTF-8,
// matching what the export writes.
QByteArray windowsBytes(const QString &text)
{
    return QString(text).replace("\n", "\r\n").toUtf8();
}

// Also keeps where the save dialog starts and what it offers.
class SaveDialogs : public ScriptedFileDialogs
{
public:
    // Holds the start directory of each save dialog call, in call order.
    QStringList directories;
    // Holds the filter offered in each call, in call order.
    QStringList filters;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override
    {
        directories << dir;
        filters << filter;
        // After recording, the base class still answers from its queued results.
        return ScriptedFileDialogs::saveFileName(parent, caption, dir, filter);
    }
};

} // namespace

class TestMessageExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportWritesTheProjectsMessagesWithCrLf();
    void exportFollowsTheProjectsOwnVerifyMode();
    void nameWithoutSuffixGetsMes_data();
    void nameWithoutSuffixGetsMes();
    void existingFileOfTheAddedSuffixIsAskedAbout_data();
    void existingFileOfTheAddedSuffixIsAskedAbout();
    void cancelWritesNothing();
    void onlyRs485PanelsExport_data();
    void onlyRs485PanelsExport();
    void unknownVerifyModeIsReportedAndWritesNothing_data();
    void unknownVerifyModeIsReportedAndWritesNothing();
    void failedWriteIsReportedAndKeepsThePreviousFile_data();
    void failedWriteIsReportedAndKeepsThePreviousFile();
    void secondExportReplacesTheFile();
    void controlsWithRefusedTextsAreNamedAfterWriting();
    void curtainTelegramsSayOpenAndCloseInEveryLanguage_data();
    void curtainTelegramsSayOpenAndCloseInEveryLanguage();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The export as File > Export messages runs it: the gathered project is handed over,
    // then the export is started.
    void exportProject(const Parameter_S &project);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<SaveDialogs> m_dialogs;
    // All four are rebuilt in init and reset in cleanup in the reverse order of creation.
    std::unique_ptr<MyDatabase> m_db;
};

void TestMessageExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_messages = std::make_unique<ScriptedMessages>();
    m_dialogs = std::make_unique<SaveDialogs>();
    m_db = std::make_unique<MyDatabase>();
}

void TestMessageExport::cleanup()
{
    m_db.reset();
    m_dialogs.reset();
    m_messages.reset();
    m_dir.reset();
    // The check mode is process-wide and outlives a test, so it goes back to CRC for the next one.
    ProcessSettings::setRs485CheckMode(ProcessSettings::Crc);
}

void TestMessageExport::exportProject(const Parameter_S &project)
{
    // A copy is taken because sSetAllSetting takes a non-const pointer.
    Parameter_S gathered = project;
    m_db->sSetAllSetting(&gathered);
    m_db->exportMessage();
}

void TestMessageExport::exportWritesTheProjectsMessagesWithCrLf()
{
    // The file name must be queued before the export, because the export asks the dialog during
    // the call.
    m_dialogs->results.enqueue(path("hall.mes"));
    exportProject(hallAndOffice(0));

    QCOMPARE(m_dialogs->captions, QStringList{"Export messages"});
    // The dialog starts at "untitled.mes".
    QCOMPARE(m_dialogs->directories, QStringList{"untitled.mes"});
    QCOMPARE(m_dialogs->filters, QStringList{"Message lists (*.mes)"});
    const QByteArray bytes = readFile(path("hall.mes"));
    QCOMPARE(bytes, windowsBytes(hallAndOfficeText()));
    // 14 CRLF line ends and no UTF-8 byte order mark.
    QCOMPARE(bytes.count("\r\n"), 14);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(m_messages->shown.isEmpty());
    // The database holds three message blocks after the export.
    QCOMPARE(m_db->getAllMessages().size(), 3);
}

// The check bytes the panel expects are those of the project's stored mode, whatever mode
// the message windows were last shown with.
void TestMessageExport::exportFollowsTheProjectsOwnVerifyMode()
{
    // The process-wide mode is CRC while the project stores Modbus. The expected 69 7B is the
    // Modbus pair of the builder test's "send, Modbus" row.
    ProcessSettings::setRs485CheckMode(ProcessSettings::Crc);
    m_dialogs->results.enqueue(path("modbus.mes"));
    exportProject(hallAndOffice(ProcessSettings::ModbusRtuCrc));

    const QByteArray bytes = readFile(path("modbus.mes"));
    QVERIFY(bytes.startsWith("\t\t\tVerify mode of message: Modbus RTU CRC\r\n"));
    QVERIFY(bytes.contains("send message(open): A5 5A 01 02 11 01 00 01 00 00 69 7B\r\n"));
    // The messages the database keeps are built with the project's mode as well.
    QVERIFY(m_db->getAllMessages().first().contains("A5 5A 01 02 11 01 00 01 00 00 69 7B"));
}

void TestMessageExport::nameWithoutSuffixGetsMes_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // A ".mes" suffix is kept in any letter case. Any other suffix gets ".mes" added, so
    // "plan.txt" becomes "plan.txt.mes".
    QTest::newRow("no suffix") << "plan" << "plan.mes";
    QTest::newRow("mes") << "plan.mes" << "plan.mes";
    QTest::newRow("upper-case mes") << "plan.MES" << "plan.MES";
    QTest::newRow("other suffix") << "plan.txt" << "plan.txt.mes";
}

void TestMessageExport::nameWithoutSuffixGetsMes()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    m_dialogs->results.enqueue(path(chosen));
    exportProject(hallAndOffice());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{written});
    // No question is asked, since no file of the written name existed.
    QVERIFY(m_messages->questions.isEmpty());
}

void TestMessageExport::existingFileOfTheAddedSuffixIsAskedAbout_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("replace") << true;
    QTest::newRow("keep") << false;
}

// The save dialog asked about "plan" only; "plan.mes" is another file.
void TestMessageExport::existingFileOfTheAddedSuffixIsAskedAbout()
{
    QFETCH(bool, replaced);
    {
        // "plan.mes" is created beforehand so the export finds it.
        QFile old(path("plan.mes"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous export\r\n");
    }
    // The queued answer decides whether the existing "plan.mes" is replaced.
    m_messages->answers << (replaced ? Platform::Answer::Yes : Platform::Answer::No);
    m_dialogs->results.enqueue(path("plan"));
    exportProject(hallAndOffice());
    // There is exactly one question, and it names the full path of "plan.mes".
    QCOMPARE(m_messages->questions.size(), 1);
    QVERIFY2(m_messages->questions.first().text.contains(path("plan.mes")),
             qPrintable(m_messages->questions.first().text));
    QCOMPARE(readFile(path("plan.mes")),
             replaced ? windowsBytes(hallAndOfficeText()) : QByteArray("previous export\r\n"));
    // In both cases only "plan.mes" exists afterwards; no "plan" and no temporary file is left.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"plan.mes"});
}

void TestMessageExport::cancelWritesNothing()
{
    // Nothing is queued, so the dialog is shown once and the export writes nothing and shows no
    // message.
    exportProject(hallAndOffice());
    QCOMPARE(m_dialogs->captions.size(), 1);
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(m_messages->shown.isEmpty());
}

void TestMessageExport::onlyRs485PanelsExport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("exports");
    // Types 0 to 49 are not RS485 and do not export.
    QTest::newRow("knx") << 0 << false;
    QTest::newRow("last knx") << 49 << false;
    QTest::newRow("first rs485") << 50 << true;
    QTest::newRow("last rs485") << 99 << true;
    // Every type above 49 is an RS485 panel, as the panel database holds it.
    QTest::newRow("100") << 100 << true;
    QTest::newRow("200") << 200 << true;
}

void TestMessageExport::onlyRs485PanelsExport()
{
    QFETCH(int, type);
    QFETCH(bool, exports);
    Parameter_S project = hallAndOffice();
    project.panel_s.panel_type = type;
    m_dialogs->results.enqueue(path("out.mes"));
    exportProject(project);
    // For types that do not export, the dialog is never opened and no message is shown.
    QCOMPARE(m_dialogs->captions.size(), exports ? 1 : 0);
    QCOMPARE(QFile::exists(path("out.mes")), exports);
    QVERIFY(m_messages->shown.isEmpty());
}

void TestMessageExport::unknownVerifyModeIsReportedAndWritesNothing_data()
{
    QTest::addColumn<int>("mode");
    // Modes outside 0 to 2.
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
}

void TestMessageExport::unknownVerifyModeIsReportedAndWritesNothing()
{
    QFETCH(int, mode);
    m_dialogs->results.enqueue(path("out.mes"));
    exportProject(hallAndOffice(mode));
    // Although a name was queued, no file is written, and the single warning contains the mode
    // number.
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QCOMPARE(m_messages->count(ShownMessage::Warning), 1);
    QVERIFY2(m_messages->lastText().contains(QString::number(mode)),
             qPrintable(m_messages->lastText()));
}

void TestMessageExport::failedWriteIsReportedAndKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    // In diskFull rows the export runs while a FileSizeLimit of 8 exists, only for the scope of
    // the call.
    QTest::newRow("disk full") << "old.mes" << true;
    // The name fits, but the temporary file beside it would not.
    QTest::newRow("temporary name too long") << QString(250, 'm') + ".mes" << false;
}

void TestMessageExport::failedWriteIsReportedAndKeepsThePreviousFile()
{
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    const QString target = path(name);
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous export\r\n");
    }

    m_dialogs->results.enqueue(target);
    {
        std::unique_ptr<FileSizeLimit> full;
        if (diskFull)
            full = std::make_unique<FileSizeLimit>(8);
        exportProject(hallAndOffice());
    }

    // The previous contents survive, one warning names the target, and only the target file
    // remains in the directory.
    QCOMPARE(readFile(target), QByteArray("previous export\r\n"));
    QCOMPARE(m_messages->count(ShownMessage::Warning), 1);
    QVERIFY2(m_messages->lastText().contains(target), qPrintable(m_messages->lastText()));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{name});
}

void TestMessageExport::secondExportReplacesTheFile()
{
    m_dialogs->results.enqueue(path("plan.mes"));
    // The first export uses XOR and the second CRC. The second file must be exactly the CRC text,
    // with nothing left from the first.
    exportProject(hallAndOffice(1));
    m_dialogs->results.enqueue(path("plan.mes"));
    exportProject(hallAndOffice(0));
    QCOMPARE(readFile(path("plan.mes")), windowsBytes(hallAndOfficeText()));
}

void TestMessageExport::controlsWithRefusedTextsAreNamedAfterWriting()
{
    Parameter_S project = hallAndOffice();
    // Stairs has an address too large for a byte, Cellar a function that is not hex, and Porch no
    // function; each should print "0" in place of its telegrams.
    project.page_s.switch_l << PageEntry<Switch_S>{1, switchControl("Stairs", "300/1", "11/01")}
                            << PageEntry<Switch_S>{1, switchControl("Cellar", "1/3", "1G/00")}
                            << PageEntry<Switch_S>{1, switchControl("Porch", "1/4", "")};
    m_dialogs->results.enqueue(path("plan.mes"));
    exportProject(project);

    const QByteArray bytes = readFile(path("plan.mes"));
    QVERIFY(bytes.contains("Stairs:\r\nsend message(open): 0\r\n"));
    QVERIFY(bytes.contains("Cellar:\r\nsend message(open): 0\r\n"));
    QVERIFY(bytes.contains("Porch:\r\nsend message(open): 0\r\n"));
    QVERIFY(bytes.contains("Hall:\r\nsend message(open): A5 5A 01 02 11 01 00 01 00 00 40 BF\r\n"));
    // One warning lists the three names, one per line in page order, and leaves Hall out.
    QCOMPARE(m_messages->count(ShownMessage::Warning), 1);
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains("\nStairs\nCellar\nPorch"), qPrintable(text));
    QVERIFY(!text.contains("Hall"));
}

// The file names a curtain's telegrams as the windows do: open and close, not a switch's on
// and off, in the interface language it is exported in.
void TestMessageExport::curtainTelegramsSayOpenAndCloseInEveryLanguage_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QStringList>("curtain");
    QTest::addColumn<QString>("switchOpen");
    QTest::newRow("English") << QString()
                             << QStringList{"send message(open): ", "send message(close): ", "send message(stop): "}
                             << "send message(open): ";
    QTest::newRow("German") << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm")
                            << QStringList{"Sendetelegramm (Auf): ", "Sendetelegramm (Zu): ",
                                           "Sendetelegramm (Stopp): "}
                            << "Sendetelegramm (Ein): ";
    QTest::newRow("Chinese") << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm")
                             << QStringList{QString::fromUtf8("发送报文(开)： "), QString::fromUtf8("发送报文(关)： "),
                                            QString::fromUtf8("发送报文(停)： ")}
                             << QString::fromUtf8("发送报文(打开)： ");
}

void TestMessageExport::curtainTelegramsSayOpenAndCloseInEveryLanguage()
{
    QFETCH(QString, qm);
    QFETCH(QStringList, curtain);
    QFETCH(QString, switchOpen);
    const Translation translation(qm);
    QVERIFY(translation.loaded());
    Parameter_S project = hallAndOffice();
    Curtain_S blind;
    blind.base.name = QStringLiteral("Blind");
    blind.base.addr = QStringLiteral("5/6");
    project.page_s.curtain_l << PageEntry<Curtain_S>{1, blind};
    m_dialogs->results.enqueue(path("plan.mes"));
    exportProject(project);

    // The expected telegrams are built with the same builder in mode 0 and function 13/01, the
    // curtain function of the builder test.
    const CRC_check builder;
    QString block = QStringLiteral("Blind:\n");
    // Open, close and stop send 1, 0 and 2.
    const int values[] = {1, 0, 2};
    for (int i = 0; i < curtain.size(); ++i)
        block += curtain.at(i) + builder.makeSendMessage("5/6", "13/01", values[i], 0) + "\n";
    const QByteArray bytes = readFile(path("plan.mes"));
    // The curtain's block must be followed by an empty line.
    QVERIFY2(bytes.contains(windowsBytes(block + "\n")), bytes.constData());
    // A switch's open line uses a different label from the curtain's open in each language.
    QVERIFY(bytes.contains(windowsBytes("Hall:\n" + switchOpen + "A5 5A 01 02 11 01 00 01 00 00 40 BF\n")));
    QVERIFY(m_messages->shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestMessageExport)
#include "tst_messageexport.moc"
