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

// The least width the window keeps for its title: what its title bar needs, at most the width
// its screen has room for. A title wider than the screen is shortened by the window manager;
// a window held wider than the screen would hide its own controls beyond the edge.
int titleWidthOnScreen(const QWidget *window);

// Makes the window at least as wide as titleWidthOnScreen(), and gives back what a longer
// title took before: a window whose title got shorter keeps only the least width its title,
// its layout and its own code need. A window of a fixed width is fixed at the wider width.
// Returns how much wider it became. centreOverOwner() does it before it places the window;
// from then on the window is watched as keepTitlesWhole() watches a shown one. A window as
// wide as the most any font can need for the title loads no font to measure it and is not
// held to any width for it; once it is made narrower than that, its watch measures the
// title and keeps what it needs.
int makeRoomForTitle(QWidget *window);

// Keeps every window of the program with a title bar as makeRoomForTitle() leaves it from its
// first show on, also once its layout changes its size, it moves to another screen or its
// title changes: a window placed before it was shown grows on both sides, one shown already
// to the right, and either is moved back onto its screen where it would stand out of it.
// Installed once for the application; the main window does.
void keepTitlesWhole();

} // namespace Platform
