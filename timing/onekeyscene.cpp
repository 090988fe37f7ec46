/*
 * Builds and runs the drop-down page preview. The constructor places the header, page bottom and
 * arrow items at catalogue positions. Custom scene items live in m_customItems, whose order is the
 * cell order for patterns and whose index the context menu acts on. A pattern change is refused,
 * and the chooser sent back through sSetCurrentLayout, when the pattern has too few anchored
 * cells. On a pattern, a dragged scene snaps on release to the cell under its corner, and the grid
 * is painted only during that drag.
 */
#include "timing/onekeyscene.h"

#include "dialogs/scenesetwid.h"
#include "items/sceneui.h"
#include "model/loactionclass.h"
#include "model/pageroom.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "platform/platform.h"
#include "scene/former.h"
#include "scene/graphicsscene.h"
#include "scene/next.h"
#include "scene/sceneheadernameui.h"
#include "scene/sceneheadersetui.h"
#include "scene/sceneheadertimeonekeyui.h"
#include "scene/scenepagebottomui.h"

#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>

OnekeyScene::OnekeyScene(QObject *parent, const Panel_S &panel)
    : QGraphicsScene(parent), m_panel(panel)
{
    const PanelParameter *catalogue = PanelParameter::instance();
    // The corners are the last pixels inside the panel, so a 480x272 panel gives (0,0)-(479,271),
    // which is still 480x272 in size.
    const QRect pageRect(QPoint(0, 0), QPoint(panel.panel_size.width() - 1, panel.panel_size.height() - 1));

    m_headerName = new SceneHeaderNameUI(pageRect);
    m_headerName->setPos(catalogue->onekeyHeaderNamePos());
    addItem(m_headerName);
    m_headerTime = new SceneHeaderTimeOnekeyUI(pageRect);
    m_headerTime->setPos(catalogue->onekeyHeaderTimePos());
    addItem(m_headerTime);
    m_headerSet = new SceneHeaderSetUI(pageRect);
    m_headerSet->setPos(catalogue->onekeyHeaderSetPos());
    addItem(m_headerSet);
    m_pageBottom = new ScenePageBottomUI(pageRect);
    m_pageBottom->setPos(catalogue->onekeyPageBottomPos());
    addItem(m_pageBottom);
    // Each clock update repaints the whole scene, not just the clock item.
    connect(m_headerTime, &HeaderClockItem::eUpdate, this, &OnekeyScene::sUpdate);

    // The arrows are created here but not added; they join the scene only through addPageButtons.
    m_next = new Next(this);
    m_next->setPos(catalogue->onekeyNextPos());
    m_former = new Former(this);
    m_former->setPos(catalogue->onekeyFormerPos());
}

void OnekeyScene::addPageButtons(bool show)
{
    // m_next already being in this scene means the arrows were added, so a second call neither
    // adds them again nor connects their signals twice.
    if (!show || m_next->scene() == this)
        return;
    addItem(m_next);
    addItem(m_former);
    connect(m_next, &Next::NextPage, this, &OnekeyScene::pageNext);
    connect(m_former, &Former::FormerPage, this, &OnekeyScene::pageFormer);
}

void OnekeyScene::setFormerHovered(bool hovered)
{
    m_former->setHovered(hovered);
}

void OnekeyScene::setNextHovered(bool hovered)
{
    m_next->setHovered(hovered);
}

void OnekeyScene::setBackground(const QString &path)
{
    m_backgroundPath = path;
    update();
}

QString OnekeyScene::divideOverlayPath() const
{
    return GraphicsScene::divideOverlayPath(GraphicsScene::divideStyle(), m_divideOption);
}

// ---- custom scenes --------------------------------------------------------------------------

void OnekeyScene::setCustomScenes(const QList<Scene_S> &scenes)
{
    m_customItems.clear();
    for (const Scene_S &record : scenes) {
        auto *item = new SceneUI(record.panel);
        item->mSetParam(record);
        item->setPos(record.pos);
        // Items built in one-key mode start hidden, as sDragDownPage_mode_changed would leave
        // them.
        item->setVisible(!m_onekeyMode);
        addItem(item);
        m_customItems.append(item);
    }
}

