#pragma once

#include "model/generalrecords.h"

#include <QColor>
#include <QGraphicsItem>
#include <QObject>

class QMenu;
class QWidget;

// One bar of the time diagram: a period of the scene time plan, 480 pixels standing for the
// whole day. Its menu splits the period or merges it with a neighbour; the bar only reports
// the request, the diagram changes the plan.
class MyItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    static constexpr int DayWidth = 480;
    static constexpr int BarHeight = 30;

    explicit MyItem(const TimeInfo &period);

    // The bar's position in the plan, counted from 1: its label, tooltip and colour.
    void setNumber(int number);
    int number() const { return m_number; }
    QColor color() const { return m_color; }
    int barX() const { return m_x; }
    int barWidth() const { return m_width; }
    TimeInfo period() const { return m_period; }

    // The menu of the bar as the context menu runs it; its actions call the slots below.
    QMenu *createMenu(QWidget *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void eTimeInfoPart(QList<TimeInfo> *parts);
    void eCombineLeft(TimeInfo period);
    void eCombineRight(TimeInfo period);

public slots:
    void sPartMenuEnable(bool enable);
    // "split time": asks for the split minute in a SetTimeDialog, which reports through
    // eTimeInfoPart when it is accepted.
    void sSplitTime();
    void sCombineLeft();
    void sCombineRight();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    TimeInfo m_period;
    bool m_partMenuEnable = true;
    QColor m_color = Qt::red;
    int m_width = 0;
    int m_x = 0;
    int m_number = 0;
};
