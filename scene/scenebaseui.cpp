/*
 * Base picture item of the music sub-page previews. The pixmap loaded by setImage sets the
 * bounding box and the rounded shape. Hover shows an open-hand cursor, and a release repaints the
 * item before the base handling.
 */
#include "scene/scenebaseui.h"

#include "items/sharedpixmap.h"

#include <QCursor>

SceneBaseUi::SceneBaseUi(const Panel_S &panel)
    : QObject(nullptr)
{
    m_parameter.panel = panel;
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    setAcceptHoverEvents(true);
}

void SceneBaseUi::setImage(const QString &path)
{
    m_image = path;
    setPixmap(SharedPixmap::load(path));
}

QRectF SceneBaseUi::boundingRect() const
{
    // Until setImage runs, the pixmap is null and this box has zero size.
    return QRectF(0, 0, pixmap().width(), pixmap().height());
}

QPainterPath SceneBaseUi::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void SceneBaseUi::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::OpenHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void SceneBaseUi::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mousePressEvent(event);
}

void SceneBaseUi::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    update(boundingRect());
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}
