#include "export/saverecovery.h"
#include "journalfile.h"
#include "recoveryfixture.h"

#include <QtTest>

// Recovery takes no file for the old one unless it can show it, through the save's file
// seam and the real Open: a file the save rewrote unchanged is old and new at once, a copy
// set aside stays until the file at its name reads back as the new one, a journal that
// cannot be read whole removes no copy, and every message names only what is so. Each case
// is judged by every file of the folder.

using Testing::FileCall;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

class TestRecoveryRules
    : public QObject
    , public Testing::RecoveryFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void databaseSavedUnchangedIsOldAndNew_data();
    void databaseSavedUnchangedIsOldAndNew();
    void newDatabaseNotWholeKeepsItsOldCopy_data();
    void newDatabaseNotWholeKeepsItsOldCopy();
    void journalNotWholeRemovesNoCopy_data();
    void journalNotWholeRemovesNoCopy();
    void completionCutWhileRemovingCopiesNamesOnlyWhatWasMissing();
    void newFolderSaveCutOffIsSavedAgain();
    void copyAfterTwoCutsOffersWhatCopyingCan();
    void copyOntoACutOffCopyNamesWhatItRemoved();
    void keptJournalGoesOnlyOnceItsFoldersAreSynced_data();
    void keptJournalGoesOnlyOnceItsFoldersAreSynced();

private:
    // The project saved as "plan", then only its screen-saver picture changed: the save
    // writes the database byte for byte as it was, and replaces the picture.
    void prepareNewScreenSaver();
    // Removes the plan for a test to make anew.
    void removePlan();
    // Opens "plan" in a program started anew, answering "Not now" to a choice.
    void openNotNow();
};

void TestRecoveryRules::prepareNewScreenSaver()
{
    writeFile(path("screensaver_dir/sun.png"), Testing::pictureBytes("the old sun"));
    newLifeCycle();
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    m_oldTree = snapshot(planDir());
    writeFile(path("screensaver_dir/sun.png"), Testing::pictureBytes("the new sun"));
}

void TestRecoveryRules::openNotNow()
{
    newLifeCycle();
    m_messages->answers.enqueue(Platform::Answer::Cancel);
    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
}

void TestRecoveryRules::removePlan()
{
    DatabaseHandler::removeFolderRecursive(planDir());
    QFile::remove(path("plan.prj"));
}

void TestRecoveryRules::databaseSavedUnchangedIsOldAndNew_data()
{
    // The picture's new copy, waiting under its staging name, is cut short after the kill.
    QTest::addColumn<bool>("stagedPictureCut");
    QTest::newRow("killed at each call") << false;
    QTest::newRow("killed at each call, the staged picture cut short") << true;
}

void TestRecoveryRules::databaseSavedUnchangedIsOldAndNew()
{
    QFETCH(bool, stagedPictureCut);
    prepareNewScreenSaver();
    const QList<FileCall> calls = wholeSave();
    const QString dir = planDir();
    QCOMPARE(m_newTree.value("panel.db"), m_oldTree.value("panel.db"));
    QVERIFY(std::any_of(calls.cbegin(), calls.cend(), [&](const FileCall &call) {
        return call.kind == FileCall::Rename && call.path == dir + "/panel.db.saving";
    }));
    int journal = -1;
    for (int i = 0; i < calls.size() && journal < 0; ++i) {
        if (calls.at(i).kind == FileCall::Rename && calls.at(i).to == dir + "/save.journal")
            journal = i;
    }
    QVERIFY(journal > 0);

    int cuts = 0;
    for (int killAt = journal; killAt < calls.size(); ++killAt) {
        prepareNewScreenSaver();
        killSaveAt(killAt);
        const QString staged = dir + "/images/screensaver/sun.png.saving";
        if (stagedPictureCut) {
            if (!QFileInfo::exists(staged)) {
                removePlan();
                continue;
            }
            writeFile(staged, "the new");
        }
        ++cuts;
        open();
        const QString where = QStringLiteral("killed at call %1: %2").arg(killAt).arg(m_messages->lastText());
        const QString held = heldProject();
        // The database in its place beside its waiting copy is the old one as much as the new:
        // no copy is missing, and a new copy cut short keeps no one out of the old project.
        QVERIFY2(held == "old" || (!stagedPictureCut && held == "new"), qPrintable(where + "\n" + held));
        QCOMPARE(m_window->pageNames(), oldPages());
        QVERIFY2(!m_messages->lastText().contains("missing"), qPrintable(where));
        removePlan();
    }
    QVERIFY(cuts > 2);
}

void TestRecoveryRules::newDatabaseNotWholeKeepsItsOldCopy_data()
{
    QTest::addColumn<bool>("unreadable"); // else cut short
    QTest::newRow("cut short") << false;
    QTest::newRow("unreadable") << true;
}

