/*
 * Tests five page items, the switch, dimming, curtain, scene and custom buttons, on pages of both
 * bus families, where a panel type below 50 counts as KNX and 50 or more as RS485. Most checks
 * build an item on an ItemFixture panel, hand a changed record to mSetParam and read back how
 * out-of-range fields were repaired. Copy and paste go through toStringList and fromStringList,
 * and the copy list's length, order and refusal rules are checked. Other tests put items on a
 * QGraphicsScene, which then owns them, and send hover, key and mouse events to them. initTestCase
 * must run first, because defaults and the caption height are read from the PanelParameter
 * singleton it sets up.
 */
#include "itemfixture.h"

#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/sceneui.h"
#include "items/switchui.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace ItemFixture;

namespace {

// A stand-in for the curtain sub-page: it records what the item asks of it.
class FakeCurtainPage : public CurtainSubPage
{
    Q_OBJECT

public:
    // Keeps the record pointer it was built with, so the test can check that the item handed over
    // its own m_parameter.
    explicit FakeCurtainPage(Curtain_S *record) : record(record) {}
    Curtain_S *record;
    QList<int> types;
    int refreshes = 0;

    // Each call is logged in order and each refresh is counted, so the test can see what the item
    // asked of its sub-page.
    void setCurtainType(int type) override { types << type; }
    void refreshNodes() override { ++refreshes; }
};

// Copies an item of one kind, pastes the list onto a fresh item of the same page family and
// returns the pasted record.
template <class Item, class Fill>
void roundTrip(int panelType, Fill fill)
{
    // Both items use the same panel type, so the paste is never refused for coming from another
    // family.
    Item copied(panel(panelType));
    fill(copied.m_parameter);
    const auto before = copied.m_parameter;
    const QStringList list = copied.toStringList();

    Item pasted(panel(panelType));
    QVERIFY(pasted.fromStringList(list));
    // The whole record is compared, so any field the list drops or puts in the wrong place fails
    // the test.
    QCOMPARE(pasted.m_parameter, before);
    // Copying the pasted item must give the same list again, so a paste followed by a copy changes
    // nothing.
    QCOMPARE(pasted.toStringList(), list);
}

template <class Item>
void refusesOtherFamilyAndWrongLength()
{
    Item knx(panel(0));
    Item rs485(panel(50));
    const auto knxBefore = knx.m_parameter;
    const auto rs485Before = rs485.m_parameter;
    // The family check works both ways: a KNX list on an RS485 item fails, and so does the
    // reverse.
    QVERIFY(!rs485.fromStringList(knx.toStringList()));
    QVERIFY(!knx.fromStringList(rs485.toStringList()));
    QStringList shortList = knx.toStringList();
    // A list one element short, and an empty list, must also be refused.
    shortList.removeLast();
    QVERIFY(!knx.fromStringList(shortList));
    QVERIFY(!knx.fromStringList(QStringList()));
    // A refused paste must leave both records exactly as they were.
    QCOMPARE(knx.m_parameter, knxBefore);
    QCOMPARE(rs485.m_parameter, rs485Before);
}

// A control of the kind with a distinct value in every field of both bus families; its copy
// list shows where each field lands.
QStringList filledCopyList(const QString &kind, int panelType)
{
    // Every field gets a different value, so copyListFollowsTheClipboardLayout can tell from the
    // list where each field went; any kind not matched here falls through to the custom button.
    const Panel_S page = panel(panelType);
    if (kind == "switch") {
        SwitchUI item(page);
        Switch_S &r = item.m_parameter;
        r.knx.length = 5;
        r.knx.priority = 1;
        r.knx.addr_read = QStringLiteral("1/1/2");
        r.knx.addr_write = QStringLiteral("1/1/1");
        r.addr = QStringLiteral("3/4");
        r.data = 200;
        r.function = QStringLiteral("11/05");
        r.status = 7;
        return item.toStringList();
    }
    if (kind == "scene") {
        SceneUI item(page);
        Scene_S &r = item.m_parameter;
        r.length = 2;
        r.priority = 1;
        r.group_add = QStringLiteral("2/3/4");
        r.value1 = 12;
        r.value2 = 63;
        r.flag = 1;
        r.addr = QStringLiteral("9/9");
        r.function = QStringLiteral("12/05");
        r.data = 5;
        r.status = 6;
        return item.toStringList();
    }
    if (kind == "dimming") {
        DimmingUI item(page);
        Dimming_S &r = item.m_parameter;
        r.knx.priority = 1;
        r.knx.switch_length = 6;
        r.knx.dimming_length = 7;
        r.knx.status_length = 8;
        r.knx.switch_addr = QStringLiteral("1/0/1");
        r.knx.dimming_addr = QStringLiteral("1/0/2");
        r.knx.status_addr = QStringLiteral("1/0/3");
        r.interval_period = 9;
        r.addr = QStringLiteral("4/5");
        r.function = QStringLiteral("11/07");
        r.data = 80;
        r.status = 3;
        r.mode = 2;
        return item.toStringList();
    }
    if (kind == "curtain") {
        CurtainUI item(page);
        Curtain_S &r = item.m_parameter;
        r.base.priority = 1;
        r.base.length = 2;
        r.base.travel_addr = QStringLiteral("3/0/1");
        r.base.stop_addr = QStringLiteral("3/0/2");
        r.base.long_press = 1;
        r.base.addr = QStringLiteral("7/8");
        r.base.function = QStringLiteral("13/02");
        r.base.data = 40;
        r.base.status = 4;
        r.part.name = QStringLiteral("T");
        r.part.curtain_type = 0;
        // Each curtain node is given as name, image and position; the expected list carries them
        // as x, y, name and image.
        r.part.open = {QStringLiteral("O"), QStringLiteral("o.png"), QPointF(10, 20)};
        r.part.close = {QStringLiteral("C"), QStringLiteral("c.png"), QPointF(30, 40)};
        r.part.stop = {QStringLiteral("S"), QStringLiteral("s.png"), QPointF(50, 60)};
        return item.toStringList();
    }
    CustomUI item(page);
    Customize_S &r = item.m_parameter;
    r.telegram.priority = 1;
    r.num = 3;
    for (int k = 0; k < 6; ++k) {
        r.telegram.list[k].length = k + 1;
        r.telegram.list[k].addr = QStringLiteral("4/0/%1").arg(k + 1);
        r.telegram.list[k].value = 10 * (k + 1);
    }
    r.addr = QStringLiteral("1/2");
    r.function = QStringLiteral("0A/FF");
    r.data = 9;
    r.status = 2;
    return item.toStringList();
}

} // namespace

