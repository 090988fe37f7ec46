// The property tree's rows read as the control's own dialog, in English, Chinese and
// German: a value in the unit the dialog shows it in, typed in that unit too, a choice by
// the same text and a setting by the same name. A row that showed 2150 where the dialog
// showed 2150*0.01 had 21 typed into it sent as 0.21; a music mode read "顺序循环" in the
// tree and "顺序播放" in the dialog.

#include "openedwindows.h"
#include "scriptedseams.h"
#include "translation.h"
#include "treefixture.h"

#include "climate/aircondictionsettingdialog.h"
#include "climate/airmetersettingdialog.h"
#include "climate/bgmusicsettingdialog.h"
#include "dialogs/curtainsetwid.h"
#include "dialogs/customsetwid.h"
#include "dialogs/dimmingsetwid.h"
#include "dialogs/scenesetwid.h"
#include "dialogs/switchsetwid.h"
#include "model/recorddefaults.h"
#include "thermostat/thermostatsettingdialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace TreeFixture;

namespace {

// Checks that the property tree's rows read exactly as the control's own setting dialog does,
// under each of three translations: values and their units, the texts of shared choices, and the
// names of settings. Each test opens a dialog, reads a named box or label from it, shows the same
// record in a ProbeTree and compares the row found by its translated label path, and for values
// also the row's editor. Every data function crosses its cases with the Languages table, so each
// case runs once per language and loads that language's translation first. Dialogs are never
// closed inside a test; cleanup closes them after each case.
const Panel_S Knx = panel(0);
// The two panels every record and dialog here is built for; the "knx" and "rs485" keys of
// windows() pick between them, while each ProbeTree is built for Knx.
const Panel_S Rs485 = panel(50);

// One language the cases run in: the name that starts each data row's title, and the path of its
// compiled translation file (English has none).
struct Language
{
    const char *name;
    QString qm;
};

// Every data function loops over this table, so adding a language adds one run of every case.
const Language Languages[] = {
    {"English", QString()},
    {"Chinese", QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm")},
    {"German", QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm")},
};

// findChild searches the dialog's whole widget tree by object name. qFatal aborts the whole test
// run, not just the case, so a renamed box in any dialog stops every later case too.
template<class T>
T *child(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

// A thermostat whose every row and box shows: both systems, separate objects, auto switching.
Thermostat_S thermostat()
{
    // Starts from the new-record defaults and changes only the fields named here; the same record
    // goes to both the tree and the dialog.
    Thermostat_S r = RecordDefaults::newThermostat(Knx);
    r.system_control_type = 2;
    r.init_timer_enable = 1;
    r.init_timer_period = 125;
    r.setpoint_value_cool_comfort = 235;
    return r;
}

QWidget *thermostatDialog(const Thermostat_S &record)
{
    // Unlike the other dialogs, which come from a static open(), this one is built here and marked
    // to delete itself once closed, so closing it after the case also frees it. mSetParameter is
    // called before show so the dialog first appears with the record's values.
    auto *dialog = new ThermostatSettingDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->mSetParameter(record);
    dialog->show();
    return dialog;
}

Aircondiction airCondition(const Panel_S &panel)
{
    // The interval and correction set here are the values fixedUnitsReadAsTheDialogs and
    // settingsAreNamedAsInTheDialogs compare between row and dialog.
    Aircondiction r = RecordDefaults::newAircondiction(panel);
    r.auto_change_time_value = 45;
    r.temperature_correction = -5;
    return r;
}

// The windows whose choice boxes show a list the tree shows too, by the name the rows use.
using Window = std::function<QWidget *()>;

QMap<QString, Window> windows()
{
    // The map is built anew on each call. A key missing from it makes value() return an empty
    // std::function, and calling that throws std::bad_function_call.
    return {
        {QStringLiteral("switch knx"), [] { return SwitchSetWid::open(RecordDefaults::newSwitch(Knx)); }},
        {QStringLiteral("switch rs485"), [] { return SwitchSetWid::open(RecordDefaults::newSwitch(Rs485)); }},
        {QStringLiteral("dimming rs485"), [] { return DimmingSetWid::open(RecordDefaults::newDimming(Rs485)); }},
        {QStringLiteral("curtain knx"), [] { return CurtainSetWid::open(RecordDefaults::newCurtain(Knx)); }},
        {QStringLiteral("curtain rs485"), [] { return CurtainSetWid::open(RecordDefaults::newCurtain(Rs485)); }},
        {QStringLiteral("scene knx"), [] { return SceneSetWid::open(Knx, RecordDefaults::newScene(Knx)); }},
        {QStringLiteral("custom knx"), [] { return CustomSetWid::open(RecordDefaults::newCustomize(Knx)); }},
        {QStringLiteral("air condition knx"),
         [] {
             Aircondiction r = airCondition(Knx);
             // Only the knx air condition dialog here gets workmode 2; the tree in
             // settingsAreNamedAsInTheDialogs shows airCondition(Knx) without it.
             r.mode_obj.workmode = 2;
             return AircondictionSettingDialog::open(Knx, r);
         }},
        {QStringLiteral("air condition rs485"),
         [] { return AircondictionSettingDialog::open(Rs485, airCondition(Rs485)); }},
        {QStringLiteral("music knx"),
         [] { return BgMusicSettingDialog::open(Knx, RecordDefaults::newBackgroundMusic(Knx)); }},
        {QStringLiteral("music rs485"),
         [] { return BgMusicSettingDialog::open(Rs485, RecordDefaults::newBackgroundMusic(Rs485)); }},
        {QStringLiteral("air meter"),
         [] { return AirMeterSettingDialog::open(Knx, RecordDefaults::newAirMeter(Knx)); }},
        {QStringLiteral("thermostat"), [] { return thermostatDialog(thermostat()); }},
    };
}

// The row at the path of labels, translated in the tree's context.
QTreeWidgetItem *treeRow(const QTreeWidget &tree, const QStringList &labels, int number = 0)
{
    QStringList path;
    for (const QString &label : labels) {
        // Each label is translated in ViewTree's context, so the path matches the tree in the
        // loaded language. Substitution comes after translation: "telegram %1" with number 1 reads
        // "telegram 1" in English.
        const QString text = ViewTree::tr(label.toUtf8().constData());
        path << (text.contains(QLatin1String("%1")) ? text.arg(number) : text);
    }
    // row() from the fixture walks the tree along the translated path; a miss is fatal to the
    // whole run, like child().
    QTreeWidgetItem *found = row(tree, path);
    if (!found)
        qFatal("no row %s", qPrintable(path.join(QLatin1String(" > "))));
    return found;
}

} // namespace

class tst_RowsAsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void customValueReadsInItsLengthsUnit_data();
    void customValueReadsInItsLengthsUnit();
    void fixedUnitsReadAsTheDialogs_data();
    void fixedUnitsReadAsTheDialogs();
    void sharedChoicesReadAsTheDialogs_data();
    void sharedChoicesReadAsTheDialogs();
    void settingsAreNamedAsInTheDialogs_data();
    void settingsAreNamedAsInTheDialogs();
};

void tst_RowsAsDialogs::initTestCase()
{
    // The shipped catalogue is set once for the whole run, before any tree or dialog is built.
    useShippedCatalogue();
}

void tst_RowsAsDialogs::cleanup()
{
    // Runs after every case, since the dialogs opened by the tests are left open.
    Testing::closeAllWindows();
}

void tst_RowsAsDialogs::customValueReadsInItsLengthsUnit_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typedShown"); // after "21" is typed over it
    QTest::addColumn<bool>("takes");         // whether the length carries 21
    // Each code is a length index, a value in range for it, and the unit the dialog's box appends
    // for that length.
    const struct
    {
        int length;
        int value;
        const char *unit;
    } codes[] = {
        {0, 1, ""},    {1, 3, ""},   {2, 15, ""}, {3, 63, ""},        {4, 200, ""},
        {5, 2150, ""}, {6, 50, "%"}, {7, -5, ""}, {8, 2150, "*0.01"},
    };
    for (const Language &language : Languages) {
        for (const auto &code : codes) {
            // German writes the decimal comma in the unit too, as in "*0,1 °C".
            QString unit = QString::fromUtf8(code.unit);
            if (QLatin1String(language.name) == QLatin1String("German"))
                unit.replace(QLatin1Char('.'), QLatin1Char(','));
            // Nine codes in each of three languages give 27 cases, titled by the length's own
            // text. Lengths from 3 up expect 21 to be taken.
            QTest::addRow("%s, %s", language.name, qPrintable(BusFormat::lengthText(code.length)))
                << language.qm << code.length << code.value << QString::number(code.value) + unit
                << QStringLiteral("21") + unit << (code.length >= 3);
        }
    }
}

// The value row of a telegram shows the value as the dialog's box does, with the unit of
// its length; its editor shows it so, and a number typed there counts in that unit.
void tst_RowsAsDialogs::customValueReadsInItsLengthsUnit()
{
    QFETCH(QString, qm);
    QFETCH(int, length);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QString, typedShown);
    QFETCH(bool, takes);
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    Testing::ScriptedMessages messages;

