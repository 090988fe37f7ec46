#include "addresses/bgmusicaddrwidget.h"
#include "ui_bgmusicaddrwidget.h"

#include "items/bgmusicui.h"
#include "model/busformat.h"
#include "model/controlrules.h"

namespace {

constexpr int VolumeType = -1;

// radioButton_<stem>, label_<stem> and its length label; the length the panel fixes for the
// object, or the volume type the record holds. A play mode or a music source is one byte
// on both sides: the feedback carries the same values as the setting.
struct Row
{
    const char *stem;
    const char *length;
    int code;
};

const Row Rows[] = {
    {"power_set_addr", "label_power_set_length", BusFormat::OneBitCode},
    {"power_feedback_addr", "label_power_feedback_length", BusFormat::OneBitCode},
    {"play_set_addr", "label_play_set_length", BusFormat::OneBitCode},
    {"play_feedback_addr", "label_play_feedback_length", BusFormat::OneBitCode},
    {"mode_set_addr", "label_mode_set_length", BusFormat::OneByteCode},
    {"mode_feedback_addr", "label_mode_feedback_length", BusFormat::OneByteCode},
    {"source_set_addr", "label_source_set_length", BusFormat::OneByteCode},
    {"source_feedback_addr", "label_source_feedback_length", BusFormat::OneByteCode},
    {"prenext_set_addr", "label_prenext_set_length", BusFormat::OneBitCode},
    {"volumn_set_addr", "label_volumn_set_length", VolumeType},
    {"volumn_feedback_addr", "label_volumn_feedback_length", VolumeType},
};

constexpr int VolumeFeedback = 10;

} // namespace

BgMusicAddrWidget::BgMusicAddrWidget(QWidget *parent)
    : AddrSlotWidget(parent)
    , ui(new Ui::BgMusicAddrWidget)
{
    ui->setupUi(this);
    for (const Row &row : Rows) {
        addSlot(QLatin1String("radioButton_") + QLatin1String(row.stem),
                QLatin1String("label_") + QLatin1String(row.stem), QLatin1String(row.length));
        if (row.code != VolumeType)
            setFixedLength(slotCount() - 1, row.code);
    }
}

BgMusicAddrWidget::~BgMusicAddrWidget()
{
    delete ui;
}

void BgMusicAddrWidget::setBgMusic(BgMusicUI *item)
{
    m_item = item;
    if (!item)
        return;
    // A volume of one bit only steps: its feedback object is out of use, as in the tree and
    // the dialog.
    setSlotVisible(VolumeFeedback,
                   ControlRules::BackgroundMusic::usesVolumeFeedback(item->m_parameter.volume_obj.volum_type));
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
