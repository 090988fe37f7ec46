#include "project/projectsaver.h"

#include "export/savestaging.h"
#include "platform/logging.h"
#include "project/databasehandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Beside the project folder: the folder a replacing project is built in (and the header's
// staging name), the one the replaced project is moved to, and the mark that a replace is
// under way. The names are fixed: what a replace leaves is found by them, and a later
// replace adds no names of its own.
const QString BuildSuffix = QStringLiteral(".saving");
const QString ReplacedSuffix = QStringLiteral(".replaced");
const QString ReplacingSuffix = QStringLiteral(".replacing");

bool existsOrLinks(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The mark a replace writes before anything else, so that whatever it leaves beside the
// project folder is known as its own, however little of it was written. It counts from
// the moment it exists, so it is created in place rather than renamed there.
bool writeReplaceMark(const QString &mark, const QString &dir, QString *error)
{
    QFile file(mark);
    const QByteArray bytes = "A new project is being saved in the place of "
                             + QFile::encodeName(QFileInfo(dir).fileName()) + ".\n";
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    *error = file.errorString();
    if (file.isOpen()) {
        file.close();
        QFile::remove(mark);
    }
    return false;
}

} // namespace

ProjectSaver::ProjectSaver(DatabaseHandler *handler, ProjectLifeCycle::Gatherer gatherer)
    : m_handler(handler)
    , m_gatherer(std::move(gatherer))
{
}

QString ProjectSaver::buildFolder(const QString &dir)
{
    return SaveStaging::besideName(dir, BuildSuffix);
}

QString ProjectSaver::replacedFolder(const QString &dir)
{
    return SaveStaging::besideName(dir, ReplacedSuffix);
}

QString ProjectSaver::replaceMark(const QString &dir)
{
    return SaveStaging::besideName(dir, ReplacingSuffix);
}

QString ProjectSaver::stagedHeader(const QString &headerPath)
{
    return SaveStaging::besideName(headerPath, BuildSuffix);
}

QString ProjectSaver::recover(const QString &dir)
{
    // The header of a save killed before it was put in place (the file dialogs name it
    // "<folder>.prj").
    const QString header = stagedHeader(dir + QStringLiteral(".prj"));
    if (QFileInfo(header).isFile() && !QFileInfo(header).isSymLink())
        QFile::remove(header);
    settleReplace(dir);
    return SaveStaging::recover(dir);
}

void ProjectSaver::settleReplace(const QString &dir)
{
    const QString mark = replaceMark(dir);
    if (!QFileInfo(mark).isFile() || QFileInfo(mark).isSymLink())
        return;
    const QString build = buildFolder(dir);
    const QString old = replacedFolder(dir);
    // Killed between its two renames: the old project goes back in its place.
    if (!existsOrLinks(dir) && QFileInfo(old).isDir() && !QFileInfo(old).isSymLink()
        && !QDir().rename(old, dir)) {
        qCWarning(lcProject) << "cannot put the project back in place:" << old;
        return;
    }
    if (!QFileInfo(dir).isDir()) {
        qCWarning(lcProject) << "a replace left" << build << "but no project in its place";
        return;
    }
    // Killed before its swap it left the new project beside, half written or whole, and
    // after it the old one, whole or partly removed: both go. The mark stays until they
    // are gone, so the next recovery tries again.
    bool settled = true;
    for (const QString &leftover : {build, old}) {
        if (existsOrLinks(leftover) && !DatabaseHandler::removeFolderRecursive(leftover)) {
            qCWarning(lcProject) << "what a replace left could not be removed completely:" << leftover;
            settled = false;
        }
    }
    if (settled)
        QFile::remove(mark);
}

SaveResult ProjectSaver::save(const QString &headerPath, bool replaceFolder)
{
    const QString pathBefore = m_handler->projectDir();
    m_created.clear();
    m_stagedHeader.clear();
    m_replaceMark.clear();
    const SaveResult result = writeFiles(headerPath, replaceFolder);
    // Whatever happened, nothing keeps the project database open afterwards.
    DatabaseHandler::closeDatabase();
    if (result.outcome != SaveResult::Saved) {
        m_handler->setProjectDirName(pathBefore);
        removeWhatThisSaveMade();
    }
    return result;
}

void ProjectSaver::removeWhatThisSaveMade()
{
    if (!m_stagedHeader.isEmpty())
        QFile::remove(m_stagedHeader);
    // Only folders this save created, which hold nothing of anyone else's; the staged files
    // in them are gone with the staging.
    QDir dir;
    bool removed = true;
    for (int i = m_created.size() - 1; i >= 0; --i) {
        const QString &folder = m_created.at(i);
        if (i == 0 && m_replacing)
            removed = DatabaseHandler::removeFolderRecursive(folder);
        else
            dir.rmdir(folder);
    }
    // The mark goes last: while the build folder is there, it tells recovery whose it is.
    if (!m_replaceMark.isEmpty() && removed)
        QFile::remove(m_replaceMark);
    m_replaceMark.clear();
}

bool ProjectSaver::rename(const QString &from, const QString &to) const
{
    const SaveStaging::Rename rename = m_handler->rename();
    return rename ? rename(from, to) : SaveStaging::replaceFile(from, to);
}

