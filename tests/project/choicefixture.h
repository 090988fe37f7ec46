#pragma once

// The user's choice after a save whose journal could not be read whole, through the save's
// file seam and the real Open: a plan that also keeps custom texts and a screen-saver
// picture, its save ended at any call (torn, as a cut inside a rename on a FAT drive tears
// it), the question of the next open and each answer to it, and the check of what a choice
// left, judged by every file of the folder and every message.

#include "export/saverecovery.h"
#include "journalfile.h"
#include "model/processsettings.h"
#include "recoveryfixture.h"

#include <QSet>

#include <functional>

namespace Testing {

enum class Choice { Before, Written };

class ChoiceFixture : public RecoveryFixture
{
protected:
    static QString native(const QString &path) { return QDir::toNativeSeparators(path); }
    static const char *choiceName(Choice choice) { return choice == Choice::Before ? "before" : "written"; }

    void endChoiceTest()
    {
        ProcessSettings::setCustomLanguageList({});
        endTest();
    }

    static QStringList customTexts(const QString &which)
    {
        QStringList texts;
        for (int i = 0; i < 46; ++i)
            texts << QStringLiteral("%1 text %2").arg(which).arg(i);
        return texts;
    }

    // The plan of the recovery fixture, which also keeps custom texts and a screen-saver
    // picture; the save changes both, and adds the screen-saver pictures in added.
    void prepareWithExtras(const QStringList &added = {})
    {
        ProcessSettings::setCustomLanguageList(customTexts("before"));
        writeFile(path("screensaver_dir/sun.png"), Testing::pictureBytes("the sun before"));
        for (const QString &name : added)
            QFile::remove(path("screensaver_dir/" + name));
        newLifeCycle();
        showProject();
        m_window->shown.general_s.general.language_option = 2;
        QVERIFY2(savedAs(path("plan.prj")), qPrintable(m_messages->lastText()));
        m_oldTree = snapshot(planDir());
        QVERIFY(m_oldTree.contains("images/custom.ini"));
        QVERIFY(m_oldTree.contains("images/screensaver/sun.png"));
        m_clock->time = m_clock->time.addDays(1);
        Page_S &pages = m_window->shown.page_s;
        std::swap(pages.switch_l[0].node.icon, pages.switch_l[1].node.icon);
        m_window->addPage("Bath");
        ProcessSettings::setCustomLanguageList(customTexts("written"));
        writeFile(path("screensaver_dir/sun.png"), Testing::pictureBytes("the sun that save wrote"));
        for (const QString &name : added)
            writeFile(path("screensaver_dir/" + name),
                      Testing::pictureBytes("a picture that save added: " + name.toUtf8()));
    }

    // The calls of the whole save of the prepared plan; m_newTree holds what it wrote.
    QList<FileCall> saveCalls(const QStringList &added = {})
    {
        prepareWithExtras(added);
        return wholeSave();
    }

    // The number of the call of calls that renames from to to; -1 where none does.
    static int renameCall(const QList<FileCall> &calls, const QString &from, const QString &to)
    {
        for (int i = 0; i < calls.size(); ++i) {
            if (calls.at(i).kind == FileCall::Rename && calls.at(i).path == from && calls.at(i).to == to)
                return i;
        }
        return -1;
    }

    // The number of the first call of calls that moves a new file of the plan in.
    int firstMoveIn(const QList<FileCall> &calls) const
    {
        const QString dir = planDir();
        for (int i = 0; i < calls.size(); ++i) {
            const FileCall &call = calls.at(i);
            if (call.kind == FileCall::Rename && call.path.startsWith(dir + "/")
                && call.to != SaveStaging::journalPath(dir) && call.path == SaveStaging::stagedName(call.to))
                return i;
        }
        return -1;
    }

    // The save of the prepared plan, ended at its call number `at`: a tear takes the name the
    // call moves from, as a cut inside a rename on a FAT drive can.
    void endSaveAt(int at, bool tear)
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            m_files->calls.clear();
            m_files->fault = [at, tear](const FileCall &call, int number) {
                if (number != at)
                    return 0;
                if (tear)
                    QFile::remove(call.path);
                _exit(0);
                return 0;
            };
            m_db->sSaveProject();
            _exit(1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the save ended before the cut");
    }

    // The folder as the save ended before the choice left it, every file aside and none moved
    // in, its journal torn; the calls of the whole save.
    QList<FileCall> everyFileAside(const QStringList &added = {})
    {
        const QList<FileCall> calls = saveCalls(added);
        const int at = firstMoveIn(calls);
        if (at < 0)
            return {};
        prepareWithExtras(added);
        endSaveAt(at, false);
        const QString journal = SaveStaging::journalPath(planDir());
        writeFile(journal, damagedJournal(readFile(journal), "torn"));
        return calls;
    }

    // The projects the question of the next open offers; "Not now" changes nothing.
    QList<Choice> offered()
    {
        newLifeCycle();
        m_messages->answers.enqueue(Platform::Answer::Cancel);
        m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
        m_asked.clear();
        if (m_messages->questions.isEmpty())
            return {};
        m_asked = m_messages->questions.last().text;
        const QStringList buttons = m_messages->questions.last().buttonTexts;
        if (buttons.size() == 3)
            return {Choice::Before, Choice::Written};
        return {buttons.value(0) == "The project before that save" ? Choice::Before : Choice::Written};
    }

