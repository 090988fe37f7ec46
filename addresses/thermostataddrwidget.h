#pragma once

#include "addresses/addrslotwidget.h"

#include <QPointer>

class ThermostatUI;

namespace Ui {
class ThermostatAddrWidget;
}

// The 38 bus objects of a thermostat as address slots, in sections; the rows that the
// thermostat's configuration (cooling, heating or both, shared objects, PI control type,
// fan modes) does not use are hidden.
class ThermostatAddrWidget : public AddrSlotWidget
{
    Q_OBJECT

public:
    explicit ThermostatAddrWidget(QWidget *parent = nullptr);
    ~ThermostatAddrWidget() override;

    void setThermostat(ThermostatUI *item);

protected:
    QList<AddrTarget> targets() const override;

private:
    Ui::ThermostatAddrWidget *ui;
    QPointer<ThermostatUI> m_item;
};
