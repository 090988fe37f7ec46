/*
 * Provides the CREATE TABLE statements for two panel database layouts, one set for KNX panels and
 * one for RS485 panels, so reader-test fixtures can build a database with the same tables the
 * panel reads. Each function returns a const reference to a function-local static QHash that maps
 * a table name to its statement. The map is built on the first call and the same object is
 * returned afterwards, so callers share it and pay nothing per call beyond the lookup. The two
 * maps use some of the same table names with different columns, so a fixture must take every table
 * from the map that matches the panel family it builds.
 */
#pragma once

// The CREATE statements of the panel database, as the panel reads it, for the fixtures
// of the reader tests.

#include <QHash>
#include <QString>

namespace PanelSchemas {

// Returns the 23 table schemas of the KNX layout, keyed by table name; each key equals the name
// written after CREATE TABLE in its own statement, so a fixture can look a statement up with the
// same name it later queries. Widget tables such as light, scene, switch, curtain, customize,
// ac_page, background_music and meter_air carry a page column, while general, screen_saver and
// panel_type have no id column and hold settings rows instead of numbered items.
inline const QHash<QString, QString> &knx()
{
    // The static local is initialised once, on the first call, and C++11 makes that initialisation
    // thread-safe, so concurrent tests get one fully built map. None of the statements names
    // another table, so creating them in QHash's unspecified iteration order gives the same
    // database each time. Column names and type words are kept exactly as written, because SQLite
    // accepts any type name and a fixture built from these strings has only the columns spelled
    // here. Here panel_type declares type as text, which differs from the RS485 map.
    static const QHash<QString, QString> schemas = {
        {QStringLiteral("DragDownPage_custom"),
         QStringLiteral("CREATE TABLE DragDownPage_custom (id integer PRIMARY KEY AUTOINCREMENT,name text,x integer,y integer,width integer,height integer,icon integer,length integer,group_add text,flag integer,value1 integer,value2 integer,layout integer,divideLine_icon integer,divideGrid_icon integer,divideCycle_icon integer,divideBlock_icon integer,divideColor_icon integer)")},
        {QStringLiteral("IntelligentScene"),
         QStringLiteral("CREATE TABLE IntelligentScene (id integer PRIMARY KEY AUTOINCREMENT,startTime time,endTime time, sceneNumber integer,sceneName text)")},
        {QStringLiteral("ScenarioMode"),
         QStringLiteral("CREATE TABLE ScenarioMode (PageHeader text,background text,enable_flag text,name text,icon text,x integer,y integer,width integer,height integer,GroupAddr text, nLength integer)")},
        {QStringLiteral("ac_page"),
         QStringLiteral("CREATE TABLE ac_page(id integer PRIMARY KEY AUTOINCREMENT,page integer, x integer,y integer,is_celsius integer,is_auto_change integer,auto_change_time_value integer,temperature_sensor_mode integer,temperature_correction integer,temperature_internal_percent integer,workmode_power integer,obj_set_power_addr text,obj_status_power_addr text,workmode_temperature integer,obj_set_settemp_addr text,obj_status_indoortemp_addr text,workmode_fanspeed integer,obj_set_fanspeed_addr text,obj_set_fanspeed_value_0 integer,obj_set_fanspeed_value_1 integer,obj_set_fanspeed_value_2 integer,obj_set_fanspeed_value_3 integer,obj_status_fanspeed_addr text,obj_status_fanspeed_value_0 integer,obj_status_fanspeed_value_1 integer,obj_status_fanspeed_value_2 integer,obj_status_fanspeed_value_3 integer,workmode_mode integer,obj_set_mode_addr text,obj_set_mode_value_0 integer,obj_set_mode_value_1 integer,obj_set_mode_value_2 integer,obj_set_mode_value_3 integer,obj_status_mode_addr text,obj_status_mode_value_0 integer,obj_status_mode_value_1 integer,obj_status_mode_value_2 integer,obj_status_mode_value_3 integer,obj_status_settemp_addr text,temp_heat_16 integer,temp_heat_17 integer,temp_heat_18 integer,temp_heat_19 integer,temp_heat_20 integer,temp_heat_21 integer,temp_heat_22 integer,temp_heat_23 integer,temp_heat_24 integer,temp_heat_25 integer,temp_heat_26 integer,temp_heat_27 integer,temp_heat_28 integer,temp_heat_29 integer,temp_heat_30 integer,temp_heat_31 integer,temp_cool_16 integer,temp_cool_17 integer,temp_cool_18 integer,temp_cool_19 integer,temp_cool_20 integer,temp_cool_21 integer,temp_cool_22 integer,temp_cool_23 integer,temp_cool_24 integer,temp_cool_25 integer,temp_cool_26 integer,temp_cool_27 integer,temp_cool_28 integer,temp_cool_29 integer,temp_cool_30 integer,temp_cool_31 integer,workmode_temp_updown integer,obj_set_temp_updown_addr text,obj_set_mode0_addr text,obj_set_mode0_len integer,obj_set_mode0_val integer,obj_set_mode1_addr text,obj_set_mode1_len integer,obj_set_mode1_val integer,obj_set_mode2_addr text,obj_set_mode2_len integer,obj_set_mode2_val integer,obj_set_mode3_addr text,obj_set_mode3_len integer,obj_set_mode3_val integer,obj_status_mode0_addr text,obj_status_mode0_len integer,obj_status_mode0_val integer,obj_status_mode1_addr text,obj_status_mode1_len integer,obj_status_mode1_val integer,obj_status_mode2_addr text,obj_status_mode2_len integer,obj_status_mode2_val integer,obj_status_mode3_addr text,obj_status_mode3_len integer,obj_status_mode3_val integer,is_active_read_temp integer,period_active_read_temp integer)")},
        {QStringLiteral("background_music"),
         QStringLiteral("CREATE TABLE background_music (id integer PRIMARY KEY AUTOINCREMENT,page integer,x integer,y integer,isOpen integer,isPlay integer,mode integer,voice_source integer,obj_power_setting_value integer,obj_set_power_addr text,obj_status_power_addr text,obj_playstop_setting_value integer,obj_set_playstop_addr text,obj_stauts_playstop_addr text,obj_prenext_setting_value integer,obj_set_prenext_addr text,volum_type integer,obj_volum_setting_value integer,volum_init integer,obj_set_volum_addr text,obj_status_volum_addr text,obj_mode_setting_value integer,obj_set_mode_addr text,obj_set_mode_value_0 integer,obj_set_mode_value_1 integer,obj_set_mode_value_2 integer,obj_set_mode_value_3 integer,obj_status_mode_addr text,obj_status_mode_value_0 integer,obj_status_mode_value_1 integer,obj_status_mode_value_2 integer,obj_status_mode_value_3 integer,obj_music_format_setting_value integer,obj_set_music_format_addr text,obj_set_music_format_value_0 integer,obj_set_music_format_value_1 integer,obj_set_music_format_value_2 integer,obj_set_music_format_value_3 integer,obj_status_music_format_addr text,obj_status_music_format_value_0 integer,obj_status_music_format_value_1 integer,obj_status_music_format_value_2 integer,obj_status_music_format_value_3 integer)")},
        {QStringLiteral("curtain"),
         QStringLiteral("CREATE TABLE curtain (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,flag integer,type integer,length integer,travel_addr text,stop_addr text,value integer DEFAULT 0,x integer,y integer,width integer,height integer,icon integer,x_open integer,y_open integer,width_open integer,height_open integer,icon_open integer,x_close integer,y_close integer,width_close integer,height_close integer,icon_close integer,x_stop integer,y_stop integer,width_stop integer,height_stop integer,icon_stop integer,slide_addr1 text,slide_addr2 text,slide_addr3 text,slide_addr4 text)")},
        {QStringLiteral("customize"),
         QStringLiteral("CREATE TABLE customize (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,x integer,y integer,width integer,height integer,icon integer,addr1 text,length1 integer,value1 int, addr2 text,length2 integer,value2 int, addr3 text,length3 integer,value3 int,num integer,addr4 text,length4 integer,value4 int, addr5 text,length5 integer,value5 int, addr6 text,length6 integer,value6 int,period1 integer,period2 integer,period3 integer,period4 integer,period5 integer,period6 integer)")},
        {QStringLiteral("general"),
         QStringLiteral("CREATE TABLE general (long_click_time integer, background text, page_count integer, OneSceneFlag integer,interval_period integer, language_option integer, font_color text, beeper_flag integer, timeswitch_flag integer,password_enable integer,password_type integer,password_str text,operation_enable integer,operation_time integer,logic_enable integer,temp_sensor_type integer,temp_sensor_correction integer,temp_group_addr text,temp_is_send_to_bus integer,temp_send_period integer,ps_detect_linkage_addr text,ps_length integer,ps_value integer,dragDownPageMode integer,backlight_enable integer,backlight_addr text,backlight_length integer,backlight_value integer,lock_screen_ctrl_enable integer,lock_screen_addr text,lock_screen_length integer,lock_screen_value integer,screenBtn1_addr text,screenBtn1_length integer,screenBtn1_value integer,screenBtn2_addr text,screenBtn2_length integer,screenBtn2_value integer,screenBtn3_addr text,screenBtn3_length integer,screenBtn3_value integer)")},
        {QStringLiteral("home_page"),
         QStringLiteral("CREATE TABLE home_page (id integer PRIMARY KEY AUTOINCREMENT,mode integer,page_icon integer,page_name text,page_icon_simple integer)")},
        {QStringLiteral("language"),
         QStringLiteral("CREATE TABLE language (id integer PRIMARY KEY AUTOINCREMENT,scene_str text,update_str text, dimming_str text, fanspeed_str text, temperature_str text, time_setup_str text, time_switch_str text)")},
        {QStringLiteral("light"),
         QStringLiteral("CREATE TABLE light (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,x integer,y integer,width integer,height integer,icon integer,switch_length integer,switch_group text,brightness_group text,absolute_group text,brightness integer,switch_status integer,interval_period integer)")},
        {QStringLiteral("logic_function_list"),
         QStringLiteral("CREATE TABLE logic_function_list(id integer PRIMARY KEY AUTOINCREMENT,group_addr_A text,length_A integer,value_A integer,group_addr_B text,length_B integer,value_B integer,initial_A integer,initial_B integer,initial_C integer,input_1_type integer,input_2_type integer,input_3_type integer,logic_func_1_2 integer,logic_func_3_and_1_2 integer,result_true_behaviour integer,group_addr_true_o text,length_true_o integer,value_true_o integer,result_false_behaviour integer,group_addr_false_o text,length_false_o integer,value_false_o integer,send_condiction integer,send_delay integer)")},
        {QStringLiteral("meter_air"),
         QStringLiteral("CREATE TABLE meter_air (id integer PRIMARY KEY AUTOINCREMENT,page integer,x integer,y integer,page_count integer,page0_aqi_addr text,page0_aqi_length integer,page0_function0_id integer,page0_function0_addr text,page0_function0_length integer,page0_function1_id integer,page0_function1_addr text,page0_function1_length integer,page0_function2_id integer,page0_function2_addr text,page0_function2_length integer,page0_function3_id integer,page0_function3_addr text,page0_function3_length integer,page1_aqi_addr text,page1_aqi_length integer,page1_function0_id integer,page1_function0_addr text,page1_function0_length integer,page1_function1_id integer,page1_function1_addr text,page1_function1_length integer,page1_function2_id integer,page1_function2_addr text,page1_function2_length integer,page1_function3_id integer,page1_function3_addr text,page1_function3_length integer,page2_aqi_addr text,page2_aqi_length integer,page2_function0_id integer,page2_function0_addr text,page2_function0_length integer,page2_function1_id integer,page2_function1_addr text,page2_function1_length integer,page2_function2_id integer,page2_function2_addr text,page2_function2_length integer,page2_function3_id integer,page2_function3_addr text,page2_function3_length integer,page3_aqi_addr text,page3_aqi_length integer,page3_function0_id integer,page3_function0_addr text,page3_function0_length integer,page3_function1_id integer,page3_function1_addr text,page3_function1_length integer,page3_function2_id integer,page3_function2_addr text,page3_function2_length integer,page3_function3_id integer,page3_function3_addr text,page3_function3_length integer)")},
        {QStringLiteral("page_layouts"),
         QStringLiteral("CREATE TABLE page_layouts(page_num integer,page1 integer,page2 integer,page3 integer,page4 integer,page5 integer,page6 integer,page7 integer,page8 integer,page9 integer,page10 integer,divideLine1 integer,divideLine2 integer,divideLine3 integer,divideLine4 integer,divideLine5 integer,divideLine6 integer,divideLine7 integer,divideLine8 integer,divideLine9 integer,divideLine10 integer,divideGrid1 integer,divideGrid2 integer,divideGrid3 integer,divideGrid4 integer,divideGrid5 integer,divideGrid6 integer,divideGrid7 integer,divideGrid8 integer,divideGrid9 integer,divideGrid10 integer,divideMode integer,enableDivide integer,divideCycle1 integer,divideCycle2 integer,divideCycle3 integer,divideCycle4 integer,divideCycle5 integer,divideCycle6 integer,divideCycle7 integer,divideCycle8 integer,divideCycle9 integer,divideCycle10 integer,divideBlock1 integer,divideBlock2 integer,divideBlock3 integer,divideBlock4 integer,divideBlock5 integer,divideBlock6 integer,divideBlock7 integer,divideBlock8 integer,divideBlock9 integer,divideBlock10 integer,colorBlock1 integer,colorBlock2 integer,colorBlock3 integer,colorBlock4 integer,colorBlock5 integer,colorBlock6 integer,colorBlock7 integer,colorBlock8 integer,colorBlock9 integer,colorBlock10 integer )")},
        {QStringLiteral("page_name"),
         QStringLiteral("CREATE TABLE page_name (page_number integer PRIMARY KEY AUTOINCREMENT,page_name text)")},
        {QStringLiteral("panel_type"),
         QStringLiteral("CREATE TABLE panel_type (type text,protol integer)")},
        {QStringLiteral("rgb_page"),
         QStringLiteral("CREATE TABLE rgb_page(id integer PRIMARY KEY AUTOINCREMENT,RGB_Page_page integer,RGB_Page_x integer,RGB_Page_y integer,RGB_Page_R_Dimming text,RGB_Page_G_Dimming text,RGB_Page_B_Dimming text,RGB_Page_R_Status text,RGB_Page_G_Status text,RGB_Page_B_Status text,RGB_obj_type integer,RGB_addr_one_obj_set text,RGB_addr_one_obj_status text,RGB_white_channel_enable integer,RGB_addr_white_channel_set text,RGB_addr_white_channel_status text)")},
        {QStringLiteral("scene"),
         QStringLiteral("CREATE TABLE scene (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,x integer,y integer,width integer,height integer,icon integer,length integer,group_add text,flag integer,value1 integer,value2 integer)")},
        {QStringLiteral("screen_saver"),
         QStringLiteral("CREATE TABLE screen_saver (enable integer,interval_time integer,light_level integer,saver_mode integer,screensaver_clock_mode integer,isNeed_blackScreen integer)")},
        {QStringLiteral("switch"),
         QStringLiteral("CREATE TABLE switch (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,x integer,y integer,width integer,height integer,icon integer,length integer,group1 text,group2 text,status integer DEFAULT 0)")},
        {QStringLiteral("system_setting"),
         QStringLiteral("CREATE TABLE system_setting(id integer PRIMARY KEY AUTOINCREMENT,obj_date_addr TEXT,obj_date_length INTEGER,obj_time_addr TEXT,obj_time_length INTEGER)")},
        {QStringLiteral("time_switch_list"),
         QStringLiteral("CREATE TABLE time_switch_list (id integer PRIMARY KEY AUTOINCREMENT,send_day INTEGER,send_time TEXT,addr TEXT,length INTEGER,value INTEGER,interval_time INTEGER,name TEXT)")},
        {QStringLiteral("time_switch_setting"),
         QStringLiteral("CREATE TABLE time_switch_setting (id integer PRIMARY KEY AUTOINCREMENT,switch_mode INTEGER,Sun_enable INTEGER,Mon_enable INTEGER,Tue_enable INTEGER,Wed_enable INTEGER,Thu_enable INTEGER,Fri_enable INTEGER,Sat_enable INTEGER)")},
    };
    // Returning a reference to the static avoids a copy; the reference stays valid for the whole
    // run, since the object lives until program exit.
    return schemas;
}

// Returns the 11 table schemas of the RS485 layout, keyed by table name in the same way as the KNX
// map. Six names, background_music, curtain, customize, panel_type, scene and switch, appear in
// both maps with different column lists; for example scene here has panelId, btnname and btnbg,
// whereas the KNX scene has page, name and icon. A lookup by name alone therefore does not say
// which layout a table belongs to.
inline const QHash<QString, QString> &rs485()
{
    // Built once on the first call, like the KNX map. Most widget tables here tie a row to its
    // page through panelId rather than page, and panel_type declares type as integer where the KNX
    // statement uses text, so a fixture writing a panel type must match the column type of the
    // family it creates. As in the KNX map, no statement refers to another table, so creation
    // order does not matter.
    static const QHash<QString, QString> schemas = {
        {QStringLiteral("aircondiction"),
         QStringLiteral("CREATE TABLE aircondiction (id integer PRIMARY KEY AUTOINCREMENT,panelId integer,name text,x integer,y integer,mode integer,speed integer,isOpen integer,temperature integer,mode_addr text,speed_addr text,temp_up_down_addr text,open_close_addr text)")},
        {QStringLiteral("background_music"),
         QStringLiteral("CREATE TABLE background_music (id integer PRIMARY KEY AUTOINCREMENT,panelId integer,name text,x integer,y integer,isOpen integer,isPlay integer,volume integer,mode integer,voice_source integer,mode_addr text,source_addr text,open_close_addr text,play_stop_addr text,volume_addr text,music_former_next_addr text)")},
        {QStringLiteral("catalogue"),
         QStringLiteral("CREATE TABLE catalogue(pagebg text,page_num integer,page0_icon text,page1_icon text,page2_icon text,page3_icon text,page4_icon text,page5_icon text,page6_icon text,page7_icon text,page8_icon text,page9_icon text)")},
        {QStringLiteral("curtain"),
         QStringLiteral("CREATE TABLE curtain(id integer PRIMARY KEY AUTOINCREMENT,panelId integer,btnname text,btnbg text,type intrger,width integer,heigth integer,x integer,y integer,open_x integer,open_y integer,open_width integer,open_heigth integer,open_image text,stop_x integer,stop_y integer,stop_width integer,stop_heigth integer,stop_image text,close_x integer,close_y integer,close_width integer,close_heigth integer,close_image text,back_x integer,back_y integer,back_width integer,back_heigth integer,back_image text,addr text,function text,data integer,status integer)")},
        {QStringLiteral("customize"),
         QStringLiteral("CREATE TABLE customize (id integer PRIMARY KEY AUTOINCREMENT,panelId integer,btnname text,btnbg text,width integer,heigth integer,x integer,y integer,addr text,function text,data text,status text)")},
        {QStringLiteral("dimming"),
         QStringLiteral("CREATE TABLE dimming(id integer PRIMARY KEY AUTOINCREMENT,panelId integer,btnname text,btnbg text,width integer,heigth integer,x integer,y integer,absolute_dim_x integer,absolute_dim_y integer,absolute_width integer,absolute_heigth integer,active_dim_up_x integer,active_dim_up_y integer,active_up_width integer,active_up_heigth integer,active_dim_down_x integer,active_dim_down_y integer,active_down_width integer,active_down_heigth integer,back_x integer,back_y integer,back_width integer,back_heigth integer,absolute_dim_image text,active_dim_up_image text,active_dim_down_image text,back_image text,addr text,function text,data integer,status integer,mode integer)")},
        {QStringLiteral("page_setting"),
         QStringLiteral("CREATE TABLE page_setting (id integer PRIMARY KEY AUTOINCREMENT,pageIcon text,panelname text,specialpanel text)")},
        {QStringLiteral("panel_setting"),
         QStringLiteral("CREATE TABLE panel_setting (id integer PRIMARY KEY AUTOINCREMENT,width integer,heigth integer,background text,number integer,textcolor text,baud_rate integer,verfy integer)")},
        {QStringLiteral("panel_type"),
         QStringLiteral("CREATE TABLE panel_type (type integer,protol integer)")},
        {QStringLiteral("scene"),
         QStringLiteral("CREATE TABLE scene (id integer PRIMARY KEY AUTOINCREMENT,panelId integer,btnname text,btnbg text,width integer,heigth integer,x integer,y integer,addr text,function text,data text,status text)")},
        {QStringLiteral("switch"),
         QStringLiteral("CREATE TABLE switch (id integer PRIMARY KEY AUTOINCREMENT,panelId integer,btnname text,btnbg text,width integer,heigth integer,x integer,y integer,addr text,function text,data text,status text)")},
    };
    // The returned reference points at the static map, which lives until program exit, so callers
    // may keep it across tests without copying.
    return schemas;
}

} // namespace PanelSchemas
