#include "export/paneldatabasewriter.h"

#include "model/busformat.h"

#include "export/customtextsfile.h"
#include "export/imagecopyplan.h"
#include "export/imagesizecache.h"
#include "export/paneltables.h"
#include "export/panelvalues.h"
#include "export/savestaging.h"
#include "export/sqlitestatement.h"
#include "model/processsettings.h"
#include "model/projectrecords.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

using namespace PanelValues;

namespace {

StoredImage named(const QString &name)
{
    return {QVariant(name), QSize(0, 0)};
}

// The companion image lies beside the chosen file: its folder, the prefix, its file name.
QString companionSource(const QString &path, const char *prefix)
{
    const QString fileName = path.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    return QFileInfo(path).absolutePath() + QLatin1Char('/') + QLatin1String(prefix) + fileName;
}

// A built-in name that is no number would land as text in an INTEGER column; the panel
// then shows no image at all. Built-in image 0 exists for every kind.
QString numberOrZero(const QString &name)
{
    bool ok = false;
    name.toInt(&ok);
    return ok ? name : QStringLiteral("0");
}

// Where an element of a list goes in its row: a control stands on its page.
template<typename Row, typename Record>
void place(Row &row, const PageEntry<Record> &entry)
{
    row.page = entry.page;
    row.record = entry.node;
}

template<typename Row, typename Record>
void place(Row &row, const Record &record)
{
    row.record = record;
}

// The rows of a list, each with its place in the list; complete(row) adds what the table
// stores beside the record.
template<typename Row, typename Element, typename Complete>
QList<Row> listRows(const QList<Element> &list, Complete complete)
{
    QList<Row> rows;
    for (int i = 0; i < list.size(); ++i) {
        Row row;
        row.index = i;
        place(row, list.at(i));
        complete(row);
        rows.append(row);
    }
    return rows;
}

template<typename Row, typename Element>
QList<Row> listRows(const QList<Element> &list)
{
    return listRows<Row>(list, [](Row &) {});
}

} // namespace

// One save: the record, the connection, the planned image copies and the first failure.
class PanelDatabaseWriter::Run
{
    Q_DECLARE_TR_FUNCTIONS(PanelDatabaseWriter)

public:
    Run(const PanelDatabaseWriter &writer, const Parameter_S &param, QSqlDatabase db)
        : w(writer), p(param), page(param.page_s), general(param.general_s.general), m_db(db)
        , m_sizes(writer.m_sizes ? *writer.m_sizes : m_ownSizes)
    {
    }

    bool write();
    QString error;

private:
    bool exec(const QString &statement, const QString &table, bool drop);
    // Stages the image files and "custom.ini" of the save.
    bool stageFiles(SaveStaging &staging);
    template<typename Row>
    bool insert(const StoredTable<Row> &table, const QList<Row> &rows);
    bool fail(const QString &what);

    QString dir(const char *sub) const { return w.imageDir(sub); }

    // An image of a KNX table: the name it is stored under and the size of its picture.
    StoredImage picture(const QString &path, const QString &name)
    {
        return {QVariant(name), m_sizes.size(path)};
    }

    // A user image chosen from disk: planned copy to target (and its companions beside it),
    // and the text to store. A source that is gone stores fallback and removes the stale
    // files of that number, so a later save never shows the image of an earlier one.
    QString userImage(const QString &path, const QString &target, const QString &stored,
                      const QString &fallback, const QList<QPair<const char *, QString>> &companions = {});

    // The rows of each set, table by table in the order the panel has always had them.
    bool insertKnxRows();
    bool insertRs485Rows();

