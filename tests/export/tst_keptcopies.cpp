#include "export/keptcopies.h"
#include "export/savejournal.h"
#include "export/savestaging.h"

#include "fileforms.h"
#include "filetree.h"
#include "journalfile.h"
#include "scriptedsavefiles.h"

#include <QtTest>

// A copy recovery keeps is set aside under a name of its own and stays kept: a kept copy of
// another version of the file is never written over, one reused is on the disk before the
// copy it stands for may go, a copy of any size is kept a piece at a time, and no journal line
// can name a kept copy as a file of the project.

using Testing::FileCall;
using Testing::readFile;
using Testing::writeFile;

class tst_KeptCopies : public QObject
{
    Q_OBJECT

private slots:
    void keptCopyOfOtherBytesIsNeverWrittenOver_data();
    void keptCopyOfOtherBytesIsNeverWrittenOver();
    void keptCopyReusedIsSyncedFirst();
    void largeCopyIsKeptWhole();
    void copyThatReadsShortIsNotKept();
    void journalLineNamingAKeptCopyIsNoRecord_data();
    void journalLineNamingAKeptCopyIsNoRecord();
};

void tst_KeptCopies::keptCopyOfOtherBytesIsNeverWrittenOver_data()
{
    QTest::addColumn<QByteArray>("earlier");
    const QByteArray texts = Testing::customTextsBytes("written");
    // An earlier fault kept the custom texts before a line was added: its bytes begin the copy's.
    QTest::newRow("the beginning of the copy") << texts.left(texts.lastIndexOf("\r\n", texts.size() - 3) + 2);
    QTest::newRow("other texts") << Testing::customTextsBytes("before");
    QTest::newRow("nothing") << QByteArray();
}

void tst_KeptCopies::keptCopyOfOtherBytesIsNeverWrittenOver()
{
    QFETCH(QByteArray, earlier);
    Testing::ScriptedSaveFiles files;
    QTemporaryDir temp;
    const QString copy = temp.filePath("custom.ini.saving");
    const QByteArray texts = Testing::customTextsBytes("written");
    writeFile(copy, texts);
    const QString first = SaveStaging::besideName(copy, ".kept");
    writeFile(first, earlier);

    QString kept;
    QString reason;
    QCOMPARE(KeptCopies::keep(copy, &kept, &reason), KeptCopies::Result::Kept);
    QCOMPARE(readFile(first), earlier);
    QCOMPARE(kept, SaveStaging::besideName(copy, ".kept2"));
    QCOMPARE(readFile(kept), texts);
}

void tst_KeptCopies::keptCopyReusedIsSyncedFirst()
{
    // A settle cut off after it wrote the kept copy, before it synced it: the next one takes
    // it, and it is on the disk before the copy it stands for may go.
    Testing::ScriptedSaveFiles files;
    QTemporaryDir temp;
    const QString copy = temp.filePath("moon.png.saving");
    const QByteArray picture = Testing::pngBytes();
    writeFile(copy, picture);
    const QString first = SaveStaging::besideName(copy, ".kept");
    writeFile(first, picture);

    QString kept;
    QString reason;
    QCOMPARE(KeptCopies::keep(copy, &kept, &reason), KeptCopies::Result::Kept);
    QCOMPARE(kept, first);
    QStringList synced;
    for (const FileCall &call : std::as_const(files.calls)) {
        QVERIFY2(call.kind == FileCall::Sync, qPrintable(call.path));
        synced << call.path;
    }
    QCOMPARE(synced, (QStringList{first, temp.path()}));
}

void tst_KeptCopies::largeCopyIsKeptWhole()
{
    // Many pieces of the file seam's reading, each written as it comes.
    QTemporaryDir temp;
    const QString copy = temp.filePath("panel.db.replaced");
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += QByteArray::number(i * 7919) + '\n';
    writeFile(copy, bytes);
    QString kept;
    QString reason;
    QCOMPARE(KeptCopies::keep(copy, &kept, &reason), KeptCopies::Result::Kept);
    QCOMPARE(readFile(kept), bytes);
    QVERIFY(SaveJournal::sameBytes(kept, copy));
}

void tst_KeptCopies::copyThatReadsShortIsNotKept()
{
    // A worn card gives the copy back in part: nothing is kept of it, and no name is taken.
    Testing::ScriptedSaveFiles files;
    files.readable = [](const QString &path) -> qint64 { return path.endsWith(".saving") ? 100 : -1; };
    QTemporaryDir temp;
    const QString copy = temp.filePath("beach.jpg.saving");
    writeFile(copy, Testing::jpegBytes());
    QString kept;
    QString reason;
    QCOMPARE(KeptCopies::keep(copy, &kept, &reason), KeptCopies::Result::Unreadable);
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files), QStringList{"beach.jpg.saving"});
}

void tst_KeptCopies::journalLineNamingAKeptCopyIsNoRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("projectFile");
    QTest::newRow("a picture") << "images/switch/100.png" << true;
    QTest::newRow("a screen-saver file with kept in its name") << "images/screensaver/holiday.kept.jpg" << true;
    QTest::newRow("a screen-saver file ending in kept") << "images/screensaver/notes.kept" << true;
    QTest::newRow("a staged copy kept") << "images/switch/100.png.saving.kept" << false;
    QTest::newRow("a set-aside copy kept under its second name") << "panel.db.replaced.kept2" << false;
    QTest::newRow("a copy kept under its twelfth name") << "images/custom.ini.saving.kept12" << false;
    QTest::newRow("a copy kept under a shortened name")
        << "images/screensaver/" + QString(40, QChar(0x753b)) + "~0123456789ab.kept" << false;
}

void tst_KeptCopies::journalLineNamingAKeptCopyIsNoRecord()
{
    QFETCH(QString, name);
    QFETCH(bool, projectFile);
    QCOMPARE(SaveJournal::isProjectFile(name), projectFile);
    // A journal sealed whole with a line naming it: a line of no save, so the journal is not
    // one recovery obeys, and the line keeps no record.
    QTemporaryDir temp;
    const QString journal = temp.filePath("save.journal");
    writeFile(journal,
              Testing::journalOf({{SaveJournal::Kind::Replace, "panel.db", "new pages"},
                                  {SaveJournal::Kind::Replace, name, "someone's bytes"}}));
    const SaveJournal::Read read = SaveJournal::read(journal);
    QCOMPARE(read.reading == SaveJournal::Reading::Whole, projectFile);
    if (!projectFile) {
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(read.records.first().name, QStringLiteral("panel.db"));
    }
}

QTEST_GUILESS_MAIN(tst_KeptCopies)
#include "tst_keptcopies.moc"