class tst_ButtonItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void typeNumbers();
    void switchDefaultsPerFamily_data();
    void switchDefaultsPerFamily();
    void switchRepairs_data();
    void switchRepairs();
    void sceneRepairs_data();
    void sceneRepairs();
    void dimmingRepairs();
    void curtainRepairs();
    void ownPlacesFitThePanel_data();
    void ownPlacesFitThePanel();
    void pastedOnOtherModelTakesNewPlaces_data();
    void pastedOnOtherModelTakesNewPlaces();
    void customTelegramCountStaysWithinSix_data();
    void customTelegramCountStaysWithinSix();

    void copyListLengths_data();
    void copyListLengths();
    void copyRoundTripCarriesEveryField_data();
    void copyRoundTripCarriesEveryField();
    void copyListFollowsTheClipboardLayout_data();
    void copyListFollowsTheClipboardLayout();
    void pastedListFromOtherFamilyIsRefused();
    void pastedCoordinateWithFractionLandsOnWholePixel();

    void tooltips_data();
    void tooltips();
    void arrowKeysMoveAndClamp_data();
    void arrowKeysMoveAndClamp();
    void anyKeyReportsPressAndChange();

    void dimmingFunctionFollowsMode();
    void dimmingDoubleClickOpensNothing();
    void curtainSaveDerivesButtonImages();
    void curtainDoubleClickShowsItsOwnSubPage();

private:
    QTemporaryDir m_dir;
};

void tst_ButtonItems::initTestCase()
{
    // The singleton gets the built catalogue and panel type 0 before any item exists; default
    // icons and captionHeight are read from it.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance()->setPanel(panel(0));
    QVERIFY(m_dir.isValid());
}

void tst_ButtonItems::typeNumbers()
{
    // The numbers are QGraphicsItem::UserType (65536) plus 1 to 5, one for each kind.
    QCOMPARE(SwitchUI(panel(0)).type(), 65537);
    QCOMPARE(DimmingUI(panel(0)).type(), 65538);
    QCOMPARE(CurtainUI(panel(0)).type(), 65539);
    QCOMPARE(SceneUI(panel(0)).type(), 65540);
    QCOMPARE(CustomUI(panel(0)).type(), 65541);
}

void tst_ButtonItems::switchDefaultsPerFamily_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("priority");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("data");

    // A KNX switch starts with priority 3, no function and data 0; an RS485 one starts with
    // priority 0, function "11/01" and data 1.
    QTest::newRow("knx") << 0 << 3 << QString() << 0;
    QTest::newRow("rs485") << 50 << 0 << "11/01" << 1;
}

void tst_ButtonItems::switchDefaultsPerFamily()
{
    QFETCH(int, panelType);
    QFETCH(int, priority);
    QFETCH(QString, function);
    QFETCH(int, data);

    const SwitchUI item(panel(panelType));
    const Switch_S &r = item.m_parameter;
    QCOMPARE(r.name, QStringLiteral("Switch"));
    QCOMPARE(r.icon, PanelParameter::instance()->defaultSwitchIcon());
    QCOMPARE(r.pos, QPointF(0, 0));
    QCOMPARE(r.knx.length, 0);
    QCOMPARE(r.knx.priority, priority);
    QCOMPARE(r.function, function);
    QCOMPARE(r.data, data);
    QCOMPARE(r.status, 0);
    // The addresses of the page's own family are empty texts, not null ones.
    if (panelType < 50) {
        QVERIFY(!r.knx.addr_read.isNull() && r.knx.addr_read.isEmpty());
        QVERIFY(!r.knx.addr_write.isNull() && r.knx.addr_write.isEmpty());
    } else {
        QVERIFY(!r.addr.isNull() && r.addr.isEmpty());
    }
    QCOMPARE(item.objectName(), QStringLiteral("switch"));
    QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item.acceptDrops());
}

void tst_ButtonItems::switchRepairs_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("expectedLength");
    QTest::addColumn<int>("expectedPriority");

    // Length 9 and priority 7 are out of range and become 0 and 3; at the limits, 8 and 0 are
    // kept, while -1 is reset for both fields. An RS485 page leaves the KNX fields alone.
    QTest::newRow("knx out of range") << 0 << 9 << 7 << 0 << 3;
    QTest::newRow("knx negative") << 0 << -1 << -1 << 0 << 3;
    QTest::newRow("knx at the limits") << 0 << 8 << 0 << 8 << 0;
    QTest::newRow("rs485 keeps knx fields") << 50 << 9 << 7 << 9 << 7;
}

