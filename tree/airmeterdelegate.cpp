/*
 * Only forwards the parent and panel to PropertyDelegate's constructor.
 */
#include "tree/airmeterdelegate.h"

AirMeterDelegate::AirMeterDelegate(QObject *parent, const Panel_S &panel)
    : PropertyDelegate(parent, panel)
{
}
