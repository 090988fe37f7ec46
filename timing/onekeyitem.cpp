/*
 * Implements the draggable one-key button picture. It draws its icon over a tint that shows
 * overlap or focus, and reports its place on each followed drag step. On release it clamps its
 * top-left corner into the range farthestPlace gives, then reports the final place. The panel size
 * is copied at construction.
 */
#include "timing/onekeyitem.h"

#include "model/panelparameter.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

OnekeyItem::OnekeyItem(const Panel_S &panel)
    : m_panelWidth(panel.panel_size.width()), m_panelHeight(panel.panel_size.height())
{
    setImage(PanelParameter::instance()->defaultOnekeyIcon());
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void OnekeyItem::setImage(const QString &path)
{
    m_imagePath = path;
    setPixmap(QPixmap(path));
}

QRectF OnekeyItem::boundingRect() const
{
    // Sized from the pixmap alone, so an image that failed to load gives an empty rectangle, and
    // farthestPlace is then the panel size itself.
    return QRectF(0, 0, pixmap().width(), pixmap().height());
}

QPainterPath OnekeyItem::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

QColor OnekeyItem::tintColor() const
{
    // Overlap is checked before focus, so a focused button lying on another item is still tinted
    // red.
    if (scene() && !collidingItems().isEmpty())
        return QColor(255, 0, 0, 127);
    if (hasFocus())
        return QColor(127, 127, 127, 127);
    return QColor(255, 255, 255, 0);
}

void OnekeyItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->fillRect(boundingRect(), tintColor());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(0, 0, pixmap());
}

void OnekeyItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // Taken here so that the scene's menu is not offered over the button.
    event->accept();
}

void OnekeyItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setToolTip(tr("intelligent scene"));
    setCursor(Qt::OpenHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void OnekeyItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_drag.pressed();
    QGraphicsPixmapItem::mousePressEvent(event);
}

void OnekeyItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Moves that m_drag does not follow return before the base handler, so the item does not move
    // on them.
    if (!m_drag.follows(event))
        return;
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::PointingHandCursor);
        // The place is read before the base handler moves the item, so each report is one step
        // behind; the release sends the final place.
        emit ePosition(pos());
    }
    QGraphicsPixmapItem::mouseMoveEvent(event);
}

QPoint OnekeyItem::farthestPlace() const
{
    const QRectF bounds = boundingRect();
    return QPoint(m_panelWidth - int(bounds.width()), m_panelHeight - int(bounds.height()));
}

QPointF OnekeyItem::keptOnPanel(QPointF place) const
{
    // The right and bottom rules come last, so an icon wider than the panel ends flush with
    // the right edge, at a negative x.
    const QPoint farthest = farthestPlace();
    // Panel 480 wide, icon 80: x 450 becomes min(max(450, 0), 400) = 400. An icon 500 wide gives
    // farthest -20, so any x ends at -20.
    place.setX(qMin(qMax(place.x(), 0.0), qreal(farthest.x())));
    place.setY(qMin(qMax(place.y(), 0.0), qreal(farthest.y())));
    return place;
}

void OnekeyItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Clamping happens only here, so during a drag the icon may stand partly off the panel.
    const QPointF p = keptOnPanel(pos());
    setPos(p);
    emit ePosition(p);
    update(boundingRect());
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}
