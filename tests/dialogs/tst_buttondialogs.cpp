// The dialogs of the switch, dimming, scene and custom controls: what OK hands back for each
// bus family, the ranges they share with the property tree, and their own rules (the
// dimming mode's function code, the scene value by length, the custom telegram blocks);
// and what Show messages of every RS485 button dialog, the curtain's too, needs.

#include "dialogfixture.h"
#include "scriptedseams.h"

#include "dialogs/customsettingdialog_knx.h"
#include "dialogs/customsettingdialog_rs485.h"
#include "dialogs/curtainsetwid.h"
#include "dialogs/customsetwid.h"
#include "dialogs/dimmingsetwid.h"
#include "dialogs/scenesetwid.h"
#include "dialogs/switchsetwid.h"
#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "model/fieldranges.h"
#include "model/recorddefaults.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using namespace DialogFixture;

// One dialog's round trip, run as a row of a table.
using Check = std::function<void()>;
Q_DECLARE_METATYPE(Check)

class tst_ButtonDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test function: it loads the shipped model for a panel of type 0,
    // which is KNX. Tests that need another panel pass it to the dialog or record they open.
    void initTestCase();
    void cleanup();

    void okHandsBackWhatItDoesNotShow_data();
    void okHandsBackWhatItDoesNotShow();
    void switchEditsAreStored();
    void dimmingModeAndFunctionChangeTogether_data();
    void dimmingModeAndFunctionChangeTogether();
    void sceneRowsFollowThePanelType_data();
    void sceneRowsFollowThePanelType();
    void sceneValueRangeFollowsTheStoredLength_data();
    void sceneValueRangeFollowsTheStoredLength();
    void customBlocksStandInTwoColumns_data();
    void customBlocksStandInTwoColumns();
    void customTelegramCountShowsBlocks();
    void customValueRangeAndUnitFollowTheLength_data();
    void customValueRangeAndUnitFollowTheLength();
    void customHiddenBlocksAreNotChecked();
    void customShortTelegramListIsPadded();
    void customRs485FunctionIsChecked_data();
    void customRs485FunctionIsChecked();
    void rangesAreThePropertyTreesRanges();
    void showMessagesNamesWhatIsMissing_data();
    void showMessagesNamesWhatIsMissing();
};

