#pragma once

// One row of a "panel.db" table, read by column position as the panel database stores
// it. Every access is bounds-checked: a table that lacks a column (an older or hand-edited
// file) leaves the field it would fill as it was, a NULL column reads as 0 or an empty
// text, and nothing a file holds can make the reader index past the row.

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class StoredRow
{
public:
    explicit StoredRow(const QSqlRecord &record);

    bool has(int column) const;
    QVariant value(int column) const; // invalid when the row has no such column

    int integer(int column) const;
    QString text(int column) const;
    bool flag(int column) const;

    // These assign only when the row has the column.
    void read(int column, int &field) const;
    void read(int column, QString &field) const;
    void read(int column, bool &field) const;
    // Positions are stored as reals and come back as whole pixels.
    void readPoint(int xColumn, int yColumn, QPointF &point) const;
    void readPoint(int xColumn, int yColumn, QPoint &point) const;
    void readSize(int widthColumn, int heightColumn, QSize &size) const;

private:
    QSqlRecord m_record;
};
