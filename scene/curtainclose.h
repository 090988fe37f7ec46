#pragma once

#include "items/itemtype.h"
#include "scene/secondui.h"

// The close button of a curtain sub-page, serving the record's part.close node.
class CurtainClose : public SecondUI
{
    Q_OBJECT
public:
    enum { Type = ItemType::CurtainClose };

    explicit CurtainClose(Curtain_S *p_parameter);

    int type() const override { return Type; }
};
