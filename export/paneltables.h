#pragma once

// The statements of every table of "panel.db", as the panel expects them: table names,
// column names, order and declared types are the panel's, typos included ("heigth",
// "intrger", "obj_stauts_playstop_addr"). Names are constants; values are always bound.

#include <QList>

struct TableStatements
{
    const char *name;
    const char *create;
    const char *insert;
};

namespace PanelTables {

extern const TableStatements knx_general;
extern const TableStatements knx_panel_type;
extern const TableStatements knx_IntelligentScene;
extern const TableStatements knx_ScenarioMode;
extern const TableStatements knx_screen_saver;
extern const TableStatements knx_page_name;
extern const TableStatements knx_switch;
extern const TableStatements knx_light;
extern const TableStatements knx_curtain;
extern const TableStatements knx_scene;
extern const TableStatements knx_customize;
extern const TableStatements knx_ac_page;
extern const TableStatements knx_background_music;
extern const TableStatements knx_meter_air;
extern const TableStatements knx_thermostat;
extern const TableStatements knx_language;
extern const TableStatements knx_time_switch_setting;
extern const TableStatements knx_time_switch_list;
extern const TableStatements knx_system_setting;
extern const TableStatements knx_rgb_page;
extern const TableStatements knx_logic_function_list;
extern const TableStatements knx_DragDownPage_custom;
extern const TableStatements knx_home_page;

extern const TableStatements rs485_panel_setting;
extern const TableStatements rs485_page_setting;
extern const TableStatements rs485_switch;
extern const TableStatements rs485_curtain;
extern const TableStatements rs485_dimming;
extern const TableStatements rs485_catalogue;
extern const TableStatements rs485_scene;
extern const TableStatements rs485_customize;
extern const TableStatements rs485_aircondiction;
extern const TableStatements rs485_background_music;
extern const TableStatements rs485_panel_type;

// Both sets end with it.
extern const TableStatements page_layouts;

// The tables of each set in the order of their CREATE statements, page_layouts last.
QList<const TableStatements *> knxTables();
QList<const TableStatements *> rs485Tables();

// Every table name of both sets, and "protol", which saves have always dropped. A save
// drops all of them, so no table of the other bus family stays behind for the panel to find.
QList<const char *> allTableNames();

} // namespace PanelTables
