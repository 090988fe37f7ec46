// What the installer makes on the "Drop-down page", "Scene time" and "Time switch" pages of
// the KNX general settings reaches panel.db on save (tables ScenarioMode,
// DragDownPage_custom, IntelligentScene, time_switch_setting and time_switch_list) and comes
// back the same when the project is opened again and the window is opened on it.
//
// Everything these pages can make is carried. What panel.db drops (seconds of the plan's
// times, fractions of positions, the RS485 fields of the drop-down page's scenes, a one-key
// panel other than the project's; see the project round trip) they never produce: the time
// edits hold whole minutes, the position fields whole pixels, and the page's scenes are new
// KNX scenes of the project's panel.

#include "writerfixture.h"
#include "../scene/scenetesting.h"
#include "openedwindows.h"
#include "timingtesting.h"
#include "scriptedseams.h"

#include "general/generalsettingwid_knx.h"
#include "general/generalwidget.h"
#include "items/sceneui.h"
#include "model/generalparameter.h"
#include "model/uipointsetclass.h"
#include "project/projectreader.h"
#include "scene/graphicsscene.h"
#include "scene/sceneheadernameui.h"
#include "timing/graphicsscenetime.h"
#include "timing/myitem.h"
#include "timing/onekeybuttonwidget.h"
#include "timing/onekeyscene.h"
#include "timing/onekeytablewidget.h"
#include "timing/onekeywidget.h"
#include "timing/scenetimemodel.h"
#include "timing/settimedialog.h"
#include "timing/timeswitchalterwidget.h"
#include "timing/timeswitchsetwidget.h"
#include "timing/timeswitchwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

