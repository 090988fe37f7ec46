// The previews of the general settings: the KNX catalogue page with its scene, and the RS485
// quick-navigation pages.

#include "generaltesting.h"
#include "openedwindows.h"
#include "scriptedseams.h"

#include "dialogs/imagelabel.h"
#include "general/catalog_scene_knx.h"
#include "general/catalogpage_knx.h"
#include "general/cataloguewidget.h"
#include "items/catalogueui.h"
#include "items/nodeui.h"
#include "model/languagecode.h"
#include "timing/onekeyscene.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace GeneralTesting;

namespace {

CatalogSetWid_KNX homePage(const Panel_S &model, int pages)
{
    CatalogSetWid_KNX home = newProjectSettings(model).home_page;
    for (int i = 0; i < pages; ++i) {
        home.page_name << QStringLiteral("page %1").arg(i);
        home.page_icon << i;
    }
    return home;
}

// White text drawn on black: where its pixels lie within an area and how bright they are
// together, so a text cut or wrapped shows as less of it.
struct Ink
{
    QRect bounds;
    qint64 amount = 0;
};

Ink inkIn(const QImage &image, const QRect &area)
{
    Ink ink;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey == 0)
                continue;
            ink.bounds |= QRect(x, y, 1, 1);
            ink.amount += grey;
        }
    }
    return ink;
}

// The whole text as the preview draws it, on a canvas with room all round.
Ink wholeInk(const Catalog_scene_knx::ClockText &text)
{
    constexpr int Room = 200;
    QImage canvas(text.box.size() + QSize(2 * Room, 2 * Room), QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setPen(Qt::white);
    painter.setFont(text.font);
    painter.drawText(QRect(QPoint(Room, Room), text.box.size()), text.flags | Qt::TextDontClip, text.text);
    painter.end();
    Ink ink = inkIn(canvas, canvas.rect());
    ink.bounds.translate(text.box.topLeft() - QPoint(Room, Room));
    return ink;
}

// Every KNX model of the shipped catalogue with each of its styles. drawsClock: the preview
// draws the panel's clock, weekday and date; scrolls: the style lines its icons up past the
// screen; clear: where a scrolled icon shows clear of the faded edges, and on the 480 x 800
// panel of the clock's band at the bottom; covered: where the preview draws the page's own
// background over icons that scroll, so that none shows under the clock there.
void everyModelAndStyle()
{
    QTest::addColumn<Panel_S>("model");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("drawsClock");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<QRect>("clear");
    QTest::addColumn<QRect>("covered");
    const Panel_S small = panel(0, 320, 240);
    const Panel_S tall = panel(1, 480, 800);
    const Panel_S wide = panel(2, 800, 480);
    const Panel_S large = panel(3, 1024, 600);
    const Panel_S narrow = panel(4, 480, 272);
    const QRect smallClear(30, 0, 260, 240);
    const QRect tallClear(0, 80, 480, 520);
    const QRect wideClear(50, 0, 700, 480);
    const QRect largeClear(50, 0, 924, 600);
    const QRect narrowClear(0, 0, 480, 272);
    const QRect tallBand(0, 680, 480, 120);
    // The panel draws no clock where the style's icons take its place, and none on the
    // catalogue page of the 480 x 272 panel.
    QTest::newRow("320 x 240 style 0") << small << 0 << true << false << smallClear << QRect();
    QTest::newRow("320 x 240 style 1") << small << 1 << true << true << smallClear << QRect();
    QTest::newRow("320 x 240 style 2") << small << 2 << false << true << smallClear << QRect();
    QTest::newRow("480 x 800 style 0") << tall << 0 << true << false << tallClear << QRect();
    QTest::newRow("480 x 800 style 1") << tall << 1 << true << true << tallClear << tallBand;
    // The clock takes the top of the second column: the tiles begin below it.
    QTest::newRow("480 x 800 style 2") << tall << 2 << true << true << tallClear << tallBand;
    QTest::newRow("800 x 480 style 0") << wide << 0 << true << false << wideClear << QRect();
    QTest::newRow("800 x 480 style 1") << wide << 1 << true << true << wideClear << QRect();
    QTest::newRow("800 x 480 style 2") << wide << 2 << false << true << wideClear << QRect();
    QTest::newRow("1024 x 600 style 0") << large << 0 << true << false << largeClear << QRect();
    QTest::newRow("1024 x 600 style 1") << large << 1 << true << true << largeClear << QRect();
    QTest::newRow("1024 x 600 style 2") << large << 2 << true << false << largeClear << QRect();
    QTest::newRow("480 x 272 style 0") << narrow << 0 << false << false << narrowClear << QRect();
    QTest::newRow("480 x 272 style 1") << narrow << 1 << false << true << narrowClear << QRect();
    QTest::newRow("480 x 272 style 2") << narrow << 2 << false << true << narrowClear << QRect();
}

QString placeOf(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The part of the scene given, as the preview draws it.
QImage renderPart(QGraphicsScene *scene, const QRect &part)
{
    QImage image(part.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), part);
    return image;
}

GeneralCommon_S quickNavigation(const Panel_S &model, int pages)
{
    GeneralCommon_S general = newProjectSettings(model).general;
    general.page_num = pages;
    return general;
}

} // namespace

