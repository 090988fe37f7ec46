/*
 * Declares the switch item around m_parameter, the single Switch_S record that copy, paste, the
 * dialog and the hover tip read. recordPos hands NodeUI a pointer to that record's position, and
 * the Type enum returned by type() lets qgraphicsitem_cast tell a switch from other items.
 */
#pragma once

#include "items/nodeui.h"
#include "model/switchrecords.h"

// The page item of a switch control: one bus object switched on and off, with its feedback.
class SwitchUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Switch_S m_parameter READ getPara)

public:
    enum { Type = ItemType::Switch };

    explicit SwitchUI(const Panel_S &panel);

    int type() const override { return Type; }

    void mSetParam(Switch_S p);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Switch_S getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    Switch_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Switch_S stru);

protected:
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
