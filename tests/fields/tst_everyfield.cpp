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
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTranslator>
#include <QtTest>

#include <clocale>
#include <functional>
#include <memory>

namespace {

using DialogFixture::panel;

const Panel_S Knx = panel(0);
const Panel_S Rs485 = panel(50);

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

void activate(QWidget *window)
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

Thermostat_S thermostatPreset(const QString &preset)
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

QAbstractButton *generalOk(GeneralConfig *window)
{
    return window->okButton();
}

Opened thermostatWith(const Thermostat_S &record)
{
    return filledWindow<ThermostatSettingDialog, Thermostat_S>(
        [](const Thermostat_S &r) {
            auto *dialog = new ThermostatSettingDialog;
            dialog->mSetParameter(r);
            return dialog;
        },
        record, &namedOk<ThermostatSettingDialog>, &ThermostatSettingDialog::eSaveParameter);
}

Opened thermostat(const QString &preset)
{
    return thermostatWith(thermostatPreset(preset));
}

Opened generalKnxWith(const General_S &settings)
{
    return filledWindow<GeneralConfig, General_S>(
        [](const General_S &record) -> GeneralConfig * {
            auto *window = new GeneralSettingWid_knx(nullptr, Knx);
            window->importParameter(record);
            return window;
        },
        settings, &generalOk, &GeneralConfig::eSaveParameter);
}

Opened generalKnx(const QString &preset)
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

Opened generalRs485(const QString &)
{
    return filledWindow<GeneralConfig, General_S>(
        [](const General_S &record) -> GeneralConfig * {
            auto *window = new GeneralSettingWid_rs485(nullptr, Rs485);
            window->importParameter(record);
            return window;
        },
        GeneralTesting::newProjectSettings(Rs485), &generalOk, &GeneralConfig::eSaveParameter);
}

Opened logicFunctionsWith(const QList<Logic_Function> &entries)
{
    return filledWindow<LogicFuncSettingDialog, QList<Logic_Function>>(
        [](const QList<Logic_Function> &list) {
            auto *dialog = new LogicFuncSettingDialog;
            dialog->setLogicFuncList(list);
            return dialog;
        },
        entries, &namedOk<LogicFuncSettingDialog>, &LogicFuncSettingDialog::sSendLogicFuncList);
}

Opened logicFunctions(const QString &)
{
    return logicFunctionsWith({});
}

// The editor of one time point, showing node.
Opened timePointEditorWith(const TimeswitchDataNode &node)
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

Opened timePointEditor(const QString &)
{
    return timePointEditorWith(TimeswitchDataNode{QStringLiteral("lamp"), QStringLiteral("1/1/1"), 4, 7, 5});
}

Opened addressForm(const Panel_S &model)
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

Opened sendValueTable(const QString &)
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

QList<WindowRow> windows()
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
Opened openedWithStoredValue(const QString &window, int length, int value)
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

WindowRow windowNamed(const QString &name)
{
    for (const WindowRow &row : windows()) {
        if (row.name == name)
            return row;
    }
    qFatal("no window %s", qPrintable(name));
    return {};
}

// A row of a test for each window, by its name.
void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const WindowRow &row : windows())
        QTest::newRow(qPrintable(row.name)) << row.name;
}

