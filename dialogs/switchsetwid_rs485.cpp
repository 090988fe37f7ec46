/*
 * Edits the RS485 side of a switch record: address, status choice and data value. It adds a button
 * that previews the switch telegrams for the address as typed. mSetParameter keeps the record and
 * fills the widgets. sEditSaveAndQuit copies the widgets back into that kept record, so its other
 * fields leave unchanged. The button is wired only after the window is built.
 */
#include "dialogs/switchsetwid_rs485.h"

#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

SwitchSetWid_Rs485::SwitchSetWid_Rs485(QWidget *parent)
    : SwitchSetWid(parent)
{
    buildWindow();
    // Must follow buildWindow: m_showMessageButton is nullptr until buildTelegramBox creates it.
    connect(m_showMessageButton, &QPushButton::clicked, this, &SwitchSetWid_Rs485::showMessage);
}

QWidget *SwitchSetWid_Rs485::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    m_statusBox = newChoiceBox(OptionTexts::texts(OptionTexts::SwitchStatus), QStringLiteral("comboBox_status"));
    m_addrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_addr"));
    m_dataBox = newNumberBox(QStringLiteral("spinBox_data"), FieldRanges::SwitchData);
    m_showMessageButton = newButton(tr("Show messages"), QStringLiteral("pushButton_show_message"));

    // Row 1 stays empty, a gap under the address.
    auto *grid = new QGridLayout(box);
    addRows(grid, {
        {tr("Addr"), m_addrEdit},
        {QString(), nullptr},
        {tr("Status"), m_statusBox},
        {tr("Data"), m_dataBox},
    });
    // Column 2 of row 0 puts the button beside the address edit, since addRows fills rows 0 to 3
    // in columns 0 and 1.
    grid->addWidget(m_showMessageButton, 0, 2);
    return box;
}

void SwitchSetWid_Rs485::mSetParameter(Switch_S record)
{
    qCDebug(lcDialogs) << "switch set wid Parameter";
    m_parameter = record;
    showCommonFields();
    showChoice(m_statusBox, m_parameter.status);
    m_addrEdit->setText(m_parameter.addr);
    m_dataBox->setValue(m_parameter.data);
}

void SwitchSetWid_Rs485::sEditSaveAndQuit()
{
    qCDebug(lcDialogs) << "void SwitchSetWid::sEditSaveAndQuit()";
    if (!acceptFields())
        return;
    readCommonFields();
    m_parameter.addr = storedText(m_addrEdit);
    m_parameter.data = m_dataBox->value();
    // The record's current status is passed along with the box.
    m_parameter.status = chosen(m_statusBox, m_parameter.status);
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}

void SwitchSetWid_Rs485::showMessage()
{
    // Uses the address and data value as currently edited, not the saved record, so the preview
    // works before saving.
    openMessagePreview(m_addrEdit, QStringLiteral("switch"), m_dataBox->value());
}
