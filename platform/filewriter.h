#pragma once

// The one way this program replaces a file it writes (an exported list, configure.ini,
// project.rcp): the old file is lost only once the new one is known to be whole.

#include <QCoreApplication>
#include <QByteArray>
#include <QString>

class FileWriter
{
    Q_DECLARE_TR_FUNCTIONS(FileWriter)

public:
    // Puts `bytes` in place of the file at `path`, or under that name when nothing has it
    // yet. Only a regular file (or a link to one) is replaced: a folder, device, pipe or
    // socket is refused, since replacing it would destroy it or write into something that
    // is no file. The bytes go to a file beside it, are flushed and synced and checked, and
    // only then take its place; on any failure the old file stays as it was and `reason`
    // says why in the system's words ("No space left on device", "Permission denied").
    // True only once the folder holding the new name is synced as well; a failure of that
    // last sync answers false with the new file already in place, and says so.
    static bool replace(const QString &path, const QByteArray &bytes, QString *reason);
};
