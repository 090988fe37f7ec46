#include "project/projectsaver.h"

#include "platform/logging.h"
#include "project/databasehandler.h"

ProjectSaver::ProjectSaver(DatabaseHandler *handler, ProjectLifeCycle::Gatherer gatherer)
    : m_handler(handler)
    , m_gatherer(std::move(gatherer))
{
}

SaveResult ProjectSaver::save(const QString &headerPath, bool replaceFolder)
{
    const QString pathBefore = m_handler->projectDir();
    const SaveResult result = writeFiles(headerPath, replaceFolder);
    // Whatever happened, nothing keeps the project database open afterwards.
    DatabaseHandler::closeDatabase();
    if (result.outcome != SaveResult::Saved)
        m_handler->setProjectDirName(pathBefore);
    return result;
}

SaveResult ProjectSaver::writeFiles(const QString &headerPath, bool replaceFolder)
{
    // Gathered first: without a record nothing on disk is touched.
    qCDebug(lcProject) << "begin save send signals";
    if (!m_gatherer)
        return SaveResult::failed(tr("The project could not be gathered for saving."));
    Parameter_S record = m_gatherer();

    const QString dir = DatabaseHandler::projectDirOf(headerPath);
    if (replaceFolder && !DatabaseHandler::removeFolderRecursive(dir))
        return SaveResult::failed(tr("The folder %1 could not be removed completely.").arg(dir));
    m_handler->setProjectPath(headerPath);
    if (!m_handler->makeProjectFolders())
        return SaveResult::failed(tr("Cannot create the project folder %1.").arg(dir));
    QString error;
    if (!m_handler->writeProjectHeader(headerPath, &error))
        return SaveResult::failed(tr("Cannot write the project file %1: %2").arg(headerPath, error));
    if (!m_handler->writeVersionFile(&error))
        return SaveResult::failed(tr("Cannot write the version file in %1: %2").arg(dir, error));
    if (!m_handler->copyScreensaverImages()) {
        return SaveResult::failed(tr("Cannot copy the screen-saver pictures into %1.")
                                      .arg(m_handler->screensaverDir()));
    }
    qCDebug(lcProject) << "file name!!!" << m_handler->databasePath();
    // The handler shows why the database cannot be opened.
    if (!m_handler->openDatabase(m_handler->databasePath()))
        return SaveResult::failed(QString());
    // The writer rolls back a failed write: the previous "panel.db" stays as it was.
    qCDebug(lcProject) << "void MyDatabase::mExportSql()";
    if (!m_handler->exportSql(&record)) {
        return SaveResult::failed(
            tr("The project database could not be written: %1").arg(m_handler->lastError()));
    }
    return SaveResult::saved();
}
