/*
 * Keeps a fixed table of option lists, each under a key, for the combo boxes and value fields of
 * the setting dialogs, and hands them out translated. QT_TRANSLATE_NOOP and QT_TRANSLATE_NOOP3
 * only mark the source texts for extraction; translation happens when a list is asked for, so the
 * texts follow whatever translator is installed at that moment. find looks a list up by key, texts
 * translates the found list or gives an empty one, and lengthName picks one translated entry by
 * its code. Entries marked with a disambiguation, such as "close" meaning switched off, translate
 * apart from the same word without one.
 */
#include "model/optiontexts.h"

#include <QCoreApplication>

namespace OptionTexts {

namespace {

// clang-format off
const List Lists[] = {
    // RS485 background music.
    {MusicMode, -1, {QT_TRANSLATE_NOOP("OptionTexts", "order cycle"), QT_TRANSLATE_NOOP("OptionTexts", "single cycle"),
                     QT_TRANSLATE_NOOP("OptionTexts", "random"), QT_TRANSLATE_NOOP("OptionTexts", "repeat all")}},
    {MusicPlay, -1, {QT_TRANSLATE_NOOP3("OptionTexts", "stop", "playback"),
                     QT_TRANSLATE_NOOP3("OptionTexts", "start", "playback")}},
    {MusicSource, -1, {QT_TRANSLATE_NOOP("OptionTexts", "USB drive"), QT_TRANSLATE_NOOP("OptionTexts", "SD card"),
                       QT_TRANSLATE_NOOP("OptionTexts", "External audio source"),
                       QT_TRANSLATE_NOOP("OptionTexts", "FM")}},
    // The status of a switch, a music player and an RS485 air condition: off or on, which
    // the telegram windows call "close" and "open" too.
    {Power, -1, {QT_TRANSLATE_NOOP3("OptionTexts", "close", "switched off"),
                 QT_TRANSLATE_NOOP3("OptionTexts", "open", "switched on")}},
    {SwitchStatus, 1, {QT_TRANSLATE_NOOP3("OptionTexts", "close", "switched off"),
                       QT_TRANSLATE_NOOP3("OptionTexts", "open", "switched on")}},
    // RS485 air condition.
    {AirConditionMode, -1, {QT_TRANSLATE_NOOP("OptionTexts", "cool"), QT_TRANSLATE_NOOP("OptionTexts", "heat"),
                            QT_TRANSLATE_NOOP("OptionTexts", "dehumidify"), QT_TRANSLATE_NOOP("OptionTexts", "fan")}},
    {AirConditionFanSpeed, -1, {QT_TRANSLATE_NOOP("OptionTexts", "high"), QT_TRANSLATE_NOOP("OptionTexts", "middle"),
                                QT_TRANSLATE_NOOP("OptionTexts", "low"), QT_TRANSLATE_NOOP("OptionTexts", "auto")}},
    // A curtain's status and buttons, a dimming's mode, a long press or a saved scene.
    {"open_close", -1, {QT_TRANSLATE_NOOP("OptionTexts", "close"), QT_TRANSLATE_NOOP("OptionTexts", "open")}},
    {"stop_open_close", -1, {QT_TRANSLATE_NOOP("OptionTexts", "close"), QT_TRANSLATE_NOOP("OptionTexts", "stop"),
                             QT_TRANSLATE_NOOP("OptionTexts", "open")}},
    {CurtainButtonType, -1, {QT_TRANSLATE_NOOP("OptionTexts", "2 buttons"),
                             QT_TRANSLATE_NOOP("OptionTexts", "3 buttons"),
                             QT_TRANSLATE_NOOP("OptionTexts", "slider")}},
    {DimmingMode, -1, {QT_TRANSLATE_NOOP("OptionTexts", "Absolute dimming"),
                       QT_TRANSLATE_NOOP("OptionTexts", "Active dimming")}},
    {Enable, -1, {QT_TRANSLATE_NOOP("OptionTexts", "disable"), QT_TRANSLATE_NOOP("OptionTexts", "enable")}},
    // KNX background music: the values sent.
    {MusicPowerValue, 1, {QT_TRANSLATE_NOOP("OptionTexts", "order(on/off=1/0)"),
                          QT_TRANSLATE_NOOP("OptionTexts", "reverse(on/off=0/1)")}},
    {MusicPlayStopValue, 1, {QT_TRANSLATE_NOOP("OptionTexts", "order(play/stop=1/0)"),
                             QT_TRANSLATE_NOOP("OptionTexts", "reverse(play/stop=0/1)")}},
    {MusicCustomOrDefault, 1, {QT_TRANSLATE_NOOP("OptionTexts", "default"), QT_TRANSLATE_NOOP("OptionTexts", "custom")}},
    {MusicTrackValue, 1, {QT_TRANSLATE_NOOP("OptionTexts", "order(next/previous=1/0)"),
                          QT_TRANSLATE_NOOP("OptionTexts", "reverse(next/previous=0/1)")}},
    {MusicVolumeValue, 1, {QT_TRANSLATE_NOOP("OptionTexts", "order(up/down=1/0)"),
                           QT_TRANSLATE_NOOP("OptionTexts", "reverse(up/down=0/1)")}},
    // KNX air condition.
    {"ac_unit", 1, {QT_TRANSLATE_NOOP("OptionTexts", "Fahrenheit(℉)"), QT_TRANSLATE_NOOP("OptionTexts", "Centigrade(℃)")}},
    {"yes_no", 1, {QT_TRANSLATE_NOOP("OptionTexts", "No"), QT_TRANSLATE_NOOP("OptionTexts", "Yes")}},
    {"ac_temp_getting", 1, {QT_TRANSLATE_NOOP("OptionTexts", "KNX bus"),
                            QT_TRANSLATE_NOOP("OptionTexts", "internal sensor")}},
    {"ac_power", 1, {QT_TRANSLATE_NOOP("OptionTexts", "on/off=1/0"), QT_TRANSLATE_NOOP("OptionTexts", "on/off=0/1")}},
    {"ac_fanspeed", 0, {QT_TRANSLATE_NOOP("OptionTexts", "Fixed value"), QT_TRANSLATE_NOOP("OptionTexts", "Custom(value)"),
                        QT_TRANSLATE_NOOP("OptionTexts", "Custom(range)")}},
    {"ac_mode_send_value", 2, {QT_TRANSLATE_NOOP("OptionTexts", "default(1 byte)"),
                               QT_TRANSLATE_NOOP("OptionTexts", "custom(1 byte)"),
                               QT_TRANSLATE_NOOP("OptionTexts", "custom")}},
    {"ac_temp_mode", -1, {QT_TRANSLATE_NOOP("OptionTexts", "mode 1"), QT_TRANSLATE_NOOP("OptionTexts", "mode 2"),
                          QT_TRANSLATE_NOOP("OptionTexts", "mode 3")}},
    // Air meter.
    {AirMeterFunction, 1, {QT_TRANSLATE_NOOP("OptionTexts", "Disable"), QT_TRANSLATE_NOOP("OptionTexts", "Temperature"),
                           QT_TRANSLATE_NOOP("OptionTexts", "RH"), QT_TRANSLATE_NOOP("OptionTexts", "PM2.5"),
                           QT_TRANSLATE_NOOP("OptionTexts", "VOC")}},
    // Datapoint lengths.
    {ButtonLengths, 0, {QT_TRANSLATE_NOOP("OptionTexts", "1 Bit"), QT_TRANSLATE_NOOP("OptionTexts", "2 Bit"),
                        QT_TRANSLATE_NOOP("OptionTexts", "4 Bit"), QT_TRANSLATE_NOOP("OptionTexts", "6 Bit"),
                        QT_TRANSLATE_NOOP("OptionTexts", "1 Byte"), QT_TRANSLATE_NOOP("OptionTexts", "2 Byte")}},
    {TelegramLengths, 0, {QT_TRANSLATE_NOOP("OptionTexts", "1 Bit"), QT_TRANSLATE_NOOP("OptionTexts", "2 Bit"),
                          QT_TRANSLATE_NOOP("OptionTexts", "4 Bit"), QT_TRANSLATE_NOOP("OptionTexts", "6 Bit"),
                          QT_TRANSLATE_NOOP("OptionTexts", "1 Byte(unsigned)"),
                          QT_TRANSLATE_NOOP("OptionTexts", "2 Byte(unsigned)"),
                          QT_TRANSLATE_NOOP("OptionTexts", "1 Byte(0...100%)"),
                          QT_TRANSLATE_NOOP("OptionTexts", "2 Byte(signed)"),
                          QT_TRANSLATE_NOOP("OptionTexts", "2 Byte(float)")}},
    // Thermostat.
    {"thermo_system", -1, {QT_TRANSLATE_NOOP("OptionTexts", "Cooling"), QT_TRANSLATE_NOOP("OptionTexts", "Heating"),
                           QT_TRANSLATE_NOOP("OptionTexts", "Cooling and Heating")}},
    {"thermo_share", -1, {QT_TRANSLATE_NOOP("OptionTexts", "No"), QT_TRANSLATE_NOOP("OptionTexts", "Yes")}},
    {"thermo_unit", 1, {QT_TRANSLATE_NOOP("OptionTexts", "Fahrenheit(℉)"), QT_TRANSLATE_NOOP("OptionTexts", "Celsius(℃)")}},
    {"thermo_enable", 1, {QT_TRANSLATE_NOOP("OptionTexts", "Disable"), QT_TRANSLATE_NOOP("OptionTexts", "Enable")}},
    {"thermo_show", 1, {QT_TRANSLATE_NOOP("OptionTexts", "Indoor"), QT_TRANSLATE_NOOP("OptionTexts", "Outdoor")}},
    {"thermo_state", 1, {QT_TRANSLATE_NOOP("OptionTexts", "Cooling"), QT_TRANSLATE_NOOP("OptionTexts", "Heating")}},
    {"thermo_mode", -1, {QT_TRANSLATE_NOOP("OptionTexts", "Comfort"), QT_TRANSLATE_NOOP("OptionTexts", "Standby"),
                         QT_TRANSLATE_NOOP("OptionTexts", "Night"), QT_TRANSLATE_NOOP("OptionTexts", "Protection")}},
};
// clang-format on

} // namespace

// Builds the list in table order, passing each entry's disambiguation along; entries marked with
// QT_TRANSLATE_NOOP carry none, so they use the plain lookup.
QStringList List::translated(const char *context) const
{
    QStringList result;
    for (const Text &text : texts) {
        // The first entry without a source text ends the list; entries after it are never read.
        if (!text.source)
            break;
        // With no translation for the context, QCoreApplication::translate returns the source
        // text, so English is shown.
        result << QCoreApplication::translate(context, text.source, text.comment);
    }
    return result;
}

QStringList List::translated() const
{
    // The context must be the one the table's entries were marked with, or no translation would
    // match.
    return translated("OptionTexts");
}

const List *find(QLatin1StringView key)
{
    // A linear search comparing the key as Latin-1 text; the first list with that key wins, so a
    // repeated key further down is never reached, and an unknown key gives nullptr.
    for (const List &list : Lists) {
        if (key == QLatin1StringView(list.key))
            return &list;
    }
    return nullptr;
}

QStringList texts(const char *key)
{
    const List *list = find(QLatin1StringView(key));
    // An unknown key gives an empty list rather than a null dereference; each call translates
    // afresh.
    return list ? list->translated() : QStringList();
}

QString lengthName(int code, const char *key)
{
    const QStringList names = texts(key);
    // A code outside the list falls back to its first entry: TelegramLengths with code 4 gives "1
    // Byte(unsigned)", with code 12 or -1 "1 Bit". An unknown key gives an empty list, so the
    // result is an empty string.
    return names.value(code, names.value(0));
}

} // namespace OptionTexts
