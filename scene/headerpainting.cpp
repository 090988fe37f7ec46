#include "scene/headerpainting.h"

#include "items/nodeui.h"

#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace HeaderPainting {

void fillCollisionTint(QPainter *painter, const QGraphicsItem *item, const QRectF &rect)
{
    const bool colliding = !item->collidingItems(Qt::IntersectsItemShape).isEmpty();
    painter->fillRect(rect, colliding ? QColor(255, 0, 0, 127) : QColor(255, 255, 255, 0));
}

QFont headerFont(int pixelSize)
{
    // The family of the controls' captions, with the same stand-ins where it is missing.
    QFont font = NodeUI::captionFont(-1);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

int fittedPixelSize(const QString &text, int startSize, qreal widthLimit, qreal heightLimit)
{
    const int first = qMax(1, startSize);
    const int last = first + 1000;
    // Every size measured loads a font engine of its own, and a header is painted often: the
    // answer is kept per text and limits, and found from one measurement at a reference
    // size (text grows in proportion to its size) and the few sizes around the estimate.
    static QHash<QString, int> known;
    const QString key = QStringLiteral("%1|%2|%3|").arg(first).arg(widthLimit).arg(heightLimit) + text;
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;

    const auto fits = [&](int size) {
        const QFontMetricsF metrics(headerFont(size));
        return metrics.horizontalAdvance(text) < widthLimit && metrics.height() < heightLimit;
    };
    const int reference = 64;
    const QFontMetricsF metrics(headerFont(reference));
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.height();
    qreal estimate = height > 0 ? heightLimit * reference / height : first;
    if (width > 0)
        estimate = qMin(estimate, widthLimit * reference / width);
    int size = int(qBound(qreal(first), std::floor(estimate), qreal(last)));
    // The largest size that fits both limits: a size that reaches one would show the text cut
    // at both ends of a centred box.
    if (fits(size)) {
        while (size < last && fits(size + 1))
            ++size;
    } else {
        while (size > first && !fits(--size)) {
        }
    }
    // A header's texts are few, the clock's one a minute; a long session keeps no more.
    if (known.size() > 256)
        known.clear();
    known.insert(key, size);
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
