/*
 * Declares the page footer item, a pixmap item that is also a QObject.
 */
#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>

// The footer bar of the drop-down page.
class ScenePageBottomUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit ScenePageBottomUI(const QRect &pageRect);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Loads the shared pixmap for path; an empty path gives a null pixmap.
    void setImage(const QString &path);

private:
    QRect m_pageRect;
};
