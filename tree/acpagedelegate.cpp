/*
 * Only forwards the parent and panel to PropertyDelegate's constructor.
 */
#include "tree/acpagedelegate.h"

AcPageDelegate::AcPageDelegate(QObject *parent, const Panel_S &panel)
    : PropertyDelegate(parent, panel)
{
}
