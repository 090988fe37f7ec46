#include "addresses/addresslistfile.h"

#include "model/busformat.h"
#include "platform/filewriter.h"
#include "platform/logging.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCodec>

#include <algorithm>

namespace {

const QLatin1Char Separator(';');
const char *const Utf8 = "UTF-8";

// Why a line gives no record.
enum class LineFault { None, Malformed, MainGroup, Character, ControlCharacter };

using LineReader = LineFault (*)(QStringView line, GroupAddrData &record);

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A C0 or C1 control character: U+0000-U+001F, U+007F-U+009F.
bool isControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// A line as a message quotes it: the characters a row refuses made visible ("<TAB>",
// "<NUL>", "<U+0081>"), and cut to about QuotedLength characters (a 1 MB line would give a
// message box of 1 MB).
QString quoted(QStringView line)
{
    QString shown;
    shown.reserve(line.size());
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            shown += QLatin1String("<TAB>");
        else if (c.isNull())
            shown += QLatin1String("<NUL>");
        else if (isControlCharacter(c))
            shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    if (shown.size() > AddressListFile::QuotedLength) {
        qsizetype cut = AddressListFile::QuotedLength - 1;
        if (shown.at(cut - 1).isHighSurrogate())
            --cut;
        shown = shown.left(cut) + QChar(0x2026);
    }
    return shown;
}

// The row text splits at ";", so a ";" read from a file must not reach a row.
QString rowSafe(QStringView text)
{
    return text.toString().replace(Separator, QLatin1Char(','));
}

// A tab or NUL in a name would travel on into the row, the drag text and the panel's
// database: the list shows neither, and the panel's C strings end at the NUL.
bool holdsRefusedCharacter(QStringView text)
{
    return text.contains(QLatin1Char('\t')) || text.contains(QChar(0));
}

// No name holds a control character (U+0000-U+001F, U+007F-U+009F). A code page read in
// the wrong encoding gives them: Windows-1252 leaves 81, 8D, 8F, 90 and 9D undefined and
// they decode to U+0081 and its kin, which encode back to the same bytes and so pass the
// decoder's own check, then land in the list invisible.
bool holdsControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

// Sorts a field's characters: the TAB and NUL a row cannot hold have their own message.
LineFault characterFault(QStringView text)
{
    if (holdsRefusedCharacter(text))
        return LineFault::Character;
    if (holdsControlCharacter(text))
        return LineFault::ControlCharacter;
    return LineFault::None;
}

LineFault characterFault(QStringView name, QStringView length)
{
    const LineFault fault = characterFault(name);
    return fault != LineFault::None ? fault : characterFault(length);
}

// A three-level address that KNX allows but this tool and its panels do not: main group
// 16-31 (the panels take 0-15).
bool hasMainGroupBeyondPanels(const QString &address)
{
    static const QRegularExpression form(QStringLiteral("^(1[6-9]|2[0-9]|3[01])/[0-7]/([0-9]{1,3})$"));
    const QRegularExpressionMatch match = form.match(address);
    return match.hasMatch() && match.captured(2).toInt() <= 255;
}

// A group address as the list stores it: "." read as "/", and only a usable address.
LineFault takeAddress(QStringView text, GroupAddrData &record)
{
    const QString address = text.toString();
    if (BusFormat::checkTypedKnxAddress(address) != BusFormat::AddressCheck::Valid) {
        return hasMainGroupBeyondPanels(QString(address).replace(QLatin1Char('.'), QLatin1Char('/')))
            ? LineFault::MainGroup
            : LineFault::Malformed;
    }
    record.addr = BusFormat::storedKnxAddress(address);
    return LineFault::None;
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

LineFault readEsfLine(QStringView line, GroupAddrData &record)
{
    const QList<QStringView> fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 5)
        return LineFault::Malformed;
    // A group name may hold "." itself; the address is the last piece.
    const QList<QStringView> pieces = fields.at(0).split(QLatin1Char('.'));
    if (pieces.size() < 3)
        return LineFault::Malformed;
    if (const LineFault fault = takeAddress(pieces.last(), record); fault != LineFault::None)
        return fault;
    QStringView length;
    if (!lastGroup(fields.at(2), length))
        return LineFault::Malformed;
    if (const LineFault fault = characterFault(fields.at(1), length); fault != LineFault::None)
        return fault;
    record.name = rowSafe(fields.at(1));
    record.length = rowSafe(length);
    return LineFault::None;
}

LineFault readAddrLine(QStringView line, GroupAddrData &record)
{
    const QList<QStringView> fields = line.split(Separator);
    if (fields.size() < 3)
        return LineFault::Malformed;
    if (const LineFault fault = takeAddress(fields.at(0), record); fault != LineFault::None)
        return fault;
    // Lists written before names were kept free of ";" hold the rest of the name in
    // further fields.
    const QStringView name = line.mid(fields.at(0).size() + fields.at(1).size() + 2);
    if (const LineFault fault = characterFault(name, fields.at(1)); fault != LineFault::None)
        return fault;
    record.length = fields.at(1).toString();
    record.name = rowSafe(name);
    return LineFault::None;
}

// CR (old Mac editors), LF and CR LF each end a line. Both are single bytes in every
// encoding offered, never part of another character, so the lines of the bytes are the
// lines of the text.
template<typename View>
QList<View> splitLines(View text, qsizetype *restStart = nullptr, int maxLines = -1)
{
    QList<View> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && lines.size() != maxLines; ++i) {
        const auto c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (restStart)
        *restStart = start;
    else if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

bool isUtf8(QByteArrayView bytes)
{
    // A character cut off at the end counts as an error, not as something to wait for.
    return bytes.isValidUtf8();
}

// Decodes text in UTF-8 or a code page, refusing bytes that are no text of the encoding.
class Decoder
{
public:
    explicit Decoder(const char *encoding)
        : m_codec(qstrcmp(encoding, Utf8) == 0 ? nullptr : QTextCodec::codecForName(encoding))
    {
    }

    bool decode(QByteArrayView bytes, QString &text) const
    {
        if (!m_codec) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            text = decoder.decode(bytes);
            return !decoder.hasError();
        }
        // Qt's GB18030 converter neither counts undecodable bytes nor keeps a cut-off
        // character, so a text that does not encode back to the bytes held bytes that are
        // no text of the encoding.
        text = m_codec->toUnicode(bytes.data(), int(bytes.size()));
        return m_codec->fromUnicode(text) == bytes;
    }

    // The index of the first line that does not decode. Only asked once the whole text
    // failed: a converter per line is slow.
    int firstUndecodable(QByteArrayView bytes) const
    {
        const QList<QByteArrayView> lines = splitLines(bytes);
        QString text;
        for (int i = 0; i < lines.size(); ++i) {
            if (!decode(lines.at(i), text))
                return i;
        }
        return 0;
    }

private:
    QTextCodec *m_codec;
};

QString lineFaultMessage(LineFault fault, const QString &path, int lineNumber, QStringView line,
                         QStringView addressText, const char *encoding)
{
    switch (fault) {
    case LineFault::ControlCharacter:
        return AddressListFile::tr("The file \"%1\" has in line %2 a name or length that is not text in %3: "
                                   "it holds control characters. Was the file written in another encoding?\n%4")
            .arg(shownPath(path))
            .arg(lineNumber)
            .arg(QString::fromLatin1(encoding))
            .arg(quoted(line));
    case LineFault::MainGroup:
        return AddressListFile::tr("The file \"%1\" has in line %2 the group address %3, whose main group is "
                                   "outside 0-15, the range the panels take:\n%4")
            .arg(shownPath(path))
            .arg(lineNumber)
            .arg(addressText)
            .arg(quoted(line));
    case LineFault::Character:
        return AddressListFile::tr("The file \"%1\" has a tab or NUL character in a name or length in line %2, "
                                   "which a row cannot hold:\n%3")
            .arg(shownPath(path))
            .arg(lineNumber)
            .arg(quoted(line));
    case LineFault::Malformed:
    case LineFault::None:
        break;
    }
    return AddressListFile::tr("The file \"%1\" has a malformed line %2:\n%3")
        .arg(shownPath(path))
        .arg(lineNumber)
        .arg(quoted(line));
}

// The address text of a line as it stands in the file, for the message about its main group.
QStringView addressField(AddressListFile::Format format, QStringView line)
{
    if (format == AddressListFile::Format::Addr)
        return line.left(line.indexOf(Separator));
    const QStringView groups = line.left(line.indexOf(QLatin1Char('\t')));
    return groups.mid(groups.lastIndexOf(QLatin1Char('.')) + 1);
}

} // namespace

