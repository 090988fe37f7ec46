#pragma once

// The writer of "panel.db", the database the wall panel reads, with the image files and
// "custom.ini" that its rows refer to. It writes the KNX table set (panel types up to 49)
// or the RS485 table set (every other type) from one project record.
//
// All rows are written in one transaction. Image files and "custom.ini" are written only
// after every row was, under staging names beside their targets. With a staging of the
// caller's (the save, whose "panel.db" is itself staged) they stay staged for the caller to
// put in place together; without one the writer puts them in place itself before it commits.
// Anything that fails rolls the transaction back and leaves the files as they were, and
// exportSql returns false with errorString naming what failed. It shows no message itself:
// the caller decides how to tell the user.

#include <QCoreApplication>
#include <QSize>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ImageSizeCache;
struct Parameter_S;
class SaveStaging;

class PanelDatabaseWriter
{
    Q_DECLARE_TR_FUNCTIONS(PanelDatabaseWriter)

public:
    // projectDir is the project folder (the one holding "panel.db" and "images").
    explicit PanelDatabaseWriter(const QString &projectDir);

    // The panel model's control size and sub-page back-button size, which the RS485 tables
    // store for every control. The caller takes them from the panel catalogue before
    // opening "panel.db" (both share the default connection).
    void setModelSizes(const QSize &controlSize, const QSize &curtainBackSize);

    // The custom panel texts for "custom.ini"; by default the process-wide list.
    void setCustomTexts(const QStringList &texts);

    // The staging the image files and "custom.ini" go to; its folder is the project folder.
    void setStaging(SaveStaging *staging) { m_staging = staging; }

    // The database is a new, empty file under the staging name of "panel.db": nobody reads
    // it before the caller's staging puts it in place, a save that fails or is killed
    // leaves it to be discarded, and the staging syncs it. It is written without SQLite's
    // rollback journal and without syncs of SQLite's own, and there are no old tables to
    // remove. By default the database is the live "panel.db", whose old tables a failure
    // keeps.
    void setNewStagedDatabase(bool newStaged) { m_newStagedDatabase = newStaged; }

    // Image sizes kept from earlier saves; by default each save reads every image again.
    void setImageSizeCache(ImageSizeCache *cache) { m_sizes = cache; }

    // Writes the table set of param's panel type on db (by default the default connection,
    // which must be open on the project's "panel.db").
    bool exportSql(const Parameter_S *param, QSqlDatabase db = QSqlDatabase::database());

    QString errorString() const { return m_error; }

    QString imagesDir() const;
    QString imageDir(const char *subFolder) const;

private:
    class Run;

    QString m_projectDir;
    QSize m_controlSize;
    QSize m_curtainBackSize;
    QStringList m_customTexts;
    bool m_customTextsSet = false;
    SaveStaging *m_staging = nullptr;
    ImageSizeCache *m_sizes = nullptr;
    bool m_newStagedDatabase = false;
    QString m_error;
};
