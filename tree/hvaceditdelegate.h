#pragma once

#include "tree/propertydelegate.h"

// Column-1 editors of thermostat controls.
class HvacEditDelegate : public PropertyDelegate
{
    Q_OBJECT

public:
    HvacEditDelegate(QObject *parent, Panel_S panel);
};