namespace {

// One panel serves the model, every window, the written project and the reader, so each round trip
// stays on a single panel and nothing is dropped for belonging to another.
const Panel_S knxPanel = SceneTesting::panel(0, 320, 240);

// Finds a child by object name anywhere below parent, since findChild searches recursively by
// default; it gives null when no child of that type has the name.
template <class T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Starts every test's imported settings from the model's reset state bound to the panel, so only
// the fields a test sets differ from the defaults.
General_S freshGeneral(const Panel_S &panel)
{
    GeneralParameter defaults;
    defaults.reset();
    defaults.setPanel(panel);
    return defaults.m_general_s;
}

// One telegram as typed into the time point editor: the address as the installer would type it,
// length as an index of the length combo box, and interval as the seconds field's value.
struct Telegram
{
    const char *name;
    const char *typedAddress;
    int length;
    int value;
    double interval;
};

// Splits the bar at a minute through the split time dialog, naming the first part's scene.
void splitBar(OneKeyWidget *page, int bar, const char *minute, int firstScene, const char *firstName)
{
    // Asking the bar to split opens the split time dialog, which is then found among the opened
    // windows.
    page->diagram()->bars().at(bar)->sSplitTime();
    SetTimeDialog *dialog = Testing::openedWindow<SetTimeDialog>();
    QVERIFY(dialog);
    // Row 1's start is where the second part begins, so with "07:00" the first part ends at 06:59.
    child<QTimeEdit>(dialog, "row1_start")->setTime(QTime::fromString(QString::fromLatin1(minute), QStringLiteral("hh:mm")));
    child<QSpinBox>(dialog, "row0_sceneNumber")->setValue(firstScene);
    child<QLineEdit>(dialog, "row0_sceneName")->setText(QString::fromLatin1(firstName));
    child<QPushButton>(dialog, "ok")->click();
    // Runs pending deleteLater deletions now, so a window closed by Ok is destroyed before the
    // next helper looks for an opened window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Adds a switching time to the list shown (tab, or the every-day list when tab is -1) and
// gives it its telegrams in the time point editor.
void addTime(TimeSwitchWidget *editor, int tab, const char *time, const QList<Telegram> &telegrams)
{
    // With tab -1 no tab is chosen: in day mode one list serves every day.
    if (tab >= 0)
        child<QTabWidget>(editor, "tabWidget_week_mode")->setCurrentIndex(tab);
    child<QTimeEdit>(editor, "timeEdit")->setTime(QTime::fromString(QString::fromLatin1(time), QStringLiteral("hh:mm")));
    child<QPushButton>(editor, "pushButton_add")->click();
    child<QPushButton>(editor, "pushButton_time_alter")->click();
    TimeswitchAlterWidget *alter = Testing::openedWindow<TimeswitchAlterWidget>();
    QVERIFY(alter);
    // Each add appends a node, so selecting the last row makes the update below write into the
    // node just added.
    auto *nodes = child<QListWidget>(alter, "listWidget_node");
    for (const Telegram &t : telegrams) {
        child<QPushButton>(alter, "pushButton_add")->click();
        nodes->setCurrentRow(nodes->count() - 1);
        child<QLineEdit>(alter, "lineEdit_name")->setText(QString::fromLatin1(t.name));
        child<QLineEdit>(alter, "lineEdit_addr")->setText(QString::fromLatin1(t.typedAddress));
        child<QComboBox>(alter, "comboBox_length")->setCurrentIndex(t.length);
        child<QSpinBox>(alter, "spinBox_value")->setValue(t.value);
        child<QDoubleSpinBox>(alter, "doubleSpinBox_time")->setValue(t.interval);
        child<QPushButton>(alter, "pushButton_update")->click();
    }
    child<QPushButton>(alter, "pushButton_ok")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// cleanup closes every window after each test function, so later lookups of opened windows never
// find an earlier test's leftovers.
class TestTimingRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { Testing::closeAllWindows(); }
    void madeInTheWindowReadsBackAndReopens_data();
    void madeInTheWindowReadsBackAndReopens();
    void windowWiresThePages();
    void okChecksTheOnekeyAddressOfTheIntelligentScene_data();
    void okChecksTheOnekeyAddressOfTheIntelligentScene();

private:
    static General_S okResult(GeneralSettingWid_knx &window);
};

void TestTimingRoundTrip::initTestCase()
{
    // Set once for the whole run, before any window is built: the model's panel and
    // GraphicsScene's static divide settings.
    SceneTesting::useModel(knxPanel);
    GraphicsScene::setDivideEnabled(true);
    GraphicsScene::setDivideStyle(2);
}

General_S TestTimingRoundTrip::okResult(GeneralSettingWid_knx &window)
{
    // The spy must exist before the click, because Ok emits eSaveParameter while it runs.
    QSignalSpy saved(&window, &GeneralConfig::eSaveParameter);
    window.okButton()->click();
    // When Ok refuses, nothing is emitted and a default General_S comes back, so the caller's
    // comparisons fail instead of reading an empty spy; otherwise it is the first argument of the
    // first emission.
    return saved.isEmpty() ? General_S() : saved.first().first().value<General_S>();
}

void TestTimingRoundTrip::madeInTheWindowReadsBackAndReopens_data()
{
    // Two rows, each pairing one drop-down mode with one time switch mode, so both modes of each
    // page are covered.
    QTest::addColumn<bool>("intelligent");
    QTest::addColumn<bool>("dayMode");
    QTest::newRow("intelligent scene, week mode") << true << false;
    QTest::newRow("customize scene, day mode") << false << true;
}

void TestTimingRoundTrip::madeInTheWindowReadsBackAndReopens()
{
    QFETCH(bool, intelligent);
    QFETCH(bool, dayMode);
    Testing::ScriptedMessages messages;
    WriterFixture fixture;
    Parameter_S project = fixture.fullProject(knxPanel.panel_type);
    SceneTesting::useModel(knxPanel);
    General_S imported = freshGeneral(knxPanel);
    // The imported home page gets one name and icon 0 per page of the project, so it agrees with
    // the project it is later written into.
    imported.general.page_num = int(project.page_s.page_l.size());
    for (int i = 0; i < imported.general.page_num; ++i) {
        imported.home_page.page_name << QStringLiteral("page %1").arg(i);
        imported.home_page.page_icon << 0;
    }
    // enable picks the drop-down page's mode: 1 the intelligent scene, 0 the customize scenes.
    imported.onekey.enable = intelligent ? 1 : 0;

    GeneralSettingWid_knx window(nullptr, knxPanel);
    window.importParameter(imported);

    // The drop-down page.
    OnekeyButtonWidget *onekey = window.onekeyButtonWidget();
    if (intelligent) {
        child<QSpinBox>(onekey, "xSpin")->setValue(37);
        child<QSpinBox>(onekey, "ySpin")->setValue(5);
        QTest::keyClicks(child<QLineEdit>(onekey, "groupAddrEdit"), QStringLiteral("14.0.2"));
    } else {
        OnekeyScene *scene = onekey->scene();
        for (const QPointF &at : {QPointF(10, 50), QPointF(120, 60), QPointF(200, 150)}) {
            delete scene->contextMenuAt(at);
            scene->sAddSceneUI();
        }
        child<QComboBox>(onekey, "layoutCombo")->setCurrentIndex(1);
        child<QComboBox>(onekey, "divideOptionCombo")->setCurrentIndex(1);
        Scene_S renamed = scene->customItems().at(1)->m_parameter;
        renamed.name = QStringLiteral("Reading");
        // The offset of 5, 5 opens the menu inside the second scene rather than on its corner, so
        // the edit saved next applies to it.
        delete scene->contextMenuAt(scene->customItems().at(1)->pos() + QPointF(5, 5));
        scene->sEditSave(renamed);
    }

    // A three-period plan.
    OneKeyWidget *plan = window.oneKeyWidget();
    // The first split cuts bar 0 at 07:00 (scene 3, "morning", 00:00–06:59); the second cuts bar
    // 1, the later part, at 18:30 (scene 5, "day", 07:00–18:29).
    splitBar(plan, 0, "07:00", 3, "morning");
    splitBar(plan, 1, "18:30", 5, "day");
    // No dialog names the third part, so its scene number and name are set through the table's
    // cell editors, giving 18:30–23:59 as scene 9, "evening".
    TimingTesting::cellEditor<QSpinBox>(plan->table(), 2, SceneTimeModel::SceneNumberColumn)->setValue(9);
    TimingTesting::cellEditor<QLineEdit>(plan->table(), 2, SceneTimeModel::SceneNameColumn)->setText(QStringLiteral("evening"));

    // Telegrams on several days, and Sunday switched off.
    TimeswitchSetWidget *timeswitch = window.timeswitchSetWidget();
    timeswitch->dayCombo(0)->setCurrentIndex(0);
    // Shows the setting page, which opens the TimeSwitchWidget editor as a window of its own.
    timeswitch->sSettingPageShow();
    TimeSwitchWidget *editor = Testing::openedWindow<TimeSwitchWidget>();
    QVERIFY(editor);
    if (dayMode) {
        child<QComboBox>(editor, "comboBox_mode")->setCurrentIndex(1);
        // Day mode makes two times with three telegrams in all; week mode makes three times with
        // four telegrams.
        addTime(editor, -1, "06:00", {{"Wake", "1.1.1", 0, 1, 0.5}, {"Blind", "1/1/2", 4, 128, 2.3}});
        addTime(editor, -1, "22:15", {{"Night", "1.1.3", 1, 3, 10.0}});
    } else {
        addTime(editor, 1, "07:30", {{"Coffee", "2.0.1", 0, 1, 0.1}, {"Radio", "2/0/2", 5, 65535, 1.0}});
        addTime(editor, 5, "17:45", {{"Lights", "4/1/9", 2, 15, 0.7}});
        addTime(editor, 6, "09:00", {{"Garden", "3.7.255", 3, 63, 4.2}});
    }
    child<QPushButton>(editor, "pushButton_ok")->click();

    const General_S made = okResult(window);
    QCOMPARE(messages.shown.size(), 0);
    QCOMPARE(made.onekey.enable, intelligent ? 1 : 0);
    if (intelligent) {
        QCOMPARE(made.onekey.pos, QPointF(37, 5));
        QCOMPARE(made.onekey.GroupAddr, QStringLiteral("14/0/2"));
    } else {
        QCOMPARE(made.onekey.custom_scenes.size(), 3);
        QCOMPARE(made.onekey.layout, 1);
        QCOMPARE(made.onekey.custom_scenes.at(1).name, QStringLiteral("Reading"));
    }
    const QList<TimeInfo> expectedPlan {
        TimeInfo{QTime(0, 0), QTime(6, 59), 3, QStringLiteral("morning")},
        TimeInfo{QTime(7, 0), QTime(18, 29), 5, QStringLiteral("day")},
        TimeInfo{QTime(18, 30), QTime(23, 59), 9, QStringLiteral("evening")}};
    QCOMPARE(made.scene_time_list, expectedPlan);
    QCOMPARE(made.timeswitch.switch_mode, dayMode ? 1 : 0);
    QCOMPARE(made.timeswitch.day_enable, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 0}));
    // entry_list counts telegrams, not times: 2 + 1 = 3 in day mode, 2 + 1 + 1 = 4 in week mode.
    QCOMPARE(made.timeswitch.entry_list.size(), dayMode ? 3 : 4);

