/*
 * Keeps the project's pages as rows of a drag-sortable list, each row paired in a PageList with
 * its GraphicsScene, and turns clicks, renames, drags, adds and deletes into signals for the rest
 * of the program. m_pageList holds the pairs in creation order, while the list widget's rows give
 * the order shown and saved; refreshPages matches the two after each change, tells every scene its
 * dots and current flag, and reports moves against m_announcedRows. collectPages writes pages and
 * controls into a Page_S, and sSetAllPages rebuilds everything from one; m_pageCount stays within
 * PageRoom::pages.
 */
#include "app/pageeditwidget.h"

#include "app/pagelist.h"
#include "app/pagelistwidget.h"
#include "items/controlkinds.h"
#include "model/pageroom.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "scene/graphicsscene.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Collects, in list order, the node of each entry on the given page; *matched is only ever set to
// true, so a caller can gather it over several lists. Entries on pages 1, 2, 1 asked for page 1
// give two nodes and set it.
template<typename Record>
QList<Record> nodesOfPage(const QList<PageEntry<Record>> &list, int page, bool *matched = nullptr)
{
    QList<Record> nodes;
    for (const PageEntry<Record> &entry : list) {
        if (entry.page == page)
            nodes.append(entry.node);
    }
    if (matched && !nodes.isEmpty())
        *matched = true;
    return nodes;
}

// A copy of the list in reverse order.
template<typename T>
QList<T> reversed(const QList<T> &list)
{
    QList<T> result(list.crbegin(), list.crend());
    return result;
}

} // namespace

PageEditWidget::PageEditWidget(QWidget *parent, const Panel_S &panel)
    : QWidget(parent)
    , m_panel(panel)
{
    // InternalMove lets the user drag rows to reorder pages; the pages follow the new order only
    // once refreshPages runs.
    m_listWidget = new PageListWidget(this);
    m_listWidget->setStyleSheet(QStringLiteral("QListWidget{margin:0;padding:0px}"));
    m_listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listWidget->setDragEnabled(true);
    m_listWidget->viewport()->setAcceptDrops(true);
    m_listWidget->setDropIndicatorShown(true);
    m_listWidget->setDragDropMode(QAbstractItemView::InternalMove);

    setStyleSheet(QStringLiteral(
        "QListWidget::item{height:25px}QListWidget{margin:0px;border:2px groove gray;"
        "border-radius:10px;padding:2px 4px;background-color: qlineargradient(spread:pad, x1:0, "
        "y1:0, x2:1, y2:0, stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}"));

    m_addButton = new QPushButton(tr("Add"), this);
    m_deleteButton = new QPushButton(tr("Delete"), this);
    auto *buttons = new QVBoxLayout;
    buttons->setAlignment(Qt::AlignHCenter);
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_deleteButton);
    // The list spans grid rows 0 to 4; the buttons sit in row 2 of the second column, beside its
    // middle.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_listWidget, 0, 0, 5, 1);
    grid->addLayout(buttons, 2, 1);

    connect(m_addButton, &QPushButton::clicked, this, &PageEditWidget::sPageAdd);
    connect(m_deleteButton, &QPushButton::clicked, this, &PageEditWidget::sPageDelete);
    connect(m_listWidget, &QListWidget::itemClicked, this, &PageEditWidget::sListItemClick);
    // A click both shows the page and marks the project changed.
    connect(m_listWidget, &QListWidget::itemClicked, this, &PageEditWidget::sChangeNeedSave);
    connect(m_listWidget, &PageListWidget::eRefreshBox, this, &PageEditWidget::sRefreshBox);
    connect(m_listWidget, &PageListWidget::ePageAdd, this, &PageEditWidget::sPageAdd);
    connect(m_listWidget, &PageListWidget::ePageDelete, this, &PageEditWidget::sPageDelete);
    // itemChanged also fires while a row is being built, which is why addPage and clear block the
    // list's signals.
    connect(m_listWidget, &QListWidget::itemChanged, this, &PageEditWidget::sChangePageName);

    // Sets the starting state: no pages, only Add enabled, default text colour and background.
    clear();
}

PageEditWidget::~PageEditWidget()
{
    // Rows go with their pages; the list must not report renames while it empties.
    m_listWidget->blockSignals(true);
    qDeleteAll(m_pageList);
    m_pageList.clear();
    qCDebug(lcApp) << "PageEditWidget::~PageEditWidget()";
}