SceneUI *OnekeyScene::customItemAt(const QPointF &scenePos) const
{
    QGraphicsItem *item = itemAt(scenePos, QTransform());
    // Only the topmost item counts, so a custom scene covered by another item is not found.
    return item && item->type() == ItemType::Scene ? static_cast<SceneUI *>(item) : nullptr;
}

QMenu *OnekeyScene::contextMenuAt(const QPointF &scenePos)
{
    m_menuPos = scenePos;
    if (m_onekeyMode)
        return nullptr;
    QGraphicsItem *under = itemAt(scenePos, QTransform());
    SceneUI *scene = customItemAt(scenePos);
    // A right click on a header item, the page bottom or an arrow gives no menu.
    if (under && !scene)
        return nullptr;
    auto *menu = new QMenu;
    if (scene) {
        // Edit and Delete act on this index later, so it is only right while the list keeps its
        // order.
        m_currentIndex = int(m_customItems.indexOf(scene));
        connect(menu->addAction(tr("Edit")), &QAction::triggered, this, &OnekeyScene::sEditPageShow);
        connect(menu->addAction(tr("Delete")), &QAction::triggered, this, &OnekeyScene::sDeleteSceneUI);
    } else {
        connect(menu->addAction(tr("Add scene")), &QAction::triggered, this, &OnekeyScene::sAddSceneUI);
    }
    return menu;
}

void OnekeyScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (QMenu *menu = contextMenuAt(event->scenePos())) {
        // exec blocks until the menu closes, which is why the menu can be deleted right after.
        menu->exec(customItemAt(event->scenePos()) ? QCursor::pos() : event->screenPos());
        delete menu;
    }
    QGraphicsScene::contextMenuEvent(event);
}

void OnekeyScene::sAddSceneUI()
{
    // A scene beyond what the page holds would be saved, and dropped at the next open.
    if (m_customItems.size() >= PageRoom::dropDownScenes) {
        // %n is filled with PageRoom::dropDownScenes through the plural form of tr.
        Platform::messages().information(nullptr, tr("Warning"),
                                         tr("The drop-down page already holds %n scenes, as many as it can hold.\n"
                                            "Delete a scene on it before you add another.",
                                            nullptr, PageRoom::dropDownScenes));
        return;
    }
    auto *item = new SceneUI(m_panel);
    // m_menuPos was stored by contextMenuAt, so the new scene appears where the menu was opened.
    item->setPos(m_menuPos);
    // The record holds the place the scene is shown at; the panel shows it there too.
    item->m_parameter.pos = m_menuPos;
    item->setTextColor(QStringLiteral("#ffffff"));
    item->setVisible(!m_onekeyMode);
    addItem(item);
    m_customItems.append(item);
    emit sUpdateCustomItemUiList(m_customItems);
}

void OnekeyScene::sEditPageShow()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_customItems.size())
        return;
    // The dialog's answer reaches sEditSave, which uses m_currentIndex as it stands at that
    // moment.
    SceneSetWid *dialog = SceneSetWid::open(m_panel, m_customItems.at(m_currentIndex)->m_parameter);
    connect(dialog, &SceneSetWid::eSaveSwitchParameter, this, &OnekeyScene::sEditSave);
}

void OnekeyScene::sEditSave(Scene_S stru)
{
    if (m_currentIndex < 0 || m_currentIndex >= m_customItems.size())
        return;
    // The item follows the whole record, the place typed in the dialog included, so what
    // the preview shows is what the panel will show.
    m_customItems.at(m_currentIndex)->mSetParam(stru);
    emit sUpdateCustomItemUiList(m_customItems);
}

void OnekeyScene::sDeleteSceneUI()
{
    // The index is checked before anything is deleted: a stale index must not delete
    // a scene the list no longer holds.
    if (m_currentIndex < 0 || m_currentIndex >= m_customItems.size())
        return;
    // takeAt only drops the pointer from the list; deleting the item also takes it out of the
    // scene.
    delete m_customItems.takeAt(m_currentIndex);
    emit sUpdateCustomItemUiList(m_customItems);
}

// ---- layout patterns ------------------------------------------------------------------------

bool OnekeyScene::isCustomEntry(int index) const
{
    // The entry's name is compared with the translated "custom", so the check follows the current
    // language.
    const QStringList names = UiPointSetClass::instance()->layoutNames();
    return index >= 0 && index < names.size() && names.at(index) == tr("custom");
}

