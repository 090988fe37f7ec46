// A group address dropped on a control in the real main window, after a setting chosen in the
// property tree (or the control's dialog) that changes which bus objects the control uses:
// the selection dialog offers the objects in use and none out of use, OK stores the address
// with the length the control's rules allow, and Save, Close, Open and Save write the same
// rows twice.

#include "../scene/scenetesting.h"
#include "../app/windowcontrols.h"
#include "addressfixture.h"

#include "addresses/addrslotwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "addresses/groupaddrselectdialog.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/pagelistwidget.h"
#include "app/viewdockwidget.h"
#include "items/aircondictionui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/thermostatui.h"
#include "project/mydatabase.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "named.h"
#include "programdesk.h"
#include "readerprobe.h"
#include "tree/viewtree.h"

#include <QAction>
#include <QGraphicsView>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QtTest>

#include <functional>
#include <memory>

using namespace AddressFixture;
using Testing::named;
using namespace WindowControls;

namespace {

// What the control's own dialog sets where the tree has no row for it.
using Prepare = std::function<void(NodeUI *)>;
using Read = std::function<QVariantList(NodeUI *)>;

// A slot is named by its radio button's object name in a form of its own, else by its text.
QString slotName(const AddrSlotWidget *list, int index)
{
    // Named forms give names such as "radioButton_comfort_set", and generic lists give their
    // visible texts such as "group addr. 2"; the data rows use both kinds.
    const QRadioButton *radio = list->slotButton(index);
    return radio->objectName().isEmpty() ? radio->text() : radio->objectName();
}

// Hidden slots are left out, so the notOffered checks test whether a slot is visible, not whether
// it exists.
QStringList offeredSlots(const AddrSlotWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->slotCount(); ++i) {
        if (list->isSlotVisible(i))
            names << slotName(list, i);
    }
    return names;
}

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the tree edits and the two
// std::function aliases through the data rows.
Q_DECLARE_METATYPE(TreeEdits)
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Read)

class tst_DroppedAddresses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void droppedAddressFitsTheRulesAndSavesTheSame_data();
    void droppedAddressFitsTheRulesAndSavesTheSame();
    void saveStopsAtASliderOfAnotherLength();

private:
    // A fresh desk is made for each test function; it supplies the file paths and the scripted
    // dialog and message queues that the save paths consume.
    std::unique_ptr<Testing::ProgramDesk> m_desk;
};

void tst_DroppedAddresses::initTestCase()
{
    // The KNX model is set once for the whole run, so every control created below is built for
    // that family.
    SceneTesting::useModel(knx());
}

void tst_DroppedAddresses::init()
{
    m_desk = std::make_unique<Testing::ProgramDesk>();
    // If the desk cannot be prepared, the test function fails here before any window is made.
    QVERIFY(m_desk->ready());
}

void tst_DroppedAddresses::cleanup()
{
    closeAll();
    m_desk.reset();
}

