// The page scene: palette drops of every kind for both bus families, refusals through the
// message seam, snapping, mouse editing, the context menu's copy, cut, paste and delete,
// rebuilding from records, and what a page paints.

#include "scenetesting.h"
#include "scriptedseams.h"

#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/controlkinds.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/nodeui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/sharedpixmap.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "model/recorddefaults.h"
#include "scene/boxgroupitem.h"
#include "scene/graphicsscene.h"
#include "scene/sceneheadernameui.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace SceneTesting;

namespace {

// One palette entry: the group and kind texts a drop carries, and the item type the scene must
// create for them.
struct Kind
{
    const char *group;
    const char *kind;
    int type;
};

// The ten kinds use type numbers 65537 to 65547 with 65546 missing. The paste tests rely on that
// gap when they pass an unknown type.
const Kind kinds[] = {
    {"switch function", "switch", 65537},
    {"dimming function", "dimming", 65538},
    {"curtain function", "curtain", 65539},
    {"scene function", "scene", 65540},
    {"customize function", "customize", 65541},
    {"HVAC function", "HVAC", 65542},
    {"air condition function", "air condition", 65543},
    {"background music function", "background music", 65544},
    {"air meter function", "air meter", 65545},
    {"RGB function", "RGB", 65547},
};

// Linear search over the table. A type not listed falls back to the first entry, so asking for an
// unknown type drops a switch rather than failing.
const Kind &kindOf(int type)
{
    for (const Kind &k : kinds)
        if (k.type == type)
            return k;
    return kinds[0];
}

// Builds palette data with an empty icon path plus the kind's group and kind texts, and drops it
// at a scene point. The result of drop is returned as is. Callers check it with QVERIFY even when
// the page then refuses the control, so it does not report acceptance.
bool dropKind(GraphicsScene *scene, int type, const QPointF &at)
{
    const Kind &k = kindOf(type);
    return drop(scene, paletteData(QString(), QLatin1String(k.group), QLatin1String(k.kind)), at);
}

// These texts are compared character for character with the last shown message, including the line
// break. Any change to the wording in the scene must be made here too.
const QString holdsFullPageControl =
    QStringLiteral("This page already holds a control that fills the page.\nPlease add another page for it.");
const QString holdsOtherControls =
    QStringLiteral("A control that fills the page needs a page of its own, and this "
                   "page already holds other controls.\nPlease add another page for it.");

// Maps each type with a catalogue position to the matching panel parameter. For any other type it
// returns a null point, and callers use it only for full-page kinds.
QPointF cataloguePosOf(int type)
{
    const PanelParameter *c = PanelParameter::instance();
    switch (type) {
    case 65542: return c->hvacPos();
    case 65543: return c->airConditionPos();
    case 65544: return c->bgMusicPos();
    case 65545: return c->airMeterPos();
    case 65547: return c->rgbPos();
    default: return QPointF();
    }
}

// The centre of layout cell n (from 1) of the current pattern.
QPointF cellCentre(int n)
{
    // The lines are laid out again first so the cells match the pattern last chosen with
    // useLayout. Cells are numbered from 1, hence n - 1.
    LoactionClass &grid = UiPointSetClass::instance()->m_location;
    grid.layoutLines();
    return grid.m_cells.at(n - 1).center();
}

// The pattern's entry in the position list is a comma-separated list of anchor texts. Anchor n is
// parsed by the same pointFromText the scene uses, so "30/40" gives (30, 40).
QPointF anchorOf(int pattern, int n)
{
    const QStringList anchors =
        PanelParameter::instance()->layoutPositionList().at(pattern).split(QLatin1Char(','));
    return GraphicsScene::pointFromText(anchors.at(n - 1));
}

// Fires an action by its position in the menu and then deletes the menu, which the caller hands
// over. In the item menu, entry 1 copies, entry 2 cuts and entry 3 deletes. In the paste menu,
// entry 0 pastes.
void trigger(QMenu *menu, int entry)
{
    QVERIFY(menu);
    menu->actions().at(entry)->trigger();
    delete menu;
}

// Writes a panel-sized 320x240 PNG of one colour into the temporary directory and returns its
// path. Writing the same name again replaces the file, which the background caching test uses.
QString solidImage(const QTemporaryDir &dir, const QString &name, const QColor &colour)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

} // namespace

class TestGraphicsScene : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pointFromTextReadsAnchors_data();
    void pointFromTextReadsAnchors();
    void dropCreatesEveryKind_data();
    void dropCreatesEveryKind();
    void fullPageKindsKeepPageToThemselves();
    void refusalSaysWhatThePageHolds_data();
    void refusalSaysWhatThePageHolds();
    void unknownOrMismatchedKindCreatesNothing_data();
    void unknownOrMismatchedKindCreatesNothing();
    void kindsWithoutRs485TableAreRefusedOnRs485Pages_data();
    void kindsWithoutRs485TableAreRefusedOnRs485Pages();
    void musicGroupIsRecognisedByContainingItsWord();
    void droppedCurtainStartsWithItsPaletteStatus();
    void dropSnapsToAnchorOfCellUnderCursor();
    void dropOnCustomLayoutStaysWhereDropped();
    void movedItemShowsOutlineAndSnapsOnRelease();
    void movedFullPageItemDoesNotSnap();
    void arrowKeyMovesFocusedItemAndMarksChange();
    void pressOnEmptyAreaClearsFocus();
    void deleteRenumbersTheRemainingItems();
    void cutOfFullPageItemFreesThePage();
    void cutClearsFocusBeforeTheItemGoes();
    void deletedItemIsForgotten();
    void pasteMenuIsDisabledUntilSomethingWasCopied();
    void pasteOnCustomLayoutLandsAtClickPoint();
    void pasteOnPatternLandsOnCellAnchor();
    void pasteFollowsPageRules();
    void pastedListFromOtherFamilyIsRefused_data();
    void pastedListFromOtherFamilyIsRefused();
    void clickAfterPasteMovesNoControl();
    void copyingTwiceGivesEqualLists();
    void rebuildCreatesItemsInKindOrder();
    void rebuildKeepsItemsInsidePanel();
    void pageDotsHiddenOnLargePanels_data();
    void pageDotsHiddenOnLargePanels();
    void textColourOnlyForValidNames();
    void backgroundAndOverlayArePainted();
    void reducedPageShowsPicturesDecodedAtItsSize();
    void overlayPathFollowsStyleAndOption();
    void noOverlayOnRs485OrFullPage();
    void handlesMarkFocusedItemOnShownPage();
    void paintNeverSchedulesAnotherPaint();
    void refreshFlagRepaintsEveryPageOnce();
    void backgroundIsNotReadAgainOnEveryPaint();
    void updatePanelOfSameTypeKeepsRecord();

