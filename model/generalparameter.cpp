#include "model/generalparameter.h"

#include "model/busformat.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "model/processsettings.h"
#include "model/recorddefaults.h"
#include "model/toolsettings.h"
#include "platform/logging.h"

namespace {

const int catalogueIconCount = 10;

// The panel's own texts follow the interface language: English, Chinese or German. The
// interface code 2 (German) is the panel's 3; the panel's 2 means the user's own texts.
int panelLanguageFor(int interfaceLanguage)
{
    switch (interfaceLanguage) {
    case 1: return 1;
    case 2: return 3;
    default: return 0;
    }
}

QString quoted(const QStringList &names)
{
    QStringList parts;
    for (const QString &name : names)
        parts << QLatin1Char('"') + name + QLatin1Char('"');
    return QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
}

// The RS485 dialogs read the process-wide check mode when they show a control's messages;
// it follows the open project's stored one, so a project never shows the telegrams of the
// project opened before it.
void followCheckMode(const General_S &general)
{
    ProcessSettings::setRs485CheckMode(general.general.general_485.verfy);
}

} // namespace

GeneralParameter::GeneralParameter(QObject *parent)
    : QObject(parent)
{
    m_panel.panel_type = 0;
    m_panel.panel_size = QSize(320, 240);
    m_current_page = 0;
    init();
}

void GeneralParameter::init()
{
    qCDebug(lcModel) << "init general parameter";
    PanelParameter *catalogue = PanelParameter::instance();

    // Start from an empty record: a new project must not inherit the addresses, check mode
    // or names of the project that was open before (they would be written into its panel).
    m_general_s = General_S();
    GeneralCommon_S &general = m_general_s.general;

    general.long_click_time = 10;
    general.background = catalogue->defaultMainBg();
    general.screen_saver.enable = 1;
    general.screen_saver.interval_time = 60;
    general.screen_saver.light_level = 100;
    general.screen_saver.saver_mode = 1;
    general.screen_saver.screensaver_clock_mode = 1;
    general.screen_saver.isNeed_blackScreen = 1;
    general.backlight_length = 0;
    general.interval_period = 2;
    general.dragDownPageMode = 0;
    general.font_color = QStringLiteral("#ffffff");
    general.beeper_flag = 1;
    general.language_option = panelLanguageFor(languageCode);
    general.language.scene_str = tr("save scene ?");
    general.language.update_str = tr("Update data now ?");
    general.language.dimming_str = tr("Current Brightness Value:");
    general.language.fanspeed_str = tr("Current Fan Speed Value:");
    general.language.temperature_str = tr("Setpoint Temperature:");
    general.language.time_setup_str = tr("Time Setup");
    general.language.time_switch_str = tr("Time Switch");
    general.timeswitch_flag = 1;

    general.general_485.baud_rate = 9600;
    general.general_485.verfy = 0;
    CataloguePage_485 &quick = general.general_485.catalogue_page;
    quick.panel = m_panel;
    quick.index = 0;
    quick.pageBg = catalogue->defaultOnekeyBg();
    quick.positions = catalogue->catalogueIconPositions();
    for (int i = 0; i < catalogueIconCount; ++i)
        quick.icons.append(catalogue->defaultCatalogueIcon());

    general.page_num = 0;
    general.obj_time_length = 6;  // "3 Byte"
    general.obj_date_length = 6;

    general.screen_lock.operation_enable = 0;
    general.screen_lock.operation_time = 20;
    general.screen_lock.password_enable = 1;
    general.screen_lock.password_type = 1;
    general.screen_lock.password_str = ToolSettings::defaultPanelPassword();

    general.logic_enable = 0;
    general.logic_function_list.append(RecordDefaults::newLogicFunction());

    general.temp_sensor_type = 0;
    general.temp_sensor_correction = 0;
    general.temp_is_send_to_bus = 0;
    general.temp_send_period = 30;

    Onekey_S &onekey = m_general_s.onekey;
    onekey.panel = m_panel;
    onekey.nLength = 4;
    onekey.enable = 1;
    onekey.icon = catalogue->defaultOnekeyIcon();
    onekey.onekey_backgound = catalogue->defaultOnekeyBg();
    onekey.pos = catalogue->onekeyPos();

    TimeInfo wholeDay;
    wholeDay.startTime = QTime(0, 0);
    wholeDay.endTime = QTime(23, 59);
    wholeDay.sceneNumber = 0;
    m_general_s.scene_time_list.append(wholeDay);

    m_general_s.timeswitch.switch_mode = 0;
    m_general_s.timeswitch.day_enable.fill(1);

    m_general_s.home_page.panel = m_panel;
    m_general_s.home_page.background = catalogue->defaultMainBg();
    m_general_s.home_page.mode = 0;
    followCheckMode(m_general_s);
}

void GeneralParameter::reset()
{
    init();
}

