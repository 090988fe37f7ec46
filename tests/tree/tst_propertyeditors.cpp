/*
 * Tests in-place editing in the property tree. Each test builds a ProbeTree for a panel type (3 is
 * used as a KNX panel, 53 as RS485), makes an item with KindItems::make or directly, may change
 * its record first, shows it with sViewUI, then opens a row's column-1 editor by its label path,
 * changes it and ends the edit with commit, a key or a focus-out event. Most tests then settle,
 * since the tree's rebuild and its message boxes are queued, and read the record back.
 * ScriptedMessages records the boxes instead of showing them, and wire links item and tree where a
 * rebuild is needed.
 */
#include "kinditems.h"
#include "scriptedseams.h"
#include "treefixture.h"
#include "fields/fieldhint.h"
#include "fields/fieldmark.h"
#include "tree/treedelegate.h"
#include "tree/treewidgetitem.h"

#include <QComboBox>
#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

using namespace KindItems;
using namespace TreeFixture;

using Edit = std::function<void(QWidget *)>;
// Lets an Edit closure travel as a QTest data column, like Setup and Read.
Q_DECLARE_METATYPE(Edit)

// In-place edits of the property tree: each editor kind writes its field into the live
// record and the item redraws from it; addresses are checked; an edit never rebuilds the
// rows or shows a box from inside its own commit, never writes into a deleted record and
// never changes a value the person did not change.
class tst_PropertyEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void editWritesRecord_data();
    void editWritesRecord();
    void nameEditRedrawsCaption();
    void addressCheck_data();
    void addressCheck();
    void refusedKeyShowsTheRule_data();
    void refusedKeyShowsTheRule();
    void incompleteAddressLeftByFocusLossIsReported_data();
    void incompleteAddressLeftByFocusLossIsReported();
    void keyEndingARefusedEditKeepsTheText_data();
    void keyEndingARefusedEditKeepsTheText();
    void typedNumberOutOfRangeIsRefused_data();
    void typedNumberOutOfRangeIsRefused();
    void commitNeverRebuildsInsideIt();
    void deletedItemTakesNoEdit();
    void leavingEditorKeepsStoredValue_data();
    void leavingEditorKeepsStoredValue();
    void comboWithoutCurrentKeepsValue();
    void editorRanges_data();
    void editorRanges();
    void curtainStatusFollowsItsOwnButtonType();
    void curtainStatusKeepsItsMeaningAcrossButtonTypes_data();
    void curtainStatusKeepsItsMeaningAcrossButtonTypes();
    void lengthChangedUnderAValueFramesIt_data();
    void lengthChangedUnderAValueFramesIt();
    void dimmingModeSetsFunctionCode_data();
    void dimmingModeSetsFunctionCode();
    void readOnlyRowsOpenNoEditor_data();
    void readOnlyRowsOpenNoEditor();
    void markedRowsWithoutEditor_data();
    void markedRowsWithoutEditor();
    void editsHoldUnderTranslation();
};

namespace {

// Picks a choice by its position in the list. A QVERIFY inside the lambda only returns from the
// lambda, so a wrong editor kind marks the test failed while the caller goes on.
Edit choose(int position)
{
    return [position](QWidget *editor) {
        auto *box = qobject_cast<QComboBox *>(editor);
        QVERIFY(box);
        box->setCurrentIndex(position);
    };
}

// setValue clamps to the box's range, so this cannot test refusals; typeNumber types over the text
// instead.
Edit spin(int value)
{
    return [value](QWidget *editor) {
        auto *box = qobject_cast<QSpinBox *>(editor);
        QVERIFY(box);
        box->setValue(value);
    };
}

// For the rows that show degrees or seconds while the record holds tenths: 25.5 shown is 255
// stored.
Edit decimal(double value)
{
    return [value](QWidget *editor) {
        auto *box = qobject_cast<QDoubleSpinBox *>(editor);
        QVERIFY(box);
        box->setValue(value);
    };
}

// Types into a spin box as a person does, over what it shows.
Edit typeNumber(const QString &text)
{
    // selectAll first, so the typed keys replace the shown number instead of adding to it.
    return [text](QWidget *editor) {
        auto *box = qobject_cast<QAbstractSpinBox *>(editor);
        QVERIFY(box);
        box->selectAll();
        QTest::keyClicks(box, text);
    };
}

// The arrow key up, as a person presses it in a spin box.
Edit arrowUp()
{
    // A key press steps from the editor's current value, not from the stored one.
    return [](QWidget *editor) {
        auto *box = qobject_cast<QAbstractSpinBox *>(editor);
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Up);
    };
}

// Types as a person does: the validator sees every key.
Edit type(const QString &text)
{
    // Backspace over the selection empties the field through the keyboard, so typing "" leaves it
    // empty and the validator sees each state.
    return [text](QWidget *editor) {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    };
}

// Wires the item and the tree as the page view and the dock do: a change makes the item
// refresh from its record, and the item asks to be shown again.
void wire(ViewTree &tree, NodeUI *item)
{
    // The tree emits sChangeItem after a commit; without this link the item would not redraw from
    // its record.
    QObject::connect(&tree, &ViewTree::sChangeItem, item,
                     [item] { item->itemClickedUpdate(); });
    // ePressUI makes the tree show the item again, which rebuilds its rows; the tests that expect
    // a rebuild after a commit call wire first.
    QObject::connect(item, &NodeUI::ePressUI, &tree, [&tree, item] { tree.sViewUI(item); });
}

QStringList splitPath(const QString &path)
{
    // Paths are labels joined by "/", so a row whose label holds a "/" cannot be reached this way.
    return path.split(QLatin1Char('/'));
}

} // namespace

void tst_PropertyEditors::initTestCase()
{
    // Installed once, before any item is made.
    useShippedCatalogue();
}

