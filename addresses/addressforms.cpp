/*
 * Builds the object list a selection dialog shows, one builder per control kind. For the button
 * kinds and every RS485 kind, a targets function maps fields of the control's record to AddrTarget
 * entries, each with a label, an address pointer and a length rule, and a GridAddrWidget lays them
 * out. The full-page kinds get their own form, bound through its setter. KNX grids use the
 * "GroupAddrSelectDialog" context and length codes; RS485 grids use "AddrSelectWid" and plain
 * addresses. Every static_cast relies on the public function passing the matching control type.
 */
#include "addresses/addressforms.h"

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
#include "model/busformat.h"
#include "model/controlrules.h"

#include <iterator>

namespace {

using BusFormat::ButtonLengthCodeCount;
using BusFormat::LengthCodeCount;

// ---- KNX: the button kinds' objects, in row order ----

AddrTarget buttonObject(const char *label, QString *addr, int *length)
{
    // Limits the object's length choice to the button codes; custom telegrams use LengthCodeCount
    // instead.
    return AddrTarget::code(label, addr, length, ButtonLengthCodeCount);
}

QList<AddrTarget> switchTargets(NodeUI *control)
{
    // One length code serves both objects.
    Switch_knx &k = static_cast<SwitchUI *>(control)->m_parameter.knx;
    // Both entries write to &k.length, so a length chosen on either object becomes the length of
    // both.
    return {
        buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "switch"), &k.addr_write, &k.length),
        buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "status"), &k.addr_read, &k.length),
    };
}

QList<AddrTarget> dimmingTargets(NodeUI *control)
{
    // The panel reads the dimming value and its status as one byte, whatever was dropped.
    Dimming_knx &k = static_cast<DimmingUI *>(control)->m_parameter.knx;
    // Only the switch object takes a chosen length; the two dimming objects have their lengths
    // pinned to OneByteCode.
    return {
        buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "switch"), &k.switch_addr, &k.switch_length),
        AddrTarget::fixed(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "dimming"), &k.dimming_addr, &k.dimming_length,
                          BusFormat::OneByteCode),
        AddrTarget::fixed(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "dimming status"), &k.status_addr,
                          &k.status_length, BusFormat::OneByteCode),
    };
}

QList<AddrTarget> curtainTargets(NodeUI *control)
{
    // The objects of the button type the curtain has now, as its tree and dialog show them:
    // an address dropped on the buttons' travel object of a slider would go where the panel
    // never looks. The slider sends one byte whatever was dropped.
    namespace Rules = ControlRules::Curtain;
    Curtain_S &r = static_cast<CurtainUI *>(control)->m_parameter;
    CurtainBase_S &b = r.base;
    // The type decides both which object groups appear and whether their shared length is fixed.
    const int type = r.part.curtain_type;
    // Every curtain object writes to the same b.length. When lengthIsFixed(type) holds, that
    // length is pinned to SliderLength; otherwise it is chosen from the button codes.
    const auto object = [&b, type](const char *label, QString *addr) {
        return Rules::lengthIsFixed(type) ? AddrTarget::fixed(label, addr, &b.length, Rules::SliderLength)
                                          : buttonObject(label, addr, &b.length);
    };
    QList<AddrTarget> objects;
    // The three checks are independent, so one type may list several groups, always in the order
    // travel/stop, slider, angle. The angle group also depends on b.icon.
    if (Rules::usesButtonObjects(type)) {
        objects << object(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "travel"), &b.travel_addr)
                << object(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "stop"), &b.stop_addr);
    }
    if (Rules::usesSliderObjects(type)) {
        objects << object(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "travel set"), &b.slide_addr1)
                << object(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "travel status"), &b.slide_addr2);
    }
    if (Rules::usesAngleObjects(type, b.icon)) {
        objects << object(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "angle set"), &b.slide_addr3)
                << object(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "angle status"), &b.slide_addr4);
    }
    // A type that uses none of the groups gives an empty list.
    return objects;
}

