// The "Drop-down page" page: what it shows of a stored one-key record, the record it keeps
// after each edit, and how it follows the scene's answers to a layout choice.

#include "../scene/scenetesting.h"
#include "openedwindows.h"
#include "scriptedseams.h"

#include "items/sceneui.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "scene/graphicsscene.h"
#include "timing/onekeybuttonwidget.h"
#include "timing/onekeyitem.h"
#include "timing/onekeyscene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace SceneTesting;

namespace {

// Shared 800 x 480 panel. The spin box maxima of 800 and 480 and every clamped position expected
// below come from these two sizes.
const Panel_S wide = panel(2, 800, 480);

// Builds an intelligent-mode record (enable 1) on the given panel. Its fractional position of
// 100.7, 20.2 lets the tests see the page cut it to whole pixels (100, 20) rather than round it
// (101, 20).
Onekey_S record(const Panel_S &p = wide)
{
    Onekey_S k;
    k.panel = p;
    k.nLength = 4;
    k.enable = 1;
    k.pos = QPointF(100.7, 20.2);
    return k;
}

// Each scene copies the defaults of a SceneUI on the wide panel, then gets its own name and place
// (30 + 40i, 70 + i). For example, scene 1 stands at (70, 71), so a kept place can be told apart
// from a layout anchor.
QList<Scene_S> scenes(int count)
{
    QList<Scene_S> list;
    for (int i = 0; i < count; ++i) {
        Scene_S s = SceneUI(wide).m_parameter;
        s.name = QStringLiteral("scene %1").arg(i);
        s.pos = QPointF(30 + 40 * i, 70 + i);
        list << s;
    }
    return list;
}

// The option number the drop-down page draws its divide overlay with.
int overlayOption(const OnekeyScene *scene)
{
    // Takes the option from the base name of the overlay file, so ".../divideLine/3.png" gives 3.
    // An empty path has an empty base name, which toInt reads as 0.
    return QFileInfo(scene->divideOverlayPath()).baseName().toInt();
}

int layoutIndex(const char *name)
{
    // Gives the position of the layout name in the catalogue list, or -1 when the name is not
    // there.
    return int(UiPointSetClass::instance()->layoutNames().indexOf(QString::fromLatin1(name)));
}

} // namespace

class TestOnekeyButtonWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void previewFitsItsView_data();
    void previewFitsItsView();
    void typedAddressIsStoredWithSlashes();
    void modeIsReportedOnImportAndEveryClick();
    void modeShowsItsRows();
    void withoutScenesTheFirstLayoutIsUsed();
    void customLayoutKeepsStoredPositions();
    void unknownDivideOptionChangesOnlyTheStyleInForce();
    void layoutChoiceMovesTheScenesAndTakesItsOptions();
    void refusedLayoutIsToldOnceAndChangesNothing();
    void positionFollowsTheSpinBoxesAndTheItem();
    void typedPositionStaysOnThePanelAsADragKeepsIt_data();
    void typedPositionStaysOnThePanelAsADragKeepsIt();
    void largerIconMovesTheButtonBackOntoThePanel();
    void sceneListChangesReachTheRecord();

private:
    // The page is built for the record's own panel and then imports the record. Every test
    // therefore starts from the state importParameter leaves, including the mode signal it emits.
    std::unique_ptr<OnekeyButtonWidget> page(const Onekey_S &k)
    {
        auto widget = std::make_unique<OnekeyButtonWidget>(nullptr, k.panel);
        widget->importParameter(k);
        return widget;
    }
    template <class T>
    static T *child(QWidget *parent, const char *name)
    {
        // Looks the child up by object name and returns nullptr when no child has that name.
        return parent->findChild<T *>(QString::fromLatin1(name));
    }
};

// The divide switch and style are static settings of GraphicsScene, shared by every page. Each
// test starts with lines on and style 0, and cleanup restores both, because some tests turn the
// lines off or pick style 1.
void TestOnekeyButtonWidget::init()
{
    useModel(wide);
    GraphicsScene::setDivideEnabled(true);
    GraphicsScene::setDivideStyle(0);
}

void TestOnekeyButtonWidget::cleanup()
{
    GraphicsScene::setDivideStyle(0);
    GraphicsScene::setDivideEnabled(true);
    Testing::closeAllWindows();
}

