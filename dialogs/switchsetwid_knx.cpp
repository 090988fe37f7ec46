/*
 * Edits the KNX side of a switch record. buildTelegramBox fills the telegram group with the length
 * and priority choices and the two group-address edits. mSetParameter keeps the record and shows
 * its fields. sEditSaveAndQuit writes the edits back into that same kept record and emits it, so
 * fields this dialog never touches go out unchanged.
 */
#include "dialogs/switchsetwid_knx.h"

#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

SwitchSetWid_Knx::SwitchSetWid_Knx(QWidget *parent)
    : SwitchSetWid(parent)
{
    // Runs in the constructor because the member pointers start as nullptr, and mSetParameter
    // dereferences them without a check.
    buildWindow();
}

QWidget *SwitchSetWid_Knx::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    m_lengthBox = newLengthBox(QStringLiteral("comboBox_length"));
    m_priorityBox = newPriorityBox();
    m_switchAddrEdit = newKnxAddressEdit(QStringLiteral("lineEdit_switch_addr"));
    m_statusAddrEdit = newKnxAddressEdit(QStringLiteral("lineEdit_status_addr"));

    // Row 1 stays empty, a gap under the length.
    addRows(new QGridLayout(box), {
        {tr("length"), m_lengthBox},
        {QString(), nullptr},
        {tr("priority"), m_priorityBox},
        {tr("switch addr."), m_switchAddrEdit},
        {tr("status addr."), m_statusAddrEdit},
    });
    return box;
}

void SwitchSetWid_Knx::mSetParameter(Switch_S record)
{
    qCDebug(lcDialogs) << "switch set wid Parameter";
    m_parameter = record;
    showCommonFields();
    showChoice(m_lengthBox, m_parameter.knx.length);
    showChoice(m_priorityBox, m_parameter.knx.priority);
    // The status edit carries addr_read and the switch edit carries addr_write; sEditSaveAndQuit
    // maps them back the same way round.
    m_statusAddrEdit->setText(m_parameter.knx.addr_read);
    m_switchAddrEdit->setText(m_parameter.knx.addr_write);
}

void SwitchSetWid_Knx::sEditSaveAndQuit()
{
    qCDebug(lcDialogs) << "void SwitchSetWid::sEditSaveAndQuit()";
    // On failure nothing is read back, emitted or closed, and the dialog stays open.
    if (!acceptFields())
        return;
    readCommonFields();
    // Priority is not read back, so the emitted record keeps the priority it arrived with.
    m_parameter.knx.length = chosen(m_lengthBox, m_parameter.knx.length);
    m_parameter.knx.addr_write = storedText(m_switchAddrEdit);
    m_parameter.knx.addr_read = storedText(m_statusAddrEdit);
    qCDebug(lcDialogs) << "m_parameter.addr_read" << m_parameter.knx.addr_read;
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}
