#pragma once

// The setting dialog of an air-condition control: caption and place, and the KNX telegrams
// (temperature, power, fan speed, work mode) or the RS485 ones (initial state and four
// device addresses). The family base holds the record being edited and the opening;
// AircondictionSettingDialog_knx and AircondictionSettingDialog_rs485 build, fill and read
// their own "telegram setting" box and leave the other family's fields as they came.

#include "dialogs/mysettingwidget.h"
#include "model/climaterecords.h"

class AircondictionSettingDialog : public MySettingWidget
{
    Q_OBJECT

public:
    // The variant of the panel's family, filled with a copy of the record and shown; the
    // opener connects eSaveSwitchParameter and eNeedUpdate.
    static AircondictionSettingDialog *open(const Panel_S &panel, const Aircondiction &record);

    virtual void mSetParameter(Aircondiction parameter) = 0;

signals:
    void eSaveSwitchParameter(Aircondiction stru);

public slots:
    // The record holds no icon: the panel model's default one is always shown.
    virtual void sBtnIconClicked() {}
    virtual void sEditSaveAndQuit() = 0;
    virtual void showMessage() {}

protected:
    AircondictionSettingDialog(QWidget *parent, const Panel_S &panel);

    virtual QWidget *buildTelegramBox() = 0;
    // The window around the variant's telegram box and the connections of both variants.
    void buildWindow();
    // Caption, the default icon and the place, shown alike by both variants.
    void showCommonFields();

    Aircondiction m_parameter;
};
