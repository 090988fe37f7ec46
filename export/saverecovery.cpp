#include "export/saverecovery.h"

#include "export/savestaging.h"
#include "platform/logging.h"
#include "platform/savefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cerrno>

namespace {

// SQLite's rollback journal of a staged database.
QString sqliteJournal(const QString &staged)
{
    return staged + QStringLiteral("-journal");
}

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString relativeName(const QString &projectDir, const QString &path)
{
    return native(QDir(projectDir).relativeFilePath(path));
}

// The folders a save writes files into, none behind a link: the project folder, its
// images folder and the folders in that.
QStringList saveFolders(const QString &projectDir)
{
    QStringList folders{projectDir};
    const QString images = projectDir + QStringLiteral("/images");
    const QFileInfo info(images);
    if (info.isSymLink() || !info.isDir())
        return folders;
    folders.append(images);
    const QFileInfoList subFolders = QDir(images).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &sub : subFolders) {
        if (!sub.isSymLink())
            folders.append(sub.filePath());
    }
    return folders;
}

} // namespace

bool SaveRecovery::File::hasOld() const
{
    // A file the save added had none; the others are aside, or still (or again) in place.
    return entry.kind == SaveJournal::Kind::Add || oldAside || oldAtTarget;
}

bool SaveRecovery::File::hasNew() const
{
    return entry.kind == SaveJournal::Kind::Remove || newAtTarget || newStaged;
}

SaveRecovery::SaveRecovery(const QString &projectDir, const QList<SaveJournal::Entry> &entries)
    : m_projectDir(projectDir)
    , m_folders(changedFolders(projectDir, entries))
{
    for (const SaveJournal::Entry &entry : entries) {
        const QString target = projectDir + QLatin1Char('/') + entry.name;
        File file;
        file.entry = entry;
        file.target = target;
        file.staged = SaveStaging::stagedName(target);
        file.aside = SaveStaging::replacedName(target);
        m_files.append(file);
    }
}

QStringList SaveRecovery::changedFolders(const QString &projectDir, const QList<SaveJournal::Entry> &entries)
{
    QStringList folders;
    for (const SaveJournal::Entry &entry : entries) {
        const QString folder = QFileInfo(projectDir + QLatin1Char('/') + entry.name).path();
        if (folder != projectDir && !folders.contains(folder))
            folders.append(folder);
    }
    folders.sort();
    folders.prepend(projectDir);
    return folders;
}

void SaveRecovery::look()
{
    for (File &file : m_files) {
        file.newAtTarget = SaveJournal::holdsNewFile(file.target, file.entry);
        file.newStaged = SaveJournal::holdsNewFile(file.staged, file.entry);
        // Nothing but a rename of the save or of recovery ever puts a file under these
        // names: what is not the new file is the old one.
        file.oldAtTarget = !file.newAtTarget && isPlainFile(file.target);
        file.oldAside = file.entry.kind != SaveJournal::Kind::Add && isPlainFile(file.aside);
    }
}

bool SaveRecovery::syncFolders(QString *failed, QString *reason) const
{
    for (const QString &folder : m_folders) {
        if (!Platform::saveFiles().sync(folder, reason)) {
            *failed = folder;
            return false;
        }
    }
    return true;
}

bool SaveRecovery::stepDone(bool done, const File &file, QString *failed)
{
    if (!done)
        *failed = file.target;
    return done;
}

bool SaveRecovery::undo(QString *failed, QString *reason)
{
    look();
    return undoMoves(failed, reason) && syncFolders(failed, reason);
}

