#include "app/unfitvalues.h"

#include "app/pageeditwidget.h"
#include "app/pagelistwidget.h"
#include "fields/fieldtexts.h"
#include "items/controlkinds.h"
#include "items/curtainui.h"
#include "model/controlrules.h"
#include "model/fieldranges.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "scene/graphicsscene.h"
#include "tree/viewtree.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A KNX curtain whose length is not the one its button type sends: a slider stored so is
// read back with its own length, and the next save writes another file.
bool holdsAnotherLength(QGraphicsItem *item, int panelType)
{
    auto *curtain = qgraphicsitem_cast<CurtainUI *>(item);
    return curtain && BusFormat::isKnx(panelType) && !ControlRules::Curtain::holdsLengthInUse(curtain->m_parameter);
}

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
            if (holdsAnotherLength(item, page->panel().panel_type)) {
                qCWarning(lcApp) << "a curtain holds a length its button type does not send, on page" << row;
                list->setCurrentRow(row);
                pages->sListItemClick(list->item(row));
                page->markFocusItem(item);
                tree->sViewUI(item);
                Platform::messages().information(
                    window, FieldTexts::numberTitle(),
                    QCoreApplication::translate(
                        "UnfitValues",
                        "The length of a curtain on the page \"%1\" is not the one byte that its "
                        "button type, the slider, sends. In the property tree, choose buttons "
                        "as its button type and then the slider again, then save again.")
                        .arg(page->pageName()));
                return false;
            }
            if (!holdsUnfitValue(item, page->panel().panel_type))
                continue;
            qCDebug(lcApp) << "unfit value on page" << row << "in a control of type" << item->type();
            // Where a click on the page's row and then on the control would lead.
            list->setCurrentRow(row);
            pages->sListItemClick(list->item(row));
            page->markFocusItem(item);
            if (tree->refuseUnfitValue(item, window))
                return false;
            // The tree could not show the row (it cannot be that the two disagree on which
            // values are bound, but a save must never go on past one): stopped all the same,
            // and said.
            qCWarning(lcApp) << "a value its length cannot carry that the tree does not show, on page" << row;
            Platform::messages().information(
                window, FieldTexts::numberTitle(),
                QCoreApplication::translate("UnfitValues",
                                            "A control on page %1 holds a value its length cannot carry. Put the "
                                            "value or the length right in the property tree, then save again.")
                    .arg(page->pageName()));
            return false;
        }
    }
    return true;
}

} // namespace UnfitValues
