/*
 * One editor page of a panel: it draws the background, status bar, divide overlay, focus handles
 * and layout guides, places controls dragged from the palette, and runs the context-menu copy,
 * cut, paste and delete. Every control is made by create, which calls wireItem to link it to the
 * page, and then appendItem adds it to m_items_list; each entry's m_listIndex is kept equal to its
 * position by appendItem, forgetItem and ShiftOut_ItemList. The values in the anonymous namespace
 * are shared by all scenes, and their setters repaint every scene in liveScenes. Grid controls
 * snap to anchors of the current cell in UiPointSetClass's layout unless the custom layout is
 * chosen. A page holds either one full-page control (m_largeIcon) or grid controls up to
 * PageRoom's limit.
 */
#include "scene/graphicsscene.h"

#include "items/controlkinds.h"
#include "items/nodeui.h"
#include "items/pagerequests.h"
#include "model/busformat.h"
#include "model/pageroom.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "scene/bgmusicsecondscene.h"
#include "scene/boxgroupitem.h"
#include "scene/sceneheadernameui.h"
#include "scene/sceneheadertimeui.h"
#include "scene/secondscene.h"

#include <QAction>
#include <QColor>
#include <QCursor>
#include <QDataStream>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QIODevice>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

#include <algorithm>

// MIME format the palette's drags carry; drags without it are passed to the base class and place
// nothing.
const char *const GraphicsScene::paletteMimeType = "application/x-dnditemdata";

namespace {

// Shared by every scene: whether drawBackground adds the divide overlay.
bool divideEnabledFlag = true;
// Divide style 0-4, shared by all pages; it picks the overlay folder and which m_divide* option is
// used.
int divideStyleValue = 0;
bool refreshFlag = true;
// Set to 1 when a full-page control is placed or pressed, and 0 when a grid kind is dropped;
// drawForeground adds extra handles when it is 1.
int fullPageMarkValue = 0;
// List index of the item whose context menu opened last; ShiftOut_ItemList removes the entry at
// this index.
int currentItemListIndexValue = 0;
// Scenes that are constructed and not yet destroyed, so the static setters can repaint all pages.
QList<GraphicsScene *> liveScenes;

// Bottom-right lies above and left of top-left, so isValid() is false: it stands for no move
// highlight and no focus frame.
const QRect noRect(QPoint(0, 0), QPoint(-1, -1));

} // namespace

// The curtain and music items own sub-pages that this editor builds; they learn how before
// the first page exists.
static void installSubPageFactories()
{
    // However many scenes are built, the factories are installed once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    CurtainUI::setSubPageFactory([](Curtain_S *record) -> CurtainSubPage * {
        return new SecondScene(record);
    });
    BgMusicUI::setSubPageFactory([](const Background_Music &record) -> SubPage * {
        return new BgMusicSecondScene(record);
    });
}

GraphicsScene::GraphicsScene(QObject *parent, const Panel_S &panel)
    : QGraphicsScene(parent), m_panel(panel), m_moveRect(noRect), m_focusRect(noRect)
{
    installSubPageFactories();
    // Registered first, so the static setters below can repaint this scene.
    liveScenes.append(this);
    // Items send page requests through this object; its signals are forwarded as this scene's own.
    m_requests = new PageRequests(this);
    connect(m_requests, &PageRequests::eShowCurrentPage, this, &GraphicsScene::eShowCurrentPage);
    connect(m_requests, &PageRequests::ePressFocusUI, this, &GraphicsScene::ePressFocusUI);
    connect(m_requests, &PageRequests::eClearFocus, this, &GraphicsScene::eClearFocus);
    // A sub-page request is dispatched by the sub-page's type; any other scene type is ignored.
    connect(m_requests, &PageRequests::eShowSubPage, this, [this](QGraphicsScene *sub) {
        if (auto *curtainPage = qobject_cast<SecondScene *>(sub))
            sSecondSceneDoubleClick(curtainPage);
        else if (auto *musicPage = qobject_cast<BgMusicSecondScene *>(sub))
            emit eDoubleClickBgMusicList(musicPage);
    });
    setSceneRefreshFlag(true);
    m_items_list.clear();
    m_layoutIndex = 0;

    const PanelParameter *catalogue = PanelParameter::instance();
    // Each divide style starts at the catalogue's first choice for it; a style with no choices
    // gives an empty value and so 0.
    int *options[] = {&m_divideLine, &m_divideGrid, &m_divideCycle, &m_divideBlock,
                      &m_divideColorBlock};
    for (int mode = 0; mode < 5; ++mode) {
        *options[mode] = catalogue->divideChoices(mode, 0).value(0).toInt();
    }

    const int width = m_panel.panel_size.width();
    const int height = m_panel.panel_size.height();
    setSceneRect(0, 0, width, height);
    // Only the path is stored here; drawBackground decodes the picture.
    setBackground(catalogue->defaultMainBg());

    const QRect pageRect(0, 0, width, height);
    m_headerName = new SceneHeaderNameUI(pageRect);
    m_headerName->setPos(catalogue->headerNamePos());
    addItem(m_headerName);
    connect(this, &GraphicsScene::eChangeTextColor, m_headerName, &SceneHeaderNameUI::sChangeTextColor);

    m_headerTime = new SceneHeaderTimeUI(pageRect, m_panel);
    m_headerTime->setPos(catalogue->headerTimePos());
    addItem(m_headerTime);
    connect(this, &GraphicsScene::eChangeTextColor, m_headerTime, &SceneHeaderTimeUI::sChangeTextColor);
    connect(m_headerTime, &SceneHeaderTimeUI::eUpdate, this, &GraphicsScene::sUpdate);

    m_pageDots = new BoxGroupItem(10, 2, m_panel);
    addItem(m_pageDots);
    const QSize size = m_panel.panel_size;
    // At these two panel sizes the page dots are hidden.
    if (size == QSize(800, 480) || size == QSize(1024, 600))
        m_pageDots->hide();
    m_pageDots->setPos(catalogue->pageBottomPos());

    // White text until setTextColor is given another valid colour; wireItem passes this colour to
    // each new item.
    m_textColor = QStringLiteral("#ffffff");
    qCDebug(lcScene) << "add graphicsscene**********************************";
    qCDebug(lcScene) << "m_Background_file_path:" << m_Background_file_path;
}