int OnekeyScene::layoutInForce() const
{
    // While placing freely, the last chooser entry is taken as the custom one; an empty name list
    // gives -1.
    return m_layoutIndex >= 0 ? m_layoutIndex : int(UiPointSetClass::instance()->layoutNames().size()) - 1;
}

QList<QPointF> OnekeyScene::anchorsOf(int index)
{
    QList<QPointF> anchors;
    const QString text = PanelParameter::instance()->layoutPosition(index);
    // An empty or "error" answer yields no anchors, and sUpdateCurrentLayout then counts the
    // pattern as holding no scenes.
    if (text.isEmpty() || text == QLatin1String("error"))
        return anchors;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString &part : parts)
        anchors.append(PanelParameter::parsePoint(part));
    return anchors;
}

void OnekeyScene::setLayoutIndex(int index)
{
    // Only the index is cleared and the old grid lists stay, but no drag starts while
    // m_layoutIndex is -1, so they are not drawn.
    if (isCustomEntry(index)) {
        m_layoutIndex = -1;
        return;
    }
    m_layoutIndex = index;
    buildLayoutGrid(index);
}

void OnekeyScene::buildLayoutGrid(int index)
{
    m_dividerRects.clear();
    m_cellRects.clear();
    LayoutGrid grid;
    const QString name = UiPointSetClass::instance()->layoutNames().value(index);
    // An unknown pattern name leaves both lists empty, so nothing is drawn and cellAt finds no
    // cell.
    if (!LayoutGrid::ofModel(name, m_panel.panel_size.width(), &grid))
        return;
    for (int i = 0; i <= grid.rows; ++i)
        m_dividerRects.append(QRectF(0, i * grid.height / grid.rows + grid.top, grid.width, 2));
    for (int j = 0; j <= grid.columns; ++j)
        m_dividerRects.append(QRectF(j * grid.columnWidth(), grid.top, 2, grid.height));
    m_cellRects = grid.cells();
}

void OnekeyScene::sUpdateCurrentLayout(int index)
{
    // The chooser coming back to the pattern in force after a refusal: applying it again
    // would check it again and could refuse it a second time.
    if (index == layoutInForce())
        return;
    // Free placement is always accepted and leaves every item where it is.
    if (isCustomEntry(index)) {
        m_layoutIndex = -1;
        return;
    }
    const QList<QPointF> anchors = anchorsOf(index);
    LayoutGrid grid;
    const QString name = UiPointSetClass::instance()->layoutNames().value(index);
    // A pattern holds as many scenes as it has cells with an anchor each.
    const qsizetype capacity = LayoutGrid::ofModel(name, m_panel.panel_size.width(), &grid)
                                   ? qMin<qsizetype>(grid.rows * grid.columns, anchors.size())
                                   : 0;
    // A 2x3 grid with 5 anchors holds 5 scenes, so a page with 6 custom scenes refuses the change.
    if (capacity < m_customItems.size()) {
        Platform::messages().information(nullptr, tr("Warning"), tr("Could not change layout!"));
        // The chooser comes back to the entry in force, which the early return above lets through
        // without a second check.
        emit sSetCurrentLayout(layoutInForce());
        return;
    }
    m_layoutIndex = index;
    // Scene i takes anchor i, so list order decides the cells; the capacity check keeps
    // anchors.at(i) in range.
    for (qsizetype i = 0; i < m_customItems.size(); ++i) {
        SceneUI *item = m_customItems.at(i);
        item->setPos(anchors.at(i));
        item->m_parameter.pos = anchors.at(i);
    }
    buildLayoutGrid(index);
    emit sUpdateCustomItemUiList(m_customItems);
}

int OnekeyScene::cellAt(const QPointF &point) const
{
    // Cells are half-open: the left and top edges belong to a cell, the right and bottom do not,
    // so a point on a shared edge falls in one cell only.
    for (qsizetype k = 0; k < m_cellRects.size(); ++k) {
        const QRectF &cell = m_cellRects.at(k);
        if (cell.left() <= point.x() && point.x() < cell.right() && cell.top() <= point.y()
            && point.y() < cell.bottom())
            return int(k);
    }
    return -1;
}

