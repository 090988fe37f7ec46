#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// File names as a message shows them: the first ten, then how many more. A box of sixty
// names is read by no one; where the user needs the whole list, the message's maker writes
// it to its log.
class NameList
{
    Q_DECLARE_TR_FUNCTIONS(NameList)

public:
    static constexpr int Shown = 10;

    // names joined by separator, one a line unless said otherwise.
    static QString shown(const QStringList &names, const QString &separator = QStringLiteral("\n"));
    // The same for paths, each with the system's own separators.
    static QString shownPaths(const QStringList &paths, const QString &separator = QStringLiteral("\n"));
    // The same for a log line, on one line and in the program's own words: a journal from a
    // drive can name thousands of files.
    static QString logged(const QStringList &names);
};
