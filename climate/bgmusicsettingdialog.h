#pragma once

// The setting dialog of a background-music control: caption and place, and the KNX objects of
// the player (power, play/stop, mode, music source, previous/next, volume) or its RS485
// initial state and six device addresses. The family base holds the record being edited and
// the opening; bgMusicSettingDialog_Knx and bgMusicSettingDialog_rs485 build, fill and read
// their own "telegram setting" box and leave the other family's fields as they came.

#include "dialogs/mysettingwidget.h"
#include "model/climaterecords.h"

class BgMusicSettingDialog : public MySettingWidget
{
    Q_OBJECT

public:
    // The variant of the panel's family, filled with a copy of the record and shown; the
    // opener connects eSaveSwitchParameter and eNeedUpdate.
    static BgMusicSettingDialog *open(const Panel_S &panel, const Background_Music &record);

    virtual void mSetParameter(Background_Music parameter) = 0;

signals:
    void eSaveSwitchParameter(Background_Music stru);

public slots:
    virtual void sEditSaveAndQuit() = 0;
    virtual void showMessage() = 0;
    virtual void VolumnTypeChanged(int index) = 0;

protected:
    BgMusicSettingDialog(QWidget *parent, const Panel_S &panel);

    virtual QWidget *buildTelegramBox() = 0;
    // The window around the variant's telegram box, with "ok" connected.
    void buildWindow();
    // Caption, the default icon and the place, shown alike by both variants.
    void showCommonFields();

    Background_Music m_parameter;
};
