#pragma once

// The two settings that live for the whole program run rather than in a project record:
// the panel's 46 custom screen texts (empty until the custom-language dialog was confirmed
// or a project with a custom texts file was opened) and the RS485 telegram check mode
// chosen on the RS485 general page. The general settings edit them, the panel database
// writer, the reader, the RS485 dialogs and the message list read them.

#include <QStringList>

class ProcessSettings
{
public:
    enum CheckMode { Crc = 0, Xor = 1, ModbusRtuCrc = 2 };

    static QStringList customLanguageList();
    static void setCustomLanguageList(const QStringList &texts);

    static int rs485CheckMode();
    static void setRs485CheckMode(int mode);
};
