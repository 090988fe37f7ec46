// The thermostat setting dialog: what a filled form hands back on OK, which group addresses
// it checks for which system, how its pages follow the choices made on them, and the faults
// it mends (a failed OK leaving half a record behind, a forced mode undone by the fill, the
// position changed by read-only boxes, ranges that differ from the property tree's).

#include "fields/textfield.h"
#include "thermostat/thermostatsettingdialog.h"

#include "../dialogs/dialogfixture.h"
#include "formfixture.h"
#include "model/fieldranges.h"
#include "model/thermostatrecord.h"
#include "scriptedseams.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <optional>

namespace {

// Exercises ThermostatSettingDialog through its child widgets, found by object name. mSetParameter
// fills the form from a Thermostat_S. Clicking OK either emits eSaveParameter with the rebuilt
// record and then eNeedUpdate, or shows one refusal through the scripted message seam and emits
// nothing. init gives each test a fresh dialog and a fresh ScriptedMessages, and cleanup removes
// any translator speak installed, so one row's language never reaches the next. Records start from
// defaults, on a type 3 panel of 480 by 272 with every object address emptied, or from
// offDefaults, which moves every stored column; the tests cover field round trips, address checks,
// visibility rules and the ranges shared with FieldRanges.
Panel_S knxPanel()
{
    Panel_S p;
    p.panel_type = 3;
    p.panel_size = QSize(480, 272);
    return p;
}

// Empty addresses pass the check (see addressCheck), so a test built on this record meets a
// refusal only from text it types itself.
Thermostat_S defaults()
{
    Thermostat_S r;
    r.panel = knxPanel();
    r.name = QStringLiteral("HVAC");
    r.pos = QPointF(0, 0);
    applyThermostatDefaults(r);
    for (const QString &object : thermostatObjectNames())
        thermostatObject(r, object)->addr = QLatin1String("");
    return r;
}

// Every stored field away from what a new thermostat holds, each within the form's ranges.
Thermostat_S offDefaults()
{
    // Each value stays inside the form's ranges, so no clamping or refusal can hide a dropped
    // field: cool comfort 51 shows as 5.1, and heat protect 50 and cool protect 400 sit on the two
    // ends of the 50–400 setpoint range.
    Thermostat_S r = defaults();
    // A fractional position: spinBox_x shows 12, yet OK must still hand back 12.7.
    r.pos = QPointF(12.7, 30.2);
    r.system_control_type = 2;
    r.heat_cool_share_object = 1;
    r.temperature_sensor_type = 0;
    r.temperature_sensor_period = 45;
    r.temperature_sensor_correction = -3;
    r.humidity_sensor_type = 0;
    r.humidity_sensor_period = 20;
    r.humidity_sensor_correction = -7;
    r.init_is_celsius = 0;
    r.init_timer_enable = 0;
    r.init_timer_period = 125;
    r.init_show_indoor_oudoor = 1;
    r.init_mode_temperature = 1;
    r.init_mode_scene = 3;
    r.setpoint_value_cool_comfort = 51;
    r.setpoint_value_cool_standby = 262;
    r.setpoint_value_cool_night = 333;
    r.setpoint_value_cool_protect = 400;
    r.setpoint_value_heat_comfort = 215;
    r.setpoint_value_heat_standby = 181;
    r.setpoint_value_heat_night = 170;
    r.setpoint_value_heat_protect = 50;
    r.heat_control_type = 1;
    r.heat_continuous_control_para_index = 4;
    r.heat_continuous_proportional_range = 55;
    r.heat_continuous_reset_time = 200;
    r.heat_continuous_min_value = 12;
    r.heat_continuous_max_value = 85;
    r.heat_continuous_variation_value = 120;
    r.heat_continuous_send_period = 30;
    r.heat_pwm_control_para_index = 3;
    r.heat_pwm_proportional_range = 60;
    r.heat_pwm_reset_time = 100;
    r.heat_pwm_min_value = 5;
    r.heat_pwm_max_value = 90;
    r.heat_pwm_send_period = 20;
    r.cool_control_type = 1;
    r.cool_continuous_control_para_index = 2;
    r.cool_continuous_proportional_range = 45;
    r.cool_continuous_reset_time = 120;
    r.cool_continuous_min_value = 3;
    r.cool_continuous_max_value = 95;
    r.cool_continuous_variation_value = 9;
    r.cool_continuous_send_period = 40;
    r.cool_pwm_control_para_index = 1;
    r.cool_pwm_proportional_range = 70;
    r.cool_pwm_reset_time = 255;
    r.cool_pwm_min_value = 20;
    r.cool_pwm_max_value = 80;
    r.cool_pwm_send_period = 15;
    r.share_control_type = 1;
    r.share_continuous_heat_control_para_index = 2;
    r.share_continuous_heat_proportional_range = 35;
    r.share_continuous_heat_reset_time = 90;
    r.share_continuous_heat_min_value = 10;
    r.share_continuous_heat_max_value = 75;
    r.share_continuous_cool_control_para_index = 1;
    r.share_continuous_cool_proportional_range = 25;
    r.share_continuous_cool_reset_time = 60;
    r.share_continuous_cool_min_value = 8;
    r.share_continuous_cool_max_value = 71;
    r.share_continuous_variation_value = 12;
    r.share_continuous_send_period = 200;
    r.share_pwm_cool_control_para_index = 2;
    r.share_pwm_cool_proportional_range = 90;
    r.share_pwm_cool_reset_time = 30;
    r.share_pwm_cool_min_value = 30;
    r.share_pwm_cool_max_value = 99;
    r.share_pwm_heat_control_para_index = 1;
    r.share_pwm_heat_proportional_range = 15;
    r.share_pwm_heat_reset_time = 240;
    r.share_pwm_heat_min_value = 1;
    r.share_pwm_heat_max_value = 72;
    r.share_pwm_send_period = 255;
    r.cool_heat_distans = 55;
    r.pi_delay_setpoint = 9;
    r.fan_mode_auto_enable = 0;
    r.fanspeed_worktype = 1;
    r.rh_worktype = 1;
    r.fanspeed_value_auto_send_enable = false;
    // Objects: a length three codes on, and a value one up that still fits that length.
    int i = 0;
    for (const QString &name : thermostatObjectNames()) {
        ThermostatObject_S &object = *thermostatObject(r, name);
        // Each object gets its own address, main group i mod 16, middle group i mod 8 and sub
        // group i + 1: i = 0 gives 0/0/1, never 0/0/0, and i = 17 gives 1/1/18.
        object.addr = QStringLiteral("%1/%2/%3").arg(i % 16).arg(i % 8).arg(i + 1);
        // Moves the length index three places round the six lengths, for example 4 (1 Byte) to 1
        // (2 Bit) and 5 (2 Byte) to 2 (4 Bit), so every object's length leaves its default.
        object.length = (object.length + 3) % 6;
        // Wraps at the new length's maximum plus one: under 2 Bit (maximum 3) a value of 0 becomes
        // 1 and a value of 3 becomes 0.
        object.value = (object.value + 1) % (FieldRanges::objectValue(object.length).maximum + 1);
        ++i;
    }
    return r;
}

// A shipped translation file.
QString translation(const char *file)
{
    // Joins the build's PANELCONFIG_BIN_DIR with language_qm and the file name; if the file is not
    // there, speak returns false and the row fails.
    return QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + QLatin1String(file);
}

} // namespace

