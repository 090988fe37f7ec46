#include "timing/scenetimedelegate.h"

#include "fields/numberbox.h"
#include "timing/scenetimemodel.h"
#include "timing/timefield.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

namespace {

// Set once the installer changed the editor; an untouched editor writes nothing (a spin box
// would write 63 for a stored 70).
const char TouchedProperty[] = "sceneTimeTouched";
// The cell an editor edits, and its value and refused text when the editor opened: edits
// reach the plan as they are typed, so Escape puts these back.
const char CellProperty[] = "sceneTimeCell";
const char OpenedValueProperty[] = "sceneTimeOpenedValue";
const char OpenedTextProperty[] = "sceneTimeOpenedText";

bool touched(const QObject *editor)
{
    return editor->property(TouchedProperty).toBool();
}

// An editor holding a start or scene number its field refuses.
bool holdsRefusedText(const QObject *editor)
{
    if (auto *time = qobject_cast<const TimeField *>(editor))
        return !time->isAccepted();
    NumberField *number = NumberField::of(const_cast<QObject *>(editor));
    return number && !number->isAccepted();
}

// A refused text is kept when the editor closes, so a key typed counts as a change.
void touchOnTyping(QWidget *editor)
{
    QObject::connect(editor->findChild<QLineEdit *>(), &QLineEdit::textEdited, editor,
                     [editor] { editor->setProperty(TouchedProperty, true); });
}

} // namespace

SceneTimeDelegate::SceneTimeDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *SceneTimeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = createCellEditor(parent, option, index);
    if (editor) {
        editor->setProperty(CellProperty, QVariant::fromValue(QPersistentModelIndex(index)));
        editor->setProperty(OpenedValueProperty, index.data(Qt::EditRole));
        editor->setProperty(OpenedTextProperty, index.data(SceneTimeModel::TypedTextRole));
    }
    return editor;
}

QWidget *SceneTimeDelegate::createCellEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &index) const
{
    switch (index.column()) {
    case SceneTimeModel::StartColumn: {
        auto *edit = new TimeField(parent);
        edit->setObjectName(QStringLiteral("timeEdit_start_%1").arg(index.row() + 1));
        edit->setTimeRange(index.data(SceneTimeModel::EarliestStartRole).toTime(),
                           index.data(SceneTimeModel::LatestStartRole).toTime());
        connect(edit, &TimeField::timeChanged, this, [this, edit] { commitTouched(edit); });
        touchOnTyping(edit);
        return edit;
    }
    case SceneTimeModel::SceneNumberColumn: {
        auto *box = new NumberBox(parent);
        box->setObjectName(QStringLiteral("spinBox_scene_number_%1").arg(index.row() + 1));
        box->setRange(0, SceneTimeModel::MaxSceneNumber);
        connect(box, &QSpinBox::valueChanged, this, [this, box] { commitTouched(box); });
        touchOnTyping(box);
        return box;
    }
    case SceneTimeModel::SceneNameColumn: {
        auto *edit = new QLineEdit(parent);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { commitTouched(edit); });
        return edit;
    }
    default:
        return nullptr;
    }
}

void SceneTimeDelegate::restoreOpened(QObject *editor) const
{
    const auto cell = editor->property(CellProperty).value<QPersistentModelIndex>();
    auto *model = qobject_cast<SceneTimeModel *>(const_cast<QAbstractItemModel *>(cell.model()));
    if (!model || !touched(editor))
        return;
    model->restoreCell(cell, editor->property(OpenedValueProperty), editor->property(OpenedTextProperty).toString());
}

void SceneTimeDelegate::commitTouched(QWidget *editor) const
{
    editor->setProperty(TouchedProperty, true);
    emit const_cast<SceneTimeDelegate *>(this)->commitData(editor);
}

void SceneTimeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The view hands the model's value back to the editor after each commit: an editor that
    // shows it already is left alone, with its cursor where the installer types.
    const QSignalBlocker blocker(editor);
    if (auto *time = qobject_cast<TimeField *>(editor)) {
        const QString typed = index.data(SceneTimeModel::TypedTextRole).toString();
        const QTime value = index.data(Qt::EditRole).toTime();
        if (!typed.isEmpty()) {
            time->showTyped(typed);
            time->setProperty(TouchedProperty, true);
        } else if (time->time() != value) {
            time->setTime(value);
        }
    } else if (auto *box = qobject_cast<NumberBox *>(editor)) {
        const QString typed = index.data(SceneTimeModel::TypedTextRole).toString();
        if (!typed.isEmpty()) {
            QLineEdit *text = box->findChild<QLineEdit *>();
            text->setText(typed);
            // Held as typed: the box puts it back whenever Qt would show its value instead.
            text->setModified(true);
            box->setProperty(TouchedProperty, true);
        } else if (!touched(box)) {
            box->setValue(index.data(Qt::EditRole).toInt());
        }
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        const QString value = index.data(Qt::EditRole).toString();
        if (edit->text() != value)
            edit->setText(value);
    }
}

void SceneTimeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!touched(editor))
        return;
    if (auto *time = qobject_cast<TimeField *>(editor)) {
        if (time->takeText())
            model->setData(index, time->time());
        else
            model->setData(index, time->text(), SceneTimeModel::TypedTextRole);
    } else if (auto *box = qobject_cast<NumberBox *>(editor)) {
        if (box->takeText()) {
            model->setData(index, box->value());
        } else {
            model->setData(index, box->findChild<QLineEdit *>()->text(), SceneTimeModel::TypedTextRole);
        }
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        model->setData(index, edit->text());
    }
}

void SceneTimeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index.data(SceneTimeModel::TypedTextRole).toString().isEmpty())
        return;
    // The frame a refused field wears (fields/fieldmark.h), around the cell.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(220, 0, 0), 2));
    painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 3, 3);
    painter->restore();
}

bool SceneTimeDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Escape gives the edit up, as in any table: Qt's own handling closes the editor without
    // a commit, but what was typed has reached the plan already.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
        restoreOpened(object);
    // Leaving a refused number keeps its editor: the text stays on show, framed, for Ok to
    // name; a message box taking the focus does not end it either. Qt's own handling of
    // Return and Tab would first put the box's last value back into the text.
    if (holdsRefusedText(object)) {
        if (event->type() == QEvent::FocusOut)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return false;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
