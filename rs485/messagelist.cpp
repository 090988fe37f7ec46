/*
 * Turns a project's pages into the text of a .mes message list. The constructor walks the control
 * lists and appends one text block per control, or per air condition or music function, to
 * m_blocks, noting refused controls in m_refused. fileText() then puts the verify mode's header
 * line before those blocks. Every telegram comes from Rs485Telegrams::message through the single
 * CRC_check member, so the mode given to the constructor sets every check byte in the file.
 */
#include "rs485/messagelist.h"

#include "model/busformat.h"
#include "model/processsettings.h"
#include "rs485/rs485telegrams.h"

#include <QCoreApplication>

#include <algorithm>

using Rs485Telegrams::Telegram;

namespace {

// fileText() indexes this array by the verify mode, so its order must match the ProcessSettings
// modes from Crc to ModbusRtuCrc: mode 1 picks the XOR line. The marker only registers the text;
// the translation happens in fileText() in the same context.
const char *const HeaderLines[] = {
    QT_TRANSLATE_NOOP("MyDatabase", "\t\t\tVerify mode of message: CRC\n"),
    QT_TRANSLATE_NOOP("MyDatabase", "\t\t\tVerify mode of message: XOR\n"),
    QT_TRANSLATE_NOOP("MyDatabase", "\t\t\tVerify mode of message: Modbus RTU CRC\n"),
};

// What a message window would build from the text: the stored form with "/" between the
// parts, or nothing for a text the window refuses (which is then noted in *refused).
QString readAs(QString (*form)(const QString &), const QString &stored, bool *refused)
{
    // *refused is only ever set and never cleared, so one refused part keeps the whole control
    // listed. An empty stored text is not a refusal here; addBlock itself decides what a missing
    // function code means.
    const QString text = form(stored);
    if (text.isEmpty() && !stored.isEmpty())
        *refused = true;
    return text;
}

QString heading(const QString &name)
{
    return name + QLatin1String(":\n");
}

} // namespace

MessageList::MessageList(const Page_S &pages, int verifyMode)
    : m_mode(verifyMode)
{
    using namespace Rs485Telegrams;
    // The order of these loops is the order of the blocks in the file. Dimming and curtain pass no
    // function code because each of their telegrams names its own; scene passes the fixed
    // SceneFunction code.
    for (const auto &entry : pages.switch_l)
        addBlock(entry.node.name, entry.node.addr, entry.node.function, onOffTelegrams());
    for (const auto &entry : pages.dimming_l)
        addBlock(entry.node.name, entry.node.addr, QString(), dimmingTelegrams());
    for (const auto &entry : pages.curtain_l)
        addBlock(entry.node.base.name, entry.node.base.addr, QString(), curtainTelegrams());
    for (const auto &entry : pages.scene_l)
        addBlock(entry.node.name, entry.node.addr, QLatin1String(SceneFunction), onOffTelegrams());
    for (const auto &entry : pages.custom_l)
        addBlock(entry.node.name, entry.node.addr, entry.node.function, onOffTelegrams());
    for (const auto &entry : pages.aircondiction_l)
        addGroups(entry.node.name, entry.node.rs485, airConditionGroups());
    for (const auto &entry : pages.bgmusic_l)
        addGroups(entry.node.name, entry.node.rs485_addr, backgroundMusicGroups());
}

QString MessageList::fileText() const
{
    QString text;
    if (isKnownMode(m_mode))
        text = QCoreApplication::translate("MyDatabase", HeaderLines[m_mode]);
    for (const QString &block : m_blocks)
        text += block + QLatin1Char('\n');
    return text;
}

bool MessageList::isKnownMode(int verifyMode)
{
    return verifyMode >= ProcessSettings::Crc && verifyMode <= ProcessSettings::ModbusRtuCrc;
}

// A control without a device address sends nothing and is left out.
void MessageList::addBlock(const QString &name, const QString &storedAddress,
                           const QString &storedFunction, const QList<Telegram> &telegrams)
{
    if (storedAddress.isEmpty())
        return;
    bool refused = false;
    const QString address = readAs(BusFormat::storedRs485Address, storedAddress, &refused);
    const QString function = readAs(BusFormat::storedRs485Function, storedFunction, &refused);
    // A control whose telegrams carry its own function code sends nothing without one.
    const bool ownFunction = std::any_of(telegrams.cbegin(), telegrams.cend(),
                                         [](const Telegram &telegram) { return !telegram.function; });
    if (ownFunction && function.isEmpty())
        refused = true;
    // A refused control still gets its block. The builder gives "0" for an empty address or
    // function code, so each of its lines reads, for example, "send message(open): 0".
    m_blocks << heading(name) + lines(telegrams, address, function);
    if (refused)
        m_refused << name;
}

// The heading always; a function whose address is empty is left out.
template<typename Addresses>
void MessageList::addGroups(const QString &name, const Addresses &addresses,
                            const Rs485Telegrams::GroupTable<Addresses> &table)
{
    // The heading is a block of its own, so fileText() puts an empty line after it, even when none
    // of the functions has an address.
    m_blocks << heading(name);
    bool refused = false;
    for (const auto &group : table.groups) {
        const QString &stored = addresses.*(group.address);
        if (stored.isEmpty())
            continue;
        const QString address = readAs(BusFormat::storedRs485Address, stored, &refused);
        QString block;
        if (group.listTitle)
            block = QCoreApplication::translate("MyDatabase", group.listTitle) + QLatin1Char('\n');
        block += lines(group.telegrams, address, QString());
        // lines() ends each telegram with a line feed, and fileText() adds one more per block.
        // Dropping the last one keeps the groups of a control without blank lines between them,
        // while a group marked to keep it leaves one empty line after it.
        if (!group.listEndsWithLineFeed)
            block.chop(1);
        m_blocks << block;
    }
    if (refused)
        m_refused << name;
}

QString MessageList::lines(const QList<Telegram> &telegrams, const QString &address,
                           const QString &function) const
{
    QString text;
    for (const Telegram &telegram : telegrams) {
        text += telegram.listText() + Rs485Telegrams::message(m_builder, telegram, address, function, m_mode)
            + QLatin1Char('\n');
    }
    return text;
}
