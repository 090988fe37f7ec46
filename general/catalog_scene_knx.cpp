#include "general/catalog_scene_knx.h"

#include "dialogs/cataloguesetwid.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "platform/platform.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

struct TextBox
{
    int pixelSize;
    QRect rect;
    int flags;
};

// Where the panel draws its clock, weekday and date on the catalogue page.
struct ClockLayout
{
    QSize panel;
    int style; // -1: every style
    TextBox time;
    TextBox weekday;
    TextBox date;
};

const int Plain = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// A box ends where another text begins, a few pixels before it: so the date of the 480 x 800
// style 0 and of the 800 x 480 style 1 keeps clear of the weekday beside it.
// clang-format off
const ClockLayout ClockLayouts[] = {
    {{320, 240}, 0, {30, {50, 182, 100, 30}, Plain}, {14, {194, 182, 100, 15}, Plain}, {14, {194, 197, 100, 15}, Plain}},
    {{320, 240}, 1, {30, {167, 42, 100, 30}, Plain}, {14, {167, 8, 100, 15}, Plain}, {14, {167, 23, 100, 15}, Plain}},
    {{480, 800}, 0, {50, {38, 702, 175, 60}, Plain}, {25, {380, 722, 175, 30}, Plain}, {25, {228, 722, 144, 30}, Plain}},
    {{480, 800}, 1, {50, {50, 708, 175, 60}, Plain}, {25, {288, 708, 175, 30}, Plain}, {25, {288, 738, 175, 30}, Plain}},
    {{480, 800}, 2, {55, {185, 128, 175, 60}, Plain}, {30, {185, 50, 175, 30}, Plain}, {30, {185, 80, 175, 30}, Plain}},
    // The 80-pixel clock is wider than the 200 pixels the panel wraps it in: its box reaches
    // to the weekday's column, so the preview shows it whole at the panel's size.
    {{800, 480}, 0, {80, {160, 348, 300, 100}, Plain}, {30, {468, 338, 180, 50}, Qt::AlignLeft | Qt::AlignBottom},
     {30, {468, 388, 240, 50}, Qt::AlignLeft | Qt::AlignTop}},
    {{800, 480}, 1, {50, {420, 34, 180, 50}, Plain}, {25, {597, 115, 80, 50}, Plain}, {25, {420, 115, 169, 50}, Plain}},
    {{1024, 600}, -1, {50, {528, 74, 180, 50}, Plain}, {25, {750, 155, 80, 50}, Plain}, {25, {528, 155, 180, 50}, Plain}},
};
// clang-format on

const ClockLayout *clockLayoutOf(const QSize &panel, int style)
{
    for (const ClockLayout &layout : ClockLayouts) {
        if (layout.panel == panel && (layout.style == -1 || layout.style == style))
            return &layout;
    }
    return nullptr;
}

// The band the clock, weekday and date stand in: the panel's whole width, from the texts to
// the nearer of its top and bottom edges. The panel shows no icon there, so one scrolled
// under the texts shows neither between them nor beyond them.
QRect clockBand(const ClockLayout &layout)
{
    const QRect texts = layout.time.rect | layout.weekday.rect | layout.date.rect;
    const QSize panel = layout.panel;
    if (texts.center().y() < panel.height() / 2)
        return QRect(0, 0, panel.width(), texts.bottom() + 1);
    return QRect(0, texts.top(), panel.width(), panel.height() - texts.top());
}

// The background strips that fade the icons out at the scrolling edges: the part of the
// background cut, where it is drawn, and the fade's direction in the strip's own pixels.
struct EdgeStrip
{
    QRect part;
    QRect drawn;
    QPoint from;
    QPoint to;
};

struct EdgeLayout
{
    QSize panel;
    EdgeStrip first;
    EdgeStrip second;
    // Where the second strip's fade ends in the page's own background, to the panel's edge.
    QRect beyondSecond;
};

// clang-format off
const EdgeLayout EdgeLayouts[] = {
    {{320, 240}, {{0, 0, 30, 160}, {0, 0, 35, 160}, {0, 0}, {30, 0}}, {{290, 0, 30, 160}, {290, 0, 35, 160}, {30, 0}, {0, 0}}, {}},
    {{480, 800}, {{0, 0, 480, 80}, {0, 0, 480, 80}, {0, 0}, {0, 80}}, {{0, 600, 480, 80}, {0, 600, 480, 80}, {0, 80}, {0, 0}},
     {0, 680, 480, 120}},
    {{800, 480}, {{0, 0, 50, 480}, {0, 0, 50, 480}, {0, 0}, {50, 0}}, {{750, 0, 50, 480}, {750, 0, 50, 480}, {50, 0}, {0, 0}}, {}},
    {{1024, 600}, {{0, 0, 50, 600}, {0, 0, 50, 600}, {0, 0}, {50, 0}}, {{974, 0, 50, 600}, {974, 0, 50, 600}, {50, 0}, {0, 0}}, {}},
};
// clang-format on

