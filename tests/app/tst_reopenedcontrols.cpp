// Values set in the property tree of the main window, tied ones and ones out of use among
// them, go through Save, Close, Open and Save as they are: the reopened control holds them,
// nothing marks the reopened project changed, and the second save writes what the first did.

#include "windowcontrols.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/viewdockwidget.h"
#include "items/aircondictionui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/thermostatui.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "project/mydatabase.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "named.h"
#include "readerprobe.h"
#include "scriptedseams.h"
#include "tree/viewtree.h"

#include <QAction>
#include <QDir>
#include <QGraphicsView>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Testing::named;
using namespace WindowControls;

namespace {

using Prepare = std::function<void(NodeUI *)>;
using Read = std::function<QVariant(NodeUI *)>;

} // namespace

// Registering these types lets data rows carry the tree edits and the two callbacks as columns for
// QFETCH.
Q_DECLARE_METATYPE(TreeEdits)
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Read)

class tst_ReopenedControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void treeValuesComeBackAndSaveAgainTheSame_data();
    void treeValuesComeBackAndSaveAgainTheSame();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    std::unique_ptr<Testing::ScriptedMessages> m_messages;
    std::unique_ptr<Testing::ScriptedFileDialogs> m_dialogs;
    std::unique_ptr<Testing::ScriptedDrives> m_drives;
};

void tst_ReopenedControls::initTestCase()
{
    // The panel catalogue comes from the build directory, once for all rows.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    // The starting directory is kept so that cleanup can return to it.
    m_previousDir = QDir::currentPath();
}

void tst_ReopenedControls::init()
{
    // The window reads and writes its settings files in the working directory.
    m_dir = std::make_unique<QTemporaryDir>();
    // Each row works in its own temporary directory, so settings files written by one row never
    // reach the next.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_messages = std::make_unique<Testing::ScriptedMessages>();
    m_dialogs = std::make_unique<Testing::ScriptedFileDialogs>();
    m_drives = std::make_unique<Testing::ScriptedDrives>();
    // The global language code is reset so every row starts with the same value.
    languageCode = 0;
}