// ---- mode, colour, name -----------------------------------------------------------------

void OnekeyScene::sDragDownPage_mode_changed(bool onekeyMode)
{
    // The flag also turns off the menu, the overlay and the grid drawing.
    m_onekeyMode = onekeyMode;
    for (SceneUI *item : std::as_const(m_customItems))
        item->setVisible(!onekeyMode);
    update();
}

void OnekeyScene::sUpdate()
{
    update();
}

void OnekeyScene::sSetColor(QString color)
{
    m_headerName->setTextColor(color);
    m_headerTime->setTextColor(color);
}

void OnekeyScene::sSetPageName(QString text)
{
    m_headerName->setText(text);
}

// ---- dragging -------------------------------------------------------------------------------

void OnekeyScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (SceneUI *item = customItemAt(event->scenePos())) {
        m_pressed = true;
        // The place is taken before the base handler can move the item, so a drag ending over no
        // cell returns it there.
        m_dragStart = item->pos();
        m_dragThreshold.pressed();
    }
    QGraphicsScene::mousePressEvent(event);
}

void OnekeyScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    update();
    // Nothing snaps in free placement, and moves before the threshold is passed leave m_dragging
    // false.
    if (m_pressed && m_layoutIndex != -1 && m_dragThreshold.follows(event)) {
        if (SceneUI *item = customItemAt(event->scenePos())) {
            m_dragging = true;
            m_dragPos = item->pos();
            // The cell follows the item's top-left corner, not the cursor, and is read before the
            // base handler moves the item.
            m_hoverCell = cellAt(m_dragPos);
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void OnekeyScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    update();
    // A release over a scene writes its place into the record even without a drag; a release
    // elsewhere only ends the press.
    if (SceneUI *item = customItemAt(event->scenePos())) {
        QPointF place = item->pos();
        if (m_dragging) {
            const QList<QPointF> anchors = anchorsOf(m_layoutIndex);
            // A corner over no cell, or over a cell beyond the anchor list, sends the scene back
            // to m_dragStart.
            place = m_hoverCell >= 0 && m_hoverCell < anchors.size() ? anchors.at(m_hoverCell)
                                                                     : m_dragStart;
            item->setPos(place);
        }
        item->m_parameter.pos = place;
        emit sUpdateCustomItemUiList(m_customItems);
    }
    m_dragging = false;
    m_pressed = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

// ---- painting -------------------------------------------------------------------------------

void OnekeyScene::drawBackground(QPainter *painter, const QRectF &)
{
    const PanelParameter *catalogue = PanelParameter::instance();
    const QRectF page(0, 0, m_panel.panel_size.width(), m_panel.panel_size.height());
    // The background is stretched to the whole page; the status image below is drawn at its own
    // size at 0,0.
    const QPixmap &background = m_backgroundImage.get(m_backgroundPath);
    if (!background.isNull())
        painter->drawPixmap(page, background, QRectF(background.rect()));
    const QPixmap &status = m_statusImage.get(catalogue->mainBgDir() + QStringLiteral("/status.png"));
    if (!status.isNull())
        painter->drawPixmap(0, 0, status);
    // The overlay shows only with dividing enabled and outside one-key mode, at the catalogue's
    // status position.
    if (GraphicsScene::isDivideEnabled() && !m_onekeyMode) {
        const QPixmap &overlay = m_overlayImage.get(divideOverlayPath());
        if (!overlay.isNull()) {
            const QPointF at = catalogue->statusImagePos();
            painter->drawPixmap(int(at.x()), int(at.y()), overlay);
        }
    }
}

void OnekeyScene::drawForeground(QPainter *painter, const QRectF &)
{
    // The grid shows only while a custom scene is being dragged onto a pattern.
    if (m_onekeyMode || !m_dragging)
        return;
    for (const QRectF &strip : std::as_const(m_dividerRects))
        painter->fillRect(strip, QColor(255, 255, 255, 200));
    // The hovered cell is filled more faintly than the strips, on top of them.
    if (m_hoverCell >= 0 && m_hoverCell < m_cellRects.size())
        painter->fillRect(m_cellRects.at(m_hoverCell), QColor(255, 255, 255, 100));
}