void tst_PropertyEditors::editWritesRecord_data()
{
    // Each row: item type, panel type, a Setup run before the item is shown, the row path, the
    // Edit, a Read of the record field, the expected record value and the expected column-1 text
    // once the rows are rebuilt.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("shown");

    // For rows whose record needs no change before it is shown.
    const Setup none = [](QGraphicsItem *) {};
    // Panel types used as a KNX and an RS485 bus; the two buses show different rows, e.g. "switch
    // addr." on KNX and "Address" on RS485.
    const int knx = 3;
    const int rs485 = 53;

    QTest::newRow("switch length") << int(SwitchUI::Type) << knx << none << "telegram setting/length" << choose(2)
        << Read([](QGraphicsItem *i) { return rec<SwitchUI>(i).knx.length; }) << QVariant(2) << "4 Bit";
    // Dots are taken as separators and stored as slashes: "1.2.3" becomes "1/2/3".
    QTest::newRow("switch address") << int(SwitchUI::Type) << knx << none << "telegram setting/switch addr."
        << type("1.2.3") << Read([](QGraphicsItem *i) { return rec<SwitchUI>(i).knx.addr_write; })
        << QVariant("1/2/3") << "1/2/3";
    QTest::newRow("rs485 switch status") << int(SwitchUI::Type) << rs485 << none << "telegram setting/Status"
        << choose(1) << Read([](QGraphicsItem *i) { return rec<SwitchUI>(i).status; }) << QVariant(1) << "open";
    // 65535 is the top of the Data row's range, so setValue keeps it unclamped.
    QTest::newRow("rs485 switch data") << int(SwitchUI::Type) << rs485 << none << "telegram setting/Data"
        << spin(65535) << Read([](QGraphicsItem *i) { return rec<SwitchUI>(i).data; }) << QVariant(65535) << "65535";
    QTest::newRow("rs485 switch address") << int(SwitchUI::Type) << rs485 << none << "telegram setting/Address"
        << type("12.255") << Read([](QGraphicsItem *i) { return rec<SwitchUI>(i).addr; }) << QVariant("12/255")
        << "12/255";
    // A choice stores its position: position 3 is stored as 3 and shown as "6 Bit".
    QTest::newRow("dimming switch length") << int(DimmingUI::Type) << knx << none
        << "telegram setting/switch length" << choose(3)
        << Read([](QGraphicsItem *i) { return rec<DimmingUI>(i).knx.switch_length; }) << QVariant(3) << "6 Bit";
    QTest::newRow("dimming interval") << int(DimmingUI::Type) << knx << none
        << "telegram setting/interval time(*0.1s)" << spin(7)
        << Read([](QGraphicsItem *i) { return rec<DimmingUI>(i).interval_period; }) << QVariant(7) << "7";
    QTest::newRow("curtain button type slider") << int(CurtainUI::Type) << knx << none
        << "telegram setting/button type" << choose(2)
        << Read([](QGraphicsItem *i) { return rec<CurtainUI>(i).part.curtain_type; }) << QVariant(2) << "slider";
    QTest::newRow("curtain long press") << int(CurtainUI::Type) << knx << none
        << "telegram setting/long press function" << choose(1)
        << Read([](QGraphicsItem *i) { return rec<CurtainUI>(i).base.long_press; }) << QVariant(1) << "enable";
    // Button type 1 is the three-button curtain, where status 2 is open.
    QTest::newRow("rs485 3-button curtain open") << int(CurtainUI::Type) << rs485
        << Setup([](QGraphicsItem *i) { rec<CurtainUI>(i).part.curtain_type = 1; })
        << "telegram setting/curtain status" << choose(2)
        << Read([](QGraphicsItem *i) { return rec<CurtainUI>(i).base.status; }) << QVariant(2) << "open";
    // Length 3 is set first so the value box's range holds 40; setValue would clamp it otherwise.
    QTest::newRow("scene value") << int(SceneUI::Type) << knx
        << Setup([](QGraphicsItem *i) { rec<SceneUI>(i).length = 3; }) << "telegram setting/value" << spin(40)
        << Read([](QGraphicsItem *i) { return rec<SceneUI>(i).value1; }) << QVariant(40) << "40";
    QTest::newRow("scene save") << int(SceneUI::Type) << knx << none << "telegram setting/save scene" << choose(1)
        << Read([](QGraphicsItem *i) { return rec<SceneUI>(i).flag; }) << QVariant(1) << "enable";
    // The number of telegrams is a spin box whose range is 1 to 6.
    QTest::newRow("custom telegram count") << int(CustomUI::Type) << knx << none
        << "parameter setting/number of telegrams" << spin(3)
        << Read([](QGraphicsItem *i) { return rec<CustomUI>(i).num; }) << QVariant(3) << "3";
    // Length 1 of telegram 1 writes telegram.list at index 0.
    QTest::newRow("custom length") << int(CustomUI::Type) << knx << none
        << "telegram setting/telegram 1/length 1" << choose(5)
        << Read([](QGraphicsItem *i) { return rec<CustomUI>(i).telegram.list.at(0).length; }) << QVariant(5)
        << "2 Byte(unsigned)";
    // Length 7 is the signed form, whose range of -32768 to 32767 holds -300.
    QTest::newRow("custom signed value") << int(CustomUI::Type) << knx
        << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).telegram.list[0].length = 7; })
        << "telegram setting/telegram 1/value 1" << spin(-300)
        << Read([](QGraphicsItem *i) { return rec<CustomUI>(i).telegram.list.at(0).value; }) << QVariant(-300)
        << "-300";
    // num 2 is set first so that the rows of the second telegram are there; they write
    // telegram.list at index 1.
    QTest::newRow("custom second address") << int(CustomUI::Type) << knx
        << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).num = 2; })
        << "telegram setting/telegram 2/group addr. 2" << type("1.1.9")
        << Read([](QGraphicsItem *i) { return rec<CustomUI>(i).telegram.list.at(1).addr; }) << QVariant("1/1/9")
        << "1/1/9";
    // Hexadecimal digits keep their case as typed: "0a.FF" is stored as "0a/FF".
    QTest::newRow("rs485 custom function") << int(CustomUI::Type) << rs485 << none << "telegram setting/Function"
        << type("0a.FF") << Read([](QGraphicsItem *i) { return rec<CustomUI>(i).function; }) << QVariant("0a/FF")
        << "0a/FF";
    QTest::newRow("thermostat system") << int(ThermostatUI::Type) << knx << none << "Control system/System type"
        << choose(2) << Read([](QGraphicsItem *i) { return rec<ThermostatUI>(i).system_control_type; })
        << QVariant(2) << "Cooling and Heating";
    // The box takes degrees and the record holds tenths: 25.5 is stored as 255 and shown with its
    // unit.
    QTest::newRow("thermostat setpoint in tenths") << int(ThermostatUI::Type) << knx << none
        << "Setpoint temperature/Cooling comfort" << decimal(25.5)
        << Read([](QGraphicsItem *i) { return rec<ThermostatUI>(i).setpoint_value_cool_comfort; }) << QVariant(255)
        << "25.5(℃)";
    // The timer is enabled before the item is shown; the interval is also held in tenths, 12.5 s
    // is stored as 125.
    QTest::newRow("thermostat interval in tenths") << int(ThermostatUI::Type) << knx
        << Setup([](QGraphicsItem *i) { rec<ThermostatUI>(i).init_timer_enable = 1; })
        << "Initial/Interval time" << decimal(12.5)
        << Read([](QGraphicsItem *i) { return rec<ThermostatUI>(i).init_timer_period; }) << QVariant(125)
        << "12.5(s)";
    // Position 0 stores 0 in init_is_celsius and is shown as Fahrenheit.
    QTest::newRow("thermostat unit") << int(ThermostatUI::Type) << knx << none << "Initial/Unit" << choose(0)
        << Read([](QGraphicsItem *i) { return rec<ThermostatUI>(i).init_is_celsius; }) << QVariant(0)
        << "Fahrenheit(℉)";
    // A four-level path: button object Comfort, its Setting group, the Value row.
    QTest::newRow("thermostat object value") << int(ThermostatUI::Type) << knx << none
        << "Object button setting/Comfort/Setting/Value" << spin(200)
        << Read([](QGraphicsItem *i) { return rec<ThermostatUI>(i).objects.modes.button_mode_comfort.set.value; })
        << QVariant(200) << "200";
    QTest::newRow("thermostat object length") << int(ThermostatUI::Type) << knx << none
        << "Object button setting/Comfort/Status/Length" << choose(3)
        << Read([](QGraphicsItem *i) { return rec<ThermostatUI>(i).objects.modes.button_mode_comfort.status.length; })
        << QVariant(3) << "6 Bit";
    // The AC rows are labelled with a trailing colon, and the path must include it.
    QTest::newRow("ac interval") << int(AirCondictionUI::Type) << knx << none
        << "Temperature setting/interval time:" << spin(45)
        << Read([](QGraphicsItem *i) { return rec<AirCondictionUI>(i).auto_change_time_value; }) << QVariant(45)
        << "45s";
    // A negative value is stored as typed and shown with its unit, -12 as "-12*0.1°C".
    QTest::newRow("ac correction") << int(AirCondictionUI::Type) << knx << none
        << "Temperature setting/correction:" << spin(-12)
        << Read([](QGraphicsItem *i) { return rec<AirCondictionUI>(i).temperature_correction; }) << QVariant(-12)
        << "-12*0.1°C";
    QTest::newRow("ac temperature mode") << int(AirCondictionUI::Type) << knx << none
        << "Temperature setting/mode:" << choose(2)
        << Read([](QGraphicsItem *i) { return rec<AirCondictionUI>(i).temp_setting.workmode_temperature; })
        << QVariant(2) << "mode 3";
    // With fan speed workmode 1, the row labelled "fan speed 4" writes obj_set_value_3, the fourth
    // counting from 0.
    QTest::newRow("ac custom fan speed value") << int(AirCondictionUI::Type) << knx
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).fanspeed_obj.workmode = 1; })
        << "Fan speed setting/fan speed 4 value:" << spin(200)
        << Read([](QGraphicsItem *i) { return rec<AirCondictionUI>(i).fanspeed_obj.obj_set_value_3; })
        << QVariant(200) << "200";
    // With mode workmode 2 set first, "Mode 2 setting" writes mode_objects at index 1.
    QTest::newRow("ac mode object length") << int(AirCondictionUI::Type) << knx
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).mode_obj.workmode = 2; })
        << "Mode setting/Mode 2 setting/length:" << choose(2)
        << Read([](QGraphicsItem *i) { return rec<AirCondictionUI>(i).mode_objects[1].obj_set_len; })
        << QVariant(2) << "4 Bit";
    QTest::newRow("rs485 ac mode") << int(AirCondictionUI::Type) << rs485 << none << "setting/mode" << choose(3)
        << Read([](QGraphicsItem *i) { return rec<AirCondictionUI>(i).rs485.mode; }) << QVariant(3) << "fan";
    QTest::newRow("rs485 ac address") << int(AirCondictionUI::Type) << rs485 << none << "addr setting/speed addr"
        << type("12.34") << Read([](QGraphicsItem *i) { return rec<AirCondictionUI>(i).rs485.speed_addr; })
        << QVariant("12/34") << "12/34";
    // setting_value starts at 1 so that choosing position 0 is a real change.
    QTest::newRow("music send value") << int(BgMusicUI::Type) << knx
        << Setup([](QGraphicsItem *i) { rec<BgMusicUI>(i).mode_obj.setting_value = 1; })
        << "mode setting/send value setting:" << choose(0)
        << Read([](QGraphicsItem *i) { return rec<BgMusicUI>(i).mode_obj.setting_value; }) << QVariant(0)
        << "default";
    QTest::newRow("music volume address") << int(BgMusicUI::Type) << knx << none
        << "volume setting/status setting group addr." << type("1.2.3")
        << Read([](QGraphicsItem *i) { return rec<BgMusicUI>(i).volume_obj.obj_set_volum_addr; })
        << QVariant("1/2/3") << "1/2/3";
    QTest::newRow("rs485 music volume") << int(BgMusicUI::Type) << rs485 << none << "setting/volume" << spin(80)
        << Read([](QGraphicsItem *i) { return rec<BgMusicUI>(i).volume; }) << QVariant(80) << "80";
    QTest::newRow("rs485 music play status") << int(BgMusicUI::Type) << rs485 << none << "setting/play status"
        << choose(1) << Read([](QGraphicsItem *i) { return rec<BgMusicUI>(i).isPlay; }) << QVariant(1) << "start";
    QTest::newRow("meter pages") << int(AirMeterUi::Type) << knx << none << "telegram setting/Page Number"
        << spin(3) << Read([](QGraphicsItem *i) { return rec<AirMeterUi>(i).page_num; }) << QVariant(3) << "3";
    // "function 2" of "page 1" writes pages at 0, functions at 1; position 4 is shown as "VOC".
    QTest::newRow("meter function") << int(AirMeterUi::Type) << knx << none
        << "telegram setting/page 1 setting/function 2/function" << choose(4)
        << Read([](QGraphicsItem *i) { return rec<AirMeterUi>(i).pages.at(0).functions[1].id; }) << QVariant(4)
        << "VOC";
    QTest::newRow("meter address") << int(AirMeterUi::Type) << knx << none
        << "telegram setting/page 1 setting/AQI group addr." << type("7.1.1")
        << Read([](QGraphicsItem *i) { return rec<AirMeterUi>(i).pages.at(0).aqi_addr; }) << QVariant("7/1/1")
        << "7/1/1";
    // The RGB address rows are editable on KNX; on panel 53 the same row opens no editor.
    QTest::newRow("rgb address") << int(RgbUI::Type) << knx << none << "telegram setting/R group addr."
        << type("1.2.3") << Read([](QGraphicsItem *i) { return rec<RgbUI>(i).RGB_Page_R_Dimming; })
        << QVariant("1/2/3") << "1/2/3";
}

