/*
 * Loads the panel catalogue, a SQLite file, for the current panel size and type, and answers the
 * lookups the rest of the tool makes about screen geometry, layout patterns, control kinds and
 * image paths. One instance is built on first use and loads at once; setPanel changes the size and
 * type and loads again. load opens the file read-only, checks it with a probe query and passes it
 * to readCatalogue, which fills ui_setting, layout_setting, control_ui_setting, panel_models,
 * catalog_knx and panel_use_list. A record is replaced only when the reader's call for its table
 * returns true, so otherwise it keeps what an earlier load gave it. The lookups read only these
 * records and give zero sizes, empty texts or "error" when nothing matches.
 */
#include "model/panelparameter.h"

#include "model/busformat.h"
#include "model/cataloguetables.h"
#include "model/defaultconnection.h"
#include "platform/logging.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// A function-local static, so the path exists before any other static needs it; empty means the
// file beside the executable.
QString &catalogueFileOverride()
{
    static QString path;
    return path;
}

} // namespace

PanelParameter::PanelParameter()
{
    // The construction load uses this default, so a catalogue path set later is read only from the
    // next setPanel on.
    panel_s.panel_type = 0;
    panel_s.panel_size = QSize(320, 240);
    load();
}

PanelParameter *PanelParameter::instance()
{
    // Built on the first call and never deleted; C++ makes this initialisation happen once even if
    // two threads call together.
    static PanelParameter *catalogue = new PanelParameter;
    return catalogue;
}

void PanelParameter::setCatalogueFile(const QString &path)
{
    // Takes effect at the next load: the first instance() call, or the next setPanel after that.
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
    // Everything is read again for the new size and type; a record whose table yields nothing
    // keeps its contents from the previous panel.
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

    // Clears the default connection before addDatabase takes the default name, so no connection
    // still in use is replaced.
    DefaultConnection::drop();
    if (info.isFile() && info.isReadable()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // SQLite opens any file lazily; a first read tells a catalogue from other bytes.
            QSqlQuery probe(db);
            // Stays false when the open fails or the probe fails, and then nothing is read.
            opened = probe.exec(QStringLiteral("select count(*) from sqlite_master"));
        }
        if (opened)
            readCatalogue(db);
        db.close();
    }
    // Nothing of the catalogue stays registered, so the project database can take the
    // default connection next without Qt 6 replacing a connection that is still in use.
    DefaultConnection::drop();

    // Also shown when the file is missing or unreadable; the records keep their previous contents
    // either way.
    if (!opened) {
        Platform::messages().critical(nullptr, tr("Cannot open database"),
                                      tr("Unable to establish a database connection."));
    }
}

