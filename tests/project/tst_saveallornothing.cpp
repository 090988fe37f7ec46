#include "project/mydatabase.h"

#include "filesizelimit.h"
#include "filetree.h"
#include "journalfile.h"
#include "killingrename.h"
#include "model/recorddefaults.h"
#include "project/projectsaver.h"
#include "savefixture.h"
#include "scriptedsavefiles.h"

#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

// Save, Save As and a new project saved over another through the life cycle with the real
// panel database writer: a save is reported as done only when every file of it is in place;
// one that fails at any step leaves the old project byte for byte as it was and nothing of
// its own behind; nothing outside the project folder is written or removed.

using Platform::Answer;
using Testing::killingRename;
using Testing::readFile;
using Testing::ShownMessage;
using Testing::snapshot;
using Testing::writeFile;

namespace {

// Makes the files and folders of a snapshot under root.
void restore(const QString &root, const QMap<QString, QByteArray> &entries)
{
    QVERIFY(QDir().mkpath(root));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.value() == "folder")
            QVERIFY(QDir().mkpath(root + "/" + it.key()));
    }
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.value() != "folder")
            writeFile(root + "/" + it.key(), it.value());
    }
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

class TestSaveAllOrNothing : public QObject, public Testing::SaveFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedSaveLeavesTheProjectAsItWas_data();
    void failedSaveLeavesTheProjectAsItWas();
    void saveWritesTheDatabaseAnew();
    void failedSaveAsLeavesNothingBehind_data();
    void failedSaveAsLeavesNothingBehind();
    void newProjectReplacesAnotherOnlyWhenWhole_data();
    void newProjectReplacesAnotherOnlyWhenWhole();
    void saveWritesNothingThroughALink_data();
    void saveWritesNothingThroughALink();
    void backslashInTheNameKeepsDatabaseAndImagesTogether();
    void openTellsWhatItLeavesOutBeforeASaveDropsIt();
    void killedSaveIsUndoneByTheNextOpenOrSave_data();
    void killedSaveIsUndoneByTheNextOpenOrSave();
    void killedReplaceIsSettledByTheNextOpen_data();
    void killedReplaceIsSettledByTheNextOpen();
    void replaceKilledAtAnyStepLeavesOneWholeProject();
    void openLeavesAProjectWithAStrayJournalAlone_data();
    void openLeavesAProjectWithAStrayJournalAlone();
    void longNamesAreSavedOrRefusedUpFront_data();
    void longNamesAreSavedOrRefusedUpFront();
    void databasePathTooLongForSQLiteIsNotOpened();
    void headerLinkIsRefused_data();
    void headerLinkIsRefused();
};

void TestSaveAllOrNothing::initTestCase()
{
    loadCatalogue();
}

void TestSaveAllOrNothing::init()
{
    makeFolders();
    newLifeCycle();
}

void TestSaveAllOrNothing::cleanup()
{
    removeFolders();
}

void TestSaveAllOrNothing::failedSaveLeavesTheProjectAsItWas_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("textPart");
    QTest::newRow("nothing fails") << "" << "";
    QTest::newRow("staging: the disk is full") << "full" << "panel.db";
    QTest::newRow("swap: the journal cannot be written") << "journal" << "save.journal";
    QTest::newRow("swap: a picture cannot be put in place") << "rename" << "101.png";
}

