#pragma once

// The records the panel catalogue is loaded into. Each mirrors one table (or part of one)
// of "setting.db"; the comments name the column that fills a member, because the file is
// read by column position and the panel images depend on those positions.

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

// The RS485 quick-navigation page of the current size (rs485_project).
struct Rs485CatalogueSetting
{
    QString icon_dir;               // rs 20
    QSize item_size;                // rs 3
    QString page_spec;              // rs 4: "n/c1/.../cn", split by the general settings
    QList<QPointF> icon_positions;  // rs 5 to 14
};

// Screen geometry and image directories of the current size
// (generalSetting "gen", rs485_project "rs", knx_project "knx").
struct PanelUiSetting
{
    QSize panel_size;               // cols 1, 2 of the last matched row
    int general_value_3 = 0;        // gen 3
    QSize box_size;                 // gen 6
    QPointF page_bottom_pos;        // gen 5
    QString general_text_17;        // gen 17
    QSize control_size;             // gen 4
    QPointF header_name_pos;        // gen 7
    QPointF header_time_pos;        // gen 8
    int header_text_unit = 0;       // gen 13
    int header_height = 0;          // gen 14
    int caption_height = 0;         // gen 15
    int general_value_16 = 0;       // gen 16
    QPointF onekey_header_name_pos; // gen 9
    QPointF onekey_header_time_pos; // gen 10
    QPointF onekey_header_set_pos;  // gen 11
    QPointF onekey_page_bottom_pos; // gen 12
    QString page_bottom_dir;        // gen 18
    QString header_set_dir;         // gen 19
    QPointF status_image_pos;       // gen 20
    QSize main_window_size;         // gen 21
    bool divider_enabled = false;   // gen 22

    Rs485CatalogueSetting rs485_catalogue;
    QPointF onekey_next_pos;        // rs 15
    QSize rs485_size_17;            // rs 17
    QPointF onekey_former_pos;      // rs 16
    QSize rs485_size_18;            // rs 18
    QString rs485_text_19;          // rs 19
    QString rs485_text_23;          // rs 23
    QString rs485_text_24;          // rs 24
    QString rs485_text_25;          // rs 25
    QString rs485_main_bg_dir;      // rs 26
    QString rs485_onekey_bg_dir;    // rs 28
    int rs485_main_bg_count = 0;    // rs 27
    int rs485_onekey_bg_count = 0;  // rs 29
    QSize knx_size_3;               // knx 3
    QPointF onekey_pos;             // knx 4
    QString onekey_dir;             // knx 5
    int onekey_count = 0;           // knx 6
    QString knx_main_bg_dir;        // knx 7
    int knx_main_bg_count = 0;      // knx 8
    QString knx_onekey_bg_dir;      // knx 9
    int knx_onekey_bg_count = 0;    // knx 10
    QString knx_text_13;            // knx 13
    QString knx_text_14;            // knx 14
    QString knx_text_15;            // knx 15
};

// Layout patterns of the current size (layout); entry i of every list belongs to pattern i.
struct LayoutSetting
{
    QStringList names;                // layout 3, such as "2*4"
    QStringList divide_line_options;  // layout 21, "/"-separated option numbers
    QStringList divide_grid_options;  // layout 22
    QStringList divide_cycle_options; // layout 23
    QStringList divide_block_options; // layout 24
    QStringList color_block_options;  // layout 25
    int count = 1;                    // patterns plus the free "custom" entry
    QList<int> capacities;            // layout 4
    QStringList positions;            // layout 5 to 20 joined: "x/y,x/y,..."
};

// One sub-item of a control kind: a curtain button or the music list page.
struct ControlSubItemSetting
{
    QSize size;
    QList<QPointF> positions;
    QString name;
};

// One control kind of the current model (a ControlUISetting row, columns 5 to 16).
struct ControlKindSetting
{
    QString name;       // 5: key/Chinese/German, "/"-separated by language index
    QSize size;         // 6
    QString dir;        // 7: folder of the kind's images
    QString text_8;     // 8: the palette icon of the kind
    int image_count = 0;  // 9
    int palette_flag = 0; // 10: 0 for kinds placed in the layout grid
    QPointF pos;        // 11: fixed position of full-page kinds
    int enabled = 0;    // 12: 0 hides the kind in the palette
    int has_items = 0;  // 13
    QList<ControlSubItemSetting> items; // 14, 15, 16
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
    QList<int> modes;               // catalog_knx 5: 0 "mode0", 1 "mode1", 2 "win8"
    QString inch;                   // catalog_knx 1, the %1 of ":/images/%1_inch%2/..."
    QList<QStringList> icon_names;  // catalog_knx 6 split at ","; the icon positions of the mode
};

// One panel_use_tab row: entry k stands for the model of KNX type k.
struct PanelUseEntry
{
    int type = 0;
    int knx = 0;
    int rs485 = 0;
};
