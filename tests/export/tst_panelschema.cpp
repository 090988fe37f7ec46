#include "writerfixture.h"

// The panel reads "panel.db" by table and column: every table of each set must exist with
// exactly these columns, in this order, with these declared types, and no other table.
class tst_PanelSchema : public QObject
{
    Q_OBJECT

private slots:
    // Adds one row per expectedTables entry, so a new entry in the list gets its own column test
    // with no other edit.
    void everyTableHasThePanelsColumns_data();
    // Writes a full project for the row's family, then requires the table read back from the
    // database to match the expected columns in count, order, name and declared type, ignoring
    // letter case.
    void everyTableHasThePanelsColumns();
    // Pairs panel types at, below and above the family boundary with the number of tables the list
    // must hold for the family each type selects.
    void eachSetHasExactlyItsTables_data();
    // Writes a full project for the row's panel type and requires the database's table names to
    // equal the family's listed names, so both a missing table and an extra one fail.
    void eachSetHasExactlyItsTables();
};

// Selects one of two schema sets. A panel type up to 49 maps to Knx and a type above 49 maps to
// Rs485; the set test and panelTypeOf both follow this rule.
enum class Family { Knx, Rs485 };

// One table of one family, the unit both tests iterate over. Table names such as switch, curtain,
// scene, customize and background_music appear in both families, but each family and name pair
// occurs only once.
struct ExpectedTable
{
    // The column test turns this into a panel type through panelTypeOf, and the set test keeps
    // only the entries whose family matches the row's type.
    Family family;
    const char *name;
    // Separate entries with a bare comma and put exactly one space between the name and the type.
    // The test splits on ',' and rebuilds each actual entry as name + ' ' + type, so an entry
    // written after ", " would carry a leading space and never match.
    const char *columns;  // "name type,name type,..."
};

