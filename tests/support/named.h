#pragma once

#include <QObject>
#include <QString>

namespace Testing {

// The descendant of parent with this type and object name, as a test reaches the window's
// menus, entries and tool bars. A missing one ends the program with its name: every later
// step of the test would read through it.
template <class T>
T *named(const QObject &parent, const char *name)
{
    T *child = parent.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), name);
    return child;
}

} // namespace Testing