void TestOnekeyButtonWidget::previewFitsItsView_data()
{
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<double>("scale");
    // The view is the panel scaled to fit plus 3 pixels. 320 x 240 at 1.0 gives 323 x 243. 800 x
    // 480 at 0.5 gives 400 x 240 + 3. 1024 x 600 at 1/2.56 gives 400 x 234.375, so 403 x 237.
    QTest::newRow("320 x 240") << QSize(320, 240) << QSize(323, 243) << 1.0;
    QTest::newRow("800 x 480") << QSize(800, 480) << QSize(403, 243) << 0.5;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << QSize(403, 237) << 1 / 2.56;
}

void TestOnekeyButtonWidget::previewFitsItsView()
{
    QFETCH(QSize, panelSize);
    QFETCH(QSize, viewSize);
    QFETCH(double, scale);
    const Panel_S p = panel(2, panelSize.width(), panelSize.height());
    auto widget = page(record(p));
    QCOMPARE(widget->view()->size(), viewSize);
    QCOMPARE(widget->view()->transform().m11(), scale);
    QCOMPARE(widget->view()->transform().m22(), scale);
    // The scaling lives only in the view transform. The scene rect stays in panel pixels.
    QCOMPARE(widget->scene()->sceneRect(), QRectF(QPointF(0, 0), panelSize));
}

void TestOnekeyButtonWidget::typedAddressIsStoredWithSlashes()
{
    auto widget = page(record());
    auto *address = child<QLineEdit>(widget.get(), "groupAddrEdit");
    // The field keeps the dots the user types, while the stored group address has them turned into
    // slashes.
    QTest::keyClicks(address, QStringLiteral("1.2.3"));
    QCOMPARE(address->text(), QStringLiteral("1.2.3"));
    QCOMPARE(widget->m_onekey_struct.GroupAddr, QStringLiteral("1/2/3"));
}

void TestOnekeyButtonWidget::modeIsReportedOnImportAndEveryClick()
{
    OnekeyButtonWidget widget(nullptr, wide);
    QSignalSpy mode(&widget, &OnekeyButtonWidget::eChangeOnekeyEnabel);
    Onekey_S k = record();
    k.enable = 0;
    k.custom_scenes = scenes(1);
    // An import with enable 0 reports customize mode once (false), and the custom scenes show.
    widget.importParameter(k);
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.last().at(0).toBool(), false);
    QVERIFY(widget.scene()->customItems().at(0)->isVisible());

    auto *intelligent = child<QCheckBox>(&widget, "intelligentCheck");
    // The first click switches to intelligent mode. It emits true and sets enable to 1 in the
    // record.
    intelligent->click();
    QCOMPARE(mode.count(), 2);
    QCOMPARE(mode.last().at(0).toBool(), true);
    QCOMPARE(widget.m_onekey_struct.enable, 1);
    // A click on the checked box keeps it checked and tells the mode again.
    intelligent->click();
    QVERIFY(intelligent->isChecked());
    QCOMPARE(mode.count(), 3);
    QCOMPARE(mode.last().at(0).toBool(), true);
    // In intelligent mode the custom scenes are hidden from the preview.
    QVERIFY(!widget.scene()->customItems().at(0)->isVisible());
}

void TestOnekeyButtonWidget::modeShowsItsRows()
{
    Onekey_S k = record();
    auto intelligent = page(k);
    // The page is never shown, so isVisibleTo(page) checks whether each row would show, which
    // isVisible cannot do on a hidden window.
    const QList<const char *> buttonRows {"iconLabel", "xSpin", "ySpin", "lengthCombo", "groupAddrEdit"};
    for (const char *name : buttonRows)
        QVERIFY2(child<QWidget>(intelligent.get(), name)->isVisibleTo(intelligent.get()), name);
    QVERIFY(!child<QWidget>(intelligent.get(), "layoutCombo")->isVisibleTo(intelligent.get()));
    QVERIFY(!child<QWidget>(intelligent.get(), "customizeCheck")->isVisibleTo(intelligent.get()));
    QVERIFY(intelligent->onekeyItem()->isVisible());
    // In intelligent mode the length choice is visible but disabled.
    QVERIFY(!child<QComboBox>(intelligent.get(), "lengthCombo")->isEnabled());

    k.enable = 0;
    auto customize = page(k);
    for (const char *name : buttonRows)
        QVERIFY2(!child<QWidget>(customize.get(), name)->isVisibleTo(customize.get()), name);
    QVERIFY(child<QWidget>(customize.get(), "layoutCombo")->isVisibleTo(customize.get()));
    QVERIFY(child<QWidget>(customize.get(), "divideOptionCombo")->isVisibleTo(customize.get()));
    QVERIFY(!customize->onekeyItem()->isVisible());

    // With the divide lines off in the main window there is no option to choose.
    GraphicsScene::setDivideEnabled(false);
    // This relies on cleanup to turn the lines back on for later tests.
    auto withoutLines = page(k);
    QVERIFY(!child<QWidget>(withoutLines.get(), "divideOptionCombo")->isVisibleTo(withoutLines.get()));
}

