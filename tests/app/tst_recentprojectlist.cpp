/*
 * Tests RecentProjectList against a file in a fresh temporary directory per test. load reads the
 * file, entries returns what the menu shows, and add puts a path first and rewrites the file. The
 * rows expect newline-separated UTF-8 lines with no trailing newline, at most five entries,
 * case-sensitive duplicates moved rather than repeated, and lines kept with their spaces. load is
 * expected to read only as far as five lines, finish quickly on huge or endless files, and create
 * a missing file empty. A write blocked by a size limit must make add return false, log a warning,
 * and leave the old file as the only file.
 */
#include "filesizelimit.h"

#include "app/recentprojectlist.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

class tst_RecentProjectList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addingKeepsNewestFirstAndFive_data();
    void addingKeepsNewestFirstAndFive();
    void longFileShowsItsFirstFiveAndIsRewrittenWhole();
    void damagedFileIsReadOnlyAsFarAsTheMenuShows_data();
    void damagedFileIsReadOnlyAsFarAsTheMenuShows();
    void missingFileIsCreatedEmpty();
    void pathsTravelAsUtf8();
    void fullDiskKeepsTheListBefore();

private:
    QByteArray readFile() const;
    void writeFile(const QByteArray &bytes) const;
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_RecentProjectList::init()
{
    // init runs before each test function and each data row, so every case starts with an empty
    // directory, and reset deletes the previous one.
    m_dir.reset(new QTemporaryDir);
    // The file is not created here, so a test that never calls writeFile starts with no file at
    // all.
    m_path = m_dir->filePath(QStringLiteral("project.rcp"));
}

QByteArray tst_RecentProjectList::readFile() const
{
    QFile f(m_path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void tst_RecentProjectList::writeFile(const QByteArray &bytes) const
{
    QFile f(m_path);
    // WriteOnly truncates, so the file holds exactly the given bytes.
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

void tst_RecentProjectList::addingKeepsNewestFirstAndFive_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QByteArray>("after");
    // An empty "before" writes no file, so this row adds to a list loaded from a missing file.
    QTest::newRow("first entry") << QByteArray() << "a.prj" << QByteArray("a.prj");
    QTest::newRow("new goes first") << QByteArray("a\nb") << "c" << QByteArray("c\na\nb");
    // A listed entry is moved to the front, not duplicated: "c" leaves third place and a, b
    // follow.
    QTest::newRow("listed moves up") << QByteArray("a\nb\nc") << "c" << QByteArray("c\na\nb");
    QTest::newRow("first stays") << QByteArray("a\nb\nc") << "a" << QByteArray("a\nb\nc");
    // Five entries plus "f" make six, so the oldest, "e", is dropped.
    QTest::newRow("sixth drops the oldest") << QByteArray("a\nb\nc\nd\ne") << "f"
                                            << QByteArray("f\na\nb\nc\nd");
    // Comparison is case-sensitive: "a" and "A" are both kept, with the new one first.
    QTest::newRow("case counts") << QByteArray("A") << "a" << QByteArray("a\nA");
}

void tst_RecentProjectList::addingKeepsNewestFirstAndFive()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, added);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        writeFile(before);
    RecentProjectList list(m_path);
    list.load();
    QVERIFY(list.add(added));
    QCOMPARE(readFile(), after);
    // The in-memory list joined by newlines must equal the file bytes, so the file ends without a
    // newline.
    QCOMPARE(list.entries().join(QLatin1Char('\n')).toUtf8(), after);
}

void tst_RecentProjectList::longFileShowsItsFirstFiveAndIsRewrittenWhole()
{
    writeFile("1\n2\n3\n4\n5\n6\n7\n8\n");
    RecentProjectList list(m_path);
    list.load();
    QCOMPARE(list.entries(), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(readFile(), QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n")); // untouched until a change
    list.add(QStringLiteral("3"));
    QCOMPARE(readFile(), QByteArray("3\n1\n2\n4\n5"));
}

void tst_RecentProjectList::damagedFileIsReadOnlyAsFarAsTheMenuShows_data()
{
    // For the empty row the file is a symlink to /dev/zero rather than written content.
    QTest::addColumn<QByteArray>("content"); // empty: the file never ends
    QTest::addColumn<QStringList>("shown");
    QByteArray manyLines;
    // Each line keeps two leading and two trailing spaces, and the expected entries show load does
    // not trim them.
    for (int i = 0; i < 200000; ++i)
        manyLines += "  D:/plans/p" + QByteArray::number(i) + ".prj  \n";
    QTest::newRow("200,000 lines") << manyLines
                                   << QStringList{"  D:/plans/p0.prj  ", "  D:/plans/p1.prj  ", "  D:/plans/p2.prj  ",
                                                  "  D:/plans/p3.prj  ", "  D:/plans/p4.prj  "};
    QTest::newRow("a line longer than any path after the first")
        << "D:/a.prj\n" + QByteArray(1 << 20, 'x') + "\nD:/b.prj\n" << QStringList{"D:/a.prj"};
    QTest::newRow("a file that never ends") << QByteArray() << QStringList();
}

void tst_RecentProjectList::damagedFileIsReadOnlyAsFarAsTheMenuShows()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    if (content.isEmpty())
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));
    else
        writeFile(content);
    RecentProjectList list(m_path);
    QElapsedTimer clock;
    clock.start();
    list.load();
    // The start is not held up: the menu's five lines are read, not the whole file.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(list.entries(), shown);
}

void tst_RecentProjectList::missingFileIsCreatedEmpty()
{
    RecentProjectList list(m_path);
    list.load();
    QVERIFY(list.entries().isEmpty());
    QVERIFY(QFile::exists(m_path));
    // The created file has no bytes, not even a newline.
    QCOMPARE(QFileInfo(m_path).size(), 0);

    // An empty file stays an empty list.
    list.load();
    // Loading an existing empty file gives no entries, not one empty entry.
    QVERIFY(list.entries().isEmpty());
}

void tst_RecentProjectList::pathsTravelAsUtf8()
{
    const QString path = QString::fromUtf8("D:/项目/Küche.prj");
    {
        RecentProjectList list(m_path);
        list.load();
        list.add(path);
    }
    // The file holds exactly the UTF-8 bytes of the one path, with no newline.
    QCOMPARE(readFile(), path.toUtf8());
    RecentProjectList again(m_path);
    again.load();
    QCOMPARE(again.entries(), QStringList{path});
}

// The list is rewritten on every open and save: a full disk must not leave it empty.
void tst_RecentProjectList::fullDiskKeepsTheListBefore()
{
    writeFile("D:/a.prj\nD:/b.prj");
    RecentProjectList list(m_path);
    list.load();
    {
        // The add is made only while this FileSizeLimit object exists, and it is expected to fail
        // under it.
        Testing::FileSizeLimit full(4);
        // The warning is expected: if it never appears the test fails, and when it does appear it
        // is not reported as output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("recent projects not written")));
        QVERIFY(!list.add(QStringLiteral("D:/c.prj")));
    }
    QCOMPARE(readFile(), QByteArray("D:/a.prj\nD:/b.prj"));
    // Hidden files are listed too, so no leftover file beside project.rcp may remain after the
    // failed write.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.rcp"});
}

QTEST_MAIN(tst_RecentProjectList)
#include "tst_recentprojectlist.moc"