void TestRecoveryRules::newDatabaseNotWholeKeepsItsOldCopy()
{
    QFETCH(bool, unreadable);
    const QList<int> moves = planMoves();
    const int moveIn = int(moves.indexOf(m_moveIn));
    QVERIFY(moveIn >= 0);
    const QString database = planDir() + "/panel.db";
    // Killed at each move after the new database came in, its old copy aside.
    for (int move = moveIn + 1; move < moves.size(); ++move) {
        prepareChangedPlan();
        killSaveAt(moves.at(move));
        QVERIFY(QFileInfo::exists(database + ".replaced"));
        if (!unreadable)
            writeFile(database, readFile(database).left(1024));
        // A card whose reads of the new database stop half-way; the old one, put back, reads
        // whole.
        const QByteArray worn = readFile(database);
        m_files->readable = [&](const QString &file) {
            return unreadable && file == database && readFile(file) == worn ? QFileInfo(file).size() / 2 : -1;
        };
        open();
        m_files->readable = nullptr;
        const QString where = QStringLiteral("killed at move %1: %2").arg(move).arg(m_messages->lastText());
        // Neither old nor new, the database is no reason to take its old copy for a leftover:
        // that copy comes back with the rest of the project as it was, and the user learns
        // which file was not whole.
        QVERIFY2(heldProject() == "old", qPrintable(where + "\n" + heldProject()));
        QCOMPARE(m_window->pageNames(), oldPages());
        const QString text = m_messages->lastText();
        QVERIFY2(text.contains("panel.db") && text.contains("undone") && !text.contains("missing"), qPrintable(where));
        removePlan();
    }
}

void TestRecoveryRules::journalNotWholeRemovesNoCopy_data()
{
    QTest::addColumn<QString>("journal");
    QTest::newRow("torn") << "torn";
    QTest::newRow("of an earlier version") << "of an earlier version";
    QTest::newRow("naming a file twice") << "naming a file twice";
}

void TestRecoveryRules::journalNotWholeRemovesNoCopy()
{
    QFETCH(QString, journal);
    const QList<int> moves = planMoves();
    const QString dir = planDir();
    const QString journalPath = SaveStaging::journalPath(dir);
    for (int move = 0; move < moves.size(); ++move) {
        prepareChangedPlan();
        killSaveAt(moves.at(move));
        writeFile(journalPath, Testing::damagedJournal(readFile(journalPath), journal));
        const Tree killed = snapshot(dir);

        openNotNow();
        const QString where = QStringLiteral("killed at move %1").arg(move);
        // One message, recovery's: the choice between the two projects, and nothing opened
        // or changed until it is made.
        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(m_messages->shown.first().kind, Testing::ShownMessage::Question);
        const QString text = m_messages->shown.first().text;
        QVERIFY2(text.contains("cannot be read whole") && text.contains("No file was removed")
                     && text.contains("not opened"),
                 qPrintable(where + ": " + text));
        QCOMPARE(snapshot(dir), killed);
        QVERIFY(m_window->pageNames().isEmpty());
        // Each copy is named as what it is: from before the save, or written by it.
        const int before = int(text.indexOf("from before that save"));
        const int wrote = int(text.indexOf("that save wrote"));
        QVERIFY2(before > 0 && wrote > before, qPrintable(text));
        for (auto it = killed.cbegin(); it != killed.cend(); ++it) {
            const int at = int(text.indexOf(native(it.key())));
            if (it.key().endsWith(".replaced"))
                QVERIFY2(at > before && at < wrote, qPrintable(where + ": " + it.key() + "\n" + text));
            else if (it.key().endsWith(".saving"))
                QVERIFY2(at > wrote, qPrintable(where + ": " + it.key() + "\n" + text));
        }
        // The journal stays with them, so the next open does not take them for the leftovers
        // of a save that finished: it asks again.
        openNotNow();
        QCOMPARE(messageTitles(), QStringList{"Open project"});
        QCOMPARE(snapshot(dir), killed);
        removePlan();
    }
}

