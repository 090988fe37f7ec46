#pragma once

// The setting dialog of a switch control: caption, icon and place, and the KNX telegram
// (length, priority, switch and status group address) or the RS485 one (device address,
// state, data value). The kind base holds the record being edited, the icon handling and the
// Return/Enter key; SwitchSetWid_Knx and SwitchSetWid_Rs485 build and read their own
// "telegram setting" box. The record's function code is never changed here.

#include "dialogs/mysettingwidget.h"
#include "model/switchrecords.h"

class SwitchSetWid : public MySettingWidget
{
    Q_OBJECT

public:
    // The variant of the record's bus family (RS485 above type 49), filled with a copy of the
    // record and shown; the opener connects eSaveSwitchParameter and eNeedUpdate.
    static SwitchSetWid *open(const Switch_S &record);

    virtual void mSetParameter(Switch_S record) = 0;

signals:
    void eSaveSwitchParameter(Switch_S stru);
    void saveEditparameter();

public slots:
    void sBtnIconClicked();
    virtual void sEditSaveAndQuit() = 0;

protected:
    explicit SwitchSetWid(QWidget *parent = nullptr);

    virtual QWidget *buildTelegramBox() = 0;
    // The window and its connections; a variant calls it from its constructor.
    void buildWindow();
    // Caption, icon and place, shown and read back alike by both variants.
    void showCommonFields();
    void readCommonFields();

    // Return and Enter save like "ok" (address checks included); Escape does not close.
    void keyPressEvent(QKeyEvent *event) override;

    Switch_S m_parameter;
};
