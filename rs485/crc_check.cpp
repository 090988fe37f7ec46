/*
 * Builds a 12-byte RS485 telegram and returns it as upper-case, space-separated hex text. Bytes 0
 * and 1 depend on the direction. Bytes 2–3 come from the decimal address parts and bytes 4–5 from
 * the hex function parts, and byte 7 holds the value. The check over the first 10 bytes goes into
 * bytes 10–11, as chosen by the verify mode.
 */
#include "rs485/crc_check.h"

#include "model/processsettings.h"
#include "platform/logging.h"

#include <QStringList>

#include <array>

namespace {

constexpr int TelegramSize = 12;
// The check covers bytes 0–9, so it never includes its own bytes 10 and 11.
constexpr int CheckedSize = 10;

// The byte table of the reflected polynomial 0x8005 (0xA001 shifting right), shared by
// both CRC modes; they differ only in the register's start value.
constexpr std::array<quint16, 256> makeCrcTable()
{
    // Built at compile time by shifting each byte value right eight times and applying the
    // polynomial on every carried-out bit.
    std::array<quint16, 256> table {};
    for (int index = 0; index < 256; ++index) {
        quint16 entry = quint16(index);
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1) ? quint16((entry >> 1) ^ 0xA001) : quint16(entry >> 1);
        table[std::size_t(index)] = entry;
    }
    return table;
}

constexpr std::array<quint16, 256> CrcTable = makeCrcTable();

// Returns the register with its two bytes swapped, so writing the high byte first puts the
// register's low byte at telegram byte 10.
quint16 swappedCrc(quint16 reg, const char *data, int length)
{
    for (int i = 0; i < length; ++i)
        reg = quint16((reg >> 8) ^ CrcTable[(reg ^ quint8(data[i])) & 0xFF]);
    return quint16((reg << 8) | (reg >> 8));
}

// Of a split text only the parts it has are read: "5" has no second part, which gives 0
// instead of a read past the list.
int number(const QStringList &parts, int index, int base)
{
    // A part that is not a number also gives 0, because `toInt` returns 0 when it cannot parse.
    return index < parts.size() ? parts.at(index).toInt(nullptr, base) : 0;
}

} // namespace

CRC_check::CRC_check(QObject *parent)
    : QObject(parent)
{
}

QString CRC_check::makeSendMessage(const QString &address, const QString &function, int value,
                                   int verifyMode) const
{
    return makeMessage(Direction::Send, address, function, value, verifyMode);
}

QString CRC_check::makeFeedbackMessage(const QString &address, const QString &function,
                                       int value, int verifyMode) const
{
    return makeMessage(Direction::Feedback, address, function, value, verifyMode);
}

QString CRC_check::makeMessage(Direction direction, const QString &address,
                               const QString &function, int value, int verifyMode) const
{
    // Without an address or function there is no telegram, and the text "0" is returned instead of
    // hex.
    if (address.isEmpty() || function.isEmpty())
        return QStringLiteral("0");

    const QStringList addressParts = address.split(QLatin1Char('/'));
    const QStringList functionParts = function.split(QLatin1Char('/'));
    if (direction == Direction::Feedback) {
        qCDebug(lcRs485) << addressParts.value(0);
        qCDebug(lcRs485) << addressParts.value(1);
    }

    const bool send = direction == Direction::Send;
    QByteArray telegram(TelegramSize, '\0');
    telegram[0] = char(send ? 0xA5 : 0x5A);
    telegram[1] = char(send ? 0x5A : 0xA5);
    // Each part is truncated to one byte by `char`: address "1/300" gives bytes 01 and 2C.
    telegram[2] = char(number(addressParts, 0, 10));
    telegram[3] = char(number(addressParts, 1, 10));
    // Function parts are read as hex, so "1A/2" gives bytes 1A and 02.
    telegram[4] = char(number(functionParts, 0, 16));
    telegram[5] = char(number(functionParts, 1, 16));
    // Bytes 6, 8 and 9 stay zero; only the low byte of the value is kept.
    telegram[7] = char(value);

    switch (verifyMode) {
    case ProcessSettings::Crc:
    case ProcessSettings::ModbusRtuCrc: {
        const quint16 check = verifyMode == ProcessSettings::Crc
                ? crcCheck(telegram.constData(), CheckedSize)
                : modbusCrcCheck(telegram.constData(), CheckedSize);
        telegram[10] = char(check >> 8);
        telegram[11] = char(check & 0xFF);
        break;
    }
    case ProcessSettings::Xor:
        // The XOR mode fills only byte 11, and byte 10 stays zero.
        telegram[11] = xorCheck(telegram.constData(), CheckedSize);
        break;
    default:
        break; // an unknown mode leaves the check bytes 00 00
    }

    const QString text = toHexText(telegram);
    if (direction == Direction::Feedback)
        qCDebug(lcRs485) << text;
    return text;
}

QString CRC_check::toHexText(const QByteArray &bytes)
{
    // Produces text such as "A5 5A 01 02 …", two upper-case digits per byte.
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

quint16 CRC_check::crcCheck(const char *data, int length)
{
    return swappedCrc(0xC1E0, data, length);
}

quint16 CRC_check::modbusCrcCheck(const char *data, int length)
{
    return swappedCrc(0xFFFF, data, length);
}

char CRC_check::xorCheck(const char *data, int length)
{
    char check = 0;
    for (int i = 0; i < length; ++i)
        check ^= data[i];
    return check;
}
