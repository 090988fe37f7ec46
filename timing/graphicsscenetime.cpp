/*
 * Keeps the scene time plan as a list of periods and shows it as one bar per period, numbered from
 * 1 in plan order. A split or merge asked for by a bar changes only the scene's copy of the plan
 * and reports it by pointer. Nothing here rebuilds the bars after that, so they stay as they were
 * until setTimeList is called with the new plan.
 */
#include "timing/graphicsscenetime.h"

#include "platform/logging.h"
#include "timing/myitem.h"

GraphicsSceneTime::GraphicsSceneTime(QObject *parent)
    : QGraphicsScene(parent)
{
}

void GraphicsSceneTime::removeBars()
{
    // A bar's own menu handler may be what led here: take the bars out at once, but delete
    // them only once control is back in the event loop.
    for (MyItem *bar : std::as_const(m_bars)) {
        removeItem(bar);
        bar->deleteLater();
    }
    m_bars.clear();
}

void GraphicsSceneTime::setTimeList(QList<TimeInfo> *timeList)
{
    // The plan is copied first, so the list passed in may be this scene's own list, as the two
    // signals hand it out.
    m_timeList = *timeList;
    setSceneRect(0, 0, MyItem::DayWidth, MyItem::BarHeight);
    // Old bars go before new ones are made, so m_bars holds only this plan's bars and numbering
    // restarts at 1.
    removeBars();
    for (int i = 0; i < m_timeList.size(); ++i) {
        auto *bar = new MyItem(m_timeList.at(i));
        bar->setNumber(i + 1);
        connect(bar, &MyItem::eTimeInfoPart, this, &GraphicsSceneTime::sPartTime);
        connect(bar, &MyItem::eCombineLeft, this, &GraphicsSceneTime::sCombineLeftItem);
        connect(bar, &MyItem::eCombineRight, this, &GraphicsSceneTime::sCombineRightItem);
        addItem(bar);
        m_bars.append(bar);
    }
}

void GraphicsSceneTime::sPartTime(QList<TimeInfo> *parts)
{
    const auto *bar = qobject_cast<const MyItem *>(sender());
    QList<TimeInfo> pieces = *parts;
    // Anything other than a pair of parts coming from a bar is ignored, and nothing is reported.
    if (!bar || pieces.size() != 2)
        return;
    // "ok" without moving the split minute leaves the first part empty: the period stays
    // whole and takes the second part's scene.
    if (pieces.at(0).startTime.secsTo(pieces.at(1).startTime) <= 0)
        pieces.removeFirst();

    const QTime barStart = bar->period().startTime;
    // Every entry that starts where the bar starts is replaced by the pieces in order. With starts
    // 08:00 and 10:00, the 08:00 entry at index i becomes the two entries at i and i+1, and i
    // moves past the second so it is not matched again.
    for (int i = 0; i < m_timeList.size(); ++i) {
        if (m_timeList.at(i).startTime != barStart)
            continue;
        m_timeList.removeAt(i);
        for (int k = 0; k < pieces.size(); ++k)
            m_timeList.insert(i + k, pieces.at(k));
        i += int(pieces.size()) - 1;
    }
    emit ePartOverSendTimeList(&m_timeList);
}

void GraphicsSceneTime::sCombineLeftItem(TimeInfo period)
{
    if (m_timeList.isEmpty()) {
        qCDebug(lcTiming) << "Error: TimeInfo empty!";
        return;
    }
    if (period.startTime == m_timeList.first().startTime)
        qCDebug(lcTiming) << "Error: Cannot combine,this is first!" << period.startTime
                          << m_timeList.first().startTime;
    for (int i = 0; i < m_timeList.size(); ++i) {
        if (m_timeList.at(i).startTime != period.startTime) {
            qCDebug(lcTiming) << "Error: Cannot Combine with left, because not this!";
            continue;
        }
        qCDebug(lcTiming) << "combine left with it" << period.startTime;
        if (i == 0) {
            qCDebug(lcTiming) << "Error: Cannot combine, because this is first!";
            continue;
        }
        // The right-hand period keeps all its other fields and only reaches back: 00:00–07:59 A
        // and 08:00–23:59 B merge into 00:00–23:59 B. The first period matches at i == 0 and is
        // left as it is.
        TimeInfo merged = m_timeList.at(i);
        merged.startTime = m_timeList.at(i - 1).startTime;
        m_timeList[i] = merged;
        m_timeList.removeAt(i - 1);
        emit eCombineUpdate(&m_timeList);
        return;
    }
}

void GraphicsSceneTime::sCombineRightItem(TimeInfo period)
{
    if (m_timeList.isEmpty()) {
        qCDebug(lcTiming) << "Error: TimeInfo empty!";
        return;
    }
    if (period.startTime == m_timeList.last().startTime)
        qCDebug(lcTiming) << "Error: Cannot combine,this is last!";
    // The last period never matches, so it cannot merge right. A merge keeps the left period's
    // fields and takes the right one's end: 00:00–07:59 A and 08:00–23:59 B become 00:00–23:59 A.
    for (int i = 0; i + 1 < m_timeList.size(); ++i) {
        if (m_timeList.at(i).startTime != period.startTime)
            continue;
        TimeInfo merged = m_timeList.at(i);
        merged.startTime = period.startTime;
        merged.endTime = m_timeList.at(i + 1).endTime;
        m_timeList[i] = merged;
        m_timeList.removeAt(i + 1);
        emit eCombineUpdate(&m_timeList);
        return;
    }
}
