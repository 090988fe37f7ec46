#include "export/savestaging.h"

#include "platform/logging.h"
#include "platform/savefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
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
    const QString written = path + StagedSuffix;
    if (files.write(written, bytes, reason) && files.sync(written, reason) && files.rename(written, path, reason))
        return true;
    removeFile(written);
    return false;
}

QString leftAsItWas()
{
    return QCoreApplication::translate("SaveStaging", "The project was left as it was.");
}

QString relativeName(const QString &projectDir, const QString &path)
{
    return native(QDir(projectDir).relativeFilePath(path));
}

// Removes what an interrupted save left under staging names; true when there was any.
bool removeStagingFilesIn(const QString &folder)
{
    bool found = false;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (SaveStaging::isStagingName(entry.fileName())) {
            Platform::saveFiles().remove(entry.filePath(), nullptr);
            found = true;
        }
    }
    return found;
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
    removeFile(staged(target));
    return staged(target);
}

void SaveStaging::unstage(const QString &target)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).target == target && !m_entries.at(i).remove) {
            removeFile(staged(target));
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
            removeFile(staged(entry.target));
            removeFile(entry.target + StagedJournalSuffix);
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
    // Written whole and synced under a staging name, then linked under its own: recovery
    // never finds half a journal. Linked, the folder is synced, so the journal is on the
    // disk before the first file it protects is moved.
    const QString journal = journalPath(m_projectDir);
    QString reason;
    if (writeWhole(journal, bytes, &reason)) {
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

QStringList SaveStaging::changedFolders(const QString &projectDir, const QList<Entry> &entries)
{
    QStringList folders;
    for (const Entry &entry : entries) {
        const QString folder = QFileInfo(entry.target).path();
        if (folder != projectDir && !folders.contains(folder))
            folders.append(folder);
    }
    folders.sort();
    folders.prepend(projectDir);
    return folders;
}

bool SaveStaging::rollBack(const QString &what, QString *error)
{
    // The disk has already failed once. The journal goes only once every old file is back
    // and on the disk; until then it is what puts them back, with the new files it names.
    QString failed;
    QString reason;
    if (!putBack(m_entries, &failed, &reason)
        || !syncFolders(changedFolders(m_projectDir, m_entries), &failed, &reason)) {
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

bool SaveStaging::hasOldCopy(const Entry &entry)
{
    // A file the save added had none. Otherwise the old file is aside, or still (or
    // again) under its own name, for nothing new is put there before it is aside.
    return (!entry.remove && !entry.replaces) || exists(replaced(entry.target)) || exists(entry.target);
}

bool SaveStaging::hasNewCopy(const Entry &entry, bool finishing)
{
    if (entry.remove || exists(staged(entry.target)))
        return true;
    // Moved in: a replacing file only once the old one is aside, unless recovery has put
    // it over the old one in completing the save.
    return exists(entry.target) && (!entry.replaces || finishing || exists(replaced(entry.target)));
}

bool SaveStaging::putBack(const QList<Entry> &entries, QString *failed, QString *reason)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    for (int i = entries.size() - 1; i >= 0; --i) {
        const Entry &entry = entries.at(i);
        const QString backup = replaced(entry.target);
        bool done = true;
        // One rename over whatever stands in its place: the old file is never without a name.
        if (entry.replaces && exists(backup))
            done = files.rename(backup, entry.target, reason);
        else if (!entry.remove && !entry.replaces && !exists(staged(entry.target)) && exists(entry.target))
            done = files.remove(entry.target, reason); // a file the save added, already moved in
        if (!done) {
            *failed = entry.target;
            return false;
        }
    }
    return true;
}

bool SaveStaging::putInPlace(const QList<Entry> &entries, QString *failed, QString *reason)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    // The removals first: while a new file is still under its staging name, the journal
    // counts as a cut-off save's, and a later recovery resumes.
    for (const bool removals : {true, false}) {
        for (const Entry &entry : entries) {
            bool done = true;
            if (removals && entry.remove && exists(entry.target))
                done = files.remove(entry.target, reason);
            else if (!removals && !entry.remove && exists(staged(entry.target)))
                done = files.rename(staged(entry.target), entry.target, reason);
            if (!done) {
                *failed = entry.target;
                return false;
            }
        }
    }
    return true;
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
    // go. The journal's own folder is synced with the journal.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.remove && !files.sync(staged(entry.target), &reason))
            return failed(entry.target);
    }
    const QStringList folders = changedFolders(m_projectDir, m_entries);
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
        if (entry.replaces && !move(entry.target, replaced(entry.target), &reason))
            return cannotPut(entry.target);
    }
    if (!syncFolders(folders, &unsynced, &reason))
        return cannotSync(unsynced);
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.remove && !move(staged(entry.target), entry.target, &reason))
            return cannotPut(entry.target);
    }
    // Every new name on the disk before the journal goes: a journal gone with a new name
    // still missing would leave the project mixed.
    if (!syncFolders(folders, &unsynced, &reason))
        return cannotSync(unsynced);
    const QString journal = journalPath(m_projectDir);
    if (!files.remove(journal, &reason)) {
        return rollBack(tr("Cannot remove %1: %2.").arg(native(journal), reason), error);
    }
    // The save counts from here: a journal left behind would undo it.
    if (!files.sync(m_projectDir, &reason)) {
        // The old files stay aside: should the journal come back, recovery undoes the save
        // with them. A save that replaced no file leaves nothing to undo with: a journal
        // that comes back finds none of its files under a staging name.
        const bool replacedAny =
            std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &entry) { return entry.replaces; });
        const QString shownDir = m_finalDir.isEmpty() ? m_projectDir : m_finalDir;
        m_warning = (replacedAny ? tr("The new files are in place in %1, but the removal of %2 could not be written "
                                      "to the disk: %3. Until it is, a power cut or a pulled drive brings back the "
                                      "project as it was before this save.")
                                 : tr("The new files are in place in %1, but the removal of %2 could not be written "
                                      "to the disk: %3. Should a power cut or a pulled drive bring it back, it "
                                      "changes nothing, and the next open of the project tells of it."))
                        .arg(native(shownDir), native(journalPath(shownDir)), reason);
        m_entries.clear();
        return true;
    }
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.replaces)
            removeFile(replaced(entry.target));
    }
    m_entries.clear();
    return true;
}