void tst_ButtonItems::switchRepairs()
{
    QFETCH(int, panelType);
    QFETCH(int, length);
    QFETCH(int, priority);
    QFETCH(int, expectedLength);
    QFETCH(int, expectedPriority);

    SwitchUI item(panel(panelType));
    Switch_S r = item.m_parameter;
    r.knx.length = length;
    r.knx.priority = priority;
    r.name.clear();
    r.icon.clear();
    // The same call also refills an empty name and an empty icon with the defaults.
    item.mSetParam(r);
    QCOMPARE(item.m_parameter.knx.length, expectedLength);
    QCOMPARE(item.m_parameter.knx.priority, expectedPriority);
    QCOMPARE(item.m_parameter.name, QStringLiteral("Switch"));
    QCOMPARE(item.m_parameter.icon, PanelParameter::instance()->defaultSwitchIcon());
    QCOMPARE(item.name(), QStringLiteral("Switch"));

    // The bound of a stored position is the panel itself; the item's size comes later.
    r = item.m_parameter;
    r.icon = picture(m_dir, QSize(60, 60));
    r.pos = QPointF(400, 300);
    // A zero panel size is replaced by the item's own 320 x 240, and (400, 300) lies off that
    // panel, so the position goes back to the origin.
    r.panel.panel_size = QSize(0, 0);
    item.mSetParam(r);
    QCOMPARE(item.m_parameter.panel.panel_size, QSize(320, 240));
    QCOMPARE(item.m_parameter.pos, QPointF(0, 0));
    r = item.m_parameter;
    // (300, 10) lies on the panel, so it is kept even though a 60-pixel image would hang over the
    // edge.
    r.pos = QPointF(300, 10);
    item.mSetParam(r);
    QCOMPARE(item.m_parameter.pos, QPointF(300, 10));
    // refreshPos then takes the item's size into account: 320 - 60 = 260, so x is pulled back to
    // 260.
    item.refreshPos();
    QCOMPARE(item.m_parameter.pos, QPointF(260, 10));
}

void tst_ButtonItems::sceneRepairs_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QList<int>>("given");    // length, priority, value1, value2, flag
    QTest::addColumn<QList<int>>("expected");

    // Every out-of-range value goes back to its default (9 to 0, 7 to 3, 64 and 200 to 0, 2 to 0).
    // Unlike the switch, the RS485 scene is repaired as well.
    QTest::newRow("knx out of range") << 0 << QList<int>{9, 7, 64, 200, 2} << QList<int>{0, 3, 0, 0, 0};
    QTest::newRow("knx limits stay") << 0 << QList<int>{8, 0, 63, 63, 1} << QList<int>{8, 0, 63, 63, 1};
    QTest::newRow("rs485 repaired too") << 50 << QList<int>{12, 4, -1, 64, 5} << QList<int>{0, 3, 0, 0, 0};
}

void tst_ButtonItems::sceneRepairs()
{
    QFETCH(int, panelType);
    QFETCH(QList<int>, given);
    QFETCH(QList<int>, expected);

    SceneUI item(panel(panelType));
    // A fresh scene starts with length 4, function "12/00" and data 1.
    QCOMPARE(item.m_parameter.length, 4);
    QCOMPARE(item.m_parameter.function, QStringLiteral("12/00"));
    QCOMPARE(item.m_parameter.data, 1);
    Scene_S r = item.m_parameter;
    r.length = given[0];
    r.priority = given[1];
    r.value1 = given[2];
    r.value2 = given[3];
    r.flag = given[4];
    item.mSetParam(r);
    const Scene_S &s = item.m_parameter;
    QCOMPARE((QList<int>{s.length, s.priority, s.value1, s.value2, s.flag}), expected);
}

void tst_ButtonItems::dimmingRepairs()
{
    DimmingUI item(panel(0, 480, 272));
    const Dimming_S &d = item.m_parameter;
    QCOMPARE(d.knx.dimming_length, 4);
    QCOMPARE(d.knx.status_length, 4);
    QCOMPARE(d.interval_period, 2);
    QCOMPARE(d.function, QStringLiteral("11/03"));
    QCOMPARE(d.data, 100);

    Dimming_S r = item.m_parameter;
    r.knx.priority = 7;
    r.knx.switch_length = 9;
    r.interval_period = 11;
    item.mSetParam(r);
    // d refers to m_parameter itself, so it shows the repaired values after mSetParam: priority 7
    // becomes 3, switch length 9 becomes 0 and interval 11 goes back to 2.
    QCOMPARE(d.knx.priority, 3);
    QCOMPARE(d.knx.switch_length, 0);
    QCOMPARE(d.interval_period, 2);
}