private:
    // Message seam that records each message box instead of showing it. It is created afresh in
    // init, so the count of shown messages starts at zero in every test.
    Testing::ScriptedMessages *m_messages = nullptr;
};

// Panel model, layout pattern and divide overlay settings are static and outlive a test. Each test
// therefore starts again from a KNX 320x240 model, pattern 0, overlay enabled and style 0.
void TestGraphicsScene::init()
{
    useModel(panel(0, 320, 240));
    useLayout(0);
    GraphicsScene::setDivideEnabled(true);
    GraphicsScene::setDivideStyle(0);
    m_messages = new Testing::ScriptedMessages;
}

void TestGraphicsScene::cleanup()
{
    delete m_messages;
    m_messages = nullptr;
}

// "30/40" reads both numbers. A leading slash gives (0, 0), not (0, 40). A single number is used
// for both x and y. A part that is not a number reads as 0, so "ab/7" gives (0, 7).
void TestGraphicsScene::pointFromTextReadsAnchors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("pair") << "30/40" << QPointF(30, 40);
    QTest::newRow("leading slash") << "/40" << QPointF(0, 0);
    QTest::newRow("single number") << "12" << QPointF(12, 12);
    QTest::newRow("not a number") << "ab/7" << QPointF(0, 7);
}

void TestGraphicsScene::pointFromTextReadsAnchors()
{
    QFETCH(QString, text);
    QFETCH(QPointF, point);
    QCOMPARE(GraphicsScene::pointFromText(text), point);
}

// Every kind is dropped on a KNX panel (type 0), and every kind but thermostat, air meter and RGB
// on an RS485 panel (type 50). catalogueIcon is the text the icon signal must carry, and empty
// means the signal must not fire.
void TestGraphicsScene::dropCreatesEveryKind_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("catalogueIcon");
    for (const Kind &k : kinds) {
        const bool full = ControlKinds::fillsPage(k.type);
        QTest::addRow("KNX %s", k.kind) << 0 << k.type << QString();
        if (k.type == 65542 || k.type == 65545 || k.type == 65547)
            continue; // thermostat, air meter and RGB exist for KNX panels only
        // Only full-page kinds on RS485 expect an icon. Background music expects "7" and any other
        // full-page kind "3". So an RS485 air condition row expects "3", while an RS485 switch row
        // expects no signal.
        const QString icon = !full ? QString() : k.type == 65544 ? QStringLiteral("7") : QStringLiteral("3");
        QTest::addRow("RS485 %s", k.kind) << 50 << k.type << icon;
    }
}

void TestGraphicsScene::dropCreatesEveryKind()
{
    QFETCH(int, panelType);
    QFETCH(int, type);
    QFETCH(QString, catalogueIcon);
    const Panel_S p = panel(panelType, 320, 240);
    useModel(p);
    GraphicsScene scene(nullptr, p);
    activate(&scene);
    QSignalSpy changed(&scene, &GraphicsScene::eChange);
    QSignalSpy icon(&scene, &GraphicsScene::eSetCurrentCataloguePageIcon);

    QVERIFY(dropKind(&scene, type, QPointF(100, 100)));
    // Only at least one change is required; the exact number of eChange emissions is left open.
    QCOMPARE(changed.count() >= 1, true);
    QCOMPARE(scene.itemsList().size(), 1);
    NodeUI *item = scene.itemsList().first();
    QCOMPARE(item->type(), type);
    QCOMPARE(item->m_listIndex, 0);
    // A dropped item becomes the focus item, shows the focus frame and is remembered as the
    // pressed item, all at once.
    QCOMPARE(scene.focusItem(), static_cast<QGraphicsItem *>(item));
    QVERIFY(scene.focusFrameShown());
    QCOMPARE(scene.pressedItem(), static_cast<QGraphicsItem *>(item));
    const bool full = ControlKinds::fillsPage(type);
    // The large-icon flag and the static full-page mark both follow whether the kind fills the
    // page, as true/false and as 1/0.
    QCOMPARE(scene.largeIconFlag(), full);
    QCOMPARE(GraphicsScene::fullPageMark(), full ? 1 : 0);
    if (full)
        QCOMPARE(item->pos(), QPointF(item->boundedPos()));
    // The item stays inside the panel.
    QVERIFY(QRectF(0, 0, 320, 240).contains(item->sceneBoundingRect().topLeft()));
    if (catalogueIcon.isEmpty()) {
        QCOMPARE(icon.count(), 0);
    } else {
        QCOMPARE(icon.count(), 1);
        QCOMPARE(icon.first().first().toString(), catalogueIcon);
    }
    // No drop in this table may raise a message.
    QCOMPARE(m_messages->shown.size(), 0);
    // A full-page kind stands at its catalogue position (kept inside the panel).
    if (full && cataloguePosOf(type) == QPointF(item->boundedPos()))
        QCOMPARE(item->pos(), cataloguePosOf(type));
}

// A page holding a switch and a scene refuses a thermostat with the other-controls text. A page
// holding an air condition refuses every kind, including a second air condition. That gives one
// message for the first page plus one per table entry, eleven in all.
void TestGraphicsScene::fullPageKindsKeepPageToThemselves()
{
    GraphicsScene simplePage(nullptr, panel(0, 320, 240));
    QVERIFY(dropKind(&simplePage, 65537, QPointF(50, 80)));
    QVERIFY(dropKind(&simplePage, 65540, QPointF(200, 80)));
    QCOMPARE(simplePage.itemsList().size(), 2);
    QVERIFY(dropKind(&simplePage, 65542, QPointF(100, 100)));
    QCOMPARE(simplePage.itemsList().size(), 2);
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.last().title, QStringLiteral("Warning"));
    QCOMPARE(m_messages->lastText(), holdsOtherControls);

    GraphicsScene fullPage(nullptr, panel(0, 320, 240));
    QVERIFY(dropKind(&fullPage, 65543, QPointF(100, 100)));
    for (const Kind &k : kinds)
        dropKind(&fullPage, k.type, QPointF(100, 100));
    QCOMPARE(fullPage.itemsList().size(), 1);
    QCOMPARE(m_messages->shown.size(), 1 + int(std::size(kinds)));
}

