/*
 * Tests the full-page panel controls (thermostat, air condition, background music, air meter, RGB)
 * and the catalogue icon item. It checks their type numbers, default sizes, copy lists and paste
 * round trips, tooltips, save checks and position handling. tooltipAt places an item, hovers a
 * point, paints the scene and reads the tooltip back. filledCopyList fills an item's fields with
 * telltale values so a test can see where each one lands in the copy list. initTestCase must run
 * first, because later comparisons read default sizes and positions from the PanelParameter
 * catalogue it loads. Testing::ScriptedMessages records the message boxes a save raises, with
 * title and text, so refusals can be checked without a dialog.
 */
#include "itemfixture.h"
#include "scriptedseams.h"

#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/catalogueui.h"
#include "items/rgbui.h"
#include "items/thermostatui.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace ItemFixture;

namespace {

// Adds nothing to SubPage. The music sub-page factory returns it so the test can watch its
// lifetime through a QPointer and emit its eShowCurrentPage signal.
class FakeMusicPage : public SubPage
{
    Q_OBJECT
};

// Puts a full-page item on a page with a picture of the page's size, hovers it at a point,
// paints the page and returns the tooltip the painting left.
QString tooltipAt(QGraphicsScene &scene, NodeUI *item, const QString &picturePath, QPointF point)
{
    // The page picture is set before the item is placed, so the hit regions painted later are laid
    // out for that picture's size.
    item->setImage(picturePath);
    // The item is added only when it has no scene yet, so the helper can be called again on an
    // item that is already placed.
    if (!item->scene())
        scene.addItem(item);
    // At the origin, item and scene coordinates agree, so each test point is also a point on the
    // page picture.
    item->setPos(0, 0);
    // An enter is followed by a move, as a real pointer would produce, before anything is painted.
    hover(scene, item, QEvent::GraphicsSceneHoverEnter, point);
    hover(scene, item, QEvent::GraphicsSceneHoverMove, point);
    // The tooltip is read only after this paint, because it is the paint that sets the text for
    // the hovered key.
    render(scene, scene.sceneRect().size().toSize());
    return item->toolTip();
}

// A full-page control of the kind with a distinct value in every carried field of both bus
// families; its copy list shows where each field lands.
QStringList filledCopyList(const QString &kind, int panelType)
{
    // The row names show that panel type 0 lays out the KNX family and type 50 the RS485 family.
    // The same kind string gives different copy lists for the two.
    const Panel_S page = panel(panelType);
    if (kind == "aircondiction") {
        AirCondictionUI item(page);
        Aircondiction &r = item.m_parameter;
        // This value comes first after the head. In the "air condition knx" row it is the "31" at
        // list index 4.
        r.auto_change_time_value = 31;
        r.is_celsius = 0;
        r.is_auto_change = 2;
        r.temperature_sensor_mode = 3;
        r.temperature_correction = 4;
        r.temperature_internal_percent = 55;
        r.power = {1, QStringLiteral("1/1/1"), QStringLiteral("1/1/2")};
        r.temp_setting.workmode_temperature = 2;
        r.temp_setting.obj_set_settemp_addr = QStringLiteral("1/1/3");
        r.temp_setting.obj_status_indoortemp_addr = QStringLiteral("1/1/4");
        r.temp_setting.workmode_temp_updown = 1;
        r.temp_setting.obj_set_temp_updown_addr = QStringLiteral("1/4/1");
        r.temp_setting.obj_status_settemp_addr = QStringLiteral("1/4/2");
        // The list puts both addresses ahead of the eight values, unlike this initializer. The row
        // reads "1", "1/2/1", "1/2/2", then 5 to 12.
        r.fanspeed_obj = {1, QStringLiteral("1/2/1"), 5, 6, 7, 8, QStringLiteral("1/2/2"), 9, 10, 11, 12};
        r.mode_obj = {2, QStringLiteral("1/3/1"), 13, 14, 15, 16, QStringLiteral("1/3/2"), 17, 18, 19, 20};
        // The list reorders these too. It gives the two addresses first, then the values in the
        // order 1, 2, 3, 4, not the initializer's 1, 3, 2, 4.
        r.mode_objects[0] = {QStringLiteral("1/5/1"), 1, 3, QStringLiteral("1/5/2"), 2, 4};
        r.temp_setting.temp_heat[0] = 61;
        r.temp_setting.temp_cool[0] = 62;
        // In the RS485 row the third member (1) leads and the fourth (25) comes last, with the
        // four addresses in between.
        r.rs485 = {2, 3, 1, 25, QStringLiteral("1/1"), QStringLiteral("3/3"), QStringLiteral("4/4"),
                   QStringLiteral("2/2")};
        return item.toStringList();
    }
    if (kind == "music") {
        BgMusicUI item(page);
        Background_Music &r = item.m_parameter;
        r.mode_obj = {1, QStringLiteral("5/1/1"), {4, 5, 6, 7}, QStringLiteral("5/1/2"), {8, 9, 10, 11}};
        r.music_format_obj = {1, QStringLiteral("5/2/1"), {12, 13, 14, 15}, QStringLiteral("5/2/2"), {16, 17, 18, 19}};
        r.playstop = {1, QStringLiteral("5/3/1"), QStringLiteral("5/3/2")};
        r.power = {1, QStringLiteral("5/4/1"), QStringLiteral("5/4/2")};
        r.prenext = {1, QStringLiteral("5/5/1")};
        r.volume_obj = {1, 1, 7, QStringLiteral("5/6/1"), QStringLiteral("5/6/2")};
        r.isOpen = 1;
        r.isPlay = 1;
        r.mode = 2;
        r.voice_source = 3;
        r.volume = 12;
        // In the RS485 row, isOpen, isPlay, mode, voice_source and volume come first as 1, 1, 2,
        // 3, 12. The six addresses follow in the order 1/1, 2/2, 3/3, 4/4, 5/5, 6/6, which differs
        // from this initializer.
        r.rs485_addr = {QStringLiteral("1/1"), QStringLiteral("5/5"), QStringLiteral("3/3"), QStringLiteral("4/4"),
                        QStringLiteral("6/6"), QStringLiteral("2/2")};
        return item.toStringList();
    }
    if (kind == "airmeter") {
        AirMeterUi item(page);
        AirMeter_S &r = item.m_parameter;
        r.page_num = 2;
        r.pages[0].aqi_addr = QStringLiteral("6/0/1");
        r.pages[0].aqi_length = 4;
        r.pages[0].functions[0] = {2, QStringLiteral("6/1/1"), 3};
        return item.toStringList();
    }
    // Any kind string not matched above falls through to the RGB control.
    RgbUI item(page);
    Rgb_knx &r = item.m_parameter;
    r.RGB_Page_R_Dimming = QStringLiteral("1/0/1");
    r.RGB_Page_R_Status = QStringLiteral("1/0/2");
    r.RGB_Page_G_Dimming = QStringLiteral("1/0/3");
    r.RGB_Page_G_Status = QStringLiteral("1/0/4");
    r.RGB_Page_B_Dimming = QStringLiteral("1/0/5");
    r.RGB_Page_B_Status = QStringLiteral("1/0/6");
    return item.toStringList();
}

} // namespace

