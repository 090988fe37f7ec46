// The drop-down page preview: its layout grid, overlays, the custom scenes' menu, layout
// changes and their refusal, dragging onto cells, and the one-key button item.

#include "../scene/scenetesting.h"
#include "openedwindows.h"
#include "scriptedseams.h"

#include "dialogs/scenesetwid.h"
#include "items/sceneui.h"
#include "scene/graphicsscene.h"
#include "scene/sceneheadernameui.h"
#include "timing/onekeyitem.h"
#include "timing/onekeyscene.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace SceneTesting;

namespace {

// Shared 800 x 480 panel. The grid, the anchors and the drag positions below are all in its
// pixels.
const Panel_S wide = panel(2, 800, 480);

// Copies the defaults of a SceneUI on the wide panel and sets only the name and the place.
Scene_S sceneAt(const QPointF &pos, const QString &name = QStringLiteral("s"))
{
    SceneUI defaults(wide);
    Scene_S record = defaults.m_parameter;
    record.name = name;
    record.pos = pos;
    return record;
}

// The scenes stand in a row at y 60, 10 pixels apart, so scene 2 is at (20, 60).
QList<Scene_S> scenes(int count)
{
    QList<Scene_S> list;
    for (int i = 0; i < count; ++i)
        list << sceneAt(QPointF(10 * i, 60), QStringLiteral("scene %1").arg(i));
    return list;
}

// The customize-mode scene of the one-key page with stored scenes and a pattern.
void customize(OnekeyScene &scene, const QList<Scene_S> &records, int layout)
{
    // Scenes first, then the layout, then customize mode (false). The scenes stay hidden, and the
    // menu refused, until the mode call.
    scene.setCustomScenes(records);
    scene.setLayoutIndex(layout);
    scene.sDragDownPage_mode_changed(false);
}

void trigger(QMenu *menu, const QString &text)
{
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text) {
            action->trigger();
            delete menu;
            return;
        }
    }
    delete menu;
    QFAIL(qPrintable(QStringLiteral("no entry %1").arg(text)));
}

QString imageOfSize(const QTemporaryDir &dir, int width, int height)
{
    // The file is named after its size, for example "50x40.png", and filled so the item's pixmap
    // has exactly that size.
    const QString path = dir.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    image.save(path);
    return path;
}

// Moves the pointer in steps small enough for the dragged scene to stay under it, as a
// hand does.
void moveBy(QGraphicsScene *scene, const QPointF &grip, QPointF *at, const QPointF &delta)
{
    // Twenty steps split the delta evenly: (200, 20) moves 10, 1 each step. *at ends at the last
    // point, so a later move or release continues from there.
    const int steps = 20;
    const QPointF start = *at;
    for (int i = 1; i <= steps; ++i) {
        *at = start + delta * i / steps;
        mouse(scene, QEvent::GraphicsSceneMouseMove, *at, grip);
    }
}

} // namespace

class TestOnekeyScene : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void gridOfTwoByFour();
    void overlayPathFollowsStyle_data();
    void overlayPathFollowsStyle();
    void patternMustHoldEveryScene_data();
    void patternMustHoldEveryScene();
    void refusedPatternIsReportedOnce();
    void patternWithTooFewAnchorsIsRefused();
    void customKeepsScenesWhereTheyAre();
    void addEditDeleteReportTheList();
    void addSceneStopsAtWhatTheReaderKeeps();
    void editedPlaceMovesTheScene();
    void deleteWithAStaleIndexDeletesNothing();
    void menuOnlyInCustomizeMode();
    void dragSnapsToTheCellUnderTheScene();
    void dragEndingOverNoCellGoesBack();
    void twitchLeavesTheSceneWhereItIs_data();
    void twitchLeavesTheSceneWhereItIs();
    void sceneOutlivesTheCallersPanel();
    void onekeyItemClampsOnRelease_data();
    void onekeyItemClampsOnRelease();
    void onekeyItemTintShowsOverlap();
};

