#include "addresses/addresslistfile.h"

#include "model/busformat.h"
#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

namespace {

const QLatin1Char Separator(';');

using LineReader = bool (*)(QStringView line, GroupAddrData &record);

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The row text splits at ";", so a ";" read from a file must not reach a row.
QString rowSafe(QStringView text)
{
    return text.toString().replace(Separator, QLatin1Char(','));
}

// A group address as the list stores it: "." read as "/", and only a usable address.
bool takeAddress(QStringView text, GroupAddrData &record)
{
    const QString address = text.toString();
    if (BusFormat::checkTypedKnxAddress(address) != BusFormat::AddressCheck::Valid)
        return false;
    record.addr = BusFormat::storedKnxAddress(address);
    return true;
}

// The text of the last parenthesised group, nested groups included: "EIS 1 'Switching'
// (1 Bit)" gives "1 Bit", "(2 Byte(float))" gives "2 Byte(float)".
bool lastGroup(QStringView text, QStringView &content)
{
    const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (text.at(i) == QLatin1Char(')')) {
            ++depth;
        } else if (text.at(i) == QLatin1Char('(') && --depth == 0) {
            content = text.mid(i + 1, close - i - 1);
            return true;
        }
    }
    return false;
}

bool readEsfLine(QStringView line, GroupAddrData &record)
{
    const QList<QStringView> fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 5)
        return false;
    // A group name may hold "." itself; the address is the last piece.
    const QList<QStringView> pieces = fields.at(0).split(QLatin1Char('.'));
    QStringView length;
    if (pieces.size() < 3 || !takeAddress(pieces.last(), record) || !lastGroup(fields.at(2), length))
        return false;
    record.name = rowSafe(fields.at(1));
    record.length = rowSafe(length);
    return true;
}

bool readAddrLine(QStringView line, GroupAddrData &record)
{
    const QList<QStringView> fields = line.split(Separator);
    if (fields.size() < 3 || !takeAddress(fields.at(0), record))
        return false;
    record.length = fields.at(1).toString();
    // Lists written before names were kept free of ";" hold the rest of the name in
    // further fields.
    record.name = rowSafe(line.mid(fields.at(0).size() + fields.at(1).size() + 2));
    return true;
}

QList<QByteArray> byteLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The number (from 1) of the first line whose text does not encode back to its bytes.
// Qt's GB18030 converter neither counts undecodable bytes nor keeps a cut-off character,
// so a text that does not encode back to the bytes held bytes that are no text of the
// encoding.
int firstUndecodableLine(QTextCodec *codec, const QByteArray &bytes)
{
    const QList<QByteArray> lines = byteLines(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        if (codec->fromUnicode(codec->toUnicode(lines.at(i))) != lines.at(i))
            return i + 1;
    }
    return 0;
}

// Reads the file's lines (without their line ends) and hands each to the line reader; the
// first failing line ends the reading with its message.
AddressListFile::Result readLines(const QString &path, const char *codecName, int headerLines,
                                  LineReader readLine)
{
    AddressListFile::Result result;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(AddressListFile::MaxFileSize + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        result.error =
            AddressListFile::tr("The file \"%1\" cannot be read:\n%2").arg(shownPath(path), file.errorString());
        return result;
    }
    if (bytes.size() > AddressListFile::MaxFileSize) {
        result.error = AddressListFile::tr("The file \"%1\" is larger than 16 MiB and cannot be an address list.")
                           .arg(shownPath(path));
        return result;
    }
    // A byte-order mark says UTF-8 whatever the format's own encoding.
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Mark)) {
        bytes.remove(0, utf8Mark.size());
        codecName = "UTF-8";
    }
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    const QString text = codec->toUnicode(bytes);
    // Line feeds are single bytes in both encodings, never part of a character, so the
    // lines of the text are the lines of the bytes.
    if (codec->fromUnicode(text) != bytes) {
        result.error =
            AddressListFile::tr("The file \"%1\" holds characters that cannot be read as %2 in line %3.")
                .arg(shownPath(path), QString::fromLatin1(codecName))
                .arg(firstUndecodableLine(codec, bytes));
        return result;
    }
    QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        QStringView line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (i < headerLines || line.trimmed().isEmpty())
            continue;
        GroupAddrData record;
        if (!readLine(line, record)) {
            result.error = AddressListFile::tr("The file \"%1\" has a malformed line %2:\n%3")
                               .arg(shownPath(path))
                               .arg(i + 1)
                               .arg(line);
            result.records.clear();
            return result;
        }
        result.records.append(record);
    }
    if (result.records.isEmpty())
        result.error = AddressListFile::tr("The file \"%1\" holds no group address.").arg(shownPath(path));
    qCDebug(lcAddresses) << "read" << result.records.size() << "addresses from" << path;
    return result;
}

} // namespace

AddressListFile::Result AddressListFile::readEsf(const QString &path)
{
    qCDebug(lcAddresses) << "importGroupAddr" << path;
    return readLines(path, "GB18030", 1, readEsfLine);
}

AddressListFile::Result AddressListFile::readAddr(const QString &path)
{
    qCDebug(lcAddresses) << "importGroupAddr from addr file" << path;
    return readLines(path, "UTF-8", 0, readAddrLine);
}

bool AddressListFile::writeAddr(const QString &path, const QStringList &rows, QString *error)
{
    QByteArray bytes;
    for (const QString &row : rows)
        bytes += row.toUtf8() + "\r\n";
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = tr("The address list cannot be written to \"%1\":\n%2").arg(shownPath(path), file.errorString());
    qCDebug(lcAddresses) << "export failed" << path << file.errorString();
    return false;
}

QString AddressListFile::rowText(const GroupAddrData &record, int panelType)
{
    if (BusFormat::isRs485(panelType))
        return record.addr + Separator + record.name;
    return record.addr + Separator + record.length + Separator + record.name;
}
