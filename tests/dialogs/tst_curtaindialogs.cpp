// The curtain dialog (rows by bus family and button kind, the Status list, the slider kind
// kept) and the dialog of one curtain sub-page button.

#include "dialogfixture.h"
#include "scriptedseams.h"

#include "dialogs/curtainpartsetwid.h"
#include "dialogs/curtainsetwid.h"
#include "dialogs/iconbtnseldialog.h"
#include "model/recorddefaults.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace DialogFixture;

// Each private slot runs as one QtTest function, and the _data slots feed rows to the slot of the
// same name. cleanup() runs after every function, so each test starts with no dialog open and the
// layout pattern at 0.
class tst_CurtainDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void okKeepsWhatItDoesNotShow_data();
    void okKeepsWhatItDoesNotShow();
    void rowsFollowFamilyAndButtonKind_data();
    void rowsFollowFamilyAndButtonKind();
    void statusListFollowsTheButtonType();
    void sliderCurtainKeepsItsKind();
    void leavingTheSliderGivesTheButtonsTheirLength_data();
    void leavingTheSliderGivesTheButtonsTheirLength();
    void rs485SaveSetsTheCurtainFunction();
    void knxAddressesAreCheckedInOrder();
    void travelRefusalNamesTheButtonsOrTheSlider_data();
    void travelRefusalNamesTheButtonsOrTheSlider();

    void partDialogSavesTheShownPlace();
    void partDialogPicksImagesOnlyOnRs485Panels_data();
    void partDialogPicksImagesOnlyOnRs485Panels();
    void partDialogFilledTwiceOpensOnePicker();
};

namespace {

// Builds a curtain for panel type `type` (0 to 49 counts as KNX, above that as RS485) and button
// kind `kind` (0 two buttons, 1 three buttons, 2 slider). It starts from
// RecordDefaults::newCurtain and then fills every field. The rows of the chosen kind and family
// get well-formed addresses. The rest get texts that are not three-part group addresses, such as
// "5/0", "5.0", an empty string or "zz".
Curtain_S fullCurtain(int type, int kind)
{
    Curtain_S r = RecordDefaults::newCurtain(panel(type));
    CurtainBase_S &b = r.base;
    // The same split as the panel database: for example, type 0 gives true and types 50 and 120
    // give false.
    const bool knx = type <= 49;
    b.name = QStringLiteral("Living room");
    b.icon = QStringLiteral(":/images/3.5_inch_h/icon/curtain/0.png");
    b.pos = QPointF(120, 60);
    // The slider stores code 4 ("1 Byte" in the shared list); the button kinds store code 1 ("2
    // Bit"). sliderCurtainKeepsItsKind expects a saved slider to come back with code 4.
    b.length = kind == 2 ? 4 : 1;
    b.priority = 2;
    // For a KNX slider the travel and stop rows are hidden, so they get "5/0" and "5.0"; for KNX
    // buttons the four slide rows get the odd texts instead.
    b.travel_addr = knx && kind != 2 ? QStringLiteral("5/0/1") : QStringLiteral("5/0");
    b.stop_addr = knx && kind != 2 ? QStringLiteral("5/0/2") : QStringLiteral("5.0");
    b.slide_addr1 = knx && kind == 2 ? QStringLiteral("5/1/1") : QStringLiteral("5/1");
    b.slide_addr2 = knx && kind == 2 ? QStringLiteral("5/1/2") : QStringLiteral("zz");
    b.slide_addr3 = knx && kind == 2 ? QStringLiteral("5/1/3") : QString();
    b.slide_addr4 = knx && kind == 2 ? QStringLiteral("5/1/4") : QStringLiteral("0/0/0");
    b.long_press = 1;
    // The RS485 address and function are well formed only on RS485 panels; on KNX "zz" sits in the
    // hidden function row.
    b.addr = knx ? QStringLiteral("5/1/1") : QStringLiteral("200/1");
    b.function = knx ? QStringLiteral("zz") : QStringLiteral("13/01");
    b.data = 70;
    // Status is an index into the status list of the kind shown: 1 reads "open" for two buttons
    // ("close", "open") and "stop" for three ("close", "stop", "open").
    b.status = 1;
    // Sub-page fields the curtain dialog has no rows for, so an unchanged hand-back also covers
    // them.
    r.part.name = QStringLiteral("page");
    r.part.curtain_type = kind;
    r.part.open.pos = QPointF(1, 2);
    r.part.back.name = QStringLiteral("back");
    return r;
}

// Returns the box's item texts in order, or an empty list for an empty box.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// Loads the shipped model for panel type 0 once, before the first test function.
void tst_CurtainDialogs::initTestCase()
{
    useShippedModel(panel(0));
}

// Dialogs opened with open() stay alive after a test, so they are closed here. Without that,
// findChildren and visibility checks in a later test could meet them.
void tst_CurtainDialogs::cleanup()
{
    Testing::closeAllWindows();
    setLayoutPattern(0);
}

// KNX (type 0) covers all three kinds; RS485 (type 50) covers only the two button kinds.
void tst_CurtainDialogs::okKeepsWhatItDoesNotShow_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("kind");
    QTest::newRow("knx two buttons") << 0 << 0;
    QTest::newRow("knx three buttons") << 0 << 1;
    QTest::newRow("knx slider") << 0 << 2;
    QTest::newRow("rs485 two buttons") << 50 << 0;
    QTest::newRow("rs485 three buttons") << 50 << 1;
}

