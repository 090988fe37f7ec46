#pragma once

// An opened project "plan" saved in place with its changes, the calls of that save, and the
// save killed at any of them in a process of its own; then opened in a program started
// anew, as the installer does after a cut. The tests of recovery through the real Open
// build on it, and judge what it leaves by every file of the folder.

#include "durabilityfixture.h"

namespace Testing {

class RecoveryFixture : public DurabilityFixture
{
protected:
    static const QStringList &oldPages()
    {
        static const QStringList pages{"Living room", "Kitchen"};
        return pages;
    }
    static const QStringList &newPages()
    {
        static const QStringList pages{"Living room", "Kitchen", "Bath"};
        return pages;
    }

    QString planDir() const { return path("plan"); }

    // A project saved as "plan" with two pages, then changed to three and a picture swap,
    // not yet saved. m_oldTree holds the folder as saved.
    void prepareChangedPlan()
    {
        newLifeCycle();
        showProject();
        QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
        m_oldTree = snapshot(planDir());
        m_clock->time = m_clock->time.addDays(1);
        Page_S &pages = m_window->shown.page_s;
        std::swap(pages.switch_l[0].node.icon, pages.switch_l[1].node.icon);
        m_window->addPage("Bath");
    }

    // The calls of a whole in-place save of the prepared project, which it leaves in
    // m_newTree, and removes again for the next test to make anew.
    QList<FileCall> wholeSave()
    {
        m_files->calls.clear();
        m_db->sSaveProject();
        if (messageTitles() != QStringList{"Saved"})
            qWarning() << "the whole save failed:" << m_messages->lastText();
        m_newTree = snapshot(planDir());
        const QList<FileCall> calls = m_files->calls;
        DatabaseHandler::removeFolderRecursive(planDir());
        QFile::remove(path("plan.prj"));
        return calls;
    }

    // The calls of a whole in-place save of the changed project that move a file of "plan"
    // aside or in, in their order; m_moveIn is the one that moves the new database in (a
    // kill at it leaves the old one aside and the new one under its staging name).
    QList<int> planMoves()
    {
        prepareChangedPlan();
        const QList<FileCall> calls = wholeSave();
        const QString dir = planDir();
        QList<int> moves;
        m_moveIn = -1;
        for (int i = 0; i < calls.size(); ++i) {
            const FileCall &call = calls.at(i);
            if (call.kind == FileCall::Rename && call.path.startsWith(dir + "/") && !call.to.endsWith("/save.journal")
                && (call.to.endsWith(".replaced") || call.path.endsWith(".saving")))
                moves << i;
            if (call.kind == FileCall::Rename && call.path == dir + "/panel.db.saving")
                m_moveIn = i;
        }
        return moves;
    }

    int databaseMoveIn()
    {
        planMoves();
        return m_moveIn;
    }

    // The in-place save, killed at its call number killAt (counted from 0).
    void killSaveAt(int killAt) { QVERIFY(killedAt(Kind::InPlace, QString(), killAt)); }

    // Opens "plan" in a program started anew.
    void open()
    {
        newLifeCycle();
        m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
    }

    // The folder "plan" and the header files beside it, as a cut left them, and putting them
    // back for the next try.
    Tree planWithHeaders() const
    {
        Tree kept = snapshot(path(""));
        // Only the project and its headers: the rest of the root is the fixture's.
        for (auto it = kept.begin(); it != kept.end();) {
            if (it.key().startsWith("plan"))
                ++it;
            else
                it = kept.erase(it);
        }
        return kept;
    }
    void restorePlan(const Tree &kept)
    {
        DatabaseHandler::removeFolderRecursive(planDir());
        for (const QString &beside : {path("plan.prj"), path("plan.prj.saving")})
            QFile::remove(beside);
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            if (it.value() == "folder")
                QVERIFY(QDir().mkpath(path(it.key())));
            else
                writeFile(path(it.key()), it.value());
        }
    }

    // Where held keeps a copy of the file name of "plan": at its name, under its staging or
    // set-aside name, or set aside by recovery under a name of its own.
    QStringList copyNames(const QString &name, const Tree &held) const
    {
        const QString target = planDir() + '/' + name;
        QStringList copies;
        for (const QString &path : {target, SaveStaging::stagedName(target), SaveStaging::replacedName(target)}) {
            const QString relative = QDir(planDir()).relativeFilePath(path);
            copies << relative;
            if (path == target)
                continue;
            for (auto it = held.cbegin(); it != held.cend(); ++it) {
                if (it.key().startsWith(relative + ".kept"))
                    copies << it.key();
            }
        }
        return copies;
    }

    // What the program said besides its questions, message by message.
    QString toldBesideQuestions() const
    {
        QStringList texts;
        for (const ShownMessage &shown : std::as_const(m_messages->shown)) {
            if (shown.kind != ShownMessage::Question)
                texts << shown.text;
        }
        return texts.join("\n----\n");
    }

    // Which project the folder holds, every file compared: "old", "new" or what it holds.
    QString heldProject() const
    {
        const Tree held = snapshot(planDir());
        if (held == m_oldTree)
            return QStringLiteral("old");
        if (held == m_newTree)
            return QStringLiteral("new");
        return describe(held);
    }

    int m_moveIn = -1;
    Tree m_oldTree;
    Tree m_newTree;
};

} // namespace Testing
