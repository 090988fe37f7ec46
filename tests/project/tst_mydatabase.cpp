/*
 * Exercises MyDatabase's file-menu commands (new, save, save as, copy to a drive, close, quit,
 * restart for a language change, open and open recent) with every outside party scripted. Message
 * boxes and file dialogs answer from queues, and the scripted catalogue and window append events
 * such as "model", "new", "close" and "recent" to one list. A scripted store records each database
 * write and read. init builds a fresh temporary folder, made current, and a fresh object graph for
 * each test function; cleanup takes it down in a fixed order. Each test then compares events,
 * messages, captions, files on disk and project state.
 */
#include "project/mydatabase.h"

#include "lifecyclefixture.h"
#include "project/familyquestion.h"
#include "scriptedseams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQueue>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Platform::Answer;
using Testing::ShownMessage;

namespace {

// These are the family answers queued for the asker. Cancelled is also what an empty queue yields,
// and it makes the asker refuse.
enum Family { Cancelled = -1, Knx = 0, Rs485 = 1 };

// A file that cannot be opened reads as an empty array, so a missing file compares equal to
// QByteArray().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY2 returns only from this helper, so a failed open marks the test failed while the caller
// goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// The folders a full save makes under the project's images folder.
const QStringList ImageFolders = {"switch",    "lighting",    "curtain", "scene",  "customize",
                                  "onescene", "screensaver", "general", "catalog"};

} // namespace

// One object serves every test function. QtTest calls init before each one and cleanup after it,
// so no state crosses between them.
class TestMyDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // New
    void newProjectSettlesTheBusFamily_data();
    void newProjectSettlesTheBusFamily();
    void newProjectTakesTheModelFromTheEntryData_data();
    void newProjectTakesTheModelFromTheEntryData();
    void entryOfNoModelIsIgnored();
    void newProjectOverAShownProject_data();
    void newProjectOverAShownProject();

    // Save
    void firstSaveWritesTheWholeProjectAndAddsPrj();
    void laterSaveWritesInPlaceWithoutDialog();
    void newProjectNeverSavesIntoAFolderOfTheDefaultName();
    void saveAsOntoAnotherProjectKeepsItsOtherFiles();
    void newProjectOverAnExistingFolder_data();
    void newProjectOverAnExistingFolder();
    void saveIntoSomeonesFolderIsRefused_data();
    void saveIntoSomeonesFolderIsRefused();
    void saveFailureIsReportedAndKeepsTheProject_data();
    void saveFailureIsReportedAndKeepsTheProject();
    void onlyAFullSaveCountsAsSaved_data();
    void onlyAFullSaveCountsAsSaved();
    void copyToDriveMakesTheDriveCopyTheProject();
    void copyOfANewProjectAsksBeforeReplacingTheDrivesProject();
    void copyToAMissingDriveIsReported();
    void copyToADriveRootWithoutSlashStaysOnTheDrive();

    // Close, quit, restart
    void closeProject_data();
    void closeProject();
    void closeWithNothingShownAnswersAsAClose();
    void quitProgram_data();
    void quitProgram();
    void languageChangeRestarts_data();
    void languageChangeRestarts();

    // Open
    void openShowsTheStoredProject_data();
    void openShowsTheStoredProject();
    void openOverASavedProjectClosesItFirst();
    void openAsksFirstWhenTheShownProjectIsUnsaved_data();
    void openAsksFirstWhenTheShownProjectIsUnsaved();
    void openFailureIsReportedAndKeepsTheShownProject_data();
    void openFailureIsReportedAndKeepsTheShownProject();
    void openRecentProject();
    void openRecentAsksFirstWhenTheShownProjectIsUnsaved_data();
    void openRecentAsksFirstWhenTheShownProjectIsUnsaved();
    void missingRecentProjectIsReported();
    void readerFailureTakesTheEmptyProjectAway();

private:
    // Returns the absolute path of name inside this test's temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Triggers a menu entry by its text, the way a click would.
    void newProject(const QString &entry) { m_window->trigger(entry, &MyDatabase::sNewProject); }
    // A KNX project with one page, saved as `name`.prj in the temporary folder; the event
    // and message lists start empty afterwards.
    void makeSavedProject(const QString &name, const QString &entry = "Alpha Inch(320*240)");
    // Makes a new project with one page that has never been saved. Only the event list is cleared,
    // so messages shown so far remain.
    void makeUnsavedProject(const QString &entry = "Alpha Inch(320*240)");
    QStringList messageTitles() const;

    // Held by unique_ptr so that init can build a new set for every test and cleanup can destroy
    // it in its own order rather than in declaration order.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCurrent;
    std::unique_ptr<Testing::ScriptedMessages> m_messages;
    std::unique_ptr<Testing::ScriptedFileDialogs> m_dialogs;
    std::unique_ptr<Testing::ScriptedDesktop> m_desktop;
    std::unique_ptr<Testing::FixedClock> m_clock;
    // Shared by the scripted catalogue and window, which append each event they see. Tests compare
    // the list whole.
    QStringList m_events;
    std::unique_ptr<Testing::ScriptedCatalogue> m_catalogue;
    std::unique_ptr<Testing::ScriptedStore> m_store;
    // It is given m_catalogue, and m_store through its handler, so both must outlive it.
    std::unique_ptr<MyDatabase> m_db;
    std::unique_ptr<Testing::ScriptedWindow> m_window;
    // One answer is dequeued per family question. m_familyQuestions keeps each panel as it stood
    // when asked, before the answer changed its type.
    QQueue<int> m_familyAnswers;
    QList<Panel_S> m_familyQuestions;
};

