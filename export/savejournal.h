#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The journal of one commit of a save: the files it replaces, adds and removes inside the
// project folder, and for every new file its size and checksum. Recovery tells a new copy
// from an old one, or from a file cut short, by reading it against that record, never by
// the name it stands under: a cut inside a rename on a drive without a journal of its own
// (FAT) can leave a file under either name, or under none.
//
// The journal of the user's choice after a save whose own journal could not be read whole has
// the same form: it names the project the user keeps ("keeps" under the heading), and for
// each file the record of the copy of that project, so that recovery puts that project in
// place whatever the records of the other would say, at every open until it is done. It also
// keeps the caution of the question it answers ("cautious" on that line): where the commit of
// that save may have begun to remove the copies from before it, every later look at the same
// folder knows it, though nothing left in the folder would show it any more.
//
// The names are stored percent-encoded, so a name reads back exactly as it was written,
// whatever it holds (blanks at the end, tabs, line breaks). The last line seals the
// journal with a checksum of everything before it: a journal whose end is missing, or
// whose bytes a cut has freed, is never taken for a whole one.
class SaveJournal
{
public:
    enum class Kind { Add, Replace, Remove };

    // Which project the journal puts in place: the one recovery judges by the records (the
    // journal of a commit), or the one the user chose. The records are those of the copies
    // of that project.
    enum class Keeps { Judged, Before, Written };

    struct Entry
    {
        Kind kind = Kind::Add;
        // Relative to the project folder, '/' between folders.
        QString name;
        // Of the new file; none for a removal.
        qint64 size = -1;
        QByteArray checksum;
    };

    // What a read of a journal found.
    enum class Reading {
        Absent,
        Whole,
        // There, but not whole: cut short, freed by a cut, or no journal of this program.
        NotWhole,
    };

    struct Read
    {
        Reading reading = Reading::Absent;
        // For NotWhole: the project its whole records are of, where the line that names it is
        // there whole.
        Keeps keeps = Keeps::Judged;
        // For a choice: the question it answers found that the copies from before that save may
        // be partly removed.
        bool cautious = false;
        QList<Entry> entries;
        // For NotWhole: the names of the lines that are there whole, for telling which file a
        // copy under a shortened staging name stands for; none is obeyed.
        QStringList names;
        // For NotWhole: the entries whose lines are there whole below this program's heading,
        // each file's once (a file named twice with two records has none), for judging its
        // copies by what they hold; none is obeyed.
        QList<Entry> records;
        // For NotWhole: the bytes read and the size the file system gives.
        qint64 bytesRead = 0;
        qint64 statedSize = 0;
    };

    static QByteArray format(const QList<Entry> &entries, Keeps keeps = Keeps::Judged, bool cautious = false);
    static Read read(const QString &path);

    static QByteArray checksum(const QByteArray &bytes);
    // The record of a new file as it is on the disk now; false when it cannot be read.
    static bool record(const QString &path, qint64 *size, QByteArray *checksum);
    // Whether path is a file (not a link) that holds exactly the new file entry records.
    static bool holdsNewFile(const QString &path, const Entry &entry);
    // Whether files a and b hold the same bytes, read through the file seam: a record of size
    // and CRC-32 that both match can still be shared by two files.
    static bool sameBytes(const QString &a, const QString &b);
    // Whether name (relative, '/' between folders) is one a save writes: the database, the
    // version file, or a file in "images" or one of its folders, and no staging, set-aside,
    // journal or kept copy's name.
    static bool isProjectFile(const QString &name);
    // One line for the user: what the entry does, to which file.
    static QString describe(const Entry &entry);
};
