/*
 * Builds a temporary project in which one picture stands at its own name, under a name ending
 * .saving and under one ending .replaced, and checks how CopyInventory::listed judges those three
 * copies. Each place holds the old copy, the new copy, a six-byte cut or nothing. When a row asks
 * for a journal record, it carries the size and checksum of the copies the Keeps value says the
 * journal records; without one, only which names are filled decides. judged folds each copy's
 * flags into one word so rows can name the outcome, and ofJournal must agree with listed wherever
 * a record exists. A second test judges a database that has no record by the picture copies beside
 * it.
 */
#include "export/copyinventory.h"
#include "filetree.h"

#include <QtTest>

// Each copy a cut-off save or a choice left is judged by what it holds where the journal
// keeps the file's record, and by its name where it keeps none: a file at its own name is
// never taken for a project's copy because of where it stands.

using Testing::writeFile;

namespace {

// OldBytes and NewBytes differ in length and share their first six bytes, so the six-byte cut made
// by bytesOf is a prefix of either and matches neither in size.
const QByteArray OldBytes = "the switch picture from before that save";
const QByteArray NewBytes = "the switch picture that save wrote";
// A path relative to the project folder: the same string names the journal entry, the files
// written under the temporary folder and the lookup in the inventory.
const QString Picture = QStringLiteral("images/switch/100.png");

// Maps a row's word to file contents: "old" and "new" to the two copies, and any other word (in
// the rows only "short") to the first six bytes of whichever copy the journal records.
QByteArray bytesOf(const QString &held, const QByteArray &recorded)
{
    if (held == QLatin1String("old"))
        return OldBytes;
    if (held == QLatin1String("new"))
        return NewBytes;
    // Cut short: the beginning of the copy the record is of.
    return recorded.left(6);
}

// Reduces a copy's flags to the one word the data rows expect; the checks run in order, so a
// missing copy is "-" and an undetermined one is "either" whatever its other flags say.
QString judged(const CopyInventory::Copy &copy)
{
    if (!copy.there)
        return QStringLiteral("-");
    if (copy.undetermined)
        return QStringLiteral("either");
    if (copy.before && copy.written)
        return QStringLiteral("both");
    if (copy.before)
        return QStringLiteral("before");
    return copy.written ? QStringLiteral("written") : QStringLiteral("neither");
}

} // namespace

Q_DECLARE_METATYPE(SaveJournal::Keeps)
Q_DECLARE_METATYPE(SaveJournal::Kind)

class tst_CopyInventory : public QObject
{
    Q_OBJECT

private slots:
    void copyIsJudgedByWhatItHolds_data();
    void copyIsJudgedByWhatItHolds();
    void loneDatabaseIsJudgedByHowFarTheCommitGot_data();
    void loneDatabaseIsJudgedByHowFarTheCommitGot();
};

