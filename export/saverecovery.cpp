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

bool SaveRecovery::File::inPlace() const
{
    return entry.kind == SaveJournal::Kind::Remove ? !targetThere : newAtTarget && !stagedThere;
}

SaveRecovery::SaveRecovery(const QString &projectDir, const QList<SaveJournal::Entry> &entries, Retry retry)
    : m_projectDir(projectDir)
    , m_retry(retry)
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
        file.targetThere = isPlainFile(file.target);
        file.stagedThere = isPlainFile(file.staged);
        file.newAtTarget = file.targetThere && SaveJournal::holdsNewFile(file.target, file.entry);
        file.newStaged = file.stagedThere && SaveJournal::holdsNewFile(file.staged, file.entry);
        if (file.entry.kind == SaveJournal::Kind::Add) {
            // Nothing was there when the journal was written: whatever is there now and is
            // not the new file goes before the new one comes in.
            file.oldAtTarget = file.targetThere && !file.newAtTarget;
            continue;
        }
        // Only the rename that sets the old file aside gives this name (the commit removes
        // what an earlier save left under it before its journal is written).
        file.oldAside = isPlainFile(file.aside);
        // The old file stays at its own name until it is set aside, and so does a file the
        // save rewrote byte for byte: matching the new one while its staged copy, whole,
        // still waits, it was never moved in (a move takes the staged name). Beside a
        // set-aside copy the file at its own name is the new one or neither.
        file.oldAtTarget = file.targetThere && !file.oldAside && (!file.newAtTarget || file.newStaged);
        file.neitherAtTarget = file.targetThere && file.oldAside && !file.newAtTarget;
    }
}

QStringList SaveRecovery::notReadBack() const
{
    QStringList names;
    for (const File &file : m_files) {
        const bool done = file.entry.kind == SaveJournal::Kind::Remove
            ? !exists(file.target)
            : SaveJournal::holdsNewFile(file.target, file.entry);
        if (!done)
            names << native(file.entry.name);
    }
    return names;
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
    // that has no old copy aside stays, for nothing would come in its place. A file that is
    // neither goes, so the old one comes back to a free name.
    bool moved = false;
    for (const File &file : std::as_const(m_files)) {
        if (file.neitherAtTarget) {
            moved = true;
            if (!step(files.remove(file.target, reason), file))
                return false;
            continue;
        }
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
        // A file the save rewrote unchanged is old and new at once, and stays.
        if ((!file.oldAtTarget || file.newAtTarget) && !file.neitherAtTarget)
            continue;
        moved = true;
        // A file that is neither is no copy of anything, nor is one in the place of a file the
        // save added.
        const bool done = file.neitherAtTarget || file.entry.kind == SaveJournal::Kind::Add
            ? files.remove(file.target, reason)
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
        // Undone, every old file is back at its own name. Completed, settle has read every
        // new one back where it stands before its old copy goes.
        if (keepNew)
            gone << file.aside;
        for (const QString &path : std::as_const(gone)) {
            if (exists(path) && !files.remove(path, reason)) {
                *failed = path;
                return false;
            }
        }
    }
    return removeJournal(failed, reason);
}

bool SaveRecovery::removeJournal(QString *failed, QString *reason) const
{
    if (!syncFolders(failed, reason))
        return false;
    const QString journal = SaveStaging::journalPath(m_projectDir);
    if (!Platform::saveFiles().remove(journal, reason) || !Platform::saveFiles().sync(m_projectDir, reason)) {
        *failed = journal;
        return false;
    }
    return true;
}

QString SaveRecovery::remedy(const QString &reason, const QString &folder, Retry retry)
{
    const bool copy = retry == Retry::Copy;
    if (reason == qt_error_string(EACCES) || reason == qt_error_string(EPERM)) {
        return (copy ? tr("Once you may write in %1 (ask whoever manages the computer for write permission on that "
                          "folder), copy to the drive again: the copy puts it right first.")
                     : tr("Once you may write in %1 (ask whoever manages the computer for write permission on that "
                          "folder), the next open of the project puts it right."))
            .arg(native(folder));
    }
    if (reason == qt_error_string(EROFS)) {
        return copy ? tr("Once the drive takes writes again (a write-protected card or stick unlocked, or the drive "
                         "mounted for writing), copy to it again: the copy puts it right first.")
                    : tr("Once the drive takes writes again (a write-protected card or stick unlocked, or the drive "
                         "mounted for writing), the next open of the project puts it right.");
    }
    return copy ? tr("Once the drive takes writes again (checked with the system's disk check after an error), copy "
                     "to it again: the copy puts it right first.")
                : tr("Once the drive takes writes again (checked with the system's disk check after an error), the "
                     "next open of the project puts it right.");
}

QString SaveRecovery::diskCheck() const
{
    if (m_retry == Retry::Copy) {
        return tr("A cut on a card or stick can hide files from its listing: check the drive with the system's disk "
                  "check, which may bring them back, then copy again. Otherwise remove the folder %1 from the "
                  "drive, once you have kept what you need of it, and copy again.")
            .arg(native(m_projectDir));
    }
    return tr("A cut on a card or stick can hide files from its listing: check the drive with the system's disk "
              "check, which may bring them back, and open the project again. Otherwise open a copy of the project.");
}

