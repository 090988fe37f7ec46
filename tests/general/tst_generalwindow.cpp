// The two general-settings windows: their entries, the checks on Ok in their order, what Ok
// and Cancel hand back, the pages filled only once shown, and the RS485 check mode that
// follows the project.

#include "generaltesting.h"
#include "scriptedseams.h"
#include "../timing/timingtesting.h"

#include "fields/fieldmark.h"
#include "general/catalogpage_knx.h"

#include "general/cataloguewidget.h"
#include "general/generalsetpagers485.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "general/generalwidget.h"
#include "model/busformat.h"
#include "model/processsettings.h"
#include "timing/onekeytablewidget.h"
#include "timing/onekeywidget.h"
#include "timing/scenetimemodel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTest>

#include <memory>

using namespace GeneralTesting;

namespace {

// Type 0 opens the KNX window and type 50 the RS485 one, both at 320 by 240; the menu test uses
// the same types.
const Panel_S knx = panel(0, 320, 240);
const Panel_S rs485 = panel(50, 320, 240);

// The texts of the page list's visible entries, in list order; hidden entries are skipped.
QStringList shownEntries(const GeneralConfig &window)
{
    QStringList texts;
    for (int row = 0; row < window.pageList()->count(); ++row) {
        if (!window.pageList()->item(row)->isHidden())
            texts << window.pageList()->item(row)->text();
    }
    return texts;
}

// The first line of the last message shown.
QString firstLine(const Testing::ScriptedMessages &messages)
{
    // An empty string when no message was shown, so the compare fails on text and does not touch
    // an empty list.
    return messages.shown.isEmpty() ? QString() : messages.shown.last().text.section(QLatin1Char('\n'), 0, 0);
}

// The window shown active on its "Scene time" page, and the page's time table; nullptr
// where the window did not become active.
OneKeyTableWidget *showSceneTime(GeneralSettingWid_knx &window)
{
    // The window is shown and made active so that focus checks later can rely on
    // QApplication::focusWidget. qWaitForWindowActive gives up after its timeout.
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    // Selecting the entry shows the page, and showing fills it. The table is looked up afterwards
    // as the first OneKeyTableWidget child.
    window.pageList()->setCurrentItem(window.m_sceneTimeItem);
    return window.findChild<OneKeyTableWidget *>();
}

General_S okResult(GeneralConfig &window)
{
    // The spy is attached before the click, since Ok emits during it. A refused Ok gives a default
    // General_S, so the caller's compares fail on values.
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.okButton()->click();
    return saved.isEmpty() ? General_S() : saved.first().first().value<General_S>();
}

// Values each KNX page would show otherwise than stored: a day enable of 2 (shown enabled),
// a drop-down layout the model does not list (shown as the first), catalogue icon places
// other than the style's (laid out again), a scene number above 63 (shown as 63).
General_S recordPagesWouldRepair()
{
    General_S setting = newProjectSettings(knx);
    // One-key enabled lists the Scene time entry, so that page and its scene-number check take
    // part.
    setting.onekey.enable = 1;
    setting.timeswitch.day_enable = {2, 0, 1, 1, 1, 1, 2};
    setting.onekey.layout = 9;
    setting.home_page.page_name = QStringList{QStringLiteral("hall")};
    setting.home_page.page_icon = {2};
    setting.home_page.positions = {QPointF(1, 2)};
    setting.scene_time_list = {TimeInfo{QTime(0, 0), QTime(23, 59), 70, QStringLiteral("all day")}};
    return setting;
}

} // namespace

// Each test builds a GeneralSettingWid_knx or GeneralSettingWid_rs485 on a new project's record,
// changed where needed. It then presses Ok, Cancel or Escape and reads the eSaveParameter spy and
// the ScriptedMessages log.
class TestGeneralWindow : public QObject
{
    Q_OBJECT
private slots:
    // The RS485 check mode is global and the RS485 tests change it and assert on it, so it is set
    // back to 0 before each test.
    void init() { ProcessSettings::setRs485CheckMode(0); }