class TestPreviews : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        languageCode = 0;
        Testing::closeAllWindows();
    }

    void catalogueViewSize_data();
    void catalogueViewSize();
    void iconsFollowTheStyle_data();
    void iconsFollowTheStyle();
    void iconsBeyondTheStylesPositionsStandAtTheCorner();
    void unknownStyleUsesNoFolder();
    void editedIconChangesItsPageOnly();
    void everyIconIsClearOfTheClockAndWholeInSight_data();
    void everyIconIsClearOfTheClockAndWholeInSight();
    void iconsDraggedUnderTheClockAreCovered_data();
    void iconsDraggedUnderTheClockAreCovered();
    void clockTicksOnATimerNotFromPainting();
    void clockShowsWholeWithoutScrollBars_data();
    void clockShowsWholeWithoutScrollBars();
    void weekdayFollowsTheLanguage_data();
    void weekdayFollowsTheLanguage();
    void quickNavigationViewSize_data();
    void quickNavigationViewSize();
    void iconsFillThePagesInTurn();
    void missingPageSpecGivesOnePage();
    void pageTurningStopsAtBothEnds();
    void backgroundChangeShowsTheFirstPage();
};

void TestPreviews::catalogueViewSize_data()
{
    QTest::addColumn<Panel_S>("model");
    QTest::addColumn<QSize>("view");
    QTest::newRow("320 x 240") << panel(0, 320, 240) << QSize(323, 243);
    QTest::newRow("800 x 480") << panel(2, 800, 480) << QSize(403, 243);
    QTest::newRow("480 x 800") << panel(1, 480, 800) << QSize(243, 403);
    QTest::newRow("1024 x 600") << panel(3, 1024, 600) << QSize(403, 237);
}

void TestPreviews::catalogueViewSize()
{
    QFETCH(Panel_S, model);
    QFETCH(QSize, view);
    const CatalogSetWid_KNX home = homePage(model, 3);
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(home);
    QCOMPARE(page.view()->size(), view);
}

void TestPreviews::iconsFollowTheStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("scrollable");
    QTest::newRow("mode0") << 0 << ":/images/7_inch_h/catalog_ui/mode0/2.png" << QPointF(350, 40) << false;
    QTest::newRow("mode1") << 1 << ":/images/7_inch_h/catalog_ui/mode1/2.png" << QPointF(344, 182) << true;
    // The last column of the style starts on the screen and ends past its edge.
    QTest::newRow("win8") << 2 << ":/images/7_inch_h/catalog_ui/win8/2.png" << QPointF(188, 62) << true;
}

