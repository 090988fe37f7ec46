#pragma once

// The pictures of the manual, one row each: the file name the manual refers to, the project
// it shows and how the program is brought to show it. Adding a picture is one row here and
// one reference in the manual's text.

#include "showcase.h"

#include <QImage>
#include <QList>

struct Picture
{
    const char *name;
    Showcase::Family family;
    // The window as the installer sees it; a null image when the program did not show it.
    QImage (*grab)(Showcase &showcase);
};

const QList<Picture> &pictures();