SaveRecovery::Outcome SaveRecovery::settle(QString *told)
{
    QStringList oldMissing;
    QStringList newMissing;
    QStringList neither;
    bool allInPlace = true;
    for (const File &file : std::as_const(m_files)) {
        if (!file.hasOld())
            oldMissing << native(file.entry.name);
        if (!file.hasNew())
            newMissing << native(file.entry.name);
        if (file.neitherAtTarget)
            neither << native(file.entry.name);
        allInPlace = allInPlace && file.inPlace();
    }
    const QString cutOff =
        tr("A save of the project in %1 was cut off while it put its files in place.").arg(native(m_projectDir));
    if (!oldMissing.isEmpty() && !newMissing.isEmpty()) {
        *told = cutOff + QLatin1Char(' ')
            + tr("Neither the project as it was before that save nor the one it wrote is whole: the old copies "
                 "of %1 and the new copies of %2 are missing or not whole. Nothing was changed.")
                  .arg(oldMissing.join(QStringLiteral(", ")), newMissing.join(QStringLiteral(", ")))
            + QLatin1Char(' ') + diskCheck();
        return Outcome::Mixed;
    }
    const bool undoing = oldMissing.isEmpty();
    // The commit sets every old file aside, on the disk, before the first new one comes in,
    // so only a completion leaves every new file in place while an old one has no copy.
    // Which old copies it has removed since tells nothing of why it was begun.
    const bool resumed = !undoing && allInPlace;
    QString failed;
    QString reason;
    if (undoing) {
        qCWarning(lcExport) << "undoing an interrupted save in" << m_projectDir << "not whole:" << neither;
    } else {
        // Undone, the project would lack the files whose old copy is gone, and every new
        // file is whole: the save is completed instead.
        qCWarning(lcExport) << "completing an interrupted save in" << m_projectDir
                            << (resumed ? "begun before; old files missing now:" : "old files missing:") << oldMissing;
    }
    if (!(undoing ? undoMoves(&failed, &reason) : completeMoves(&failed, &reason))) {
        const QString what = undoing
            ? tr("Putting the old files back failed: %1: %2.").arg(native(failed), reason)
            : tr("The old copies of these files are missing, so that save must be completed instead of "
                 "undone:\n%1\nCompleting it failed: %2: %3.")
                  .arg(oldMissing.join(QLatin1Char('\n')), native(failed), reason);
        *told = cutOff + QLatin1Char(' ') + what + QLatin1Char(' ')
            + tr("Nothing more was changed, and the folder holds files of that save and of the one before.")
            + QLatin1Char(' ') + remedy(reason, QFileInfo(failed).isDir() ? failed : QFileInfo(failed).path(), m_retry);
        return Outcome::Mixed;
    }
    if (resumed) {
        *told = cutOff + QLatin1Char(' ')
            + tr("An earlier open of the project had begun to complete that save, for old copies of its files "
                 "were missing. That is finished now, and the project is the one the save wrote.");
    } else if (!undoing) {
        *told = cutOff + QLatin1Char(' ')
            + tr("The old copies of these files are missing, so that save was completed instead of undone, "
                 "and the project is the one it wrote:\n%1")
                  .arg(oldMissing.join(QLatin1Char('\n')));
    } else if (!neither.isEmpty()) {
        *told = cutOff + QLatin1Char(' ')
            + tr("These files do not hold what that save wrote (cut short, or unreadable), so the save was undone: "
                 "their copies from before it were put back, and the project is as it was before that save:\n%1")
                  .arg(neither.join(QLatin1Char('\n')));
    }
    const auto unfinished = [&]() {
        qCWarning(lcExport) << "the settled save is not finished on the disk:" << failed << reason;
        const QString text = m_retry == Retry::Copy
            ? tr("The project in %1 is whole after a save that was cut off, but the last step of putting it right "
                 "failed: %2: %3. Once the drive takes writes, the next copy to it finishes that step first.")
            : tr("The project in %1 is whole after a save that was cut off, but the last step of putting it right "
                 "failed: %2: %3. The project can be opened; it can be saved again once the next open of it, on a "
                 "drive that takes writes, has finished that step.");
        const QString said = text.arg(native(m_projectDir), native(failed), reason);
        *told = told->isEmpty() ? said : *told + QLatin1Char('\n') + said;
        return Outcome::Unconfirmed;
    };
    // The names are on the disk before anything that would settle them again goes.
    if (!syncFolders(&failed, &reason))
        return unfinished();
    if (!undoing) {
        // No old copy goes before the file at its name is shown to be the new one.
        const QStringList unread = notReadBack();
        if (!unread.isEmpty()) {
            qCWarning(lcExport) << "completed files that do not read back:" << unread;
            *told = cutOff + QLatin1Char(' ')
                + tr("That save was being completed, but once in place these files do not read back as it wrote "
                     "them: %1. Nothing more was changed, and the copies from before that save were kept.")
                      .arg(unread.join(QStringLiteral(", ")))
                + QLatin1Char(' ') + diskCheck();
            return Outcome::Mixed;
        }
    }
    if (!removeCopies(!undoing, &failed, &reason))
        return unfinished();
    return Outcome::Settled;
}

