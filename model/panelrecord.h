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

Q_DECLARE_METATYPE(Panel_S)
