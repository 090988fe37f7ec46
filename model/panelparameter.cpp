#include "model/panelparameter.h"

#include "model/defaultconnection.h"
#include "platform/logging.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString &catalogueFileOverride()
{
    static QString path;
    return path;
}

int intOf(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

QString textOf(const QVariant &value)
{
    return value.toString();
}

// A row of a size-matched table belongs to the current panel when its width and height
// columns equal the panel's, compared as integers; the panel type takes no part.
bool rowMatches(const QSqlQuery &query, int widthColumn, const QSize &panel)
{
    return intOf(query.value(widthColumn)) == panel.width()
        && intOf(query.value(widthColumn + 1)) == panel.height();
}

// One catalogue row read by column: numbers, texts, and the "x/y" points and sizes.
class CatalogueRow
{
public:
    explicit CatalogueRow(const QSqlQuery &query) : m_query(query) {}
    int number(int column) const { return intOf(m_query.value(column)); }
    QString text(int column) const { return textOf(m_query.value(column)); }
    QPointF point(int column) const { return PanelParameter::parsePoint(text(column)); }
    QSize size(int column) const { return PanelParameter::parseSize(text(column)); }

private:
    const QSqlQuery &m_query;
};

// Hands the rows of a size-matched table that belong to the current panel to read.
template<typename Read>
void forPanelRows(QSqlQuery &query, int widthColumn, const QSize &panel, Read read)
{
    while (query.next()) {
        if (rowMatches(query, widthColumn, panel))
            read(CatalogueRow(query));
    }
}

} // namespace

PanelParameter::PanelParameter()
{
    panel_s.panel_type = 0;
    panel_s.panel_size = QSize(320, 240);
    load();
}

PanelParameter *PanelParameter::instance()
{
    static PanelParameter *catalogue = new PanelParameter;
    return catalogue;
}

void PanelParameter::setCatalogueFile(const QString &path)
{
    catalogueFileOverride() = path;
}

QString PanelParameter::catalogueFile()
{
    if (!catalogueFileOverride().isEmpty())
        return catalogueFileOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db");
}

void PanelParameter::setPanel(Panel_S panel)
{
    panel_s.panel_type = panel.panel_type;
    panel_s.panel_size = QSize(panel.panel_size.width(), panel.panel_size.height());
    load();
}

