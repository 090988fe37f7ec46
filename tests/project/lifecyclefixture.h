#pragma once

// Stand-ins for what surrounds the project life cycle: a panel catalogue of a few models,
// a writer and reader that keep the page names in "panel.db", and a main window that
// answers every signal the way the real one does. Each one writes what it saw into one
// event list, so a test reads the whole conversation in order.

#include "export/savestaging.h"
#include "model/projectrecords.h"
#include "project/databasehandler.h"
#include "project/databasereaderlink.h"
#include "project/databasewriterlink.h"
#include "project/modelcatalogue.h"
#include "project/mydatabase.h"

#include <QAction>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace Testing {

// Alpha exists only as a KNX panel; Beta is offered for both families, Gamma only as RS485,
// Delta only as KNX; Eps has an RS485 twin but no row saying which families it offers.
class ScriptedCatalogue : public ModelCatalogue
{
public:
    explicit ScriptedCatalogue(QStringList *events) : m_events(events)
    {
        m_models = {{"Alpha", QSize(320, 240), 0},   {"Beta", QSize(480, 272), 1},
                    {"Gamma", QSize(800, 480), 2},   {"Delta", QSize(1024, 600), 3},
                    {"Eps", QSize(272, 480), 4},     {"R-Beta", QSize(480, 272), 51},
                    {"R-Gamma", QSize(800, 480), 52}, {"R-Delta", QSize(1024, 600), 53},
                    {"R-Eps", QSize(272, 480), 54}};
        m_families = {{0, {true, false}}, {1, {true, true}}, {2, {false, true}}, {3, {true, false}}};
    }

    QList<PanelModel> models() const override { return m_models; }
    bool familiesOf(int type, bool *knx, bool *rs485) const override
    {
        if (!m_families.contains(type))
            return false;
        *knx = m_families.value(type).first;
        *rs485 = m_families.value(type).second;
        return true;
    }
    bool isRs485Size(const QSize &size) const override
    {
        for (const PanelModel &model : m_models) {
            if (model.type > 49 && model.size == size)
                return true;
        }
        return false;
    }
    // Like the real catalogue, loading takes the default connection and leaves it closed.
    void setPanel(const Panel_S &panel) override
    {
        current = panel;
        m_events->append(QStringLiteral("model:%1").arg(panel.panel_type));
        DatabaseHandler::closeDatabase();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        db.close();
    }
    void reloadLayoutList() override { ++layoutReloads; }

    Panel_S current{0, QSize(320, 240)};
    int layoutReloads = 0;

private:
    QStringList *m_events;
    QList<PanelModel> m_models;
    QMap<int, QPair<bool, bool>> m_families;
};

// Keeps the panel type and the page names in "panel.db", enough to see a project come back.
class ScriptedStore : public DatabaseWriterLink, public DatabaseReaderLink
{
public:
    explicit ScriptedStore(ScriptedCatalogue *catalogue) : m_catalogue(catalogue) {}

    bool write(const Parameter_S &param, const QString &projectDir, SaveStaging *staging, QString *error) override
    {
        QSqlDatabase db = QSqlDatabase::database();
        // The save writes the project's "panel.db" under its staging name.
        const QString database = projectDir + QStringLiteral("/panel.db");
        const bool staged = staging && staging->isStaged(database)
                            && QFileInfo(db.databaseName()).absolutePath() == QFileInfo(database).absolutePath();
        writtenTo << (staged ? database : db.databaseName());
        modelsAtWrite << m_catalogue->current.panel_type;
        if (failWrite || !db.isOpen() || !staged) {
            *error = QStringLiteral("disk full");
            return false;
        }
        QSqlQuery query(db);
        query.exec(QStringLiteral("drop table if exists panel_type"));
        query.exec(QStringLiteral("drop table if exists page"));
        query.exec(QStringLiteral("create table panel_type(type text)"));
        query.exec(QStringLiteral("create table page(name text)"));
        query.exec(QStringLiteral("insert into panel_type values('%1')").arg(param.panel_s.panel_type));
        for (const PageInfo_S &page : param.page_s.page_l) {
            query.prepare(QStringLiteral("insert into page values(?)"));
            query.addBindValue(page.page_name);
            query.exec();
        }
        return true;
    }

    bool read(const QString &projectDir, const Panel_S &panel, Parameter_S *project,
              QString *error, QString *warning) override
    {
        readFrom << projectDir;
        if (failRead) {
            *error = QStringLiteral("table page is damaged");
            return false;
        }
        warning->clear();
        Parameter_S result;
        result.panel_s = panel;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
            db.setDatabaseName(projectDir + QStringLiteral("/panel.db"));
            db.open();
            QSqlQuery query(QStringLiteral("select name from page"), db);
            while (query.next()) {
                PageInfo_S page;
                page.page_number = result.page_s.page_l.size() + 1;
                page.page_name = query.value(0).toString();
                result.page_s.page_l << page;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        *project = result;
        return true;
    }

    bool failWrite = false;
    bool failRead = false;
    QStringList writtenTo;
    QList<int> modelsAtWrite;
    QStringList readFrom;

private:
    ScriptedCatalogue *m_catalogue;
};

// Answers MyDatabase the way the main window does, nested inside each signal, and gathers
// the shown project for a save.
class ScriptedWindow : public QObject
{
public:
    ScriptedWindow(MyDatabase *db, QStringList *events) : m_db(db), m_events(events)
    {
        connect(db, &MyDatabase::eNew, this, [this](Panel_S panel) {
            m_events->append(QStringLiteral("new:%1").arg(panel.panel_type));
            shown = Parameter_S();
            shown.panel_s = panel;
            m_db->setPanel(panel);
            m_db->sNewOver();
        });
        connect(db, &MyDatabase::eOpen, this, [this](Parameter_S *record) {
            m_events->append(QStringLiteral("open"));
            shown = *record;
            m_db->sChangePageNumFlg(!shown.page_s.page_l.isEmpty());
            m_db->sOpenOver();
        });
        connect(db, &MyDatabase::eClose, this, [this]() {
            m_events->append(QStringLiteral("close"));
            shown = Parameter_S();
            m_db->sChangePageNumFlg(false);
            m_db->sCloseOver();
        });
        db->setGatherer([this]() {
            m_events->append(QStringLiteral("gather"));
            return shown;
        });
        connect(db, &MyDatabase::eSetRecentFile, this, [this](QString path) {
            m_events->append(QStringLiteral("recent:") + path);
            m_db->setNewProjectFlag(false);
        });
        connect(db, &MyDatabase::eQuitProgram, this, [this](bool restart) {
            m_events->append(restart ? QStringLiteral("restart") : QStringLiteral("quit"));
        });
    }

    // The user adds a page (which the page list reports) and so changes the project.
    void addPage(const QString &name)
    {
        PageInfo_S page;
        page.page_number = shown.page_s.page_l.size() + 1;
        page.page_name = name;
        shown.page_s.page_l << page;
        m_db->sChangePageNumFlg(true);
        m_db->sChangeNeedSave();
    }

    QStringList pageNames() const
    {
        QStringList names;
        for (const PageInfo_S &page : shown.page_s.page_l)
            names << page.page_name;
        return names;
    }

    // A menu entry: New Project entries by their text, recent entries by their path.
    void trigger(const QString &text, void (MyDatabase::*slot)())
    {
        QAction action(text);
        connect(&action, &QAction::triggered, m_db, slot);
        action.trigger();
    }

    Parameter_S shown;

private:
    MyDatabase *m_db;
    QStringList *m_events;
};

} // namespace Testing
