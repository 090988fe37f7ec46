#pragma once

// The records as the tables of "panel.db" hold them: the record itself where a table stores
// only its fields, otherwise the record together with what the table stores beside it (a
// control's page, the name of an image, the size of its picture). The writer fills a row
// before its values are bound; the reader fills a row from the stored values and then turns
// what the table stores beside the record back into the record's own form.

#include "model/projectrecords.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QVariant>

#include <array>

// An image as a table holds it: its name (a number, or a text such as "o_5" or "icon3") and,
// where the table stores it, the size of the picture. A name the file lacks reads as an
// invalid QVariant.
struct StoredImage
{
    QVariant name;
    QSize size{0, 0};
};

// An element of a list as one row holds it.
template<typename Record>
struct ListRow
{
    int index = 0; // the element's place in its list; ids and image numbers count from it
    int page = 0;  // the page a control stands on
    Record record;
};

// A control that shows an icon. The RS485 tables store the panel model's control and
// back-button sizes with every control.
template<typename Record>
struct ControlRow : ListRow<Record>
{
    StoredImage icon;
    QSize controlSize;
    QSize backSize;
};

// The curtain's sub-page buttons show images of their own.
struct CurtainRow : ControlRow<Curtain_S>
{
    StoredImage open;
    StoredImage close;
    StoredImage stop;
    StoredImage back;
};

// The six telegrams of a custom control with their values as the panel puts them on the bus.
struct CustomizeRow : ControlRow<Customize_S>
{
    std::array<CustomTelegram, 6> telegrams;
};

// An air meter always stores four pages, the first page_num in use.
struct AirMeterRow : ListRow<AirMeter_S>
{
    std::array<AirMeterPage_S, 4> pages;
};

// The thermostat's columns after id, in the order of thermostatColumns().
struct ThermostatRow : ListRow<Thermostat_S>
{
    QVariantList values;
};

// A scene of the one-key drop-down page; every row repeats the page's layout and divisions.
struct DropDownSceneRow : ControlRow<Scene_S>
{
    Onekey_S onekey;
};

// The one-key button and the header of its drop-down page.
struct OneKeyRow
{
    Onekey_S onekey;
    StoredImage background;
    StoredImage icon;
};

// The KNX general settings; page_num is the number of pages.
struct GeneralRow
{
    GeneralCommon_S general;
    StoredImage background;
    int oneSceneFlag = 0;
};

// The RS485 panel settings; page_num is the number of pages.
struct PanelSettingRow
{
    GeneralCommon_S general;
    QSize panelSize;
    StoredImage background;
};

struct PanelTypeRow
{
    int type = 0;
    int protol = 0; // 0 for the KNX table set, 1 for the RS485 set
};

// One RS485 page: its number counts from 1 in list order.
struct PageSettingRow
{
    PageInfo_S page;
    StoredImage icon;
    QString special; // "aircondiction" or "background music" for a page of that control
};

// The layouts of all pages in one row, room for ten.
struct PageLayoutsRow
{
    int count = 0;
    QList<PageInfo_S> pages;
    int divideMode = 0;
    bool enableDivide = false;
};

// The RS485 catalogue (quick navigation) page.
struct CatalogueRow
{
    StoredImage background;
    int pageNum = 0;
    std::array<StoredImage, 10> icons;
};

// One entry of the KNX home page.
struct HomePageRow
{
    int index = 0;
    int mode = 0;
    int icon = 0;
    QString name;
};
