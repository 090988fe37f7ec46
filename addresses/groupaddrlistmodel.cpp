/*
 * Keeps the address records in a QList and builds each row's text on demand through
 * AddressListFile::rowText for the current panel type, so text exists only for the rows a view
 * asks for. Replacing everything resets the model. Single changes send the matching insert, change
 * or remove notification, and a new panel type re-announces every row's display text.
 */
#include "addresses/groupaddrlistmodel.h"

#include "addresses/addresslistfile.h"

GroupAddrListModel::GroupAddrListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int GroupAddrListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant GroupAddrListModel::data(const QModelIndex &index, int role) const
{
    // Only the display role is served. Other roles and out-of-range rows give an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_records.size())
        return QVariant();
    return rowText(index.row());
}

Qt::ItemFlags GroupAddrListModel::flags(const QModelIndex &index) const
{
    // Rows change through the entry form only, never in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GroupAddrListModel::setPanelType(int panelType)
{
    // Example: three records and a new type mark rows 0 to 2 changed. An empty list signals
    // nothing.
    if (panelType == m_panelType)
        return;
    m_panelType = panelType;
    if (!m_records.isEmpty())
        emit dataChanged(index(0), index(int(m_records.size()) - 1), {Qt::DisplayRole});
}

QString GroupAddrListModel::rowText(int row) const
{
    // Out-of-range rows give an empty string.
    if (row < 0 || row >= m_records.size())
        return QString();
    return AddressListFile::rowText(m_records.at(row), m_panelType);
}

QStringList GroupAddrListModel::rowTexts() const
{
    QStringList texts;
    texts.reserve(m_records.size());
    for (const GroupAddrData &record : m_records)
        texts.append(AddressListFile::rowText(record, m_panelType));
    return texts;
}

void GroupAddrListModel::setRecords(const QList<GroupAddrData> &records)
{
    // A reset makes the view re-read the row count and invalidates persistent indexes. An open
    // edit form uses this to learn that its row is gone.
    beginResetModel();
    m_records = records;
    endResetModel();
}

void GroupAddrListModel::appendRecord(const GroupAddrData &record)
{
    const int row = int(m_records.size());
    beginInsertRows(QModelIndex(), row, row);
    m_records.append(record);
    endInsertRows();
}

void GroupAddrListModel::setRecord(int row, const GroupAddrData &record)
{
    // Out-of-range rows are ignored without a signal.
    if (row < 0 || row >= m_records.size())
        return;
    m_records[row] = record;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void GroupAddrListModel::removeRecord(int row)
{
    if (row < 0 || row >= m_records.size())
        return;
    // beginRemoveRows shifts the persistent indexes of later rows down, so edit forms follow their
    // rows.
    beginRemoveRows(QModelIndex(), row, row);
    m_records.removeAt(row);
    endRemoveRows();
}
