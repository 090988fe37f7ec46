/*
 * Builds an air meter's slots from its form: four pages of five rows, each row found by object
 * name and given a length label fixed at "2 Byte". Only page 1 shows until setAirMeter names the
 * function rows and shows each page the record uses. targets() lists, for each page in the record,
 * the page's air-quality address followed by each function's address, and these are paired with
 * slots by index.
 */
#include "addresses/airmeteraddrwidget.h"
#include "ui_airmeteraddrwidget.h"

#include "items/airmeterui.h"
#include "model/busformat.h"

#include <iterator>

namespace {

// The index is the function id; entry 0 is also the text for any id outside the table.
const char *const FunctionTexts[] = {
    QT_TRANSLATE_NOOP("AirMeterAddrWidget", "Disable"),
    QT_TRANSLATE_NOOP("AirMeterAddrWidget", "Temperature addr."),
    QT_TRANSLATE_NOOP("AirMeterAddrWidget", "RH addr."),
    QT_TRANSLATE_NOOP("AirMeterAddrWidget", "PM2.5 addr."),
    QT_TRANSLATE_NOOP("AirMeterAddrWidget", "VOC addr."),
};

// For example, ("label_addr_page", 2, 3) gives "label_addr_page2_3".
QString pageObject(const char *prefix, int page, int row)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(page).arg(row);
}

} // namespace

AirMeterAddrWidget::AirMeterAddrWidget(QWidget *parent)
    : AddrSlotWidget(parent)
    , ui(new Ui::AirMeterAddrWidget)
{
    ui->setupUi(this);
    // The slot index is (page - 1) * SlotsPerPage + (row - 1).
    for (int page = 1; page <= PageCount; ++page) {
        for (int row = 1; row <= SlotsPerPage; ++row) {
            addSlot(pageObject("radioButton_page", page, row), pageObject("label_addr_page", page, row),
                    pageObject("label_length_page", page, row));
            // The meter sends and reads every value as a 2-byte object.
            setFixedLength(slotCount() - 1, BusFormat::TwoByteCode);
        }
    }
    // Pages 2 to 4 stay hidden until setAirMeter shows the ones the record uses.
    for (int page = 2; page <= PageCount; ++page)
        setPageVisible(page, false);
}

AirMeterAddrWidget::~AirMeterAddrWidget()
{
    delete ui;
}

QString AirMeterAddrWidget::functionText(int id)
{
    // Id 0 and unknown ids both read "Disable".
    const bool known = id > 0 && id < int(std::size(FunctionTexts));
    return tr(FunctionTexts[known ? id : 0]);
}

void AirMeterAddrWidget::setAirMeter(AirMeterUi *item)
{
    m_item = item;
    if (!item)
        return;
    const AirMeter_S &record = item->m_parameter;
    // The page count is clamped to 1..PageCount and to the pages actually stored. For example,
    // page_num 3 with two stored pages shows two.
    const int pages = qMin(qBound(1, record.page_num, PageCount), int(record.pages.size()));
    for (int page = 0; page < pages; ++page) {
        const AirMeterPage_S &meterPage = record.pages.at(page);
        // Row 0 of each page is the air-quality object, whose button keeps its form text;
        // functions start at row 1. For example, the first function of the second page names slot
        // 6.
        for (int f = 0; f < int(meterPage.functions.size()); ++f)
            slotButton(page * SlotsPerPage + 1 + f)->setText(functionText(meterPage.functions.at(f).id));
        setPageVisible(page + 1, true);
    }
    refreshLabels();
}

QList<AddrTarget> AirMeterAddrWidget::targets() const
{
    if (!m_item)
        return {};
    QList<AddrTarget> objects;
    // The page list is read as far as it goes: a record short of pages offers fewer slots.
    QList<AirMeterPage_S> &pages = m_item->m_parameter.pages;
    for (int page = 0; page < qMin(int(pages.size()), PageCount); ++page) {
        AirMeterPage_S &meterPage = pages[page];
        objects << AddrTarget::address(nullptr, &meterPage.aqi_addr);
        for (AirMeterFunction_S &function : meterPage.functions)
            objects << AddrTarget::address(nullptr, &function.addr);
    }
    return objects;
}

void AirMeterAddrWidget::setPageVisible(int page, bool visible)
{
    for (int row = 0; row < SlotsPerPage; ++row)
        setSlotVisible((page - 1) * SlotsPerPage + row, visible);
    // Each page has a heading label_page<n> and two separator lines, line_<2n-1> and line_<2n>.
    // For example, page 3 uses line_5 and line_6.
    findChild<QLabel *>(QStringLiteral("label_page%1").arg(page))->setVisible(visible);
    for (int line = 2 * page - 1; line <= 2 * page; ++line)
        findChild<QWidget *>(QStringLiteral("line_%1").arg(line))->setVisible(visible);
}
