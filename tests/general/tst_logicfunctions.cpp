// The logic functions dialog and its object list, and the custom panel texts editor.

#include "generaltesting.h"
#include "openedwindows.h"
#include "scriptedseams.h"

#include "general/customlanguageeditdialog.h"
#include "general/generalwidget.h"
#include "general/logicfuncsettingdialog.h"
#include "general/logicobjlistshowdialog.h"
#include "model/processsettings.h"
#include "model/recorddefaults.h"
#include "ui_logicfuncsettingdialog.h"
#include "ui_logicobjlistshowdialog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// Builds count entries from the record defaults and gives each input A its own address, 1/1/1 for
// the first and 1/1/count for the last, so a test can tell which entry is shown or kept after a
// delete or a switch.
QList<Logic_Function> entries(int count)
{
    QList<Logic_Function> list;
    for (int i = 0; i < count; ++i) {
        Logic_Function e = RecordDefaults::newLogicFunction();
        e.inputs.group_addr_A = QStringLiteral("1/1/%1").arg(i + 1);
        list << e;
    }
    return list;
}

// A dialog on show and active, as the installer has it, so the focus can be followed; it is
// deleted when the test's windows are closed.
LogicFuncSettingDialog *shownDialog(const QList<Logic_Function> &list)
{
    auto *dialog = new LogicFuncSettingDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLogicFuncList(list);
    dialog->show();
    // The dialog is made the active window so that QApplication::focusWidget() reports where the
    // dialog puts the focus after a refusal.
    QApplication::setActiveWindow(dialog);
    return dialog;
}

// Collects the combo box labels in order, so a whole renumbered list can be compared in one
// QCOMPARE.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class TestLogicFunctions : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs cleanup after every test function, so each dialog that was opened with
    // WA_DeleteOnClose is closed and deleted before the next test starts.
    void cleanup() { Testing::closeAllWindows(); }

    void buttonsFollowTheListLength_data();
    void buttonsFollowTheListLength();
    void newStopsAtThirtyTwo();
    void deleteRenumbersAndShowsTheFirst();
    void addressesAsTyped_data();
    void addressesAsTyped();
    void inputSentAsOutputIsRefusedNamingBoth_data();
    void inputSentAsOutputIsRefusedNamingBoth();
    void refusalNamesTheFieldApart_data();
    void refusalNamesTheFieldApart();
    void faultyEntryCannotBeLeftAndReturnChecksNothing();
    void newWhileFaultyKeepsTheList();
    void okChecksEveryEntry();
    void outputNotSentIsCheckedNowhere_data();
    void outputNotSentIsCheckedNowhere();
    void outputNotSentStoresOnlyWhatPasses_data();
    void outputNotSentStoresOnlyWhatPasses();
    void okChecksTheOutputsOfEveryEntryThatAreSent_data();
    void okChecksTheOutputsOfEveryEntryThatAreSent();
    void valueRangeFollowsLength();
    void thirdInputPassesThrough();
    void objectListShowsEveryEntry();
    void objectListLeavesOutAnOutputNotSent_data();
    void objectListLeavesOutAnOutputNotSent();
    void emptyTextsListGivesFortySixOnYes();
    void hiddenAndSurplusTextsSurviveYes();
};

// The rows are the boundaries: New is enabled only below 32 entries, and Delete only above one
// entry.
void TestLogicFunctions::buttonsFollowTheListLength_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("newEnabled");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::newRow("1") << 1 << true << false;
    QTest::newRow("2") << 2 << true << true;
    QTest::newRow("31") << 31 << true << true;
    QTest::newRow("32") << 32 << false << true;
}

// The length of the list alone sets both buttons and the number of names in the combo box, and the
// first entry's fields are the ones on show.
void TestLogicFunctions::buttonsFollowTheListLength()
{
    QFETCH(int, count);
    QFETCH(bool, newEnabled);
    QFETCH(bool, deleteEnabled);
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(entries(count));
    QCOMPARE(dialog.ui->pushButton_add->isEnabled(), newEnabled);
    QCOMPARE(dialog.ui->pushButton_delete->isEnabled(), deleteEnabled);
    QCOMPARE(dialog.ui->comboBox_logic_func_list->count(), count);
    // One name for every entry, the first too.
    for (int i = 0; i < count; ++i)
        QCOMPARE(dialog.ui->comboBox_logic_func_list->itemText(i), QStringLiteral("Logic %1").arg(i + 1));
    // Only the first entry's input A is 1/1/1, so this shows that entry 0 is the one loaded into
    // the fields.
    QCOMPARE(dialog.ui->lineEdit_input_A_group_addr->text(), QStringLiteral("1/1/1"));
}

