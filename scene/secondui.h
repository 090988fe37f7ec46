#pragma once

#include "items/dragthreshold.h"
#include "model/switchrecords.h"

#include <QGraphicsPixmapItem>
#include <QObject>

// Common base of the open, close and stop buttons of a curtain sub-page. A button shows the
// image of its node in the owning curtain's live record and writes every change of it (drag,
// arrow key, dialog) straight back into that node. The three buttons differ only in the node
// they serve, so the behaviour lives here once and each subclass names its node and type.
class SecondUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    enum PartKind { Back = 0, Open = 1, Stop = 2, Close = 3 };

    SecondUI(Curtain_S *p_parameter, PartKind kind);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setImage(const QString &path);
    QString name() const { return m_name; }
    QString image() const { return m_image; }
    PartKind partKind() const { return m_kind; }
    Curtain_S *parameter() const { return p_parameter; }

    // The node of the record this button serves.
    CurtainNode_S &node() const;

    // Takes name, image and position from the node.
    void refreshNode();
    // Keep the button inside the panel and store its position in the node; updatePos also
    // puts it on the 3-pixel grid (drags and arrow keys), refreshPos leaves a typed position,
    // or one the catalogue gave, as is.
    void updatePos();
    void refreshPos();

signals:
    void eNodeParameter(const CurtainNode_S &node);
    void ePressUI();
    void eChange();
    void eUpdate();

public slots:
    void sEditWidShow();
    void sEditSave(const CurtainNode_S &node);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    Curtain_S *p_parameter;

private:
    QPoint boundedPos(bool onGrid) const;
    QString toolTipText() const;

    QString m_name;
    QString m_image;
    PartKind m_kind;
    // Where the last press found the button: a release there ends a click, not a drag.
    QPointF m_pressPos;
    DragThreshold m_drag;
};
