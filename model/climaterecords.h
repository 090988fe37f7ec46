/*
 * Plain value records for four full-page controls, each built from nested groups. The air
 * condition is built from its RS485 state and addresses, power, temperature, fan-speed and mode
 * objects, and four per-mode objects. The background music is built from its RS485 addresses and
 * its power, play/stop, previous/next, volume, play-mode and source objects. The air meter is
 * built from pages of four functions, and the RGB dimmer is flat. Every member has a default, so a
 * default-built record is fully set. Each record is listed member by member to PANEL_RECORD_EQ
 * below, and the four top-level ones are declared as Qt metatypes so a QVariant can carry them.
 */
#pragma once

// Records of the full-page controls air condition, background music, air meter and RGB
// dimming. Unlike the other control records, Aircondiction and Background_Music carry
// their panel as the last member. Fixed-size groups are std::array so that a copy stays
// a plain member-wise copy.

#include "model/panelrecord.h"
#include "model/recordcompare.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>

#include <array>

struct AcRs485_S
{
    int mode = 0;
    int speed = 0;
    int isOpen = 0;
    int temperature = 0;
    QString mode_addr;
    QString speed_addr;
    QString temp_up_down_addr;
    QString open_close_addr;
};

struct AcPower_S
{
    int workmode_power = 0;
    QString obj_set_power_addr;
    QString obj_status_power_addr;
};

// temp_heat and temp_cool are QLists, so unlike the std::array groups nothing in the type holds
// them to the sixteen entries their columns give, and an empty list is the default.
struct AcTemperature_S
{
    int workmode_temperature = 0;
    int workmode_temp_updown = 0;
    QString obj_set_temp_updown_addr;
    QString obj_set_settemp_addr;
    QString obj_status_settemp_addr;
    QString obj_status_indoortemp_addr;
    QList<int> temp_heat;  // send values for 16..31 degrees, columns temp_heat_16..temp_heat_31
    QList<int> temp_cool;  // columns temp_cool_16..temp_cool_31
};

// Used as fan-speed object and as work-mode object.
struct AcWorkMode_S
{
    // ControlRules::AirCondition reads this in two ways. As a fan-speed object, 0 or any value but
    // 1 and 2 fixes both value sets to 0..3, 1 leaves all four to the installer, and 2 fixes only
    // index 0 to 0. As a mode object, 0 fixes them to 0..3, and any value but 0 and 1 switches to
    // mode_objects.
    int workmode = 0;
    QString obj_set_addr;
    // The four set and four status values are reached by index 0..3 in ControlRules, which writes
    // a fixed value to the set and status field of the same index together.
    int obj_set_value_0 = 0;
    int obj_set_value_1 = 0;
    int obj_set_value_2 = 0;
    int obj_set_value_3 = 0;
    QString obj_status_addr;
    int obj_status_value_0 = 0;
    int obj_status_value_1 = 0;
    int obj_status_value_2 = 0;
    int obj_status_value_3 = 0;
};

// Own objects of one work mode, used when the mode object's workmode is 2 "custom";
// entry n is stored in the columns obj_set_mode<n>_addr .. obj_status_mode<n>_val.
struct AcModeObject_S
{
    QString obj_set_addr;
    int obj_set_len = 0;
    int obj_set_val = 0;
    QString obj_status_addr;
    int obj_status_len = 0;
    int obj_status_val = 0;
};

struct Aircondiction
{
    QString name;
    QPointF pos;
    AcRs485_S rs485;
    int is_celsius = 0;
    int is_auto_change = 0;
    int auto_change_time_value = 0;
    int temperature_sensor_mode = 0;
    int temperature_correction = 0;
    int temperature_internal_percent = 0;
    int is_active_read_temp = 0;
    int period_active_read_temp = 0;
    AcPower_S power;
    AcTemperature_S temp_setting;
    AcWorkMode_S fanspeed_obj;
    AcWorkMode_S mode_obj;
    // In use only while mode_obj.workmode is neither 0 nor 1. Only then does
    // FieldRanges::boundValues check each entry's set and status length/value pairs, which makes
    // eight checks for the four entries.
    std::array<AcModeObject_S, 4> mode_objects;
    Panel_S panel;
};

