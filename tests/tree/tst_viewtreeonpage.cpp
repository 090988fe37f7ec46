// The property tree wired to a page as the main window wires it: pressing an item shows its
// rows, an edit reaches the item through the page view's refresh, and an item deleted from
// the page empties the tree.

#include "../scene/scenetesting.h"
#include "treefixture.h"

#include "items/rgbui.h"
#include "items/switchui.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QLineEdit>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Each test builds its own Page, so no scene, tree or item is shared between tests.
class tst_ViewTreeOnPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pressedItemIsShownAndEditedInPlace();
    void itemDeletedFromPageEmptiesTree();
    void editCommittedByPressingAnotherItemRedrawsTheEditedOne();
    void droppedControlShowsThePlaceItIsSavedAt();
};

namespace {

// A knx panel of 480 by 272, used for the scene, the page view and the tree alike.
const Panel_S knx = SceneTesting::panel(3, 480, 272);

// The members are built in declaration order, so scene, screen and tree exist before the
// constructor wires them. dir holds the picture giveSize writes and is removed with the Page.
struct Page
{
    GraphicsScene scene {nullptr, knx};
    ScreenWid screen {nullptr, knx};
    TreeFixture::ProbeTree tree {knx};
    QTemporaryDir dir;

    Page()
    {
        // The page view shows the scene before it is activated and wired.
        screen.sGraphicsSceneToShow(&scene);
        SceneTesting::activate(&scene);
        // A press on an item shows its rows and a cleared focus empties the tree. A change from
        // the tree makes the page view refresh the item.
        QObject::connect(&scene, &GraphicsScene::ePressFocusUI, &tree, &ViewTree::sViewUI);
        QObject::connect(&scene, &GraphicsScene::eClearFocus, &tree, &ViewTree::sClear);
        QObject::connect(&tree, &ViewTree::sChangeItem, &screen, &ScreenWid::eItemChanged);
    }

    // A picture to press on: the item's own may not be among the test's resources.
    void giveSize(NodeUI *item)
    {
        // 40 by 40 pixels, so the press at (2, 2) in item coordinates lands on the item.
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        image.save(path);
        item->setImage(path);
    }

    void press(NodeUI *item)
    {
        giveSize(item);
        // A point just inside the item's top-left corner, mapped into scene coordinates for the
        // mouse events.
        const QPointF at = item->mapToScene(QPointF(2, 2));
        SceneTesting::mouse(&scene, QEvent::GraphicsSceneMousePress, at, at);
        SceneTesting::mouse(&scene, QEvent::GraphicsSceneMouseRelease, at, at);
    }
};

} // namespace

void tst_ViewTreeOnPage::initTestCase()
{
    // Loads the model for the panel once, before the tests.
    SceneTesting::useModel(knx);
}

void tst_ViewTreeOnPage::pressedItemIsShownAndEditedInPlace()
{
    Page page;
    SwitchUI *item = page.scene.create<SwitchUI>(QPointF(30, 60));
    page.press(item);
    QCOMPARE(page.tree.shownItem(), item);
    QTreeWidgetItem *name = TreeFixture::row(page.tree, {"name"});
    QVERIFY(name);
    // Column 1 of the name row shows the record's name.
    QCOMPARE(name->text(1), item->m_parameter.name);

    QWidget *editor = TreeFixture::openEditor(page.tree, name);
    auto *edit = qobject_cast<QLineEdit *>(editor);
    QVERIFY(edit);
    // Selecting all makes the typed text replace the old name instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Kitchen"));
    TreeFixture::commit(page.tree, editor);
    TreeFixture::settle();

    // The page view made the pressed item refresh its caption from the record.
    QCOMPARE(item->m_parameter.name, QStringLiteral("Kitchen"));
    QCOMPARE(item->name(), QStringLiteral("Kitchen"));
    // The tree's own row is refreshed too, not only the item.
    QCOMPARE(TreeFixture::row(page.tree, {"name"})->text(1), QStringLiteral("Kitchen"));
}

void tst_ViewTreeOnPage::itemDeletedFromPageEmptiesTree()
{
    Page page;
    RgbUI *item = page.scene.create<RgbUI>(QPointF(0, 0));
    page.press(item);
    QCOMPARE(page.tree.shownItem(), item);
    QVERIFY(page.tree.topLevelItemCount() > 0);

    item->sDelete();
    // Runs the deferred delete so the item is gone before the tree is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TreeFixture::settle();
    QCOMPARE(page.tree.topLevelItemCount(), 0);
    QCOMPARE(page.tree.shownItem(), nullptr);
}

void tst_ViewTreeOnPage::editCommittedByPressingAnotherItemRedrawsTheEditedOne()
{
    Page page;
    SwitchUI *edited = page.scene.create<SwitchUI>(QPointF(30, 60));
    SwitchUI *other = page.scene.create<SwitchUI>(QPointF(200, 60));
    // Counts the scene's change signals. The count is cleared after the commit, so only what the
    // press of the other item sets off is checked.
    QSignalSpy changes(&page.scene, &GraphicsScene::eChange);
    page.press(edited);
    QWidget *editor = TreeFixture::openEditor(page.tree, TreeFixture::row(page.tree, {"name"}));
    auto *edit = qobject_cast<QLineEdit *>(editor);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Hall"));
    // The focus leaving the editor for the page commits, then the press reaches the page.
    TreeFixture::commit(page.tree, editor);
    changes.clear();
    page.press(other);
    TreeFixture::settle();

    QCOMPARE(edited->name(), QStringLiteral("Hall"));
    // The tree and the scene both follow the newly pressed item, and the edited one keeps the
    // committed name.
    QCOMPARE(page.tree.shownItem(), other);
    QCOMPARE(page.scene.pressedItem(), other);
    QVERIFY(changes.count() >= 1);
}

void tst_ViewTreeOnPage::droppedControlShowsThePlaceItIsSavedAt()
{
    Page page;
    // Chooses layout 0, then lays out the grid so its cells exist before one is picked.
    SceneTesting::useLayout(0);
    // Dropped off the anchor of a cell of the page's pattern: the control snaps to it.
    LoactionClass &grid = UiPointSetClass::instance()->m_location;
    grid.layoutLines();
    // A drop point 7 to the right of and 5 above the centre of cell 1.
    const QPointF at = grid.m_cells.at(1).center() + QPointF(7, -5);
    QVERIFY(SceneTesting::drop(&page.scene,
                               SceneTesting::paletteData(QString(), QStringLiteral("switch function"),
                                                         QStringLiteral("switch")),
                               at));
    QCOMPARE(page.scene.itemsList().size(), 1);
    auto *item = static_cast<SwitchUI *>(page.scene.itemsList().first());
    // The saved position differs from the drop point. The tree's coordinate rows and the item's
    // scene position all show that saved position.
    QVERIFY(item->m_parameter.pos != at);
    QCOMPARE(page.tree.shownItem(), item);
    QCOMPARE(TreeFixture::row(page.tree, {"coordinates", "x"})->text(1), QString::number(item->m_parameter.pos.x()));
    QCOMPARE(TreeFixture::row(page.tree, {"coordinates", "y"})->text(1), QString::number(item->m_parameter.pos.y()));
    QCOMPARE(item->pos(), item->m_parameter.pos);
}

QTEST_MAIN(tst_ViewTreeOnPage)
#include "tst_viewtreeonpage.moc"
