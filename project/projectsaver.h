#pragma once

// Writes the shown project to disk in one pass: the record from the editor's gatherer, the
// project folder, the version and screen-saver files, "panel.db" with the images its records
// use, then the header. Every file is first written under a staging name and all are put in
// place together (SaveStaging), so a save either counts as done or leaves the project as it
// was, with one result that says what failed.
//
// The header is written under its staging name before any folder is made, and synced with
// its folder: beside a folder that holds nothing of a project, it marks that folder as what
// an interrupted save made, and beside a whole project it is what that save was about to
// put in place. Recovery settles both, so the same save can always run again. The save
// says "Saved" only once the header's rename is on the disk.

#include "export/saverecovery.h"
#include "project/projectlifecycle.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class DatabaseHandler;

struct SaveResult
{
    // Incomplete: the new project is in place, but a step after that failed (its header,
    // or the disk's word that it has it); error says exactly what is on the disk.
    enum Outcome { Saved, Cancelled, Failed, Incomplete };

    static SaveResult saved() { return {Saved, QString()}; }
    static SaveResult cancelled() { return {Cancelled, QString()}; }
    // error: what failed, in the words the user is shown; empty when the failing step has
    // already told the user itself.
    static SaveResult failed(const QString &error) { return {Failed, error}; }
    static SaveResult incomplete(const QString &error) { return {Incomplete, error}; }

    Outcome outcome = Saved;
    QString error;
};

class ProjectSaver
{
    // Its texts belong to the life cycle's messages.
    Q_DECLARE_TR_FUNCTIONS(MyDatabase)

public:
    ProjectSaver(DatabaseHandler *handler, ProjectLifeCycle::Gatherer gatherer);

    // Saves the project as headerPath. replaceFolder: the project folder there holds
    // another project the user agreed to replace, and the caller has settled what an
    // interrupted save left there (settledForSave); the new one is written beside it and
    // takes its place only when complete. On failure the handler keeps the project path it
    // had, no database connection stays open, the files of the project are as they were and
    // nothing the save created remains.
    SaveResult save(const QString &headerPath, bool replaceFolder);

    // Undoes or completes a save of the project folder dir that was killed half-way: the
    // files of the folder (SaveRecovery::recover), a replace of the whole folder and the
    // staged header beside it, which goes in place beside a whole project. A folder recovery
    // has settled that holds nothing but the folders of a project and files a save writes
    // under staging names, with the staged header beside it, is what a save into a new folder
    // left, and goes; a folder recovery kept or refused is never removed, and keeps its
    // header mark. The next save or open of the folder runs it first. The verdict's outcome
    // is Refused where the folder is left holding parts of two saves or the project is not in
    // its place; the folder must then be neither opened nor saved into, and where it is Kept,
    // the user chooses first (keep). retry: what the user does again once what stopped it is
    // mended.
    static SaveRecovery::Verdict recover(const QString &dir, SaveRecovery::Retry retry = SaveRecovery::Retry::Open);
    // Carries out the user's choice for a folder recovery kept (SaveRecovery::keep), then
    // settles its header.
    static SaveRecovery::Verdict keep(const QString &dir, const SaveRecovery::Verdict &kept,
                                      SaveRecovery::Choice choice);
    // Whether a save of this program was interrupted at dir: its staged header or replace
    // mark is beside the folder, or its journal inside.
    static bool wasInterrupted(const QString &dir);
    // Recovers dir before a save writes into it. *refusal: empty where the save may write
    // into it, else why not and what the user can do, in the words the user is shown. A
    // journal recovery had to leave (its last step failed, or kept for the user's choice)
    // keeps every save out: staged beside it, a new save's files would be taken for that
    // journal's. The refusal offers what the command can do: Copy to USB Drive (retry Copy)
    // has no name to choose. *removed, where given, names the files recovery removed
    // (relative to the folder dir lies in, in native separators).
    static SaveRecovery::Verdict settledForSave(const QString &dir, SaveRecovery::Retry retry, QString *refusal,
                                                QStringList *removed = nullptr);
    // What dir holds that no save of this program writes (relative, in native separators):
    // the files and folders that keep a save from taking dir for a project of its own.
    static QStringList foreignEntries(const QString &dir);

    // The names a replace of the project folder dir uses beside it: the folder the new
    // project is built in, the one the old project is moved to, and the mark written
    // before either, which tells recovery that both are a replace's own.
    static QString buildFolder(const QString &dir);
    static QString replacedFolder(const QString &dir);
    static QString replaceMark(const QString &dir);
    // The name the header is written under until the save is whole.
    static QString stagedHeader(const QString &headerPath);

private:
    SaveResult writeFiles(const QString &headerPath, bool replaceFolder);
    static QString settleReplace(const QString &dir, bool *whole, SaveRecovery::Retry retry);
    // For a folder recovery has settled; true where it removed the folder, which a save
    // into a new folder left without a project.
    static bool settleHeader(const QString &dir);
    // The files in dir and beside it that a save of dir writes, relative to the folder dir
    // lies in.
    static QStringList filesOfASave(const QString &dir);
    // Whether dir holds nothing but the folders a save makes and the files a save writes
    // under staging names; a folder that cannot be listed may hold anything.
    static bool holdsOnlyWhatASaveMakes(const QString &dir);
    bool swapIn(const QString &buildDir, const QString &dir, QString *error);
    void removeReplaced(const QString &dir);
    void removeWhatThisSaveMade();
    // Puts a file or folder of the save in place through the handler's rename.
    bool rename(const QString &from, const QString &to, QString *reason) const;

    DatabaseHandler *m_handler;
    ProjectLifeCycle::Gatherer m_gatherer;
    // Folders this save made, parents first, and its header under its staging name.
    QStringList m_created;
    QString m_stagedHeader;
    // The mark of the replace under way, until it is settled.
    QString m_replaceMark;
    bool m_replacing = false;
};
