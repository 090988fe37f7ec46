#include "choicefixture.h"

#include <QtTest>

// Recovery knows a file by what it holds: where the torn journal, or the journal of a choice,
// still keeps a file's record, the file at its name is judged by reading it against that
// record, never taken for a copy of a project because of where it stands. The question
// offers every project the copies let the user keep, calls none whole that is not, and names
// a file at its name that is the other project's; no step removes the last whole copy of a
// file; and what the program says agrees with what the next open does. Through the save's
// file seam and the real Open, judged by every file of the folder and every message.

using Testing::Choice;
using Testing::FileCall;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

namespace {

// What stands at the file's name when a hand removed its other copy: the one from before that
// save (the save ended before it set the file aside), or the one it wrote (moved in).
enum class AtName { Before, Written };
// How a chosen copy fails to read back once in place: a worn card that cannot read it, or a
// cut inside its rename on a FAT drive that left the name with the copy cut short.
enum class Fault { Unreadable, CutShort };

const QString Database = QStringLiteral("panel.db");

// journal cut at a line break: right after the line that names name (kept), or right before it.
QByteArray tornAt(const QByteArray &journal, const QString &name, bool kept)
{
    const qsizetype at = journal.indexOf("\t" + name.toUtf8() + "\n");
    if (at < 0)
        return journal.left(journal.size() / 2);
    return kept ? journal.left(at + name.size() + 2) : journal.left(journal.lastIndexOf('\n', at) + 1);
}

} // namespace

Q_DECLARE_METATYPE(AtName)
Q_DECLARE_METATYPE(Fault)

class TestChoiceJudged
    : public QObject
    , public Testing::ChoiceFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup()
    {
        m_files->readable = nullptr;
        endChoiceTest();
    }

    void copyRemovedBesideTheOtherAtItsName_data();
    void copyRemovedBesideTheOtherAtItsName();
    void chosenCopyThatDoesNotReadBackKeepsTheOther_data();
    void chosenCopyThatDoesNotReadBackKeepsTheOther();
    void fileTheSaveAddedIsNamedWhenAskedAgain();
    void choiceWrittenButNotConfirmedIsToldSo_data();
    void choiceWrittenButNotConfirmedIsToldSo();
    void saveAsOverTheWaitingFolderNamesEveryCopyItDeletes_data();
    void saveAsOverTheWaitingFolderNamesEveryCopyItDeletes();
};

void TestChoiceJudged::copyRemovedBesideTheOtherAtItsName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<AtName>("atName");
    QTest::addColumn<bool>("lineKept");
    const QList<std::pair<const char *, QString>> files{{"the database", Database},
                                                        {"a switch's picture", "images/switch/100.png"},
                                                        {"a screen-saver picture", "images/screensaver/sun.png"}};
    for (const auto &file : files) {
        for (const AtName atName : {AtName::Before, AtName::Written}) {
            for (const bool lineKept : {true, false}) {
                QTest::addRow("%s, %s at its name, its line %s", file.first,
                              atName == AtName::Before ? "the old copy" : "the new copy",
                              lineKept ? "kept" : "torn away")
                    << file.second << atName << lineKept;
            }
        }
    }
}

void TestChoiceJudged::copyRemovedBesideTheOtherAtItsName()
{
    QFETCH(QString, file);
    QFETCH(AtName, atName);
    QFETCH(bool, lineKept);
    const QList<FileCall> calls = saveCalls();
    const QString dir = planDir();
    const QString target = dir + '/' + file;
    QVERIFY2(m_oldTree.contains(file) && m_newTree.value(file) != m_oldTree.value(file), qPrintable(file));
    // Before the file is set aside, or right after it moved in.
    const int at = atName == AtName::Before ? renameCall(calls, target, SaveStaging::replacedName(target))
                                            : renameCall(calls, SaveStaging::stagedName(target), target) + 1;
    QVERIFY(at > 0);
    prepareWithExtras();
    endSaveAt(at, false);
    QCOMPARE(readFile(target), (atName == AtName::Before ? m_oldTree : m_newTree).value(file));
    const QString other =
        atName == AtName::Before ? SaveStaging::stagedName(target) : SaveStaging::replacedName(target);
    QVERIFY(QFile::remove(other));
    const QString journal = SaveStaging::journalPath(dir);
    writeFile(journal, tornAt(readFile(journal), file, lineKept));
    QCOMPARE(SaveJournal::read(journal).reading, SaveJournal::Reading::NotWhole);
    const Tree kept = planWithHeaders();
    const QSet<QString> hadACopy = withACopy(snapshot(dir));

    if (file == Database) {
        // The database at its name is the project's it holds, told by its record, or without
        // one by how far the commit got: that project is the only one offered.
        restorePlan(kept);
        const Choice held = atName == AtName::Before ? Choice::Before : Choice::Written;
        QCOMPARE(offered(), QList<Choice>{held});
    }
    // A picture with no copy beside it and no line of it left is, as far as the folder tells,
    // one that save did not touch: it stays at its name as it is, whichever project is kept.
    const QString untold = file != Database && !lineKept ? file : QString();
    keepEachOffered(kept, hadACopy, QString::fromLatin1(QTest::currentDataTag()), untold);
}

