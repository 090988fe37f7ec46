#include "timing/timefield.h"

#include "fields/fieldhint.h"
#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "platform/logging.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <QWheelEvent>

namespace {

const QString ShownFormat = QStringLiteral("HH:mm");

// Whether typing on could still make the text a time: "", "0", "07:", "7:3" could; "25",
// "7:3x", "7:60" could not.
bool couldBecomeTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{0,2})(:([0-9]{0,2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const QString hours = match.captured(1);
    const QString minutes = match.captured(3);
    if (!hours.isEmpty() && hours.toInt() > 23)
        return false;
    return minutes.isEmpty() || (minutes.size() == 1 ? minutes.toInt() <= 5 : minutes.toInt() <= 59);
}

} // namespace

TimeField::TimeField(QWidget *parent)
    : QTimeEdit(parent)
{
    setUp();
}

TimeField::TimeField(QTime time, QWidget *parent)
    : QTimeEdit(time, parent)
{
    setUp();
}

void TimeField::setUp()
{
    setDisplayFormat(ShownFormat);
    setFocusPolicy(Qt::StrongFocus);
    // Qt's time edit reads the text anew at every move of the cursor and writes its last
    // time over a text it cannot read, a typed "0" among them; this field reads the whole
    // text itself. The input method is still told where the cursor is.
    disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, this, nullptr);
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this] { updateMicroFocus(); });
    lineEdit()->installEventFilter(this);
    FieldMark::prepare(this, [this] { return isAccepted(); });
    // A text no further typing makes a time is framed at once, and the rule shows beside
    // the field as it does for every other field.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!couldBecomeTime(text())) {
            FieldMark::set(this, true);
            FieldHint::state(this, ruleText());
        } else {
            FieldHint::withdraw(this);
        }
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (isAccepted())
            FieldMark::set(this, false);
    });
}

std::optional<QTime> TimeField::readTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

bool TimeField::isAccepted() const
{
    return accepts(text());
}

bool TimeField::accepts(const QString &text) const
{
    const std::optional<QTime> time = readTime(text);
    return time && *time >= minimumTime() && *time <= maximumTime();
}

bool TimeField::takeText()
{
    if (!isAccepted()) {
        FieldMark::set(this, true);
        return false;
    }
    interpretText();
    return true;
}

QString TimeField::ruleText() const
{
    return rule(minimumTime(), maximumTime());
}

QString TimeField::rule(const QTime &minimum, const QTime &maximum)
{
    return tr("Enter a time from %1 to %2 as hours and minutes (hh:mm).")
        .arg(minimum.toString(ShownFormat), maximum.toString(ShownFormat));
}

Fields::Refusal TimeField::refusal(const QString &name) const
{
    if (isAccepted())
        return {};
    const QString typed = text().trimmed();
    const QString problem = typed.isEmpty() ? FieldTexts::emptyField(name) : FieldTexts::numberRefused(name, typed);
    return {tr("Time not accepted"), problem + QLatin1Char('\n') + ruleText()};
}

void TimeField::showTyped(const QString &text)
{
    lineEdit()->setText(text);
    lineEdit()->setModified(true);
    if (isAccepted())
        interpretText();
    else
        FieldMark::set(this, true);
}

