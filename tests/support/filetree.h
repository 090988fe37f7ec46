#pragma once

// Files and folders as a test compares them: a file's bytes, and a whole tree as one
// value, so a test can assert that a failed step left every entry as it was.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QtTest>

namespace Testing {

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Every entry under root with its bytes (files), its target (links) or a mark (folders).
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            entries.insert(name, "link to " + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            entries.insert(name, "folder");
        else
            entries.insert(name, readFile(path));
    }
    return entries;
}

// tree without the files a cut-off save left under staging names beside no file of their
// own name (a file it was adding, or one it was removing): recovery keeps them, as without
// a journal it cannot tell them from the only copy of such a file.
inline QMap<QString, QByteArray> withoutOrphanedCopies(QMap<QString, QByteArray> tree)
{
    for (auto it = tree.begin(); it != tree.end();) {
        const QString &name = it.key();
        const int suffix = name.endsWith(QLatin1String(".saving")) ? 7
            : name.endsWith(QLatin1String(".replaced"))            ? 9
                                                                   : 0;
        if (suffix > 0 && !tree.contains(name.chopped(suffix)))
            it = tree.erase(it);
        else
            ++it;
    }
    return tree;
}

} // namespace Testing
