/*
 * Picks the custom dialog variant by the panel's bus family, fills it from the record and shows it
 * modally. It also gives both variants the caption, image and place fields and the icon picker of
 * the custom set. The common fields are shown from, and read back into, m_parameter.
 */
#include "dialogs/customsetwid.h"

#include "dialogs/customsettingdialog_knx.h"
#include "dialogs/customsettingdialog_rs485.h"
#include "dialogs/iconbtnseldialog.h"
#include "model/busformat.h"
#include "platform/logging.h"

CustomSetWid::CustomSetWid(const Panel_S &panel)
    : MySettingWidget(nullptr)
{
    // Only the panel is set here; the rest of the record arrives with mSetParameter, which open
    // calls before showModal.
    m_parameter.panel = panel;
}

CustomSetWid::~CustomSetWid()
{
    qCDebug(lcDialogs) << "~CustomSetWid";
}

CustomSetWid *CustomSetWid::open(const Customize_S &record)
{
    CustomSetWid *dialog = nullptr;
    if (BusFormat::isKnx(record.panel.panel_type))
        dialog = new CustomSettingDialog_Knx(record.panel);
    else
        dialog = new CustomSettingDialog_RS485(record.panel);
    dialog->mSetParameter(record);
    dialog->showModal();
    return dialog;
}

void CustomSetWid::showCommonFields()
{
    qCDebug(lcDialogs) << "the range of the spinbox" << m_parameter.panel.panel_size;
    showButtonSetting(m_parameter.panel, m_parameter.name, m_parameter.icon, m_parameter.pos);
}

void CustomSetWid::readCommonFields()
{
    readButtonSetting(m_parameter.name, m_parameter.icon, m_parameter.pos);
}

void CustomSetWid::sBtnIconClicked()
{
    openIconPicker(IconBtnSelDialog::CustomIcon, m_parameter.panel);
}
