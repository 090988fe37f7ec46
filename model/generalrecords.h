#pragma once

// The general settings of a project: everything that belongs to the panel as a whole.
// GeneralParameter gives the record its defaults; a default-made General_S is incomplete.

#include "model/panelrecord.h"
#include "model/recordcompare.h"
#include "model/switchrecords.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

// The six columns of table screen_saver.
struct ScreenSaver_S
{
    int enable = 0;
    int interval_time = 0;
    int light_level = 0;
    int saver_mode = 0;              // 0 black, 1 clock, 2 picture browser
    int screensaver_clock_mode = 0;  // 0 analog, 1 digital
    int isNeed_blackScreen = 0;
};

// The panel's own screen texts, the columns after id of table language.
struct Language_S
{
    QString scene_str;
    QString update_str;
    QString dimming_str;
    QString fanspeed_str;
    QString temperature_str;
    QString time_setup_str;
    QString time_switch_str;
};

struct General485_S
{
    int baud_rate = 0;
    int verfy = 0;  // check mode: 0 CRC, 1 XOR, 2 Modbus RTU CRC
    CataloguePage_485 catalogue_page;
};

struct ScreenLock_S
{
    int operation_enable = 0;
    int operation_time = 0;
    QString lock_screen_addr;
    int password_enable = 0;
    int password_type = 0;
    QString password_str;
};

// The two input objects of a logic function.
struct LogicObject_S
{
    QString group_addr_A;
    int length_A = 0;
    int value_A = 0;
    QString group_addr_B;
    int length_B = 0;
    int value_B = 0;
};

// One logic function: the 24 columns after id of table logic_function_list.
struct Logic_Function
{
    LogicObject_S inputs;
    int initial_A = 0;
    int initial_B = 0;
    int initial_C = 0;
    int input_1_type = 0;
    int input_2_type = 0;
    int input_3_type = 0;
    int logic_func_1_2 = 0;
    int logic_func_3_and_1_2 = 0;
    int result_true_behaviour = 0;
    QString group_addr_true_o;
    int length_true_o = 0;
    int value_true_o = 0;
    int result_false_behaviour = 0;
    QString group_addr_false_o;
    int length_false_o = 0;
    int value_false_o = 0;
    int send_condiction = 0;
    int send_delay = 0;
};

// The one-key button of the page header and its drop-down page (tables ScenarioMode and
// DragDownPage_custom).
struct Onekey_S
{
    Panel_S panel;
    QString name;
    int nLength = 0;
    QString GroupAddr;
    QString PageHeader;
    int enable = 0;  // 1 intelligent scene, 0 customize scene
    QString icon;
    QString onekey_backgound;
    QPointF pos;
    int layout = 0;
    int divideLine = 0;
    int divideGrid = 0;
    int divideCycle = 0;
    int divideBlock = 0;
    int divideColor = 0;
    QList<Scene_S> custom_scenes;
};

// One period of the scene time plan of one day; periods follow each other from 00:00
// to 23:59 without gaps.
struct TimeInfo
{
    QTime startTime;
    QTime endTime;
    int sceneNumber = 0;
    QString sceneName;
};

// One timed telegram (a time_switch_list row; the table orders the columns differently).
struct TimeswitchEntry_S
{
    int send_day = 0;  // 0-6 Sunday to Saturday, 7 every day
    QString send_time;
    QString name;
    QString addr;
    int length = 0;
    int value = 0;
    int interval_time = 0;
};

struct DataTimeswitchStru
{
    int switch_mode = 0;  // 0 week mode, 1 day mode
    QList<TimeswitchEntry_S> entry_list;
    // Monday first, Sunday last; the table stores them Sunday first.
    std::array<int, 7> day_enable {};

    // The day_enable index of a weekday given as a send_day code (0 Sunday .. 6 Saturday), as
    // the time switch page's rows (Sunday first) map onto the enables (Monday first).
    static constexpr int enableIndex(int sendDay) { return (sendDay + 6) % 7; }
};

// One telegram of one switching time inside the time-switch editor.
struct TimeswitchDataNode
{
    QString name;
    QString addr;
    int length = 0;
    int value = 0;
    int interval_time = 0;
};

// The KNX catalogue (home) page. page_icon never holds fewer entries than page_name:
// the writer reads one icon per name by index.
struct CatalogSetWid_KNX
{
    Panel_S panel;
    QString background;
    QList<QPointF> positions;
    int mode = 0;
    QList<int> page_icon;
    QStringList page_name;
};

// One page button of the KNX catalogue (home) page, as its setting dialog edits it: the page
// scene describes the clicked button and stores the icon it gets back at page_index.
struct CatalogPageButton_KNX
{
    Panel_S panel;
    QString name;        // page name shown on the button
    int icon = 0;        // number N of the home page icon N.png
    int page_index = 0;  // the page button, 0 to 9
    int x = 0;           // button position, whole pixels
    int y = 0;
};

