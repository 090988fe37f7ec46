/*
 * Serves the scene time plan to the time table and takes its edits back. m_plan holds the periods.
 * m_typed maps a (row, column) cell to its refused text, which data shows in place of the value
 * and exposes through TypedTextRole. setData checks a start through setStart, which also moves the
 * previous period's end. ePlanEdited is emitted only when a plan value changes, while a refused
 * text changes only what the cell shows. setPlan replaces the plan wholesale and carries refused
 * texts across by the start time of their period.
 */
#include "timing/scenetimemodel.h"

#include "fields/fieldtexts.h"
#include "timing/timefield.h"

namespace {

const QString TimeFormat = QStringLiteral("hh:mm");

} // namespace

SceneTimeModel::SceneTimeModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void SceneTimeModel::setPlan(const QList<TimeInfo> &plan)
{
    // A split or merge in the diagram hands the whole plan back; a refused text stays with
    // the period that starts where it did, so OK still finds and names it.
    QMap<std::pair<QTime, int>, QString> typedAt;
    // Each refused text is keyed by its old period's start time and its column. For example, a
    // refused scene number in a period starting at 08:00 moves from row 2 to row 3 when a split
    // lands before it. A text whose start is gone from the new plan is dropped, and one whose
    // start several rows share goes to each of them.
    for (auto it = m_typed.cbegin(); it != m_typed.cend(); ++it) {
        if (it.key().first < m_plan.size())
            typedAt.insert({m_plan.at(it.key().first).startTime, it.key().second}, it.value());
    }
    // The reset brackets the change of m_plan, so views drop every index they hold, and any open
    // editor closes.
    beginResetModel();
    m_plan = plan;
    m_typed.clear();
    for (auto it = typedAt.cbegin(); it != typedAt.cend(); ++it) {
        for (int row = 0; row < m_plan.size(); ++row) {
            if (m_plan.at(row).startTime == it.key().first)
                m_typed.insert({row, it.key().second}, it.value());
        }
    }
    endResetModel();
}

// m_typed is a QMap ordered by (row, column), so the list runs row by row and by column within a
// row.
QList<QModelIndex> SceneTimeModel::refusedCells() const
{
    QList<QModelIndex> cells;
    for (auto it = m_typed.cbegin(); it != m_typed.cend(); ++it)
        cells << index(it.key().first, it.key().second);
    return cells;
}

void SceneTimeModel::setHeaderTitles(const QStringList &titles)
{
    m_titles = titles;
    // All four columns are announced; a section past the titles given falls back to the base class
    // header.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int SceneTimeModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_plan.size());
}

int SceneTimeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SceneTimeModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const TimeInfo &period = m_plan.at(row);
    const bool shown = role == Qt::DisplayRole || role == Qt::EditRole;
    // Looked up for every role; it is empty when the cell holds no refused text.
    const QString typed = m_typed.value({row, index.column()});
    if (role == TypedTextRole)
        return typed;
    switch (index.column()) {
    case StartColumn:
        if (role == EarliestStartRole)
            return row == 0 ? period.startTime : m_plan.at(row - 1).startTime.addSecs(60);
        if (role == LatestStartRole)
            return period.endTime;
        if (role == Qt::EditRole)
            return period.startTime;
        if (role == Qt::DisplayRole)
            return typed.isEmpty() ? period.startTime.toString(TimeFormat) : typed;
        // Only editable starts carry the rule, so row 0 shows no tooltip.
        if (role == Qt::ToolTipRole && (flags(index) & Qt::ItemIsEditable))
            return TimeField::rule(data(index, EarliestStartRole).toTime(), period.endTime);
        return {};
    case EndColumn:
        if (shown)
            return role == Qt::EditRole ? QVariant(period.endTime) : QVariant(period.endTime.toString(TimeFormat));
        return {};
    case SceneNumberColumn: {
        if (role == Qt::EditRole)
            return period.sceneNumber;
        if (role == Qt::DisplayRole)
            return typed.isEmpty() ? QString::number(qBound(0, period.sceneNumber, MaxSceneNumber)) : typed;
        if (role == Qt::ToolTipRole)
            return FieldTexts::wholeNumberRule(QString::number(0), QString::number(MaxSceneNumber));
        return {};
    }
    case SceneNameColumn:
        return shown ? QVariant(period.sceneName) : QVariant();
    default:
        return {};
    }
}

