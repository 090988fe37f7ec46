/*
 * Runs DatabaseHandler's path, file, folder and database functions against a fresh temporary
 * directory for each test, which is also made the working directory. init creates the directory
 * and switches into it. cleanup closes the handler's database, restores the previous working
 * directory and deletes the directory, so no test sees another's files or open connection. The
 * local helpers write whole files, read them back, and build a SQLite file with a panel_type
 * table. Data-driven tests rerun init and cleanup for every row, so each row starts empty as well.
 */
#include "project/databasehandler.h"

#include "model/projectrecords.h"

#include "scriptedseams.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using Testing::ShownMessage;

namespace {

// Any bytes already in the file are truncated away. A failed open records a test failure but only
// leaves this helper; the calling test carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Returns an empty array when the file is missing or unreadable, so a content comparison against a
// non-empty expectation also fails for an absent file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A project database holding these panel_type rows (none: the table exists but is empty).
void makePanelDatabase(const QString &path, const QList<int> &types)
{
    {
        // Uses its own named connection so it cannot clash with the connection the handler opens.
        // The braces around it destroy db and query before removeDatabase runs, which Qt needs so
        // the connection is no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The column is text so that a value that is not a number can be stored beside numeric
        // ones.
        QVERIFY(query.exec(QStringLiteral("create table panel_type(type text)")));
        // -1 stands for a damaged row holding no number.
        for (int type : types)
            QVERIFY(query.exec(QStringLiteral("insert into panel_type values('%1')")
                                   .arg(type < 0 ? QStringLiteral("x1") : QString::number(type))));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

} // namespace

class TestDatabaseHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void projectFolderIsDerivedFromTheHeader_data();
    void projectFolderIsDerivedFromTheHeader();
    void headerHasTheExactBytesWithCrLf();
    void headerDayNameFollowsTheLocale();
    void headerAndVersionFilesAreRewrittenWhole();
    void foldersAreMadeWithoutTouchingExistingFiles();
    void foldersNeedAnExistingParent();
    void projectFolderIsRecognisedByVersionAndDatabase_data();
    void projectFolderIsRecognisedByVersionAndDatabase();
    void removalDeletesAWholeTree();
    void removalOfAMissingFolderFails();
    void removalNeverFollowsSymbolicLinks();
    void removalRefusesALinkAsRoot();
    void removalStopsAtAWriteProtectedFile();
    void copyFile_data();
    void copyFile();
    void screensaverPicturesAreCopied();
    void missingScreensaverFolderIsCreated();
    void databaseInAMissingFolderShowsTheBox();
    void storedPanelTypeTakesTheFirstMatchingModel_data();
    void storedPanelTypeTakesTheFirstMatchingModel();

private:
    // Created in init and deleted in cleanup; deleting it removes the directory with everything
    // the test wrote.
    QTemporaryDir *m_dir = nullptr;
    // Restored before m_dir is deleted, so the process never keeps a removed folder as its working
    // directory.
    QString m_oldCurrent;
};

void TestDatabaseHandler::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_oldCurrent = QDir::currentPath();
    // Relative paths now resolve inside the temporary directory; missingScreensaverFolderIsCreated
    // finds "screensaver_dir" there because of this.
    QDir::setCurrent(m_dir->path());
}

void TestDatabaseHandler::cleanup()
{
    // Called before the directory is deleted, so a database file opened by a test is no longer
    // held open when its folder is removed.
    DatabaseHandler::closeDatabase();
    QDir::setCurrent(m_oldCurrent);
    delete m_dir;
    m_dir = nullptr;
}

void TestDatabaseHandler::projectFolderIsDerivedFromTheHeader_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("folder");

    // The folder is the header path with everything from the first dot of the file name cut off.
    // For example, "C:/work/plan.copy.prj" keeps "plan" and drops ".copy.prj". A name without a
    // directory gains "./". A path with no dot stays as it is.
    QTest::newRow("plain") << "/work/plan.prj" << "/work/plan";
    QTest::newRow("only the name before the first dot") << "C:/work/plan.copy.prj" << "C:/work/plan";
    QTest::newRow("no directory part") << "plan.prj" << "./plan";
    QTest::newRow("a folder path stays") << "/work/plan" << "/work/plan";
    QTest::newRow("drive root") << "/media/stick/project.prj" << "/media/stick/project";
}