    // The first telegram of the list is the one the dialog's "telegram1" box and the tree's
    // "telegram 1" > "value 1" row show, hence the number 1 in treeRow.
    Customize_S record = RecordDefaults::newCustomize(Knx);
    record.telegram.list[0].length = length;
    record.telegram.list[0].value = value;
    CustomSetWid *dialog = CustomSetWid::open(record);
    // The dialog's box is the reference: its text, unit included, is what the row and the editor
    // must both show.
    QCOMPARE(child<QAbstractSpinBox>(dialog, QStringLiteral("spinBox_telegram1_value"))->text(), shown);

    QObject owner;
    ProbeTree tree(Knx);
    tree.showRecord(&owner, record);
    QTreeWidgetItem *valueRow = treeRow(tree, {"telegram setting", "telegram %1", "value %1"}, 1);
    QCOMPARE(valueRow->text(1), shown);
    // openEditor returns whatever widget the row edits with; the cast gives null, and the case
    // fails, if that is no spin box.
    auto *editor = qobject_cast<QAbstractSpinBox *>(openEditor(tree, valueRow));
    QVERIFY(editor);
    QCOMPARE(editor->text(), shown);

    // Selecting all and deleting leaves the spin box's unit suffix in place, so typing 21 reads
    // "21" followed by the unit.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, QStringLiteral("21"));
    QCOMPARE(editor->text(), typedShown);
    // 21 is no value of the shortest lengths; the refusal is the editors' own matter.
    if (!takes)
        return;
    // The check on record below shows the tree writes the taken value back into this same local
    // record.
    commit(tree, editor);
    settle();
    QCOMPARE(record.telegram.list[0].value, 21);
    // The row is looked up again rather than reusing valueRow, so the check still holds if the
    // commit rebuilt the rows.
    QCOMPARE(treeRow(tree, {"telegram setting", "telegram %1", "value %1"}, 1)->text(1), typedShown);
}

