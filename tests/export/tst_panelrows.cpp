/*
 * Checks that writing a panel project puts each field into the database column the panel reads it
 * from. knxProject and rs485Project each build one project in which most fields hold the number of
 * their target column. The _data function lists, for each panel type and table, the rows the test
 * expects. The test writes each project at most once into its own WriterFixture and keeps it in
 * m_written, which cleanupTestCase deletes. It then reads the table back in rowid order and
 * compares the rows value by value, so a failure names the first wrong column.
 */
#include "writerfixture.h"

// Which field lands in which column. The panel reads every table by column position, so a
// field written one column off, or two fields swapped, shows the wrong thing on the wall
// without any error. The projects below give each stored field the number of the column
// the panel reads it from (counted from 1), wherever the field is free to hold that number;
// a whole row then reads 1, 2, 3 ... except for identifiers, constants, image numbers and
// the panel model's sizes, which the expected rows spell out.
class tst_PanelRows : public QObject
{
    Q_OBJECT

private slots:
    // Frees the fixtures once all rows have run, so each database stays open across the rows that
    // share it.
    void cleanupTestCase() { qDeleteAll(m_written); }
    void everyColumnHoldsItsField_data();
    void everyColumnHoldsItsField();

private:
    // One fixture per panel type, keyed by knxType or rs485Type; it is filled on the first data
    // row of that type and reused by the later ones.
    QMap<int, WriterFixture *> m_written;
};

// Panel type codes; the expected panel_type rows start with these same numbers.
static const int knxType = 7;
static const int rs485Type = 57;

// "from,from+1,...,to"
static QString seq(int from, int to)
{
    // Example: seq(2, 4) gives "2,3,4"; if from is greater than to, the loop never runs and the
    // result is an empty string.
    QStringList numbers;
    for (int n = from; n <= to; ++n)
        numbers << QString::number(n);
    return numbers.join(',');
}

// The unused page slots of a page_layouts group; zeros(7) gives seven "0" fields joined by commas.
static QString zeros(int count)
{
    return QStringList(count, QStringLiteral("0")).join(',');
}

// Several address fields are strings, so numeric column numbers are turned into text here.
static QString n(int value)
{
    return QString::number(value);
}

// Each page_layouts group has ten page slots, and page k sits at offset k-1 inside its group. With
// first = 2, page 1's layout lands in column 2 and its divide line in 12. Columns 32 and 33 hold
// the divide mode and flag, which pushes the later groups on by two: divideCycle is first+32 = 34,
// and block and color follow at 44 and 54.
static PageInfo_S pageInfo(int number, int first)
{
    PageInfo_S info;
    info.page_number = number;
    // Gives "n1", "n2" ..., which the page_name and page_setting rows expect as text.
    info.page_name = QStringLiteral("n%1").arg(number);
    info.layout = first;
    info.divideLine = first + 10;
    info.divideGrid = first + 20;
    info.divideCycle = first + 32;
    info.divideBlock = first + 42;
    info.colorBlock = first + 52;
    return info;
}