QList<QByteArray> AddressListFile::encodings()
{
    return {QByteArrayLiteral("GB18030"), QByteArrayLiteral("Windows-1252")};
}

QString AddressListFile::encodingName(const QByteArray &encoding)
{
    if (encoding == "GB18030")
        return tr("GB18030 (Chinese)");
    if (encoding == "Windows-1252")
        return tr("Windows-1252 (Western European)");
    return QString::fromLatin1(encoding);
}

QByteArray AddressListFile::defaultEncoding(int language)
{
    return language == 1 ? QByteArrayLiteral("GB18030") : QByteArrayLiteral("Windows-1252");
}

AddressListFile::Source AddressListFile::load(const QString &path)
{
    Source source;
    source.path = path;
    // Opening a named pipe waits for a writer, for ever; a folder or a device is no list.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        source.error = tr("\"%1\" is a folder, a device or a pipe, not a file; only a file can be imported.")
                           .arg(shownPath(path));
        return source;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        source.bytes = file.read(MaxFileSize + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        source.error = tr("The file \"%1\" cannot be read:\n%2").arg(shownPath(path), file.errorString());
        source.bytes.clear();
        return source;
    }
    if (source.bytes.size() > MaxFileSize) {
        source.error = tr("The file \"%1\" is larger than 16 MiB and cannot be an address list.").arg(shownPath(path));
        source.bytes.clear();
        return source;
    }
    // A byte-order mark says UTF-8 whatever else the bytes might be.
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (source.bytes.startsWith(utf8Mark)) {
        source.bytes.remove(0, utf8Mark.size());
        source.utf8 = true;
    } else {
        source.utf8 = isUtf8(source.bytes);
    }
    return source;
}

