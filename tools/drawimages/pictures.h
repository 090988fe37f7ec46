#pragma once

// The large images of a panel size: page and drop-down backgrounds, the status bar, divide
// overlays, the full-page control pictures and the sub-page pictures. Touch areas of the
// full-page pictures sit where the page items outline them: the tables of the 320 x 240 and
// 480 x 800 panels, scaled for other sizes.

#include "catalogue.h"

#include <QImage>

namespace Art {

QImage pageBackground(const QSize &size, int variant);
QImage dropDownBackground(const QSize &size, int variant);
QImage statusBar(const QSize &size);
QImage curtainBackground(const QSize &size, int headerHeight);
QImage catalogueBackdrop(const QSize &size);

// Divide overlay of one layout pattern; style 0 line ... 4 colour block, variant 0 or 1.
QImage divideOverlay(const Screen &screen, const Layout &layout, int style, int variant);

QImage thermostatPicture(const QSize &size, const QSize &panel);
QImage airConditionPicture(const QSize &size, const QSize &panel);
QImage musicPicture(const QSize &size, const QSize &panel);
QImage musicListPicture(const QSize &size, const QSize &panel);
QImage airMeterPicture(const QSize &size);
QImage rgbPicture(const QSize &size);

} // namespace Art
