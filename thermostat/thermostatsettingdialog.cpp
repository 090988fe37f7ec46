/*
 * Edits one thermostat record (Thermostat_S) in a form. mSetParameter() copies the record into
 * m_parameter and fills the widgets in a fixed order of steps. The change slots show and hide
 * rows, pages and object groups as the system type, share choice, PI control types, parameter sets
 * and sensor types call for. on_pushButton_ok_clicked() reads the widgets back into a copy, checks
 * the addresses of the objects in use, stores them and emits the saved record. Two tables drive
 * fill and read: settings ties each plain int field to its widget by object name, and
 * objectWidgets ties each bus object to its address edit and, where it carries a value, its length
 * box and value spin box. formWidget() finds every widget by name and asserts that it exists, so
 * the tables and the form must agree.
 */
#include "thermostat/thermostatsettingdialog.h"
#include "ui_thermostatsettingdialog.h"

#include "dialogs/mysettingwidget.h"
#include "fields/fieldcheck.h"
#include "fields/numberfield.h"
#include "fields/textfield.h"
#include "fields/wheelguard.h"
#include "model/busformat.h"
#include "model/controlrules.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "model/valueunits.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QStyle>

#include <initializer_list>
#include <utility>

namespace {

namespace Rules = ControlRules::Thermostat;

// The last parameter set of each list is the user-defined one, whose rows can be edited.
constexpr int CoolUserParameters = 2;
// The heat parameter lists hold more sets than the cool ones, so their user-defined set sits at
// index 4 against 2. The *_index change slots show the range and time rows only at exactly that
// index.
constexpr int HeatUserParameters = 4;

// Rows of the page list that the system type shows and hides.
enum ListRow { CoolControlRow = 5, HeatControlRow = 6, ShareControlRow = 7 };

// Applies one visibility to every widget of the list; the callers pass each label together with
// its field, so both change at once.
void setWidgetsVisible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

// The steps of the fill in which a group of settings is shown. The order of the steps, and of
// the settings within one, is the order in which their rules run.
enum FillStep { SystemStep, ShareStep, MeasurementStep, InitialStep, ControlStep, FanStep };

// A plain setting and the widget that edits it: a combo box holds the index, a spin box the
// value, a decimal spin box the tenths.
struct Setting
{
    // The fill step in which showSettings() writes this setting; readSettings() ignores the step
    // and reads every entry.
    FillStep step;
    // Object name of the editing widget, looked up through formWidget() on each fill and each
    // read.
    const char *widget;
    // Pointer to the int member of the record; a decimal spin box holds it in tenths, so a stored
    // 215 shows as 21.5.
    int Thermostat_S::*field;
};

// Within a step, showSettings() sets the widgets in this order, and a combo whose index changes
// runs its slot at once, so each rule sees the settings listed before it already filled. Each PI
// type combo comes before the rows of its control.
const Setting settings[] = {
    {SystemStep, "comboBox_system_type", &Thermostat_S::system_control_type},
    {ShareStep, "comboBox_share_object", &Thermostat_S::heat_cool_share_object},

    {MeasurementStep, "comboBox_temperature_sensor_type", &Thermostat_S::temperature_sensor_type},
    {MeasurementStep, "spinBox_indoor_temperature_sensor_period", &Thermostat_S::temperature_sensor_period},
    {MeasurementStep, "doubleSpinBox_indoor_temperature_correction", &Thermostat_S::temperature_sensor_correction},
    {MeasurementStep, "comboBox_humidity_sensor_type", &Thermostat_S::humidity_sensor_type},
    {MeasurementStep, "spinBox_humidity_sensor_period", &Thermostat_S::humidity_sensor_period},
    {MeasurementStep, "spinBox_humidity_sensor_correction", &Thermostat_S::humidity_sensor_correction},

    {InitialStep, "comboBox_isCelsius", &Thermostat_S::init_is_celsius},
    {InitialStep, "comboBox_switch_enable", &Thermostat_S::init_timer_enable},
    {InitialStep, "doubleSpinBox_interva_time", &Thermostat_S::init_timer_period},
    {InitialStep, "comboBox_init_indoor_outdoor_show", &Thermostat_S::init_show_indoor_oudoor},
    {InitialStep, "comboBox_init_mode_temperature", &Thermostat_S::init_mode_temperature},
    {InitialStep, "comboBox_init_mode_scene", &Thermostat_S::init_mode_scene},
    {InitialStep, "doubleSpinBox_comfort_cool", &Thermostat_S::setpoint_value_cool_comfort},
    {InitialStep, "doubleSpinBox_standby_cool", &Thermostat_S::setpoint_value_cool_standby},
    {InitialStep, "doubleSpinBox_night_cool", &Thermostat_S::setpoint_value_cool_night},
    {InitialStep, "doubleSpinBox_protect_cool", &Thermostat_S::setpoint_value_cool_protect},
    {InitialStep, "doubleSpinBox_comfort_heat", &Thermostat_S::setpoint_value_heat_comfort},
    {InitialStep, "doubleSpinBox_standby_heat", &Thermostat_S::setpoint_value_heat_standby},
    {InitialStep, "doubleSpinBox_night_heat", &Thermostat_S::setpoint_value_heat_night},
    {InitialStep, "doubleSpinBox_protect_heat", &Thermostat_S::setpoint_value_heat_protect},

    {ControlStep, "comboBox_heat_pi_control_type", &Thermostat_S::heat_control_type},
    {ControlStep, "comboBox_heat_continuous_index", &Thermostat_S::heat_continuous_control_para_index},
    {ControlStep, "spinBox_heat_continuous_range", &Thermostat_S::heat_continuous_proportional_range},
    {ControlStep, "spinBox_heat_continuous_time", &Thermostat_S::heat_continuous_reset_time},
    {ControlStep, "spinBox_heat_continuous_min_value", &Thermostat_S::heat_continuous_min_value},
    {ControlStep, "spinBox_heat_continuous_max_value", &Thermostat_S::heat_continuous_max_value},
    {ControlStep, "spinBox_heat_continuous_variation", &Thermostat_S::heat_continuous_variation_value},
    {ControlStep, "spinBox_heat_continuous_period", &Thermostat_S::heat_continuous_send_period},
    {ControlStep, "comboBox_heat_pwm_index", &Thermostat_S::heat_pwm_control_para_index},
    {ControlStep, "spinBox_heat_pwm_range", &Thermostat_S::heat_pwm_proportional_range},
    {ControlStep, "spinBox_heat_pwm_time", &Thermostat_S::heat_pwm_reset_time},
    {ControlStep, "spinBox_heat_pwm_min_value", &Thermostat_S::heat_pwm_min_value},
    {ControlStep, "spinBox_heat_pwm_max_value", &Thermostat_S::heat_pwm_max_value},
    {ControlStep, "spinBox_heat_pwm_period", &Thermostat_S::heat_pwm_send_period},

    {ControlStep, "comboBox_cool_pi_control_type", &Thermostat_S::cool_control_type},
    {ControlStep, "comboBox_cool_continuous_index", &Thermostat_S::cool_continuous_control_para_index},
    {ControlStep, "spinBox_cool_continuous_range", &Thermostat_S::cool_continuous_proportional_range},
    {ControlStep, "spinBox_cool_continuous_time", &Thermostat_S::cool_continuous_reset_time},
    {ControlStep, "spinBox_cool_continuous_min_value", &Thermostat_S::cool_continuous_min_value},
    {ControlStep, "spinBox_cool_continuous_max_value", &Thermostat_S::cool_continuous_max_value},
    {ControlStep, "spinBox_cool_continuous_variation", &Thermostat_S::cool_continuous_variation_value},
    {ControlStep, "spinBox_cool_continuous_period", &Thermostat_S::cool_continuous_send_period},
    {ControlStep, "comboBox_cool_pwm_index", &Thermostat_S::cool_pwm_control_para_index},
    {ControlStep, "spinBox_cool_pwm_range", &Thermostat_S::cool_pwm_proportional_range},
    {ControlStep, "spinBox_cool_pwm_time", &Thermostat_S::cool_pwm_reset_time},
    {ControlStep, "spinBox_cool_pwm_min_value", &Thermostat_S::cool_pwm_min_value},
    {ControlStep, "spinBox_cool_pwm_max_value", &Thermostat_S::cool_pwm_max_value},
    {ControlStep, "spinBox_cool_pwm_period", &Thermostat_S::cool_pwm_send_period},

    {ControlStep, "comboBox_coolheat_pi_control_type", &Thermostat_S::share_control_type},
    {ControlStep, "spinBox_coolheat_continuous_variation", &Thermostat_S::share_continuous_variation_value},
    {ControlStep, "spinBox_coolheat_continuous_period", &Thermostat_S::share_continuous_send_period},
    {ControlStep, "comboBox_coolheat_heat_continuous_index", &Thermostat_S::share_continuous_heat_control_para_index},
    {ControlStep, "spinBox_coolheat_heat_continuous_range", &Thermostat_S::share_continuous_heat_proportional_range},
    {ControlStep, "spinBox_coolheat_heat_continuous_time", &Thermostat_S::share_continuous_heat_reset_time},
    {ControlStep, "spinBox_coolheat_heat_continuous_min_value", &Thermostat_S::share_continuous_heat_min_value},
    {ControlStep, "spinBox_coolheat_heat_continuous_max_value", &Thermostat_S::share_continuous_heat_max_value},
    {ControlStep, "comboBox_coolheat_cool_continuous_index", &Thermostat_S::share_continuous_cool_control_para_index},
    {ControlStep, "spinBox_coolheat_cool_continuous_range", &Thermostat_S::share_continuous_cool_proportional_range},
    {ControlStep, "spinBox_coolheat_cool_continuous_time", &Thermostat_S::share_continuous_cool_reset_time},
    {ControlStep, "spinBox_coolheat_cool_continuous_min_value", &Thermostat_S::share_continuous_cool_min_value},
    {ControlStep, "spinBox_coolheat_cool_continuous_max_value", &Thermostat_S::share_continuous_cool_max_value},
    {ControlStep, "spinBox_coolheat_pwm_period", &Thermostat_S::share_pwm_send_period},
    {ControlStep, "comboBox_coolheat_heat_pwm_index", &Thermostat_S::share_pwm_heat_control_para_index},
    {ControlStep, "spinBox_coolheat_heat_pwm_range", &Thermostat_S::share_pwm_heat_proportional_range},
    {ControlStep, "spinBox_coolheat_heat_pwm_time", &Thermostat_S::share_pwm_heat_reset_time},
    {ControlStep, "spinBox_coolheat_heat_pwm_min_value", &Thermostat_S::share_pwm_heat_min_value},
    {ControlStep, "spinBox_coolheat_heat_pwm_max_value", &Thermostat_S::share_pwm_heat_max_value},
    {ControlStep, "comboBox_coolheat_cool_pwm_index", &Thermostat_S::share_pwm_cool_control_para_index},
    {ControlStep, "spinBox_coolheat_cool_pwm_range", &Thermostat_S::share_pwm_cool_proportional_range},
    {ControlStep, "spinBox_coolheat_cool_pwm_time", &Thermostat_S::share_pwm_cool_reset_time},
    {ControlStep, "spinBox_coolheat_cool_pwm_min_value", &Thermostat_S::share_pwm_cool_min_value},
    {ControlStep, "spinBox_coolheat_cool_pwm_max_value", &Thermostat_S::share_pwm_cool_max_value},

    {FanStep, "doubleSpinBox_minimum_distance_temperature", &Thermostat_S::cool_heat_distans},
    {FanStep, "spinBox_control_after_delay", &Thermostat_S::pi_delay_setpoint},
    {FanStep, "comboBox_fan_auto_enable", &Thermostat_S::fan_mode_auto_enable},
    {FanStep, "comboBox_fanspee_mode", &Thermostat_S::fanspeed_worktype},
    {FanStep, "comboBox", &Thermostat_S::rh_worktype},
};

// The form's length boxes hold untranslated placeholders, only for the choice each box
// starts at: their names are the six button lengths every window shows, and the humidity
// object's box offers one and two bytes.
void nameLengthBoxes(QWidget *form)
{
    // Matches comboBox_<name>_length with an optional numeric suffix; the humidity object's box is
    // named plain comboBox and gets its names separately.
    static const QRegularExpression lengthBox(QStringLiteral("^comboBox_\\w+_length(_\\d+)?$"));
    // Renames items in place up to the shorter of the box and the list, so the item count never
    // changes and items beyond the list keep the form's text.
    const auto name = [](QComboBox *box, const QStringList &names) {
        for (int i = 0; i < box->count() && i < names.size(); ++i)
            box->setItemText(i, names.at(i));
    };
    // Fetched once and shared by every matching box.
    const QStringList lengths = OptionTexts::texts(OptionTexts::ButtonLengths);
    for (QComboBox *box : form->findChildren<QComboBox *>()) {
        if (lengthBox.match(box->objectName()).hasMatch())
            name(box, lengths);
    }
    // The humidity object's length: 0 one byte, 1 two bytes.
    name(form->findChild<QComboBox *>(QStringLiteral("comboBox")),
         {OptionTexts::lengthName(BusFormat::OneByteCode), OptionTexts::lengthName(BusFormat::TwoByteCode)});
}

// When the fill shows a group of objects: the PI control switches first, the fixed fan speeds
// last, every other object in between.
enum ObjectStep { PiSwitchObjects, MainObjects, FanSpeedObjects };

// A bus object and its widgets: the address edit lineEdit_<widgets>_addr and, where the
// object carries a value, the length combo comboBox_<widgets>_length and the value spin box
// spinBox_<widgets>_value. The other objects show a fixed length and keep length and value.
struct ObjectWidgets
{
    // Selects the showObjects() call that fills this object; on OK every object named by
    // Rules::objectsInUse() is stored, whatever its step.
    ObjectStep step;
    // Name the record knows the object by; passed to thermostatObject() and matched by
    // widgetsOf().
    const char *object;
    // Stem of the widget names built by addrEditName(), lengthBoxName() and valueBoxName(); it
    // often differs from the object name, as share_temperature_set uses
    // coolheat_share_temperature_set.
    const char *widgets;
    // True where the form has a length box and a value spin box for the object; an entry with
    // false only fills and stores its address.
    bool withValue;
};

// Every entry's widgets must exist in the form: the constructor attaches the address format to
// each address edit here, and formWidget() asserts on a missing name.
const ObjectWidgets objectWidgets[] = {
    {PiSwitchObjects, "obj_pi_auto_enable_set", "pi_ctrl_en", true},
    {PiSwitchObjects, "obj_pi_auto_enable_status", "pi_ctrl_en_status", true},
    {PiSwitchObjects, "obj_pi_auto_disable_set", "pi_ctrl_disable", true},
    {PiSwitchObjects, "obj_pi_auto_disable_status", "pi_ctrl_disable_status", true},

    {MainObjects, "temperature_indoor_status", "object_indoor_temperature", false},
    {MainObjects, "temperature_outdoor_status", "object_outdoor_temperature", false},
    {MainObjects, "humidity_status", "object_humidity", false},
    {MainObjects, "cool_temperature_set", "cool_temperature_set", false},
    {MainObjects, "heat_temperature_set", "heat_temperature_set", false},
    {MainObjects, "share_temperature_set", "coolheat_share_temperature_set", false},
    {MainObjects, "button_mode_cool_set", "cool_set", true},
    {MainObjects, "button_mode_cool_status", "cool_status", true},
    {MainObjects, "button_mode_heat_set", "heat_set", true},
    {MainObjects, "button_mode_heat_status", "heat_status", true},
    {MainObjects, "button_mode_comfort_set", "comfort_set", true},
    {MainObjects, "button_mode_comfort_status", "comfort_status", true},
    {MainObjects, "button_mode_standby_set", "standby_set", true},
    {MainObjects, "button_mode_standby_status", "standby_status", true},
    {MainObjects, "button_mode_night_set", "night_set", true},
    {MainObjects, "button_mode_night_status", "night_status", true},
    {MainObjects, "button_mode_protect_set", "protect_set", true},
    {MainObjects, "button_mode_protect_status", "protect_status", true},
    {MainObjects, "button_fanspeed_set", "fanspeed_set", false},
    {MainObjects, "button_fanspeed_status", "fanspeed_status", false},
    {MainObjects, "button_fan_mode_auto_set", "fanmode_auto_set", true},
    {MainObjects, "button_fan_mode_auto_status", "fanmode_auto_status", true},
    {MainObjects, "obj_fan_mode_manual_set", "fanmode_manual_set", true},
    {MainObjects, "obj_fan_mode_manual_status", "fanmode_manual_status", true},
    {MainObjects, "obj_setpoint_status_cool_comfort", "cool_comfort", false},
    {MainObjects, "obj_setpoint_status_cool_standby", "cool_standby", false},
    {MainObjects, "obj_setpoint_status_cool_night", "cool_night", false},
    {MainObjects, "obj_setpoint_status_cool_protect", "cool_protect", false},
    {MainObjects, "obj_setpoint_status_heat_comfort", "heat_comfort", false},
    {MainObjects, "obj_setpoint_status_heat_standby", "heat_standby", false},
    {MainObjects, "obj_setpoint_status_heat_night", "heat_night", false},
    {MainObjects, "obj_setpoint_status_heat_protect", "heat_protect", false},
    {MainObjects, "obj_pi_cool_continuous_set", "cool_continuous", false},
    {MainObjects, "obj_pi_cool_pwm_set", "cool_pwm", false},
    {MainObjects, "obj_pi_heat_continuous_set", "heat_continuous", false},
    {MainObjects, "obj_pi_heat_pwm_set", "heat_pwm", false},
    {MainObjects, "obj_pi_share_continuous_set", "share_continuous", false},
    {MainObjects, "obj_pi_share_pwm_set", "share_pwm", false},

    {FanSpeedObjects, "obj_fanspeed_lvl1_set", "fanspeed_1_set", true},
    {FanSpeedObjects, "obj_fanspeed_lvl1_status", "fanspeed_1_status", true},
    {FanSpeedObjects, "obj_fanspeed_lvl2_set", "fanspeed_2_set", true},
    {FanSpeedObjects, "obj_fanspeed_lvl2_status", "fanspeed_2_status", true},
    {FanSpeedObjects, "obj_fanspeed_lvl3_set", "fanspeed_3_set", true},
    {FanSpeedObjects, "obj_fanspeed_lvl3_status", "fanspeed_3_status", true},
    {FanSpeedObjects, "obj_fanspeed_lvl0_set", "fanspeed_off_set", true},
    {FanSpeedObjects, "obj_fanspeed_lvl0_status", "fanspeed_off_status", true},
};

// A linear search by object name. A name that is not in the table reaches Q_UNREACHABLE, so
// callers may pass only names listed in objectWidgets.
const ObjectWidgets &widgetsOf(const QString &object)
{
    for (const ObjectWidgets &entry : objectWidgets) {
        if (object == QLatin1String(entry.object))
            return entry;
    }
    Q_UNREACHABLE();
}

QString addrEditName(const ObjectWidgets &entry)
{
    // For the entry with stem cool_set this gives lineEdit_cool_set_addr.
    return QStringLiteral("lineEdit_%1_addr").arg(QLatin1String(entry.widgets));
}

QString lengthBoxName(const ObjectWidgets &entry)
{
    // For stem cool_set: comboBox_cool_set_length, whose change slot rescales the matching value
    // box.
    return QStringLiteral("comboBox_%1_length").arg(QLatin1String(entry.widgets));
}

QString valueBoxName(const ObjectWidgets &entry)
{
    // For stem cool_set: spinBox_cool_set_value.
    return QStringLiteral("spinBox_%1_value").arg(QLatin1String(entry.widgets));
}

// The field holds tenths, so both ends of the range are divided by ten: a range of 50 to 350
// tenths, for example, becomes 5.0 to 35.0 in the box. The unit text from ValueUnits becomes the
// suffix.
void setTenthsRange(QDoubleSpinBox *box, FieldRanges::Range range, ValueUnits::Unit unit)
{
    box->setRange(range.minimum / 10.0, range.maximum / 10.0);
    box->setSuffix(ValueUnits::suffix(unit));
}

} // namespace

