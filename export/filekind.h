#pragma once

#include <QByteArray>
#include <QString>

// What a file of a project folder shows of itself by its own form, where no record of it is
// left: the project's database opens and passes SQLite's own quick check, a picture holds
// its own structure whole from its start to its end marker, the custom texts read as one
// settings file, the version file holds a whole version line. A file cut short, or one a
// worn card gives back only in part, fails it; a file of a form none of these knows is not
// proven by it.
//
// The check is only as strict as the readers it stands for: a file that Qt's image readers,
// QSettings and SQLite read whole is whole. Whatever follows a picture's end marker (a
// phone's trailer, padding), a size field the readers ignore, a settings file that begins
// with a byte-order mark or with keys before its first group, and a database in any journal
// mode pass; only a file cut short or overwritten fails. A picture is walked by its
// structure, never decoded whole: a photo of any size costs the reading of its bytes.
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
    // size and checksum, where given: the record of the bytes the check read (as
    // SaveJournal::record gives it), so that a copy proven by its kind is recorded from the
    // same read.
    static Check check(const QString &path, const QString &name, qint64 *size = nullptr,
                       QByteArray *checksum = nullptr);
    static bool isWhole(const QString &path, const QString &name) { return check(path, name) == Check::Whole; }

    // The checks of each form, on the bytes of a file. The database's is handed the only copy
    // of the bytes, which SQLite reads in place.
    static bool isWholeDatabase(QByteArray bytes);
    // name: the file's name, whose ending tells a picture's form where its bytes tell none.
    static Check checkPicture(const QByteArray &bytes, const QString &name = QString());
    static bool isWholeSettings(const QByteArray &bytes);
    static bool isWholeVersion(const QByteArray &bytes);
};
