#pragma once

// Text typed into an in-place editor (a page name in the page list, an address or value in
// the property tree) is part of the project before Return is pressed: every command that
// writes, replaces or ends the project first has the open editors commit it, so the save
// writes it and the unsaved mark and the close question see it.

class QWidget;

namespace OpenEditors {

// Commits the editor open in each item view of the window and of its docks, floating ones
// too (not in the windows it opened), and closes it, as Return does. At an editor whose
// delegate refuses its text, nothing more is committed: that editor stays open with the
// text, framed, with the focus, and the delegate's refusal, naming the field and saying how
// to go on (put the value right, or Escape in the row), is shown over the window; false
// then. *committed tells whether an editor gave its text.
bool commit(QWidget *window, bool *committed = nullptr);

// Closes the editor open in each item view of the window and of its docks without
// committing it, as a window that is being destroyed must: an editor that loses its focus
// commits otherwise.
void discard(QWidget *window);

} // namespace OpenEditors