SaveResult ProjectSaver::writeFiles(const QString &headerPath, bool replaceFolder)
{
    // Gathered first: without a record nothing on disk is touched.
    qCDebug(lcProject) << "begin save send signals";
    if (!m_gatherer)
        return SaveResult::failed(tr("The project could not be gathered for saving."));
    Parameter_S record = m_gatherer();

    const QString dir = DatabaseHandler::projectDirOf(headerPath);
    // A save writes its header afresh; through a link it would land wherever the link
    // points, and the link would be gone.
    for (const QString &header : {headerPath, stagedHeader(headerPath)}) {
        if (QFileInfo(header).isSymLink())
            return SaveResult::failed(SaveStaging::linkError(header, dir));
    }
    const QString found = recover(dir);
    if (!found.isEmpty())
        qCWarning(lcProject) << found;
    // A project that replaces another is written whole beside it and swapped in only then,
    // so a save that stops half-way costs neither of the two.
    m_replacing = replaceFolder;
    const QString buildDir = replaceFolder ? buildFolder(dir) : dir;
    // Refused before anything is written: SQLite cannot open a longer path.
    const QString longPath = DatabaseHandler::databasePathProblem(SaveStaging::stagedName(buildDir + QStringLiteral("/panel.db")));
    if (!longPath.isEmpty())
        return SaveResult::failed(longPath);
    if (replaceFolder) {
        // Whatever stands under these names now is no leftover of a replace (recovery has
        // settled those), so it is someone's and stays.
        for (const QString &name : {buildDir, replacedFolder(dir), replaceMark(dir)}) {
            if (existsOrLinks(name)) {
                return SaveResult::failed(tr("%1 is in the way: a new project is written beside the folder it "
                                             "replaces under that name. It was left as it is; move it away and "
                                             "save again.")
                                              .arg(QDir::toNativeSeparators(name)));
            }
        }
        QString error;
        if (!writeReplaceMark(replaceMark(dir), dir, &error))
            return SaveResult::failed(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(replaceMark(dir)), error));
        m_replaceMark = replaceMark(dir);
    }
    m_handler->setProjectFolder(buildDir);
    // Checked before any folder is made: a folder made through a link lies elsewhere.
    const QStringList folders = m_handler->projectFolders();
    for (const QString &folder : folders) {
        const QString link = SaveStaging::linkOnTheWay(buildDir, folder);
        if (folder != buildDir && !link.isEmpty())
            return SaveResult::failed(SaveStaging::linkError(link, dir));
    }
    if (!m_handler->makeProjectFolders(&m_created))
        return SaveResult::failed(tr("Cannot create the project folder %1.").arg(dir));

    SaveStaging staging(buildDir, m_handler->rename());
    QString error;
    if (!m_handler->writeVersionFile(&error, &staging))
        return SaveResult::failed(tr("Cannot write the version file in %1: %2").arg(dir, error));
    error.clear();
    if (!m_handler->copyScreensaverImages(&staging, &error)) {
        const QString cannot = tr("Cannot copy the screen-saver pictures into %1.").arg(m_handler->screensaverDir());
        // The reason, where there is one: a link or a folder in the way.
        return SaveResult::failed(error.isEmpty() ? cannot : cannot + QLatin1Char('\n') + error);
    }
    // The header is put in place last, but written first: a save that cannot write it
    // writes nothing else.
    m_stagedHeader = stagedHeader(headerPath);
    if (QFileInfo(headerPath).isDir() || !m_handler->writeProjectHeader(m_stagedHeader, &error)) {
        return SaveResult::failed(tr("Cannot write the project file %1: %2")
                                      .arg(headerPath, error.isEmpty() ? tr("it cannot be replaced") : error));
    }
    // The database is written anew under its staging name; the project's own file stays as
    // it is until the staging puts the new one in its place.
    const QString database = m_handler->databasePath();
    const QString stagedDatabase = staging.stage(database, &error);
    if (stagedDatabase.isEmpty())
        return SaveResult::failed(error);
    qCDebug(lcProject) << "file name!!!" << database;
    // The handler shows why the database cannot be opened.
    if (!m_handler->openDatabase(stagedDatabase))
        return SaveResult::failed(QString());
    qCDebug(lcProject) << "void MyDatabase::mExportSql()";
    const bool written = m_handler->exportSql(&record, &staging);
    // Closed before the file is moved: the connection must not outlive its name.
    DatabaseHandler::closeDatabase();
    if (!written)
        return SaveResult::failed(tr("The project database could not be written: %1").arg(m_handler->lastError()));

    if (!staging.commit(&error))
        return SaveResult::failed(error);
    if (replaceFolder && !swapIn(buildDir, dir, &error))
        return SaveResult::failed(error);
    m_created.clear();
    // The header last: it holds only the time of the save, and the project is whole by now.
    const bool headerInPlace = rename(m_stagedHeader, headerPath);
    if (replaceFolder)
        removeReplaced(dir);
    if (!headerInPlace)
        return SaveResult::failed(tr("Cannot write the project file %1: %2").arg(headerPath, tr("it cannot be replaced")));
    m_stagedHeader.clear();
    m_handler->setProjectPath(headerPath);
    return SaveResult::saved();
}

bool ProjectSaver::swapIn(const QString &buildDir, const QString &dir, QString *error)
{
    const QString old = replacedFolder(dir);
    if (!rename(dir, old)) {
        *error = tr("The folder %1 could not be replaced; it was left as it is.").arg(dir);
        return false;
    }
    if (!rename(buildDir, dir)) {
        QDir().rename(old, dir);
        *error = tr("The folder %1 could not be replaced; it was left as it is.").arg(dir);
        return false;
    }
    return true;
}

void ProjectSaver::removeReplaced(const QString &dir)
{
    // The new project is in place. What of the old one cannot be removed stays beside it
    // with the mark, so the next recovery tries again.
    const QString old = replacedFolder(dir);
    if (!DatabaseHandler::removeFolderRecursive(old)) {
        qCWarning(lcProject) << "the replaced project could not be removed completely:" << old;
        m_replaceMark.clear();
        return;
    }
    QFile::remove(m_replaceMark);
    m_replaceMark.clear();
}
