#pragma once

#include "model/panelrecord.h"

#include <QTreeWidget>

// The small base the control palette and the property tree share: a tree that knows the
// project's panel model.
class MyTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    MyTreeWidget(QWidget *parent, const Panel_S &panel);

    void setPanel(const Panel_S &panel);
    Panel_S panel() const { return m_panel; }

protected:
    Panel_S m_panel;
};
