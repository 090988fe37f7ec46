#pragma once

#include "climate/aircondictionsettingdialog.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// The air-condition dialog of RS485 panels: the control's initial mode, fan speed, status and
// set temperature and its four device addresses, with the telegram preview of the addresses
// as typed. The KNX fields of the record leave the dialog as they came.
class AircondictionSettingDialog_rs485 : public AircondictionSettingDialog
{
    Q_OBJECT

public:
    AircondictionSettingDialog_rs485(QWidget *parent, const Panel_S &panel);

    void mSetParameter(Aircondiction parameter) override;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage() override;

protected:
    QWidget *buildTelegramBox() override;

private:
    // The addresses, which OK checks in this order.
    QList<QWidget *> addressEdits() const;

    QComboBox *m_modeBox = nullptr;
    QComboBox *m_speedBox = nullptr;
    QComboBox *m_statusBox = nullptr;
    QLineEdit *m_modeAddrEdit = nullptr;
    QLineEdit *m_speedAddrEdit = nullptr;
    QLineEdit *m_statusAddrEdit = nullptr;
    QLineEdit *m_temperatureAddrEdit = nullptr;
    QSpinBox *m_temperatureBox = nullptr;
};