void SaveRecovery::removeLeftovers(const QString &projectDir)
{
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
    }
}

void SaveRecovery::listCopies(const QString &projectDir, QStringList *older, QStringList *written)
{
    const QString journalStaged = SaveStaging::stagedName(SaveStaging::journalPath(projectDir));
    for (const QString &folder : saveFolders(projectDir)) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            const QString name = entry.fileName();
            if (!SaveStaging::isStagingName(name) || entry.filePath() == SaveStaging::journalPath(projectDir))
                continue;
            // Neither is a copy of a project file: SQLite's journal of a staged database is of
            // no use without a whole journal of the save, nor is a journal never linked.
            if (entry.filePath() == journalStaged || name.endsWith(QLatin1String(".saving-journal"))) {
                Platform::saveFiles().remove(entry.filePath(), nullptr);
                continue;
            }
            (name.endsWith(QLatin1String(".replaced")) ? older : written)
                ->append(relativeName(projectDir, entry.filePath()));
        }
    }
}

SaveRecovery::Outcome SaveRecovery::recoverWithoutJournal(const QString &projectDir, const SaveJournal::Read &read,
                                                          QString *told, Retry retry)
{
    const QString journal = SaveStaging::journalPath(projectDir);
    qCWarning(lcExport) << "a save journal that cannot be read whole:" << journal << read.bytesRead << "of"
                        << read.statedSize << "bytes";
    *told = read.bytesRead < read.statedSize
        ? tr("%1 is the journal of a save, but it cannot be read whole (%2 of its %3 bytes could be read). Nothing "
             "was undone or completed.")
              .arg(native(journal))
              .arg(read.bytesRead)
              .arg(read.statedSize)
        : tr("%1 is the journal of a save, but it cannot be read whole: it is cut short, or was written by another "
             "program or by an earlier version of this one. Nothing was undone or completed.")
              .arg(native(journal));
    QStringList older;
    QStringList written;
    listCopies(projectDir, &older, &written);
    if (older.isEmpty() && written.isEmpty()) {
        // Nothing it could have protected is left; gone, it no longer keeps saves out.
        Platform::saveFiles().remove(journal, nullptr);
        Platform::saveFiles().sync(projectDir, nullptr);
        return Outcome::Settled;
    }
    // Without the journal's records no copy can be told from the file it stands for: the
    // user chooses, and the journal stays with the copies until then, so no later open takes
    // them for the leftovers of a save that finished.
    const QString none = tr("(none)");
    *told += QLatin1Char(' ')
        + tr("No file was removed. These are the copies from before that save:\n%1\nThese are the copies that "
             "save wrote:\n%2\nThe project opens as the folder holds it, which can mix the two saves.")
              .arg(older.isEmpty() ? none : older.join(QLatin1Char('\n')),
                   written.isEmpty() ? none : written.join(QLatin1Char('\n')))
        + QLatin1Char(' ')
        + (retry == Retry::Copy
               ? tr("The folder on the drive is a copy of the project on this computer: remove %1 from the drive, "
                    "once you have kept what you need of it, and copy again.")
                     .arg(native(projectDir))
               : tr("To have the project as it was before that save, rename each copy from before it to the name "
                    "of its file, without \".replaced\" (replacing the file there); to have the one that save "
                    "wrote, do the same with the copies it wrote, without \".saving\". Then remove the other "
                    "copies and %1, and open the project again.")
                     .arg(native(journal)));
    return Outcome::Settled;
}

SaveRecovery::Outcome SaveRecovery::recover(const QString &projectDir, QString *told, Retry retry)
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
    if (read.reading == SaveJournal::Reading::NotWhole)
        return recoverWithoutJournal(projectDir, read, told, retry);
    // Only names inside the folder, never through a link: the journal lies in the project
    // and could have been written by anyone.
    QList<SaveJournal::Entry> entries;
    for (const SaveJournal::Entry &entry : read.entries) {
        if (SaveStaging::linkOnTheWay(projectDir, projectDir + QLatin1Char('/') + entry.name).isEmpty())
            entries.append(entry);
    }
    SaveRecovery recovery(projectDir, entries, retry);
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
        QString failed;
        QString reason;
        if (!recovery.removeJournal(&failed, &reason)) {
            // It stays until its folders are on the disk: gone before them, it could leave a
            // name it stands for to come back alone.
            qCWarning(lcExport) << "the journal stays:" << failed << reason;
            *told += QLatin1Char(' ')
                + tr("The journal stays until the drive takes writes: %1: %2.").arg(native(failed), reason)
                + QLatin1Char(' ')
                + remedy(reason, QFileInfo(failed).isDir() ? failed : QFileInfo(failed).path(), retry);
            return Outcome::Unconfirmed;
        }
        removeLeftovers(projectDir);
        return Outcome::Settled;
    }
    const Outcome outcome = recovery.settle(told);
    if (outcome == Outcome::Settled)
        removeLeftovers(projectDir);
    return outcome;
}
