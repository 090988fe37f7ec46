/*
 * Holds what both background-music variants share: the record with its panel, the choice of
 * variant, and the window with its common fields. open builds the KNX variant for KNX panels and
 * the RS485 one for any other panel type. It then fills the variant with the record and shows it
 * modally. buildWindow lays out the variant's own telegram box and wires OK.
 */
#include "climate/bgmusicsettingdialog.h"

#include "climate/bgmusicsettingdialog_knx.h"
#include "climate/bgmusicsettingdialog_rs485.h"
#include "climate/climatedialogs.h"
#include "model/busformat.h"
#include "model/panelparameter.h"

#include <QPushButton>

BgMusicSettingDialog::BgMusicSettingDialog(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    m_parameter.panel = panel;
}

BgMusicSettingDialog *BgMusicSettingDialog::open(const Panel_S &panel, const Background_Music &record)
{
    BgMusicSettingDialog *dialog = nullptr;
    if (BusFormat::isKnx(panel.panel_type))
        dialog = new bgMusicSettingDialog_Knx(nullptr, panel);
    else
        dialog = new bgMusicSettingDialog_rs485(nullptr, panel);
    dialog->mSetParameter(record);
    dialog->showModal();
    return dialog;
}

void BgMusicSettingDialog::buildWindow()
{
    // buildTelegramBox is pure virtual here, so this must run from a variant's constructor, where
    // the override is in place.
    layOutButtonWindow(buildTelegramBox());
    connect(m_okButton, &QPushButton::clicked, this, &BgMusicSettingDialog::sEditSaveAndQuit);
}

void BgMusicSettingDialog::showCommonFields()
{
    showButtonSetting(m_parameter.panel, m_parameter.name, PanelParameter::instance()->defaultBgMusicIcon(),
                      m_parameter.pos);
    ClimateDialogs::showPlaceOnly(m_xSpinBox, m_ySpinBox);
}
