/*
 * Keeps a table of slots (radio button, address label, optional length label) and the dropped
 * address and length, and pairs slot i with target i of the subclass's targets(). setAddress
 * stores the drop and previews the first visible slot, a radio click previews its own slot, and
 * assignChecked writes the checked slot's target. Each preview first repaints every label from the
 * record in black and then paints the checked slot in red, so the red preview is only ever on one
 * slot. Targets are read again on every call, so once the control is gone the list is empty and
 * nothing is written.
 */
#include "addresses/addrslotwidget.h"

#include "platform/logging.h"

#include <QLabel>
#include <QRadioButton>

#include <algorithm>

AddrSlotWidget::AddrSlotWidget(QWidget *parent)
    : QWidget(parent)
{
}

// If no slot is visible, nothing gets checked; the values are only stored, and a later click
// previews them.
void AddrSlotWidget::setAddress(const QString &address, const QString &length)
{
    m_addr = address;
    m_length = length;
    for (int i = 0; i < m_slots.size(); ++i) {
        if (isSlotVisible(i)) {
            selectSlot(i);
            return;
        }
    }
}

int AddrSlotWidget::checkedObject() const
{
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots.at(i).radio->isChecked())
            return i;
    }
    // This fallback to 0 is not used for writing: assignChecked first makes sure some radio is
    // checked.
    return 0;
}

bool AddrSlotWidget::assignChecked() const
{
    // A list whose objects are all out of use has nothing checked: the first slot, hidden,
    // takes nothing.
    const auto checked =
        std::find_if(m_slots.cbegin(), m_slots.cend(), [](const Slot &slot) { return slot.radio->isChecked(); });
    if (checked == m_slots.cend())
        return false;
    const QList<AddrTarget> objects = targets();
    const int index = checkedObject();
    // The slot table and the target list can differ in length, and the target list is empty once
    // the control is gone; an index past the targets writes nothing.
    if (index >= objects.size())
        return false;
    qCDebug(lcAddresses) << "assign" << m_addr << m_length << "to slot" << index;
    return objects.at(index).assign(m_addr, m_length);
}

bool AddrSlotWidget::isSlotVisible(int index) const
{
    // isVisibleTo(this) checks the radio and its parents up to this widget, so the answer holds
    // before the dialog itself is shown.
    return m_slots.at(index).radio->isVisibleTo(this);
}

void AddrSlotWidget::addSlot(QRadioButton *radio, QLabel *address, QLabel *length)
{
    // The index is captured by value when the slot is added, so each click handler names its own
    // slot; slots are only ever appended, so the index stays valid.
    const int index = int(m_slots.size());
    m_slots.append(Slot{radio, address, length});
    connect(radio, &QRadioButton::clicked, this, [this, index] { selectSlot(index); });
}

void AddrSlotWidget::addSlot(const QString &radio, const QString &address, const QString &length)
{
    // An empty length name gives a slot with no length label.
    addSlot(findChild<QRadioButton *>(radio), findChild<QLabel *>(address),
            length.isEmpty() ? nullptr : findChild<QLabel *>(length));
}

void AddrSlotWidget::setFixedLength(int index, int code)
{
    // A fixed length is only text on the label; refreshLabels leaves it alone when the slot's
    // target has no length field.
    if (QLabel *label = m_slots.at(index).length)
        label->setText(AddrTarget::lengthName(code, BusFormat::ButtonLengthCodeCount));
}

void AddrSlotWidget::setSlotVisible(int index, bool visible)
{
    const Slot &slot = m_slots.at(index);
    // The length label may be null, so each widget is checked before it is shown or hidden.
    for (QWidget *widget : {static_cast<QWidget *>(slot.radio), static_cast<QWidget *>(slot.address),
                            static_cast<QWidget *>(slot.length)}) {
        if (widget)
            widget->setVisible(visible);
    }
}

void AddrSlotWidget::refreshLabels()
{
    const QList<AddrTarget> objects = targets();
    // Stops at the shorter list: slots with no target keep whatever their labels showed before.
    for (int i = 0; i < m_slots.size() && i < objects.size(); ++i) {
        const Slot &slot = m_slots.at(i);
        const AddrTarget &object = objects.at(i);
        if (object.addr)
            showInLabel(slot.address, *object.addr, false);
        if (slot.length && object.length)
            showInLabel(slot.length, object.nameOfLength(object.shownLength()), false);
    }
}

void AddrSlotWidget::selectSlot(int index)
{
    // Repainting everything from the record first removes the red preview from the slot that was
    // checked before.
    refreshLabels();
    const Slot &slot = m_slots.at(index);
    slot.radio->setChecked(true);
    showInLabel(slot.address, m_addr, true);
    const QList<AddrTarget> objects = targets();
    // An address-only target stops here, so its length label keeps the record's black text.
    if (index >= objects.size() || !objects.at(index).length)
        return;
    const AddrTarget &chosen = objects.at(index);
    const QString text = chosen.nameOfLength(chosen.lengthAfter(m_length));
    const bool dropped = chosen.takesDroppedLength(m_length);
    // Every slot whose target points at the same length field gets the preview, because assigning
    // one slot changes that field for all of them. For example, two volume objects share one
    // volume type: checking one with a dropped "1 Byte" shows both in red. A length the object
    // does not take is shown in black.
    for (int i = 0; i < m_slots.size() && i < objects.size(); ++i) {
        if (m_slots.at(i).length && objects.at(i).length == chosen.length)
            showInLabel(m_slots.at(i).length, text, dropped);
    }
}

void AddrSlotWidget::showInLabel(QLabel *label, const QString &text, bool marked)
{
    label->setText(text);
    QPalette palette = label->palette();
    palette.setBrush(QPalette::WindowText, QBrush(marked ? Qt::red : Qt::black));
    label->setPalette(palette);
}
