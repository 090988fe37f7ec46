#include "choicefixture.h"
#include "export/customtextsfile.h"
#include "translation.h"

#include <QtTest>

// A file never vouches for itself: where no journal kept a record of a copy, only the check of
// its kind shows it whole, and a copy that nothing proves costs no other copy. A later look at
// the same cut-off save keeps the caution of the first; a resumed choice moves only the copies
// it judged; a journal names only the files a save writes; and a copy a message says is kept
// outlives every later open and save. Through the save's file seam and the real Open, with
// real databases and pictures, judged by every file of the folder and every message.

using Testing::Choice;
using Testing::FileCall;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

namespace {

const QString Database = QStringLiteral("panel.db");

// How a file at its name is not whole: cut short, or garbage of its length (a worn card).
enum class Damage { CutShort, Garbage };
// What is left of the journal: torn inside the file's own line, or the journal of a choice
// that was cut at its only write and left empty.
enum class Journal { TornInItsLine, ChoiceLeftEmpty };

QByteArray damaged(const QByteArray &bytes, Damage damage)
{
    return damage == Damage::CutShort ? bytes.left(bytes.size() / 2) : QByteArray(bytes.size(), '\x5a');
}

// journal cut in the middle of the line that names name.
QByteArray tornInside(const QByteArray &journal, const QString &name)
{
    const qsizetype at = journal.indexOf("\t" + name.toUtf8() + "\n");
    return at < 0 ? journal.left(journal.size() / 2) : journal.left(at + 1 + name.size() / 2);
}

} // namespace

Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Journal)

class TestChoiceProofs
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
        m_files->fault = nullptr;
        endChoiceTest();
    }

    void damagedFileAtItsNameKeepsItsWholeCopy_data();
    void damagedFileAtItsNameKeepsItsWholeCopy();
    void sweepKeepsAStagedCopyBesideAFileNotWhole_data();
    void sweepKeepsAStagedCopyBesideAFileNotWhole();
    void copyToldToBeKeptOutlivesTheNextOpenAndSave();
    void laterLookKeepsTheCautionOfTheFirst_data();
    void laterLookKeepsTheCautionOfTheFirst();
    void cautiousChoiceWithItsDatabaseDamagedOffersTheProjectBefore_data();
    void cautiousChoiceWithItsDatabaseDamagedOffersTheProjectBefore();
    void chosenCopyGoneLeavesTheOthersFileWhereItStands_data();
    void chosenCopyGoneLeavesTheOthersFileWhereItStands();
    void journalLineNamingNoProjectFileIsNoRecord();
    void databaseNothingTellsTheProjectOfIsCalledNeitherWhole();
    void germanTextsNameEachProjectInItsCase_data();
    void germanTextsNameEachProjectInItsCase();

private:
    // The folder of a save whose commit put every new file in place and removed the old copy
    // of 100.png, killed there, its journal torn.
    void oldCopyOfAPictureRemoved();
    // The project chosen, the choice's journal on the disk and nothing moved yet, with the
    // chosen copy of 100.png gone and the other project's whole copy at its name.
    void chosenPictureGone(Choice choice);
};

void TestChoiceProofs::damagedFileAtItsNameKeepsItsWholeCopy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<Journal>("journal");
    const QList<std::pair<const char *, QString>> files{{"the database", Database},
                                                        {"a switch's picture", "images/switch/100.png"},
                                                        {"the custom texts", "images/custom.ini"},
                                                        {"a screen-saver picture", "images/screensaver/sun.png"}};
    for (const auto &file : files) {
        for (const Damage damage : {Damage::CutShort, Damage::Garbage}) {
            for (const Journal journal : {Journal::TornInItsLine, Journal::ChoiceLeftEmpty}) {
                QTest::addRow("%s %s, %s", file.first, damage == Damage::CutShort ? "cut short" : "garbage",
                              journal == Journal::TornInItsLine ? "the journal torn in its line"
                                                                : "the choice's journal left empty")
                    << file.second << damage << journal;
            }
        }
    }
}

