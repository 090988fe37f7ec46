/*
 * Keeps the page item of an RGB dimming control: the constructor fills a default Rgb_knx record
 * placed at the catalogue's RGB position, and painting draws only the item's picture. Copy and
 * paste both go through one field list, the settings dialog hands its edited record to sEditSave,
 * and a mouse release is handled with the same catalogue position the constructor used. Every path
 * reads or replaces the single record m_parameter.
 */
#include "items/rgbui.h"

#include "climate/rgbsettingdialog.h"
#include "items/copylist.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"

#include <QPainter>

namespace {

using R = Rgb_knx;

// The object type, the one-object addresses and the white channel follow the fields the list
// always had, so a pasted control keeps every binding of the copied one.
const QList<CopyList::Field<R>> &fields()
{
    // Built once on the first call; the order of entries is the order of elements in the clipboard
    // list, so write and read depend on that same order.
    static const QList<CopyList::Field<R>> list = {
        COPY_INT(panel.panel_type), COPY_INT(panel.panel_size.rwidth()), COPY_INT(panel.panel_size.rheight()),
        COPY_TEXT(name), COPY_COORD(pos.rx()), COPY_COORD(pos.ry()),
        COPY_TEXT(RGB_Page_R_Dimming), COPY_TEXT(RGB_Page_R_Status), COPY_TEXT(RGB_Page_G_Dimming),
        COPY_TEXT(RGB_Page_G_Status), COPY_TEXT(RGB_Page_B_Dimming), COPY_TEXT(RGB_Page_B_Status),
        COPY_INT(RGB_obj_type), COPY_TEXT(RGB_addr_one_obj_set), COPY_TEXT(RGB_addr_one_obj_status),
        COPY_INT(RGB_white_channel_enable), COPY_TEXT(RGB_addr_white_channel_set),
        COPY_TEXT(RGB_addr_white_channel_status),
    };
    return list;
}

const QString rgbKind = QStringLiteral("RGB");

} // namespace

RgbUI::RgbUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("rgb_dimming"))
{
    m_parameter = RecordDefaults::newRgb(panel);
    // Overrides the default record's position; the same catalogue position is passed to
    // fullPageRelease on a mouse release.
    m_parameter.pos = PanelParameter::instance()->rgbPos();
    setImage(PanelParameter::instance()->defaultControlIcon(rgbKind));
}

QSize RgbUI::defaultSize() const
{
    return PanelParameter::instance()->controlSizeOf(rgbKind);
}

QRectF RgbUI::boundingRect() const
{
    return QRectF(QPointF(0, 0), pictureSize());
}

void RgbUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPicture(painter);
    painter->setRenderHint(QPainter::Antialiasing);
}

void RgbUI::mSetParam(const Rgb_knx &record)
{
    m_parameter = record;
    setPos(m_parameter.pos);
}

QStringList RgbUI::toStringList() const
{
    return CopyList::write(m_parameter, fields());
}

// Reads into m_parameter itself rather than a copy, and calls neither mSetParam nor setPos
// afterwards; the same field list is passed for both layouts.
bool RgbUI::fromStringList(const QStringList &list)
{
    // Offered on KNX pages only: one layout.
    return readCopyList(m_parameter, fields(), fields(), list);
}

void RgbUI::sEditWidShow()
{
    qCDebug(lcItems) << "rgb set dialog";
    RgbSettingDialog *dialog = RgbSettingDialog::open(m_panel, m_parameter);
    connect(dialog, &RgbSettingDialog::eSaveSwitchParameter, this, &RgbUI::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void RgbUI::sEditSave(Rgb_knx stru)
{
    m_parameter = stru;
    setPos(m_parameter.pos);
    finishSave();
}

void RgbUI::itemClickedUpdate()
{
    sEditSave(m_parameter);
}

void RgbUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void RgbUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    fullPageRelease(event, PanelParameter::instance()->rgbPos());
}