void tst_DroppedAddresses::droppedAddressFitsTheRulesAndSavesTheSame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<TreeEdits>("edits");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QString>("dropped");
    // The slot checked before OK; empty: the one checked as the dialog opens.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("notOffered");
    QTest::addColumn<Read>("read");
    // Both sides go through TreeFixture::texts before comparing, so an int in a row compares with
    // the value read from the control.
    QTest::addColumn<QVariantList>("expected");

    // Rows whose settings all come from the tree pass this Prepare, which does nothing.
    const Prepare nothing = [](NodeUI *) {};
    const QStringList buttonType = {"telegram setting", "button type"};
    // The list gives the curtain type, the stored length, then the five addresses, so each
    // expected row shows which object received the drop.
    const Read curtain = [](NodeUI *i) {
        const Curtain_S &r = static_cast<CurtainUI *>(i)->m_parameter;
        return QVariantList{r.part.curtain_type, r.base.length,      r.base.travel_addr, r.base.stop_addr,
                            r.base.slide_addr1,  r.base.slide_addr2, r.base.slide_addr4};
    };
    const QStringList sliderObjects = {"travel set", "travel status", "angle set", "angle status"};
    // A dropped row has the form "address;length;name". With two buttons, "2 Byte" on stop is
    // stored as code 5 and the other addresses stay empty.
    QTest::newRow("curtain, 2 buttons, stop with 2 Byte")
        << int(CurtainUI::Type) << TreeEdits{{buttonType, 0}} << nothing << "5/5/5;2 Byte;Blind"
        << "stop" << sliderObjects << curtain << QVariantList{0, 5, "", "5/5/5", "", "", ""};
    // "1 Byte" is stored as code 4 on the travel object when three buttons are chosen.
    QTest::newRow("curtain, 3 buttons, travel with 1 Byte")
        << int(CurtainUI::Type) << TreeEdits{{buttonType, 1}} << nothing << "5/5/5;1 Byte;Blind"
        << "travel" << sliderObjects << curtain << QVariantList{1, 4, "5/5/5", "", "", "", ""};
    // The slider sends one byte whatever the dropped address's length says.
    QTest::newRow("curtain, slider, the first object with 1 Bit")
        << int(CurtainUI::Type) << TreeEdits{{buttonType, 2}} << nothing << "5/5/5;1 Bit;Blind"
        << "" << QStringList{"travel", "stop"} << curtain << QVariantList{2, 4, "", "", "5/5/5", "", ""};
    // Even a dropped "2 Byte" leaves the slider length at 4.
    QTest::newRow("curtain, slider, travel status with 2 Byte")
        << int(CurtainUI::Type) << TreeEdits{{buttonType, 2}} << nothing << "5/5/5;2 Byte;Blind"
        << "travel status" << QStringList{"travel", "stop"} << curtain << QVariantList{2, 4, "", "", "", "5/5/5", ""};
    // A new curtain shows a blind, whose slats the slider turns.
    QTest::newRow("curtain, slider, angle status with 1 Bit")
        << int(CurtainUI::Type) << TreeEdits{{buttonType, 2}} << nothing << "5/5/5;1 Bit;Slats"
        << "angle status" << QStringList{"travel", "stop"} << curtain << QVariantList{2, 4, "", "", "", "", "5/5/5"};

    // The tree path to the system type row; value 0 is the cooling-only setting named in the row.
    const QStringList system = {"Control system", "System type"};
    const Read comfort = [](NodeUI *i) {
        const ThermostatObject_S &set =
            static_cast<ThermostatUI *>(i)->m_parameter.objects.modes.button_mode_comfort.set;
        return QVariantList{set.addr, set.length};
    };
    // Fan speeds by one object per speed: the single fan speed object is out of use.
    QTest::newRow("thermostat cooling only, fan speed levels")
        << int(ThermostatUI::Type) << TreeEdits{{system, 0}}
        << Prepare([](NodeUI *i) { static_cast<ThermostatUI *>(i)->m_parameter.fanspeed_worktype = 1; })
        << "5/5/5;1 Byte;Comfort"
        << "radioButton_comfort_set"
        << QStringList{"radioButton_heat_set", "radioButton_cool_status", "radioButton_fanspeed_set",
                       "radioButton_fanspeed_status", "radioButton_temperature_set"}
        << comfort << QVariantList{"5/5/5", 4};
    const Read shared = [](NodeUI *i) {
        const ThermostatObject_S &set =
            static_cast<ThermostatUI *>(i)->m_parameter.objects.temperature.share_temperature_set;
        return QVariantList{set.addr, set.length};
    };
    // A setpoint object takes the address alone.
    QTest::newRow("thermostat both, shared objects")
        << int(ThermostatUI::Type) << TreeEdits{{system, 2}, {{"Share object setting", "Share object"}, 1}} << nothing
        << "5/5/5;1 Bit;Setpoint"
        << "radioButton_temperature_set"
        << QStringList{"radioButton_cool_temperature_set", "radioButton_heat_temperature_set",
                       "radioButton_cool_continuous", "radioButton_heat_pwm"}
        << shared << QVariantList{"5/5/5", 5};

    const QStringList modes = {"Mode setting", "send value setting:"};
    const Read acModes = [](NodeUI *i) {
        const Aircondiction &r = static_cast<AirCondictionUI *>(i)->m_parameter;
        return QVariantList{r.mode_obj.workmode, r.mode_obj.obj_set_addr, r.mode_objects.at(0).obj_set_addr,
                            r.mode_objects.at(0).obj_set_len};
    };
    // With chosen left empty, OK takes the slot checked as the dialog opens; the read shows that
    // it is the set-temperature address, with workmode 1.
    QTest::newRow("air condition, one mode object")
        << int(AirCondictionUI::Type) << TreeEdits{{modes, 1}} << nothing << "5/5/5;1 Byte;Mode"
        << "" << QStringList{"radioButton_mode1_set", "radioButton_mode4_feedback"} << Read([](NodeUI *i) {
               const Aircondiction &r = static_cast<AirCondictionUI *>(i)->m_parameter;
               return QVariantList{r.mode_obj.workmode, r.temp_setting.obj_set_settemp_addr};
           })
        << QVariantList{1, "5/5/5"};
    // Mode objects of their own leave the shared mode address empty, and mode 1 stores "1 Byte" as
    // 4.
    QTest::newRow("air condition, mode objects of their own")
        << int(AirCondictionUI::Type) << TreeEdits{{modes, 2}} << nothing << "5/5/5;1 Byte;Mode 1"
        << "radioButton_mode1_set" << QStringList{"radioButton_mode_set_addr", "radioButton_mode_feedback_addr"}
        << acModes << QVariantList{2, "", "5/5/5", 4};

    const Read volume = [](NodeUI *i) {
        const BgMusicVolume_S &v = static_cast<BgMusicUI *>(i)->m_parameter.volume_obj;
        return QVariantList{v.volum_type, v.obj_set_volum_addr, v.obj_status_volum_addr};
    };
    // Builds a Prepare that fixes the volume type before the drop, since the test makes no tree
    // edit for it.
    const auto volumeType = [](int type) {
        return Prepare([type](NodeUI *i) { static_cast<BgMusicUI *>(i)->m_parameter.volume_obj.volum_type = type; });
    };
    // A volume of one bit only steps; a byte dropped on it makes it send levels.
    QTest::newRow("music, volume of one bit")
        << int(BgMusicUI::Type) << TreeEdits{} << volumeType(0) << "5/5/5;1 Byte;Volume"
        << "radioButton_volumn_set_addr" << QStringList{"radioButton_volumn_feedback_addr"} << volume
        << QVariantList{1, "5/5/5", ""};
    // A volume that already sends one byte stays at type 1 when its feedback address is chosen.
    QTest::newRow("music, volume of one byte")
        << int(BgMusicUI::Type) << TreeEdits{} << volumeType(1) << "5/5/5;1 Byte;Volume"
        << "radioButton_volumn_feedback_addr" << QStringList{} << volume << QVariantList{1, "", "5/5/5"};

    const QStringList count = {"parameter setting", "number of telegrams"};
    const Read telegrams = [](NodeUI *i) {
        const Customize_S &r = static_cast<CustomUI *>(i)->m_parameter;
        return QVariantList{r.num, r.telegram.list.at(1).addr, r.telegram.list.at(1).length};
    };
    // After the count is set to 2, telegram 2 (list index 1) takes the address and code 5, and
    // slots 3 and 6 are hidden.
    QTest::newRow("custom, two telegrams in use")
        << int(CustomUI::Type) << TreeEdits{{count, 2}} << nothing << "5/5/5;2 Byte;Value"
        << "group addr. 2" << QStringList{"group addr. 3", "group addr. 6"} << telegrams << QVariantList{2, "5/5/5", 5};
}