// Only scenes made later get the new panel; existing scenes keep the panel and background they
// were built with.
void PageEditWidget::setPanel(const Panel_S &panel)
{
    m_panel = panel;
    m_background = PanelParameter::instance()->defaultMainBg();
    update();
}

// Signals are blocked while the rows go, so nothing is reported as a rename; count, announced
// rows, colour and background return to their starting values. The paste flag is kept.
void PageEditWidget::clear()
{
    m_listWidget->blockSignals(true);
    qDeleteAll(m_pageList);
    m_pageList.clear();
    m_listWidget->clear();
    m_listWidget->blockSignals(false);
    m_announcedRows.clear();
    m_pageCount = 0;
    m_textColor = QStringLiteral("#ffffff");
    m_background = PanelParameter::instance()->defaultMainBg();
    m_addButton->setEnabled(true);
    m_deleteButton->setEnabled(false);
}

// Appends a row and its scene, the scene taking the current text colour, background and paste
// flag. The cap of PageRoom::pages is checked by the callers, not here.
GraphicsScene *PageEditWidget::addPage(const QString &name)
{
    // A new row must not reach sChangePageName as a rename while it is being built.
    m_listWidget->blockSignals(true);
    auto *row = new QListWidgetItem(name, m_listWidget, 0);
    // Editable so that the page name can be typed in place; the typed text reaches
    // sChangePageName.
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    m_listWidget->blockSignals(false);
    qCDebug(lcApp) << row->flags() << "add itemNew";

    auto *scene = new GraphicsScene(this, m_panel);
    qCDebug(lcApp) << "new graphics dscene";
    scene->setTextColor(m_textColor);
    scene->setPageName(name);
    scene->setBackground(m_background);
    scene->setPasteEnabled(m_pasteEnabled);

    connect(scene, &GraphicsScene::eDoubleClickUI, this, &PageEditWidget::eSecondSceneToShow);
    connect(scene, &GraphicsScene::eDoubleClickBgMusicList, this,
            &PageEditWidget::eBgMusicSecondSceneToShow);
    connect(scene, &GraphicsScene::ePressFocusUI, this, &PageEditWidget::eScenePressUI);
    connect(scene, &GraphicsScene::eClearFocus, this, &PageEditWidget::eSceneClearFocus);
    connect(scene, &GraphicsScene::eCopyUI, this, &PageEditWidget::eSceneCopyItem);
    connect(scene, &GraphicsScene::ePasterItem, this, &PageEditWidget::sScenePasterItemCommand);
    connect(scene, &GraphicsScene::eChange, this, &PageEditWidget::eChange);
    connect(scene, &GraphicsScene::eShowCurrentPage, this, &PageEditWidget::sShowCurrentPage);
    connect(scene, &GraphicsScene::eSetCurrentCataloguePageIcon, this,
            &PageEditWidget::eSetCataloguePageIcon);
    // Later colour changes reach every scene made so far through this connection.
    connect(this, &PageEditWidget::eChangeTextColor, scene, &GraphicsScene::sSetColor);

    auto *page = new PageList;
    page->setListItem(row);
    page->setScene(scene);
    m_pageList.append(page);
    // Announced at the end, where the new row sits, so the next refreshPages does not report an
    // add as a move.
    m_announcedRows.append(page);
    ++m_pageCount;
    qCDebug(lcApp) << "append list";
    return scene;
}

// A linear search; null for a null item or one that belongs to no page.
PageList *PageEditWidget::pageOfItem(const QListWidgetItem *item) const
{
    for (PageList *page : m_pageList) {
        if (page->listItem() == item)
            return page;
    }
    return nullptr;
}

// Null when the object is no page's scene, a null sender included.
PageList *PageEditWidget::pageOfScene(const QObject *scene) const
{
    for (PageList *page : m_pageList) {
        if (page->scene() == scene)
            return page;
    }
    return nullptr;
}

int PageEditWidget::rowOf(const PageList *page) const
{
    return m_listWidget->row(page->listItem());
}

// Null for a row out of range, since item() then returns null.
GraphicsScene *PageEditWidget::sceneAtRow(int row) const
{
    PageList *page = pageOfItem(m_listWidget->item(row));
    return page ? page->scene() : nullptr;
}

