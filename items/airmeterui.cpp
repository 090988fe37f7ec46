/*
 * Holds an air-meter record for a page item, kept at four pages, and carries it to and from a flat
 * copy list, the edit dialog and the hover tooltips. keepFourPages runs on construction, in
 * mSetParam, while reading a copy list and in sEditSave, so the code that indexes pages 0 to 3
 * finds them. The copy list holds five head fields, then fourteen per page, 61 in all. Tooltips
 * cover as many pages as page_num selects, from one up to four.
 */
#include "items/airmeterui.h"

#include "climate/airmetersettingdialog.h"
#include "items/copylist.h"
#include "model/optiontexts.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"

#include <QGraphicsSceneHoverEvent>
#include <QPainter>

namespace {

constexpr int PageCount = 4;
constexpr int HeadCount = 5;      // panel type, name, x, y, page count
constexpr int PageElements = 14;  // AQI address and length, four slots of address, id, length

// Every meter has four pages, whatever a record from elsewhere holds.
void keepFourPages(AirMeter_S &record)
{
    // Surplus pages are dropped from the end and missing ones are filled with defaultPage. For
    // example, a two-page record gains default pages 3 and 4.
    while (record.pages.size() > PageCount)
        record.pages.removeLast();
    while (record.pages.size() < PageCount)
        record.pages.append(AirMeterUi::defaultPage());
}

} // namespace

AirMeterUi::AirMeterUi(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("airmeter"))
{
    PanelParameter *catalogue = PanelParameter::instance();
    m_parameter = RecordDefaults::newAirMeter(panel);
    // Icon and position are assigned after the defaults, so they replace whatever newAirMeter set.
    m_parameter.icon = catalogue->defaultAirMeterIcon();
    m_parameter.pos = catalogue->airMeterPos();
    keepFourPages(m_parameter);
    setImage(catalogue->defaultAirMeterIcon());
}

AirMeterPage_S AirMeterUi::defaultPage()
{
    AirMeterPage_S page;
    page.aqi_length = 5;
    for (int slot = 0; slot < 4; ++slot) {
        // Slots are numbered 1 to 4, so each slot starts with its own function id. Every length
        // starts at 5, the AQI length too.
        page.functions[size_t(slot)].id = slot + 1;
        page.functions[size_t(slot)].length = 5;
    }
    return page;
}

QSize AirMeterUi::defaultSize() const
{
    return PanelParameter::instance()->airMeterSize();
}

QRectF AirMeterUi::boundingRect() const
{
    return QRectF(QPointF(0, 0), pictureSize());
}

void AirMeterUi::mSetParam(const AirMeter_S &record)
{
    m_parameter = record;
    keepFourPages(m_parameter);
    setPos(m_parameter.pos);
}

QStringList AirMeterUi::toStringList() const
{
    // All four pages travel as the record holds them, also those beyond the page count, so a
    // pasted meter that later shows more pages shows the copied ones.
    QStringList list;
    // The head order is panel type, name, x, y, page count, which the reader takes back at indexes
    // 0 to 4.
    list << QString::number(m_parameter.panel.panel_type) << m_parameter.name
         << CopyList::writeCoordinate(m_parameter.pos.x()) << CopyList::writeCoordinate(m_parameter.pos.y())
         << QString::number(m_parameter.page_num);
    for (int p = 0; p < PageCount; ++p) {
        // value() with a default page keeps the list at 61 fields even if pages holds fewer than
        // four.
        const AirMeterPage_S page = m_parameter.pages.value(p, defaultPage());
        list << page.aqi_addr << QString::number(page.aqi_length);
        for (const AirMeterFunction_S &slot : page.functions)
            list << slot.addr << QString::number(slot.id) << QString::number(slot.length);
    }
    qCDebug(lcItems) << list.count() << "list.count()";
    return list;
}

bool AirMeterUi::fromStringList(const QStringList &list)
{
    qCDebug(lcItems) << list;
    // The list is checked before any field is written, so a refused list changes nothing.
    if (!acceptsCopyList(list, HeadCount + PageCount * PageElements))
        return false;
    // A meter copied on another model is one of this page's panel.
    m_parameter.panel = m_panel;
    m_parameter.name = list.at(1);
    m_parameter.pos = QPointF(CopyList::readCoordinate(list.at(2)), CopyList::readCoordinate(list.at(3)));
    // A page count outside the four pages that exist shows the nearest one.
    m_parameter.page_num = qBound(1, list.at(4).toInt(), PageCount);
    // The record is brought to four pages before pages[p] is indexed, so the loop stays inside the
    // list.
    keepFourPages(m_parameter);
    // i walks on from the first page field, and each page takes 2 + 4 × 3 = 14 entries.
    int i = HeadCount;
    for (int p = 0; p < PageCount; ++p) {
        AirMeterPage_S &page = m_parameter.pages[p];
        page.aqi_addr = list.at(i++);
        // toInt turns text that is not a number into 0, and the read still succeeds.
        page.aqi_length = list.at(i++).toInt();
        for (AirMeterFunction_S &slot : page.functions) {
            slot.addr = list.at(i++);
            slot.id = list.at(i++).toInt();
            slot.length = list.at(i++).toInt();
        }
    }
    return true;
}