void TestChoiceProofs::damagedFileAtItsNameKeepsItsWholeCopy()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    QFETCH(Journal, journal);
    const QList<FileCall> calls = saveCalls();
    const QString dir = planDir();
    const QString target = dir + '/' + file;
    QVERIFY2(m_oldTree.contains(file) && m_newTree.value(file) != m_oldTree.value(file), qPrintable(file));
    // Killed at the file's move in, which then came through on a FAT drive with the copy cut
    // short, or whose bytes a worn card gives back as garbage.
    const int at = renameCall(calls, SaveStaging::stagedName(target), target);
    QVERIFY(at > 0);
    prepareWithExtras();
    endSaveAt(at, false);
    QVERIFY(QFile::rename(SaveStaging::stagedName(target), target));
    writeFile(target, damaged(readFile(target), damage));
    QCOMPARE(readFile(SaveStaging::replacedName(target)), m_oldTree.value(file));
    const QString journalPath = SaveStaging::journalPath(dir);
    writeFile(journalPath, journal == Journal::TornInItsLine ? tornInside(readFile(journalPath), file) : QByteArray());
    const Tree kept = planWithHeaders();
    const QSet<QString> hadACopy = withACopy(snapshot(dir));
    QVERIFY(hadACopy.contains(file));
    const QString where = QString::fromLatin1(QTest::currentDataTag());

    restorePlan(kept);
    const QList<Choice> choices = offered();
    if (file == Database) {
        // The damaged database is no copy of the project that save wrote: only the one before
        // it has a database.
        QCOMPARE(choices, QList<Choice>{Choice::Before});
    } else {
        // The file at its name is named for what it is.
        QVERIFY2(m_asked.contains(native(file)) && m_asked.contains("can be shown whole"),
                 qPrintable(where + "\n" + m_asked));
    }
    // Whatever is kept, the whole copy from before that save is not lost.
    keepEachOffered(kept, hadACopy, where);
}

void TestChoiceProofs::sweepKeepsAStagedCopyBesideAFileNotWhole_data()
{
    QTest::addColumn<QString>("file");
    // What stands at the file's name: "cut short", "garbage", "whole" or "the same bytes".
    QTest::addColumn<QString>("atName");
    QTest::addColumn<bool>("copyKept");
    for (const QString &file :
         {Database, QStringLiteral("images/switch/100.png"), QStringLiteral("images/custom.ini")}) {
        const QByteArray name = file.toUtf8();
        QTest::addRow("%s cut short", name.constData()) << file << "cut short" << true;
        QTest::addRow("%s garbage", name.constData()) << file << "garbage" << true;
        QTest::addRow("%s whole", name.constData()) << file << "whole" << false;
    }
    QTest::newRow("a screen-saver file of no form known, the same bytes") << "images/screensaver/notes.txt"
                                                                          << "the same bytes" << false;
    QTest::newRow("a screen-saver file of no form known, other bytes") << "images/screensaver/notes.txt"
                                                                       << "whole" << true;
}

