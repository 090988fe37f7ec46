// The values of a control that go together, over every kind and bus family: a choice made
// in the property tree stores the record the same choice makes in the control's setting
// dialog, and a dialog checks a value its length must carry exactly when the tree shows it
// and a save checks it (FieldRanges::boundValues): one out of use neither stops its OK nor
// changes.

#include "kinditems.h"
#include "openedwindows.h"
#include "scriptedseams.h"
#include "treefixture.h"

#include "fields/fieldtexts.h"
#include "items/controlkinds.h"
#include "model/fieldranges.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>

using namespace KindItems;
using namespace TreeFixture;

// Qt Test runs the three data-driven tests in turn, and cleanup runs after each of them and each
// of its rows. Each _data function adds named rows whose columns the matching test reads with
// QFETCH.
class tst_TiedValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void treeAndDialogStoreTheSameRecord_data();
    void treeAndDialogStoreTheSameRecord();
    void buttonLengthOutlivesTheSliderInEitherWindow_data();
    void buttonLengthOutlivesTheSliderInEitherWindow();
    void dialogChecksExactlyTheValuesInUse_data();
    void dialogChecksExactlyTheValuesInUse();
};

namespace {

// Leaves the item exactly as make() built it, for rows whose defaults already hold the case.
const Setup Untouched = [](QGraphicsItem *) {};

// Lends the raw pointer so helpers taking NodeUI * can use an item the test still owns through its
// unique_ptr.
NodeUI *asNode(const std::unique_ptr<NodeUI> &item)
{
    return item.get();
}

// The record of a control as its copy list writes it, and whether two controls hold the
// same record.
QStringList written(QGraphicsItem *item)
{
    // The static_cast requires that the item is a NodeUI; every item the tests make is passed
    // here.
    return static_cast<NodeUI *>(item)->toStringList();
}

// The visitor casts b to the concrete control type found in a, so both items must be of the same
// kind. If visit reaches no branch, the result stays false. The comparison uses the record type's
// operator==, so it covers the whole record and not only what the copy list writes.
bool sameRecord(QGraphicsItem *a, QGraphicsItem *b)
{
    bool same = false;
    ControlKinds::visit(a, [&same, b](auto *control, const ControlKind &) {
        same = control->m_parameter == static_cast<decltype(control)>(b)->m_parameter;
    });
    return same;
}

// The entries point into the item's live record, so they stay valid only until that record is
// replaced. std::as_const makes boundValues take the record as const. Callers that write through
// the pointers must cast that away. An item the visitor does not handle yields an empty list.
QList<FieldRanges::BoundValue> boundOf(QGraphicsItem *item, int panelType)
{
    QList<FieldRanges::BoundValue> bound;
    ControlKinds::visit(item, [&bound, panelType](auto *control, const ControlKind &) {
        bound = FieldRanges::boundValues(std::as_const(control->m_parameter), panelType);
    });
    return bound;
}

// The choice made in the property tree, committed as the view commits it; the page view then
// has the item refresh from its record, as the main window wires it.
void chooseInTree(NodeUI *item, const Panel_S &panel, const QStringList &path, int value)
{
    // The tree is built per call for the given panel and is destroyed when the helper returns,
    // after the edit has been committed.
    ProbeTree tree(panel);
    // Using item as the context object drops the connection if the item goes away before the tree.
    QObject::connect(&tree, &ViewTree::sChangeItem, item, [item] { item->itemClickedUpdate(); });
    // The item's rows must be shown before the path lookup, or row() finds nothing.
    tree.sViewUI(item);
    QTreeWidgetItem *row = TreeFixture::row(tree, path);
    // A failed QVERIFY2 here returns only from this helper. Callers must check
    // QTest::currentTestFailed() before going on.
    QVERIFY2(row && shown(row) && (row->flags() & Qt::ItemIsEditable), qPrintable(path.join('/')));
    QWidget *editor = openEditor(tree, row);
    QVERIFY2(setField(editor, value), qPrintable(path.join('/')));
    commit(tree, editor);
    // Lets the work queued by the commit run, so the refresh through itemClickedUpdate has
    // happened when the helper returns.
    settle();
}

// The dialog the item opens for editing, and its OK.
QDialog *openDialog(NodeUI *item)
{
    item->sEditWidShow();
    // Null when no dialog opened; every caller checks for that with QVERIFY.
    return Testing::openedWindow<QDialog>();
}

void clickOk(QDialog *dialog)
{
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    // Runs pending deleteLater calls, so a dialog that OK closed is destroyed before callers ask
    // whether a dialog is still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void tst_TiedValues::initTestCase()
{
    // Runs once, before any row of any test.
    useShippedCatalogue();
}

void tst_TiedValues::cleanup()
{
    // A dialog that refused its OK stays open. Closing all windows keeps it from being found by
    // the next row's openedWindow.
    Testing::closeAllWindows();
}

void tst_TiedValues::treeAndDialogStoreTheSameRecord_data()
{
    // type picks the control kind to make and panelType the panel passed to make() and the tree.
    // setup prepares the record, and value goes both into the tree row at treeRow and into the
    // dialog widget named dialogField. read returns the tied values, compared with expected.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("treeRow");
    QTest::addColumn<QByteArray>("dialogField");
    QTest::addColumn<int>("value");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QVariant>("expected");

    // Each curtain row starts from the given button type, length and status, plus a slider
    // address.
    auto curtain = [](int type, int length, int status) {
        return Setup([=](QGraphicsItem *i) {
            Curtain_S &r = rec<CurtainUI>(i);
            r.part.curtain_type = type;
            r.base.length = length;
            r.base.status = status;
            r.base.slide_addr1 = QStringLiteral("3/0/3");
        });
    };
    // Reads the three values one button-type choice ties together, in the order type, length,
    // status.
    const Read curtainType = [](QGraphicsItem *i) {
        const Curtain_S &r = rec<CurtainUI>(i);
        return QVariant(QVariantList {r.part.curtain_type, r.base.length, r.base.status});
    };
    const QStringList buttonType = {"telegram setting", "button type"};
    // Choosing 2 on a type-1 curtain of length 1 leaves {2, 4, 0}: the length goes from 1 to 4 and
    // the status stays 0.
    QTest::newRow("knx curtain: slider, one byte") << int(CurtainUI::Type) << 3 << curtain(1, 1, 0) << buttonType
                                                   << QByteArray("comboBox_button_type") << 2 << curtainType
                                                   << QVariant(QVariantList {2, 4, 0});
    // Read as a slider, a curtain holds no length of its buttons: they get a new curtain's.
    QTest::newRow("knx curtain: slider read, 2 buttons take a new curtain's length")
        << int(CurtainUI::Type) << 3 << curtain(2, 4, 0) << buttonType << QByteArray("comboBox_button_type") << 0
        << curtainType << QVariant(QVariantList{0, 0, 0});
    // Choosing 1 on a type-0 curtain of length 1 leaves the length at 1 and the status at 0.
    QTest::newRow("knx curtain: 2 buttons to 3") << int(CurtainUI::Type) << 3 << curtain(0, 1, 0) << buttonType
                                                 << QByteArray("comboBox_button_type") << 1 << curtainType
                                                 << QVariant(QVariantList {1, 1, 0});
    // On panel 53, choosing 0 on a type-1 curtain with status 1 keeps length 0 and status 1.
    QTest::newRow("rs485 curtain: stop becomes open") << int(CurtainUI::Type) << 53 << curtain(1, 0, 1) << buttonType
                                                      << QByteArray("comboBox_button_type") << 0 << curtainType
                                                      << QVariant(QVariantList {0, 0, 1});
    // Choosing 1 on a type-0 curtain with status 1 moves the status from 1 to 2.
    QTest::newRow("rs485 curtain: open stays open") << int(CurtainUI::Type) << 53 << curtain(0, 0, 1) << buttonType
                                                    << QByteArray("comboBox_button_type") << 1 << curtainType
                                                    << QVariant(QVariantList {1, 0, 2});

    // Sets the system type and the initial mode, the pair a system choice ties together.
    auto thermostat = [](int system, int initialMode) {
        return Setup([=](QGraphicsItem *i) {
            rec<ThermostatUI>(i).system_control_type = system;
            rec<ThermostatUI>(i).init_mode_temperature = initialMode;
        });
    };
    const Read thermostatState = [](QGraphicsItem *i) {
        const Thermostat_S &r = rec<ThermostatUI>(i);
        return QVariant(QVariantList {r.system_control_type, r.init_mode_temperature});
    };
    const QStringList system = {"Control system", "System type"};
    // From system 2 and mode 0, choosing 1 also sets the mode to 1. The next row, from mode 1,
    // chooses 0 and gets mode 0. The third row, from system 1, chooses 2 and keeps mode 1.
    QTest::newRow("thermostat: heating only starts heating")
        << int(ThermostatUI::Type) << 3 << thermostat(2, 0) << system << QByteArray("comboBox_system_type") << 1
        << thermostatState << QVariant(QVariantList {1, 1});
    QTest::newRow("thermostat: cooling only starts cooling")
        << int(ThermostatUI::Type) << 3 << thermostat(2, 1) << system << QByteArray("comboBox_system_type") << 0
        << thermostatState << QVariant(QVariantList {0, 0});
    QTest::newRow("thermostat: both keeps the state")
        << int(ThermostatUI::Type) << 3 << thermostat(1, 1) << system << QByteArray("comboBox_system_type") << 2
        << thermostatState << QVariant(QVariantList {2, 1});

    // Numbers the eight set and status values of the fan-speed object 5 to 12 and of the mode
    // object 13 to 20. Any value reset to 0-3 can then be told apart from one kept.
    auto acValues = [](int fanWorkmode, int modeWorkmode) {
        return Setup([=](QGraphicsItem *i) {
            Aircondiction &r = rec<AirCondictionUI>(i);
            int n = 5;
            for (AcWorkMode_S *object : {&r.fanspeed_obj, &r.mode_obj}) {
                for (int *value : {&object->obj_set_value_0, &object->obj_set_value_1, &object->obj_set_value_2,
                                   &object->obj_set_value_3, &object->obj_status_value_0,
                                   &object->obj_status_value_1, &object->obj_status_value_2,
                                   &object->obj_status_value_3})
                    *value = n++;
            }
            r.fanspeed_obj.workmode = fanWorkmode;
            r.mode_obj.workmode = modeWorkmode;
        });
    };
    // A pointer to member lets one reader serve both objects. It returns the work mode, then the
    // four set values, then the four status values.
    auto acRead = [](AcWorkMode_S Aircondiction::*object) {
        return Read([object](QGraphicsItem *i) {
            const AcWorkMode_S &o = rec<AirCondictionUI>(i).*object;
            return QVariant(QVariantList {o.workmode, o.obj_set_value_0, o.obj_set_value_1, o.obj_set_value_2,
                                          o.obj_set_value_3, o.obj_status_value_0, o.obj_status_value_1,
                                          o.obj_status_value_2, o.obj_status_value_3});
        });
    };
    const QStringList fanSpeeds = {"Fan speed setting", "send value setting:"};
    const QStringList modes = {"Mode setting", "send value setting:"};
    // Choosing 0 from work mode 1 replaces 5-12 with 0-3 in both quartets.
    QTest::newRow("air condition: fixed fan speeds send 0-3")
        << int(AirCondictionUI::Type) << 3 << acValues(1, 1) << fanSpeeds << QByteArray("comboBox_mode_fanspeed") << 0
        << acRead(&Aircondiction::fanspeed_obj) << QVariant(QVariantList {0, 0, 1, 2, 3, 0, 1, 2, 3});
    // Choosing 2 sets only the first set value and the first status value to 0 (5 and 9 become 0).
    // The others stay 6, 7, 8 and 10, 11, 12.
    QTest::newRow("air condition: a fan speed range starts at 0")
        << int(AirCondictionUI::Type) << 3 << acValues(1, 1) << fanSpeeds << QByteArray("comboBox_mode_fanspeed") << 2
        << acRead(&Aircondiction::fanspeed_obj) << QVariant(QVariantList {2, 0, 6, 7, 8, 0, 10, 11, 12});
    // From work mode 0, choosing 1 keeps every value 5 to 12.
    QTest::newRow("air condition: custom fan speeds keep theirs")
        << int(AirCondictionUI::Type) << 3 << acValues(0, 1) << fanSpeeds << QByteArray("comboBox_mode_fanspeed") << 1
        << acRead(&Aircondiction::fanspeed_obj) << QVariant(QVariantList {1, 5, 6, 7, 8, 9, 10, 11, 12});
    QTest::newRow("air condition: default modes send 0-3")
        << int(AirCondictionUI::Type) << 3 << acValues(1, 1) << modes << QByteArray("comboBox_mode") << 0
        << acRead(&Aircondiction::mode_obj) << QVariant(QVariantList {0, 0, 1, 2, 3, 0, 1, 2, 3});
    // For the mode object, choosing 2 keeps its own 13 to 20 unchanged.
    QTest::newRow("air condition: modes by their own objects")
        << int(AirCondictionUI::Type) << 3 << acValues(1, 1) << modes << QByteArray("comboBox_mode") << 2
        << acRead(&Aircondiction::mode_obj) << QVariant(QVariantList {2, 13, 14, 15, 16, 17, 18, 19, 20});

    // Both choice objects start at setting 1 with set values 5-8 and status values 9-12. A choice
    // of 0 must replace them with 0-3.
    const Setup musicCustom = [](QGraphicsItem *i) {
        Background_Music &r = rec<BgMusicUI>(i);
        for (BgMusicChoice_S *o : {&r.mode_obj, &r.music_format_obj}) {
            o->setting_value = 1;
            o->set_value = {5, 6, 7, 8};
            o->status_value = {9, 10, 11, 12};
        }
    };
    // Flattens one choice object into the setting value, then its set values, then its status
    // values.
    const auto musicRead = [](BgMusicChoice_S Background_Music::*object) {
        return Read([object](QGraphicsItem *i) {
            const BgMusicChoice_S &o = rec<BgMusicUI>(i).*object;
            QVariantList values{o.setting_value};
            for (const int v : o.set_value)
                values << v;
            for (const int v : o.status_value)
                values << v;
            return QVariant(values);
        });
    };
    QTest::newRow("music: default play modes send 0-3")
        << int(BgMusicUI::Type) << 3 << musicCustom << QStringList{"mode setting", "send value setting:"}
        << QByteArray("comboBox_mode_send_data") << 0 << musicRead(&Background_Music::mode_obj)
        << QVariant(QVariantList{0, 0, 1, 2, 3, 0, 1, 2, 3});
    QTest::newRow("music: default sources send 0-3")
        << int(BgMusicUI::Type) << 3 << musicCustom << QStringList{"music-source setting", "send value setting:"}
        << QByteArray("comboBox_source_send_data") << 0 << musicRead(&Background_Music::music_format_obj)
        << QVariant(QVariantList{0, 0, 1, 2, 3, 0, 1, 2, 3});

    // Gives each telegram its index as value. The loop runs over the list's own size, not over
    // num.
    const Setup sixTelegrams = [](QGraphicsItem *i) {
        Customize_S &r = rec<CustomUI>(i);
        r.num = 6;
        for (int t = 0; t < int(r.telegram.list.size()); ++t)
            r.telegram.list[t].value = t;
    };
    // Reads num, then the value of every telegram in the list.
    const Read telegrams = [](QGraphicsItem *i) {
        const Customize_S &r = rec<CustomUI>(i);
        QVariantList values {r.num};
        for (const CustomTelegram &t : r.telegram.list)
            values << t.value;
        return QVariant(values);
    };
    // Lowering num from 6 to 2 must leave all six telegram values 0-5 in place.
    QTest::newRow("custom: two telegrams, the others kept")
        << int(CustomUI::Type) << 3 << sixTelegrams << QStringList {"parameter setting", "number of telegrams"}
        << QByteArray("spinBox_telegram_count") << 2 << telegrams << QVariant(QVariantList {2, 0, 1, 2, 3, 4, 5});

    const Read dimmingMode = [](QGraphicsItem *i) {
        return QVariant(QVariantList {rec<DimmingUI>(i).mode, rec<DimmingUI>(i).function});
    };
    // On panel 53, choosing mode 1 must also set the function to "11/02".
    QTest::newRow("rs485 dimming: active dimming sends 11/02")
        << int(DimmingUI::Type) << 53 << Untouched << QStringList {"telegram setting", "Mode"}
        << QByteArray("comboBox_mode") << 1 << dimmingMode << QVariant(QVariantList {1, QStringLiteral("11/02")});
}

// The tree's choice and the dialog's store one record, the tied values included.
void tst_TiedValues::treeAndDialogStoreTheSameRecord()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(QStringList, treeRow);
    QFETCH(QByteArray, dialogField);
    QFETCH(int, value);
    QFETCH(Read, read);
    QFETCH(QVariant, expected);
    // Collects the message boxes shown during the row. Their absence is checked at the end, and
    // the last text explains a refused OK.
    Testing::ScriptedMessages messages;

    // Two items made and set up alike: one is edited through the tree, the other through its
    // dialog.
    auto inTree = make(type, panel(panelType));
    setup(inTree.get());
    chooseInTree(asNode(inTree), panel(panelType), treeRow, value);
    // Stops here when the failure was recorded inside chooseInTree, where its QVERIFY could only
    // return from the helper.
    if (QTest::currentTestFailed())
        return;

    auto inDialog = make(type, panel(panelType));
    setup(inDialog.get());
    QDialog *dialog = openDialog(inDialog.get());
    QVERIFY(dialog);
    QVERIFY2(setField(dialog->findChild<QWidget *>(QString::fromLatin1(dialogField)), value), dialogField.constData());
    clickOk(dialog);
    // A dialog still open means OK refused the record. The last message says why.
    QVERIFY2(!Testing::openedWindow<QDialog>(), qPrintable(messages.lastText()));

    // The tree-edited item must hold the expected tied values. Then both items must agree in the
    // copy-list record and in the full record.
    QCOMPARE(texts(read(inTree.get())), texts(expected));
    QCOMPARE(written(inTree.get()), written(inDialog.get()));
    QVERIFY(sameRecord(inTree.get(), inDialog.get()));
    QVERIFY(messages.shown.isEmpty());
}

void tst_TiedValues::buttonLengthOutlivesTheSliderInEitherWindow_data()
{
    // Two lengths times the two windows for each step give eight rows.
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("sliderInTree");
    QTest::addColumn<bool>("buttonsInTree");

    for (int length : {0, 3}) {
        for (bool sliderInTree : {true, false}) {
            for (bool buttonsInTree : {true, false}) {
                QTest::addRow("length %d, slider in the %s, 3 buttons in the %s", length,
                              sliderInTree ? "tree" : "dialog", buttonsInTree ? "tree" : "dialog")
                    << length << sliderInTree << buttonsInTree;
            }
        }
    }
}

// A slider chosen in one window and left in the other gives the buttons the length they had:
// the panel sends their travel with it, not as one byte.
void tst_TiedValues::buttonLengthOutlivesTheSliderInEitherWindow()
{
    QFETCH(int, length);
    QFETCH(bool, sliderInTree);
    QFETCH(bool, buttonsInTree);
    Testing::ScriptedMessages messages;
    // A knx curtain of button type 1 with the row's length and both slider addresses set.
    const Panel_S knx = panel(3);
    auto item = make(CurtainUI::Type, knx);
    Curtain_S &r = rec<CurtainUI>(item.get());
    r.part.curtain_type = 1;
    r.base.length = length;
    r.base.slide_addr1 = QStringLiteral("3/0/3");
    r.base.slide_addr2 = QStringLiteral("3/0/4");

    // Makes one choice of button type, either in the tree or through the dialog's OK, on the same
    // item.
    const auto choose = [&](bool inTree, int type) {
        if (inTree) {
            chooseInTree(asNode(item), knx, {"telegram setting", "button type"}, type);
            return;
        }
        QDialog *dialog = openDialog(asNode(item));
        QVERIFY(dialog);
        QVERIFY(setField(dialog->findChild<QWidget *>(QStringLiteral("comboBox_button_type")), type));
        clickOk(dialog);
        QVERIFY2(!Testing::openedWindow<QDialog>(), qPrintable(messages.lastText()));
    };
    // As in the first test's first row, the slider choice sets the length to 4.
    choose(sliderInTree, 2);
    QCOMPARE(r.part.curtain_type, 2);
    QCOMPARE(r.base.length, 4);
    // Going back to type 1 restores the length that was there before: 3 to 4 to 3, or 0 to 4 to 0.
    // Each choice can be made in either window.
    choose(buttonsInTree, 1);
    QCOMPARE(r.part.curtain_type, 1);
    QCOMPARE(r.base.length, length);
    QVERIFY(messages.shown.isEmpty());
}

void tst_TiedValues::dialogChecksExactlyTheValuesInUse_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    // Sets every length and value the record holds beside a length to a value the length
    // cannot carry.
    QTest::addColumn<Setup>("unfitAll");

