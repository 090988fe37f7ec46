/*
 * Reads the tool's own INI settings file and supplies the password a new project gives the panel,
 * always a value the panel-password check accepts.
 */
#include "model/toolsettings.h"

#include "model/fieldranges.h"

#include <QSettings>

namespace {
const char *const passwordKey = "panel/default_password";
const char *const builtInPassword = "8047";
} // namespace

QString ToolSettings::fileName()
{
    return QStringLiteral("panelconfig.ini");
}

QString ToolSettings::defaultPanelPassword()
{
    const QSettings settings(fileName(), QSettings::IniFormat);
    const QString fallback = QString::fromLatin1(builtInPassword);
    const QString value = settings.value(QLatin1String(passwordKey), fallback).toString().trimmed();
    // The stored text is trimmed first; anything the check refuses yields the built-in default
    // instead of the bad value.
    return FieldRanges::isPanelPassword(value) ? value : fallback;
}
