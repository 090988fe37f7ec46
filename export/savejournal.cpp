#include "export/savejournal.h"

#include "export/keptcopies.h"
#include "export/savestaging.h"
#include "platform/savefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

const QByteArray Heading = QByteArrayLiteral("panelconfig save journal 1");
const QByteArray EndKey = QByteArrayLiteral("end");
const QByteArray KeepsKey = QByteArrayLiteral("keeps");
const QByteArray BeforeKey = QByteArrayLiteral("before");
const QByteArray WrittenKey = QByteArrayLiteral("written");
const QByteArray CautiousKey = QByteArrayLiteral("cautious");
// CRC-32 (the one of zip and PNG), eight bytes a step. With the size it tells a whole new
// file from one cut short or from another save's; a save reads every file it writes through
// it, so it must cost little beside the writing.
using Crc32Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Crc32Tables makeCrc32Tables()
{
    Crc32Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        tables[0][i] = crc;
    }
    for (std::uint32_t i = 0; i < 256; ++i) {
        for (std::size_t t = 1; t < 8; ++t)
            tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xffu];
    }
    return tables;
}

constexpr Crc32Tables Crc32 = makeCrc32Tables();

// crc: the value so far, 0 at the start.
std::uint32_t crc32(std::uint32_t crc, const char *data, qsizetype size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    crc = ~crc;
    for (; size >= 8; size -= 8, bytes += 8) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::memcpy(&low, bytes, 4);
        std::memcpy(&high, bytes + 4, 4);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
        low = qbswap(low);
        high = qbswap(high);
#endif
        low ^= crc;
        crc = Crc32[7][low & 0xffu] ^ Crc32[6][(low >> 8) & 0xffu] ^ Crc32[5][(low >> 16) & 0xffu] ^ Crc32[4][low >> 24]
            ^ Crc32[3][high & 0xffu] ^ Crc32[2][(high >> 8) & 0xffu] ^ Crc32[1][(high >> 16) & 0xffu]
            ^ Crc32[0][high >> 24];
    }
    for (; size > 0; --size, ++bytes)
        crc = (crc >> 8) ^ Crc32[0][(crc ^ *bytes) & 0xffu];
    return ~crc;
}

QByteArray crcBytes(std::uint32_t crc)
{
    const char bytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    return QByteArray(bytes, 4);
}

// A journal holds a line a file of the project; one this long is none of ours.
constexpr qint64 LongestJournal = 8 * 1024 * 1024;

QByteArray keyOf(SaveJournal::Kind kind)
{
    switch (kind) {
    case SaveJournal::Kind::Add: return QByteArrayLiteral("add");
    case SaveJournal::Kind::Replace: return QByteArrayLiteral("replace");
    case SaveJournal::Kind::Remove: return QByteArrayLiteral("remove");
    }
    return QByteArray();
}

QByteArray encodedName(const QString &name)
{
    // Everything but letters, digits and "-._~/" is encoded, blanks and controls included.
    return QFile::encodeName(name).toPercentEncoding(QByteArrayLiteral("/"));
}

QString decodedName(const QByteArray &encoded)
{
    return QFile::decodeName(QByteArray::fromPercentEncoding(encoded));
}

QByteArray seal(const QByteArray &body)
{
    return SaveJournal::checksum(body).toHex();
}

// The names of every whole line of bytes that ends in one, whatever else the line holds.
QStringList namesIn(const QByteArray &bytes)
{
    QStringList names;
    QList<QByteArray> lines = bytes.split('\n');
    // What follows the last line break is no whole line.
    lines.removeLast();
    for (const QByteArray &line : std::as_const(lines)) {
        const int tab = int(line.lastIndexOf('\t'));
        if (tab < 0)
            continue;
        const QString name = decodedName(line.mid(tab + 1));
        if (SaveJournal::isProjectFile(name))
            names << name;
    }
    return names;
}

