#pragma once

// A small panel catalogue written by a test: every table of "setting.db" with the columns of
// the catalogue's description, filled row by row with values in the description's column
// order. Values a row leaves out are empty texts. A test may have a table's columns stored in
// another order, or leave some out, to see that they are found by name.

#include "model/panelcatalogrecords.h"
#include "model/panelrecord.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace Testing {

class CatalogFixture
{
public:
    // The columns a table is stored with, given the table's name and its described columns.
    using Arrange = std::function<QStringList(const QString &table, const QStringList &columns)>;

    // Creates the file with every table except those named in skipTables.
    explicit CatalogFixture(const QString &path, const QSet<QString> &skipTables = {}, Arrange arrange = {});
    ~CatalogFixture();

    void insert(const QString &table, const QVariantList &values);
    // Writes the rows and releases the file, so the catalogue can open it.
    void finish();

    QString path() const { return m_path; }

    // A copy of the catalogue at from, written to to, with the columns of every described
    // table stored as arrange says; values stay as stored.
    static void copyArranged(const QString &from, const QString &to, const Arrange &arrange);

private:
    QString m_path;
    QString m_connection;
    QHash<QString, QStringList> m_described;
    QHash<QString, QStringList> m_stored;
    bool m_open = false;
};

// Every column order reversed.
QStringList reversedColumns(const QString &table, const QStringList &columns);

// Everything the panel catalogue loaded, to compare two loads as a whole.
struct CatalogueContents
{
    QString software_version;
    PanelUiSetting ui;
    LayoutSetting layout;
    ControlUiSetting controls;
    PanelModelList models;
    CatalogKnxSetting catalog;
    QList<PanelUseEntry> uses;

    // The contents of the catalogue at path, loaded for panel; the catalogue then reads its
    // previous file again at the next load.
    static CatalogueContents load(const QString &path, const Panel_S &panel);
};

} // namespace Testing

PANEL_RECORD_EQ(Testing::CatalogueContents, r.software_version, r.ui, r.layout, r.controls, r.models, r.catalog,
                r.uses)