void TestOnekeyButtonWidget::withoutScenesTheFirstLayoutIsUsed()
{
    Onekey_S k = record();
    k.enable = 0;
    k.layout = 3;
    auto widget = page(k);
    // With no custom scenes the stored layout 3 is not kept. The record, the chooser and the scene
    // all fall back to index 0.
    QCOMPARE(widget->m_onekey_struct.layout, 0);
    QCOMPARE(child<QComboBox>(widget.get(), "layoutCombo")->currentIndex(), 0);
    QCOMPARE(widget->scene()->layoutIndex(), 0);
}

void TestOnekeyButtonWidget::customLayoutKeepsStoredPositions()
{
    Onekey_S k = record();
    k.enable = 0;
    k.custom_scenes = scenes(2);
    // The last catalogue name is free placement. The scene reports it as -1 while the record keeps
    // the stored index, and the scenes stay at their stored places.
    k.layout = int(UiPointSetClass::instance()->layoutNames().size()) - 1;
    auto widget = page(k);
    QCOMPARE(widget->scene()->layoutIndex(), -1);
    QCOMPARE(widget->m_onekey_struct.layout, k.layout);
    const QList<SceneUI *> items = widget->scene()->customItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->pos(), k.custom_scenes.at(0).pos);
    QCOMPARE(items.at(1)->pos(), k.custom_scenes.at(1).pos);
    QVERIFY(items.at(0)->isVisible());
}

void TestOnekeyButtonWidget::unknownDivideOptionChangesOnlyTheStyleInForce()
{
    // Style 1 is the grid overlay, so only divideGrid is checked against the layout's options. Its
    // unlisted 99 becomes 2, the first option of "2*3", while the fields of the other styles keep
    // 7 to 10.
    GraphicsScene::setDivideStyle(1);
    Onekey_S k = record();
    k.enable = 0;
    k.custom_scenes = scenes(2);
    k.layout = layoutIndex("2*3");
    k.divideLine = 7;
    k.divideGrid = 99;
    k.divideCycle = 8;
    k.divideBlock = 9;
    k.divideColor = 10;
    auto widget = page(k);
    const Onekey_S &kept = widget->m_onekey_struct;
    // "2*3" offers options 2 and 3.
    QCOMPARE(kept.divideGrid, 2);
    QCOMPARE(overlayOption(widget->scene()), 2);
    QCOMPARE(kept.divideLine, 7);
    QCOMPARE(kept.divideCycle, 8);
    QCOMPARE(kept.divideBlock, 9);
    QCOMPARE(kept.divideColor, 10);

    // An option in the list is taken as stored.
    k.divideGrid = 3;
    // A page built from the same record, with divideGrid now 3, shows that a listed option
    // survives the import.
    auto known = page(k);
    QCOMPARE(known->m_onekey_struct.divideGrid, 3);
    QCOMPARE(child<QComboBox>(known.get(), "divideOptionCombo")->currentText(), QStringLiteral("3"));
}

