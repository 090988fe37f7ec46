/*
 * Tests the two address-choice dialogs: dialogFor opens GroupAddrSelectDialog for a KNX panel and
 * AddrSelectWid for an RS485 one. Each data row builds two copies of one control through an
 * Assignment. The dialog edits one copy; the other is changed by hand to what OK should store.
 * Comparing the whole records makes a write to any other field fail the row. Other tests read the
 * slot widget's rows, the red preview labels, the header grid, the titles, and the stored length
 * code under a bracketing translator. initTestCase gives PanelParameter its catalogue and a KNX
 * panel before any control is built, and cleanup closes every top-level window after each row.
 */
#include "addressfixture.h"

#include "addresses/addrselectwid.h"
#include "addresses/addrslotwidget.h"
#include "addresses/groupaddrselectdialog.h"
#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/catalogueui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "model/panelparameter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace AddressFixture;

namespace {

// A control kind with its record prepared, and the change that OK should make to it.
struct Assignment
{
    // Builds a fresh control with its record prepared; it is called twice per row, so the edited
    // copy and the expected copy start out equal.
    std::function<NodeUI *()> make;
    // Applies to the expected copy the edit that OK should make; for unchanged rows it does
    // nothing.
    std::function<void(NodeUI *)> change;
    // Compares the two records with their operator==, cast back to the concrete Kind, since NodeUI
    // alone does not reach m_parameter.
    std::function<bool(NodeUI *, NodeUI *)> sameRecord;
};

// The type of Kind's m_parameter, so prepare and change lambdas take the record itself by
// reference.
template <class Kind>
using Record = decltype(Kind::m_parameter);

template <class Kind>
Assignment assignment(const Panel_S &panel, std::function<void(Record<Kind> &)> prepare,
                      std::function<void(Record<Kind> &)> change)
{
    // The static_casts hold because make creates a Kind and the other two lambdas only receive
    // items that make produced.
    return Assignment{
        [panel, prepare] {
            auto *item = new Kind(panel);
            prepare(item->m_parameter);
            return static_cast<NodeUI *>(item);
        },
        [change](NodeUI *item) { change(static_cast<Kind *>(item)->m_parameter); },
        [](NodeUI *a, NodeUI *b) { return static_cast<Kind *>(a)->m_parameter == static_cast<Kind *>(b)->m_parameter; }};
}

// A row where OK must store nothing: the expected copy keeps exactly the prepared record.
template <class Kind>
Assignment unchanged(const Panel_S &panel, std::function<void(Record<Kind> &)> prepare = [](Record<Kind> &) {})
{
    return assignment<Kind>(panel, prepare, [](Record<Kind> &) {});
}

// Chooses by bus family through BusFormat::isKnx on the panel type. For example, knx() (type 0)
// gets GroupAddrSelectDialog and rs485() (type 50) gets AddrSelectWid. The caller owns the dialog.
AddrChoiceDialog *dialogFor(NodeUI *item, const QString &text)
{
    if (BusFormat::isKnx(item->panel().panel_type))
        return new GroupAddrSelectDialog(item, text);
    return new AddrSelectWid(item, text);
}

// Matches the exact button text, so under BracketTranslator the caller must ask for "[OK]";
// returns nullptr when no button matches.
QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Reads row 0 of the first group box's grid as the column headers, expecting a QLabel in every
// cell of that row; a dialog without a group box gives an empty list.
QStringList headers(QWidget *dialog)
{
    QStringList texts;
    if (auto *box = dialog->findChild<QGroupBox *>()) {
        auto *grid = qobject_cast<QGridLayout *>(box->layout());
        for (int column = 0; column < grid->columnCount(); ++column)
            texts << qobject_cast<QLabel *>(grid->itemAtPosition(0, column)->widget())->text();
    }
    return texts;
}


} // namespace

// Lets QTest::addColumn and QFETCH carry Assignment values through the data table.
Q_DECLARE_METATYPE(Assignment)

