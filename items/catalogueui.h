#pragma once

#include "items/nodeui.h"
#include "model/switchrecords.h"

// One icon of the quick-navigation page of RS485 panels, a preview in the general settings:
// the page's icon with the page name as caption. Its one edit is the icon, which travels back
// to the general settings through eIconChanged.
class CatalogueUi : public NodeUI
{
    Q_OBJECT

public:
    enum { Type = ItemType::Catalogue };

    // The item stands for the project page with this index (0-9); its caption is "Page n".
    CatalogueUi(const Panel_S &panel, int pageIndex);

    int type() const override { return Type; }
    QSize defaultSize() const override;

    void mSetParam(const CataloguePage_485 &record);

    int pageIndex() const { return m_pageIndex; }

    CataloguePage_485 m_parameter;
    QPointF m_pos;

signals:
    void eIconChanged(CataloguePage_Icon icons);

public slots:
    void sEditWidShow() override;
    void sEditSave(CataloguePage_485 stru);

protected:
    QPointF *recordPos() override { return &m_pos; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    int m_pageIndex;
    QString m_pageName;
    Panel_S m_ownPanel;
};
