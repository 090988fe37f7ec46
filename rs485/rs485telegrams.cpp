/*
 * Holds the fixed telegram tables of the RS485 controls and turns one table row into its
 * hexadecimal text. Each Telegram row gives a direction, a function code or nullptr, a value, and
 * two labels: one for the message window and one for the exported list. GroupTable rows add, for a
 * device with several functions, the member that holds each function's address, where its rows sit
 * in the window and how its list block ends. The tables are function-local statics handed out by
 * reference, so MessageShow and MessageList read the same rows in the same order. message()
 * chooses between a row's own code and the control's code and builds the send or feedback form.
 */
#include "rs485/rs485telegrams.h"

#include "rs485/crc_check.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace Rs485Telegrams {

namespace {

// These short names keep each table row compact. S builds a telegram with the header A5 5A; F
// builds a feedback telegram with 5A A5.
constexpr Direction S = Direction::Send;
constexpr Direction F = Direction::Feedback;

} // namespace

// These rows carry no function code of their own, so bytes 4 and 5 come from the control: a
// switch's or custom control's stored code, or the scene code. Value 1 opens and 0 closes, and the
// value goes into byte 7.
const QList<Telegram> &onOffTelegrams()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid for every caller. The row order here is both the row order in the window and the
    // line order in the list.
    static const QList<Telegram> telegrams = {
        {S, nullptr, 1,
         QT_TRANSLATE_NOOP("MessageShow", "Open message:"),
         QT_TRANSLATE_NOOP("MyDatabase", "send message(open): ")},
        {F, nullptr, 1,
         QT_TRANSLATE_NOOP("MessageShow", "Feedback message(open):"),
         QT_TRANSLATE_NOOP("MyDatabase", "feedback message(open):")},
        {S, nullptr, 0,
         QT_TRANSLATE_NOOP("MessageShow", "Close message:"),
         QT_TRANSLATE_NOOP("MyDatabase", "send message(close): ")},
        {F, nullptr, 0,
         QT_TRANSLATE_NOOP("MessageShow", "Feedback message(close):"),
         QT_TRANSLATE_NOOP("MyDatabase", "feedback message(close):")},
    };
    return telegrams;
}

// Stop carries 4 and down 3; the absolute telegrams always carry 0.
const QList<Telegram> &dimmingTelegrams()
{
    // Every row names its own code, so a dimmer's own function code is never read: the export
    // passes it empty and does not refuse the control for that. On and off share 11/02 with the
    // stepping rows, while absolute dimming moves to 11/03.
    static const QList<Telegram> telegrams = {
        {S, "11/02", 1,
         QT_TRANSLATE_NOOP("MessageShow", "Open message:"),
         QT_TRANSLATE_NOOP("MyDatabase", "send message(open): ")},
        {F, "11/02", 1,
         QT_TRANSLATE_NOOP("MessageShow", "Feedback message(open):"),
         QT_TRANSLATE_NOOP("MyDatabase", "feedback message(open):")},
        {S, "11/02", 0,
         QT_TRANSLATE_NOOP("MessageShow", "Close message:"),
         QT_TRANSLATE_NOOP("MyDatabase", "send message(close): ")},
        {F, "11/02", 0,
         QT_TRANSLATE_NOOP("MessageShow", "Feedback message(close):"),
         QT_TRANSLATE_NOOP("MyDatabase", "feedback message(close):")},
        {S, "11/02", 2,
         QT_TRANSLATE_NOOP("MessageShow", "Dimming up message:"),
         QT_TRANSLATE_NOOP("MyDatabase", "send message(dimming up):")},
        {S, "11/02", 4,
         QT_TRANSLATE_NOOP("MessageShow", "Dimming stop message:"),
         QT_TRANSLATE_NOOP("MyDatabase", "send message(dimming stop):")},
        {S, "11/02", 3,
         QT_TRANSLATE_NOOP("MessageShow", "Dimming down message:"),
         QT_TRANSLATE_NOOP("MyDatabase", "send message(dimming down):")},
        {S, "11/03", 0,
         QT_TRANSLATE_NOOP("MessageShow", "Absolute dimming message:"),
         QT_TRANSLATE_NOOP("MyDatabase", "send message(dimming absolutely): ")},
        {F, "11/03", 0,
         QT_TRANSLATE_NOOP("MessageShow", "Feedback message(absolute dimming):"),
         QT_TRANSLATE_NOOP("MyDatabase", "feedback message(dimming absolutely):")},
    };
    return telegrams;
}

