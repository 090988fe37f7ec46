/*
 * Finds the fields of a window that are in use, checks them in focus order and, at the first
 * refusal, reveals, frames and focuses that field and shows one message naming it. Each field is
 * asked through TextField, NumberField or CheckedField whether its text is accepted. acceptShown
 * commits the accepted numbers first, then accept walks the fields. A field's name comes from its
 * layouts: its buddy label or the label beside it in a form, grid or box, a section label over it,
 * and the titles of the group boxes, tabs and pages around it.
 */
#include "fields/fieldcheck.h"

#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "fields/numberfield.h"
#include "fields/textfield.h"
#include "platform/logging.h"
#include "platform/platform.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// A widget counts as a field when any of the three field kinds claims it; every other widget is
// passed over by the check.
bool isField(QWidget *widget)
{
    return TextField::of(widget) || NumberField::of(widget) || Fields::CheckedField::of(widget);
}

// A page of a page stack (a tab's page too) is hidden while another page is on show; the
// form has not hidden it.
bool isStackPage(const QWidget *widget)
{
    auto *stack = qobject_cast<const QStackedWidget *>(widget->parentWidget());
    return stack && stack->indexOf(widget) >= 0;
}

// Walks from the field up to the window. A disabled field, or a hidden field or ancestor that is
// no stack page, is out of use; a page not on show still counts, so a refused field on another tab
// is still found.
bool inUse(QWidget *field, const QWidget *window)
{
    if (!field->isEnabled())
        return false;
    for (const QWidget *w = field; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && !isStackPage(w))
            return false;
    }
    return true;
}

// A label's text as a name: no mnemonic, no markup, one line.
QString cleanLabel(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // A doubled ampersand is parked as \x01 while the single mnemonic ampersands are removed, then
    // turned back into one literal ampersand: "&Save && exit" becomes "Save & exit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    // Closing colons, and the dashes some group titles wear on both sides, are no part of
    // the name.
    static const QRegularExpression decoration(QStringLiteral("^[-\\s]+|[-:;\\s\\x{FF1A}]+$"));
    // Example: "-- Times --" loses both dashed ends and gives "Times", and "Address:" gives
    // "Address".
    return text.remove(decoration);
}

QLabel *labelOf(const QLayoutItem *item)
{
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

// The layout, under root, that holds the item directly.
QLayout *holderOf(QLayout *root, const QLayoutItem *item)
{
    // Depth-first through the nested layouts; a widget item has no layout, so the call made for it
    // ends at the null check.
    if (!root)
        return nullptr;
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem *child = root->itemAt(i);
        if (child == item)
            return root;
        if (QLayout *found = holderOf(child->layout(), item))
            return found;
    }
    return nullptr;
}

// The same search, matching an item by its widget; null when the field is in no layout under root.
QLayoutItem *itemOf(QLayout *root, const QWidget *widget)
{
    if (!root)
        return nullptr;
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem *child = root->itemAt(i);
        if (child->widget() == widget)
            return child;
        if (QLayoutItem *found = itemOf(child->layout(), widget))
            return found;
    }
    return nullptr;
}

bool isRow(const QBoxLayout *box)
{
    return box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
}

struct Placing
{
    QLabel *label = nullptr;
    QLabel *section = nullptr; // a label over the rows of a grid, spanning its columns
};

// The label beside an item in the layout that holds it: a form's label, a grid's nearest
// label to the left in the row, a row's label before it.
Placing labelBeside(QLayout *holder, QLayoutItem *item)
{
    Placing found;
    if (auto *form = qobject_cast<QFormLayout *>(holder)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(form->indexOf(item), &row, &role);
        // Only an item in the field role is named by its row's label; label-role and spanning
        // items get none.
        if (row >= 0 && role == QFormLayout::FieldRole)
            found.label = labelOf(form->itemAt(row, QFormLayout::LabelRole));
    } else if (auto *grid = qobject_cast<QGridLayout *>(holder)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
        // Looks left cell by cell until a label is found, so a button between the label and the
        // field is passed over.
        for (int c = column - 1; c >= 0 && !found.label; --c)
            found.label = labelOf(grid->itemAtPosition(row, c));
        // Looks up column 0 for the nearest label spanning at least two columns; single-column
        // labels there are row labels, and the search goes on past them.
        for (int r = row - 1; r >= 0 && !found.section; --r) {
            QLayoutItem *above = grid->itemAtPosition(r, 0);
            if (!labelOf(above))
                continue;
            int ar = 0, ac = 0, ars = 0, acs = 0;
            grid->getItemPosition(grid->indexOf(above), &ar, &ac, &ars, &acs);
            if (acs >= 2)
                found.section = labelOf(above);
        }
    } else if (auto *box = qobject_cast<QBoxLayout *>(holder)) {
        if (isRow(box)) {
            for (int i = box->indexOf(item) - 1; i >= 0 && !found.label; --i)
                found.label = labelOf(box->itemAt(i));
        } else if (auto *row = qobject_cast<QBoxLayout *>(box->parent()); row && isRow(row)) {
            // Two columns side by side, the labels in one and the fields in the next, row for
            // row, as some forms are drawn.
            const int at = box->indexOf(item);
            // Each earlier column of the row is asked for its item at the field's index; a shorter
            // column gives a null item and so no label.
            for (int i = row->indexOf(box) - 1; i >= 0 && !found.label; --i) {
                if (QLayout *column = row->itemAt(i)->layout())
                    found.label = labelOf(column->itemAt(at));
            }
        }
    }
    return found;
}

