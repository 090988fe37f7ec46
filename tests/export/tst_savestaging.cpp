#include "export/customtextsfile.h"
#include "export/paneldatabasewriter.h"
#include "export/savestaging.h"
#include "model/panelparameter.h"
#include "project/projectreader.h"

#include "filesizelimit.h"
#include "filetree.h"
#include "journalfile.h"
#include "killingrename.h"
#include "powercut.h"
#include "scriptedsavefiles.h"
#include "writerfixture.h"

#include <QDirIterator>
#include <QResource>
#include <QtTest>

#include <cerrno>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

// A save is all or nothing: every file is written under a staging name first and all are
// put in place together, so a failure or a kill at any moment leaves the old project whole,
// and nothing is written or removed outside the project folder.

using Testing::killingRename;
using Testing::readFile;
using Testing::snapshot;
using Testing::writeFile;

namespace {

// Three files of a project, one of them new, and one to remove; picture is the name of the
// replaced picture.
struct StagedProject
{
    explicit StagedProject(const QString &root, const QString &pictureName = QStringLiteral("100.png"))
        : dir(root)
        , picture("images/switch/" + pictureName)
    {
        QDir().mkpath(dir + "/images/switch");
        writeFile(dir + "/panel.db", Testing::databaseBytes("old database"));
        writeFile(dir + "/" + picture, Testing::pictureBytes("old picture"));
        writeFile(dir + "/images/switch/101.png", Testing::pictureBytes("stale picture"));
    }

    bool stageAll(SaveStaging &staging)
    {
        QString error;
        for (const auto &[target, bytes] :
             {std::pair<QString, QByteArray>{dir + "/panel.db", Testing::databaseBytes("new database")},
              {dir + "/" + picture, Testing::pictureBytes("new picture")},
              {dir + "/images/switch/102.png", Testing::pictureBytes("added picture")}}) {
            const QString staged = staging.stage(target, &error);
            if (staged.isEmpty())
                return false;
            writeFile(staged, bytes);
        }
        return staging.addRemoval(dir + "/images/switch/101.png", &error);
    }

    // A commit killed at its rename number killAt, in a process of its own.
    void killedAt(int killAt)
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            SaveStaging staging(dir, killingRename(killAt));
            if (stageAll(staging))
                staging.commit(nullptr);
            _exit(1); // the kill did not come
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    QMap<QString, QByteArray> saved() const
    {
        return {{"images", "folder"},
                {"images/switch", "folder"},
                {picture, Testing::pictureBytes("new picture")},
                {"images/switch/102.png", Testing::pictureBytes("added picture")},
                {"panel.db", Testing::databaseBytes("new database")}};
    }

    // Whether neither the project before the save nor the one it wrote can be had from
    // tree: a file of each lacks its copy.
    static bool holdsNeitherProject(const QMap<QString, QByteArray> &tree)
    {
        const QList<QByteArray> held = tree.values();
        const auto lacksOne = [&held](const QList<QByteArray> &files) {
            return std::any_of(files.cbegin(), files.cend(),
                               [&held](const QByteArray &file) { return !held.contains(file); });
        };
        return lacksOne({Testing::databaseBytes("old database"), Testing::pictureBytes("old picture"),
                         Testing::pictureBytes("stale picture")})
            && lacksOne({Testing::databaseBytes("new database"), Testing::pictureBytes("new picture"),
                         Testing::pictureBytes("added picture")});
    }

    QString dir;
    QString picture;
};

// Fails the rename number `failAt` (counted from 0); the others rename for real.
SaveStaging::Rename failingRename(int failAt, int *calls)
{
    return [failAt, calls](const QString &from, const QString &to) {
        if ((*calls)++ == failAt)
            return false;
        return SaveStaging::replaceFile(from, to);
    };
}

// What recovery of dir tells; *whole turns false where it refused, leaving the folder as it
// was, or where it found neither project whole and offers the user what is left of either
// (*offered).
QString recovered(const QString &dir, bool *whole = nullptr, bool *offered = nullptr)
{
    const SaveRecovery::Verdict verdict = SaveRecovery::recover(dir);
    if (whole)
        *whole = verdict.outcome != SaveRecovery::Outcome::Refused && verdict.outcome != SaveRecovery::Outcome::Kept;
    if (offered)
        *offered = verdict.outcome == SaveRecovery::Outcome::Kept;
    return verdict.told;
}

// Six renames: two for each replaced file, one for the added file, one for the removal.
constexpr int RenamesOfACommit = 6;

// What the program logged while a test listened.
QStringList &loggedLines()
{
    static QStringList lines;
    return lines;
}

} // namespace

class tst_SaveStaging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commitPutsEveryFileInPlaceOrNone_data();
    void commitPutsEveryFileInPlaceOrNone();
    void saveKilledHalfWayIsUndoneByTheNextSaveOrOpen_data();
    void saveKilledHalfWayIsUndoneByTheNextSaveOrOpen();
    void completingASaveResumesAfterAKill();
    void journalRecordsTheFileAsZipWould_data();
    void journalRecordsTheFileAsZipWould();
    void recoveryCutInItsOwnRenamesJudgesRight_data();
    void recoveryCutInItsOwnRenamesJudgesRight();
    void namesReadBackExactly_data();
    void namesReadBackExactly();
    void saveStagedBesideAnUnsettledJournalIsNeverPutInPlace();
    void journalThatReadsShortKeepsEveryOnlyCopy();
    void fileRewrittenUnchangedIsOldAndNew_data();
    void fileRewrittenUnchangedIsOldAndNew();
    void newFileNotWholeKeepsItsOldCopy_data();
    void newFileNotWholeKeepsItsOldCopy();
    void journalNotWholeRemovesNoCopy_data();
    void journalNotWholeRemovesNoCopy();
    void keptCopiesGoWhereTheUserChose_data();
    void keptCopiesGoWhereTheUserChose();
    void journalCutInItsOwnRemovalKeepsNothingOut();
    void oldCopyThatCannotGoLeavesTheNewProject_data();
    void oldCopyThatCannotGoLeavesTheNewProject();
    void fileSharingTheRecordButNotItsBytesIsNotTheNewOne();
    void folderThatCannotBeListedIsNotEmpty_data();
    void folderThatCannotBeListedIsNotEmpty();
    void journalOfManyFoldersIsObeyedInLinearTime();
    void journalIsSaidToStayOnlyWhereItDoes_data();
    void journalIsSaidToStayOnlyWhereItDoes();
    void onlyWhatASaveMadeIsRemoved();
    void powerCutAtAnyMomentLeavesTheOldFilesOrTheNew();
    void failedSyncLeavesTheOldFiles();
    void leftoversOfAnAbandonedSaveAreRemoved();
    void journalNeverLeadsOutsideTheFolder_data();
    void journalNeverLeadsOutsideTheFolder();
    void journalWithoutItsStagedFilesChangesNothing_data();
    void journalWithoutItsStagedFilesChangesNothing();
    void stagingNamesFitTheFileSystem_data();
    void stagingNamesFitTheFileSystem();
    void writerWritesNothingThroughALink_data();
    void writerWritesNothingThroughALink();
    void backslashInTheFolderNameKeepsOneFolder();
    void unchangedImagesAreLeftAsTheyAre_data();
    void unchangedImagesAreLeftAsTheyAre();
    void customTextsCutShortByAFullDiskAreAFailure();
};

