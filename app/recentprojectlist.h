#pragma once

#include <QString>
#include <QStringList>

// The recently used projects as "project.rcp" keeps them: UTF-8, one header-file path a
// line, newest first, at most five, no line end after the last entry. Widget-free, so the
// file rules test without a menu.
class RecentProjectList
{
public:
    static constexpr int MaxEntries = 5;
    // The longest path Windows allows, in UTF-8.
    static constexpr qint64 MaxLineBytes = 32767 * 3;

    explicit RecentProjectList(const QString &filePath = QStringLiteral("project.rcp"));

    // Reads the file; a missing file is created empty. A file that exists but cannot be
    // read leaves the list as it was.
    void load();
    // Puts path first (an entry already listed moves up, the sixth drops out) and writes
    // the file. Returns false when the file could not be written.
    bool add(const QString &path);
    bool save() const;

    QStringList entries() const { return m_entries; }
    QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
    QStringList m_entries;
};
