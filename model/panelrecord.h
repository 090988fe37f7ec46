#pragma once

#include <QMetaType>
#include <QSize>

// The panel model of a project. Every control record carries its own copy, so a record
// alone says for which panel it was made.
struct Panel_S
{
    int panel_type = 0;
    QSize panel_size;
};

inline bool operator==(const Panel_S &a, const Panel_S &b)
{
    return a.panel_type == b.panel_type && a.panel_size == b.panel_size;
}
inline bool operator!=(const Panel_S &a, const Panel_S &b) { return !(a == b); }

// Types 0-49 are KNX panels, 50-99 their RS485 twins (KNX type + 50); 200 is a further
// family that the menus treat like KNX. Code paths that need the upper bound say so.
inline bool isKnxPanelType(int panelType) { return panelType <= 49; }
inline bool isRs485PanelType(int panelType) { return panelType >= 50 && panelType <= 99; }

Q_DECLARE_METATYPE(Panel_S)