void PanelParameter::load()
{
    // The catalogue ships with the tool and is never written: it is opened read-only, and
    // only when the file exists, so a missing or damaged "setting.db" is never created or
    // changed by SQLite; the tool then keeps running with the catalogue it had.
    const QString file = catalogueFile();
    const QFileInfo info(file);
    bool opened = false;

    DefaultConnection::drop();
    if (info.isFile() && info.isReadable()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // SQLite opens any file lazily; a first read tells a catalogue from other bytes.
            QSqlQuery probe(db);
            opened = probe.exec(QStringLiteral("select count(*) from sqlite_master"));
        }
        if (opened) {
            QSqlQuery query(db);
            const QSize size = panel_s.panel_size;

            if (query.exec(QStringLiteral("select * from software_info"))) {
                while (query.next())
                    software_version = textOf(query.value(0));
            }

            if (query.exec(QStringLiteral("select * from knx_project"))) {
                ui_setting.rs485_catalogue.icon_positions.clear();
                forPanelRows(query, 1, size, [&](const CatalogueRow &row) {
                    PanelUiSetting &ui = ui_setting;
                    ui.panel_size = QSize(row.number(1), row.number(2));
                    ui.knx_size_3 = row.size(3);
                    ui.onekey_pos = row.point(4);
                    ui.onekey_dir = row.text(5);
                    ui.onekey_count = row.number(6);
                    ui.knx_main_bg_dir = row.text(7);
                    ui.knx_main_bg_count = row.number(8);
                    ui.knx_onekey_bg_dir = row.text(9);
                    ui.knx_onekey_bg_count = row.number(10);
                    ui.knx_text_13 = row.text(13);
                    ui.knx_text_14 = row.text(14);
                    ui.knx_text_15 = row.text(15);
                });
            }

            if (query.exec(QStringLiteral("select * from rs485_project"))) {
                ui_setting.rs485_catalogue.icon_positions.clear();
                forPanelRows(query, 1, size, [&](const CatalogueRow &row) {
                    PanelUiSetting &ui = ui_setting;
                    ui.panel_size = QSize(row.number(1), row.number(2));
                    ui.rs485_catalogue.item_size = row.size(3);
                    ui.rs485_catalogue.page_spec = row.text(4);
                    for (int column = 5; column <= 14; ++column)
                        ui.rs485_catalogue.icon_positions.append(row.point(column));
                    ui.onekey_next_pos = row.point(15);
                    ui.onekey_former_pos = row.point(16);
                    ui.rs485_size_17 = row.size(17);
                    ui.rs485_size_18 = row.size(18);
                    ui.rs485_text_19 = row.text(19);
                    ui.rs485_catalogue.icon_dir = row.text(20);
                    ui.rs485_text_23 = row.text(23);
                    ui.rs485_text_24 = row.text(24);
                    ui.rs485_text_25 = row.text(25);
                    ui.rs485_main_bg_dir = row.text(26);
                    ui.rs485_main_bg_count = row.number(27);
                    ui.rs485_onekey_bg_dir = row.text(28);
                    ui.rs485_onekey_bg_count = row.number(29);
                });
            }

            if (query.exec(QStringLiteral("select * from generalSetting"))) {
                forPanelRows(query, 1, size, [&](const CatalogueRow &row) {
                    PanelUiSetting &ui = ui_setting;
                    ui.panel_size = QSize(row.number(1), row.number(2));
                    ui.general_value_3 = row.number(3);
                    ui.control_size = row.size(4);
                    ui.page_bottom_pos = row.point(5);
                    ui.box_size = row.size(6);
                    ui.header_name_pos = row.point(7);
                    ui.header_time_pos = row.point(8);
                    ui.onekey_header_name_pos = row.point(9);
                    ui.onekey_header_time_pos = row.point(10);
                    ui.onekey_header_set_pos = row.point(11);
                    ui.onekey_page_bottom_pos = row.point(12);
                    ui.header_text_unit = row.number(13);
                    ui.header_height = row.number(14);
                    ui.caption_height = row.number(15);
                    ui.general_value_16 = row.number(16);
                    ui.general_text_17 = row.text(17);
                    ui.page_bottom_dir = row.text(18);
                    ui.header_set_dir = row.text(19);
                    ui.status_image_pos = row.point(20);
                    ui.main_window_size = row.size(21);
                    ui.divider_enabled = row.number(22) != 0;
                });
            }

            if (query.exec(QStringLiteral("select * from layout"))) {
                LayoutSetting &layout = layout_setting;
                layout.names.clear();
                layout.divide_line_options.clear();
                layout.divide_grid_options.clear();
                layout.divide_cycle_options.clear();
                layout.divide_block_options.clear();
                layout.color_block_options.clear();
                layout.capacities.clear();
                layout.positions.clear();
                forPanelRows(query, 1, size, [&](const CatalogueRow &row) {
                    layout.names.append(row.text(3));
                    layout.capacities.append(row.number(4));
                    QString anchors;
                    for (int column = 5; column <= 20; ++column) {
                        const QString slot = row.text(column);
                        if (slot != QLatin1String("0"))
                            anchors += slot + QLatin1Char(',');
                    }
                    anchors.chop(anchors.endsWith(QLatin1Char(',')) ? 1 : 0);
                    layout.positions.append(anchors);
                    layout.divide_line_options.append(row.text(21));
                    layout.divide_grid_options.append(row.text(22));
                    layout.divide_cycle_options.append(row.text(23));
                    layout.divide_block_options.append(row.text(24));
                    layout.color_block_options.append(row.text(25));
                });
                layout.count = int(layout.names.size()) + 1;
            }

            if (query.exec(QStringLiteral("select * from ControlUISetting_KNX"))) {
                control_ui_setting.kinds.clear();
                panel_models = PanelModelList();
                while (query.next())
                    readControlRow(query, "knx");
            }

            if (query.exec(QStringLiteral("select * from ControlUISetting_RS485"))) {
                while (query.next())
                    readControlRow(query, "485");
            }

            if (query.exec(QStringLiteral("select * from catalog_knx"))) {
                CatalogKnxSetting catalog;
                catalog.panel_size = panel_s.panel_size;
                catalog.panel_type = panel_s.panel_type;
                forPanelRows(query, 2, size, [&](const CatalogueRow &row) {
                    catalog.modes.append(row.number(5));
                    catalog.icon_names.append(row.text(6).split(QLatin1Char(',')));
                    catalog.inch = row.text(1);
                });
                catalog_knx = catalog;
            }

            if (query.exec(QStringLiteral("select * from panel_use_tab"))) {
                panel_use_list.clear();
                while (query.next()) {
                    const CatalogueRow row(query);
                    PanelUseEntry entry;
                    entry.type = row.number(0);
                    entry.knx = row.number(1);
                    entry.rs485 = row.number(2);
                    panel_use_list.append(entry);
                }
            }
        }
        db.close();
    }
    // Nothing of the catalogue stays registered, so the project database can take the
    // default connection next without Qt 6 replacing a connection that is still in use.
    DefaultConnection::drop();

    if (!opened) {
        Platform::messages().critical(nullptr, tr("Cannot open database"),
                                      tr("Unable to establish a database connection."));
    }
}