void tst_SaveStaging::initTestCase()
{
    QVERIFY(QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc")));
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

void tst_SaveStaging::commitPutsEveryFileInPlaceOrNone_data()
{
    QTest::addColumn<int>("failAt");
    // From the failed rename on, the drive takes no writes (a drive the system mounts
    // read-only after an error), so the old files cannot be put back either.
    QTest::addColumn<bool>("thenReadOnly");
    QTest::newRow("every rename works") << -1 << false;
    for (int i = 0; i < RenamesOfACommit; ++i) {
        QTest::addRow("rename %d fails", i) << i << false;
        QTest::addRow("rename %d fails, then the drive takes no writes", i) << i << true;
    }
}

void tst_SaveStaging::commitPutsEveryFileInPlaceOrNone()
{
    QFETCH(int, failAt);
    QFETCH(bool, thenReadOnly);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);
    int calls = 0;
    QString error;
    {
        Testing::ScriptedSaveFiles files;
        files.fault = [&](const Testing::FileCall &call, int) {
            return thenReadOnly && calls > failAt && call.kind != Testing::FileCall::Sync ? EROFS : 0;
        };
        SaveStaging staging(project.dir, failingRename(failAt, &calls));
        QVERIFY(project.stageAll(staging));
        QCOMPARE(staging.commit(&error), failAt < 0);
        QCOMPARE(error.isEmpty(), failAt < 0);
    }
    if (failAt < 0) {
        QCOMPARE(snapshot(project.dir), project.saved());
        QCOMPARE(calls, RenamesOfACommit);
        return;
    }
    // Before the first file is aside there is nothing to put back; after it, the message
    // never says the project was left as it was, and the journal stays to put it right.
    const bool mixed = thenReadOnly && failAt > 0;
    QVERIFY2(error.contains(mixed ? "failed as well" : "left as it was"), qPrintable(error));
    QVERIFY2(!mixed || error.contains(qt_error_string(EROFS)), qPrintable(error));
    QCOMPARE(snapshot(project.dir) == before, !thenReadOnly);
    recovered(project.dir);
    QCOMPARE(snapshot(project.dir), before);
}

void tst_SaveStaging::saveKilledHalfWayIsUndoneByTheNextSaveOrOpen_data()
{
    QTest::addColumn<int>("killAt");
    // The first recovery runs on a drive that takes no writes (a write-protected card, a
    // drive mounted read-only after an error); the next one on a drive that does.
    QTest::addColumn<bool>("readOnlyFirst");
    // Removed before recovery: what a cut on a drive without a journal of its own can take
    // in the middle of a rename.
    QTest::addColumn<QStringList>("lost");
    // What the folder holds in the end: "before", "saved", or "as killed" when neither
    // project is whole (and the user is offered what is left of either).
    QTest::addColumn<QString>("ends");
    for (int i = 0; i < RenamesOfACommit; ++i) {
        QTest::addRow("killed at rename %d", i) << i << false << QStringList() << "before";
        QTest::addRow("killed at rename %d, first opened read-only", i) << i << true << QStringList() << "before";
    }
    // Renames 0 to 2 set panel.db, 100.png and 101.png (to remove) aside; 3 to 5 move in.
    QTest::newRow("the old database lost") << 1 << false << QStringList{"panel.db.replaced"} << "saved";
    QTest::newRow("the old database lost, first opened read-only")
        << 1 << true << QStringList{"panel.db.replaced"} << "saved";
    QTest::newRow("an old picture lost") << 2 << false << QStringList{"images/switch/100.png.replaced"} << "saved";
    QTest::newRow("a picture to remove lost") << 3 << false << QStringList{"images/switch/101.png.replaced"} << "saved";
    QTest::newRow("both copies of a picture lost")
        << 4 << false << QStringList{"images/switch/100.png.replaced", "images/switch/100.png.saving"} << "as killed";
}

void tst_SaveStaging::saveKilledHalfWayIsUndoneByTheNextSaveOrOpen()
{
    QFETCH(int, killAt);
    QFETCH(bool, readOnlyFirst);
    QFETCH(QStringList, lost);
    QFETCH(QString, ends);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        SaveStaging staging(project.dir, killingRename(killAt));
        if (project.stageAll(staging))
            staging.commit(nullptr);
        _exit(1); // the kill did not come
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(snapshot(project.dir) != before);
    for (const QString &file : lost)
        QVERIFY(QFile::remove(project.dir + "/" + file));
    const QMap<QString, QByteArray> killed = snapshot(project.dir);
    const QString lostName = QFileInfo(lost.value(0)).completeBaseName();

    bool whole = true;
    QString found;
    if (readOnlyFirst) {
        Testing::ScriptedSaveFiles files;
        files.fault = [](const Testing::FileCall &call, int) {
            return call.kind == Testing::FileCall::Sync ? 0 : EROFS;
        };
        found = recovered(project.dir, &whole);
        // Nothing was changed. Before the first rename the project is whole as it was, and
        // only the leftovers stay; after it the folder holds two saves, and recovery says so.
        QCOMPARE(snapshot(project.dir), killed);
        QCOMPARE(whole, killAt == 0);
        if (!whole) {
            QVERIFY2(found.contains(QDir::toNativeSeparators(project.dir)) && found.contains("cut off")
                         && found.contains(qt_error_string(EROFS)),
                     qPrintable(found));
            QVERIFY2(lost.isEmpty() || found.contains(lostName), qPrintable(found));
        }
    }

    found = recovered(project.dir, &whole);
    if (ends == "before") {
        QVERIFY(whole);
        QCOMPARE(found, QString());
        QCOMPARE(snapshot(project.dir), before);
    } else if (ends == "saved") {
        // Never the only whole copy deleted: the save is completed, and the user told which
        // old files were missing.
        QVERIFY(whole);
        QCOMPARE(snapshot(project.dir), project.saved());
        QVERIFY2(found.contains(lostName) && found.contains("completed"), qPrintable(found));
    } else {
        QVERIFY(!whole);
        QCOMPARE(snapshot(project.dir), killed);
        QVERIFY2(found.contains("100.png") && found.contains("Nothing was changed"), qPrintable(found));
        // Not a refusal of every open: the user keeps what is left of either project.
        bool offered = false;
        recovered(project.dir, &whole, &offered);
        QVERIFY(offered);
    }
}

void tst_SaveStaging::completingASaveResumesAfterAKill()
{
    // The old database lost in the cut, so recovery completes the save; recovery itself is
    // killed at each of its steps, and the next one still ends with the new project whole.
    int kills = 0;
    for (int killAt = 0;; ++killAt) {
        QTemporaryDir temp;
        StagedProject project(temp.filePath("plan"));
        for (int step : {-1, killAt}) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                Testing::ScriptedSaveFiles files;
                files.realSyncs = false;
                if (step < 0) {
                    SaveStaging staging(project.dir, killingRename(1));
                    if (project.stageAll(staging))
                        staging.commit(nullptr);
                } else {
                    files.killAt = step;
                    recovered(project.dir);
                }
                _exit(1);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            if (step < 0) {
                QCOMPARE(WEXITSTATUS(status), 0);
                QVERIFY(QFile::remove(project.dir + "/panel.db.replaced"));
            } else if (WEXITSTATUS(status) == 1) {
                QVERIFY2(kills > 5, qPrintable(QString::number(kills)));
                return;
            }
        }
        ++kills;
        bool whole = false;
        const QString found = recovered(project.dir, &whole);
        QVERIFY(whole);
        QVERIFY2(snapshot(project.dir) == project.saved(), qPrintable(QStringLiteral("killed at call %1").arg(killAt)));
        // Only the database's old copy was missing when the save was judged; the pictures'
        // copies the killed recovery had removed since are no reason of the decision.
        const bool picturesMissing = found.contains("missing")
            && (found.contains("100.png") || found.contains("101.png") || found.contains("102.png"));
        QVERIFY2(!picturesMissing, qPrintable(QStringLiteral("killed at call %1: %2").arg(killAt).arg(found)));
    }
}

void tst_SaveStaging::journalRecordsTheFileAsZipWould_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("checksum");
    QTest::newRow("the check string") << QByteArray("123456789") << QByteArray("cbf43926");
    QTest::newRow("nothing") << QByteArray() << QByteArray("00000000");
    QTest::newRow("a thousand and one bytes") << QByteArray(1001, 'a') << QByteArray("7124d723");
    QByteArray every;
    for (int i = 0; i < 3 * 256; ++i)
        every += char(i);
    QTest::newRow("every byte, three times, and a tail") << every + "xyz" << QByteArray("43906281");
}

