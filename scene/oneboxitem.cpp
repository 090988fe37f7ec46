/*
 * Draws one page-index dot. The image is loaded and scaled to the catalogue's box size when the
 * dot is built or its path changes. Each paint then stretches that pixmap over the box.
 */
#include "scene/oneboxitem.h"

#include "items/sharedpixmap.h"
#include "model/panelparameter.h"

#include <QPainter>

OneBoxItem::OneBoxItem(const Panel_S &panel)
    : m_panel(panel), m_boxSize(PanelParameter::instance()->boxSize())
{
    setImage(QStringLiteral(":/images/general/A.png"));
}

void OneBoxItem::setImage(const QString &path)
{
    // The same path with a pixmap already loaded reloads nothing, so repeated calls cost nothing.
    if (path == m_imagePath && !pixmap().isNull())
        return;
    m_imagePath = path;
    setPixmap(m_boxSize.isValid() ? SharedPixmap::scaled(path, m_boxSize) : SharedPixmap::load(path));
}

QRectF OneBoxItem::boundingRect() const
{
    return QRectF(0, 0, m_boxSize.width(), m_boxSize.height());
}

QPainterPath OneBoxItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void OneBoxItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(boundingRect(), pixmap(), QRectF(pixmap().rect()));
}
