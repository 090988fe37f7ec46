#pragma once

// Where a secondary window opens: centred over the window it belongs to, kept on that
// window's screen. Dialogs are made without a parent (they delete themselves and report
// through signals), so the window manager alone would put them anywhere, often at the edge
// of the screen far from the program.

class QWidget;

namespace Platform {

// Moves a top-level window that is about to be shown so that it stands centred over its
// owner. Without an owner, the window it belongs to is the modal window in front (a window
// opened from a setting dialog or the general settings), else the active window, else the
// program's main window. A window larger than the screen starts at the screen's corner.
void centreOverOwner(QWidget *window, const QWidget *owner = nullptr);

// The width a title bar needs to show the window's title whole: the title in the bold
// application font beside the window's icon and its three title buttons. The window manager
// draws the bar; this is the room such bars commonly take.
int titleBarWidth(const QWidget *window);

} // namespace Platform
