// The File menu of the real main window driving the project life cycle: every command
// lands on disk and comes back, with the shipped catalogue, writer and reader.

#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "model/panelparameter.h"
#include "project/familyquestion.h"
#include "project/mydatabase.h"
#include "named.h"
#include "programdesk.h"
#include "filetree.h"
#include "readerprobe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include <functional>
#include <memory>

using Platform::Answer;
using Testing::named;

class TestFileMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void projectGoesThroughEveryFileCommand();
    void unsavedProjectAsksBeforeItIsClosed_data();
    void unsavedProjectAsksBeforeItIsClosed();
    void failedSaveKeepsTheUnsavedMark();
    void commandGivenUpAfterNoKeepsTheQuestion_data();
    void commandGivenUpAfterNoKeepsTheQuestion();
    void openedProjectSavedTwiceWritesTheSame();
    void saveIntoAnotherProjectsFolderAsksFirst_data();
    void saveIntoAnotherProjectsFolderAsksFirst();
    void driveQuestionSaysWhatTheDriveHolds_data();
    void driveQuestionSaysWhatTheDriveHolds();

private:
    QString path(const QString &name) const { return m_desk->path(name); }
    QStringList titles() const;
    // A KNX project of the first model with two pages, shown and not yet saved.
    void startProject(MainWindow &window);
    // A KNX project of the second model with one page, saved by the command and closed.
    void saveAnotherModel(MainWindow &window, const std::function<void()> &command);

    std::unique_ptr<Testing::ProgramDesk> m_desk;
};

void TestFileMenu::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

void TestFileMenu::init()
{
    m_desk = std::make_unique<Testing::ProgramDesk>();
    QVERIFY(m_desk->ready());
}

void TestFileMenu::cleanup()
{
    m_desk.reset();
}

QStringList TestFileMenu::titles() const
{
    QStringList result;
    for (const Testing::ShownMessage &message : m_desk->messages.shown)
        result << message.title;
    return result;
}

void TestFileMenu::startProject(MainWindow &window)
{
    const QList<QAction *> entries = named<QMenu>(window, "menu_new_project")->actions();
    QVERIFY(!entries.isEmpty());
    entries.first()->trigger();
    auto *db = static_cast<MyDatabase *>(window.database());
    QVERIFY(db->isProjectOpen());
    window.pageDock()->pageEditor()->sPageAdd();
    window.pageDock()->pageEditor()->sPageAdd();
    QVERIFY(named<QAction>(window, "action_save")->isEnabled());
    QVERIFY(!db->isSaved());
}

void TestFileMenu::saveAnotherModel(MainWindow &window, const std::function<void()> &command)
{
    const QList<QAction *> entries = named<QMenu>(window, "menu_new_project")->actions();
    QVERIFY(entries.size() > 1);
    entries.at(1)->trigger();
    window.pageDock()->pageEditor()->sPageAdd();
    command();
    QCOMPARE(titles(), QStringList{"Saved"});
    named<QAction>(window, "action_close")->trigger();
    QVERIFY(!static_cast<MyDatabase *>(window.database())->isProjectOpen());
    m_desk->messages.shown.clear();
}

namespace {

// The panel type and the page names the database of a project folder holds.
QStringList storedProject(const QString &dir)
{
    QStringList stored;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stored"));
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery type(QStringLiteral("select type from panel_type"), db);
            while (type.next())
                stored << QStringLiteral("type ") + type.value(0).toString();
            QSqlQuery pages(QStringLiteral("select page_name from page_name order by page_number"), db);
            while (pages.next())
                stored << pages.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stored"));
    return stored;
}

} // namespace

