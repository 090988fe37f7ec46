/*
 * Draws the preview pictures for a wall panel interface, including page backgrounds, a status bar,
 * grid overlays and device control cards. Each builder returns a new QImage sized to the caller's
 * request. The control-card builders share one pattern: `card` opens a painter on a rounded panel,
 * the builder then places buttons at touch areas scaled from a fixed base size, and the builder
 * closes the painter with `p.end()` before returning the image. Layout depends on whether the
 * panel is the tall 480x800 model; any other panel size uses the landscape tables. The
 * widget-level drawing is done by the helpers from art.h (`drawButton`, `drawText`, `drawSymbol`,
 * `accent`, `blank`).
 */
#include "pictures.h"

#include "art.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace Art {

namespace {

// Shared palette: translucent card fill, faint outline, main text and dimmed secondary text. The
// card alpha of 215 lets the page background show through slightly.
const QColor kCard(18, 28, 42, 215);
const QColor kLine(255, 255, 255, 46);
const QColor kText(236, 242, 248);
const QColor kDim(160, 176, 192);

// Builds a rect from two corner points. QRect counts both corners as inside, so corners(130, 337,
// 236, 443) is 107 by 107, not 106.
QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Touch areas are given for one picture size; other sizes get them scaled.
struct Areas
{
    // Size the rects below are measured against; a zero dimension would divide by zero in `at`.
    QSize base;
    QList<QRect> rects;

    // Scales rect i by the ratio of the target size to `base`, separately on each axis. Example:
    // with base 480x660 and size 240x330, QRect(361, 0, 86, 86) becomes (180.5, 0, 43, 43). The
    // index must be valid for `rects`.
    QRectF at(int i, const QSize &size) const
    {
        const QRect r = rects.at(i);
        const double sx = double(size.width()) / base.width();
        const double sy = double(size.height()) / base.height();
        return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
    }
};

// This is an exact match, so only 480x800 gets the portrait layouts. Every other panel size,
// including 800x480, gets the landscape tables.
bool isPortraitModel(const QSize &panel) { return panel == QSize(480, 800); }

// Replaces `image` with a blank image of `size` and leaves `p` active on it. The caller draws
// afterwards and must call `p.end()` before using or returning the image. The half-pixel offset
// and the one-pixel shrink put the 1 px outline on pixel centres, so it stays crisp and inside the
// image.
void card(const QSize &size, QPainter &p, QImage &image)
{
    image = blank(size);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QPen(kLine, 1));
    p.setBrush(kCard);
    p.drawRoundedRect(r, 10, 10);
}

// Draws a 270-degree ring gauge in the largest square centred in `box`. The text goes in the upper
// middle and the unit below it. The painter state is saved and restored, so the caller's pen and
// brush survive.
void gauge(QPainter &p, const QRectF &box, double fraction, const QColor &color, const QString &text,
           const QString &unit)
{
    const double side = qMin(box.width(), box.height());
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // Stroke width is 7% of the square side, with a minimum of 3 px. The ring is inset by that
    // width so the round caps stay inside the square.
    const double w = qMax(3.0, side * 0.07);
    const QRectF ring = r.adjusted(w, w, -w, -w);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), w, Qt::SolidLine, Qt::RoundCap));
    // Qt angles are in sixteenths of a degree and counted anticlockwise from 3 o'clock. This track
    // runs from -45° up over the top to 225°, leaving the bottom quarter open.
    p.drawArc(ring, -45 * 16, 270 * 16);
    p.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap));
    // The value arc starts at the track's lower-left end (225°) and runs clockwise, so it has a
    // negative span. For example, fraction 0.55 gives -2376 sixteenths, which is 148.5° of the
    // 270.
    p.drawArc(ring, 225 * 16, int(-270 * 16 * fraction));
    drawText(p, QRectF(ring.left(), ring.top() + ring.height() * 0.22, ring.width(), ring.height() * 0.4),
             text, kText, Qt::AlignCenter, 0.8, true);
    drawText(p, QRectF(ring.left(), ring.top() + ring.height() * 0.62, ring.width(), ring.height() * 0.18),
             unit, kDim, Qt::AlignCenter, 0.9);
    p.restore();
}

} // namespace

