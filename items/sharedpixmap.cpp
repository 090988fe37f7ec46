#include "items/sharedpixmap.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

namespace SharedPixmap {

namespace {

// A user's file may be replaced under the same name; its size and time tell the versions apart.
QString cacheKey(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return path;
    const QFileInfo info(path);
    return path + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|')
        + QString::number(info.size());
}

// Qt's default of 10 MiB held less than one project's pictures on the large panels (a
// 1024 x 600 background alone is 2.4 MiB), so pages evicted each other's pictures and
// decoded them again. The cache only keeps what no scene shows any more up to this limit.
void raiseCacheLimit()
{
    static const bool raised = [] {
        QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), 64 * 1024));
        return true;
    }();
    Q_UNUSED(raised);
}

} // namespace

QPixmap load(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    raiseCacheLimit();
    const QString key = cacheKey(path);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (pixmap.load(path))
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QSize size(const QString &path)
{
    if (path.isEmpty())
        return QSize();
    // Asked for every control a project builds, most of them on pages never shown; a header
    // read is cheap, but the sizes of the built-in pictures are asked for again and again.
    static QHash<QString, QSize> sizes;
    const QString key = cacheKey(path);
    const auto known = sizes.constFind(key);
    if (known != sizes.constEnd())
        return *known;
    QPixmap decoded;
    const QSize found = QPixmapCache::find(key, &decoded) ? decoded.size() : QImageReader(path).size();
    sizes.insert(key, found);
    return found;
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
    pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap shown(const QString &path, const QSize &shownSize)
{
    const QSize own = size(path);
    if (!own.isValid() || !shownSize.isValid() || (shownSize.width() >= own.width() && shownSize.height() >= own.height()))
        return load(path);
    raiseCacheLimit();
    const QString key = cacheKey(path) + QStringLiteral("|shown %1x%2").arg(shownSize.width()).arg(shownSize.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // The reader scales row by row as it decodes, smoothly; a fresh full-size picture costs
    // more in memory first touched than in decoding.
    QImageReader reader(path);
    reader.setScaledSize(shownSize);
    QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QSize shownSize(const QPainter &painter, const QRectF &rect)
{
    return painter.transform().mapRect(rect).size().toSize().expandedTo(QSize(1, 1));
}

} // namespace SharedPixmap