void PanelParameter::readControlRow(const QSqlQuery &query, const char *family)
{
    const CatalogueRow row(query);
    const int type = row.number(4);
    if (!panel_models.types.contains(type)) {
        panel_models.sizes.append(QSize(row.number(2), row.number(3)));
        panel_models.names.append(row.text(1));
        panel_models.types.append(type);
        qCDebug(lcModel) << "panel models" << panel_models.names;
    }
    if (!rowMatches(query, 2, panel_s.panel_size))
        return;
    control_ui_setting.panel_size = QSize(row.number(2), row.number(3));
    control_ui_setting.name = row.text(1);
    if (type != panel_s.panel_type)
        return;
    qCDebug(lcModel) << "panel_s.panel_type" << family << type;
    control_ui_setting.panel_type = type;

    ControlKindSetting kind;
    kind.name = row.text(5);
    kind.size = row.size(6);
    kind.dir = row.text(7);
    kind.text_8 = row.text(8);
    kind.image_count = row.number(9);
    kind.palette_flag = row.number(10);
    kind.pos = row.point(11);
    kind.enabled = row.number(12);
    kind.has_items = row.number(13);
    if (kind.has_items != 0) {
        kind.items = parseControlItems(row.text(14), row.text(15), row.text(16));
    }
    control_ui_setting.kinds.append(kind);
}

QPointF PanelParameter::parsePoint(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash == 0)
        return QPointF(0, 0);
    if (slash < 0) {
        const int value = text.toInt();
        return QPointF(value, value);
    }
    return QPointF(text.left(slash).toInt(), text.mid(slash + 1).toInt());
}

QSize PanelParameter::parseSize(const QString &text)
{
    const QPointF point = parsePoint(text);
    return QSize(int(point.x()), int(point.y()));
}

QList<ControlSubItemSetting> PanelParameter::parseControlItems(const QString &names,
                                                               const QString &sizes,
                                                               const QString &positions)
{
    QList<ControlSubItemSetting> items;
    if (names == QLatin1String("0"))
        return items;
    if (!names.contains(QLatin1Char('/'))) {
        ControlSubItemSetting item;
        item.name = names;
        item.size = parseSize(sizes);
        item.positions.append(parsePoint(positions));
        items.append(item);
        return items;
    }
    const QStringList nameList = names.split(QLatin1Char('/'));
    const QStringList sizeList = sizes.split(QLatin1Char(','));
    const QStringList groupList = positions.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < nameList.size(); ++i) {
        // A row that gives fewer sizes or position groups than names still yields every
        // named sub-item, with a zero size and one point at (0, 0), so that lookups by
        // name keep working and nothing reads past the lists.
        ControlSubItemSetting item;
        item.name = nameList.at(i);
        item.size = i < sizeList.size() ? parseSize(sizeList.at(i)) : QSize(0, 0);
        const QString group = i < groupList.size() ? groupList.at(i) : QString();
        if (group.contains(QLatin1Char(','))) {
            const QStringList points = group.split(QLatin1Char(','));
            for (const QString &point : points)
                item.positions.append(parsePoint(point));
        } else {
            item.positions.append(parsePoint(group));
        }
        items.append(item);
    }
    return items;
}