void TestOnekeyScene::init()
{
    // The grid spans y 42 to 436, which is 394 pixels, or two rows of 197. The 800-pixel width
    // gives four columns of 200.
    useModel(wide);
    // The page geometry the grid is checked against.
    PanelParameter::instance()->ui_setting.header_height = 40;
    PanelParameter::instance()->ui_setting.page_bottom_pos = QPointF(374, 440);
}

void TestOnekeyScene::cleanup()
{
    // The style is a static setting and overlayPathFollowsStyle changes it, so it is put back
    // after every test.
    GraphicsScene::setDivideStyle(0);
    GraphicsScene::setDivideEnabled(true);
    Testing::closeAllWindows();
}

void TestOnekeyScene::gridOfTwoByFour()
{
    OnekeyScene scene(nullptr, wide);
    QCOMPARE(UiPointSetClass::instance()->layoutNames().value(0), QStringLiteral("2*4"));
    scene.buildLayoutGrid(0);
    const QList<QRectF> strips = scene.dividerRects();
    const QList<QRectF> expected = {
        QRectF(0, 42, 800, 2), QRectF(0, 239, 800, 2), QRectF(0, 436, 800, 2),
        QRectF(0, 42, 2, 394), QRectF(200, 42, 2, 394), QRectF(400, 42, 2, 394),
        QRectF(600, 42, 2, 394), QRectF(800, 42, 2, 394),
    };
    // There are three horizontal strips and five vertical ones, each 2 pixels thick.
    QCOMPARE(strips, expected);
    QCOMPARE(scene.cellRects().size(), 8);
    // Cells count row by row: cell 5 is row 1, column 1, so x 200 and y 42 + 197 = 239.
    QCOMPARE(scene.cellRects().at(5), QRectF(200, 239, 200, 197));
}

void TestOnekeyScene::overlayPathFollowsStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("path");
    // Styles 0 to 4 pick the overlay folder, and option 3 becomes the file name "3.png".
    QTest::newRow("line") << 0 << ":/images/7_inch_h/background/divideLine/3.png";
    QTest::newRow("grid") << 1 << ":/images/7_inch_h/background/divideGrid/3.png";
    QTest::newRow("cycle") << 2 << ":/images/7_inch_h/background/divideCycle/3.png";
    QTest::newRow("block") << 3 << ":/images/7_inch_h/background/divideBlock/3.png";
    QTest::newRow("colour block") << 4 << ":/images/7_inch_h/background/divideColorBlock/3.png";
    // Style 5 has no overlay, so the path is empty.
    QTest::newRow("none") << 5 << "";
}

void TestOnekeyScene::overlayPathFollowsStyle()
{
    QFETCH(int, style);
    QFETCH(QString, path);
    GraphicsScene::setDivideStyle(style);
    OnekeyScene scene(nullptr, wide);
    scene.setDivideOption(3);
    QCOMPARE(scene.divideOverlayPath(), path);
}

void TestOnekeyScene::patternMustHoldEveryScene_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2*4 holds 8") << 0 << true;
    // Eight scenes fit the 8 cells of "2*4" but not the 6 of "2*3".
    QTest::newRow("2*3 holds 6") << 1 << false;
}

void TestOnekeyScene::patternMustHoldEveryScene()
{
    QFETCH(int, layout);
    QFETCH(bool, accepted);
    Testing::ScriptedMessages messages;
    OnekeyScene scene(nullptr, wide);
    // The scene starts on layout 4 with eight scenes. A refusal must leave it there and send 4
    // back to the chooser.
    customize(scene, scenes(8), 4);
    QSignalSpy list(&scene, &OnekeyScene::sUpdateCustomItemUiList);
    QSignalSpy back(&scene, &OnekeyScene::sSetCurrentLayout);
    scene.sUpdateCurrentLayout(layout);
    if (accepted) {
        QCOMPARE(scene.layoutIndex(), layout);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(list.count(), 1);
        // Each scene stands on its cell's anchor, in the record too.
        QCOMPARE(scene.customItems().at(5)->pos(), QPointF(250, 294));
        QCOMPARE(scene.customItems().at(5)->m_parameter.pos, QPointF(250, 294));
    } else {
        QCOMPARE(scene.layoutIndex(), 4);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().title, QStringLiteral("Warning"));
        QCOMPARE(messages.shown.first().text, QStringLiteral("Could not change layout!"));
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.first().first().toInt(), 4);
        // A refused change emits no list update.
        QCOMPARE(list.count(), 0);
    }
}