// Every field a window has, in use or not.
QList<QWidget *> allFields(const QWidget *window)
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
QStringList refusedTexts(QWidget *field)
{
    if (TextField *text = TextField::of(field)) {
        switch (text->rule()) {
        case TextField::KnxGroupAddress:
            return {QStringLiteral("16/0/0"), QStringLiteral("1/2"), QStringLiteral("1,2/3")};
        case TextField::Rs485DeviceAddress:
            return {QStringLiteral("256/1"), QStringLiteral("01/2"), QStringLiteral("1,2/3"), QStringLiteral("-1/2"),
                    QStringLiteral("+1/2")};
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
Typed validTyped(QWidget *field)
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

QString shownText(const QWidget *field)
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
void typeInto(QWidget *field, const QString &keys)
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
QString strayText(QWidget *field)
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
QWidget *controlBelow(QWidget *field, const QList<QWidget *> &candidates)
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

// The texts a field may be named by on screen: the labels, titles and table headers the
// window shows.
// OK on a number the length cannot send: nothing is saved, one message names the field, the
// number as shown and the range, and the number stays, framed.
void checkRefusedAtOk(const Opened &opened, const Testing::ScriptedMessages &messages, QWidget *valueBox,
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
void checkSavedAndShownAgain(const Opened &opened, const Testing::ScriptedMessages &messages,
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

QStringList visibleNames(const QWidget *window)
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

} // namespace

class tst_EveryField : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyFieldIsTheHelpersAndEveryFieldShowsSomewhere_data();
    void everyFieldIsTheHelpersAndEveryFieldShowsSomewhere();
    void typedFieldIsSavedExactlyOrRefusedByName_data();
    void typedFieldIsSavedExactlyOrRefusedByName();
    void decimalCommaIsReadWhateverTheLocale_data();
    void decimalCommaIsReadWhateverTheLocale();
    void movedRangeKeepsTheTypedValue_data();
    void movedRangeKeepsTheTypedValue();
    void storedValueOutsideItsLengthIsShownAndRefused_data();
    void storedValueOutsideItsLengthIsShownAndRefused();
    void wheelPassingOverAFieldLeavesIt_data();
    void wheelPassingOverAFieldLeavesIt();
    void ruleHintLetsTheClickBelowLand_data();
    void ruleHintLetsTheClickBelowLand();

private:
    bool useProcessLocale(const QString &name);
    void restoreProcessLocale();

    std::unique_ptr<QTemporaryDir> m_generatedLocales;
    QByteArray m_startLocale;
};

void tst_EveryField::initTestCase()
{
    m_startLocale = std::setlocale(LC_ALL, nullptr);
    DialogFixture::useShippedModel(Knx);
    // X and Y are typed only under a free layout pattern.
    DialogFixture::setLayoutPattern(2);
}

void tst_EveryField::init()
{
    // Opening the general settings reads the layout patterns again.
    DialogFixture::setLayoutPattern(2);
}

void tst_EveryField::cleanup()
{
    Testing::closeAllWindows();
    restoreProcessLocale();
}

// The process runs in the locale named, as a desktop in that locale starts it: the C
// library's and Qt's default locale. A locale the system lacks is generated into a folder of
// the test's own (LOCPATH), as an installer's desktop would have it installed; false when
// that cannot be done here.
bool tst_EveryField::useProcessLocale(const QString &name)
{
    const QByteArray locale = name.toLatin1();
    qputenv("LC_ALL", locale);
    if (!std::setlocale(LC_ALL, locale.constData())) {
        if (!m_generatedLocales) {
            m_generatedLocales = std::make_unique<QTemporaryDir>();
            const QString language = name.section(QLatin1Char('.'), 0, 0);
            const QString charmap = name.section(QLatin1Char('.'), 1);
            QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), language, QStringLiteral("-f"), charmap,
                               m_generatedLocales->filePath(name)});
        }
        qputenv("LOCPATH", QFile::encodeName(m_generatedLocales->path()));
        if (!std::setlocale(LC_ALL, locale.constData()))
            return false;
    }
    QLocale::setDefault(name.startsWith(QLatin1String("C.")) ? QLocale::c()
                                                             : QLocale(name.section(QLatin1Char('.'), 0, 0)));
    return true;
}

void tst_EveryField::restoreProcessLocale()
{
    qunsetenv("LC_ALL");
    qunsetenv("LOCPATH");
    std::setlocale(LC_ALL, m_startLocale.constData());
    QLocale::setDefault(QLocale::c());
}

void tst_EveryField::everyFieldIsTheHelpersAndEveryFieldShowsSomewhere_data()
{
    addWindowRows();
}

