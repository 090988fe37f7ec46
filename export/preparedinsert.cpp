/*
 * Runs one prepared statement per row, either through QSqlQuery or, when directHandle hands back
 * the driver's own sqlite3 handle, through the SQLite C API on that handle. The constructor picks
 * the path once, by whether the handle is null, and bind, exec and errorText branch the same way.
 * On the direct path, bind keeps each value in m_values. The text and blob pointers bound with
 * SQLITE_STATIC point into those values until exec steps and resets the statement.
 */
#include "export/preparedinsert.h"

#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

namespace {

// What Qt's SQLite driver binds as NULL: a null variant and a null text or byte array.
bool isNullValue(const QVariant &value)
{
    if (value.isNull())
        return true;
    // A variant holding a null QString or QByteArray is not itself null, so its payload is checked
    // as well.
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

sqlite3 *PreparedInsert::directHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The type name check makes sure the variant holds a sqlite3 pointer before the cast below
    // reads it.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    sqlite3 *direct = *static_cast<sqlite3 *const *>(handle.constData());
    if (!direct)
        return nullptr;
    // The same library as the driver's: the same build, and it sees the transaction the
    // driver has just begun on this handle.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select sqlite_source_id()")) || !query.next()
        || query.value(0).toString() != QString::fromLatin1(sqlite3_sourceid()))
        return nullptr;
    // The handle is returned only while a transaction is open (autocommit off); otherwise the
    // caller falls back to QSqlQuery.
    return sqlite3_get_autocommit(direct) == 0 ? direct : nullptr;
}

PreparedInsert::PreparedInsert(const QSqlDatabase &db, sqlite3 *handle, const QString &statement, int columns)
    : m_handle(handle), m_values(size_t(columns))
{
    if (!m_handle) {
        m_query = QSqlQuery(db);
        m_prepared = m_query.prepare(statement);
        return;
    }
    // The length is in bytes: a statement of 10 QChars passes 20. If preparing fails, m_prepared
    // is false.
    m_prepared = sqlite3_prepare16_v2(m_handle, statement.utf16(), int(statement.size() * sizeof(QChar)), &m_statement,
                                      nullptr)
        == SQLITE_OK;
}

PreparedInsert::~PreparedInsert()
{
    sqlite3_finalize(m_statement);
}

void PreparedInsert::bind(int column, const QVariant &value)
{
    if (!m_handle) {
        m_query.bindValue(column, value);
        return;
    }
    QVariant &kept = m_values[size_t(column)];
    kept = value;
    // SQLite parameters count from 1, so column 0 binds index 1.
    const int index = column + 1;
    if (isNullValue(kept)) {
        sqlite3_bind_null(m_statement, index);
        return;
    }
    switch (kept.typeId()) {
    case QMetaType::QString: {
        const QString *text = static_cast<const QString *>(kept.constData());
        // SQLITE_STATIC is valid because the pointer is into kept, which stays in m_values until
        // that column is bound again.
        sqlite3_bind_text16(m_statement, index, text->utf16(), int(text->size() * sizeof(QChar)), SQLITE_STATIC);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray *bytes = static_cast<const QByteArray *>(kept.constData());
        sqlite3_bind_blob(m_statement, index, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
        break;
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        sqlite3_bind_int(m_statement, index, kept.toInt());
        break;
    // A UInt above INT_MAX would not fit sqlite3_bind_int, so it goes through the 64-bit bind.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        sqlite3_bind_int64(m_statement, index, kept.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(m_statement, index, kept.toDouble());
        break;
    default:
        // Any other type is bound as its text, through the QString case.
        kept = kept.toString();
        bind(column, kept);
        break;
    }
}

bool PreparedInsert::exec()
{
    if (!m_handle)
        return m_query.exec();
    const bool done = sqlite3_step(m_statement) == SQLITE_DONE;
    if (!done)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
    // The reset lets the next row step the same statement, whether or not this row's step
    // succeeded.
    sqlite3_reset(m_statement);
    return done;
}

QString PreparedInsert::errorText() const
{
    if (!m_handle)
        return m_query.lastError().text();
    // The message saved at the failed step is preferred over the handle's current one.
    return m_error.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(m_handle)) : m_error;
}
