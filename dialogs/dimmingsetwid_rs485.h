#pragma once

#include "dialogs/dimmingsetwid.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The dimming dialog of RS485 panels: device address and dimming mode, with the preview of
// the dimming telegrams of the typed address. The mode and its function code ("11/03"
// absolute, "11/02" active dimming) always change together. The KNX fields of the record
// leave the dialog as they came.
class DimmingSetWid_Rs485 : public DimmingSetWid
{
    Q_OBJECT

public:
    DimmingSetWid_Rs485(QWidget *parent, const Panel_S &panel);

    void mSetParameter(Dimming_S stru) override;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage();

protected:
    QWidget *buildTelegramBox() override;

private:
    QLineEdit *m_addrEdit = nullptr;
    QPushButton *m_showMessageButton = nullptr;
    QComboBox *m_modeBox = nullptr;
};
