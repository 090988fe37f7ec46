#pragma once

// Every address field and every ranged number field of every window that edits a record:
// the setting dialogs of both bus families, the climate and thermostat dialogs, the general
// settings with their one-key and scene time pages, the logic functions, the time-point
// editor and the address list's form. Each field is found by its object name and typed into
// with keys: a text out of range, a malformed one and one with a stray character (which,
// dropped at the key, would have made the rest another valid text), then a valid one. OK on
// a refused text saves nothing and shows one message that names the field by a label the
// installer sees and quotes what was typed, with the field brought into view, focused and
// framed; OK on the valid text saves, and the window filled again from the saved record
// shows exactly what was typed. The decimal comma is read whatever the desktop's locale and
// the interface language, a range that moves with a length keeps the value typed, and a
// value stored outside its length's range is shown as stored and refused, never cut.
//
// A window added later is covered by one row of windows(); its fields are found in it.
//
// The checks are several test programs, so that each stays well inside its time on a busy
// machine: tst_everyfield.cpp (the fields a window has, moved ranges, stored values, the
// wheel), tst_everyfield_rulehint.cpp, the decimal comma in decimalcomma.h's two, and
// tst_everyfield_typed1.cpp to tst_everyfield_typed8.cpp, which deal the rows of typed fields
// out between them.

#include "../dialogs/dialogfixture.h"
#include "../general/generaltesting.h"
#include "scriptedseams.h"
#include "wheel.h"
#include "windowsystem.h"

#include "addresses/groupaddrlistaddwidget.h"
#include "climate/aircondictionsettingdialog.h"
#include "climate/airmetersettingdialog.h"
#include "climate/bgmusicsettingdialog.h"
#include "climate/rgbsettingdialog.h"
#include "climate/temperaturesendvaluesettingdialog.h"
#include "dialogs/curtainpartsetwid.h"
#include "dialogs/curtainsetwid.h"
#include "dialogs/customsetwid.h"
#include "dialogs/dimmingsetwid.h"
#include "dialogs/scenesetwid.h"
#include "dialogs/switchsetwid.h"
#include "fields/decimalbox.h"
#include "fields/fieldcheck.h"
#include "fields/fieldhint.h"
#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "fields/numberbox.h"
#include "fields/textfield.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "general/logicfuncsettingdialog.h"
#include "model/recorddefaults.h"
#include "model/thermostatrecord.h"
#include "thermostat/thermostatsettingdialog.h"
#include "timing/timeswitchalterwidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace EveryField {

using DialogFixture::panel;

inline const Panel_S Knx = panel(0);
inline const Panel_S Rs485 = panel(50);

// One opened window: pressing its OK, how many saves it made, and a new window filled from
// the last record saved.
struct Opened
{
    QWidget *window = nullptr;
    QAbstractButton *ok = nullptr;
    std::function<int()> saves;
    std::function<QWidget *()> reopen;
};

// A window that edits a record: opened with one of its presets (records chosen so that
// every field shows under one of them). Fields the window never offers are named.
struct WindowRow
{
    QString name;
    QStringList presets;
    std::function<Opened(const QString &preset)> open;
    QStringList neverOffered;
};

