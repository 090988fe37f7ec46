#include "export/saverecovery.h"
#include "journalfile.h"
#include "recoveryfixture.h"

#include <QtTest>

// The user's choice after a save whose journal could not be read whole is written down before
// any copy moves, and carried out as recovery carries out a journal. Cut at any of its steps
// (a kill, a rename torn as a FAT drive tears it, a call that fails), the next open finishes
// the project first chosen without asking again, or, where a copy of it is gone, says which
// file lacks it and leaves every file with a copy. Through the save's file seam and the real
// Open, judged by every file of the folder and every message.

using Testing::FileCall;
using Testing::PowerCut;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

namespace {

enum class Choice { Before, Written };
enum class Cut { Kill, Tear, Fail };

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Every cut a call allows (a tear only inside a rename), with each answer to the next open.
QList<std::pair<Cut, Choice>> cutsAndAnswers(bool rename, const QList<Choice> &answers)
{
    QList<std::pair<Cut, Choice>> pairs;
    for (const Cut cut : {Cut::Kill, Cut::Tear, Cut::Fail}) {
        if (cut == Cut::Tear && !rename)
            continue;
        for (const Choice answer : answers)
            pairs.append({cut, answer});
    }
    return pairs;
}

} // namespace

Q_DECLARE_METATYPE(Choice)

class TestChoiceCuts
    : public QObject
    , public Testing::RecoveryFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void choiceCutAtEveryStepIsFinishedOrTold_data();
    void choiceCutAtEveryStepIsFinishedOrTold();

private:
    // The folder and the headers beside it as a save killed at its move number `move` left
    // them, its journal torn.
    Tree keptAt(int move);
    void restore(const Tree &kept);
    // Opens "plan" in a program started anew, answering the choice with choice.
    void openChoosing(Choice choice);
    const Tree &treeOf(Choice choice) const { return choice == Choice::Before ? m_oldTree : m_newTree; }
    const QStringList &pagesOf(Choice choice) const { return choice == Choice::Before ? oldPages() : newPages(); }
    // Whether every file of either project still has a copy of either under one of its names.
    bool everyFileHasACopy(QString *lacking) const;
};

