/*
 * Keeps the thermostat page item: a full-page picture at the catalogue's HVAC position, with the
 * word "indoor" drawn under its temperature display and hover areas whose tips show the bound
 * objects. Its clipboard list is five head elements followed by one element per stored column,
 * named by listColumns and mapped to the thermostat column table by columnIndexes, so copy and
 * paste reuse thermostatColumnValues and setThermostatColumnValues instead of a field list. Every
 * record from the constructor or a paste goes through mSetParam, which settles the mode rules
 * before storing; the dialog is built anew for each edit and returns its record to sEditSave.
 */
#include "items/thermostatui.h"

#include "items/copylist.h"
#include "model/controlrules.h"
#include "model/optiontexts.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"
#include "platform/windowplacement.h"
#include "thermostat/thermostatsettingdialog.h"

#include <QFont>
#include <QGraphicsSceneHoverEvent>
#include <QHash>
#include <QPainter>

namespace {

// Elements 6-79 of the copy list: the plain settings in record order.
const char *const settingNames[] = {
    "system_control_type", "heat_cool_share_object", "temperature_sensor_type", "temperature_sensor_period",
    "temperature_sensor_correction", "humidity_sensor_type", "humidity_sensor_period",
    "humidity_sensor_correction", "init_is_celsius", "init_timer_enable", "init_timer_period",
    "init_show_indoor_oudoor", "init_mode_temperature", "init_mode_scene", "setpoint_value_cool_comfort",
    "setpoint_value_cool_standby", "setpoint_value_cool_night", "setpoint_value_cool_protect",
    "setpoint_value_heat_comfort", "setpoint_value_heat_standby", "setpoint_value_heat_night",
    "setpoint_value_heat_protect", "heat_control_type", "heat_continuous_control_para_index",
    "heat_continuous_proportional_range", "heat_continuous_reset_time", "heat_continuous_min_value",
    "heat_continuous_max_value", "heat_continuous_variation_value", "heat_continuous_send_period",
    "heat_pwm_control_para_index", "heat_pwm_proportional_range", "heat_pwm_reset_time", "heat_pwm_min_value",
    "heat_pwm_max_value", "heat_pwm_send_period", "cool_control_type", "cool_continuous_control_para_index",
    "cool_continuous_proportional_range", "cool_continuous_reset_time", "cool_continuous_min_value",
    "cool_continuous_max_value", "cool_continuous_variation_value", "cool_continuous_send_period",
    "cool_pwm_control_para_index", "cool_pwm_proportional_range", "cool_pwm_reset_time", "cool_pwm_min_value",
    "cool_pwm_max_value", "cool_pwm_send_period", "share_control_type",
    "share_continuous_heat_control_para_index", "share_continuous_heat_proportional_range",
    "share_continuous_heat_reset_time", "share_continuous_heat_min_value", "share_continuous_heat_max_value",
    "share_continuous_cool_control_para_index", "share_continuous_cool_proportional_range",
    "share_continuous_cool_reset_time", "share_continuous_cool_min_value", "share_continuous_cool_max_value",
    "share_continuous_variation_value", "share_continuous_send_period", "share_pwm_cool_control_para_index",
    "share_pwm_cool_proportional_range", "share_pwm_cool_reset_time", "share_pwm_cool_min_value",
    "share_pwm_cool_max_value", "share_pwm_heat_control_para_index", "share_pwm_heat_proportional_range",
    "share_pwm_heat_reset_time", "share_pwm_heat_min_value", "share_pwm_heat_max_value",
    "share_pwm_send_period",
};

// Elements 80-235: a name ending in "_set" or "_status" (or naming a single object) stands for
// the object's three elements (address, length, value); the others are plain settings.
const char *const objectPartNames[] = {
    "temperature_indoor_status", "temperature_outdoor_status", "humidity_status", "heat_temperature_set",
    "cool_temperature_set", "share_temperature_set", "button_mode_cool_set", "button_mode_cool_status",
    "button_mode_heat_set", "button_mode_heat_status", "button_mode_comfort_set", "button_mode_comfort_status",
    "button_mode_standby_set", "button_mode_standby_status", "button_mode_night_set",
    "button_mode_night_status", "button_mode_protect_set", "button_mode_protect_status",
    "button_fanspeed_set", "button_fanspeed_status", "button_fan_mode_auto_set", "button_fan_mode_auto_status",
    "obj_setpoint_status_cool_comfort", "obj_setpoint_status_cool_standby", "obj_setpoint_status_cool_night",
    "obj_setpoint_status_cool_protect", "obj_setpoint_status_heat_comfort", "obj_setpoint_status_heat_standby",
    "obj_setpoint_status_heat_night", "obj_setpoint_status_heat_protect", "obj_pi_heat_continuous_set",
    "obj_pi_heat_pwm_set", "obj_pi_cool_continuous_set", "obj_pi_cool_pwm_set", "obj_pi_share_continuous_set",
    "obj_pi_share_pwm_set", "cool_heat_distans", "pi_delay_setpoint", "fan_mode_auto_enable",
    "obj_fan_mode_manual_set", "obj_fan_mode_manual_status", "fanspeed_worktype",
    "fanspeed_value_auto_send_enable", "rh_worktype", "obj_fanspeed_lvl1_set", "obj_fanspeed_lvl1_status",
    "obj_fanspeed_lvl2_set", "obj_fanspeed_lvl2_status", "obj_fanspeed_lvl3_set", "obj_fanspeed_lvl3_status",
    "obj_fanspeed_lvl0_set", "obj_fanspeed_lvl0_status", "obj_pi_auto_disable_set",
    "obj_pi_auto_disable_status", "obj_pi_auto_enable_set", "obj_pi_auto_enable_status",
};

// The stored column behind each copy-list element from element 6 on, so the list reads and
// writes the record through the one column table the panel database uses.
const QStringList &listColumns()
{
    // Built once; the setting names come first, then the object parts, and that order is the
    // element order of the clipboard list after the head.
    static const QStringList columns = [] {
        QStringList names;
        for (const char *name : settingNames)
            names << QString::fromLatin1(name);
        const QStringList &objects = thermostatObjectNames();
        for (const char *part : objectPartNames) {
            const QString name = QString::fromLatin1(part);
            // A part that is an object name becomes three columns: thermostatAddrColumn of the
            // name, then the name with "_length" and with "_value" appended; any other part is one
            // column under its own name.
            if (objects.contains(name))
                names << thermostatAddrColumn(name) << name + QStringLiteral("_length")
                      << name + QStringLiteral("_value");
            else
                names << name;
        }
        return names;
    }();
    return columns;
}

// Position of every copy-list column in the table's column order.
const QList<int> &columnIndexes()
{
    static const QList<int> indexes = [] {
        // Maps each column name to its position in thermostatColumns; a name listed twice would
        // keep the later position, since insert replaces.
        QHash<QString, int> byName;
        const QList<ThermostatColumn> &columns = thermostatColumns();
        for (int i = 0; i < columns.size(); ++i)
            byName.insert(columns.at(i).name, i);
        QList<int> result;
        // A list column missing from the table gets -1; toStringList then writes an empty element
        // for it, since QList::value out of range gives an empty QVariant, and fromStringList
        // skips it.
        for (const QString &name : listColumns())
            result << byName.value(name, -1);
        return result;
    }();
    return indexes;
}

constexpr int HeadCount = 5; // panel type, width, height, x, y

} // namespace

