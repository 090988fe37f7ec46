#pragma once

// The setting dialog of a dimming control: caption, image and place, and either the three
// KNX group objects (switch, dimming, status) with lengths, priority and interval time, or
// the RS485 device address and dimming mode. The kind base holds the record and the icon
// handling; DimmingSetWid_Knx and DimmingSetWid_Rs485 build and read their own "telegram
// setting" box.

#include "dialogs/mysettingwidget.h"
#include "model/switchrecords.h"

class DimmingSetWid : public MySettingWidget
{
    Q_OBJECT

public:
    // The variant of the record's bus family (KNX up to type 49), filled with a copy of the
    // record and shown; the opener connects eSaveSwitchParameter and eNeedUpdate.
    static DimmingSetWid *open(const Dimming_S &record);

    virtual void mSetParameter(Dimming_S stru) = 0;

signals:
    void eSaveSwitchParameter(Dimming_S stru);

public slots:
    void sBtnIconClicked();
    virtual void sEditSaveAndQuit() = 0;

protected:
    DimmingSetWid(QWidget *parent, const Panel_S &panel);

    virtual QWidget *buildTelegramBox() = 0;
    // The window and its connections; a variant calls it from its constructor.
    void buildWindow();
    void showCommonFields();
    void readCommonFields();

    Dimming_S m_parameter;
};
