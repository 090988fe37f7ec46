#pragma once

#include "dialogs/customsetwid.h"

class QLineEdit;
class QPushButton;

// The custom dialog of RS485 panels: device address and function code (two hexadecimal
// bytes, kept in the letter case typed), with the preview of the telegrams of that address
// and code. The KNX telegrams of the record leave the dialog as they came.
class CustomSettingDialog_RS485 : public CustomSetWid
{
    Q_OBJECT

public:
    explicit CustomSettingDialog_RS485(const Panel_S &panel);

    void mSetParameter(Customize_S record) override;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage();

private:
    QWidget *buildTelegramBox();

    QWidget *m_panelWidget = nullptr;
    QLineEdit *m_addrEdit = nullptr;
    QLineEdit *m_functionEdit = nullptr;
    QPushButton *m_showMessageButton = nullptr;
};