void TestFileMenu::projectGoesThroughEveryFileCommand()
{
    auto *db = new MyDatabase;
    MainWindow window(nullptr, db, QStringLiteral(PANELCONFIG_BIN_DIR));
    startProject(window);

    m_desk->dialogs.results.enqueue(path("plan"));
    named<QAction>(window, "action_save")->trigger();
    QCOMPARE(titles(), QStringList{"Saved"});
    QVERIFY(QFileInfo(path("plan/panel.db")).isFile());
    QCOMPARE(window.recentFiles(), QStringList{path("plan.prj")});
    QVERIFY(db->isSaved());

    named<QAction>(window, "action_close")->trigger();
    QVERIFY(!db->isProjectOpen());
    QCOMPARE(window.pageDock()->collectPages().page_l.size(), 0);

    QCOMPARE(named<QMenu>(window, "menu_recent")->actions().size(), 1);
    named<QMenu>(window, "menu_recent")->actions().first()->trigger();
    QVERIFY(db->isProjectOpen());
    QCOMPARE(window.pageDock()->collectPages().page_l.size(), 2);
    QCOMPARE(window.panel().panel_type, 0);
    // Rebuilding the pages is no edit: the reopened project closes without a question.
    QVERIFY(db->isSaved());

    m_desk->dialogs.results.enqueue(path("other.prj"));
    named<QAction>(window, "action_save_as")->trigger();
    QVERIFY(QFileInfo(path("other/panel.db")).isFile());
    QCOMPARE(db->projectFilePath(), path("other.prj"));

    QVERIFY(QDir(m_desk->dir.path()).mkdir("stick"));
    m_desk->drives.plugIn(path("stick") + "/", QStringLiteral("STICK"));
    QCOMPARE(named<QMenu>(window, "menu_udisk")->actions().size(), 1);
    named<QMenu>(window, "menu_udisk")->actions().first()->trigger();
    QVERIFY(QFileInfo(path("stick/project.prj")).isFile());
    QVERIFY(QFileInfo(path("stick/project/panel.db")).isFile());
    QCOMPARE(db->projectFilePath(), path("stick/project.prj"));
    QCOMPARE(titles(), QStringList(3, QStringLiteral("Saved")));
    QCOMPARE(window.recentFiles().first(), path("stick/project.prj"));

    // A saved project quits without a question.
    QSignalSpy quit(db, &MyDatabase::eQuitProgram);
    named<QAction>(window, "action_quit")->trigger();
    QCOMPARE(quit.size(), 1);
    QCOMPARE(m_desk->messages.count(Testing::ShownMessage::Question), 0);
}

void TestFileMenu::unsavedProjectAsksBeforeItIsClosed_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");

    QTest::newRow("yes") << int(Answer::Yes) << true << true;
    QTest::newRow("no") << int(Answer::No) << true << false;
    QTest::newRow("cancel") << int(Answer::Cancel) << false << false;
}

void TestFileMenu::unsavedProjectAsksBeforeItIsClosed()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);

    auto *db = new MyDatabase;
    MainWindow window(nullptr, db, QStringLiteral(PANELCONFIG_BIN_DIR));
    startProject(window);
    m_desk->messages.answers.enqueue(Answer(answer));
    m_desk->dialogs.results.enqueue(path("plan.prj"));

    named<QAction>(window, "action_close")->trigger();

    QCOMPARE(titles(), QStringList{"Save changes"});
    QCOMPARE(db->isProjectOpen(), !closed);
    QCOMPARE(QFileInfo(path("plan/panel.db")).isFile(), written);
    QCOMPARE(window.pageDock()->collectPages().page_l.size(), closed ? 0 : 2);
}

void TestFileMenu::failedSaveKeepsTheUnsavedMark()
{
    auto *db = new MyDatabase;
    MainWindow window(nullptr, db, QStringLiteral(PANELCONFIG_BIN_DIR));
    startProject(window);
    QCOMPARE(window.canvasWindow()->windowTitle(), QStringLiteral("untitled.prj *"));

    // No folder can be made below a folder that does not exist.
    m_desk->dialogs.results.enqueue(path("no/such/plan.prj"));
    named<QAction>(window, "action_save")->trigger();
    QCOMPARE(titles(), QStringList{"Save error"});
    QCOMPARE(window.canvasWindow()->windowTitle(), QStringLiteral("untitled.prj *"));
    QVERIFY(window.recentFiles().isEmpty());
    QVERIFY(!db->isSaved());

    m_desk->dialogs.results.enqueue(path("plan.prj"));
    named<QAction>(window, "action_save")->trigger();
    QCOMPARE(titles(), (QStringList{"Save error", "Saved"}));
    QCOMPARE(window.canvasWindow()->windowTitle(), path("plan.prj"));
    QCOMPARE(window.recentFiles(), QStringList{path("plan.prj")});
    QVERIFY(db->isSaved());
}

