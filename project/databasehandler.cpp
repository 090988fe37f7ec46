#include "project/databasehandler.h"

#include "export/savestaging.h"
#include "model/defaultconnection.h"
#include "model/projectrecords.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/savefiles.h"
#include "project/databasereaderlink.h"
#include "project/databasewriterlink.h"
#include "project/projectreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

namespace {

const QString DefaultProjectName = QStringLiteral("untitled");

// The header's middle line: this lead, then the time of the save and the day's short name.
const char *const HeaderLead = "# Project created by Orvane ";
const char *const HeaderStamp = "yyyy-MM-dd hh:mm:ss";

QString screensaverSourceDir()
{
    return QDir::current().filePath(QStringLiteral("screensaver_dir"));
}

} // namespace

DatabaseHandler::DatabaseHandler(QObject *parent)
    : QObject(parent)
    , m_panel{0, QSize(320, 240)}
    , m_prj_dir_name(DefaultProjectName)
    , m_writer(DatabaseWriterLink::programWriter())
    , m_reader(DatabaseReaderLink::programReader())
{
}

void DatabaseHandler::setPanel(int type, int width, int height)
{
    m_panel.panel_type = type;
    m_panel.panel_size = QSize(width, height);
}

void DatabaseHandler::resetProjectName()
{
    m_prj_dir_name = DefaultProjectName;
}

bool DatabaseHandler::isDefaultProjectName() const
{
    // A path derived from a header always holds a "/", so a project the user saved as
    // "untitled" somewhere is not mistaken for the default.
    return m_prj_dir_name == DefaultProjectName;
}

QString DatabaseHandler::databasePath() const
{
    return m_prj_dir_name + QStringLiteral("/panel.db");
}

QString DatabaseHandler::projectFilePath() const
{
    return m_prj_dir_name + QStringLiteral(".prj");
}

QString DatabaseHandler::projectDirOf(const QString &headerPath)
{
    const int slash = headerPath.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QStringLiteral(".") : headerPath.left(slash);
    const QString fileName = headerPath.mid(slash + 1);
    const int dot = fileName.indexOf(QLatin1Char('.'));
    const QString baseName = dot < 0 ? fileName : fileName.left(dot);
    return dir + QLatin1Char('/') + baseName;
}

void DatabaseHandler::setProjectPath(const QString &headerPath)
{
    qCDebug(lcProject) << "get dbname " << headerPath;
    setProjectFolder(projectDirOf(headerPath));
}

void DatabaseHandler::setProjectFolder(const QString &folder)
{
    m_prj_dir_name = folder;
    qCDebug(lcProject) << "base name is" << QFileInfo(m_prj_dir_name).fileName();
    qCDebug(lcProject) << "pznel_database:" << m_panel.panel_size;
    const QString root = m_prj_dir_name + QLatin1Char('/');
    m_prj_dir_images = root + QStringLiteral("images");
    m_prj_dir_switch = root + QStringLiteral("images/switch");
    m_prj_dir_lighting = root + QStringLiteral("images/lighting");
    m_prj_dir_curtain = root + QStringLiteral("images/curtain");
    m_prj_dir_scene = root + QStringLiteral("images/scene");
    m_prj_dir_customize = root + QStringLiteral("images/customize");
    m_prj_dir_onescene = root + QStringLiteral("images/onescene");
    m_prj_dir_screensaver = root + QStringLiteral("images/screensaver");
    m_prj_dir_general = root + QStringLiteral("images/general");
    m_prj_catalog_name = root + QStringLiteral("images/catalog");
    qCDebug(lcProject) << "getname";
}

bool DatabaseHandler::makeProjectFolders(QStringList *created)
{
    // One level at a time, parents first: the folder the user chose must already exist,
    // nothing above it is created.
    const QStringList folders = projectFolders();
    bool all = true;
    for (const QString &folder : folders) {
        if (QFileInfo(folder).isDir())
            continue;
        QString reason;
        if (Platform::saveFiles().makeFolder(folder, &reason)) {
            if (created)
                created->append(folder);
        } else {
            qCWarning(lcProject) << "cannot create folder" << folder << reason;
            all = false;
        }
    }
    return all;
}

QStringList DatabaseHandler::projectFolders() const
{
    return {m_prj_dir_name,     m_prj_dir_images,      m_prj_dir_switch,    m_prj_dir_lighting,
            m_prj_dir_curtain,  m_prj_dir_scene,       m_prj_dir_customize, m_prj_dir_onescene,
            m_prj_dir_screensaver, m_prj_dir_general, m_prj_catalog_name};
}

bool DatabaseHandler::projectDirExists() const
{
    const bool exists = QFileInfo::exists(m_prj_dir_name);
    qCDebug(lcProject) << "m_prj_dir_name" << m_prj_dir_name;
    qCDebug(lcProject) << "test exist the dir " << (exists ? "true" : "false");
    return exists;
}