void tst_DroppedAddresses::droppedAddressFitsTheRulesAndSavesTheSame()
{
    QFETCH(int, type);
    QFETCH(TreeEdits, edits);
    QFETCH(Prepare, prepare);
    QFETCH(QString, dropped);
    QFETCH(QString, chosen);
    QFETCH(QStringList, notOffered);
    QFETCH(Read, read);
    QFETCH(QVariantList, expected);

    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    life->eSetProtol(knx());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageEditWidget *pages = window.pageDock()->pageEditor();
    // The new page is at row 0, and the control is created on it.
    pages->sPageAdd();
    GraphicsScene *page = pages->sceneAtRow(0);
    NodeUI *control = createOn(page, type);
    QVERIFY(control);
    prepare(control);
    showInTree(window, control);
    editInTree(window.viewDock()->viewTree(), edits);
    // editInTree reports failures through QTest without returning here, so the test stops before
    // dropping on a control in the wrong state.
    if (QTest::currentTestFailed())
        return;

    // The drop lands at the centre of the control's scene rect, so the scene finds the control
    // under it.
    SceneTesting::drop(page, GroupAddrListWidget::dragData(dropped), control->sceneBoundingRect().center());
    // The drop opens the selection dialog, which is found among the open windows.
    auto *dialog = openWindow<GroupAddrSelectDialog>();
    QVERIFY(dialog);
    AddrSlotWidget *list = dialog->slotWidget();
    QVERIFY(list);
    const QStringList offered = offeredSlots(list);
    // std::as_const keeps the range-for from detaching the shared QStringList.
    for (const QString &name : std::as_const(notOffered))
        QVERIFY2(!offered.contains(name), qPrintable(name + QStringLiteral(" offered: ") + offered.join(", ")));
    if (!chosen.isEmpty()) {
        const int index = int(offered.indexOf(chosen));
        QVERIFY2(index >= 0, qPrintable(chosen + QStringLiteral(" not offered: ") + offered.join(", ")));
        // Positions in offered count visible slots only, so the slot to click is found again by
        // name and visibility, not by index.
        for (int i = 0; i < list->slotCount(); ++i) {
            if (slotName(list, i) == chosen && list->isSlotVisible(i))
                list->slotButton(i)->click();
        }
    }
    // OK is found by its text among all the dialog's push buttons.
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("OK"))
            button->click();
    }
    // Pending deletions are processed before the control's parameters are read back.
    flushDeletes();
    QCOMPARE(TreeFixture::texts(read(control)), TreeFixture::texts(expected));

    QStringList first;
    QStringList second;
    // The callback checks the reopened control; first and second receive the rows written by the
    // two saves.
    saveReopenSave(
        window, m_desk->path(QStringLiteral("plan.prj")), m_desk->dialogs, m_desk->messages,
        [&] {
            NodeUI *reopened = controlOf(window, type);
            QVERIFY(reopened);
            QCOMPARE(TreeFixture::texts(read(reopened)), TreeFixture::texts(expected));
        },
        &first, &second);
    // A QVERIFY or QCOMPARE inside the lambda returns only from the lambda, so a failure there is
    // caught here.
    if (QTest::currentTestFailed())
        return;
    // On a mismatch, firstDifference names the first row where the two saves differ.
    QVERIFY2(first == second, qPrintable(Testing::firstDifference(first, second)));
    named<QAction>(window, "action_close")->trigger();
}