QList<AddrTarget> sceneTargets(NodeUI *control)
{
    Scene_S &s = static_cast<SceneUI *>(control)->m_parameter;
    return {buttonObject(QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "scene"), &s.group_add, &s.length)};
}

QList<AddrTarget> customTargets(NodeUI *control)
{
    // Static, so the label pointers stay valid for as long as any target holds them.
    static const char *const Texts[] = {
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 1"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 2"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 3"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 4"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 5"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "group addr. 6"),
    };
    // A record read from elsewhere may hold fewer telegrams than the panel's six: only
    // those it has are listed, and of them those in use shown (knxCustom).
    QList<CustomTelegram> &telegrams = static_cast<CustomUI *>(control)->m_parameter.telegram.list;
    QList<AddrTarget> objects;
    // The count is the smaller of the record's telegram count and six: four telegrams give four
    // rows, eight give six, and the extra two get no row.
    for (int k = 0; k < qMin(int(telegrams.size()), int(std::size(Texts))); ++k)
        objects << AddrTarget::code(Texts[k], &telegrams[k].addr, &telegrams[k].length, LengthCodeCount);
    return objects;
}

// The object list of a button kind on a KNX page, laid out by the dialog itself.
AddrSlotWidget *knxList(NodeUI *control, GridAddrWidget::TargetsOf targetsOf, QWidget *parent,
                        int shownRows = -1)
{
    // Differs from rs485List only in the context, the true flag and shownRows. Every caller passes
    // -1 except knxCustom.
    return new GridAddrWidget(control, targetsOf, "GroupAddrSelectDialog", true, shownRows, parent);
}

// The object list of a full-page kind on a KNX page: its own form, reading the control's
// record.
template <class List, class Control>
AddrSlotWidget *formList(Control *control, void (List::*setControl)(Control *), QWidget *parent)
{
    // Created with parent, so Qt deletes the form together with its parent widget.
    auto *list = new List(parent);
    (list->*setControl)(control);
    return list;
}

// ---- RS485: device addresses ----

template <class Control>
QList<AddrTarget> deviceAddress(NodeUI *control, const char *label)
{
    // The static_cast is unchecked, so Control must be the control's real type.
    return {AddrTarget::address(label, &static_cast<Control *>(control)->m_parameter.addr)};
}

QList<AddrTarget> switchAddress(NodeUI *control)
{
    return deviceAddress<SwitchUI>(control, QT_TRANSLATE_NOOP("AddrSelectWid", "switch"));
}

QList<AddrTarget> dimmingAddress(NodeUI *control)
{
    return deviceAddress<DimmingUI>(control, QT_TRANSLATE_NOOP("AddrSelectWid", "dimming"));
}

QList<AddrTarget> curtainAddress(NodeUI *control)
{
    // The curtain keeps its device address in its base part.
    return {AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "curtain"),
                                &static_cast<CurtainUI *>(control)->m_parameter.base.addr)};
}

QList<AddrTarget> sceneAddress(NodeUI *control)
{
    return deviceAddress<SceneUI>(control, QT_TRANSLATE_NOOP("AddrSelectWid", "scene"));
}

QList<AddrTarget> customAddress(NodeUI *control)
{
    return deviceAddress<CustomUI>(control, QT_TRANSLATE_NOOP("AddrSelectWid", "customize"));
}

QList<AddrTarget> acTargets(NodeUI *control)
{
    // Four plain device addresses, with no length attached to any of them.
    AcRs485_S &r = static_cast<AirCondictionUI *>(control)->m_parameter.rs485;
    return {
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "mode"), &r.mode_addr),
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "speed"), &r.speed_addr),
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "status"), &r.open_close_addr),
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "temperature"), &r.temp_up_down_addr),
    };
}

