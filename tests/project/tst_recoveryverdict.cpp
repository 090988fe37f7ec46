#include "export/saverecovery.h"
#include "journalfile.h"
#include "recoveryfixture.h"

#include <QtTest>

#include <functional>

// Recovery decides once about a folder a cut-off save left, and every later step obeys its
// verdict: the header, Open's checks, Save As and Copy to USB Drive. Through the save's file
// seam and the real commands, one table of cuts and commands, judged by every file of the
// folder and every message shown.

using Testing::FileCall;
using Testing::PowerCut;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

namespace {

// A step of a row: a command and the answer to its question, or what the user does on the
// drive as the refusal said.
enum class Step {
    OpenNotNow,     // Open, and "Not now" to the choice
    OpenBefore,     // Open, and the project before that save
    OpenWritten,    // Open, and the project that save wrote
    OpenOnlyOffer,  // Open, and the project that save wrote where it is the only one offered
    Open,           // Open, with no question expected
    SaveAsNo,       // Save As onto the folder's name, and no to its question
    SaveAsYes,      // the same, and yes
    Save,           // Save of the opened project, with a page added
    Copy,           // Copy to USB Drive
    RemoveFolder,   // the folder taken off the drive
    RemoveUsersFile // the user's file taken out of the folder
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestRecoveryVerdict
    : public QObject
    , public Testing::RecoveryFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void everyStepObeysTheVerdict_data();
    void everyStepObeysTheVerdict();

private:
    // The folder the row's save writes, and the one its header lies in.
    QString folderOf(bool stick) const { return stick ? path("stick/project") : path("work/plan"); }
    // Leaves the row's cut in its folder, with m_oldTree and m_newTree as a whole save there
    // leaves them.
    void cut(bool stick, const QString &cut, const QString &journal);
    void run(Step step, bool stick);
};

void TestRecoveryVerdict::cut(bool stick, const QString &cut, const QString &journal)
{
    const QString root = path(stick ? "stick" : "work");
    const QString dir = folderOf(stick);
    QVERIFY(QDir().mkpath(root));
    QVERIFY(QDir().mkpath(path("home")));
    showProject();
    const auto save = [&] {
        if (stick)
            m_db->sSaveProjectToDisk(root + "/");
        else
            m_db->sSaveProject();
    };
    if (stick) {
        QVERIFY2(savedAs(path("home/plan.prj")), qPrintable(m_messages->lastText()));
        // A copy onto a drive that holds none, or over the one copied before.
        if (cut != "user's file") {
            save();
            QCOMPARE(messageTitles(), QStringList{"Saved"});
        }
    } else {
        QVERIFY2(savedAs(root + "/plan.prj"), qPrintable(m_messages->lastText()));
    }
    // A save whose every file is in the commit: the version file an earlier program wrote
    // differs, and both pictures change below.
    if (cut == "all aside")
        writeFile(dir + "/version", "version 1.9.0");
    m_oldTree = snapshot(dir);
    m_clock->time = m_clock->time.addDays(1);
    if (cut != "user's file") {
        Page_S &pages = m_window->shown.page_s;
        std::swap(pages.switch_l[0].node.icon, pages.switch_l[1].node.icon);
        m_window->addPage("Bath");
    }
    // The same save, in a process of its own: whole, for what it leaves; then cut. Neither
    // changes what this program holds, as a save ended by a cut does not.
    const auto inChild = [&](const std::function<int(const FileCall &)> &fault) {
        const pid_t child = fork();
        if (child == 0) {
            m_files->fault = [&](const FileCall &call, int) { return fault(call); };
            m_messages->shown.clear();
            save();
            _exit(messageTitles() == QStringList{"Saved"} ? 1 : 2);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    m_messages->shown.clear();
    const Tree before = snapshot(root);
    QCOMPARE(inChild([](const FileCall &) { return 0; }), 1);
    m_newTree = snapshot(dir);
    PowerCut::materialize(root, before);
    if (cut == "missing folder") {
        // A whole journal of a save that put a picture into a folder that is not there.
        writeFile(SaveStaging::journalPath(dir),
                  Testing::journalOf({{SaveJournal::Kind::Replace, "images/gone/1.png", "a picture"}}));
        return;
    }

    // The save again, cut: as it moved its first file in (every old file aside), as it
    // removed the first or the second old copy (every new file in place), or as it removed
    // its journal (every old copy gone).
    const QString journalPath = SaveStaging::journalPath(dir);
    const QString removedFirst = path("removed first");
    int copiesRemoved = 0;
    QCOMPARE(inChild([&](const FileCall &call) {
                 const bool moveIn = call.kind == FileCall::Rename && call.path.startsWith(dir + "/")
                     && call.path.endsWith(".saving") && call.to != journalPath;
                 const bool journalGoes = call.kind == FileCall::Remove && call.path == journalPath;
                 const bool copyGoes = call.kind == FileCall::Remove && call.path.startsWith(dir + "/")
                     && call.path.endsWith(".replaced");
                 bool stop = moveIn;
                 if (cut == "journal removal")
                     stop = journalGoes;
                 else if (cut == "first copy removal" || cut == "second copy removal")
                     stop = copyGoes && ++copiesRemoved == (cut == "first copy removal" ? 1 : 2);
                 if (stop) {
                     writeFile(removedFirst, call.path.toUtf8());
                     _exit(0);
                 }
                 return 0;
             }),
             0);
    if (cut == "user's file")
        writeFile(dir + "/notes.txt", "the user's");
    // A cut inside the database's move in on a FAT drive: its new copy has no name.
    if (cut == "database move torn")
        QVERIFY(QFile::remove(dir + "/panel.db.saving"));
    if (cut == "first copy removal") {
        // A cut inside a removal on a FAT stick can leave the file under its name, its
        // clusters freed: it reads short.
        QFile copy(QString::fromUtf8(readFile(removedFirst)));
        QVERIFY(copy.open(QIODevice::ReadWrite) && copy.resize(copy.size() / 2));
    }
    if (journal == "read short")
        m_files->readable = [journalPath](const QString &file) {
            return file == journalPath ? QFileInfo(file).size() / 2 : -1;
        };
    else if (journal != "whole")
        writeFile(journalPath, Testing::damagedJournal(readFile(journalPath), journal));
}

void TestRecoveryVerdict::run(Step step, bool stick)
{
    const QString dir = folderOf(stick);
    const auto open = [&](Platform::Answer answer) {
        newLifeCycle();
        m_messages->answers.enqueue(answer);
        m_window->trigger(dir + ".prj", &MyDatabase::sOpenRecentProject);
    };
    switch (step) {
    case Step::OpenNotNow: return open(Platform::Answer::Cancel);
    case Step::OpenBefore: return open(Platform::Answer::Yes);
    case Step::OpenWritten:
    case Step::Open: return open(Platform::Answer::No);
    case Step::OpenOnlyOffer: return open(Platform::Answer::Yes);
    case Step::SaveAsNo:
    case Step::SaveAsYes:
        m_messages->answers.enqueue(step == Step::SaveAsYes ? Platform::Answer::Yes : Platform::Answer::No);
        saveAs(dir + ".prj");
        return;
    case Step::Save:
        m_window->addPage("Attic");
        m_db->sSaveProject();
        return;
    case Step::Copy: m_db->sSaveProjectToDisk(path("stick/")); return;
    case Step::RemoveFolder: QVERIFY(DatabaseHandler::removeFolderRecursive(dir)); return;
    case Step::RemoveUsersFile: QVERIFY(QFile::remove(dir + "/notes.txt")); return;
    }
}

void TestRecoveryVerdict::everyStepObeysTheVerdict_data()
{
    QTest::addColumn<bool>("stick");      // a copy on a drive, else a project saved in place
    QTest::addColumn<QString>("cut");     // what the cut-off save had done
    QTest::addColumn<QString>("journal"); // what became of its journal
    QTest::addColumn<QList<Step>>("steps");
    // The folder after the first step: as the cut left it, "old" or "new" as a whole save
    // leaves them, or "the user's file" with the folders.
    QTest::addColumn<QString>("held");
    QTest::addColumn<QStringList>("pages");  // shown at the end
    QTest::addColumn<QStringList>("titles"); // of every message, in order
    QTest::addColumn<QStringList>("said");   // in the messages
    QTest::addColumn<QStringList>("notSaid");
    const QStringList none;
    const QStringList copies{"panel.db.replaced", "panel.db.saving", "cannot be read whole", "No file was removed"};
    const QStringList deleted{"panel.db.replaced", "panel.db.saving", "Save As deletes the folder",
                              "Delete the folder"};
    // A second message that contradicts recovery's, or a folder taken for a new one's leftovers.
    const QStringList untrue{"unfinished", "does not exist", "journal stays"};

    for (const char *journal : {"torn", "of an earlier version", "naming a file twice"}) {
        // Every old file set aside: the folder holds only copies and the journal. Nothing is
        // removed, and the project is not opened until the user has chosen.
        QTest::addRow("every file aside, journal %s: open, not now", journal)
            << false << "all aside" << journal << QList<Step>{Step::OpenNotNow} << "cut" << none
            << QStringList{"Open project"} << copies + QStringList{"version.replaced", "not opened"} << untrue;
        // Save As onto it asks as for another project, saying that the folder goes with every
        // copy in it.
        QTest::addRow("every file aside, journal %s: save as, no", journal)
            << false << "all aside" << journal << QList<Step>{Step::SaveAsNo} << "cut" << newPages()
            << QStringList{"Save project"} << deleted << untrue + QStringList{"No file was removed"};
        // Copy to USB Drive is refused with it; its remedy followed, the next copy works.
        QTest::addRow("every file aside on a drive, journal %s: copy, remove the folder, copy", journal)
            << true << "all aside" << journal << QList<Step>{Step::Copy, Step::RemoveFolder, Step::Copy} << "cut"
            << newPages() << QStringList{"Save error", "Saved"}
            << copies + QStringList{"remove", "copy again", "Nothing was copied"} << untrue;
    }
    QTest::newRow("every file aside: open, the project before that save")
        << false << "all aside"
        << "torn" << QList<Step>{Step::OpenBefore} << "old" << oldPages() << QStringList{"Open project"} << copies
        << untrue;
    QTest::newRow("every file aside: open, the project that save wrote")
        << false << "all aside"
        << "torn" << QList<Step>{Step::OpenWritten} << "new" << newPages() << QStringList{"Open project"} << copies
        << untrue;
    QTest::newRow("every file aside: save as, yes") << false << "all aside"
                                                    << "torn" << QList<Step>{Step::SaveAsYes} << "new" << newPages()
                                                    << QStringList{"Save project", "Saved"} << deleted << untrue;
    // The database aside, its new copy not yet in, the version file at its own name: one
    // message, recovery's.
    QTest::newRow("database aside, journal torn: open, not now")
        << false << "mid-move"
        << "torn" << QList<Step>{Step::OpenNotNow} << "cut" << none << QStringList{"Open project"}
        << copies + QStringList{"not opened"} << untrue;
    QTest::newRow("database aside, journal torn: open, the project that save wrote")
        << false << "mid-move"
        << "torn" << QList<Step>{Step::OpenWritten, Step::Save} << "new" << newPages() + QStringList{"Attic"}
        << QStringList{"Open project", "Saved"} << copies << untrue;
    // The database's new copy gone with the journal torn: only the project before that save
    // is whole, and only it is offered.
    QTest::newRow("database move torn, journal torn: open, the project before that save")
        << false << "database move torn"
        << "torn" << QList<Step>{Step::OpenOnlyOffer, Step::Save} << "old" << oldPages() + QStringList{"Attic"}
        << QStringList{"Open project", "Saved"}
        << QStringList{"has no copy that save wrote", "only the project before that save is whole",
                       "Do you want to keep the project before that save"}
        << untrue + QStringList{"Which project"};
    // Cut inside the removal of an old copy, every new file in place and read back whole: the
    // save counts, and the copy a cut left short is never put back.
    QTest::newRow("first old copy cut short as it went: open, save")
        << false << "first copy removal"
        << "whole" << QList<Step>{Step::Open, Step::Save} << "new" << newPages() + QStringList{"Attic"}
        << QStringList{"Saved"} << none << untrue;
    // The same with a journal that cannot be read whole, an old copy gone: the copies left
    // make no whole project, and only the one that save wrote is offered.
    QTest::newRow("old copy gone, journal torn: open, not now")
        << false << "second copy removal"
        << "torn" << QList<Step>{Step::Open} << "cut" << none << QStringList{"Open project"}
        << QStringList{"cannot be read whole", "only the project that save wrote is whole",
                       "Do you want to keep the project that save wrote", "not opened"}
        << untrue + QStringList{"Which project"};
    QTest::newRow("old copy gone, journal torn: open, the project that save wrote")
        << false << "second copy removal"
        << "torn" << QList<Step>{Step::OpenOnlyOffer, Step::Save} << "new" << newPages() + QStringList{"Attic"}
        << QStringList{"Open project", "Saved"} << QStringList{"only the project that save wrote is whole"} << untrue;
    // Cut inside the removal of its journal, every old copy gone before it: nothing keeps the
    // folder, and the next save works.
    QTest::newRow("journal removal cut, journal read short: open, save")
        << false << "journal removal"
        << "read short" << QList<Step>{Step::Open, Step::Save} << "new" << newPages() + QStringList{"Attic"}
        << QStringList{"Open project", "Saved"} << QStringList{"cannot be read whole", "was removed"}
        << untrue + QStringList{"replaced"};
    QTest::newRow("journal removal cut on a drive, journal read short: copy")
        << true << "journal removal"
        << "read short" << QList<Step>{Step::Copy} << "new" << newPages() << QStringList{"Saved"} << none << untrue;
    // A whole journal naming a folder that is not there: nothing to protect, nothing to sync.
    QTest::newRow("journal naming a missing folder: open, save")
        << false << "missing folder"
        << "whole" << QList<Step>{Step::Open, Step::Save} << "old" << oldPages() + QStringList{"Attic"}
        << QStringList{"Open project", "Saved"} << QStringList{"replace images/gone/1.png", "left as it is"}
        << untrue + QStringList{"takes writes"};
    // A file of the user's in a cut-off copy: what the refusal says to do makes the next copy
    // work.
    QTest::newRow("user's file in a cut-off copy: copy, remove it, copy")
        << true << "user's file"
        << "whole" << QList<Step>{Step::Copy, Step::RemoveUsersFile, Step::Copy} << "the user's file" << oldPages()
        << QStringList{"Save error", "Saved"} << QStringList{"notes.txt", "Remove these", "copy again"} << untrue;
}

void TestRecoveryVerdict::everyStepObeysTheVerdict()
{
    QFETCH(bool, stick);
    QFETCH(QString, cut);
    QFETCH(QString, journal);
    QFETCH(QList<Step>, steps);
    QFETCH(QString, held);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    this->cut(stick, cut, journal);
    const QString dir = folderOf(stick);
    const Tree killed = snapshot(dir);
    if (cut == "all aside") {
        // The folder holds nothing but copies and the journal: what a save into a new folder
        // leaves, to a step that looked again on its own.
        for (auto it = killed.cbegin(); it != killed.cend(); ++it)
            QVERIFY2(it.value() == "folder" || SaveStaging::isStagingName(QFileInfo(it.key()).fileName()),
                     qPrintable(it.key()));
    }

    QStringList texts;
    QStringList shownTitles;
    for (int i = 0; i < steps.size(); ++i) {
        run(steps.at(i), stick);
        if (i == 0) {
            const Tree first = snapshot(dir);
            Tree expected = held == "cut" ? killed : held == "old" ? m_oldTree : m_newTree;
            if (held == "the user's file") {
                // The cut-off copy settled: its files are gone, the user's stays, and so does the
                // mark beside the folder until the folder is settled.
                expected.clear();
                for (auto it = killed.cbegin(); it != killed.cend(); ++it) {
                    if (it.value() == "folder" || it.key() == "notes.txt")
                        expected.insert(it.key(), it.value());
                }
                QVERIFY(QFileInfo::exists(ProjectSaver::stagedHeader(dir + ".prj")));
            }
            QVERIFY2(first == expected, qPrintable(describe(first)));
        }
        // A new life cycle starts with no message shown.
        for (const Testing::ShownMessage &message : std::as_const(m_messages->shown)) {
            shownTitles << message.title;
            texts << message.text;
        }
        m_messages->shown.clear();
    }
    const QString all = texts.join("\n----\n");
    QCOMPARE(shownTitles, titles);
    for (const QString &text : said)
        QVERIFY2(all.contains(text), qPrintable(text + " not in:\n" + all));
    for (const QString &text : notSaid)
        QVERIFY2(!all.contains(text), qPrintable(text + " in:\n" + all));
    QCOMPARE(m_window->pageNames(), pages);
    // A command that went on found the folder as a whole save leaves it.
    if (shownTitles.last() == "Saved" && steps.last() == Step::Copy) {
        QCOMPARE(snapshot(dir), m_newTree);
        QVERIFY(!QFileInfo::exists(ProjectSaver::stagedHeader(dir + ".prj")));
    }
}

QTEST_MAIN(TestRecoveryVerdict)
#include "tst_recoveryverdict.moc"
