/*
 * Shared behaviour of the page-turning arrows. Hover events set m_hovered, which paint reads to
 * choose between the arrow and the grey box. A press first calls the subclass's announcePress,
 * then writes the debug line, then hands the event on.
 */
#include "scene/pagearrowitem.h"

#include "items/sharedpixmap.h"
#include "platform/logging.h"

#include <QCursor>
#include <QPainter>

PageArrowItem::PageArrowItem(const QString &imagePath, const char *pressLine, QObject *parent)
    : QObject(parent), m_pressLine(pressLine)
{
    setAcceptHoverEvents(true);
    setPixmap(SharedPixmap::load(imagePath));
    // The box takes the arrow's size so both draw into the same rectangle; a missing image leaves
    // it null and unfilled.
    m_greyBox = QPixmap(pixmap().size());
    if (!m_greyBox.isNull())
        m_greyBox.fill(QColor(100, 100, 100, 10));
}

void PageArrowItem::setHovered(bool hovered)
{
    m_hovered = hovered;
}

void PageArrowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPixmap &shown = m_hovered ? pixmap() : m_greyBox;
    painter->drawPixmap(QRectF(pixmap().rect()), shown, QRectF(shown.rect()));
}

void PageArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = true;
    setCursor(Qt::PointingHandCursor);
    // The base handler repaints the item, so the arrow shows at once.
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void PageArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = false;
    QGraphicsPixmapItem::hoverLeaveEvent(event);
}

void PageArrowItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    announcePress();
    qCDebug(lcScene) << m_pressLine;
    QGraphicsPixmapItem::mousePressEvent(event);
}
