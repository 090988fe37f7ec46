#pragma once

#include "model/generalrecords.h"

#include <QList>
#include <QTableView>

class SceneTimeDelegate;
class SceneTimeModel;

// The "Time table" of the scene time plan: one row per period, drawn from the plan
// (SceneTimeModel) and edited in place (SceneTimeDelegate). The user edits the start of
// every period but the first (the end of the period before follows it), every scene number
// and every scene name; after each edit the whole plan is sent.
class OneKeyTableWidget : public QTableView
{
    Q_OBJECT

public:
    explicit OneKeyTableWidget(QWidget *parent = nullptr);

    void setTimeList(QList<TimeInfo> *timeList);
    SceneTimeModel *planModel() const { return m_model; }

    // Opens the editor of the first start or scene number its field refused, with its text
    // as typed, so that a field check finds it, names it and puts the focus there.
    void offerRefusedCell();

signals:
    void eSaveAndSendTimeList(QList<TimeInfo> *timeList);

private:
    void sendPlan();

    SceneTimeModel *m_model;
    SceneTimeDelegate *m_delegate;
    QList<TimeInfo> m_timeList;
};
