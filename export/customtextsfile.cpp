#include "export/customtextsfile.h"

#include "platform/filewriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

QString writeError(const QString &filePath)
{
    return QCoreApplication::translate("PanelDatabaseWriter", "Cannot write the custom texts file \"%1\".").arg(filePath);
}

// The whole file replaced at once, so a failed save leaves the earlier one; the system's
// reason follows the message.
bool saveBytes(const QString &filePath, const QByteArray &bytes, QString *errorText)
{
    QString reason;
    if (FileWriter::replace(filePath, bytes, &reason))
        return true;
    if (errorText)
        *errorText = writeError(filePath) + QLatin1Char(' ') + reason;
    return false;
}

void appendEscape(QByteArray &out, ushort code)
{
    out += "\\x";
    out += QByteArray::number(code, 16);
}

} // namespace

QByteArray CustomTextsFile::toQt4Escapes(const QByteArray &utf8Ini)
{
    const QString text = QString::fromUtf8(utf8Ini);
    QByteArray out;
    out.reserve(utf8Ini.size() * 2);
    // Qt 6 writes control characters as \x escapes itself and then escapes a following hex
    // digit; we continue that same rule after our own escapes.
    bool escapeNextIfHex = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        if (code >= 0x7F) {
            appendEscape(out, code);
            escapeNextIfHex = true;
            continue;
        }
        if (escapeNextIfHex && isHexDigit(c)) {
            appendEscape(out, code);
            continue;
        }
        escapeNextIfHex = false;
        if (c == QLatin1Char('\n')) {
            if (!out.endsWith('\r'))
                out += '\r';
            out += '\n';
            continue;
        }
        // Everything else, escapes Qt 6 wrote itself included, passes through untouched.
        out += char(code);
    }
    return out;
}

QByteArray CustomTextsFile::iniBytes(const QStringList &texts)
{
    // QSettings orders the keys of a group as texts: translate1, translate10, ... translate2.
    QList<QPair<QString, int>> keys;
    for (int i = 0; i < texts.size(); ++i)
        keys.append({QStringLiteral("translate%1").arg(i + 1), i});
    std::sort(keys.begin(), keys.end());
    QByteArray out = "[Custom]\r\n";
    for (const auto &[key, index] : std::as_const(keys)) {
        out += key.toLatin1();
        out += '=';
        out += escapedValue(texts.at(index));
        out += "\r\n";
    }
    return out;
}

QByteArray CustomTextsFile::escapedValue(const QString &text)
{
    // QSettings marks its own value forms with a leading "@": it doubles one of a text and
    // wraps a text holding a NUL character in "@String(...)".
    QString value = text;
    if (text.contains(QChar::Null))
        value = QStringLiteral("@String(") + text + QLatin1Char(')');
    else if (text.startsWith(QLatin1Char('@')))
        value = QLatin1Char('@') + text;
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (const QChar c : value) {
        const ushort code = c.unicode();
        if (c == QLatin1Char(';') || c == QLatin1Char(',') || c == QLatin1Char('='))
            needsQuotes = true;
        if (escapeNextIfHex && isHexDigit(c)) {
            appendEscape(out, code);
            continue;
        }
        escapeNextIfHex = false;
        switch (code) {
        case 0:
            out += "\\0";
            escapeNextIfHex = true;
            break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (code <= 0x1F || code >= 0x7F) {
                appendEscape(out, code);
                escapeNextIfHex = true;
            } else {
                out += char(code);
            }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

bool CustomTextsFile::holdsOnlyTexts(const QByteArray &bytes, int count)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.first() != "[Custom]\r" && lines.first() != "[Custom]")
        return false;
    const QByteArray prefix = "translate";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= prefix.size() || !line.startsWith(prefix))
            return false;
        // The key exactly as a number, as our own keys are written: "translate07" or
        // "translate1 " would be keys of their own to QSettings or read otherwise.
        const QByteArray digits = line.mid(prefix.size(), equals - prefix.size());
        bool number = digits.front() != '0';
        for (const char c : digits)
            number = number && c >= '0' && c <= '9';
        if (!number || digits.size() > 4 || digits.toInt() > count)
            return false;
    }
    return true;
}

bool CustomTextsFile::write(const QString &filePath, const QStringList &texts, QString *errorText)
{
    if (texts.isEmpty())
        return true;
    const QByteArray wanted = iniBytes(texts);
    QFile existing(filePath);
    if (existing.exists()) {
        const QByteArray bytes = existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray();
        // A save that changed no text leaves the file alone. One that did goes through
        // QSettings, which keeps the keys of the file that are not ours; a file that has
        // none is written whole.
        if (bytes == wanted)
            return true;
        if (!holdsOnlyTexts(bytes, int(texts.size())))
            return writeThroughSettings(filePath, texts, errorText);
    }
    return saveBytes(filePath, wanted, errorText);
}

bool CustomTextsFile::writeThroughSettings(const QString &filePath, const QStringList &texts, QString *errorText)
{
    // QSettings replaces its file through a QSaveFile without checking the flush: on a full
    // disk it puts a cut-off file in place and reports no error. So it works on a copy beside
    // the file, which is read back whole before the file itself is replaced.
    QTemporaryFile work(filePath + QStringLiteral(".XXXXXX"));
    QFile old(filePath);
    if (!work.open() || !old.open(QIODevice::ReadOnly) || work.write(old.readAll()) != old.size() || !work.flush()) {
        if (errorText)
            *errorText = writeError(filePath);
        return false;
    }
    work.close();
    {
        QSettings settings(work.fileName(), QSettings::IniFormat);
        for (int i = 0; i < texts.size(); ++i)
            settings.setValue(QStringLiteral("Custom/translate%1").arg(i + 1), texts.at(i));
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            if (errorText)
                *errorText = writeError(filePath);
            return false;
        }
    }
    {
        const QSettings written(work.fileName(), QSettings::IniFormat);
        for (int i = 0; i < texts.size(); ++i) {
            if (written.value(QStringLiteral("Custom/translate%1").arg(i + 1)).toString() != texts.at(i)) {
                if (errorText)
                    *errorText = writeError(filePath);
                return false;
            }
        }
    }
    QFile in(work.fileName());
    if (!in.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QCoreApplication::translate("PanelDatabaseWriter",
                                                     "Cannot read back the custom texts file \"%1\".")
                             .arg(filePath);
        return false;
    }
    const QByteArray escaped = toQt4Escapes(in.readAll());
    in.close();
    return saveBytes(filePath, escaped, errorText);
}
