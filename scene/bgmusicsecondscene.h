#pragma once

#include "model/climaterecords.h"

#include <QGraphicsScene>

class AllItemsPage;

// The music sub-page: a fixed preview of the panel's player page, nothing to edit.
class BgMusicSecondScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit BgMusicSecondScene(const Background_Music &record);

    AllItemsPage *page() const { return m_page; }

signals:
    void eShowCurrentPage();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    AllItemsPage *m_page = nullptr;
    Background_Music m_parameter;
};
