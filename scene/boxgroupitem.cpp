/*
 * Lays out the page-index dots: ten dot items are made once, and setIndex shows, places and sets
 * the images of the first count of them.
 */
#include "scene/boxgroupitem.h"

#include "model/panelparameter.h"
#include "scene/oneboxitem.h"

BoxGroupItem::BoxGroupItem(int count, int current, const Panel_S &panel)
    : QObject(nullptr), m_rect(0, 0, 0, 0), m_count(count), m_current(current), m_panel(panel),
      m_boxSize(PanelParameter::instance()->boxSize())
{
    for (int i = 0; i < 10; ++i) {
        auto *dot = new OneBoxItem(m_panel);
        m_dots.append(dot);
        addToGroup(dot);
    }
    setIndex(count, current);
}

QRectF BoxGroupItem::boundingRect() const
{
    return m_rect;
}

void BoxGroupItem::setIndex(int count, int current)
{
    m_count = count;
    m_current = current;
    if (count < 0 || count > 10 || current < 0 || current >= count)
        return;

    const int w = m_boxSize.width();
    // Dots are w wide with a 1 pixel gap. For w = 10 and count 3, total is 32, x0 is -16 and the
    // dots stand at -16, -5 and 6.
    const int total = (w + 1) * count - 1;
    const int x0 = -(total / 2);
    // Needed before m_rect changes, because boundingRect returns it.
    prepareGeometryChange();
    m_rect = QRectF(x0, 0, total, 10);
    for (int i = 0; i < m_dots.size(); ++i) {
        OneBoxItem *dot = m_dots.at(i);
        dot->setVisible(i < count);
        dot->setPos(x0 + i * (w + 1), 0);
        dot->setImage(i == current ? QStringLiteral(":/images/general/A.png")
                                   : QStringLiteral(":/images/general/B.png"));
    }
    update();
}