// The KNX records get their images from f.picture, so this project needs the fixture that will
// write it. The RS-485 project uses resource paths instead and takes no fixture.
static Parameter_S knxProject(WriterFixture &f)
{
    Parameter_S p;
    p.panel_s.panel_type = knxType;
    p.panel_s.panel_size = QSize(480, 800);
    // Copied after the type and size are set, so every RecordDefaults call below gets the finished
    // panel.
    const Panel_S panel = p.panel_s;
    Page_S &pg = p.page_s;
    // page_layouts: page k's values in the columns of page k (page1 is column 2).
    pg.page_l << pageInfo(1, 2) << pageInfo(2, 3) << pageInfo(3, 4);
    // Lands in column 32 of page_layouts; enableDivide is written as 1 in column 33.
    pg.divideMode = 32;
    pg.enableDivide = true;

    Switch_S s = RecordDefaults::newSwitch(panel);
    s.name = "3";
    s.pos = QPointF(4, 5);
    s.icon = f.picture("switch.png", 6, 7);
    s.knx.length = 9;
    s.knx.priority = 99;
    s.knx.addr_write = "10";
    s.knx.addr_read = "11";
    // Every KNX control sits on page 2.
    pg.switch_l << PageEntry<Switch_S>{2, s};

    Dimming_S d = RecordDefaults::newDimming(panel);
    d.name = "3";
    d.pos = QPointF(4, 5);
    d.icon = f.picture("dimming.png", 6, 7);
    d.knx.priority = 99;
    d.knx.dimming_length = 98;
    d.knx.status_length = 97;
    d.knx.switch_length = 9;
    d.knx.switch_addr = "10";
    d.knx.status_addr = "11";
    d.knx.dimming_addr = "12";
    d.interval_period = 15;
    pg.dimming_l << PageEntry<Dimming_S>{2, d};

    Curtain_S c = RecordDefaults::newCurtain(panel);
    c.base.name = "3";
    c.base.long_press = 4;
    c.part.curtain_type = 5;
    c.base.length = 6;
    c.base.priority = 99;
    c.base.travel_addr = "7";
    c.base.stop_addr = "8";
    c.base.pos = QPointF(10, 11);
    c.base.icon = f.picture("blind.png", 12, 13);
    c.part.open = {"o", f.picture("open.png", 17, 18), QPointF(15, 16)};
    c.part.close = {"c", f.picture("close.png", 22, 23), QPointF(20, 21)};
    c.part.stop = {"s", f.picture("stop.png", 27, 28), QPointF(25, 26)};
    c.base.slide_addr1 = "30";
    c.base.slide_addr2 = "31";
    c.base.slide_addr3 = "32";
    c.base.slide_addr4 = "33";
    pg.curtain_l << PageEntry<Curtain_S>{2, c};

    Scene_S sc = RecordDefaults::newScene(panel);
    sc.name = "3";
    sc.pos = QPointF(4, 5);
    sc.icon = f.picture("scene.png", 6, 7);
    sc.length = 9;
    sc.priority = 99;
    sc.group_add = "10";
    sc.flag = 11;
    sc.value1 = 12;
    sc.value2 = 13;
    pg.scene_l << PageEntry<Scene_S>{2, sc};

    Customize_S cu = RecordDefaults::newCustomize(panel);
    cu.name = "3";
    cu.pos = QPointF(4, 5);
    cu.icon = f.picture("custom.png", 6, 7);
    // Length codes up to 5 put the value on the bus unchanged (the encodings have their
    // own tests); telegram k's address, length and value in its three columns.
    const int addrColumn[6] = {9, 12, 15, 19, 22, 25};
    // Telegram k's address sits in column addrColumn[k], its length in the next column and its
    // value two columns on. Example: telegram 0 gives 9, 0, 11, and telegram 1 gives 12, 1, 14.
    // The jump from 15 to 19 leaves columns 18 to 20 free for num and telegram 4's address.
    for (int k = 0; k < 6; ++k) {
        cu.telegram.list[k].addr = n(addrColumn[k]);
        cu.telegram.list[k].length = k;
        cu.telegram.list[k].value = addrColumn[k] + 2;
        // The six periods fill columns 28 to 33.
        cu.telegram.list[k].period = 28 + k;
    }
    cu.num = 18;
    pg.custom_l << PageEntry<Customize_S>{2, cu};

    AirMeter_S am = RecordDefaults::newAirMeter(panel);
    am.pos = QPointF(3, 4);
    am.page_num = 4;
    // Each of the four pages takes 14 columns, starting at base = 6 + 14k. For page 0 that is aqi
    // in columns 6 and 7, then function m's id, addr and length in 8+3m to 10+3m, ending at 19.
    // Page 3 starts at 48 and ends at 61, matching seq(6, 61).
    for (int k = 0; k < 4; ++k) {
        const int base = 6 + 14 * k;
        AirMeterPage_S &page = am.pages[k];
        page.aqi_addr = n(base);
        page.aqi_length = base + 1;
        for (int m = 0; m < 4; ++m) {
            page.functions[m].id = base + 2 + 3 * m;
            page.functions[m].addr = n(base + 3 + 3 * m);
            page.functions[m].length = base + 4 + 3 * m;
        }
    }
    pg.airmeter_l << PageEntry<AirMeter_S>{2, am};

    Background_Music m = RecordDefaults::newBackgroundMusic(panel);
    m.pos = QPointF(3, 4);
    m.isOpen = 5;
    m.isPlay = 6;
    m.mode = 7;
    m.voice_source = 8;
    m.volume = 99;
    m.power = {9, "10", "11"};
    m.playstop = {12, "13", "14"};
    m.prenext = {15, "16"};
    m.volume_obj = {17, 18, 19, "20", "21"};
    // Field order inside these initializers is the struct's order; the numbers show which columns
    // they are expected to fill.
    m.mode_obj = {22, "23", {24, 25, 26, 27}, "28", {29, 30, 31, 32}};
    m.music_format_obj = {33, "34", {35, 36, 37, 38}, "39", {40, 41, 42, 43}};
    pg.bgmusic_l << PageEntry<Background_Music>{2, m};

    Aircondiction ac = RecordDefaults::newAircondiction(panel);
    ac.pos = QPointF(3, 4);
    ac.is_celsius = 5;
    ac.is_auto_change = 6;
    ac.auto_change_time_value = 7;
    ac.temperature_sensor_mode = 8;
    ac.temperature_correction = 9;
    ac.temperature_internal_percent = 10;
    ac.power = {11, "12", "13"};
    ac.temp_setting.workmode_temperature = 14;
    ac.temp_setting.obj_set_settemp_addr = "15";
    ac.temp_setting.obj_status_indoortemp_addr = "16";
    ac.fanspeed_obj = {17, "18", 19, 20, 21, 22, "23", 24, 25, 26, 27};
    ac.mode_obj = {28, "29", 30, 31, 32, 33, "34", 35, 36, 37, 38};
    ac.temp_setting.obj_status_settemp_addr = "39";
    // Drops whatever the default record holds, so each list has exactly the 16 values appended
    // below: heat in columns 40 to 55, cool in 56 to 71.
    ac.temp_setting.temp_heat.clear();
    ac.temp_setting.temp_cool.clear();
    for (int k = 0; k < 16; ++k) {
        ac.temp_setting.temp_heat << 40 + k;
        ac.temp_setting.temp_cool << 56 + k;
    }
    ac.temp_setting.workmode_temp_updown = 72;
    ac.temp_setting.obj_set_temp_updown_addr = "73";
    // The four set objects fill columns 74 to 85 as address, length and value triples, and the
    // status objects fill 86 to 97.
    for (int k = 0; k < 4; ++k) {
        AcModeObject_S &o = ac.mode_objects[k];
        o.obj_set_addr = n(74 + 3 * k);
        o.obj_set_len = 75 + 3 * k;
        o.obj_set_val = 76 + 3 * k;
        o.obj_status_addr = n(86 + 3 * k);
        o.obj_status_len = 87 + 3 * k;
        o.obj_status_val = 88 + 3 * k;
    }
    ac.is_active_read_temp = 98;
    ac.period_active_read_temp = 99;
    pg.aircondiction_l << PageEntry<Aircondiction>{2, ac};

    Rgb_knx rgb = RecordDefaults::newRgb(panel);
    rgb.pos = QPointF(3, 4);
    rgb.RGB_Page_R_Dimming = "5";
    rgb.RGB_Page_G_Dimming = "6";
    rgb.RGB_Page_B_Dimming = "7";
    rgb.RGB_Page_R_Status = "8";
    rgb.RGB_Page_G_Status = "9";
    rgb.RGB_Page_B_Status = "10";
    rgb.RGB_obj_type = 11;
    rgb.RGB_addr_one_obj_set = "12";
    rgb.RGB_addr_one_obj_status = "13";
    rgb.RGB_white_channel_enable = 14;
    rgb.RGB_addr_white_channel_set = "15";
    rgb.RGB_addr_white_channel_status = "16";
    pg.rgb_l << PageEntry<Rgb_knx>{2, rgb};

    General_S &g = p.general_s;
    GeneralCommon_S &c0 = g.general;
    c0.long_click_time = 1;
    // The general row expects just 2 in column 2, the number in this path.
    c0.background = ":/images/a/b/mainBg/2.png";
    g.onekey.enable = 4;
    c0.interval_period = 5;
    c0.language_option = 6;
    c0.font_color = "7";
    c0.beeper_flag = 8;
    c0.timeswitch_flag = 9;
    // Initializer order differs from column order: "30" is expected in column 30, between the
    // fixed columns.
    c0.screen_lock = {13, 14, "30", 10, 11, "12"};
    c0.logic_enable = 15;
    c0.temp_sensor_type = 16;
    c0.temp_sensor_correction = 17;
    c0.temp_group_addr = "18";
    c0.temp_is_send_to_bus = 19;
    c0.temp_send_period = 20;
    c0.dragDownPageMode = 24;
    c0.backlight_addr = "26";
    c0.backlight_length = 27;
    c0.screenBtn1_addr = "33";
    c0.screenBtn1_length = 34;
    c0.screenBtn1_value = 35;
    c0.screenBtn2_addr = "36";
    c0.screenBtn2_length = 37;
    c0.screenBtn2_value = 38;
    c0.screenBtn3_addr = "39";
    c0.screenBtn3_length = 40;
    c0.screenBtn3_value = 41;
    c0.language = {"2", "3", "4", "5", "6", "7", "8"};
    c0.screen_saver = {1, 2, 3, 4, 5, 6};
    c0.obj_date_addr = "2";
    c0.obj_date_length = 3;
    c0.obj_time_addr = "4";
    c0.obj_time_length = 5;

    // Stored as the single row of logic_function_list, whose first column is 0 and whose fields
    // fill 2 to 25.
    Logic_Function lf;
    lf.inputs = {"2", 3, 4, "5", 6, 7};
    lf.initial_A = 8;
    lf.initial_B = 9;
    lf.initial_C = 10;
    lf.input_1_type = 11;
    lf.input_2_type = 12;
    lf.input_3_type = 13;
    lf.logic_func_1_2 = 14;
    lf.logic_func_3_and_1_2 = 15;
    lf.result_true_behaviour = 16;
    lf.group_addr_true_o = "17";
    lf.length_true_o = 18;
    lf.value_true_o = 19;
    lf.result_false_behaviour = 20;
    lf.group_addr_false_o = "21";
    lf.length_false_o = 22;
    lf.value_false_o = 23;
    lf.send_condiction = 24;
    lf.send_delay = 25;
    c0.logic_function_list << lf;

    g.home_page.mode = 2;
    g.home_page.page_icon = {3};
    g.home_page.page_name = QStringList{"4"};

    Onekey_S &k = g.onekey;
    k.PageHeader = "1";
    k.onekey_backgound = ":/images/a/b/onekeyBg/2.png";
    k.name = "4";
    k.icon = f.picture("key.png", 8, 9);
    k.pos = QPointF(6, 7);
    k.GroupAddr = "10";
    k.nLength = 11;
    k.layout = 13;
    k.divideLine = 14;
    k.divideGrid = 15;
    k.divideCycle = 16;
    k.divideBlock = 17;
    k.divideColor = 18;
    // The drop-down scene is a separate record from the page scene, numbered from 2 because it
    // fills its own table.
    Scene_S drop = RecordDefaults::newScene(panel);
    drop.name = "2";
    drop.pos = QPointF(3, 4);
    drop.icon = f.picture("drop.png", 5, 6);
    drop.length = 8;
    drop.priority = 99;
    drop.group_add = "9";
    drop.flag = 10;
    drop.value1 = 11;
    drop.value2 = 12;
    k.custom_scenes << drop;

    // The row expects the times as "02:02" and "03:03".
    g.scene_time_list << TimeInfo{QTime(2, 2), QTime(3, 3), 4, "5"};
    g.timeswitch.switch_mode = 2;
    g.timeswitch.day_enable = {4, 5, 6, 7, 8, 9, 3};  // Monday first; Sunday is column 3
    // The entry's third field "8" is expected in column 8, after the fields listed after it.
    g.timeswitch.entry_list << TimeswitchEntry_S{2, "3", "8", "4", 5, 6, 7};
    return p;
}

