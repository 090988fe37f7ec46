#pragma once

#include "dialogs/switchsetwid.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The switch dialog of RS485 panels: device address, state and data value, with the preview
// of the switch telegrams of the typed address. The KNX fields of the record leave the dialog
// as they came.
class SwitchSetWid_Rs485 : public SwitchSetWid
{
    Q_OBJECT

public:
    explicit SwitchSetWid_Rs485(QWidget *parent = nullptr);

    void mSetParameter(Switch_S record) override;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage();

protected:
    QWidget *buildTelegramBox() override;

private:
    QComboBox *m_statusBox = nullptr;
    QLineEdit *m_addrEdit = nullptr;
    QPushButton *m_showMessageButton = nullptr;
    QSpinBox *m_dataBox = nullptr;
};
