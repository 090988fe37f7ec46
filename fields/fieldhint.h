#pragma once

// The form a field asks for, shown at once beside the field when a character the form never
// holds is typed. A tooltip put below the field lay over the next field or OK: the click
// meant for that control went to the tooltip, which only closed, the focus stayed and the
// next address typed was added to the first field. This hint never covers a control and
// never takes a click:
// - it lets every press through to whatever lies under it (a window transparent for input,
//   a widget transparent for the mouse);
// - it is placed only where it covers nothing: in free space of the field's window near the
//   field, else beside the window on the screen where no window of the program that takes
//   input lies, else in free space anywhere in the window; with no such place it is not
//   shown (the frame and the tooltip of the field still state the form);
// - it is placed again when the field or its window moves or changes size, and goes when
//   the field loses the focus, is hidden or disabled, when the text could pass again and
//   after a while.
// Free space is what nothing to look at or click occupies, with a little margin around
// each: not the field itself, nor a visible field, button, label, slider, menu bar, tab bar,
// title of a group box or dock, the rows of a list or tree or the items of a page view (the
// empty background of a view below or around them is free).

#include <QLabel>
#include <QPointer>
#include <QTimer>

class FieldHint : public QLabel
{
    Q_OBJECT

public:
    // Shows the text beside the field, or moves the hint shown to the text.
    static void state(QWidget *field, const QString &text);
    // Takes the field's hint away, if one shows.
    static void withdraw(QWidget *field);
    // The hint of the field, shown or not; nullptr before one was first stated.
    static FieldHint *of(const QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FieldHint(QWidget *field);
    // Puts the hint where it covers nothing, or hides it where no such place is.
    void place();
    // Takes the hint away until its text is stated again.
    void retire();
    // The size of the hint no wider than `widest`.
    QSize sizeFor(int widest) const;

    QPointer<QWidget> m_field;
    QTimer m_expiry;
    int m_naturalWidth = 0;
    // From the text stated until it is withdrawn or the installer leaves the field; shown
    // only while a free place was found.
    bool m_stated = false;
};
