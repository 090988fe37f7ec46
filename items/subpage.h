#pragma once

#include <QGraphicsScene>

// A panel page that belongs to one page item (the curtain's buttons, the music list): the
// page editor builds it, the item owns it. Its back button asks for the page that holds
// the item again.
class SubPage : public QGraphicsScene
{
    Q_OBJECT

public:
    using QGraphicsScene::QGraphicsScene;

signals:
    void eShowCurrentPage();
};