// From 31 entries, New adds entry 32, names it "Logic 32", selects it and disables itself.
void TestLogicFunctions::newStopsAtThirtyTwo()
{
    // Records the messages the dialog shows, so a test can count and read them.
    Testing::ScriptedMessages messages;
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(entries(31));
    dialog.pushbutton_add_clicked();
    QCOMPARE(dialog.logicFuncList().size(), 32);
    QCOMPARE(dialog.ui->comboBox_logic_func_list->itemText(31), QStringLiteral("Logic 32"));
    QCOMPARE(dialog.currentEntry(), 31);
    QVERIFY(!dialog.ui->pushButton_add->isEnabled());
    // Even called directly, no 33rd entry.
    dialog.pushbutton_add_clicked();
    QCOMPARE(dialog.logicFuncList().size(), 32);
    // Reaching the limit is silent: no message is shown for the add that is ignored.
    QVERIFY(messages.shown.isEmpty());
}

// With 5 entries and the third selected, Delete removes 1/1/3. The remaining entries are renamed
// Logic 1 to 4, and the selection goes back to the first entry.
void TestLogicFunctions::deleteRenumbersAndShowsTheFirst()
{
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(entries(5));
    dialog.ui->comboBox_logic_func_list->setCurrentIndex(2);
    dialog.pushbutton_delete_clicked();
    QCOMPARE(dialog.logicFuncList().size(), 4);
    QCOMPARE(itemTexts(dialog.ui->comboBox_logic_func_list),
             (QStringList{"Logic 1", "Logic 2", "Logic 3", "Logic 4"}));
    QCOMPARE(dialog.currentEntry(), 0);
    QCOMPARE(dialog.ui->lineEdit_input_A_group_addr->text(), QStringLiteral("1/1/1"));
    // Index 2 now holds the entry that was fourth, 1/1/4, which shows that the entries moved up
    // rather than only being renamed.
    QCOMPARE(dialog.logicFuncList().at(2).inputs.group_addr_A, QStringLiteral("1/1/4"));
}

// The rows pair what is typed into the true output's address with what the field shows, whether OK
// passes, and what the entry ends up storing.
void TestLogicFunctions::addressesAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    // A refused address leaves the entry as it was; the field keeps what was typed.
    QTest::newRow("dots") << "1.2.3" << "1.2.3" << true << "1/2/3";
    QTest::newRow("bars stay") << "1|2|3" << "1|2|3" << false << "";
    QTest::newRow("comma never makes 12/3") << "1,2/3" << "1,2/3" << false << "";
    QTest::newRow("all zero") << "0.0.0" << "0.0.0" << false << "";
    QTest::newRow("main group 16") << "16/0/0" << "16/0/0" << false << "";
    // An empty address passes OK and stores nothing.
    QTest::newRow("empty") << "" << "" << true << "";
}

// keyClicks types each character as a key press, so whatever filtering the line edit does is
// applied. The shown column equals the typed one in every row, so the field takes all of them.
void TestLogicFunctions::addressesAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    Testing::ScriptedMessages messages;
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(entries(1));
    QSignalSpy sent(&dialog, &LogicFuncSettingDialog::sSendLogicFuncList);
    QTest::keyClicks(dialog.ui->lineEdit_result_true_group_addr, typed);
    QCOMPARE(dialog.ui->lineEdit_result_true_group_addr->text(), shown);
    dialog.pushbutton_ok_clicked();
    // sSendLogicFuncList is emitted only when OK passes. A refusal emits nothing and shows one
    // message instead.
    QCOMPARE(sent.count(), accepted ? 1 : 0);
    QCOMPARE(dialog.logicFuncList().first().group_addr_true_o, stored);
    // After a refusal the field still holds the rejected text, so the user can correct it in
    // place.
    QCOMPARE(dialog.ui->lineEdit_result_true_group_addr->text(), shown);
    QCOMPARE(messages.shown.size(), accepted ? 0 : 1);
    // For the all-zero address, the first line of the message names the field by its path and
    // gives the address in slash form.
    if (typed == QLatin1String("0.0.0"))
        QCOMPARE(messages.lastText().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Output setting > If logic result is true > \"group addr.\": the panel cannot use the "
                                "group address 0/0/0."));
}

// Each row pairs one input address field with one output address field, both given by object name,
// together with the path each one has in the message.
void TestLogicFunctions::inputSentAsOutputIsRefusedNamingBoth_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<QString>("outputName");
    const QString a = QStringLiteral("Input setting > Input A > \"group addr.\"");
    const QString b = QStringLiteral("Input setting > Input B > \"group addr.\"");
    const QString onFalse = QStringLiteral("Output setting > If logic result is false > \"group addr.\"");
    const QString onTrue = QStringLiteral("Output setting > If logic result is true > \"group addr.\"");
    QTest::newRow("A sent on true") << "lineEdit_input_A_group_addr"
                                    << "lineEdit_result_true_group_addr" << a << onTrue;
    QTest::newRow("A sent on false") << "lineEdit_input_A_group_addr"
                                     << "lineEdit_result_is_false_group_addr" << a << onFalse;
    QTest::newRow("B sent on true") << "lineEdit_input_B_group_addr"
                                    << "lineEdit_result_true_group_addr" << b << onTrue;
    QTest::newRow("B sent on false") << "lineEdit_input_B_group_addr"
                                     << "lineEdit_result_is_false_group_addr" << b << onFalse;
}