void PanelParameter::readCatalogue(const QSqlDatabase &db)
{
    const CatalogueReader reader(db, [](const QString &table, const QString &column) {
        qCWarning(lcModel) << "The catalogue table" << table << "has no column" << column
                           << "- its values read as empty";
    });
    const QSize size = panel_s.panel_size;
    // A row of a size-matched table belongs to the current panel when its width and height
    // equal the panel's; the panel type takes no part. Later rows overwrite earlier ones.
    const auto ofPanel = [size](const auto &row) { return row.panel_size == size; };

    // Every row overwrites the version, so the last row read wins.
    reader.rows(CatalogueTables::softwareInfo(), [this](const QString &version) { software_version = version; });

    // Either project table restarts the quick-navigation icon positions when the file has it.
    PanelUiSetting ui = ui_setting;
    ui.rs485_catalogue.icon_positions.clear();
    // The copy is committed only when the reader returns true, so a failed KNX read leaves
    // ui_setting untouched.
    if (reader.rowsOver(CatalogueTables::knxProject(), &ui, ofPanel))
        ui_setting = ui;
    // Starts again from ui_setting, which by now holds the KNX values if they were committed, with
    // the icon positions cleared once more before the RS485 table.
    ui = ui_setting;
    ui.rs485_catalogue.icon_positions.clear();
    if (reader.rowsOver(CatalogueTables::rs485Project(), &ui, ofPanel))
        ui_setting = ui;
    // General settings are written straight into ui_setting, with no copy to fall back on.
    reader.rowsOver(CatalogueTables::generalSetting(), &ui_setting, ofPanel);

    LayoutSetting layout;
    const bool hasLayouts = reader.rows(CatalogueTables::layout(), [&](const LayoutRow &row) {
        if (!ofPanel(row))
            return;
        layout.names.append(row.name);
        layout.capacities.append(row.capacity);
        QStringList anchors = row.anchors;
        // Drops the empty slots: anchors "10/20", "30/20", "0", "0" become the stored text
        // "10/20,30/20".
        anchors.removeAll(QStringLiteral("0"));
        layout.positions.append(anchors.join(QLatin1Char(',')));
        layout.divide_line_options.append(row.divide_options.value(0));
        layout.divide_grid_options.append(row.divide_options.value(1));
        layout.divide_cycle_options.append(row.divide_options.value(2));
        layout.divide_block_options.append(row.divide_options.value(3));
        layout.color_block_options.append(row.divide_options.value(4));
    });
    if (hasLayouts) {
        // One more than the patterns for the free "custom" entry: three matching rows give a count
        // of 4; a read with no matching row gives 1 and empty lists.
        layout.count = int(layout.names.size()) + 1;
        layout_setting = layout;
    }

    ControlUiSetting controls = control_ui_setting;
    PanelModelList models;
    // The KNX table restarts both the kinds and the model list; they are committed only if that
    // read returns true.
    controls.kinds.clear();
    if (reader.rows(CatalogueTables::controlKindsKnx(),
                    [&](const ControlUiRow &row) { readControlRow(row, "knx", &controls, &models); })) {
        control_ui_setting = controls;
        panel_models = models;
    }
    // RS485 rows go straight into the members, after the KNX kinds, and add only panel types not
    // listed yet.
    reader.rows(CatalogueTables::controlKindsRs485(),
                [this](const ControlUiRow &row) { readControlRow(row, "485", &control_ui_setting, &panel_models); });

    CatalogKnxSetting catalog;
    catalog.panel_size = size;
    catalog.panel_type = panel_s.panel_type;
    if (reader.rows(CatalogueTables::catalogKnx(), [&](const CatalogKnxRow &row) {
            if (!ofPanel(row))
                return;
            catalog.modes.append(row.mode);
            catalog.icon_names.append(row.icon_positions.split(QLatin1Char(',')));
            // The inch text of the last matching row is kept; modes and icon lists grow in row
            // order.
            catalog.inch = row.inch;
        })) {
        catalog_knx = catalog;
    }

    QList<PanelUseEntry> uses;
    // Every row is kept, with no size filter, and the list is replaced only on a true return.
    if (reader.rows(CatalogueTables::panelUse(), [&uses](const PanelUseEntry &entry) { uses.append(entry); }))
        panel_use_list = uses;
}

// Every row lists its panel type once, and the first row of a type gives that model's size and
// name. A row of the panel's size then names the set of controls even when its type differs, so a
// 480x272 row of another type still renames it. Only a row that matches both size and type adds a
// kind.
void PanelParameter::readControlRow(const ControlUiRow &row, const char *family, ControlUiSetting *controls,
                                    PanelModelList *models) const
{
    if (!models->types.contains(row.panel_type)) {
        models->sizes.append(row.panel_size);
        models->names.append(row.model);
        models->types.append(row.panel_type);
        qCDebug(lcModel) << "panel models" << models->names;
    }
    if (row.panel_size != panel_s.panel_size)
        return;
    controls->panel_size = row.panel_size;
    controls->name = row.model;
    if (row.panel_type != panel_s.panel_type)
        return;
    qCDebug(lcModel) << "panel_s.panel_type" << family << row.panel_type;
    controls->panel_type = row.panel_type;

    ControlKindSetting kind = row.kind;
    // Sub-items are parsed only for kinds that declare them; other kinds keep an empty list.
    if (kind.has_items != 0)
        kind.items = parseControlItems(row.item_names, row.item_sizes, row.item_positions);
    controls->kinds.append(kind);
}

QPointF PanelParameter::parsePoint(const QString &text)
{
    return CatalogueValue::point(text);
}

QSize PanelParameter::parseSize(const QString &text)
{
    return CatalogueValue::size(text);
}

QList<ControlSubItemSetting> PanelParameter::parseControlItems(const QString &names,
                                                               const QString &sizes,
                                                               const QString &positions)
{
    QList<ControlSubItemSetting> items;
    // "0" marks a kind with no sub-items.
    if (names == QLatin1String("0"))
        return items;
    // With a single name, the whole sizes and positions texts belong to that one item, with
    // exactly one point.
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
    // Entry i of each list belongs to name i: positions "a,b|c" give the first name two points and
    // the second name one.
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
    // Adds the caption height below the control: 100x80 with a caption of 20 gives 100x100.
    return QSize(size.width(), size.height() + ui_setting.caption_height);
}

