/*
 * Keeps each setting in a function-local static made on first use, so reads before any set give an
 * empty list and the Crc check mode.
 */
#include "model/processsettings.h"

namespace {

QStringList &customTexts()
{
    static QStringList texts;
    return texts;
}

int &checkMode()
{
    static int mode = ProcessSettings::Crc;
    return mode;
}

} // namespace

QStringList ProcessSettings::customLanguageList()
{
    return customTexts();
}

void ProcessSettings::setCustomLanguageList(const QStringList &texts)
{
    customTexts() = texts;
}

int ProcessSettings::rs485CheckMode()
{
    return checkMode();
}

void ProcessSettings::setRs485CheckMode(int mode)
{
    checkMode() = mode;
}