    void checkGroupAddress_data();
    void checkGroupAddress();
    void checkPassword_data();
    void checkPassword();
    void entriesFollowModeAndOnekey_data();
    void entriesFollowModeAndOnekey();
    void okChecksInOrder_data();
    void okChecksInOrder();
    void okRefusesWhatTheCommonPageLetThrough_data();
    void okRefusesWhatTheCommonPageLetThrough();
    void okHandsBackTheEditedRecord();
    void cancelEmitsNothing();
    void escapeLeavesAsCancelDoes_data();
    void escapeLeavesAsCancelDoes();
    void rs485OkKeepsTheOtherParts();
    void rs485BaudRateOutsideTheListIsKept();
    void rs485CheckModeFollowsTheListAndCancelRestoresIt();
    void rs485CheckCodeOutsideTheListIsKeptUntilChosen();
    void rs485IconChangeOutsideTheListIsIgnored();
    void pageNeverShownGivesBackTheRecord();
    void pageShownGivesBackWhatItShows();
    void rs485PageNeverShownGivesBackTheRecord();
    void backgroundChosenReachesTheCatalogueNeverShown();
    void refusalOnAPageNeverShownShowsItAndFocusesTheField();
    void refusedSceneNumberOnAHiddenPageIsNamedWithItsRow_data();
    void refusedSceneNumberOnAHiddenPageIsNamedWithItsRow();
    void cellEditedInTheTimeTableRoundTrips();
    void escapeInATimeTableCellGivesUpTheCellOnly();
};

void TestGeneralWindow::checkGroupAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("title");
    // All refused rows expect this one title; the passing rows leave the title unused.
    const QString refused = QStringLiteral("Address not accepted");
    // An empty address passes. 15/7/255 is the largest accepted, and 16, 8 and 256 each go one
    // past a part's range. 0/0/0, leading zeros, a bar, two parts or a leading blank are refused.
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("15/7/255") << "15/7/255" << true << "";
    QTest::newRow("0/0/1") << "0/0/1" << true << "";
    QTest::newRow("0/0/0") << "0/0/0" << false << refused;
    QTest::newRow("16/0/0") << "16/0/0" << false << refused;
    QTest::newRow("1/8/0") << "1/8/0" << false << refused;
    QTest::newRow("1/2/256") << "1/2/256" << false << refused;
    QTest::newRow("01/2/3") << "01/2/3" << false << refused;
    QTest::newRow("1/2/03") << "1/2/03" << false << refused;
    // Typed dots are read as slashes, as in every address field.
    QTest::newRow("1.2.3") << "1.2.3" << true << "";
    QTest::newRow("1|2|3") << "1|2|3" << false << refused;
    QTest::newRow("1/2") << "1/2" << false << refused;
    QTest::newRow("leading blank") << " 1/2/3" << false << refused;
}

// The temperature object's address as a record or a file may hold it: Ok takes what the
// panel can use, stored with slashes, and refuses the rest in one message.
void TestGeneralWindow::checkGroupAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, passes);
    QFETCH(QString, title);
    Testing::ScriptedMessages messages;
    General_S setting = newProjectSettings(knx);
    setting.general.temp_group_addr = address;
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.sSaveAndQuit();
    QCOMPARE(messages.shown.size(), passes ? 0 : 1);
    QCOMPARE(saved.count(), passes ? 1 : 0);
    if (passes)
        QCOMPARE(saved.first().first().value<General_S>().general.temp_group_addr, QString(address).replace('.', '/'));
    else
        QCOMPARE(messages.shown.first().title, title);
}

void TestGeneralWindow::checkPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusal"); // empty: the password passes
    // A refusal starts with the field's path: page > box > quoted label.
    const QString field = QStringLiteral("Common settings > Password and screen-lock setting > \"Password\"");
    const QString notFourDigits = field + QStringLiteral(": the password is not four digits.");
    QTest::newRow("four digits") << "0815" << "";
    QTest::newRow("empty") << "" << field + QStringLiteral(" is empty.");
    QTest::newRow("three digits") << "123" << notFourDigits;
    QTest::newRow("five digits") << "12345" << notFourDigits;
    QTest::newRow("a letter") << "12a4" << notFourDigits;
    QTest::newRow("dots") << "1.23" << notFourDigits;
}

