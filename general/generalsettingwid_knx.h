#pragma once

// The general settings of a KNX panel: the common settings, the one-key button with its
// drop-down page, the scenes by time of day, the catalogue (home) page and the time switches.

#include "general/generalconfig.h"

class CatalogPage_Knx;
class GeneralWidget;
class OneKeyWidget;
class OnekeyButtonWidget;
class TimeswitchSetWidget;

class GeneralSettingWid_knx : public GeneralConfig
{
    Q_OBJECT

public:
    GeneralSettingWid_knx(QWidget *parent, const Panel_S &panel);

    void importParameter(General_S setting) override;

    GeneralWidget *generalWidget() const { return m_generalWidget; }
    CatalogPage_Knx *catalogPage() const { return m_catalogPage; }
    OnekeyButtonWidget *onekeyButtonWidget() const { return m_onekeyButtonWidget; }
    OneKeyWidget *oneKeyWidget() const { return m_oneKeyWidget; }
    TimeswitchSetWidget *timeswitchSetWidget() const { return m_timeswitchSetWidget; }

    QListWidgetItem *m_commonItem = nullptr;
    QListWidgetItem *m_dragDownItem = nullptr;
    QListWidgetItem *m_sceneTimeItem = nullptr;
    QListWidgetItem *m_catalogueItem = nullptr;
    QListWidgetItem *m_timeswitchItem = nullptr;

public slots:
    void sSaveAndQuit() override;
    void sSetTimePageHidden(bool state) override;
    void sChangeTimeswitchEnable(int value) override;
    void sSetDragDownPageMode(int index);

protected:
    void buildPageList() override;

private:
    GeneralWidget *m_generalWidget = nullptr;
    OnekeyButtonWidget *m_onekeyButtonWidget = nullptr;
    OneKeyWidget *m_oneKeyWidget = nullptr;
    TimeswitchSetWidget *m_timeswitchSetWidget = nullptr;
    CatalogPage_Knx *m_catalogPage = nullptr;
};
