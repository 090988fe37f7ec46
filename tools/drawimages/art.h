#pragma once

// The flat style of the panel images: symbols drawn on a 100 x 100 grid and scaled into any
// box, coloured tiles for control icons (bright when active, grey when not) and the few
// shared shapes the full-page pictures are made of.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace Art {

enum class Symbol {
    Bulb, Power, CeilingLamp, Socket, Fan, DimBulb, Sun, Slider, Blind, Drapes,
    Star, Moon, House, Sofa, Gear, Tune, Bolt, Thermometer, Snowflake, Flame,
    Note, Play, Prev, Next, VolumeUp, VolumeDown, List, Leaf, Lock, Back,
    Plus, Minus, Up, Down, Left, Right, Clock, Calendar, Save, Picture, Drop, Wind,
    Grid, Palette
};

QColor accent(int index);
QColor inkOff();
QColor tileOff();

void drawSymbol(QPainter &p, Symbol symbol, const QRectF &box, const QColor &ink);

QImage blank(const QSize &size);
// A control icon: rounded tile in the fill colour with the symbol inset.
QImage tile(const QSize &size, Symbol symbol, const QColor &fill, const QColor &ink);
// A round button, used by page arrows, one-key and quick-navigation icons.
QImage roundButton(const QSize &size, Symbol symbol, const QColor &fill, const QColor &ink);
// A round button drawn into a painter, for the full-page pictures.
void drawButton(QPainter &p, const QRectF &area, Symbol symbol, const QColor &fill, bool round,
                const QColor &ink = Qt::white);
// Text in the panels' own sans-serif, fitted into a box.
void drawText(QPainter &p, const QRectF &box, const QString &text, const QColor &color,
              int flags, double sizeRatio = 0.6, bool bold = false);

} // namespace Art
