/*
 * Holds the shared state of one project read and the rules the table readers apply through it. The
 * constructor takes a snapshot of the file's tables and views, and every later `hasTable` check
 * and row read relies on that snapshot. `forEachRow` hands each table's rows to a reader up to a
 * per-table limit. `placeOnPage` admits each control only when its page is known and still has
 * room, so `setPageNumbers` has to come before any control is read. Rows that are left out are
 * counted per table, and `dropped` reports those counts in the user's words. `fail` keeps only the
 * first failure, and the image helpers turn stored numbers and names into existing paths or
 * defaults.
 */
#include "project/readercontext.h"

#include "export/paneltables.h"
#include "export/storedvalue.h"
#include "model/panelparameter.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The tables whose rows are controls on pages, with the kind in the user's words.
struct KindTable
{
    // The database table name, compared exactly against the names the file holds.
    const char *table;
    const char *kind;
    // Selects both the room a page has for this kind and which per-page counter `placeOnPage`
    // uses.
    bool fillsPage;
};

// Several tables share one user name ("light" and "dimming", "ac_page" and "aircondiction"), so
// `dropped` adds their counts under that single name.
const KindTable kindTables[] = {
    {"switch", QT_TRANSLATE_NOOP("ReaderContext", "switch"), false},
    {"light", QT_TRANSLATE_NOOP("ReaderContext", "dimming"), false},
    {"dimming", QT_TRANSLATE_NOOP("ReaderContext", "dimming"), false},
    {"curtain", QT_TRANSLATE_NOOP("ReaderContext", "curtain"), false},
    {"scene", QT_TRANSLATE_NOOP("ReaderContext", "scene"), false},
    {"customize", QT_TRANSLATE_NOOP("ReaderContext", "customize"), false},
    {"thermostat", QT_TRANSLATE_NOOP("ReaderContext", "HVAC"), true},
    {"ac_page", QT_TRANSLATE_NOOP("ReaderContext", "air condition"), true},
    {"aircondiction", QT_TRANSLATE_NOOP("ReaderContext", "air condition"), true},
    {"background_music", QT_TRANSLATE_NOOP("ReaderContext", "background music"), true},
    {"meter_air", QT_TRANSLATE_NOOP("ReaderContext", "air meter"), true},
    {"rgb_page", QT_TRANSLATE_NOOP("ReaderContext", "RGB"), true},
};

// Linear search that returns a pointer into the static array, or nullptr for any table not listed
// as a control kind.
const KindTable *kindTable(const QString &table)
{
    for (const KindTable &kind : kindTables) {
        if (table == QLatin1String(kind.table))
            return &kind;
    }
    return nullptr;
}

// The other tables: what one of their rows is, in the words of the general settings
// window. A table of one row holds a set of settings; its further rows are extra sets.
struct ListTable
{
    const char *table;
    const char *entry;
};

