#pragma once

#include <QStyledItemDelegate>

// The editors of the time table (SceneTimeModel): the program's time field for a start,
// offering the starts the row takes; the program's spin box for a scene number; a line edit
// for a scene name. Each edit reaches the plan at once, as the installer types, so the time diagram
// follows it and Ok needs no editor to be left first. Opening an editor and leaving it
// writes nothing; Escape closes it and puts the cell back as it was when it opened.
//
// A start or scene number its field refuses is kept in its cell as typed, framed red, and
// its editor stays open while the installer goes elsewhere in the window: Ok's field check
// finds it there and names it by its column and row.
class SceneTimeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SceneTimeDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QWidget *createCellEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Hands an editor's value to the plan once the installer changed it.
    void commitTouched(QWidget *editor) const;
    // Puts back what the editor's cell held when it opened, where the editor changed it.
    void restoreOpened(QObject *editor) const;
};
