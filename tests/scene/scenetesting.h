#pragma once

// Small helpers of the scene tests: the shipped catalogue for a panel model, synthetic
// palette drops and mouse events sent to a scene as Qt would send them.

#include "model/panelparameter.h"
#include "model/panelrecord.h"
#include "model/uipointsetclass.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QIODevice>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QResource>

namespace SceneTesting {

inline Panel_S panel(int type, int width, int height)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

// The shipped images, registered once per test program.
inline void registerImages()
{
    static bool done = false;
    if (!done)
        done = QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc"));
}

// Loads the shipped catalogue for the panel and makes its first pattern current, as a new
// project does.
inline void useModel(const Panel_S &p)
{
    registerImages();
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance()->setPanel(p);
    UiPointSetClass *grid = UiPointSetClass::instance();
    grid->m_panelSize = p.panel_size;
    grid->setPanelType(p.panel_type);
    grid->reloadLayoutList();
}

inline void useLayout(int index)
{
    UiPointSetClass::instance()->SetCurrentComcoboxIndex(index);
}

inline int customLayoutIndex()
{
    return int(PanelParameter::instance()->layoutNames().size());
}

// The palette's drag data, written in the Qt 4.8 stream form the scene reads.
inline QMimeData *paletteData(const QString &icon, const QString &group, const QString &kind,
                              int number = 0)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << icon << group << kind << qint32(number);
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-dnditemdata"), bytes);
    return mime;
}

inline void sendDrag(QGraphicsScene *scene, QEvent::Type type, QMimeData *mime, const QPointF &at,
                     bool *accepted = nullptr)
{
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(mime);
    event.setScenePos(at);
    event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    event.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(scene, &event);
    if (accepted)
        *accepted = event.isAccepted();
}

// Enter, move and drop at one point; true when the scene accepted the drop.
inline bool drop(QGraphicsScene *scene, QMimeData *mime, const QPointF &at)
{
    bool accepted = false;
    sendDrag(scene, QEvent::GraphicsSceneDragEnter, mime, at);
    sendDrag(scene, QEvent::GraphicsSceneDragMove, mime, at);
    sendDrag(scene, QEvent::GraphicsSceneDrop, mime, at, &accepted);
    delete mime;
    return accepted;
}

// A scene without a view is inactive and would give no item keyboard focus.
inline void activate(QGraphicsScene *scene)
{
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(scene, &activation);
}

inline void mouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &at,
                  const QPointF &pressedAt, Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setLastScenePos(at);
    event.setButtonDownScenePos(button, pressedAt);
    // As a view at scale 1 reports them: how far the pointer went on the screen.
    event.setScreenPos(at.toPoint());
    event.setButtonDownScreenPos(button, pressedAt.toPoint());
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton
                                                               : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(scene, &event);
}

// The pointer passing over the page with no button held, as the view reports it.
inline void hover(QGraphicsScene *scene, const QPointF &at)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
    event.setScenePos(at);
    event.setLastScenePos(at);
    event.setButton(Qt::NoButton);
    event.setButtons(Qt::NoButton);
    QCoreApplication::sendEvent(scene, &event);
}

// The scene rendered at its own resolution onto black.
inline QImage render(QGraphicsScene *scene)
{
    const QRectF rect = scene->sceneRect();
    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), rect);
    return image;
}

} // namespace SceneTesting
