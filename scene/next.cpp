#include "scene/next.h"

#include <QCursor>
#include <QDebug>
#include <QPainter>

Next::Next(QObject *parent)
    : QObject(parent)
{
    setAcceptHoverEvents(true);
    setPixmap(QPixmap(QStringLiteral(":/images/general/next.png")));
    m_greyBox = QPixmap(pixmap().size());
    if (!m_greyBox.isNull())
        m_greyBox.fill(QColor(100, 100, 100, 10));
}

void Next::setHovered(bool hovered)
{
    m_hovered = hovered;
}

void Next::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPixmap &shown = m_hovered ? pixmap() : m_greyBox;
    painter->drawPixmap(QRectF(pixmap().rect()), shown, QRectF(shown.rect()));
}

void Next::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = true;
    setCursor(Qt::PointingHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void Next::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = false;
    QGraphicsPixmapItem::hoverLeaveEvent(event);
}

void Next::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    emit NextPage();
    qDebug() << "33";
    QGraphicsPixmapItem::mousePressEvent(event);
}

void Next::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "11";
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}