// No address edit or spin box that drops keys is left in any window, and the presets of a
// window show each of its fields.
void tst_EveryField::everyFieldIsTheHelpersAndEveryFieldShowsSomewhere()
{
    QFETCH(QString, window);
    const WindowRow row = windowNamed(window);
    QSet<QString> all;
    QSet<QString> shown;
    for (const QString &preset : row.presets) {
        const Opened opened = row.open(preset);
        for (const QSpinBox *box : opened.window->findChildren<QSpinBox *>())
            QVERIFY2(qobject_cast<const NumberBox *>(box), qPrintable(box->objectName() + " drops keys"));
        for (const QDoubleSpinBox *box : opened.window->findChildren<QDoubleSpinBox *>())
            QVERIFY2(qobject_cast<const DecimalBox *>(box), qPrintable(box->objectName() + " drops keys"));
        for (const QLineEdit *edit : opened.window->findChildren<QLineEdit *>()) {
            const bool address = edit->objectName().contains(QLatin1String("addr"));
            QVERIFY2(!address || TextField::of(edit), qPrintable(edit->objectName() + " is no address field"));
            QVERIFY2(!edit->validator() || TextField::of(edit) || qobject_cast<const QAbstractSpinBox *>(edit->parent()),
                     qPrintable(edit->objectName() + " has a validator of its own"));
        }
        for (QWidget *field : allFields(opened.window)) {
            QVERIFY2(!field->objectName().isEmpty(), "a field without an object name");
            all << field->objectName();
        }
        for (QWidget *field : Fields::shownFields(opened.window))
            shown << field->objectName();
        Testing::closeAllWindows();
    }
    QStringList missing;
    for (const QString &name : all) {
        if (!shown.contains(name) && !row.neverOffered.contains(name))
            missing << name;
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void tst_EveryField::typedFieldIsSavedExactlyOrRefusedByName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("field");

    DialogFixture::useShippedModel(Knx);
    DialogFixture::setLayoutPattern(2);
    for (const WindowRow &row : windows()) {
        QSet<QString> covered;
        for (const QString &preset : row.presets) {
            const Opened opened = row.open(preset);
            for (QWidget *field : Fields::shownFields(opened.window)) {
                const QString name = field->objectName();
                if (covered.contains(name))
                    continue;
                covered << name;
                QTest::addRow("%s/%s", qPrintable(row.name), qPrintable(name)) << row.name << preset << name;
            }
            Testing::closeAllWindows();
        }
    }
}

void tst_EveryField::typedFieldIsSavedExactlyOrRefusedByName()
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

void tst_EveryField::decimalCommaIsReadWhateverTheLocale_data()
{
    QTest::addColumn<QString>("processLocale");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("tenths"); // the record's tenths
    QTest::addColumn<QString>("shownAgain"); // empty for a refused text

    struct Case
    {
        const char *name;
        const char *field;
        const char *keys;
        int tenths;
        const char *english;
        const char *german;
    };
    // The thermostat's "Correction" (Korrektur, -5.0 to 5.0), "Interval Time"
    // (Intervallzeit, 5.0 to 60.0) and comfort setpoint (5.0 to 40.0).
    const Case cases[] = {
        {"correction 0,5", "doubleSpinBox_indoor_temperature_correction", "0,5", 5, "0.5", "0,5"},
        {"correction 0.5", "doubleSpinBox_indoor_temperature_correction", "0.5", 5, "0.5", "0,5"},
        {"correction -1,5", "doubleSpinBox_indoor_temperature_correction", "-1,5", -15, "-1.5", "-1,5"},
        {"interval 12,5", "doubleSpinBox_interva_time", "12,5", 125, "12.5", "12,5"},
        {"comfort 26,5", "doubleSpinBox_comfort_cool", "26,5", 265, "26.5", "26,5"},
        // Refused as typed, not as the 25 or 123 a dropped sign made of it.
        {"interval 2,5 below the range", "doubleSpinBox_interva_time", "2,5", 0, "", ""},
        {"correction 1,2,3", "doubleSpinBox_indoor_temperature_correction", "1,2,3", 0, "", ""},
        {"correction 0,5x", "doubleSpinBox_indoor_temperature_correction", "0,5x", 0, "", ""},
    };
    for (const char *locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        for (const char *language : {"English", "German"}) {
            const bool german = qstrcmp(language, "German") == 0;
            for (const Case &c : cases) {
                QTest::addRow("%s, %s interface: %s", locale, language, c.name)
                    << QString::fromLatin1(locale) << QString::fromLatin1(german ? "tr_de" : "")
                    << QString::fromLatin1(c.field) << QString::fromUtf8(c.keys) << c.tenths
                    << QString::fromUtf8(german ? c.german : c.english);
            }
        }
    }
}

// A decimal box reads "," and "." alike whatever the process locale and the interface
// language, stores exactly the number typed and shows it with the interface's sign; a text
// that is no number is refused by name, quoted as typed, and the record is left alone.
void tst_EveryField::decimalCommaIsReadWhateverTheLocale()
{
    QFETCH(QString, processLocale);
    QFETCH(QString, translation);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(int, tenths);
    QFETCH(QString, shownAgain);
    if (!useProcessLocale(processLocale))
        QSKIP(qPrintable(processLocale + QStringLiteral(" is not installed and cannot be generated here")));
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + translation));
        QCoreApplication::installTranslator(&translator);
    }
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    const Thermostat_S record = thermostatPreset(QStringLiteral("separate continuous"));
    const auto open = [](const Thermostat_S &r) {
        auto *dialog = new ThermostatSettingDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->mSetParameter(r);
        activate(dialog);
        return dialog;
    };
    Testing::ScriptedMessages messages;
    ThermostatSettingDialog *dialog = open(record);
    QSignalSpy saved(dialog, &ThermostatSettingDialog::eSaveParameter);
    QWidget *box = named<DecimalBox>(dialog, qPrintable(field));
    typeInto(box, keys);
    QCOMPARE(shownText(box), keys);
    QTest::mouseClick(named<QPushButton>(dialog, "pushButton_ok"), Qt::LeftButton);

    const std::pair<const char *, int Thermostat_S::*> members[] = {
        {"doubleSpinBox_indoor_temperature_correction", &Thermostat_S::temperature_sensor_correction},
        {"doubleSpinBox_interva_time", &Thermostat_S::init_timer_period},
        {"doubleSpinBox_comfort_cool", &Thermostat_S::setpoint_value_cool_comfort},
    };
    int Thermostat_S::*member = nullptr;
    for (const auto &[name, m] : members) {
        if (field == QLatin1String(name))
            member = m;
    }
    QVERIFY(member);

    if (shownAgain.isEmpty()) {
        QCOMPARE(saved.count(), 0);
        QCOMPARE(messages.shown.size(), 1);
        // Named and quoted exactly as typed, in the interface language's quotes.
        const QString text = messages.lastText();
        QVERIFY2(text.startsWith(FieldTexts::numberRefused(Fields::fieldName(box), keys)), qPrintable(text));
        QCOMPARE(shownText(box), keys);
        QVERIFY(FieldMark::isSet(box));
        return;
    }
    QCOMPARE(messages.shown.size(), 0);
    QCOMPARE(saved.count(), 1);
    const Thermostat_S stored = saved.last().first().value<Thermostat_S>();
    QCOMPARE(stored.*member, tenths);
    QWidget *again = open(stored);
    QWidget *shown = named<DecimalBox>(again, qPrintable(field));
    Fields::reveal(shown);
    QCOMPARE(shownText(shown), shownAgain);
}