// The hidden rows (the other layout's addresses, the other family's fields) hold texts that
// no check passes: they neither stop the save nor change.
void tst_CurtainDialogs::okKeepsWhatItDoesNotShow()
{
    QFETCH(int, panelType);
    QFETCH(int, kind);
    const Curtain_S record = fullCurtain(panelType, kind);
    // The fixture helper gets the opened dialog, the save signal and the same record as the
    // expected result. Any field the dialog rewrote or refused would show up as a difference.
    okHandsBackUnchanged(CurtainSetWid::open(record), &CurtainSetWid::eSaveSwitchParameter, record);
}

// Each row gives the panel type, the kind, the icon set on the record and the names of exactly the
// rows that must be visible. Every other name in the test's full list must be hidden.
void tst_CurtainDialogs::rowsFollowFamilyAndButtonKind_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("rows");

    const QStringList knxButtons = {"comboBox_length", "comboBox_priority", "lineEdit_travel_addr",
                                    "lineEdit_stop_addr", "comboBox_long_press", "comboBox_button_type"};
    const QStringList slider = {"comboBox_length", "comboBox_priority", "comboBox_button_type",
                                "lineEdit_slider_travel_addr", "lineEdit_travel_status_addr"};
    // For a KNX slider, the two angle rows are expected only with this first image; the "other
    // image" row differs from it only in the icon.
    const QString firstImage = QStringLiteral(":/images/3.5_inch_h/icon/curtain/0.png");
    QTest::newRow("knx buttons") << 0 << 1 << firstImage << knxButtons;
    QTest::newRow("knx slider, first image") << 0 << 2 << firstImage
        << slider + QStringList({"lineEdit_angle_set_addr", "lineEdit_angle_status_addr"});
    QTest::newRow("knx slider, other image") << 0 << 2 << QStringLiteral(":/images/3.5_inch_h/icon/curtain/3.png")
                                             << slider;
    // On RS485 the visible rows are the same for button and slider kinds, so the kind changes only
    // the KNX layout.
    QTest::newRow("rs485") << 50 << 0 << firstImage
                           << QStringList({"lineEdit_addr", "pushButton_show_message", "comboBox_button_type",
                                           "comboBox_status"});
    QTest::newRow("rs485 slider") << 50 << 2 << firstImage
                                  << QStringList({"lineEdit_addr", "pushButton_show_message",
                                                  "comboBox_button_type", "comboBox_status"});
    // Every type above 49 is an RS485 panel, as the panel database stores it.
    QTest::newRow("type 120") << 120 << 1 << firstImage
                              << QStringList({"lineEdit_addr", "pushButton_show_message", "comboBox_button_type",
                                              "comboBox_status"});
}

