#pragma once

#include "model/switchrecords.h"

#include <QGraphicsPixmapItem>
#include <QObject>

// The back button of a curtain sub-page: a left click returns to the page. Its name, image
// and position are the curtain record's part.back node, so an edited picture is saved with
// the project and survives a paste or a reopened project.
class CurtainBackUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit CurtainBackUI(Curtain_S *p_parameter);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Takes the image of the record's back node (the catalogue's back image when none).
    void refreshNode();
    const CurtainNode_S &node() const { return p_parameter->part.back; }

signals:
    void eShowCurrentPage();
    void eNodeParameter(const CurtainNode_S &node);
    void eChange();

public slots:
    void sEditWidShow();
    void sEditSave(const CurtainNode_S &node);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void loadImage(const QString &path);

    Curtain_S *p_parameter;
};
