#pragma once

#include "model/generalrecords.h"
#include "timing/timerowwidgets.h"

#include <QList>
#include <QTableWidget>

// The "Time table" of the scene time plan: one row per period. The user edits the start of
// every period but the first (the end of the period before follows it), every scene number
// and every scene name; after each edit the whole plan is sent.
class OneKeyTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit OneKeyTableWidget(QWidget *parent = nullptr);

    void setTimeList(QList<TimeInfo> *timeList);
    void addRow(int row, const TimeInfo &period);

    TimeRowWidgets rowWidgets(int row) const { return m_rows.value(row); }

signals:
    void eSaveAndSendTimeList(QList<TimeInfo> *timeList);

public slots:
    void sTimeChange(const QTime &time);
    void sSceneSpinChange(int value);
    void sSceneNameChange(const QString &text);

private:
    // The row whose widget sent the current signal, or -1.
    int senderRow() const;

    QList<TimeInfo> m_timeList;
    QList<TimeRowWidgets> m_rows;
};
