/*
 * Wires the RS485 general-settings window: two pages on the base window's stack, each loaded from
 * m_setting.general by its own import lambda, and an Ok path that merges the pages back into
 * m_setting and emits it. Icon changes on the quick-navigation page go straight into the record as
 * they arrive. The RS485 check mode is process-wide; importParameter remembers its value and
 * closeEvent restores it unless Ok saved first.
 */
#include "general/generalsettingwid_rs485.h"

#include "fields/fieldcheck.h"
#include "general/cataloguewidget.h"
#include "general/generalsetpagers485.h"
#include "model/processsettings.h"
#include "platform/logging.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QStackedWidget>

GeneralSettingWid_rs485::GeneralSettingWid_rs485(QWidget *parent, const Panel_S &panel)
    : GeneralConfig(parent, panel)
{
    m_generalPage485 = new generalSetPageRS485(m_pageStack, panel);
    m_catalogueWidget = new catalogueWidget(m_pageStack, panel);
    // Each lambda reads m_setting.general when it runs, so a page filled after importParameter
    // gets the newly imported record.
    addPage(m_generalPage485, [this] { m_generalPage485->importParameter(m_setting.general); });
    addPage(m_catalogueWidget, [this] { m_catalogueWidget->importParameter(m_setting.general); });
    finishWindow();

    // Background and icon changes on the quick-navigation page reach the window as they happen.
    connect(m_catalogueWidget, &catalogueWidget::backgroundChanged, this,
            &GeneralSettingWid_rs485::catalogueBgChanged);
    connect(m_catalogueWidget, &catalogueWidget::eCatalogueIconChanged, this,
            &GeneralSettingWid_rs485::catalogueIconChanged);
}

void GeneralSettingWid_rs485::buildPageList()
{
    m_commonItem = addPageEntry(tr("Common settings"), QStringLiteral(":/images/icons/common_setting.png"));
    m_quickNavItem = addPageEntry(tr("Quick navigation"), QStringLiteral(":/images/icons/quick_navigation.png"));
    connect(m_pageList, &QListWidget::currentItemChanged, this, &GeneralConfig::changePage);
}

generalSetPageRS485 *GeneralSettingWid_rs485::commonPage()
{
    // usePage fills the page before handing it out, so callers see it loaded from the record.
    usePage(m_generalPage485);
    return m_generalPage485;
}

catalogueWidget *GeneralSettingWid_rs485::quickNavigationPage()
{
    usePage(m_catalogueWidget);
    return m_catalogueWidget;
}

void GeneralSettingWid_rs485::importParameter(General_S setting)
{
    qCDebug(lcGeneral) << "import general";
    // Taken before anything here changes the mode, so closeEvent can put back the value the
    // process had when this record arrived.
    m_checkModeAtOpen = ProcessSettings::rs485CheckMode();
    m_setting = setting;
    // Runs only after m_setting holds the new record, which the page lambdas read.
    pagesImported();
    // The check mode follows the project opened here whichever page is on show.
    if (!isPageFilled(m_generalPage485))
        ProcessSettings::setRs485CheckMode(setting.general.general_485.verfy);
}

void GeneralSettingWid_rs485::catalogueIconChanged(CataloguePage_Icon icons)
{
    CataloguePage_485 &page = m_setting.general.general_485.catalogue_page;
    const int k = icons.index;
    // An index outside the sent list is ignored and the record keeps its icons.
    if (k < 0 || k >= icons.icons.size())
        return;
    page.index = k;
    // The stored list is padded with empty names up to the index: with two stored icons and index
    // 4, three are appended before slot 4 is set.
    while (page.icons.size() <= k)
        page.icons.append(QString());
    page.icons[k] = icons.icons.at(k);
}

void GeneralSettingWid_rs485::sSaveAndQuit()
{
    // Every page is filled first so acceptShown sees all fields; a refusal leaves the window open
    // with nothing saved.
    fillEveryPage();
    if (!Fields::acceptShown(this))
        return;
    // A page never shown gives back the record's values as they came.
    const CataloguePage_485 catalogue = isPageUsed(m_catalogueWidget)
                                            ? m_catalogueWidget->parameter.general.general_485.catalogue_page
                                            : m_setting.general.general_485.catalogue_page;
    // The page's m_general replaces the whole general record, its stale catalogue copy included,
    // which is why the catalogue was taken beforehand and is put back next.
    if (isPageUsed(m_generalPage485))
        m_setting.general = m_generalPage485->m_general;
    m_setting.general.general_485.catalogue_page = catalogue;
    // Set before close so closeEvent keeps the check mode now in force.
    m_saved = true;
    emit eSaveParameter(m_setting);
    close();
}

void GeneralSettingWid_rs485::closeEvent(QCloseEvent *event)
{
    if (!m_saved)
        ProcessSettings::setRs485CheckMode(m_checkModeAtOpen);
    GeneralConfig::closeEvent(event);
}
