#pragma once

// The file system calls of a save as a test sees them: each call is recorded in order
// and then done for real, unless the test fails it (with the system error it names) or
// ends the process at it, as a kill at that moment would.

#include "platform/savefiles.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <functional>
#include <limits>

#include <cerrno>

#include <unistd.h>

namespace Testing {

struct FileCall
{
    enum Kind { Write, Sync, Rename, Remove, MakeFolder, RemoveFolder };
    Kind kind = Write;
    QString path;
    QString to;        // Rename
    QByteArray bytes;  // Write; Sync of a file: what it held when synced
    bool folder = false; // Sync of a folder
    bool done = false;   // the system did it
};

class ScriptedSaveFiles : public Platform::SaveFiles
{
public:
    ScriptedSaveFiles() { Platform::setSaveFiles(this); }
    ~ScriptedSaveFiles() override { Platform::setSaveFiles(nullptr); }
    ScriptedSaveFiles(const ScriptedSaveFiles &) = delete;
    ScriptedSaveFiles &operator=(const ScriptedSaveFiles &) = delete;

    QList<FileCall> calls;
    // Ends the process at call number killAt (counted from 0), before it is done.
    int killAt = -1;
    // The system error a call fails with; 0 lets it through.
    std::function<int(const FileCall &call, int number)> fault;
    // Whether a sync reaches the system: a test that judges the disk by the recorded calls
    // needs none, and goes faster without.
    bool realSyncs = true;
    // How many bytes a read of the file at path gives at most, as on a worn card or of a
    // file whose clusters a cut freed; -1 (or no function) reads what is there.
    std::function<qint64(const QString &path)> readable;
    // Whether folder can be listed, as a folder without read permission or one whose read
    // fails cannot; no function lists every folder. A listing refused fails with listError.
    std::function<bool(const QString &folder)> listable;
    int listError = EIO;

    bool write(const QString &path, const QByteArray &bytes, QString *reason) override
    {
        return next({FileCall::Write, path, {}, bytes, false}, reason)
               && finish(Platform::SaveFiles::write(path, bytes, reason));
    }
    // Seen as the write of what from gives, which it is.
    qint64 copy(const QString &from, const QString &to, QString *reason) override
    {
        if (!next({FileCall::Write, to, {}, read(from, std::numeric_limits<qint64>::max()), false}, reason))
            return -1;
        const qint64 copied = Platform::SaveFiles::copy(from, to, reason);
        finish(copied >= 0);
        return copied;
    }
    bool sync(const QString &path, QString *reason) override
    {
        const QFileInfo info(path);
        FileCall call{FileCall::Sync, path, {}, {}, info.isDir()};
        if (!call.folder) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                call.bytes = file.readAll();
        }
        return next(call, reason) && finish(!realSyncs || Platform::SaveFiles::sync(path, reason));
    }
    bool rename(const QString &from, const QString &to, QString *reason) override
    {
        return next({FileCall::Rename, from, to, {}, false}, reason)
               && finish(Platform::SaveFiles::rename(from, to, reason));
    }
    bool remove(const QString &path, QString *reason) override
    {
        return next({FileCall::Remove, path, {}, {}, false}, reason)
               && finish(Platform::SaveFiles::remove(path, reason));
    }
    bool makeFolder(const QString &path, QString *reason) override
    {
        return next({FileCall::MakeFolder, path, {}, {}, true}, reason)
               && finish(Platform::SaveFiles::makeFolder(path, reason));
    }
    bool removeFolder(const QString &path, QString *reason) override
    {
        return next({FileCall::RemoveFolder, path, {}, {}, true}, reason)
               && finish(Platform::SaveFiles::removeFolder(path, reason));
    }

    qint64 readPieces(const QString &path, qint64 from, qint64 longest, const Piece &take) override
    {
        const qint64 most = readable ? readable(path) : -1;
        if (most >= 0)
            longest = qMax<qint64>(0, qMin(longest, most - from));
        return Platform::SaveFiles::readPieces(path, from, longest, take);
    }

    bool list(const QString &folder, QStringList *names, QString *reason = nullptr) override
    {
        if (listable && !listable(folder)) {
            names->clear();
            if (reason)
                *reason = qt_error_string(listError);
            return false;
        }
        return Platform::SaveFiles::list(folder, names, reason);
    }

private:
    bool finish(bool done)
    {
        calls.last().done = done;
        return done;
    }
    bool next(const FileCall &call, QString *reason)
    {
        const int number = int(calls.size());
        if (number == killAt)
            _exit(0);
        calls.append(call);
        const int error = fault ? fault(call, number) : 0;
        if (error == 0)
            return true;
        if (reason)
            *reason = qt_error_string(error);
        return false;
    }
};

} // namespace Testing