void TestRecoveryRules::completionCutWhileRemovingCopiesNamesOnlyWhatWasMissing()
{
    const int moveIn = databaseMoveIn();
    const QString dir = planDir();
    int cuts = 0;
    for (int removals = 0;; ++removals) {
        prepareChangedPlan();
        // Killed with every old file aside; the cut took the old database: the save is
        // completed.
        killSaveAt(moveIn);
        QVERIFY(QFile::remove(dir + "/panel.db.replaced"));
        // The completing recovery is cut after it has removed some of the pictures' old
        // copies: a removal that fails leaves what a cut right before it leaves.
        int done = 0;
        bool cut = false;
        m_files->fault = [&](const FileCall &call, int) {
            if (call.kind != FileCall::Remove || !call.path.endsWith(".replaced") || cut)
                return 0;
            if (done++ < removals)
                return 0;
            cut = true;
            return EIO;
        };
        open();
        m_files->fault = nullptr;
        if (!cut)
            break;
        ++cuts;
        m_messages->shown.clear();
        open();
        const QString where = QStringLiteral("cut after %1 removals").arg(removals);
        QVERIFY2(heldProject() == "new", qPrintable(where + "\n" + heldProject()));
        QCOMPARE(m_window->pageNames(), newPages());
        // Only the database's old copy was missing when the save was judged: no picture is
        // named as missing, nor is it said that a copy is missing that is there.
        const QString text = m_messages->lastText();
        QVERIFY2(!text.contains(".png"), qPrintable(where + ": " + text));
        QVERIFY2(text.contains("panel.db") || text.contains("put every file in place"),
                 qPrintable(where + ": " + text));
        removePlan();
    }
    QVERIFY(cuts > 0);
}

void TestRecoveryRules::newFolderSaveCutOffIsSavedAgain()
{
    const QString root = path("first");
    const QList<int> moves = moveCalls(Kind::FirstSave, root + "/plan");
    QVERIFY(!moves.isEmpty());
    DatabaseHandler::removeFolderRecursive(root);
    newLifeCycle();
    const QString dir = prepare(Kind::FirstSave, root);
    // The first save of a new project, killed as it moved its first file in, its journal
    // torn by the same cut.
    QVERIFY(killedAt(Kind::FirstSave, root, moves.first()));
    const QString journal = SaveStaging::journalPath(dir);
    writeFile(journal, readFile(journal).left(20));

    // The same save again: the folder holds the copies the cut-off save wrote, which may be
    // the only ones of the project; it is no new folder's leftovers. The save asks as for
    // another project, naming the copies it deletes, and once agreed replaces it.
    m_messages->shown.clear();
    m_messages->answers.enqueue(Platform::Answer::Yes);
    save(Kind::FirstSave, root);
    QCOMPARE(messageTitles(), (QStringList{"Save project", "Saved"}));
    const QString asked = m_messages->shown.first().text;
    QVERIFY2(asked.contains("Save As deletes the folder") && asked.contains("panel.db.saving")
                 && asked.contains("Delete the folder"),
             qPrintable(asked));
    QVERIFY(!QFileInfo::exists(journal));
    const Tree saved = snapshot(dir);
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        QVERIFY2(!SaveStaging::isStagingName(QFileInfo(it.key()).fileName()), qPrintable(it.key()));
}

void TestRecoveryRules::copyAfterTwoCutsOffersWhatCopyingCan()
{
    const QString stick = path("stick");
    QVERIFY(QDir().mkpath(stick));
    QVERIFY(QDir().mkpath(path("home")));
    const QString dir = stick + "/project";
    showProject();
    QVERIFY2(savedAs(path("home/plan.prj")), qPrintable(m_messages->lastText()));
    m_db->sSaveProjectToDisk(stick + "/");
    QCOMPARE(messageTitles(), QStringList{"Saved"});
    m_messages->shown.clear();
    Page_S &pages = m_window->shown.page_s;
    std::swap(pages.switch_l[0].node.icon, pages.switch_l[1].node.icon);
    m_window->addPage("Bath");

    // The second copy killed as it was to move the new database in, every old file aside;
    // then two cuts on the stick each took one copy of the database.
    const pid_t child = fork();
    if (child == 0) {
        m_files->fault = [&](const FileCall &call, int) {
            if (call.kind == FileCall::Rename && call.path == dir + "/panel.db.saving")
                _exit(0);
            return 0;
        };
        m_db->sSaveProjectToDisk(stick + "/");
        _exit(1);
    }
    int status = 0;
    QVERIFY(waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::remove(dir + "/panel.db.replaced"));
    QVERIFY(QFile::remove(dir + "/panel.db.saving"));
    const Tree cut = snapshot(stick);

    m_db->sSaveProjectToDisk(stick + "/");
    QCOMPARE(messageTitles(), QStringList{"Save error"});
    const QString text = m_messages->lastText();
    // True, and what it offers is what Copy to USB Drive can do: it has no name to choose,
    // and the drive takes writes.
    QVERIFY2(text.contains("Neither") && text.contains("disk check") && text.contains("copy again")
                 && text.contains("Nothing was copied"),
             qPrintable(text));
    for (const char *notOffered : {"Save As", "another name", "open the project", "takes writes"})
        QVERIFY2(!text.contains(notOffered), qPrintable(text));
    QCOMPARE(snapshot(stick), cut);
}

