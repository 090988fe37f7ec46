/*
 * Builds the starting record of each control kind for a given panel model. The builders that take
 * only the panel set the model, a translated name and fixed protocol values; some of those values
 * depend on whether the panel type is KNX. The overloads that also take the catalogue call them
 * first, then add what the catalogue gives for that model: icons, image paths or a fixed place.
 * keepCustomTelegrams is shared. newCustomize uses it to fill the telegram list, and it can also
 * bring an existing record's list to customTelegramCount entries.
 */
#include "model/recorddefaults.h"

#include "model/busformat.h"
#include "model/panelparameter.h"

#include <QCoreApplication>

namespace {

// Every KNX priority set in this file uses this value.
const int knxPriorityLow = 3;

// A default-constructed QSize passed in stays invalid (-1 x -1) in the node, as it does for the
// slider and back nodes.
DimmingNode_S dimmingNode(const QString &name, QPoint pos, const QString &image, QSize size)
{
    DimmingNode_S node;
    node.name = name;
    node.pos = pos;
    node.image = image;
    node.size = size;
    return node;
}

// The catalogue forms of the kinds that take one value of the model: the icon, or the
// fixed place of a full-page control.
template<typename Record>
Record withIcon(Record r, const QString &icon)
{
    r.icon = icon;
    return r;
}

template<typename Record>
Record withPos(Record r, const QPointF &pos)
{
    r.pos = pos;
    return r;
}

// The panel's dimming page was laid out for the 480 x 800 screen. Every other screen has the
// active dimming buttons at the same share of its width and height: at the 480 x 800 places
// they lay beyond the bottom of a 320 x 240 page. The slider and the back button stand on
// every model's page where they are.
QPoint activeDimmingPlace(const QPoint &tallPlace, const QSize &screen)
{
    // The place scales by integer multiply-then-divide, which truncates. On a 320 x 240 screen, up
    // at (324, 360) becomes (324*320/480, 360*240/800) = (216, 108), and down at (77, 360) becomes
    // (51, 108). A 480 x 800 screen returns the place unchanged.
    const QSize laidOutFor(480, 800);
    // A panel with no size set keeps the 480 x 800 places instead of collapsing to (0, 0). The
    // division is by the fixed layout size, so a zero screen could not divide by zero anyway.
    if (screen.isEmpty())
        return tallPlace;
    return QPoint(tallPlace.x() * screen.width() / laidOutFor.width(),
                  tallPlace.y() * screen.height() / laidOutFor.height());
}

} // namespace

