#pragma once

#include <QObject>

class QGraphicsItem;
class QGraphicsScene;

// The page a control stands on, as the requests some kinds make of it reach it. A kind
// connects its own signals here (NodeUI::connectPage), and the page scene passes them on,
// so the page needs to know no kind.
class PageRequests : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // Back from the control's sub-page to the page.
    void eShowCurrentPage();
    // An item of the control's sub-page was pressed: the property tree shows it.
    void ePressFocusUI(QGraphicsItem *item);
    void eClearFocus();
    // The control asks for its sub-page to be shown.
    void eShowSubPage(QGraphicsScene *subPage);
};
