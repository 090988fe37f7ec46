/*
 * KNX variant of the air-condition dialog: builds its telegram box from a designer form, fills it
 * from the record and writes it back on OK. Three field tables (addresses, choices, values) pair
 * each widget with a pointer into m_parameter, so filling and storing walk the same lists in the
 * same order. The fan speed, mode and temperature work-mode combos decide which send values are
 * fixed, which rows show and which mode-object page is in use; inUse keeps the disabled page out
 * of checking and storing. The constructor must build the window before mSetParameter fills it,
 * and OK checks addresses, stores, applies the send value rules, then emits.
 */
#include "climate/aircondictionsettingdialog_knx.h"

#include "climate/temperaturesendvaluesettingdialog.h"
#include "fields/textfield.h"
#include "fields/numberfield.h"
#include "model/busformat.h"
#include "model/controlrules.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "model/sendvaluerules.h"
#include "model/valueunits.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/windowplacement.h"

#include "ui_aircondictionsettingwidget_knx.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Both ends of the FieldRanges range become the box's inclusive limits.
void setRange(QSpinBox *box, FieldRanges::Range range)
{
    box->setRange(range.minimum, range.maximum);
}

namespace AcRules = ControlRules::AirCondition;

// The eight values of an object (four sent, four fed back) under a send value setting: a
// value the setting fixes is shown, not edited, and takes the fixed value when the setting
// is `chosen` (not filled in from the record, whose values then follow).
void showSendValues(const QList<QSpinBox *> &boxes, int workmode, int (*fixed)(int, int), bool chosen)
{
    // The boxes come as four set values then four status values, so i % 4 asks the rule for the
    // same index in both halves: box 5 asks fixed(workmode, 1). A negative answer means the
    // setting fixes nothing there.
    for (int i = 0; i < boxes.size(); ++i) {
        const int value = fixed(workmode, i % 4);
        // When filling from the record (chosen false) the stored values stay, and only the
        // enabling follows the rule; a mode the user picks writes its fixed values.
        if (value >= 0 && chosen)
            boxes.at(i)->setValue(value);
        boxes.at(i)->setEnabled(value < 0);
    }
}

} // namespace

AircondictionSettingDialog_knx::AircondictionSettingDialog_knx(QWidget *parent, const Panel_S &panel)
    : AircondictionSettingDialog(parent, panel)
    , ui(std::make_unique<Ui::AircondictionSettingWidget_knx>())
{
    // Must come first: buildWindow calls buildTelegramBox, whose setupUi creates every ui widget
    // used below.
    buildWindow();
    showFixedName();

    // Where the property tree edits the same field, both offer the same range and unit: the
    // unit replaces the form's, so each language writes it as the row does.
    setRange(ui->spinBox_auto_change_time_value, FieldRanges::AcInterval);
    setRange(ui->spinBox_temperature_correct, FieldRanges::AcCorrection);
    ui->spinBox_auto_change_time_value->setSuffix(ValueUnits::suffix(ValueUnits::Seconds));
    ui->spinBox_temperature_correct->setSuffix(ValueUnits::suffix(ValueUnits::TenthsOfDegree));
    // All sixteen fan speed and mode send value boxes share one range.
    for (QSpinBox *box : fanspeedValueBoxes() + modeValueBoxes())
        setRange(box, FieldRanges::AcSendValue);

    // Only the line edits are used here; the mode-object addresses reached are as many as
    // m_parameter.mode_objects holds.
    for (const auto &field : addressFields())
        TextField::attach(field.first, TextField::KnxGroupAddress);

    // Connected before any filling, so the setCurrentIndex calls in mSetParameter run these rules
    // whenever they change an index.
    connect(ui->comboBox_mode_temperature, &QComboBox::currentIndexChanged, this,
            &AircondictionSettingDialog_knx::comboBox_temperature_mode_length_changed);
    connect(ui->comboBox_mode_fanspeed, &QComboBox::currentIndexChanged, this,
            &AircondictionSettingDialog_knx::FanspeedModeChanged);
    connect(ui->comboBox_mode, &QComboBox::currentIndexChanged, this, &AircondictionSettingDialog_knx::ModeChanged);
    connect(ui->pushButton_temperature_help, &QPushButton::clicked, this,
            &AircondictionSettingDialog_knx::button_clicked_temperature_help);
    connect(ui->pushButton_temp_value_setting, &QPushButton::clicked, this,
            &AircondictionSettingDialog_knx::pushbutton_temp_value_Setting);
    connect(ui->comboBox_temp_updown_func, &QComboBox::currentIndexChanged, this,
            &AircondictionSettingDialog_knx::combobox_temp_updown_function_changed);
    // All eight length combos share one slot, which finds its object through sender().
    for (const ModeObjectWidgets &object : modeObjectWidgets())
        connect(object.length, &QComboBox::currentIndexChanged, this, &AircondictionSettingDialog_knx::lengthChanged);

    // The active reading of the temperature is not offered to the installer: its two fields
    // only carry what the record holds.
    Row {ui->label_64, ui->comboBox_is_active_read_temp}.setShown(false);
    Row {ui->label_65, ui->spinBox_active_read_time}.setShown(false);
}

