#pragma once

// Reading a saved "panel.db" back into a project record is the project reader's work.
// DatabaseHandler reaches it only through this link, so the life cycle tests with a
// scripted reader and the program runs the real one.

#include "model/panelrecord.h"

#include <QString>

struct Parameter_S;

class DatabaseReaderLink
{
public:
    virtual ~DatabaseReaderLink() = default;

    // Reads projectDir + "/panel.db" of a project of this panel (the catalogue already
    // describes its model) into *project. On failure *project is left as it was and
    // *error says why. After a success *warning names what of the file the project leaves
    // out, or is empty.
    virtual bool read(const QString &projectDir, const Panel_S &panel, Parameter_S *project,
                      QString *error, QString *warning) = 0;

    // The reader of the running program.
    static DatabaseReaderLink *programReader();
};
