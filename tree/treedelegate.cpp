/*
 * Passes parent and panel unchanged to PropertyDelegate, adding nothing.
 */
#include "tree/treedelegate.h"

TreeDelegate::TreeDelegate(QObject *parent, Panel_S panel)
    : PropertyDelegate(parent, panel)
{
}