struct BgMusicRs485_S
{
    QString mode_addr;
    QString source_addr;
    QString open_close_addr;
    QString play_stop_addr;
    QString volume_addr;
    QString music_former_next_addr;
};

// Power object: columns obj_power_setting_value, obj_set_power_addr, obj_status_power_addr;
// play/stop object: obj_playstop_setting_value, obj_set_playstop_addr, obj_stauts_playstop_addr.
struct BgMusicOnOff_S
{
    int setting_value = 0;
    QString set_addr;
    QString status_addr;
};

struct BgMusicPreNext_S
{
    int obj_prenext_setting_value = 0;
    QString obj_set_prenext_addr;
};

struct BgMusicVolume_S
{
    // A nonzero value gives the volume object a feedback object (usesVolumeFeedback); 0 gives
    // none.
    int volum_type = 0;
    int obj_volum_setting_value = 0;
    int volum_init = 0;
    QString obj_set_volum_addr;
    QString obj_status_volum_addr;
};

// Used as play-mode object (columns obj_..._mode_...) and as music-source object
// (columns obj_..._music_format_...).
struct BgMusicChoice_S
{
    // 0 makes BackgroundMusic::sendValueChosen write 0, 1, 2, 3 into both set_value and
    // status_value; any other value leaves both arrays as the installer set them.
    int setting_value = 0;
    QString set_addr;
    // Brace-initialised, so all four entries start at 0 rather than indeterminate.
    std::array<int, 4> set_value {};
    QString status_addr;
    std::array<int, 4> status_value {};
};

struct Background_Music
{
    QString name;
    QPointF pos;
    int isOpen = 0;
    int isPlay = 0;
    int volume = 0;
    int mode = 0;
    int voice_source = 0;
    BgMusicRs485_S rs485_addr;
    BgMusicOnOff_S power;
    BgMusicOnOff_S playstop;
    BgMusicPreNext_S prenext;
    BgMusicVolume_S volume_obj;
    BgMusicChoice_S mode_obj;
    BgMusicChoice_S music_format_obj;
    Panel_S panel;
};

struct AirMeterFunction_S
{
    int id = 0;  // 0 disable, 1 temperature, 2 RH, 3 PM2.5, 4 VOC
    QString addr;
    int length = 0;
};

// Meter page n, function m: columns page<n>_aqi_addr, page<n>_aqi_length,
// page<n>_function<m>_id, _addr, _length.
struct AirMeterPage_S
{
    QString aqi_addr;
    int aqi_length = 0;
    // Four functions per page, each disabled by its default id of 0.
    std::array<AirMeterFunction_S, 4> functions;
};

struct AirMeter_S
{
    Panel_S panel;
    QString name;
    QString icon;
    QPointF pos;
    int page_num = 0;              // column page_count
    QList<AirMeterPage_S> pages;   // always four; the first page_num are in use
};

struct Rgb_knx
{
    Panel_S panel;
    QString name;
    QPointF pos;  // columns RGB_Page_x, RGB_Page_y
    int RGB_obj_type = 0;
    QString RGB_Page_R_Dimming;
    QString RGB_Page_G_Dimming;
    QString RGB_Page_B_Dimming;
    QString RGB_Page_R_Status;
    QString RGB_Page_G_Status;
    QString RGB_Page_B_Status;
    QString RGB_addr_one_obj_set;
    QString RGB_addr_one_obj_status;
    int RGB_white_channel_enable = 0;
    QString RGB_addr_white_channel_set;
    QString RGB_addr_white_channel_status;
};