QImage pageBackground(const QSize &size, int variant)
{
    static const QColor pairs[][2] = {
        {QColor(0x10, 0x2a, 0x43), QColor(0x1f, 0x5f, 0x8b)}, {QColor(0x0f, 0x33, 0x35), QColor(0x1c, 0x7c, 0x74)},
        {QColor(0x2b, 0x1d, 0x3f), QColor(0x6a, 0x3f, 0x7c)}, {QColor(0x1d, 0x22, 0x28), QColor(0x46, 0x50, 0x5b)},
        {QColor(0x3a, 0x1f, 0x1c), QColor(0x8a, 0x4b, 0x2f)}, {QColor(0x13, 0x2f, 0x1f), QColor(0x3c, 0x6e, 0x47)}};
    // Variants wrap every six, so variant 7 gets the same colour pair as variant 1.
    const auto &pair = pairs[variant % 6];
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A diagonal gradient from the top-left corner to the bottom-right corner covers every pixel.
    // Because of that, the fresh image's uninitialised contents never show.
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, pair[0]);
    g.setColorAt(1, pair[1]);
    p.fillRect(image.rect(), g);
    // Soft light spots give depth without fighting the controls drawn on top.
    const double unit = qMax(size.width(), size.height());
    for (int i = 0; i < 3; ++i) {
        // `(i + variant) % 3` gives each of the three spots a different column (20%, 55% or 90% of
        // the width). Changing the variant rotates which spot goes where. Rows alternate between
        // top and bottom.
        const QPointF centre(size.width() * (0.2 + 0.35 * ((i + variant) % 3)),
                             size.height() * (i % 2 ? 0.85 : 0.25));
        // Radii are 25%, 33% and 41% of the longer side, so the spots overlap softly instead of
        // forming equal circles.
        QRadialGradient spot(centre, unit * (0.25 + 0.08 * i));
        spot.setColorAt(0, QColor(255, 255, 255, 26));
        spot.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(image.rect(), spot);
    }
    return image;
}

QImage dropDownBackground(const QSize &size, int variant)
{
    // Offsetting the variant by 3 keeps a drop-down's colours distinct from a page drawn with the
    // same variant. The dark wash and the 6 px scanlines then mark it as a layer on top.
    QImage image = pageBackground(size, variant + 3);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0, 0, 0, 70));
    p.setPen(QPen(QColor(255, 255, 255, 12), 1));
    for (int y = 0; y < size.height(); y += 6)
        p.drawLine(0, y, size.width(), y);
    return image;
}

QImage statusBar(const QSize &size)
{
    QImage image = blank(size);
    QPainter p(&image);
    // Vertical gradient, darker at the top. The one-pixel light line at the bottom separates the
    // bar from the page under it.
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0, 0, 0, 120));
    g.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(image.rect(), g);
    p.fillRect(QRect(0, size.height() - 1, size.width(), 1), QColor(255, 255, 255, 60));
    return image;
}

QImage curtainBackground(const QSize &size, int headerHeight)
{
    QImage image = pageBackground(size, 0);
    QPainter p(&image);
    // `headerHeight` must be at least 1 for the separator line on the header's last row to land
    // inside the image.
    p.fillRect(QRect(0, 0, size.width(), headerHeight), QColor(0, 0, 0, 90));
    p.fillRect(QRect(0, headerHeight - 1, size.width(), 1), QColor(255, 255, 255, 60));
    // A faint window behind the buttons says what the sub-page is about.
    const double side = qMin(size.width(), size.height() - headerHeight) * 0.7;
    // The square is centred horizontally and centred in the area below the header. Example: for
    // 800x480 with a header of 80, side = min(800, 400) * 0.7 = 280, so the window sits at (260,
    // 140).
    const QRectF window(size.width() / 2.0 - side / 2, headerHeight + (size.height() - headerHeight - side) / 2,
                        side, side);
    drawSymbol(p, Symbol::Drapes, window, QColor(255, 255, 255, 22));
    return image;
}

