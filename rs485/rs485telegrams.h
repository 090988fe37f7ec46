#pragma once

// The telegrams of every RS485 control kind: which function code and value each function
// sends or expects back, with the label a message window shows beside it (context
// "MessageShow") and the label the project's message list writes before it (context
// "MyDatabase"). The windows and the message list walk these tables, so a function code
// or value is written down once for both.

#include "model/climaterecords.h"
#include "model/optiontexts.h"

#include <QList>
#include <QString>

class CRC_check;

namespace Rs485Telegrams {

enum class Direction { Send, Feedback };

// A label's English source may mean two things: a curtain opens and closes ("Auf", "Zu")
// where a switch is switched on and off ("Ein", "Aus"), so its labels carry a
// disambiguation and are translated as what they mean.
struct Telegram
{
    Direction direction;
    const char *function; // nullptr: the function code the control itself gives
    int value;
    OptionTexts::Text windowLabel; // translated in "MessageShow"
    OptionTexts::Text listLabel;   // translated in "MyDatabase"; may hold a line feed or a final blank

    QString windowText() const;
    QString listText() const;
};

// Open and close of a switch, a scene and a custom control, with feedback each.
const QList<Telegram> &onOffTelegrams();
const QList<Telegram> &dimmingTelegrams();
const QList<Telegram> &curtainTelegrams();

// A scene always calls its scene through this function code.
inline constexpr char SceneFunction[] = "12/00";

// The telegram text of one row for a device address and function code in the stored form
// ("/" between the parts); controlFunction stands in where the row has no code of its own.
QString message(const CRC_check &builder, const Telegram &telegram, const QString &address,
                const QString &controlFunction, int verifyMode);

// One function of an air condition or background music: its own device address and the
// telegrams sent to it.
template<typename Addresses>
struct FunctionGroup
{
    QString Addresses::*address;
    QList<Telegram> telegrams;
    const char *listTitle;      // a line of its own above the group in the message list, or nullptr
    bool listEndsWithLineFeed;  // whether the message list leaves an empty line after the group
    int windowRow;              // where a message window shows the group's first telegram
    int windowColumn;
};

// The groups in the order of the message list; windowWalk is the order in which a message
// window checks their addresses (and so shows its boxes).
template<typename Addresses>
struct GroupTable
{
    QList<FunctionGroup<Addresses>> groups;
    QList<int> windowWalk;
};

const GroupTable<AcRs485_S> &airConditionGroups();
const GroupTable<BgMusicRs485_S> &backgroundMusicGroups();

} // namespace Rs485Telegrams