GraphicsScene::~GraphicsScene()
{
    // Removed first, so a static setter never repaints a scene that is being destroyed.
    liveScenes.removeAll(this);
    delete m_headerName;
    delete m_headerTime;
    delete m_pageDots;
    m_headerName = nullptr;
    m_headerTime = nullptr;
    m_pageDots = nullptr;
    // The page items go now, while this scene's lists still exist for their deletion
    // notices; the base class would delete them only after those lists are gone.
    clear();
}

// Maps a divide style 0-4 to the option chosen for it; any other style gives -1.
int GraphicsScene::divideOption(int style) const
{
    switch (style) {
    case 0: return m_divideLine;
    case 1: return m_divideGrid;
    case 2: return m_divideCycle;
    case 3: return m_divideBlock;
    case 4: return m_divideColorBlock;
    default: return -1;
    }
}

// Stores each item's present position into its record through storeItemPos, which also marks it,
// so the focus frame ends on the last grid item in the list.
void GraphicsScene::setItemsList(const QList<NodeUI *> &list)
{
    m_items_list = list;
    for (NodeUI *item : list)
        storeItemPos(item, item->pos());
}

void GraphicsScene::storeItemPos(NodeUI *item, const QPointF &pos)
{
    // Only grid controls keep their position in the record; a full-page or unknown kind stands at
    // a fixed place, so nothing is stored and it is not marked.
    const ControlKind *kind = ControlKinds::ofType(item->type());
    if (!kind || kind->fillsPage())
        return;
    item->setRecordPos(pos);
    markFocusItem(item);
}

void GraphicsScene::updatePanel(const Panel_S &panel)
{
    // The stored panel changes only with its type; then the background resets to the catalogue
    // default, otherwise the current one is redrawn.
    if (panel.panel_type != m_panel.panel_type) {
        m_panel = panel;
        m_Background_file_path = PanelParameter::instance()->defaultMainBg();
    }
    setBackground(m_Background_file_path);
}

// ---- factories ---------------------------------------------------------------------------

void GraphicsScene::wireItem(NodeUI *item, const QPointF &pos)
{
    // Called by create for every item, built new or loaded.
    item->setPos(pos);
    item->setTextColor(m_textColor);
    addItem(item);
    // Focus goes to the newest item because sCopyUI and the mouse handlers act on focusItem().
    item->setFocus(Qt::OtherFocusReason);
    // Through NodeUI: the curtain's own ePressUI(QGraphicsItem *) hides the parameterless
    // one its handlers emit.
    connect(item, &NodeUI::ePressUI, this, &GraphicsScene::sPressUI);
    // Copy is raised by the item and answered by sCopyUI, which reads the focused item.
    connect(item, &NodeUI::eCopyUI, this, &GraphicsScene::sCopyUI);
    connect(item, &NodeUI::eChange, this, &GraphicsScene::eChange);
    connect(this, &GraphicsScene::eChangeTextColor, item, &NodeUI::sChangeTextColor);
    connect(item, &NodeUI::eUpdate, this, &GraphicsScene::sUpdate);
    // Gives the item the page's request channel, whose signals the constructor forwards.
    item->connectPage(m_requests);
    // Edits on a curtain's sub-page change the curtain's record: the project changed.
    if (auto *sub = qobject_cast<SecondScene *>(item->secondScene()))
        connect(sub, &SecondScene::eChange, this, &GraphicsScene::eChange);

    // Deletion notice: whatever deletes the item (Cut, Delete, the page), this scene stops
    // naming it. Only the pointer values are compared; the item is not touched any more.
    QGraphicsItem *graphicsItem = item;
    connect(item, &QObject::destroyed, this, [this, item, graphicsItem]() {
        forgetItem(item, graphicsItem);
    });
}

// Clears m_pressedItem when it named the item, then removes the entry and renumbers the entries
// after it: in [a,b,c] with b gone, c's m_listIndex becomes 1. An item no longer listed only
// clears m_pressedItem.
void GraphicsScene::forgetItem(NodeUI *item, QGraphicsItem *graphicsItem)
{
    if (m_pressedItem == graphicsItem)
        m_pressedItem = nullptr;
    const int index = m_items_list.indexOf(item);
    if (index < 0)
        return;
    m_items_list.removeAt(index);
    for (int i = index; i < m_items_list.size(); ++i)
        m_items_list.at(i)->m_listIndex = i;
}