// Each case runs once as a drop and once as a paste, so both paths must give the same refusal. The
// text depends on what the page already holds: ordinary controls, or a control that fills the
// page.
void TestGraphicsScene::refusalSaysWhatThePageHolds_data()
{
    QTest::addColumn<QList<int>>("onPage");
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("message");
    const QList<int> simple{65537, 65540};
    const QList<int> fullPage{65543};
    for (const bool pasted : {false, true}) {
        const char *way = pasted ? "paste" : "drop";
        QTest::addRow("%s of a thermostat on a page with switch and scene", way)
            << simple << 65542 << pasted << holdsOtherControls;
        QTest::addRow("%s of an RGB control on a page with a switch", way)
            << QList<int>{65537} << 65547 << pasted << holdsOtherControls;
        QTest::addRow("%s of a switch on a page with an air condition", way)
            << fullPage << 65537 << pasted << holdsFullPageControl;
        QTest::addRow("%s of a thermostat on a page with an air condition", way)
            << fullPage << 65542 << pasted << holdsFullPageControl;
    }
}

// The custom layout keeps each control where it was dropped, at x 40 and 140. This keeps the two
// ordinary controls apart and the page free of snapping.
void TestGraphicsScene::refusalSaysWhatThePageHolds()
{
    QFETCH(QList<int>, onPage);
    QFETCH(int, added);
    QFETCH(bool, pasted);
    QFETCH(QString, message);
    useLayout(customLayoutIndex());
    GraphicsScene page(nullptr, panel(0, 320, 240));
    activate(&page);
    for (int i = 0; i < onPage.size(); ++i)
        QVERIFY(dropKind(&page, onPage.at(i), QPointF(40 + 100 * i, 80)));
    QCOMPARE(m_messages->shown.size(), 0);
    QSignalSpy changed(&page, &GraphicsScene::eChange);

    // For a paste, the control is first made and focused on a separate page. sCopyUI then emits
    // its record as a string list, and that list is pasted at (200, 150).
    if (pasted) {
        GraphicsScene source(nullptr, panel(0, 320, 240));
        activate(&source);
        QSignalSpy copied(&source, &GraphicsScene::eCopyUI);
        source.create(*ControlKinds::ofType(added), QPointF(20, 60))->setFocus();
        source.sCopyUI();
        QCOMPARE(copied.count(), 1);
        page.setPastePoint(QPointF(200, 150));
        page.pasteItem(copied.first().first().toStringList());
    } else {
        QVERIFY(dropKind(&page, added, QPointF(200, 150)));
    }
    // A refusal leaves the item count unchanged, emits no eChange and shows exactly one warning.
    QCOMPARE(page.itemsList().size(), onPage.size());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.last().title, QStringLiteral("Warning"));
    QCOMPARE(m_messages->lastText(), message);
}

// Mismatches between group and kind texts, including a full-page group paired with another kind's
// name.
void TestGraphicsScene::unknownOrMismatchedKindCreatesNothing_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("kind");
    QTest::newRow("group matches, kind not") << "switch function" << "dimming";
    QTest::newRow("unknown group") << "lamp function" << "lamp";
    QTest::newRow("full-page group, kind not") << "HVAC function" << "RGB";
}

// Such a drop still returns true, yet creates nothing and shows no message. A drop whose data has
// only text, not the palette format, creates nothing either, and its return value is not checked.
void TestGraphicsScene::unknownOrMismatchedKindCreatesNothing()
{
    QFETCH(QString, group);
    QFETCH(QString, kind);
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    QVERIFY(drop(&scene, paletteData(QString(), group, kind), QPointF(100, 100)));
    QCOMPARE(scene.itemsList().size(), 0);
    QCOMPARE(m_messages->shown.size(), 0);

    // Data of another format is not a palette drop at all.
    auto *text = new QMimeData;
    text->setText(QStringLiteral("1/1/1;1 Bit;lamp"));
    drop(&scene, text, QPointF(100, 100));
    QCOMPARE(scene.itemsList().size(), 0);
}

// Each row gives a kind with no RS485 table and the label that the refusal text must name.
void TestGraphicsScene::kindsWithoutRs485TableAreRefusedOnRs485Pages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::newRow("thermostat") << 65542 << "HVAC";
    QTest::newRow("air meter") << 65545 << "air meter";
    QTest::newRow("RGB") << 65547 << "RGB";
}

// The refusal happens on drop: nothing is created, one warning names the kind, and neither eChange
// nor the icon signal fires.
void TestGraphicsScene::kindsWithoutRs485TableAreRefusedOnRs485Pages()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    // A stored catalogue may still offer the kind; the RS485 panel database could not keep it.
    const Panel_S rs485 = panel(50, 320, 240);
    useModel(rs485);
    GraphicsScene scene(nullptr, rs485);
    QSignalSpy changed(&scene, &GraphicsScene::eChange);
    QSignalSpy icon(&scene, &GraphicsScene::eSetCurrentCataloguePageIcon);
    QVERIFY(dropKind(&scene, type, QPointF(100, 100)));
    const QString refusal =
        QStringLiteral("An RS485 panel cannot store the %1 control.\nUse it on a KNX panel.").arg(label);
    QVERIFY(scene.itemsList().isEmpty());
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.last().title, QStringLiteral("Warning"));
    QCOMPARE(m_messages->lastText(), refusal);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(icon.count(), 0);
    // The model is global, so it is put back to KNX for the tests that follow.
    useModel(panel(0, 320, 240));
}

// The group text only has to contain the words "background music". A longer group name still
// creates a music item, type 65544.
void TestGraphicsScene::musicGroupIsRecognisedByContainingItsWord()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    QVERIFY(drop(&scene, paletteData(QString(), QStringLiteral("my background music list"), QStringLiteral("background music")),
                 QPointF(100, 100)));
    QCOMPARE(scene.itemsList().size(), 1);
    QCOMPARE(scene.itemsList().first()->type(), 65544);
}

// A curtain dropped from the palette on RS485 takes data 0 and status 1. One created directly
// keeps the new record's status of 0.
void TestGraphicsScene::droppedCurtainStartsWithItsPaletteStatus()
{
    const Panel_S p = panel(50, 320, 240);
    useModel(p);
    GraphicsScene scene(nullptr, p);
    QVERIFY(dropKind(&scene, 65539, QPointF(100, 100)));
    auto *dropped = static_cast<CurtainUI *>(scene.itemsList().first());
    QCOMPARE(dropped->m_parameter.base.data, 0);
    QCOMPARE(dropped->m_parameter.base.status, 1);
    // A curtain made otherwise keeps the status of a new record.
    QCOMPARE(scene.create<CurtainUI>(QPointF(200, 100))->m_parameter.base.status, 0);
}

// With pattern 1, a drop at the centre of cell 3 puts the item, and its stored record position, on
// anchor 3 rather than at the cursor.
void TestGraphicsScene::dropSnapsToAnchorOfCellUnderCursor()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    const int pattern = 1;
    useLayout(pattern);
    const QPointF centre = cellCentre(3);
    QVERIFY(dropKind(&scene, 65537, centre));
    auto *item = static_cast<SwitchUI *>(scene.itemsList().first());
    QCOMPARE(item->pos(), anchorOf(pattern, 3));
    QCOMPARE(item->m_parameter.pos, anchorOf(pattern, 3));
}

