#pragma once

// The windows a test made the program open (setting dialogs, the icon picker): found among
// the application's visible top-level widgets, and closed again so the next test starts
// without them.

#include <QApplication>
#include <QList>
#include <QWidget>

namespace Testing {

// The visible top-level windows of a class.
template <class T>
QList<T *> openedWindows()
{
    QList<T *> found;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *typed = qobject_cast<T *>(window); typed && typed->isVisible())
            found << typed;
    }
    return found;
}

// The one visible window of a class, or null when there is none or more than one.
template <class T>
T *openedWindow()
{
    const QList<T *> found = openedWindows<T>();
    return found.size() == 1 ? found.first() : nullptr;
}

// Closes every window; those deleted on close are gone when this returns.
inline void closeAllWindows()
{
    QApplication::closeAllWindows();
    // Events left queued for closed windows pile up over a long test, and every widget
    // destroyed afterwards searches the whole queue: deliver them now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Testing