void TestMyDatabase::init()
{
    // The temporary folder becomes current, so the default project name and other relative paths
    // resolve inside it and leave the real working folder alone.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    m_messages = std::make_unique<Testing::ScriptedMessages>();
    m_dialogs = std::make_unique<Testing::ScriptedFileDialogs>();
    m_desktop = std::make_unique<Testing::ScriptedDesktop>();
    m_clock = std::make_unique<Testing::FixedClock>(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    m_events.clear();
    m_catalogue = std::make_unique<Testing::ScriptedCatalogue>(&m_events);
    m_store = std::make_unique<Testing::ScriptedStore>(m_catalogue.get());
    m_db = std::make_unique<MyDatabase>(nullptr, m_catalogue.get());
    // The store serves as both writer and reader, so every database write and read lands in its
    // writtenTo and readFrom lists.
    m_db->databaseHandler()->setWriter(m_store.get());
    m_db->databaseHandler()->setReader(m_store.get());
    m_window = std::make_unique<Testing::ScriptedWindow>(m_db.get(), &m_events);
    m_familyAnswers.clear();
    m_familyQuestions.clear();
    // The panel is recorded before it changes. Rs485 moves a type of 49 or less up by 50 (1
    // becomes 51), and Knx moves a type from 50 to 99 down by 50 (51 becomes 1); other types stay.
    // Cancelled, whether queued or implied by an empty queue, returns false.
    FamilyQuestion::setAsker([this](Panel_S *panel) {
        m_familyQuestions << *panel;
        const int answer = m_familyAnswers.isEmpty() ? Cancelled : m_familyAnswers.dequeue();
        if (answer == Cancelled)
            return false;
        if (answer == Rs485 && panel->panel_type <= 49)
            panel->panel_type += 50;
        if (answer == Knx && panel->panel_type >= 50 && panel->panel_type <= 99)
            panel->panel_type -= 50;
        return true;
    });
}

void TestMyDatabase::cleanup()
{
    // The asker captures this, so it is cleared before anything else goes.
    FamilyQuestion::setAsker({});
    // The window holds the database, and the database was given the catalogue and the store, so
    // they are destroyed in that order.
    m_window.reset();
    m_db.reset();
    m_store.reset();
    m_catalogue.reset();
    m_clock.reset();
    m_desktop.reset();
    m_dialogs.reset();
    m_messages.reset();
    DatabaseHandler::closeDatabase();
    // The old current folder comes back before the temporary folder is removed, so the process is
    // not left standing in a deleted folder.
    QDir::setCurrent(m_oldCurrent);
    m_dir.reset();
}

void TestMyDatabase::makeSavedProject(const QString &name, const QString &entry)
{
    // The first save of a new project asks for a path, so the dialog answer is queued before Save.
    newProject(entry);
    m_window->addPage("Living room");
    m_dialogs->results.enqueue(path(name + ".prj"));
    m_db->sSaveProject();
    QVERIFY(m_db->isSaved());
    QCOMPARE(m_db->projectFilePath(), path(name + ".prj"));
    m_events.clear();
    m_messages->shown.clear();
    // Captions are dropped too, so a later dialog check sees only its own question.
    m_dialogs->captions.clear();
}

void TestMyDatabase::makeUnsavedProject(const QString &entry)
{
    newProject(entry);
    m_window->addPage("Living room");
    QVERIFY(!m_db->isSaved());
    m_events.clear();
}

// Collects the titles of all messages shown, in order, so they can be compared in one step.
QStringList TestMyDatabase::messageTitles() const
{
    QStringList titles;
    for (const ShownMessage &message : m_messages->shown)
        titles << message.title;
    return titles;
}

// ---- New ------------------------------------------------------------------------------------

void TestMyDatabase::newProjectSettlesTheBusFamily_data()
{
    // answer is queued for the family question, asked tells whether the question is put at all,
    // and type is the type the project ends with, or -1 when no project is made.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("type");

    // Alpha has no RS485 model of its size, so it becomes KNX type 0 without asking. Gamma and
    // Delta each offer one family only and also skip the question. Beta offers both, so the answer
    // picks 51 or 1, or no project on cancel.
    QTest::newRow("no RS485 model of the size") << "Alpha Inch(320*240)" << int(Cancelled) << false << 0;
    QTest::newRow("both families, RS485 chosen") << "Beta Inch(480*272)" << int(Rs485) << true << 51;
    QTest::newRow("both families, KNX chosen") << "Beta Inch(480*272)" << int(Knx) << true << 1;
    QTest::newRow("both families, cancelled") << "Beta Inch(480*272)" << int(Cancelled) << true << -1;
    QTest::newRow("only RS485 offered") << "Gamma Inch(800*480)" << int(Cancelled) << false << 52;
    QTest::newRow("only KNX offered") << "Delta Inch(1024*600)" << int(Cancelled) << false << 3;
    // Eps is asked, answered RS485, and ends at 54.
    QTest::newRow("no row for the type") << "Eps Inch(272*480)" << int(Rs485) << true << 54;
}

void TestMyDatabase::newProjectSettlesTheBusFamily()
{
    QFETCH(QString, entry);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(int, type);

    // Only one answer is queued; a second question would find the queue empty and be cancelled.
    m_familyAnswers.enqueue(answer);
    newProject(entry);

    QCOMPARE(m_familyQuestions.isEmpty(), !asked);
    // A cancelled question leaves no events and no project.
    if (type < 0) {
        QCOMPARE(m_events, QStringList());
        QVERIFY(!m_db->isProjectOpen());
        QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
        return;
    }
    // The catalogue is set to the model before the new project is made, both with the settled
    // type.
    QCOMPARE(m_events, (QStringList{QString("model:%1").arg(type), QString("new:%1").arg(type)}));
    QVERIFY(m_db->isProjectOpen());
    QVERIFY(m_db->isNewProject());
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    QCOMPARE(m_db->databaseHandler()->panel().panel_type, type);
    QCOMPARE(m_db->projectRecord()->panel_s.panel_type, type);
    QCOMPARE(m_db->projectFilePath(), QStringLiteral("untitled.prj"));
    // Nothing is written before the first save.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // Making a new project shows no message.
    QVERIFY(m_messages->shown.isEmpty());
}

void TestMyDatabase::newProjectTakesTheModelFromTheEntryData_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("type");

    // dataType is put on the action and type is the project's type. 53 names the RS485 type of
    // model 3, which has only KNX, so the project falls back to 3.
    QTest::newRow("KNX type") << 3 << 3;
    // The family row of a model is found by its KNX type.
    QTest::newRow("RS485 type of a KNX-only model") << 53 << 3;
    QTest::newRow("RS485 type of an RS485-only model") << 52 << 52;
}

void TestMyDatabase::newProjectTakesTheModelFromTheEntryData()
{
    QFETCH(int, dataType);
    QFETCH(int, type);

    // Here the catalogue lists models by KNX type, so 53 % 50 = 3 gives the size of model 3.
    const QSize size = m_catalogue->models().at(dataType % 50).size;
    // The text matches no catalogue entry, so the model comes from the action's data alone.
    QAction action("Whatever the translation says");
    action.setData(QVariant::fromValue(Panel_S{dataType, size}));
    connect(&action, &QAction::triggered, m_db.get(), &MyDatabase::sNewProject);
    action.trigger();
    QCOMPARE(m_events, (QStringList{QString("model:%1").arg(type), QString("new:%1").arg(type)}));
    QCOMPARE(m_window->shown.panel_s.panel_size, size);
    // A type given in the data needs no family question.
    QVERIFY(m_familyQuestions.isEmpty());
}

void TestMyDatabase::entryOfNoModelIsIgnored()
{
    // An unknown name, and a known name with a size one pixel off: both leave the events and the
    // state untouched.
    newProject("Omega Inch(320*240)");
    newProject("Alpha Inch(320*241)");
    QCOMPARE(m_events, QStringList());
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
}

void TestMyDatabase::newProjectOverAShownProject_data()
{
    // saved clears the project's change flag so that no question comes; answer replies to the Save
    // changes question.
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("events");

    const QString recent = "recent:%1/old.prj";
    // The saved row's Cancel is queued but never read, because nothing asks.
    QTest::newRow("saved: no question") << true << int(Answer::Cancel)
                                        << QStringList{"close", "model:3", "new:3"};
    QTest::newRow("yes saves with the old model first")
        << false << int(Answer::Yes)
        << QStringList{"gather", recent, "close", "model:3", "new:3"};
    QTest::newRow("no") << false << int(Answer::No) << QStringList{"close", "model:3", "new:3"};
    QTest::newRow("cancel keeps everything") << false << int(Answer::Cancel) << QStringList();
}