// spinBox_data is in the full list but in no expected set, so the test requires it hidden for
// every row.
void tst_CurtainDialogs::rowsFollowFamilyAndButtonKind()
{
    QFETCH(int, panelType);
    QFETCH(int, kind);
    QFETCH(QString, icon);
    QFETCH(QStringList, rows);
    Curtain_S record = fullCurtain(panelType, kind);
    // The icon is set on the record before open(), so the dialog lays out its rows with this image
    // from the start.
    record.base.icon = icon;
    CurtainSetWid *dialog = CurtainSetWid::open(record);
    const QStringList all = {"comboBox_length", "comboBox_priority", "lineEdit_travel_addr",
                             "lineEdit_stop_addr", "comboBox_long_press", "lineEdit_addr",
                             "pushButton_show_message", "comboBox_button_type", "comboBox_status",
                             "spinBox_data", "lineEdit_slider_travel_addr", "lineEdit_travel_status_addr",
                             "lineEdit_angle_set_addr", "lineEdit_angle_status_addr"};
    // QVERIFY2 names the failing row in its message, so one run reports which row's visibility
    // disagrees.
    for (const QString &name : all)
        QVERIFY2(shown(dialog, name.toLatin1()) == rows.contains(name), qPrintable(name));
}

void tst_CurtainDialogs::statusListFollowsTheButtonType()
{
    // A two-button curtain: "close", "open"; its status 1 is "open".
    CurtainSetWid *dialog = CurtainSetWid::open(fullCurtain(50, 0));
    auto *status = child<QComboBox>(dialog, "comboBox_status");
    auto *type = child<QComboBox>(dialog, "comboBox_button_type");
    // fullCurtain(50, 0) has status 1, which is "open" in the two-button list.
    QCOMPARE(itemTexts(status), QStringList({"close", "open"}));
    QCOMPARE(status->currentText(), QStringLiteral("open"));

    // Three buttons and back: the list as it was, the choice still "open".
    type->setCurrentIndex(1);
    QCOMPARE(itemTexts(status), QStringList({"close", "stop", "open"}));
    QCOMPARE(status->currentText(), QStringLiteral("open"));
    // Going to two buttons and back must rebuild the list from the type, not add "stop" a second
    // time.
    type->setCurrentIndex(0);
    type->setCurrentIndex(1);
    QCOMPARE(itemTexts(status), QStringList({"close", "stop", "open"}));
    // Index 1 of the three-button list is "stop"; the save then stores that index as status 1.
    status->setCurrentIndex(1);
    const Curtain_S saved = okAndCatch<Curtain_S>(dialog, &CurtainSetWid::eSaveSwitchParameter);
    QCOMPARE(saved.part.curtain_type, 1);
    QCOMPARE(saved.base.status, 1);

    // Each dialog takes the list of its own curtain, whatever another dialog showed.
    dialog = CurtainSetWid::open(fullCurtain(50, 1));
    QCOMPARE(itemTexts(child<QComboBox>(dialog, "comboBox_status")), QStringList({"close", "stop", "open"}));
    QCOMPARE(child<QComboBox>(dialog, "comboBox_status")->currentText(), QStringLiteral("stop"));
}

void tst_CurtainDialogs::sliderCurtainKeepsItsKind()
{
    Curtain_S record = fullCurtain(0, 2);
    // The stored length is set to 1 ("2 Bit") on purpose: the dialog must still show the slider's
    // fixed "1 Byte" and save code 4.
    record.base.length = 1;
    CurtainSetWid *dialog = CurtainSetWid::open(record);
    auto *type = child<QComboBox>(dialog, "comboBox_button_type");
    auto *length = child<QComboBox>(dialog, "comboBox_length");
    // A KNX curtain offers the slider as the property tree does.
    QCOMPARE(itemTexts(type), QStringList({"2 buttons", "3 buttons", "slider"}));
    QCOMPARE(type->currentText(), QStringLiteral("slider"));
    // A slider sends one byte.
    QCOMPARE(length->currentText(), QStringLiteral("1 Byte"));
    // The slider's length cannot be changed, so its box is disabled.
    QVERIFY(!length->isEnabled());
    const Curtain_S saved = okAndCatch<Curtain_S>(dialog, &CurtainSetWid::eSaveSwitchParameter);
    QCOMPARE(saved.part.curtain_type, 2);
    QCOMPARE(saved.base.length, 4);

    // Picking a button type turns the slider into buttons.
    dialog = CurtainSetWid::open(record);
    child<QComboBox>(dialog, "comboBox_button_type")->setCurrentIndex(0);
    QVERIFY(shown(dialog, "lineEdit_travel_addr"));
    QVERIFY(!shown(dialog, "lineEdit_slider_travel_addr"));
    QVERIFY(child<QComboBox>(dialog, "comboBox_length")->isEnabled());
    // A dotted address is typed, and the save is expected to hand it back with slashes, "6/0/1".
    child<QLineEdit>(dialog, "lineEdit_travel_addr")->setText(QStringLiteral("6.0.1"));
    // An empty stop address is expected not to block the save.
    child<QLineEdit>(dialog, "lineEdit_stop_addr")->clear();
    const Curtain_S buttons = okAndCatch<Curtain_S>(dialog, &CurtainSetWid::eSaveSwitchParameter);
    QCOMPARE(buttons.part.curtain_type, 0);
    QCOMPARE(buttons.base.travel_addr, QStringLiteral("6/0/1"));
    // The slider's addresses survive the switch to buttons and are saved as they were read.
    QCOMPARE(buttons.base.slide_addr1, record.base.slide_addr1);
}

