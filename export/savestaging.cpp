#include "export/savestaging.h"

#include "export/saverecovery.h"

#include "platform/logging.h"
#include "platform/savefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QString StagedSuffix = QStringLiteral(".saving");
const QString ReplacedSuffix = QStringLiteral(".replaced");
QString staged(const QString &target)
{
    return SaveStaging::stagedName(target);
}

QString replaced(const QString &target)
{
    return SaveStaging::replacedName(target);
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

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void removeFile(const QString &path)
{
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        Platform::saveFiles().remove(path, nullptr);
}

// Puts bytes under path whole: written and synced under a staging name first, then
// renamed, so that no reader ever finds half of them. The name is not yet synced.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *reason)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    const QString written = SaveStaging::stagedName(path);
    if (files.write(written, bytes, reason) && files.sync(written, reason) && files.rename(written, path, reason))
        return true;
    removeFile(written);
    return false;
}

QString leftAsItWas()
{
    return QCoreApplication::translate("SaveStaging", "The project was left as it was.");
}

} // namespace

SaveStaging::SaveStaging(const QString &projectDir, Rename rename)
    : m_projectDir(projectDir)
    , m_rename(std::move(rename))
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
    // In one step where QFile::rename would refuse an existing file.
    return Platform::saveFiles().rename(from, to, nullptr);
}

int SaveStaging::longestName(const QString &folder)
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

int SaveStaging::nameOverflow(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash);
    const QString name = path.mid(slash + 1);
    // The drives Windows formats take 255 UTF-16 units, whatever the bytes.
    const int longest = qMin(longestName(folder), 255);
    const int bytes = int(QFile::encodeName(name).size());
    return qMax(0, qMax(bytes - longest, int(name.size()) - 255));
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
    const int longest = SaveStaging::longestName(folder);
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

QString SaveStaging::replacedName(const QString &target)
{
    return besideName(target, ReplacedSuffix);
}

QString SaveStaging::plainName(const QString &fileName)
{
    for (const QString &suffix : {StagedSuffix + QStringLiteral("-journal"), StagedSuffix, ReplacedSuffix}) {
        if (fileName.endsWith(suffix))
            return fileName.chopped(suffix.size());
    }
    return fileName;
}

QString SaveStaging::fileOfCopy(const QString &copy, const QStringList &candidates)
{
    for (const QString &suffix : {StagedSuffix, ReplacedSuffix}) {
        if (!copy.endsWith(suffix))
            continue;
        const QString plain = copy.chopped(suffix.size());
        const int slash = int(plain.lastIndexOf(QLatin1Char('/')));
        const QString name = plain.mid(slash + 1);
        // Shortened, a name is "<beginning>~<hash>" and the ending, and takes all but the
        // last letter's bytes of the longest name the folder takes (a letter has at most four).
        static const QRegularExpression hashed(QStringLiteral("~[0-9a-f]{12}$"));
        const int longest = qMin(longestName(slash < 0 ? QStringLiteral(".") : plain.left(slash)), 255);
        const QString copyName = name + suffix;
        const bool shortened = hashed.match(name).hasMatch()
            && (QFile::encodeName(copyName).size() > longest - 4 || copyName.size() > 255 - 2);
        if (!shortened)
            return besideName(plain, suffix) == copy ? plain : QString();
        // Only a name of that beginning can be the one; each asked of the file system costs a
        // call.
        const QString beginning = plain.left(plain.lastIndexOf(QLatin1Char('~')));
        for (const QString &candidate : candidates) {
            if (candidate.size() > beginning.size() && candidate.startsWith(beginning)
                && candidate.indexOf(QLatin1Char('/'), beginning.size()) < 0 && besideName(candidate, suffix) == copy)
                return candidate;
        }
        return QString();
    }
    return QString();
}

bool SaveStaging::isStagingName(const QString &fileName)
{
    return plainName(fileName) != fileName || fileName == QLatin1String("save.journal");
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
        m_entries.append(entryFor(target, false));
    QString name;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.target == target && !entry.remove)
            name = entry.staged;
    }
    // What an interrupted save left under this name, SQLite's journal of a staged
    // database included, which SQLite would take for the new database's own.
    removeFile(name);
    removeFile(name + QStringLiteral("-journal"));
    return name;
}