void tst_SaveStaging::journalRecordsTheFileAsZipWould()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, checksum);
    QTemporaryDir temp;
    const QString file = temp.filePath("picture.png");
    writeFile(file, bytes);
    qint64 size = -1;
    QByteArray recorded;
    QVERIFY(SaveJournal::record(file, &size, &recorded));
    QCOMPARE(size, qint64(bytes.size()));
    QCOMPARE(recorded.toHex(), checksum);
    QCOMPARE(SaveJournal::checksum(bytes).toHex(), checksum);
}

void tst_SaveStaging::recoveryCutInItsOwnRenamesJudgesRight_data()
{
    QTest::addColumn<int>("killAt");
    // The old database lost in the commit's cut as well, so recovery completes the save.
    QTest::addColumn<bool>("oldLost");
    for (int i = 1; i < RenamesOfACommit; ++i) {
        QTest::addRow("undo after a kill at rename %d", i) << i << false;
        QTest::addRow("completion after a kill at rename %d", i) << i << true;
    }
}

void tst_SaveStaging::recoveryCutInItsOwnRenamesJudgesRight()
{
    QFETCH(int, killAt);
    QFETCH(bool, oldLost);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);
    project.killedAt(killAt);
    if (oldLost)
        QVERIFY(QFile::remove(project.dir + "/panel.db.replaced"));
    const QMap<QString, QByteArray> killed = snapshot(project.dir);

    // A cut inside each rename of recovery, as a drive without a journal of its own tears
    // it: the file is gone from its old name and not yet under the new one.
    int tears = 0;
    for (int tearAt = 0;; ++tearAt) {
        Testing::PowerCut::materialize(project.dir, killed);
        int renames = 0;
        bool torn = false;
        {
            Testing::ScriptedSaveFiles files;
            files.realSyncs = false;
            files.fault = [&](const Testing::FileCall &call, int) {
                if (call.kind != Testing::FileCall::Rename || renames++ != tearAt)
                    return 0;
                torn = QFile::remove(call.path);
                return EIO;
            };
            recovered(project.dir);
        }
        if (!torn)
            break;
        ++tears;
        const QMap<QString, QByteArray> cut = snapshot(project.dir);
        bool whole = false;
        bool offered = false;
        const QString found = recovered(project.dir, &whole, &offered);
        const QMap<QString, QByteArray> left = snapshot(project.dir);
        const QString where = QStringLiteral("torn at rename %1 of recovery: %2").arg(tearAt).arg(found);
        if (whole) {
            QVERIFY2(left == before || left == project.saved(), qPrintable(where));
        } else {
            // Neither project only where a file truly has no copy left, and nothing changed;
            // the user keeps what is left of either, or learns of the disk check.
            QVERIFY2(StagedProject::holdsNeitherProject(cut), qPrintable(where));
            QCOMPARE(left, cut);
            QVERIFY2(found.contains("Neither") && (offered || found.contains("disk check")), qPrintable(where));
        }
    }
    QVERIFY(tears > 0);
}

void tst_SaveStaging::namesReadBackExactly_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("a blank at the end") << "light.png ";
    QTest::newRow("a tab") << "light\t1.png";
    QTest::newRow("a carriage return") << "light\r.png";
    QTest::newRow("a line break") << "light\n1.png";
    QTest::newRow("a percent sign") << "light%0A.png";
    QTest::newRow("blanks only") << "   ";
}

void tst_SaveStaging::namesReadBackExactly()
{
    QFETCH(QString, picture);
    // Killed at every rename of the commit, and settled by undoing it or, with the old
    // database lost, by completing it: either way the file of that name is found.
    for (int killAt = 1; killAt < RenamesOfACommit; ++killAt) {
        for (const bool oldLost : {false, true}) {
            QTemporaryDir temp;
            StagedProject project(temp.filePath("plan"), picture);
            const QMap<QString, QByteArray> before = snapshot(project.dir);
            project.killedAt(killAt);
            if (oldLost)
                QVERIFY(QFile::remove(project.dir + "/panel.db.replaced"));
            bool whole = false;
            const QString found = recovered(project.dir, &whole);
            const QString where = QStringLiteral("killed at rename %1%2: %3")
                                      .arg(killAt)
                                      .arg(oldLost ? ", old database lost" : "", found);
            QVERIFY2(whole, qPrintable(where));
            QVERIFY2(snapshot(project.dir) == (oldLost ? project.saved() : before), qPrintable(where));
        }
    }
}

void tst_SaveStaging::saveStagedBesideAnUnsettledJournalIsNeverPutInPlace()
{
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    // Killed once the new database was in place, its old copy lost: recovery completes the
    // save, but the disk does not confirm its last step, so its journal stays.
    project.killedAt(4);
    QVERIFY(QFile::remove(project.dir + "/panel.db.replaced"));
    bool whole = false;
    QString found;
    {
        Testing::ScriptedSaveFiles files;
        bool moved = false;
        files.fault = [&](const Testing::FileCall &call, int) {
            moved = moved || call.kind == Testing::FileCall::Rename;
            return moved && call.kind == Testing::FileCall::Sync ? EIO : 0;
        };
        found = recovered(project.dir, &whole);
    }
    QVERIFY2(whole && found.contains(qt_error_string(EIO)), qPrintable(found));
    QVERIFY(QFileInfo::exists(SaveStaging::journalPath(project.dir)));
    QCOMPARE(readFile(project.dir + "/panel.db"), Testing::databaseBytes("new database"));

    // A later save cut off while it wrote its database beside that journal.
    writeFile(project.dir + "/panel.db.saving", "half a database");
    found = recovered(project.dir, &whole);
    QVERIFY2(whole, qPrintable(found));
    QCOMPARE(snapshot(project.dir), project.saved());
}

void tst_SaveStaging::journalThatReadsShortKeepsEveryOnlyCopy()
{
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    // Killed with the old database aside and the new one not yet in: both are only copies.
    project.killedAt(3);
    QVERIFY(!QFileInfo::exists(project.dir + "/panel.db"));
    const QMap<QString, QByteArray> killed = snapshot(project.dir);
    QString found;
    // Counted in processor time, which a busy machine does not stretch as it stretches the
    // clock on the wall.
    const std::clock_t started = std::clock();
    {
        // A journal whose clusters a cut freed: its size says more than a read gives.
        Testing::ScriptedSaveFiles files;
        files.readable = [](const QString &path) {
            return path.endsWith("/save.journal") ? QFileInfo(path).size() / 2 : -1;
        };
        found = recovered(project.dir);
    }
    const long used = long((std::clock() - started) * 1000 / CLOCKS_PER_SEC);
    QVERIFY2(used < 5000, qPrintable(QString::number(used)));
    QVERIFY2(found.contains("cannot be read whole"), qPrintable(found));
    // Without the journal's records no copy is told from its file: every one stays, the
    // journal with them, and each is named.
    QCOMPARE(snapshot(project.dir), killed);
    for (const QString kept :
         {"panel.db.replaced", "panel.db.saving", "images/switch/101.png.replaced", "images/switch/102.png.saving"})
        QVERIFY2(found.contains(QDir::toNativeSeparators(kept)), qPrintable(found));
}

void tst_SaveStaging::fileRewrittenUnchangedIsOldAndNew_data()
{
    QTest::addColumn<int>("killAt");
    // The picture's new copy, still waiting under its staging name, is cut short.
    QTest::addColumn<bool>("stagedPictureCut");
    for (int i = 0; i < RenamesOfACommit; ++i)
        QTest::addRow("killed at rename %d", i) << i << false;
    // Renames 0 to 3 come before the picture moves in.
    for (int i = 0; i < 4; ++i)
        QTest::addRow("killed at rename %d, the staged picture cut short", i) << i << true;
}

