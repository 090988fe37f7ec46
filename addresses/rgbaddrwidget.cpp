/*
 * Shows the ten address objects of one RGB item as slots and hands the dialog pointers into that
 * item's record. The constructor adds one slot per Rows entry, so a slot's index is its place in
 * Rows. setRgb hides the rows that the item's object type and white channel leave unused. targets
 * returns the address fields in the same order, so addresses are written straight into the item's
 * parameters.
 */
#include "addresses/rgbaddrwidget.h"
#include "ui_rgbaddrwidget.h"

#include "items/rgbui.h"

namespace {

// One slot: the object names of its radio button and its label, and the Rgb_knx field that
// receives its address.
struct Row
{
    const char *radio;
    const char *label;
    QString Rgb_knx::*addr;
};

const Row Rows[] = {
    {"radioButton_r_set_addr", "label_r_set_addr", &Rgb_knx::RGB_Page_R_Dimming},
    {"radioButton_r_feedback_addr", "label_r_feedback_addr", &Rgb_knx::RGB_Page_R_Status},
    {"radioButton_g_set_addr", "label_g_set_addr", &Rgb_knx::RGB_Page_G_Dimming},
    {"radioButton_g_feedback_addr", "label_g_feedback_addr", &Rgb_knx::RGB_Page_G_Status},
    {"radioButton_b_set_addr", "label_b_set_addr", &Rgb_knx::RGB_Page_B_Dimming},
    {"radioButton_b_feedback_addr", "label_b_feedback_addr", &Rgb_knx::RGB_Page_B_Status},
    {"radioButton_w_obj_set_addr", "label_w_set_addr", &Rgb_knx::RGB_addr_white_channel_set},
    {"radioButton_w_set_obj_status_addr", "label_w_status_addr", &Rgb_knx::RGB_addr_white_channel_status},
    {"radioButton_setting_addr", "label_setting_addr", &Rgb_knx::RGB_addr_one_obj_set},
    {"radioButton_status_addr", "label_status_addr", &Rgb_knx::RGB_addr_one_obj_status},
};

// Rows by use: three single objects, the white channel, one three-byte object.
constexpr int ColourRows = 6;
// These are indices into Rows and must follow any reordering of that table.
constexpr int WhiteSet = 6;
constexpr int WhiteStatus = 7;
constexpr int OneObjectSet = 8;
constexpr int OneObjectStatus = 9;

} // namespace

RgbAddrWidget::RgbAddrWidget(QWidget *parent)
    : AddrSlotWidget(parent)
    , ui(new Ui::RgbAddrWidget)
{
    ui->setupUi(this);
    for (const Row &row : Rows)
        addSlot(QLatin1String(row.radio), QLatin1String(row.label));
}

RgbAddrWidget::~RgbAddrWidget()
{
    delete ui;
}

void RgbAddrWidget::setRgb(RgbUI *item)
{
    m_item = item;
    if (!item)
        return;
    const Rgb_knx &record = item->m_parameter;
    // 0 three single objects, 1 one three-byte object; any other type is taken as one
    // object without a white channel.
    const bool single = record.RGB_obj_type == 0;
    // The white channel needs type 0 or 1 and its enable flag. Type 1 with the flag set shows rows
    // 6 to 9 and hides 0 to 5; type 2 shows only 8 and 9.
    const bool white = (single || record.RGB_obj_type == 1) && record.RGB_white_channel_enable != 0;
    for (int row = 0; row < ColourRows; ++row)
        setSlotVisible(row, single);
    setSlotVisible(WhiteSet, white);
    setSlotVisible(WhiteStatus, white);
    setSlotVisible(OneObjectSet, !single);
    setSlotVisible(OneObjectStatus, !single);
    refreshLabels();
}

QList<AddrTarget> RgbAddrWidget::targets() const
{
    if (!m_item)
        return {};
    QList<AddrTarget> objects;
    for (const Row &row : Rows)
        objects << AddrTarget::address(nullptr, &(m_item->m_parameter.*row.addr));
    return objects;
}
