/*
 * Puts the address list in a dock that may not sit in any dock area, inside a margin-free content
 * widget whose border shows only while the list is hidden. The dock passes eAddGroupAddr on to the
 * list's sAddGroupAddr and passes panel changes on. A close only hides it, so the dock and its
 * list stay alive.
 */
#include "addresses/groupaddrdockwidget.h"

#include "addresses/groupaddrlistwidget.h"

#include <QCloseEvent>
#include <QHBoxLayout>

GroupAddrDockWidget::GroupAddrDockWidget(QWidget *parent, const Panel_S *panel)
    : QDockWidget(parent)
    , m_panel(*panel)
{
    setWindowTitle(tr("Group addr. window"));
    setAllowedAreas(Qt::NoDockWidgetArea);
    setMinimumWidth(200);
    m_listWidget = new GroupAddrListWidget(this, m_panel);
    m_content = new QWidget(this);
    auto *layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listWidget);
    setWidget(m_content);
    // Each address the dock is told to add reaches the list, which drops empty and already held
    // addresses.
    connect(this, &GroupAddrDockWidget::eAddGroupAddr, m_listWidget, &GroupAddrListWidget::sAddGroupAddr);
}

void GroupAddrDockWidget::clearList()
{
    m_listWidget->clearRows();
}

void GroupAddrDockWidget::setListVisible(bool visible)
{
    m_listWidget->setVisible(visible);
    if (!visible) {
        // Forms go first, while the rows they were opened for still exist.
        m_listWidget->closeForms();
        m_listWidget->clearRows();
    }
    // The 1 px border frames the empty dock while the list is hidden.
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
    // Ignoring the close keeps the widget alive. windowHidden tells listeners, by name, which
    // window went away.
    event->ignore();
    emit windowHidden(QStringLiteral("GroupAddrDockWidget"));
}
