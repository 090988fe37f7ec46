/*
 * Builds the dock that shows the property tree. The constructor puts a ViewTree in a margin-free
 * content widget, passes the tree's address-list and item-change signals on as its own, and widens
 * the dock when the tree's labels need room. setPanel hands a new panel to the tree. Hiding the
 * content also clears the tree and gives the empty area a border.
 */
#include "app/viewdockwidget.h"

#include "platform/logging.h"
#include "tree/treelabels.h"
#include "tree/viewtree.h"

#include <QCloseEvent>
#include <QHBoxLayout>

ViewDockWidget::ViewDockWidget(QWidget *parent, const Panel_S &panel)
    : MyDockWidget(parent, panel)
{
    setWindowTitle(tr("Properties window"));
    setAllowedAreas(Qt::LeftDockWidgetArea);
    setMinimumWidth(300);
    setMaximumWidth(500);
    m_content = new QWidget(this);
    m_viewTree = new ViewTree(m_content, m_panel);
    auto *layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewTree);
    setWidget(m_content);
    connect(m_viewTree, &ViewTree::sUpadteGroupAddrList, this,
            &ViewDockWidget::eUpdateGroupAddrList);
    connect(m_viewTree, &ViewTree::sChangeItem, this, &ViewDockWidget::eChangeItem);
    connect(m_viewTree, &ViewTree::eLabelsWidth, this, [this] { TreeLabels::widenDock(this, m_viewTree); });
}

void ViewDockWidget::setPanel(Panel_S panel)
{
    m_panel = panel;
    m_viewTree->setPanel(panel);
    update();
}

void ViewDockWidget::setContentVisible(bool visible)
{
    m_viewTree->setVisible(visible);
    if (!visible)
        clearTree();
    m_content->setStyleSheet(visible ? QStringLiteral("border:0px solid #222")
                                     : QStringLiteral("border:1px solid #222"));
}

void ViewDockWidget::clearTree()
{
    qCDebug(lcApp) << "clear all but not use now";
    m_viewTree->clear();
}

// The close is ignored so the dock and its tree outlive it; windowHidden tells its owner which
// dock was hidden.
void ViewDockWidget::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
    emit windowHidden(QStringLiteral("ViewDockWidget"));
}
