#pragma once

#include "model/panelrecord.h"
#include "model/projectrecords.h"
#include "scene/bgmusicsecondscene.h"
#include "scene/graphicsscene.h"
#include "scene/secondscene.h"

#include <QGraphicsItem>

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class PageList;
class PageListWidget;
class QListWidgetItem;
class QPushButton;

// The page list editor: up to ten pages, each a row of the list and a page scene. Pages
// are addressed by their row everywhere (current page, rename, delete, catalogue icon), and
// the row order the user dragged is the order saved and rebuilt.
class PageEditWidget : public QWidget
{
    Q_OBJECT

public:
    PageEditWidget(QWidget *parent, const Panel_S &panel);
    ~PageEditWidget() override;

    void setPanel(const Panel_S &panel);
    // What a delete runs first: the open editors of the window give their texts, as before
    // every command that ends what they edit; false, the delete stopped and the refusal
    // shown alone, where one is refused (app/openeditors.h). Without it a delete goes on.
    void setEditorsCommit(std::function<bool()> commit) { m_commitEditors = std::move(commit); }
    void clear();
    GraphicsScene *addPage(const QString &name);
    void refreshPages();
    Page_S collectPages() const;

    int pageCount() const { return m_pageCount; }
    PageListWidget *listWidget() const { return m_listWidget; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    // The scene shown in the given row; null when there is no such row.
    GraphicsScene *sceneAtRow(int row) const;
    QString textColor() const { return m_textColor; }
    QString background() const { return m_background; }

signals:
    void eSceneToShow(GraphicsScene *scene);
    void eSetCurrentPageNum(int num);
    void eCurrentPageNameChanged(int index, QString text);
    void eCurrentPageNameListChanged(QStringList list);
    // Sent before the name list when rows were dragged: entry i is the row the page now in
    // row i had before, so per-page data kept elsewhere can follow its page.
    void ePageRowsMoved(QList<int> previousRows);
    void epageAdd();
    void epageDelete(int index);
    void ePageNumFlag(bool state);
    void eChange();
    void eChangeTextColor(QString color);
    void eSceneClearFocus();
    void eScenePressUI(QGraphicsItem *item);
    void eSceneCopyItem(QStringList list);
    void eScenePasterItemCommand(GraphicsScene *scene);
    void eSecondSceneToShow(SecondScene *scene);
    void eBgMusicSecondSceneToShow(BgMusicSecondScene *scene);
    void eSetCataloguePageIcon(QString icon);
    void eSetAllPagesOk();

public slots:
    void sPageAdd();
    void sPageDelete();
    void sListItemClick(QListWidgetItem *item);
    void sChangeNeedSave(QListWidgetItem *item);
    void sChangePageName(QListWidgetItem *item);
    void sRefreshBox();
    void sShowCurrentPage();
    void sScenePasterItemCommand();
    void sChangeTextColor(QString str);
    void sChangeBackground(QString str);
    void sSetPasterFlag(bool state);
    void sSetAllPages(Page_S *page_s);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PageList *pageOfItem(const QListWidgetItem *item) const;
    PageList *pageOfScene(const QObject *scene) const;
    int rowOf(const PageList *page) const;
    // The controls of a page, as a save collects them.
    static int controlCount(const GraphicsScene *scene);
    // Whether the page may go: at once when it is empty, after a question naming it and
    // its controls when it holds any.
    bool deleteConfirmed(const PageList *page);
    void showRow(int row);

    Panel_S m_panel;
    PageListWidget *m_listWidget;
    QPushButton *m_addButton;
    QPushButton *m_deleteButton;
    QList<PageList *> m_pageList;
    int m_pageCount = 0;
    QString m_textColor;
    QString m_background;
    bool m_pasteEnabled = false;
    // The pages in row order as last announced, to tell a drag from a plain refresh.
    QList<const PageList *> m_announcedRows;
    std::function<bool()> m_commitEditors;
};