template <class T>
T *ThermostatSettingDialog::formWidget(const QString &objectName) const
{
    // Finds a descendant by object name and type; in a debug build a missing or differently typed
    // widget stops with its name in the message, in a release build the caller gets null.
    T *widget = findChild<T *>(objectName);
    Q_ASSERT_X(widget, "ThermostatSettingDialog", qPrintable(objectName));
    return widget;
}

ThermostatSettingDialog::ThermostatSettingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ThermostatSettingDialog)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so from here on each index
    // change below can run its slot.
    ui->setupUi(this);
    // Names the length choices before the widths are measured below, so each box is sized for its
    // real texts.
    nameLengthBoxes(this);
    // Title, minimize and close only; the fixed-size hint keeps the dialog at its laid-out size on
    // Windows.
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Every choice box as wide as its longest choice in the interface language ("hot water
    // heating(5 K/150 min)"): the form was drawn for shorter English texts.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        // Asking anew: a size asked for while the choices had no text yet is remembered.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Taken once here: a box whose texts change later keeps this minimum.
        box->setMinimumWidth(box->sizeHint().width());
    }
    // The page list as wide as its longest entry, beside the scroll bar it may need.
    ui->listWidget->setMinimumWidth(ui->listWidget->sizeHintForColumn(0) + 2 * ui->listWidget->frameWidth()
                                    + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->listWidget));

    // The property tree edits the same fields; both editors take their range and unit from
    // one place, so neither clamps what the other stored and both read alike.
    for (QDoubleSpinBox *setpoint : {ui->doubleSpinBox_comfort_cool, ui->doubleSpinBox_standby_cool,
                                     ui->doubleSpinBox_night_cool, ui->doubleSpinBox_protect_cool,
                                     ui->doubleSpinBox_comfort_heat, ui->doubleSpinBox_standby_heat,
                                     ui->doubleSpinBox_night_heat, ui->doubleSpinBox_protect_heat})
        setTenthsRange(setpoint, FieldRanges::ThermostatSetpoint, ValueUnits::CelsiusInBrackets);
    // The timer period is also stored in tenths and shown with one decimal.
    setTenthsRange(ui->doubleSpinBox_interva_time, FieldRanges::ThermostatInterval, ValueUnits::SecondsInBrackets);
    // Stored in tenths of a degree and shown with one decimal, like the setpoints.
    setTenthsRange(ui->doubleSpinBox_minimum_distance_temperature, FieldRanges::ThermostatMinimumDistance,
                   ValueUnits::CelsiusInBrackets);

    // Every address edit of the table gets the group address format, whatever its step and whether
    // its row is ever shown.
    for (const ObjectWidgets &entry : objectWidgets)
        TextField::attach(formWidget<QLineEdit>(addrEditName(entry)), TextField::KnxGroupAddress);
    // A refused field names its page by the entry of the page list, and choosing its page
    // to show it chooses the entry too.
    for (int row = 0; row < ui->listWidget->count() && row < ui->stackedWidget->count(); ++row)
        ui->stackedWidget->widget(row)->setWindowTitle(ui->listWidget->item(row)->text());
    // qOverload picks the int overload of setCurrentRow. Each side only signals on a real change,
    // so this connection and the list's row slot do not loop.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, ui->listWidget,
            qOverload<int>(&QListWidget::setCurrentRow));
    // The continuous and the PWM parameters of a control share their labels: a refused one
    // is told apart by its page, named as the control type that shows it.
    for (const PiControl &pi : piControls()) {
        // Bounded by both counts, so only the pairs that both the combo and the stack hold get a
        // title.
        for (int type = 0; type < pi.type->count() && type < pi.pages->count(); ++type)
            pi.pages->widget(type)->setWindowTitle(pi.type->itemText(type));
    }
    Fields::guardWheel(this);

    // The form starts as the rules show its initial choices: "Cooling", both sensors
    // "External", auto fan mode off, no user-defined control parameters.
    showSystemType(ui->comboBox_system_type->currentIndex());
    using Dialog = ThermostatSettingDialog;
    // Each pair is a combo and the slot that shows or hides the rows it governs; running every
    // slot with its combo's current index brings the rows in line with the starting choices
    // without waiting for a change signal.
    const std::pair<QComboBox *, void (Dialog::*)(int)> rules[] = {
        {ui->comboBox_temperature_sensor_type, &Dialog::on_comboBox_temperature_sensor_type_currentIndexChanged},
        {ui->comboBox_humidity_sensor_type, &Dialog::on_comboBox_humidity_sensor_type_currentIndexChanged},
        {ui->comboBox_fan_auto_enable, &Dialog::on_comboBox_fan_auto_enable_currentIndexChanged},
        {ui->comboBox_cool_continuous_index, &Dialog::on_comboBox_cool_continuous_index_currentIndexChanged},
        {ui->comboBox_cool_pwm_index, &Dialog::on_comboBox_cool_pwm_index_currentIndexChanged},
        {ui->comboBox_heat_continuous_index, &Dialog::on_comboBox_heat_continuous_index_currentIndexChanged},
        {ui->comboBox_heat_pwm_index, &Dialog::on_comboBox_heat_pwm_index_currentIndexChanged},
        {ui->comboBox_coolheat_cool_continuous_index,
         &Dialog::on_comboBox_coolheat_cool_continuous_index_currentIndexChanged},
        {ui->comboBox_coolheat_cool_pwm_index, &Dialog::on_comboBox_coolheat_cool_pwm_index_currentIndexChanged},
        {ui->comboBox_coolheat_heat_continuous_index,
         &Dialog::on_comboBox_coolheat_heat_continuous_index_currentIndexChanged},
        {ui->comboBox_coolheat_heat_pwm_index, &Dialog::on_comboBox_coolheat_heat_pwm_index_currentIndexChanged},
    };
    // Calls each slot through its member-function pointer on this dialog.
    for (const auto &[combo, rule] : rules)
        (this->*rule)(combo->currentIndex());
    // The pages are set directly rather than through showPiControlType(), so the object groups
    // keep the visibility that showSystemType() gave them.
    for (const PiControl &pi : piControls())
        pi.pages->setCurrentIndex(pi.type->currentIndex());
    // The humidity sensor type is shown, never edited here.
    ui->comboBox_humidity_sensor_type->setEnabled(false);
}

