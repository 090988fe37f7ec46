#pragma once

// The preview of the drop-down page that the one-key button of a KNX panel opens: header
// (page name, clock, setting icon), page bottom, background with the status bar and the
// divide overlay, and in "customize scene" mode the custom scene buttons, which the
// installer adds, edits and deletes through a context menu and places freely or on the
// cells of a layout pattern. The one-key page feeds it and hears every change of the scene
// list through sUpdateCustomItemUiList.
//
// The RS485 quick-navigation pages use it as a plain page: background, header items, their
// own icon items and the page arrows (addPageButtons). Such a scene stays in one-key mode,
// so it offers no menu, no overlay and no grid.

#include "items/dragthreshold.h"
#include "model/panelrecord.h"
#include "model/switchrecords.h"
#include "scene/cachedpixmap.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QRectF>

class Former;
class Next;
class QMenu;
class SceneHeaderNameUI;
class SceneHeaderSetUI;
class SceneHeaderTimeOnekeyUI;
class ScenePageBottomUI;
class SceneUI;

class OnekeyScene : public QGraphicsScene
{
    Q_OBJECT

public:
    OnekeyScene(QObject *parent, const Panel_S &panel);

    Panel_S panel() const { return m_panel; }

    // With true: the Next and Former arrows stand on the page and their presses are relayed
    // as pageNext() and pageFormer(). False does nothing.
    void addPageButtons(bool show);
    void setFormerHovered(bool hovered);
    void setNextHovered(bool hovered);

    void setBackground(const QString &path);
    QString background() const { return m_backgroundPath; }
    void setDivideOption(int option) { m_divideOption = option; update(); }
    // The overlay image painted under the current divide style, whether or not it is shown.
    QString divideOverlayPath() const;

    // Custom scene items built from stored records, in order; nothing is reported.
    void setCustomScenes(const QList<Scene_S> &scenes);
    QList<SceneUI *> customItems() const { return m_customItems; }

    // The pattern in force without moving any item; the "custom" entry means free placement.
    void setLayoutIndex(int index);
    // -1 while the scenes are placed freely.
    int layoutIndex() const { return m_layoutIndex; }
    // The divider strips and the cells of a pattern, between header and page bottom.
    void buildLayoutGrid(int index);
    QList<QRectF> dividerRects() const { return m_dividerRects; }
    QList<QRectF> cellRects() const { return m_cellRects; }

    bool isDragging() const { return m_dragging; }
    // The cell under the dragged scene at the last move, -1 over no cell.
    int hoverCell() const { return m_hoverCell; }

    SceneHeaderNameUI *headerName() const { return m_headerName; }

    // The menu of a right click at a scene position, built apart from showing it so that
    // its entries can be triggered without a modal loop: Edit and Delete over a custom scene,
    // "Add scene" over empty space, none in one-key mode or over any other item. The caller
    // owns the menu.
    QMenu *contextMenuAt(const QPointF &scenePos);

signals:
    void pageFormer();
    void pageNext();
    // The whole scene list after every change of the custom scenes.
    void sUpdateCustomItemUiList(QList<SceneUI *> list);
    // The layout chooser goes back to this entry after a refused layout change.
    void sSetCurrentLayout(int index);

public slots:
    void sDragDownPage_mode_changed(bool onekeyMode);
    void sUpdate();
    void sSetColor(QString color);
    void sSetPageName(QString text);
    void sAddSceneUI();
    void sEditPageShow();
    void sDeleteSceneUI();
    void sEditSave(Scene_S stru);
    void sUpdateCurrentLayout(int index);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    SceneUI *customItemAt(const QPointF &scenePos) const;
    bool isCustomEntry(int index) const;
    // The chooser's entry of the pattern in force: the "custom" entry while placing freely.
    int layoutInForce() const;
    // The anchor points of a pattern, one per cell in cell order as the catalogue lists them.
    static QList<QPointF> anchorsOf(int index);
    int cellAt(const QPointF &point) const;

    SceneHeaderNameUI *m_headerName = nullptr;
    SceneHeaderTimeOnekeyUI *m_headerTime = nullptr;
    SceneHeaderSetUI *m_headerSet = nullptr;
    ScenePageBottomUI *m_pageBottom = nullptr;
    Next *m_next = nullptr;
    Former *m_former = nullptr;
    // A copy: the quick-navigation window's panel record dies before its scenes could be
    // sure of it.
    Panel_S m_panel;
    QString m_backgroundPath;
    bool m_onekeyMode = true;
    QList<SceneUI *> m_customItems;
    QPointF m_menuPos;
    int m_currentIndex = 0;
    int m_layoutIndex = 0;
    QList<QRectF> m_dividerRects;
    QList<QRectF> m_cellRects;
    bool m_dragging = false;
    QPointF m_dragPos;
    // Where the dragged scene stood when the drag began; it goes back there when the drag
    // ends over no cell.
    QPointF m_dragStart;
    bool m_pressed = false;
    // A scene snaps to a cell only once it was dragged; a twitch while clicking leaves it.
    DragThreshold m_dragThreshold;
    int m_hoverCell = -1;
    int m_divideOption = 0;

    CachedPixmap m_backgroundImage;
    CachedPixmap m_statusImage;
    CachedPixmap m_overlayImage;
};