// The password is typed with keys; every key stays, and Ok refuses anything but four digits
// without repeating the password.
void TestGeneralWindow::checkPassword()
{
    QFETCH(QString, password);
    QFETCH(QString, refusal);
    Testing::ScriptedMessages messages;
    General_S setting = newProjectSettings(knx);
    setting.general.screen_lock.password_type = 1;
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    // The edit is found by its object name.
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("lineEdit_password"));
    QVERIFY(edit);
    // Cleared before typing, so an imported password does not prefix the keys.
    edit->clear();
    // keyClicks types each character. The compare next shows the edit keeps letters and dots as
    // well, leaving the refusal to Ok.
    QTest::keyClicks(edit, password);
    QCOMPARE(edit->text(), password);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.sSaveAndQuit();
    QCOMPARE(saved.count(), refusal.isEmpty() ? 1 : 0);
    if (refusal.isEmpty()) {
        QCOMPARE(saved.first().first().value<General_S>().general.screen_lock.password_str, password);
    } else {
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().title, QStringLiteral("Password not accepted"));
        QCOMPARE(messages.shown.first().text,
                 refusal + QStringLiteral("\nThe password is exactly four digits (0 to 9)."));
    }
}

void TestGeneralWindow::entriesFollowModeAndOnekey_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("onekey");
    QTest::addColumn<QStringList>("entries");
    // Mode 0 lists Drop-down page and mode 1 lists Catalogue. Scene time appears only with mode 0
    // and one-key on. Common settings and Time switch appear in every row.
    QTest::newRow("scene mode, intelligent scene")
        << 0 << 1 << QStringList{"Common settings", "Drop-down page", "Scene time", "Time switch"};
    QTest::newRow("scene mode, customize scene")
        << 0 << 0 << QStringList{"Common settings", "Drop-down page", "Time switch"};
    QTest::newRow("catalogue mode, intelligent scene")
        << 1 << 1 << QStringList{"Common settings", "Catalogue", "Time switch"};
    QTest::newRow("catalogue mode, customize scene")
        << 1 << 0 << QStringList{"Common settings", "Catalogue", "Time switch"};
}

void TestGeneralWindow::entriesFollowModeAndOnekey()
{
    QFETCH(int, mode);
    QFETCH(int, onekey);
    QFETCH(QStringList, entries);
    General_S setting = newProjectSettings(knx);
    setting.general.dragDownPageMode = mode;
    setting.onekey.enable = onekey;
    setting.general.timeswitch_flag = 0; // the time switch entry is there all the same
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    QCOMPARE(shownEntries(window), entries);
    // The window opens on row 0, Common settings, whatever entries follow.
    QCOMPARE(window.pageList()->currentRow(), 0);
}

void TestGeneralWindow::okChecksInOrder_data()
{
    QTest::addColumn<QString>("onekeyAddr");
    QTest::addColumn<int>("onekeyEnable");
    QTest::addColumn<QString>("dateAddr");
    QTest::addColumn<QString>("timeAddr");
    QTest::addColumn<int>("passwordType");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    // The pages in the order of their entries, each from its top down; one message, for the
    // first field refused, named by its page, box and label, which tell the time's address
    // from the date's.
    const QString common = QStringLiteral("Common settings > ");
    // Every field here is bad, and the password message comes out, because the common page is
    // checked first and the password box comes first on it.
    QTest::newRow("password first") << "0/0/0" << 1 << "1/2" << "1/2" << 1 << "1"
                                    << common + "Password and screen-lock setting > \"Password\": the password is not four digits.";
    // With one-key off, its bad address is not checked. The empty date and time addresses pass,
    // and password type 0 needs no password, so Ok saves.
    QTest::newRow("one-key off is not checked") << "0/0/0" << 0 << "" << "" << 0 << "" << "";
    const QString timeRefused =
        QStringLiteral("system setting > \"system time: group address\": \"1/2\" is not a group address.");
    const QString dateRefused = QStringLiteral(
        "system setting > \"system date: group address\": the panel cannot use the group address 0/0/0.");
    // Both addresses are bad, and the time's is named: within the system box the time field is
    // checked before the date field.
    QTest::newRow("time before date") << "" << 1 << "0/0/0" << "1/2" << 0 << "" << common + timeRefused;
    // A well-formed but all-zero address gets a different wording from a malformed one, as
    // timeRefused and dateRefused show.
    QTest::newRow("date") << "" << 1 << "0/0/0" << "" << 1 << "1234" << common + dateRefused;
    // The other fields pass, so the drop-down page, checked after the common page, gives the
    // message.
    QTest::newRow("one-key page last") << "1|2|3" << 1 << "" << "" << 1 << "1234"
                                       << "Drop-down page > other parameter setting > \"group address\": \"1|2|3\" is not a "
                                          "group address.";
    // With type None, a three-digit password is not checked.
    QTest::newRow("type None skips the password") << "" << 1 << "" << "" << 0 << "123" << "";
}

