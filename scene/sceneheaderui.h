#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>

// The header bar of the curtain sub-page: paints nothing but the collision tint.
class SceneHeaderUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit SceneHeaderUI(const QRect &pageRect);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRect m_pageRect;
};