// Entry 0 gets the same address on an input and an output, once with slashes and once with dots.
// The refusal then depends on the two forms being treated as one address.
void TestLogicFunctions::inputSentAsOutputIsRefusedNamingBoth()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, inputName);
    QFETCH(QString, outputName);
    Testing::ScriptedMessages messages;
    // A shown dialog is needed here because the test checks where the focus goes.
    LogicFuncSettingDialog *dialog = shownDialog(entries(2));
    auto *inputEdit = dialog->findChild<QLineEdit *>(input);
    auto *outputEdit = dialog->findChild<QLineEdit *>(output);
    inputEdit->setText(QStringLiteral("3/1/1"));
    // Typed with dots, the output is the same address.
    outputEdit->setText(QStringLiteral("3.1.1"));
    // Moving to entry 1 checks entry 0 first. Because entry 0 is refused, both the current entry
    // and the combo box stay at 0.
    dialog->ui->comboBox_logic_func_list->setCurrentIndex(1);
    QCOMPARE(dialog->currentEntry(), 0);
    QCOMPARE(dialog->ui->comboBox_logic_func_list->currentIndex(), 0);
    QCOMPARE(messages.shown.size(), 1);
    // The message names the input first and the output second, and gives the address in slash form
    // even though the output was typed with dots.
    QCOMPARE(
        messages.shown.first().text,
        QStringLiteral("%1 and %2 hold the same group address 3/1/1.\nAn input group address cannot be the same as "
                       "an output group address.")
            .arg(inputName, outputName));
    // The output is the field to change.
    QCOMPARE(QApplication::focusWidget(), outputEdit);
}

// Every field named in these rows shares its label with another field. The expected name therefore
// carries the box path, for example Input A or Input B, so the message says which field is wrong.
void TestLogicFunctions::refusalNamesTheFieldApart_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // The two inputs and the two outputs have rows of one label each: the message tells
    // them apart by their box.
    QTest::newRow("input A value") << "spinBox_input_A_value"
                                   << "5"
                                   << "Input setting > Input A > \"value\"";
    QTest::newRow("input B value") << "spinBox_input_B_value"
                                   << "5"
                                   << "Input setting > Input B > \"value\"";
    QTest::newRow("input B address") << "lineEdit_input_B_group_addr"
                                     << "16/0/0"
                                     << "Input setting > Input B > \"group addr.\"";
    QTest::newRow("false value") << "spinBox_result_is_false_value"
                                 << "5"
                                 << "Output setting > If logic result is false > \"value\"";
    QTest::newRow("true value") << "spinBox_result_true_value"
                                << "5"
                                << "Output setting > If logic result is true > \"value\"";
    QTest::newRow("false address") << "lineEdit_result_is_false_group_addr"
                                   << "16/0/0"
                                   << "Output setting > If logic result is false > \"group addr.\"";
    QTest::newRow("true address") << "lineEdit_result_true_group_addr"
                                  << "1/2"
                                  << "Output setting > If logic result is true > \"group addr.\"";
    // 601 is refused in the output delay box.
    QTest::newRow("delay") << "spinBox_delay_output"
                           << "601"
                           << "Output setting > \"delay for output\"";
}

// Each row types a value the dialog refuses into one field. The first line of the message must
// begin with that field's path, followed by the text quoted exactly as typed.
void TestLogicFunctions::refusalNamesTheFieldApart()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    Testing::ScriptedMessages messages;
    LogicFuncSettingDialog *dialog = shownDialog(entries(1));
    QSignalSpy sent(dialog, &LogicFuncSettingDialog::sSendLogicFuncList);
    auto *widget = dialog->findChild<QWidget *>(field);
    QVERIFY(widget);
    // The spin box gets the focus and its text is selected, so the typed keys replace the current
    // number instead of being added to it.
    widget->setFocus();
    if (auto *box = qobject_cast<QAbstractSpinBox *>(widget))
        box->selectAll();
    QTest::keyClicks(widget, typed);
    dialog->pushbutton_ok_clicked();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(messages.shown.size(), 1);
    const QString first = messages.lastText().section(QLatin1Char('\n'), 0, 0);
    // QVERIFY2 prints the real first line if the prefix does not match.
    QVERIFY2(first.startsWith(name + QStringLiteral(": \"") + typed + QLatin1Char('"')), qPrintable(first));
}

