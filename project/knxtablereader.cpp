#include "project/knxtablereader.h"

#include "export/paneltables.h"
#include "export/storedvalue.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "project/readercontext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

PanelParameter &catalogue()
{
    return *PanelParameter::instance();
}

// The icons of switches, dimming, scene and custom controls, of the one-key button and of
// drop-down scenes are project files named by their number, or built-in images of the
// kind. The file itself must exist; a second-state companion alone does not make the main
// image appear, so a vanished file gives the kind's default icon.
void finishSwitch(const ReaderContext &context, ControlRow<Switch_S> &row)
{
    row.record.icon = context.storedModelImage(row.icon.name, QStringLiteral("switch"), QStringLiteral("switch"),
                                               catalogue().defaultSwitchIcon());
    row.record.knx.priority = BusFormat::DefaultPriority;
}

void finishLight(const ReaderContext &context, ControlRow<Dimming_S> &row)
{
    Dimming_S &d = row.record;
    d.icon = context.storedModelImage(row.icon.name, QStringLiteral("lighting"), QStringLiteral("dimming"),
                                      catalogue().defaultDimmingIcon());
    d.knx.priority = BusFormat::DefaultPriority;
    d.knx.dimming_length = 4;
    d.knx.status_length = 4;
}

// A curtain's button image: a project file "o_", "c_" or "s_" plus the curtain's number,
// or the built-in button image of that number in the catalogue's curtain folder.
QString curtainButton(const ReaderContext &context, const StoredImage &image, const QString &prefix,
                      const QString &fallback)
{
    return context.storedImage(
        image.name, context.imageFolder(QStringLiteral("curtain")), prefix + QStringLiteral("%1.png"),
        [&](int n) {
            const QString dir = catalogue().imageDir(QStringLiteral("curtain"));
            return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + prefix + QString::number(n) + QStringLiteral(".png");
        },
        fallback);
}

void finishCurtain(const ReaderContext &context, CurtainRow &row)
{
    Curtain_S &c = row.record;
    c.base.icon = context.storedModelImage(row.icon.name, QStringLiteral("curtain"), QStringLiteral("curtain"),
                                           catalogue().defaultCurtainIcon());
    c.part.open.image = curtainButton(context, row.open, QStringLiteral("o_"), catalogue().defaultCurtainOpenIcon());
    c.part.close.image = curtainButton(context, row.close, QStringLiteral("c_"), catalogue().defaultCurtainCloseIcon());
    c.part.stop.image = curtainButton(context, row.stop, QStringLiteral("s_"), catalogue().defaultCurtainStopIcon());
    c.base.priority = BusFormat::DefaultPriority;
}

void finishScene(const ReaderContext &context, ControlRow<Scene_S> &row)
{
    row.record.icon = context.storedModelImage(row.icon.name, QStringLiteral("scene"), QStringLiteral("scene"),
                                               catalogue().defaultSceneIcon());
    row.record.priority = BusFormat::DefaultPriority;
}

// Always the six telegrams, whatever num says, with their values as the editor shows them.
void finishCustomize(const ReaderContext &context, CustomizeRow &row)
{
    static_assert(std::tuple_size<decltype(row.telegrams)>::value == RecordDefaults::customTelegramCount,
                  "the customize table holds one column group per telegram of a custom control");
    Customize_S &c = row.record;
    c.icon = context.storedModelImage(row.icon.name, QStringLiteral("customize"), QStringLiteral("custom"),
                                      catalogue().defaultCustomizeIcon());
    c.telegram.priority = BusFormat::DefaultPriority;
    c.telegram.list.clear();
    for (CustomTelegram telegram : row.telegrams) {
        telegram.value = StoredValue::decodeTelegramValue(telegram.length, telegram.value);
        c.telegram.list.append(telegram);
    }
}

// The custom panel texts, "Custom/translate1" on, up to the first missing key. QSettings
// reads both the escaped form of older files and plain UTF-8.
QStringList readCustomTexts(const QString &path)
{
    QStringList texts;
    if (!QFileInfo(path).isFile())
        return texts;
    QSettings file(path, QSettings::IniFormat);
    for (int i = 1;; ++i) {
        const QString key = QStringLiteral("Custom/translate%1").arg(i);
        if (!file.contains(key))
            break;
        texts.append(file.value(key).toString());
    }
    return texts;
}