void TestChoiceProofs::sweepKeepsAStagedCopyBesideAFileNotWhole()
{
    QFETCH(QString, file);
    QFETCH(QString, atName);
    QFETCH(bool, copyKept);
    writeFile(path("screensaver_dir/notes.txt"), "the installer's notes");
    prepareWithExtras();
    const QString dir = planDir();
    const QString target = dir + '/' + file;
    const QString staged = SaveStaging::stagedName(target);
    // An abandoned save's whole copy, other bytes than the file's, and no journal: the save
    // never began its commit.
    const QByteArray whole = readFile(target);
    const QByteArray copy = file == Database ? Testing::databaseBytes("an abandoned save's pages")
        : file.endsWith(".png")              ? Testing::pictureBytes("an abandoned save's picture")
        : file.endsWith(".ini")              ? CustomTextsFile::iniBytes(customTexts("abandoned"))
        : atName == "the same bytes"         ? whole
                                             : QByteArray("an abandoned save's notes");
    writeFile(staged, copy);
    if (atName == "cut short")
        writeFile(target, damaged(whole, Damage::CutShort));
    else if (atName == "garbage")
        writeFile(target, damaged(whole, Damage::Garbage));
    const QByteArray there = readFile(target);
    const QString keptName = SaveStaging::besideName(staged, ".kept");
    const QString where = QString::fromLatin1(QTest::currentDataTag());

    this->open();
    QVERIFY2(!QFileInfo::exists(staged), qPrintable(where));
    QCOMPARE(readFile(target), there);
    const QString told = toldBesideQuestions();
    if (!copyKept) {
        QVERIFY2(!QFileInfo::exists(keptName) && !told.contains(".kept"), qPrintable(where + "\n" + told));
        return;
    }
    // Set aside under a name of its own before any save stages the file anew, and named with
    // the file beside which it waited.
    QCOMPARE(readFile(keptName), copy);
    QVERIFY2(told.contains(native(file)) && told.contains(native(QDir(dir).relativeFilePath(keptName))),
             qPrintable(where + "\n" + told));
    // Neither the next open nor a save writes over it.
    this->open();
    QCOMPARE(readFile(keptName), copy);
    if (m_window->pageNames().isEmpty())
        return;
    m_window->addPage("Attic");
    m_db->sSaveProject();
    QCOMPARE(readFile(keptName), copy);
}

void TestChoiceProofs::copyToldToBeKeptOutlivesTheNextOpenAndSave()
{
    const QString added = QStringLiteral("images/screensaver/moon.png");
    const QList<FileCall> calls = saveCalls({"moon.png"});
    const QString dir = planDir();
    const QString target = dir + '/' + added;
    // Every file aside, none in; at the name of the picture that save added stands another one.
    prepareWithExtras({"moon.png"});
    endSaveAt(firstMoveIn(calls), false);
    QVERIFY(QFileInfo::exists(SaveStaging::stagedName(target)));
    writeFile(target, Testing::pictureBytes("someone's own moon"));
    const QString journal = SaveStaging::journalPath(dir);
    writeFile(journal, Testing::damagedJournal(readFile(journal), "torn"));
    const QByteArray written = readFile(SaveStaging::stagedName(target));
    QCOMPARE(written, m_newTree.value(added));

    openKeeping(Choice::Before, false);
    QCOMPARE(m_window->pageNames(), oldPages());
    const QString told = toldBesideQuestions();
    // Set aside under a name of its own, and named there.
    const QString keptName = SaveStaging::besideName(SaveStaging::stagedName(target), ".kept");
    QVERIFY2(told.contains(native(QDir(dir).relativeFilePath(keptName))), qPrintable(told));
    QCOMPARE(readFile(keptName), written);
    QVERIFY(!QFileInfo::exists(SaveStaging::stagedName(target)));

    // Neither the next open nor a save removes or writes over it.
    open();
    QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
    QCOMPARE(readFile(keptName), written);
    m_window->addPage("Attic");
    m_db->sSaveProject();
    QCOMPARE(messageTitles().last(), QStringLiteral("Saved"));
    QCOMPARE(readFile(keptName), written);
}

void TestChoiceProofs::oldCopyOfAPictureRemoved()
{
    const QList<FileCall> calls = saveCalls();
    const QString dir = planDir();
    const QString picture = dir + "/images/switch/100.png";
    const QString database = dir + '/' + Database;
    int removing = -1;
    for (int i = 0; i < calls.size() && removing < 0; ++i) {
        if (calls.at(i).kind == FileCall::Remove && calls.at(i).path == SaveStaging::replacedName(database))
            removing = i;
    }
    QVERIFY(removing > 0);
    // Killed as it was to remove the database's old copy, the picture's already gone.
    prepareWithExtras();
    endSaveAt(removing, false);
    QFile::remove(SaveStaging::replacedName(picture));
    QVERIFY(QFileInfo::exists(SaveStaging::replacedName(database)));
    const QString journal = SaveStaging::journalPath(dir);
    writeFile(journal, Testing::damagedJournal(readFile(journal), "torn"));
}

