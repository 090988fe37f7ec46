#include "export/saverecovery.h"
#include "export/savestaging.h"

#include "fileforms.h"
#include "filetree.h"
#include "journalfile.h"
#include "killingrename.h"
#include "scriptedsavefiles.h"

#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// A save cut off right after its journal reached the disk, before its first rename: every old
// file at its name, every new one waiting. Whatever form an old file takes that its readers
// read whole (a phone's photo with its trailer, a BMP whose size field is 0, custom texts
// after a byte-order mark, a database in WAL mode), the undo puts the project before that save
// back, and beside a torn journal that project is offered. An old file cut short or
// overwritten is no whole old project: the one that save wrote is put in place, or offered,
// and the damaged copy is kept under a name of its own. Through the save's file seam and the
// real recovery, with real bytes of each form.

using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

namespace {

using Tree = QMap<QString, QByteArray>;

const QString Database = QStringLiteral("panel.db");
const QString Texts = QStringLiteral("images/custom.ini");

// What an old file holds: a whole form, or one a cut or a worn card damaged.
enum class Old { Whole, CutShort, Garbage };

QByteArray largePhoto()
{
    static const QByteArray photo = [] {
        QImage image(8000, 6000, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        return Testing::imageBytes(image, "JPEG");
    }();
    return photo;
}

// The whole forms an old file takes, by the file it is.
struct Form
{
    const char *what;
    QString name;
    QByteArray bytes;
};

QList<Form> wholeForms()
{
    return {
        {"a JPEG with 64 zero bytes after its end", "images/screensaver/beach.jpg",
         Testing::jpegBytes() + QByteArray(64, '\0')},
        {"a phone's JPEG photo with its trailer", "images/screensaver/beach.jpg",
         Testing::jpegBytes() + Testing::phoneTrailer()},
        {"a camera's JPEG photo with its thumbnail", "images/screensaver/beach.jpg", Testing::jpegWithThumbnail()},
        {"a JPEG photo of 8000 x 6000", "images/screensaver/beach.jpg", largePhoto()},
        {"a PNG with padding after its end", "images/switch/100.png", Testing::pngBytes() + QByteArray(100, '\0')},
        {"a GIF with a byte after its trailer", "images/screensaver/wave.gif", Testing::gifBytes() + "\n"},
        {"a BMP whose size field is 0", "images/screensaver/map.bmp", Testing::bmpSized(Testing::bmpBytes(), 0)},
        {"custom texts after a byte-order mark", Texts, Testing::withByteOrderMark(Testing::customTextsBytes())},
        {"custom texts after keys of no group", Texts, Testing::withKeysFirst(Testing::customTextsBytes())},
        {"custom texts with line feeds only", Texts, Testing::withLineFeeds(Testing::customTextsBytes())},
        {"a database in WAL mode", Database, Testing::walDatabaseBytes("old pages")},
    };
}

// The new copy a save writes of name: another whole file of its kind.
QByteArray newBytesOf(const QString &name)
{
    if (name == Database)
        return Testing::databaseBytes("new pages");
    if (name == Texts)
        return Testing::customTextsBytes("written");
    if (name.endsWith(".jpg"))
        return Testing::jpegBytes(Qt::darkMagenta);
    if (name.endsWith(".gif"))
        return Testing::gifBytes(12, 9, 77);
    if (name.endsWith(".bmp"))
        return Testing::bmpBytes(Qt::darkGreen);
    return Testing::pngBytes(Qt::darkRed);
}

QByteArray damaged(const QByteArray &bytes, Old old)
{
    return old == Old::CutShort ? bytes.left(bytes.size() / 2) : QByteArray(bytes.size(), '\x5a');
}

// A project folder whose old files are the database, the custom texts and the file of the
// form, and the save of new copies of all three cut off before its first rename.
class CutSave
{
public:
    CutSave(const QString &dir, const QString &name, const QByteArray &oldBytes)
        : m_dir(dir)
    {
        QDir().mkpath(dir + "/images/screensaver");
        QDir().mkpath(dir + "/images/switch");
        m_old = {{Database, Testing::databaseBytes("old pages")}, {Texts, Testing::customTextsBytes()}};
        m_old.insert(name, oldBytes);
        for (auto it = m_old.cbegin(); it != m_old.cend(); ++it) {
            writeFile(dir + '/' + it.key(), it.value());
            m_new.insert(it.key(), newBytesOf(it.key()));
        }
        m_oldTree = snapshot(dir);
    }

    // The save, killed at its first rename, in a process of its own; the tree it would have
    // left once done.
    void cutBeforeItsFirstRename()
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            SaveStaging staging(m_dir, Testing::killingRename(0));
            QString error;
            for (auto it = m_new.cbegin(); it != m_new.cend(); ++it) {
                const QString staged = staging.stage(m_dir + '/' + it.key(), &error);
                if (staged.isEmpty())
                    _exit(1);
                QFile file(staged);
                if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                    _exit(1);
            }
            staging.commit(&error);
            _exit(1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the save ended before the cut");
        QVERIFY(QFileInfo::exists(SaveStaging::journalPath(m_dir)));
        m_newTree = m_oldTree;
        for (auto it = m_new.cbegin(); it != m_new.cend(); ++it)
            m_newTree.insert(it.key(), it.value());
    }

    void tearJournal()
    {
        const QString journal = SaveStaging::journalPath(m_dir);
        writeFile(journal, Testing::damagedJournal(readFile(journal), "torn"));
    }

    QString m_dir;
    Tree m_old;
    Tree m_new;
    Tree m_oldTree;
    Tree m_newTree;
};

// Where the copy from before that save of name is set aside under a name of its own.
QString keptName(const QString &dir, const QString &name)
{
    return QDir(dir).relativeFilePath(SaveStaging::besideName(SaveStaging::replacedName(dir + '/' + name), ".kept"));
}

QString said(const SaveRecovery::Verdict &verdict, const Tree &held)
{
    QString text = verdict.told + "\nleft:";
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        text += ' ' + it.key();
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Old)

class tst_RecoveredForms : public QObject
{
    Q_OBJECT

private slots:
    void undoPutsBackEveryWholeForm_data();
    void undoPutsBackEveryWholeForm();
    void tornJournalOffersTheProjectBeforeOfEveryWholeForm_data();
    void tornJournalOffersTheProjectBeforeOfEveryWholeForm();
    void oldFileNotWholeLeavesTheProjectThatSaveWrote_data();
    void oldFileNotWholeLeavesTheProjectThatSaveWrote();
    void oldFileNotWholeOnceBackCompletesTheSave();
    void neitherProjectWholeIsOfferedNotRefused();

private:
    Testing::ScriptedSaveFiles m_files;
};

void tst_RecoveredForms::undoPutsBackEveryWholeForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    for (const Form &form : wholeForms())
        QTest::newRow(form.what) << form.name << form.bytes;
}

void tst_RecoveredForms::undoPutsBackEveryWholeForm()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    m_files.realSyncs = false;
    QTemporaryDir temp;
    CutSave save(temp.filePath("plan"), name, bytes);
    save.cutBeforeItsFirstRename();

