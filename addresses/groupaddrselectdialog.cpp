#include "addresses/groupaddrselectdialog.h"

#include "addresses/addrslotwidget.h"
#include "items/controlkinds.h"
#include "platform/logging.h"

GroupAddrSelectDialog::GroupAddrSelectDialog(QGraphicsItem *item, const QString &text)
    : AddrChoiceDialog(item, tr("Group addr. select"))
{
    // The program's own rows hold "<address>;<length>;<name>"; plain text dragged in from
    // elsewhere may have no length.
    const QStringList fields = text.split(QLatin1Char(';'));
    const QString address = fields.value(0);
    const QString length = fields.value(1);
    qCDebug(lcAddresses) << "to set" << address << length;

    // The control's kind names its form; an item of no kind takes no address.
    AddrSlotWidget *list = nullptr;
    ControlKinds::visit(control(), [&](auto *kindControl, const auto &kind) {
        if (!kind.knxAddresses)
            return;
        qCDebug(lcAddresses) << "set" << kind.catalogueKey << text;
        m_parentType = kind.type;
        list = kind.knxAddresses(kindControl, this);
        list->setAddress(address, length);
    });
    finish(list);
}

int GroupAddrSelectDialog::getParentType() const
{
    qCDebug(lcAddresses) << "get parent type" << 1 << m_parentType;
    return m_parentType;
}
