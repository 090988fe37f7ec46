/*
 * Carries out a save's file system calls: on Unix through the system's own calls, elsewhere
 * through QFile and std::filesystem. Each call answers false (or -1) on failure and, where reason
 * is given, fills it with the system's words for the error; the two failed helpers turn an errno
 * or a std::error_code into that text. readPieces is the one reader: copy and read both hand it a
 * callback, so a file of any size passes through one 64 KiB buffer. saveFiles() hands out the
 * replacement set by setSaveFiles() while one is installed, otherwise a static instance of the
 * base class.
 */
#include "platform/savefiles.h"

#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <limits>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Platform {

namespace {

// Not owned. setSaveFiles sets it and saveFiles() reads it, with no locking, so the caller keeps
// it alive until it installs nullptr again.
SaveFiles *replacementFiles = nullptr;

// On Windows the path goes over as UTF-16, elsewhere as the bytes QFile::encodeName gives, so
// std::filesystem reaches the same file the QFile-based calls open.
std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Always returns false, so a caller can end with return failed(reason, errno).
bool failed(QString *reason, int error)
{
    if (reason)
        *reason = qt_error_string(error);
    return false;
}

// The same for the errors std::filesystem reports through an error_code.
bool failed(QString *reason, const std::error_code &error)
{
    if (reason)
        *reason = qt_error_string(error.value());
    return false;
}

} // namespace

bool SaveFiles::write(const QString &path, const QByteArray &bytes, QString *reason)
{
#ifdef Q_OS_UNIX
    // The system's call, so errno names why a full disk or a size limit stopped it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(reason, errno);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    // A write may take fewer bytes than asked; the loop goes on from where it stopped, and an
    // interrupted write (EINTR) is simply tried again.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so it counts as ENOSPC instead of looping forever.
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            ::close(fd);
            return failed(reason, error);
        }
        data += written;
        left -= written;
    }
    // close can still report an error of a delayed write, so its result decides success too.
    if (::close(fd) != 0)
        return failed(reason, errno);
    return true;
#else
    QFile file(path);
    // The flush pushes QFile's buffer to the system; a failed open, a short write or a failed
    // flush leaves errorString saying why.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
#endif
}

qint64 SaveFiles::copy(const QString &from, const QString &to, QString *reason)
{
#ifdef Q_OS_UNIX
    // The target is created before the source is read, so an unwritable target gives -1 even when
    // the source is missing.
    const int fd = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        failed(reason, errno);
        return -1;
    }
    // Set by the callback at the first failed write, which then returns false so that readPieces
    // stops.
    int error = 0;
    const qint64 got = readPieces(from, 0, std::numeric_limits<qint64>::max(), [&](const char *data, qint64 size) {
        while (size > 0) {
            const ssize_t written = ::write(fd, data, size_t(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                error = written < 0 ? errno : ENOSPC;
                return false;
            }
            data += written;
            size -= written;
        }
        return true;
    });
    // A close error counts only when no write failed first, so reason names the earlier cause.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        failed(reason, error);
        return -1;
    }
    // readPieces answers -1 for a source it cannot open; that becomes 0 bytes, leaving an empty
    // target.
    return qMax<qint64>(got, 0);
#else
    QFile file(to);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (reason)
            *reason = file.errorString();
        return -1;
    }
    // Stays true when no piece came at all, so an empty or unopenable source still succeeds.
    bool written = true;
    const qint64 got = readPieces(from, 0, std::numeric_limits<qint64>::max(), [&](const char *data, qint64 size) {
        written = file.write(data, size) == size;
        return written;
    });
    if (!written || !file.flush()) {
        if (reason)
            *reason = file.errorString();
        return -1;
    }
    return qMax<qint64>(got, 0);
#endif
}

bool SaveFiles::sync(const QString &path, QString *reason)
{
#ifdef Q_OS_UNIX
    // Opened read-only, which works for a folder as well as a file, so the one call syncs either.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(reason, errno);
    const bool synced = ::fsync(fd) == 0;
    // errno is kept before close, which may overwrite it.
    const int error = errno;
    ::close(fd);
    return synced || failed(reason, error);
#else
    // Windows has no sync of a folder; its file systems keep names in their own journal.
    Q_UNUSED(path)
    Q_UNUSED(reason)
    return true;
#endif
}

bool SaveFiles::rename(const QString &from, const QString &to, QString *reason)
{
    std::error_code error;
    // The error_code overload reports the failure instead of throwing.
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (!error)
        return true;
    qCWarning(lcPlatform) << "cannot rename" << from << "to" << to << QString::fromStdString(error.message());
    return failed(reason, error);
}

