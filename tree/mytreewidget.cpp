/*
 * Stores the panel model; setPanel replaces it and repaints immediately, without rebuilding any
 * items.
 */
#include "tree/mytreewidget.h"

MyTreeWidget::MyTreeWidget(QWidget *parent, const Panel_S &panel)
    : QTreeWidget(parent)
    , m_panel(panel)
{
}

void MyTreeWidget::setPanel(const Panel_S &panel)
{
    m_panel = panel;
    repaint();
}