SaveStaging::Entry SaveStaging::entryFor(const QString &target, bool remove)
{
    Entry entry;
    entry.target = target;
    entry.remove = remove;
    entry.staged = staged(target);
    entry.aside = replaced(target);
    return entry;
}

void SaveStaging::unstage(const QString &target)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).target == target && !m_entries.at(i).remove) {
            removeFile(m_entries.at(i).staged);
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
    m_entries.append(entryFor(target, true));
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
            removeFile(entry.staged);
            removeFile(entry.staged + QStringLiteral("-journal"));
        }
    }
    m_entries.clear();
}

QList<SaveJournal::Entry> SaveStaging::journalEntries() const
{
    QList<SaveJournal::Entry> entries;
    const QDir root(m_projectDir);
    for (const Entry &entry : m_entries) {
        // A removal of a file that is not there changes nothing.
        if (entry.remove && !entry.replaces)
            continue;
        const SaveJournal::Kind kind = entry.remove ? SaveJournal::Kind::Remove
            : entry.replaces                        ? SaveJournal::Kind::Replace
                                                    : SaveJournal::Kind::Add;
        entries.append({kind, root.relativeFilePath(entry.target), entry.size, entry.checksum});
    }
    return entries;
}

bool SaveStaging::writeJournal(QString *error)
{
    // Written whole and synced under a staging name, then linked under its own: recovery
    // never finds half a journal. Linked, the folder is synced, so the journal is on the
    // disk before the first file it protects is moved.
    const QString journal = journalPath(m_projectDir);
    QString reason;
    if (writeWhole(journal, SaveJournal::format(journalEntries()), &reason)) {
        if (Platform::saveFiles().sync(m_projectDir, &reason))
            return true;
        // Linked but perhaps not on the disk: it protects nothing yet, and goes.
        removeFile(journal);
    }
    if (error)
        *error = tr("Cannot write %1: %2.").arg(native(journal), reason) + QLatin1Char(' ') + leftAsItWas();
    return false;
}

bool SaveStaging::move(const QString &from, const QString &to, QString *reason) const
{
    if (!m_rename)
        return Platform::saveFiles().rename(from, to, reason);
    if (m_rename(from, to))
        return true;
    *reason = tr("it cannot be renamed");
    return false;
}

bool SaveStaging::syncFolders(const QStringList &folders, QString *failed, QString *reason)
{
    for (const QString &folder : folders) {
        if (!Platform::saveFiles().sync(folder, reason)) {
            *failed = folder;
            return false;
        }
    }
    return true;
}

bool SaveStaging::rollBack(const QString &what, QString *error)
{
    // The disk has already failed once. The journal goes only once every old file is back
    // and on the disk; until then it is what puts them back, with the new files it names.
    QString failed;
    QString reason;
    SaveRecovery recovery(m_projectDir, journalEntries());
    if (!recovery.undo(&failed, &reason)) {
        qCWarning(lcExport) << "cannot undo the save in" << m_projectDir << failed << reason;
        if (error) {
            *error = what + QLatin1Char(' ')
                + tr("Putting the old files back failed as well: %1: %2. The folder holds files of this save "
                     "and of the one before until the next open or save of the project, on a drive that takes "
                     "writes, puts it right.")
                      .arg(native(failed), reason);
        }
        // The staged files stay with the journal that names them.
        m_entries.clear();
        return false;
    }
    removeFile(journalPath(m_projectDir));
    Platform::saveFiles().sync(m_projectDir, nullptr);
    if (error)
        *error = what + QLatin1Char(' ') + leftAsItWas();
    discard();
    return false;
}

