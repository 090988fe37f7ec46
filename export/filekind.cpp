#include "export/filekind.h"

#include "export/savejournal.h"
#include "platform/savefiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QtEndian>

#include <sqlite3.h>

namespace {

// The largest file recovery reads whole to check it; a project's database and pictures are
// far smaller, and a larger file is none a save wrote.
constexpr qint64 LargestChecked = qint64(1) << 30;

quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 bigEndian16(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

// Every chunk whole with its checksum, from the header chunk to the end chunk, which is the
// last thing the file holds: a PNG cut short anywhere fails.
bool pngChunksWhole(const QByteArray &bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return false;
    qsizetype at = signature.size();
    bool first = true;
    while (bytes.size() - at >= 12) {
        const quint32 length = bigEndian32(bytes, at);
        if (length > quint32(bytes.size() - at - 12))
            return false;
        const QByteArray typeAndData = bytes.mid(at + 4, qsizetype(length) + 4);
        const QByteArray type = typeAndData.left(4);
        if (first && type != "IHDR")
            return false;
        first = false;
        if (SaveJournal::checksum(typeAndData) != bytes.mid(at + 8 + qsizetype(length), 4))
            return false;
        at += 12 + qsizetype(length);
        if (type == "IEND")
            return at == bytes.size();
    }
    return false;
}

bool decodes(const QByteArray &bytes, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    return !reader.read().isNull();
}

} // namespace

FileKind::Check FileKind::check(const QString &path, const QString &name)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return Check::NotWhole;
    if (info.size() > LargestChecked)
        return Check::Unknown;
    // A worn card gives back less than the file's size: that is no whole file of any form.
    const QByteArray bytes = Platform::saveFiles().read(path, info.size() + 1);
    if (bytes.size() != info.size())
        return Check::NotWhole;
    const QString fileName = name.section(QLatin1Char('/'), -1);
    if (name == QLatin1String("panel.db"))
        return isWholeDatabase(bytes) ? Check::Whole : Check::NotWhole;
    if (name == QLatin1String("version"))
        return isWholeVersion(bytes) ? Check::Whole : Check::NotWhole;
    if (fileName.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        return isWholeSettings(bytes) ? Check::Whole : Check::NotWhole;
    return checkPicture(bytes);
}

bool FileKind::isWholeDatabase(const QByteArray &bytes)
{
    // The header tells the page size and, where it is still valid, the number of pages: a
    // database cut short, or grown by garbage, has another size. SQLite's quick check then
    // reads every page of it.
    static const QByteArray header("SQLite format 3\0", 16);
    if (bytes.size() < 100 || !bytes.startsWith(header))
        return false;
    const quint32 pageSize = bigEndian16(bytes, 16) == 1 ? 65536u : bigEndian16(bytes, 16);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || bytes.size() % pageSize != 0)
        return false;
    const quint32 changes = bigEndian32(bytes, 24);
    const quint32 pages = bigEndian32(bytes, 28);
    if (bigEndian32(bytes, 92) == changes && pages != 0 && qint64(pages) * pageSize != bytes.size())
        return false;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // Read only and never resized: SQLite reads the bytes in place and writes nothing.
    QByteArray copy = bytes;
    bool whole = sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char *>(copy.data()), copy.size(),
                                     copy.size(), SQLITE_DESERIALIZE_READONLY)
        == SQLITE_OK;
    sqlite3_stmt *statement = nullptr;
    whole = whole && sqlite3_prepare_v2(db, "pragma quick_check", -1, &statement, nullptr) == SQLITE_OK;
    if (whole) {
        whole = sqlite3_step(statement) == SQLITE_ROW
            && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)), "ok") == 0
            && sqlite3_step(statement) == SQLITE_DONE;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return whole;
}

FileKind::Check FileKind::checkPicture(const QByteArray &bytes)
{
    // Each form's own end is checked where the decoder would fill a picture cut short with
    // grey rather than fail.
    if (bytes.startsWith("\x89PNG"))
        return pngChunksWhole(bytes) && decodes(bytes, "png") ? Check::Whole : Check::NotWhole;
    if (bytes.startsWith("\xff\xd8")) {
        const bool ended = bytes.endsWith("\xff\xd9");
        return ended && decodes(bytes, "jpeg") ? Check::Whole : Check::NotWhole;
    }
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return bytes.endsWith('\x3b') && decodes(bytes, "gif") ? Check::Whole : Check::NotWhole;
    if (bytes.startsWith("BM")) {
        const bool sized =
            bytes.size() >= 6 && qFromLittleEndian<quint32>(bytes.constData() + 2) == quint32(bytes.size());
        return sized && decodes(bytes, "bmp") ? Check::Whole : Check::NotWhole;
    }
    // Another form a picture may have: what decodes is as whole as can be told.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (reader.format().isEmpty())
        return Check::Unknown;
    return reader.read().isNull() ? Check::NotWhole : Check::Whole;
}

bool FileKind::isWholeSettings(const QByteArray &bytes)
{
    // As a settings file writes it: groups and keys, a line each, the last one ended.
    if (bytes.isEmpty() || !bytes.endsWith('\n'))
        return false;
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    bool grouped = false;
    for (QByteArray line : std::as_const(lines)) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            grouped = true;
            continue;
        }
        if (!grouped || !line.contains('='))
            return false;
    }
    return grouped;
}

bool FileKind::isWholeVersion(const QByteArray &bytes)
{
    static const QRegularExpression line(QStringLiteral("^version \\d+\\.\\d+\\.\\d+\\r?\\n?$"));
    return line.match(QString::fromLatin1(bytes)).hasMatch();
}