void TestOnekeyButtonWidget::layoutChoiceMovesTheScenesAndTakesItsOptions()
{
    Onekey_S k = record();
    k.enable = 0;
    k.custom_scenes = scenes(3);
    k.divideLine = 1;
    auto widget = page(k);
    auto *layout = child<QComboBox>(widget.get(), "layoutCombo");
    // Three scenes fit the six cells of "2*3", so the change is taken. Style 0 is the line
    // overlay, so divideLine moves from 1 to 2, and scene 1 moves onto the "2*3" anchor at (349,
    // 90).
    layout->setCurrentIndex(layoutIndex("2*3"));
    const Onekey_S &kept = widget->m_onekey_struct;
    QCOMPARE(kept.layout, layoutIndex("2*3"));
    QCOMPARE(kept.divideLine, 2);
    QCOMPARE(overlayOption(widget->scene()), 2);
    QCOMPARE(kept.custom_scenes.size(), 3);
    QCOMPARE(kept.custom_scenes.at(1).pos, QPointF(349, 90));

    // Entry 1 of the option list of "2*3" is option 3, which reaches both the record and the
    // overlay file.
    child<QComboBox>(widget.get(), "divideOptionCombo")->setCurrentIndex(1);
    QCOMPARE(kept.divideLine, 3);
    QCOMPARE(overlayOption(widget->scene()), 3);
}

void TestOnekeyButtonWidget::refusedLayoutIsToldOnceAndChangesNothing()
{
    // While it lives, messages.shown collects each message the page raises, so the refusal can be
    // counted.
    Testing::ScriptedMessages messages;
    Onekey_S k = record();
    k.enable = 0;
    // Eight scenes cannot fit the six cells of "2*3". The chooser goes back to 0, and the record,
    // the overlay and the option list keep their values from before.
    k.custom_scenes = scenes(8);
    k.divideLine = 1;
    auto widget = page(k);
    auto *layout = child<QComboBox>(widget.get(), "layoutCombo");
    layout->setCurrentIndex(layoutIndex("2*3"));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(messages.shown.first().text, QStringLiteral("Could not change layout!"));
    QCOMPARE(layout->currentIndex(), 0);
    const Onekey_S &kept = widget->m_onekey_struct;
    QCOMPARE(kept.layout, 0);
    QCOMPARE(kept.divideLine, 1);
    QCOMPARE(overlayOption(widget->scene()), 1);
    QCOMPARE(child<QComboBox>(widget.get(), "divideOptionCombo")->currentText(), QStringLiteral("1"));
    QCOMPARE(kept.custom_scenes, k.custom_scenes);
}

void TestOnekeyButtonWidget::positionFollowsTheSpinBoxesAndTheItem()
{
    auto widget = page(record());
    auto *x = child<QSpinBox>(widget.get(), "xSpin");
    auto *y = child<QSpinBox>(widget.get(), "ySpin");
    // 100.7 and 20.2 are cut to 100 and 20. With no icon, the maxima are the full panel, 800 and
    // 480.
    QCOMPARE(x->value(), 100);
    QCOMPARE(y->value(), 20);
    QCOMPARE(x->maximum(), 800);
    QCOMPARE(y->maximum(), 480);
    QCOMPARE(widget->m_onekey_struct.pos, QPointF(100, 20));

    // The spin boxes place the item; without a picture it may stand anywhere on the panel.
    x->setValue(790);
    QCOMPARE(widget->onekeyItem()->pos(), QPointF(790, 20));
    QCOMPARE(widget->m_onekey_struct.pos, QPointF(790, 20));

    // A move reported by the item reaches the spin boxes and the record cut to whole pixels: 12.9,
    // 34.4 becomes 12, 34.
    emit widget->onekeyItem()->ePosition(QPointF(12.9, 34.4));
    QCOMPARE(x->value(), 12);
    QCOMPARE(y->value(), 34);
    QCOMPARE(widget->m_onekey_struct.pos, QPointF(12, 34));
}

void TestOnekeyButtonWidget::typedPositionStaysOnThePanelAsADragKeepsIt_data()
{
    QTest::addColumn<QPoint>("typed");
    QTest::addColumn<bool>("insideRange");
    QTest::newRow("inside") << QPoint(100, 20) << true;
    // 800 is the panel width, which lies past the farthest x once the icon's width is taken off.
    QTest::newRow("panel width") << QPoint(800, 20) << false;
    QTest::newRow("panel height") << QPoint(10, 480) << false;
    QTest::newRow("both beyond") << QPoint(5000, 5000) << false;
}

