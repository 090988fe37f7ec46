/*
 * Builds and reads back one row of the scene time plan table: create() puts two time fields, a
 * number box and a line edit into columns 0 to 3 of a row, each showing the period, and period()
 * gathers what they hold into a TimeInfo.
 */
#include "timing/timerowwidgets.h"

#include "fields/numberbox.h"
#include "fields/wheelguard.h"
#include "timing/timefield.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// The scene numbers the panel's intelligent scene can recall.
constexpr int MaxSceneNumber = 63;
constexpr int ColumnWidth = 100;

} // namespace

TimeRowWidgets TimeRowWidgets::create(QTableWidget *table, int row, const TimeInfo &period)
{
    TimeRowWidgets widgets;
    widgets.start = new TimeField(period.startTime, table);
    widgets.end = new TimeField(period.endTime, table);
    widgets.sceneNumber = new NumberBox(table);
    // Numbered from 1: row 0's box is named spinBox_scene_number_1.
    widgets.sceneNumber->setObjectName(QStringLiteral("spinBox_scene_number_%1").arg(row + 1));
    widgets.sceneNumber->setRange(0, MaxSceneNumber);
    // A stored number above 63 shows as 63.
    widgets.sceneNumber->setValue(period.sceneNumber);
    widgets.sceneName = new QLineEdit(period.sceneName, table);
    table->setCellWidget(row, 0, widgets.start);
    table->setCellWidget(row, 1, widgets.end);
    table->setCellWidget(row, 2, widgets.sceneNumber);
    table->setCellWidget(row, 3, widgets.sceneName);
    // The table scrolls: its time edits take the wheel only with the focus.
    Fields::guardWheel(table);
    return widgets;
}

void TimeRowWidgets::setHeaders(QTableWidget *table, const QStringList &titles)
{
    table->setHorizontalHeaderLabels(titles);
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, qMax(ColumnWidth, table->horizontalHeader()->sectionSizeHint(column)));
}

TimeInfo TimeRowWidgets::period() const
{
    // A time field holding a refused text still reports its last accepted time here.
    return TimeInfo{start->time(), end->time(), sceneNumber->value(), sceneName->text()};
}
