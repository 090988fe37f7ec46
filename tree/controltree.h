#pragma once

#include "tree/mytreewidget.h"

#include <QPoint>

class QDrag;
class QMimeData;

// The palette of control kinds: one group per kind of the current panel model, each with
// one draggable kind entry. A drag carries "application/x-dnditemdata", which the page
// scene reads to create the item.
class ControlTree : public MyTreeWidget
{
    Q_OBJECT

public:
    static const char *const MimeType;

    ControlTree(QWidget *parent, const Panel_S &panel);

    // Rebuilds the palette for the model the panel catalogue holds now.
    void setPanel(const Panel_S &panel);

    // The payload of a drag of the given kind entry; null for a group entry or none.
    QMimeData *createDragData(QTreeWidgetItem *kindItem) const;
    // The texts a kind shows for the given language index (0 English, 1 Chinese, 2 German).
    static QString displayName(const QString &catalogueName, int languageIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Runs a prepared drag; tests replace it, since a real drag waits for the mouse.
    virtual void runDrag(QDrag *drag);

private:
    void fill();
    void startItemDrag();

    QPoint m_dragStartPosition;
};