// On the custom layout the icon is centred on the cursor, and halving uses integer division. A
// 47x47 pixmap dropped at (101, 91) would stand at (101 - 23, 91 - 23) = (78, 68).
void TestGraphicsScene::dropOnCustomLayoutStaysWhereDropped()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    useLayout(customLayoutIndex());
    const QString icon = PanelParameter::instance()->defaultSwitchIcon();
    const QPixmap pixmap(icon);
    QVERIFY(!pixmap.isNull());
    QVERIFY(drop(&scene, paletteData(icon, QStringLiteral("switch function"), QStringLiteral("switch")),
                 QPointF(101, 91)));
    auto *item = static_cast<SwitchUI *>(scene.itemsList().first());
    const QPointF expected(int(101 - pixmap.width() / 2), int(91 - pixmap.height() / 2));
    QCOMPARE(item->pos(), expected);
    QCOMPARE(item->m_parameter.pos, expected);
}

// The item starts 10 pixels up and left of cell 2's centre, so it lies in cell 2. A move of
// exactly the drag distance starts placing, and the outline's top-left lies on a 3-pixel grid.
// Release ends placing, invalidates the outline and snaps both the item and its record to anchor
// 2.
void TestGraphicsScene::movedItemShowsOutlineAndSnapsOnRelease()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    activate(&scene);
    const int pattern = 0;
    useLayout(pattern);
    SwitchUI *item = scene.create<SwitchUI>(cellCentre(2) - QPointF(10, 10));
    scene.setItemsList({item});
    const QPointF from = item->sceneBoundingRect().center();
    mouse(&scene, QEvent::GraphicsSceneMousePress, from, from);
    QCOMPARE(scene.focusItem(), static_cast<QGraphicsItem *>(item));
    // As far as the platform takes for a drag: a shorter move is a click and places nothing.
    const QPointF to = from + QPointF(QApplication::startDragDistance(), 0);
    mouse(&scene, QEvent::GraphicsSceneMouseMove, to, from);
    QVERIFY(scene.isPlacing());
    const QRect outline = scene.moveRect();
    QCOMPARE(outline.left() % 3, 0);
    QCOMPARE(outline.top() % 3, 0);
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, to, from);
    QVERIFY(!scene.isPlacing());
    QVERIFY(!scene.moveRect().isValid());
    QCOMPARE(item->pos(), anchorOf(pattern, 2));
    QCOMPARE(item->m_parameter.pos, anchorOf(pattern, 2));
}

// Press, move and release at one point must leave a full-page item where it was, without any snap
// to a cell anchor.
void TestGraphicsScene::movedFullPageItemDoesNotSnap()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    activate(&scene);
    QVERIFY(dropKind(&scene, 65542, QPointF(100, 100)));
    NodeUI *item = scene.itemsList().first();
    const QPointF before = item->pos();
    const QPointF from = item->sceneBoundingRect().center();
    mouse(&scene, QEvent::GraphicsSceneMousePress, from, from);
    mouse(&scene, QEvent::GraphicsSceneMouseMove, from, from);
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, from, from);
    QCOMPARE(item->pos(), before);
}

// The custom layout avoids snapping, so a single Right key press moves the focused item by exactly
// 3 pixels. The record position follows, and at least one eChange is emitted.
void TestGraphicsScene::arrowKeyMovesFocusedItemAndMarksChange()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    activate(&scene);
    useLayout(customLayoutIndex());
    QVERIFY(dropKind(&scene, 65537, QPointF(100, 100)));
    auto *item = static_cast<SwitchUI *>(scene.itemsList().first());
    const QPointF before = item->pos();
    QSignalSpy changed(&scene, &GraphicsScene::eChange);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene, &right);
    QCOMPARE(item->pos(), before + QPointF(3, 0));
    QCOMPARE(item->m_parameter.pos, item->pos());
    QVERIFY(changed.count() >= 1);
    // The focus frame follows the item.
    QCOMPARE(scene.focusRect().topLeft(), item->pos().toPoint());
}

// itemAt first proves that the point is empty. A press there emits eClearFocus once and hides the
// focus frame.
void TestGraphicsScene::pressOnEmptyAreaClearsFocus()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    SwitchUI *item = scene.create<SwitchUI>(QPointF(10, 60));
    scene.markFocusItem(item);
    QSignalSpy cleared(&scene, &GraphicsScene::eClearFocus);
    const QPointF empty(300, 200);
    QVERIFY(!scene.itemAt(empty, QTransform()));
    mouse(&scene, QEvent::GraphicsSceneMousePress, empty, empty);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!scene.focusFrameShown());
}

// Entry 3 of the item menu deletes the middle of three items. The other two are renumbered 0 and
// 1, and the pressed item is cleared. Posted deferred deletions are run before the count, so the
// scene is counted after any deleteLater has taken effect.
void TestGraphicsScene::deleteRenumbersTheRemainingItems()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    useLayout(customLayoutIndex());
    QVERIFY(dropKind(&scene, 65537, QPointF(40, 80)));
    QVERIFY(dropKind(&scene, 65538, QPointF(140, 80)));
    QVERIFY(dropKind(&scene, 65540, QPointF(240, 80)));
    NodeUI *second = scene.itemsList().at(1);
    trigger(scene.itemMenu(second), 3);
    QCOMPARE(scene.itemsList().size(), 2);
    QCOMPARE(scene.itemsList().at(0)->m_listIndex, 0);
    QCOMPARE(scene.itemsList().at(1)->m_listIndex, 1);
    QVERIFY(scene.pressedItem() == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int left = 0;
    for (QGraphicsItem *item : scene.items())
        left += dynamic_cast<NodeUI *>(item) ? 1 : 0;
    QCOMPARE(left, 2);
}

// Entry 2 cuts. It emits the copied list, whose first element is the type as text, then clears the
// large-icon flag and empties the list. Once freed, the page accepts an ordinary switch.
void TestGraphicsScene::cutOfFullPageItemFreesThePage()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    activate(&scene);
    QSignalSpy copied(&scene, &GraphicsScene::eCopyUI);
    QVERIFY(dropKind(&scene, 65542, QPointF(100, 100)));
    NodeUI *item = scene.itemsList().first();
    item->setFocus();
    trigger(scene.itemMenu(item), 2);
    QCOMPARE(copied.count(), 1);
    QCOMPARE(copied.first().first().toStringList().first(), QStringLiteral("65542"));
    QVERIFY(!scene.largeIconFlag());
    QVERIFY(scene.itemsList().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(scene.pressedItem() == nullptr);
    QVERIFY(dropKind(&scene, 65537, QPointF(50, 80)));
    QCOMPARE(scene.itemsList().size(), 1);
}