    // KNX tables
    GeneralRow generalRow();
    OneKeyRow scenarioMode();
    template<typename Row, typename Record>
    QList<Row> knxButtons(const QList<PageEntry<Record>> &list, const char *folder, bool companion);
    QList<CurtainRow> knxCurtains();
    QList<CustomizeRow> knxCustomizes();
    QList<ThermostatRow> thermostats();
    QList<AirMeterRow> airMeters();
    QList<DropDownSceneRow> dropDownScenes();
    QList<HomePageRow> homePage();
    // RS485 tables
    PanelSettingRow panelSetting();
    QList<PageSettingRow> pageSettings();
    QList<CurtainRow> rs485Curtains();
    CatalogueRow catalogue();
    template<typename Row, typename Record>
    QList<Row> rs485Buttons(const QList<PageEntry<Record>> &list, const char *folder, bool companion);
    // The RS485 tables store the model's sizes with every control.
    template<typename Row>
    void takeModelSizes(Row &row) const
    {
        row.controlSize = w.m_controlSize;
        row.backSize = w.m_curtainBackSize;
    }
    // both
    PageLayoutsRow pageLayouts();

    QString knxIcon(const QString &path, const char *folder, int n, bool companion);
    QString rs485Icon(const QString &path, const char *folder, int n, bool companion);
    QString catalogueIconName(int index);

    const PanelDatabaseWriter &w;
    const Parameter_S &p;
    const Page_S &page;
    const GeneralCommon_S &general;
    QSqlDatabase m_db;
    // The connection's SQLite handle when the values may go to it directly.
    sqlite3 *m_handle = nullptr;
    ImageCopyPlan m_images;
    ImageSizeCache m_ownSizes;
    ImageSizeCache &m_sizes;
};

PanelDatabaseWriter::PanelDatabaseWriter(const QString &projectDir)
    : m_projectDir(projectDir)
{
}

void PanelDatabaseWriter::setModelSizes(const QSize &controlSize, const QSize &curtainBackSize)
{
    m_controlSize = controlSize;
    m_curtainBackSize = curtainBackSize;
}

void PanelDatabaseWriter::setCustomTexts(const QStringList &texts)
{
    m_customTexts = texts;
    m_customTextsSet = true;
}

QString PanelDatabaseWriter::imagesDir() const
{
    return m_projectDir + QStringLiteral("/images");
}

QString PanelDatabaseWriter::imageDir(const char *subFolder) const
{
    return imagesDir() + QLatin1Char('/') + QLatin1String(subFolder);
}

bool PanelDatabaseWriter::exportSql(const Parameter_S *param, QSqlDatabase db)
{
    m_error.clear();
    if (!param) {
        m_error = tr("No project to save.");
        return false;
    }
    if (!db.isOpen()) {
        m_error = tr("The project database is not open.");
        return false;
    }
    Run run(*this, *param, db);
    const bool ok = run.write();
    m_error = run.error;
    return ok;
}

bool PanelDatabaseWriter::Run::fail(const QString &what)
{
    if (error.isEmpty()) {
        error = what;
        qCWarning(lcExport).noquote() << "panel database writer:" << what;
    }
    return false;
}

bool PanelDatabaseWriter::Run::exec(const QString &statement, const QString &table, bool drop)
{
    QString why;
    if (SqliteStatement::execute(m_db, m_handle, statement, &why))
        return true;
    const char *text = drop ? QT_TRANSLATE_NOOP("PanelDatabaseWriter", "Cannot remove the old table \"%1\" from panel.db: %2")
                            : QT_TRANSLATE_NOOP("PanelDatabaseWriter", "Cannot create the table \"%1\" in panel.db: %2");
    return fail(tr(text).arg(table, why));
}

template<typename Row>
bool PanelDatabaseWriter::Run::insert(const StoredTable<Row> &table, const QList<Row> &rows)
{
    if (rows.isEmpty())
        return true;
    const int columns = table.columnCount();
    SqliteStatement statement(m_db, m_handle, table.insertStatement(), columns);
    if (!statement.isPrepared())
        return fail(tr("Cannot write the table \"%1\" in panel.db: %2").arg(table.name(), statement.errorText()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns; ++c)
            statement.bind(c, table.value(c, rows.at(r)));
        if (!statement.exec()) {
            return fail(tr("Cannot write row %1 of the table \"%2\" in panel.db: %3")
                            .arg(r + 1).arg(table.name(), statement.errorText()));
        }
    }
    return true;
}

