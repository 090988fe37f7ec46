#pragma once

// The files of the group-address list: the ETS group-address export (.esf), read only, and
// the tool's own list (.addr), read and written. Widget-free; a failure comes back as one
// message that names the file and, for a line, its number and text.

#include "model/switchrecords.h"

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

    struct Result
    {
        QList<GroupAddrData> records; // in file order
        QString error;                // empty when every line was read
        bool ok() const { return error.isEmpty(); }
    };

    // ETS export: GB18030 (UTF-8 when the file starts with its byte-order mark), a header
    // line, then "<groups>.<address>\t<name>\t<type (length)>\t<priority>\t..." lines.
    static Result readEsf(const QString &path);
    // Own list: UTF-8, "<address>;<length>;<name>" lines, LF or CR LF; blank lines skipped.
    static Result readAddr(const QString &path);
    // Writes each row text as one line ending in CR LF, UTF-8 without byte-order mark. An
    // existing file is replaced only once the whole text is written; on failure it is left
    // as it was and the message is in error.
    static bool writeAddr(const QString &path, const QStringList &rows, QString *error);

    // The text of one list row, which is also the drag text and the .addr line: on RS485
    // panels "<address>;<name>", on every other panel "<address>;<length>;<name>".
    static QString rowText(const GroupAddrData &record, int panelType);
};
