#pragma once

// Builds the 12-byte telegrams an RS485 panel exchanges with its bus devices and gives them
// as hexadecimal text:
//
//   byte  0, 1   header: A5 5A for the telegram the panel sends, 5A A5 for the feedback
//   byte  2, 3   device address, two decimal numbers "a/b"
//   byte  4, 5   function code, two hexadecimal bytes "xx/xx"
//   byte  6      00
//   byte  7      value, its low 8 bits
//   byte  8, 9   00 00
//   byte 10, 11  check bytes over bytes 0-9 in the project's verify mode
//
// The builder holds no state and reads no setting: every call is given the verify mode
// (ProcessSettings::CheckMode; any other value gives the check bytes 00 00). Checking the
// address and function code forms is the callers' task; a part that is no number in its
// base, or that is missing, gives 00.

#include <QByteArray>
#include <QObject>
#include <QString>

class CRC_check : public QObject
{
    Q_OBJECT

public:
    explicit CRC_check(QObject *parent = nullptr);

    // The telegram as "A5 5A 01 02 11 01 00 01 00 00 40 BF", or "0" when the address or the
    // function code is empty.
    QString makeSendMessage(const QString &address, const QString &function, int value,
                            int verifyMode) const;
    QString makeFeedbackMessage(const QString &address, const QString &function, int value,
                                int verifyMode) const;

    // Upper-case byte pairs separated by single blanks; empty for no bytes.
    static QString toHexText(const QByteArray &bytes);

    // The two CRCs return the register with its bytes swapped: the high byte of the result
    // goes first into the telegram, as the panel expects.
    static quint16 crcCheck(const char *data, int length);
    static quint16 modbusCrcCheck(const char *data, int length);
    static char xorCheck(const char *data, int length);

private:
    enum class Direction { Send, Feedback };
    QString makeMessage(Direction direction, const QString &address, const QString &function,
                        int value, int verifyMode) const;
};