void tst_ButtonItems::curtainRepairs()
{
    CurtainUI item(panel(0));
    const Curtain_S &c = item.m_parameter;
    QCOMPARE(c.base.function, QStringLiteral("13/01"));
    QCOMPARE(c.part.curtain_type, 1);
    QCOMPARE(c.part.open.name, QStringLiteral("Open"));
    QCOMPARE(c.part.back.image, PanelParameter::instance()->curtainBackImage());
    // The RS485 fields have defined values from the start.
    QCOMPARE(c.base.data, 0);
    QCOMPARE(c.base.status, 0);

    Curtain_S r = item.m_parameter;
    // Curtain type 3, long press 5 and priority -2 are out of range and come back as 1, 0 and 3.
    r.part.curtain_type = 3;
    r.base.long_press = 5;
    r.base.priority = -2;
    r.part.open.name.clear();
    r.part.close.name.clear();
    r.part.stop.name.clear();
    // Empty node names are refilled with Open, Close and Stop, and an empty stop image with the
    // default stop icon.
    r.part.stop.image.clear();
    item.mSetParam(r);
    QCOMPARE(c.part.curtain_type, 1);
    QCOMPARE(c.base.long_press, 0);
    QCOMPARE(c.base.priority, 3);
    QCOMPARE((QStringList{c.part.open.name, c.part.close.name, c.part.stop.name}),
             (QStringList{"Open", "Close", "Stop"}));
    QCOMPARE(c.part.stop.image, PanelParameter::instance()->defaultCurtainStopIcon());

    // Every type the panel offers is kept, the slider with its one-byte length; an RS485
    // curtain has no slider.
    r = item.m_parameter;
    r.part.curtain_type = 2;
    // Type 2 stays on a KNX curtain, but the length is overwritten: 1 comes back as 4.
    r.base.length = 1;
    item.mSetParam(r);
    QCOMPARE(c.part.curtain_type, 2);
    QCOMPARE(c.base.length, 4);
    CurtainUI rs485(panel(50));
    r = rs485.m_parameter;
    // On RS485 the same type 2 falls back to 1.
    r.part.curtain_type = 2;
    rs485.mSetParam(r);
    QCOMPARE(rs485.m_parameter.part.curtain_type, 1);
}

void tst_ButtonItems::ownPlacesFitThePanel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("kept");

    // Buttons of 72 x 72 on a page of 320 x 240.
    for (const char *kind : {"curtain", "dimming"}) {
        QTest::addRow("%s: on the page", kind) << kind << QPoint(100, 100) << true;
        QTest::addRow("%s: at the bottom right corner", kind) << kind << QPoint(248, 168) << true;
        QTest::addRow("%s: a pixel over the right edge", kind) << kind << QPoint(249, 100) << false;
        QTest::addRow("%s: only its top edge on the page", kind) << kind << QPoint(102, 234) << false;
        QTest::addRow("%s: below the page", kind) << kind << QPoint(182, 330) << false;
        QTest::addRow("%s: left of the page", kind) << kind << QPoint(-1, 10) << false;
    }
}

// A sub-page button that does not lie wholly on the page, read or pasted, goes where one of
// a new control of the panel goes; one on the page stays.
void tst_ButtonItems::ownPlacesFitThePanel()
{
    QFETCH(QString, kind);
    QFETCH(QPoint, place);
    QFETCH(bool, kept);
    const QSize button(72, 72);
    if (kind == "curtain") {
        // The curtain's node size comes from a 72 x 72 picture; the dimming nodes below get their
        // size set directly.
        CurtainUI item(panel(0));
        Curtain_S r = item.m_parameter;
        for (CurtainNode_S *node : {&r.part.open, &r.part.close, &r.part.stop}) {
            node->image = picture(m_dir, button);
            node->pos = place;
        }
        item.mSetParam(r);
        // No place: the sub-page puts the button where a new curtain of the panel has it.
        const QPointF expected = kept ? QPointF(place) : QPointF();
        const CurtainPart_S &part = item.m_parameter.part;
        QCOMPARE((QList<QPointF>{part.open.pos, part.close.pos, part.stop.pos}),
                 (QList<QPointF>{expected, expected, expected}));
        return;
    }
    DimmingUI item(panel(50));
    // A dimming node that does not fit goes back to the place a fresh item of this panel gives it,
    // so those places are saved first.
    const Dimming_S fresh = item.m_parameter;
    Dimming_S r = item.m_parameter;
    for (DimmingNode_S *node : {&r.absolute, &r.up, &r.down, &r.back}) {
        node->size = button;
        node->pos = place;
    }
    item.mSetParam(r);
    const Dimming_S &d = item.m_parameter;
    const QList<QPoint> expected = kept ? QList<QPoint>{place, place, place, place}
                                        : QList<QPoint>{fresh.absolute.pos, fresh.up.pos, fresh.down.pos,
                                                        fresh.back.pos};
    QCOMPARE((QList<QPoint>{d.absolute.pos, d.up.pos, d.down.pos, d.back.pos}), expected);
}

void tst_ButtonItems::pastedOnOtherModelTakesNewPlaces_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Panel_S>("copiedOn");
    QTest::addColumn<bool>("kept");

    QTest::newRow("curtain, same model") << "curtain" << panel(0) << true;
    QTest::newRow("curtain, 480 x 800") << "curtain" << panel(1, 480, 800) << false;
    // Panel 5 has the same 320 x 240 size and still loses the places, so the model decides this,
    // not the size. (12, 24) would fit on every panel.
    QTest::newRow("curtain, another model of the same size") << "curtain" << panel(5) << false;
    QTest::newRow("dimming, same model") << "dimming" << panel(50) << true;
    QTest::newRow("dimming, 480 x 800") << "dimming" << panel(51, 480, 800) << false;
}

// The places a control brings from another panel model are laid out for another screen, also
// those that would lie on this one; the pasted record is one of this page's panel.
void tst_ButtonItems::pastedOnOtherModelTakesNewPlaces()
{
    QFETCH(QString, kind);
    QFETCH(Panel_S, copiedOn);
    QFETCH(bool, kept);
    const QPoint place(12, 24);
    if (kind == "curtain") {
        CurtainUI copied(copiedOn);
        copied.m_parameter.part.open.pos = place;
        copied.m_parameter.part.stop.pos = place;
        CurtainUI pasted(panel(0));
        QVERIFY(pasted.fromStringList(copied.toStringList()));
        const CurtainPart_S &part = pasted.m_parameter.part;
        // After the paste, the record carries the target page's panel, not the one it was copied
        // from.
        QCOMPARE(pasted.m_parameter.panel, panel(0));
        QCOMPARE(part.open.pos, kept ? QPointF(place) : QPointF());
        QCOMPARE(part.stop.pos, kept ? QPointF(place) : QPointF());
        return;
    }
    DimmingUI copied(copiedOn);
    copied.m_parameter.up.pos = place;
    DimmingUI pasted(panel(50));
    // This is read before the paste, as the place a fresh dimming item of this panel has.
    const QPoint newPlace = pasted.m_parameter.up.pos;
    QVERIFY(pasted.fromStringList(copied.toStringList()));
    QCOMPARE(pasted.m_parameter.panel, panel(50));
    QCOMPARE(pasted.m_parameter.up.pos, kept ? place : newPlace);
}

