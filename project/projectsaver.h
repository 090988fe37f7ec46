#pragma once

// Writes the shown project to disk in one pass: the record from the editor's gatherer, the
// project folder, the header, version and screen-saver files, then "panel.db" with the
// images its records use. Every step either succeeds or ends the pass with one result that
// says what failed, so a save either counts as done or leaves the project as it was.

#include "project/projectlifecycle.h"

#include <QCoreApplication>
#include <QString>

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
    // another project the user agreed to replace, and is removed first. On failure the
    // handler keeps the project path it had and no database connection stays open.
    SaveResult save(const QString &headerPath, bool replaceFolder);

private:
    SaveResult writeFiles(const QString &headerPath, bool replaceFolder);

    DatabaseHandler *m_handler;
    ProjectLifeCycle::Gatherer m_gatherer;
};
