#include "choicefixture.h"

#include <QtTest>

// The user's choice after a save whose journal could not be read whole puts copies of the
// chosen project in place, and removes a copy only where its file then holds the chosen one.
// A file with a copy of the other project only and nothing at its name (added or removed by
// that save, or its other copy taken by a tear on a FAT drive or by a hand) keeps that copy,
// named, and the project opens without it. A journal of a choice acts on copies under
// staging names only: alone, it touches no file. Through the save's file seam and the real
// Open, judged by every file of the folder and every message.

using Testing::FileCall;
using Testing::PowerCut;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

using Testing::Choice;

namespace {

// What took a copy of a file before the choice: a tear inside the save's rename that set the
// old file aside or moved the new one in, or a hand that removed its copy under a staging name
// while every file was aside.
enum class Loss { TornAside, TornIn, NewRemoved, OldRemoved };

} // namespace

Q_DECLARE_METATYPE(Loss)

class TestChoiceCopies
    : public QObject
    , public Testing::ChoiceFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endChoiceTest(); }

    void copyWithoutItsFileStaysNamed_data();
    void copyWithoutItsFileStaysNamed();
    void choiceJournalAloneTouchesNoFile_data();
    void choiceJournalAloneTouchesNoFile();
    void choiceNotWrittenIsAskedAgain_data();
    void choiceNotWrittenIsAskedAgain();
    void resumedChoiceIsFinishedOnlyWhereItIs();
};

void TestChoiceCopies::copyWithoutItsFileStaysNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Loss>("loss");
    const QList<std::pair<const char *, QString>> files{{"a switch's picture", "images/switch/100.png"},
                                                        {"the custom texts", "images/custom.ini"},
                                                        {"a screen-saver picture", "images/screensaver/sun.png"},
                                                        {"the database", "panel.db"}};
    const QList<std::pair<const char *, Loss>> losses{{"its set-aside torn", Loss::TornAside},
                                                      {"its move in torn", Loss::TornIn},
                                                      {"its new copy removed by hand", Loss::NewRemoved},
                                                      {"its old copy removed by hand", Loss::OldRemoved}};
    for (const auto &file : files) {
        for (const auto &loss : losses)
            QTest::addRow("%s, %s", file.first, loss.first) << file.second << loss.second;
    }
}

void TestChoiceCopies::copyWithoutItsFileStaysNamed()
{
    QFETCH(QString, file);
    QFETCH(Loss, loss);
    const QList<FileCall> calls = saveCalls();
    const QString dir = planDir();
    const QString target = dir + '/' + file;
    QVERIFY2(m_oldTree.contains(file) && m_newTree.value(file) != m_oldTree.value(file), qPrintable(file));
    const int at = loss == Loss::TornAside ? renameCall(calls, target, SaveStaging::replacedName(target))
        : loss == Loss::TornIn             ? renameCall(calls, SaveStaging::stagedName(target), target)
                                           : firstMoveIn(calls);
    QVERIFY(at >= 0);
    prepareWithExtras();
    if (loss == Loss::TornAside || loss == Loss::TornIn) {
        endSaveAt(at, true);
    } else {
        // Every old file aside, no new one in: each file has both copies.
        endSaveAt(at, false);
        const QString copy =
            loss == Loss::NewRemoved ? SaveStaging::stagedName(target) : SaveStaging::replacedName(target);
        QVERIFY(QFile::remove(copy));
    }
    const QString journal = SaveStaging::journalPath(dir);
    writeFile(journal, Testing::damagedJournal(readFile(journal), "torn"));
    const Tree lost = planWithHeaders();
    const QSet<QString> hadACopy = withACopy(snapshot(dir));

    const QList<Choice> choices = offered();
    QVERIFY2(!choices.isEmpty(), qPrintable(m_messages->lastText()));
    // Where the database has one copy, only the project it belongs to is whole.
    if (file == "panel.db")
        QCOMPARE(choices.size(), 1);
    // The question says only what the folder shows: a copy from before that save with nothing
    // at its name is no sign that every file that save wrote is in its place.
    if (loss == Loss::TornIn)
        QVERIFY2(!m_asked.contains("Every file that save wrote is in its place"), qPrintable(m_asked));
    for (const Choice choice : choices) {
        restorePlan(lost);
        openKeeping(choice, choices.size() == 1);
        checkKept(choice, hadACopy, QStringLiteral("%1 kept").arg(choiceName(choice)));
    }
}

void TestChoiceCopies::choiceJournalAloneTouchesNoFile_data()
{
    QTest::addColumn<SaveJournal::Keeps>("keeps");
    QTest::addColumn<QString>("entry");
    for (const SaveJournal::Keeps keeps : {SaveJournal::Keeps::Before, SaveJournal::Keeps::Written}) {
        const char *name = keeps == SaveJournal::Keeps::Before ? "before" : "written";
        for (const char *entry : {"remove", "replace matching", "replace matching nothing"})
            QTest::addRow("keeps %s, %s panel.db", name, entry) << keeps << QString(entry);
    }
}

