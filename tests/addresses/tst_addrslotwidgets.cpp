/*
 * Tests the address-slot widgets for the thermostat, RGB, air-conditioner, air-meter and
 * background-music items. Each test fills a UI item's m_parameter, hands the item to its widget,
 * and drops an address (and for some widgets a length) on it. It then checks which slots are
 * visible, which slot is checked, and what the address and length labels read. initTestCase runs
 * first and points PanelParameter at the catalogue and the knx() panel that every item here is
 * built from. Each _data function adds columns and rows, and its test fetches them by the same
 * names and types.
 */
#include "addressfixture.h"

#include "addresses/acpageaddrwidget.h"
#include "addresses/airmeteraddrwidget.h"
#include "addresses/bgmusicaddrwidget.h"
#include "addresses/rgbaddrwidget.h"
#include "addresses/thermostataddrwidget.h"
#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/rgbui.h"
#include "items/thermostatui.h"
#include "model/panelparameter.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace AddressFixture;

namespace {

// Collects the indices of the slots the widget reports as visible, in ascending order, so a whole
// layout can be checked with one QCOMPARE against an expected list.
QList<int> visibleSlots(const AddrSlotWidget &list)
{
    QList<int> shown;
    for (int i = 0; i < list.slotCount(); ++i) {
        if (list.isSlotVisible(i))
            shown << i;
    }
    return shown;
}

// Includes both ends: range(7, 15) gives the nine values 7 to 15, and first greater than last
// gives an empty list. Expected slot lists are built by joining these with +.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int i = first; i <= last; ++i)
        values << i;
    return values;
}


} // namespace

// Qt Test runs the private slots in declaration order, and each _data slot supplies the rows for
// the test of the same name without the suffix.
class tst_AddrSlotWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thermostatShowsTheObjectsItsConfigurationUses_data();
    void thermostatShowsTheObjectsItsConfigurationUses();
    void thermostatPreviewMovesWithTheClick();
    void rgbShowsItsObjectTypeAndStartsAtTheFirstRow_data();
    void rgbShowsItsObjectTypeAndStartsAtTheFirstRow();
    void airConditionShowsItsModeScheme_data();
    void airConditionShowsItsModeScheme();
    void airMeterShowsItsPagesInUse_data();
    void airMeterShowsItsPagesInUse();
    void musicVolumeLengthFollowsItsType_data();
    void musicVolumeLengthFollowsItsType();
};

void tst_AddrSlotWidgets::initTestCase()
{
    // The file name is joined to the build-time PANELCONFIG_BIN_DIR by string-literal
    // concatenation, and it is set once for the whole run, before any test builds an item.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance()->setPanel(knx());
}

void tst_AddrSlotWidgets::thermostatShowsTheObjectsItsConfigurationUses_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("shared");
    QTest::addColumn<int>("coolType");
    QTest::addColumn<int>("heatType");
    QTest::addColumn<int>("sharedType");
    QTest::addColumn<int>("fanAuto");
    QTest::addColumn<int>("fanSpeedType"); // 0 one object for all speeds, else one per speed
    QTest::addColumn<QList<int>>("visible");

    // Each row gives the seven ints in column order, then the expected visible slots. Here that is
    // 0-3, 7-15, 18, 24, 25 and 28-31, which is 20 slots in all.
    QTest::newRow("cooling only, continuous, no fan modes")
        << 0 << 1 << 0 << 1 << 1 << 0 << 0
        << (QList<int>{0, 1, 2, 3} + range(7, 15) + QList<int>{18, 24, 25} + range(28, 31));
    QTest::newRow("heating only, pwm") << 1 << 0 << 0 << 1 << 0 << 1 << 0
                                       << (QList<int>{0, 1, 2, 5} + range(7, 14) + QList<int>{16, 21, 24, 25, 26, 27}
                                           + range(32, 37));
    QTest::newRow("both shared, continuous")
        << 2 << 1 << 1 << 1 << 0 << 0 << 0 << (range(0, 14) + QList<int>{17, 22, 24, 25} + range(28, 35));
    QTest::newRow("both separate") << 7 << 0 << 0 << 1 << 0 << 1 << 0
                                   << (range(0, 16) + QList<int>{18, 21} + range(24, 37));
    // As the tree and the dialog take it: any share value but 0 shares the objects.
    QTest::newRow("both, share value 2") << 2 << 2 << 0 << 1 << 1 << 0 << 0
                                         << (range(0, 14) + QList<int>{17, 23, 24, 25} + range(28, 35));
    // One object per fan speed: the object whose value is the speed is out of use.
    QTest::newRow("cooling only, fan speed levels")
        << 0 << 0 << 0 << 0 << 0 << 1 << 1
        << (QList<int>{0, 1, 2, 3} + range(7, 15) + QList<int>{18, 26, 27} + range(28, 31) + QList<int>{36, 37});
}

