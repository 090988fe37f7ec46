/*
 * Caches decoded pixmaps in the global QPixmapCache so items showing the same file share one
 * pixmap, with scaled copies cached per size.
 */
#include "scene/sharedpixmap.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmapCache>

namespace SharedPixmap {

namespace {

// A user's file may be replaced under the same name; its size and time tell the versions apart.
QString cacheKey(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return path;
    const QFileInfo info(path);
    // The key is the path, then the modification time in milliseconds, then the byte size,
    // separated by '|'.
    return path + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|')
        + QString::number(info.size());
}

} // namespace

QPixmap load(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    const QString key = cacheKey(path);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (pixmap.load(path))
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap scaled(const QString &path, const QSize &size)
{
    if (path.isEmpty())
        return QPixmap();
    const QString key = cacheKey(path) + QStringLiteral("|%1x%2").arg(size.width()).arg(size.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = load(path);
    if (pixmap.isNull())
        return pixmap;
    // Stretched to the exact size, ignoring aspect ratio.
    pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace SharedPixmap
