#pragma once

// The page items of every kind the property tree shows, made by type number, and the
// record of an item reached by its kind.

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

#include <functional>
#include <memory>

namespace KindItems {

inline std::unique_ptr<NodeUI> make(int type, const Panel_S &panel)
{
    switch (type) {
    case SwitchUI::Type: return std::make_unique<SwitchUI>(panel);
    case DimmingUI::Type: return std::make_unique<DimmingUI>(panel);
    case CurtainUI::Type: return std::make_unique<CurtainUI>(panel);
    case SceneUI::Type: return std::make_unique<SceneUI>(panel);
    case CustomUI::Type: return std::make_unique<CustomUI>(panel);
    case ThermostatUI::Type: return std::make_unique<ThermostatUI>(panel);
    case AirCondictionUI::Type: return std::make_unique<AirCondictionUI>(panel);
    case BgMusicUI::Type: return std::make_unique<BgMusicUI>(panel);
    case AirMeterUi::Type: return std::make_unique<AirMeterUi>(panel);
    case RgbUI::Type: return std::make_unique<RgbUI>(panel);
    default: return nullptr;
    }
}

// The live record of an item of kind K.
template <class K>
auto &rec(QGraphicsItem *item)
{
    return static_cast<K *>(item)->m_parameter;
}

// Changes made to a fresh item's record before it is shown, and a field read back.
using Setup = std::function<void(QGraphicsItem *)>;
using Read = std::function<QVariant(QGraphicsItem *)>;

} // namespace KindItems

Q_DECLARE_METATYPE(KindItems::Setup)
Q_DECLARE_METATYPE(KindItems::Read)
