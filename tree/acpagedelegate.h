#pragma once

#include "tree/propertydelegate.h"

// Column-1 editors of air-condition controls on KNX panels.
class AcPageDelegate : public PropertyDelegate
{
    Q_OBJECT

public:
    AcPageDelegate(QObject *parent, const Panel_S &panel);
};