void tst_ButtonItems::customTelegramCountStaysWithinSix_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("expected");

    // The count is clamped to 1..6: zero and negative values become 1, and anything above six
    // becomes 6.
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("six") << 6 << 6;
    // A count above the six telegrams that exist keeps all six in use.
    QTest::newRow("seven") << 7 << 6;
    QTest::newRow("ten") << 10 << 6;
    QTest::newRow("eleven") << 11 << 6;
    QTest::newRow("negative") << -2 << 1;
}

void tst_ButtonItems::customTelegramCountStaysWithinSix()
{
    QFETCH(int, num);
    QFETCH(int, expected);

    CustomUI item(panel(0));
    QCOMPARE(item.m_parameter.telegram.list.size(), 6);
    Customize_S r = item.m_parameter;
    r.num = num;
    item.mSetParam(r);
    QCOMPARE(item.m_parameter.num, expected);

    // Also when the property tree wrote the count and the item applies its own record.
    item.m_parameter.num = num;
    item.itemClickedUpdate();
    QCOMPARE(item.m_parameter.num, expected);

    // A record with fewer telegrams is brought to six.
    r.telegram.list.removeLast();
    item.mSetParam(r);
    QCOMPARE(item.m_parameter.telegram.list.size(), 6);
    QCOMPARE(item.m_parameter.telegram.list.last().period, 2);
}

void tst_ButtonItems::copyListLengths_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("length");

    // Without the type number the page scene puts in front.
    QTest::newRow("switch knx") << "switch" << 0 << 11;
    QTest::newRow("switch rs485") << "switch" << 50 << 11;
    QTest::newRow("scene knx") << "scene" << 0 << 13;
    QTest::newRow("scene rs485") << "scene" << 50 << 11;
    QTest::newRow("dimming knx") << "dimming" << 0 << 15;
    QTest::newRow("dimming rs485") << "dimming" << 50 << 12 + 24;
    QTest::newRow("curtain knx") << "curtain" << 0 << 26 + 9;
    QTest::newRow("curtain rs485") << "curtain" << 50 << 25 + 4;
    QTest::newRow("custom knx") << "custom" << 0 << 27 + 6;
    QTest::newRow("custom rs485") << "custom" << 50 << 11;
}

void tst_ButtonItems::copyListLengths()
{
    QFETCH(QString, kind);
    QFETCH(int, panelType);
    QFETCH(int, length);

    QStringList list;
    if (kind == "switch")
        list = SwitchUI(panel(panelType)).toStringList();
    else if (kind == "scene")
        list = SceneUI(panel(panelType)).toStringList();
    else if (kind == "dimming")
        list = DimmingUI(panel(panelType)).toStringList();
    else if (kind == "curtain")
        list = CurtainUI(panel(panelType)).toStringList();
    else
        list = CustomUI(panel(panelType)).toStringList();
    QCOMPARE(list.size(), length);
    // The list starts with the panel type of the copied item.
    QCOMPARE(list.at(0), QString::number(panelType));
    QCOMPARE(list.at(3), QStringLiteral("0")); // x, where the page scene writes the paste position
}

void tst_ButtonItems::copyRoundTripCarriesEveryField_data()
{
    QTest::addColumn<int>("panelType");
    QTest::newRow("knx") << 0;
    QTest::newRow("rs485") << 50;
}

