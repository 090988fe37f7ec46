#pragma once

// What every benchmark program does alike: run without a display unless one is asked for,
// and report the median of its runs.

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>

#include <time.h>

namespace BenchSupport {

// Before the application object: the offscreen platform unless QT_QPA_PLATFORM names one.
inline void useOffscreenUnlessSet()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The CPU time this process spent, in milliseconds. The benchmarks run on machines that
// others share, where CPU time is steadier than wall time.
inline double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// One line of a figure beside its goal: "  <what>: <value> <unit>   goal <goal>  met".
inline QString goalLine(const QString &what, double value, const char *unit, double goal, const char *goalText)
{
    return QStringLiteral("  %1: %2 %3   goal %4  %5\n")
        .arg(what, -34)
        .arg(value, 0, 'f', 2)
        .arg(QLatin1String(unit))
        .arg(QLatin1String(goalText))
        .arg(value <= goal ? QStringLiteral("met") : QStringLiteral("NOT met"));
}

} // namespace BenchSupport
