#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>

// The setting icon in the header of the drop-down page.
class SceneHeaderSetUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit SceneHeaderSetUI(const QRect &pageRect);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setImage(const QString &path);

private:
    QRect m_pageRect;
};
