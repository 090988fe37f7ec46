#pragma once

#include "model/generalrecords.h"

#include <QList>
#include <QWidget>

class GraphicsSceneTime;
class OneKeyTableWidget;
class QGraphicsView;
class QLabel;

// The "Scene time" page: the scene time plan shown as the time diagram, where periods are
// split and merged, and as the time table, where starts, scene numbers and names are
// edited. Each view sends its whole new plan here; the page keeps a copy and brings the
// other view in step.
class OneKeyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OneKeyWidget(QWidget *parent = nullptr);

    void importParameter(QList<TimeInfo> *timeList);
    QList<TimeInfo> getPara() const { return m_timeList; }

    GraphicsSceneTime *diagram() const { return m_diagram; }
    OneKeyTableWidget *table() const { return m_table; }

public slots:
    void sSetTimeList(QList<TimeInfo> *timeList);
    void sUpdateScene(QList<TimeInfo> *timeList);

private:
    QList<TimeInfo> m_timeList;
    QLabel *m_diagramLabel;
    QLabel *m_tableLabel;
    QGraphicsView *m_view;
    GraphicsSceneTime *m_diagram;
    OneKeyTableWidget *m_table;
};