    // Opens "plan" in a program started anew, keeping choice where asked.
    void openKeeping(Choice choice, bool onlyOneOffered)
    {
        newLifeCycle();
        m_messages->answers.enqueue(onlyOneOffered || choice == Choice::Before ? Platform::Answer::Yes
                                                                               : Platform::Answer::No);
        m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
    }

    // Opens "plan" keeping choice, the first project the question offers, in a process of its
    // own that ends at the first call cutAt says ends it (after what cutAt did to the disk, as
    // a cut inside a rename on a FAT drive does).
    void openKeepingCut(Choice choice, const std::function<bool(const FileCall &call)> &cutAt,
                        bool onlyOneOffered = false)
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            m_files->fault = [cutAt](const FileCall &call, int) {
                if (cutAt(call))
                    _exit(0);
                return 0;
            };
            openKeeping(choice, onlyOneOffered);
            _exit(1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the open ended before the cut");
    }

    const Tree &treeOf(Choice choice) const { return choice == Choice::Before ? m_oldTree : m_newTree; }
    const QStringList &pagesOf(Choice choice) const { return choice == Choice::Before ? oldPages() : newPages(); }

    // The files of either project with a whole copy of either under one of their names in held.
    QSet<QString> withACopy(const Tree &held) const
    {
        QSet<QString> files;
        QStringList names = m_oldTree.keys() + m_newTree.keys();
        names.removeDuplicates();
        for (const QString &name : std::as_const(names)) {
            if (m_oldTree.value(name) == "folder" || m_newTree.value(name) == "folder")
                continue;
            const QStringList copies = copyNames(name, held);
            for (const QString &copy : std::as_const(copies)) {
                const QByteArray bytes = held.value(copy);
                if (!bytes.isEmpty() && (bytes == m_oldTree.value(name) || bytes == m_newTree.value(name)))
                    files.insert(name);
            }
        }
        return files;
    }

    // What keeping choice left: the chosen pages open; no file lost its last whole copy; every
    // file of the chosen project is at its name, or named as one the project has no copy of;
    // every copy beside them is named; and the next open asks nothing, says nothing and
    // changes nothing. untold: a file nothing in the folder tells took part in that save (no
    // copy beside it, no line of it left), which stands at its name as it is.
    void checkKept(Choice choice, const QSet<QString> &hadACopy, const QString &where, const QString &untold = {})
    {
        const QString text = toldBesideQuestions();
        QVERIFY2(m_window->pageNames() == pagesOf(choice) && !text.contains("was not opened"),
                 qPrintable(where + "\n" + describe(snapshot(planDir())) + "\n" + text));
        const Tree held = snapshot(planDir());
        const QSet<QString> left = withACopy(held);
        for (const QString &name : hadACopy)
            QVERIFY2(left.contains(name), qPrintable(where + ": no copy of " + name + " is left\n" + text));
        const Tree &wanted = treeOf(choice);
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            if (held.value(it.key()) != it.value() && it.key() != untold)
                QVERIFY2(text.contains(native(it.key())) && text.contains("have no copy of"),
                         qPrintable(where + ": " + it.key() + " not named\n" + text));
        }
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (!wanted.contains(it.key()))
                QVERIFY2(text.contains(native(it.key())),
                         qPrintable(where + ": " + it.key() + " left unnamed\n" + text));
        }
        open();
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(where + ": " + m_messages->lastText()));
        QCOMPARE(snapshot(planDir()), held);
        QCOMPARE(m_window->pageNames(), pagesOf(choice));
    }

    // Keeps each project offered in turn, from the folder as kept, and checks what it left: a
    // project called whole is the one it was, and a file at its name that is not of the
    // project kept was named in the question. untold: as for checkKept.
    void keepEachOffered(const Tree &kept, const QSet<QString> &hadACopy, const QString &where,
                         const QString &untold = {})
    {
        restorePlan(kept);
        const QList<Choice> choices = offered();
        QVERIFY2(!choices.isEmpty(), qPrintable(where + ": nothing offered\n" + m_messages->lastText()));
        const QString asked = m_asked;
        for (const Choice choice : choices) {
            restorePlan(kept);
            openKeeping(choice, choices.size() == 1);
            const QString kind =
                choice == Choice::Before ? "the project before that save" : "the project that save wrote";
            const QString here = QStringLiteral("%1, %2 kept").arg(where, choiceName(choice));
            const Tree held = snapshot(planDir());
            // A project called whole is the one it was; a file at its name that is not of the
            // project kept was named in the question.
            if (asked.contains("only " + kind + " is whole"))
                QVERIFY2(held == treeOf(choice), qPrintable(here + ": called whole\n" + asked));
            const Tree &wanted = treeOf(choice);
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
                if (held.contains(it.key()) && held.value(it.key()) != it.value() && it.key() != untold)
                    QVERIFY2(asked.contains(native(it.key())),
                             qPrintable(here + ": " + it.key() + " not asked\n" + asked));
            }
            checkKept(choice, hadACopy, here, untold);
        }
    }

    // The text of the last question offered() saw.
    QString m_asked;
};

} // namespace Testing

Q_DECLARE_METATYPE(Testing::Choice)
