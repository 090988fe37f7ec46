#pragma once

#include "items/subpage.h"
#include "model/climaterecords.h"

#include <QPixmap>

class AllItemsPage;

// The music sub-page: a fixed preview of the panel's player page, nothing to edit.
class BgMusicSecondScene : public SubPage
{
    Q_OBJECT
public:
    explicit BgMusicSecondScene(const Background_Music &record);

    AllItemsPage *page() const { return m_page; }

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    AllItemsPage *m_page = nullptr;
    Background_Music m_parameter;
    QPixmap m_background;
};