// Selects the row, announces the row that is now current and shows its scene.
void PageEditWidget::showRow(int row)
{
    m_listWidget->setCurrentRow(row);
    emit eSetCurrentPageNum(m_listWidget->currentRow());
    if (GraphicsScene *scene = sceneAtRow(row))
        emit eSceneToShow(scene);
}

void PageEditWidget::sPageAdd()
{
    // At the cap the click does nothing; the button is also disabled then.
    if (m_pageCount >= PageRoom::pages)
        return;
    // Named by the count before the add: with three pages the new one is "page 3". After a delete
    // a name may repeat an existing one.
    addPage(tr("page ") + QString::number(m_pageCount));
    if (m_pageCount >= PageRoom::pages)
        m_addButton->setEnabled(false);
    m_deleteButton->setEnabled(true);
    emit ePageNumFlag(true);
    // Only the first page is shown at once; later adds leave the current row as it is.
    if (m_pageCount == 1)
        showRow(0);
    emit epageAdd();
    refreshPages();
    // Told once the page is there: the project compares what a save would write.
    emit eChange();
}

void PageEditWidget::sPageDelete()
{
    qCDebug(lcApp) << "delete";
    // A refused text in the property tree would otherwise come up over the delete question,
    // and its control might go with the page.
    if (m_commitEditors && !m_commitEditors())
        return;
    PageList *page = pageOfItem(m_listWidget->currentItem());
    // No current row: nothing is deleted, the pages are only refreshed.
    if (!page) {
        refreshPages();
        return;
    }
    if (!deleteConfirmed(page))
        return;
    // Taken before the delete, as the row leaves the list together with its page.
    const int row = rowOf(page);
    const int rows = m_listWidget->count();

    m_pageList.removeOne(page);
    m_announcedRows.removeOne(page);
    m_listWidget->blockSignals(true);
    // Blocked so that the row going away is not reported as a rename.
    delete page;
    m_listWidget->blockSignals(false);

    // The row that followed the deleted one takes its place; after the last row, the row
    // before it.
    const int next = row < rows - 1 ? row : row - 1;
    // With three rows, deleting row 2 shows row 1; deleting the only row gives -1, and no row
    // stays current.
    if (next >= 0)
        showRow(next);
    else
        m_listWidget->setCurrentRow(-1);

    qCDebug(lcApp) << m_pageList.count();
    for (int i = 0; i < m_pageList.count(); ++i)
        qCDebug(lcApp) << m_pageList.at(i)->listItem()->text() << i;

    --m_pageCount;
    m_addButton->setEnabled(true);
    if (m_pageCount == 0) {
        emit ePageNumFlag(false);
        m_deleteButton->setEnabled(false);
    }
    // The row the page had, sent before refreshPages renumbers the rest.
    emit epageDelete(row);
    refreshPages();
    emit eChange();
}

int PageEditWidget::controlCount(const GraphicsScene *scene)
{
    // Counted as a save collects them, so the number is the number of controls that go.
    int count = 0;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        // An item counts once when visit accepts it as a control of some kind; other items are not
        // counted.
        if (ControlKinds::visit(item, [](auto *, const auto &) {}))
            ++count;
    }
    return count;
}

bool PageEditWidget::deleteConfirmed(const PageList *page)
{
    // A page and its controls go at once and there is no undo: only an empty page goes
    // without a question.
    const int controls = controlCount(page->scene());
    if (controls == 0)
        return true;
    Platform::Question question;
    question.title = tr("Delete the page");
    question.text = tr("Deleting the page \"%1\" also deletes every control on it.\n\n"
                       "Controls on the page: %2\n\nDelete the page?")
                        .arg(page->listItem()->text())
                        .arg(controls);
    question.buttonTexts = QStringList{tr("Delete the page"), tr("Keep the page")};
    question.warningIcon = true;
    // Any answer other than Yes keeps the page.
    return Platform::messages().ask(this, question) == Platform::Answer::Yes;
}

void PageEditWidget::sListItemClick(QListWidgetItem *item)
{
    // Focus is cleared first; then only the clicked page's scene is flagged current, shown and
    // announced by its row.
    emit eSceneClearFocus();
    for (PageList *page : m_pageList) {
        if (page->listItem() == item) {
            page->scene()->setCurrentPageFlag(true);
            emit eSceneToShow(page->scene());
            emit eSetCurrentPageNum(rowOf(page));
        } else {
            page->scene()->setCurrentPageFlag(false);
        }
    }
}