// The same three for curtains of two and of three buttons. The English labels are the
// switch's, but a curtain opens and closes: translated apart, as the tree and the status list
// name its states.
const QList<Telegram> &curtainTelegrams()
{
    // This table has no feedback rows: all three telegrams are sent on 13/01, with 1 for open, 0
    // for close and 2 for stop. The third argument of QT_TRANSLATE_NOOP3 is the disambiguation
    // "curtain". windowText() and listText() pass it on, so these labels find their own
    // translations and not the switch's.
    static const QList<Telegram> telegrams = {
        {S, "13/01", 1, QT_TRANSLATE_NOOP3("MessageShow", "Open message:", "curtain"),
         QT_TRANSLATE_NOOP3("MyDatabase", "send message(open): ", "curtain")},
        {S, "13/01", 0, QT_TRANSLATE_NOOP3("MessageShow", "Close message:", "curtain"),
         QT_TRANSLATE_NOOP3("MyDatabase", "send message(close): ", "curtain")},
        {S, "13/01", 2, QT_TRANSLATE_NOOP3("MessageShow", "Stop message:", "curtain"),
         QT_TRANSLATE_NOOP3("MyDatabase", "send message(stop): ", "curtain")},
    };
    return telegrams;
}

// The table only marks the label. It is translated here, when the window asks for it, in the
// context "MessageShow". That context must equal the one given to the marker, or no translation is
// found.
QString Telegram::windowText() const
{
    return QCoreApplication::translate("MessageShow", windowLabel.source, windowLabel.comment);
}

// The same is done for the exported list, in the context "MyDatabase". Several list labels begin
// with a group title and a line feed, such as "fan speed:\n", so the first line of such a group in
// the file shows its title.
QString Telegram::listText() const
{
    return QCoreApplication::translate("MyDatabase", listLabel.source, listLabel.comment);
}

// Builds the text of one row for one device. The row's own code, when it has one, takes the place
// of controlFunction. Example: the first row of onOffTelegrams, with address "1/2" and code
// "11/01", takes the send path and gives bytes 0 to 9 as A5 5A 01 02 11 01 00 01 00 00, followed
// by the mode's check bytes. An empty address or code gives "0".
QString message(const CRC_check &builder, const Telegram &telegram, const QString &address,
                const QString &controlFunction, int verifyMode)
{
    const QString function = telegram.function ? QString::fromLatin1(telegram.function)
                                               : controlFunction;
    // The direction only picks the header order; address, code and value fill the same bytes on
    // both paths.
    return telegram.direction == Direction::Send
            ? builder.makeSendMessage(address, function, telegram.value, verifyMode)
            : builder.makeFeedbackMessage(address, function, telegram.value, verifyMode);
}