AircondictionSettingDialog_knx::~AircondictionSettingDialog_knx() = default;

QWidget *AircondictionSettingDialog_knx::buildTelegramBox()
{
    // The group box is owned by this dialog; the host widget takes the form and is reparented into
    // the box by the layout.
    auto *box = new QGroupBox(tr("Telegram setting"), this);
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    auto *layout = new QVBoxLayout(box);
    auto *host = new QWidget;
    ui->setupUi(host);
    // The lengths read as in every other window: the mode objects take the six button
    // lengths, and the temperature mode shows the length its mode sends, 2 or 1 byte.
    for (const ModeObjectWidgets &object : modeObjectWidgets())
        object.length->addItems(OptionTexts::texts(OptionTexts::ButtonLengths));
    // Index 0 is the 2-byte length and index 1 the 1-byte one, the mapping used in mSetParameter
    // and in the temperature mode slot.
    ui->comboBox_temperature_mode_length->addItems(
        {OptionTexts::lengthName(BusFormat::TwoByteCode), OptionTexts::lengthName(BusFormat::OneByteCode)});
    layout->addWidget(host);
    return box;
}

int AircondictionSettingDialog_knx::lengthValueMaximum(int index)
{
    // The length combo's index is passed on as the FieldRanges object index, so the order of the
    // ButtonLengths texts must match it.
    return FieldRanges::objectValue(index).maximum;
}

QList<QSpinBox *> AircondictionSettingDialog_knx::fanspeedValueBoxes() const
{
    // Order set 0 to 3 then status 0 to 3; valueFields and showSendValues rely on it.
    return {ui->spinBox_obj_set_fanspeed_value_0,    ui->spinBox_obj_set_fanspeed_value_1,
            ui->spinBox_obj_set_fanspeed_value_2,    ui->spinBox_obj_set_fanspeed_value_3,
            ui->spinBox_obj_status_fanspeed_value_0, ui->spinBox_obj_status_fanspeed_value_1,
            ui->spinBox_obj_status_fanspeed_value_2, ui->spinBox_obj_status_fanspeed_value_3};
}

QList<QSpinBox *> AircondictionSettingDialog_knx::modeValueBoxes() const
{
    // Same order as the fan speed boxes.
    return {ui->spinBox_obj_set_mode_value_0,    ui->spinBox_obj_set_mode_value_1,
            ui->spinBox_obj_set_mode_value_2,    ui->spinBox_obj_set_mode_value_3,
            ui->spinBox_obj_status_mode_value_0, ui->spinBox_obj_status_mode_value_1,
            ui->spinBox_obj_status_mode_value_2, ui->spinBox_obj_status_mode_value_3};
}

