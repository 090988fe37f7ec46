#pragma once

#include "items/nodeui.h"
#include "model/switchrecords.h"

// The page item of a dimmable light: a switch, a brightness and a status object on KNX pages,
// one device address whose function code follows the dimming mode on RS485 pages.
class DimmingUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Dimming_S m_parameter READ getPara)

public:
    enum { Type = ItemType::Dimming };

    explicit DimmingUI(const Panel_S &panel);

    int type() const override { return Type; }

    void mSetParam(Dimming_S p);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Dimming_S getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    // The RS485 function code of a dimming mode: 0 absolute "11/03", 1 active "11/02"; any
    // other mode keeps the code it has.
    static void applyModeFunction(Dimming_S &record);

    void connectPage(PageRequests *page) override;

    Dimming_S m_parameter;

signals:
    void eShowCurrentPage();
    void PressUI(QGraphicsItem *item);

public slots:
    void sEditWidShow() override;
    void sEditSave(Dimming_S stru);

protected:
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The buttons of the panel's dimming page fitted to the record's panel (NodeUI::fitPlace).
    static void fitPageButtons(Dimming_S &record, bool laidOutHere);
};
