#pragma once

#include "items/itemtype.h"
#include "scene/secondui.h"

// The open button of a curtain sub-page, serving the record's part.open node.
class CurtainOpen : public SecondUI
{
    Q_OBJECT
public:
    enum { Type = ItemType::CurtainOpen };

    explicit CurtainOpen(Curtain_S *p_parameter);

    int type() const override { return Type; }
};
