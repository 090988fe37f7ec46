#pragma once

// The files of the group-address list: the ETS group-address export (.esf), read only, and
// the tool's own list (.addr), read and written. Widget-free; a failure comes back as one
// message that names the file and, for a line, its number and text.

#include "model/switchrecords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class AddressListFile
{
    Q_DECLARE_TR_FUNCTIONS(AddressListFile)

public:
    // All 32,768 KNX group addresses with long names need far less; a bigger file is no
    // address list and is not read into memory.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
    // A line quoted in a message is cut to about this many characters.
    static constexpr int QuotedLength = 80;

    // ETS export: a header line, then "<groups>.<address>\t<name>\t<type (length)>\t
    // <priority>\t..." lines. Own list: "<address>;<length>;<name>" lines. Blank lines are
    // skipped; CR, LF and CR LF each end a line.
    enum class Format { Esf, Addr };

    // A file to import as read from the disk, before it is decoded.
    struct Source
    {
        QString path;
        QByteArray bytes;  // without a UTF-8 byte-order mark
        bool utf8 = false; // valid UTF-8 or marked so: read as UTF-8 whatever is chosen
        QString error;     // empty when the file was read
        bool ok() const { return error.isEmpty(); }
    };

    struct Result
    {
        QList<GroupAddrData> records; // in file order
        QString error;                // empty when every line was read
        bool ok() const { return error.isEmpty(); }
    };

    // ETS writes in the Windows code page of the machine it runs on, which the file does
    // not name. The encodings offered for a file that is not UTF-8, as codec names in the
    // order the import form lists them, and their names for a person.
    static QList<QByteArray> encodings();
    static QString encodingName(const QByteArray &encoding);
    // The encoding the form starts with for an interface language (see languageCode): a
    // Chinese interface reads GB18030 as the tool always did, the others Windows-1252.
    static QByteArray defaultEncoding(int language);

    // Reads a regular file of at most MaxFileSize bytes; anything else (a folder, a device,
    // a named pipe, which would block the program) is refused without being opened.
    static Source load(const QString &path);
    // The records of a loaded file, its text decoded as UTF-8 when it is, else in
    // `encoding`. Either every line gives a record or the result holds no record and one
    // message.
    static Result read(Format format, const Source &source, const QByteArray &encoding);
    static Result read(Format format, const QString &path, const QByteArray &encoding);

    // Writes each row text as one line ending in CR LF, UTF-8 without byte-order mark. An
    // existing file is replaced only once the whole text is written; on failure it is left
    // as it was and the message, with the system's reason, is in error.
    static bool writeAddr(const QString &path, const QStringList &rows, QString *error);

    // The text of one list row, which is also the drag text and the .addr line: on RS485
    // panels "<address>;<name>", on every other panel "<address>;<length>;<name>".
    static QString rowText(const GroupAddrData &record, int panelType);
};
