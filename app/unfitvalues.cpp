#include "app/unfitvalues.h"

#include "app/pageeditwidget.h"
#include "app/pagelistwidget.h"
#include "items/controlkinds.h"
#include "model/fieldranges.h"
#include "platform/logging.h"
#include "scene/graphicsscene.h"
#include "tree/viewtree.h"

#include <algorithm>

namespace {

bool holdsUnfitValue(QGraphicsItem *item, int panelType)
{
    bool unfit = false;
    ControlKinds::visit(item, [&unfit, panelType](auto *control, const ControlKind &) {
        const QList<FieldRanges::BoundValue> bound =
            FieldRanges::boundValues(std::as_const(control->m_parameter), panelType);
        unfit = std::any_of(bound.cbegin(), bound.cend(), [](const FieldRanges::BoundValue &b) { return !b.fits(); });
    });
    return unfit;
}

} // namespace

namespace UnfitValues {

bool accept(PageEditWidget *pages, ViewTree *tree, QWidget *window)
{
    if (!pages || !tree)
        return true;
    QListWidget *list = pages->listWidget();
    for (int row = 0; row < list->count(); ++row) {
        GraphicsScene *page = pages->sceneAtRow(row);
        if (!page)
            continue;
        // Every control of the page, as a save collects them, in the order they were placed.
        const QList<QGraphicsItem *> items = page->items(Qt::AscendingOrder);
        for (QGraphicsItem *item : items) {
            if (!holdsUnfitValue(item, page->panel().panel_type))
                continue;
            qCDebug(lcApp) << "unfit value on page" << row << "in a control of type" << item->type();
            // Where a click on the page's row and then on the control would lead.
            list->setCurrentRow(row);
            pages->sListItemClick(list->item(row));
            page->markFocusItem(item);
            if (tree->refuseUnfitValue(item, window))
                return false;
        }
    }
    return true;
}

} // namespace UnfitValues
