#pragma once

#include <QListWidget>

// The list of page names: N adds a page, Delete removes the current one, and a row dragged
// to a new place asks the editor to renumber the pages.
class PageListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PageListWidget(QWidget *parent);
    ~PageListWidget() override;

signals:
    void ePageAdd();
    void ePageDelete();
    void eRefreshBox();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