void TestLogicFunctions::faultyEntryCannotBeLeftAndReturnChecksNothing()
{
    // Two entries read from a project, both faulty: leaving the first is refused once,
    // and going back to it does not check the second and refuse again.
    QList<Logic_Function> list = entries(2);
    // Both outputs repeat input A's address in their own entry: entry 0 has 1/1/1 on true, and
    // entry 1 has 1/1/2 on false.
    list[0].group_addr_true_o = QStringLiteral("1/1/1");
    list[1].group_addr_false_o = QStringLiteral("1/1/2");
    Testing::ScriptedMessages messages;
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(list);
    dialog.ui->comboBox_logic_func_list->setCurrentIndex(1);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(dialog.currentEntry(), 0);
    // The refusal leaves every stored entry exactly as it was read.
    QCOMPARE(dialog.logicFuncList(), list);
}

// Entry 0's false output is given its own input A address, 1/1/1, so New is refused just as a
// switch would be. Nothing is added and the current entry does not change.
void TestLogicFunctions::newWhileFaultyKeepsTheList()
{
    Testing::ScriptedMessages messages;
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(entries(2));
    dialog.ui->lineEdit_result_is_false_group_addr->setText(QStringLiteral("1/1/1"));
    dialog.pushbutton_add_clicked();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(dialog.logicFuncList().size(), 2);
    QCOMPARE(dialog.ui->comboBox_logic_func_list->count(), 2);
    QCOMPARE(dialog.currentEntry(), 0);
    // Correct it: New works.
    dialog.ui->lineEdit_result_is_false_group_addr->setText(QStringLiteral("2/2/2"));
    dialog.pushbutton_add_clicked();
    QCOMPARE(dialog.logicFuncList().size(), 3);
    QCOMPARE(dialog.currentEntry(), 2);
}

// OK checks entries that were never shown, not only the current one. It stops at the first faulty
// entry and loads it, so the bad value is in front of the user.
void TestLogicFunctions::okChecksEveryEntry()
{
    QList<Logic_Function> list = entries(4);
    list[2].inputs.group_addr_B = QStringLiteral("1/2"); // from a hand-made project
    Testing::ScriptedMessages messages;
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(list);
    QSignalSpy sent(&dialog, &LogicFuncSettingDialog::sSendLogicFuncList);
    dialog.pushbutton_ok_clicked();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(dialog.currentEntry(), 2);
    QCOMPARE(dialog.ui->comboBox_logic_func_list->currentIndex(), 2);
    // The half address is shown as it was read, not rewritten, so the user sees exactly what
    // failed.
    QCOMPARE(dialog.ui->lineEdit_input_B_group_addr->text(), QStringLiteral("1/2"));
}

// The rows give the behaviour box and address field of one output, the text typed into it, the
// part of the refusal expected while the output is sent, and what the field must show once the
// output is not sent.
void TestLogicFunctions::outputNotSentIsCheckedNowhere_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("kept");
    const QString same = QStringLiteral("An input group address cannot be the same as an output group address.");
    // Input A of the entry is 1/1/1; its outputs have no address yet.
    QTest::newRow("false output, input A's address") << "comboBox_operate_result_is_false"
                                                     << "lineEdit_result_is_false_group_addr"
                                                     << "1.1.1" << same << "1.1.1";
    QTest::newRow("true output, input A's address") << "comboBox_operate_result_true"
                                                    << "lineEdit_result_true_group_addr"
                                                    << "1/1/1" << same << "1/1/1";
    QTest::newRow("false output, half an address")
        << "comboBox_operate_result_is_false"
        << "lineEdit_result_is_false_group_addr"
        << "1/2"
        << "Output setting > If logic result is false > \"group addr.\": \"1/2\""
        << "";
    QTest::newRow("true output, main group 16")
        << "comboBox_operate_result_true"
        << "lineEdit_result_true_group_addr"
        << "16/0/0"
        << "Output setting > If logic result is true > \"group addr.\": \"16/0/0\""
        << "";
}

