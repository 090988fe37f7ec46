#pragma once

// Records of the simple controls of a page (switch, dimming, curtain, scene, custom), the
// sub-page buttons of dimming and curtain, the RS485 catalogue page and the group-address
// row. Plain values: a copy never shares anything writable with its source. Each record
// holds the KNX and the RS485 fields side by side; a dialog of one family fills only its
// own and the other family's fields are saved as they stand.

#include "model/panelrecord.h"
#include "model/recordcompare.h"

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>


struct Switch_knx
{
    int length = 0;
    int priority = 0;
    QString addr_read;   // status address, KNX column group2
    QString addr_write;  // switch address, KNX column group1
};

struct Switch_S
{
    Panel_S panel;
    QString name;
    QString icon;
    QPointF pos;
    Switch_knx knx;
    QString addr;
    QString function;
    int status = 0;
    int data = 0;
};

struct Dimming_knx
{
    int priority = 0;
    int switch_length = 0;
    int dimming_length = 0;
    int status_length = 0;
    QString switch_addr;   // column switch_group
    QString status_addr;   // column brightness_group
    QString dimming_addr;  // column absolute_group
};

// One button of the RS485 dimming sub-page.
struct DimmingNode_S
{
    QString name;
    QPoint pos;
    QString image;
    QSize size;
};

struct Dimming_S
{
    Panel_S panel;
    QString name;
    QString icon;
    QPointF pos;
    Dimming_knx knx;
    int interval_period = 0;
    QString addr;
    int data = 0;
    QString function;
    int status = 0;
    DimmingNode_S up;
    DimmingNode_S down;
    DimmingNode_S absolute;
    DimmingNode_S back;
    int mode = 0;
};

struct CurtainBase_S
{
    QString name;
    QString icon;
    QPointF pos;
    int length = 0;
    int priority = 0;
    QString travel_addr;
    QString stop_addr;
    QString slide_addr1;
    QString slide_addr2;
    QString slide_addr3;
    QString slide_addr4;
    int long_press = 0;  // KNX column flag
    QString addr;
    QString function;
    int data = 0;
    int status = 0;
    // The length the buttons had when the slider took the length over, given back when
    // buttons are chosen again (ControlRules::Curtain::typeChosen). No column holds it: a
    // curtain read as a slider gives its buttons the length of a new curtain.
    int button_length = 0;
};

// One button of the curtain sub-page; its size is that of its image.
struct CurtainNode_S
{
    QString name;
    QString image;
    QPointF pos;
};

struct CurtainPart_S
{
    QString name;
    int curtain_type = 0;  // column type: 0 two buttons, 1 three buttons
    CurtainNode_S open;
    CurtainNode_S close;
    CurtainNode_S stop;
    CurtainNode_S back;
};

struct Curtain_S
{
    Panel_S panel;
    CurtainBase_S base;
    CurtainPart_S part;
};

// Also the element of the one-key drop-down page's custom scene list.
struct Scene_S
{
    Panel_S panel;
    QString name;
    QString icon;
    QPointF pos;
    int length = 0;
    int priority = 0;
    QString group_add;
    int value1 = 0;
    int value2 = 0;
    int flag = 0;
    QString addr;
    QString function;
    int status = 0;
    int data = 0;
};

struct CustomTelegram
{
    int length = 0;   // columns length1..length6
    QString addr;     // columns addr1..addr6
    int value = 0;    // columns value1..value6
    int period = 0;   // columns period1..period6, tenths of a second
};

// All telegrams always exist (six on every panel); Customize_S::num says how many are used.
struct CustomTelegramList
{
    int priority = 0;
    QList<CustomTelegram> list;
};

struct Customize_S
{
    Panel_S panel;
    QString name;
    QString icon;
    QPointF pos;
    CustomTelegramList telegram;
    int num = 0;
    QString addr;
    QString function;
    int data = 0;
    int status = 0;
};

// The quick-navigation page of an RS485 panel; it lives in General_S, and every catalogue
// button item holds a copy whose index says which of the ten buttons it stands for.
struct CataloguePage_485
{
    Panel_S panel;
    QString pageBg;
    QList<QPointF> positions;
    int index = 0;
    QStringList icons;
};

// What a catalogue button reports when its icon changed.
struct CataloguePage_Icon
{
    int index = 0;
    QStringList icons;
};

// One row of the group-address list.
struct GroupAddrData
{
    QString addr;
    QString name;
    QString length;
};

PANEL_RECORD_EQ(Switch_knx, r.length, r.priority, r.addr_read, r.addr_write)
PANEL_RECORD_EQ(Switch_S, r.panel, r.name, r.icon, r.pos, r.knx, r.addr, r.function, r.status, r.data)
PANEL_RECORD_EQ(Dimming_knx, r.priority, r.switch_length, r.dimming_length, r.status_length,
                r.switch_addr, r.status_addr, r.dimming_addr)
PANEL_RECORD_EQ(DimmingNode_S, r.name, r.pos, r.image, r.size)
PANEL_RECORD_EQ(Dimming_S, r.panel, r.name, r.icon, r.pos, r.knx, r.interval_period, r.addr,
                r.data, r.function, r.status, r.up, r.down, r.absolute, r.back, r.mode)
PANEL_RECORD_EQ(CurtainBase_S, r.name, r.icon, r.pos, r.length, r.priority, r.travel_addr, r.stop_addr, r.slide_addr1,
                r.slide_addr2, r.slide_addr3, r.slide_addr4, r.long_press, r.addr, r.function, r.data, r.status,
                r.button_length)
PANEL_RECORD_EQ(CurtainNode_S, r.name, r.image, r.pos)
PANEL_RECORD_EQ(CurtainPart_S, r.name, r.curtain_type, r.open, r.close, r.stop, r.back)
PANEL_RECORD_EQ(Curtain_S, r.panel, r.base, r.part)
PANEL_RECORD_EQ(Scene_S, r.panel, r.name, r.icon, r.pos, r.length, r.priority, r.group_add,
                r.value1, r.value2, r.flag, r.addr, r.function, r.status, r.data)
PANEL_RECORD_EQ(CustomTelegram, r.length, r.addr, r.value, r.period)
PANEL_RECORD_EQ(CustomTelegramList, r.priority, r.list)
PANEL_RECORD_EQ(Customize_S, r.panel, r.name, r.icon, r.pos, r.telegram, r.num, r.addr,
                r.function, r.data, r.status)
PANEL_RECORD_EQ(CataloguePage_485, r.panel, r.pageBg, r.positions, r.index, r.icons)
PANEL_RECORD_EQ(CataloguePage_Icon, r.index, r.icons)
PANEL_RECORD_EQ(GroupAddrData, r.addr, r.name, r.length)

Q_DECLARE_METATYPE(Switch_S)
Q_DECLARE_METATYPE(Dimming_S)
Q_DECLARE_METATYPE(DimmingNode_S)
Q_DECLARE_METATYPE(Curtain_S)
Q_DECLARE_METATYPE(CurtainPart_S)
Q_DECLARE_METATYPE(CurtainNode_S)
Q_DECLARE_METATYPE(Scene_S)
Q_DECLARE_METATYPE(Customize_S)
Q_DECLARE_METATYPE(CataloguePage_485)
Q_DECLARE_METATYPE(CataloguePage_Icon)
Q_DECLARE_METATYPE(GroupAddrData)