void PageEditWidget::sChangeNeedSave(QListWidgetItem *)
{
    emit eChange();
}

void PageEditWidget::sChangePageName(QListWidgetItem *item)
{
    // Rows that belong to no page are ignored.
    PageList *page = pageOfItem(item);
    if (!page)
        return;
    page->scene()->setPageName(item->text());
    emit eCurrentPageNameChanged(rowOf(page), item->text());
    // A rename is an edit a save writes: without the notice, Close and Quit would let the
    // new name go without a question until the next click marked the project.
    emit eChange();
}

void PageEditWidget::sRefreshBox()
{
    // Shows the current page, if any, then refreshes and marks the project changed.
    if (PageList *page = pageOfItem(m_listWidget->currentItem()))
        emit eSceneToShow(page->scene());
    refreshPages();
    emit eChange();
}

void PageEditWidget::sShowCurrentPage()
{
    qCDebug(lcApp) << "PageEditWidget::sShowCurrentPage";
    // Works only when a scene's signal calls it: otherwise no page matches and every page loses
    // its current flag.
    PageList *shown = pageOfScene(sender());
    for (PageList *page : m_pageList) {
        if (page == shown) {
            m_listWidget->setCurrentItem(page->listItem());
            page->scene()->setCurrentPageFlag(true);
            emit eSceneToShow(page->scene());
        } else {
            page->scene()->setCurrentPageFlag(false);
        }
    }
}

void PageEditWidget::sScenePasterItemCommand()
{
    // A sender that is not a GraphicsScene sends nothing.
    if (auto *scene = qobject_cast<GraphicsScene *>(sender()))
        emit eScenePasterItemCommand(scene);
}

void PageEditWidget::sChangeTextColor(QString str)
{
    // Kept for pages made later; existing scenes get it through the connection made in addPage.
    m_textColor = str;
    emit eChangeTextColor(str);
}

void PageEditWidget::sChangeBackground(QString str)
{
    // Applied to every page now and kept for pages made later.
    m_background = str;
    for (PageList *page : m_pageList)
        page->scene()->setBackground(str);
}

void PageEditWidget::sSetPasterFlag(bool state)
{
    // Applied to every page now and kept for pages made later.
    m_pasteEnabled = state;
    for (PageList *page : m_pageList)
        page->scene()->setPasteEnabled(state);
}

// Names and pages are slotted by their row, so the list sent is in row order whatever order
// m_pageList holds.
void PageEditWidget::refreshPages()
{
    QStringList names;
    for (int i = 0; i < m_pageCount; ++i)
        names << QString();
    emit eSceneClearFocus();

    QList<const PageList *> rows;
    for (int i = 0; i < m_pageCount; ++i)
        rows << nullptr;
    for (PageList *page : m_pageList) {
        const int row = rowOf(page);
        // Each scene learns the page count and its own row for its index dots.
        page->scene()->setPageIndexDots(m_pageCount, row);
        // A row outside the counted range is left out of the name and row lists.
        if (row >= 0 && row < names.size()) {
            names[row] = page->listItem()->text();
            rows[row] = page;
        }
    }
    const int current = m_listWidget->currentRow();
    for (PageList *page : m_pageList)
        page->scene()->setCurrentPageFlag(rowOf(page) == current);
    // Whoever keeps per-page data of the current page (the quick-navigation icon a drop
    // sets) must name it by its row as it is now: after a delete or a drag the row of the
    // page shown has changed without a click.
    emit eSetCurrentPageNum(current);

    // Compared one by one: Qt 6.4 compares empty pointer lists with a null memcmp.
    bool reordered = false;
    // Lists of different length are never reported as a move; the slots further down replace the
    // announced rows all the same.
    if (rows.size() == m_announcedRows.size()) {
        for (int i = 0; i < rows.size(); ++i)
            reordered = reordered || rows.at(i) != m_announcedRows.at(i);
    }
    if (reordered) {
        QList<int> previous;
        for (const PageList *page : rows)
            previous << m_announcedRows.indexOf(page);
        m_announcedRows = rows;
        emit ePageRowsMoved(previous);
    }
    m_announcedRows = rows;
    emit eCurrentPageNameListChanged(names);
}

void PageEditWidget::mouseReleaseEvent(QMouseEvent *event)
{
    qCDebug(lcApp) << "PageEditWidget::mouseReleaseEvent(QMouseEvent *event)";
    // A release on this widget refreshes the pages.
    refreshPages();
    QWidget::mouseReleaseEvent(event);
}

