#pragma once

#include "model/generalrecords.h"
#include "timing/timerowwidgets.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QSplitter;
class QTableWidget;

// "Split time": splits one period [S, E] of the scene time plan at a whole minute P into
// [S, P - 1 min] and [P, E]. Row 1's start is P; the splitter's two blocks stand for the
// lengths of the two parts, and dragging it moves P. It opens with P in the middle of the
// period. On "OK" resultList() holds both parts.
class SetTimeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SetTimeDialog(QWidget *parent = nullptr);

    void setTimeInfo(const TimeInfo &period);
    // The two parts after "OK", first part first; empty until then.
    QList<TimeInfo> *resultList() { return &m_result; }

public slots:
    void sChange(int pos, int index);
    void sEditTimeStartChange(const QTime &time);
    void sPartTime();

private:
    void addRow(int row, const QString &name);
    // Length of the period in whole minutes, its last minute included.
    int periodMinutes() const;

    QList<TimeInfo> m_result;
    TimeInfo m_period;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QSplitter *m_splitter;
    QTableWidget *m_table;
    TimeRowWidgets m_rows[2];
};