void TestDatabaseHandler::projectFolderIsDerivedFromTheHeader()
{
    QFETCH(QString, header);
    QFETCH(QString, folder);

    DatabaseHandler handler;
    handler.setProjectPath(header);
    QCOMPARE(handler.projectDir(), folder);
    QCOMPARE(handler.databasePath(), folder + "/panel.db");
    QCOMPARE(handler.projectFilePath(), folder + ".prj");
    QCOMPARE(handler.imagesDir(), folder + "/images");
    QCOMPARE(handler.switchDir(), folder + "/images/switch");
    QCOMPARE(handler.screensaverDir(), folder + "/images/screensaver");
    QCOMPARE(handler.catalogDir(), folder + "/images/catalog");
    QVERIFY(!handler.isDefaultProjectName());

    // Only the project file name falls back to the relative default. The derived folders are not
    // recomputed, as the following check shows.
    handler.resetProjectName();
    QCOMPARE(handler.projectFilePath(), QStringLiteral("untitled.prj"));
    QVERIFY(handler.isDefaultProjectName());
    // The image folders keep the last derived place until the next derivation.
    QCOMPARE(handler.switchDir(), folder + "/images/switch");
}

void TestDatabaseHandler::headerHasTheExactBytesWithCrLf()
{
    const QDateTime time(QDate(2026, 3, 7), QTime(9, 5, 3));
    const QByteArray expected = "#-------------------------------------------------\r\n"
                                "#\r\n"
                                "# Project created by Orvane 2026-03-07 09:05:03 Sat\r\n"
                                "#\r\n"
                                "#-------------------------------------------------\r\n";
    // With the C locale the day name is the English short form. Every line, the last one included,
    // ends in CR LF, and the time keeps its seconds.
    QCOMPARE(DatabaseHandler::projectHeader(time, QLocale::c()), expected);
}

void TestDatabaseHandler::headerDayNameFollowsTheLocale()
{
    const QDateTime time(QDate(2026, 3, 7), QTime(9, 5, 3));
    const QLocale german(QLocale::German, QLocale::Germany);
    const QByteArray header = DatabaseHandler::projectHeader(time, german);
    // Day 6 is Saturday in Qt's Monday-first numbering, matching the weekday of the fixed time
    // above. The expected name is then read from the same locale rather than written out.
    const QByteArray stamp = "2026-03-07 09:05:03 " + german.dayName(6, QLocale::ShortFormat).toUtf8();
    QVERIFY2(header.contains("# Project created by Orvane " + stamp + "\r\n"), header.constData());
}

