// The central view: its size and scale per panel model, the page it names as current (and
// forgets when that page's scene is deleted), sub-pages that a property edit leaves alone,
// and the clipboard that pastes on any page.

#include "scenetesting.h"
#include "scriptedseams.h"

#include "items/nodeui.h"
#include "items/switchui.h"
#include "model/recorddefaults.h"
#include "scene/bgmusicsecondscene.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "scene/secondscene.h"

#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>

using namespace SceneTesting;

class TestScreenWid : public QObject
{
    Q_OBJECT
private slots:
    // Set once for the whole run. Tests that change the panel set it back at their end, because
    // the scale lives in the shared PanelParameter.
    void initTestCase() { useModel(panel(0, 320, 240)); }

    void viewSizeFollowsPanel_data();
    void viewSizeFollowsPanel();
    void secondPanelDoesNotCompoundTheScale();
    void everyShippedModelFitsTheCanvas();
    void deletedPageIsNoLongerCurrent();
    void propertyEditOnSubPageDoesNothing();
    void propertyEditRefreshesPressedItemOfPage();
    void copyOnOnePagePastesOnAnother();
    void tooManyItemsRefuseThePattern();
    void exactlyFullPatternIsAllowedAndRenumbersCells();
    void customLayoutMovesNothing();
    void pageShownWithOtherPatternKeepsItsItems();
};

void TestScreenWid::viewSizeFollowsPanel_data()
{
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<double>("factor");
    // Up to a longest side of 502 the view is the panel plus 3 pixels each way, unscaled. Beyond
    // that the factor is the longest side over 502 and the view is capped at 505 on that side. For
    // 800x480, the factor is 800/502 and the short side is 480*502/800 ≈ 301, plus 3 = 304. For
    // 503x300, the short side is 300*502/503 ≈ 299.4, plus 3 ≈ 302.
    QTest::newRow("320x240 unscaled") << QSize(320, 240) << QSize(323, 243) << 1.0;
    QTest::newRow("502 still unscaled") << QSize(502, 300) << QSize(505, 303) << 1.0;
    QTest::newRow("503 reduced") << QSize(503, 300) << QSize(505, 302) << 503 / 502.0;
    QTest::newRow("800x480") << QSize(800, 480) << QSize(505, 304) << 800 / 502.0;
    QTest::newRow("1024x600") << QSize(1024, 600) << QSize(505, 297) << 1024 / 502.0;
    QTest::newRow("480x800 portrait") << QSize(480, 800) << QSize(304, 505) << 800 / 502.0;
}

void TestScreenWid::viewSizeFollowsPanel()
{
    QFETCH(QSize, panelSize);
    QFETCH(QSize, viewSize);
    QFETCH(double, factor);
    ScreenWid screen(nullptr, panel(0, 320, 240));
    // Before any setPanel, the view is 2 pixels over the panel each way, not the 3 that setPanel
    // gives.
    QCOMPARE(screen.view()->size(), QSize(322, 242));
    screen.m_panel = panel(0, panelSize.width(), panelSize.height());
    screen.setPanel(screen.m_panel);
    QCOMPARE(screen.view()->size(), viewSize);
    QCOMPARE(PanelParameter::instance()->sceneScale(), factor);
    // The view's horizontal scale is the inverse of sceneScale, so a large panel is drawn shrunk
    // to fit the view.
    QCOMPARE(screen.view()->transform().m11(), 1.0 / factor);
    // Restored because the scale would otherwise carry over into the next test through
    // PanelParameter.
    screen.m_panel = panel(0, 320, 240);
    screen.setPanel(screen.m_panel);
}

void TestScreenWid::secondPanelDoesNotCompoundTheScale()
{
    ScreenWid screen(nullptr, panel(0, 320, 240));
    screen.m_panel = panel(2, 800, 480);
    screen.setPanel(screen.m_panel);
    screen.m_panel = panel(3, 1024, 600);
    screen.setPanel(screen.m_panel);
    // The scale is 502/1024, taken from the last panel alone, not 502/800 multiplied by 502/1024.
    QCOMPARE(screen.view()->transform().m11(), 502.0 / 1024);
    QCOMPARE(screen.view()->size(), QSize(505, 297));
    screen.m_panel = panel(0, 320, 240);
    screen.setPanel(screen.m_panel);
    QCOMPARE(screen.view()->transform().m11(), 1.0);
}

