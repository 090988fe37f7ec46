#pragma once

#include "items/curtainsubpage.h"
#include "items/nodeui.h"
#include "model/switchrecords.h"

#include <functional>

class QGraphicsScene;

// The page item of a curtain or blind: a travel and a stop object on KNX pages, one device
// address on RS485 pages. It owns the curtain's sub-page, the panel page with its open, close
// and stop buttons, which works on the item's record in place; a double-click asks the page
// editor to show it.
class CurtainUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Curtain_S m_parameter READ getPara)

public:
    enum { Type = ItemType::Curtain };

    // Builds the sub-page of a curtain from a pointer to its live record. The page scene
    // editor installs it; without one a curtain has no sub-page.
    using SubPageFactory = std::function<CurtainSubPage *(Curtain_S *record)>;
    static void setSubPageFactory(SubPageFactory factory);

    explicit CurtainUI(const Panel_S &panel);
    ~CurtainUI() override;

    int type() const override { return Type; }

    void mSetParam(Curtain_S p);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Curtain_S getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    QGraphicsScene *secondScene() const override { return m_secondScene; }
    void setPaletteDefaults() override;
    void connectPage(PageRequests *page) override;

    Curtain_S m_parameter;

signals:
    void eDoubleClick(QGraphicsScene *secondScene);
    void eShowCurrentPage();
    void ePressUI(QGraphicsItem *item);
    void eClearFocus();

public slots:
    void sEditWidShow() override;
    void sEditSave(Curtain_S stru);
    void sPartParameter(CurtainPart_S stru);

protected:
    QPointF *recordPos() override { return &m_parameter.base.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The ownership point of the sub-page: built once, deleted with the item.
    CurtainSubPage *createSecondScene();
    // The sub-page re-reads the record; with retype it first re-applies the button type,
    // which places the buttons for that type.
    void syncSecondScene(bool retype);
    // The pictures of a pasted record, those of the current model (NodeUI::modelPicture).
    static void takeModelPictures(Curtain_S &record);
    // The sub-page buttons fitted to the record's panel (NodeUI::fitPlace).
    static void fitButtonPlaces(Curtain_S &record, bool laidOutHere);

    CurtainSubPage *m_secondScene = nullptr;
    bool m_doubleClicked = false;
};