namespace {

// Records with a distinct value in every field of both bus families. The fields a dialog
// does not show hold texts no check would pass, so a save proves they were neither checked
// nor rewritten.
Switch_S fullSwitch(int type)
{
    // Type 0 gives the KNX texts and any other type gives the RS485 ones. Both sets are filled, so
    // whichever family is hidden still holds something to hand back.
    Switch_S r;
    r.panel = panel(type);
    r.name = QStringLiteral("Hall");
    r.icon = QStringLiteral(":/images/3.5_inch_h/icon/switch/3.png");
    r.pos = QPointF(60, 90);
    r.knx.length = 5;
    r.knx.priority = 1;
    // On RS485 the read and write addresses are two-part texts that no three-level group address
    // check would pass. A save that checked them would be refused.
    r.knx.addr_read = type == 0 ? QStringLiteral("1/2/4") : QStringLiteral("1/2");
    r.knx.addr_write = type == 0 ? QStringLiteral("1/2/3") : QStringLiteral("16/0");
    r.addr = type == 0 ? QStringLiteral("300/1") : QStringLiteral("12/34");
    // switchEditsAreStored edits an RS485 switch and still expects this function code back, so the
    // switch dialog never rewrites it.
    r.function = QStringLiteral("7e/9f");
    r.status = 1;
    r.data = 4711;
    return r;
}

Dimming_S fullDimming(int type)
{
    // Starting from newDimming fills every member this function leaves alone with its default.
    // Setting up.name and back.pos then proves that nested parts come back too.
    Dimming_S r = RecordDefaults::newDimming(panel(type));
    r.name = QStringLiteral("Lamp");
    r.icon = QStringLiteral(":/images/3.5_inch_h/icon/dimming/1.png");
    r.pos = QPointF(3, 4);
    r.knx.priority = 2;
    r.knx.switch_length = 1;
    r.knx.dimming_length = 5;
    r.knx.status_length = 3;
    r.knx.switch_addr = type == 0 ? QStringLiteral("2/0/1") : QStringLiteral("2/0");
    // On RS485 the KNX status and dimming addresses hold "x" and an empty text. The save can only
    // pass if the hidden KNX fields go unchecked.
    r.knx.status_addr = type == 0 ? QStringLiteral("2/0/2") : QStringLiteral("x");
    r.knx.dimming_addr = type == 0 ? QStringLiteral("2/0/3") : QString();
    r.interval_period = 7;
    r.addr = type == 0 ? QStringLiteral("1") : QStringLiteral("5/6");
    // The RS485 record pairs mode 1 with "11/02". That is the pair
    // dimmingModeAndFunctionChangeTogether expects after choosing mode 1, so the record is
    // consistent as it stands.
    r.mode = 1;
    r.function = type == 0 ? QStringLiteral("zz") : QStringLiteral("11/02");
    r.data = 9;
    r.status = 1;
    r.up.name = QStringLiteral("up");
    r.back.pos = QPoint(7, 8);
    return r;
}

Scene_S fullScene(int type)
{
    Scene_S r = RecordDefaults::newScene(panel(type));
    r.name = QStringLiteral("Evening");
    r.icon = QStringLiteral(":/images/3.5_inch_h/icon/scene/2.png");
    r.pos = QPointF(100, 20);
    // Length 4 is a 1 Byte scene, whose value maximum is 63 in
    // sceneValueRangeFollowsTheStoredLength. A value1 of 17 therefore fits and is saved unchanged.
    r.length = 4;
    r.priority = 1;
    r.group_add = type == 0 ? QStringLiteral("3/1/1") : QStringLiteral("1/2/3");
    r.value1 = 17;
    // Shown nowhere: a value beyond the spin boxes' range comes back as it went in.
    r.value2 = 70;
    r.flag = 1;
    r.addr = type == 0 ? QStringLiteral("1/2/3") : QStringLiteral("8/9");
    r.function = QStringLiteral("12/00");
    r.status = 3;
    r.data = 4;
    return r;
}

Customize_S fullCustom(int type)
{
    Customize_S r = RecordDefaults::newCustomize(panel(type));
    r.name = QStringLiteral("Blinds up");
    r.icon = QStringLiteral(":/images/3.5_inch_h/icon/customize/4.png");
    r.pos = QPointF(40, 50);
    r.telegram.priority = 2;
    r.num = 2;
    // Each block gets different numbers: length i+1, value i+2 and period i. Block 0 holds 1, 2, 0
    // and block 1 holds 2, 3, 1, so a block that is moved or rewritten no longer compares equal.
    for (int i = 0; i < r.telegram.list.size(); ++i) {
        CustomTelegram &t = r.telegram.list[i];
        t.length = i + 1;
        t.value = i + 2;
        // Blocks not in use may hold what an earlier edit left, unchecked.
        t.addr = i < r.num && type == 0 ? QStringLiteral("4/0/%1").arg(i) : QStringLiteral("4/0");
        t.period = i;
    }
    // "1.2.3" on KNX and "q" on RS485 sit in fields the dialog hides. The RS485 texts "10/20" and
    // "0a/FF" are shown and must pass as they are.
    r.addr = type == 0 ? QStringLiteral("1.2.3") : QStringLiteral("10/20");
    r.function = type == 0 ? QStringLiteral("q") : QStringLiteral("0a/FF");
    r.data = 5;
    r.status = 6;
    return r;
}

} // namespace

void tst_ButtonDialogs::initTestCase()
{
    useShippedModel(panel(0));
}

// Runs after every test function and every data row. It closes each window the dialogs opened, so
// that findChildren and shown checks in the next row find none left behind. It also resets the
// layout pattern, which rangesAreThePropertyTreesRanges sets to 2.
void tst_ButtonDialogs::cleanup()
{
    Testing::closeAllWindows();
    setLayoutPattern(0);
}