// Five pages, so every page_layouts group here has five used slots followed by zeros(5).
static Parameter_S rs485Project()
{
    Parameter_S p;
    p.panel_s.panel_type = rs485Type;
    p.panel_s.panel_size = QSize(2, 3);
    const Panel_S panel = p.panel_s;
    Page_S &pg = p.page_s;
    for (int i = 1; i <= 5; ++i)
        pg.page_l << pageInfo(i, i + 1);

    Switch_S s = RecordDefaults::newSwitch(panel);
    s.name = "3";
    // Only the 4 from this path is expected, in column 4 of the switch row.
    s.icon = ":/images/a/b/switch/4.png";
    s.pos = QPointF(7, 8);
    s.addr = "9";
    s.function = "10";
    s.data = 11;
    s.status = 12;
    pg.switch_l << PageEntry<Switch_S>{2, s};

    Dimming_S d = RecordDefaults::newDimming(panel);
    d.name = "3";
    d.icon = ":/images/a/b/dimming/4.png";
    d.pos = QPointF(7, 8);
    d.absolute.pos = QPoint(9, 10);
    // The dimming row expects the model's 90 x 80 and 60 x 40 in these size columns, not the 98 x
    // 99 set here.
    d.absolute.size = QSize(98, 99);
    d.up.pos = QPoint(13, 14);
    d.up.size = QSize(15, 16);
    d.down.pos = QPoint(17, 18);
    d.down.size = QSize(19, 20);
    d.back.pos = QPoint(21, 22);
    d.back.size = QSize(98, 99);
    d.addr = "29";
    d.function = "30";
    d.data = 31;
    d.status = 32;
    d.mode = 33;
    pg.dimming_l << PageEntry<Dimming_S>{2, d};

    Curtain_S c = RecordDefaults::newCurtain(panel);
    c.base.name = "3";
    c.base.icon = ":/images/a/b/curtain/4.png";
    c.part.curtain_type = 5;
    c.base.pos = QPointF(8, 9);
    c.part.open = {"o", ":/images/a/b/curtain/o_14.png", QPointF(10, 11)};
    c.part.stop = {"s", ":/images/a/b/curtain/s_19.png", QPointF(15, 16)};
    c.part.close = {"c", ":/images/a/b/curtain/c_24.png", QPointF(20, 21)};
    c.part.back = {"b", ":/images/a/b/curtain/b_29.png", QPointF(25, 26)};
    c.base.addr = "30";
    c.base.function = "31";
    c.base.data = 32;
    c.base.status = 33;
    pg.curtain_l << PageEntry<Curtain_S>{2, c};

    Scene_S sc = RecordDefaults::newScene(panel);
    sc.name = "3";
    sc.icon = ":/images/a/b/scene/4.png";
    sc.pos = QPointF(7, 8);
    sc.addr = "9";
    sc.function = "10";
    sc.data = 11;
    sc.status = 12;
    pg.scene_l << PageEntry<Scene_S>{2, sc};

    Customize_S cu = RecordDefaults::newCustomize(panel);
    cu.name = "3";
    cu.icon = ":/images/a/b/customize/4.png";
    cu.pos = QPointF(7, 8);
    cu.addr = "9";
    cu.function = "10";
    cu.data = 11;
    cu.status = 12;
    pg.custom_l << PageEntry<Customize_S>{2, cu};

    Aircondiction ac = RecordDefaults::newAircondiction(panel);
    ac.name = "3";
    ac.pos = QPointF(4, 5);
    ac.rs485 = {6, 7, 8, 9, "10", "11", "12", "13"};
    pg.aircondiction_l << PageEntry<Aircondiction>{2, ac};

    Background_Music m = RecordDefaults::newBackgroundMusic(panel);
    m.name = "3";
    m.pos = QPointF(4, 5);
    m.isOpen = 6;
    m.isPlay = 7;
    m.volume = 8;
    m.mode = 9;
    m.voice_source = 10;
    m.rs485_addr = {"11", "12", "13", "14", "15", "16"};
    // On page 3, unlike the other controls on page 2.
    pg.bgmusic_l << PageEntry<Background_Music>{3, m};

    GeneralCommon_S &c0 = p.general_s.general;
    c0.background = ":/images/a/b/mainBg/4.png";
    c0.font_color = "6";
    c0.general_485.baud_rate = 7;
    c0.general_485.verfy = 8;
    c0.page_num = 2;
    CataloguePage_485 &cat = c0.general_485.catalogue_page;
    cat.pageBg = ":/images/a/b/onekeyBg/bg1.png";
    // Ten catalogue icons named 3 to 12, expected in columns 3 to 12.
    for (int k = 0; k < 10; ++k)
        cat.icons << QStringLiteral(":/images/a/b/catalog/%1.png").arg(k + 3);
    return p;
}