template <class T>
T *named(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

inline void activate(QWidget *window)
{
    // Rows a window made again while it was filled are gone, not only hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->show();
    QApplication::setActiveWindow(window);
}

// A window saving through a signal whose first argument is the record: the spy lives as
// long as the window's Opened does.
template <class Record, class Window, class Signal>
Opened openedWith(Window *window, QAbstractButton *ok, Signal signal, std::function<QWidget *(const Record &)> fill)
{
    auto spy = std::make_shared<QSignalSpy>(window, signal);
    Opened opened;
    opened.window = window;
    opened.ok = ok;
    opened.saves = [spy] { return int(spy->count()); };
    opened.reopen = [spy, fill] { return fill(spy->last().first().template value<Record>()); };
    activate(window);
    return opened;
}

template <class Dialog, class Record>
Opened buttonDialog(std::function<Dialog *(const Record &)> open, const Record &record)
{
    Dialog *dialog = open(record);
    return openedWith<Record>(dialog, dialog->okButton(), &Dialog::eSaveSwitchParameter,
                              std::function<QWidget *(const Record &)>([open](const Record &saved) {
                                  return open(saved);
                              }));
}

inline Thermostat_S thermostatPreset(const QString &preset)
{
    Thermostat_S r = RecordDefaults::newThermostat(Knx);
    r.system_control_type = 2;
    r.temperature_sensor_type = 0;
    r.humidity_sensor_type = 0;
    r.init_timer_enable = 1;
    r.fan_mode_auto_enable = 1;
    r.cool_continuous_control_para_index = 2;
    r.cool_pwm_control_para_index = 2;
    r.heat_continuous_control_para_index = 4;
    r.heat_pwm_control_para_index = 4;
    r.share_continuous_cool_control_para_index = 2;
    r.share_continuous_heat_control_para_index = 4;
    r.share_pwm_cool_control_para_index = 2;
    r.share_pwm_heat_control_para_index = 4;
    const bool pwm = preset.contains(QLatin1String("pwm"));
    r.heat_cool_share_object = preset.contains(QLatin1String("shared")) ? 1 : 0;
    r.cool_control_type = r.heat_control_type = r.share_control_type = pwm ? 1 : 0;
    r.fanspeed_worktype = pwm ? 1 : 0;
    return r;
}

// A window made by `fill` from a record, deleted when it closes, saving through a signal
// whose first argument is the record; filled again from the saved record, it is shown.
template <class Window, class Record, class Signal>
Opened filledWindow(std::function<Window *(const Record &)> fill, const Record &record,
                    QAbstractButton *(*okOf)(Window *), Signal signal)
{
    const auto made = [fill](const Record &r) {
        Window *window = fill(r);
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    };
    Window *window = made(record);
    return openedWith<Record>(window, okOf(window), signal,
                              std::function<QWidget *(const Record &)>([made](const Record &r) {
                                  QWidget *again = made(r);
                                  again->show();
                                  return again;
                              }));
}

template <class Window>
QAbstractButton *namedOk(Window *window)
{
    return named<QPushButton>(window, "pushButton_ok");
}

inline QAbstractButton *generalOk(GeneralConfig *window)
{
    return window->okButton();
}

inline Opened thermostatWith(const Thermostat_S &record)
{
    return filledWindow<ThermostatSettingDialog, Thermostat_S>(
        [](const Thermostat_S &r) {
            auto *dialog = new ThermostatSettingDialog;
            dialog->mSetParameter(r);
            return dialog;
        },
        record, &namedOk<ThermostatSettingDialog>, &ThermostatSettingDialog::eSaveParameter);
}

inline Opened thermostat(const QString &preset)
{
    return thermostatWith(thermostatPreset(preset));
}

inline Opened generalKnxWith(const General_S &settings)
{
    return filledWindow<GeneralConfig, General_S>(
        [](const General_S &record) -> GeneralConfig * {
            auto *window = new GeneralSettingWid_knx(nullptr, Knx);
            window->importParameter(record);
            return window;
        },
        settings, &generalOk, &GeneralConfig::eSaveParameter);
}

inline Opened generalKnx(const QString &preset)
{
    General_S settings = GeneralTesting::newProjectSettings(Knx);
    if (preset == QLatin1String("every row")) {
        settings.general.screen_lock.password_type = 1;
        settings.general.screen_lock.password_str = QStringLiteral("8047");
        settings.general.temp_sensor_type = 0;
        settings.general.temp_is_send_to_bus = 1;
        settings.onekey.enable = 1;
    }
    if (settings.scene_time_list.isEmpty())
        settings.scene_time_list << TimeInfo{QTime(0, 0), QTime(23, 59), 3, QStringLiteral("day")};
    return generalKnxWith(settings);
}

inline Opened generalRs485(const QString &)
{
    return filledWindow<GeneralConfig, General_S>(
        [](const General_S &record) -> GeneralConfig * {
            auto *window = new GeneralSettingWid_rs485(nullptr, Rs485);
            window->importParameter(record);
            return window;
        },
        GeneralTesting::newProjectSettings(Rs485), &generalOk, &GeneralConfig::eSaveParameter);
}

inline Opened logicFunctionsWith(const QList<Logic_Function> &entries)
{
    return filledWindow<LogicFuncSettingDialog, QList<Logic_Function>>(
        [](const QList<Logic_Function> &list) {
            auto *dialog = new LogicFuncSettingDialog;
            dialog->setLogicFuncList(list);
            return dialog;
        },
        entries, &namedOk<LogicFuncSettingDialog>, &LogicFuncSettingDialog::sSendLogicFuncList);
}

inline Opened logicFunctions(const QString &)
{
    return logicFunctionsWith({});
}

// The editor of one time point, showing node.
inline Opened timePointEditorWith(const TimeswitchDataNode &node)
{
    const auto fill = [](const QList<TimeswitchDataNode> &nodes) {
        auto *editor = new TimeswitchAlterWidget;
        editor->importData(1, QStringLiteral("07:30"), nodes);
        named<QListWidget>(editor, "listWidget_node")->setCurrentRow(0);
        return editor;
    };
    TimeswitchAlterWidget *editor = fill({node});
    using Nodes = QList<TimeswitchDataNode>;
    auto spy = std::make_shared<QSignalSpy>(editor, &TimeswitchAlterWidget::eSavePara);
    Opened opened;
    opened.window = editor;
    opened.ok = named<QPushButton>(editor, "pushButton_ok");
    opened.saves = [spy] { return int(spy->count()); };
    opened.reopen = [spy, fill] {
        QWidget *again = fill(spy->last().at(2).value<Nodes>());
        again->show();
        return again;
    };
    activate(editor);
    return opened;
}

inline Opened timePointEditor(const QString &)
{
    return timePointEditorWith(TimeswitchDataNode{QStringLiteral("lamp"), QStringLiteral("1/1/1"), 4, 7, 5});
}

inline Opened addressForm(const Panel_S &model)
{
    const auto fill = [model](const QString &row) {
        auto *form = new GroupAddrListAddWidget(nullptr, model);
        form->setAttribute(Qt::WA_DeleteOnClose);
        if (!row.isEmpty())
            form->setEditText(row);
        return form;
    };
    GroupAddrListAddWidget *form = fill(QString());
    named<QLineEdit>(form, "lineEdit_addr")->setText(QStringLiteral("1/1/1"));
    named<QLineEdit>(form, "lineEdit_name")->setText(QStringLiteral("hall"));
    auto spy = std::make_shared<QSignalSpy>(form, &GroupAddrListAddWidget::eAddGroupAddr);
    const bool knx = BusFormat::isKnx(model.panel_type);
    Opened opened;
    opened.window = form;
    opened.ok = named<QPushButton>(form, "pushButton_ok");
    opened.saves = [spy] { return int(spy->count()); };
    opened.reopen = [spy, fill, knx] {
        const QList<QVariant> added = spy->last();
        const QStringList pieces = knx ? QStringList {added.at(0).toString(), added.at(1).toString(),
                                                      added.at(2).toString()}
                                       : QStringList {added.at(0).toString(), added.at(2).toString()};
        QWidget *again = fill(pieces.join(QLatin1Char(';')));
        again->show();
        return again;
    };
    activate(form);
    return opened;
}

inline Opened sendValueTable(const QString &)
{
    const auto fill = [](const QList<int> &cool, const QList<int> &heat) {
        auto *dialog = new TemperatureSendValueSettingDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setValueLists(cool, heat);
        return dialog;
    };
    TemperatureSendValueSettingDialog *dialog = fill({}, {});
    auto spy = std::make_shared<QSignalSpy>(dialog, &TemperatureSendValueSettingDialog::sSendTempValueListPara);
    Opened opened;
    opened.window = dialog;
    opened.ok = named<QPushButton>(dialog, "pushButton_ok");
    opened.saves = [spy] { return int(spy->count()); };
    opened.reopen = [spy, fill] {
        QWidget *again = fill(spy->last().at(0).value<QList<int>>(), spy->last().at(1).value<QList<int>>());
        again->show();
        return again;
    };
    activate(dialog);
    return opened;
}

inline QList<WindowRow> windows()
{
    using Dialog = std::function<Opened(const QString &)>;
    const auto switchDialog = [](const Panel_S &model) -> Dialog {
        return [model](const QString &) {
            return buttonDialog<SwitchSetWid, Switch_S>(&SwitchSetWid::open, RecordDefaults::newSwitch(model));
        };
    };
    const auto dimmingDialog = [](const Panel_S &model) -> Dialog {
        return [model](const QString &) {
            return buttonDialog<DimmingSetWid, Dimming_S>(&DimmingSetWid::open, RecordDefaults::newDimming(model));
        };
    };
    const auto curtainDialog = [](const Panel_S &model) -> Dialog {
        return [model](const QString &preset) {
            Curtain_S record = RecordDefaults::newCurtain(model);
            if (preset == QLatin1String("slider")) {
                record.part.curtain_type = 2;
                record.base.icon = QStringLiteral(":/images/curtain/0.png");
            }
            return buttonDialog<CurtainSetWid, Curtain_S>(&CurtainSetWid::open, record);
        };
    };
    const auto sceneDialog = [](const Panel_S &model) -> Dialog {
        return [model](const QString &) {
            return buttonDialog<SceneSetWid, Scene_S>(
                [model](const Scene_S &r) { return SceneSetWid::open(model, r); }, RecordDefaults::newScene(model));
        };
    };
    const auto customDialog = [](const Panel_S &model) -> Dialog {
        return [model](const QString &) {
            Customize_S record = RecordDefaults::newCustomize(model);
            record.num = 6;
            return buttonDialog<CustomSetWid, Customize_S>(&CustomSetWid::open, record);
        };
    };
    const auto airCondition = [](const Panel_S &model) -> Dialog {
        return [model](const QString &preset) {
            Aircondiction record = RecordDefaults::newAircondiction(model);
            record.temp_setting.workmode_temp_updown = 1;
            record.fanspeed_obj.workmode = 1;
            record.mode_obj.workmode = preset == QLatin1String("custom modes") ? 2 : 1;
            return buttonDialog<AircondictionSettingDialog, Aircondiction>(
                [model](const Aircondiction &r) { return AircondictionSettingDialog::open(model, r); }, record);
        };
    };
    const auto music = [](const Panel_S &model) -> Dialog {
        return [model](const QString &preset) {
            Background_Music record = RecordDefaults::newBackgroundMusic(model);
            record.mode_obj.setting_value = 1;
            record.music_format_obj.setting_value = 1;
            record.volume_obj.volum_type = preset == QLatin1String("1 byte volume") ? 1 : 0;
            return buttonDialog<BgMusicSettingDialog, Background_Music>(
                [model](const Background_Music &r) { return BgMusicSettingDialog::open(model, r); }, record);
        };
    };
    const Dialog rgb = [](const QString &preset) {
        Rgb_knx record = RecordDefaults::newRgb(Knx);
        record.RGB_obj_type = preset == QLatin1String("one object") ? 1 : 0;
        record.RGB_white_channel_enable = 1;
        return buttonDialog<RgbSettingDialog, Rgb_knx>(
            [](const Rgb_knx &r) { return RgbSettingDialog::open(Knx, r); }, record);
    };
    const Dialog airMeter = [](const QString &) {
        AirMeter_S record = RecordDefaults::newAirMeter(Knx);
        record.page_num = 4;
        const auto open = [](const AirMeter_S &r) { return AirMeterSettingDialog::open(Knx, r); };
        AirMeterSettingDialog *dialog = open(record);
        return openedWith<AirMeter_S>(dialog, dialog->okButton(), &AirMeterSettingDialog::eSaveAirMeterParameter,
                                      std::function<QWidget *(const AirMeter_S &)>(open));
    };
    const Dialog curtainPart = [](const QString &) {
        const auto open = [](const CurtainNode_S &node) { return CurtainPartSetWid::open(1, Knx, node); };
        CurtainPartSetWid *dialog = open(CurtainNode_S());
        return openedWith<CurtainNode_S>(dialog, dialog->okButton(), &CurtainPartSetWid::eSaveCurtainPartParameter,
                                         std::function<QWidget *(const CurtainNode_S &)>(open));
    };

    // The panel places a full-page control itself: its place only shows.
    const QStringList place {QStringLiteral("spinBox_x"), QStringLiteral("spinBox_y")};

    return {
        {QStringLiteral("switch knx"), {QString()}, switchDialog(Knx), {}},
        {QStringLiteral("switch rs485"), {QString()}, switchDialog(Rs485), {}},
        {QStringLiteral("dimming knx"), {QString()}, dimmingDialog(Knx), {}},
        {QStringLiteral("dimming rs485"), {QString()}, dimmingDialog(Rs485), {}},
        {QStringLiteral("curtain knx"), {QStringLiteral("buttons"), QStringLiteral("slider")}, curtainDialog(Knx),
         // The RS485 rows of a KNX panel.
         {QStringLiteral("lineEdit_addr"), QStringLiteral("spinBox_data")}},
        {QStringLiteral("curtain rs485"), {QString()}, curtainDialog(Rs485),
         {QStringLiteral("lineEdit_travel_addr"), QStringLiteral("lineEdit_stop_addr"),
          QStringLiteral("lineEdit_slider_travel_addr"), QStringLiteral("lineEdit_travel_status_addr"),
          QStringLiteral("lineEdit_angle_set_addr"), QStringLiteral("lineEdit_angle_status_addr"),
          QStringLiteral("spinBox_data")}},
        {QStringLiteral("curtain button"), {QString()}, curtainPart, {}},
        {QStringLiteral("scene knx"), {QString()}, sceneDialog(Knx), {QStringLiteral("lineEdit_addr")}},
        {QStringLiteral("scene rs485"), {QString()}, sceneDialog(Rs485),
         {QStringLiteral("lineEdit_group_addr"), QStringLiteral("spinBox_value")}},
        {QStringLiteral("custom knx"), {QString()}, customDialog(Knx), {}},
        {QStringLiteral("custom rs485"), {QString()}, customDialog(Rs485), {}},
        {QStringLiteral("air condition knx"), {QStringLiteral("value modes"), QStringLiteral("custom modes")},
         airCondition(Knx),
         // Carried for the record, never offered to the installer; the place only shows.
         {QStringLiteral("spinBox_temperature_internal_percent"), QStringLiteral("spinBox_active_read_time"),
          QStringLiteral("spinBox_x"), QStringLiteral("spinBox_y")}},
        {QStringLiteral("air condition rs485"), {QString()}, airCondition(Rs485), place},
        {QStringLiteral("air condition send values"), {QString()}, sendValueTable, {}},
        {QStringLiteral("music knx"), {QStringLiteral("1 bit volume"), QStringLiteral("1 byte volume")}, music(Knx),
         place},
        {QStringLiteral("music rs485"), {QString()}, music(Rs485), place},
        {QStringLiteral("rgb"), {QStringLiteral("three objects"), QStringLiteral("one object")}, rgb, place},
        {QStringLiteral("air meter"), {QString()}, airMeter, place},
        {QStringLiteral("thermostat"),
         {QStringLiteral("separate continuous"), QStringLiteral("separate pwm"), QStringLiteral("shared continuous"),
          QStringLiteral("shared pwm")},
         thermostat, place},
        {QStringLiteral("general settings knx"), {QString(), QStringLiteral("every row")}, generalKnx,
         // Rows the page never shows.
         {QStringLiteral("lineEdit_lock_screen_addr"), QStringLiteral("lineEdit_backlight_addr")}},
        {QStringLiteral("general settings rs485"), {QString()}, generalRs485, {}},
        {QStringLiteral("logic functions"), {QString()}, logicFunctions, {}},
        {QStringLiteral("time-point editor"), {QString()}, timePointEditor, {}},
        {QStringLiteral("address form knx"), {QString()}, [](const QString &) { return addressForm(Knx); }, {}},
        {QStringLiteral("address form rs485"), {QString()}, [](const QString &) { return addressForm(Rs485); }, {}},
    };
}

// The window of a movedRangeKeepsTheTypedValue() row filled from a record whose first
// ranged value holds `value` with the length code `length`, as an older or another panel's
// database may hold it.
inline Opened openedWithStoredValue(const QString &window, int length, int value)
{
    if (window == QLatin1String("scene knx")) {
        Scene_S record = RecordDefaults::newScene(Knx);
        record.length = length;
        record.value1 = value;
        return buttonDialog<SceneSetWid, Scene_S>([](const Scene_S &r) { return SceneSetWid::open(Knx, r); },
                                                  record);
    }
    if (window == QLatin1String("custom knx")) {
        Customize_S record = RecordDefaults::newCustomize(Knx);
        RecordDefaults::keepCustomTelegrams(record);
        record.num = 1;
        record.telegram.list[0].length = length;
        record.telegram.list[0].value = value;
        return buttonDialog<CustomSetWid, Customize_S>(&CustomSetWid::open, record);
    }
    if (window == QLatin1String("air condition knx")) {
        Aircondiction record = RecordDefaults::newAircondiction(Knx);
        record.mode_obj.workmode = 2;
        record.mode_objects[0].obj_set_len = length;
        record.mode_objects[0].obj_set_val = value;
        return buttonDialog<AircondictionSettingDialog, Aircondiction>(
            [](const Aircondiction &r) { return AircondictionSettingDialog::open(Knx, r); }, record);
    }
    if (window == QLatin1String("thermostat")) {
        Thermostat_S record = thermostatPreset(QStringLiteral("separate continuous"));
        ThermostatObject_S &object = *thermostatObject(record, QStringLiteral("button_mode_cool_set"));
        object.length = length;
        object.value = value;
        return thermostatWith(record);
    }
    if (window == QLatin1String("general settings knx")) {
        General_S settings = GeneralTesting::newProjectSettings(Knx);
        settings.general.screenBtn1_length = length;
        settings.general.screenBtn1_value = value;
        return generalKnxWith(settings);
    }
    if (window == QLatin1String("logic functions")) {
        Logic_Function entry = RecordDefaults::newLogicFunction();
        entry.inputs.length_A = length;
        entry.inputs.value_A = value;
        return logicFunctionsWith({entry});
    }
    if (window == QLatin1String("time-point editor"))
        return timePointEditorWith(TimeswitchDataNode{QStringLiteral("lamp"), QStringLiteral("1/1/1"), length, value, 5});
    qFatal("no window %s", qPrintable(window));
    return {};
}

inline WindowRow windowNamed(const QString &name)
{
    for (const WindowRow &row : windows()) {
        if (row.name == name)
            return row;
    }
    qFatal("no window %s", qPrintable(name));
    return {};
}

// A row of a test for each window, by its name.
inline void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const WindowRow &row : windows())
        QTest::newRow(qPrintable(row.name)) << row.name;
}