bool SaveStaging::commit(QString *error)
{
    m_warning.clear();
    if (m_entries.isEmpty())
        return true;
    for (Entry &entry : m_entries)
        entry.replaces = exists(entry.target);
    Platform::SaveFiles &files = Platform::saveFiles();
    QString reason;
    const auto failed = [&](const QString &path) {
        if (error)
            *error = tr("Cannot write %1: %2.").arg(native(path), reason) + QLatin1Char(' ') + leftAsItWas();
        discard();
        return false;
    };
    // The staged files and their names are on the disk before the journal says they are
    // complete: every file is written before any is synced, so the disk takes them in one
    // go. The journal records each as it is on the disk, so recovery puts nothing else in
    // place. The journal's own folder is synced with the journal.
    for (Entry &entry : m_entries) {
        if (entry.remove)
            continue;
        if (!files.sync(entry.staged, &reason))
            return failed(entry.target);
        if (!SaveJournal::record(entry.staged, &entry.size, &entry.checksum)) {
            reason = tr("it cannot be read back");
            return failed(entry.staged);
        }
    }
    // What an earlier save left aside is no copy of anything now: the old file is in its
    // place. Gone, it leaves the name free for this commit's own.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.replaces && exists(entry.aside) && !files.remove(entry.aside, &reason))
            return failed(entry.aside);
    }
    const QStringList folders = SaveRecovery::changedFolders(m_projectDir, journalEntries());
    QString unsynced;
    if (!syncFolders(folders.mid(1), &unsynced, &reason))
        return failed(unsynced);
    if (!writeJournal(error)) {
        discard();
        return false;
    }
    const auto cannotPut = [&](const QString &target) {
        return rollBack(tr("Cannot put %1 in place: %2.").arg(native(target), reason), error);
    };
    const auto cannotSync = [&](const QString &folder) {
        return rollBack(tr("Cannot write %1: %2.").arg(native(folder), reason), error);
    };
    // Every old file aside first, and on the disk, before any new one takes its name: a
    // new file in place of an old one that is not yet aside on the disk would lose the old.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.replaces && !move(entry.target, entry.aside, &reason))
            return cannotPut(entry.target);
    }
    if (!syncFolders(folders, &unsynced, &reason))
        return cannotSync(unsynced);
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.remove && !move(entry.staged, entry.target, &reason))
            return cannotPut(entry.target);
    }
    // Every new name on the disk before an old copy goes: an old copy gone with a new name
    // still missing would leave the project mixed.
    if (!syncFolders(folders, &unsynced, &reason))
        return cannotSync(unsynced);
    // The old copies go before the journal, so that a cut inside the journal's own removal
    // (a FAT stick can leave it unreadable) finds no copy it would have to keep. The save
    // counts once every new name is on the disk: recovery then completes it, whatever a cut
    // left of the copies, and no copy is put back (one that a failed removal left may not be
    // whole). Where one cannot go, or their removal is not on the disk, the journal stays
    // with what is left, and the next open or save finishes.
    const QString shownDir = m_finalDir.isEmpty() ? m_projectDir : m_finalDir;
    const auto unfinished = [&](const QString &text) {
        qCWarning(lcExport) << "the save is in place but not finished on the disk:" << reason;
        m_warning = text;
        m_entries.clear();
        return true;
    };
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.replaces || !exists(entry.aside))
            continue;
        if (!files.remove(entry.aside, &reason)) {
            return unfinished(tr("The new files are in place in %1, but the copies from before this save could "
                                 "not all be removed: %2. The next open or save of the project removes them.")
                                  .arg(native(shownDir), reason));
        }
    }
    if (!syncFolders(folders, &unsynced, &reason))
        return unfinished(tr("The new files are in place in %1, but the disk did not confirm the removal of the "
                             "copies from before this save: %2. The project is the one this save wrote; should a "
                             "power cut or a pulled drive bring some of those copies back, the next open or save of "
                             "the project removes them.")
                              .arg(native(shownDir), reason));
    const QString journal = journalPath(m_projectDir);
    if (!files.remove(journal, &reason))
        return unfinished(tr("The new files are in place in %1, but %2 could not be removed: %3. The next open or "
                             "save of the project removes it.")
                              .arg(native(shownDir), native(journalPath(shownDir)), reason));
    // A journal that comes back finds every file in place and no copy: it changes nothing.
    if (!files.sync(m_projectDir, &reason))
        return unfinished(tr("The new files are in place in %1, but the removal of %2 could not be written to the "
                             "disk: %3. Should a power cut or a pulled drive bring it back, the next open of the "
                             "project removes it again and changes nothing.")
                              .arg(native(shownDir), native(journalPath(shownDir)), reason));
    m_entries.clear();
    return true;
}
