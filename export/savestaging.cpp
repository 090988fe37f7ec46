#include "export/savestaging.h"

#include "platform/logging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QString StagedSuffix = QStringLiteral(".saving");
const QString ReplacedSuffix = QStringLiteral(".replaced");
// SQLite's rollback journal of a staged "panel.db".
const QString StagedJournalSuffix = QStringLiteral(".saving-journal");

QString staged(const QString &target)
{
    return SaveStaging::stagedName(target);
}

QString replaced(const QString &target)
{
    return SaveStaging::besideName(target, ReplacedSuffix);
}

// The longest name the file system of folder takes, in the bytes of the names it is given.
int longestName(const QString &folder)
{
#ifdef Q_OS_UNIX
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (longest > 0)
        return int(qMin(longest, 4096L));
#else
    Q_UNUSED(folder)
#endif
    return 255;
}

// Whether name is one the file system takes: its bytes within the folder's limit, and no
// more than the 255 UTF-16 units of the drives Windows formats (FAT, exFAT, NTFS).
bool nameFits(const QString &name, int longest)
{
    return name.size() <= 255 && QFile::encodeName(name).size() <= longest;
}

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Replaces an existing file in one step where QFile::rename would refuse.
bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error)
        qCWarning(lcExport) << "cannot rename" << from << "to" << to << QString::fromStdString(error.message());
    return !error;
}

// Puts a written file, or a folder's new names, on the disk. The staged database is
// written without syncs of its own, so a failed sync here is the only word of a disk that
// did not take it; errno says why.
bool syncToDisk(const QString &path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    errno = reason;
    return synced;
#else
    Q_UNUSED(path)
    return true;
#endif
}

void removeStagingFilesIn(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (SaveStaging::isStagingName(entry.fileName()))
            QFile::remove(entry.filePath());
    }
}

} // namespace

SaveStaging::SaveStaging(const QString &projectDir, Rename rename)
    : m_projectDir(projectDir)
    , m_rename(rename ? std::move(rename) : Rename(renameOver))
{
}

SaveStaging::~SaveStaging()
{
    discard();
}

QString SaveStaging::journalPath(const QString &projectDir)
{
    return projectDir + QStringLiteral("/save.journal");
}

bool SaveStaging::replaceFile(const QString &from, const QString &to)
{
    return renameOver(from, to);
}

bool SaveStaging::holdsSameBytes(const QString &target, const QString &source)
{
    if (QFileInfo(target).size() != QFileInfo(source).size())
        return false;
    QFile file(source);
    return file.open(QIODevice::ReadOnly) && holdsBytes(target, file.readAll());
}

bool SaveStaging::holdsBytes(const QString &target, const QByteArray &bytes)
{
    const QFileInfo info(target);
    if (!info.isFile() || info.isSymLink() || info.size() != bytes.size())
        return false;
    QFile file(target);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

QString SaveStaging::besideName(const QString &path, const QString &suffix)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash);
    const QString name = path.mid(slash + 1);
    const int longest = longestName(folder);
    if (nameFits(name + suffix, longest))
        return path + suffix;
    // A name near the file system's limit: shortened, and told apart from other long names
    // of the same beginning by a hash of the whole name. The suffix stays last, so the
    // leftovers of an interrupted save are still found by it.
    const QString tail = QLatin1Char('~')
                         + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(12))
                         + suffix;
    QString kept = name;
    while (!kept.isEmpty() && !nameFits(kept + tail, longest)) {
        kept.chop(1);
        // Never half a character of two UTF-16 units.
        if (!kept.isEmpty() && kept.back().isHighSurrogate())
            kept.chop(1);
    }
    return path.left(slash + 1) + kept + tail;
}

QString SaveStaging::stagedName(const QString &target)
{
    return besideName(target, StagedSuffix);
}

bool SaveStaging::isStagingName(const QString &fileName)
{
    return fileName.endsWith(StagedSuffix) || fileName.endsWith(ReplacedSuffix)
        || fileName.endsWith(StagedJournalSuffix) || fileName.startsWith(QLatin1String("save.journal"));
}

QString SaveStaging::linkOnTheWay(const QString &projectDir, const QString &path)
{
    const QString root = QDir::cleanPath(projectDir);
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(root + QLatin1Char('/')))
        return path;
    QString walked = root;
    const QStringList parts = clean.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        walked += QLatin1Char('/') + part;
        if (QFileInfo(walked).isSymLink())
            return walked;
    }
    return QString();
}

