/*
 * Gives the header bar the page's width and the catalogue's header height, and paints only the
 * collision tint.
 */
#include "scene/sceneheaderui.h"

#include "model/panelparameter.h"
#include "scene/headerpainting.h"

#include <QPainter>

SceneHeaderUI::SceneHeaderUI(const QRect &pageRect)
    : QObject(nullptr), m_pageRect(pageRect)
{
}

QRectF SceneHeaderUI::boundingRect() const
{
    return QRectF(0, 0, m_pageRect.width(), PanelParameter::instance()->headerHeight());
}

QPainterPath SceneHeaderUI::shape() const
{
    QPainterPath path;
    // Relative radii are percentages of half the width and height, so the rounding follows the
    // bar's size.
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void SceneHeaderUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    HeaderPainting::fillCollisionTint(painter, this, boundingRect());
}