// Every field a window has, in use or not.
inline QList<QWidget *> allFields(const QWidget *window)
{
    QList<QWidget *> fields;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (TextField::of(child) || qobject_cast<NumberBox *>(child) || qobject_cast<DecimalBox *>(child))
            fields << child;
    }
    return fields;
}

struct Typed
{
    QString keys;
    QString shownAgain; // the field's text in the window filled again from the saved record
};

// Texts a field refuses: out of range, malformed, and a stray character that, dropped at the
// key, would have joined the rest into another valid text.
inline QStringList refusedTexts(QWidget *field)
{
    if (TextField *text = TextField::of(field)) {
        switch (text->rule()) {
        case TextField::KnxGroupAddress:
            return {QStringLiteral("16/0/0"), QStringLiteral("1/2"), QStringLiteral("1,2/3"),
                    QStringLiteral(" 4/1/7 ")};
        case TextField::Rs485DeviceAddress:
            return {QStringLiteral("256/1"), QStringLiteral("01/2"), QStringLiteral("1,2/3"),
                    QStringLiteral("-1/2"),  QStringLiteral("+1/2"), QStringLiteral(" 7/8")};
        case TextField::Rs485FunctionCode:
            return {QStringLiteral("100/FF"), QStringLiteral("0A"), QStringLiteral("1AG/00")};
        case TextField::PanelPassword:
            return {QStringLiteral("12345"), QStringLiteral("12ab")};
        }
    }
    if (auto *whole = qobject_cast<NumberBox *>(field))
        return {QString::number(qint64(whole->maximum()) + 1), QString(), QStringLiteral("2.5"), QStringLiteral("1a")};
    auto *decimal = qobject_cast<DecimalBox *>(field);
    const int places = decimal->decimals();
    return {QString::number(decimal->maximum() + 1, 'f', places),
            QString::number(decimal->minimum(), 'f', places + 1).chopped(1) + QLatin1Char('5'),
            QStringLiteral("1,2,3")};
}

