#include "tree/treelabels.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

namespace {

// The widest label of a column, its header included. Called through the base class, where
// the row measure is public.
int labelWidth(const QTreeWidget *tree, int column)
{
    const QAbstractItemView *view = tree;
    const int header = tree->isHeaderHidden() ? 0 : tree->header()->sectionSizeHint(column);
    return qMax(view->sizeHintForColumn(column), header);
}

} // namespace

void TreeLabels::fitColumns(QTreeWidget *tree)
{
    for (int column = 0; column + 1 < tree->columnCount(); ++column)
        tree->setColumnWidth(column, labelWidth(tree, column));
}

int TreeLabels::neededWidth(const QTreeWidget *tree)
{
    const int last = tree->columnCount() - 1;
    int width = 0;
    for (int column = 0; column < last; ++column)
        width += tree->columnWidth(column);
    // The last column holds values (a property's, an address's length), which may be long
    // and are not what is measured here, unless it is the only column. The header never
    // stretches it below its default size.
    const int lastLabel = last == 0 ? labelWidth(tree, last)
                                    : (tree->isHeaderHidden() ? 0 : tree->header()->sectionSizeHint(last));
    width += qMax(lastLabel, tree->header()->defaultSectionSize());
    const QMargins margins = tree->contentsMargins();
    return width + margins.left() + margins.right() + tree->verticalScrollBar()->sizeHint().width();
}

void TreeLabels::widenDock(QDockWidget *dock, const QTreeWidget *tree)
{
    const int frame = 2 * dock->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, dock);
    const int wanted = qMin(neededWidth(tree) + frame, dock->maximumWidth());
    if (wanted > dock->minimumWidth())
        dock->setMinimumWidth(wanted);
}
