/*
 * Declares the controls dock, which owns a content widget holding the control tree and hides
 * itself instead of closing.
 */
#pragma once

#include "app/mydockwidget.h"

class ControlTree;

// "Controls window": the palette of control kinds.
class ControlDockWidget : public MyDockWidget
{
    Q_OBJECT

public:
    ControlDockWidget(QWidget *parent, const Panel_S &panel);

    void setPanel(Panel_S panel);
    void setContentVisible(bool visible);
    ControlTree *controlTree() const { return m_controlTree; }
    QWidget *content() const { return m_content; }

signals:
    void windowHidden(QString name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Parent of the tree; setContentVisible sets its border.
    QWidget *m_content;
    ControlTree *m_controlTree;
};