QImage catalogueBackdrop(const QSize &size)
{
    QImage image = pageBackground(size, 3);
    QPainter p(&image);
    p.setPen(QPen(QColor(255, 255, 255, 16), 1));
    // Faint 24 px grid lines in both directions, over the neutral grey-blue page variant 3.
    for (int x = 0; x < size.width(); x += 24)
        p.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 24)
        p.drawLine(0, y, size.width(), y);
    return image;
}

QImage divideOverlay(const Screen &screen, const Layout &layout, int style, int variant)
{
    const int width = screen.size.width();
    const int originY = int(screen.statusImagePos.y());
    // The overlay runs from the status image's top down to 2 px above the page bottom. It is
    // clamped to at least 1 px tall so a degenerate screen still yields a valid image.
    const int height = qMax(1, int(screen.pageBottomPos.y()) - 2 - originY);
    QImage image = blank(QSize(width, height));
    // A layout with no rows or columns would divide by zero below, so it gets the blank image
    // unchanged.
    if (layout.rows <= 0 || layout.columns <= 0)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The cells of the layout grid, relative to the overlay's corner.
    const int top = screen.gridTop() - originY;
    // Integer division can leave a few pixels uncovered at the right and bottom edges. Example:
    // width 800 with 3 columns gives 266 px cells, with 2 px to spare.
    const int rowHeight = (screen.gridBottom() - screen.gridTop()) / layout.rows;
    const int columnWidth = width / layout.columns;
    auto cell = [&](int r, int c) {
        return QRectF(c * columnWidth, top + r * rowHeight, columnWidth, rowHeight);
    };
    // Cell padding is 5% of the smaller cell side, with a minimum of 3 px. All styles use it for
    // insets and corner radii.
    const double inset = qMax(3.0, qMin(columnWidth, rowHeight) * 0.05);

    switch (style) {
    // Only the inner dividers are drawn, so the loops start at 1. Each line stops two insets short
    // of the grid edges. A nonzero variant switches to a thinner, brighter dashed line.
    case 0: { // line
        QPen pen(QColor(255, 255, 255, variant ? 110 : 80), variant ? 1 : 2);
        if (variant)
            pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        for (int c = 1; c < layout.columns; ++c)
            p.drawLine(QPointF(c * columnWidth, top + inset * 2), QPointF(c * columnWidth, top + layout.rows * rowHeight - inset * 2));
        for (int r = 1; r < layout.rows; ++r)
            p.drawLine(QPointF(inset * 2, top + r * rowHeight), QPointF(width - inset * 2, top + r * rowHeight));
        break;
    }
    // Each cell gets an inset outline. A nonzero variant rounds the corners and thickens the pen.
    case 1: // grid
        p.setPen(QPen(QColor(255, 255, 255, variant ? 130 : 90), variant ? 2 : 1));
        for (int r = 0; r < layout.rows; ++r) {
            for (int c = 0; c < layout.columns; ++c) {
                const double radius = variant ? inset * 2 : 0;
                p.drawRoundedRect(cell(r, c).adjusted(inset, inset, -inset, -inset), radius, radius);
            }
        }
        break;
    // One circle per cell, sized to the cell's shorter side minus two insets. A nonzero variant
    // uses a faint filled disc instead of an outline ring.
    case 2: // cycle
        for (int r = 0; r < layout.rows; ++r) {
            for (int c = 0; c < layout.columns; ++c) {
                const QRectF box = cell(r, c);
                const double d = qMin(box.width(), box.height()) - inset * 2;
                const QRectF circle(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
                if (variant) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(255, 255, 255, 36));
                } else {
                    p.setPen(QPen(QColor(255, 255, 255, 100), 2));
                    p.setBrush(Qt::NoBrush);
                }
                p.drawEllipse(circle);
            }
        }
        break;
    // Filled inset tiles: dark when variant is 0, light otherwise.
    case 3: // block
        p.setPen(Qt::NoPen);
        p.setBrush(variant ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 80));
        for (int r = 0; r < layout.rows; ++r) {
            for (int c = 0; c < layout.columns; ++c)
                p.drawRoundedRect(cell(r, c).adjusted(inset, inset, -inset, -inset), inset * 2, inset * 2);
        }
        break;
    // Any style number above 3 lands here. The accent index starts at variant * 5 and increases in
    // row-major order, so neighbouring cells differ and each variant shifts the sequence.
    default: { // colour block
        p.setPen(Qt::NoPen);
        int k = variant * 5;
        for (int r = 0; r < layout.rows; ++r) {
            for (int c = 0; c < layout.columns; ++c) {
                QColor color = accent(k++);
                color.setAlpha(variant ? 70 : 110);
                p.setBrush(color);
                p.drawRoundedRect(cell(r, c).adjusted(inset, inset, -inset, -inset), inset, inset);
            }
        }
        break;
    }
    }
    return image;
}