void TestOnekeyScene::refusedPatternIsReportedOnce()
{
    // Nine scenes on "2*4", added beyond its cells: "1*2" is refused and the chooser goes
    // back to "2*4", which must not be checked again.
    Testing::ScriptedMessages messages;
    OnekeyScene scene(nullptr, wide);
    customize(scene, scenes(8), 0);
    // Adding at the bottom-right corner makes the ninth scene on "2*4".
    trigger(scene.contextMenuAt(QPointF(790, 470)), QStringLiteral("Add scene"));
    QSignalSpy back(&scene, &OnekeyScene::sSetCurrentLayout);
    // Wiring the go-back signal to the slot imitates a chooser that re-applies the index it is
    // given. One warning and one go-back show that the returned index is not checked again.
    connect(&scene, &OnekeyScene::sSetCurrentLayout, &scene, &OnekeyScene::sUpdateCurrentLayout);
    scene.sUpdateCurrentLayout(4);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(back.count(), 1);
    QCOMPARE(scene.layoutIndex(), 0);

    // Back from free placement alike.
    OnekeyScene free(nullptr, wide);
    const int custom = int(UiPointSetClass::instance()->layoutNames().size()) - 1;
    customize(free, scenes(3), custom);
    QCOMPARE(free.layoutIndex(), -1);
    connect(&free, &OnekeyScene::sSetCurrentLayout, &free, &OnekeyScene::sUpdateCurrentLayout);
    QSignalSpy freeBack(&free, &OnekeyScene::sSetCurrentLayout);
    free.sUpdateCurrentLayout(4);
    QCOMPARE(messages.shown.size(), 2);
    // The go-back carries the free-placement index, not -1, and the scene stays on free placement.
    QCOMPARE(freeBack.first().first().toInt(), custom);
    QCOMPARE(free.layoutIndex(), -1);
}

void TestOnekeyScene::patternWithTooFewAnchorsIsRefused()
{
    // "2*3" has six cells, but its catalogue row names only three anchors.
    PanelParameter::instance()->layout_setting.positions[1] = QStringLiteral("83/90,349/90,615/90");
    Testing::ScriptedMessages messages;
    OnekeyScene scene(nullptr, wide);
    customize(scene, scenes(4), 0);
    scene.sUpdateCurrentLayout(1);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(scene.layoutIndex(), 0);
}

void TestOnekeyScene::customKeepsScenesWhereTheyAre()
{
    OnekeyScene scene(nullptr, wide);
    customize(scene, scenes(3), 0);
    const int custom = int(UiPointSetClass::instance()->layoutNames().size()) - 1;
    scene.sUpdateCurrentLayout(custom);
    QCOMPARE(scene.layoutIndex(), -1);
    // Moving to free placement keeps each scene where it stood: scene 2 stays at its stored (20,
    // 60).
    QCOMPARE(scene.customItems().at(2)->pos(), QPointF(20, 60));
}