void tst_ButtonItems::copyRoundTripCarriesEveryField()
{
    QFETCH(int, panelType);
    // Each lambda fills only the fields of the family under test, and the roundTrip comparison
    // covers the rest at their defaults.
    const bool knx = panelType < 50;

    roundTrip<SwitchUI>(panelType, [&](Switch_S &r) {
        // A name mixing Chinese and Latin letters checks that the text survives the list
        // unchanged.
        r.name = QStringLiteral("灯 Hall");
        r.pos = QPointF(30, 40);
        if (knx) {
            r.knx.length = 5;
            r.knx.priority = 1;
            r.knx.addr_read = QStringLiteral("1/1/2");
            r.knx.addr_write = QStringLiteral("1/1/1");
        } else {
            r.addr = QStringLiteral("3/4");
            r.function = QStringLiteral("11/01");
            r.data = 200;
            r.status = 1;
        }
    });
    roundTrip<SceneUI>(panelType, [&](Scene_S &r) {
        r.pos = QPointF(3, 4);
        if (knx) {
            r.group_add = QStringLiteral("2/3/4");
            r.value1 = 12;
            r.value2 = 63;
            r.flag = 1;
            r.priority = 2;
        } else {
            r.addr = QStringLiteral("9/9");
            r.data = 5;
            r.status = 1;
        }
    });
    roundTrip<DimmingUI>(panelType, [&](Dimming_S &r) {
        if (knx) {
            r.knx.switch_addr = QStringLiteral("1/0/1");
            r.knx.dimming_addr = QStringLiteral("1/0/2");
            r.knx.status_addr = QStringLiteral("1/0/3");
            r.knx.switch_length = 1;
            r.interval_period = 7;
        } else {
            r.addr = QStringLiteral("4/5");
            r.mode = 1;
            r.function = QStringLiteral("11/02");
            r.up.pos = QPoint(11, 12);
            // A resource path checks that image paths are carried as they are.
            r.back.image = QStringLiteral(":/images/other/back.png");
            r.absolute.size = QSize(30, 200);
        }
    });
    roundTrip<CurtainUI>(panelType, [&](Curtain_S &r) {
        r.part.name = QStringLiteral("kept");
        r.part.curtain_type = 0;
        r.part.open.pos = QPointF(10, 20);
        r.part.back.pos = QPointF(5, 6);
        r.part.back.name = QStringLiteral("Zurück");
        if (knx) {
            r.base.button_length = 5;
            r.base.travel_addr = QStringLiteral("3/0/1");
            r.base.stop_addr = QStringLiteral("3/0/2");
            r.base.slide_addr1 = QStringLiteral("3/0/3");
            r.base.slide_addr4 = QStringLiteral("3/0/6");
            r.base.long_press = 1;
        } else {
            r.base.addr = QStringLiteral("7/8");
            r.base.data = 40;
            r.base.status = 2;
        }
    });
    roundTrip<CustomUI>(panelType, [&](Customize_S &r) {
        if (knx) {
            r.num = 3;
            r.telegram.priority = 1;
            for (int i = 0; i < 6; ++i) {
                r.telegram.list[i].addr = QStringLiteral("4/0/%1").arg(i + 1);
                r.telegram.list[i].length = i;
                r.telegram.list[i].value = 10 * i;
                r.telegram.list[i].period = 3 + i;
            }
        } else {
            r.addr = QStringLiteral("1/2");
            r.function = QStringLiteral("0A/FF");
            r.data = 9;
            r.status = 1;
        }
    });
}

void tst_ButtonItems::copyListFollowsTheClipboardLayout_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QStringList>("fields");

    // The elements after the panel, the position, the name and the icon, in the order the
    // clipboard has always carried them (fields added later follow these and are not listed).
    QTest::newRow("switch knx") << "switch" << 0 << QStringList{"5", "1", "1/1/2", "1/1/1"};
    QTest::newRow("switch rs485") << "switch" << 50 << QStringList{"3/4", "200", "11/05", "7"};
    QTest::newRow("scene knx") << "scene" << 0 << QStringList{"2", "1", "2/3/4", "12", "63", "1"};
    QTest::newRow("scene rs485") << "scene" << 50 << QStringList{"9/9", "12/05", "5", "6"};
    QTest::newRow("dimming knx") << "dimming" << 0
                                 << QStringList{"1", "6", "7", "8", "1/0/1", "1/0/2", "1/0/3", "9"};
    QTest::newRow("dimming rs485") << "dimming" << 50 << QStringList{"4/5", "11/07", "80", "3", "2"};
    QTest::newRow("curtain knx") << "curtain" << 0
                                 << QStringList{"1",  "2", "3/0/1", "3/0/2", "1", "T",  "0",  "10", "20", "O",
                                                "o.png", "30", "40", "C", "c.png", "50", "60", "S", "s.png"};
    QTest::newRow("curtain rs485") << "curtain" << 50
                                   << QStringList{"7/8", "13/02", "40", "4",  "T",  "0",  "10", "20", "O",
                                                  "o.png", "30", "40", "C", "c.png", "50", "60", "S", "s.png"};
    QTest::newRow("custom knx") << "custom" << 0
                                << QStringList{"1",  "3",     "1",  "4/0/1", "10", "2",  "4/0/2", "20",
                                               "3",  "4/0/3", "30", "4",     "4/0/4", "40", "5",  "4/0/5",
                                               "50", "6",     "4/0/6", "60"};
    QTest::newRow("custom rs485") << "custom" << 50 << QStringList{"1/2", "0A/FF", "9", "2"};
}

void tst_ButtonItems::copyListFollowsTheClipboardLayout()
{
    QFETCH(QString, kind);
    QFETCH(int, panelType);
    QFETCH(QStringList, fields);

    const QStringList list = filledCopyList(kind, panelType);
    // Elements 0 to 2 are the panel type and the panel size; after x, y, name and icon, the fields
    // start at index 7.
    QCOMPARE(list.mid(0, 3), (QStringList{QString::number(panelType), "320", "240"}));
    QCOMPARE(list.mid(7, fields.size()), fields);
}

void tst_ButtonItems::pastedListFromOtherFamilyIsRefused()
{
    refusesOtherFamilyAndWrongLength<SwitchUI>();
    refusesOtherFamilyAndWrongLength<SceneUI>();
    refusesOtherFamilyAndWrongLength<DimmingUI>();
    refusesOtherFamilyAndWrongLength<CurtainUI>();
    refusesOtherFamilyAndWrongLength<CustomUI>();
}

void tst_ButtonItems::pastedCoordinateWithFractionLandsOnWholePixel()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new SwitchUI(panel(0));
    item->setImage(picture(m_dir, QSize(60, 60)));
    scene.addItem(item);
    QStringList list = item->toStringList();
    // 12.5 and 40.9 come back as 12 and 40, so a fraction is cut off, not rounded.
    list[3] = QStringLiteral("12.5");
    list[4] = QStringLiteral("40.9");
    QVERIFY(item->fromStringList(list));
    // updatePos moves the item to the stored position, and the test then checks the item's
    // position and the record against each other.
    item->updatePos();
    QCOMPARE(item->pos(), QPointF(12, 40));
    QCOMPARE(item->m_parameter.pos, QPointF(12, 40));
}

