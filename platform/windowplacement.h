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

// The width a title bar needs to show the window's title whole: the title beside the
// window's icon and its three title buttons. The window manager draws the bar in its own
// font, which follows the desktop's locale: the title is measured in bold in the widest of
// the application font, the desktop's title font and the proportional Chinese fonts at the
// larger of the two sizes, so a title shows whole under any desktop locale.
int titleBarWidth(const QWidget *window);

// Makes the window at least as wide as its title bar needs: a window of a fixed width is
// fixed at the wider width. Returns how much wider it became. centreOverOwner() does it
// before it places the window. A window as wide as the most any font can need for the title
// loads no font to measure it and is not held to any width for it; once it is made narrower
// than that, the watch of keepTitlesWhole() measures the title and keeps what it needs.
int makeRoomForTitle(QWidget *window);

// Keeps every window of the program with a title bar wide enough for it from its first show
// on, also once its layout changes its size or its title changes: a window placed before it
// was shown grows on both sides. Installed once for the application; the main window does.
void keepTitlesWhole();

} // namespace Platform