void tst_SaveStaging::fileRewrittenUnchangedIsOldAndNew()
{
    QFETCH(int, killAt);
    QFETCH(bool, stagedPictureCut);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    // A save that changes no page data writes the database byte for byte as it was.
    writeFile(project.dir + "/panel.db", Testing::databaseBytes("new database"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);
    project.killedAt(killAt);
    if (stagedPictureCut)
        writeFile(project.dir + "/" + project.picture + ".saving", "new pic");

    bool whole = false;
    const QString found = recovered(project.dir, &whole);
    // The database at its own name beside its waiting copy is the old one as much as the
    // new: nothing is missing, so nothing is completed on that ground, and a new copy not
    // whole beside it keeps no one out of the old project.
    QVERIFY2(whole, qPrintable(found));
    const QMap<QString, QByteArray> left = snapshot(project.dir);
    QVERIFY2(left == before || (!stagedPictureCut && left == project.saved()), qPrintable(found));
    QVERIFY2(!found.contains("missing"), qPrintable(found));
    QCOMPARE(found.isEmpty(), left == before);
}

void tst_SaveStaging::newFileNotWholeKeepsItsOldCopy_data()
{
    QTest::addColumn<int>("killAt");
    QTest::addColumn<bool>("unreadable"); // else cut short
    // Rename 3 moves the database in: killed at 4 and 5 it is in place, its old copy aside.
    for (int i : {4, 5}) {
        QTest::addRow("killed at rename %d, the new database cut short", i) << i << false;
        QTest::addRow("killed at rename %d, the new database unreadable", i) << i << true;
    }
}

void tst_SaveStaging::newFileNotWholeKeepsItsOldCopy()
{
    QFETCH(int, killAt);
    QFETCH(bool, unreadable);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);
    project.killedAt(killAt);
    const QString database = project.dir + "/panel.db";
    QCOMPARE(readFile(database), Testing::databaseBytes("new database"));
    if (!unreadable)
        writeFile(database, "new data");

    bool whole = false;
    QString found;
    {
        // A card whose reads of the new database stop half-way; the old one, put back, reads whole.
        Testing::ScriptedSaveFiles card;
        card.readable = [&](const QString &path) {
            return unreadable && path == database && readFile(path) == Testing::databaseBytes("new database")
                ? QFileInfo(path).size() / 2
                : -1;
        };
        found = recovered(project.dir, &whole);
    }
    // Neither the old database nor the new one: the copy set aside is the old one, and it
    // comes back with the rest of the project as it was.
    QVERIFY2(whole, qPrintable(found));
    QCOMPARE(snapshot(project.dir), before);
    QVERIFY2(found.contains("panel.db") && found.contains("undone") && !found.contains("missing"), qPrintable(found));
}

void tst_SaveStaging::journalNotWholeRemovesNoCopy_data()
{
    QTest::addColumn<int>("killAt");
    QTest::addColumn<QString>("journal");
    for (int i = 0; i < RenamesOfACommit; ++i) {
        for (const char *journal : {"torn", "of an earlier version", "naming a file twice"})
            QTest::addRow("killed at rename %d, a journal %s", i, journal) << i << QString(journal);
    }
}

void tst_SaveStaging::journalNotWholeRemovesNoCopy()
{
    QFETCH(int, killAt);
    QFETCH(QString, journal);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    project.killedAt(killAt);
    const QString journalPath = SaveStaging::journalPath(project.dir);
    writeFile(journalPath, Testing::damagedJournal(readFile(journalPath), journal));
    const QMap<QString, QByteArray> killed = snapshot(project.dir);

    const SaveRecovery::Verdict verdict = SaveRecovery::recover(project.dir);
    const QString &found = verdict.told;
    // Without the journal's records nothing tells a copy from the file it stands for: each
    // stays, named as what it is, and the journal stays with them, so the next open does not
    // take them for the leftovers of a save that finished. The verdict says so, and holds
    // the copies the user chooses between.
    QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Kept && found.contains("cannot be read whole"),
             qPrintable(found));
    QCOMPARE(snapshot(project.dir), killed);
    QStringList copies = verdict.older + verdict.written;
    QStringList left;
    for (auto it = killed.cbegin(); it != killed.cend(); ++it) {
        if (it.key().endsWith(".replaced") || it.key().endsWith(".saving"))
            left << it.key();
    }
    copies.sort();
    QCOMPARE(copies, left);
    const int before = int(found.indexOf("from before that save"));
    const int wrote = int(found.indexOf("that save wrote"));
    QVERIFY2(before > 0 && wrote > before, qPrintable(found));
    for (auto it = killed.cbegin(); it != killed.cend(); ++it) {
        const QString name = QDir::toNativeSeparators(it.key());
        if (it.key().endsWith(".replaced"))
            QVERIFY2(found.indexOf(name) > before && found.indexOf(name) < wrote, qPrintable(found));
        else if (it.key().endsWith(".saving"))
            QVERIFY2(found.indexOf(name) > wrote, qPrintable(found));
    }
    recovered(project.dir);
    QCOMPARE(snapshot(project.dir), killed);
}

void tst_SaveStaging::keptCopiesGoWhereTheUserChose_data()
{
    QTest::addColumn<int>("killAt");
    QTest::addColumn<bool>("before"); // else the project that save wrote
    QTest::addColumn<QString>("pictureName");
    // What is left of the journal: its heading only, or every line but the seal.
    QTest::addColumn<bool>("linesLeft");
    // Its copies' names shortened to fit (82 Chinese characters, 246 bytes with ".png").
    const QString longName = QString(82, QChar(0x753b)) + ".png";
    for (int i = 0; i < RenamesOfACommit; ++i) {
        for (const bool before : {true, false}) {
            const char *kept = before ? "the project before that save" : "the project that save wrote";
            QTest::addRow("killed at rename %d, %s", i, kept) << i << before << QString("100.png") << false;
            QTest::addRow("killed at rename %d, %s, a long name", i, kept) << i << before << longName << false;
            QTest::addRow("killed at rename %d, %s, a long name the journal names", i, kept)
                << i << before << longName << true;
        }
    }
}

