#pragma once

#include "climate/bgmusicsettingdialog.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// The music dialog of RS485 panels: the player's initial play mode, status, volume, play
// status and audio source and its six device addresses, with the telegram preview of the
// addresses as typed. The KNX fields of the record leave the dialog as they came.
class bgMusicSettingDialog_rs485 : public BgMusicSettingDialog
{
    Q_OBJECT

public:
    bgMusicSettingDialog_rs485(QWidget *parent, const Panel_S &panel);

    void mSetParameter(Background_Music parameter) override;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage() override;
    // The RS485 volume has no type to choose.
    void VolumnTypeChanged(int) override {}

protected:
    QWidget *buildTelegramBox() override;

private:
    // The addresses, which OK checks in this order.
    QList<QWidget *> addressEdits() const;

    QComboBox *m_modeBox = nullptr;
    QComboBox *m_statusBox = nullptr;
    QComboBox *m_playBox = nullptr;
    QComboBox *m_sourceBox = nullptr;
    QSpinBox *m_volumeBox = nullptr;
    QLineEdit *m_modeAddrEdit = nullptr;
    QLineEdit *m_statusAddrEdit = nullptr;
    QLineEdit *m_volumeAddrEdit = nullptr;
    QLineEdit *m_playAddrEdit = nullptr;
    QLineEdit *m_sourceAddrEdit = nullptr;
    QLineEdit *m_changeAddrEdit = nullptr;
};