void TestOnekeyScene::addEditDeleteReportTheList()
{
    OnekeyScene scene(nullptr, wide);
    customize(scene, scenes(1), 0);
    QSignalSpy list(&scene, &OnekeyScene::sUpdateCustomItemUiList);

    // Add scene places the new scene at the point the menu was opened on, both as the item and in
    // its record.
    trigger(scene.contextMenuAt(QPointF(500, 300)), QStringLiteral("Add scene"));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.last().first().value<QList<SceneUI *>>().size(), 2);
    SceneUI *added = scene.customItems().last();
    QCOMPARE(added->pos(), QPointF(500, 300));
    QCOMPARE(added->m_parameter.pos, QPointF(500, 300));

    // (505, 305) lies on the added scene, whose origin is (500, 300), so Edit opens its dialog.
    trigger(scene.contextMenuAt(QPointF(505, 305)), QStringLiteral("Edit"));
    auto *dialog = Testing::openedWindow<SceneSetWid>();
    QVERIFY(dialog);
    Scene_S edited = added->m_parameter;
    edited.name = QStringLiteral("evening");
    // Saving the edited record renames the scene and sends the list once more.
    scene.sEditSave(edited);
    QCOMPARE(list.count(), 2);
    QCOMPARE(added->name(), QStringLiteral("evening"));

    trigger(scene.contextMenuAt(QPointF(505, 305)), QStringLiteral("Delete"));
    QCOMPARE(list.count(), 3);
    QCOMPARE(scene.customItems().size(), 1);
    QCOMPARE(list.last().first().value<QList<SceneUI *>>().size(), 1);
}

// A scene added beyond what the reader keeps of the page would be saved and lost at the next
// open; Add scene refuses it, says why, and changes nothing until a scene goes.
void TestOnekeyScene::addSceneStopsAtWhatTheReaderKeeps()
{
    Testing::ScriptedMessages messages;
    OnekeyScene scene(nullptr, wide);
    // A thousand copies of one scene at (10, 60) fill the page to the count the test expects it to
    // refuse at.
    customize(scene, QList<Scene_S>(1000, sceneAt(QPointF(10, 60))), 0);
    QSignalSpy list(&scene, &OnekeyScene::sUpdateCustomItemUiList);

    trigger(scene.contextMenuAt(QPointF(500, 300)), QStringLiteral("Add scene"));
    QCOMPARE(scene.customItems().size(), 1000);
    QCOMPARE(list.count(), 0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(messages.lastText(),
             QStringLiteral("The drop-down page already holds 1000 scenes, as many as it can "
                            "hold.\nDelete a scene on it before you add another."));

    // (15, 65) lies over the stored scenes. One Delete makes room, so the next Add works with no
    // new warning.
    trigger(scene.contextMenuAt(QPointF(15, 65)), QStringLiteral("Delete"));
    trigger(scene.contextMenuAt(QPointF(500, 300)), QStringLiteral("Add scene"));
    QCOMPARE(scene.customItems().size(), 1000);
    QCOMPARE(scene.customItems().last()->pos(), QPointF(500, 300));
    QCOMPARE(messages.shown.size(), 1);
}

void TestOnekeyScene::editedPlaceMovesTheScene()
{
    OnekeyScene scene(nullptr, wide);
    customize(scene, scenes(2), int(UiPointSetClass::instance()->layoutNames().size()) - 1);
    // Opening and dropping the menu over the second scene, at (10, 60), marks the scene sEditSave
    // changes. Free placement keeps the edited place instead of snapping it to an anchor.
    delete scene.contextMenuAt(QPointF(15, 65));
    Scene_S edited = scene.customItems().at(1)->m_parameter;
    edited.pos = QPointF(300, 200);
    scene.sEditSave(edited);
    QCOMPARE(scene.customItems().at(1)->pos(), QPointF(300, 200));
}

void TestOnekeyScene::deleteWithAStaleIndexDeletesNothing()
{
    OnekeyScene scene(nullptr, wide);
    customize(scene, scenes(3), 0);
    // The menu is opened over scene 2, and then the list shrinks to two scenes, so index 2 no
    // longer exists. Delete must remove nothing and send no list.
    QMenu *menu = scene.contextMenuAt(scene.customItems().at(2)->pos() + QPointF(5, 5));
    QVERIFY(menu);
    // The list shrinks under the open menu.
    scene.setCustomScenes(scenes(2));
    QSignalSpy list(&scene, &OnekeyScene::sUpdateCustomItemUiList);
    trigger(menu, QStringLiteral("Delete"));
    QCOMPARE(scene.customItems().size(), 2);
    QCOMPARE(list.count(), 0);
}

void TestOnekeyScene::menuOnlyInCustomizeMode()
{
    OnekeyScene scene(nullptr, wide);
    scene.setCustomScenes(scenes(1));
    // After construction the scene is in intelligent mode: no menu, and the custom scenes are
    // hidden.
    QVERIFY(!scene.contextMenuAt(QPointF(500, 300)));
    QVERIFY(!scene.customItems().first()->isVisible());
    scene.sDragDownPage_mode_changed(false);
    QVERIFY(scene.customItems().first()->isVisible());
    // Over a header item there is no menu.
    QVERIFY(!scene.contextMenuAt(scene.headerName()->pos() + QPointF(2, 2)));
    QMenu *menu = scene.contextMenuAt(QPointF(500, 300));
    QVERIFY(menu);
    // Over a free point in customize mode the menu holds a single entry.
    QCOMPARE(menu->actions().size(), 1);
    delete menu;
}

void TestOnekeyScene::dragSnapsToTheCellUnderTheScene()
{
    OnekeyScene scene(nullptr, wide);
    // The scene stands on the anchor of cell 0 of "2*4".
    QList<Scene_S> records = {sceneAt(QPointF(50, 90))};
    customize(scene, records, 0);
    SceneUI *item = scene.customItems().first();
    QSignalSpy list(&scene, &OnekeyScene::sUpdateCustomItemUiList);
    const QPointF grip(55, 95);
    QPointF at = grip;
    mouse(&scene, QEvent::GraphicsSceneMousePress, grip, grip);
    // Moving 200 right and 20 down brings the scene over cell 1. On release it snaps to that
    // cell's anchor, (250, 90), not to the point where the pointer stopped.
    moveBy(&scene, grip, &at, QPointF(200, 20));
    QVERIFY(scene.isDragging());
    QCOMPARE(scene.hoverCell(), 1);
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, at, grip);
    QCOMPARE(item->pos(), QPointF(250, 90));
    QCOMPARE(item->m_parameter.pos, QPointF(250, 90));
    QVERIFY(!scene.isDragging());
    // The check is for at least one list update, not an exact count.
    QVERIFY(list.count() >= 1);
}