// A valid text other than the one shown: the top of the range, or its bottom. A box with
// decimals is typed with the comma and shows the English interface's point again.
inline Typed validTyped(QWidget *field)
{
    if (TextField *text = TextField::of(field)) {
        switch (text->rule()) {
        case TextField::KnxGroupAddress:
            return {QStringLiteral("2.3.4"), QStringLiteral("2/3/4")};
        case TextField::Rs485DeviceAddress:
            return {QStringLiteral("12.34"), QStringLiteral("12/34")};
        case TextField::Rs485FunctionCode:
            return {QStringLiteral("0a.ff"), QStringLiteral("0a/ff")};
        case TextField::PanelPassword:
            return {QStringLiteral("4711"), QStringLiteral("4711")};
        }
    }
    if (auto *whole = qobject_cast<NumberBox *>(field)) {
        const int valid = whole->value() != whole->maximum() ? whole->maximum() : whole->minimum();
        return {QString::number(valid), QString::number(valid)};
    }
    auto *decimal = qobject_cast<DecimalBox *>(field);
    const double valid = decimal->value() != decimal->maximum() ? decimal->maximum() : decimal->minimum();
    const QString shown = QString::number(valid, 'f', decimal->decimals());
    return {QString(shown).replace(QLatin1Char('.'), QLatin1Char(',')), shown};
}

