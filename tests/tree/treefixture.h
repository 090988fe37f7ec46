#pragma once

// Small fixtures of the property-tree tests: the rows as text, a row found by its labels,
// and an in-place edit driven the way the view drives it (open, change, commit, close).

#include "model/panelparameter.h"
#include "tree/viewtree.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QCoreApplication>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QVariant>

namespace TreeFixture {

inline Panel_S panel(int type, int width = 480, int height = 272)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

// The property tree with the view's index lookup opened up for the tests.
class ProbeTree : public ViewTree
{
public:
    explicit ProbeTree(const Panel_S &panel) : ViewTree(nullptr, panel) {}
    using QTreeWidget::indexFromItem;
};

inline bool shown(const QTreeWidgetItem *row)
{
    for (; row; row = row->parent()) {
        if (row->isHidden())
            return false;
    }
    return true;
}

// One line per row a person sees, indented by depth: "label = value", and " *" when the
// value can be edited in place.
inline void outlineOf(const QTreeWidgetItem *row, int depth, QStringList &lines)
{
    if (row->isHidden())
        return;
    QString line = QString(depth * 2, QLatin1Char(' ')) + row->text(0);
    if (!row->text(1).isEmpty())
        line += QStringLiteral(" = ") + row->text(1);
    if (row->flags() & Qt::ItemIsEditable)
        line += QStringLiteral(" *");
    lines << line;
    for (int i = 0; i < row->childCount(); ++i)
        outlineOf(row->child(i), depth + 1, lines);
}

inline QStringList outline(const QTreeWidget &tree)
{
    QStringList lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        outlineOf(tree.topLevelItem(i), 0, lines);
    return lines;
}

inline QTreeWidgetItem *findIn(QTreeWidgetItem *row, const QStringList &path, int depth)
{
    if (row->text(0) != path.at(depth))
        return nullptr;
    if (depth + 1 == path.size())
        return row;
    for (int i = 0; i < row->childCount(); ++i) {
        if (QTreeWidgetItem *found = findIn(row->child(i), path, depth + 1))
            return found;
    }
    return nullptr;
}

// The first row whose labels from the top are the path.
inline QTreeWidgetItem *row(const QTreeWidget &tree, const QStringList &path)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        if (QTreeWidgetItem *found = findIn(tree.topLevelItem(i), path, 0))
            return found;
    }
    return nullptr;
}

// Opens the column-1 editor of a row; null when the row has none.
inline QWidget *openEditor(ProbeTree &tree, QTreeWidgetItem *row)
{
    tree.setCurrentItem(row, 1);
    tree.editItem(row, 1);
    return tree.indexWidget(tree.indexFromItem(row, 1));
}

// Sets what an editor of a row or a field of a dialog shows: a choice by its position, a
// number by its value. False when the editor is neither or does not take the value.
inline bool setField(QWidget *field, int value)
{
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        box->setCurrentIndex(value);
        return box->currentIndex() == value;
    }
    if (auto *box = qobject_cast<QSpinBox *>(field)) {
        box->setValue(value);
        return box->value() == value;
    }
    return false;
}

// A list of values as text, for a readable comparison of what a record holds.
inline QStringList texts(const QVariant &values)
{
    QStringList result;
    for (const QVariant &value : values.toList())
        result << value.toString();
    return result;
}

// Commits and closes the editor as the view does when the editor loses the focus.
inline void commit(ProbeTree &tree, QWidget *editor)
{
    QAbstractItemDelegate *delegate = tree.itemDelegateForColumn(1);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The shipped catalogue, so the items find their pictures and sizes.
inline void useShippedCatalogue()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance()->setPanel(panel(0));
}

// Lets the queued refresh and messages of a commit run.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace TreeFixture