void GraphicsScene::appendItem(NodeUI *item)
{
    // The first item gets index 0, the second 1, so m_listIndex always matches the position on
    // append.
    m_items_list.append(item);
    item->m_listIndex = int(m_items_list.size()) - 1;
}

NodeUI *GraphicsScene::create(const ControlKind &kind, const QPointF &pos)
{
    NodeUI *item = kind.create(m_panel);
    // A full-page kind ignores pos and stands at the catalogue position reached through the kind's
    // PanelParameter member pointer.
    wireItem(item, kind.fillsPage() ? (PanelParameter::instance()->*kind.fixedPos)() : pos);
    return item;
}

NodeUI *GraphicsScene::createOfType(int type, const QPointF &pos)
{
    const ControlKind *kind = ControlKinds::ofType(type);
    // An unknown type creates nothing and gives nullptr.
    return kind ? create(*kind, pos) : nullptr;
}

// ---- snapping and focus ------------------------------------------------------------------

QPointF GraphicsScene::pointFromText(const QString &text)
{
    // Anchor text is "x/y", or one number used for both: "120/40" gives (120,40), "50" gives
    // (50,50), and text starting with a slash gives the origin.
    const int slash = int(text.indexOf(QLatin1Char('/')));
    if (slash == 0)
        return QPointF(0, 0);
    if (slash < 0) {
        const int v = text.toInt();
        return QPointF(v, v);
    }
    return QPointF(text.left(slash).toInt(), text.mid(slash + 1).toInt());
}

bool GraphicsScene::isCustomLayout() const
{
    // The last layout is the custom one, in which items stay where they are put.
    return UiPointSetClass::instance()->m_currentIndex == PanelParameter::instance()->layoutCount() - 1;
}

QString GraphicsScene::anchorOfCurrentCell() const
{
    // Each layout pattern is a comma-separated list of anchors, one per cell, and cells count from
    // 1: cell 2 of "0/0,200/0" gives "200/0".
    const UiPointSetClass *grid = UiPointSetClass::instance();
    const QStringList patterns = PanelParameter::instance()->layoutPositionList();
    const int index = grid->m_currentIndex;
    if (index < 0 || index >= patterns.size())
        return QString();
    const QStringList anchors = patterns.at(index).split(QLatin1Char(','));
    const int cell = grid->m_location.m_currentCell;
    // A cell without an anchor leaves the item where it is.
    if (cell < 1 || cell > anchors.size())
        return QString();
    return anchors.at(cell - 1);
}

QPointF GraphicsScene::snapToLayout(QGraphicsItem *item)
{
    // Uses the current cell that a drag or move set earlier; returns the item's position, which
    // callers store in the record.
    if (!isCustomLayout()) {
        const QString anchor = anchorOfCurrentCell();
        if (!anchor.isEmpty())
            item->setPos(pointFromText(anchor));
    }
    return item->pos();
}

QPointF GraphicsScene::snapPointToLayout(const QPointF &point)
{
    // The point's coordinates are truncated to set the shared current cell, so later snaps use
    // this cell too.
    if (isCustomLayout())
        return point;
    UiPointSetClass::instance()->m_location.setCurrentCellAt(QPointF(int(point.x()), int(point.y())));
    const QString anchor = anchorOfCurrentCell();
    // A cell without an anchor keeps the point as given.
    return anchor.isEmpty() ? point : pointFromText(anchor);
}

void GraphicsScene::markFocusItem(QGraphicsItem *item)
{
    m_focusShown = true;
    const int left = int(item->scenePos().x());
    const int top = int(item->scenePos().y());
    const QRectF bounds = item->boundingRect();
    // The frame is the item's scene position plus its bounding size, rounded; drawForeground draws
    // the handles around it.
    m_focusRect = QRect(left, top, qRound(bounds.width()), qRound(bounds.height()));
    update();
    emit ePressFocusUI(item);
}

void GraphicsScene::sPressUI()
{
    // The sender is the pressing item; a sender that is not a NodeUI marks nothing.
    if (auto *item = dynamic_cast<NodeUI *>(sender()))
        markFocusItem(item);
}

void GraphicsScene::sClearFocus()
{
    m_focusShown = false;
    // The invalid rectangle stands for no frame.
    m_focusRect = noRect;
    update();
    emit eClearFocus();
}

bool GraphicsScene::holdsFullPageControl() const
{
    // A flag set by a drop, paste or press counts as well as any listed item of a full-page kind.
    return m_largeIcon || std::any_of(m_items_list.cbegin(), m_items_list.cend(), [](const NodeUI *item) {
               return ControlKinds::fillsPage(item->type());
           });
}

int GraphicsScene::gridControlCount() const
{
    // Counts every item in the scene, not only the list; items of no known kind and full-page
    // kinds are not counted.
    const QList<QGraphicsItem *> all = items();
    return int(std::count_if(all.cbegin(), all.cend(), [](const QGraphicsItem *item) {
        const ControlKind *kind = ControlKinds::ofType(item->type());
        return kind && !kind->fillsPage();
    }));
}

