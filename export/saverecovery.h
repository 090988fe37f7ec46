#pragma once

#include "export/copyinventory.h"
#include "export/savejournal.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Settles a commit of a save that did not finish: it puts every old file back (undo), or,
// where an old file has no copy left or every new one is in place already, every new one in
// place (completion). Which file is old and which new it tells by the journal's record of
// the new ones, never by name.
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
// other one that is still whole. An old copy that fails the check of its kind (cut short, or
// overwritten) is no whole old file: where every new copy reads back as its record, the save
// is completed, and that copy is kept under a name of its own. Where neither project is
// whole, nothing moves, and the user chooses what to keep, as below: no state a cut leaves
// refuses every open.
//
// Where a journal cannot be read whole, its lines cannot be obeyed, and the user chooses
// between the project before that save and the one it wrote (keep). Every copy is judged
// once, in an inventory (CopyInventory), against the records the journal's whole lines still
// keep, and by a check of its kind (FileKind) where none is left; a copy nothing proves
// belongs to no project and costs no other copy. What is offered and what is said of it
// follow that inventory, and the caution of the first look travels in the choice's journal
// to every later one. The choice is written down as a journal of its own before any copy moves,
// with the record of every copy of the chosen project, and carried out as a completion of a
// save is: by the same steps, and at every later open until it is done. A choice only puts
// copies in place: a file with no copy of the chosen project keeps whatever it has, and the
// project goes on without it; a copy of such a file that the user is told stays is set aside
// under a name of its own (KeptCopies), where no later sweep takes it. Where that file is the
// database, the user is asked again, from what the choice's records prove.
//
// One step removes copies (removeNeedless): it first proves that every file at its name is a
// whole copy of the project kept, and removes nothing where one is not. The settle and the
// sweep both go through it, and neither removes more than it proved: the leftovers of a save
// that never began its commit are its staged copies beside files at their names that pass
// the check of their kind, and no set-aside copy is ever one. A staged copy beside a file
// that does not is set aside under a name of its own, before any save could stage that file
// anew over it.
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
        // A journal that cannot be read whole, beside copies a save left under staging names,
        // or one whose copies make neither project whole: no copy was removed, and they stay
        // with the journal until the user has chosen between the project before that save and
        // the one it wrote (keep).
        Kept,
        // Parts of two saves, a file with no copy at all, or a folder that cannot be listed:
        // nothing more was changed.
        Refused,
    };

    // What recovery found and did. The steps after it (the header, Open's checks, the save's
    // settling) act on it and do not judge the folder again.
    struct Verdict
    {
        Outcome outcome = Outcome::Settled;
        // What the user must know, in the words the user is shown; empty when nothing.
        QString told;
        // For Kept: the copies the journal stays with, relative to the folder with '/'
        // between folders: those from before that save (".replaced") and those it wrote
        // (".saving").
        QStringList older;
        QStringList written;
        // For Kept: whether the project before that save can still be chosen. Once nothing
        // that save wrote waits under a staging name, every new file is in place and the
        // commit may have begun to remove the old copies: those left make no whole project.
        // Nor is a project whole without its database.
        bool beforeOffered = true;
        // For Kept: whether the project that save wrote can be chosen: not where its database
        // has no copy.
        bool writtenOffered = true;
        // For Kept: the first look at that save found that its commit may have begun to remove
        // the copies from before it. The choice keeps it in its journal, so that every later
        // look at the same save knows it when nothing in the folder shows it any more.
        bool cautious = false;
        // For Kept: the file each copy stands for, relative as the copies are. A copy whose
        // name was shortened to fit and matches no file that recovery knows of is none's: it
        // is named in unmatched, and neither moved nor removed.
        QHash<QString, QString> fileOf;
        QStringList unmatched;
        // For Kept: every copy of each file, judged; the choice is carried out from it.
        CopyInventory copies;
    };

    // What the user can do again once what kept recovery from finishing is mended: open the
    // project, or copy it to the drive (which has no project to open and no name to choose).
    enum class Retry { Open, Copy };

    // The project a user keeps of a folder recovery kept.
    enum class Choice { Before, Written };

    // keeps: for a journal of the user's choice, the project chosen.
    SaveRecovery(const QString &projectDir, const QList<SaveJournal::Entry> &entries, Retry retry = Retry::Open,
                 SaveJournal::Keeps keeps = SaveJournal::Keeps::Judged);

    // Undoes a commit of a save that was killed half-way, or completes it where an old file
    // is gone, from the journal in projectDir, and removes what an interrupted save left
    // beside the files it was writing. The journal is obeyed only where a file it names
    // waits under a staging name or aside; a journal without them changes nothing of the
    // project. A journal that cannot be read whole removes no copy of a project file: it
    // stays, with them, until the user has chosen (Kept). retry: what the user does again
    // once what stopped it is mended (a copy on a drive is copied to again, not opened).
    static Verdict recover(const QString &projectDir, Retry retry = Retry::Open);
    // For a folder recovery kept: writes the user's choice in the place of the journal that
    // could not be read, as a journal of the chosen project with the record of each of its
    // copies, and then obeys it as it obeys any journal: every later recovery finishes the
    // same choice, whatever cut it short. Each copy of the chosen project takes its file's
    // place; the other copies go only once every file reads back as recorded, and only those
    // of files that then hold the chosen copy. Refused, with what failed and what the user can
    // do, where the choice cannot be written; Kept again where the chosen database is gone.
    static Verdict keep(const QString &projectDir, const Verdict &kept, Choice choice);

    // Puts the old files back, whichever step the commit reached; the process's own
    // rollback of a commit that failed. False with *failed naming the file or folder and
    // *reason the system's words.
    bool undo(QString *failed, QString *reason);

    // The folders whose names a commit of entries changes, the project folder first.
    static QStringList changedFolders(const QString &projectDir, const QList<SaveJournal::Entry> &entries);
    // What recovery needed of a folder it could not have: to write in it, or to list it.
    enum class Need { Write, Read };
    // What the user can do about folder, which recovery could not change (or list) for
    // reason (the system's words for why).
    static QString remedy(const QString &reason, const QString &folder, Retry retry = Retry::Open,
                          Need need = Need::Write);