    // Covers the whole telegram list, including telegrams beyond num.
    const Setup customUnfit = [](QGraphicsItem *i) {
        for (CustomTelegram &t : rec<CustomUI>(i).telegram.list) {
            t.length = 0;
            t.value = 2;
        }
    };
    // Covers every thermostat object listed by thermostatObjectNames, whichever ones the setup
    // uses.
    const Setup thermostatUnfit = [](QGraphicsItem *i) {
        Thermostat_S &r = rec<ThermostatUI>(i);
        for (const QString &name : thermostatObjectNames()) {
            thermostatObject(r, name)->length = 0;
            thermostatObject(r, name)->value = 2;
        }
    };
    // Both lengths are set to 0, with a set value of 12 and a status value of 200, for every mode
    // object.
    const Setup acUnfit = [](QGraphicsItem *i) {
        for (AcModeObject_S &mode : rec<AirCondictionUI>(i).mode_objects) {
            mode.obj_set_len = mode.obj_status_len = 0;
            mode.obj_set_val = 12;
            mode.obj_status_val = 200;
        }
    };
    const Setup sceneUnfit = [](QGraphicsItem *i) {
        rec<SceneUI>(i).length = 0;
        rec<SceneUI>(i).value1 = 2;
    };

    QTest::newRow("scene") << int(SceneUI::Type) << 3 << Untouched << sceneUnfit;
    // With 1, 4 or 6 telegrams, a different number of list entries falls beyond num and out of
    // use.
    for (int count : {1, 4, 6}) {
        QTest::addRow("custom, %d telegrams", count)
            << int(CustomUI::Type) << 3 << Setup([count](QGraphicsItem *i) { rec<CustomUI>(i).num = count; })
            << customUnfit;
    }
    // The initial mode is 1 only for system 1. This matches the pairs the tree stores in the first
    // test's thermostat rows.
    auto thermostat = [](int system, int share, int fanAuto, int fanLevels) {
        return Setup([=](QGraphicsItem *i) {
            Thermostat_S &r = rec<ThermostatUI>(i);
            r.system_control_type = system;
            r.init_mode_temperature = system == 1 ? 1 : 0;
            r.heat_cool_share_object = share;
            r.fan_mode_auto_enable = fanAuto;
            r.fanspeed_worktype = fanLevels;
        });
    };
    QTest::newRow("thermostat cooling") << int(ThermostatUI::Type) << 3 << thermostat(0, 0, 0, 0) << thermostatUnfit;
    QTest::newRow("thermostat heating, fan auto")
        << int(ThermostatUI::Type) << 3 << thermostat(1, 0, 1, 0) << thermostatUnfit;
    QTest::newRow("thermostat both shared, a fan object per speed")
        << int(ThermostatUI::Type) << 3 << thermostat(2, 1, 0, 1) << thermostatUnfit;
    // Each work mode puts a different set of the mode objects' values in use.
    for (int workmode : {0, 1, 2}) {
        QTest::addRow("air condition, mode send value %d", workmode)
            << int(AirCondictionUI::Type) << 3
            << Setup([workmode](QGraphicsItem *i) { rec<AirCondictionUI>(i).mode_obj.workmode = workmode; })
            << acUnfit;
    }
}