QVariant SceneTimeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_titles.size())
        return m_titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SceneTimeModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    // The first start and every end follow from the other starts: shown, never edited.
    const bool fixed = index.column() == EndColumn || (index.column() == StartColumn && index.row() == 0);
    // Fixed cells are selectable but not enabled, so no editor opens on them.
    if (fixed)
        return Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool SceneTimeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Fixed cells refuse every role, the refused-text role included.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row();
    TimeInfo &period = m_plan[row];
    if (role == TypedTextRole)
        return (index.column() == StartColumn || index.column() == SceneNumberColumn)
            && setTypedText(index, value.toString());
    if (role != Qt::EditRole)
        return false;
    switch (index.column()) {
    case StartColumn: {
        // The refused text goes first: the view hands the cell back to its open editor as
        // soon as the start changes, and the editor would take the text up again.
        const QString typed = m_typed.take({row, StartColumn});
        // An unchanged start skips setStart. A refused start puts the text back and returns false,
        // so the frame stays.
        if (value.toTime() != period.startTime && !setStart(row, value.toTime())) {
            if (!typed.isEmpty())
                m_typed.insert({row, StartColumn}, typed);
            return false;
        }
        // setStart has already repainted the cell if it moved; this clears the frame of a text
        // that is no longer refused.
        if (!typed.isEmpty())
            emit dataChanged(index, index);
        return true;
    }
    case SceneNumberColumn: {
        bool ok = false;
        const int number = value.toInt(&ok);
        // A number outside 0 to 63, or one that does not convert, is refused, and its refused text
        // is kept.
        if (!ok || number < 0 || number > MaxSceneNumber)
            return false;
        const bool changed = number != period.sceneNumber;
        // Re-entering the same number still clears the frame: dataChanged is emitted, but
        // ePlanEdited is not.
        const bool wasTyped = dropTypedText(index);
        period.sceneNumber = number;
        if (changed || wasTyped)
            emit dataChanged(index, index);
        if (changed)
            emit ePlanEdited();
        return true;
    }
    case SceneNameColumn: {
        const QString name = value.toString();
        // An unchanged name returns true without emitting either signal.
        if (name == period.sceneName)
            return true;
        period.sceneName = name;
        emit dataChanged(index, index);
        emit ePlanEdited();
        return true;
    }
    default:
        return false;
    }
}

void SceneTimeModel::restoreCell(const QModelIndex &index, const QVariant &value, const QString &typed)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !(flags(index) & Qt::ItemIsEditable))
        return;
    // The scene number is written directly, skipping setData's 0 to 63 check, so a stored 70 comes
    // back unchanged.
    if (index.column() == SceneNumberColumn) {
        TimeInfo &period = m_plan[index.row()];
        if (value.toInt() != period.sceneNumber) {
            period.sceneNumber = value.toInt();
            emit dataChanged(index, index);
            emit ePlanEdited();
        }
    } else {
        setData(index, value);
    }
    // A scene name has no refused text. For the other columns, an empty text removes the cell's
    // entry.
    if (index.column() != SceneNameColumn)
        setTypedText(index, typed);
}

bool SceneTimeModel::setTypedText(const QModelIndex &index, const QString &typed)
{
    const Cell cell{index.row(), index.column()};
    // The same text again emits nothing, and an empty text removes the cell's entry.
    if (typed == m_typed.value(cell))
        return true;
    if (typed.isEmpty())
        m_typed.remove(cell);
    else
        m_typed.insert(cell, typed);
    emit dataChanged(index, index);
    return true;
}

bool SceneTimeModel::dropTypedText(const QModelIndex &index)
{
    return m_typed.remove({index.row(), index.column()}) > 0;
}

bool SceneTimeModel::setStart(int row, const QTime &start)
{
    // The first period's start never moves, and an invalid time is refused.
    if (row <= 0 || !start.isValid())
        return false;
    const QModelIndex cell = index(row, StartColumn);
    if (start < data(cell, EarliestStartRole).toTime() || start > data(cell, LatestStartRole).toTime())
        return false;
    if (start == m_plan.at(row).startTime)
        return true;
    m_plan[row].startTime = start;
    // The previous period ends one minute before the new start: a start of 08:30 makes the
    // previous end 08:29.
    m_plan[row - 1].endTime = start.addSecs(-60);
    emit dataChanged(index(row - 1, EndColumn), index(row - 1, EndColumn));
    emit dataChanged(cell, cell);
    // The plan is sent after both cells were announced, so the views already show the new start
    // and end.
    emit ePlanEdited();
    return true;
}