ThermostatUI::ThermostatUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("thermostat"))
{
    PanelParameter *catalogue = PanelParameter::instance();
    m_parameter = RecordDefaults::newThermostat(panel);
    // The position comes from the catalogue and is the same one a mouse release uses.
    m_parameter.pos = catalogue->hvacPos();
    // Every address starts as the empty text, not a null one.
    for (const QString &object : thermostatObjectNames())
        thermostatObject(m_parameter, object)->addr = QLatin1String("");
    // The defaults go through the same settling as a pasted record before the picture is set.
    mSetParam(m_parameter);
    setImage(catalogue->defaultHvacIcon());
}

QSize ThermostatUI::defaultSize() const
{
    // The size comes from the HVAC entry of the catalogue, not from a per-kind control size.
    return PanelParameter::instance()->hvacSize();
}

QRectF ThermostatUI::boundingRect() const
{
    return QRectF(QPointF(0, 0), pictureSize());
}

void ThermostatUI::mSetParam(Thermostat_S stru)
{
    qCDebug(lcItems) << "void Thermostat::mSetParam(Thermostat_S stru)" << stru.heat_cool_share_object;
    // A system of one mode starts in it, whatever an older file or a paste says.
    ControlRules::Thermostat::settle(stru);
    m_parameter = stru;
    setPos(m_parameter.pos);
}

