#pragma once

// The records the panel catalogue is loaded into. Each mirrors one table (or part of one)
// of "setting.db"; the comments name the column that fills a member. Which column fills
// which member is said in one place, the description of the tables (cataloguetables.h).

#include "model/recordcompare.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

// The RS485 quick-navigation page of the current size (rs485_project).
struct Rs485CatalogueSetting
{
    QString icon_dir;               // rs icon_dir
    QSize item_size;                // rs item_size
    QString page_spec;              // rs page_spec: "n/c1/.../cn", split by the general settings
    QList<QPointF> icon_positions;  // rs icon0 to icon9
};

// Screen geometry and image directories of the current size
// (generalSetting "gen", rs485_project "rs", knx_project "knx").
struct PanelUiSetting
{
    QSize panel_size;               // width, height of the last matched row
    int general_value_3 = 0;        // gen value_3
    QSize box_size;                 // gen box_size
    QPointF page_bottom_pos;        // gen page_bottom_pos
    QString general_text_17;        // gen text_17
    QSize control_size;             // gen control_size
    QPointF header_name_pos;        // gen header_name_pos
    QPointF header_time_pos;        // gen header_time_pos
    int header_text_unit = 0;       // gen header_text_unit
    int header_height = 0;          // gen header_height
    int caption_height = 0;         // gen caption_height
    int general_value_16 = 0;       // gen value_16
    QPointF onekey_header_name_pos; // gen onekey_header_name_pos
    QPointF onekey_header_time_pos; // gen onekey_header_time_pos
    QPointF onekey_header_set_pos;  // gen onekey_header_set_pos
    QPointF onekey_page_bottom_pos; // gen onekey_page_bottom_pos
    QString page_bottom_dir;        // gen page_bottom_dir
    QString header_set_dir;         // gen header_set_dir
    QPointF status_image_pos;       // gen status_image_pos
    QSize main_window_size;         // gen main_window_size
    bool divider_enabled = false;   // gen divider_enabled

    Rs485CatalogueSetting rs485_catalogue;
    QPointF onekey_next_pos;        // rs onekey_next_pos
    QSize rs485_size_17;            // rs next_size
    QPointF onekey_former_pos;      // rs onekey_former_pos
    QSize rs485_size_18;            // rs former_size
    QString rs485_text_19;          // rs text_19
    QString rs485_text_23;          // rs text_23
    QString rs485_text_24;          // rs text_24
    QString rs485_text_25;          // rs text_25
    QString rs485_main_bg_dir;      // rs main_bg_dir
    QString rs485_onekey_bg_dir;    // rs onekey_bg_dir
    int rs485_main_bg_count = 0;    // rs main_bg_count
    int rs485_onekey_bg_count = 0;  // rs onekey_bg_count
    QSize knx_size_3;               // knx onekey_size
    QPointF onekey_pos;             // knx onekey_pos
    QString onekey_dir;             // knx onekey_dir
    int onekey_count = 0;           // knx onekey_count
    QString knx_main_bg_dir;        // knx main_bg_dir
    int knx_main_bg_count = 0;      // knx main_bg_count
    QString knx_onekey_bg_dir;      // knx onekey_bg_dir
    int knx_onekey_bg_count = 0;    // knx onekey_bg_count
    QString knx_text_13;            // knx text_13
    QString knx_text_14;            // knx text_14
    QString knx_text_15;            // knx text_15
};

// Layout patterns of the current size (layout); entry i of every list belongs to pattern i.
struct LayoutSetting
{
    QStringList names;                // name, such as "2*4"
    QStringList divide_line_options;  // divide_line, "/"-separated option numbers
    QStringList divide_grid_options;  // divide_grid
    QStringList divide_cycle_options; // divide_cycle
    QStringList divide_block_options; // divide_block
    QStringList color_block_options;  // color_block
    int count = 1;                    // patterns plus the free "custom" entry
    QList<int> capacities;            // capacity
    QStringList positions;            // pos1 to pos16 joined: "x/y,x/y,..."
};

// One sub-item of a control kind: a curtain button or the music list page.
struct ControlSubItemSetting
{
    QSize size;
    QList<QPointF> positions;
    QString name;
};

// One control kind of the current model (a ControlUISetting row from its name on).
struct ControlKindSetting
{
    QString name;       // name: key/Chinese/German, "/"-separated by language index
    QSize size;         // size
    QString dir;        // dir: folder of the kind's images
    QString text_8;     // palette_icon: the palette icon of the kind
    int image_count = 0;  // image_count
    int palette_flag = 0; // palette_flag: 0 for kinds placed in the layout grid
    QPointF pos;        // pos: fixed position of full-page kinds
    int enabled = 0;    // enabled: 0 hides the kind in the palette
    int has_items = 0;  // has_items
    QList<ControlSubItemSetting> items; // item_names, item_sizes, item_positions
};