// Entry order only sets the order of the data rows, and the set test sorts the names, but column
// order inside each string is checked exactly. The list holds 24 Knx and 12 Rs485 entries;
// eachSetHasExactlyItsTables_data hard-codes those counts, so adding or removing an entry also
// means changing them.
static const ExpectedTable expectedTables[] = {
        {Family::Knx, "panel_type",
          "type text,protol integer"},
        {Family::Rs485, "panel_type",
          "type integer,protol integer"},
        {Family::Knx, "page_name",
          "page_number integer,page_name text"},
        {Family::Knx, "page_layouts",
          "page_num integer,page1 integer,page2 integer,page3 integer,page4 integer,page5 integer,"
          "page6 integer,page7 integer,page8 integer,page9 integer,page10 integer,divideLine1 integer,"
          "divideLine2 integer,divideLine3 integer,divideLine4 integer,divideLine5 integer,"
          "divideLine6 integer,divideLine7 integer,divideLine8 integer,divideLine9 integer,"
          "divideLine10 integer,divideGrid1 integer,divideGrid2 integer,divideGrid3 integer,"
          "divideGrid4 integer,divideGrid5 integer,divideGrid6 integer,divideGrid7 integer,"
          "divideGrid8 integer,divideGrid9 integer,divideGrid10 integer,divideMode integer,"
          "enableDivide integer,divideCycle1 integer,divideCycle2 integer,divideCycle3 integer,"
          "divideCycle4 integer,divideCycle5 integer,divideCycle6 integer,divideCycle7 integer,"
          "divideCycle8 integer,divideCycle9 integer,divideCycle10 integer,divideBlock1 integer,"
          "divideBlock2 integer,divideBlock3 integer,divideBlock4 integer,divideBlock5 integer,"
          "divideBlock6 integer,divideBlock7 integer,divideBlock8 integer,divideBlock9 integer,"
          "divideBlock10 integer,colorBlock1 integer,colorBlock2 integer,colorBlock3 integer,"
          "colorBlock4 integer,colorBlock5 integer,colorBlock6 integer,colorBlock7 integer,"
          "colorBlock8 integer,colorBlock9 integer,colorBlock10 integer"},
        {Family::Rs485, "page_layouts",
          "page_num integer,page1 integer,page2 integer,page3 integer,page4 integer,page5 integer,"
          "page6 integer,page7 integer,page8 integer,page9 integer,page10 integer,divideLine1 integer,"
          "divideLine2 integer,divideLine3 integer,divideLine4 integer,divideLine5 integer,"
          "divideLine6 integer,divideLine7 integer,divideLine8 integer,divideLine9 integer,"
          "divideLine10 integer,divideGrid1 integer,divideGrid2 integer,divideGrid3 integer,"
          "divideGrid4 integer,divideGrid5 integer,divideGrid6 integer,divideGrid7 integer,"
          "divideGrid8 integer,divideGrid9 integer,divideGrid10 integer,divideMode integer,"
          "enableDivide integer,divideCycle1 integer,divideCycle2 integer,divideCycle3 integer,"
          "divideCycle4 integer,divideCycle5 integer,divideCycle6 integer,divideCycle7 integer,"
          "divideCycle8 integer,divideCycle9 integer,divideCycle10 integer,divideBlock1 integer,"
          "divideBlock2 integer,divideBlock3 integer,divideBlock4 integer,divideBlock5 integer,"
          "divideBlock6 integer,divideBlock7 integer,divideBlock8 integer,divideBlock9 integer,"
          "divideBlock10 integer,colorBlock1 integer,colorBlock2 integer,colorBlock3 integer,"
          "colorBlock4 integer,colorBlock5 integer,colorBlock6 integer,colorBlock7 integer,"
          "colorBlock8 integer,colorBlock9 integer,colorBlock10 integer"},
        {Family::Knx, "language",
          "id integer,scene_str text,update_str text,dimming_str text,fanspeed_str text,temperature_str text,"
          "time_setup_str text,time_switch_str text"},
        {Family::Knx, "general",
          "long_click_time integer,background text,page_count integer,OneSceneFlag integer,"
          "interval_period integer,language_option integer,font_color text,beeper_flag integer,"
          "timeswitch_flag integer,password_enable integer,password_type integer,password_str text,"
          "operation_enable integer,operation_time integer,logic_enable integer,temp_sensor_type integer,"
          "temp_sensor_correction integer,temp_group_addr text,temp_is_send_to_bus integer,"
          "temp_send_period integer,ps_detect_linkage_addr text,ps_length integer,ps_value integer,"
          "dragDownPageMode integer,backlight_enable integer,backlight_addr text,backlight_length integer,"
          "backlight_value integer,lock_screen_ctrl_enable integer,lock_screen_addr text,lock_screen_length integer,"
          "lock_screen_value integer,screenBtn1_addr text,screenBtn1_length integer,screenBtn1_value integer,"
          "screenBtn2_addr text,screenBtn2_length integer,screenBtn2_value integer,screenBtn3_addr text,"
          "screenBtn3_length integer,screenBtn3_value integer"},
        {Family::Knx, "logic_function_list",
          "id integer,group_addr_A text,length_A integer,value_A integer,group_addr_B text,"
          "length_B integer,value_B integer,initial_A integer,initial_B integer,initial_C integer,"
          "input_1_type integer,input_2_type integer,input_3_type integer,logic_func_1_2 integer,"
          "logic_func_3_and_1_2 integer,result_true_behaviour integer,group_addr_true_o text,"
          "length_true_o integer,value_true_o integer,result_false_behaviour integer,group_addr_false_o text,"
          "length_false_o integer,value_false_o integer,send_condiction integer,send_delay integer"},
        {Family::Knx, "screen_saver",
          "enable integer,interval_time integer,light_level integer,saver_mode integer,screensaver_clock_mode integer,"
          "isNeed_blackScreen integer"},
        {Family::Knx, "home_page",
          "id integer,mode integer,page_icon integer,page_name text,page_icon_simple integer"},
        {Family::Knx, "system_setting",
          "id integer,obj_date_addr TEXT,obj_date_length INTEGER,obj_time_addr TEXT,obj_time_length INTEGER"},
        {Family::Knx, "switch",
          "id integer,page integer,name text,x integer,y integer,width integer,height integer,"
          "icon integer,length integer,group1 text,group2 text,status integer"},
        {Family::Knx, "light",
          "id integer,page integer,name text,x integer,y integer,width integer,height integer,"
          "icon integer,switch_length integer,switch_group text,brightness_group text,absolute_group text,"
          "brightness integer,switch_status integer,interval_period integer"},
        {Family::Knx, "curtain",
          "id integer,page integer,name text,flag integer,type integer,length integer,travel_addr text,"
          "stop_addr text,value integer,x integer,y integer,width integer,height integer,icon integer,"
          "x_open integer,y_open integer,width_open integer,height_open integer,icon_open integer,"
          "x_close integer,y_close integer,width_close integer,height_close integer,icon_close integer,"
          "x_stop integer,y_stop integer,width_stop integer,height_stop integer,icon_stop integer,"
          "slide_addr1 text,slide_addr2 text,slide_addr3 text,slide_addr4 text"},
        {Family::Knx, "scene",
          "id integer,page integer,name text,x integer,y integer,width integer,height integer,"
          "icon integer,length integer,group_add text,flag integer,value1 integer,value2 integer"},
        {Family::Knx, "customize",
          "id integer,page integer,name text,x integer,y integer,width integer,height integer,"
          "icon integer,addr1 text,length1 integer,value1 int,addr2 text,length2 integer,value2 int,"
          "addr3 text,length3 integer,value3 int,num integer,addr4 text,length4 integer,value4 int,"
          "addr5 text,length5 integer,value5 int,addr6 text,length6 integer,value6 int,period1 integer,"
          "period2 integer,period3 integer,period4 integer,period5 integer,period6 integer"},
        {Family::Knx, "ScenarioMode",
          "PageHeader text,background text,enable_flag text,name text,icon text,x integer,y integer,"
          "width integer,height integer,GroupAddr text,nLength integer"},
        {Family::Knx, "IntelligentScene",
          "id integer,startTime time,endTime time,sceneNumber integer,sceneName text"},
        {Family::Knx, "DragDownPage_custom",
          "id integer,name text,x integer,y integer,width integer,height integer,icon integer,"
          "length integer,group_add text,flag integer,value1 integer,value2 integer,layout integer,"
          "divideLine_icon integer,divideGrid_icon integer,divideCycle_icon integer,divideBlock_icon integer,"
          "divideColor_icon integer"},
        {Family::Knx, "time_switch_setting",
          "id integer,switch_mode INTEGER,Sun_enable INTEGER,Mon_enable INTEGER,Tue_enable INTEGER,"
          "Wed_enable INTEGER,Thu_enable INTEGER,Fri_enable INTEGER,Sat_enable INTEGER"},
        {Family::Knx, "time_switch_list",
          "id integer,send_day INTEGER,send_time TEXT,addr TEXT,length INTEGER,value INTEGER,"
          "interval_time INTEGER,name TEXT"},
        {Family::Knx, "meter_air",
          "id integer,page integer,x integer,y integer,page_count integer,page0_aqi_addr text,"
          "page0_aqi_length integer,page0_function0_id integer,page0_function0_addr text,page0_function0_length integer,"
          "page0_function1_id integer,page0_function1_addr text,page0_function1_length integer,"
          "page0_function2_id integer,page0_function2_addr text,page0_function2_length integer,"
          "page0_function3_id integer,page0_function3_addr text,page0_function3_length integer,"
          "page1_aqi_addr text,page1_aqi_length integer,page1_function0_id integer,page1_function0_addr text,"
          "page1_function0_length integer,page1_function1_id integer,page1_function1_addr text,"
          "page1_function1_length integer,page1_function2_id integer,page1_function2_addr text,"
          "page1_function2_length integer,page1_function3_id integer,page1_function3_addr text,"
          "page1_function3_length integer,page2_aqi_addr text,page2_aqi_length integer,page2_function0_id integer,"
          "page2_function0_addr text,page2_function0_length integer,page2_function1_id integer,"
          "page2_function1_addr text,page2_function1_length integer,page2_function2_id integer,"
          "page2_function2_addr text,page2_function2_length integer,page2_function3_id integer,"
          "page2_function3_addr text,page2_function3_length integer,page3_aqi_addr text,page3_aqi_length integer,"
          "page3_function0_id integer,page3_function0_addr text,page3_function0_length integer,"
          "page3_function1_id integer,page3_function1_addr text,page3_function1_length integer,"
          "page3_function2_id integer,page3_function2_addr text,page3_function2_length integer,"
          "page3_function3_id integer,page3_function3_addr text,page3_function3_length integer"},
        {Family::Knx, "background_music",
          "id integer,page integer,x integer,y integer,isOpen integer,isPlay integer,mode integer,"
          "voice_source integer,obj_power_setting_value integer,obj_set_power_addr text,obj_status_power_addr text,"
          "obj_playstop_setting_value integer,obj_set_playstop_addr text,obj_stauts_playstop_addr text,"
          "obj_prenext_setting_value integer,obj_set_prenext_addr text,volum_type integer,obj_volum_setting_value integer,"
          "volum_init integer,obj_set_volum_addr text,obj_status_volum_addr text,obj_mode_setting_value integer,"
          "obj_set_mode_addr text,obj_set_mode_value_0 integer,obj_set_mode_value_1 integer,"
          "obj_set_mode_value_2 integer,obj_set_mode_value_3 integer,obj_status_mode_addr text,"
          "obj_status_mode_value_0 integer,obj_status_mode_value_1 integer,obj_status_mode_value_2 integer,"
          "obj_status_mode_value_3 integer,obj_music_format_setting_value integer,obj_set_music_format_addr text,"
          "obj_set_music_format_value_0 integer,obj_set_music_format_value_1 integer,obj_set_music_format_value_2 integer,"
          "obj_set_music_format_value_3 integer,obj_status_music_format_addr text,obj_status_music_format_value_0 integer,"
          "obj_status_music_format_value_1 integer,obj_status_music_format_value_2 integer,"
          "obj_status_music_format_value_3 integer"},
        {Family::Knx, "ac_page",
          "id integer,page integer,x integer,y integer,is_celsius integer,is_auto_change integer,"
          "auto_change_time_value integer,temperature_sensor_mode integer,temperature_correction integer,"
          "temperature_internal_percent integer,workmode_power integer,obj_set_power_addr text,"
          "obj_status_power_addr text,workmode_temperature integer,obj_set_settemp_addr text,"
          "obj_status_indoortemp_addr text,workmode_fanspeed integer,obj_set_fanspeed_addr text,"
          "obj_set_fanspeed_value_0 integer,obj_set_fanspeed_value_1 integer,obj_set_fanspeed_value_2 integer,"
          "obj_set_fanspeed_value_3 integer,obj_status_fanspeed_addr text,obj_status_fanspeed_value_0 integer,"
          "obj_status_fanspeed_value_1 integer,obj_status_fanspeed_value_2 integer,obj_status_fanspeed_value_3 integer,"
          "workmode_mode integer,obj_set_mode_addr text,obj_set_mode_value_0 integer,obj_set_mode_value_1 integer,"
          "obj_set_mode_value_2 integer,obj_set_mode_value_3 integer,obj_status_mode_addr text,"
          "obj_status_mode_value_0 integer,obj_status_mode_value_1 integer,obj_status_mode_value_2 integer,"
          "obj_status_mode_value_3 integer,obj_status_settemp_addr text,temp_heat_16 integer,"
          "temp_heat_17 integer,temp_heat_18 integer,temp_heat_19 integer,temp_heat_20 integer,"
          "temp_heat_21 integer,temp_heat_22 integer,temp_heat_23 integer,temp_heat_24 integer,"
          "temp_heat_25 integer,temp_heat_26 integer,temp_heat_27 integer,temp_heat_28 integer,"
          "temp_heat_29 integer,temp_heat_30 integer,temp_heat_31 integer,temp_cool_16 integer,"
          "temp_cool_17 integer,temp_cool_18 integer,temp_cool_19 integer,temp_cool_20 integer,"
          "temp_cool_21 integer,temp_cool_22 integer,temp_cool_23 integer,temp_cool_24 integer,"
          "temp_cool_25 integer,temp_cool_26 integer,temp_cool_27 integer,temp_cool_28 integer,"
          "temp_cool_29 integer,temp_cool_30 integer,temp_cool_31 integer,workmode_temp_updown integer,"
          "obj_set_temp_updown_addr text,obj_set_mode0_addr text,obj_set_mode0_len integer,"
          "obj_set_mode0_val integer,obj_set_mode1_addr text,obj_set_mode1_len integer,obj_set_mode1_val integer,"
          "obj_set_mode2_addr text,obj_set_mode2_len integer,obj_set_mode2_val integer,obj_set_mode3_addr text,"
          "obj_set_mode3_len integer,obj_set_mode3_val integer,obj_status_mode0_addr text,obj_status_mode0_len integer,"
          "obj_status_mode0_val integer,obj_status_mode1_addr text,obj_status_mode1_len integer,"
          "obj_status_mode1_val integer,obj_status_mode2_addr text,obj_status_mode2_len integer,"
          "obj_status_mode2_val integer,obj_status_mode3_addr text,obj_status_mode3_len integer,"
          "obj_status_mode3_val integer,is_active_read_temp integer,period_active_read_temp integer"},
        {Family::Knx, "rgb_page",
          "id integer,RGB_Page_page integer,RGB_Page_x integer,RGB_Page_y integer,RGB_Page_R_Dimming text,"
          "RGB_Page_G_Dimming text,RGB_Page_B_Dimming text,RGB_Page_R_Status text,RGB_Page_G_Status text,"
          "RGB_Page_B_Status text,RGB_obj_type integer,RGB_addr_one_obj_set text,RGB_addr_one_obj_status text,"
          "RGB_white_channel_enable integer,RGB_addr_white_channel_set text,RGB_addr_white_channel_status text"},
        {Family::Knx, "thermostat",
          "id INTEGER,page INTEGER,x INTEGER,y INTEGER,system_control_type INTEGER,"
          "heat_cool_share_object INTEGER,init_is_celsius INTEGER,init_timer_enable INTEGER,"
          "init_timer_period INTEGER,init_show_indoor_oudoor INTEGER,init_mode_temperature INTEGER,"
          "init_mode_scene INTEGER,temperature_sensor_type INTEGER,temperature_sensor_period INTEGER,"
          "temperature_sensor_correction INTEGER,humidity_sensor_type INTEGER,"
          "humidity_sensor_period INTEGER,humidity_sensor_correction INTEGER,"
          "setpoint_value_cool_comfort INTEGER,setpoint_value_cool_standby INTEGER,"
          "setpoint_value_cool_night INTEGER,setpoint_value_cool_protect INTEGER,"
          "setpoint_value_heat_comfort INTEGER,setpoint_value_heat_standby INTEGER,"
          "setpoint_value_heat_night INTEGER,setpoint_value_heat_protect INTEGER,cool_heat_distans INTEGER,"
          "pi_delay_setpoint INTEGER,fan_mode_auto_enable INTEGER,cool_control_type INTEGER,"
          "cool_continuous_control_para_index INTEGER,cool_continuous_proportional_range INTEGER,"
          "cool_continuous_reset_time INTEGER,cool_continuous_min_value INTEGER,"
          "cool_continuous_max_value INTEGER,cool_continuous_variation_value INTEGER,"
          "cool_continuous_send_period INTEGER,cool_pwm_control_para_index INTEGER,"
          "cool_pwm_proportional_range INTEGER,cool_pwm_reset_time INTEGER,cool_pwm_min_value INTEGER,"
          "cool_pwm_max_value INTEGER,cool_pwm_send_period INTEGER,heat_control_type INTEGER,"
          "heat_continuous_control_para_index INTEGER,heat_continuous_proportional_range INTEGER,"
          "heat_continuous_reset_time INTEGER,heat_continuous_min_value INTEGER,"
          "heat_continuous_max_value INTEGER,heat_continuous_variation_value INTEGER,"
          "heat_continuous_send_period INTEGER,heat_pwm_control_para_index INTEGER,"
          "heat_pwm_proportional_range INTEGER,heat_pwm_reset_time INTEGER,heat_pwm_min_value INTEGER,"
          "heat_pwm_max_value INTEGER,heat_pwm_send_period INTEGER,share_control_type INTEGER,"
          "share_continuous_cool_control_para_index INTEGER,"
          "share_continuous_cool_proportional_range INTEGER,share_continuous_cool_reset_time INTEGER,"
          "share_continuous_cool_min_value INTEGER,share_continuous_cool_max_value INTEGER,"
          "share_continuous_heat_control_para_index INTEGER,"
          "share_continuous_heat_proportional_range INTEGER,share_continuous_heat_reset_time INTEGER,"
          "share_continuous_heat_min_value INTEGER,share_continuous_heat_max_value INTEGER,"
          "share_continuous_variation_value INTEGER,share_continuous_send_period INTEGER,"
          "share_pwm_cool_control_para_index INTEGER,share_pwm_cool_proportional_range INTEGER,"
          "share_pwm_cool_reset_time INTEGER,share_pwm_cool_min_value INTEGER,"
          "share_pwm_cool_max_value INTEGER,share_pwm_heat_control_para_index INTEGER,"
          "share_pwm_heat_proportional_range INTEGER,share_pwm_heat_reset_time INTEGER,"
          "share_pwm_heat_min_value INTEGER,share_pwm_heat_max_value INTEGER,share_pwm_send_period INTEGER,"
          "temperature_indoor_status_addr TEXT,temperature_indoor_status_length INTEGER,"
          "temperature_indoor_status_value INTEGER,temperature_outdoor_status_addr TEXT,"
          "temperature_outdoor_status_length INTEGER,temperature_outdoor_status_value INTEGER,"
          "humidity_status_addr TEXT,humidity_status_length INTEGER,humidity_status_value INTEGER,"
          "cool_temperature_set_addr TEXT,cool_temperature_set_length INTEGER,"
          "cool_temperature_set_value INTEGER,heat_temperature_set_addr TEXT,"
          "heat_temperature_set_length INTEGER,heat_temperature_set_value INTEGER,"
          "share_temperature_set_addr TEXT,share_temperature_set_length INTEGER,"
          "share_temperature_set_value INTEGER,button_mode_cool_set_addr TEXT,"
          "button_mode_cool_set_length INTEGER,button_mode_cool_set_value INTEGER,"
          "button_mode_cool_status_addr TEXT,button_mode_cool_status_length INTEGER,"
          "button_mode_cool_status_value INTEGER,button_mode_heat_set_addr TEXT,"
          "button_mode_heat_set_length INTEGER,button_mode_heat_set_value INTEGER,"
          "button_mode_heat_status_addr TEXT,button_mode_heat_status_length INTEGER,"
          "button_mode_heat_status_value INTEGER,button_mode_comfort_set_addr TEXT,"
          "button_mode_comfort_set_length INTEGER,button_mode_comfort_set_value INTEGER,"
          "button_mode_comfort_status_addr TEXT,button_mode_comfort_status_length INTEGER,"
          "button_mode_comfort_status_value INTEGER,button_mode_standby_set_addr TEXT,"
          "button_mode_standby_set_length INTEGER,button_mode_standby_set_value INTEGER,"
          "button_mode_standby_status_addr TEXT,button_mode_standby_status_length INTEGER,"
          "button_mode_standby_status_value INTEGER,button_mode_night_set_addr TEXT,"
          "button_mode_night_set_length INTEGER,button_mode_night_set_value INTEGER,"
          "button_mode_night_status_addr TEXT,button_mode_night_status_length INTEGER,"
          "button_mode_night_status_value INTEGER,button_mode_protect_set_addr TEXT,"
          "button_mode_protect_set_length INTEGER,button_mode_protect_set_value INTEGER,"
          "button_mode_protect_status_addr TEXT,button_mode_protect_status_length INTEGER,"
          "button_mode_protect_status_value INTEGER,button_fanspeed_set_addr TEXT,"
          "button_fanspeed_set_length INTEGER,button_fanspeed_set_value INTEGER,"
          "button_fanspeed_status_addr TEXT,button_fanspeed_status_length INTEGER,"
          "button_fanspeed_status_value INTEGER,button_fan_mode_auto_set_addr TEXT,"
          "button_fan_mode_auto_set_length INTEGER,button_fan_mode_auto_set_value INTEGER,"
          "button_fan_mode_auto_status_addr TEXT,button_fan_mode_auto_status_length INTEGER,"
          "button_fan_mode_auto_status_value INTEGER,obj_setpoint_status_cool_comfort_addr TEXT,"
          "obj_setpoint_status_cool_comfort_length INTEGER,obj_setpoint_status_cool_comfort_value INTEGER,"
          "obj_setpoint_status_cool_standby_addr TEXT,obj_setpoint_status_cool_standby_length INTEGER,"
          "obj_setpoint_status_cool_standby_value INTEGER,obj_setpoint_status_cool_night_addr TEXT,"
          "obj_setpoint_status_cool_night_length INTEGER,obj_setpoint_status_cool_night_value INTEGER,"
          "obj_setpoint_status_cool_protect_addr TEXT,obj_setpoint_status_cool_protect_length INTEGER,"
          "obj_setpoint_status_cool_protect_value INTEGER,obj_setpoint_status_heat_comfort_addr TEXT,"
          "obj_setpoint_status_heat_comfort_length INTEGER,obj_setpoint_status_heat_comfort_value INTEGER,"
          "obj_setpoint_status_heat_standby_addr TEXT,obj_setpoint_status_heat_standby_length INTEGER,"
          "obj_setpoint_status_heat_standby_value INTEGER,obj_setpoint_status_heat_night_addr TEXT,"
          "obj_setpoint_status_heat_night_length INTEGER,obj_setpoint_status_heat_night_value INTEGER,"
          "obj_setpoint_status_heat_protect_addr TEXT,obj_setpoint_status_heat_protect_length INTEGER,"
          "obj_setpoint_status_heat_protect_value INTEGER,obj_pi_cool_continuous_set_addr TEXT,"
          "obj_pi_cool_continuous_set_length INTEGER,obj_pi_cool_continuous_set_value INTEGER,"
          "obj_pi_cool_pwm_set_addr TEXT,obj_pi_cool_pwm_set_length INTEGER,"
          "obj_pi_cool_pwm_set_value INTEGER,obj_pi_heat_continuous_set_addr TEXT,"
          "obj_pi_heat_continuous_set_length INTEGER,obj_pi_heat_continuous_set_value INTEGER,"
          "obj_pi_heat_pwm_set_addr TEXT,obj_pi_heat_pwm_set_length INTEGER,"
          "obj_pi_heat_pwm_set_value INTEGER,obj_pi_share_continuous_set_addr TEXT,"
          "obj_pi_share_continuous_set_length INTEGER,obj_pi_share_continuous_set_value INTEGER,"
          "obj_pi_share_pwm_set_addr TEXT,obj_pi_share_pwm_set_length INTEGER,"
          "obj_pi_share_pwm_set_value INTEGER,obj_fan_mode_manual_set_addr_addr TEXT,"
          "obj_fan_mode_manual_set_length INTEGER,obj_fan_mode_manual_set_value INTEGER,"
          "obj_fan_mode_manual_status_addr_addr TEXT,obj_fan_mode_manual_status_length INTEGER,"
          "obj_fan_mode_manual_status_value INTEGER,obj_pi_auto_enable_set_addr TEXT,"
          "obj_pi_auto_enable_set_length INTEGER,obj_pi_auto_enable_set_value INTEGER,"
          "obj_pi_auto_enable_status_addr TEXT,obj_pi_auto_enable_status_length INTEGER,"
          "obj_pi_auto_enable_status_value INTEGER,obj_pi_auto_disable_set_addr TEXT,"
          "obj_pi_auto_disable_set_length INTEGER,obj_pi_auto_disable_set_value INTEGER,"
          "obj_pi_auto_disable_status_addr TEXT,obj_pi_auto_disable_status_length INTEGER,"
          "obj_pi_auto_disable_status_value INTEGER,fanspeed_worktype INTEGER,"
          "obj_fanspeed_lvl0_set_addr TEXT,obj_fanspeed_lvl0_set_length INTEGER,"
          "obj_fanspeed_lvl0_set_value INTEGER,obj_fanspeed_lvl0_status_addr TEXT,"
          "obj_fanspeed_lvl0_status_length INTEGER,obj_fanspeed_lvl0_status_value INTEGER,"
          "obj_fanspeed_lvl1_set_addr TEXT,obj_fanspeed_lvl1_set_length INTEGER,"
          "obj_fanspeed_lvl1_set_value INTEGER,obj_fanspeed_lvl1_status_addr TEXT,"
          "obj_fanspeed_lvl1_status_length INTEGER,obj_fanspeed_lvl1_status_value INTEGER,"
          "obj_fanspeed_lvl2_set_addr TEXT,obj_fanspeed_lvl2_set_length INTEGER,"
          "obj_fanspeed_lvl2_set_value INTEGER,obj_fanspeed_lvl2_status_addr TEXT,"
          "obj_fanspeed_lvl2_status_length INTEGER,obj_fanspeed_lvl2_status_value INTEGER,"
          "obj_fanspeed_lvl3_set_addr TEXT,obj_fanspeed_lvl3_set_length INTEGER,"
          "obj_fanspeed_lvl3_set_value INTEGER,obj_fanspeed_lvl3_status_addr TEXT,"
          "obj_fanspeed_lvl3_status_length INTEGER,obj_fanspeed_lvl3_status_value INTEGER,"
          "rh_worktype INTEGER,fanspeed_value_auto_send_enable INTEGER"},
        {Family::Rs485, "panel_setting",
          "id integer,width integer,heigth integer,background text,number integer,textcolor text,"
          "baud_rate integer,verfy integer"},
        {Family::Rs485, "page_setting",
          "id integer,pageIcon text,panelname text,specialpanel text"},
        {Family::Rs485, "switch",
          "id integer,panelId integer,btnname text,btnbg text,width integer,heigth integer,"
          "x integer,y integer,addr text,function text,data text,status text"},
        {Family::Rs485, "dimming",
          "id integer,panelId integer,btnname text,btnbg text,width integer,heigth integer,"
          "x integer,y integer,absolute_dim_x integer,absolute_dim_y integer,absolute_width integer,"
          "absolute_heigth integer,active_dim_up_x integer,active_dim_up_y integer,active_up_width integer,"
          "active_up_heigth integer,active_dim_down_x integer,active_dim_down_y integer,active_down_width integer,"
          "active_down_heigth integer,back_x integer,back_y integer,back_width integer,back_heigth integer,"
          "absolute_dim_image text,active_dim_up_image text,active_dim_down_image text,back_image text,"
          "addr text,function text,data integer,status integer,mode integer"},
        {Family::Rs485, "catalogue",
          "pagebg text,page_num integer,page0_icon text,page1_icon text,page2_icon text,page3_icon text,"
          "page4_icon text,page5_icon text,page6_icon text,page7_icon text,page8_icon text,"
          "page9_icon text"},
        {Family::Rs485, "curtain",
          "id integer,panelId integer,btnname text,btnbg text,type intrger,width integer,heigth integer,"
          "x integer,y integer,open_x integer,open_y integer,open_width integer,open_heigth integer,"
          "open_image text,stop_x integer,stop_y integer,stop_width integer,stop_heigth integer,"
          "stop_image text,close_x integer,close_y integer,close_width integer,close_heigth integer,"
          "close_image text,back_x integer,back_y integer,back_width integer,back_heigth integer,"
          "back_image text,addr text,function text,data integer,status integer"},
        {Family::Rs485, "scene",
          "id integer,panelId integer,btnname text,btnbg text,width integer,heigth integer,"
          "x integer,y integer,addr text,function text,data text,status text"},
        {Family::Rs485, "customize",
          "id integer,panelId integer,btnname text,btnbg text,width integer,heigth integer,"
          "x integer,y integer,addr text,function text,data text,status text"},
        {Family::Rs485, "aircondiction",
          "id integer,panelId integer,name text,x integer,y integer,mode integer,speed integer,"
          "isOpen integer,temperature integer,mode_addr text,speed_addr text,temp_up_down_addr text,"
          "open_close_addr text"},
        {Family::Rs485, "background_music",
          "id integer,panelId integer,name text,x integer,y integer,isOpen integer,isPlay integer,"
          "volume integer,mode integer,voice_source integer,mode_addr text,source_addr text,"
          "open_close_addr text,play_stop_addr text,volume_addr text,music_former_next_addr text"},};

