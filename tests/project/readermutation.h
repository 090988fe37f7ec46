#pragma once

// Written projects damaged at random, each case from its own seed so that a failing one
// can be run again by its name: flipped bytes, a file cut short, NULLs, values of another
// type, rows multiplied far beyond what a panel holds. Whatever the damage, the reader
// does not crash (the sanitizer build watches), stays quick, and its outcome is honest:
// refused with a reason, or opened with what a save then keeps.
//
// The seeds of one kind of damage are one test program (tst_readermutation_<kind>.cpp), so
// that each program stays well inside its time on a busy machine; a seed's kind and
// project are fixed by its number, whichever program runs it.

#include "readerprobe.h"

#include "filetree.h"

#include "model/panelparameter.h"

#include <QHash>
#include <QRandomGenerator>
#include <QResource>
#include <QtTest>

#include <ctime>
#include <initializer_list>
#include <memory>

namespace ReaderMutation {

constexpr int Knx = 7;
constexpr int Rs485 = 57;
constexpr int Seeds = 300;

enum Mutation { FlippedBytes, CutShort, Nulls, Retyped, MultipliedRows, MutationCount };

inline const char *const mutationNames[] = {"flipped bytes", "cut short", "NULLs", "retyped", "multiplied rows"};

// A written project folder whose panel.db each case replaces by a damaged copy.
struct Pristine
{
    WriterFixture fixture;
    QByteArray database;
    Panel_S panel;
};

inline QString damageBytes(QByteArray &bytes, Mutation mutation, QRandomGenerator &random)
{
    if (mutation == CutShort) {
        const int length = random.bounded(int(bytes.size()));
        bytes.truncate(length);
        return QStringLiteral("cut at %1").arg(length);
    }
    const int flips = 1 + random.bounded(8);
    QStringList where;
    for (int i = 0; i < flips; ++i) {
        const int at = random.bounded(int(bytes.size()));
        bytes[at] = char(bytes.at(at) ^ (1 + random.bounded(255)));
        where << QString::number(at);
    }
    return QStringLiteral("flipped at ") + where.join(QLatin1Char(','));
}

// One statement (or a few) of the mutation on a random table and column of the file.
inline QStringList damageStatements(const QSqlDatabase &db, Mutation mutation, QRandomGenerator &random)
{
    QSqlQuery query(db);
    QStringList tables;
    query.exec("select name from sqlite_master where type = 'table' order by name");
    while (query.next())
        tables << query.value(0).toString();
    const QString table = tables.at(random.bounded(int(tables.size())));
    QStringList columns;
    QStringList copied; // every column but an integer key, which numbers the copies itself
    query.exec(QStringLiteral("pragma table_info(%1)").arg(table));
    while (query.next()) {
        columns << query.value(1).toString();
        if (query.value(5).toInt() == 0)
            copied << query.value(1).toString();
    }
    const QString column = columns.at(random.bounded(int(columns.size())));
    // All rows, or one of the first few.
    const QString rows = random.bounded(2) ? QString()
                                           : QStringLiteral(" where rowid in (select rowid from %1 limit 1 offset %2)")
                                                 .arg(table)
                                                 .arg(random.bounded(4));
    switch (mutation) {
    case Nulls:
        return {QStringLiteral("update %1 set %2 = NULL").arg(table, column) + rows};
    case Retyped: {
        const char *const values[] = {"'text'", "''", "' 12 '", "x'00ff10'", "3.75", "-1", "-2147483649",
                                      "9223372036854775807", "1e308", "'1/2/3'", "'99999/1'"};
        const char *value = values[random.bounded(int(std::size(values)))];
        return {QStringLiteral("update %1 set %2 = %3").arg(table, column, QLatin1String(value)) + rows};
    }
    default: {
        const int copies = QList<int>{2, 40, 3000}.at(random.bounded(3));
        const QString list = copied.join(QLatin1Char(','));
        return {QStringLiteral("insert into %1 (%2) select %2 from %1, (with recursive n(x) as (select 1 union all "
                               "select x + 1 from n where x < %3) select x from n)")
                    .arg(table, list)
                    .arg(copies)};
    }
    }
}

// The cases of some kinds of damage, one test row each, over the two written projects.
class Cases
{
public:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc")));
        PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
        for (auto [pristine, type] : {std::pair{&m_knx, Knx}, std::pair{&m_rs485, Rs485}}) {
            *pristine = std::make_unique<Pristine>();
            WriterFixture &fixture = (*pristine)->fixture;
            const Parameter_S project = fixture.placedProject(type);
            QString error;
            QVERIFY2(fixture.write(project, &error), qPrintable(error));
            fixture.db().close();
            (*pristine)->database = Testing::readFile(fixture.projectDir + "/panel.db");
            (*pristine)->panel = project.panel_s;
            // The undamaged file opens whole and honestly: the mutations start from there.
            const Testing::ReaderProbe probe = Testing::probeReader(fixture.projectDir, project.panel_s);
            QVERIFY2(probe.opened && !probe.warned && probe.problem.isEmpty(), qPrintable(probe.problem));
        }
    }

