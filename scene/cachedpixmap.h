#pragma once

#include "scene/sharedpixmap.h"

#include <QPixmap>
#include <QString>

// An image read once per path: a scene paints many times a second while its clock ticks or
// a control is dragged, and going back to the file on every paint costs the whole editor.
struct CachedPixmap
{
    QString path;
    QPixmap pixmap;
    bool loaded = false;

    // The image of the wanted path, read only when the path changed; an empty or unreadable
    // path gives a null image.
    const QPixmap &get(const QString &wanted)
    {
        if (!loaded || wanted != path) {
            path = wanted;
            pixmap = SharedPixmap::load(wanted);
            loaded = true;
        }
        return pixmap;
    }
};
