/*
 * Hosts the control tree as the only content of a dock that fits no dock area, and keeps the tree
 * in step with the panel model. On close it hides instead and reports this by its class name.
 */
#include "app/controldockwidget.h"

#include "tree/controltree.h"
#include "tree/treelabels.h"

#include <QCloseEvent>
#include <QHBoxLayout>

ControlDockWidget::ControlDockWidget(QWidget *parent, const Panel_S &panel)
    : MyDockWidget(parent, panel)
{
    setWindowTitle(tr("Controls window"));
    setAllowedAreas(Qt::NoDockWidgetArea);
    setMinimumWidth(200);
    m_content = new QWidget(this);
    m_controlTree = new ControlTree(m_content, m_panel);
    auto *layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_controlTree);
    setWidget(m_content);
    TreeLabels::widenDock(this, m_controlTree);
}

void ControlDockWidget::setPanel(Panel_S panel)
{
    m_panel = panel;
    m_controlTree->setPanel(panel);
    // Another model may name its kinds differently.
    TreeLabels::widenDock(this, m_controlTree);
    update();
}

void ControlDockWidget::setContentVisible(bool visible)
{
    m_controlTree->setVisible(visible);
    // With the tree hidden, the empty content widget draws a one-pixel border; with the tree shown
    // it draws none.
    m_content->setStyleSheet(visible ? QStringLiteral("border:0px solid #222")
                                     : QStringLiteral("border:1px solid #222"));
}

void ControlDockWidget::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window alive, hide() takes it off screen, and the emitted name
    // tells listeners which window went.
    hide();
    event->ignore();
    emit windowHidden(QStringLiteral("ControlDockWidget"));
}
