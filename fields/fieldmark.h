#pragma once

// The red frame a field wears while its text is refused. It is drawn over the field by a
// child that lets the mouse through, not by a style sheet: a style sheet would change how a
// spin box draws its frame and buttons, and would lose the desktop style of the field.

#include <QWidget>

#include <functional>

class FieldMark : public QWidget
{
    Q_OBJECT

public:
    // Makes the field's frame, hidden. A field makes it when it is made: a frame made later,
    // in a focus change while the window closes, would be a child born into a dying window.
    // A field whose text is set without a word (a spin box given a value) tells by `passes`
    // whether its text passes: a text that passes never wears the frame.
    static void prepare(QWidget *field, std::function<bool()> passes = {});
    // Frames the field or takes its frame away.
    static void set(QWidget *field, bool refused);
    static bool isSet(const QWidget *field);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FieldMark(QWidget *field, std::function<bool()> passes);
    static FieldMark *of(const QWidget *field);
    bool shown() const;

    std::function<bool()> m_passes;
};
