#include "general/colorlabel.h"

#include "platform/platform.h"

#include <QColor>
#include <QPalette>

ColorLabel::ColorLabel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumHeight(22);
}

void ColorLabel::showColor(const QColor &color)
{
    if (!color.isValid())
        return;
    setText(color.name());
    setPalette(QPalette(color));
    setAutoFillBackground(true);
}

QString ColorLabel::chooseColor(QWidget *page)
{
    // The dialog's title is the panel tool's own and stays untranslated.
    const QColor color = Platform::colorPicker().color(page, Qt::green, QStringLiteral("Select Color"));
    if (!color.isValid())
        return QString();
    showColor(color);
    return color.name();
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit onClicked();
    QLabel::mouseReleaseEvent(event);
}
