#include "addresses/bgmusicaddrwidget.h"
#include "ui_bgmusicaddrwidget.h"

#include "items/bgmusicui.h"

namespace {

// radioButton_<stem>, label_<stem> and its length label.
struct Row
{
    const char *stem;
    const char *length;
};

const Row Rows[] = {
    {"power_set_addr", "label_power_set_length"},
    {"power_feedback_addr", "label_power_feedback_length"},
    {"play_set_addr", "label_play_set_length"},
    {"play_feedback_addr", "label_play_feedback_length"},
    {"mode_set_addr", "label_mode_set_length"},
    {"mode_feedback_addr", "label_mode_feedback_length"},
    {"source_set_addr", "label_source_set_length"},
    {"source_feedback_addr", "label_source_feedback_length"},
    {"prenext_set_addr", "label_prenext_set_length"},
    {"volumn_set_addr", "label_volumn_set_length"},
    {"volumn_feedback_addr", "label_volumn_feedback_length"},
};

} // namespace

BgMusicAddrWidget::BgMusicAddrWidget(QWidget *parent)
    : AddrSlotWidget(parent)
    , ui(new Ui::BgMusicAddrWidget)
{
    ui->setupUi(this);
    for (const Row &row : Rows) {
        addSlot(QLatin1String("radioButton_") + QLatin1String(row.stem),
                QLatin1String("label_") + QLatin1String(row.stem), QLatin1String(row.length));
    }
}

BgMusicAddrWidget::~BgMusicAddrWidget()
{
    delete ui;
}

void BgMusicAddrWidget::setBgMusic(BgMusicUI *item)
{
    m_item = item;
    refreshLabels();
}

QList<AddrTarget> BgMusicAddrWidget::targets() const
{
    if (!m_item)
        return {};
    Background_Music &r = m_item->m_parameter;
    return {
        AddrTarget::address(nullptr, &r.power.set_addr),
        AddrTarget::address(nullptr, &r.power.status_addr),
        AddrTarget::address(nullptr, &r.playstop.set_addr),
        AddrTarget::address(nullptr, &r.playstop.status_addr),
        AddrTarget::address(nullptr, &r.mode_obj.set_addr),
        AddrTarget::address(nullptr, &r.mode_obj.status_addr),
        AddrTarget::address(nullptr, &r.music_format_obj.set_addr),
        AddrTarget::address(nullptr, &r.music_format_obj.status_addr),
        AddrTarget::address(nullptr, &r.prenext.obj_set_prenext_addr),
        AddrTarget::volumeType(nullptr, &r.volume_obj.obj_set_volum_addr, &r.volume_obj.volum_type),
        AddrTarget::volumeType(nullptr, &r.volume_obj.obj_status_volum_addr, &r.volume_obj.volum_type),
    };
}

QString BgMusicAddrWidget::lengthText(int value) const
{
    return value <= 0 ? tr("1 bit") : tr("1 byte");
}