QString SaveStaging::onceWritable()
{
    return tr("Once the drive takes writes again (a write-protected card or stick unlocked, or the drive checked "
              "after an error), the next open of the project puts it right.");
}

SaveStaging::Settled SaveStaging::settle(const QString &projectDir, const QList<Entry> &entries,
                                         const QStringList &lines, QStringList lost, bool finishing, bool evidence,
                                         QString *told)
{
    QStringList lostNew;
    for (const Entry &entry : entries) {
        const QString name = relativeName(projectDir, entry.target);
        if (!hasOldCopy(entry) && !lost.contains(name))
            lost << name;
        if (!hasNewCopy(entry, finishing))
            lostNew << name;
    }
    const QString cutOff =
        tr("A save of the project in %1 was cut off while it put its files in place.").arg(native(projectDir));
    const QString retry = tr("Nothing more was changed, and the folder holds files of that save and of the one "
                             "before.")
        + QLatin1Char(' ') + onceWritable();
    QString failed;
    QString reason;
    if (!finishing && lost.isEmpty()) {
        qCWarning(lcExport) << "undoing an interrupted save in" << projectDir;
        if (!putBack(entries, &failed, &reason)) {
            *told = cutOff + QLatin1Char(' ')
                + tr("Putting the old files back failed: %1: %2.").arg(native(failed), reason) + QLatin1Char(' ')
                + retry;
            return Settled::Mixed;
        }
    } else if (lostNew.isEmpty()) {
        // Undone, the project would lack the files whose old copy is gone, and every new
        // file is whole: the save is completed instead. The decision is written into the
        // journal first, so a cut from here on resumes it rather than undoing half of it.
        qCWarning(lcExport) << "completing an interrupted save in" << projectDir << "old files missing:" << lost;
        QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8() + "\nend\nfinish\n";
        for (const QString &name : std::as_const(lost))
            bytes += "lost\t" + QDir::fromNativeSeparators(name).toUtf8() + '\n';
        const QString journal = journalPath(projectDir);
        if (!finishing && (!writeWhole(journal, bytes, &reason) || !Platform::saveFiles().sync(projectDir, &reason)))
            failed = journal;
        // Without a file under a staging name an earlier recovery has put every one in
        // place, and was cut off before it dropped the journal.
        if (failed.isEmpty() && evidence)
            putInPlace(entries, &failed, &reason);
        if (!failed.isEmpty()) {
            *told = cutOff + QLatin1Char(' ')
                + tr("The old copies of these files are missing, so that save must be completed instead of "
                     "undone:\n%1\nCompleting it failed: %2: %3.")
                      .arg(lost.join(QLatin1Char('\n')), native(failed), reason)
                + QLatin1Char(' ') + retry;
            return Settled::Mixed;
        }
        *told = cutOff + QLatin1Char(' ')
            + tr("The old copies of these files are missing, so that save was completed instead of undone, "
                 "and the project is the one it wrote:\n%1")
                  .arg(lost.join(QLatin1Char('\n')));
    } else {
        *told = cutOff + QLatin1Char(' ')
            + tr("Neither the project as it was before that save nor the one it wrote is whole: the old copies "
                 "of %1 and the new copies of %2 are missing. Nothing was changed; open a copy of the project "
                 "instead.")
                  .arg(lost.join(QStringLiteral(", ")), lostNew.join(QStringLiteral(", ")));
        return Settled::Mixed;
    }
    // The names are on the disk before the journal that would settle them again goes.
    if (!syncFolders(changedFolders(projectDir, entries), &failed, &reason)) {
        qCWarning(lcExport) << "the settled save is not confirmed on the disk:" << failed << reason;
        return Settled::WholeUnconfirmed;
    }
    return Settled::Whole;
}

