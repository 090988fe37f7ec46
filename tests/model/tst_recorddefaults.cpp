/*
 * Checks the record each control kind starts with, as built by the RecordDefaults factories. Each
 * test builds the expected record field by field and compares it whole with what the factory
 * returns for a panel and the PanelParameter catalogue singleton. initTestCase points the
 * catalogue at its database once, and init then loads a panel before every row. Because of that
 * order, the catalogue-derived fields (icons and positions) are read from the singleton inside
 * each test. The last test checks that the overloads taking no catalogue leave exactly those
 * fields empty.
 */
#include "model/panelparameter.h"
#include "model/recorddefaults.h"

#include <QtTest>

// The record a newly dropped control starts with, written out whole per kind and bus
// family, so a default that drifts shows as a difference of the whole record.
class tst_RecordDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void switchDefaults_data();
    void switchDefaults();
    void dimmingDefaults_data();
    void dimmingDefaults();
    void curtainDefaults_data();
    void curtainDefaults();
    void sceneDefaults_data();
    void sceneDefaults();
    void customizeDefaults_data();
    void customizeDefaults();
    void aircondictionDefaults_data();
    void aircondictionDefaults();
    void backgroundMusicDefaults_data();
    void backgroundMusicDefaults();
    void airMeterDefaults();
    void rgbDefaults();
    void thermostatDefaults();
    void formsWithoutCatalogueLeaveItsFieldsEmpty();
};

namespace {

// Fixture panels for the KNX, RS485 and type-200 rows; init chooses the catalogue panel from the
// row tag, not from these values.
const Panel_S knxPanel { 4, QSize(480, 272) };
const Panel_S rs485Panel { 51, QSize(480, 800) };
const Panel_S furtherPanel { 200, QSize(1024, 600) };

// Adds only a panel column with a knx and an rs485 row, so tests using it fetch just "panel"; the
// type-200 row appears only in the switch test.
void addFamilies()
{
    QTest::addColumn<Panel_S>("panel");
    QTest::newRow("knx") << knxPanel;
    QTest::newRow("rs485") << rs485Panel;
}

} // namespace