void finishScenarioMode(const ReaderContext &context, OneKeyRow &row)
{
    Onekey_S &onekey = row.onekey;
    if (row.background.name.isValid()) {
        onekey.onekey_backgound = context.storedModelImage(row.background.name, QStringLiteral("onescene"),
                                                           QStringLiteral("onekeyBg"), catalogue().defaultOnekeyBg(),
                                                           QStringLiteral("b_%1.png"));
    }
    if (row.icon.name.isValid()) {
        onekey.icon = context.storedModelImage(row.icon.name, QStringLiteral("onescene"), QStringLiteral("onekey"),
                                               catalogue().defaultOnekeyIcon());
    }
    onekey.panel = context.panel;
}

// Always four pages; those beyond page_count are written as "0" and read as the pages of
// a new meter.
void finishAirMeter(AirMeterRow &row, const QList<AirMeterPage_S> &newPages)
{
    AirMeter_S &m = row.record;
    // The table holds no icon: the meter shows the model's own.
    m.icon = catalogue().defaultAirMeterIcon();
    m.pages.clear();
    for (int k = 0; k < int(row.pages.size()); ++k)
        m.pages.append(m.page_num > k ? row.pages[size_t(k)] : newPages.value(k));
}

} // namespace

bool KnxTableReader::read(ReaderContext &context, Parameter_S &project)
{
    Page_S &pages = project.page_s;
    General_S &general = project.general_s;
    GeneralCommon_S &common = general.general;
    const Panel_S &panel = context.panel;

    bool ok = context.readOver(PanelTables::systemSetting(), common);
    ok = ok && context.readPageEntries(PanelTables::knxSwitch(), RecordDefaults::newSwitch(panel), pages.switch_l,
                                       finishSwitch);
    ok = ok && context.readPageEntries(PanelTables::light(), RecordDefaults::newDimming(panel), pages.dimming_l,
                                       finishLight);
    ok = ok && context.readPageEntries(PanelTables::knxCurtain(), RecordDefaults::newCurtain(panel),
                                       pages.curtain_l, finishCurtain);
    ok = ok && context.readPageEntries(PanelTables::knxScene(), RecordDefaults::newScene(panel), pages.scene_l,
                                       finishScene);
    ok = ok && context.readPageEntries(PanelTables::knxCustomize(), RecordDefaults::newCustomize(panel),
                                       pages.custom_l, finishCustomize);

    // Every stored thermostat field through the record's own column table; a column the
    // file lacks keeps the value of a new thermostat.
    ThermostatRow thermostatStart = rowStartingWith<ThermostatRow>(RecordDefaults::newThermostat(panel));
    thermostatStart.values = thermostatColumnValues(thermostatStart.record, 0);
    ok = ok && context.readRows(PanelTables::thermostat(), thermostatStart, [&](ThermostatRow &row) {
        int page = 0;
        setThermostatColumnValues(row.record, page, row.values);
        if (context.placeOnPage(PanelTables::thermostat().name(), page))
            appendPageEntry(pages.thermostat_l, page, row.record);
    });

    ok = ok && context.readFirstRow(PanelTables::general(), GeneralRow{common, {}, 0}, [&](GeneralRow &row) {
        if (row.background.name.isValid()) {
            row.general.background = context.storedModelImage(row.background.name, QStringLiteral("general"),
                                                              QStringLiteral("mainBg"), catalogue().defaultMainBg());
        }
        common = row.general;
    });
    // The page count the general settings keep follows the pages when the file has none.
    if (!context.hasTable(PanelTables::general().name()))
        common.page_num = pages.page_l.size();

    // A file without logic functions keeps the one default function of a new project.
    QList<Logic_Function> functions;
    ok = ok && context.readRows(PanelTables::logicFunctionList(), ListRow<Logic_Function>(),
                                [&](const ListRow<Logic_Function> &row) { functions.append(row.record); });
    if (!functions.isEmpty())
        common.logic_function_list = functions;

    ok = ok && context.readFirstRow(PanelTables::language(), common, [&](const GeneralCommon_S &row) {
        common.language = row.language;
        context.customTexts = readCustomTexts(context.imageFolder(QString()) + QStringLiteral("/custom.ini"));
        context.customTextsRead = true;
    });
    ok = ok && context.readFirstRow(PanelTables::screenSaver(), common.screen_saver,
                                    [&](const ScreenSaver_S &row) { common.screen_saver = row; });
    ok = ok && context.readFirstRow(PanelTables::scenarioMode(), OneKeyRow{general.onekey, {}, {}},
                                    [&](OneKeyRow &row) {
                                        finishScenarioMode(context, row);
                                        general.onekey = row.onekey;
                                    });

    ok = ok && context.readList(PanelTables::intelligentScene(), TimeInfo(), general.scene_time_list,
                                [](const TimeInfo &row) { return row; });
    ok = ok && context.readOver(PanelTables::timeSwitchSetting(), general.timeswitch);
    ok = ok && context.readList(PanelTables::timeSwitchList(), TimeswitchEntry_S(), general.timeswitch.entry_list,
                                [](const TimeswitchEntry_S &row) { return row; });

    AirMeterRow meterStart = rowStartingWith<AirMeterRow>(RecordDefaults::newAirMeter(panel));
    for (int k = 0; k < int(meterStart.pages.size()); ++k)
        meterStart.pages[size_t(k)] = meterStart.record.pages.value(k);
    ok = ok && context.readRows(PanelTables::meterAir(), meterStart, [&](AirMeterRow &row) {
        if (!context.placeOnPage(PanelTables::meterAir().name(), row.page))
            return;
        finishAirMeter(row, meterStart.record.pages);
        appendPageEntry(pages.airmeter_l, row.page, row.record);
    });
    // These tables, like the thermostat's and the air meter's, store no name, and the curtain
    // table no button names: a read control keeps those of a new one, in the interface
    // language, as it was named when it was made.
    ok = ok && context.readPageEntries(PanelTables::knxBackgroundMusic(), RecordDefaults::newBackgroundMusic(panel),
                                       pages.bgmusic_l);
    ok = ok && context.readPageEntries(PanelTables::rgbPage(), RecordDefaults::newRgb(panel), pages.rgb_l);
    ok = ok && context.readPageEntries(PanelTables::acPage(), RecordDefaults::newAircondiction(panel),
                                       pages.aircondiction_l);

    Onekey_S &onekey = general.onekey;
    DropDownSceneRow dropDownStart = rowStartingWith<DropDownSceneRow>(RecordDefaults::newScene(panel));
    dropDownStart.onekey = onekey;
    ok = ok && context.readList(PanelTables::dragDownPage(), dropDownStart, onekey.custom_scenes,
                                [&](DropDownSceneRow &row) {
                                    finishScene(context, row);
                                    // Every row repeats the page's layout; the last one wins.
                                    onekey.layout = row.onekey.layout;
                                    onekey.divideLine = row.onekey.divideLine;
                                    onekey.divideGrid = row.onekey.divideGrid;
                                    onekey.divideCycle = row.onekey.divideCycle;
                                    onekey.divideBlock = row.onekey.divideBlock;
                                    onekey.divideColor = row.onekey.divideColor;
                                    return row.record;
                                });

    // The home page: its rows, or for a file without the table one entry per page.
    CatalogSetWid_KNX &home = general.home_page;
    home.page_icon.clear();
    home.page_name.clear();
    home.positions.clear();
    home.panel = context.panel;
    if (context.hasTable(PanelTables::homePage().name())) {
        ok = ok && context.readRows(PanelTables::homePage(), HomePageRow{0, home.mode, 0, QString()},
                                    [&](const HomePageRow &row) {
                                        home.mode = row.mode;
                                        home.page_icon.append(row.icon);
                                        home.page_name.append(row.name);
                                    });
    } else {
        home.mode = 0;
        for (const PageInfo_S &page : pages.page_l) {
            home.page_icon.append(0);
            home.page_name.append(page.page_name);
        }
    }
    home.background = common.background;
    return ok;
}
