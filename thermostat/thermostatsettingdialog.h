#pragma once

#include "model/thermostatrecord.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;

namespace Ui {
class ThermostatSettingDialog;
}

// The editor of one thermostat (HVAC) control on the eleven pages of the form
// ThermostatSettingDialog. The item fills it with a copy of its record; the rules below keep
// the pages in step with the chosen system; OK checks the group addresses of the objects that
// system uses and hands the edited copy back. KNX addressing only.
class ThermostatSettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ThermostatSettingDialog(QWidget *parent = nullptr);
    ~ThermostatSettingDialog() override;

    void mSetParameter(Thermostat_S para);

signals:
    void eSaveParameter(Thermostat_S para);
    void eNeedUpdate();

private slots:
    // Connected by object name when the form is set up.
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

    void on_listWidget_currentRowChanged(int currentRow);
    void on_comboBox_system_type_currentIndexChanged(int index);
    void on_comboBox_share_object_currentIndexChanged(int index);

    void on_comboBox_cool_pi_control_type_currentIndexChanged(int index);
    void on_comboBox_heat_pi_control_type_currentIndexChanged(int index);
    void on_comboBox_coolheat_pi_control_type_currentIndexChanged(int index);

    void on_comboBox_cool_continuous_index_currentIndexChanged(int index);
    void on_comboBox_cool_pwm_index_currentIndexChanged(int index);
    void on_comboBox_heat_continuous_index_currentIndexChanged(int index);
    void on_comboBox_heat_pwm_index_currentIndexChanged(int index);
    void on_comboBox_coolheat_cool_continuous_index_currentIndexChanged(int index);
    void on_comboBox_coolheat_cool_pwm_index_currentIndexChanged(int index);
    void on_comboBox_coolheat_heat_continuous_index_currentIndexChanged(int index);
    void on_comboBox_coolheat_heat_pwm_index_currentIndexChanged(int index);

    void on_comboBox_temperature_sensor_type_currentIndexChanged(int index);
    void on_comboBox_humidity_sensor_type_currentIndexChanged(int index);
    void on_comboBox_switch_enable_currentIndexChanged(int index);

    void on_comboBox_fanspee_mode_currentIndexChanged(int index);
    void on_comboBox_fan_auto_enable_currentIndexChanged(int index);

    // The value range of an object follows its length.
    void on_comboBox_cool_set_length_currentIndexChanged(int index);
    void on_comboBox_cool_status_length_currentIndexChanged(int index);
    void on_comboBox_heat_set_length_currentIndexChanged(int index);
    void on_comboBox_heat_status_length_currentIndexChanged(int index);
    void on_comboBox_comfort_set_length_currentIndexChanged(int index);
    void on_comboBox_comfort_status_length_currentIndexChanged(int index);
    void on_comboBox_standby_set_length_currentIndexChanged(int index);
    void on_comboBox_standby_status_length_currentIndexChanged(int index);
    void on_comboBox_night_set_length_currentIndexChanged(int index);
    void on_comboBox_night_status_length_currentIndexChanged(int index);
    void on_comboBox_protect_set_length_currentIndexChanged(int index);
    void on_comboBox_protect_status_length_currentIndexChanged(int index);
    void on_comboBox_pi_ctrl_en_length_currentIndexChanged(int index);
    void on_comboBox_pi_ctrl_en_status_length_currentIndexChanged(int index);
    void on_comboBox_pi_ctrl_disable_length_currentIndexChanged(int index);
    void on_comboBox_pi_ctrl_disable_status_length_currentIndexChanged(int index);
    void on_comboBox_fanspeed_off_set_length_currentIndexChanged(int index);
    void on_comboBox_fanspeed_off_status_length_currentIndexChanged(int index);
    void on_comboBox_fanspeed_1_set_length_currentIndexChanged(int index);
    void on_comboBox_fanspeed_1_status_length_currentIndexChanged(int index);
    void on_comboBox_fanspeed_2_set_length_currentIndexChanged(int index);
    void on_comboBox_fanspeed_2_status_length_currentIndexChanged(int index);
    void on_comboBox_fanspeed_3_set_length_currentIndexChanged(int index);
    void on_comboBox_fanspeed_3_status_length_currentIndexChanged(int index);
    void on_comboBox_fanmode_manual_set_length_currentIndexChanged(int index);
    void on_comboBox_fanmode_manual_status_length_currentIndexChanged(int index);
    void on_comboBox_fanmode_auto_set_length_currentIndexChanged(int index);
    void on_comboBox_fanmode_auto_status_length_currentIndexChanged(int index);

private:
    // One PI control (cooling, heating or shared): its type choice, the parameter pages it
    // switches and the two control objects of which it shows one.
    struct PiControl
    {
        QComboBox *type;
        QStackedWidget *pages;
        QGroupBox *continuousObject;
        QGroupBox *pwmObject;
    };
    enum PiSide { CoolPi, HeatPi, SharePi };
    std::array<PiControl, 3> piControls() const;

    void showSystemType(int systemType);
    void lockInitialMode(int systemType);
    void showTemperatureSetObjects(int systemType, int shareIndex);
    void showControlRows(int systemType, int shareIndex);
    void showControlObjects(int systemType, int shareIndex);
    void showPiObjects(const PiControl &pi, bool inUse);
    void showPiControlType(const PiControl &pi, int index);
    void setCoolStatusVisible(bool visible);
    void setHeatStatusVisible(bool visible);
    void showFanSpeedObjects(int mode);
    void lengthValueMaximum(QSpinBox *value, int length);

    // The form's widgets by object name, for the tables that bind them to the record.
    template <class T>
    T *formWidget(const QString &objectName) const;
    void showSettings(int fillStep);
    void readSettings(Thermostat_S &record) const;
    void showObjects(int objectStep);
    // Stores an object's checked address and, withValue, its length and value.
    void storeObject(Thermostat_S &record, const QString &objectName, bool withValue);
    QList<QWidget *> addressEdits(const QStringList &objectNames) const;
    static QString storedAddress(const QLineEdit *edit);

    Ui::ThermostatSettingDialog *ui;
    Thermostat_S m_parameter;
};