// QtTest runs each private slot as a test case. A slot ending in _data supplies the rows for the
// slot of the same name.
class tst_FullPageItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typeNumbersAndSizes();

    void thermostatDefaultsAndList();
    void thermostatRoundTripKeepsEveryObject();
    void thermostatTooltips_data();
    void thermostatTooltips();
    void thermostatIndoorWordFollowsTheLanguage();
    void fullPageItemsReturnToTheirPlaceOnRelease();
    void fullPageItemsIgnoreArrowKeys();
    void movingToAnotherKeyRepaints_data();
    void movingToAnotherKeyRepaints();

    void airConditionLists_data();
    void airConditionLists();
    void airConditionSendValueChecks_data();
    void airConditionSendValueChecks();
    void airConditionTooltips_data();
    void airConditionTooltips();

    void musicLists();
    void musicSaveRefusesEqualCustomValues_data();
    void musicSaveRefusesEqualCustomValues();
    void musicTooltips_data();
    void musicTooltips();
    void musicListKeyOpensOwnedSubPage();

    void airMeterCarriesAllPages();
    void airMeterSaveMarksChangeAndPlaces();
    void airMeterTooltips_data();
    void airMeterTooltips();

    void rgbRoundTripCarriesEveryBinding();
    void rgbSavesClampedPositionAndShowsNoTooltip();

    void pastedListFromOtherFamilyIsRefused();
    void copyListFollowsTheClipboardLayout_data();
    void copyListFollowsTheClipboardLayout();

    void catalogueIconsArePlacedByPageIndex();
    void catalogueSaveChangesOnlyItsIcon();
    void catalogueArrowKeysStayInsidePanel();

private:
    // Holds the picture files made by picture(). They are removed when the test object goes away.
    QTemporaryDir m_dir;
};

void tst_FullPageItems::initTestCase()
{
    // Must come before any item is built, since item sizes, positions and type data are read from
    // this catalogue database in the build directory.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    // Makes panel type 0 the current panel of the shared catalogue for every later test.
    PanelParameter::instance()->setPanel(panel(0));
    QVERIFY(m_dir.isValid());
}

void tst_FullPageItems::typeNumbersAndSizes()
{
    PanelParameter *catalogue = PanelParameter::instance();
    // Each control has its own consecutive type number. CatalogueUi alone needs the RS485 panel
    // and a page index to be built.
    QCOMPARE(ThermostatUI(panel(0)).type(), 65542);
    QCOMPARE(AirCondictionUI(panel(0)).type(), 65543);
    QCOMPARE(BgMusicUI(panel(0)).type(), 65544);
    QCOMPARE(AirMeterUi(panel(0)).type(), 65545);
    QCOMPARE(CatalogueUi(panel(50), 0).type(), 65546);
    QCOMPARE(RgbUI(panel(0)).type(), 65547);
    QCOMPARE(ThermostatUI(panel(0)).defaultSize(), catalogue->hvacSize());
    QCOMPARE(AirCondictionUI(panel(0)).defaultSize(), catalogue->airConditionSize());
    QCOMPARE(BgMusicUI(panel(0)).defaultSize(), catalogue->bgMusicSize());
    QCOMPARE(AirMeterUi(panel(0)).defaultSize(), catalogue->airMeterSize());
    // RGB has no dedicated size accessor, so its size is looked up by control name.
    QCOMPARE(RgbUI(panel(0)).defaultSize(), catalogue->controlSizeOf(QStringLiteral("RGB")));
    QCOMPARE(CatalogueUi(panel(50), 0).defaultSize(), catalogue->catalogueItemSize());
}

void tst_FullPageItems::thermostatDefaultsAndList()
{
    // The defaults below must hold for both the KNX and the RS485 panel.
    for (int type : {0, 50}) {
        ThermostatUI item(panel(type));
        const Thermostat_S &t = item.m_parameter;
        QCOMPARE(t.name, QStringLiteral("HVAC"));
        QCOMPARE(t.pos, PanelParameter::instance()->hvacPos());
        QCOMPARE((QList<int>{t.setpoint_value_cool_comfort, t.setpoint_value_cool_standby,
                             t.setpoint_value_cool_night, t.setpoint_value_cool_protect}),
                 (QList<int>{280, 310, 320, 350}));
        QCOMPARE((QList<int>{t.setpoint_value_heat_comfort, t.setpoint_value_heat_standby,
                             t.setpoint_value_heat_night, t.setpoint_value_heat_protect}),
                 (QList<int>{230, 190, 180, 160}));
        QCOMPARE(t.cool_heat_distans, 20);
        QCOMPARE(t.fan_mode_auto_enable, 1);
        const QStringList list = item.toStringList();
        // Indexes here are zero-based, while the trailing comments count elements from one. Index
        // 79 is therefore element 80.
        QCOMPARE(list.size(), 235);
        // These are the four fields at indexes 5 to 8, just after the leading head fields.
        QCOMPARE(list.mid(5, 4), (QStringList{"0", "0", "1", "30"}));
        QCOMPARE(list.at(79), QStringLiteral(""));   // element 80: indoor temperature address
        QCOMPARE(list.at(80), QStringLiteral("5"));
        QCOMPARE(list.at(187), QStringLiteral("20")); // element 188: cool_heat_distans
        QCOMPARE(list.at(197), QStringLiteral("1"));  // element 198: fan speed auto send
        QCOMPARE(list.at(234), QStringLiteral("1"));  // element 235: PI enable status value
    }
}

void tst_FullPageItems::thermostatRoundTripKeepsEveryObject()
{
    ThermostatUI copied(panel(0));
    Thermostat_S &r = copied.m_parameter;
    r.name = QStringLiteral("Office");
    r.system_control_type = 2;
    r.share_pwm_send_period = 17;
    r.rh_worktype = 1;
    r.fanspeed_value_auto_send_enable = false;
    r.objects.modes.obj_fan_mode_manual.set = {QStringLiteral("5/1/1"), 3, 7};
    r.objects.modes.obj_fan_mode_manual.status = {QStringLiteral("5/1/2"), 2, 6};
    r.objects.modes.button_fan_mode_auto.set = {QStringLiteral("5/1/3"), 1, 4};
    r.objects.control.obj_pi_auto_enable.status = {QStringLiteral("5/1/9"), 4, 0};
    r.objects.measure.humidity_status = {QStringLiteral("5/2/1"), 4, 9};
    const QStringList list = copied.toStringList();

    ThermostatUI pasted(panel(0));
    // A list written by an item of the same family must be accepted.
    QVERIFY(pasted.fromStringList(list));
    Thermostat_S expected = r;
    expected.name = QStringLiteral("HVAC"); // the list does not carry the name
    QCOMPARE(pasted.m_parameter, expected);

    // Index 3 carries the x position. A fractional value must come back unrounded, so the position
    // is parsed as a floating-point number.
    QStringList fraction = list;
    fraction[3] = QStringLiteral("12.5");
    QVERIFY(pasted.fromStringList(fraction));
    QCOMPARE(pasted.m_parameter.pos.x(), 12.5);
}