// An output set to "do not send" has no object on the bus: OK does not compare its address
// with the inputs, and refuses nothing of it. An address that is none is not stored: the
// field shows the one the entry keeps. Sent again, the output is checked.
void TestLogicFunctions::outputNotSentIsCheckedNowhere()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, address);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, kept);
    Testing::ScriptedMessages messages;
    LogicFuncSettingDialog *dialog = shownDialog(entries(1));
    QSignalSpy sent(dialog, &LogicFuncSettingDialog::sSendLogicFuncList);
    auto *behaviourBox = dialog->findChild<QComboBox *>(behaviour);
    auto *addressEdit = dialog->findChild<QLineEdit *>(address);
    QTest::keyClicks(addressEdit, typed);

    // While the output is still sent, the first OK refuses the typed address with a single
    // message.
    dialog->pushbutton_ok_clicked();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.lastText().contains(refusal), qPrintable(messages.lastText()));

    // Choosing DoNotSend disables the address field and replaces its text with the address that
    // will be stored.
    behaviourBox->setCurrentIndex(LogicFuncSettingDialog::DoNotSend);
    QVERIFY(!addressEdit->isEnabled());
    QCOMPARE(addressEdit->text(), kept);
    dialog->pushbutton_ok_clicked();
    // The second OK passes without any new message and emits the list once.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(sent.count(), 1);
    const Logic_Function stored = sent.first().first().value<QList<Logic_Function>>().first();
    const bool onTrue = behaviour.endsWith(QLatin1String("true"));
    QCOMPARE(onTrue ? stored.result_true_behaviour : stored.result_false_behaviour, LogicFuncSettingDialog::DoNotSend);
    // The stored address uses slashes even when the dotted form was kept, so "1.1.1" is stored as
    // "1/1/1".
    QCOMPARE(onTrue ? stored.group_addr_true_o : stored.group_addr_false_o,
             QString(kept).replace(QLatin1Char('.'), QLatin1Char('/')));
    // The other output of the entry is still sent, with behaviour 1, so only the chosen side
    // changed.
    QCOMPARE(onTrue ? stored.result_false_behaviour : stored.result_true_behaviour, 1);
}

// Each row sets up entry 0 on one side, then lists what is typed or chosen before that output is
// switched to DoNotSend, and ends with the value, length index and address that must be shown and
// stored.
void TestLogicFunctions::outputNotSentStoresOnlyWhatPasses_data()
{
    QTest::addColumn<bool>("onTrue");
    QTest::addColumn<int>("storedLength");
    QTest::addColumn<int>("storedValue");
    QTest::addColumn<bool>("storedSent");
    QTest::addColumn<QString>("typedValue"); // empty: nothing typed
    QTest::addColumn<int>("chosenLength");   // -1: left as it is
    QTest::addColumn<QString>("typedAddress");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("address");
    // The entry holds 6/6/6 on either output. Lengths: 0 "1 Bit", 4 "1 Byte".
    QTest::newRow("read not sent, 5 on 1 Bit") << true << 0 << 5 << false << "" << -1 << "" << 5 << 0 << "6/6/6";
    // 7 does not pass on 1 Bit, so the stored 1 stays.
    QTest::newRow("7 typed on 1 Bit") << false << 0 << 1 << true << "7" << -1 << "" << 1 << 0 << "6/6/6";
    // 200 passes on 1 Byte, but after the length is changed to 1 Bit it no longer passes, so the
    // stored 0 is kept.
    QTest::newRow("200 on 1 Byte, then 1 Bit") << true << 4 << 0 << true << "200" << 0 << "" << 0 << 0 << "6/6/6";
    QTest::newRow("200 on 1 Byte, kept") << false << 4 << 0 << true << "200" << -1 << "" << 200 << 4 << "6/6/6";
    // 31/9/999 is refused, so the entry keeps 6/6/6.
    QTest::newRow("no group address") << true << 0 << 1 << true << "" << -1 << "31/9/999" << 1 << 0 << "6/6/6";
    QTest::newRow("a group address") << false << 0 << 1 << true << "" << -1 << "7/7/7" << 1 << 0 << "7/7/7";
    // Both typed values are refused, 256 on 1 Byte and the half address, so 9 and 6/6/6 stay.
    QTest::newRow("both refused") << false << 4 << 9 << true << "256" << -1 << "1/2" << 9 << 4 << "6/6/6";
}

