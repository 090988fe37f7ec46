#pragma once

// The fixture of the tests that a save survives a kill, a power cut or a failing drive: the
// saves that write a project (where they go and what was there before), each save's file
// system calls recorded (the disk is judged by them, not by real syncs), a save killed in a
// process of its own at any of its calls, and the check that a power cut at any moment of
// a save leaves the old project or the new one.

#include "filetree.h"
#include "powercut.h"
#include "project/mydatabase.h"
#include "project/projectsaver.h"
#include "savefixture.h"
#include "scriptedsavefiles.h"

#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

// The saves that write a project: where they go and what was there before.
enum class SaveKind {
    InPlace,        // Save of an opened project
    SaveAsNewName,  // Save As to a name no project has
    NewOntoProject, // a new project saved in the place of another
    CopyToDrive,    // Copy to Udisk onto an empty drive
    FirstSave,      // the first Save of a new project
};

class DurabilityFixture : public SaveFixture
{
protected:
    using Kind = SaveKind;
    using Tree = QMap<QString, QByteArray>;

    // For initTestCase, init and cleanup.
    static void startTests() { loadCatalogue(); }
    void startTest()
    {
        makeFolders();
        m_files = std::make_unique<ScriptedSaveFiles>();
        m_files->realSyncs = false;
        makePictures(QSize(16, 16));
        newLifeCycle();
    }
    void endTest()
    {
        endLifeCycle();
        m_files.reset();
        removeFolders();
    }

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
    // A save of kind, and a power cut after each of its calls with every combination of
    // what reached the disk: each leaves the old project or the new one once recovery has
    // run. unconfirmed: the step after which the disk confirms nothing of what the save
    // changed ("journal", "swap"), or empty.
    void checkPowerCut(Kind kind, const QString &unconfirmed);

    // The rows of a test of every kind that saves over a project of its own.
    static void addKinds(bool withInPlace);
    // tree with the header files of headers as in from, where tree holds the one of either.
    static Tree headersOf(Tree tree, const Tree &from, const Tree &other);
    static QString describe(const Tree &tree);

    // Every save's file system calls.
    std::unique_ptr<ScriptedSaveFiles> m_files;
};

inline QString DurabilityFixture::prepare(Kind kind, const QString &root)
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

inline void DurabilityFixture::save(Kind kind, const QString &root)
{
    switch (kind) {
    case Kind::InPlace:
        m_db->sSaveProject();
        return;
    case Kind::SaveAsNewName:
        saveAs(root + "/copy.prj");
        return;
    case Kind::NewOntoProject:
        m_messages->answers.enqueue(Platform::Answer::Yes);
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

inline QStringList DurabilityFixture::savedTitles(Kind kind) const
{
    if (kind == Kind::NewOntoProject)
        return {"Save project", "Saved"};
    return {"Saved"};
}

inline bool DurabilityFixture::killedAt(Kind kind, const QString &root, int killAt)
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

inline QList<int> DurabilityFixture::moveCalls(Kind kind, const QString &dir)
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

inline void DurabilityFixture::addKinds(bool withInPlace)
{
    QTest::addColumn<Kind>("kind");
    if (withInPlace) {
        QTest::newRow("in place") << Kind::InPlace;
        QTest::newRow("new project onto another") << Kind::NewOntoProject;
    }
    QTest::newRow("save as a new name") << Kind::SaveAsNewName;
    QTest::newRow("copy to an empty drive") << Kind::CopyToDrive;
}

inline DurabilityFixture::Tree DurabilityFixture::headersOf(Tree tree, const Tree &from, const Tree &other)
{
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        if (it.key().endsWith(".prj") && from.contains(it.key()) && other.contains(it.key())
            && (it.value() == from.value(it.key()) || it.value() == other.value(it.key())))
            it.value() = from.value(it.key());
    }
    return tree;
}

inline QString DurabilityFixture::describe(const Tree &tree)
{
    QStringList lines;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        lines << it.key() + " " + QString::number(it.value().size());
    return lines.join('\n');
}

inline void DurabilityFixture::checkPowerCut(Kind kind, const QString &unconfirmed)
{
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

} // namespace Testing

Q_DECLARE_METATYPE(Testing::SaveKind)
