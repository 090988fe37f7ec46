#pragma once

#include "model/panelrecord.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// Asks which bus family a new project of a model offered for both families uses. The
// record travels back through sendPanel only on OK, with the type moved between the KNX
// number of the model and its RS485 twin (the KNX number plus 50).
class ProtolSetting : public QDialog
{
    Q_OBJECT

public:
    ProtolSetting(QWidget *parent, Panel_S panel);
    ~ProtolSetting() override;

    QRadioButton *rs485Radio() const { return m_rs485Radio; }
    QRadioButton *knxRadio() const { return m_knxRadio; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    Panel_S panel() const { return m_panel; }

    // The family question of a new project, asked modally; false when cancelled.
    static bool askFamily(Panel_S *panel);

signals:
    void sendPanel(Panel_S panel);

private slots:
    void clicked_knx();
    void clicked_485();
    void OK_clicked();
    void Cancel_clicked();

private:
    QRadioButton *m_rs485Radio;
    QRadioButton *m_knxRadio;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QLabel *m_label;
    Panel_S m_panel;
};
