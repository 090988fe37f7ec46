/*
 * Page-header clock: full date and time, in a box 13 header text units wide, as wide as its paint
 * area, and header-high.
 */
#include "scene/sceneheadertimeui.h"

#include "model/panelparameter.h"

SceneHeaderTimeUI::SceneHeaderTimeUI(const QRect &pageRect, const Panel_S &)
    : HeaderClockItem(pageRect, "yyyy.MM.dd  hh:mm", 13)
{
}

QRectF SceneHeaderTimeUI::boundingRect() const
{
    const PanelParameter *catalogue = PanelParameter::instance();
    return QRectF(0, 0, 13 * catalogue->headerTextUnit(), catalogue->headerHeight());
}
