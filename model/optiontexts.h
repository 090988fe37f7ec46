#pragma once

// The texts of the stored choices that more than one window shows: the property tree's
// rows, the setting dialogs' choice boxes and the pictures of the controls. One list per
// choice, in value order, translated in the "OptionTexts" context, so a choice reads alike
// wherever it is offered; a second copy of a list in a window's own context drifts apart in
// translation ("顺序循环" in one window, "顺序播放" in the other). Widget-free.
//
// A list is found by its key. The same English word may mean two things: "close" of a
// curtain is "Zu", "close" of a switch, of music or an air condition is "Aus", and music
// stops ("停止") otherwise than a curtain ("停"); such texts carry a disambiguation so each
// is translated as what it means.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace OptionTexts {

// One text of a list: its English source and the disambiguation it is translated with.
struct Text
{
    constexpr Text(const char *english = nullptr, const char *disambiguation = nullptr)
        : source(english)
        , comment(disambiguation)
    {
    }
    const char *source;
    const char *comment;
};

struct List
{
    const char *key;
    // The value whose text a value outside the list shows; -1: an empty text.
    int fallback;
    // In value order, up to the first empty one.
    Text texts[9];

    // The texts translated in the given context.
    QStringList translated(const char *context) const;
    // The texts translated in the "OptionTexts" context.
    QStringList translated() const;
};

// The keys of the lists, as the property tree's rows and the dialogs name them.
inline constexpr char MusicMode[] = "bg_mode";
inline constexpr char MusicPlay[] = "bg_play";
inline constexpr char MusicSource[] = "bg_source";
// Off and on of a switch, a music player or an air condition.
inline constexpr char Power[] = "on_off";
inline constexpr char SwitchStatus[] = "switch_status";
inline constexpr char AirConditionMode[] = "aircon_mode";
inline constexpr char AirConditionFanSpeed[] = "aircon_fanspeed";
inline constexpr char DimmingMode[] = "dim_mode";
// A curtain's button types: two buttons, three buttons, a slider.
inline constexpr char CurtainButtonType[] = "curtain_button_type";
inline constexpr char Enable[] = "en/disable";
inline constexpr char MusicPowerValue[] = "bg_music_power";
inline constexpr char MusicPlayStopValue[] = "bg_music_play_stop";
inline constexpr char MusicCustomOrDefault[] = "bg_music_custom_default";
inline constexpr char MusicTrackValue[] = "bg_music_prenext";
inline constexpr char MusicVolumeValue[] = "bg_music_volumn";
inline constexpr char AirMeterFunction[] = "meter_function";
// The datapoint lengths by code: the six an object of a button, a thermostat, an air
// condition, music or an air meter takes ("1 Bit" .. "2 Byte"), and the nine of a custom
// telegram, whose one- and two-byte lengths read "(unsigned)" beside "2 Byte(signed)" and
// "2 Byte(float)". Every window and tooltip that names a length takes the name here, so a
// length reads alike wherever it is shown.
inline constexpr char ButtonLengths[] = "length6";
inline constexpr char TelegramLengths[] = "length9";

// The list of a key; null for a key of no list.
const List *find(QLatin1StringView key);
// The translated texts of a key's list; empty for a key of no list.
QStringList texts(const char *key);
// The translated name of a length code in ButtonLengths or TelegramLengths; a code outside
// the list reads as its first, "1 Bit".
QString lengthName(int code, const char *key = ButtonLengths);

} // namespace OptionTexts
