#pragma once

// Small fixtures shared by the item tests: pictures of a known size and colour, a scene that
// is active (so focus counts), events sent straight to an item, and a page rendered to pixels.

#include "model/panelparameter.h"
#include "model/panelrecord.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>

namespace ItemFixture {

inline Panel_S panel(int type, int width = 320, int height = 240)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

// A picture file of the given size; transparent unless a colour is given.
inline QString picture(const QTemporaryDir &dir, QSize size, const QColor &colour = Qt::transparent)
{
    const QString path = dir.filePath(QStringLiteral("pic_%1x%2_%3.png")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(colour.rgba(), 8, 16, QLatin1Char('0')));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

// The catalogue's caption strip height of the current panel model.
inline int captionHeight()
{
    return PanelParameter::instance()->sizeWithCaption(QSize(10, 10)).height() - 10;
}

// A scene that counts as active, so an item with the focus reports hasFocus().
inline void activate(QGraphicsScene &scene)
{
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&scene, &activate);
}

inline void hover(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type, QPointF itemPos)
{
    QGraphicsSceneHoverEvent event(type);
    event.setPos(itemPos);
    event.setScenePos(item->mapToScene(itemPos));
    scene.sendEvent(item, &event);
}

inline void key(QGraphicsScene &scene, QGraphicsItem *item, int keyCode)
{
    QKeyEvent event(QEvent::KeyPress, keyCode, Qt::NoModifier);
    scene.sendEvent(item, &event);
}

inline void mouse(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type, QPointF itemPos = QPointF(1, 1))
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setPos(itemPos);
    event.setScenePos(item->mapToScene(itemPos));
    scene.sendEvent(item, &event);
}

// The page as the view would show it, on white.
inline QImage render(QGraphicsScene &scene, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace ItemFixture
