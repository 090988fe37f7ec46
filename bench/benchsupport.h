#pragma once

// What every benchmark program does alike: run without a display unless one is asked for,
// and report the median of its runs.

#include <QByteArray>
#include <QList>

#include <algorithm>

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

} // namespace BenchSupport
