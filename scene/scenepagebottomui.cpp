/*
 * Builds the page footer from the catalogue's footer image and paints it, stretched, over the
 * shared collision tint inside a fixed rectangle.
 */
#include "scene/scenepagebottomui.h"

#include "items/sharedpixmap.h"
#include "model/panelparameter.h"
#include "scene/headerpainting.h"

#include <QPainter>

ScenePageBottomUI::ScenePageBottomUI(const QRect &pageRect)
    : QObject(nullptr), m_pageRect(pageRect)
{
    setImage(PanelParameter::instance()->pageBottomImage());
}

void ScenePageBottomUI::setImage(const QString &path)
{
    setPixmap(SharedPixmap::load(path));
}

QRectF ScenePageBottomUI::boundingRect() const
{
    // Fixed at 52 by 3 whatever the page rectangle; the pixmap is scaled into it when painted.
    return QRectF(0, 0, 52, 3);
}

QPainterPath ScenePageBottomUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void ScenePageBottomUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    HeaderPainting::fillCollisionTint(painter, this, boundingRect());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The whole pixmap is the source, so an image of any size fills the rectangle.
    painter->drawPixmap(boundingRect(), pixmap(), QRectF(pixmap().rect()));
}
