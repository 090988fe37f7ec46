#include "recoveryfixture.h"

#include <QtTest>

#include <ctime>

// Recovery of an interrupted save, through the save's file seam and the real Open: it acts
// only on what it can check against the journal, a cut inside any of its own steps leaves
// what the next open judges right, it keeps every file that may be the only copy of one,
// and every refusal says what the user can do.

using Testing::FileCall;
using Testing::PowerCut;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

namespace {

// Names a file system takes that a line-by-line reader would not read back.
const QStringList OddNames{"sun.png ", "tab\t.png", "return\r.png", "line\nbreak.png"};

} // namespace

class TestSaveRecovery
    : public QObject
    , public Testing::RecoveryFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void cutInsideRecoveryOpensOldOrNewOrOffersWhatIsLeft_data();
    void cutInsideRecoveryOpensOldOrNewOrOffersWhatIsLeft();
    void oddNamesComeBackThroughACutSave();
    void saveBesideAJournalRecoveryKeptIsRefused();
    void journalThatReadsShortOpensAtOnceKeepingOnlyCopies();
    void picturesNamedLikeLeftoversSurviveOpen();
    void copyToDriveNamesWhatIsInTheWay_data();
    void copyToDriveNamesWhatIsInTheWay();
    void missingCopiesTellOfTheDiskCheck();
    void remedyFitsTheReason_data();
    void remedyFitsTheReason();
};

void TestSaveRecovery::cutInsideRecoveryOpensOldOrNewOrOffersWhatIsLeft_data()
{
    QTest::addColumn<int>("move");     // the move of the save it was killed at
    QTest::addColumn<bool>("oldLost"); // the old database lost in that cut: recovery completes
    for (int move = 1; move < 6; ++move) {
        QTest::addRow("undo after a kill at move %d", move) << move << false;
        QTest::addRow("completion after a kill at move %d", move) << move << true;
    }
}

void TestSaveRecovery::cutInsideRecoveryOpensOldOrNewOrOffersWhatIsLeft()
{
    QFETCH(int, move);
    QFETCH(bool, oldLost);
    const QList<int> moves = planMoves();
    QVERIFY(moves.size() > move);
    prepareChangedPlan();
    killSaveAt(moves.at(move));
    const QString dir = path("plan");
    if (oldLost && !QFile::remove(dir + "/panel.db.replaced"))
        QSKIP("the database was not aside at this move");
    const Tree killed = snapshot(dir);

    int tears = 0;
    for (int tearAt = 0;; ++tearAt) {
        PowerCut::materialize(dir, killed);
        // The first open is cut inside a rename of recovery, as a drive without a journal
        // of its own tears it: the name it had is gone, the one it was to take not there.
        int renames = 0;
        bool torn = false;
        m_files->fault = [&](const FileCall &call, int) {
            if (call.kind != FileCall::Rename || !call.path.startsWith(dir + "/") || renames++ != tearAt)
                return 0;
            torn = QFile::remove(call.path);
            return EIO;
        };
        open();
        m_files->fault = nullptr;
        if (!torn)
            break;
        ++tears;
        const QString where = QStringLiteral("torn at rename %1 of recovery").arg(tearAt);

        open();
        // Every file of the folder is of one save: a folder with the old database and the
        // new pictures would show the old pages all the same.
        const QString held = heldProject();
        if (held == "old" || held == "new") {
            QCOMPARE(m_window->pageNames(), held == "old" ? oldPages() : newPages());
            QVERIFY2(!m_messages->lastText().contains("not opened"), qPrintable(where + ": " + m_messages->lastText()));
            continue;
        }
        // Neither project whole only where the first cut already took an old copy: undoing
        // never leaves that, whatever a cut inside it takes. Nothing changed until the user
        // chose; what is left of a project is offered, and keeping it opens it.
        QVERIFY2(oldLost, qPrintable(where + ": " + m_messages->lastText()));
        const QString text = m_messages->lastText();
        if (m_messages->questions.isEmpty()) {
            // Without a copy of the database no project can be kept, and only the disk check
            // may bring one back.
            QVERIFY2(text.contains("Neither") && text.contains("panel.db") && text.contains("disk check")
                         && text.contains("not opened"),
                     qPrintable(where + ": " + text));
            continue;
        }
        QVERIFY2(m_messages->questions.last().text.contains("Neither"), qPrintable(where + ": " + text));
        newLifeCycle();
        m_messages->answers.enqueue(Platform::Answer::Yes);
        m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
        QVERIFY2(m_window->pageNames() == oldPages() || m_window->pageNames() == newPages(),
                 qPrintable(where + ": " + m_messages->lastText()));
        QVERIFY2(!m_messages->lastText().contains("not opened"), qPrintable(where + ": " + m_messages->lastText()));
    }
    QVERIFY(tears > 0);
}