void TestPreviews::iconsFollowTheStyle()
{
    QFETCH(int, style);
    QFETCH(QString, icon);
    QFETCH(QPointF, position);
    QFETCH(bool, scrollable);
    const Panel_S model = panel(2, 800, 480);
    const CatalogSetWid_KNX home = homePage(model, 4);
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(home);
    page.styleCombo()->setCurrentIndex(style);
    QCOMPARE(page.m_catalogPara.mode, style);
    QCOMPARE(page.items().at(2)->imagePath(), icon);
    QCOMPARE(page.items().at(2)->pos(), position);
    QCOMPARE(page.items().at(2)->name(), QStringLiteral("page 2"));
    QCOMPARE(page.scene()->isScrollable(), scrollable);
    QCOMPARE(page.scene()->backdrop().contains(QLatin1String("win8")), style == 2);
}

void TestPreviews::iconsBeyondTheStylesPositionsStandAtTheCorner()
{
    const Panel_S model = panel(2, 800, 480);
    const CatalogSetWid_KNX home = homePage(model, 3);
    PanelParameter::instance()->catalog_knx.icon_names[0] = QStringList{QStringLiteral("30/90")};
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(home);
    QCOMPARE(page.items().at(0)->pos(), QPointF(30, 90));
    QCOMPARE(page.items().at(2)->pos(), QPointF(0, 0));
}

void TestPreviews::unknownStyleUsesNoFolder()
{
    const Panel_S model = panel(2, 800, 480);
    CatalogSetWid_KNX home = homePage(model, 2);
    home.mode = 7;
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(home);
    QVERIFY(page.iconPath(0).isEmpty());
    QVERIFY(page.items().at(0)->imagePath().isEmpty());
}

void TestPreviews::editedIconChangesItsPageOnly()
{
    const Panel_S model = panel(2, 800, 480);
    const CatalogSetWid_KNX home = homePage(model, 5);
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(home);
    Catalog_scene_knx *scene = page.scene();
    const QPointF onIcon = page.items().at(3)->pos() + QPointF(5, 5);
    SceneTesting::mouse(scene, QEvent::GraphicsSceneMousePress, onIcon, onIcon, Qt::RightButton);
    QMenu *menu = scene->contextMenuAt(onIcon);
    QVERIFY(menu);
    QCOMPARE(scene->currentIndex(), 3);
    delete menu;
    CatalogPageButton_KNX edited;
    edited.page_index = 3;
    edited.icon = 9;
    edited.name = QStringLiteral("Kitchen");
    scene->sEditSave(edited);
    QCOMPARE(page.m_catalogPara.page_icon, (QList<int>{0, 1, 2, 9, 4}));
    QCOMPARE(page.m_catalogPara.page_name.at(3), QStringLiteral("Kitchen"));
    QCOMPARE(page.m_catalogPara.page_name.at(2), QStringLiteral("page 2"));
    QCOMPARE(page.items().at(3)->name(), QStringLiteral("Kitchen"));
    QCOMPARE(page.items().at(3)->imagePath(), QStringLiteral(":/images/7_inch_h/catalog_ui/mode0/9.png"));
}

void TestPreviews::everyIconIsClearOfTheClockAndWholeInSight_data()
{
    everyModelAndStyle();
}

