/*
 * Declares the free-telegram button item: the Type number that type() reports, and the record
 * m_parameter that copy, paste, the dialog and the tooltip read and write. It also declares the
 * NodeUI hooks it overrides. Q_PROPERTY exposes the record read-only through getPara.
 */
#pragma once

#include "items/nodeui.h"
#include "model/switchrecords.h"

// The page item of a free-telegram button: up to six KNX telegrams, or one RS485 telegram.
class CustomUI : public NodeUI
{
    Q_OBJECT
    Q_PROPERTY(Customize_S m_parameter READ getPara)

public:
    enum { Type = ItemType::Custom };

    explicit CustomUI(const Panel_S &panel);

    int type() const override { return Type; }

    void mSetParam(Customize_S p);
    QStringList toStringList() const override;
    bool fromStringList(const QStringList &list) override;

    Q_INVOKABLE Customize_S getPara() const { return m_parameter; }
    void itemClickedUpdate() override;

    Customize_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Customize_S stru);

protected:
    // Hands NodeUI the position field stored in the record itself.
    QPointF *recordPos() override { return &m_parameter.pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
