// The curtain sub-page: button placement per curtain type, the user's positions surviving a
// refresh, edits landing in the curtain's record and marking the project changed, keys and
// drags kept inside the panel and on the grid while a click moves nothing, and the focus
// handles.

#include "scenetesting.h"
#include "openedwindows.h"
#include "scriptedseams.h"

#include "dialogs/curtainpartsetwid.h"

#include "model/recorddefaults.h"
#include "scene/curtainbackui.h"
#include "scene/curtainclose.h"
#include "scene/curtainopen.h"
#include "scene/curtainstop.h"
#include "scene/secondscene.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace SceneTesting;

namespace {

// Button pictures of a known size, so the geometry does not hang on the shipped images.
QTemporaryDir &pictures()
{
    // One temporary directory for the whole run, made on first use and removed when the static is
    // destroyed at exit. Every generated picture is written there.
    static QTemporaryDir dir;
    return dir;
}

QString picture(const QString &name, const QColor &colour)
{
    const QString path = pictures().filePath(name + QStringLiteral(".png"));
    // A file is written only the first time its name is asked for; later calls return the existing
    // file unchanged, so a test that needs new content writes the file itself.
    if (!QFile::exists(path)) {
        // 64x48 is the button size the geometry tests rely on, for example the 64-pixel width
        // checked later.
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(path, "PNG");
    }
    return path;
}

// A default curtain record for the 320x240 panel, with its type set and each of the four buttons
// pointing at a generated picture. Type 1 is the three-button curtain in the tests below.
Curtain_S newCurtain(int type = 1)
{
    Curtain_S record = RecordDefaults::newCurtain(panel(0, 320, 240));
    record.part.curtain_type = type;
    record.part.open.image = picture(QStringLiteral("open"), Qt::magenta);
    record.part.close.image = picture(QStringLiteral("close"), Qt::red);
    record.part.stop.image = picture(QStringLiteral("stop"), Qt::yellow);
    record.part.back.image = picture(QStringLiteral("back"), Qt::blue);
    return record;
}

void pressKey(QGraphicsScene *scene, QGraphicsItem *item, int key)
{
    // Focus is set before the key goes to the scene, because the scene delivers key presses to its
    // focus item, and only while active.
    item->setFocus();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
}

} // namespace

class TestSecondScene : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useModel(panel(0, 320, 240)); }

    void buttonsStandAtCataloguePositionsOfTheType_data();
    void buttonsStandAtCataloguePositionsOfTheType();
    void movedButtonKeepsItsPositionWhenRecordIsApplied();
    void typeChangeOfTheSameCurtainUsesCataloguePositions();
    void replacedRecordBringsItsOwnPositions();
    void subPageEditsAreStoredAndMarkProjectChanged();
    void backButtonPictureIsStoredInCurtainRecord();
    void backButtonLeftReleaseReturnsToPage();
    void editEntryOpensThePartDialog();
    void arrowKeysMoveOnGridInsidePanel_data();
    void arrowKeysMoveOnGridInsidePanel();
    void dialogPositionIsClampedButNotGridded();
    void onlyADragPutsAButtonOnTheGrid_data();
    void onlyADragPutsAButtonOnTheGrid();
    void dragOutlineFollowsGrid();
    void pressOnEmptySpaceClearsFocus();
    void focusHandlesDrawnAroundPressedButton();
    void subPagesSharePicturesThatOutliveEachOther();
    void pictureFileChangedIsShownAnew();
};

void TestSecondScene::buttonsStandAtCataloguePositionsOfTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("stopShown");
    // Type 1 takes the catalogue positions of layout 1 and shows stop; type 0 takes layout 0 and
    // hides stop.
    QTest::newRow("three buttons") << 1 << 1 << true;
    QTest::newRow("two buttons") << 0 << 0 << false;
}

