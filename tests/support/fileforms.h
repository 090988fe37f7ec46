#pragma once

// Real bytes of each form a project's file takes, as the programs that make them write them:
// pictures from Qt's image writers (and a GIF as an encoder lays one out, for Qt writes
// none), with what cameras, phones and other writers add; a database SQLite left in WAL mode;
// custom texts as editors save them. Each whole form, and the ways a cut or a worn card
// damages one, for the tests of the check of a file's kind and of recovery.

#include "export/customtextsfile.h"
#include "filetree.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

namespace Testing {

// A picture of width x height with a gradient, so its coded data is more than a colour.
inline QImage gradient(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((colour.red() + x * 7) & 0xff, (colour.green() + y * 5) & 0xff, colour.blue());
    }
    return image;
}

inline QByteArray imageBytes(const QImage &image, const QByteArray &format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

inline QByteArray jpegBytes(const QColor &colour = Qt::darkCyan, bool progressive = false)
{
    return imageBytes(gradient(64, 48, colour), "JPEG", progressive);
}

// A photo as a camera stores it: an Exif segment after the start marker that holds a
// thumbnail, itself a JPEG with its own end marker.
inline QByteArray jpegWithThumbnail(QByteArray *thumbnail = nullptr)
{
    const QByteArray small = jpegBytes(Qt::darkRed);
    const QByteArray photo = imageBytes(gradient(320, 240, Qt::darkGreen), "JPEG");
    // Little-endian TIFF: an empty first directory, and a second (the thumbnail's) with its
    // place and length.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto u16 = [](QByteArray *to, quint16 value) { to->append(char(value & 0xff)).append(char(value >> 8)); };
    const auto u32 = [&u16](QByteArray *to, quint32 value) {
        u16(to, quint16(value & 0xffff));
        u16(to, quint16(value >> 16));
    };
    u16(&tiff, 0);
    u32(&tiff, 14);
    u16(&tiff, 2);
    const quint32 at = 14 + 2 + 2 * 12 + 4;
    for (const auto &[tag, value] : {std::pair<quint16, quint32>{0x0201, at}, {0x0202, quint32(small.size())}}) {
        u16(&tiff, tag);
        u16(&tiff, 4);
        u32(&tiff, 1);
        u32(&tiff, value);
    }
    u32(&tiff, 0);
    tiff += small;
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xff));
    if (thumbnail)
        *thumbnail = small;
    return photo.left(2) + segment + payload + photo.mid(2);
}

// What phones append after a photo's end marker: the video of a moving photo (an MP4 box)
// and a maker's own trailer.
inline QByteArray phoneTrailer()
{
    QByteArray video("\0\0\0\x18"
                     "ftypmp42\0\0\0\0mp42isom",
                     24);
    video += QByteArray("\0\0\0\x10"
                        "mdat",
                        8)
        + QByteArray(8, '\x42');
    return video + QByteArray("SEFH\x01\0\0\0MotionPhoto_Data", 24) + "SEFT";
}

inline QByteArray pngBytes(const QColor &colour = Qt::darkBlue)
{
    return imageBytes(gradient(40, 30, colour), "PNG");
}

inline QByteArray bmpBytes(const QColor &colour = Qt::darkYellow)
{
    return imageBytes(gradient(33, 21, colour), "BMP");
}

// bmp with the file size its header states replaced: 0 (as many writers leave it) or wrong.
inline QByteArray bmpSized(QByteArray bmp, quint32 stated)
{
    qToLittleEndian<quint32>(stated, bmp.data() + 2);
    return bmp;
}

// A GIF as an encoder lays one out (Qt has no GIF writer): a colour table of 256, one image
// of width x height, its codes nine bits wide with a clear code before the table would grow.
inline QByteArray gifBytes(int width = 12, int height = 9, int shade = 0)
{
    QByteArray out("GIF89a", 6);
    const auto u16 = [&out](int value) { out.append(char(value & 0xff)).append(char(value >> 8)); };
    u16(width);
    u16(height);
    out.append(char(0xf7)).append('\0').append('\0');
    for (int i = 0; i < 256; ++i)
        out.append(char(i)).append(char((i + shade) & 0xff)).append(char(255 - i));
    // A graphic control extension and a comment, as encoders write them.
    out += QByteArray("\x21\xf9\x04\x00\x00\x00\x00\x00", 8);
    out += QByteArray("\x21\xfe\x05"
                      "hello\x00",
                      9);
    out.append(char(0x2c));
    u16(0);
    u16(0);
    u16(width);
    u16(height);
    out.append('\0');
    out.append(char(8));
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 9;
        while (count >= 8) {
            codes.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    put(256);
    int sinceClear = 0;
    for (int i = 0; i < width * height; ++i) {
        if (sinceClear == 254) {
            put(256);
            sinceClear = 0;
        }
        put((i * 3 + shade) & 0xff);
        ++sinceClear;
    }
    put(257);
    if (count > 0)
        codes.append(char(bits & 0xff));
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out.append(char(block.size()));
        out += block;
    }
    out.append('\0');
    out.append(char(0x3b));
    return out;
}

// A database that SQLite left in WAL mode, every change in its own file once it closed: the
// two bytes of its file format at 18 and 19 say 2.
inline QByteArray walDatabaseBytes(const QByteArray &text)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wal.db"));
    const QString connection = QStringLiteral("walDatabaseBytes");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("pragma journal_mode=wal"));
            query.exec(QStringLiteral("create table texts (text text)"));
            for (int i = 0; i < 50; ++i) {
                query.prepare(QStringLiteral("insert into texts values (?)"));
                query.addBindValue(QString::fromUtf8(text) + QString::number(i).repeated(40));
                query.exec();
            }
            query.exec(QStringLiteral("pragma wal_checkpoint(truncate)"));
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return readFile(file);
}

// The custom texts as the program writes them (CR LF), and as editors save them.
inline QByteArray customTextsBytes(const QByteArray &which = "before")
{
    QStringList texts;
    for (int i = 0; i < 12; ++i)
        texts << QStringLiteral("%1 Küche %2 客厅").arg(QString::fromUtf8(which)).arg(i);
    return CustomTextsFile::iniBytes(texts);
}

inline QByteArray withByteOrderMark(const QByteArray &ini)
{
    return "\xef\xbb\xbf" + ini;
}

inline QByteArray withLineFeeds(QByteArray ini)
{
    return ini.replace("\r\n", "\n");
}

// Keys before the first group, which QSettings reads as keys of no group.
inline QByteArray withKeysFirst(const QByteArray &ini)
{
    return "; written by hand\r\nversion=3\r\n\r\n" + ini;
}

} // namespace Testing