QStringList ThermostatUI::toStringList() const
{
    // Head elements 0 to 4 are panel type, width, height and the position written through
    // writeCoordinate, which keeps fractions.
    QStringList list;
    list << QString::number(m_parameter.panel.panel_type) << QString::number(m_parameter.panel.panel_size.width())
         << QString::number(m_parameter.panel.panel_size.height()) << CopyList::writeCoordinate(m_parameter.pos.x())
         << CopyList::writeCoordinate(m_parameter.pos.y());
    const QVariantList values = thermostatColumnValues(m_parameter, 0);
    // Each element is the column value at that index as text; an index of -1 gives an empty
    // element.
    for (int index : columnIndexes())
        list << values.value(index).toString();
    return list;
}

bool ThermostatUI::fromStringList(const QStringList &list)
{
    const QList<int> &indexes = columnIndexes();
    // The expected length is HeadCount plus one element per column index; a list acceptsCopyList
    // rejects leaves the item untouched.
    if (!acceptsCopyList(list, HeadCount + indexes.size()))
        return false;
    Thermostat_S record = m_parameter;
    // A thermostat copied on another model is one of this page's panel.
    record.panel = m_panel;
    // Only elements 3 and 4 of the head are read; the panel type and size in elements 0 to 2 are
    // replaced by the page's own panel above.
    record.pos = QPointF(CopyList::readCoordinate(list.at(3)), CopyList::readCoordinate(list.at(4)));

    const QList<ThermostatColumn> &columns = thermostatColumns();
    // Starting from the record's current column values means columns absent from the list keep
    // what the item had.
    QVariantList values = thermostatColumnValues(record, 0);
    for (int i = 0; i < indexes.size(); ++i) {
        const int index = indexes.at(i);
        const QString &element = list.at(HeadCount + i);
        if (index < 0)
            continue;
        // Text columns take the element as it stands; the others take toInt, so a non-numeric
        // element becomes 0.
        values[index] = columns.at(index).isText ? QVariant(element) : QVariant(element.toInt());
    }
    // The position came with fractions above; the column values carry it rounded.
    const QPointF pos = record.pos;
    int page = 0;
    setThermostatColumnValues(record, page, values);
    record.pos = pos;
    // Passing through mSetParam applies the mode rules to the pasted record.
    mSetParam(record);
    return true;
}

void ThermostatUI::sEditWidShow()
{
    // One dialog for every panel; it deletes itself on close and the item keeps no pointer.
    qCDebug(lcItems) << "thermostat set dialog";
    // The dialog has no parent; it is made application modal and centred over its owner before it
    // is shown, with both connections made first.
    auto *dialog = new ThermostatSettingDialog(nullptr);
    dialog->mSetParameter(m_parameter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ThermostatSettingDialog::eSaveParameter, this, &ThermostatUI::sEditSave);
    connect(dialog, &ThermostatSettingDialog::eNeedUpdate, this, &ThermostatUI::sNeedUpdate);
    dialog->setWindowModality(Qt::ApplicationModal);
    Platform::centreOverOwner(dialog);
    dialog->show();
}

void ThermostatUI::sEditSave(Thermostat_S stru)
{
    m_parameter = stru;
    // Stores the dialog's record without settling it again and moves the item to the stored
    // position.
    setPos(m_parameter.pos);
    finishSave();
}

void ThermostatUI::itemClickedUpdate()
{
    sEditSave(m_parameter);
}

void ThermostatUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void ThermostatUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    fullPageRelease(event, PanelParameter::instance()->hvacPos());
}