// An output set to "do not send" is checked by no OK, so it stores only what passes: a
// number or address that would not keeps the one the entry held, and the field shows that
// one, from the moment the output is no longer sent to the window opened again.
void TestLogicFunctions::outputNotSentStoresOnlyWhatPasses()
{
    QFETCH(bool, onTrue);
    QFETCH(int, storedLength);
    QFETCH(int, storedValue);
    QFETCH(bool, storedSent);
    QFETCH(QString, typedValue);
    QFETCH(int, chosenLength);
    QFETCH(QString, typedAddress);
    QFETCH(int, value);
    QFETCH(int, length);
    QFETCH(QString, address);
    // The object names of the true and false outputs differ in this part, and every field lookup
    // below is built from it.
    const QString side = onTrue ? QStringLiteral("result_true") : QStringLiteral("result_is_false");

    const Panel_S model = GeneralTesting::panel(2, 800, 480);
    GeneralCommon_S general = GeneralTesting::newProjectSettings(model).general;
    // Logic is enabled and the page gets two entries, so the second one can be selected and left.
    general.logic_enable = 1;
    general.logic_function_list = entries(2);
    Logic_Function &entry = general.logic_function_list[0];
    (onTrue ? entry.length_true_o : entry.length_false_o) = storedLength;
    (onTrue ? entry.value_true_o : entry.value_false_o) = storedValue;
    (onTrue ? entry.result_true_behaviour : entry.result_false_behaviour) = storedSent ? 1 : 0;
    entry.group_addr_true_o = QStringLiteral("6/6/6");
    entry.group_addr_false_o = QStringLiteral("6/6/6");
    Testing::ScriptedMessages messages;
    GeneralWidget page(nullptr, model);
    page.importParameter(general);

    // Opened from the page, as the installer opens it; and opened again after OK.
    const auto open = [&page] {
        page.logic_func_setting();
        return Testing::openedWindow<LogicFuncSettingDialog>();
    };
    // A not-sent output must show the value, address and length that will be stored, with the
    // value box disabled.
    const auto shows = [&](LogicFuncSettingDialog *dialog) {
        auto *valueBox = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_%1_value").arg(side));
        auto *addressEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_%1_group_addr").arg(side));
        auto *lengthBox = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_%1_length").arg(side));
        QCOMPARE(valueBox->text(), QString::number(value));
        QCOMPARE(addressEdit->text(), address);
        QCOMPARE(lengthBox->currentIndex(), length);
        QVERIFY(!valueBox->isEnabled());
    };

    LogicFuncSettingDialog *dialog = open();
    QVERIFY(dialog);
    QApplication::setActiveWindow(dialog);
    auto *valueBox = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_%1_value").arg(side));
    auto *addressEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_%1_group_addr").arg(side));
    // An empty typedValue means no value is typed at all, so the value read from the project is
    // left as it is.
    if (!typedValue.isEmpty()) {
        valueBox->setFocus();
        valueBox->selectAll();
        QTest::keyClicks(valueBox, typedValue);
    }
    if (!typedAddress.isEmpty()) {
        // The field is cleared first because it already holds 6/6/6, and typed keys would
        // otherwise be added to it.
        addressEdit->clear();
        QTest::keyClicks(addressEdit, typedAddress);
    }
    // Each choice is made as a click makes it: the field left first, which takes a number
    // that passes.
    const auto choose = [](QComboBox *box, int index) {
        box->setFocus(Qt::MouseFocusReason);
        box->setCurrentIndex(index);
    };
    // A chosenLength of -1 leaves the length as read.
    if (chosenLength >= 0)
        choose(dialog->findChild<QComboBox *>(QStringLiteral("comboBox_%1_length").arg(side)), chosenLength);
    choose(dialog->findChild<QComboBox *>(QStringLiteral("comboBox_operate_%1").arg(side)),
           LogicFuncSettingDialog::DoNotSend);
    shows(dialog);
    // A failed QCOMPARE inside the lambda returns only from the lambda, so the test is stopped
    // here explicitly.
    if (QTest::currentTestFailed())
        return;

    // Leaving the entry and coming back stores and shows the same.
    dialog->ui->comboBox_logic_func_list->setCurrentIndex(1);
    dialog->ui->comboBox_logic_func_list->setCurrentIndex(0);
    shows(dialog);
    if (QTest::currentTestFailed())
        return;
    // Because the output is not sent, OK checks none of its fields. It passes without a message
    // and closes the dialog.
    dialog->pushbutton_ok_clicked();
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(!dialog->isVisible());

    // The accepted list reaches the page's own settings, and those are what the checks below read.
    const Logic_Function &stored = page.m_general.logic_function_list.at(0);
    QCOMPARE(onTrue ? stored.result_true_behaviour : stored.result_false_behaviour, LogicFuncSettingDialog::DoNotSend);
    QCOMPARE(onTrue ? stored.value_true_o : stored.value_false_o, value);
    QCOMPARE(onTrue ? stored.length_true_o : stored.length_false_o, length);
    QCOMPARE(onTrue ? stored.group_addr_true_o : stored.group_addr_false_o, address);
    // The other output is untouched.
    QCOMPARE(onTrue ? stored.group_addr_false_o : stored.group_addr_true_o, QStringLiteral("6/6/6"));

    // A dialog opened a second time reads from the page and must show the same values.
    LogicFuncSettingDialog *again = open();
    QVERIFY(again);
    shows(again);
}

