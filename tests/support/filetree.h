#pragma once

// Files and folders as a test compares them: a file's bytes, and a whole tree as one
// value, so a test can assert that a failed step left every entry as it was.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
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

// A whole PNG picture that carries text: tests tell its copies apart by what they hold, and
// recovery's check of a picture's kind, which a file of text would not pass, finds it whole.
inline QByteArray pictureBytes(const QByteArray &text)
{
    const size_t hash = qHash(text, 0);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(int(hash & 0xff), int((hash >> 8) & 0xff), int((hash >> 16) & 0xff)));
    image.setText(QStringLiteral("Comment"), QString::fromUtf8(text));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A whole SQLite database that holds text, made once for each text: tests tell its copies apart
// by what they hold, and recovery's check of a database's kind finds it whole.
inline QByteArray databaseBytes(const QByteArray &text)
{
    static QHash<QByteArray, QByteArray> made;
    const auto at = made.constFind(text);
    if (at != made.cend())
        return *at;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("made.db"));
    const QString connection = QStringLiteral("databaseBytes");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("create table texts (text text)"));
            query.prepare(QStringLiteral("insert into texts values (?)"));
            query.addBindValue(QString::fromUtf8(text));
            query.exec();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return *made.insert(text, readFile(file));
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
