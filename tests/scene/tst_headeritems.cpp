// The decoration items of the pages: the clocks' text from the clock seam in each language,
// the page-index dots' geometry and refusals, the header tint while something overlaps it,
// and the page arrows.

#include "scenetesting.h"
#include "scriptedseams.h"

#include "model/languagecode.h"
#include "scene/boxgroupitem.h"
#include "scene/former.h"
#include "scene/headerpainting.h"
#include "scene/next.h"
#include "scene/oneboxitem.h"
#include "scene/sceneheadernameui.h"
#include "scene/sceneheadertimeonekeyui.h"
#include "scene/sceneheadertimeui.h"

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace SceneTesting;

class TestHeaderItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useModel(panel(0, 320, 240)); }
    void cleanup() { languageCode = 0; }

    void clockTextFollowsLanguage_data();
    void clockTextFollowsLanguage();
    void clockTickReadsTheClockAgain();
    void clockTextFitsItsBoxOnEveryModel_data();
    void clockTextFitsItsBoxOnEveryModel();
    void clockWakesOnlyAtTheTurnOfTheMinuteWhileShown_data();
    void clockWakesOnlyAtTheTurnOfTheMinuteWhileShown();
    void clockShownAgainReadsTheClockFirst();
    void clocksKeepTheirOwnBoxes();
    void dotsAreCentredWithOnePixelGaps_data();
    void dotsAreCentredWithOnePixelGaps();
    void refusedDotCountsLeaveDotsAsTheyWere_data();
    void refusedDotCountsLeaveDotsAsTheyWere();
    void headerTurnsRedWhileOverlapped();
    void nameIsShownWholeAtTheLargestSizeThatFits_data();
    void nameIsShownWholeAtTheLargestSizeThatFits();
    void nameTooLongForTheLeastSizeIsShortenedAtItsEnd();
    void fittedSizeIsTheLargestThatFits_data();
    void fittedSizeIsTheLargestThatFits();
    void arrowShowsGreyBoxUntilHovered();
    void arrowPressEmitsOncePerPress_data();
    void arrowPressEmitsOncePerPress();
};

void TestHeaderItems::clockTextFollowsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("dropDown");
    QTest::newRow("English") << 0 << "2017.12.24  18:05" << "12-24  18 : 05";
    QTest::newRow("Chinese") << 1 << "2017.12.24  18:05" << "12-24  18 : 05";
    QTest::newRow("German") << 2 << "24.12.17 18:05" << "24.12.17 18:05";
}

void TestHeaderItems::clockTextFollowsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, page);
    QFETCH(QString, dropDown);
    languageCode = language;
    Testing::FixedClock clock(QDateTime(QDate(2017, 12, 24), QTime(18, 5, 42)));
    const QRect pageRect(0, 0, 320, 240);
    SceneHeaderTimeUI pageClock(pageRect, panel(0, 320, 240));
    SceneHeaderTimeOnekeyUI dropDownClock(pageRect);
    QCOMPARE(pageClock.text(), page);
    QCOMPARE(dropDownClock.text(), dropDown);
}

void TestHeaderItems::clockTextFitsItsBoxOnEveryModel_data()
{
    QTest::addColumn<Panel_S>("model");
    QTest::addColumn<int>("language");
    const PanelModelList models = PanelParameter::instance()->panelModels();
    for (int i = 0; i < models.types.size(); ++i) {
        for (int language : {0, 2}) {
            const Panel_S model = panel(models.types.at(i), models.sizes.at(i).width(), models.sizes.at(i).height());
            QTest::addRow("%dx%d, language %d", model.panel_size.width(), model.panel_size.height(), language)
                << model << language;
        }
    }
}

// The page clock's whole date and time stand inside its box, also on the narrow 3.5"
// header: no digit is cut off at either end.
void TestHeaderItems::clockTextFitsItsBoxOnEveryModel()
{
    QFETCH(Panel_S, model);
    QFETCH(int, language);
    useModel(model);
    languageCode = language;
    Testing::FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(3, 58)));
    const QRect pageRect(QPoint(0, 0), model.panel_size);
    SceneHeaderTimeUI clockItem(pageRect, model);
    const QFontMetricsF metrics(HeaderPainting::headerFont(clockItem.drawnPixelSize()));
    QVERIFY2(metrics.horizontalAdvance(clockItem.text()) <= clockItem.boundingRect().width(),
             qPrintable(QStringLiteral("%1 at %2 px in %3 px")
                            .arg(clockItem.text())
                            .arg(clockItem.drawnPixelSize())
                            .arg(clockItem.boundingRect().width())));
    useModel(panel(0, 320, 240));
}

