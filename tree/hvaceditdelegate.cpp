/*
 * Only forwards the parent and panel to PropertyDelegate's constructor.
 */
#include "tree/hvaceditdelegate.h"

HvacEditDelegate::HvacEditDelegate(QObject *parent, Panel_S panel)
    : PropertyDelegate(parent, panel)
{
}
