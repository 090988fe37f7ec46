#include "app/recentprojectlist.h"

#include "platform/filewriter.h"
#include "platform/logging.h"

#include <QFile>

RecentProjectList::RecentProjectList(const QString &filePath)
    : m_filePath(filePath)
{
}

void RecentProjectList::load()
{
    QFile file(m_filePath);
    if (!file.exists()) {
        QString reason;
        if (!FileWriter::replace(m_filePath, QByteArray(), &reason))
            qCWarning(lcApp) << "recent projects not created" << reason;
        m_entries.clear();
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Only the lines the menu shows are read, however long the file: a damaged one of
    // millions of lines must not hold up the start.
    QStringList lines;
    while (lines.size() < MaxEntries && !file.atEnd()) {
        QByteArray line = file.readLine(MaxLineBytes + 1);
        if (line.endsWith('\n'))
            line.chop(1);
        else if (!file.atEnd())
            break; // longer than any path: the rest of the file is no list
        lines << QString::fromUtf8(line);
    }
    m_entries = lines;
}

bool RecentProjectList::add(const QString &path)
{
    const int at = m_entries.indexOf(path);
    if (at > 0)
        m_entries.move(at, 0);
    else if (at < 0) {
        if (m_entries.size() >= MaxEntries)
            m_entries.removeLast();
        m_entries.prepend(path);
    }
    // The list may have been read from a longer file; only five ever go back.
    while (m_entries.size() > MaxEntries)
        m_entries.removeLast();
    return save();
}

bool RecentProjectList::save() const
{
    // A file removed while the program runs is written anew: the list the user sees in
    // the menu is the one the next start must find. A failed write keeps the old list.
    QString reason;
    if (FileWriter::replace(m_filePath, m_entries.join(QLatin1Char('\n')).toUtf8(), &reason))
        return true;
    qCWarning(lcApp) << "recent projects not written" << reason;
    return false;
}