void tst_SaveStaging::keptCopiesGoWhereTheUserChose()
{
    QFETCH(int, killAt);
    QFETCH(bool, before);
    QFETCH(QString, pictureName);
    QFETCH(bool, linesLeft);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"), pictureName);
    const QMap<QString, QByteArray> old = snapshot(project.dir);
    project.killedAt(killAt);
    const QMap<QString, QByteArray> killed = snapshot(project.dir);
    const QString journal = SaveStaging::journalPath(project.dir);
    const QByteArray written = readFile(journal);
    writeFile(journal, linesLeft ? written.left(written.lastIndexOf("end\t")) : written.left(40));
    const SaveRecovery::Verdict kept = SaveRecovery::recover(project.dir);
    QCOMPARE(kept.outcome, SaveRecovery::Outcome::Kept);
    // A copy under a shortened name stands for the file at its name, or one the journal
    // still names; with neither, nothing tells which file it is.
    const QString picture = project.dir + "/" + project.picture;
    const bool shortened = SaveStaging::stagedName(picture) != picture + ".saving";
    QCOMPARE(shortened, pictureName != "100.png");
    const bool unmatched = shortened && !linesLeft && !QFileInfo::exists(picture);
    QMap<QString, QByteArray> copies;
    for (const QString &copy : {SaveStaging::stagedName(picture), SaveStaging::replacedName(picture)}) {
        if (QFileInfo::exists(copy))
            copies.insert(QDir(project.dir).relativeFilePath(copy), readFile(copy));
    }
    QCOMPARE(kept.unmatched.size(), unmatched ? copies.size() : 0);

    const SaveRecovery::Verdict verdict =
        SaveRecovery::keep(project.dir, kept, before ? SaveRecovery::Choice::Before : SaveRecovery::Choice::Written);
    QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Settled, qPrintable(verdict.told));
    // Every copy of the chosen project in its place, every other copy and the journal gone.
    // A file the save was to remove stays where the cut came before it was set aside: with
    // no journal to read, nothing tells it from a file of the project.
    QMap<QString, QByteArray> chosen = before ? old : project.saved();
    // Where the journal's line of it is left, that file is known as one the project that
    // save wrote has no copy of, and named as what the project reads.
    const bool staleNamed = !before && killAt < 3 && linesLeft;
    if (!before && killAt < 3)
        chosen.insert("images/switch/101.png", Testing::pictureBytes("stale picture"));
    if (staleNamed)
        QVERIFY2(verdict.told.contains("images/switch/101.png") && verdict.told.contains("which the project reads"),
                 qPrintable(verdict.told));
    // A file with a copy of the other project only and nothing at its name (one the save
    // added, or set aside to remove) keeps that copy, set aside under a name of its own and
    // named: nothing tells it from a file whose copy of the chosen project a cut took, and the
    // copy may be the last of the file.
    const auto keptName = [&project](const QString &copy) {
        return QDir(project.dir).relativeFilePath(SaveStaging::besideName(project.dir + "/" + copy, ".kept"));
    };
    const QStringList &chosenCopies = before ? kept.older : kept.written;
    const QStringList &otherCopies = before ? kept.written : kept.older;
    QSet<QString> withChosenCopy;
    for (const QString &copy : chosenCopies)
        withChosenCopy.insert(kept.fileOf.value(copy));
    QStringList keptAside;
    for (const QString &copy : otherCopies) {
        const QString file = kept.fileOf.value(copy);
        if (file.isEmpty() || killed.contains(file) || withChosenCopy.contains(file))
            continue;
        chosen.insert(keptName(copy), killed.value(copy));
        keptAside << keptName(copy);
    }
    if (unmatched) {
        // Neither moved nor removed under their names, but kept under names of their own, and
        // named.
        chosen.remove(project.picture);
        for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
            chosen.insert(keptName(it.key()), it.value());
            QVERIFY2(verdict.told.contains(keptName(it.key())), qPrintable(verdict.told));
        }
    }
    for (const QString &copy : std::as_const(keptAside))
        QVERIFY2(verdict.told.contains(copy), qPrintable(verdict.told));
    if (!unmatched && keptAside.isEmpty() && !staleNamed)
        QCOMPARE(verdict.told, QString());
    QCOMPARE(snapshot(project.dir), chosen);
    QCOMPARE(recovered(project.dir), QString());
    QCOMPARE(snapshot(project.dir), chosen);
}

void tst_SaveStaging::journalCutInItsOwnRemovalKeepsNothingOut()
{
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QString journal = SaveStaging::journalPath(project.dir);
    // The commit ended by a cut as it removed its journal, which the cut left unreadable.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        Testing::ScriptedSaveFiles files;
        files.realSyncs = false;
        files.fault = [&](const Testing::FileCall &call, int) {
            if (call.kind == Testing::FileCall::Remove && call.path == journal)
                _exit(0);
            return 0;
        };
        SaveStaging staging(project.dir);
        if (project.stageAll(staging))
            staging.commit(nullptr);
        _exit(1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    writeFile(journal, readFile(journal).left(30));

    // Every old copy went before the journal: nothing is left that it could protect, so it
    // goes, and the folder holds the project the save wrote.
    bool whole = false;
    const QString found = recovered(project.dir, &whole);
    QVERIFY2(whole && found.contains("removed"), qPrintable(found));
    QCOMPARE(snapshot(project.dir), project.saved());
    QCOMPARE(recovered(project.dir), QString());
}

void tst_SaveStaging::oldCopyThatCannotGoLeavesTheNewProject_data()
{
    QTest::addColumn<int>("failing"); // which removal of an old copy fails
    QTest::newRow("the first") << 0;
    QTest::newRow("the second") << 1;
}

void tst_SaveStaging::oldCopyThatCannotGoLeavesTheNewProject()
{
    QFETCH(int, failing);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QString journal = SaveStaging::journalPath(project.dir);
    QString error;
    QString warning;
    {
        Testing::ScriptedSaveFiles files;
        int removals = 0;
        files.fault = [&](const Testing::FileCall &call, int) {
            const bool copy = call.kind == Testing::FileCall::Remove && call.path.endsWith(".replaced");
            return copy && removals++ == failing ? EIO : 0;
        };
        SaveStaging staging(project.dir);
        QVERIFY(project.stageAll(staging));
        // Every new file is in place and on the disk: the save counts, and the copy that may
        // have been left damaged is never put back.
        QVERIFY2(staging.commit(&error), qPrintable(error));
        warning = staging.warning();
    }
    QVERIFY2(warning.contains("copies from before this save could not all be removed")
                 && warning.contains(qt_error_string(EIO)),
             qPrintable(warning));
    QVERIFY(QFileInfo::exists(journal));
    for (const QString &name : {QString("panel.db"), project.picture, QString("images/switch/102.png")})
        QCOMPARE(readFile(project.dir + "/" + name), project.saved().value(name));
    // The next open finishes the save; only once a copy had gone does it say it finished one.
    const QString found = recovered(project.dir);
    QVERIFY2(failing == 0 ? found.isEmpty() : found.contains("That is finished now"), qPrintable(found));
    QCOMPARE(snapshot(project.dir), project.saved());
}

void tst_SaveStaging::fileSharingTheRecordButNotItsBytesIsNotTheNewOne()
{
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    // The old picture shares the new one's size and CRC-32, though not its bytes.
    const QByteArray forged = Testing::sameRecordOtherBytes(Testing::pictureBytes("new picture"));
    QCOMPARE(forged.size(), Testing::pictureBytes("new picture").size());
    QCOMPARE(SaveJournal::checksum(forged), SaveJournal::checksum(Testing::pictureBytes("new picture")));
    QVERIFY(forged != Testing::pictureBytes("new picture"));
    const QString picture = project.dir + "/" + project.picture;
    writeFile(picture, forged);
    // Killed with the database aside, the picture not yet; then a cut took the database's
    // old copy, so the save is completed.
    project.killedAt(1);
    QVERIFY(QFile::remove(project.dir + "/panel.db.replaced"));
    QCOMPARE(readFile(picture), forged);

    bool whole = false;
    const QString found = recovered(project.dir, &whole);
    // Taken for old and new at once, the old picture would have stayed and the new one
    // gone as its duplicate.
    QVERIFY2(whole, qPrintable(found));
    QCOMPARE(snapshot(project.dir), project.saved());
}

void tst_SaveStaging::folderThatCannotBeListedIsNotEmpty_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("remedy");
    QTest::newRow("a read that fails") << EIO << "disk check";
    QTest::newRow("no read permission") << EACCES << "read permission on that folder";
}

void tst_SaveStaging::folderThatCannotBeListedIsNotEmpty()
{
    QFETCH(int, error);
    QFETCH(QString, remedy);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    // A cut left a picture's two copies and a journal that cannot be read whole; the
    // picture's folder cannot be listed.
    const QString folder = project.dir + "/images/switch";
    QVERIFY(QFile::rename(project.dir + "/" + project.picture, project.dir + "/" + project.picture + ".replaced"));
    writeFile(project.dir + "/" + project.picture + ".saving", Testing::pictureBytes("new picture"));
    writeFile(SaveStaging::journalPath(project.dir), "panelconfig save journal 1\nrepl");
    const QMap<QString, QByteArray> cut = snapshot(project.dir);

    SaveRecovery::Verdict verdict;
    {
        Testing::ScriptedSaveFiles files;
        files.listable = [&](const QString &listed) { return listed != folder; };
        files.listError = error;
        verdict = SaveRecovery::recover(project.dir);
    }
    // Taken for an empty folder, it would leave the journal protecting nothing, and the
    // journal would go. The refusal names the folder, the system's reason and what helps.
    const QString &told = verdict.told;
    QVERIFY2(verdict.outcome == SaveRecovery::Outcome::Refused && told.contains("cannot be listed")
                 && told.contains(QDir::toNativeSeparators(folder)) && told.contains(qt_error_string(error))
                 && told.contains(remedy),
             qPrintable(told));
    QCOMPARE(snapshot(project.dir), cut);
}