// Ten pages, the most a project has. On the first screen no icon's picture or caption (as
// long as a name can make it) lies under the clock, the weekday or the date, and no icon on
// another. A style that does not scroll shows every icon whole on the screen; one that
// scrolls lets a drag through the preview bring each icon whole into the part of the screen
// no edge covers.
void TestPreviews::everyIconIsClearOfTheClockAndWholeInSight()
{
    QFETCH(Panel_S, model);
    QFETCH(int, style);
    QFETCH(bool, drawsClock);
    QFETCH(bool, scrolls);
    QFETCH(QRect, clear);
    QFETCH(QRect, covered);
    const QRectF screen(QPointF(0, 0), QSizeF(model.panel_size));
    const CatalogSetWid_KNX home = homePage(model, 10);
    const QDateTime now(QDate(2028, 8, 23), QTime(23, 58));
    Testing::FixedClock clock(now);
    {
        CatalogPage_Knx page(nullptr, model);
        page.importParameter(home);
        page.styleCombo()->setCurrentIndex(style);
        const QList<Catalog_scene_knx::ClockText> texts =
            Catalog_scene_knx::clockTexts(model.panel_size, style, now, QFont());
        QCOMPARE(texts.size(), drawsClock ? 3 : 0);
        const QList<NodeUI *> items = page.items();
        QCOMPARE(items.size(), 10);
        for (const Catalog_scene_knx::ClockText &text : texts) {
            const QRegion seen = QRegion(text.box & screen.toRect()).subtracted(covered);
            for (const NodeUI *item : items) {
                const QRect picture(item->pos().toPoint(), item->pictureSize());
                const QRect caption = item->mapRectToScene(item->captionBox()).toRect();
                QVERIFY2(!seen.intersects(picture) && !seen.intersects(caption),
                         qPrintable(QStringLiteral("\"%1\" in %2 over %3: picture %4, caption %5")
                                        .arg(text.text, placeOf(text.box), item->objectName(), placeOf(picture),
                                             placeOf(caption))));
            }
        }
        for (int i = 0; i < items.size(); ++i) {
            for (int j = 0; j < i; ++j) {
                const QRectF one = items.at(i)->sceneBoundingRect();
                const QRectF other = items.at(j)->sceneBoundingRect();
                QVERIFY2(!one.intersects(other),
                         qPrintable(QStringLiteral("%1 at %2 over %3 at %4")
                                        .arg(items.at(i)->objectName(), placeOf(one), items.at(j)->objectName(),
                                             placeOf(other))));
            }
        }
        if (!covered.isEmpty()) {
            // What the preview draws there is the same with the icons as without them.
            QVERIFY(page.scene()->isScrollable());
            const QImage withIcons = SceneTesting::render(page.scene());
            for (NodeUI *item : items)
                item->hide();
            QCOMPARE(SceneTesting::render(page.scene()).copy(covered), withIcons.copy(covered));
        }
    }

    for (int icon = 0; icon < 10; ++icon) {
        CatalogPage_Knx page(nullptr, model);
        page.importParameter(home);
        page.styleCombo()->setCurrentIndex(style);
        QCOMPARE(page.scene()->isScrollable(), scrolls);
        const NodeUI *item = page.items().at(icon);
        QVERIFY(!item->pictureSize().isEmpty());
        const auto where = [item] {
            return QStringLiteral("icon %1 at %2").arg(item->objectName(), placeOf(item->sceneBoundingRect()));
        };
        if (!scrolls) {
            QVERIFY2(screen.contains(item->sceneBoundingRect()), qPrintable(where()));
            continue;
        }
        // Dragged in small steps, as a finger does, towards the clear part.
        const bool across = model.panel_size.width() > model.panel_size.height();
        const QRectF target(clear);
        Catalog_scene_knx *scene = page.scene();
        const QPointF pressed = screen.center();
        QPointF pointer = pressed;
        SceneTesting::mouse(scene, QEvent::GraphicsSceneMousePress, pointer, pressed);
        for (int step = 0; step < 500 && !target.contains(item->sceneBoundingRect()); ++step) {
            const QPointF centre = item->sceneBoundingRect().center();
            const double towards = across ? target.center().x() - centre.x() : target.center().y() - centre.y();
            const double by = towards < 0 ? -4 : 4;
            pointer += across ? QPointF(by, 0) : QPointF(0, by);
            SceneTesting::mouse(scene, QEvent::GraphicsSceneMouseMove, pointer, pressed);
        }
        SceneTesting::mouse(scene, QEvent::GraphicsSceneMouseRelease, pointer, pressed);
        QVERIFY2(target.contains(item->sceneBoundingRect()), qPrintable(where()));
    }
}

void TestPreviews::iconsDraggedUnderTheClockAreCovered_data()
{
    everyModelAndStyle();
}

