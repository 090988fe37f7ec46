#pragma once

#include "items/nodeui.h"
#include "model/thermostatrecord.h"

// The page item of a thermostat (HVAC), a full-page control: the panel model's picture of the
// thermostat page at its fixed place. While the pointer rests on it, it outlines the page's
// touch areas and shows the bus objects behind the area under the pointer as its tooltip.
class ThermostatUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Thermostat_S m_parameter READ getPara)

public:
    enum { Type = ItemType::Thermostat };

    explicit ThermostatUI(const Panel_S &panel);

    int type() const override { return Type; }
    QSize defaultSize() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void mSetParam(Thermostat_S stru);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Thermostat_S getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    // The touch areas of the thermostat page for a panel type; none for types without them.
    static QList<HoverRegion> regions(int panelType);
    static bool hitRegion(const QPointF &pos, const QRect &rect);
    static QString modeLabel(int index);
    static QString objectToolTip(const QString &label, const ThermostatObject_S &set,
                                 const ThermostatObject_S &status, bool value, bool withStatus);
    QString temperatureToolTip() const;
    // The tooltip of an area, by the index of the area.
    QString areaToolTip(int index) const;
    // Where the word under the indoor temperature of the page picture stands, for a picture
    // of that size on a panel of that size.
    static QRectF indoorCaptionRect(const QSize &picture, const QSize &panel);

    Thermostat_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Thermostat_S stru);

protected:
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
};