void TestMyDatabase::newProjectOverAShownProject()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(QStringList, events);

    // Delta is KNX type 3, so the new project shows as model:3 after the old Alpha project of type
    // 0.
    makeUnsavedProject("Alpha Inch(320*240)");
    // Clearing the change flag makes the project count as needing no save.
    if (saved)
        m_db->sChangePageNumFlg(false);
    m_messages->answers.enqueue(Answer(answer));
    // This path is read only on Yes: the old project is new, so its save goes through the dialog
    // first.
    m_dialogs->results.enqueue(path("old.prj"));

    newProject("Delta Inch(1024*600)");

    // Fills the temporary folder into the expected recent entry.
    events.replaceInStrings("%1", m_dir->path());
    QCOMPARE(m_events, events);
    QCOMPARE(m_messages->count(ShownMessage::Question), saved ? 0 : 1);
    QVERIFY(m_db->isProjectOpen());
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    // The project that ends up shown has the default name until it is saved.
    QCOMPARE(m_db->projectFilePath(), QStringLiteral("untitled.prj"));
    if (Answer(answer) == Answer::Yes) {
        // The old project was written while the catalogue still described its own model.
        QCOMPARE(m_store->modelsAtWrite, QList<int>{0});
        QVERIFY(QFileInfo::exists(path("old/panel.db")));
        // A save on the way to another command shows no "Saved".
        QCOMPARE(m_messages->count(ShownMessage::Information), 0);
    }
    // Cancel leaves the old project as it was: its model, its page and its unsaved state.
    if (Answer(answer) == Answer::Cancel && !saved) {
        QCOMPARE(m_catalogue->current.panel_type, 0);
        QCOMPARE(m_window->pageNames(), QStringList{"Living room"});
        QVERIFY(!m_db->isSaved());
        // The old project is still new: its first save still goes through the dialog.
        m_dialogs->results.enqueue(path("kept.prj"));
        m_db->sSaveProject();
        // A single caption shows that the kept project's save asked for a path.
        QCOMPARE(m_dialogs->captions.size(), 1);
        QCOMPARE(m_store->modelsAtWrite, QList<int>{0});
    } else {
        QCOMPARE(m_catalogue->current.panel_type, 3);
        QVERIFY(m_db->isNewProject());
        QCOMPARE(m_window->pageNames(), QStringList());
    }
}

// ---- Save -----------------------------------------------------------------------------------

void TestMyDatabase::firstSaveWritesTheWholeProjectAndAddsPrj()
{
    newProject("Alpha Inch(320*240)");
    m_window->addPage("Living room");
    // A screensaver_dir in the current folder; its pictures go into the saved project's
    // images/screensaver.
    QVERIFY(QDir(m_dir->path()).mkdir("screensaver_dir"));
    writeFile(path("screensaver_dir/1.jpg"), "picture");
    m_events.clear();
    // Linux dialogs return the name as typed.
    m_dialogs->results.enqueue(path("plan"));

    m_db->sSaveProject();

    // The first save of a new project asks with this caption.
    QCOMPARE(m_dialogs->captions, QStringList{"Save project"});
    QCOMPARE(m_events, (QStringList{"gather", "recent:" + path("plan.prj")}));
    // The .prj file holds only the header made from the clock's time, so a fixed clock makes it
    // comparable byte for byte.
    QCOMPARE(readFile(path("plan.prj")), DatabaseHandler::projectHeader(m_clock->time));
    QVERIFY(readFile(path("plan.prj")).endsWith("#-------------------------------------------------\r\n"));
    QCOMPARE(readFile(path("plan/version")), QByteArray("version 2.0.4"));
    for (const QString &folder : ImageFolders)
        QVERIFY2(QFileInfo(path("plan/images/" + folder)).isDir(), qPrintable(folder));
    QCOMPARE(readFile(path("plan/images/screensaver/1.jpg")), QByteArray("picture"));
    // Exactly one database write, into the project folder named after the chosen file.
    QCOMPARE(m_store->writtenTo, QStringList{path("plan/panel.db")});
    QVERIFY(QFileInfo(path("plan/panel.db")).size() > 0);
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.first().title, QStringLiteral("Saved"));
    QCOMPARE(m_messages->shown.first().text, QStringLiteral("Database and project files have been saved."));
    QVERIFY(m_db->isSaved());
    // After a save the project is no longer new, so later saves skip the dialog.
    QVERIFY(!m_db->isNewProject());
    QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    // Nothing keeps the project database open after a save.
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
}

void TestMyDatabase::laterSaveWritesInPlaceWithoutDialog()
{
    makeSavedProject("plan");
    m_window->addPage("Kitchen");
    // Moving a day later makes a rewritten header differ from the first one.
    m_clock->time = m_clock->time.addDays(1);

    m_db->sSaveProject();

    QCOMPARE(m_dialogs->captions, QStringList());
    QCOMPARE(m_events, (QStringList{"gather", "recent:" + path("plan.prj")}));
    // The header is rewritten with the new time at the same path.
    QCOMPARE(readFile(path("plan.prj")), DatabaseHandler::projectHeader(m_clock->time));
    QCOMPARE(messageTitles(), QStringList{"Saved"});
    QVERIFY(m_db->isSaved());
}

void TestMyDatabase::newProjectNeverSavesIntoAFolderOfTheDefaultName()
{
    // A folder of the default name already holds a user's file.
    QVERIFY(QDir(m_dir->path()).mkdir("untitled"));
    writeFile(path("untitled/letter.txt"), "mine");
    makeUnsavedProject();

    // The dialog is cancelled: nothing is written and nothing is said.
    m_db->sSaveProject();

    QCOMPARE(m_dialogs->captions, QStringList{"Save project"});
    QCOMPARE(m_events, QStringList());
    QVERIFY(m_messages->shown.isEmpty());
    // The folder is left exactly as the user had it.
    QCOMPARE(readFile(path("untitled/letter.txt")), QByteArray("mine"));
    QCOMPARE(QDir(path("untitled")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"letter.txt"});
    QVERIFY(!QFileInfo::exists(path("untitled.prj")));
    QVERIFY(!m_db->isSaved());
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
}

void TestMyDatabase::saveAsOntoAnotherProjectKeepsItsOtherFiles()
{
    // Two projects are on disk; "second" is shown and is saved over "first" by Save As.
    makeSavedProject("first");
    makeSavedProject("second");
    // A file that belongs to no project, placed in the target's folder.
    writeFile(path("first/notes.txt"), "notes");
    m_dialogs->results.enqueue(path("first.prj"));

    m_db->sSaveAsProject();

    QCOMPARE(m_dialogs->captions, QStringList{"Save project"});
    QCOMPARE(readFile(path("first/notes.txt")), QByteArray("notes"));
    QCOMPARE(m_store->writtenTo.last(), path("first/panel.db"));
    QCOMPARE(m_db->projectFilePath(), path("first.prj"));
    // Only Saved is shown: the existing project at first.prj is written over without a question.
    QCOMPARE(messageTitles(), QStringList{"Saved"});
}

