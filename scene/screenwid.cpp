/*
 * Hosts one QGraphicsView that the main window's slots point at a page scene, a curtain or music
 * sub-page, or an empty scene. Showing a page records it as the current scene, writes its layout
 * index into UiPointSetClass and reports its layout and divide settings through signals. The view
 * is shrunk so a large panel's longer side fits 502 pixels, and the factor is kept in the
 * catalogue so the next panel can cancel it. One copied item list serves pastes into any page, and
 * a layout change re-places the page's controls into numbered grid cells after a capacity check.
 */
#include "scene/screenwid.h"

#include "items/nodeui.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "scene/bgmusicsecondscene.h"
#include "scene/graphicsscene.h"
#include "scene/secondscene.h"

#include <QGraphicsView>
#include <QGridLayout>
#include <QWheelEvent>

// Static, so every ScreenWid shares one current page; the guard turns null when that scene is
// destroyed.
QPointer<GraphicsScene> ScreenWid::mCurrentScene;

ScreenWid::ScreenWid(QWidget *parent, const Panel_S &panel)
    : QWidget(parent), m_panel(panel)
{
    setAutoFillBackground(true);
    m_view = new QGraphicsView(this);
    m_view->setFixedSize(panel.panel_size.width() + 2, panel.panel_size.height() + 2);
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->addWidget(m_view, 0, 1, 6, 4, Qt::AlignHCenter);
    setLayout(m_gridLayout);
    m_emptyScene = new QGraphicsScene(this);
    // A new screen starts with no current page, even if an earlier screen had one.
    mCurrentScene = nullptr;
}

ScreenWid::~ScreenWid()
{
    delete m_view;
    delete m_gridLayout;
    delete m_emptyScene;
}

double ScreenWid::scaleFactorFor(const QSize &size)
{
    const int longer = qMax(size.width(), size.height());
    // Example: 800 by 480 gives 800 / 502, about 1.594; 400 by 300 gives 1.0, so small panels are
    // never enlarged.
    return longer <= 502 ? 1.0 : longer / 502.0;
}

void ScreenWid::setPanel(const Panel_S &panel)
{
    PanelParameter *catalogue = PanelParameter::instance();
    // Undo the reduction of the previous panel first, so factors never multiply up.
    const double previous = catalogue->sceneScale();
    m_view->scale(previous, previous);
    const double f = scaleFactorFor(panel.panel_size);
    // The view is sized to the stored panel divided by the factor plus 3, truncated: an 800 by 480
    // panel at 1.594 gives 504 by 304.
    m_view->setFixedSize(int(m_panel.panel_size.width() / f + 3),
                         int(m_panel.panel_size.height() / f + 3));
    m_view->scale(1.0 / f, 1.0 / f);
    // Stored so the next setPanel can cancel exactly this factor.
    catalogue->setSceneScale(f);
    update();
}

GraphicsScene *ScreenWid::currentScene()
{
    return mCurrentScene.data();
}

void ScreenWid::clearCurrentScene()
{
    mCurrentScene = nullptr;
}

void ScreenWid::wheelEvent(QWheelEvent *event)
{
    // The wheel never zooms; taking the event keeps the surrounding area from scrolling.
    event->accept();
}

void ScreenWid::sGraphicsSceneToShow(GraphicsScene *scene)
{
    // A null scene changes nothing, leaving the view and the current page as they were.
    if (!scene)
        return;
    scene->updatePanel(m_panel);
    m_view->setScene(scene);
    mCurrentScene = scene;
    // Later layout checks and changes read this index, so it must match the page shown.
    UiPointSetClass::instance()->m_currentIndex = scene->layoutIndex();
    emit eClearFocus();
    emit eSetcurrentSceneLayout(scene->layoutIndex());
    const int style = GraphicsScene::divideStyle();
    const int option = scene->divideOption(style);
    // Only styles 0 to 4 are reported; any other value leaves the divide controls untouched.
    if (style >= 0 && style <= 4)
        emit eSetCurrentSceneDividePara(style, option);
}

void ScreenWid::sSecondSceneToShow(SecondScene *scene)
{
    qCDebug(lcScene) << "screen second scene";
    // A null sub-page goes straight to the view, which then shows no scene.
    m_view->setScene(scene);
    if (scene) {
        // Focus handles from the last visit are hidden before the sub-page appears.
        scene->setFocusFrameShown(false);
        scene->update();
    }
    emit eClearFocus();
}

