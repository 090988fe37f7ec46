#include "timing/onekeytablewidget.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

OneKeyTableWidget::OneKeyTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setFixedHeight(400);
}

void OneKeyTableWidget::setTimeList(QList<TimeInfo> *timeList)
{
    m_timeList = *timeList;
    // The table owns the cell widgets: emptying it destroys every row's widgets.
    m_rows.clear();
    clear();
    setRowCount(0);

    setColumnCount(4);
    TimeRowWidgets::setHeaders(this, {tr("start time"), tr("end time"), tr("scene number"), tr("scene name")});
    setRowCount(int(m_timeList.size()));
    for (int row = 0; row < m_timeList.size(); ++row)
        addRow(row, m_timeList.at(row));
}

void OneKeyTableWidget::addRow(int row, const TimeInfo &period)
{
    const TimeRowWidgets widgets = TimeRowWidgets::create(this, row, period);
    // The first period always starts at 00:00; every end follows the next start.
    widgets.end->setEnabled(false);
    if (row == 0) {
        widgets.start->setEnabled(false);
    } else {
        widgets.start->setTimeRange(m_timeList.at(row - 1).startTime.addSecs(60), period.endTime);
    }

    m_rows.append(widgets);

    connect(widgets.start, &QTimeEdit::timeChanged, this, &OneKeyTableWidget::sTimeChange);
    connect(widgets.sceneNumber, &QSpinBox::valueChanged, this, &OneKeyTableWidget::sSceneSpinChange);
    connect(widgets.sceneName, &QLineEdit::textChanged, this, &OneKeyTableWidget::sSceneNameChange);
}

int OneKeyTableWidget::senderRow() const
{
    const QObject *from = sender();
    for (int row = 0; row < m_rows.size(); ++row) {
        const TimeRowWidgets &widgets = m_rows.at(row);
        if (from == widgets.start || from == widgets.sceneNumber || from == widgets.sceneName)
            return row;
    }
    return -1;
}

void OneKeyTableWidget::sTimeChange(const QTime &time)
{
    const int row = senderRow();
    if (row <= 0)
        return;
    const QTime previousEnd = time.addSecs(-60);
    m_rows.at(row - 1).start->setMaximumTime(previousEnd);
    if (row + 1 < m_rows.size())
        m_rows.at(row + 1).start->setMinimumTime(time.addSecs(60));
    m_rows.at(row - 1).end->setTime(previousEnd);

    m_timeList.clear();
    for (const TimeRowWidgets &widgets : std::as_const(m_rows))
        m_timeList.append(widgets.period());
    emit eSaveAndSendTimeList(&m_timeList);
}

void OneKeyTableWidget::sSceneSpinChange(int value)
{
    const int row = senderRow();
    if (row < 0 || row >= m_timeList.size())
        return;
    m_timeList[row].sceneNumber = value;
    emit eSaveAndSendTimeList(&m_timeList);
}

void OneKeyTableWidget::sSceneNameChange(const QString &text)
{
    const int row = senderRow();
    if (row < 0 || row >= m_timeList.size())
        return;
    m_timeList[row].sceneName = text;
    emit eSaveAndSendTimeList(&m_timeList);
}
