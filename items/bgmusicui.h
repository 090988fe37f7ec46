#pragma once

#include "items/nodeui.h"
#include "items/subpage.h"
#include "model/climaterecords.h"

#include <functional>

class QGraphicsScene;

// The page item of the background music, a full-page control: the panel's music-player screen
// at its fixed place, whose keys show their bus objects as tooltips. It owns the music list
// sub-page; a double-click on the list key asks the page editor to show it.
class BgMusicUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Background_Music m_parameter READ getPara)

public:
    enum { Type = ItemType::BgMusic };

    // Builds the music list sub-page from a record. The page scene editor installs it;
    // without one no item has a sub-page.
    using SubPageFactory = std::function<SubPage *(const Background_Music &record)>;
    static void setSubPageFactory(SubPageFactory factory);
    // Whether the current panel model has a music list sub-page: its music kind, found by the
    // kind's key "bgMusic" (never by a translated word), has sub-items.
    static bool panelHasListPage();

    explicit BgMusicUI(const Panel_S &panel);
    ~BgMusicUI() override;

    int type() const override { return Type; }
    QSize defaultSize() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void mSetParam(const Background_Music &record);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Background_Music getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    // The send-value check of a save (SendValueRules::checkBgMusic); shows its message, over
    // parent, when it fails.
    static bool checkSendData(const Background_Music &record, QWidget *parent = nullptr);

    static QList<HoverRegion> regions(const QSize &panelSize);
    QString regionToolTip(int index) const;
    static QString playModeText(int mode);
    static QString audioSourceText(int source);

    QGraphicsScene *secondScene() const override { return m_secondScene; }
    void connectPage(PageRequests *page) override;

    Background_Music m_parameter;
    // The last record a save accepted: a refused save puts it back.
    Background_Music m_savedParameter;

signals:
    void DoubleClickListUI(QGraphicsScene *secondScene);
    void eShowCurrentPage();

public slots:
    void sEditWidShow() override;
    void sEditSave(Background_Music stru);

protected:
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    // The ownership point of the sub-page: built once, deleted with the item.
    SubPage *createSecondScene();

    SubPage *m_secondScene = nullptr;
    // The pointer rests on the list key; the double-click that follows opens the sub-page.
    bool m_listKeyHovered = false;
};
