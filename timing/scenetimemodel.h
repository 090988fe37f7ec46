#pragma once

#include "model/generalrecords.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QStringList>

#include <utility>

// The scene time plan as the time table shows it: one row per period, its start and end
// ("hh:mm"), scene number (0-63) and scene name. The first period always starts at 00:00 and
// every end follows the next period's start, so only the start of a later period is edited;
// a start is taken between the minute after the previous start and the period's own end.
//
// A start or scene number the field refuses stays in its cell as it was typed
// (TypedTextRole), and the plan keeps its last value; a stored number above 63 shows as 63
// and is kept until a number is chosen.
class SceneTimeModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { StartColumn, EndColumn, SceneNumberColumn, SceneNameColumn, ColumnCount };

    static constexpr int MaxSceneNumber = 63;
    // The text of a refused start or scene number (QString; empty when the cell holds none).
    static constexpr int TypedTextRole = Qt::UserRole + 1;
    // The earliest and the latest start a row takes (QTime).
    static constexpr int EarliestStartRole = Qt::UserRole + 2;
    static constexpr int LatestStartRole = Qt::UserRole + 3;

    explicit SceneTimeModel(QObject *parent = nullptr);

    void setPlan(const QList<TimeInfo> &plan);
    QList<TimeInfo> plan() const { return m_plan; }
    void setHeaderTitles(const QStringList &titles);
    // The cells that hold a refused text, row by row from the top.
    QList<QModelIndex> refusedCells() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Puts a cell back as it was (its value and refused text), an edit given up: a stored
    // scene number above 63 too, which no edit could set.
    void restoreCell(const QModelIndex &index, const QVariant &value, const QString &typed);

signals:
    // A value of the plan changed by an edit (a refused text changes none).
    void ePlanEdited();

private:
    using Cell = std::pair<int, int>; // row, column
    bool setStart(int row, const QTime &start);
    bool setTypedText(const QModelIndex &index, const QString &typed);
    // Forgets a refused text once the cell takes a value; true when it held one.
    bool dropTypedText(const QModelIndex &index);

    QList<TimeInfo> m_plan;
    QStringList m_titles;
    QMap<Cell, QString> m_typed;
};
