#pragma once

#include "dialogs/dimmingsetwid.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// The dimming dialog of KNX panels: switch, dimming and status group objects, priority and
// interval time. The dimming and status lengths and the priority are shown only. The RS485
// fields of the record leave the dialog as they came.
class DimmingSetWid_Knx : public DimmingSetWid
{
    Q_OBJECT

public:
    DimmingSetWid_Knx(QWidget *parent, const Panel_S &panel);

    void mSetParameter(Dimming_S stru) override;

public slots:
    void sEditSaveAndQuit() override;

protected:
    QWidget *buildTelegramBox() override;

private:
    QComboBox *m_priorityBox = nullptr;
    QComboBox *m_switchLengthBox = nullptr;
    QLineEdit *m_switchAddrEdit = nullptr;
    QComboBox *m_dimmingLengthBox = nullptr;
    QLineEdit *m_dimmingAddrEdit = nullptr;
    QComboBox *m_statusLengthBox = nullptr;
    QLineEdit *m_statusAddrEdit = nullptr;
    QSpinBox *m_intervalBox = nullptr;
};
