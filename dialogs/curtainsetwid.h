#pragma once

// The setting dialog of a curtain control, one class for both bus families: caption, image
// and place; on KNX panels length, priority, the travel and stop group addresses and the
// long-press option; on RS485 panels the device address and status; on both the button type
// of its sub-page (two buttons: open and close; three: open, stop and close) or, on KNX
// panels, a slider, which shows the slider's group addresses instead of the buttons' and
// sends one byte; leaving it gives the buttons their length back (model/controlrules.h).
//
// The Status list follows the button type shown: "close", "open" for two buttons, "close",
// "stop", "open" otherwise; the stored status is the position in that list.

#include "dialogs/mysettingwidget.h"
#include "model/switchrecords.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

class CurtainSetWid : public MySettingWidget
{
    Q_OBJECT

public:
    CurtainSetWid(QWidget *parent, const Panel_S &panel);

    // The dialog filled with a copy of the record and shown; the opener connects
    // eSaveSwitchParameter and eNeedUpdate.
    static CurtainSetWid *open(const Curtain_S &record);

    void setParameter(const Curtain_S &stru);

signals:
    void eSaveSwitchParameter(Curtain_S stru);

public slots:
    void sEditSaveAndQuit();
    void button_typeChanged(int index);
    void showMessage();
    void sBtnIconClicked();
    // The angle rows of the slider layout depend on the image, so the layout follows it.
    void sIconSave(QString image) override;

private:
    // The rows of the "telegram setting" box, top to bottom.
    enum RowId {
        Length,
        Priority,
        TravelAddr,
        StopAddr,
        LongPress,
        Address,
        ButtonType,
        Status,
        Data,
        SliderTravelAddr,
        TravelStatusAddr,
        AngleSetAddr,
        AngleStatusAddr,
    };

    QWidget *buildTelegramBox();
    // The rows and the length of the button kind.
    void setButtonKindLayout(int kind);
    void setStatusChoices(int kind);
    int shownKind() const;
    bool showsKnxRows() const;
    QLineEdit *addressEdit(RowId row) const;

    QList<Row> m_rows;
    QComboBox *m_lengthBox = nullptr;
    QComboBox *m_priorityBox = nullptr;
    QComboBox *m_longPressBox = nullptr;
    QComboBox *m_buttonTypeBox = nullptr;
    QComboBox *m_statusBox = nullptr;
    QSpinBox *m_dataBox = nullptr;
    Curtain_S m_parameter;
};
