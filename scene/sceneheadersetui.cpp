/*
 * Draws the drop-down page's setting icon. The image named by the panel catalogue is loaded at
 * construction. Each paint lays the collision tint over a fixed 40 by 28 box.
 */
#include "scene/sceneheadersetui.h"

#include "items/sharedpixmap.h"
#include "model/panelparameter.h"
#include "scene/headerpainting.h"

#include <QPainter>

SceneHeaderSetUI::SceneHeaderSetUI(const QRect &pageRect)
    : QObject(nullptr), m_pageRect(pageRect)
{
    setImage(PanelParameter::instance()->headerSetImage());
}

void SceneHeaderSetUI::setImage(const QString &path)
{
    setPixmap(SharedPixmap::load(path));
}

QRectF SceneHeaderSetUI::boundingRect() const
{
    return QRectF(0, 0, 40, 28);
}

QPainterPath SceneHeaderSetUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void SceneHeaderSetUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    HeaderPainting::fillCollisionTint(painter, this, boundingRect());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The icon is drawn at its own size, 5 pixels in from the corner, not scaled to the box.
    painter->drawPixmap(QPointF(5, 5), pixmap());
}