void tst_ReopenedControls::cleanup()
{
    m_drives.reset();
    m_dialogs.reset();
    m_messages.reset();
    // The working directory is restored before the temporary directory is deleted, so the deleted
    // directory is no longer current.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void tst_ReopenedControls::treeValuesComeBackAndSaveAgainTheSame_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("type");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<TreeEdits>("edits");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QVariant>("expected");

    // Reads a curtain's button type, length, slide address and status as one list for comparison.
    const Read curtain = [](NodeUI *i) {
        const Curtain_S &r = static_cast<CurtainUI *>(i)->m_parameter;
        return QVariant(QVariantList {r.part.curtain_type, r.base.length, r.base.slide_addr1, r.base.status});
    };
    // The slide address is set before any edit, so rows can check that it survives the tree edits
    // and the reopen.
    const Prepare slideAddress = [](NodeUI *i) {
        static_cast<CurtainUI *>(i)->m_parameter.base.slide_addr1 = QStringLiteral("3/0/3");
    };
    const QStringList buttonType = {"telegram setting", "button type"};
    // Each button type gets a row: only type 2 expects length 4, for example type 2 gives {2, 4,
    // "3/0/3", 0}, and types 0 and 1 keep length 0.
    for (int type : {0, 1, 2}) {
        QTest::addRow("knx curtain, button type %d", type)
            << 0 << int(CurtainUI::Type) << slideAddress << TreeEdits {{buttonType, type}} << curtain
            << QVariant(QVariantList {type, type == 2 ? 4 : 0, QStringLiteral("3/0/3"), 0});
    }
    // The buttons' length outlives the slider: the panel sends their travel with it.
    QTest::newRow("knx curtain, 1 Bit, slider, back to 3 buttons")
        << 0 << int(CurtainUI::Type) << slideAddress << TreeEdits{{buttonType, 2}, {buttonType, 1}} << curtain
        << QVariant(QVariantList{1, 0, QStringLiteral("3/0/3"), 0});
    const QStringList length = {"telegram setting", "length"};
    // Length 2 is set first, then the slider, then 2 buttons, and the length 2 is expected to
    // remain.
    QTest::newRow("knx curtain, 4 Bit, slider, 2 buttons")
        << 0 << int(CurtainUI::Type) << slideAddress << TreeEdits{{length, 2}, {buttonType, 2}, {buttonType, 0}}
        << curtain << QVariant(QVariantList{0, 2, QStringLiteral("3/0/3"), 0});
    const Read rs485Curtain = [](NodeUI *i) {
        const Curtain_S &r = static_cast<CurtainUI *>(i)->m_parameter;
        return QVariant(QVariantList {r.part.curtain_type, r.base.status});
    };
    // Panel type 50 makes this an RS485 curtain, which is read with only type and status.
    QTest::newRow("rs485 curtain, 2 buttons, open")
        << 50 << int(CurtainUI::Type) << Prepare([](NodeUI *) {})
        << TreeEdits {{buttonType, 0}, {{"telegram setting", "curtain status"}, 1}} << rs485Curtain
        << QVariant(QVariantList {0, 1});

    const Read thermostat = [](NodeUI *i) {
        const Thermostat_S &r = static_cast<ThermostatUI *>(i)->m_parameter;
        const ThermostatObject_S &cool = r.objects.modes.button_mode_cool.set;
        return QVariant(QVariantList {r.system_control_type, r.init_mode_temperature, cool.length, cool.value});
    };
    // The cooling object of a heating-only thermostat is out of use: it keeps a value its
    // length cannot carry, and nothing stops the save.
    const Prepare coolingObject = [](NodeUI *i) {
        // Length 4 and value 200 are written straight into the parameter, not through the tree.
        ThermostatObject_S &cool = static_cast<ThermostatUI *>(i)->m_parameter.objects.modes.button_mode_cool.set;
        cool.length = 4;
        cool.value = 200;
    };
    const QStringList system = {"Control system", "System type"};
    const QStringList state = {"Initial", "Cooling/Heating state"};
    // Heating only: system type 1 expects initial state 1, and the cooling object keeps 4 and 200.
    QTest::newRow("thermostat heating only, cooling object unused")
        << 0 << int(ThermostatUI::Type) << coolingObject
        << TreeEdits {{system, 1}} << thermostat
        << QVariant(QVariantList {1, 1, 4, 200});
    QTest::newRow("thermostat both, heating first")
        << 0 << int(ThermostatUI::Type) << coolingObject << TreeEdits {{system, 2}, {state, 1}} << thermostat
        << QVariant(QVariantList {2, 1, 4, 200});
    // Going from system 1 to 0 is expected to bring the initial state back to 0.
    QTest::newRow("thermostat heating, then cooling only")
        << 0 << int(ThermostatUI::Type) << coolingObject << TreeEdits {{system, 1}, {system, 0}} << thermostat
        << QVariant(QVariantList {0, 0, 4, 200});

    // Seven values: the fan speed work mode and values 0 and 3, the mode work mode and value 2,
    // and the first mode object's length and value.
    const Read airCondition = [](NodeUI *i) {
        const Aircondiction &r = static_cast<AirCondictionUI *>(i)->m_parameter;
        const AcModeObject_S &first = r.mode_objects.at(0);
        return QVariant(QVariantList {r.fanspeed_obj.workmode, r.fanspeed_obj.obj_set_value_0,
                                      r.fanspeed_obj.obj_set_value_3, r.mode_obj.workmode, r.mode_obj.obj_set_value_2,
                                      first.obj_set_len, first.obj_set_val});
    };
    const QStringList fanSpeeds = {"Fan speed setting", "send value setting:"};
    const QStringList modes = {"Mode setting", "send value setting:"};
    // Set to "custom", a mode object's value then goes out of use with a length that
    // cannot carry it.
    const TreeEdits modeObjectOutOfUse = {
        {modes, 2},
        {{"Mode setting", "Mode 1 setting", "length:"}, 4},
        {{"Mode setting", "Mode 1 setting", "value:"}, 12},
        {{"Mode setting", "Mode 1 setting", "length:"}, 0},
        {modes, 0},
    };
    // Fan speed work mode 1, fan speed 4 set to 9, then work mode 2: 9 is still expected in
    // obj_set_value_3 afterwards.
    QTest::newRow("air condition, fan range, mode values custom")
        << 0 << int(AirCondictionUI::Type) << Prepare([](NodeUI *) {})
        << TreeEdits {{fanSpeeds, 1}, {{"Fan speed setting", "fan speed 4 value:"}, 9}, {fanSpeeds, 2}, {modes, 1},
                      {{"Mode setting", "mode 3 value:"}, 7}}
        << airCondition << QVariant(QVariantList {2, 0, 9, 1, 7, 0, 0});
    // The first mode object's value 12 is expected to remain after its length is set back to 0 and
    // the modes return to 0.
    QTest::newRow("air condition, mode object out of use")
        << 0 << int(AirCondictionUI::Type) << Prepare([](NodeUI *) {}) << modeObjectOutOfUse << airCondition
        << QVariant(QVariantList {0, 0, 3, 0, 2, 0, 12});

    // Reads the telegram count followed by each telegram's length and value.
    const Read telegrams = [](NodeUI *i) {
        const Customize_S &r = static_cast<CustomUI *>(i)->m_parameter;
        QVariantList values {r.num};
        for (const CustomTelegram &t : r.telegram.list)
            values << t.length << t.value;
        return QVariant(values);
    };
    const QStringList count = {"parameter setting", "number of telegrams"};
    // Four telegrams and then back to two; the third telegram, the sixth and seventh values in the
    // expected list, keeps length 0 and value 200.
    QTest::newRow("custom, a telegram out of use")
        << 0 << int(CustomUI::Type) << Prepare([](NodeUI *) {})
        << TreeEdits {{count, 3}, {{"telegram setting", "telegram 3", "length 3"}, 4},
                      {{"telegram setting", "telegram 3", "value 3"}, 200},
                      {{"telegram setting", "telegram 3", "length 3"}, 0}, {count, 2}}
        << telegrams << QVariant(QVariantList {2, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0});
}