bool PanelDatabaseWriter::Run::write()
{
    const bool knx = BusFormat::isKnx(p.panel_s.panel_type);
    if (!m_db.transaction())
        return fail(tr("Cannot start writing panel.db: %1").arg(m_db.lastError().text()));
    m_handle = SqliteStatement::directHandle(m_db);
    if (w.m_newStagedDatabase) {
        // What SQLite's journal and syncs would guard is a file nobody reads yet: the
        // staging's own journal and its one sync of the whole file give the save its all
        // or nothing. SQLite changes them only outside a transaction, so the one just
        // begun (which the handle needed, and which holds nothing yet) is begun again.
        QString why;
        for (const char *statement : {"commit", "pragma journal_mode = off", "pragma synchronous = off", "begin"}) {
            if (!SqliteStatement::execute(m_db, m_handle, QLatin1String(statement), &why))
                return fail(tr("Cannot start writing panel.db: %1").arg(why));
        }
    }

    bool ok = true;
    // Both sets' tables go, so no table of the other bus family stays behind for the panel.
    // A new file has none.
    const QStringList oldTables = w.m_newStagedDatabase ? QStringList() : PanelTables::allTableNames();
    for (int i = 0; ok && i < oldTables.size(); ++i)
        ok = exec(QStringLiteral("drop table if exists ") + oldTables.at(i), oldTables.at(i), true);
    const QList<const TableStatement *> tables = knx ? PanelTables::knxTables() : PanelTables::rs485Tables();
    for (int i = 0; ok && i < tables.size(); ++i)
        ok = exec(tables.at(i)->createStatement(), tables.at(i)->name(), false);
    ok = ok && (knx ? insertKnxRows() : insertRs485Rows());

    // Files last: nothing on disk changes unless every row was written, and every file is
    // complete under its staging name before any is replaced.
    SaveStaging ownStaging(w.m_projectDir);
    SaveStaging &staging = w.m_staging ? *w.m_staging : ownStaging;
    ok = ok && stageFiles(staging);
    QString fileError;
    if (ok && !w.m_staging && !ownStaging.commit(&fileError))
        ok = fail(fileError);
    if (ok && !m_db.commit())
        ok = fail(tr("Cannot finish writing panel.db: %1").arg(m_db.lastError().text()));
    if (!ok) {
        staging.discard();
        m_db.rollback();
    }
    return ok;
}

bool PanelDatabaseWriter::Run::stageFiles(SaveStaging &staging)
{
    QString why;
    if (!m_images.stage(staging, &why))
        return fail(why);
    if (!BusFormat::isKnx(p.panel_s.panel_type) || general.language_option != 2)
        return true;
    const QStringList texts = w.m_customTextsSet ? w.m_customTexts : ProcessSettings::customLanguageList();
    if (texts.isEmpty())
        return true;
    const QString target = w.imagesDir() + QStringLiteral("/custom.ini");
    const QString staged = staging.stage(target, &why);
    if (staged.isEmpty())
        return fail(why);
    QFile old(target);
    const bool exists = QFileInfo(target).isFile();
    const QByteArray oldBytes = exists && old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    old.close();
    const QByteArray wanted = CustomTextsFile::iniBytes(texts);
    // A file whose bytes come out the same is left as it is.
    if (exists && oldBytes == wanted) {
        staging.unstage(target);
        return true;
    }
    const QString cannot = tr("Cannot write the custom texts file \"%1\".").arg(target);
    if (!exists || CustomTextsFile::holdsOnlyTexts(oldBytes, int(texts.size()))) {
        // Nothing of the old file stays: the new one is written whole under the staging
        // name, which is all the safety it needs until the staging puts it in place.
        QFile file(staged);
        if (!file.open(QIODevice::WriteOnly) || file.write(wanted) != wanted.size() || !file.flush())
            return fail(cannot);
        return true;
    }
    // Written over a copy of the file, which keeps the keys of the file that are not ours.
    if (!QFile::copy(target, staged))
        return fail(cannot);
    if (!CustomTextsFile::write(staged, texts, &why))
        return fail(why);
    if (SaveStaging::holdsSameBytes(target, staged))
        staging.unstage(target);
    return true;
}