// The loop adds one row per dialog for each of type 0 (KNX) and type 50 (RS485), eight rows in
// all. Each row gives okHandsBackUnchanged three things: the opened dialog, its save signal and
// the record it was opened with.
void tst_ButtonDialogs::okHandsBackWhatItDoesNotShow_data()
{
    QTest::addColumn<Check>("check");
    for (int type : {0, 50}) {
        const char *family = type == 0 ? "knx" : "rs485";
        // The lambda captures type by value, so each row keeps its own family after the loop moves
        // on.
        QTest::addRow("switch %s", family) << Check([type] {
            const Switch_S record = fullSwitch(type);
            okHandsBackUnchanged(SwitchSetWid::open(record), &SwitchSetWid::eSaveSwitchParameter, record);
        });
        QTest::addRow("dimming %s", family) << Check([type] {
            const Dimming_S record = fullDimming(type);
            okHandsBackUnchanged(DimmingSetWid::open(record), &DimmingSetWid::eSaveSwitchParameter, record);
        });
        // On RS485 panels the hidden KNX address 1/2/3, no RS485 address, must not stop the save.
        QTest::addRow("scene %s", family) << Check([type] {
            const Scene_S record = fullScene(type);
            // SceneSetWid::open takes the panel apart from the record. Here it is given the
            // record's own panel, so the two agree.
            okHandsBackUnchanged(SceneSetWid::open(record.panel, record), &SceneSetWid::eSaveSwitchParameter, record);
        });
        QTest::addRow("custom %s", family) << Check([type] {
            const Customize_S record = fullCustom(type);
            okHandsBackUnchanged(CustomSetWid::open(record), &CustomSetWid::eSaveSwitchParameter, record);
        });
    }
}

void tst_ButtonDialogs::okHandsBackWhatItDoesNotShow()
{
    QFETCH(Check, check);
    // A failing QCOMPARE inside the lambda returns only from the lambda. The failure is already
    // recorded for this row, and nothing else runs after check().
    check();
}

void tst_ButtonDialogs::switchEditsAreStored()
{
    SwitchSetWid *dialog = SwitchSetWid::open(fullSwitch(50));
    // On RS485 the first status item reads "close", and choosing it must store status 0.
    QCOMPARE(child<QComboBox>(dialog, "comboBox_status")->itemText(0), QStringLiteral("close"));
    // The address is typed with a dot and must be stored with a slash: "12.35" becomes "12/35".
    child<QLineEdit>(dialog, "lineEdit_addr")->setText(QStringLiteral("12.35"));
    child<QComboBox>(dialog, "comboBox_status")->setCurrentIndex(0);
    // QSpinBox::setValue clamps to the box's maximum, so 70000 is stored as 65535.
    child<QSpinBox>(dialog, "spinBox_data")->setValue(70000);
    const Switch_S saved = okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter);
    QCOMPARE(saved.addr, QStringLiteral("12/35"));
    QCOMPARE(saved.status, 0);
    QCOMPARE(saved.data, 65535);
    QCOMPARE(saved.function, QStringLiteral("7e/9f"));

    dialog = SwitchSetWid::open(fullSwitch(0));
    auto *priority = child<QComboBox>(dialog, "comboBox_priority");
    // The KNX priority is shown but cannot be changed. The stored priority 1 reads "High" and
    // comes back as 1.
    QVERIFY(!priority->isEnabled());
    QCOMPARE(priority->currentText(), QStringLiteral("High"));
    child<QComboBox>(dialog, "comboBox_length")->setCurrentIndex(2);
    // The status address edit fills knx.addr_read. Here "5.6.7" is stored as "5/6/7".
    child<QLineEdit>(dialog, "lineEdit_status_addr")->setText(QStringLiteral("5.6.7"));
    const Switch_S knx = okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter);
    QCOMPARE(knx.knx.length, 2);
    QCOMPARE(knx.knx.priority, 1);
    QCOMPARE(knx.knx.addr_read, QStringLiteral("5/6/7"));
}

void tst_ButtonDialogs::dimmingModeAndFunctionChangeTogether_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("function");
    QTest::newRow("absolutely") << 0 << "11/03";
    QTest::newRow("actively") << 1 << "11/02";
}

void tst_ButtonDialogs::dimmingModeAndFunctionChangeTogether()
{
    QFETCH(int, mode);
    QFETCH(QString, function);
    // The record opens in the other mode, carrying the function code BusFormat gives that other
    // mode. The saved code can only match the row if it follows the combo change.
    Dimming_S record = fullDimming(50);
    record.mode = 1 - mode;
    record.function = BusFormat::dimmingFunction(record.mode);
    DimmingSetWid *dialog = DimmingSetWid::open(record);
    child<QComboBox>(dialog, "comboBox_mode")->setCurrentIndex(mode);
    // The dotted device address is saved with a slash, so "3.200" becomes "3/200".
    child<QLineEdit>(dialog, "lineEdit_addr")->setText(QStringLiteral("3.200"));
    const Dimming_S saved = okAndCatch<Dimming_S>(dialog, &DimmingSetWid::eSaveSwitchParameter);
    QCOMPARE(saved.mode, mode);
    QCOMPARE(saved.function, function);
    QCOMPARE(saved.addr, QStringLiteral("3/200"));
}