void tst_ReopenedControls::treeValuesComeBackAndSaveAgainTheSame()
{
    QFETCH(int, panelType);
    QFETCH(int, type);
    QFETCH(Prepare, prepare);
    QFETCH(TreeEdits, edits);
    QFETCH(Read, read);
    QFETCH(QVariant, expected);

    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    // The panel family is set from the row before the window is waited for and a control is
    // created.
    life->eSetProtol(Panel_S {panelType, QSize(320, 240)});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageEditWidget *pages = window.pageDock()->pageEditor();
    // A page is added first so that scene row 0 exists for the control.
    pages->sPageAdd();
    NodeUI *control = createOn(pages->sceneAtRow(0), type);
    QVERIFY(control);
    prepare(control);
    showInTree(window, control);
    editInTree(window.viewDock()->viewTree(), edits);
    // A failed check inside editInTree returns only from that helper, so the test stops here
    // itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TreeFixture::texts(read(control)), TreeFixture::texts(expected));

    QStringList first;
    QStringList second;
    // saveReopenSave runs the lambda on the reopened project and fills first and second, which
    // must match.
    saveReopenSave(
        window, m_dir->filePath(QStringLiteral("plan.prj")), *m_dialogs, *m_messages,
        [&] {
            NodeUI *reopened = controlOf(window, type);
            QVERIFY(reopened);
            QCOMPARE(TreeFixture::texts(read(reopened)), TreeFixture::texts(expected));
        },
        &first, &second);
    // A failed check inside the lambda returns only from the lambda, so the failure is checked
    // again here.
    if (QTest::currentTestFailed())
        return;
    // The failure message shows the first place where the two saves differ.
    QVERIFY2(first == second, qPrintable(Testing::firstDifference(first, second)));
    // The project is closed through its action before the window is destroyed at the end of the
    // scope.
    named<QAction>(window, "action_close")->trigger();
}

QTEST_MAIN(tst_ReopenedControls)
#include "tst_reopenedcontrols.moc"
