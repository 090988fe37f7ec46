#pragma once

#include <QCoreApplication>
#include <QString>

// The copies of a project's files that recovery must keep once what it settles no longer
// needs them where they wait: a copy of a file the kept project has no copy of, or one
// whose file at its name nothing can show whole. Each is set aside under a name of its own
// (the copy's name with ".kept" added, or ".kept2" and on where that is taken), which no
// later open, sweep or save takes for a staging or set-aside name, so none of them removes
// or writes over it, and the message names it.
//
// The kept copy is written anew, and it and its folder synced, before the copy under the
// staging name may go (through recovery's one removal step, once the kept copy reads back
// as the same bytes). A cut at any point leaves a whole copy under one of the names; no
// rename, which a cut on a FAT drive can tear, ever touches the last copy of a file.
class KeptCopies
{
    Q_DECLARE_TR_FUNCTIONS(KeptCopies)

public:
    enum class Result {
        Kept,
        // The copy cannot be read whole, and stays where it is.
        Unreadable,
        // The kept copy cannot be written or synced: *reason says why.
        Failed,
    };

    // Writes copy under a name of its own and names it in *kept. Where a file under such a
    // name holds exactly the copy's bytes already (a settle cut off after it wrote), that one
    // is taken, once it is synced; one that holds other bytes is never written over, and the
    // next free name is taken. The copy is read and written a piece at a time, so a file of
    // any size is kept in bounded memory.
    static Result keep(const QString &copy, QString *kept, QString *reason);
    // Whether fileName (a last name) is one keep() gives: no save writes a file under it, and
    // a journal line naming it is no record of one.
    static bool isKeptName(const QString &fileName);
};
