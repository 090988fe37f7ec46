#include "durabilityfixture.h"
#include "filesizelimit.h"
#include "journalfile.h"

#include <QtTest>

// A save into a new folder killed at any step leaves what the same save settles and
// repeats, leftovers of an interrupted save do not block it, and a name the file system
// does not take, a header that cannot be put in place or a full disk are told as they are.

using Platform::Answer;
using Testing::FileCall;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

class TestSaveKills : public QObject, public Testing::DurabilityFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void saveIntoANewFolderKilledAtAnyStepCanBeRepeated_data();
    void saveIntoANewFolderKilledAtAnyStepCanBeRepeated();
    void leftoversOfAnInterruptedSaveDoNotBlockTheSameSave_data();
    void leftoversOfAnInterruptedSaveDoNotBlockTheSameSave();
    void tooLongNamesAreRefusedBeforeAnythingIsWritten_data();
    void tooLongNamesAreRefusedBeforeAnythingIsWritten();
    void failedHeaderReplaceSaysTheProjectWasSaved_data();
    void failedHeaderReplaceSaysTheProjectWasSaved();
    void fullDiskAtAPictureNamesTheReason();
};

void TestSaveKills::saveIntoANewFolderKilledAtAnyStepCanBeRepeated_data()
{
    QTest::addColumn<Kind>("kind");
    // A Save As to a new name takes the same steps as the copy.
    QTest::newRow("copy to an empty drive") << Kind::CopyToDrive;
    QTest::newRow("first save of a new project") << Kind::FirstSave;
}

void TestSaveKills::saveIntoANewFolderKilledAtAnyStepCanBeRepeated()
{
    QFETCH(Kind, kind);
    // The whole save, for what the repeated ones must leave.
    const QString whole = path("whole");
    const QString name = QFileInfo(prepare(kind, whole)).fileName();
    m_files->calls.clear();
    save(kind, whole);
    QVERIFY2(messageTitles() == savedTitles(kind), qPrintable(m_messages->lastText()));
    const Tree saved = snapshot(whole + "/" + name);
    const QList<FileCall> steps = m_files->calls;

    int kills = 0;
    for (int killAt = 0;; ++killAt) {
        // A sync changes nothing a kill leaves: the kill after it leaves what the kill at it does.
        if (killAt > 0 && killAt <= steps.size() && steps.at(killAt - 1).kind == FileCall::Sync)
            continue;
        // Each save goes to a drive or folder of its own.
        const QString root = path(QStringLiteral("kill%1").arg(killAt));
        QVERIFY(QDir().mkpath(root));
        if (kind == Kind::FirstSave)
            showProject();
        m_messages->shown.clear();
        if (!killedAt(kind, root, killAt))
            break;
        ++kills;

        // The same save again, as the installer would: nothing in the way, and the result
        // is the whole save. A new project killed once it was whole in its folder finds
        // a project there, and asks before it replaces it.
        m_messages->answers.clear();
        m_messages->answers.enqueue(Answer::Yes);
        save(kind, root);
        if (kind == Kind::FirstSave && messageTitles().value(0) == "Save project")
            m_messages->shown.removeFirst();
        QVERIFY2(messageTitles() == savedTitles(kind),
                 qPrintable(QStringLiteral("killed at call %1: %2").arg(killAt).arg(m_messages->lastText())));
        const Tree left = snapshot(root + "/" + name);
        QCOMPARE(left.keys(), saved.keys());
        QVERIFY(left.value("panel.db").startsWith("SQLite format 3"));
        QCOMPARE(left.value("images/switch/100.png"), saved.value("images/switch/100.png"));
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{name, name + ".prj"}));
    }
    QVERIFY2(kills > 15, qPrintable(QString::number(kills)));
}

void TestSaveKills::leftoversOfAnInterruptedSaveDoNotBlockTheSameSave_data()
{
    QTest::addColumn<bool>("journal");
    QTest::addColumn<QString>("foreign"); // a file of the user's in the folder
    QTest::newRow("staged files only") << false << "";
    QTest::newRow("staged files and a journal") << true << "";
    QTest::newRow("a file of the user's as well") << false << "notes.txt";
}