void AirMeterUi::sEditWidShow()
{
    qCDebug(lcItems) << "air meter set dialog";
    AirMeterSettingDialog *dialog = AirMeterSettingDialog::open(m_panel, m_parameter);
    connect(dialog, &AirMeterSettingDialog::eSaveAirMeterParameter, this, &AirMeterUi::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void AirMeterUi::sEditSave(AirMeter_S para)
{
    // The incoming record is brought to four pages first, so the pages list copied below has four.
    keepFourPages(para);
    // Copies member by member. Members of the record not named here keep their current values.
    m_parameter.panel = para.panel;
    m_parameter.name = para.name;
    m_parameter.icon = para.icon;
    m_parameter.pos = para.pos;
    m_parameter.page_num = para.page_num;
    m_parameter.pages = para.pages;
    // Like every other kind, a save places the item and marks the project changed.
    setPos(m_parameter.pos);
    finishSave();
}

void AirMeterUi::itemClickedUpdate()
{
    sEditSave(m_parameter);
}

void AirMeterUi::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void AirMeterUi::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    fullPageRelease(event, PanelParameter::instance()->airMeterPos());
}

QList<HoverRegion> AirMeterUi::regions(const QSize &panelSize)
{
    auto corners = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    static const QList<HoverRegion> small = {
        {0, corners(50, 50, 124, 124)}, {1, corners(19, 148, 155, 176)}, {2, corners(180, 3, 312, 47)},
        {3, corners(180, 47, 312, 91)}, {4, corners(180, 90, 312, 134)}, {5, corners(180, 133, 312, 177)},
    };
    if (panelSize == QSize(320, 240))
        return small;
    return {};
}

// As the dialog and the property tree name them; a function of no choice reads "Disable".
QString AirMeterUi::functionLabel(int id)
{
    const QStringList functions = OptionTexts::texts(OptionTexts::AirMeterFunction);
    // value() with the first text as default covers negative and too-large ids alike.
    return functions.value(id, functions.first());
}

QString AirMeterUi::lengthLabel(int code)
{
    return OptionTexts::lengthName(code);
}

QString AirMeterUi::regionToolTip(int index) const
{
    // The page count is limited to the pages present. The loops below still show page 1 when
    // page_num is 0 or less, and never more than four pages.
    const int pages = qBound(0, m_parameter.page_num, int(m_parameter.pages.size()));
    if (index == 0) {
        qCDebug(lcItems) << m_parameter.page_num << "m_parameter.page_num";
        static const char *const aqiFormats[] = {
            QT_TR_NOOP("[AQI]\npage_1:\n addr:%1\n length:%2\n"),
            QT_TR_NOOP("\npage_2:\n addr:%1\n length:%2\n"),
            QT_TR_NOOP("\npage_3:\n addr:%1\n length:%2\n"),
            QT_TR_NOOP("\npage_4:\n addr:%1\n length:%2"),
        };
        QString text;
        for (int p = 0; p < qMax(1, pages) && p < PageCount; ++p) {
            const AirMeterPage_S page = m_parameter.pages.value(p, defaultPage());
            // Each page has its own format, so page 1 carries the [AQI] heading and the later
            // pages start on a blank line.
            text += tr(aqiFormats[p]).arg(page.aqi_addr, lengthLabel(page.aqi_length));
        }
        return text;
    }
    if (index == 1) {
        qCDebug(lcItems) << "flag == Show_Index_rect_pages";
        return tr("[page number]\ncurrent page number:%1").arg(m_parameter.page_num);
    }
    if (index >= 2 && index <= 5) {
        static const char *const heads[] = {
            QT_TR_NOOP("[function 1]\npage_1:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("[function 2]\npage_1:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("[function 3]\npage_1:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("[function 4]\npage_1:\n name:%1\n addr:%2\n length:%3\n"),
        };
        static const char *const pageFormats[] = {
            nullptr,
            QT_TR_NOOP("\npage_2:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("\npage_3:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("\npage_4:\n name:%1\n addr:%2\n length:%3\n"),
        };
        // Regions 2 to 5 map to function slots 0 to 3.
        const int slot = index - 2;
        qCDebug(lcItems) << "flag == Show_Index_rect_func" << slot + 1;
        QString text;
        for (int p = 0; p < qMax(1, pages) && p < PageCount; ++p) {
            const AirMeterFunction_S function = m_parameter.pages.value(p, defaultPage()).functions[size_t(slot)];
            // Page 1 uses the slot's heading format, which is why the entry at index 0 of
            // pageFormats is never read.
            text += tr(p == 0 ? heads[slot] : pageFormats[p])
                        .arg(functionLabel(function.id), function.addr, lengthLabel(function.length));
        }
        return text;
    }
    return QString();
}

void AirMeterUi::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    trackHover(event->pos(), regions(m_panel.panel_size));
    NodeUI::hoverMoveEvent(event);
}

void AirMeterUi::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    leaveHover();
    NodeUI::hoverLeaveEvent(event);
}

void AirMeterUi::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPicture(painter);
    painter->setRenderHint(QPainter::Antialiasing);
    // The AQI region (0) is the round one.
    paintHover(painter, regions(m_panel.panel_size), tr("Air meter"), [this](int index) {
        qCDebug(lcItems) << "m_paint_area.show_id" << index;
        return regionToolTip(index);
    }, 0);
}
