#pragma once

#include "tree/propertydelegate.h"

// Column-1 editors of switch, dimming, curtain, scene and RGB controls.
class TreeDelegate : public PropertyDelegate
{
    Q_OBJECT

public:
    TreeDelegate(QObject *parent, Panel_S panel);
};