void TestSaveKills::leftoversOfAnInterruptedSaveDoNotBlockTheSameSave()
{
    QFETCH(bool, journal);
    QFETCH(QString, foreign);
    // What a copy to a drive killed before its first rename left on the stick.
    const QString stick = path("stick");
    QVERIFY(QDir().mkpath(stick + "/project/images/switch"));
    QVERIFY(QDir().mkpath(stick + "/project/images/screensaver"));
    writeFile(stick + "/project/panel.db.saving", "half a database");
    writeFile(stick + "/project/version.saving", "version 2.0.4");
    writeFile(stick + "/project/images/switch/100.png.saving", "a picture");
    writeFile(stick + "/project.prj.saving", "");
    if (journal) {
        writeFile(stick + "/project/panel.db", "the new database, moved in");
        QFile::remove(stick + "/project/panel.db.saving");
        writeFile(stick + "/project/save.journal",
                  Testing::journalOf({{SaveJournal::Kind::Add, "panel.db", "the new database, moved in"},
                                      {SaveJournal::Kind::Add, "version", "version 2.0.4"},
                                      {SaveJournal::Kind::Add, "images/switch/100.png", "a picture"}}));
    }
    if (!foreign.isEmpty())
        writeFile(stick + "/project/" + foreign, "the user's own");
    showProject();

    m_db->sSaveProjectToDisk(stick + "/");

    if (!foreign.isEmpty()) {
        QCOMPARE(messageTitles(), QStringList{"Save error"});
        QVERIFY2(m_messages->lastText().contains("not a project folder"), qPrintable(m_messages->lastText()));
        QCOMPARE(readFile(stick + "/project/" + foreign), QByteArray("the user's own"));
        return;
    }
    QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(m_messages->lastText()));
    QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"project", "project.prj"}));
    QVERIFY(DatabaseHandler::isProjectFolder(stick + "/project"));
    QCOMPARE(readFile(stick + "/project/images/switch/100.png"), readFile(m_red));
}

void TestSaveKills::tooLongNamesAreRefusedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("firstSave");
    QTest::addColumn<int>("over"); // bytes
    QTest::newRow("84 Chinese letters, save as") << QString(84, QChar(0x4e2d)) << false << 1;
    QTest::newRow("84 Chinese letters, first save") << QString(84, QChar(0x4e2d)) << true << 1;
    QTest::newRow("253 letters, save as") << QString(253, 'a') << false << 2;
    QTest::newRow("253 letters, first save") << QString(253, 'a') << true << 2;
}

void TestSaveKills::tooLongNamesAreRefusedBeforeAnythingIsWritten()
{
    QFETCH(QString, name);
    QFETCH(bool, firstSave);
    QFETCH(int, over);
    showProject();
    if (!firstSave)
        QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    const Tree before = snapshot(m_dir->path());

    if (firstSave) {
        m_dialogs->results.enqueue(path(name + ".prj"));
        m_db->sSaveProject();
    } else {
        saveAs(path(name + ".prj"));
    }

    QCOMPARE(messageTitles(), QStringList{"Save error"});
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains("too long"), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("%1 more than").arg(over)), qPrintable(text));
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestSaveKills::failedHeaderReplaceSaysTheProjectWasSaved_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("in place") << Kind::InPlace;
    QTest::newRow("new project onto another") << Kind::NewOntoProject;
    QTest::newRow("copy to an empty drive") << Kind::CopyToDrive;
    QTest::newRow("save as a new name") << Kind::SaveAsNewName;
}

void TestSaveKills::failedHeaderReplaceSaysTheProjectWasSaved()
{
    QFETCH(Kind, kind);
    const QString root = path("drive");
    const QString dir = prepare(kind, root);
    const QByteArray oldHeader = readFile(dir + ".prj");
    m_files->fault = [&](const FileCall &call, int) {
        return call.kind == FileCall::Rename && call.to == dir + ".prj" ? EIO : 0;
    };
    save(kind, root);
    m_files->fault = nullptr;
    // The new project is in place, and the message says so: never "Save error" with the
    // old project gone.
    QCOMPARE(messageTitles().last(), QString("Save incomplete"));
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains("was saved") && text.contains(QDir::toNativeSeparators(dir + ".prj"))
                 && text.contains(qt_error_string(EIO)),
             qPrintable(text));
    QVERIFY(DatabaseHandler::isProjectFolder(dir));
    QCOMPARE(readFile(dir + ".prj"), oldHeader);
    QVERIFY(!m_db->isSaved());

    // The next save writes it.
    m_messages->shown.clear();
    m_db->sSaveProject();
    QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(m_messages->lastText()));
    QCOMPARE(readFile(dir + ".prj"), DatabaseHandler::projectHeader(m_clock->time));
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).filter(".saving"), QStringList());
}

void TestSaveKills::fullDiskAtAPictureNamesTheReason()
{
    showProject();
    // A picture far bigger than the limit; the database is written after the pictures.
    m_window->shown.page_s.switch_l[0].node.icon = picture("big.png", 0xff00ff00, QSize(160, 160));
    QVERIFY(QFileInfo(m_window->shown.page_s.switch_l[0].node.icon).size() > 40000);
    {
        Testing::FileSizeLimit full(32768);
        saveAs(path("plan.prj"));
    }
    QCOMPARE(messageTitles(), QStringList{"Save error"});
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains("big.png") && text.contains(qt_error_string(EFBIG)), qPrintable(text));
    QVERIFY(!QFileInfo::exists(path("plan")));
}

QTEST_MAIN(TestSaveKills)
#include "tst_savekills.moc"