bool DatabaseHandler::isProjectFolder(const QString &dir)
{
    const QFileInfo info(dir);
    if (info.isSymLink() || !info.isDir())
        return false;
    const QDir folder(dir);
    return QFileInfo(folder.filePath(QStringLiteral("version"))).isFile()
           && QFileInfo(folder.filePath(QStringLiteral("panel.db"))).isFile();
}

bool DatabaseHandler::removeProjectDir()
{
    return removeFolderRecursive(m_prj_dir_name);
}

bool DatabaseHandler::removeFolderRecursive(const QString &folder)
{
    // A link in place of the folder would make the walk empty the link's target, which
    // the user never chose to delete.
    if (QFileInfo(folder).isSymLink())
        return false;

    QStringList folders{folder};
    for (int i = 0; i < folders.size(); ++i) {
        // System lists broken links too, so they are unlinked like any other link.
        const QFileInfoList entries = QDir(folders.at(i)).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (entry.isSymLink()) {
                // Unlinks the link itself; whatever it points at stays.
                qCDebug(lcProject) << "curFi->fileName()" << entry.fileName();
                if (!Platform::saveFiles().remove(entry.filePath(), nullptr))
                    return false;
                continue;
            }
            // Entries that are not both readable and writable stay, and so does their
            // folder: a write-protected file is not removed behind the user's back. The
            // owner's own mark counts as well, which the superuser could otherwise ignore.
            if (!entry.isReadable() || !entry.isWritable()
                || !entry.permission(QFileDevice::WriteOwner))
                continue;
            if (entry.isDir()) {
                folders.append(entry.filePath());
            } else {
                qCDebug(lcProject) << "curFi->fileName()" << entry.fileName();
                if (!Platform::saveFiles().remove(entry.filePath(), nullptr))
                    return false;
            }
        }
    }
    for (int i = folders.size() - 1; i >= 0; --i) {
        if (!Platform::saveFiles().removeFolder(folders.at(i), nullptr))
            return false;
    }
    return true;
}

bool DatabaseHandler::copyFile(const QString &source, QString destination, bool overwrite)
{
    destination.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source == destination)
        return true;
    if (!QFile::exists(source))
        return false;
    if (QFile::exists(destination) && overwrite)
        QFile::remove(destination);
    return QFile::copy(source, destination);
}

QByteArray DatabaseHandler::projectHeader(const QDateTime &time, const QLocale &locale)
{
    // Qt 6 formats day names of QDateTime::toString in English whatever the system speaks;
    // the header has always carried the system language's short day name, so the locale
    // formats it.
    const QString stamp = locale.toString(time, QLatin1String(HeaderStamp) + QStringLiteral(" ddd"));
    // CR LF whatever the platform: the header is exchanged with Windows users, and writing
    // the bytes ourselves keeps them the same on every system.
    const QByteArray rule = QByteArray("#") + QByteArray(49, '-');
    QByteArray header;
    header += rule + "\r\n";
    header += "#\r\n";
    header += HeaderLead + stamp.toUtf8() + "\r\n";
    header += "#\r\n";
    header += rule + "\r\n";
    return header;
}

bool DatabaseHandler::isProjectHeader(const QByteArray &bytes)
{
    // Five lines of comment, the first and last a rule: the header of any save, whatever
    // the day name; anything shorter is a header cut off.
    const QByteArray rule = QByteArray("#") + QByteArray(49, '-') + "\r\n";
    return bytes.startsWith(rule) && bytes.endsWith(rule) && bytes.count("\r\n") == 5;
}

QDateTime DatabaseHandler::projectHeaderTime(const QByteArray &bytes)
{
    if (!isProjectHeader(bytes))
        return QDateTime();
    const QByteArray lead(HeaderLead);
    const QByteArray line = bytes.split('\n').value(2);
    if (!line.startsWith(lead))
        return QDateTime();
    // The day name after the time is in the saving system's language: only the digits are
    // read.
    const QLatin1String format(HeaderStamp);
    return QDateTime::fromString(QString::fromLatin1(line.mid(lead.size(), format.size())), format);
}

bool DatabaseHandler::writeProjectHeader(const QString &headerPath, QString *error) const
{
    return writeSaveFile(nullptr, headerPath, projectHeader(Platform::clock().now()), error);
}

bool DatabaseHandler::writeVersionFile(QString *error, SaveStaging *staging) const
{
    return writeSaveFile(staging, m_prj_dir_name + QStringLiteral("/version"), QByteArray("version 2.0.4"), error);
}

bool DatabaseHandler::writeSaveFile(SaveStaging *staging, const QString &target, const QByteArray &bytes,
                                    QString *error)
{
    // A save leaves a file that holds these bytes already as it is.
    if (staging && SaveStaging::holdsBytes(target, bytes))
        return true;
    QString path = target;
    if (staging) {
        path = staging->stage(target, error);
        if (path.isEmpty())
            return false;
    }
    if (!Platform::saveFiles().write(path, bytes, error)) {
        qCWarning(lcProject) << "cannot write" << path << *error;
        return false;
    }
    return true;
}

