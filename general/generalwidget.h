#pragma once

// The "Common setting" page of the KNX general settings: the panel's language and screen
// texts, text colour, brightness, key sound, long-press time, background, interval period,
// screen saver, password and screen lock, logic functions, screen buttons and the panel's own
// bus objects (temperature sensor, system time and date). Every control writes its field of
// the page's own copy m_general at once; the window reads the copy back on Ok. The page
// itself refuses nothing: the window checks addresses and the password on Ok.

#include "model/generalrecords.h"
#include "model/panelrecord.h"

#include <QWidget>

class ColorLabel;
class ImageLabel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class GeneralWidget : public QWidget
{
    Q_OBJECT

public:
    GeneralWidget(QWidget *parent, const Panel_S &panel);

    void importParameter(GeneralCommon_S general);

    // The seven default screen texts of a panel language (0 English, 1 Chinese, 3 German),
    // exactly as the panel shows them; the user's own texts for any other language.
    Language_S languageTexts(int language) const;

    GeneralCommon_S m_general;
    Language_S m_customLanguage;

signals:
    void eBackgroundChanged(QString path);
    void eSetColor(QString color);
    void eChangeTimeswitchEnable(int value);
    void eSetDragDownPageMode(int index);

public slots:
    void sChangeLongPressTime(int value);
    void sChangeCustomizeIntervalPeriod(int value);
    void sChangeScreenLightLevel(int value);
    void sChangeBeeperEnable(int value);
    void sImageGeneralBackground(QString stu);
    void sSetColor();
    void sChangeScreenSaverEnable(int value);
    void sChanageSaverWidgetShow(int value);
    void sChangeScreenIntervalTime(int value);
    void sChangeScreenMode(int value);
    void sChanageTipsShow(int value);
    void sChangeScreenSaverClockMode(int index);
    void sChangeScreenIsNeedToBlackScreen(int value);
    void password_function_changed(int index);
    void password_type_changed(int index);
    void password_str_changed(QString text);
    void screenLock_function_changed(int index);
    void screenLock_time_changed(int value);
    void logic_func_enable(int index);
    void logic_func_setting();
    void sSaveLogicFuncPageList(QList<Logic_Function> list);
    void sChangeTimeswitchEnable(int value);

    // The language group.
    void sChangeLanguage(int value);
    void sChangeLanguageSaveScene(QString text);
    void sChangeLanguageUpdateNow(QString text);
    void sChangeLanguageCurrentValue(QString text);
    void sChangeLanguageFanspeedValue(QString text);
    void sChangeLanguageTemperatureValue(QString text);
    void sChangeLanguageTimeSetupValue(QString text);
    void sChangeLanguageTimeSwitchValue(QString text);
    void sButton_clicked_language_custom();

    // The bus objects.
    void sChangeSystemTimeAddr(QString str);
    void sChangeSystemDateAddr(QString str);
    void temp_sensor_type_changed(int index);
    void temp_correction_changed(int val);
    void temp_group_addr_changed(QString str);
    void temp_setting_send_to_bus(int index);
    void temp_period_changed(int val);
    void sScreenButtonAddrChanged(QString text);
    void sScreenButtonLengthChanged(int index);
    void sScreenButtonValueChanged(int val);
    void sBacklightSetAddrChanged(QString str);
    void sBacklightSetLengthChanged(int index);
    void sLockScreenSetAddrChanged(QString str);

private:
    // A label and its control, shown and hidden together.
    struct Row
    {
        QLabel *label = nullptr;
        QWidget *field = nullptr;
        void setShown(bool shown) const;
    };
    // One screen button's three controls and its three fields of m_general.
    struct ScreenButton
    {
        QLineEdit *addr = nullptr;
        QComboBox *length = nullptr;
        QSpinBox *value = nullptr;
        QString *addrField = nullptr;
        int *lengthField = nullptr;
        int *valueField = nullptr;
    };

    QGroupBox *buildLanguageGroup();
    QGroupBox *buildCommonGroup();
    QGroupBox *buildDragDownGroup();
    QGroupBox *buildCustomizeGroup();
    QGroupBox *buildScreenSaverGroup();
    QGroupBox *buildPasswordGroup();
    QGroupBox *buildLogicGroup();
    QGroupBox *buildScreenButtonGroup();
    QGroupBox *buildSystemGroup();

    QLineEdit *newAddressEdit(const QString &objectName);
    QComboBox *newCombo(const QStringList &items, int current = 0);
    QSpinBox *newSpin(const QString &objectName, int minimum, int maximum, int value);
    Row newRow(const QString &text, QWidget *field);
    void showLanguageTexts(const Language_S &texts);
    void setLanguageText(QString Language_S::*member, const QString &text);
    int screenButtonOf(const QObject *control) const;

    Panel_S m_panel;

public:
    // The controls, in the order of the page; tests and the window reach them by name.
    QComboBox *m_languageCombo = nullptr;
    Row m_customRow;
    QLineEdit *m_languageEdits[7] = {};
    ColorLabel *m_colorLabel = nullptr;
    QSpinBox *m_lightLevelSpin = nullptr;
    Row m_backlightAddrRow;
    Row m_backlightLengthRow;
    QComboBox *m_soundCombo = nullptr;
    QSpinBox *m_longPressSpin = nullptr;
    ImageLabel *m_backgroundLabel = nullptr;
    QGroupBox *m_dragDownGroup = nullptr;
    QComboBox *m_dragDownModeCombo = nullptr;
    QSpinBox *m_intervalSpin = nullptr;
    QComboBox *m_saverEnableCombo = nullptr;
    Row m_saverTimeRow;
    Row m_saverModeRow;
    Row m_tipsRow;
    Row m_clockOptionRow;
    Row m_blackScreenRow;
    QComboBox *m_passwordFunctionCombo = nullptr;
    QComboBox *m_passwordTypeCombo = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    Row m_screenLockFunctionRow;
    Row m_screenLockTimeRow;
    Row m_lockAddrRow;
    QComboBox *m_logicEnableCombo = nullptr;
    Row m_logicSettingRow;
    ScreenButton m_screenButtons[3];
    QComboBox *m_sensorTypeCombo = nullptr;
    QSpinBox *m_correctionSpin = nullptr;
    QLineEdit *m_tempAddrEdit = nullptr;
    Row m_sendToBusRow;
    Row m_periodRow;
    QComboBox *m_timeLengthCombo = nullptr;
    QLineEdit *m_timeAddrEdit = nullptr;
    QComboBox *m_dateLengthCombo = nullptr;
    QLineEdit *m_dateAddrEdit = nullptr;
};