void TestGeneralWindow::okChecksInOrder()
{
    QFETCH(QString, onekeyAddr);
    QFETCH(int, onekeyEnable);
    QFETCH(QString, dateAddr);
    QFETCH(QString, timeAddr);
    QFETCH(int, passwordType);
    QFETCH(QString, password);
    QFETCH(QString, message);
    Testing::ScriptedMessages messages;
    General_S setting = newProjectSettings(knx);
    setting.onekey.GroupAddr = onekeyAddr;
    setting.onekey.enable = onekeyEnable;
    setting.general.obj_date_addr = dateAddr;
    setting.general.obj_time_addr = timeAddr;
    setting.general.screen_lock.password_type = passwordType;
    setting.general.screen_lock.password_str = password;
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.sSaveAndQuit();
    if (message.isEmpty()) {
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(saved.count(), 1);
    } else {
        QCOMPARE(messages.shown.size(), 1);
        // Only the first line is compared; further lines of the message are left out.
        QCOMPARE(messages.shown.first().text.section(QLatin1Char('\n'), 0, 0), message);
        QCOMPARE(saved.count(), 0);
    }
}

void TestGeneralWindow::okRefusesWhatTheCommonPageLetThrough_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    // Each row types into the edit itself. The common page takes the text, and Ok still refuses it
    // with one message and no save.
    QTest::newRow("temperature, bar") << "lineEdit_temp_group_addr" << "1|2|3";
    QTest::newRow("button 1, unfinished") << "lineEdit_screenBtn1_addr" << "1/2";
    QTest::newRow("button 2, all zero") << "lineEdit_screenBtn2_addr" << "0/0/0";
    QTest::newRow("button 3, bar") << "lineEdit_screenBtn3_addr" << "4|5|6";
}

void TestGeneralWindow::okRefusesWhatTheCommonPageLetThrough()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    Testing::ScriptedMessages messages;
    General_S setting = newProjectSettings(knx);
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    auto *field = window.findChild<QLineEdit *>(edit);
    QVERIFY(field);
    field->setText(typed);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.sSaveAndQuit();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(messages.shown.size(), 1);
}

void TestGeneralWindow::okHandsBackTheEditedRecord()
{
    Testing::ScriptedMessages messages;
    General_S setting = newProjectSettings(knx);
    setting.general.dragDownPageMode = 1;
    setting.scene_time_list.first().sceneName = QStringLiteral("evening");
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    window.generalWidget()->m_longPressSpin->setValue(25);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.sSaveAndQuit();
    QCOMPARE(saved.count(), 1);
    const General_S result = saved.first().first().value<General_S>();
    // The edit made on the common page comes back, and the parts of pages never shown come back as
    // imported.
    QCOMPARE(result.general.long_click_time, 25);
    QCOMPARE(result.general.dragDownPageMode, 1);
    QCOMPARE(result.onekey, setting.onekey);
    QCOMPARE(result.scene_time_list, setting.scene_time_list);
    QCOMPARE(result.timeswitch, setting.timeswitch);
}

void TestGeneralWindow::cancelEmitsNothing()
{
    General_S setting = newProjectSettings(knx);
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    // An edit made before Cancel must not be emitted; Cancel hides the window.
    window.generalWidget()->m_longPressSpin->setValue(25);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.show();
    window.cancelButton()->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(saved.count(), 0);
}

void TestGeneralWindow::escapeLeavesAsCancelDoes_data()
{
    QTest::addColumn<Panel_S>("panel");
    QTest::newRow("knx") << knx;
    QTest::newRow("rs485") << rs485;
}

