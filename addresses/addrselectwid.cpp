#include "addresses/addrselectwid.h"

#include "addresses/addrslotwidget.h"
#include "items/controlkinds.h"
#include "platform/logging.h"

AddrSelectWid::AddrSelectWid(QGraphicsItem *item, const QString &text)
    : AddrChoiceDialog(item, tr("Addr. select"))
{
    // The program's own rows hold "<address>;<name>"; plain text may hold the address alone.
    const QString address = text.section(QLatin1Char(';'), 0, 0);
    qCDebug(lcAddresses) << "to set" << address;
    // The control's kind names its form; a kind without one has no RS485 address to set.
    AddrSlotWidget *list = nullptr;
    ControlKinds::visit(control(), [&](auto *kindControl, const auto &kind) {
        if (!kind.rs485Addresses)
            return;
        qCDebug(lcAddresses) << "set" << kind.catalogueKey << text;
        list = kind.rs485Addresses(kindControl, this);
        list->setAddress(address);
    });
    finish(list);
}