QList<AddrTarget> bgMusicTargets(NodeUI *control)
{
    // Six plain device addresses in this row order, with no lengths.
    BgMusicRs485_S &r = static_cast<BgMusicUI *>(control)->m_parameter.rs485_addr;
    return {
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "mode"), &r.mode_addr),
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "music select"), &r.music_former_next_addr),
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "power status"), &r.open_close_addr),
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "play status"), &r.play_stop_addr),
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "source"), &r.source_addr),
        AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "volume"), &r.volume_addr),
    };
}

AddrSlotWidget *rs485List(NodeUI *control, GridAddrWidget::TargetsOf targetsOf, QWidget *parent)
{
    // Uses the "AddrSelectWid" context and the false flag, and shows every row.
    return new GridAddrWidget(control, targetsOf, "AddrSelectWid", false, -1, parent);
}

} // namespace

namespace AddressForms {

AddrSlotWidget *knxSwitch(SwitchUI *control, QWidget *parent)
{
    return knxList(control, switchTargets, parent);
}

AddrSlotWidget *knxDimming(DimmingUI *control, QWidget *parent)
{
    return knxList(control, dimmingTargets, parent);
}

AddrSlotWidget *knxCurtain(CurtainUI *control, QWidget *parent)
{
    return knxList(control, curtainTargets, parent);
}

AddrSlotWidget *knxScene(SceneUI *control, QWidget *parent)
{
    return knxList(control, sceneTargets, parent);
}

AddrSlotWidget *knxCustom(CustomUI *control, QWidget *parent)
{
    // The telegrams in use are shown, as the tree and the dialog count them: the panel sends
    // no telegram out of use, and no window shows an address dropped there.
    return knxList(control, customTargets, parent, ControlRules::Custom::telegramsInUse(control->m_parameter));
}

AddrSlotWidget *knxThermostat(ThermostatUI *control, QWidget *parent)
{
    // formList deduces both the form type and the control type from the setter pointer, so each
    // full-page kind only names its setter.
    return formList(control, &ThermostatAddrWidget::setThermostat, parent);
}

AddrSlotWidget *knxAirCondition(AirCondictionUI *control, QWidget *parent)
{
    return formList(control, &AcPageAddrWidget::setAircondiction, parent);
}

AddrSlotWidget *knxBgMusic(BgMusicUI *control, QWidget *parent)
{
    return formList(control, &BgMusicAddrWidget::setBgMusic, parent);
}

AddrSlotWidget *knxAirMeter(AirMeterUi *control, QWidget *parent)
{
    return formList(control, &AirMeterAddrWidget::setAirMeter, parent);
}

AddrSlotWidget *knxRgb(RgbUI *control, QWidget *parent)
{
    return formList(control, &RgbAddrWidget::setRgb, parent);
}

AddrSlotWidget *rs485Switch(SwitchUI *control, QWidget *parent)
{
    // Each RS485 button kind gives a single device-address target.
    return rs485List(control, switchAddress, parent);
}

AddrSlotWidget *rs485Dimming(DimmingUI *control, QWidget *parent)
{
    return rs485List(control, dimmingAddress, parent);
}

AddrSlotWidget *rs485Curtain(CurtainUI *control, QWidget *parent)
{
    return rs485List(control, curtainAddress, parent);
}

AddrSlotWidget *rs485Scene(SceneUI *control, QWidget *parent)
{
    return rs485List(control, sceneAddress, parent);
}

AddrSlotWidget *rs485Custom(CustomUI *control, QWidget *parent)
{
    return rs485List(control, customAddress, parent);
}

AddrSlotWidget *rs485AirCondition(AirCondictionUI *control, QWidget *parent)
{
    return rs485List(control, acTargets, parent);
}

AddrSlotWidget *rs485BgMusic(BgMusicUI *control, QWidget *parent)
{
    return rs485List(control, bgMusicTargets, parent);
}

} // namespace AddressForms
