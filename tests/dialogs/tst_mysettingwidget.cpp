// The common part of every setting dialog: the address test with its messages, the order of
// the signals on OK and cancel, the X and Y fields, the button row and the keys.

#include "dialogfixture.h"
#include "scriptedseams.h"

#include "dialogs/dimmingsetwid.h"
#include "dialogs/mysettingwidget.h"
#include "dialogs/switchsetwid.h"
#include "dialogs/switchsetwid_knx.h"
#include "model/recorddefaults.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace DialogFixture;

// Checks the behaviour that SwitchSetWid and DimmingSetWid share by opening them on records from
// RecordDefaults, then driving OK, cancel, keys or a plain close and catching what they emit.
// okAndCatch presses OK and hands back the record carried by the save signal, and can also set a
// count of how many saves came. Testing::ScriptedMessages records the message boxes that the
// address checks raise. The layout pattern decides whether X and Y can be edited, so cleanup sets
// pattern 0 again after closing every window.
class tst_MySettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void addressTestFollowsThePanelsRule_data();
    void addressTestFollowsThePanelsRule();
    void okSavesBeforeUpdateAndCancelOnlyUpdates();
    void titleBarCloseEmitsNothing();
    void firstBadAddressStopsTheSaveWithOneMessage();
    void positionIsEditedOnlyUnderFreeLayouts_data();
    void positionIsEditedOnlyUnderFreeLayouts();
    void positionOutsideThePanelIsSavedClamped();
    void buttonRowShowsOkLeftOfCancel();
    void returnSavesLikeOkAndEscapeKeepsTheDialog();
    void chosenIconReachesTheControlOnlyWithOk();
};

namespace {

// Returns a default switch record for panel 0 with a name set. Tests that only need some valid KNX
// switch share it.
Switch_S knxSwitch()
{
    Switch_S record = RecordDefaults::newSwitch(panel(0));
    record.name = QStringLiteral("Hall");
    return record;
}

} // namespace

void tst_MySettingWidget::initTestCase()
{
    useShippedModel(panel(0));
}

void tst_MySettingWidget::cleanup()
{
    Testing::closeAllWindows();
    // Some tests change the layout pattern, so it is set back to 0 here for the next test.
    setLayoutPattern(0);
}

