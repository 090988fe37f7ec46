/*
 * Turns key presses and drops in the page list into signals for the editor: N asks for a new page,
 * Delete asks to remove one, and each finished drop asks for the rows to be refreshed.
 */
#include "app/pagelistwidget.h"

#include "platform/logging.h"

#include <QKeyEvent>

PageListWidget::PageListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

PageListWidget::~PageListWidget()
{
    qCDebug(lcApp) << "PageListWidget::~PageListWidget()";
}

void PageListWidget::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcApp) << event->key() << "page list widget";
    if (event->key() == Qt::Key_N)
        emit ePageAdd();
    else if (event->key() == Qt::Key_Delete)
        emit ePageDelete();
    // The list's own navigation and edit keys stay unused: renaming is by double click.
    QWidget::keyPressEvent(event);
}

void PageListWidget::dropEvent(QDropEvent *event)
{
    // The base drop moves the row first, so the refresh that follows reads the new order.
    QListWidget::dropEvent(event);
    emit eRefreshBox();
}

void PageListWidget::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
}

void PageListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
}
