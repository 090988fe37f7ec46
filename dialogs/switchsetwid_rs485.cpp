#include "dialogs/switchsetwid_rs485.h"

#include "model/fieldranges.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

SwitchSetWid_Rs485::SwitchSetWid_Rs485(QWidget *parent)
    : SwitchSetWid(parent)
{
    buildWindow();
    connect(m_showMessageButton, &QPushButton::clicked, this, &SwitchSetWid_Rs485::showMessage);
}

QWidget *SwitchSetWid_Rs485::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    m_statusLabel = new QLabel(tr("Status"));
    m_addrLabel = new QLabel(tr("Addr"));
    m_dataLabel = new QLabel(tr("Data"));
    m_statusBox = newChoiceBox({tr("close"), tr("open")}, QStringLiteral("comboBox_status"));
    m_addrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_addr"));
    m_dataBox = new QSpinBox;
    m_dataBox->setObjectName(QStringLiteral("spinBox_data"));
    m_dataBox->setRange(FieldRanges::SwitchData.minimum, FieldRanges::SwitchData.maximum);
    m_showMessageButton = new QPushButton(tr("Show Message"));
    m_showMessageButton->setObjectName(QStringLiteral("pushButton_show_message"));

    m_grid = new QGridLayout(box);
    m_grid->addWidget(m_addrLabel, 0, 0);
    m_grid->addWidget(m_addrEdit, 0, 1);
    m_grid->addWidget(m_showMessageButton, 0, 2);
    m_grid->addWidget(m_statusLabel, 2, 0);
    m_grid->addWidget(m_statusBox, 2, 1);
    m_grid->addWidget(m_dataLabel, 3, 0);
    m_grid->addWidget(m_dataBox, 3, 1);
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
    readCommonFields();
    m_parameter.addr = storedText(m_addrEdit);
    m_parameter.data = m_dataBox->value();
    m_parameter.status = chosen(m_statusBox, m_parameter.status);
    if (!checkRs485Address(m_parameter.addr))
        return;
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}

void SwitchSetWid_Rs485::showMessage()
{
    openMessagePreview(m_addrEdit->text(), QStringLiteral("switch"), m_dataBox->value());
}
