#pragma once

// Helpers of the scene time and time switch tests: plans written as text, and the windows
// the pages open.

#include "model/generalrecords.h"
#include "openedwindows.h"

#include <QAbstractItemView>
#include <QList>
#include <QStringList>
#include <QTime>

namespace TimingTesting {

inline QTime at(const char *text)
{
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("hh:mm"));
}

inline TimeInfo period(const char *start, const char *end, int scene = 0, const char *name = "")
{
    return TimeInfo{at(start), at(end), scene, QString::fromUtf8(name)};
}

// A plan written as "hh:mm-hh:mm" texts, scene 0 and no name.
inline QList<TimeInfo> plan(const QStringList &periods)
{
    QList<TimeInfo> result;
    for (const QString &text : periods) {
        const QStringList ends = text.split(QLatin1Char('-'));
        result << TimeInfo{QTime::fromString(ends.value(0), QStringLiteral("hh:mm")),
                           QTime::fromString(ends.value(1), QStringLiteral("hh:mm")), 0, QString()};
    }
    return result;
}

// The editor of a table cell, opened as a click on the cell opens it; nullptr where the cell
// takes no edit.
template <class Editor>
Editor *cellEditor(QAbstractItemView *table, int row, int column)
{
    const QModelIndex cell = table->model()->index(row, column);
    table->setCurrentIndex(cell);
    if (!table->indexWidget(cell) && (cell.flags() & Qt::ItemIsEditable))
        table->edit(cell);
    return qobject_cast<Editor *>(table->indexWidget(cell));
}

using Testing::closeAllWindows;
using Testing::openedWindow;
using Testing::openedWindows;

} // namespace TimingTesting

// Failure messages of QCOMPARE show the period.
inline char *toString(const TimeInfo &p)
{
    return qstrdup(QStringLiteral("[%1-%2 scene %3 \"%4\"]")
                       .arg(p.startTime.toString(QStringLiteral("hh:mm:ss")),
                            p.endTime.toString(QStringLiteral("hh:mm:ss")))
                       .arg(p.sceneNumber)
                       .arg(p.sceneName)
                       .toUtf8()
                       .constData());
}
