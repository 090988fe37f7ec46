#pragma once

#include "model/panelrecord.h"

#include <QGraphicsPixmapItem>

// One page-index dot.
class OneBoxItem : public QGraphicsPixmapItem
{
public:
    explicit OneBoxItem(const Panel_S &panel);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Loads the dot image once, scaled to the box size; painting draws that pixmap, so a
    // repaint never reads the file again.
    void setImage(const QString &path);
    QString imagePath() const { return m_imagePath; }

private:
    QString m_imagePath;
    Panel_S m_panel;
    QSize m_boxSize;
};
