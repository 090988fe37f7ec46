/*
 * Builds small RS485 projects in memory for tests of the message list and its export. Two helpers
 * fill a switch or air-condition record, and hallAndOffice puts one of each on page 1 of a 480x272
 * panel. hallAndOfficeText holds the export expected for that project, so a change to either must
 * be made to both.
 */
#pragma once

// Hand-built RS485 projects for the message list and its export.

#include "model/projectrecords.h"

#include <QString>

namespace Testing {

// Only name, address and function are set; every other field keeps what default construction
// gives.
inline Switch_S switchControl(const QString &name, const QString &addr, const QString &function)
{
    Switch_S control;
    control.name = name;
    control.addr = addr;
    control.function = function;
    return control;
}

// Sets the name only; hallAndOffice adds the on/off address itself.
inline Aircondiction airCondition(const QString &name)
{
    Aircondiction control;
    control.name = name;
    return control;
}

// One switch "Hall" (1/2, 11/01) and one air condition "Office AC" whose only address is
// its on/off address 3/4.
inline Parameter_S hallAndOffice(int verifyMode = 0)
{
    Parameter_S project;
    project.panel_s = Panel_S{51, QSize(480, 272)};
    // The default 0 is the only mode that hallAndOfficeText's lines match.
    project.general_s.general.general_485.verfy = verifyMode;
    project.page_s.switch_l << PageEntry<Switch_S>{1, switchControl("Hall", "1/2", "11/01")};
    Aircondiction office = airCondition("Office AC");
    office.rs485.open_close_addr = "3/4";
    project.page_s.aircondiction_l << PageEntry<Aircondiction>{1, office};
    return project;
}

// The .mes of hallAndOffice in verify mode 0, line by line.
inline QString hallAndOfficeText()
{
    // Each line must match the export exactly, including tabs, the missing space after the colon
    // in feedback lines, and the blank lines around "Office AC".
    return QStringLiteral("\t\t\tVerify mode of message: CRC\n"
                          "Hall:\n"
                          "send message(open): A5 5A 01 02 11 01 00 01 00 00 40 BF\n"
                          "feedback message(open):5A A5 01 02 11 01 00 01 00 00 30 B8\n"
                          "send message(close): A5 5A 01 02 11 01 00 00 00 00 11 7F\n"
                          "feedback message(close):5A A5 01 02 11 01 00 00 00 00 61 78\n"
                          "\n"
                          "Office AC:\n"
                          "\n"
                          "aircondiction status:\n"
                          "send message(open): A5 5A 03 04 14 00 00 01 00 00 9A F3\n"
                          "feedback message(open):5A A5 03 04 14 00 00 01 00 00 EA F4\n"
                          "send message(close): A5 5A 03 04 14 00 00 00 00 00 CB 33\n"
                          "feedback message(close):5A A5 03 04 14 00 00 00 00 00 BB 34\n");
}

} // namespace Testing
