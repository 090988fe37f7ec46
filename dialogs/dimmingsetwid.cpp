/*
 * Chooses the dimming dialog variant by the panel's bus family and gives both variants the window
 * frame, the caption, image and place fields and the icon picker of the dimming set. A variant's
 * constructor builds the window around its own telegram box; open then fills it from the record
 * and shows it.
 */
#include "dialogs/dimmingsetwid.h"

#include "dialogs/dimmingsetwid_knx.h"
#include "dialogs/dimmingsetwid_rs485.h"
#include "dialogs/iconbtnseldialog.h"
#include "model/busformat.h"

#include <QPushButton>

DimmingSetWid::DimmingSetWid(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    m_parameter.panel = panel;
}

DimmingSetWid *DimmingSetWid::open(const Dimming_S &record)
{
    DimmingSetWid *dialog = nullptr;
    if (BusFormat::isKnx(record.panel.panel_type))
        dialog = new DimmingSetWid_Knx(nullptr, record.panel);
    else
        dialog = new DimmingSetWid_Rs485(nullptr, record.panel);
    // Filled before showModal, so the dialog opens with the record's values.
    dialog->mSetParameter(record);
    dialog->showModal();
    return dialog;
}

void DimmingSetWid::buildWindow()
{
    // buildTelegramBox is virtual, and a call made from the base constructor would reach no
    // override; that is why a variant's own constructor calls buildWindow.
    layOutButtonWindow(buildTelegramBox());
    connect(m_iconButton, &QPushButton::clicked, this, &DimmingSetWid::sBtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &DimmingSetWid::sEditSaveAndQuit);
}

void DimmingSetWid::showCommonFields()
{
    showButtonSetting(m_parameter.panel, m_parameter.name, m_parameter.icon, m_parameter.pos);
}

void DimmingSetWid::readCommonFields()
{
    readButtonSetting(m_parameter.name, m_parameter.icon, m_parameter.pos);
}

void DimmingSetWid::sBtnIconClicked()
{
    openIconPicker(IconBtnSelDialog::DimmingIcon, m_parameter.panel);
}