void GraphicsScene::showRefusal()
{
    // Two reasons keep a control off a page; the installer is told the one that holds.
    const QString reason = holdsFullPageControl()
        ? tr("This page already holds a control that fills the page.\nPlease add another page for it.")
        : tr("A control that fills the page needs a page of its own, and this page already holds "
             "other controls.\nPlease add another page for it.");
    Platform::messages().information(nullptr, tr("Warning"), reason);
}

bool GraphicsScene::acceptsKind(const ControlKind &kind)
{
    // The kind is checked against the panel type before any room check, so this message comes
    // first.
    if (!kind.storedFor(m_panel.panel_type)) {
        // A catalogue may still offer such a kind; placed, it would be lost on save.
        Platform::messages().information(
            nullptr, tr("Warning"),
            tr("An RS485 panel cannot store the %1 control.\nUse it on a KNX panel.").arg(kind.translatedLabel()));
        return false;
    }
    // A full-page kind needs an empty list; a grid kind needs the page not flagged as full-page.
    if (kind.fillsPage() ? !m_items_list.isEmpty() : m_largeIcon) {
        showRefusal();
        return false;
    }
    // A control taken beyond what a page holds would be saved, and the next open would keep
    // only as many as a page holds: it, or one placed long before, would be lost.
    if (!kind.fillsPage() && !PageRoom::takesGridControl(gridControlCount())) {
        Platform::messages().information(nullptr, tr("Warning"),
                                         tr("The page \"%1\" already holds %n controls, as many as a page can hold.\n"
                                            "Delete a control on it, or put this one on another page.",
                                            nullptr, PageRoom::gridControls)
                                             .arg(m_pageName));
        return false;
    }
    return true;
}

void GraphicsScene::placeDropped(const ControlKind &kind, const QPointF &dropPoint)
{
    // create puts a full-page kind at its fixed place; a grid kind starts at the drop point.
    NodeUI *item = create(kind, dropPoint);
    m_pressedItem = item;
    // Defaults are set before updatePos and before the snap, so the record holds them when it is
    // stored.
    item->setPaletteDefaults();
    item->updatePos();
    if (kind.fillsPage()) {
        m_largeIcon = true;
        // The shared mark adds the full-page handles in drawForeground.
        fullPageMarkValue = 1;
    } else {
        // A grid control snaps to the cell dragMoveEvent last set, and that position goes into the
        // record.
        item->setRecordPos(snapToLayout(item));
    }
    // Marked once the control stands where it stays: the mark shows the control's rows in
    // the property tree, which must show the place that is saved, not the drop point.
    markFocusItem(item);
    appendItem(item);
    // Only non-KNX panels pass a full-page kind's icon to the catalogue page, and only if the kind
    // has one.
    if (kind.fillsPage() && !BusFormat::isKnx(m_panel.panel_type) && kind.catalogueIcon)
        emit eSetCurrentCataloguePageIcon(QLatin1String(kind.catalogueIcon));
    emit eChange();
}

// ---- drag and drop -----------------------------------------------------------------------

void GraphicsScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(paletteMimeType))) {
        event->accept();
        update();
        // The layout guides in drawForeground show while a palette drag is over the page.
        m_placing = true;
        qCDebug(lcScene) << "dragEnterEvent" << m_panel.panel_size << m_panel.panel_type;
    } else {
        event->ignore();
        QGraphicsScene::dragEnterEvent(event);
    }
}

void GraphicsScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // A leftover move highlight is cleared at each drag step.
    m_moveRect = noRect;
    update();
    if (event->mimeData()->hasFormat(QLatin1String(paletteMimeType))) {
        event->accept();
        const QPointF p = event->scenePos();
        // The current cell follows the cursor, truncated to whole numbers; placeDropped snaps to
        // it.
        UiPointSetClass::instance()->m_location.setCurrentCellAt(QPointF(int(p.x()), int(p.y())));
    } else {
        event->ignore();
        qCDebug(lcScene) << "GraphicsScene::dragMoveEvent focusItem:" << focusItem();
        QGraphicsScene::dragMoveEvent(event);
    }
}

void GraphicsScene::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    // The guides stop once the drag leaves.
    m_placing = false;
    qCDebug(lcScene) << "GraphicsScene::dragLeaveEvent";
    update();
    QGraphicsScene::dragLeaveEvent(event);
}

void GraphicsScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(paletteMimeType))) {
        event->ignore();
        QGraphicsScene::dropEvent(event);
        update();
        return;
    }
    m_placing = false;

    // The fields are read in the order the palette writes them: icon path, group, kind text and
    // number.
    QByteArray data = event->mimeData()->data(QLatin1String(paletteMimeType));
    QDataStream stream(&data, QIODevice::ReadOnly);
    // The palette writes the Qt 4.8 stream form; reading it so keeps the bytes' meaning.
    stream.setVersion(QDataStream::Qt_4_8);
    QString iconPath;
    QString group;
    QString kind;
    qint32 number = 0;
    stream >> iconPath >> group >> kind >> number;
    // Backslashes become slashes, so texts written with either separator compare the same.
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    kind.replace(QLatin1Char('\\'), QLatin1Char('/'));
    qCDebug(lcScene) << iconPath << group << kind << number;

    const QPixmap icon(iconPath);
    const int w = icon.width();
    const int h = icon.height();
    const QPointF cursor = event->scenePos();
    // The icon's centre goes under the cursor: a cursor at (300,200) with a 100x60 icon gives
    // (250,170).
    const QPointF dropPoint(int(cursor.x() - w / 2), int(cursor.y() - h / 2));

    if (const ControlKind *matched = ControlKinds::ofPaletteGroup(group)) {
        const bool kindMatches = kind == matched->translatedLabel();
        // A grid kind clears the shared full-page mark even if it is not placed.
        if (!matched->fillsPage())
            fullPageMarkValue = 0;
        // A kind text that does not match places nothing and says nothing, except that a
        // full-page kind is refused on a page with controls whatever its kind text says.
        const bool refusedAnyway = matched->fillsPage() && !m_items_list.isEmpty();
        if ((kindMatches || refusedAnyway) && acceptsKind(*matched))
            placeDropped(*matched, dropPoint);
    }
    // The proposed action is accepted even when nothing was placed.
    event->acceptProposedAction();
    update();
}

