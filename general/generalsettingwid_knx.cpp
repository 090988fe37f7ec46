#include "general/generalsettingwid_knx.h"

#include "fields/fieldcheck.h"
#include "general/catalogpage_knx.h"
#include "general/generalwidget.h"
#include "timing/onekeybuttonwidget.h"
#include "timing/onekeytablewidget.h"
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
    addPage(m_generalWidget, [this] { m_generalWidget->importParameter(m_setting.general); });
    addPage(m_onekeyButtonWidget, [this] { fillOnekeyPage(); });
    addPage(m_oneKeyWidget, [this] { m_oneKeyWidget->importParameter(&m_setting.scene_time_list); });
    addPage(m_catalogPage, [this] { m_catalogPage->importParameter(m_setting.home_page); });
    addPage(m_timeswitchSetWidget, [this] { m_timeswitchSetWidget->importParameter(m_setting.timeswitch); });
    finishWindow();

    connect(m_onekeyButtonWidget, &OnekeyButtonWidget::eChangeOnekeyEnabel, this,
            &GeneralSettingWid_knx::sSetTimePageHidden);
    connect(m_generalWidget, &GeneralWidget::eSetColor, m_onekeyButtonWidget, &OnekeyButtonWidget::sSetTextColor);
    connect(m_generalWidget, &GeneralWidget::eChangeTimeswitchEnable, this,
            &GeneralSettingWid_knx::sChangeTimeswitchEnable);
    connect(m_generalWidget, &GeneralWidget::eBackgroundChanged, this, &GeneralSettingWid_knx::sBackgroundChanged);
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

GeneralWidget *GeneralSettingWid_knx::generalWidget()
{
    usePage(m_generalWidget);
    return m_generalWidget;
}

CatalogPage_Knx *GeneralSettingWid_knx::catalogPage()
{
    usePage(m_catalogPage);
    return m_catalogPage;
}

OnekeyButtonWidget *GeneralSettingWid_knx::onekeyButtonWidget()
{
    usePage(m_onekeyButtonWidget);
    return m_onekeyButtonWidget;
}

OneKeyWidget *GeneralSettingWid_knx::oneKeyWidget()
{
    usePage(m_oneKeyWidget);
    return m_oneKeyWidget;
}

TimeswitchSetWidget *GeneralSettingWid_knx::timeswitchSetWidget()
{
    usePage(m_timeswitchSetWidget);
    return m_timeswitchSetWidget;
}

void GeneralSettingWid_knx::importParameter(General_S setting)
{
    m_setting = setting;
    pagesImported();
    sSetDragDownPageMode(m_setting.general.dragDownPageMode);
}

const GeneralCommon_S &GeneralSettingWid_knx::currentGeneral() const
{
    return isPageFilled(m_generalWidget) ? m_generalWidget->m_general : m_setting.general;
}

void GeneralSettingWid_knx::fillOnekeyPage()
{
    // The page reports its mode while it is filled, which shows or hides "Scene time".
    m_onekeyButtonWidget->importParameter(m_setting.onekey);
    m_onekeyButtonWidget->sSetTextColor(currentGeneral().font_color);
}

void GeneralSettingWid_knx::sBackgroundChanged(QString path)
{
    // The catalogue shows the page background too; a catalogue not filled yet takes it from
    // the record, which it gives back as it is.
    m_setting.home_page.background = path;
    if (isPageFilled(m_catalogPage))
        m_catalogPage->s_backgroundChanged(path);
}

void GeneralSettingWid_knx::sChangeTimeswitchEnable(int value)
{
    m_timeswitchItem->setHidden(value == 0);
}

void GeneralSettingWid_knx::sSetTimePageHidden(bool state)
{
    // The scene time plan belongs to the intelligent scene of the drop-down page; in
    // catalogue mode there is neither.
    m_sceneTimeItem->setHidden(!state || currentGeneral().dragDownPageMode != 0);
}

void GeneralSettingWid_knx::sSetDragDownPageMode(int index)
{
    const bool sceneMode = index == 0;
    const Onekey_S &onekey =
        isPageFilled(m_onekeyButtonWidget) ? m_onekeyButtonWidget->m_onekey_struct : m_setting.onekey;
    m_dragDownItem->setHidden(!sceneMode);
    m_sceneTimeItem->setHidden(!sceneMode || onekey.enable == 0);
    m_catalogueItem->setHidden(sceneMode);
    m_setting.general.dragDownPageMode = index;
    if (isPageFilled(m_generalWidget))
        m_generalWidget->m_general.dragDownPageMode = index;
}

void GeneralSettingWid_knx::sSaveAndQuit()
{
    // Every page's fields in use: the one-key address only while the one-key button is on,
    // the password only while there is one. A scene number refused in the time table is
    // a field again while it is checked.
    fillEveryPage();
    m_oneKeyWidget->table()->offerRefusedCell();
    if (!Fields::acceptShown(this))
        return;
    // A page never shown gives back the record's values as they came.
    if (isPageUsed(m_generalWidget))
        m_setting.general = m_generalWidget->m_general;
    if (isPageUsed(m_onekeyButtonWidget))
        m_setting.onekey = m_onekeyButtonWidget->m_onekey_struct;
    if (isPageUsed(m_oneKeyWidget))
        m_setting.scene_time_list = m_oneKeyWidget->getPara();
    if (isPageUsed(m_timeswitchSetWidget))
        m_setting.timeswitch = *m_timeswitchSetWidget->getPara();
    if (isPageUsed(m_catalogPage))
        m_setting.home_page = m_catalogPage->m_catalogPara;
    emit eSaveParameter(m_setting);
    close();
}
