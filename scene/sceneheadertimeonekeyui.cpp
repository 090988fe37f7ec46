/*
 * Drop-down page clock: month-day and time, painted 11 header text units wide inside a 58-pixel
 * box.
 */
#include "scene/sceneheadertimeonekeyui.h"

#include "model/panelparameter.h"

SceneHeaderTimeOnekeyUI::SceneHeaderTimeOnekeyUI(const QRect &pageRect)
    : HeaderClockItem(pageRect, "MM-dd  hh : mm", 11)
{
}

QRectF SceneHeaderTimeOnekeyUI::boundingRect() const
{
    return QRectF(0, 0, 58, PanelParameter::instance()->headerHeight());
}