// Escape, typed where the focus is, closes the window as Cancel does: nothing is handed
// back.
void TestGeneralWindow::escapeLeavesAsCancelDoes()
{
    QFETCH(Panel_S, panel);
    std::unique_ptr<GeneralConfig> window;
    // BusFormat::isKnx picks the window class from the panel type; the unique_ptr deletes the
    // window at the end of the test.
    if (BusFormat::isKnx(panel.panel_type))
        window = std::make_unique<GeneralSettingWid_knx>(nullptr, panel);
    else
        window = std::make_unique<GeneralSettingWid_rs485>(nullptr, panel);
    window->importParameter(newProjectSettings(panel));
    QSignalSpy saved(window.get(), &GeneralConfig::eSaveParameter);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Escape is typed at the page list, where the focus is, rather than sent to the window.
    window->pageList()->setFocus();
    QTest::keyClick(window->pageList(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(saved.count(), 0);
}

void TestGeneralWindow::rs485OkKeepsTheOtherParts()
{
    General_S setting = newProjectSettings(rs485);
    setting.onekey.GroupAddr = QStringLiteral("1/2/3");
    // The RS485 window does not edit the one-key, scene-time, time-switch or home-page parts, so
    // these must come back exactly as imported.
    setting.scene_time_list.first().sceneNumber = 7;
    setting.home_page.page_name = QStringList{QStringLiteral("a")};
    setting.home_page.page_icon = {3};
    GeneralSettingWid_rs485 window(nullptr, rs485);
    window.importParameter(setting);
    // Index 3 of the baud-rate list is 57600, as the compare below shows.
    window.commonPage()->m_baudRateCombo->setCurrentIndex(3);
    // The change names icon 1: icons.at(1) takes the new path, and icon 0 keeps the record's.
    CataloguePage_Icon icon{1, QStringList{QString(), QStringLiteral(":/icon/new.png")}};
    window.quickNavigationPage()->sCatalogueIconChanged(icon);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.okButton()->click();
    const General_S result = saved.first().first().value<General_S>();
    QCOMPARE(result.onekey, setting.onekey);
    QCOMPARE(result.scene_time_list, setting.scene_time_list);
    QCOMPARE(result.timeswitch, setting.timeswitch);
    QCOMPARE(result.home_page, setting.home_page);
    QCOMPARE(result.general.general_485.baud_rate, 57600);
    QCOMPARE(result.general.general_485.catalogue_page.icons.at(1), QStringLiteral(":/icon/new.png"));
    QCOMPARE(result.general.general_485.catalogue_page.icons.at(0),
             setting.general.general_485.catalogue_page.icons.at(0));
}

void TestGeneralWindow::rs485BaudRateOutsideTheListIsKept()
{
    General_S setting = newProjectSettings(rs485);
    // 4800 is not in the baud-rate list. The combo shows 9600, but while it is untouched, Ok hands
    // back 4800.
    setting.general.general_485.baud_rate = 4800;
    GeneralSettingWid_rs485 window(nullptr, rs485);
    window.importParameter(setting);
    QCOMPARE(window.commonPage()->m_baudRateCombo->currentText(), QStringLiteral("9600"));
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.sSaveAndQuit();
    QCOMPARE(saved.first().first().value<General_S>().general.general_485.baud_rate, 4800);
}

void TestGeneralWindow::rs485CheckModeFollowsTheListAndCancelRestoresIt()
{
    General_S setting = newProjectSettings(rs485);
    // Check mode 2 is shown as "Modbus RTU CRC". The global mode is set to match before the window
    // opens.
    setting.general.general_485.verfy = 2;
    ProcessSettings::setRs485CheckMode(2);
    {
        GeneralSettingWid_rs485 window(nullptr, rs485);
        window.importParameter(setting);
        QCOMPARE(window.commonPage()->m_verfyCombo->currentText(), QStringLiteral("Modbus RTU CRC"));
        window.show();
        // Choosing index 1 writes both the record and the global mode at once. Cancel, with the
        // window destroyed at the end of the block, leaves the global at 2 again.
        window.commonPage()->m_verfyCombo->setCurrentIndex(1);
        QCOMPARE(window.commonPage()->m_general.general_485.verfy, 1);
        QCOMPARE(ProcessSettings::rs485CheckMode(), 1);
        window.cancelButton()->click();
    }
    QCOMPARE(ProcessSettings::rs485CheckMode(), 2);

    // Ok keeps the new one.
    GeneralSettingWid_rs485 window(nullptr, rs485);
    window.importParameter(setting);
    window.show();
    window.commonPage()->m_verfyCombo->setCurrentIndex(1);
    window.okButton()->click();
    QCOMPARE(ProcessSettings::rs485CheckMode(), 1);
}

// The message windows and the export refuse a check mode the panel does not know and send
// the installer here: the list shows no entry, so that any choice counts, and nothing else
// changes the stored code.
void TestGeneralWindow::rs485CheckCodeOutsideTheListIsKeptUntilChosen()
{
    General_S setting = newProjectSettings(rs485);
    // A code outside the list: the combo shows no entry (-1), the global mode follows to -1 on
    // import, and Ok hands back -1 unchanged.
    setting.general.general_485.verfy = -1;
    ProcessSettings::setRs485CheckMode(2);
    {
        GeneralSettingWid_rs485 window(nullptr, rs485);
        window.importParameter(setting);
        QCOMPARE(window.commonPage()->m_verfyCombo->currentIndex(), -1);
        QCOMPARE(ProcessSettings::rs485CheckMode(), -1);
        QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
        window.sSaveAndQuit();
        QCOMPARE(saved.first().first().value<General_S>().general.general_485.verfy, -1);
    }

    GeneralSettingWid_rs485 window(nullptr, rs485);
    window.importParameter(setting);
    // Choosing index 0 sets the global mode and the record to 0.
    window.commonPage()->m_verfyCombo->setCurrentIndex(0);
    QCOMPARE(ProcessSettings::rs485CheckMode(), 0);
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.sSaveAndQuit();
    QCOMPARE(saved.first().first().value<General_S>().general.general_485.verfy, 0);
}

void TestGeneralWindow::rs485IconChangeOutsideTheListIsIgnored()
{
    General_S setting = newProjectSettings(rs485);
    GeneralSettingWid_rs485 window(nullptr, rs485);
    window.importParameter(setting);
    // Icon 12 lies past the catalogue's icons. Both the window's handler and the page's handler
    // must ignore it, leaving their catalogue as imported.
    window.catalogueIconChanged(CataloguePage_Icon{12, QStringList{QStringLiteral("x")}});
    window.quickNavigationPage()->sCatalogueIconChanged(CataloguePage_Icon{12, QStringList{QStringLiteral("x")}});
    QCOMPARE(window.setting().general.general_485.catalogue_page, setting.general.general_485.catalogue_page);
    QCOMPARE(window.quickNavigationPage()->parameter.general.general_485.catalogue_page,
             setting.general.general_485.catalogue_page);
}

// Opening fills the page on show only; Ok on a window whose other pages were never shown
// hands their part of the record back exactly as it came, though Ok checked them.
void TestGeneralWindow::pageNeverShownGivesBackTheRecord()
{
    Testing::ScriptedMessages messages;
    // Ok is pressed without the window ever being shown. The scene number 70 gives no message, and
    // every part comes back as imported.
    const General_S setting = recordPagesWouldRepair();
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    const General_S result = okResult(window);
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(result.timeswitch, setting.timeswitch);
    QCOMPARE(result.onekey, setting.onekey);
    QCOMPARE(result.home_page, setting.home_page);
    QCOMPARE(result.scene_time_list, setting.scene_time_list);
    QCOMPARE(result.general, setting.general);
}

// The other side of the same rule: a page once shown is the installer's, and Ok takes what it
// shows.
void TestGeneralWindow::pageShownGivesBackWhatItShows()
{
    Testing::ScriptedMessages messages;
    const General_S setting = recordPagesWouldRepair();
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    // Making each page of the stack current in turn shows them all, and showing fills them from
    // the record.
    auto *stack = window.findChild<QStackedWidget *>();
    for (int page = 0; page < stack->count(); ++page)
        stack->setCurrentIndex(page);
    const General_S result = okResult(window);
    QVERIFY(messages.shown.isEmpty());
    // The shown pages repaired the record: day 2 becomes 1 on both ends, layout 9 becomes 0, and
    // the icon's position is laid out again.
    QCOMPARE(result.timeswitch.day_enable, (std::array<int, 7>{1, 0, 1, 1, 1, 1, 1}));
    QCOMPARE(result.onekey.layout, 0);
    QVERIFY(result.home_page.positions != setting.home_page.positions);
    // The table shows 63 but keeps the stored number until one is chosen.
    QCOMPARE(result.scene_time_list, setting.scene_time_list);
}

void TestGeneralWindow::rs485PageNeverShownGivesBackTheRecord()
{
    General_S setting = newProjectSettings(rs485);
    // Two pages and one icon with its own position. The RS485 catalogue, never shown, must come
    // back with these unchanged.
    setting.general.page_num = 2;
    setting.general.general_485.catalogue_page.icons = QStringList{QStringLiteral(":/a.png")};
    setting.general.general_485.catalogue_page.positions = {QPointF(3, 4)};
    GeneralSettingWid_rs485 window(nullptr, rs485);
    window.importParameter(setting);
    const General_S result = okResult(window);
    QCOMPARE(result.general.general_485.catalogue_page, setting.general.general_485.catalogue_page);
    QCOMPARE(result.general, setting.general);
}

// The common page's background is the catalogue's too, shown there or not.
void TestGeneralWindow::backgroundChosenReachesTheCatalogueNeverShown()
{
    General_S setting = newProjectSettings(knx);
    setting.general.dragDownPageMode = 1;
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    QTemporaryDir folder;
    // A real 40 by 24 image is saved in a temporary folder, since the background slot takes a file
    // path. Mode 1 lists the Catalogue, which was never shown, and it still takes the picture.
    const QString picture = folder.filePath(QStringLiteral("chosen.png"));
    QImage(40, 24, QImage::Format_RGB32).save(picture);
    window.generalWidget()->sImageGeneralBackground(picture);
    const General_S result = okResult(window);
    QCOMPARE(result.general.background, picture);
    QCOMPARE(result.home_page.background, picture);
}

// A value refused on a page the installer never opened is named as anywhere else, and its
// page comes on show with the field focused and framed.
void TestGeneralWindow::refusalOnAPageNeverShownShowsItAndFocusesTheField()
{
    Testing::ScriptedMessages messages;
    General_S setting = newProjectSettings(knx);
    setting.onekey.enable = 1;
    setting.onekey.GroupAddr = QStringLiteral("1|2|3");
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    window.show();
    // The window must be active for focusWidget to report the field that the refusal focuses.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.okButton()->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(firstLine(messages),
             QStringLiteral("Drop-down page > other parameter setting > \"group address\": \"1|2|3\" is not a group address."));
    // The refusal switches the list to the Drop-down page and focuses the address edit named
    // groupAddrEdit, framed by FieldMark.
    QCOMPARE(window.pageList()->currentItem(), window.m_dragDownItem);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("groupAddrEdit"));
    QVERIFY(FieldMark::isSet(focused));
}

