#pragma once

#include <QString>

// Settings of the tool itself, kept in "panelconfig.ini" in the working directory beside
// "configure.ini" (which holds only the language code as its first line and so cannot take
// keys). Values the tool used to carry in its code live here, so an installer can change
// them without a new build.
class ToolSettings
{
public:
    static QString fileName();

    // The password a new project gives the panel (key "panel/default_password", four digits,
    // default "8047"). A value that is not four digits falls back to the default, since the
    // general-settings window refuses any other password. Never logged.
    static QString defaultPanelPassword();
};
