/*
 * Only forwards the parent and panel to PropertyDelegate's constructor.
 */
#include "tree/customdelegate.h"

CustomDelegate::CustomDelegate(QObject *parent, Panel_S panel)
    : PropertyDelegate(parent, panel)
{
}