    // The rows of the seeds from 1 to Seeds whose damage is one of the kinds.
    void addRows(std::initializer_list<Mutation> kinds)
    {
        m_kinds = kinds;
        m_rows = 0;
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= Seeds; ++seed) {
            if (!m_kinds.contains(Mutation(seed % MutationCount)))
                continue;
            QTest::addRow("%s %d", mutationNames[seed % MutationCount], seed) << seed;
            ++m_rows;
        }
    }

    void damagedFileIsRefusedOrOpensHonestly()
    {
        QFETCH(int, seed);
        QRandomGenerator random{quint32(seed)};
        const auto mutation = Mutation(seed % MutationCount);
        Pristine &pristine = (seed / MutationCount) % 2 ? *m_rs485 : *m_knx;
        const QString file = pristine.fixture.projectDir + "/panel.db";

        QByteArray bytes = pristine.database;
        QString damage;
        if (mutation == FlippedBytes || mutation == CutShort) {
            damage = damageBytes(bytes, mutation, random);
            Testing::writeFile(file, bytes);
        } else {
            Testing::writeFile(file, bytes);
            const QString name = QStringLiteral("mutation-%1").arg(seed);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
                db.setDatabaseName(file);
                QVERIFY(db.open());
                const QStringList statements = damageStatements(db, mutation, random);
                damage = statements.join(QLatin1String("; "));
                // A statement the file's constraints refuse leaves it as it was: still a case.
                for (const QString &statement : statements)
                    QSqlQuery(db).exec(statement);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }

        const std::clock_t started = std::clock();
        const Testing::ReaderProbe probe = Testing::probeReader(pristine.fixture.projectDir, pristine.panel);
        QVERIFY2(probe.problem.isEmpty(), qPrintable(damage + ": " + probe.problem));
        // Even a file of thousands of rows is read and saved again in moments. Counted in the
        // processor time the program used, which a busy machine does not stretch as it
        // stretches the clock on the wall.
        const long used = long((std::clock() - started) * 1000 / CLOCKS_PER_SEC);
        QVERIFY2(used < 5000, qPrintable(damage + QStringLiteral(": %1 ms of processor time").arg(used)));
        ++m_outcomes[mutation * 3 + (!probe.opened ? 0 : probe.warned ? 2 : 1)];
    }

    void cleanupTestCase()
    {
        // The damage reaches the reader: every mutation is refused or warned about at least
        // once, so the cases do not all fall on harmless bytes. (Checked when all cases ran.)
        int ran = 0;
        for (int count : std::as_const(m_outcomes))
            ran += count;
        if (ran < m_rows)
            return;
        for (Mutation mutation : std::as_const(m_kinds)) {
            const int noticed = m_outcomes.value(mutation * 3) + m_outcomes.value(mutation * 3 + 2);
            QVERIFY2(noticed > 0, mutationNames[mutation]);
        }
    }

private:
    std::unique_ptr<Pristine> m_knx;
    std::unique_ptr<Pristine> m_rs485;
    QList<Mutation> m_kinds;
    int m_rows = 0;
    QHash<int, int> m_outcomes; // mutation * 3 + outcome (refused, opened, warned)
};

} // namespace ReaderMutation