void TestSecondScene::buttonsStandAtCataloguePositionsOfTheType()
{
    QFETCH(int, type);
    QFETCH(int, layout);
    QFETCH(bool, stopShown);
    const PanelParameter *catalogue = PanelParameter::instance();
    Curtain_S record = newCurtain(type);
    SecondScene scene(&record);

    QCOMPARE(scene.openUI()->pos(), catalogue->curtainOpenPos(layout));
    QCOMPARE(scene.closeUI()->pos(), catalogue->curtainClosePos(layout));
    QCOMPARE(scene.stopUI()->isVisible(), stopShown);
    QCOMPARE(scene.backUI()->pos(), catalogue->curtainBackPos());
    QCOMPARE(record.part.open.pos, catalogue->curtainOpenPos(layout));
    QCOMPARE(record.part.close.pos, catalogue->curtainClosePos(layout));
    // The stop position is stored for a two-button curtain too.
    QCOMPARE(record.part.stop.pos, catalogue->curtainStopPos());
    QCOMPARE(record.part.curtain_type, type);
    // The sub-page's scene rect is the panel itself, which the edge clamping below is measured
    // against.
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 320, 240));
}

void TestSecondScene::movedButtonKeepsItsPositionWhenRecordIsApplied()
{
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    activate(&scene);
    const QPointF start = scene.openUI()->pos();
    pressKey(&scene, scene.openUI(), Qt::Key_Down);
    const QPointF moved = record.part.open.pos;
    QVERIFY(moved != start);

    // The curtain item applies its record again after a paste, a rebuild or its dialog.
    scene.refreshNodes();
    QCOMPARE(record.part.open.pos, moved);
    QCOMPARE(scene.openUI()->pos(), moved);
}

void TestSecondScene::typeChangeOfTheSameCurtainUsesCataloguePositions()
{
    const PanelParameter *catalogue = PanelParameter::instance();
    Curtain_S record = newCurtain(1);
    SecondScene scene(&record);
    activate(&scene);
    pressKey(&scene, scene.openUI(), Qt::Key_Right);

    // The curtain dialog saved the record with two buttons.
    record.part.curtain_type = 0;
    // Both the record and the sub-page get the new type before the refresh. A type change resets
    // the buttons to layout 0's catalogue places, which drops the Right move made above.
    scene.setCurtainType(0);
    scene.refreshNodes();
    QCOMPARE(record.part.open.pos, catalogue->curtainOpenPos(0));
    QCOMPARE(scene.closeUI()->pos(), catalogue->curtainClosePos(0));
    QVERIFY(!scene.stopUI()->isVisible());
}

void TestSecondScene::replacedRecordBringsItsOwnPositions()
{
    Curtain_S record = newCurtain(1);
    SecondScene scene(&record);

    Curtain_S pasted = record;
    pasted.part.curtain_type = 0;
    pasted.part.open.pos = QPointF(30, 60);
    pasted.part.close.pos = QPointF(120, 60);
    // The record is replaced in place, as a paste does. The sub-page reads it through its pointer,
    // so refreshNodes picks up the pasted type and positions.
    record = pasted;
    scene.refreshNodes();
    QCOMPARE(scene.openUI()->pos(), QPointF(30, 60));
    QCOMPARE(scene.closeUI()->pos(), QPointF(120, 60));
    QCOMPARE(record.part.open.pos, QPointF(30, 60));
    QVERIFY(!scene.stopUI()->isVisible());
}

void TestSecondScene::subPageEditsAreStoredAndMarkProjectChanged()
{
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    activate(&scene);
    QSignalSpy changed(&scene, &SecondScene::eChange);

    // One Left press on the stop button counts as one change.
    pressKey(&scene, scene.stopUI(), Qt::Key_Left);
    QCOMPARE(changed.count(), 1);

    CurtainNode_S node = record.part.close;
    node.image = picture(QStringLiteral("other"), Qt::white);
    node.pos = QPointF(60, 90);
    // sEditSave writes both the picture and the position into the record, and raises a second
    // change.
    scene.closeUI()->sEditSave(node);
    QCOMPARE(record.part.close.image, node.image);
    QCOMPARE(record.part.close.pos, QPointF(60, 90));
    QCOMPARE(changed.count(), 2);
}

void TestSecondScene::backButtonPictureIsStoredInCurtainRecord()
{
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    QSignalSpy changed(&scene, &SecondScene::eChange);
    const QPointF backPos = scene.backUI()->pos();

    CurtainNode_S node = record.part.back;
    node.image = picture(QStringLiteral("newback"), Qt::cyan);
    node.pos = QPointF(5, 5);
    // The back button takes the new picture but keeps its own position; the node's 5,5 is not
    // applied.
    scene.backUI()->sEditSave(node);
    QCOMPARE(record.part.back.image, node.image);
    QCOMPARE(scene.backUI()->pos(), backPos);
    QCOMPARE(changed.count(), 1);

    // A sub-page built anew from the record (paste, reopened project) shows that picture.
    Curtain_S copy = record;
    SecondScene rebuilt(&copy);
    QCOMPARE(rebuilt.backUI()->node().image, node.image);
}