void tst_ButtonDialogs::sceneRowsFollowThePanelType_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<bool>("knxRows");
    QTest::addColumn<bool>("rs485Rows");
    QTest::newRow("knx") << 0 << true << false;
    QTest::newRow("rs485") << 50 << false << true;
    // Every type above 49 is an RS485 panel, as the panel database stores it.
    QTest::newRow("type 120") << 120 << false << true;
}

void tst_ButtonDialogs::sceneRowsFollowThePanelType()
{
    QFETCH(int, panelType);
    QFETCH(bool, knxRows);
    QFETCH(bool, rs485Rows);
    // Each row opens the scene made for its own panel type. Type 120 is not 0, so it gets
    // fullScene's RS485 texts, just as type 50 does.
    SceneSetWid *dialog = SceneSetWid::open(panel(panelType), fullScene(panelType));
    for (const char *name : {"comboBox_length", "comboBox_priority", "lineEdit_group_addr", "spinBox_value",
                             "comboBox_save_scene"})
        QVERIFY2(shown(dialog, name) == knxRows, name);
    QCOMPARE(shown(dialog, "lineEdit_addr"), rs485Rows);
    QCOMPARE(shown(dialog, "pushButton_show_message"), rs485Rows);
    // The priority combo is disabled on every panel type, whether its row is shown or not.
    QVERIFY(!child<QComboBox>(dialog, "comboBox_priority")->isEnabled());
}

void tst_ButtonDialogs::sceneValueRangeFollowsTheStoredLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("maximum");
    // The length code and the value maximum it allows. The bit lengths go 1, 3, 15, and both byte
    // lengths stop at 63.
    QTest::newRow("1 Bit") << 0 << 1;
    QTest::newRow("2 Bit") << 1 << 3;
    QTest::newRow("4 Bit") << 2 << 15;
    QTest::newRow("1 Byte") << 4 << 63;
    QTest::newRow("2 Byte") << 5 << 63;
}

void tst_ButtonDialogs::sceneValueRangeFollowsTheStoredLength()
{
    QFETCH(int, length);
    QFETCH(int, maximum);
    // From the moment the dialog opens: a 1-bit scene cannot be saved with 63, nor with a
    // value cut to fit; the stored 63 shows and is refused.
    Scene_S record = fullScene(0);
    record.length = length;
    record.value1 = 63;
    SceneSetWid *dialog = SceneSetWid::open(record.panel, record);
    auto *value = child<QSpinBox>(dialog, "spinBox_value");
    QCOMPARE(value->maximum(), maximum);
    // The check reads text(), not value(), to confirm the box shows the stored 63 itself rather
    // than a number cut to the maximum.
    QCOMPARE(value->text(), QStringLiteral("63"));
    Testing::ScriptedMessages messages;
    int saves = 0;
    // saves counts how often the save signal fired. For "1 Bit" (maximum 1) OK is refused: no save
    // and one message. For "1 Byte" (maximum 63) there is one save and no message.
    const Scene_S saved = okAndCatch<Scene_S>(dialog, &SceneSetWid::eSaveSwitchParameter, &saves);
    QCOMPARE(saves, maximum >= 63 ? 1 : 0);
    QCOMPARE(messages.shown.size(), maximum >= 63 ? 0 : 1);
    // saved only holds the dialog's record when a save took place.
    if (saves)
        QCOMPARE(saved.value1, 63);

    // Changing the length limits the value at once.
    record.length = 4;
    record.value1 = 5;
    dialog = SceneSetWid::open(record.panel, record);
    // Going from length 4 to index 0 (maximum 1) with value 5 brings the box down to 1 at once,
    // before OK.
    child<QComboBox>(dialog, "comboBox_length")->setCurrentIndex(0);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_value")->value(), 1);
}

