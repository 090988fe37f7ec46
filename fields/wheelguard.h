#pragma once

// The mouse wheel scrolls a form; it does not edit what it passes over. The spin boxes
// (time edits too) and combo boxes under a root take wheel events only while they have the
// focus, and take the focus by click or Tab only (Qt::StrongFocus); without the focus the
// wheel goes on to the scroll area around them. The root is covered again each time it is
// shown, so rows made after the call are covered too; rows added to a shown form call
// guardWheel() on their container. NumberBox and DecimalBox guard themselves.

class QWidget;

namespace Fields {

void guardWheel(QWidget *root);

} // namespace Fields