ThermostatSettingDialog::~ThermostatSettingDialog()
{
    // ui was created with new in the constructor and belongs to the dialog alone; the widgets
    // setupUi made are children of the dialog and go with it.
    delete ui;
    qCDebug(lcThermostat) << "~ThermostatSettingDialog()";
}

// Builds the three PI controls from ui on each call, in the order cool, heat, share, which the
// CoolPi, HeatPi and SharePi indices rely on. Each pairs a type combo and its page stack with the
// object groups of the continuous and the PWM output.
std::array<ThermostatSettingDialog::PiControl, 3> ThermostatSettingDialog::piControls() const
{
    return {{
        {ui->comboBox_cool_pi_control_type, ui->stackedWidget_pi_cool, ui->groupBox_object_cool_continuous,
         ui->groupBox_object_cool_pwm},
        {ui->comboBox_heat_pi_control_type, ui->stackedWidget_pi_heat, ui->groupBox_object_heat_continuous,
         ui->groupBox_object_heat_pwm},
        {ui->comboBox_coolheat_pi_control_type, ui->stackedWidget_pi_coolheat, ui->groupBox_object_share_continuous,
         ui->groupBox_object_share_pwm},
    }};
}

// ---- Fill, OK, Cancel -----------------------------------------------------------------------

void ThermostatSettingDialog::mSetParameter(Thermostat_S para)
{
    qCDebug(lcThermostat) << "test node";
    // The base for the whole fill below, which reads every value from this member, and for OK,
    // which edits a copy of it.
    m_parameter = para;

    // Shown only: the item keeps its fixed place on the page.
    ui->spinBox_x->setRange(0, para.panel.panel_size.width());
    // Range before value, so a position inside the panel is not clamped by the box's earlier
    // range; int() drops any fraction of the position.
    ui->spinBox_x->setValue(int(para.pos.x()));
    ui->spinBox_y->setRange(0, para.panel.panel_size.height());
    ui->spinBox_y->setValue(int(para.pos.y()));
    ui->spinBox_x->setEnabled(false);
    ui->spinBox_y->setEnabled(false);

    // The system type first; if its index changes, its slot locks the initial mode and shows the
    // rows for that system before anything else fills.
    showSettings(SystemStep);
    // Called directly, since the system slot does not run when the combo already showed the stored
    // index.
    lockInitialMode(para.system_control_type);
    // After the system type, so the share slot works with the system the record holds.
    showSettings(ShareStep);
    // Shows or hides the interval row for the stored timer switch ahead of the InitialStep fill,
    // which sets the combo itself and runs the slot only on a change.
    on_comboBox_switch_enable_currentIndexChanged(para.init_timer_enable);
    // Addresses, then lengths, then values of the four PI switch objects; showObjects() keeps that
    // order within the step.
    showObjects(PiSwitchObjects);
    showSettings(MeasurementStep);
    // Called directly for both sensors: setting a combo to the index it already shows emits no
    // change, so its slot would not run.
    on_comboBox_temperature_sensor_type_currentIndexChanged(para.temperature_sensor_type);
    on_comboBox_humidity_sensor_type_currentIndexChanged(para.humidity_sensor_type);
    showSettings(InitialStep);
    // A cooling-only or heating-only thermostat starts in its own mode whatever the record
    // held, so OK never stores the other mode for it.
    lockInitialMode(para.system_control_type);
    // Sets each PI type and parameter-set combo; those that change run their slots, which turn the
    // page and show the matching rows.
    showSettings(ControlStep);
    showObjects(MainObjects);
    showSettings(FanStep);

    // After the fan step, so the fan speed mode combo already holds the stored mode.
    showObjects(FanSpeedObjects);

    // The auto-send flag has no Setting entry: true shows as index 1, false as index 0.
    ui->comboBox_fanspeed_auto_send->setCurrentIndex(para.fanspeed_value_auto_send_enable ? 1 : 0);
    // Called directly for the stored mode, as the mode combo's slot only runs on a change.
    showFanSpeedObjects(para.fanspeed_worktype);
    // Last: the PI type slots show their object groups as in use whatever the system, and this
    // call hides those the stored system and share choice do not use.
    showControlObjects(para.system_control_type, para.heat_cool_share_object);
}