void TestChoiceProofs::laterLookKeepsTheCautionOfTheFirst_data()
{
    // The choice's journal cut inside a line, or written whole with its database then
    // unreadable in place.
    QTest::addColumn<bool>("choiceTorn");
    QTest::newRow("the choice's journal cut inside a line") << true;
    QTest::newRow("the chosen database unreadable once chosen") << false;
}

void TestChoiceProofs::laterLookKeepsTheCautionOfTheFirst()
{
    QFETCH(bool, choiceTorn);
    oldCopyOfAPictureRemoved();
    const QString dir = planDir();
    const QString journal = SaveStaging::journalPath(dir);
    const QSet<QString> hadACopy = withACopy(snapshot(dir));
    // The first look: the copies from before that save may be partly removed.
    const Tree first = planWithHeaders();
    QCOMPARE(offered(), QList<Choice>{Choice::Written});
    restorePlan(first);

    if (choiceTorn) {
        openKeepingCut(
            Choice::Written,
            [journal](const FileCall &call) {
                if (call.kind != FileCall::Write || call.path != journal)
                    return false;
                writeFile(journal, call.bytes.left(call.bytes.size() * 2 / 3));
                return true;
            },
            true);
        QCOMPARE(SaveJournal::read(journal).reading, SaveJournal::Reading::NotWhole);
        // The later look offers what the first did, and calls nothing whole it could not.
        QCOMPARE(offered(), QList<Choice>{Choice::Written});
        QVERIFY2(!m_asked.contains("before that save is whole"), qPrintable(m_asked));
        openKeeping(Choice::Written, true);
        checkKept(Choice::Written, hadACopy, "written kept after the torn choice");
        return;
    }
    // Killed once the choice is on the disk, before any copy went.
    openKeepingCut(
        Choice::Written, [](const FileCall &call) { return call.kind == FileCall::Remove; }, true);
    QCOMPARE(SaveJournal::read(journal).reading, SaveJournal::Reading::Whole);
    const QString database = dir + '/' + Database;
    m_files->readable = [database](const QString &path) -> qint64 { return path == database ? 3 : -1; };
    const Tree cut = snapshot(dir);
    open();
    // Asked again: without a database that save wrote that reads whole, the project before
    // that save is the only way on. It is offered with the caution of the first look, and
    // called whole nowhere; until it is chosen, nothing changes.
    QCOMPARE(m_messages->questions.size(), 1);
    const QString asked = m_messages->questions.first().text;
    QCOMPARE(m_messages->questions.first().buttonTexts.value(0), QStringLiteral("The project before that save"));
    QVERIFY2(asked.contains("may already be partly removed") && !asked.contains("before that save is whole"),
             qPrintable(asked));
    QCOMPARE(snapshot(dir), cut);
    // Read again whole, the choice is finished.
    m_files->readable = nullptr;
    open();
    QCOMPARE(m_window->pageNames(), newPages());
    QCOMPARE(snapshot(dir), m_newTree);
    QVERIFY(hadACopy.contains(Database));
}

void TestChoiceProofs::cautiousChoiceWithItsDatabaseDamagedOffersTheProjectBefore_data()
{
    // Where the choice of the project that save wrote was cut, before it removed a copy.
    QTest::addColumn<QString>("cutAt");
    QTest::addColumn<Damage>("damage");
    for (const char *cutAt : {"its journal's sync", "its first removal"}) {
        QTest::addRow("cut at %s, the chosen database cut short", cutAt) << QString(cutAt) << Damage::CutShort;
        QTest::addRow("cut at %s, the chosen database garbage", cutAt) << QString(cutAt) << Damage::Garbage;
    }
}