void tst_PropertyEditors::editWritesRecord()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(QString, path);
    QFETCH(Edit, edit);
    QFETCH(Read, read);
    QFETCH(QVariant, expected);
    QFETCH(QString, shown);

    Testing::ScriptedMessages messages;
    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    setup(item.get());
    wire(tree, item.get());
    tree.sViewUI(item.get());
    // The spy is made after the first show, so only the signals that follow the edit are counted.
    QSignalSpy changes(&tree, &ViewTree::sChangeItem);

    QWidget *editor = openEditor(tree, row(tree, splitPath(path)));
    QVERIFY(editor);
    edit(editor);
    commit(tree, editor);
    // The commit writes the record at once, before any event runs.
    QCOMPARE(read(item.get()), expected);
    settle();

    // One queued sChangeItem per commit. The record is read again because the rebuild that follows
    // must not change it.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(read(item.get()), expected);
    // Looked up again by path: the rebuild replaced the rows, and the row found before is gone.
    QTreeWidgetItem *rebuilt = row(tree, splitPath(path));
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->text(1), shown);
    // No row of this table is a refusal, so no box may have been shown.
    QVERIFY(messages.shown.isEmpty());
}

// The name row writes m_parameter.name; with wire, the caption the item draws follows it after
// settle.
void tst_PropertyEditors::nameEditRedrawsCaption()
{
    ProbeTree tree(panel(3));
    SceneUI item(panel(3));
    wire(tree, &item);
    tree.sViewUI(&item);
    QWidget *editor = openEditor(tree, row(tree, {"name"}));
    QVERIFY(editor);
    type(QStringLiteral("Dinner"))(editor);
    commit(tree, editor);
    settle();
    QCOMPARE(item.m_parameter.name, QStringLiteral("Dinner"));
    QCOMPARE(item.name(), QStringLiteral("Dinner"));
    QCOMPARE(row(tree, {"name"})->text(1), QStringLiteral("Dinner"));
}

namespace {

// The forms the address editors state, as every field does.
const char *const knxRule = "A group address is main/middle/sub: main 0 to 15, middle 0 to 7, sub 0 to 255, "
                            "without leading zeros, for example 1/2/3. The panel cannot use 0/0/0.";
// The rule texts are expected word for word, both in a field's hint and tooltip and at the end of
// a refusal box.
const char *const rs485Rule =
    "A device address is two numbers from 0 to 255 without leading zeros, with a slash between them, for example 1/16.";
const char *const functionRule =
    "A function code is two hexadecimal bytes from 00 to FF with a slash between them, for example 0A/FF.";
// What every refusal of an open editor ends with: how to go on from the row.
const QString goOn =
    QStringLiteral("\n\nTo go on, put the value right, or press Escape in the row to give up the typed value.");

} // namespace

// typed is entered into the row, and stored is the field afterwards: the before value when
// refused. An empty message means no box; otherwise title and message must both match.
void tst_PropertyEditors::addressCheck_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    const QString knxRow = QStringLiteral("telegram setting/switch addr.");
    const QString rs485Row = QStringLiteral("telegram setting/Address");
    const QString functionRow = QStringLiteral("telegram setting/Function");
    // Every field starts at this value, so a refused edit must leave it.
    const QString before = QStringLiteral("9/1/9");
    // The message names the row, then says why and states the form.
    const QString knxFormat = QString::fromLatin1(knxRule);
    // The all-zero address gets its own reason line ahead of the rule.
    const QString zero = QStringLiteral("the panel cannot use the group address 0/0/0.\n") + knxFormat;
    const QString address = QStringLiteral("Address not accepted");

    QTest::newRow("knx dotted") << 3 << knxRow << "1.2.3" << "1/2/3" << "" << "";
    QTest::newRow("knx highest") << 3 << knxRow << "15/7/255" << "15/7/255" << "" << "";
    // Emptying the field is allowed and clears the stored address.
    QTest::newRow("knx emptied clears") << 3 << knxRow << "" << "" << "" << "";
    // Refused on KNX, while "0/0" passes on RS485 in a row below.
    QTest::newRow("knx all zero refused") << 3 << knxRow << "0/0/0" << before << address << zero;
    QTest::newRow("knx dotted zero refused") << 3 << knxRow << "0.0.0" << before << address << zero;
    QTest::newRow("knx incomplete refused") << 3 << knxRow << "1/2" << before << address
                                            << "\"1/2\" is not a group address.\n" + knxFormat;
    // Main group 16 is above the 0 to 15 range.
    QTest::newRow("knx main group 16 refused") << 3 << knxRow << "16/0/0" << before << address
                                               << "\"16/0/0\" is not a group address.\n" + knxFormat;
    QTest::newRow("rs485 dotted") << 53 << rs485Row << "12.255" << "12/255" << "" << "";
    QTest::newRow("rs485 zero passes") << 53 << rs485Row << "0/0" << "0/0" << "" << "";
    QTest::newRow("rs485 emptied clears") << 53 << rs485Row << "" << "" << "" << "";
    // A device address needs two numbers; "3" has one.
    QTest::newRow("rs485 incomplete refused") << 53 << rs485Row << "3" << before << address
        << "\"3\" is not a device address.\n" + QString::fromLatin1(rs485Rule);
    QTest::newRow("function dotted") << 53 << functionRow << "0a.FF" << "0a/FF" << "" << "";
    QTest::newRow("function incomplete refused") << 53 << functionRow << "0a" << before
        << "Function code not accepted" << "\"0a\" is not a function code.\n" + QString::fromLatin1(functionRule);
}

