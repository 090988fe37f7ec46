#pragma once

#include "addresses/addrchoicedialog.h"

// The dialog that opens when a row of the group-address list is dropped on a control of a
// KNX page: it lists the control's bus objects with their addresses and lengths and writes
// the dropped group address, and its length where the object takes one, into the object
// the installer checks.
class GroupAddrSelectDialog : public AddrChoiceDialog
{
    Q_OBJECT

public:
    // text is the dropped row: "<address>;<length>;<name>".
    GroupAddrSelectDialog(QGraphicsItem *item, const QString &text);

    // The type of the control, or 0 for an item that takes no address.
    int getParentType() const;

private:
    int m_parentType = 0;
};