void TestOnekeyScene::dragEndingOverNoCellGoesBack()
{
    OnekeyScene scene(nullptr, wide);
    QList<Scene_S> records = {sceneAt(QPointF(50, 90))};
    customize(scene, records, 0);
    SceneUI *item = scene.customItems().first();
    const QPointF grip(55, 95);
    QPointF at = grip;
    mouse(&scene, QEvent::GraphicsSceneMousePress, grip, grip);
    // Over cell 1, then up into the header, where no cell is.
    moveBy(&scene, grip, &at, QPointF(200, 0));
    QCOMPARE(scene.hoverCell(), 1);
    // Moving 85 up brings the grip to y 10, inside the 40-pixel header above the grid, so no cell
    // is under the scene.
    moveBy(&scene, grip, &at, QPointF(0, -85));
    QCOMPARE(scene.hoverCell(), -1);
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, at, grip);
    // A release over no cell returns the scene to its stored place.
    QCOMPARE(item->pos(), QPointF(50, 90));
    QCOMPARE(item->m_parameter.pos, QPointF(50, 90));
}

void TestOnekeyScene::twitchLeavesTheSceneWhereItIs_data()
{
    QTest::addColumn<QPointF>("stored"); // where the scene stands, off its cell's anchor
    QTest::addColumn<QPointF>("twitch");
    // One pixel does not start a drag, so a scene that is off its anchor is neither moved nor
    // snapped.
    QTest::newRow("one pixel across") << QPointF(130, 170) << QPointF(1, 0);
    QTest::newRow("one pixel down and across") << QPointF(60, 100) << QPointF(1, 1);
}

