#include "scene/bgmusicsecondscene.h"

#include "model/panelparameter.h"
#include "scene/allitemspage.h"

BgMusicSecondScene::BgMusicSecondScene(const Background_Music &record)
    : SubPage(nullptr), m_parameter(record)
{
    const QSize size = record.panel.panel_size;
    setSceneRect(0, 0, size.width(), size.height());
    m_page = new AllItemsPage(record.panel);
    setBackgroundBrush(QBrush(QPixmap(PanelParameter::instance()->curtainBgImage())));
    m_page->setPos(PanelParameter::instance()->bgMusicSecondPos());
    addItem(m_page);
    connect(m_page, &AllItemsPage::eShowCurrentPage, this, &BgMusicSecondScene::eShowCurrentPage);
}

void BgMusicSecondScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
}