void TestDatabaseHandler::headerAndVersionFilesAreRewrittenWhole()
{
    // Pins the time the handler reads while the clock object lives, so the written header can be
    // compared with projectHeader of clock.time.
    Testing::FixedClock clock(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    DatabaseHandler handler;
    handler.setProjectPath(m_dir->filePath("plan.prj"));
    QVERIFY(handler.makeProjectFolders());
    // Both files start with 500 bytes, more than either rewrite produces. An exact match
    // afterwards therefore proves the files were truncated rather than partly overwritten.
    writeFile(m_dir->filePath("plan.prj"), QByteArray(500, 'x'));
    writeFile(m_dir->filePath("plan/version"), QByteArray(500, 'x'));

    QString error;
    QVERIFY(handler.writeProjectHeader(m_dir->filePath("plan.prj"), &error));
    QVERIFY(handler.writeVersionFile(&error));
    QCOMPARE(readFile(m_dir->filePath("plan.prj")),
             DatabaseHandler::projectHeader(clock.time));
    // The version file holds exactly this text, with no trailing line break.
    QCOMPARE(readFile(m_dir->filePath("plan/version")), QByteArray("version 2.0.4"));

    // The parent folder "missing" does not exist. The write reports failure and fills the error
    // text.
    QVERIFY(!handler.writeProjectHeader(m_dir->filePath("missing/plan.prj"), &error));
    QVERIFY(!error.isEmpty());
}

void TestDatabaseHandler::foldersAreMadeWithoutTouchingExistingFiles()
{
    // The project folder and one image subfolder already exist with files in them.
    // makeProjectFolders must succeed anyway and leave those files byte for byte.
    QVERIFY(QDir(m_dir->path()).mkpath("plan/images/switch"));
    writeFile(m_dir->filePath("plan/keep.txt"), "keep");
    writeFile(m_dir->filePath("plan/images/switch/100.png"), "png");

    DatabaseHandler handler;
    handler.setProjectPath(m_dir->filePath("plan.prj"));
    QVERIFY(handler.makeProjectFolders());
    // Each of these nine image subfolders must exist after the call, whether it was just made or
    // already there.
    for (const char *sub : {"switch", "lighting", "curtain", "scene", "customize", "onescene",
                            "screensaver", "general", "catalog"})
        QVERIFY2(QFileInfo(m_dir->filePath(QStringLiteral("plan/images/") + sub)).isDir(), sub);
    QCOMPARE(readFile(m_dir->filePath("plan/keep.txt")), QByteArray("keep"));
    QCOMPARE(readFile(m_dir->filePath("plan/images/switch/100.png")), QByteArray("png"));
}

void TestDatabaseHandler::foldersNeedAnExistingParent()
{
    DatabaseHandler handler;
    // Two levels above the project folder are missing. The call fails instead of creating them,
    // and nothing is left behind.
    handler.setProjectPath(m_dir->filePath("no/such/plan.prj"));
    QVERIFY(!handler.makeProjectFolders());
    QVERIFY(!QFileInfo::exists(m_dir->filePath("no")));
}

void TestDatabaseHandler::projectFolderIsRecognisedByVersionAndDatabase_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("project");

    // Only a folder holding both "version" and "panel.db" counts as a project; either file alone
    // is not enough.
    QTest::newRow("version and database") << QStringList{"version", "panel.db"} << true;
    QTest::newRow("only version") << QStringList{"version"} << false;
    QTest::newRow("only database") << QStringList{"panel.db"} << false;
    QTest::newRow("someone's documents") << QStringList{"letter.txt"} << false;
}

void TestDatabaseHandler::projectFolderIsRecognisedByVersionAndDatabase()
{
    QFETCH(QStringList, files);
    QFETCH(bool, project);

    QVERIFY(QDir(m_dir->path()).mkdir("plan"));
    for (const QString &file : files)
        writeFile(m_dir->filePath("plan/" + file), "x");
    QCOMPARE(DatabaseHandler::isProjectFolder(m_dir->filePath("plan")), project);
    // A path that does not exist is never a project folder.
    QVERIFY(!DatabaseHandler::isProjectFolder(m_dir->filePath("missing")));
}

void TestDatabaseHandler::removalDeletesAWholeTree()
{
    // A nested subtree and a dot file must both go. Missing either would leave the folder
    // non-empty and it would survive.
    QVERIFY(QDir(m_dir->path()).mkpath("plan/images/switch/deeper"));
    writeFile(m_dir->filePath("plan/panel.db"), "db");
    writeFile(m_dir->filePath("plan/.hidden"), "h");
    writeFile(m_dir->filePath("plan/images/switch/deeper/1.png"), "png");

    DatabaseHandler handler;
    handler.setProjectPath(m_dir->filePath("plan.prj"));
    QVERIFY(handler.projectDirExists());
    QVERIFY(handler.removeProjectDir());
    QVERIFY(!handler.projectDirExists());
}

void TestDatabaseHandler::removalOfAMissingFolderFails()
{
    // Removing something that is not there reports failure rather than success.
    QVERIFY(!DatabaseHandler::removeFolderRecursive(m_dir->filePath("missing")));
}

void TestDatabaseHandler::removalNeverFollowsSymbolicLinks()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("elsewhere/sub"));
    writeFile(m_dir->filePath("elsewhere/precious.txt"), "precious");
    writeFile(m_dir->filePath("elsewhere/sub/more.txt"), "more");
    writeFile(m_dir->filePath("target.txt"), "file");
    QVERIFY(root.mkpath("plan/images"));
    // Three kinds of link sit inside the tree: one to a folder outside it, one to a file, and one
    // whose target does not exist. Only the links themselves may be removed; their targets must
    // keep their contents.
    QVERIFY(QFile::link(m_dir->filePath("elsewhere"), m_dir->filePath("plan/images/linked")));
    QVERIFY(QFile::link(m_dir->filePath("target.txt"), m_dir->filePath("plan/file-link")));
    QVERIFY(QFile::link(m_dir->filePath("gone"), m_dir->filePath("plan/broken-link")));

    QVERIFY(DatabaseHandler::removeFolderRecursive(m_dir->filePath("plan")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("plan")));
    QCOMPARE(readFile(m_dir->filePath("elsewhere/precious.txt")), QByteArray("precious"));
    QCOMPARE(readFile(m_dir->filePath("elsewhere/sub/more.txt")), QByteArray("more"));
    QCOMPARE(readFile(m_dir->filePath("target.txt")), QByteArray("file"));
}

