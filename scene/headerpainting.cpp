#include "scene/headerpainting.h"

#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QPainter>

namespace HeaderPainting {

void fillCollisionTint(QPainter *painter, const QGraphicsItem *item, const QRectF &rect)
{
    const bool colliding = !item->collidingItems(Qt::IntersectsItemShape).isEmpty();
    painter->fillRect(rect, colliding ? QColor(255, 0, 0, 127) : QColor(255, 255, 255, 0));
}

QFont headerFont(int pixelSize)
{
    QFont font(QStringLiteral("YaHei"));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

int fittedPixelSize(const QString &text, int startSize, qreal widthLimit, qreal heightLimit)
{
    int size = qMax(1, startSize);
    for (int guard = 0; guard < 1000; ++guard, ++size) {
        const QFontMetricsF metrics(headerFont(size));
        if (metrics.horizontalAdvance(text) >= widthLimit || metrics.height() >= heightLimit)
            return size;
    }
    return size;
}

} // namespace HeaderPainting

#include "model/languagecode.h"
#include "platform/platform.h"

namespace HeaderPainting {

QString clockText(const QString &format)
{
    const QString used = languageCode == 2 ? QStringLiteral("dd.MM.yy hh:mm") : format;
    return Platform::clock().now().toString(used);
}

} // namespace HeaderPainting
