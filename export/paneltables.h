#pragma once

// Every table of "panel.db" as the panel expects it, described once: table names, column
// names, order and declared types are the panel's, typos included ("heigth", "intrger",
// "obj_stauts_playstop_addr"), and so are the blanks of its statement texts. The writer
// creates, fills and binds every table from these descriptions, and the reader reads them
// back by column name through the same ones. Names are constants; values are always bound.

#include "export/paneltablerows.h"
#include "export/storedtable.h"

#include <QList>
#include <QStringList>

namespace PanelTables {

// Both sets
const StoredTable<PanelTypeRow> &knxPanelType();
const StoredTable<PanelTypeRow> &rs485PanelType();
const StoredTable<PageLayoutsRow> &pageLayouts();

// KNX set
const StoredTable<GeneralRow> &general();
const StoredTable<TimeInfo> &intelligentScene();
const StoredTable<OneKeyRow> &scenarioMode();
const StoredTable<ScreenSaver_S> &screenSaver();
const StoredTable<PageInfo_S> &pageName();
const StoredTable<ControlRow<Switch_S>> &knxSwitch();
const StoredTable<ControlRow<Dimming_S>> &light();
const StoredTable<CurtainRow> &knxCurtain();
const StoredTable<ControlRow<Scene_S>> &knxScene();
const StoredTable<CustomizeRow> &knxCustomize();
const StoredTable<ListRow<Aircondiction>> &acPage();
const StoredTable<ListRow<Background_Music>> &knxBackgroundMusic();
const StoredTable<AirMeterRow> &meterAir();
const StoredTable<ThermostatRow> &thermostat();
const StoredTable<GeneralCommon_S> &language();
const StoredTable<DataTimeswitchStru> &timeSwitchSetting();
const StoredTable<TimeswitchEntry_S> &timeSwitchList();
const StoredTable<GeneralCommon_S> &systemSetting();
const StoredTable<ListRow<Rgb_knx>> &rgbPage();
const StoredTable<ListRow<Logic_Function>> &logicFunctionList();
const StoredTable<DropDownSceneRow> &dragDownPage();
const StoredTable<HomePageRow> &homePage();

// RS485 set
const StoredTable<PanelSettingRow> &panelSetting();
const StoredTable<PageSettingRow> &pageSetting();
const StoredTable<ControlRow<Switch_S>> &rs485Switch();
const StoredTable<CurtainRow> &rs485Curtain();
const StoredTable<ControlRow<Dimming_S>> &dimming();
const StoredTable<CatalogueRow> &catalogue();
const StoredTable<ControlRow<Scene_S>> &rs485Scene();
const StoredTable<ControlRow<Customize_S>> &rs485Customize();
const StoredTable<ListRow<Aircondiction>> &aircondiction();
const StoredTable<ListRow<Background_Music>> &rs485BackgroundMusic();

// The tables of each set in the order of their CREATE statements, page_layouts last.
QList<const TableStatement *> knxTables();
QList<const TableStatement *> rs485Tables();

// Every table name of both sets, each once, and "protol", which saves have always dropped.
// A save drops all of them, so no table of the other bus family stays behind for the panel
// to find; in which order they go changes nothing the panel reads.
QStringList allTableNames();

} // namespace PanelTables
