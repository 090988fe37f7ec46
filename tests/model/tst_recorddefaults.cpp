#include "model/recorddefaults.h"

#include <QtTest>

// The record a newly dropped control starts with, written out whole per kind and bus
// family, so a default that drifts shows as a difference of the whole record.
class tst_RecordDefaults : public QObject
{
    Q_OBJECT

private slots:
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
};

namespace {

const Panel_S knxPanel { 3, QSize(480, 272) };
const Panel_S rs485Panel { 53, QSize(480, 272) };
const Panel_S furtherPanel { 200, QSize(1024, 600) };

void addFamilies()
{
    QTest::addColumn<Panel_S>("panel");
    QTest::newRow("knx") << knxPanel;
    QTest::newRow("rs485") << rs485Panel;
}

} // namespace

void tst_RecordDefaults::switchDefaults_data()
{
    QTest::addColumn<Panel_S>("panel");
    QTest::addColumn<Switch_S>("expected");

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

    // Type 200 is not a KNX panel for the record; only the menus treat it like one.
    Switch_S further = rs485;
    further.panel = furtherPanel;
    QTest::newRow("type 200 takes the rs485 fields") << furtherPanel << further;
}

void tst_RecordDefaults::switchDefaults()
{
    QFETCH(Panel_S, panel);
    QFETCH(Switch_S, expected);
    const Switch_S actual = RecordDefaults::newSwitch(panel);
    expected.icon = actual.icon;  // the catalogue's icon has its own test
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::dimmingDefaults_data()
{
    addFamilies();
}

void tst_RecordDefaults::dimmingDefaults()
{
    QFETCH(Panel_S, panel);
    Dimming_S expected;
    expected.panel = panel;
    expected.name = QStringLiteral("Dimming");
    expected.knx.priority = 3;
    expected.knx.dimming_length = 4;
    expected.knx.status_length = 4;
    expected.interval_period = 2;
    expected.data = 100;
    expected.function = QStringLiteral("11/03");
    expected.up = { QStringLiteral("Active dimming up"), QPoint(324, 360),
                    QStringLiteral(":/images/slider/up.png"), QSize(64, 64) };
    expected.down = { QStringLiteral("Active dimming down"), QPoint(77, 360),
                      QStringLiteral(":/images/slider/down.png"), QSize(64, 64) };
    expected.absolute = { QStringLiteral("Dimming absolutely"), QPoint(50, 108),
                          QStringLiteral(":/images/slider/slider.png"), QSize() };
    expected.back = { QStringLiteral("Back"), QPoint(260, 180),
                      QStringLiteral(":/images/3.5_inch_h/curtain_back/back.png"), QSize() };
    const Dimming_S actual = RecordDefaults::newDimming(panel);
    expected.icon = actual.icon;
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
    expected.part.back.name = QStringLiteral("back");
    Curtain_S actual = RecordDefaults::newCurtain(panel);
    expected.base.icon = actual.base.icon;
    expected.part.open.image = actual.part.open.image;
    expected.part.close.image = actual.part.close.image;
    expected.part.stop.image = actual.part.stop.image;
    expected.part.back.image = actual.part.back.image;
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
    const Scene_S actual = RecordDefaults::newScene(panel);
    expected.icon = actual.icon;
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
    for (int i = 0; i < 6; ++i)
        expected.telegram.list.append(CustomTelegram { 0, QString(), 0, 2 });
    expected.num = 1;
    expected.data = 1;
    Customize_S actual = RecordDefaults::newCustomize(panel);
    expected.icon = actual.icon;
    QVERIFY(actual == expected);

    // Raising the number in use takes the telegrams that are already there.
    actual.num = 6;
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
    expected.temp_setting.temp_heat = { 16, 17, 18, 19, 20, 21, 22, 23,
                                        24, 25, 26, 27, 28, 29, 30, 31 };
    expected.temp_setting.temp_cool = { 32, 33, 34, 35, 36, 37, 38, 39,
                                        40, 41, 42, 43, 44, 45, 46, 47 };
    const AcWorkMode_S values { 0, QString(), 0, 1, 2, 3, QString(), 0, 1, 2, 3 };
    expected.fanspeed_obj = values;
    expected.mode_obj = values;
    expected.panel = panel;
    const Aircondiction actual = RecordDefaults::newAircondiction(panel);
    expected.pos = actual.pos;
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
    QVERIFY(RecordDefaults::newBackgroundMusic(panel) == expected);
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
    expected.pages = { page, page, page, page };
    const AirMeter_S actual = RecordDefaults::newAirMeter(knxPanel);
    expected.icon = actual.icon;
    expected.pos = actual.pos;
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::rgbDefaults()
{
    Rgb_knx expected;
    expected.panel = knxPanel;
    expected.name = QStringLiteral("Rgb dimming");
    const Rgb_knx actual = RecordDefaults::newRgb(knxPanel);
    expected.pos = actual.pos;
    QVERIFY(actual == expected);
}

void tst_RecordDefaults::thermostatDefaults()
{
    const Thermostat_S actual = RecordDefaults::newThermostat(knxPanel);
    QCOMPARE(actual.name, QStringLiteral("HVAC"));
    QCOMPARE(actual.panel, knxPanel);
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
    const QVariantList values = thermostatColumnValues(actual, 1);
    for (int i = 0; i < expected.count(); ++i)
        QCOMPARE(values.at(i).toInt(), expected.at(i).toInt());
    const QStringList names = thermostatColumnNames();
    auto column = [&](const char *name) { return values.at(names.indexOf(QLatin1String(name))); };
    QCOMPARE(column("fanspeed_worktype").toInt(), 0);
    QCOMPARE(column("rh_worktype").toInt(), 0);
    QCOMPARE(column("fanspeed_value_auto_send_enable").toInt(), 1);
    for (const QString &object : thermostatObjectNames())
        QVERIFY2(thermostatObject(actual, object)->addr.isEmpty(), qPrintable(object));
}

QTEST_MAIN(tst_RecordDefaults)
#include "tst_recorddefaults.moc"