// Each failing row, where the output is sent, has a matching passing row, where it is not sent,
// with the same fields.
void TestLogicFunctions::okChecksTheOutputsOfEveryEntryThatAreSent_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    // Input B of the second entry is 4/4/4; the output's length is "1 Bit".
    QTest::newRow("sent, input B's address") << 1 << "4/4/4" << 0 << false;
    QTest::newRow("not sent, input B's address") << 0 << "4/4/4" << 0 << true;
    QTest::newRow("sent, half an address") << 1 << "4/4" << 0 << false;
    QTest::newRow("not sent, half an address") << 0 << "4/4" << 0 << true;
    // A value of 2 is refused on a sent 1-Bit output.
    QTest::newRow("sent, a value 1 Bit cannot send") << 1 << "5/5/5" << 2 << false;
    QTest::newRow("not sent, a value 1 Bit cannot send") << 0 << "5/5/5" << 2 << true;
}

// An entry read from a project and never shown: OK holds it to the same rules.
void TestLogicFunctions::okChecksTheOutputsOfEveryEntryThatAreSent()
{
    QFETCH(int, behaviour);
    QFETCH(QString, address);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QList<Logic_Function> list = entries(2);
    list[1].inputs.group_addr_B = QStringLiteral("4/4/4");
    // Only entry 1's false output is set. Entry 0 passes, so the result depends only on that
    // output.
    list[1].result_false_behaviour = behaviour;
    list[1].group_addr_false_o = address;
    list[1].value_false_o = value;
    Testing::ScriptedMessages messages;
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(list);
    QSignalSpy sent(&dialog, &LogicFuncSettingDialog::sSendLogicFuncList);
    dialog.pushbutton_ok_clicked();
    QCOMPARE(sent.count(), accepted ? 1 : 0);
    QCOMPARE(messages.shown.size(), accepted ? 0 : 1);
    // A refusal moves the dialog to entry 1. When OK passes, entry 0 stays current.
    QCOMPARE(dialog.currentEntry(), accepted ? 0 : 1);
    if (accepted)
        QCOMPARE(sent.first().first().value<QList<Logic_Function>>(), list);
}

// The maximum of a value box follows its own length box. A value above the new maximum is brought
// down to it: 5 becomes 1 on length 0, and 40 becomes 1 when the length goes from index 3 back to
// 0.
void TestLogicFunctions::valueRangeFollowsLength()
{
    QList<Logic_Function> list = entries(1);
    list[0].inputs.length_A = 0;
    list[0].inputs.value_A = 5;
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(list);
    // Length 0 allows at most 1, so the 5 that was read is shown as 1.
    QCOMPARE(dialog.ui->spinBox_input_A_value->value(), 1);
    dialog.ui->comboBox_inpu_A_length->setCurrentIndex(3);
    QCOMPARE(dialog.ui->spinBox_input_A_value->maximum(), 63);
    dialog.ui->spinBox_input_A_value->setValue(40);
    dialog.ui->comboBox_inpu_A_length->setCurrentIndex(0);
    QCOMPARE(dialog.ui->spinBox_input_A_value->value(), 1);
    dialog.ui->comboBox_result_true_length->setCurrentIndex(5);
    QCOMPARE(dialog.ui->spinBox_result_true_value->maximum(), 65535);
    // Changing the true output's length does not touch input A's range.
    QCOMPARE(dialog.ui->spinBox_input_A_value->maximum(), 1);
}

// These three fields are set to 1, 4 and 2, and OK must emit them unchanged.
void TestLogicFunctions::thirdInputPassesThrough()
{
    QList<Logic_Function> list = entries(1);
    list[0].initial_C = 1;
    list[0].input_3_type = 4;
    list[0].logic_func_3_and_1_2 = 2;
    LogicFuncSettingDialog dialog;
    dialog.setLogicFuncList(list);
    QSignalSpy sent(&dialog, &LogicFuncSettingDialog::sSendLogicFuncList);
    dialog.pushbutton_ok_clicked();
    // No message is expected here, so OK emits the list and first() is valid.
    const Logic_Function back = sent.first().first().value<QList<Logic_Function>>().first();
    QCOMPARE(back.initial_C, 1);
    QCOMPARE(back.input_3_type, 4);
    QCOMPARE(back.logic_func_3_and_1_2, 2);
}

// The object list has one top-level item per entry, named like the combo box. Each child gives a
// name in column 0, a length in column 2 and a value in column 3.
void TestLogicFunctions::objectListShowsEveryEntry()
{
    QList<Logic_Function> list = entries(3);
    // Length index 5 is the one shown as "2 Byte" below, which holds up to 65535.
    list[1].length_true_o = 5;
    list[1].value_true_o = 65535;
    auto *dialog = new LogicFuncSettingDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLogicFuncList(list);
    dialog->show();
    dialog->pushbtn_show_logic_object_list();
    auto *objects = Testing::openedWindow<LogicObjListShowDialog>();
    QVERIFY(objects);
    QTreeWidget *tree = objects->ui->treeWidget;
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Logic 2"));
    QTreeWidgetItem *group = tree->topLevelItem(1);
    QCOMPARE(group->childCount(), 4);
    QCOMPARE(group->child(3)->text(0), QStringLiteral("output(true)"));
    QCOMPARE(group->child(3)->text(2), QStringLiteral("2 Byte"));
    QCOMPARE(group->child(3)->text(3), QStringLiteral("65535"));
    // The object rows are read-only, and each entry's group opens expanded.
    QVERIFY(!(group->child(0)->flags() & Qt::ItemIsEditable));
    QVERIFY(group->isExpanded());
}