void tst_SaveStaging::journalOfManyFoldersIsObeyedInLinearTime()
{
    // A sealed journal from a drive, naming a picture in each of many folders none of which is
    // there: what recovery does for it, and what it logs, grows with the number of entries.
    QTemporaryDir temp;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { loggedLines().append(message); });
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    const auto recoveryTime = [&](int count) {
        const QString dir = temp.filePath(QString::number(count));
        QDir().mkpath(dir);
        writeFile(dir + "/panel.db", Testing::databaseBytes("a database"));
        QList<SaveJournal::Entry> entries;
        for (int i = 0; i < count; ++i) {
            SaveJournal::Entry entry;
            entry.kind = SaveJournal::Kind::Replace;
            entry.name = QStringLiteral("images/f%1/p.png").arg(i);
            entry.size = 1;
            entry.checksum = SaveJournal::checksum("p");
            entries.append(entry);
        }
        writeFile(SaveStaging::journalPath(dir), SaveJournal::format(entries));
        const double start = cpuSeconds();
        const SaveRecovery::Verdict verdict = SaveRecovery::recover(dir);
        const double spent = cpuSeconds() - start;
        // The message names the first ten.
        [&] {
            QVERIFY2(verdict.told.contains(QStringLiteral("and %1 more").arg(count - 10)) && verdict.told.size() < 2000,
                     qPrintable(verdict.told.left(2000)));
        }();
        return spent;
    };
    const double few = recoveryTime(10000);
    const double many = recoveryTime(80000);
    qInstallMessageHandler(previous);
    // Eight times the entries, about eight times the time; a step that looked each entry up
    // in a list would take sixty-four.
    QVERIFY2(many < 12 * few, qPrintable(QStringLiteral("%1 s against %2 s").arg(many).arg(few)));
    for (const QString &line : std::as_const(loggedLines()))
        QVERIFY2(line.size() < 2000, qPrintable(line.left(200)));
    loggedLines().clear();
}

void tst_SaveStaging::journalIsSaidToStayOnlyWhereItDoes_data()
{
    QTest::addColumn<bool>("removalFails"); // else only the sync after it
    QTest::newRow("its removal fails") << true;
    QTest::newRow("the sync after its removal fails") << false;
}

void tst_SaveStaging::journalIsSaidToStayOnlyWhereItDoes()
{
    QFETCH(bool, removalFails);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QString journal = SaveStaging::journalPath(project.dir);
    writeFile(journal,
              Testing::journalOf({{SaveJournal::Kind::Replace, "panel.db", Testing::databaseBytes("new database")}}));

    SaveRecovery::Verdict verdict;
    {
        Testing::ScriptedSaveFiles files;
        files.realSyncs = false;
        bool removed = false;
        files.fault = [&](const Testing::FileCall &call, int) {
            if (call.kind == Testing::FileCall::Remove && call.path == journal) {
                removed = true;
                return removalFails ? EIO : 0;
            }
            return removed && call.kind == Testing::FileCall::Sync ? EIO : 0;
        };
        verdict = SaveRecovery::recover(project.dir);
    }
    QCOMPARE(QFileInfo::exists(journal), removalFails);
    const QString &told = verdict.told;
    QVERIFY2(told.contains(qt_error_string(EIO)), qPrintable(told));
    if (removalFails) {
        QCOMPARE(verdict.outcome, SaveRecovery::Outcome::Unconfirmed);
        QVERIFY2(told.contains("stays until the drive takes writes"), qPrintable(told));
    } else {
        // Gone, though the disk did not confirm it: nothing keeps a save out.
        QCOMPARE(verdict.outcome, SaveRecovery::Outcome::Settled);
        QVERIFY2(told.contains("was removed") && !told.contains("stays"), qPrintable(told));
    }
}

void tst_SaveStaging::onlyWhatASaveMadeIsRemoved()
{
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    // Pictures of the user's whose names look like what a save leaves behind.
    QVERIFY(QDir().mkpath(project.dir + "/images/screensaver"));
    const QStringList users{"images/screensaver/save.journal.png", "images/screensaver/save.journal",
                            "images/screensaver/holiday.saving", "images/screensaver/beach.replaced",
                            "images/switch/200.png.saving"};
    for (const QString &name : users)
        writeFile(project.dir + "/" + name, "the user's");
    // What an abandoned save left beside the files it was writing.
    writeFile(project.dir + "/images/switch/100.png.saving", "half a picture");
    writeFile(project.dir + "/panel.db.saving-journal", "journal");
    writeFile(project.dir + "/save.journal.saving", "half a journal");

    recovered(project.dir);
    for (const QString &name : users)
        QCOMPARE(readFile(project.dir + "/" + name), QByteArray("the user's"));
    for (const QString name : {"images/switch/100.png.saving", "panel.db.saving-journal", "save.journal.saving"})
        QVERIFY2(!QFileInfo::exists(project.dir + "/" + name), qPrintable(name));
}

void tst_SaveStaging::powerCutAtAnyMomentLeavesTheOldFilesOrTheNew()
{
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);
    Testing::ScriptedSaveFiles files;
    files.realSyncs = false;
    {
        SaveStaging staging(project.dir);
        QVERIFY(project.stageAll(staging));
        QString error;
        QVERIFY2(staging.commit(&error), qPrintable(error));
    }
    QCOMPARE(snapshot(project.dir), project.saved());

    const Testing::PowerCut cut(project.dir, before, files.calls);
    QVERIFY2(cut.problem().isEmpty(), qPrintable(cut.problem()));
    const QList<Testing::PowerCut::State> states = cut.states();
    QVERIFY(states.size() > 20);
    for (const Testing::PowerCut::State &state : states) {
        Testing::PowerCut::materialize(project.dir, state.tree);
        recovered(project.dir);
        const QMap<QString, QByteArray> left = Testing::withoutOrphanedCopies(snapshot(project.dir));
        QVERIFY2(left == before || left == project.saved(),
                 qPrintable(QStringLiteral("cut after call %1 with %2 on the disk").arg(state.cut).arg(state.kept)));
    }
}

void tst_SaveStaging::failedSyncLeavesTheOldFiles()
{
    // Every sync of a commit before the journal goes, failed in turn.
    for (int n = 0;; ++n) {
        QTemporaryDir temp;
        StagedProject project(temp.filePath("plan"));
        const QMap<QString, QByteArray> before = snapshot(project.dir);
        Testing::ScriptedSaveFiles files;
        files.realSyncs = false;
        int syncs = 0;
        QString failed;
        files.fault = [&](const Testing::FileCall &call, int) {
            if (call.kind != Testing::FileCall::Sync || syncs++ != n)
                return 0;
            failed = call.path;
            return EIO;
        };
        SaveStaging staging(project.dir);
        QVERIFY(project.stageAll(staging));
        QString error;
        const bool committed = staging.commit(&error);
        if (failed.isEmpty()) {
            QVERIFY(committed);
            QVERIFY2(n > 8, qPrintable(QString::number(n)));
            break;
        }
        if (committed) {
            // Only a sync after the new files were in place: the warning says what a power cut
            // now would bring back, and that recovery keeps the project this save wrote.
            const QString warning = staging.warning();
            QVERIFY2(warning.contains(qt_error_string(EIO)) && !warning.contains("as it was before"),
                     qPrintable(warning));
            QVERIFY2(!warning.contains("copies from before this save") || warning.contains("the one this save wrote"),
                     qPrintable(warning));
            QCOMPARE(snapshot(project.dir).value("panel.db"), Testing::databaseBytes("new database"));
            continue;
        }
        QVERIFY2(error.contains(qt_error_string(EIO)) && error.contains(QFileInfo(failed).fileName().remove(".saving")),
                 qPrintable(error + " / " + failed));
        QCOMPARE(snapshot(project.dir), before);
    }
}