inline QString shownText(const QWidget *field)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    auto *box = static_cast<const QAbstractSpinBox *>(field);
    QString text = box->text();
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        text = text.mid(whole->prefix().size()).chopped(whole->suffix().size());
    else if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        text = text.mid(decimal->prefix().size()).chopped(decimal->suffix().size());
    return text.trimmed();
}

// The installer goes to the field's page and types.
inline void typeInto(QWidget *field, const QString &keys)
{
    Fields::reveal(field);
    field->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else
        static_cast<QAbstractSpinBox *>(field)->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, keys);
}

// A text with a character the field's form never holds, which shows the form at once; empty
// for the password, whose dots keep what it holds to itself until the field is left.
inline QString strayText(QWidget *field)
{
    if (TextField *text = TextField::of(field)) {
        switch (text->rule()) {
        case TextField::KnxGroupAddress:
        case TextField::Rs485DeviceAddress: return QStringLiteral("1,");
        case TextField::Rs485FunctionCode: return QStringLiteral("0g");
        case TextField::PanelPassword: return QString();
        }
    }
    return qobject_cast<DecimalBox *>(field) ? QStringLiteral("1,2,") : QStringLiteral("2a");
}

// The control the installer reaches next below the field: the nearest field shown or OK
// under it, in line with it; nullptr when there is none.
inline QWidget *controlBelow(QWidget *field, const QList<QWidget *> &candidates)
{
    const QRect at(field->mapToGlobal(QPoint()), field->size());
    QWidget *below = nullptr;
    int nearest = 0;
    for (QWidget *candidate : candidates) {
        const QRect other(candidate->mapToGlobal(QPoint()), candidate->size());
        if (candidate == field || !candidate->isVisible() || candidate->visibleRegion().isEmpty()
            || other.top() <= at.bottom() || other.right() < at.left() || other.left() > at.right()) {
            continue;
        }
        if (!below || other.top() < nearest) {
            below = candidate;
            nearest = other.top();
        }
    }
    return below;
}