QImage thermostatPicture(const QSize &size, const QSize &panel)
{
    // Touch areas in order: cool, heat and fan keys (0-2); the AUTO pill (3); four scene keys
    // (4-7); and the room temperature display (8). Portrait areas are measured on a 480x660 base,
    // landscape areas on 320x180.
    const Areas areas = isPortraitModel(panel)
        ? Areas{QSize(480, 660), {QRect(361, 0, 86, 86), QRect(260, 0, 86, 86), QRect(0, 0, 86, 86),
                                  QRect(16, 133, 91, 80), QRect(0, 544, 107, 107), QRect(113, 544, 107, 107),
                                  QRect(226, 544, 107, 107), QRect(339, 544, 107, 107), QRect(16, 269, 70, 50)}}
        : Areas{QSize(320, 180), {QRect(118, 0, 38, 37), QRect(166, 0, 38, 37), QRect(237, 0, 26, 37),
                                  QRect(264, 1, 42, 17), QRect(12, 134, 38, 38), QRect(51, 134, 38, 38),
                                  QRect(90, 134, 38, 38), QRect(129, 134, 38, 38), QRect(33, 64, 58, 43)}};
    QImage image;
    QPainter p;
    card(size, p, image);
    drawButton(p, areas.at(0, size), Symbol::Snowflake, QColor(0x2d, 0x9c, 0xdb), false);
    drawButton(p, areas.at(1, size), Symbol::Flame, QColor(0xe8, 0x7a, 0x2f), false);
    drawButton(p, areas.at(2, size), Symbol::Fan, QColor(0x3c, 0x4a, 0x5a), false);
    const QRectF autoArea = areas.at(3, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x27, 0xae, 0x60));
    // The corner radius is a third of the pill's height, and the fill is pulled in 1 px on each
    // side.
    p.drawRoundedRect(autoArea.adjusted(1, 1, -1, -1), autoArea.height() / 3, autoArea.height() / 3);
    drawText(p, autoArea, QStringLiteral("AUTO"), Qt::white, Qt::AlignCenter,
             isPortraitModel(panel) ? 0.3 : 0.6, true);
    const Symbol scenes[] = {Symbol::Sofa, Symbol::Power, Symbol::Moon, Symbol::Lock};
    for (int i = 0; i < 4; ++i)
        drawButton(p, areas.at(4 + i, size), scenes[i], accent(i + 5).darker(130), false);
    const QRectF display = areas.at(8, size);
    drawText(p, display, QStringLiteral("22.5°"), kText, Qt::AlignCenter | Qt::TextDontClip, 0.4, true);
    // The word under the temperature ("indoor") is the control's, in the interface language.
    // The set point, large, in the free middle of the picture.
    const QRectF free = isPortraitModel(panel)
        ? QRectF(size.width() * 0.3, size.height() * 0.18, size.width() * 0.62, size.height() * 0.58)
        : QRectF(size.width() * 0.36, size.height() * 0.25, size.width() * 0.5, size.height() * 0.47);
    gauge(p, free, 0.55, QColor(0xe8, 0x7a, 0x2f), QStringLiteral("24.0"), QStringLiteral("°C"));
    p.end();
    return image;
}

