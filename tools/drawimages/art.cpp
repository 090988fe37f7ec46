/*
 * Draws symbol artwork for generated images. drawSymbol paints one Symbol shape in a 100 by 100
 * design square scaled into any box. tile, roundButton and drawButton put such a symbol on a
 * shaded rounded tile, a circle or a rounded square, and blank gives the transparent canvas the
 * two image makers paint on. accent picks from a fixed, cycling palette, and drawText sets text
 * sized to its box. drawSymbol, drawButton and drawText save the painter on entry and restore it
 * on exit; tile and roundButton own their painters.
 */
#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Art {

// The index wraps both ways over the 10 colours: 23 gives colour 3, and -1 gives ((-1 % 10) + 10)
// % 10 = 9, the last.
QColor accent(int index)
{
    static const QColor colors[] = {
        QColor(0x2d, 0x9c, 0xdb), QColor(0x27, 0xae, 0x60), QColor(0xf2, 0x99, 0x4a),
        QColor(0x9b, 0x51, 0xe0), QColor(0xeb, 0x57, 0x57), QColor(0x00, 0xa8, 0x9d),
        QColor(0xe2, 0xb9, 0x3b), QColor(0x3d, 0x7e, 0xd8), QColor(0x5f, 0xb8, 0x7c),
        QColor(0xbb, 0x6b, 0xd9)};
    const int n = int(sizeof(colors) / sizeof(colors[0]));
    return colors[((index % n) + n) % n];
}

QColor inkOff() { return QColor(0x9a, 0xa7, 0xb4); }
QColor tileOff() { return QColor(0x2e, 0x3a, 0x46); }

namespace {

// Inside drawSymbol the width is in design units and scales with the box: 7 units in a 50 px box
// is 3.5 px.
QPen inkPen(const QColor &ink, double width = 7)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void chevron(QPainter &p, double angle, double size = 22)
{
    // A chevron pointing along angle (degrees, 0 = right), centred at the origin.
    p.save();
    // Rotation comes first, and y grows downwards, so angle 90 points down and -90 points up.
    p.rotate(angle);
    p.drawPolyline(QPolygonF({QPointF(-size / 2, -size), QPointF(size / 2, 0), QPointF(-size / 2, size)}));
    p.restore();
}

// Fills the speaker body, then leaves an outline pen and no brush for the caller's strokes.
void speaker(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(14, 40), QPointF(28, 40), QPointF(46, 24), QPointF(46, 76),
                             QPointF(28, 60), QPointF(14, 60)}));
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(ink));
}

void blind(QPainter &p)
{
    p.drawRoundedRect(QRectF(20, 12, 60, 64), 4, 4);
    // Slats at y 24, 34, 44, 54 and 64: five lines inside the frame.
    for (int y = 24; y <= 64; y += 10)
        p.drawLine(QPointF(28, y), QPointF(72, y));
}

} // namespace

