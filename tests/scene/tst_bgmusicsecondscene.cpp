// The music sub-page preview: its regions per panel size, the strict edges of a region, and
// the way back to the page from region 8 only.

#include "scenetesting.h"

#include "model/recorddefaults.h"
#include "scene/allitemspage.h"
#include "scene/bgmusicsecondscene.h"

#include <QGraphicsSceneHoverEvent>
#include <QSignalSpy>
#include <QTest>

using namespace SceneTesting;

namespace {

// Builds a hover event carrying both the page-local point and the matching scene point, and hands
// it straight to the page through the scene. The page sees the event no matter which item lies
// under the point. The tests give points in the page's own coordinates.
void hover(QGraphicsScene *scene, AllItemsPage *page, QEvent::Type type, const QPointF &itemPos)
{
    QGraphicsSceneHoverEvent event(type);
    event.setPos(itemPos);
    event.setScenePos(page->mapToScene(itemPos));
    scene->sendEvent(page, &event);
}

// Sends a left-button press to the page in the same way as the hover helper. Both the triggering
// button and the held-buttons mask are set, so code that checks either one sees the left button.
void pressAt(QGraphicsScene *scene, AllItemsPage *page, const QPointF &itemPos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setPos(itemPos);
    event.setScenePos(page->mapToScene(itemPos));
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    scene->sendEvent(page, &event);
}

} // namespace

class TestBgMusicSecondScene : public QObject
{
    Q_OBJECT
private slots:
    void regionEdgesAreStrict_data();
    void regionEdgesAreStrict();
    void pressReturnsToPageOnlyFromBackRegion_data();
    void pressReturnsToPageOnlyFromBackRegion();
    void otherPanelSizesHaveNoRegions();
    void hoverShowsRegionsAndLeavingHidesThem();
};

// Each row pairs an x coordinate with whether it must count as inside the region. The region's
// left coordinate is 268. Exactly 268 is outside, while 268.5 is inside. The last pixel column 302
// still counts at 302.5, and 303 is outside.
void TestBgMusicSecondScene::regionEdgesAreStrict_data()
{
    QTest::addColumn<qreal>("x");
    QTest::addColumn<bool>("inside");
    QTest::newRow("left edge") << 268.0 << false;
    QTest::newRow("just inside") << 268.5 << true;
    QTest::newRow("right pixel") << 302.5 << true;
    QTest::newRow("past right") << 303.0 << false;
}

// QRect built from two corners has right() 302 and width 35. The y value 200 lies between 186 and
// 220, so only x decides the result.
void TestBgMusicSecondScene::regionEdgesAreStrict()
{
    QFETCH(qreal, x);
    QFETCH(bool, inside);
    const QRect back(QPoint(268, 186), QPoint(302, 220));
    QCOMPARE(AllItemsPage::isInArea(QPointF(x, 200), back), inside);
}

// Each row gives the panel size, a point in page coordinates, the region index expected under that
// point after hovering, and how many times the page must ask to go back. An index of -1 means no
// region. Only index 8 gives one return.
void TestBgMusicSecondScene::pressReturnsToPageOnlyFromBackRegion_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("returns");
    QTest::newRow("320 back") << 320 << 240 << QPointF(280, 200) << 8 << 1;
    QTest::newRow("320 region 0") << 320 << 240 << QPointF(40, 60) << 0 << 0;
    QTest::newRow("320 nowhere") << 320 << 240 << QPointF(5, 5) << -1 << 0;
    QTest::newRow("480x800 back") << 480 << 800 << QPointF(400, 400) << 8 << 1;
}

void TestBgMusicSecondScene::pressReturnsToPageOnlyFromBackRegion()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPointF, at);
    QFETCH(int, index);
    QFETCH(int, returns);
    // Any width other than 320 is treated as panel type 1, which covers the 480x800 row.
    const Panel_S p = panel(width == 320 ? 0 : 1, width, height);
    useModel(p);
    BgMusicSecondScene scene(RecordDefaults::newBackgroundMusic(p));
    QSignalSpy back(&scene, &BgMusicSecondScene::eShowCurrentPage);
    AllItemsPage *page = scene.page();
    // 65536 is QGraphicsItem::UserType, so this checks that the page reports user type 153.
    QCOMPARE(page->type(), 65536 + 153);

    // Coming from the back region first, so a miss must also forget it.
    hover(&scene, page, QEvent::GraphicsSceneHoverMove, QPointF(280, 200));
    // The second hover replaces what the first one found. A point outside every region must leave
    // index -1, not the stale 8.
    hover(&scene, page, QEvent::GraphicsSceneHoverMove, at);
    QCOMPARE(page->paint_area.index, index);
    // The press emits eShowCurrentPage only when the point lies in region 8. Region 0 and empty
    // space give no emission.
    pressAt(&scene, page, at);
    QCOMPARE(back.count(), returns);
}

// Panel type 2 at 800x480 has no regions at all. Hovering and pressing where the 320 panel's back
// region would be must do nothing. The scene still takes the full panel size.
void TestBgMusicSecondScene::otherPanelSizesHaveNoRegions()
{
    const Panel_S p = panel(2, 800, 480);
    useModel(p);
    BgMusicSecondScene scene(RecordDefaults::newBackgroundMusic(p));
    QSignalSpy back(&scene, &BgMusicSecondScene::eShowCurrentPage);
    AllItemsPage *page = scene.page();
    QVERIFY(page->regions().isEmpty());
    hover(&scene, page, QEvent::GraphicsSceneHoverMove, QPointF(280, 200));
    pressAt(&scene, page, QPointF(280, 200));
    QCOMPARE(back.count(), 0);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 800, 480));
}

// The page must stand at the position the panel parameters give for this sub-page. Hovering over
// region 0 shows its outline rectangle. A hover-leave hides it but keeps index 0 rather than
// resetting it.
void TestBgMusicSecondScene::hoverShowsRegionsAndLeavingHidesThem()
{
    const Panel_S p = panel(0, 320, 240);
    useModel(p);
    BgMusicSecondScene scene(RecordDefaults::newBackgroundMusic(p));
    AllItemsPage *page = scene.page();
    QCOMPARE(page->pos(), PanelParameter::instance()->bgMusicSecondPos());
    hover(&scene, page, QEvent::GraphicsSceneHoverMove, QPointF(40, 60));
    QVERIFY(page->paint_area.show_flg);
    QCOMPARE(page->paint_area.rect, QRect(QPoint(18, 42), QPoint(64, 88)));
    hover(&scene, page, QEvent::GraphicsSceneHoverLeave, QPointF(400, 400));
    QVERIFY(!page->paint_area.show_flg);
    QCOMPARE(page->paint_area.index, 0);
}

QTEST_MAIN(TestBgMusicSecondScene)
#include "tst_bgmusicsecondscene.moc"
