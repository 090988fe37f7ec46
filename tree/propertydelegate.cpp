#include "tree/propertydelegate.h"

#include "fields/decimalbox.h"
#include "fields/fieldcheck.h"
#include "fields/fieldmark.h"
#include "fields/numberbox.h"
#include "fields/numberfield.h"
#include "fields/textfield.h"
#include "fields/wheelguard.h"
#include "model/busformat.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "tree/roweditor.h"
#include "tree/treewidgetitem.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace {

// Set once the person changed the editor; a commit of an untouched editor writes nothing.
const char TouchedProperty[] = "propertyTouched";
// The row the editor edits, for the keys that end the edit.
const char IndexProperty[] = "propertyIndex";
// Set while a refusal of the editor's text waits for the event loop.
const char RefusalProperty[] = "propertyRefusal";

RowEditor rowEditor(const QModelIndex &index)
{
    return index.data(RowEditor::EditorRole).value<RowEditor>();
}

void touch(QWidget *editor)
{
    editor->setProperty(TouchedProperty, true);
}

bool touched(const QWidget *editor)
{
    return editor->property(TouchedProperty).toBool();
}

// A choice list as wide as its widest choice, also where the value column is narrower: the
// list draws its choices as the style's menu entries, check mark column included, and one
// as narrow as the column cut "2 Byte(vorzeichenbehaftet)" in the middle.
void fitChoiceList(QComboBox *box)
{
    QAbstractItemView *list = box->view();
    const QFontMetrics metrics = list->fontMetrics();
    QStyleOptionMenuItem entry;
    entry.initFrom(list);
    entry.menuItemType = QStyleOptionMenuItem::Normal;
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        const int width = metrics.horizontalAdvance(box->itemText(i));
        if (width > widest) {
            widest = width;
            entry.text = box->itemText(i);
        }
    }
    const QSize entrySize =
        box->style()->sizeFromContents(QStyle::CT_MenuItem, &entry, QSize(widest, metrics.height()), box);
    list->setMinimumWidth(entrySize.width() + 2 * list->frameWidth()
                          + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
}

// A spin box is touched by any key that changes its text: its value follows only once the
// editor is left, and a refused number never becomes its value.
void touchOnTyping(QAbstractSpinBox *box)
{
    if (auto *text = box->findChild<QLineEdit *>())
        QObject::connect(text, &QLineEdit::textEdited, box, [box] { touch(box); });
}

} // namespace

PropertyDelegate::PropertyDelegate(QObject *parent, const Panel_S &panel)
    : QItemDelegate(parent)
    , m_panel(panel)
{
}

QWidget *PropertyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    QWidget *editor = editorFor(parent, index);
    if (editor)
        editor->setProperty(IndexProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    return editor;
}

QWidget *PropertyDelegate::editorFor(QWidget *parent, const QModelIndex &index) const
{
    const RowEditor editor = rowEditor(index);
    qCDebug(lcTree) << "createEditor" << index.siblingAtColumn(0).data().toString() << editor.kind;
    QWidget *widget = nullptr;
    switch (editor.kind) {
    case RowEditor::None:
        return nullptr;
    case RowEditor::Text: {
        auto *edit = new QLineEdit(parent);
        connect(edit, &QLineEdit::textEdited, edit, [edit] { touch(edit); });
        return edit;
    }
    case RowEditor::KnxAddress:
        widget = addressEdit(parent, TextField::KnxGroupAddress);
        break;
    case RowEditor::Rs485Address:
        widget = addressEdit(parent, TextField::Rs485DeviceAddress);
        break;
    case RowEditor::Rs485Function: {
        auto *edit = addressEdit(parent, TextField::Rs485FunctionCode);
        edit->setPlaceholderText(BusFormat::rs485FunctionPlaceholder());
        widget = edit;
        break;
    }
    case RowEditor::Choice: {
        auto *box = new QComboBox(parent);
        box->addItems(editor.offeredChoices());
        fitChoiceList(box);
        connect(box, &QComboBox::currentIndexChanged, box, [box] { touch(box); });
        Fields::guardWheel(box);
        return box;
    }
    case RowEditor::Number: {
        auto *box = new NumberBox(parent);
        box->setRange(editor.range.minimum, editor.range.maximum);
        box->setSuffix(editor.suffix);
        connect(box, &QSpinBox::valueChanged, box, [box] { touch(box); });
        touchOnTyping(box);
        return box;
    }
    case RowEditor::Tenths: {
        auto *box = new DecimalBox(parent);
        // The editor starts from the field, never from the row's text, so a second edit
        // reads the same number whatever the desktop's locale and the interface language.
        box->setLocale(QLocale::c());
        box->setDecimals(1);
        box->setSingleStep(0.1);
        box->setRange(editor.range.minimum / 10.0, editor.range.maximum / 10.0);
        box->setSuffix(editor.suffix);
        connect(box, &QDoubleSpinBox::valueChanged, box, [box] { touch(box); });
        touchOnTyping(box);
        return box;
    }
    }
    auto *edit = static_cast<QLineEdit *>(widget);
    connect(edit, &QLineEdit::textEdited, edit, [edit] { touch(edit); });
    return edit;
}

void PropertyDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const RowEditor row = rowEditor(index);
    const QVariant field = index.data(RowEditor::FieldValueRole);
    const int value = field.isValid() ? field.toInt() : index.data(Qt::EditRole).toString().toInt();
    QSignalBlocker blocker(editor);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        int position = value;
        if (position < 0 || position >= combo->count())
            position = row.fallback < combo->count() ? row.fallback : -1;
        combo->setCurrentIndex(position);
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        Fields::showStoredNumber(spin, value);
    } else if (auto *decimal = qobject_cast<QDoubleSpinBox *>(editor)) {
        Fields::showStoredNumber(decimal, value / 10.0);
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
    }
    editor->setProperty(TouchedProperty, false);
}

void PropertyDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    if (!touched(editor))
        return;
    const RowEditor row = rowEditor(index);
    const Fields::Refusal refused = refusal(editor, index);
    if (!refused.text.isEmpty()) {
        refuse(refused.title, refused.text);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Nothing current: keep what the field holds.
        if (combo->currentIndex() < 0)
            return;
        lastEditorValue = combo->currentIndex();
        model->setData(index, row.textOf(lastEditorValue), Qt::EditRole);
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        lastEditorValue = spin->value();
        model->setData(index, row.textOf(lastEditorValue), Qt::EditRole);
    } else if (auto *decimal = qobject_cast<QDoubleSpinBox *>(editor)) {
        lastEditorValue = qRound(decimal->value() * 10.0);
        model->setData(index, row.textOf(lastEditorValue), Qt::EditRole);
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        const QString typed = edit->text();
        QString stored = typed;
        switch (row.kind) {
        case RowEditor::KnxAddress:
            stored = BusFormat::storedKnxAddress(typed);
            break;
        case RowEditor::Rs485Address:
            stored = BusFormat::storedRs485Address(typed);
            break;
        case RowEditor::Rs485Function:
            stored = BusFormat::storedRs485Function(typed);
            break;
        default:
            break;
        }
        qCDebug(lcTree) << "commit" << stored;
        model->setData(index, stored, Qt::EditRole);
    }
}

void PropertyDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QItemDelegate::paint(painter, option, index);
    if (!index.data(RowEditor::RefusedRole).toBool())
        return;
    // The frame a refused field wears (fields/fieldmark.h).
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(220, 0, 0), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 3, 3);
    painter->restore();
}

Fields::Refusal PropertyDelegate::refusal(QWidget *editor, const QModelIndex &index)
{
    if (!touched(editor))
        return {};
    // The field check of every form, naming the row: a refused text never reaches the field.
    return Fields::refusal(editor, index.siblingAtColumn(0).data().toString());
}

QModelIndex PropertyDelegate::editedIndex(const QWidget *editor)
{
    return editor ? QModelIndex(editor->property(IndexProperty).value<QPersistentModelIndex>()) : QModelIndex();
}

bool PropertyDelegate::markRefusal(QWidget *editor)
{
    if (editor->property(RefusalProperty).toBool())
        return false;
    editor->setProperty(RefusalProperty, true);
    return true;
}

bool PropertyDelegate::takeRefusalMark(QWidget *editor)
{
    const bool marked = editor->property(RefusalProperty).toBool();
    editor->setProperty(RefusalProperty, false);
    return marked;
}

QString PropertyDelegate::wayOn()
{
    return tr("To go on, put the value right, or press Escape in the row to give up the typed value.");
}

void PropertyDelegate::refuseInPlace(QWidget *editor, QWidget *window, const Fields::Refusal &refused)
{
    editor->setProperty(RefusalProperty, false);
    FieldMark::set(editor, true);
    editor->setFocus(Qt::OtherFocusReason);
    // Whatever asked for something else (a key in the row, a click on the page, a command)
    // hears why the row holds it and how to go on from there.
    const QString text = refused.text + QStringLiteral("\n\n") + wayOn();
    // A right-click is held like any click: the menu it opened closes, as a message box shown
    // over it would close it, also where the message is not a window of its own.
    while (QWidget *menu = QApplication::activePopupWidget()) {
        if (!menu->close())
            break;
    }
    // A message box takes the activation from the window, and an editor that loses it
    // commits and closes: its text would be refused a second time and lost. The delegate
    // stops watching the editor while the message is shown.
    QPointer<QWidget> open = editor;
    QPointer<PropertyDelegate> watcher = this;
    editor->removeEventFilter(this);
    Platform::messages().information(window, refused.title, text);
    if (open && watcher)
        open->installEventFilter(watcher);
}

bool PropertyDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Return, Enter and Tab would commit and close the editor: a text the row refuses
    // would be gone with its message. The editor stays open with the text instead, so the
    // installer puts it right where it stands.
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const auto index = editor->property(IndexProperty).value<QPersistentModelIndex>();
            const Fields::Refusal refused = index.isValid() ? refusal(editor, index) : Fields::Refusal();
            if (!refused.text.isEmpty()) {
                qCDebug(lcTree) << "refused at" << key << refused.text;
                refuseInPlace(editor, editor->window(), refused);
                return true;
            }
        }
    }
    return QItemDelegate::eventFilter(object, event);
}

QLineEdit *PropertyDelegate::addressEdit(QWidget *parent, int rule)
{
    auto *edit = new QLineEdit(parent);
    TextField::attach(edit, TextField::Rule(rule));
    return edit;
}

void PropertyDelegate::refuse(const QString &title, const QString &text) const
{
    qCDebug(lcTree) << "refused:" << text;
    // The commit is still on the stack (and may have come from a focus change): the box
    // waits for the event loop, with the tree as its parent if the tree is still there.
    QPointer<QWidget> owner = qobject_cast<QWidget *>(parent());
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner, title, text] { Platform::messages().information(owner.data(), title, text); },
        Qt::QueuedConnection);
}
