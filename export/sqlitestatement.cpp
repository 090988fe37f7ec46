/*
 * Runs the statements of "panel.db" either directly on the connection's SQLite handle or through
 * QSqlQuery, depending on whether the caller passes a handle. directHandle allows the driver's
 * handle only when it is a "sqlite3*" from the same SQLite build and a transaction is open on it.
 * A statement is prepared once in the constructor. For each row, bind fills every column and exec
 * steps and resets the statement, so it is ready for the next row. errorText reports the last
 * failure from whichever path ran.
 */
#include "export/sqlitestatement.h"

#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

namespace {

// What Qt's SQLite driver binds as NULL: a null variant and a null text or byte array.
bool isNullValue(const QVariant &value)
{
    // A null variant counts as NULL first. Otherwise only a QString or QByteArray that is itself
    // null gives NULL, so an empty but non-null text stays an empty text.
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(value.constData())->isNull();
    default:
        return false;
    }
}

} // namespace

sqlite3 *SqliteStatement::directHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant holds the pointer itself, so the handle is read out of its data; a null pointer
    // here also falls back to Qt.
    sqlite3 *direct = *static_cast<sqlite3 *const *>(handle.constData());
    if (!direct)
        return nullptr;
    // The same library as the driver's: the same build, and it sees the transaction the
    // driver has just begun on this handle. The driver's build is the same for the whole run.
    static const bool sameBuild = [&db] {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("select sqlite_source_id()")) && query.next()
            && query.value(0).toString() == QString::fromLatin1(sqlite3_sourceid());
    }();
    // sameBuild is worked out on the first call only, with that call's db. sqlite3_get_autocommit
    // returns 0 only while a transaction is open, so a call outside one falls back to Qt.
    return sameBuild && sqlite3_get_autocommit(direct) == 0 ? direct : nullptr;
}

bool SqliteStatement::execute(const QSqlDatabase &db, sqlite3 *handle, const QString &sql, QString *errorText)
{
    if (!handle) {
        QSqlQuery query(db);
        if (query.exec(sql))
            return true;
        *errorText = query.lastError().text();
        return false;
    }
    // sqlite3_exec runs each statement of the text in turn; with no callback, any rows a statement
    // returns are dropped.
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    *errorText = QString::fromUtf8(sqlite3_errmsg(handle));
    return false;
}

SqliteStatement::SqliteStatement(const QSqlDatabase &db, sqlite3 *handle, const QString &statement, int columns)
    : m_handle(handle), m_utf8(size_t(columns))
{
    if (!m_handle) {
        m_query.emplace(db);
        m_prepared = m_query->prepare(statement);
        return;
    }
    // The statement goes over as UTF-16 with its length in bytes, so no terminator is needed; when
    // preparing fails, m_prepared stays false.
    m_prepared = sqlite3_prepare16_v2(m_handle, statement.utf16(), int(statement.size() * sizeof(QChar)), &m_statement,
                                      nullptr)
        == SQLITE_OK;
}

SqliteStatement::~SqliteStatement()
{
    // In the Qt path m_statement is null, and finalizing a null statement does nothing in SQLite.
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int column, const QVariant &value)
{
    if (!m_handle) {
        m_query->bindValue(column, value);
        return;
    }
    // SQLite numbers parameters from 1 and callers number columns from 0, so column 0 binds
    // parameter 1.
    const int index = column + 1;
    if (isNullValue(value)) {
        sqlite3_bind_null(m_statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        bindText(column, *static_cast<const QString *>(value.constData()));
        break;
    case QMetaType::QByteArray: {
        const QByteArray *bytes = static_cast<const QByteArray *>(value.constData());
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the byte array need not outlive the
        // call.
        sqlite3_bind_blob(m_statement, index, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        sqlite3_bind_int(m_statement, index, value.toInt());
        break;
    // A UInt goes as int64 because values above INT_MAX would not fit sqlite3_bind_int: 3000000000
    // stays positive.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        sqlite3_bind_int64(m_statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(m_statement, index, value.toDouble());
        break;
    default:
        bindText(column, value.toString());
        break;
    }
}

void SqliteStatement::bindText(int column, const QString &text)
{
    // "panel.db" keeps its texts in UTF-8: handed over in that form, SQLite need not convert
    // and copy every value once more. Each column's buffer serves row after row.
    std::vector<char> &utf8 = m_utf8[size_t(column)];
    // One UTF-16 code unit needs at most three UTF-8 bytes, so a 10-character text reserves 31
    // bytes, enough for any content.
    utf8.resize(size_t(text.size()) * 3 + 1);
    const char *end = m_encoder.appendToBuffer(utf8.data(), text);
    // SQLITE_STATIC lets SQLite read the buffer in place. This holds because each column has its
    // own buffer, resized only by that column's next bind, after the row's exec.
    sqlite3_bind_text(m_statement, column + 1, utf8.data(), int(end - utf8.data()), SQLITE_STATIC);
}

bool SqliteStatement::exec()
{
    if (!m_handle)
        return m_query->exec();
    // Only SQLITE_DONE counts as success, so a step that yields a row counts as failed; the
    // message is saved before the reset.
    const bool done = sqlite3_step(m_statement) == SQLITE_DONE;
    if (!done)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
    // The reset makes the statement ready for the next row; the bindings remain until they are
    // replaced.
    sqlite3_reset(m_statement);
    return done;
}

QString SqliteStatement::errorText() const
{
    if (!m_handle)
        return m_query->lastError().text();
    // When no exec has failed, the connection's latest message stands in, for example after a
    // failed prepare.
    return m_error.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(m_handle)) : m_error;
}
