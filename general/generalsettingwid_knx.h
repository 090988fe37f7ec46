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

    // The pages, filled and used as if they were shown (GeneralConfig::usePage).
    GeneralWidget *generalWidget();
    CatalogPage_Knx *catalogPage();
    OnekeyButtonWidget *onekeyButtonWidget();
    OneKeyWidget *oneKeyWidget();
    TimeswitchSetWidget *timeswitchSetWidget();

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

private slots:
    void sBackgroundChanged(QString path);

private:
    // The common settings as they stand: the page's once it is filled, else the record's.
    const GeneralCommon_S &currentGeneral() const;
    void fillOnekeyPage();

    GeneralWidget *m_generalWidget = nullptr;
    OnekeyButtonWidget *m_onekeyButtonWidget = nullptr;
    OneKeyWidget *m_oneKeyWidget = nullptr;
    TimeswitchSetWidget *m_timeswitchSetWidget = nullptr;
    CatalogPage_Knx *m_catalogPage = nullptr;
};
