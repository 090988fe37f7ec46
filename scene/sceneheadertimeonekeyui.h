#pragma once

#include "scene/headerclockitem.h"

// The shorter clock in the header of the drop-down page: ticks once a second from its own timer and
// reads the time from the clock seam.
class SceneHeaderTimeOnekeyUI : public HeaderClockItem
{
    Q_OBJECT
public:
    explicit SceneHeaderTimeOnekeyUI(const QRect &pageRect);

    // A fixed 58 pixels wide on every panel, unlike the page clock.
    QRectF boundingRect() const override;
};