    // Only the general settings come from the window; the rest of the written project is the
    // fixture's full project.
    project.general_s = made;
    QString error;
    QVERIFY2(fixture.write(project, &error), qPrintable(error));
    ProjectReader reader(fixture.projectDir, knxPanel);
    Parameter_S read;
    QVERIFY2(reader.readFile(&read), qPrintable(reader.errorText()));
    // Only the three parts these pages make are compared.
    QCOMPARE(read.general_s.onekey, made.onekey);
    QCOMPARE(read.general_s.scene_time_list, made.scene_time_list);
    QCOMPARE(read.general_s.timeswitch, made.timeswitch);

    // Opened again, the pages show it all and hand it back unchanged.
    GeneralSettingWid_knx reopened(nullptr, knxPanel);
    reopened.importParameter(read.general_s);
    const General_S again = okResult(reopened);
    QCOMPARE(again.onekey, read.general_s.onekey);
    QCOMPARE(again.scene_time_list, read.general_s.scene_time_list);
    QCOMPARE(again.timeswitch, read.general_s.timeswitch);
}

void TestTimingRoundTrip::windowWiresThePages()
{
    General_S imported = freshGeneral(knxPanel);
    // With the customize scenes chosen, the scene time page stays hidden until intelligent is
    // checked.
    imported.onekey.enable = 0;
    imported.general.font_color = QStringLiteral("#123456");
    GeneralSettingWid_knx window(nullptr, knxPanel);
    window.importParameter(imported);
    OnekeyButtonWidget *onekey = window.onekeyButtonWidget();
    QVERIFY(window.m_sceneTimeItem->isHidden());
    QCOMPARE(onekey->scene()->headerName()->textColor(), QStringLiteral("#123456"));
    // The drop-down page's list item sits at row 1, and the stack holds this page at index 1, the
    // plan at 2 and the time switch at 4.
    QCOMPARE(window.pageList()->row(window.m_dragDownItem), 1);
    const QStackedWidget *stack = window.findChild<QStackedWidget *>();
    QCOMPARE(stack->widget(1), static_cast<QWidget *>(onekey));
    QCOMPARE(stack->widget(2), static_cast<QWidget *>(window.oneKeyWidget()));
    QCOMPARE(stack->widget(4), static_cast<QWidget *>(window.timeswitchSetWidget()));

    // Going over to the intelligent scene offers its time plan at once.
    child<QCheckBox>(onekey, "intelligentCheck")->click();
    QVERIFY(!window.m_sceneTimeItem->isHidden());

    // A text colour chosen on the common page reaches the drop-down page's header.
    emit window.generalWidget()->eSetColor(QStringLiteral("#ff0000"));
    QCOMPARE(onekey->scene()->headerName()->textColor(), QStringLiteral("#ff0000"));
}