void TestScreenWid::everyShippedModelFitsTheCanvas()
{
    const PanelModelList models = PanelParameter::instance()->panelModels();
    QVERIFY(!models.sizes.isEmpty());
    ScreenWid screen(nullptr, panel(0, 320, 240));
    for (int i = 0; i < models.sizes.size(); ++i) {
        const QSize size = models.sizes.at(i);
        screen.m_panel = panel(models.types.at(i), size.width(), size.height());
        screen.setPanel(screen.m_panel);
        const QSize view = screen.view()->size();
        // Every model's longest view side is capped at 505 and must equal either the panel's
        // longest side plus 3 or that cap.
        QVERIFY2(qMax(view.width(), view.height()) <= 505, qPrintable(models.names.at(i)));
        QVERIFY(qMax(view.width(), view.height()) == qMax(size.width(), size.height()) + 3
                || qMax(view.width(), view.height()) == 505);
    }
    screen.m_panel = panel(0, 320, 240);
    screen.setPanel(screen.m_panel);
    useModel(panel(0, 320, 240));
}

void TestScreenWid::deletedPageIsNoLongerCurrent()
{
    ScreenWid screen(nullptr, panel(0, 320, 240));
    // On the heap so it can be deleted partway through the test.
    auto *first = new GraphicsScene(nullptr, panel(0, 320, 240));
    GraphicsScene second(nullptr, panel(0, 320, 240));
    // second has layout 1, so the later switch to layout 0 has a visible effect on it.
    second.setLayoutIndex(1);
    screen.sGraphicsSceneToShow(first);
    QCOMPARE(ScreenWid::currentScene(), first);
    delete first;
    // currentScene is static; it must go to null when the page it names is destroyed, rather than
    // keep pointing at a deleted page.
    QVERIFY(ScreenWid::currentScene() == nullptr);
    // Neither the next page nor a layout change reads the deleted page.
    screen.sGraphicsSceneToShow(&second);
    QCOMPARE(ScreenWid::currentScene(), &second);
    useLayout(0);
    // The layout change must reach second, the page now current, and not touch the deleted first
    // page.
    screen.sSetCurrentLayout(0);
    QCOMPARE(second.layoutIndex(), 0);
    useLayout(0);
    // Cleared because the static current page would otherwise still name this stack page after it
    // is gone.
    ScreenWid::clearCurrentScene();
    QVERIFY(ScreenWid::currentScene() == nullptr);
}

void TestScreenWid::propertyEditOnSubPageDoesNothing()
{
    ScreenWid screen(nullptr, panel(0, 320, 240));
    GraphicsScene page(nullptr, panel(0, 320, 240));
    activate(&page);
    SwitchUI *item = page.create<SwitchUI>(QPointF(10, 60));
    page.markFocusItem(item);
    QSignalSpy pressed(item, &NodeUI::ePressUI);
    screen.sGraphicsSceneToShow(&page);

    Curtain_S record = RecordDefaults::newCurtain(panel(0, 320, 240));
    SecondScene sub(&record);
    // A sub-page is now shown over the page. Per the checks below, an item edit must then press
    // nothing on the page, and the page stays current.
    screen.sSecondSceneToShow(&sub);
    screen.eItemChanged();
    QCOMPARE(pressed.count(), 0);
    // The page is still the current one while its sub-page is shown.
    QCOMPARE(ScreenWid::currentScene(), &page);
    ScreenWid::clearCurrentScene();
}

void TestScreenWid::propertyEditRefreshesPressedItemOfPage()
{
    ScreenWid screen(nullptr, panel(0, 320, 240));
    GraphicsScene page(nullptr, panel(0, 320, 240));
    activate(&page);
    SwitchUI *item = page.create<SwitchUI>(QPointF(10, 60));
    const QPointF at = item->sceneBoundingRect().center();
    // A real press and release makes the switch the page's pressed item, which is the one a
    // property edit refreshes.
    mouse(&page, QEvent::GraphicsSceneMousePress, at, at);
    mouse(&page, QEvent::GraphicsSceneMouseRelease, at, at);
    QCOMPARE(page.pressedItem(), static_cast<QGraphicsItem *>(item));
    screen.sGraphicsSceneToShow(&page);

    item->m_parameter.name = QStringLiteral("Hall");
    QSignalSpy changed(item, &NodeUI::eChange);
    // eItemChanged reports an edit from the property panel. With the page shown, it makes the
    // pressed item emit its eChange once.
    screen.eItemChanged();
    QCOMPARE(changed.count(), 1);
    ScreenWid::clearCurrentScene();
}