void TestSaveAllOrNothing::failedSaveLeavesTheProjectAsItWas()
{
    QFETCH(QString, failure);
    QFETCH(QString, textPart);
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));

    // The user swaps the two pictures: both images and the database change with the save.
    Page_S &pages = m_window->shown.page_s;
    std::swap(pages.switch_l[0].node.icon, pages.switch_l[1].node.icon);
    m_window->addPage("Bath");
    m_clock->time = m_clock->time.addDays(1);
    std::unique_ptr<Testing::FileSizeLimit> full;
    if (failure == "journal")
        QVERIFY(QDir().mkpath(path("plan/save.journal/keep")));
    int renames = 0;
    if (failure == "rename") {
        // panel.db is already in place when a picture is not.
        m_db->databaseHandler()->setRename([&renames](const QString &from, const QString &to) {
            if (to.endsWith("/101.png"))
                return false;
            ++renames;
            return SaveStaging::replaceFile(from, to);
        });
    }
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());
    if (failure == "full")
        full = std::make_unique<Testing::FileSizeLimit>(4096);

    m_db->sSaveProject();
    full.reset();

    if (failure.isEmpty()) {
        QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(m_messages->lastText()));
        QCOMPARE(readFile(path("plan/images/switch/100.png")), readFile(m_blue));
        QCOMPARE(readFile(path("plan/images/switch/101.png")), readFile(m_red));
        QCOMPARE(readFile(path("plan.prj")), DatabaseHandler::projectHeader(m_clock->time));
        return;
    }
    QVERIFY2(messageTitles() == QStringList{"Save error"}, qPrintable(m_messages->lastText()));
    QVERIFY2(m_messages->lastText().contains(textPart), qPrintable(m_messages->lastText()));
    QVERIFY(!m_db->isSaved());
    QCOMPARE(snapshot(m_dir->path()), before);
    if (failure == "rename")
        QVERIFY2(renames > 1, "panel.db was put in place before the picture failed");
}

void TestSaveAllOrNothing::saveWritesTheDatabaseAnew()
{
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    {
        // A damaged file: a view in the place of a table, and a table no save writes.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
        db.setDatabaseName(path("plan/panel.db"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("drop table light"));
        QVERIFY(query.exec("create view light as select 1 as a"));
        QVERIFY(query.exec("create table leftover (a integer)"));
        query.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase("damage");

    m_db->sSaveProject();

    // Nothing of the old file is read: the new one holds exactly the tables of a first save.
    QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(m_messages->lastText()));
    QStringList entries;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(path("plan/panel.db"));
        QVERIFY(db.open());
        QSqlQuery query("select type || ' ' || name from sqlite_master where name in ('light', 'leftover')", db);
        while (query.next())
            entries << query.value(0).toString();
        query.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase("check");
    QCOMPARE(entries, QStringList{"table light"});
    QVERIFY(!QFileInfo::exists(path("plan/panel.db-journal")));
    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
    QCOMPARE(m_window->shown.page_s.switch_l.size(), 2);
}

void TestSaveAllOrNothing::failedSaveAsLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("the disk is full") << "full";
    QTest::newRow("panel.db cannot be put in place") << "rename";
}

void TestSaveAllOrNothing::failedSaveAsLeavesNothingBehind()
{
    QFETCH(QString, failure);
    showProject();
    if (failure == "rename") {
        m_db->databaseHandler()->setRename([](const QString &from, const QString &to) {
            return !to.endsWith("/panel.db") && SaveStaging::replaceFile(from, to);
        });
    }
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());
    {
        std::unique_ptr<Testing::FileSizeLimit> full;
        if (failure == "full")
            full = std::make_unique<Testing::FileSizeLimit>(4096);
        saveAs(path("dest.prj"));
    }
    QVERIFY2(messageTitles() == QStringList{"Save error"}, qPrintable(m_messages->lastText()));
    // No "dest.prj" and no "dest" folder that would count as a project folder.
    QCOMPARE(snapshot(m_dir->path()), before);
    QVERIFY(!m_db->isSaved());
}

void TestSaveAllOrNothing::newProjectReplacesAnotherOnlyWhenWhole_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("the old project goes") << "";
    QTest::newRow("a folder of the old project cannot be removed") << "protected";
    QTest::newRow("the new project cannot be saved") << "rename";
}