void ScreenWid::sBgMusicSecondSceneToShow(BgMusicSecondScene *scene)
{
    qCDebug(lcScene) << "screen second scene:bgmusic second scene";
    m_view->setScene(scene);
    if (scene)
        scene->update();
    emit eClearFocus();
}

void ScreenWid::sClearGraphicsScene()
{
    // The view shows the screen's own empty scene, which lives as long as the screen.
    m_view->setScene(m_emptyScene);
}

void ScreenWid::sCopyItem(const QStringList &list)
{
    qCDebug(lcScene) << "ScreenWid" << "copy data is " << list;
    // Each copy replaces the previous list, and the list stays until the next copy, so one copy
    // can be pasted many times.
    m_copyList = list;
    emit eSetPasterFlag(true);
}

void ScreenWid::sPasterItemCommand(GraphicsScene *scene)
{
    // A null scene does nothing; an empty list is handed on as it is.
    if (scene)
        scene->pasteItem(m_copyList);
}

void ScreenWid::eItemChanged()
{
    // Only a page scene has a pressed page item; a curtain or music sub-page on screen has
    // none, and its buttons redraw themselves.
    auto *page = qobject_cast<GraphicsScene *>(m_view->scene());
    if (!page)
        return;
    QGraphicsItem *item = page->pressedItem();
    if (!item)
        return;
    // Only a pressed item that is a NodeUI is refreshed; other item types are left alone.
    if (auto *node = dynamic_cast<NodeUI *>(item))
        node->itemClickedUpdate();
}

bool ScreenWid::isAllowToChangeLayout(const QList<NodeUI *> &list)
{
    const QList<int> capacities = PanelParameter::instance()->layoutCapacities();
    const int index = UiPointSetClass::instance()->m_currentIndex;
    // An index outside the capacity list gives capacity 0, so only an empty page passes.
    const int cap = index >= 0 && index < capacities.size() ? capacities.at(index) : 0;
    qCDebug(lcScene) << list.size() << "list.count";
    qCDebug(lcScene) << cap << list.size() << "isAllowToChangeLayout";
    // Example: capacity 6 allows up to 6 controls, counting every item in the list whatever its
    // size.
    return list.size() <= cap;
}

void ScreenWid::sSetCurrentLayout(int index)
{
    GraphicsScene *scene = mCurrentScene.data();
    if (!scene) {
        qCDebug(lcScene) << "mCurrentScene is NULL";
        return;
    }
    qCDebug(lcScene) << "mCurrentScene" << scene;
    // The layout box follows the page shown and a refused pattern sets it back, so the box
    // also reports the layout the page already has: that is no change, and re-placing the
    // controls into cells 1, 2, ... in list order would move what the installer placed.
    // An emptied box chooses no layout at all.
    if (index < 0 || index == scene->layoutIndex())
        return;
    const QList<NodeUI *> items = scene->itemsList();
    const int patterns = int(PanelParameter::instance()->layoutNames().size());
    // The index one past the last named pattern is Custom: it is stored with no capacity check,
    // and no control moves.
    if (index == patterns) {
        scene->setLayoutIndex(index);
        qCDebug(lcScene) << "Allow change layout to Custom!";
        return;
    }
    if (isAllowToChangeLayout(items)) {
        scene->setLayoutIndex(index);
        const QSize control = PanelParameter::instance()->controlSize();
        LoactionClass &grid = UiPointSetClass::instance()->m_location;
        // Cells are numbered from 1 in list order. A control whose default size differs from the
        // standard one is skipped but still uses up its number, so for items a, b (another size)
        // and c, the placed ones land in cells 1 and 3.
        for (int i = 1; i <= items.size(); ++i) {
            NodeUI *item = items.at(i - 1);
            if (item->defaultSize() == control) {
                grid.setCurrentCell(i);
                scene->snapToLayout(item);
            }
        }
        scene->setItemsList(items);
        qCDebug(lcScene) << "Allow to change the layout!";
    } else {
        // The box is sent the page's unchanged index so it shows the layout still in use.
        emit eReturnTheFormerLayout(scene->layoutIndex());
        Platform::messages().information(nullptr, tr("Warning"),
                                         tr("There are too many controls on this page."));
    }
}
