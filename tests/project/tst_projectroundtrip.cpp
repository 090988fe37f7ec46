/*
 * Checks that a project written by the panel database writer and read back by ProjectReader
 * matches what was written, for a KNX panel (panel_type 0) and an RS485 panel (panel_type 50). It
 * also checks the general settings saved from each settings window. Each test points the shared
 * PanelParameter catalogue at its panel before building the RoundTripFixture, because the fixture
 * copies the catalogue's sizes when it is constructed and fullProject takes image paths from the
 * catalogue. The test then writes the project into the fixture's project directory, reads it with
 * ProjectReader, and builds an expected copy by applying the loss rules listed below. It compares
 * section by section first, so a failure names the first section that differs, and then compares
 * the whole Parameter_S to catch anything outside those sections.
 */
#include "writerfixture.h"
#include "scriptedseams.h"

#include "dialogs/imagelabel.h"
#include "general/catalog_scene_knx.h"
#include "general/catalogpage_knx.h"
#include "general/generalsetpagers485.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "general/generalwidget.h"
#include "model/generalparameter.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "project/projectreader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>
#include <QSpinBox>
#include <QtTest>

// A project written by the panel database writer and read back must be the project that
// was written, except for what the panel database has no column for. Those fields are
// listed here, one rule each, and the reader gives them the values named: the test fails
// for every other difference.
//
// KNX table set, not carried:
// - every control: the RS485 fields (the new control's values), a fraction of a position
//   (rounded to whole pixels), KNX priority (always 3);
// - dimming: dimming_length and status_length (4), the four sub-page buttons and mode;
// - curtain: the sub-page's name, its back button and the names of the open, close and
//   stop buttons (a new curtain's);
// - thermostat, air condition, background music, air meter, RGB: name (a new control's);
//   background music: volume; air meter: icon (the model's), pages at and beyond page_num
//   (new pages);
// - general: the RS485 settings (general_485), page_num (the number of pages), the
//   home page's positions, background (the page background) and panel; seconds of the
//   scene time plan; the one-key panel (the project's).
// RS485 table set, not carried:
// - thermostats, air meters and RGB controls (the set has no table for them);
// - every control: the KNX fields (the new control's values), fractions of positions;
// - dimming: the buttons' images, the back button's name and size, the slider's size
//   (the model's control size);
// - curtain: the sub-page's name, the button names (a new curtain's), the back image (the
//   model's);
// - general: everything but background, font_color, page_num, baud_rate, verfy and the
//   catalogue page's background and icons, whose positions and panel are the model's.
//
// The general settings made in their window come back the same way: in the KNX set every
// field of general, screen_saver, language, system_setting, logic_function_list and
// home_page but those named above; in the RS485 set the fields named above.

namespace {

// Returns the PanelParameter singleton without a null check. Every call reaches the same object,
// so a setPanel in one test changes what every later call returns until the next setPanel.
PanelParameter &catalogue()
{
    return *PanelParameter::instance();
}

// Models the writer's whole-pixel storage. qRound rounds halves away from zero, so (12.5, 40)
// gives (13, 40), (120.5, 45) gives (121, 45) and (100, 120.25) gives (100, 120).
QPointF whole(const QPointF &p)
{
    return QPointF(qRound(p.x()), qRound(p.y()));
}

// Builds the baseline for fields the database cannot carry: reset, then bind to the given panel,
// then copy out m_general_s. The result depends on the panel, so each test passes its own.
General_S freshGeneral(const Panel_S &panel)
{
    GeneralParameter defaults;
    defaults.reset();
    defaults.setPanel(panel);
    return defaults.m_general_s;
}

// The writer's fixture with the current model's sizes, the pictures of the projects
// below and the project written.
struct RoundTripFixture : WriterFixture
{
    // Copies the catalogue's control and curtain back sizes at construction. catalogue().setPanel
    // must therefore run before a fixture is built, and every test below keeps that order.
    RoundTripFixture()
    {
        modelControlSize = catalogue().controlSize();
        modelCurtainBackSize = catalogue().curtainBackSize();
    }

    // The lambda captures this, so it must not outlive the fixture. Every picture is made with the
    // same fixed arguments 40 and 30, so each user picture in a project is produced the same way.
    std::function<QString(const QString &)> pictures()
    {
        return [this](const QString &name) { return picture(name, 40, 30); };
    }
};

} // namespace

// QtTest runs initTestCase first, then these private slots in declaration order. All of them share
// the catalogue singleton, so each test sets its own panel rather than relying on the previous
// one.
class tst_ProjectRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void knxProjectReadsBackWhole();
    void rs485ProjectReadsBackWhole();
    void knxGeneralSettingsMadeInTheWindowReadBack();
    void rs485GeneralSettingsMadeInTheWindowReadBack();
};