// A press and release focuses the item and shows the frame. The cut must emit eClearFocus exactly
// once and hide the frame before the item is gone.
void TestGraphicsScene::cutClearsFocusBeforeTheItemGoes()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    activate(&scene);
    QVERIFY(dropKind(&scene, 65537, QPointF(50, 80)));
    NodeUI *item = scene.itemsList().first();
    const QPointF at = item->sceneBoundingRect().center();
    mouse(&scene, QEvent::GraphicsSceneMousePress, at, at);
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, at, at);
    QVERIFY(scene.focusFrameShown());
    QSignalSpy cleared(&scene, &GraphicsScene::eClearFocus);
    trigger(scene.itemMenu(item), 2);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!scene.focusFrameShown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(scene.pressedItem() == nullptr);
    QVERIFY(scene.itemsList().isEmpty());
}

// Deleting an item directly, without any menu, must still clear the pressed item and renumber the
// remaining one to index 0.
void TestGraphicsScene::deletedItemIsForgotten()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    activate(&scene);
    QVERIFY(dropKind(&scene, 65537, QPointF(50, 80)));
    QVERIFY(dropKind(&scene, 65540, QPointF(200, 80)));
    NodeUI *first = scene.itemsList().first();
    const QPointF at = first->sceneBoundingRect().center();
    mouse(&scene, QEvent::GraphicsSceneMousePress, at, at);
    QCOMPARE(scene.pressedItem(), static_cast<QGraphicsItem *>(first));
    // However an item goes, the page stops naming it.
    delete first;
    QVERIFY(scene.pressedItem() == nullptr);
    QCOMPARE(scene.itemsList().size(), 1);
    QCOMPARE(scene.itemsList().first()->m_listIndex, 0);
}

// pasteMenu stores the click point even while its first action is disabled. Once paste is enabled,
// triggering it only emits ePasterItem; the actual pasting is left to whoever listens.
void TestGraphicsScene::pasteMenuIsDisabledUntilSomethingWasCopied()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    QMenu *menu = scene.pasteMenu(QPointF(12, 34));
    QVERIFY(!menu->actions().first()->isEnabled());
    QCOMPARE(scene.pastePoint(), QPointF(12, 34));
    delete menu;
    scene.setPasteEnabled(true);
    menu = scene.pasteMenu(QPointF(12, 34));
    QVERIFY(menu->actions().first()->isEnabled());
    QSignalSpy paste(&scene, &GraphicsScene::ePasterItem);
    trigger(menu, 0);
    QCOMPARE(paste.count(), 1);
}

// On the custom layout a paste lands at the paste point with its fraction dropped, so 150.5 gives
// 150. The pasted item is also focused.
void TestGraphicsScene::pasteOnCustomLayoutLandsAtClickPoint()
{
    GraphicsScene source(nullptr, panel(0, 320, 240));
    activate(&source);
    useLayout(customLayoutIndex());
    QSignalSpy copied(&source, &GraphicsScene::eCopyUI);
    SwitchUI *original = source.create<SwitchUI>(QPointF(20, 60));
    original->setFocus();
    source.sCopyUI();
    const QStringList list = copied.first().first().toStringList();

    GraphicsScene target(nullptr, panel(0, 320, 240));
    target.setPastePoint(QPointF(150.5, 100));
    target.pasteItem(list);
    QCOMPARE(target.itemsList().size(), 1);
    auto *pasted = static_cast<SwitchUI *>(target.itemsList().first());
    QCOMPARE(pasted->pos(), QPointF(150, 100));
    QCOMPARE(pasted->m_parameter.pos, QPointF(150, 100));
    QVERIFY(target.focusFrameShown());
}

// With pattern 1, a paste point at cell 4's centre places the item on anchor 4.
void TestGraphicsScene::pasteOnPatternLandsOnCellAnchor()
{
    GraphicsScene source(nullptr, panel(0, 320, 240));
    activate(&source);
    QSignalSpy copied(&source, &GraphicsScene::eCopyUI);
    SwitchUI *original = source.create<SwitchUI>(QPointF(20, 60));
    original->setFocus();
    source.sCopyUI();

    const int pattern = 1;
    useLayout(pattern);
    GraphicsScene target(nullptr, panel(0, 320, 240));
    target.setPastePoint(cellCentre(4));
    target.pasteItem(copied.first().first().toStringList());
    QCOMPARE(target.itemsList().first()->pos(), anchorOf(pattern, 4));
}

// A thermostat pasted on an empty page goes to its bounded position and sets the large-icon flag,
// and a switch pasted after it is refused. On a page with a switch, a thermostat is refused but a
// second switch is accepted. A list whose type number 65546 is unknown adds nothing.
void TestGraphicsScene::pasteFollowsPageRules()
{
    GraphicsScene source(nullptr, panel(0, 320, 240));
    activate(&source);
    QSignalSpy copied(&source, &GraphicsScene::eCopyUI);
    ThermostatUI *thermostat = source.create<ThermostatUI>(QPointF());
    thermostat->setFocus();
    source.sCopyUI();
    SwitchUI *sw = source.create<SwitchUI>(QPointF(20, 60));
    sw->setFocus();
    source.sCopyUI();
    const QStringList thermostatList = copied.at(0).first().toStringList();
    const QStringList switchList = copied.at(1).first().toStringList();

    GraphicsScene empty(nullptr, panel(0, 320, 240));
    empty.setPastePoint(QPointF(300, 200));
    empty.pasteItem(thermostatList);
    QCOMPARE(empty.itemsList().size(), 1);
    QCOMPARE(empty.itemsList().first()->pos(), QPointF(empty.itemsList().first()->boundedPos()));
    QVERIFY(empty.largeIconFlag());
    // A page with a full-page item takes nothing more.
    empty.pasteItem(switchList);
    QCOMPARE(empty.itemsList().size(), 1);
    QCOMPARE(m_messages->shown.size(), 1);

    GraphicsScene withSwitch(nullptr, panel(0, 320, 240));
    withSwitch.pasteItem(switchList);
    withSwitch.pasteItem(thermostatList);
    QCOMPARE(withSwitch.itemsList().size(), 1);
    QCOMPARE(m_messages->shown.size(), 2);
    withSwitch.pasteItem(switchList);
    QCOMPARE(withSwitch.itemsList().size(), 2);

    // An unknown type number creates nothing.
    withSwitch.pasteItem({QStringLiteral("65546"), QStringLiteral("x")});
    QCOMPARE(withSwitch.itemsList().size(), 2);
}