void tst_MySettingWidget::addressTestFollowsThePanelsRule_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");

    // This rule text ends every KNX refusal. The prefix in knxField names the tab and the field.
    const QString knxForm =
        QStringLiteral("A group address is main/middle/sub: main 0 to 15, middle 0 to 7, "
                       "sub 0 to 255, without leading zeros, for example 1/2/3. The panel cannot use 0/0/0.");
    const QString rs485Form = QStringLiteral("A device address is two numbers from 0 to 255 without leading zeros, "
                                             "with a slash between them, for example 1/16.");
    const QString knxField = QStringLiteral("telegram setting > \"switch addr.\": ");
    const QString rs485Field = QStringLiteral("telegram setting > \"Addr\": ");
    const auto notKnx = [&](const char *typed) {
        return knxField + QStringLiteral("\"%1\" is not a group address.\n").arg(QLatin1String(typed)) + knxForm;
    };
    const auto notRs485 = [&](const char *typed) {
        return rs485Field + QStringLiteral("\"%1\" is not a device address.\n").arg(QLatin1String(typed)) + rs485Form;
    };
    const QString zero = knxField + QStringLiteral("the panel cannot use the group address 0/0/0.\n") + knxForm;

    // An empty text means the address passes without a message.
    QTest::newRow("knx dots") << 0 << "1.2.3" << "";
    // Dots are accepted as separators, and 15/7/255 is the highest address that passes.
    QTest::newRow("knx highest") << 0 << "15/7/255" << "";
    // An empty address passes without a message, under every panel type.
    QTest::newRow("knx empty") << 0 << "" << "";
    QTest::newRow("knx main 16") << 0 << "16/0/0" << notKnx("16/0/0");
    QTest::newRow("knx middle 8") << 0 << "1/8/1" << notKnx("1/8/1");
    QTest::newRow("knx sub 256") << 0 << "1/1/256" << notKnx("1/1/256");
    QTest::newRow("knx leading zero") << 0 << "01/1/1"
                                      << knxField
            + "\"01/1/1\" is not a group address: its numbers are written without leading zeros, as in "
              "\"1/1/1\".\n"
            + knxForm;
    QTest::newRow("knx unfinished") << 0 << "1/2" << notKnx("1/2");
    // 0/0/0 gets its own message, whether it is written with slashes or with dots.
    QTest::newRow("knx all zero") << 0 << "0/0/0" << zero;
    QTest::newRow("knx all zero dots") << 0 << "0.0.0" << zero;
    QTest::newRow("knx letters") << 0 << "lamp" << notKnx("lamp");
    QTest::newRow("rs485 highest") << 50 << "255/255" << "";
    QTest::newRow("rs485 dot") << 50 << "1.2" << "";
    QTest::newRow("rs485 empty") << 99 << "" << "";
    QTest::newRow("rs485 256") << 50 << "256/1" << notRs485("256/1");
    QTest::newRow("rs485 leading zero") << 50 << "01/2"
                                        << rs485Field
            + "\"01/2\" is not a device address: its numbers are written without leading zeros, as in "
              "\"1/2\".\n"
            + rs485Form;
    QTest::newRow("rs485 three numbers") << 50 << "1/2/3" << notRs485("1/2/3");
    QTest::newRow("rs485 letters") << 50 << "lamp" << notRs485("lamp");
    // Type 200 is an RS485 panel, as the panel database stores it; no type takes any text.
    QTest::newRow("type 200 knx address") << 200 << "1/2/3" << notRs485("1/2/3");
    QTest::newRow("type 200 device address") << 200 << "1/2" << "";
    QTest::newRow("type 200 letters") << 200 << "lamp" << notRs485("lamp");
    // Types 99, 150 and 200 are all checked against the RS485 device-address rule.
    QTest::newRow("type 150 letters") << 150 << "lamp" << notRs485("lamp");
    QTest::newRow("type 150 device address") << 150 << "3/4" << "";
}

// The address field of a switch dialog takes its panel's rule: a text it refuses, typed or
// stored, stops OK with one message that names the field and states the rule.
void tst_MySettingWidget::addressTestFollowsThePanelsRule()
{
    QFETCH(int, panelType);
    QFETCH(QString, address);
    QFETCH(QString, text);
    Testing::ScriptedMessages messages;
    Switch_S record = RecordDefaults::newSwitch(panel(panelType));
    SwitchSetWid *dialog = SwitchSetWid::open(record);
    // KNX panels (type below 50) name the field lineEdit_switch_addr. The others name it
    // lineEdit_addr.
    const char *field = panelType < 50 ? "lineEdit_switch_addr" : "lineEdit_addr";
    child<QLineEdit>(dialog, field)->setText(address);
    int saves = 0;
    // saves counts the save signals, which must be one on a pass and none on a refusal.
    okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter, &saves);
    if (text.isEmpty()) {
        QCOMPARE(messages.shown.size(), 0);
        QCOMPARE(saves, 1);
    } else {
        QCOMPARE(saves, 0);
        QCOMPARE(messages.count(Testing::ShownMessage::Information), 1);
        QCOMPARE(messages.shown.first().title, QStringLiteral("Address not accepted"));
        QCOMPARE(messages.shown.first().text, text);
    }
}

void tst_MySettingWidget::okSavesBeforeUpdateAndCancelOnlyUpdates()
{
    QStringList order;
    SwitchSetWid *dialog = SwitchSetWid::open(knxSwitch());
    // The order of the two signals is recorded. OK emits save and then update, and cancel emits
    // only update.
    connect(dialog, &SwitchSetWid::eSaveSwitchParameter, this, [&order] { order << QStringLiteral("save"); });
    connect(dialog, &MySettingWidget::eNeedUpdate, this, [&order] { order << QStringLiteral("update"); });
    dialog->okButton()->click();
    QCOMPARE(order, QStringList({"save", "update"}));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    // The first dialog is closed before the second one opens.
    Testing::closeAllWindows();

    order.clear();
    dialog = SwitchSetWid::open(knxSwitch());
    connect(dialog, &SwitchSetWid::eSaveSwitchParameter, this, [&order] { order << QStringLiteral("save"); });
    connect(dialog, &MySettingWidget::eNeedUpdate, this, [&order] { order << QStringLiteral("update"); });
    dialog->cancelButton()->click();
    QCOMPARE(order, QStringList({"update"}));
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!dialog->isVisible());
}

