#include "durabilityfixture.h"

#include <QtTest>

// A save cut while it moves the project's files opens whole or not at all, and a file whose
// set-aside copy the cut took keeps its new copy.

using Testing::FileCall;
using Testing::readFile;
using Testing::snapshot;

class TestSaveMoves : public QObject, public Testing::DurabilityFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void saveCutWhileMovingFilesOpensWholeOrNotAtAll_data();
    void saveCutWhileMovingFilesOpensWholeOrNotAtAll();
    void setAsideFileLostInTheCutKeepsTheNewCopy_data();
    void setAsideFileLostInTheCutKeepsTheNewCopy();
};

void TestSaveMoves::saveCutWhileMovingFilesOpensWholeOrNotAtAll_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("in place") << Kind::InPlace;
    // The files move inside the new project's own folder beside the old one.
    QTest::newRow("new project onto another") << Kind::NewOntoProject;
}

void TestSaveMoves::saveCutWhileMovingFilesOpensWholeOrNotAtAll()
{
    QFETCH(Kind, kind);
    QList<int> moves = moveCalls(kind, path("whole/plan"));
    const Tree saved = snapshot(path("whole/plan"));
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
        // Killed once every new file is in place, a save in place counts: it is completed,
        // which takes no rename, never undone.
        const bool allIn = kind == Kind::InPlace && n == moves.size() - 1;
        const bool refused = kind == Kind::InPlace ? n > 0 && !allIn : !QFileInfo::exists(dir);
        const QStringList opens = swappedIn ? QStringList{"Hall", "Bath", "Attic"}
            : allIn                         ? QStringList{"Living room", "Kitchen", "Bath"}
                                            : QStringList{"Living room", "Kitchen"};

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
        if (allIn)
            QCOMPARE(snapshot(dir).keys(), saved.keys());
        else if (!swappedIn)
            QCOMPARE(snapshot(dir), old);
    }
    QVERIFY(refusals > 0);
}

void TestSaveMoves::setAsideFileLostInTheCutKeepsTheNewCopy_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the database") << "panel.db";
    QTest::newRow("a picture") << "images/switch/100.png";
}

void TestSaveMoves::setAsideFileLostInTheCutKeepsTheNewCopy()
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

QTEST_MAIN(TestSaveMoves)
#include "tst_savemoves.moc"
