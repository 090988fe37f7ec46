#pragma once

#include "addresses/addrslotwidget.h"

#include <QPointer>

class NodeUI;

// The object list that a selection dialog lays out itself, for controls without a form of
// their own: a prompt and a group box with a header row, then one row per bus object: its
// radio button, its address and, with lengths, its datapoint length.
class GridAddrWidget : public AddrSlotWidget
{
    Q_OBJECT

public:
    // A control kind's objects in row order, read from its live record.
    using TargetsOf = QList<AddrTarget> (*)(NodeUI *control);

    // The rows are named by the objects' labels, translated in the dialog's context; rows
    // from shownRows on are hidden (a custom control lists its telegrams in use), a
    // negative count shows all.
    GridAddrWidget(NodeUI *control, TargetsOf targetsOf, const char *context, bool withLength, int shownRows,
                   QWidget *parent);

protected:
    QList<AddrTarget> targets() const override;

private:
    QPointer<NodeUI> m_control;
    TargetsOf m_targetsOf;
};
