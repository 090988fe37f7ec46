#pragma once

#include "items/nodeui.h"
#include "model/climaterecords.h"

// The page item of an air condition, a full-page control: the panel's air-condition screen at
// its fixed place, whose keys show their bus objects as tooltips while the pointer rests on them.
class AirCondictionUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Aircondiction m_parameter READ getPara)

public:
    enum { Type = ItemType::AirCondition };

    explicit AirCondictionUI(const Panel_S &panel);

    int type() const override { return Type; }
    QSize defaultSize() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void mSetParam(const Aircondiction &record);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Aircondiction getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    // The send-value checks of a save (SendValueRules); each shows its own message, over
    // parent, when it fails.
    static bool checkModeSendData(const Aircondiction &record, QWidget *parent = nullptr);
    static bool checkFanspeedSendData(const Aircondiction &record, QWidget *parent = nullptr);

    static QList<HoverRegion> regions(const QSize &panelSize);
    QString regionToolTip(int index) const;

    Aircondiction m_parameter;
    // The last record a save accepted: a refused save puts it back.
    Aircondiction m_savedParameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Aircondiction stru);

protected:
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
};
