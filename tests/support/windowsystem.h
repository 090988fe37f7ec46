#pragma once

// Input as the window system delivers it. A click at a point of the screen goes to the
// topmost window there that takes input (a tooltip or popup lies above every other window,
// the active window above the rest), and in that window to the widget under the point; keys
// go to the widget with the focus. A click or key sent straight to a widget reaches it even
// where another window lies over it or the focus is elsewhere, so it cannot show a window
// that takes a click meant for a field, nor text that lands in the wrong field. Also here:
// which controls of a window another window lying over it would hide.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace Testing {

// The window a press at the global point goes to, or null.
inline QWidget *windowAt(const QPoint &global)
{
    QWidget *found = nullptr;
    int foundRank = -1;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible() || !window->frameGeometry().contains(global)
            || window->windowFlags().testFlag(Qt::WindowTransparentForInput)) {
            continue;
        }
        const Qt::WindowType type = window->windowType();
        const int rank = type == Qt::ToolTip || type == Qt::Popup ? 2 : window->isActiveWindow() ? 1 : 0;
        if (rank > foundRank) {
            found = window;
            foundRank = rank;
        }
    }
    return found;
}

// Clicks at the global point; returns the widget that took the click, or null where no
// window of the program lies.
inline QWidget *clickAt(const QPoint &global)
{
    QWidget *window = windowAt(global);
    if (!window)
        return nullptr;
    QWidget *target = window->childAt(window->mapFromGlobal(global));
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFromGlobal(global));
    return target;
}

// Clicks where the installer sees the widget: in the middle of its part not scrolled away.
inline QWidget *clickOn(const QWidget *widget)
{
    return clickAt(widget->mapToGlobal(widget->visibleRegion().boundingRect().center()));
}

// The rectangles of a view's rows (and the rows below them that are expanded), in global
// coordinates; the view's empty part below its rows holds nothing.
inline void addRows(const QAbstractItemView *view, const QModelIndex &parent, QList<QRect> &rows)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; model && row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            const QRect shown = view->visualRect(index) & view->viewport()->rect();
            if (!shown.isEmpty())
                rows << QRect(view->viewport()->mapToGlobal(shown.topLeft()), shown.size());
            if (column == 0)
                addRows(view, index, rows);
        }
    }
}

// The controls of a field's window (labels, fields, buttons, rows of lists), the field among
// them, that a window lying at the global rectangle would hide, named by their object names
// or texts. The widgets the field lies in are not counted.
inline QStringList controlsUnder(const QRect &global, const QWidget *field)
{
    QStringList covered;
    const QWidget *window = field->window();
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const bool control = qobject_cast<const QLabel *>(widget) || qobject_cast<const QLineEdit *>(widget)
            || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractButton *>(widget)
            || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
        if (!control || !widget->isVisible() || widget->window() != window || widget->isAncestorOf(field))
            continue;
        const auto *view = qobject_cast<const QAbstractItemView *>(widget);
        QList<QRect> parts;
        if (view && !qobject_cast<const QHeaderView *>(view)) {
            addRows(view, view->rootIndex(), parts);
        } else {
            const QRect shown = widget->visibleRegion().boundingRect();
            if (!shown.isEmpty())
                parts << QRect(widget->mapToGlobal(shown.topLeft()), shown.size());
        }
        const auto *label = qobject_cast<const QLabel *>(widget);
        if (label && label->text().isEmpty() && label->pixmap().isNull())
            continue;
        for (const QRect &part : parts) {
            if (global.intersects(part)) {
                covered << (widget->objectName().isEmpty() && label ? label->text() : widget->objectName());
                break;
            }
        }
    }
    return covered;
}

// Types the keys into whichever widget has the focus.
inline void typeKeys(const QString &keys)
{
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClicks(focus, keys);
}

} // namespace Testing