QList<AircondictionSettingDialog_knx::ModeObjectWidgets> AircondictionSettingDialog_knx::modeObjectWidgets() const
{
    // Even entries are a mode's set object and odd ones its feedback object: callers take 2n and
    // 2n+1 for mode_objects[n], so mode_objects can hold at most four entries.
    return {
        {ui->lineEdit_mode1_custom_addr, ui->comboBox_mode1_custom_length, ui->spinBox_mode1_custom_value},
        {ui->lineEdit_mode1_custom_feedback_addr, ui->comboBox_mode1_custom_feedback_length,
         ui->spinBox_mode1_custom_feedback_value},
        {ui->lineEdit_mode2_custom_addr, ui->comboBox_mode2_custom_length, ui->spinBox_mode2_custom_value},
        {ui->lineEdit_mode2_custom_feedback_addr, ui->comboBox_mode2_custom_feedback_length,
         ui->spinBox_mode2_custom_feedback_value},
        {ui->lineEdit_mode3_custom_addr, ui->comboBox_mode3_custom_length, ui->spinBox_mode3_custom_value},
        {ui->lineEdit_mode3_custom_feedback_addr, ui->comboBox_mode3_custom_feedback_length,
         ui->spinBox_mode3_custom_feedback_value},
        {ui->lineEdit_mode4_custom_addr, ui->comboBox_mode4_custom_length, ui->spinBox_mode4_custom_value},
        {ui->lineEdit_mode4_custom_feedback_addr, ui->comboBox_mode4_custom_feedback_length,
         ui->spinBox_mode4_custom_feedback_value},
    };
}

QList<QPair<QLineEdit *, QString *>> AircondictionSettingDialog_knx::addressFields()
{
    // The pointers aim into m_parameter; the list is built afresh on each call, so it follows
    // m_parameter after mSetParameter replaces it.
    Aircondiction &r = m_parameter;
    QList<QPair<QLineEdit *, QString *>> fields = {
        {ui->lineEdit_obj_set_fanspeed_addr, &r.fanspeed_obj.obj_set_addr},
        {ui->lineEdit_obj_status_fanspeed_addr, &r.fanspeed_obj.obj_status_addr},
        {ui->lineEdit_obj_set_mode_addr, &r.mode_obj.obj_set_addr},
        {ui->lineEdit_obj_status_mode_addr, &r.mode_obj.obj_status_addr},
        {ui->lineEdit_obj_set_power_addr, &r.power.obj_set_power_addr},
        {ui->lineEdit_obj_status_power_addr, &r.power.obj_status_power_addr},
        {ui->lineEdit_obj_set_settemp_addr, &r.temp_setting.obj_set_settemp_addr},
        {ui->lineEdit_obj_status_indoortemp_addr, &r.temp_setting.obj_status_indoortemp_addr},
        {ui->lineEdit_obj_set_temp_updown_addr, &r.temp_setting.obj_set_temp_updown_addr},
        {ui->lineEdit_obj_status_settemp_addr, &r.temp_setting.obj_status_settemp_addr},
    };
    const QList<ModeObjectWidgets> objects = modeObjectWidgets();
    // Mode object n uses widget entries 2n (set address) and 2n+1 (status address).
    for (int n = 0; n < int(r.mode_objects.size()); ++n) {
        fields.append({objects.at(2 * n).addr, &r.mode_objects[n].obj_set_addr});
        fields.append({objects.at(2 * n + 1).addr, &r.mode_objects[n].obj_status_addr});
    }
    return fields;
}