// A label standing over the rows of a field in a column of their own names them as a
// section does: the "Setting" and "Status" halves of an object share their row labels.
QLabel *headingOf(QLayout *root, QLayout *rows)
{
    // Only rows lying in a column have a heading: the item just above them, if it is a label. Rows
    // that come first have none.
    auto *column = qobject_cast<QBoxLayout *>(holderOf(root, rows));
    if (!column || isRow(column))
        return nullptr;
    const int at = column->indexOf(rows);
    return at > 0 ? labelOf(column->itemAt(at - 1)) : nullptr;
}

Placing placingOf(QWidget *field)
{
    Placing found;
    // Every label of the window is scanned, and the last one whose buddy is the field wins; a
    // buddy label makes the layout walk below skip its search for a label.
    const QList<QLabel *> labels = field->window()->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->buddy() == field)
            found.label = label;
    }
    QWidget *holderWidget = field->parentWidget();
    QLayout *root = holderWidget ? holderWidget->layout() : nullptr;
    QLayoutItem *item = itemOf(root, field);
    // A field sharing a cell with a button: the label beside that cell counts.
    while (item && !found.label) {
        QLayout *holder = holderOf(root, item);
        if (!holder)
            break;
        const Placing beside = labelBeside(holder, item);
        found.label = beside.label;
        if (!found.section)
            found.section = beside.section;
        if (found.label && !found.section)
            found.section = headingOf(root, holder);
        // Climbs one layout outward, the holder standing in as the item (a QLayout is a
        // QLayoutItem), until a label is found or the root has been asked.
        item = holder == root ? nullptr : static_cast<QLayoutItem *>(holder);
    }
    return found;
}

// The titles around a field, from the outside in.
QStringList surroundingsOf(QWidget *field, const QLabel *section)
{
    QStringList titles;
    if (section)
        titles << cleanLabel(section->text());
    for (QWidget *w = field->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto *box = qobject_cast<QGroupBox *>(w))
            titles << cleanLabel(box->title());
        if (!isStackPage(w))
            continue;
        // A tab's page sits in the tab widget's inner stack, so the tab widget is two parents up;
        // a page of a bare stack is named by its window title.
        auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(w) >= 0)
            titles << cleanLabel(tabs->tabText(tabs->indexOf(w)));
        else
            titles << cleanLabel(w->windowTitle());
    }
    // Untitled boxes and pages leave empty strings, which are dropped here. After reversing,
    // std::unique drops a title that the next level in repeats, such as a group box titled as its
    // tab.
    titles.removeAll(QString());
    std::reverse(titles.begin(), titles.end());
    titles.erase(std::unique(titles.begin(), titles.end()), titles.end());
    return titles;
}

// A field in a table's cell is named by its column's header and its row.
QString tableCellLabel(QWidget *field)
{
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (!view || !view->model())
            continue;
        // The field's centre is mapped into the nearest item view's viewport to find its cell. The
        // first ancestor view with a model decides, and rows are counted from 1 in the name.
        const QModelIndex index = view->indexAt(field->mapTo(view->viewport(), field->rect().center()));
        if (!index.isValid())
            return QString();
        const QString header = cleanLabel(view->model()->headerData(index.column(), Qt::Horizontal).toString());
        // An untitled column gives an empty name, so fieldName falls back to the accessible name.
        return header.isEmpty() ? QString() : FieldTexts::tableCell(header, index.row() + 1);
    }
    return QString();
}

void focusOn(QWidget *field)
{
    // The text is selected as well, so that typing replaces the refused text.
    field->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *box = qobject_cast<QAbstractSpinBox *>(field))
        box->selectAll();
}

} // namespace

