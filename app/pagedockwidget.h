/*
 * Declares the page-list dock, a MyDockWidget holding one PageEditWidget, with one signal for each
 * editor signal it relays outward and four signals the dock passes into the editor.
 */
#pragma once

#include "app/mydockwidget.h"
#include "model/projectrecords.h"
#include "scene/bgmusicsecondscene.h"
#include "scene/graphicsscene.h"
#include "scene/secondscene.h"

#include <QGraphicsItem>

#include <QStringList>

class PageEditWidget;

// "Edit window": the page list editor. It relays the editor's signals unchanged, so the
// rest of the program connects to the dock and not to the widget inside it.
class PageDockWidget : public MyDockWidget
{
    Q_OBJECT

public:
    PageDockWidget(QWidget *parent, const Panel_S &panel);

    void setPanel(Panel_S panel);
    // False also clears the editor of every page.
    void setContentVisible(bool visible);
    Page_S collectPages() const;
    PageEditWidget *pageEditor() const { return m_pageEditor; }
    QWidget *content() const { return m_content; }

signals:
    // index is the page's row in the list.
    void eSendCurrentPageName(int index, QString text);
    void eSendCurrentPageNameList(QStringList list);
    // Element i is the row that the page now at row i had before the move: with rows A,B,C dragged
    // to B,A,C it is 1,0,2.
    void ePageRowsMoved(QList<int> previousRows);
    void eSceneToShow(GraphicsScene *scene);
    void eChange();
    void ePageAdd();
    // index is the row the deleted page had.
    void ePageDelete(int index);
    void eSetAllPagesOk();
    void eSecondSceneToShow(SecondScene *scene);
    void eBgMusicSecongSceneToShow(BgMusicSecondScene *scene);
    void eScenePressUI(QGraphicsItem *item);
    void eSceneClearFocus();
    void eSceneCopyItem(QStringList list);
    void eScenePasterItemCommand(GraphicsScene *scene);
    void ePageNumFlag(bool state);
    // The current row, or -1 when no row is current.
    void eSetCurrentPageNum(int num);
    void eSetCataloguePageIcon(QString icon);

    // From here on, signals sent to the dock and passed into the editor's slots.
    void eSetPasterFlag(bool state);
    void eSetAllPages(Page_S *page_s);
    void eChangeTextColor(QString color);
    void eChangeBackground(QString background);

    // Sent with "PageDockWidget" when a close hides the dock.
    void windowHidden(QString name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Child of the dock; the editor is a child of this holder.
    QWidget *m_content;
    PageEditWidget *m_pageEditor;
};
