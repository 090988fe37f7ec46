/*
 * Implements what both bus variants share. open() picks SwitchSetWid_Knx or SwitchSetWid_Rs485 by
 * the record's panel type, fills the dialog through the virtual mSetParameter, and shows it.
 * buildWindow lays out the window around the variant's telegram box and routes both OK and
 * Return/Enter to the same virtual sEditSaveAndQuit.
 */
#include "dialogs/switchsetwid.h"

#include "dialogs/iconbtnseldialog.h"
#include "dialogs/switchsetwid_knx.h"
#include "dialogs/switchsetwid_rs485.h"
#include "model/busformat.h"
#include "platform/logging.h"

#include <QKeyEvent>
#include <QPushButton>

SwitchSetWid::SwitchSetWid(QWidget *parent)
    : MySettingWidget(parent)
{
}

SwitchSetWid *SwitchSetWid::open(const Switch_S &record)
{
    SwitchSetWid *dialog = nullptr;
    // Any panel type that is not KNX gets the RS485 variant.
    if (BusFormat::isKnx(record.panel.panel_type))
        dialog = new SwitchSetWid_Knx;
    else
        dialog = new SwitchSetWid_Rs485;
    dialog->mSetParameter(record);
    dialog->showModal();
    return dialog;
}

void SwitchSetWid::buildWindow()
{
    qCDebug(lcDialogs) << "new switch set ";
    layOutButtonWindow(buildTelegramBox());
    connect(m_iconButton, &QPushButton::clicked, this, &SwitchSetWid::sBtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &SwitchSetWid::sEditSaveAndQuit);
    // Return and Enter reach the save slot through this signal, so they run the same checks as OK.
    connect(this, &SwitchSetWid::saveEditparameter, this, &SwitchSetWid::sEditSaveAndQuit);
}

void SwitchSetWid::showCommonFields()
{
    showButtonSetting(m_parameter.panel, m_parameter.name, m_parameter.icon, m_parameter.pos);
}

void SwitchSetWid::readCommonFields()
{
    readButtonSetting(m_parameter.name, m_parameter.icon, m_parameter.pos);
}

void SwitchSetWid::sBtnIconClicked()
{
    openIconPicker(IconBtnSelDialog::SwitchIcon, m_parameter.panel);
}

void SwitchSetWid::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcDialogs) << event->key() << "SwitchSetWid keyPressEvent";
    // The key is not consumed here; after the signal the event still goes on to QWidget's handler.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit saveEditparameter();
    // QDialog's own keys are skipped: no default button on Return, no close on Escape.
    QWidget::keyPressEvent(event);
}