void TestChoiceProofs::cautiousChoiceWithItsDatabaseDamagedOffersTheProjectBefore()
{
    QFETCH(QString, cutAt);
    QFETCH(Damage, damage);
    const QList<FileCall> calls = saveCalls();
    const QString dir = planDir();
    const QString journal = SaveStaging::journalPath(dir);
    int removing = -1;
    for (int i = 0; i < calls.size() && removing < 0; ++i) {
        if (calls.at(i).kind == FileCall::Remove && calls.at(i).path.endsWith(".replaced"))
            removing = i;
    }
    QVERIFY(removing > 0);
    // Every new file in place and every old one aside, killed at the first removal; the
    // journal torn. The first look cannot tell the old copies are all there: it is cautious.
    prepareWithExtras();
    endSaveAt(removing, false);
    writeFile(journal, Testing::damagedJournal(readFile(journal), "torn"));
    const QSet<QString> hadACopy = withACopy(snapshot(dir));
    const Tree first = planWithHeaders();
    QCOMPARE(offered(), QList<Choice>{Choice::Written});
    restorePlan(first);
    openKeepingCut(
        Choice::Written,
        [cutAt, journal](const FileCall &call) {
            return cutAt == "its first removal" ? call.kind == FileCall::Remove
                                                : call.kind == FileCall::Sync && call.path == journal;
        },
        true);
    QCOMPARE(SaveJournal::read(journal).reading, SaveJournal::Reading::Whole);
    const QString database = dir + '/' + Database;
    writeFile(database, damaged(readFile(database), damage));

    // The project before that save, whole in the folder, is offered, and keeping it puts it in
    // place.
    const Tree kept = planWithHeaders();
    QCOMPARE(offered(), QList<Choice>{Choice::Before});
    restorePlan(kept);
    openKeeping(Choice::Before, true);
    checkKept(Choice::Before, hadACopy, QString::fromLatin1(QTest::currentDataTag()));
}

void TestChoiceProofs::chosenPictureGone(Choice choice)
{
    QVERIFY(!everyFileAside().isEmpty());
    const QString dir = planDir();
    openKeepingCut(choice, [](const FileCall &call) { return call.kind == FileCall::Rename; });
    QCOMPARE(SaveJournal::read(SaveStaging::journalPath(dir)).reading, SaveJournal::Reading::Whole);
    const QString target = dir + "/images/switch/100.png";
    const QString chosen =
        choice == Choice::Before ? SaveStaging::replacedName(target) : SaveStaging::stagedName(target);
    const QString other =
        choice == Choice::Before ? SaveStaging::stagedName(target) : SaveStaging::replacedName(target);
    QVERIFY(QFile::remove(chosen));
    QVERIFY(QFile::rename(other, target));
}

void TestChoiceProofs::chosenCopyGoneLeavesTheOthersFileWhereItStands_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::newRow("the project before that save chosen") << Choice::Before;
    QTest::newRow("the project that save wrote chosen") << Choice::Written;
}

void TestChoiceProofs::chosenCopyGoneLeavesTheOthersFileWhereItStands()
{
    QFETCH(Choice, choice);
    chosenPictureGone(choice);
    const QString file = QStringLiteral("images/switch/100.png");
    const QString target = planDir() + '/' + file;
    const Choice otherOne = choice == Choice::Before ? Choice::Written : Choice::Before;
    const QByteArray others = treeOf(otherOne).value(file);
    QCOMPARE(readFile(target), others);

    open();
    const QString text = toldBesideQuestions();
    QCOMPARE(m_window->pageNames(), pagesOf(choice));
    // The other project's whole picture stays where it stands, and is named for what it is.
    QCOMPARE(readFile(target), others);
    QVERIFY2(text.contains(native(file)) && text.contains("which the project reads") && !text.contains("went back"),
             qPrintable(text));
    for (const QString &copy : {SaveStaging::stagedName(target), SaveStaging::replacedName(target)})
        QVERIFY2(!QFileInfo::exists(copy), qPrintable(copy));
    open();
    QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
    QCOMPARE(readFile(target), others);
}

