#pragma once

#include "addresses/addrtarget.h"

#include <QList>
#include <QWidget>

class QLabel;
class QRadioButton;

// The common part of the address selection dialogs' object lists: one slot per bus object
// of the dropped-on control, each a radio button, an address label and, where the object
// has one, a length label. Every label shows what the control's live record holds, in
// black, except the checked slot, which previews in red what OK would store there: the
// dropped address and, where the object takes it, the dropped length (shown on every slot
// that shares that length field). A slot is checked by a click or, when the address
// arrives, the first visible one. The list reads the record; only assignChecked() writes.
class AddrSlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AddrSlotWidget(QWidget *parent = nullptr);

    // The dropped address and its length text; checks and previews the first visible slot.
    void setAddress(const QString &address, const QString &length = QString());
    // The index of the checked slot in the slot table; 0 when none is checked.
    int checkedObject() const;
    // Writes the dropped address, and the length by the object's rule, into the checked
    // slot's object of the live record. False when nothing was written: the control is
    // gone, no slot is checked (none is in use), the slot has no object or the address is
    // empty.
    bool assignChecked() const;

    int slotCount() const { return int(m_slots.size()); }
    QRadioButton *slotButton(int index) const { return m_slots.at(index).radio; }
    QLabel *addressLabel(int index) const { return m_slots.at(index).address; }
    QLabel *lengthLabel(int index) const { return m_slots.at(index).length; }
    // Whether a slot would be visible once the list is shown.
    bool isSlotVisible(int index) const;

protected:
    // The control's bus objects in slot order, read from its live record now; empty once
    // the control is gone.
    virtual QList<AddrTarget> targets() const = 0;
    // Appends a slot; a click on its radio button checks and previews it.
    void addSlot(QRadioButton *radio, QLabel *address, QLabel *length = nullptr);
    // The same for a slot of the widget's form, by the object names of its widgets.
    void addSlot(const QString &radio, const QString &address, const QString &length = QString());
    // The length label of an object whose length the panel fixes and the record does not
    // hold: the name of that button length code, never changed by a drop.
    void setFixedLength(int index, int code);
    void setSlotVisible(int index, bool visible);
    // Every label from the record, in black.
    void refreshLabels();

private:
    struct Slot
    {
        QRadioButton *radio = nullptr;
        QLabel *address = nullptr;
        QLabel *length = nullptr;
    };

    void selectSlot(int index);
    static void showInLabel(QLabel *label, const QString &text, bool marked);

    QList<Slot> m_slots;
    QString m_addr;
    QString m_length;
};