// What a view does to an item of the page it shows.
static void paintOnce(QGraphicsItem &item)
{
    QImage canvas(400, 100, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    item.paint(&painter, nullptr, nullptr);
}

void TestHeaderItems::clockTickReadsTheClockAgain()
{
    Testing::FixedClock clock(QDateTime(QDate(2020, 1, 2), QTime(9, 30)));
    SceneHeaderTimeUI item(QRect(0, 0, 320, 240), panel(0, 320, 240));
    paintOnce(item);
    QVERIFY(item.timer()->isActive());
    clock.time = QDateTime(QDate(2020, 1, 2), QTime(9, 31));
    item.timerUpDate(); // what the timer calls at the turn of the minute
    QCOMPARE(item.text(), QStringLiteral("2020.01.02  09:31"));
}

void TestHeaderItems::clockWakesOnlyAtTheTurnOfTheMinuteWhileShown_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("wait");
    QTest::newRow("on the minute") << QTime(9, 30) << 60000;
    QTest::newRow("within it") << QTime(9, 30, 42, 500) << 17500;
    QTest::newRow("last millisecond") << QTime(9, 30, 59, 999) << 1;
}

void TestHeaderItems::clockWakesOnlyAtTheTurnOfTheMinuteWhileShown()
{
    QFETCH(QTime, now);
    QFETCH(int, wait);
    Testing::FixedClock clock(QDateTime(QDate(2020, 1, 2), now));
    SceneHeaderTimeUI pageClock(QRect(0, 0, 320, 240), panel(0, 320, 240));
    SceneHeaderTimeOnekeyUI dropDownClock(QRect(0, 0, 320, 240));
    for (HeaderClockItem *item : {static_cast<HeaderClockItem *>(&pageClock), static_cast<HeaderClockItem *>(&dropDownClock)}) {
        // A page nobody shows wakes nobody.
        QVERIFY(!item->timer()->isActive());
        paintOnce(*item);
        QVERIFY(item->timer()->isActive());
        QVERIFY(item->timer()->isSingleShot());
        QCOMPARE(item->timer()->interval(), wait);
    }
}

void TestHeaderItems::clockShownAgainReadsTheClockFirst()
{
    Testing::FixedClock clock(QDateTime(QDate(2020, 1, 2), QTime(9, 30, 10)));
    SceneHeaderTimeUI item(QRect(0, 0, 320, 240), panel(0, 320, 240));
    paintOnce(item);
    // The page went out of sight: its tick came, but nothing painted it since.
    clock.time = QDateTime(QDate(2020, 1, 2), QTime(9, 31));
    item.timer()->stop(); // its single shot came
    item.timerUpDate();
    clock.time = QDateTime(QDate(2020, 1, 2), QTime(11, 5, 30));
    paintOnce(item);
    QCOMPARE(item.text(), QStringLiteral("2020.01.02  11:05"));
    QCOMPARE(item.timer()->interval(), 30000);
}

void TestHeaderItems::clocksKeepTheirOwnBoxes()
{
    const PanelParameter *catalogue = PanelParameter::instance();
    const qreal height = catalogue->headerHeight();
    const QRect pageRect(0, 0, 320, 240);
    SceneHeaderTimeUI pageClock(pageRect, panel(0, 320, 240));
    SceneHeaderTimeOnekeyUI dropDownClock(pageRect);
    QCOMPARE(pageClock.boundingRect(), QRectF(0, 0, 13 * catalogue->headerTextUnit(), height));
    QCOMPARE(dropDownClock.boundingRect(), QRectF(0, 0, 58, height));
    // The shape, by which an overlapping control is found, follows each clock's own box.
    QCOMPARE(pageClock.shape().boundingRect(), pageClock.boundingRect());
    QCOMPARE(dropDownClock.shape().boundingRect(), dropDownClock.boundingRect());
}

void TestHeaderItems::dotsAreCentredWithOnePixelGaps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::newRow("three, second current") << 3 << 1;
    QTest::newRow("ten, last current") << 10 << 9;
    QTest::newRow("one") << 1 << 0;
}

void TestHeaderItems::dotsAreCentredWithOnePixelGaps()
{
    QFETCH(int, count);
    QFETCH(int, current);
    BoxGroupItem dots(10, 2, panel(0, 320, 240));
    dots.setIndex(count, current);
    const int w = PanelParameter::instance()->boxSize().width();
    QVERIFY(w > 0);

    const QList<OneBoxItem *> all = dots.dots();
    QCOMPARE(all.size(), 10);
    int shown = 0;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i)->isVisible())
            ++shown;
        if (i > 0)
            QCOMPARE(all.at(i)->x() - all.at(i - 1)->x(), qreal(w + 1));
        const bool highlighted = all.at(i)->imagePath().endsWith(QLatin1String("/A.png"));
        QCOMPARE(highlighted, i == current);
    }
    QCOMPARE(shown, count);
    // The visible row is centred on the group's position (to the pixel) and 10 high.
    const qreal left = all.first()->x();
    const qreal right = all.at(count - 1)->x() + w;
    QVERIFY(qAbs(left + right) <= 1);
    QCOMPARE(dots.boundingRect(), QRectF(left, 0, (w + 1) * count - 1, 10));
}