namespace RecordDefaults {

Switch_S newSwitch(const Panel_S &panel)
{
    Switch_S r;
    r.panel = panel;
    r.name = QCoreApplication::translate("RecordDefaults", "Switch");
    // The KNX length is zeroed for both buses; only the rest of the record depends on the bus.
    r.knx.length = 0;
    if (BusFormat::isKnx(panel.panel_type)) {
        r.knx.priority = knxPriorityLow;
    } else {
        // The RS485 switch always talks function 11/01; the dialogs never change it.
        r.function = QStringLiteral("11/01");
        r.status = 0;
        r.data = 1;
    }
    return r;
}

Dimming_S newDimming(const Panel_S &panel)
{
    Dimming_S r;
    r.panel = panel;
    r.name = QCoreApplication::translate("RecordDefaults", "Dimming");
    // Dimming fills its KNX and RS485 fields together, whichever bus the panel uses.
    r.knx.priority = knxPriorityLow;
    r.knx.switch_length = 0;
    r.knx.dimming_length = 4;
    r.knx.status_length = 4;
    r.interval_period = 2;
    r.data = 100;
    r.function = QStringLiteral("11/03");
    r.status = 0;
    r.up = dimmingNode(QCoreApplication::translate("RecordDefaults", "Active dimming up"),
                       activeDimmingPlace(QPoint(324, 360), panel.panel_size), QStringLiteral(":/images/slider/up.png"),
                       QSize(64, 64));
    r.down = dimmingNode(QCoreApplication::translate("RecordDefaults", "Active dimming down"),
                         activeDimmingPlace(QPoint(77, 360), panel.panel_size),
                         QStringLiteral(":/images/slider/down.png"), QSize(64, 64));
    r.absolute = dimmingNode(QCoreApplication::translate("RecordDefaults", "Dimming absolutely"), QPoint(50, 108),
                             QStringLiteral(":/images/slider/slider.png"), QSize());
    r.back = dimmingNode(QCoreApplication::translate("RecordDefaults", "Back"), QPoint(260, 180),
                         QStringLiteral(":/images/3.5_inch_h/curtain_back/back.png"), QSize());
    r.mode = 0;
    return r;
}

Curtain_S newCurtain(const Panel_S &panel)
{
    Curtain_S r;
    r.panel = panel;
    r.base.name = QCoreApplication::translate("RecordDefaults", "Curtain");
    r.base.length = 0;
    // This copies length instead of writing 0 directly, so the button length follows any change to
    // the line above.
    r.base.button_length = r.base.length;
    r.base.priority = knxPriorityLow;
    r.base.long_press = 0;
    r.base.function = QStringLiteral("13/01");
    r.part.curtain_type = 1;
    r.part.open.name = QCoreApplication::translate("RecordDefaults", "Open");
    r.part.close.name = QCoreApplication::translate("RecordDefaults", "Close");
    r.part.stop.name = QCoreApplication::translate("RecordDefaults", "Stop");
    r.part.back.name = QCoreApplication::translate("RecordDefaults", "back");
    return r;
}

Scene_S newScene(const Panel_S &panel)
{
    Scene_S r;
    r.panel = panel;
    r.name = QCoreApplication::translate("RecordDefaults", "Scene");
    r.length = 4;
    r.priority = knxPriorityLow;
    r.function = QStringLiteral("12/00");
    r.status = 0;
    r.data = 1;
    return r;
}

Customize_S newCustomize(const Panel_S &panel)
{
    Customize_S r;
    r.panel = panel;
    r.name = QCoreApplication::translate("RecordDefaults", "Customize");
    r.telegram.priority = knxPriorityLow;
    // This call runs before num is set, so its bound on num sees the default value, and the next
    // line then sets num to 1 anyway.
    keepCustomTelegrams(r);
    r.num = 1;
    r.data = 1;
    r.status = 0;
    return r;
}

// Existing telegrams keep their place, and only the tail changes. Eight telegrams are cut to
// customTelegramCount; two get padding telegrams, each with period 2, appended until the count is
// reached.
void keepCustomTelegrams(Customize_S &record)
{
    QList<CustomTelegram> &list = record.telegram.list;
    while (list.size() > customTelegramCount)
        list.removeLast();
    CustomTelegram telegram;
    telegram.period = 2;
    while (list.size() < customTelegramCount)
        list.append(telegram);
    // The count in use stays within the telegrams that exist, at the nearest end: a stored
    // count above six means all six are in use, so no telegram the installer set up drops
    // out of use.
    record.num = qBound(1, record.num, customTelegramCount);
}

Thermostat_S newThermostat(const Panel_S &panel)
{
    Thermostat_S r;
    r.panel = panel;
    r.name = QCoreApplication::translate("RecordDefaults", "HVAC");
    applyThermostatDefaults(r);
    return r;
}

Aircondiction newAircondiction(const Panel_S &panel)
{
    Aircondiction r;
    r.name = QCoreApplication::translate("RecordDefaults", "Aircondiction");
    r.rs485.temperature = 16;
    r.is_celsius = 1;
    r.is_auto_change = 1;
    r.auto_change_time_value = 30;
    r.temperature_internal_percent = 50;
    r.period_active_read_temp = 30;
    // Sixteen entries each: heating runs 16 to 31 and cooling 32 to 47; t = 0 gives 16 and 32, t =
    // 15 gives 31 and 47.
    for (int t = 0; t < 16; ++t) {
        r.temp_setting.temp_heat.append(16 + t);
        r.temp_setting.temp_cool.append(32 + t);
    }
    // The fan speed and mode objects both start with set and status values equal to their index, 0
    // to 3.
    for (AcWorkMode_S *object : { &r.fanspeed_obj, &r.mode_obj }) {
        object->obj_set_value_0 = object->obj_status_value_0 = 0;
        object->obj_set_value_1 = object->obj_status_value_1 = 1;
        object->obj_set_value_2 = object->obj_status_value_2 = 2;
        object->obj_set_value_3 = object->obj_status_value_3 = 3;
    }
    r.panel = panel;
    return r;
}

Background_Music newBackgroundMusic(const Panel_S &panel)
{
    Background_Music r;
    r.name = QCoreApplication::translate("RecordDefaults", "background music");
    r.volume = 10;
    r.volume_obj.volum_init = 5;
    // Mode and music format get the same 0 to 3 set and status lists.
    for (BgMusicChoice_S *object : { &r.mode_obj, &r.music_format_obj }) {
        object->set_value = { 0, 1, 2, 3 };
        object->status_value = { 0, 1, 2, 3 };
    }
    r.panel = panel;
    return r;
}

AirMeter_S newAirMeter(const Panel_S &panel)
{
    AirMeter_S r;
    r.panel = panel;
    r.name = QCoreApplication::translate("RecordDefaults", "Air meter");
    // Four pages are built even though the page number starts at 1. Each page is an identical
    // copy, with functions numbered 1 to 4 and every length 5.
    r.page_num = 1;
    AirMeterPage_S page;
    page.aqi_length = 5;
    for (int f = 0; f < 4; ++f) {
        page.functions[size_t(f)].id = f + 1;
        page.functions[size_t(f)].length = 5;
    }
    for (int p = 0; p < 4; ++p)
        r.pages.append(page);
    return r;
}

Rgb_knx newRgb(const Panel_S &panel)
{
    Rgb_knx r;
    r.panel = panel;
    r.name = QCoreApplication::translate("RecordDefaults", "Rgb dimming");
    return r;
}

Switch_S newSwitch(const Panel_S &panel, const PanelParameter &catalogue)
{
    // The catalogue overloads start from the panel-only record, so every protocol default above is
    // kept and only the images or places change.
    return withIcon(newSwitch(panel), catalogue.defaultSwitchIcon());
}

Dimming_S newDimming(const Panel_S &panel, const PanelParameter &catalogue)
{
    return withIcon(newDimming(panel), catalogue.defaultDimmingIcon());
}

Curtain_S newCurtain(const Panel_S &panel, const PanelParameter &catalogue)
{
    Curtain_S r = newCurtain(panel);
    r.base.icon = catalogue.defaultCurtainIcon();
    r.part.open.image = catalogue.defaultCurtainOpenIcon();
    r.part.close.image = catalogue.defaultCurtainCloseIcon();
    r.part.stop.image = catalogue.defaultCurtainStopIcon();
    // The curtain's back button takes the back image, not a default icon; the other three parts
    // take their default icons.
    r.part.back.image = catalogue.curtainBackImage();
    return r;
}

Scene_S newScene(const Panel_S &panel, const PanelParameter &catalogue)
{
    return withIcon(newScene(panel), catalogue.defaultSceneIcon());
}

Customize_S newCustomize(const Panel_S &panel, const PanelParameter &catalogue)
{
    return withIcon(newCustomize(panel), catalogue.defaultCustomizeIcon());
}

Thermostat_S newThermostat(const Panel_S &panel, const PanelParameter &catalogue)
{
    // Thermostat, air conditioning and RGB take only a place from the catalogue, not an icon.
    return withPos(newThermostat(panel), catalogue.hvacPos());
}

Aircondiction newAircondiction(const Panel_S &panel, const PanelParameter &catalogue)
{
    return withPos(newAircondiction(panel), catalogue.airConditionPos());
}

// Background music takes nothing from the catalogue; this overload gives the kind the same
// two-argument form as the others.
Background_Music newBackgroundMusic(const Panel_S &panel, const PanelParameter &)
{
    return newBackgroundMusic(panel);
}

AirMeter_S newAirMeter(const Panel_S &panel, const PanelParameter &catalogue)
{
    // Air meter is the one kind that takes both an icon and a place.
    AirMeter_S r = newAirMeter(panel);
    r.icon = catalogue.defaultAirMeterIcon();
    r.pos = catalogue.airMeterPos();
    return r;
}

Rgb_knx newRgb(const Panel_S &panel, const PanelParameter &catalogue)
{
    return withPos(newRgb(panel), catalogue.rgbPos());
}

// A logic function does not depend on the panel model, so this builder takes no arguments.
Logic_Function newLogicFunction()
{
    Logic_Function logic;
    logic.initial_A = 1;
    logic.initial_B = 1;
    logic.input_1_type = 1;
    logic.input_2_type = 3;
    logic.result_true_behaviour = 1;
    logic.result_false_behaviour = 1;
    return logic;
}

} // namespace RecordDefaults