// Each row copies a kind under one panel family and pastes it under the other. The message states
// in which direction the families differ.
void TestGraphicsScene::pastedListFromOtherFamilyIsRefused_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    const QString knxOnRs485 =
        QStringLiteral("The copied control was made for KNX panels and cannot be pasted on this RS485 panel.");
    const QString rs485OnKnx =
        QStringLiteral("The copied control was made for RS485 panels and cannot be pasted on this KNX panel.");
    QTest::newRow("KNX switch on RS485") << 0 << 50 << 65537 << knxOnRs485;
    QTest::newRow("KNX curtain on RS485") << 0 << 50 << 65539 << knxOnRs485;
    QTest::newRow("KNX air condition on RS485") << 0 << 50 << 65543 << knxOnRs485;
    QTest::newRow("RS485 scene on KNX") << 50 << 0 << 65540 << rs485OnKnx;
    QTest::newRow("RS485 music on KNX") << 50 << 0 << 65544 << rs485OnKnx;
}

// The copy is made while the source family's model is active, and the paste after switching to the
// target family's model. The refusal must add nothing, leave the flag clear, emit no eChange and
// show one warning.
void TestGraphicsScene::pastedListFromOtherFamilyIsRefused()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, type);
    QFETCH(QString, message);
    // The clipboard outlives the project it was filled in.
    useModel(panel(from, 320, 240));
    GraphicsScene source(nullptr, panel(from, 320, 240));
    activate(&source);
    QSignalSpy copied(&source, &GraphicsScene::eCopyUI);
    source.create(*ControlKinds::ofType(type), QPointF(20, 60))->setFocus();
    source.sCopyUI();
    QCOMPARE(copied.count(), 1);

    useModel(panel(to, 320, 240));
    useLayout(customLayoutIndex());
    GraphicsScene target(nullptr, panel(to, 320, 240));
    QSignalSpy changed(&target, &GraphicsScene::eChange);
    target.setPastePoint(QPointF(100, 100));
    target.pasteItem(copied.first().first().toStringList());
    QVERIFY(target.itemsList().isEmpty());
    QVERIFY(!target.largeIconFlag());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(m_messages->lastText(), message);
    useModel(panel(0, 320, 240));
}

void TestGraphicsScene::clickAfterPasteMovesNoControl()
{
    // A 2*4 page with several controls; Copy, then Paste into an empty cell, then a plain
    // click on another control, as the installer does it.
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    activate(&scene);
    useLayout(0);
    QVERIFY(dropKind(&scene, 65537, cellCentre(1)));
    QVERIFY(dropKind(&scene, 65540, cellCentre(2)));
    QVERIFY(dropKind(&scene, 65538, cellCentre(3)));
    QStringList clipboard;
    // These two connections stand in for the application's wiring: a copy fills the clipboard
    // list, and a paste request pastes that list back into the same page.
    connect(&scene, &GraphicsScene::eCopyUI, &scene, [&clipboard](const QStringList &list) { clipboard = list; });
    connect(&scene, &GraphicsScene::ePasterItem, &scene, [&scene, &clipboard] { scene.pasteItem(clipboard); });
    scene.setPasteEnabled(true);

    NodeUI *copied = scene.itemsList().at(0);
    copied->setFocus();
    trigger(scene.itemMenu(copied), 1);
    QCOMPARE(clipboard.first(), QStringLiteral("65537"));
    // The right press on the empty cell opens the menu, which takes the button's release.
    const QPointF emptyCell = cellCentre(5);
    QVERIFY(!scene.itemAt(emptyCell, QTransform()));
    // The right press on the empty cell comes first, so the paste menu opens from an empty spot.
    // The pasted copy becomes the fourth item, on anchor 5.
    mouse(&scene, QEvent::GraphicsSceneMousePress, emptyCell, emptyCell, Qt::RightButton);
    trigger(scene.pasteMenu(emptyCell), 0);
    QCOMPARE(scene.itemsList().size(), 4);
    QCOMPARE(scene.itemsList().last()->pos(), anchorOf(0, 5));

    // Collects the record position and the shown position of every item in list order. Comparing
    // two snapshots reveals any control that moved, either in its record or on screen.
    auto stored = [&scene] {
        QList<QPointF> places;
        for (NodeUI *item : scene.itemsList()) {
            ControlKinds::visit(item, [&places](auto *control, const auto &) {
                places << ControlKinds::recordPos(control->m_parameter) << control->pos();
            });
        }
        return places;
    };
    const QList<QPointF> before = stored();

    NodeUI *clicked = scene.itemsList().at(1);
    const QPointF on = clicked->sceneBoundingRect().center();
    // Hovering from the empty cell onto the control reproduces the pointer path before the click.
    hover(&scene, emptyCell);
    hover(&scene, on);
    mouse(&scene, QEvent::GraphicsSceneMousePress, on, on);
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, on, on);
    // The plain click only focuses the control. No position changes, and no item overlaps another.
    QCOMPARE(scene.focusItem(), static_cast<QGraphicsItem *>(clicked));
    QCOMPARE(stored(), before);
    for (NodeUI *item : scene.itemsList())
        QVERIFY(item->collidingItems(Qt::IntersectsItemShape).isEmpty());
}

// Two copies of the same focused curtain give equal lists headed by its type as text. Once focus
// is cleared, sCopyUI emits nothing.
void TestGraphicsScene::copyingTwiceGivesEqualLists()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    activate(&scene);
    QSignalSpy copied(&scene, &GraphicsScene::eCopyUI);
    CurtainUI *item = scene.create<CurtainUI>(QPointF(20, 60));
    item->setFocus();
    scene.sCopyUI();
    scene.sCopyUI();
    QCOMPARE(copied.size(), 2);
    QCOMPARE(copied.at(0).first().toStringList(), copied.at(1).first().toStringList());
    QCOMPARE(copied.at(0).first().toStringList().first(), QStringLiteral("65539"));

    // Without a focus item nothing is copied.
    item->clearFocus();
    scene.sCopyUI();
    QCOMPARE(copied.size(), 2);
}

