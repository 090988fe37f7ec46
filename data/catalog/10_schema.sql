-- The panel catalogue "setting.db". The tool and the image generator take each column by
-- its name, through one description of these tables (model/cataloguetables.cpp); a column
-- added here is read once it is described there. The numbers below are the shipped column
-- positions. Points and sizes are texts "x/y" and "width/height".

CREATE TABLE software_info (version TEXT);

-- One row per panel size: screen geometry of the pages and the drop-down page.
CREATE TABLE generalSetting (
    id INTEGER PRIMARY KEY,     -- 0
    width INTEGER,              -- 1
    height INTEGER,             -- 2
    value_3 INTEGER,            -- 3  kept, not read by the tool
    control_size TEXT,          -- 4  default size of a button-sized control
    page_bottom_pos TEXT,       -- 5  centre of the page-index dots; the layout grid ends 4 pixels above
    box_size TEXT,              -- 6  one page-index dot
    header_name_pos TEXT,       -- 7
    header_time_pos TEXT,       -- 8
    onekey_header_name_pos TEXT,-- 9
    onekey_header_time_pos TEXT,-- 10
    onekey_header_set_pos TEXT, -- 11
    onekey_page_bottom_pos TEXT,-- 12
    header_text_unit INTEGER,   -- 13 width unit of the header texts (the clock is 13 units wide)
    header_height INTEGER,      -- 14
    caption_height INTEGER,     -- 15 caption strip under a control icon
    value_16 INTEGER,           -- 16 kept, not read by the tool
    text_17 TEXT,               -- 17 kept, not read by the tool
    page_bottom_dir TEXT,       -- 18 folder of "bottom.png"
    header_set_dir TEXT,        -- 19 folder of "setting.png"
    status_image_pos TEXT,      -- 20 top-left corner of the divide overlays
    main_window_size TEXT,      -- 21
    divider_enabled INTEGER     -- 22
);

-- One row per size: the one-key button and the KNX background folders.
CREATE TABLE knx_project (
    id INTEGER PRIMARY KEY,     -- 0
    width INTEGER,              -- 1
    height INTEGER,             -- 2
    onekey_size TEXT,           -- 3  size of the one-key button images
    onekey_pos TEXT,            -- 4
    onekey_dir TEXT,            -- 5
    onekey_count INTEGER,       -- 6
    main_bg_dir TEXT,           -- 7  page backgrounds and "status.png"
    main_bg_count INTEGER,      -- 8
    onekey_bg_dir TEXT,         -- 9  drop-down page backgrounds
    onekey_bg_count INTEGER,    -- 10
    reserve_11 TEXT,            -- 11
    reserve_12 TEXT,            -- 12
    text_13 TEXT,               -- 13 kept, not read by the tool
    text_14 TEXT,               -- 14
    text_15 TEXT                -- 15
);

-- One row per size that has RS485 models: the quick-navigation page and the RS485 folders.
CREATE TABLE rs485_project (
    id INTEGER PRIMARY KEY,     -- 0
    width INTEGER,              -- 1
    height INTEGER,             -- 2
    item_size TEXT,             -- 3  one quick-navigation icon
    page_spec TEXT,             -- 4  "n/c1/.../cn": pages and icons per page
    icon0 TEXT, icon1 TEXT, icon2 TEXT, icon3 TEXT, icon4 TEXT,   -- 5 to 9
    icon5 TEXT, icon6 TEXT, icon7 TEXT, icon8 TEXT, icon9 TEXT,   -- 10 to 14
    onekey_next_pos TEXT,       -- 15
    onekey_former_pos TEXT,     -- 16
    next_size TEXT,             -- 17 kept, not read by the tool
    former_size TEXT,           -- 18 kept, not read by the tool
    text_19 TEXT,               -- 19 kept, not read by the tool
    icon_dir TEXT,              -- 20 quick-navigation icons "1.png" to "7.png"
    reserve_21 TEXT,            -- 21
    reserve_22 TEXT,            -- 22
    text_23 TEXT,               -- 23
    text_24 TEXT,               -- 24
    text_25 TEXT,               -- 25
    main_bg_dir TEXT,           -- 26
    main_bg_count INTEGER,      -- 27
    onekey_bg_dir TEXT,         -- 28
    onekey_bg_count INTEGER     -- 29
);

-- One row per layout pattern of a size: the anchor of each cell ("0" for an empty slot) and,
-- per divide style, the "/"-separated option numbers of its overlay pictures.
CREATE TABLE layout (
    id INTEGER PRIMARY KEY,     -- 0
    width INTEGER,              -- 1
    height INTEGER,             -- 2
    name TEXT,                  -- 3  rows "*" columns
    capacity INTEGER,           -- 4
    pos1 TEXT, pos2 TEXT, pos3 TEXT, pos4 TEXT,       -- 5 to 8
    pos5 TEXT, pos6 TEXT, pos7 TEXT, pos8 TEXT,       -- 9 to 12
    pos9 TEXT, pos10 TEXT, pos11 TEXT, pos12 TEXT,    -- 13 to 16
    pos13 TEXT, pos14 TEXT, pos15 TEXT, pos16 TEXT,   -- 17 to 20
    divide_line TEXT,           -- 21
    divide_grid TEXT,           -- 22
    divide_cycle TEXT,          -- 23
    divide_block TEXT,          -- 24
    color_block TEXT            -- 25
);

-- One row per control kind of a model. Column 5 is the kind's key (its English name), then
-- its Chinese and German names, in the order of the user-interface language codes 0, 1, 2.
CREATE TABLE ControlUISetting_KNX (
    id INTEGER PRIMARY KEY,     -- 0
    model TEXT,                 -- 1  model name in the New Project menu
    width INTEGER,              -- 2
    height INTEGER,             -- 3
    panel_type INTEGER,         -- 4
    name TEXT,                  -- 5
    size TEXT,                  -- 6
    dir TEXT,                   -- 7  folder of the kind's images "0.png" ...
    palette_icon TEXT,          -- 8
    image_count INTEGER,        -- 9
    palette_flag INTEGER,       -- 10 0: placed in the layout grid; 1: full-page kind
    pos TEXT,                   -- 11 fixed position of a full-page kind
    enabled INTEGER,            -- 12
    has_items INTEGER,          -- 13
    item_names TEXT,            -- 14 "/"-separated
    item_sizes TEXT,            -- 15 ","-separated
    item_positions TEXT         -- 16 "|" between items, "," between points of one item
);

CREATE TABLE ControlUISetting_RS485 (
    id INTEGER PRIMARY KEY, model TEXT, width INTEGER, height INTEGER, panel_type INTEGER,
    name TEXT, size TEXT, dir TEXT, palette_icon TEXT, image_count INTEGER, palette_flag INTEGER,
    pos TEXT, enabled INTEGER, has_items INTEGER, item_names TEXT, item_sizes TEXT,
    item_positions TEXT
);

-- One row per KNX catalogue (home page) mode of a size: 0 "mode0", 1 "mode1", 2 "win8".
CREATE TABLE catalog_knx (
    id INTEGER PRIMARY KEY,     -- 0
    inch TEXT,                  -- 1  the %1 of ":/images/%1_inch%2/..."
    width INTEGER,              -- 2
    height INTEGER,             -- 3
    icon_size TEXT,             -- 4  size of the mode's icons (read by the image generator only)
    mode INTEGER,               -- 5
    icon_positions TEXT         -- 6  ","-separated, one per project page
);

-- Row k stands for the model of KNX panel type k: whether it is offered for KNX, for RS485.
CREATE TABLE panel_use_tab (type INTEGER, knx INTEGER, rs485 INTEGER);
