/*
 * Holds one air-conditioner record for a page item. It writes and reads that record as a copy
 * list, opens the edit dialog, accepts the dialog's saves, and maps hover regions of the panel
 * picture to tooltips. The copy layout follows the bus format: KNX records carry the full
 * work-mode, mode-object and temperature data, and other formats carry only the RS485 block.
 * m_savedParameter is set together with m_parameter on every accepted read or set, so a save that
 * fails its send-value checks has a record to go back to. Hover regions exist for only two panel
 * sizes.
 */
#include "items/aircondictionui.h"

#include "climate/aircondictionsettingdialog.h"
#include "items/copylist.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "model/sendvaluerules.h"
#include "platform/logging.h"

#include <QGraphicsSceneHoverEvent>
#include <QPainter>

namespace {

using R = Aircondiction;

// Both copy layouts open with the panel type, the name and the item's x and y, in this order.
#define HEAD_FIELDS COPY_INT(panel.panel_type), COPY_TEXT(name), COPY_COORD(pos.rx()), COPY_COORD(pos.ry())

// Gives eleven fields per work-mode object: the mode, the set and status addresses, then four set
// values and four status values.
#define WORKMODE_FIELDS(object)                                                                              \
    COPY_INT(object.workmode), COPY_TEXT(object.obj_set_addr), COPY_TEXT(object.obj_status_addr),            \
        COPY_INT(object.obj_set_value_0), COPY_INT(object.obj_set_value_1), COPY_INT(object.obj_set_value_2), \
        COPY_INT(object.obj_set_value_3), COPY_INT(object.obj_status_value_0),                                \
        COPY_INT(object.obj_status_value_1), COPY_INT(object.obj_status_value_2),                             \
        COPY_INT(object.obj_status_value_3)

// Gives six fields per mode object. The KNX list uses it for objects 0 to 3.
#define MODE_OBJECT_FIELDS(k)                                                                               \
    COPY_TEXT(mode_objects[k].obj_set_addr), COPY_TEXT(mode_objects[k].obj_status_addr),                    \
        COPY_INT(mode_objects[k].obj_set_len), COPY_INT(mode_objects[k].obj_status_len),                    \
        COPY_INT(mode_objects[k].obj_set_val), COPY_INT(mode_objects[k].obj_status_val)

// Gives one heat and one cool value per step. Sixteen pairs follow, so both temperature lists must
// hold sixteen entries before a list is read into them.
#define TEMP_PAIR(d) COPY_INT(temp_setting.temp_heat[d]), COPY_INT(temp_setting.temp_cool[d])

// The field order is the copy format. Inserting or moving an entry shifts every later field and
// changes how existing lists are read.
const QList<CopyList::Field<R>> &knxFields()
{
    static const QList<CopyList::Field<R>> fields = {
        HEAD_FIELDS,
        COPY_INT(auto_change_time_value), COPY_INT(is_celsius), COPY_INT(is_auto_change),
        COPY_INT(temperature_sensor_mode), COPY_INT(temperature_correction), COPY_INT(temperature_internal_percent),
        COPY_INT(power.workmode_power), COPY_TEXT(power.obj_set_power_addr), COPY_TEXT(power.obj_status_power_addr),
        COPY_INT(temp_setting.workmode_temperature), COPY_TEXT(temp_setting.obj_set_settemp_addr),
        COPY_TEXT(temp_setting.obj_status_indoortemp_addr),
        WORKMODE_FIELDS(fanspeed_obj), WORKMODE_FIELDS(mode_obj),
        COPY_INT(temp_setting.workmode_temp_updown), COPY_TEXT(temp_setting.obj_set_temp_updown_addr),
        COPY_TEXT(temp_setting.obj_status_settemp_addr),
        MODE_OBJECT_FIELDS(0), MODE_OBJECT_FIELDS(1), MODE_OBJECT_FIELDS(2), MODE_OBJECT_FIELDS(3),
        TEMP_PAIR(0), TEMP_PAIR(1), TEMP_PAIR(2), TEMP_PAIR(3), TEMP_PAIR(4), TEMP_PAIR(5), TEMP_PAIR(6),
        TEMP_PAIR(7), TEMP_PAIR(8), TEMP_PAIR(9), TEMP_PAIR(10), TEMP_PAIR(11), TEMP_PAIR(12), TEMP_PAIR(13),
        TEMP_PAIR(14), TEMP_PAIR(15),
        // The active reading of the temperature travels too, after the fields the list always had.
        COPY_INT(is_active_read_temp), COPY_INT(period_active_read_temp),
    };
    return fields;
}

// Shares the head with the KNX layout and then carries only the RS485 block. No KNX field travels
// for such a panel.
const QList<CopyList::Field<R>> &rs485Fields()
{
    static const QList<CopyList::Field<R>> fields = {
        HEAD_FIELDS,
        COPY_INT(rs485.isOpen), COPY_INT(rs485.mode), COPY_INT(rs485.speed), COPY_TEXT(rs485.mode_addr),
        COPY_TEXT(rs485.open_close_addr), COPY_TEXT(rs485.speed_addr), COPY_TEXT(rs485.temp_up_down_addr),
        COPY_INT(rs485.temperature),
    };
    return fields;
}

// The temperature lists always hold one entry per degree from 16 to 31.
void keepSixteen(QList<int> &list, int first)
{
    // Surplus entries are trimmed from the end, and missing ones are filled by counting on from
    // first. For example, with first 16 and three entries, 19, 20 and so on up to 31 are appended.
    while (list.size() > 16)
        list.removeLast();
    while (list.size() < 16)
        list.append(first + list.size());
}

} // namespace

