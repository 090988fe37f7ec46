#pragma once

// Writes the shown project to disk in one pass: the record from the editor's gatherer, the
// project folder, the version and screen-saver files, "panel.db" with the images its records
// use, then the header. Every file is first written under a staging name and all are put in
// place together (SaveStaging), so a save either counts as done or leaves the project as it
// was, with one result that says what failed.

#include "project/projectlifecycle.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class DatabaseHandler;

struct SaveResult
{
    enum Outcome { Saved, Cancelled, Failed };

    static SaveResult saved() { return {Saved, QString()}; }
    static SaveResult cancelled() { return {Cancelled, QString()}; }
    // error: what failed, in the words the user is shown; empty when the failing step has
    // already told the user itself.
    static SaveResult failed(const QString &error) { return {Failed, error}; }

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
    // another project the user agreed to replace; the new one is written beside it and
    // takes its place only when complete. On failure the handler keeps the project path it
    // had, no database connection stays open, the files of the project are as they were and
    // nothing the save created remains.
    SaveResult save(const QString &headerPath, bool replaceFolder);

    // Undoes or completes a save of the project folder dir that was killed half-way: the
    // files of the folder (SaveStaging::recover), a replace of the whole folder and the
    // staged header beside it. The next save or open of the folder runs it first. Returns
    // what it found and left alone, in the words the user is shown; empty when nothing.
    static QString recover(const QString &dir);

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
    static void settleReplace(const QString &dir);
    bool swapIn(const QString &buildDir, const QString &dir, QString *error);
    void removeReplaced(const QString &dir);
    void removeWhatThisSaveMade();
    // Puts a file or folder of the save in place through the handler's rename.
    bool rename(const QString &from, const QString &to) const;

    DatabaseHandler *m_handler;
    ProjectLifeCycle::Gatherer m_gatherer;
    // Folders this save made, parents first, and its header under its staging name.
    QStringList m_created;
    QString m_stagedHeader;
    // The mark of the replace under way, until it is settled.
    QString m_replaceMark;
    bool m_replacing = false;
};