QSize PanelParameter::sizeWithCaption(const QSize &size) const
{
    return QSize(size.width(), size.height() + ui_setting.caption_height);
}

QString PanelParameter::layoutPosition(int index) const
{
    if (index < 0 || index >= layout_setting.positions.size())
        return QStringLiteral("error");
    return layout_setting.positions.at(index);
}

QStringList PanelParameter::divideOptions(int mode) const
{
    switch (mode) {
    case 0: return layout_setting.divide_line_options;
    case 1: return layout_setting.divide_grid_options;
    case 2: return layout_setting.divide_cycle_options;
    case 3: return layout_setting.divide_block_options;
    case 4: return layout_setting.color_block_options;
    default: return QStringList();
    }
}

QStringList PanelParameter::catalogueIconNames(int index) const
{
    if (index < 0 || index >= catalog_knx.icon_names.size())
        return QStringList(QStringLiteral("error"));
    return catalog_knx.icon_names.at(index);
}

bool PanelParameter::isRs485Size(int width, int height) const
{
    for (qsizetype i = 0; i < panel_models.sizes.size() && i < panel_models.types.size(); ++i) {
        if (panel_models.sizes.at(i) == QSize(width, height) && panel_models.types.at(i) > 49)
            return true;
    }
    return false;
}

QString PanelParameter::orientationSuffix() const
{
    const QSize size = panel_s.panel_size;
    if (size.height() < size.width())
        return QStringLiteral("_h");
    if (size.width() < size.height())
        return QStringLiteral("_v");
    return QString();
}

QStringList PanelParameter::panelModelNames() const
{
    QStringList texts;
    QList<qsizetype> taken;
    const qsizetype count = qMin(panel_models.names.size(), panel_models.sizes.size());
    for (qsizetype i = 0; i < count; ++i) {
        bool seen = false;
        for (qsizetype j : taken) {
            if (panel_models.names.at(j) == panel_models.names.at(i)
                && panel_models.sizes.at(j) == panel_models.sizes.at(i)) {
                seen = true;
                break;
            }
        }
        if (seen)
            continue;
        taken.append(i);
        const QSize size = panel_models.sizes.at(i);
        texts.append(panel_models.names.at(i)
                     + tr(" Inch(%1*%2)").arg(size.width()).arg(size.height()));
    }
    return texts;
}

const ControlKindSetting *PanelParameter::kindContaining(const QString &key) const
{
    for (const ControlKindSetting &kind : control_ui_setting.kinds) {
        if (kind.name.contains(key))
            return &kind;
    }
    return nullptr;
}

const ControlKindSetting *PanelParameter::kindByKey(const QString &key) const
{
    for (const ControlKindSetting &kind : control_ui_setting.kinds) {
        if (kind.name.section(QLatin1Char('/'), 0, 0) == key)
            return &kind;
    }
    return nullptr;
}

const ControlSubItemSetting *PanelParameter::subItem(const QString &kindKey,
                                                     const QString &itemName) const
{
    for (const ControlKindSetting &kind : control_ui_setting.kinds) {
        if (!kind.name.contains(kindKey))
            continue;
        for (const ControlSubItemSetting &item : kind.items) {
            if (item.name == itemName)
                return &item;
        }
    }
    return nullptr;
}

QSize PanelParameter::controlSizeOf(const QString &key) const
{
    const ControlKindSetting *kind = kindContaining(key);
    return kind ? kind->size : QSize(0, 0);
}

QPointF PanelParameter::controlPosOf(const QString &key) const
{
    const ControlKindSetting *kind = kindContaining(key);
    return kind ? kind->pos : QPointF(0, 0);
}

namespace {

QPointF positionAt(const ControlSubItemSetting *item, qsizetype index)
{
    if (!item || index < 0 || index >= item->positions.size())
        return QPointF(0, 0);
    return item->positions.at(index);
}

} // namespace

QSize PanelParameter::curtainBackSize() const
{
    const ControlSubItemSetting *item = subItem(QStringLiteral("curtain"), QStringLiteral("back"));
    return item ? item->size : QSize(0, 0);
}

QPointF PanelParameter::curtainBackPos() const
{
    return positionAt(subItem(QStringLiteral("curtain"), QStringLiteral("back")), 0);
}

