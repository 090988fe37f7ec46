#include "catalogfixture.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

namespace Testing {

namespace {

const QHash<QString, int> &tableWidths()
{
    static const QHash<QString, int> widths = {
        {QStringLiteral("software_info"), 1},         {QStringLiteral("generalSetting"), 23},
        {QStringLiteral("knx_project"), 16},          {QStringLiteral("rs485_project"), 30},
        {QStringLiteral("layout"), 26},               {QStringLiteral("ControlUISetting_KNX"), 17},
        {QStringLiteral("ControlUISetting_RS485"), 17}, {QStringLiteral("catalog_knx"), 7},
        {QStringLiteral("panel_use_tab"), 3},
    };
    return widths;
}

} // namespace

CatalogFixture::CatalogFixture(const QString &path, const QSet<QString> &skipTables)
    : m_path(path)
    , m_connection(QStringLiteral("catalogfixture:") + path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    m_open = db.open();
    QVERIFY2(m_open, qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    for (auto it = tableWidths().cbegin(); it != tableWidths().cend(); ++it) {
        if (skipTables.contains(it.key()))
            continue;
        QStringList columns;
        for (int i = 0; i < it.value(); ++i)
            columns << QStringLiteral("c%1").arg(i);
        QVERIFY(query.exec(QStringLiteral("create table %1 (%2)").arg(it.key(), columns.join(u','))));
    }
}

CatalogFixture::~CatalogFixture()
{
    finish();
}

void CatalogFixture::insert(const QString &table, const QVariantList &values)
{
    const int width = tableWidths().value(table);
    QStringList marks;
    for (int i = 0; i < width; ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("insert into %1 values (%2)").arg(table, marks.join(u',')));
    for (int i = 0; i < width; ++i)
        query.addBindValue(i < values.size() ? values.at(i) : QVariant(QString()));
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

void CatalogFixture::finish()
{
    if (!m_open)
        return;
    m_open = false;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

} // namespace Testing