    for (int open = 0; open < 2; ++open) {
        const SaveRecovery::Verdict verdict = SaveRecovery::recover(save.m_dir);
        const Tree held = snapshot(save.m_dir);
        // Settled without a word: the old bytes at their names, nothing staged, no journal.
        QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Settled && verdict.told.isEmpty(),
                 qPrintable(said(verdict, held)));
        QCOMPARE(held, save.m_oldTree);
    }
}

void tst_RecoveredForms::tornJournalOffersTheProjectBeforeOfEveryWholeForm_data()
{
    undoPutsBackEveryWholeForm_data();
}

void tst_RecoveredForms::tornJournalOffersTheProjectBeforeOfEveryWholeForm()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    m_files.realSyncs = false;
    QTemporaryDir temp;
    CutSave save(temp.filePath("plan"), name, bytes);
    save.cutBeforeItsFirstRename();
    save.tearJournal();

    const SaveRecovery::Verdict verdict = SaveRecovery::recover(save.m_dir);
    QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Kept && verdict.beforeOffered && verdict.writtenOffered,
             qPrintable(verdict.told));
    // Nothing of the old project is named as lacking: it is whole.
    QVERIFY2(!verdict.told.contains("no copy from before that save"), qPrintable(verdict.told));
    const SaveRecovery::Verdict kept = SaveRecovery::keep(save.m_dir, verdict, SaveRecovery::Choice::Before);
    QVERIFY2(kept.outcome == SaveRecovery::Outcome::Settled, qPrintable(kept.told));
    QCOMPARE(snapshot(save.m_dir), save.m_oldTree);
}

void tst_RecoveredForms::oldFileNotWholeLeavesTheProjectThatSaveWrote_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("torn");
    QList<Form> forms{{"a JPEG", "images/screensaver/beach.jpg", Testing::jpegBytes() + Testing::phoneTrailer()},
                      {"a PNG", "images/switch/100.png", Testing::pngBytes()},
                      {"a GIF", "images/screensaver/wave.gif", Testing::gifBytes()},
                      {"a BMP", "images/screensaver/map.bmp", Testing::bmpSized(Testing::bmpBytes(), 0)},
                      {"the custom texts", Texts, Testing::withByteOrderMark(Testing::customTextsBytes())},
                      {"a database in WAL mode", Database, Testing::walDatabaseBytes("old pages")}};
    for (const Form &form : std::as_const(forms)) {
        for (const Old old : {Old::CutShort, Old::Garbage}) {
            const QByteArray bytes = damaged(form.bytes, old);
            const char *how = old == Old::CutShort ? "cut short" : "garbage";
            QTest::addRow("%s %s, the journal whole", form.what, how) << form.name << bytes << false;
            QTest::addRow("%s %s, the journal torn", form.what, how) << form.name << bytes << true;
        }
    }
}

