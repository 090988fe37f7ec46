#pragma once

// The behaviour of the program's spin boxes, for whole numbers (NumberBox) and numbers with
// decimals (DecimalBox) alike. A Qt spin box drops a key that would take its text out of
// its form or range and joins the digits around it: "99" typed into a box of 5.0 to 40.0
// became 9.0, "2.5" in a box of whole numbers 25, "0,5" on a desktop whose decimal sign is
// the point 5.0. These keep every key typed:
// - what is typed stays in the field, every character, also after the field is left or
//   hidden; an accepted text becomes the value when the field is left (or Return is
//   pressed, or an OK checks the field), a refused one never does: the box keeps its last
//   value and wears a red frame (at once for a text no typing on can make a number, once
//   the field is left for a number out of range), and the OK that runs Fields::accept()
//   names the field, quotes the text and states the range;
// - a box with decimals reads "," and "." alike as the decimal sign and shows its numbers
//   with the sign of the interface language, whatever the desktop's locale;
// - a range that moves with a length or mode keeps the number shown:
//   setRangeKeepingNumber() (and Fields::setRangeKeepingNumber() for a window's boxes);
// - a number filled in from a record is shown as stored, one out of range framed and
//   refused as a typed one: showStoredNumber() (Fields::showStoredNumber());
// - a number cut into a range quietly (while the box shows another) is reported once the
//   installer takes it as shown (typed and the field left, Return, an arrow, or an OK that
//   checks the field), so a record that follows the box's valueChanged holds what the box
//   shows;
// - an arrow key or button on a number out of range goes to the nearest end of the range;
//   on a text that is no number it brings back the box's value;
// - the tooltip states the range;
// - the wheel turns the box only while it has the focus, so a wheel passing over it
//   scrolls the page around it instead.

#include "fields/fieldhint.h"
#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "fields/numberfield.h"

#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

template <class Box>
class HeldNumber : public Box, public NumberField
{
    using Value = std::decay_t<decltype(std::declval<const Box &>().value())>;

public:
    explicit HeldNumber(QWidget *parent = nullptr)
        : Box(parent)
    {
        // The value follows the text only once the field is left: a number half typed is
        // never taken for the value meant.
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
        FieldMark::prepare(this, [this] { return isAccepted(); });
        // A text no typing on can make a number is framed at once, with the range shown
        // beside the box; a number out of range once the field is left.
        QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (!couldBecomeNumber(typedNumber(), decimalPlaces())) {
                FieldMark::set(this, true);
                FieldHint::state(this, ruleText());
            } else {
                FieldHint::withdraw(this);
            }
        });
        QObject::connect(this->lineEdit(), &QLineEdit::textChanged, this, [this] {
            if (isAccepted())
                FieldMark::set(this, false);
        });
        // Whatever reported the value, the listeners hold it now.
        QObject::connect(this, &Box::valueChanged, this, [this] { m_heard.reset(); });
    }

    bool isAccepted() const override
    {
        const std::optional<double> number = readNumber(typedNumber(), decimalPlaces());
        return number && *number >= double(this->minimum()) && *number <= double(this->maximum());
    }

    bool takeText() override
    {
        if (!isAccepted()) {
            FieldMark::set(this, true);
            return false;
        }
        this->interpretText();
        reportTaken();
        return true;
    }

    QString typedNumber() const override { return numberPart(this->text(), this->prefix(), this->suffix()); }

    QString ruleText() const override
    {
        const QString minimum = this->textFromValue(this->minimum());
        const QString maximum = this->textFromValue(this->maximum());
        if (decimalPlaces() == 0)
            return FieldTexts::wholeNumberRule(minimum, maximum);
        return FieldTexts::decimalNumberRule(minimum, maximum,
                                             shownNumber(std::pow(10.0, -decimalPlaces()), decimalPlaces()));
    }

    void setRangeKeepingNumber(double minimum, double maximum,
                               const std::optional<QString> &suffix = std::nullopt) override
    {
        // The number the installer sees: one typed (taken or not), else the value's.
        const bool typed = this->lineEdit()->isModified();
        const QString number = typed ? typedNumber() : this->textFromValue(this->value());
        const Value before = this->value();
        {
            // Qt cuts the value into the range and reports the cut one; nothing hears it.
            const QSignalBlocker quiet(this);
            if (suffix)
                this->setSuffix(*suffix);
            this->setRange(boundOf(minimum), boundOf(maximum));
        }
        // The listeners still hold the number from before the cut (or one from before an
        // earlier cut).
        if (this->value() != before && !m_heard)
            m_heard = double(before);
        if (!typed && this->value() == before)
            return;
        const QString shown = this->prefix() + number + this->suffix();
        if (this->lineEdit()->text() != shown) {
            this->lineEdit()->setText(shown);
            this->lineEdit()->setModified(true);
        }
        if (isAccepted()) {
            this->interpretText();
            reportTaken();
            FieldMark::set(this, false);
        } else {
            FieldMark::set(this, true);
        }
    }

    void showStoredNumber(double number) override
    {
        // The record the box is filled from holds the number, whatever the box held before.
        if (number >= double(this->minimum()) && number <= double(this->maximum())) {
            this->setValue(boundOf(number));
            m_heard.reset();
            return;
        }
        {
            // Qt cuts the number into the range and reports the cut one; nothing hears it,
            // and the text shows the number stored.
            const QSignalBlocker quiet(this);
            this->setValue(boundOf(qBound(double(this->minimum()), number, double(this->maximum()))));
        }
        m_heard = number;
        this->lineEdit()->setText(this->prefix() + shownNumber(number, decimalPlaces()) + this->suffix());
        // Held as a typed text is: kept when the box is shown, hidden or left.
        this->lineEdit()->setModified(true);
        FieldMark::set(this, true);
    }

