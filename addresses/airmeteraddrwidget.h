#pragma once

#include "addresses/addrslotwidget.h"

#include <QPointer>

class AirMeterUi;

namespace Ui {
class AirMeterAddrWidget;
}

// The bus objects of an air meter as address slots: per page in use an air-quality object
// and four function objects, named by the quantity each function measures. Only addresses
// are assigned; the length column always reads "2 Byte".
class AirMeterAddrWidget : public AddrSlotWidget
{
    Q_OBJECT

public:
    static constexpr int PageCount = 4;
    static constexpr int SlotsPerPage = 5;

    explicit AirMeterAddrWidget(QWidget *parent = nullptr);
    ~AirMeterAddrWidget() override;

    void setAirMeter(AirMeterUi *item);

    // "Temperature addr." for 1, "RH addr." 2, "PM2.5 addr." 3, "VOC addr." 4, else "Disable".
    static QString functionText(int id);

protected:
    QList<AddrTarget> targets() const override;

private:
    void setPageVisible(int page, bool visible);

    Ui::AirMeterAddrWidget *ui;
    QPointer<AirMeterUi> m_item;
};
