#include "app/openeditors.h"

#include "fields/fieldcheck.h"
#include "platform/logging.h"
#include "tree/propertydelegate.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QList>
#include <QPointer>

namespace {

struct OpenEditor
{
    QPointer<QAbstractItemView> view;
    QPersistentModelIndex index;
    QPointer<QWidget> editor;
};

void collectEditors(QAbstractItemView *view, const QModelIndex &parent, QList<OpenEditor> &found)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            if (QWidget *editor = view->indexWidget(index))
                found.append({view, index, editor});
            if (column == 0 && model->hasChildren(index))
                collectEditors(view, index, found);
        }
    }
}

// A view in the window or in one of its docks, also a dock torn off into a window of its
// own; not a view of a window it opened (a setting dialog).
bool isViewOf(const QWidget *view, const QWidget *window)
{
    for (const QWidget *around = view; around; around = around->parentWidget()) {
        if (around == window)
            return true;
        if (around->isWindow() && !qobject_cast<const QDockWidget *>(around))
            return false;
    }
    return false;
}

// An in-place editor is a widget on the view's viewport. A view without one edits nothing,
// and its rows are not walked: the group address list holds thousands, and every command
// asks.
bool mayHoldEditor(const QAbstractItemView *view)
{
    return view->model() && view->viewport()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<OpenEditor> openEditors(QWidget *window)
{
    QList<OpenEditor> found;
    const QList<QAbstractItemView *> views = window->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        if (isViewOf(view, window) && mayHoldEditor(view))
            collectEditors(view, QModelIndex(), found);
    }
    return found;
}

} // namespace

namespace OpenEditors {

bool commit(QWidget *window, bool *committed)
{
    if (committed)
        *committed = false;
    const QList<OpenEditor> editors = openEditors(window);
    // Every text is checked before any is committed: a refusal leaves all of them as typed.
    for (const OpenEditor &open : editors) {
        // Only the property tree's editors refuse a text; the page list takes any name.
        auto *checked = qobject_cast<PropertyDelegate *>(open.view->itemDelegateForIndex(open.index));
        if (!checked)
            continue;
        const Fields::Refusal refused = checked->refusal(open.editor, open.index);
        if (!refused.text.isEmpty()) {
            qCDebug(lcApp) << "open editor refused:" << refused.text;
            // The refusal in place says how to go on, as every refusal of the row does.
            open.view->scrollTo(open.index);
            checked->refuseInPlace(open.editor, window, refused);
            return false;
        }
    }
    for (const OpenEditor &open : editors) {
        // A commit may take another view's rows, and their editors, away.
        if (!open.view || !open.editor || !open.index.isValid())
            continue;
        QAbstractItemDelegate *delegate = open.view->itemDelegateForIndex(open.index);
        qCDebug(lcApp) << "open editor committed at" << open.index;
        // What Return makes the delegate send.
        emit delegate->commitData(open.editor);
        emit delegate->closeEditor(open.editor, QAbstractItemDelegate::SubmitModelCache);
        if (committed)
            *committed = true;
    }
    return true;
}

void discard(QWidget *window)
{
    const QList<OpenEditor> editors = openEditors(window);
    for (const OpenEditor &open : editors) {
        if (open.view && open.editor && open.index.isValid())
            emit open.view->itemDelegateForIndex(open.index)->closeEditor(open.editor);
    }
}

} // namespace OpenEditors