void tst_RecordDefaults::initTestCase()
{
    // Must run before init first calls PanelParameter::instance(), since every setPanel reads from
    // this database in the build directory.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

// The catalogue describes the page's panel whenever a control is made; each row loads its
// panel, so the catalogue values below are that model's.
void tst_RecordDefaults::init()
{
    // Data-less tests (air meter, RGB, thermostat, no-catalogue) have an empty tag and so load the
    // KNX panel.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // A tag such as "type 200 takes the rs485 fields" loads rs485Panel (type 51), so that row's
    // catalogue values are model 51's, not type 200's.
    const bool rs485 = tag.startsWith(QLatin1String("rs485")) || tag.startsWith(QLatin1String("type 200"));
    PanelParameter::instance()->setPanel(rs485 ? rs485Panel : knxPanel);
}

void tst_RecordDefaults::switchDefaults_data()
{
    QTest::addColumn<Panel_S>("panel");
    QTest::addColumn<Switch_S>("expected");

    // Apart from the name, a KNX switch sets only priority 3; function and data keep their
    // defaults.
    Switch_S knx;
    knx.panel = knxPanel;
    knx.name = QStringLiteral("Switch");
    knx.knx.priority = 3;
    QTest::newRow("knx: low priority, rs485 fields empty") << knxPanel << knx;

    Switch_S rs485;
    rs485.panel = rs485Panel;
    rs485.name = QStringLiteral("Switch");
    rs485.function = QStringLiteral("11/01");
    rs485.data = 1;
    QTest::newRow("rs485: fixed function, data 1") << rs485Panel << rs485;

    // Type 200 is an RS485 panel, as the panel database stores it.
    Switch_S further = rs485;
    // The copy differs from the rs485 record only in its panel, so type 200 must produce the same
    // RS485 fields.
    further.panel = furtherPanel;
    QTest::newRow("type 200 takes the rs485 fields") << furtherPanel << further;
}

void tst_RecordDefaults::switchDefaults()
{
    QFETCH(Panel_S, panel);
    QFETCH(Switch_S, expected);
    const Switch_S actual = RecordDefaults::newSwitch(panel, *PanelParameter::instance());
    // The icon is filled in here, after init loaded the row's panel, because its value depends on
    // that panel.
    expected.icon = PanelParameter::instance()->defaultSwitchIcon();
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::dimmingDefaults_data()
{
    QTest::addColumn<Panel_S>("panel");
    QTest::addColumn<QPoint>("up");
    QTest::addColumn<QPoint>("down");
    // The active dimming buttons keep their share of the 480 x 800 page on every screen.
    QTest::newRow("knx") << knxPanel << QPoint(324, 122) << QPoint(77, 122);
    // For the 480 x 800 page the positions equal the base ones, 324 and 77 across and 360 down.
    QTest::newRow("rs485") << rs485Panel << QPoint(324, 360) << QPoint(77, 360);
    // Scaling the 480 x 800 positions to 320 x 240 gives 324 × 320/480 = 216, 77 × 320/480 = 51.3
    // → 51 and 360 × 240/800 = 108; the KNX row gives 360 × 272/800 = 122.4 → 122.
    QTest::newRow("rs485, 320 x 240") << Panel_S{50, QSize(320, 240)} << QPoint(216, 108) << QPoint(51, 108);
}

void tst_RecordDefaults::dimmingDefaults()
{
    QFETCH(Panel_S, panel);
    QFETCH(QPoint, up);
    QFETCH(QPoint, down);
    Dimming_S expected;
    expected.panel = panel;
    expected.name = QStringLiteral("Dimming");
    expected.knx.priority = 3;
    expected.knx.dimming_length = 4;
    expected.knx.status_length = 4;
    expected.interval_period = 2;
    expected.data = 100;
    expected.function = QStringLiteral("11/03");
    expected.up = {QStringLiteral("Active dimming up"), up, QStringLiteral(":/images/slider/up.png"), QSize(64, 64)};
    expected.down = {QStringLiteral("Active dimming down"), down, QStringLiteral(":/images/slider/down.png"),
                     QSize(64, 64)};
    // Unlike up and down, the absolute slider and back button keep fixed positions and an empty
    // size on every screen.
    expected.absolute = { QStringLiteral("Dimming absolutely"), QPoint(50, 108),
                          QStringLiteral(":/images/slider/slider.png"), QSize() };
    expected.back = { QStringLiteral("Back"), QPoint(260, 180),
                      QStringLiteral(":/images/3.5_inch_h/curtain_back/back.png"), QSize() };
    expected.icon = PanelParameter::instance()->defaultDimmingIcon();
    const Dimming_S actual = RecordDefaults::newDimming(panel, *PanelParameter::instance());
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::curtainDefaults_data()
{
    addFamilies();
}

void tst_RecordDefaults::curtainDefaults()
{
    QFETCH(Panel_S, panel);
    Curtain_S expected;
    expected.panel = panel;
    expected.base.name = QStringLiteral("Curtain");
    expected.base.priority = 3;
    expected.base.function = QStringLiteral("13/01");
    expected.part.curtain_type = 1;
    expected.part.open.name = QStringLiteral("Open");
    expected.part.close.name = QStringLiteral("Close");
    expected.part.stop.name = QStringLiteral("Stop");
    expected.part.back.name = QStringLiteral("back");
    PanelParameter *catalogue = PanelParameter::instance();
    expected.base.icon = catalogue->defaultCurtainIcon();
    // The four part images come from the catalogue accessors, so they follow the panel init
    // loaded.
    expected.part.open.image = catalogue->defaultCurtainOpenIcon();
    expected.part.close.image = catalogue->defaultCurtainCloseIcon();
    expected.part.stop.image = catalogue->defaultCurtainStopIcon();
    expected.part.back.image = catalogue->curtainBackImage();
    const Curtain_S actual = RecordDefaults::newCurtain(panel, *PanelParameter::instance());
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::sceneDefaults_data()
{
    addFamilies();
}

void tst_RecordDefaults::sceneDefaults()
{
    QFETCH(Panel_S, panel);
    Scene_S expected;
    expected.panel = panel;
    expected.name = QStringLiteral("Scene");
    expected.length = 4;
    expected.priority = 3;
    expected.function = QStringLiteral("12/00");
    expected.data = 1;
    expected.icon = PanelParameter::instance()->defaultSceneIcon();
    const Scene_S actual = RecordDefaults::newScene(panel, *PanelParameter::instance());
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::customizeDefaults_data()
{
    addFamilies();
}

void tst_RecordDefaults::customizeDefaults()
{
    QFETCH(Panel_S, panel);
    Customize_S expected;
    expected.panel = panel;
    expected.name = QStringLiteral("Customize");
    expected.telegram.priority = 3;
    // Six telegrams exist from the start, each all zero and empty apart from a last field of 2.
    for (int i = 0; i < 6; ++i)
        expected.telegram.list.append(CustomTelegram { 0, QString(), 0, 2 });
    // Only one of the six telegrams is in use at first.
    expected.num = 1;
    expected.data = 1;
    expected.icon = PanelParameter::instance()->defaultCustomizeIcon();
    Customize_S actual = RecordDefaults::newCustomize(panel, *PanelParameter::instance());
    QVERIFY(actual == expected);

    // Raising the number in use takes the telegrams that are already there.
    actual.num = 6;
    // num is a plain field, so setting it leaves the list alone; this row checks that all six
    // entries are already present.
    QCOMPARE(actual.telegram.list.count(), 6);
}

void tst_RecordDefaults::aircondictionDefaults_data()
{
    addFamilies();
}

void tst_RecordDefaults::aircondictionDefaults()
{
    QFETCH(Panel_S, panel);
    Aircondiction expected;
    expected.name = QStringLiteral("Aircondiction");
    expected.rs485.temperature = 16;
    expected.is_celsius = 1;
    expected.is_auto_change = 1;
    expected.auto_change_time_value = 30;
    expected.temperature_internal_percent = 50;
    expected.period_active_read_temp = 30;
    // Sixteen heating steps from 16 to 31 and sixteen cooling steps from 32 to 47.
    expected.temp_setting.temp_heat = { 16, 17, 18, 19, 20, 21, 22, 23,
                                        24, 25, 26, 27, 28, 29, 30, 31 };
    expected.temp_setting.temp_cool = { 32, 33, 34, 35, 36, 37, 38, 39,
                                        40, 41, 42, 43, 44, 45, 46, 47 };
    // Fan speed and mode start with the same value object.
    const AcWorkMode_S values { 0, QString(), 0, 1, 2, 3, QString(), 0, 1, 2, 3 };
    expected.fanspeed_obj = values;
    expected.mode_obj = values;
    expected.panel = panel;
    expected.pos = PanelParameter::instance()->airConditionPos();
    const Aircondiction actual = RecordDefaults::newAircondiction(panel, *PanelParameter::instance());
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::backgroundMusicDefaults_data()
{
    addFamilies();
}

void tst_RecordDefaults::backgroundMusicDefaults()
{
    QFETCH(Panel_S, panel);
    Background_Music expected;
    expected.name = QStringLiteral("background music");
    expected.volume = 10;
    expected.volume_obj.volum_init = 5;
    const BgMusicChoice_S values { 0, QString(), { 0, 1, 2, 3 }, QString(), { 0, 1, 2, 3 } };
    expected.mode_obj = values;
    expected.music_format_obj = values;
    expected.panel = panel;
    // Unlike the other full-page kinds, the music control takes no catalogue position.
    QVERIFY(RecordDefaults::newBackgroundMusic(panel, *PanelParameter::instance()) == expected);
}

void tst_RecordDefaults::airMeterDefaults()
{
    AirMeter_S expected;
    expected.panel = knxPanel;
    expected.name = QStringLiteral("Air meter");
    expected.page_num = 1;
    AirMeterPage_S page;
    page.aqi_length = 5;
    page.functions = { AirMeterFunction_S { 1, QString(), 5 }, AirMeterFunction_S { 2, QString(), 5 },
                       AirMeterFunction_S { 3, QString(), 5 }, AirMeterFunction_S { 4, QString(), 5 } };
    // Four identical pages, each with functions 1 to 4 and a length of 5.
    expected.pages = { page, page, page, page };
    expected.icon = PanelParameter::instance()->defaultAirMeterIcon();
    expected.pos = PanelParameter::instance()->airMeterPos();
    const AirMeter_S actual = RecordDefaults::newAirMeter(knxPanel, *PanelParameter::instance());
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::rgbDefaults()
{
    Rgb_knx expected;
    expected.panel = knxPanel;
    expected.name = QStringLiteral("Rgb dimming");
    // Besides the panel, an RGB control differs from a default Rgb_knx only in its name and
    // catalogue position.
    expected.pos = PanelParameter::instance()->rgbPos();
    const Rgb_knx actual = RecordDefaults::newRgb(knxPanel, *PanelParameter::instance());
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::thermostatDefaults()
{
    const Thermostat_S actual = RecordDefaults::newThermostat(knxPanel, *PanelParameter::instance());
    QCOMPARE(actual.name, QStringLiteral("HVAC"));
    QCOMPARE(actual.panel, knxPanel);
    QCOMPARE(actual.pos, PanelParameter::instance()->hvacPos());
    // The dialog shows 28.0 and 2.0 degrees for these.
    QCOMPARE(actual.setpoint_value_cool_comfort, 280);
    QCOMPARE(actual.cool_heat_distans, 20);

    // Every stored column at once, in table order.
    const QVariantList expected = {
        1, qRound(actual.pos.x()), qRound(actual.pos.y()),
        0, 0, 1, 1, 100, 0, 0, 0,      // system, share, unit, auto switching, interval, show, mode, scene
        1, 30, 0, 1, 30, 0,            // temperature and humidity sensors
        280, 310, 320, 350, 230, 190, 180, 160,
        20, 3, 1,                      // distance, delay, fan auto
        0, 0, 40, 150, 0, 100, 4, 10, 0, 40, 150, 0, 100, 10,  // cooling
        0, 0, 40, 150, 0, 100, 4, 10, 0, 40, 150, 0, 100, 10,  // heating
        0, 0, 40, 150, 0, 100, 0, 40, 150, 0, 100, 4, 10,     // shared continuous
        0, 40, 150, 0, 100, 0, 40, 150, 0, 100, 10,           // shared pwm
    };
    // The second argument is the value the first expected column holds, 1. The loop compares only
    // as many columns as expected lists, starting from the front.
    const QVariantList values = thermostatColumnValues(actual, 1);
    for (int i = 0; i < expected.count(); ++i)
        QCOMPARE(values.at(i).toInt(), expected.at(i).toInt());
    const QStringList names = thermostatColumnNames();
    // Looks a column up by its name in thermostatColumnNames, so these checks do not depend on
    // where the column sits.
    auto column = [&](const char *name) { return values.at(names.indexOf(QLatin1String(name))); };
    QCOMPARE(column("fanspeed_worktype").toInt(), 0);
    QCOMPARE(column("rh_worktype").toInt(), 0);
    QCOMPARE(column("fanspeed_value_auto_send_enable").toInt(), 1);
    // No group object of a new thermostat has an address.
    for (const QString &object : thermostatObjectNames())
        QVERIFY2(thermostatObject(actual, object)->addr.isEmpty(), qPrintable(object));
}

// Readers, writers and their tests build records without a loaded catalogue.
void tst_RecordDefaults::formsWithoutCatalogueLeaveItsFieldsEmpty()
{
    PanelParameter *catalogue = PanelParameter::instance();

    Switch_S sw = RecordDefaults::newSwitch(knxPanel, *catalogue);
    // With the catalogue the switch icon is a catalogue path ending in "/0.png". Clearing it must
    // give exactly the record built without a catalogue.
    QVERIFY(sw.icon.endsWith(QLatin1String("/0.png")));
    sw.icon.clear();
    QVERIFY(RecordDefaults::newSwitch(knxPanel) == sw);

    Curtain_S curtain = RecordDefaults::newCurtain(knxPanel, *catalogue);
    // Checks that the open image came from the catalogue. All five icon and image fields are then
    // cleared before comparing with the record built without a catalogue.
    QVERIFY(curtain.part.open.image.endsWith(QLatin1String("/o_0.png")));
    curtain.base.icon.clear();
    curtain.part.open.image.clear();
    curtain.part.close.image.clear();
    curtain.part.stop.image.clear();
    curtain.part.back.image.clear();
    QVERIFY(RecordDefaults::newCurtain(knxPanel) == curtain);

    AirMeter_S meter = RecordDefaults::newAirMeter(knxPanel, *catalogue);
    meter.icon.clear();
    // Without a catalogue the air meter gets a null position as well as an empty icon.
    meter.pos = QPointF();
    QVERIFY(RecordDefaults::newAirMeter(knxPanel) == meter);

    Thermostat_S thermostat = RecordDefaults::newThermostat(knxPanel, *catalogue);
    // Checks that the catalogue gave a real position, so the equality below shows the overload
    // without a catalogue differs in the position alone.
    QVERIFY(!thermostat.pos.isNull());
    thermostat.pos = QPointF();
    QVERIFY(RecordDefaults::newThermostat(knxPanel) == thermostat);
}

// The tests make no widgets, so a non-GUI application object suffices.
QTEST_GUILESS_MAIN(tst_RecordDefaults)
#include "tst_recorddefaults.moc"
