/*
 * Builds the dock and stores its own copy of the given panel.
 */
#include "app/mydockwidget.h"

MyDockWidget::MyDockWidget(QWidget *parent, const Panel_S &panel)
    : QDockWidget(parent)
    , m_panel(panel)
{
}
