#include "project/mydatabase.h"

#include "filesizelimit.h"
#include "filetree.h"
#include "journalfile.h"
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
    void saveCutWhileMovingFilesOpensWholeOrNotAtAll_data();
    void saveCutWhileMovingFilesOpensWholeOrNotAtAll();
    void setAsideFileLostInTheCutKeepsTheNewCopy_data();
    void setAsideFileLostInTheCutKeepsTheNewCopy();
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
    // Saves in a process of its own, ended at call killAt of the save (counted from 0);
    // false when the save ended before it.
    bool killedAt(Kind kind, const QString &root, int killAt);
    // The calls of a whole save of kind that move a file of the project aside or in; its
    // project folder is dir.
    QList<int> moveCalls(Kind kind, const QString &dir);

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

bool TestSaveDurability::killedAt(Kind kind, const QString &root, int killAt)
{
    const pid_t child = fork();
    if (child == 0) {
        m_files->killAt = int(m_files->calls.size()) + killAt;
        save(kind, root);
        _exit(1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QList<int> TestSaveDurability::moveCalls(Kind kind, const QString &dir)
{
    const QString root = QFileInfo(dir).path();
    prepare(kind, root);
    m_files->calls.clear();
    save(kind, root);
    if (messageTitles() != savedTitles(kind))
        qWarning() << "the whole save failed:" << m_messages->lastText();
    QList<int> moves;
    for (int i = 0; i < m_files->calls.size(); ++i) {
        const FileCall &call = m_files->calls.at(i);
        const QString build = ProjectSaver::buildFolder(dir);
        const bool inProject = call.path.startsWith(dir + "/") || call.path.startsWith(build + "/");
        // A file of the folder, or the whole folder of a new project swapped in.
        const bool file = inProject && !call.to.endsWith("/save.journal")
            && (call.to.endsWith(".replaced") || call.path.endsWith(".saving"));
        const bool folder = (call.path == dir && call.to == ProjectSaver::replacedFolder(dir))
            || (call.path == build && call.to == dir);
        if (call.kind == FileCall::Rename && (file || folder))
            moves << i;
    }
    return moves;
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
    QTest::addColumn<Kind>("kind");
    // A step after which the disk does not confirm what the save changed, so the save is
    // incomplete and says what a power cut can then do: "journal", the removal of the new
    // project's journal; "swap", the new project put in the place of the old one.
    QTest::addColumn<QString>("unconfirmed");
    QTest::newRow("in place") << Kind::InPlace << "";
    QTest::newRow("new project onto another") << Kind::NewOntoProject << "";
    QTest::newRow("save as a new name") << Kind::SaveAsNewName << "";
    QTest::newRow("copy to an empty drive") << Kind::CopyToDrive << "";
    QTest::newRow("new project onto another, its journal's removal unconfirmed") << Kind::NewOntoProject << "journal";
    QTest::newRow("new project onto another, the swap unconfirmed") << Kind::NewOntoProject << "swap";
}

void TestSaveDurability::powerCutLeavesTheOldOrTheNewProject()
{
    QFETCH(Kind, kind);
    QFETCH(QString, unconfirmed);
    const QString root = path("drive");
    const QString dir = prepare(kind, root);
    const QString build = ProjectSaver::buildFolder(dir);
    const Tree before = snapshot(root);
    m_files->calls.clear();
    // From the step on, every sync of its folder fails, as on a drive that keeps failing.
    bool failing = false;
    m_files->fault = [&](const FileCall &call, int) {
        if (unconfirmed == "journal")
            failing = failing || (call.kind == FileCall::Remove && call.path == SaveStaging::journalPath(build));
        if (unconfirmed == "swap")
            failing = failing || (call.kind == FileCall::Rename && call.path == build && call.to == dir);
        const QString folder = unconfirmed == "journal" ? build : root;
        return failing && call.kind == FileCall::Sync && call.path == folder ? EIO : 0;
    };
    save(kind, root);
    m_files->fault = nullptr;
    const QList<FileCall> calls = m_files->calls;
    if (unconfirmed.isEmpty()) {
        QVERIFY2(messageTitles() == savedTitles(kind), qPrintable(m_messages->lastText()));
    } else {
        // The message names the folder there is, and what a power cut can do.
        QCOMPARE(messageTitles(), (QStringList{"Save project", "Save incomplete"}));
        const QString text = m_messages->lastText();
        QVERIFY2(text.contains(QDir::toNativeSeparators(dir + (unconfirmed == "journal" ? "/save.journal" : "")))
                     && !text.contains(QDir::toNativeSeparators(build)) && text.contains(qt_error_string(EIO)),
                 qPrintable(text));
        if (unconfirmed == "journal") {
            QVERIFY2(text.contains("changes nothing"), qPrintable(text));
        } else {
            // The project it replaced may come back, and so is kept whole until the next
            // open or save.
            const QString old = ProjectSaver::replacedFolder(dir);
            QVERIFY2(text.contains("bring back the project it replaced")
                         && text.contains(QDir::toNativeSeparators(old)),
                     qPrintable(text));
            Tree oldProject;
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (it.key().startsWith("plan/"))
                    oldProject.insert(it.key().mid(5), it.value());
            }
            QCOMPARE(snapshot(old), oldProject);
        }
    }
    // What the next open of the folder makes of it when no power cut comes.
    ProjectSaver::recover(dir);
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
    // Both ends open through the real reader (an incomplete save leaves its project marked
    // unsaved: opened as after a restart).
    PowerCut::materialize(root, after);
    if (!unconfirmed.isEmpty())
        newLifeCycle();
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

void TestSaveDurability::saveCutWhileMovingFilesOpensWholeOrNotAtAll_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("in place") << Kind::InPlace;
    // The files move inside the new project's own folder beside the old one.
    QTest::newRow("new project onto another") << Kind::NewOntoProject;
}

void TestSaveDurability::saveCutWhileMovingFilesOpensWholeOrNotAtAll()
{
    QFETCH(Kind, kind);
    QList<int> moves = moveCalls(kind, path("whole/plan"));
    QVERIFY(moves.size() > 4);
    // And right after the last one.
    moves << moves.last() + 1;
    int refusals = 0;
    for (int n = 0; n < moves.size(); ++n) {
        const QString root = path(QStringLiteral("cut%1").arg(n));
        newLifeCycle();
        const QString dir = prepare(kind, root);
        const Tree old = snapshot(dir);
        QVERIFY(killedAt(kind, root, moves.at(n)));
        const Tree cut = snapshot(root);
        const QString where = QStringLiteral("cut at move %1 of %2").arg(n).arg(moves.size());

        // A new project swapped in whole is the one that opens; a folder half swapped, or
        // holding files of two saves, can be put right only on a drive that takes writes.
        const bool swappedIn = QFileInfo::exists(dir) && QFileInfo::exists(ProjectSaver::replacedFolder(dir));
        const bool refused = kind == Kind::InPlace ? n > 0 : !QFileInfo::exists(dir);
        const QStringList opens =
            swappedIn ? QStringList{"Hall", "Bath", "Attic"} : QStringList{"Living room", "Kitchen"};

        // Started anew with another project, saved, and the drive now takes no writes.
        newLifeCycle();
        showOtherProject();
        m_window->shown.page_s.page_l.removeLast();
        QVERIFY(savedAs(path(QStringLiteral("other%1.prj").arg(n))));
        const QStringList other = m_window->pageNames();
        m_files->fault = [&root](const FileCall &call, int) {
            return call.kind != FileCall::Sync && call.path.startsWith(root + "/") ? EROFS : 0;
        };
        m_window->trigger(dir + ".prj", &MyDatabase::sOpenRecentProject);
        QCOMPARE(snapshot(root), cut);
        if (refused) {
            ++refusals;
            QCOMPARE(messageTitles(), QStringList{"Open project"});
            const QString text = m_messages->lastText();
            QVERIFY2(text.contains(QDir::toNativeSeparators(dir)) && text.contains("cut off")
                         && text.contains(qt_error_string(EROFS)) && text.contains("not opened"),
                     qPrintable(where + ": " + text));
            QCOMPARE(m_window->pageNames(), other);
            // A Save As from there writes the project shown, never the folder's mixture.
            const QString copy = path(QStringLiteral("copy%1.prj").arg(n));
            m_messages->shown.clear();
            QVERIFY2(savedAs(copy), qPrintable(m_messages->lastText()));
            m_window->trigger(copy, &MyDatabase::sOpenRecentProject);
            QCOMPARE(m_window->pageNames(), other);
        } else {
            // Whole, it opens; where what the save left cannot be removed, the user learns
            // that the project is saved into again only once that is done.
            const QString text = m_messages->lastText();
            QVERIFY2(m_messages->shown.isEmpty()
                         || (messageTitles() == QStringList{"Open project"} && text.contains("can be opened")
                             && text.contains(qt_error_string(EROFS))),
                     qPrintable(where + ": " + messageTitles().join(", ") + ": " + text));
            QCOMPARE(m_window->pageNames(), opens);
        }

        // Once the drive takes writes again, the next open puts the project right.
        m_files->fault = nullptr;
        m_messages->shown.clear();
        m_window->trigger(dir + ".prj", &MyDatabase::sOpenRecentProject);
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(where + ": " + m_messages->lastText()));
        QCOMPARE(m_window->pageNames(), opens);
        if (!swappedIn)
            QCOMPARE(snapshot(dir), old);
    }
    QVERIFY(refusals > 0);
}

void TestSaveDurability::setAsideFileLostInTheCutKeepsTheNewCopy_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the database") << "panel.db";
    QTest::newRow("a picture") << "images/switch/100.png";
}