void tst_RowsAsDialogs::fixedUnitsReadAsTheDialogs_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("box");
    // Four cases per language, each naming the untranslated path of the tree's row and the object
    // name of the dialog's box.
    for (const Language &language : Languages) {
        QTest::addRow("%s, air condition interval", language.name)
            << language.qm << "air condition" << QStringList{"Temperature setting", "interval time:"}
            << "spinBox_auto_change_time_value";
        QTest::addRow("%s, air condition correction", language.name)
            << language.qm << "air condition" << QStringList{"Temperature setting", "correction:"}
            << "spinBox_temperature_correct";
        QTest::addRow("%s, thermostat interval", language.name)
            << language.qm << "thermostat" << QStringList{"Initial", "Interval time"} << "doubleSpinBox_interva_time";
        QTest::addRow("%s, thermostat setpoint", language.name)
            << language.qm << "thermostat" << QStringList{"Setpoint temperature", "Cooling comfort"}
            << "doubleSpinBox_comfort_cool";
    }
}

// Seconds, tenths of a degree and degrees read alike in the row, its editor and the dialog.
void tst_RowsAsDialogs::fixedUnitsReadAsTheDialogs()
{
    QFETCH(QString, qm);
    QFETCH(QString, control);
    QFETCH(QStringList, labels);
    QFETCH(QString, box);
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());

    QObject owner;
    ProbeTree tree(Knx);
    Aircondiction ac = airCondition(Knx);
    Thermostat_S hvac = thermostat();
    QWidget *dialog = nullptr;
    // Both records are built but only one is shown; tree and dialog always get the same record.
    if (control == QLatin1String("thermostat")) {
        tree.showRecord(&owner, hvac);
        dialog = thermostatDialog(hvac);
    } else {
        tree.showRecord(&owner, ac);
        dialog = AircondictionSettingDialog::open(Knx, ac);
    }
    // The dialog's text is taken as it stands, with whatever unit and decimal separator the
    // language gives it.
    const QString shown = child<QAbstractSpinBox>(dialog, box)->text();
    QTreeWidgetItem *valueRow = treeRow(tree, labels);
    QCOMPARE(valueRow->text(1), shown);
    auto *editor = qobject_cast<QAbstractSpinBox *>(openEditor(tree, valueRow));
    QVERIFY(editor);
    QCOMPARE(editor->text(), shown);
}