bool SaveRecovery::undoMoves(QString *failed, QString *reason)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    const auto step = [failed](bool done, const File &file) { return stepDone(done, file, failed); };
    // The new files leave their places first, back under their staging names; a file
    // that has no old copy aside stays, for nothing would come in its place.
    bool moved = false;
    for (const File &file : std::as_const(m_files)) {
        if (!file.newAtTarget || (file.entry.kind == SaveJournal::Kind::Replace && !file.oldAside))
            continue;
        moved = true;
        if (file.newStaged) {
            if (!step(files.remove(file.target, reason), file))
                return false;
            continue;
        }
        if ((exists(file.staged) && !step(files.remove(file.staged, reason), file))
            || !step(files.rename(file.target, file.staged, reason), file))
            return false;
    }
    if (moved && !syncFolders(failed, reason))
        return false;
    for (const File &file : std::as_const(m_files)) {
        if (file.oldAside && !file.oldAtTarget && !step(files.rename(file.aside, file.target, reason), file))
            return false;
    }
    return true;
}

bool SaveRecovery::completeMoves(QString *failed, QString *reason)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    const auto step = [failed](bool done, const File &file) { return stepDone(done, file, failed); };
    // The old files aside first, as the commit does, so no new file is put over one; the
    // files to remove as well, which keeps them a sign of the cut-off save until the last
    // leftover goes.
    bool moved = false;
    for (const File &file : std::as_const(m_files)) {
        if (!file.oldAtTarget)
            continue;
        moved = true;
        const bool done = file.oldAside || exists(file.aside) ? files.remove(file.target, reason)
                                                              : files.rename(file.target, file.aside, reason);
        if (!step(done, file))
            return false;
    }
    if (moved && !syncFolders(failed, reason))
        return false;
    for (const File &file : std::as_const(m_files)) {
        if (file.entry.kind != SaveJournal::Kind::Remove && !file.newAtTarget
            && !step(files.rename(file.staged, file.target, reason), file))
            return false;
    }
    return true;
}

bool SaveRecovery::removeCopies(bool keepNew, QString *failed, QString *reason)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    for (const File &file : std::as_const(m_files)) {
        QStringList gone{file.staged, sqliteJournal(file.staged)};
        if (file.entry.kind != SaveJournal::Kind::Add || keepNew)
            gone << file.aside;
        for (const QString &path : std::as_const(gone)) {
            if (exists(path) && !files.remove(path, reason)) {
                *failed = path;
                return false;
            }
        }
    }
    if (!syncFolders(failed, reason))
        return false;
    const QString journal = SaveStaging::journalPath(m_projectDir);
    if (!files.remove(journal, reason) || !files.sync(m_projectDir, reason)) {
        *failed = journal;
        return false;
    }
    return true;
}

QString SaveRecovery::remedy(const QString &reason, const QString &folder)
{
    if (reason == qt_error_string(EACCES) || reason == qt_error_string(EPERM)) {
        return tr("Once you may write in %1 (ask whoever manages the computer for write permission on that "
                  "folder), the next open of the project puts it right.")
            .arg(native(folder));
    }
    if (reason == qt_error_string(EROFS)) {
        return tr("Once the drive takes writes again (a write-protected card or stick unlocked, or the drive "
                  "mounted for writing), the next open of the project puts it right.");
    }
    return tr("Once the drive takes writes again (checked with the system's disk check after an error), the next "
              "open of the project puts it right.");
}

