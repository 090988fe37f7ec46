#pragma once

#include <QByteArray>
#include <QString>

// What a file of a project folder shows of itself by its own form, where no record of it is
// left: the project's database opens and passes SQLite's own quick check, a picture is read
// to its last chunk and decodes, the custom texts read as one settings file, the version
// file holds a whole version line. A file cut short, or one a worn card gives back only in
// part, fails it; a file of a form none of these knows is not proven by it.
//
// It is the only proof recovery has of a copy no journal recorded: a copy that passes it is
// whole, one that fails it or is of no known form is a copy of nothing, and no other copy
// goes because of it. The bytes are read through the save's file seam, as every other read
// of recovery is.
class FileKind
{
public:
    enum class Check {
        Whole,
        NotWhole,
        // Of no form known here: nothing proves it whole or not.
        Unknown,
    };

    // The copy at path of the project file name (relative to the project folder, '/' between
    // folders): its form is told by name, a picture's by what it holds.
    static Check check(const QString &path, const QString &name);
    static bool isWhole(const QString &path, const QString &name) { return check(path, name) == Check::Whole; }

    // The checks of each form, on the bytes of a file.
    static bool isWholeDatabase(const QByteArray &bytes);
    static Check checkPicture(const QByteArray &bytes);
    static bool isWholeSettings(const QByteArray &bytes);
    static bool isWholeVersion(const QByteArray &bytes);
};