// OK on a number the length cannot send: nothing is saved, one message names the field, the
// number as shown and the range, and the number stays, framed.
inline void checkRefusedAtOk(const Opened &opened, const Testing::ScriptedMessages &messages, QWidget *valueBox,
                      const QString &number, const QString &range)
{
    QTest::mouseClick(opened.ok, Qt::LeftButton);
    QCOMPARE(opened.saves(), 0);
    QCOMPARE(messages.shown.size(), 1);
    const QString text = messages.lastText();
    QVERIFY2(text.startsWith(Fields::fieldName(valueBox)), qPrintable(text));
    QVERIFY2(text.contains(QLatin1Char('"') + number + QLatin1Char('"')), qPrintable(text));
    QVERIFY2(text.contains(range), qPrintable(text));
    QCOMPARE(shownText(valueBox), number);
    QVERIFY(FieldMark::isSet(valueBox));
}

// OK once a length sends the number: it is saved with no further message, and the window
// opened again shows it unframed.
inline void checkSavedAndShownAgain(const Opened &opened, const Testing::ScriptedMessages &messages,
                             const QString &valueName, const QString &number)
{
    QTest::mouseClick(opened.ok, Qt::LeftButton);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(opened.saves(), 1);
    QWidget *again = opened.reopen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *shownAgain = again->findChild<QWidget *>(valueName);
    QVERIFY(shownAgain);
    Fields::reveal(shownAgain);
    QCOMPARE(shownText(shownAgain), number);
    QVERIFY(!FieldMark::isSet(shownAgain));
}

