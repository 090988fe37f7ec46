#include "project/mydatabase.h"

#include "filesizelimit.h"
#include "filetree.h"
#include "model/recorddefaults.h"
#include "powercut.h"
#include "project/projectsaver.h"
#include "savefixture.h"
#include "scriptedsavefiles.h"

#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

// "Saved" means on the disk: a save survives a power cut at any moment as the old project
// or the new one, a kill at any step of a save into a new folder leaves what the same save
// settles and repeats, every failed sync fails the save or says what is on the disk, and a
// name the file system does not take is refused before anything is written.

using Platform::Answer;
using Testing::FileCall;
using Testing::PowerCut;
using Testing::readFile;
using Testing::ScriptedSaveFiles;
using Testing::snapshot;
using Testing::writeFile;

namespace {

// The saves that write a project: where they go and what was there before.
enum class Kind {
    InPlace,        // Save of an opened project
    SaveAsNewName,  // Save As to a name no project has
    NewOntoProject, // a new project saved in the place of another
    CopyToDrive,    // Copy to Udisk onto an empty drive
    FirstSave,      // the first Save of a new project
};

using Tree = QMap<QString, QByteArray>;

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSaveDurability : public QObject, public Testing::SaveFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void powerCutLeavesTheOldOrTheNewProject_data();
    void powerCutLeavesTheOldOrTheNewProject();
    void saveIntoANewFolderKilledAtAnyStepCanBeRepeated_data();
    void saveIntoANewFolderKilledAtAnyStepCanBeRepeated();
    void failedSyncFailsTheSaveOrSaysWhatIsOnTheDisk_data();
    void failedSyncFailsTheSaveOrSaysWhatIsOnTheDisk();
    void leftoversOfAnInterruptedSaveDoNotBlockTheSameSave_data();
    void leftoversOfAnInterruptedSaveDoNotBlockTheSameSave();
    void tooLongNamesAreRefusedBeforeAnythingIsWritten_data();
    void tooLongNamesAreRefusedBeforeAnythingIsWritten();
    void failedHeaderReplaceSaysTheProjectWasSaved_data();
    void failedHeaderReplaceSaysTheProjectWasSaved();
    void fullDiskAtAPictureNamesTheReason();

private:
    // Makes the project kind saves over under root, with the one it saves shown; returns
    // the folder the save writes.
    QString prepare(Kind kind, const QString &root);
    void save(Kind kind, const QString &root);
    QStringList savedTitles(Kind kind) const;

    // Every save's file system calls; the disk is judged by them, not by real syncs.
    std::unique_ptr<ScriptedSaveFiles> m_files;
};

void TestSaveDurability::initTestCase()
{
    loadCatalogue();
}

void TestSaveDurability::init()
{
    makeFolders();
    m_files = std::make_unique<ScriptedSaveFiles>();
    m_files->realSyncs = false;
    makePictures(QSize(16, 16));
    newLifeCycle();
}

void TestSaveDurability::cleanup()
{
    endLifeCycle();
    m_files.reset();
    removeFolders();
}

QString TestSaveDurability::prepare(Kind kind, const QString &root)
{
    QDir().mkpath(root);
    showProject();
    switch (kind) {
    case Kind::FirstSave:
        return root + "/plan";
    case Kind::CopyToDrive:
        // The project lives on the computer, beside the drive.
        QDir().mkpath(root + ".home");
        if (!savedAs(root + ".home/plan.prj"))
            qWarning() << "the first save failed:" << m_messages->lastText();
        break;
    case Kind::InPlace:
    case Kind::SaveAsNewName:
    case Kind::NewOntoProject:
        if (!savedAs(root + "/plan.prj"))
            qWarning() << "the first save failed:" << m_messages->lastText();
        break;
    }
    m_clock->time = m_clock->time.addDays(1);
    if (kind == Kind::NewOntoProject) {
        showOtherProject();
        return root + "/plan";
    }
    // Both pictures change places, and a page comes.
    Page_S &pages = m_window->shown.page_s;
    std::swap(pages.switch_l[0].node.icon, pages.switch_l[1].node.icon);
    m_window->addPage("Bath");
    if (kind == Kind::SaveAsNewName)
        return root + "/copy";
    if (kind == Kind::CopyToDrive)
        return root + "/project";
    return root + "/plan";
}

void TestSaveDurability::save(Kind kind, const QString &root)
{
    switch (kind) {
    case Kind::InPlace:
        m_db->sSaveProject();
        return;
    case Kind::SaveAsNewName:
        saveAs(root + "/copy.prj");
        return;
    case Kind::NewOntoProject:
        m_messages->answers.enqueue(Answer::Yes);
        saveAs(root + "/plan.prj");
        return;
    case Kind::CopyToDrive:
        m_db->sSaveProjectToDisk(root + "/");
        return;
    case Kind::FirstSave:
        m_dialogs->results.enqueue(root + "/plan.prj");
        m_db->sSaveProject();
        return;
    }
}

QStringList TestSaveDurability::savedTitles(Kind kind) const
{
    if (kind == Kind::NewOntoProject)
        return {"Save project", "Saved"};
    return {"Saved"};
}