// The page picture carries no word of its own: the control writes "indoor" under the
// temperature in the interface language, and only there.
void tst_FullPageItems::thermostatIndoorWordFollowsTheLanguage()
{
    // Each call builds a fresh scene and item, so the two images differ only in the translator
    // that was installed. The 320 x 180 picture is shorter than the 320 x 240 scene.
    const auto paintedPage = [this] {
        QGraphicsScene scene(0, 0, 320, 240);
        auto *item = new ThermostatUI(panel(0));
        item->setImage(picture(m_dir, QSize(320, 180), Qt::black));
        scene.addItem(item);
        item->setPos(0, 0);
        return render(scene, QSize(320, 240));
    };
    const QImage english = paintedPage();
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm")));
    // The German translation is installed only for the second paint.
    QCoreApplication::installTranslator(&german);
    const QImage translated = paintedPage();
    // Removed again so that later tests paint and compare English text.
    QCoreApplication::removeTranslator(&german);

    // toAlignedRect widens the caption rectangle to whole pixels, so anti-aliased edges of the
    // word count as inside.
    const QRect caption = ThermostatUI::indoorCaptionRect(QSize(320, 180), QSize(320, 240)).toAlignedRect();
    int inside = 0;
    int outside = 0;
    // Each pixel that differs between the two paints is sorted into inside or outside the caption
    // rectangle.
    for (int y = 0; y < english.height(); ++y) {
        for (int x = 0; x < english.width(); ++x) {
            if (english.pixel(x, y) != translated.pixel(x, y))
                ++(caption.contains(x, y) ? inside : outside);
        }
    }
    // The word must have changed, and nothing outside its rectangle may have changed.
    QVERIFY(inside > 0);
    QCOMPARE(outside, 0);
}

void tst_FullPageItems::thermostatTooltips_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("system");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("tooltip");

    // The length is "1 Bit" and the value 0 because the test sets only the address of the cool
    // key.
    const QString cool = "[Cool]\nSend:\nAddr.=1/0/5\nLength=1 Bit\nValue=0";
    const QString comfort = "[Comfort]\nSend:\nAddr.=1/0/1\nLength=1 Byte\nValue=1\nStatus:\nAddr.=1/0/2\nLength=1 "
                            "Byte\nValue=1";
    // A point on a key's edge line falls outside the key, so the item's own name is shown.
    QTest::newRow("left edge line of cool") << 0 << 0 << QPointF(118, 10) << "HVAC";
    QTest::newRow("inside cool") << 0 << 0 << QPointF(155, 10) << cool;
    // With system control type 0, the heat key reports "Disable" instead of its bindings.
    QTest::newRow("heat disabled when cooling only") << 0 << 0 << QPointF(170, 10) << "Disable";
    // Where two key regions overlap, the fan speed key's bindings are the ones shown.
    QTest::newRow("fan speed wins the overlap") << 0 << 0 << QPointF(270, 10)
                                                << "[Fan speed]\nSend:\nAddr.=\nLength=1 Bit\nStatus:\nAddr.=\nLength=1 Byte";
    QTest::newRow("comfort nine lines") << 0 << 0 << QPointF(30, 150) << comfort;
    QTest::newRow("temperature") << 0 << 0 << QPointF(50, 80)
                                 << "Indoor temperature\nAddr.=\nLength=2 Byte\nOutdoor temperature\nAddr.=\nLength=2 Byte\n";
    // A point in the band near the page border shows the item name, not a key.
    QTest::newRow("near the edge") << 0 << 0 << QPointF(3, 150) << "HVAC";
    // Panel type 1 uses a 480 x 800 page. System type 2 adds a status block after the cool send
    // block.
    QTest::newRow("panel type 1 cool") << 1 << 2 << QPointF(400, 40)
                                       << cool + "\nStatus:\nAddr.=\nLength=1 Bit\nValue=0";
    // Panel type 5 has no key regions. Inside the page the tooltip is empty, while near the edge
    // it is still the name.
    QTest::newRow("panel without areas, inside") << 5 << 0 << QPointF(150, 100) << "";
    QTest::newRow("panel without areas, near the edge") << 5 << 0 << QPointF(3, 100) << "HVAC";
}

void tst_FullPageItems::thermostatTooltips()
{
    QFETCH(int, panelType);
    QFETCH(int, system);
    QFETCH(QPointF, point);
    QFETCH(QString, tooltip);

    // Only panel type 1 is portrait. Every other row uses 320 x 240.
    const QSize size = panelType == 1 ? QSize(480, 800) : QSize(320, 240);
    QGraphicsScene scene(QRectF(QPointF(0, 0), size));
    auto *item = new ThermostatUI(panel(panelType, size.width(), size.height()));
    item->m_parameter.system_control_type = system;
    item->m_parameter.objects.modes.button_mode_cool.set.addr = QStringLiteral("1/0/5");
    // The braces hold address, length code and value. Length code 4 appears as "Length=1 Byte" and
    // value 1 as "Value=1" in the comfort row.
    item->m_parameter.objects.modes.button_mode_comfort.set = {QStringLiteral("1/0/1"), 4, 1};
    item->m_parameter.objects.modes.button_mode_comfort.status = {QStringLiteral("1/0/2"), 4, 1};
    // Codes beyond "2 Byte" show as "1 Bit" on the thermostat.
    item->m_parameter.objects.modes.button_fanspeed.set.length = 8;
    QCOMPARE(tooltipAt(scene, item, picture(m_dir, size), point), tooltip);
}

void tst_FullPageItems::fullPageItemsReturnToTheirPlaceOnRelease()
{
    PanelParameter *catalogue = PanelParameter::instance();
    QGraphicsScene scene(0, 0, 320, 240);
    // Each control is paired with the catalogue position that a mouse release must return it to.
    const QList<QPair<NodeUI *, QPointF>> items = {
        {new ThermostatUI(panel(0)), catalogue->hvacPos()},
        {new AirCondictionUI(panel(0)), catalogue->airConditionPos()},
        {new BgMusicUI(panel(0)), catalogue->bgMusicPos()},
        {new AirMeterUi(panel(0)), catalogue->airMeterPos()},
        {new RgbUI(panel(0)), catalogue->rgbPos()},
    };
    for (const auto &entry : items) {
        NodeUI *item = entry.first;
        scene.addItem(item);
        // The item is moved off its place before the release so the snap back is visible.
        item->setPos(37, 21);
        QSignalSpy press(item, &NodeUI::ePressUI);
        QSignalSpy change(item, &NodeUI::eChange);
        // One release must snap the item back and emit exactly one press and one change signal.
        mouse(scene, item, QEvent::GraphicsSceneMouseRelease);
        QCOMPARE(item->pos(), entry.second);
        // m_parameter is reachable as a Qt property on each full-page item.
        QCOMPARE(item->property("m_parameter").isValid(), true);
        QCOMPARE(press.count(), 1);
        QCOMPARE(change.count(), 1);
    }
    // The stored record's position follows the snap as well, not only the graphics position.
    QCOMPARE(static_cast<ThermostatUI *>(items[0].first)->m_parameter.pos, catalogue->hvacPos());
    QCOMPARE(static_cast<AirMeterUi *>(items[3].first)->m_parameter.pos, catalogue->airMeterPos());
}