void TestScreenWid::copyOnOnePagePastesOnAnother()
{
    ScreenWid screen(nullptr, panel(0, 320, 240));
    GraphicsScene page1(nullptr, panel(0, 320, 240));
    GraphicsScene page3(nullptr, panel(0, 320, 240));
    activate(&page1);
    useLayout(customLayoutIndex());
    // Wired as the main window wires them: page1's copy fills the screen's clipboard, and page3's
    // paste request asks the screen to paste into page3.
    connect(&page1, &GraphicsScene::eCopyUI, &screen, &ScreenWid::sCopyItem);
    connect(&page3, &GraphicsScene::ePasterItem, &screen, [&] { screen.sPasterItemCommand(&page3); });
    QSignalSpy pasteFlag(&screen, &ScreenWid::eSetPasterFlag);

    SwitchUI *original = page1.create<SwitchUI>(QPointF(30, 60));
    original->m_parameter.name = QStringLiteral("Hall");
    original->setFocus();
    page1.sCopyUI();
    // The copy also raises eSetPasterFlag once, so paste can be enabled.
    QCOMPARE(pasteFlag.count(), 1);
    QCOMPARE(screen.copyList().first(), QStringLiteral("65537"));

    page3.setPastePoint(QPointF(150, 100));
    page3.sPasterUI();
    QCOMPARE(page3.itemsList().size(), 1);
    auto *pasted = static_cast<SwitchUI *>(page3.itemsList().first());
    QCOMPARE(pasted->m_parameter.name, QStringLiteral("Hall"));
    // The pasted item takes the paste point, not the original's 30,60.
    QCOMPARE(pasted->pos(), QPointF(150, 100));
    // The clipboard stays: a second paste makes a second item.
    page3.setPastePoint(QPointF(30, 150));
    page3.sPasterUI();
    QCOMPARE(page3.itemsList().size(), 2);
    useLayout(0);
}

void TestScreenWid::tooManyItemsRefuseThePattern()
{
    Testing::ScriptedMessages messages;
    ScreenWid screen(nullptr, panel(0, 320, 240));
    GraphicsScene page(nullptr, panel(0, 320, 240));
    useLayout(0);
    screen.sGraphicsSceneToShow(&page);
    // The main window's layout box: set back by the refusal, it reports the page's own
    // layout at once.
    connect(&screen, &ScreenWid::eReturnTheFormerLayout, &screen, [&](int index) {
        // Stands in for the layout box: the index sent back by a refusal is applied to the screen
        // again.
        useLayout(index);
        screen.sSetCurrentLayout(index);
    });
    const QList<int> capacities = PanelParameter::instance()->layoutCapacities();
    // Index of the pattern with the fewest cells; one item more than its capacity must be refused.
    const int smallest = int(std::min_element(capacities.begin(), capacities.end()) - capacities.begin());
    const int count = capacities.at(smallest) + 1;
    // Pattern 0 must list at least count anchors, or anchors.at goes out of range.
    const QStringList anchors = PanelParameter::instance()->layoutPositionList().at(0).split(QLatin1Char(','));
    // Placed by the installer in cells 3, 1, 2, ... of the page's pattern, not in list order.
    QList<NodeUI *> created;
    for (int i = 0; i < count; ++i)
        created << page.create<SwitchUI>(GraphicsScene::pointFromText(anchors.at((i + 2) % count)));
    // Set explicitly, so the screen sees the items in creation order.
    page.setItemsList(created);
    QList<QPointF> before;
    for (NodeUI *item : created)
        before << static_cast<SwitchUI *>(item)->m_parameter.pos;
    QSignalSpy back(&screen, &ScreenWid::eReturnTheFormerLayout);
    useLayout(smallest);
    screen.sSetCurrentLayout(smallest);
    QCOMPARE(back.count(), 1);
    // The refusal sends back 0, the page's own layout, and the page keeps it.
    QCOMPARE(back.first().first().toInt(), 0);
    QCOMPARE(page.layoutIndex(), 0);
    QCOMPARE(messages.lastText(), QStringLiteral("There are too many controls on this page."));
    // A refused pattern changes nothing: every control stays in its cell.
    for (int i = 0; i < count; ++i) {
        QCOMPARE(static_cast<SwitchUI *>(created.at(i))->m_parameter.pos, before.at(i));
        QCOMPARE(created.at(i)->pos(), before.at(i));
    }
    ScreenWid::clearCurrentScene();
    useLayout(0);
}