void TestGeneralWindow::refusedSceneNumberOnAHiddenPageIsNamedWithItsRow_data()
{
    QTest::addColumn<bool>("otherCellChosen");
    QTest::newRow("editor left open") << false;
    QTest::newRow("another cell chosen") << true;
}

// A scene number typed out of range in the time table, its page left for another: Ok names
// the cell by its column and row, shows the page again and puts the focus in the cell, which
// holds the text as typed. Put right, Ok saves it.
void TestGeneralWindow::refusedSceneNumberOnAHiddenPageIsNamedWithItsRow()
{
    QFETCH(bool, otherCellChosen);
    Testing::ScriptedMessages messages;
    General_S setting = newProjectSettings(knx);
    setting.onekey.enable = 1;
    setting.scene_time_list = {TimeInfo{QTime(0, 0), QTime(11, 59), 1, QStringLiteral("a")},
                               TimeInfo{QTime(12, 0), QTime(23, 59), 2, QStringLiteral("b")}};
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    OneKeyTableWidget *table = showSceneTime(window);
    QVERIFY(table);
    // cellEditor counts rows from 0, so row 1 is the second row, named "row 2" in the message and
    // in the editor's object name.
    auto *number = TimingTesting::cellEditor<QSpinBox>(table, 1, SceneTimeModel::SceneNumberColumn);
    QVERIFY(number);
    number->setFocus();
    number->selectAll();
    // After selectAll, "70" replaces the value; it is above what the scene number takes, so Ok
    // refuses it.
    QTest::keyClicks(number, QStringLiteral("70"));
    // In this row, opening the name editor of the first row moves the edit away from the number
    // cell before the page is left.
    if (otherCellChosen)
        QVERIFY(TimingTesting::cellEditor<QLineEdit>(table, 0, SceneTimeModel::SceneNameColumn));
    // Switching to the common page hides Scene time. Flushing deferred deletes removes any editors
    // closed by the switch before Ok runs.
    window.pageList()->setCurrentItem(window.m_commonItem);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.okButton()->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(firstLine(messages), QStringLiteral("Scene time > \"scene number, row 2\": \"70\" is not accepted."));
    QCOMPARE(window.pageList()->currentItem(), window.m_sceneTimeItem);
    auto *focused = qobject_cast<QSpinBox *>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("spinBox_scene_number_2"));
    // The refocused spin box still holds "70" as typed, not a value clamped to its range.
    QCOMPARE(focused->text(), QStringLiteral("70"));

    focused->selectAll();
    // "9" replaces the text; Ok now saves, and the second row holds 9.
    QTest::keyClicks(focused, QStringLiteral("9"));
    window.okButton()->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().value<General_S>().scene_time_list.at(1).sceneNumber, 9);
}

