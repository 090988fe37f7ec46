#pragma once

// The one-key button in the preview of the drop-down page: its icon at its place on the
// panel. Dragging it moves the button; every step reports the place (ePosition) so the X and
// Y fields follow, and a release keeps it inside the panel. It is a plain pixmap item by
// type, so the drop-down page never takes it for a custom scene.

#include "items/dragthreshold.h"
#include "model/panelrecord.h"

#include <QGraphicsPixmapItem>
#include <QObject>

class OnekeyItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit OnekeyItem(const Panel_S &panel);

    // Reads the image once; a path that does not load leaves an empty picture.
    void setImage(const QString &path);
    QString imagePath() const { return m_imagePath; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The farthest place the button's top-left corner may take and still show the whole icon
    // on the panel. A drag is kept between 0 and this place; the X and Y fields offer the
    // same range. Below 0 only when the icon is larger than the panel: it then ends flush
    // with the right or bottom edge.
    QPoint farthestPlace() const;
    QPointF keptOnPanel(QPointF place) const;

    // The tint under the icon: red while it overlaps another item, grey while it has the
    // focus, none otherwise.
    QColor tintColor() const;

signals:
    void ePosition(QPointF pos);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    DragThreshold m_drag;
    QString m_imagePath;
    int m_panelWidth;
    int m_panelHeight;
};
