/*
 * Shared part of the air-condition setting dialog. open picks the KNX or RS485 variant by the
 * panel type, fills it with a copy of the record and shows it modally. buildWindow wraps the
 * variant's telegram box and connects the icon and OK buttons to the variant's slots.
 * showCommonFields shows the caption, the default icon and the place.
 */
#include "climate/aircondictionsettingdialog.h"

#include "climate/aircondictionsettingdialog_knx.h"
#include "climate/aircondictionsettingdialog_rs485.h"
#include "climate/climatedialogs.h"
#include "model/busformat.h"
#include "model/panelparameter.h"

#include <QPushButton>

AircondictionSettingDialog::AircondictionSettingDialog(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    m_parameter.panel = panel;
}

AircondictionSettingDialog *AircondictionSettingDialog::open(const Panel_S &panel, const Aircondiction &record)
{
    AircondictionSettingDialog *dialog = nullptr;
    // Any panel type that is not KNX gets the RS485 variant.
    if (BusFormat::isKnx(panel.panel_type))
        dialog = new AircondictionSettingDialog_knx(nullptr, panel);
    else
        dialog = new AircondictionSettingDialog_rs485(nullptr, panel);
    // mSetParameter is virtual, so it is called here, once the variant is fully constructed, and
    // not from the base constructor.
    dialog->mSetParameter(record);
    dialog->showModal();
    return dialog;
}

void AircondictionSettingDialog::buildWindow()
{
    layOutButtonWindow(buildTelegramBox());
    connect(m_iconButton, &QPushButton::clicked, this, &AircondictionSettingDialog::sBtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &AircondictionSettingDialog::sEditSaveAndQuit);
}

void AircondictionSettingDialog::showCommonFields()
{
    showButtonSetting(m_parameter.panel, m_parameter.name,
                      PanelParameter::instance()->defaultAirConditionIcon(), m_parameter.pos);
    ClimateDialogs::showPlaceOnly(m_xSpinBox, m_ySpinBox);
}
