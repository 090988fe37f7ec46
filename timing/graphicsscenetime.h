#pragma once

#include "model/generalrecords.h"

#include <QGraphicsScene>
#include <QList>

class MyItem;

// The time diagram: the day's scene time plan as one row of bars, 480 pixels for 24 hours.
// It keeps its own copy of the plan; after a split or a merge it reports the whole new plan,
// and its owner hands it back through setTimeList, which rebuilds the bars.
class GraphicsSceneTime : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit GraphicsSceneTime(QObject *parent = nullptr);

    void setTimeList(QList<TimeInfo> *timeList);
    QList<TimeInfo> timeList() const { return m_timeList; }
    // The bars in plan order.
    QList<MyItem *> bars() const { return m_bars; }

signals:
    void ePartOverSendTimeList(QList<TimeInfo> *timeList);
    void eCombineUpdate(QList<TimeInfo> *timeList);

public slots:
    void sPartTime(QList<TimeInfo> *parts);
    void sCombineLeftItem(TimeInfo period);
    void sCombineRightItem(TimeInfo period);

private:
    void removeBars();

    QList<TimeInfo> m_timeList;
    QList<MyItem *> m_bars;
};
