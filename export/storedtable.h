#pragma once

// The description of one table of "panel.db": its columns in the panel's order, each with
// its declared type and with how its value is written from a row and read back into one.
// The writer generates the table's CREATE and INSERT statements from it and binds every
// value through it; the reader takes each column by its name through the same description.
// A row is the record as the table holds it (paneltablerows.h); the description knows
// nothing of images, folders or the database connection.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// The forms in which values reach the panel and the rules by which they come back. Numbers
// are bound as numbers. SQLite stores a bound number by the column's declared type exactly
// as it would store its decimal text, in which form the panel has always been given them:
// as that number in an INTEGER or NUMERIC column, as the text in a TEXT one (no column of
// the panel's is without a type, where the two would differ). A null text is bound as SQL
// NULL.
namespace StoredForm {

QVariant of(int value);
QVariant of(bool value);
QVariant of(const QString &value);
// A stored name as the row keeps it (a number or a text such as "o_5").
QVariant of(const QVariant &value);
// A position coordinate like printf's %.6g: 12.5 stays 12.5, 40.0 becomes 40.
QVariant coordinate(double value);
QVariant null();

// These assign a stored value by the reading rules of StoredValue.
void assign(int &field, const QVariant &value);
void assign(bool &field, const QVariant &value);
void assign(QString &field, const QVariant &value);
// A stored name is kept as the table holds it, for the reader to resolve.
void assign(QVariant &field, const QVariant &value);
int wholeNumber(const QVariant &value);

} // namespace StoredForm

// The statements of a table: its name, its columns with their declared types, and the
// blanks of the panel's own statement text, which stay as they were so that "panel.db"
// keeps the very schema the panel has always been given.
class TableStatement
{
public:
    QString name() const { return m_name; }
    int columnCount() const { return int(m_names.size()); }
    // The column names in table order, without the blanks of the statement text.
    QStringList columnNames() const { return m_names; }

    QString createStatement() const;
    // One value per column in the description's order, as the panel's own statement has it:
    // the writer fills only tables it has just created from this description. SQLite looks
    // a named column up among all columns of the table, which cost more than the values on
    // the wide tables.
    QString insertStatement() const;

protected:
    TableStatement(const char *name, const char *opening, const char *closing);
    // declaredName may begin with a blank where the panel's statement has one.
    void addDeclaration(const QString &declaredName, const QString &type);
    QString declaredName(int column) const { return m_declaredNames.at(column); }
    QString declaredType(int column) const { return m_types.at(column); }

private:
    QString m_name;
    QString m_opening;
    QString m_closing;
    QStringList m_names;
    QStringList m_declaredNames;
    QStringList m_types;
    // Built at the first save: the tables are described once for the program's life.
    mutable QString m_create;
    mutable QString m_insert;
};

// A column name or declared type, from a literal or from a generated text.
struct ColumnText
{
    ColumnText(const char *literal) : text(QString::fromLatin1(literal)) {}
    ColumnText(const QString &generated) : text(generated) {}
    QString text;
};

template<typename Row>
class StoredTable : public TableStatement
{
public:
    using Write = std::function<QVariant(const Row &)>;
    using Read = std::function<void(Row &, const QVariant &)>;

    // opening and closing are the statement's text around the columns: " (" and ")" for
    // most tables, "(" where the panel's statement has no blank.
    explicit StoredTable(const char *name, const char *opening = " (", const char *closing = ")")
        : TableStatement(name, opening, closing)
    {
    }
    // A group of columns that tables take in with columns(): the columns of a part of
    // their row, such as one of two objects of the same kind.
    StoredTable() : TableStatement("", "", "") {}

    // A column with its own rule; a column without read is written only. A name may begin
    // with a blank where the panel's statement text has one before it.
    StoredTable &column(const ColumnText &name, const ColumnText &type, Write write, Read read = {})
    {
        addDeclaration(name.text, type.text);
        m_columns.push_back({std::move(write), std::move(read)});
        return *this;
    }

    // A column that stores one field: at(row) gives the field, an int, bool, QString or a
    // stored name (QVariant).
    template<typename At>
    StoredTable &field(const ColumnText &name, const ColumnText &type, At at)
    {
        return column(
            name, type, [at](const Row &row) { return StoredForm::of(at(row)); },
            [at](Row &row, const QVariant &value) { StoredForm::assign(at(row), value); });
    }