// Gives each family the single panel type its column rows are written with. Both values sit on the
// matching side of the 49 cut (3 ≤ 49 for Knx, 53 > 49 for Rs485), so the two tests agree on which
// set a type selects. As a result, columns are checked only at types 3 and 53.
static int panelTypeOf(Family family)
{
    return family == Family::Knx ? 3 : 53;
}

// The three column names added here must match the QFETCH names in everyTableHasThePanelsColumns
// exactly, because each fetch looks its value up by name.
void tst_PanelSchema::everyTableHasThePanelsColumns_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    // Turns each list entry into one row. For example, {Family::Rs485, "panel_type", "type
    // integer,protol integer"} becomes the row "rs485 panel_type" with panelType 53.
    for (const ExpectedTable &t : expectedTables) {
        // The family prefix keeps row tags unique where both families list a table of the same
        // name, such as "knx switch" and "rs485 switch".
        const QString tag = QString(t.family == Family::Knx ? "knx " : "rs485 ") + t.name;
        QTest::newRow(qPrintable(tag)) << panelTypeOf(t.family) << QString(t.name) << QString(t.columns);
    }
}

void tst_PanelSchema::everyTableHasThePanelsColumns()
{
    // These values come from the current row, so each call handles exactly one table of one
    // family.
    QFETCH(int, panelType);
    QFETCH(QString, table);
    QFETCH(QString, columns);
    // A fresh fixture for each row, so every row writes its own project and never reads a database
    // left behind by another row.
    WriterFixture fixture;
    QString error;
    // Writing must succeed before any schema is read. On failure the row stops, and whatever text
    // the write placed in error becomes the failure message.
    QVERIFY2(fixture.write(fixture.fullProject(panelType), &error), qPrintable(error));

    // Queries the database the fixture has just written, reached through fixture.db().
    QSqlQuery query(fixture.db());
    QVERIFY(query.exec(QString("PRAGMA table_info(\"%1\")").arg(table)));
    QStringList actual;
    // Builds each actual entry as "name type", the same shape as one comma-separated piece of the
    // expected string. A column declared as "page_num integer" becomes "page_num integer".
    while (query.next())
        actual << query.value("name").toString() + ' ' + query.value("type").toString();
    // SQLite reports declared types in capitals; a misspelt type ("intrger") still shows.
    const QStringList expected = columns.toUpper().split(',');
    // Uppercases the actual entries in place through the reference, mirroring the expected side.
    for (QString &column : actual)
        column = column.toUpper();
    // Checking sizes first reports an extra or missing column with both counts. It also keeps the
    // loop below from reading past the end of actual when actual is shorter than expected.
    QCOMPARE(actual.size(), expected.size());
    // Stops at the first column that differs and reports both strings. A column inserted early
    // therefore fails at its own position, even when every later column has only shifted by one.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
}

