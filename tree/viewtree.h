#pragma once

#include "tree/mytreewidget.h"

#include <QGraphicsItem>

// The property tree of the selected control. This first form only holds the two columns
// and empties itself on the main window's requests; the rows of each kind come with the
// property editors.
class ViewTree : public MyTreeWidget
{
    Q_OBJECT

public:
    ViewTree(QWidget *parent, const Panel_S &panel);

signals:
    void sUpadteGroupAddrList(QString address, QString lenth, QString name);
    void sChangeItem();

public slots:
    void sViewUI(QGraphicsItem *item);
    void sClear();
};