// Each button's edit entry opens the part dialog of its own kind, filled with its node, and
// the dialog's OK lands in the curtain's record.
void TestSecondScene::editEntryOpensThePartDialog()
{
    Testing::ScriptedMessages messages;
    Curtain_S record = newCurtain();
    record.part.close.pos = QPointF(30, 40);
    SecondScene scene(&record);

    // sEditWidShow opens the dialog, and openedWindow finds it among the open windows.
    scene.closeUI()->sEditWidShow();
    auto *dialog = Testing::openedWindow<CurtainPartSetWid>();
    QVERIFY(dialog);
    auto *x = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_x"));
    QVERIFY(x->isEnabled());
    QCOMPARE(x->value(), 30);
    // Only x changes, to 60; OK writes it back and leaves y at 40.
    x->setValue(60);
    dialog->okButton()->click();
    QCOMPARE(record.part.close.pos, QPointF(60, 40));
    Testing::closeAllWindows();

    scene.backUI()->sEditWidShow();
    dialog = Testing::openedWindow<CurtainPartSetWid>();
    QVERIFY(dialog);
    // The back button stands where the panel model puts it.
    QVERIFY(!dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_x"))->isEnabled());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->text(), record.part.back.name);
    Testing::closeAllWindows();
    QCOMPARE(messages.shown.size(), 0);
}

void TestSecondScene::backButtonLeftReleaseReturnsToPage()
{
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    QSignalSpy back(&scene, &SecondScene::eShowCurrentPage);
    const QPointF at = scene.backUI()->sceneBoundingRect().center();
    mouse(&scene, QEvent::GraphicsSceneMousePress, at, at);
    // The return to the page needs both press and release.
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, at, at);
    QCOMPARE(back.count(), 1);
}

void TestSecondScene::arrowKeysMoveOnGridInsidePanel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QString>("expect");
    // Arrow keys step 3 pixels and stop at the panel edges. Down from 30,30 gives 30,33; Up from y
    // 1 stops at 0; Left at x 0 stays at 0.
    QTest::newRow("down") << int(Qt::Key_Down) << QPointF(30, 30) << "30/33";
    QTest::newRow("up near top") << int(Qt::Key_Up) << QPointF(30, 1) << "30/0";
    QTest::newRow("left at edge") << int(Qt::Key_Left) << QPointF(0, 30) << "0/30";
    QTest::newRow("right past edge") << int(Qt::Key_Right) << QPointF(400, 30) << "right/30";
    // A key that is no arrow moves nothing, so it leaves a place off the grid as it is.
    QTest::newRow("other key") << int(Qt::Key_A) << QPointF(31, 31) << "31/31";
}

void TestSecondScene::arrowKeysMoveOnGridInsidePanel()
{
    QFETCH(int, key);
    QFETCH(QPointF, start);
    QFETCH(QString, expect);
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    activate(&scene);
    SecondUI *button = scene.openUI();
    record.part.open.pos = start;
    button->setPos(start);
    pressKey(&scene, button, key);

    const int width = int(button->boundingRect().width());
    // The rightmost allowed x is the last 3-pixel grid point that keeps the whole button inside
    // 320. With the 64-pixel picture that is (320-64)/3*3 = 255, where a start of 400 ends up.
    const int rightmost = ((320 - width) / 3) * 3;
    const QStringList parts = expect.split(QLatin1Char('/'));
    const int x = parts.at(0) == QLatin1String("right") ? rightmost : parts.at(0).toInt();
    QCOMPARE(record.part.open.pos, QPointF(x, parts.at(1).toInt()));
    QCOMPARE(button->pos(), record.part.open.pos);
}

void TestSecondScene::dialogPositionIsClampedButNotGridded()
{
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    SecondUI *button = scene.openUI();
    const int width = int(button->boundingRect().width());
    QCOMPARE(width, 64);
    CurtainNode_S node = record.part.open;
    node.pos = QPointF(319, 10);
    button->sEditSave(node);
    // The dialog's 319 is clamped to 320-64 = 256, which is not a multiple of 3, so dialog
    // positions bypass the grid.
    QCOMPARE(record.part.open.pos, QPointF(320 - width, 10));
}