void tst_PanelSchema::eachSetHasExactlyItsTables_data()
{
    // The panel type to write; unlike the column test, this test takes the type directly from the
    // row.
    QTest::addColumn<int>("panelType");
    // The number of list entries expected for the selected family. It is checked against the list,
    // not against the database.
    QTest::addColumn<int>("tableCount");
    // The type the column test writes for Knx; 3 ≤ 49, so 24 tables.
    QTest::newRow("type 3") << 3 << 24;
    // The highest type that still selects the Knx set, so the boundary value belongs to Knx.
    QTest::newRow("type 49 is still KNX") << 49 << 24;
    // The lowest type that selects the Rs485 set; together with the row for 49, it pins the cut
    // between 49 and 50.
    QTest::newRow("type 50") << 50 << 12;
    // The type the column test writes for Rs485, so both tests are exercised at the same value.
    QTest::newRow("type 53") << 53 << 12;
    // Any type above 49, not just those near 50, is expected to select the Rs485 set and its 12
    // tables.
    QTest::newRow("type 200 is above 49") << 200 << 12;
}

void tst_PanelSchema::eachSetHasExactlyItsTables()
{
    QFETCH(int, panelType);
    QFETCH(int, tableCount);
    // A fresh fixture per row, so the table names read below come only from this row's write.
    WriterFixture fixture;
    QString error;
    // If the write fails, the row stops here with the writer's error text as the message, before
    // any table names are compared.
    QVERIFY2(fixture.write(fixture.fullProject(panelType), &error), qPrintable(error));
    // The same cut that panelTypeOf follows: 49 gives Knx with 24 tables, 50 gives Rs485 with 12.
    const Family family = panelType <= 49 ? Family::Knx : Family::Rs485;
    QStringList expected;
    // Collects the names listed for the family. For Rs485 this gathers 12 names, including
    // panel_type, which Knx also lists with a different type for its first column, and
    // page_layouts, which both families list with identical columns.
    for (const ExpectedTable &t : expectedTables) {
        if (t.family == family)
            expected << t.name;
    }
    // The sort is case-sensitive, so capitalised names such as DragDownPage_custom,
    // IntelligentScene and ScenarioMode come before every lowercase name. fixture.tables() must
    // return its names in this same order for the comparison to pass.
    expected.sort();
    // Guards the list itself: if an entry is added or dropped for a family, this fails before the
    // database is consulted, forcing the hard-coded count in the data function to change with it.
    QCOMPARE(expected.size(), tableCount);
    // QStringList equality needs the same names, in the same count and order. Any table the
    // database holds beyond the list, or any listed table it lacks, fails here, even when every
    // listed table's columns pass the other test.
    QCOMPARE(fixture.tables(), expected);
}

// Runs the test object without a GUI application. The moc output is included just below because
// the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_GUILESS_MAIN(tst_PanelSchema)
#include "tst_panelschema.moc"
