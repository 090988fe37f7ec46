#pragma once

// What every table reader of a project read shares: the open database, the panel the
// project is read for (the one each new control record takes), the project's image
// folders, the rules that turn a stored image number back into a path, and the first
// failure met. Kept for one read only.

#include "export/storedtable.h"
#include "model/pageroom.h"
#include "model/panelrecord.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Appends one control of a page to its kind list, in the order the rows come.
template<typename List, typename Record>
void appendPageEntry(List &list, int page, const Record &record)
{
    typename List::value_type entry;
    entry.page = page;
    entry.node = record;
    list.append(entry);
}

// A row of a kind table that starts from a fresh record of the panel.
template<typename Row, typename Record>
Row rowStartingWith(const Record &record)
{
    Row row;
    row.record = record;
    return row;
}

class ReaderContext
{
    Q_DECLARE_TR_FUNCTIONS(ReaderContext)

public:
    ReaderContext(const QSqlDatabase &db, const QString &projectDir, const Panel_S &panel);

    // Whether the file holds the table at all. A missing table leaves its fields with the
    // values the read started from.
    bool hasTable(const QString &table) const;
    bool hasAnyTable(const QStringList &tables) const;
    // How many rows the table holds; -1, with the failure kept, when it cannot be counted.
    int rowCount(const QString &table);

    // Runs "select * from <table>" and hands every row to the reader in row order, as the
    // values of the named columns in their order: a column the file lacks gives an invalid
    // value, so the reader leaves what it would fill as it was. A missing table gives no
    // row and true; a table that exists but cannot be read means the file is damaged: the
    // failure is kept and the result is false. Rows beyond what the panel can hold of the
    // table are counted as dropped and never handed on, so a file of a million rows costs
    // no more than one the panel can show.
    bool forEachRow(const QString &table, const QStringList &columns,
                    const std::function<void(const QVariantList &)> &reader);

    // Pages and the controls on them are kept as far as the panel holds them
    // (model/pageroom.h). Rows of any other table: far more than the panel's lists hold, few
    // enough to read in a moment.
    static constexpr int maxListRows = 1000;

    // The page numbers of the project's pages, known before any control is read.
    void setPageNumbers(const QList<int> &numbers);
    // Whether a control of the kind table may stand on the page: the page exists and still
    // has room for it. A control that may not is counted as dropped.
    bool placeOnPage(const QString &table, int page);
    // What the read left out, by kind (or table) in the user's words, with how many.
    QMap<QString, int> dropped() const;

    // Every row of a described table, read over a copy of start and handed to done.
    template<typename Row, typename Done>
    bool readRows(const StoredTable<Row> &table, const Row &start, Done done)
    {
        return forEachRow(table.name(), table.columnNames(), [&](const QVariantList &values) {
            Row row = start;
            table.read(values, row);
            done(row);
        });
    }

    // A table of one row read over target; where a file holds more rows, the last one wins.
    template<typename Row>
    bool readOver(const StoredTable<Row> &table, Row &target)
    {
        return readRows(table, target, [&](const Row &row) { target = row; });
    }

    // The first row only, for the tables of one row.
    template<typename Row, typename Done>
    bool readFirstRow(const StoredTable<Row> &table, const Row &start, Done done)
    {
        bool first = true;
        return readRows(table, start, [&](Row &row) {
            if (first)
                done(row);
            first = false;
        });
    }

    // The controls of a kind table: every row is one control of the page it names, read
    // over a fresh record, completed by finish(context, row) and appended in row order.
    template<typename Row, typename List, typename Finish>
    bool readPageEntries(const StoredTable<Row> &table, const decltype(Row::record) &fresh, List &list,
                         Finish finish)
    {
        return readRows(table, rowStartingWith<Row>(fresh), [&](Row &row) {
            // Checked before finish: a control that is not taken decodes no image.
            if (!placeOnPage(table.name(), row.page))
                return;
            finish(*this, row);
            appendPageEntry(list, row.page, row.record);
        });
    }
    template<typename Row, typename List>
    bool readPageEntries(const StoredTable<Row> &table, const decltype(Row::record) &fresh, List &list)
    {
        return readPageEntries(table, fresh, list, [](const ReaderContext &, Row &) {});
    }

    // A list the file holds whole: a file with the table replaces the list (none of the
    // entries a new project starts with survive), a file without it keeps the list. Each
    // row is read over start and take(row) gives the entry.
    template<typename List, typename Row, typename Take>
    bool readList(const StoredTable<Row> &table, const Row &start, List &list, Take take)
    {
        if (hasTable(table.name()))
            list.clear();
        return readRows(table, start, [&](Row &row) { list.append(take(row)); });
    }

    Panel_S panel;                    // the panel each new control record takes
    QStringList customTexts;          // the custom panel texts of "images/custom.ini"
    bool customTextsRead = false;     // true when the custom texts list was replaced

    QString failure() const { return m_failure; }
    // Keeps the first failure; always false.
    bool fail(const QString &why);

    // Image folders of the project ("images/switch" and so on).
    QString imageFolder(const QString &subFolder) const;

    // An image stored as a number. Above 99 it names a file the writer copied into the
    // project: fileForm (with %1 for the number) in folder, taken only when the file
    // exists. Up to 99 it names the built-in image that builtIn(n) gives (builtInOr).
    // Otherwise fallback, the kind's default image.
    QString storedImage(const QVariant &stored, const QString &folder, const QString &fileForm,
                        const std::function<QString(int)> &builtIn, const QString &fallback) const;
    // The same for the images most tables hold: the project's files in the image folder
    // subFolder, the built-in ones the model's image set of that name.
    QString storedModelImage(const QVariant &stored, const QString &subFolder, const QString &set,
                             const QString &fallback,
                             const QString &fileForm = QStringLiteral("%1.png")) const;

    // The path when its file exists, otherwise the fallback.
    static QString existingOr(const QString &path, const QString &fallback);
    // A built-in image of the model: the fallback when the model has no such image.
    static QString builtInOr(const QString &path, const QString &fallback);

    // True for the plain image names the panel database may hold ("o_5", "icon3", "12"):
    // nothing that could lead a path out of its folder.
    static bool isPlainImageName(const QString &name);

private:
    QSqlDatabase m_db;
    QString m_projectDir;
    QSet<QString> m_tables;
    QString m_failure;
    QSet<int> m_pages;
    // Per page number, the controls already placed on it: full-page ones and the others.
    QMap<int, int> m_fullPageControls;
    QMap<int, int> m_gridControls;
    // Per table, the rows left out.
    QMap<QString, int> m_dropped;
};
