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
    setLayoutPattern(0);
}

void tst_MySettingWidget::addressTestFollowsThePanelsRule_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString formatTitle = QStringLiteral("Group address format error");
    const QString knxFormat =
        QStringLiteral("Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).");
    const QString rs485Format = QStringLiteral("Group address format must be [0...255]/[0...255].");
    const QString zeroTitle = QStringLiteral("Group address setting error");
    const QString zero = QStringLiteral("Group address can not be set (0/0/0).");

    // An empty title means the address passes without a message.
    QTest::newRow("knx dots") << 0 << "1.2.3" << "" << "";
    QTest::newRow("knx highest") << 0 << "15/7/255" << "" << "";
    QTest::newRow("knx empty") << 0 << "" << "" << "";
    QTest::newRow("knx main 16") << 0 << "16/0/0" << formatTitle << knxFormat;
    QTest::newRow("knx middle 8") << 0 << "1/8/1" << formatTitle << knxFormat;
    QTest::newRow("knx sub 256") << 0 << "1/1/256" << formatTitle << knxFormat;
    QTest::newRow("knx leading zero") << 0 << "01/1/1" << formatTitle << knxFormat;
    QTest::newRow("knx unfinished") << 0 << "1/2" << formatTitle << knxFormat;
    QTest::newRow("knx all zero") << 0 << "0/0/0" << zeroTitle << zero;
    QTest::newRow("knx all zero dots") << 0 << "0.0.0" << zeroTitle << zero;
    QTest::newRow("rs485 highest") << 50 << "255/255" << "" << "";
    QTest::newRow("rs485 dot") << 50 << "1.2" << "" << "";
    QTest::newRow("rs485 empty") << 99 << "" << "" << "";
    QTest::newRow("rs485 256") << 50 << "256/1" << formatTitle << rs485Format;
    QTest::newRow("rs485 leading zero") << 50 << "01/2" << formatTitle << rs485Format;
    QTest::newRow("rs485 three numbers") << 50 << "1/2/3" << formatTitle << rs485Format;
    // Type 200 is an RS485 panel, as the panel database stores it; no type takes any text.
    QTest::newRow("type 200 knx address") << 200 << "1/2/3" << formatTitle << rs485Format;
    QTest::newRow("type 200 device address") << 200 << "1/2" << "" << "";
    QTest::newRow("type 200 letters") << 200 << "lamp" << formatTitle << rs485Format;
    QTest::newRow("type 150 letters") << 150 << "lamp" << formatTitle << rs485Format;
    QTest::newRow("type 150 device address") << 150 << "3/4" << "" << "";
}

void tst_MySettingWidget::addressTestFollowsThePanelsRule()
{
    QFETCH(int, panelType);
    QFETCH(QString, address);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Testing::ScriptedMessages messages;
    MySettingWidget dialog;
    QCOMPARE(dialog.checkGroupAddress(address, panel(panelType)), title.isEmpty());
    if (title.isEmpty()) {
        QCOMPARE(messages.shown.size(), 0);
    } else {
        QCOMPARE(messages.count(Testing::ShownMessage::Information), 1);
        QCOMPARE(messages.shown.first().title, title);
        QCOMPARE(messages.shown.first().text, text);
    }
}

void tst_MySettingWidget::okSavesBeforeUpdateAndCancelOnlyUpdates()
{
    QStringList order;
    SwitchSetWid *dialog = SwitchSetWid::open(knxSwitch());
    connect(dialog, &SwitchSetWid::eSaveSwitchParameter, this, [&order] { order << QStringLiteral("save"); });
    connect(dialog, &MySettingWidget::eNeedUpdate, this, [&order] { order << QStringLiteral("update"); });
    dialog->okButton()->click();
    QCOMPARE(order, QStringList({"save", "update"}));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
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
    child<QLineEdit>(dialog, "lineEdit_switch_addr")->setText(QStringLiteral("0/0/0"));
    child<QLineEdit>(dialog, "lineEdit_dimming_addr")->setText(QStringLiteral("1/2"));
    child<QLineEdit>(dialog, "lineEdit_status_addr")->setText(QStringLiteral("1/2"));
    int saves = -1;
    okAndCatch<Dimming_S>(dialog, &DimmingSetWid::eSaveSwitchParameter, &saves);
    QCOMPARE(saves, 0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.lastText(), QStringLiteral("Group address can not be set (0/0/0)."));
    QVERIFY(dialog->isVisible());

    // Corrected, the next OK starts again and saves what is typed.
    child<QLineEdit>(dialog, "lineEdit_switch_addr")->setText(QStringLiteral("1.1.1"));
    child<QLineEdit>(dialog, "lineEdit_dimming_addr")->setText(QStringLiteral("1/1/2"));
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
    QCOMPARE(saved.pos, QPointF(editable ? 100 : 12, 30));
}

void tst_MySettingWidget::positionOutsideThePanelIsSavedClamped()
{
    setLayoutPattern(2);
    Switch_S record = knxSwitch();
    record.pos = QPointF(10.7, 300);
    SwitchSetWid *dialog = SwitchSetWid::open(record);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_x")->maximum(), 320);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_y")->maximum(), 240);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_y")->value(), 240);
    QCOMPARE(okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter).pos, QPointF(10, 240));

    record.pos = QPointF(-4, -0.5);
    dialog = SwitchSetWid::open(record);
    QCOMPARE(okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter).pos, QPointF(0, 0));
}

void tst_MySettingWidget::buttonRowShowsOkLeftOfCancel()
{
    SwitchSetWid *dialog = SwitchSetWid::open(knxSwitch());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Setting"));
    QVERIFY(!dialog->windowIcon().isNull());
    QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(dialog->okButton()->x() < dialog->cancelButton()->x());
    // "Show messages" takes no space while hidden.
    auto *messages = child<QPushButton>(dialog, "pushButton_show_messages");
    QVERIFY(messages->isHidden());
    QVERIFY(dialog->okButton()->hasFocus());
}

void tst_MySettingWidget::returnSavesLikeOkAndEscapeKeepsTheDialog()
{
    Testing::ScriptedMessages messages;
    SwitchSetWid *dialog = SwitchSetWid::open(knxSwitch());
    QSignalSpy saved(dialog, &SwitchSetWid::eSaveSwitchParameter);
    auto *name = child<QLineEdit>(dialog, "lineEdit_name");
    auto *address = child<QLineEdit>(dialog, "lineEdit_switch_addr");

    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());

    // Return runs the address checks too.
    address->setText(QStringLiteral("1/2"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(messages.shown.size(), 1);

    address->setText(QStringLiteral("1.2.3"));
    name->setText(QStringLiteral("Kitchen"));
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
    dialog->sIconSave(lamp);
    QCOMPARE(dialog->iconPath(), lamp);
    QVERIFY(!dialog->iconButton()->icon().isNull());
    dialog->cancelButton()->click();
    QCOMPARE(saved.count(), 0);

    dialog = SwitchSetWid::open(record);
    dialog->sIconSave(lamp);
    QCOMPARE(okAndCatch<Switch_S>(dialog, &SwitchSetWid::eSaveSwitchParameter).icon, lamp);
}

QTEST_MAIN(tst_MySettingWidget)
#include "tst_mysettingwidget.moc"
