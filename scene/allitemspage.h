#pragma once

#include "items/itemtype.h"
#include "scene/scenebaseui.h"

#include <QList>
#include <QRect>

class QGraphicsSceneHoverEvent;

// The player-page preview of the music sub-page: a fixed picture whose nine active regions
// are marked while hovered; region 8 leads back to the page.
class AllItemsPage : public SceneBaseUi
{
    Q_OBJECT
public:
    enum { Type = ItemType::MusicPreview };

    struct PaintArea
    {
        bool show_flg = false;
        bool current_flg = false;
        int index = -1;
        QRect rect = QRect(QPoint(0, 0), QPoint(-1, -1));
    };

    explicit AllItemsPage(const Panel_S &panel);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Strictly inside: left < x < right + 1 and top < y < bottom + 1.
    static bool isInArea(const QPointF &pos, const QRect &region);
    bool isInArea(QGraphicsSceneHoverEvent *event, const QRect &region) const;
    // The nine regions of the panel size (320 x 240 and 480 x 800); none for other sizes.
    QList<QRect> regions() const;

    PaintArea paint_area;

signals:
    void eShowCurrentPage();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPixmap scaledPreview();

    QString m_previewPath;
    QSize m_imageSize;
    // The preview scaled once to the catalogue's size; a paint does not rescale it.
    QPixmap m_scaled;
};
