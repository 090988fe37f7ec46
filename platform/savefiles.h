#pragma once

// The file system calls of a save that must reach the disk in a known order: writing a
// file, syncing a file or a folder, renaming, removing, making and removing folders. The
// program uses the system's calls; a test installs a replacement that records each call,
// fails one of them or ends the process at it, and so learns what a kill, an I/O error or
// a power cut at that moment leaves on the disk.
//
// Every call answers whether it worked and, when not, *reason in the system's words
// ("No space left on device", "Input/output error").

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace Platform {

class SaveFiles
{
public:
    virtual ~SaveFiles() = default;

    // path afterwards holds exactly bytes (created, or truncated first). Not synced.
    virtual bool write(const QString &path, const QByteArray &bytes, QString *reason);
    // to afterwards holds what readPieces gives of from (created, or truncated first), written
    // a piece at a time as it is read: a file of any size costs the memory of one piece. Not
    // synced. Answers how many bytes came (none where from cannot be opened), -1 when to
    // cannot be written (*reason says why).
    virtual qint64 copy(const QString &from, const QString &to, QString *reason);
    // What was written to the file, or the names of the folder, is on the disk.
    virtual bool sync(const QString &path, QString *reason);
    // from takes the name to, in one step, replacing a file there.
    virtual bool rename(const QString &from, const QString &to, QString *reason);
    // Unlinks a file (or a link).
    virtual bool remove(const QString &path, QString *reason);
    virtual bool makeFolder(const QString &path, QString *reason);
    // Removes an empty folder.
    virtual bool removeFolder(const QString &path, QString *reason);
    // Takes one piece of a file as it is read; false stops the read.
    using Piece = std::function<bool(const char *data, qint64 size)>;
    // Reads the file at path from byte from on, piece by piece, until a read gives nothing,
    // take stops it or longest bytes have come; answers how many came, -1 when the file
    // cannot be opened. A file whose clusters a cut freed can give less than its size says,
    // or nothing at all. A piece is gone once take returns: a file of any size is read in
    // the memory of one piece.
    virtual qint64 readPieces(const QString &path, qint64 from, qint64 longest, const Piece &take);
    // The bytes readPieces gives, at most longest of them.
    QByteArray read(const QString &path, qint64 longest, qint64 from = 0);
    // The names folder holds, "." and ".." included; none for a folder that is not there.
    // False when the folder cannot be listed whole (a folder without read permission, a
    // read that fails), or on a system without such a listing.
    virtual bool list(const QString &folder, QStringList *names, QString *reason = nullptr);
};

SaveFiles &saveFiles();
// Installs a replacement (owned by the caller); nullptr brings the system's calls back.
void setSaveFiles(SaveFiles *replacement);

} // namespace Platform
