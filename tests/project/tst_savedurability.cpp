#include "durabilityfixture.h"
#include "project/databasehandler.h"

#include <QtTest>

// "Saved" means on the disk: a save survives a power cut at any moment as the old project
// or the new one, and every failed sync fails the save or says what is on the disk. The
// same of a new project saved in the place of another is in tst_replacedurability.

using Testing::FileCall;
using Testing::readFile;
using Testing::snapshot;

class TestSaveDurability : public QObject, public Testing::DurabilityFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void powerCutLeavesTheOldOrTheNewProject_data();
    void powerCutLeavesTheOldOrTheNewProject();
    void failedSyncFailsTheSaveOrSaysWhatIsOnTheDisk_data();
    void failedSyncFailsTheSaveOrSaysWhatIsOnTheDisk();
};

void TestSaveDurability::powerCutLeavesTheOldOrTheNewProject_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("unconfirmed");
    QTest::newRow("in place") << Kind::InPlace << "";
    QTest::newRow("save as a new name") << Kind::SaveAsNewName << "";
    QTest::newRow("copy to an empty drive") << Kind::CopyToDrive << "";
}

void TestSaveDurability::powerCutLeavesTheOldOrTheNewProject()
{
    QFETCH(Kind, kind);
    QFETCH(QString, unconfirmed);
    checkPowerCut(kind, unconfirmed);
}

void TestSaveDurability::failedSyncFailsTheSaveOrSaysWhatIsOnTheDisk_data()
{
    addKinds(true);
}

void TestSaveDurability::failedSyncFailsTheSaveOrSaysWhatIsOnTheDisk()
{
    QFETCH(Kind, kind);
    // Every sync a whole save makes, each failed in a save of its own.
    QList<FileCall> syncs;
    prepare(kind, path("whole"));
    m_files->calls.clear();
    save(kind, path("whole"));
    for (const FileCall &call : std::as_const(m_files->calls)) {
        if (call.kind == FileCall::Sync)
            syncs << call;
    }
    QVERIFY2(messageTitles() == savedTitles(kind), qPrintable(m_messages->lastText()));
    QVERIFY(syncs.size() > 10);
    const QString failure = qt_error_string(EIO);
    QSet<QString> refusedBefore;
    int incomplete = 0;
    int cleanups = 0;
    for (int n = 0; n < syncs.size(); ++n) {
        const QString root = path(QStringLiteral("fail%1").arg(n));
        newLifeCycle();
        const QString dir = prepare(kind, root);
        const Tree before = snapshot(root);
        QString failed;
        int count = 0;
        m_files->fault = [&](const FileCall &call, int) {
            if (call.kind != FileCall::Sync || count++ != n)
                return 0;
            failed = call.path;
            return EIO;
        };
        m_messages->shown.clear();
        save(kind, root);
        m_files->fault = nullptr;
        const QString where = QStringLiteral("sync %1 of %2 (%3)").arg(n).arg(syncs.size()).arg(failed);
        QVERIFY2(!failed.isEmpty(), qPrintable(where));
        const QString text = m_messages->lastText();
        const QString title = messageTitles().value(messageTitles().size() - 1);
        if (title == "Saved") {
            // Only the removal of what the save replaced was still to be synced: the new
            // project and its header are on the disk, and recovery finishes the rest.
            QCOMPARE(readFile(dir + ".prj"), DatabaseHandler::projectHeader(m_clock->time));
            QVERIFY2(DatabaseHandler::isProjectFolder(dir), qPrintable(where));
            ++cleanups;
            continue;
        }
        // The message names the file or folder and the system's reason.
        QVERIFY2(text.contains(failure), qPrintable(where + ": " + text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(failed)) || text.contains(QDir::toNativeSeparators(dir)),
                 qPrintable(where + ": " + text));
        QVERIFY2(!m_db->isSaved(), qPrintable(where));
        if (title == "Save error") {
            // Before the save counts: the old project as it was, nothing of the new one.
            QCOMPARE(snapshot(root), before);
            refusedBefore.insert(failed);
        } else {
            // After it: the new project is in place, and the message says so.
            QVERIFY2(title == "Save incomplete", qPrintable(where + ": " + title));
            QVERIFY2(DatabaseHandler::isProjectFolder(dir), qPrintable(where));
            QCOMPARE(m_db->projectFilePath(), dir + ".prj");
            ++incomplete;
            // The next save makes it whole.
            m_messages->shown.clear();
            m_db->sSaveProject();
            QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(where + ": " + m_messages->lastText()));
            QVERIFY(QFileInfo(dir + ".prj").isFile());
        }
    }
    qDebug() << refusedBefore.size() << "syncs fail the save," << incomplete << "say what is on the disk,"
             << cleanups << "only keep what the save replaced for recovery";
    QVERIFY(incomplete > 0);
    // The journal, a staged file and a folder are among the syncs that fail the save.
    QVERIFY2(std::any_of(refusedBefore.cbegin(), refusedBefore.cend(),
                         [](const QString &p) { return p.endsWith("save.journal.saving"); }),
             qPrintable(QStringList(refusedBefore.values()).join(", ")));
    QVERIFY(std::any_of(refusedBefore.cbegin(), refusedBefore.cend(),
                        [](const QString &p) { return p.endsWith("panel.db.saving"); }));
    QVERIFY(std::any_of(refusedBefore.cbegin(), refusedBefore.cend(),
                        [](const QString &p) { return p.endsWith("images/switch"); }));
}

QTEST_MAIN(TestSaveDurability)
#include "tst_savedurability.moc"
