#pragma once

#include "dialogs/mysettingwidget.h"
#include "model/climaterecords.h"

class QComboBox;
class QLineEdit;

// The setting dialog of an RGB dimming control, a full-page control of KNX panels: caption
// and place, and the group addresses of three colour objects or of one 3-byte object, with an
// optional white channel. OK checks all ten addresses, shown or not, since all are stored.
class RgbSettingDialog : public MySettingWidget
{
    Q_OBJECT

public:
    RgbSettingDialog(QWidget *parent, const Panel_S &panel);
    ~RgbSettingDialog() override;

    // Filled with a copy of the record and shown; the opener connects eSaveSwitchParameter and
    // eNeedUpdate.
    static RgbSettingDialog *open(const Panel_S &panel, const Rgb_knx &record);

    void mSetParameter(Rgb_knx parameter);

signals:
    void eSaveSwitchParameter(Rgb_knx stru);

public slots:
    void sEditSaveAndQuit();
    void sCombobox_index_changed(int index);

private:
    QWidget *buildTelegramBox();
    void showWhiteRows(bool shown);
    void showObjectRows(int objectType);
    static void setShown(const QList<Row> &rows, bool shown);

    QComboBox *objTypeCombo = nullptr;
    QComboBox *wEnableCombo = nullptr;
    QLineEdit *oneObjSetEdit = nullptr;
    QLineEdit *oneObjStatusEdit = nullptr;
    QLineEdit *wSetEdit = nullptr;
    QLineEdit *wStatusEdit = nullptr;
    QLineEdit *rSetEdit = nullptr;
    QLineEdit *gSetEdit = nullptr;
    QLineEdit *bSetEdit = nullptr;
    QLineEdit *rStatusEdit = nullptr;
    QLineEdit *gStatusEdit = nullptr;
    QLineEdit *bStatusEdit = nullptr;
    // The rows each choice shows or hides, with their labels.
    QList<Row> m_colourRows;
    QList<Row> m_oneObjectRows;
    Row m_whiteEnableRow;
    QList<Row> m_whiteRows;
    Rgb_knx m_parameter;
};