void TestMyDatabase::newProjectOverAnExistingFolder_data()
{
    // folder picks what stands at plan: a plain folder, a project folder, or a link to a project
    // folder. titles lists the messages shown, in order.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QStringList>("titles");

    // A folder without version and panel.db is refused even with Yes queued, and so is a link. A
    // real project folder is replaced only on Yes.
    QTest::newRow("someone's documents") << "documents" << int(Answer::Yes) << false
                                         << QStringList{"Save error"};
    QTest::newRow("a project, replace") << "project" << int(Answer::Yes) << true
                                        << QStringList{"Save project", "Saved"};
    QTest::newRow("a project, keep") << "project" << int(Answer::No) << false
                                     << QStringList{"Save project"};
    QTest::newRow("a link to a project") << "link" << int(Answer::Yes) << false
                                         << QStringList{"Save error"};
}

void TestMyDatabase::newProjectOverAnExistingFolder()
{
    QFETCH(QString, folder);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(QStringList, titles);

    QDir root(m_dir->path());
    // In the link case the real folder is "real", and "plan" becomes a link to it.
    const QString existing = folder == "link" ? path("real") : path("plan");
    QVERIFY(root.mkdir(existing));
    writeFile(existing + "/letter.txt", "mine");
    // version and panel.db are what mark a project folder here.
    if (folder != "documents") {
        writeFile(existing + "/version", "version 2.0.4");
        writeFile(existing + "/panel.db", "old");
    }
    if (folder == "link")
        QVERIFY(QFile::link(existing, path("plan")));
    makeUnsavedProject();
    m_messages->answers.enqueue(Answer(answer));
    m_dialogs->results.enqueue(path("plan.prj"));

    m_db->sSaveProject();

    QCOMPARE(messageTitles(), titles);
    // The question or error names the folder at stake; the Saved information is not checked for
    // it.
    if (m_messages->shown.first().kind != ShownMessage::Information)
        QVERIFY2(m_messages->shown.first().text.contains(path("plan")),
                 qPrintable(m_messages->shown.first().text));
    // The user's file goes only when the folder is replaced.
    QCOMPARE(QFileInfo::exists(existing + "/letter.txt"), !replaced);
    QCOMPARE(m_db->isSaved(), replaced);
    if (replaced) {
        QCOMPARE(readFile(path("plan/version")), QByteArray("version 2.0.4"));
        QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
    } else {
        QCOMPARE(readFile(existing + "/letter.txt"), QByteArray("mine"));
        QCOMPARE(m_db->projectFilePath(), QStringLiteral("untitled.prj"));
        QVERIFY(m_store->writtenTo.isEmpty());
        QVERIFY(!QFileInfo::exists(path("plan.prj")));
    }
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
}

void TestMyDatabase::saveIntoSomeonesFolderIsRefused_data()
{
    // opened picks a saved project over a new one; toDrive picks the drive copy over Save As.
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("toDrive");
    QTest::newRow("new project, Save As") << false << false;
    QTest::newRow("opened project, Save As") << true << false;
    QTest::newRow("opened project, copy to a drive") << true << true;
    QTest::newRow("new project, copy to a drive") << false << true;
}

void TestMyDatabase::saveIntoSomeonesFolderIsRefused()
{
    QFETCH(bool, opened);
    QFETCH(bool, toDrive);
    // A folder of the user's where the project folder would go: no project in it.
    const QString folder = toDrive ? path("stick/project") : path("plan");
    // mkpath also makes stick for the drive rows.
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + "/letter.txt", "mine");
    if (opened)
        makeSavedProject("first");
    else
        makeUnsavedProject();
    // Kept to prove that the refusal changes neither the project's path nor the store's writes.
    const QString shownPath = m_db->projectFilePath();
    const QStringList writtenBefore = m_store->writtenTo;

    if (toDrive) {
        m_db->sSaveProjectToDisk(path("stick") + "/");
    } else {
        m_dialogs->results.enqueue(path("plan.prj"));
        m_db->sSaveAsProject();
    }

    QCOMPARE(messageTitles(), QStringList{"Save error"});
    // The error names the folder and says it is not a project folder.
    QVERIFY2(m_messages->shown.first().text.contains(folder), qPrintable(m_messages->shown.first().text));
    QVERIFY2(m_messages->shown.first().text.contains("not a project folder"), qPrintable(m_messages->shown.first().text));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"letter.txt"});
    QCOMPARE(readFile(folder + "/letter.txt"), QByteArray("mine"));
    QVERIFY(!QFileInfo::exists(folder + ".prj"));
    QCOMPARE(m_store->writtenTo, writtenBefore);
    QCOMPARE(m_db->projectFilePath(), shownPath);
    // A refused save leaves an opened project still saved and a new one still unsaved.
    QCOMPARE(m_db->isSaved(), opened);
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
}

void TestMyDatabase::saveFailureIsReportedAndKeepsTheProject_data()
{
    // failure picks what goes wrong, and textPart is a piece of the expected error text.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("textPart");

    // The header is written first, and names the system's reason.
    QTest::newRow("folder cannot be made") << "parent" << "No such file or directory";
    // file puts a plain file named other where the folder goes; header puts a folder named
    // other.prj where the header goes.
    QTest::newRow("a file stands in the folder's place") << "file" << "is not a folder";
    QTest::newRow("header cannot be written") << "header" << "Cannot write the project file";
    // screensaver finds a folder where a picture must go, writer makes the store's write fail, and
    // gather leaves no gatherer set.
    QTest::newRow("screen-saver picture cannot be copied") << "screensaver" << "screen-saver pictures";
    QTest::newRow("writer fails") << "writer" << "disk full";
    QTest::newRow("nobody gathers the project") << "gather" << "could not be gathered";
}

void TestMyDatabase::saveFailureIsReportedAndKeepsTheProject()
{
    QFETCH(QString, failure);
    QFETCH(QString, textPart);

    makeSavedProject("plan");
    // The written database, kept to prove the old project stays as it was.
    const QByteArray database = readFile(path("plan/panel.db"));
    // The added page makes the project unsaved, which a failed save must keep.
    m_window->addPage("Kitchen");
    m_store->failWrite = failure == "writer";
    if (failure == "gather")
        m_db->setGatherer({});
    if (failure == "file")
        writeFile(path("other"), "a file");
    if (failure == "header")
        QVERIFY(QDir(m_dir->path()).mkdir("other.prj"));
    if (failure == "screensaver") {
        // A folder where the picture should go, in another project, cannot be replaced by it.
        // Its header is the one the dialog asked about replacing, so the save writes into it.
        QVERIFY(QDir(m_dir->path()).mkpath("other"));
        writeFile(path("other.prj"), "header");
        writeFile(path("other/version"), "version 2.0.4");
        writeFile(path("other/panel.db"), "another project");
        QVERIFY(QDir(m_dir->path()).mkpath("screensaver_dir"));
        writeFile(path("screensaver_dir/1.jpg"), "picture");
        QVERIFY(QDir(m_dir->path()).mkpath("other/images/screensaver/1.jpg"));
        writeFile(path("other/images/screensaver/1.jpg/keep"), "x");
    }
    // "parent" points into folders that do not exist; every other failure targets other.prj.
    m_dialogs->results.enqueue(failure == "parent" ? path("no/such/other.prj") : path("other.prj"));
    const QStringList writtenBefore = m_store->writtenTo;

    // writer and gather fail in place through Save; the others need a new target and go through
    // Save As.
    if (failure == "writer" || failure == "gather")
        m_db->sSaveProject();
    else
        m_db->sSaveAsProject();

    QCOMPARE(messageTitles(), QStringList{"Save error"});
    QVERIFY2(m_messages->shown.first().text.contains(textPart),
             qPrintable(m_messages->shown.first().text));
    QVERIFY(!m_db->isSaved());
    // The project keeps its old path, since the new one was never fully written.
    QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    // The old project's database is byte for byte unchanged.
    QCOMPARE(readFile(path("plan/panel.db")), database);
    QVERIFY(!m_events.join(',').contains("recent:"));
    // Failures that come before the database write never reach the store.
    if (failure != "writer" && failure != "gather")
        QCOMPARE(m_store->writtenTo, writtenBefore);
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
}