protected:
    // Every key stays in the field: a text that is no value of the box is one still being
    // put right, never one to refuse at the key.
    QValidator::State validate(QString &input, int &) const override
    {
        const std::optional<double> number =
            readNumber(numberPart(input, this->prefix(), this->suffix()), decimalPlaces());
        const bool inRange = number && *number >= double(this->minimum()) && *number <= double(this->maximum());
        return inRange ? QValidator::Acceptable : QValidator::Intermediate;
    }

    // Qt's fixup drops what it takes for thousands separators ("1,2" became 12); a refused
    // text is left as typed.
    void fixup(QString &) const override {}

    Value valueFromText(const QString &text) const override
    {
        const std::optional<double> number =
            readNumber(numberPart(text, this->prefix(), this->suffix()), decimalPlaces());
        if (!number)
            return this->value();
        return boundOf(*number);
    }

    QString textFromValue(Value value) const override { return shownNumber(double(value), decimalPlaces()); }

    // Qt's spin box puts its value back into the text when it loses the focus, is hidden or
    // shown or takes Return; a refused text is put back after it. Leaving the field and
    // Return take an accepted text as shown, which is only known once it is back.
    void focusOutEvent(QFocusEvent *event) override
    {
        const std::optional<QString> held = heldText();
        Box::focusOutEvent(event);
        restore(held);
        reportTaken();
    }

    void hideEvent(QHideEvent *event) override
    {
        const std::optional<QString> held = heldText();
        Box::hideEvent(event);
        restore(held);
    }

    void showEvent(QShowEvent *event) override
    {
        const std::optional<QString> held = heldText();
        Box::showEvent(event);
        restore(held);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (keepToNumber(event))
            return;
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const std::optional<QString> held = enter ? heldText() : std::nullopt;
        Box::keyPressEvent(event);
        if (held) {
            restore(held);
            this->lineEdit()->selectAll();
        }
        if (enter)
            reportTaken();
    }

    void stepBy(int steps) override
    {
        const std::optional<double> typed = readNumber(typedNumber(), decimalPlaces());
        if (!isAccepted() && typed) {
            const double nearest = qBound(double(this->minimum()), *typed, double(this->maximum()));
            this->setValue(boundOf(nearest));
            this->selectAll();
            reportTaken();
            return;
        }
        Box::stepBy(steps);
        reportTaken();
    }

    // Qt offers no step up from a box at its top, which is where a quiet cut leaves the
    // value under a number above the range: the arrows on such a number both lead into the
    // range, as stepBy() takes them.
    typename Box::StepEnabled stepEnabled() const override
    {
        if (!isAccepted() && readNumber(typedNumber(), decimalPlaces()))
            return QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        return Box::stepEnabled();
    }

    void wheelEvent(QWheelEvent *event) override
    {
        if (!this->hasFocus()) {
            event->ignore();
            return;
        }
        Box::wheelEvent(event);
    }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const QString own = this->toolTip();
            const QString tip = own.isEmpty() ? ruleText() : own + QLatin1Char('\n') + ruleText();
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
            return true;
        }
        return Box::event(event);
    }