class tst_AddrChoiceDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void okWritesOnlyTheChosenObject_data();
    void okWritesOnlyTheChosenObject();
    void previewShowsWhatOkStores();
    void customListsItsTelegramsInUse_data();
    void customListsItsTelegramsInUse();
    void dialogsNameTheirFamily();
    void translatedNamesDoNotChangeTheStoredCode();
};

void tst_AddrChoiceDialogs::initTestCase()
{
    // The catalogue file must be set before any control is constructed, since controls take their
    // defaults while being built.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance()->setPanel(knx());
}

void tst_AddrChoiceDialogs::cleanup()
{
    // Runs after every row, so a dialog left open by one row cannot be found by openWindow in the
    // next.
    closeAll();
}

void tst_AddrChoiceDialogs::okWritesOnlyTheChosenObject_data()
{
    QTest::addColumn<Assignment>("expected");
    QTest::addColumn<int>("slot"); // -1: the slot checked when the dialog opens
    // The row text as the address list carries it: "address;length;name" for KNX, "address;name"
    // for RS485.
    QTest::addColumn<QString>("dropped");
    // True when OK must store, emit eSetOver and accept; false when OK must close like Cancel.
    QTest::addColumn<bool>("written");

    const Panel_S k = knx();
    // Both objects start with other addresses and length 2, which the preview shows as "4 Bit", so
    // a write to the wrong object or a changed length shows in the comparison.
    const auto switchRecord = [](Switch_S &r) {
        r.knx.addr_write = "9/9/9";
        r.knx.addr_read = "8/8/8";
        r.knx.length = 2;
    };
    // The float length is refused: the address lands in the object checked at opening and the
    // length stays 2.
    QTest::newRow("switch, float refused by the object")
        << assignment<SwitchUI>(k, switchRecord, [](Switch_S &r) { r.knx.addr_write = "1/2/3"; }) << -1
        << "1/2/3;2 Byte(float);X" << true;
    // Slot 1 is the status object; "1 Byte" is stored as length 4 and the shared length changes
    // with it.
    QTest::newRow("switch status with 1 Byte")
        << assignment<SwitchUI>(k, switchRecord, [](Switch_S &r) {
               r.knx.addr_read = "1/2/3";
               r.knx.length = 4;
           })
        << 1 << "1/2/3;1 Byte;X" << true;
    // A text with no length field writes the address alone.
    QTest::newRow("switch, length missing")
        << assignment<SwitchUI>(k, switchRecord, [](Switch_S &r) { r.knx.addr_write = "1/2/3"; }) << 0 << "1/2/3"
        << true;
    const auto dimmingRecord = [](Dimming_S &r) {
        r.knx.switch_addr = "9/9/9";
        r.knx.switch_length = 2;
        r.knx.dimming_length = 0;
        r.knx.status_length = 0;
    };
    // The dimming value slot stores 4, the code that "1 Byte" gets elsewhere, although "1 Bit" was
    // dropped.
    QTest::newRow("dimming value is stored as one byte")
        << assignment<DimmingUI>(k, dimmingRecord, [](Dimming_S &r) {
               r.knx.dimming_addr = "1/2/3";
               r.knx.dimming_length = 4;
           })
        << 1 << "1/2/3;1 Bit;X" << true;
    // The status slot also stores 4, although "2 Byte" was dropped.
    QTest::newRow("dimming status is stored as one byte")
        << assignment<DimmingUI>(k, dimmingRecord, [](Dimming_S &r) {
               r.knx.status_addr = "1/2/3";
               r.knx.status_length = 4;
           })
        << 2 << "1/2/3;2 Byte;X" << true;
    // The switch slot takes the dropped length: "2 Byte" becomes 5, the same code the translator
    // test checks.
    QTest::newRow("dimming switch with 2 Byte")
        << assignment<DimmingUI>(k, dimmingRecord, [](Dimming_S &r) {
               r.knx.switch_addr = "1/2/3";
               r.knx.switch_length = 5;
           })
        << 0 << "1/2/3;2 Byte;X" << true;
    // The stop object has no length of its own: "1 Bit" is written as 0 into the shared
    // base.length, replacing 3.
    QTest::newRow("curtain stop")
        << assignment<CurtainUI>(
               k, [](Curtain_S &r) { r.base.length = 3; },
               [](Curtain_S &r) {
                   r.base.stop_addr = "1/2/3";
                   r.base.length = 0;
               })
        << 1 << "1/2/3;1 Bit;X" << true;
    // The slider sends one byte, whatever was dropped, and has travel objects of its own.
    const auto slider = [](Curtain_S &r) {
        r.part.curtain_type = 2;
        r.base.length = 4;
        r.base.button_length = 1;
    };
    // The default slot here is the first travel object, and base.length keeps 4 despite the
    // dropped "1 Bit".
    QTest::newRow("curtain slider, travel set keeps one byte")
        << assignment<CurtainUI>(k, slider, [](Curtain_S &r) { r.base.slide_addr1 = "1/2/3"; }) << -1 << "1/2/3;1 Bit;X"
        << true;
    // The blind icon makes slot 3 the angle status, written to slide_addr4 with the length kept.
    QTest::newRow("curtain blind slider, angle status") << assignment<CurtainUI>(
        k,
        [slider](Curtain_S &r) {
            slider(r);
            r.base.icon = ":/curtain/blind0.png";
        },
        [](Curtain_S &r) { r.base.slide_addr4 = "1/2/3"; })
                                                        << 3 << "1/2/3;2 Byte;X" << true;
    // The scene text has an empty name; "6 Bit" is stored as 3 in the scene's own length.
    QTest::newRow("scene")
        << assignment<SceneUI>(
               k, [](Scene_S &) {},
               [](Scene_S &r) {
                   r.group_add = "1/2/3";
                   r.length = 3;
               })
        << 0 << "1/2/3;6 Bit;" << true;
    // With two telegrams in use, slot 1 is the second telegram, and "2 Byte(float)" is stored
    // there as 8.
    QTest::newRow("custom telegram 2 of 2 takes float")
        << assignment<CustomUI>(
               k, [](Customize_S &r) { r.num = 2; },
               [](Customize_S &r) {
                   r.telegram.list[1].addr = "1/2/3";
                   r.telegram.list[1].length = 8;
               })
        << 1 << "1/2/3;2 Byte(float);X" << true;
    // num asks for six telegrams but the list holds two; slot 1 still maps to the second entry and
    // writes it.
    QTest::newRow("custom short of telegrams offers those it has")
        << assignment<CustomUI>(
               k,
               [](Customize_S &r) {
                   r.num = 6;
                   r.telegram.list = r.telegram.list.mid(0, 2);
               },
               [](Customize_S &r) {
                   r.telegram.list[1].addr = "1/2/3";
                   r.telegram.list[1].length = 4;
               })
        << 1 << "1/2/3;1 Byte;X" << true;
    // With no telegram in use, OK stores nothing and the dialog is rejected.
    QTest::newRow("custom without a telegram in use takes nothing")
        << unchanged<CustomUI>(k, [](Customize_S &r) { r.num = 0; }) << -1 << "1/2/3;1 Byte;X" << false;
    // Slot 3 is the cool-mode set object; "1 Bit" replaces its length 4 with 0.
    QTest::newRow("thermostat cool-mode set with 1 Bit")
        << assignment<ThermostatUI>(
               k, [](Thermostat_S &r) { r.objects.modes.button_mode_cool.set.length = 4; },
               [](Thermostat_S &r) {
                   r.objects.modes.button_mode_cool.set.addr = "1/2/3";
                   r.objects.modes.button_mode_cool.set.length = 0;
               })
        << 3 << "1/2/3;1 Bit;X" << true;
    // The indoor temperature takes the address only; its length is left as prepared.
    QTest::newRow("thermostat indoor temperature takes the address only")
        << assignment<ThermostatUI>(
               k, [](Thermostat_S &) {},
               [](Thermostat_S &r) { r.objects.measure.temperature_indoor_status.addr = "1/2/3"; })
        << 0 << "1/2/3;1 Bit;X" << true;
    // With the fan's auto mode enabled, slot 37 is the manual fan status object.
    QTest::newRow("thermostat fan manual status")
        << assignment<ThermostatUI>(
               k, [](Thermostat_S &r) { r.fan_mode_auto_enable = 1; },
               [](Thermostat_S &r) {
                   r.objects.modes.obj_fan_mode_manual.status.addr = "1/2/3";
                   r.objects.modes.obj_fan_mode_manual.status.length = 4;
               })
        << 37 << "1/2/3;1 Byte;X" << true;
    // With two pages, slot 7 is page 2, function 2; only the address is written.
    QTest::newRow("air meter page 2 function 2")
        << assignment<AirMeterUi>(
               k, [](AirMeter_S &r) { r.page_num = 2; },
               [](AirMeter_S &r) { r.pages[1].functions[1].addr = "1/2/3"; })
        << 7 << "1/2/3;1 Byte;X" << true;
    // page_num claims four pages but only one exists, so slot 7 has no record behind it and
    // nothing is stored.
    QTest::newRow("air meter short of pages")
        << unchanged<AirMeterUi>(k,
                                 [](AirMeter_S &r) {
                                     r.page_num = 4;
                                     r.pages = r.pages.mid(0, 1);
                                 })
        << 7 << "1/2/3;1 Byte;X" << false;
    // Work mode 2 makes slot 10 the set object of the first mode entry; "1 Byte" is stored as 4.
    QTest::newRow("air condition mode 1 set with 1 Byte")
        << assignment<AirCondictionUI>(
               k, [](Aircondiction &r) { r.mode_obj.workmode = 2; },
               [](Aircondiction &r) {
                   r.mode_objects[0].obj_set_addr = "1/2/3";
                   r.mode_objects[0].obj_set_len = 4;
               })
        << 10 << "1/2/3;1 Byte;X" << true;
    // Enabling up-down puts it at slot 3; it takes the address without a length.
    QTest::newRow("air condition up-down takes the address only")
        << assignment<AirCondictionUI>(
               k, [](Aircondiction &r) { r.temp_setting.workmode_temp_updown = 1; },
               [](Aircondiction &r) { r.temp_setting.obj_set_temp_updown_addr = "1/2/3"; })
        << 3 << "1/2/3;1 Byte;X" << true;
    // The volume type follows the dropped length here: "1 Byte" sets it to 1, and the "1 Bit" row
    // below sets it back to 0.
    QTest::newRow("music volume with 1 Byte")
        << assignment<BgMusicUI>(
               k, [](Background_Music &r) { r.volume_obj.volum_type = 0; },
               [](Background_Music &r) {
                   r.volume_obj.obj_set_volum_addr = "1/2/3";
                   r.volume_obj.volum_type = 1;
               })
        << 9 << "1/2/3;1 Byte;X" << true;
    // On the status object a float drop leaves the type at 1.
    QTest::newRow("music volume keeps its type for float")
        << assignment<BgMusicUI>(
               k, [](Background_Music &r) { r.volume_obj.volum_type = 1; },
               [](Background_Music &r) { r.volume_obj.obj_status_volum_addr = "1/2/3"; })
        << 10 << "1/2/3;2 Byte(float);X" << true;
    QTest::newRow("music volume with 1 Bit")
        << assignment<BgMusicUI>(
               k, [](Background_Music &r) { r.volume_obj.volum_type = 1; },
               [](Background_Music &r) {
                   r.volume_obj.obj_set_volum_addr = "1/2/3";
                   r.volume_obj.volum_type = 0;
               })
        << 9 << "1/2/3;1 Bit;X" << true;
    // With the white channel enabled, the slot checked at opening is the white set object.
    QTest::newRow("rgb white set")
        << assignment<RgbUI>(
               k,
               [](Rgb_knx &r) {
                   r.RGB_obj_type = 1;
                   r.RGB_white_channel_enable = 1;
               },
               [](Rgb_knx &r) { r.RGB_addr_white_channel_set = "1/2/3"; })
        << -1 << "1/2/3;1 Byte;X" << true;
    // Without white, the default slot is the one-object setting.
    QTest::newRow("rgb one object without white starts at its setting object")
        << assignment<RgbUI>(
               k, [](Rgb_knx &r) { r.RGB_obj_type = 1; }, [](Rgb_knx &r) { r.RGB_addr_one_obj_set = "1/2/3"; })
        << -1 << "1/2/3;1 Byte;X" << true;
    // A text with an empty address is refused, as on RS485 below.
    QTest::newRow("knx text starting with a semicolon") << unchanged<SwitchUI>(k, switchRecord) << -1 << ";1 Bit;X"
                                                         << false;

    const Panel_S r = rs485();
    // Only the RS485 address s.addr changes; the KNX address written by prepare must survive the
    // RS485 dialog.
    QTest::newRow("rs485 switch") << assignment<SwitchUI>(
        r, [](Switch_S &s) { s.knx.addr_write = "1/1/1"; }, [](Switch_S &s) { s.addr = "12/7"; })
                                  << -1 << "12/7;Pump" << true;
    // A text without a name field is still accepted.
    QTest::newRow("rs485 curtain without a name")
        << assignment<CurtainUI>(r, [](Curtain_S &) {}, [](Curtain_S &c) { c.base.addr = "12/7"; }) << -1 << "12/7"
        << true;
    // The RS485 custom control keeps one address for all its telegrams, in c.addr.
    QTest::newRow("rs485 custom")
        << assignment<CustomUI>(r, [](Customize_S &) {}, [](Customize_S &c) { c.addr = "3/4"; }) << 0 << "3/4;x" << true;
    // The temperature up-down object is slot 3 on RS485.
    QTest::newRow("rs485 air condition temperature")
        << assignment<AirCondictionUI>(
               r, [](Aircondiction &a) { a.rs485.mode_addr = "1/1"; },
               [](Aircondiction &a) { a.rs485.temp_up_down_addr = "12/7"; })
        << 3 << "12/7;Pump" << true;
    // Music select, source and volume sit at slots 1, 4 and 5 on RS485.
    QTest::newRow("rs485 music select")
        << assignment<BgMusicUI>(r, [](Background_Music &) {},
                                 [](Background_Music &m) { m.rs485_addr.music_former_next_addr = "12/7"; })
        << 1 << "12/7;x" << true;
    QTest::newRow("rs485 music source")
        << assignment<BgMusicUI>(r, [](Background_Music &) {},
                                 [](Background_Music &m) { m.rs485_addr.source_addr = "12/7"; })
        << 4 << "12/7;x" << true;
    QTest::newRow("rs485 music volume")
        << assignment<BgMusicUI>(r, [](Background_Music &) {},
                                 [](Background_Music &m) { m.rs485_addr.volume_addr = "12/7"; })
        << 5 << "12/7;x" << true;
    // A leading semicolon means an empty address: nothing is stored.
    QTest::newRow("rs485 text starting with a semicolon")
        << unchanged<SwitchUI>(r, [](Switch_S &s) { s.addr = "1/1"; }) << -1 << ";Pump" << false;
    // The RS485 thermostat has no field for the dialog to write, so OK rejects.
    QTest::newRow("rs485 thermostat has no address to set") << unchanged<ThermostatUI>(r) << -1 << "12/7;x" << false;
}

