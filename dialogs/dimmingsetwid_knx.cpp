/*
 * Builds and fills the KNX dimming dialog: priority, the length and group address of the switch,
 * dimming and status objects, and the interval time. mSetParameter copies the record into
 * m_parameter and shows it. sEditSaveAndQuit writes the edited fields back into that copy, emits
 * it and closes. Fields with no widget keep the values they came with.
 */
#include "dialogs/dimmingsetwid_knx.h"

#include "model/busformat.h"
#include "model/fieldranges.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

DimmingSetWid_Knx::DimmingSetWid_Knx(QWidget *parent, const Panel_S &panel)
    : DimmingSetWid(parent, panel)
{
    // Called here, once the object is a DimmingSetWid_Knx, so that buildWindow's call to
    // buildTelegramBox reaches this class's override.
    buildWindow();
}

QWidget *DimmingSetWid_Knx::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    m_priorityBox = newPriorityBox();
    m_switchLengthBox = newLengthBox(QStringLiteral("comboBox_switch_length"));
    m_switchAddrEdit = newKnxAddressEdit(QStringLiteral("lineEdit_switch_addr"));
    // The dimming and status objects are brightness values: always one byte.
    m_dimmingLengthBox = newLengthBox(QStringLiteral("comboBox_dimming_length"));
    m_dimmingLengthBox->setCurrentIndex(BusFormat::OneByteCode);
    m_dimmingLengthBox->setEnabled(false);
    m_dimmingAddrEdit = newKnxAddressEdit(QStringLiteral("lineEdit_dimming_addr"));
    m_statusLengthBox = newLengthBox(QStringLiteral("comboBox_status_length"));
    m_statusLengthBox->setCurrentIndex(BusFormat::OneByteCode);
    m_statusLengthBox->setEnabled(false);
    m_statusAddrEdit = newKnxAddressEdit(QStringLiteral("lineEdit_status_addr"));
    m_intervalBox = newNumberBox(QStringLiteral("spinBox_interval"), FieldRanges::DimmingInterval);
    // A starting value only; mSetParameter overwrites it with the record's interval_period.
    m_intervalBox->setValue(2);

    addRows(new QGridLayout(box), {
        {tr("priority"), m_priorityBox},
        {tr("switch length"), m_switchLengthBox},
        {tr("switch addr."), m_switchAddrEdit},
        {tr("dimming length"), m_dimmingLengthBox},
        {tr("dimming addr."), m_dimmingAddrEdit},
        {tr("status length"), m_statusLengthBox},
        {tr("status addr."), m_statusAddrEdit},
        {tr("interval time(*0.1s)"), m_intervalBox},
    });
    return box;
}

void DimmingSetWid_Knx::mSetParameter(Dimming_S stru)
{
    // The whole record is kept, so sEditSaveAndQuit can emit it with only the shown fields
    // changed.
    m_parameter = stru;
    showCommonFields();
    const Dimming_knx &k = m_parameter.knx;
    // The disabled length boxes are set from the record as well, so their one-byte preset from
    // buildTelegramBox only lasts until a record is shown.
    showChoice(m_switchLengthBox, k.switch_length);
    showChoice(m_dimmingLengthBox, k.dimming_length);
    showChoice(m_statusLengthBox, k.status_length);
    showChoice(m_priorityBox, k.priority);
    m_switchAddrEdit->setText(k.switch_addr);
    m_statusAddrEdit->setText(k.status_addr);
    m_dimmingAddrEdit->setText(k.dimming_addr);
    m_intervalBox->setValue(m_parameter.interval_period);
}

void DimmingSetWid_Knx::sEditSaveAndQuit()
{
    // A refused input returns before anything is read, leaving the dialog open, m_parameter
    // unchanged and no signal emitted.
    if (!acceptFields())
        return;
    // The caption, image and place go back into m_parameter before the telegram fields, all in the
    // same copy that is emitted.
    readCommonFields();
    Dimming_knx &k = m_parameter.knx;
    k.priority = chosen(m_priorityBox, k.priority);
    k.switch_length = chosen(m_switchLengthBox, k.switch_length);
    k.dimming_length = chosen(m_dimmingLengthBox, k.dimming_length);
    k.status_length = chosen(m_statusLengthBox, k.status_length);
    k.switch_addr = storedText(m_switchAddrEdit);
    k.dimming_addr = storedText(m_dimmingAddrEdit);
    k.status_addr = storedText(m_statusAddrEdit);
    // interval_period belongs to the record itself, outside its knx part.
    m_parameter.interval_period = m_intervalBox->value();
    // Emitted before closeSaved, while the dialog and m_parameter still exist.
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}