void tst_FullPageItems::fullPageItemsIgnoreArrowKeys()
{
    QGraphicsScene scene(0, 0, 320, 240);
    const QList<NodeUI *> items = {new ThermostatUI(panel(0)), new AirCondictionUI(panel(0)),
                                   new BgMusicUI(panel(0)), new AirMeterUi(panel(0)), new RgbUI(panel(0))};
    for (NodeUI *item : items) {
        scene.addItem(item);
        item->setPos(10, 10);
        QSignalSpy change(item, &NodeUI::eChange);
        // An arrow key must neither move a full-page item nor report a change.
        key(scene, item, Qt::Key_Left);
        QCOMPARE(item->pos(), QPointF(10, 10));
        QCOMPARE(change.count(), 0);
    }
}

void tst_FullPageItems::movingToAnotherKeyRepaints_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");

    // Kinds: 0 thermostat, 1 air condition, 2 background music, 3 air meter.
    QTest::newRow("thermostat cool to temperature") << 0 << QPointF(155, 10) << QPointF(50, 80);
    // (200, 200) lies on no key of the thermostat page, so leaving a key must also repaint.
    QTest::newRow("thermostat cool to no key") << 0 << QPointF(155, 10) << QPointF(200, 200);
    QTest::newRow("air condition mode 1 to power") << 1 << QPointF(13, 60) << QPointF(280, 20);
    QTest::newRow("music list key to power") << 2 << QPointF(30, 20) << QPointF(280, 20);
    QTest::newRow("air meter AQI to function 1") << 3 << QPointF(87, 87) << QPointF(200, 20);
    // y = 3 lies in the border band, where the tooltip falls back to the item name.
    QTest::newRow("air meter key to border band") << 3 << QPointF(200, 20) << QPointF(200, 3);
}

void tst_FullPageItems::movingToAnotherKeyRepaints()
{
    QFETCH(int, kind);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);

    QGraphicsScene scene(0, 0, 320, 240);
    NodeUI *item = nullptr;
    switch (kind) {
    case 0: item = new ThermostatUI(panel(0)); break;
    case 1: item = new AirCondictionUI(panel(0)); break;
    case 2: item = new BgMusicUI(panel(0)); break;
    // The default branch covers kind 3, the air meter.
    default: item = new AirMeterUi(panel(0)); break;
    }
    const QString first = tooltipAt(scene, item, picture(m_dir, QSize(320, 240)), from);
    // Delivers the scene changes queued by the first paint before the spy exists. The spy then
    // counts only what the second hover causes.
    QCoreApplication::processEvents();

    // The tooltip is made while painting, so the item must ask for a repaint when the pointer
    // passes to another key; otherwise the view keeps showing the previous key's bindings.
    QSignalSpy changed(&scene, &QGraphicsScene::changed);
    hover(scene, item, QEvent::GraphicsSceneHoverMove, to);
    QCoreApplication::processEvents();
    // A changed signal after the hover shows the item queued a repaint for the new key.
    QVERIFY(changed.count() > 0);
    render(scene, QSize(320, 240));
    // The second paint must replace the tooltip the first key left.
    QVERIFY(item->toolTip() != first);
}

void tst_FullPageItems::airConditionLists_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("length");
    // The KNX list has 99 elements and the RS485 list 12.
    QTest::newRow("knx") << 0 << 97 + 2;
    QTest::newRow("rs485") << 50 << 12;
}

void tst_FullPageItems::airConditionLists()
{
    QFETCH(int, panelType);
    QFETCH(int, length);

    AirCondictionUI copied(panel(panelType));
    // There are 16 heat setpoints by default, and the last cool setpoint is 47.
    QCOMPARE(copied.m_parameter.temp_setting.temp_heat.size(), 16);
    QCOMPARE(copied.m_parameter.temp_setting.temp_cool.last(), 47);
    QStringList list = copied.toStringList();
    QCOMPARE(list.size(), length);
    if (panelType == 50)
        QCOMPARE(list.mid(1), (QStringList{"Aircondiction", list[2], list[3], "0", "0", "0", "", "", "", "", "16"}));
    else
        QCOMPARE(list.mid(95, 4), (QStringList{"31", "47", "0", "30"}));

    Aircondiction &r = copied.m_parameter;
    r.name = QStringLiteral("Bedroom");
    r.is_active_read_temp = 1;
    r.period_active_read_temp = 45;
    r.mode_objects[2].obj_status_addr = QStringLiteral("6/0/3");
    r.mode_objects[3].obj_set_val = 9;
    r.temp_setting.temp_cool[15] = 99;
    r.fanspeed_obj.obj_status_value_3 = 12;
    r.rs485.mode_addr = QStringLiteral("1/9");
    r.rs485.temperature = 24;
    // A snapshot taken before pasting. The pasted record is checked against it field by field.
    const Aircondiction before = r;

    AirCondictionUI pasted(panel(panelType));
    QVERIFY(pasted.fromStringList(copied.toStringList()));
    const Aircondiction &p = pasted.m_parameter;
    QCOMPARE(p.name, before.name);
    if (panelType == 0) {
        QCOMPARE(p.is_active_read_temp, 1);
        QCOMPARE(p.period_active_read_temp, 45);
        QCOMPARE(p.mode_objects, before.mode_objects);
        QCOMPARE(p.temp_setting, before.temp_setting);
        QCOMPARE(p.fanspeed_obj, before.fanspeed_obj);
        QCOMPARE(p.rs485.mode_addr, QString()); // the other family's fields are not carried
    } else {
        QCOMPARE(p.rs485, before.rs485);
        // is_active_read_temp is not carried on the RS485 panel, so the pasted item keeps its
        // default 0.
        QCOMPARE(p.is_active_read_temp, 0);
    }
    // A successful paste also updates the saved copy, so the pasted record counts as stored.
    QCOMPARE(pasted.m_savedParameter, pasted.m_parameter);
}

void tst_FullPageItems::airConditionSendValueChecks_data()
{
    QTest::addColumn<int>("modeWork");
    QTest::addColumn<QList<int>>("modeValues");   // set 0-3, feedback 0-3
    QTest::addColumn<int>("fanWork");
    QTest::addColumn<QList<int>>("fanValues");
    QTest::addColumn<QString>("message");         // empty: accepted

    const QList<int> fine{0, 1, 2, 3, 0, 1, 2, 3};
    // Work mode 0 is the default case, in which send values are not checked.
    QTest::newRow("defaults") << 0 << fine << 0 << fine << "";
    // Work mode 1 checks the four mode set values for repeats. Here the second and third are both
    // 1.
    QTest::newRow("custom mode equal set") << 1 << QList<int>{0, 1, 1, 3, 0, 1, 2, 3} << 0 << fine
                                           << "The send values of the modes must differ from each other.";
    QTest::newRow("default mode ignores values") << 0 << QList<int>{0, 1, 1, 3, 0, 1, 2, 3} << 0 << fine << "";
    // Mode work mode 2 skips the value check as well, so the repeated 1 is accepted.
    QTest::newRow("own objects ignore values") << 2 << QList<int>{0, 1, 1, 3, 0, 1, 2, 3} << 0 << fine << "";
    QTest::newRow("custom mode equal feedback") << 1 << QList<int>{1, 2, 3, 4, 1, 2, 3, 1} << 0 << fine
                                                << "The send values of the modes must differ from each other.";
    // Repeats are looked for within the set side and within the feedback side, not across them.
    // {1, 2, 3, 4} and {4, 3, 2, 1} therefore pass.
    QTest::newRow("set may equal feedback") << 1 << QList<int>{1, 2, 3, 4, 4, 3, 2, 1} << 0 << fine << "";
    QTest::newRow("fan custom equal") << 0 << fine << 1 << QList<int>{5, 5, 6, 7, 0, 1, 2, 3}
                                      << "The send values of the fan speeds must differ from each other.";
    // Fan work mode 2 requires strictly rising set values. 0, 5, 5, 9 fails at the second step.
    QTest::newRow("fan range not rising") << 0 << fine << 2 << QList<int>{0, 5, 5, 9, 0, 1, 2, 3}
                                          << "The send values of the fan speeds must rise from the first speed to the last.";
    QTest::newRow("fan range rising") << 0 << fine << 2 << QList<int>{0, 5, 6, 9, 0, 1, 2, 3} << "";
    // When both objects are wrong, only one warning is shown, and it is the mode message.
    QTest::newRow("both wrong shows the mode message") << 1 << QList<int>{1, 1, 2, 3, 0, 1, 2, 3} << 2
                                                       << QList<int>{0, 5, 5, 9, 0, 1, 2, 3}
                                                       << "The send values of the modes must differ from each other.";
}

