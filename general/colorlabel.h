#pragma once

#include <QColor>
#include <QLabel>

// The text-colour swatch of the common settings pages: a sunken label that reports every
// mouse-button release as onClicked().
class ColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ColorLabel(QWidget *parent = nullptr);

    // Shows a colour: its name as text over a background of the colour. An invalid colour
    // leaves the swatch as it was.
    void showColor(const QColor &color);
    // The colour dialog, opened for the page on the colour shown: the chosen colour shown
    // and its name ("#" and six lower-case hex digits) returned; empty when the user cancelled.
    QString chooseColor(QWidget *page);
    QColor color() const { return m_color; }

signals:
    void onClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_color;
};