void GeneralParameter::setPanel(const Panel_S &panel)
{
    PanelParameter *catalogue = PanelParameter::instance();
    m_current_page = 0;
    m_panel = panel;
    m_general_s.onekey.panel = panel;
    m_general_s.general.background = catalogue->defaultMainBg();
    m_general_s.onekey.onekey_backgound = catalogue->defaultOnekeyBg();
    m_general_s.onekey.icon = catalogue->defaultOnekeyIcon();
    m_general_s.onekey.pos = catalogue->onekeyPos();
    m_general_s.general.general_485.baud_rate = 9600;
    m_general_s.general.general_485.verfy = 0;

    // The quick-navigation page belongs to the new panel too; reset ran while the holder
    // still knew the previous project's panel.
    CataloguePage_485 &quick = m_general_s.general.general_485.catalogue_page;
    quick.panel = panel;
    growCatalogueIcons(catalogueIconCount);
    for (int i = 0; i < catalogueIconCount; ++i)
        quick.icons[i] = catalogue->defaultCatalogueIcon();
    quick.positions = catalogue->catalogueIconPositions();

    CatalogSetWid_KNX &home = m_general_s.home_page;
    home.page_icon.clear();
    home.page_name.clear();
    home.positions.clear();
    home.mode = 0;
    home.panel = panel;
    home.background = catalogue->defaultMainBg();
    followCheckMode(m_general_s);
}

void GeneralParameter::setParameter(General_S para)
{
    m_general_s = para;
    // A project saved by an older tool may hold fewer icons than the pages need.
    growCatalogueIcons(catalogueIconCount);
    growHomePageIcons();
    followCheckMode(m_general_s);
    qCDebug(lcModel) << "GeneralParameter::setParameter(General_S para)" << m_general_s.general.background;
    qCDebug(lcModel) << "m_general_s.onekey.pos" << m_general_s.onekey.pos;
}

void GeneralParameter::setPageName(int index, const QString &text)
{
    QStringList &names = m_general_s.home_page.page_name;
    if (index < 0 || index >= names.count()) {
        qCDebug(lcModel) << "GeneralParameter::setPageName: no page at row" << index;
        return;
    }
    names[index] = text;
}

void GeneralParameter::setPageNameList(const QStringList &list)
{
    // Only KNX panels have the home page whose icons follow the names.
    if (!BusFormat::isKnx(m_panel.panel_type))
        return;

    CatalogSetWid_KNX &home = m_general_s.home_page;
    qCDebug(lcModel) << quoted(home.page_name) << "generalParameter";

    // Each new name takes the icon of the first old page of that name not yet taken, so a
    // reorder moves every icon with its page, also where names repeat, and the icon list
    // keeps exactly one entry per name. A name the old list lacks gets 0, the icon a new
    // page starts with.
    QList<bool> taken(home.page_name.count(), false);
    QList<int> icons;
    for (const QString &name : list) {
        int icon = 0;
        for (int old = 0; old < home.page_name.count(); ++old) {
            if (taken.at(old) || home.page_name.at(old) != name)
                continue;
            taken[old] = true;
            if (old < home.page_icon.count())
                icon = home.page_icon.at(old);
            break;
        }
        icons.append(icon);
    }
    home.page_name = list;
    home.page_icon = icons;
}

void GeneralParameter::pageAdd()
{
    GeneralCommon_S &general = m_general_s.general;
    CatalogSetWid_KNX &home = m_general_s.home_page;
    general.page_num += 1;
    growHomePageIcons();
    home.page_icon.append(0);
    home.page_name.append(tr("page %1").arg(general.page_num - 1));
    qCDebug(lcModel) << "m_general_s.general.page_num" << general.page_num << home.page_icon.count()
             << home.page_icon << quoted(home.page_name);
}

void GeneralParameter::pageDelete(int index)
{
    GeneralCommon_S &general = m_general_s.general;
    CatalogSetWid_KNX &home = m_general_s.home_page;
    // A count below zero would be written to the panel as a page count.
    general.page_num = qMax(0, general.page_num - 1);
    if (index >= 0) {
        if (index < home.page_icon.count())
            home.page_icon.removeAt(index);
        if (index < home.page_name.count())
            home.page_name.removeAt(index);
        // The quick-navigation icons follow their pages as the home-page icons do; the list
        // keeps its ten entries, the freed last one with the model's default icon.
        QStringList &icons = general.general_485.catalogue_page.icons;
        if (index < icons.count()) {
            icons.removeAt(index);
            growCatalogueIcons(catalogueIconCount);
        }
    }
    qCDebug(lcModel) << "m_general_s.general.page_num" << general.page_num << home.page_icon
             << quoted(home.page_name);
}

void GeneralParameter::setCurrentPageNum(int num)
{
    m_current_page = num;
    qCDebug(lcModel) << "GeneralParameter::setCurrentPageNum(int num)" << num;
}

void GeneralParameter::setGeneralCataloguePageIcon(const QString &icon)
{
    qCDebug(lcModel) << QString(QLatin1Char('"') + icon + QLatin1Char('"')) << m_current_page;
    if (m_current_page < 0) {
        qCDebug(lcModel) << "GeneralParameter::setGeneralCataloguePageIcon: no current page";
        return;
    }
    growCatalogueIcons(m_current_page + 1);
    m_general_s.general.general_485.catalogue_page.icons[m_current_page] =
        PanelParameter::instance()->catalogueIconPath(icon);
}

void GeneralParameter::growCatalogueIcons(int count)
{
    QStringList &icons = m_general_s.general.general_485.catalogue_page.icons;
    while (icons.count() < count)
        icons.append(PanelParameter::instance()->defaultCatalogueIcon());
}

void GeneralParameter::growHomePageIcons()
{
    CatalogSetWid_KNX &home = m_general_s.home_page;
    while (home.page_icon.count() < home.page_name.count())
        home.page_icon.append(0);
}