void TestSaveRecovery::oddNamesComeBackThroughACutSave()
{
    // Screen-saver pictures keep the user's names, and the save replaces them all.
    for (const QString &name : OddNames)
        writeFile(path("screensaver_dir/" + name), Testing::pictureBytes("old " + name.toUtf8()));
    const QList<int> moves = planMoves();
    for (int move = 0; move < moves.size(); ++move) {
        for (const QString &name : OddNames)
            writeFile(path("screensaver_dir/" + name), Testing::pictureBytes("old " + name.toUtf8()));
        prepareChangedPlan();
        for (const QString &name : OddNames)
            writeFile(path("screensaver_dir/" + name), Testing::pictureBytes("new " + name.toUtf8()));
        killSaveAt(moves.at(move));
        open();
        const QString where = QStringLiteral("killed at move %1: %2").arg(move).arg(m_messages->lastText());
        const bool old = m_window->pageNames() == oldPages();
        QVERIFY2(old || m_window->pageNames() == newPages(), qPrintable(where));
        for (const QString &name : OddNames) {
            QCOMPARE(readFile(path("plan/images/screensaver/" + name)),
                     Testing::pictureBytes((old ? "old " : "new ") + name.toUtf8()));
        }
        QCOMPARE(QDir(path("plan/images/screensaver")).entryList(QDir::Files).size(), OddNames.size());
        DatabaseHandler::removeFolderRecursive(path("plan"));
        QFile::remove(path("plan.prj"));
    }
}

void TestSaveRecovery::saveBesideAJournalRecoveryKeptIsRefused()
{
    const QList<int> moves = planMoves();
    const int next = int(moves.indexOf(m_moveIn)) + 1;
    QVERIFY(next > 0 && next < moves.size());
    prepareChangedPlan();
    // Killed with the new database in place and its old copy lost: the save is completed.
    killSaveAt(moves.at(next));
    const QString dir = path("plan");
    QVERIFY(QFile::remove(dir + "/panel.db.replaced"));

    // The open completes it, but the disk confirms none of its syncs once it has moved a
    // file: the journal stays, and the project opens whole.
    bool moved = false;
    m_files->fault = [&](const FileCall &call, int) {
        moved = moved || (call.kind == FileCall::Rename && call.path.startsWith(dir + "/"));
        return moved && call.kind == FileCall::Sync && call.path.startsWith(dir) ? EIO : 0;
    };
    open();
    QCOMPARE(m_window->pageNames(), newPages());
    QVERIFY2(m_messages->lastText().contains("can be opened"), qPrintable(m_messages->lastText()));
    QVERIFY(QFileInfo::exists(SaveStaging::journalPath(dir)));

    // A save now, with the drive failing still, would stage its files beside that journal:
    // it is refused, and says why and what to do, before anything is written.
    const Tree before = snapshot(dir);
    m_messages->shown.clear();
    m_window->addPage("Attic");
    m_db->sSaveProject();
    m_files->fault = nullptr;
    QCOMPARE(messageTitles(), QStringList{"Save error"});
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains("Nothing was saved") && text.contains("Save As"), qPrintable(text));
    QCOMPARE(snapshot(dir), before);

    // A save of an older program cut off before its journal, beside it: its half database
    // is never put in place.
    writeFile(dir + "/panel.db.saving", "half a database");
    open();
    QCOMPARE(m_window->pageNames(), newPages());
    QVERIFY(!QFileInfo::exists(SaveStaging::journalPath(dir)));
    QVERIFY(!QFileInfo::exists(dir + "/panel.db.saving"));
    QVERIFY(readFile(dir + "/panel.db").startsWith("SQLite format 3"));
    // And it is saved again.
    m_messages->shown.clear();
    m_window->addPage("Attic");
    m_db->sSaveProject();
    QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(m_messages->lastText()));
}

void TestSaveRecovery::journalThatReadsShortOpensAtOnceKeepingOnlyCopies()
{
    const int moveIn = databaseMoveIn();
    prepareChangedPlan();
    killSaveAt(moveIn);
    const QString dir = path("plan");
    QVERIFY(!QFileInfo::exists(dir + "/panel.db"));
    const QStringList onlyCopies{"panel.db.replaced", "panel.db.saving"};
    for (const QString &name : onlyCopies)
        QVERIFY2(QFileInfo::exists(dir + "/" + name), qPrintable(name));

    // A journal whose clusters a cut freed: its size says more than a read ever gives.
    m_files->readable = [](const QString &file) { return file.endsWith("/save.journal") ? 0 : -1; };
    newLifeCycle();
    m_messages->answers.enqueue(Platform::Answer::Cancel);
    // Counted in processor time, which a busy machine does not stretch as it stretches the
    // clock on the wall.
    const std::clock_t started = std::clock();
    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
    const long used = long((std::clock() - started) * 1000 / CLOCKS_PER_SEC);
    QVERIFY2(used < 5000, qPrintable(QString::number(used)));
    // The user is asked at once which project to keep, every only copy named.
    QCOMPARE(messageTitles(), QStringList{"Open project"});
    const QString text = m_messages->shown.first().text;
    QVERIFY2(text.contains("cannot be read whole"), qPrintable(text));
    for (const QString &name : onlyCopies) {
        QVERIFY2(QFileInfo::exists(dir + "/" + name), qPrintable(name));
        QVERIFY2(text.contains(name), qPrintable(text));
    }
}