// Each row gives the kind the record opens with, its stored length code, an index picked in the
// length box before any type change (or -1), the button-type indices picked in turn and the length
// text expected at the end.
void tst_CurtainDialogs::leavingTheSliderGivesTheButtonsTheirLength_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    // A length chosen in the dialog before the types, -1 for none.
    QTest::addColumn<int>("lengthChosen");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QString>("shownLength");

    // Trace: opened with three buttons on code 0 ("1 Bit"), then slider (box shows "1 Byte",
    // disabled), then three buttons again, so the box must be back on "1 Bit".
    QTest::newRow("1 Bit, slider, 3 buttons") << 1 << 0 << -1 << QList<int>{2, 1} << "1 Bit";
    QTest::newRow("2 Byte, slider, 2 buttons") << 1 << 5 << -1 << QList<int>{2, 0} << "2 Byte";
    // Index 2 ("4 Bit") is picked before the slider, so the user's choice, not the stored code 0,
    // is the one that must come back.
    QTest::newRow("4 Bit chosen, slider, 3 buttons") << 1 << 0 << 2 << QList<int>{2, 1} << "4 Bit";
    QTest::newRow("1 Bit, 2 buttons, slider, 3 buttons") << 1 << 0 << -1 << QList<int>{0, 2, 1} << "1 Bit";
    // The sequence ends on the slider, so the box shows the slider's "1 Byte" and stays disabled.
    QTest::newRow("1 Bit, slider") << 1 << 0 << -1 << QList<int>{2} << "1 Byte";
    // Read from a file, a slider holds no length of its buttons: they get a new curtain's.
    QTest::newRow("slider, 3 buttons") << 2 << 4 << -1 << QList<int>{1} << "1 Bit";
}

// The length of the buttons outlives the slider in the dialog as in the property tree.
void tst_CurtainDialogs::leavingTheSliderGivesTheButtonsTheirLength()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(int, lengthChosen);
    QFETCH(QList<int>, types);
    QFETCH(QString, shownLength);
    Curtain_S record = fullCurtain(0, type);
    record.base.length = length;
    CurtainSetWid *dialog = CurtainSetWid::open(record);
    auto *lengthBox = child<QComboBox>(dialog, "comboBox_length");
    // A row value of -1 leaves the length box as the record set it.
    if (lengthChosen >= 0)
        lengthBox->setCurrentIndex(lengthChosen);
    // Each index is set one at a time, so every intermediate type change goes through the dialog,
    // just as a user's clicks would.
    for (int next : std::as_const(types))
        child<QComboBox>(dialog, "comboBox_button_type")->setCurrentIndex(next);
    QCOMPARE(lengthBox->currentText(), shownLength);
    QCOMPARE(lengthBox->isEnabled(), types.last() != 2);
    // The addresses of the kind shown, for OK to pass.
    int sub = 1;
    for (const char *name : {"lineEdit_travel_addr", "lineEdit_stop_addr", "lineEdit_slider_travel_addr",
                             "lineEdit_travel_status_addr", "lineEdit_angle_set_addr", "lineEdit_angle_status_addr"})
        child<QLineEdit>(dialog, name)->setText(QStringLiteral("5/2/%1").arg(sub++));
    const Curtain_S saved = okAndCatch<Curtain_S>(dialog, &CurtainSetWid::eSaveSwitchParameter);
    QCOMPARE(saved.part.curtain_type, types.last());
    // The saved length is the box's index. For example, "2 Byte" is index 5, and the slider's "1
    // Byte" is index 4.
    QCOMPARE(saved.base.length, lengthBox->currentIndex());
}