void TestFileMenu::commandGivenUpAfterNoKeepsTheQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("open, file dialog cancelled") << "open cancelled" << false;
    QTest::newRow("open of a project that cannot be opened") << "open broken" << false;
    QTest::newRow("open recent of a project that cannot be opened") << "recent broken" << false;
    QTest::newRow("new, family question cancelled") << "new cancelled" << false;
    QTest::newRow("open of a project") << "open" << true;
    QTest::newRow("new project") << "new" << true;
}

// "No" to saving gives the edits up only when another project really takes the place of the
// shown one: a command that ends before keeps the project, its edits and its mark, and Quit
// asks again.
void TestFileMenu::commandGivenUpAfterNoKeepsTheQuestion()
{
    QFETCH(QString, command);
    QFETCH(bool, replaced);

    {
        // A saved project to open, and one whose database is gone.
        auto *db = new MyDatabase;
        MainWindow window(nullptr, db, QStringLiteral(PANELCONFIG_BIN_DIR));
        startProject(window);
        m_desk->dialogs.results.enqueue(path("other.prj"));
        named<QAction>(window, "action_save")->trigger();
        QVERIFY(QFile::copy(path("other.prj"), path("broken.prj")));
        QVERIFY(QDir(m_desk->dir.path()).mkdir("broken"));
        window.sSetRecentFile(path("broken.prj"));
        m_desk->messages.shown.clear();
    }

    auto *db = new MyDatabase;
    MainWindow window(nullptr, db, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.sSetRecentFile(path("broken.prj"));
    startProject(window);
    window.pageDock()->pageEditor()->sPageAdd();
    QCOMPARE(window.canvasWindow()->windowTitle(), QStringLiteral("untitled.prj *"));
    m_desk->messages.answers.enqueue(Answer::No);
    if (command == "open broken")
        m_desk->dialogs.results.enqueue(path("broken.prj"));
    else if (command == "open")
        m_desk->dialogs.results.enqueue(path("other.prj"));

    if (command.startsWith("open")) {
        named<QAction>(window, "action_open")->trigger();
    } else if (command == "recent broken") {
        named<QMenu>(window, "menu_recent")->actions().first()->trigger();
    } else {
        // The first model offers both families: the question comes before the save question.
        if (command == "new cancelled")
            FamilyQuestion::setAsker([](Panel_S *) { return false; });
        named<QMenu>(window, "menu_new_project")->actions().first()->trigger();
    }

    const int pages = window.pageDock()->collectPages().page_l.size();
    QCOMPARE(pages, replaced ? (command == "open" ? 2 : 0) : 3);
    QCOMPARE(db->isSaved(), replaced);
    QCOMPARE(window.canvasWindow()->windowTitle().endsWith(" *"), !replaced);
    const int questions = m_desk->messages.count(Testing::ShownMessage::Question);

    // The family question comes before the save question, which is then never asked.
    m_desk->messages.answers.clear();
    m_desk->messages.answers.enqueue(Answer::Cancel);
    QSignalSpy quit(db, &MyDatabase::eQuitProgram);
    named<QAction>(window, "action_quit")->trigger();
    QCOMPARE(m_desk->messages.count(Testing::ShownMessage::Question), questions + (replaced ? 0 : 1));
    QCOMPARE(quit.size(), replaced ? 1 : 0);
    if (!replaced) {
        QVERIFY(db->isProjectOpen());
        QCOMPARE(window.pageDock()->collectPages().page_l.size(), 3);
        // The next command asks too, and a save then writes the edits.
        m_desk->messages.answers.enqueue(Answer::Yes);
        m_desk->dialogs.results.enqueue(path("kept.prj"));
        named<QAction>(window, "action_close")->trigger();
        QVERIFY(!db->isProjectOpen());
        QCOMPARE(m_desk->messages.count(Testing::ShownMessage::Question), questions + 2);
        QVERIFY(QFileInfo(path("kept/panel.db")).isFile());
    }
}

void TestFileMenu::openedProjectSavedTwiceWritesTheSame()
{
    // An RS485 project of the 320 x 240 model whose file names a larger screen, on which
    // the dimming control's sub-page buttons stand at 324/360 and 77/360.
    WriterFixture written;
    Parameter_S project = written.placedProject(57);
    QCOMPARE(project.page_s.dimming_l.first().node.up.pos, QPoint(324, 360));
    QString error;
    QVERIFY2(written.write(project, &error), qPrintable(error));
    QVERIFY(QSqlQuery(written.db()).exec("update panel_type set type = 50"));
    written.db().close();
    const QString header = written.temp.filePath("plan.prj");
    QFile version(written.projectDir + "/version");
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write("version 2.0.4");
    version.close();
    QFile prj(header);
    QVERIFY(prj.open(QIODevice::WriteOnly));
    prj.close();

    auto *db = new MyDatabase;
    MainWindow window(nullptr, db, QStringLiteral(PANELCONFIG_BIN_DIR));
    // Opened and saved unchanged, twice: the second save writes what the first one did.
    QList<QStringList> saves;
    for (int round = 0; round < 2; ++round) {
        m_desk->dialogs.results.enqueue(header);
        named<QAction>(window, "action_open")->trigger();
        QVERIFY2(db->isProjectOpen(), qPrintable(m_desk->messages.lastText()));
        QCOMPARE(window.panel().panel_type, 50);
        db->sSaveProject();
        QCOMPARE(titles().last(), QStringLiteral("Saved"));
        written.open();
        saves << Testing::writtenContent(written.db(), written.projectDir);
        written.db().close();
        named<QAction>(window, "action_close")->trigger();
    }
    QVERIFY2(saves.first() == saves.last(), qPrintable(Testing::firstDifference(saves.first(), saves.last())));
}

void TestFileMenu::saveIntoAnotherProjectsFolderAsksFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("header"); // the file dialog's answer
    QTest::addColumn<bool>("asked");     // about the folder the header leads to
    QTest::addColumn<int>("answer");

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        const char *said = answer == Answer::Yes ? "yes" : "no";
        // A name with a further dot leads to the folder "victim"; no one asked about it.
        QTest::addRow("save as of a saved project: %s", said) << "save as"
                                                              << "victim.v2.prj" << true << int(answer);
        QTest::addRow("first save of a new project: %s", said) << "save"
                                                               << "victim.v2.prj" << true << int(answer);
        for (const char *command : {"close", "open", "quit"}) {
            QTest::addRow("the save question of %s answered yes: %s", command, said)
                << command << "victim.v2.prj" << true << int(answer);
        }
        QTest::addRow("copy to a drive holding another project: %s", said) << "copy"
                                                                           << "" << true << int(answer);
    }
    // The file dialog asked whether to replace the very header of that folder.
    QTest::newRow("save as onto the header the dialog confirmed") << "save as"
                                                                  << "victim.prj" << false << int(Answer::Yes);
    QTest::newRow("copy to a drive holding a copy of this project") << "copy again"
                                                                    << "" << false << int(Answer::Yes);
}