void TestChoiceJudged::chosenCopyThatDoesNotReadBackKeepsTheOther_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Choice>("choice");
    const QList<std::pair<const char *, QString>> files{{"a switch's picture", "images/switch/100.png"},
                                                        {"the database", Database}};
    for (const auto &file : files) {
        for (const Fault fault : {Fault::Unreadable, Fault::CutShort}) {
            for (const Choice choice : {Choice::Before, Choice::Written}) {
                QTest::addRow("%s, %s, %s chosen", file.first,
                              fault == Fault::Unreadable ? "unreadable in place" : "cut short in place",
                              choiceName(choice))
                    << file.second << fault << choice;
            }
        }
    }
}

void TestChoiceJudged::chosenCopyThatDoesNotReadBackKeepsTheOther()
{
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    QFETCH(Choice, choice);
    QVERIFY(!everyFileAside().isEmpty());
    const QString dir = planDir();
    const QString target = dir + '/' + file;
    const QByteArray chosen = treeOf(choice).value(file);
    const QString waiting =
        choice == Choice::Before ? SaveStaging::replacedName(target) : SaveStaging::stagedName(target);
    QCOMPARE(readFile(waiting), chosen);
    const QSet<QString> hadACopy = withACopy(snapshot(dir));
    const QString where = QString::fromLatin1(QTest::currentDataTag());

    if (fault == Fault::Unreadable) {
        // A worn card: the chosen copy reads whole where it waits, and not once in its place.
        m_files->readable = [target, chosen](const QString &path) -> qint64 {
            return path == target && readFile(path) == chosen ? 3 : -1;
        };
        openKeeping(choice, false);
        const QString text = m_messages->lastText();
        QVERIFY2(text.contains("do not read back") && text.contains("not opened"), qPrintable(where + "\n" + text));
    } else {
        // The rename that puts it in place, torn on a FAT drive: the name is there, the copy
        // cut short.
        openKeepingCut(choice, [waiting, target](const FileCall &call) {
            if (call.kind != FileCall::Rename || call.path != waiting || call.to != target)
                return false;
            QFile::rename(waiting, target);
            writeFile(target, readFile(target).left(5));
            return true;
        });
    }
    if (file != Database) {
        // The next open settles the choice without that file: its chosen copy goes back to the
        // name it waited under, its other copy stays, and both are named.
        open();
        const QString text = toldBesideQuestions();
        QVERIFY2(text.contains(native(file + (choice == Choice::Before ? ".replaced" : ".saving")))
                     && text.contains(native(file + (choice == Choice::Before ? ".saving" : ".replaced")))
                     && text.contains("did not read back"),
                 qPrintable(where + "\n" + text));
        QVERIFY(!QFileInfo::exists(target));
        checkKept(choice, hadACopy, where);
        return;
    }
    // The question comes back, judged from the choice's records: a database at its name that
    // is not the chosen copy is a copy of neither project, and only the other project, whose
    // database is whole, is offered.
    const Choice otherOne = choice == Choice::Before ? Choice::Written : Choice::Before;
    const Tree cut = snapshot(dir);
    QCOMPARE(offered(), QList<Choice>{otherOne});
    QVERIFY2(m_asked.contains("does not read back as the copy you chose") && !m_asked.contains("is gone")
                 && !m_asked.contains("Every file that save wrote is in its place"),
             qPrintable(where + "\n" + m_asked));
    // Not now changes nothing.
    QCOMPARE(snapshot(dir), cut);
    openKeeping(otherOne, true);
    checkKept(otherOne, hadACopy, where);
}

void TestChoiceJudged::fileTheSaveAddedIsNamedWhenAskedAgain()
{
    const QString added = QStringLiteral("images/screensaver/moon.png");
    QVERIFY(!everyFileAside({"moon.png"}).isEmpty());
    QVERIFY(m_newTree.contains(added) && !m_oldTree.contains(added));
    const QString dir = planDir();
    const QSet<QString> hadACopy = withACopy(snapshot(dir));
    // The project that save wrote chosen, the database's move in torn after the added picture
    // came in.
    const QString database = dir + '/' + Database;
    openKeepingCut(Choice::Written, [database](const FileCall &call) {
        if (call.kind != FileCall::Rename || call.to != database)
            return false;
        QFile::remove(call.path);
        return true;
    });
    QCOMPARE(readFile(dir + '/' + added), m_newTree.value(added));

    // Asked again, only the project before that save is whole; kept, it reads the added
    // picture the first choice moved in, which both the question and the outcome name.
    QCOMPARE(offered(), QList<Choice>{Choice::Before});
    QVERIFY2(m_asked.contains(native(added)), qPrintable(m_asked));
    openKeeping(Choice::Before, true);
    checkKept(Choice::Before, hadACopy, "before kept");
}

