#pragma once

// The grid of the current layout pattern: the strips a page draws while a control is being
// placed, the cells, and the cell a dropped or moved control snaps to.

#include <QList>
#include <QObject>
#include <QRectF>

class UiPointSetClass;

class LoactionClass : public QObject
{
    Q_OBJECT

public:
    explicit LoactionClass(const UiPointSetClass *owner);

    QList<QRectF> layoutLines();
    void setCurrentCellAt(const QPointF &position);
    void setCurrentCell(int n);
    int widthUnit() const;

    int m_currentCell = 1;
    QList<QRectF> m_cells;
    bool m_standardSize = false;

private:
    struct Grid
    {
        int rows = 0;
        int columns = 0;
        int top = 0;
        int height = 0;
        int rowHeight = 0;
        int columnWidth = 0;
    };
    bool isCustom() const;
    bool currentGrid(Grid *grid) const;

    const UiPointSetClass *m_owner;
};
