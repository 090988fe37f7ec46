#pragma once

#include "addresses/addrslotwidget.h"

#include <QPointer>

class RgbUI;

namespace Ui {
class RgbAddrWidget;
}

// The ten bus objects of an RGB dimming control as address slots: the red, green and blue
// set and feedback objects of three single objects, or the setting and status objects of
// one three-byte object, and the white channel's set and status objects where it is on.
// Only addresses are assigned.
class RgbAddrWidget : public AddrSlotWidget
{
    Q_OBJECT

public:
    explicit RgbAddrWidget(QWidget *parent = nullptr);
    ~RgbAddrWidget() override;

    void setRgb(RgbUI *item);

protected:
    QList<AddrTarget> targets() const override;

private:
    Ui::RgbAddrWidget *ui;
    QPointer<RgbUI> m_item;
};