void tst_RowsAsDialogs::sharedChoicesReadAsTheDialogs_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list"); // the key of the tree's rows
    // Each entry names a window from windows(), a choice box in it and the tree's list key;
    // several boxes share one list, such as length6 in three windows.
    const struct
    {
        const char *window;
        const char *box;
        const char *list;
    } shared[] = {
        {"switch knx", "comboBox_length", "length6"},
        {"switch knx", "comboBox_priority", "priority"},
        {"switch rs485", "comboBox_status", "switch_status"},
        {"dimming rs485", "comboBox_mode", "dim_mode"},
        {"curtain knx", "comboBox_long_press", "en/disable"},
        {"curtain knx", "comboBox_button_type", "curtain_button_type"},
        {"curtain rs485", "comboBox_status", "stop_open_close"},
        {"scene knx", "comboBox_save_scene", "en/disable"},
        {"custom knx", "comboBox_telegram1_length", "length9"},
        {"air condition knx", "comboBox_isCentigrade", "ac_unit"},
        {"air condition knx", "comboBox_is_auto_change", "yes_no"},
        {"air condition knx", "comboBox_temperature_sensor_mode", "ac_temp_getting"},
        {"air condition knx", "comboBox_mode_temperature", "ac_temp_mode"},
        {"air condition knx", "comboBox_mode_power", "ac_power"},
        {"air condition knx", "comboBox_mode_fanspeed", "ac_fanspeed"},
        {"air condition knx", "comboBox_mode", "ac_mode_send_value"},
        {"air condition knx", "comboBox_mode1_custom_feedback_length", "length6"},
        {"air condition rs485", "comboBox_mode", "aircon_mode"},
        {"air condition rs485", "comboBox_speed", "aircon_fanspeed"},
        {"air condition rs485", "comboBox_status", "on_off"},
        {"music knx", "comboBox_power_send_value", "bg_music_power"},
        {"music knx", "comboBox_playstop_send_value", "bg_music_play_stop"},
        {"music knx", "comboBox_mode_send_data", "bg_music_custom_default"},
        {"music knx", "comboBox_prenext_send_value", "bg_music_prenext"},
        {"music knx", "comboBox_volume_send_value", "bg_music_volumn"},
        {"music rs485", "comboBox_mode", "bg_mode"},
        {"music rs485", "comboBox_status", "on_off"},
        {"music rs485", "comboBox_play_status", "bg_play"},
        {"music rs485", "comboBox_audio_source", "bg_source"},
        {"air meter", "comboBox_function_1_1", "meter_function"},
        {"thermostat", "comboBox_system_type", "thermo_system"},
        {"thermostat", "comboBox_share_object", "thermo_share"},
        {"thermostat", "comboBox_isCelsius", "thermo_unit"},
        {"thermostat", "comboBox_switch_enable", "thermo_enable"},
        {"thermostat", "comboBox_init_indoor_outdoor_show", "thermo_show"},
        {"thermostat", "comboBox_init_mode_temperature", "thermo_state"},
        {"thermostat", "comboBox_init_mode_scene", "thermo_mode"},
        {"thermostat", "comboBox_cool_set_length", "length6"},
    };
    // 38 entries in each of three languages give 114 cases.
    for (const Language &language : Languages) {
        for (const auto &entry : shared) {
            QTest::addRow("%s, %s %s", language.name, entry.window, entry.box)
                << language.qm << entry.window << entry.box << entry.list;
        }
    }
}