    // A column the panel reads but the tool does not read back.
    template<typename At>
    StoredTable &written(const ColumnText &name, const ColumnText &type, At at)
    {
        return column(name, type, [at](const Row &row) { return StoredForm::of(at(row)); });
    }

    // A column that always holds the same value and is not read back.
    StoredTable &fixed(const ColumnText &name, const ColumnText &type, const char *value)
    {
        const QVariant stored = StoredForm::of(QString::fromLatin1(value));
        return column(name, type, [stored](const Row &) { return stored; });
    }

    // The x and y columns of a position (QPointF or QPoint). The panel gets a QPointF in
    // the %.6g form; a position comes back in whole pixels, each coordinate from its column.
    template<typename At>
    StoredTable &position(const ColumnText &xName, const ColumnText &yName, const ColumnText &type, At at)
    {
        column(
            xName, type, [at](const Row &row) { return coordinateOf(at(row).x()); },
            [at](Row &row, const QVariant &value) { at(row).setX(StoredForm::wholeNumber(value)); });
        return column(
            yName, type, [at](const Row &row) { return coordinateOf(at(row).y()); },
            [at](Row &row, const QVariant &value) { at(row).setY(StoredForm::wholeNumber(value)); });
    }

    // The width and height columns of a size: written from writtenAt(row) and read into
    // readAt(row), each dimension from its own column.
    template<typename WrittenAt, typename ReadAt>
    StoredTable &size(const ColumnText &widthName, const ColumnText &heightName, const ColumnText &type,
                      WrittenAt writtenAt, ReadAt readAt)
    {
        column(
            widthName, type, [writtenAt](const Row &row) { return StoredForm::of(writtenAt(row).width()); },
            [readAt](Row &row, const QVariant &value) { readAt(row).setWidth(StoredForm::wholeNumber(value)); });
        return column(
            heightName, type, [writtenAt](const Row &row) { return StoredForm::of(writtenAt(row).height()); },
            [readAt](Row &row, const QVariant &value) { readAt(row).setHeight(StoredForm::wholeNumber(value)); });
    }
    template<typename At>
    StoredTable &size(const ColumnText &widthName, const ColumnText &heightName, const ColumnText &type, At at)
    {
        return size(widthName, heightName, type, at, at);
    }
    // A size the panel reads but the tool does not read back.
    template<typename At>
    StoredTable &writtenSize(const ColumnText &widthName, const ColumnText &heightName, const ColumnText &type,
                             At at)
    {
        column(widthName, type, [at](const Row &row) { return StoredForm::of(at(row).width()); });
        return column(heightName, type, [at](const Row &row) { return StoredForm::of(at(row).height()); });
    }

    // The columns of a group, each storing its field of the part at(row) of the row.
    template<typename Part, typename At>
    StoredTable &columns(const StoredTable<Part> &group, At at)
    {
        for (int c = 0; c < group.columnCount(); ++c) {
            const typename StoredTable<Part>::Access &part = group.m_columns[size_t(c)];
            Read read;
            if (part.read)
                read = [at, partRead = part.read](Row &row, const QVariant &value) { partRead(at(row), value); };
            column(
                group.declaredName(c), group.declaredType(c),
                [at, partWrite = part.write](const Row &row) { return partWrite(at(row)); }, read);
        }
        return *this;
    }

    // The value of column c for row.
    QVariant value(int c, const Row &row) const { return m_columns[size_t(c)].write(row); }

    // Reads one stored row: values holds one value per column in table order, an invalid
    // one where the file lacks the column, which leaves that part of the row as it is.
    void read(const QVariantList &values, Row &row) const
    {
        const size_t count = qMin(m_columns.size(), size_t(values.size()));
        for (size_t c = 0; c < count; ++c) {
            const QVariant &value = values.at(qsizetype(c));
            if (m_columns[c].read && value.isValid())
                m_columns[c].read(row, value);
        }
    }

private:
    template<typename>
    friend class StoredTable;

    struct Access
    {
        Write write;
        Read read;
    };

    static QVariant coordinateOf(double value) { return StoredForm::coordinate(value); }
    static QVariant coordinateOf(int value) { return StoredForm::of(value); }

    std::vector<Access> m_columns;
};