void tst_MySettingWidget::titleBarCloseEmitsNothing()
{
    SwitchSetWid *dialog = SwitchSetWid::open(knxSwitch());
    QSignalSpy saved(dialog, &SwitchSetWid::eSaveSwitchParameter);
    QSignalSpy updated(dialog, &MySettingWidget::eNeedUpdate);
    QPointer<SwitchSetWid> alive(dialog);
    // A plain close, as from the title bar, emits neither save nor update.
    dialog->close();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(updated.count(), 0);
    // The dialog deletes itself when it closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive.isNull());
}

void tst_MySettingWidget::firstBadAddressStopsTheSaveWithOneMessage()
{
    Testing::ScriptedMessages messages;
    Dimming_S record = RecordDefaults::newDimming(panel(0));
    DimmingSetWid *dialog = DimmingSetWid::open(record);
    // Three bad addresses are typed, but only the first one, 0/0/0, is reported. The dialog stays
    // open.
    child<QLineEdit>(dialog, "lineEdit_switch_addr")->setText(QStringLiteral("0/0/0"));
    child<QLineEdit>(dialog, "lineEdit_dimming_addr")->setText(QStringLiteral("1/2"));
    child<QLineEdit>(dialog, "lineEdit_status_addr")->setText(QStringLiteral("1/2"));
    int saves = -1;
    okAndCatch<Dimming_S>(dialog, &DimmingSetWid::eSaveSwitchParameter, &saves);
    QCOMPARE(saves, 0);
    QCOMPARE(messages.shown.size(), 1);
    // Only the first line of the message is compared; the lines after it hold the rule text.
    QCOMPARE(messages.lastText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("telegram setting > \"switch addr.\": the panel cannot use the group address 0/0/0."));
    QVERIFY(dialog->isVisible());

    // Corrected, the next OK starts again and saves what is typed.
    child<QLineEdit>(dialog, "lineEdit_switch_addr")->setText(QStringLiteral("1.1.1"));
    child<QLineEdit>(dialog, "lineEdit_dimming_addr")->setText(QStringLiteral("1/1/2"));
    // A cleared field is saved as an empty QString, and "1.1.1" is saved as "1/1/1".
    child<QLineEdit>(dialog, "lineEdit_status_addr")->clear();
    const Dimming_S saved = okAndCatch<Dimming_S>(dialog, &DimmingSetWid::eSaveSwitchParameter, &saves);
    QCOMPARE(saves, 1);
    QCOMPARE(saved.knx.switch_addr, QStringLiteral("1/1/1"));
    QCOMPARE(saved.knx.dimming_addr, QStringLiteral("1/1/2"));
    QCOMPARE(saved.knx.status_addr, QString());
}

void tst_MySettingWidget::positionIsEditedOnlyUnderFreeLayouts_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("editable");
    // Patterns 0 and 1 fix the position. Patterns 2 and 5 let it be edited.
    QTest::newRow("first pattern") << 0 << false;
    QTest::newRow("second pattern") << 1 << false;
    QTest::newRow("third pattern") << 2 << true;
    QTest::newRow("custom") << 5 << true;
}

void tst_MySettingWidget::positionIsEditedOnlyUnderFreeLayouts()
{
    QFETCH(int, pattern);
    QFETCH(bool, editable);
    setLayoutPattern(pattern);
    Switch_S record = knxSwitch();
    // 12.7 and 30.2 show as 12 and 30, so the fractions are dropped rather than rounded, which
    // would have given 13 for X.
    record.pos = QPointF(12.7, 30.2);
    SwitchSetWid *dialog = SwitchSetWid::open(record);
    auto *x = child<QSpinBox>(dialog, "spinBox_x");
    auto *y = child<QSpinBox>(dialog, "spinBox_y");
    QCOMPARE(x->isEnabled(), editable);
    QCOMPARE(y->isEnabled(), editable);
    QCOMPARE(x->value(), 12);
    QCOMPARE(y->value(), 30);
    if (editable)
        x->setValue(100);
    const Switch_S saved = okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter);
    // Even when the fields are disabled, the saved position is the whole-number value the fields
    // show.
    QCOMPARE(saved.pos, QPointF(editable ? 100 : 12, 30));
}

