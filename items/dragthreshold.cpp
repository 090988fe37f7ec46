#include "items/dragthreshold.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>

bool DragThreshold::follows(const QGraphicsSceneMouseEvent *event)
{
    if (!m_dragging) {
        // Screen pixels, not scene units: the distance is the hand's, whatever the zoom.
        const QPoint moved = event->screenPos() - event->buttonDownScreenPos(Qt::LeftButton);
        m_dragging = moved.manhattanLength() >= QApplication::startDragDistance();
    }
    return m_dragging;
}
