#include "project/projectsaver.h"

#include "export/savestaging.h"
#include "platform/logging.h"
#include "project/databasehandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Beside the project folder: the folder a replacing project is built in (and the header's
// staging name), and the one the replaced project is moved to.
const QString BuildSuffix = QStringLiteral(".saving");
const QString ReplacedSuffix = QStringLiteral(".replaced");

// A name beside path that nothing holds yet.
QString freeNameBeside(const QString &path, const QString &suffix)
{
    QString name = path + suffix;
    for (int i = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++i)
        name = path + suffix + QLatin1Char('-') + QString::number(i);
    return name;
}

} // namespace

ProjectSaver::ProjectSaver(DatabaseHandler *handler, ProjectLifeCycle::Gatherer gatherer)
    : m_handler(handler)
    , m_gatherer(std::move(gatherer))
{
}

void ProjectSaver::recover(const QString &dir)
{
    // The header of a save killed before it was put in place (the file dialogs name it
    // "<folder>.prj").
    const QString stagedHeader = dir + QStringLiteral(".prj") + BuildSuffix;
    if (QFileInfo(stagedHeader).isFile() && !QFileInfo(stagedHeader).isSymLink())
        QFile::remove(stagedHeader);
    // A replace killed between its two renames left the old project beside its place.
    const QString replaced = dir + ReplacedSuffix;
    if (!QFileInfo::exists(dir) && !QFileInfo(dir).isSymLink() && DatabaseHandler::isProjectFolder(replaced)
        && !QDir().rename(replaced, dir)) {
        qCWarning(lcProject) << "cannot put the project back in place:" << replaced;
    }
    // A replace killed before its swap left the new project beside, one killed after it the
    // old one; only the project folders the save made there are removed.
    if (DatabaseHandler::isProjectFolder(dir)) {
        for (const QString &leftover : {dir + BuildSuffix, replaced}) {
            if (DatabaseHandler::isProjectFolder(leftover) && !DatabaseHandler::removeFolderRecursive(leftover))
                qCWarning(lcProject) << "the replaced project could not be removed completely:" << leftover;
        }
    }
    SaveStaging::recover(dir);
}

SaveResult ProjectSaver::save(const QString &headerPath, bool replaceFolder)
{
    const QString pathBefore = m_handler->projectDir();
    m_created.clear();
    m_stagedHeader.clear();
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
    for (int i = m_created.size() - 1; i >= 0; --i) {
        const QString &folder = m_created.at(i);
        if (i == 0 && m_replacing)
            DatabaseHandler::removeFolderRecursive(folder);
        else
            dir.rmdir(folder);
    }
}

SaveResult ProjectSaver::writeFiles(const QString &headerPath, bool replaceFolder)
{
    // Gathered first: without a record nothing on disk is touched.
    qCDebug(lcProject) << "begin save send signals";
    if (!m_gatherer)
        return SaveResult::failed(tr("The project could not be gathered for saving."));
    Parameter_S record = m_gatherer();

    const QString dir = DatabaseHandler::projectDirOf(headerPath);
    recover(dir);
    // A project that replaces another is written whole beside it and swapped in only then,
    // so a save that stops half-way costs neither of the two.
    m_replacing = replaceFolder;
    const QString buildDir = replaceFolder ? freeNameBeside(dir, BuildSuffix) : dir;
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
    m_stagedHeader = headerPath + BuildSuffix;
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
    if (!SaveStaging::replaceFile(m_stagedHeader, headerPath))
        return SaveResult::failed(tr("Cannot write the project file %1: %2").arg(headerPath, tr("it cannot be replaced")));
    m_stagedHeader.clear();
    m_handler->setProjectPath(headerPath);
    return SaveResult::saved();
}

bool ProjectSaver::swapIn(const QString &buildDir, const QString &dir, QString *error)
{
    const QString old = freeNameBeside(dir, ReplacedSuffix);
    QDir parent;
    if (!parent.rename(dir, old)) {
        *error = tr("The folder %1 could not be replaced; it was left as it is.").arg(dir);
        return false;
    }
    if (!parent.rename(buildDir, dir)) {
        parent.rename(old, dir);
        *error = tr("The folder %1 could not be replaced; it was left as it is.").arg(dir);
        return false;
    }
    // The new project is in place; what of the old one cannot be removed stays beside it.
    if (!DatabaseHandler::removeFolderRecursive(old))
        qCWarning(lcProject) << "the replaced project could not be removed completely:" << old;
    return true;
}