// A start, a scene number and a name edited in the table's cells reach the project, and a
// window opened on the result shows them.
void TestGeneralWindow::cellEditedInTheTimeTableRoundTrips()
{
    using TimingTesting::cellEditor;
    General_S setting = newProjectSettings(knx);
    setting.onekey.enable = 1;
    setting.scene_time_list = {TimeInfo{QTime(0, 0), QTime(11, 59), 1, QStringLiteral("a")},
                               TimeInfo{QTime(12, 0), QTime(23, 59), 2, QStringLiteral("b")}};
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    window.show();
    window.pageList()->setCurrentItem(window.m_sceneTimeItem);
    OneKeyTableWidget *table = window.findChild<OneKeyTableWidget *>();
    // Moving the second row's start to 9:30 pulls the first row's end to 9:29, one minute before
    // it, as the expected list shows.
    cellEditor<QTimeEdit>(table, 1, SceneTimeModel::StartColumn)->setTime(QTime(9, 30));
    cellEditor<QSpinBox>(table, 1, SceneTimeModel::SceneNumberColumn)->setValue(12);
    cellEditor<QLineEdit>(table, 1, SceneTimeModel::SceneNameColumn)->setText(QStringLiteral("evening"));
    const General_S result = okResult(window);
    const QList<TimeInfo> expected {TimeInfo{QTime(0, 0), QTime(9, 29), 1, QStringLiteral("a")},
                                    TimeInfo{QTime(9, 30), QTime(23, 59), 12, QStringLiteral("evening")}};
    QCOMPARE(result.scene_time_list, expected);

    // A second window imported from the result shows the edits. The model gives the times as hh:mm
    // text, such as "09:29".
    GeneralSettingWid_knx again(nullptr, knx);
    again.importParameter(result);
    const QAbstractItemModel *shown = again.oneKeyWidget()->table()->model();
    QCOMPARE(shown->index(0, SceneTimeModel::EndColumn).data().toString(), QStringLiteral("09:29"));
    QCOMPARE(shown->index(1, SceneTimeModel::StartColumn).data().toString(), QStringLiteral("09:30"));
    QCOMPARE(shown->index(1, SceneTimeModel::SceneNumberColumn).data().toString(), QStringLiteral("12"));
    QCOMPARE(shown->index(1, SceneTimeModel::SceneNameColumn).data().toString(), QStringLiteral("evening"));
}

