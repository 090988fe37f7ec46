#pragma once

#include "items/subpage.h"
#include "model/switchrecords.h"

class QGraphicsItem;

// The curtain's sub-page as the curtain item drives it; it works on the item's live record.
class CurtainSubPage : public SubPage
{
    Q_OBJECT

public:
    using SubPage::SubPage;

    // Shows the buttons of the type and stores the type in the record.
    virtual void setCurtainType(int curtain_type) = 0;
    // Applies the record again (after paste, rebuild or the curtain's dialog).
    virtual void refreshNodes() = 0;

signals:
    void ePartParameter(const CurtainPart_S &part);
    void ePressUI(QGraphicsItem *item);
    void eClearFocus();
};