// A save never writes into the folder of another project without asking, the folder named:
// "No" leaves that project as it was, byte for byte, and writes nothing; "Yes" replaces it.
// A saved project writes over another without the question only where the file dialog
// itself asked about replacing that folder's own header, or over a copy of itself on a drive.
void TestFileMenu::saveIntoAnotherProjectsFolderAsksFirst()
{
    QFETCH(QString, command);
    QFETCH(QString, header);
    QFETCH(bool, asked);
    QFETCH(int, answer);

    auto *db = new MyDatabase;
    MainWindow window(nullptr, db, QStringLiteral(PANELCONFIG_BIN_DIR));
    const bool drive = command.startsWith("copy");
    QVERIFY(QDir(m_desk->dir.path()).mkdir("stick"));
    m_desk->drives.plugIn(path("stick") + "/", QStringLiteral("STICK"));
    QAction *copy = named<QMenu>(window, "menu_udisk")->actions().value(0);
    QVERIFY(copy);
    const QString target = drive ? path("stick/project") : path("victim");
    // The other project, of another panel model; for "copy again" the drive holds nothing yet.
    if (command != "copy again") {
        saveAnotherModel(window, [&] {
            if (drive) {
                copy->trigger();
            } else {
                m_desk->dialogs.results.enqueue(path("victim.prj"));
                named<QAction>(window, "action_save")->trigger();
            }
        });
    }
    const QStringList victim = storedProject(target);

    startProject(window);
    const QStringList shown = QStringList{"type 0", "page 0", "page 1"};
    if (command == "save as" || drive) {
        m_desk->dialogs.results.enqueue(path("k7.prj"));
        named<QAction>(window, "action_save")->trigger();
        QCOMPARE(storedProject(path("k7")), shown);
    }
    if (command == "copy again") {
        // Copied to the drive, then opened again from this computer.
        copy->trigger();
        named<QAction>(window, "action_close")->trigger();
        m_desk->dialogs.results.enqueue(path("k7.prj"));
        named<QAction>(window, "action_open")->trigger();
        QVERIFY(db->isProjectOpen());
        QCOMPARE(db->projectFilePath(), path("k7.prj"));
    } else {
        QVERIFY(!victim.isEmpty() && victim.value(0) != shown.value(0));
    }
    const QString shownPath = db->projectFilePath();
    const auto before = Testing::snapshot(m_desk->dir.path());
    m_desk->messages.shown.clear();
    m_desk->messages.questions.clear();

    if (command == "close" || command == "open" || command == "quit")
        m_desk->messages.answers.enqueue(Answer::Yes);
    m_desk->messages.answers.enqueue(Answer(answer));
    if (!header.isEmpty())
        m_desk->dialogs.results.enqueue(path(header));
    if (drive) {
        copy->trigger();
    } else {
        const QByteArray entry = "action_" + (command == "save as" ? QByteArray("save_as") : command.toLatin1());
        named<QAction>(window, entry.constData())->trigger();
    }

    QStringList folderQuestions;
    for (const Platform::Question &question : std::as_const(m_desk->messages.questions)) {
        if (question.title == QLatin1String("Save project"))
            folderQuestions << question.text;
    }
    QCOMPARE(folderQuestions.size(), asked ? 1 : 0);
    if (asked) {
        QVERIFY2(folderQuestions.first().contains(QDir::toNativeSeparators(target) + QLatin1Char(' ')),
                 qPrintable(folderQuestions.first()));
    }
    if (asked && Answer(answer) == Answer::No) {
        QCOMPARE(Testing::snapshot(m_desk->dir.path()), before);
        QCOMPARE(db->projectFilePath(), shownPath);
        QVERIFY(!titles().contains("Saved"));
        QVERIFY(db->isProjectOpen());
        return;
    }
    QCOMPARE(m_desk->messages.count(Testing::ShownMessage::Warning), 0);
    QCOMPARE(storedProject(target), shown);
    QCOMPARE(window.recentFiles().value(0), target + QStringLiteral(".prj"));
}