QString PanelDatabaseWriter::Run::userImage(const QString &path, const QString &target, const QString &stored,
                                            const QString &fallback,
                                            const QList<QPair<const char *, QString>> &companions)
{
    if (m_images.addCopyOrRemoval(path, target)) {
        for (const auto &companion : companions)
            m_images.addCopyOrRemoval(companionSource(path, companion.first), companion.second);
        return stored;
    }
    for (const auto &companion : companions)
        m_images.addRemoval(companion.second);
    return fallback;
}

QString PanelDatabaseWriter::Run::knxIcon(const QString &path, const char *folder, int n, bool companion)
{
    if (isBuiltInImage(path))
        return imageBaseName(path);
    const QString number = integerText(n);
    const QString base = dir(folder) + QLatin1Char('/');
    QList<QPair<const char *, QString>> companions;
    if (companion)
        companions.append({"s_", base + QStringLiteral("s_") + number + QStringLiteral(".png")});
    return userImage(path, base + number + QStringLiteral(".png"), number, QStringLiteral("0"), companions);
}

QString PanelDatabaseWriter::Run::rs485Icon(const QString &path, const char *folder, int n, bool companion)
{
    if (isBuiltInImage(path))
        return builtInSectionName(path);
    return knxIcon(path, folder, n, companion);
}

// ---------------------------------------------------------------------------------------
// KNX set

bool PanelDatabaseWriter::Run::insertKnxRows()
{
    using namespace PanelTables;
    const General_S &settings = p.general_s;
    return insert(language(), {general})
        && insert(PanelTables::general(), {generalRow()})
        && insert(logicFunctionList(), listRows<ListRow<Logic_Function>>(general.logic_function_list))
        && insert(knxPanelType(), {PanelTypeRow{p.panel_s.panel_type, 0}})
        && insert(pageName(), page.page_l)
        && insert(intelligentScene(), settings.scene_time_list)
        && insert(PanelTables::scenarioMode(), {scenarioMode()})
        && insert(screenSaver(), {general.screen_saver})
        && insert(knxSwitch(), knxButtons<ControlRow<Switch_S>>(page.switch_l, "switch", true))
        && insert(light(), knxButtons<ControlRow<Dimming_S>>(page.dimming_l, "lighting", true))
        && insert(knxCurtain(), knxCurtains())
        && insert(knxScene(), knxButtons<ControlRow<Scene_S>>(page.scene_l, "scene", true))
        && insert(knxCustomize(), knxCustomizes())
        && insert(thermostat(), thermostats())
        && insert(timeSwitchSetting(), {settings.timeswitch})
        && insert(timeSwitchList(), settings.timeswitch.entry_list)
        && insert(meterAir(), airMeters())
        && insert(knxBackgroundMusic(), listRows<ListRow<Background_Music>>(page.bgmusic_l))
        && insert(acPage(), listRows<ListRow<Aircondiction>>(page.aircondiction_l))
        && insert(rgbPage(), listRows<ListRow<Rgb_knx>>(page.rgb_l))
        && insert(dragDownPage(), dropDownScenes())
        && insert(PanelTables::homePage(), homePage())
        && insert(systemSetting(), {general})
        && insert(PanelTables::pageLayouts(), {pageLayouts()});
}