// The texts a field may be named by on screen: the labels, titles and table headers the
// window shows.
inline QStringList visibleNames(const QWidget *window)
{
    const auto clean = [](QString text) {
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        text.remove(QLatin1Char('&'));
        return text.simplified();
    };
    QStringList names;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible())
            names << clean(label->text());
    }
    // A row may be headed by the choice it stands for (the air meter's function).
    for (const QComboBox *choice : window->findChildren<QComboBox *>()) {
        if (choice->isVisible())
            names << clean(choice->currentText());
    }
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        for (int column = 0; view->model() && column < view->model()->columnCount(); ++column)
            names << clean(view->model()->headerData(column, Qt::Horizontal).toString());
    }
    return names;
}


// The set-up of each program: the shipped catalogue with a KNX model current.
inline void initProgram()
{
    DialogFixture::useShippedModel(Knx);
    // X and Y are typed only under a free layout pattern.
    DialogFixture::setLayoutPattern(2);
}

inline void initRow()
{
    // Opening the general settings reads the layout patterns again.
    DialogFixture::setLayoutPattern(2);
}

// The programs that deal out the rows of typedFieldIsSavedExactlyOrRefusedByName, one each
// (tst_everyfield_typed1.cpp to tst_everyfield_typed8.cpp), each taking every TypedParts-th
// row, so that the many fields of the thermostat spread over all of them.
constexpr int TypedParts = 8;