void TestMyDatabase::onlyAFullSaveCountsAsSaved_data()
{
    // failure is empty for a save that works.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("everything written") << "" << QStringList{"Saved"};
    QTest::newRow("writer fails") << "writer" << QStringList{"Save error"};
    QTest::newRow("nobody gathers") << "gather" << QStringList{"Save error"};
    // database puts a folder where panel.db goes.
    QTest::newRow("a folder stands in the database's place") << "database" << QStringList{"Save error"};
}

void TestMyDatabase::onlyAFullSaveCountsAsSaved()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, titles);

    makeSavedProject("plan");
    // The header before the save, kept to show that a gather failure writes nothing.
    const QByteArray header = readFile(path("plan.prj"));
    m_window->addPage("Kitchen");
    // A day later, so a header rewritten by the save would differ.
    m_clock->time = m_clock->time.addDays(1);
    m_store->failWrite = failure == "writer";
    if (failure == "gather")
        m_db->setGatherer({});
    if (failure == "database") {
        // SQLite cannot open a database where a folder of that name stands.
        QVERIFY(QFile::remove(path("plan/panel.db")));
        QVERIFY(QDir(m_dir->path()).mkpath("plan/panel.db/keep"));
    }
    // Both signals are emitted once on a full save and never on a failed one.
    QSignalSpy saved(m_db.get(), &ProjectLifeCycle::eSaveAllSettings);
    QSignalSpy recent(m_db.get(), &ProjectLifeCycle::eSetRecentFile);

    m_db->sSaveProject();

    const bool ok = failure.isEmpty();
    QCOMPARE(messageTitles(), titles);
    QCOMPARE(saved.count(), ok ? 1 : 0);
    QCOMPARE(recent.count(), ok ? 1 : 0);
    QCOMPARE(m_db->isSaved(), ok);
    QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    // The record is asked for once, before anything is written: without it nothing is.
    QCOMPARE(m_events.count("gather"), failure == "gather" ? 0 : 1);
    if (failure == "gather")
        QCOMPARE(readFile(path("plan.prj")), header);
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
}

void TestMyDatabase::copyToDriveMakesTheDriveCopyTheProject()
{
    makeSavedProject("plan");
    QVERIFY(QDir(m_dir->path()).mkdir("stick"));
    // The trailing slash marks the drive root; the copy goes to drive/project, with
    // drive/project.prj beside it.
    const QString drive = path("stick") + "/";

    m_db->sSaveProjectToDisk(drive);

    // A drive copy asks no dialog.
    QCOMPARE(m_dialogs->captions, QStringList());
    QCOMPARE(m_events, (QStringList{"gather", "recent:" + drive + "project.prj"}));
    QCOMPARE(readFile(drive + "project.prj"), DatabaseHandler::projectHeader(m_clock->time));
    QCOMPARE(readFile(drive + "project/version"), QByteArray("version 2.0.4"));
    for (const QString &folder : ImageFolders)
        QVERIFY(QFileInfo(drive + "project/images/" + folder).isDir());
    QCOMPARE(m_store->writtenTo.last(), drive + "project/panel.db");
    QCOMPARE(messageTitles(), QStringList{"Saved"});
    // The project's path now points at the drive copy.
    QCOMPARE(m_db->projectFilePath(), drive + "project.prj");

    // From now on the drive copy is the project: Save writes there in place.
    m_events.clear();
    m_db->sSaveProject();
    QCOMPARE(m_dialogs->captions, QStringList());
    QCOMPARE(m_store->writtenTo.last(), drive + "project/panel.db");
}

void TestMyDatabase::copyOfANewProjectAsksBeforeReplacingTheDrivesProject()
{
    // A project already on the drive, with a stale picture that the new copy does not have.
    QVERIFY(QDir(m_dir->path()).mkpath("stick/project"));
    writeFile(path("stick/project/version"), "version 2.0.4");
    writeFile(path("stick/project/panel.db"), "old");
    writeFile(path("stick/project/stale.png"), "old image");
    // A new project, so the copy asks before replacing the drive's project; Yes is queued.
    makeUnsavedProject();
    m_messages->answers.enqueue(Answer::Yes);

    m_db->sSaveProjectToDisk(path("stick") + "/");

    QCOMPARE(messageTitles(), (QStringList{"Save project", "Saved"}));
    QVERIFY(m_messages->shown.first().text.contains(path("stick/project")));
    // The old folder is replaced whole, not merged.
    QVERIFY(!QFileInfo::exists(path("stick/project/stale.png")));
    // One write: the copy, with no save before it.
    QCOMPARE(m_store->writtenTo.size(), 1);
    // The database starts with SQLite's file header, so it is newly written and not the old text.
    QVERIFY(readFile(path("stick/project/panel.db")).startsWith("SQLite format 3"));
    // Written beside the old project and swapped in: nothing of either stays beside it.
    QCOMPARE(QDir(path("stick")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"project", "project.prj"}));
}

void TestMyDatabase::copyToAMissingDriveIsReported()
{
    makeSavedProject("plan");
    // The added page makes the project unsaved.
    m_window->addPage("Kitchen");

    // pulled-out was never made, so the drive is missing.
    m_db->sSaveProjectToDisk(path("pulled-out") + "/");

    QCOMPARE(messageTitles(), QStringList{"Save error"});
    QVERIFY(m_messages->shown.first().text.contains("pulled-out"));
    QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
    QVERIFY(!m_db->isSaved());
    // Nothing is gathered when the drive is missing.
    QCOMPARE(m_events, QStringList());
}

void TestMyDatabase::copyToADriveRootWithoutSlashStaysOnTheDrive()
{
    makeSavedProject("plan");
    // The drive folder is given without a trailing slash.
    QVERIFY(QDir(m_dir->path()).mkdir("stick"));

    // A mount point as Linux names it: "project" goes inside it, not beside it.
    m_db->sSaveProjectToDisk(path("stick"));

    QCOMPARE(messageTitles(), QStringList{"Saved"});
    QVERIFY(QFileInfo(path("stick/project.prj")).isFile());
    QCOMPARE(m_store->writtenTo.last(), path("stick/project/panel.db"));
    // The folder name and "project" are not run together.
    QVERIFY(!QFileInfo::exists(path("stickproject.prj")));
    QCOMPARE(m_db->projectFilePath(), path("stick/project.prj"));
}

