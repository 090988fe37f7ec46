#pragma once

// The grid of the current layout pattern: the strips a page draws while a control is being
// placed, the cells, and the cell a dropped or moved control snaps to.

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>

class UiPointSetClass;

// The rows-by-columns grid of a layout pattern ("2*4"), between the page header and the page
// bottom of the panel model: the page scenes and the drop-down page share its cells.
struct LayoutGrid
{
    int rows = 0;
    int columns = 0;
    int top = 0;     // first pixel row below the header
    int height = 0;  // down to four pixels above the page bottom
    int width = 0;   // the panel width

    int rowHeight() const { return height / rows; }
    int columnWidth() const { return width / columns; }
    // Row by row, left to right.
    QList<QRectF> cells() const;

    // A pattern name that is not "rows*columns" with two positive numbers gives no grid, so
    // nothing that uses one ever divides by zero.
    static bool fromPattern(const QString &name, int panelWidth, int headerHeight, qreal pageBottomY,
                            LayoutGrid *grid);
    // The same with the header and page bottom of the current panel model.
    static bool ofModel(const QString &name, int panelWidth, LayoutGrid *grid);
};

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
    bool isCustom() const;
    bool currentGrid(LayoutGrid *grid) const;

    const UiPointSetClass *m_owner;
};
