/*
 * Reads the SQLite catalogue read-only and turns it into one Screen per panel size, each with its
 * control kinds, geometry, image folders, layouts and home-page modes. The two control-kind tables
 * are read first and are the only ones that create Screen entries. The later tables only fill in
 * screens of a size already created, so a row whose size has no kind row is dropped. The first
 * missing table or column stops all further reading and keeps its message. At the end, every
 * screen must have an inch and a positive header height.
 */
#include "catalogue.h"

#include "model/busformat.h"
#include "model/cataloguetables.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

namespace Art {

QString Screen::prefix() const
{
    // Landscape sizes get "_h", portrait sizes "_v" and square sizes no suffix. For example, inch
    // "4" with 480 x 272 gives ":/images/4_inch_h".
    const QString suffix = size.height() < size.width() ? QStringLiteral("_h")
        : size.width() < size.height()                  ? QStringLiteral("_v")
                                                        : QString();
    return QStringLiteral(":/images/%1_inch%2").arg(inch, suffix);
}

QPointF parsePoint(const QString &text)
{
    return CatalogueValue::point(text);
}

QSize parseSize(const QString &text)
{
    return CatalogueValue::size(text);
}

namespace {

// Names are split on '/', sizes on ',' and position groups on '|', and each group's points on ','.
// All are matched by index. A name list of "0" or "" means no items. For "open/close/back" with
// only two size entries, the third item gets an invalid QSize.
QList<SubItem> parseItems(const QString &names, const QString &sizes, const QString &positions)
{
    QList<SubItem> items;
    if (names == QLatin1String("0") || names.isEmpty())
        return items;
    const QStringList nameList = names.split(QLatin1Char('/'));
    const QStringList sizeList = sizes.split(QLatin1Char(','));
    const QStringList groupList = positions.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < nameList.size(); ++i) {
        SubItem item;
        item.name = nameList.at(i);
        item.size = i < sizeList.size() ? parseSize(sizeList.at(i)) : QSize();
        // A missing group becomes an empty string, and its split still yields one element, so the
        // item gets one point parsed from "".
        const QString group = i < groupList.size() ? groupList.at(i) : QString();
        for (const QString &point : group.split(QLatin1Char(',')))
            item.positions.append(parsePoint(point));
        items.append(item);
    }
    return items;
}

// The pointer points into the list, so it is only good until the list is appended to again.
Screen *screenOf(QList<Screen> *screens, const QSize &size)
{
    for (Screen &screen : *screens) {
        if (screen.size == size)
            return &screen;
    }
    return nullptr;
}

} // namespace