QImage airConditionPicture(const QSize &size, const QSize &panel)
{
    // Areas in order: cool, heat, dry and fan modes (0-3); wind (4); minus (5); plus (6); and
    // power (7). The drawing below relies on index 6 being the plus key and index 5 being the
    // minus key.
    const Areas areas = isPortraitModel(panel)
        ? Areas{QSize(480, 660), {corners(130, 337, 236, 443), corners(17, 337, 123, 443), corners(243, 337, 349, 443),
                                  corners(356, 337, 462, 443), corners(44, 0, 129, 85), corners(297, 513, 376, 592),
                                  corners(103, 513, 182, 592), corners(350, 0, 424, 77)}}
        : Areas{QSize(320, 180), {corners(12, 45, 57, 82), corners(12, 0, 57, 37), corners(12, 90, 57, 127),
                                  corners(12, 135, 57, 172), corners(80, 0, 127, 46), corners(265, 125, 312, 171),
                                  corners(80, 125, 127, 171), corners(265, 0, 311, 46)}};
    QImage image;
    QPainter p;
    card(size, p, image);
    drawButton(p, areas.at(0, size), Symbol::Snowflake, QColor(0x2d, 0x9c, 0xdb), false);
    drawButton(p, areas.at(1, size), Symbol::Flame, QColor(0xe8, 0x7a, 0x2f), false);
    drawButton(p, areas.at(2, size), Symbol::Drop, QColor(0x00, 0xa8, 0x9d), false);
    drawButton(p, areas.at(3, size), Symbol::Fan, QColor(0x3d, 0x7e, 0xd8), false);
    drawButton(p, areas.at(4, size), Symbol::Wind, QColor(0x3c, 0x4a, 0x5a), true);
    drawButton(p, areas.at(5, size), Symbol::Minus, QColor(0x2d, 0x9c, 0xdb), true);
    drawButton(p, areas.at(6, size), Symbol::Plus, QColor(0xe8, 0x7a, 0x2f), true);
    drawButton(p, areas.at(7, size), Symbol::Power, QColor(0xeb, 0x57, 0x57), true);
    // The temperature between the up and down keys.
    // The temperature: between the up and down keys, or above the mode keys on a tall panel.
    const QRectF up = areas.at(6, size);
    const QRectF down = areas.at(5, size);
    const QRectF display = isPortraitModel(panel)
        ? QRectF(0, size.height() * 0.2, size.width(), size.height() * 0.22)
        : QRectF(up.right(), up.top() - up.height() * 1.3, down.left() - up.right(), up.height() * 2.2);
    drawText(p, display, QStringLiteral("26°C"), kText, Qt::AlignCenter | Qt::TextDontClip, 0.5, true);
    // The mode line sits directly under the display on a tall panel. On a wide panel it shares the
    // row of the plus key, below the temperature.
    const QRectF mode = isPortraitModel(panel)
        ? QRectF(0, display.bottom(), size.width(), display.height() * 0.3)
        : QRectF(display.left(), up.top(), display.width(), up.height());
    drawText(p, mode, QStringLiteral("COOL  ·  AUTO"), kDim, Qt::AlignCenter | Qt::TextDontClip,
             isPortraitModel(panel) ? 0.6 : 0.3);
    p.end();
    return image;
}