AddressListFile::Result AddressListFile::read(Format format, const Source &source, const QByteArray &encoding)
{
    Result result;
    if (!source.ok()) {
        result.error = source.error;
        return result;
    }
    const char *used = source.utf8 ? Utf8 : encoding.constData();
    if (!source.utf8 && !QTextCodec::codecForName(encoding)) {
        result.error = tr("The encoding %1 is not available.").arg(QString::fromLatin1(encoding));
        return result;
    }
    // The header of an export is skipped whatever it holds, so it is not decoded either.
    QByteArrayView body = source.bytes;
    int firstLine = 1;
    if (format == Format::Esf) {
        qsizetype rest = 0;
        splitLines(body, &rest, 1);
        body = body.sliced(rest == 0 ? body.size() : rest);
        firstLine = 2;
    }
    // One pass over the whole text: decoding line by line costs a converter per line.
    const Decoder decoder(used);
    QString text;
    if (!decoder.decode(body, text)) {
        result.error = tr("The file \"%1\" holds characters that cannot be read as %2 in line %3.")
                           .arg(shownPath(source.path), QString::fromLatin1(used))
                           .arg(firstLine + decoder.firstUndecodable(body));
        return result;
    }
    const LineReader readLine = format == Format::Esf ? readEsfLine : readAddrLine;
    const QList<QStringView> lines = splitLines(QStringView(text));
    result.records.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        GroupAddrData record;
        if (const LineFault fault = readLine(line, record); fault != LineFault::None) {
            result.error =
                lineFaultMessage(fault, source.path, firstLine + i, line, addressField(format, line), used);
            result.records.clear();
            return result;
        }
        result.records.append(record);
    }
    if (result.records.isEmpty())
        result.error = tr("The file \"%1\" holds no group address.").arg(shownPath(source.path));
    qCDebug(lcAddresses) << "read" << result.records.size() << "addresses from" << source.path << "as" << used;
    return result;
}

AddressListFile::Result AddressListFile::read(Format format, const QString &path, const QByteArray &encoding)
{
    qCDebug(lcAddresses) << "importGroupAddr" << path;
    return read(format, load(path), encoding);
}

bool AddressListFile::writeAddr(const QString &path, const QStringList &rows, QString *error)
{
    QByteArray bytes;
    for (const QString &row : rows)
        bytes += row.toUtf8() + "\r\n";
    QString reason;
    if (FileWriter::replace(path, bytes, &reason))
        return true;
    *error = tr("The address list cannot be written to \"%1\" (a file already there is kept as it was):\n%2")
                 .arg(shownPath(path), reason);
    qCDebug(lcAddresses) << "export failed" << path << reason;
    return false;
}

QString AddressListFile::rowText(const GroupAddrData &record, int panelType)
{
    if (BusFormat::isRs485(panelType))
        return record.addr + Separator + record.name;
    return record.addr + Separator + record.length + Separator + record.name;
}