void tst_FullPageItems::airConditionSendValueChecks()
{
    QFETCH(int, modeWork);
    QFETCH(QList<int>, modeValues);
    QFETCH(int, fanWork);
    QFETCH(QList<int>, fanValues);
    QFETCH(QString, message);

    Testing::ScriptedMessages messages;
    AirCondictionUI item(panel(0));
    // The record before any edit. A refused edit must bring the whole record back to it.
    const Aircondiction accepted = item.m_parameter;
    QSignalSpy change(&item, &NodeUI::eChange);

    // As the property tree does: write into the live record, then let the item apply it.
    auto fill = [](AcWorkMode_S &object, int work, const QList<int> &v) {
        object.workmode = work;
        object.obj_set_value_0 = v[0];
        object.obj_set_value_1 = v[1];
        object.obj_set_value_2 = v[2];
        object.obj_set_value_3 = v[3];
        object.obj_status_value_0 = v[4];
        object.obj_status_value_1 = v[5];
        object.obj_status_value_2 = v[6];
        object.obj_status_value_3 = v[7];
    };
    fill(item.m_parameter.mode_obj, modeWork, modeValues);
    fill(item.m_parameter.fanspeed_obj, fanWork, fanValues);
    const Aircondiction edited = item.m_parameter;
    // Applies the edited live record the way a click in the property tree does. Accepted values
    // are stored, and refused ones are rolled back to the last accepted record.
    item.itemClickedUpdate();

    // Only a stored change marks the project changed.
    QCOMPARE(change.count(), message.isEmpty() ? 1 : 0);
    if (message.isEmpty()) {
        QCOMPARE(messages.shown.size(), 0);
        QCOMPARE(item.m_parameter.mode_obj, edited.mode_obj);
        // On acceptance the saved copy takes the edited fan speed object too.
        QCOMPARE(item.m_savedParameter.fanspeed_obj, edited.fanspeed_obj);
    } else {
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.at(0).title, QStringLiteral("Warning"));
        QCOMPARE(messages.lastText(), message);
        // After a refusal, every field returns to its accepted value, not just the faulty object.
        QCOMPARE(item.m_parameter, accepted);
    }
}

void tst_FullPageItems::airConditionTooltips_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("left edge of mode 1") << 0 << QSize(320, 240) << QPointF(12, 60) << "Aircondiction";
    QTest::newRow("inside mode 1") << 0 << QSize(320, 240) << QPointF(13, 60)
                                   << "mode 1:\nsend value:0\nfeedback value:0";
    QTest::newRow("right bottom pixel of mode 1") << 0 << QSize(320, 240) << QPointF(57.5, 82.5)
                                                  << "mode 1:\nsend value:0\nfeedback value:0";
    QTest::newRow("knx cooling key is empty") << 0 << QSize(320, 240) << QPointF(280, 150) << "";
    QTest::newRow("knx power") << 0 << QSize(320, 240) << QPointF(280, 20)
                               << "Power:\nsetting group addr:\nfeedback group addr:";
    QTest::newRow("knx fan speed") << 0 << QSize(320, 240) << QPointF(100, 20)
                                   << "fan speed:\nsend value 1:0\nfeedback value 1:0\nfan speed:\nsend value 2:1\n"
                                      "feedback value 2:1\nfan speed:\nsend value 3:2\nfeedback value 3:2\n"
                                      "fan speed:\nsend value 4:3\nfeedback value 4:3\nsetting group addr:\n"
                                      "feedback group addr:";
    QTest::newRow("rs485 mode 1 disabled") << 50 << QSize(320, 240) << QPointF(30, 60) << "Disable";
    QTest::newRow("rs485 heat enabled") << 50 << QSize(320, 240) << QPointF(30, 20) << "Heat:Enable\nAddr:2/7";
    QTest::newRow("rs485 warming key") << 50 << QSize(480, 800) << QPointF(150, 550) << "Heating Key";
    QTest::newRow("near the border") << 0 << QSize(320, 240) << QPointF(14, 3) << "Aircondiction";
    QTest::newRow("size without regions") << 0 << QSize(800, 480) << QPointF(100, 100) << "Aircondiction";
}

void tst_FullPageItems::airConditionTooltips()
{
    QFETCH(int, panelType);
    QFETCH(QSize, size);
    QFETCH(QPointF, point);
    QFETCH(QString, tooltip);

    QGraphicsScene scene(QRectF(QPointF(0, 0), size));
    auto *item = new AirCondictionUI(panel(panelType, size.width(), size.height()));
    item->m_parameter.rs485.mode = 1;
    item->m_parameter.rs485.mode_addr = QStringLiteral("2/7");
    QCOMPARE(tooltipAt(scene, item, picture(m_dir, size), point), tooltip);
}

void tst_FullPageItems::musicLists()
{
    BgMusicUI knx(panel(0));
    QStringList list = knx.toStringList();
    // The KNX list has 39 elements. Each choice object defaults to the values 0 to 3 on both its
    // set and feedback sides.
    QCOMPARE(list.size(), 39);
    QCOMPARE(list.mid(4), (QStringList{"", "", "0", "0", "1", "2", "3", "0", "1", "2", "3", "", "", "0",
                                       "0", "1", "2", "3", "0", "1", "2", "3", "", "", "0", "0", "", "",
                                       "0", "", "0", "", "", "5", "0"}));
    BgMusicUI rs485(panel(50));
    // An RS485 music item defaults to volume 10, with all six addresses empty.
    QCOMPARE(rs485.toStringList().mid(1), (QStringList{"background music", "0", "0", "0", "0", "0", "0", "10",
                                                        "", "", "", "", "", ""}));

    knx.m_parameter.music_format_obj.status_value = {9, 8, 7, 6};
    knx.m_parameter.volume_obj.volum_type = 1;
    knx.m_parameter.playstop.status_addr = QStringLiteral("7/0/2");
    BgMusicUI pasted(panel(0));
    QVERIFY(pasted.fromStringList(knx.toStringList()));
    // Every KNX field edited above must come back equal after the paste.
    QCOMPARE(pasted.m_parameter, knx.m_parameter);
    rs485.m_parameter.rs485_addr.volume_addr = QStringLiteral("3/3");
    rs485.m_parameter.voice_source = 3;
    BgMusicUI pastedRs485(panel(50));
    QVERIFY(pastedRs485.fromStringList(rs485.toStringList()));
    QCOMPARE(pastedRs485.m_parameter, rs485.m_parameter);
}