void drawSymbol(QPainter &p, Symbol symbol, const QRectF &box, const QColor &ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A design point (x, y) lands at box.topLeft() + (x * w / 100, y * h / 100); a box that is not
    // square stretches the symbol.
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.setPen(inkPen(ink));
    p.setBrush(Qt::NoBrush);

    // Cases change pen, brush and transform freely; the restore at the end undoes all of it.
    switch (symbol) {
    case Symbol::Bulb:
    case Symbol::DimBulb: {
        QPainterPath glass;
        glass.moveTo(40, 68);
        glass.cubicTo(40, 56, 24, 50, 24, 36);
        // The arc starts at 180° on the circle centred at (50, 36) with radius 26, which is the
        // current point (24, 36), and sweeps -180°, clockwise on screen, over the top to (76, 36).
        glass.arcTo(QRectF(24, 10, 52, 52), 180, -180);
        glass.cubicTo(76, 50, 60, 56, 60, 68);
        glass.closeSubpath();
        p.drawPath(glass);
        p.drawLine(QPointF(40, 78), QPointF(60, 78));
        p.drawLine(QPointF(44, 88), QPointF(56, 88));
        if (symbol == Symbol::DimBulb) {
            p.setPen(inkPen(ink, 5));
            // Rays at 200°, 235°, 270°, 305° and 340°; with y downwards these lie above the glass
            // centre (50, 36), running from radius 34 to 44.
            for (int i = 0; i < 5; ++i) {
                const double a = qDegreesToRadians(200.0 + i * 35.0);
                p.drawLine(QPointF(50 + 34 * qCos(a), 36 + 34 * qSin(a)),
                           QPointF(50 + 44 * qCos(a), 36 + 44 * qSin(a)));
            }
        }
        break;
    }
    case Symbol::Power:
        // Angles are in sixteenths of a degree: from 120° a span of 300° ends at 60°, leaving a
        // 60° gap at the top for the stroke.
        p.drawArc(QRectF(22, 24, 56, 56), 120 * 16, 300 * 16);
        p.drawLine(QPointF(50, 14), QPointF(50, 48));
        break;
    case Symbol::CeilingLamp:
        p.drawLine(QPointF(50, 8), QPointF(50, 28));
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(38, 28), QPointF(62, 28), QPointF(80, 60), QPointF(20, 60)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(inkPen(ink, 5));
        p.drawLine(QPointF(50, 70), QPointF(50, 86));
        p.drawLine(QPointF(30, 68), QPointF(22, 82));
        p.drawLine(QPointF(70, 68), QPointF(78, 82));
        break;
    case Symbol::Socket:
        p.drawRoundedRect(QRectF(18, 18, 64, 64), 14, 14);
        p.drawEllipse(QRectF(30, 30, 40, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(41, 50), 5, 5);
        p.drawEllipse(QPointF(59, 50), 5, 5);
        break;
    case Symbol::Fan:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Three blades, each drawn at its own rotation of 0°, 120° or 240° about the centre.
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(50, 50);
            p.rotate(i * 120);
            p.drawEllipse(QRectF(-10, -42, 22, 38));
            p.restore();
        }
        p.drawEllipse(QPointF(50, 50), 9, 9);
        break;
    case Symbol::Sun:
        p.setBrush(ink);
        p.drawEllipse(QPointF(50, 50), 16, 16);
        p.setBrush(Qt::NoBrush);
        // Eight rays at 45° steps, from radius 26 to 38 around a filled disc of radius 16.
        for (int i = 0; i < 8; ++i) {
            const double a = qDegreesToRadians(i * 45.0);
            p.drawLine(QPointF(50 + 26 * qCos(a), 50 + 26 * qSin(a)),
                       QPointF(50 + 38 * qCos(a), 50 + 38 * qSin(a)));
        }
        break;
    case Symbol::Slider:
        p.drawLine(QPointF(14, 50), QPointF(86, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(62, 50), 12, 12);
        // The filled bar covers the track from the left end to the knob.
        p.drawRect(QRectF(14, 44, 48, 12));
        break;
    case Symbol::Blind:
        blind(p);
        p.drawLine(QPointF(80, 20), QPointF(88, 20));
        p.drawLine(QPointF(88, 20), QPointF(88, 60));
        break;
    case Symbol::Drapes:
        p.drawLine(QPointF(12, 14), QPointF(88, 14));
        p.setBrush(ink);
        p.drawPath([] {
            QPainterPath path;
            path.moveTo(18, 18);
            path.lineTo(40, 18);
            path.cubicTo(34, 44, 46, 66, 36, 86);
            path.lineTo(18, 86);
            path.closeSubpath();
            path.moveTo(82, 18);
            path.lineTo(60, 18);
            path.cubicTo(66, 44, 54, 66, 64, 86);
            path.lineTo(82, 86);
            path.closeSubpath();
            return path;
        }());
        break;
    case Symbol::Star: {
        QPolygonF star;
        // Ten points alternate between outer radius 40 and inner radius 17 in 36° steps from the
        // top, giving five arms centred at (50, 54).
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 17 : 40;
            const double a = qDegreesToRadians(-90.0 + i * 36.0);
            star << QPointF(50 + r * qCos(a), 54 + r * qSin(a));
        }
        p.setBrush(ink);
        p.drawPolygon(star);
        break;
    }
    case Symbol::Moon: {
        QPainterPath moon;
        moon.addEllipse(QRectF(16, 14, 68, 68));
        QPainterPath bite;
        bite.addEllipse(QRectF(38, 4, 60, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The crescent is the disc minus an offset disc up and to the right.
        p.drawPath(moon.subtracted(bite));
        break;
    }
    case Symbol::House:
        p.drawPolyline(QPolygonF({QPointF(12, 50), QPointF(50, 16), QPointF(88, 50)}));
        p.drawPolyline(QPolygonF({QPointF(24, 42), QPointF(24, 84), QPointF(76, 84), QPointF(76, 42)}));
        p.drawRect(QRectF(43, 60, 14, 24));
        break;
    case Symbol::Sofa:
        p.drawRoundedRect(QRectF(24, 28, 52, 26), 6, 6);
        p.drawRoundedRect(QRectF(12, 44, 76, 28), 8, 8);
        p.drawLine(QPointF(20, 72), QPointF(20, 84));
        p.drawLine(QPointF(80, 72), QPointF(80, 84));
        break;
    case Symbol::Gear:
        // Flat-capped 12-unit strokes from radius 24 to 38 at 45° steps form eight teeth; a ring
        // of radius 22 drawn with an 11-unit pen joins them.
        p.setPen(QPen(ink, 12, Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 8; ++i) {
            const double a = qDegreesToRadians(i * 45.0);
            p.drawLine(QPointF(50 + 24 * qCos(a), 50 + 24 * qSin(a)),
                       QPointF(50 + 38 * qCos(a), 50 + 38 * qSin(a)));
        }
        p.setPen(inkPen(ink, 11));
        p.drawEllipse(QPointF(50, 50), 22, 22);
        break;
    case Symbol::Tune:
        for (int i = 0; i < 3; ++i) {
            const double x = 26 + i * 24;
            // Three tracks at x 26, 50 and 74 with knobs at y 62, 36 and 52.
            const double knob = i == 1 ? 36 : (i == 0 ? 62 : 52);
            p.drawLine(QPointF(x, 14), QPointF(x, 86));
            p.save();
            p.setBrush(ink);
            p.drawEllipse(QPointF(x, knob), 9, 9);
            p.restore();
        }
        break;
    case Symbol::Bolt:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(58, 8), QPointF(24, 56), QPointF(48, 56), QPointF(40, 92),
                                 QPointF(76, 42), QPointF(52, 42)}));
        break;
    case Symbol::Thermometer:
        p.drawRoundedRect(QRectF(40, 10, 20, 56), 10, 10);
        p.setBrush(ink);
        p.drawEllipse(QPointF(50, 74), 15, 15);
        p.drawLine(QPointF(50, 34), QPointF(50, 70));
        p.setBrush(Qt::NoBrush);
        p.setPen(inkPen(ink, 4));
        for (int y = 20; y <= 50; y += 10)
            p.drawLine(QPointF(66, y), QPointF(74, y));
        break;
    case Symbol::Snowflake:
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(50, 50);
            // Three lines at 60° steps make six arms, each with a pair of branches 24 units from
            // the centre.
            p.rotate(i * 60);
            p.drawLine(QPointF(0, -38), QPointF(0, 38));
            for (int end : {-1, 1}) {
                p.drawLine(QPointF(0, end * 24), QPointF(-9, end * 33));
                p.drawLine(QPointF(0, end * 24), QPointF(9, end * 33));
            }
            p.restore();
        }
        break;
    case Symbol::Flame: {
        QPainterPath flame;
        flame.moveTo(50, 8);
        flame.cubicTo(60, 30, 80, 42, 78, 64);
        flame.cubicTo(76, 84, 62, 92, 50, 92);
        flame.cubicTo(36, 92, 22, 82, 22, 64);
        flame.cubicTo(22, 48, 34, 40, 38, 28);
        // The last two curves cut a notch down to (46, 50) before closing back to the tip.
        flame.cubicTo(44, 36, 46, 44, 46, 50);
        flame.cubicTo(52, 40, 54, 24, 50, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(flame);
        break;
    }
    case Symbol::Note:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(16, 62, 24, 18));
        p.drawEllipse(QRectF(56, 54, 24, 18));
        p.setPen(inkPen(ink, 7));
        p.drawLine(QPointF(38, 70), QPointF(38, 22));
        p.drawLine(QPointF(78, 62), QPointF(78, 14));
        p.setPen(inkPen(ink, 12));
        p.drawLine(QPointF(38, 24), QPointF(78, 16));
        break;
    case Symbol::Play:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(34, 18), QPointF(80, 50), QPointF(34, 82)}));
        break;
    case Symbol::Prev:
    case Symbol::Next: {
        const bool next = symbol == Symbol::Next;
        p.save();
        // Prev is Next mirrored: translate(100, 0) and then scale(-1, 1) map x to 100 - x,
        // flipping the triangle and bar about x = 50.
        if (!next) {
            p.translate(100, 0);
            p.scale(-1, 1);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(22, 22), QPointF(60, 50), QPointF(22, 78)}));
        p.drawRect(QRectF(64, 22, 10, 56));
        p.restore();
        break;
    }
    case Symbol::VolumeUp:
    case Symbol::VolumeDown:
        speaker(p, ink);
        p.drawLine(QPointF(60, 50), QPointF(86, 50));
        if (symbol == Symbol::VolumeUp)
            p.drawLine(QPointF(73, 37), QPointF(73, 63));
        break;
    case Symbol::List:
        for (int i = 0; i < 3; ++i) {
            const double y = 28 + i * 22;
            p.drawLine(QPointF(36, y), QPointF(84, y));
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(QPointF(20, y), 6, 6);
            p.restore();
        }
        break;
    case Symbol::Leaf: {
        QPainterPath leaf;
        leaf.moveTo(18, 82);
        leaf.cubicTo(14, 40, 44, 16, 86, 14);
        leaf.cubicTo(86, 56, 62, 84, 18, 82);
        p.setBrush(ink);
        p.drawPath(leaf);
        p.setPen(inkPen(QColor(0, 0, 0, 90), 4));
        p.drawLine(QPointF(22, 78), QPointF(66, 34));
        break;
    }
    case Symbol::Lock:
        p.drawArc(QRectF(30, 12, 40, 44), 0, 180 * 16);
        p.drawLine(QPointF(30, 34), QPointF(30, 44));
        p.drawLine(QPointF(70, 34), QPointF(70, 44));
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(20, 44, 60, 44), 8, 8);
        break;
    case Symbol::Back: {
        // The arc runs from -90° across 180°, the right half from y 76 to y 26; the lines extend
        // both ends to the left, and the chevron at (22, 26) points left.
        p.drawArc(QRectF(24, 26, 56, 50), -90 * 16, 180 * 16);
        p.drawLine(QPointF(52, 76), QPointF(30, 76));
        p.drawLine(QPointF(52, 26), QPointF(22, 26));
        p.save();
        p.translate(22, 26);
        chevron(p, 180, 14);
        p.restore();
        break;
    }
    case Symbol::Plus:
        p.drawLine(QPointF(50, 20), QPointF(50, 80));
        p.drawLine(QPointF(20, 50), QPointF(80, 50));
        break;
    case Symbol::Minus:
        p.drawLine(QPointF(20, 50), QPointF(80, 50));
        break;
    case Symbol::Up:
    case Symbol::Down:
    case Symbol::Left:
    case Symbol::Right: {
        // -90 points up, 90 down, 180 left and 0 right.
        const double angle = symbol == Symbol::Up ? -90 : symbol == Symbol::Down ? 90
            : symbol == Symbol::Left ? 180 : 0;
        // No save here: the restore at the end of drawSymbol undoes this translate.
        p.translate(50, 50);
        p.setPen(inkPen(ink, 10));
        chevron(p, angle, 22);
        break;
    }
    case Symbol::Clock:
        p.drawEllipse(QPointF(50, 50), 38, 38);
        p.drawLine(QPointF(50, 50), QPointF(50, 26));
        // Hands from the centre, one straight up and one towards the lower right.
        p.drawLine(QPointF(50, 50), QPointF(68, 60));
        break;
    case Symbol::Calendar:
        p.drawRoundedRect(QRectF(16, 20, 68, 64), 8, 8);
        p.drawLine(QPointF(16, 38), QPointF(84, 38));
        p.drawLine(QPointF(34, 12), QPointF(34, 26));
        p.drawLine(QPointF(66, 12), QPointF(66, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Two rows of three 9-unit squares at 16-unit steps below the header line.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(28 + c * 16, 48 + r * 16, 9, 9));
        }
        break;
    case Symbol::Save:
        p.drawRoundedRect(QRectF(16, 16, 68, 68), 6, 6);
        p.drawRect(QRectF(30, 16, 36, 22));
        p.setBrush(ink);
        p.drawRect(QRectF(30, 54, 40, 30));
        break;
    case Symbol::Picture:
        p.drawRoundedRect(QRectF(12, 20, 76, 60), 6, 6);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(18, 74), QPointF(42, 44), QPointF(58, 62), QPointF(66, 52),
                                 QPointF(82, 74)}));
        p.drawEllipse(QPointF(68, 36), 7, 7);
        break;
    case Symbol::Drop: {
        QPainterPath drop;
        drop.moveTo(50, 10);
        drop.cubicTo(62, 32, 78, 48, 78, 64);
        drop.cubicTo(78, 80, 66, 90, 50, 90);
        drop.cubicTo(34, 90, 22, 80, 22, 64);
        drop.cubicTo(22, 48, 38, 32, 50, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(drop);
        break;
    }
    case Symbol::Wind:
        for (int i = 0; i < 3; ++i) {
            const double y = 30 + i * 20;
            QPainterPath wave;
            wave.moveTo(14, y);
            wave.cubicTo(34, y - 10, 50, y + 10, 70, y);
            // Each wave ends in a curl: an arc in a 16 by 14 rectangle from -90° sweeping 180°.
            wave.arcTo(QRectF(66, y - 14, 16, 14), -90, 180);
            p.drawPath(wave);
        }
        break;
    case Symbol::Grid:
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c)
                p.drawRoundedRect(QRectF(16 + c * 38, 16 + r * 38, 30, 30), 6, 6);
        }
        break;
    case Symbol::Palette: {
        p.setPen(Qt::NoPen);
        // Alpha 220 lets the overlapping circles blend where they meet.
        const QColor colors[] = {QColor(235, 70, 70, 220), QColor(70, 200, 90, 220), QColor(60, 120, 240, 220)};
        const QPointF centres[] = {QPointF(50, 36), QPointF(36, 62), QPointF(64, 62)};
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colors[i]);
            p.drawEllipse(centres[i], 24, 24);
        }
        break;
    }
    }
    p.restore();
}

