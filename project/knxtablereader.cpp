#include "project/knxtablereader.h"

#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "project/readercontext.h"
#include "project/storedrow.h"
#include "project/storedvalue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <iterator>

namespace {

PanelParameter &catalogue()
{
    return *PanelParameter::instance();
}

// The icon of a switch, dimming, scene or custom control, of the one-key button and of a
// drop-down scene: a project file named by its number, or a built-in image of the kind.
// The file itself must exist; a second-state companion alone does not make the main
// image appear, so a vanished file gives the kind's default icon.
QString controlIcon(const ReaderContext &context, const StoredRow &row, int column,
                    const QString &folder, const QString &kind, const QString &fallback)
{
    return context.storedModelImage(row.value(column), folder, kind, fallback);
}

void readSystemSetting(const StoredRow &row, GeneralCommon_S &general)
{
    row.read(1, general.obj_date_addr);
    row.read(2, general.obj_date_length);
    row.read(3, general.obj_time_addr);
    row.read(4, general.obj_time_length);
}

Switch_S readSwitch(const ReaderContext &context, const StoredRow &row)
{
    Switch_S s = RecordDefaults::newSwitch(context.panel);
    row.read(2, s.name);
    row.readPoint(3, 4, s.pos);
    s.icon = controlIcon(context, row, 7, QStringLiteral("switch"), QStringLiteral("switch"),
                         catalogue().defaultSwitchIcon());
    row.read(8, s.knx.length);
    s.knx.priority = BusFormat::DefaultPriority;
    row.read(9, s.knx.addr_write);
    row.read(10, s.knx.addr_read);
    return s;
}

Dimming_S readLight(const ReaderContext &context, const StoredRow &row)
{
    Dimming_S d = RecordDefaults::newDimming(context.panel);
    row.read(2, d.name);
    row.readPoint(3, 4, d.pos);
    d.icon = controlIcon(context, row, 7, QStringLiteral("lighting"), QStringLiteral("dimming"),
                         catalogue().defaultDimmingIcon());
    row.read(8, d.knx.switch_length);
    row.read(9, d.knx.switch_addr);
    row.read(10, d.knx.status_addr);
    row.read(11, d.knx.dimming_addr);
    row.read(14, d.interval_period);
    d.knx.priority = BusFormat::DefaultPriority;
    d.knx.dimming_length = 4;
    d.knx.status_length = 4;
    return d;
}

// A curtain's button image: a project file "o_", "c_" or "s_" plus the curtain's number,
// or the built-in button image of that number in the catalogue's curtain folder.
QString curtainButton(const ReaderContext &context, const StoredRow &row, int column,
                      const QString &prefix, const QString &fallback)
{
    return context.storedImage(
        row.value(column), context.imageFolder(QStringLiteral("curtain")), prefix + QStringLiteral("%1.png"),
        [&](int n) {
            const QString dir = catalogue().imageDir(QStringLiteral("curtain"));
            return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + prefix + QString::number(n) + QStringLiteral(".png");
        },
        fallback);
}

Curtain_S readCurtain(const ReaderContext &context, const StoredRow &row)
{
    Curtain_S c = RecordDefaults::newCurtain(context.panel);
    CurtainBase_S &base = c.base;
    row.read(2, base.name);
    row.read(3, base.long_press);
    row.read(4, c.part.curtain_type);
    row.read(5, base.length);
    row.read(6, base.travel_addr);
    row.read(7, base.stop_addr);
    row.readPoint(9, 10, base.pos);
    base.icon = context.storedModelImage(row.value(13), QStringLiteral("curtain"), QStringLiteral("curtain"),
                                         catalogue().defaultCurtainIcon());
    row.readPoint(14, 15, c.part.open.pos);
    c.part.open.image = curtainButton(context, row, 18, QStringLiteral("o_"), catalogue().defaultCurtainOpenIcon());
    row.readPoint(19, 20, c.part.close.pos);
    c.part.close.image = curtainButton(context, row, 23, QStringLiteral("c_"), catalogue().defaultCurtainCloseIcon());
    row.readPoint(24, 25, c.part.stop.pos);
    c.part.stop.image = curtainButton(context, row, 28, QStringLiteral("s_"), catalogue().defaultCurtainStopIcon());
    row.read(29, base.slide_addr1);
    row.read(30, base.slide_addr2);
    row.read(31, base.slide_addr3);
    row.read(32, base.slide_addr4);
    base.priority = BusFormat::DefaultPriority;
    // The texts the reader gives restored records are the tool's own translations.
    c.part.open.name = QCoreApplication::translate("DatabaseHandler", "open");
    c.part.close.name = QCoreApplication::translate("DatabaseHandler", "close");
    c.part.stop.name = QCoreApplication::translate("DatabaseHandler", "stop");
    return c;
}

// The scene columns shared by the page scenes and the drop-down scenes, from the group
// address column on: length, group_add, flag, value1, value2.
void readSceneObject(const StoredRow &row, int lengthColumn, int addressColumn, int flagColumn, Scene_S &s)
{
    row.read(lengthColumn, s.length);
    s.priority = BusFormat::DefaultPriority;
    row.read(addressColumn, s.group_add);
    row.read(flagColumn, s.flag);
    row.read(flagColumn + 1, s.value1);
    row.read(flagColumn + 2, s.value2);
}

Scene_S readScene(const ReaderContext &context, const StoredRow &row)
{
    Scene_S s = RecordDefaults::newScene(context.panel);
    row.read(2, s.name);
    row.readPoint(3, 4, s.pos);
    s.icon = controlIcon(context, row, 7, QStringLiteral("scene"), QStringLiteral("scene"),
                         catalogue().defaultSceneIcon());
    readSceneObject(row, 8, 9, 10, s);
    return s;
}

// Telegram k of a custom control: its address, length, bus value and period columns.
// The num column stands between the third and the fourth telegram.
struct TelegramColumns
{
    int addr, length, value, period;
};
constexpr TelegramColumns telegramColumns[] = {
    {8, 9, 10, 27}, {11, 12, 13, 28}, {14, 15, 16, 29},
    {18, 19, 20, 30}, {21, 22, 23, 31}, {24, 25, 26, 32},
};
static_assert(std::size(telegramColumns) == RecordDefaults::customTelegramCount,
              "the customize table holds one column group per telegram of a custom control");

Customize_S readCustomize(const ReaderContext &context, const StoredRow &row)
{
    Customize_S c = RecordDefaults::newCustomize(context.panel);
    row.read(2, c.name);
    row.readPoint(3, 4, c.pos);
    c.icon = controlIcon(context, row, 7, QStringLiteral("customize"), QStringLiteral("custom"),
                         catalogue().defaultCustomizeIcon());
    c.telegram.priority = BusFormat::DefaultPriority;
    row.read(17, c.num);
    // Always the six telegrams, whatever num says.
    c.telegram.list.clear();
    for (const TelegramColumns &columns : telegramColumns) {
        CustomTelegram telegram;
        telegram.addr = row.text(columns.addr);
        telegram.length = row.integer(columns.length);
        telegram.value = StoredValue::decodeTelegramValue(telegram.length, row.integer(columns.value));
        telegram.period = row.integer(columns.period);
        c.telegram.list.append(telegram);
    }
    return c;
}

void readGeneral(const ReaderContext &context, const StoredRow &row, GeneralCommon_S &general)
{
    row.read(0, general.long_click_time);
    if (row.has(1)) {
        general.background = context.storedModelImage(row.value(1), QStringLiteral("general"),
                                                      QStringLiteral("mainBg"), catalogue().defaultMainBg());
    }
    row.read(2, general.page_num);
    row.read(4, general.interval_period);
    row.read(5, general.language_option);
    row.read(6, general.font_color);
    row.read(7, general.beeper_flag);
    row.read(8, general.timeswitch_flag);
    row.read(9, general.screen_lock.password_enable);
    row.read(10, general.screen_lock.password_type);
    row.read(11, general.screen_lock.password_str);
    row.read(12, general.screen_lock.operation_enable);
    row.read(13, general.screen_lock.operation_time);
    row.read(14, general.logic_enable);
    row.read(15, general.temp_sensor_type);
    row.read(16, general.temp_sensor_correction);
    row.read(17, general.temp_group_addr);
    row.read(18, general.temp_is_send_to_bus);
    row.read(19, general.temp_send_period);
    row.read(23, general.dragDownPageMode);
    row.read(25, general.backlight_addr);
    row.read(26, general.backlight_length);
    row.read(29, general.screen_lock.lock_screen_addr);
    row.read(32, general.screenBtn1_addr);
    row.read(33, general.screenBtn1_length);
    row.read(34, general.screenBtn1_value);
    row.read(35, general.screenBtn2_addr);
    row.read(36, general.screenBtn2_length);
    row.read(37, general.screenBtn2_value);
    row.read(38, general.screenBtn3_addr);
    row.read(39, general.screenBtn3_length);
    row.read(40, general.screenBtn3_value);
}

Logic_Function readLogicFunction(const StoredRow &row)
{
    Logic_Function f;
    f.inputs.group_addr_A = row.text(1);
    f.inputs.length_A = row.integer(2);
    f.inputs.value_A = row.integer(3);
    f.inputs.group_addr_B = row.text(4);
    f.inputs.length_B = row.integer(5);
    f.inputs.value_B = row.integer(6);
    f.initial_A = row.integer(7);
    f.initial_B = row.integer(8);
    f.initial_C = row.integer(9);
    f.input_1_type = row.integer(10);
    f.input_2_type = row.integer(11);
    f.input_3_type = row.integer(12);
    f.logic_func_1_2 = row.integer(13);
    f.logic_func_3_and_1_2 = row.integer(14);
    f.result_true_behaviour = row.integer(15);
    f.group_addr_true_o = row.text(16);
    f.length_true_o = row.integer(17);
    f.value_true_o = row.integer(18);
    f.result_false_behaviour = row.integer(19);
    f.group_addr_false_o = row.text(20);
    f.length_false_o = row.integer(21);
    f.value_false_o = row.integer(22);
    f.send_condiction = row.integer(23);
    f.send_delay = row.integer(24);
    return f;
}

void readLanguage(const StoredRow &row, Language_S &language)
{
    row.read(1, language.scene_str);
    row.read(2, language.update_str);
    row.read(3, language.dimming_str);
    row.read(4, language.fanspeed_str);
    row.read(5, language.temperature_str);
    row.read(6, language.time_setup_str);
    row.read(7, language.time_switch_str);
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

void readScreenSaver(const StoredRow &row, ScreenSaver_S &saver)
{
    row.read(0, saver.enable);
    row.read(1, saver.interval_time);
    row.read(2, saver.light_level);
    row.read(3, saver.saver_mode);
    row.read(4, saver.screensaver_clock_mode);
    row.read(5, saver.isNeed_blackScreen);
}

void readScenarioMode(const ReaderContext &context, const StoredRow &row, Onekey_S &onekey)
{
    row.read(0, onekey.PageHeader);
    if (row.has(1)) {
        onekey.onekey_backgound = context.storedModelImage(
            row.value(1), QStringLiteral("onescene"), QStringLiteral("onekeyBg"),
            catalogue().defaultOnekeyBg(), QStringLiteral("b_%1.png"));
    }
    row.read(2, onekey.enable);
    row.read(3, onekey.name);
    if (row.has(4)) {
        onekey.icon = controlIcon(context, row, 4, QStringLiteral("onescene"), QStringLiteral("onekey"),
                                  catalogue().defaultOnekeyIcon());
    }
    row.readPoint(5, 6, onekey.pos);
    row.read(9, onekey.GroupAddr);
    row.read(10, onekey.nLength);
    onekey.panel = context.panel;
}

TimeInfo readTimeInfo(const StoredRow &row)
{
    TimeInfo period;
    period.startTime = QTime::fromString(row.text(1), QStringLiteral("hh:mm"));
    period.endTime = QTime::fromString(row.text(2), QStringLiteral("hh:mm"));
    period.sceneNumber = row.integer(3);
    period.sceneName = row.text(4);
    return period;
}

void readTimeSwitchSetting(const StoredRow &row, DataTimeswitchStru &timeswitch)
{
    row.read(1, timeswitch.switch_mode);
    // The table lists the days from Sunday, the record from Monday.
    row.read(2, timeswitch.day_enable[6]);
    for (int day = 0; day < 6; ++day)
        row.read(3 + day, timeswitch.day_enable[size_t(day)]);
}

TimeswitchEntry_S readTimeSwitchEntry(const StoredRow &row)
{
    TimeswitchEntry_S e;
    e.send_day = row.integer(1);
    e.send_time = row.text(2);
    e.addr = row.text(3);
    e.length = row.integer(4);
    e.value = row.integer(5);
    e.interval_time = row.integer(6);
    e.name = row.text(7);
    return e;
}

AirMeter_S readAirMeter(const ReaderContext &context, const StoredRow &row)
{
    AirMeter_S m = RecordDefaults::newAirMeter(context.panel);
    m.name = QStringLiteral("Air meter");
    // The table holds no icon: the meter shows the model's own.
    m.icon = catalogue().defaultAirMeterIcon();
    row.readPoint(2, 3, m.pos);
    m.page_num = row.integer(4);
    // Always four pages; those beyond page_count are written as "0" and read as the
    // pages of a new meter.
    const QList<AirMeterPage_S> newPages = m.pages;
    m.pages.clear();
    for (int k = 0; k < 4; ++k) {
        AirMeterPage_S page = newPages.value(k);
        if (m.page_num > k) {
            const int base = 5 + 14 * k;
            row.read(base, page.aqi_addr);
            row.read(base + 1, page.aqi_length);
            for (int j = 0; j < 4; ++j) {
                AirMeterFunction_S &function = page.functions[size_t(j)];
                row.read(base + 2 + 3 * j, function.id);
                row.read(base + 3 + 3 * j, function.addr);
                row.read(base + 4 + 3 * j, function.length);
            }
        }
        m.pages.append(page);
    }
    return m;
}

// A KNX music choice object: setting value, set address, four set values, status
// address, four status values, in consecutive columns.
void readMusicChoice(const StoredRow &row, int first, BgMusicChoice_S &choice)
{
    row.read(first, choice.setting_value);
    row.read(first + 1, choice.set_addr);
    for (int i = 0; i < 4; ++i)
        row.read(first + 2 + i, choice.set_value[size_t(i)]);
    row.read(first + 6, choice.status_addr);
    for (int i = 0; i < 4; ++i)
        row.read(first + 7 + i, choice.status_value[size_t(i)]);
}

Background_Music readBackgroundMusic(const ReaderContext &context, const StoredRow &row)
{
    Background_Music b = RecordDefaults::newBackgroundMusic(context.panel);
    b.name = QStringLiteral("Background_music");
    row.readPoint(2, 3, b.pos);
    row.read(4, b.isOpen);
    row.read(5, b.isPlay);
    row.read(6, b.mode);
    row.read(7, b.voice_source);
    row.read(8, b.power.setting_value);
    row.read(9, b.power.set_addr);
    row.read(10, b.power.status_addr);
    row.read(11, b.playstop.setting_value);
    row.read(12, b.playstop.set_addr);
    row.read(13, b.playstop.status_addr);
    row.read(14, b.prenext.obj_prenext_setting_value);
    row.read(15, b.prenext.obj_set_prenext_addr);
    row.read(16, b.volume_obj.volum_type);
    row.read(17, b.volume_obj.obj_volum_setting_value);
    row.read(18, b.volume_obj.volum_init);
    row.read(19, b.volume_obj.obj_set_volum_addr);
    row.read(20, b.volume_obj.obj_status_volum_addr);
    readMusicChoice(row, 21, b.mode_obj);
    readMusicChoice(row, 32, b.music_format_obj);
    return b;
}

Rgb_knx readRgb(const ReaderContext &context, const StoredRow &row)
{
    Rgb_knx r = RecordDefaults::newRgb(context.panel);
    r.name = QCoreApplication::translate("DatabaseHandler", "Rgb Dimming");
    row.readPoint(2, 3, r.pos);
    row.read(4, r.RGB_Page_R_Dimming);
    row.read(5, r.RGB_Page_G_Dimming);
    row.read(6, r.RGB_Page_B_Dimming);
    row.read(7, r.RGB_Page_R_Status);
    row.read(8, r.RGB_Page_G_Status);
    row.read(9, r.RGB_Page_B_Status);
    row.read(10, r.RGB_obj_type);
    row.read(11, r.RGB_addr_one_obj_set);
    row.read(12, r.RGB_addr_one_obj_status);
    row.read(13, r.RGB_white_channel_enable);
    row.read(14, r.RGB_addr_white_channel_set);
    row.read(15, r.RGB_addr_white_channel_status);
    return r;
}

// An air condition's work-mode object: mode, set address, four set values, status
// address, four status values, in consecutive columns.
void readWorkMode(const StoredRow &row, int first, AcWorkMode_S &mode)
{
    row.read(first, mode.workmode);
    row.read(first + 1, mode.obj_set_addr);
    row.read(first + 2, mode.obj_set_value_0);
    row.read(first + 3, mode.obj_set_value_1);
    row.read(first + 4, mode.obj_set_value_2);
    row.read(first + 5, mode.obj_set_value_3);
    row.read(first + 6, mode.obj_status_addr);
    row.read(first + 7, mode.obj_status_value_0);
    row.read(first + 8, mode.obj_status_value_1);
    row.read(first + 9, mode.obj_status_value_2);
    row.read(first + 10, mode.obj_status_value_3);
}

Aircondiction readAirCondition(const ReaderContext &context, const StoredRow &row)
{
    Aircondiction a = RecordDefaults::newAircondiction(context.panel);
    a.name = QStringLiteral("Aircondiction");
    row.readPoint(2, 3, a.pos);
    row.read(4, a.is_celsius);
    row.read(5, a.is_auto_change);
    row.read(6, a.auto_change_time_value);
    row.read(7, a.temperature_sensor_mode);
    row.read(8, a.temperature_correction);
    row.read(9, a.temperature_internal_percent);
    row.read(10, a.power.workmode_power);
    row.read(11, a.power.obj_set_power_addr);
    row.read(12, a.power.obj_status_power_addr);
    AcTemperature_S &temp = a.temp_setting;
    row.read(13, temp.workmode_temperature);
    row.read(14, temp.obj_set_settemp_addr);
    row.read(15, temp.obj_status_indoortemp_addr);
    readWorkMode(row, 16, a.fanspeed_obj);
    readWorkMode(row, 27, a.mode_obj);
    row.read(38, temp.obj_status_settemp_addr);
    // Sixteen send values per list, for 16 to 31 degrees, as a new control has them; a
    // table that lacks a column keeps the new control's value for that degree.
    for (int k = 0; k < 16 && k < temp.temp_heat.size() && k < temp.temp_cool.size(); ++k) {
        row.read(39 + k, temp.temp_heat[k]);
        row.read(55 + k, temp.temp_cool[k]);
    }
    row.read(71, temp.workmode_temp_updown);
    row.read(72, temp.obj_set_temp_updown_addr);
    for (int m = 0; m < 4; ++m) {
        AcModeObject_S &object = a.mode_objects[size_t(m)];
        row.read(73 + 3 * m, object.obj_set_addr);
        row.read(74 + 3 * m, object.obj_set_len);
        row.read(75 + 3 * m, object.obj_set_val);
        row.read(85 + 3 * m, object.obj_status_addr);
        row.read(86 + 3 * m, object.obj_status_len);
        row.read(87 + 3 * m, object.obj_status_val);
    }
    row.read(97, a.is_active_read_temp);
    row.read(98, a.period_active_read_temp);
    return a;
}

Thermostat_S readThermostat(const ReaderContext &context, const StoredRow &row, int &page)
{
    Thermostat_S t = RecordDefaults::newThermostat(context.panel);
    // The table holds no caption: a reopened thermostat has an empty name.
    t.name = QString();
    // Columns after id, in the table's order, through the one number and text rule.
    const QList<ThermostatColumn> &columns = thermostatColumns();
    QVariantList values;
    for (int i = 0; i < columns.size() && row.has(i + 1); ++i) {
        values.append(columns.at(i).isText ? QVariant(row.text(i + 1))
                                           : QVariant(row.integer(i + 1)));
    }
    setThermostatColumnValues(t, page, values);
    return t;
}

Scene_S readDragDownScene(const ReaderContext &context, const StoredRow &row, Onekey_S &onekey)
{
    Scene_S s = RecordDefaults::newScene(context.panel);
    row.read(1, s.name);
    row.readPoint(2, 3, s.pos);
    s.icon = controlIcon(context, row, 6, QStringLiteral("scene"), QStringLiteral("scene"),
                         catalogue().defaultSceneIcon());
    readSceneObject(row, 7, 8, 9, s);
    // Every row repeats the page's layout; the last one wins.
    row.read(12, onekey.layout);
    row.read(13, onekey.divideLine);
    row.read(14, onekey.divideGrid);
    row.read(15, onekey.divideCycle);
    row.read(16, onekey.divideBlock);
    row.read(17, onekey.divideColor);
    return s;
}

} // namespace

bool KnxTableReader::read(ReaderContext &context, Parameter_S &project)
{
    Page_S &pages = project.page_s;
    General_S &general = project.general_s;
    GeneralCommon_S &common = general.general;

    bool ok = context.forEachRow(QStringLiteral("system_setting"), [&](const StoredRow &row) {
        readSystemSetting(row, common);
    });
    ok = ok && context.readPageEntries(QStringLiteral("switch"), pages.switch_l, readSwitch);
    ok = ok && context.readPageEntries(QStringLiteral("light"), pages.dimming_l, readLight);
    ok = ok && context.readPageEntries(QStringLiteral("curtain"), pages.curtain_l, readCurtain);
    ok = ok && context.readPageEntries(QStringLiteral("scene"), pages.scene_l, readScene);
    ok = ok && context.readPageEntries(QStringLiteral("customize"), pages.custom_l, readCustomize);
    ok = ok && context.forEachRow(QStringLiteral("thermostat"), [&](const StoredRow &row) {
        int page = 0;
        const Thermostat_S thermostat = readThermostat(context, row, page);
        appendPageEntry(pages.thermostat_l, page, thermostat);
    });
    ok = ok && context.firstRow(QStringLiteral("general"), [&](const StoredRow &row) {
        readGeneral(context, row, common);
    });
    // The page count the general settings keep follows the pages when the file has none.
    if (!context.hasTable(QStringLiteral("general")))
        common.page_num = pages.page_l.size();

    // A file without logic functions keeps the one default function of a new project.
    QList<Logic_Function> functions;
    ok = ok && context.forEachRow(QStringLiteral("logic_function_list"), [&](const StoredRow &row) {
        functions.append(readLogicFunction(row));
    });
    if (!functions.isEmpty())
        common.logic_function_list = functions;

    ok = ok && context.firstRow(QStringLiteral("language"), [&](const StoredRow &row) {
        readLanguage(row, common.language);
        context.customTexts = readCustomTexts(context.imageFolder(QString()) + QStringLiteral("/custom.ini"));
        context.customTextsRead = true;
    });
    ok = ok && context.firstRow(QStringLiteral("screen_saver"), [&](const StoredRow &row) {
        readScreenSaver(row, common.screen_saver);
    });
    ok = ok && context.firstRow(QStringLiteral("ScenarioMode"), [&](const StoredRow &row) {
        readScenarioMode(context, row, general.onekey);
    });

    ok = ok && context.readList(QStringLiteral("IntelligentScene"), general.scene_time_list, readTimeInfo);
    ok = ok && context.forEachRow(QStringLiteral("time_switch_setting"), [&](const StoredRow &row) {
        readTimeSwitchSetting(row, general.timeswitch);
    });
    ok = ok && context.readList(QStringLiteral("time_switch_list"), general.timeswitch.entry_list,
                                readTimeSwitchEntry);

    ok = ok && context.readPageEntries(QStringLiteral("meter_air"), pages.airmeter_l, readAirMeter);
    ok = ok && context.readPageEntries(QStringLiteral("background_music"), pages.bgmusic_l, readBackgroundMusic);
    ok = ok && context.readPageEntries(QStringLiteral("rgb_page"), pages.rgb_l, readRgb);
    ok = ok && context.readPageEntries(QStringLiteral("ac_page"), pages.aircondiction_l, readAirCondition);

    ok = ok && context.readList(QStringLiteral("DragDownPage_custom"), general.onekey.custom_scenes,
                                [&](const StoredRow &row) { return readDragDownScene(context, row, general.onekey); });

    // The home page: its rows, or for a file without the table one entry per page.
    CatalogSetWid_KNX &home = general.home_page;
    home.page_icon.clear();
    home.page_name.clear();
    home.positions.clear();
    home.panel = context.panel;
    if (context.hasTable(QStringLiteral("home_page"))) {
        ok = ok && context.forEachRow(QStringLiteral("home_page"), [&](const StoredRow &row) {
            row.read(1, home.mode);
            home.page_icon.append(row.integer(2));
            home.page_name.append(row.text(3));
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
