#include "model/loactionclass.h"

#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

LoactionClass::LoactionClass(const UiPointSetClass *owner)
    : m_owner(owner)
{
}

bool LoactionClass::isCustom() const
{
    return m_owner->m_currentIndex == PanelParameter::instance()->layoutNames().size();
}

bool LoactionClass::currentGrid(Grid *grid) const
{
    // A pattern name that is not "rows*columns" with two positive numbers gives no grid,
    // so nothing below ever divides by zero.
    const QString name = m_owner->m_currentName;
    const qsizetype star = name.indexOf(QLatin1Char('*'));
    if (star < 0)
        return false;
    bool rowsOk = false;
    bool columnsOk = false;
    grid->rows = name.left(star).toInt(&rowsOk);
    grid->columns = name.mid(star + 1).toInt(&columnsOk);
    if (!rowsOk || !columnsOk || grid->rows <= 0 || grid->columns <= 0)
        return false;
    const PanelParameter *catalogue = PanelParameter::instance();
    grid->top = catalogue->headerHeight() + 2;
    const int bottom = int(catalogue->pageBottomPos().y() - 4.0);
    grid->height = bottom - grid->top;
    grid->rowHeight = grid->height / grid->rows;
    grid->columnWidth = m_owner->m_panelSize.width() / grid->columns;
    return true;
}

QList<QRectF> LoactionClass::layoutLines()
{
    QList<QRectF> strips;
    if (isCustom())
        return strips;
    Grid grid;
    if (!currentGrid(&grid)) {
        m_cells.clear();
        return strips;
    }
    const int strip = widthUnit();
    for (int i = 0; i <= grid.columns; ++i) {
        const int x = i == grid.columns ? grid.columns * grid.columnWidth - 2 : i * grid.columnWidth;
        strips.append(QRectF(x, grid.top, strip, grid.height));
    }
    for (int j = 0; j <= grid.rows; ++j)
        strips.append(QRectF(0, grid.top + j * grid.rowHeight, m_owner->m_panelSize.width(), strip));

    m_cells.clear();
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            m_cells.append(QRectF(c * grid.columnWidth, grid.top + r * grid.rowHeight,
                                  grid.columnWidth, grid.rowHeight));
        }
    }
    return strips;
}

void LoactionClass::setCurrentCellAt(const QPointF &position)
{
    layoutLines();
    if (isCustom())
        return;
    Grid grid;
    if (!currentGrid(&grid))
        return;
    for (qsizetype k = 0; k < m_cells.size(); ++k) {
        const QRectF &cell = m_cells.at(k);
        if (cell.left() <= position.x() && position.x() < cell.left() + grid.columnWidth
            && cell.top() <= position.y() && position.y() < cell.top() + grid.rowHeight) {
            m_currentCell = int(k) + 1;
        }
    }
}

void LoactionClass::setCurrentCell(int n)
{
    const QList<int> capacities = PanelParameter::instance()->layoutCapacities();
    const int index = m_owner->m_currentIndex;
    if (index >= 0 && index < capacities.size())
        m_currentCell = qMin(n, capacities.at(index));
    else
        m_currentCell = n;
}

int LoactionClass::widthUnit() const
{
    return PanelParameter::instance()->panel_s.panel_size.width() / 160;
}
