#pragma once

#include "dialogs/switchsetwid.h"

class QComboBox;
class QLineEdit;

// The switch dialog of KNX panels: length, priority (shown only), switch and status group
// address. The RS485 fields of the record leave the dialog as they came.
class SwitchSetWid_Knx : public SwitchSetWid
{
    Q_OBJECT

public:
    explicit SwitchSetWid_Knx(QWidget *parent = nullptr);

    void mSetParameter(Switch_S record) override;

public slots:
    void sEditSaveAndQuit() override;

protected:
    QWidget *buildTelegramBox() override;

private:
    QComboBox *m_lengthBox = nullptr;
    QComboBox *m_priorityBox = nullptr;
    QLineEdit *m_statusAddrEdit = nullptr;
    QLineEdit *m_switchAddrEdit = nullptr;
};
