#pragma once

// The record a newly dropped control starts with, per kind and bus family. The page item
// constructors build their live record from these, so the defaults live in one place.
// Values taken from the panel catalogue (icons, fixed positions of the full-page kinds,
// the curtain sub-page images) are those of the catalogue's current model.

#include "model/climaterecords.h"
#include "model/panelrecord.h"
#include "model/switchrecords.h"
#include "model/thermostatrecord.h"

namespace RecordDefaults {

Switch_S newSwitch(const Panel_S &panel);
Dimming_S newDimming(const Panel_S &panel);
Curtain_S newCurtain(const Panel_S &panel);
Scene_S newScene(const Panel_S &panel);
Customize_S newCustomize(const Panel_S &panel);
Thermostat_S newThermostat(const Panel_S &panel);
Aircondiction newAircondiction(const Panel_S &panel);
Background_Music newBackgroundMusic(const Panel_S &panel);
AirMeter_S newAirMeter(const Panel_S &panel);
Rgb_knx newRgb(const Panel_S &panel);

// A custom control always carries this many telegrams; its num says how many are used.
constexpr int customTelegramCount = 6;

} // namespace RecordDefaults
