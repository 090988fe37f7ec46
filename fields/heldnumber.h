#pragma once

// The behaviour of the program's spin boxes, for whole numbers (NumberBox) and numbers with
// decimals (DecimalBox) alike. A Qt spin box drops the key that would take its text out of
// range, so "99" typed into a box of 5.0 to 40.0 became 9.0 without a word. These keep
// every digit typed:
// - what is typed stays in the field, also after the field is left or hidden; an accepted
//   text becomes the value when the field is left (or Return is pressed, or an OK checks
//   the field), a refused one never does: the box keeps its last value and wears a red
//   frame, and the OK that runs Fields::accept() names the field and its range;
// - a key that can never belong to a number (a letter, a minus where the range has no
//   negatives) is refused, with the range shown beside the box;
// - an arrow key or button on a refused text goes to the nearest end of the range;
// - the tooltip states the range;
// - the wheel turns the box only while it has the focus, so a wheel passing over it
//   scrolls the page around it instead.

#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "fields/numberfield.h"

#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <optional>
#include <type_traits>

template <class Box>
class HeldNumber : public Box, public NumberField
{
public:
    explicit HeldNumber(QWidget *parent = nullptr)
        : Box(parent)
    {
        // The value follows the text only once the field is left: a number half typed is
        // never taken for the value meant.
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
        FieldMark::prepare(this);
        QObject::connect(this->lineEdit(), &QLineEdit::textChanged, this, [this] {
            if (isAccepted())
                FieldMark::set(this, false);
        });
        QObject::connect(this->lineEdit(), &QLineEdit::inputRejected, this,
                         [this] { showRule(this, ruleText()); });
    }

    bool isAccepted() const override
    {
        QString text = this->text();
        int pos = 0;
        return Box::validate(text, pos) == QValidator::Acceptable;
    }

    bool takeText() override
    {
        if (!isAccepted()) {
            FieldMark::set(this, true);
            return false;
        }
        this->interpretText();
        return true;
    }

    QString typedNumber() const override { return numberPart(this->text(), this->prefix(), this->suffix()); }

    QString ruleText() const override
    {
        const QString minimum = this->textFromValue(this->minimum());
        const QString maximum = this->textFromValue(this->maximum());
        if (decimalPlaces() == 0)
            return FieldTexts::wholeNumberRule(minimum, maximum);
        const QString step = this->locale().toString(std::pow(10.0, -decimalPlaces()), 'f', decimalPlaces());
        return FieldTexts::decimalNumberRule(minimum, maximum, step);
    }

protected:
    QValidator::State validate(QString &input, int &pos) const override
    {
        const QValidator::State state = Box::validate(input, pos);
        if (state != QValidator::Invalid)
            return state;
        const bool number = couldBeNumber(numberPart(input, this->prefix(), this->suffix()), this->minimum() < 0,
                                          decimalPlaces(), this->locale());
        return number ? QValidator::Intermediate : QValidator::Invalid;
    }

    // Qt's spin box puts its value back into the text when it loses the focus, is hidden or
    // shown or takes Return; a refused text is put back after it.
    void focusOutEvent(QFocusEvent *event) override
    {
        const std::optional<QString> held = heldText();
        Box::focusOutEvent(event);
        restore(held);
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
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const std::optional<QString> held = enter ? heldText() : std::nullopt;
        Box::keyPressEvent(event);
        if (held) {
            restore(held);
            this->lineEdit()->selectAll();
        }
    }

    void stepBy(int steps) override
    {
        bool ok = false;
        const double typed = readNumber(typedNumber(), this->locale(), &ok);
        if (!isAccepted() && ok) {
            const double nearest = qBound(double(this->minimum()), typed, double(this->maximum()));
            this->setValue(static_cast<decltype(this->value())>(nearest));
            this->selectAll();
            return;
        }
        Box::stepBy(steps);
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
};
