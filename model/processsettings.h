#pragma once

// The two settings that live for the whole program run rather than in a project record:
// the panel's 46 custom screen texts (empty until the custom-language dialog was confirmed
// or a project with a custom texts file was opened; the panel database writer writes them)
// and the RS485 telegram check mode. The check mode follows the open project's stored
// one: GeneralParameter sets it whenever it takes the project's general settings. The
// RS485 dialogs read it when they show a control's messages; the message list export
// reads the project's record itself.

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
