#include "app/recentprojectlist.h"

#include "platform/logging.h"

#include <QFile>
#include <QTextStream>

RecentProjectList::RecentProjectList(const QString &filePath)
    : m_filePath(filePath)
{
}

void RecentProjectList::load()
{
    QFile file(m_filePath);
    if (!file.exists()) {
        if (file.open(QIODevice::WriteOnly))
            file.close();
        m_entries.clear();
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QStringList lines;
    while (!in.atEnd())
        lines << in.readLine();
    while (lines.size() > MaxEntries)
        lines.removeAt(MaxEntries);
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
    // the menu is the one the next start must find.
    QFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcApp) << "recent projects not written" << file.errorString();
        return false;
    }
    const QByteArray bytes = m_entries.join(QLatin1Char('\n')).toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written;
}
