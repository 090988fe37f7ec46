#pragma once

// Whether a window shows its texts whole: walks the window's widget tree and names every
// label, button, check box, radio button, group title, tab, list or header entry, combo
// item and read-only field whose text needs more room than its widget has, and every
// widget that lies outside the visible part of its parent. Every tab of a tab widget and
// every page of a stacked widget is shown in turn, so a window is walked whole with one call.

#include <QStringList>

class QWidget;

namespace Testing {

// Lets pending layout requests, resizes and deferred deletions run.
void settleLayouts();

// The problems of the window as it stands, one line each: where (object names from the
// window down), what (the text) and by how much. Empty when everything fits.
QStringList fitProblems(QWidget *window);

} // namespace Testing