bool DatabaseHandler::copyScreensaverImages(SaveStaging *staging, QString *error)
{
    return copyScreensaverFolder(m_prj_dir_screensaver, staging, error);
}

bool DatabaseHandler::copyScreensaverFolder(const QString &target, SaveStaging *staging, QString *error)
{
    qCDebug(lcProject) << "m_prj_dir_screensaver" << target;
    const QString sourcePath = screensaverSourceDir();
    QDir source(sourcePath);
    if (!source.exists()) {
        QDir().mkdir(sourcePath);
        return true;
    }
    // Outside a save the pictures are staged all the same and put in place together.
    SaveStaging own(m_prj_dir_name);
    SaveStaging *files = staging ? staging : &own;
    const QFileInfoList entries =
        source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const QDir targetDir(target);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            continue;
        const QString destination = targetDir.filePath(entry.fileName());
        if (SaveStaging::holdsSameBytes(destination, entry.filePath()))
            continue;
        if (QFileInfo::exists(destination))
            qCDebug(lcProject) << "fileInfo.fileName()" << entry.fileName();
        // A link on the way is named in *error; a copy that fails leaves it empty.
        const QString staged = files->stage(destination, error);
        if (staged.isEmpty())
            return false;
        QFile picture(entry.filePath());
        QString reason;
        bool copied = false;
        if (picture.open(QIODevice::ReadOnly))
            copied = Platform::saveFiles().write(staged, picture.readAll(), &reason);
        else
            reason = picture.errorString();
        if (!copied) {
            qCWarning(lcProject) << "cannot copy" << entry.filePath() << "to" << destination << reason;
            if (error)
                *error = tr("Cannot copy %1 to %2: %3")
                             .arg(QDir::toNativeSeparators(entry.filePath()), QDir::toNativeSeparators(destination), reason);
            return false;
        }
    }
    return staging || own.commit(error);
}

bool DatabaseHandler::openDatabase(const QString &path)
{
    closeDatabase();
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(path);
        opened = db.open();
        if (!opened)
            qCWarning(lcProject) << "cannot open" << path << db.lastError().text();
    }
    if (!opened) {
        Platform::messages().critical(nullptr, tr("Cannot open database"),
                                      tr("Unable to establish a database connection."));
    }
    return opened;
}

void DatabaseHandler::closeDatabase()
{
    DefaultConnection::drop();
}

int DatabaseHandler::panelTypeRows() const
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), false);
    if (!db.isOpen())
        return -1;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select count(*) from panel_type")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString DatabaseHandler::damageFound() const
{
    return ProjectReader::damageFound(
        QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), false));
}

QString DatabaseHandler::databasePathProblem(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const qsizetype length = QFile::encodeName(absolute).size();
    // SQLite's own limit, which the file system's is far above.
    const sqlite3_vfs *files = sqlite3_vfs_find(nullptr);
    const int longest = files ? files->mxPathname : 512;
    if (length <= longest)
        return QString();
    return tr("The path of the project database %1 is %2 bytes long, but SQLite, which keeps the project "
              "database, takes paths of at most %3 bytes. Choose a shorter name for the project or its "
              "folders, or a folder nearer the top of the drive.")
        .arg(QDir::toNativeSeparators(absolute))
        .arg(length)
        .arg(longest);
}

Panel_S DatabaseHandler::readPanelType(const QList<PanelModel> &models, bool *known)
{
    int type = 0;
    // A row that holds no number is damage, not panel type 0.
    bool number = true;
    {
        QSqlDatabase db =
            QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), false);
        if (db.isOpen()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select type from panel_type")) && query.next())
                type = query.value(0).toString().trimmed().toInt(&number);
        }
    }
    qCDebug(lcProject) << "databasehandler::type_num" << type;
    m_panel.panel_type = type;
    // The first model of the type decides; a type the catalogue lacks keeps no guessed
    // size, the caller refuses the project instead.
    bool found = false;
    for (const PanelModel &model : models) {
        if (number && model.type == type) {
            m_panel.panel_size = model.size;
            found = true;
            break;
        }
    }
    if (known)
        *known = found;
    qCDebug(lcProject) << m_panel.panel_size << m_panel.panel_type;
    return m_panel;
}

bool DatabaseHandler::exportSql(Parameter_S *param, SaveStaging *staging)
{
    m_last_error.clear();
    if (!param) {
        m_last_error = tr("No project to save.");
        return false;
    }
    return m_writer->write(*param, m_prj_dir_name, staging, &m_last_error);
}

bool DatabaseHandler::importSql(Parameter_S *param)
{
    m_last_error.clear();
    m_last_warning.clear();
    return m_reader->read(m_prj_dir_name, m_panel, param, &m_last_error, &m_last_warning);
}