private:
    int decimalPlaces() const
    {
        if constexpr (std::is_base_of_v<QDoubleSpinBox, Box>)
            return Box::decimals();
        else
            return 0;
    }

    static Value boundOf(double number)
    {
        if constexpr (std::is_integral_v<Value>)
            return Value(std::llround(number));
        else
            return number;
    }

    // Keys edit the number, never the prefix or suffix around it: Qt's own validation kept
    // them whole by refusing the key, which this box no longer does, and a key that reached
    // the suffix would tear it ("(s)" into "s)" with the suffix again after it). The cursor
    // and selection are kept to the number; Delete at its end and Backspace at its start do
    // nothing. True when the key is used up.
    bool keepToNumber(QKeyEvent *event)
    {
        const bool deletes = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
        const bool inserts = (!event->text().isEmpty() && event->text().at(0).isPrint())
                          || event->matches(QKeySequence::Paste);
        if (!deletes && !inserts)
            return false;
        QLineEdit *edit = this->lineEdit();
        const QString text = edit->text();
        const qsizetype start = text.startsWith(this->prefix()) ? this->prefix().size() : 0;
        const qsizetype end = text.endsWith(this->suffix()) && text.size() - this->suffix().size() >= start
                                ? text.size() - this->suffix().size()
                                : text.size();
        if (edit->hasSelectedText()) {
            const qsizetype from = qBound(start, qsizetype(edit->selectionStart()), end);
            const qsizetype to = qBound(start, qsizetype(edit->selectionEnd()), end);
            if (to > from) {
                edit->setSelection(int(from), int(to - from));
                return false;
            }
            edit->setCursorPosition(int(from));
        } else {
            edit->setCursorPosition(int(qBound(start, qsizetype(edit->cursorPosition()), end)));
        }
        const qsizetype at = edit->cursorPosition();
        if ((event->key() == Qt::Key_Delete && at >= end) || (event->key() == Qt::Key_Backspace && at <= start)) {
            event->accept();
            return true;
        }
        return false;
    }

    // A number the box took quietly is its value already, so Qt reports nothing when the
    // installer takes it as shown (the top of a range a length narrowed, typed after the
    // refused number): a record that follows valueChanged would keep the number from before
    // the cut, stored where the box showed another. Once the text shown is accepted and
    // the value differs from what the listeners hold, it is reported as Qt reports a change.
    void reportTaken()
    {
        if (!m_heard || !isAccepted() || this->signalsBlocked())
            return;
        const bool differs = double(this->value()) != *m_heard;
        m_heard.reset();
        if (differs) {
            emit this->textChanged(this->lineEdit()->displayText());
            emit this->valueChanged(this->value());
        }
    }

    // Only a text the installer typed is held: before its first show a box has no text yet,
    // and that empty text is no refused entry.
    std::optional<QString> heldText() const
    {
        if (isAccepted() || !this->lineEdit()->isModified())
            return std::nullopt;
        return this->text();
    }

    void restore(const std::optional<QString> &held)
    {
        if (!held)
            return;
        if (this->lineEdit()->text() != *held) {
            this->lineEdit()->setText(*held);
            this->lineEdit()->setModified(true);
        }
        FieldMark::set(this, true);
    }

    // What the box's listeners last heard of its value (or the record it was filled from
    // holds) while a quiet cut left its own value another; empty while they agree.
    std::optional<double> m_heard;
};