void tst_ButtonItems::tooltips_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("tooltip");

    // On KNX the write address shows as "switch addr." and the read address as "status addr.";
    // RS485 kinds show only one Address line.
    QTest::newRow("switch knx") << "switch" << 0 << "type:switch<p>switch addr.:1/1/1<p>status addr.:1/1/2";
    QTest::newRow("switch rs485") << "switch" << 50 << "type:switch<p>Address:3/4";
    QTest::newRow("scene knx") << "scene" << 0 << "type:scene<p>group addr.:1/2/3";
    QTest::newRow("scene rs485") << "scene" << 50 << "type:scene<p>Address:3/4";
    // Empty addresses still show their labels, with nothing after the colon.
    QTest::newRow("dimming knx empty") << "dimming" << 0
                                       << "type:dimming<p>switch addr.:<p>dimming addr.:<p>status addr.:";
    QTest::newRow("curtain knx") << "curtain" << 0 << "type:curtain<p>travel addr.:1/1/1<p>stop addr.:1/1/2";
    QTest::newRow("curtain rs485") << "curtain" << 50 << "type:curtain<p>Address:3/4";
    // The custom button lists as many telegram addresses as num, and a fresh one shows a single
    // telegram.
    QTest::newRow("custom knx one") << "custom" << 0 << "type:customize<p>telegram 1 addr.:4/0/1";
    QTest::newRow("custom knx three") << "custom3" << 0
                                      << "type:customize<p>telegram 1 addr.:4/0/1<p>telegram 2 addr.:4/0/2"
                                         "<p>telegram 3 addr.:4/0/3";
    QTest::newRow("custom rs485") << "custom" << 50 << "type:customize<p>Address:3/4";
}

void tst_ButtonItems::tooltips()
{
    QFETCH(QString, kind);
    QFETCH(int, panelType);
    QFETCH(QString, tooltip);

    QGraphicsScene scene(0, 0, 320, 240);
    NodeUI *item = nullptr;
    if (kind == "switch") {
        auto *s = new SwitchUI(panel(panelType));
        s->m_parameter.knx.addr_write = QStringLiteral("1/1/1");
        s->m_parameter.knx.addr_read = QStringLiteral("1/1/2");
        s->m_parameter.addr = QStringLiteral("3/4");
        item = s;
    } else if (kind == "scene") {
        auto *s = new SceneUI(panel(panelType));
        s->m_parameter.group_add = QStringLiteral("1/2/3");
        s->m_parameter.addr = QStringLiteral("3/4");
        item = s;
    } else if (kind == "dimming") {
        item = new DimmingUI(panel(panelType));
    } else if (kind == "curtain") {
        auto *c = new CurtainUI(panel(panelType));
        c->m_parameter.base.travel_addr = QStringLiteral("1/1/1");
        c->m_parameter.base.stop_addr = QStringLiteral("1/1/2");
        c->m_parameter.base.addr = QStringLiteral("3/4");
        item = c;
    } else {
        auto *c = new CustomUI(panel(panelType));
        for (int i = 0; i < 6; ++i)
            c->m_parameter.telegram.list[i].addr = QStringLiteral("4/0/%1").arg(i + 1);
        c->m_parameter.addr = QStringLiteral("3/4");
        if (kind == "custom3")
            c->m_parameter.num = 3;
        item = c;
    }
    scene.addItem(item);
    // Entering the item with the mouse sets both the tooltip text and the open-hand cursor.
    hover(scene, item, QEvent::GraphicsSceneHoverEnter, QPointF(1, 1));
    QCOMPARE(item->toolTip(), tooltip);
    QCOMPARE(item->cursor().shape(), Qt::OpenHandCursor);
}

void tst_ButtonItems::arrowKeysMoveAndClamp_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPointF>("expected");

    // This is the lowest y at which a 60-pixel item stays above the caption strip, so a Down key
    // there must not move it.
    const qreal bottom = 240 - 60 - captionHeight();
    // Each arrow key moves by 3 pixels: 20 - 4 x 3 = 8. From x 1 the item stops at 0, and from 259
    // at 260 (320 - 60).
    QTest::newRow("left four times") << QPointF(20, 20) << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}
                                     << QPointF(8, 20);
    QTest::newRow("left at the edge") << QPointF(1, 20) << QList<int>{Qt::Key_Left} << QPointF(0, 20);
    QTest::newRow("up and right") << QPointF(20, 20) << QList<int>{Qt::Key_Up, Qt::Key_Right} << QPointF(23, 17);
    QTest::newRow("right at the edge") << QPointF(259, 20) << QList<int>{Qt::Key_Right} << QPointF(260, 20);
    QTest::newRow("down at the bottom") << QPointF(20, bottom) << QList<int>{Qt::Key_Down} << QPointF(20, bottom);
    QTest::newRow("letter does not move") << QPointF(20, 20) << QList<int>{Qt::Key_A} << QPointF(20, 20);
}

void tst_ButtonItems::arrowKeysMoveAndClamp()
{
    QFETCH(QPointF, start);
    QFETCH(QList<int>, keys);
    QFETCH(QPointF, expected);

    // The same keys for every button kind that has them.
    QGraphicsScene scene(0, 0, 320, 240);
    const QList<NodeUI *> items = {new SwitchUI(panel(0)), new SceneUI(panel(0)), new DimmingUI(panel(0)),
                                   new CurtainUI(panel(0)), new CustomUI(panel(0))};
    for (NodeUI *item : items) {
        item->setImage(picture(m_dir, QSize(60, 60)));
        scene.addItem(item);
        item->setPos(start);
        item->updatePos();
        for (int k : keys)
            key(scene, item, k);
        QCOMPARE(item->pos(), expected);
        // The record must be reachable as a Qt property named m_parameter on every kind.
        QCOMPARE(item->property("m_parameter").isValid(), true);
    }
    // Moving with the keys also updates the stored record; the curtain keeps its position in
    // base.pos.
    QCOMPARE(static_cast<SwitchUI *>(items[0])->m_parameter.pos, expected);
    QCOMPARE(static_cast<CurtainUI *>(items[3])->m_parameter.base.pos, expected);
}