bool SaveStaging::checkedInside(const QString &target, QString *error) const
{
    const QString link = linkOnTheWay(m_projectDir, target);
    if (link.isEmpty())
        return true;
    if (error)
        *error = linkError(link, m_projectDir);
    return false;
}

QString SaveStaging::linkError(const QString &link, const QString &projectDir)
{
    return tr("%1 is a link or lies outside the project folder %2. A save writes and removes "
              "nothing outside its project folder, so nothing was saved; replace the link "
              "by a folder or file of its own.")
        .arg(QDir::toNativeSeparators(link), QDir::toNativeSeparators(projectDir));
}

QString SaveStaging::stage(const QString &target, QString *error)
{
    if (!checkedInside(target, error))
        return QString();
    // A folder in the place of a file is someone's; the save does not move it aside.
    if (QFileInfo(target).isDir()) {
        if (error)
            *error = tr("%1 is a folder where the save must write a file.").arg(QDir::toNativeSeparators(target));
        return QString();
    }
    if (!isStaged(target))
        m_entries.append({target, false, false});
    QFile::remove(staged(target));
    return staged(target);
}

void SaveStaging::unstage(const QString &target)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).target == target && !m_entries.at(i).remove) {
            QFile::remove(staged(target));
            m_entries.removeAt(i);
            return;
        }
    }
}

bool SaveStaging::addRemoval(const QString &target, QString *error)
{
    if (!checkedInside(target, error))
        return false;
    unstage(target);
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.target == target)
            return true;
    }
    m_entries.append({target, true, false});
    return true;
}

bool SaveStaging::isStaged(const QString &target) const
{
    for (const Entry &entry : m_entries) {
        if (entry.target == target && !entry.remove)
            return true;
    }
    return false;
}

void SaveStaging::discard()
{
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.remove) {
            QFile::remove(staged(entry.target));
            QFile::remove(entry.target + StagedJournalSuffix);
        }
    }
    m_entries.clear();
}

bool SaveStaging::writeJournal(QString *error)
{
    QByteArray bytes;
    const QDir root(m_projectDir);
    for (const Entry &entry : std::as_const(m_entries)) {
        const char *kind = entry.remove ? "remove" : entry.replaces ? "replace" : "add";
        bytes += QByteArray(kind) + '\t' + root.relativeFilePath(entry.target).toUtf8() + '\n';
    }
    bytes += "end\n";
    QSaveFile journal(journalPath(m_projectDir));
    // QSaveFile::commit does not report a failed flush, so a full disk is caught here.
    if (journal.open(QIODevice::WriteOnly) && journal.write(bytes) == bytes.size() && journal.flush()
        && journal.commit()) {
        return true;
    }
    if (error)
        *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(journal.fileName()), journal.errorString());
    return false;
}

bool SaveStaging::swap(const Entry &entry)
{
    if (entry.remove)
        return !entry.replaces || m_rename(entry.target, replaced(entry.target));
    if (entry.replaces && !m_rename(entry.target, replaced(entry.target)))
        return false;
    return m_rename(staged(entry.target), entry.target);
}

void SaveStaging::undo(const Entry &entry)
{
    const QString backup = replaced(entry.target);
    if (entry.replaces) {
        if (exists(backup)) {
            if (exists(entry.target))
                QFile::remove(entry.target);
            renameOver(backup, entry.target);
        }
    } else if (!entry.remove && !exists(staged(entry.target)) && exists(entry.target)) {
        // A file the save added, already moved in.
        QFile::remove(entry.target);
    }
    if (!entry.remove)
        QFile::remove(staged(entry.target));
}