// Screens are appended to the list, which is not cleared first. The error text is written only
// when false is returned.
bool readCatalogue(const QString &path, QList<Screen> *screens, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no catalogue at ") + path;
        return false;
    }
    // A named connection leaves the application's default connection alone. It is removed only
    // after the inner block has destroyed every QSqlDatabase handle to it.
    const QString connection = QStringLiteral("drawimages");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // After a failed open, ok is false, so every read call below skips its table and the open
        // error is kept.
        if (!db.open()) {
            *error = db.lastError().text();
            ok = false;
        }
        // Every column is needed too: a picture drawn from an empty value would be wrong.
        const CatalogueReader reader(db, [&](const QString &table, const QString &column) {
            // Only the first failure's message is kept; later missing columns still clear ok but
            // leave the text as it is.
            if (ok)
                *error = QStringLiteral("the catalogue table %1 has no column %2").arg(table, column);
            ok = false;
        });
        // Every table is needed: a picture drawn without its table's row would be wrong.
        auto read = [&](const auto &table, auto visit) {
            // Once ok is false, no further table is read at all.
            if (ok && !reader.rows(table, visit)) {
                *error = QStringLiteral("the catalogue has no table ") + table.name();
                ok = false;
            }
        };
        // The screens a row of a size-matched table belongs to.
        auto forScreensOf = [screens](const QSize &size, auto apply) {
            for (Screen &s : *screens) {
                if (s.size == size)
                    apply(s);
            }
        };

        // Every size of a model, with its kinds; the folder of a KNX kind and its RS485
        // twin is the same, so each folder is drawn once.
        for (const auto *table : {&CatalogueTables::controlKindsKnx(), &CatalogueTables::controlKindsRs485()}) {
            read(*table, [screens](const ControlUiRow &row) {
                // A size is created the first time any kind row names it, so later tables can find
                // it.
                Screen *screen = screenOf(screens, row.panel_size);
                if (!screen) {
                    screens->append(Screen());
                    screen = &screens->last();
                    screen->size = row.panel_size;
                }
                // This is set even when the kind is dropped below as a duplicate folder.
                if (BusFormat::isRs485(row.panel_type))
                    screen->hasRs485 = true;
                Kind kind;
                // The key is the text before the first '/', so "switch/abc" gives "switch".
                kind.key = row.kind.name.section(QLatin1Char('/'), 0, 0);
                kind.size = row.kind.size;
                kind.dir = row.kind.dir;
                kind.paletteIcon = row.kind.text_8;
                kind.count = row.kind.image_count;
                // Sub-items are parsed only when the row says it has them; otherwise the list
                // stays empty.
                if (row.kind.has_items != 0)
                    kind.items = parseItems(row.item_names, row.item_sizes, row.item_positions);
                bool known = false;
                // Kinds are deduplicated by folder. The KNX table is read first, so its kind is
                // the one kept when an RS485 row shares the folder.
                for (const Kind &k : std::as_const(screen->kinds))
                    known = known || k.dir == kind.dir;
                if (!known)
                    screen->kinds.append(kind);
            });
        }

        read(CatalogueTables::generalSetting(), [&](const PanelUiSetting &row) {
            // Scalar fields are overwritten, so if several rows share a size, the last row read
            // wins.
            forScreensOf(row.panel_size, [&row](Screen &s) {
                s.controlSize = row.control_size;
                s.pageBottomPos = row.page_bottom_pos;
                s.headerHeight = row.header_height;
                s.captionHeight = row.caption_height;
                s.pageBottomDir = row.page_bottom_dir;
                s.headerSetDir = row.header_set_dir;
                s.statusImagePos = row.status_image_pos;
            });
        });
        read(CatalogueTables::knxProject(), [&](const PanelUiSetting &row) {
            forScreensOf(row.panel_size, [&row](Screen &s) {
                s.onekeySize = row.knx_size_3;
                s.onekeyDir = row.onekey_dir;
                s.onekeyCount = row.onekey_count;
                s.mainBgDir = row.knx_main_bg_dir;
                s.mainBgCount = row.knx_main_bg_count;
                s.onekeyBgDir = row.knx_onekey_bg_dir;
                s.onekeyBgCount = row.knx_onekey_bg_count;
            });
        });
        read(CatalogueTables::rs485Project(), [&](const PanelUiSetting &row) {
            forScreensOf(row.panel_size, [&row](Screen &s) {
                s.catalogueItemSize = row.rs485_catalogue.item_size;
                s.catalogueIconDir = row.rs485_catalogue.icon_dir;
                s.rs485MainBgDir = row.rs485_main_bg_dir;
                s.rs485MainBgCount = row.rs485_main_bg_count;
                s.rs485OnekeyBgDir = row.rs485_onekey_bg_dir;
                s.rs485OnekeyBgCount = row.rs485_onekey_bg_count;
            });
        });
        read(CatalogueTables::layout(), [&](const LayoutRow &row) {
            forScreensOf(row.panel_size, [&row](Screen &s) {
                Layout layout;
                layout.name = row.name;
                // The name has the form "rows*columns": "2*3" gives 2 rows and 3 columns, and a
                // non-numeric part gives 0.
                layout.rows = layout.name.section(QLatin1Char('*'), 0, 0).toInt();
                layout.columns = layout.name.section(QLatin1Char('*'), 1, 1).toInt();
                for (int style = 0; style < 5; ++style)
                    layout.options[style] = row.divide_options.value(style).split(QLatin1Char('/'));
                s.layouts.append(layout);
            });
        });
        read(CatalogueTables::catalogKnx(), [&](const CatalogKnxRow &row) {
            forScreensOf(row.panel_size, [&row](Screen &s) {
                // The inch is overwritten per row, while each row adds one mode, so a size may get
                // several modes.
                s.inch = row.inch;
                s.catalogueModes.append({row.mode, row.icon_size});
            });
        });
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok) {
        for (const Screen &s : std::as_const(*screens)) {
            // A missing catalog_knx row leaves inch empty, and a missing generalSetting row leaves
            // headerHeight 0. The first screen that fails either check names its size in the
            // message.
            if (s.inch.isEmpty() || s.headerHeight <= 0) {
                *error = QStringLiteral("size %1 x %2 lacks a catalog_knx or generalSetting row")
                             .arg(s.size.width()).arg(s.size.height());
                return false;
            }
        }
    }
    return ok;
}

} // namespace Art
