#pragma once

// A save journal as a commit writes it, for a test that sets up what an interrupted save
// left: each file named with the bytes of its new copy, whose record the journal keeps.

#include "export/savejournal.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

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

// bytes with one bit changed, and the same size and CRC-32: the CRC of bytes of one length
// is affine in them, so the change is undone by a change of the last four bytes, found by
// elimination over the bits. At least five bytes.
inline QByteArray sameRecordOtherBytes(const QByteArray &bytes)
{
    const auto crc = [](const QByteArray &of) {
        return qFromBigEndian<quint32>(SaveJournal::checksum(of).constData());
    };
    const qsizetype tail = bytes.size() - 4;
    const auto flip = [tail](QByteArray *of, int bit) {
        (*of)[tail + bit / 8] = char((*of)[tail + bit / 8] ^ (1 << (bit % 8)));
    };
    const quint32 base = crc(bytes);
    // What flipping each bit of the last four bytes does to the CRC, as a basis keyed by
    // its highest bit, with the bits that make each vector.
    quint32 value[32] = {};
    quint32 bits[32] = {};
    for (int bit = 0; bit < 32; ++bit) {
        QByteArray flipped = bytes;
        flip(&flipped, bit);
        quint32 v = crc(flipped) ^ base;
        quint32 made = 1u << bit;
        for (int top = 31; top >= 0 && v != 0; --top) {
            if (((v >> top) & 1u) == 0)
                continue;
            if (value[top] == 0) {
                value[top] = v;
                bits[top] = made;
                break;
            }
            v ^= value[top];
            made ^= bits[top];
        }
    }
    QByteArray changed = bytes;
    changed[0] = char(changed[0] ^ 1);
    quint32 wanted = crc(changed) ^ base;
    quint32 pick = 0;
    for (int top = 31; top >= 0; --top) {
        if (((wanted >> top) & 1u) != 0) {
            wanted ^= value[top];
            pick ^= bits[top];
        }
    }
    for (int bit = 0; bit < 32; ++bit) {
        if (((pick >> bit) & 1u) != 0)
            flip(&changed, bit);
    }
    return changed;
}

} // namespace Testing
