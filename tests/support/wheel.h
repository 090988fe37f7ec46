#pragma once

// A turn of the mouse wheel over the middle of a widget, as the window system delivers it:
// spontaneous, so that a widget that ignores it passes it on to the widgets around it, up to
// the scroll area that scrolls. (A wheel event sent by the program itself goes nowhere else.)

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace Testing {

inline void turnWheel(QWidget *widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

} // namespace Testing
