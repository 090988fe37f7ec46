/*
 * A clickable colour swatch: showColor paints a valid colour as its background and name,
 * chooseColor runs the platform's colour dialog and shows its result, and every mouse release is
 * reported before the label's own handling.
 */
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
    m_color = color;
    setText(color.name());
    setPalette(QPalette(color));
    // Without auto-fill a QLabel does not paint its palette's background, so the colour would not
    // show.
    setAutoFillBackground(true);
}

QString ColorLabel::chooseColor(QWidget *page)
{
    // The dialog starts on the colour shown, so OK without a choice keeps it.
    const QColor color = Platform::colorPicker().color(page, m_color.isValid() ? m_color : QColor(Qt::white),
                                                       tr("Select text color"));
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