bool parseEntry(const QByteArray &line, SaveJournal::Entry *entry)
{
    const QList<QByteArray> fields = line.split('\t');
    const QByteArray &key = fields.first();
    if (key == keyOf(SaveJournal::Kind::Remove) && fields.size() == 2) {
        entry->kind = SaveJournal::Kind::Remove;
    } else if ((key == keyOf(SaveJournal::Kind::Add) || key == keyOf(SaveJournal::Kind::Replace))
               && fields.size() == 4) {
        entry->kind = key == keyOf(SaveJournal::Kind::Add) ? SaveJournal::Kind::Add : SaveJournal::Kind::Replace;
        bool ok = false;
        entry->size = fields.at(1).toLongLong(&ok);
        entry->checksum = QByteArray::fromHex(fields.at(2));
        if (!ok || entry->size < 0 || entry->checksum.isEmpty())
            return false;
    } else {
        return false;
    }
    entry->name = decodedName(fields.last());
    // A journal could have been written by anyone: a line naming a journal, a copy's staging
    // or set-aside name or any file no save writes is no record of a save.
    return SaveJournal::isProjectFile(entry->name);
}

// The line that names the project a choice keeps, and whether the look it was made at found
// the copies from before that save may be partly removed; false for a line of no such form.
bool parseKeeps(const QByteArray &line, SaveJournal::Keeps *keeps, bool *cautious)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() < 2 || fields.size() > 3 || (fields.size() == 3 && fields.at(2) != CautiousKey))
        return false;
    if (fields.at(1) != BeforeKey && fields.at(1) != WrittenKey)
        return false;
    *keeps = fields.at(1) == BeforeKey ? SaveJournal::Keeps::Before : SaveJournal::Keeps::Written;
    *cautious = fields.size() == 3;
    return true;
}

bool sameRecord(const SaveJournal::Entry &a, const SaveJournal::Entry &b)
{
    return a.kind == b.kind && a.size == b.size && a.checksum == b.checksum;
}

// The project and the entries of the whole lines of bytes, a journal of this program's that
// cannot be read whole. Its seal cannot vouch for them, but each line holds a file's record
// whole, and a copy read against it is one of the project the journal names, or none.
void recordsIn(const QByteArray &bytes, SaveJournal::Keeps *keeps, bool *cautious, QList<SaveJournal::Entry> *records)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    if (lines.isEmpty() || lines.takeFirst() != Heading)
        return;
    if (!lines.isEmpty() && lines.first().startsWith(KeepsKey + '\t')) {
        if (!parseKeeps(lines.takeFirst(), keeps, cautious))
            return;
    }
    // A journal from a drive can name thousands of files: each is looked up once.
    QHash<QString, qsizetype> at;
    QSet<QString> twice;
    for (const QByteArray &line : std::as_const(lines)) {
        SaveJournal::Entry entry;
        if (!parseEntry(line, &entry))
            continue;
        const auto same = at.constFind(entry.name);
        if (same == at.cend()) {
            at.insert(entry.name, records->size());
            records->append(entry);
        } else if (!sameRecord(records->at(*same), entry)) {
            twice.insert(entry.name);
        }
    }
    records->removeIf([&twice](const SaveJournal::Entry &entry) { return twice.contains(entry.name); });
}

} // namespace

QByteArray SaveJournal::format(const QList<Entry> &entries, Keeps keeps, bool cautious)
{
    QByteArray body = Heading + '\n';
    // A program that knows no choice takes the line for no journal of its own, and asks.
    if (keeps != Keeps::Judged) {
        body += KeepsKey + '\t' + (keeps == Keeps::Before ? BeforeKey : WrittenKey);
        if (cautious)
            body += '\t' + CautiousKey;
        body += '\n';
    }
    for (const Entry &entry : entries) {
        body += keyOf(entry.kind);
        if (entry.kind != Kind::Remove)
            body += '\t' + QByteArray::number(entry.size) + '\t' + entry.checksum.toHex();
        body += '\t' + encodedName(entry.name) + '\n';
    }
    return body + EndKey + '\t' + seal(body) + '\n';
}