QList<HoverRegion> ThermostatUI::regions(int panelType)
{
    // Each area pairs an index with a rectangle; indexes 0 to 7 select the labels of modeLabel and
    // index 8 the temperature tip. Area 8 of each panel type is the same rectangle as one of the
    // two display rectangles in indoorCaptionRect.
    static const QList<HoverRegion> type0 = {
        {0, QRect(118, 0, 38, 37)},  {1, QRect(166, 0, 38, 37)},  {2, QRect(237, 0, 38, 37)},
        {3, QRect(264, 1, 42, 17)},  {4, QRect(12, 134, 38, 38)}, {5, QRect(51, 134, 38, 38)},
        {6, QRect(90, 134, 38, 38)}, {7, QRect(129, 134, 38, 38)}, {8, QRect(33, 64, 58, 43)},
    };
    static const QList<HoverRegion> type1 = {
        {0, QRect(361, 0, 86, 86)},    {1, QRect(260, 0, 86, 86)},    {2, QRect(0, 0, 86, 86)},
        {3, QRect(16, 133, 91, 80)},   {4, QRect(0, 544, 107, 107)},  {5, QRect(113, 544, 107, 107)},
        {6, QRect(226, 544, 107, 107)}, {7, QRect(339, 544, 107, 107)}, {8, QRect(16, 269, 70, 50)},
    };
    if (panelType == 0)
        return type0;
    if (panelType == 1)
        return type1;
    // Any other panel type has no areas.
    return {};
}

bool ThermostatUI::hitRegion(const QPointF &pos, const QRect &rect)
{
    return regionHolds(rect, pos);
}

QString ThermostatUI::modeLabel(int index)
{
    // Indexes outside 0 to 7, including the temperature area 8, get an empty label.
    switch (index) {
    case 0: return tr("[Cool]");
    case 1: return tr("[Heat]");
    case 2: return tr("[Fan speed]");
    case 3: return tr("[Fan auto]");
    case 4: return tr("[Comfort]");
    case 5: return tr("[Standby]");
    case 6: return tr("[Night]");
    case 7: return tr("[Protection]");
    default: return QString();
    }
}

QString ThermostatUI::objectToolTip(const QString &label, const ThermostatObject_S &set,
                                    const ThermostatObject_S &status, bool value, bool withStatus)
{
    // Three formats: with value and withStatus, both objects with their values; with value alone,
    // only the send object; without value, both addresses and lengths but no values, whatever
    // withStatus says.
    if (value && withStatus)
        return tr("%1\nSend:\nAddr.=%2\nLength=%3\nValue=%4\nStatus:\nAddr.=%5\nLength=%6\nValue=%7")
            .arg(label, set.addr, OptionTexts::lengthName(set.length), QString::number(set.value), status.addr,
                 OptionTexts::lengthName(status.length), QString::number(status.value));
    if (value)
        return tr("%1\nSend:\nAddr.=%2\nLength=%3\nValue=%4")
            .arg(label, set.addr, OptionTexts::lengthName(set.length), QString::number(set.value));
    return tr("%1\nSend:\nAddr.=%2\nLength=%3\nStatus:\nAddr.=%4\nLength=%5")
        .arg(label, set.addr, OptionTexts::lengthName(set.length), status.addr, OptionTexts::lengthName(status.length));
}

QString ThermostatUI::temperatureToolTip() const
{
    const ThermostatMeasureObjects_S &measure = m_parameter.objects.measure;
    // Only the addresses and lengths of the two status objects are shown, no values.
    return tr("Indoor temperature\n")
           + tr("Addr.=%1\nLength=%2\n")
                 .arg(measure.temperature_indoor_status.addr, OptionTexts::lengthName(measure.temperature_indoor_status.length))
           + tr("Outdoor temperature\n")
           + tr("Addr.=%1\nLength=%2\n")
                 .arg(measure.temperature_outdoor_status.addr,
                      OptionTexts::lengthName(measure.temperature_outdoor_status.length));
}