bool SaveFiles::remove(const QString &path, QString *reason)
{
    std::error_code error;
    // remove answers false with no error when nothing was at the path; that case is reported as
    // "no such file".
    if (std::filesystem::remove(fsPath(path), error) && !error)
        return true;
    return failed(reason, error ? error : std::make_error_code(std::errc::no_such_file_or_directory));
}

bool SaveFiles::makeFolder(const QString &path, QString *reason)
{
    std::error_code error;
    // create_directory answers false with no error when the folder already exists; that case is
    // reported as file_exists.
    if (std::filesystem::create_directory(fsPath(path), error) && !error)
        return true;
    return failed(reason, error ? error : std::make_error_code(std::errc::file_exists));
}

bool SaveFiles::removeFolder(const QString &path, QString *reason)
{
    // std::filesystem::remove also removes an empty folder; one with entries fails with the
    // system's error.
    return remove(path, reason);
}

qint64 SaveFiles::readPieces(const QString &path, qint64 from, qint64 longest, const Piece &take)
{
    // One piece at a time in a buffer of its own: a save reads every file it writes through
    // here, and a file from a drive may be of any size.
    constexpr qint64 PieceSize = 64 * 1024;
    // The buffer lives on the stack of each call.
    char piece[PieceSize];
    qint64 got = 0;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // A seek that fails gives 0 rather than -1: the file opened but gave nothing.
    if (from > 0 && ::lseek(fd, off_t(from), SEEK_SET) < 0) {
        ::close(fd);
        return 0;
    }
    while (got < longest) {
        // longest - got caps the last read: for longest 100000 the reads ask 65536, then 34464
        // bytes.
        const ssize_t count = ::read(fd, piece, size_t(qMin(PieceSize, longest - got)));
        if (count < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file and a negative count an error; either ends the read, and got
        // keeps what came before.
        if (count <= 0)
            break;
        // A piece is counted before take sees it, so a read that take stops still counts the piece
        // that stopped it.
        got += count;
        if (!take(piece, count))
            break;
    }
    ::close(fd);
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    // As on Unix, a failed seek answers 0.
    if (from > 0 && !file.seek(from))
        return 0;
    while (got < longest) {
        const qint64 count = file.read(piece, qMin(PieceSize, longest - got));
        if (count <= 0)
            break;
        got += count;
        if (!take(piece, count))
            break;
    }
#endif
    return got;
}

QByteArray SaveFiles::read(const QString &path, qint64 longest, qint64 from)
{
    QByteArray bytes;
    // The count is ignored: a file that cannot be opened gives empty bytes, like an empty file.
    readPieces(path, from, longest, [&bytes](const char *data, qint64 size) {
        bytes.append(data, size);
        return true;
    });
    return bytes;
}

bool SaveFiles::list(const QString &folder, QStringList *names, QString *reason)
{
    // Cleared first, so a failure never leaves an older listing in names.
    names->clear();
#ifdef Q_OS_UNIX
    const auto failed = [reason](int error) {
        if (reason)
            *reason = qt_error_string(error);
        return false;
    };
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return errno == ENOENT || errno == ENOTDIR || failed(errno);
    // readdir returns null both at the end and on an error; errno is zeroed first so that only an
    // error leaves it set.
    errno = 0;
    while (const dirent *entry = ::readdir(dir))
        names->append(QFile::decodeName(entry->d_name));
    const int error = errno;
    ::closedir(dir);
    return error == 0 || failed(error);
#else
    // Without the system's own listing: a folder that is there but cannot be read counts as
    // not listed, never as empty.
    const QFileInfo info(folder);
    if (!info.exists())
        return true;
    // A file at the path counts as listed and empty; a folder that cannot be read fails with
    // EACCES.
    if (!info.isDir() || !info.isReadable()) {
        if (!info.isFile() && reason)
            *reason = qt_error_string(EACCES);
        return info.isFile();
    }
    const QDir dir(folder);
    *names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    if (!dir.isReadable() && reason)
        *reason = qt_error_string(EACCES);
    return dir.isReadable();
#endif
}

SaveFiles &saveFiles()
{
    // Made at the first call and used whenever no replacement is installed.
    static SaveFiles system;
    return replacementFiles ? *replacementFiles : system;
}

void setSaveFiles(SaveFiles *replacement)
{
    replacementFiles = replacement;
}

} // namespace Platform