const EdgeLayout *edgeLayoutOf(const QSize &panel)
{
    for (const EdgeLayout &layout : EdgeLayouts) {
        if (layout.panel == panel)
            return &layout;
    }
    return nullptr;
}

QImage faded(const QImage &strip, const QPoint &from, const QPoint &to)
{
    QImage image(strip.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, QColor(255, 255, 255, 255));
    gradient.setColorAt(0.4, QColor(255, 255, 255, 255));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), gradient);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(0, 0, strip);
    return image;
}

// Whether the text fits its box on one line, its glyphs as drawn on the line's baseline
// where the box's flags put the line.
bool fits(const QFont &font, const TextBox &box, const QString &text)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) > box.rect.width())
        return false;
    const QRect line = metrics.boundingRect(box.rect, box.flags, text);
    const QRect glyphs = metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
    // Smoothing reaches a pixel above and below the glyphs' outline.
    return box.rect.contains(glyphs.adjusted(0, -1, 0, 1));
}

// The desktop's font is not the panel's: a text it makes larger than its box (wider, or a
// weekday's glyphs taller than the panel's) is drawn smaller rather than wrapped or cut.
// The box is only as high as the panel's font: the line may reach beyond it, its glyphs
// never do, and the box cuts nothing.
Catalog_scene_knx::ClockText fitted(const TextBox &box, const QString &text, QFont font)
{
    font.setPixelSize(box.pixelSize);
    while (font.pixelSize() > 1 && !fits(font, box, text))
        font.setPixelSize(font.pixelSize() - 1);
    return {text, box.rect, box.flags | Qt::TextDontClip, font};
}

} // namespace

Catalog_scene_knx::Catalog_scene_knx(QObject *parent, const Panel_S &panel)
    : QGraphicsScene(parent), m_panel(panel)
{
    setSceneRect(0, 0, panel.panel_size.width(), panel.panel_size.height());
    // The clock on the preview moves on by itself, as the panel's does.
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, [this]() { update(); });
    m_clockTimer->start();
}

void Catalog_scene_knx::setStyleBackdrop(const QString &word)
{
    const PanelParameter *catalogue = PanelParameter::instance();
    m_backdrop = word == QLatin1String("win8")
                     ? QStringLiteral(":/images/%1_inch%2/catalog_ui/win8/b.png")
                           .arg(catalogue->panelInch(), catalogue->orientationSuffix())
                     : QString();
    update();
}

void Catalog_scene_knx::setPageBackground(const QString &path)
{
    m_background = path;
    makeEdgeStrips();
    update();
}

void Catalog_scene_knx::setStyleIndex(int index)
{
    m_styleIndex = index;
    update();
}

void Catalog_scene_knx::setScrollable(bool scrollable)
{
    m_scrollable = scrollable;
    update();
}

void Catalog_scene_knx::setPara(const CatalogSetWid_KNX &para)
{
    m_para = para;
    makeEdgeStrips();
    update();
}

void Catalog_scene_knx::makeEdgeStrips()
{
    m_backgroundImage = m_background.isEmpty() ? QImage() : QImage(m_background);
    m_firstStrip = QImage();
    m_secondStrip = QImage();
    const EdgeLayout *layout = edgeLayoutOf(m_para.panel.panel_size);
    if (!layout || m_backgroundImage.isNull())
        return;
    m_firstStrip = faded(m_backgroundImage.copy(layout->first.part), layout->first.from, layout->first.to);
    m_secondStrip = faded(m_backgroundImage.copy(layout->second.part), layout->second.from, layout->second.to);
}

QString Catalog_scene_knx::weekdayName(int dayOfWeek)
{
    static const char *const english[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const chinese[] = {"\u5468\u4e00", "\u5468\u4e8c", "\u5468\u4e09", "\u5468\u56db",
                                          "\u5468\u4e94", "\u5468\u516d", "\u5468\u65e5"};
    const int i = dayOfWeek >= 1 && dayOfWeek <= 7 ? dayOfWeek - 1 : 0;
    return QString::fromUtf8(languageCode == 1 ? chinese[i] : english[i]);
}

// ---- mouse ----------------------------------------------------------------------------------

void Catalog_scene_knx::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_click = true;
    m_pressed = true;
    m_lastPos = event->scenePos();
    if (QGraphicsItem *item = itemAt(m_lastPos, QTransform())) {
        m_currentItem = item;
        item->setFocus(Qt::OtherFocusReason);
    } else {
        clearFocus();
    }
    QGraphicsScene::mousePressEvent(event);
}

void Catalog_scene_knx::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The icons never move by themselves: a drag scrolls them all through the page.
    if (!m_pressed || !m_scrollable)
        return;
    const QPointF p = event->scenePos();
    if (std::abs(p.x() - m_lastPos.x()) > 8 || std::abs(p.y() - m_lastPos.y()) > 8)
        m_click = false;
    if (sceneRect().width() > m_panel.panel_size.width())
        emit eSendAbsDistance(0, int(p.x() - m_lastPos.x()));
    else if (sceneRect().height() > m_panel.panel_size.height())
        emit eSendAbsDistance(1, int(p.y() - m_lastPos.y()));
    m_lastPos = p;
}