// Every slot runs between init and cleanup on a dialog of its own; the helpers look widgets up by
// object name, so renaming a widget in the form breaks the tests that name it.
class tst_SettingDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionShowsACoolingThermostat();
    void everyFieldGoesOutAsItCameIn();
    void editedFieldsAreStored();
    void choiceOutsideItsListIsKept_data();
    void choiceOutsideItsListIsKept();
    void addressCheck_data();
    void addressCheck();
    void typedAddressStaysAndIsRefusedAtOk();
    void firstBadAddressStopsOk();
    void checkOrderFollowsTheSystem_data();
    void checkOrderFollowsTheSystem();
    void cancelAndCloseEmitNothing();
    void okEmitsSaveBeforeUpdate();
    void speaksTheChosenLanguage_data();
    void speaksTheChosenLanguage();
    void refusalTellsEveryFieldApart_data();
    void refusalTellsEveryFieldApart();
    void refusalNamesTheObjectHalfAndTheControlType_data();
    void refusalNamesTheObjectHalfAndTheControlType();
    void refusedHiddenStatusShowsWithItsHeading();

    void systemTypeMatrix_data();
    void systemTypeMatrix();
    void shareChoiceUnderBothSides();
    void choiceRules_data();
    void choiceRules();
    void piControlTypeSwitchesItsPage();
    void listRowShowsItsPage();
    void valueRangeFollowsLength_data();
    void valueRangeFollowsLength();
    void smallerLengthKeepsTheValueRefused();

    void singleModeSystemKeepsItsOwnInitialMode_data();
    void singleModeSystemKeepsItsOwnInitialMode();
    void refusedOkLeavesNothingBehind();
    void positionLeavesAsItCame();
    void rangesAreThePropertyTreeRanges();

private:
    // Owned here and deleted in cleanup; speak may replace it partway through a test, so the
    // helpers read it again on each call.
    ThermostatSettingDialog *m_dialog = nullptr;
    // Owned and recreated for each test; tests read shown, count() and lastText() from it to see
    // what the dialog reported.
    Testing::ScriptedMessages *m_messages = nullptr;

    template <class T>
    T *w(const QString &name) const
    {
        return FormFixture::child<T>(m_dialog, name);
    }
    QWidget *widget(const QString &name) const { return w<QWidget>(name); }
    // Empty when every shown name is visible and every hidden name hidden; otherwise text naming
    // the mismatches, which is passed to QVERIFY2 as its message.
    QString wrongVisibility(const QStringList &shown, const QStringList &hidden) const
    {
        return FormFixture::wrongVisibility(m_dialog, shown, hidden);
    }
    // Rows of the page list; the tests rely on rows 5, 6 and 7 following the cooling, heating and
    // shared choices.
    QListWidgetItem *listRow(int row) const { return w<QListWidget>(QStringLiteral("listWidget"))->item(row); }
    // setCurrentIndex emits a change only when the index moves, which is why several tests first
    // choose another index.
    void select(const QString &combo, int index) { w<QComboBox>(combo)->setCurrentIndex(index); }
    // setText skips keyboard input; typedAddressStaysAndIsRefusedAtOk uses keyClicks where
    // keystrokes matter.
    void type(const QString &edit, const QString &text) { w<QLineEdit>(edit)->setText(text); }
    // Clicks OK; the record emitted, if any.
    std::optional<Thermostat_S> ok();
    // The dialog built anew in the language of a translation file (English for none): the
    // form is translated once, when it is built. False when the file does not load.
    bool speak(const QString &qm);
    // Reused for every language; cleanup removes it whether or not it was installed.
    QTranslator m_translator;
};

// Each test starts from a dialog with no record set and no recorded messages.
void tst_SettingDialog::init()
{
    m_messages = new Testing::ScriptedMessages;
    // A misnamed object or handler would warn while the form connects by name.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
    // Built after failOnWarning, so a warning raised while the form is built fails this test.
    m_dialog = new ThermostatSettingDialog;
}

void tst_SettingDialog::cleanup()
{
    // The translator comes off before the dialog is deleted, so the next init builds in English.
    QCoreApplication::removeTranslator(&m_translator);
    delete m_dialog;
    m_dialog = nullptr;
    delete m_messages;
    m_messages = nullptr;
}

std::optional<Thermostat_S> tst_SettingDialog::ok()
{
    // Attached just before the click, so only this click's emission is counted; no emission means
    // the dialog refused OK.
    QSignalSpy saved(m_dialog, &ThermostatSettingDialog::eSaveParameter);
    w<QPushButton>(QStringLiteral("pushButton_ok"))->click();
    if (saved.isEmpty())
        return std::nullopt;
    // The first emission's first argument is the record; it must be registered with QVariant for
    // value<Thermostat_S>() to return it.
    return saved.first().first().value<Thermostat_S>();
}

bool tst_SettingDialog::speak(const QString &qm)
{
    // An empty name loads nothing and leaves the texts as written in the form.
    if (!qm.isEmpty()) {
        if (!m_translator.load(qm))
            return false;
        QCoreApplication::installTranslator(&m_translator);
    }
    // The form is translated only when built, so the dialog is rebuilt; any record set on the old
    // one is gone, and callers call mSetParameter afterwards.
    delete m_dialog;
    m_dialog = new ThermostatSettingDialog;
    return true;
}