void tst_PanelRows::everyColumnHoldsItsField_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("table");
    // Values are compared as text, and a NULL column is written as "NULL".
    QTest::addColumn<QString>("rows");  // values by column, "," between columns, ";" between rows

    // Row names are "knx <table>" and "rs485 <table>", so each table appears once per panel type.
    const auto knx = [](const char *table, const QString &rows) {
        QTest::newRow((QByteArray("knx ") + table).constData()) << knxType << QString(table) << rows;
    };
    const auto rs = [](const char *table, const QString &rows) {
        QTest::newRow((QByteArray("rs485 ") + table).constData()) << rs485Type << QString(table) << rows;
    };

    knx("panel_type", "7,0");
    knx("page_name", "1,n1;2,n2;3,n3");
    // Layouts 2 to 4 and zeros in 5 to 11, line in 12 to 21, grid in 22 to 31, divide mode 32 and
    // flag 1, then cycle, block and color groups starting at 34, 44 and 54; 63 columns in all.
    knx("page_layouts", "3," + seq(2, 4) + ',' + zeros(7) + ',' + seq(12, 14) + ',' + zeros(7) + ','
                            + seq(22, 24) + ',' + zeros(7) + ",32,1," + seq(34, 36) + ',' + zeros(7) + ','
                            + seq(44, 46) + ',' + zeros(7) + ',' + seq(54, 56) + ',' + zeros(7));
    // 21 to 23, 25, 28, 29, 31 and 32 are constants; column 3 is the page count.
    knx("general", seq(1, 20) + ",0,0,0,24,1,26,27,0,1,30,0,0," + seq(33, 41));
    knx("language", "6," + seq(2, 8));  // id is the language option
    knx("logic_function_list", "0," + seq(2, 25));
    knx("screen_saver", seq(1, 6));
    knx("home_page", "0,2,3,4,0");
    knx("system_setting", "0," + seq(2, 5));
    knx("switch", "1," + seq(2, 7) + ",100," + seq(9, 11) + ",0");
    knx("light", "1," + seq(2, 7) + ",100," + seq(9, 12) + ",0,0,15");
    knx("curtain", "1," + seq(2, 8) + ",0," + seq(10, 13) + ",100," + seq(15, 18) + ",100," + seq(20, 23)
                       + ",100," + seq(25, 28) + ",100," + seq(30, 33));
    knx("scene", "1," + seq(2, 7) + ",100," + seq(9, 13));
    // Telegrams 1 to 3, the number of telegrams, telegrams 4 to 6 (length codes 0 to 5),
    // then the six periods.
    knx("customize", "1," + seq(2, 7) + ",100,9,0,11,12,1,14,15,2,17,18,19,3,21,22,4,24,25,5,27,"
                         + seq(28, 33));
    knx("ScenarioMode", "1,2,4,4,100," + seq(6, 11));  // enable_flag is the one-key mode, 4 above
    knx("IntelligentScene", "1,02:02,03:03,4,5");
    // The drop-down scene's image takes the number after the page scene's 100.
    knx("DragDownPage_custom", "0," + seq(2, 6) + ",101," + seq(8, 18));
    knx("time_switch_setting", seq(1, 9));
    knx("time_switch_list", seq(1, 8));
    knx("meter_air", "1,2,3,4,4," + seq(6, 61));  // page_count 4: every page is used
    knx("background_music", seq(1, 43));
    knx("ac_page", "0," + seq(2, 99));
    knx("rgb_page", "0," + seq(2, 16));

    rs("panel_type", "57,1");
    rs("panel_setting", "0," + seq(2, 8));  // column 5 is the page count
    rs("page_setting", "1,3,n1,NULL;2,4,n2,aircondiction;3,5,n3,background music;4,6,n4,NULL;5,7,n5,NULL");
    // The model's control size is 90 x 80, its sub-page back button 60 x 40.
    rs("switch", "0,2,3,4,90,80," + seq(7, 12));
    rs("dimming", "0,2,3,4,90,80," + seq(7, 10) + ",90,80," + seq(13, 22) + ",60,40,slider,up,down,back,"
                      + seq(29, 33));
    rs("curtain", "0,2,3,4,5,90,80," + seq(8, 11) + ",90,80,o_14,15,16,90,80,s_19,20,21,90,80,c_24,25,26,60,40,b_29,"
                      + seq(30, 33));
    rs("catalogue", seq(1, 12));
    rs("scene", "0,2,3,4,90,80," + seq(7, 12));
    rs("customize", "0,2,3,4,90,80," + seq(7, 12));
    rs("aircondiction", "0," + seq(2, 13));
    rs("background_music", "0,3," + seq(3, 16));  // on page 3, the page of its page_setting row
    // Same layout as the KNX row but with five pages; columns 32 and 33 are 0 because this project
    // leaves divideMode and enableDivide unset.
    rs("page_layouts", "5," + seq(2, 6) + ',' + zeros(5) + ',' + seq(12, 16) + ',' + zeros(5) + ','
                           + seq(22, 26) + ',' + zeros(5) + ",0,0," + seq(34, 38) + ',' + zeros(5) + ','
                           + seq(44, 48) + ',' + zeros(5) + ',' + seq(54, 58) + ',' + zeros(5));
}

