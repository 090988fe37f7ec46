/*
 * Builds the RS485 telegram box (three choice boxes, a temperature spin box and four
 * device-address edits), fills it from the record's rs485 part and writes it back on OK. The
 * widget pointers are set only in buildTelegramBox, so that box must exist before mSetParameter or
 * OK read them. The messages button previews telegrams from the addresses as typed, without saving
 * them. OK checks the four addresses in addressEdits order. Only when all pass does it copy the
 * widgets into m_parameter, emit eSaveSwitchParameter and close.
 */
#include "climate/aircondictionsettingdialog_rs485.h"

#include "climate/climatedialogs.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

AircondictionSettingDialog_rs485::AircondictionSettingDialog_rs485(QWidget *parent, const Panel_S &panel)
    : AircondictionSettingDialog(parent, panel)
{
    buildWindow();
    // The messages button is shown and wired to showMessage, which previews the addresses as they
    // stand in the edits.
    m_messagesButton->setVisible(true);
    connect(m_messagesButton, &QPushButton::clicked, this, &AircondictionSettingDialog_rs485::showMessage);
}

QWidget *AircondictionSettingDialog_rs485::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"), this);
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    // The choices as the property tree's rows name them.
    m_modeBox = newChoiceBox(OptionTexts::texts(OptionTexts::AirConditionMode), QStringLiteral("comboBox_mode"));
    m_speedBox = newChoiceBox(OptionTexts::texts(OptionTexts::AirConditionFanSpeed), QStringLiteral("comboBox_speed"));
    m_statusBox = newChoiceBox(OptionTexts::texts(OptionTexts::Power), QStringLiteral("comboBox_status"));
    m_temperatureBox = newNumberBox(QStringLiteral("spinBox_temperature"), FieldRanges::AcRs485Temperature);
    m_modeAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_mode_addr"));
    m_speedAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_speed_addr"));
    m_statusAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_status_addr"));
    m_temperatureAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_temperature_addr"));

    // addRows puts each label beside its widget, one grid row per pair, in this order.
    addRows(new QGridLayout(box), {
        {tr("Mode"), m_modeBox},
        {tr("Fan speed"), m_speedBox},
        {tr("Status"), m_statusBox},
        {tr("Temperature"), m_temperatureBox},
        {tr("Mode addr"), m_modeAddrEdit},
        {tr("Speed addr"), m_speedAddrEdit},
        {tr("Status addr"), m_statusAddrEdit},
        {tr("Temperature addr"), m_temperatureAddrEdit},
    });
    return box;
}

void AircondictionSettingDialog_rs485::mSetParameter(Aircondiction parameter)
{
    // The whole record is kept, so fields this box does not edit go out on OK as they came in.
    m_parameter = parameter;
    showCommonFields();
    const AcRs485_S &rs = m_parameter.rs485;
    showChoice(m_modeBox, rs.mode);
    showChoice(m_speedBox, rs.speed);
    showChoice(m_statusBox, rs.isOpen);
    m_modeAddrEdit->setText(rs.mode_addr);
    m_speedAddrEdit->setText(rs.speed_addr);
    m_statusAddrEdit->setText(rs.open_close_addr);
    m_temperatureAddrEdit->setText(rs.temp_up_down_addr);
    m_temperatureBox->setValue(rs.temperature);
}

QList<QWidget *> AircondictionSettingDialog_rs485::addressEdits() const
{
    // acceptFields checks them in this order, which puts status before speed, unlike the rows of
    // the form.
    return {m_modeAddrEdit, m_statusAddrEdit, m_speedAddrEdit, m_temperatureAddrEdit};
}

void AircondictionSettingDialog_rs485::showMessage()
{
    // The addresses as they stand, unsaved: the preview reads them itself.
    Aircondiction typed;
    typed.rs485.mode_addr = m_modeAddrEdit->text();
    typed.rs485.open_close_addr = m_statusAddrEdit->text();
    typed.rs485.speed_addr = m_speedAddrEdit->text();
    typed.rs485.temp_up_down_addr = m_temperatureAddrEdit->text();
    // The preview gets a fresh record holding only the four typed addresses, plus the edits
    // themselves.
    ClimateDialogs::showRs485Messages(this, typed, addressEdits());
}

void AircondictionSettingDialog_rs485::sEditSaveAndQuit()
{
    qCDebug(lcClimate) << "ok button click";
    // On a refused address nothing is written to m_parameter and the dialog stays open.
    if (!acceptFields(addressEdits()))
        return;
    AcRs485_S &rs = m_parameter.rs485;
    rs.isOpen = chosen(m_statusBox, rs.isOpen);
    rs.mode = chosen(m_modeBox, rs.mode);
    rs.speed = chosen(m_speedBox, rs.speed);
    // Only the name and the rs485 fields are written; the rest of m_parameter keeps what
    // mSetParameter stored.
    m_parameter.name = m_nameEdit->text();
    rs.mode_addr = storedText(m_modeAddrEdit);
    rs.speed_addr = storedText(m_speedAddrEdit);
    rs.open_close_addr = storedText(m_statusAddrEdit);
    rs.temp_up_down_addr = storedText(m_temperatureAddrEdit);
    rs.temperature = m_temperatureBox->value();
    // The record is emitted before closeSaved, so receivers get it while the dialog still exists.
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}
