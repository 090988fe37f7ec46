/*
 * Reaches a row's bound fields at each use, with a set resolver taking precedence over the pointer
 * given at construction. data() answers three column-1 roles: refusal, a copy of the editor
 * carrying the range as it stands now, and the int field's value. Every other column and role goes
 * to QTreeWidgetItem.
 */
#include "tree/treewidgetitem.h"

int lastEditorValue = 0;

TreeWidgetItem::TreeWidgetItem(const QStringList &texts, int *intField, QString *textField,
                               const QString &kind)
    : QTreeWidgetItem(texts, QTreeWidgetItem::Type)
    , m_int_ptr(intField)
    , m_string_ptr(textField)
    , m_kind(kind)
{
}

int *TreeWidgetItem::intField() const
{
    return m_intResolver ? m_intResolver() : m_int_ptr;
}

QString *TreeWidgetItem::textField() const
{
    return m_textResolver ? m_textResolver() : m_string_ptr;
}

void TreeWidgetItem::afterWrite() const
{
    if (m_afterWrite)
        m_afterWrite();
}

bool TreeWidgetItem::isRefused() const
{
    const int *field = intField();
    if (!m_rangeResolver || !field)
        return false;
    const FieldRanges::Range range = m_rangeResolver();
    // Both ends are inclusive: with a range of 0 to 1, a value of 2 is refused.
    return *field < range.minimum || *field > range.maximum;
}

void TreeWidgetItem::takeOver(const TreeWidgetItem &built)
{
    *this = built;
    emitDataChanged();
}

QVariant TreeWidgetItem::data(int column, int role) const
{
    if (column == 1 && role == RowEditor::RefusedRole)
        return isRefused();
    if (column == 1 && role == RowEditor::EditorRole) {
        // A read-only row offers no editor even when it holds one.
        if (m_editor.kind == RowEditor::None || !(flags() & Qt::ItemIsEditable))
            return QVariant();
        RowEditor editor = m_editor;
        if (m_rangeResolver)
            editor.range = m_rangeResolver();
        return QVariant::fromValue(editor);
    }
    if (column == 1 && role == RowEditor::FieldValueRole) {
        const int *field = intField();
        return field ? QVariant(*field) : QVariant();
    }
    return QTreeWidgetItem::data(column, role);
}
