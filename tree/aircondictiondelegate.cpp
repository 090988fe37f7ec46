/*
 * Only forwards the parent and panel to PropertyDelegate's constructor.
 */
#include "tree/aircondictiondelegate.h"

AircondictionDelegate::AircondictionDelegate(QObject *parent, const Panel_S &panel)
    : PropertyDelegate(parent, panel)
{
}