QString ThermostatUI::areaToolTip(int index) const
{
    const ThermostatModeObjects_S &modes = m_parameter.objects.modes;
    const int system = m_parameter.system_control_type;
    switch (index) {
    case 0:
        // Cool and heat show Disable when the system type does not allow that mode; their status
        // part is included only for system type 2.
        if (ControlRules::Thermostat::cools(system))
            return objectToolTip(modeLabel(0), modes.button_mode_cool.set, modes.button_mode_cool.status, true,
                                 system == 2);
        return tr("Disable");
    case 1:
        if (ControlRules::Thermostat::heats(system))
            return objectToolTip(modeLabel(1), modes.button_mode_heat.set, modes.button_mode_heat.status, true,
                                 system == 2);
        return tr("Disable");
    case 2:
        return objectToolTip(modeLabel(2), modes.button_fanspeed.set, modes.button_fanspeed.status, false, true);
    case 3:
        // Fan auto shows Disable when its enable field is 0; any other value shows both objects
        // with their values.
        if (m_parameter.fan_mode_auto_enable == 0)
            return tr("Disable");
        return objectToolTip(modeLabel(3), modes.button_fan_mode_auto.set, modes.button_fan_mode_auto.status,
                             true, true);
    case 4:
    case 5:
    case 6:
    case 7: {
        // The four scene keys, in region order, always show both objects with their values.
        const ThermostatObjPair *const scenes[] = {&modes.button_mode_comfort, &modes.button_mode_standby,
                                                   &modes.button_mode_night, &modes.button_mode_protect};
        // index - 4 maps areas 4 to 7 onto comfort, standby, night and protect; the case labels
        // keep the index inside the array.
        const ThermostatObjPair &scene = *scenes[index - 4];
        return objectToolTip(modeLabel(index), scene.set, scene.status, true, true);
    }
    case 8:
        return temperatureToolTip();
    default:
        return QString();
    }
}

void ThermostatUI::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The thermostat pages of the other panel models have no touch areas: inside the page the
    // tooltip binds nothing, and the plain name is kept for the border band.
    const QList<HoverRegion> areas = regions(m_panel.panel_type);
    // The third argument is true only when the panel type has areas.
    trackHover(event->pos(), areas, !areas.isEmpty());
}

void ThermostatUI::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // The hover state is cleared before the base class handles the leave.
    leaveHover();
    NodeUI::hoverLeaveEvent(event);
}

QRectF ThermostatUI::indoorCaptionRect(const QSize &picture, const QSize &panel)
{
    // The temperature display on the picture's own grid: the tall 4.3" page is drawn on
    // 480 x 660, every other page on 320 x 180. The word stands just below the display.
    const bool portrait = panel == QSize(480, 800);
    const QSizeF grid = portrait ? QSizeF(480, 660) : QSizeF(320, 180);
    const QRectF display = portrait ? QRectF(16, 269, 70, 50) : QRectF(33, 64, 58, 43);
    // picture.width() is divided by a double, so the scale keeps its fraction.
    const double sx = picture.width() / grid.width();
    const double sy = picture.height() / grid.height();
    const QRectF scaled(display.x() * sx, display.y() * sy, display.width() * sx, display.height() * sy);
    // Example: a 640 x 360 picture on the 320 x 180 grid gives sx = sy = 2, so the display becomes
    // (66, 128, 116, 86); moving it down by 0.8 x 86 = 68.8 puts the caption's top at 196.8.
    return scaled.translated(0, scaled.height() * 0.8);
}

void ThermostatUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPicture(painter);
    // The picture carries no words of its own, so the page shows this one in the interface
    // language.
    const QRectF caption = indoorCaptionRect(pictureSize(), m_panel.panel_size);
    // Saving and restoring keeps the caption's font, pen and text hint out of the hover painting
    // that follows.
    painter->save();
    QFont font(QStringLiteral("DejaVu Sans"));
    // Example: a caption 86 high gives 25 pixels; one 15 high gives 4, raised to the floor of 6.
    font.setPixelSize(qMax(6, int(caption.height() * 0.3)));
    painter->setFont(font);
    painter->setPen(QColor(160, 176, 192));
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->drawText(caption, Qt::AlignHCenter | Qt::AlignTop, tr("indoor"));
    painter->restore();
    // The hover painting receives the panel's areas, the label HVAC and a callback that builds
    // each area's tip on demand through areaToolTip.
    paintHover(painter, regions(m_panel.panel_type), tr("HVAC"), [this](int index) { return areaToolTip(index); });
}