// Equal values refuse a save only in an object set to "custom": the panel sends 0 to 3 for
// an object left at "default", whatever values the record holds.
void tst_FullPageItems::musicSaveRefusesEqualCustomValues_data()
{
    QTest::addColumn<bool>("source");        // the music-source object, else the play-mode one
    QTest::addColumn<int>("sendData");       // 0 default, 1 custom
    QTest::addColumn<bool>("feedback");      // the equal values on the feedback side
    QTest::addColumn<bool>("refused");

    QTest::newRow("custom mode, set") << false << 1 << false << true;
    QTest::newRow("custom mode, feedback") << false << 1 << true << true;
    QTest::newRow("custom source, set") << true << 1 << false << true;
    QTest::newRow("default mode") << false << 0 << false << false;
    QTest::newRow("default source, feedback") << true << 0 << true << false;
}

void tst_FullPageItems::musicSaveRefusesEqualCustomValues()
{
    QFETCH(bool, source);
    QFETCH(int, sendData);
    QFETCH(bool, feedback);
    QFETCH(bool, refused);

    // Must exist before the save so the warning is recorded instead of shown.
    Testing::ScriptedMessages messages;
    BgMusicUI item(panel(0));
    QSignalSpy change(&item, &NodeUI::eChange);
    // The edit is made on a copy and handed to sEditSave, as a dialog would do, while the live
    // record stays untouched until the save.
    Background_Music r = item.m_parameter;
    // A reference into the copy, so writes through it change r.
    BgMusicChoice_S &object = source ? r.music_format_obj : r.mode_obj;
    object.setting_value = sendData;
    (feedback ? object.status_value : object.set_value) = {1, 2, 2, 4};
    // The new name shows whether anything was stored. A refused save keeps the default name.
    r.name = QStringLiteral("changed");
    item.sEditSave(r);
    if (refused) {
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.at(0).title, QStringLiteral("Send value error"));
        QCOMPARE(messages.lastText(), QStringLiteral("The send values must differ from each other."));
        QCOMPARE(item.m_parameter.name, QStringLiteral("background music"));
        // A refused save stores nothing, so it marks nothing.
        QCOMPARE(change.count(), 0);

        (feedback ? object.status_value : object.set_value) = {1, 2, 3, 4};
        item.sEditSave(r);
        QCOMPARE(messages.shown.size(), 1);
    } else {
        QCOMPARE(messages.shown.size(), 0);
    }
    // In both branches exactly one save was stored, so exactly one change is counted.
    QCOMPARE(change.count(), 1);
    QCOMPARE(item.m_parameter, r);

    if (refused) {
        // What the property tree wrote into the live record goes through the same check: a
        // refused value is taken back, not left behind unmarked.
        const Background_Music accepted = item.m_parameter;
        BgMusicChoice_S &live = source ? item.m_parameter.music_format_obj : item.m_parameter.mode_obj;
        (feedback ? live.status_value : live.set_value) = {5, 5, 6, 7};
        item.itemClickedUpdate();
        // The live edit raises a second warning and reverts the record to the last accepted state,
        // with no new change mark.
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(item.m_parameter, accepted);
        QCOMPARE(change.count(), 1);
    }
}

void tst_FullPageItems::musicTooltips_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("tooltip");

    // With mode 7 and voice_source 3 set by the test, the RS485 list key shows "order cycle" and
    // "FM". Only the play-mode address is filled.
    QTest::newRow("rs485 list key") << 50 << QPointF(30, 20)
                                    << "List key\nPlay mode:order cycle\nAudio source:FM\nPlay mode addr:1/1\nAudio "
                                       "source addr:";
    QTest::newRow("rs485 volume up") << 50 << QPointF(200, 150) << "Volume up";
    // x = 12 is on the list key's left edge, which counts as outside the key.
    QTest::newRow("left edge of the list key") << 50 << QPointF(12, 20) << "Background Music";
    // x = 308.5 is the last pixel inside the power key.
    QTest::newRow("right edge pixel of the power key") << 50 << QPointF(308.5, 20) << "Status:close\nAddr:";
    QTest::newRow("knx previous") << 0 << QPointF(60, 80) << "previous/next track setting:\nstatus set addr:8/0/1";
    // The next key shows exactly the same text as the previous key, because both use the one
    // prenext object.
    QTest::newRow("knx next same text") << 0 << QPointF(230, 80) << "previous/next track setting:\nstatus set addr:8/0/1";
    QTest::newRow("outside keys") << 0 << QPointF(160, 200) << "Background Music";
}

void tst_FullPageItems::musicTooltips()
{
    QFETCH(int, panelType);
    QFETCH(QPointF, point);
    QFETCH(QString, tooltip);

    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new BgMusicUI(panel(panelType));
    // These four fields are the ones the expected tooltips depend on.
    item->m_parameter.mode = 7;
    item->m_parameter.voice_source = 3;
    item->m_parameter.rs485_addr.mode_addr = QStringLiteral("1/1");
    item->m_parameter.prenext.obj_set_prenext_addr = QStringLiteral("8/0/1");
    QCOMPARE(tooltipAt(scene, item, picture(m_dir, QSize(320, 240)), point), tooltip);
}

void tst_FullPageItems::musicListKeyOpensOwnedSubPage()
{
    QVERIFY2(BgMusicUI::panelHasListPage(), "the 320 x 240 model has a music list page");
    QPointer<FakeMusicPage> page;
    // The factory is installed before the item is built, because the item's constructor asks it
    // for the sub page. The page pointer is set by then.
    BgMusicUI::setSubPageFactory([&page](const Background_Music &) {
        page = new FakeMusicPage;
        return page.data();
    });
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new BgMusicUI(panel(0));
    // Cleared at once so items built later do not get the fake page.
    BgMusicUI::setSubPageFactory(nullptr);
    QVERIFY(page);
    item->setImage(picture(m_dir, QSize(320, 240)));
    scene.addItem(item);
    QSignalSpy open(item, &BgMusicUI::DoubleClickListUI);

    // A double click acts on the key under the pointer, so each click is preceded by a hover to
    // the same point.
    hover(scene, item, QEvent::GraphicsSceneHoverMove, QPointF(150, 150)); // volume key
    mouse(scene, item, QEvent::GraphicsSceneMouseDoubleClick, QPointF(150, 150));
    QCOMPARE(open.count(), 0);
    hover(scene, item, QEvent::GraphicsSceneHoverMove, QPointF(30, 20)); // list key
    mouse(scene, item, QEvent::GraphicsSceneMouseDoubleClick, QPointF(30, 20));
    QCOMPARE(open.count(), 1);
    // The signal hands over the sub page as a QGraphicsScene pointer, and it must be the page the
    // factory made.
    QCOMPARE(open.at(0).at(0).value<QGraphicsScene *>(), page.data());

    QSignalSpy back(item, &BgMusicUI::eShowCurrentPage);
    // The item forwards its sub page's request to show the current page.
    emit page->eShowCurrentPage();
    QCOMPARE(back.count(), 1);
    // Deleting the item must delete the sub page with it, which the QPointer then reports as null.
    delete item;
    QVERIFY(page.isNull());
}