QImage musicPicture(const QSize &size, const QSize &panel)
{
    // Areas in order: list, power, previous, next, play, volume down and volume up. The title and
    // the volume bar below are placed relative to indices 0, 1, 4, 5 and 6.
    const Areas areas = isPortraitModel(panel)
        ? Areas{QSize(480, 660), {corners(123, 0, 202, 79), corners(277, 0, 356, 79), corners(34, 161, 113, 240),
                                  corners(366, 161, 445, 240), corners(174, 136, 305, 265), corners(123, 322, 202, 401),
                                  corners(277, 322, 356, 401)}}
        : Areas{QSize(320, 180), {corners(12, 0, 58, 46), corners(262, 0, 308, 46), corners(52, 64, 98, 111),
                                  corners(221, 64, 267, 110), corners(125, 43, 194, 111), corners(96, 128, 142, 174),
                                  corners(177, 128, 223, 174)}};
    QImage image;
    QPainter p;
    card(size, p, image);
    const QColor key(0x3c, 0x4a, 0x5a);
    drawButton(p, areas.at(0, size), Symbol::List, key, true);
    drawButton(p, areas.at(1, size), Symbol::Power, QColor(0xeb, 0x57, 0x57), true);
    drawButton(p, areas.at(2, size), Symbol::Prev, key, true);
    drawButton(p, areas.at(3, size), Symbol::Next, key, true);
    drawButton(p, areas.at(4, size), Symbol::Play, QColor(0x9b, 0x51, 0xe0), true);
    drawButton(p, areas.at(5, size), Symbol::VolumeDown, key, true);
    drawButton(p, areas.at(6, size), Symbol::VolumeUp, key, true);
    // Title and volume bar between the keys.
    const QRectF list = areas.at(0, size);
    const QRectF power = areas.at(1, size);
    const QRectF play = areas.at(4, size);
    const QRectF title = isPortraitModel(panel)
        ? QRectF(0, play.bottom() + 8, size.width(), (areas.at(5, size).top() - play.bottom()) * 0.7)
        : QRectF(list.right(), list.top(), power.left() - list.right(), list.height());
    drawText(p, title, QStringLiteral("♪  Track 01"), kText, Qt::AlignCenter | Qt::TextDontClip, 0.34);
    const QRectF down = areas.at(5, size);
    const QRectF up = areas.at(6, size);
    // The bar sits between the two volume keys with 4 px of clearance on each side. It is 4 px
    // tall and centred on the down key's middle. The coloured part fills 60% of it.
    const QRectF bar(down.right() + 4, down.center().y() - 2, up.left() - down.right() - 8, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawRoundedRect(bar, 2, 2);
    p.setBrush(QColor(0x9b, 0x51, 0xe0));
    p.drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * 0.6, bar.height()), 2, 2);
    p.end();
    return image;
}