namespace Fields {

CheckedField *CheckedField::of(QObject *widget)
{
    // CheckedField is no QObject, so qobject_cast cannot reach it; dynamic_cast crosses from the
    // widget to this second base.
    return dynamic_cast<CheckedField *>(widget);
}

QList<QWidget *> shownFields(QWidget *window)
{
    // Numbers each widget by its place in the focus chain, starting at the window and stopping
    // when the chain comes round to it again.
    QHash<const QWidget *, int> order;
    int position = 0;
    QWidget *w = window;
    do {
        order.insert(w, position++);
        w = w->nextInFocusChain();
    } while (w && w != window);

    QList<QWidget *> fields;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        // Children that belong to another top-level window under this one are left out.
        if (child->window() == window->window() && isField(child) && inUse(child, window))
            fields << child;
    }
    // Fields outside the focus chain get the position past the end and sort last; the stable sort
    // keeps findChildren's order among them.
    std::stable_sort(fields.begin(), fields.end(), [&order, position](const QWidget *a, const QWidget *b) {
        return order.value(a, position) < order.value(b, position);
    });
    return fields;
}

Refusal refusal(QWidget *field, const QString &label)
{
    // A given label is cleaned and used with no surroundings; an empty one falls back to the name
    // read from the form.
    const auto nameOf = [field, &label] {
        return label.isEmpty() ? fieldName(field) : FieldTexts::fieldName({}, cleanLabel(label));
    };
    if (TextField *text = TextField::of(field)) {
        if (text->isAccepted())
            return {};
        return {text->title(), text->problem(nameOf()) + QLatin1Char('\n') + text->ruleText()};
    }
    if (NumberField *number = NumberField::of(field)) {
        // takeText both tests and commits, so an accepted number becomes the box's value right
        // here.
        if (number->takeText())
            return {};
        const QString typed = number->typedNumber();
        const QString name = nameOf();
        // A box left empty gets its own message instead of the refused-number one.
        const QString problem = typed.isEmpty() ? FieldTexts::emptyField(name) : FieldTexts::numberRefused(name, typed);
        return {FieldTexts::numberTitle(), problem + QLatin1Char('\n') + number->ruleText()};
    }
    if (CheckedField *checked = CheckedField::of(field))
        return checked->takeText() ? Refusal{} : checked->refusal(nameOf());
    return {};
}

bool accept(QWidget *window, const QList<QWidget *> &fields)
{
    QSet<QWidget *> checked;
    for (QWidget *field : fields) {
        if (!field || checked.contains(field))
            continue;
        checked.insert(field);
        const Refusal refused = refusal(field);
        if (refused.text.isEmpty())
            continue;
        qCDebug(lcFields) << "refused" << field->objectName();
        // The field is revealed before it is framed and focused, so the focus lands on a field on
        // show. The loop returns at the first refusal, so only one message appears.
        reveal(field);
        FieldMark::set(field, true);
        focusOn(field);
        Platform::messages().information(window, refused.title, refused.text);
        return false;
    }
    return true;
}

bool acceptShown(QWidget *window, const QList<QWidget *> &alsoHidden)
{
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        // Enabled boxes are taken even when hidden; refused numbers stay as typed, for accept() to
        // report.
        NumberField *number = NumberField::of(child);
        if (number && child->isEnabled() && number->isAccepted())
            number->takeText();
    }
    // The given fields come first, so a hidden field the dialog insists on is checked before the
    // shown ones; a field in both lists is checked once.
    return accept(window, alsoHidden + shownFields(window));
}

QString fieldName(QWidget *field)
{
    const Placing placing = placingOf(field);
    // Falls back in turn to the table cell's column header and row, then to the accessible name.
    QString label = placing.label ? cleanLabel(placing.label->text()) : QString();
    if (label.isEmpty())
        label = tableCellLabel(field);
    if (label.isEmpty())
        label = cleanLabel(field->accessibleName());
    QStringList surroundings = surroundingsOf(field, placing.section);
    // The innermost title is dropped when it equals the label, so the same word is not named
    // twice.
    if (!surroundings.isEmpty() && surroundings.last() == label)
        surroundings.removeLast();
    return FieldTexts::fieldName(surroundings, label);
}

void reveal(QWidget *field)
{
    for (QWidget *w = field; w && !w->isWindow(); w = w->parentWidget()) {
        if (isStackPage(w)) {
            // isStackPage has checked that the parent is a QStackedWidget, so the static cast
            // holds; a tab widget would be that stack's parent.
            auto *stack = static_cast<QStackedWidget *>(w->parentWidget());
            auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
            if (tabs && tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
            else if (stack->indexOf(w) >= 0)
                stack->setCurrentWidget(w);
        } else if (w->isHidden()) {
            // A row a mode hid: its stored text is refused, so it is shown to be put right.
            w->show();
        }
    }
    const Placing placing = placingOf(field);
    // The row label and section label that a mode hid are shown too, so the name in the message
    // can be found on screen.
    for (QLabel *label : {placing.label, placing.section}) {
        if (label && label->isHidden())
            label->show();
    }
    // Every scroll area around the field, nested ones included, scrolls to it. This comes last,
    // once its pages and rows are on show.
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w))
            area->ensureWidgetVisible(field);
    }
}

} // namespace Fields
