#include "scene/sceneheadertimeonekeyui.h"

#include "model/panelparameter.h"
#include "scene/headerpainting.h"

#include <QPainter>
#include <QTimer>

static const char *const clockFormat = "MM-dd  hh : mm";

SceneHeaderTimeOnekeyUI::SceneHeaderTimeOnekeyUI(const QRect &pageRect)
    : QObject(nullptr), m_pageRect(pageRect)
{
    m_text = HeaderPainting::clockText(QLatin1String(clockFormat));
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SceneHeaderTimeOnekeyUI::timerUpDate);
    m_timer->start(1000);
}

QRectF SceneHeaderTimeOnekeyUI::boundingRect() const
{
    const PanelParameter *catalogue = PanelParameter::instance();
    return QRectF(0, 0, 58, catalogue->headerHeight());
}

QRectF SceneHeaderTimeOnekeyUI::paintRect() const
{
    const PanelParameter *catalogue = PanelParameter::instance();
    return QRectF(0, 0, 11 * catalogue->headerTextUnit(), catalogue->headerHeight());
}

QPainterPath SceneHeaderTimeOnekeyUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

int SceneHeaderTimeOnekeyUI::drawnPixelSize() const
{
    const QRectF rect = paintRect();
    return HeaderPainting::fittedPixelSize(m_text, 13, rect.width(), rect.height()) - 1;
}

void SceneHeaderTimeOnekeyUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = paintRect();
    HeaderPainting::fillCollisionTint(painter, this, rect);
    painter->setPen(QColor(m_textColor));
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(HeaderPainting::headerFont(drawnPixelSize()));
    painter->drawText(rect, Qt::AlignCenter, m_text);
}

void SceneHeaderTimeOnekeyUI::setTextColor(const QString &color)
{
    m_textColor = color;
    update();
}

void SceneHeaderTimeOnekeyUI::sChangeTextColor(const QString &color)
{
    setTextColor(color);
}

void SceneHeaderTimeOnekeyUI::timerUpDate()
{
    m_text = HeaderPainting::clockText(QLatin1String(clockFormat));
    update();
}