void TestSaveAllOrNothing::newProjectReplacesAnotherOnlyWhenWhole()
{
    QFETCH(QString, failure);
    QVERIFY(QDir(m_dir->path()).mkpath("plan/images/switch"));
    writeFile(path("plan/version"), "version 2.0.4");
    writeFile(path("plan/panel.db"), "the old project's database");
    writeFile(path("plan/images/switch/100.png"), "the old project's picture");
    if (failure == "protected") {
        // A folder without its owner's write mark is never removed behind the user's back,
        // and so the old project cannot be removed completely.
        QVERIFY(QDir().mkpath(path("plan/images/kept")));
        writeFile(path("plan/images/kept/note.txt"), "kept");
        QVERIFY(QFile::setPermissions(path("plan/images/kept"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    if (failure == "rename") {
        m_db->databaseHandler()->setRename([](const QString &from, const QString &to) {
            return !to.endsWith("/panel.db") && SaveStaging::replaceFile(from, to);
        });
    }
    showProject();
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());
    m_messages->answers.enqueue(Answer::Yes);

    saveAs(path("plan.prj"));

    if (failure == "rename") {
        QVERIFY2(messageTitles() == (QStringList{"Save project", "Save error"}), qPrintable(m_messages->lastText()));
        QCOMPARE(snapshot(m_dir->path()), before);
    } else {
        QVERIFY2(messageTitles() == (QStringList{"Save project", "Saved"}), qPrintable(m_messages->lastText()));
        QVERIFY(readFile(path("plan/panel.db")).startsWith("SQLite format 3"));
        QCOMPARE(readFile(path("plan/images/switch/100.png")), readFile(path("pics/red.png")));
        // Of the old project only what could not be removed stays, beside the new one.
        QStringList beside = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        beside.removeAll("pics");
        beside.removeAll("screensaver_dir");
        if (failure == "protected") {
            // With the mark of the replace, so that the next recovery tries again.
            QCOMPARE(beside.size(), 4);
            QVERIFY(beside.contains("plan.replacing"));
            const QString old = path(beside.filter("plan.").filter("replaced").value(0));
            QCOMPARE(readFile(old + "/images/kept/note.txt"), QByteArray("kept"));
            QFile::setPermissions(old + "/images/kept", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            // Once it can be removed, the next open of the project does.
            QCOMPARE(ProjectSaver::recover(path("plan")).told, QString());
            beside = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            QCOMPARE(beside, (QStringList{"pics", "plan", "plan.prj", "screensaver_dir"}));
        } else {
            QCOMPARE(beside, (QStringList{"plan", "plan.prj"}));
        }
    }
}

void TestSaveAllOrNothing::saveWritesNothingThroughALink_data()
{
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QString>("linkTarget"); // in the place of the user's
    QTest::newRow("switch pictures") << "images/switch" << "";
    QTest::newRow("screen-saver pictures") << "images/screensaver" << "";
    QTest::newRow("all pictures") << "images" << "";
    QTest::newRow("one screen-saver picture") << "images/screensaver/1.jpg" << "1.jpg";
}

void TestSaveAllOrNothing::saveWritesNothingThroughALink()
{
    QFETCH(QString, linked);
    QFETCH(QString, linkTarget);
    showProject();
    writeFile(path("screensaver_dir/1.jpg"), "screen saver");
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));

    // The folder is now a link to a place of the user's holding files of the same names.
    const QString outside = path("elsewhere");
    QVERIFY(QDir().mkpath(outside + "/switch"));
    for (const char *name : {"100.png", "101.png", "1.jpg", "switch/100.png", "switch/101.png"})
        writeFile(outside + "/" + name, "the user's own");
    if (linkTarget.isEmpty())
        QVERIFY(QDir(path("plan/" + linked)).removeRecursively());
    else
        QVERIFY(QFile::remove(path("plan/" + linked)));
    QVERIFY(QFile::link(outside + "/" + linkTarget, path("plan/" + linked)));
    writeFile(path("screensaver_dir/1.jpg"), "another screen saver");
    std::swap(m_window->shown.page_s.switch_l[0].node.icon, m_window->shown.page_s.switch_l[1].node.icon);
    m_window->addPage("Bath");
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());

    m_db->sSaveProject();

    QVERIFY2(messageTitles() == QStringList{"Save error"}, qPrintable(m_messages->lastText()));
    QVERIFY2(m_messages->lastText().contains(path("plan/" + linked)), qPrintable(m_messages->lastText()));
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestSaveAllOrNothing::backslashInTheNameKeepsDatabaseAndImagesTogether()
{
    showProject();
    QVERIFY2(savedAs(path("a\\b.prj")), qPrintable(m_messages->lastText()));
    QVERIFY(QFileInfo(path("a\\b/panel.db")).isFile());
    QCOMPARE(readFile(path("a\\b/images/switch/100.png")), readFile(m_red));
    QVERIFY(!QFileInfo::exists(path("a")));

    // Reopened, the switch shows its own picture, not the default.
    m_window->trigger(path("a\\b.prj"), &MyDatabase::sOpenRecentProject);
    QCOMPARE(m_window->shown.page_s.switch_l.size(), 2);
    QCOMPARE(m_window->shown.page_s.switch_l.first().node.icon, path("a\\b/images/switch/100.png"));
}

void TestSaveAllOrNothing::openTellsWhatItLeavesOutBeforeASaveDropsIt()
{
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    const auto switches = [this] {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
        db.setDatabaseName(path("plan/panel.db"));
        int count = -1;
        if (db.open()) {
            QSqlQuery query("select count(*) from switch", db);
            count = query.next() ? query.value(0).toInt() : -1;
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("count");
        return count;
    };
    {
        // A hand-edited file: one switch on a page the project does not have.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
        db.setDatabaseName(path("plan/panel.db"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("update switch set page = 11 where id = (select min(id) from switch)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("damage");
    QCOMPARE(switches(), 2);

    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);

    QCOMPARE(messageTitles(), QStringList{"Open project"});
    QCOMPARE(m_messages->shown.first().kind, ShownMessage::Warning);
    QVERIFY2(m_messages->lastText().contains("switch: 1"), qPrintable(m_messages->lastText()));
    QVERIFY2(m_messages->lastText().contains("saving the project drops them"), qPrintable(m_messages->lastText()));
    QCOMPARE(m_window->shown.page_s.switch_l.size(), 1);
    // Told before, the user saves what is shown.
    m_messages->shown.clear();
    m_db->sSaveProject();
    QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(m_messages->lastText()));
    QCOMPARE(switches(), 1);
}

void TestSaveAllOrNothing::killedSaveIsUndoneByTheNextOpenOrSave_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("next open") << true;
    QTest::newRow("next save") << false;
}

void TestSaveAllOrNothing::killedSaveIsUndoneByTheNextOpenOrSave()
{
    QFETCH(bool, open);
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    const QMap<QString, QByteArray> saved = snapshot(path("plan"));

    // A save killed after it moved panel.db aside and the new one in, before it dropped its
    // journal; a picture still under its staging name.
    QVERIFY(QFile::rename(path("plan/panel.db"), path("plan/panel.db.replaced")));
    writeFile(path("plan/panel.db"), "half a new database");
    writeFile(path("plan/images/switch/100.png.saving"), "half a picture");
    writeFile(path("plan/save.journal"),
              Testing::journalOf({{SaveJournal::Kind::Replace, "panel.db", "half a new database"},
                                  {SaveJournal::Kind::Add, "images/switch/100.png", "half a picture"}}));
    writeFile(path("plan.prj.saving"), "a header not yet in place");

    if (open) {
        m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
        QCOMPARE(m_window->shown.page_s.switch_l.size(), 2);
        QCOMPARE(snapshot(path("plan")), saved);
    } else {
        m_db->sSaveProject();
        QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(m_messages->lastText()));
        QCOMPARE(snapshot(path("plan")).keys(), saved.keys());
    }
    QVERIFY(!QFileInfo::exists(path("plan.prj.saving")));
}

void TestSaveAllOrNothing::killedReplaceIsSettledByTheNextOpen_data()
{
    // Where a new project saved over "plan" was killed: the folders beside "plan" then.
    QTest::addColumn<bool>("oldMoved");
    QTest::addColumn<bool>("newMoved");
    // The folder beside "plan" has lost its database: the new one was half written, or
    // the old one half removed.
    QTest::addColumn<bool>("partial");
    // The old project's folder lost its name in the cut, as on a drive without a journal
    // of its own.
    QTest::addColumn<bool>("oldLost");
    // The first open is from a drive that takes no writes.
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("switches"); // of the project that opens
    QTest::newRow("before the swap") << false << false << false << false << false << 2;
    QTest::newRow("while the new project was written") << false << false << true << false << false << 2;
    QTest::newRow("between the two renames") << true << false << false << false << false << 2;
    QTest::newRow("before the old project was removed") << true << true << false << false << false << 3;
    QTest::newRow("while the old project was removed") << true << true << true << false << false << 3;
    QTest::newRow("between the two renames, the old project lost") << true << false << false << true << false << 3;
    QTest::newRow("before the swap, opened read-only") << false << false << false << false << true << 2;
    QTest::newRow("between the two renames, opened read-only") << true << false << false << false << true << 2;
    QTest::newRow("between the two renames, the old project lost, opened read-only")
        << true << false << false << true << true << 3;
}

void TestSaveAllOrNothing::killedReplaceIsSettledByTheNextOpen()
{
    QFETCH(bool, oldMoved);
    QFETCH(bool, newMoved);
    QFETCH(bool, partial);
    QFETCH(bool, oldLost);
    QFETCH(bool, readOnly);
    QFETCH(int, switches);
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    // The new project, complete in its build folder, has a third switch.
    Page_S &pages = m_window->shown.page_s;
    pages.switch_l << pages.switch_l.first();
    QVERIFY2(savedAs(path("new.prj")), qPrintable(m_messages->lastText()));
    QVERIFY(QFile::remove(path("new.prj")));
    QDir root(m_dir->path());
    // The mark a replace writes before anything else.
    writeFile(ProjectSaver::replaceMark(path("plan")), "replacing");
    if (oldMoved)
        QVERIFY(root.rename("plan", "plan.replaced"));
    QVERIFY(root.rename("new", newMoved ? "plan" : "plan.saving"));
    if (partial)
        QVERIFY(QFile::remove(path(newMoved ? "plan.replaced/panel.db" : "plan.saving/panel.db")));
    if (oldLost)
        QVERIFY(QDir(path("plan.replaced")).removeRecursively());
    newLifeCycle();

    if (readOnly) {
        const QMap<QString, QByteArray> before = snapshot(m_dir->path());
        Testing::ScriptedSaveFiles files;
        files.fault = [](const Testing::FileCall &call, int) {
            return call.kind == Testing::FileCall::Sync ? 0 : EROFS;
        };
        m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
        QCOMPARE(snapshot(m_dir->path()), before);
        if (oldMoved) {
            // No project stands in its place, and the drive does not let one be put there.
            QCOMPARE(messageTitles(), QStringList{"Open project"});
            const QString text = m_messages->lastText();
            QVERIFY2(text.contains(QDir::toNativeSeparators(path(oldLost ? "plan.saving" : "plan.replaced")))
                         && text.contains(qt_error_string(EROFS)) && text.contains("not opened"),
                     qPrintable(text));
            QVERIFY(!m_db->isProjectOpen());
        } else {
            // The old project is whole in its place; what the replace left beside it stays.
            QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
            QCOMPARE(m_window->shown.page_s.switch_l.size(), switches);
        }
        m_messages->shown.clear();
    }

    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);

    if (oldLost) {
        // Completed rather than left without a project: the new one was whole.
        QCOMPARE(messageTitles(), QStringList{"Open project"});
        QVERIFY2(m_messages->lastText().contains("missing"), qPrintable(m_messages->lastText()));
    } else {
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
    }
    QCOMPARE(m_window->shown.page_s.switch_l.size(), switches);
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"pics", "plan", "plan.prj", "screensaver_dir"}));
}

