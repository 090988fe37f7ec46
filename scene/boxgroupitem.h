#pragma once

#include "model/panelrecord.h"

#include <QGraphicsItemGroup>
#include <QList>
#include <QObject>

class OneBoxItem;

// The page-index dots at the foot of a page: ten dots of which the first count are shown,
// centred on the group's position, the current one highlighted.
class BoxGroupItem : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
public:
    BoxGroupItem(int count, int current, const Panel_S &panel);

    QRectF boundingRect() const override;

    // Refused (nothing but the stored numbers change) for a count outside 1..10 or a
    // current dot outside the count.
    void setIndex(int count, int current);

    int count() const { return m_count; }
    int current() const { return m_current; }
    QList<OneBoxItem *> dots() const { return m_dots; }

private:
    QList<OneBoxItem *> m_dots;
    QRectF m_rect;
    int m_count = 0;
    int m_current = 0;
    Panel_S m_panel;
    QSize m_boxSize;
};