Testing::DurabilityFixture::Tree TestChoiceCuts::keptAt(int move)
{
    prepareChangedPlan();
    killSaveAt(move);
    const QString journal = SaveStaging::journalPath(planDir());
    writeFile(journal, Testing::damagedJournal(readFile(journal), "torn"));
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

void TestChoiceCuts::restore(const Tree &kept)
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

void TestChoiceCuts::openChoosing(Choice choice)
{
    newLifeCycle();
    // Both projects are offered: the first button keeps the one before that save.
    m_messages->answers.enqueue(choice == Choice::Before ? Platform::Answer::Yes : Platform::Answer::No);
    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
}

bool TestChoiceCuts::everyFileHasACopy(QString *lacking) const
{
    const Tree held = snapshot(planDir());
    QStringList names = m_oldTree.keys() + m_newTree.keys();
    names.removeDuplicates();
    for (const QString &name : std::as_const(names)) {
        if (m_oldTree.value(name) == "folder" || m_newTree.value(name) == "folder")
            continue;
        const QString target = planDir() + '/' + name;
        bool copy = false;
        for (const QString &path : {target, SaveStaging::stagedName(target), SaveStaging::replacedName(target)}) {
            const QString key = QDir(planDir()).relativeFilePath(path);
            copy = copy
                || (held.contains(key)
                    && (held.value(key) == m_oldTree.value(name) || held.value(key) == m_newTree.value(name)));
        }
        if (!copy) {
            *lacking = name;
            return false;
        }
    }
    return true;
}

void TestChoiceCuts::choiceCutAtEveryStepIsFinishedOrTold_data()
{
    QTest::addColumn<bool>("databaseIn"); // else every old file aside, no new one in
    QTest::addColumn<Choice>("first");
    for (const bool databaseIn : {false, true}) {
        const char *state = databaseIn ? "the new database in, pictures waiting" : "every file aside";
        for (const Choice first : {Choice::Before, Choice::Written})
            QTest::addRow("%s: %s", state, first == Choice::Before ? "before" : "written") << databaseIn << first;
    }
}

void TestChoiceCuts::choiceCutAtEveryStepIsFinishedOrTold()
{
    QFETCH(bool, databaseIn);
    QFETCH(Choice, first);
    const QList<int> moves = planMoves();
    int move = int(moves.indexOf(m_moveIn));
    QVERIFY(move >= 0);
    if (databaseIn) {
        // The move after the database's brings in a picture.
        ++move;
        QVERIFY(move < moves.size());
    }
    const Tree kept = keptAt(moves.at(move));
    const QString dir = planDir();
    const QString journal = SaveStaging::journalPath(dir);
    QVERIFY(QFileInfo::exists(dir + "/panel.db.replaced"));
    QCOMPARE(QFileInfo::exists(dir + "/panel.db"), databaseIn);

    // The choice uncut: the calls it makes, and the project it leaves.
    m_files->calls.clear();
    openChoosing(first);
    const QList<FileCall> calls = m_files->calls;
    QVERIFY2(snapshot(dir) == treeOf(first), qPrintable(describe(snapshot(dir))));
    QCOMPARE(m_window->pageNames(), pagesOf(first));
    // The choice is on the disk once the journal written in the place of the torn one, and its
    // folder, are synced; from then on no open asks again.
    int written = -1;
    for (int i = 0; i < calls.size() && written < 0; ++i) {
        if (calls.at(i).kind == FileCall::Write && calls.at(i).path == journal)
            written = i;
    }
    QVERIFY(written >= 0);
    QVERIFY(written + 2 < calls.size() && calls.at(written + 2).kind == FileCall::Sync
            && calls.at(written + 2).path == dir);
    const int onTheDisk = written + 2;
    // No rename before it, and none over the journal.
    for (int i = 0; i < calls.size(); ++i) {
        QVERIFY2(calls.at(i).kind != FileCall::Rename || (i > onTheDisk && calls.at(i).to != journal),
                 qPrintable(QString::number(i) + ": " + calls.at(i).path));
    }

    int refusals = 0;
    for (int at = 0; at < calls.size(); ++at) {
        // Where the next open may ask again, each answer is given to it.
        const QList<Choice> seconds =
            at <= onTheDisk ? QList<Choice>{Choice::Before, Choice::Written} : QList<Choice>{first};
        for (const auto &step : cutsAndAnswers(calls.at(at).kind == FileCall::Rename, seconds)) {
            const Cut cut = step.first;
            const Choice second = step.second;
            restore(kept);
            const QString where = QStringLiteral("%1 at call %2 (%3 %4), then %5")
                                      .arg(cut == Cut::Kill       ? "killed"
                                               : cut == Cut::Tear ? "torn"
                                                                  : "failed")
                                      .arg(at)
                                      .arg(int(calls.at(at).kind))
                                      .arg(calls.at(at).path, second == Choice::Before ? "before" : "written");
            m_messages->shown.clear();
            if (cut == Cut::Fail) {
                // The drive refuses the call: the program goes on, and says so.
                m_files->calls.clear();
                m_files->fault = [at](const FileCall &, int number) { return number == at ? EIO : 0; };
                openChoosing(first);
                m_files->fault = nullptr;
            } else {
                const pid_t child = fork();
                QVERIFY(child >= 0);
                if (child == 0) {
                    m_files->calls.clear();
                    m_files->fault = [at, cut](const FileCall &call, int number) {
                        if (number != at)
                            return 0;
                        // A cut inside the rename on a FAT drive: the name it had is gone, the
                        // one it was to take not there.
                        if (cut == Cut::Tear)
                            QFile::remove(call.path);
                        _exit(0);
                        return 0;
                    };
                    openChoosing(first);
                    _exit(1);
                }
                int status = 0;
                QCOMPARE(waitpid(child, &status, 0), child);
                QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(where + ": the cut did not come"));
            }

            // The next open: it asks only where the choice had not reached the disk.
            m_messages->shown.clear();
            openChoosing(second);
            const bool asked = std::any_of(
                m_messages->shown.cbegin(), m_messages->shown.cend(),
                [](const Testing::ShownMessage &shown) { return shown.kind == Testing::ShownMessage::Question; });
            // What the program said besides the question.
            const auto told = [this] {
                QStringList texts;
                for (const Testing::ShownMessage &shown : std::as_const(m_messages->shown)) {
                    if (shown.kind != Testing::ShownMessage::Question)
                        texts << shown.text;
                }
                return texts.join("\n----\n");
            };
            const QString text = told();
            // A kill or a failure before the write of the journal changes nothing yet; from the
            // sync of its folder on the choice stands.
            if (at > onTheDisk)
                QVERIFY2(!asked, qPrintable(where + ": asked again\n" + text));
            const Choice chosen = asked ? second : first;
            if (snapshot(dir) == treeOf(chosen)) {
                QCOMPARE(m_window->pageNames(), pagesOf(chosen));
                QVERIFY2(!text.contains("was not opened"), qPrintable(where + "\n" + text));
                continue;
            }
            // Only a tear takes a copy; the project is then not opened, every file keeps a copy,
            // and the message names each file whose copy of the chosen project is gone.
            ++refusals;
            QVERIFY2(cut == Cut::Tear, qPrintable(where + "\n" + describe(snapshot(dir)) + "\n" + text));
            QVERIFY2(m_window->pageNames().isEmpty() && text.contains("was not opened"),
                     qPrintable(where + "\n" + text));
            QString lacking;
            QVERIFY2(everyFileHasACopy(&lacking), qPrintable(where + ": no copy of " + lacking));
            const Tree held = snapshot(dir);
            const Tree &wanted = treeOf(chosen);
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
                const QString target = dir + '/' + it.key();
                bool there = false;
                for (const QString &path : {target, SaveStaging::stagedName(target), SaveStaging::replacedName(target)})
                    there = there || held.value(QDir(dir).relativeFilePath(path)) == it.value();
                QVERIFY2(there || text.contains(native(it.key())),
                         qPrintable(where + ": " + it.key() + " not named\n" + text));
            }
            QVERIFY2(text.contains("no longer have a copy of that project") && text.contains("disk check"),
                     qPrintable(where + "\n" + text));
            // The choice stays on the disk with what is left: the next open says the same, and
            // changes nothing.
            const Tree refused = snapshot(dir);
            openChoosing(second);
            QCOMPARE(told(), text);
            QCOMPARE(snapshot(dir), refused);
        }
    }
    // A tear of the rename that brings a copy of the chosen project in takes that copy.
    QVERIFY(refusals > 0);
}

QTEST_MAIN(TestChoiceCuts)
#include "tst_choicecuts.moc"
