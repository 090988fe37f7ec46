#include "export/filekind.h"

#include "export/savejournal.h"
#include "platform/savefiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>

#include <sqlite3.h>

namespace {

// The largest file recovery reads whole to check it; a project's database and pictures are
// far smaller, and a larger file is none a save wrote.
constexpr qint64 LargestChecked = qint64(1) << 30;

// The largest picture of another form than those walked here that is decoded to check it:
// its pixels then take at most 64 MiB, within what Qt's readers allocate by default.
constexpr qint64 LargestDecoded = qint64(4096) * 4096;

quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 bigEndian16(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 littleEndian32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 littleEndian16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

uchar byteAt(const QByteArray &bytes, qsizetype at)
{
    return uchar(bytes.at(at));
}

// Every chunk whole with its checksum, from the header chunk to the end chunk, with image
// data between: a PNG cut short anywhere, or with a byte changed, fails. What follows the end
// chunk no reader looks at.
bool pngWhole(const QByteArray &bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return false;
    qsizetype at = signature.size();
    bool first = true;
    bool data = false;
    while (bytes.size() - at >= 12) {
        const quint32 length = bigEndian32(bytes, at);
        if (length > quint32(bytes.size() - at - 12))
            return false;
        // Read in place: a photo's image data may be most of the file.
        const QByteArray typeAndData = QByteArray::fromRawData(bytes.constData() + at + 4, qsizetype(length) + 4);
        const QByteArray type = typeAndData.left(4);
        if (first != (type == "IHDR"))
            return false;
        first = false;
        if (SaveJournal::checksum(typeAndData) != bytes.mid(at + 8 + qsizetype(length), 4))
            return false;
        at += 12 + qsizetype(length);
        data = data || type == "IDAT";
        if (type == "IEND")
            return data;
    }
    return false;
}

// A segment's markers as a JPEG reader finds them: from the start marker through the frame and
// every scan to the end marker, each segment within the file. Inside a scan's coded data a
// marker byte is followed by zero or a restart number; whatever follows the end marker (a
// camera's or a phone's trailer) no reader looks at. A JPEG cut short never reaches its end
// marker, also not where an embedded thumbnail's end marker is its last bytes.
bool jpegWhole(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    if (size < 4 || byteAt(bytes, 0) != 0xff || byteAt(bytes, 1) != 0xd8)
        return false;
    const char *data = bytes.constData();
    qsizetype at = 2;
    bool frame = false;
    bool scan = false;
    while (at < size) {
        // Bytes that are no marker before one are skipped, as readers skip them; so are fill
        // bytes.
        const void *marker = std::memchr(data + at, 0xff, size_t(size - at));
        if (!marker)
            return false;
        at = static_cast<const char *>(marker) - data;
        while (at < size && byteAt(bytes, at) == 0xff)
            ++at;
        if (at >= size)
            return false;
        const uchar code = byteAt(bytes, at++);
        if (code == 0xd9)
            return frame && scan;
        // Markers without a segment.
        if (code == 0x01 || (code >= 0xd0 && code <= 0xd7))
            continue;
        if (code == 0x00 || code == 0xd8)
            return false;
        if (size - at < 2)
            return false;
        const qsizetype length = bigEndian16(bytes, at);
        if (length < 2 || length > size - at)
            return false;
        if (code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc)
            frame = true;
        at += length;
        if (code != 0xda)
            continue;
        if (!frame)
            return false;
        scan = true;
        // The coded data: up to the first marker byte followed by neither zero nor a restart.
        for (;;) {
            const void *next = std::memchr(data + at, 0xff, size_t(size - at));
            if (!next)
                return false;
            at = static_cast<const char *>(next) - data;
            if (at + 1 >= size)
                return false;
            const uchar follows = byteAt(bytes, at + 1);
            if (follows == 0x00 || (follows >= 0xd0 && follows <= 0xd7)) {
                at += 2;
                continue;
            }
            break;
        }
    }
    return false;
}

// The data sub-blocks that follow a block of a GIF, up to their ending zero; false where the
// file ends first.
bool gifSubBlocks(const QByteArray &bytes, qsizetype *at)
{
    for (;;) {
        if (*at >= bytes.size())
            return false;
        const int length = byteAt(bytes, (*at)++);
        if (length == 0)
            return true;
        if (bytes.size() - *at < length)
            return false;
        *at += length;
    }
}

// Every block from the screen descriptor to the trailer, at least one image among them; what
// follows the trailer no reader looks at.
bool gifWhole(const QByteArray &bytes)
{
    if (bytes.size() < 13 || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
        return false;
    const auto colourTable = [](uchar flags) { return (flags & 0x80) ? qsizetype(3) << ((flags & 0x07) + 1) : 0; };
    qsizetype at = 13 + colourTable(byteAt(bytes, 10));
    int images = 0;
    while (at < bytes.size()) {
        switch (byteAt(bytes, at++)) {
        case 0x3b: return images > 0;
        case 0x21:
            // An extension: its label, then its sub-blocks.
            ++at;
            if (!gifSubBlocks(bytes, &at))
                return false;
            break;
        case 0x2c:
            // An image: its descriptor, its own colours, the code size, then its data.
            if (bytes.size() - at < 9)
                return false;
            at += 9 + colourTable(byteAt(bytes, at + 8));
            ++at;
            if (!gifSubBlocks(bytes, &at))
                return false;
            ++images;
            break;
        default: return false;
        }
    }
    return false;
}

// The run-length coded pixels of a BMP, from offset to their end-of-picture mark.
bool bmpRunsWhole(const QByteArray &bytes, qsizetype at, bool fourBits)
{
    while (bytes.size() - at >= 2) {
        const int count = byteAt(bytes, at);
        const int code = byteAt(bytes, at + 1);
        at += 2;
        if (count > 0)
            continue;
        if (code == 1)
            return true;
        if (code == 0)
            continue;
        if (code == 2) {
            at += 2;
            continue;
        }
        // code pixels as they are, padded to a whole word.
        const qsizetype length = fourBits ? (code + 1) / 2 : code;
        at += length + (length & 1);
    }
    return false;
}

// The pixels a BMP's headers describe lie within the file. The size field at its start is
// what readers ignore (writers leave it 0, or wrong); whatever follows the pixels as well.
FileKind::Check bmpCheck(const QByteArray &bytes)
{
    using Check = FileKind::Check;
    if (bytes.size() < 26)
        return Check::NotWhole;
    const qsizetype offset = littleEndian32(bytes, 10);
    const quint32 header = littleEndian32(bytes, 14);
    qint64 width = 0;
    qint64 height = 0;
    int depth = 0;
    quint32 compression = 0;
    if (header == 12) {
        width = littleEndian16(bytes, 18);
        height = littleEndian16(bytes, 20);
        depth = littleEndian16(bytes, 24);
    } else if (header >= 40 && header <= 124) {
        if (bytes.size() < 14 + 40)
            return Check::NotWhole;
        width = qint32(littleEndian32(bytes, 18));
        height = qint32(littleEndian32(bytes, 22));
        depth = littleEndian16(bytes, 28);
        compression = littleEndian32(bytes, 30);
    } else {
        return Check::NotWhole;
    }
    height = qAbs(height);
    if (width <= 0 || height == 0 || offset < 14 + qsizetype(header) || offset > bytes.size())
        return Check::NotWhole;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return Check::NotWhole;
    // Run-length coded pixels, or pixels as they are in rows of whole words (plain, or with
    // masks of their colours).
    if (compression == 1 || compression == 2)
        return bmpRunsWhole(bytes, offset, compression == 2) ? Check::Whole : Check::NotWhole;
    if (compression != 0 && compression != 3 && compression != 6)
        return Check::Unknown;
    const qint64 row = (width * depth + 31) / 32 * 4;
    const qint64 room = bytes.size() - offset;
    return row <= room && height <= room / row ? Check::Whole : Check::NotWhole;
}

// The form a picture's name gives it, where its bytes give none.
bool namedAsPicture(const QString &name)
{
    const QString suffix = name.section(QLatin1Char('.'), -1).toLower();
    return name.contains(QLatin1Char('.'))
        && (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
            || suffix == QLatin1String("gif") || suffix == QLatin1String("bmp"));
}

} // namespace

FileKind::Check FileKind::check(const QString &path, const QString &name, qint64 *size, QByteArray *checksum)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return Check::NotWhole;
    if (info.size() > LargestChecked)
        return Check::Unknown;
    // Read into room made once: the file is held in memory a single time, also while it grows.
    QByteArray bytes;
    bytes.reserve(info.size() + 1);
    Platform::saveFiles().readPieces(path, 0, info.size() + 1, [&bytes](const char *data, qint64 length) {
        bytes.append(data, length);
        return true;
    });
    // A worn card gives back less than the file's size: that is no whole file of any form.
    if (bytes.size() != info.size())
        return Check::NotWhole;
    if (size && checksum) {
        *size = bytes.size();
        *checksum = SaveJournal::checksum(bytes);
    }
    const QString fileName = name.section(QLatin1Char('/'), -1);
    if (name == QLatin1String("panel.db"))
        return isWholeDatabase(std::move(bytes)) ? Check::Whole : Check::NotWhole;
    if (name == QLatin1String("version"))
        return isWholeVersion(bytes) ? Check::Whole : Check::NotWhole;
    if (fileName.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        return isWholeSettings(bytes) ? Check::Whole : Check::NotWhole;
    return checkPicture(bytes, fileName);
}

bool FileKind::isWholeDatabase(QByteArray bytes)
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
    // A database in WAL mode (an SQLite tool or the panel may leave it so) says so in the two
    // bytes of its file format; checked whole, with every change in the file itself, it reads
    // as one in rollback mode does, which is how SQLite reads bytes held in memory.
    for (const qsizetype at : {18, 19}) {
        if (byteAt(bytes, at) == 2)
            bytes[at] = 1;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // Read only and never resized: SQLite reads the bytes in place and writes nothing. The
    // bytes are this function's own, so taking their data makes no copy.
    bool whole = sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(),
                                     bytes.size(), SQLITE_DESERIALIZE_READONLY)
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

FileKind::Check FileKind::checkPicture(const QByteArray &bytes, const QString &name)
{
    // The forms a project's pictures take are walked by their structure: a decoder fills a
    // picture cut short with grey rather than fail, and would hold a large photo's pixels
    // whole in memory.
    if (bytes.startsWith("\x89PNG"))
        return pngWhole(bytes) ? Check::Whole : Check::NotWhole;
    if (bytes.startsWith("\xff\xd8"))
        return jpegWhole(bytes) ? Check::Whole : Check::NotWhole;
    if (bytes.startsWith("GIF8"))
        return gifWhole(bytes) ? Check::Whole : Check::NotWhole;
    if (bytes.startsWith("BM"))
        return bmpCheck(bytes);
    // Another form a picture may have: what decodes is as whole as can be told. One too
    // large to decode here is not proven either way.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (reader.format().isEmpty())
        return namedAsPicture(name) ? Check::NotWhole : Check::Unknown;
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > LargestDecoded)
        return Check::Unknown;
    return reader.read().isNull() ? Check::NotWhole : Check::Whole;
}

bool FileKind::isWholeSettings(const QByteArray &bytes)
{
    // As QSettings reads a settings file: after a byte-order mark, groups and keys, a line
    // each (keys before the first group belong to none), blank lines and comments between; a
    // line break inside quotes or after a backslash does not end a line. A file cut short
    // ends inside a line; one overwritten holds a line that is neither a group nor a key.
    qsizetype at = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    const qsizetype size = bytes.size();
    bool any = false;
    while (at < size) {
        const char first = bytes.at(at);
        if (first == ' ' || first == '\t' || first == '\r' || first == '\n' || first == '\f' || first == '\v') {
            ++at;
            continue;
        }
        const qsizetype start = at;
        bool quoted = false;
        bool equals = false;
        bool comment = first == ';';
        bool ended = false;
        for (; at < size; ++at) {
            const char c = bytes.at(at);
            if (c == '\n' || c == '\r') {
                if (!quoted || comment) {
                    ended = true;
                    break;
                }
            } else if (comment) {
                continue;
            } else if (c == '\\') {
                // An escape, or a line continued: a line break of two bytes is skipped whole.
                const bool twoBytes = size - at > 2
                    && ((bytes.at(at + 1) == '\r' && bytes.at(at + 2) == '\n')
                        || (bytes.at(at + 1) == '\n' && bytes.at(at + 2) == '\r'));
                at += twoBytes ? 2 : 1;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == '=' && !quoted) {
                equals = true;
            } else if (c == ';' && !quoted) {
                // The rest of the line is a comment.
                comment = true;
            }
        }
        if (!ended)
            return false;
        if (first == ';')
            continue;
        if (first == '[') {
            const qsizetype close = bytes.indexOf(']', start);
            if (close < 0 || close >= at)
                return false;
        } else if (!equals) {
            return false;
        }
        any = true;
    }
    return any;
}

bool FileKind::isWholeVersion(const QByteArray &bytes)
{
    static const QRegularExpression line(QStringLiteral("^version \\d+\\.\\d+\\.\\d+\\r?\\n?$"));
    return line.match(QString::fromLatin1(bytes)).hasMatch();
}