void tst_SaveStaging::leftoversOfAnAbandonedSaveAreRemoved()
{
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);
    // A save that never got as far as its journal: staged files and SQLite's journal of
    // the staged database.
    writeFile(project.dir + "/panel.db.saving", "half a database");
    writeFile(project.dir + "/panel.db.saving-journal", "journal");
    writeFile(project.dir + "/images/switch/100.png.saving", "half a picture");
    QVERIFY(snapshot(project.dir) != before);

    recovered(project.dir);
    QCOMPARE(snapshot(project.dir), before);

    // Beside a file that does not read whole (a worn card), or beside a set-aside copy, a
    // staged copy may be the last whole one of its file: it stays (beside a file not whole,
    // under a name of its own that no later save writes over), and the others go.
    writeFile(project.dir + "/panel.db.saving", "half a database");
    writeFile(project.dir + "/images/switch/100.png.saving", Testing::pictureBytes("the last whole picture"));
    writeFile(project.dir + "/images/switch/101.png.saving", Testing::pictureBytes("a picture"));
    writeFile(project.dir + "/images/switch/101.png.replaced", "its other copy");
    const QString worn = project.dir + "/images/switch/100.png";
    {
        Testing::ScriptedSaveFiles card;
        card.readable = [&](const QString &path) { return path == worn ? qint64(1) : qint64(-1); };
        recovered(project.dir);
    }
    QMap<QString, QByteArray> left = before;
    left.insert("images/switch/100.png.saving.kept", Testing::pictureBytes("the last whole picture"));
    left.insert("images/switch/101.png.saving", Testing::pictureBytes("a picture"));
    left.insert("images/switch/101.png.replaced", "its other copy");
    QCOMPARE(snapshot(project.dir), left);
}

void tst_SaveStaging::journalNeverLeadsOutsideTheFolder_data()
{
    QTest::addColumn<QString>("name");
    // What panel.db holds once recovery is done.
    QTest::addColumn<QByteArray>("database");
    // A name outside the folder makes the journal one no save of this program writes: it is
    // obeyed in nothing, and every copy stays.
    QTest::newRow("above the folder") << "../letter.txt" << Testing::databaseBytes("old database");
    QTest::newRow("an absolute path") << "/etc/hostname" << Testing::databaseBytes("old database");
    // Obeyed in the rest: the database beside its set-aside copy is not the new one, so the
    // save is undone and the copy comes back.
    QTest::newRow("through a link") << "images/linked/notes.txt" << Testing::databaseBytes("older database");
}

void tst_SaveStaging::journalNeverLeadsOutsideTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, database);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    writeFile(temp.filePath("letter.txt"), "mine");
    writeFile(temp.filePath("letter.txt.replaced"), "someone else's");
    QVERIFY(QDir().mkpath(temp.filePath("elsewhere")));
    writeFile(temp.filePath("elsewhere/notes.txt"), "notes");
    writeFile(temp.filePath("elsewhere/notes.txt.replaced"), "other notes");
    QVERIFY(QFile::link(temp.filePath("elsewhere"), project.dir + "/images/linked"));
    writeFile(project.dir + "/save.journal",
              Testing::journalOf({{SaveJournal::Kind::Replace, name, "new"},
                                  {SaveJournal::Kind::Replace, "panel.db", Testing::databaseBytes("new database")}}));
    writeFile(project.dir + "/panel.db.replaced", Testing::databaseBytes("older database"));
    const QMap<QString, QByteArray> outside = snapshot(temp.filePath("elsewhere"));

    recovered(project.dir);
    QCOMPARE(readFile(temp.filePath("letter.txt")), QByteArray("mine"));
    QCOMPARE(readFile(temp.filePath("letter.txt.replaced")), QByteArray("someone else's"));
    QCOMPARE(snapshot(temp.filePath("elsewhere")), outside);
    QCOMPARE(readFile(project.dir + "/panel.db"), database);
}

void tst_SaveStaging::journalWithoutItsStagedFilesChangesNothing_data()
{
    using Kind = SaveJournal::Kind;
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("named"); // what the message shows of it
    QTest::newRow("an added database") << Testing::journalOf(
        {{Kind::Add, "panel.db", Testing::databaseBytes("new database")}})
                                       << "add panel.db";
    QTest::newRow("a replaced database") << Testing::journalOf(
        {{Kind::Replace, "panel.db", Testing::databaseBytes("new database")}})
                                         << "replace panel.db";
    QTest::newRow("a removed picture") << Testing::journalOf({{Kind::Remove, "images/switch/101.png", {}}})
                                       << "remove images/switch/101.png";
    QTest::newRow("every file of a save")
        << Testing::journalOf({{Kind::Replace, "panel.db", Testing::databaseBytes("new database")},
                               {Kind::Replace, "images/switch/100.png", Testing::pictureBytes("new picture")},
                               {Kind::Add, "images/switch/102.png", Testing::pictureBytes("added picture")},
                               {Kind::Remove, "images/switch/101.png", {}}})
        << "add images/switch/102.png";
    const QByteArray whole = Testing::journalOf({{Kind::Add, "panel.db", Testing::databaseBytes("new database")}});
    QTest::newRow("a journal cut short") << whole.left(whole.lastIndexOf("end")) << "cannot be read whole";
    QTest::newRow("a journal of another program") << QByteArray("version 2\nend\n") << "cannot be read whole";
    QTest::newRow("an empty journal") << QByteArray() << "cannot be read whole";
}

void tst_SaveStaging::journalWithoutItsStagedFilesChangesNothing()
{
    QFETCH(QByteArray, journal);
    QFETCH(QString, named);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);
    writeFile(project.dir + "/save.journal", journal);

    const QString found = recovered(project.dir);

    // Without a file under a staging name no save was cut off here: the project stays as
    // it is, and the user is told what was found.
    QCOMPARE(snapshot(project.dir), before);
    QVERIFY2(found.contains(QDir::toNativeSeparators(project.dir + "/save.journal")), qPrintable(found));
    QVERIFY2(found.contains(named), qPrintable(found));
    // The files it names may stand in their places (as the database does here): the message
    // never calls them absent.
    QVERIFY2(!found.contains(QStringLiteral("are there")) && !found.contains(QStringLiteral("missing")),
             qPrintable(found));
    // Once said, the journal is gone: the next open is quiet.
    QCOMPARE(recovered(project.dir), QString());
}

void tst_SaveStaging::stagingNamesFitTheFileSystem_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("249 bytes") << QString(249, 'a');
    QTest::newRow("255 bytes") << QString(255, 'b');
    QTest::newRow("254 bytes of two-byte letters") << QString(127, QChar(0xe4));
    QTest::newRow("255 bytes of three-byte letters") << QString(85, QChar(0x4e2d));
    const char32_t face = U'\U0001F600';
    QTest::newRow("252 bytes of four-byte letters") << QString::fromUcs4(&face, 1).repeated(63);
    QTest::newRow("short") << QString("short.png");
}

