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

// The journal of a commit that names panel.db, as a cut or an older program leaves it:
// "torn" (its second half gone), "of an earlier version" (lines without records or seal),
// "naming a file twice" (sealed as a whole one is, with panel.db named again, spelled
// "panel%2Edb").
inline QByteArray damagedJournal(const QByteArray &written, const QString &damage)
{
    if (damage == QLatin1String("torn"))
        return written.left(written.size() / 2);
    if (damage == QLatin1String("of an earlier version"))
        return "replace\tpanel.db\nreplace\timages/switch/100.png\nfinish\n";
    const QByteArray body = written.left(written.lastIndexOf("end\t"));
    QByteArray record;
    for (const QByteArray &line : body.split('\n')) {
        if (line.endsWith("\tpanel.db"))
            record = line.left(line.lastIndexOf('\t'));
    }
    return sealedJournal(body + record + "\tpanel%2Edb\n");
}

} // namespace Testing