void TestOnekeyButtonWidget::typedPositionStaysOnThePanelAsADragKeepsIt()
{
    QFETCH(QPoint, typed);
    QFETCH(bool, insideRange);
    Onekey_S k = record();
    // The default icon gives a pixmap that is not empty, so the spin box maxima shrink by its
    // size.
    k.icon = PanelParameter::instance()->defaultOnekeyIcon();
    auto widget = page(k);
    OnekeyItem *item = widget->onekeyItem();
    const QSize icon = item->pixmap().size();
    QVERIFY(!icon.isEmpty());
    auto *x = child<QSpinBox>(widget.get(), "xSpin");
    auto *y = child<QSpinBox>(widget.get(), "ySpin");
    // The farthest place is where the whole icon still shows.
    const QPoint farthest(800 - icon.width(), 480 - icon.height());
    QCOMPARE(QPoint(x->maximum(), y->maximum()), farthest);
    QCOMPARE(QPoint(x->minimum(), y->minimum()), QPoint(0, 0));

    x->setValue(typed.x());
    y->setValue(typed.y());
    // The spin boxes cap a typed value at their maximum. For "both beyond", 5000, 5000 becomes
    // (800 - icon width, 480 - icon height).
    const QPointF kept(qMin(typed.x(), farthest.x()), qMin(typed.y(), farthest.y()));
    QCOMPARE(kept == QPointF(typed), insideRange);
    QCOMPARE(item->pos(), kept);
    QCOMPARE(widget->m_onekey_struct.pos, kept);

    // A drag released at the same place ends at the same place.
    item->setPos(typed);
    // keptOnPanel applied to the typed place must give the same clamped place as the spin boxes,
    // so typing and dragging agree.
    QCOMPARE(item->keptOnPanel(item->pos()), kept);
}

void TestOnekeyButtonWidget::largerIconMovesTheButtonBackOntoThePanel()
{
    // A 300 x 200 icon leaves a range of 800 - 300 = 500 and 480 - 200 = 280. The button at (700,
    // 400) is pulled back to (500, 280) in the spin boxes, the record and the item.
    QTemporaryDir dir;
    QImage large(300, 200, QImage::Format_ARGB32);
    large.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("large.png"));
    QVERIFY(large.save(path));

    Onekey_S k = record();
    k.pos = QPointF(700, 400);
    auto widget = page(k);
    auto *x = child<QSpinBox>(widget.get(), "xSpin");
    auto *y = child<QSpinBox>(widget.get(), "ySpin");
    QCOMPARE(QPoint(x->value(), y->value()), QPoint(700, 400));
    widget->sChangeButtonIcon(path);
    QCOMPARE(QPoint(x->maximum(), y->maximum()), QPoint(500, 280));
    QCOMPARE(widget->m_onekey_struct.pos, QPointF(500, 280));
    QCOMPARE(widget->onekeyItem()->pos(), QPointF(500, 280));
    QCOMPARE(widget->m_onekey_struct.icon, path);
}

void TestOnekeyButtonWidget::sceneListChangesReachTheRecord()
{
    Onekey_S k = record();
    k.enable = 0;
    k.custom_scenes = scenes(1);
    auto widget = page(k);
    // The menu is opened and dropped before each scene slot is called directly, in the same order
    // a menu entry follows. Add uses the free point (250, 150). Edit and delete act on the scene
    // under the last menu, here the first scene at its stored place plus (5, 5).
    delete widget->scene()->contextMenuAt(QPointF(250, 150));
    widget->scene()->sAddSceneUI();
    QCOMPARE(widget->m_onekey_struct.custom_scenes.size(), 2);
    Scene_S edited = widget->m_onekey_struct.custom_scenes.at(0);
    edited.name = QStringLiteral("Evening");
    QMenu *menu = widget->scene()->contextMenuAt(k.custom_scenes.at(0).pos + QPointF(5, 5));
    delete menu;
    widget->scene()->sEditSave(edited);
    QCOMPARE(widget->m_onekey_struct.custom_scenes.at(0).name, QStringLiteral("Evening"));
    // Deleting the scene under the last menu takes the record's list from two scenes back to one.
    widget->scene()->sDeleteSceneUI();
    QCOMPARE(widget->m_onekey_struct.custom_scenes.size(), 1);
}

QTEST_MAIN(TestOnekeyButtonWidget)
#include "tst_onekeybuttonwidget.moc"
