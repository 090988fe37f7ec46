#pragma once

// The program's time field, hours and minutes; forms promote their QTimeEdit to it. Qt's
// time edit takes what is typed section by section: a click leaves the cursor in one
// section, and "07:30" typed after a click into the minutes became 12:30, the hour dropped
// and a valid time that was never typed shown and stored. This field takes a time as one
// text:
// - a click that selects nothing by dragging, and the focus coming by Tab or from the
//   program, select the whole time, so what is typed replaces it; "7:30" reads as 07:30;
// - what is typed stays, every character: a whole time within the field's range becomes
//   its time at once, as a time edit reports it while the installer types; any other text
//   ("7:3x", "25:00", a time outside the range) stays as typed, also when the field is
//   left, hidden or its window loses the focus, and the field keeps its last time. Such a
//   text wears the red frame (at once where no typing on can make a time, with the rule
//   beside the field as every field shows it; once the field is left for the rest), and
//   the OK that runs Fields::accept() names the field, quotes
//   the text and states the range;
// - the arrow keys, the buttons and the wheel (with the focus only) step the hours or the
//   minutes, whichever the cursor or the last click was in; on a time outside the range
//   they go to its nearest end, on a text that is no time they bring the field's time back;
// - Tab leaves the field rather than going on to the minutes; the tooltip states the range.

#include "fields/fieldcheck.h"

#include <QTimeEdit>

#include <functional>
#include <optional>

class TimeField
    : public QTimeEdit
    , public Fields::CheckedField
{
    Q_OBJECT

public:
    explicit TimeField(QWidget *parent = nullptr);
    explicit TimeField(QTime time, QWidget *parent = nullptr);

    // The text shown is a time of the range.
    bool isAccepted() const;
    bool takeText() override;
    Fields::Refusal refusal(const QString &name) const override;
    // The range and the form, as the tooltip and a refusal state them.
    QString ruleText() const;
    static QString rule(const QTime &minimum, const QTime &maximum);
    // Shows a text as the installer typed it, held as typed text is: a table cell's refused
    // text when its editor opens again.
    void showTyped(const QString &text);

    // The time of a text "h:mm" or "hh:mm" (hours 0 to 23), blanks around it aside;
    // std::nullopt for any other text.
    static std::optional<QTime> readTime(const QString &text);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    // Qt's fixup would rewrite a text into its last time; a refused text is left as typed.
    void fixup(QString &input) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Part { Hours, Minutes };

    void setUp();
    // The text is a time of the range.
    bool accepts(const QString &text) const;
    // The part the cursor stands in; the whole text selected, the part last clicked.
    Part partToStep() const;
    // A text the installer typed that is no time of the range, to be put back after Qt
    // has written the field's time over it.
    std::optional<QString> heldText() const;
    void restore(const std::optional<QString> &held);
    // Lets Qt handle an event that ends in writing the field's time into the text (leaving,
    // hiding, showing, the window losing the focus), and puts a typed text back after it.
    void keepingTypedText(const std::function<void()> &qtHandles);

    Part m_part = Part::Hours;
};