void TestLogicFunctions::objectListLeavesOutAnOutputNotSent_data()
{
    QTest::addColumn<int>("onFalse");
    QTest::addColumn<int>("onTrue");
    QTest::addColumn<QStringList>("objects");
    QTest::newRow("both sent") << 1 << 1 << QStringList{"input A", "input B", "output(false)", "output(true)"};
    QTest::newRow("false not sent") << 0 << 1 << QStringList{"input A", "input B", "output(true)"};
    QTest::newRow("true not sent") << 1 << 0 << QStringList{"input A", "input B", "output(false)"};
    QTest::newRow("neither sent") << 0 << 0 << QStringList{"input A", "input B"};
}

// An output that is not sent has no object on the bus, whatever its fields hold.
void TestLogicFunctions::objectListLeavesOutAnOutputNotSent()
{
    QFETCH(int, onFalse);
    QFETCH(int, onTrue);
    QFETCH(QStringList, objects);
    // Only entry 1's outputs get addresses and behaviours, and only entry 1's children are
    // compared against the row.
    QList<Logic_Function> list = entries(2);
    list[1].group_addr_false_o = QStringLiteral("2/2/2");
    list[1].group_addr_true_o = QStringLiteral("3/3/3");
    list[1].result_false_behaviour = onFalse;
    list[1].result_true_behaviour = onTrue;
    auto *dialog = new LogicFuncSettingDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLogicFuncList(list);
    dialog->show();
    dialog->pushbtn_show_logic_object_list();
    auto *shown = Testing::openedWindow<LogicObjListShowDialog>();
    QVERIFY(shown);
    QTreeWidget *tree = shown->ui->treeWidget;
    // Even with neither output sent, the entry keeps its top-level item, which then holds only the
    // inputs.
    QCOMPARE(tree->topLevelItemCount(), 2);
    QStringList names;
    QTreeWidgetItem *group = tree->topLevelItem(1);
    for (int i = 0; i < group->childCount(); ++i)
        names << group->child(i)->text(0);
    QCOMPARE(names, objects);
    // The entry on show counts as its fields say.
    QCOMPARE(tree->topLevelItem(0)->childCount(), 4);
}

// With an empty texts list, the editor still makes 46 fields. All are empty and 32 of them are
// visible.
void TestLogicFunctions::emptyTextsListGivesFortySixOnYes()
{
    ProcessSettings::setCustomLanguageList({});
    auto *dialog = new CustomLanguageEditDialog;
    QCOMPARE(dialog->lineEdits().size(), 46);
    int shown = 0;
    for (QLineEdit *edit : dialog->lineEdits()) {
        QVERIFY(edit->text().isEmpty());
        shown += edit->isHidden() ? 0 : 1;
    }
    QCOMPARE(shown, 32);
    QCOMPARE(dialog->labels().at(44)->text(), QStringLiteral("%1 o/clock"));
    // OK stores all 46 fields, hidden ones included, as 46 empty strings.
    dialog->s_button_clicked_ok();
    QCOMPARE(ProcessSettings::customLanguageList(), QStringList(46, QString()));
    // The texts list is kept in ProcessSettings, so it is emptied again and the tests that follow
    // do not see it.
    ProcessSettings::setCustomLanguageList({});
}

// The stored list has 48 texts, two more than there are fields. OK must leave the hidden fields
// and the two extra texts unchanged and replace only the text that was edited.
void TestLogicFunctions::hiddenAndSurplusTextsSurviveYes()
{
    QStringList texts;
    for (int i = 0; i < 48; ++i)
        texts << QStringLiteral("text %1").arg(i);
    ProcessSettings::setCustomLanguageList(texts);
    auto *dialog = new CustomLanguageEditDialog;
    // Field 24 is one of the hidden fields, yet its text must survive OK.
    QVERIFY(dialog->lineEdits().at(24)->isHidden());
    dialog->lineEdits().at(0)->setText(QStringLiteral("Szene?"));
    dialog->s_button_clicked_ok();
    QStringList expected = texts;
    expected[0] = QStringLiteral("Szene?");
    QCOMPARE(ProcessSettings::customLanguageList(), expected);
    ProcessSettings::setCustomLanguageList({});
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the test class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestLogicFunctions)
#include "tst_logicfunctions.moc"
