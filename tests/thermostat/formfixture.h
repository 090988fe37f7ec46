#pragma once

// The thermostat form's widgets by object name, as the tests reach them, and a look at which
// of them a person would see.

#include <QStringList>
#include <QWidget>

namespace FormFixture {

template <class T>
T *child(const QWidget *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

// The first widget not in its expected state, or an empty text when all are.
inline QString wrongVisibility(const QWidget *root, const QStringList &shown, const QStringList &hidden)
{
    for (const QString &name : shown) {
        if (child<QWidget>(root, name)->isHidden())
            return name + QStringLiteral(" is hidden");
    }
    for (const QString &name : hidden) {
        if (!child<QWidget>(root, name)->isHidden())
            return name + QStringLiteral(" is shown");
    }
    return QString();
}

} // namespace FormFixture
