/*
 * Implements one icon of the RS485 quick-navigation page, tied to a page index fixed at
 * construction. Loading a record replaces its positions and panel with the panel model's, and
 * places the item at the position of that index. A save from the modal edit dialog changes only
 * the icon at the dialog's index, then emits the icon list with that index, a press and a change.
 * Mouse releases and arrow keys move the item through updatePos.
 */
#include "items/catalogueui.h"

#include "dialogs/cataloguesetwid.h"
#include "model/panelparameter.h"
#include "platform/logging.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

// The caption comes from the index once; m_ownPanel keeps the panel so that every loaded record is
// given it.
CatalogueUi::CatalogueUi(const Panel_S &panel, int pageIndex)
    : NodeUI(panel)
    , m_pageIndex(pageIndex)
    , m_pageName(cataloguesetwid::pageName(pageIndex))
    , m_ownPanel(panel)
{
    m_parameter.positions = PanelParameter::instance()->catalogueIconPositions();
    qCDebug(lcItems) << m_parameter.positions;
}

QSize CatalogueUi::defaultSize() const
{
    return PanelParameter::instance()->catalogueItemSize();
}

void CatalogueUi::mSetParam(const CataloguePage_485 &record)
{
    qCDebug(lcItems) << "CatalogueUi::mSetParam";
    m_parameter = record;
    // Positions and panel from the loaded record are always overwritten.
    m_parameter.positions = PanelParameter::instance()->catalogueIconPositions();
    m_parameter.panel = m_ownPanel;
    setName(m_pageName);
    // The icon is placed by the page index the item was made for, so a translated page name
    // can never leave it unplaced.
    const int i = m_pageIndex;
    // An index past the position list leaves the item unmoved and without an image; index 9 needs
    // ten positions.
    if (i >= 0 && i < m_parameter.positions.size()) {
        setPos(m_parameter.positions.at(i));
        m_pos = m_parameter.positions.at(i);
        m_parameter.index = i;
        qCDebug(lcItems) << "1111" << m_parameter.icons.value(i);
        // A record with fewer icons than the index yields an empty name here.
        setImage(m_parameter.icons.value(i));
    }
    qCDebug(lcItems) << "CatalogueUi::mSetParam end";
}

void CatalogueUi::sEditWidShow()
{
    qCDebug(lcItems) << "catalogue set dialog" << m_parameter.index;
    auto *dialog = new cataloguesetwid(m_parameter);
    connect(dialog, &cataloguesetwid::eSaveCataloguePageParameter, this, &CatalogueUi::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
    dialog->showModal();
}

void CatalogueUi::sEditSave(CataloguePage_485 stru)
{
    const int k = stru.index;
    // The dialog edits one entry of the ten; an index outside the lists changes nothing.
    if (k < 0 || k >= stru.icons.size())
        return;
    m_parameter.index = k;
    // The list is padded with empty entries until index k exists; for k 4 with two icons, three
    // are appended.
    while (m_parameter.icons.size() <= k)
        m_parameter.icons.append(QString());
    m_parameter.icons[k] = stru.icons.at(k);
    setImage(m_parameter.icons.at(k));
    CataloguePage_Icon icon;
    icon.index = k;
    icon.icons = stru.icons;
    emit eIconChanged(icon);
    emit ePressUI();
    emit eChange();
}

void CatalogueUi::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    NodeUI::mousePressEvent(event);
}

void CatalogueUi::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    updatePos();
    NodeUI::mouseReleaseEvent(event);
}

void CatalogueUi::keyPressEvent(QKeyEvent *event)
{
    stepByKey(event->key(), m_pos);
    setPos(m_pos);
    updatePos();
    // QGraphicsPixmapItem's handler is called directly, so NodeUI's key handling does not run.
    QGraphicsPixmapItem::keyPressEvent(event);
}

void CatalogueUi::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu menu;
    QAction *edit = menu.addAction(tr("Edit"));
    connect(edit, &QAction::triggered, this, &CatalogueUi::sEditWidShow);
    // The menu blocks at the pointer's screen position; its Edit entry opens the same dialog as
    // sEditWidShow.
    menu.exec(event->screenPos());
    NodeUI::contextMenuEvent(event);
}