const ListTable listTables[] = {
    {"IntelligentScene", QT_TRANSLATE_NOOP("ReaderContext", "scene time entry")},
    {"time_switch_list", QT_TRANSLATE_NOOP("ReaderContext", "time switch entry")},
    {"logic_function_list", QT_TRANSLATE_NOOP("ReaderContext", "logic function")},
    {"DragDownPage_custom", QT_TRANSLATE_NOOP("ReaderContext", "scene of the drag-down page")},
    {"home_page", QT_TRANSLATE_NOOP("ReaderContext", "catalogue page entry")},
    {"language", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the panel texts")},
    {"general", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the general settings")},
    {"system_setting", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the system settings")},
    {"screen_saver", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the screen-saver settings")},
    {"ScenarioMode", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the drag-down page settings")},
    {"time_switch_setting", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the time switch settings")},
    {"panel_setting", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the panel settings")},
    {"catalogue", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the quick navigation page")},
    {"page_layouts", QT_TRANSLATE_NOOP("ReaderContext", "extra set of the page layouts")},
};

// Returns the untranslated text; callers pass it through `tr`, as `dropped` does.
const char *listEntry(const QString &table)
{
    for (const ListTable &list : listTables) {
        if (table == QLatin1String(list.table))
            return list.entry;
    }
    return nullptr;
}

bool isPageTable(const QString &table)
{
    return table == QLatin1String("page_name") || table == QLatin1String("page_setting");
}

int roomOnAPage(const KindTable &kind)
{
    return PageRoom::controlsOfKind(kind.fillsPage);
}

// The checks run in order: control kinds, then pages, then the drag-down page, then any other
// table. For example, a fill-page kind with 4 pages and room for 1 each would get a limit of 4.
int rowLimit(const QString &table)
{
    if (const KindTable *kind = kindTable(table))
        return PageRoom::pages * roomOnAPage(*kind);
    if (isPageTable(table))
        return PageRoom::pages;
    if (table == PanelTables::dragDownPage().name())
        return PageRoom::dropDownScenes;
    return ReaderContext::maxListRows;
}

} // namespace

// Tables created after construction are never seen, because `m_tables` is not refreshed.
ReaderContext::ReaderContext(const QSqlDatabase &db, const QString &projectDir, const Panel_S &panelRecord)
    : panel(panelRecord)
    , m_db(db)
    , m_projectDir(projectDir)
{
    // Views count too: a hand-edited file may hold one under a table's name.
    const QStringList tables = m_db.tables(QSql::TableType(QSql::Tables | QSql::Views));
    m_tables = QSet<QString>(tables.cbegin(), tables.cend());
}

bool ReaderContext::hasTable(const QString &table) const
{
    return m_tables.contains(table);
}

bool ReaderContext::hasAnyTable(const QStringList &tables) const
{
    for (const QString &table : tables) {
        if (hasTable(table))
            return true;
    }
    return false;
}

// Returns -1 both when the query fails and when it yields no row, and the failure is kept in
// either case.
int ReaderContext::rowCount(const QString &table)
{
    QSqlQuery query(m_db);
    // Table names are the fixed names of the panel database, never input.
    if (!query.exec(QStringLiteral("select count(*) from ") + table) || !query.next()) {
        fail(tr("The table \"%1\" cannot be read: %2").arg(table, query.lastError().text()));
        return -1;
    }
    return query.value(0).toInt();
}

bool ReaderContext::forEachRow(const QString &table, const QStringList &columns,
                               const std::function<void(const QVariantList &)> &reader)
{
    // A missing table counts as success with no rows, so the fields keep their starting values.
    if (!hasTable(table))
        return true;
    QSqlQuery query(m_db);
    // Rows are only stepped through once, so forward-only lets the driver skip caching them.
    query.setForwardOnly(true);
    // Table names are the fixed names of the panel database, never input.
    if (!query.exec(QStringLiteral("select * from ") + table))
        return fail(tr("The table \"%1\" cannot be read: %2").arg(table, query.lastError().text()));
    // Where each column stands in the file's table, once for all its rows.
    const QSqlRecord layout = query.record();
    // One entry per requested column, in request order; `indexOf` gives -1 for a column the table
    // lacks.
    QList<int> positions;
    positions.reserve(columns.size());
    for (const QString &column : columns)
        positions.append(layout.indexOf(column));
    // Rows past the limit are still stepped through so they can be counted, but they are never
    // decoded. With a limit of 1000 and 1003 rows, 3 are recorded as dropped.
    const int limit = rowLimit(table);
    int rows = 0;
    QVariantList values;
    while (query.next()) {
        if (++rows > limit) {
            ++m_dropped[table];
            continue;
        }
        // The list is reused across rows; the reader gets it by const reference for that call
        // only.
        values.clear();
        for (int position : std::as_const(positions))
            values.append(position < 0 ? QVariant() : query.value(position));
        reader(values);
    }
    // Checked after the loop because an error while stepping ends `next()` just as the end of the
    // data does.
    if (query.lastError().isValid())
        return fail(tr("The table \"%1\" cannot be read: %2").arg(table, query.lastError().text()));
    return true;
}

// Later failures are ignored, so the message shown is the first cause. Returning false lets
// callers write `return fail(...)`.
bool ReaderContext::fail(const QString &why)
{
    if (m_failure.isEmpty())
        m_failure = why;
    return false;
}

void ReaderContext::setPageNumbers(const QList<int> &numbers)
{
    m_pages = QSet<int>(numbers.cbegin(), numbers.cend());
}

// Tables that are not control kinds are always accepted and never counted here.
bool ReaderContext::placeOnPage(const QString &table, int page)
{
    const KindTable *kind = kindTable(table);
    if (!kind)
        return true;
    // A control whose page number is not among the known pages is dropped.
    if (m_pages.contains(page)) {
        // `operator[]` creates a zero count for a page the first time a control is placed on it.
        // Grid and full-page controls are counted separately on the same page.
        int &held = (kind->fillsPage ? m_fullPageControls : m_gridControls)[page];
        // With room for 6, the seventh control of that group on the page fails this test and is
        // dropped.
        if (held < roomOnAPage(*kind)) {
            ++held;
            return true;
        }
    }
    ++m_dropped[table];
    return false;
}

// Keys unknown to both tables fall back to naming the raw table. Equal user names from different
// tables are summed.
QMap<QString, int> ReaderContext::dropped() const
{
    QMap<QString, int> byKind;
    for (auto it = m_dropped.cbegin(); it != m_dropped.cend(); ++it) {
        const KindTable *kind = kindTable(it.key());
        QString name;
        if (kind)
            name = tr(kind->kind);
        else if (isPageTable(it.key()))
            name = tr("page");
        else if (const char *entry = listEntry(it.key()))
            name = tr(entry);
        else
            name = tr("entry of the table \"%1\"").arg(it.key());
        byKind[name] += it.value();
    }
    return byKind;
}

QString ReaderContext::imageFolder(const QString &subFolder) const
{
    return subFolder.isEmpty() ? m_projectDir + QStringLiteral("/images")
                               : m_projectDir + QStringLiteral("/images/") + subFolder;
}

// Numbers above 99 name a project file: 150 with "%1.png" gives `folder/150.png` if that file
// exists. Every other number, including 0 and negatives, goes to `builtIn`.
QString ReaderContext::storedImage(const QVariant &stored, const QString &folder,
                                   const QString &fileForm,
                                   const std::function<QString(int)> &builtIn,
                                   const QString &fallback) const
{
    const int number = StoredValue::toInt(stored);
    if (number > 99)
        return existingOr(folder + QLatin1Char('/') + fileForm.arg(number), fallback);
    return builtInOr(builtIn(number), fallback);
}

// The lambda captures `set` by reference, which holds because `storedImage` calls it before
// returning.
QString ReaderContext::storedModelImage(const QVariant &stored, const QString &subFolder,
                                        const QString &set, const QString &fallback,
                                        const QString &fileForm) const
{
    return storedImage(
        stored, imageFolder(subFolder), fileForm,
        [&](int n) { return PanelParameter::instance()->imagePath(set, n); }, fallback);
}

QString ReaderContext::existingOr(const QString &path, const QString &fallback)
{
    return (!path.isEmpty() && QFile::exists(path)) ? path : fallback;
}

// An empty built-in path means the model gave none, so the fallback is used without touching the
// disk.
QString ReaderContext::builtInOr(const QString &path, const QString &fallback)
{
    if (path.isEmpty())
        return fallback;
    // A number the model has no image for gives its default. Where the model's images
    // are not there at all, the default is no better, and the stored choice is kept.
    if (QFile::exists(path) || !QFile::exists(fallback))
        return path;
    return fallback;
}

// The pattern is compiled once. It rejects empty names and any dot, slash or other separator.
bool ReaderContext::isPlainImageName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}
