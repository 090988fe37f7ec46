#include "export/saverecovery.h"
#include "journalfile.h"
#include "recoveryfixture.h"

#include <QtTest>

#include <optional>

// The user's choice after a save whose journal could not be read whole is written down before
// any copy moves, and carried out as recovery carries out a journal. Cut at any of its steps
// (a kill, a rename torn as a FAT drive tears it, a call that fails), the next open finishes
// the project first chosen without asking again and opens it. Where a tear took a copy of it,
// the project goes on without that file, names it and leaves whatever is left of it; where
// the copy taken was the database, the question comes back with what is whole. Through the
// save's file seam and the real Open, judged by every file of the folder and every message.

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
    // Opens "plan" in a program started anew, answering the choice with choice.
    void openChoosing(Choice choice);
    // The same where the question may offer one project only: that one is kept. The project
    // kept, where the open asked.
    std::optional<Choice> openAnswering(Choice wanted);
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
    return planWithHeaders();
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
        bool copy = false;
        for (const QString &key : copyNames(name, held)) {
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

    int tornAway = 0;
    int askedAgain = 0;
    for (int at = 0; at < calls.size(); ++at) {
        // Where the next open may ask again, each answer is given to it.
        const QList<Choice> seconds =
            at <= onTheDisk ? QList<Choice>{Choice::Before, Choice::Written} : QList<Choice>{first};
        for (const auto &step : cutsAndAnswers(calls.at(at).kind == FileCall::Rename, seconds)) {
            const Cut cut = step.first;
            const Choice second = step.second;
            restorePlan(kept);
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

            // The next open: it asks only where the choice had not reached the disk, or where a
            // tear took the chosen database, and then offers what is whole.
            const std::optional<Choice> answered = openAnswering(second);
            const QString text = toldBesideQuestions();
            const QString tornCopy = cut == Cut::Tear ? calls.at(at).path : QString();
            const bool databaseTorn = QFileInfo(tornCopy).fileName().startsWith("panel.db");
            if (at > onTheDisk)
                QVERIFY2(!answered || databaseTorn, qPrintable(where + ": asked again\n" + text));
            const Choice chosen = answered ? *answered : first;
            // The project opens, whatever the cut: a file the chosen project has no copy of is
            // named, and whatever is left of it stays.
            QVERIFY2(m_window->pageNames() == pagesOf(chosen) && !text.contains("was not opened"),
                     qPrintable(where + "\n" + describe(snapshot(dir)) + "\n" + text));
            QString lacking;
            QVERIFY2(everyFileHasACopy(&lacking), qPrintable(where + ": no copy of " + lacking));
            const Tree held = snapshot(dir);
            const Tree &wanted = treeOf(chosen);
            bool without = false;
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
                if (held.value(it.key()) == it.value())
                    continue;
                without = true;
                QVERIFY2(cut == Cut::Tear && text.contains(native(it.key())) && text.contains("is without them"),
                         qPrintable(where + ": " + it.key() + " not named\n" + text));
            }
            // Left under a staging name only what the message names.
            for (auto it = held.cbegin(); it != held.cend(); ++it) {
                if (!wanted.contains(it.key()))
                    QVERIFY2(text.contains(native(it.key())),
                             qPrintable(where + ": " + it.key() + " left unnamed\n" + text));
            }
            if (without)
                ++tornAway;
            if (at > onTheDisk && answered)
                ++askedAgain;
            // Settled: the next open asks nothing, says nothing and changes nothing.
            open();
            QVERIFY2(m_messages->shown.isEmpty(), qPrintable(where + ": " + m_messages->lastText()));
            QCOMPARE(snapshot(dir), held);
            QCOMPARE(m_window->pageNames(), pagesOf(chosen));
        }
    }
    // A tear of the rename that brings a copy of the chosen project in takes that copy: a
    // picture's, and the database's where the choice moves it.
    QVERIFY(tornAway > 0);
    QCOMPARE(askedAgain > 0, !(databaseIn && first == Choice::Written));
}

std::optional<Choice> TestChoiceCuts::openAnswering(Choice wanted)
{
    openChoosing(wanted);
    if (m_messages->questions.isEmpty())
        return std::nullopt;
    const QStringList buttons = m_messages->questions.last().buttonTexts;
    if (buttons.size() == 3)
        return wanted;
    // One project offered: its button first, then "Not now", which changes nothing.
    const Choice offered = buttons.value(0) == "The project before that save" ? Choice::Before : Choice::Written;
    if (wanted != Choice::Before)
        openChoosing(Choice::Before);
    return offered;
}

QTEST_MAIN(TestChoiceCuts)
#include "tst_choicecuts.moc"
