/*
 * Tests FileWriter::replace, which writes bytes to a path and either replaces the file whole or
 * leaves what was there, giving a reason when it does not write. The table-driven case prepares a
 * target (new name, regular file, folder, named pipe or missing parent folder). It can cap file
 * size with Testing::FileSizeLimit to force EFBIG, then checks the result, the contents, the
 * reason and that nothing else is left in the directory. Other cases check that writing through a
 * symbolic link keeps the link and the file's permissions, and that a failed sync of the parent
 * folder, injected through Testing::ScriptedSaveFiles, makes replace fail.
 */
#include "filesizelimit.h"
#include "filetree.h"
#include "scriptedsavefiles.h"

#include "platform/filewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

class tst_FileWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileIsReplacedWholeOrKeptWithTheReason_data();
    void fileIsReplacedWholeOrKeptWithTheReason();
    void replacedFileKeepsItsLinkAndPermissions();
    void doneOnlyOnceItsFolderIsOnTheDisk();

private:
    // Reassigned in each init, which deletes the previous case's directory along with whatever it
    // held.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_FileWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_FileWriter::fileIsReplacedWholeOrKeptWithTheReason_data()
{
    QTest::addColumn<QString>("target"); // "new", "file", "folder", "fifo", "missing folder"
    QTest::addColumn<int>("sizeLimit");  // bytes a file may grow to; 0: no limit
    QTest::addColumn<int>("size");       // bytes written
    QTest::addColumn<QString>("reason"); // empty: written

    QTest::newRow("new name") << "new" << 0 << 100 << QString();
    QTest::newRow("regular file") << "file" << 0 << 100 << QString();
    QTest::newRow("empty bytes") << "file" << 0 << 0 << QString();
    // A few bytes wait in the write buffer and fail only when flushed, many fail at once.
    QTest::newRow("full disk, few bytes") << "file" << 16 << 100 << QString::fromLocal8Bit(strerror(EFBIG));
    // 100000 bytes are far over the 4096-byte cap, so the write itself fails instead of the later
    // flush.
    QTest::newRow("full disk, many bytes") << "file" << 4096 << 100000 << QString::fromLocal8Bit(strerror(EFBIG));
    QTest::newRow("missing folder") << "missing folder" << 0 << 100 << QString::fromLocal8Bit(strerror(ENOENT));
    QTest::newRow("folder") << "folder" << 0 << 100 << "not a file";
    QTest::newRow("named pipe") << "fifo" << 0 << 100 << "not a file";
}

void tst_FileWriter::fileIsReplacedWholeOrKeptWithTheReason()
{
    QFETCH(QString, target);
    QFETCH(int, sizeLimit);
    QFETCH(int, size);
    QFETCH(QString, reason);

    const QByteArray old("the file before\r\n");
    // Every target uses the name "target", so the leftover check at the end can expect exactly
    // that one entry.
    QString path = m_dir->filePath(QStringLiteral("target"));
    if (target == QLatin1String("file"))
        Testing::writeFile(path, old);
    else if (target == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (target == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (target == QLatin1String("missing folder"))
        path = m_dir->filePath(QStringLiteral("gone/target"));
    // Captured before writing, so a failed replace can be checked against the path's earlier
    // state.
    const QFileInfo before(path);

    const QByteArray bytes(size, 'n');
    QString said;
    bool written = false;
    {
        // The limit lives only inside this block, so it is lifted before the file is read back.
        std::unique_ptr<Testing::FileSizeLimit> full;
        if (sizeLimit > 0)
            full = std::make_unique<Testing::FileSizeLimit>(sizeLimit);
        written = FileWriter::replace(path, bytes, &said);
    }
    QCOMPARE(written, reason.isEmpty());
    if (written) {
        QCOMPARE(Testing::readFile(path), bytes);
    } else {
        // contains, not equality, so the reason may add the path or other context around the
        // system error text.
        QVERIFY2(said.contains(reason), qPrintable(said));
        const QFileInfo after(path);
        QCOMPARE(after.exists(), before.exists());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.isDir(), before.isDir());
        if (before.isFile())
            QCOMPARE(Testing::readFile(path), old);
    }
    // Nothing is left beside it.
    const QStringList left = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // A missing parent folder must stay empty, with no "gone" folder made; in every case no
    // temporary file remains beside the target.
    QCOMPARE(left, target == QLatin1String("new") || before.exists() ? QStringList{"target"} : QStringList());
}

// A link stays a link to the file it names, and the file keeps who may read it.
void tst_FileWriter::replacedFileKeepsItsLinkAndPermissions()
{
    const QString file = m_dir->filePath(QStringLiteral("real.ini"));
    const QString link = m_dir->filePath(QStringLiteral("link.ini"));
    Testing::writeFile(file, "0");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    const QFile::Permissions permissions = QFile::permissions(file);
    QVERIFY(QFile::link(file, link));
    QString reason;
    // The path given is the link, not the file it points to.
    QVERIFY2(FileWriter::replace(link, "2", &reason), qPrintable(reason));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Testing::readFile(file), QByteArray("2"));
    // The owner-only permissions set above survive the replacement.
    QCOMPARE(QFile::permissions(file), permissions);
}

void tst_FileWriter::doneOnlyOnceItsFolderIsOnTheDisk()
{
    const QString path = m_dir->filePath("configure.ini");
    Testing::writeFile(path, "old");
    Testing::ScriptedSaveFiles files;
    // Only a sync of a folder fails, with EIO; every other call gets 0 and goes through.
    files.fault = [](const Testing::FileCall &call, int) {
        return call.kind == Testing::FileCall::Sync && call.folder ? EIO : 0;
    };
    QString reason;

    QVERIFY(!FileWriter::replace(path, "new", &reason));

    // The new name is not known to be on the disk, and the reason says so.
    QVERIFY2(reason.contains(QDir::toNativeSeparators(m_dir->path())) && reason.contains(qt_error_string(EIO)),
             qPrintable(reason));
    // Exactly one call is recorded, and it names the parent folder of the written file.
    QCOMPARE(files.calls.size(), 1);
    QCOMPARE(files.calls.first().path, QFileInfo(path).absolutePath());
    // Without the fault the next replace succeeds, so a failed folder sync does not leave the path
    // unusable.
    files.fault = nullptr;
    QVERIFY(FileWriter::replace(path, "newer", &reason));
    QCOMPARE(Testing::readFile(path), QByteArray("newer"));
}

QTEST_GUILESS_MAIN(tst_FileWriter)
#include "tst_filewriter.moc"
