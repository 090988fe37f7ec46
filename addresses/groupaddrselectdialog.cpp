#include "addresses/groupaddrselectdialog.h"

#include "addresses/acpageaddrwidget.h"
#include "addresses/airmeteraddrwidget.h"
#include "addresses/bgmusicaddrwidget.h"
#include "addresses/gridaddrwidget.h"
#include "addresses/rgbaddrwidget.h"
#include "addresses/thermostataddrwidget.h"
#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "platform/logging.h"

#include <iterator>

namespace {

using BusFormat::ButtonLengthCodeCount;
using BusFormat::LengthCodeCount;

// The object lists of the button kinds, in row order. Their objects take the six button
// lengths; a custom control's telegrams take all nine.

AddrTarget buttonObject(const char *label, QString *addr, int *length)
{
    return AddrTarget::code(label, addr, length, ButtonLengthCodeCount);
}

QList<AddrTarget> switchTargets(NodeUI *control)
{
    // One length code serves both objects.
    Switch_knx &k = static_cast<SwitchUI *>(control)->m_parameter.knx;
    return {
        buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "switch"), &k.addr_write, &k.length),
        buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "status"), &k.addr_read, &k.length),
    };
}

QList<AddrTarget> dimmingTargets(NodeUI *control)
{
    // The panel reads the dimming value and its status as one byte, whatever was dropped.
    constexpr int OneByte = 4;
    Dimming_knx &k = static_cast<DimmingUI *>(control)->m_parameter.knx;
    return {
        buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "switch"), &k.switch_addr, &k.switch_length),
        AddrTarget::fixed(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "dimming"), &k.dimming_addr,
                          &k.dimming_length, OneByte),
        AddrTarget::fixed(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "dimming status"), &k.status_addr,
                          &k.status_length, OneByte),
    };
}

QList<AddrTarget> curtainTargets(NodeUI *control)
{
    CurtainBase_S &b = static_cast<CurtainUI *>(control)->m_parameter.base;
    return {
        buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "travel"), &b.travel_addr, &b.length),
        buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "stop"), &b.stop_addr, &b.length),
    };
}

QList<AddrTarget> sceneTargets(NodeUI *control)
{
    Scene_S &s = static_cast<SceneUI *>(control)->m_parameter;
    return {buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "scene"), &s.group_add, &s.length)};
}

QList<AddrTarget> customTargets(NodeUI *control)
{
    static const char *const Texts[] = {
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 1"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 2"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 3"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 4"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 5"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 6"),
    };
    // A record read from elsewhere may hold fewer telegrams than the panel's six: only
    // those it has are offered.
    QList<CustomTelegram> &telegrams = static_cast<CustomUI *>(control)->m_parameter.telegram.list;
    QList<AddrTarget> objects;
    for (int k = 0; k < qMin(int(telegrams.size()), int(std::size(Texts))); ++k)
        objects << AddrTarget::code(Texts[k], &telegrams[k].addr, &telegrams[k].length, LengthCodeCount);
    return objects;
}

int customRowsInUse(NodeUI *control)
{
    return static_cast<CustomUI *>(control)->m_parameter.num;
}

// The object list of a button kind, laid out by the dialog itself.
AddrSlotWidget *buttonList(NodeUI *control, GridAddrWidget::TargetsOf targetsOf, QWidget *parent,
                           int shownRows = -1)
{
    return new GridAddrWidget(control, targetsOf, "GroupAddrSelectDialog", true, shownRows, parent);
}

// The object list of a full-page kind: its own form, reading the control's record.
template <class List, class Control, void (List::*setControl)(Control *)>
AddrSlotWidget *formList(NodeUI *control, QWidget *parent)
{
    auto *list = new List(parent);
    (list->*setControl)(static_cast<Control *>(control));
    return list;
}

struct Kind
{
    int type;
    const char *tag;
    AddrSlotWidget *(*make)(NodeUI *control, QWidget *parent);
};

const Kind Kinds[] = {
    {SwitchUI::Type, "set SwitchUI",
     [](NodeUI *c, QWidget *p) { return buttonList(c, switchTargets, p); }},
    {DimmingUI::Type, "set DimmingUI",
     [](NodeUI *c, QWidget *p) { return buttonList(c, dimmingTargets, p); }},
    {CurtainUI::Type, "set CurtainUI",
     [](NodeUI *c, QWidget *p) { return buttonList(c, curtainTargets, p); }},
    {SceneUI::Type, "set SceneUI",
     [](NodeUI *c, QWidget *p) { return buttonList(c, sceneTargets, p); }},
    {CustomUI::Type, "set CustomUI",
     [](NodeUI *c, QWidget *p) { return buttonList(c, customTargets, p, qMax(1, customRowsInUse(c))); }},
    {ThermostatUI::Type, "set thermostat",
     formList<ThermostatAddrWidget, ThermostatUI, &ThermostatAddrWidget::setThermostat>},
    {AirMeterUi::Type, "set AirMeter", formList<AirMeterAddrWidget, AirMeterUi, &AirMeterAddrWidget::setAirMeter>},
    {AirCondictionUI::Type, "set AirCondictionUI",
     formList<AcPageAddrWidget, AirCondictionUI, &AcPageAddrWidget::setAircondiction>},
    {BgMusicUI::Type, "set BgMusicUI", formList<BgMusicAddrWidget, BgMusicUI, &BgMusicAddrWidget::setBgMusic>},
    {RgbUI::Type, "set RgbUI", formList<RgbAddrWidget, RgbUI, &RgbAddrWidget::setRgb>},
};

} // namespace

GroupAddrSelectDialog::GroupAddrSelectDialog(QGraphicsItem *item, const QString &text)
    : AddrChoiceDialog(item, tr("Group addr. select"))
{
    // The program's own rows hold "<address>;<length>;<name>"; plain text dragged in from
    // elsewhere may have no length.
    const QStringList fields = text.split(QLatin1Char(';'));
    const QString address = fields.value(0);
    const QString length = fields.value(1);
    qCDebug(lcAddresses) << "to set" << address << length;

    AddrSlotWidget *list = nullptr;
    for (const Kind &kind : Kinds) {
        if (control() && control()->type() == kind.type) {
            qCDebug(lcAddresses) << kind.tag << text;
            m_parentType = kind.type;
            list = kind.make(control(), this);
            list->setAddress(address, length);
            break;
        }
    }
    finish(list);
}

int GroupAddrSelectDialog::getParentType() const
{
    qCDebug(lcAddresses) << "get parent type" << 1 << m_parentType;
    return m_parentType;
}