void TestSaveAllOrNothing::replaceKilledAtAnyStepLeavesOneWholeProject()
{
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    const QMap<QString, QByteArray> oldProject = snapshot(path("plan"));
    // A new project of three pages, saved over copies of "plan" in the folders below.
    showOtherProject();

    // Saves over folder/plan in a process of its own, killed at rename killAt (never when
    // killAt is negative); true when the kill came.
    const auto replaceIn = [this](const QString &folder, int killAt) {
        const pid_t child = fork();
        if (child == 0) {
            if (killAt >= 0)
                m_db->databaseHandler()->setRename(killingRename(killAt));
            m_messages->answers.enqueue(Answer::Yes);
            m_dialogs->results.enqueue(folder + "/plan.prj");
            m_db->sSaveAsProject();
            _exit(messageTitles() == QStringList{"Save project", "Saved"} ? 1 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const QString whole = path("whole");
    restore(whole + "/plan", oldProject);
    QCOMPARE(replaceIn(whole, -1), 1);
    const QMap<QString, QByteArray> newProject = snapshot(whole + "/plan");
    QCOMPARE(entriesOf(whole), (QStringList{"plan", "plan.prj"}));
    QVERIFY(newProject != oldProject);

    int kills = 0;
    for (int killAt = 0;; ++killAt) {
        const QString folder = path(QStringLiteral("kill%1").arg(killAt));
        restore(folder + "/plan", oldProject);
        writeFile(folder + "/plan.prj", "header");
        const int exit = replaceIn(folder, killAt);
        if (exit == 1)
            break;
        QCOMPARE(exit, 0);
        ++kills;

        const QString found = ProjectSaver::recover(folder + "/plan").told;
        QVERIFY2(found.isEmpty(), qPrintable(found));
        // One whole project, the old or the new, and nothing beside it.
        QCOMPARE(entriesOf(folder), (QStringList{"plan", "plan.prj"}));
        const QMap<QString, QByteArray> left = snapshot(folder + "/plan");
        QVERIFY2(left == oldProject || left == newProject, qPrintable(QStringLiteral("killed at rename %1").arg(killAt)));
        // A later replace takes the same names beside the folder, and leaves none.
        QCOMPARE(replaceIn(folder, -1), 1);
        QCOMPARE(entriesOf(folder), (QStringList{"plan", "plan.prj"}));
        QCOMPARE(snapshot(folder + "/plan"), newProject);
    }
    // The files of the build folder, the two folder renames and the header.
    QVERIFY2(kills > 4, qPrintable(QString::number(kills)));
}

void TestSaveAllOrNothing::openLeavesAProjectWithAStrayJournalAlone_data()
{
    using Kind = SaveJournal::Kind;
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("named");
    QTest::newRow("an added database") << Testing::journalOf({{Kind::Add, "panel.db", "a database"}})
                                       << "add panel.db";
    QTest::newRow("a replaced database and picture")
        << Testing::journalOf({{Kind::Replace, "panel.db", "a database"},
                               {Kind::Replace, "images/switch/100.png", "a picture"}})
        << "images/switch/100.png";
    QTest::newRow("a removed picture") << Testing::journalOf({{Kind::Remove, "images/switch/101.png", {}}})
                                       << "101.png";
    const QByteArray whole = Testing::journalOf({{Kind::Add, "panel.db", "a database"}});
    QTest::newRow("a journal cut short") << whole.left(whole.size() - 10) << "cannot be read whole";
}

void TestSaveAllOrNothing::openLeavesAProjectWithAStrayJournalAlone()
{
    QFETCH(QByteArray, journal);
    QFETCH(QString, named);
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    const QMap<QString, QByteArray> saved = snapshot(path("plan"));
    // A journal whose staged files are nowhere: no save was cut off here.
    writeFile(path("plan/save.journal"), journal);

    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);

    QCOMPARE(messageTitles(), QStringList{"Open project"});
    QCOMPARE(m_messages->shown.first().kind, ShownMessage::Warning);
    QVERIFY2(m_messages->lastText().contains(QDir::toNativeSeparators(path("plan/save.journal"))),
             qPrintable(m_messages->lastText()));
    QVERIFY2(m_messages->lastText().contains(named), qPrintable(m_messages->lastText()));
    QVERIFY2(m_messages->lastText().contains("left as it is") || m_messages->lastText().contains("Nothing was undone"),
             qPrintable(m_messages->lastText()));
    QCOMPARE(snapshot(path("plan")), saved);
    QCOMPARE(m_window->shown.page_s.switch_l.size(), 2);
}

void TestSaveAllOrNothing::longNamesAreSavedOrRefusedUpFront_data()
{
    QTest::addColumn<QString>("header"); // below the temporary folder
    QTest::addColumn<bool>("saved");
    // Names the file system takes, with the longest staging names a save adds to them.
    QTest::newRow("a header name of 249 bytes") << QString(245, 'a') + ".prj" << true;
    QTest::newRow("a header name of 255 bytes") << QString(251, 'b') + ".prj" << true;
    QTest::newRow("a header name of 254 bytes in two-byte letters")
        << QString(125, QChar(0xe4)) + ".prj" << true;
    // SQLite opens no database on a path of more than 512 bytes.
    QTest::newRow("a project path over 512 bytes")
        << QString(200, 'x') + "/" + QString(200, 'y') + "/" + QString(120, 'z') + ".prj" << false;
}

void TestSaveAllOrNothing::longNamesAreSavedOrRefusedUpFront()
{
    QFETCH(QString, header);
    QFETCH(bool, saved);
    const QString parent = QFileInfo(path(header)).path();
    QVERIFY(QDir().mkpath(parent));
    showProject();
    const QStringList before = entriesOf(parent);

    saveAs(path(header));

    if (!saved) {
        QCOMPARE(messageTitles(), QStringList{"Save error"});
        QVERIFY2(m_messages->lastText().contains("at most 512 bytes"), qPrintable(m_messages->lastText()));
        QCOMPARE(entriesOf(parent), before);
        return;
    }
    QVERIFY2(messageTitles() == QStringList{"Saved"}, qPrintable(m_messages->lastText()));
    const QString name = QFileInfo(header).completeBaseName();
    QCOMPARE(entriesOf(parent), sorted(before + QStringList{name, name + ".prj"}));
    QCOMPARE(readFile(path(name + "/images/switch/100.png")), readFile(m_red));

    // A new project replaces it: the folders a replace makes beside it fit as well.
    m_messages->shown.clear();
    m_window->trigger("Alpha Inch(320*240)", &MyDatabase::sNewProject);
    m_window->addPage("Attic");
    m_messages->answers.enqueue(Answer::Yes);
    saveAs(path(header));
    QVERIFY2(messageTitles() == (QStringList{"Save project", "Saved"}), qPrintable(m_messages->lastText()));
    QCOMPARE(entriesOf(parent), sorted(before + QStringList{name, name + ".prj"}));
    QVERIFY(!QFileInfo::exists(path(name + "/images/switch/100.png")));
}

void TestSaveAllOrNothing::databasePathTooLongForSQLiteIsNotOpened()
{
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    // The same project in a folder of a path SQLite does not take.
    const QString deep = path(QString(250, 'x') + "/" + QString(250, 'y'));
    restore(deep + "/plan", snapshot(path("plan")));
    writeFile(deep + "/plan.prj", readFile(path("plan.prj")));
    m_db->sCloseProject();
    m_messages->shown.clear();
    m_events.clear();

    m_window->trigger(deep + "/plan.prj", &MyDatabase::sOpenRecentProject);

    QCOMPARE(messageTitles(), QStringList{"Open database error"});
    QVERIFY2(m_messages->lastText().contains("at most 512 bytes"), qPrintable(m_messages->lastText()));
    QVERIFY(!m_events.contains("open"));
}

void TestSaveAllOrNothing::headerLinkIsRefused_data()
{
    QTest::addColumn<QString>("linked");
    QTest::newRow("the project file") << "plan.prj";
    QTest::newRow("the project file's staging name") << "plan.prj.saving";
}

void TestSaveAllOrNothing::headerLinkIsRefused()
{
    QFETCH(QString, linked);
    showProject();
    QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
    writeFile(path("letter.txt"), "the user's own");
    QFile::remove(path(linked));
    QVERIFY(QFile::link(path("letter.txt"), path(linked)));
    m_window->addPage("Bath");
    m_clock->time = m_clock->time.addDays(1);
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());

    m_db->sSaveProject();

    QCOMPARE(messageTitles(), QStringList{"Save error"});
    QVERIFY2(m_messages->lastText().contains(path(linked)), qPrintable(m_messages->lastText()));
    QCOMPARE(snapshot(m_dir->path()), before);
    QVERIFY(!m_db->isSaved());
}

QTEST_MAIN(TestSaveAllOrNothing)
#include "tst_saveallornothing.moc"