void tst_ButtonItems::anyKeyReportsPressAndChange()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new SceneUI(panel(0));
    scene.addItem(item);
    QSignalSpy press(item, &NodeUI::ePressUI);
    QSignalSpy change(item, &NodeUI::eChange);
    // Even a letter that moves nothing emits ePressUI and eChange once each.
    key(scene, item, Qt::Key_A);
    QCOMPARE(press.count(), 1);
    QCOMPARE(change.count(), 1);
}

void tst_ButtonItems::dimmingFunctionFollowsMode()
{
    DimmingUI item(panel(50));
    QCOMPARE(item.m_parameter.function, QStringLiteral("11/03"));

    // The property tree writes the mode in place; the item's own update re-derives the code.
    item.m_parameter.mode = 1;
    item.itemClickedUpdate();
    QCOMPARE(item.m_parameter.function, QStringLiteral("11/02"));

    // A paste derives it too, whatever code the list carried.
    QStringList list = item.toStringList();
    // On RS485, index 8 holds the function (7 is the address), so this puts in a code that does
    // not match mode 1.
    list[8] = QStringLiteral("11/03");
    DimmingUI pasted(panel(50));
    QVERIFY(pasted.fromStringList(list));
    QCOMPARE(pasted.m_parameter.function, QStringLiteral("11/02"));

    // Any other mode keeps the code it has.
    item.m_parameter.mode = 5;
    item.m_parameter.function = QStringLiteral("11/07");
    item.itemClickedUpdate();
    QCOMPARE(item.m_parameter.function, QStringLiteral("11/07"));
}

void tst_ButtonItems::dimmingDoubleClickOpensNothing()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new DimmingUI(panel(0));
    scene.addItem(item);
    QSignalSpy press(item, &NodeUI::ePressUI);
    // A double click on a dimming item emits no ePressUI.
    mouse(scene, item, QEvent::GraphicsSceneMouseDoubleClick);
    QCOMPARE(press.count(), 0);
}

void tst_ButtonItems::curtainSaveDerivesButtonImages()
{
    CurtainUI item(panel(0));
    QSignalSpy change(&item, &NodeUI::eChange);
    Curtain_S r = item.m_parameter;
    // Each node image is derived from the base icon by putting o_, c_ or s_ before its file name
    // in the same folder. Any image set earlier, like elsewhere.png, is overwritten.
    r.base.icon = QStringLiteral(":/images/F/curtain/b.png");
    r.part.open.image = QStringLiteral("elsewhere.png");
    item.sEditSave(r);
    QCOMPARE(item.m_parameter.part.open.image, QStringLiteral(":/images/F/curtain/o_b.png"));
    QCOMPARE(item.m_parameter.part.close.image, QStringLiteral(":/images/F/curtain/c_b.png"));
    QCOMPARE(item.m_parameter.part.stop.image, QStringLiteral(":/images/F/curtain/s_b.png"));
    QCOMPARE(change.count(), 1);
}

void tst_ButtonItems::curtainDoubleClickShowsItsOwnSubPage()
{
    QPointer<FakeCurtainPage> page;
    // The factory must be set before the item is built, because the sub-page is made then. It is
    // cleared right afterwards so later curtains do not use it. The QPointer turns null once the
    // page is deleted.
    CurtainUI::setSubPageFactory([&page](Curtain_S *record) {
        page = new FakeCurtainPage(record);
        return page.data();
    });
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new CurtainUI(panel(0));
    CurtainUI::setSubPageFactory(nullptr);
    scene.addItem(item);
    QVERIFY(page);
    QCOMPARE(page->record, &item->m_parameter);
    QCOMPARE(item->secondScene(), page.data());
    // By the time the item is on the scene, its sub-page has been refreshed at least once.
    QVERIFY(page->refreshes >= 1);

    QSignalSpy shown(item, &CurtainUI::eDoubleClick);
    QSignalSpy press(item, &NodeUI::ePressUI);
    // A release that follows a double click shows the sub-page once and emits no ePressUI; the
    // next plain release emits ePressUI and shows nothing more.
    mouse(scene, item, QEvent::GraphicsSceneMouseDoubleClick);
    const int pressesBefore = press.count();
    mouse(scene, item, QEvent::GraphicsSceneMouseRelease);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).value<QGraphicsScene *>(), page.data());
    QCOMPARE(press.count(), pressesBefore); // that release is no move
    mouse(scene, item, QEvent::GraphicsSceneMouseRelease);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(press.count(), pressesBefore + 1);

    // A save re-applies the button type on the sub-page; the sub-page's requests travel on.
    item->itemClickedUpdate();
    QCOMPARE(page->types, QList<int>{1});
    QSignalSpy back(item, &CurtainUI::eShowCurrentPage);
    // eShowCurrentPage from the sub-page is sent on as the item's own signal.
    emit page->eShowCurrentPage();
    QCOMPARE(back.count(), 1);

    // The item owns its sub-page.
    delete item;
    QVERIFY(page.isNull());
}

QTEST_MAIN(tst_ButtonItems)
#include "tst_buttonitems.moc"
