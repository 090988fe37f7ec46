#pragma once

#include "addresses/addrslotwidget.h"

#include <QPointer>

class AirCondictionUI;

namespace Ui {
class AcPageAddrWidget;
}

// The 18 bus objects of an air condition as address slots: temperature, power and fan
// speed, and either one mode set and feedback object for all modes or, for a custom mode
// scheme, the set and feedback objects of each of the four modes, which also take the
// dropped length.
class AcPageAddrWidget : public AddrSlotWidget
{
    Q_OBJECT

public:
    explicit AcPageAddrWidget(QWidget *parent = nullptr);
    ~AcPageAddrWidget() override;

    void setAircondiction(AirCondictionUI *item);

protected:
    QList<AddrTarget> targets() const override;

private:
    Ui::AcPageAddrWidget *ui;
    QPointer<AirCondictionUI> m_item;
};
