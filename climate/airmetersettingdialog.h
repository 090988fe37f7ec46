#pragma once

#include "dialogs/mysettingwidget.h"
#include "model/climaterecords.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

// The setting dialog of an air meter, a full-page control of KNX panels that shows up to four
// pages of readings: caption and place, the number of pages, and per page the air-quality
// object and four function rows with their group addresses. The lengths are always "2 Byte".
// OK checks and stores the pages in use; pages beyond the count keep what they held.
class AirMeterSettingDialog : public MySettingWidget
{
    Q_OBJECT

public:
    static constexpr int PageCount = 4;
    // Row 0 of a page is its air-quality object, rows 1 to 4 its functions.
    static constexpr int RowCount = 5;
    static constexpr int FunctionCount = 4;

    AirMeterSettingDialog(QWidget *parent, const Panel_S &panel);
    ~AirMeterSettingDialog() override;

    // Filled with a copy of the record and shown; the opener connects eSaveAirMeterParameter
    // and eNeedUpdate.
    static AirMeterSettingDialog *open(const Panel_S &panel, const AirMeter_S &record);

    void mSetParameter(AirMeter_S parameter);

signals:
    void eSaveAirMeterParameter(AirMeter_S para);

public slots:
    // The icon is the control's own; it is not chosen here.
    void sBtnIconClicked() {}
    void sEditSaveAndQuit();
    void PageNumChanged(int num);

private:
    QWidget *buildTelegramBox();

    AirMeter_S m_parameter;
    QTabWidget *PageTab = nullptr;
    std::array<QWidget *, PageCount> pageWidget {};
    QLabel *pageNumLabel = nullptr;
    QSpinBox *pageNumSpin = nullptr;
    std::array<QComboBox *, PageCount * FunctionCount> functionCombo {};
    std::array<QLineEdit *, PageCount * RowCount> addrEdit {};
    std::array<QComboBox *, PageCount * RowCount> lengthCombo {};
};
