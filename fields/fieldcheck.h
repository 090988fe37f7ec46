#pragma once

// The check-and-report step of every OK, Ok and Save of the program. Its fields are line
// edits made TextFields (addresses, function codes, the password), the NumberBox and
// DecimalBox spin boxes and the CheckedFields of higher folders (the time fields). At the
// first field whose text is refused the check brings the field into view (choosing its tab
// or page, showing its row if a mode hid it), puts the focus on it, frames it and says in
// one message which field it is, by its label and the pages and boxes around it, what it
// holds and what it should hold. The record behind the window stays as it was: the caller
// goes on only when every field passed.

#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace Fields {

struct Refusal
{
    QString title;
    QString text; // empty: the field is accepted
};

// A kind of field of a folder above this one (the time fields) that the check finds, takes
// and names as it does the address fields and spin boxes: the field's widget inherits it.
class CheckedField
{
public:
    virtual ~CheckedField() = default;
    static CheckedField *of(QObject *widget);

    // An accepted text becomes the value, as leaving the field would make it; false, and
    // the field framed, when the text is refused.
    virtual bool takeText() = 0;
    // The refusal of the text shown, the field named as given.
    virtual Refusal refusal(const QString &name) const = 0;
};

// The fields of a window that are in use, in the window's focus order: enabled, and not
// hidden by the form itself (the pages of tabs and page stacks not on show count as shown).
QList<QWidget *> shownFields(QWidget *window);

// Checks the fields in the order given (a field twice is checked once). An accepted number
// becomes its box's value, as leaving the field would make it. At the first refused field:
// reveal(), the focus, one message over the window; false then.
bool accept(QWidget *window, const QList<QWidget *> &fields);
// What an OK runs: every accepted number of the window becomes its box's value first (a
// count may show or hide fields), then accept() over the given fields, which a dialog checks
// even where a mode hides them, and shownFields().
bool acceptShown(QWidget *window, const QList<QWidget *> &alsoHidden = {});

// The refusal of one field as accept() would show it, naming it by fieldName() or, where a
// form has no label for it (an editor in a tree row), by the name given; an empty text when
// it passes. An accepted number becomes its box's value.
Refusal refusal(QWidget *field, const QString &label = QString());

// The field's name in a message: see FieldTexts::fieldName(). The label is the one whose
// buddy the field is, or the one beside it in its form, grid or row; the surroundings are
// the titles of the group boxes, tabs and named pages (a page's window title) around it.
QString fieldName(QWidget *field);

// Brings the field into view: its tab or stacked page chosen, a hidden row (field and
// label) and hidden boxes around it shown, a scroll area scrolled to it.
void reveal(QWidget *field);

} // namespace Fields