void TestDatabaseHandler::removalRefusesALinkAsRoot()
{
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    writeFile(m_dir->filePath("real/precious.txt"), "precious");
    // Here the root itself is a link to a real folder. The call fails, the link stays in place,
    // and the target's file is untouched.
    QVERIFY(QFile::link(m_dir->filePath("real"), m_dir->filePath("plan")));

    QVERIFY(!DatabaseHandler::removeFolderRecursive(m_dir->filePath("plan")));
    QCOMPARE(readFile(m_dir->filePath("real/precious.txt")), QByteArray("precious"));
    QVERIFY(QFileInfo(m_dir->filePath("plan")).isSymLink());
}

void TestDatabaseHandler::removalStopsAtAWriteProtectedFile()
{
    QVERIFY(QDir(m_dir->path()).mkpath("plan/images"));
    writeFile(m_dir->filePath("plan/images/locked.png"), "png");
    writeFile(m_dir->filePath("plan/other.txt"), "x");
    // The file is made read-only for its owner.
    QFile::setPermissions(m_dir->filePath("plan/images/locked.png"), QFile::ReadOwner);

    // The call reports failure and the protected file stays. Entries already removed are not
    // restored, which is why other.txt is gone.
    QVERIFY(!DatabaseHandler::removeFolderRecursive(m_dir->filePath("plan")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("plan/other.txt")));
    QVERIFY(QFileInfo::exists(m_dir->filePath("plan/images/locked.png")));
}

void TestDatabaseHandler::copyFile_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("content");

    // Copying onto itself with overwrite succeeds and leaves the content as it was. Without
    // overwrite, an existing destination makes the call fail and keeps its old bytes.
    QTest::newRow("new file") << "copy.png" << false << true << QByteArray("source");
    QTest::newRow("onto itself") << "source.png" << true << true << QByteArray("source");
    QTest::newRow("onto existing, overwrite") << "existing.png" << true << true << QByteArray("source");
    QTest::newRow("onto existing, keep") << "existing.png" << false << false << QByteArray("existing");
}

void TestDatabaseHandler::copyFile()
{
    QFETCH(QString, destination);
    QFETCH(bool, overwrite);
    QFETCH(bool, result);
    QFETCH(QByteArray, content);

    // Both files are written fresh for every row, since each row gets a new directory from init.
    writeFile(m_dir->filePath("source.png"), "source");
    writeFile(m_dir->filePath("existing.png"), "existing");
    QCOMPARE(DatabaseHandler::copyFile(m_dir->filePath("source.png"), m_dir->filePath(destination),
                                       overwrite),
             result);
    QCOMPARE(readFile(m_dir->filePath(destination)), content);
}

void TestDatabaseHandler::screensaverPicturesAreCopied()
{
    QDir root(m_dir->path());
    // The source is the relative folder "screensaver_dir" in the working directory. Its subfolder,
    // like the hidden file below, must not reach the target.
    QVERIFY(root.mkpath("screensaver_dir/folder"));
    writeFile(m_dir->filePath("screensaver_dir/1.jpg"), "one");
    writeFile(m_dir->filePath("screensaver_dir/2.jpg"), "two");
    // Hidden files (a file manager's thumbnails) are no pictures for the panel.
    writeFile(m_dir->filePath("screensaver_dir/.thumbs"), "cache");
    DatabaseHandler handler;
    handler.setProjectPath(m_dir->filePath("plan.prj"));
    QVERIFY(handler.makeProjectFolders());
    // An older picture of the same name is replaced by the source's version.
    writeFile(m_dir->filePath("plan/images/screensaver/1.jpg"), "old");

    QVERIFY(handler.copyScreensaverImages());
    QCOMPARE(readFile(m_dir->filePath("plan/images/screensaver/1.jpg")), QByteArray("one"));
    QCOMPARE(readFile(m_dir->filePath("plan/images/screensaver/2.jpg")), QByteArray("two"));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("plan/images/screensaver/folder")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("plan/images/screensaver/.thumbs")));

    // A target that cannot take the pictures is reported.
    handler.setProjectPath(m_dir->filePath("missing/plan.prj"));
    QVERIFY(!handler.copyScreensaverImages());
}

