#pragma once

#include "items/dragthreshold.h"
#include "model/panelrecord.h"
#include "model/projectrecords.h"
#include "scene/cachedpixmap.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QStringList>

class BgMusicSecondScene;
class BoxGroupItem;
class NodeUI;
class PageRequests;
class QAction;
class QMenu;
class SceneHeaderNameUI;
class SceneHeaderTimeUI;
class SecondScene;
struct ControlKind;

// The editing surface of one panel page: header, page-index dots and the page's controls at
// the panel's resolution. Controls come from palette drops, pastes and stored records, each
// through the factory of its kind in the kind table (items/controlkinds.h); simple kinds share
// a page and snap to the layout's anchors, a full-page kind needs a page of its own.
class GraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // The palette's drag format.
    static const char *const paletteMimeType;

    GraphicsScene(QObject *parent, const Panel_S &panel);
    ~GraphicsScene() override;

    Panel_S panel() const { return m_panel; }

    void setLayoutIndex(int index) { m_layoutIndex = index; }
    int layoutIndex() const { return m_layoutIndex; }
    void setLargeIconFlag(bool on) { m_largeIcon = on; }
    bool largeIconFlag() const { return m_largeIcon; }

    void setDivideLineOption(int v) { m_divideLine = v; update(); }
    void setDivideGridOption(int v) { m_divideGrid = v; update(); }
    void setDivideCycleOption(int v) { m_divideCycle = v; update(); }
    void setDivideBlockOption(int v) { m_divideBlock = v; update(); }
    void setDivideColorBlockOption(int v) { m_divideColorBlock = v; update(); }
    int divideLineOption() const { return m_divideLine; }
    int divideGridOption() const { return m_divideGrid; }
    int divideCycleOption() const { return m_divideCycle; }
    int divideBlockOption() const { return m_divideBlock; }
    int divideColorBlockOption() const { return m_divideColorBlock; }
    // The page's option number of a divide style (0 line .. 4 colour block); -1 for others.
    int divideOption(int style) const;

    void setPasteEnabled(bool on) { m_pasteEnabled = on; }
    bool pasteEnabled() const { return m_pasteEnabled; }
    QPointF pastePoint() const { return pasterPoint; }
    void setPastePoint(const QPointF &p) { pasterPoint = p; }

    QGraphicsItem *pressedItem() const { return m_pressedItem; }
    QList<NodeUI *> itemsList() const { return m_items_list; }
    void setItemsList(const QList<NodeUI *> &list);
    void storeItemPos(NodeUI *item, const QPointF &pos);
    void updatePanel(const Panel_S &panel);

    // The factory: the only way items come onto a page (drop, paste, rebuild). The item is
    // placed at pos, a full-page kind at its fixed place whatever pos says.
    NodeUI *create(const ControlKind &kind, const QPointF &pos);
    template <class Item>
    Item *create(const QPointF &pos) { return static_cast<Item *>(createOfType(Item::Type, pos)); }

    static QPointF pointFromText(const QString &text);
    QPointF snapToLayout(QGraphicsItem *item);
    QPointF snapPointToLayout(const QPointF &point);
    void markFocusItem(QGraphicsItem *item);
    bool focusFrameShown() const { return m_focusShown; }
    QRect focusRect() const { return m_focusRect; }
    QRect moveRect() const { return m_moveRect; }
    bool isPlacing() const { return m_placing; }

    void pasteItem(QStringList list);
    void buildItems(PageItemLists lists);

    // The context menus, built apart from showing them so that their entries can be
    // triggered without a modal loop. The caller owns the menu.
    QMenu *itemMenu(QGraphicsItem *item);
    QMenu *pasteMenu(const QPointF &scenePos);

    // Drawing.
    void setBackground(const QString &path);
    QString background() const { return m_Background_file_path; }
    void setTextColor(const QString &color);
    QString textColor() const { return m_textColor; }
    void setPageName(const QString &name);
    QString pageName() const { return m_pageName; }
    void setPageIndexDots(int count, int index);
    void setCurrentPageFlag(bool current);
    bool currentPageFlag() const { return m_currentPage; }
    SceneHeaderNameUI *headerName() const { return m_headerName; }
    SceneHeaderTimeUI *headerTime() const { return m_headerTime; }
    BoxGroupItem *pageDots() const { return m_pageDots; }
    // The divide overlay path for the current style, empty when the style has none.
    QString divideOverlayPath() const;
    // The overlay image of a divide style (0 line .. 4 colour block) with an option number
    // on the current panel model; empty for any other style.
    static QString divideOverlayPath(int style, int option);

    static void setDivideEnabled(bool on);
    static bool isDivideEnabled();
    static void setDivideStyle(int style);
    static int divideStyle();
    // Set when something that every page shows has changed (layout, divide, general
    // settings): each page repaints once. A paint never asks for the next paint.
    static void setSceneRefreshFlag(bool on);
    static bool sceneRefreshFlag();
    static int fullPageMark();
    static void setFullPageMark(int mark);
    static int currentItemListIndex();