void ThermostatSettingDialog::showSettings(int fillStep)
{
    // Walks the whole table and acts only on the entries of the given step, in table order.
    for (const Setting &setting : settings) {
        if (setting.step != fillStep)
            continue;
        // Read from m_parameter, so mSetParameter() must have stored the record first.
        const int value = m_parameter.*setting.field;
        QWidget *widget = formWidget<QWidget>(QLatin1String(setting.widget));
        // A stored number the box's range does not take shows as stored: refused by OK where
        // it is shown, kept as stored where a mode hides it (readSettings()).
        if (auto *choice = qobject_cast<QComboBox *>(widget))
            choice->setCurrentIndex(value);
        else if (auto *tenths = qobject_cast<QDoubleSpinBox *>(widget))
            Fields::showStoredNumber(tenths, value / 10.0);
        else if (auto *number = qobject_cast<QSpinBox *>(widget))
            Fields::showStoredNumber(number, value);
    }
}

void ThermostatSettingDialog::readSettings(Thermostat_S &record) const
{
    // Reads every entry, whatever its step or visibility, so a hidden setting goes back as its
    // widget holds it.
    for (const Setting &setting : settings) {
        QWidget *widget = formWidget<QWidget>(QLatin1String(setting.widget));
        // A reference into the record: the widget's value replaces the field in place, and a
        // skipped entry keeps what the record already held.
        int &field = record.*setting.field;
        // May be null; only a widget whose NumberField exists and does not accept its text is
        // skipped below.
        const NumberField *held = NumberField::of(widget);
        if (auto *choice = qobject_cast<const QComboBox *>(widget))
            field = MySettingWidget::chosen(choice, field);
        else if (held && !held->isAccepted())
            continue;
        else if (auto *tenths = qobject_cast<const QDoubleSpinBox *>(widget))
            field = qRound(tenths->value() * 10);
        else if (auto *number = qobject_cast<const QSpinBox *>(widget))
            field = number->value();
    }
    // Any index other than 0 reads as true.
    record.fanspeed_value_auto_send_enable = ui->comboBox_fanspeed_auto_send->currentIndex() != 0;
    // The position is not read back: the item keeps its fixed place on the page.
}

