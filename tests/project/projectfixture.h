/*
 * Gives each test a temporary project folder with the image subfolders the reader looks into, and
 * a "panel.db" the test builds one statement at a time. Tables come from the KNX or RS485 schema
 * sets, rows from value lists, and pages from addPages. read runs ProjectReader on the folder and
 * copies its outcome into public fields, which the test checks afterwards.
 */
#pragma once

// A project folder in a temporary directory with a "panel.db" that a test builds table by
// table, and the image folders the reader looks into.

#include "model/panelrecord.h"
#include "model/projectrecords.h"
#include "project/projectreader.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>

#include "panelschemas.h"

class ProjectFixture
{
public:
    ProjectFixture()
    {
        QDir root(m_dir.path());
        for (const char *sub : {"images/switch", "images/lighting", "images/curtain", "images/scene",
                                "images/customize", "images/onescene", "images/screensaver",
                                "images/general", "images/catalog"})
            root.mkpath(QString::fromLatin1(sub));
    }

    QString path() const { return m_dir.path(); }
    QString databasePath() const { return path() + QStringLiteral("/panel.db"); }
    QString file(const QString &relative) const { return path() + QLatin1Char('/') + relative; }

    // Runs statements (values bound in order) on the project database; false names the
    // failure in lastError.
    bool exec(const QString &statement, const QVariantList &values = {})
    {
        bool ok = false;
        {
            // The connection is added and removed on every call, so no connection stays open
            // between statements.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(databasePath());
            if (db.open()) {
                // db and query live in this inner block so they are gone before removeDatabase
                // runs; otherwise Qt reports the "fixture" connection as still in use.
                QSqlQuery query(db);
                query.prepare(statement);
                for (const QVariant &value : values)
                    query.addBindValue(value);
                ok = query.exec();
                lastError = query.lastError().text();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        return ok;
    }

    bool create(const QString &table, bool rs485 = false)
    {
        const QHash<QString, QString> &schemas = rs485 ? PanelSchemas::rs485() : PanelSchemas::knx();
        // A table missing from the RS485 set falls back to its KNX schema; a table in neither set
        // gives an empty statement, and exec then returns false.
        const QString statement = schemas.value(table, PanelSchemas::knx().value(table));
        return exec(statement);
    }

    bool insert(const QString &table, const QVariantList &values)
    {
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        // For example, three values give "insert into t values (?,?,?)", bound in order by exec.
        return exec(QStringLiteral("insert into %1 values (%2)").arg(table, marks.join(QLatin1Char(','))), values);
    }

    // A row of count values, all fill, with the given columns set.
    static QVariantList row(int count, const QMap<int, QVariant> &set, const QVariant &fill = 0)
    {
        QVariantList values;
        for (int i = 0; i < count; ++i)
            values << set.value(i, fill);
        return values;
    }

    // Pages 1 to count in the page table of the set: a control stands only on a page the
    // project has.
    bool addPages(int count, bool rs485 = false)
    {
        if (!create(rs485 ? QStringLiteral("page_setting") : QStringLiteral("page_name"), rs485))
            return false;
        for (int i = 1; i <= count; ++i) {
            // The RS485 page_setting row has four columns; page 2 becomes (2, '1', 'p2', NULL),
            // while KNX gives (2, 'p2').
            const QString statement = rs485 ? QStringLiteral("insert into page_setting values (%1, '1', 'p%1', NULL)")
                                            : QStringLiteral("insert into page_name values (%1, 'p%1')");
            if (!exec(statement.arg(i)))
                return false;
        }
        return true;
    }

    void touch(const QString &relative)
    {
        QFile f(file(relative));
        // The file holds only the three bytes "png"; the test needs it to exist.
        if (f.open(QIODevice::WriteOnly))
            f.write("png");
    }

    bool read(Parameter_S &project, const Panel_S &panel)
    {
        ProjectReader reader(path(), panel);
        const bool ok = reader.readFile(&project);
        // The reader's texts and panel are copied here because the reader is destroyed when read
        // returns.
        errorText = reader.errorText();
        warningText = reader.warningText();
        readPanel = reader.panel();
        customTexts = reader.customTexts();
        customTextsRead = reader.customTextsRead();
        return ok;
    }

    QString lastError;
    QString errorText;
    QString warningText;
    Panel_S readPanel;
    QStringList customTexts;
    bool customTextsRead = false;

private:
    // The folder and everything in it are deleted when the fixture is destroyed.
    QTemporaryDir m_dir;
};
