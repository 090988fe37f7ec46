#include "tree/viewtree.h"

#include <QDebug>

ViewTree::ViewTree(QWidget *parent, const Panel_S &panel)
    : MyTreeWidget(parent, panel)
{
    setColumnCount(2);
    setHeaderLabels({tr("properties"), tr("value")});
}

void ViewTree::sViewUI(QGraphicsItem *)
{
    clear();
}

void ViewTree::sClear()
{
    qDebug() << "sClear!!!";
    clear();
}
