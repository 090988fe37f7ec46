#pragma once

#include "fields/entryupdate.h"
#include "model/generalrecords.h"

#include <QList>
#include <QWidget>

class QListWidgetItem;

namespace Ui {
class TimeswitchAlterWidget;
}

// The time point editor: the ordered telegrams that one switching time of one day slot
// sends. Day and time are shown read-only; "ok" hands the whole list back through eSavePara;
// Cancel and Escape leave it, handing nothing back.
class TimeswitchAlterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TimeswitchAlterWidget(QWidget *parent = nullptr);
    ~TimeswitchAlterWidget() override;

    void importData(int day, const QString &time, const QList<TimeswitchDataNode> &nodes);

signals:
    void eSavePara(int day, const QString &time, const QList<TimeswitchDataNode> &list);

private slots:
    // Connected by object name when the form is set up.
    void on_pushButton_add_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_update_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_listWidget_node_currentRowChanged(int currentRow);
    void on_comboBox_length_currentIndexChanged(int index);

private:
    // A node and the row that shows it; rows may be dragged into another order.
    struct TimeswitchNodeItem
    {
        TimeswitchDataNode node;
        QListWidgetItem *row = nullptr;
    };

    TimeswitchNodeItem *itemOf(const QListWidgetItem *row);
    void appendNode(const TimeswitchDataNode &node);
    void setEditingEnabled(bool enabled);
    void applyValueRange(int length);
    // Stores the editing fields into the node they show; false when a field was refused.
    bool updateCurrentNode();
    // What the editing fields show, to tell an edit of the node.
    QVariantList shownFields() const;

    Ui::TimeswitchAlterWidget *ui;
    int m_counter = 0;
    int m_day = 0;
    QString m_time;
    QList<TimeswitchNodeItem> m_items;
    // The row whose node the editing fields show.
    QListWidgetItem *m_shownRow = nullptr;
    // Leaving a node and OK keep what was typed for it, as "update" would.
    EntryUpdate m_entry;
};