// Every choice a dialog offers reads as the tree's row shows the same value.
void tst_RowsAsDialogs::sharedChoicesReadAsTheDialogs()
{
    QFETCH(QString, qm);
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, list);
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    // The dialog is opened by its key and left open for cleanup to close.
    QWidget *dialog = windows().value(window)();
    auto *choices = child<QComboBox>(dialog, box);
    // A box with at most one entry would pass the loop below too easily, so more than one is
    // required.
    QVERIFY(choices->count() > 1);
    // The box's item index is taken as the value: the tree's text for value n must equal item n of
    // the box.
    for (int value = 0; value < choices->count(); ++value)
        QCOMPARE(choices->itemText(value), ViewTree::optionText(value, list));
}

void tst_RowsAsDialogs::settingsAreNamedAsInTheDialogs_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("context"); // the dialog's form
    QTest::addColumn<QString>("label");   // beside its box
    QTest::addColumn<QStringList>("row"); // the tree's labels
    // Translation contexts of the two dialogs' forms; each label is their source text, looked up
    // in that context.
    const char *const ac = "AircondictionSettingWidget_knx";
    const char *const hvac = "ThermostatSettingDialog";
    const struct
    {
        const char *window;
        const char *context;
        const char *label;
        // The tree's untranslated labels, which may differ from the dialog's in capitals or a
        // colon, as "Auto Switching" and "Auto switching".
        QStringList row;
    } named[] = {
        {"air condition knx", ac, "unit:", {"Temperature setting", "unit:"}},
        {"air condition knx", ac, "auto switching:", {"Temperature setting", "auto switching:"}},
        {"air condition knx", ac, "interval time:", {"Temperature setting", "interval time:"}},
        {"air condition knx", ac, "correction:", {"Temperature setting", "correction:"}},
        {"thermostat", hvac, "Auto Switching", {"Initial", "Auto switching"}},
        {"thermostat", hvac, "Interval Time", {"Initial", "Interval time"}},
    };
    for (const Language &language : Languages) {
        for (const auto &entry : named) {
            QTest::addRow("%s, %s %s", language.name, entry.window, entry.label)
                << language.qm << entry.window << entry.context << entry.label << entry.row;
        }
    }
}

// A setting the tree and the control's dialog both show goes by one name in each language:
// the German air condition read "Automatisch umschalten" in its dialog and "Automatisch
// wechseln" in the tree. Capitals and a closing colon may differ.
void tst_RowsAsDialogs::settingsAreNamedAsInTheDialogs()
{
    QFETCH(QString, qm);
    QFETCH(QString, window);
    QFETCH(QString, context);
    QFETCH(QString, label);
    QFETCH(QStringList, row);
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    QWidget *dialog = windows().value(window)();
    // The dialog's label is translated in the form's own context, so a translation missing there
    // leaves the English source text to look for.
    const QString dialogName = QCoreApplication::translate(context.toLatin1().constData(), label.toUtf8().constData());
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    // Any label in the dialog may match, but only by its exact text; the failure message names the
    // text looked for.
    QVERIFY2(std::any_of(labels.cbegin(), labels.cend(),
                         [&dialogName](const QLabel *shown) { return shown->text() == dialogName; }),
             qPrintable(QStringLiteral("the dialog shows no label \"%1\"").arg(dialogName)));

    QObject owner;
    ProbeTree tree(Knx);
    Aircondiction ac = airCondition(Knx);
    Thermostat_S hvac = thermostat();
    // The tree shows a record of the dialog's kind, built for the same panel as the ProbeTree.
    if (window == QLatin1String("thermostat"))
        tree.showRecord(&owner, hvac);
    else
        tree.showRecord(&owner, ac);
    // Strips any run of trailing ASCII colons, full-width colons and whitespace; e.g. "interval
    // time:" becomes "interval time".
    static const QRegularExpression closingColon(QStringLiteral("[:\\x{FF1A}\\s]+$"));
    // Case folding after the strip makes "Auto Switching" and "Auto switching:" compare equal.
    const auto name = [](QString text) { return text.remove(closingColon).toCaseFolded(); };
    QCOMPARE(name(treeRow(tree, row)->text(0)), name(dialogName));
}

// QTEST_MAIN builds the application object and runs the private slots in declared order; the moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(tst_RowsAsDialogs)
#include "tst_rowsasdialogs.moc"