SaveRecovery::Outcome SaveRecovery::settle(QString *told)
{
    QStringList oldMissing;
    QStringList newMissing;
    for (const File &file : std::as_const(m_files)) {
        if (!file.hasOld())
            oldMissing << native(file.entry.name);
        if (!file.hasNew())
            newMissing << native(file.entry.name);
    }
    const QString cutOff =
        tr("A save of the project in %1 was cut off while it put its files in place.").arg(native(m_projectDir));
    if (!oldMissing.isEmpty() && !newMissing.isEmpty()) {
        *told = cutOff + QLatin1Char(' ')
            + tr("Neither the project as it was before that save nor the one it wrote is whole: the old copies "
                 "of %1 and the new copies of %2 are missing or not whole. Nothing was changed.")
                  .arg(oldMissing.join(QStringLiteral(", ")), newMissing.join(QStringLiteral(", ")))
            + QLatin1Char(' ')
            + tr("A cut on a card or stick can hide files from its listing: check the drive with the system's "
                 "disk check, which may bring them back, and open the project again. Otherwise open a copy of "
                 "the project.");
        return Outcome::Mixed;
    }
    const bool undoing = oldMissing.isEmpty();
    QString failed;
    QString reason;
    if (undoing) {
        qCWarning(lcExport) << "undoing an interrupted save in" << m_projectDir;
    } else {
        // Undone, the project would lack the files whose old copy is gone, and every new
        // file is whole: the save is completed instead.
        qCWarning(lcExport) << "completing an interrupted save in" << m_projectDir
                            << "old files missing:" << oldMissing;
    }
    if (!(undoing ? undoMoves(&failed, &reason) : completeMoves(&failed, &reason))) {
        const QString what = undoing
            ? tr("Putting the old files back failed: %1: %2.").arg(native(failed), reason)
            : tr("The old copies of these files are missing, so that save must be completed instead of "
                 "undone:\n%1\nCompleting it failed: %2: %3.")
                  .arg(oldMissing.join(QLatin1Char('\n')), native(failed), reason);
        *told = cutOff + QLatin1Char(' ') + what + QLatin1Char(' ')
            + tr("Nothing more was changed, and the folder holds files of that save and of the one before.")
            + QLatin1Char(' ') + remedy(reason, QFileInfo(failed).isDir() ? failed : QFileInfo(failed).path());
        return Outcome::Mixed;
    }
    if (!undoing) {
        *told = cutOff + QLatin1Char(' ')
            + tr("The old copies of these files are missing, so that save was completed instead of undone, "
                 "and the project is the one it wrote:\n%1")
                  .arg(oldMissing.join(QLatin1Char('\n')));
    }
    // The names are on the disk before anything that would settle them again goes.
    if (!syncFolders(&failed, &reason) || !removeCopies(!undoing, &failed, &reason)) {
        qCWarning(lcExport) << "the settled save is not finished on the disk:" << failed << reason;
        const QString unfinished =
            tr("The project in %1 is whole after a save that was cut off, but the last step of putting it right "
               "failed: %2: %3. The project can be opened; it can be saved again once the next open of it, on a "
               "drive that takes writes, has finished that step.")
                .arg(native(m_projectDir), native(failed), reason);
        *told = told->isEmpty() ? unfinished : *told + QLatin1Char('\n') + unfinished;
        return Outcome::Unconfirmed;
    }
    return Outcome::Settled;
}

QStringList SaveRecovery::removeLeftovers(const QString &projectDir)
{
    QStringList kept;
    for (const QString &folder : saveFolders(projectDir)) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QSet<QString> names;
        bool staging = false;
        for (const QFileInfo &entry : entries) {
            names.insert(entry.fileName());
            staging = staging || SaveStaging::isStagingName(entry.fileName());
        }
        // Most folders hold nothing a save left; each file's staging names ask the file
        // system for its longest name.
        if (!staging)
            continue;
        // The staging names of the files that are there: only those are known as a save's.
        QSet<QString> leftovers;
        for (const QFileInfo &entry : entries) {
            if (!entry.isFile() || entry.isSymLink())
                continue;
            const QString staged = SaveStaging::stagedName(entry.filePath());
            const QStringList beside{staged, SaveStaging::replacedName(entry.filePath()), sqliteJournal(staged)};
            for (const QString &path : beside) {
                if (names.contains(QFileInfo(path).fileName()))
                    leftovers.insert(path);
            }
        }
        // Written under a staging name of its own before it is linked.
        if (folder == projectDir) {
            const QString journal = SaveStaging::stagedName(SaveStaging::journalPath(projectDir));
            if (names.contains(QFileInfo(journal).fileName()))
                leftovers.insert(journal);
        }
        for (const QString &path : std::as_const(leftovers))
            Platform::saveFiles().remove(path, nullptr);
        for (const QFileInfo &entry : entries) {
            if (SaveStaging::isStagingName(entry.fileName()) && !leftovers.contains(entry.filePath())
                && entry.filePath() != SaveStaging::journalPath(projectDir))
                kept << relativeName(projectDir, entry.filePath());
        }
    }
    return kept;
}

