#pragma once

#include "addresses/addrchoicedialog.h"

// The dialog that opens when a row of the address list is dropped on a control of an RS485
// page: it lists the control's RS485 device addresses (one for the button kinds, four for
// an air condition, six for background music) and writes the dropped address into the
// one the installer checks. Other kinds have no RS485 address to set.
class AddrSelectWid : public AddrChoiceDialog
{
    Q_OBJECT

public:
    // text is the dropped row: "<address>;<name>".
    AddrSelectWid(QGraphicsItem *item, const QString &text);
};