SaveJournal::Read SaveJournal::read(const QString &path)
{
    Read result;
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return result;
    result.reading = Reading::NotWhole;
    result.statedSize = info.size();
    const QByteArray bytes = Platform::saveFiles().read(path, LongestJournal + 1);
    result.bytesRead = bytes.size();
    const auto notWhole = [&result, &bytes] {
        result.keeps = Keeps::Judged;
        result.cautious = false;
        result.names = namesIn(bytes);
        result.records.clear();
        recordsIn(bytes, &result.keeps, &result.cautious, &result.records);
        return result;
    };
    if (bytes.size() > LongestJournal || bytes.size() < result.statedSize || !bytes.endsWith('\n'))
        return notWhole();
    const int endLine = int(bytes.lastIndexOf('\n', bytes.size() - 2)) + 1;
    const QByteArray body = bytes.left(endLine);
    if (bytes.mid(endLine) != EndKey + '\t' + seal(body) + '\n' || !body.startsWith(Heading + '\n'))
        return notWhole();
    QList<QByteArray> lines = body.mid(Heading.size() + 1).split('\n');
    if (!lines.isEmpty() && lines.first().startsWith(KeepsKey + '\t')) {
        if (!parseKeeps(lines.takeFirst(), &result.keeps, &result.cautious))
            return notWhole();
    }
    // The body ends with a line break, so the last of the split is empty.
    // A commit names each file once. Obeyed, a journal naming one twice (in two spellings of
    // one name) would have recovery take its own earlier step for a cut-off save's.
    QSet<QString> names;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        Entry entry;
        if (!parseEntry(lines.at(i), &entry) || names.contains(entry.name)) {
            result.entries.clear();
            return notWhole();
        }
        names.insert(entry.name);
        result.entries.append(entry);
    }
    result.reading = Reading::Whole;
    return result;
}

QByteArray SaveJournal::checksum(const QByteArray &bytes)
{
    return crcBytes(crc32(0, bytes.constData(), bytes.size()));
}

bool SaveJournal::record(const QString &path, qint64 *size, QByteArray *checksum)
{
    // Through the file seam, a piece at a time: a file a worn card cannot read to its end
    // gives less than its size, and is no record of anything; and a file of any size costs
    // the memory of one piece.
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    std::uint32_t crc = 0;
    const qint64 read =
        Platform::saveFiles().readPieces(path, 0, info.size() + 1, [&crc](const char *data, qint64 length) {
            crc = crc32(crc, data, length);
            return true;
        });
    if (read != info.size())
        return false;
    *size = read;
    *checksum = crcBytes(crc);
    return true;
}

bool SaveJournal::holdsNewFile(const QString &path, const Entry &entry)
{
    const QFileInfo info(path);
    if (entry.kind == Kind::Remove || info.isSymLink() || !info.isFile() || info.size() != entry.size)
        return false;
    qint64 size = 0;
    QByteArray checksum;
    return record(path, &size, &checksum) && size == entry.size && checksum == entry.checksum;
}

bool SaveJournal::isProjectFile(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    // Nor is a copy recovery kept under a name of its own: obeyed, such a line would have it
    // written over.
    if (SaveStaging::isStagingName(parts.last()) || KeptCopies::isKeptName(parts.last()))
        return false;
    // The database and the version file at the top, the pictures and custom texts in
    // "images" and its folders.
    if (parts.size() == 1)
        return name == QLatin1String("panel.db") || name == QLatin1String("version");
    return parts.first() == QLatin1String("images") && parts.size() <= 3;
}

bool SaveJournal::sameBytes(const QString &a, const QString &b)
{
    // A piece of a at a time against the same piece of b, through the file seam.
    const qint64 size = QFileInfo(a).size();
    if (!QFileInfo(a).isFile() || !QFileInfo(b).isFile() || QFileInfo(b).size() != size)
        return false;
    Platform::SaveFiles &files = Platform::saveFiles();
    qint64 at = 0;
    bool same = true;
    const qint64 read = files.readPieces(a, 0, size + 1, [&](const char *data, qint64 length) {
        const QByteArray other = files.read(b, length, at);
        same = other.size() == length && std::memcmp(other.constData(), data, size_t(length)) == 0;
        at += length;
        return same;
    });
    return same && read == size;
}

QString SaveJournal::describe(const Entry &entry)
{
    return QString::fromLatin1(keyOf(entry.kind)) + QLatin1Char(' ') + entry.name;
}