// ---- mouse -------------------------------------------------------------------------------

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = true;
    // m_pressed and m_drag start a possible move; mouseMoveEvent moves only while both allow it.
    m_drag.pressed();
    // The topmost item under the cursor; an empty spot clears the focus frame.
    QGraphicsItem *item = itemAt(event->scenePos(), QTransform());
    if (!item) {
        m_focusShown = false;
        sClearFocus();
    } else {
        m_focusShown = true;
        m_pressedItem = item;
        // Pressing a full-page control sets both flags, so the other page checks see it.
        if (ControlKinds::fillsPage(item->type())) {
            fullPageMarkValue = 1;
            m_largeIcon = true;
        }
    }
    update();
    qCDebug(lcScene) << "GraphicsScene::mousePressEvent" << focusItem();
    // The base class passes the press on to the item.
    QGraphicsScene::mousePressEvent(event);
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Only a held left button moves a control. A press whose release the page never saw (a
    // right press that opened a context menu) must not make the pointer's hovering a move:
    // the next click would then snap the clicked control into the cell hovered last. A hand
    // that twitches while it clicks places nothing either.
    if (m_pressed && event->buttons().testFlag(Qt::LeftButton) && m_drag.follows(event)) {
        QGraphicsItem *item = focusItem();
        if (!item)
            return;
        const QRectF bounds = item->boundingRect();
        const int w = int(bounds.width());
        const int h = int(bounds.height());
        const int x = int(item->pos().x());
        const int y = int(item->pos().y());
        // The highlight corner is rounded down to a multiple of 3: (100,52) gives (99,51).
        m_moveRect = QRect(x / 3 * 3, y / 3 * 3, w, h);
        m_placing = true;
        LoactionClass &grid = UiPointSetClass::instance()->m_location;
        // The current cell follows the item's top-left, so the release snaps to the cell under
        // that corner.
        grid.setCurrentCellAt(QPointF(x, y));
        const NodeUI *node = dynamic_cast<NodeUI *>(item);
        // Guides and snapping apply only to controls of the catalogue's standard size.
        grid.m_standardSize = node && node->defaultSize() == PanelParameter::instance()->controlSize();
    }
    update();
    QGraphicsScene::mouseMoveEvent(event);
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Ends the press: later moves no longer drag, and the move highlight is cleared.
    sUpdate();
    QGraphicsItem *item = focusItem();
    qCDebug(lcScene) << "GraphicsScene::mousereleaseEvent" << item;
    if (item) {
        m_pressedItem = item;
        const NodeUI *node = dynamic_cast<NodeUI *>(item);
        // Snaps only after a move, or a drag that did not end in a drop, of a standard-size
        // control; a plain click leaves the item where it is.
        if (m_placing && node && node->defaultSize() == PanelParameter::instance()->controlSize())
            snapToLayout(item);
    }
    m_placing = false;
    // Reset so the guides wait until the next move sets it again.
    UiPointSetClass::instance()->m_location.m_standardSize = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void GraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    qCDebug(lcScene) << "GraphicsScene::mousedoubleClickEvent" << focusItem();
}

void GraphicsScene::sUpdate()
{
    qCDebug(lcScene) << m_Background_file_path << m_panel.panel_size;
    m_pressed = false;
    m_moveRect = noRect;
    // Repaints only the panel area.
    update(QRectF(0, 0, m_panel.panel_size.width(), m_panel.panel_size.height()));
}

// ---- context menu, copy, cut, paste, delete -----------------------------------------------