AirCondictionUI::AirCondictionUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("aircondiction"))
{
    // Starts from this panel's defaults and the catalogue position. The saved copy is taken last,
    // so it matches what the item shows.
    m_parameter = RecordDefaults::newAircondiction(panel);
    m_parameter.pos = PanelParameter::instance()->airConditionPos();
    setImage(PanelParameter::instance()->defaultAirConditionIcon());
    m_savedParameter = m_parameter;
}

QSize AirCondictionUI::defaultSize() const
{
    return PanelParameter::instance()->airConditionSize();
}

QRectF AirCondictionUI::boundingRect() const
{
    return QRectF(QPointF(0, 0), pictureSize());
}

void AirCondictionUI::mSetParam(const Aircondiction &record)
{
    // Both the live and the saved record are set, so a later refused save returns to this one.
    m_parameter = record;
    m_savedParameter = record;
    setPos(m_parameter.pos);
}

QStringList AirCondictionUI::toStringList() const
{
    // The bus format of this item's panel chooses the layout, and a reader must use the same one.
    return CopyList::write(m_parameter, BusFormat::isKnx(m_panel.panel_type) ? knxFields() : rs485Fields());
}

bool AirCondictionUI::fromStringList(const QStringList &list)
{
    // Works on a copy, so a list that fails to read leaves the item unchanged.
    Aircondiction record = m_parameter;
    // The KNX fields index temp_heat and temp_cool from 0 to 15 directly, so both lists are sized
    // to sixteen before reading.
    keepSixteen(record.temp_setting.temp_heat, 16);
    keepSixteen(record.temp_setting.temp_cool, 32);
    if (!readCopyList(record, knxFields(), rs485Fields(), list))
        return false;
    // Only a successful read replaces the live and the saved record.
    m_parameter = record;
    m_savedParameter = m_parameter;
    return true;
}

bool AirCondictionUI::checkModeSendData(const Aircondiction &record, QWidget *parent)
{
    return SendValueRules::checkAcModes(record, parent);
}

bool AirCondictionUI::checkFanspeedSendData(const Aircondiction &record, QWidget *parent)
{
    return SendValueRules::checkAcFanSpeeds(record, parent);
}