private:
    struct File
    {
        SaveJournal::Entry entry;
        QString target;
        // Where the copy the record is of waits, and where what stands in its way is set
        // aside: the staging and set-aside names for a save's own journal and for the choice
        // of the project it wrote; the other way round for the choice of the project before.
        QString staged;
        QString aside;
        // SQLite's journal of the file's staged database, a leftover whichever way is taken.
        QString stagedJournal;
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
        // The old one fails the check of its kind (cut short, or overwritten): no undo can put
        // back a whole project, and it is kept under a name of its own where the save is
        // completed.
        bool oldNotWhole = false;

        bool hasOld() const;
        bool hasNew() const;
        // Whether the file is as the save left it once done: the new one in place, nothing
        // waiting under its staging name, or gone where the save removed it.
        bool inPlace() const;
    };

    // Obeys a journal read whole: a save's, or the user's choice. resumed: the choice was
    // made at an earlier open, and putting it in place was cut off. without: files the chosen
    // project was known to lack when the choice was written down, as judged then. readBack:
    // the copies the choice read back as their records as it wrote them down.
    static Verdict obey(const QString &projectDir, const SaveJournal::Read &read, Retry retry, bool resumed,
                        const QList<CopyInventory::File> &without = {}, const QSet<QString> &readBack = {});
    // For a journal of a choice whose copy of the project's database is gone or does not read
    // back: the question again, judged from the choice's records, with what the copies still
    // make whole.
    static Verdict askAgain(const QString &projectDir, const SaveJournal::Read &read, Retry retry);
    // What the user is told of files that have no copy of the project kept: what stands at
    // their names. movedBack: the names chosen copies that did not read back in place went
    // back to.
    static QString withoutThem(SaveJournal::Keeps keeps, const QList<CopyInventory::File> &files,
                               const QStringList &movedBack);
    // A copy set aside under a name of its own, both relative to the project folder.
    struct KeptAs
    {
        QString copy;
        QString kept;
    };
    // What the user is told of the copies a settle kept under names of their own, and of
    // those it could not read to keep.
    static QString keptText(const QList<KeptAs> &kept, const QStringList &unkept);
    // For a choice: the files the journal does not name whose copies wait beside them (without,
    // and those the listing finds), added to *lacking, and every copy of a file the chosen
    // project lacks, or of no file known, to be kept under a name of its own.
    void findLeft(QList<CopyInventory::File> *lacking);
    // What the user can do where the choice could not be written down: the next open asks again.
    static QString askedAgain(const QString &reason, const QString &folder);

    void look();
    // What proves the file at a name a whole copy of the project kept, before its other
    // copies go.
    enum class Proof {
        // It reads back as the journal's record of it.
        Record,
        // Nothing stands there: the project kept has no such file.
        Absent,
        // It passes the check of its kind, or holds the bytes of twin: no record of it is kept
        // (the old file put back, or one that no save had begun to replace).
        Kind,
        // It holds the bytes of twin: a copy kept under a name of its own before twin goes.
        Same,
        // None is needed: the project kept has no such file, and its copies are of a save
        // given up.
        Nothing,
    };
    // A file whose copies recovery no longer needs once what stands at its name is proven.
    struct Needless
    {
        // Relative to the project folder, '/' between folders.
        QString name;
        QString target;
        Proof proof = Proof::Kind;
        SaveJournal::Entry record;
        QString twin;
        // The copies that go, there or not.
        QStringList copies;
    };
    // The copies of file that go once the project kept is in place: completed (keepNew), the
    // file reads back as recorded; undone, the old one put back reads whole.
    static Needless needless(const File &file, bool keepNew);
    static bool isProven(const Needless &file);
    // The one step of recovery that removes copies of a project's files: it first proves what
    // stands at the name of each of files, and removes nothing where one is not (*unproven
    // names those, as the user is shown them); then it removes their copies, stopping at the
    // first removal that fails (*failed, *reason).
    static bool removeNeedless(const QList<Needless> &files, QStringList *unproven, QString *failed, QString *reason);
    // The removal of that step, for files each proven already.
    static bool removeProven(const QList<Needless> &files, QString *failed, QString *reason);
    // done, naming file in *failed where it is not.
    static bool stepDone(bool done, const File &file, QString *failed);
    // The renames of either way, from what look() found, each stopping at the first that
    // fails; the new names are not yet synced.
    bool undoMoves(QString *failed, QString *reason);
    bool completeMoves(QString *failed, QString *reason);
    bool syncFolders(QString *failed, QString *reason) const;
    // The last steps of either way, once the names are synced, and the one step of recovery
    // that removes copies: it first proves every file at its name (*unproven names those that
    // are not, and then nothing goes), then sets aside under names of their own the copies
    // that stay (of files nothing can show whole, or that a choice's project lacks), then
    // removes what is no longer needed, then the journal (*journalGone once it is, whatever
    // failed after).
    bool removeCopies(bool keepNew, QStringList *unproven, QString *failed, QString *reason, bool *journalGone);
    Outcome settle(QString *told);
    // What the user can do where a file has no whole copy the listing shows.
    QString diskCheck() const;
    static QString diskCheck(const QString &projectDir, Retry retry);
    // Removes the journal once the folders it names are synced, so no name it protects can
    // come back without it. *gone: the journal is gone, and only the sync after its removal
    // failed.
    bool removeJournal(QString *failed, QString *reason, bool *gone) const;
    // What the user is told of a journal whose removal the disk did not confirm.
    static QString removalUnconfirmed(const QString &journal, const QString &reason);
    // Removes what a save that never began its commit left beside the files it was writing:
    // a file's staged copy where the file stands at its own name and passes the check of its
    // kind (or holds the same bytes), and nothing else. A staged copy beside a file that does
    // not is set aside under a name of its own, so that no later save writes over it; what the
    // user is told of those, and of the files, is answered.
    static QString removeLeftovers(const QString &projectDir);
    // For a Kept verdict: which project the copies let the user keep, and what each lacks.
    // later: a look at the journal of a choice, which keeps the caution verdict holds from the
    // first look at that save rather than judging it from the folder.
    static void judgeOffers(Verdict *verdict, bool later);
    // Makes verdict, which holds what the user is told so far, the one the user chooses on:
    // every copy listed and judged against records (of the project keeps names), and the
    // projects they let the user keep. names: those a journal that cannot be read whole still
    // gives. False, with verdict refused, where a folder cannot be listed; *none where no copy
    // is left.
    static bool offerCopies(const QString &projectDir, const QList<SaveJournal::Entry> &records,
                            SaveJournal::Keeps keeps, const QStringList &names, Retry retry, bool later,
                            Verdict *verdict, bool *none);
    static Verdict recoverWithoutJournal(const QString &projectDir, const SaveJournal::Read &read, Retry retry);

    QString m_projectDir;
    Retry m_retry = Retry::Open;
    SaveJournal::Keeps m_keeps = SaveJournal::Keeps::Judged;
    QList<File> m_files;
    QStringList m_folders;
    // Copies the choice read back as their records as it wrote them down: look() does not
    // read them again.
    QSet<QString> m_readBack;
    // What look() found, each copy judged against the journal's records.
    CopyInventory m_copies;
    // For a choice: the files with no copy of the chosen project, which the settle leaves out,
    // and where those whose chosen copy did not read back in place went back to.
    QList<File> m_lacking;
    QStringList m_movedBack;
    // Copies, there or not, that the settle keeps under names of their own; what it kept, and
    // those it could not read to keep.
    QStringList m_keepAside;
    QList<KeptAs> m_keptAs;
    QStringList m_unkept;
    // The settle found neither project whole: the user chooses, as after a journal that
    // cannot be read whole.
    bool m_neitherWhole = false;
    // The settle looked again after an undo whose old files did not read whole once put back.
    bool m_lookedAgain = false;
};