QPointF PanelParameter::curtainOpenPos(int index) const
{
    return positionAt(subItem(QStringLiteral("curtain"), QStringLiteral("open")), index);
}

QPointF PanelParameter::curtainClosePos(int index) const
{
    return positionAt(subItem(QStringLiteral("curtain"), QStringLiteral("close")), index);
}

QPointF PanelParameter::curtainStopPos() const
{
    return positionAt(subItem(QStringLiteral("curtain"), QStringLiteral("stop")), 0);
}

QSize PanelParameter::bgMusicSecondSize() const
{
    const ControlSubItemSetting *item =
        subItem(QStringLiteral("bgMusic"), QStringLiteral("bgMusic_second"));
    return item ? item->size : QSize(0, 0);
}

QPointF PanelParameter::bgMusicSecondPos() const
{
    return positionAt(subItem(QStringLiteral("bgMusic"), QStringLiteral("bgMusic_second")), 0);
}

QString PanelParameter::defaultCatalogueIcon() const
{
    return ui_setting.rs485_catalogue.icon_dir + QStringLiteral("/1.png");
}

QString PanelParameter::catalogueIconPath(const QString &name) const
{
    return ui_setting.rs485_catalogue.icon_dir + QStringLiteral("/%1.png").arg(name);
}

QString PanelParameter::mainBgDir() const
{
    return isKnxFamily() ? ui_setting.knx_main_bg_dir : ui_setting.rs485_main_bg_dir;
}

QString PanelParameter::onekeyBgDir() const
{
    return isKnxFamily() ? ui_setting.knx_onekey_bg_dir : ui_setting.rs485_onekey_bg_dir;
}

QString PanelParameter::defaultControlIcon(const QString &key) const
{
    const ControlKindSetting *kind = kindContaining(key);
    return kind ? kind->dir + QStringLiteral("/0.png") : QString();
}

QString PanelParameter::curtainImage(const QString &file) const
{
    const ControlKindSetting *kind = kindContaining(QStringLiteral("curtain"));
    return kind ? kind->dir + file : QString();
}

QString PanelParameter::bgMusicSecondImage() const
{
    // Found by its key, never by a translated word: a translation of the kind's name need
    // not contain the word for "music".
    const ControlKindSetting *kind = kindByKey(QStringLiteral("bgMusic"));
    if (!kind)
        return QString();
    for (const ControlSubItemSetting &item : kind->items) {
        if (item.name == QLatin1String("bgMusic_second"))
            return kind->dir + QStringLiteral("/second.png");
    }
    return QString();
}

QString PanelParameter::defaultIconByKey(const QString &key) const
{
    const ControlKindSetting *kind = kindByKey(key);
    return kind ? kind->dir + QStringLiteral("/0.png") : QString();
}

QString PanelParameter::imageDir(const QString &set) const
{
    if (const ControlKindSetting *kind = kindContaining(set))
        return kind->dir;
    if (set == QLatin1String("onekey"))
        return ui_setting.onekey_dir;
    if (set == QLatin1String("onekeyBg"))
        return onekeyBgDir();
    if (set == QLatin1String("mainBg"))
        return mainBgDir();
    if (set == QLatin1String("catalogueIcon"))
        return ui_setting.rs485_catalogue.icon_dir;
    return QString();
}

QString PanelParameter::imagePath(const QString &set, int number) const
{
    const bool known = kindContaining(set) || set == QLatin1String("onekey")
        || set == QLatin1String("onekeyBg") || set == QLatin1String("mainBg")
        || set == QLatin1String("catalogueIcon");
    if (!known)
        return QString();
    return imageDir(set) + QStringLiteral("/%1.png").arg(number);
}

int PanelParameter::imageCount(const QString &set) const
{
    if (const ControlKindSetting *kind = kindContaining(set))
        return kind->image_count;
    if (set == QLatin1String("onekey"))
        return ui_setting.onekey_count;
    if (set == QLatin1String("onekeyBg"))
        return isKnxFamily() ? ui_setting.knx_onekey_bg_count : ui_setting.rs485_onekey_bg_count;
    if (set == QLatin1String("mainBg"))
        return isKnxFamily() ? ui_setting.knx_main_bg_count : ui_setting.rs485_main_bg_count;
    if (set == QLatin1String("catalogueIcon"))
        return 7;
    return 0;
}
