#include "scene/headerclockitem.h"

#include "model/panelparameter.h"
#include "platform/platform.h"
#include "scene/headerpainting.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

HeaderClockItem::HeaderClockItem(const QRect &pageRect, const char *format, int paintUnits)
    : QObject(nullptr), m_pageRect(pageRect), m_format(format), m_paintUnits(paintUnits)
{
    m_text = HeaderPainting::clockText(QLatin1String(m_format));
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &HeaderClockItem::timerUpDate);
}

void HeaderClockItem::startMinuteTimer()
{
    const QTime now = Platform::clock().now().time();
    m_timer->start(60000 - (now.second() * 1000 + now.msec()));
}

QRectF HeaderClockItem::paintRect() const
{
    const PanelParameter *catalogue = PanelParameter::instance();
    return QRectF(0, 0, m_paintUnits * catalogue->headerTextUnit(), catalogue->headerHeight());
}

QPainterPath HeaderClockItem::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

int HeaderClockItem::drawnPixelSize() const
{
    const QRectF rect = paintRect();
    int size = HeaderPainting::fittedPixelSize(m_text, 12, rect.width(), rect.height());
    // The search grows from 12 pixels; a header too narrow for that (the 3.5" page) shrinks
    // the text until the whole date and time fit, instead of cutting both ends off.
    while (size > HeaderPainting::LeastPixelSize
           && QFontMetricsF(HeaderPainting::headerFont(size)).horizontalAdvance(m_text) > rect.width())
        --size;
    return size;
}

void HeaderClockItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The clock shows minutes, so it wakes the program once a minute, and only while its
    // page is shown: a page out of sight never paints and its timer stays off. Shown again,
    // it reads the clock first.
    if (!m_timer->isActive()) {
        m_text = HeaderPainting::clockText(QLatin1String(m_format));
        startMinuteTimer();
    }
    const QRectF rect = paintRect();
    HeaderPainting::fillCollisionTint(painter, this, rect);
    painter->setPen(QColor(m_textColor));
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(HeaderPainting::headerFont(drawnPixelSize()));
    painter->drawText(rect, Qt::AlignCenter, m_text);
}

void HeaderClockItem::setTextColor(const QString &color)
{
    m_textColor = color;
    update();
}

void HeaderClockItem::sChangeTextColor(const QString &color)
{
    setTextColor(color);
}

void HeaderClockItem::timerUpDate()
{
    m_text = HeaderPainting::clockText(QLatin1String(m_format));
    update();
}