// The control kinds of the current model; the KNX table's kinds come first.
struct ControlUiSetting
{
    QString name;
    int panel_type = 0;
    QSize panel_size;
    QList<ControlKindSetting> kinds;
};

// Every model of both ControlUISetting tables, one entry per panel type.
struct PanelModelList
{
    QList<QSize> sizes;
    QList<int> types;
    QStringList names;
};

// KNX catalogue (home) page modes of the current size (catalog_knx).
struct CatalogKnxSetting
{
    QSize panel_size;
    int panel_type = 0;
    QList<int> modes;               // mode: 0 "mode0", 1 "mode1", 2 "win8"
    QString inch;                   // inch, the %1 of ":/images/%1_inch%2/..."
    QList<QStringList> icon_names;  // icon_positions split at ","; the icon positions of the mode
};

// One panel_use_tab row: entry k stands for the model of KNX type k.
struct PanelUseEntry
{
    int type = 0;
    int knx = 0;
    int rs485 = 0;
};

// The rows of the tables that the catalogue and the image generator each build their own
// records from.

// One layout row: a layout pattern of a panel size.
struct LayoutRow
{
    QSize panel_size;            // width, height
    QString name;                // name: rows "*" columns
    int capacity = 0;            // capacity
    QStringList anchors;         // pos1 to pos16: a cell's anchor "x/y", "0" for an empty slot
    QStringList divide_options;  // divide_line, divide_grid, divide_cycle, divide_block, color_block
};

// One ControlUISetting_KNX or ControlUISetting_RS485 row: a control kind of a model.
struct ControlUiRow
{
    QString model;               // model: the model's name in the New Project menu
    QSize panel_size;            // width, height
    int panel_type = 0;          // panel_type
    ControlKindSetting kind;     // without its sub-items, which each reader parses its own way
    QString item_names;          // item_names: "/"-separated
    QString item_sizes;          // item_sizes: ","-separated
    QString item_positions;      // item_positions: "|" between items, "," between points
};

// One catalog_knx row: a KNX catalogue page mode of a panel size.
struct CatalogKnxRow
{
    QString inch;                // inch
    QSize panel_size;            // width, height
    QSize icon_size;             // icon_size: drawn by the image generator, not read by the tool
    int mode = 0;                // mode
    QString icon_positions;      // icon_positions: ","-separated
};

PANEL_RECORD_EQ(Rs485CatalogueSetting, r.icon_dir, r.item_size, r.page_spec, r.icon_positions)
PANEL_RECORD_EQ(PanelUiSetting, r.panel_size, r.general_value_3, r.box_size, r.page_bottom_pos, r.general_text_17,
                r.control_size, r.header_name_pos, r.header_time_pos, r.header_text_unit, r.header_height,
                r.caption_height, r.general_value_16, r.onekey_header_name_pos, r.onekey_header_time_pos,
                r.onekey_header_set_pos, r.onekey_page_bottom_pos, r.page_bottom_dir, r.header_set_dir,
                r.status_image_pos, r.main_window_size, r.divider_enabled, r.rs485_catalogue, r.onekey_next_pos,
                r.rs485_size_17, r.onekey_former_pos, r.rs485_size_18, r.rs485_text_19, r.rs485_text_23,
                r.rs485_text_24, r.rs485_text_25, r.rs485_main_bg_dir, r.rs485_onekey_bg_dir, r.rs485_main_bg_count,
                r.rs485_onekey_bg_count, r.knx_size_3, r.onekey_pos, r.onekey_dir, r.onekey_count, r.knx_main_bg_dir,
                r.knx_main_bg_count, r.knx_onekey_bg_dir, r.knx_onekey_bg_count, r.knx_text_13, r.knx_text_14,
                r.knx_text_15)
PANEL_RECORD_EQ(LayoutSetting, r.names, r.divide_line_options, r.divide_grid_options, r.divide_cycle_options,
                r.divide_block_options, r.color_block_options, r.count, r.capacities, r.positions)
PANEL_RECORD_EQ(ControlSubItemSetting, r.size, r.positions, r.name)
PANEL_RECORD_EQ(ControlKindSetting, r.name, r.size, r.dir, r.text_8, r.image_count, r.palette_flag, r.pos, r.enabled,
                r.has_items, r.items)
PANEL_RECORD_EQ(ControlUiSetting, r.name, r.panel_type, r.panel_size, r.kinds)
PANEL_RECORD_EQ(PanelModelList, r.sizes, r.types, r.names)
PANEL_RECORD_EQ(CatalogKnxSetting, r.panel_size, r.panel_type, r.modes, r.inch, r.icon_names)
PANEL_RECORD_EQ(PanelUseEntry, r.type, r.knx, r.rs485)
