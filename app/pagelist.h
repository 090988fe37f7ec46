#pragma once

#include <QObject>

class GraphicsScene;
class QListWidgetItem;

// One page of the page list: its row and its scene, both owned. Deleting the page deletes
// the scene first, then the row (which leaves the list widget with it).
class PageList : public QObject
{
    Q_OBJECT

public:
    PageList() = default;
    ~PageList() override;

    void setScene(GraphicsScene *scene) { m_scene = scene; }
    GraphicsScene *scene() const { return m_scene; }
    void setListItem(QListWidgetItem *item) { m_item = item; }
    QListWidgetItem *listItem() const { return m_item; }

private:
    GraphicsScene *m_scene = nullptr;
    QListWidgetItem *m_item = nullptr;
};