// With every value out of use unfit, OK hands the record back as it came, without a word; with
// one value in use unfit, OK refuses it by name and the record stays.
void tst_TiedValues::dialogChecksExactlyTheValuesInUse()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(Setup, unfitAll);
    Testing::ScriptedMessages messages;

    auto item = make(type, panel(panelType));
    setup(item.get());
    // Reached afresh at each use: a dialog's OK replaces the record the values lie in.
    const auto setInUse = [&item, panelType](int index, int length, int value) {
        // The index only matches inUse if boundValues lists the values in use in the same order on
        // every call.
        const FieldRanges::BoundValue bound = boundOf(item.get(), panelType).at(index);
        *const_cast<int *>(bound.length) = length;
        *const_cast<int *>(bound.value) = value;
    };
    // Snapshot of each value in use, taken while all of them still fit.
    QList<std::pair<int, int>> inUse;
    for (const FieldRanges::BoundValue &bound : boundOf(item.get(), panelType))
        inUse.append({*bound.length, *bound.value});
    // Makes everything unfit, then restores only the values in use. Only values out of use are
    // left unfit.
    unfitAll(item.get());
    for (int i = 0; i < inUse.size(); ++i)
        setInUse(i, inUse.at(i).first, inUse.at(i).second);
    // The setup must have left every value in use fitting before the dialog is tried.
    for (const FieldRanges::BoundValue &bound : boundOf(item.get(), panelType))
        QVERIFY(bound.fits());
    const QStringList before = written(item.get());

    QDialog *dialog = openDialog(item.get());
    QVERIFY(dialog);
    clickOk(dialog);
    // No message, the dialog closed, and the copy-list record unchanged.
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
    QVERIFY(!Testing::openedWindow<QDialog>());
    QCOMPARE(written(item.get()), before);

    // Makes one value in use unfit at a time: length 0 with value 2. Every other value in use
    // still fits.
    for (int i = 0; i < inUse.size(); ++i) {
        setInUse(i, 0, 2);
        const QStringList unfit = written(item.get());
        dialog = openDialog(item.get());
        QVERIFY(dialog);
        clickOk(dialog);
        // Exactly one message, titled as a number error, quoting the unfit value 2. The record is
        // left as it was before OK.
        QVERIFY2(messages.shown.size() == 1, qPrintable(QStringLiteral("value in use %1").arg(i)));
        QCOMPARE(messages.shown.first().title, FieldTexts::numberTitle());
        QVERIFY2(messages.lastText().contains(QStringLiteral("\"2\"")), qPrintable(messages.lastText()));
        QCOMPARE(written(item.get()), unfit);
        // Closes the refused dialog and forgets its message. The next openDialog then finds the
        // new dialog, and the count starts at zero.
        Testing::closeAllWindows();
        messages.shown.clear();
        // Puts this value back so that only one value in use is unfit on the next pass.
        setInUse(i, inUse.at(i).first, inUse.at(i).second);
    }
}

QTEST_MAIN(tst_TiedValues)
#include "tst_tiedvalues.moc"