void tst_EveryField::movedRangeKeepsTheTypedValue_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("wide"); // a length that sends 50

    QTest::newRow("scene") << "scene knx" << "" << "comboBox_length" << "spinBox_value" << "1 Byte";
    QTest::newRow("custom telegram") << "custom knx" << "" << "comboBox_telegram1_length"
                                     << "spinBox_telegram1_value" << "1 Byte(unsigned)";
    QTest::newRow("air-condition mode") << "air condition knx" << "custom modes" << "comboBox_mode1_custom_length"
                                        << "spinBox_mode1_custom_value" << "1 Byte";
    QTest::newRow("thermostat cooling") << "thermostat" << "separate continuous" << "comboBox_cool_set_length"
                                        << "spinBox_cool_set_value" << "1 Byte";
    QTest::newRow("screen button") << "general settings knx" << "" << "comboBox_screenBtn1_length"
                                   << "spinBox_screenBtn1_value" << "1 Byte";
    QTest::newRow("logic input") << "logic functions" << "" << "comboBox_inpu_A_length" << "spinBox_input_A_value"
                                 << "1 Byte";
    QTest::newRow("time point") << "time-point editor" << "" << "comboBox_length" << "spinBox_value" << "1 Byte";
}

// Value 50 with a length that sends it; the length changed to "2 Bit": the box still shows
// 50, framed, and OK refuses it naming the field and the new range, saving nothing; the
// length back to one that sends 50: OK saves 50, not the 3 the narrow range made of it.
void tst_EveryField::movedRangeKeepsTheTypedValue()
{
    QFETCH(QString, window);
    QFETCH(QString, preset);
    QFETCH(QString, length);
    QFETCH(QString, value);
    QFETCH(QString, wide);
    Testing::ScriptedMessages messages;
    const Opened opened = windowNamed(window).open(preset);
    auto *lengthBox = named<QComboBox>(opened.window, qPrintable(length));
    auto *valueBox = named<NumberBox>(opened.window, qPrintable(value));
    const int wideIndex = lengthBox->findText(wide, Qt::MatchFixedString);
    const int narrowIndex = lengthBox->findText(QStringLiteral("2 Bit"), Qt::MatchFixedString);
    QVERIFY(wideIndex >= 0);
    QVERIFY(narrowIndex >= 0);
    const auto choose = [lengthBox](int index) {
        Fields::reveal(lengthBox);
        lengthBox->setFocus();
        lengthBox->setCurrentIndex(index);
    };

    choose(wideIndex);
    typeInto(valueBox, QStringLiteral("50"));
    choose(narrowIndex);
    QCOMPARE(shownText(valueBox), QStringLiteral("50"));
    QVERIFY(FieldMark::isSet(valueBox));
    checkRefusedAtOk(opened, messages, valueBox, QStringLiteral("50"), QStringLiteral("from 0 to 3"));

    choose(wideIndex);
    QCOMPARE(shownText(valueBox), QStringLiteral("50"));
    QVERIFY(!FieldMark::isSet(valueBox));
    checkSavedAndShownAgain(opened, messages, value, QStringLiteral("50"));
}

