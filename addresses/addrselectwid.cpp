#include "addresses/addrselectwid.h"

#include "addresses/gridaddrwidget.h"
#include "items/aircondictionui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "platform/logging.h"

namespace {

template <class Control>
QList<AddrTarget> deviceAddress(NodeUI *control, const char *label)
{
    return {AddrTarget::address(label, &static_cast<Control *>(control)->m_parameter.addr)};
}

QList<AddrTarget> acTargets(NodeUI *control)
{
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

struct Kind
{
    int type;
    const char *tag;
    GridAddrWidget::TargetsOf targets;
};

const Kind Kinds[] = {
    {SwitchUI::Type, "set SwitchUI",
     [](NodeUI *c) { return deviceAddress<SwitchUI>(c, QT_TRANSLATE_NOOP("AddrSelectWid", "switch")); }},
    {DimmingUI::Type, "set DimmingUI",
     [](NodeUI *c) { return deviceAddress<DimmingUI>(c, QT_TRANSLATE_NOOP("AddrSelectWid", "dimming")); }},
    {CurtainUI::Type, "set CurtainUI",
     [](NodeUI *c) -> QList<AddrTarget> {
         return {AddrTarget::address(QT_TRANSLATE_NOOP("AddrSelectWid", "curtain"),
                                     &static_cast<CurtainUI *>(c)->m_parameter.base.addr)};
     }},
    {SceneUI::Type, "set SceneUI",
     [](NodeUI *c) { return deviceAddress<SceneUI>(c, QT_TRANSLATE_NOOP("AddrSelectWid", "scene")); }},
    {CustomUI::Type, "set CustomUI",
     [](NodeUI *c) { return deviceAddress<CustomUI>(c, QT_TRANSLATE_NOOP("AddrSelectWid", "customize")); }},
    {AirCondictionUI::Type, "set AirCondictionUI", acTargets},
    {BgMusicUI::Type, "set BgMusicUI", bgMusicTargets},
};

} // namespace

AddrSelectWid::AddrSelectWid(QGraphicsItem *item, const QString &text)
    : AddrChoiceDialog(item, tr("Addr. select"))
{
    // The program's own rows hold "<address>;<name>"; plain text may hold the address alone.
    const QString address = text.section(QLatin1Char(';'), 0, 0);
    qCDebug(lcAddresses) << "to set" << address;
    GridAddrWidget *list = nullptr;
    for (const Kind &kind : Kinds) {
        if (!control() || control()->type() != kind.type)
            continue;
        qCDebug(lcAddresses) << kind.tag << text;
        list = new GridAddrWidget(control(), kind.targets, "AddrSelectWid", false, -1, this);
        list->setAddress(address);
        break;
    }
    finish(list);
}
