#pragma once

// The description of the panel catalogue "setting.db": every table with its columns in the
// shipped order, each column with the member of a record it fills. The tool loads the
// catalogue through it and the image generator draws the pictures the catalogue names
// through it, so both take a column by its name wherever the file puts it.
//
// A column the file lacks reads as an empty value (0, the empty text, the point 0/0), as an
// empty cell always has; the reader names it to its caller once per table read, who says so
// in its own log. A table the file lacks is not read at all.
//
// Needs Qt Core and Sql only: the image generator compiles it in without the rest of the
// core.

#include "model/panelcatalogrecords.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// How a catalogue cell becomes a value: a number is the cell's integer value (0 when it is
// none), a point "x/y" and a size "width/height" are read from the text.
namespace CatalogueValue {

int number(const QVariant &cell);
QString text(const QVariant &cell);
// "x/y"; a text without "/" gives x and y the same value, one starting with "/" gives 0/0.
QPointF point(const QString &text);
QSize size(const QString &text);

} // namespace CatalogueValue

// A table's name and its column names in the shipped order.
class CatalogueColumns
{
public:
    QString name() const { return m_name; }
    QStringList columnNames() const { return m_columns; }

protected:
    explicit CatalogueColumns(const char *name) : m_name(QString::fromLatin1(name)) {}
    void addColumn(const char *name) { m_columns.append(QString::fromLatin1(name)); }

private:
    QString m_name;
    QStringList m_columns;
};

template<typename Record>
class CatalogueTable : public CatalogueColumns
{
public:
    using Read = std::function<void(Record &, const QVariant &)>;

    explicit CatalogueTable(const char *name) : CatalogueColumns(name) {}

    // A column with its own rule; one without a rule is in the file but read by no program.
    CatalogueTable &column(const char *name, Read read = {})
    {
        addColumn(name);
        m_reads.push_back(std::move(read));
        return *this;
    }

    template<typename At>
    CatalogueTable &number(const char *name, At at)
    {
        return column(name, [at](Record &r, const QVariant &cell) { at(r) = CatalogueValue::number(cell); });
    }
    template<typename At>
    CatalogueTable &flag(const char *name, At at)
    {
        return column(name, [at](Record &r, const QVariant &cell) { at(r) = CatalogueValue::number(cell) != 0; });
    }
    template<typename At>
    CatalogueTable &text(const char *name, At at)
    {
        return column(name, [at](Record &r, const QVariant &cell) { at(r) = CatalogueValue::text(cell); });
    }
    template<typename At>
    CatalogueTable &point(const char *name, At at)
    {
        return column(name, [at](Record &r, const QVariant &cell) {
            at(r) = CatalogueValue::point(CatalogueValue::text(cell));
        });
    }
    template<typename At>
    CatalogueTable &size(const char *name, At at)
    {
        return column(name, [at](Record &r, const QVariant &cell) {
            at(r) = CatalogueValue::size(CatalogueValue::text(cell));
        });
    }

    // Reads one stored row over record: cells holds one cell per column in the
    // description's order, an invalid one where the file lacks the column.
    void read(const QVariantList &cells, Record &record) const
    {
        for (size_t c = 0; c < m_reads.size(); ++c) {
            if (m_reads[c])
                m_reads[c](record, cells.value(qsizetype(c)));
        }
    }

private:
    std::vector<Read> m_reads;
};

// The rows of one table of an open catalogue, each as one cell per described column.
class CatalogueQuery
{
public:
    using MissingColumn = std::function<void(const QString &table, const QString &column)>;

    CatalogueQuery(const QSqlDatabase &db, const CatalogueColumns &table, const MissingColumn &missing);
    // False when the file has no such table.
    bool isValid() const { return m_valid; }
    bool next();
    QVariantList cells() const;

private:
    QSqlQuery m_query;
    QList<int> m_positions; // the file's position of each described column, -1 if it lacks it
    bool m_valid = false;
};

// Reads tables of an open catalogue through their descriptions.
class CatalogueReader
{
public:
    CatalogueReader(const QSqlDatabase &db, CatalogueQuery::MissingColumn missing)
        : m_db(db)
        , m_missing(std::move(missing))
    {
    }

    // Hands every row of the table, read into a fresh record, to visit. False when the
    // file has no such table.
    template<typename Record, typename Visit>
    bool rows(const CatalogueTable<Record> &table, Visit visit) const
    {
        CatalogueQuery query(m_db, table, m_missing);
        while (query.next()) {
            Record row{};
            table.read(query.cells(), row);
            visit(row);
        }
        return query.isValid();
    }

    // Reads every row over a copy of *record, which replaces *record when keep(copy) holds:
    // for tables of which several rows build up one record. False when the file has no
    // such table.
    template<typename Record, typename Keep>
    bool rowsOver(const CatalogueTable<Record> &table, Record *record, Keep keep) const
    {
        CatalogueQuery query(m_db, table, m_missing);
        while (query.next()) {
            Record row = *record;
            table.read(query.cells(), row);
            if (keep(row))
                *record = row;
        }
        return query.isValid();
    }

private:
    QSqlDatabase m_db;
    CatalogueQuery::MissingColumn m_missing;
};

// The tables of "setting.db".
namespace CatalogueTables {

const CatalogueTable<QString> &softwareInfo();
// Three tables of one row per panel size, each filling its part of the screen record.
const CatalogueTable<PanelUiSetting> &generalSetting();
const CatalogueTable<PanelUiSetting> &knxProject();
const CatalogueTable<PanelUiSetting> &rs485Project();
const CatalogueTable<LayoutRow> &layout();
const CatalogueTable<ControlUiRow> &controlKindsKnx();
const CatalogueTable<ControlUiRow> &controlKindsRs485();
const CatalogueTable<CatalogKnxRow> &catalogKnx();
const CatalogueTable<PanelUseEntry> &panelUse();

// Every table in the order of the catalogue's own schema.
QList<CatalogueColumns> all();

} // namespace CatalogueTables
