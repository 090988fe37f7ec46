#include "scene/next.h"

#include <QDebug>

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
    qDebug() << "11";
    PageArrowItem::mouseReleaseEvent(event);
}