// ---- Close, quit, restart -------------------------------------------------------------------

void TestMyDatabase::closeProject_data()
{
    // saved tells whether the project has no changes, answer replies to the question, and events
    // is what should follow.
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("saved") << true << int(Answer::Cancel) << QStringList{"close"};
    // Yes saves and then closes; Cancel leaves everything as it was.
    QTest::newRow("yes") << false << int(Answer::Yes) << QStringList{"gather", "recent", "close"};
    QTest::newRow("no") << false << int(Answer::No) << QStringList{"close"};
    QTest::newRow("cancel") << false << int(Answer::Cancel) << QStringList();
}

void TestMyDatabase::closeProject()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(QStringList, events);

    makeSavedProject("plan");
    // A copy of the shown record with one switch added, set through sSetAllSetting, so the close
    // can be seen to empty it.
    Parameter_S record = m_window->shown;
    record.page_s.switch_l << PageEntry<Switch_S>{1, Switch_S()};
    m_db->sSetAllSetting(&record);
    // A new page makes the project unsaved.
    if (!saved)
        m_window->addPage("Kitchen");
    m_messages->answers.enqueue(Answer(answer));

    m_db->sCloseProject();

    // The placeholder "recent" gets the full path.
    events.replaceInStrings("recent", "recent:" + path("plan.prj"));
    QCOMPARE(m_events, events);
    QCOMPARE(m_messages->count(ShownMessage::Question), saved ? 0 : 1);
    if (!saved) {
        // The box speaks the program's own button words, so they follow its language.
        const Platform::Question &asked = m_messages->questions.first();
        QCOMPARE(asked.title, QStringLiteral("Save changes"));
        QCOMPARE(asked.text, QStringLiteral("Save the changes to the project?"));
        QCOMPARE(asked.buttonTexts, (QStringList{"Yes", "No", "Cancel"}));
        QVERIFY(asked.warningIcon);
        // A warning box with Yes, No and Cancel, each labelled by the program.
        QCOMPARE(asked.choices, Platform::Choices::YesNoCancel);
    }
    // A save on the way to a close says nothing more.
    QCOMPARE(m_messages->count(ShownMessage::Information), 0);
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    // An empty event list means the close was cancelled.
    if (events.isEmpty()) {
        QVERIFY(m_db->isProjectOpen());
        QVERIFY(!m_db->isSaved());
        QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
        QCOMPARE(m_window->pageNames(), (QStringList{"Living room", "Kitchen"}));
    } else {
        QVERIFY(!m_db->isProjectOpen());
        QCOMPARE(m_db->projectFilePath(), QStringLiteral("untitled.prj"));
        // The close empties the record of the switch.
        QVERIFY(m_db->projectRecord()->page_s.switch_l.isEmpty());
    }
}

void TestMyDatabase::closeWithNothingShownAnswersAsAClose()
{
    // No project has been made.
    m_db->sCloseProject();
    QCOMPARE(m_events, QStringList{"close"});
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    QCOMPARE(m_db->projectFilePath(), QStringLiteral("untitled.prj"));
}

void TestMyDatabase::quitProgram_data()
{
    // project is none, empty, saved or unsaved.
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("nothing shown") << "none" << int(Answer::Cancel) << QStringList{"quit"};
    // A project with no pages quits without asking.
    QTest::newRow("no pages") << "empty" << int(Answer::Cancel) << QStringList{"quit"};
    QTest::newRow("saved") << "saved" << int(Answer::Cancel) << QStringList{"quit"};
    QTest::newRow("unsaved, yes") << "unsaved" << int(Answer::Yes)
                                  << QStringList{"gather", "recent", "quit"};
    QTest::newRow("unsaved, no") << "unsaved" << int(Answer::No) << QStringList{"quit"};
    QTest::newRow("unsaved, cancel") << "unsaved" << int(Answer::Cancel) << QStringList();
}

void TestMyDatabase::quitProgram()
{
    QFETCH(QString, project);
    QFETCH(int, answer);
    QFETCH(QStringList, events);

    // Makes one page and then clears the change flag, leaving a project with nothing to save.
    if (project == "empty") {
        newProject("Alpha Inch(320*240)");
        m_window->addPage("Living room");
        m_db->sChangePageNumFlg(false); // the last page was deleted
        m_events.clear();
    } else if (project != "none") {
        makeSavedProject("plan");
        if (project == "unsaved")
            m_window->addPage("Kitchen");
    }
    m_messages->answers.enqueue(Answer(answer));

    m_db->sQuitProject();

    events.replaceInStrings("recent", "recent:" + path("plan.prj"));
    QCOMPARE(m_events, events);
    QCOMPARE(m_messages->count(ShownMessage::Question), project == "unsaved" ? 1 : 0);
    if (project == "unsaved")
        QCOMPARE(m_messages->questions.first().text, QStringLiteral("Save the changes to the project?"));
    // A plain quit starts no program.
    QVERIFY(m_desktop->started.isEmpty());
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
}

void TestMyDatabase::languageChangeRestarts_data()
{
    // Same columns as quitProgram, but the command restarts the program.
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("nothing shown") << "none" << int(Answer::Cancel) << QStringList{"restart"};
    // A saved project is closed before the restart; an unsaved one saved on Yes restarts with no
    // close event.
    QTest::newRow("saved") << "saved" << int(Answer::Cancel) << QStringList{"close", "restart"};
    QTest::newRow("unsaved, yes") << "unsaved" << int(Answer::Yes)
                                  << QStringList{"gather", "recent", "restart"};
    QTest::newRow("unsaved, no") << "unsaved" << int(Answer::No) << QStringList{"restart"};
    QTest::newRow("unsaved, cancel") << "unsaved" << int(Answer::Cancel) << QStringList();
}

void TestMyDatabase::languageChangeRestarts()
{
    QFETCH(QString, project);
    QFETCH(int, answer);
    QFETCH(QStringList, events);

    if (project != "none") {
        makeSavedProject("plan");
        if (project == "unsaved")
            m_window->addPage("Kitchen");
    }
    m_messages->answers.enqueue(Answer(answer));

    m_db->sCloseProjectNeedRestart();

    events.replaceInStrings("recent", "recent:" + path("plan.prj"));
    QCOMPARE(m_events, events);
    // The question says what follows either answer but Cancel.
    QCOMPARE(m_messages->questions.size(), project == "unsaved" ? 1 : 0);
    if (project == "unsaved") {
        QCOMPARE(m_messages->questions.first().text,
                 QStringLiteral("The program restarts to change the language. Save the changes to the project first?"));
    }
    // An empty event list means Cancel was picked.
    if (events.isEmpty()) {
        // The cancelled restart does not come back with a later quit.
        QVERIFY(!m_db->willRestart());
        QVERIFY(m_desktop->started.isEmpty());
        // No for any question, so a plain quit follows.
        m_messages->answers.enqueue(Answer::No);
        m_db->sQuitProject();
        QCOMPARE(m_events, QStringList{"quit"});
        QVERIFY(m_desktop->started.isEmpty());
        return;
    }
    // The restart starts the program's own file once, with no arguments, in the current folder.
    QCOMPARE(m_desktop->started.size(), 1);
    QCOMPARE(m_desktop->started.first().program, QCoreApplication::applicationFilePath());
    QCOMPARE(m_desktop->started.first().arguments, QStringList());
    // Comparing as QDir matches the folders rather than the raw strings.
    QCOMPARE(QDir(m_desktop->started.first().workingDirectory), QDir(m_dir->path()));
}