void TestChoiceCopies::choiceJournalAloneTouchesNoFile()
{
    QFETCH(SaveJournal::Keeps, keeps);
    QFETCH(QString, entry);
    // A journal that names a choice, lying in a project folder no save was cut off in: from
    // a copy of the folder, another drive or an earlier version.
    prepareChangedPlan();
    const QString dir = planDir();
    const QString database = dir + "/panel.db";
    SaveJournal::Entry line;
    line.name = "panel.db";
    line.kind = entry == "remove" ? SaveJournal::Kind::Remove : SaveJournal::Kind::Replace;
    if (entry == "replace matching")
        QVERIFY(SaveJournal::record(database, &line.size, &line.checksum));
    if (entry == "replace matching nothing") {
        line.size = 4;
        line.checksum = SaveJournal::checksum("none");
    }
    const QString journal = SaveStaging::journalPath(dir);
    writeFile(journal, SaveJournal::format({line}, keeps));
    QCOMPARE(SaveJournal::read(journal).reading, SaveJournal::Reading::Whole);

    open();
    const QString text = toldBesideQuestions();
    QCOMPARE(snapshot(dir), m_oldTree);
    QVERIFY2(m_window->pageNames() == oldPages() && !text.contains("not opened"), qPrintable(text));
    // Where what it names is so, it goes without a word; otherwise the user learns what it
    // named, and that nothing was done.
    QCOMPARE(text.isEmpty(), entry == "replace matching");
    QVERIFY2(!text.contains("finished") && !text.contains("you chose"), qPrintable(text));
    open();
    QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
}

void TestChoiceCopies::choiceNotWrittenIsAskedAgain_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("no write permission") << EACCES;
    QTest::newRow("a write-protected drive") << EROFS;
    QTest::newRow("a drive error") << EIO;
}

void TestChoiceCopies::choiceNotWrittenIsAskedAgain()
{
    QFETCH(int, error);
    planMoves();
    prepareChangedPlan();
    killSaveAt(m_moveIn);
    const QString dir = planDir();
    const QString journal = SaveStaging::journalPath(dir);
    writeFile(journal, Testing::damagedJournal(readFile(journal), "torn"));
    const Tree kept = snapshot(dir);

    m_files->fault = [&](const FileCall &call, int) {
        return call.kind == FileCall::Write && call.path == journal ? error : 0;
    };
    openKeeping(Choice::Written, false);
    m_files->fault = nullptr;
    const QString text = m_messages->lastText();
    QVERIFY2(text.contains("Cannot write your choice") && text.contains("asks again which project to keep")
                 && !text.contains("puts it right") && text.contains("not opened"),
             qPrintable(text));
    // Nothing moved, and the next open asks.
    Tree held = snapshot(dir);
    held.remove("save.journal");
    Tree before = kept;
    before.remove("save.journal");
    QCOMPARE(held, before);
    QCOMPARE(offered(), (QList<Choice>{Choice::Before, Choice::Written}));
    openKeeping(Choice::Written, false);
    QCOMPARE(m_window->pageNames(), newPages());
    QCOMPARE(snapshot(dir), m_newTree);
}

void TestChoiceCopies::resumedChoiceIsFinishedOnlyWhereItIs()
{
    planMoves();
    prepareChangedPlan();
    killSaveAt(m_moveIn);
    const QString dir = planDir();
    const QString journal = SaveStaging::journalPath(dir);
    writeFile(journal, Testing::damagedJournal(readFile(journal), "torn"));

    // The choice written down and begun, then cut at its first rename.
    openKeepingCut(Choice::Written, [](const FileCall &call) { return call.kind == FileCall::Rename; });
    QCOMPARE(SaveJournal::read(journal).keeps, SaveJournal::Keeps::Written);
    const Tree cut = planWithHeaders();

    // The next open finishes it, and says so.
    open();
    QVERIFY2(toldBesideQuestions().contains("was itself cut off. It is finished now."), qPrintable(toldBesideQuestions()));
    QCOMPARE(snapshot(dir), m_newTree);
    QCOMPARE(m_window->pageNames(), newPages());

    // The same, but the drive refuses the journal's removal: not finished.
    restorePlan(cut);
    m_files->fault = [&](const FileCall &call, int) {
        return call.kind == FileCall::Remove && call.path == journal ? EIO : 0;
    };
    open();
    m_files->fault = nullptr;
    QString text = toldBesideQuestions();
    QVERIFY2(text.contains("was itself cut off") && !text.contains("finished now") && text.contains("last step"),
             qPrintable(text));
    QCOMPARE(m_window->pageNames(), newPages());
    // Once the drive takes writes, the journal goes.
    open();
    QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
    QCOMPARE(snapshot(dir), m_newTree);
}

QTEST_MAIN(TestChoiceCopies)
#include "tst_choicecopies.moc"
