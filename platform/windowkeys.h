#pragma once

class QAbstractButton;
class QWidget;

namespace Platform {

// A plain window (a widget, not a dialog) has no Escape of its own. Escape anywhere in window
// that the widget with the focus leaves alone (an open list of a combo box takes it first)
// clicks cancel, as Escape leaves every dialog of the program.
void cancelOnEscape(QWidget *window, QAbstractButton *cancel);

} // namespace Platform