// The air condition has four functions, each with its own device address in AcRs485_S.
const GroupTable<AcRs485_S> &airConditionGroups()
{
    // Each group gives the address member, its rows, a list title or nullptr, whether its list
    // block keeps its last line feed, and its window row and label column; the edit goes in the
    // next column. Traced: open/close fills rows 0-3 and mode rows 4-11 of column 0, while speed
    // fills rows 0-7 and temperature rows 8-10 of column 2, so no cells overlap. The list follows
    // the group order, with mode first under "mode:". The closing {1, 0, 2, 3} is the order in
    // which the window checks the addresses: column 0 top down, then column 2.
    static const GroupTable<AcRs485_S> table = {
        {
            {&AcRs485_S::mode_addr,
             {
                 {S, "14/01", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Cool mode message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(cool mode): ")},
                 {F, "14/01", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(mode-cool):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(cool mode):")},
                 {S, "14/01", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Heat mode message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(heat mode): ")},
                 {F, "14/01", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(mode-heat):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(heat mode):")},
                 {S, "14/01", 2,
                  QT_TRANSLATE_NOOP("MessageShow", "Dehumidify mode message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(humidity mode): ")},
                 {F, "14/01", 2,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(mode-dehumidify):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(humidity mode):")},
                 {S, "14/01", 3,
                  QT_TRANSLATE_NOOP("MessageShow", "Fan mode message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(fan mode): ")},
                 {F, "14/01", 3,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(mode-fan):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(fan mode):")},
             },
             QT_TRANSLATE_NOOP("MyDatabase", "mode:"), false, 4, 0},
            {&AcRs485_S::open_close_addr,
             {
                 {S, "14/00", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Open message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "aircondiction status:\nsend message(open): ")},
                 {F, "14/00", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(open):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(open):")},
                 {S, "14/00", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Close message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(close): ")},
                 {F, "14/00", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(close):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(close):")},
             },
             nullptr, false, 0, 0},
            // High, middle, low, auto carry 2, 1, 0, 3.
            {&AcRs485_S::speed_addr,
             {
                 {S, "14/03", 2,
                  QT_TRANSLATE_NOOP("MessageShow", "High speed message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "fan speed:\nsend message(high speed): ")},
                 {F, "14/03", 2,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(speed-high):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(high speed):")},
                 {S, "14/03", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Middle speed message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(middle speed): ")},
                 {F, "14/03", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(speed-middle):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(middle speed):")},
                 {S, "14/03", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Low speed message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(low speed): ")},
                 {F, "14/03", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(speed-low):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(low speed):")},
                 {S, "14/03", 3,
                  QT_TRANSLATE_NOOP("MessageShow", "Auto speed message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(auto speed): ")},
                 {F, "14/03", 3,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(speed-auto):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(auto speed):")},
             },
             nullptr, false, 0, 2},
            // The temperature shown by the device comes back on its own function code.
            {&AcRs485_S::temp_up_down_addr,
             {
                 {S, "14/02", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Warming message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "temperature control:\nsend message(warming): ")},
                 {S, "14/02", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Cooling message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(cooling):")},
                 {F, "14/04", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Show temperature message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(show temperature): ")},
             },
             nullptr, true, 8, 2},
        },
        {1, 0, 2, 3},
    };
    return table;
}

// Background music has six functions, each on its own address in BgMusicRs485_S.
const GroupTable<BgMusicRs485_S> &backgroundMusicGroups()
{
    // Laid out as for the air condition. Column 0 holds open/close in rows 0-3, mode in rows 4-11
    // and track skip in rows 12-13. Column 2 holds play/stop in rows 0-3, source in rows 4-11 and
    // volume in rows 12-13. The walk {2, 0, 1, 3, 4, 5} again checks column 0 top down, then
    // column 2. Only the volume group, the last one in the list, keeps its final line feed, so a
    // single empty line ends the control's part of the file.
    static const GroupTable<BgMusicRs485_S> table = {
        {
            {&BgMusicRs485_S::mode_addr,
             {
                 {S, "15/05", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Order cycle message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(order cycle): ")},
                 {F, "15/05", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(order-cycle):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(order cycle):")},
                 {S, "15/05", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Single cycle message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(single cycle): ")},
                 {F, "15/05", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(single-cycle):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(single cycle):")},
                 {S, "15/05", 2,
                  QT_TRANSLATE_NOOP("MessageShow", "Random message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(random): ")},
                 {F, "15/05", 2,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(random):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(random):")},
                 {S, "15/05", 3,
                  QT_TRANSLATE_NOOP("MessageShow", "Repeat all message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(all repeate): ")},
                 {F, "15/05", 3,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(repeat-all):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(all repeate):")},
             },
             QT_TRANSLATE_NOOP("MyDatabase", "mode:"), false, 4, 0},
            {&BgMusicRs485_S::music_former_next_addr,
             {
                 {S, "15/02", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Previous track message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "music skip:\nsend message(former music): ")},
                 {S, "15/02", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Next track message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(next music):")},
             },
             nullptr, false, 12, 0},
            {&BgMusicRs485_S::open_close_addr,
             {
                 {S, "15/00", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Open message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "bgmusic status:\nsend message(open): ")},
                 {F, "15/00", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(open):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(open):")},
                 {S, "15/00", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Close message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(close): ")},
                 {F, "15/00", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(close):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(close):")},
             },
             nullptr, false, 0, 0},
            {&BgMusicRs485_S::play_stop_addr,
             {
                 {S, "15/01", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Music play message:"),
                  QT_TRANSLATE_NOOP("MyDatabase",
                                    "music play or stop:\nsend message(music play): ")},
                 {F, "15/01", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(music-play):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(music play):")},
                 {S, "15/01", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Music stop message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(music stop): ")},
                 {F, "15/01", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(music-stop):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(music stop):")},
             },
             nullptr, false, 0, 2},
            {&BgMusicRs485_S::source_addr,
             {
                 {S, "15/04", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Source USB drive message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "music sources:\nsend message(U disk): ")},
                 {F, "15/04", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(USB drive):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(U disk):")},
                 {S, "15/04", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Source SD card message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(SD card): ")},
                 {F, "15/04", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(SD card):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(SD card):")},
                 {S, "15/04", 2,
                  QT_TRANSLATE_NOOP("MessageShow", "Source external message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(External source): ")},
                 {F, "15/04", 2,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(external):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(External source):")},
                 {S, "15/04", 3,
                  QT_TRANSLATE_NOOP("MessageShow", "Source FM message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(FM source): ")},
                 {F, "15/04", 3,
                  QT_TRANSLATE_NOOP("MessageShow", "Feedback message(FM):"),
                  QT_TRANSLATE_NOOP("MyDatabase", "feedback message(FM source):")},
             },
             nullptr, false, 4, 2},
            {&BgMusicRs485_S::volume_addr,
             {
                 {S, "15/03", 1,
                  QT_TRANSLATE_NOOP("MessageShow", "Volume up message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "volumn control:\nsend message(volumn up): ")},
                 {S, "15/03", 0,
                  QT_TRANSLATE_NOOP("MessageShow", "Volume down message:"),
                  QT_TRANSLATE_NOOP("MyDatabase", "send message(volumn down):")},
             },
             nullptr, true, 12, 2},
        },
        {2, 0, 1, 3, 4, 5},
    };
    return table;
}

} // namespace Rs485Telegrams