void tst_CopyInventory::copyIsJudgedByWhatItHolds_data()
{
    QTest::addColumn<SaveJournal::Keeps>("keeps");
    QTest::addColumn<SaveJournal::Kind>("kind");
    QTest::addColumn<bool>("recorded");
    // What stands at the file's name, under its staging name and under its set-aside name:
    // "old", "new", "short" (the recorded copy cut short) or "" for nothing.
    QTest::addColumn<QString>("atName");
    QTest::addColumn<QString>("staged");
    QTest::addColumn<QString>("aside");
    // How each is judged: "before", "written", "both", "neither", "-" where nothing stands.
    QTest::addColumn<QString>("atNameIs");
    QTest::addColumn<QString>("stagedIs");
    QTest::addColumn<QString>("asideIs");

    using K = SaveJournal::Keeps;
    const SaveJournal::Kind replace = SaveJournal::Kind::Replace;
    const SaveJournal::Kind add = SaveJournal::Kind::Add;
    const SaveJournal::Kind remove = SaveJournal::Kind::Remove;
    // A save's journal, or the whole lines of one: the records are of the new copies.
    QTest::newRow("save: old at its name, new waiting") << K::Judged << replace << true << "old" << "new" << ""
                                                        << "before" << "written" << "-";
    // After the move the copy at the name equals the recorded new bytes and is written, while the
    // old copy under .replaced is before.
    QTest::newRow("save: new moved in, old aside") << K::Judged << replace << true << "new" << "" << "old"
                                                   << "written" << "-" << "before";
    // Six bytes of NewBytes at the name match the record in neither size nor checksum, so that
    // copy is neither; the aside copy still counts as before.
    QTest::newRow("save: cut short at its name beside the old") << K::Judged << replace << true << "short" << ""
                                                                << "old" << "neither" << "-" << "before";
    QTest::newRow("save: old at its name, its new copy removed") << K::Judged << replace << true << "old" << ""
                                                                 << "" << "before" << "-" << "-";
    QTest::newRow("save: new at its name, its old copy removed") << K::Judged << replace << true << "new" << ""
                                                                 << "" << "written" << "-" << "-";
    // The same bytes stand at the name and under .saving: the copy at the name is expected as both
    // before and written, the staged one only as written.
    QTest::newRow("save: rewritten unchanged, still waiting") << K::Judged << replace << true << "new" << "new"
                                                              << "" << "both" << "written" << "-";
    QTest::newRow("save: waiting copy cut short") << K::Judged << replace << true << "old" << "short" << ""
                                                  << "before" << "neither" << "-";
    QTest::newRow("save: in the place of a file it adds") << K::Judged << add << true << "short" << "new" << ""
                                                          << "neither" << "written" << "-";
    // A Remove record carries no size or checksum, since the test fills them only for other kinds,
    // yet the copy at the name is still expected as before.
    QTest::newRow("save: a file it removes, not yet aside") << K::Judged << remove << true << "old" << "" << ""
                                                            << "before" << "-" << "-";
    QTest::newRow("save: a file it removes, beside its set-aside copy") << K::Judged << remove << true << "short"
                                                                        << "" << "old" << "neither" << "-" << "before";
    // No record left: the names tell, as the commit gives them.
    QTest::newRow("no record: beside the old copy only") << K::Judged << replace << false << "short" << "" << "old"
                                                         << "written" << "-" << "before";
    // Without a record the bytes are not what decides: NewBytes at the name is expected as before
    // and the six-byte cut under .saving as written, as the filled names alone settle it.
    QTest::newRow("no record: beside the new copy only") << K::Judged << replace << false << "new" << "short" << ""
                                                         << "before" << "written" << "-";
    QTest::newRow("no record: beside both") << K::Judged << replace << false << "old" << "new" << "old" << "neither"
                                            << "written" << "before";
    // The journal of a choice: the records are of the chosen project's copies. A file at its
    // name that is not the chosen copy is the other project's only while the chosen one waits.
    QTest::newRow("chose written: old not yet aside") << K::Written << replace << true << "old" << "new" << ""
                                                      << "before" << "written" << "-";
    QTest::newRow("chose written: moved in cut short, old aside") << K::Written << replace << true << "short" << ""
                                                                  << "old" << "neither" << "-" << "before";
    QTest::newRow("chose written: moved in cut short, nothing else") << K::Written << replace << true << "short"
                                                                     << "" << "" << "neither" << "-" << "-";
    // Keeps::Before records OldBytes; the NewBytes copy at the name is still expected as written
    // and the old copy under .replaced as before.
    QTest::newRow("chose before: new not yet aside") << K::Before << replace << true << "new" << "" << "old"
                                                     << "written" << "-" << "before";
    QTest::newRow("chose before: old moved in, new aside") << K::Before << replace << true << "old" << "new" << ""
                                                           << "before" << "written" << "-";
    QTest::newRow("chose before: moved in cut short, new aside") << K::Before << replace << true << "short"
                                                                 << "new" << "" << "neither" << "written" << "-";
}