// Two controls are made: the function-code row belongs to the custom control, every other path to
// the switch.
void tst_PropertyEditors::addressCheck()
{
    QFETCH(int, panelType);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, title);
    QFETCH(QString, message);

    Testing::ScriptedMessages messages;
    ProbeTree tree(panel(panelType));
    CustomUI custom(panel(panelType));
    SwitchUI item(panel(panelType));
    // The chained assignment puts 9/1/9 in all four fields, so every refusal compares against the
    // same text.
    custom.m_parameter.addr = custom.m_parameter.function = item.m_parameter.addr = item.m_parameter.knx.addr_write
        = QStringLiteral("9/1/9");
    const bool isFunction = path.endsWith(QLatin1String("Function"));
    const bool isCustom = isFunction;
    if (isCustom)
        tree.sViewUI(&custom);
    else
        tree.sViewUI(&item);
    // Reads the field the row writes: the function code, or on a switch the KNX write address on a
    // KNX panel and addr on any other.
    auto field = [&]() -> QString {
        if (isFunction)
            return custom.m_parameter.function;
        return BusFormat::isKnx(panelType) ? item.m_parameter.knx.addr_write : item.m_parameter.addr;
    };

    QWidget *editor = openEditor(tree, row(tree, splitPath(path)));
    QVERIFY(editor);
    type(typed)(editor);
    commit(tree, editor);
    // No box from inside the commit: it waits for the event loop.
    QVERIFY(messages.shown.isEmpty());
    // The check that refused the typed text and its box run from the event loop, so they are seen
    // only after settle.
    settle();

    QCOMPARE(field(), stored);
    if (message.isEmpty()) {
        QVERIFY(messages.shown.isEmpty());
    } else {
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().title, title);
        // The row is named by its label, in quotes.
        const QString text = messages.shown.first().text;
        // The label differs per row, so only the opening quote and the ending are compared; the
        // ending is the reason, the rule and goOn.
        QVERIFY2(text.startsWith(QLatin1Char('"')) && text.endsWith(QStringLiteral("\": ") + message + goOn),
                 qPrintable(text));
        // The row still shows the stored value, not the refused text.
        QCOMPARE(row(tree, splitPath(path))->text(1), stored);
    }
}

namespace {

const char *const knxAddressRow = "telegram setting/switch addr.";
const char *const rs485AddressRow = "telegram setting/Address";
const char *const functionRow = "telegram setting/Function";

// The row of a switch, or of a custom control for the function code, holding "9/1/9". The
// tree goes first, so no editor left open commits while the controls go.
struct AddressRow
{
    CustomUI custom;
    SwitchUI item;
    QString path;
    // Declared last because members are destroyed in reverse order: the tree and any editor it
    // holds go before the two controls.
    ProbeTree tree;

    // Both controls and the tree are built for the same panel type.
    AddressRow(int panelType, const QString &rowPath)
        : custom(panel(panelType)), item(panel(panelType)), path(rowPath), tree(panel(panelType))
    {
        // One value for all three fields, so field() reads 9/1/9 whichever record holds the row.
        custom.m_parameter.function = item.m_parameter.addr = item.m_parameter.knx.addr_write
            = QStringLiteral("9/1/9");
        if (isFunction())
            tree.sViewUI(&custom);
        else
            tree.sViewUI(&item);
    }
    // Only the function-code path ends in "Function", so the path alone picks the control.
    bool isFunction() const { return path.endsWith(QLatin1String("Function")); }
    QString field() const
    {
        if (isFunction())
            return custom.m_parameter.function;
        // The bus is taken from the switch's own panel, the type the constructor received.
        return BusFormat::isKnx(item.panel().panel_type) ? item.m_parameter.knx.addr_write : item.m_parameter.addr;
    }
    // Each call opens a new editor for the same row.
    QWidget *open() { return openEditor(tree, row(tree, splitPath(path))); }
};

} // namespace

void tst_PropertyEditors::refusedKeyShowsTheRule_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("rule");
    // No key is refused: a character dropped would join the digits around it into another
    // address, so it stays and the field says at once that it never belongs.
    QTest::newRow("knx letters") << 3 << knxAddressRow << "1a.2b/3" << "1a.2b/3" << knxRule;
    // Were the bar dropped, "16|8" would read as 168; kept, the field shows the mistake as typed.
    QTest::newRow("knx bar") << 3 << knxAddressRow << "16|8" << "16|8" << knxRule;
    QTest::newRow("knx comma") << 3 << knxAddressRow << "1,2/3" << "1,2/3" << knxRule;
    // A letter inside a number is kept the same way: "3x00/1" does not turn into "300/1".
    QTest::newRow("rs485 letter") << 53 << rs485AddressRow << "3x00/1" << "3x00/1" << rs485Rule;
    QTest::newRow("rs485 minus") << 53 << rs485AddressRow << "-1/2" << "-1/2" << rs485Rule;
    QTest::newRow("function not hex") << 53 << functionRow << "0g/12" << "0g/12" << functionRule;
}

// All checks are made on the open editor, after typing and before any commit; ScriptedMessages
// keeps a box from blocking the test.
void tst_PropertyEditors::refusedKeyShowsTheRule()
{
    QFETCH(int, panelType);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, rule);

    Testing::ScriptedMessages messages;
    AddressRow address(panelType, path);
    auto *edit = qobject_cast<QLineEdit *>(address.open());
    QVERIFY(edit);
    type(typed)(edit);
    // The field keeps the key that can never belong, frames itself and states the form
    // where the installer looks.
    QCOMPARE(edit->text(), kept);
    // The mark is the frame a refused field wears.
    QVERIFY(FieldMark::isSet(edit));
    const FieldHint *hint = FieldHint::of(edit);
    // Null would mean the field has no hint at all.
    QVERIFY(hint && hint->isVisible());
    QCOMPARE(hint->text(), rule);
    // The tooltip holds the same rule, for a person who hovers over the field.
    QCOMPARE(edit->toolTip(), rule);
}

void tst_PropertyEditors::incompleteAddressLeftByFocusLossIsReported_data()
{
    // stored is 9/1/9 where the text is refused; message is the rule the box must end with, empty
    // where the edit is taken.
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    // Made only of digits and slashes, yet every group is above its range.
    QTest::newRow("knx groups too large") << 3 << knxAddressRow << "99/99/9999" << "9/1/9" << knxRule;
    QTest::newRow("knx two groups") << 3 << knxAddressRow << "1/2" << "9/1/9" << knxRule;
    QTest::newRow("rs485 one number") << 53 << rs485AddressRow << "12" << "9/1/9" << rs485Rule;
    // A trailing slash with nothing after it is still one byte.
    QTest::newRow("function one byte") << 53 << functionRow << "0a/" << "9/1/9" << functionRule;
    QTest::newRow("knx complete") << 3 << knxAddressRow << "1.2.3" << "1/2/3" << "";
    QTest::newRow("knx emptied") << 3 << knxAddressRow << "" << "" << "";
}

// A refusal here comes only from the focus loss, since no commit is called.
void tst_PropertyEditors::incompleteAddressLeftByFocusLossIsReported()
{
    QFETCH(int, panelType);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);

    Testing::ScriptedMessages messages;
    AddressRow address(panelType, path);
    QWidget *editor = address.open();
    QVERIFY(editor);
    type(typed)(editor);
    // The installer clicks elsewhere: the view's own focus handling ends the edit.
    QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
    // Sent straight to the editor, so no window has to be shown; settle then runs the queued check
    // and its box.
    QCoreApplication::sendEvent(editor, &leave);
    settle();

    // An accepted text is stored with slashes; a refused one leaves 9/1/9.
    QCOMPARE(address.field(), stored);
    if (message.isEmpty()) {
        QVERIFY(messages.shown.isEmpty());
    } else {
        QCOMPARE(messages.shown.size(), 1);
        // The box ends with a newline, the rule and goOn; its start names the row and the text
        // typed.
        QVERIFY2(messages.shown.first().text.endsWith(QLatin1Char('\n') + message + goOn),
                 qPrintable(messages.shown.first().text));
    }
}

void tst_PropertyEditors::keyEndingARefusedEditKeepsTheText_data()
{
    // refused is typed first and must keep the editor open; accepted is then typed and must be
    // stored. key is the key that ends both tries.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("key");
    const int switchType = SwitchUI::Type;
    QTest::newRow("knx stray comma, Return") << switchType << 3 << knxAddressRow << "1,2/3" << "1.2.3" << "1/2/3"
                                             << int(Qt::Key_Return);
    QTest::newRow("knx incomplete, Enter") << switchType << 3 << knxAddressRow << "1/2" << "1/2/4" << "1/2/4"
                                           << int(Qt::Key_Enter);
    QTest::newRow("rs485 one number, Tab") << switchType << 53 << rs485AddressRow << "12" << "12.255" << "12/255"
                                           << int(Qt::Key_Tab);
    // A spin box on an RS485 music control, whose range is 0 to 100, so 300 is refused.
    QTest::newRow("volume out of range, Return") << int(BgMusicUI::Type) << 53 << "setting/volume" << "300" << "42"
                                                 << "42" << int(Qt::Key_Return);
}

