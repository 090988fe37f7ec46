#pragma once

#include "addresses/addrslotwidget.h"

#include <QPointer>

class BgMusicUI;

namespace Ui {
class BgMusicAddrWidget;
}

// The 11 bus objects of a background-music control as address slots. The two volume
// objects share the record's volume type, which a dropped "1 Bit" or byte length sets.
class BgMusicAddrWidget : public AddrSlotWidget
{
    Q_OBJECT

public:
    explicit BgMusicAddrWidget(QWidget *parent = nullptr);
    ~BgMusicAddrWidget() override;

    void setBgMusic(BgMusicUI *item);

protected:
    QList<AddrTarget> targets() const override;

private:
    Ui::BgMusicAddrWidget *ui;
    QPointer<BgMusicUI> m_item;
};
