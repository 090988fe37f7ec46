#pragma once

// The telegrams of every RS485 control of a project as the installer exports them: one
// text block per switch, dimming, curtain, scene and custom control with a device address,
// and for an air condition or background music a heading and one block per function with
// an address. The .mes file is the header line of the verify mode followed by every block
// and a line feed each.
//
// Stored texts are read as the message windows read typed ones: "." stands for "/", and
// an address or function code the windows would refuse, or a function code missing where
// the control's telegrams carry its own, gives "0" in place of its telegrams, never a
// telegram to another device; such controls are named in refusedControls(). Labels and the
// header line are translated in the context "MyDatabase", the project controller's, since
// the export is its command.

#include "model/projectrecords.h"
#include "rs485/crc_check.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Rs485Telegrams {
struct Telegram;
template<typename Addresses>
struct GroupTable;
}

class MessageList
{
public:
    MessageList(const Page_S &pages, int verifyMode);

    QStringList blocks() const { return m_blocks; }
    QStringList refusedControls() const { return m_refused; }
    // The header line of the verify mode, then every block followed by a line feed. An
    // unknown mode has no header line and its telegrams end in 00 00: the export and the
    // message windows refuse such a mode before they build anything.
    QString fileText() const;

    // 0 "CRC", 1 "XOR" and 2 "Modbus RTU CRC" have a header line and check bytes.
    static bool isKnownMode(int verifyMode);

private:
    void addBlock(const QString &name, const QString &storedAddress,
                  const QString &storedFunction, const QList<Rs485Telegrams::Telegram> &telegrams);
    template<typename Addresses>
    void addGroups(const QString &name, const Addresses &addresses,
                   const Rs485Telegrams::GroupTable<Addresses> &table);
    QString lines(const QList<Rs485Telegrams::Telegram> &telegrams, const QString &address,
                  const QString &function) const;

    CRC_check m_builder;
    int m_mode;
    QStringList m_blocks;
    QStringList m_refused;
};
