#pragma once

// One range per edited number field, in the field's own stored unit, shared by the
// property tree's in-place editors and the setting dialogs. An editor that offers a
// narrower or wider range than the dialog would clamp or refuse a value the other one
// stored, so both ask here. Widget-free.

#include "model/busformat.h"
#include "model/climaterecords.h"
#include "model/switchrecords.h"
#include "model/thermostatrecord.h"

#include <QList>
#include <QString>

namespace FieldRanges {

using Range = BusFormat::ValueRange;

// RS485 switch data value.
constexpr Range SwitchData {0, 65535};
// KNX dimming interval, tenths of a second.
constexpr Range DimmingInterval {1, 10};
// Telegrams in use of a custom control.
constexpr Range CustomTelegramCount {1, 6};
// Thermostat setpoints, tenths of a degree Celsius: 5.0-40.0 ℃.
constexpr Range ThermostatSetpoint {50, 400};
// Thermostat minimum distance between the heating and the cooling setpoints, tenths of a
// degree Celsius: 0.5-40.0 ℃, so that a new thermostat's 2.0 ℃ is one of them.
constexpr Range ThermostatMinimumDistance {5, 400};
// Thermostat display switching interval, tenths of a second: 5.0-60.0 s.
constexpr Range ThermostatInterval {50, 600};
// Air condition: display switching interval in seconds, temperature correction in
// tenths of a degree, the values sent and fed back for fan speeds and modes.
constexpr Range AcInterval {10, 300};
constexpr Range AcCorrection {-50, 50};
constexpr Range AcSendValue {0, 255};
// RS485 background-music volume.
constexpr Range BgMusicVolume {0, 100};
// Air-meter sub-pages in use.
constexpr Range AirMeterPages {1, 4};
// RS485 curtain position, percent.
constexpr Range CurtainData {0, 100};
// Air condition: the one-byte value temperature mode 3 sends for a set temperature, and the
// RS485 control's initial set temperature in degrees.
constexpr Range AcTemperatureValue {0, 255};
constexpr Range AcRs485Temperature {16, 30};
// KNX background music: the values sent and fed back for play modes and music sources.
constexpr Range BgMusicSendValue {0, 255};

// Scene value by the scene object's length code: "1 Byte" and "2 Byte" stay at 63, the
// highest scene number the panel sends; a code outside 0-5 allows 0-63.
Range sceneValue(int lengthCode);
// Custom telegram value by its length code (0-8); "2 Byte(float)" counts hundredths, and
// ValueUnits::ofCustomLength() gives the unit the value is shown in.
Range customValue(int lengthCode);
// Value of a thermostat or air-condition mode object by its length code (0-5); a code
// outside 0-5 allows 0-1.
Range objectValue(int lengthCode);
// Value of a telegram of the time switch by its length code (0-5); a code the time switch
// does not offer allows only 0.
Range timeSwitchValue(int lengthCode);

// Value of a bus object of the general settings (screen buttons, logic functions) by its
// length code: the button lengths as objectValue, "3 Byte" (6), which the system time and
// date objects offer, up to 2^24 - 1; any other code allows 0-1.
Range generalObjectValue(int lengthCode);

// The panel password: exactly four ASCII digits. The panel's keypad has no other keys.
bool isPanelPassword(const QString &text);

// A value the panel sends with the length of its own object, so its range follows that
// length: a value the length cannot carry would reach the bus as another value. The
// pointers point into the record the entry was made from, read at the moment it is made.
struct BoundValue
{
    const int *length = nullptr;
    const int *value = nullptr;
    Range (*rangeOf)(int lengthCode) = nullptr;

    Range range() const { return rangeOf(*length); }
    bool fits() const;
};

// The values of a record bound to a length that are in use on a panel of the type, as
// model/controlrules.h puts them in use (a custom control's telegrams in use, the thermostat
// objects of its system and fan setting, the air condition's own mode objects), in the
// property tree's order. The tree shows and frames exactly these, the setting dialogs check
// exactly these, and a command that writes the project refuses one that does not fit; a
// value out of use is checked nowhere and keeps what it holds. Records of the other kinds,
// and RS485 panels, have none.
QList<BoundValue> boundValues(const Scene_S &record, int panelType);
QList<BoundValue> boundValues(const Customize_S &record, int panelType);
QList<BoundValue> boundValues(const Thermostat_S &record, int panelType);
QList<BoundValue> boundValues(const Aircondiction &record, int panelType);
template<class Record>
QList<BoundValue> boundValues(const Record &, int)
{
    return {};
}

} // namespace FieldRanges