QString SaveStaging::recover(const QString &projectDir, bool *whole)
{
    if (whole)
        *whole = true;
    if (!QFileInfo(projectDir).isDir())
        return QString();
    QString found;
    QFile journal(journalPath(projectDir));
    if (!QFileInfo(journal.fileName()).isSymLink() && journal.open(QIODevice::ReadOnly)) {
        QList<Entry> entries;
        QStringList lines;
        bool complete = false;
        // Written after "end" by a recovery that completes the save: the files whose old
        // copy it found missing.
        bool finishing = false;
        QStringList lost;
        // Whether a file the journal names under a staging name is there: only then was
        // a save cut off here. A journal alone proves nothing; obeyed without its files,
        // "add panel.db" would delete the project's database.
        bool staged = false;
        // A journal is a few lines a file of the project; a longer one is no journal.
        for (int read = 0; !journal.atEnd() && read < 100000; ++read) {
            const QByteArray line = journal.readLine(8192).trimmed();
            if (complete) {
                finishing = finishing || line == "finish";
                if (line.startsWith("lost\t"))
                    lost.append(QDir::toNativeSeparators(QString::fromUtf8(line.mid(5))));
                continue;
            }
            if (line == "end") {
                complete = true;
                continue;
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
        if (complete && (staged || finishing)) {
            switch (settle(projectDir, entries, lines, lost, finishing, staged, &found)) {
            case Settled::Mixed:
                // The journal and every file it names stay for the next recovery.
                if (whole)
                    *whole = false;
                return found;
            case Settled::WholeUnconfirmed:
                // The files are in place, but the journal that settles them stays until the
                // disk confirms them.
                return found;
            case Settled::Whole: break;
            }
        } else {
            // Nothing of the project is touched; the user learns what was there.
            constexpr int shownLines = 8;
            QStringList shown = lines.mid(0, shownLines);
            if (lines.size() > shownLines)
                shown.append(QStringLiteral("..."));
            // The files it names may stand in their places already: a save whose journal's
            // removal never reached the disk leaves just this.
            found = (complete ? tr("%1 is the journal of an interrupted save, but none of the files it names "
                                   "waits to be put in place or back:\n%2\nNothing was undone; the project was "
                                   "left as it is.")
                              : tr("%1 is the unfinished journal of a save:\n%2\n"
                                   "Nothing was undone; the project was left as it is."))
                        .arg(QDir::toNativeSeparators(journal.fileName()), shown.join(QLatin1Char('\n')));
            qCWarning(lcExport) << "a save journal that matches no staged file:" << journal.fileName();
        }
        removeFile(journal.fileName());
        Platform::saveFiles().sync(projectDir, nullptr);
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