QValidator::State TimeField::validate(QString &input, int &) const
{
    // Every key stays in the field: a text that is no time of the range is one still being
    // put right, never one to refuse at the key.
    return accepts(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

void TimeField::fixup(QString &) const
{
}

QDateTime TimeField::dateTimeFromText(const QString &text) const
{
    const std::optional<QTime> time = readTime(text);
    return time ? QDateTime(date(), *time) : dateTime();
}

TimeField::Part TimeField::partToStep() const
{
    const QLineEdit *edit = lineEdit();
    if (edit->hasSelectedText() && edit->selectedText() == edit->text())
        return m_part;
    const qsizetype colon = edit->text().indexOf(QLatin1Char(':'));
    return colon < 0 || edit->cursorPosition() <= colon ? Part::Hours : Part::Minutes;
}

void TimeField::stepBy(int steps)
{
    if (!isAccepted()) {
        // A time outside the range goes to its nearest end; a text that is no time gives way
        // to the field's time.
        const std::optional<QTime> typed = readTime(text());
        setTime(typed ? qBound(minimumTime(), *typed, maximumTime()) : time());
        lineEdit()->setText(time().toString(ShownFormat));
        FieldMark::set(this, false);
        selectAll();
        return;
    }
    m_part = partToStep();
    const QTime now = time();
    const QTime stepped = m_part == Part::Hours ? QTime(qBound(0, now.hour() + steps, 23), now.minute())
                                                : QTime(now.hour(), qBound(0, now.minute() + steps, 59));
    setTime(qBound(minimumTime(), stepped, maximumTime()));
    selectAll();
}

QAbstractSpinBox::StepEnabled TimeField::stepEnabled() const
{
    if (isReadOnly() || !isEnabled())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

std::optional<QString> TimeField::heldText() const
{
    if (isAccepted() || !lineEdit()->isModified())
        return std::nullopt;
    return text();
}

void TimeField::restore(const std::optional<QString> &held)
{
    if (!held)
        return;
    if (lineEdit()->text() != *held) {
        lineEdit()->setText(*held);
        lineEdit()->setModified(true);
    }
    FieldMark::set(this, true);
}

void TimeField::keyPressEvent(QKeyEvent *event)
{
    // Keys edit the text as in a line edit; Qt's time edit would take them section by
    // section.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const std::optional<QString> held = enter ? heldText() : std::nullopt;
    if (!held) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    // Return on a refused text: Qt would write the field's last time over it and report that
    // time anew. The text stays, framed; Return goes on to the window as it does otherwise.
    restore(held);
    selectAll();
    event->ignore();
    emit editingFinished();
}

void TimeField::keepingTypedText(const std::function<void()> &qtHandles)
{
    const std::optional<QString> held = heldText();
    qtHandles();
    restore(held);
}

void TimeField::focusInEvent(QFocusEvent *event)
{
    keepingTypedText([this, event] { QTimeEdit::focusInEvent(event); });
    // A click selects when it ends, unless it drags a selection; back from a message or a
    // popup, the cursor stays where it was.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        m_part = Part::Hours;
        selectAll();
    }
}

void TimeField::focusOutEvent(QFocusEvent *event)
{
    keepingTypedText([this, event] { QTimeEdit::focusOutEvent(event); });
}

void TimeField::showEvent(QShowEvent *event)
{
    keepingTypedText([this, event] { QTimeEdit::showEvent(event); });
}

void TimeField::hideEvent(QHideEvent *event)
{
    keepingTypedText([this, event] { QTimeEdit::hideEvent(event); });
}

void TimeField::changeEvent(QEvent *event)
{
    // The window losing the focus makes Qt interpret the text, writing its time over it.
    keepingTypedText([this, event] { QTimeEdit::changeEvent(event); });
}

void TimeField::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QTimeEdit::wheelEvent(event);
}

bool TimeField::focusNextPrevChild(bool next)
{
    // Qt's time edit takes Tab to its next section; here the time is one text.
    return QWidget::focusNextPrevChild(next);
}

bool TimeField::event(QEvent *event)
{
    // A field that only shows a time asks for none.
    if (event->type() == QEvent::ToolTip && isEnabled() && !isReadOnly()) {
        const QString own = toolTip();
        const QString tip = own.isEmpty() ? ruleText() : own + QLatin1Char('\n') + ruleText();
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        return true;
    }
    return QTimeEdit::event(event);
}

bool TimeField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        // The click has put the cursor where it landed: that part is the one the arrows
        // step, and the whole time is selected so that what is typed replaces it. A drag
        // that selected part of the text keeps its selection.
        QLineEdit *edit = lineEdit();
        if (!edit->hasSelectedText()) {
            m_part = partToStep();
            qCDebug(lcTiming) << objectName() << "clicked into" << (m_part == Part::Hours ? "hours" : "minutes");
            selectAll();
        }
    }
    return QTimeEdit::eventFilter(watched, event);
}
