#include "scene/sceneheadernameui.h"

#include "model/panelparameter.h"
#include "platform/logging.h"
#include "scene/headerpainting.h"

#include <QPainter>

SceneHeaderNameUI::SceneHeaderNameUI(const QRect &pageRect)
    : QObject(nullptr), m_pageRect(pageRect)
{
    qCDebug(lcScene) << "rec.height" << pageRect.height();
}

QRectF SceneHeaderNameUI::boundingRect() const
{
    return QRectF(0, 0, 100, PanelParameter::instance()->headerHeight());
}

QPainterPath SceneHeaderNameUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

int SceneHeaderNameUI::drawnPixelSize() const
{
    const int height = PanelParameter::instance()->headerHeight();
    return HeaderPainting::fittedPixelSize(m_text, 1, 100, height * 11 / 16);
}

void SceneHeaderNameUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = boundingRect();
    HeaderPainting::fillCollisionTint(painter, this, rect);
    painter->setPen(QColor(m_textColor));
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(HeaderPainting::headerFont(drawnPixelSize()));
    painter->drawText(rect, Qt::AlignCenter, m_text);
}

void SceneHeaderNameUI::setText(const QString &text)
{
    m_text = text;
    update();
}

void SceneHeaderNameUI::setTextColor(const QString &color)
{
    m_textColor = color;
    update();
}

void SceneHeaderNameUI::sChangeTextColor(const QString &color)
{
    setTextColor(color);
}