// Wherever a drag through the preview takes the icons, the clock, the weekday and the date
// show as they do with no icon on the page: an icon passes under them, as on the panel,
// whether the style shows them at the top or at the bottom.
void TestPreviews::iconsDraggedUnderTheClockAreCovered()
{
    QFETCH(Panel_S, model);
    QFETCH(int, style);
    QFETCH(bool, drawsClock);
    QFETCH(bool, scrolls);
    if (!drawsClock || !scrolls)
        QSKIP("The style shows no clock, or its icons do not scroll.");
    const QDateTime now(QDate(2028, 8, 23), QTime(23, 58));
    Testing::FixedClock clock(now);
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(homePage(model, 10));
    page.styleCombo()->setCurrentIndex(style);
    Catalog_scene_knx *scene = page.scene();
    const QList<NodeUI *> items = page.items();
    const QRect screen(QPoint(0, 0), model.panel_size);
    QList<QRect> boxes;
    QRect drawn;
    for (const Catalog_scene_knx::ClockText &text :
         Catalog_scene_knx::clockTexts(model.panel_size, style, now, QFont())) {
        boxes << (text.box & screen);
        drawn |= boxes.last();
    }
    for (NodeUI *item : items)
        item->hide();
    const QImage bare = renderPart(scene, drawn);
    for (NodeUI *item : items)
        item->show();

    // To one end and back to the other, in small steps, as a finger drags.
    const bool across = model.panel_size.width() > model.panel_size.height();
    const QPointF pressed(screen.center());
    QPointF pointer = pressed;
    SceneTesting::mouse(scene, QEvent::GraphicsSceneMousePress, pointer, pressed);
    int stepsUnder = 0;
    for (const int way : {-1, 1}) {
        for (int step = 0; step < 400; ++step) {
            const QPointF before = items.first()->pos();
            pointer += across ? QPointF(way * 8, 0) : QPointF(0, way * 8);
            SceneTesting::mouse(scene, QEvent::GraphicsSceneMouseMove, pointer, pressed);
            if (items.first()->pos() == before)
                break;
            const QImage seen = renderPart(scene, drawn);
            for (const QRect &box : boxes) {
                for (const NodeUI *item : items) {
                    if (item->sceneBoundingRect().intersects(box))
                        ++stepsUnder;
                }
                const QRect part = box.translated(-drawn.topLeft());
                QVERIFY2(seen.copy(part) == bare.copy(part),
                         qPrintable(QStringLiteral("under %1 with the first icon at %2")
                                        .arg(placeOf(box), placeOf(items.first()->sceneBoundingRect()))));
            }
        }
    }
    SceneTesting::mouse(scene, QEvent::GraphicsSceneMouseRelease, pointer, pressed);
    // The styles that scroll lengthwise take their icons under the clock; those that scroll
    // sideways keep them in a row below it.
    QCOMPARE(stepsUnder > 0, !across);
}

