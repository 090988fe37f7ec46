#pragma once

// A value the panel sends with the length of its own object must fit that length
// (FieldRanges::boundValues). A length changed in the property tree, by a dropped address or
// brought in with a pasted control can leave a value it cannot carry; the tree frames that
// value's row, and every save stops at it (whichever command asked for the save), until the
// value or the length is put right. A command that ends the project unsaved goes on. A save
// stops the same way at a curtain whose length is not the one its button type sends
// (ControlRules::Curtain): no window stores one, and the file would read back as another.

class PageEditWidget;
class QWidget;
class ViewTree;

namespace UnfitValues {

// Looks at the controls page by page, in the order of the page list. At the first that holds
// a value its length cannot carry, that page is shown, the control framed as a click frames
// it and its rows shown in the tree, the value's row current, and a message over the window
// names the page, the control and the row; false then. True when every value fits.
bool accept(PageEditWidget *pages, ViewTree *tree, QWidget *window);

} // namespace UnfitValues