void tst_FullPageItems::airMeterCarriesAllPages()
{
    AirMeterUi copied(panel(0));
    // There are four pages of four functions each, and the last function's id is 4.
    QCOMPARE(copied.m_parameter.pages.size(), 4);
    QCOMPARE(copied.m_parameter.pages[3].functions[3].id, 4);
    copied.m_parameter.page_num = 1;
    copied.m_parameter.pages[0].aqi_addr = QStringLiteral("9/0/1");
    copied.m_parameter.pages[2].functions[1].addr = QStringLiteral("9/2/2");
    copied.m_parameter.pages[3].aqi_length = 4;
    const QStringList list = copied.toStringList();
    // The list carries all four pages, 61 elements in all, whatever the page count says.
    QCOMPARE(list.size(), 61);

    AirMeterUi pasted(panel(0));
    QVERIFY(pasted.fromStringList(list));
    QCOMPARE(pasted.m_parameter.pages, copied.m_parameter.pages);
    QCOMPARE(pasted.m_parameter.page_num, 1);

    QStringList zeroPages = list;
    // Index 4 carries the page count. A count of 0 is still pasted but leaves the count at 1
    // instead of storing 0.
    zeroPages[4] = QStringLiteral("0");
    QVERIFY(pasted.fromStringList(zeroPages));
    QCOMPARE(pasted.m_parameter.page_num, 1);
}

void tst_FullPageItems::airMeterSaveMarksChangeAndPlaces()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new AirMeterUi(panel(0));
    // A 100 x 100 picture on a 320 x 240 page bounds the position to at most (220, 140).
    item->setImage(picture(m_dir, QSize(100, 100)));
    scene.addItem(item);
    QSignalSpy change(item, &NodeUI::eChange);
    QSignalSpy press(item, &NodeUI::ePressUI);
    AirMeter_S r = item->m_parameter;
    r.pos = QPointF(300, 200);
    r.page_num = 3;
    // The page list is fixed at four, so dropping the last page in the edit is not taken over.
    r.pages.removeLast();
    item->sEditSave(r);
    QCOMPARE(change.count(), 1);
    QCOMPARE(press.count(), 1);
    // (300, 200) is clamped to (320 − 100, 240 − 100) = (220, 140), both on the item and in the
    // record.
    QCOMPARE(item->pos(), QPointF(220, 140));
    QCOMPARE(item->m_parameter.pos, QPointF(220, 140));
    QCOMPARE(item->m_parameter.pages.size(), 4);
}

void tst_FullPageItems::airMeterTooltips_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("tooltip");

    // page_num 2 lists two pages. Length code 7 shows as "1 Bit" on page 1, and page 2 keeps the
    // default "2 Byte".
    QTest::newRow("aqi two pages") << QPointF(80, 80)
                                   << "[AQI]\npage_1:\n addr:1/1/1\n length:1 Bit\n\npage_2:\n addr:\n length:2 Byte\n";
    // x = 50 is on the left edge of the AQI circle, which counts as outside it.
    QTest::newRow("on the left edge of the aqi circle") << QPointF(50, 80) << "Air meter";
    // Function id 9 shows as "Disable" on page 1, and page 2's default function 2 shows as "RH".
    QTest::newRow("function 2 between 90 and 92") << QPointF(200, 91)
                                                  << "[function 2]\npage_1:\n name:Disable\n addr:\n length:2 Byte\n"
                                                     "\npage_2:\n name:RH\n addr:\n length:2 Byte\n";
    // Function 3 reads PM2.5 on both pages because neither page's function 3 was changed.
    QTest::newRow("function 3 between 133 and 135") << QPointF(200, 134)
                                                    << "[function 3]\npage_1:\n name:PM2.5\n addr:\n length:2 Byte\n"
                                                       "\npage_2:\n name:PM2.5\n addr:\n length:2 Byte\n";
    QTest::newRow("page number") << QPointF(60, 160) << "[page number]\ncurrent page number:2";
    QTest::newRow("near the border") << QPointF(190, 3) << "Air meter";
}

void tst_FullPageItems::airMeterTooltips()
{
    QFETCH(QPointF, point);
    QFETCH(QString, tooltip);

    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new AirMeterUi(panel(0));
    item->m_parameter.page_num = 2;
    item->m_parameter.pages[0].aqi_addr = QStringLiteral("1/1/1");
    item->m_parameter.pages[0].aqi_length = 7;
    item->m_parameter.pages[0].functions[1].id = 9;
    QCOMPARE(tooltipAt(scene, item, picture(m_dir, QSize(320, 240)), point), tooltip);
}

void tst_FullPageItems::rgbRoundTripCarriesEveryBinding()
{
    RgbUI copied(panel(0));
    const QStringList defaults = copied.toStringList();
    // The default list has 18 elements, and index 3 holds the default name.
    QCOMPARE(defaults.size(), 18);
    QCOMPARE(defaults.at(3), QStringLiteral("Rgb dimming"));
    Rgb_knx &r = copied.m_parameter;
    r.RGB_obj_type = 1;
    r.RGB_addr_one_obj_set = QStringLiteral("2/2/1");
    r.RGB_addr_one_obj_status = QStringLiteral("2/2/2");
    r.RGB_white_channel_enable = 1;
    r.RGB_addr_white_channel_set = QStringLiteral("2/2/3");
    r.RGB_addr_white_channel_status = QStringLiteral("2/2/4");
    r.RGB_Page_G_Status = QStringLiteral("2/1/5");
    RgbUI pasted(panel(0));
    QVERIFY(pasted.fromStringList(copied.toStringList()));
    // The white channel and single-object bindings must come back equal after the paste.
    QCOMPARE(pasted.m_parameter, r);
}

void tst_FullPageItems::rgbSavesClampedPositionAndShowsNoTooltip()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new RgbUI(panel(0));
    // An RGB control shows no tooltip anywhere on its page.
    QCOMPARE(tooltipAt(scene, item, picture(m_dir, QSize(200, 100)), QPointF(50, 50)), QString());
    Rgb_knx r = item->m_parameter;
    r.pos = QPointF(500, 500);
    item->sEditSave(r);
    // With a 200 x 100 picture, (500, 500) is clamped to (320 − 200, 240 − 100) = (120, 140).
    QCOMPARE(item->m_parameter.pos, QPointF(120, 140));
}

