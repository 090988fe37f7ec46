#pragma once

#include "model/panelrecord.h"

#include <QDockWidget>

class GroupAddrListWidget;

// The dock of the address list. Without a project the list is hidden and has no rows.
class GroupAddrDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    GroupAddrDockWidget(QWidget *parent, const Panel_S *panel);

    GroupAddrListWidget *listWidget() const { return m_listWidget; }
    // Removes the rows; the recorded addresses stay.
    void clearList();
    // Hiding also removes the rows and closes the entry forms still open.
    void setListVisible(bool visible);
    void setPanel(Panel_S panel);
    QWidget *content() const { return m_content; }

signals:
    void eAddGroupAddr(QString address, QString lenth, QString name);
    void windowHidden(QString name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Panel_S m_panel;
    QWidget *m_content;
    GroupAddrListWidget *m_listWidget;
};
