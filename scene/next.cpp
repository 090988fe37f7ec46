/*
 * Next-page arrow: the shared arrow behaviour with its own image, and a press that emits NextPage.
 */
#include "scene/next.h"

#include "platform/logging.h"

Next::Next(QObject *parent)
    : PageArrowItem(QStringLiteral(":/images/general/next.png"), "33", parent)
{
}

void Next::announcePress()
{
    emit NextPage();
}

void Next::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    qCDebug(lcScene) << "11";
    PageArrowItem::mouseReleaseEvent(event);
}