// The keys that end an edit never take a refused text away with its message: the editor stays
// open with it, and the text put right is taken by the same key.
void tst_PropertyEditors::keyEndingARefusedEditKeepsTheText()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(QString, path);
    QFETCH(QString, refused);
    QFETCH(QString, accepted);
    QFETCH(QString, stored);
    QFETCH(int, key);

    Testing::ScriptedMessages messages;
    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    tree.sViewUI(item.get());
    // Shown and exposed so the key events reach the view and its own handling ends the edit.
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem *edited = row(tree, splitPath(path));
    QVERIFY(edited);
    // Kept to check that the row shows its old value while the text is refused.
    const QString before = edited->text(1);
    // A QPointer turns null when the editor is deleted, so the checks below can tell that it
    // survived.
    const QPointer<QWidget> editor = openEditor(tree, edited);
    QVERIFY(editor);
    // A spin box is typed through its inner line edit, so the same keys reach both kinds of
    // editor.
    auto retype = [&editor](const QString &text) {
        auto *box = qobject_cast<QAbstractSpinBox *>(editor);
        auto *edit = box ? box->findChild<QLineEdit *>() : qobject_cast<QLineEdit *>(editor);
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    };
    // A spin box reports its text itself; otherwise the editor is a line edit.
    auto textOf = [&editor] {
        auto *box = qobject_cast<QAbstractSpinBox *>(editor);
        return box ? box->text() : qobject_cast<QLineEdit *>(editor)->text();
    };

    retype(refused);
    // The int column is turned back into a key code.
    QTest::keyClick(editor, Qt::Key(key));
    settle();
    QCOMPARE(messages.shown.size(), 1);
    // The box starts with the row's label in quotes and ends with goOn.
    QVERIFY2(messages.shown.first().text.startsWith(QLatin1Char('"') + edited->text(0) + QLatin1Char('"')),
             qPrintable(messages.shown.first().text));
    QVERIFY2(messages.shown.first().text.endsWith(goOn), qPrintable(messages.shown.first().text));
    QVERIFY(editor);
    // Still the same editor in the row: the refused text was not taken away by closing it and
    // opening a new one.
    QCOMPARE(tree.indexWidget(tree.indexFromItem(edited, 1)), editor.data());
    QCOMPARE(textOf(), refused);
    // The editor still wears the refused frame while it waits for the correction.
    QVERIFY(FieldMark::isSet(editor));
    QCOMPARE(edited->text(1), before);

    retype(accepted);
    QTest::keyClick(editor, Qt::Key(key));
    settle();
    // Still one box: the accepted text shows none.
    QCOMPARE(messages.shown.size(), 1);
    // The commit shows the rows anew.
    edited = row(tree, splitPath(path));
    QVERIFY(edited);
    QCOMPARE(edited->text(1), stored);
    // No index widget left: the same key closed the editor this time.
    QVERIFY(!tree.indexWidget(tree.indexFromItem(edited, 1)));
}

// The refusal text names the row and the typed number and states the range: volume 0 to 100, page
// number 1 to 4.
void tst_PropertyEditors::typedNumberOutOfRangeIsRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QString>("refusal"); // empty: the typed number is stored

    const Read volume = [](QGraphicsItem *i) { return rec<BgMusicUI>(i).volume; };
    const Read pages = [](QGraphicsItem *i) { return rec<AirMeterUi>(i).page_num; };
    QTest::newRow("volume 300 stays 300 and is refused") << int(BgMusicUI::Type) << 53 << "setting/volume" << "300"
        << volume << "\"volume\": \"300\" is not accepted.\nEnter a whole number from 0 to 100.";
    QTest::newRow("volume in range") << int(BgMusicUI::Type) << 53 << "setting/volume" << "42" << volume << "";
    QTest::newRow("meter pages 9") << int(AirMeterUi::Type) << 3 << "telegram setting/Page Number" << "9" << pages
        << "\"Page Number\": \"9\" is not accepted.\nEnter a whole number from 1 to 4.";
    QTest::newRow("meter pages 3") << int(AirMeterUi::Type) << 3 << "telegram setting/Page Number" << "3" << pages
                                   << "";
}

// A number typed out of range is never cut to one in range: the row keeps its value and says
// why, as every form does. The edit ended as the focus leaving ends it, the number stays in
// its editor to be put right.
void tst_PropertyEditors::typedNumberOutOfRangeIsRefused()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(Read, read);
    QFETCH(QString, refusal);

    Testing::ScriptedMessages messages;
    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    tree.sViewUI(item.get());
    // Read before the edit, to show that a refusal leaves the record unchanged.
    const QVariant before = read(item.get());
    QTreeWidgetItem *edited = row(tree, splitPath(path));
    // A QPointer, so a deleted editor reads as null in the refused case.
    QPointer<QAbstractSpinBox> box = qobject_cast<QAbstractSpinBox *>(openEditor(tree, edited));
    QVERIFY(box);
    box->selectAll();
    // Delete empties the box before typing; the box is expected to take the out-of-range number as
    // typed, not cut it to the maximum.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed);
    // Ends the edit as a focus loss does.
    commit(tree, box);
    settle();
    if (refusal.isEmpty()) {
        QVERIFY(messages.shown.isEmpty());
        // An accepted number is stored as an int equal to the typed text.
        QCOMPARE(read(item.get()), QVariant(typed.toInt()));
    } else {
        QCOMPARE(read(item.get()), before);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().title, QStringLiteral("Value not accepted"));
        // The whole box text is compared, including the rule and goOn.
        QCOMPARE(messages.shown.first().text, refusal + goOn);
        QVERIFY(box);
        // Still the row's editor, with the refused number in it and framed.
        QCOMPARE(tree.indexWidget(tree.indexFromItem(edited, 1)), box.data());
        QCOMPARE(box->text(), typed);
        QVERIFY(FieldMark::isSet(box));
    }
}

void tst_PropertyEditors::commitNeverRebuildsInsideIt()
{
    // The item's refresh asks for the rows again at once; were that inside the commit, the
    // committing row would be deleted under its editor.
    ProbeTree tree(panel(3));
    SwitchUI item(panel(3));
    wire(tree, &item);
    tree.sViewUI(&item);
    QSignalSpy changes(&tree, &ViewTree::sChangeItem);
    QTreeWidgetItem *committing = row(tree, {"telegram setting", "length"});
    QWidget *editor = openEditor(tree, committing);
    choose(4)(editor);
    commit(tree, editor);

    // The record is written during the commit.
    QCOMPARE(item.m_parameter.knx.length, 4);
    // No change signal yet: it is queued.
    QCOMPARE(changes.count(), 0);
    // The committing row still belongs to the tree, so it was not deleted under its editor.
    QCOMPARE(committing->treeWidget(), &tree);
    // Position 4 is shown as "1 Byte" both in the committing row and in the rebuilt one.
    QCOMPARE(committing->text(1), QStringLiteral("1 Byte"));
    settle();
    // settle runs the queued change; exactly one arrives.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(row(tree, {"telegram setting", "length"})->text(1), QStringLiteral("1 Byte"));
}

void tst_PropertyEditors::deletedItemTakesNoEdit()
{
    ProbeTree tree(panel(3));
    auto item = std::make_unique<SwitchUI>(panel(3));
    tree.sViewUI(item.get());
    QSignalSpy changes(&tree, &ViewTree::sChangeItem);
    QWidget *editor = openEditor(tree, row(tree, {"name"}));
    QVERIFY(editor);
    type(QStringLiteral("Gone"))(editor);

    // Destroying the item empties the tree and clears shownItem while the editor is still open
    // with typed text.
    item.reset();
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(tree.shownItem(), nullptr);
    // The focus leaving the released editor commits nothing into the freed record.
    commit(tree, editor);
    settle();
    // Neither a change signal nor new rows: the commit was dropped.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(tree.topLevelItemCount(), 0);
}

