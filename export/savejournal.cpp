#include "export/savejournal.h"

#include "platform/savefiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray Heading = QByteArrayLiteral("panelconfig save journal 1");
const QByteArray EndKey = QByteArrayLiteral("end");
constexpr auto Algorithm = QCryptographicHash::Sha1;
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
    return QCryptographicHash::hash(body, Algorithm).toHex();
}

// A name a journal may lead recovery to: below the project folder, by a path of its own.
bool isInsideName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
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
    return isInsideName(entry->name);
}

} // namespace

QByteArray SaveJournal::format(const QList<Entry> &entries)
{
    QByteArray body = Heading + '\n';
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
    if (bytes.size() > LongestJournal || bytes.size() < result.statedSize || !bytes.endsWith('\n'))
        return result;
    const int endLine = int(bytes.lastIndexOf('\n', bytes.size() - 2)) + 1;
    const QByteArray body = bytes.left(endLine);
    if (bytes.mid(endLine) != EndKey + '\t' + seal(body) + '\n' || !body.startsWith(Heading + '\n'))
        return result;
    const QList<QByteArray> lines = body.mid(Heading.size() + 1).split('\n');
    // The body ends with a line break, so the last of the split is empty.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        Entry entry;
        if (!parseEntry(lines.at(i), &entry))
            return result;
        result.entries.append(entry);
    }
    result.reading = Reading::Whole;
    return result;
}

QByteArray SaveJournal::checksum(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, Algorithm);
}

bool SaveJournal::record(const QString &path, qint64 *size, QByteArray *checksum)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(Algorithm);
    if (!hash.addData(&file))
        return false;
    *size = file.pos();
    *checksum = hash.result();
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

QString SaveJournal::describe(const Entry &entry)
{
    return QString::fromLatin1(keyOf(entry.kind)) + QLatin1Char(' ') + entry.name;
}
