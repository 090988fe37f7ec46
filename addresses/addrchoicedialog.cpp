/*
 * Frames every address selection dialog. The constructor builds a top-level window with an empty
 * vertical layout. A subclass then calls finish() to add its object list and the OK and Cancel
 * buttons. OK asks the list to assign the checked slot before accepting the dialog.
 */
#include "addresses/addrchoicedialog.h"

#include "addresses/addrslotwidget.h"
#include "items/nodeui.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

AddrChoiceDialog::AddrChoiceDialog(QGraphicsItem *item, const QString &title)
    : QDialog(nullptr)
    , m_control(dynamic_cast<NodeUI *>(item))
    , m_layout(new QVBoxLayout(this))
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    // A plain top-level window with a minimise and a close button and no help button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
}

void AddrChoiceDialog::finish(AddrSlotWidget *slotWidget)
{
    m_slotWidget = slotWidget;
    if (slotWidget)
        m_layout->addWidget(slotWidget);
    auto *okBtn = new QPushButton(tr("OK"), this);
    auto *cancelBtn = new QPushButton(tr("Cancel"), this);
    connect(okBtn, &QPushButton::clicked, this, &AddrChoiceDialog::sOkBtnClick);
    connect(cancelBtn, &QPushButton::clicked, this, &AddrChoiceDialog::sCancelBtnClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(15);
    buttons->addWidget(okBtn, 2);
    buttons->addWidget(cancelBtn, 2);
    m_layout->addLayout(buttons, 2);
    // SetFixedSize keeps the dialog at the size its contents need, so the user cannot resize it.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AddrChoiceDialog::sOkBtnClick()
{
    // If there is no list, or assignChecked reports failure, the dialog rejects and eSetOver is
    // not emitted.
    if (!m_slotWidget || !m_slotWidget->assignChecked()) {
        reject();
        return;
    }
    accept();
    // eSetOver follows accept(), so receivers already see the dialog's Accepted result.
    emit eSetOver();
}

void AddrChoiceDialog::sCancelBtnClick()
{
    reject();
}