QImage blank(const QSize &size)
{
    // Premultiplied ARGB, cleared to transparent, so everything outside the drawn shapes stays
    // clear.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage tile(const QSize &size, Symbol symbol, const QColor &fill, const QColor &ink)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset 1 px on each side so the 1 px border drawn on the rectangle's edge stays inside the
    // image.
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    // The corner radius is 22% of the shorter side: a 64 by 64 image gives a 62 by 62 rectangle
    // and a radius of about 13.6.
    const double radius = qMin(r.width(), r.height()) * 0.22;
    // The vertical gradient runs from a slightly lighter top to a slightly darker bottom of the
    // fill.
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, fill.lighter(112));
    shade.setColorAt(1, fill.darker(108));
    p.setPen(QPen(fill.lighter(135), 1));
    p.setBrush(shade);
    p.drawRoundedRect(r, radius, radius);
    // The symbol takes a centred square of 62% of the shorter side, about 38.4 for 62.
    const double side = qMin(r.width(), r.height()) * 0.62;
    drawSymbol(p, symbol, QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side), ink);
    return image;
}

QImage roundButton(const QSize &size, Symbol symbol, const QColor &fill, const QColor &ink)
{
    QImage image = blank(size);
    QPainter p(&image);
    // The whole image is the button area, so the circle nearly fills it.
    drawButton(p, QRectF(QPointF(0, 0), size), symbol, fill, true, ink);
    return image;
}

void drawButton(QPainter &p, const QRectF &area, Symbol symbol, const QColor &fill, bool round,
                const QColor &ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The face is a centred square 2 units smaller than the shorter side: a 48 by 40 area gives a
    // 38 by 38 square.
    const double side = qMin(area.width(), area.height()) - 2;
    const QRectF r(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    // A translucent white 1.5 px edge around the face.
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
    p.setBrush(fill);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, side * 0.2, side * 0.2);
    // The symbol takes a centred 56% of the face, about 21.3 for 38.
    const double inner = side * 0.56;
    drawSymbol(p, symbol, QRectF(r.center().x() - inner / 2, r.center().y() - inner / 2, inner, inner), ink);
    p.restore();
}

void drawText(QPainter &p, const QRectF &box, const QString &text, const QColor &color, int flags,
              double sizeRatio, bool bold)
{
    p.save();
    QFont font(QStringLiteral("DejaVu Sans"));
    // The pixel size is box height times sizeRatio, at least 6: a 20 px box with 0.5 gives 10, and
    // with 0.2 gives 4, raised to 6.
    font.setPixelSize(qMax(6, int(box.height() * sizeRatio)));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(color);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawText(box, flags, text);
    p.restore();
}

} // namespace Art