bool SaveStaging::commit(QString *error)
{
    if (m_entries.isEmpty())
        return true;
    for (Entry &entry : m_entries)
        entry.replaces = exists(entry.target);
    // The staged files are on the disk before the journal says they are complete: every
    // file is written before any is synced, so the disk takes them in one go.
    for (const Entry &entry : std::as_const(m_entries)) {
        errno = 0;
        if (!entry.remove && !syncToDisk(staged(entry.target))) {
            *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(entry.target), qt_error_string(errno));
            discard();
            return false;
        }
    }
    if (!writeJournal(error))
        return false;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (swap(m_entries.at(i)))
            continue;
        for (int j = i; j >= 0; --j)
            undo(m_entries.at(j));
        QFile::remove(journalPath(m_projectDir));
        if (error) {
            *error = tr("Cannot put %1 in place; the project was left as it was.")
                         .arg(QDir::toNativeSeparators(m_entries.at(i).target));
        }
        discard();
        return false;
    }
    // The save counts from here: a journal left behind would undo it.
    if (!QFile::remove(journalPath(m_projectDir))) {
        for (int j = m_entries.size() - 1; j >= 0; --j)
            undo(m_entries.at(j));
        if (error)
            *error = tr("Cannot remove %1; the project was left as it was.")
                         .arg(QDir::toNativeSeparators(journalPath(m_projectDir)));
        QFile::remove(journalPath(m_projectDir));
        discard();
        return false;
    }
    // The new names are on the disk before the old files go.
    QSet<QString> folders{m_projectDir};
    for (const Entry &entry : std::as_const(m_entries))
        folders.insert(QFileInfo(entry.target).path());
    for (const QString &folder : std::as_const(folders))
        syncToDisk(folder);
    for (const Entry &entry : std::as_const(m_entries))
        QFile::remove(replaced(entry.target));
    m_entries.clear();
    return true;
}

QString SaveStaging::recover(const QString &projectDir)
{
    if (!QFileInfo(projectDir).isDir())
        return QString();
    QString found;
    QFile journal(journalPath(projectDir));
    if (!QFileInfo(journal.fileName()).isSymLink() && journal.open(QIODevice::ReadOnly)) {
        QList<Entry> entries;
        QStringList lines;
        bool complete = false;
        // Whether a file the journal names under a staging name is there: only then was
        // a save cut off here. A journal alone proves nothing; obeyed without its files,
        // "add panel.db" would delete the project's database.
        bool staged = false;
        // A journal is a few lines a file of the project; a longer one is no journal.
        while (!journal.atEnd() && lines.size() < 100000) {
            const QByteArray line = journal.readLine(8192).trimmed();
            if (line == "end") {
                complete = true;
                break;
            }
            lines.append(QString::fromUtf8(line));
            const int tab = line.indexOf('\t');
            const QByteArray kind = line.left(tab);
            const QString relative = QString::fromUtf8(line.mid(tab + 1));
            const QString target = projectDir + QLatin1Char('/') + relative;
            // Only names inside the folder, never through a link: the journal lies in the
            // project and could have been written by anyone.
            if (tab < 0 || (kind != "add" && kind != "replace" && kind != "remove")
                || !linkOnTheWay(projectDir, target).isEmpty())
                continue;
            const bool remove = kind == "remove";
            // A removal moved its file aside only where there was one.
            const bool replaces = kind == "replace" || (remove && exists(replaced(target)));
            entries.append({target, remove, replaces});
            staged = staged || (!remove && exists(SaveStaging::stagedName(target)))
                     || (replaces && exists(replaced(target)));
        }
        journal.close();
        if (complete && staged) {
            qCWarning(lcExport) << "undoing an interrupted save in" << projectDir;
            for (int i = entries.size() - 1; i >= 0; --i)
                undo(entries.at(i));
        } else {
            // Nothing of the project is touched; the user learns what was there.
            constexpr int shownLines = 8;
            QStringList shown = lines.mid(0, shownLines);
            if (lines.size() > shownLines)
                shown.append(QStringLiteral("..."));
            found = (complete ? tr("%1 is the journal of an interrupted save, but none of the new files "
                                   "it names are there:\n%2\nNothing was undone; the project was left as it is.")
                              : tr("%1 is the unfinished journal of a save:\n%2\n"
                                   "Nothing was undone; the project was left as it is."))
                        .arg(QDir::toNativeSeparators(journal.fileName()), shown.join(QLatin1Char('\n')));
            qCWarning(lcExport) << "a save journal that matches no staged file:" << journal.fileName();
        }
        QFile::remove(journal.fileName());
    }
    // Only the folders a save writes to, and none behind a link.
    QStringList folders{projectDir};
    const QString images = projectDir + QStringLiteral("/images");
    if (!QFileInfo(images).isSymLink() && QFileInfo(images).isDir()) {
        folders.append(images);
        const QFileInfoList subFolders = QDir(images).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo &sub : subFolders) {
            if (!sub.isSymLink())
                folders.append(sub.filePath());
        }
    }
    for (const QString &folder : std::as_const(folders))
        removeStagingFilesIn(folder);
    return found;
}