QString PanelParameter::layoutPosition(int index) const
{
    // Out-of-range indexes give the text "error", not an empty string.
    if (index < 0 || index >= layout_setting.positions.size())
        return QStringLiteral("error");
    return layout_setting.positions.at(index);
}

QStringList PanelParameter::divideOptions(int mode) const
{
    // Modes 0 to 4 select the divide line, grid, cycle and block options and the colour block
    // options; any other mode gives an empty list.
    switch (mode) {
    case 0: return layout_setting.divide_line_options;
    case 1: return layout_setting.divide_grid_options;
    case 2: return layout_setting.divide_cycle_options;
    case 3: return layout_setting.divide_block_options;
    case 4: return layout_setting.color_block_options;
    default: return QStringList();
    }
}

// The catalogue keeps the choices of one layout as a single "a/b/..." text.
QStringList PanelParameter::divideChoices(int mode, int layout) const
{
    const QStringList perLayout = divideOptions(mode);
    if (layout < 0 || layout >= perLayout.size())
        return QStringList();
    // An entry "1/2/3" gives the choices "1", "2" and "3".
    return perLayout.at(layout).split(QLatin1Char('/'));
}

QStringList PanelParameter::catalogueIconNames(int index) const
{
    if (index < 0 || index >= catalog_knx.icon_names.size())
        return QStringList(QStringLiteral("error"));
    return catalog_knx.icon_names.at(index);
}

bool PanelParameter::isRs485Size(int width, int height) const
{
    // Sizes and types are paired by index, up to the shorter list.
    for (qsizetype i = 0; i < panel_models.sizes.size() && i < panel_models.types.size(); ++i) {
        if (panel_models.sizes.at(i) == QSize(width, height) && BusFormat::isRs485(panel_models.types.at(i)))
            return true;
    }
    return false;
}

QString PanelParameter::orientationSuffix() const
{
    const QSize size = panel_s.panel_size;
    // Wider than tall gives "_h" and taller than wide gives "_v"; a square panel gives an empty
    // suffix.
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
    // Lists the models in catalogue order, showing each name and size pair once even when several
    // panel types share it.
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
        // A model named "4" of 480x272 reads "4 Inch(480*272)", with the suffix translated.
        texts.append(panel_models.names.at(i)
                     + tr(" Inch(%1*%2)").arg(size.width()).arg(size.height()));
    }
    return texts;
}

// The key may occur anywhere in the "key/Chinese/German" name, and the first such kind wins, KNX
// kinds first.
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
        // Only the first "/"-section, the key, is compared, and it must match exactly.
        if (kind.name.section(QLatin1Char('/'), 0, 0) == key)
            return &kind;
    }
    return nullptr;
}

const ControlSubItemSetting *PanelParameter::subItem(const QString &kindKey,
                                                     const QString &itemName) const
{
    // Every kind whose name contains kindKey is searched in order, so a later kind can supply the
    // item when an earlier one lacks it.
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

// A missing item or a position index out of range gives (0, 0).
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
    // A KNX panel type takes the KNX background folder; any other type takes the RS485 folder.
    return BusFormat::isKnx(panel_s.panel_type) ? ui_setting.knx_main_bg_dir : ui_setting.rs485_main_bg_dir;
}

QString PanelParameter::onekeyBgDir() const
{
    return BusFormat::isKnx(panel_s.panel_type) ? ui_setting.knx_onekey_bg_dir : ui_setting.rs485_onekey_bg_dir;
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
    // The path is given only when the kind really has the "bgMusic_second" sub-item.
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
    // Kinds are tried first, so the fixed set names below apply only when no kind's name contains
    // them.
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
    // An unknown set gives an empty path rather than a bare "/n.png".
    if (!known)
        return QString();
    return imageDir(set) + QStringLiteral("/%1.png").arg(number);
}

int PanelParameter::imageCount(const QString &set) const
{
    // Uses the same order of tests as imageDir, so a count and a folder always come from the same
    // source.
    if (const ControlKindSetting *kind = kindContaining(set))
        return kind->image_count;
    if (set == QLatin1String("onekey"))
        return ui_setting.onekey_count;
    if (set == QLatin1String("onekeyBg"))
        return BusFormat::isKnx(panel_s.panel_type) ? ui_setting.knx_onekey_bg_count : ui_setting.rs485_onekey_bg_count;
    if (set == QLatin1String("mainBg"))
        return BusFormat::isKnx(panel_s.panel_type) ? ui_setting.knx_main_bg_count : ui_setting.rs485_main_bg_count;
    // A fixed count of 7, whatever the catalogue holds.
    if (set == QLatin1String("catalogueIcon"))
        return 7;
    return 0;
}