void tst_PropertyEditors::leavingEditorKeepsStoredValue_data()
{
    // Each Setup stores a value the row's editor cannot show or choose: beyond its range, too
    // large for its length, off the list, or an address outside the KNX ranges.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QVariant>("stored");

    // 25 is above the 1 to 10 range that the interval row's editor uses.
    QTest::newRow("dimming interval above range") << int(DimmingUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<DimmingUI>(i).interval_period = 25; })
        << "telegram setting/interval time(*0.1s)"
        << Read([](QGraphicsItem *i) { return rec<DimmingUI>(i).interval_period; }) << QVariant(25);
    QTest::newRow("scene value above its length") << int(SceneUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<SceneUI>(i).length = 0; rec<SceneUI>(i).value1 = 40; })
        << "telegram setting/value" << Read([](QGraphicsItem *i) { return rec<SceneUI>(i).value1; }) << QVariant(40);
    // 455 is above the 5 to 40 degree range that the setpoint rows use.
    QTest::newRow("setpoint above range") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<ThermostatUI>(i).setpoint_value_heat_protect = 455; })
        << "Setpoint temperature/Heating protection"
        << Read([](QGraphicsItem *i) { return rec<ThermostatUI>(i).setpoint_value_heat_protect; }) << QVariant(455);
    QTest::newRow("thermostat value above its length") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               rec<ThermostatUI>(i).objects.modes.button_mode_night.set = {QString(), 0, 200};
           })
        << "Object button setting/Night/Setting/Value"
        << Read([](QGraphicsItem *i) { return rec<ThermostatUI>(i).objects.modes.button_mode_night.set.value; })
        << QVariant(200);
    // -80 is below the correction row's range.
    QTest::newRow("ac correction below range") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).temperature_correction = -80; })
        << "Temperature setting/correction:"
        << Read([](QGraphicsItem *i) { return rec<AirCondictionUI>(i).temperature_correction; }) << QVariant(-80);
    QTest::newRow("custom value above its length") << int(CustomUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).telegram.list[0] = {0, QString(), 9, 2}; })
        << "telegram setting/telegram 1/value 1"
        << Read([](QGraphicsItem *i) { return rec<CustomUI>(i).telegram.list.at(0).value; }) << QVariant(9);
    // 7 is not one of the long-press choices.
    QTest::newRow("choice outside the list") << int(CurtainUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<CurtainUI>(i).base.long_press = 7; })
        << "telegram setting/long press function"
        << Read([](QGraphicsItem *i) { return rec<CurtainUI>(i).base.long_press; }) << QVariant(7);
    // 31/9/300 is outside main 0 to 15 and sub 0 to 255.
    QTest::newRow("unknown address kept") << int(SwitchUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<SwitchUI>(i).knx.addr_read = "31/9/300"; })
        << "telegram setting/status addr."
        << Read([](QGraphicsItem *i) { return rec<SwitchUI>(i).knx.addr_read; }) << QVariant("31/9/300");
}

// The editor is opened and committed with nothing changed. The stored value must survive even
// though the editor cannot show it, and no box may appear.
void tst_PropertyEditors::leavingEditorKeepsStoredValue()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(QString, path);
    QFETCH(Read, read);
    QFETCH(QVariant, stored);

    Testing::ScriptedMessages messages;
    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    setup(item.get());
    tree.sViewUI(item.get());
    QWidget *editor = openEditor(tree, row(tree, splitPath(path)));
    QVERIFY(editor);
    commit(tree, editor);
    settle();
    QCOMPARE(read(item.get()), stored);
    QVERIFY(messages.shown.isEmpty());
}

void tst_PropertyEditors::comboWithoutCurrentKeepsValue()
{
    // An RS485 music control, whose mode row is a combo box.
    ProbeTree tree(panel(53));
    BgMusicUI item(panel(53));
    // 7 is not among the mode choices, so the box opens with no current item, -1.
    item.m_parameter.mode = 7;
    tree.sViewUI(&item);
    auto *box = qobject_cast<QComboBox *>(openEditor(tree, row(tree, {"setting", "mode"})));
    QVERIFY(box);
    QCOMPARE(box->currentIndex(), -1);
    // Choosing 2 and then going back to -1 leaves the box with nothing chosen at commit time; the
    // commit must then leave 7.
    box->setCurrentIndex(2);
    box->setCurrentIndex(-1);
    commit(tree, box);
    settle();
    QCOMPARE(item.m_parameter.mode, 7);
}

void tst_PropertyEditors::editorRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("path");
    // Compared as doubles so one column serves both QSpinBox and QDoubleSpinBox.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    const Setup none = [](QGraphicsItem *) {};
    auto customLength = [](int length) {
        return Setup([length](QGraphicsItem *i) { rec<CustomUI>(i).telegram.list[0].length = length; });
    };
    auto sceneLength = [](int length) { return Setup([length](QGraphicsItem *i) { rec<SceneUI>(i).length = length; }); };

    // The Data row's range is all of 0 to 65535.
    QTest::newRow("rs485 switch data") << int(SwitchUI::Type) << 53 << none << "telegram setting/Data" << 0.0 << 65535.0;
    // The same 1 to 10 that the dimming control's dialog uses.
    QTest::newRow("dimming interval as the dialog") << int(DimmingUI::Type) << 3 << none
        << "telegram setting/interval time(*0.1s)" << 1.0 << 10.0;
    // Length 1 (2 Bit) allows 0 to 3, that is 2 to the power 2, less 1.
    QTest::newRow("scene value, 2 Bit") << int(SceneUI::Type) << 3 << sceneLength(1) << "telegram setting/value" << 0.0 << 3.0;
    QTest::newRow("scene value, 2 Byte") << int(SceneUI::Type) << 3 << sceneLength(5) << "telegram setting/value" << 0.0 << 63.0;
    // The number of telegrams goes from 1 to 6.
    QTest::newRow("custom count") << int(CustomUI::Type) << 3 << none << "parameter setting/number of telegrams" << 1.0 << 6.0;
    // Length 6 is a percentage, 0 to 100.
    QTest::newRow("custom percent") << int(CustomUI::Type) << 3 << customLength(6)
        << "telegram setting/telegram 1/value 1" << 0.0 << 100.0;
    // Length 7 is signed, with the same range as the dialog.
    QTest::newRow("custom signed as the dialog") << int(CustomUI::Type) << 3 << customLength(7)
        << "telegram setting/telegram 1/value 1" << -32768.0 << 32767.0;
    QTest::newRow("custom float in hundredths") << int(CustomUI::Type) << 3 << customLength(8)
        << "telegram setting/telegram 1/value 1" << -67108864.0 << 67076096.0;
    // The Night value follows its Setting length 2, the "4 Bit" length, giving 0 to 15, and not
    // the status length 5.
    QTest::newRow("thermostat value by its own length") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               rec<ThermostatUI>(i).objects.modes.button_mode_night.set.length = 2;
               rec<ThermostatUI>(i).objects.modes.button_mode_night.status.length = 5;
           })
        << "Object button setting/Night/Setting/Value" << 0.0 << 15.0;
    // The feedback value follows its own status length 4, the "1 Byte" length, giving 0 to 255,
    // and not the setting length 2.
    QTest::newRow("ac feedback value by its own length") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               rec<AirCondictionUI>(i).mode_obj.workmode = 2;
               rec<AirCondictionUI>(i).mode_objects[1].obj_set_len = 2;
               rec<AirCondictionUI>(i).mode_objects[1].obj_status_len = 4;
           })
        << "Mode setting/Mode 2 setting/feedback value:" << 0.0 << 255.0;
    // The thermostat's setting dialog offers the same ranges, so neither editor clamps what
    // the other stored.
    QTest::newRow("setpoint in degrees") << int(ThermostatUI::Type) << 3 << none
        << "Setpoint temperature/Cooling night" << 5.0 << 40.0;
    // The box is in seconds while the record holds tenths: 5 to 60 s is 50 to 600 stored.
    QTest::newRow("thermostat interval in seconds") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<ThermostatUI>(i).init_timer_enable = 1; })
        << "Initial/Interval time" << 5.0 << 60.0;
    // The AC interval goes from 10 to 300 s.
    QTest::newRow("ac interval") << int(AirCondictionUI::Type) << 3 << none << "Temperature setting/interval time:"
        << 10.0 << 300.0;
    // The music volume goes from 0 to 100.
    QTest::newRow("music volume") << int(BgMusicUI::Type) << 53 << none << "setting/volume" << 0.0 << 100.0;
    QTest::newRow("meter pages") << int(AirMeterUi::Type) << 3 << none << "telegram setting/Page Number" << 1.0 << 4.0;
}

void tst_PropertyEditors::editorRanges()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(QString, path);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    setup(item.get());
    tree.sViewUI(item.get());
    QWidget *editor = openEditor(tree, row(tree, splitPath(path)));
    // The two kinds of box are asked separately because minimum() of each returns a different
    // type.
    if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        QCOMPARE(double(box->minimum()), minimum);
        QCOMPARE(double(box->maximum()), maximum);
    } else if (auto *box = qobject_cast<QDoubleSpinBox *>(editor)) {
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
    } else {
        // A row whose editor is not a spin box fails here.
        QFAIL("no spin box");
    }
}

