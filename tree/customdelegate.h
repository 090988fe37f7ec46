#pragma once

#include "tree/propertydelegate.h"

// Column-1 editors of custom controls; a telegram's value editor follows that telegram's
// own length code.
class CustomDelegate : public PropertyDelegate
{
    Q_OBJECT

public:
    CustomDelegate(QObject *parent, Panel_S panel);
};
