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

    SaveRecovery(const QString &projectDir, const QList<SaveJournal::Entry> &entries);

    // Recovery from the journal in projectDir, and the removal of what an interrupted save
    // left beside the files it was writing. told: what the user must know, in the words
    // the user is shown; empty when nothing.
    static Outcome recover(const QString &projectDir, QString *told);

    // Puts the old files back, whichever step the commit reached; the process's own
    // rollback of a commit that failed. False with *failed naming the file or folder and
    // *reason the system's words.
    bool undo(QString *failed, QString *reason);

    // The folders whose names a commit of entries changes, the project folder first.
    static QStringList changedFolders(const QString &projectDir, const QList<SaveJournal::Entry> &entries);
    // What the user can do about folder, which recovery could not change for reason (the
    // system's words for why).
    static QString remedy(const QString &reason, const QString &folder);
    // Removes what an interrupted save left beside the files it was writing: a file under
    // a staging name whose own file is there. Returns the files under staging names whose
    // own file is missing, which stay: they may be its only copy.
    static QStringList removeLeftovers(const QString &projectDir);

private:
    struct File
    {
        SaveJournal::Entry entry;
        QString target;
        QString staged;
        QString aside;
        // What the disk held when recovery looked.
        bool newAtTarget = false;
        bool newStaged = false;
        bool oldAtTarget = false;
        bool oldAside = false;

        bool hasOld() const;
        bool hasNew() const;
    };

    void look();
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

    QString m_projectDir;
    QList<File> m_files;
    QStringList m_folders;
};
