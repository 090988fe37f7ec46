#pragma once

#include "model/switchrecords.h"

#include <QGraphicsPixmapItem>
#include <QObject>

// Base of the preview items of the music sub-page: a focusable picture that reacts to hover.
class SceneBaseUi : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit SceneBaseUi(const Panel_S &panel);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString image() const { return m_image; }
    void setImage(const QString &path);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // Only its panel is set and read.
    Dimming_S m_parameter;

private:
    QString m_name;
    QString m_image;
};