struct GeneralCommon_S
{
    int long_click_time = 0;
    QString background;
    ScreenSaver_S screen_saver;
    int backlight_length = 0;
    QString backlight_addr;
    int interval_period = 0;
    int dragDownPageMode = 0;
    QString font_color;
    int beeper_flag = 0;
    int language_option = 0;  // 0 English, 1 Chinese, 2 custom texts, 3 German
    Language_S language;
    int timeswitch_flag = 0;
    General485_S general_485;
    int page_num = 0;
    int obj_time_length = 0;
    QString obj_time_addr;
    int obj_date_length = 0;
    QString obj_date_addr;
    ScreenLock_S screen_lock;
    int logic_enable = 0;
    QList<Logic_Function> logic_function_list;
    int temp_sensor_type = 0;
    int temp_sensor_correction = 0;
    QString temp_group_addr;
    int temp_is_send_to_bus = 0;
    int temp_send_period = 0;
    QString screenBtn1_addr;
    int screenBtn1_length = 0;
    int screenBtn1_value = 0;
    QString screenBtn2_addr;
    int screenBtn2_length = 0;
    int screenBtn2_value = 0;
    QString screenBtn3_addr;
    int screenBtn3_length = 0;
    int screenBtn3_value = 0;
};

struct General_S
{
    GeneralCommon_S general;
    Onekey_S onekey;
    QList<TimeInfo> scene_time_list;
    DataTimeswitchStru timeswitch;
    CatalogSetWid_KNX home_page;
};

PANEL_RECORD_EQ(ScreenSaver_S, r.enable, r.interval_time, r.light_level, r.saver_mode,
                r.screensaver_clock_mode, r.isNeed_blackScreen)
PANEL_RECORD_EQ(Language_S, r.scene_str, r.update_str, r.dimming_str, r.fanspeed_str,
                r.temperature_str, r.time_setup_str, r.time_switch_str)
PANEL_RECORD_EQ(General485_S, r.baud_rate, r.verfy, r.catalogue_page)
PANEL_RECORD_EQ(ScreenLock_S, r.operation_enable, r.operation_time, r.lock_screen_addr,
                r.password_enable, r.password_type, r.password_str)
PANEL_RECORD_EQ(LogicObject_S, r.group_addr_A, r.length_A, r.value_A, r.group_addr_B, r.length_B,
                r.value_B)
PANEL_RECORD_EQ(Logic_Function, r.inputs, r.initial_A, r.initial_B, r.initial_C, r.input_1_type,
                r.input_2_type, r.input_3_type, r.logic_func_1_2, r.logic_func_3_and_1_2,
                r.result_true_behaviour, r.group_addr_true_o, r.length_true_o, r.value_true_o,
                r.result_false_behaviour, r.group_addr_false_o, r.length_false_o,
                r.value_false_o, r.send_condiction, r.send_delay)
PANEL_RECORD_EQ(Onekey_S, r.panel, r.name, r.nLength, r.GroupAddr, r.PageHeader, r.enable, r.icon,
                r.onekey_backgound, r.pos, r.layout, r.divideLine, r.divideGrid, r.divideCycle,
                r.divideBlock, r.divideColor, r.custom_scenes)
PANEL_RECORD_EQ(TimeInfo, r.startTime, r.endTime, r.sceneNumber, r.sceneName)
PANEL_RECORD_EQ(TimeswitchEntry_S, r.send_day, r.send_time, r.name, r.addr, r.length, r.value,
                r.interval_time)
PANEL_RECORD_EQ(DataTimeswitchStru, r.switch_mode, r.entry_list, r.day_enable)
PANEL_RECORD_EQ(TimeswitchDataNode, r.name, r.addr, r.length, r.value, r.interval_time)
PANEL_RECORD_EQ(CatalogSetWid_KNX, r.panel, r.background, r.positions, r.mode, r.page_icon,
                r.page_name)
PANEL_RECORD_EQ(CatalogPageButton_KNX, r.panel, r.name, r.icon, r.page_index, r.x, r.y)
PANEL_RECORD_EQ(GeneralCommon_S, r.long_click_time, r.background, r.screen_saver,
                r.backlight_length, r.backlight_addr, r.interval_period, r.dragDownPageMode,
                r.font_color, r.beeper_flag, r.language_option, r.language, r.timeswitch_flag,
                r.general_485, r.page_num, r.obj_time_length, r.obj_time_addr,
                r.obj_date_length, r.obj_date_addr, r.screen_lock, r.logic_enable,
                r.logic_function_list, r.temp_sensor_type, r.temp_sensor_correction,
                r.temp_group_addr, r.temp_is_send_to_bus, r.temp_send_period,
                r.screenBtn1_addr, r.screenBtn1_length, r.screenBtn1_value, r.screenBtn2_addr,
                r.screenBtn2_length, r.screenBtn2_value, r.screenBtn3_addr, r.screenBtn3_length,
                r.screenBtn3_value)
PANEL_RECORD_EQ(General_S, r.general, r.onekey, r.scene_time_list, r.timeswitch, r.home_page)

Q_DECLARE_METATYPE(General_S)
Q_DECLARE_METATYPE(Logic_Function)
Q_DECLARE_METATYPE(TimeInfo)
Q_DECLARE_METATYPE(TimeswitchDataNode)
Q_DECLARE_METATYPE(DataTimeswitchStru)
Q_DECLARE_METATYPE(CatalogSetWid_KNX)
Q_DECLARE_METATYPE(CatalogPageButton_KNX)
