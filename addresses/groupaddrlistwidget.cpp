#include "addresses/groupaddrlistwidget.h"

#include "platform/platform.h"

GroupAddrListWidget::GroupAddrListWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(3);
    setHeaderLabels({tr("Group address"), tr("Name"), tr("Length")});
    setRootIsDecorated(false);
}

void GroupAddrListWidget::setPanel(const Panel_S &panel)
{
    // Addresses belong to one panel model; another model starts an empty list.
    if (m_hasPanel && (panel.panel_type != m_panel.panel_type || panel.panel_size != m_panel.panel_size))
        m_rows.clear();
    m_panel = panel;
    m_hasPanel = true;
}

void GroupAddrListWidget::clearRows()
{
    clear();
}

QStringList GroupAddrListWidget::addresses() const
{
    QStringList list;
    for (const Row &row : m_rows)
        list << row.addr;
    return list;
}

void GroupAddrListWidget::sAddGroupAddr(QString address, QString lenth, QString name)
{
    if (address.isEmpty() || addresses().contains(address))
        return;
    m_rows.append(Row{address, name, lenth});
    addTopLevelItem(new QTreeWidgetItem(QStringList{address, name, lenth}));
}

void GroupAddrListWidget::sImportFromFile()
{
    Platform::messages().information(this, tr("Group address"),
                                     tr("Importing group addresses is not available yet."));
}

void GroupAddrListWidget::sExportToFile()
{
    Platform::messages().information(this, tr("Group address"),
                                     tr("Exporting group addresses is not available yet."));
}