// ---- Open -----------------------------------------------------------------------------------

void TestMyDatabase::openShowsTheStoredProject_data()
{
    // header names the .prj file that is opened.
    QTest::addColumn<QString>("header");

    QTest::newRow("its own header") << "plan.prj";
    // A copy of plan.prj under a name with an extra dot.
    QTest::newRow("a header named with dots") << "plan.copy.prj";
}

void TestMyDatabase::openShowsTheStoredProject()
{
    QFETCH(QString, header);

    // Gamma is RS485 type 52.
    makeSavedProject("plan", "Gamma Inch(800*480)");
    m_window->addPage("Kitchen");
    // Kitchen is saved, so the reopen shows both pages.
    m_db->sSaveProject();
    m_db->sCloseProject();
    m_events.clear();
    m_messages->shown.clear();
    // The copy holds the same header as plan.prj.
    if (header != "plan.prj")
        QVERIFY(QFile::copy(path("plan.prj"), path(header)));
    m_dialogs->results.enqueue(path(header));

    m_db->sOpenProject();

    QCOMPARE(m_dialogs->captions, QStringList{"Open project"});
    // The open first makes a new project of the stored model, then sets the model again before
    // opening.
    QCOMPARE(m_events, (QStringList{"model:52", "new:52", "model:52", "open",
                                    "recent:" + path("plan.prj")}));
    QCOMPARE(m_window->pageNames(), (QStringList{"Living room", "Kitchen"}));
    QCOMPARE(m_window->shown.panel_s, (Panel_S{52, QSize(800, 480)}));
    // Both headers lead to the plan folder, and the opened project's path is plan.prj either way.
    QCOMPARE(m_store->readFrom, QStringList{path("plan")});
    // The layout is loaded again once per open.
    QCOMPARE(m_catalogue->layoutReloads, 1);
    QVERIFY(m_messages->shown.isEmpty());
    QVERIFY(m_db->isProjectOpen());
    QVERIFY(m_db->isSaved());
    QVERIFY(!m_db->isNewProject());
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
    // The default connection is closed after an open too.
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
}

void TestMyDatabase::openOverASavedProjectClosesItFirst()
{
    // "other" is Alpha, type 0, saved and closed; "plan" is Gamma, type 52, saved and shown.
    makeSavedProject("other");
    m_db->sCloseProject();
    makeSavedProject("plan", "Gamma Inch(800*480)");
    m_dialogs->results.enqueue(path("other.prj"));

    m_db->sOpenProject();

    // The saved project is closed without a question before other opens.
    QCOMPARE(m_events, (QStringList{"close", "model:0", "new:0", "model:0", "open",
                                    "recent:" + path("other.prj")}));
    QCOMPARE(m_messages->count(ShownMessage::Question), 0);
    QCOMPARE(m_window->shown.panel_s, (Panel_S{0, QSize(320, 240)}));
    QCOMPARE(m_db->projectFilePath(), path("other.prj"));
    QVERIFY(m_db->isProjectOpen());
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
}

void TestMyDatabase::openAsksFirstWhenTheShownProjectIsUnsaved_data()
{
    // answer replies to the Save changes question; saved is whether the shown project ends saved.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("saved");

    QTest::newRow("cancel") << int(Answer::Cancel) << QStringList() << false;
    // No and Yes both go on to the file dialog, which finds no queued path and is cancelled.
    QTest::newRow("no, then the file dialog cancelled") << int(Answer::No) << QStringList() << false;
    QTest::newRow("yes, then the file dialog cancelled")
        << int(Answer::Yes) << QStringList{"gather", "recent"} << true;
}

void TestMyDatabase::openAsksFirstWhenTheShownProjectIsUnsaved()
{
    QFETCH(int, answer);
    QFETCH(QStringList, events);
    QFETCH(bool, saved);

    makeSavedProject("plan");
    m_window->addPage("Kitchen");
    // Only one answer is queued, and no dialog path.
    m_messages->answers.enqueue(Answer(answer));

    m_db->sOpenProject();

    events.replaceInStrings("recent", "recent:" + path("plan.prj"));
    QCOMPARE(m_events, events);
    QCOMPARE(m_messages->count(ShownMessage::Question), 1);
    // The dialog opens only after the question is answered with No or Yes.
    QCOMPARE(m_dialogs->captions,
             Answer(answer) == Answer::Cancel ? QStringList() : QStringList{"Open project"});
    // The shown project stays, at its own path.
    QVERIFY(m_db->isProjectOpen());
    QCOMPARE(m_db->isSaved(), saved);
    QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
    // Both pages stay shown in every row.
    QCOMPARE(m_window->pageNames(), (QStringList{"Living room", "Kitchen"}));
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
}

void TestMyDatabase::openFailureIsReportedAndKeepsTheShownProject_data()
{
    // broken picks what is wrong behind broken.prj; titles and text are the error expected, with
    // %1 the temporary folder.
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("text");

    QTest::newRow("folder missing") << "folder" << QStringList{"Open project folder error"}
                                    << "Cannot open the folder %1/broken: it does not exist.";
    QTest::newRow("database missing") << "database" << QStringList{"Open database error"}
                                      << "Cannot open the database %1/broken/panel.db: it does not exist.";
    QTest::newRow("not a database") << "garbage" << QStringList{"Database parameter error"}
                                    << "The project holds no panel settings.";
    QTest::newRow("no panel type") << "empty" << QStringList{"Database parameter error"}
                                   << "The project holds no panel settings.";
    QTest::newRow("panel type unknown") << "unknown" << QStringList{"Database parameter error"}
                                        << "The panel type 7 of this project is not in the panel catalogue.";
    QTest::newRow("two panel types") << "two types" << QStringList{"Open database error"}
                                     << "The project database %1/broken/panel.db is damaged and was not opened. "
                                        "Its table panel_type holds 2 rows, but the panel type and protocol of a "
                                        "project are exactly one row.";
    QTest::newRow("damaged file") << "damaged" << QStringList{"Open database error"}
                                  << "The project database %1/broken/panel.db is damaged and was not opened. "
                                     "SQLite's check of the file finds:\n*** in database main ***\n"
                                     "Page 3 is never used";
}