// Each choice comes before the values it governs: filling a choice runs its rule, which may
// preset those values, and the stored values then take their place.
QList<QPair<QComboBox *, int *>> AircondictionSettingDialog_knx::choiceFields()
{
    Aircondiction &r = m_parameter;
    QList<QPair<QComboBox *, int *>> fields = {
        {ui->comboBox_isCentigrade, &r.is_celsius},
        {ui->comboBox_is_auto_change, &r.is_auto_change},
        {ui->comboBox_temperature_sensor_mode, &r.temperature_sensor_mode},
        {ui->comboBox_mode_temperature, &r.temp_setting.workmode_temperature},
        {ui->comboBox_mode_power, &r.power.workmode_power},
        {ui->comboBox_mode_fanspeed, &r.fanspeed_obj.workmode},
        {ui->comboBox_mode, &r.mode_obj.workmode},
        {ui->comboBox_temp_updown_func, &r.temp_setting.workmode_temp_updown},
        {ui->comboBox_is_active_read_temp, &r.is_active_read_temp},
    };
    const QList<ModeObjectWidgets> objects = modeObjectWidgets();
    for (int n = 0; n < int(r.mode_objects.size()); ++n) {
        // The lengths come after the mode combo, so each length's rule sets its value box's range
        // before valueFields fills the value.
        fields.append({objects.at(2 * n).length, &r.mode_objects[n].obj_set_len});
        fields.append({objects.at(2 * n + 1).length, &r.mode_objects[n].obj_status_len});
    }
    return fields;
}

QList<QPair<QSpinBox *, int *>> AircondictionSettingDialog_knx::valueFields()
{
    Aircondiction &r = m_parameter;
    AcWorkMode_S &f = r.fanspeed_obj;
    AcWorkMode_S &m = r.mode_obj;
    QList<QPair<QSpinBox *, int *>> fields = {
        {ui->spinBox_auto_change_time_value, &r.auto_change_time_value},
        {ui->spinBox_temperature_correct, &r.temperature_correction},
        {ui->spinBox_temperature_internal_percent, &r.temperature_internal_percent},
        {ui->spinBox_active_read_time, &r.period_active_read_temp},
    };
    // Same order as fanspeedValueBoxes() + modeValueBoxes(): sixteen values, fan speed then mode,
    // each set 0 to 3 then status 0 to 3, paired by index i.
    const QList<int *> workModeValues = {
        &f.obj_set_value_0, &f.obj_set_value_1, &f.obj_set_value_2, &f.obj_set_value_3,
        &f.obj_status_value_0, &f.obj_status_value_1, &f.obj_status_value_2, &f.obj_status_value_3,
        &m.obj_set_value_0, &m.obj_set_value_1, &m.obj_set_value_2, &m.obj_set_value_3,
        &m.obj_status_value_0, &m.obj_status_value_1, &m.obj_status_value_2, &m.obj_status_value_3,
    };
    const QList<QSpinBox *> workModeBoxes = fanspeedValueBoxes() + modeValueBoxes();
    for (int i = 0; i < workModeBoxes.size(); ++i)
        fields.append({workModeBoxes.at(i), workModeValues.at(i)});
    const QList<ModeObjectWidgets> objects = modeObjectWidgets();
    for (int n = 0; n < int(r.mode_objects.size()); ++n) {
        // Values of mode object n, in the same 2n and 2n+1 pattern as its address and length.
        fields.append({objects.at(2 * n).value, &r.mode_objects[n].obj_set_val});
        fields.append({objects.at(2 * n + 1).value, &r.mode_objects[n].obj_status_val});
    }
    return fields;
}

void AircondictionSettingDialog_knx::mSetParameter(Aircondiction parameter)
{
    // Takes the record by value and keeps it as the dialog's own copy; nothing reaches the caller
    // until OK.
    m_parameter = parameter;
    showCommonFields();

    for (const auto &field : choiceFields())
        showChoice(field.first, *field.second);
    // Derived from the temperature mode: mode 0 gives index 0 (2-byte), modes 1 and 2 give index 1
    // (1-byte).
    ui->comboBox_temperature_mode_length->setCurrentIndex(m_parameter.temp_setting.workmode_temperature == 0 ? 0 : 1);
    // A mode object's value ranges by its length whether or not the length's rule ran.
    for (const ModeObjectWidgets &object : modeObjectWidgets())
        Fields::setRangeKeepingNumber(object.value, 0, lengthValueMaximum(object.length->currentIndex()));
    const QList<ModeObjectWidgets> objects = modeObjectWidgets();
    // True only for the eight mode-object value boxes.
    const auto rangedByLength = [&objects](const QSpinBox *box) {
        return std::any_of(objects.cbegin(), objects.cend(),
                           [box](const ModeObjectWidgets &object) { return object.value == box; });
    };
    for (const auto &field : valueFields()) {
        // A mode object's stored value its length cannot send shows as stored, to be put
        // right before OK.
        if (rangedByLength(field.first))
            Fields::showStoredNumber(field.first, *field.second);
        else
            field.first->setValue(*field.second);
    }
    for (const auto &field : addressFields())
        field.first->setText(*field.second);

    // Always opens on the first tab, whatever tab was shown last.
    ui->tabWidget->setCurrentIndex(0);
    // Runs after all values are shown; its showSendValues calls pass chosen false, so they only
    // enable or disable boxes and keep the stored values.
    applyParameterState();
}