void tst_ButtonDialogs::customBlocksStandInTwoColumns_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Block, grid row of its address editor, and label column. Blocks 1 to 3 stand in column 2 and
    // blocks 4 to 6 in column 4, each block five rows below the one before.
    QTest::newRow("1") << 1 << 0 << 2;
    QTest::newRow("2") << 2 << 5 << 2;
    QTest::newRow("3") << 3 << 10 << 2;
    QTest::newRow("4") << 4 << 0 << 4;
    QTest::newRow("5") << 5 << 5 << 4;
    QTest::newRow("6") << 6 << 10 << 4;
}

void tst_ButtonDialogs::customBlocksStandInTwoColumns()
{
    QFETCH(int, block);
    QFETCH(int, row);
    QFETCH(int, column);
    Customize_S record = fullCustom(0);
    // With num 6 every block is shown, so each of them has a grid position.
    record.num = 6;
    CustomSetWid *dialog = CustomSetWid::open(record);
    auto *box = child<QGroupBox>(dialog, "groupBox_telegram_setting");
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    QVERIFY(grid);
    const QByteArray n = QByteArray::number(block);
    // Object names are built from the block number: block 4 looks up lineEdit_telegram4_addr. The
    // second member of each pair is the row offset from the block's address row.
    const QList<QPair<QWidget *, int>> editors = {
        {child<QLineEdit>(box, "lineEdit_telegram" + n + "_addr"), 0},
        {child<QComboBox>(box, "comboBox_telegram" + n + "_length"), 1},
        {child<QSpinBox>(box, "spinBox_telegram" + n + "_value"), 2},
    };
    for (const auto &editor : editors) {
        int r = -1, c = -1, rowSpan = 0, columnSpan = 0;
        // indexOf gives -1 for a widget that is not in this grid. getItemPosition then leaves r at
        // -1, and the next comparison fails.
        grid->getItemPosition(grid->indexOf(editor.first), &r, &c, &rowSpan, &columnSpan);
        // For example, block 5's value editor must stand at row 5+2=7 and column 4+1=5.
        QCOMPARE(r, row + editor.second);
        QCOMPARE(c, column + 1);
        // The label stands to the left of its editor.
        auto *label = grid->itemAtPosition(r, column)->widget();
        QVERIFY(qobject_cast<QLabel *>(label));
    }
    // The label texts carry the block number, which ties each label to its own block and not to a
    // neighbour.
    QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(row, column)->widget())->text(),
             QStringLiteral("group addr. %1").arg(block));
    QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(row + 1, column)->widget())->text(),
             QStringLiteral("length %1").arg(block));
}

void tst_ButtonDialogs::customTelegramCountShowsBlocks()
{
    Customize_S record = fullCustom(0);
    record.num = 3;
    CustomSetWid *dialog = CustomSetWid::open(record);
    for (int block = 1; block <= 6; ++block) {
        const QByteArray n = QByteArray::number(block);
        // With num 3 only blocks 1 to 3 are visible. The hidden ones still exist, so child() finds
        // them.
        QCOMPARE(shown(dialog, "lineEdit_telegram" + n + "_addr"), block <= 3);
        QCOMPARE(shown(dialog, "spinBox_telegram" + n + "_value"), block <= 3);
    }
    // Raising the count to 4 reveals block 4 and nothing beyond it. The count box's range is 1 to
    // 6, matching the six blocks.
    child<QSpinBox>(dialog, "spinBox_telegram_count")->setValue(4);
    QVERIFY(shown(dialog, "lineEdit_telegram4_addr"));
    QVERIFY(!shown(dialog, "lineEdit_telegram5_addr"));
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_telegram_count")->maximum(), 6);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_telegram_count")->minimum(), 1);
}

void tst_ButtonDialogs::customValueRangeAndUnitFollowTheLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("text");
    // Length code, value range, spin box suffix and combo text. The float row shows its value with
    // the suffix "*0.01".
    QTest::newRow("1 Bit") << 0 << 0 << 1 << "" << "1 Bit";
    QTest::newRow("6 Bit") << 3 << 0 << 63 << "" << "6 Bit";
    QTest::newRow("1 Byte unsigned") << 4 << 0 << 255 << "" << "1 Byte(unsigned)";
    QTest::newRow("2 Byte unsigned") << 5 << 0 << 65535 << "" << "2 Byte(unsigned)";
    QTest::newRow("percent") << 6 << 0 << 100 << "%" << "1 Byte(0...100%)";
    QTest::newRow("signed") << 7 << -32768 << 32767 << "" << "2 Byte(signed)";
    QTest::newRow("float") << 8 << -67108864 << 67076096 << "*0.01" << "2 Byte(float)";
}

