#pragma once

#include "items/itemtype.h"
#include "scene/secondui.h"

// The stop button of a curtain sub-page, serving the record's part.stop node.
class CurtainStop : public SecondUI
{
    Q_OBJECT
public:
    enum { Type = ItemType::CurtainStop };

    explicit CurtainStop(Curtain_S *p_parameter);

    int type() const override { return Type; }
};