void tst_CurtainDialogs::rs485SaveSetsTheCurtainFunction()
{
    Curtain_S record = fullCurtain(50, 1);
    // The function is set to something else first, to show that the save writes the curtain
    // function itself rather than keeping the record's.
    record.base.function = QStringLiteral("99/99");
    CurtainSetWid *dialog = CurtainSetWid::open(record);
    // A dotted RS485 address is expected to be saved with a slash, as "7/8".
    child<QLineEdit>(dialog, "lineEdit_addr")->setText(QStringLiteral("7.8"));
    const Curtain_S saved = okAndCatch<Curtain_S>(dialog, &CurtainSetWid::eSaveSwitchParameter);
    QCOMPARE(saved.base.function, QStringLiteral("13/01"));
    QCOMPARE(saved.base.addr, QStringLiteral("7/8"));
}

void tst_CurtainDialogs::knxAddressesAreCheckedInOrder()
{
    // Captures message boxes into messages.shown instead of showing them, so the test can read
    // their title and text.
    Testing::ScriptedMessages messages;
    CurtainSetWid *dialog = CurtainSetWid::open(fullCurtain(0, 1));
    // Both fields are refused (0/0/0 and the two-part "1/2"). Exactly one message, naming the
    // travel row, shows that the checks stop at the first refusal in row order.
    child<QLineEdit>(dialog, "lineEdit_travel_addr")->setText(QStringLiteral("0.0.0"));
    child<QLineEdit>(dialog, "lineEdit_stop_addr")->setText(QStringLiteral("1/2"));
    int saves = 0;
    // The counter stays 0 when the save signal is never emitted.
    okAndCatch<Curtain_S>(dialog, &CurtainSetWid::eSaveSwitchParameter, &saves);
    QCOMPARE(saves, 0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Address not accepted"));
    // Only the first line of the message is compared, so any further lines in the text do not
    // matter here.
    QCOMPARE(messages.shown.first().text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("telegram setting > \"travel group addr.\": the panel cannot use the group address 0/0/0."));
    // After a refusal the dialog stays open, so the user can correct the field.
    QVERIFY(dialog->isVisible());
}

void tst_CurtainDialogs::travelRefusalNamesTheButtonsOrTheSlider_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("name");
    // Each kind has a travel object of its own; the slider's row is its set half, beside its
    // status.
    QTest::newRow("buttons") << 1 << QByteArray("lineEdit_travel_addr") << "telegram setting > \"travel group addr.\"";
    QTest::newRow("slider") << 2 << QByteArray("lineEdit_slider_travel_addr")
                            << "telegram setting > \"travel set group addr.\"";
}

// A two-part address is put into the travel field of the kind shown. The single refusal must name
// that field by its group and row label.
void tst_CurtainDialogs::travelRefusalNamesTheButtonsOrTheSlider()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, field);
    QFETCH(QString, name);
    Testing::ScriptedMessages messages;
    CurtainSetWid *dialog = CurtainSetWid::open(fullCurtain(0, kind));
    QVERIFY(shown(dialog, field));
    child<QLineEdit>(dialog, field)->setText(QStringLiteral("1/2"));
    int saves = 0;
    okAndCatch<Curtain_S>(dialog, &CurtainSetWid::eSaveSwitchParameter, &saves);
    QCOMPARE(saves, 0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text.section(QLatin1Char('\n'), 0, 0),
             name + QStringLiteral(": \"1/2\" is not a group address."));
}

