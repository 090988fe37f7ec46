/*
 * Turns catalogue cells into values and describes the catalogue's tables. A CatalogueQuery selects
 * every stored column of a table and maps each described column to its stored position, so cells()
 * returns the cells in description order, whatever order the file keeps them in. Each table
 * description is a function-local static built on its first call from chained column calls, whose
 * order must match the shipped schema; a column given no reader still keeps its place. The helpers
 * addPanelSize and controlKinds add the columns that several tables share.
 */
#include "model/cataloguetables.h"

#include <QSqlRecord>

// The field of a record that a column fills.
#define AT(path) [](auto &r) -> auto & { return r.path; }

namespace CatalogueValue {

// A cell that does not convert to an integer, such as a null cell or the text "abc", reads as 0;
// "12" reads as 12.
int number(const QVariant &cell)
{
    bool ok = false;
    const int value = cell.toInt(&ok);
    return ok ? value : 0;
}

QString text(const QVariant &cell)
{
    return cell.toString();
}

QPointF point(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    // Any text starting with "/" is 0/0, even "/5".
    if (slash == 0)
        return QPointF(0, 0);
    // A text without "/" is one number used for both coordinates: "7" gives 7/7, and the empty
    // text gives 0/0 because toInt returns 0 when it fails.
    if (slash < 0) {
        const int value = text.toInt();
        return QPointF(value, value);
    }
    // Each side is converted on its own, and a side that is not a number becomes 0, so "3/x" gives
    // 3/0.
    return QPointF(text.left(slash).toInt(), text.mid(slash + 1).toInt());
}

QSize size(const QString &text)
{
    const QPointF p = point(text);
    // The coordinates were read as integers, so the casts lose nothing: "480/272" gives a size of
    // 480 by 272.
    return QSize(int(p.x()), int(p.y()));
}

} // namespace CatalogueValue

CatalogueQuery::CatalogueQuery(const QSqlDatabase &db, const CatalogueColumns &table, const MissingColumn &missing)
    : m_query(db)
{
    // When the file lacks the table, exec fails; the constructor then maps no columns and next()
    // yields no rows.
    m_valid = m_query.exec(QStringLiteral("select * from %1").arg(table.name()));
    if (!m_valid)
        return;
    const QSqlRecord stored = m_query.record();
    // One position is appended for each described column, -1 included, so the positions stay
    // aligned with the column order that CatalogueTable::read walks.
    for (const QString &column : table.columnNames()) {
        const int position = stored.indexOf(column);
        // The caller hears of each lacking column once per query; a caller that passes no callback
        // is told nothing.
        if (position < 0 && missing)
            missing(table.name(), column);
        m_positions.append(position);
    }
}

bool CatalogueQuery::next()
{
    // The validity test keeps a failed query from being stepped.
    return m_valid && m_query.next();
}

QVariantList CatalogueQuery::cells() const
{
    QVariantList cells;
    cells.reserve(m_positions.size());
    for (const int position : m_positions)
        cells.append(position < 0 ? QVariant() : m_query.value(position));
    return cells;
}

