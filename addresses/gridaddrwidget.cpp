/*
 * Builds the slot table in code rather than from a form. It makes a header row, then one grid row
 * per target the control has at construction, each labelled with the target's label translated in
 * the given context. targets() calls the given function on the control. shownRows hides the rows
 * from that count on.
 */
#include "addresses/gridaddrwidget.h"

#include "items/nodeui.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

GridAddrWidget::GridAddrWidget(NodeUI *control, TargetsOf targetsOf, const char *context, bool withLength,
                               int shownRows, QWidget *parent)
    : AddrSlotWidget(parent)
    , m_control(control)
    , m_targetsOf(targetsOf)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Please select the object you want to change"), this));
    auto *box = new QGroupBox(tr("Select to update"), this);
    layout->addWidget(box);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("select"), box), 0, 0);
    grid->addWidget(new QLabel(withLength ? tr("group addr.") : tr("Address"), box), 0, 1);
    if (withLength)
        grid->addWidget(new QLabel(tr("data length"), box), 0, 2);
    auto *group = new QButtonGroup(this);
    // m_control and m_targetsOf are already set by the initializer list, so targets() can run
    // here.
    const QList<AddrTarget> objects = targets();
    for (int i = 0; i < objects.size(); ++i) {
        auto *radio = new QRadioButton(QCoreApplication::translate(context, objects.at(i).label), box);
        auto *address = new QLabel(box);
        QLabel *length = withLength ? new QLabel(box) : nullptr;
        // The button group id equals the row index, which is also the slot index.
        group->addButton(radio, i);
        grid->addWidget(radio, i + 1, 0);
        grid->addWidget(address, i + 1, 1);
        if (length)
            grid->addWidget(length, i + 1, 2);
        addSlot(radio, address, length);
        // For example, shownRows 2 with four targets hides rows 2 and 3; a negative count shows
        // every row.
        if (shownRows >= 0 && i >= shownRows)
            setSlotVisible(i, false);
    }
    refreshLabels();
}

QList<AddrTarget> GridAddrWidget::targets() const
{
    // The QPointer turns null once the control is deleted, and the list is then empty.
    return m_control ? m_targetsOf(m_control.data()) : QList<AddrTarget>();
}
