/*
 * Turns a "rows*columns" layout pattern into a grid between the model's header and page bottom,
 * then yields the strips a page draws and the cells a control snaps to. LoactionClass reads its
 * owner's pattern index, pattern name and panel size; layoutLines refreshes m_cells, which
 * setCurrentCellAt searches, so that method calls it first.
 */
#include "model/loactionclass.h"

#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

// Integer division sizes every cell, so leftover pixels stay outside the grid: 320 wide in 3
// columns gives 106-pixel cells and 2 spare.
QList<QRectF> LayoutGrid::cells() const
{
    QList<QRectF> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            cells.append(QRectF(c * columnWidth(), top + r * rowHeight(), columnWidth(), rowHeight()));
    }
    return cells;
}

bool LayoutGrid::fromPattern(const QString &name, int panelWidth, int headerHeight,
                             qreal pageBottomY, LayoutGrid *grid)
{
    const qsizetype star = name.indexOf(QLatin1Char('*'));
    if (star < 0)
        return false;
    bool rowsOk = false;
    bool columnsOk = false;
    const int rows = name.left(star).toInt(&rowsOk);
    const int columns = name.mid(star + 1).toInt(&columnsOk);
    // The text on both sides of the first star must parse as a positive integer; "2*4*1" fails,
    // and the grid is left untouched.
    if (!rowsOk || !columnsOk || rows <= 0 || columns <= 0)
        return false;
    grid->rows = rows;
    grid->columns = columns;
    grid->top = headerHeight + 2;
    // Example: header 40 and page bottom 236 give top 42 and height 190.
    grid->height = int(pageBottomY - 4.0) - grid->top;
    grid->width = panelWidth;
    return true;
}

bool LayoutGrid::ofModel(const QString &name, int panelWidth, LayoutGrid *grid)
{
    const PanelParameter *catalogue = PanelParameter::instance();
    return fromPattern(name, panelWidth, catalogue->headerHeight(), catalogue->pageBottomPos().y(), grid);
}

LoactionClass::LoactionClass(const UiPointSetClass *owner)
    : m_owner(owner)
{
}

bool LoactionClass::isCustom() const
{
    // The custom entry follows the last pattern name, so it has no grid.
    return m_owner->m_currentIndex == PanelParameter::instance()->layoutNames().size();
}

bool LoactionClass::currentGrid(LayoutGrid *grid) const
{
    return LayoutGrid::ofModel(m_owner->m_currentName, m_owner->m_panelSize.width(), grid);
}

QList<QRectF> LoactionClass::layoutLines()
{
    QList<QRectF> strips;
    if (isCustom())
        return strips;
    LayoutGrid grid;
    if (!currentGrid(&grid)) {
        // An unparsable pattern empties m_cells, so no stale cell is matched.
        m_cells.clear();
        return strips;
    }
    const int strip = widthUnit();
    for (int i = 0; i <= grid.columns; ++i) {
        // The closing vertical strip sits two pixels left of the last column's edge.
        const int x = i == grid.columns ? grid.columns * grid.columnWidth() - 2 : i * grid.columnWidth();
        strips.append(QRectF(x, grid.top, strip, grid.height));
    }
    for (int j = 0; j <= grid.rows; ++j)
        strips.append(QRectF(0, grid.top + j * grid.rowHeight(), m_owner->m_panelSize.width(), strip));

    m_cells = grid.cells();
    return strips;
}

void LoactionClass::setCurrentCellAt(const QPointF &position)
{
    layoutLines();
    if (isCustom())
        return;
    LayoutGrid grid;
    if (!currentGrid(&grid))
        return;
    // Cells are half-open and numbered from 1; a position outside all of them leaves m_currentCell
    // as it was.
    for (qsizetype k = 0; k < m_cells.size(); ++k) {
        const QRectF &cell = m_cells.at(k);
        if (cell.left() <= position.x() && position.x() < cell.left() + grid.columnWidth()
            && cell.top() <= position.y() && position.y() < cell.top() + grid.rowHeight()) {
            m_currentCell = int(k) + 1;
        }
    }
}

void LoactionClass::setCurrentCell(int n)
{
    const QList<int> capacities = PanelParameter::instance()->layoutCapacities();
    const int index = m_owner->m_currentIndex;
    // Clamped to the current pattern's capacity; an index without one keeps n unchanged.
    if (index >= 0 && index < capacities.size())
        m_currentCell = qMin(n, capacities.at(index));
    else
        m_currentCell = n;
}

int LoactionClass::widthUnit() const
{
    // A 320-pixel-wide model gives 2-pixel strips.
    return PanelParameter::instance()->panel_s.panel_size.width() / 160;
}