void tst_SaveStaging::stagingNamesFitTheFileSystem()
{
    QFETCH(QString, name);
    QTemporaryDir temp;
    StagedProject project(temp.filePath("plan"));
    // A picture's name is the user's, of any length; the folder is one a save writes.
    const QString folder = project.dir + "/images/switch";
    const QString target = folder + "/" + name;
    writeFile(target, Testing::pictureBytes("old"));
    const QMap<QString, QByteArray> before = snapshot(project.dir);

    const QString staged = SaveStaging::stagedName(target);
    const QString stagedName = QFileInfo(staged).fileName();
    QVERIFY2(QFile::encodeName(stagedName).size() <= 255, qPrintable(stagedName));
    QVERIFY(SaveStaging::isStagingName(stagedName));
    QCOMPARE(QFileInfo(staged).path(), folder);
    QCOMPARE(SaveStaging::stagedName(target), staged);
    // Valid text: no letter is cut in half.
    QCOMPARE(QString::fromUtf8(QFile::encodeName(stagedName)), stagedName);
    if (name.size() > 20) {
        // Another long name of the same beginning keeps a staging name of its own.
        QString other = name;
        other[other.size() - 1] = QLatin1Char('z');
        QVERIFY(SaveStaging::stagedName(folder + "/" + other) != staged);
    } else {
        QCOMPARE(staged, target + ".saving");
    }
    // Each name a save leaves leads back to its file, a shortened one among the files it may
    // stand for (another of the same beginning among them), and none without its file.
    QString sibling = target;
    sibling[sibling.size() - 1] = QLatin1Char('z');
    for (const QString &copy : {staged, SaveStaging::replacedName(target)}) {
        QCOMPARE(SaveStaging::fileOfCopy(copy, {sibling, target}), target);
        QCOMPARE(SaveStaging::fileOfCopy(copy, {}), name.size() > 20 ? QString() : target);
    }

    // A save puts the file in place under such a name, and a kill half-way is undone.
    {
        SaveStaging staging(project.dir);
        QString error;
        const QString file = staging.stage(target, &error);
        QVERIFY2(!file.isEmpty(), qPrintable(error));
        writeFile(file, Testing::pictureBytes("new"));
        QVERIFY2(staging.commit(&error), qPrintable(error));
    }
    QCOMPARE(readFile(target), Testing::pictureBytes("new"));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        SaveStaging staging(project.dir, killingRename(1));
        QString error;
        writeFile(staging.stage(target, &error), Testing::pictureBytes("newer"));
        staging.commit(nullptr);
        _exit(1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(recovered(project.dir), QString());
    QMap<QString, QByteArray> expected = before;
    expected["images/switch/" + name] = Testing::pictureBytes("new");
    QCOMPARE(snapshot(project.dir), expected);
}

void tst_SaveStaging::writerWritesNothingThroughALink_data()
{
    QTest::addColumn<QString>("linked");
    QTest::addColumn<bool>("folder");
    QTest::newRow("image folder") << "images/switch" << true;
    QTest::newRow("images") << "images" << true;
    QTest::newRow("custom texts") << "images/custom.ini" << false;
}

void tst_SaveStaging::writerWritesNothingThroughALink()
{
    QFETCH(QString, linked);
    QFETCH(bool, folder);
    WriterFixture fixture;
    fixture.customTexts = {"Szene", "Küche"};
    Parameter_S project = fixture.fullProject(7);
    project.general_s.general.language_option = 2;
    QString error;
    QVERIFY2(fixture.write(project, &error), qPrintable(error));

    // The link points at a place of the user's that holds what the project would write.
    const QString outside = fixture.temp.filePath("outside");
    const QString link = fixture.projectDir + "/" + linked;
    if (folder) {
        QVERIFY(QDir(link).removeRecursively());
        QVERIFY(QDir().mkpath(outside + "/switch"));
        writeFile(outside + "/100.png", "the user's own");
        writeFile(outside + "/switch/100.png", "the user's own");
    } else {
        QVERIFY(QFile::remove(link));
        QVERIFY(QDir().mkpath(outside));
        writeFile(outside + "/custom.ini", "[Custom]\r\ntranslate1=the user's own\r\n");
    }
    QVERIFY(QFile::link(folder ? outside : outside + "/custom.ini", link));
    const QMap<QString, QByteArray> outsideBefore = snapshot(outside);
    const QByteArray database = readFile(fixture.projectDir + "/panel.db");

    fixture.customTexts = {"Licht", "Bad"};
    project.page_s.switch_l[1].node.icon = fixture.picture("other.png", 7, 7, 0xff00ff00);
    QVERIFY(!fixture.write(project, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(link)), qPrintable(error));
    QCOMPARE(snapshot(outside), outsideBefore);
    QCOMPARE(readFile(fixture.projectDir + "/panel.db"), database);
}

void tst_SaveStaging::backslashInTheFolderNameKeepsOneFolder()
{
    // On this system "a\b" is one folder name: the database, the images and the reader
    // all use the folder as named.
    QTemporaryDir temp;
    const QString dir = temp.filePath("a\\b");
    for (const char *sub : {"switch", "lighting", "curtain", "scene", "customize", "onescene", "general", "catalog"})
        QVERIFY(QDir().mkpath(dir + "/images/" + sub));
    WriterFixture pictures;
    Parameter_S project = pictures.fullProject(7);
    const QString icon = pictures.picture("lamp.png", 9, 9, 0xffabcdef);
    project.page_s.switch_l[0].node.icon = icon;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "backslash");
        db.setDatabaseName(dir + "/panel.db");
        QVERIFY(db.open());
        PanelDatabaseWriter writer(dir);
        QVERIFY2(writer.exportSql(&project, db), qPrintable(writer.errorString()));
        db.close();
    }
    QSqlDatabase::removeDatabase("backslash");

    QCOMPARE(readFile(dir + "/images/switch/100.png"), readFile(icon));
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a\\b"});
    ProjectReader reader(dir, project.panel_s);
    Parameter_S read;
    QVERIFY2(reader.readFile(&read), qPrintable(reader.errorText()));
    QCOMPARE(read.page_s.switch_l.first().node.icon, dir + "/images/switch/100.png");
}

void tst_SaveStaging::unchangedImagesAreLeftAsTheyAre_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("the same project saved again") << false;
    // Read back, every control names the picture in its own project folder.
    QTest::newRow("opened and saved") << true;
}

void tst_SaveStaging::unchangedImagesAreLeftAsTheyAre()
{
    QFETCH(bool, reopened);
    WriterFixture fixture;
    Parameter_S project = fixture.placedProject(7);
    // Switches with pictures of their own on pages out of order: a numbering that follows
    // the order of the controls would give a reopened project's pictures other numbers.
    Page_S &pages = project.page_s;
    const int pageOrder[] = {3, 1, 2, 1, 3, 2};
    for (int i = 0; i < int(std::size(pageOrder)); ++i) {
        PageEntry<Switch_S> light = pages.switch_l.at(1);
        light.page = pageOrder[i];
        light.node.icon = fixture.picture(QStringLiteral("light%1.png").arg(i), 8, 8, qRgb(20 * i, 0, 255 - 20 * i));
        pages.switch_l << light;
    }
    QString error;
    QVERIFY2(fixture.write(project, &error), qPrintable(error));
    const QString images = fixture.projectDir + "/images";
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0));
    QStringList files;
    for (QDirIterator it(images, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        files << it.next();
        QFile file(files.last());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    QVERIFY(files.size() > 8);
    const QMap<QString, QByteArray> before = snapshot(images);

    Parameter_S again = project;
    if (reopened) {
        ProjectReader reader(fixture.projectDir, project.panel_s);
        QVERIFY2(reader.readFile(&again), qPrintable(reader.errorText()));
    }
    QVERIFY2(fixture.write(again, &error), qPrintable(error));

    // Every picture keeps its content and its file: none is written over.
    QCOMPARE(snapshot(images), before);
    for (const QString &file : std::as_const(files))
        QVERIFY2(QFileInfo(file).lastModified() == longAgo, qPrintable(file));
}

void tst_SaveStaging::customTextsCutShortByAFullDiskAreAFailure()
{
    QTemporaryDir temp;
    const QString path = temp.filePath("custom.ini");
    writeFile(path, "[Custom]\r\ntranslate1=old\r\n");
    const QStringList texts(40, QString(60, QChar(0x4e2d)));
    bool written = true;
    QString error;
    {
        Testing::FileSizeLimit full(1024);
        written = CustomTextsFile::write(path, texts, &error);
    }
    QVERIFY(!written);
    QVERIFY(error.contains("custom.ini"));
    QCOMPARE(readFile(path), QByteArray("[Custom]\r\ntranslate1=old\r\n"));
}

QTEST_GUILESS_MAIN(tst_SaveStaging)
#include "tst_savestaging.moc"
