#pragma once

// The column-1 editor of the property tree that every kind's delegate shares. It opens the
// editor that the row itself describes (tree/roweditor.h) and starts it at the bound
// field's value, so the editor and the row can never disagree on choices or range.
//
// A commit writes only what the person changed: opening an editor and leaving it never
// rewrites a stored value (a spin box would clamp it, a combo box without a current item
// would yield -1). An address or code that fails its check is refused: the row keeps its
// value and the check's message is shown through the message seam once the commit has
// returned, never from inside it. The editors are the fields every form uses
// (fields/textfield.h, fields/numberbox.h): a key that can never belong is refused with the
// form shown beside the editor, a refused text is framed, and the commit refuses it with the
// message every form gives, naming the row. Return, Enter and Tab on a refused text give
// that message and leave the editor open with the text, so no key of the installer's loses
// it; the tree keeps it open too when a click elsewhere ends the edit (tree/viewtree.h).
// Every refusal of an open editor says, after why, how to go on: put the value right, or
// Escape in the row to give it up.
//
// A stored number opens as stored: one outside the editor's range (a value its length
// cannot carry, a record of an older panel) is shown framed, never cut into the range. A
// row whose value its length cannot carry wears the same red frame as a refused field.

#include "fields/fieldcheck.h"
#include "model/panelrecord.h"
#include "tree/roweditor.h"

#include <QItemDelegate>

class QLineEdit;

class PropertyDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    PropertyDelegate(QObject *parent, const Panel_S &panel);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    Panel_S panel() const { return m_panel; }

    // What a commit of the editor would refuse, naming the row; an empty text when the
    // commit takes the text or, the editor being left as it opened, writes nothing.
    static Fields::Refusal refusal(QWidget *editor, const QModelIndex &index);
    // Shows the refusal over the window, followed by how to go on (wayOn()), and leaves the
    // editor open with its text, framed and with the focus; a menu open then closes. It takes
    // the mark of a refusal waiting to be shown.
    void refuseInPlace(QWidget *editor, QWidget *window, const Fields::Refusal &refused);
    // How to go on from a row that holds a refused text: put it right, or Escape gives it up.
    static QString wayOn();
    // The row an editor of this delegate edits; invalid for any other widget and once the
    // row is gone.
    static QModelIndex editedIndex(const QWidget *editor);
    // A refusal to be shown once the event loop returns, marked on the editor so it is shown
    // once however many ends of the edit found it: markRefusal() is false when it was marked
    // already, takeRefusalMark() false when it was shown meanwhile.
    static bool markRefusal(QWidget *editor);
    static bool takeRefusalMark(QWidget *editor);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

    Panel_S m_panel;

private:
    QWidget *editorFor(QWidget *parent, const QModelIndex &index) const;
    static QLineEdit *addressEdit(QWidget *parent, int rule);
    void refuse(const QString &title, const QString &text) const;
};