void TestHeaderItems::refusedDotCountsLeaveDotsAsTheyWere_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::newRow("no dots") << 0 << 0;
    QTest::newRow("eleven") << 11 << 0;
    QTest::newRow("current past end") << 3 << 3;
    QTest::newRow("negative current") << 3 << -1;
}

void TestHeaderItems::refusedDotCountsLeaveDotsAsTheyWere()
{
    QFETCH(int, count);
    QFETCH(int, current);
    BoxGroupItem dots(4, 1, panel(0, 320, 240));
    const QRectF before = dots.boundingRect();
    dots.setIndex(count, current);
    QCOMPARE(dots.boundingRect(), before);
    int shown = 0;
    for (OneBoxItem *dot : dots.dots())
        shown += dot->isVisible() ? 1 : 0;
    QCOMPARE(shown, 4);
    QVERIFY(dots.dots().at(1)->imagePath().endsWith(QLatin1String("/A.png")));
}

void TestHeaderItems::headerTurnsRedWhileOverlapped()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *name = new SceneHeaderNameUI(QRect(0, 0, 320, 240));
    scene.addItem(name);
    name->setPos(100, 0);
    const QPoint probe(101, 1);
    QImage clear = render(&scene);
    QCOMPARE(clear.pixelColor(probe), QColor(Qt::black));

    auto *control = scene.addRect(0, 0, 40, 40);
    control->setPos(90, 0);
    const QImage tinted = render(&scene);
    QVERIFY(tinted.pixelColor(probe).red() > 100);
    QCOMPARE(tinted.pixelColor(probe).green(), 0);

    control->setPos(200, 150);
    QCOMPARE(render(&scene).pixelColor(probe), QColor(Qt::black));
}

// The name as the item paints it in its box, and the same text with no box to cut it, at
// the same place: where the two agree pixel for pixel, nothing of the name is cut.
static QSize nameCanvas(const SceneHeaderNameUI &item)
{
    return QSize(300, int(item.boundingRect().height()));
}

static QImage paintedName(SceneHeaderNameUI &item)
{
    QImage image(nameCanvas(item), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(100, 0);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

static QImage drawnUncut(const SceneHeaderNameUI &item, const QFont &font, const QString &text)
{
    QImage image(nameCanvas(item), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QColor(item.textColor()));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.drawText(item.boundingRect().translated(100, 0), Qt::AlignCenter | Qt::TextDontClip, text);
    return image;
}

void TestHeaderItems::nameIsShownWholeAtTheLargestSizeThatFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "Living room";
    QTest::newRow("English, long") << "The large living room upstairs";
    QTest::newRow("German") << "Musik Wohnzimmer";
    QTest::newRow("German, umlauts") << QString::fromUtf8("Küche & Eßzimmer");
    QTest::newRow("Chinese") << QString::fromUtf8("客厅灯光");
    QTest::newRow("Chinese, long") << QString::fromUtf8("主卧室空调与窗帘控制");
    QTest::newRow("one letter") << "A";
}

// The page name is drawn at the largest size at which it stays inside the header box (100
// pixels wide, eleven sixteenths of the header high): one size more would reach a limit,
// and every pixel the name puts on a page with room around it is in the box, nothing cut
// off at either end.
void TestHeaderItems::nameIsShownWholeAtTheLargestSizeThatFits()
{
    QFETCH(QString, name);
    SceneHeaderNameUI item(QRect(0, 0, 320, 240));
    item.setText(name);
    const int size = item.drawnPixelSize();
    const qreal heightLimit = PanelParameter::instance()->headerHeight() * 11 / 16;
    const QFontMetricsF drawn(HeaderPainting::headerFont(size));
    const QFontMetricsF larger(HeaderPainting::headerFont(size + 1));
    const QString sizes = QStringLiteral("%1 px: %2 x %3; %4 px: %5 x %6")
                              .arg(size)
                              .arg(drawn.horizontalAdvance(name))
                              .arg(drawn.height())
                              .arg(size + 1)
                              .arg(larger.horizontalAdvance(name))
                              .arg(larger.height());
    QVERIFY2(drawn.horizontalAdvance(name) < 100 && drawn.height() < heightLimit, qPrintable(sizes));
    QVERIFY2(larger.horizontalAdvance(name) >= 100 || larger.height() >= heightLimit, qPrintable(sizes));

    const auto ink = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
        }
        return count;
    };
    const QImage uncut = drawnUncut(item, HeaderPainting::headerFont(size), name);
    QVERIFY(ink(uncut) > 0);
    QCOMPARE(ink(paintedName(item)), ink(uncut));
}