SaveRecovery::Outcome SaveRecovery::recover(const QString &projectDir, QString *told)
{
    told->clear();
    if (!QFileInfo(projectDir).isDir())
        return Outcome::Settled;
    const QString journal = SaveStaging::journalPath(projectDir);
    const SaveJournal::Read read = SaveJournal::read(journal);
    if (read.reading == SaveJournal::Reading::Absent) {
        removeLeftovers(projectDir);
        return Outcome::Settled;
    }
    if (read.reading == SaveJournal::Reading::NotWhole) {
        qCWarning(lcExport) << "a save journal that cannot be read whole:" << journal << read.bytesRead << "of"
                            << read.statedSize << "bytes";
        const QStringList kept = removeLeftovers(projectDir);
        Platform::saveFiles().remove(journal, nullptr);
        Platform::saveFiles().sync(projectDir, nullptr);
        *told = (read.bytesRead < read.statedSize
                     ? tr("%1 is the journal of a save, but it cannot be read whole (%2 of its %3 bytes could be "
                          "read). Nothing was undone or completed.")
                           .arg(native(journal))
                           .arg(read.bytesRead)
                           .arg(read.statedSize)
                     : tr("%1 is the journal of a save, but it cannot be read whole: it is cut short or was written "
                          "by another program. Nothing was undone or completed.")
                           .arg(native(journal)));
        if (!kept.isEmpty()) {
            *told += QLatin1Char(' ')
                + tr("These files of an interrupted save were kept, because the file each stands for is missing "
                     "and it may be that file's only copy:\n%1\nOpen the project and check its pages; where one "
                     "is missing, rename its file back (without the ending after the file's own ending) and open "
                     "the project again. Remove the files once the project is whole.")
                      .arg(kept.join(QLatin1Char('\n')));
        }
        return Outcome::Settled;
    }
    // Only names inside the folder, never through a link: the journal lies in the project
    // and could have been written by anyone.
    QList<SaveJournal::Entry> entries;
    for (const SaveJournal::Entry &entry : read.entries) {
        if (SaveStaging::linkOnTheWay(projectDir, projectDir + QLatin1Char('/') + entry.name).isEmpty())
            entries.append(entry);
    }
    SaveRecovery recovery(projectDir, entries);
    recovery.look();
    // Only where a file the journal names waits under a staging name, checked against its
    // record, or aside, was a save cut off here. A journal alone proves nothing; obeyed
    // without its files, "add panel.db" would delete the project's database.
    const bool cutOff = std::any_of(recovery.m_files.cbegin(), recovery.m_files.cend(),
                                    [](const File &file) { return file.newStaged || file.oldAside; });
    if (!cutOff) {
        // Nothing of the project is touched; the user learns what was there. The files it
        // names may stand in their places already: a save whose journal's removal never
        // reached the disk leaves just this.
        constexpr int shownLines = 8;
        QStringList shown;
        for (const SaveJournal::Entry &entry : std::as_const(read.entries).mid(0, shownLines))
            shown << SaveJournal::describe(entry);
        if (read.entries.size() > shownLines)
            shown.append(QStringLiteral("..."));
        *told = tr("%1 is the journal of an interrupted save, but none of the files it names waits to be put in "
                   "place or back:\n%2\nNothing was undone; the project was left as it is.")
                    .arg(native(journal), shown.join(QLatin1Char('\n')));
        qCWarning(lcExport) << "a save journal that matches no staged file:" << journal;
        Platform::saveFiles().remove(journal, nullptr);
        Platform::saveFiles().sync(projectDir, nullptr);
        removeLeftovers(projectDir);
        return Outcome::Settled;
    }
    const Outcome outcome = recovery.settle(told);
    if (outcome == Outcome::Settled)
        removeLeftovers(projectDir);
    return outcome;
}
