/*
 * Draws a red rounded frame over a field through a hidden child widget that lets the mouse
 * through. prepare() makes at most one frame per field, set() shows or hides it, and isSet() and
 * paintEvent() both go through shown(). shown() also suppresses the frame whenever the field's
 * `passes` callback reports that its text passes. The event filter keeps the child the size of the
 * field.
 */
#include "fields/fieldmark.h"

#include <QEvent>
#include <QPainter>

#include <utility>

FieldMark::FieldMark(QWidget *field, std::function<bool()> passes)
    : QWidget(field)
    , m_passes(std::move(passes))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(field->rect());
    field->installEventFilter(this);
}

FieldMark *FieldMark::of(const QWidget *field)
{
    // Only direct children are searched, so a frame prepared on a nested widget never answers for
    // its parent.
    return field->findChild<FieldMark *>(QString(), Qt::FindDirectChildrenOnly);
}

void FieldMark::prepare(QWidget *field, std::function<bool()> passes)
{
    if (!of(field))
        (new FieldMark(field, std::move(passes)))->hide();
}

void FieldMark::set(QWidget *field, bool refused)
{
    FieldMark *mark = of(field);
    // Returns early on a field never prepared, or when the frame is already in the wanted state
    // (hidden while not refused, visible while refused).
    if (!mark || mark->isHidden() != refused)
        return;
    mark->setVisible(refused);
    // Raising puts the frame above the field's other children, such as a spin box's line edit, so
    // it is drawn over them.
    if (refused)
        mark->raise();
}

bool FieldMark::isSet(const QWidget *field)
{
    const FieldMark *mark = of(field);
    return mark && mark->shown();
}

bool FieldMark::shown() const
{
    // A shown frame whose field now passes is neither painted nor reported as set.
    return !isHidden() && !(m_passes && m_passes());
}

void FieldMark::paintEvent(QPaintEvent *)
{
    if (!shown())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 0, 0), 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

bool FieldMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
