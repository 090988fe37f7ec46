#pragma once

#include "model/panelrecord.h"

#include <QDockWidget>

// Base of the palette, page and property docks: a dock that keeps a copy of the project's
// panel model.
class MyDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    MyDockWidget(QWidget *parent, const Panel_S &panel);

    Panel_S panel() const { return m_panel; }

protected:
    Panel_S m_panel;
};
