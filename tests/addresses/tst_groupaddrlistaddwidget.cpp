/*
 * Tests GroupAddrListAddWidget, the form that turns a typed address, a length and a name into
 * three strings, sent by eAddGroupAddr, or by eEditGroupAddr in edit mode. Panel type 0 gives KNX
 * group addresses of the form main/middle/sub, and panel types 50 and 99 give RS485 device
 * addresses of two numbers. A refused entry shows one message through ScriptedMessages and keeps
 * the form open with the text as typed; an accepted one hides the form. Other tests cover the
 * labels for each family, the stored length texts under a translator, prefilling in edit mode and
 * Return in the name field.
 */
#include "addressfixture.h"

#include "addresses/groupaddrlistaddwidget.h"
#include "scriptedseams.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace AddressFixture;

namespace {

// Looks the field up by object name among all the form's descendants.
QLineEdit *field(GroupAddrListAddWidget &form, const char *name)
{
    return form.findChild<QLineEdit *>(QLatin1String(name));
}

} // namespace

class tst_GroupAddrListAddWidget : public QObject
{
    Q_OBJECT

private slots:
    void typedEntryGivesAddressOrMessage_data();
    void typedEntryGivesAddressOrMessage();
    void addressOutOfRangeCannotBeTyped_data();
    void addressOutOfRangeCannotBeTyped();
    void formAdaptsToTheBusFamily();
    void lengthIsSentAsItsStoredText();
    void editModeFillsTheFieldsFromTheRow();
    void returnInTheNameFieldConfirms();
};

void tst_GroupAddrListAddWidget::typedEntryGivesAddressOrMessage_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("lengthIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("emitted"); // address, length, name; empty: refused
    QTest::addColumn<QString>("message");

    // Dots become slashes only in the emitted address; the field keeps what was typed.
    QTest::newRow("dots become slashes") << 0 << "1.2.3" << 0 << "Hall light"
                                         << QStringList{"1/2/3", "1 Bit", "Hall light"} << QString();
    // The top of each range, 15/7/255, is accepted, and length index 4 is sent as "1 Byte".
    QTest::newRow("length by its stored text") << 0 << "15/7/255" << 4 << "" << QStringList{"15/7/255", "1 Byte", ""}
                                               << QString();
    // This explanation, starting on a new line, is appended to every KNX address message.
    const QString knxForm =
        QStringLiteral("\nA group address is main/middle/sub: main 0 to 15, middle 0 to 7, "
                       "sub 0 to 255, without leading zeros, for example 1/2/3. The panel cannot use 0/0/0.");
    const QString rs485Form = QStringLiteral("\nA device address is two numbers from 0 to 255 without leading zeros, "
                                             "with a slash between them, for example 1/16.");
    // 0/0/0 lies inside every range but gets a message of its own.
    QTest::newRow("all zero") << 0 << "0.0.0" << 0 << "x" << QStringList()
                              << "\"group addr\": the panel cannot use the group address 0/0/0." + knxForm;
    QTest::newRow("incomplete") << 0 << "1/2" << 0 << "x" << QStringList()
                                << "\"group addr\": \"1/2\" is not a group address." + knxForm;
    QTest::newRow("main group 16") << 0 << "16/0/0" << 0 << "x" << QStringList()
                                   << "\"group addr\": \"16/0/0\" is not a group address." + knxForm;
    QTest::newRow("blank") << 0 << "" << 0 << "x" << QStringList() << "\"group addr\" is empty." + knxForm;
    // The length and name come in the same row as the address, joined by ";" (see setEditText
    // below), so a ";" in the name is refused, and this message has no form text after it.
    QTest::newRow("semicolon in name") << 0 << "1/2/3" << 0 << "Hall;light" << QStringList()
                                       << "The name cannot contain \";\".";
    QTest::newRow("rs485 dots") << 50 << "12.34" << 0 << "Pump" << QStringList{"12/34", "1 Bit", "Pump"} << QString();
    // Type 99 is also RS485, and 0/0 is accepted there, unlike KNX's 0/0/0; the default "1 Bit" is
    // still sent.
    QTest::newRow("rs485 zero") << 99 << "0/0" << 0 << "" << QStringList{"0/0", "1 Bit", ""} << QString();
    QTest::newRow("rs485 incomplete") << 50 << "12" << 0 << "" << QStringList()
                                      << "\"addr\": \"12\" is not a device address." + rs485Form;
    QTest::newRow("rs485 256") << 50 << "256/1" << 0 << "" << QStringList()
                               << "\"addr\": \"256/1\" is not a device address." + rs485Form;
    QTest::newRow("rs485 blank") << 50 << "" << 0 << "" << QStringList() << "\"addr\" is empty." + rs485Form;
}