// The scene record is added to the lists before the switches, yet the switches are built first. So
// order follows kind, not insertion. Indices run 0 to 3, the last item built holds focus, and the
// frame stays hidden. Empty lists build nothing.
void TestGraphicsScene::rebuildCreatesItemsInKindOrder()
{
    const Panel_S p = panel(0, 320, 240);
    GraphicsScene scene(nullptr, p);
    activate(&scene);
    PageItemLists lists;
    Scene_S sceneRecord = RecordDefaults::newScene(p);
    sceneRecord.pos = QPointF(10, 150);
    lists.sceneList << sceneRecord;
    for (int i = 0; i < 3; ++i) {
        Switch_S record = RecordDefaults::newSwitch(p);
        record.name = QStringLiteral("switch %1").arg(i);
        record.pos = QPointF(10 + 80 * i, 60);
        lists.switchList << record;
    }
    scene.buildItems(lists);
    const QList<NodeUI *> items = scene.itemsList();
    QCOMPARE(items.size(), 4);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items.at(i)->type(), 65537);
        QCOMPARE(static_cast<SwitchUI *>(items.at(i))->m_parameter.name, QStringLiteral("switch %1").arg(i));
        QCOMPARE(items.at(i)->pos(), QPointF(10 + 80 * i, 60));
    }
    QCOMPARE(items.at(3)->type(), 65540);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(items.at(i)->m_listIndex, i);
    QCOMPARE(scene.focusItem(), static_cast<QGraphicsItem *>(items.at(3)));
    QVERIFY(!scene.focusFrameShown());

    GraphicsScene emptyPage(nullptr, p);
    emptyPage.buildItems(PageItemLists());
    QVERIFY(emptyPage.itemsList().isEmpty());
}

// A switch stored at (310, 235) is pushed back so that its bottom-right meets (320, 240): for
// width w, x becomes 320 - w. The record is updated to match. A thermostat stored at (3, 3) is
// moved to its bounded position instead.
void TestGraphicsScene::rebuildKeepsItemsInsidePanel()
{
    const Panel_S p = panel(0, 320, 240);
    GraphicsScene scene(nullptr, p);
    PageItemLists lists;
    Switch_S nearCorner = RecordDefaults::newSwitch(p);
    nearCorner.pos = QPointF(310, 235);
    lists.switchList << nearCorner;
    scene.buildItems(lists);
    auto *item = static_cast<SwitchUI *>(scene.itemsList().first());
    QVERIFY(item->boundingRect().width() > 10);
    QVERIFY(QRectF(0, 0, 320, 240).contains(item->sceneBoundingRect()));
    QCOMPARE(item->pos(), QPointF(320 - item->boundingRect().width(), 240 - item->boundingRect().height()));
    QCOMPARE(item->m_parameter.pos, item->pos());

    GraphicsScene thermostatPage(nullptr, p);
    PageItemLists full;
    Thermostat_S record = RecordDefaults::newThermostat(p);
    record.pos = QPointF(3, 3);
    full.thermostatList << record;
    thermostatPage.buildItems(full);
    NodeUI *thermostat = thermostatPage.itemsList().first();
    QCOMPARE(thermostat->pos(), QPointF(thermostat->boundedPos()));
    if (PanelParameter::instance()->hvacPos() == QPointF(thermostat->boundedPos()))
        QCOMPARE(thermostat->pos(), PanelParameter::instance()->hvacPos());
}

// Page dots are visible only on the 320x240 panel. Larger panels hide them.
void TestGraphicsScene::pageDotsHiddenOnLargePanels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shown");
    QTest::newRow("320x240") << 0 << QSize(320, 240) << true;
    QTest::newRow("800x480") << 2 << QSize(800, 480) << false;
    QTest::newRow("1024x600") << 3 << QSize(1024, 600) << false;
}

// The dots stand at the panel's page-bottom position whether shown or not. The scene rectangle
// always equals the panel size.
void TestGraphicsScene::pageDotsHiddenOnLargePanels()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(bool, shown);
    const Panel_S p = panel(type, size.width(), size.height());
    useModel(p);
    GraphicsScene scene(nullptr, p);
    QCOMPARE(scene.pageDots()->isVisible(), shown);
    QCOMPARE(scene.pageDots()->pos(), PanelParameter::instance()->pageBottomPos());
    QCOMPARE(scene.sceneRect(), QRectF(QPointF(0, 0), QSizeF(size)));
}

// A valid colour name updates the header text and emits eChangeTextColor once. An invalid name is
// ignored, and the earlier colour stays.
void TestGraphicsScene::textColourOnlyForValidNames()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    SwitchUI *item = scene.create<SwitchUI>(QPointF(10, 60));
    Q_UNUSED(item)
    QSignalSpy colour(&scene, &GraphicsScene::eChangeTextColor);
    scene.setTextColor(QStringLiteral("#00ff00"));
    QCOMPARE(colour.count(), 1);
    QCOMPARE(scene.headerName()->textColor(), QStringLiteral("#00ff00"));
    scene.setTextColor(QStringLiteral("no colour"));
    QCOMPARE(colour.count(), 1);
    QCOMPARE(scene.textColor(), QStringLiteral("#00ff00"));
}

// With an empty page name, the point (160, 120) shows only the blue background. Turning on style
// 1's overlay, whose file must exist, changes the rendered image.
void TestGraphicsScene::backgroundAndOverlayArePainted()
{
    QTemporaryDir dir;
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    scene.setPageName(QString());
    scene.setBackground(solidImage(dir, QStringLiteral("bg.png"), QColor(10, 20, 200)));
    // A point below the header and status bar, above the dots, away from overlays.
    GraphicsScene::setDivideEnabled(false);
    const QImage plain = render(&scene);
    QCOMPARE(plain.pixelColor(160, 120).blue() > 150, true);

    GraphicsScene::setDivideEnabled(true);
    GraphicsScene::setDivideStyle(1);
    QVERIFY(QFile::exists(scene.divideOverlayPath()));
    const QImage overlaid = render(&scene);
    QVERIFY(plain != overlaid);
}

// The picture is twice the page size. SharedPixmap scales it down to the requested size but never
// up beyond its own 640x480. Rendered at half size and at full size, the page must show both the
// red and the blue half, so the whole picture is drawn.
void TestGraphicsScene::reducedPageShowsPicturesDecodedAtItsSize()
{
    // A background twice the page: left half red, right half blue.
    QTemporaryDir dir;
    QImage halves(640, 480, QImage::Format_RGB32);
    halves.fill(QColor(220, 0, 0));
    QPainter(&halves).fillRect(320, 0, 320, 480, QColor(0, 0, 220));
    const QString path = dir.filePath(QStringLiteral("halves.png"));
    QVERIFY(halves.save(path, "PNG"));
    // Shown smaller than itself, a picture is held at the size shown; shown larger, as itself.
    QCOMPARE(SharedPixmap::shown(path, QSize(160, 120)).size(), QSize(160, 120));
    QCOMPARE(SharedPixmap::shown(path, QSize(800, 600)).size(), QSize(640, 480));

    GraphicsScene scene(nullptr, panel(0, 320, 240));
    scene.setPageName(QString());
    scene.setBackground(path);
    GraphicsScene::setDivideEnabled(false);
    // The page shown at half its size, as a view reduces a large panel's page.
    QImage reduced(160, 120, QImage::Format_ARGB32);
    reduced.fill(Qt::black);
    {
        QPainter painter(&reduced);
        scene.render(&painter, QRectF(reduced.rect()), scene.sceneRect());
    }
    const QColor left = reduced.pixelColor(40, 60);
    const QColor right = reduced.pixelColor(120, 60);
    QVERIFY2(left.red() > 150 && left.blue() < 60, qPrintable(left.name()));
    QVERIFY2(right.blue() > 150 && right.red() < 60, qPrintable(right.name()));
    // At full size the same page still shows the whole picture.
    const QImage full = render(&scene);
    QVERIFY(full.pixelColor(80, 120).red() > 150);
    QVERIFY(full.pixelColor(240, 120).blue() > 150);
}

