#pragma once

// One INSERT statement of "panel.db", prepared once and executed once per row. Qt's SQL
// layer builds a placeholder name for every value it binds, which made a save several times
// slower than SQLite itself; where Qt's SQLite driver runs on the same SQLite library as
// this program, the values go straight to SQLite on the connection's own handle. Either
// way SQLite receives the very same values: a null value as NULL, a text as that text.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class PreparedInsert
{
public:
    // The connection's SQLite handle when this program may use it directly, else null.
    // Call it while the connection's transaction is open: the check reads that state back
    // through this program's SQLite library, so a driver running on a copy of its own fails it.
    static sqlite3 *directHandle(const QSqlDatabase &db);

    // handle from directHandle(db); null binds through QSqlQuery on db.
    PreparedInsert(const QSqlDatabase &db, sqlite3 *handle, const QString &statement, int columns);
    ~PreparedInsert();
    PreparedInsert(const PreparedInsert &) = delete;
    PreparedInsert &operator=(const PreparedInsert &) = delete;

    bool isPrepared() const { return m_prepared; }
    void bind(int column, const QVariant &value);
    bool exec();
    QString errorText() const;

private:
    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QSqlQuery m_query;
    // SQLite reads the bound texts in place until the row is written.
    std::vector<QVariant> m_values;
    QString m_error;
    bool m_prepared = false;
};
