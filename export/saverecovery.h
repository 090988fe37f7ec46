#pragma once

#include "export/savejournal.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Settles a commit of a save that did not finish: it puts every old file back (undo), or,
// where an old file has no copy left, every new one in place (completion). Which file is
// old and which new it tells by the journal's record of the new ones, never by name.
//
// A file set aside is the old one: only the rename that sets the old file aside gives that
// name, and the copy stays until the file at its own name reads back as the journal's
// record of the new one. A file at its own name is the old one only where nothing is aside
// and it is not the new one, or, matching the new one, while its whole staged copy still
// waits (a file the save rewrote unchanged). A file at its own name beside its set-aside copy
// that does not match the record (cut short, or unreadable on a worn card) is neither.
//
// Every rename goes to a free name, so a cut inside one (on FAT it can leave the file
// under neither name) costs at most one copy of one file, and the other copy is still
// there: undo moves the new files back under their staging names before the old ones
// come back, completion moves the old ones aside before the new ones come in, as the
// commit did. Nothing is removed until every file is in its place on the disk. A later
// recovery, finding what a cut at any of these steps left, takes the same decision or the
// other one that is still whole, and only where neither the old nor the new copy of some
// file is left does it refuse, changing nothing.
class SaveRecovery
{
    // Its texts are the staging's.
    Q_DECLARE_TR_FUNCTIONS(SaveStaging)

public:
    enum class Outcome {
        // The project is whole and on the disk; nothing is left to settle.
        Settled,
        // The project is whole, but a last step failed or was not confirmed by the disk:
        // the journal stays until a later recovery finishes it.
        Unconfirmed,
        // Parts of two saves, or a file with no copy at all: nothing more was changed.
        Mixed,
    };

    // What the user does again once what kept recovery from finishing is mended: open the
    // project, or copy it to the drive (which has no project to open and no name to choose).
    enum class Retry { Open, Copy };

    SaveRecovery(const QString &projectDir, const QList<SaveJournal::Entry> &entries, Retry retry = Retry::Open);

    // Recovery from the journal in projectDir, and the removal of what an interrupted save
    // left beside the files it was writing. told: what the user must know, in the words
    // the user is shown; empty when nothing. A journal that cannot be read whole removes
    // no copy of a project file: it stays, with them, until the user has chosen.
    static Outcome recover(const QString &projectDir, QString *told, Retry retry = Retry::Open);

    // Puts the old files back, whichever step the commit reached; the process's own
    // rollback of a commit that failed. False with *failed naming the file or folder and
    // *reason the system's words.
    bool undo(QString *failed, QString *reason);

    // The folders whose names a commit of entries changes, the project folder first.
    static QStringList changedFolders(const QString &projectDir, const QList<SaveJournal::Entry> &entries);
    // What the user can do about folder, which recovery could not change for reason (the
    // system's words for why).
    static QString remedy(const QString &reason, const QString &folder, Retry retry = Retry::Open);
    // Removes what an interrupted save left beside the files it was writing: a file under
    // a staging name whose own file is there. A file under a staging name whose own file is
    // missing stays: it may be that file's only copy.
    static void removeLeftovers(const QString &projectDir);

private:
    struct File
    {
        SaveJournal::Entry entry;
        QString target;
        QString staged;
        QString aside;
        // What the disk held when recovery looked.
        bool targetThere = false;
        bool stagedThere = false;
        bool newAtTarget = false;
        bool newStaged = false;
        bool oldAtTarget = false;
        bool oldAside = false;
        // A file at its own name beside the old one set aside that is not the new one: cut
        // short, or unreadable. It is no copy of anything, and goes before a file comes in.
        bool neitherAtTarget = false;

        bool hasOld() const;
        bool hasNew() const;
        // Whether the file is as the save left it once done: the new one in place, nothing
        // waiting under its staging name, or gone where the save removed it.
        bool inPlace() const;
    };

    void look();
    // The files whose new copy, once completion has put it in place, does not read back as
    // the journal records it.
    QStringList notReadBack() const;
    // done, naming file in *failed where it is not.
    static bool stepDone(bool done, const File &file, QString *failed);
    // The renames of either way, from what look() found, each stopping at the first that
    // fails; the new names are not yet synced.
    bool undoMoves(QString *failed, QString *reason);
    bool completeMoves(QString *failed, QString *reason);
    bool syncFolders(QString *failed, QString *reason) const;
    // The last steps of either way, once the names are synced: what is no longer needed
    // goes, then the journal.
    bool removeCopies(bool keepNew, QString *failed, QString *reason);
    Outcome settle(QString *told);
    // What the user can do where a file has no whole copy the listing shows.
    QString diskCheck() const;
    // Removes the journal once the folders it names are synced, so no name it protects can
    // come back without it.
    bool removeJournal(QString *failed, QString *reason) const;
    // For a journal that cannot be read whole: lists the copies a save left under staging
    // names, which stay, and removes only what is no copy of a project file (SQLite's
    // journal of a staged database, the journal's own staging file).
    static void listCopies(const QString &projectDir, QStringList *older, QStringList *written);
    static Outcome recoverWithoutJournal(const QString &projectDir, const SaveJournal::Read &read, QString *told,
                                         Retry retry);

    QString m_projectDir;
    Retry m_retry = Retry::Open;
    QList<File> m_files;
    QStringList m_folders;
};
