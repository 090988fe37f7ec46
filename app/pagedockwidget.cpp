/*
 * Wraps a PageEditWidget in a margin-free holder widget that becomes the dock's content, re-emits
 * the editor's signals as the dock's own and passes four of the dock's signals into the editor's
 * slots. The dock's copy of the panel and the editor's are set together by setPanel. Hiding the
 * content also empties the editor of every page, and a close only hides the dock and reports its
 * name through windowHidden.
 */
#include "app/pagedockwidget.h"

#include "app/pageeditwidget.h"
#include "model/projectrecords.h"

#include <QCloseEvent>
#include <QHBoxLayout>

PageDockWidget::PageDockWidget(QWidget *parent, const Panel_S &panel)
    : MyDockWidget(parent, panel)
{
    setWindowTitle(tr("Edit window"));
    // Only the right dock area takes it, and its width stays between 300 and 500 pixels.
    setAllowedAreas(Qt::RightDockWidgetArea);
    setMinimumWidth(300);
    setMaximumWidth(500);
    // The editor sits in a holder so that setContentVisible can frame the holder with a border
    // while the editor is hidden.
    m_content = new QWidget(this);
    m_pageEditor = new PageEditWidget(m_content, m_panel);
    auto *layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pageEditor);
    setWidget(m_content);

    PageEditWidget *e = m_pageEditor;
    // Each editor signal reaches the dock's signal of the same meaning; a few names differ
    // (epageAdd to ePageAdd, epageDelete to ePageDelete, eBgMusicSecondSceneToShow to
    // eBgMusicSecongSceneToShow).
    connect(e, &PageEditWidget::eCurrentPageNameChanged, this, &PageDockWidget::eSendCurrentPageName);
    connect(e, &PageEditWidget::ePageRowsMoved, this, &PageDockWidget::ePageRowsMoved);
    connect(e, &PageEditWidget::eCurrentPageNameListChanged, this,
            &PageDockWidget::eSendCurrentPageNameList);
    connect(e, &PageEditWidget::eSceneToShow, this, &PageDockWidget::eSceneToShow);
    connect(e, &PageEditWidget::eChange, this, &PageDockWidget::eChange);
    connect(e, &PageEditWidget::epageAdd, this, &PageDockWidget::ePageAdd);
    connect(e, &PageEditWidget::epageDelete, this, &PageDockWidget::ePageDelete);
    connect(e, &PageEditWidget::eSetAllPagesOk, this, &PageDockWidget::eSetAllPagesOk);
    connect(e, &PageEditWidget::eSecondSceneToShow, this, &PageDockWidget::eSecondSceneToShow);
    connect(e, &PageEditWidget::eBgMusicSecondSceneToShow, this,
            &PageDockWidget::eBgMusicSecongSceneToShow);
    connect(e, &PageEditWidget::eScenePressUI, this, &PageDockWidget::eScenePressUI);
    connect(e, &PageEditWidget::eSceneClearFocus, this, &PageDockWidget::eSceneClearFocus);
    connect(e, &PageEditWidget::eSceneCopyItem, this, &PageDockWidget::eSceneCopyItem);
    connect(e, &PageEditWidget::eScenePasterItemCommand, this,
            &PageDockWidget::eScenePasterItemCommand);
    connect(e, &PageEditWidget::ePageNumFlag, this, &PageDockWidget::ePageNumFlag);
    connect(e, &PageEditWidget::eSetCurrentPageNum, this, &PageDockWidget::eSetCurrentPageNum);
    connect(e, &PageEditWidget::eSetCataloguePageIcon, this, &PageDockWidget::eSetCataloguePageIcon);

    // These four go the other way: what is sent to the dock lands in the editor's slots.
    connect(this, &PageDockWidget::eSetPasterFlag, e, &PageEditWidget::sSetPasterFlag);
    connect(this, &PageDockWidget::eSetAllPages, e, &PageEditWidget::sSetAllPages);
    connect(this, &PageDockWidget::eChangeTextColor, e, &PageEditWidget::sChangeTextColor);
    connect(this, &PageDockWidget::eChangeBackground, e, &PageEditWidget::sChangeBackground);
}

// The editor also puts its background back to the default; scenes it already built keep theirs.
void PageDockWidget::setPanel(Panel_S panel)
{
    m_panel = panel;
    m_pageEditor->setPanel(panel);
    repaint();
}

void PageDockWidget::setContentVisible(bool visible)
{
    // Hiding removes every page and its scene from the editor, so a later show starts empty until
    // pages are set again.
    m_pageEditor->setVisible(visible);
    if (visible) {
        // A style sheet with an empty rule takes away the frame the hidden state set.
        m_content->setStyleSheet(QStringLiteral("QWidget *{}"));
    } else {
        m_pageEditor->clear();
        m_content->setStyleSheet(QStringLiteral("QWidget{border:1px solid #222}"));
    }
}

// Pages in list row order with their controls, as the editor gathers them.
Page_S PageDockWidget::collectPages() const
{
    return m_pageEditor->collectPages();
}

// The close is ignored, so the dock, its editor and all pages survive; the name tells the receiver
// which dock went.
void PageDockWidget::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
    emit windowHidden(QStringLiteral("PageDockWidget"));
}