void TestFileMenu::driveQuestionSaysWhatTheDriveHolds_data()
{
    QTest::addColumn<QString>("drive"); // what the drive's folder holds
    QTest::addColumn<bool>("saved");    // this project was saved before the copy
    QTest::addColumn<QString>("said");  // the question up to its last line

    const QString folder = QDir::toNativeSeparators(QStringLiteral("%1/stick/project"));
    const QString differs =
        QStringLiteral("The folder %1 on the drive holds a project that differs from this project as last saved. "
                       "It may be another project, or an older or a newer copy of this one: the drive does not "
                       "record a project's name. ")
            .arg(folder);
    const QString another = QStringLiteral("The folder %1 on the drive holds another project. ").arg(folder);
    const QString driveAt = QStringLiteral("The project on the drive was last saved on 2026-03-07 %1.");
    const QString driveUnknown = QStringLiteral("When the project on the drive was last saved cannot be read.");
    const QString thisAt = QStringLiteral(" This project was last saved on 2026-03-07 09:05.");

    QTest::newRow("a newer copy of this project") << "newer copy" << true << differs + driveAt.arg("11:30") + thisAt;
    QTest::newRow("another project") << "another project" << true << differs + driveAt.arg("08:15") + thisAt;
    QTest::newRow("another project without its header") << "no header" << true << differs + driveUnknown + thisAt;
    QTest::newRow("another project, this one never saved")
        << "another project" << false << another + driveAt.arg("08:15");
}