// A name that needs a size smaller than can be read is drawn at the least size, shortened
// at its end so that its beginning shows, rather than cut at both ends: what the item paints
// is the shortened name whole, nothing of it cut by the box.
void TestHeaderItems::nameTooLongForTheLeastSizeIsShortenedAtItsEnd()
{
    const QString name = QStringLiteral("Ground floor, the large living room beside the garden door");
    SceneHeaderNameUI item(QRect(0, 0, 320, 240));
    item.setText(name);
    QCOMPARE(item.drawnPixelSize(), 6);
    const QFont font = HeaderPainting::headerFont(6);
    const QString shortened = QFontMetricsF(font).elidedText(name, Qt::ElideRight, 100);
    QVERIFY2(shortened.startsWith(QStringLiteral("Ground fl")) && shortened.size() < name.size(),
             qPrintable(shortened));

    QVERIFY(paintedName(item) == drawnUncut(item, font, shortened));
}

void TestHeaderItems::fittedSizeIsTheLargestThatFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::newRow("a page name, height decides") << "Living room" << 1 << 100.0 << 22.0;
    QTest::newRow("a long name, width decides") << "The large living room upstairs" << 1 << 100.0 << 40.0;
    QTest::newRow("Chinese") << QString::fromUtf8("客厅灯光") << 1 << 100.0 << 30.0;
    QTest::newRow("the clock") << "2017.12.24  18:05" << 12 << 160.0 << 30.0;
    QTest::newRow("empty text") << "" << 1 << 100.0 << 18.0;
    QTest::newRow("nothing fits from the start") << "Living room" << 40 << 100.0 << 22.0;
    QTest::newRow("large limits") << "a" << 1 << 900.0 << 700.0;
}

void TestHeaderItems::fittedSizeIsTheLargestThatFits()
{
    // The size a plain count upwards from the start finds, measuring every size: the last
    // one that stays below both limits, or the start where none does.
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    const auto fits = [&](int size) {
        const QFontMetricsF metrics(HeaderPainting::headerFont(size));
        return metrics.horizontalAdvance(text) < width && metrics.height() < height;
    };
    int counted = start;
    while (counted < start + 1000 && fits(counted + 1))
        ++counted;
    QCOMPARE(HeaderPainting::fittedPixelSize(text, start, width, height), counted);
    // Asked again, the same answer.
    QCOMPARE(HeaderPainting::fittedPixelSize(text, start, width, height), counted);
}

void TestHeaderItems::arrowShowsGreyBoxUntilHovered()
{
    QGraphicsScene scene(0, 0, 320, 240);
    if (!QFile::exists(QStringLiteral(":/images/general/next.png")))
        QSKIP("the shipped images have no arrow");
    auto *next = new Next(&scene);
    scene.addItem(next);
    const QImage grey = render(&scene);
    next->setHovered(true);
    const QImage shown = render(&scene);
    QVERIFY(grey != shown);
    // The grey box is faint: close to the black under it.
    const QPoint centre = next->boundingRect().center().toPoint();
    QVERIFY(qGray(grey.pixel(centre)) < 20);
}

void TestHeaderItems::arrowPressEmitsOncePerPress_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("image");
    QTest::newRow("previous page") << false << ":/images/general/former.png";
    QTest::newRow("next page") << true << ":/images/general/next.png";
}

void TestHeaderItems::arrowPressEmitsOncePerPress()
{
    QFETCH(bool, next);
    QFETCH(QString, image);
    QGraphicsScene scene(0, 0, 320, 240);
    if (!QFile::exists(image))
        QSKIP("the shipped images have no arrow");
    PageArrowItem *arrow =
        next ? static_cast<PageArrowItem *>(new Next(&scene)) : new Former(&scene);
    scene.addItem(arrow);
    QSignalSpy pressed(arrow, next ? SIGNAL(NextPage()) : SIGNAL(FormerPage()));
    QVERIFY(pressed.isValid());
    const QPointF at = arrow->boundingRect().center();
    for (int i = 0; i < 2; ++i) {
        mouse(&scene, QEvent::GraphicsSceneMousePress, at, at);
        mouse(&scene, QEvent::GraphicsSceneMouseRelease, at, at);
    }
    QCOMPARE(pressed.count(), 2);
}

QTEST_MAIN(TestHeaderItems)
#include "tst_headeritems.moc"
