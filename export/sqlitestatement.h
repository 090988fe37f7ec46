#pragma once

// A statement of "panel.db": an INSERT prepared once and executed once per row, or one run
// once without values. Qt's SQL layer builds a placeholder name for every value it binds and
// a record for every statement it runs, which made a save several times slower than SQLite
// itself; where Qt's SQLite driver runs on the same SQLite library as this program, the
// statements go straight to SQLite on the connection's own handle. Either way SQLite
// receives the very same statements and values: a null value as NULL, a text as that text.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringEncoder>
#include <QVariant>

#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement
{
public:
    // The connection's SQLite handle when this program may use it directly, else null.
    // Call it while the connection's transaction is open: the check reads that state back
    // through this program's SQLite library, so a driver running on a copy of its own fails it.
    static sqlite3 *directHandle(const QSqlDatabase &db);

    // Runs sql once; handle from directHandle(db), null runs it through QSqlQuery on db.
    static bool execute(const QSqlDatabase &db, sqlite3 *handle, const QString &sql, QString *errorText);

    // handle from directHandle(db); null binds through QSqlQuery on db.
    SqliteStatement(const QSqlDatabase &db, sqlite3 *handle, const QString &statement, int columns);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isPrepared() const { return m_prepared; }
    void bind(int column, const QVariant &value);
    bool exec();
    QString errorText() const;

private:
    void bindText(int column, const QString &text);

    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    // Only where the values go through Qt.
    std::optional<QSqlQuery> m_query;
    // SQLite reads the bound texts in place until the row is written.
    std::vector<std::vector<char>> m_utf8;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QString m_error;
    bool m_prepared = false;
};