void ThermostatSettingDialog::showObjects(int objectStep)
{
    // The entries of this step, collected once in table order as pointers into the static table.
    QList<const ObjectWidgets *> entries;
    for (const ObjectWidgets &entry : objectWidgets) {
        if (entry.step == objectStep)
            entries << &entry;
    }
    // thermostatObject() must know every object name of the table: the pointer it returns is
    // dereferenced.
    const auto stored = [this](const ObjectWidgets *entry) {
        return *thermostatObject(m_parameter, QLatin1String(entry->object));
    };
    // Addresses first; no rule depends on them.
    for (const ObjectWidgets *entry : entries)
        formWidget<QLineEdit>(addrEditName(*entry))->setText(stored(entry).addr);
    // Every length before any value: a length's rule sets the range its value must fit.
    for (const ObjectWidgets *entry : entries) {
        // Only objects with a value have a length box; setting one whose index changes runs its
        // slot, which rescales the value box.
        if (entry->withValue)
            formWidget<QComboBox>(lengthBoxName(*entry))->setCurrentIndex(stored(entry).length);
    }
    for (const ObjectWidgets *entry : entries) {
        if (!entry->withValue)
            continue;
        // Value boxes only after every length of the step is set.
        auto *value = formWidget<QSpinBox>(valueBoxName(*entry));
        // A stored value its length cannot send shows as stored, to be put right before OK.
        // A length the list does not hold has no range of its own: storeObject() keeps its
        // value as stored. The range is that of the stored length also where the length
        // box already showed it, so its change rule did not run.
        const int length = formWidget<QComboBox>(lengthBoxName(*entry))->currentIndex();
        // currentIndex() is -1 where the stored length is past the box's last choice.
        if (length >= 0) {
            // Sets the range here as well, because a length box that already showed this index ran
            // no slot.
            lengthValueMaximum(value, length);
            Fields::showStoredNumber(value, stored(entry).value);
        } else {
            // setValue() clamps to the box's existing range, so the number shown may differ from
            // the stored one; storeObject() compares against that clamp to tell whether the
            // installer changed it.
            value->setValue(stored(entry).value);
        }
    }
}

