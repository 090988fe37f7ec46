#pragma once

#include "items/nodeui.h"
#include "model/switchrecords.h"

// The page item of a scene control: a button that recalls a KNX scene or sends an RS485 scene telegram.
class SceneUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Scene_S m_parameter READ getPara)

public:
    enum { Type = ItemType::Scene };

    explicit SceneUI(const Panel_S &panel);

    int type() const override { return Type; }

    void mSetParam(Scene_S p);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Scene_S getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    Scene_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Scene_S stru);

protected:
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
