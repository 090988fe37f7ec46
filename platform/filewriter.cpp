#include "platform/filewriter.h"

#include "platform/logging.h"
#include "platform/savefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Qt leaves some failures without a text of its own ("Unknown error"); the system's
// word for the last failed call says more.
QString reasonOf(const QFileDevice &file, int systemError)
{
    const QString qtReason = file.errorString();
    if (systemError != 0 && (qtReason.isEmpty() || qtReason == QLatin1String("Unknown error")))
        return qt_error_string(systemError);
    return qtReason;
}

// QSaveFile::commit syncs but does not check the sync, so a file system that reports a
// full disk only then would still get the cut-off file.
bool synced(QSaveFile &file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

} // namespace

bool FileWriter::replace(const QString &path, const QByteArray &bytes, QString *reason)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        *reason = tr("It is a folder, a device or a pipe, not a file, and is left as it is.");
        qCDebug(lcPlatform) << "not written, no regular file:" << path;
        return false;
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = reasonOf(file, errno);
        qCDebug(lcPlatform) << "cannot write" << path << *reason;
        return false;
    }
    // QSaveFile::commit does not report a failed flush either: a full disk would put a
    // cut-off file in place of the old one and call it success. Each step is checked here.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || !synced(file)) {
        *reason = reasonOf(file, errno);
        file.cancelWriting();
        qCDebug(lcPlatform) << "cannot write" << path << *reason;
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        *reason = reasonOf(file, errno);
        qCDebug(lcPlatform) << "cannot put in place" << path << *reason;
        return false;
    }
    // The new name is on the disk only once its folder is: a drive pulled or a power cut
    // before would bring the old file back after "done".
    QString folderReason;
    if (!Platform::saveFiles().sync(target.absolutePath(), &folderReason)) {
        *reason = tr("The new file is in place, but its folder %1 could not be written to the disk: %2")
                      .arg(QDir::toNativeSeparators(target.absolutePath()), folderReason);
        qCDebug(lcPlatform) << "cannot sync the folder of" << path << folderReason;
        return false;
    }
    return true;
}