void TestSaveRecovery::picturesNamedLikeLeftoversSurviveOpen()
{
    const QStringList names{"save.journal.png", "save.journal", "holiday.saving", "beach.replaced", "x.saving-journal"};
    for (const QString &name : names)
        writeFile(path("screensaver_dir/" + name), "the user's " + name.toUtf8());
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    for (int i = 0; i < 2; ++i) {
        open();
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
        for (const QString &name : names)
            QCOMPARE(readFile(path("plan/images/screensaver/" + name)), "the user's " + name.toUtf8());
    }
}

void TestSaveRecovery::copyToDriveNamesWhatIsInTheWay_data()
{
    QTest::addColumn<QStringList>("files"); // what the drive's project folder holds
    QTest::addColumn<QStringList>("named"); // what the message names
    QTest::addColumn<QString>("remedy");
    QTest::newRow("an entry a cut left") << QStringList{"version", "images/switch/100.png", "~5"} << QStringList{"~5"}
                                         << "Remove these";
    QTest::newRow("a fragment of a picture") << QStringList{"version", "images/scene/s_107.png.sav"}
                                             << QStringList{"images/scene/s_107.png.sav"} << "Remove these";
    QTest::newRow("a file of the user's")
        << QStringList{"panel.db", "notes.txt"} << QStringList{"notes.txt"} << "Remove these";
    QTest::newRow("the database missing")
        << QStringList{"version", "images/switch/100.png"} << QStringList{"panel.db"} << "disk check";
}

void TestSaveRecovery::copyToDriveNamesWhatIsInTheWay()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, named);
    QFETCH(QString, remedy);
    const QString stick = path("stick");
    for (const QString &file : files) {
        QVERIFY(QDir().mkpath(QFileInfo(stick + "/project/" + file).path()));
        writeFile(stick + "/project/" + file, "kept");
    }
    const Tree before = snapshot(stick);
    showProject();

    m_db->sSaveProjectToDisk(stick + "/");

    QCOMPARE(messageTitles(), QStringList{"Save error"});
    const QString text = m_messages->lastText();
    for (const QString &name : named)
        QVERIFY2(text.contains(QDir::toNativeSeparators(name)), qPrintable(text));
    // Nothing of the drive's names a new name to choose: Copy to USB Drive has none.
    QVERIFY2(text.contains(remedy) && text.contains("copy again") && !text.contains("another name"), qPrintable(text));
    QCOMPARE(snapshot(stick), before);
}

void TestSaveRecovery::missingCopiesTellOfTheDiskCheck()
{
    const int moveIn = databaseMoveIn();
    prepareChangedPlan();
    // Killed with the old database aside; the cut hid both of its copies from the listing.
    killSaveAt(moveIn);
    const QString dir = path("plan");
    QVERIFY(QFile::remove(dir + "/panel.db.replaced"));
    QVERIFY(QFile::remove(dir + "/panel.db.saving"));
    const Tree cut = snapshot(dir);

    open();
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains("disk check") && text.contains("Nothing was changed") && text.contains("not opened"),
             qPrintable(text));
    QCOMPARE(snapshot(dir), cut);
}

void TestSaveRecovery::remedyFitsTheReason_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("remedy");
    QTest::addColumn<QString>("notSaid");
    QTest::newRow("no write permission") << EACCES << "write permission"
                                         << "write-protected";
    QTest::newRow("not permitted") << EPERM << "write permission"
                                   << "write-protected";
    QTest::newRow("a read-only drive") << EROFS << "write-protected"
                                       << "permission";
    QTest::newRow("an error of the drive") << EIO << "disk check"
                                           << "write-protected";
}

void TestSaveRecovery::remedyFitsTheReason()
{
    QFETCH(int, error);
    QFETCH(QString, remedy);
    QFETCH(QString, notSaid);
    const int moveIn = databaseMoveIn();
    prepareChangedPlan();
    killSaveAt(moveIn);
    const QString dir = path("plan");
    const Tree cut = snapshot(dir);

    m_files->fault = [&](const FileCall &call, int) {
        return call.kind != FileCall::Sync && call.path.startsWith(dir + "/") ? error : 0;
    };
    open();
    m_files->fault = nullptr;
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains(qt_error_string(error)) && text.contains(remedy) && !text.contains(notSaid)
                 && text.contains("not opened"),
             qPrintable(text));
    QCOMPARE(snapshot(dir), cut);
}

QTEST_MAIN(TestSaveRecovery)
#include "tst_saverecovery.moc"