void tst_EveryField::storedValueOutsideItsLengthIsShownAndRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("wide"); // a length that sends the stored value
    QTest::addColumn<int>("storedLength");
    QTest::addColumn<int>("storedValue");
    QTest::addColumn<QString>("range"); // as the refusal states the stored length's range

    QTest::newRow("scene") << "scene knx" << "comboBox_length" << "spinBox_value" << "1 Byte" << 1 << 50
                           << "from 0 to 3";
    QTest::newRow("custom telegram") << "custom knx" << "comboBox_telegram1_length" << "spinBox_telegram1_value"
                                     << "1 Byte(unsigned)" << 1 << 50 << "from 0 to 3";
    QTest::newRow("air-condition mode") << "air condition knx" << "comboBox_mode1_custom_length"
                                        << "spinBox_mode1_custom_value" << "1 Byte" << 1 << 50 << "from 0 to 3";
    QTest::newRow("thermostat cooling") << "thermostat" << "comboBox_cool_set_length" << "spinBox_cool_set_value"
                                        << "1 Byte" << 1 << 50 << "from 0 to 3";
    QTest::newRow("screen button") << "general settings knx" << "comboBox_screenBtn1_length"
                                   << "spinBox_screenBtn1_value" << "4 Bit" << 0 << 7 << "from 0 to 1";
    QTest::newRow("logic input") << "logic functions" << "comboBox_inpu_A_length" << "spinBox_input_A_value"
                                 << "1 Byte" << 1 << 50 << "from 0 to 3";
    QTest::newRow("time point") << "time-point editor" << "comboBox_length" << "spinBox_value" << "1 Byte" << 1 << 50
                                << "from 0 to 3";
}