void AircondictionSettingDialog_knx::applyParameterState()
{
    const AcTemperature_S &temperature = m_parameter.temp_setting;
    // The internal sensor's share is not offered to the installer: its field only carries
    // what the record holds.
    Row {ui->label_6, ui->spinBox_temperature_internal_percent}.setShown(false);
    // The send value table is offered only for temperature mode index 2.
    Row {ui->label_39, ui->pushButton_temp_value_setting}.setShown(temperature.workmode_temperature == 2);
    // The up/down address row shows for any up/down function but index 0.
    Row {ui->label_38, ui->lineEdit_obj_set_temp_updown_addr}.setShown(temperature.workmode_temp_updown != 0);
    showSendValues(fanspeedValueBoxes(), m_parameter.fanspeed_obj.workmode, &AcRules::fixedFanSpeedValue, false);
    showSendValues(modeValueBoxes(), m_parameter.mode_obj.workmode, &AcRules::fixedModeValue, false);
    // The mode-object page follows the stored mode.
    showModeObjects(m_parameter.mode_obj.workmode);
}

void AircondictionSettingDialog_knx::comboBox_temperature_mode_length_changed(int index)
{
    // Mode 1 sends the KNX 2-byte temperature; modes 2 and 3 one byte.
    ui->comboBox_temperature_mode_length->setCurrentIndex(index == 0 ? 0 : 1);
    Row {ui->label_39, ui->pushButton_temp_value_setting}.setShown(index == 2);
}

void AircondictionSettingDialog_knx::FanspeedModeChanged(int index)
{
    // A mode the user picks: values it fixes are written and locked.
    showSendValues(fanspeedValueBoxes(), index, &AcRules::fixedFanSpeedValue, true);
}

void AircondictionSettingDialog_knx::ModeChanged(int index)
{
    // The page switches before the values are applied, so inUse already sees the new page when OK
    // is pressed.
    showModeObjects(index);
    showSendValues(modeValueBoxes(), index, &AcRules::fixedModeValue, true);
}

void AircondictionSettingDialog_knx::showModeObjects(int workmode)
{
    // The page of the objects out of use is disabled as well as covered: its fields are
    // neither checked nor stored, and keep what the record holds.
    const bool own = AcRules::usesModeObjects(workmode);
    // Page 1 holds the mode's own objects, page 0 the other fields; the enabled state is what
    // inUse reads.
    ui->stackwid_mode->setCurrentIndex(own ? 1 : 0);
    ui->stackwid_mode->widget(0)->setEnabled(!own);
    ui->stackwid_mode->widget(1)->setEnabled(own);
}

// A field on a page of stackwid_mode counts only while its page is enabled; any field outside the
// stack always counts.
bool AircondictionSettingDialog_knx::inUse(const QWidget *field) const
{
    for (int page = 0; page < ui->stackwid_mode->count(); ++page) {
        const QWidget *widget = ui->stackwid_mode->widget(page);
        if (widget->isAncestorOf(field))
            return widget->isEnabled();
    }
    return true;
}

void AircondictionSettingDialog_knx::combobox_temp_updown_function_changed(int index)
{
    Row {ui->label_38, ui->lineEdit_obj_set_temp_updown_addr}.setShown(index != 0);
}

