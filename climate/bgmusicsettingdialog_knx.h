#pragma once

#include "climate/bgmusicsettingdialog.h"

#include <QList>
#include <QPair>

#include <array>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;

// The music dialog of KNX panels: six object groups, power, play-stop and mode on the left,
// music source, previous/next and volume on the right. OK checks the send values of the mode
// and music-source groups set to "custom", then the eleven group addresses. The RS485 fields
// of the record leave the dialog as they came.
class bgMusicSettingDialog_Knx : public BgMusicSettingDialog
{
    Q_OBJECT

public:
    bgMusicSettingDialog_Knx(QWidget *parent, const Panel_S &panel);
    ~bgMusicSettingDialog_Knx() override;

    void mSetParameter(Background_Music parameter) override;

public slots:
    void sEditSaveAndQuit() override;
    // No telegram preview on KNX panels.
    void showMessage() override {}
    void VolumnTypeChanged(int index) override;
    void combobox_mode_sendData_index_changed(int index);
    void combobox_source_sendData_index_changed(int index);

protected:
    QWidget *buildTelegramBox() override;

private:
    // An object with a send-value order and a set and a feedback address (power, play-stop).
    struct OnOffWidgets
    {
        QComboBox *sendValue = nullptr;
        QLineEdit *setAddr = nullptr;
        QLineEdit *statusAddr = nullptr;
    };
    // An object whose four values are "default" or "custom" (play mode, music source).
    struct ChoiceWidgets
    {
        QComboBox *sendData = nullptr;
        QLineEdit *setAddr = nullptr;
        std::array<QSpinBox *, 4> setValues {};
        QLineEdit *statusAddr = nullptr;
        std::array<QSpinBox *, 4> statusValues {};
    };

    // The grid of an object group, its title in row 0 and its rows below; the rows come back
    // in order.
    QList<Row> addObjectGroup(const QString &title, const QList<QPair<QString, QWidget *>> &rows);
    OnOffWidgets buildOnOffGroup(const QString &title, const QStringList &sendValues, const QString &object);
    ChoiceWidgets buildChoiceGroup(const QString &title, const QString &valueText, const QString &feedbackText,
                                   const QString &object);
    static void showOnOff(const OnOffWidgets &widgets, const BgMusicOnOff_S &object);
    static void readOnOff(const OnOffWidgets &widgets, BgMusicOnOff_S &object);
    static void showChoiceObject(const ChoiceWidgets &widgets, const BgMusicChoice_S &object);
    static void readChoiceObject(const ChoiceWidgets &widgets, BgMusicChoice_S &object);
    // "default" gives the values 0 to 3 on both sides and locks them; "custom" unlocks them.
    static void applySendData(const ChoiceWidgets &widgets, int index);
    static void enableValues(const ChoiceWidgets &widgets, bool enabled);
    void showVolumeRows(int volumeType);

    QList<QGridLayout *> m_objectLayouts;
    OnOffWidgets m_power;
    OnOffWidgets m_playStop;
    ChoiceWidgets m_mode;
    ChoiceWidgets m_source;
    QComboBox *m_preNextSendValue = nullptr;
    QLineEdit *m_preNextSetAddr = nullptr;
    QComboBox *m_volumeType = nullptr;
    QComboBox *m_volumeSendValue = nullptr;
    QSpinBox *m_volumeDefault = nullptr;
    QLineEdit *m_volumeSetAddr = nullptr;
    QLineEdit *m_volumeStatusAddr = nullptr;
    // The volume rows the volume type shows or hides, with their labels.
    Row m_volumeSendValueRow;
    Row m_volumeDefaultRow;
    Row m_volumeStatusRow;
};