void tst_AddrSlotWidgets::thermostatShowsTheObjectsItsConfigurationUses()
{
    QFETCH(int, system);
    QFETCH(int, shared);
    QFETCH(int, coolType);
    QFETCH(int, heatType);
    QFETCH(int, sharedType);
    QFETCH(int, fanAuto);
    QFETCH(int, fanSpeedType);
    QFETCH(QList<int>, visible);

    ThermostatUI thermostat(knx());
    // A reference into the item's m_parameter, so every assignment below changes the thermostat
    // that is passed to the widget.
    Thermostat_S &r = thermostat.m_parameter;
    r.system_control_type = system;
    r.heat_cool_share_object = shared;
    r.cool_control_type = coolType;
    r.heat_control_type = heatType;
    r.share_control_type = sharedType;
    r.fan_mode_auto_enable = fanAuto;
    r.fanspeed_worktype = fanSpeedType;
    ThermostatAddrWidget list;
    // All fields are set before setThermostat is called, so the layout checked below is the one
    // for this row's configuration.
    list.setThermostat(&thermostat);
    // With no slot clicked, the checked object is 0, so the dropped address is expected on slot
    // 0's label.
    list.setAddress(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"));
    QCOMPARE(visibleSlots(list), visible);
    // isVisibleTo(&list) is used because the widget is never shown, and QWidget::isVisible() would
    // then be false for every label. Each slot's address and length labels must follow the slot's
    // own visibility.
    for (int i = 0; i < list.slotCount(); ++i) {
        QCOMPARE(list.addressLabel(i)->isVisibleTo(&list), list.isSlotVisible(i));
        QCOMPARE(list.lengthLabel(i)->isVisibleTo(&list), list.isSlotVisible(i));
    }
    QCOMPARE(list.checkedObject(), 0);
    QCOMPARE(shown(list.addressLabel(0)), QStringLiteral("1/2/3 (red)"));
}

void tst_AddrSlotWidgets::thermostatPreviewMovesWithTheClick()
{
    ThermostatUI thermostat(knx());
    ThermostatObjPair &comfort = thermostat.m_parameter.objects.modes.button_mode_comfort;
    comfort.set.addr = QStringLiteral("5/5/5");
    // Stored length code 4 on the comfort set object; once the preview moves away, slot 7 is
    // expected to read "1 Byte".
    comfort.set.length = 4;
    // A length code with no name; slot 15 shows it after the second click below.
    thermostat.m_parameter.objects.temperature.cool_temperature_set.length = 9;
    ThermostatAddrWidget list;
    list.setThermostat(&thermostat);
    list.setAddress(QStringLiteral("1/2/3"), QStringLiteral("2 Byte"));

    QCOMPARE(list.slotButton(7)->text(), QStringLiteral("Comfort(setting)"));
    // Clicking a slot moves the preview there: the dropped address and length are expected on slot
    // 7, and slot 0 is left with no address.
    list.slotButton(7)->click();
    QCOMPARE(list.checkedObject(), 7);
    QCOMPARE(shown(list.addressLabel(7)), QStringLiteral("1/2/3 (red)"));
    QCOMPARE(shown(list.lengthLabel(7)), QStringLiteral("2 Byte (red)"));
    QCOMPARE(shown(list.addressLabel(0)), QString());

    // A second click puts slot 7 back to its stored address and length, and the dropped address
    // appears on slot 15 instead.
    list.slotButton(15)->click();
    QCOMPARE(list.checkedObject(), 15);
    QCOMPARE(shown(list.addressLabel(7)), QStringLiteral("5/5/5"));
    QCOMPARE(shown(list.lengthLabel(7)), QStringLiteral("1 Byte"));
    QCOMPARE(shown(list.addressLabel(15)), QStringLiteral("1/2/3 (red)"));
    // The address alone goes there: its stored length stays, an unknown code read "1 Bit".
    QCOMPARE(shown(list.lengthLabel(15)), QStringLiteral("1 Bit"));
    // The setpoint statuses keep their form's length.
    QCOMPARE(list.lengthLabel(28)->text(), QStringLiteral("2 Byte"));
}

void tst_AddrSlotWidgets::rgbShowsItsObjectTypeAndStartsAtTheFirstRow_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("white");
    QTest::addColumn<QList<int>>("visible");
    QTest::newRow("three objects") << 0 << 0 << range(0, 5);
    QTest::newRow("three objects and white") << 0 << 1 << range(0, 7);
    QTest::newRow("one object and white") << 1 << 1 << range(6, 9);
    QTest::newRow("one object") << 1 << 0 << range(8, 9);
    QTest::newRow("other type, white ignored") << 2 << 1 << range(8, 9);
}

