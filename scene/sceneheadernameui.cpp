/*
 * Draws the page name centred in a header box 100 pixels wide and as high as the catalogue's
 * header height. The collision tint is drawn first, then the text in the header font at the fitted
 * size, elided at the right if it is still too wide. setText and setTextColor only store the value
 * and ask for a repaint.
 */
#include "scene/sceneheadernameui.h"

#include "model/panelparameter.h"
#include "platform/logging.h"
#include "scene/headerpainting.h"

#include <QFontMetricsF>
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
    // The fit starts from 1 and needs the text below eleven sixteenths of the height. For example,
    // a 32-pixel header allows text under 22 pixels (352/16). The result is then raised to
    // LeastPixelSize.
    return qMax(HeaderPainting::LeastPixelSize, HeaderPainting::fittedPixelSize(m_text, 1, 100, height * 11 / 16));
}

void SceneHeaderNameUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = boundingRect();
    HeaderPainting::fillCollisionTint(painter, this, rect);
    painter->setPen(QColor(m_textColor));
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QFont font = HeaderPainting::headerFont(drawnPixelSize());
    painter->setFont(font);
    // A name too long even for the least size is shortened at its end, never cut at both.
    painter->drawText(rect, Qt::AlignCenter, QFontMetricsF(font).elidedText(m_text, Qt::ElideRight, rect.width()));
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