void TestChoiceProofs::journalLineNamingNoProjectFileIsNoRecord()
{
    QVERIFY(!everyFileAside().isEmpty());
    const QString dir = planDir();
    const QString journal = SaveStaging::journalPath(dir);
    // A whole line naming the journal itself, and one naming a copy's staging name.
    QByteArray bytes = readFile(journal);
    const qsizetype heading = bytes.indexOf('\n') + 1;
    const QByteArray record = "replace\t10\t" + SaveJournal::checksum("0123456789").toHex() + "\t";
    bytes.insert(heading, record + "save.journal\n" + record + "panel.db.saving\n");
    writeFile(journal, bytes);
    const Tree kept = planWithHeaders();
    const QSet<QString> hadACopy = withACopy(snapshot(dir));

    const QList<Choice> choices = offered();
    QCOMPARE(choices, (QList<Choice>{Choice::Before, Choice::Written}));
    // The question names the journal as what it is, never as a file of the project.
    QCOMPARE(m_asked.count("save.journal"), 1);
    for (const Choice choice : choices) {
        restorePlan(kept);
        openKeeping(choice, false);
        checkKept(choice, hadACopy, choiceName(choice));
    }
}

void TestChoiceProofs::databaseNothingTellsTheProjectOfIsCalledNeitherWhole()
{
    QVERIFY(!everyFileAside().isEmpty());
    const QString dir = planDir();
    const QString database = dir + '/' + Database;
    // Every old file aside and every new one waiting; then a hand put the old database back at
    // its name and removed its new copy, and the journal keeps no line of it.
    QVERIFY(QFile::remove(SaveStaging::stagedName(database)));
    QVERIFY(QFile::rename(SaveStaging::replacedName(database), database));
    const QString journal = SaveStaging::journalPath(dir);
    const QByteArray bytes = readFile(journal);
    writeFile(journal, bytes.left(bytes.lastIndexOf('\n', bytes.indexOf("\tpanel.db\n")) + 1));
    const Tree kept = planWithHeaders();
    const QSet<QString> hadACopy = withACopy(snapshot(dir));

    // Either project may be kept; neither is called whole, and the database is named.
    QCOMPARE(offered(), (QList<Choice>{Choice::Before, Choice::Written}));
    QVERIFY2(m_asked.contains("Nothing tells which project's copy") && m_asked.contains(Database)
                 && !m_asked.contains("is whole"),
             qPrintable(m_asked));
    for (const Choice choice : {Choice::Before, Choice::Written}) {
        restorePlan(kept);
        openKeeping(choice, false);
        const Tree held = snapshot(dir);
        for (const QString &name : hadACopy)
            QVERIFY2(withACopy(held).contains(name), qPrintable(name));
        // The old pictures put back with the old database; or the new ones beside it.
        if (choice == Choice::Before)
            QCOMPARE(held, m_oldTree);
        QCOMPARE(held.value(Database), m_oldTree.value(Database));
        QCOMPARE(held.value("images/switch/100.png"), treeOf(choice).value("images/switch/100.png"));
        QCOMPARE(m_window->pageNames(), oldPages());
    }
}

void TestChoiceProofs::germanTextsNameEachProjectInItsCase_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("named");
    QTest::newRow("the project before that save") << Choice::Before << "des Projekts vor diesem Speichervorgang";
    QTest::newRow("the project that save wrote")
        << Choice::Written << "des von diesem Speichervorgang geschriebenen Projekts";
}

void TestChoiceProofs::germanTextsNameEachProjectInItsCase()
{
    QFETCH(Choice, choice);
    QFETCH(QString, named);
    chosenPictureGone(choice);
    const Testing::Translation german(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm"));
    QVERIFY(german.loaded());
    open();
    // The resumed choice and the file its project has no copy of, each sentence with the
    // project's name in the case it needs.
    const QString text = toldBesideQuestions();
    QVERIFY2(text.count(named) >= 2, qPrintable(text));
    for (const char *wrong : {"von das", "von dem von", "Kopie von %"})
        QVERIFY2(!text.contains(QLatin1String(wrong)), qPrintable(text));
}

QTEST_MAIN(TestChoiceProofs)
#include "tst_choiceproofs.moc"