// OK writes the dropped address, and the length where the object takes it, into the
// chosen object of the live record, and nothing else; when nothing is written it closes
// like Cancel and tells nobody.
void tst_AddrChoiceDialogs::okWritesOnlyTheChosenObject()
{
    QFETCH(Assignment, expected);
    QFETCH(int, slot);
    QFETCH(QString, dropped);
    QFETCH(bool, written);

    // Two independent copies: item is edited by the dialog, after receives the hand-made change
    // and is the expected result.
    QScopedPointer<NodeUI> item(expected.make());
    QScopedPointer<NodeUI> after(expected.make());
    expected.change(after.data());
    // QScopedPointer owns the dialog; the spy must exist before OK so the eSetOver emitted during
    // the click is counted.
    QScopedPointer<AddrChoiceDialog> dialog(dialogFor(item.data(), dropped));
    QSignalSpy over(dialog.data(), &AddrChoiceDialog::eSetOver);
    // Shown so the test can check that OK hides it again.
    dialog->show();
    // Slot -1 keeps whatever slot the dialog checked on opening, which is part of what these rows
    // test.
    if (slot >= 0) {
        QVERIFY(dialog->slotWidget());
        QVERIFY(slot < dialog->slotWidget()->slotCount());
        dialog->slotWidget()->slotButton(slot)->click();
        QCOMPARE(dialog->slotWidget()->checkedObject(), slot);
    }
    button(dialog.data(), QStringLiteral("OK"))->click();

    // The whole record is compared, so writes to any other object fail the row.
    QVERIFY(expected.sameRecord(item.data(), after.data()));
    QCOMPARE(over.count(), written ? 1 : 0);
    // A row with nothing written must end as Rejected, like Cancel.
    QCOMPARE(dialog->result(), written ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(!dialog->isVisible());
}

void tst_AddrChoiceDialogs::previewShowsWhatOkStores()
{
    SwitchUI lamp(knx());
    lamp.m_parameter.knx.addr_write = QStringLiteral("9/9/9");
    lamp.m_parameter.knx.addr_read = QStringLiteral("8/8/8");
    lamp.m_parameter.knx.length = 2;
    // Each row reads "name address length"; shown() appends "(red)" to a label that previews what
    // OK would store.
    const auto rows = [](AddrChoiceDialog &dialog) {
        QStringList texts;
        AddrSlotWidget *list = dialog.slotWidget();
        for (int i = 0; i < list->slotCount(); ++i)
            texts << list->slotButton(i)->text() + QLatin1Char(' ') + shown(list->addressLabel(i)) + QLatin1Char(' ')
                         + shown(list->lengthLabel(i));
        return texts;
    };

    // A length the switch cannot take leaves its stored one, shown in black.
    GroupAddrSelectDialog refused(&lamp, QStringLiteral("1/2/3;2 Byte(float);X"));
    // The refused float length leaves stored length 2, shown black as "4 Bit"; only the address is
    // previewed in red.
    QCOMPARE(rows(refused), QStringList({"switch 1/2/3 (red) 4 Bit", "status 8/8/8 4 Bit"}));

    // Both objects share the length: both rows preview it.
    GroupAddrSelectDialog taken(&lamp, QStringLiteral("1/2/3;2 Byte;X"));
    // The switch and status objects share one length field, so both rows preview "2 Byte".
    QCOMPARE(rows(taken), QStringList({"switch 1/2/3 (red) 2 Byte (red)", "status 8/8/8 2 Byte (red)"}));
    taken.slotWidget()->slotButton(1)->click();
    // Moving the check to status moves the address preview; the switch row shows its stored 9/9/9
    // again.
    QCOMPARE(rows(taken), QStringList({"switch 9/9/9 2 Byte (red)", "status 1/2/3 (red) 2 Byte (red)"}));
    // Clicking slots only changes the preview; the record stays untouched until OK.
    QCOMPARE(lamp.m_parameter.knx.addr_write, QStringLiteral("9/9/9"));

    // The dimming value and its status are one byte whatever their record or the drop says.
    DimmingUI dimmer(knx());
    dimmer.m_parameter.knx.switch_addr = QStringLiteral("7/7/7");
    dimmer.m_parameter.knx.dimming_length = 0;
    dimmer.m_parameter.knx.switch_length = 1;
    // The dropped "2 Byte" does not reach the dimming row: its length shows a fixed "1 Byte" in
    // black, and the status row shows an empty address.
    GroupAddrSelectDialog dimming(&dimmer, QStringLiteral("1/2/3;2 Byte;X"));
    dimming.slotWidget()->slotButton(1)->click();
    QCOMPARE(rows(dimming), QStringList({"switch 7/7/7 2 Bit", "dimming 1/2/3 (red) 1 Byte",
                                         "dimming status  1 Byte"}));
}

void tst_AddrChoiceDialogs::customListsItsTelegramsInUse_data()
{
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("shown");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("six") << 6 << 6;
}

void tst_AddrChoiceDialogs::customListsItsTelegramsInUse()
{
    QFETCH(int, inUse);
    QFETCH(int, shown);
    CustomUI custom(knx());
    custom.m_parameter.num = inUse;
    GroupAddrSelectDialog dialog(&custom, QStringLiteral("1/2/3;1 Bit;X"));
    AddrSlotWidget *list = dialog.slotWidget();
    // The custom dialog always builds six slots and hides those beyond num; with num 0 every slot
    // is hidden, yet slot 0 stays checked.
    QCOMPARE(list->slotCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(list->isSlotVisible(i), i < shown);
        QCOMPARE(list->slotButton(i)->text(), QStringLiteral("group addr. %1").arg(i + 1));
    }
    QCOMPARE(list->checkedObject(), 0);
}

void tst_AddrChoiceDialogs::dialogsNameTheirFamily()
{
    SwitchUI knxSwitch(knx());
    GroupAddrSelectDialog knxDialog(&knxSwitch, QStringLiteral("1/2/3;1 Bit;X"));
    QCOMPARE(knxDialog.windowTitle(), QStringLiteral("Group addr. select"));
    QCOMPARE(knxDialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(knxDialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(headers(&knxDialog), QStringList({"select", "group addr.", "data length"}));
    // getParentType reports the control's Type; the catalogue below, which takes no address,
    // reports 0.
    QCOMPARE(knxDialog.getParentType(), int(SwitchUI::Type));

    SwitchUI rs485Switch(rs485());
    AddrSelectWid rs485Dialog(&rs485Switch, QStringLiteral("12/7;Pump"));
    QCOMPARE(rs485Dialog.windowTitle(), QStringLiteral("Addr. select"));
    QCOMPARE(headers(&rs485Dialog), QStringList({"select", "Address"}));
    // The RS485 dialog previews the dropped address in red on its first row.
    QCOMPARE(shown(rs485Dialog.slotWidget()->addressLabel(0)), QStringLiteral("12/7 (red)"));

    // A control that takes no address offers only the buttons.
    CatalogueUi catalogue(knx(), 0);
    GroupAddrSelectDialog none(&catalogue, QStringLiteral("1/2/3;1 Bit;X"));
    QVERIFY(!none.slotWidget());
    QVERIFY(!none.findChild<QRadioButton *>());
    QVERIFY(button(&none, QStringLiteral("OK")) && button(&none, QStringLiteral("Cancel")));
    QCOMPARE(none.getParentType(), 0);
}

// Whatever language the labels speak, the code stored comes from the dropped text.
void tst_AddrChoiceDialogs::translatedNamesDoNotChangeTheStoredCode()
{
    BracketTranslator translator;
    // Installed before the dialogs are built so their labels and buttons pass through it, and
    // removed before the records are compared.
    QCoreApplication::installTranslator(&translator);
    SwitchUI lamp(knx());
    DimmingUI dimmer(knx());
    GroupAddrSelectDialog lampDialog(&lamp, QStringLiteral("1/2/3;2 Byte;X"));
    QCOMPARE(lampDialog.slotWidget()->lengthLabel(0)->text(), QStringLiteral("[2 Byte]"));
    GroupAddrSelectDialog dimmerDialog(&dimmer, QStringLiteral("1/2/3;1 Bit;X"));
    dimmerDialog.slotWidget()->slotButton(1)->click();
    // The dimming slot's length label reads "1 Byte" although "1 Bit" was dropped.
    QCOMPARE(dimmerDialog.slotWidget()->lengthLabel(1)->text(), QStringLiteral("[1 Byte]"));
    button(&lampDialog, QStringLiteral("[OK]"))->click();
    button(&dimmerDialog, QStringLiteral("[OK]"))->click();
    QCoreApplication::removeTranslator(&translator);
    // The stored codes come from the dropped text, not the bracketed labels: "2 Byte" gives 5 and
    // the dimming value gives 4.
    QCOMPARE(lamp.m_parameter.knx.length, 5);
    QCOMPARE(dimmer.m_parameter.knx.dimming_length, 4);
}

// QTEST_MAIN creates a QApplication, which the dialogs and top-level window lookups need.
QTEST_MAIN(tst_AddrChoiceDialogs)
#include "tst_addrchoicedialogs.moc"