void tst_ButtonDialogs::customValueRangeAndUnitFollowTheLength()
{
    QFETCH(int, length);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, suffix);
    QFETCH(QString, text);
    // The stored length sets the range when the dialog opens, and the box follows a change.
    Customize_S record = fullCustom(0);
    // Block 1 opens with the row's length and its minimum as the value, so the stored value fits.
    // Block 2 opens at length 0, so its range has to change when its combo changes.
    record.telegram.list[0].length = length;
    record.telegram.list[0].value = minimum;
    record.telegram.list[1].length = 0;
    CustomSetWid *dialog = CustomSetWid::open(record);
    auto *first = child<QSpinBox>(dialog, "spinBox_telegram1_value");
    QCOMPARE(child<QComboBox>(dialog, "comboBox_telegram1_length")->currentText(), text);
    QCOMPARE(first->minimum(), minimum);
    QCOMPARE(first->maximum(), maximum);
    QCOMPARE(first->suffix(), suffix);

    // Combo index and length code are the same here. For the "1 Bit" row the index does not
    // change, and the range is already right from the open.
    child<QComboBox>(dialog, "comboBox_telegram2_length")->setCurrentIndex(length);
    auto *second = child<QSpinBox>(dialog, "spinBox_telegram2_value");
    QCOMPARE(second->minimum(), minimum);
    QCOMPARE(second->maximum(), maximum);
    QCOMPARE(second->suffix(), suffix);
}

void tst_ButtonDialogs::customHiddenBlocksAreNotChecked()
{
    Testing::ScriptedMessages messages;
    Customize_S record = fullCustom(0);
    // Block 3 (index 2) lies beyond num 2 and holds an unfinished address, length 8 and a value
    // 2150 that fits that length.
    record.num = 2;
    record.telegram.list[2].addr = QStringLiteral("1/2");
    record.telegram.list[2].length = 8;
    record.telegram.list[2].value = 2150;
    CustomSetWid *dialog = CustomSetWid::open(record);
    child<QSpinBox>(dialog, "spinBox_telegram_count")->setValue(3);
    // Shown, the unfinished address is refused.
    int saves = 0;
    // With block 3 shown, OK is refused. The first line of the message names the section, the
    // field and the refused text. The box keeps 2150 for the installer to correct.
    okAndCatch<Customize_S>(dialog, &CustomSetWid::eSaveSwitchParameter, &saves);
    QCOMPARE(saves, 0);
    QCOMPARE(messages.lastText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("telegram setting > \"group addr. 3\": \"1/2\" is not a group address."));
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_telegram3_value")->value(), 2150);

    // Hidden again, the block is neither checked nor rewritten.
    child<QSpinBox>(dialog, "spinBox_telegram_count")->setValue(2);
    const Customize_S saved = okAndCatch<Customize_S>(dialog, &CustomSetWid::eSaveSwitchParameter, &saves);
    QCOMPARE(saves, 1);
    QCOMPARE(saved.num, 2);
    QCOMPARE(saved.telegram.list.at(2), record.telegram.list.at(2));
}