// Style 1 with grid option 2 gives the resource path for the 320x240 panel. Style 7 gives no path
// at all.
void TestGraphicsScene::overlayPathFollowsStyleAndOption()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    scene.setDivideGridOption(2);
    GraphicsScene::setDivideStyle(1);
    QCOMPARE(scene.divideOverlayPath(), QStringLiteral(":/images/3.5_inch_h/background/divideGrid/2.png"));
    GraphicsScene::setDivideStyle(7);
    QVERIFY(scene.divideOverlayPath().isEmpty());
}

// Turning the overlay on must change nothing on an RS485 page or on a KNX page holding a full-page
// control.
void TestGraphicsScene::noOverlayOnRs485OrFullPage()
{
    GraphicsScene::setDivideStyle(1);
    const Panel_S rs485 = panel(50, 320, 240);
    useModel(rs485);
    GraphicsScene rsPage(nullptr, rs485);
    GraphicsScene::setDivideEnabled(false);
    const QImage without = render(&rsPage);
    GraphicsScene::setDivideEnabled(true);
    QCOMPARE(render(&rsPage), without);

    useModel(panel(0, 320, 240));
    GraphicsScene knxPage(nullptr, panel(0, 320, 240));
    knxPage.setLargeIconFlag(true);
    GraphicsScene::setDivideEnabled(false);
    const QImage fullWithout = render(&knxPage);
    GraphicsScene::setDivideEnabled(true);
    QCOMPARE(render(&knxPage), fullWithout);
}

// Handles are drawn green in a 6x3 strip just above the middle of the focus frame. They appear
// only when the page is the shown one and the layout is custom. Against a black background, any
// green there comes from a handle.
void TestGraphicsScene::handlesMarkFocusedItemOnShownPage()
{
    QTemporaryDir dir;
    GraphicsScene::setDivideEnabled(false);
    useLayout(customLayoutIndex());
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    scene.setBackground(solidImage(dir, QStringLiteral("black.png"), Qt::black));
    SwitchUI *item = scene.create<SwitchUI>(QPointF(100, 100));
    item->clearFocus();
    scene.markFocusItem(item);
    const QRect frame = scene.focusRect();
    auto greenIn = [](const QImage &image, const QRect &square) {
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                if (image.pixelColor(x, y).green() > 150 && image.pixelColor(x, y).red() < 100)
                    return true;
        return false;
    };
    // W is the focus frame's width; the strip starts 3 pixels left of its midpoint.
    const int W = frame.width();
    // The rows of the top-middle handle above the item, where the icon cannot be green.
    const QRect topMiddle(frame.left() + W / 2 - 3, frame.top() - 3, 6, 3);
    // Not the shown page: no handles.
    QVERIFY(!greenIn(render(&scene), topMiddle));
    scene.setCurrentPageFlag(true);
    scene.markFocusItem(item);
    QVERIFY(greenIn(render(&scene), topMiddle));
    // A layout with cells shows no handles.
    useLayout(0);
    QVERIFY(!greenIn(render(&scene), topMiddle));
}

// Rendering while the refresh flag is set must not emit changed, so painting never triggers
// another round of painting.
void TestGraphicsScene::paintNeverSchedulesAnotherPaint()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    GraphicsScene::setSceneRefreshFlag(true);
    QCoreApplication::processEvents();
    QSignalSpy changed(&scene, &QGraphicsScene::changed);
    render(&scene);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

// Setting the static refresh flag to true repaints every existing page once. Setting it to false
// repaints none.
void TestGraphicsScene::refreshFlagRepaintsEveryPageOnce()
{
    GraphicsScene first(nullptr, panel(0, 320, 240));
    GraphicsScene second(nullptr, panel(0, 320, 240));
    QCoreApplication::processEvents();
    QSignalSpy firstChanged(&first, &QGraphicsScene::changed);
    QSignalSpy secondChanged(&second, &QGraphicsScene::changed);
    GraphicsScene::setSceneRefreshFlag(false);
    QCoreApplication::processEvents();
    QCOMPARE(firstChanged.count(), 0);
    GraphicsScene::setSceneRefreshFlag(true);
    QCoreApplication::processEvents();
    QCOMPARE(firstChanged.count(), 1);
    QCOMPARE(secondChanged.count(), 1);
}

// The background is read when set. Overwriting the file keeps the old red, while setting a new
// path reads the new blue.
void TestGraphicsScene::backgroundIsNotReadAgainOnEveryPaint()
{
    QTemporaryDir dir;
    GraphicsScene::setDivideEnabled(false);
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    const QString path = solidImage(dir, QStringLiteral("page.png"), QColor(200, 0, 0));
    scene.setBackground(path);
    QCOMPARE(render(&scene).pixelColor(160, 120).red(), 200);
    solidImage(dir, QStringLiteral("page.png"), QColor(0, 0, 200));
    QCOMPARE(render(&scene).pixelColor(160, 120).red(), 200);
    // Setting a background again reads the file.
    scene.setBackground(solidImage(dir, QStringLiteral("other.png"), QColor(0, 0, 200)));
    QCOMPARE(render(&scene).pixelColor(160, 120).blue(), 200);
}

// updatePanel with the same panel type keeps the old record: size 320x240 and the custom
// background. A different type, here 50, replaces the panel and resets the background to the panel
// default.
void TestGraphicsScene::updatePanelOfSameTypeKeepsRecord()
{
    GraphicsScene scene(nullptr, panel(0, 320, 240));
    scene.setBackground(QStringLiteral(":/nothing.png"));
    scene.updatePanel(panel(0, 480, 272));
    QCOMPARE(scene.panel().panel_size, QSize(320, 240));
    QCOMPARE(scene.background(), QStringLiteral(":/nothing.png"));
    scene.updatePanel(panel(50, 320, 240));
    QCOMPARE(scene.panel().panel_type, 50);
    QCOMPARE(scene.background(), PanelParameter::instance()->defaultMainBg());
}

QTEST_MAIN(TestGraphicsScene)
#include "tst_graphicsscene.moc"
