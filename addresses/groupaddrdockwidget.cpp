#include "addresses/groupaddrdockwidget.h"

#include "addresses/groupaddrlistwidget.h"
#include "tree/treelabels.h"

#include <QCloseEvent>
#include <QHBoxLayout>

GroupAddrDockWidget::GroupAddrDockWidget(QWidget *parent, const Panel_S *panel)
    : QDockWidget(parent)
    , m_panel(*panel)
{
    setWindowTitle(tr("Group addr. window"));
    setMinimumWidth(200);
    m_content = new QWidget(this);
    m_listWidget = new GroupAddrListWidget(m_content);
    auto *layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listWidget);
    setWidget(m_content);
    // The dock is as wide as the column titles of the language; the columns follow the
    // addresses listed, and the list scrolls for a name longer than the dock.
    TreeLabels::fitColumns(m_listWidget);
    TreeLabels::widenDock(this, m_listWidget);
    connect(m_listWidget->model(), &QAbstractItemModel::rowsInserted, m_listWidget,
            [this] { TreeLabels::fitColumns(m_listWidget); });
    connect(this, &GroupAddrDockWidget::eAddGroupAddr, m_listWidget,
            &GroupAddrListWidget::sAddGroupAddr);
}

void GroupAddrDockWidget::clearList()
{
    m_listWidget->clearRows();
}

void GroupAddrDockWidget::setListVisible(bool visible)
{
    m_listWidget->setVisible(visible);
    if (!visible)
        m_listWidget->clearRows();
    m_content->setStyleSheet(visible ? QStringLiteral("border:0px solid #222")
                                     : QStringLiteral("border:1px solid #222"));
}

void GroupAddrDockWidget::setPanel(Panel_S panel)
{
    m_panel = panel;
    m_listWidget->setPanel(panel);
    update();
}

void GroupAddrDockWidget::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
    emit windowHidden(QStringLiteral("GroupAddrDockWidget"));
}
