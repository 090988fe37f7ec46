/*
 * Builds a throwaway SQLite panel catalogue for tests and loads one through the panel catalogue.
 * The constructor starts from a fresh file and creates every described table except the skipped
 * ones, under a connection named after the path. It records each table's described column order
 * and the order the columns are actually stored in. insert takes values in described order and
 * binds each one to its stored column by name. finish closes and removes the connection, and the
 * destructor calls it, so calling it early releases the file for the catalogue to read.
 * copyArranged rewrites a copy's tables with their columns in another order, and
 * CatalogueContents::load points the catalogue at a file for a single setPanel call.
 */
#include "catalogfixture.h"

#include "model/cataloguetables.h"
#include "model/panelparameter.h"

#include <QFile>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace Testing {

CatalogFixture::CatalogFixture(const QString &path, const QSet<QString> &skipTables, Arrange arrange)
    : m_path(path)
    , m_connection(QStringLiteral("catalogfixture:") + path)
{
    // A fresh file each time: a table left by an earlier fixture would refuse its creation.
    QFile::remove(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    m_open = db.open();
    // On failure QVERIFY2 leaves the constructor early with no tables made, and m_open stays
    // false, so finish does nothing.
    QVERIFY2(m_open, qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    for (const CatalogueColumns &table : CatalogueTables::all()) {
        // The described order is kept even for skipped tables; only m_stored lacks them.
        m_described.insert(table.name(), table.columnNames());
        if (skipTables.contains(table.name()))
            continue;
        // Without arrange the stored order is the described one; columns are created without
        // types.
        const QStringList stored = arrange ? arrange(table.name(), table.columnNames()) : table.columnNames();
        m_stored.insert(table.name(), stored);
        QVERIFY(query.exec(QStringLiteral("create table %1 (%2)").arg(table.name(), stored.join(u','))));
    }
}

CatalogFixture::~CatalogFixture()
{
    finish();
}

void CatalogFixture::insert(const QString &table, const QVariantList &values)
{
    // An unknown table yields empty lists from both hashes.
    const QStringList described = m_described.value(table);
    const QStringList stored = m_stored.value(table);
    QStringList marks;
    for (qsizetype i = 0; i < stored.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, stored.join(u','), marks.join(u',')));
    for (const QString &column : stored) {
        // Values are found by name: with described a,b,c and stored c,a, the bound values are
        // values[2] then values[0].
        const qsizetype i = described.indexOf(column);
        // A column beyond the end of values, or one missing from the description, gets an empty
        // text.
        query.addBindValue(i >= 0 && i < values.size() ? values.at(i) : QVariant(QString()));
    }
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

void CatalogFixture::finish()
{
    // A second call, or a call after a failed open, returns here, so the destructor may follow an
    // explicit finish.
    if (!m_open)
        return;
    m_open = false;
    // Passing false fetches the connection without opening it again just to close it.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void CatalogFixture::copyArranged(const QString &from, const QString &to, const Arrange &arrange)
{
    QFile::remove(to);
    QVERIFY(QFile::copy(from, to));
    // The copy keeps the source's permissions, which may be read-only; owner write is needed to
    // rebuild its tables.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    const QString connection = QStringLiteral("catalogfixture:") + to;
    {
        // The handle lives in its own scope so no QSqlDatabase still refers to the connection when
        // removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(to);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        for (const CatalogueColumns &table : CatalogueTables::all()) {
            const QString name = table.name();
            const QString columns = arrange(name, table.columnNames()).join(u',');
            // Each table is rebuilt as "arranged" with the selected columns in the new order, then
            // swapped in by drop and rename; every described table must exist in the source, or
            // this step fails.
            QVERIFY2(query.exec(QStringLiteral("create table arranged as select %1 from %2").arg(columns, name)),
                     qPrintable(query.lastError().text()));
            QVERIFY(query.exec(QStringLiteral("drop table %1").arg(name)));
            QVERIFY(query.exec(QStringLiteral("alter table arranged rename to %1").arg(name)));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

QStringList reversedColumns(const QString &, const QStringList &columns)
{
    QStringList reversed;
    // The table name is ignored; c,b,a comes out of a,b,c.
    for (auto it = columns.crbegin(); it != columns.crend(); ++it)
        reversed << *it;
    return reversed;
}

CatalogueContents CatalogueContents::load(const QString &path, const Panel_S &panel)
{
    PanelParameter *catalogue = PanelParameter::instance();
    // The current file is restored right after setPanel, so only this one load reads path; the
    // loaded fields stay on the shared instance and are copied out below.
    const QString previous = PanelParameter::catalogueFile();
    PanelParameter::setCatalogueFile(path);
    catalogue->setPanel(panel);
    PanelParameter::setCatalogueFile(previous);
    return {catalogue->software_version, catalogue->ui_setting,    catalogue->layout_setting,
            catalogue->control_ui_setting, catalogue->panel_models, catalogue->catalog_knx,
            catalogue->panel_use_list};
}

} // namespace Testing