// Every member of each record above appears here in declaration order, with nested groups before
// the records that contain them. A member added to a struct needs adding here too, or it takes no
// part in the comparison.
PANEL_RECORD_EQ(AcRs485_S, r.mode, r.speed, r.isOpen, r.temperature, r.mode_addr, r.speed_addr,
                r.temp_up_down_addr, r.open_close_addr)
PANEL_RECORD_EQ(AcPower_S, r.workmode_power, r.obj_set_power_addr, r.obj_status_power_addr)
PANEL_RECORD_EQ(AcTemperature_S, r.workmode_temperature, r.workmode_temp_updown,
                r.obj_set_temp_updown_addr, r.obj_set_settemp_addr, r.obj_status_settemp_addr,
                r.obj_status_indoortemp_addr, r.temp_heat, r.temp_cool)
PANEL_RECORD_EQ(AcWorkMode_S, r.workmode, r.obj_set_addr, r.obj_set_value_0, r.obj_set_value_1,
                r.obj_set_value_2, r.obj_set_value_3, r.obj_status_addr, r.obj_status_value_0,
                r.obj_status_value_1, r.obj_status_value_2, r.obj_status_value_3)
PANEL_RECORD_EQ(AcModeObject_S, r.obj_set_addr, r.obj_set_len, r.obj_set_val, r.obj_status_addr,
                r.obj_status_len, r.obj_status_val)
PANEL_RECORD_EQ(Aircondiction, r.name, r.pos, r.rs485, r.is_celsius, r.is_auto_change,
                r.auto_change_time_value, r.temperature_sensor_mode, r.temperature_correction,
                r.temperature_internal_percent, r.is_active_read_temp, r.period_active_read_temp,
                r.power, r.temp_setting, r.fanspeed_obj, r.mode_obj, r.mode_objects, r.panel)
PANEL_RECORD_EQ(BgMusicRs485_S, r.mode_addr, r.source_addr, r.open_close_addr, r.play_stop_addr,
                r.volume_addr, r.music_former_next_addr)
PANEL_RECORD_EQ(BgMusicOnOff_S, r.setting_value, r.set_addr, r.status_addr)
PANEL_RECORD_EQ(BgMusicPreNext_S, r.obj_prenext_setting_value, r.obj_set_prenext_addr)
PANEL_RECORD_EQ(BgMusicVolume_S, r.volum_type, r.obj_volum_setting_value, r.volum_init,
                r.obj_set_volum_addr, r.obj_status_volum_addr)
PANEL_RECORD_EQ(BgMusicChoice_S, r.setting_value, r.set_addr, r.set_value, r.status_addr,
                r.status_value)
PANEL_RECORD_EQ(Background_Music, r.name, r.pos, r.isOpen, r.isPlay, r.volume, r.mode,
                r.voice_source, r.rs485_addr, r.power, r.playstop, r.prenext, r.volume_obj,
                r.mode_obj, r.music_format_obj, r.panel)
PANEL_RECORD_EQ(AirMeterFunction_S, r.id, r.addr, r.length)
PANEL_RECORD_EQ(AirMeterPage_S, r.aqi_addr, r.aqi_length, r.functions)
PANEL_RECORD_EQ(AirMeter_S, r.panel, r.name, r.icon, r.pos, r.page_num, r.pages)
PANEL_RECORD_EQ(Rgb_knx, r.panel, r.name, r.pos, r.RGB_obj_type, r.RGB_Page_R_Dimming,
                r.RGB_Page_G_Dimming, r.RGB_Page_B_Dimming, r.RGB_Page_R_Status,
                r.RGB_Page_G_Status, r.RGB_Page_B_Status, r.RGB_addr_one_obj_set,
                r.RGB_addr_one_obj_status, r.RGB_white_channel_enable,
                r.RGB_addr_white_channel_set, r.RGB_addr_white_channel_status)

Q_DECLARE_METATYPE(Aircondiction)
Q_DECLARE_METATYPE(Background_Music)
Q_DECLARE_METATYPE(AirMeter_S)
Q_DECLARE_METATYPE(Rgb_knx)
