#include "scene/former.h"

#include <QCursor>
#include <QDebug>
#include <QPainter>

Former::Former(QObject *parent)
    : QObject(parent)
{
    setAcceptHoverEvents(true);
    setPixmap(QPixmap(QStringLiteral(":/images/general/former.png")));
    m_greyBox = QPixmap(pixmap().size());
    if (!m_greyBox.isNull())
        m_greyBox.fill(QColor(100, 100, 100, 10));
}

void Former::setHovered(bool hovered)
{
    m_hovered = hovered;
}

void Former::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPixmap &shown = m_hovered ? pixmap() : m_greyBox;
    painter->drawPixmap(QRectF(pixmap().rect()), shown, QRectF(shown.rect()));
}

void Former::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = true;
    setCursor(Qt::PointingHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void Former::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = false;
    QGraphicsPixmapItem::hoverLeaveEvent(event);
}

void Former::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    emit FormerPage();
    qDebug() << "44";
    QGraphicsPixmapItem::mousePressEvent(event);
}

void Former::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}