void tst_PropertyEditors::curtainStatusFollowsItsOwnButtonType()
{
    ProbeTree tree(panel(53));
    CurtainUI two(panel(53));
    CurtainUI three(panel(53));
    // Type 0 is the two-button curtain, type 1 the three-button one.
    two.m_parameter.part.curtain_type = 0;
    three.m_parameter.part.curtain_type = 1;
    // Shows the item, reads its status choices and closes the editor, so the next call opens a
    // fresh box.
    auto statusItems = [&tree](NodeUI *item) {
        tree.sViewUI(item);
        auto *box = qobject_cast<QComboBox *>(openEditor(tree, row(tree, {"telegram setting", "curtain status"})));
        QStringList items;
        // A null box gives an empty list, which then fails the comparison.
        for (int i = 0; box && i < box->count(); ++i)
            items << box->itemText(i);
        tree.closePersistentEditor(row(tree, {"telegram setting", "curtain status"}), 1);
        return items;
    };
    // Whichever curtain was shown or edited last, each offers its own button type's states.
    QCOMPARE(statusItems(&three), (QStringList {"close", "stop", "open"}));
    // The two-button curtain between two three-button ones shows that nothing is carried over from
    // the curtain shown before.
    QCOMPARE(statusItems(&two), (QStringList {"close", "open"}));
    QCOMPARE(statusItems(&three), (QStringList {"close", "stop", "open"}));

    // Editing the button type rebuilds the rows with the new type's states.
    wire(tree, &two);
    tree.sViewUI(&two);
    QWidget *editor = openEditor(tree, row(tree, {"telegram setting", "button type"}));
    choose(1)(editor);
    commit(tree, editor);
    settle();
    QCOMPARE(two.m_parameter.part.curtain_type, 1);
    auto *box = qobject_cast<QComboBox *>(openEditor(tree, row(tree, {"telegram setting", "curtain status"})));
    QVERIFY(box);
    // Three choices after the rebuild: close, stop and open.
    QCOMPARE(box->count(), 3);
}

void tst_PropertyEditors::curtainStatusKeepsItsMeaningAcrossButtonTypes_data()
{
    // The button type and the stored status before and after choosing a new type, and the text the
    // status row shows afterwards.
    QTest::addColumn<int>("typeBefore");
    QTest::addColumn<int>("statusBefore");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<int>("statusAfter");
    QTest::addColumn<QString>("shown");

    // 2 buttons: close 0, open 1; 3 buttons: close 0, stop 1, open 2.
    QTest::newRow("open, 2 to 3 buttons") << 0 << 1 << 1 << 2 << "open";
    // Open is 2 with three buttons and 1 with two, so the stored number changes while the text
    // shown stays "open".
    QTest::newRow("open, 3 to 2 buttons") << 1 << 2 << 0 << 1 << "open";
    // Close is 0 with both types, so its number stays.
    QTest::newRow("close, 2 to 3 buttons") << 0 << 0 << 1 << 0 << "close";
    QTest::newRow("close, 3 to 2 buttons") << 1 << 0 << 0 << 0 << "close";
    // Two buttons have no stop; the curtain's dialog then shows "open".
    QTest::newRow("stop, 3 to 2 buttons") << 1 << 1 << 0 << 1 << "open";
}

// A new button type keeps what the status means, never the number it was stored as, and
// never stores a status the type does not offer.
void tst_PropertyEditors::curtainStatusKeepsItsMeaningAcrossButtonTypes()
{
    QFETCH(int, typeBefore);
    QFETCH(int, statusBefore);
    QFETCH(int, typeAfter);
    QFETCH(int, statusAfter);
    QFETCH(QString, shown);

    ProbeTree tree(panel(53));
    CurtainUI item(panel(53));
    item.m_parameter.part.curtain_type = typeBefore;
    item.m_parameter.base.status = statusBefore;
    // Wired so the status row is rebuilt after the commit.
    wire(tree, &item);
    tree.sViewUI(&item);
    QWidget *editor = openEditor(tree, row(tree, {"telegram setting", "button type"}));
    QVERIFY(editor);
    choose(typeAfter)(editor);
    commit(tree, editor);
    settle();
    // The new type is written as chosen.
    QCOMPARE(item.m_parameter.part.curtain_type, typeAfter);
    // The status number is converted to its place in the new type's list.
    QCOMPARE(item.m_parameter.base.status, statusAfter);
    QCOMPARE(row(tree, {"telegram setting", "curtain status"})->text(1), shown);
}

void tst_PropertyEditors::lengthChangedUnderAValueFramesIt_data()
{
    // Each row: item type, a Setup storing a value under a length that holds it, the paths of the
    // length row and of the value row, a Read of the value and the value stored.
    QTest::addColumn<int>("type");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("lengthPath");
    QTest::addColumn<QString>("valuePath");
    QTest::addColumn<Read>("read");
    QTest::addColumn<int>("stored");
    QTest::addColumn<Edit>("putRight"); // takes 1, the top of the new range

    // Length 4 is the "1 Byte" length, 0 to 255, so 12 fits before the change.
    const Setup scene = [](QGraphicsItem *i) {
        rec<SceneUI>(i).length = 4;
        rec<SceneUI>(i).value1 = 12;
    };
    // Length 4 and value 200 in the first custom telegram: 200 fits in 0 to 255.
    const Setup custom = [](QGraphicsItem *i) { rec<CustomUI>(i).telegram.list[0] = {4, QString(), 200, 0}; };
    const Setup thermostat = [](QGraphicsItem *i) {
        rec<ThermostatUI>(i).objects.modes.button_mode_comfort.set = {QString(), 4, 200};
    };
    // With workmode 2 the rows of "Mode 1 setting" write mode_objects at index 0.
    const Setup airCondition = [](QGraphicsItem *i) {
        rec<AirCondictionUI>(i).mode_obj.workmode = 2;
        rec<AirCondictionUI>(i).mode_objects[0].obj_status_len = 4;
        rec<AirCondictionUI>(i).mode_objects[0].obj_status_val = 200;
    };
    const Read sceneValue = [](QGraphicsItem *i) { return rec<SceneUI>(i).value1; };
    const Read customValue = [](QGraphicsItem *i) { return rec<CustomUI>(i).telegram.list.at(0).value; };
    const Read thermostatValue = [](QGraphicsItem *i) {
        return rec<ThermostatUI>(i).objects.modes.button_mode_comfort.set.value;
    };
    const Read airConditionValue = [](QGraphicsItem *i) {
        return rec<AirCondictionUI>(i).mode_objects[0].obj_status_val;
    };
    // Typed "1", the top of the "1 Bit" range, replaces the stored 12 or 200.
    const Edit typed = typeNumber(QStringLiteral("1"));
    QTest::newRow("scene") << int(SceneUI::Type) << scene << "telegram setting/length"
                           << "telegram setting/value" << sceneValue << 12 << typed;
    QTest::newRow("custom telegram") << int(CustomUI::Type) << custom << "telegram setting/telegram 1/length 1"
                                     << "telegram setting/telegram 1/value 1" << customValue << 200 << typed;
    QTest::newRow("thermostat button object")
        << int(ThermostatUI::Type) << thermostat << "Object button setting/Comfort/Setting/Length"
        << "Object button setting/Comfort/Setting/Value" << thermostatValue << 200 << typed;
    QTest::newRow("air condition mode object")
        << int(AirCondictionUI::Type) << airCondition << "Mode setting/Mode 1 setting/feedback length:"
        << "Mode setting/Mode 1 setting/feedback value:" << airConditionValue << 200 << typed;
    // The editor's value is the top already, under the stored number: the arrow takes it as
    // shown, and the row stores it.
    QTest::newRow("scene, arrow") << int(SceneUI::Type) << scene << "telegram setting/length"
                                  << "telegram setting/value" << sceneValue << 12 << arrowUp();
    // The arrow from the framed 200 gives 1, the top of the new range, as the editor shows it.
    QTest::newRow("custom telegram, arrow") << int(CustomUI::Type) << custom << "telegram setting/telegram 1/length 1"
                                            << "telegram setting/telegram 1/value 1" << customValue << 200 << arrowUp();
}

