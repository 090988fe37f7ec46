#include "addresses/thermostataddrwidget.h"
#include "ui_thermostataddrwidget.h"

#include "items/thermostatui.h"
#include "model/busformat.h"
#include "model/controlrules.h"

#include <iterator>

namespace {

namespace Rules = ControlRules::Thermostat;

enum class Length {
    Form,    // a setpoint the panel reports: always "2 Byte", a temperature
    Stored,  // the object's stored length is shown, the address taken alone
    Dropped, // the dropped length is stored with the address
};

struct Row
{
    const char *stem; // radioButton_<stem>, label_addr_<stem>, label_type_<stem>
    const char *object;
    Length length;
};

// Slot order: the index the dialog writes by.
const Row Rows[] = {
    {"indoor_temperature", "temperature_indoor_status", Length::Stored},
    {"outdoor_temperature", "temperature_outdoor_status", Length::Stored},
    {"humidity", "humidity_status", Length::Stored},
    {"cool_set", "button_mode_cool_set", Length::Dropped},
    {"cool_status", "button_mode_cool_status", Length::Dropped},
    {"heat_set", "button_mode_heat_set", Length::Dropped},
    {"heat_status", "button_mode_heat_status", Length::Dropped},
    {"comfort_set", "button_mode_comfort_set", Length::Dropped},
    {"comfort_status", "button_mode_comfort_status", Length::Dropped},
    {"standby_set", "button_mode_standby_set", Length::Dropped},
    {"standby_status", "button_mode_standby_status", Length::Dropped},
    {"night_set", "button_mode_night_set", Length::Dropped},
    {"night_status", "button_mode_night_status", Length::Dropped},
    {"protect_set", "button_mode_protect_set", Length::Dropped},
    {"protect_status", "button_mode_protect_status", Length::Dropped},
    {"cool_temperature_set", "cool_temperature_set", Length::Stored},
    {"heat_temperature_set", "heat_temperature_set", Length::Stored},
    {"temperature_set", "share_temperature_set", Length::Stored},
    {"cool_continuous", "obj_pi_cool_continuous_set", Length::Stored},
    {"cool_pwm", "obj_pi_cool_pwm_set", Length::Stored},
    {"heat_continuous", "obj_pi_heat_continuous_set", Length::Stored},
    {"heat_pwm", "obj_pi_heat_pwm_set", Length::Stored},
    {"continuous", "obj_pi_share_continuous_set", Length::Stored},
    {"pwm", "obj_pi_share_pwm_set", Length::Stored},
    {"fanspeed_set", "button_fanspeed_set", Length::Stored},
    {"fanspeed_status", "button_fanspeed_status", Length::Stored},
    {"fan_auto_set", "button_fan_mode_auto_set", Length::Dropped},
    {"fan_auto_status", "button_fan_mode_auto_status", Length::Dropped},
    {"cool_comfort_status", "obj_setpoint_status_cool_comfort", Length::Form},
    {"cool_standby_status", "obj_setpoint_status_cool_standby", Length::Form},
    {"cool_night_status", "obj_setpoint_status_cool_night", Length::Form},
    {"cool_protect_status", "obj_setpoint_status_cool_protect", Length::Form},
    {"heat_comfort_status", "obj_setpoint_status_heat_comfort", Length::Form},
    {"heat_standby_status", "obj_setpoint_status_heat_standby", Length::Form},
    {"heat_night_status", "obj_setpoint_status_heat_night", Length::Form},
    {"heat_protect_status", "obj_setpoint_status_heat_protect", Length::Form},
    {"fan_manual_set", "obj_fan_mode_manual_set", Length::Dropped},
    {"fan_manual_status", "obj_fan_mode_manual_status", Length::Dropped},
};

// Rows of objects in use that the tree shows only by a further choice.
enum : int {
    CoolStatus = 4,
    HeatStatus = 6,
    CoolContinuous = 18,
    CoolPwm = 19,
    HeatContinuous = 20,
    HeatPwm = 21,
    SharedContinuous = 22,
    SharedPwm = 23,
};

QString formObject(const char *prefix, const char *stem)
{
    return QLatin1String(prefix) + QLatin1String(stem);
}

} // namespace

ThermostatAddrWidget::ThermostatAddrWidget(QWidget *parent)
    : AddrSlotWidget(parent)
    , ui(new Ui::ThermostatAddrWidget)
{
    ui->setupUi(this);
    for (const Row &row : Rows) {
        addSlot(formObject("radioButton_", row.stem), formObject("label_addr_", row.stem),
                formObject("label_type_", row.stem));
        if (row.length == Length::Form)
            setFixedLength(slotCount() - 1, BusFormat::TwoByteCode);
    }
}

ThermostatAddrWidget::~ThermostatAddrWidget()
{
    delete ui;
}

void ThermostatAddrWidget::setThermostat(ThermostatUI *item)
{
    m_item = item;
    if (!item)
        return;
    const Thermostat_S &r = item->m_parameter;
    // The objects the thermostat's system, share choice and fan setting use, as the tree and
    // the dialog show them: an address dropped on an object out of use would go where the
    // panel never looks. Of the PI control the tree shows the object of its control type
    // only (0 continuous, anything else switching), and a system of one mode the setting
    // object of its mode button only.
    const QStringList inUse = Rules::objectsInUse(r);
    QList<int> hidden;
    if (!Rules::cools(r.system_control_type) || !Rules::heats(r.system_control_type))
        hidden << CoolStatus << HeatStatus;
    const auto piHidden = [&hidden](int controlType, int continuous, int pwm) {
        hidden << (controlType == 0 ? pwm : continuous);
    };
    piHidden(r.cool_control_type, CoolContinuous, CoolPwm);
    piHidden(r.heat_control_type, HeatContinuous, HeatPwm);
    piHidden(r.share_control_type, SharedContinuous, SharedPwm);
    for (int row = 0; row < int(std::size(Rows)); ++row)
        setSlotVisible(row, inUse.contains(QLatin1String(Rows[row].object)) && !hidden.contains(row));
    refreshLabels();
}

QList<AddrTarget> ThermostatAddrWidget::targets() const
{
    if (!m_item)
        return {};
    Thermostat_S &record = m_item->m_parameter;
    QList<AddrTarget> objects;
    for (const Row &row : Rows) {
        ThermostatObject_S *object = thermostatObject(record, QLatin1String(row.object));
        switch (row.length) {
        case Length::Form:
            objects << AddrTarget::address(nullptr, &object->addr);
            break;
        case Length::Stored:
            objects << AddrTarget::address(nullptr, &object->addr, &object->length);
            break;
        case Length::Dropped:
            // The panel's thermostat objects take the six button lengths.
            objects << AddrTarget::code(nullptr, &object->addr, &object->length,
                                        BusFormat::ButtonLengthCodeCount);
            break;
        }
    }
    return objects;
}