void ThermostatSettingDialog::storeObject(Thermostat_S &record, const QString &objectName, bool withValue)
{
    // An unknown name stops in widgetsOf().
    const ObjectWidgets &entry = widgetsOf(objectName);
    ThermostatObject_S &object = *thermostatObject(record, objectName);
    // The address of every object in use is stored, shown or not.
    object.addr = storedAddress(formWidget<QLineEdit>(addrEditName(entry)));
    // A length and value the system, share or fan setting does not use are neither shown nor
    // checked, and keep what they hold.
    if (entry.withValue && withValue) {
        const QComboBox *length = formWidget<QComboBox>(lengthBoxName(entry));
        const QSpinBox *value = formWidget<QSpinBox>(valueBoxName(entry));
        // A length the list does not hold shows no choice and no range of its own: length
        // and value stay as stored until the installer changes them.
        const bool valueShownAsStored = value->value() == qBound(value->minimum(), object.value, value->maximum());
        if (length->currentIndex() >= 0 || !valueShownAsStored)
            object.value = value->value();
        object.length = MySettingWidget::chosen(length, object.length);
    }
}

// Maps each object name to its address edit, in the order given; each name must be in
// objectWidgets.
QList<QWidget *> ThermostatSettingDialog::addressEdits(const QStringList &objectNames) const
{
    QList<QWidget *> edits;
    for (const QString &object : objectNames)
        edits << formWidget<QLineEdit>(addrEditName(widgetsOf(object)));
    return edits;
}

QString ThermostatSettingDialog::storedAddress(const QLineEdit *edit)
{
    const QString typed = edit->text();
    // Stored as the empty text, never a null one: the panel database gets '' and not NULL.
    if (typed.isEmpty())
        return QLatin1String("");
    // Any non-empty text is turned into its stored form by BusFormat; the edit itself keeps the
    // text as typed.
    return BusFormat::storedKnxAddress(typed);
}

void ThermostatSettingDialog::on_pushButton_ok_clicked()
{
    qCDebug(lcThermostat) << "ok button click";
    // A scratch copy: a check that fails leaves the record as the dialog received it, so
    // nothing of a refused attempt reaches the item later.
    Thermostat_S edited = m_parameter;
    // First read, so objectsInUse() decides from the system, share and fan settings as the form
    // shows them now, not as the record held them.
    readSettings(edited);
    // The addresses of the objects the chosen system uses are checked whether or not a row of
    // theirs shows; their lengths and values where the dialog shows them, which are those
    // the property tree shows and a save checks.
    const QStringList objects = Rules::objectsInUse(edited);
    // On refusal the dialog stays open and m_parameter is untouched.
    if (!Fields::acceptShown(this, addressEdits(objects)))
        return;
    // Read again: the check has taken the typed numbers as the values.
    readSettings(edited);
    // Decided from the settings of the second read.
    const QStringList values = Rules::valuesInUse(edited);
    // Objects not in use keep their addresses, lengths and values as the record held them.
    for (const QString &object : objects)
        storeObject(edited, object, values.contains(object));
    // Committed only after the check passed; the saved record is emitted first, then the update
    // request.
    m_parameter = edited;
    emit eSaveParameter(m_parameter);
    emit eNeedUpdate();
    // Closes with Accepted only after both signals, so their receivers run while the dialog still
    // exists.
    accept();
}

void ThermostatSettingDialog::on_pushButton_cancel_clicked()
{
    // Nothing is written back: the edits live only in the widgets, and m_parameter keeps the
    // record the dialog was given.
    reject();
}

// ---- Rules of the pages ---------------------------------------------------------------------

void ThermostatSettingDialog::on_listWidget_currentRowChanged(int currentRow)
{
    qCDebug(lcThermostat) << currentRow << "currentRow Change";
    // Row i shows page i; the constructor titles each page from its row on the same assumption.
    ui->stackedWidget->setCurrentIndex(currentRow);
}

void ThermostatSettingDialog::on_comboBox_system_type_currentIndexChanged(int index)
{
    qCDebug(lcThermostat) << "system type change!";
    // A single-mode system's initial mode is forced and locked first, then rows, pages and objects
    // follow the new type.
    lockInitialMode(index);
    showSystemType(index);
}

void ThermostatSettingDialog::lockInitialMode(int systemType)
{
    // A single-mode system starts in its own mode; set before the choice is locked.
    const int fixedMode = Rules::fixedInitialMode(systemType);
    // A negative result means both modes are possible: the mode choice is unlocked and keeps
    // whatever it held.
    if (fixedMode >= 0)
        ui->comboBox_init_mode_temperature->setCurrentIndex(fixedMode);
    ui->comboBox_init_mode_temperature->setEnabled(fixedMode < 0);
}

void ThermostatSettingDialog::showSystemType(int systemType)
{
    const bool cooling = Rules::cools(systemType);
    const bool heating = Rules::heats(systemType);
    const bool both = cooling && heating;
    // Read from the combo, not the record, so it matches what the form shows now.
    const int share = ui->comboBox_share_object->currentIndex();

    // The share choice is hidden, not reset: it counts again once both sides are in use.
    setWidgetsVisible({ui->label_share_object, ui->comboBox_share_object, ui->group_minimum_distance}, both);
    setWidgetsVisible({ui->label_comfort_cool, ui->doubleSpinBox_comfort_cool, ui->label_standby_cool,
                       ui->doubleSpinBox_standby_cool, ui->label_night_cool, ui->doubleSpinBox_night_cool,
                       ui->label_protect_cool, ui->doubleSpinBox_protect_cool, ui->groupBox_object_cooling,
                       ui->groupBox_object_cool_comfort_temperature, ui->groupBox_object_cool_standby_temperature,
                       ui->groupBox_object_cool_night_temperature, ui->groupBox_object_cool_protect_temperature},
                      cooling);
    setWidgetsVisible({ui->label_comfort_heat, ui->doubleSpinBox_comfort_heat, ui->label_standby_heat,
                       ui->doubleSpinBox_standby_heat, ui->label_night_heat, ui->doubleSpinBox_night_heat,
                       ui->label_protect_heat, ui->doubleSpinBox_protect_heat, ui->groupBox_object_heating,
                       ui->groupBox_object_heat_comfort_temperature, ui->groupBox_object_heat_standby_temperature,
                       ui->groupBox_object_heat_night_temperature, ui->groupBox_object_heat_protect_temperature},
                      heating);
    // A status half only shows where both sides are in use; a single-side system hides its
    // own and leaves the other side's, whose group box is hidden anyway.
    if (!heating || both)
        setCoolStatusVisible(both);
    // Example, heating only: cooling is false, so setHeatStatusVisible(false) hides the heat
    // status row, and the cool status row is left inside the hidden cooling group.
    if (!cooling || both)
        setHeatStatusVisible(both);
    // Pages, temperature-set objects and PI objects all follow Rules::controlSides() for this type
    // and share index.
    showControlRows(systemType, share);
    showTemperatureSetObjects(systemType, share);
    showControlObjects(systemType, share);
}

