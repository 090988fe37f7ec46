#pragma once

#include "items/nodeui.h"
#include "model/climaterecords.h"

// The page item of the air-quality meter, a full-page control: the panel's air-meter screen
// at its fixed place; up to four display pages, each with an AQI object and four functions.
class AirMeterUi : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(AirMeter_S m_parameter READ getPara)

public:
    enum { Type = ItemType::AirMeter };

    explicit AirMeterUi(const Panel_S &panel);

    int type() const override { return Type; }
    QSize defaultSize() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void mSetParam(const AirMeter_S &record);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE AirMeter_S getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    static QList<HoverRegion> regions(const QSize &panelSize);
    QString regionToolTip(int index) const;
    static QString functionLabel(int id);
    // A button length's name as every window gives it; a code outside 0-5 reads "1 Bit".
    static QString lengthLabel(int code);
    static AirMeterPage_S defaultPage();

    AirMeter_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(AirMeter_S para);

protected:
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
};