void tst_CopyInventory::copyIsJudgedByWhatItHolds()
{
    QFETCH(SaveJournal::Keeps, keeps);
    QFETCH(SaveJournal::Kind, kind);
    QFETCH(bool, recorded);
    QFETCH(QString, atName);
    QFETCH(QString, staged);
    QFETCH(QString, aside);
    QTemporaryDir temp;
    const QString dir = temp.path();
    const QString target = dir + '/' + Picture;
    // Creates images/switch under the temporary folder so the three copies have a place to go.
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    // A Before choice records the old copies; Judged and Written journals record the new ones,
    // which are also what bytesOf cuts for "short".
    const QByteArray recordedBytes = keeps == SaveJournal::Keeps::Before ? OldBytes : NewBytes;
    // The three places one file can stand during a commit: its own name, the staging name ending
    // .saving and the set-aside name ending .replaced.
    const QList<std::pair<QString, QString>> places{{target, atName},
                                                    {target + ".saving", staged},
                                                    {target + ".replaced", aside}};
    for (const auto &place : places) {
        if (!place.second.isEmpty())
            writeFile(place.first, bytesOf(place.second, recordedBytes));
    }
    QList<SaveJournal::Entry> records;
    if (recorded) {
        SaveJournal::Entry entry;
        entry.kind = kind;
        entry.name = Picture;
        if (kind != SaveJournal::Kind::Remove) {
            entry.size = recordedBytes.size();
            entry.checksum = SaveJournal::checksum(recordedBytes);
        }
        records << entry;
    }

    CopyInventory listed;
    QString unlisted;
    // listed must report success; the inventory it fills is then looked up by the picture's
    // relative name, and a missing entry fails the row before file is dereferenced.
    QVERIFY(CopyInventory::listed(dir, records, keeps, {}, &listed, &unlisted, nullptr));
    const CopyInventory::File *file = listed.file(Picture);
    QVERIFY(file);
    QTEST(judged(file->atName), "atNameIs");
    QTEST(judged(file->staged), "stagedIs");
    QTEST(judged(file->aside), "asideIs");
    // A whole journal's files are judged alike.
    if (recorded) {
        // ofJournal takes the same folder, records and keeps; each of its three judgements must
        // equal what listed gave.
        const CopyInventory obeyed = CopyInventory::ofJournal(dir, records, keeps);
        QCOMPARE(judged(obeyed.file(Picture)->atName), judged(file->atName));
        QCOMPARE(judged(obeyed.file(Picture)->staged), judged(file->staged));
        QCOMPARE(judged(obeyed.file(Picture)->aside), judged(file->aside));
    }
}

void tst_CopyInventory::loneDatabaseIsJudgedByHowFarTheCommitGot_data()
{
    // A picture beside the database, which has no other copy and no record left.
    QTest::addColumn<QString>("atName");
    QTest::addColumn<QString>("staged");
    QTest::addColumn<QString>("aside");
    QTest::addColumn<QString>("databaseIs");
    QTest::newRow("an old file not yet aside: no new one came in") << "old" << "new" << "" << "before";
    QTest::newRow("a new file moved in") << "new" << "" << "old" << "written";
    QTest::newRow("nothing waits: the old copies may be removed") << "new" << "" << "" << "written";
    // No picture stands at its own name, only under .saving and .replaced, so the database is
    // expected as undetermined, which judged prints as "either".
    QTest::newRow("every file aside: nothing tells") << ""
                                                     << "new"
                                                     << "old"
                                                     << "either";
}

void tst_CopyInventory::loneDatabaseIsJudgedByHowFarTheCommitGot()
{
    QFETCH(QString, atName);
    QFETCH(QString, staged);
    QFETCH(QString, aside);
    QTemporaryDir temp;
    const QString dir = temp.path();
    const QString target = dir + '/' + Picture;
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    // panel.db has one copy, at its own name, and no journal record, so the rows vary only the
    // picture's copies around it.
    writeFile(dir + "/panel.db", "a database");
    const QList<std::pair<QString, QString>> places{{target, atName},
                                                    {target + ".saving", staged},
                                                    {target + ".replaced", aside}};
    for (const auto &place : places) {
        if (!place.second.isEmpty())
            writeFile(place.first, bytesOf(place.second, NewBytes));
    }
    CopyInventory listed;
    QString unlisted;
    // An empty record list with Keeps::Judged stands for a commit whose journal is gone.
    QVERIFY(CopyInventory::listed(dir, {}, SaveJournal::Keeps::Judged, {}, &listed, &unlisted, nullptr));
    QVERIFY(listed.file("panel.db"));
    QTEST(judged(listed.file("panel.db")->atName), "databaseIs");
}

QTEST_GUILESS_MAIN(tst_CopyInventory)
#include "tst_copyinventory.moc"