void tst_CurtainDialogs::partDialogSavesTheShownPlace()
{
    CurtainNode_S node;
    node.name = QStringLiteral("Open");
    node.image = QStringLiteral(":/images/3.5_inch_h/icon/curtain/o_0.png");
    node.pos = QPointF(10.6, 20.4);

    // The Open sub-page button on a KNX panel: its place can be edited, while its name is shown
    // read-only.
    CurtainPartSetWid *dialog = CurtainPartSetWid::open(CurtainPartSetWid::Open, panel(0), node);
    QVERIFY(child<QSpinBox>(dialog, "spinBox_x")->isEnabled());
    QVERIFY(!child<QLineEdit>(dialog, "lineEdit_name")->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit_name")->text(), node.name);
    QVERIFY(!dialog->iconButton()->icon().isNull());
    const CurtainNode_S saved = okAndCatch<CurtainNode_S>(dialog, &CurtainPartSetWid::eSaveCurtainPartParameter);
    // The spin boxes hold whole numbers, and the position comes back truncated: 10.6 gives 10, not
    // 11, and 20.4 gives 20.
    QCOMPARE(saved.pos, QPointF(10, 20));
    QCOMPARE(saved.name, node.name);
    QCOMPARE(saved.image, node.image);

    // The back button is not moved here, yet OK hands back its place as shown.
    dialog = CurtainPartSetWid::open(CurtainPartSetWid::Back, panel(0), node);
    QVERIFY(!child<QSpinBox>(dialog, "spinBox_x")->isEnabled());
    QVERIFY(!child<QSpinBox>(dialog, "spinBox_y")->isEnabled());
    QCOMPARE(okAndCatch<CurtainNode_S>(dialog, &CurtainPartSetWid::eSaveCurtainPartParameter).pos, QPointF(10, 20));
}

// Kinds 0 to 3 are back, open, stop and close, as the row names say. A KNX row expects no picker
// (-1); each RS485 kind expects its own icon set number.
void tst_CurtainDialogs::partDialogPicksImagesOnlyOnRs485Panels_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("iconSet");
    QTest::newRow("knx open") << 0 << 1 << -1;
    QTest::newRow("rs485 back") << 50 << 0 << 11;
    QTest::newRow("rs485 open") << 50 << 1 << 12;
    QTest::newRow("rs485 stop") << 50 << 2 << 13;
    QTest::newRow("rs485 close") << 50 << 3 << 14;
}

void tst_CurtainDialogs::partDialogPicksImagesOnlyOnRs485Panels()
{
    QFETCH(int, panelType);
    QFETCH(int, kind);
    QFETCH(int, iconSet);
    // The kind is passed as a plain int here, with an empty node, so the dialog opens with no
    // image set.
    CurtainPartSetWid *dialog = CurtainPartSetWid::open(kind, panel(panelType), CurtainNode_S());
    dialog->iconButton()->click();
    // A picker is looked up among the dialog's children after the click; on KNX none may exist.
    const QList<IconBtnSelDialog *> pickers = dialog->findChildren<IconBtnSelDialog *>();
    if (iconSet < 0) {
        QVERIFY(pickers.isEmpty());
        return;
    }
    QCOMPARE(pickers.size(), 1);
    QCOMPARE(pickers.first()->iconSet(), iconSet);
    // The 3.5 inch sub-page image of the kind is offered and ends up in the node.
    const QString image = pickers.first()->defaultImages().value(0);
    QVERIFY(!image.isEmpty());
    // The picker's save slot is called directly with the chosen image, as a pick in the picker
    // would do.
    dialog->sIconSave(image);
    QCOMPARE(okAndCatch<CurtainNode_S>(dialog, &CurtainPartSetWid::eSaveCurtainPartParameter).image, image);
}

void tst_CurtainDialogs::partDialogFilledTwiceOpensOnePicker()
{
    // Built by hand rather than through open(), so setParameter can be called twice on the same
    // dialog before it is shown.
    auto *dialog = new CurtainPartSetWid;
    dialog->setPartKind(CurtainPartSetWid::Close);
    dialog->setParameter(panel(50), CurtainNode_S());
    dialog->setParameter(panel(50), CurtainNode_S());
    dialog->showModal();
    dialog->iconButton()->click();
    // One click must create exactly one picker; a second picker would show that each setParameter
    // call left its own handler on the icon button.
    QCOMPARE(dialog->findChildren<IconBtnSelDialog *>().size(), 1);
}

// QTEST_MAIN supplies main(), which creates the application and runs the slots. The .moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_CurtainDialogs)
#include "tst_curtaindialogs.moc"