void tst_AddrSlotWidgets::rgbShowsItsObjectTypeAndStartsAtTheFirstRow()
{
    QFETCH(int, objectType);
    QFETCH(int, white);
    QFETCH(QList<int>, visible);
    RgbUI rgb(knx());
    rgb.m_parameter.RGB_obj_type = objectType;
    rgb.m_parameter.RGB_white_channel_enable = white;
    // Slot 5 gets a stored status address so it can be told apart from the dropped one. Slot 5 is
    // never the first visible slot in any row, so it reads 6/6/6 every time.
    rgb.m_parameter.RGB_Page_B_Status = QStringLiteral("6/6/6");
    RgbAddrWidget list;
    list.setRgb(&rgb);
    list.setAddress(QStringLiteral("1/2/3"));
    QCOMPARE(visibleSlots(list), visible);
    // The first visible slot is checked, not slot 0. With a single object, the preview therefore
    // starts at slot 6 or slot 8.
    QCOMPARE(list.checkedObject(), visible.first());
    QCOMPARE(shown(list.addressLabel(visible.first())), QStringLiteral("1/2/3 (red)"));
    QCOMPARE(shown(list.addressLabel(5)), QStringLiteral("6/6/6"));
}

void tst_AddrSlotWidgets::airConditionShowsItsModeScheme_data()
{
    QTest::addColumn<int>("upDown");
    QTest::addColumn<int>("modeScheme");
    QTest::addColumn<QList<int>>("visible");
    QTest::newRow("one mode object") << 0 << 1 << (QList<int>{0, 1, 2} + range(4, 9));
    QTest::newRow("up-down and one mode object") << 2 << 0 << range(0, 9);
    QTest::newRow("objects per mode") << 1 << 2 << (range(0, 7) + range(10, 17));
}

void tst_AddrSlotWidgets::airConditionShowsItsModeScheme()
{
    QFETCH(int, upDown);
    QFETCH(int, modeScheme);
    QFETCH(QList<int>, visible);
    AirCondictionUI ac(knx());
    ac.m_parameter.temp_setting.workmode_temp_updown = upDown;
    ac.m_parameter.mode_obj.workmode = modeScheme;
    // Mode object 1 gets length codes 5 and 8; the comparisons below expect slots 12 and 13 to
    // show them.
    ac.m_parameter.mode_objects[1].obj_set_len = 5;
    ac.m_parameter.mode_objects[1].obj_status_len = 8;
    AcPageAddrWidget list;
    list.setAircondiction(&ac);
    list.setAddress(QStringLiteral("1/2/3"), QStringLiteral("1 Byte"));
    QCOMPARE(visibleSlots(list), visible);
    QCOMPARE(list.checkedObject(), 0);
    // Mode objects have names for the six button lengths only.
    QCOMPARE(list.lengthLabel(12)->text(), QStringLiteral("2 Byte"));
    QCOMPARE(list.lengthLabel(13)->text(), QStringLiteral("1 Bit"));
    QCOMPARE(list.lengthLabel(8)->text(), QStringLiteral("1 Byte"));
    // Clicking slot 12 shows the dropped "1 Byte" there, and clicking slot 4 moves the preview
    // away, so slot 12 returns to its stored length.
    list.slotButton(12)->click();
    QCOMPARE(shown(list.lengthLabel(12)), QStringLiteral("1 Byte (red)"));
    list.slotButton(4)->click();
    QCOMPARE(shown(list.lengthLabel(12)), QStringLiteral("2 Byte"));
    QCOMPARE(list.checkedObject(), 4);
}

void tst_AddrSlotWidgets::airMeterShowsItsPagesInUse_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("visible");
    QTest::newRow("one page") << 1 << range(0, 4);
    QTest::newRow("three pages") << 3 << range(0, 14);
    // The expected counts grow by five slots per page: one page gives 0-4 and three pages give
    // 0-14. Nine pages stop at 0-19, the same as four.
    QTest::newRow("more than four") << 9 << range(0, 19);
}

