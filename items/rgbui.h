#pragma once

#include "items/nodeui.h"
#include "model/climaterecords.h"

// The page item of an RGB dimming control, a full-page control of KNX panels: the panel's RGB
// screen at its fixed place, bound to three colour objects or one 3-byte object, optionally
// with a white channel.
class RgbUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Rgb_knx m_parameter READ getPara)

public:
    enum { Type = ItemType::Rgb };

    explicit RgbUI(const Panel_S &panel);

    int type() const override { return Type; }
    QSize defaultSize() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void mSetParam(const Rgb_knx &record);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Rgb_knx getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    Rgb_knx m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Rgb_knx stru);

protected:
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