void ThermostatSettingDialog::on_comboBox_share_object_currentIndexChanged(int index)
{
    qCDebug(lcThermostat) << "share object change!";
    const int systemType = ui->comboBox_system_type->currentIndex();
    // The temperature-set objects follow the share choice for every system type.
    showTemperatureSetObjects(systemType, index);
    // The control pages change with the share choice only where both sides are in use; otherwise
    // they stay as showSystemType() set them.
    if (Rules::cools(systemType) && Rules::heats(systemType))
        showControlRows(systemType, index);
    // The control objects follow the share choice alone.
    showControlObjects(Rules::CoolingAndHeating, index);
}

void ThermostatSettingDialog::showControlRows(int systemType, int shareIndex)
{
    // Which of the cool, heat and share controls are in use; each row is hidden where its side is
    // not.
    const Rules::Sides sides = Rules::controlSides(systemType, shareIndex);
    // Hiding a list row leaves its page in the stack; only the way to it from the list goes.
    ui->listWidget->item(CoolControlRow)->setHidden(!sides.cool);
    ui->listWidget->item(HeatControlRow)->setHidden(!sides.heat);
    ui->listWidget->item(ShareControlRow)->setHidden(!sides.share);
}

void ThermostatSettingDialog::showTemperatureSetObjects(int systemType, int shareIndex)
{
    // The same sides as the control rows, so an object group shows exactly where its control page
    // does.
    const Rules::Sides sides = Rules::controlSides(systemType, shareIndex);
    ui->groupBox_object_cool_temperature_set->setVisible(sides.cool);
    ui->groupBox_object_heat_temperature_set->setVisible(sides.heat);
    ui->groupBox_object_coolheat_share_temperature_set->setVisible(sides.share);
}

void ThermostatSettingDialog::showControlObjects(int systemType, int shareIndex)
{
    const Rules::Sides sides = Rules::controlSides(systemType, shareIndex);
    // A fresh copy; indexing with CoolPi, HeatPi and SharePi relies on piControls() keeping that
    // order.
    const std::array<PiControl, 3> pis = piControls();
    showPiObjects(pis[CoolPi], sides.cool);
    showPiObjects(pis[HeatPi], sides.heat);
    showPiObjects(pis[SharePi], sides.share);
}

void ThermostatSettingDialog::showPiObjects(const PiControl &pi, bool inUse)
{
    // Index 0 of a type combo is the continuous output, any other index PWM, and the same index
    // picks the page of pi.pages.
    const bool continuous = pi.type->currentIndex() == 0;
    // A control not in use shows neither object group.
    pi.continuousObject->setVisible(inUse && continuous);
    pi.pwmObject->setVisible(inUse && !continuous);
}

void ThermostatSettingDialog::showPiControlType(const PiControl &pi, int index)
{
    pi.pages->setCurrentIndex(index);
    // Shows the matching group as in use whatever the system; after a fill, mSetParameter() runs
    // showControlObjects() to hide those the system does not use.
    showPiObjects(pi, true);
}

void ThermostatSettingDialog::on_comboBox_cool_pi_control_type_currentIndexChanged(int index)
{
    // Each type slot picks its own control out of piControls() by index and leaves the other two
    // alone.
    showPiControlType(piControls()[CoolPi], index);
}

void ThermostatSettingDialog::on_comboBox_heat_pi_control_type_currentIndexChanged(int index)
{
    showPiControlType(piControls()[HeatPi], index);
}

void ThermostatSettingDialog::on_comboBox_coolheat_pi_control_type_currentIndexChanged(int index)
{
    showPiControlType(piControls()[SharePi], index);
}

void ThermostatSettingDialog::on_comboBox_cool_continuous_index_currentIndexChanged(int index)
{
    // Range and reset time show only for the user-defined set, index 2 of the cool lists; a preset
    // hides them, and readSettings() still stores what they hold.
    setWidgetsVisible({ui->label_cool_continuous_range, ui->spinBox_cool_continuous_range,
                       ui->label_cool_continuous_time, ui->spinBox_cool_continuous_time},
                      index == CoolUserParameters);
}

void ThermostatSettingDialog::on_comboBox_cool_pwm_index_currentIndexChanged(int index)
{
    setWidgetsVisible({ui->label_cool_pwm_range, ui->spinBox_cool_pwm_range, ui->label_cool_pwm_time,
                       ui->spinBox_cool_pwm_time},
                      index == CoolUserParameters);
}

void ThermostatSettingDialog::on_comboBox_heat_continuous_index_currentIndexChanged(int index)
{
    // The same rule for the heat lists, whose user-defined set is index 4.
    setWidgetsVisible({ui->label_heat_continuous_range, ui->spinBox_heat_continuous_range,
                       ui->label_heat_continuous_time, ui->spinBox_heat_continuous_time},
                      index == HeatUserParameters);
}

void ThermostatSettingDialog::on_comboBox_heat_pwm_index_currentIndexChanged(int index)
{
    setWidgetsVisible({ui->label_heat_pwm_range, ui->spinBox_heat_pwm_range, ui->label_heat_pwm_time,
                       ui->spinBox_heat_pwm_time},
                      index == HeatUserParameters);
}

void ThermostatSettingDialog::on_comboBox_coolheat_cool_continuous_index_currentIndexChanged(int index)
{
    // The share page's cooling list follows the cool rule, index 2.
    setWidgetsVisible({ui->label_coolheat_cool_continuous_range, ui->spinBox_coolheat_cool_continuous_range,
                       ui->label_coolheat_cool_continuous_time, ui->spinBox_coolheat_cool_continuous_time},
                      index == CoolUserParameters);
}

void ThermostatSettingDialog::on_comboBox_coolheat_cool_pwm_index_currentIndexChanged(int index)
{
    setWidgetsVisible({ui->label_coolheat_cool_pwm_range, ui->spinBox_coolheat_cool_pwm_range,
                       ui->label_coolheat_cool_pwm_time, ui->spinBox_coolheat_cool_pwm_time},
                      index == CoolUserParameters);
}

