#pragma once

#include <QDialog>
#include <QList>

class QPushButton;
class QSpinBox;

// The one-byte values that temperature mode 3 of a KNX air condition sends for each set
// temperature from 16 to 31 ℃, one table for heating and one for cooling. It knows nothing
// of the air-condition record: it is filled with two lists and hands two lists back.
class TemperatureSendValueSettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TemperatureSendValueSettingDialog(QWidget *parent = nullptr);
    ~TemperatureSendValueSettingDialog() override;

    // Element i belongs to 16 + i ℃. A list shorter than the sixteen degrees shows the start
    // value of a new control for each missing degree (16 + i heating, 32 + i cooling).
    void setValueLists(QList<int> coollist, QList<int> heatlist);

signals:
    // The sixteen cooling values first, then the sixteen heating values.
    void sSendTempValueListPara(QList<int> coollist, QList<int> heatlist);

public slots:
    void sEditSaveAndQuit();
    void button_cancel_clicked();

private:
    QWidget *buildValueTable();

    QPushButton *m_btn_ok = nullptr;
    QPushButton *m_btn_cancel = nullptr;
    QList<QSpinBox *> m_heat_boxes;
    QList<QSpinBox *> m_cool_boxes;
};
