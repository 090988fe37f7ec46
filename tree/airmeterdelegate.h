#pragma once

#include "tree/propertydelegate.h"

// Column-1 editors of air-meter controls.
class AirMeterDelegate : public PropertyDelegate
{
    Q_OBJECT

public:
    AirMeterDelegate(QObject *parent, const Panel_S &panel);
};