void TestDatabaseHandler::missingScreensaverFolderIsCreated()
{
    DatabaseHandler handler;
    handler.setProjectPath(m_dir->filePath("plan.prj"));
    QVERIFY(handler.makeProjectFolders());
    QVERIFY(handler.copyScreensaverImages());
    // With no source folder, the call creates one and succeeds, copying nothing into the project.
    QVERIFY(QFileInfo(m_dir->filePath("screensaver_dir")).isDir());
    QVERIFY(QDir(m_dir->filePath("plan/images/screensaver")).isEmpty());
}

void TestDatabaseHandler::databaseInAMissingFolderShowsTheBox()
{
    // Records every message box shown while it lives, instead of displaying it.
    Testing::ScriptedMessages messages;
    DatabaseHandler handler;
    // SQLite cannot create a file in a folder that does not exist. The open fails, and exactly one
    // critical box is shown.
    QVERIFY(!handler.openDatabase(m_dir->filePath("missing/panel.db")));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().kind, ShownMessage::Critical);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Cannot open database"));
    QCOMPARE(messages.shown.first().text, QStringLiteral("Unable to establish a database connection."));

    // A successful open shows no further box; the count stays at one.
    QVERIFY(handler.openDatabase(m_dir->filePath("panel.db")));
    QCOMPARE(messages.shown.size(), 1);
}

void TestDatabaseHandler::storedPanelTypeTakesTheFirstMatchingModel_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("typeRows");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("known");

    // A worked case: the rows {52} match models C and D, and the first in list order, C, gives 800
    // x 480. With two rows, the first row's type 0 is used. No row at all reads as type 0, model
    // A.
    QTest::newRow("KNX model") << QList<int>{1} << 1 << 1 << QSize(480, 272) << true;
    QTest::newRow("first of two models of a type") << QList<int>{52} << 1 << 52 << QSize(800, 480) << true;
    // Counted, so that Open refuses such a file before a model is taken from it.
    QTest::newRow("two rows") << QList<int>{0, 1} << 2 << 0 << QSize(320, 240) << true;
    QTest::newRow("no row reads as type 0") << QList<int>{} << 0 << 0 << QSize(320, 240) << true;
    // A type that no model carries yields size 1 x 1 and known false. The row "x1" also ends as
    // type 0, yet unlike the empty table it is not matched to model A.
    QTest::newRow("type unknown to the catalogue") << QList<int>{7} << 1 << 7 << QSize(1, 1) << false;
    QTest::newRow("a row that is no number") << QList<int>{-1} << 1 << 0 << QSize(1, 1) << false;
}

void TestDatabaseHandler::storedPanelTypeTakesTheFirstMatchingModel()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, typeRows);
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(bool, known);

    const QList<PanelModel> models = {{"A", QSize(320, 240), 0},
                                      {"B", QSize(480, 272), 1},
                                      {"C", QSize(800, 480), 52},
                                      {"D", QSize(1024, 600), 52}};
    makePanelDatabase(m_dir->filePath("panel.db"), rows);
    DatabaseHandler handler;
    // Sets a panel beforehand, so the final comparison with panel() shows readPanelType stored its
    // result in the handler.
    handler.setPanel(3, 1, 1);
    QVERIFY(handler.openDatabase(m_dir->filePath("panel.db")));
    QCOMPARE(handler.panelTypeRows(), typeRows);
    // The flag starts opposite to the expected value, so the comparison proves readPanelType wrote
    // it.
    bool isKnown = !known;
    const Panel_S panel = handler.readPanelType(models, &isKnown);
    QCOMPARE(isKnown, known);
    QCOMPARE(panel.panel_type, type);
    QCOMPARE(panel.panel_size, size);
    QCOMPARE(handler.panel(), panel);
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestDatabaseHandler)
#include "tst_databasehandler.moc"
