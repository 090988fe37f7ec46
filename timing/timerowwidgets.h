#pragma once

#include "model/generalrecords.h"

#include <QStringList>

class QLineEdit;
class QSpinBox;
class QTableWidget;
class TimeField;

// One period of the scene time plan as a table row edits it: start and end time ("hh:mm"),
// scene number (0-63) and scene name, the cell widgets of columns 0 to 3.
struct TimeRowWidgets
{
    TimeField *start = nullptr;
    TimeField *end = nullptr;
    QSpinBox *sceneNumber = nullptr;
    QLineEdit *sceneName = nullptr;

    // Makes the four widgets as the cells of the row, showing the period.
    static TimeRowWidgets create(QTableWidget *table, int row, const TimeInfo &period);
    TimeInfo period() const;

    // Gives the table its four headers, each column 100 pixels wide or as wide as its
    // header's text needs in the interface language.
    static void setHeaders(QTableWidget *table, const QStringList &titles);
};