// A length set to one that cannot carry the value leaves the value as stored: its row wears
// the frame a refused field wears and its tooltip names the length and the range, its
// editor shows the stored number framed, and a value put right takes the frame away.
void tst_PropertyEditors::lengthChangedUnderAValueFramesIt()
{
    QFETCH(int, type);
    QFETCH(Setup, setup);
    QFETCH(QString, lengthPath);
    QFETCH(QString, valuePath);
    QFETCH(Read, read);
    QFETCH(int, stored);
    QFETCH(Edit, putRight);

    Testing::ScriptedMessages messages;
    ProbeTree tree(panel(3));
    auto item = make(type, panel(3));
    setup(item.get());
    wire(tree, item.get());
    tree.sViewUI(item.get());
    // Looked up afresh on each call, since every commit rebuilds the rows.
    auto value = [&tree, &valuePath] { return row(tree, splitPath(valuePath)); };
    QVERIFY(value());
    // Not framed before the change: the stored value fits length 4.
    QVERIFY(!value()->data(1, RowEditor::RefusedRole).toBool());

    QWidget *editor = openEditor(tree, row(tree, splitPath(lengthPath)));
    QVERIFY(editor);
    // Position 0 is "1 Bit", whose range is 0 to 1.
    choose(0)(editor);
    commit(tree, editor);
    settle();
    QCOMPARE(row(tree, splitPath(lengthPath))->text(1), QStringLiteral("1 Bit"));
    // The value is left as stored, not cut to 1.
    QCOMPARE(read(item.get()), QVariant(stored));
    QCOMPARE(value()->text(1), QString::number(stored));
    // The value row is now framed as refused, and its tooltip names the new length and its range.
    QVERIFY(value()->data(1, RowEditor::RefusedRole).toBool());
    QVERIFY2(value()->toolTip(1).contains(QStringLiteral("\"1 Bit\"")), qPrintable(value()->toolTip(1)));
    QVERIFY2(value()->toolTip(1).contains(QStringLiteral("from 0 to 1")), qPrintable(value()->toolTip(1)));

    // The framed row opens with the stored number shown, outside the box's range, and marked.
    auto *box = qobject_cast<QSpinBox *>(openEditor(tree, value()));
    QVERIFY(box);
    QCOMPARE(box->text(), QString::number(stored));
    QVERIFY(FieldMark::isSet(box));
    // Committing with nothing changed keeps the value and shows no box.
    commit(tree, box);
    settle();
    QCOMPARE(read(item.get()), QVariant(stored));
    QVERIFY(messages.shown.isEmpty());

    // Opened again, because the commit closed the editor before.
    editor = openEditor(tree, value());
    putRight(editor);
    QCOMPARE(qobject_cast<QSpinBox *>(editor)->text(), QStringLiteral("1"));
    commit(tree, editor);
    settle();
    // Put right, the value is stored, and the frame and the tooltip are gone.
    QCOMPARE(read(item.get()), QVariant(1));
    QVERIFY(!value()->data(1, RowEditor::RefusedRole).toBool());
    QVERIFY(value()->toolTip(1).isEmpty());
    QVERIFY(messages.shown.isEmpty());
}

void tst_PropertyEditors::dimmingModeSetsFunctionCode_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("function");

    // On RS485 choosing mode 1 writes function "11/02", mode 0 writes "11/03".
    QTest::newRow("actively") << 0 << 1 << "11/02";
    QTest::newRow("absolutely") << 1 << 0 << "11/03";
}

void tst_PropertyEditors::dimmingModeSetsFunctionCode()
{
    QFETCH(int, before);
    QFETCH(int, chosen);
    QFETCH(QString, function);

    ProbeTree tree(panel(53));
    DimmingUI item(panel(53));
    item.m_parameter.mode = before;
    // A function no mode writes, so each row shows that the mode edit wrote it.
    item.m_parameter.function = QStringLiteral("xx");
    tree.sViewUI(&item);
    QWidget *editor = openEditor(tree, row(tree, {"telegram setting", "Mode"}));
    choose(chosen)(editor);
    commit(tree, editor);
    // Checked without settle: mode and function are both written during the commit.
    QCOMPARE(item.m_parameter.mode, chosen);
    QCOMPARE(item.m_parameter.function, function);
}

void tst_PropertyEditors::readOnlyRowsOpenNoEditor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("path");

    // Coordinates are shown but not edited in place.
    QTest::newRow("thermostat X") << int(ThermostatUI::Type) << 3 << "Coordinates/X";
    QTest::newRow("thermostat Y") << int(ThermostatUI::Type) << 3 << "Coordinates/Y";
    QTest::newRow("switch x") << int(SwitchUI::Type) << 3 << "coordinates/x";
    QTest::newRow("dimming priority") << int(DimmingUI::Type) << 3 << "telegram setting/priority";
    QTest::newRow("dimming status length") << int(DimmingUI::Type) << 3 << "telegram setting/status length";
    QTest::newRow("music name") << int(BgMusicUI::Type) << 3 << "name";
    QTest::newRow("meter length") << int(AirMeterUi::Type) << 3 << "telegram setting/page 1 setting/length";
    QTest::newRow("fixed ac fan speed value") << int(AirCondictionUI::Type) << 3 << "Fan speed setting/fan speed 2 value:";
    QTest::newRow("fan speed length") << int(ThermostatUI::Type) << 3 << "Object button setting/Fan speed/Setting/Length";
    // The RGB address that is edited on KNX is read-only on panel 53.
    QTest::newRow("rgb on rs485") << int(RgbUI::Type) << 53 << "telegram setting/R group addr.";
}

void tst_PropertyEditors::readOnlyRowsOpenNoEditor()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(QString, path);

    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    tree.sViewUI(item.get());
    QTreeWidgetItem *found = row(tree, splitPath(path));
    QVERIFY(found);
    // Both the flag and openEditor are checked: editItem opens nothing on a row without
    // ItemIsEditable.
    QVERIFY(!(found->flags() & Qt::ItemIsEditable));
    QCOMPARE(openEditor(tree, found), nullptr);
}

void tst_PropertyEditors::markedRowsWithoutEditor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("opens");

    // Marked editable like their neighbours, yet nothing edits them in place.
    QTest::newRow("knx switch priority") << int(SwitchUI::Type) << 3 << "telegram setting/priority" << false;
    // Type 200 is an RS485 panel: its captions are edited as there.
    QTest::newRow("switch name, type 200") << int(SwitchUI::Type) << 200 << "name" << true;
    QTest::newRow("curtain name, type 200") << int(CurtainUI::Type) << 200 << "name" << true;
    QTest::newRow("custom name, type 200") << int(CustomUI::Type) << 200 << "name" << true;
    QTest::newRow("switch name, knx") << int(SwitchUI::Type) << 3 << "name" << true;
}

// Unlike the read-only rows these carry ItemIsEditable; opens says whether an editor then appears.
void tst_PropertyEditors::markedRowsWithoutEditor()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(QString, path);
    QFETCH(bool, opens);

    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    tree.sViewUI(item.get());
    QTreeWidgetItem *found = row(tree, splitPath(path));
    QVERIFY(found);
    QVERIFY(found->flags() & Qt::ItemIsEditable);
    QCOMPARE(openEditor(tree, found) != nullptr, opens);
}

void tst_PropertyEditors::editsHoldUnderTranslation()
{
    // Under German the rows, the editors' choices and the ranges still agree: choices are the
    // row's own texts, ranges come from the length code, never from a translated text.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm")));
    QCoreApplication::installTranslator(&german);
    // The translator is installed before the rows are built, so their labels are German.
    ProbeTree tree(panel(3));
    ThermostatUI item(panel(3));
    // System type 2 is "Cooling and Heating" in English.
    item.m_parameter.system_control_type = 2;
    // Length 2 is "4 Bit", so the value's range is 0 to 15 whatever the language.
    item.m_parameter.objects.modes.button_mode_night.set.length = 2;
    tree.sViewUI(&item);

    // Rows are found by their German labels, because the row labels are translated.
    QTreeWidgetItem *system = row(tree, {"Regelsystem", "Systemart"});
    QVERIFY(system);
    QCOMPARE(system->text(1), QStringLiteral("Kühlen und Heizen"));
    auto *box = qobject_cast<QComboBox *>(openEditor(tree, system));
    QVERIFY(box);
    // The combo's current text equals the row's text, so its choices are the same translated texts
    // as the row.
    QCOMPARE(box->currentText(), system->text(1));
    // Closed before the next editor opens in the same tree.
    tree.closePersistentEditor(system, 1);

    auto *value = qobject_cast<QSpinBox *>(
        openEditor(tree, row(tree, {"Tastenobjekte", "Nacht", "Einstellung", "Wert"})));
    QVERIFY(value);
    // The maximum comes from the length code and is 15 under German as well.
    QCOMPARE(value->maximum(), 15);
    QCoreApplication::removeTranslator(&german);
}

QTEST_MAIN(tst_PropertyEditors)
#include "tst_propertyeditors.moc"