void tst_SettingDialog::constructionShowsACoolingThermostat()
{
    // Before any record is set, the form starts as a cooling thermostat: the lists below check
    // cooling widgets shown and heating and shared ones hidden.
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Thermostat setting"));
    // Close and minimize, no maximize or help button (Qt adds the system menu itself).
    const Qt::WindowFlags hints = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint
                                  | Qt::MSWindowsFixedSizeDialogHint;
    // Masked compare: all required hints must be set, while other flags Qt adds are not checked.
    QCOMPARE(m_dialog->windowFlags() & hints, hints);
    QVERIFY(!(m_dialog->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
    QVERIFY(m_dialog->isWindow());

    const QStringList hidden {"label_indoor_temperature_sensor", "spinBox_humidity_sensor_period",
                              "spinBox_humidity_sensor_correction", "comboBox_share_object", "label_comfort_heat",
                              "doubleSpinBox_protect_heat", "group_minimum_distance", "label_cool_status_title",
                              "spinBox_cool_status_value", "groupBox_object_heat_temperature_set",
                              "groupBox_object_coolheat_share_temperature_set", "groupBox_object_heating",
                              "groupBox_object_cool_pwm", "groupBox_object_heat_continuous", "groupBox_object_heat_pwm",
                              "groupBox_object_share_continuous", "groupBox_object_share_pwm",
                              "spinBox_cool_continuous_range", "label_heat_pwm_time",
                              "spinBox_coolheat_heat_continuous_time", "label_coolheat_cool_pwm_range",
                              "groupBox_object_heat_protect_temperature", "groupBox_object_fan_auto",
                              "groupBox_object_fan_manual"};
    const QStringList shown {"label_comfort_cool", "doubleSpinBox_night_cool", "groupBox_object_cool_temperature_set",
                             "groupBox_object_cooling", "label_133", "groupBox_object_cool_continuous",
                             "groupBox_object_cool_standby_temperature", "doubleSpinBox_indoor_temperature_correction",
                             "label_heat_status_title", "doubleSpinBox_interva_time"};
    const QString wrong = wrongVisibility(shown, hidden);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // Row 5 follows the cooling choice; rows 6 and 7 stay hidden for a cooling system.
    QVERIFY(!listRow(5)->isHidden());
    QVERIFY(listRow(6)->isHidden());
    QVERIFY(listRow(7)->isHidden());
    // Each control page shows what its control type shows.
    QCOMPARE(w<QStackedWidget>(QStringLiteral("stackedWidget_pi_heat"))->currentIndex(), 0);
    QVERIFY(!widget(QStringLiteral("comboBox_humidity_sensor_type"))->isEnabled());
    QVERIFY(widget(QStringLiteral("comboBox_init_mode_temperature"))->isEnabled());

    // Every address edit is a group address field.
    int edits = 0;
    // Only edits named lineEdit_ are counted, so the line edits inside spin boxes and combo boxes
    // are skipped; there must be 50, each with the KnxGroupAddress rule.
    for (const QLineEdit *edit : m_dialog->findChildren<QLineEdit *>()) {
        if (!edit->objectName().startsWith(QLatin1String("lineEdit_")))
            continue;
        ++edits;
        QVERIFY(TextField::of(edit));
        QCOMPARE(TextField::of(edit)->rule(), TextField::KnxGroupAddress);
    }
    QCOMPARE(edits, 50);
}

void tst_SettingDialog::everyFieldGoesOutAsItCameIn()
{
    // A round trip: a record that differs from defaults in every column goes in through
    // mSetParameter and must come out equal on OK, so a field the dialog drops, rounds or resets
    // fails the comparison.
    const Thermostat_S record = offDefaults();
    // The fixture really moves every stored field.
    const QVariantList fresh = thermostatColumnValues(defaults(), 0);
    const QVariantList moved = thermostatColumnValues(record, 0);
    const QStringList columns = thermostatColumnNames();
    // Compares from column 1 on; column 0 is not required to move.
    for (int c = 1; c < columns.size(); ++c)
        QVERIFY2(fresh.at(c) != moved.at(c), qPrintable(columns.at(c)));

    m_dialog->mSetParameter(record);
    // Stored tenths are shown in units: 51 as 5.1 and the sensor correction -3 as -0.3; system 2
    // reads as "Cooling and Heating".
    QCOMPARE(w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_comfort_cool"))->value(), 5.1);
    QCOMPARE(w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_indoor_temperature_correction"))->value(), -0.3);
    QCOMPARE(w<QComboBox>(QStringLiteral("comboBox_system_type"))->currentText(), QStringLiteral("Cooling and Heating"));
    // The x box shows 12 for 12.7 and takes the panel width, 480, as its maximum, while y cannot
    // be edited.
    QCOMPARE(w<QSpinBox>(QStringLiteral("spinBox_x"))->value(), 12);
    QCOMPARE(w<QSpinBox>(QStringLiteral("spinBox_x"))->maximum(), 480);
    QVERIFY(!widget(QStringLiteral("spinBox_y"))->isEnabled());

    const std::optional<Thermostat_S> saved = ok();
    QVERIFY(saved);
    QCOMPARE(*saved, record);
    // A successful OK also accepts the dialog.
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void tst_SettingDialog::choiceOutsideItsListIsKept_data()
{
    // Stored choices past the end of their combo lists must come back unchanged, not moved to an
    // index the list holds.
    QTest::addColumn<Thermostat_S>("record");
    Thermostat_S fan = offDefaults();
    fan.fanspeed_worktype = 9;
    QTest::newRow("fan speed work type 9") << fan;
    Thermostat_S humidity = offDefaults();
    humidity.rh_worktype = 4;
    QTest::newRow("humidity work type 4") << humidity;
    Thermostat_S control = offDefaults();
    control.cool_pwm_control_para_index = 12;
    QTest::newRow("control parameter 12") << control;
    // The value of a length the list does not hold has no range to be cut to.
    Thermostat_S length = offDefaults();
    ThermostatObject_S &object = *thermostatObject(length, QStringLiteral("button_mode_cool_set"));
    object.length = 9;
    object.value = 3;
    QTest::newRow("object length 9") << length;
}

void tst_SettingDialog::choiceOutsideItsListIsKept()
{
    // The record goes through the form unchanged, so every out-of-list value must still be in the
    // emitted record.
    QFETCH(Thermostat_S, record);
    m_dialog->mSetParameter(record);
    const std::optional<Thermostat_S> saved = ok();
    QVERIFY(saved);
    QCOMPARE(*saved, record);
}

void tst_SettingDialog::editedFieldsAreStored()
{
    // A heating-and-cooling record with fan auto mode on, so the heating, minimum distance and fan
    // auto widgets are in use.
    Thermostat_S record = defaults();
    record.system_control_type = 2;
    record.fan_mode_auto_enable = 1;
    m_dialog->mSetParameter(record);

    // Units are converted back to stored tenths: 7.0 to 70, -0.3 to -3 and the 5.1 distance to 51.
    w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_night_heat"))->setValue(7.0);
    w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_indoor_temperature_correction"))->setValue(-0.3);
    w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_minimum_distance_temperature"))->setValue(5.1);
    select(QStringLiteral("comboBox_fanspeed_auto_send"), 0);
    select(QStringLiteral("comboBox_heat_pi_control_type"), 1);
    w<QSpinBox>(QStringLiteral("spinBox_heat_pwm_period"))->setValue(99);
    // Typed with dots and stored with slashes, 2.3.4 becomes 2/3/4.
    type(QStringLiteral("lineEdit_heat_status_addr"), QStringLiteral("2.3.4"));
    // The length goes to 1 Byte before the value is set, because setValue clamps to the current
    // maximum and a smaller length would cut 200.
    select(QStringLiteral("comboBox_heat_status_length"), 4);
    w<QSpinBox>(QStringLiteral("spinBox_heat_status_value"))->setValue(200);
    type(QStringLiteral("lineEdit_fanmode_manual_status_addr"), QStringLiteral("3/4/5"));
    type(QStringLiteral("lineEdit_fanspeed_set_addr"), QStringLiteral("4/5/6"));

    const std::optional<Thermostat_S> saved = ok();
    QVERIFY(saved);
    QCOMPARE(saved->setpoint_value_heat_night, 70);
    QCOMPARE(saved->temperature_sensor_correction, -3);
    QCOMPARE(saved->cool_heat_distans, 51);
    QCOMPARE(saved->fanspeed_value_auto_send_enable, false);
    QCOMPARE(saved->heat_control_type, 1);
    QCOMPARE(saved->heat_pwm_send_period, 99);
    // The object is compared whole as address, length and value, all taken from the same three
    // widgets.
    QCOMPARE(saved->objects.modes.button_mode_heat.status, (ThermostatObject_S {QStringLiteral("2/3/4"), 4, 200}));
    QCOMPARE(saved->objects.modes.obj_fan_mode_manual.status.addr, QStringLiteral("3/4/5"));
    // An address-only object keeps its stored length and value.
    QCOMPARE(saved->objects.modes.button_fanspeed.set,
             (ThermostatObject_S {QStringLiteral("4/5/6"), record.objects.modes.button_fanspeed.set.length,
                                  record.objects.modes.button_fanspeed.set.value}));
    // An empty edit stores the empty text, which the panel database keeps apart from NULL.
    QVERIFY(!saved->objects.measure.temperature_indoor_status.addr.isNull());
    QVERIFY(saved->objects.measure.temperature_indoor_status.addr.isEmpty());
}

void tst_SettingDialog::addressCheck_data()
{
    // Each row is the typed text, whether OK accepts it, and the address stored when it does.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("stored");

    // Accepted groups run main 0–15, middle 0–7 and sub 0–255; leading zeros and blanks are
    // refused, and so is 0/0/0 with either separator.
    QTest::newRow("dots read as slashes") << "1.2.3" << true << "1/2/3";
    QTest::newRow("highest groups") << "15/7/255" << true << "15/7/255";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("main group 16") << "16/0/0" << false << "";
    QTest::newRow("middle group 8") << "1/8/0" << false << "";
    QTest::newRow("sub group 256") << "1/2/256" << false << "";
    QTest::newRow("leading zero") << "01/2/3" << false << "";
    QTest::newRow("trailing blank") << "1/2/3 " << false << "";
    QTest::newRow("all zero") << "0/0/0" << false << "";
    QTest::newRow("all zero with dots") << "0.0.0" << false << "";
}

void tst_SettingDialog::addressCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, passes);
    QFETCH(QString, stored);

    Thermostat_S record = defaults();
    // The stored address differs from every typed one, so a passing row shows the typed text
    // replaced it, the empty text included.
    record.objects.measure.temperature_indoor_status.addr = QStringLiteral("9/9/9");
    m_dialog->mSetParameter(record);
    type(QStringLiteral("lineEdit_object_indoor_temperature_addr"), typed);
    QCOMPARE(w<QLineEdit>(QStringLiteral("lineEdit_object_indoor_temperature_addr"))->text(), typed);

    const std::optional<Thermostat_S> saved = ok();
    QCOMPARE(bool(saved), passes);
    if (passes) {
        QCOMPARE(saved->objects.measure.temperature_indoor_status.addr, stored);
        QVERIFY(m_messages->shown.isEmpty());
        return;
    }
    // A refusal is exactly one Information message with this title, and the dialog neither accepts
    // nor rejects.
    QCOMPARE(m_messages->count(Testing::ShownMessage::Information), 1);
    QCOMPARE(m_messages->shown.last().title, QStringLiteral("Address not accepted"));
    // Named by its page, its box, the heading over its rows and its label.
    const QString name = QStringLiteral("Object for measurement > Indoor temperature > Status > \"Addr.\"");
    QVERIFY2(m_messages->lastText().startsWith(name), qPrintable(m_messages->lastText()));
    // The edit keeps what was typed, and the dialog stays open.
    QCOMPARE(w<QLineEdit>(QStringLiteral("lineEdit_object_indoor_temperature_addr"))->text(), typed);
    QCOMPARE(m_dialog->result(), 0);
}

void tst_SettingDialog::typedAddressStaysAndIsRefusedAtOk()
{
    m_dialog->mSetParameter(defaults());
    auto *edit = w<QLineEdit>(QStringLiteral("lineEdit_cool_set_addr"));
    // Every key stays, a main group of 16 and a letter too: a key dropped would join the
    // digits around it into another address.
    QTest::keyClicks(edit, QStringLiteral("16"));
    QCOMPARE(edit->text(), QStringLiteral("16"));
    QTest::keyClicks(edit, QStringLiteral(".x2"));
    QCOMPARE(edit->text(), QStringLiteral("16.x2"));

    // The refusal names the Cooling box and quotes the text as typed, not converted to slashes.
    QVERIFY(!ok());
    QVERIFY(m_messages->lastText().contains(QLatin1String("Cooling > ")));
    QVERIFY(m_messages->lastText().contains(QLatin1String("\"16.x2\"")));
    QCOMPARE(edit->text(), QStringLiteral("16.x2"));

    // Cleared and retyped, the dotted form passes and is stored with slashes.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1.2.3"));
    const std::optional<Thermostat_S> saved = ok();
    QVERIFY(saved);
    QCOMPARE(saved->objects.modes.button_mode_cool.set.addr, QStringLiteral("1/2/3"));
}

void tst_SettingDialog::firstBadAddressStopsOk()
{
    // Both edits are out of range, and the indoor temperature one comes first in the check.
    m_dialog->mSetParameter(defaults());
    type(QStringLiteral("lineEdit_object_indoor_temperature_addr"), QStringLiteral("0/0/0"));
    type(QStringLiteral("lineEdit_object_humidity_addr"), QStringLiteral("1/8/0"));
    // Spied before the click: a refused OK must not emit eNeedUpdate either.
    QSignalSpy update(m_dialog, &ThermostatSettingDialog::eNeedUpdate);
    QVERIFY(!ok());
    QCOMPARE(update.count(), 0);
    // Only the first failing object is reported.
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(m_messages->lastText().contains(QLatin1String("Indoor temperature")));
}

void tst_SettingDialog::checkOrderFollowsTheSystem_data()
{
    // Each row sets system (0 cooling, 1 heating, 2 both), the share choice, fan auto mode and fan
    // speed work type, and names an edit with its record object.
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("share");
    QTest::addColumn<int>("fanAuto");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("box");  // the group box title a refusal names; empty: not checked
    QTest::addColumn<int>("fanLevels");

    // fanLevels defaults to 0, the one-object fan speed type; rows that need an object per speed
    // pass 1.
    auto row = [](const char *name, int system, int share, int fanAuto, const char *edit, const char *object,
                  const char *box, int fanLevels = 0) {
        QTest::newRow(name) << system << share << fanAuto << QString::fromLatin1(edit)
                            << QString::fromLatin1(object) << QString::fromLatin1(box) << fanLevels;
    };
    row("cooling: heating object", 0, 0, 1, "lineEdit_heat_set_addr", "button_mode_heat_set", "");
    row("cooling: hidden cooling status", 0, 0, 1, "lineEdit_cool_status_addr", "button_mode_cool_status", "");
    row("cooling: shared setting", 0, 1, 1, "lineEdit_coolheat_share_temperature_set_addr", "share_temperature_set", "");
    row("cooling: cooling PWM", 0, 0, 1, "lineEdit_cool_pwm_addr", "obj_pi_cool_pwm_set", "Cooling PWM control");
    row("cooling: cooling setpoint", 0, 0, 1, "lineEdit_cool_night_addr", "obj_setpoint_status_cool_night",
        "Cooling night temperature");
    row("heating: cooling object", 1, 0, 1, "lineEdit_cool_set_addr", "button_mode_cool_set", "");
    // A heating thermostat checks its heating status although the form keeps it hidden, see
    // refusedHiddenStatusShowsWithItsHeading.
    row("heating: hidden heating status", 1, 0, 1, "lineEdit_heat_status_addr", "button_mode_heat_status", "Heating");
    row("heating: cooling setpoint", 1, 0, 1, "lineEdit_cool_comfort_addr", "obj_setpoint_status_cool_comfort", "");
    row("both separate: shared setting", 2, 0, 1, "lineEdit_coolheat_share_temperature_set_addr",
        "share_temperature_set", "");
    row("both separate: shared PWM", 2, 0, 1, "lineEdit_share_pwm_addr", "obj_pi_share_pwm_set", "");
    row("both separate: cooling status", 2, 0, 1, "lineEdit_cool_status_addr", "button_mode_cool_status", "Cooling");
    row("both separate: heating continuous", 2, 0, 1, "lineEdit_heat_continuous_addr", "obj_pi_heat_continuous_set",
        "Heating continuous control");
    row("both shared: heating continuous", 2, 1, 1, "lineEdit_heat_continuous_addr", "obj_pi_heat_continuous_set", "");
    row("both shared: cooling setting", 2, 1, 1, "lineEdit_cool_temperature_set_addr", "cool_temperature_set", "");
    row("both shared: shared setting", 2, 1, 1, "lineEdit_coolheat_share_temperature_set_addr",
        "share_temperature_set", "Temperature setting");
    row("both shared: heating setpoint", 2, 1, 1, "lineEdit_heat_protect_addr", "obj_setpoint_status_heat_protect",
        "Heating protection temperature");
    row("fan auto off: manual mode", 0, 0, 0, "lineEdit_fanmode_manual_set_addr", "obj_fan_mode_manual_set", "");
    row("fan auto off: auto mode", 0, 0, 0, "lineEdit_fanmode_auto_status_addr", "button_fan_mode_auto_status", "");
    row("fan auto on: auto mode", 0, 0, 1, "lineEdit_fanmode_auto_status_addr", "button_fan_mode_auto_status",
        "Fan Mode Auto");
    row("fan auto on: manual mode", 1, 0, 1, "lineEdit_fanmode_manual_set_addr", "obj_fan_mode_manual_set",
        "Fan Mode Manual");
    // The fan speeds go by one object or by one object per speed, never both.
    row("fan object per speed: fan speed off", 0, 0, 0, "lineEdit_fanspeed_off_status_addr",
        "obj_fanspeed_lvl0_status", "Fan speed off setting", 1);
    row("fan object per speed: one-object fan speed", 1, 0, 0, "lineEdit_fanspeed_status_addr",
        "button_fanspeed_status", "", 1);
    row("one fan object: fan speed off", 0, 0, 0, "lineEdit_fanspeed_off_status_addr", "obj_fanspeed_lvl0_status", "");
    row("one fan object: one-object fan speed", 1, 0, 0, "lineEdit_fanspeed_status_addr", "button_fanspeed_status",
        "Fan Speed");
    row("any system: mode object", 2, 1, 0, "lineEdit_standby_status_addr", "button_mode_standby_status",
        "Mode Standby");
    row("any system: PI control disable", 0, 0, 0, "lineEdit_pi_ctrl_disable_status_addr",
        "obj_pi_auto_disable_status", "PI control disable");
}

void tst_SettingDialog::checkOrderFollowsTheSystem()
{
    QFETCH(int, system);
    QFETCH(int, share);
    QFETCH(int, fanAuto);
    QFETCH(QString, edit);
    QFETCH(QString, object);
    QFETCH(QString, box);
    QFETCH(int, fanLevels);

    Thermostat_S record = defaults();
    record.system_control_type = system;
    // Heating starts in heating mode and the other systems in cooling mode, so the fill has no
    // mode to force.
    record.init_mode_temperature = system == 1 ? 1 : 0;
    record.heat_cool_share_object = share;
    record.fan_mode_auto_enable = fanAuto;
    record.fanspeed_worktype = fanLevels;
    // Length 1 (2 Bit) with value 2, inside its 0–3 range, so an unchecked object can be compared
    // whole.
    const ThermostatObject_S stored {QStringLiteral("4/4/4"), 1, 2};
    *thermostatObject(record, object) = stored;
    m_dialog->mSetParameter(record);
    // Where the object shows its length, a new one is chosen too.
    QString lengthName = edit;
    // For example lineEdit_cool_status_addr becomes comboBox_cool_status_length; only an enabled
    // combo is moved, to 4 (1 Byte).
    lengthName.replace(QLatin1String("lineEdit_"), QLatin1String("comboBox_")).replace(QLatin1String("_addr"), QLatin1String("_length"));
    if (auto *length = m_dialog->findChild<QComboBox *>(lengthName); length && length->isEnabled())
        length->setCurrentIndex(4);

    // Main group 16 is out of range, so a checked object refuses OK.
    type(edit, QStringLiteral("16/0/0"));
    std::optional<Thermostat_S> saved = ok();
    if (box.isEmpty()) {
        // Outside the order: neither a refusal nor a change, whatever the edit holds.
        QVERIFY(saved);
        // Address, length and value all equal what was stored, even though the edit and perhaps
        // the length combo were changed.
        QCOMPARE(*thermostatObject(*saved, object), stored);
        type(edit, QStringLiteral("5/5/5"));
        saved = ok();
        QVERIFY(saved);
        QCOMPARE(*thermostatObject(*saved, object), stored);
        return;
    }
    QVERIFY(!saved);
    // The box title sits between separators, such as " > Cooling PWM control > ".
    QVERIFY2(m_messages->lastText().contains(QStringLiteral(" > %1 > ").arg(box)), qPrintable(m_messages->lastText()));
    type(edit, QStringLiteral("5/5/5"));
    saved = ok();
    QVERIFY(saved);
    // Only the address is compared, since the length combo may have moved.
    QCOMPARE(thermostatObject(*saved, object)->addr, QStringLiteral("5/5/5"));
}

void tst_SettingDialog::cancelAndCloseEmitNothing()
{
    // A system change made before Cancel must not reach anyone: Cancel rejects, and closing the
    // window afterwards emits neither signal.
    Thermostat_S record = defaults();
    m_dialog->mSetParameter(record);
    select(QStringLiteral("comboBox_system_type"), 2);
    QSignalSpy saved(m_dialog, &ThermostatSettingDialog::eSaveParameter);
    QSignalSpy update(m_dialog, &ThermostatSettingDialog::eNeedUpdate);

    w<QPushButton>(QStringLiteral("pushButton_cancel"))->click();
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    // Shown again so close() has a visible window to close; close() returns true when the close is
    // accepted.
    m_dialog->show();
    QVERIFY(m_dialog->close());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(update.count(), 0);
}

void tst_SettingDialog::okEmitsSaveBeforeUpdate()
{
    m_dialog->mSetParameter(defaults());
    QStringList emitted;
    // The lambdas append in emission order, so the list shows eSaveParameter arriving before
    // eNeedUpdate.
    connect(m_dialog, &ThermostatSettingDialog::eSaveParameter, this, [&emitted] { emitted << QStringLiteral("save"); });
    connect(m_dialog, &ThermostatSettingDialog::eNeedUpdate, this, [&emitted] { emitted << QStringLiteral("update"); });
    w<QPushButton>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(emitted, QStringList({"save", "update"}));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void tst_SettingDialog::speaksTheChosenLanguage_data()
{
    // Per language: the translation file (empty for English), the first list row, the text shown
    // for system 1, and pieces the 0/0/0 refusal must contain.
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("refusal"); // the box of the refused field, then why

    QTest::newRow("english") << QString() << "General Setting" << "Heating"
        << QStringList {"Indoor temperature > ", "the panel cannot use the group address 0/0/0."};
    QTest::newRow("chinese") << translation("tr_SC.qm") << "常规设置"
                             << "制热" << QStringList{"室内温度 > ", "面板不能使用组地址 0/0/0。"};
    QTest::newRow("german") << translation("tr_de.qm") << "Allgemeine Einstellungen"
                            << "Heizen"
                            << QStringList{"Innentemperatur > ",
                                           "Das Panel kann die Gruppenadresse 0/0/0 nicht verwenden."};
}

void tst_SettingDialog::speaksTheChosenLanguage()
{
    QFETCH(QString, qm);
    QFETCH(QString, firstRow);
    QFETCH(QString, system);
    QFETCH(QStringList, refusal);

    // The dialog is rebuilt in the row's language before the record is set.
    QVERIFY(speak(qm));
    Thermostat_S record = defaults();
    record.system_control_type = 1;
    m_dialog->mSetParameter(record);

    QCOMPARE(listRow(0)->text(), firstRow);
    QCOMPARE(w<QComboBox>(QStringLiteral("comboBox_system_type"))->currentText(), system);
    // Units stay as they are written.
    QCOMPARE(w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_comfort_heat"))->suffix(), QStringLiteral("(℃)"));
    // Typed with dots, yet every language's refusal quotes the address as 0/0/0.
    type(QStringLiteral("lineEdit_object_indoor_temperature_addr"), QStringLiteral("0.0.0"));
    QVERIFY(!ok());
    for (const QString &part : refusal)
        QVERIFY2(m_messages->lastText().contains(part), qPrintable(m_messages->lastText()));
}

void tst_SettingDialog::refusalTellsEveryFieldApart_data()
{
    QTest::addColumn<QString>("qm");
    QTest::newRow("english") << QString();
    QTest::newRow("chinese") << translation("tr_SC.qm");
    QTest::newRow("german") << translation("tr_de.qm");
}

// Every pair of fields, shown or hidden by the system chosen (OK checks some hidden ones and
// shows them when it refuses one), is named apart: the set and status objects of a box, the
// continuous and PWM parameters of a control, the shared control's heating and cooling sides.
void tst_SettingDialog::refusalTellsEveryFieldApart()
{
    // offDefaults makes every field hold its own value; any name DialogFixture::sharedFieldNames
    // returns fails the row, one per line.
    QFETCH(QString, qm);
    QVERIFY(speak(qm));
    m_dialog->mSetParameter(offDefaults());
    const QStringList shared = DialogFixture::sharedFieldNames(m_dialog);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

void tst_SettingDialog::refusalNamesTheObjectHalfAndTheControlType_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<int>("controlType");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");

    // Named as the installer sees them: the heading over the object's half, the control type
    // chosen above the parameters.
    const QString cooling = QStringLiteral("Object for cooling/heating > Cooling > ");
    // Each row types text that its field refuses: "1/2" has only two groups, 70000 is above even
    // the 2 Byte maximum of 65535, and 101 is given to a value labelled in %.
    QTest::newRow("setting address") << QString() << 0 << "lineEdit_cool_set_addr"
                                     << "1/2" << cooling + "Setting > \"Addr.\"";
    QTest::newRow("status address") << QString() << 0 << "lineEdit_cool_status_addr"
                                    << "1/2" << cooling + "Status > \"Addr.\"";
    QTest::newRow("status value") << QString() << 0 << "spinBox_cool_status_value"
                                  << "70000" << cooling + "Status > \"Value\"";
    QTest::newRow("fan speed status") << QString() << 0 << "lineEdit_fanspeed_1_status_addr"
                                      << "1/2"
                                      << "Object for fan > Fan speed 1 setting > status > \"Addr.\"";
    QTest::newRow("continuous parameter")
        << QString() << 0 << "spinBox_cool_continuous_min_value"
        << "101"
        << "Cooling control > Cooling > continuous PI control > \"Minimum control value in %\"";
    QTest::newRow("PWM parameter")
        << QString() << 1 << "spinBox_cool_pwm_min_value"
        << "101"
        << "Cooling control > Cooling > switching PI control > \"Minimum control value in %\"";
    const QString german = translation("tr_de.qm");
    QTest::newRow("german status address")
        << german << 0 << "lineEdit_cool_status_addr"
        << "1/2" << QString::fromUtf8("Objekte für Kühlen/Heizen > Kühlen > Status > „Adr.“");
    QTest::newRow("german PWM parameter")
        << german << 1 << "spinBox_cool_pwm_min_value"
        << "101" << QString::fromUtf8("Kühlregelung > Kühlen > schaltende PI-Regelung > „Minimale Stellgröße in %“");
}

void tst_SettingDialog::refusalNamesTheObjectHalfAndTheControlType()
{
    QFETCH(QString, qm);
    QFETCH(int, controlType);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QVERIFY(speak(qm));
    Thermostat_S record = defaults();
    record.system_control_type = 2;
    record.heat_cool_share_object = 0;
    // cool_control_type chooses which PI page holds the field: 0 the continuous page, 1 the
    // switching (PWM) page.
    record.cool_control_type = controlType;
    record.fanspeed_worktype = 1;
    m_dialog->mSetParameter(record);

    QWidget *typedInto = widget(field);
    // A spin box's text is selected first, so the typed digits replace its value instead of being
    // added to it.
    if (auto *box = qobject_cast<QSpinBox *>(typedInto))
        box->selectAll();
    QTest::keyClicks(typedInto, typed);
    QVERIFY(!ok());
    QCOMPARE(m_messages->shown.size(), 1);
    // Only the first line is compared: the field's name and a colon lead the message, and the
    // reason follows.
    const QString first = m_messages->lastText().section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(first.startsWith(name + QLatin1Char(':')), qPrintable(first));
}

// A heating thermostat keeps its status object off screen but checks it: refused, the
// object is shown with the heading that names it.
void tst_SettingDialog::refusedHiddenStatusShowsWithItsHeading()
{
    Thermostat_S record = defaults();
    record.system_control_type = 1;
    m_dialog->mSetParameter(record);
    // Hidden before OK, which shows that the later visibility comes from the refusal itself.
    QVERIFY(widget(QStringLiteral("label_heat_status_title"))->isHidden());
    type(QStringLiteral("lineEdit_heat_status_addr"), QStringLiteral("1/2"));
    QVERIFY(!ok());
    const QString name = QStringLiteral("Object for cooling/heating > Heating > Status > \"Addr.\"");
    QVERIFY2(m_messages->lastText().startsWith(name), qPrintable(m_messages->lastText()));
    QCOMPARE(wrongVisibility({QStringLiteral("lineEdit_heat_status_addr"), QStringLiteral("label_heat_status_addr"),
                              QStringLiteral("label_heat_status_title")},
                             {}),
             QString());
}

// ---- Rules ----------------------------------------------------------------------------------

void tst_SettingDialog::systemTypeMatrix_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("share");
    // After these, shown and hidden name widgets to check, and modeEnabled and mode give the
    // initial mode combo's state and index.
    QTest::addColumn<QList<bool>>("rowsHidden");  // list rows 5, 6, 7
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("modeEnabled");
    QTest::addColumn<int>("mode");

    // Share 1 is chosen first but ignored under cooling: its combo is hidden and no shared page or
    // box shows.
    QTest::newRow("cooling") << 0 << 1 << QList<bool>({false, true, true})
        << QStringList({"label_comfort_cool", "doubleSpinBox_protect_cool", "groupBox_object_cooling", "label_133",
                        "groupBox_object_cool_temperature_set", "groupBox_object_cool_continuous",
                        "groupBox_object_cool_comfort_temperature"})
        << QStringList({"comboBox_share_object", "label_share_object", "group_minimum_distance", "label_comfort_heat",
                        "doubleSpinBox_night_heat", "groupBox_object_heating", "groupBox_object_heat_temperature_set",
                        "groupBox_object_coolheat_share_temperature_set", "lineEdit_cool_status_addr",
                        "label_cool_status_value", "groupBox_object_cool_pwm", "groupBox_object_heat_continuous",
                        "groupBox_object_share_continuous", "groupBox_object_share_pwm",
                        "groupBox_object_heat_standby_temperature"})
        << false << 0;
    QTest::newRow("heating") << 1 << 0 << QList<bool>({true, false, true})
        << QStringList({"label_night_heat", "groupBox_object_heating", "lineEdit_heat_set_addr",
                        "groupBox_object_heat_temperature_set", "groupBox_object_heat_continuous",
                        "groupBox_object_heat_protect_temperature"})
        << QStringList({"groupBox_object_cooling", "lineEdit_heat_status_addr", "label_heat_status_title",
                        "groupBox_object_cool_continuous", "groupBox_object_cool_temperature_set",
                        "label_standby_cool", "groupBox_object_cool_night_temperature", "comboBox_share_object",
                        "group_minimum_distance"})
        << false << 1;
    QTest::newRow("both, separate") << 2 << 0 << QList<bool>({false, false, true})
        << QStringList({"comboBox_share_object", "label_share_object", "group_minimum_distance", "label_protect_cool",
                        "label_protect_heat", "lineEdit_cool_status_addr", "label_heat_status_title",
                        "groupBox_object_cool_temperature_set", "groupBox_object_heat_temperature_set",
                        "groupBox_object_cool_continuous", "groupBox_object_heat_continuous",
                        "groupBox_object_cool_comfort_temperature", "groupBox_object_heat_comfort_temperature"})
        << QStringList({"groupBox_object_coolheat_share_temperature_set", "groupBox_object_share_continuous",
                        "groupBox_object_share_pwm", "groupBox_object_cool_pwm", "groupBox_object_heat_pwm"})
        << true << 1;
    QTest::newRow("both, shared") << 2 << 1 << QList<bool>({true, true, false})
        << QStringList({"groupBox_object_coolheat_share_temperature_set", "groupBox_object_share_continuous",
                        "groupBox_object_cooling", "groupBox_object_heating", "spinBox_cool_status_value",
                        "comboBox_heat_status_length", "groupBox_object_heat_night_temperature"})
        << QStringList({"groupBox_object_cool_temperature_set", "groupBox_object_heat_temperature_set",
                        "groupBox_object_cool_continuous", "groupBox_object_heat_continuous",
                        "groupBox_object_share_pwm"})
        << true << 1;
}

void tst_SettingDialog::systemTypeMatrix()
{
    QFETCH(int, system);
    QFETCH(int, share);
    QFETCH(QList<bool>, rowsHidden);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(bool, modeEnabled);
    QFETCH(int, mode);

    // Start from another system, then choose this one as a person would.
    Thermostat_S record = defaults();
    // Starts from heating for the "both" rows and from both for the others, so the system always
    // changes and its rule runs; init mode 1 lets heating keep 1 while cooling must show 0.
    record.system_control_type = system == 2 ? 1 : 2;
    record.init_mode_temperature = 1;
    m_dialog->mSetParameter(record);
    // The share is set first while the starting system may hide it; the last check confirms a
    // hidden combo keeps that index.
    select(QStringLiteral("comboBox_share_object"), share);
    select(QStringLiteral("comboBox_system_type"), system);

    for (int i = 0; i < 3; ++i)
        QCOMPARE(listRow(5 + i)->isHidden(), rowsHidden.at(i));
    const QString wrong = wrongVisibility(shown, hidden);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    auto *initialMode = w<QComboBox>(QStringLiteral("comboBox_init_mode_temperature"));
    QCOMPARE(initialMode->isEnabled(), modeEnabled);
    QCOMPARE(initialMode->currentIndex(), mode);
    // A hidden share choice keeps its index.
    QCOMPARE(w<QComboBox>(QStringLiteral("comboBox_share_object"))->currentIndex(), share);
}

void tst_SettingDialog::shareChoiceUnderBothSides()
{
    Thermostat_S record = defaults();
    record.system_control_type = 2;
    // share_control_type 1 makes the shared control show its PWM box, not the continuous one.
    record.share_control_type = 1;
    m_dialog->mSetParameter(record);
    QVERIFY(!listRow(5)->isHidden());

    // Sharing hides the separate cooling and heating rows and shows the shared one; setting it
    // back reverses every swap.
    select(QStringLiteral("comboBox_share_object"), 1);
    QVERIFY(listRow(5)->isHidden());
    QVERIFY(listRow(6)->isHidden());
    QVERIFY(!listRow(7)->isHidden());
    QVERIFY(!widget(QStringLiteral("groupBox_object_coolheat_share_temperature_set"))->isHidden());
    QVERIFY(widget(QStringLiteral("groupBox_object_cool_temperature_set"))->isHidden());
    QVERIFY(!widget(QStringLiteral("groupBox_object_share_pwm"))->isHidden());
    QVERIFY(widget(QStringLiteral("groupBox_object_share_continuous"))->isHidden());
    QVERIFY(widget(QStringLiteral("groupBox_object_cool_continuous"))->isHidden());

    select(QStringLiteral("comboBox_share_object"), 0);
    QVERIFY(!listRow(5)->isHidden());
    QVERIFY(!listRow(6)->isHidden());
    QVERIFY(listRow(7)->isHidden());
    QVERIFY(!widget(QStringLiteral("groupBox_object_heat_temperature_set"))->isHidden());
    QVERIFY(!widget(QStringLiteral("groupBox_object_cool_continuous"))->isHidden());
    QVERIFY(widget(QStringLiteral("groupBox_object_share_pwm"))->isHidden());
}

void tst_SettingDialog::choiceRules_data()
{
    // Each row is a combo, the index chosen, and widgets that must then be shown or hidden; the
    // user-defined index differs from list to list, so each row names its own.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    // The internal sensor shows its period and correction; the external one hides the sensor label
    // and period but keeps the correction.
    QTest::newRow("temperature sensor internal") << "comboBox_temperature_sensor_type" << 0
        << QStringList({"label_indoor_temperature_sensor", "spinBox_indoor_temperature_sensor_period",
                        "doubleSpinBox_indoor_temperature_correction"}) << QStringList();
    QTest::newRow("temperature sensor external") << "comboBox_temperature_sensor_type" << 1
        << QStringList({"doubleSpinBox_indoor_temperature_correction", "label_indoor_temperature_sensor_correction"})
        << QStringList({"label_indoor_temperature_sensor", "spinBox_indoor_temperature_sensor_period"});
    QTest::newRow("humidity sensor internal") << "comboBox_humidity_sensor_type" << 0
        << QStringList({"spinBox_humidity_sensor_period", "label_humidity_sensor_correction", "comboBox"})
        << QStringList();
    QTest::newRow("humidity sensor external") << "comboBox_humidity_sensor_type" << 1 << QStringList({"comboBox"})
        << QStringList({"label_humidity_sensor", "spinBox_humidity_sensor_period", "label_humidity_sensor_correction",
                        "spinBox_humidity_sensor_correction"});
    QTest::newRow("auto switching on") << "comboBox_switch_enable" << 1
        << QStringList({"label_interval_time", "doubleSpinBox_interva_time"}) << QStringList();
    QTest::newRow("auto switching off") << "comboBox_switch_enable" << 0 << QStringList()
        << QStringList({"label_interval_time", "doubleSpinBox_interva_time"});
    QTest::newRow("fixed fan speeds") << "comboBox_fanspee_mode" << 1
        << QStringList({"groupBox_fanspeed_off", "groupBox_fanspeed_3", "label_17", "comboBox_fanspee_mode"})
        << QStringList({"label_36", "lineEdit_fanspeed_set_addr", "comboBox_fanspeed_status_length", "label_42"});
    QTest::newRow("adjustable fan speed") << "comboBox_fanspee_mode" << 0
        << QStringList({"label_40", "lineEdit_fanspeed_status_addr", "label_17", "comboBox_fanspee_mode"})
        << QStringList({"groupBox_fanspeed_1", "groupBox_fanspeed_2"});
    QTest::newRow("fan auto mode on") << "comboBox_fan_auto_enable" << 1
        << QStringList({"groupBox_object_fan_auto", "groupBox_object_fan_manual"}) << QStringList();
    QTest::newRow("fan auto mode off") << "comboBox_fan_auto_enable" << 0 << QStringList()
        << QStringList({"groupBox_object_fan_auto", "groupBox_object_fan_manual"});
    QTest::newRow("cooling user-defined") << "comboBox_cool_continuous_index" << 2
        << QStringList({"label_cool_continuous_range", "spinBox_cool_continuous_range", "label_cool_continuous_time",
                        "spinBox_cool_continuous_time", "spinBox_cool_continuous_min_value"}) << QStringList();
    QTest::newRow("cooling preset") << "comboBox_cool_pwm_index" << 1 << QStringList({"spinBox_cool_pwm_period"})
        << QStringList({"label_cool_pwm_range", "spinBox_cool_pwm_range", "spinBox_cool_pwm_time"});
    QTest::newRow("heating user-defined") << "comboBox_heat_pwm_index" << 4
        << QStringList({"spinBox_heat_pwm_range", "label_heat_pwm_time"}) << QStringList();
    QTest::newRow("heating preset") << "comboBox_coolheat_heat_continuous_index" << 2 << QStringList()
        << QStringList({"spinBox_coolheat_heat_continuous_range", "label_coolheat_heat_continuous_time"});
    QTest::newRow("shared heating user-defined") << "comboBox_coolheat_heat_pwm_index" << 4
        << QStringList({"label_coolheat_heat_pwm_range", "spinBox_coolheat_heat_pwm_time"}) << QStringList();
    QTest::newRow("shared cooling user-defined") << "comboBox_coolheat_cool_continuous_index" << 2
        << QStringList({"spinBox_coolheat_cool_continuous_range", "label_coolheat_cool_continuous_time"})
        << QStringList();
}

void tst_SettingDialog::choiceRules()
{
    QFETCH(QString, combo);
    QFETCH(int, index);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    m_dialog->mSetParameter(defaults());
    // From another choice, so the rule runs.
    select(combo, index == 0 ? 1 : 0);
    select(combo, index);
    const QString wrong = wrongVisibility(shown, hidden);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_SettingDialog::piControlTypeSwitchesItsPage()
{
    Thermostat_S record = defaults();
    record.system_control_type = 2;
    m_dialog->mSetParameter(record);
    // Control type 1 turns the heating PI stack to page 1 and swaps the heating continuous object
    // box for the PWM one.
    select(QStringLiteral("comboBox_heat_pi_control_type"), 1);
    QCOMPARE(w<QStackedWidget>(QStringLiteral("stackedWidget_pi_heat"))->currentIndex(), 1);
    QVERIFY(widget(QStringLiteral("groupBox_object_heat_continuous"))->isHidden());
    QVERIFY(!widget(QStringLiteral("groupBox_object_heat_pwm"))->isHidden());
    // The shared stack follows its own combo, not the heating one.
    select(QStringLiteral("comboBox_coolheat_pi_control_type"), 1);
    QCOMPARE(w<QStackedWidget>(QStringLiteral("stackedWidget_pi_coolheat"))->currentIndex(), 1);
}

void tst_SettingDialog::listRowShowsItsPage()
{
    m_dialog->mSetParameter(defaults());
    // Rows 6 and 7 are hidden for a cooling thermostat; the rows keep their numbers.
    w<QListWidget>(QStringLiteral("listWidget"))->setCurrentRow(8);
    // Row 8 still selects page_17 while rows 6 and 7 are hidden, so rows match pages by number.
    QCOMPARE(w<QStackedWidget>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(), QStringLiteral("page_17"));
    w<QListWidget>(QStringLiteral("listWidget"))->setCurrentRow(0);
    QCOMPARE(w<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
}

void tst_SettingDialog::valueRangeFollowsLength_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("maximum");

    // The maximum is 2 to the power of the bits, minus one: 1 Bit gives 1, 4 Bit 15, 1 Byte 255, 2
    // Byte 65535.
    QTest::newRow("1 Bit") << "comfort_set" << 0 << 1;
    QTest::newRow("2 Bit") << "pi_ctrl_en_status" << 1 << 3;
    QTest::newRow("4 Bit") << "fanspeed_2_set" << 2 << 15;
    // All six bits: a "6 Bit" object carries up to 63.
    QTest::newRow("6 Bit") << "fanmode_auto_status" << 3 << 63;
    QTest::newRow("1 Byte") << "heat_status" << 4 << 255;
    QTest::newRow("2 Byte") << "cool_set" << 5 << 65535;
}

void tst_SettingDialog::valueRangeFollowsLength()
{
    QFETCH(QString, object);
    QFETCH(int, length);
    QFETCH(int, maximum);

    m_dialog->mSetParameter(defaults());
    // Another length is chosen first so the row's length emits a change; "comfort_set" names
    // comboBox_comfort_set_length.
    select(QStringLiteral("comboBox_%1_length").arg(object), length == 0 ? 1 : 0);
    select(QStringLiteral("comboBox_%1_length").arg(object), length);
    auto *value = w<QSpinBox>(QStringLiteral("spinBox_%1_value").arg(object));
    QCOMPARE(value->minimum(), 0);
    QCOMPARE(value->maximum(), maximum);
    // The widget and FieldRanges::objectValue must agree on every length.
    QCOMPARE(value->maximum(), FieldRanges::objectValue(length).maximum);
}

// A length that cannot send the value keeps it, refused with the new range, instead of
// cutting it to 15 for good; a length that sends it again takes it back.
void tst_SettingDialog::smallerLengthKeepsTheValueRefused()
{
    m_dialog->mSetParameter(defaults());
    auto *value = w<QSpinBox>(QStringLiteral("spinBox_night_set_value"));
    // 1 Byte first so 200 fits, then 4 Bit, whose maximum is 15.
    select(QStringLiteral("comboBox_night_set_length"), 4);
    value->setValue(200);
    select(QStringLiteral("comboBox_night_set_length"), 2);
    QCOMPARE(value->maximum(), 15);
    QCOMPARE(value->text(), QStringLiteral("200"));
    QVERIFY(!ok());
    // The refusal quotes the kept text and the range of the new length.
    QVERIFY2(m_messages->lastText().contains(QLatin1String("\"200\"")), qPrintable(m_messages->lastText()));
    QVERIFY2(m_messages->lastText().contains(QLatin1String("from 0 to 15")), qPrintable(m_messages->lastText()));
    select(QStringLiteral("comboBox_night_set_length"), 4);
    // Back at 1 Byte the value reads 200 again, and OK stores it.
    QCOMPARE(value->value(), 200);
    const std::optional<Thermostat_S> saved = ok();
    QVERIFY(saved);
    QCOMPARE(saved->objects.modes.button_mode_night.set.value, 200);
}

// ---- Mended faults --------------------------------------------------------------------------

void tst_SettingDialog::singleModeSystemKeepsItsOwnInitialMode_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<QString>("shown");

    // A stored mode opposite to a single-mode system: the form must show the system's own mode,
    // locked, and store it.
    QTest::newRow("cooling thermostat with a heating mode") << 0 << 1 << "Cooling";
    QTest::newRow("heating thermostat with a cooling mode") << 1 << 0 << "Heating";
}

void tst_SettingDialog::singleModeSystemKeepsItsOwnInitialMode()
{
    QFETCH(int, system);
    QFETCH(int, storedMode);
    QFETCH(QString, shown);

    Thermostat_S record = defaults();
    record.system_control_type = system;
    record.init_mode_temperature = storedMode;
    m_dialog->mSetParameter(record);
    auto *mode = w<QComboBox>(QStringLiteral("comboBox_init_mode_temperature"));
    QCOMPARE(mode->currentText(), shown);
    QVERIFY(!mode->isEnabled());
    const std::optional<Thermostat_S> saved = ok();
    QVERIFY(saved);
    // The stored mode equals the system number: 0 for cooling, 1 for heating.
    QCOMPARE(saved->init_mode_temperature, system);
}

void tst_SettingDialog::refusedOkLeavesNothingBehind()
{
    Thermostat_S record = defaults();
    record.system_control_type = 1;
    record.objects.temperature.heat_temperature_set.addr = QStringLiteral("1/1/1");
    m_dialog->mSetParameter(record);

    // The heating setting passes, then the heating object is refused.
    type(QStringLiteral("lineEdit_heat_temperature_set_addr"), QStringLiteral("3/3/3"));
    type(QStringLiteral("lineEdit_heat_set_addr"), QStringLiteral("16/0/0"));
    QVERIFY(!ok());

    // As a cooling thermostat neither object is in use: both leave as they came.
    select(QStringLiteral("comboBox_system_type"), 0);
    const std::optional<Thermostat_S> saved = ok();
    QVERIFY(saved);
    // Still 1/1/1: the 3/3/3 read before the refusal was not kept in the record.
    QCOMPARE(saved->objects.temperature.heat_temperature_set.addr, QStringLiteral("1/1/1"));
    QCOMPARE(saved->objects.modes.button_mode_heat.set, record.objects.modes.button_mode_heat.set);
}

void tst_SettingDialog::positionLeavesAsItCame()
{
    Thermostat_S record = defaults();
    // x lies past the 320-wide panel, so the box shows its maximum 320 and y shows 20, but OK must
    // return the position unrounded and unclamped.
    record.pos = QPointF(400.6, 20.4);
    record.panel.panel_size = QSize(320, 240);
    m_dialog->mSetParameter(record);
    QCOMPARE(w<QSpinBox>(QStringLiteral("spinBox_x"))->value(), 320);
    QCOMPARE(w<QSpinBox>(QStringLiteral("spinBox_y"))->value(), 20);
    const std::optional<Thermostat_S> saved = ok();
    QVERIFY(saved);
    QCOMPARE(saved->pos, QPointF(400.6, 20.4));
}

void tst_SettingDialog::rangesAreThePropertyTreeRanges()
{
    // The property tree edits setpoints and the interval with these ranges; the dialog must
    // neither clamp what the tree stored nor store what the tree refuses.
    for (const char *name : {"doubleSpinBox_comfort_cool", "doubleSpinBox_protect_heat"}) {
        auto *box = w<QDoubleSpinBox>(QLatin1String(name));
        // The boxes show units and FieldRanges holds tenths, so bounds are scaled by ten and
        // rounded: 5.0 becomes 50.
        QCOMPARE(qRound(box->minimum() * 10), FieldRanges::ThermostatSetpoint.minimum);
        QCOMPARE(qRound(box->maximum() * 10), FieldRanges::ThermostatSetpoint.maximum);
    }
    auto *interval = w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_interva_time"));
    QCOMPARE(qRound(interval->minimum() * 10), FieldRanges::ThermostatInterval.minimum);
    QCOMPARE(qRound(interval->maximum() * 10), FieldRanges::ThermostatInterval.maximum);
    // The form's ranges: 5.0-40.0 ℃ and 5.0-60.0 s.
    QCOMPARE(FieldRanges::ThermostatSetpoint.minimum, 50);
    QCOMPARE(FieldRanges::ThermostatSetpoint.maximum, 400);
    QCOMPARE(FieldRanges::ThermostatInterval.minimum, 50);
    QCOMPARE(FieldRanges::ThermostatInterval.maximum, 600);
}

QTEST_MAIN(tst_SettingDialog)
#include "tst_settingdialog.moc"
