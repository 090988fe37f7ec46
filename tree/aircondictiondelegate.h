#pragma once

#include "tree/propertydelegate.h"

// Column-1 editors of air-condition controls on RS485 panels.
class AircondictionDelegate : public PropertyDelegate
{
    Q_OBJECT

public:
    AircondictionDelegate(QObject *parent, const Panel_S &panel);
};