void Catalog_scene_knx::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    m_pressed = false;
}

QMenu *Catalog_scene_knx::contextMenuAt(const QPointF &scenePos)
{
    QGraphicsItem *item = itemAt(scenePos, QTransform());
    if (!item || !m_click)
        return nullptr;
    const auto *object = dynamic_cast<const QObject *>(item);
    const QString name = object ? object->objectName() : QString();
    if (!name.contains(QLatin1String("page")))
        return nullptr;
    m_currentIndex = name.right(1).toInt();
    m_currentItem = item;
    auto *menu = new QMenu;
    connect(menu->addAction(tr("Edit")), &QAction::triggered, this, &Catalog_scene_knx::sEditPageShow);
    return menu;
}

void Catalog_scene_knx::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (QMenu *menu = contextMenuAt(event->scenePos())) {
        menu->exec(QCursor::pos());
        delete menu;
    }
}

void Catalog_scene_knx::sEditPageShow()
{
    const int i = m_currentIndex;
    CatalogPageButton_KNX record;
    record.panel = m_para.panel;
    record.name = m_para.page_name.value(i);
    record.icon = m_para.page_icon.value(i);
    record.page_index = i;
    if (m_currentItem) {
        record.x = int(m_currentItem->pos().x());
        record.y = int(m_currentItem->pos().y());
    }
    auto *dialog = new cataloguesetwid(record);
    connect(dialog, &cataloguesetwid::eSaveCataloguePagePara, this, &Catalog_scene_knx::sEditSave);
    dialog->showModal();
}

void Catalog_scene_knx::sEditSave(CatalogPageButton_KNX p)
{
    const int i = p.page_index;
    if (i >= 0 && i < m_para.page_icon.size())
        m_para.page_icon[i] = p.icon;
    if (i >= 0 && i < m_para.page_name.size())
        m_para.page_name[i] = p.name;
    emit updateParameter(p);
}

// ---- painting -------------------------------------------------------------------------------

void Catalog_scene_knx::drawBackground(QPainter *painter, const QRectF &)
{
    drawBackdrop(painter);
}

void Catalog_scene_knx::drawBackdrop(QPainter *painter)
{
    const QPixmap &backdrop = m_backdropImage.get(m_backdrop);
    if (!backdrop.isNull()) {
        const QRectF page(0, 0, m_panel.panel_size.width(), m_panel.panel_size.height());
        painter->drawPixmap(page, backdrop, QRectF(backdrop.rect()));
    }
}

void Catalog_scene_knx::drawPageBeneathIcons(QPainter *painter, const QRect &part)
{
    painter->save();
    painter->setClipRect(part, Qt::IntersectClip);
    if (!m_backgroundImage.isNull())
        painter->drawImage(part, m_backgroundImage, part);
    drawBackdrop(painter);
    painter->restore();
}

void Catalog_scene_knx::drawForeground(QPainter *painter, const QRectF &)
{
    const QSize panel = m_para.panel.panel_size;
    painter->setPen(QColor(255, 255, 255, 255));
    QFont font = painter->font();
    font.setWeight(QFont::Bold);
    painter->setFont(font);

    if (m_scrollable) {
        // Icons scroll under the clock, weekday and date, as on the panel, and do not show
        // through them.
        if (const ClockLayout *clock = clockLayoutOf(panel, m_styleIndex))
            drawPageBeneathIcons(painter, clockBand(*clock));
        if (const EdgeLayout *edges = edgeLayoutOf(panel)) {
            if (!m_backgroundImage.isNull() && !edges->beyondSecond.isEmpty())
                painter->drawImage(edges->beyondSecond, m_backgroundImage, edges->beyondSecond);
            painter->drawImage(edges->first.drawn, m_firstStrip);
            painter->drawImage(edges->second.drawn, m_secondStrip);
        }
    }

    for (const ClockText &text : clockTexts(panel, m_styleIndex, Platform::clock().now(), painter->font())) {
        painter->setFont(text.font);
        painter->drawText(text.box, text.flags, text.text);
    }
}

QList<Catalog_scene_knx::ClockText> Catalog_scene_knx::clockTexts(const QSize &panel, int style, const QDateTime &now,
                                                                  const QFont &font)
{
    const ClockLayout *layout = clockLayoutOf(panel, style);
    if (!layout)
        return {};
    return {fitted(layout->time, now.toString(QStringLiteral("hh:mm")), font),
            fitted(layout->weekday, weekdayName(now.date().dayOfWeek()), font),
            fitted(layout->date, now.toString(QStringLiteral("yyyy.MM.dd")), font)};
}