void TestChoiceJudged::saveAsOverTheWaitingFolderNamesEveryCopyItDeletes_data()
{
    QTest::addColumn<bool>("agreed");
    QTest::newRow("no: the folder waits as it did") << false;
    QTest::newRow("yes: the folder goes with every copy") << true;
}

// Save As onto the folder that waits for the choice deletes it whole, with every copy in it,
// the only copy of a picture that save added among them. The question says so and names
// them; it never repeats Open's word that copies stay where they are.
void TestChoiceJudged::saveAsOverTheWaitingFolderNamesEveryCopyItDeletes()
{
    QFETCH(bool, agreed);
    const QString added = QStringLiteral("images/screensaver/moon.png");
    QVERIFY(!everyFileAside({"moon.png"}).isEmpty());
    const QString dir = planDir();
    const Tree kept = snapshot(dir);
    QVERIFY(kept.contains(added + ".saving") && !kept.contains(added) && !kept.contains(added + ".replaced"));
    QStringList copies;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        if (it.key().endsWith(".saving") || it.key().endsWith(".replaced"))
            copies << it.key();
    }
    QVERIFY(copies.size() > 2);

    m_messages->answers.enqueue(agreed ? Platform::Answer::Yes : Platform::Answer::No);
    saveAs(path("plan.prj"));

    QCOMPARE(m_messages->questions.size(), 1);
    const QString asked = m_messages->questions.first().text;
    QVERIFY2(asked.contains(native(dir)) && asked.contains("Save As deletes the folder with every file in it")
                 && asked.contains("neither project of the folder can be kept")
                 && !asked.contains("stay where they are") && !asked.contains("No file was removed"),
             qPrintable(asked));
    for (const QString &copy : std::as_const(copies))
        QVERIFY2(asked.contains(native(copy)), qPrintable(copy + " not named in:\n" + asked));
    if (!agreed) {
        QCOMPARE(messageTitles(), QStringList{"Save project"});
        QVERIFY2(snapshot(dir) == kept, qPrintable(describe(snapshot(dir))));
        return;
    }
    QCOMPARE(messageTitles(), (QStringList{"Save project", "Saved"}));
    QVERIFY2(snapshot(dir) == m_newTree, qPrintable(describe(snapshot(dir))));
}

void TestChoiceJudged::choiceWrittenButNotConfirmedIsToldSo_data()
{
    QTest::addColumn<bool>("folderSync"); // else the sync of the journal's own file
    QTest::addColumn<bool>("driveKeptIt");
    for (const bool folderSync : {false, true}) {
        for (const bool kept : {true, false}) {
            QTest::addRow("%s fails, the drive %s", folderSync ? "the folder's sync" : "the journal's sync",
                          kept ? "kept the choice" : "lost it")
                << folderSync << kept;
        }
    }
}

void TestChoiceJudged::choiceWrittenButNotConfirmedIsToldSo()
{
    QFETCH(bool, folderSync);
    QFETCH(bool, driveKeptIt);
    planMoves();
    prepareChangedPlan();
    killSaveAt(m_moveIn);
    const QString dir = planDir();
    const QString journal = SaveStaging::journalPath(dir);
    const QByteArray torn = Testing::damagedJournal(readFile(journal), "torn");
    writeFile(journal, torn);

    bool written = false;
    m_files->fault = [&](const FileCall &call, int) {
        if (call.kind == FileCall::Write && call.path == journal)
            written = true;
        if (!written || call.kind != FileCall::Sync)
            return 0;
        return (folderSync ? call.path == dir : call.path == journal) ? EIO : 0;
    };
    newLifeCycle();
    m_messages->answers.enqueue(Platform::Answer::No);
    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
    m_files->fault = nullptr;
    const QString text = m_messages->lastText();
    // Written whole, but maybe not on the disk: neither "not written" nor "asks again" alone.
    QVERIFY2(text.contains("did not confirm") && text.contains("carries it out") && text.contains("asks again")
                 && !text.contains("Cannot write your choice") && text.contains("not opened"),
             qPrintable(text));

    if (!driveKeptIt) {
        // What the drive had before the write comes back: the question does too.
        writeFile(journal, torn);
        QCOMPARE(offered(), (QList<Choice>{Choice::Before, Choice::Written}));
        return;
    }
    open();
    QVERIFY2(m_messages->questions.isEmpty(), qPrintable(m_messages->lastText()));
    QCOMPARE(m_window->pageNames(), newPages());
    QCOMPARE(snapshot(dir), m_newTree);
}

QTEST_MAIN(TestChoiceJudged)
#include "tst_choicejudged.moc"