void TestOnekeyScene::twitchLeavesTheSceneWhereItIs()
{
    QFETCH(QPointF, stored);
    QFETCH(QPointF, twitch);
    OnekeyScene scene(nullptr, wide);
    customize(scene, {sceneAt(stored)}, 0);
    SceneUI *item = scene.customItems().first();
    const QPointF grip = item->sceneBoundingRect().center();
    mouse(&scene, QEvent::GraphicsSceneMousePress, grip, grip);
    mouse(&scene, QEvent::GraphicsSceneMouseMove, grip + twitch, grip);
    QVERIFY(!scene.isDragging());
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, grip + twitch, grip);
    QCOMPARE(item->pos(), stored);
    QCOMPARE(item->m_parameter.pos, stored);
}

void TestOnekeyScene::sceneOutlivesTheCallersPanel()
{
    // The scene copies the panel. The caller's copy is deleted before the scene is used, and the
    // added scene still carries the wide panel.
    auto *callers = new Panel_S(wide);
    OnekeyScene scene(nullptr, *callers);
    delete callers;
    scene.sDragDownPage_mode_changed(false);
    trigger(scene.contextMenuAt(QPointF(400, 200)), QStringLiteral("Add scene"));
    QCOMPARE(scene.customItems().first()->panel(), wide);
    QCOMPARE(scene.panel(), wide);
}

void TestOnekeyScene::onekeyItemClampsOnRelease_data()
{
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<QPointF>("released");
    QTest::addColumn<QPointF>("kept");
    // On the 320 x 240 panel, a 50 x 40 icon can stand at most at x 270 and y 200.
    QTest::newRow("past the right edge") << QSize(50, 40) << QPointF(300, 10) << QPointF(270, 10);
    QTest::newRow("past the bottom edge") << QSize(50, 40) << QPointF(10, 230) << QPointF(10, 200);
    QTest::newRow("negative") << QSize(50, 40) << QPointF(-5, -7) << QPointF(0, 0);
    QTest::newRow("inside") << QSize(50, 40) << QPointF(100, 100) << QPointF(100, 100);
    // With a 400-wide icon, the upper bound 320 - 400 = -80 wins over the lower bound 0, so x
    // becomes -80 even from -10.
    QTest::newRow("wider than the panel") << QSize(400, 40) << QPointF(-10, 0) << QPointF(-80, 0);
}

void TestOnekeyScene::onekeyItemClampsOnRelease()
{
    QFETCH(QSize, icon);
    QFETCH(QPointF, released);
    QFETCH(QPointF, kept);
    QTemporaryDir dir;
    const Panel_S small = panel(0, 320, 240);
    OnekeyItem item(small);
    item.setImage(imageOfSize(dir, icon.width(), icon.height()));
    QGraphicsScene scene;
    scene.addItem(&item);
    item.setPos(released);
    // The spy starts after setPos, so only the release counts, and it must report exactly the
    // clamped place.
    QSignalSpy position(&item, &OnekeyItem::ePosition);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    // The release is sent straight to the item with the left button, with no press before it.
    scene.sendEvent(&item, &release);
    QCOMPARE(item.pos(), kept);
    QCOMPARE(position.count(), 1);
    QCOMPARE(position.first().first().toPointF(), kept);
    // The QGraphicsScene is declared later and so destroyed first. Removing the item before that
    // keeps the scene from deleting an item that lives on the stack.
    scene.removeItem(&item);
}

void TestOnekeyScene::onekeyItemTintShowsOverlap()
{
    QTemporaryDir dir;
    OnekeyItem item(panel(0, 320, 240));
    item.setImage(imageOfSize(dir, 50, 40));
    QGraphicsScene scene;
    scene.addItem(&item);
    QGraphicsRectItem *other = scene.addRect(QRectF(0, 0, 20, 20));
    other->setPos(30, 30);
    // The 20 x 20 rectangle at (30, 30) overlaps the icon's 50 x 40 area at the origin, so the
    // tint is half-transparent red.
    QCOMPARE(item.tintColor(), QColor(255, 0, 0, 127));
    other->setPos(200, 200);
    // Once the rectangle is moved clear of the icon, the tint is fully transparent.
    QCOMPARE(item.tintColor().alpha(), 0);
    scene.removeItem(&item);
}

QTEST_MAIN(TestOnekeyScene)
#include "tst_onekeyscene.moc"
