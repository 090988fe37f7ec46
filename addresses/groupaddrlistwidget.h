#pragma once

#include "model/panelrecord.h"

#include <QTreeWidget>

// The project's group addresses, one row each: address, name, datapoint length. This first
// form keeps and shows the list; import and export come with the address files.
class GroupAddrListWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit GroupAddrListWidget(QWidget *parent);

    void setPanel(const Panel_S &panel);
    void clearRows();
    QStringList addresses() const;

public slots:
    void sAddGroupAddr(QString address, QString lenth, QString name);
    void sImportFromFile();
    void sExportToFile();

private:
    Panel_S m_panel;
    bool m_hasPanel = false;
    struct Row
    {
        QString addr;
        QString name;
        QString length;
    };
    QList<Row> m_rows;
};
