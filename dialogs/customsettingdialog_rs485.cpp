/*
 * Lays out the RS485 custom dialog: the button setting box beside a telegram box holding the
 * device address, the function and a message-preview button, over CustomSetWid's record copy.
 * mSetParameter shows the common fields, the address and the function. Once the fields are
 * accepted, sEditSaveAndQuit writes them back and emits the record.
 */
#include "dialogs/customsettingdialog_rs485.h"


#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CustomSettingDialog_RS485::CustomSettingDialog_RS485(const Panel_S &panel)
    : CustomSetWid(panel)
{
    auto *row = new QHBoxLayout;
    row->addWidget(buildButtonSettingBox());
    row->addWidget(buildTelegramBox());
    row->addStretch();
    auto *grid = new QGridLayout;
    grid->addLayout(row, 0, 0);
    grid->addLayout(buildButtonRow(), 1, 0);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(grid);
    m_okButton->setFocus(Qt::OtherFocusReason);
    connect(m_iconButton, &QPushButton::clicked, this, &CustomSetWid::sBtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &CustomSettingDialog_RS485::sEditSaveAndQuit);
    connect(m_showMessageButton, &QPushButton::clicked, this, &CustomSettingDialog_RS485::showMessage);
}

QWidget *CustomSettingDialog_RS485::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    m_panelWidget = new QWidget;
    m_addrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_addr"));
    m_functionEdit = newFunctionEdit(QStringLiteral("lineEdit_function"));
    m_showMessageButton = newButton(tr("Show messages"), QStringLiteral("pushButton_show_message"));

    auto *grid = new QGridLayout(m_panelWidget);
    addRows(grid, {{tr("Addr"), m_addrEdit}, {tr("Function"), m_functionEdit}});
    // The preview button sits in column 2 of the address row.
    grid->addWidget(m_showMessageButton, 0, 2);
    auto *column = new QVBoxLayout(box);
    column->addWidget(m_panelWidget);
    return box;
}

void CustomSettingDialog_RS485::mSetParameter(Customize_S record)
{
    m_parameter = record;
    showCommonFields();
    m_addrEdit->setText(m_parameter.addr);
    m_functionEdit->setText(m_parameter.function);
}

void CustomSettingDialog_RS485::sEditSaveAndQuit()
{
    if (!acceptFields())
        return;
    // The common fields are read first, then the address and function as stored text.
    readCommonFields();
    m_parameter.addr = storedText(m_addrEdit);
    m_parameter.function = storedText(m_functionEdit);
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}

void CustomSettingDialog_RS485::showMessage()
{
    // Unlike the curtain preview, the kind here is the function text as typed and the type is 0;
    // the function edit is passed along as well.
    openMessagePreview(m_addrEdit, m_functionEdit->text(), 0, {m_functionEdit});
}