void tst_GroupAddrListAddWidget::typedEntryGivesAddressOrMessage()
{
    QFETCH(int, panelType);
    QFETCH(QString, typed);
    QFETCH(int, lengthIndex);
    QFETCH(QString, name);
    QFETCH(QStringList, emitted);
    QFETCH(QString, message);

    // Collects the messages the form shows, read back through shown and lastText.
    Testing::ScriptedMessages messages;
    GroupAddrListAddWidget form(nullptr, Panel_S{panelType, QSize(320, 240)});
    // The form is shown so that isVisible can tell whether OK closed it.
    form.show();
    QSignalSpy added(&form, &GroupAddrListAddWidget::eAddGroupAddr);
    QSignalSpy edited(&form, &GroupAddrListAddWidget::eEditGroupAddr);
    QTest::keyClicks(field(form, "lineEdit_addr"), typed);
    // The typed keys reach the field unchanged before any check runs.
    QCOMPARE(field(form, "lineEdit_addr")->text(), typed);
    form.findChild<QComboBox *>()->setCurrentIndex(lengthIndex);
    QTest::keyClicks(field(form, "lineEdit_name"), name);
    form.findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();

    QCOMPARE(edited.count(), 0);
    if (emitted.isEmpty()) {
        QCOMPARE(added.count(), 0);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastText(), message);
        // A refused entry leaves the form open with the text still in place for correcting.
        QVERIFY(form.isVisible());
        QCOMPARE(field(form, "lineEdit_addr")->text(), typed);
    } else {
        QCOMPARE(added.count(), 1);
        QStringList arguments;
        for (const QVariant &argument : added.first())
            arguments << argument.toString();
        QCOMPARE(arguments, emitted);
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!form.isVisible());
    }
}

void tst_GroupAddrListAddWidget::addressOutOfRangeCannotBeTyped_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Every key stays, so a number too large is never cut to another address and a stray
    // character never joins the digits around it into one.
    QTest::newRow("main group 16") << 0 << "16/0/0" << "16/0/0";
    QTest::newRow("20/1/1 stays") << 0 << "20/1/1" << "20/1/1";
    QTest::newRow("middle group 8") << 0 << "1/8/0" << "1/8/0";
    QTest::newRow("sub group 256") << 0 << "1/2/256" << "1/2/256";
    QTest::newRow("leading zero") << 0 << "01/2/3" << "01/2/3";
    QTest::newRow("letters") << 0 << "a/b/c" << "a/b/c";
    QTest::newRow("comma") << 0 << "1,2/3" << "1,2/3";
    QTest::newRow("rs485 minus") << 50 << "-1/2" << "-1/2";
    QTest::newRow("rs485 256") << 50 << "256/1" << "256/1";
}

void tst_GroupAddrListAddWidget::addressOutOfRangeCannotBeTyped()
{
    QFETCH(int, panelType);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Testing::ScriptedMessages messages;
    GroupAddrListAddWidget form(nullptr, Panel_S{panelType, QSize(320, 240)});
    // The form is never shown; typing and clicking still reach its hidden children.
    QSignalSpy added(&form, &GroupAddrListAddWidget::eAddGroupAddr);
    QTest::keyClicks(field(form, "lineEdit_addr"), typed);
    QCOMPARE(field(form, "lineEdit_addr")->text(), kept);
    // Nothing of it reaches the list.
    form.findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(added.count(), 0);
    // Each out-of-range entry gives exactly one message when OK is pressed.
    QCOMPARE(messages.shown.size(), 1);
}

void tst_GroupAddrListAddWidget::formAdaptsToTheBusFamily()
{
    GroupAddrListAddWidget knxForm(nullptr, knx());
    QCOMPARE(knxForm.windowTitle(), QStringLiteral("Add group address"));
    QCOMPARE(knxForm.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("group addr"));
    QStringList lengths;
    // Item data holds the stored texts, so this reads the six lengths independently of the shown
    // language.
    for (int i = 0; i < knxForm.findChild<QComboBox *>()->count(); ++i)
        lengths << knxForm.findChild<QComboBox *>()->itemData(i).toString();
    QCOMPARE(lengths, QStringList({"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte"}));

    // An RS485 panel has device addresses: no window of its list speaks of group addresses.
    GroupAddrListAddWidget rs485Form(nullptr, rs485());
    QCOMPARE(rs485Form.windowTitle(), QStringLiteral("Add device address"));
    QCOMPARE(rs485Form.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("addr"));
    // isVisibleTo checks the hidden length widgets relative to the form without showing it.
    QVERIFY(!rs485Form.findChild<QComboBox *>()->isVisibleTo(&rs485Form));
    QVERIFY(!rs485Form.findChild<QLabel *>(QStringLiteral("label_2"))->isVisibleTo(&rs485Form));
}

