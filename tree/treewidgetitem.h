#pragma once

// A property row bound to one field of the shown control's live record: kind "int" rows
// write the number the editor chose, kind "text" rows their column-1 text.
//
// The field is reached through a resolver called at each use rather than through a pointer
// kept from the build: entries of a record's lists (custom telegrams, air-meter pages) may
// move when the list detaches, and a kept pointer would then write into a stale copy.

#include "tree/roweditor.h"

#include <QTreeWidgetItem>

#include <functional>

// The number the last committed combo or spin box chose, handed from a delegate to the
// tree's write-back within the one commit call (the delegate stores it, then sets the row
// text, whose itemChanged runs the write-back).
extern int lastEditorValue;

class TreeWidgetItem : public QTreeWidgetItem
{
public:
    TreeWidgetItem(const QStringList &texts, int *intField, QString *textField, const QString &kind);

    // The bound field now; null when the row has none of that type.
    int *intField() const;
    QString *textField() const;
    QString kind() const { return m_kind; }

    void setIntResolver(std::function<int *()> resolver) { m_intResolver = std::move(resolver); }
    void setTextResolver(std::function<QString *()> resolver) { m_textResolver = std::move(resolver); }

    // The editor of column 1; kind None leaves the row without one.
    void setEditor(const RowEditor &editor) { m_editor = editor; }
    const RowEditor &editor() const { return m_editor; }
    // A range that follows another field (a value limited by its object's length code).
    void setRangeResolver(std::function<FieldRanges::Range()> resolver) { m_rangeResolver = std::move(resolver); }
    // The value lies outside the range that follows its length: a length changed under it.
    bool isRefused() const;

    // Run after each write-back of this row (a field that follows another).
    void setAfterWrite(std::function<void()> hook) { m_afterWrite = std::move(hook); }
    void afterWrite() const;

    // Address rows report their address with the length text of their object, or none.
    void setReportedLength(const QString &length) { m_reportedLength = length; }
    QString reportedLength() const { return m_reportedLength; }

    QVariant data(int column, int role) const override;

    // Becomes what a row built anew for the same place is, binding and texts, and tells the
    // view: the row stays the same row under the pointer and in an editor's index.
    void takeOver(const TreeWidgetItem &built);

private:
    int *m_int_ptr;
    QString *m_string_ptr;
    QString m_kind;
    std::function<int *()> m_intResolver;
    std::function<QString *()> m_textResolver;
    std::function<FieldRanges::Range()> m_rangeResolver;
    std::function<void()> m_afterWrite;
    RowEditor m_editor;
    QString m_reportedLength;
};