void TestScreenWid::exactlyFullPatternIsAllowedAndRenumbersCells()
{
    Testing::ScriptedMessages messages;
    ScreenWid screen(nullptr, panel(0, 320, 240));
    GraphicsScene page(nullptr, panel(0, 320, 240));
    useLayout(0);
    screen.sGraphicsSceneToShow(&page);
    const int pattern = 1;
    // Pattern 1 is filled to exactly its capacity, which must be allowed without a message.
    const int capacity = PanelParameter::instance()->layoutCapacities().at(pattern);
    QList<NodeUI *> created;
    for (int i = 0; i < capacity; ++i)
        created << page.create<SwitchUI>(QPointF(0, 0));
    page.setItemsList(created);
    useLayout(pattern);
    screen.sSetCurrentLayout(pattern);
    QCOMPARE(page.layoutIndex(), pattern);
    QCOMPARE(messages.shown.size(), 0);
    const QStringList anchors =
        PanelParameter::instance()->layoutPositionList().at(pattern).split(QLatin1Char(','));
    for (int i = 0; i < capacity; ++i) {
        QCOMPARE(created.at(i)->pos(), GraphicsScene::pointFromText(anchors.at(i)));
        QCOMPARE(static_cast<SwitchUI *>(created.at(i))->m_parameter.pos, created.at(i)->pos());
    }
    ScreenWid::clearCurrentScene();
    useLayout(0);
}

void TestScreenWid::customLayoutMovesNothing()
{
    ScreenWid screen(nullptr, panel(0, 320, 240));
    GraphicsScene page(nullptr, panel(0, 320, 240));
    screen.sGraphicsSceneToShow(&page);
    SwitchUI *item = page.create<SwitchUI>(QPointF(13, 77));
    page.setItemsList({item});
    useLayout(customLayoutIndex());
    screen.sSetCurrentLayout(customLayoutIndex());
    // The custom index is accepted and applies no anchors, so the item stays at 13,77.
    QCOMPARE(page.layoutIndex(), customLayoutIndex());
    QCOMPARE(item->pos(), QPointF(13, 77));
    ScreenWid::clearCurrentScene();
    useLayout(0);
}

void TestScreenWid::pageShownWithOtherPatternKeepsItsItems()
{
    ScreenWid screen(nullptr, panel(0, 320, 240));
    GraphicsScene pageA(nullptr, panel(0, 320, 240));
    GraphicsScene pageB(nullptr, panel(0, 320, 240));
    // pageB already has pattern 1 while its item sits at 13,77, away from any anchor.
    pageB.setLayoutIndex(1);
    SwitchUI *item = pageB.create<SwitchUI>(QPointF(13, 77));
    pageB.setItemsList({item});
    // The main window's layout box follows the page shown and comes back with the index.
    connect(&screen, &ScreenWid::eSetcurrentSceneLayout, &screen, [&](int index) {
        useLayout(index);
        screen.sSetCurrentLayout(index);
    });
    QSignalSpy layout(&screen, &ScreenWid::eSetcurrentSceneLayout);
    QSignalSpy divide(&screen, &ScreenWid::eSetCurrentSceneDividePara);
    // Showing A then B reports each page's layout and divide settings, two reports of each. The
    // lambda applies B's layout 1 back to the screen, and this must not move B's item.
    screen.sGraphicsSceneToShow(&pageA);
    screen.sGraphicsSceneToShow(&pageB);
    QCOMPARE(layout.last().first().toInt(), 1);
    QCOMPARE(divide.count(), 2);
    QCOMPARE(item->pos(), QPointF(13, 77));
    QCOMPARE(item->m_parameter.pos, QPointF(13, 77));

    // The next pattern the user chooses on this page does move its items.
    useLayout(0);
    screen.sSetCurrentLayout(0);
    // Choosing pattern 0 now moves the only item to the first anchor of that pattern.
    QCOMPARE(item->pos(), GraphicsScene::pointFromText(
                              PanelParameter::instance()->layoutPositionList().at(0).split(QLatin1Char(',')).first()));
    ScreenWid::clearCurrentScene();
    useLayout(0);
}

QTEST_MAIN(TestScreenWid)
#include "tst_screenwid.moc"
