#pragma once

// A save journal as a commit writes it, for a test that sets up what an interrupted save
// left: each file named with the bytes of its new copy, whose record the journal keeps.

#include "export/savejournal.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Testing {

struct JournalLine
{
    SaveJournal::Kind kind = SaveJournal::Kind::Add;
    QString name;
    QByteArray newBytes; // none for a removal
};

inline QByteArray journalOf(const QList<JournalLine> &lines)
{
    QList<SaveJournal::Entry> entries;
    for (const JournalLine &line : lines) {
        SaveJournal::Entry entry;
        entry.kind = line.kind;
        entry.name = line.name;
        if (line.kind != SaveJournal::Kind::Remove) {
            entry.size = line.newBytes.size();
            entry.checksum = SaveJournal::checksum(line.newBytes);
        }
        entries.append(entry);
    }
    return SaveJournal::format(entries);
}

// body (the heading and the lines of a journal) sealed as a commit seals it.
inline QByteArray sealedJournal(const QByteArray &body)
{
    return body + "end\t" + SaveJournal::checksum(body).toHex() + "\n";
}

} // namespace Testing
