/*
 * Implements a curtain sub-page button that shows its node's image, stands at its node's position
 * and writes drags, arrow keys and dialog edits back into that node of the live record. Drags and
 * arrow keys pass through boundedPos with the 3-pixel grid, and dialog results pass through it
 * without the grid; both keep the button inside the panel. Each handled release, key or save emits
 * ePressUI so the scene frames the button. Drags and keys emit eChange only when the node's
 * position really changed.
 */
#include "scene/secondui.h"

#include "dialogs/curtainpartsetwid.h"
#include "items/sharedpixmap.h"
#include "platform/logging.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

SecondUI::SecondUI(Curtain_S *parameter, PartKind kind)
    : QObject(nullptr), p_parameter(parameter), m_kind(kind)
{
    // Movable lets the base class drag it, focusable lets arrow keys reach keyPressEvent, and
    // hover events feed the tooltip and cursor.
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    setAcceptHoverEvents(true);
}

CurtainNode_S &SecondUI::node() const
{
    CurtainPart_S &part = p_parameter->part;
    switch (m_kind) {
    case Open:
        return part.open;
    case Close:
        return part.close;
    case Stop:
        return part.stop;
    case Back:
        break;
    }
    // Back, and any value outside the enum, resolves to the back node.
    return part.back;
}

void SecondUI::setImage(const QString &path)
{
    m_image = path;
    // boundingRect follows the pixmap size, so the scene must be told before the pixmap changes.
    prepareGeometryChange();
    setPixmap(SharedPixmap::load(path));
    setTransformationMode(Qt::SmoothTransformation);
}

QRectF SecondUI::boundingRect() const
{
    return QRectF(0, 0, pixmap().width(), pixmap().height());
}

QPainterPath SecondUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void SecondUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = boundingRect();
    // Red tint while the shape overlaps any other item of the scene, the header and the other
    // buttons included.
    const bool colliding = scene() && !collidingItems(Qt::IntersectsItemShape).isEmpty();
    painter->fillRect(rect, colliding ? QColor(255, 0, 0, 127) : QColor(255, 255, 255, 0));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(rect, pixmap(), QRectF(pixmap().rect()));
}

void SecondUI::refreshNode()
{
    // The stored position is applied as it is, without clamping or snapping.
    const CurtainNode_S &n = node();
    m_name = n.name;
    if (m_kind == Open)
        qCDebug(lcScene) << "p_parameter->part.open.image" << n.image;
    setImage(n.image);
    setPos(n.pos);
}

QPoint SecondUI::boundedPos(bool onGrid) const
{
    const QSize panel = p_parameter->panel.panel_size;
    const QRectF bounds = boundingRect();
    const qreal w = bounds.width();
    const qreal h = bounds.height();
    int x;
    int y;
    if (pos().x() < 0) {
        x = 0;
    } else if (pos().x() > panel.width() - w) {
        qCDebug(lcScene) << "x = " << panel.width() << w;
        x = int(panel.width() - w);
    } else {
        x = int(pos().x());
    }
    if (pos().y() < 0) {
        y = 0;
    } else if (pos().y() > panel.height() - h) {
        qCDebug(lcScene) << "y = " << panel.height() << h;
        y = int(panel.height() - h);
    } else {
        y = int(pos().y());
    }
    if (onGrid) {
        // Flooring after the clamp keeps the grid position inside the panel.
        x = (x / 3) * 3;
        y = (y / 3) * 3;
    }
    return QPoint(x, y);
}

void SecondUI::updatePos()
{
    const QPoint p = boundedPos(true);
    setPos(p);
    // View and node get the same point, so the record matches what is shown.
    node().pos = p;
}

void SecondUI::refreshPos()
{
    const QPoint p = boundedPos(false);
    setPos(p);
    node().pos = p;
}

QString SecondUI::toolTipText() const
{
    switch (m_kind) {
    case Open:
        return tr("open");
    case Close:
        return tr("close");
    case Stop:
        return tr("stop");
    case Back:
        break;
    }
    return QString();
}

void SecondUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setToolTip(toolTipText());
    setCursor(Qt::OpenHandCursor);
    if (m_kind == Stop)
        qCDebug(lcScene) << "hover";
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void SecondUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_kind == Stop)
        qCDebug(lcScene) << "press " << event->scenePos();
    if (event->button() == Qt::RightButton) {
        QMenu *menu = new QMenu;
        QAction *edit = menu->addAction(tr("edit"));
        // exec blocks until the menu closes; choosing edit opens the part dialog, and afterwards
        // the scene drops its drag overlay.
        connect(edit, &QAction::triggered, this, &SecondUI::sEditWidShow);
        menu->exec(QCursor::pos());
        delete menu;
        emit eUpdate();
    }
    // Recorded on every press, right-click included, for the release to compare against.
    m_pressPos = pos();
    m_drag.pressed();
    QGraphicsPixmapItem::mousePressEvent(event);
}

void SecondUI::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Past the drag distance the button moves from where it was pressed.
    if (m_drag.follows(event))
        QGraphicsPixmapItem::mouseMoveEvent(event);
}

void SecondUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Only a drag goes onto the grid. The catalogue places some buttons off it, and a click
    // that moved nothing must leave the stored place, and so the project, as they were.
    if (pos() != m_pressPos) {
        const QPointF before = node().pos;
        updatePos();
        // A drag is an edit of the curtain's record; the project must count as changed.
        if (node().pos != before)
            emit eChange();
    }
    // Every release frames the button, whether it moved or not.
    emit ePressUI();
    update(boundingRect());
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void SecondUI::keyPressEvent(QKeyEvent *event)
{
    CurtainNode_S &n = node();
    const QPointF before = n.pos;
    const int key = event->key();
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    switch (key) {
    case Qt::Key_Up:
        // Steps of 3 match the grid, so a button on the grid stays on it.
        n.pos.ry() -= 3;
        break;
    case Qt::Key_Down:
        n.pos.ry() += 3;
        break;
    case Qt::Key_Left:
        n.pos.rx() -= 3;
        break;
    case Qt::Key_Right:
        n.pos.rx() += 3;
        break;
    default:
        break;
    }
    // The new place is applied first so the clamp starts from it: left at x 0 gives −3, clamped
    // back to 0, so no eChange.
    setPos(n.pos);
    // As with a click, a key that moves nothing (a shortcut typed while the button has the
    // focus) leaves the place off the grid where it stands.
    if (arrow)
        updatePos();
    else
        refreshPos();
    emit ePressUI();
    if (n.pos != before)
        emit eChange();
    QGraphicsPixmapItem::keyPressEvent(event);
}

void SecondUI::sEditWidShow()
{
    if (m_kind == Stop)
        qCDebug(lcScene) << "switch set dialog" << m_name;
    // The dialog starts from the current node; its save signal lands in sEditSave.
    CurtainPartSetWid *dialog = CurtainPartSetWid::open(m_kind, p_parameter->panel, node());
    connect(dialog, &CurtainPartSetWid::eSaveCurtainPartParameter, this, &SecondUI::sEditSave);
}

void SecondUI::sEditSave(const CurtainNode_S &saved)
{
    if (m_kind == Stop)
        qCDebug(lcScene) << "edit save" << saved.name << saved.image;
    CurtainNode_S &n = node();
    n.name = saved.name;
    n.image = saved.image;
    n.pos = saved.pos;
    m_name = saved.name;
    setImage(saved.image);
    setPos(saved.pos);
    if (m_kind == Stop)
        qCDebug(lcScene) << "curtain node set pos " << saved.pos;
    // Clamps the typed position into the panel without snapping and writes the result into the
    // node.
    refreshPos();
    // These go out once the node holds its final values: the saved node, the focus frame, the
    // record change, then the overlay reset.
    emit eNodeParameter(n);
    emit ePressUI();
    emit eChange();
    emit eUpdate();
}
