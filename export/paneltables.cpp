/*
 * Describes every table of "panel.db" as a StoredTable: the table's name and its columns in the
 * order the statement lists them. Each column is tied to a row field through an accessor lambda
 * (AT builds one that returns the field by reference), to a write-only function, or to a fixed
 * text. Helpers in the unnamed namespace build groups of columns that several tables share or that
 * repeat with a number in their names, and columns() splices such a group into a table through an
 * accessor for the sub-record. Each table function builds its description once, in a
 * function-local static, and returns a reference to it, so the pointers stay valid for the whole
 * run. knxTables and rs485Tables give the two sets in a fixed order, and allTableNames merges
 * their names.
 */
#include "export/paneltables.h"

#include "export/storedvalue.h"
#include "model/thermostatrecord.h"

#include <array>

// The field of a row that a column stores.
#define AT(path) [](auto &row) -> auto & { return row.path; }

namespace PanelTables {

namespace {

// The column type of ids the database numbers. pageName, language, timeSwitchSetting,
// systemSetting, panelSetting and pageSetting also use it for ids that they fill themselves.
const char *const autoId = "integer PRIMARY KEY AUTOINCREMENT";

// An id the panel does not read: the database numbers the row.
template<typename Row>
void addNullId(StoredTable<Row> &t, const char *type = autoId)
{
    // Only a write function is given, so the column yields a null for every row. The thermostat
    // passes its own spelling of the type.
    t.column("id", type, [](const Row &) { return StoredForm::null(); });
}

// An id counted from first in list order.
template<typename Row>
void addCountedId(StoredTable<Row> &t, int first)
{
    // The id is the element's list index plus first. With first 1, the third element (index 2)
    // gets id 3. The RS485 heads, acPage, rgbPage, logicFunctionList, dragDownPage and homePage
    // pass 0, so their ids start at 0.
    t.column("id", autoId, [first](const Row &row) { return StoredForm::of(row.index + first); });
}

// A KNX picture in the order x, y, width, height, name: where it stands, the size of the
// picture and its name.
template<typename Row, typename Pos, typename Image>
void addPicture(StoredTable<Row> &t, const char *x, const char *y, const char *width, const char *height,
                const char *name, Pos pos, Image image)
{
    // x and y take the record's position. Width and height come from the StoredImage's picture
    // size, not from the record. The name column reads and writes the image name by reference. The
    // image accessor is used once for the size and once for the name.
    t.position(x, y, "integer", pos)
        .writtenSize(width, height, "integer", [image](const Row &row) { return image(row).size; })
        .field(name, "integer", [image](auto &row) -> auto & { return image(row).name; });
}

// The columns the KNX tables of switches, lights, scenes and custom controls begin with.
template<typename Row>
StoredTable<Row> knxControlTable(const char *name)
{
    // The shared head of id, page, name and the icon picture. Each caller appends its own columns
    // after it, so switch, light, scene and customize begin with the same eight columns in the
    // same order.
    StoredTable<Row> t(name);
    addNullId(t);
    t.field("page", "integer", AT(page)).field("name", "text", AT(record.name));
    addPicture(t, "x", "y", "width", "height", "icon", AT(record.pos), AT(icon));
    return t;
}

// The scene object of a page scene and of a drop-down scene.
template<typename Row>
void addSceneObject(StoredTable<Row> &t)
{
    // Appended after the icon picture by both knxScene and dragDownPage, so both tables give the
    // scene object's five columns in this order.
    t.field("length", "integer", AT(record.length))
        .field("group_add", "text", AT(record.group_add))
        .field("flag", "integer", AT(record.flag))
        .field("value1", "integer", AT(record.value1))
        .field("value2", "integer", AT(record.value2));
}

// The columns every RS485 table of controls begins with.
template<typename Row>
void addRs485Head(StoredTable<Row> &t)
{
    // Ids count from 0 in list order, and panelId holds the page the control stands on. Every
    // RS485 control table begins with these two columns.
    addCountedId(t, 0);
    t.field("panelId", "integer", AT(page));
}

// The RS485 switch, scene and custom control tables have the same columns.
template<typename Record>
StoredTable<ControlRow<Record>> rs485ButtonTable(const char *name)
{
    // Shared by switch, scene and customize. Width and heigth take the panel model's control size
    // for every row, not a size of the record or of its picture. The icon is stored by its name
    // only.
    StoredTable<ControlRow<Record>> t(name);
    addRs485Head(t);
    t.field("btnname", "text", AT(record.name))
        .field("btnbg", "text", AT(icon.name))
        .writtenSize("width", "heigth", "integer", AT(controlSize))
        .position("x", "y", "integer", AT(record.pos))
        .field("addr", "text", AT(record.addr))
        .field("function", "text", AT(record.function))
        .field("data", "text", AT(record.data))
        .field("status", "text", AT(record.status));
    return t;
}

// Fills %1 with a number: numbered("page%1_icon", 3) gives "page3_icon".
QString numbered(const char *form, int n)
{
    return QString::fromLatin1(form).arg(n);
}

// Fills %1 with an object name: named("workmode_%1", "fanspeed") gives "workmode_fanspeed".
QString named(const char *form, const char *object)
{
    return QString::fromLatin1(form).arg(QLatin1String(object));
}

// Address, length and value of custom telegram k, counted from 1.
StoredTable<CustomTelegram> telegramColumns(int k, const char *addressForm)
{
    // Only the address name takes addressForm, so a form with a leading blank changes just that
    // column. For example, k 2 with " addr%1" gives " addr2", "length2" and "value2".
    return StoredTable<CustomTelegram>()
        .field(numbered(addressForm, k), "text", AT(addr))
        .field(numbered("length%1", k), "integer", AT(length))
        .field(numbered("value%1", k), "int", AT(value));
}

// An air condition's fan-speed or work-mode object.
StoredTable<AcWorkMode_S> workModeColumns(const char *object)
{
    // Eleven columns in a fixed order: the work mode, the set address and its four values, then
    // the status address and its four values. acPage uses this group for "fanspeed" and for
    // "mode".
    return StoredTable<AcWorkMode_S>()
        .field(named("workmode_%1", object), "integer", AT(workmode))
        .field(named("obj_set_%1_addr", object), "text", AT(obj_set_addr))
        .field(named("obj_set_%1_value_0", object), "integer", AT(obj_set_value_0))
        .field(named("obj_set_%1_value_1", object), "integer", AT(obj_set_value_1))
        .field(named("obj_set_%1_value_2", object), "integer", AT(obj_set_value_2))
        .field(named("obj_set_%1_value_3", object), "integer", AT(obj_set_value_3))
        .field(named("obj_status_%1_addr", object), "text", AT(obj_status_addr))
        .field(named("obj_status_%1_value_0", object), "integer", AT(obj_status_value_0))
        .field(named("obj_status_%1_value_1", object), "integer", AT(obj_status_value_1))
        .field(named("obj_status_%1_value_2", object), "integer", AT(obj_status_value_2))
        .field(named("obj_status_%1_value_3", object), "integer", AT(obj_status_value_3));
}

// The set and the status object of an air condition's own objects for work mode m.
StoredTable<AcModeObject_S> modeSetColumns(int m)
{
    // Three set columns for mode m. For example, m 2 gives obj_set_mode2_addr, obj_set_mode2_len
    // and obj_set_mode2_val. acPage numbers the modes 0 to 3.
    return StoredTable<AcModeObject_S>()
        .field(numbered("obj_set_mode%1_addr", m), "text", AT(obj_set_addr))
        .field(numbered("obj_set_mode%1_len", m), "integer", AT(obj_set_len))
        .field(numbered("obj_set_mode%1_val", m), "integer", AT(obj_set_val));
}

// The status counterpart of modeSetColumns. It reads and writes the same AcModeObject_S, so each
// mode object supplies one set group and one status group.
StoredTable<AcModeObject_S> modeStatusColumns(int m)
{
    return StoredTable<AcModeObject_S>()
        .field(numbered("obj_status_mode%1_addr", m), "text", AT(obj_status_addr))
        .field(numbered("obj_status_mode%1_len", m), "integer", AT(obj_status_len))
        .field(numbered("obj_status_mode%1_val", m), "integer", AT(obj_status_val));
}

// Background music's play-mode or music-source object.
StoredTable<BgMusicChoice_S> musicChoiceColumns(const char *object)
{
    // Elements 0 to 3 of set_value and status_value become the columns numbered _value_0 to
    // _value_3. The setting value comes first and carries the object's name in the middle, not
    // after "set_".
    return StoredTable<BgMusicChoice_S>()
        .field(named("obj_%1_setting_value", object), "integer", AT(setting_value))
        .field(named("obj_set_%1_addr", object), "text", AT(set_addr))
        .field(named("obj_set_%1_value_0", object), "integer", AT(set_value[0]))
        .field(named("obj_set_%1_value_1", object), "integer", AT(set_value[1]))
        .field(named("obj_set_%1_value_2", object), "integer", AT(set_value[2]))
        .field(named("obj_set_%1_value_3", object), "integer", AT(set_value[3]))
        .field(named("obj_status_%1_addr", object), "text", AT(status_addr))
        .field(named("obj_status_%1_value_0", object), "integer", AT(status_value[0]))
        .field(named("obj_status_%1_value_1", object), "integer", AT(status_value[1]))
        .field(named("obj_status_%1_value_2", object), "integer", AT(status_value[2]))
        .field(named("obj_status_%1_value_3", object), "integer", AT(status_value[3]));
}

// A function of an air meter's page.
StoredTable<AirMeterFunction_S> meterFunctionColumns(const QString &function)
{
    // Column names are the prefix followed by id, addr and length. For example, the prefix
    // "page1_function2_" gives page1_function2_id, page1_function2_addr and
    // page1_function2_length.
    return StoredTable<AirMeterFunction_S>()
        .field(function + QStringLiteral("id"), "integer", AT(id))
        .field(function + QStringLiteral("addr"), "text", AT(addr))
        .field(function + QStringLiteral("length"), "integer", AT(length));
}

// Page k of an air meter: its AQI object and its four functions.
StoredTable<AirMeterPage_S> meterPageColumns(int k)
{
    // k 0 gives page0_aqi_addr and page0_aqi_length, then page0_function0_id through
    // page0_function3_length. That makes 2 + 4 × 3 = 14 columns per page.
    const QString page = QStringLiteral("page%1_").arg(k);
    StoredTable<AirMeterPage_S> columns;
    columns.field(page + QStringLiteral("aqi_addr"), "text", AT(aqi_addr))
        .field(page + QStringLiteral("aqi_length"), "integer", AT(aqi_length));
    // Each function group reads and writes functions[j] of the page, in the order 0 to 3.
    for (int j = 0; j < 4; ++j) {
        columns.columns(meterFunctionColumns(page + QStringLiteral("function%1_").arg(j)),
                        [j](auto &row) -> auto & { return row.functions[size_t(j)]; });
    }
    return columns;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Both sets

const StoredTable<PanelTypeRow> &knxPanelType()
{
    // The KNX set declares type as text. rs485PanelType declares the same two columns with type as
    // integer. Both tables are named panel_type, which allTableNames lists only once.
    static const StoredTable<PanelTypeRow> table = StoredTable<PanelTypeRow>("panel_type")
        .field("type", "text", AT(type))
        .field("protol", "integer", AT(protol));
    return table;
}

const StoredTable<PanelTypeRow> &rs485PanelType()
{
    static const StoredTable<PanelTypeRow> table = StoredTable<PanelTypeRow>("panel_type")
        .field("type", "integer", AT(type))
        .field("protol", "integer", AT(protol));
    return table;
}

const StoredTable<PageLayoutsRow> &pageLayouts()
{
    // Built in a lambda because the per-page columns are added in loops. The page count comes
    // first, then groups of ten columns in the order below, with divideMode and enableDivide
    // placed between the grid and the cycle groups.
    static const StoredTable<PageLayoutsRow> table = [] {
        StoredTable<PageLayoutsRow> t("page_layouts", "(", " )");
        t.field("page_num", "integer", AT(count));
        // Room for ten pages; the columns of pages that do not exist hold 0.
        const auto perPage = [&t](const char *form, int PageInfo_S::*member) {
            for (int k = 0; k < 10; ++k) {
                // k 0 to 9 gives the names with 1 to 10. Writing a row with three pages stores
                // their values in columns 1 to 3 and 0 in columns 4 to 10. Reading assigns only to
                // pages the row already holds, so pages must be sized before a read, and stored
                // values for absent pages are dropped.
                t.column(
                    numbered(form, k + 1), "integer",
                    [k, member](const PageLayoutsRow &row) {
                        return StoredForm::of(k < row.pages.size() ? row.pages.at(k).*member : 0);
                    },
                    [k, member](PageLayoutsRow &row, const QVariant &value) {
                        if (k < row.pages.size())
                            StoredForm::assign(row.pages[k].*member, value);
                    });
            }
        };
        // The member pointer picks which PageInfo_S field a group stores; layout fills page1 to
        // page10.
        perPage("page%1", &PageInfo_S::layout);
        perPage("divideLine%1", &PageInfo_S::divideLine);
        perPage("divideGrid%1", &PageInfo_S::divideGrid);
        t.field("divideMode", "integer", AT(divideMode)).field("enableDivide", "integer", AT(enableDivide));
        perPage("divideCycle%1", &PageInfo_S::divideCycle);
        perPage("divideBlock%1", &PageInfo_S::divideBlock);
        perPage("colorBlock%1", &PageInfo_S::colorBlock);
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------------------------------
// KNX set

const StoredTable<GeneralRow> &general()
{
    // The one row of KNX general settings. Fixed columns such as ps_value, backlight_enable or
    // lock_screen_length store the given text on every save, whatever the record holds.
    // OneSceneFlag is declared with written and comes from the row, not the record.
    static const StoredTable<GeneralRow> table = [] {
        StoredTable<GeneralRow> t("general");
        t.field("long_click_time", "integer", AT(general.long_click_time))
            .field(" background", "text", AT(background.name))
            .field(" page_count", "integer", AT(general.page_num))
            .written(" OneSceneFlag", "integer", AT(oneSceneFlag))
            .field("interval_period", "integer", AT(general.interval_period))
            .field(" language_option", "integer", AT(general.language_option))
            .field(" font_color", "text", AT(general.font_color))
            .field(" beeper_flag", "integer", AT(general.beeper_flag))
            .field(" timeswitch_flag", "integer", AT(general.timeswitch_flag))
            .field("password_enable", "integer", AT(general.screen_lock.password_enable))
            .field("password_type", "integer", AT(general.screen_lock.password_type))
            .field("password_str", "text", AT(general.screen_lock.password_str))
            .field("operation_enable", "integer", AT(general.screen_lock.operation_enable))
            .field("operation_time", "integer", AT(general.screen_lock.operation_time))
            .field("logic_enable", "integer", AT(general.logic_enable))
            .field("temp_sensor_type", "integer", AT(general.temp_sensor_type))
            .field("temp_sensor_correction", "integer", AT(general.temp_sensor_correction))
            .field("temp_group_addr", "text", AT(general.temp_group_addr))
            .field("temp_is_send_to_bus", "integer", AT(general.temp_is_send_to_bus))
            .field("temp_send_period", "integer", AT(general.temp_send_period))
            .fixed("ps_detect_linkage_addr", "text", "0")
            .fixed("ps_length", "integer", "0")
            .fixed("ps_value", "integer", "0")
            .field("dragDownPageMode", "integer", AT(general.dragDownPageMode))
            .fixed("backlight_enable", "integer", "1")
            .field("backlight_addr", "text", AT(general.backlight_addr))
            .field("backlight_length", "integer", AT(general.backlight_length))
            .fixed("backlight_value", "integer", "0")
            .fixed("lock_screen_ctrl_enable", "integer", "1")
            .field("lock_screen_addr", "text", AT(general.screen_lock.lock_screen_addr))
            .fixed("lock_screen_length", "integer", "0")
            .fixed("lock_screen_value", "integer", "0")
            .field("screenBtn1_addr", "text", AT(general.screenBtn1_addr))
            .field("screenBtn1_length", "integer", AT(general.screenBtn1_length))
            .field("screenBtn1_value", "integer", AT(general.screenBtn1_value))
            .field("screenBtn2_addr", "text", AT(general.screenBtn2_addr))
            .field("screenBtn2_length", "integer", AT(general.screenBtn2_length))
            .field("screenBtn2_value", "integer", AT(general.screenBtn2_value))
            .field("screenBtn3_addr", "text", AT(general.screenBtn3_addr))
            .field("screenBtn3_length", "integer", AT(general.screenBtn3_length))
            .field("screenBtn3_value", "integer", AT(general.screenBtn3_value));
        return t;
    }();
    return table;
}

const StoredTable<TimeInfo> &intelligentScene()
{
    static const StoredTable<TimeInfo> table = [] {
        StoredTable<TimeInfo> t("IntelligentScene");
        addNullId(t);
        // Times are stored as "hh:mm" text, so 7:05:30 is written as "07:05" and the seconds are
        // lost. A stored text not in that form reads back as an invalid QTime.
        const auto time = [&t](const char *name, QTime TimeInfo::*member) {
            t.column(
                name, "time",
                [member](const TimeInfo &row) {
                    return StoredForm::of((row.*member).toString(QStringLiteral("hh:mm")));
                },
                [member](TimeInfo &row, const QVariant &value) {
                    row.*member = QTime::fromString(StoredValue::toText(value), QStringLiteral("hh:mm"));
                });
        };
        time("startTime", &TimeInfo::startTime);
        time("endTime", &TimeInfo::endTime);
        t.field(" sceneNumber", "integer", AT(sceneNumber)).field("sceneName", "text", AT(sceneName));
        return t;
    }();
    return table;
}

const StoredTable<OneKeyRow> &scenarioMode()
{
    static const StoredTable<OneKeyRow> table = [] {
        // One row for the one-key button. The drop-down page's header and background come first,
        // then the button's enable flag, name, icon, position and the icon's picture size, then
        // its group address and length.
        StoredTable<OneKeyRow> t("ScenarioMode");
        t.field("PageHeader", "text", AT(onekey.PageHeader))
            .field("background", "text", AT(background.name))
            .field("enable_flag", "text", AT(onekey.enable))
            .field("name", "text", AT(onekey.name))
            .field("icon", "text", AT(icon.name))
            .position("x", "y", "integer", AT(onekey.pos))
            .writtenSize("width", "height", "integer", AT(icon.size))
            .field("GroupAddr", "text", AT(onekey.GroupAddr))
            .field(" nLength", "integer", AT(onekey.nLength));
        return t;
    }();
    return table;
}

const StoredTable<ScreenSaver_S> &screenSaver()
{
    // The ScreenSaver_S fields are stored one to one; this table has no id column.
    static const StoredTable<ScreenSaver_S> table = StoredTable<ScreenSaver_S>("screen_saver")
        .field("enable", "integer", AT(enable))
        .field("interval_time", "integer", AT(interval_time))
        .field("light_level", "integer", AT(light_level))
        .field("saver_mode", "integer", AT(saver_mode))
        .field("screensaver_clock_mode", "integer", AT(screensaver_clock_mode))
        .field("isNeed_blackScreen", "integer", AT(isNeed_blackScreen));
    return table;
}

const StoredTable<PageInfo_S> &pageName()
{
    // page_number is declared with the autoincrement type but is filled from the record, so each
    // page keeps its own number.
    static const StoredTable<PageInfo_S> table = StoredTable<PageInfo_S>("page_name")
        .field("page_number", autoId, AT(page_number))
        .field("page_name", "text", AT(page_name));
    return table;
}

const StoredTable<ControlRow<Switch_S>> &knxSwitch()
{
    // Starts from the shared KNX head. status is a fixed 0 with a DEFAULT clause inside its type.
    static const StoredTable<ControlRow<Switch_S>> table = knxControlTable<ControlRow<Switch_S>>("switch")
        .field("length", "integer", AT(record.knx.length))
        .field("group1", "text", AT(record.knx.addr_write))
        .field("group2", "text", AT(record.knx.addr_read))
        .fixed("status", "integer DEFAULT 0", "0");
    return table;
}

const StoredTable<ControlRow<Dimming_S>> &light()
{
    // The three group addresses and the switch length come from the dimming record's KNX part.
    // brightness and switch_status are always stored as 0.
    static const StoredTable<ControlRow<Dimming_S>> table = knxControlTable<ControlRow<Dimming_S>>("light")
        .field("switch_length", "integer", AT(record.knx.switch_length))
        .field("switch_group", "text", AT(record.knx.switch_addr))
        .field("brightness_group", "text", AT(record.knx.status_addr))
        .field("absolute_group", "text", AT(record.knx.dimming_addr))
        .fixed("brightness", "integer", "0")
        .fixed("switch_status", "integer", "0")
        .field("interval_period", "integer", AT(record.interval_period));
    return table;
}

const StoredTable<CurtainRow> &knxCurtain()
{
    static const StoredTable<CurtainRow> table = [] {
        // Not built from knxControlTable because the curtain's name, position and long-press flag
        // sit in record.base. Type, length, the two addresses and a fixed value come before the
        // pictures.
        StoredTable<CurtainRow> t("curtain");
        addNullId(t);
        t.field("page", "integer", AT(page))
            .field("name", "text", AT(record.base.name))
            .field("flag", "integer", AT(record.base.long_press))
            .field("type", "integer", AT(record.part.curtain_type))
            .field("length", "integer", AT(record.base.length))
            .field("travel_addr", "text", AT(record.base.travel_addr))
            .field("stop_addr", "text", AT(record.base.stop_addr))
            .fixed("value", "integer DEFAULT 0", "0");
        // Four pictures follow: the button icon, then the sub-page's open, close and stop buttons,
        // each with its own position and image. The back image has no column in the KNX table.
        addPicture(t, "x", "y", "width", "height", "icon", AT(record.base.pos), AT(icon));
        addPicture(t, "x_open", "y_open", "width_open", "height_open", "icon_open", AT(record.part.open.pos),
                   AT(open));
        addPicture(t, "x_close", "y_close", "width_close", "height_close", "icon_close", AT(record.part.close.pos),
                   AT(close));
        addPicture(t, "x_stop", "y_stop", "width_stop", "height_stop", "icon_stop", AT(record.part.stop.pos),
                   AT(stop));
        t.field("slide_addr1", "text", AT(record.base.slide_addr1))
            .field("slide_addr2", "text", AT(record.base.slide_addr2))
            .field("slide_addr3", "text", AT(record.base.slide_addr3))
            .field("slide_addr4", "text", AT(record.base.slide_addr4));
        return t;
    }();
    return table;
}

const StoredTable<ControlRow<Scene_S>> &knxScene()
{
    static const StoredTable<ControlRow<Scene_S>> table = [] {
        // The KNX scene is the shared head followed by the scene object.
        StoredTable<ControlRow<Scene_S>> t = knxControlTable<ControlRow<Scene_S>>("scene");
        addSceneObject(t);
        return t;
    }();
    return table;
}

const StoredTable<CustomizeRow> &knxCustomize()
{
    static const StoredTable<CustomizeRow> table = [] {
        StoredTable<CustomizeRow> t = knxControlTable<CustomizeRow>("customize");
        // telegram(k) returns an accessor to telegrams[k], counted from 0, while telegramColumns
        // counts the names from 1. The num column sits between the third and fourth telegram
        // groups.
        const auto telegram = [](int k) { return [k](auto &row) -> auto & { return row.telegrams[size_t(k)]; }; };
        // The panel's statement has a blank before addr2, addr3, addr5 and addr6.
        t.columns(telegramColumns(1, "addr%1"), telegram(0))
            .columns(telegramColumns(2, " addr%1"), telegram(1))
            .columns(telegramColumns(3, " addr%1"), telegram(2))
            .field("num", "integer", AT(record.num))
            .columns(telegramColumns(4, "addr%1"), telegram(3))
            .columns(telegramColumns(5, " addr%1"), telegram(4))
            .columns(telegramColumns(6, " addr%1"), telegram(5));
        // The six periods come last: period1 to period6 from telegrams 0 to 5.
        for (int k = 0; k < 6; ++k) {
            t.field(numbered("period%1", k + 1), "integer",
                    [k](auto &row) -> auto & { return row.telegrams[size_t(k)].period; });
        }
        return t;
    }();
    return table;
}

const StoredTable<ListRow<Aircondiction>> &acPage()
{
    using Row = ListRow<Aircondiction>;
    static const StoredTable<Row> table = [] {
        // Ids count from 0 and the row's page goes into page. The x column's name carries a
        // leading blank.
        StoredTable<Row> t("ac_page", "(");
        addCountedId(t, 0);
        t.field("page", "integer", AT(page))
            .position(" x", "y", "integer", AT(record.pos))
            .field("is_celsius", "integer", AT(record.is_celsius))
            .field("is_auto_change", "integer", AT(record.is_auto_change))
            .field("auto_change_time_value", "integer", AT(record.auto_change_time_value))
            .field("temperature_sensor_mode", "integer", AT(record.temperature_sensor_mode))
            .field("temperature_correction", "integer", AT(record.temperature_correction))
            .field("temperature_internal_percent", "integer", AT(record.temperature_internal_percent))
            .field("workmode_power", "integer", AT(record.power.workmode_power))
            .field("obj_set_power_addr", "text", AT(record.power.obj_set_power_addr))
            .field("obj_status_power_addr", "text", AT(record.power.obj_status_power_addr))
            .field("workmode_temperature", "integer", AT(record.temp_setting.workmode_temperature))
            .field("obj_set_settemp_addr", "text", AT(record.temp_setting.obj_set_settemp_addr))
            .field("obj_status_indoortemp_addr", "text", AT(record.temp_setting.obj_status_indoortemp_addr))
            .columns(workModeColumns("fanspeed"), AT(record.fanspeed_obj))
            .columns(workModeColumns("mode"), AT(record.mode_obj))
            .field("obj_status_settemp_addr", "text", AT(record.temp_setting.obj_status_settemp_addr));

        // Sixteen send values per mode, for 16 to 31 degrees. A short list (never made by the
        // tool) gets 0, and reading keeps the values of a list that is short.
        const auto sendValues = [&t](const char *form, QList<int> AcTemperature_S::*list) {
            // k 0 to 15 gives temp_heat_16 to temp_heat_31. A list of 10 values stores them in
            // columns 16 to 25 and 0 in columns 26 to 31.
            for (int k = 0; k < 16; ++k) {
                t.column(
                    numbered(form, 16 + k), "integer",
                    [k, list](const Row &row) {
                        const QList<int> &values = row.record.temp_setting.*list;
                        return StoredForm::of(k < values.size() ? values.at(k) : 0);
                    },
                    [k, list](Row &row, const QVariant &value) {
                        QList<int> &values = row.record.temp_setting.*list;
                        if (k < values.size())
                            StoredForm::assign(values[k], value);
                    });
            }
        };
        sendValues("temp_heat_%1", &AcTemperature_S::temp_heat);
        sendValues("temp_cool_%1", &AcTemperature_S::temp_cool);
        t.field("workmode_temp_updown", "integer", AT(record.temp_setting.workmode_temp_updown))
            .field("obj_set_temp_updown_addr", "text", AT(record.temp_setting.obj_set_temp_updown_addr));

        // The own objects of the four work modes: all set objects, then all status objects.
        const auto modeObject = [](int m) {
            return [m](auto &row) -> auto & { return row.record.mode_objects[size_t(m)]; };
        };
        // m 0 to 3 indexes mode_objects. Both loops use the same accessor, so each mode object
        // supplies one set group here and one status group in the second loop.
        for (int m = 0; m < 4; ++m)
            t.columns(modeSetColumns(m), modeObject(m));
        for (int m = 0; m < 4; ++m)
            t.columns(modeStatusColumns(m), modeObject(m));
        t.field("is_active_read_temp", "integer", AT(record.is_active_read_temp))
            .field("period_active_read_temp", "integer", AT(record.period_active_read_temp));
        return t;
    }();
    return table;
}

const StoredTable<ListRow<Background_Music>> &knxBackgroundMusic()
{
    using Row = ListRow<Background_Music>;
    static const StoredTable<Row> table = [] {
        // Unlike acPage, ids here count from 1. The mode and music format objects close the row
        // with eleven columns each.
        StoredTable<Row> t("background_music");
        addCountedId(t, 1);
        t.field("page", "integer", AT(page))
            .position("x", "y", "integer", AT(record.pos))
            .field("isOpen", "integer", AT(record.isOpen))
            .field("isPlay", "integer", AT(record.isPlay))
            .field("mode", "integer", AT(record.mode))
            .field("voice_source", "integer", AT(record.voice_source))
            .field("obj_power_setting_value", "integer", AT(record.power.setting_value))
            .field("obj_set_power_addr", "text", AT(record.power.set_addr))
            .field("obj_status_power_addr", "text", AT(record.power.status_addr))
            .field("obj_playstop_setting_value", "integer", AT(record.playstop.setting_value))
            .field("obj_set_playstop_addr", "text", AT(record.playstop.set_addr))
            .field("obj_stauts_playstop_addr", "text", AT(record.playstop.status_addr))
            .field("obj_prenext_setting_value", "integer", AT(record.prenext.obj_prenext_setting_value))
            .field("obj_set_prenext_addr", "text", AT(record.prenext.obj_set_prenext_addr))
            .field("volum_type", "integer", AT(record.volume_obj.volum_type))
            .field("obj_volum_setting_value", "integer", AT(record.volume_obj.obj_volum_setting_value))
            .field("volum_init", "integer", AT(record.volume_obj.volum_init))
            .field("obj_set_volum_addr", "text", AT(record.volume_obj.obj_set_volum_addr))
            .field("obj_status_volum_addr", "text", AT(record.volume_obj.obj_status_volum_addr))
            .columns(musicChoiceColumns("mode"), AT(record.mode_obj))
            .columns(musicChoiceColumns("music_format"), AT(record.music_format_obj));
        return t;
    }();
    return table;
}

const StoredTable<AirMeterRow> &meterAir()
{
    static const StoredTable<AirMeterRow> table = [] {
        // Ids count from 1. Every row carries all four page groups, 0 to 3, with 14 columns each,
        // whatever page_count holds.
        StoredTable<AirMeterRow> t("meter_air");
        addCountedId(t, 1);
        t.field("page", "integer", AT(page))
            .position("x", "y", "integer", AT(record.pos))
            .field("page_count", "integer", AT(record.page_num));
        for (int k = 0; k < 4; ++k)
            t.columns(meterPageColumns(k), [k](auto &row) -> auto & { return row.pages[size_t(k)]; });
        return t;
    }();
    return table;
}

const StoredTable<ThermostatRow> &thermostat()
{
    static const StoredTable<ThermostatRow> table = [] {
        StoredTable<ThermostatRow> t("thermostat");
        // Only the id's type is passed explicitly here; the other column types come from each
        // column's isText flag.
        addNullId(t, "INTEGER PRIMARY KEY AUTOINCREMENT");
        // The record's own column table gives the columns after id in the panel's order.
        const QList<ThermostatColumn> &columns = thermostatColumns();
        // Column i of the record's list maps to values[i]. When a row is written, values must hold
        // an entry at every index that at() is called with, which is each listed column except x
        // and y.
        for (int i = 0; i < columns.size(); ++i) {
            const ThermostatColumn &column = columns.at(i);
            StoredTable<ThermostatRow>::Write write;
            // x and y are written from the record's position through StoredForm::coordinate
            // instead of from values. Every other column converts values[i] to text or to an int
            // according to its isText flag.
            if (column.name == QLatin1String("x"))
                write = [](const ThermostatRow &row) { return StoredForm::coordinate(row.record.pos.x()); };
            else if (column.name == QLatin1String("y"))
                write = [](const ThermostatRow &row) { return StoredForm::coordinate(row.record.pos.y()); };
            else if (column.isText)
                write = [i](const ThermostatRow &row) { return StoredForm::of(row.values.at(i).toString()); };
            else
                write = [i](const ThermostatRow &row) { return StoredForm::of(row.values.at(i).toInt()); };
            const bool isText = column.isText;
            t.column(column.name, isText ? "TEXT" : "INTEGER", write,
                     [i, isText](ThermostatRow &row, const QVariant &value) {
                         // Reading stores every column, x and y included, into values[i] as text
                         // or int. It skips indices the list lacks, so values must be sized before
                         // a row is read.
                         if (i < row.values.size()) {
                             row.values[i] = isText ? QVariant(StoredValue::toText(value))
                                                    : QVariant(StoredValue::toInt(value));
                         }
                     });
        }
        return t;
    }();
    return table;
}

const StoredTable<GeneralCommon_S> &language()
{
    static const StoredTable<GeneralCommon_S> table = StoredTable<GeneralCommon_S>("language")
        // The panel takes the language option from the id of the one row.
        .written("id", autoId, AT(language_option))
        .field("scene_str", "text", AT(language.scene_str))
        .field("update_str", "text", AT(language.update_str))
        .field(" dimming_str", "text", AT(language.dimming_str))
        .field(" fanspeed_str", "text", AT(language.fanspeed_str))
        .field(" temperature_str", "text", AT(language.temperature_str))
        .field(" time_setup_str", "text", AT(language.time_setup_str))
        .field(" time_switch_str", "text", AT(language.time_switch_str));
    return table;
}

const StoredTable<DataTimeswitchStru> &timeSwitchSetting()
{
    static const StoredTable<DataTimeswitchStru> table = [] {
        StoredTable<DataTimeswitchStru> t("time_switch_setting");
        // id is the fixed text 1, so the one row always has id 1.
        t.fixed("id", autoId, "1").field("switch_mode", "INTEGER", AT(switch_mode));
        // The table lists the days from Sunday, the record from Monday.
        const char *const days[] = {"Sun_enable", "Mon_enable", "Tue_enable", "Wed_enable",
                                    "Thu_enable", "Fri_enable", "Sat_enable"};
        // d counts the table's columns from Sunday. (d + 6) % 7 maps d 0 (Sunday) to day_enable[6]
        // and d 1 (Monday) to day_enable[0].
        for (int d = 0; d < 7; ++d) {
            const size_t day = size_t((d + 6) % 7);
            t.field(days[d], "INTEGER", [day](auto &row) -> auto & { return row.day_enable[day]; });
        }
        return t;
    }();
    return table;
}

const StoredTable<TimeswitchEntry_S> &timeSwitchList()
{
    static const StoredTable<TimeswitchEntry_S> table = [] {
        StoredTable<TimeswitchEntry_S> t("time_switch_list");
        // Ids are null, so the database numbers each entry. The entry's fields follow in the
        // record's terms: day, time, address, length, value, interval and name.
        addNullId(t);
        t.field("send_day", "INTEGER", AT(send_day))
            .field("send_time", "TEXT", AT(send_time))
            .field("addr", "TEXT", AT(addr))
            .field("length", "INTEGER", AT(length))
            .field("value", "INTEGER", AT(value))
            .field("interval_time", "INTEGER", AT(interval_time))
            .field("name", "TEXT", AT(name));
        return t;
    }();
    return table;
}

const StoredTable<GeneralCommon_S> &systemSetting()
{
    // One row with id fixed to 0, holding the date and time objects taken from the general record.
    static const StoredTable<GeneralCommon_S> table = StoredTable<GeneralCommon_S>("system_setting", "(")
        .fixed("id", autoId, "0")
        .field("obj_date_addr", "TEXT", AT(obj_date_addr))
        .field("obj_date_length", "INTEGER", AT(obj_date_length))
        .field("obj_time_addr", "TEXT", AT(obj_time_addr))
        .field("obj_time_length", "INTEGER", AT(obj_time_length));
    return table;
}

const StoredTable<ListRow<Rgb_knx>> &rgbPage()
{
    using Row = ListRow<Rgb_knx>;
    static const StoredTable<Row> table = [] {
        // Ids count from 0. The page and position are stored under RGB_Page_ column names.
        StoredTable<Row> t("rgb_page", "(");
        addCountedId(t, 0);
        t.field("RGB_Page_page", "integer", AT(page))
            .position("RGB_Page_x", "RGB_Page_y", "integer", AT(record.pos))
            .field("RGB_Page_R_Dimming", "text", AT(record.RGB_Page_R_Dimming))
            .field("RGB_Page_G_Dimming", "text", AT(record.RGB_Page_G_Dimming))
            .field("RGB_Page_B_Dimming", "text", AT(record.RGB_Page_B_Dimming))
            .field("RGB_Page_R_Status", "text", AT(record.RGB_Page_R_Status))
            .field("RGB_Page_G_Status", "text", AT(record.RGB_Page_G_Status))
            .field("RGB_Page_B_Status", "text", AT(record.RGB_Page_B_Status))
            .field("RGB_obj_type", "integer", AT(record.RGB_obj_type))
            .field("RGB_addr_one_obj_set", "text", AT(record.RGB_addr_one_obj_set))
            .field("RGB_addr_one_obj_status", "text", AT(record.RGB_addr_one_obj_status))
            .field("RGB_white_channel_enable", "integer", AT(record.RGB_white_channel_enable))
            .field("RGB_addr_white_channel_set", "text", AT(record.RGB_addr_white_channel_set))
            .field("RGB_addr_white_channel_status", "text", AT(record.RGB_addr_white_channel_status));
        return t;
    }();
    return table;
}

const StoredTable<ListRow<Logic_Function>> &logicFunctionList()
{
    using Row = ListRow<Logic_Function>;
    static const StoredTable<Row> table = [] {
        // Ids count from 0. A logic function has no page or position column, only its inputs,
        // types, functions and outputs.
        StoredTable<Row> t("logic_function_list", "(");
        addCountedId(t, 0);
        t.field("group_addr_A", "text", AT(record.inputs.group_addr_A))
            .field("length_A", "integer", AT(record.inputs.length_A))
            .field("value_A", "integer", AT(record.inputs.value_A))
            .field("group_addr_B", "text", AT(record.inputs.group_addr_B))
            .field("length_B", "integer", AT(record.inputs.length_B))
            .field("value_B", "integer", AT(record.inputs.value_B))
            .field("initial_A", "integer", AT(record.initial_A))
            .field("initial_B", "integer", AT(record.initial_B))
            .field("initial_C", "integer", AT(record.initial_C))
            .field("input_1_type", "integer", AT(record.input_1_type))
            .field("input_2_type", "integer", AT(record.input_2_type))
            .field("input_3_type", "integer", AT(record.input_3_type))
            .field("logic_func_1_2", "integer", AT(record.logic_func_1_2))
            .field("logic_func_3_and_1_2", "integer", AT(record.logic_func_3_and_1_2))
            .field("result_true_behaviour", "integer", AT(record.result_true_behaviour))
            .field("group_addr_true_o", "text", AT(record.group_addr_true_o))
            .field("length_true_o", "integer", AT(record.length_true_o))
            .field("value_true_o", "integer", AT(record.value_true_o))
            .field("result_false_behaviour", "integer", AT(record.result_false_behaviour))
            .field("group_addr_false_o", "text", AT(record.group_addr_false_o))
            .field("length_false_o", "integer", AT(record.length_false_o))
            .field("value_false_o", "integer", AT(record.value_false_o))
            .field("send_condiction", "integer", AT(record.send_condiction))
            .field("send_delay", "integer", AT(record.send_delay));
        return t;
    }();
    return table;
}

const StoredTable<DropDownSceneRow> &dragDownPage()
{
    static const StoredTable<DropDownSceneRow> table = [] {
        StoredTable<DropDownSceneRow> t("DragDownPage_custom");
        // Ids count from 0 and there is no page column. The name and icon picture come first, then
        // the scene object, then the drop-down page's layout and division values.
        addCountedId(t, 0);
        t.field("name", "text", AT(record.name));
        addPicture(t, "x", "y", "width", "height", "icon", AT(record.pos), AT(icon));
        addSceneObject(t);
        t.field("layout", "integer", AT(onekey.layout))
            .field("divideLine_icon", "integer", AT(onekey.divideLine))
            .field("divideGrid_icon", "integer", AT(onekey.divideGrid))
            .field("divideCycle_icon", "integer", AT(onekey.divideCycle))
            .field("divideBlock_icon", "integer", AT(onekey.divideBlock))
            .field("divideColor_icon", "integer", AT(onekey.divideColor));
        return t;
    }();
    return table;
}

const StoredTable<HomePageRow> &homePage()
{
    static const StoredTable<HomePageRow> table = [] {
        StoredTable<HomePageRow> t("home_page");
        // Ids count from 0 in entry order. page_icon_simple is always 0.
        addCountedId(t, 0);
        t.field("mode", "integer", AT(mode))
            .field("page_icon", "integer", AT(icon))
            .field("page_name", "text", AT(name))
            .fixed("page_icon_simple", "integer", "0");
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------------------------------
// RS485 set

const StoredTable<PanelSettingRow> &panelSetting()
{
    // One row with id fixed to 0. Width and heigth come from panelSize through size, unlike the
    // control tables that use writtenSize. number holds the page count.
    static const StoredTable<PanelSettingRow> table = StoredTable<PanelSettingRow>("panel_setting")
        .fixed("id", autoId, "0")
        .size("width", "heigth", "integer", AT(panelSize))
        .field("background", "text", AT(background.name))
        .field("number", "integer", AT(general.page_num))
        .field("textcolor", "text", AT(general.font_color))
        .field("baud_rate", "integer", AT(general.general_485.baud_rate))
        .field("verfy", "integer", AT(general.general_485.verfy));
    return table;
}

const StoredTable<PageSettingRow> &pageSetting()
{
    // id takes the page's number, which counts from 1 in list order. pageIcon and specialpanel
    // come from the row, not from the page record.
    static const StoredTable<PageSettingRow> table = StoredTable<PageSettingRow>("page_setting")
        .field("id", autoId, AT(page.page_number))
        .written("pageIcon", "text", AT(icon.name))
        .field("panelname", "text", AT(page.page_name))
        .written("specialpanel", "text", AT(special));
    return table;
}

const StoredTable<ControlRow<Switch_S>> &rs485Switch()
{
    // Same columns as the RS485 scene and customize tables; only the table name differs.
    static const StoredTable<ControlRow<Switch_S>> table = rs485ButtonTable<Switch_S>("switch");
    return table;
}

const StoredTable<CurtainRow> &rs485Curtain()
{
    static const StoredTable<CurtainRow> table = [] {
        // The main button and the open, stop and close buttons all take the model's control size,
        // while the back button takes the back-button size. The sub-button images are stored by
        // name only.
        StoredTable<CurtainRow> t("curtain", "(");
        addRs485Head(t);
        t.field("btnname", "text", AT(record.base.name))
            .field("btnbg", "text", AT(icon.name))
            .field("type", "intrger", AT(record.part.curtain_type))
            .writtenSize("width", "heigth", "integer", AT(controlSize))
            .position("x", "y", "integer", AT(record.base.pos))
            .position("open_x", "open_y", "integer", AT(record.part.open.pos))
            .writtenSize("open_width", "open_heigth", "integer", AT(controlSize))
            .field("open_image", "text", AT(open.name))
            .position("stop_x", "stop_y", "integer", AT(record.part.stop.pos))
            .writtenSize("stop_width", "stop_heigth", "integer", AT(controlSize))
            .field("stop_image", "text", AT(stop.name))
            .position("close_x", "close_y", "integer", AT(record.part.close.pos))
            .writtenSize("close_width", "close_heigth", "integer", AT(controlSize))
            .field("close_image", "text", AT(close.name))
            .position("back_x", "back_y", "integer", AT(record.part.back.pos))
            .writtenSize("back_width", "back_heigth", "integer", AT(backSize))
            // The back button always shows the model's own image.
            .written("back_image", "text", AT(back.name))
            .field("addr", "text", AT(record.base.addr))
            .field("function", "text", AT(record.base.function))
            .field("data", "integer", AT(record.base.data))
            .field("status", "integer", AT(record.base.status));
        return t;
    }();
    return table;
}

const StoredTable<ControlRow<Dimming_S>> &dimming()
{
    static const StoredTable<ControlRow<Dimming_S>> table = [] {
        // The control and its absolute, up, down and back parts each have a position. The four
        // image columns hold the fixed names slider, up, down and back for every row.
        StoredTable<ControlRow<Dimming_S>> t("dimming", "(");
        addRs485Head(t);
        t.field("btnname", "text", AT(record.name))
            .field("btnbg", "text", AT(icon.name))
            .writtenSize("width", "heigth", "integer", AT(controlSize))
            .position("x", "y", "integer", AT(record.pos))
            .position("absolute_dim_x", "absolute_dim_y", "integer", AT(record.absolute.pos))
            // The slider is as large as a control of the model.
            .size("absolute_width", "absolute_heigth", "integer", AT(controlSize), AT(record.absolute.size))
            .position("active_dim_up_x", "active_dim_up_y", "integer", AT(record.up.pos))
            .size("active_up_width", "active_up_heigth", "integer", AT(record.up.size))
            .position("active_dim_down_x", "active_dim_down_y", "integer", AT(record.down.pos))
            .size("active_down_width", "active_down_heigth", "integer", AT(record.down.size))
            .position("back_x", "back_y", "integer", AT(record.back.pos))
            .writtenSize("back_width", "back_heigth", "integer", AT(backSize))
            .fixed("absolute_dim_image", "text", "slider")
            .fixed("active_dim_up_image", "text", "up")
            .fixed("active_dim_down_image", "text", "down")
            .fixed("back_image", "text", "back")
            .field("addr", "text", AT(record.addr))
            .field("function", "text", AT(record.function))
            .field("data", "integer", AT(record.data))
            .field("status", "integer", AT(record.status))
            .field("mode", "integer", AT(record.mode));
        return t;
    }();
    return table;
}

const StoredTable<CatalogueRow> &catalogue()
{
    static const StoredTable<CatalogueRow> table = [] {
        // One row: the background name, the page count, and ten icon names from page0_icon to
        // page9_icon, filled from icons[0] to icons[9].
        StoredTable<CatalogueRow> t("catalogue", "(");
        t.field("pagebg", "text", AT(background.name)).field("page_num", "integer", AT(pageNum));
        for (int k = 0; k < 10; ++k) {
            t.field(numbered("page%1_icon", k), "text",
                    [k](auto &row) -> auto & { return row.icons[size_t(k)].name; });
        }
        return t;
    }();
    return table;
}

const StoredTable<ControlRow<Scene_S>> &rs485Scene()
{
    // Shares the RS485 switch columns under the table name scene.
    static const StoredTable<ControlRow<Scene_S>> table = rs485ButtonTable<Scene_S>("scene");
    return table;
}

const StoredTable<ControlRow<Customize_S>> &rs485Customize()
{
    // Built from ControlRow<Customize_S>, not CustomizeRow, so the RS485 set stores no telegram or
    // period columns for custom controls.
    static const StoredTable<ControlRow<Customize_S>> table = rs485ButtonTable<Customize_S>("customize");
    return table;
}

const StoredTable<ListRow<Aircondiction>> &aircondiction()
{
    using Row = ListRow<Aircondiction>;
    static const StoredTable<Row> table = [] {
        // Ids count from 0 and the page goes into panelId. The air condition's RS485 part gives
        // its mode, speed, power state, temperature and four addresses.
        StoredTable<Row> t("aircondiction");
        addRs485Head(t);
        t.field("name", "text", AT(record.name))
            .position("x", "y", "integer", AT(record.pos))
            .field("mode", "integer", AT(record.rs485.mode))
            .field("speed", "integer", AT(record.rs485.speed))
            .field("isOpen", "integer", AT(record.rs485.isOpen))
            .field("temperature", "integer", AT(record.rs485.temperature))
            .field("mode_addr", "text", AT(record.rs485.mode_addr))
            .field("speed_addr", "text", AT(record.rs485.speed_addr))
            .field("temp_up_down_addr", "text", AT(record.rs485.temp_up_down_addr))
            .field("open_close_addr", "text", AT(record.rs485.open_close_addr));
        return t;
    }();
    return table;
}

const StoredTable<ListRow<Background_Music>> &rs485BackgroundMusic()
{
    using Row = ListRow<Background_Music>;
    static const StoredTable<Row> table = [] {
        // The RS485 background music row has the same head, then the record's state and the six
        // addresses of its RS485 part.
        StoredTable<Row> t("background_music");
        addRs485Head(t);
        t.field("name", "text", AT(record.name))
            .position("x", "y", "integer", AT(record.pos))
            .field("isOpen", "integer", AT(record.isOpen))
            .field("isPlay", "integer", AT(record.isPlay))
            .field("volume", "integer", AT(record.volume))
            .field("mode", "integer", AT(record.mode))
            .field("voice_source", "integer", AT(record.voice_source))
            .field("mode_addr", "text", AT(record.rs485_addr.mode_addr))
            .field("source_addr", "text", AT(record.rs485_addr.source_addr))
            .field("open_close_addr", "text", AT(record.rs485_addr.open_close_addr))
            .field("play_stop_addr", "text", AT(record.rs485_addr.play_stop_addr))
            .field("volume_addr", "text", AT(record.rs485_addr.volume_addr))
            .field("music_former_next_addr", "text", AT(record.rs485_addr.music_former_next_addr));
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------------------------------

QList<const TableStatement *> knxTables()
{
    // Each call returns pointers to the same static tables, building any that were not yet built.
    // page_layouts is the same object in both sets.
    return {&general(), &knxPanelType(), &intelligentScene(), &scenarioMode(), &screenSaver(), &pageName(),
            &knxSwitch(), &light(), &knxCurtain(), &knxScene(), &knxCustomize(), &acPage(),
            &knxBackgroundMusic(), &meterAir(), &thermostat(), &language(), &timeSwitchSetting(),
            &timeSwitchList(), &systemSetting(), &rgbPage(), &logicFunctionList(), &dragDownPage(),
            &homePage(), &pageLayouts()};
}

QList<const TableStatement *> rs485Tables()
{
    // Shares the table names switch, curtain, scene, customize, background_music, panel_type and
    // page_layouts with the KNX set; only page_layouts also shares its columns.
    return {&panelSetting(), &pageSetting(), &rs485Switch(), &rs485Curtain(), &dimming(), &catalogue(),
            &rs485Scene(), &rs485Customize(), &aircondiction(), &rs485BackgroundMusic(), &rs485PanelType(),
            &pageLayouts()};
}

QStringList allTableNames()
{
    QStringList names;
    // A name found in both sets is listed once, at its first place. KNX tables come first, so the
    // shared names keep their KNX position.
    for (const QList<const TableStatement *> &set : {knxTables(), rs485Tables()}) {
        for (const TableStatement *table : set) {
            if (!names.contains(table->name()))
                names << table->name();
        }
    }
    // protol is not a table of either set but is appended to the end of the list.
    return names << QStringLiteral("protol");
}

} // namespace PanelTables

#undef AT
