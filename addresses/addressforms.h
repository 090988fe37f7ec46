#pragma once

// Each control kind's address forms: the object list an address selection dialog shows
// when a row of the address list is dropped on a control of the kind, one form for a KNX
// page (group addresses with their lengths, in GroupAddrSelectDialog) and one for an RS485
// page (device addresses, in AddrSelectWid). A kind's row in the kind table
// (items/controlkinds.h) names its forms, so a kind is added together with them. Every
// form reads the control's live record when shown and writes it only on OK.

class AddrSlotWidget;
class AirCondictionUI;
class AirMeterUi;
class BgMusicUI;
class CurtainUI;
class CustomUI;
class DimmingUI;
class RgbUI;
class SceneUI;
class SwitchUI;
class ThermostatUI;
class QWidget;

namespace AddressForms {

// KNX pages. The button kinds' objects take the six button lengths, a custom control's
// telegrams all nine; the full-page kinds show forms of their own.
AddrSlotWidget *knxSwitch(SwitchUI *control, QWidget *parent);
AddrSlotWidget *knxDimming(DimmingUI *control, QWidget *parent);
AddrSlotWidget *knxCurtain(CurtainUI *control, QWidget *parent);
AddrSlotWidget *knxScene(SceneUI *control, QWidget *parent);
AddrSlotWidget *knxCustom(CustomUI *control, QWidget *parent);
AddrSlotWidget *knxThermostat(ThermostatUI *control, QWidget *parent);
AddrSlotWidget *knxAirCondition(AirCondictionUI *control, QWidget *parent);
AddrSlotWidget *knxBgMusic(BgMusicUI *control, QWidget *parent);
AddrSlotWidget *knxAirMeter(AirMeterUi *control, QWidget *parent);
AddrSlotWidget *knxRgb(RgbUI *control, QWidget *parent);

// RS485 pages: one device address for a button kind, four for an air condition, six for
// background music.
AddrSlotWidget *rs485Switch(SwitchUI *control, QWidget *parent);
AddrSlotWidget *rs485Dimming(DimmingUI *control, QWidget *parent);
AddrSlotWidget *rs485Curtain(CurtainUI *control, QWidget *parent);
AddrSlotWidget *rs485Scene(SceneUI *control, QWidget *parent);
AddrSlotWidget *rs485Custom(CustomUI *control, QWidget *parent);
AddrSlotWidget *rs485AirCondition(AirCondictionUI *control, QWidget *parent);
AddrSlotWidget *rs485BgMusic(BgMusicUI *control, QWidget *parent);

} // namespace AddressForms