void TestSecondScene::onlyADragPutsAButtonOnTheGrid_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QPointF>("expect");
    // The button stands at 140,97, off the 3-pixel grid, as the catalogue places some.
    const struct
    {
        const char *name;
        SecondUI::PartKind kind;
    } buttons[] = {{"open", SecondUI::Open}, {"close", SecondUI::Close}, {"stop", SecondUI::Stop}};
    for (const auto &button : buttons) {
        QTest::addRow("%s click", button.name) << int(button.kind) << "click" << QPointF(140, 97);
        // A drag of 11,5 from 140,97 reaches 151,102 and lands on the grid at 150,102.
        QTest::addRow("%s drag", button.name) << int(button.kind) << "drag" << QPointF(150, 102);
        QTest::addRow("%s drag back to its place", button.name)
            << int(button.kind) << "there and back" << QPointF(140, 97);
        // A hand that twitches while it clicks: below the platform's drag distance.
        QTest::addRow("%s click moved by one pixel", button.name) << int(button.kind) << "twitch" << QPointF(140, 97);
    }
    QTest::newRow("open key that is no arrow") << int(SecondUI::Open) << "key" << QPointF(140, 97);
}

// One click on a curtain button, without a drag, changes no stored place and so leaves the
// project unchanged; a drag still lands on the grid and changes the project.
void TestSecondScene::onlyADragPutsAButtonOnTheGrid()
{
    QFETCH(int, kind);
    QFETCH(QString, action);
    QFETCH(QPointF, expect);
    Curtain_S record = newCurtain(1);
    // All three buttons start at 140,97, which is off the grid.
    record.part.open.pos = record.part.close.pos = record.part.stop.pos = QPointF(140, 97);
    SecondScene scene(&record);
    activate(&scene);
    SecondUI *button = kind == SecondUI::Open ? static_cast<SecondUI *>(scene.openUI())
        : kind == SecondUI::Close             ? static_cast<SecondUI *>(scene.closeUI())
                                              : static_cast<SecondUI *>(scene.stopUI());
    // Only the button under test stays visible, so the press at its centre cannot hit another
    // button at the same place.
    for (SecondUI *other : {static_cast<SecondUI *>(scene.openUI()), static_cast<SecondUI *>(scene.closeUI()),
                            static_cast<SecondUI *>(scene.stopUI())})
        other->setVisible(other == button);
    QCOMPARE(button->pos(), QPointF(140, 97));
    const CurtainPart_S before = record.part;
    QSignalSpy changed(&scene, &SecondScene::eChange);
    QSignalSpy pressed(&scene, &SecondScene::ePressUI);

    const QPointF at = button->sceneBoundingRect().center();
    if (action == QLatin1String("key")) {
        // Control is no arrow, so it must move nothing.
        pressKey(&scene, button, Qt::Key_Control);
    } else {
        mouse(&scene, QEvent::GraphicsSceneMousePress, at, at);
        QPointF end = at;
        if (action == QLatin1String("twitch")) {
            end = at + QPointF(1, 1);
            mouse(&scene, QEvent::GraphicsSceneMouseMove, end, at);
        } else if (action != QLatin1String("click")) {
            end = at + QPointF(11, 5);
            mouse(&scene, QEvent::GraphicsSceneMouseMove, end, at);
            if (action == QLatin1String("there and back")) {
                end = at;
                mouse(&scene, QEvent::GraphicsSceneMouseMove, end, at);
            }
        }
        mouse(&scene, QEvent::GraphicsSceneMouseRelease, end, at);
    }

    QCOMPARE(button->node().pos, expect);
    QCOMPARE(button->pos(), expect);
    const bool moved = expect != QPointF(140, 97);
    // A change is counted only when the stored place actually moved. A drag that comes back to its
    // start counts as no change.
    QCOMPARE(changed.count(), moved ? 1 : 0);
    if (!moved)
        QCOMPARE(record.part, before);
    // Clicked or dragged, the button is the one the sub-page marks.
    QCOMPARE(pressed.count(), 1);
    // The focus frame follows the button's final place, whether it moved or not.
    QCOMPARE(scene.focusRect().topLeft(), expect.toPoint());
}

