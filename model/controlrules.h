#pragma once

// The rules that tie a control's values together: the value a choice fixes, and the values
// and rows a choice puts in use. The property tree, the setting dialogs, the repairs of a
// record that is read or pasted and the check before a save (FieldRanges::boundValues) all
// ask here. So the tree stores only what the dialog stores, a dialog checks a value exactly
// when it shows it, and a project read back is the project that was written. A value that a
// choice takes out of use keeps what it holds and is checked nowhere until it is in use again.
// Widget-free.

#include "model/busformat.h"
#include "model/climaterecords.h"
#include "model/switchrecords.h"
#include "model/thermostatrecord.h"

#include <QStringList>

namespace ControlRules {

namespace Curtain {

enum ButtonType { TwoButtons = 0, ThreeButtons = 1, Slider = 2 };

// The button types a panel of the type offers, counted from 0: a KNX panel also drives a
// slider; an RS485 curtain has buttons only.
int offeredTypes(int panelType);
bool isOffered(int type, int panelType);

// The slider sends its position as one byte; with buttons the installer chooses the length.
constexpr int SliderLength = BusFormat::OneByteCode;
bool lengthIsFixed(int type);

// The KNX objects a button type uses: the travel, stop and long-press rows of the buttons, or
// the slider's travel objects and, for the blind picture of a set (its "0.png"), its angle
// objects. A type of neither kind uses the buttons' rows.
bool usesButtonObjects(int type);
bool usesSliderObjects(int type);
bool usesAngleObjects(int type, const QString &icon);

// An RS485 curtain's status by its button type: 2 buttons list close, open; 3 buttons close,
// stop, open. The status keeps its meaning over a change of type; "stop" becomes "open",
// and a value of no list stays as it is.
int statusForType(int status, int typeBefore, int typeAfter);

// The length a curtain sends with its button type: the slider's own, the buttons' as the
// record holds it.
int lengthInUse(const Curtain_S &record);
// Whether the record holds that length. No window stores another; a record that does would
// be written with one length and read back with the other.
bool holdsLengthInUse(const Curtain_S &record);

// What follows a button type chosen in place of typeBefore. On KNX panels the length: the
// slider takes its own and keeps the buttons' (CurtainBase_S::button_length), which leaving
// the slider gives back. On RS485 panels the status's meaning.
void typeChosen(Curtain_S &record, int typeBefore);

// A record read or pasted: a type the panel does not offer becomes three buttons, and the
// slider's length is its own. A record the program wrote stays as it is.
void settle(Curtain_S &record);

} // namespace Curtain

namespace Thermostat {

enum System { Cooling = 0, Heating = 1, CoolingAndHeating = 2 };

// Whether the system cools, heats; any value but Cooling and Heating does both.
bool cools(int system);
bool heats(int system);

// The control sides in use: cooling, heating, or, where a system does both with shared
// objects, the shared one.
struct Sides
{
    bool cool;
    bool heat;
    bool share;
};
Sides controlSides(int system, int shareObject);

// The initial Cooling/Heating state a system fixes: a cooling-only thermostat starts cooling,
// a heating-only one heating (0 cooling, 1 heating). -1 where the installer chooses it.
int fixedInitialMode(int system);

// The fan speeds are sent by one object per speed rather than one object whose value is
// the speed.
bool usesFanSpeedLevels(int fanSpeedWorkType);
bool usesFanSpeedLevels(const Thermostat_S &record);

// The bus objects the record uses (by their stored names), in the order a dialog checks
// their addresses: objects of another system, share choice or fan setting are not used.
QStringList objectsInUse(const Thermostat_S &record);
// Of those, the objects whose length and value the installer sets, in the order the
// property tree shows them. The status object of a single-mode system's own mode button is
// used for its address only.
QStringList valuesInUse(const Thermostat_S &record);

// What follows a system chosen: the initial state it fixes.
void systemChosen(Thermostat_S &record);
// A record read or pasted takes the initial state its system fixes.
void settle(Thermostat_S &record);

} // namespace Thermostat

namespace AirCondition {

// Fan speeds: 0 "Fixed value" sends 0-3 for speeds 1-4, 1 "Custom(value)" the values the
// installer sets, 2 "Custom(range)" those too but 0 for speed 1. Any other value is shown as
// "Fixed value" and treated so. The same on the set and the feedback side. -1: the value of
// the speed (0-3) is the installer's.
int fixedFanSpeedValue(int workmode, int speed);
// Modes: 0 "default(1 byte)" sends 0-3 for modes 1-4, 1 "custom(1 byte)" the values set;
// any other value sends each mode by an object of its own.
int fixedModeValue(int workmode, int mode);
bool usesModeObjects(int workmode);

// What follows a send value chosen: the values it fixes take them.
void fanSpeedSendValueChosen(Aircondiction &record);
void modeSendValueChosen(Aircondiction &record);

} // namespace AirCondition

namespace BackgroundMusic {

// Play modes and music sources: 0 "default" sends 0-3 for the four choices, 1 "custom" the
// values the installer sets (-1). The same on the set and the feedback side.
int fixedChoiceValue(int settingValue, int choice);

// What follows a send value chosen: the values it fixes take them.
void sendValueChosen(BgMusicChoice_S &object);

// The volume object of one byte (type 1) sends a level and has a feedback object; one of a
// bit (type 0) only steps up and down.
bool usesVolumeFeedback(int volumeType);

} // namespace BackgroundMusic

namespace Custom {

// The telegrams in use: the first `count`, of those the record holds.
int telegramsInUse(int count, int held);
int telegramsInUse(const Customize_S &record);

} // namespace Custom

} // namespace ControlRules