// A record holds a value its stored length cannot send. The window shows the value as
// stored, framed, not one cut to the range; OK refuses it naming the field, the value and
// the range, and saves nothing. A length that sends it makes it the value OK saves.
void tst_EveryField::storedValueOutsideItsLengthIsShownAndRefused()
{
    QFETCH(QString, window);
    QFETCH(QString, length);
    QFETCH(QString, value);
    QFETCH(QString, wide);
    QFETCH(int, storedLength);
    QFETCH(int, storedValue);
    QFETCH(QString, range);
    Testing::ScriptedMessages messages;
    const Opened opened = openedWithStoredValue(window, storedLength, storedValue);
    auto *lengthBox = named<QComboBox>(opened.window, qPrintable(length));
    auto *valueBox = named<NumberBox>(opened.window, qPrintable(value));
    const QString stored = QString::number(storedValue);
    Fields::reveal(valueBox);
    QCOMPARE(lengthBox->currentIndex(), storedLength);
    QCOMPARE(shownText(valueBox), stored);
    QVERIFY(FieldMark::isSet(valueBox));

    checkRefusedAtOk(opened, messages, valueBox, stored, range);

    const int wideIndex = lengthBox->findText(wide, Qt::MatchFixedString);
    QVERIFY(wideIndex >= 0);
    Fields::reveal(lengthBox);
    lengthBox->setFocus();
    lengthBox->setCurrentIndex(wideIndex);
    QCOMPARE(shownText(valueBox), stored);
    QVERIFY(!FieldMark::isSet(valueBox));
    checkSavedAndShownAgain(opened, messages, value, stored);
}

void tst_EveryField::wheelPassingOverAFieldLeavesIt_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("field");

    QTest::newRow("brightness") << "general settings knx" << "" << "spinBox_light_level";
    QTest::newRow("temperature sensor") << "general settings knx" << "" << "comboBox_temp_sensor_type";
    QTest::newRow("one-key X") << "general settings knx" << "every row" << "xSpin";
    QTest::newRow("comfort setpoint") << "thermostat" << "separate continuous" << "doubleSpinBox_comfort_cool";
    QTest::newRow("system type") << "thermostat" << "separate continuous" << "comboBox_system_type";
    QTest::newRow("air-condition interval") << "air condition knx" << "value modes"
                                            << "spinBox_auto_change_time_value";
    QTest::newRow("fan speed send value") << "air condition knx" << "value modes" << "comboBox_mode_fanspeed";
    QTest::newRow("switch length") << "switch knx" << "" << "comboBox_length";
    QTest::newRow("logic input") << "logic functions" << "" << "comboBox_input_1";
    QTest::newRow("time-point value") << "time-point editor" << "" << "spinBox_value";
}