namespace CatalogueTables {

namespace {

// The width and height columns of a size-matched table.
template<typename Record, typename At>
void addPanelSize(CatalogueTable<Record> &t, At at)
{
    // Both columns write into the same QSize through the accessor, width first, as the file orders
    // them.
    t.column("width", [at](Record &r, const QVariant &cell) { at(r).setWidth(CatalogueValue::number(cell)); })
        .column("height", [at](Record &r, const QVariant &cell) { at(r).setHeight(CatalogueValue::number(cell)); });
}

// This helper is not static itself. The KNX and RS485 control tables share this column list and
// differ only in name, and each caller keeps its own static copy.
CatalogueTable<ControlUiRow> controlKinds(const char *name)
{
    CatalogueTable<ControlUiRow> t(name);
    // The id column has no reader; it is listed only so that the columns after it keep their
    // places.
    t.column("id").text("model", AT(model));
    addPanelSize(t, AT(panel_size));
    t.number("panel_type", AT(panel_type))
        .text("name", AT(kind.name))
        .size("size", AT(kind.size))
        .text("dir", AT(kind.dir))
        .text("palette_icon", AT(kind.text_8))
        .number("image_count", AT(kind.image_count))
        .number("palette_flag", AT(kind.palette_flag))
        .point("pos", AT(kind.pos))
        .number("enabled", AT(kind.enabled))
        .number("has_items", AT(kind.has_items))
        .text("item_names", AT(item_names))
        .text("item_sizes", AT(item_sizes))
        .text("item_positions", AT(item_positions));
    return t;
}

} // namespace

const CatalogueTable<QString> &softwareInfo()
{
    // The record is the version text itself, so the accessor returns the record unchanged.
    static const CatalogueTable<QString> table =
        CatalogueTable<QString>("software_info").text("version", [](QString &version) -> QString & { return version; });
    return table;
}

const CatalogueTable<PanelUiSetting> &generalSetting()
{
    // An immediately invoked lambda builds the description because it takes several statements; it
    // runs once, on the first call.
    static const CatalogueTable<PanelUiSetting> table = [] {
        CatalogueTable<PanelUiSetting> t("generalSetting");
        t.column("id");
        addPanelSize(t, AT(panel_size));
        t.number("value_3", AT(general_value_3))
            .size("control_size", AT(control_size))
            .point("page_bottom_pos", AT(page_bottom_pos))
            .size("box_size", AT(box_size))
            .point("header_name_pos", AT(header_name_pos))
            .point("header_time_pos", AT(header_time_pos))
            .point("onekey_header_name_pos", AT(onekey_header_name_pos))
            .point("onekey_header_time_pos", AT(onekey_header_time_pos))
            .point("onekey_header_set_pos", AT(onekey_header_set_pos))
            .point("onekey_page_bottom_pos", AT(onekey_page_bottom_pos))
            .number("header_text_unit", AT(header_text_unit))
            .number("header_height", AT(header_height))
            .number("caption_height", AT(caption_height))
            .number("value_16", AT(general_value_16))
            .text("text_17", AT(general_text_17))
            .text("page_bottom_dir", AT(page_bottom_dir))
            .text("header_set_dir", AT(header_set_dir))
            .point("status_image_pos", AT(status_image_pos))
            .size("main_window_size", AT(main_window_size))
            .flag("divider_enabled", AT(divider_enabled));
        return t;
    }();
    return table;
}

const CatalogueTable<PanelUiSetting> &knxProject()
{
    static const CatalogueTable<PanelUiSetting> table = [] {
        CatalogueTable<PanelUiSetting> t("knx_project");
        t.column("id");
        addPanelSize(t, AT(panel_size));
        // The two reserve columns have no reader, but they keep the text columns after them in
        // their places.
        t.size("onekey_size", AT(knx_size_3))
            .point("onekey_pos", AT(onekey_pos))
            .text("onekey_dir", AT(onekey_dir))
            .number("onekey_count", AT(onekey_count))
            .text("main_bg_dir", AT(knx_main_bg_dir))
            .number("main_bg_count", AT(knx_main_bg_count))
            .text("onekey_bg_dir", AT(knx_onekey_bg_dir))
            .number("onekey_bg_count", AT(knx_onekey_bg_count))
            .column("reserve_11")
            .column("reserve_12")
            .text("text_13", AT(knx_text_13))
            .text("text_14", AT(knx_text_14))
            .text("text_15", AT(knx_text_15));
        return t;
    }();
    return table;
}

const CatalogueTable<PanelUiSetting> &rs485Project()
{
    static const CatalogueTable<PanelUiSetting> table = [] {
        CatalogueTable<PanelUiSetting> t("rs485_project");
        t.column("id");
        addPanelSize(t, AT(panel_size));
        t.size("item_size", AT(rs485_catalogue.item_size)).text("page_spec", AT(rs485_catalogue.page_spec));
        // Each matched row adds its ten icon positions to those of the rows before it.
        static const char *const icons[] = {"icon0", "icon1", "icon2", "icon3", "icon4",
                                            "icon5", "icon6", "icon7", "icon8", "icon9"};
        // The icon columns append rather than assign, and each reads its cell as an "x/y" point,
        // so a record read fresh gets icon0 at index 0 and icon9 at index 9.
        for (const char *icon : icons) {
            t.column(icon, [](PanelUiSetting &r, const QVariant &cell) {
                r.rs485_catalogue.icon_positions.append(CatalogueValue::point(CatalogueValue::text(cell)));
            });
        }
        t.point("onekey_next_pos", AT(onekey_next_pos))
            .point("onekey_former_pos", AT(onekey_former_pos))
            .size("next_size", AT(rs485_size_17))
            .size("former_size", AT(rs485_size_18))
            .text("text_19", AT(rs485_text_19))
            .text("icon_dir", AT(rs485_catalogue.icon_dir))
            .column("reserve_21")
            .column("reserve_22")
            .text("text_23", AT(rs485_text_23))
            .text("text_24", AT(rs485_text_24))
            .text("text_25", AT(rs485_text_25))
            .text("main_bg_dir", AT(rs485_main_bg_dir))
            .number("main_bg_count", AT(rs485_main_bg_count))
            .text("onekey_bg_dir", AT(rs485_onekey_bg_dir))
            .number("onekey_bg_count", AT(rs485_onekey_bg_count));
        return t;
    }();
    return table;
}

const CatalogueTable<LayoutRow> &layout()
{
    static const CatalogueTable<LayoutRow> table = [] {
        CatalogueTable<LayoutRow> t("layout");
        t.column("id");
        addPanelSize(t, AT(panel_size));
        t.text("name", AT(name)).number("capacity", AT(capacity));
        static const char *const anchors[] = {"pos1", "pos2",  "pos3",  "pos4",  "pos5",  "pos6",  "pos7",  "pos8",
                                              "pos9", "pos10", "pos11", "pos12", "pos13", "pos14", "pos15", "pos16"};
        // Each anchor stays the cell's raw text and is appended in pos1..pos16 order, so a record
        // read fresh holds 16 anchors, with pos1 at index 0.
        for (const char *anchor : anchors) {
            t.column(anchor, [](LayoutRow &r, const QVariant &cell) { r.anchors.append(CatalogueValue::text(cell)); });
        }
        // In the order of the divide styles 0 to 4.
        static const char *const styles[] = {"divide_line", "divide_grid", "divide_cycle", "divide_block",
                                             "color_block"};
        // In a record read fresh, the index into divide_options is therefore the style number:
        // index 4 is color_block.
        for (const char *style : styles) {
            t.column(style,
                     [](LayoutRow &r, const QVariant &cell) { r.divide_options.append(CatalogueValue::text(cell)); });
        }
        return t;
    }();
    return table;
}

const CatalogueTable<ControlUiRow> &controlKindsKnx()
{
    // Each control table keeps its own static description, built once from the shared column list.
    static const CatalogueTable<ControlUiRow> table = controlKinds("ControlUISetting_KNX");
    return table;
}

const CatalogueTable<ControlUiRow> &controlKindsRs485()
{
    static const CatalogueTable<ControlUiRow> table = controlKinds("ControlUISetting_RS485");
    return table;
}

const CatalogueTable<CatalogKnxRow> &catalogKnx()
{
    static const CatalogueTable<CatalogKnxRow> table = [] {
        CatalogueTable<CatalogKnxRow> t("catalog_knx");
        // The id column is skipped unread, and inch is kept as text.
        t.column("id").text("inch", AT(inch));
        addPanelSize(t, AT(panel_size));
        t.size("icon_size", AT(icon_size)).number("mode", AT(mode)).text("icon_positions", AT(icon_positions));
        return t;
    }();
    return table;
}

const CatalogueTable<PanelUseEntry> &panelUse()
{
    // Unlike the screen tables, this one has no id or size columns; each stored row is read as a
    // type with its knx and rs485 numbers.
    static const CatalogueTable<PanelUseEntry> table =
        CatalogueTable<PanelUseEntry>("panel_use_tab")
            .number("type", AT(type))
            .number("knx", AT(knx))
            .number("rs485", AT(rs485));
    return table;
}

QList<CatalogueColumns> all()
{
    // Each entry copies only the name and column names of its description; the readers stay with
    // the static tables.
    return {softwareInfo(), generalSetting(),  knxProject(),        rs485Project(), layout(),
            controlKindsKnx(), controlKindsRs485(), catalogKnx(), panelUse()};
}

} // namespace CatalogueTables