QMenu *GraphicsScene::itemMenu(QGraphicsItem *item)
{
    if (!item)
        return nullptr;
    qCDebug(lcScene) << "itemAt(event->scenePos())" << item->type();
    auto *node = dynamic_cast<NodeUI *>(item);
    // The list index is kept so ShiftOut_ItemList, connected below, removes this entry.
    if (node && m_items_list.contains(node)) {
        currentItemListIndexValue = node->m_listIndex;
        qCDebug(lcScene) << "currentItem_ListIndex" << currentItemListIndexValue;
    }
    const ControlKind *kind = ControlKinds::ofType(item->type());
    // Items that are not NodeUIs, or are of no known kind, get no menu.
    if (!node || !kind)
        return nullptr;
    const bool simple = !kind->fillsPage();

    auto *menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *edit = menu->addAction(tr("Edit"));
    QAction *copy = menu->addAction(tr("Copy"));
    QAction *cut = menu->addAction(tr("Cut"));
    QAction *remove = menu->addAction(tr("Delete"));
    // Edit opens the item's own editor.
    connect(edit, &QAction::triggered, node, &NodeUI::sEditWidShow);
    connect(copy, &QAction::triggered, node, &NodeUI::eCopyUI);
    // Cut copies first, then clears the focus frame and the property rows before the item
    // goes, as Delete does, so no view keeps showing an item about to be deleted.
    connect(cut, &QAction::triggered, node, &NodeUI::sCut);
    // Slots of one signal run in the order they are connected: sCut, clearing the focus, clearing
    // the full-page flag, removing the list entry, then eChange.
    connect(cut, &QAction::triggered, this, &GraphicsScene::sClearFocus);
    if (!simple)
        connect(cut, &QAction::triggered, this, &GraphicsScene::sClearLargeIconFlag);
    connect(cut, &QAction::triggered, this, &GraphicsScene::ShiftOut_ItemList);
    connect(remove, &QAction::triggered, this, &GraphicsScene::sClearFocus);
    // Focus is cleared before sDelete, so the frame and the property rows let go first.
    connect(remove, &QAction::triggered, node, &NodeUI::sDelete);
    // Only a full-page control clears the page's full-page flag when it goes.
    if (!simple)
        connect(remove, &QAction::triggered, this, &GraphicsScene::sClearLargeIconFlag);
    connect(remove, &QAction::triggered, this, &GraphicsScene::ShiftOut_ItemList);
    // A control that goes is a change a save writes, as one dropped or pasted is; told last,
    // once the page no longer holds it.
    for (QAction *removing : {cut, remove})
        connect(removing, &QAction::triggered, this, &GraphicsScene::eChange);
    return menu;
}

QMenu *GraphicsScene::pasteMenu(const QPointF &scenePos)
{
    auto *menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The Paste action is made once, owned by the scene, and reused by every paste menu.
    if (!m_pasteAction) {
        m_pasteAction = new QAction(tr("Paste"), this);
        connect(m_pasteAction, &QAction::triggered, this, &GraphicsScene::sPasterUI);
    }
    menu->addAction(m_pasteAction);
    // The place where the menu opened; pasteItem snaps it to a cell.
    pasterPoint = scenePos;
    // m_pasteEnabled decides whether Paste can be chosen.
    m_pasteAction->setEnabled(m_pasteEnabled);
    return menu;
}

void GraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QGraphicsItem *item = itemAt(event->scenePos(), QTransform());
    if (item) {
        // Held through a QPointer, so the delete below skips a menu that is already gone.
        QPointer<QMenu> menu = itemMenu(item);
        if (!menu)
            return;
        m_menu = menu;
        // The item may be gone after the menu (Cut, Delete); ask through a guarded pointer.
        QPointer<NodeUI> alive = dynamic_cast<NodeUI *>(item);
        menu->exec(QCursor::pos());
        // An item that survived the menu is asked to refresh.
        if (alive)
            alive->sNeedUpdate();
        delete menu;
        m_menu = nullptr;
    } else {
        QPointer<QMenu> menu = pasteMenu(event->scenePos());
        m_menu = menu;
        // The paste menu opens where the click was.
        menu->exec(event->screenPos());
        delete menu;
        m_menu = nullptr;
    }
}

void GraphicsScene::sCopyUI()
{
    QGraphicsItem *item = focusItem();
    if (item) {
        const int type = item->type();
        if (ControlKinds::ofType(type)) {
            QStringList list;
            // The type number goes first and the item's fields after it; pasteItem reads them back
            // in that order.
            list << QString::number(type);
            list << static_cast<NodeUI *>(item)->toStringList();
            // Only items of a known kind are copied.
            emit eCopyUI(list);
        }
    }
    sUpdate();
}

void GraphicsScene::sPasterUI()
{
    emit ePasterItem();
}

void GraphicsScene::ShiftOut_ItemList()
{
    // Entries after the index are renumbered before the removal: [a,b,c] at index 0 leaves [b,c]
    // with indices 0 and 1; an index outside the list removes nothing.
    const int i = currentItemListIndexValue;
    const int n = int(m_items_list.size());
    qCDebug(lcScene) << n << "m_items_list.count()" << i << "currentItem_ListIndex";
    for (int k = i + 1; k < n; ++k)
        m_items_list.at(k)->m_listIndex -= 1;
    if (i >= 0 && i < n)
        m_items_list.removeAt(i);
    // The pressed item is forgotten, since it may be the one that goes.
    m_pressedItem = nullptr;
}