void tst_ProjectRoundTrip::initTestCase()
{
    // PANELCONFIG_BIN_DIR is joined to the file name by string literal concatenation. If
    // registration fails, the test case stops here, before any catalogue image lookup.
    QVERIFY(QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc")));
    // Must run before any test calls catalogue(), because image paths, sizes and positions below
    // all come from this catalogue file.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

// A project with five pages, every kind of control and every general setting off its
// default, with built-in images of the current model and pictures of the user's. Each
// full-page control has a page of its own, as on the panel.
static Parameter_S fullProject(const Panel_S &panel, const std::function<QString(const QString &)> &picture)
{
    Parameter_S p;
    p.panel_s = panel;
    Page_S &pg = p.page_s;
    // Page layout settings are set off their defaults so that a reader falling back to defaults
    // shows up as a difference in page_l.
    pg.divideMode = 3;
    pg.enableDivide = true;
    // Five pages numbered 1 to 5, each with fields offset by the index: page 2 (i = 1) gets layout
    // 2, divideLine 11, divideGrid 21, divideCycle 31, divideBlock 41 and colorBlock 51. A page
    // swapped or shifted on read therefore shows up as a difference.
    for (int i = 0; i < 5; ++i) {
        PageInfo_S info;
        info.page_number = i + 1;
        info.page_name = QStringLiteral("page %1").arg(i);
        info.layout = 1 + i;
        info.divideLine = 10 + i;
        info.divideGrid = 20 + i;
        info.divideCycle = 30 + i;
        info.divideBlock = 40 + i;
        info.colorBlock = 50 + i;
        pg.page_l << info;
    }

    // Two switches, on pages 1 and 2. The first uses a built-in catalogue image, whose path comes
    // back unchanged. The second uses a user picture, which comes back under the project's image
    // directory as switch/101.png.
    for (int i = 0; i < 2; ++i) {
        Switch_S s = RecordDefaults::newSwitch(panel);
        s.name = QStringLiteral("switch %1").arg(i);
        s.icon = i == 0 ? catalogue().imagePath(QStringLiteral("switch"), 3) : picture(QStringLiteral("lamp.png"));
        // The half-pixel x is there to exercise the rounding: it reads back as 13.
        s.pos = QPointF(12.5, 40);
        s.knx.length = 1;
        s.knx.priority = 3;
        s.knx.addr_write = QStringLiteral("1/2/%1").arg(i);
        s.knx.addr_read = QStringLiteral("1/3/%1").arg(i);
        // arg(i) follows "1/1", so the addresses are "1/10" and "1/11". This RS485 field is
        // dropped in the KNX set and kept in the RS485 set.
        s.addr = QStringLiteral("1/1%1").arg(i);
        s.function = QStringLiteral("11/01");
        s.status = 1;
        // The largest unsigned 16-bit value, to catch any narrowing of data on the way through.
        s.data = 65535;
        pg.switch_l << PageEntry<Switch_S>{i + 1, s};
    }

    // Only switch_length is set among the KNX lengths. dimming_length and status_length are the
    // ones the KNX read forces to 4.
    Dimming_S d = RecordDefaults::newDimming(panel);
    d.name = QStringLiteral("dim");
    d.icon = catalogue().imagePath(QStringLiteral("dimming"), 2);
    d.pos = QPointF(100, 120.25);
    d.knx.switch_length = 2;
    d.knx.switch_addr = QStringLiteral("2/0/1");
    d.knx.status_addr = QStringLiteral("2/0/2");
    d.knx.dimming_addr = QStringLiteral("2/0/3");
    d.interval_period = 7;
    d.addr = QStringLiteral("3/4");
    d.function = QStringLiteral("11/02");
    d.data = 99;
    d.status = 1;
    d.mode = 1;
    // Every sub-page button is moved off its default. The KNX set resets all four buttons, while
    // the RS485 set keeps their positions and sizes but not their images.
    d.up.pos = QPoint(320, 350);
    d.up.size = QSize(60, 61);
    d.down.pos = QPoint(70, 351);
    d.down.size = QSize(62, 63);
    d.absolute.pos = QPoint(51, 109);
    d.back.pos = QPoint(261, 181);
    pg.dimming_l << PageEntry<Dimming_S>{2, d};

    // The curtain dir is fetched once so that the open, close and stop images are built-in paths
    // of the current model, which survive the round trip.
    Curtain_S c = RecordDefaults::newCurtain(panel);
    c.base.name = QStringLiteral("blind");
    const QString curtainDir = catalogue().imageDir(QStringLiteral("curtain"));
    c.base.icon = catalogue().imagePath(QStringLiteral("curtain"), 2);
    c.base.pos = QPointF(5, 6);
    c.base.length = 1;
    c.base.travel_addr = QStringLiteral("3/0/1");
    c.base.stop_addr = QStringLiteral("3/0/2");
    c.base.slide_addr1 = QStringLiteral("3/0/3");
    c.base.slide_addr2 = QStringLiteral("3/0/4");
    c.base.slide_addr3 = QStringLiteral("3/0/5");
    c.base.slide_addr4 = QStringLiteral("3/0/6");
    c.base.long_press = 1;
    c.base.addr = QStringLiteral("5/6");
    c.base.function = QStringLiteral("13/01");
    c.base.data = 40;
    c.base.status = 2;
    c.part.curtain_type = 0;
    c.part.open = {QStringLiteral("open"), curtainDir + QStringLiteral("/o_2.png"), QPointF(10, 11)};
    c.part.close = {QStringLiteral("close"), curtainDir + QStringLiteral("/c_2.png"), QPointF(20, 21)};
    c.part.stop = {QStringLiteral("stop"), curtainDir + QStringLiteral("/s_2.png"), QPointF(30, 31)};
    // The back button uses the catalogue's curtain back image. The RS485 expectation reads that
    // image back from the catalogue as well.
    c.part.back = {QStringLiteral("back"), catalogue().curtainBackImage(), QPointF(40, 41)};
    pg.curtain_l << PageEntry<Curtain_S>{1, c};

    Scene_S sc = RecordDefaults::newScene(panel);
    sc.name = QStringLiteral("evening");
    // A user picture, so the KNX and RS485 reads both expect it under the image directory as
    // scene/100.png.
    sc.icon = picture(QStringLiteral("scene.png"));
    sc.pos = QPointF(7, 8);
    sc.length = 3;
    sc.group_add = QStringLiteral("4/0/1");
    sc.value1 = 63;
    sc.value2 = 12;
    sc.flag = 1;
    sc.addr = QStringLiteral("7/8");
    sc.function = QStringLiteral("12/01");
    sc.status = 1;
    sc.data = 2;
    pg.scene_l << PageEntry<Scene_S>{1, sc};

    Customize_S cu = RecordDefaults::newCustomize(panel);
    cu.name = QStringLiteral("custom");
    cu.icon = catalogue().imagePath(QStringLiteral("custom"), 5);
    cu.pos = QPointF(9, 10);
    // Six telegrams, with lengths running from 0 to 8 and values that include -1, -100 and 2100,
    // to test signed and wide values. num is set to 6 to match.
    const int lengths[6] = {0, 4, 6, 7, 8, 8};
    const int values[6] = {1, 200, 50, -1, 2100, -100};
    for (int k = 0; k < 6; ++k) {
        cu.telegram.list[k].length = lengths[k];
        cu.telegram.list[k].value = values[k];
        cu.telegram.list[k].addr = QStringLiteral("6/0/%1").arg(k);
        cu.telegram.list[k].period = 10 + k;
    }
    cu.num = 6;
    cu.addr = QStringLiteral("9/9");
    cu.function = QStringLiteral("0A/FF");
    cu.data = 3;
    cu.status = 1;
    pg.custom_l << PageEntry<Customize_S>{3, cu};

    // Every stored thermostat column off its default: integers count up, addresses differ.
    Thermostat_S t = RecordDefaults::newThermostat(panel);
    // Text columns get distinct addresses built from the index, so column 300 gives "7/1/44".
    // Numeric columns get index plus 3, so column 0 holds 3. This puts every column off its
    // default and makes each one unique.
    QVariantList columns;
    const QList<ThermostatColumn> &names = thermostatColumns();
    for (int i = 0; i < names.size(); ++i)
        columns << (names[i].isText ? QVariant(QStringLiteral("7/%1/%2").arg(i / 256).arg(i % 256)) : QVariant(i + 3));
    // setThermostatColumnValues also reports a page number. The thermostat's page is set
    // explicitly below, so this value is not used.
    int ignoredPage = 0;
    setThermostatColumnValues(t, ignoredPage, columns);
    // Set after the column fill, so the fill cannot overwrite it.
    t.fanspeed_value_auto_send_enable = false;
    t.pos = QPointF(120.5, 45);
    pg.thermostat_l << PageEntry<Thermostat_S>{1, t};

    Aircondiction ac = RecordDefaults::newAircondiction(panel);
    ac.name = QStringLiteral("ac");
    ac.pos = QPointF(120, 45.5);
    // The RS485 block is set off its default. The KNX read replaces it with a new control's
    // values, and the RS485 read keeps it.
    ac.rs485 = {3, 3, 1, 24, QStringLiteral("1/1"), QStringLiteral("1/2"), QStringLiteral("1/3"), QStringLiteral("1/4")};
    ac.is_celsius = 0;
    ac.is_auto_change = 0;
    ac.auto_change_time_value = 45;
    ac.temperature_sensor_mode = 1;
    ac.temperature_correction = -12;
    ac.temperature_internal_percent = 70;
    ac.is_active_read_temp = 1;
    ac.period_active_read_temp = 99;
    ac.power = {1, QStringLiteral("8/0/1"), QStringLiteral("8/0/2")};
    ac.temp_setting.workmode_temperature = 2;
    ac.temp_setting.workmode_temp_updown = 1;
    ac.temp_setting.obj_set_temp_updown_addr = QStringLiteral("8/0/3");
    ac.temp_setting.obj_set_settemp_addr = QStringLiteral("8/0/4");
    ac.temp_setting.obj_status_settemp_addr = QStringLiteral("8/0/5");
    ac.temp_setting.obj_status_indoortemp_addr = QStringLiteral("8/0/6");
    // Sixteen heat and cool values (100 to 115 and 200 to 215), so an off-by-one in the stored
    // table breaks the comparison.
    for (int k = 0; k < 16; ++k) {
        ac.temp_setting.temp_heat[k] = 100 + k;
        ac.temp_setting.temp_cool[k] = 200 + k;
    }
    ac.fanspeed_obj = {1, QStringLiteral("8/1/1"), 5, 6, 7, 8, QStringLiteral("8/1/2"), 9, 10, 11, 12};
    ac.mode_obj = {2, QStringLiteral("8/1/3"), 15, 16, 17, 18, QStringLiteral("8/1/4"), 19, 20, 21, 22};
    // The four mode objects differ by index in address, length and value, so any reordering on
    // read is detected.
    for (int m = 0; m < 4; ++m) {
        ac.mode_objects[m] = {QStringLiteral("8/2/%1").arg(m), 1 + m, 30 + m,
                              QStringLiteral("8/3/%1").arg(m), 2 + m, 40 + m};
    }
    pg.aircondiction_l << PageEntry<Aircondiction>{2, ac};

    Background_Music m = RecordDefaults::newBackgroundMusic(panel);
    m.name = QStringLiteral("music");
    m.pos = QPointF(1, 2);
    m.isOpen = 1;
    m.isPlay = 1;
    // Volume is one of the fields the KNX set does not carry. The RS485 set keeps it.
    m.volume = 77;
    m.mode = 3;
    m.voice_source = 2;
    m.rs485_addr = {QStringLiteral("2/1"), QStringLiteral("2/2"), QStringLiteral("2/3"),
                    QStringLiteral("2/4"), QStringLiteral("2/5"), QStringLiteral("2/6")};
    m.power = {1, QStringLiteral("9/0/1"), QStringLiteral("9/0/2")};
    m.playstop = {1, QStringLiteral("9/0/3"), QStringLiteral("9/0/4")};
    m.prenext = {1, QStringLiteral("9/0/5")};
    m.volume_obj = {1, 1, 9, QStringLiteral("9/0/6"), QStringLiteral("9/0/7")};
    m.mode_obj = {1, QStringLiteral("9/1/1"), {4, 5, 6, 7}, QStringLiteral("9/1/2"), {8, 9, 10, 11}};
    m.music_format_obj = {1, QStringLiteral("9/1/3"), {14, 15, 16, 17}, QStringLiteral("9/1/4"), {18, 19, 20, 21}};
    pg.bgmusic_l << PageEntry<Background_Music>{3, m};

    AirMeter_S am = RecordDefaults::newAirMeter(panel);
    am.pos = QPointF(3, 4);
    // page_num is 3, but all four pages are filled below. The KNX read keeps pages 0 to 2 and
    // gives index 3 a new air meter's page.
    am.page_num = 3;
    for (int k = 0; k < 4; ++k) {
        am.pages[k].aqi_addr = QStringLiteral("10/%1/0").arg(k);
        am.pages[k].aqi_length = 4;
        for (int j = 0; j < 4; ++j)
            am.pages[k].functions[size_t(j)] = {(j + k) % 5, QStringLiteral("10/%1/%2").arg(k).arg(j + 1), 3};
    }
    pg.airmeter_l << PageEntry<AirMeter_S>{4, am};

    // The RGB control sits alone on page 5, so the last page also holds a control. The RS485 set
    // drops it.
    Rgb_knx rgb = RecordDefaults::newRgb(panel);
    rgb.pos = QPointF(11, 12);
    rgb.RGB_obj_type = 1;
    rgb.RGB_Page_R_Dimming = QStringLiteral("11/0/1");
    rgb.RGB_Page_G_Dimming = QStringLiteral("11/0/2");
    rgb.RGB_Page_B_Dimming = QStringLiteral("11/0/3");
    rgb.RGB_Page_R_Status = QStringLiteral("11/0/4");
    rgb.RGB_Page_G_Status = QStringLiteral("11/0/5");
    rgb.RGB_Page_B_Status = QStringLiteral("11/0/6");
    rgb.RGB_addr_one_obj_set = QStringLiteral("11/0/7");
    rgb.RGB_addr_one_obj_status = QStringLiteral("11/0/8");
    rgb.RGB_white_channel_enable = 1;
    rgb.RGB_addr_white_channel_set = QStringLiteral("11/0/9");
    rgb.RGB_addr_white_channel_status = QStringLiteral("11/0/10");
    pg.rgb_l << PageEntry<Rgb_knx>{5, rgb};

    General_S &g = p.general_s;
    // The general settings start from the panel's baseline, so any field not set below still
    // matches what freshGeneral gives the expectations.
    g = freshGeneral(panel);
    GeneralCommon_S &c0 = g.general;
    c0.long_click_time = 12;
    c0.background = picture(QStringLiteral("wall.png"));
    c0.screen_saver = {0, 61, 80, 2, 0, 0};
    c0.backlight_length = 4;
    c0.backlight_addr = QStringLiteral("12/0/1");
    c0.interval_period = 20;
    c0.dragDownPageMode = 1;
    c0.font_color = QStringLiteral("#ff8800");
    c0.beeper_flag = 0;
    c0.language_option = 2;
    // Seven prompt strings, one of them non-ASCII, to test text encoding through the database.
    c0.language = {QStringLiteral("save?"), QStringLiteral("update?"), QString::fromUtf8("亮度"),
                   QStringLiteral("fan"), QStringLiteral("temp"), QStringLiteral("time"), QStringLiteral("switch")};
    c0.timeswitch_flag = 0;
    c0.general_485.baud_rate = 19200;
    c0.general_485.verfy = 2;
    CataloguePage_485 &cat = c0.general_485.catalogue_page;
    cat.pageBg = picture(QStringLiteral("catalogue.png"));
    // Ten icons cycle through built-in images 1 to 7 (k = 7 uses image 1). Icon 3 is then replaced
    // with a user picture, which the RS485 read expects as catalog/icon3_100.png.
    for (int k = 0; k < 10; ++k)
        cat.icons[k] = catalogue().imagePath(QStringLiteral("catalogueIcon"), k % 7 + 1);
    cat.icons[3] = picture(QStringLiteral("kitchen.png"));
    // Deliberately differs from the five pages. The KNX read replaces it with the page count, 5,
    // while the RS485 read keeps 3.
    c0.page_num = 3;
    c0.obj_time_length = 5;
    c0.obj_time_addr = QStringLiteral("12/1/1");
    c0.obj_date_length = 4;
    c0.obj_date_addr = QStringLiteral("12/1/2");
    c0.screen_lock = {1, 30, QStringLiteral("12/2/1"), 0, 0, QStringLiteral("1234")};
    c0.logic_enable = 1;
    c0.logic_function_list.clear();
    // Three logic functions that differ only in addresses and send_delay (100, 101 and 102), so
    // list order is checked.
    for (int k = 0; k < 3; ++k) {
        Logic_Function f;
        f.inputs = {QStringLiteral("13/0/%1").arg(k), 1, 1, QStringLiteral("13/1/%1").arg(k), 2, 3};
        f.initial_A = 0;
        f.initial_B = 1;
        f.initial_C = 1;
        f.input_1_type = 2;
        f.input_2_type = 4;
        f.input_3_type = 1;
        f.logic_func_1_2 = 2;
        f.logic_func_3_and_1_2 = 1;
        f.result_true_behaviour = 0;
        f.group_addr_true_o = QStringLiteral("13/2/%1").arg(k);
        f.length_true_o = 4;
        f.value_true_o = 200;
        f.result_false_behaviour = 0;
        f.group_addr_false_o = QStringLiteral("13/3/%1").arg(k);
        f.length_false_o = 5;
        f.value_false_o = 300;
        f.send_condiction = 2;
        f.send_delay = 100 + k;
        c0.logic_function_list << f;
    }
    c0.temp_sensor_type = 1;
    c0.temp_sensor_correction = -5;
    c0.temp_group_addr = QStringLiteral("12/3/1");
    c0.temp_is_send_to_bus = 1;
    c0.temp_send_period = 300;
    c0.screenBtn1_addr = QStringLiteral("12/4/1");
    c0.screenBtn1_length = 1;
    c0.screenBtn1_value = 2;
    c0.screenBtn2_addr = QStringLiteral("12/4/2");
    c0.screenBtn2_length = 3;
    c0.screenBtn2_value = 4;
    c0.screenBtn3_addr = QStringLiteral("12/4/3");
    c0.screenBtn3_length = 5;
    c0.screenBtn3_value = 9;

    Onekey_S &k = g.onekey;
    k.name = QStringLiteral("one key");
    k.nLength = 3;
    k.GroupAddr = QStringLiteral("14/0/1");
    k.PageHeader = QStringLiteral("Scenes");
    k.enable = 0;
    k.icon = picture(QStringLiteral("key.png"));
    k.onekey_backgound = catalogue().imagePath(QStringLiteral("onekeyBg"), 2);
    k.pos = QPointF(200, 10.5);
    k.layout = 1;
    k.divideLine = 2;
    k.divideGrid = 3;
    k.divideCycle = 4;
    k.divideBlock = 5;
    k.divideColor = 6;
    Scene_S drop = RecordDefaults::newScene(panel);
    drop.name = QStringLiteral("drop");
    drop.icon = picture(QStringLiteral("drop.png"));
    drop.pos = QPointF(15, 16);
    drop.length = 2;
    drop.group_add = QStringLiteral("14/1/1");
    drop.flag = 1;
    drop.value1 = 7;
    drop.value2 = 8;
    // Two copies of the same scene. The second switches to a built-in image, so only the first
    // comes back as a copied user picture (scene/101.png).
    k.custom_scenes << drop << drop;
    k.custom_scenes[1].icon = catalogue().imagePath(QStringLiteral("scene"), 4);

    g.scene_time_list.clear();
    // The end time carries 15 seconds, which the KNX set drops: 08:30:15 reads back as 08:30:00.
    g.scene_time_list << TimeInfo{QTime(0, 0), QTime(8, 30, 15), 3, QStringLiteral("morning")}
                      << TimeInfo{QTime(8, 31), QTime(23, 59), 5, QStringLiteral("day")};
    g.timeswitch.switch_mode = 1;
    g.timeswitch.day_enable = {1, 0, 1, 1, 0, 1, 0};
    g.timeswitch.entry_list << TimeswitchEntry_S{7, QStringLiteral("06:45"), QStringLiteral("wake"),
                                                 QStringLiteral("15/0/1"), 4, 128, 25}
                            << TimeswitchEntry_S{2, QStringLiteral("22:00"), QStringLiteral("night"),
                                                 QStringLiteral("15/0/2"), 0, 1, 3};
    // Three home page names and icons against five pages. The KNX general window test builds these
    // lists to match the page count instead.
    g.home_page.mode = 2;
    g.home_page.page_icon = {3, 1, 4};
    g.home_page.page_name = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    return p;
}

void tst_ProjectRoundTrip::knxProjectReadsBackWhole()
{
    Panel_S panel;
    // Panel type 0 selects the KNX table set on both write and read.
    panel.panel_type = 0;
    panel.panel_size = QSize(320, 240);
    // Must precede the fixture and fullProject, which both read catalogue values for this panel.
    catalogue().setPanel(panel);
    RoundTripFixture fixture;
    const Parameter_S written = fullProject(panel, fixture.pictures());
    QStringList texts;
    // Forty-six custom texts, the second non-ASCII. Only the KNX set stores them, so the RS485
    // test expects none to be read.
    for (int i = 1; i <= 46; ++i)
        texts << (i == 2 ? QString::fromUtf8("保存场景") : QStringLiteral("text %1").arg(i));
    fixture.customTexts = texts;
    QString error;
    QVERIFY2(fixture.write(written, &error), qPrintable(error));

    ProjectReader reader(fixture.projectDir, panel);
    Parameter_S read;
    QVERIFY2(reader.readFile(&read), qPrintable(reader.errorText()));
    QVERIFY(reader.customTextsRead());
    QCOMPARE(reader.customTexts(), texts);

    // What the KNX table set carries back, field by field as the header comment lists.
    Parameter_S e = written;
    // The prefix to which the relative names of copied user pictures are appended below.
    const QString images = fixture.image(QString());
    Page_S &pg = e.page_s;
    for (PageEntry<Switch_S> &entry : pg.switch_l) {
        Switch_S &s = entry.node;
        const Switch_S fresh = RecordDefaults::newSwitch(panel);
        s.pos = whole(s.pos);
        s.addr = fresh.addr;
        s.function = fresh.function;
        s.status = fresh.status;
        s.data = fresh.data;
    }
    // Only the second switch used a user picture. The first keeps its catalogue path.
    pg.switch_l[1].node.icon = images + QStringLiteral("switch/101.png");
    for (PageEntry<Dimming_S> &entry : pg.dimming_l) {
        Dimming_S &d = entry.node;
        const Dimming_S fresh = RecordDefaults::newDimming(panel);
        d.pos = whole(d.pos);
        d.knx.dimming_length = 4;
        d.knx.status_length = 4;
        d.addr = fresh.addr;
        d.data = fresh.data;
        d.function = fresh.function;
        d.status = fresh.status;
        d.up = fresh.up;
        d.down = fresh.down;
        d.absolute = fresh.absolute;
        d.back = fresh.back;
        d.mode = fresh.mode;
    }
    for (PageEntry<Curtain_S> &entry : pg.curtain_l) {
        Curtain_S &c = entry.node;
        const Curtain_S fresh = RecordDefaults::newCurtain(panel);
        c.base.pos = whole(c.base.pos);
        c.base.addr = fresh.base.addr;
        c.base.function = fresh.base.function;
        c.base.data = fresh.base.data;
        c.base.status = fresh.base.status;
        c.part.name = fresh.part.name;
        c.part.back = fresh.part.back;
        c.part.open.name = fresh.part.open.name;
        c.part.close.name = fresh.part.close.name;
        c.part.stop.name = fresh.part.stop.name;
    }
    // Shared by page scenes and one-key custom scenes, which lose the same fields. KNX priority
    // always reads back as 3.
    auto knxScene = [&](Scene_S &s) {
        const Scene_S fresh = RecordDefaults::newScene(panel);
        s.pos = whole(s.pos);
        s.priority = 3;
        s.addr = fresh.addr;
        s.function = fresh.function;
        s.status = fresh.status;
        s.data = fresh.data;
    };
    for (PageEntry<Scene_S> &entry : pg.scene_l)
        knxScene(entry.node);
    pg.scene_l[0].node.icon = images + QStringLiteral("scene/100.png");
    for (PageEntry<Customize_S> &entry : pg.custom_l) {
        Customize_S &c = entry.node;
        const Customize_S fresh = RecordDefaults::newCustomize(panel);
        c.pos = whole(c.pos);
        c.addr = fresh.addr;
        c.function = fresh.function;
        c.data = fresh.data;
        c.status = fresh.status;
    }
    // The thermostat keeps every column written above. Only its name and rounded position change.
    for (PageEntry<Thermostat_S> &entry : pg.thermostat_l) {
        entry.node.name = RecordDefaults::newThermostat(panel).name;
        entry.node.pos = whole(entry.node.pos);
    }
    for (PageEntry<Aircondiction> &entry : pg.aircondiction_l) {
        entry.node.name = RecordDefaults::newAircondiction(panel).name;
        entry.node.pos = whole(entry.node.pos);
        entry.node.rs485 = RecordDefaults::newAircondiction(panel).rs485;
    }
    for (PageEntry<Background_Music> &entry : pg.bgmusic_l) {
        const Background_Music fresh = RecordDefaults::newBackgroundMusic(panel);
        entry.node.name = fresh.name;
        entry.node.pos = whole(entry.node.pos);
        entry.node.volume = fresh.volume;
        entry.node.rs485_addr = fresh.rs485_addr;
    }
    for (PageEntry<AirMeter_S> &entry : pg.airmeter_l) {
        AirMeter_S &m = entry.node;
        const AirMeter_S fresh = RecordDefaults::newAirMeter(panel);
        m.name = fresh.name;
        m.icon = catalogue().defaultAirMeterIcon();
        m.pos = whole(m.pos);
        // Resets only the pages at and beyond page_num. With page_num 3 and four pages, only index
        // 3 takes the new air meter's page. qMax keeps a negative page_num from indexing below 0.
        for (int k = qMax(0, m.page_num); k < m.pages.size(); ++k)
            m.pages[k] = fresh.pages.value(k);
    }
    for (PageEntry<Rgb_knx> &entry : pg.rgb_l) {
        entry.node.name = RecordDefaults::newRgb(panel).name;
        entry.node.pos = whole(entry.node.pos);
    }
    General_S &g = e.general_s;
    const General_S fresh = freshGeneral(panel);
    // The user wallpaper is copied as general/100.png, and the home page background below mirrors
    // it.
    g.general.background = images + QStringLiteral("general/100.png");
    g.general.general_485 = fresh.general.general_485;
    // Five pages were written, so page_num reads back as 5 rather than the 3 that was set.
    g.general.page_num = pg.page_l.size();
    g.onekey.panel = panel;
    g.onekey.pos = whole(g.onekey.pos);
    g.onekey.icon = images + QStringLiteral("onescene/100.png");
    for (Scene_S &s : g.onekey.custom_scenes)
        knxScene(s);
    g.onekey.custom_scenes[0].icon = images + QStringLiteral("scene/101.png");
    // Rebuilding from hour and minute drops seconds: 08:30:15 becomes 08:30, and 23:59 stays
    // 23:59.
    for (TimeInfo &period : g.scene_time_list) {
        period.startTime = QTime(period.startTime.hour(), period.startTime.minute());
        period.endTime = QTime(period.endTime.hour(), period.endTime.minute());
    }
    g.home_page.positions.clear();
    g.home_page.background = g.general.background;
    g.home_page.panel = panel;

    // Sections are compared one at a time so a failure names the first section that differs. The
    // final whole comparison also covers fields that sit outside these sections.
    QCOMPARE(read.panel_s, e.panel_s);
    QCOMPARE(read.page_s.page_l, e.page_s.page_l);
    QCOMPARE(read.page_s.switch_l, e.page_s.switch_l);
    QCOMPARE(read.page_s.dimming_l, e.page_s.dimming_l);
    QCOMPARE(read.page_s.curtain_l, e.page_s.curtain_l);
    QCOMPARE(read.page_s.scene_l, e.page_s.scene_l);
    QCOMPARE(read.page_s.custom_l, e.page_s.custom_l);
    QCOMPARE(read.page_s.thermostat_l, e.page_s.thermostat_l);
    QCOMPARE(read.page_s.aircondiction_l, e.page_s.aircondiction_l);
    QCOMPARE(read.page_s.bgmusic_l, e.page_s.bgmusic_l);
    QCOMPARE(read.page_s.airmeter_l, e.page_s.airmeter_l);
    QCOMPARE(read.page_s.rgb_l, e.page_s.rgb_l);
    QCOMPARE(read.general_s.general, e.general_s.general);
    QCOMPARE(read.general_s.onekey, e.general_s.onekey);
    QCOMPARE(read.general_s.scene_time_list, e.general_s.scene_time_list);
    QCOMPARE(read.general_s.timeswitch, e.general_s.timeswitch);
    QCOMPARE(read.general_s.home_page, e.general_s.home_page);
    QCOMPARE(read, e);
    // The copied pictures must exist as files, not just be named correctly in the records.
    for (const QString &file : {QStringLiteral("switch/101.png"), QStringLiteral("scene/100.png"),
                                QStringLiteral("scene/101.png"), QStringLiteral("general/100.png"),
                                QStringLiteral("onescene/100.png")})
        QVERIFY2(QFile::exists(images + file), qPrintable(file));
}

void tst_ProjectRoundTrip::rs485ProjectReadsBackWhole()
{
    Panel_S panel;
    // Panel type 50 selects the RS485 table set.
    panel.panel_type = 50;
    panel.panel_size = QSize(320, 240);
    catalogue().setPanel(panel);
    RoundTripFixture fixture;
    const Parameter_S written = fullProject(panel, fixture.pictures());
    QString error;
    QVERIFY2(fixture.write(written, &error), qPrintable(error));

    ProjectReader reader(fixture.projectDir, panel);
    Parameter_S read;
    QVERIFY2(reader.readFile(&read), qPrintable(reader.errorText()));
    // No custom texts were given to this fixture, and the RS485 set has nowhere to store them.
    QVERIFY(!reader.customTextsRead());
    QCOMPARE(reader.panel(), panel);

    // What the RS485 table set carries back: the RS485 fields of every control, page
    // numbers and names, the background, colour, bus settings and catalogue page.
    Parameter_S e;
    e.panel_s = panel;
    const QString images = fixture.image(QString());
    Page_S &pg = e.page_s;
    pg = written.page_s;
    // The RS485 set has no tables for these three kinds, so they read back empty.
    pg.thermostat_l.clear();
    pg.airmeter_l.clear();
    pg.rgb_l.clear();
    for (PageEntry<Switch_S> &entry : pg.switch_l) {
        Switch_S &s = entry.node;
        s.pos = whole(s.pos);
        s.knx = RecordDefaults::newSwitch(panel).knx;
    }
    pg.switch_l[1].node.icon = images + QStringLiteral("switch/101.png");
    for (PageEntry<Dimming_S> &entry : pg.dimming_l) {
        Dimming_S &d = entry.node;
        const Dimming_S fresh = RecordDefaults::newDimming(panel);
        d.pos = whole(d.pos);
        d.knx = fresh.knx;
        // interval_period is a KNX-side field here, so it takes the new control's value.
        d.interval_period = fresh.interval_period;
        d.up.image = fresh.up.image;
        d.down.image = fresh.down.image;
        d.absolute.image = fresh.absolute.image;
        d.absolute.size = catalogue().controlSize();
        // The back button keeps only its position. Its name, size and image come from a new
        // dimming control.
        const QPoint backPos = d.back.pos;
        d.back = fresh.back;
        d.back.pos = backPos;
    }
    for (PageEntry<Curtain_S> &entry : pg.curtain_l) {
        Curtain_S &c = entry.node;
        const Curtain_S fresh = RecordDefaults::newCurtain(panel);
        // Starting from a new curtain's base means every KNX address (travel, stop and the four
        // slide addresses) reads back at its default, while the listed RS485 and display fields
        // are copied over.
        CurtainBase_S base = fresh.base;
        base.name = c.base.name;
        base.icon = c.base.icon;
        base.pos = whole(c.base.pos);
        base.addr = c.base.addr;
        base.function = c.base.function;
        base.data = c.base.data;
        base.status = c.base.status;
        c.base = base;
        c.part.name = fresh.part.name;
        c.part.open.name = fresh.part.open.name;
        c.part.close.name = fresh.part.close.name;
        c.part.stop.name = fresh.part.stop.name;
        c.part.back.name = fresh.part.back.name;
        c.part.back.image = catalogue().curtainBackImage();
    }
    // The scene is rebuilt from a new one, so its KNX fields (length, group address, values, flag)
    // fall back to defaults. Its user picture becomes scene/100.png.
    for (PageEntry<Scene_S> &entry : pg.scene_l) {
        Scene_S fresh = RecordDefaults::newScene(panel);
        fresh.name = entry.node.name;
        fresh.icon = images + QStringLiteral("scene/100.png");
        fresh.pos = whole(entry.node.pos);
        fresh.addr = entry.node.addr;
        fresh.function = entry.node.function;
        fresh.status = entry.node.status;
        fresh.data = entry.node.data;
        entry.node = fresh;
    }
    // A custom control keeps its icon path because the written one is a built-in image, but all
    // six telegrams reset to defaults.
    for (PageEntry<Customize_S> &entry : pg.custom_l) {
        Customize_S fresh = RecordDefaults::newCustomize(panel);
        fresh.name = entry.node.name;
        fresh.icon = entry.node.icon;
        fresh.pos = whole(entry.node.pos);
        fresh.addr = entry.node.addr;
        fresh.function = entry.node.function;
        fresh.data = entry.node.data;
        fresh.status = entry.node.status;
        entry.node = fresh;
    }
    for (PageEntry<Aircondiction> &entry : pg.aircondiction_l) {
        Aircondiction fresh = RecordDefaults::newAircondiction(panel);
        fresh.name = entry.node.name;
        fresh.pos = whole(entry.node.pos);
        fresh.rs485 = entry.node.rs485;
        entry.node = fresh;
    }
    for (PageEntry<Background_Music> &entry : pg.bgmusic_l) {
        Background_Music fresh = RecordDefaults::newBackgroundMusic(panel);
        const Background_Music &w = entry.node;
        fresh.name = w.name;
        fresh.pos = whole(w.pos);
        fresh.isOpen = w.isOpen;
        fresh.isPlay = w.isPlay;
        fresh.volume = w.volume;
        fresh.mode = w.mode;
        fresh.voice_source = w.voice_source;
        fresh.rs485_addr = w.rs485_addr;
        entry.node = fresh;
    }
    // The general settings start over from the baseline. Only background, font colour, page count,
    // bus settings and the catalogue page are carried, and one-key, scene times, the timeswitch
    // and the home page all read back as the baseline.
    e.general_s = freshGeneral(panel);
    GeneralCommon_S &g = e.general_s.general;
    const GeneralCommon_S &w = written.general_s.general;
    g.background = images + QStringLiteral("general/100.png");
    g.font_color = w.font_color;
    g.page_num = w.page_num;
    g.general_485.baud_rate = w.general_485.baud_rate;
    g.general_485.verfy = w.general_485.verfy;
    CataloguePage_485 &cat = g.general_485.catalogue_page;
    // The catalogue page's user background and its one user icon are copied under catalog/. Icon
    // positions and panel are the model's.
    cat.pageBg = images + QStringLiteral("catalog/100.png");
    cat.icons = w.general_485.catalogue_page.icons;
    cat.icons[3] = images + QStringLiteral("catalog/icon3_100.png");
    cat.positions = catalogue().catalogueIconPositions();
    cat.panel = panel;

    QCOMPARE(read.page_s.page_l, e.page_s.page_l);
    QCOMPARE(read.page_s.switch_l, e.page_s.switch_l);
    QCOMPARE(read.page_s.dimming_l, e.page_s.dimming_l);
    QCOMPARE(read.page_s.curtain_l, e.page_s.curtain_l);
    QCOMPARE(read.page_s.scene_l, e.page_s.scene_l);
    QCOMPARE(read.page_s.custom_l, e.page_s.custom_l);
    QCOMPARE(read.page_s.aircondiction_l, e.page_s.aircondiction_l);
    QCOMPARE(read.page_s.bgmusic_l, e.page_s.bgmusic_l);
    QCOMPARE(read.general_s.general, e.general_s.general);
    QCOMPARE(read, e);
}

void tst_ProjectRoundTrip::knxGeneralSettingsMadeInTheWindowReadBack()
{
    // Aggregate initialisation: panel type 0 (KNX) and a 320 by 240 size.
    const Panel_S panel{0, QSize(320, 240)};
    catalogue().setPanel(panel);
    RoundTripFixture fixture;
    Parameter_S project = fullProject(panel, fixture.pictures());
    // What the window receives in importParameter. The fields set below are ones the window passes
    // through unchanged, so they are set off default to show they survive.
    General_S imported = freshGeneral(panel);
    // What the window passes through as imported, off its default.
    GeneralCommon_S &in = imported.general;
    in.dragDownPageMode = 1;
    in.timeswitch_flag = 0;
    in.screen_saver.screensaver_clock_mode = 0;
    in.screen_saver.isNeed_blackScreen = 0;
    in.backlight_addr = QStringLiteral("3/3/3");
    in.backlight_length = 4;
    in.screen_lock.lock_screen_addr = QStringLiteral("3/3/4");
    // Five page names and icons to match the project's five pages.
    in.page_num = int(project.page_s.page_l.size());
    for (int i = 0; i < in.page_num; ++i) {
        imported.home_page.page_name << QStringLiteral("page %1").arg(i);
        imported.home_page.page_icon << 0;
    }

    // The scripted seams replace message boxes and the colour dialog. messages records what would
    // have been shown, and the single queued colour is what the sSetColor call below receives.
    Testing::ScriptedMessages messages;
    Testing::ScriptedColorPicker picker;
    picker.results.enqueue(QColor(0x12, 0xab, 0x34));
    GeneralSettingWid_knx window(nullptr, panel);
    window.importParameter(imported);
    GeneralWidget *page = window.generalWidget();
    page->m_longPressSpin->setValue(25);
    page->m_intervalSpin->setValue(7);
    page->m_lightLevelSpin->setValue(80);
    page->m_soundCombo->setCurrentIndex(0);
    page->sSetColor();
    // A catalogue wallpaper path, not a user picture, so the KNX read expects the same path back.
    page->m_backgroundLabel->sIconSave(catalogue().mainBgDir() + QStringLiteral("/3.png"));
    qobject_cast<QSpinBox *>(page->m_saverTimeRow.field)->setValue(120);
    qobject_cast<QComboBox *>(page->m_saverModeRow.field)->setCurrentIndex(2);
    page->m_saverEnableCombo->setCurrentIndex(0);
    page->m_languageCombo->setCurrentIndex(2);
    for (int i = 0; i < 7; ++i)
        page->m_languageEdits[i]->setText(QString::fromUtf8("Text %1 ä").arg(i));
    page->m_passwordFunctionCombo->setCurrentIndex(1);
    page->m_passwordTypeCombo->setCurrentIndex(1);
    page->m_passwordEdit->setText(QStringLiteral("2468"));
    qobject_cast<QComboBox *>(page->m_screenLockFunctionRow.field)->setCurrentIndex(1);
    qobject_cast<QSpinBox *>(page->m_screenLockTimeRow.field)->setValue(100);
    page->m_logicEnableCombo->setCurrentIndex(1);
    Logic_Function logic = RecordDefaults::newLogicFunction();
    logic.inputs = {QStringLiteral("1/1/1"), 1, 2, QStringLiteral("1/1/2"), 4, 200};
    logic.initial_A = 0;
    logic.initial_B = 0;
    logic.initial_C = 1;
    logic.input_1_type = 2;
    logic.input_2_type = 4;
    logic.input_3_type = 1;
    logic.logic_func_1_2 = 2;
    logic.logic_func_3_and_1_2 = 1;
    logic.result_true_behaviour = 0;
    logic.group_addr_true_o = QStringLiteral("1/1/3");
    logic.length_true_o = 5;
    logic.value_true_o = 65535;
    logic.result_false_behaviour = 0;
    logic.group_addr_false_o = QStringLiteral("1/1/4");
    logic.length_false_o = 3;
    logic.value_false_o = 63;
    logic.send_condiction = 2;
    logic.send_delay = 600;
    // Two logic functions saved as the window's list. The second is a new default function, which
    // checks that unedited entries still round-trip.
    page->sSaveLogicFuncPageList({logic, RecordDefaults::newLogicFunction()});
    page->m_sensorTypeCombo->setCurrentIndex(1);
    page->m_correctionSpin->setValue(-12);
    // Typed with dots. The saved general holds "1/2/3" (checked below), so the window converts the
    // separator before the writer sees it.
    page->m_tempAddrEdit->setText(QStringLiteral("1.2.3"));
    qobject_cast<QComboBox *>(page->m_sendToBusRow.field)->setCurrentIndex(1);
    qobject_cast<QSpinBox *>(page->m_periodRow.field)->setValue(60);
    for (int i = 0; i < 3; ++i) {
        page->m_screenButtons[i].addr->setText(QStringLiteral("4/5/%1").arg(i + 1));
        // Length indices 3, 4 and 5 and values 50, 51 and 52, one per screen button.
        page->m_screenButtons[i].length->setCurrentIndex(i + 3);
        page->m_screenButtons[i].value->setValue(50 + i);
    }
    page->m_timeAddrEdit->setText(QStringLiteral("2/3/4"));
    page->m_dateAddrEdit->setText(QStringLiteral("2/3/5"));
    window.catalogPage()->styleCombo()->setCurrentIndex(1);
    CatalogPageButton_KNX icon;
    icon.page_index = 1;
    icon.icon = 7;
    icon.name = QStringLiteral("Kitchen");
    // Editing catalogue page button 1 to icon 7 must set home_page.page_icon[1] to 7, which is
    // checked below.
    window.catalogPage()->scene()->sEditSave(icon);

    // Clicking OK must emit eSaveParameter exactly once, with no message shown. A validation
    // message would mean the window refused the edits.
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.okButton()->click();
    QCOMPARE(messages.shown.size(), 0);
    QCOMPARE(saved.count(), 1);
    // The first argument of the first emission carries the saved General_S, which replaces the
    // project's general before writing.
    project.general_s = saved.first().first().value<General_S>();
    QString error;
    QVERIFY2(fixture.write(project, &error), qPrintable(error));
    ProjectReader reader(fixture.projectDir, panel);
    Parameter_S read;
    QVERIFY2(reader.readFile(&read), qPrintable(reader.errorText()));

    General_S e = project.general_s;
    // Confirms the queued colour became the font colour, formatted as lowercase hex.
    QCOMPARE(e.general.font_color, QStringLiteral("#12ab34"));
    QCOMPARE(e.general.temp_group_addr, QStringLiteral("1/2/3"));
    QCOMPARE(e.home_page.page_icon.at(1), 7);
    // The KNX set has no column for general_485, and the home page positions, background and panel
    // come back as the reader derives them.
    e.general.general_485 = freshGeneral(panel).general.general_485;
    e.home_page.positions.clear();
    e.home_page.background = e.general.background;
    e.home_page.panel = panel;
    QCOMPARE(read.general_s.general, e.general);
    QCOMPARE(read.general_s.home_page, e.home_page);
}

void tst_ProjectRoundTrip::rs485GeneralSettingsMadeInTheWindowReadBack()
{
    const Panel_S panel{50, QSize(320, 240)};
    catalogue().setPanel(panel);
    RoundTripFixture fixture;
    Parameter_S project = fullProject(panel, fixture.pictures());
    General_S imported = freshGeneral(panel);
    imported.general.page_num = int(project.page_s.page_l.size());

    Testing::ScriptedColorPicker picker;
    picker.results.enqueue(QColor(0x56, 0x78, 0x9a));
    GeneralSettingWid_rs485 window(nullptr, panel);
    window.importParameter(imported);
    generalSetPageRS485 *page = window.commonPage();
    page->sSetColor();
    page->m_backgroundLabel->sIconSave(catalogue().mainBgDir() + QStringLiteral("/2.png"));
    // Baud index 4 is saved as 115200 and verify index 2 as 2, as the checks after reading
    // confirm.
    page->m_baudRateCombo->setCurrentIndex(4);
    page->m_verfyCombo->setCurrentIndex(2);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.okButton()->click();
    QCOMPARE(saved.count(), 1);
    project.general_s = saved.first().first().value<General_S>();
    QString error;
    QVERIFY2(fixture.write(project, &error), qPrintable(error));
    ProjectReader reader(fixture.projectDir, panel);
    Parameter_S read;
    QVERIFY2(reader.readFile(&read), qPrintable(reader.errorText()));

    const GeneralCommon_S &w = project.general_s.general;
    QCOMPARE(w.general_485.baud_rate, 115200);
    QCOMPARE(w.general_485.verfy, 2);
    // Only five general fields survive the RS485 set. The catalogue wallpaper path comes back
    // unchanged, unlike the user picture in rs485ProjectReadsBackWhole.
    GeneralCommon_S e = freshGeneral(panel).general;
    e.background = w.background;
    e.font_color = w.font_color;
    e.page_num = w.page_num;
    e.general_485.baud_rate = w.general_485.baud_rate;
    e.general_485.verfy = w.general_485.verfy;
    QCOMPARE(read.general_s.general, e);
}

// The moc include is needed because the test class declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(tst_ProjectRoundTrip)
#include "tst_projectroundtrip.moc"
