#include "general/generalsettingwid_knx.h"

#include "fields/fieldcheck.h"
#include "general/catalogpage_knx.h"
#include "general/generalwidget.h"
#include "timing/onekeybuttonwidget.h"
#include "timing/onekeywidget.h"
#include "timing/timeswitchsetwidget.h"

#include <QListWidget>
#include <QStackedWidget>

GeneralSettingWid_knx::GeneralSettingWid_knx(QWidget *parent, const Panel_S &panel)
    : GeneralConfig(parent, panel)
{
    m_generalWidget = new GeneralWidget(m_pageStack, panel);
    m_onekeyButtonWidget = new OnekeyButtonWidget(m_pageStack, panel);
    m_oneKeyWidget = new OneKeyWidget(m_pageStack);
    m_timeswitchSetWidget = new TimeswitchSetWidget(m_pageStack);
    m_catalogPage = new CatalogPage_Knx(m_pageStack, panel);
    m_pageStack->addWidget(m_generalWidget);
    m_pageStack->addWidget(m_onekeyButtonWidget);
    m_pageStack->addWidget(m_oneKeyWidget);
    m_pageStack->addWidget(m_catalogPage);
    m_pageStack->addWidget(m_timeswitchSetWidget);
    finishWindow();

    connect(m_onekeyButtonWidget, &OnekeyButtonWidget::eChangeOnekeyEnabel, this,
            &GeneralSettingWid_knx::sSetTimePageHidden);
    connect(m_generalWidget, &GeneralWidget::eSetColor, m_onekeyButtonWidget, &OnekeyButtonWidget::sSetTextColor);
    connect(m_generalWidget, &GeneralWidget::eChangeTimeswitchEnable, this,
            &GeneralSettingWid_knx::sChangeTimeswitchEnable);
    connect(m_generalWidget, &GeneralWidget::eBackgroundChanged, m_catalogPage,
            &CatalogPage_Knx::s_backgroundChanged);
    connect(m_generalWidget, &GeneralWidget::eSetDragDownPageMode, this,
            &GeneralSettingWid_knx::sSetDragDownPageMode);
}

void GeneralSettingWid_knx::buildPageList()
{
    const QString switchIcon = QStringLiteral(":/images/icons/time_switch.png");
    m_commonItem = addPageEntry(tr("Common settings"), QStringLiteral(":/images/icons/common_setting.png"));
    m_dragDownItem = addPageEntry(tr("Drop-down page"), QStringLiteral(":/images/icons/onescene_setting.png"));
    m_sceneTimeItem = addPageEntry(tr("Scene time"), QStringLiteral(":/images/icons/time_setting.png"));
    m_catalogueItem = addPageEntry(tr("Catalogue"), switchIcon);
    m_timeswitchItem = addPageEntry(tr("Time switch"), switchIcon);
    connect(m_pageList, &QListWidget::currentItemChanged, this, &GeneralConfig::changePage);
}

void GeneralSettingWid_knx::importParameter(General_S setting)
{
    m_setting = setting;
    m_generalWidget->importParameter(setting.general);
    // The one-key page reports its mode while it is filled, which shows or hides "Scene time".
    m_onekeyButtonWidget->importParameter(setting.onekey);
    m_oneKeyWidget->importParameter(&setting.scene_time_list);
    m_timeswitchSetWidget->importParameter(setting.timeswitch);
    m_onekeyButtonWidget->sSetTextColor(setting.general.font_color);
    m_catalogPage->importParameter(setting.home_page);
    sSetDragDownPageMode(setting.general.dragDownPageMode);
}

void GeneralSettingWid_knx::sChangeTimeswitchEnable(int value)
{
    m_timeswitchItem->setHidden(value == 0);
}

void GeneralSettingWid_knx::sSetTimePageHidden(bool state)
{
    m_sceneTimeItem->setHidden(!state);
}

void GeneralSettingWid_knx::sSetDragDownPageMode(int index)
{
    const bool sceneMode = index == 0;
    m_dragDownItem->setHidden(!sceneMode);
    m_sceneTimeItem->setHidden(!sceneMode || m_onekeyButtonWidget->m_onekey_struct.enable == 0);
    m_catalogueItem->setHidden(sceneMode);
    m_generalWidget->m_general.dragDownPageMode = index;
}

void GeneralSettingWid_knx::sSaveAndQuit()
{
    // Every page's fields in use: the one-key address only while the one-key button is on,
    // the password only while there is one.
    if (!Fields::acceptShown(this))
        return;
    m_setting.general = m_generalWidget->m_general;
    m_setting.onekey = m_onekeyButtonWidget->m_onekey_struct;
    m_setting.scene_time_list = m_oneKeyWidget->getPara();
    m_setting.timeswitch = *m_timeswitchSetWidget->getPara();
    m_setting.home_page = m_catalogPage->m_catalogPara;
    emit eSaveParameter(m_setting);
    close();
}