GeneralRow PanelDatabaseWriter::Run::generalRow()
{
    GeneralRow row{general, {}, p.general_s.onekey.enable};
    // The panel counts the pages of the project, whatever the settings hold.
    row.general.page_num = int(page.page_l.size());
    QString background;
    if (isBuiltInImage(general.background)) {
        background = imageBaseName(general.background);
        if (background.isEmpty())
            background = QStringLiteral("0");
    } else {
        background = userImage(general.background, dir("general") + QStringLiteral("/100.png"), QStringLiteral("100"),
                               QStringLiteral("0"));
    }
    row.background = named(background);
    return row;
}

OneKeyRow PanelDatabaseWriter::Run::scenarioMode()
{
    const Onekey_S &k = p.general_s.onekey;
    QString background;
    if (isBuiltInImage(k.onekey_backgound)) {
        background = imageBaseName(k.onekey_backgound);
        if (background.isEmpty())
            background = QStringLiteral("0");
    } else {
        background = userImage(k.onekey_backgound, dir("onescene") + QStringLiteral("/b_100.png"),
                               QStringLiteral("100"), QStringLiteral("0"));
    }
    QString icon;
    if (isBuiltInImage(k.icon)) {
        icon = imageBaseName(k.icon);
    } else {
        const QString base = dir("onescene");
        icon = userImage(k.icon, base + QStringLiteral("/100.png"), QStringLiteral("100"), QStringLiteral("0"),
                         {{"s_", base + QStringLiteral("/s_100.png")}});
    }
    return {k, named(background), picture(k.icon, icon)};
}

template<typename Row, typename Record>
QList<Row> PanelDatabaseWriter::Run::knxButtons(const QList<PageEntry<Record>> &list, const char *folder,
                                                bool companion)
{
    return listRows<Row>(list, [&](Row &row) {
        const QString &path = row.record.icon;
        row.icon = picture(path, knxIcon(path, folder, 100 + row.index, companion));
    });
}

QList<CurtainRow> PanelDatabaseWriter::Run::knxCurtains()
{
    const QString folder = dir("curtain") + QLatin1Char('/');
    return listRows<CurtainRow>(page.curtain_l, [&](CurtainRow &row) {
        const QString n = integerText(100 + row.index);
        // Each image by its own first character; a built-in button image stores the number
        // of its own set ("o_2" -> 2), never a text in this INTEGER column.
        const auto image = [&](const QString &path, const char *prefix) {
            if (isBuiltInImage(path))
                return picture(path, numberOrZero(trailingNumber(imageBaseName(path))));
            return picture(path, userImage(path, folder + QLatin1String(prefix) + n + QStringLiteral(".png"), n,
                                           QStringLiteral("0")));
        };
        const CurtainPart_S &part = row.record.part;
        row.icon = image(row.record.base.icon, "");
        row.open = image(part.open.image, "o_");
        row.close = image(part.close.image, "c_");
        row.stop = image(part.stop.image, "s_");
    });
}

QList<CustomizeRow> PanelDatabaseWriter::Run::knxCustomizes()
{
    QList<CustomizeRow> rows = knxButtons<CustomizeRow>(page.custom_l, "customize", false);
    for (CustomizeRow &row : rows) {
        const QList<CustomTelegram> &telegrams = row.record.telegram.list;
        for (int k = 0; k < int(row.telegrams.size()); ++k) {
            CustomTelegram t = k < telegrams.size() ? telegrams.at(k) : CustomTelegram{};
            t.value = customTelegramBusValue(t.length, t.value);
            row.telegrams[size_t(k)] = t;
        }
    }
    return rows;
}

QList<ThermostatRow> PanelDatabaseWriter::Run::thermostats()
{
    return listRows<ThermostatRow>(page.thermostat_l, [](ThermostatRow &row) {
        row.values = thermostatColumnValues(row.record, row.page);
    });
}

