/*
 * Shows the player-page preview picture on the music sub-page, scaled to the catalogue's size on
 * first paint, and marks the regions of the panel size in a dense red pattern while the pointer is
 * over it. A hover move finds the region under the pointer and stores its index and rect in
 * paint_area. A later press reads that index, so region 8 emits eShowCurrentPage only after a
 * hover has found it. Leaving the item hides the marks but keeps the last index.
 */
#include "scene/allitemspage.h"

#include "items/sharedpixmap.h"
#include "model/panelparameter.h"
#include "platform/logging.h"

#include <QGraphicsSceneHoverEvent>
#include <QPainter>

AllItemsPage::AllItemsPage(const Panel_S &panel)
    : SceneBaseUi(panel)
{
    m_previewPath = PanelParameter::instance()->bgMusicSecondImage();
    // expandedTo a zero size turns a negative width or height into 0, so boundingRect never spans
    // a negative area.
    m_imageSize = SharedPixmap::size(m_previewPath).expandedTo(QSize(0, 0));
}

QRectF AllItemsPage::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_imageSize);
}

QPixmap AllItemsPage::scaledPreview()
{
    // Scaled when the sub-page is first shown: every music control builds its sub-page with
    // it, and most are never opened.
    const QSize size = PanelParameter::instance()->bgMusicSecondSize();
    // A null m_scaled means not yet scaled. With an empty image or an invalid or empty catalogue
    // size it stays null, and paint draws no picture.
    if (m_scaled.isNull() && !m_imageSize.isEmpty() && size.isValid() && !size.isEmpty())
        m_scaled = SharedPixmap::scaled(m_previewPath, size);
    return m_scaled;
}

QList<QRect> AllItemsPage::regions() const
{
    // QRect built from two points counts both corners as inside, so r(18, 42, 64, 88) is 47 by 47
    // pixels.
    auto r = [](int l, int t, int rr, int b) { return QRect(QPoint(l, t), QPoint(rr, b)); };
    const QSize size = m_parameter.panel.panel_size;
    if (size == QSize(320, 240)) {
        return {r(18, 42, 64, 88),    r(98, 42, 144, 88),   r(176, 42, 222, 88),
                r(256, 42, 302, 88),  r(18, 114, 64, 160),  r(98, 114, 144, 160),
                r(176, 114, 222, 160), r(256, 114, 302, 160), r(268, 186, 302, 220)};
    }
    if (size == QSize(480, 800)) {
        return {r(38, 0, 117, 79),    r(146, 0, 225, 79),   r(254, 0, 333, 79),
                r(362, 0, 441, 79),   r(38, 151, 117, 230), r(146, 151, 225, 230),
                r(254, 151, 333, 230), r(362, 151, 441, 230), r(362, 336, 441, 415)};
    }
    return {};
}

bool AllItemsPage::isInArea(const QPointF &p, const QRect &region)
{
    // Open on both sides: for r(18, 42, 64, 88), x = 18 is outside and x = 64.5 is inside, since
    // right() is 64.
    return region.left() < p.x() && p.x() < region.right() + 1 && region.top() < p.y()
        && p.y() < region.bottom() + 1;
}

bool AllItemsPage::isInArea(QGraphicsSceneHoverEvent *event, const QRect &region) const
{
    return isInArea(event->pos(), region);
}

void AllItemsPage::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPixmap preview = scaledPreview();
    if (!preview.isNull())
        painter->drawPixmap(0, 0, preview);
    if (paint_area.show_flg) {
        const QColor colour(125, 0, 0, 30);
        painter->setPen(colour);
        painter->setBrush(QBrush(colour, Qt::Dense1Pattern));
        const QList<QRect> all = regions();
        if (!all.isEmpty())
            painter->drawRects(all.constData(), int(all.size()));
    }
}

void AllItemsPage::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    paint_area.show_flg = true;
    paint_area.current_flg = true;
    const QList<QRect> all = regions();
    if (!all.isEmpty()) {
        bool hit = false;
        // The first region that holds the pointer wins. If no region holds it, current_flg becomes
        // false and index -1; an empty list keeps the earlier index and rect.
        for (int i = 0; i < all.size(); ++i) {
            if (isInArea(event, all.at(i))) {
                paint_area.index = i;
                paint_area.rect = all.at(i);
                hit = true;
                break;
            }
        }
        if (!hit) {
            paint_area.current_flg = false;
            paint_area.index = -1;
        }
    }
    qCDebug(lcScene) << "paint_area.current_flg" << (paint_area.current_flg ? "true" : "false")
             << paint_area.rect;
    SceneBaseUi::hoverMoveEvent(event);
}

void AllItemsPage::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    qCDebug(lcScene) << "hover leave";
    paint_area.show_flg = false;
    update();
    SceneBaseUi::hoverLeaveEvent(event);
}

void AllItemsPage::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (paint_area.index == 8)
        emit eShowCurrentPage();
    SceneBaseUi::mousePressEvent(event);
}