void tst_FullPageItems::copyListFollowsTheClipboardLayout_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("fields");

    // Elements in the order the clipboard has always carried them, from the first one after
    // the head (fields added later follow these and are not listed).
    QTest::newRow("air condition knx")
        << "aircondiction" << 0 << 4
        << QStringList{"31",    "0",     "2",     "3",     "4",     "55",    "1",     "1/1/1", "1/1/2", "2",
                       "1/1/3", "1/1/4", "1",     "1/2/1", "1/2/2", "5",     "6",     "7",     "8",     "9",
                       "10",    "11",    "12",    "2",     "1/3/1", "1/3/2", "13",    "14",    "15",    "16",
                       "17",    "18",    "19",    "20",    "1",     "1/4/1", "1/4/2", "1/5/1", "1/5/2", "1",
                       "2",     "3",     "4",     "",      "",      "0",     "0",     "0",     "0",
                       "", "", "0", "0", "0", "0", "", "", "0", "0", "0", "0", "61", "62", "17", "33"};
    QTest::newRow("air condition rs485")
        << "aircondiction" << 50 << 4 << QStringList{"1", "2", "3", "1/1", "2/2", "3/3", "4/4", "25"};
    QTest::newRow("music knx")
        << "music" << 0 << 4
        << QStringList{"5/1/1", "5/1/2", "1",     "4",     "5",     "6",     "7",     "8",  "9",     "10",
                       "11",    "5/2/1", "5/2/2", "1",     "12",    "13",    "14",    "15", "16",    "17",
                       "18",    "19",    "5/3/1", "5/3/2", "1",     "1",     "5/4/1", "5/4/2", "1", "5/5/1",
                       "1",     "5/6/1", "5/6/2", "7",     "1"};
    QTest::newRow("music rs485") << "music" << 50 << 4
                                 << QStringList{"1", "1", "2", "3", "12", "1/1", "2/2", "3/3", "4/4", "5/5", "6/6"};
    // The page count 2 comes first, then page 1's AQI address and length, then its functions.
    QTest::newRow("air meter") << "airmeter" << 0 << 4
                               << QStringList{"2", "6/0/1", "4", "6/1/1", "2", "3", "", "2", "5"};
    // The RGB list holds two more head fields, so its bindings start at index 6.
    QTest::newRow("rgb") << "rgb" << 0 << 6
                         << QStringList{"1/0/1", "1/0/2", "1/0/3", "1/0/4", "1/0/5", "1/0/6"};
}

void tst_FullPageItems::copyListFollowsTheClipboardLayout()
{
    QFETCH(QString, kind);
    QFETCH(int, panelType);
    QFETCH(int, from);
    QFETCH(QStringList, fields);

    const QStringList list = filledCopyList(kind, panelType);
    // Element 0 of each copy list holds the panel type as text. Pastes use it to reject the other
    // family's lists.
    QCOMPARE(list.at(0), QString::number(panelType));
    // Only the slice from the head onward is compared, so fields appended after these are left
    // unchecked.
    QCOMPARE(list.mid(from, fields.size()), fields);
}

void tst_FullPageItems::pastedListFromOtherFamilyIsRefused()
{
    ThermostatUI thermostatKnx(panel(0));
    ThermostatUI thermostatRs485(panel(50));
    // Each paste below must be refused, whether the family differs, the list is too short or the
    // panel type in element 0 does not match.
    QVERIFY(!thermostatRs485.fromStringList(thermostatKnx.toStringList()));
    AirCondictionUI acKnx(panel(0));
    AirCondictionUI acRs485(panel(50));
    const Aircondiction before = acRs485.m_parameter;
    QVERIFY(!acRs485.fromStringList(acKnx.toStringList()));
    QVERIFY(!acKnx.fromStringList(acRs485.toStringList()));
    // A refused paste leaves the record exactly as it was.
    QCOMPARE(acRs485.m_parameter, before);
    BgMusicUI musicKnx(panel(0));
    BgMusicUI musicRs485(panel(50));
    QVERIFY(!musicKnx.fromStringList(musicRs485.toStringList()));
    // A KNX music list cut to 16 elements is refused by the RS485 item.
    QVERIFY(!musicRs485.fromStringList(musicKnx.toStringList().mid(0, 16)));
    AirMeterUi meter(panel(0));
    QVERIFY(!meter.fromStringList(meter.toStringList().mid(0, 5)));
    RgbUI rgb(panel(0));
    QStringList rgbList = rgb.toStringList();
    // 55 is not the panel type of this RGB item, so the whole list is refused.
    rgbList[0] = QStringLiteral("55");
    QVERIFY(!rgb.fromStringList(rgbList));
}

void tst_FullPageItems::catalogueIconsArePlacedByPageIndex()
{
    const QList<QPointF> positions = PanelParameter::instance()->catalogueIconPositions();
    // Ten icons are placed below, so the catalogue must offer at least ten positions.
    QVERIFY(positions.size() >= 10);
    CataloguePage_485 page;
    for (int i = 0; i < 10; ++i)
        page.icons << picture(m_dir, QSize(20 + i, 20));
    for (int index : {0, 3, 9}) {
        CatalogueUi item(panel(50), index);
        // mSetParam places the item at the catalogue position of its own index and takes that
        // index's icon.
        item.mSetParam(page);
        QCOMPARE(item.pos(), positions.at(index));
        QCOMPARE(item.m_pos, positions.at(index));
        QCOMPARE(item.m_parameter.index, index);
        QCOMPARE(item.imagePath(), page.icons.at(index));
        QCOMPARE(item.name(), QStringLiteral("Page %1").arg(index));
        QCOMPARE(item.m_parameter.positions, positions);
        // Catalogue items are placed by index, not dragged.
        QVERIFY(!(item.flags() & QGraphicsItem::ItemIsMovable));
    }
}

void tst_FullPageItems::catalogueSaveChangesOnlyItsIcon()
{
    CatalogueUi item(panel(50), 3);
    CataloguePage_485 page;
    for (int i = 0; i < 10; ++i)
        page.icons << QStringLiteral("old%1.png").arg(i);
    item.mSetParam(page);
    QSignalSpy changed(&item, &CatalogueUi::eIconChanged);

    CataloguePage_485 edited = item.m_parameter;
    edited.icons[3] = QStringLiteral("new3.png");
    edited.icons[5] = QStringLiteral("new5.png");
    // The edit changes icons 3 and 5, but only the icon at the item's own index is taken over.
    item.sEditSave(edited);
    QCOMPARE(item.m_parameter.icons.at(3), QStringLiteral("new3.png"));
    QCOMPARE(item.m_parameter.icons.at(5), QStringLiteral("old5.png"));
    QCOMPARE(changed.count(), 1);
    // The signal carries the item's index and the whole edited icon list.
    const auto icon = changed.at(0).at(0).value<CataloguePage_Icon>();
    QCOMPARE(icon.index, 3);
    QCOMPARE(icon.icons, edited.icons);

    // 12 is past the ten icons, so the save changes nothing and emits nothing.
    edited.index = 12; // no such page: nothing changes
    item.sEditSave(edited);
    QCOMPARE(changed.count(), 1);
}

void tst_FullPageItems::catalogueArrowKeysStayInsidePanel()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new CatalogueUi(panel(50), 0);
    CataloguePage_485 page;
    page.icons << picture(m_dir, QSize(40, 40));
    item->mSetParam(page);
    scene.addItem(item);
    item->setPos(2, 10);
    item->updatePos();
    QSignalSpy change(item, &NodeUI::eChange);
    // One arrow step here is 3 pixels. Left from x = 2 would give −1, so it stops at the panel's
    // left edge, x = 0.
    key(scene, item, Qt::Key_Left);
    QCOMPARE(item->pos(), QPointF(0, 10));
    key(scene, item, Qt::Key_Down);
    // Down moves from y = 10 to 13, and the stored position follows.
    QCOMPARE(item->pos(), QPointF(0, 13));
    QCOMPARE(item->m_pos, QPointF(0, 13));
    // Arrow moves of a catalogue item do not mark the project changed.
    QCOMPARE(change.count(), 0);
}

// Creates the application object that the scenes and painting need, then runs every slot in order.
QTEST_MAIN(tst_FullPageItems)
#include "tst_fullpageitems.moc"
