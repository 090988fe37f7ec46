#pragma once

#include "model/panelrecord.h"
#include "scene/headerclockitem.h"

// The clock in the header of a page: ticks once a second from its own timer and
// reads the time from the clock seam.
class SceneHeaderTimeUI : public HeaderClockItem
{
    Q_OBJECT
public:
    SceneHeaderTimeUI(const QRect &pageRect, const Panel_S &panel);

    QRectF boundingRect() const override;
};