void TestSecondScene::dragOutlineFollowsGrid()
{
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    activate(&scene);
    SecondUI *button = scene.openUI();
    // Set off the grid at 10.7,20.2. The drag outline snaps down to 9,18, the grid point at or
    // below each coordinate.
    button->setPos(10.7, 20.2);
    const QPointF at = button->sceneBoundingRect().center();
    mouse(&scene, QEvent::GraphicsSceneMousePress, at, at);
    mouse(&scene, QEvent::GraphicsSceneMouseMove, at, at);
    const QRect outline = scene.moveRect();
    QCOMPARE(outline.topLeft(), QPoint(9, 18));
    QCOMPARE(outline.width(), int(button->boundingRect().width()));
    mouse(&scene, QEvent::GraphicsSceneMouseRelease, at, at);
    // After release the outline is reset to an invalid rect.
    QVERIFY(!scene.moveRect().isValid());
}

void TestSecondScene::pressOnEmptySpaceClearsFocus()
{
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    scene.markFocusItem(scene.openUI());
    QVERIFY(scene.focusFrameShown());
    QSignalSpy cleared(&scene, &SecondScene::eClearFocus);
    // Below the header and away from every button.
    QPointF empty(1, 239);
    QVERIFY(!scene.itemAt(empty, QTransform()));
    mouse(&scene, QEvent::GraphicsSceneMousePress, empty, empty);
    // A press on empty space clears the focus and reports it once.
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!scene.focusFrameShown());
}

void TestSecondScene::focusHandlesDrawnAroundPressedButton()
{
    Curtain_S record = newCurtain();
    SecondScene scene(&record);
    SecondUI *button = scene.openUI();
    QSignalSpy pressed(&scene, &SecondScene::ePressUI);
    scene.markFocusItem(button);
    QCOMPARE(pressed.count(), 1);
    const QRect frame = scene.focusRect();
    // The focus frame starts at the button's own top-left.
    QCOMPARE(frame.topLeft(), button->pos().toPoint());

    const QImage image = render(&scene);
    // Hatched handles (320-pixel panel): somewhere in the top-left square is the handle green.
    bool green = false;
    // Scans a 6x6 square around the frame's top-left corner, skipping points outside the 320x240
    // panel, for a strongly green pixel.
    for (int y = frame.top() - 3; y <= frame.top() + 2; ++y)
        for (int x = frame.left() - 3; x <= frame.left() + 2; ++x)
            if (QRect(0, 0, 320, 240).contains(x, y)) {
                const QColor c = image.pixelColor(x, y);
                green = green || (c.green() > 150 && c.red() < 120 && c.blue() < 120);
            }
    QVERIFY(green);
}

void TestSecondScene::subPagesSharePicturesThatOutliveEachOther()
{
    Curtain_S first = newCurtain();
    Curtain_S second = newCurtain();
    auto *firstPage = new SecondScene(&first);
    SecondScene secondPage(&second);
    // One decoded picture for both sub-pages.
    QCOMPARE(firstPage->openUI()->pixmap().cacheKey(), secondPage.openUI()->pixmap().cacheKey());
    // Deleting the first sub-page must leave the shared picture whole for the second: still 64x48
    // and magenta.
    delete firstPage;
    const QImage shown = secondPage.openUI()->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(64, 48));
    QCOMPARE(QColor(shown.pixel(10, 10)), QColor(Qt::magenta));
}

void TestSecondScene::pictureFileChangedIsShownAnew()
{
    const QString path = pictures().filePath(QStringLiteral("repainted.png"));
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(path, "PNG"));
    Curtain_S record = newCurtain();
    record.part.open.image = path;
    SecondScene before(&record);
    QCOMPARE(QColor(before.openUI()->pixmap().toImage().pixel(1, 1)), QColor(Qt::green));

    // The user painted over the file under the same name.
    QImage repainted(40, 30, QImage::Format_ARGB32);
    repainted.fill(Qt::cyan);
    QVERIFY(repainted.save(path, "PNG"));
    // Built after the file was overwritten, this sub-page must show the new 40x30 cyan picture
    // rather than the one already shown for the same path.
    SecondScene after(&record);
    QCOMPARE(after.openUI()->pixmap().size(), QSize(40, 30));
    QCOMPARE(QColor(after.openUI()->pixmap().toImage().pixel(1, 1)), QColor(Qt::cyan));
    // The sub-page built before keeps what it showed.
    QCOMPARE(QColor(before.openUI()->pixmap().toImage().pixel(1, 1)), QColor(Qt::green));
}

QTEST_MAIN(TestSecondScene)
#include "tst_secondscene.moc"
