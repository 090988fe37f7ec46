#include "export/customtextsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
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

bool CustomTextsFile::write(const QString &filePath, const QStringList &texts, QString *errorText)
{
    if (texts.isEmpty())
        return true;
    const QString writeError = QCoreApplication::translate("PanelDatabaseWriter", "Cannot write the custom texts file \"%1\".")
                                   .arg(filePath);
    // QSettings replaces its file through a QSaveFile, which does not check its flush: on a
    // full disk it puts a cut-off file in place and reports no error. So it works on a copy
    // beside the file, which is read back whole before the file itself is replaced.
    QTemporaryFile work(filePath + QStringLiteral(".XXXXXX"));
    QFile old(filePath);
    if (!work.open() || (old.exists() && (!old.open(QIODevice::ReadOnly) || work.write(old.readAll()) != old.size()))
        || !work.flush()) {
        if (errorText)
            *errorText = writeError;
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
                *errorText = writeError;
            return false;
        }
    }
    {
        const QSettings written(work.fileName(), QSettings::IniFormat);
        for (int i = 0; i < texts.size(); ++i) {
            if (written.value(QStringLiteral("Custom/translate%1").arg(i + 1)).toString() != texts.at(i)) {
                if (errorText)
                    *errorText = writeError;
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
    QSaveFile out(filePath);
    // The same flush the QSaveFile's commit leaves unchecked.
    if (!out.open(QIODevice::WriteOnly) || out.write(escaped) != escaped.size() || !out.flush() || !out.commit()) {
        if (errorText)
            *errorText = writeError;
        return false;
    }
    return true;
}
