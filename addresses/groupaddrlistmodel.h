#pragma once

#include "model/switchrecords.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The rows of the address list: one address record a row, shown as its row text. A view
// asks only for the rows it shows, so filling the list with 100,000 addresses costs no
// item, widget or text per row; a list of records handed over is shared, not copied.
class GroupAddrListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit GroupAddrListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The row text follows the panel's bus family (AddressListFile::rowText).
    void setPanelType(int panelType);
    QString rowText(int row) const;
    QStringList rowTexts() const;
    void setRecords(const QList<GroupAddrData> &records);
    void appendRecord(const GroupAddrData &record);
    void setRecord(int row, const GroupAddrData &record);
    void removeRecord(int row);

private:
    QList<GroupAddrData> m_records;
    int m_panelType = 0;
};