void tst_RecoveredForms::oldFileNotWholeLeavesTheProjectThatSaveWrote()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, torn);
    m_files.realSyncs = false;
    QTemporaryDir temp;
    CutSave save(temp.filePath("plan"), name, bytes);
    save.cutBeforeItsFirstRename();
    const QString native = QDir::toNativeSeparators(name);
    const QString kept = keptName(save.m_dir, name);
    if (torn) {
        save.tearJournal();
        const SaveRecovery::Verdict verdict = SaveRecovery::recover(save.m_dir);
        QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Kept && verdict.writtenOffered, qPrintable(verdict.told));
        const SaveRecovery::Verdict written = SaveRecovery::keep(save.m_dir, verdict, SaveRecovery::Choice::Written);
        QVERIFY2(written.outcome == SaveRecovery::Outcome::Settled, qPrintable(written.told));
        QCOMPARE(snapshot(save.m_dir), save.m_newTree);
        return;
    }
    const SaveRecovery::Verdict verdict = SaveRecovery::recover(save.m_dir);
    Tree held = snapshot(save.m_dir);
    QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Settled, qPrintable(said(verdict, held)));
    // The project that save wrote, every file as it wrote it; the damaged old copy kept, and
    // both named.
    QCOMPARE(held.take(kept), bytes);
    QCOMPARE(held, save.m_newTree);
    QVERIFY2(verdict.told.contains("completed instead of undone") && verdict.told.contains(native)
                 && verdict.told.contains(QDir::toNativeSeparators(kept)),
             qPrintable(verdict.told));
    // The next look finds nothing to settle.
    const SaveRecovery::Verdict again = SaveRecovery::recover(save.m_dir);
    QVERIFY2(again.outcome == SaveRecovery::Outcome::Settled && again.told.isEmpty(), qPrintable(again.told));
}

void tst_RecoveredForms::oldFileNotWholeOnceBackCompletesTheSave()
{
    // The picture's old copy was set aside and read whole there; put back at its name, a worn
    // card gives it back in part. The undo cannot end whole; the save is completed instead.
    m_files.realSyncs = false;
    QTemporaryDir temp;
    const QString name = QStringLiteral("images/switch/100.png");
    const QByteArray old = Testing::pngBytes();
    CutSave save(temp.filePath("plan"), name, old);
    save.cutBeforeItsFirstRename();
    const QString target = save.m_dir + '/' + name;
    QVERIFY(QFile::rename(target, SaveStaging::replacedName(target)));
    m_files.readable = [target, old](const QString &path) -> qint64 {
        return path == target && readFile(path) == old ? 10 : -1;
    };
    const SaveRecovery::Verdict verdict = SaveRecovery::recover(save.m_dir);
    m_files.readable = nullptr;
    Tree held = snapshot(save.m_dir);
    QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Settled, qPrintable(said(verdict, held)));
    QCOMPARE(held.take(keptName(save.m_dir, name)), old);
    QCOMPARE(held, save.m_newTree);
}

void tst_RecoveredForms::neitherProjectWholeIsOfferedNotRefused()
{
    // The old picture cut short, and the new database that save wrote overwritten where it
    // waits: neither project is whole. Nothing moves, and the user may keep what is left of
    // the project before that save; the journal no longer keeps every open and save out.
    m_files.realSyncs = false;
    QTemporaryDir temp;
    const QString name = QStringLiteral("images/switch/100.png");
    const QByteArray cut = Testing::pngBytes().left(60);
    CutSave save(temp.filePath("plan"), name, cut);
    save.cutBeforeItsFirstRename();
    const QString stagedDatabase = SaveStaging::stagedName(save.m_dir + '/' + Database);
    writeFile(stagedDatabase, damaged(readFile(stagedDatabase), Old::Garbage));
    const Tree left = snapshot(save.m_dir);

    const SaveRecovery::Verdict verdict = SaveRecovery::recover(save.m_dir);
    QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Kept && verdict.beforeOffered && !verdict.writtenOffered,
             qPrintable(verdict.told));
    QVERIFY2(verdict.told.contains("Neither") && verdict.told.contains(QDir::toNativeSeparators(name)),
             qPrintable(verdict.told));
    QCOMPARE(snapshot(save.m_dir), left);
    const SaveRecovery::Verdict kept = SaveRecovery::keep(save.m_dir, verdict, SaveRecovery::Choice::Before);
    QVERIFY2(kept.outcome == SaveRecovery::Outcome::Settled, qPrintable(kept.told));
    const Tree held = snapshot(save.m_dir);
    QCOMPARE(held.value(Database), save.m_old.value(Database));
    QCOMPARE(held.value(Texts), save.m_old.value(Texts));
    // The picture has no whole copy of either project: what stood at its name stays, and is named.
    QCOMPARE(held.value(name), cut);
    QVERIFY2(kept.told.contains(QDir::toNativeSeparators(name)), qPrintable(kept.told));
    QVERIFY(!QFileInfo::exists(SaveStaging::journalPath(save.m_dir)));
}

QTEST_GUILESS_MAIN(tst_RecoveredForms)
#include "tst_recoveredforms.moc"