void tst_ButtonDialogs::customShortTelegramListIsPadded()
{
    // A record from a paste or an older file with two telegrams and four in use.
    Customize_S record = fullCustom(0);
    // The list is cut to two blocks while num claims four, so blocks 3 and 4 are shown without any
    // data behind them.
    record.telegram.list = record.telegram.list.mid(0, 2);
    record.num = 4;
    CustomSetWid *dialog = CustomSetWid::open(record);
    QVERIFY(shown(dialog, "lineEdit_telegram4_addr"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit_telegram4_addr")->text(), QString());
    child<QLineEdit>(dialog, "lineEdit_telegram4_addr")->setText(QStringLiteral("6.0.1"));
    const Customize_S saved = okAndCatch<Customize_S>(dialog, &CustomSetWid::eSaveSwitchParameter);
    // The saved list is padded back to customTelegramCount blocks. Block 4 takes the typed address
    // with slashes. Its period is 2, not the 3 fullCustom gave that block, so the value comes from
    // the padding. Block 2 comes back unchanged.
    QCOMPARE(saved.telegram.list.size(), RecordDefaults::customTelegramCount);
    QCOMPARE(saved.telegram.list.at(3).addr, QStringLiteral("6/0/1"));
    QCOMPARE(saved.telegram.list.at(3).period, 2);
    QCOMPARE(saved.telegram.list.at(1), record.telegram.list.at(1));
}

void tst_ButtonDialogs::customRs485FunctionIsChecked_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    // Each row gives an address, a function code, an expected message (empty means the save
    // passes) and the stored function. Dots become slashes and letter case is kept: "1a.2B" is
    // stored as "1a/2B". An empty code saves empty. When both fields are bad, the address is named
    // first.
    QTest::newRow("dot") << "1.2" << "1a.2B" << "" << "1a/2B";
    QTest::newRow("empty") << "1/2" << "" << "" << "";
    QTest::newRow("unfinished") << "1/2" << "1a/2"
                                << "telegram setting > \"Function\": \"1a/2\" is not a function code." << "";
    QTest::newRow("address first") << "12" << "1a/2"
                                   << "telegram setting > \"Addr\": \"12\" is not a device address." << "";
}

void tst_ButtonDialogs::customRs485FunctionIsChecked()
{
    QFETCH(QString, address);
    QFETCH(QString, function);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    Testing::ScriptedMessages messages;
    CustomSetWid *dialog = CustomSetWid::open(fullCustom(50));
    // The placeholder shows the expected form of a function code.
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit_function")->placeholderText(), QStringLiteral("xx/xx"));
    child<QLineEdit>(dialog, "lineEdit_addr")->setText(address);
    child<QLineEdit>(dialog, "lineEdit_function")->setText(function);
    int saves = 0;
    const Customize_S saved = okAndCatch<Customize_S>(dialog, &CustomSetWid::eSaveSwitchParameter, &saves);
    if (message.isEmpty()) {
        QCOMPARE(saves, 1);
        QCOMPARE(saved.function, stored);
        // The expected address is the entered one with dots turned into slashes: "1.2" becomes
        // "1/2".
        QCOMPARE(saved.addr, QString(address).replace(QLatin1Char('.'), QLatin1Char('/')));
    } else {
        QCOMPARE(saves, 0);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastText().section(QLatin1Char('\n'), 0, 0), message);
    }
}

void tst_ButtonDialogs::rangesAreThePropertyTreesRanges()
{
    // A dialog never clamps a value the property tree allows, nor the other way round.
    setLayoutPattern(2);
    Dimming_S dimming = fullDimming(0);
    dimming.interval_period = 0;
    DimmingSetWid *dimmingDialog = DimmingSetWid::open(dimming);
    auto *interval = child<QSpinBox>(dimmingDialog, "spinBox_interval");
    QCOMPARE(interval->minimum(), FieldRanges::DimmingInterval.minimum);
    QCOMPARE(interval->maximum(), FieldRanges::DimmingInterval.maximum);

    SwitchSetWid *switchDialog = SwitchSetWid::open(fullSwitch(50));
    QCOMPARE(child<QSpinBox>(switchDialog, "spinBox_data")->maximum(), FieldRanges::SwitchData.maximum);

    // Scene length codes 0 to 5 are each checked against FieldRanges::sceneValue.
    for (int length = 0; length < 6; ++length) {
        Scene_S scene = fullScene(0);
        scene.length = length;
        SceneSetWid *sceneDialog = SceneSetWid::open(scene.panel, scene);
        QCOMPARE(child<QSpinBox>(sceneDialog, "spinBox_value")->maximum(), FieldRanges::sceneValue(length).maximum);
    }
    // Every custom length code up to BusFormat::LengthCodeCount is checked against
    // FieldRanges::customValue, minimum and maximum both.
    for (int length = 0; length < BusFormat::LengthCodeCount; ++length) {
        Customize_S custom = fullCustom(0);
        custom.telegram.list[0].length = length;
        CustomSetWid *customDialog = CustomSetWid::open(custom);
        auto *value = child<QSpinBox>(customDialog, "spinBox_telegram1_value");
        QCOMPARE(value->minimum(), FieldRanges::customValue(length).minimum);
        QCOMPARE(value->maximum(), FieldRanges::customValue(length).maximum);
    }
}