void AirCondictionUI::sEditWidShow()
{
    qCDebug(lcItems) << "aircondiction set dialog";
    // The dialog works on a copy of the current record. Its save signal comes back through
    // sEditSave, which checks the record before keeping it.
    AircondictionSettingDialog *dialog = AircondictionSettingDialog::open(m_panel, m_parameter);
    connect(dialog, &AircondictionSettingDialog::eSaveSwitchParameter, this, &AirCondictionUI::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void AirCondictionUI::sEditSave(Aircondiction stru)
{
    // Modes are checked before fan speeds, and && stops at the first failure, so at most one of
    // the two messages appears.
    finishCheckedSave(m_parameter, m_savedParameter, stru,
                      checkModeSendData(stru) && checkFanspeedSendData(stru));
}

void AirCondictionUI::itemClickedUpdate()
{
    // Saves the current record again, so a click runs the same send-value checks as a dialog save.
    sEditSave(m_parameter);
}

void AirCondictionUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void AirCondictionUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    fullPageRelease(event, PanelParameter::instance()->airConditionPos());
}

QList<HoverRegion> AirCondictionUI::regions(const QSize &panelSize)
{
    // Takes two corners, the right and bottom one included in the QRect, rather than a width and a
    // height.
    auto corners = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    // The indexes match regionToolTip: 0 to 3 are the mode keys, 4 the fan speed, 8 and 9 the
    // cooling and heating keys, and 10 power. Indexes 5 to 7 have no region.
    static const QList<HoverRegion> small = {
        {0, corners(12, 45, 57, 82)},   {1, corners(12, 0, 57, 37)},     {2, corners(12, 90, 57, 127)},
        {3, corners(12, 135, 57, 172)}, {4, corners(80, 0, 127, 46)},    {8, corners(265, 125, 312, 171)},
        {9, corners(80, 125, 127, 171)}, {10, corners(265, 0, 311, 46)},
    };
    static const QList<HoverRegion> tall = {
        {0, corners(130, 337, 236, 443)}, {1, corners(17, 337, 123, 443)}, {2, corners(243, 337, 349, 443)},
        {3, corners(356, 337, 462, 443)}, {4, corners(44, 0, 129, 85)},    {8, corners(297, 513, 376, 592)},
        {9, corners(103, 513, 182, 592)}, {10, corners(350, 0, 424, 77)},
    };
    // Only an exact size matches. A panel of any other size gets an empty list and shows no hover
    // tooltips.
    if (panelSize == QSize(320, 240))
        return small;
    if (panelSize == QSize(480, 800))
        return tall;
    return {};
}

QString AirCondictionUI::regionToolTip(int index) const
{
    const AcWorkMode_S &modes = m_parameter.mode_obj;
    const AcWorkMode_S &fan = m_parameter.fanspeed_obj;
    // A KNX tooltip shows send and feedback values and group addresses. Regions 8 and 9 have no
    // KNX text and fall to the empty default.
    if (BusFormat::isKnx(m_panel.panel_type)) {
        static const char *const modeTexts[] = {
            QT_TR_NOOP("mode 1:\nsend value:%1\nfeedback value:%2"),
            QT_TR_NOOP("mode 2:\nsend value:%1\nfeedback value:%2"),
            QT_TR_NOOP("mode 3:\nsend value:%1\nfeedback value:%2"),
            QT_TR_NOOP("mode 4:\nsend value:%1\nfeedback value:%2"),
        };
        static const char *const speedTexts[] = {
            QT_TR_NOOP("fan speed:\nsend value 1:%1\nfeedback value 1:%2\n"),
            QT_TR_NOOP("fan speed:\nsend value 2:%1\nfeedback value 2:%2\n"),
            QT_TR_NOOP("fan speed:\nsend value 3:%1\nfeedback value 3:%2\n"),
            QT_TR_NOOP("fan speed:\nsend value 4:%1\nfeedback value 4:%2\n"),
        };
        switch (index) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // The index picks the mode's own pair of values, so region 2 shows set[2] and
            // status[2].
            const SendValueRules::AcValues values = SendValueRules::valuesOf(modes);
            return tr(modeTexts[index]).arg(values.set[index]).arg(values.status[index]);
        }
        case 4: {
            const SendValueRules::AcValues values = SendValueRules::valuesOf(fan);
            QString text;
            // The fan region lists all four speed pairs, then the fan object's two group
            // addresses.
            for (int i = 0; i < 4; ++i)
                text += tr(speedTexts[i]).arg(values.set[i]).arg(values.status[i]);
            return text + tr("setting group addr:%1\n").arg(fan.obj_set_addr)
                   + tr("feedback group addr:%1").arg(fan.obj_status_addr);
        }
        case 10:
            return tr("Power:\nsetting group addr:%1\nfeedback group addr:%2")
                .arg(m_parameter.power.obj_set_power_addr, m_parameter.power.obj_status_power_addr);
        default:
            return QString();
        }
    }
    // Every non-KNX panel is described from the RS485 block.
    const AcRs485_S &rs = m_parameter.rs485;
    switch (index) {
    // A mode key reads Enable with the mode address only when rs.mode equals that key's own index.
    // The other three keys read Disable.
    case 0: return rs.mode == 0 ? tr("Cold:Enable\nAddr:%1").arg(rs.mode_addr) : tr("Disable");
    case 1: return rs.mode == 1 ? tr("Heat:Enable\nAddr:%1").arg(rs.mode_addr) : tr("Disable");
    case 2: return rs.mode == 2 ? tr("Dehumidify:Enable\nAddr:%1").arg(rs.mode_addr) : tr("Disable");
    case 3: return rs.mode == 3 ? tr("Fan:Enable\nAddr:%1").arg(rs.mode_addr) : tr("Disable");
    case 4:
        // A speed outside 0 to 3 gives an empty tooltip.
        switch (rs.speed) {
        case 0: return tr("Fan speed:High\nAddr:%1").arg(rs.speed_addr);
        case 1: return tr("Fan speed:Middle\nAddr:%1").arg(rs.speed_addr);
        case 2: return tr("Fan speed:Low\nAddr:%1").arg(rs.speed_addr);
        case 3: return tr("Fan speed:Auto\nAddr:%1").arg(rs.speed_addr);
        default: return QString();
        }
    case 8: return tr("Cooling Key");
    case 9: return tr("Heating Key");
    case 10:
        // Any nonzero isOpen reads as open. Both texts show the open/close address.
        return rs.isOpen != 0 ? tr("Status:Open\nAddr:%1").arg(rs.open_close_addr)
                              : tr("Status:Close\nAddr:%1").arg(rs.open_close_addr);
    default:
        return QString();
    }
}

void AirCondictionUI::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The regions are looked up from the panel size on each move, so a panel of an unmatched size
    // tracks none.
    trackHover(event->pos(), regions(m_panel.panel_size));
}

void AirCondictionUI::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    leaveHover();
    NodeUI::hoverLeaveEvent(event);
}

void AirCondictionUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPicture(painter);
    painter->setRenderHint(QPainter::Antialiasing);
    // Hands paintHover a function that builds the tooltip from the region index, rather than
    // finished text.
    paintHover(painter, regions(m_panel.panel_size), tr("Aircondiction"),
               [this](int index) { return regionToolTip(index); });
}