void GraphicsScene::pasteItem(QStringList list)
{
    if (list.isEmpty())
        return;
    // The first entry is the type number sCopyUI wrote; an unknown type pastes nothing.
    const ControlKind *kind = ControlKinds::ofType(list.first().toInt());
    if (!kind)
        return;
    list.removeFirst();
    // The clipboard outlives a project: a control copied in a project of the other bus
    // family has fields this panel does not have.
    if (!NodeUI::isCopyListOfFamily(list, m_panel.panel_type)) {
        // The message reads the first field as the panel type the copy was made on.
        const auto familyName = [](int panelType) {
            return BusFormat::isKnx(panelType) ? QStringLiteral("KNX") : QStringLiteral("RS485");
        };
        Platform::messages().information(
            nullptr, tr("Warning"),
            tr("The copied control was made for %1 panels and cannot be pasted on this %2 panel.")
                .arg(familyName(list.value(0).toInt()), familyName(m_panel.panel_type)));
        return;
    }
    // The same checks as a drop: panel type, full-page rules and grid room.
    if (!acceptsKind(*kind))
        return;
    // Paste lands on the anchor of the cell under the point where the menu opened, or on that
    // point itself in the custom layout.
    const QPointF p = snapPointToLayout(pasterPoint);
    qCDebug(lcScene) << "pasterPoint" << pasterPoint;
    qCDebug(lcScene) << "setpos" << p;
    NodeUI *item = create(*kind, p);

    // The copied position fields at copyPosIndex and the one after take the paste place, written
    // with six significant digits, so fromStringList puts the item there; a full-page kind keeps
    // its fixed place, and a list too short for both keeps the copied values.
    const QPointF at = kind->fillsPage() ? item->pos() : p;
    const int xIndex = kind->copyPosIndex;
    if (xIndex + 1 < list.size()) {
        list[xIndex] = QString::number(at.x(), 'g', 6);
        list[xIndex + 1] = QString::number(at.y(), 'g', 6);
    }
    if (!item->fromStringList(list)) {
        // A list of the wrong length is not read into fields; the clipboard only ever holds
        // lists the kinds wrote, so this is no case an installer meets.
        delete item;
        return;
    }
    item->updatePos();
    // Marked before appending, as placeDropped does, so the frame and the property rows show the
    // pasted control.
    markFocusItem(item);
    m_pressedItem = item;
    appendItem(item);
    if (kind->fillsPage())
        m_largeIcon = true;
    emit eChange();
}

void GraphicsScene::buildItems(PageItemLists lists)
{
    // For each kind, every record in its list becomes an item at the record's position, filled
    // from the record and appended in order; no acceptance check runs.
    ControlKinds::forEach([this, &lists](const auto &kind) {
        using Item = typename std::decay_t<decltype(kind)>::ItemClass;
        for (const auto &record : lists.*kind.pageItems) {
            auto *item = static_cast<Item *>(create(kind, ControlKinds::recordPos(record)));
            item->mSetParam(record);
            item->refreshPos();
            appendItem(item);
        }
    });
}

void GraphicsScene::sSecondSceneDoubleClick(SecondScene *scene)
{
    // Passed on as the page's double-click with the curtain's sub-page.
    emit eDoubleClickUI(scene);
}

void GraphicsScene::sClearLargeIconFlag()
{
    // Cleared by Cut and Delete of a full-page control, so grid controls can be placed again.
    m_largeIcon = false;
}

void GraphicsScene::sSetLargeIconFlag()
{
    m_largeIcon = true;
}

// ---- drawing -----------------------------------------------------------------------------

void GraphicsScene::setBackground(const QString &path)
{
    // Decoded when the page is first drawn: a page nobody looks at never needs it.
    m_Background_file_path = path;
    update();
}

void GraphicsScene::setTextColor(const QString &color)
{
    // An invalid colour name is ignored; a valid one is kept for new items and sent to the items
    // and the headers.
    if (!QColor::isValidColor(color))
        return;
    m_textColor = color;
    emit eChangeTextColor(color);
}

void GraphicsScene::sSetColor(const QString &color)
{
    setTextColor(color);
}

void GraphicsScene::setPageName(const QString &name)
{
    m_pageName = name;
    // Shown in the header as well as kept for the room message.
    m_headerName->setText(name);
    update();
}

void GraphicsScene::sChangePageName(const QString &name)
{
    setPageName(name);
}

void GraphicsScene::setPageIndexDots(int count, int index)
{
    m_pageDots->setIndex(count, index);
    // Only the dots' area is repainted.
    update(m_pageDots->sceneBoundingRect());
}

void GraphicsScene::setCurrentPageFlag(bool current)
{
    // Only the current page draws focus handles, and the frame stays hidden until the next press.
    m_currentPage = current;
    m_focusShown = false;
    update();
}

void GraphicsScene::setDivideEnabled(bool on)
{
    divideEnabledFlag = on;
    // One value for all pages, so every live page repaints.
    for (GraphicsScene *scene : std::as_const(liveScenes))
        scene->update();
}

bool GraphicsScene::isDivideEnabled()
{
    return divideEnabledFlag;
}

void GraphicsScene::setDivideStyle(int style)
{
    // The style is shared, so every live page repaints with the new overlay.
    divideStyleValue = style;
    for (GraphicsScene *scene : std::as_const(liveScenes))
        scene->update();
}

int GraphicsScene::divideStyle()
{
    return divideStyleValue;
}

void GraphicsScene::setSceneRefreshFlag(bool on)
{
    refreshFlag = on;
    // One repaint of every page when something they all show changed. The pages used to
    // repaint without end while the flag stayed set; a paint now never asks for another.
    if (on) {
        for (GraphicsScene *scene : std::as_const(liveScenes))
            scene->update();
    }
}

bool GraphicsScene::sceneRefreshFlag()
{
    return refreshFlag;
}

int GraphicsScene::fullPageMark()
{
    return fullPageMarkValue;
}

void GraphicsScene::setFullPageMark(int mark)
{
    fullPageMarkValue = mark;
}

int GraphicsScene::currentItemListIndex()
{
    return currentItemListIndexValue;
}