// The rows of typed fields of part `part` (0 to TypedParts - 1): every field that a preset of
// a window shows, in the window's first preset that shows it.
inline void addTypedFieldRows(int part)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("field");

    initProgram();
    int row = 0;
    for (const WindowRow &window : windows()) {
        QSet<QString> covered;
        for (const QString &preset : window.presets) {
            const Opened opened = window.open(preset);
            for (QWidget *field : Fields::shownFields(opened.window)) {
                const QString name = field->objectName();
                if (covered.contains(name))
                    continue;
                covered << name;
                if (row++ % TypedParts == part)
                    QTest::addRow("%s/%s", qPrintable(window.name), qPrintable(name)) << window.name << preset << name;
            }
            Testing::closeAllWindows();
        }
    }
}

inline void typedFieldIsSavedExactlyOrRefusedByName()
{
    QFETCH(QString, window);
    QFETCH(QString, preset);
    QFETCH(QString, field);
    Testing::ScriptedMessages messages;
    const Opened opened = windowNamed(window).open(preset);
    QWidget *typedField = opened.window->findChild<QWidget *>(field);
    QVERIFY(typedField);
    const bool password = TextField::of(typedField) && TextField::of(typedField)->rule() == TextField::PanelPassword;

    int refusals = 0;
    for (const QString &keys : refusedTexts(typedField)) {
        typeInto(typedField, keys);
        QVERIFY(typedField->hasFocus());
        QTest::mouseClick(opened.ok, Qt::LeftButton);
        // The field keeps every key; OK saves nothing and says so once.
        QCOMPARE(shownText(typedField), keys);
        QCOMPARE(opened.saves(), 0);
        QCOMPARE(messages.shown.size(), ++refusals);
        const QString text = messages.lastText();
        const QString name = Fields::fieldName(typedField);
        QVERIFY2(text.startsWith(name), qPrintable(text));
        if (!password && !keys.isEmpty())
            QVERIFY2(text.contains(QLatin1Char('"') + keys + QLatin1Char('"')), qPrintable(text));
        // Blanks, which show as nothing, are named with the text they leave.
        if (!password && keys.trimmed() != keys)
            QVERIFY2(
                text.contains(QStringLiteral("with a blank. Without the blanks it reads \"%1\".").arg(keys.trimmed())),
                qPrintable(text));
        // Named by what the installer sees beside it, brought into view, focused and framed.
        const QString label = name.section(QLatin1Char('"'), -2, -2).section(QStringLiteral(", row"), 0, 0);
        QVERIFY2(!label.isEmpty(), qPrintable(name));
        QVERIFY2(visibleNames(opened.window).join(QLatin1Char('\n')).contains(label), qPrintable(label));
        QVERIFY(typedField->isVisible());
        QCOMPARE(QApplication::focusWidget(), typedField);
        QVERIFY(FieldMark::isSet(typedField));
    }

    const Typed typed = validTyped(typedField);
    typeInto(typedField, typed.keys);
    QTest::mouseClick(opened.ok, Qt::LeftButton);
    QCOMPARE(messages.shown.size(), refusals);
    QCOMPARE(opened.saves(), 1);
    QWidget *again = opened.reopen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *shownAgain = again->findChild<QWidget *>(field);
    QVERIFY(shownAgain);
    // Looked at on its page: a window fills a page when it is first shown.
    Fields::reveal(shownAgain);
    QCOMPARE(shownText(shownAgain), typed.shownAgain);
}

} // namespace EveryField