void AircondictionSettingDialog_knx::lengthChanged(int index)
{
    for (const ModeObjectWidgets &object : modeObjectWidgets()) {
        // Only the sender's value box gets the new range from 0 to the length's maximum, keeping
        // its number.
        if (object.length == sender())
            Fields::setRangeKeepingNumber(object.value, 0, lengthValueMaximum(index));
    }
}

void AircondictionSettingDialog_knx::button_clicked_temperature_help()
{
    Platform::messages().information(
        this, tr("Attention"),
        tr("Mode 1 sends the standard 2-byte KNX temperature value;\n"
           "mode 2 sends 1-byte telegrams holding the absolute value for the infrared device;\n"
           "mode 3 is mode 2 with send values you edit yourself."));
}

void AircondictionSettingDialog_knx::pushbutton_temp_value_Setting()
{
    // Fed with the current lists; the table window deletes itself on close and gives its lists
    // back only through sSendTempValueListPara.
    auto *table = new TemperatureSendValueSettingDialog;
    table->setValueLists(m_parameter.temp_setting.temp_cool, m_parameter.temp_setting.temp_heat);
    connect(table, &TemperatureSendValueSettingDialog::sSendTempValueListPara, this,
            &AircondictionSettingDialog_knx::saveTempValueListPara);
    table->setAttribute(Qt::WA_DeleteOnClose);
    table->setWindowModality(Qt::ApplicationModal);
    Platform::centreOverOwner(table, this);
    table->show();
}

void AircondictionSettingDialog_knx::saveTempValueListPara(QList<int> coollist, QList<int> heatlist)
{
    // Kept in the dialog's copy only: they reach the control with the next successful OK.
    m_parameter.temp_setting.temp_cool = coollist;
    m_parameter.temp_setting.temp_heat = heatlist;
}

bool AircondictionSettingDialog_knx::checkFanspeedSendData()
{
    const AcWorkMode_S &f = m_parameter.fanspeed_obj;
    // Logs the fan speed values already stored from the boxes, before the rule judges them.
    qCDebug(lcClimate) << f.obj_set_value_0 << f.obj_set_value_1 << f.obj_set_value_2 << f.obj_set_value_3
                       << f.obj_status_value_0 << f.obj_status_value_1 << f.obj_status_value_2
                       << f.obj_status_value_3;
    return SendValueRules::checkAcFanSpeeds(m_parameter, this);
}

bool AircondictionSettingDialog_knx::checkModeSendData()
{
    return SendValueRules::checkAcModes(m_parameter, this);
}

void AircondictionSettingDialog_knx::sEditSaveAndQuit()
{
    qCDebug(lcClimate) << "ok button click";
    // Every address in use is checked, also those of hidden rows and of tabs not shown, and
    // stored; a refused one is shown with its tab and page, so it can be put right. The mode
    // objects the mode's send value setting does not use are neither checked nor stored.
    QList<QWidget *> addresses;
    // Addresses are checked straight from the widgets, before anything is stored, so a refusal
    // leaves m_parameter unchanged.
    for (const auto &field : addressFields()) {
        if (inUse(field.first))
            addresses << field.first;
    }
    if (!acceptFields(addresses))
        return;
    // The order matters: choices, values and addresses are written into m_parameter first, because
    // the send value rules below read the record, not the widgets.
    m_parameter.name = m_nameEdit->text();
    for (const auto &field : choiceFields()) {
        if (inUse(field.first))
            *field.second = chosen(field.first, *field.second);
    }
    for (const auto &field : valueFields()) {
        if (inUse(field.first))
            *field.second = field.first->value();
    }
    for (const auto &field : addressFields()) {
        if (inUse(field.first))
            *field.second = storedText(field.first);
    }
    // A refusal keeps the dialog open with m_parameter already holding the edits; nothing is
    // emitted, and the next OK reads the widgets again.
    if (!checkFanspeedSendData() || !checkModeSendData())
        return;
    // The caller gets the edited copy through the signal; only then does the dialog close.
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}