void TestSaveDurability::setAsideFileLostInTheCutKeepsTheNewCopy()
{
    QFETCH(QString, file);
    // On a drive without a journal of its own, a cut inside the rename that sets a file
    // aside can leave it with no name at all.
    const QString wholeDir = path("whole/plan");
    int aside = -1;
    for (const int move : moveCalls(Kind::InPlace, wholeDir)) {
        if (m_files->calls.at(move).path == wholeDir + "/" + file && m_files->calls.at(move).to.endsWith(".replaced"))
            aside = move;
    }
    QVERIFY(aside >= 0);
    const Tree saved = snapshot(wholeDir);
    const QString root = path("cut");
    newLifeCycle();
    const QString dir = prepare(Kind::InPlace, root);
    QVERIFY(killedAt(Kind::InPlace, root, aside + 1));
    const QStringList setAside = QDir(QFileInfo(dir + "/" + file).path()).entryList({"*.replaced"});
    QCOMPARE(setAside, QStringList{QFileInfo(file).fileName() + ".replaced"});
    QVERIFY(QFile::remove(dir + "/" + file + ".replaced"));

    newLifeCycle();
    m_window->trigger(dir + ".prj", &MyDatabase::sOpenRecentProject);

    // Undone, the project would lack the file; completed, it is the new project, whole.
    QCOMPARE(messageTitles(), QStringList{"Open project"});
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)) && text.contains("completed"), qPrintable(text));
    QCOMPARE(m_window->pageNames(), (QStringList{"Living room", "Kitchen", "Bath"}));
    QCOMPARE(snapshot(dir).keys(), saved.keys());
    QCOMPARE(readFile(dir + "/images/switch/100.png"), readFile(m_blue));
    QCOMPARE(readFile(dir + "/images/switch/101.png"), readFile(m_red));
    // Copy to Udisk and Save As take it for the project folder it is.
    QVERIFY(DatabaseHandler::isProjectFolder(dir));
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