// Copy to the drive over a folder that holds no copy of this project's last save: the
// question says when the project there was last saved (where its header tells) and when
// this one was, and that the drive cannot tell which project it is, claiming no older copy
// where the drive holds a newer one. "No" leaves the drive byte for byte.
void TestFileMenu::driveQuestionSaysWhatTheDriveHolds()
{
    QFETCH(QString, drive);
    QFETCH(bool, saved);
    QFETCH(QString, said);

    auto *db = new MyDatabase;
    MainWindow window(nullptr, db, QStringLiteral(PANELCONFIG_BIN_DIR));
    QVERIFY(QDir(m_desk->dir.path()).mkdir("stick"));
    m_desk->drives.plugIn(path("stick") + "/", QStringLiteral("STICK"));
    QAction *copy = named<QMenu>(window, "menu_udisk")->actions().value(0);
    QVERIFY(copy);
    const auto at = [this](int hour, int minute) {
        m_desk->clock.time = QDateTime(QDate(2026, 3, 7), QTime(hour, minute, 41));
    };

    if (drive != QLatin1String("newer copy")) {
        at(8, 15);
        saveAnotherModel(window, [copy] { copy->trigger(); });
        if (drive == QLatin1String("no header"))
            QVERIFY(QFile::remove(path("stick/project.prj")));
    }
    startProject(window);
    if (saved) {
        at(9, 5);
        m_desk->dialogs.results.enqueue(path("k7.prj"));
        named<QAction>(window, "action_save")->trigger();
        QCOMPARE(titles().last(), QStringLiteral("Saved"));
    }
    if (drive == QLatin1String("newer copy")) {
        // Copied, and the drive's copy edited and saved there later; this computer's copy
        // opened again and edited.
        at(10, 0);
        copy->trigger();
        QCOMPARE(db->projectFilePath(), path("stick/project.prj"));
        window.pageDock()->pageEditor()->sPageAdd();
        at(11, 30);
        named<QAction>(window, "action_save")->trigger();
        named<QAction>(window, "action_close")->trigger();
        m_desk->dialogs.results.enqueue(path("k7.prj"));
        named<QAction>(window, "action_open")->trigger();
        QCOMPARE(db->projectFilePath(), path("k7.prj"));
        window.pageDock()->pageEditor()->sPageAdd();
    }
    const auto before = Testing::snapshot(path("stick"));
    QVERIFY(!before.isEmpty());
    m_desk->messages.questions.clear();
    m_desk->messages.shown.clear();

    at(12, 0);
    m_desk->messages.answers.enqueue(Answer::No);
    copy->trigger();
    QCOMPARE(m_desk->messages.questions.size(), 1);
    const QString folder = QDir::toNativeSeparators(path("stick/project"));
    const QString asked = said.arg(m_desk->dir.path())
        + QStringLiteral("\n\nDelete the folder %1 and copy this project in its place?").arg(folder);
    QCOMPARE(m_desk->messages.questions.first().text, asked);
    QCOMPARE(Testing::snapshot(path("stick")), before);
    QVERIFY(!titles().contains(QStringLiteral("Saved")));
    QVERIFY(db->isProjectOpen());
    if (saved)
        QCOMPARE(db->projectFilePath(), path("k7.prj"));
}

QTEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