void ThermostatSettingDialog::on_comboBox_coolheat_heat_continuous_index_currentIndexChanged(int index)
{
    // The share page's heating list follows the heat rule, index 4.
    setWidgetsVisible({ui->label_coolheat_heat_continuous_range, ui->spinBox_coolheat_heat_continuous_range,
                       ui->label_coolheat_heat_continuous_time, ui->spinBox_coolheat_heat_continuous_time},
                      index == HeatUserParameters);
}

void ThermostatSettingDialog::on_comboBox_coolheat_heat_pwm_index_currentIndexChanged(int index)
{
    setWidgetsVisible({ui->label_coolheat_heat_pwm_range, ui->spinBox_coolheat_heat_pwm_range,
                       ui->label_coolheat_heat_pwm_time, ui->spinBox_coolheat_heat_pwm_time},
                      index == HeatUserParameters);
}

// Index 0 shows the measuring period, any other index hides it.
void ThermostatSettingDialog::on_comboBox_temperature_sensor_type_currentIndexChanged(int index)
{
    // An external sensor measures on its own schedule; its correction still applies.
    setWidgetsVisible({ui->label_indoor_temperature_sensor, ui->spinBox_indoor_temperature_sensor_period}, index == 0);
}

void ThermostatSettingDialog::on_comboBox_humidity_sensor_type_currentIndexChanged(int index)
{
    // Index 0 shows period and correction, any other type hides both; the constructor disables
    // this combo, so only the fill and the initial rules pass an index here.
    setWidgetsVisible({ui->label_humidity_sensor, ui->spinBox_humidity_sensor_period,
                       ui->label_humidity_sensor_correction, ui->spinBox_humidity_sensor_correction},
                      index == 0);
}

void ThermostatSettingDialog::on_comboBox_switch_enable_currentIndexChanged(int index)
{
    // Any nonzero switch index shows the interval row; 0 hides it.
    setWidgetsVisible({ui->label_interval_time, ui->doubleSpinBox_interva_time}, index != 0);
}

void ThermostatSettingDialog::on_comboBox_fanspee_mode_currentIndexChanged(int index)
{
    // Runs on a change of the fan speed mode; the fill calls showFanSpeedObjects() itself for the
    // stored mode.
    showFanSpeedObjects(index);
}

void ThermostatSettingDialog::on_comboBox_fan_auto_enable_currentIndexChanged(int index)
{
    // The auto and the manual fan mode objects show together for any nonzero index.
    setWidgetsVisible({ui->groupBox_object_fan_auto, ui->groupBox_object_fan_manual}, index != 0);
}

void ThermostatSettingDialog::setCoolStatusVisible(bool visible)
{
    // The title, address, length and value widgets of the cool status object, so the whole row
    // shows or hides at once.
    setWidgetsVisible({ui->label_cool_status_title, ui->label_cool_status_addr, ui->lineEdit_cool_status_addr,
                       ui->label_cool_status_length, ui->comboBox_cool_status_length, ui->label_cool_status_value,
                       ui->spinBox_cool_status_value},
                      visible);
}

void ThermostatSettingDialog::setHeatStatusVisible(bool visible)
{
    // The same full row for the heat status object.
    setWidgetsVisible({ui->label_heat_status_title, ui->label_heat_status_addr, ui->lineEdit_heat_status_addr,
                       ui->label_heat_status_length, ui->comboBox_heat_status_length, ui->label_heat_status_value,
                       ui->spinBox_heat_status_value},
                      visible);
}

void ThermostatSettingDialog::showFanSpeedObjects(int mode)
{
    // A mode without speed levels uses the single set and status objects; one with levels uses the
    // groups for off, 1, 2 and 3 instead.
    const bool oneObject = !Rules::usesFanSpeedLevels(mode);
    setWidgetsVisible({ui->label_36, ui->label_37, ui->lineEdit_fanspeed_set_addr, ui->label_38,
                       ui->comboBox_fanspeed_set_length, ui->label_40, ui->label_41, ui->lineEdit_fanspeed_status_addr,
                       ui->label_42, ui->comboBox_fanspeed_status_length},
                      oneObject);
    setWidgetsVisible({ui->groupBox_fanspeed_off, ui->groupBox_fanspeed_1, ui->groupBox_fanspeed_2,
                       ui->groupBox_fanspeed_3},
                      !oneObject);
}

void ThermostatSettingDialog::lengthValueMaximum(QSpinBox *value, int length)
{
    // The value typed or chosen stays: one the new length cannot send is refused by OK.
    const FieldRanges::Range range = FieldRanges::objectValue(length);
    // FieldRanges::objectValue() gives the range for this length index, and its two ends become
    // the box's range.
    Fields::setRangeKeepingNumber(value, range.minimum, range.maximum);
}

void ThermostatSettingDialog::on_comboBox_cool_set_length_currentIndexChanged(int index)
{
    // Each length box has a slot like this one that rescales its own value box; it runs on every
    // index change of that box, including those during showObjects().
    lengthValueMaximum(ui->spinBox_cool_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_cool_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_cool_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_heat_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_heat_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_heat_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_heat_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_comfort_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_comfort_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_comfort_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_comfort_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_standby_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_standby_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_standby_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_standby_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_night_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_night_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_night_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_night_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_protect_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_protect_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_protect_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_protect_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_pi_ctrl_en_length_currentIndexChanged(int index)
{
    // The PI switch objects, filled in the first object step, ahead of the measurement settings.
    lengthValueMaximum(ui->spinBox_pi_ctrl_en_value, index);
}

void ThermostatSettingDialog::on_comboBox_pi_ctrl_en_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_pi_ctrl_en_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_pi_ctrl_disable_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_pi_ctrl_disable_value, index);
}

void ThermostatSettingDialog::on_comboBox_pi_ctrl_disable_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_pi_ctrl_disable_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanspeed_off_set_length_currentIndexChanged(int index)
{
    // The fixed fan speed objects, whose lengths are set in the last object step, after the fan
    // speed mode.
    lengthValueMaximum(ui->spinBox_fanspeed_off_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanspeed_off_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanspeed_off_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanspeed_1_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanspeed_1_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanspeed_1_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanspeed_1_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanspeed_2_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanspeed_2_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanspeed_2_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanspeed_2_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanspeed_3_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanspeed_3_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanspeed_3_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanspeed_3_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanmode_manual_set_length_currentIndexChanged(int index)
{
    // The manual fan mode objects, shown with the auto ones while auto fan mode is on.
    lengthValueMaximum(ui->spinBox_fanmode_manual_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanmode_manual_status_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanmode_manual_status_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanmode_auto_set_length_currentIndexChanged(int index)
{
    lengthValueMaximum(ui->spinBox_fanmode_auto_set_value, index);
}

void ThermostatSettingDialog::on_comboBox_fanmode_auto_status_length_currentIndexChanged(int index)
{
    // The last value box tied to a length; every withValue entry of objectWidgets has such a slot
    // for its length box.
    lengthValueMaximum(ui->spinBox_fanmode_auto_status_value, index);
}
