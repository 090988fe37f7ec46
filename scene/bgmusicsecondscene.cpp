#include "scene/bgmusicsecondscene.h"

#include "items/sharedpixmap.h"
#include "model/panelparameter.h"
#include "scene/allitemspage.h"

#include <QPainter>

BgMusicSecondScene::BgMusicSecondScene(const Background_Music &record)
    : SubPage(nullptr), m_parameter(record)
{
    const QSize size = record.panel.panel_size;
    setSceneRect(0, 0, size.width(), size.height());
    m_page = new AllItemsPage(record.panel);
    m_page->setPos(PanelParameter::instance()->bgMusicSecondPos());
    addItem(m_page);
    connect(m_page, &AllItemsPage::eShowCurrentPage, this, &BgMusicSecondScene::eShowCurrentPage);
}

void BgMusicSecondScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Decoded when the sub-page is first shown, not when its music item is built; tiled
    // from the scene's origin as the scene's background brush would be.
    if (m_background.isNull())
        m_background = SharedPixmap::load(PanelParameter::instance()->curtainBgImage());
    if (m_background.isNull())
        return;
    painter->save();
    painter->setBrushOrigin(0, 0);
    painter->fillRect(rect, QBrush(m_background));
    painter->restore();
}

void BgMusicSecondScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
}