// Escape in a cell of the time table gives up the cell's edit and leaves the window open; the
// next Escape leaves the window as Cancel does.
void TestGeneralWindow::escapeInATimeTableCellGivesUpTheCellOnly()
{
    General_S setting = newProjectSettings(knx);
    setting.onekey.enable = 1;
    setting.scene_time_list = {TimeInfo{QTime(0, 0), QTime(23, 59), 1, QStringLiteral("all day")}};
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    OneKeyTableWidget *table = showSceneTime(window);
    QVERIFY(table);
    auto *name = TimingTesting::cellEditor<QLineEdit>(table, 0, SceneTimeModel::SceneNameColumn);
    QVERIFY(name);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("evening"));
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);

    // The first Escape closes only the cell editor. After the deferred delete is flushed, no
    // editor widget is left on the cell, which keeps "all day", and getPara still equals the
    // imported list.
    QTest::keyClick(name, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isVisible());
    const QModelIndex cell = table->model()->index(0, SceneTimeModel::SceneNameColumn);
    QVERIFY(!table->indexWidget(cell));
    QCOMPARE(cell.data().toString(), QStringLiteral("all day"));
    QCOMPARE(window.oneKeyWidget()->getPara(), setting.scene_time_list);

    // The focus is now elsewhere in the window; a second Escape typed there closes the window
    // without emitting anything.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(saved.count(), 0);
}

QTEST_MAIN(TestGeneralWindow)
#include "tst_generalwindow.moc"