void TestTimingRoundTrip::okChecksTheOnekeyAddressOfTheIntelligentScene_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("saved");
    // Only the intelligent scene checks the one-key address: it shows one message and saves
    // nothing, while the customize scene saves once without a message.
    QTest::newRow("intelligent scene") << 1 << 1 << 0;
    QTest::newRow("customize scene") << 0 << 0 << 1;
}

void TestTimingRoundTrip::okChecksTheOnekeyAddressOfTheIntelligentScene()
{
    QFETCH(int, enable);
    QFETCH(int, messages);
    QFETCH(int, saved);
    Testing::ScriptedMessages shown;
    General_S imported = freshGeneral(knxPanel);
    imported.onekey.enable = enable;
    GeneralSettingWid_knx window(nullptr, knxPanel);
    window.importParameter(imported);
    // Typed on the page, not imported: Ok checks what the page holds.
    QTest::keyClicks(child<QLineEdit>(window.onekeyButtonWidget(), "groupAddrEdit"), QStringLiteral("0.0.0"));
    QSignalSpy emitted(&window, &GeneralConfig::eSaveParameter);
    window.okButton()->click();
    QCOMPARE(shown.shown.size(), messages);
    if (messages)
        QCOMPARE(shown.shown.first().title, QStringLiteral("Address not accepted"));
    QCOMPARE(emitted.size(), saved);
}

QTEST_MAIN(TestTimingRoundTrip)
#include "tst_timingroundtrip.moc"
