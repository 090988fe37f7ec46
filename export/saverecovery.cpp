#include "export/saverecovery.h"

#include "export/filekind.h"
#include "export/keptcopies.h"
#include "export/namelist.h"
#include "export/savestaging.h"
#include "platform/logging.h"
#include "platform/savefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cerrno>

namespace {

// Every save writes the project's database.
constexpr char DatabaseName[] = "panel.db";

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

// path below projectDir, '/' between folders.
QString relativeName(const QString &projectDir, const QString &path)
{
    return QDir(projectDir).relativeFilePath(path);
}

// One more paragraph of what the user is told, where there is one.
void tellAlso(QString *told, const QString &more)
{
    if (!more.isEmpty())
        *told = told->isEmpty() ? more : *told + QLatin1Char('\n') + more;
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

SaveRecovery::SaveRecovery(const QString &projectDir, const QList<SaveJournal::Entry> &entries, Retry retry,
                           SaveJournal::Keeps keeps)
    : m_projectDir(projectDir)
    , m_retry(retry)
    , m_keeps(keeps)
    , m_folders(changedFolders(projectDir, entries))
{
    m_files.reserve(entries.size());
    for (const SaveJournal::Entry &entry : entries) {
        const QString target = projectDir + QLatin1Char('/') + entry.name;
        File file;
        file.entry = entry;
        file.target = target;
        file.staged = SaveStaging::stagedName(target);
        file.aside = SaveStaging::replacedName(target);
        file.stagedJournal = sqliteJournal(file.staged);
        // The project before that save chosen: its copies wait under the set-aside names, and
        // what stands in their way goes under the staging names. Every step and check is then
        // the one that completes a save, proven cut by cut.
        if (keeps == SaveJournal::Keeps::Before)
            std::swap(file.staged, file.aside);
        m_files.append(file);
    }
}

QStringList SaveRecovery::changedFolders(const QString &projectDir, const QList<SaveJournal::Entry> &entries)
{
    // A journal from a drive may name a file in each of many folders: each is looked up once.
    QStringList folders;
    QSet<QString> seen;
    for (const SaveJournal::Entry &entry : entries) {
        const QString folder = QFileInfo(projectDir + QLatin1Char('/') + entry.name).path();
        if (folder == projectDir || seen.contains(folder))
            continue;
        seen.insert(folder);
        folders.append(folder);
    }
    folders.sort();
    folders.prepend(projectDir);
    return folders;
}

void SaveRecovery::look()
{
    QList<SaveJournal::Entry> entries;
    entries.reserve(m_files.size());
    for (const File &file : std::as_const(m_files))
        entries.append(file.entry);
    m_copies = CopyInventory::ofJournal(m_projectDir, entries, m_keeps, m_readBack);
    // The project whose copies the records are of, and which the journal puts in place.
    const CopyInventory::Project kept =
        m_keeps == SaveJournal::Keeps::Before ? CopyInventory::Project::Before : CopyInventory::Project::Written;
    const CopyInventory::Project other = CopyInventory::other(kept);
    for (File &file : m_files) {
        const CopyInventory::File &copies = *m_copies.file(file.entry.name);
        const bool add = file.entry.kind == SaveJournal::Kind::Add;
        file.targetThere = copies.atName.there;
        file.stagedThere = copies.waiting(kept).there;
        file.newAtTarget = copies.atName.of(kept);
        file.newStaged = copies.waiting(kept).of(kept);
        // Nothing was there when a save's journal named a file it adds: whatever is there now
        // and is not the new file goes before the new one comes in.
        file.oldAside = !add && copies.waiting(other).there;
        file.oldAtTarget = add ? file.targetThere && !file.newAtTarget : copies.atName.of(other);
        file.neitherAtTarget = !add && copies.atName.unknown();
        // The old copy's kind was checked as it was judged, where it stands.
        const CopyInventory::Copy &old = file.oldAside ? copies.waiting(other) : copies.atName;
        file.oldNotWhole =
            !add && (file.oldAside || file.oldAtTarget) && old.of(other) && old.proof == CopyInventory::Proof::Damaged;
    }
}

SaveRecovery::Needless SaveRecovery::needless(const File &file, bool keepNew)
{
    Needless gone;
    gone.name = file.entry.name;
    gone.target = file.target;
    gone.record = file.entry;
    gone.copies = QStringList{file.staged, file.stagedJournal};
    if (keepNew) {
        gone.proof = file.entry.kind == SaveJournal::Kind::Remove ? Proof::Absent : Proof::Record;
        gone.copies << file.aside;
    } else {
        // Undone, a file the save added is none of the project kept; the old one put back has
        // no record, and only the check of its kind shows it whole.
        gone.proof = file.entry.kind == SaveJournal::Kind::Add ? Proof::Nothing : Proof::Kind;
    }
    return gone;
}

bool SaveRecovery::isProven(const Needless &file)
{
    switch (file.proof) {
    case Proof::Record: return SaveJournal::holdsNewFile(file.target, file.record);
    case Proof::Absent: return !exists(file.target);
    case Proof::Kind:
        // The same bytes first: of another size, that is told without a read.
        return (!file.twin.isEmpty() && SaveJournal::sameBytes(file.target, file.twin))
            || FileKind::isWhole(file.target, file.name);
    case Proof::Same: return SaveJournal::sameBytes(file.target, file.twin);
    case Proof::Nothing: return true;
    }
    return false;
}

bool SaveRecovery::removeNeedless(const QList<Needless> &files, QStringList *unproven, QString *failed, QString *reason)
{
    // No copy goes before every file at its name is shown to be a whole copy of the project
    // kept: a file put in place cut short (a tear on a FAT drive) or unreadable (a worn card)
    // would otherwise lose the copy that is still whole.
    for (const Needless &file : files) {
        if (!isProven(file))
            *unproven << native(file.name);
    }
    if (!unproven->isEmpty())
        return false;
    return removeProven(files, failed, reason);
}

bool SaveRecovery::removeProven(const QList<Needless> &files, QString *failed, QString *reason)
{
    for (const Needless &file : files) {
        for (const QString &path : file.copies) {
            if (exists(path) && !Platform::saveFiles().remove(path, reason)) {
                *failed = path;
                return false;
            }
        }
    }
    return true;
}

bool SaveRecovery::syncFolders(QString *failed, QString *reason) const
{
    for (const QString &folder : m_folders) {
        // A folder that is not there holds no name to protect, and has nothing to sync.
        const QFileInfo info(folder);
        if (!info.exists() && !info.isSymLink())
            continue;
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
    bool moved = false;
    // A chosen copy that does not read back in its place goes back to the name it waited
    // under: nothing then passes for the chosen copy. Only where the order shows that it came
    // in by the choice's own rename (the other project's copy set aside, the name it waited
    // under free) and its kind shows it is no whole file: a file standing there otherwise is
    // the other project's, or someone's, and stays where it is.
    for (const File &file : std::as_const(m_lacking)) {
        if (file.entry.kind != SaveJournal::Kind::Replace || !file.targetThere || file.stagedThere
            || !isPlainFile(file.aside) || FileKind::check(file.target, file.entry.name) != FileKind::Check::NotWhole)
            continue;
        moved = true;
        if (!step(files.rename(file.target, file.staged, reason), file))
            return false;
        m_movedBack << relativeName(m_projectDir, file.staged);
    }
    // The old files aside first, as the commit does, so no new file is put over one; the
    // files to remove as well, which keeps them a sign of the cut-off save until the last
    // leftover goes.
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

bool SaveRecovery::removeCopies(bool keepNew, QStringList *unproven, QString *failed, QString *reason,
                                bool *journalGone)
{
    *journalGone = false;
    QList<Needless> files;
    files.reserve(m_files.size());
    QStringList keepAside;
    QSet<QString> keptOnce;
    const auto keepAsideOnce = [&keepAside, &keptOnce](const QString &copy) {
        if (isPlainFile(copy) && !keptOnce.contains(copy)) {
            keptOnce.insert(copy);
            keepAside << copy;
        }
    };
    // Each file at its name is proven here, once, and nothing is set aside or removed while
    // one is not: the settle stops there.
    for (const File &file : std::as_const(m_files)) {
        const Needless gone = needless(file, keepNew);
        bool proven = false;
        if (gone.proof == Proof::Kind) {
            const FileKind::Check kind = FileKind::check(file.target, file.entry.name);
            // Of a form no check knows, the old file put back has nothing that shows it whole:
            // the copies that save wrote do not go because of it, and are kept under names of
            // their own.
            if (kind == FileKind::Check::Unknown) {
                for (const QString &copy : gone.copies)
                    keepAsideOnce(copy);
                continue;
            }
            proven = kind == FileKind::Check::Whole;
        } else {
            proven = isProven(gone);
        }
        if (!proven)
            *unproven << native(gone.name);
        files << gone;
    }
    if (!unproven->isEmpty())
        return false;
    for (const QString &copy : std::as_const(m_keepAside))
        keepAsideOnce(copy);
    // A copy kept under a name of its own goes only through the proof that the kept one holds
    // its bytes; one that cannot be read to be kept stays where it is.
    for (Needless &gone : files)
        gone.copies.removeIf([&keptOnce](const QString &copy) { return keptOnce.contains(copy); });
    QList<Needless> twins;
    for (const QString &copy : std::as_const(keepAside)) {
        QString kept;
        switch (KeptCopies::keep(copy, &kept, reason)) {
        case KeptCopies::Result::Unreadable:
            // What cannot be read cannot be copied: it stays where it is, named.
            m_unkept << relativeName(m_projectDir, copy);
            continue;
        case KeptCopies::Result::Failed: *failed = kept; return false;
        case KeptCopies::Result::Kept: break;
        }
        m_keptAs << KeptAs{relativeName(m_projectDir, copy), relativeName(m_projectDir, kept)};
        Needless twin;
        twin.name = relativeName(m_projectDir, kept);
        twin.target = kept;
        twin.proof = Proof::Same;
        twin.twin = copy;
        twin.copies = QStringList{copy};
        twins << twin;
    }
    // A copy kept under a name of its own goes from its staging name once the kept one reads
    // back as it, through the one step that proves before it removes.
    return removeNeedless(twins, unproven, failed, reason) && removeProven(files, failed, reason)
        && removeJournal(failed, reason, journalGone);
}

bool SaveRecovery::removeJournal(QString *failed, QString *reason, bool *gone) const
{
    *gone = false;
    if (!syncFolders(failed, reason))
        return false;
    const QString journal = SaveStaging::journalPath(m_projectDir);
    if (!Platform::saveFiles().remove(journal, reason)) {
        *failed = journal;
        return false;
    }
    *gone = true;
    if (!Platform::saveFiles().sync(m_projectDir, reason)) {
        *failed = m_projectDir;
        return false;
    }
    return true;
}

QString SaveRecovery::removalUnconfirmed(const QString &journal, const QString &reason)
{
    return tr("%1 was removed, but the disk did not confirm its removal: %2. Should it come back, it changes "
              "nothing.")
        .arg(native(journal), reason);
}

QString SaveRecovery::remedy(const QString &reason, const QString &folder, Retry retry, Need need)
{
    const bool copy = retry == Retry::Copy;
    const bool denied = reason == qt_error_string(EACCES) || reason == qt_error_string(EPERM);
    if (need == Need::Read) {
        if (denied) {
            return (copy ? tr("Once you may read %1 (ask whoever manages the computer for read permission on that "
                              "folder), copy to the drive again.")
                         : tr("Once you may read %1 (ask whoever manages the computer for read permission on that "
                              "folder), open the project again."))
                .arg(native(folder));
        }
        return copy ? tr("Once the drive can be read whole (checked with the system's disk check), copy to it again.")
                    : tr("Once the drive can be read whole (checked with the system's disk check), open the project "
                         "again.");
    }
    if (denied) {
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
    return diskCheck(m_projectDir, m_retry);
}

QString SaveRecovery::diskCheck(const QString &projectDir, Retry retry)
{
    if (retry == Retry::Copy) {
        return tr("A cut on a card or stick can hide files from its listing: check the drive with the system's disk "
                  "check, which may bring them back, then copy again. Otherwise remove the folder %1 from the "
                  "drive, once you have kept what you need of it, and copy again.")
            .arg(native(projectDir));
    }
    return tr("A cut on a card or stick can hide files from its listing: check the drive with the system's disk "
              "check, which may bring them back, and open the project again. Otherwise open a copy of the project.");
}

SaveRecovery::Outcome SaveRecovery::settle(QString *told)
{
    QStringList oldMissing;
    QStringList oldNotWhole;
    QStringList newMissing;
    QStringList neither;
    bool allInPlace = true;
    for (const File &file : std::as_const(m_files)) {
        if (!file.hasOld())
            oldMissing << file.entry.name;
        else if (file.oldNotWhole)
            oldNotWhole << file.entry.name;
        if (!file.hasNew())
            newMissing << file.entry.name;
        if (file.neitherAtTarget)
            neither << file.entry.name;
        allInPlace = allInPlace && file.inPlace();
    }
    const bool chosen = m_keeps != SaveJournal::Keeps::Judged;
    const QString cutOff =
        (!chosen ? tr("A save of the project in %1 was cut off while it put its files in place.")
             : m_keeps == SaveJournal::Keeps::Before
             ? tr("A save of the project in %1 was cut off, and you chose the project before that save.")
             : tr("A save of the project in %1 was cut off, and you chose the project that save wrote."))
            .arg(native(m_projectDir));
    // The old copies an undo cannot put back whole: gone, or failing the check of their kind.
    const QStringList oldGone = oldMissing + oldNotWhole;
    // A choice comes here with the files that have a copy of the chosen project only (obey).
    // Where neither project is whole, nothing moves, and the user chooses what to keep of
    // either (obey asks).
    if (!chosen && !oldGone.isEmpty() && !newMissing.isEmpty()) {
        qCWarning(lcExport) << "neither save is whole in" << m_projectDir
                            << "old copies missing:" << NameList::logged(oldMissing)
                            << "not whole:" << NameList::logged(oldNotWhole)
                            << "new copies missing:" << NameList::logged(newMissing);
        *told = cutOff + QLatin1Char(' ')
            + tr("Neither the project as it was before that save nor the one it wrote is whole: the old copies "
                 "of %1 and the new copies of %2 are missing or not whole. Nothing was changed.")
                  .arg(NameList::shownPaths(oldGone, QStringLiteral(", ")),
                       NameList::shownPaths(newMissing, QStringLiteral(", ")));
        m_neitherWhole = true;
        return Outcome::Refused;
    }
    // Every new file in place and read back as the journal records it: the save counts, as
    // it does for the commit once their names are on the disk, and its old copies go. They
    // are never put back then: a cut inside the removal of one of them can leave it under
    // its name but short on a FAT stick, and nothing tells such a copy from the old file.
    // The user's choice is a completion of its own: its copies come in as a save's new ones.
    // Where an old copy fails the check of its kind while every new one reads back as its
    // record, the project that save wrote is the whole one: the save is completed, and that
    // old copy is kept under a name of its own.
    const bool undoing = !chosen && oldGone.isEmpty() && !allInPlace;
    const bool notWholeCompletes = !chosen && oldMissing.isEmpty() && !oldNotWhole.isEmpty() && !allInPlace;
    // The commit sets every old file aside, on the disk, before the first new one comes in,
    // so every new file is in place while an old one has no copy only once the commit, or a
    // completion, has begun to remove the old copies.
    const bool resumed = !chosen && allInPlace && !oldMissing.isEmpty();
    QString failed;
    QString reason;
    if (chosen) {
        qCWarning(lcExport) << "putting" << (m_keeps == SaveJournal::Keeps::Before ? "before" : "written")
                            << "in place in" << m_projectDir;
    } else if (undoing) {
        qCWarning(lcExport) << "undoing an interrupted save in" << m_projectDir
                            << "not whole:" << NameList::logged(neither);
    } else {
        // Undone, the project would lack the files whose old copy is gone or not whole, and
        // every new file is whole, or every new file is in place already: the save is
        // completed.
        qCWarning(lcExport) << "completing an interrupted save in" << m_projectDir
                            << (resumed ? "begun before; old files missing now:" : "old files missing:")
                            << NameList::logged(oldMissing) << "not whole:" << NameList::logged(oldNotWhole);
        // Where it would have been undone but for them, the old copies that fail the check
        // are kept: the check may be wrong of a file no reader would fail. Once every new file
        // is in place, or an old copy is gone, the save counts as it is, and they go.
        for (const File &file : std::as_const(m_files)) {
            if (notWholeCompletes && file.oldNotWhole)
                m_keepAside << file.aside;
        }
    }
    if (!(undoing ? undoMoves(&failed, &reason) : completeMoves(&failed, &reason))) {
        const QString what = undoing ? tr("Putting the old files back failed: %1: %2.").arg(native(failed), reason)
            : chosen                 ? tr("Putting it in place failed: %1: %2.").arg(native(failed), reason)
            : notWholeCompletes
            ? tr("The old copies of these files cannot be shown whole (cut short, or overwritten), so that save "
                 "must be completed instead of undone:\n%1\nCompleting it failed: %2: %3.")
                  .arg(NameList::shownPaths(oldNotWhole), native(failed), reason)
            : tr("The old copies of these files are missing, so that save must be completed instead of "
                 "undone:\n%1\nCompleting it failed: %2: %3.")
                  .arg(NameList::shownPaths(oldMissing), native(failed), reason);
        *told = cutOff + QLatin1Char(' ') + what + QLatin1Char(' ')
            + tr("Nothing more was changed, and the folder holds files of that save and of the one before.")
            + QLatin1Char(' ') + remedy(reason, QFileInfo(failed).isDir() ? failed : QFileInfo(failed).path(), m_retry);
        return Outcome::Refused;
    }
    // Whoever chose knows what comes; a later open that finishes the choice says so itself.
    if (resumed) {
        *told = tr("A save of the project in %1 was cut off after it had put every file in place, while the copies "
                   "from before it were being removed. That is finished now, and the project is the one that save "
                   "wrote.")
                    .arg(native(m_projectDir));
    } else if (!chosen && !undoing && !oldMissing.isEmpty()) {
        *told = cutOff + QLatin1Char(' ')
            + tr("The old copies of these files are missing, so that save was completed instead of undone, "
                 "and the project is the one it wrote:\n%1")
                  .arg(NameList::shownPaths(oldMissing));
    } else if (notWholeCompletes) {
        *told = cutOff + QLatin1Char(' ')
            + tr("The old copies of these files cannot be shown whole (cut short, or overwritten), while every file "
                 "that save wrote reads back as it wrote it, so that save was completed instead of undone, and the "
                 "project is the one it wrote:\n%1")
                  .arg(NameList::shownPaths(oldNotWhole));
    } else if (!chosen && !neither.isEmpty()) {
        *told = cutOff + QLatin1Char(' ')
            + tr("These files do not hold what that save wrote (cut short, or unreadable), so the save was undone: "
                 "their copies from before it were put back, and the project is as it was before that save:\n%1")
                  .arg(NameList::shownPaths(neither));
    }
    const auto unfinished = [&](bool journalGone) {
        qCWarning(lcExport) << "the settled save is not finished on the disk:" << failed << reason;
        if (journalGone) {
            // Whole, its copies gone on the disk: a journal that comes back finds every file
            // in its place, and changes nothing.
            const QString said = removalUnconfirmed(SaveStaging::journalPath(m_projectDir), reason);
            *told = told->isEmpty() ? said : *told + QLatin1Char('\n') + said;
            return Outcome::Settled;
        }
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
        return unfinished(false);
    QStringList unproven;
    bool journalGone = false;
    if (removeCopies(!undoing, &unproven, &failed, &reason, &journalGone))
        return Outcome::Settled;
    if (unproven.isEmpty())
        return unfinished(journalGone);
    qCWarning(lcExport) << "settled files that do not read back:" << NameList::logged(unproven);
    // An old file put back that does not read whole, though it did where it waited: the
    // folder is looked at once more, and where that save's copies are all whole it is
    // completed instead.
    if (undoing && !m_lookedAgain) {
        m_lookedAgain = true;
        told->clear();
        // The undo moved copies: what was read back before is read again where it stands now.
        m_readBack.clear();
        look();
        return settle(told);
    }
    const QString shown = NameList::shownPaths(unproven, QStringLiteral(", "));
    *told = cutOff + QLatin1Char(' ')
        + (undoing ? tr("That save was being undone, but once put back these files cannot be read whole: %1. Nothing "
                        "more was changed, and the copies that save wrote were kept.")
                         .arg(shown)
               : chosen
               ? tr("Once in place, these files do not read back as they were when you chose: %1. Nothing more "
                    "was changed, and their other copies were kept.")
                     .arg(shown)
               : tr("That save was being completed, but once in place these files do not read back as it wrote "
                    "them: %1. Nothing more was changed, and the copies from before that save were kept.")
                     .arg(shown))
        + QLatin1Char(' ') + diskCheck();
    return Outcome::Refused;
}

QString SaveRecovery::removeLeftovers(const QString &projectDir)
{
    // A folder that cannot be listed keeps whatever it holds.
    CopyInventory copies;
    QString unlisted;
    if (!CopyInventory::listedUnjudged(projectDir, {}, &copies, &unlisted, nullptr))
        return QString();
    // Without a journal, a save had not begun its commit: what it staged goes where its file
    // stands at its own name and holds the same bytes or passes the check of its kind. A
    // set-aside copy is no such leftover (a commit removes those before its journal), nor is a
    // staged copy beside one. A file that merely reads to its end proves nothing: a copy cut
    // short does, and the staged copy beside it may be the last whole one.
    // Each file on its own: one that is not proven keeps its staged copy, and keeps no other
    // file's from going. Kept, the staged copy is set aside under a name of its own, so that
    // no save that stages the file anew writes over it.
    QStringList notWhole;
    QList<KeptAs> kept;
    QStringList unkept;
    for (const CopyInventory::File &file : copies.files()) {
        if (!file.atName.there || file.aside.there || !(file.staged.there || file.stagedJournal.there))
            continue;
        Needless gone;
        gone.name = file.name;
        gone.target = file.atName.path;
        gone.proof = Proof::Kind;
        gone.twin = file.staged.path;
        gone.copies = QStringList{file.staged.path, file.stagedJournal.path};
        QString failed;
        QString reason;
        if (isProven(gone)) {
            if (!removeProven({gone}, &failed, &reason))
                qCDebug(lcExport) << "a save's staged copy stays:" << file.name << failed << reason;
            continue;
        }
        notWhole << native(file.name);
        for (const CopyInventory::Copy *copy : {&file.staged, &file.stagedJournal}) {
            if (!copy->there)
                continue;
            QString keptName;
            const KeptCopies::Result result = KeptCopies::keep(copy->path, &keptName, &reason);
            if (result != KeptCopies::Result::Kept) {
                qCWarning(lcExport) << "a save's staged copy cannot be kept:" << copy->path << keptName << reason;
                unkept << relativeName(projectDir, copy->path);
                continue;
            }
            Needless twin;
            twin.name = relativeName(projectDir, keptName);
            twin.target = keptName;
            twin.proof = Proof::Same;
            twin.twin = copy->path;
            twin.copies = QStringList{copy->path};
            QStringList unproven;
            if (removeNeedless({twin}, &unproven, &failed, &reason))
                kept << KeptAs{relativeName(projectDir, copy->path), twin.name};
            else
                unkept << relativeName(projectDir, copy->path);
        }
    }
    // A journal never linked is no copy of any file, and protects nothing.
    for (const QString &path : copies.unlinkedJournals())
        Platform::saveFiles().remove(path, nullptr);
    if (notWhole.isEmpty())
        return QString();
    qCWarning(lcExport) << "files not shown whole beside a save's staged copies:" << NameList::logged(notWhole);
    QString told = tr("These files of the project in %1 cannot be shown whole (cut short, unreadable, or of a form "
                      "that cannot be checked), and beside them waited copies that a save, cut off before it "
                      "began to put its files in place, had written: %2. The project reads the files as they stand.")
                       .arg(native(projectDir), NameList::shownPaths(notWhole, QStringLiteral(", ")));
    tellAlso(&told, keptText(kept, {}));
    if (!unkept.isEmpty()) {
        qCWarning(lcExport) << "staged copies left where they are:" << NameList::logged(unkept);
        tellAlso(&told,
                 tr("These copies could not be set aside, and stay where they are; the next save of the "
                    "project writes over them: %1.")
                     .arg(NameList::shownPaths(unkept, QStringLiteral(", "))));
    }
    return told;
}

void SaveRecovery::judgeOffers(Verdict *verdict, bool later)
{
    using Project = CopyInventory::Project;
    const CopyInventory &copies = verdict->copies;
    const QString projectDir = copies.projectDir();
    // Every save writes the project's database, and no project is one without it. What is
    // said here follows the lists of copies, on a line of its own.
    const QString database = QString::fromLatin1(DatabaseName);
    const CopyInventory::File *data = copies.file(database);
    const bool beforeHasData = data && data->copyOf(Project::Before);
    const bool writtenHasData = data && data->copyOf(Project::Written);
    const bool dataAtName = data && data->atName.there;
    // Nothing of that save waiting with its database in place: every new file may be in
    // place, and the commit may have begun to remove the old copies, which a file no record
    // is left of does not show. A database whose new copy has no name (a cut inside its move
    // on a FAT drive) shows the commit never got that far. Where that save's database has no
    // copy, the project before it is still offered, for there is no other way on.
    //
    // A later look at the same cut-off save (the journal of a choice, cut short or asked
    // again) keeps what the first look found: a choice moves copies in, and then nothing of
    // that save waits whatever the commit had done, so the folder no longer tells. Where the
    // copies from before it may be partly removed, the project before that save is offered
    // only where that save's database has no copy that can be shown whole (the first look, or
    // a chosen database that a later one finds damaged): there is no other way on, and the
    // question says what it may lack.
    const bool mayBeRemoved = later ? verdict->cautious : verdict->written.isEmpty() && dataAtName;
    verdict->cautious = mayBeRemoved;
    verdict->beforeOffered = beforeHasData && (!mayBeRemoved || !writtenHasData);
    verdict->writtenOffered = writtenHasData;
    // Refused only where neither project has a whole copy of its database: no project can be
    // kept without one.
    if (!verdict->beforeOffered && !verdict->writtenOffered) {
        verdict->outcome = Outcome::Refused;
        const bool something = data && (data->atName.there || data->staged.there || data->aside.there);
        verdict->told += QLatin1Char('\n')
            + (something ? tr("Neither the project before that save nor the one it wrote is whole: what stands "
                              "under the names of the project database %1 is a copy of neither (cut short, or "
                              "unreadable). Nothing was changed.")
                         : tr("Neither the project before that save nor the one it wrote is whole: the project "
                              "database %1 has no copy left. Nothing was changed."))
                  .arg(database);
        return;
    }
    // The files each project has no proven copy of, by what stands at their own names:
    // nothing, the other project's copy (which that project, kept, reads), or a copy of
    // neither; and those whose copy could be either project's.
    struct Lacking
    {
        QStringList nothing; // their copies, which are kept
        QStringList other;
        QStringList neither;
        QStringList undetermined;
        bool whole = true;
    };
    QStringList gone;
    const auto lackingOf = [&copies, &projectDir, &gone](Project project) {
        Lacking lacking;
        for (const CopyInventory::File &file : copies.files()) {
            if (const CopyInventory::Copy *copy = file.copyOf(project)) {
                if (copy->undetermined) {
                    lacking.undetermined << file.name;
                    lacking.whole = false;
                }
                continue;
            }
            if (!file.atName.there && file.copiesThere(projectDir).isEmpty()) {
                // Named once, for both.
                if (project == Project::Before)
                    gone << file.name;
            } else if (file.otherAtName(project))
                lacking.other << file.name;
            else if (file.atName.there)
                lacking.neither << file.name;
            else
                lacking.nothing << file.copiesThere(projectDir);
            // A file the save added is none of the project before it, one it removed none of the
            // one it wrote: without it, that project is whole.
            lacking.whole = lacking.whole && !file.belongsTo(project) && !file.atName.there;
        }
        return lacking;
    };
    const Lacking before = lackingOf(Project::Before);
    const Lacking written = lackingOf(Project::Written);
    if (!verdict->beforeOffered) {
        bool inPlace = true;
        for (const CopyInventory::File &file : copies.files())
            inPlace = inPlace && (!file.belongsTo(Project::Written) || file.atName.provenOf(Project::Written));
        verdict->told += QLatin1Char('\n')
            + (!beforeHasData ? (written.whole ? tr("The project database %1 has no copy from before that save: only "
                                                    "the project that save wrote is whole.")
                                               : tr("The project database %1 has no copy from before that save: only "
                                                    "the project that save wrote can be kept."))
                                    .arg(database)
                   : inPlace
                   ? tr("Every file that save wrote is in its place, and the copies from before it may already be "
                        "partly removed, so the project before that save cannot be shown to be whole: only the "
                        "project that save wrote can be kept.")
                   : tr("Nothing that save wrote waits to be put in place, so the copies from before it may already "
                        "be partly removed and the project before that save cannot be shown to be whole: only the "
                        "project that save wrote can be kept."));
    } else if (!verdict->writtenOffered) {
        verdict->told += QLatin1Char('\n')
            + (mayBeRemoved ? tr("The project database %1 has no copy that save wrote that can be shown whole, and "
                                 "nothing that save wrote waits to be put in place, so the copies from before it may "
                                 "already be partly removed: the project before that save can be kept, but where a "
                                 "copy from before it was removed, it reads the one that save wrote.")
                   : before.whole ? tr("The project database %1 has no copy that save wrote: only the project before "
                                       "that save is whole.")
                                  : tr("The project database %1 has no copy that save wrote: only the project before "
                                       "that save can be kept."))
                  .arg(database);
    }
    // Each offered project's files without a copy of it, a line for each kind of what stands
    // at their names.
    const auto tell = [verdict](const QStringList &files, const QString &text) {
        if (!files.isEmpty())
            verdict->told += QLatin1Char('\n') + text.arg(NameList::shownPaths(files));
    };
    QStringList undetermined = before.undetermined + written.undetermined;
    undetermined.removeDuplicates();
    tell(undetermined,
         tr("Nothing tells which project's copy stands at the names of these files, so neither project can be shown "
            "to be whole; whichever you keep reads them:\n%1"));
    if (verdict->beforeOffered) {
        tell(before.nothing,
             tr("These files have no copy from before that save and nothing at their own names. Kept, the project "
                "before that save is without them, and these copies of them are kept under names of their own:\n%1"));
        tell(before.other,
             tr("These files have no copy from before that save, and at their own names stand the "
                "copies that save wrote. Kept, the project before that save reads those:\n%1"));
        tell(before.neither,
             tr("These files have no copy from before that save, and what stands at their own names is no copy of "
                "either project that can be shown whole (cut short, unreadable, or of a form that cannot be "
                "checked). Kept, the project before that save reads those:\n%1"));
    }
    if (verdict->writtenOffered) {
        tell(written.nothing,
             tr("These files have no copy that save wrote and nothing at their own names. Kept, the project that "
                "save wrote is without them, and these copies of them are kept under names of their own:\n%1"));
        tell(written.other,
             tr("These files have no copy that save wrote, and at their own names stand their copies "
                "from before it. Kept, the project that save wrote reads those:\n%1"));
        tell(written.neither,
             tr("These files have no copy that save wrote, and what stands at their own names is no copy of either "
                "project that can be shown whole (cut short, unreadable, or of a form that cannot be checked). "
                "Kept, the project that save wrote reads those:\n%1"));
    }
    tell(gone,
         tr("These files have no copy left under any of their names: whichever project you keep is without "
            "them:\n%1"));
    tell(verdict->unmatched,
         tr("These copies stand under names shortened to fit the drive, and nothing tells which file each stands "
            "for: whichever project you choose, they are kept under names of their own:\n%1"));
}

bool SaveRecovery::offerCopies(const QString &projectDir, const QList<SaveJournal::Entry> &records,
                               SaveJournal::Keeps keeps, const QStringList &names, Retry retry, bool later,
                               Verdict *verdict, bool *none)
{
    *none = false;
    QString unlisted;
    QString reason;
    CopyInventory copies;
    if (!CopyInventory::listed(projectDir, records, keeps, names, &copies, &unlisted, &reason)) {
        // What it cannot see may be the only copy of a file: the journal stays with it.
        qCWarning(lcExport) << "a folder of" << projectDir << "cannot be listed:" << unlisted << reason;
        const QString told = verdict->told;
        *verdict = Verdict();
        verdict->outcome = Outcome::Refused;
        verdict->told = told + QLatin1Char(' ')
            + tr("The folder %1 cannot be listed: %2. The copies that save left in it cannot be known, so no file "
                 "was removed, and the journal stays.")
                  .arg(native(unlisted), reason)
            + QLatin1Char(' ') + remedy(reason, unlisted, retry, Need::Read);
        return false;
    }
    // A journal never linked is no copy of any file, and protects nothing. SQLite's journal
    // of a staged database stays with that copy, and goes with it once the choice is settled.
    for (const QString &path : copies.unlinkedJournals())
        Platform::saveFiles().remove(path, nullptr);
    for (const CopyInventory::File &file : copies.files()) {
        for (const CopyInventory::Copy *copy : {&file.aside, &file.staged}) {
            if (!copy->there)
                continue;
            const QString relative = relativeName(projectDir, copy->path);
            (copy == &file.aside ? verdict->older : verdict->written).append(relative);
            verdict->fileOf.insert(relative, file.name);
        }
    }
    for (const QString &copy : copies.unmatched()) {
        (copy.endsWith(QLatin1String(".replaced")) ? verdict->older : verdict->written).append(copy);
        verdict->unmatched << copy;
    }
    verdict->older.sort();
    verdict->written.sort();
    verdict->copies = copies;
    if (verdict->older.isEmpty() && verdict->written.isEmpty()) {
        *none = true;
        return true;
    }
    qCWarning(lcExport) << "copies kept with the journal, from before that save:" << NameList::logged(verdict->older)
                        << "written by it:" << NameList::logged(verdict->written);
    verdict->outcome = Outcome::Kept;
    const QString nothing = tr("(none)");
    verdict->told += QLatin1Char(' ')
        + tr("No file was removed. These are the copies from before that save:\n%1\nThese are the copies that "
             "save wrote:\n%2")
              .arg(verdict->older.isEmpty() ? nothing : NameList::shownPaths(verdict->older),
                   verdict->written.isEmpty() ? nothing : NameList::shownPaths(verdict->written));
    judgeOffers(verdict, later);
    if (verdict->outcome == Outcome::Refused) {
        verdict->told += QLatin1Char(' ') + diskCheck(projectDir, retry);
        return true;
    }
    if (retry == Retry::Copy) {
        verdict->told += QLatin1Char('\n')
            + tr("The folder on the drive is a copy of the project on this computer: remove %1 from the drive, "
                 "once you have kept what you need of it, and copy again.")
                  .arg(native(projectDir));
    }
    return true;
}

SaveRecovery::Verdict SaveRecovery::recoverWithoutJournal(const QString &projectDir, const SaveJournal::Read &read,
                                                          Retry retry)
{
    const QString journal = SaveStaging::journalPath(projectDir);
    qCWarning(lcExport) << "a save journal that cannot be read whole:" << journal << read.bytesRead << "of"
                        << read.statedSize << "bytes";
    Verdict verdict;
    verdict.told = read.bytesRead < read.statedSize
        ? tr("%1 is the journal of a save, but it cannot be read whole (%2 of its %3 bytes could be read). Nothing "
             "was undone or completed.")
              .arg(native(journal))
              .arg(read.bytesRead)
              .arg(read.statedSize)
        : tr("%1 is the journal of a save, but it cannot be read whole: it is cut short, or was written by another "
             "program or by an earlier version of this one. Nothing was undone or completed.")
              .arg(native(journal));
    bool none = false;
    // Without the journal's seal its lines cannot be obeyed: the user chooses (keep), and the
    // journal stays with the copies until then, so no later open takes them for the leftovers
    // of a save that finished. Each copy is judged against the records its whole lines keep.
    // The journal of a choice, cut short, is a later look at the save it answers: it keeps
    // that save's caution.
    verdict.cautious = read.cautious;
    if (!offerCopies(projectDir, read.records, read.keeps, read.names, retry, read.keeps != SaveJournal::Keeps::Judged,
                     &verdict, &none)
        || !none)
        return verdict;
    // Nothing it could have protected is left; gone, it no longer keeps saves out.
    Platform::SaveFiles &files = Platform::saveFiles();
    QString reason;
    if (!files.remove(journal, &reason)) {
        verdict.outcome = Outcome::Unconfirmed;
        verdict.told += QLatin1Char(' ')
            + tr("No copy of a file is left beside it, but it cannot be removed: %1. The journal stays until "
                 "the drive takes writes.")
                  .arg(reason)
            + QLatin1Char(' ') + remedy(reason, projectDir, retry);
        return verdict;
    }
    verdict.told += QLatin1Char(' ') + tr("No copy of a file was left beside it, so it was removed.");
    if (!files.sync(projectDir, &reason))
        verdict.told += QLatin1Char(' ') + removalUnconfirmed(journal, reason);
    return verdict;
}

SaveRecovery::Verdict SaveRecovery::askAgain(const QString &projectDir, const SaveJournal::Read &read, Retry retry)
{
    // A cut inside the rename that was to put the chosen database in place (on a FAT drive it
    // can leave the file under neither name, or under its name cut short), a worn card, or a
    // copy removed by hand. What the copies still make whole is offered, judged against the
    // choice's records, and the next choice is written in the place of this one.
    const QString database = QString::fromLatin1(DatabaseName);
    const bool there = isPlainFile(projectDir + QLatin1Char('/') + database);
    qCWarning(lcExport) << "the chosen database is" << (there ? "not whole" : "gone") << "in" << projectDir
                        << "asking again";
    Verdict verdict;
    const bool before = read.keeps == SaveJournal::Keeps::Before;
    verdict.told = (there ? (before ? tr("Putting the project before that save in place, as you chose after a save of "
                                         "the project in %1 was cut off, was itself cut off, and its database %2, once "
                                         "in place, does not read back as the copy you chose (cut short, or "
                                         "unreadable).")
                                    : tr("Putting the project that save wrote in place, as you chose after a save of "
                                         "the project in %1 was cut off, was itself cut off, and its database %2, once "
                                         "in place, does not read back as the copy you chose (cut short, or "
                                         "unreadable)."))
                          : (before ? tr("Putting the project before that save in place, as you chose after a save of "
                                         "the project in %1 was cut off, was itself cut off, and the copy of its "
                                         "database %2 is gone.")
                                    : tr("Putting the project that save wrote in place, as you chose after a save of "
                                         "the project in %1 was cut off, was itself cut off, and the copy of its "
                                         "database %2 is gone.")))
                       .arg(native(projectDir), database);
    QStringList names;
    for (const SaveJournal::Entry &entry : read.entries)
        names << entry.name;
    bool none = false;
    verdict.cautious = read.cautious;
    if (offerCopies(projectDir, read.entries, read.keeps, names, retry, true, &verdict, &none) && none) {
        // Obey asks again only where a copy waits under a staging name: with none left by now,
        // nothing is there to offer.
        verdict.outcome = Outcome::Refused;
        verdict.told += QLatin1Char(' ') + diskCheck(projectDir, retry);
    }
    return verdict;
}

QString SaveRecovery::withoutThem(SaveJournal::Keeps keeps, const QList<CopyInventory::File> &files,
                                  const QStringList &movedBack)
{
    const bool before = keeps == SaveJournal::Keeps::Before;
    const CopyInventory::Project kept = before ? CopyInventory::Project::Before : CopyInventory::Project::Written;
    QStringList without;
    QStringList other;
    QStringList neither;
    for (const CopyInventory::File &file : files) {
        // Told as the folder is now: a chosen copy that went back to the name it waited under
        // no longer stands at its file's.
        if (!isPlainFile(file.atName.path))
            without << file.name;
        else if (file.otherAtName(kept))
            other << file.name;
        else
            neither << file.name;
    }
    qCWarning(lcExport) << "kept without" << NameList::logged(without) << "reading the other's"
                        << NameList::logged(other) << "reading neither's" << NameList::logged(neither);
    const QString separator = QStringLiteral(", ");
    QStringList told;
    // A sentence for each project, so that each language can put its name in the case the
    // sentence needs.
    if (!without.isEmpty()) {
        told << (before ? tr("These files have no copy of the project before that save, and the project is without "
                             "them: %1.")
                        : tr("These files have no copy of the project that save wrote, and the project is without "
                             "them: %1."))
                    .arg(NameList::shownPaths(without, separator));
    }
    if (!movedBack.isEmpty()) {
        told << tr("Once in place, these copies did not read back as the ones you chose (cut short, or "
                   "unreadable), and went back to the names they waited under: %1.")
                    .arg(NameList::shownPaths(movedBack, separator));
    }
    if (!other.isEmpty()) {
        told << (before ? tr("These files have no copy of the project before that save, and at their own names stand "
                             "the copies that save wrote, which the project reads: %1.")
                        : tr("These files have no copy of the project that save wrote, and at their own names stand "
                             "their copies from before it, which the project reads: %1."))
                    .arg(NameList::shownPaths(other, separator));
    }
    if (!neither.isEmpty()) {
        told << (before ? tr("These files have no copy of the project before that save, and what stands at their own "
                             "names is no copy of either project that can be shown whole (cut short, unreadable, or "
                             "of a form that cannot be checked), which the project reads: %1.")
                        : tr("These files have no copy of the project that save wrote, and what stands at their own "
                             "names is no copy of either project that can be shown whole (cut short, unreadable, or "
                             "of a form that cannot be checked), which the project reads: %1."))
                    .arg(NameList::shownPaths(neither, separator));
    }
    return told.join(QLatin1Char(' '));
}

QString SaveRecovery::keptText(const QList<KeptAs> &kept, const QStringList &unkept)
{
    QStringList told;
    if (!kept.isEmpty()) {
        QStringList names;
        for (const KeptAs &copy : kept)
            names << copy.kept;
        qCWarning(lcExport) << "copies kept under names of their own:" << NameList::logged(names);
        told << tr("These copies were set aside under names of their own, which no later open or save changes: %1. "
                   "To use such a copy, close the project, give it the name of its file and open the project "
                   "again.")
                    .arg(NameList::shownPaths(names, QStringLiteral(", ")));
    }
    if (!unkept.isEmpty()) {
        qCWarning(lcExport) << "copies that cannot be read, left where they are:" << NameList::logged(unkept);
        told << tr("These copies cannot be read whole, so they could not be set aside, and stay where they are: %1.")
                    .arg(NameList::shownPaths(unkept, QStringLiteral(", ")));
    }
    return told.join(QLatin1Char(' '));
}

QString SaveRecovery::askedAgain(const QString &reason, const QString &folder)
{
    if (reason == qt_error_string(EACCES) || reason == qt_error_string(EPERM)) {
        return tr("Once you may write in %1 (ask whoever manages the computer for write permission on that folder), "
                  "open the project again: it asks again which project to keep.")
            .arg(native(folder));
    }
    if (reason == qt_error_string(EROFS)) {
        return tr("Once the drive takes writes again (a write-protected card or stick unlocked, or the drive mounted "
                  "for writing), open the project again: it asks again which project to keep.");
    }
    return tr("Once the drive takes writes again (checked with the system's disk check after an error), open the "
              "project again: it asks again which project to keep.");
}

SaveRecovery::Verdict SaveRecovery::keep(const QString &projectDir, const Verdict &kept, Choice choice)
{
    const bool before = choice == Choice::Before;
    const SaveJournal::Keeps keeps = before ? SaveJournal::Keeps::Before : SaveJournal::Keeps::Written;
    Verdict verdict;
    verdict.outcome = Outcome::Refused;
    if (kept.outcome != Outcome::Kept || !(before ? kept.beforeOffered : kept.writtenOffered)) {
        verdict.told = (before ? tr("The copies in %1 do not make the project before that save whole. Nothing was "
                                    "changed.")
                               : tr("The copies in %1 do not make the project that save wrote whole. Nothing was "
                                    "changed."))
                           .arg(native(projectDir));
        return verdict;
    }
    // Each file with its copies, as judged when the question was asked. A file stands in its
    // own place for the chosen project where what stands there is a proven copy of it. With
    // none, the chosen project is without it, and whatever it has stays: nothing tells a file
    // that save added or removed from one whose other copy a cut took, and that copy may be
    // the last of the file.
    //
    // A copy is never its own proof: the record the choice writes of it is the one a journal
    // held before the fault, or, where none was left, that of a copy the check of its kind
    // shows whole, checked again now.
    const CopyInventory::Project project = before ? CopyInventory::Project::Before : CopyInventory::Project::Written;
    QList<SaveJournal::Entry> entries;
    QSet<QString> readBack;
    QStringList unreadable;
    QList<CopyInventory::File> without;
    for (const CopyInventory::File &file : kept.copies.files()) {
        const CopyInventory::Copy *holder = file.copyOf(project);
        if (!holder) {
            without << file;
            continue;
        }
        SaveJournal::Entry entry;
        entry.kind = SaveJournal::Kind::Replace;
        entry.name = file.name;
        bool whole = false;
        if (holder->proof == CopyInventory::Proof::Record) {
            entry.size = file.entry.size;
            entry.checksum = file.entry.checksum;
            whole = SaveJournal::holdsNewFile(holder->path, entry);
        } else {
            // Recorded from the bytes the check read, in one read.
            whole = FileKind::check(holder->path, file.name, &entry.size, &entry.checksum) == FileKind::Check::Whole;
        }
        if (!whole) {
            unreadable << relativeName(projectDir, holder->path);
            continue;
        }
        readBack.insert(holder->path);
        entries.append(entry);
    }
    qCWarning(lcExport) << "keeping" << (before ? "before" : "written") << "in" << projectDir
                        << "files:" << entries.size() << "without:" << without.size()
                        << "unreadable:" << NameList::logged(unreadable);
    if (!unreadable.isEmpty()) {
        verdict.told = (before ? tr("These copies from before that save cannot be read whole: %1. Nothing was changed.")
                               : tr("These copies that save wrote cannot be read whole: %1. Nothing was changed."))
                           .arg(NameList::shownPaths(unreadable, QStringLiteral(", ")))
            + QLatin1Char(' ')
            + tr("A cut on a card or stick can hide files from its listing: check the drive with the system's disk "
                 "check, which may bring them back, and open the project again. Otherwise open a copy of the "
                 "project.");
        return verdict;
    }
    // Written in the place of the journal that could not be read, never renamed over it: a
    // cut inside a rename on a FAT drive can leave neither name, and copies without a
    // journal would pass for the leftovers of a save that finished. A cut inside this write
    // leaves a journal that cannot be read whole beside the same copies, and the next open
    // asks again. Once it is on the disk, every open finishes the choice.
    const QString journal = SaveStaging::journalPath(projectDir);
    Platform::SaveFiles &files = Platform::saveFiles();
    QString reason;
    if (!files.write(journal, SaveJournal::format(entries, keeps, kept.cautious), &reason)
        || !files.sync(journal, &reason) || !files.sync(projectDir, &reason)) {
        qCWarning(lcExport) << "cannot write the choice to" << journal << reason;
        // A choice that reads back whole may be on the disk or not: the next open carries it
        // out where the drive kept it, and asks again where it did not. Told either way, so
        // what the next open does agrees with what was said.
        const SaveJournal::Read back = SaveJournal::read(journal);
        if (back.reading == SaveJournal::Reading::Whole && back.keeps == keeps) {
            verdict.told = tr("Your choice was written to %1, but the drive did not confirm that it is on the disk: "
                              "%2. No copy was moved or removed yet.")
                               .arg(native(journal), reason)
                + QLatin1Char(' ')
                + tr("Once the drive takes writes again (checked with the system's disk check after an error), open "
                     "the project again: where the drive kept your choice, that open carries it out; otherwise it "
                     "asks again which project to keep.");
            return verdict;
        }
        verdict.told =
            tr("Cannot write your choice to %1: %2. No copy was moved or removed.").arg(native(journal), reason)
            + QLatin1Char(' ') + askedAgain(reason, projectDir);
        return verdict;
    }
    const SaveJournal::Read read = SaveJournal::read(journal);
    if (read.reading != SaveJournal::Reading::Whole || read.keeps != keeps) {
        verdict.told = tr("Your choice was written to %1, but it does not read back whole. No copy was moved or "
                          "removed.")
                           .arg(native(journal))
            + QLatin1Char(' ') + askedAgain(QString(), projectDir);
        return verdict;
    }
    // The copies under shortened names nothing tells the file of are found again by the
    // listing of the choice, and kept under names of their own with the rest.
    // What was read back here is not read again before the first copy moves; each is proven
    // once more where it ends up, before any other copy of it goes.
    return obey(projectDir, read, Retry::Open, false, without, readBack);
}

SaveRecovery::Verdict SaveRecovery::recover(const QString &projectDir, Retry retry)
{
    Verdict verdict;
    if (!QFileInfo(projectDir).isDir())
        return verdict;
    const QString journal = SaveStaging::journalPath(projectDir);
    const SaveJournal::Read read = SaveJournal::read(journal);
    if (read.reading == SaveJournal::Reading::Absent) {
        verdict.told = removeLeftovers(projectDir);
        return verdict;
    }
    if (read.reading == SaveJournal::Reading::NotWhole)
        return recoverWithoutJournal(projectDir, read, retry);
    // A journal of a choice found here is one an earlier open wrote and did not finish.
    return obey(projectDir, read, retry, read.keeps != SaveJournal::Keeps::Judged);
}

void SaveRecovery::findLeft(QList<CopyInventory::File> *lacking)
{
    QSet<QString> known;
    for (const File &file : std::as_const(m_files))
        known.insert(file.entry.name);
    for (const CopyInventory::File &file : std::as_const(*lacking)) {
        known.insert(file.name);
        m_keepAside << file.staged.path << file.aside.path << file.stagedJournal.path;
    }
    // The files the journal does not name whose copies wait beside them: those the chosen
    // project was known to lack when the choice was written down, and those a choice cut off
    // before knows only from the folder.
    QStringList names(known.cbegin(), known.cend());
    CopyInventory listing;
    QString unlisted;
    QString reason;
    if (!CopyInventory::listedUnjudged(m_projectDir, names, &listing, &unlisted, &reason)) {
        qCWarning(lcExport) << "a folder of" << m_projectDir << "cannot be listed:" << unlisted << reason;
        return;
    }
    for (const CopyInventory::File &file : listing.files()) {
        if (known.contains(file.name) || file.copiesThere(m_projectDir).isEmpty())
            continue;
        *lacking << file;
        m_keepAside << file.staged.path << file.aside.path << file.stagedJournal.path;
    }
    for (const QString &copy : listing.unmatched())
        m_keepAside << m_projectDir + QLatin1Char('/') + copy;
}

SaveRecovery::Verdict SaveRecovery::obey(const QString &projectDir, const SaveJournal::Read &read, Retry retry,
                                         bool resumed, const QList<CopyInventory::File> &without,
                                         const QSet<QString> &readBack)
{
    Verdict verdict;
    const QString journal = SaveStaging::journalPath(projectDir);
    const bool choice = read.keeps != SaveJournal::Keeps::Judged;
    // Only names inside the folder, never through a link: the journal lies in the project
    // and could have been written by anyone.
    QList<SaveJournal::Entry> entries;
    for (const SaveJournal::Entry &entry : read.entries) {
        if (SaveStaging::linkOnTheWay(projectDir, projectDir + QLatin1Char('/') + entry.name).isEmpty())
            entries.append(entry);
    }
    SaveRecovery recovery(projectDir, entries, retry, read.keeps);
    recovery.m_readBack = readBack;
    recovery.look();
    // Only where a file the journal names waits under a staging name, checked against its
    // record, or aside, was a save cut off here. A journal alone proves nothing; obeyed
    // without its files, "add panel.db" would delete the project's database. Nor does the
    // journal of a choice, which may come from a copy of the folder, another drive or an
    // earlier version: a choice puts copies in the places of their files and nothing else, so
    // only its replacements with a copy under a staging name prove it.
    const auto waits = [choice](const File &file) {
        return (!choice || file.entry.kind == SaveJournal::Kind::Replace) && (file.newStaged || file.oldAside);
    };
    // A choice leaves no copy under a staging or set-aside name: those of the files the chosen
    // project has no copy of, and those whose file nothing tells, are kept under names of
    // their own, so no later open or save takes them for leftovers.
    QList<CopyInventory::File> lacking = without;
    if (choice)
        recovery.findLeft(&lacking);
    const bool cutOff = std::any_of(recovery.m_files.cbegin(), recovery.m_files.cend(), waits)
        || std::any_of(recovery.m_keepAside.cbegin(), recovery.m_keepAside.cend(), isPlainFile);
    const QString chosenCutOff = !choice ? QString()
        : read.keeps == SaveJournal::Keeps::Before
        ? tr("Putting the project before that save in place, as you chose after a save of the project in %1 was cut "
             "off, was itself cut off.")
              .arg(native(projectDir))
        : tr("Putting the project that save wrote in place, as you chose after a save of the project in %1 was cut "
             "off, was itself cut off.")
              .arg(native(projectDir));
    if (!cutOff) {
        // Nothing of the project is touched. Where every file it names reads back as the save
        // (or the choice) wrote it, it was done but for the journal's own removal (a kill right
        // before it, or a removal that never reached the disk): it goes without a word.
        // Otherwise the user learns what was there.
        const bool done = std::all_of(recovery.m_files.cbegin(), recovery.m_files.cend(),
                                      [](const File &file) { return file.inPlace(); });
        if (!done) {
            QStringList named;
            for (const SaveJournal::Entry &entry : read.entries)
                named << SaveJournal::describe(entry);
            qCWarning(lcExport) << "a save journal that matches no staged file:" << journal << NameList::logged(named);
            verdict.told = tr("%1 is the journal of an interrupted save, but none of the files it names waits to be "
                              "put in place or back:\n%2\nNothing was undone; the project was left as it is.")
                               .arg(native(journal), NameList::shown(named));
        }
        if (!without.isEmpty())
            tellAlso(&verdict.told, withoutThem(read.keeps, without, {}));
        QString failed;
        QString reason;
        bool gone = false;
        if (!recovery.removeJournal(&failed, &reason, &gone)) {
            QString said = removalUnconfirmed(journal, reason);
            if (!gone) {
                // It stays until its folders are on the disk: gone before them, it could leave
                // a name it stands for to come back alone.
                said = tr("The journal %1 stays until the drive takes writes: %2: %3.")
                           .arg(native(journal), native(failed), reason)
                    + QLatin1Char(' ')
                    + remedy(reason, QFileInfo(failed).isDir() ? failed : QFileInfo(failed).path(), retry);
            }
            qCWarning(lcExport) << "the journal" << (gone ? "is gone unconfirmed:" : "stays:") << failed << reason;
            verdict.told = verdict.told.isEmpty() ? said : verdict.told + QLatin1Char(' ') + said;
            if (!gone) {
                verdict.outcome = Outcome::Unconfirmed;
                return verdict;
            }
        }
        tellAlso(&verdict.told, removeLeftovers(projectDir));
        return verdict;
    }
    if (choice) {
        // A file with no copy of the chosen project (a cut inside the rename that was to put it
        // in place can take its name on a FAT drive, or leave it there cut short; a worn card;
        // a hand that removed it) keeps whatever it has, and the project goes on without it. A
        // project is none without its database: the question comes back with what is whole.
        const auto chosenGone = [](const File &file) {
            return file.entry.kind != SaveJournal::Kind::Replace || (!file.newAtTarget && !file.newStaged);
        };
        for (const File &file : std::as_const(recovery.m_files)) {
            if (!chosenGone(file))
                continue;
            if (file.entry.name == QLatin1String(DatabaseName))
                return askAgain(projectDir, read, retry);
            lacking << *recovery.m_copies.file(file.entry.name);
            recovery.m_lacking << file;
            recovery.m_keepAside << file.staged << file.aside << file.stagedJournal;
        }
        recovery.m_files.removeIf(chosenGone);
    }
    verdict.outcome = recovery.settle(&verdict.told);
    if (recovery.m_neitherWhole) {
        // Nothing was moved. The user keeps either project, as far as its copies go, as after
        // a journal that cannot be read whole: every copy judged against the journal's
        // records, and the choice written in its place before any copy moves.
        QStringList names;
        for (const SaveJournal::Entry &entry : std::as_const(entries))
            names << entry.name;
        bool none = false;
        if (offerCopies(projectDir, entries, SaveJournal::Keeps::Judged, names, retry, false, &verdict, &none)
            && none) {
            verdict.outcome = Outcome::Refused;
            verdict.told += QLatin1Char(' ') + diskCheck(projectDir, retry);
        }
        return verdict;
    }
    if (verdict.outcome == Outcome::Refused)
        return verdict;
    if (!lacking.isEmpty())
        tellAlso(&verdict.told, withoutThem(read.keeps, lacking, recovery.m_movedBack));
    tellAlso(&verdict.told, keptText(recovery.m_keptAs, recovery.m_unkept));
    // Whoever chose knows what comes; a later open that finishes the choice says so, and says
    // it is finished only where it is.
    if (resumed) {
        const QString said = verdict.outcome == Outcome::Settled
            ? chosenCutOff + QLatin1Char(' ') + tr("It is finished now.")
            : chosenCutOff;
        verdict.told = verdict.told.isEmpty() ? said : said + QLatin1Char('\n') + verdict.told;
    }
    // The settle removed every copy it proved needless; nothing else goes.
    return verdict;
}
