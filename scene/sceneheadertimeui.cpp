#include "scene/sceneheadertimeui.h"

#include "model/panelparameter.h"
#include "scene/headerpainting.h"

#include <QPainter>
#include <QTimer>

static const char *const clockFormat = "yyyy.MM.dd  hh:mm";

SceneHeaderTimeUI::SceneHeaderTimeUI(const QRect &pageRect, const Panel_S &)
    : QObject(nullptr), m_pageRect(pageRect)
{
    m_text = HeaderPainting::clockText(QLatin1String(clockFormat));
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SceneHeaderTimeUI::timerUpDate);
    m_timer->start(1000);
}

QRectF SceneHeaderTimeUI::boundingRect() const
{
    const PanelParameter *catalogue = PanelParameter::instance();
    const int unit = catalogue->headerTextUnit();
    return QRectF(0, 0, 13 * unit, catalogue->headerHeight());
}

QRectF SceneHeaderTimeUI::paintRect() const
{
    const PanelParameter *catalogue = PanelParameter::instance();
    return QRectF(0, 0, 13 * catalogue->headerTextUnit(), catalogue->headerHeight());
}

QPainterPath SceneHeaderTimeUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

int SceneHeaderTimeUI::drawnPixelSize() const
{
    const QRectF rect = paintRect();
    return HeaderPainting::fittedPixelSize(m_text, 13, rect.width(), rect.height()) - 1;
}

void SceneHeaderTimeUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = paintRect();
    HeaderPainting::fillCollisionTint(painter, this, rect);
    painter->setPen(QColor(m_textColor));
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(HeaderPainting::headerFont(drawnPixelSize()));
    painter->drawText(rect, Qt::AlignCenter, m_text);
}

void SceneHeaderTimeUI::setTextColor(const QString &color)
{
    m_textColor = color;
    update();
}

void SceneHeaderTimeUI::sChangeTextColor(const QString &color)
{
    setTextColor(color);
}

void SceneHeaderTimeUI::timerUpDate()
{
    m_text = HeaderPainting::clockText(QLatin1String(clockFormat));
    update();
}
