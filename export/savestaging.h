#pragma once

#include "export/savejournal.h"
#include "export/saverecovery.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The files of one save inside one project folder. Each new file is written beside its
// target under a staging name; the targets change only in commit, after every file of the
// save is complete, so a save that fails or is killed before leaves the project as it was.
//
// commit first syncs every staged file and its folder and writes a journal of every
// replacement, with the size and checksum of every new file, then moves every old file
// aside, then every new one in its place, then removes the old files, and drops the journal
// last: once the first old file is removed the save counts. A failure before that puts the
// old files back at once; a save killed in between is settled by SaveRecovery::recover,
// which the next open of the folder runs (and the next save, where a save there was
// interrupted): it undoes the commit, or completes it where an old file is gone (a cut on a
// drive without a journal of its own can take a file's name in the middle of the rename
// that sets it aside), and it never puts a file in place that does not match the journal's
// record. Whatever cannot be put back or in place stays as it is, journal included, and is
// told.
//
// Each step is on the disk before the next one relies on it, so a power cut on a drive
// without a journal of its own (a FAT stick) leaves what recovery can settle: the folders
// are synced after the journal is linked, after the old files are moved aside, after the
// new ones are moved in, after the old ones are removed and after the journal is removed.
// A cut inside the journal's own removal, which can leave it unreadable, so finds no copy
// it would have to keep. Every file system call goes through Platform::saveFiles(), and
// every sync is checked.
//
// Nothing is staged or removed through a symbolic link: a link on the way to a target
// would let the save write or delete outside the project folder.
class SaveStaging
{
    Q_DECLARE_TR_FUNCTIONS(SaveStaging)

public:
    // Renames one file over another; the test seam for a swap that fails half-way.
    using Rename = std::function<bool(const QString &from, const QString &to)>;

    explicit SaveStaging(const QString &projectDir, Rename rename = {});
    ~SaveStaging();
    SaveStaging(const SaveStaging &) = delete;
    SaveStaging &operator=(const SaveStaging &) = delete;

    QString projectDir() const { return m_projectDir; }
    // The folder the files end up in when the save moves the whole project folder there
    // after the commit (a project built beside the one it replaces); what the commit tells
    // names it.
    void setFinalDir(const QString &dir) { m_finalDir = dir; }

    // The file the new content of target is written to. Empty, with *error naming the
    // link, when target lies outside the folder or behind a link.
    QString stage(const QString &target, QString *error);
    // Drops a staged file again: its new content is the old one, so the target stays.
    void unstage(const QString &target);
    // Removes target with the commit. False, with *error, as for stage.
    bool addRemoval(const QString &target, QString *error);
    bool isStaged(const QString &target) const;

    // Puts every staged file in place and removes the files to remove, all or none. False,
    // with *error naming the file and the system's reason, leaves the old files in place.
    // True with a warning() when the files are in place but the disk did not confirm it.
    bool commit(QString *error);
    // What the last commit could not finish after the files were in place; empty when
    // nothing.
    QString warning() const { return m_warning; }
    // Removes the staged files of a save that is given up.
    void discard();

    // The first symbolic link on the way from projectDir down to path (path itself
    // included); empty when there is none. A path outside projectDir answers itself.
    static QString linkOnTheWay(const QString &projectDir, const QString &path);
    // Puts from in the place of to in one step, replacing a file there.
    static bool replaceFile(const QString &from, const QString &to);
    // By how many bytes the last name of path is longer than the file system of its folder
    // takes; 0 when it fits.
    static int nameOverflow(const QString &path);
    // The longest name the file system of folder takes, in bytes.
    static int longestName(const QString &folder);
    // Whether target is a file (not a link) that already holds the bytes of source, so a
    // save need not replace it.
    static bool holdsSameBytes(const QString &target, const QString &source);
    static bool holdsBytes(const QString &target, const QByteArray &bytes);
    // What the user is told when a save stops at a link.
    static QString linkError(const QString &link, const QString &projectDir);
    // path with suffix added to its last name, shortened where the file system would not
    // take the whole: the same path always gives the same name, so whatever finds the
    // leftovers of an interrupted save finds them by it.
    static QString besideName(const QString &path, const QString &suffix);
    // The name a new file for target is written under, and the one the old file is set
    // aside under while the new one takes its place.
    static QString stagedName(const QString &target);
    static QString replacedName(const QString &target);
    // The journal of a commit under way in projectDir; its presence tells that a save there
    // was cut off.
    static QString journalPath(const QString &projectDir);
    // True for the name of a file a save leaves behind only when it is interrupted (or a
    // file a user named so).
    static bool isStagingName(const QString &fileName);
    // The name fileName stands for, without a staging ending; fileName itself when it has
    // none. A name shortened to fit keeps only the beginning of the one it stands for.
    static QString plainName(const QString &fileName);
    // The file that copy (the path of a file under its staging or set-aside name) stands
    // for: copy without its ending, or where that name was shortened to fit, the one of
    // candidates (paths of files in the same folder, there or not) whose staging or set-aside
    // name copy is. Empty where none is: a shortened name keeps only the beginning of the
    // one it stands for and a hash of the whole.
    static QString fileOfCopy(const QString &copy, const QStringList &candidates);

private:
    struct Entry
    {
        QString target;
        bool remove = false;
        bool replaces = false; // the target existed when the journal was written
        // Its staging and set-aside names, worked out once: each asks the file system for
        // its longest name.
        QString staged;
        QString aside;
        // Of the staged file as it was on the disk when the journal was written.
        qint64 size = -1;
        QByteArray checksum;
    };

    static Entry entryFor(const QString &target, bool remove);
    bool checkedInside(const QString &target, QString *error) const;
    QList<SaveJournal::Entry> journalEntries() const;
    bool writeJournal(QString *error);
    bool move(const QString &from, const QString &to, QString *reason) const;
    static bool syncFolders(const QStringList &folders, QString *failed, QString *reason);
    // Undoes every entry, whichever step it had reached, and gives the save up; what
    // stands before the sentence that says how the project was left.
    bool rollBack(const QString &what, QString *error);

    QString m_projectDir;
    QString m_finalDir;
    Rename m_rename;
    QList<Entry> m_entries;
    QString m_warning;
};