Page_S PageEditWidget::collectPages() const
{
    Page_S pages;

    // Pages in row order: the order the user sees, dragged or not, is the order saved.
    for (int row = 0; row < m_listWidget->count(); ++row) {
        const PageList *page = pageOfItem(m_listWidget->item(row));
        if (!page)
            continue;
        GraphicsScene *scene = page->scene();
        // Page numbers are rows counted from 1: the top row is page 1.
        const int number = row + 1;
        PageInfo_S info;
        info.page_number = number;
        info.page_name = page->listItem()->text();
        info.layout = scene->layoutIndex();
        info.divideLine = scene->divideLineOption();
        info.divideGrid = scene->divideGridOption();
        info.divideCycle = scene->divideCycleOption();
        info.divideBlock = scene->divideBlockOption();
        info.colorBlock = scene->divideColorBlockOption();
        pages.page_l.append(info);

        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            // Each item visit accepts goes, with the page number, into the Page_S list of its
            // kind; other items are not saved.
            ControlKinds::visit(item, [&pages, number](auto *control, const auto &kind) {
                (pages.*kind.pageList).append({number, control->m_parameter});
            });
        }
    }
    // The scene lists its items topmost first; reversed, each page's simple controls come
    // in the order they were created, which is the order the rebuild stacks them again.
    ControlKinds::forEach([&pages](const auto &kind) {
        // Kinds that fill the page keep the scene's order.
        if (!kind.fillsPage())
            pages.*kind.pageList = reversed(pages.*kind.pageList);
    });
    qCDebug(lcApp) << "pages.switch_l" << pages.switch_l.count();
    return pages;
}

void PageEditWidget::sSetAllPages(Page_S *page_s)
{
    // An opened project arrives after the previous one was closed, so the editor is empty;
    // should pages remain, they go, or the count would no longer match the rows.
    m_listWidget->blockSignals(true);
    qDeleteAll(m_pageList);
    m_pageList.clear();
    m_listWidget->clear();
    m_listWidget->blockSignals(false);
    m_announcedRows.clear();
    m_pageCount = 0;

    // Pages are rebuilt in the order of their numbers, which is the row order they were
    // saved in.
    QList<PageInfo_S> infos = page_s->page_l;
    std::stable_sort(infos.begin(), infos.end(), [](const PageInfo_S &a, const PageInfo_S &b) {
        return a.page_number < b.page_number;
    });
    // Numbers only order the rows and find their controls: pages numbered 1 and 3 become rows 0
    // and 1 and are saved as pages 1 and 2.
    for (const PageInfo_S &info : infos) {
        bool fullPage = false;
        PageItemLists lists;
        // Every kind's entries for this page number go into the lists; only a kind that fills the
        // page can set fullPage.
        ControlKinds::forEach([&](const auto &kind) {
            lists.*kind.pageItems = nodesOfPage(page_s->*kind.pageList, info.page_number,
                                                kind.fillsPage() ? &fullPage : nullptr);
        });

        GraphicsScene *scene = addPage(info.page_name);
        // The controls are built first, then the layout and the divide options are set on the
        // scene.
        scene->buildItems(lists);
        scene->setLayoutIndex(info.layout);
        scene->setDivideLineOption(info.divideLine);
        scene->setDivideGridOption(info.divideGrid);
        scene->setDivideCycleOption(info.divideCycle);
        scene->setDivideBlockOption(info.divideBlock);
        scene->setDivideColorBlockOption(info.colorBlock);
        // A page with any full-page control gets the large-icon flag.
        if (fullPage)
            scene->setLargeIconFlag(true);
    }
    // Buttons follow the rebuilt count: Add disabled at the cap, Delete enabled from one page on.
    if (m_pageCount >= PageRoom::pages)
        m_addButton->setEnabled(false);
    m_deleteButton->setEnabled(m_pageCount >= 1);
    if (m_pageCount >= 1)
        emit ePageNumFlag(true);
    // No eChange is sent: the rebuilt project counts as unchanged.
    emit eSetAllPagesOk();
    refreshPages();
    qCDebug(lcApp) << "PageEditWidget::sSetAllPages" << m_pageCount;
    // The first row is shown whenever any page was rebuilt.
    if (m_pageCount >= 1)
        showRow(0);
}