// A slider curtain stored with another length than its own would be read back with its own
// and saved as another file: every save stops at it, shows it and says how to go on, which
// puts it right.
void tst_DroppedAddresses::saveStopsAtASliderOfAnotherLength()
{
    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    life->eSetProtol(knx());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageEditWidget *pages = window.pageDock()->pageEditor();
    pages->sPageAdd();
    pages->sPageAdd();
    auto *curtain = static_cast<CurtainUI *>(createOn(pages->sceneAtRow(0), CurtainUI::Type));
    QVERIFY(curtain);
    showInTree(window, curtain);
    ViewTree *tree = window.viewDock()->viewTree();
    const QStringList buttonType = {"telegram setting", "button type"};
    // Choosing the slider sets the length to 4; forcing 0 afterwards creates the stored mismatch
    // that the save must catch.
    editInTree(tree, {buttonType, 2});
    QCOMPARE(curtain->m_parameter.base.length, 4);
    curtain->m_parameter.base.length = 0;
    // The installer is on the second page.
    QListWidget *list = pages->listWidget();
    // Page 1 is made current, so the save has to switch back to page 0 to show the curtain.
    list->setCurrentRow(1);
    pages->sListItemClick(list->item(1));

    // The queued path answers the file dialog that the first save opens.
    m_desk->dialogs.results.enqueue(m_desk->path(QStringLiteral("plan.prj")));
    named<QAction>(window, "action_save")->trigger();
    // The save is refused: nothing is saved, and exactly one message explains why.
    QVERIFY(!life->isSaved());
    QCOMPARE(m_desk->messages.shown.size(), 1);
    QVERIFY2(m_desk->messages.lastText().startsWith(QStringLiteral(
                 "The length of a curtain on the page \"page 0\" is not the one byte that its button type")),
             qPrintable(m_desk->messages.lastText()));
    // The view returns to page 0 and the tree shows the curtain, but the length is left at 0, so
    // the save itself does not correct it.
    QCOMPARE(window.screenWid()->view()->scene(), static_cast<QGraphicsScene *>(pages->sceneAtRow(0)));
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(curtain));
    QCOMPARE(curtain->m_parameter.base.length, 0);

    // Switching to type 1 and back to 2 restores length 4; the messages are cleared so that a
    // failure message at the next check comes only from this save.
    editInTree(tree, {buttonType, 1});
    editInTree(tree, {buttonType, 2});
    QCOMPARE(curtain->m_parameter.base.length, 4);
    m_desk->messages.shown.clear();
    named<QAction>(window, "action_save")->trigger();
    QVERIFY2(life->isSaved(), qPrintable(m_desk->messages.lastText()));
    named<QAction>(window, "action_close")->trigger();
}

QTEST_MAIN(tst_DroppedAddresses)
#include "tst_droppedaddresses.moc"
