#pragma once

#include "climate/aircondictionsettingdialog.h"

#include <QList>
#include <QPair>

#include <memory>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace Ui {
class AircondictionSettingWidget_knx;
}

// The air-condition dialog of KNX panels: the four tabs of the form
// AircondictionSettingWidget_knx in the "Telegram setting" box. Mode 3 of the temperature
// opens the send-value table; OK checks all 18 group addresses, then the fan-speed and the
// work-mode send values. The RS485 fields of the record leave the dialog as they came.
class AircondictionSettingDialog_knx : public AircondictionSettingDialog
{
    Q_OBJECT

public:
    AircondictionSettingDialog_knx(QWidget *parent, const Panel_S &panel);
    ~AircondictionSettingDialog_knx() override;

    void mSetParameter(Aircondiction parameter) override;

    // The largest value of a mode object by its length index; 1 outside the six lengths.
    static int lengthValueMaximum(int index);

public slots:
    void sEditSaveAndQuit() override;
    void FanspeedModeChanged(int index);
    void ModeChanged(int index);
    void button_clicked_temperature_help();
    void comboBox_temperature_mode_length_changed(int index);
    void pushbutton_temp_value_Setting();
    void combobox_temp_updown_function_changed(int index);
    void saveTempValueListPara(QList<int> coollist, QList<int> heatlist);
    void lengthChanged(int index);

protected:
    QWidget *buildTelegramBox() override;

private:
    // One object of a work mode on the per-mode page: its length chooses its value's range.
    struct ModeObjectWidgets
    {
        QLineEdit *addr;
        QComboBox *length;
        QSpinBox *value;
    };

    void applyParameterState();
    // The page of the one mode object or that of each mode's own objects, by the mode's send
    // value setting; only the fields of that page are in use.
    void showModeObjects(int workmode);
    bool inUse(const QWidget *field) const;
    bool checkFanspeedSendData();
    bool checkModeSendData();

    QList<QSpinBox *> fanspeedValueBoxes() const;
    QList<QSpinBox *> modeValueBoxes() const;
    // The set and the feedback object of work modes 1 to 4, in the order of the record's
    // fields: mode 1 set, mode 1 feedback, mode 2 set, ...
    QList<ModeObjectWidgets> modeObjectWidgets() const;
    // Every widget with the record field it edits, both ways; the addresses in the order OK
    // checks them.
    QList<QPair<QLineEdit *, QString *>> addressFields();
    QList<QPair<QComboBox *, int *>> choiceFields();
    QList<QPair<QSpinBox *, int *>> valueFields();

    std::unique_ptr<Ui::AircondictionSettingWidget_knx> ui;
};
