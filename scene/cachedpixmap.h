#pragma once

#include "items/sharedpixmap.h"

#include <QPixmap>
#include <QSize>
#include <QString>

// An image read once per path: a scene paints many times a second while its clock ticks or
// a control is dragged, and going back to the file on every paint costs the whole editor.
struct CachedPixmap
{
    QString path;
    QSize shownSize;
    QPixmap pixmap;
    bool loaded = false;

    // The image of the wanted path, read only when the path changed; an empty or unreadable
    // path gives a null image.
    const QPixmap &get(const QString &wanted)
    {
        if (!loaded || wanted != path || shownSize.isValid()) {
            path = wanted;
            shownSize = QSize();
            pixmap = SharedPixmap::load(wanted);
            loaded = true;
        }
        return pixmap;
    }

    // The image of the wanted path as shown at size (SharedPixmap::shown), read again only
    // when the path or the size changed.
    const QPixmap &get(const QString &wanted, const QSize &size)
    {
        if (!loaded || wanted != path || size != shownSize) {
            path = wanted;
            shownSize = size;
            pixmap = SharedPixmap::shown(wanted, size);
            loaded = true;
        }
        return pixmap;
    }
};
