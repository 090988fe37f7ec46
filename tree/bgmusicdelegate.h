#pragma once

#include "tree/propertydelegate.h"

// Column-1 editors of background-music controls.
class BgMusicDelegate : public PropertyDelegate
{
    Q_OBJECT

public:
    BgMusicDelegate(QObject *parent, const Panel_S &panel);
};
