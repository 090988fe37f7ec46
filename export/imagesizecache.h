#pragma once

// The pixel sizes of the images a save stores beside their names. Every save used to read
// every image's header again, the built-in ones out of the compressed resources included;
// a size is now read once per path and read again only when the file changed.

#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QString>

class ImageSizeCache
{
public:
    // Width and height of the image at path; 0 x 0 for one that cannot be read.
    QSize size(const QString &path);

private:
    struct Entry
    {
        QSize size;
        QDateTime modified;
        qint64 bytes = -1;
    };
    QHash<QString, Entry> m_entries;
};
