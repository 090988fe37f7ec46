#pragma once

// The project's agent towards the file system and the project database: where the
// current project lives, its image folders, the header and version files, the screen-saver
// pictures, and the one SQLite connection through which "panel.db" is written and read.
// Widget-free: it reports to a person only through the message seam.
//
// A stored project named "plan" beside "plan.prj":
//   plan.prj                 header file (never read back; the file the user picks)
//   plan/version             "version 2.0.4"
//   plan/panel.db            the database the panel reads
//   plan/images/{switch,lighting,curtain,scene,customize,onescene,screensaver,general,catalog}

#include "export/savestaging.h"
#include "model/panelrecord.h"
#include "project/modelcatalogue.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

struct Parameter_S;
class DatabaseReaderLink;
class DatabaseWriterLink;

class DatabaseHandler : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseHandler(QObject *parent = nullptr);

    void setPanel(const Panel_S &panel) { m_panel = panel; }
    void setPanel(int type, int width, int height);
    Panel_S panel() const { return m_panel; }

    QString projectDir() const { return m_prj_dir_name; }
    void setProjectDirName(const QString &dir) { m_prj_dir_name = dir; }
    // Back to the default of a project never saved; the image folders stay.
    void resetProjectName();
    // True while the path is the default one a project has before its first save.
    bool isDefaultProjectName() const;
    QString databasePath() const;
    QString projectFilePath() const;
    QString recentName() const { return m_prj_recent_name; }
    void setRecentName(const QString &name) { m_prj_recent_name = name; }

    // The project folder of a header file: its directory and the file name up to the first
    // dot, so "C:/work/plan.copy.prj" belongs to "C:/work/plan".
    static QString projectDirOf(const QString &headerPath);
    // Derives the project folder and the ten image folders from a header file path.
    void setProjectPath(const QString &headerPath);
    // The project folder and its image folders, for a folder named as it is.
    void setProjectFolder(const QString &folder);

    QString imagesDir() const { return m_prj_dir_images; }
    QString switchDir() const { return m_prj_dir_switch; }
    QString lightingDir() const { return m_prj_dir_lighting; }
    QString curtainDir() const { return m_prj_dir_curtain; }
    QString sceneDir() const { return m_prj_dir_scene; }
    QString customizeDir() const { return m_prj_dir_customize; }
    QString onesceneDir() const { return m_prj_dir_onescene; }
    QString screensaverDir() const { return m_prj_dir_screensaver; }
    QString generalDir() const { return m_prj_dir_general; }
    QString catalogDir() const { return m_prj_catalog_name; }

    // Creates the project folder, "images" and its nine sub-folders; existing ones stay.
    // False when one of them is missing afterwards. *created lists those it made, parents
    // first.
    bool makeProjectFolders(QStringList *created = nullptr);
    // The project folder, "images" and its nine sub-folders, parents first.
    QStringList projectFolders() const;
    bool projectDirExists() const;
    // A folder this tool saved a project into: it holds "version" and "panel.db".
    static bool isProjectFolder(const QString &dir);
    bool removeProjectDir();
    // Deletes a folder tree. A symbolic link inside is removed as a link and never
    // followed; a root that is itself a link is refused. True when all was removed.
    static bool removeFolderRecursive(const QString &folder);
    static bool copyFile(const QString &source, QString destination, bool overwrite);

    // The header file's bytes for a save at `time`, the day name in `locale`'s language.
    static QByteArray projectHeader(const QDateTime &time, const QLocale &locale = QLocale::system());
    // Whether bytes are a whole header file as projectHeader writes them.
    static bool isProjectHeader(const QByteArray &bytes);
    // The time of the save that wrote a header, as the saving computer's clock gave it (the
    // header holds no time zone); an invalid time when the bytes are no whole header or
    // their time cannot be read. The header holds no name of the project.
    static QDateTime projectHeaderTime(const QByteArray &bytes);
    // Writes the header file at headerPath with the time of the clock seam; not synced.
    bool writeProjectHeader(const QString &headerPath, QString *error) const;
    // With a staging, the files go to their staging names; a file that would not change
    // is left alone.
    bool writeVersionFile(QString *error, SaveStaging *staging = nullptr) const;
    static bool writeSaveFile(SaveStaging *staging, const QString &target, const QByteArray &bytes,
                              QString *error);

    // Copies the pictures of "screensaver_dir" in the working directory into the project's
    // screen-saver folder, through the save's staging when one is given. False when a
    // picture could not be copied; *error then says why.
    bool copyScreensaverImages(SaveStaging *staging = nullptr, QString *error = nullptr);
    bool copyScreensaverFolder(const QString &target, SaveStaging *staging = nullptr, QString *error = nullptr);

    // Points the default SQLite connection at the path and opens it; shows the critical box
    // and answers false when it cannot be opened.
    bool openDatabase(const QString &path);
    // Drops the default connection, so nothing keeps the project database open.
    static void closeDatabase();
    // The rows of the table panel_type in the open database; -1 when it has no such
    // table or the file cannot be read.
    int panelTypeRows() const;
    // What SQLite's quick check of the open database finds wrong; empty when nothing.
    QString damageFound() const;
    // Why SQLite cannot open a database at path, which is longer than it takes; empty
    // when the path is short enough.
    static QString databasePathProblem(const QString &path);
    // The stored panel type with the size of the first catalogue model of that type.
    // *known tells whether the catalogue has such a model; when not, the size stays.
    Panel_S readPanelType(const QList<PanelModel> &models, bool *known = nullptr);

    // Writes param into the database open on the default connection, staging its image
    // files in staging.
    bool exportSql(Parameter_S *param, SaveStaging *staging);
    bool importSql(Parameter_S *param);
    // Why the last exportSql or importSql failed.
    QString lastError() const { return m_last_error; }
    // What of the file the last successful importSql left out; empty when nothing.
    QString lastWarning() const { return m_last_warning; }

    void setWriter(DatabaseWriterLink *writer) { m_writer = writer; }
    // How a save puts its files in place; the real rename unless a test fails it on purpose.
    void setRename(SaveStaging::Rename rename) { m_rename = std::move(rename); }
    SaveStaging::Rename rename() const { return m_rename; }
    void setReader(DatabaseReaderLink *reader) { m_reader = reader; }

private:
    Panel_S m_panel;
    QString m_prj_dir_name;
    QString m_prj_recent_name;
    QString m_prj_dir_images;
    QString m_prj_dir_switch;
    QString m_prj_dir_lighting;
    QString m_prj_dir_curtain;
    QString m_prj_dir_scene;
    QString m_prj_dir_customize;
    QString m_prj_dir_onescene;
    QString m_prj_dir_screensaver;
    QString m_prj_dir_general;
    QString m_prj_catalog_name;

    DatabaseWriterLink *m_writer;
    DatabaseReaderLink *m_reader;
    QString m_last_error;
    QString m_last_warning;
    SaveStaging::Rename m_rename;
};
