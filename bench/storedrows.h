#pragma once

// The tables of a written panel.db as SQLite itself stores them, to load again through the
// SQLite C API with nothing of this program in between: the floor the benchmarks of a save
// measure against.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace BenchSupport {

class StoredRows
{
public:
    explicit StoredRows(const QString &databaseFile)
    {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return;
        }
        sqlite3_stmt *tables = nullptr;
        sqlite3_prepare_v2(db, "select name, sql from sqlite_master where type = 'table' and name <> 'sqlite_sequence' order by rowid",
                           -1, &tables, nullptr);
        while (sqlite3_step(tables) == SQLITE_ROW) {
            Table table;
            const QByteArray name(reinterpret_cast<const char *>(sqlite3_column_text(tables, 0)));
            table.create = reinterpret_cast<const char *>(sqlite3_column_text(tables, 1));
            sqlite3_stmt *rows = nullptr;
            sqlite3_prepare_v2(db, ("select * from \"" + name + "\" order by rowid").constData(), -1, &rows, nullptr);
            const int columns = sqlite3_column_count(rows);
            QByteArray marks;
            for (int c = 0; c < columns; ++c)
                marks += c ? ",?" : "?";
            table.insert = "insert into \"" + name + "\" values (" + marks + ")";
            while (sqlite3_step(rows) == SQLITE_ROW) {
                std::vector<Value> row;
                for (int c = 0; c < columns; ++c)
                    row.emplace_back(sqlite3_value_dup(sqlite3_column_value(rows, c)), &sqlite3_value_free);
                table.rows.push_back(std::move(row));
                ++m_rowCount;
            }
            sqlite3_finalize(rows);
            m_tables.push_back(std::move(table));
        }
        sqlite3_finalize(tables);
        sqlite3_close(db);
    }

    int rowCount() const { return m_rowCount; }

    // One load into a new file: open, one transaction, create, insert, commit, close.
    // staged: the file is a staging copy that only a later rename makes live, written
    // without SQLite's rollback journal and without a sync of SQLite's own.
    bool load(const QString &databaseFile, bool staged = false) const
    {
        sqlite3 *db = nullptr;
        bool ok = sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &db,
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            == SQLITE_OK;
        if (ok && staged) {
            ok = sqlite3_exec(db, "pragma journal_mode = off", nullptr, nullptr, nullptr) == SQLITE_OK
                && sqlite3_exec(db, "pragma synchronous = off", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        ok = ok && sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const Table &table : m_tables) {
            ok = ok && sqlite3_exec(db, table.create.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_stmt *insert = nullptr;
            ok = ok && sqlite3_prepare_v2(db, table.insert.constData(), -1, &insert, nullptr) == SQLITE_OK;
            for (size_t r = 0; ok && r < table.rows.size(); ++r) {
                const std::vector<Value> &row = table.rows[r];
                for (size_t c = 0; c < row.size(); ++c)
                    sqlite3_bind_value(insert, int(c + 1), row[c].get());
                ok = sqlite3_step(insert) == SQLITE_DONE;
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        }
        ok = ok && sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }

private:
    using Value = std::unique_ptr<sqlite3_value, void (*)(sqlite3_value *)>;
    struct Table
    {
        QByteArray create;
        QByteArray insert;
        std::vector<std::vector<Value>> rows;
    };
    std::vector<Table> m_tables;
    int m_rowCount = 0;
};

} // namespace BenchSupport