void tst_ButtonDialogs::showMessagesNamesWhatIsMissing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QByteArrayList>("emptied");
    QTest::addColumn<QByteArray>("named"); // empty: the telegrams are shown
    const QByteArray address("lineEdit_addr");
    const QByteArray function("lineEdit_function");
    // An untouched switch shows its telegrams. With the address cleared, each of the five dialogs
    // names the address. A custom dialog without its function code names that field, and with both
    // cleared the address is named.
    QTest::newRow("switch with an address") << "switch" << QByteArrayList() << QByteArray();
    for (const char *dialog : {"switch", "dimming", "curtain", "scene", "custom"})
        QTest::addRow("%s without address", dialog) << dialog << QByteArrayList{address} << address;
    QTest::newRow("custom with both") << "custom" << QByteArrayList() << QByteArray();
    QTest::newRow("custom without function code") << "custom" << QByteArrayList{function} << function;
    QTest::newRow("custom without either") << "custom" << QByteArrayList{address, function} << address;
}

// Show messages builds the telegrams from the address (and a custom control's function
// code): with one of them empty it opens nothing and says which field is missing, as OK
// names a refused field, with the field framed and focused.
void tst_ButtonDialogs::showMessagesNamesWhatIsMissing()
{
    QFETCH(QString, dialog);
    QFETCH(QByteArrayList, emptied);
    QFETCH(QByteArray, named);
    Testing::ScriptedMessages messages;
    // Every dialog is held through MySettingWidget, so the rest of the test runs the same way for
    // each of them.
    MySettingWidget *window = nullptr;
    if (dialog == QLatin1String("switch")) {
        window = SwitchSetWid::open(fullSwitch(50));
    } else if (dialog == QLatin1String("dimming")) {
        window = DimmingSetWid::open(fullDimming(50));
    } else if (dialog == QLatin1String("curtain")) {
        Curtain_S curtain = RecordDefaults::newCurtain(panel(50));
        // The curtain starts from defaults with an address filled in, so its row clears a field
        // that held text.
        curtain.base.addr = QStringLiteral("3/4");
        window = CurtainSetWid::open(curtain);
    } else if (dialog == QLatin1String("scene")) {
        window = SceneSetWid::open(panel(50), fullScene(50));
    } else {
        window = CustomSetWid::open(fullCustom(50));
    }
    QVERIFY(window);
    for (const QByteArray &name : emptied)
        child<QLineEdit>(window, name)->clear();
    child<QPushButton>(window, "pushButton_show_message")->click();

    // Only dialogs parented to the window are counted, which is where a preview opened over it is
    // found.
    const QList<QDialog *> previews = window->findChildren<QDialog *>();
    QVERIFY(window->isVisible());
    if (named.isEmpty()) {
        // The telegrams open over the setting dialog, which stays open.
        QCOMPARE(messages.shown.size(), 0);
        // Exactly one child dialog appears, of class MessageShow, and it blocks the whole
        // application until it closes.
        QCOMPARE(previews.size(), 1);
        QCOMPARE(QString::fromLatin1(previews.first()->metaObject()->className()), QStringLiteral("MessageShow"));
        QCOMPARE(previews.first()->windowModality(), Qt::ApplicationModal);
        return;
    }
    QCOMPARE(previews.size(), 0);
    auto *field = child<QLineEdit>(window, named);
    QCOMPARE(messages.shown.size(), 1);
    const QString text = messages.shown.first().text;
    // The message begins with the empty-field text for this field's name, carries the field's rule
    // and has the field's title.
    QVERIFY2(text.startsWith(FieldTexts::emptyField(Fields::fieldName(field))), qPrintable(text));
    // The field name holds the quoted label "addr" or "function", compared without case.
    QVERIFY(Fields::fieldName(field).contains(
        named == "lineEdit_addr" ? QStringLiteral("\"addr\"") : QStringLiteral("\"function\""), Qt::CaseInsensitive));
    QVERIFY(text.contains(TextField::of(field)->ruleText()));
    QCOMPARE(messages.shown.first().title, TextField::of(field)->title());
    // Focus and the frame mark land on the field that was named, as they do when OK refuses a
    // field.
    QCOMPARE(window->focusWidget(), field);
    QVERIFY(FieldMark::isSet(field));
}

QTEST_MAIN(tst_ButtonDialogs)
#include "tst_buttondialogs.moc"