namespace {

void addKinds(bool withInPlace)
{
    QTest::addColumn<Kind>("kind");
    if (withInPlace) {
        QTest::newRow("in place") << Kind::InPlace;
        QTest::newRow("new project onto another") << Kind::NewOntoProject;
    }
    QTest::newRow("save as a new name") << Kind::SaveAsNewName;
    QTest::newRow("copy to an empty drive") << Kind::CopyToDrive;
}

// tree with the header files of headers as in from, where tree holds the one of either.
Tree headersOf(Tree tree, const Tree &from, const Tree &other)
{
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        if (it.key().endsWith(".prj") && from.contains(it.key()) && other.contains(it.key())
            && (it.value() == from.value(it.key()) || it.value() == other.value(it.key())))
            it.value() = from.value(it.key());
    }
    return tree;
}

QString describe(const Tree &tree)
{
    QStringList lines;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        lines << it.key() + " " + QString::number(it.value().size());
    return lines.join('\n');
}

} // namespace

void TestSaveDurability::powerCutLeavesTheOldOrTheNewProject_data()
{
    addKinds(true);
}

void TestSaveDurability::powerCutLeavesTheOldOrTheNewProject()
{
    QFETCH(Kind, kind);
    const QString root = path("drive");
    const QString dir = prepare(kind, root);
    const Tree before = snapshot(root);
    m_files->calls.clear();
    save(kind, root);
    const QList<FileCall> calls = m_files->calls;
    QVERIFY2(messageTitles() == savedTitles(kind), qPrintable(m_messages->lastText()));
    const Tree after = snapshot(root);

    const PowerCut cut(root, before, calls);
    QVERIFY2(cut.problem().isEmpty(), qPrintable(cut.problem()));
    const QList<PowerCut::State> states = cut.states();
    QVERIFY(states.size() > 10);
    for (const PowerCut::State &state : states) {
        PowerCut::materialize(root, state.tree);
        // What the next open or save of the folder runs first.
        ProjectSaver::recover(dir);
        const Tree left = snapshot(root);
        const bool old = headersOf(left, before, after) == before;
        const bool whole = headersOf(left, after, before) == after;
        QVERIFY2(old || whole, qPrintable(QStringLiteral("cut after call %1 with %2 on the disk leaves\n%3")
                                               .arg(state.cut)
                                               .arg(state.kept, describe(left))));
    }
    // Both ends open through the real reader.
    PowerCut::materialize(root, after);
    m_messages->shown.clear();
    m_window->trigger(dir + ".prj", &MyDatabase::sOpenRecentProject);
    QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
    QCOMPARE(m_window->shown.page_s.page_l.size(), 3);
    qDebug() << calls.size() << "calls," << states.size() << "states after a power cut";
}

void TestSaveDurability::saveIntoANewFolderKilledAtAnyStepCanBeRepeated_data()
{
    QTest::addColumn<Kind>("kind");
    // A Save As to a new name takes the same steps as the copy.
    QTest::newRow("copy to an empty drive") << Kind::CopyToDrive;
    QTest::newRow("first save of a new project") << Kind::FirstSave;
}

void TestSaveDurability::saveIntoANewFolderKilledAtAnyStepCanBeRepeated()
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
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            m_files->killAt = int(m_files->calls.size()) + killAt;
            save(kind, root);
            _exit(1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 1)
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

void TestSaveDurability::leftoversOfAnInterruptedSaveDoNotBlockTheSameSave_data()
{
    QTest::addColumn<bool>("journal");
    QTest::addColumn<QString>("foreign"); // a file of the user's in the folder
    QTest::newRow("staged files only") << false << "";
    QTest::newRow("staged files and a journal") << true << "";
    QTest::newRow("a file of the user's as well") << false << "notes.txt";
}

void TestSaveDurability::leftoversOfAnInterruptedSaveDoNotBlockTheSameSave()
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
        writeFile(stick + "/project/save.journal", "add\tpanel.db\nadd\tversion\nadd\timages/switch/100.png\nend\n");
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

void TestSaveDurability::tooLongNamesAreRefusedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("firstSave");
    QTest::addColumn<int>("over"); // bytes
    QTest::newRow("84 Chinese letters, save as") << QString(84, QChar(0x4e2d)) << false << 1;
    QTest::newRow("84 Chinese letters, first save") << QString(84, QChar(0x4e2d)) << true << 1;
    QTest::newRow("253 letters, save as") << QString(253, 'a') << false << 2;
    QTest::newRow("253 letters, first save") << QString(253, 'a') << true << 2;
}

void TestSaveDurability::tooLongNamesAreRefusedBeforeAnythingIsWritten()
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

void TestSaveDurability::failedHeaderReplaceSaysTheProjectWasSaved_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("in place") << Kind::InPlace;
    QTest::newRow("new project onto another") << Kind::NewOntoProject;
    QTest::newRow("copy to an empty drive") << Kind::CopyToDrive;
    QTest::newRow("save as a new name") << Kind::SaveAsNewName;
}

void TestSaveDurability::failedHeaderReplaceSaysTheProjectWasSaved()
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

void TestSaveDurability::fullDiskAtAPictureNamesTheReason()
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

QTEST_MAIN(TestSaveDurability)
#include "tst_savedurability.moc"
