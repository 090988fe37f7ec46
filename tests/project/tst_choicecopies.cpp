#include "export/saverecovery.h"
#include "journalfile.h"
#include "model/processsettings.h"
#include "recoveryfixture.h"

#include <QtTest>

#include <optional>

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

namespace {

enum class Choice { Before, Written };
// What took a copy of a file before the choice: a tear inside the save's rename that set the
// old file aside or moved the new one in, or a hand that removed its copy under a staging name
// while every file was aside.
enum class Loss { TornAside, TornIn, NewRemoved, OldRemoved };

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QStringList customTexts(const QString &which)
{
    QStringList texts;
    for (int i = 0; i < 46; ++i)
        texts << QStringLiteral("%1 text %2").arg(which).arg(i);
    return texts;
}

const char *choiceName(Choice choice)
{
    return choice == Choice::Before ? "before" : "written";
}

} // namespace

Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Loss)

class TestChoiceCopies
    : public QObject
    , public Testing::RecoveryFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup()
    {
        ProcessSettings::setCustomLanguageList({});
        endTest();
    }

    void copyWithoutItsFileStaysNamed_data();
    void copyWithoutItsFileStaysNamed();
    void choiceJournalAloneTouchesNoFile_data();
    void choiceJournalAloneTouchesNoFile();
    void choiceNotWrittenIsAskedAgain_data();
    void choiceNotWrittenIsAskedAgain();
    void resumedChoiceIsFinishedOnlyWhereItIs();

private:
    // The plan of the recovery fixture, which also keeps custom texts and a screen-saver
    // picture; the save changes both.
    void prepareWithExtras();
    // The calls of the whole save of the prepared plan; m_newTree holds what it wrote.
    QList<FileCall> saveCalls();
    // The save of the prepared plan, ended at its call number `at`: a tear takes the name the
    // call moves from, as a cut inside a rename on a FAT drive can.
    void endSaveAt(int at, bool tear);
    // The projects the question of the next open offers; "Not now" changes nothing.
    QList<Choice> offered();
    // Opens "plan" in a program started anew, keeping choice where asked.
    void openKeeping(Choice choice, bool onlyOneOffered);
    const Tree &treeOf(Choice choice) const { return choice == Choice::Before ? m_oldTree : m_newTree; }
    const QStringList &pagesOf(Choice choice) const { return choice == Choice::Before ? oldPages() : newPages(); }
    // The files of either project with a copy of either under one of their names in held.
    QSet<QString> withACopy(const Tree &held) const;
    void checkKept(Choice choice, const QSet<QString> &hadACopy, const QString &where);

    // The text of the last question offered() saw.
    QString m_asked;
};

void TestChoiceCopies::prepareWithExtras()
{
    ProcessSettings::setCustomLanguageList(customTexts("before"));
    writeFile(path("screensaver_dir/sun.png"), "the sun before");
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
    writeFile(path("screensaver_dir/sun.png"), "the sun that save wrote");
}

QList<FileCall> TestChoiceCopies::saveCalls()
{
    prepareWithExtras();
    return wholeSave();
}

void TestChoiceCopies::endSaveAt(int at, bool tear)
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

QList<Choice> TestChoiceCopies::offered()
{
    newLifeCycle();
    m_messages->answers.enqueue(Platform::Answer::Cancel);
    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
    if (m_messages->questions.isEmpty())
        return {};
    m_asked = m_messages->questions.last().text;
    const QStringList buttons = m_messages->questions.last().buttonTexts;
    if (buttons.size() == 3)
        return {Choice::Before, Choice::Written};
    return {buttons.value(0) == "The project before that save" ? Choice::Before : Choice::Written};
}

void TestChoiceCopies::openKeeping(Choice choice, bool onlyOneOffered)
{
    newLifeCycle();
    m_messages->answers.enqueue(onlyOneOffered || choice == Choice::Before ? Platform::Answer::Yes
                                                                           : Platform::Answer::No);
    m_window->trigger(path("plan.prj"), &MyDatabase::sOpenRecentProject);
}

QSet<QString> TestChoiceCopies::withACopy(const Tree &held) const
{
    QSet<QString> files;
    QStringList names = m_oldTree.keys() + m_newTree.keys();
    names.removeDuplicates();
    for (const QString &name : std::as_const(names)) {
        if (m_oldTree.value(name) == "folder" || m_newTree.value(name) == "folder")
            continue;
        const QString target = planDir() + '/' + name;
        for (const QString &path : {target, SaveStaging::stagedName(target), SaveStaging::replacedName(target)}) {
            const QByteArray bytes = held.value(QDir(planDir()).relativeFilePath(path));
            if (!bytes.isEmpty() && (bytes == m_oldTree.value(name) || bytes == m_newTree.value(name)))
                files.insert(name);
        }
    }
    return files;
}

void TestChoiceCopies::checkKept(Choice choice, const QSet<QString> &hadACopy, const QString &where)
{
    const QString text = toldBesideQuestions();
    QVERIFY2(m_window->pageNames() == pagesOf(choice) && !text.contains("was not opened"),
             qPrintable(where + "\n" + describe(snapshot(planDir())) + "\n" + text));
    // No file lost its last copy.
    const Tree held = snapshot(planDir());
    const QSet<QString> left = withACopy(held);
    for (const QString &name : hadACopy)
        QVERIFY2(left.contains(name), qPrintable(where + ": no copy of " + name + " is left\n" + text));
    // Every file of the chosen project at its name, or named.
    const Tree &wanted = treeOf(choice);
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (held.value(it.key()) != it.value())
            QVERIFY2(text.contains(native(it.key())) && text.contains("is without them"),
                     qPrintable(where + ": " + it.key() + " not named\n" + text));
    }
    // And every copy left beside them.
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (!wanted.contains(it.key()))
            QVERIFY2(text.contains(native(it.key())), qPrintable(where + ": " + it.key() + " left unnamed\n" + text));
    }
    // Settled: the next open asks nothing, says nothing and changes nothing.
    open();
    QVERIFY2(m_messages->shown.isEmpty(), qPrintable(where + ": " + m_messages->lastText()));
    QCOMPARE(snapshot(planDir()), held);
    QCOMPARE(m_window->pageNames(), pagesOf(choice));
}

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
    int at = -1;
    int firstMoveIn = -1;
    for (int i = 0; i < calls.size(); ++i) {
        const FileCall &call = calls.at(i);
        if (call.kind != FileCall::Rename)
            continue;
        if ((loss == Loss::TornAside && call.path == target && call.to == SaveStaging::replacedName(target))
            || (loss == Loss::TornIn && call.path == SaveStaging::stagedName(target) && call.to == target))
            at = i;
        if (firstMoveIn < 0 && call.path.startsWith(dir + "/") && call.to != SaveStaging::journalPath(dir)
            && call.path == SaveStaging::stagedName(call.to))
            firstMoveIn = i;
    }
    QVERIFY(firstMoveIn >= 0);
    prepareWithExtras();
    if (loss == Loss::TornAside || loss == Loss::TornIn) {
        QVERIFY(at >= 0);
        endSaveAt(at, true);
    } else {
        // Every old file aside, no new one in: each file has both copies.
        endSaveAt(firstMoveIn, false);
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
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        m_files->fault = [](const FileCall &call, int) {
            if (call.kind == FileCall::Rename)
                _exit(0);
            return 0;
        };
        openKeeping(Choice::Written, false);
        _exit(1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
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