void TestPreviews::clockTicksOnATimerNotFromPainting()
{
    const Panel_S model = panel(2, 800, 480);
    const CatalogSetWid_KNX home = homePage(model, 2);
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(home);
    QVERIFY(page.scene()->clockTimer()->isActive());
    QCOMPARE(page.scene()->clockTimer()->interval(), 1000);
    // A paint asks for no further paint: with nothing changed the scene stays quiet.
    page.scene()->clockTimer()->stop();
    QCoreApplication::processEvents();
    QSignalSpy changed(page.scene(), &QGraphicsScene::changed);
    SceneTesting::render(page.scene());
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

void TestPreviews::clockShowsWholeWithoutScrollBars_data()
{
    everyModelAndStyle();
}

// The preview is the panel's screen: it scrolls its icons by a drag, shows no scroll bar
// where a style lines them up past the edge, and shows the clock, the weekday and the date
// each whole in its box, in either language of the weekdays; where it draws no clock, it
// draws no text.
void TestPreviews::clockShowsWholeWithoutScrollBars()
{
    QFETCH(Panel_S, model);
    QFETCH(int, style);
    QFETCH(bool, drawsClock);
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(homePage(model, 10));
    page.styleCombo()->setCurrentIndex(style);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QGraphicsView *view = page.view();
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());
    const QRect screen = view->mapFromScene(QRectF(QPointF(0, 0), QSizeF(model.panel_size))).boundingRect();
    QVERIFY2(view->viewport()->rect().adjusted(0, 0, 1, 1).contains(screen),
             qPrintable(QStringLiteral("screen %1,%2 %3x%4 in a viewport of %5x%6")
                            .arg(screen.x())
                            .arg(screen.y())
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(view->viewport()->width())
                            .arg(view->viewport()->height())));

    // The texts alone: no icon, no faded edge under them.
    Catalog_scene_knx scene(nullptr, model);
    scene.setPara(homePage(model, 0));
    scene.setStyleIndex(style);
    scene.setScrollable(false);
    QFont bold;
    bold.setWeight(QFont::Bold);
    for (int language : {0, 1}) {
        languageCode = language;
        for (int day = 0; day < 7; ++day) {
            const QDateTime now(QDate(2028, 8, 21 + day), day % 2 ? QTime(23, 58) : QTime(10, 11));
            Testing::FixedClock clock(now);
            const QImage drawn = SceneTesting::render(&scene);
            const QList<Catalog_scene_knx::ClockText> texts =
                Catalog_scene_knx::clockTexts(model.panel_size, style, now, bold);
            if (!drawsClock) {
                QVERIFY(texts.isEmpty());
                QCOMPARE(inkIn(drawn, drawn.rect()).amount, 0);
                continue;
            }
            QCOMPARE(texts.size(), 3);
            for (const Catalog_scene_knx::ClockText &text : texts) {
                const QString what = QStringLiteral("\"%1\" in %2,%3 %4x%5 at %6 px")
                                         .arg(text.text)
                                         .arg(text.box.x())
                                         .arg(text.box.y())
                                         .arg(text.box.width())
                                         .arg(text.box.height())
                                         .arg(text.font.pixelSize());
                QVERIFY2(QFontMetrics(text.font).horizontalAdvance(text.text) <= text.box.width(), qPrintable(what));
                const Ink whole = wholeInk(text);
                QVERIFY2(whole.amount > 0, qPrintable(what));
                QVERIFY2(text.box.contains(whole.bounds), qPrintable(what));
                // Where the whole text lies the preview shows it, and nothing of another.
                const Ink shown = inkIn(drawn, whole.bounds.adjusted(-1, -1, 1, 1));
                QVERIFY2(shown.bounds == whole.bounds, qPrintable(what));
                QVERIFY2(qAbs(shown.amount - whole.amount) * 50 < whole.amount, qPrintable(what));
            }
            if (style == 0 && model.panel_size == QSize(800, 480)) {
                // Drawn at the panel's size, not made smaller to fit.
                QCOMPARE(texts.value(0).font.pixelSize(), 80);
            }
        }
    }
}

void TestPreviews::weekdayFollowsTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("weekday");
    QTest::newRow("English") << 0 << "Wed";
    QTest::newRow("Chinese") << 1 << QString::fromUtf8("周三");
    QTest::newRow("German") << 2 << "Wed";
}

void TestPreviews::weekdayFollowsTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, weekday);
    languageCode = language;
    QCOMPARE(Catalog_scene_knx::weekdayName(3), weekday);
    // The preview draws it over the page with the clock seam's time.
    Testing::FixedClock clock(QDateTime(QDate(2024, 5, 15), QTime(18, 30)));
    const Panel_S model = panel(2, 800, 480);
    const CatalogSetWid_KNX home = homePage(model, 0); // no icon under the texts
    CatalogPage_Knx page(nullptr, model);
    page.importParameter(home);
    page.scene()->setScrollable(false);
    const QImage drawn = SceneTesting::render(page.scene());
    // White text in the weekday's box (468, 338, 180, 50) of style 0.
    bool white = false;
    for (int y = 338; y < 388 && !white; ++y) {
        for (int x = 468; x < 648 && !white; ++x)
            white = drawn.pixelColor(x, y) == QColor(Qt::white);
    }
    QVERIFY(white);
}