signals:
    void eDoubleClickUI(SecondScene *scene);
    void eDoubleClickBgMusicList(BgMusicSecondScene *scene);
    void eCopyUI(const QStringList &list);
    void ePasterItem();
    void eChange();
    void eChangeTextColor(const QString &color);
    void eShowCurrentPage();
    void ePressFocusUI(QGraphicsItem *item);
    void eClearFocus();
    void eSetCurrentCataloguePageIcon(const QString &icon);

public slots:
    void sPressUI();
    void sCopyUI();
    void sPasterUI();
    void sSetColor(const QString &color);
    void sChangePageName(const QString &name);
    void sUpdate();
    void sClearFocus();
    void sSecondSceneDoubleClick(SecondScene *scene);
    void sClearLargeIconFlag();
    void sSetLargeIconFlag();
    void ShiftOut_ItemList();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    NodeUI *createOfType(int type, const QPointF &pos);
    void wireItem(NodeUI *item, const QPointF &pos);
    void appendItem(NodeUI *item);
    void forgetItem(NodeUI *item, QGraphicsItem *graphicsItem);
    // Whether a full-page control stands on the page (marked, or among its controls).
    bool holdsFullPageControl() const;
    // The controls on the page that share it in the layout grid, counted as a save collects
    // them: the rows the reader counts against what a page holds.
    int gridControlCount() const;
    void showRefusal();
    // Whether the page takes a new control of the kind; a refusal is told and changes nothing.
    bool acceptsKind(const ControlKind &kind);
    void placeDropped(const ControlKind &kind, const QPointF &dropPoint);
    bool isCustomLayout() const;
    QString anchorOfCurrentCell() const;

    Panel_S m_panel;
    // Where the items' own requests of the page arrive.
    PageRequests *m_requests = nullptr;
    bool m_placing = false;
    QPointF pasterPoint;
    QMenu *m_menu = nullptr;
    QAction *m_pasteAction = nullptr;
    QString m_textColor;
    QString m_pageName;
    SceneHeaderNameUI *m_headerName = nullptr;
    SceneHeaderTimeUI *m_headerTime = nullptr;
    BoxGroupItem *m_pageDots = nullptr;
    QString m_Background_file_path;
    QRect m_moveRect;
    bool m_pressed = false;
    // The controls follow the pointer only past the drag distance; before it nothing is placed.
    DragThreshold m_drag;
    bool m_pasteEnabled = false;
    bool m_focusShown = false;
    bool m_currentPage = false;
    QRect m_focusRect;
    // Cleared by the deletion notice of its item, so it never names a deleted item.
    QGraphicsItem *m_pressedItem = nullptr;
    QList<NodeUI *> m_items_list;
    int m_layoutIndex = 0;
    bool m_largeIcon = false;
    int m_divideLine = 0;
    int m_divideGrid = 0;
    int m_divideCycle = 0;
    int m_divideBlock = 0;
    int m_divideColorBlock = 0;

    // Images read once per path; painting never goes back to the file.
    CachedPixmap m_backgroundImage;
    CachedPixmap m_statusImage;
    CachedPixmap m_overlayImage;
};