// The list keeps the stored length texts, which the selection dialogs read back, whatever
// language the length list speaks.
void tst_GroupAddrListAddWidget::lengthIsSentAsItsStoredText()
{
    // The bracketing translator is active only while the form is built, which is when its texts
    // are translated, as "[1 Byte]" shows.
    BracketTranslator translator;
    QCoreApplication::installTranslator(&translator);
    GroupAddrListAddWidget form(nullptr, knx());
    QCoreApplication::removeTranslator(&translator);
    QSignalSpy added(&form, &GroupAddrListAddWidget::eAddGroupAddr);
    auto *lengths = form.findChild<QComboBox *>();
    lengths->setCurrentIndex(4);
    QCOMPARE(lengths->currentText(), QStringLiteral("[1 Byte]"));
    field(form, "lineEdit_addr")->setText(QStringLiteral("1/2/3"));
    form.findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(added.count(), 1);
    // The signal sends the item data "1 Byte", not the bracketed text that the combo box shows.
    QCOMPARE(added.first().at(1).toString(), QStringLiteral("1 Byte"));
}

void tst_GroupAddrListAddWidget::editModeFillsTheFieldsFromTheRow()
{
    GroupAddrListAddWidget form(nullptr, knx());
    // Edit mode changes the title and makes OK send eEditGroupAddr instead of eAddGroupAddr.
    form.setEditType(true);
    form.setEditText(QStringLiteral("1/2/3;1 Byte;Hall"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Edit group address"));
    QCOMPARE(field(form, "lineEdit_addr")->text(), QStringLiteral("1/2/3"));
    QCOMPARE(form.findChild<QComboBox *>()->currentData().toString(), QStringLiteral("1 Byte"));
    QCOMPARE(field(form, "lineEdit_name")->text(), QStringLiteral("Hall"));
    QSignalSpy edited(&form, &GroupAddrListAddWidget::eEditGroupAddr);
    // OK in edit mode sends the prefilled row back, with the length taken from the combo box item
    // data.
    form.findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.first().at(1).toString(), QStringLiteral("1 Byte"));

    // Fewer pieces than the family's row: nothing is filled.
    GroupAddrListAddWidget shortRow(nullptr, knx());
    shortRow.setEditText(QStringLiteral("1/2/3;1 Bit"));
    // setEditText alone switches the title to edit mode, even when the row is too short to fill
    // any field.
    QCOMPARE(shortRow.windowTitle(), QStringLiteral("Edit group address"));
    QVERIFY(field(shortRow, "lineEdit_addr")->text().isEmpty());

    GroupAddrListAddWidget rs485Row(nullptr, rs485());
    // An RS485 row has two pieces, address and name, with no length.
    rs485Row.setEditText(QStringLiteral("12/7;Pump"));
    QCOMPARE(rs485Row.windowTitle(), QStringLiteral("Edit device address"));
    QCOMPARE(field(rs485Row, "lineEdit_addr")->text(), QStringLiteral("12/7"));
    QCOMPARE(field(rs485Row, "lineEdit_name")->text(), QStringLiteral("Pump"));
}

void tst_GroupAddrListAddWidget::returnInTheNameFieldConfirms()
{
    GroupAddrListAddWidget form(nullptr, knx());
    form.show();
    QSignalSpy added(&form, &GroupAddrListAddWidget::eAddGroupAddr);
    QTest::keyClicks(field(form, "lineEdit_addr"), QStringLiteral("1/2/3"));
    QTest::keyClicks(field(form, "lineEdit_name"), QStringLiteral("Hall"));
    // Return in the name field confirms the entry, the same as OK, and the form closes.
    QTest::keyClick(field(form, "lineEdit_name"), Qt::Key_Return);
    QCOMPARE(added.count(), 1);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(tst_GroupAddrListAddWidget)
#include "tst_groupaddrlistaddwidget.moc"