QList<AirMeterRow> PanelDatabaseWriter::Run::airMeters()
{
    // Page 0 is always written; pages beyond page_num (or missing from a short list) are
    // "0" in all fourteen columns, addresses included, as the panel expects.
    AirMeterPage_S unused;
    unused.aqi_addr = QStringLiteral("0");
    for (AirMeterFunction_S &function : unused.functions)
        function.addr = QStringLiteral("0");
    return listRows<AirMeterRow>(page.airmeter_l, [&](AirMeterRow &row) {
        const AirMeter_S &m = row.record;
        for (int k = 0; k < int(row.pages.size()); ++k) {
            const bool used = k < m.pages.size() && (k == 0 || m.page_num > k);
            row.pages[size_t(k)] = used ? m.pages.at(k) : unused;
        }
    });
}

QList<DropDownSceneRow> PanelDatabaseWriter::Run::dropDownScenes()
{
    const Onekey_S &k = p.general_s.onekey;
    const QString folder = dir("scene") + QLatin1Char('/');
    // The page scenes took 100 + their index in images/scene earlier in this save; the
    // drop-down scenes number on after them, so no two images share a file.
    const int first = 100 + page.scene_l.size();
    return listRows<DropDownSceneRow>(k.custom_scenes, [&](DropDownSceneRow &row) {
        const QString &path = row.record.icon;
        QString icon;
        if (isBuiltInImage(path)) {
            icon = integerText(imageBaseName(path).toInt());
        } else {
            const QString n = integerText(first + row.index);
            icon = userImage(path, folder + n + QStringLiteral(".png"), n, QStringLiteral("0"),
                             {{"s_", folder + QStringLiteral("s_") + n + QStringLiteral(".png")}});
        }
        row.icon = picture(path, icon);
        row.onekey = k;
    });
}

QList<HomePageRow> PanelDatabaseWriter::Run::homePage()
{
    QList<HomePageRow> rows;
    const CatalogSetWid_KNX &h = p.general_s.home_page;
    for (int i = 0; i < h.page_name.size(); ++i)
        rows.append({i, h.mode, i < h.page_icon.size() ? h.page_icon.at(i) : 0, h.page_name.at(i)});
    return rows;
}

// ---------------------------------------------------------------------------------------
// Both sets

PageLayoutsRow PanelDatabaseWriter::Run::pageLayouts()
{
    return {int(page.page_l.size()), page.page_l, page.divideMode, page.enableDivide};
}

// ---------------------------------------------------------------------------------------
// RS485 set

bool PanelDatabaseWriter::Run::insertRs485Rows()
{
    using namespace PanelTables;
    return insert(PanelTables::panelSetting(), {panelSetting()})
        && insert(pageSetting(), pageSettings())
        && insert(rs485PanelType(), {PanelTypeRow{p.panel_s.panel_type, 1}})
        && insert(rs485Switch(), rs485Buttons<ControlRow<Switch_S>>(page.switch_l, "switch", true))
        && insert(dimming(), rs485Buttons<ControlRow<Dimming_S>>(page.dimming_l, "lighting", true))
        && insert(rs485Curtain(), rs485Curtains())
        && insert(PanelTables::catalogue(), {catalogue()})
        && insert(rs485Scene(), rs485Buttons<ControlRow<Scene_S>>(page.scene_l, "scene", true))
        && insert(rs485Customize(), rs485Buttons<ControlRow<Customize_S>>(page.custom_l, "customize", false))
        && insert(aircondiction(), listRows<ListRow<Aircondiction>>(page.aircondiction_l))
        && insert(rs485BackgroundMusic(), listRows<ListRow<Background_Music>>(page.bgmusic_l))
        && insert(PanelTables::pageLayouts(), {pageLayouts()});
}

PanelSettingRow PanelDatabaseWriter::Run::panelSetting()
{
    const QString background = isBuiltInImage(general.background)
        ? builtInSectionName(general.background)
        : userImage(general.background, dir("general") + QStringLiteral("/100.png"), QStringLiteral("100"),
                    QStringLiteral("0"));
    PanelSettingRow row{general, p.panel_s.panel_size, named(background)};
    // The panel counts the pages of the project, whatever the settings hold.
    row.general.page_num = int(page.page_l.size());
    return row;
}