void TestPreviews::quickNavigationViewSize_data()
{
    QTest::addColumn<Panel_S>("model");
    QTest::addColumn<QSize>("view");
    QTest::newRow("320 x 240") << panel(50, 320, 240) << QSize(322, 242);
    QTest::newRow("800 x 480") << panel(52, 800, 480) << QSize(402, 242);
    QTest::newRow("1024 x 600") << panel(53, 1024, 600) << QSize(402, 236);
}

void TestPreviews::quickNavigationViewSize()
{
    QFETCH(Panel_S, model);
    QFETCH(QSize, view);
    SceneTesting::useModel(model);
    catalogueWidget page(nullptr, model);
    QCOMPARE(page.view()->size(), view);
}

void TestPreviews::iconsFillThePagesInTurn()
{
    const Panel_S model = panel(50, 320, 240); // "2/6/4"
    GeneralCommon_S general = quickNavigation(model, 8);
    catalogueWidget page(nullptr, model);
    QCOMPARE(page.scenes().size(), 2);
    page.importParameter(general);
    QCOMPARE(page.pageOfIcon(6), 0);
    for (int n = 7; n <= 10; ++n)
        QCOMPARE(page.pageOfIcon(n), 1);
    QCOMPARE(page.pageOfIcon(11), 0);
    int onSecond = 0;
    for (QGraphicsItem *item : page.scenes().at(1)->items())
        onSecond += item->type() == CatalogueUi::Type ? 1 : 0;
    QCOMPARE(onSecond, 2);
}

void TestPreviews::missingPageSpecGivesOnePage()
{
    const Panel_S model = panel(50, 320, 240);
    SceneTesting::useModel(model);
    PanelParameter::instance()->ui_setting.rs485_catalogue.page_spec.clear();
    catalogueWidget page(nullptr, model);
    QCOMPARE(page.scenes().size(), 1);
    page.importParameter(quickNavigation(model, 3));
    QCOMPARE(page.pageOfIcon(3), 0);
    page.sPageNext();
    QCOMPARE(page.currentPage(), 0);
}

void TestPreviews::pageTurningStopsAtBothEnds()
{
    const Panel_S model = panel(50, 320, 240);
    const GeneralCommon_S general = quickNavigation(model, 8);
    catalogueWidget page(nullptr, model);
    page.importParameter(general);
    page.sPageFormer();
    QCOMPARE(page.currentPage(), 0);
    page.sPageNext();
    QCOMPARE(page.currentPage(), 1);
    QCOMPARE(page.view()->scene(), page.scenes().at(1));
    page.sPageNext();
    QCOMPARE(page.currentPage(), 1);
}

void TestPreviews::backgroundChangeShowsTheFirstPage()
{
    const Panel_S model = panel(50, 320, 240);
    const GeneralCommon_S general = quickNavigation(model, 8);
    catalogueWidget page(nullptr, model);
    page.importParameter(general);
    page.sPageNext();
    QSignalSpy changed(&page, &catalogueWidget::backgroundChanged);
    page.sChangeBackground(QStringLiteral(":/bg/new.png"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.parameter.general.general_485.catalogue_page.pageBg, QStringLiteral(":/bg/new.png"));
    QCOMPARE(page.scenes().at(1)->background(), QStringLiteral(":/bg/new.png"));
    QCOMPARE(page.view()->scene(), page.scenes().first());
    QCOMPARE(page.currentPage(), 0);
    // Turning on goes to the second page, the one after the page on view.
    page.sPageNext();
    QCOMPARE(page.view()->scene(), page.scenes().at(1));
}

QTEST_MAIN(TestPreviews)
#include "tst_previews.moc"
