#pragma once

#include <QDialog>
#include <QPointer>

class AddrSlotWidget;
class NodeUI;
class QGraphicsItem;
class QVBoxLayout;

// The frame of the address selection dialogs: a fixed-size, application-modal top-level
// window with the control's object list above an "ok" and a "cancel" button. OK writes the
// dropped address into the checked object and tells the control through eSetOver(); a
// control with no object list (a kind that takes no address) closes on OK like on Cancel.
class AddrChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    AddrSlotWidget *slotWidget() const { return m_slotWidget; }

signals:
    void eSetOver();

public slots:
    void sOkBtnClick();
    void sCancelBtnClick();

protected:
    AddrChoiceDialog(QGraphicsItem *item, const QString &title);

    // The dropped-on control, while it exists; nullptr for an item that is no control.
    NodeUI *control() const { return m_control; }
    // Puts the object list (or nothing) above the buttons; called once by the constructor
    // of each dialog.
    void finish(AddrSlotWidget *slotWidget);

private:
    QPointer<NodeUI> m_control;
    QVBoxLayout *m_layout;
    AddrSlotWidget *m_slotWidget = nullptr;
};