void tst_AddrSlotWidgets::airMeterShowsItsPagesInUse()
{
    QFETCH(int, pages);
    QFETCH(QList<int>, visible);
    AirMeterUi meter(knx());
    meter.m_parameter.page_num = pages;
    const int ids[4] = {2, 0, 4, 1};
    for (int f = 0; f < 4; ++f)
        meter.m_parameter.pages[0].functions[f].id = ids[f];
    // The last of page 0's four functions gets a stored address, which is expected on slot 4's
    // label until slot 4 is clicked.
    meter.m_parameter.pages[0].functions[3].addr = QStringLiteral("4/4/4");
    AirMeterAddrWidget list;
    list.setAirMeter(&meter);
    list.setAddress(QStringLiteral("1/2/3"));
    QCOMPARE(visibleSlots(list), visible);
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << list.slotButton(i)->text();
    QCOMPARE(texts, QStringList({"AQI addr.", "RH addr.", "Disable", "VOC addr.", "Temperature addr."}));
    // functionText is static; id 7 is expected to read "Disable", the same text slot 2 shows for
    // this page's ids.
    QCOMPARE(AirMeterAddrWidget::functionText(7), QStringLiteral("Disable"));
    // The page-2 caption is found by object name and is expected to be visible only when at least
    // two pages are in use.
    QCOMPARE(list.findChild<QLabel *>(QStringLiteral("label_page2"))->isVisibleTo(&list), pages >= 2);
    QCOMPARE(list.lengthLabel(3)->text(), QStringLiteral("2 Byte"));
    QCOMPARE(shown(list.addressLabel(4)), QStringLiteral("4/4/4"));
    list.slotButton(4)->click();
    QCOMPARE(list.checkedObject(), 4);
    QCOMPARE(shown(list.addressLabel(4)), QStringLiteral("1/2/3 (red)"));
    QCOMPARE(shown(list.addressLabel(0)), QString());
}

void tst_AddrSlotWidgets::musicVolumeLengthFollowsItsType_data()
{
    QTest::addColumn<int>("volumeType");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("preview");
    // A volume of one bit only steps: it has no feedback object.
    QTest::addColumn<bool>("feedbackShown");
    // Columns in order: volume type, dropped length, slot 9's length before any click, slot 9's
    // and 10's length while previewed, and whether slot 10 is visible.
    QTest::newRow("bit, byte dropped") << 0 << "1 Byte"
                                       << "1 Bit"
                                       << "1 Byte (red)" << false;
    QTest::newRow("byte, bit dropped") << 1 << "1 Bit"
                                       << "1 Byte"
                                       << "1 Bit (red)" << true;
    // With a negative type and a dropped float length, the preview is expected to read "1 Bit"
    // with no red mark, the same as before the click.
    QTest::newRow("negative, float dropped") << -1 << "2 Byte(float)"
                                             << "1 Bit"
                                             << "1 Bit" << true;
}

void tst_AddrSlotWidgets::musicVolumeLengthFollowsItsType()
{
    QFETCH(int, volumeType);
    QFETCH(QString, dropped);
    QFETCH(QString, before);
    QFETCH(QString, preview);
    QFETCH(bool, feedbackShown);
    BgMusicUI music(knx());
    music.m_parameter.volume_obj.volum_type = volumeType;
    BgMusicAddrWidget list;
    list.setBgMusic(&music);
    list.setAddress(QStringLiteral("1/2/3"), dropped);
    // Slots 0-10 are visible when the feedback object is in use, and 0-9 when it is not.
    QCOMPARE(visibleSlots(list), range(0, feedbackShown ? 10 : 9));
    QCOMPARE(list.lengthLabel(9)->text(), before);
    // The play mode is fed back as it is set, in one byte.
    QCOMPARE(list.lengthLabel(5)->text(), QStringLiteral("1 Byte"));
    list.slotButton(9)->click();
    QCOMPARE(shown(list.lengthLabel(9)), preview);
    // Slot 10's length label is compared even in the row where slot 10 is hidden, and it is
    // expected to match slot 9's preview.
    QCOMPARE(shown(list.lengthLabel(10)), preview);
    // Moving the check to slot 2 returns slot 9 to its own length.
    list.slotButton(2)->click();
    QCOMPARE(shown(list.lengthLabel(9)), before);
    QCOMPARE(list.checkedObject(), 2);
}

QTEST_MAIN(tst_AddrSlotWidgets)
#include "tst_addrslotwidgets.moc"