QString GraphicsScene::divideOverlayPath() const
{
    // Uses this page's option for the shared style.
    return divideOverlayPath(divideStyleValue, divideOption(divideStyleValue));
}

QString GraphicsScene::divideOverlayPath(int style, int option)
{
    static const char *const folders[] = {"divideLine", "divideGrid", "divideCycle", "divideBlock",
                                          "divideColorBlock"};
    // A style outside 0-4 gives an empty path.
    if (style < 0 || style > 4)
        return QString();
    const PanelParameter *catalogue = PanelParameter::instance();
    // Built from the panel inch, the orientation suffix and the style folder, with the option as
    // the file name.
    return QStringLiteral(":/images/%1_inch%2/background/%3/%4.png")
        .arg(catalogue->panelInch(), catalogue->orientationSuffix(), QLatin1String(folders[style]),
             QString::number(option));
}

void GraphicsScene::drawBackground(QPainter *painter, const QRectF &)
{
    const PanelParameter *catalogue = PanelParameter::instance();
    const QRectF page(0, 0, m_panel.panel_size.width(), m_panel.panel_size.height());

    // Each picture is decoded at the size the view shows it: a large panel's page is shown
    // reduced, and its full-size pictures cost more to hold and to decode than to show.
    const QPixmap &background = m_backgroundImage.get(m_Background_file_path, SharedPixmap::shownSize(*painter, page));
    if (!background.isNull())
        painter->drawPixmap(page, background, QRectF(background.rect()));

    // The status bar and the overlay stand at their own size.
    const auto drawAt = [painter](CachedPixmap &image, const QString &path, const QPointF &at) {
        // Drawn at the picture's own size; a picture of no size is skipped.
        const QRectF rect(at, QSizeF(SharedPixmap::size(path)));
        if (rect.isEmpty())
            return;
        const QPixmap &shown = image.get(path, SharedPixmap::shownSize(*painter, rect));
        if (!shown.isNull())
            painter->drawPixmap(rect, shown, QRectF(shown.rect()));
    };
    drawAt(m_statusImage, catalogue->mainBgDir() + QStringLiteral("/status.png"), QPointF(0, 0));
    // The divide overlay appears only when enabled for all pages, the page has no full-page
    // control and the panel is KNX.
    if (divideEnabledFlag && !m_largeIcon && BusFormat::isKnx(m_panel.panel_type)) {
        const QPointF at = catalogue->statusImagePos();
        drawAt(m_overlayImage, divideOverlayPath(), QPointF(int(at.x()), int(at.y())));
    }

    // Drawn only while mouseMoveEvent has set a valid rectangle.
    if (m_moveRect.isValid())
        painter->fillRect(m_moveRect, QColor(120, 125, 255, 180));
}

void GraphicsScene::drawForeground(QPainter *painter, const QRectF &)
{
    // Here custom means the layout index one past the last name; focus handles show only then, and
    // layout guides only otherwise.
    const bool custom =
        UiPointSetClass::instance()->m_currentIndex == PanelParameter::instance()->layoutNames().size();

    if (custom && m_focusShown && m_currentPage) {
        const QBrush brush(QColor(0, 255, 0, 180),
                           m_panel.panel_size.width() <= 320 ? Qt::Dense4Pattern : Qt::SolidPattern);
        const int L = m_focusRect.left();
        const int T = m_focusRect.top();
        const int R = m_focusRect.right();
        const int B = m_focusRect.bottom();
        // QRect's right() is left plus width minus 1, so the +1 restores the width: the frame
        // (10,20,100,50) gives L=10, R=109, W=100.
        const int W = R - L + 1;
        const int H = B - T + 1;
        // Each 6x6 handle is placed about the frame's corners and edge midpoints.
        QList<QPoint> corners = {
            {L - 3, T - 3},         {R - 2, T - 3},         {L - 3, B - 2},
            {R - 2, B - 2},         {L + W / 2 - 3, T - 3}, {L + W / 2 - 3, B - 2},
            {L - 3, T + H / 2 - 3}, {R - 2, T + H / 2 - 3},
        };
        // A full-page control gets four more handles at the quarter points of the top and bottom
        // edges.
        if (fullPageMarkValue == 1) {
            corners << QPoint(L + W / 4 - 3, T - 3) << QPoint(L + (W / 4) * 3 - 3, T - 3)
                    << QPoint(L + W / 4 - 3, B - 2) << QPoint(L + (W / 4) * 3 - 3, B - 2);
        }
        for (const QPoint &corner : std::as_const(corners))
            painter->fillRect(QRect(corner, QSize(6, 6)), brush);
    }

    LoactionClass &grid = UiPointSetClass::instance()->m_location;
    // Guides show only while a standard-size grid control is placed on a page without a full-page
    // control, outside the custom layout.
    if (m_placing && grid.m_standardSize && !m_largeIcon && !custom) {
        for (const QRectF &strip : grid.layoutLines())
            painter->fillRect(strip, QColor(255, 255, 255, 200));
        // Cells count from 1, so the current cell becomes a 0-based index.
        const int cell = grid.m_currentCell - 1;
        // A current cell the pattern does not have (a smaller pattern was chosen) is not drawn.
        if (cell >= 0 && cell < grid.m_cells.size())
            painter->fillRect(grid.m_cells.at(cell), QColor(255, 255, 255, 100));
    }
}