void TestMyDatabase::openFailureIsReportedAndKeepsTheShownProject()
{
    QFETCH(QString, broken);
    QFETCH(QStringList, titles);
    QFETCH(QString, text);

    makeSavedProject("plan");
    // broken.prj exists in every row; only what stands behind it changes.
    writeFile(path("broken.prj"), "header");
    if (broken != "folder")
        QVERIFY(QDir(m_dir->path()).mkdir("broken"));
    // 2048 bytes that are not an SQLite database.
    if (broken == "garbage")
        writeFile(path("broken/panel.db"), QByteArray(2048, 'x'));
    // The remaining rows get a real SQLite file with a panel_type table, filled as each row needs.
    if (broken != "folder" && broken != "database" && broken != "garbage") {
        // Drops any connection of that name first.
        QSqlDatabase::removeDatabase("fixture");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(path("broken/panel.db"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The table has one text column; "empty" leaves it without rows.
            QVERIFY(query.exec("create table panel_type(type text)"));
            if (broken == "unknown")
                QVERIFY(query.exec("insert into panel_type values('7')"));
            if (broken == "two types" || broken == "damaged")
                QVERIFY(query.exec("insert into panel_type values('0')"));
            if (broken == "two types")
                QVERIFY(query.exec("insert into panel_type values('1')"));
            if (broken == "damaged") {
                // A table whose entry in the schema is gone: its page is left over.
                QVERIFY(query.exec("create table page(name text)"));
                QVERIFY(query.exec("insert into page values('Kitchen')"));
                QVERIFY(query.exec("pragma writable_schema = 1"));
                QVERIFY(query.exec("delete from sqlite_master where name = 'page'"));
            }
        }
        // After the block no handle is left, so the connection can be removed.
        QSqlDatabase::removeDatabase("fixture");
    }
    m_dialogs->results.enqueue(path("broken.prj"));

    m_db->sOpenProject();

    QCOMPARE(messageTitles(), titles);
    // Fills the temporary folder into the expected text.
    QCOMPARE(m_messages->shown.first().text, QString(text).replace("%1", m_dir->path()));
    QCOMPARE(m_events, QStringList());
    QVERIFY(m_db->isProjectOpen());
    QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
    // The shown project keeps its type 0.
    QCOMPARE(m_db->databaseHandler()->panel().panel_type, 0);
    QCOMPARE(m_catalogue->current.panel_type, 0);
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);

    // With nothing shown the same file is refused the same way, and nothing keeps its path.
    m_db->sCloseProject();
    m_events.clear();
    m_messages->shown.clear();
    m_dialogs->results.enqueue(path("broken.prj"));
    m_db->sOpenProject();
    // With nothing shown the titles are the same.
    QCOMPARE(messageTitles(), titles);
    QCOMPARE(m_events, QStringList());
    QCOMPARE(m_db->projectFilePath(), QStringLiteral("untitled.prj"));
}

void TestMyDatabase::openRecentProject()
{
    makeSavedProject("plan");
    m_db->sCloseProject();
    m_events.clear();

    // Open recent takes the path as given, with no dialog.
    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);

    QCOMPARE(m_dialogs->captions, QStringList());
    // The same sequence as a dialog open, here for the Alpha model.
    QCOMPARE(m_events, (QStringList{"model:0", "new:0", "model:0", "open", "recent:" + path("plan.prj")}));
    QCOMPARE(m_window->pageNames(), QStringList{"Living room"});
}

void TestMyDatabase::openRecentAsksFirstWhenTheShownProjectIsUnsaved_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("events");

    // Closing the shown project, opening other of type 0, and adding it to the recent list.
    const QStringList reopen{"close", "model:0", "new:0", "model:0", "open", "recent:%1/other.prj"};
    QTest::newRow("cancel keeps the shown project") << int(Answer::Cancel) << QStringList();
    QTest::newRow("no opens the pick straight away") << int(Answer::No) << reopen;
    // Yes saves plan first, then does the same.
    QTest::newRow("yes saves the shown project first")
        << int(Answer::Yes) << QStringList{"gather", "recent:%1/plan.prj"} + reopen;
}

void TestMyDatabase::openRecentAsksFirstWhenTheShownProjectIsUnsaved()
{
    QFETCH(int, answer);
    QFETCH(QStringList, events);

    // other (type 0) is saved and closed; plan (type 52) is saved, shown and then changed.
    makeSavedProject("other");
    m_db->sCloseProject();
    makeSavedProject("plan", "Gamma Inch(800*480)");
    m_window->addPage("Kitchen");
    m_messages->answers.enqueue(Answer(answer));

    m_window->trigger(path("other.prj"), &MyDatabase::sOpenRecentProject);

    events.replaceInStrings("%1", m_dir->path());
    QCOMPARE(m_events, events);
    QCOMPARE(messageTitles(), QStringList{"Save changes"});
    // The pick is opened as it is: no file dialog.
    QCOMPARE(m_dialogs->captions, QStringList());
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
    if (Answer(answer) == Answer::Cancel) {
        QCOMPARE(m_window->pageNames(), (QStringList{"Living room", "Kitchen"}));
        QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
        QVERIFY(!m_db->isSaved());
        QCOMPARE(m_catalogue->current.panel_type, 52);
        return;
    }
    QCOMPARE(m_window->pageNames(), QStringList{"Living room"});
    QCOMPARE(m_window->shown.panel_s.panel_type, 0);
    QCOMPARE(m_db->projectFilePath(), path("other.prj"));
    if (Answer(answer) == Answer::Yes) {
        // The old project was written with its own model before it was closed.
        QCOMPARE(m_store->writtenTo.last(), path("plan/panel.db"));
        // Written while the catalogue still had plan's model 52.
        QCOMPARE(m_store->modelsAtWrite.last(), 52);
        QCOMPARE(m_window->shown.panel_s.panel_type, 0);
    }
    // Two writes come from the two calls to makeSavedProject, and one more on Yes.
    QCOMPARE(m_store->writtenTo.size(), Answer(answer) == Answer::Yes ? 3 : 2);
}

void TestMyDatabase::missingRecentProjectIsReported()
{
    makeSavedProject("plan");
    m_window->addPage("Kitchen");

    // gone.prj was never written.
    m_window->trigger(path("gone.prj"), &MyDatabase::sOpenRecentProject);

    QCOMPARE(messageTitles(), QStringList{"Project not found"});
    QCOMPARE(m_messages->shown.first().text,
             QStringLiteral("Cannot find and open project %1.").arg(path("gone.prj")));
    QCOMPARE(m_events, QStringList());
    // The shown project stays open and unsaved.
    QVERIFY(m_db->isProjectOpen());
    QVERIFY(!m_db->isSaved());
    QCOMPARE(m_db->projectFilePath(), path("plan.prj"));
}

void TestMyDatabase::readerFailureTakesTheEmptyProjectAway()
{
    makeSavedProject("plan");
    m_db->sCloseProject();
    m_events.clear();
    // The store's read will fail.
    m_store->failRead = true;
    m_dialogs->results.enqueue(path("plan.prj"));

    m_db->sOpenProject();

    // A new project of the stored model is made, then closed when the read fails, so nothing stays
    // open.
    QCOMPARE(m_events, (QStringList{"model:0", "new:0", "close"}));
    QCOMPARE(messageTitles(), QStringList{"Open project error"});
    QVERIFY(m_messages->shown.first().text.contains("table page is damaged"));
    QVERIFY(!m_db->isProjectOpen());
    // The default name returns once nothing is open.
    QCOMPARE(m_db->projectFilePath(), QStringLiteral("untitled.prj"));
    QCOMPARE(m_db->state(), MyDatabase::STATE_NONE);
}

QTEST_MAIN(TestMyDatabase)
#include "tst_mydatabase.moc"
