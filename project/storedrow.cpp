/*
 * Wraps one copied `QSqlRecord` and reads it by column position. Each typed getter goes through
 * `value`, which gives an invalid `QVariant` for a column out of range; `StoredValue` then
 * converts that value. The `read` overloads and the point and size helpers assign only when the
 * column exists, so callers set defaults first and a short row keeps them.
 */
#include "project/storedrow.h"

#include "project/storedvalue.h"

StoredRow::StoredRow(const QSqlRecord &record)
    : m_record(record)
{
}

bool StoredRow::has(int column) const
{
    // Rejects negative positions as well as positions at or past the row's column count.
    return column >= 0 && column < m_record.count();
}

QVariant StoredRow::value(int column) const
{
    return has(column) ? m_record.value(column) : QVariant();
}

int StoredRow::integer(int column) const
{
    return StoredValue::toInt(value(column));
}

QString StoredRow::text(int column) const
{
    return StoredValue::toText(value(column));
}

bool StoredRow::flag(int column) const
{
    return StoredValue::toBool(value(column));
}

void StoredRow::read(int column, int &field) const
{
    if (has(column))
        field = integer(column);
}

void StoredRow::read(int column, QString &field) const
{
    if (has(column))
        field = text(column);
}

void StoredRow::read(int column, bool &field) const
{
    if (has(column))
        field = flag(column);
}

namespace {

// Each coordinate on its own: a row that lacks one column keeps that coordinate.
template<typename Point>
void readCoordinates(const StoredRow &row, int xColumn, int yColumn, Point &point)
{
    // The x and y coordinates are checked separately: a row holding x but not y updates x only.
    // `QPointF` receives the integer value, so any fraction is lost.
    if (row.has(xColumn))
        point.setX(row.integer(xColumn));
    if (row.has(yColumn))
        point.setY(row.integer(yColumn));
}

} // namespace

void StoredRow::readPoint(int xColumn, int yColumn, QPointF &point) const
{
    readCoordinates(*this, xColumn, yColumn, point);
}

void StoredRow::readPoint(int xColumn, int yColumn, QPoint &point) const
{
    readCoordinates(*this, xColumn, yColumn, point);
}

void StoredRow::readSize(int widthColumn, int heightColumn, QSize &size) const
{
    if (has(widthColumn))
        size.setWidth(integer(widthColumn));
    if (has(heightColumn))
        size.setHeight(integer(heightColumn));
}
