/*
 * The dock of the property tree. The constructor makes the content widget and the tree as children
 * of the dock, so viewTree() and content() return them from construction on.
 */
#pragma once

#include "app/mydockwidget.h"

class ViewTree;

// "Propertise window": the property rows of the selected control.
class ViewDockWidget : public MyDockWidget
{
    Q_OBJECT

public:
    ViewDockWidget(QWidget *parent, const Panel_S &panel);

    void setPanel(Panel_S panel);
    void setContentVisible(bool visible);
    void clearTree();
    ViewTree *viewTree() const { return m_viewTree; }
    QWidget *content() const { return m_content; }

signals:
    void eUpdateGroupAddrList(QString address, QString lenth, QString name);
    void eChangeItem();
    void windowHidden(QString name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_content;
    ViewTree *m_viewTree;
};
