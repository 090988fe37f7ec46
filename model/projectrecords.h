#pragma once

// One project in memory: the panel model, the pages with every control on them and the
// general settings. Page_S and Parameter_S travel by pointer; everything else by value.

#include "model/climaterecords.h"
#include "model/generalrecords.h"
#include "model/panelrecord.h"
#include "model/recordcompare.h"
#include "model/switchrecords.h"
#include "model/thermostatrecord.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One page. page_number is the page's row in the page list plus one when the record was
// collected; each divide style keeps its own option number.
struct PageInfo_S
{
    int page_number = 0;
    QString page_name;
    int layout = 0;
    int divideLine = 0;
    int divideGrid = 0;
    int divideCycle = 0;
    int divideBlock = 0;
    int colorBlock = 0;
};

// One control of a kind list: the page_number of its page and its record.
template<typename Node>
struct PageEntry
{
    int page = 0;
    Node node;
};

template<typename Node>
inline bool operator==(const PageEntry<Node> &a, const PageEntry<Node> &b)
{
    return a.page == b.page && a.node == b.node;
}
template<typename Node>
inline bool operator!=(const PageEntry<Node> &a, const PageEntry<Node> &b)
{
    return !(a == b);
}

// The pages of a project. page_l is in creation order, so after the user dragged rows the
// page numbers no longer rise along it. The catalogue control has no list here; it lives in
// General_S.
struct Page_S
{
    int divideMode = 0;
    bool enableDivide = false;
    QList<PageInfo_S> page_l;
    QList<PageEntry<Switch_S>> switch_l;
    QList<PageEntry<Dimming_S>> dimming_l;
    QList<PageEntry<Curtain_S>> curtain_l;
    QList<PageEntry<Scene_S>> scene_l;
    QList<PageEntry<Customize_S>> custom_l;
    QList<PageEntry<Thermostat_S>> thermostat_l;
    QList<PageEntry<Aircondiction>> aircondiction_l;
    QList<PageEntry<Background_Music>> bgmusic_l;
    QList<PageEntry<AirMeter_S>> airmeter_l;
    QList<PageEntry<Rgb_knx>> rgb_l;
};

// The controls of one page, handed to a page scene for rebuilding, in the kind order of
// Page_S.
struct PageItemLists
{
    QList<Switch_S> switchList;
    QList<Dimming_S> dimmingList;
    QList<Curtain_S> curtainList;
    QList<Scene_S> sceneList;
    QList<Customize_S> customList;
    QList<Thermostat_S> thermostatList;
    QList<Aircondiction> aircondictionList;
    QList<Background_Music> bgmusicList;
    QList<AirMeter_S> airmeterList;
    QList<Rgb_knx> rgbList;
};

// The whole project.
struct Parameter_S
{
    Panel_S panel_s;
    Page_S page_s;
    General_S general_s;
};

PANEL_RECORD_EQ(PageInfo_S, r.page_number, r.page_name, r.layout, r.divideLine, r.divideGrid,
                r.divideCycle, r.divideBlock, r.colorBlock)
PANEL_RECORD_EQ(Page_S, r.divideMode, r.enableDivide, r.page_l, r.switch_l, r.dimming_l,
                r.curtain_l, r.scene_l, r.custom_l, r.thermostat_l, r.aircondiction_l,
                r.bgmusic_l, r.airmeter_l, r.rgb_l)
PANEL_RECORD_EQ(PageItemLists, r.switchList, r.dimmingList, r.curtainList, r.sceneList,
                r.customList, r.thermostatList, r.aircondictionList, r.bgmusicList,
                r.airmeterList, r.rgbList)
PANEL_RECORD_EQ(Parameter_S, r.panel_s, r.page_s, r.general_s)

Q_DECLARE_METATYPE(PageInfo_S)
Q_DECLARE_METATYPE(Page_S *)
Q_DECLARE_METATYPE(Parameter_S *)