void tst_PanelRows::everyColumnHoldsItsField()
{
    QFETCH(int, panelType);
    QFETCH(QString, table);
    QFETCH(QString, rows);
    // Only the first data row of each panel type builds and writes the project; later rows of that
    // type read the database already written.
    if (!m_written.contains(panelType)) {
        auto *fixture = new WriterFixture;
        m_written.insert(panelType, fixture);
        const Parameter_S project = panelType == knxType ? knxProject(*fixture) : rs485Project();
        QString error;
        // Stops this row with the writer's own error text if writing fails.
        QVERIFY2(fixture->write(project, &error), qPrintable(error));
    }
    QSqlQuery query(m_written.value(panelType)->db());
    // Ordering by rowid returns rows in insertion order, which the ';'-separated expected rows
    // follow.
    QVERIFY2(query.exec(QString("select * from \"%1\" order by rowid").arg(table)), qPrintable(query.lastError().text()));
    QStringList actual;
    while (query.next()) {
        QStringList values;
        for (int c = 0; c < query.record().count(); ++c)
            values << (query.isNull(c) ? QStringLiteral("NULL") : query.value(c).toString());
        actual << values.join(',');
    }
    const QStringList expected = rows.split(';');
    // Row and column counts are checked first, so the .at() calls below stay in range.
    QCOMPARE(actual.size(), expected.size());
    for (int r = 0; r < expected.size(); ++r) {
        const QStringList got = actual.at(r).split(',');
        const QStringList want = expected.at(r).split(',');
        QCOMPARE(got.size(), want.size());
        for (int c = 0; c < want.size(); ++c)
            QVERIFY2(got.at(c) == want.at(c), qPrintable(QString("column %1: %2, expected %3").arg(c + 1).arg(got.at(c), want.at(c))));
    }
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(tst_PanelRows)
#include "tst_panelrows.moc"