// A wheel over a spin box or combo box without the focus scrolls the window around it (where
// it scrolls) and changes nothing; with the focus the wheel turns it.
void tst_EveryField::wheelPassingOverAFieldLeavesIt()
{
    QFETCH(QString, window);
    QFETCH(QString, preset);
    QFETCH(QString, field);
    const Opened opened = windowNamed(window).open(preset);
    QWidget *turned = opened.window->findChild<QWidget *>(field);
    QVERIFY(turned);
    Fields::reveal(turned);
    QScrollArea *area = nullptr;
    for (QWidget *w = turned->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea *>(w);
    if (area)
        area->verticalScrollBar()->setValue(0);
    opened.ok->setFocus();

    const auto state = [turned] {
        if (auto *combo = qobject_cast<QComboBox *>(turned))
            return QString::number(combo->currentIndex());
        return static_cast<QAbstractSpinBox *>(turned)->text();
    };
    const auto wheel = [turned](int delta) { Testing::turnWheel(turned, delta); };
    const QString before = state();
    wheel(-120);
    wheel(120);
    wheel(-120);
    QCOMPARE(state(), before);
    QCOMPARE(turned->focusPolicy(), Qt::StrongFocus);
    if (area && area->verticalScrollBar()->maximum() > 0)
        QVERIFY(area->verticalScrollBar()->value() > 0);

    turned->setFocus();
    wheel(-120);
    if (state() == before)
        wheel(120);
    QVERIFY(state() != before);
}

void tst_EveryField::ruleHintLetsTheClickBelowLand_data()
{
    addWindowRows();
}

// In every field of every window, a character the form never holds shows the form beside the
// field, over no label, field or button of the window, and letting clicks through. The
// installer's next click on the field or OK below lands there: the field takes the focus and
// the keys typed next, leaving the first field as it was; OK checks the window and names the
// first field.
void tst_EveryField::ruleHintLetsTheClickBelowLand()
{
    QFETCH(QString, window);
    const WindowRow row = windowNamed(window);
    QSet<QString> covered;
    for (const QString &preset : row.presets) {
        Testing::ScriptedMessages messages;
        const Opened opened = row.open(preset);
        const QList<QWidget *> fields = Fields::shownFields(opened.window);
        for (QWidget *field : fields) {
            const QString stray = strayText(field);
            const QString name = field->objectName();
            if (stray.isEmpty() || covered.contains(name))
                continue;
            covered << name;
            const QString before = shownText(field);
            typeInto(field, stray);
            const FieldHint *hint = FieldHint::of(field);
            QVERIFY2(hint && hint->isVisible(), qPrintable(name));
            const QStringList under = Testing::controlsUnder(hint->frameGeometry(), field);
            QVERIFY2(under.isEmpty(), qPrintable(name + " covers " + under.join(QLatin1String(", "))));
            QVERIFY(hint->windowFlags().testFlag(Qt::WindowTransparentForInput));

            QWidget *below = controlBelow(field, QList<QWidget *>(fields) << opened.ok);
            if (below == opened.ok) {
                const int shown = int(messages.shown.size());
                QVERIFY2(Testing::clickOn(opened.ok) == opened.ok, qPrintable(name));
                QCOMPARE(messages.shown.size(), shown + 1);
                QVERIFY2(messages.lastText().startsWith(Fields::fieldName(field)), qPrintable(messages.lastText()));
                QCOMPARE(opened.saves(), 0);
            } else if (below) {
                const QString belowBefore = shownText(below);
                const QWidget *clicked = Testing::clickOn(below);
                QVERIFY2(clicked == below || below->isAncestorOf(clicked),
                         qPrintable(name + " to " + below->objectName()));
                QVERIFY2(QApplication::focusWidget() == below, qPrintable(name + " kept the focus"));
                QVERIFY(!hint->isVisible());
                Testing::typeKeys(QStringLiteral("7"));
                QVERIFY2(shownText(below) != belowBefore, qPrintable(below->objectName()));
                typeInto(below, belowBefore);
            }
            QCOMPARE(shownText(field), stray);
            typeInto(field, before);
            QVERIFY(!hint->isVisible());
        }
        Testing::closeAllWindows();
    }
}

QTEST_MAIN(tst_EveryField)
#include "tst_everyfield.moc"
