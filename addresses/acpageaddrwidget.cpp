/*
 * Presents an air condition's bus objects as address slots. The constructor registers one slot per
 * entry of Rows. setAircondiction binds a control and shows or hides slots to match its record.
 * targets() maps the same slot positions to fields of that record. Slot indices are positions both
 * in Rows and in the list targets() builds, so the two orders must match. Until a control is
 * bound, or after it is destroyed, targets() gives an empty list.
 */
#include "addresses/acpageaddrwidget.h"
#include "ui_acpageaddrwidget.h"

#include "items/aircondictionui.h"
#include "model/busformat.h"
#include "model/controlrules.h"

namespace {

// The object names of one slot's widgets: its radio button, the label showing its address and, for
// the mode rows only, the label showing its length. nullptr means the slot has no length label.
struct Row
{
    const char *radio;
    const char *address;
    const char *length;
};

// Row n is slot n for addSlot, setSlotVisible and setFixedLength, and entry n of targets(). Rows
// 0-9 are the ten fixed objects; from row 10 on, set and feedback alternate for modes 1-4.
const Row Rows[] = {
    {"radioButton_temp_set_addr", "label_temp_set_addr", nullptr},
    {"radioButton_temp_feedback_addr", "label_temp_feedback_addr", nullptr},
    {"radioButton_temp_indoor_addr", "label_temp_indoor_addr", nullptr},
    {"radioButton_temp_updown_addr", "label_temp_updown_addr", nullptr},
    {"radioButton_power_set_addr", "label_power_set_addr", nullptr},
    {"radioButton_power_feedback_addr", "label_power_feedback_addr", nullptr},
    {"radioButton_fan_set_addr", "label_fan_set_addr", nullptr},
    {"radioButton_fan_feedback_addr", "label_fan_feedback_addr", nullptr},
    {"radioButton_mode_set_addr", "label_mode_set_addr", "label_mode_set_length"},
    {"radioButton_mode_feedback_addr", "label_mode_feedback_addr", "label_mode_feedback_length"},
    {"radioButton_mode1_set", "label_mode1_set", "label_mode1_set_length"},
    {"radioButton_mode1_feedback", "label_mode1_feedback", "label_mode1_feedback_length"},
    {"radioButton_mode2_set", "label_mode2_set", "label_mode2_set_length"},
    {"radioButton_mode2_feedback", "label_mode2_feedback", "label_mode2_feedback_length"},
    {"radioButton_mode3_set", "label_mode3_set", "label_mode3_set_length"},
    {"radioButton_mode3_feedback", "label_mode3_feedback", "label_mode3_feedback_length"},
    {"radioButton_mode4_set", "label_mode4_set", "label_mode4_set_length"},
    {"radioButton_mode4_feedback", "label_mode4_feedback", "label_mode4_feedback_length"},
};

// These are indices into Rows, so reordering Rows must move them with it.
constexpr int TempUpDown = 3;
constexpr int ModeSet = 8;
constexpr int ModeFeedback = 9;
// Every row from here to the end of Rows is a per-mode object, and these rows are shown or hidden
// together.
constexpr int FirstModeObject = 10;

} // namespace

AcPageAddrWidget::AcPageAddrWidget(QWidget *parent)
    : AddrSlotWidget(parent)
    , ui(new Ui::AcPageAddrWidget)
{
    // setupUi creates the widgets whose object names the rows then pass to addSlot, so it runs
    // first.
    ui->setupUi(this);
    for (const Row &row : Rows)
        addSlot(QLatin1String(row.radio), QLatin1String(row.address), QLatin1String(row.length));
    // The mode object sends the mode as one byte.
    setFixedLength(ModeSet, BusFormat::OneByteCode);
    setFixedLength(ModeFeedback, BusFormat::OneByteCode);
}

AcPageAddrWidget::~AcPageAddrWidget()
{
    delete ui;
}

void AcPageAddrWidget::setAircondiction(AirCondictionUI *item)
{
    m_item = item;
    // With a null item, m_item is cleared but the slots keep the visibility and labels of the
    // previous control.
    if (!item)
        return;
    const Aircondiction &record = item->m_parameter;
    // The up/down temperature slot is shown only when the record's workmode_temp_updown is
    // non-zero.
    setSlotVisible(TempUpDown, record.temp_setting.workmode_temp_updown != 0);
    // The mode's send value setting decides whether one object carries the mode or each mode
    // has objects of its own, as in the tree and the dialog.
    const bool perMode = ControlRules::AirCondition::usesModeObjects(record.mode_obj.workmode);
    // Exactly one mode group is visible: perMode true hides rows 8-9 and shows 10-17, and false
    // does the reverse.
    setSlotVisible(ModeSet, !perMode);
    setSlotVisible(ModeFeedback, !perMode);
    for (int row = FirstModeObject; row < int(std::size(Rows)); ++row)
        setSlotVisible(row, perMode);
    refreshLabels();
}

QList<AddrTarget> AcPageAddrWidget::targets() const
{
    // m_item is a QPointer, so it reads null once the control is destroyed; the list is empty then
    // too.
    if (!m_item)
        return {};
    // Each target points into the control's live record, so a write through a target changes the
    // control itself.
    Aircondiction &r = m_item->m_parameter;
    QList<AddrTarget> objects = {
        AddrTarget::address(nullptr, &r.temp_setting.obj_set_settemp_addr),
        AddrTarget::address(nullptr, &r.temp_setting.obj_status_settemp_addr),
        AddrTarget::address(nullptr, &r.temp_setting.obj_status_indoortemp_addr),
        AddrTarget::address(nullptr, &r.temp_setting.obj_set_temp_updown_addr),
        AddrTarget::address(nullptr, &r.power.obj_set_power_addr),
        AddrTarget::address(nullptr, &r.power.obj_status_power_addr),
        AddrTarget::address(nullptr, &r.fanspeed_obj.obj_set_addr),
        AddrTarget::address(nullptr, &r.fanspeed_obj.obj_status_addr),
        AddrTarget::address(nullptr, &r.mode_obj.obj_set_addr),
        AddrTarget::address(nullptr, &r.mode_obj.obj_status_addr),
    };
    // Mode n's objects: the panel reads their lengths as button lengths.
    for (AcModeObject_S &mode : r.mode_objects) {
        // Each mode appends set then status, which matches the set/feedback row pairs from
        // FirstModeObject on.
        objects << AddrTarget::code(nullptr, &mode.obj_set_addr, &mode.obj_set_len, BusFormat::ButtonLengthCodeCount)
                << AddrTarget::code(nullptr, &mode.obj_status_addr, &mode.obj_status_len,
                                    BusFormat::ButtonLengthCodeCount);
    }
    return objects;
}