QImage musicListPicture(const QSize &size, const QSize &panel)
{
    QList<QRect> rects;
    QSize base;
    if (isPortraitModel(panel)) {
        base = QSize(480, 420);
        const int xs[] = {38, 146, 254, 362};
        // Two rows of four keys are added in row-major order, then the back key. The key index
        // therefore matches the `sources` array, and index 8 is back. Portrait keys are 80 px on a
        // 480x420 base, landscape keys 47 px on 320x240.
        for (int row : {0, 151}) {
            for (int x : xs)
                rects << corners(x, row, x + 79, row + 79);
        }
        rects << corners(362, 336, 441, 415);
    } else {
        base = QSize(320, 240);
        const int xs[] = {18, 98, 176, 256};
        for (int row : {42, 114}) {
            for (int x : xs)
                rects << corners(x, row, x + 46, row + 46);
        }
        rects << corners(268, 186, 302, 220);
    }
    const Areas areas{base, rects};
    // This picture is a full page rather than a card, so it paints onto page variant 2 and needs
    // no `card`/`end` pairing.
    QImage image = pageBackground(size, 2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Symbol sources[] = {Symbol::Note, Symbol::Star, Symbol::Sun, Symbol::Moon,
                              Symbol::Sofa, Symbol::Leaf, Symbol::Bolt, Symbol::Drop};
    for (int i = 0; i < 8; ++i)
        drawButton(p, areas.at(i, size), sources[i], accent(i).darker(115), false);
    drawButton(p, areas.at(8, size), Symbol::Back, QColor(0x3c, 0x4a, 0x5a), true);
    return image;
}

QImage airMeterPicture(const QSize &size)
{
    // Areas: the gauge (0), the page-dot strip (1), then four stacked reading rows (2-5). There is
    // only one base size, with no portrait variant.
    const Areas areas{QSize(320, 180), {corners(50, 50, 124, 124), corners(19, 148, 155, 176),
                                        corners(180, 3, 312, 47), corners(180, 47, 312, 91),
                                        corners(180, 90, 312, 134), corners(180, 133, 312, 177)}};
    QImage image;
    QPainter p;
    card(size, p, image);
    // The gauge box is grown by 8 px on each side after scaling, so the ring can be larger than
    // its touch area.
    gauge(p, areas.at(0, size).adjusted(-8, -8, 8, 8), 0.3, QColor(0x27, 0xae, 0x60), QStringLiteral("35"),
          QStringLiteral("AQI"));
    const QRectF pages = areas.at(1, size);
    drawText(p, pages, QStringLiteral("● ○ ○ ○"), kDim, Qt::AlignCenter, 0.6);
    const Symbol symbols[] = {Symbol::Thermometer, Symbol::Drop, Symbol::Leaf, Symbol::Wind};
    const char *values[] = {"23.5 °C", "45 %RH", "12 µg/m³", "0.3 ppm"};
    for (int i = 0; i < 4; ++i) {
        const QRectF row = areas.at(2 + i, size);
        p.setPen(QPen(kLine, 1));
        p.drawLine(row.bottomLeft(), row.bottomRight());
        // The icon is 60% of the row height, vertically centred, and 4 px in from the left. The
        // value text is right-aligned in the remaining width, starting 10 px to the right of the
        // icon's left edge.
        const double side = row.height() * 0.6;
        drawSymbol(p, symbols[i], QRectF(row.left() + 4, row.center().y() - side / 2, side, side), accent(i + 5));
        drawText(p, QRectF(row.left() + side + 10, row.top(), row.width() - side - 14, row.height()),
                 QString::fromUtf8(values[i]), kText, Qt::AlignVCenter | Qt::AlignRight, 0.36);
    }
    p.end();
    return image;
}

QImage rgbPicture(const QSize &size)
{
    QImage image;
    QPainter p;
    card(size, p, image);
    // The wheel side is limited by 80% of the height or 42% of the width, whichever is smaller, so
    // that room is left for the sliders.
    const double side = qMin(size.height() * 0.8, size.width() * 0.42);
    const QRectF wheel(size.width() * 0.06, (size.height() - side) / 2, side, side);
    QConicalGradient hue(wheel.center(), 0);
    const QColor stops[] = {Qt::red, Qt::magenta, Qt::blue, Qt::cyan, Qt::green, Qt::yellow, Qt::red};
    // Seven stops at multiples of 1/6 with red at both ends, so the hue sweep closes without a
    // seam at 0°.
    for (int i = 0; i < 7; ++i)
        hue.setColorAt(i / 6.0, stops[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(hue);
    p.drawEllipse(wheel);
    // The radial overlay fades from opaque white at the centre to clear at the rim, which
    // desaturates the hues toward the middle as on a colour picker.
    QRadialGradient white(wheel.center(), side / 2);
    white.setColorAt(0, QColor(255, 255, 255, 255));
    white.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(white);
    p.drawEllipse(wheel);
    // One slider per channel, white last.
    const QColor channels[] = {QColor(235, 70, 70), QColor(70, 200, 90), QColor(60, 120, 240), QColor(240, 240, 240)};
    const double left = wheel.right() + size.width() * 0.08;
    const double width = size.width() - left - size.width() * 0.06;
    for (int i = 0; i < 4; ++i) {
        // Sliders sit at 20%, 40%, 60% and 80% of the height. Each track is at least 4 px thick,
        // and its fill levels are 0.35, 0.5, 0.65 and 0.8.
        const double y = size.height() * (0.2 + i * 0.2);
        const double h = qMax(4.0, size.height() * 0.035);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(left, y - h / 2, width, h), h / 2, h / 2);
        p.setBrush(channels[i]);
        const double level = 0.35 + 0.15 * i;
        p.drawRoundedRect(QRectF(left, y - h / 2, width * level, h), h / 2, h / 2);
        p.setBrush(Qt::white);
        // The knob radius is 1.4 times the track thickness, so the knob stands out above the track
        // at the fill's end.
        p.drawEllipse(QPointF(left + width * level, y), h * 1.4, h * 1.4);
    }
    p.end();
    return image;
}

} // namespace Art