QString PanelDatabaseWriter::Run::catalogueIconName(int index)
{
    const QStringList &icons = general.general_485.catalogue_page.icons;
    const QString path = index < icons.size() ? icons.at(index) : QString();
    if (isBuiltInImage(path))
        return builtInSectionName(path);
    // Built-in catalogue icon 1 is the default of every entry.
    return userImage(path, dir("catalog") + QStringLiteral("/icon%1_100.png").arg(index),
                     QStringLiteral("icon%1").arg(index), QStringLiteral("1"));
}

QList<PageSettingRow> PanelDatabaseWriter::Run::pageSettings()
{
    QList<PageSettingRow> rows;
    for (int i = 0; i < page.page_l.size(); ++i) {
        PageSettingRow row;
        row.page = page.page_l.at(i);
        // The panel numbers its pages from 1 in list order.
        row.page.page_number = i + 1;
        row.icon = named(catalogueIconName(i));
        for (const PageEntry<Aircondiction> &e : page.aircondiction_l) {
            if (e.page == row.page.page_number)
                row.special = QStringLiteral("aircondiction");
        }
        if (row.special.isNull()) {
            for (const PageEntry<Background_Music> &e : page.bgmusic_l) {
                if (e.page == row.page.page_number)
                    row.special = QStringLiteral("background music");
            }
        }
        rows.append(row);
    }
    return rows;
}

template<typename Row, typename Record>
QList<Row> PanelDatabaseWriter::Run::rs485Buttons(const QList<PageEntry<Record>> &list, const char *folder,
                                                  bool companion)
{
    return listRows<Row>(list, [&](Row &row) {
        row.icon = named(rs485Icon(row.record.icon, folder, 100 + row.index, companion));
        takeModelSizes(row);
    });
}

QList<CurtainRow> PanelDatabaseWriter::Run::rs485Curtains()
{
    const QString folder = dir("curtain") + QLatin1Char('/');
    return listRows<CurtainRow>(page.curtain_l, [&](CurtainRow &row) {
        const CurtainBase_S &b = row.record.base;
        const CurtainPart_S &part = row.record.part;
        QString icon, open, close, stop;
        if (isBuiltInImage(b.icon)) {
            icon = builtInSectionName(b.icon);
            stop = builtInSectionName(part.stop.image);
            close = builtInSectionName(part.close.image);
            open = builtInSectionName(part.open.image);
        } else {
            const QString n = integerText(100 + row.index);
            const auto target = [&](const char *prefix) {
                return folder + QLatin1String(prefix) + n + QStringLiteral(".png");
            };
            icon = userImage(b.icon, target(""), n, QStringLiteral("0"),
                             {{"s_", target("s_")}, {"o_", target("o_")}, {"c_", target("c_")}});
            const QString set = icon == n ? n : QStringLiteral("0");
            open = QStringLiteral("o_") + set;
            close = QStringLiteral("c_") + set;
            stop = QStringLiteral("s_") + set;
        }
        row.icon = named(icon);
        row.open = named(open);
        row.close = named(close);
        row.stop = named(stop);
        row.back = named(builtInSectionName(part.back.image));
        takeModelSizes(row);
    });
}

CatalogueRow PanelDatabaseWriter::Run::catalogue()
{
    const CataloguePage_485 &c = general.general_485.catalogue_page;
    QString background;
    if (isBuiltInImage(c.pageBg)) {
        // Keep the whole number: "bg3" -> 3, but also "12" -> 12 (cutting two characters
        // turned a two-digit background into an empty name).
        background = trailingNumber(builtInSectionName(c.pageBg));
    } else {
        background = userImage(c.pageBg, dir("catalog") + QStringLiteral("/100.png"), QStringLiteral("background"),
                               QStringLiteral("0"));
    }
    CatalogueRow row;
    row.background = named(background);
    row.pageNum = general.page_num;
    for (int k = 0; k < 10; ++k)
        row.icons[size_t(k)] = named(catalogueIconName(k));
    return row;
}
