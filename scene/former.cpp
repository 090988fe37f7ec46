/*
 * Previous-page arrow; a press emits FormerPage for listeners to follow.
 */
#include "scene/former.h"

Former::Former(QObject *parent)
    : PageArrowItem(QStringLiteral(":/images/general/former.png"), "44", parent)
{
}

void Former::announcePress()
{
    emit FormerPage();
}
