#pragma once

// The setting dialog of a custom control: on KNX panels up to six group telegrams, each with
// its own length, group address and value; on RS485 panels one telegram to a device address
// with a function code typed by the installer. CustomSetWid holds the record and the icon
// handling; CustomSettingDialog_Knx and CustomSettingDialog_RS485 build and read their own
// widgets.

#include "dialogs/mysettingwidget.h"
#include "model/switchrecords.h"

class CustomSetWid : public MySettingWidget
{
    Q_OBJECT

public:
    // The variant of the record's bus family (RS485 above type 49), filled with a copy of the
    // record and shown; the opener connects eSaveSwitchParameter and eNeedUpdate.
    static CustomSetWid *open(const Customize_S &record);

    ~CustomSetWid() override;

    virtual void mSetParameter(Customize_S record) = 0;

signals:
    void eSaveSwitchParameter(Customize_S stru);

public slots:
    void sBtnIconClicked();
    virtual void sEditSaveAndQuit() = 0;

protected:
    explicit CustomSetWid(const Panel_S &panel);

    void showCommonFields();
    void readCommonFields();

    Customize_S m_parameter;
};