void TestRecoveryRules::copyOntoACutOffCopyNamesWhatItRemoved()
{
    const QString stick = path("stick");
    const QString dir = stick + "/project";
    // A copy onto the empty stick killed as it put its first file in place, and a cut that
    // left a torn entry in its folder.
    const QList<int> moves = moveCalls(Kind::CopyToDrive, path("probe/project"));
    QVERIFY(!moves.isEmpty());
    newLifeCycle();
    prepare(Kind::CopyToDrive, stick);
    QVERIFY(killedAt(Kind::CopyToDrive, stick, moves.first()));
    QVERIFY(QFileInfo::exists(stick + "/project.prj.saving"));
    writeFile(dir + "/~5", "a torn entry");
    const Tree before = snapshot(stick);

    m_messages->shown.clear();
    m_db->sSaveProjectToDisk(stick + "/");
    QCOMPARE(messageTitles(), QStringList{"Save error"});
    const QString text = m_messages->lastText();
    // What the refusal says was removed is what is gone, and nothing else is.
    const Tree after = snapshot(stick);
    QStringList gone;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()) && it.value() != "folder")
            gone << it.key();
    }
    // The mark of the cut-off copy stays until its folder is settled: once the file the
    // refusal names is gone, the next copy settles the folder by it.
    QVERIFY(!gone.contains("project.prj.saving"));
    QVERIFY(after.contains("project.prj.saving"));
    QVERIFY2(!text.contains("nothing on the drive was removed") && text.contains("were removed"), qPrintable(text));
    // Named one by one, or counted past the first ten.
    int named = 0;
    for (const QString &name : gone)
        named += text.contains(native(name)) ? 1 : 0;
    QVERIFY2(named == gone.size()
                 || (named == 10 && text.contains(QStringLiteral("and %1 more").arg(gone.size() - 10))),
             qPrintable(gone.join('\n') + "\n" + text));
    QVERIFY2(text.contains("~5") && after.value("project/~5") == "a torn entry", qPrintable(text));
}

void TestRecoveryRules::keptJournalGoesOnlyOnceItsFoldersAreSynced_data()
{
    QTest::addColumn<bool>("syncsFail");
    QTest::newRow("the drive syncs") << false;
    QTest::newRow("the drive does not sync") << true;
}

void TestRecoveryRules::keptJournalGoesOnlyOnceItsFoldersAreSynced()
{
    QFETCH(bool, syncsFail);
    prepareChangedPlan();
    const QString dir = planDir();
    const QString journal = SaveStaging::journalPath(dir);
    m_files->calls.clear();
    m_db->sSaveProject();
    QCOMPARE(messageTitles(), QStringList{"Saved"});
    // The journal's removal never reached the disk: it is back beside the files it names,
    // all in their places.
    QByteArray written;
    for (const FileCall &call : std::as_const(m_files->calls)) {
        if (call.kind == FileCall::Write && call.path == SaveStaging::stagedName(journal))
            written = call.bytes;
    }
    QVERIFY(!written.isEmpty());
    writeFile(journal, written);
    const SaveJournal::Read read = SaveJournal::read(journal);
    QCOMPARE(read.reading, SaveJournal::Reading::Whole);
    const QStringList folders = SaveRecovery::changedFolders(dir, read.entries);
    QVERIFY(folders.size() > 1);
    const Tree saved = snapshot(dir);

    m_files->calls.clear();
    m_files->fault = [&](const FileCall &call, int) {
        return syncsFail && call.kind == FileCall::Sync && call.path == folders.last() ? EIO : 0;
    };
    open();
    m_files->fault = nullptr;
    QCOMPARE(m_window->pageNames(), newPages());
    const QList<FileCall> &calls = m_files->calls;
    const auto removal = std::find_if(calls.cbegin(), calls.cend(), [&](const FileCall &call) {
        return call.kind == FileCall::Remove && call.path == journal;
    });
    if (syncsFail) {
        // Gone before its folders are on the disk, it could leave a name it stands for to
        // come back alone: it stays, and the user learns why.
        QVERIFY(removal == calls.cend());
        QCOMPARE(snapshot(dir), saved);
        QVERIFY2(m_messages->lastText().contains("stays until the drive takes writes")
                     && m_messages->lastText().contains("disk check"),
                 qPrintable(m_messages->lastText()));
        return;
    }
    QVERIFY(removal != calls.cend());
    for (const QString &folder : folders) {
        QVERIFY2(std::any_of(calls.cbegin(), removal,
                             [&](const FileCall &call) { return call.kind == FileCall::Sync && call.path == folder; }),
                 qPrintable(folder));
    }
    QVERIFY(!QFileInfo::exists(journal));
}

QTEST_MAIN(TestRecoveryRules)
#include "tst_recoveryrules.moc"
