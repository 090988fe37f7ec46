#pragma once

// The record a newly dropped control starts with, per kind and bus family. The page item
// constructors build their live record from these, so the defaults live in one place.
//
// The names given here, translated in the interface language, are the one rule for a
// control's default name: a new control takes it, an item repairs an empty name to it, and a
// reader gives it to a name the panel database does not store (the KNX full-page kinds'
// names, a curtain's and an RS485 dimming's sub-page buttons), so a project reads back with
// the names a new control gets in the language it is opened in.
//
// The one-argument forms give every default that does not depend on the panel model and
// never touch the catalogue, so readers, writers and their tests can build records without
// a loaded setting.db. The forms that take the catalogue add what comes from it (icons,
// fixed positions of the full-page kinds, the curtain sub-page images), read from its
// current model; a page item passes *PanelParameter::instance().

#include "model/climaterecords.h"
#include "model/generalrecords.h"
#include "model/panelrecord.h"
#include "model/switchrecords.h"
#include "model/thermostatrecord.h"

class PanelParameter;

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

Switch_S newSwitch(const Panel_S &panel, const PanelParameter &catalogue);
Dimming_S newDimming(const Panel_S &panel, const PanelParameter &catalogue);
Curtain_S newCurtain(const Panel_S &panel, const PanelParameter &catalogue);
Scene_S newScene(const Panel_S &panel, const PanelParameter &catalogue);
Customize_S newCustomize(const Panel_S &panel, const PanelParameter &catalogue);
Thermostat_S newThermostat(const Panel_S &panel, const PanelParameter &catalogue);
Aircondiction newAircondiction(const Panel_S &panel, const PanelParameter &catalogue);
// The music control takes no catalogue value; the overload is there so every kind reads alike.
Background_Music newBackgroundMusic(const Panel_S &panel, const PanelParameter &catalogue);
AirMeter_S newAirMeter(const Panel_S &panel, const PanelParameter &catalogue);
Rgb_knx newRgb(const Panel_S &panel, const PanelParameter &catalogue);

// A custom control always carries this many telegrams; its num says how many are used.
constexpr int customTelegramCount = 6;

// Brings a custom control's telegram list to customTelegramCount entries, as every reader
// of the record indexes all of them: surplus ones go, missing ones are added with the
// defaults of a new control; the count in use is kept within 1 and customTelegramCount.
// For records read from a file or a paste.
void keepCustomTelegrams(Customize_S &record);

// A logic function as a new project holds it and as the logic functions dialog adds it:
// inputs A and B, both initially true, feed gate inputs 1 and 2 through AND, and either
// result is sent once.
Logic_Function newLogicFunction();

} // namespace RecordDefaults