void tst_MySettingWidget::positionOutsideThePanelIsSavedClamped()
{
    setLayoutPattern(2);
    Switch_S record = knxSwitch();
    record.pos = QPointF(10.7, 300);
    SwitchSetWid *dialog = SwitchSetWid::open(record);
    // The maxima are panel 0's 320x240. A stored Y of 300 shows and saves as 240, and an X of 10.7
    // saves as 10.
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_x")->maximum(), 320);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_y")->maximum(), 240);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_y")->value(), 240);
    QCOMPARE(okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter).pos, QPointF(10, 240));

    // Negative coordinates, even -0.5, are saved as 0.
    record.pos = QPointF(-4, -0.5);
    dialog = SwitchSetWid::open(record);
    QCOMPARE(okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter).pos, QPointF(0, 0));
}

void tst_MySettingWidget::buttonRowShowsOkLeftOfCancel()
{
    SwitchSetWid *dialog = SwitchSetWid::open(knxSwitch());
    // Waiting for exposure lets the layout and the focus settle before positions and focus are
    // read.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Setting"));
    QVERIFY(!dialog->windowIcon().isNull());
    QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(dialog->okButton()->x() < dialog->cancelButton()->x());
    // "Show messages" takes no space while hidden.
    auto *messages = child<QPushButton>(dialog, "pushButton_show_messages");
    QVERIFY(messages->isHidden());
    // OK holds the focus when the dialog opens.
    QVERIFY(dialog->okButton()->hasFocus());
}

void tst_MySettingWidget::returnSavesLikeOkAndEscapeKeepsTheDialog()
{
    Testing::ScriptedMessages messages;
    SwitchSetWid *dialog = SwitchSetWid::open(knxSwitch());
    QSignalSpy saved(dialog, &SwitchSetWid::eSaveSwitchParameter);
    auto *name = child<QLineEdit>(dialog, "lineEdit_name");
    auto *address = child<QLineEdit>(dialog, "lineEdit_switch_addr");

    // Escape leaves the dialog open.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());

    // Return runs the address checks too.
    address->setText(QStringLiteral("1/2"));
    // Return in the name field takes the OK path, so the bad address "1/2" is refused with one
    // message.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(messages.shown.size(), 1);

    address->setText(QStringLiteral("1.2.3"));
    name->setText(QStringLiteral("Kitchen"));
    // Enter saves too. "1.2.3" is stored in addr_write as "1/2/3".
    QTest::keyClick(name, Qt::Key_Enter);
    QCOMPARE(saved.count(), 1);
    const Switch_S record = saved.first().first().value<Switch_S>();
    QCOMPARE(record.name, QStringLiteral("Kitchen"));
    QCOMPARE(record.knx.addr_write, QStringLiteral("1/2/3"));
    QVERIFY(!dialog->isVisible());
}

void tst_MySettingWidget::chosenIconReachesTheControlOnlyWithOk()
{
    ImageFolder folder;
    const QString lamp = folder.add(QStringLiteral("lamp.png"));
    const Switch_S record = knxSwitch();

    SwitchSetWid *dialog = SwitchSetWid::open(record);
    QSignalSpy saved(dialog, &SwitchSetWid::eSaveSwitchParameter);
    // sIconSave stands for the picker's choice. It sets the path and the button icon at once, but
    // cancel emits no save.
    dialog->sIconSave(lamp);
    QCOMPARE(dialog->iconPath(), lamp);
    QVERIFY(!dialog->iconButton()->icon().isNull());
    dialog->cancelButton()->click();
    QCOMPARE(saved.count(), 0);

    dialog = SwitchSetWid::open(record);
    dialog->sIconSave(lamp);
    // With OK, the chosen path reaches the saved record's icon field.
    QCOMPARE(okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter).icon, lamp);
}

QTEST_MAIN(tst_MySettingWidget)
#include "tst_mysettingwidget.moc"
