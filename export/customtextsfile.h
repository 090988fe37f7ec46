#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// "custom.ini": the panel's own screen texts in the user's words, one key
// "Custom/translate<i>" per text. Panels read it as Qt 4's QSettings wrote it without a
// text codec: every character from 0x7F on as "\x" and its UTF-16 code in hexadecimal.
// Qt 6's QSettings writes UTF-8 instead. A new file is built here in the very bytes QSettings
// and that escaping give; a file that holds other texts or keys of its own is rewritten
// through QSettings (which keeps those keys) and its values are then brought back into the
// escaped form byte for byte.
class CustomTextsFile
{
public:
    // Sets translate1..translate<n> from the texts; other keys of the file remain. An empty
    // list touches nothing. On failure returns false and names the problem in errorText.
    static bool write(const QString &filePath, const QStringList &texts, QString *errorText);

    // The file's bytes with every non-ASCII character of a value escaped as Qt 4 did,
    // including its rule that a hexadecimal digit right after such an escape is escaped too
    // (otherwise a reader would take it as part of the number). Line ends become CR LF, as
    // the tool wrote the file on Windows.
    static QByteArray toQt4Escapes(const QByteArray &utf8Ini);

    // The whole file for these texts alone, as written through QSettings and toQt4Escapes.
    static QByteArray iniBytes(const QStringList &texts);

    // Whether a file of these bytes holds nothing but group "Custom" with keys among
    // translate1..translate<count>, so that setting count texts leaves nothing of it and
    // the new file is iniBytes of the texts. Anything else, a key of its own or a line
    // QSettings might read otherwise, answers false.
    static bool holdsOnlyTexts(const QByteArray &bytes, int count);

private:
    static QByteArray escapedValue(const QString &text);
    static bool writeThroughSettings(const QString &filePath, const QStringList &texts, QString *errorText);
};
