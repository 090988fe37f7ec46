/*
 * Tests the time diagram, which turns a list of periods into bars on a 480 by 30 scene, and the
 * split dialog that a bar's split action opens. Each test either sets a plan with setTimeList and
 * checks the bars or timeList, or drives a SetTimeDialog through its named child widgets. Merging
 * and splitting report back through the diagram's signals, which QSignalSpy counts. Helpers from
 * the shared testing header build periods and find opened windows. Scripted message boxes record
 * warnings, so nothing blocks the run.
 */
#include "timingtesting.h"

#include "scriptedseams.h"
#include "timing/graphicsscenetime.h"
#include "timing/myitem.h"
#include "timing/settimedialog.h"

#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

using namespace TimingTesting;

// The time diagram and its split time dialog: bars laid out on a 480-pixel day, their
// colours and menus, merging with a neighbour and splitting through the dialog.
class tst_TimeDiagram : public QObject
{
    Q_OBJECT

private slots:
    // Split actions open a SetTimeDialog as a top-level window, so closing all windows keeps one
    // test's dialog out of the next test's openedWindow lookup.
    void cleanup() { closeAllWindows(); }

    void barGeometry_data();
    void barGeometry();
    void barColour_data();
    void barColour();
    void barIsPaintedInItsColour();
    void menuOffersWhatTheBarAllows_data();
    void menuOffersWhatTheBarAllows();
    void combine_data();
    void combine();
    void settingAPlanTwiceLeavesOneBarPerPeriod();

    void oneMinutePeriodCannotBeSplit();
    void twoMinutePeriodSplitsIntoTwo();
    void splitterDragSetsTheSplitMinute();
    void splitOpensInTheMiddleOfThePeriod_data();
    void splitOpensInTheMiddleOfThePeriod();
    void firstPartSceneIsEditableOnlyWhileItExists();
    void splitterAtEitherEndSplitsAtStartOrEnd();
    void cancelLeavesThePlanAlone();

private:
    // Opens the split dialog the way the bar's menu action does, then returns the dialog that the
    // action left open, or null if none opened.
    static SetTimeDialog *openSplitDialog(GraphicsSceneTime &diagram, int bar);
    template <class T>
    static T *field(SetTimeDialog *dialog, const char *name)
    {
        // Looks a dialog widget up by object name, so a renamed child turns into a null pointer
        // and a failed QVERIFY or a crash, not a wrong value.
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
};

SetTimeDialog *tst_TimeDiagram::openSplitDialog(GraphicsSceneTime &diagram, int bar)
{
    diagram.bars().at(bar)->sSplitTime();
    return openedWindow<SetTimeDialog>();
}

void tst_TimeDiagram::barGeometry_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    // The expected widths match the period's span in minutes (end minus start) divided by three
    // and rounded. The whole day gives 1439/3 ≈ 479.7, so 480. The night from 00:00 to 07:59 gives
    // 479/3, so 160. The positions are the start minute over three, so 08:00 is 480/3 = 160.
    QTest::newRow("whole day") << "00:00" << "23:59" << 0 << 480;
    QTest::newRow("night") << "00:00" << "07:59" << 0 << 160;
    QTest::newRow("day") << "08:00" << "23:59" << 160 << 320;
    // Spans of one and two minutes show the rounding edge: 1/3 ≈ 0.33 gives a zero-width bar, and
    // 2/3 ≈ 0.67 gives width 1.
    QTest::newRow("two minutes") << "00:00" << "00:01" << 0 << 0;
    QTest::newRow("three minutes") << "00:00" << "00:02" << 0 << 1;
    QTest::newRow("morning") << "00:00" << "10:59" << 0 << 220;
    QTest::newRow("rest of the day") << "11:00" << "23:59" << 220 << 260;
}

void tst_TimeDiagram::barGeometry()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, x);
    QFETCH(int, width);
    GraphicsSceneTime diagram;
    QList<TimeInfo> periods = plan({start + QLatin1Char('-') + end});
    diagram.setTimeList(&periods);
    const MyItem *bar = diagram.bars().value(0);
    QVERIFY(bar);
    QCOMPARE(bar->pos(), QPointF(x, 0));
    QCOMPARE(bar->barWidth(), width);
    // The scene keeps its fixed size whatever the periods are.
    QCOMPARE(diagram.sceneRect(), QRectF(0, 0, 480, 30));
}

void tst_TimeDiagram::barColour_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QColor>("colour");
    // Colours follow the bar's number, not its time. Each step adds −15 red, −49 green and +19
    // blue.
    QTest::newRow("1") << 1 << QColor(241, 207, 19);
    QTest::newRow("2") << 2 << QColor(226, 158, 38);
    QTest::newRow("3") << 3 << QColor(211, 109, 57);
    QTest::newRow("4") << 4 << QColor(196, 60, 76);
    QTest::newRow("5") << 5 << QColor(181, 11, 95);
}

void tst_TimeDiagram::barColour()
{
    QFETCH(int, number);
    QFETCH(QColor, colour);
    GraphicsSceneTime diagram;
    QList<TimeInfo> periods = plan({"00:00-01:59", "02:00-03:59", "04:00-05:59", "06:00-07:59", "08:00-23:59"});
    diagram.setTimeList(&periods);
    // Numbers are 1-based by position, so the bar at index number − 1 carries that number.
    QCOMPARE(diagram.bars().at(number - 1)->number(), number);
    QCOMPARE(diagram.bars().at(number - 1)->color(), colour);
}

void tst_TimeDiagram::barIsPaintedInItsColour()
{
    GraphicsSceneTime diagram;
    QList<TimeInfo> periods = plan({"00:00-11:59", "12:00-23:59"});
    diagram.setTimeList(&periods);
    QImage image(480, 30, QImage::Format_ARGB32);
    // The image starts black, so a bar left unpainted would fail the colour checks, not pass them
    // by accident.
    image.fill(Qt::black);
    QPainter painter(&image);
    // The source and target rectangles both cover the whole 480 by 30 scene, so image pixels map
    // one-to-one onto scene coordinates. Pixel 20 falls in the first bar (0–240) and pixel 460 in
    // the second.
    diagram.render(&painter, QRectF(0, 0, 480, 30), QRectF(0, 0, 480, 30));
    painter.end();
    // Away from the centred number and the outline.
    QCOMPARE(image.pixelColor(20, 15), QColor(241, 207, 19));
    QCOMPARE(image.pixelColor(460, 15), QColor(226, 158, 38));
}

void tst_TimeDiagram::menuOffersWhatTheBarAllows_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::newRow("first") << 0 << true << false << true;
    QTest::newRow("middle") << 1 << true << true << true;
    QTest::newRow("last") << 2 << true << true << false;
}

void tst_TimeDiagram::menuOffersWhatTheBarAllows()
{
    QFETCH(int, bar);
    QFETCH(bool, split);
    QFETCH(bool, left);
    QFETCH(bool, right);
    GraphicsSceneTime diagram;
    QList<TimeInfo> periods = plan({"00:00-07:59", "08:00-17:59", "18:00-23:59"});
    diagram.setTimeList(&periods);
    std::unique_ptr<QMenu> menu(diagram.bars().at(bar)->createMenu());
    const QList<QAction *> actions = menu->actions();
    // All three actions are always present, so their indexes stay fixed. Only visibility changes
    // with the bar's place: the first bar has no left neighbour and the last has no right one.
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("split time"));
    QCOMPARE(actions.at(0)->isVisible(), split);
    QCOMPARE(actions.at(1)->text(), QStringLiteral("combine with left"));
    QCOMPARE(actions.at(1)->isVisible(), left);
    QCOMPARE(actions.at(2)->text(), QStringLiteral("combine with right"));
    QCOMPARE(actions.at(2)->isVisible(), right);

    // Split visibility is a separate switch from the neighbour rules, and it takes effect in menus
    // created after it is set.
    diagram.bars().at(bar)->sPartMenuEnable(false);
    std::unique_ptr<QMenu> withoutSplit(diagram.bars().at(bar)->createMenu());
    QVERIFY(!withoutSplit->actions().at(0)->isVisible());
}

void tst_TimeDiagram::combine_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("withLeft");
    QTest::addColumn<QList<TimeInfo>>("expected");
    QTest::addColumn<int>("updates");
    const QList<TimeInfo> before {period("00:00", "11:59", 3, "A"), period("12:00", "23:59", 5, "B")};
    // The merged period keeps the scene of the bar whose action was used. Combining bar 2 leftward
    // yields scene 5 "B" over the whole day.
    QTest::newRow("left on bar 2") << 1 << true << QList<TimeInfo>{period("00:00", "23:59", 5, "B")} << 1;
    QTest::newRow("right on bar 1") << 0 << false << QList<TimeInfo>{period("00:00", "23:59", 3, "A")} << 1;
    // A combine with no neighbour on that side emits nothing and leaves the list as it was.
    QTest::newRow("left on the first") << 0 << true << before << 0;
    QTest::newRow("right on the last") << 1 << false << before << 0;
}

void tst_TimeDiagram::combine()
{
    QFETCH(int, bar);
    QFETCH(bool, withLeft);
    QFETCH(QList<TimeInfo>, expected);
    QFETCH(int, updates);
    GraphicsSceneTime diagram;
    QList<TimeInfo> periods {period("00:00", "11:59", 3, "A"), period("12:00", "23:59", 5, "B")};
    diagram.setTimeList(&periods);
    QSignalSpy updated(&diagram, &GraphicsSceneTime::eCombineUpdate);
    MyItem *item = diagram.bars().at(bar);
    if (withLeft)
        item->sCombineLeft();
    else
        item->sCombineRight();
    QCOMPARE(updated.size(), updates);
    QCOMPARE(diagram.timeList(), expected);
}

void tst_TimeDiagram::settingAPlanTwiceLeavesOneBarPerPeriod()
{
    GraphicsSceneTime diagram;
    QList<TimeInfo> three = plan({"00:00-07:59", "08:00-17:59", "18:00-23:59"});
    QList<TimeInfo> two = plan({"00:00-11:59", "12:00-23:59"});
    diagram.setTimeList(&three);
    diagram.setTimeList(&two);
    // Counting all scene items, not just bars, shows the first plan's three bars were removed
    // rather than hidden. The second bar of two halves starts at 720/3 = 240.
    QCOMPARE(diagram.items().size(), 2);
    QCOMPARE(diagram.bars().at(1)->pos(), QPointF(240, 0));
    QList<TimeInfo> none;
    // An empty plan clears the scene completely.
    diagram.setTimeList(&none);
    QVERIFY(diagram.items().isEmpty());
}

void tst_TimeDiagram::oneMinutePeriodCannotBeSplit()
{
    Testing::ScriptedMessages messages;
    GraphicsSceneTime diagram;
    // The middle period starts and ends on 10:00, so it is a single minute and cannot be split.
    QList<TimeInfo> periods = plan({"00:00-09:59", "10:00-10:00", "10:01-23:59"});
    diagram.setTimeList(&periods);
    diagram.bars().at(1)->sSplitTime();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Cannot split"));
    QCOMPARE(messages.shown.first().text, QStringLiteral("A scene period cannot be shorter than 1 minute."));
    QVERIFY(openedWindows<SetTimeDialog>().isEmpty());
    // The refusal opens no dialog and leaves the plan unchanged.
    QCOMPARE(diagram.timeList(), periods);
}

void tst_TimeDiagram::twoMinutePeriodSplitsIntoTwo()
{
    Testing::ScriptedMessages messages;
    GraphicsSceneTime diagram;
    QList<TimeInfo> periods = plan({"00:00-09:59", "10:00-10:01", "10:02-23:59"});
    diagram.setTimeList(&periods);
    QSignalSpy split(&diagram, &GraphicsSceneTime::ePartOverSendTimeList);
    SetTimeDialog *dialog = openSplitDialog(diagram, 1);
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(dialog);
    // Row 1's start is where the second part begins. 10:01 in a 10:00–10:01 period leaves two
    // one-minute parts, each with start equal to end.
    field<QTimeEdit>(dialog, "row1_start")->setTime(at("10:01"));
    field<QPushButton>(dialog, "ok")->click();
    QCOMPARE(split.size(), 1);
    QCOMPARE(diagram.timeList(), plan({"00:00-09:59", "10:00-10:00", "10:01-10:01", "10:02-23:59"}));
}

void tst_TimeDiagram::splitterDragSetsTheSplitMinute()
{
    SetTimeDialog dialog;
    dialog.setTimeInfo(period("00:00", "23:59", 4, "day"));
    auto *splitter = field<QSplitter>(&dialog, "splitter");
    // The two splitter blocks total 475 pixels.
    splitter->setSizes({237, 238});
    QCOMPARE(splitter->sizes(), (QList<int>{237, 238}));
    // The result agrees with moving the handle to 237 of 475 pixels of a 1439-minute day: 237 ×
    // 1439 / 475 ≈ 717.99, taken down to minute 717, which is 11:57. The first part then ends one
    // minute earlier.
    dialog.sChange(237, 1);
    QCOMPARE(field<QTimeEdit>(&dialog, "row1_start")->time(), at("11:57"));
    QCOMPARE(field<QTimeEdit>(&dialog, "row0_end")->time(), at("11:56"));
    // After the snap, the blocks are resized to match the chosen minute: 717 × 475 / 1439 ≈ 236.7,
    // giving 236 and 239.
    QCOMPARE(splitter->sizes(), (QList<int>{236, 239}));

    field<QSpinBox>(&dialog, "row0_sceneNumber")->setValue(2);
    field<QLineEdit>(&dialog, "row0_sceneName")->setText(QStringLiteral("night"));
    dialog.sPartTime();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(*dialog.resultList(),
             (QList<TimeInfo>{period("00:00", "11:56", 2, "night"), period("11:57", "23:59", 4, "day")}));
}

// The dialog opens on a real split: the middle of the period, both parts on the period's
// scene, the splitter's blocks as long as the parts. OK right away splits the period there.
void tst_TimeDiagram::splitOpensInTheMiddleOfThePeriod_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<QByteArray>("firstEnd");
    QTest::addColumn<QByteArray>("split");
    QTest::newRow("rest of the day") << QByteArray("08:00") << QByteArray("23:59") << QByteArray("15:59")
                                     << QByteArray("16:00");
    QTest::newRow("three minutes") << QByteArray("08:00") << QByteArray("08:02") << QByteArray("08:00")
                                   << QByteArray("08:01");
    QTest::newRow("two minutes") << QByteArray("08:00") << QByteArray("08:01") << QByteArray("08:00")
                                 << QByteArray("08:01");
}

void tst_TimeDiagram::splitOpensInTheMiddleOfThePeriod()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    QFETCH(QByteArray, firstEnd);
    QFETCH(QByteArray, split);
    const bool lastPeriod = end == "23:59";
    // When the split period is not last, a third period fills the rest of the day from the minute
    // after its end. This proves the split leaves following periods untouched.
    const TimeInfo evening{at(end.constData()).addSecs(60), at("23:59"), 3, QStringLiteral("evening")};
    GraphicsSceneTime diagram;
    QList<TimeInfo> periods {period("00:00", "07:59", 1, "night"), period(start.constData(), end.constData(), 2, "day")};
    if (!lastPeriod)
        periods << evening;
    diagram.setTimeList(&periods);
    SetTimeDialog *dialog = openSplitDialog(diagram, 1);
    QVERIFY(dialog);
    QCOMPARE(field<QTimeEdit>(dialog, "row0_end")->time(), at(firstEnd.constData()));
    QCOMPARE(field<QTimeEdit>(dialog, "row1_start")->time(), at(split.constData()));
    QVERIFY(field<QSpinBox>(dialog, "row0_sceneNumber")->isEnabled());
    const QList<int> sizes = field<QSplitter>(dialog, "splitter")->sizes();
    QVERIFY(sizes.value(0) > 0 && sizes.value(1) > 0);
    auto *table = dialog->findChild<QTableWidget *>();
    QVERIFY(table);
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("scene name"));

    // A different number on the second part shows that each part takes its own row's scene, while
    // the first part keeps the period's scene 2.
    field<QSpinBox>(dialog, "row1_sceneNumber")->setValue(9);
    field<QPushButton>(dialog, "ok")->click();
    QList<TimeInfo> expected {period("00:00", "07:59", 1, "night"),
                              period(start.constData(), firstEnd.constData(), 2, "day"),
                              period(split.constData(), end.constData(), 9, "day")};
    if (!lastPeriod)
        expected << evening;
    QCOMPARE(diagram.timeList(), expected);
}

void tst_TimeDiagram::firstPartSceneIsEditableOnlyWhileItExists()
{
    SetTimeDialog dialog;
    dialog.setTimeInfo(period("08:00", "09:00", 1, "x"));
    auto *start = field<QTimeEdit>(&dialog, "row1_start");
    auto *firstScene = field<QSpinBox>(&dialog, "row0_sceneNumber");
    QVERIFY(firstScene->isEnabled());
    // A split at the period's own start would leave the first part empty, so its scene fields are
    // disabled until the split moves past the start.
    start->setTime(at("08:00"));
    QVERIFY(!firstScene->isEnabled());
    start->setTime(at("08:01"));
    QVERIFY(firstScene->isEnabled());
    QVERIFY(field<QLineEdit>(&dialog, "row0_sceneName")->isEnabled());
    QCOMPARE(field<QTimeEdit>(&dialog, "row0_end")->time(), at("08:00"));
    start->setTime(at("08:00"));
    QVERIFY(!firstScene->isEnabled());
    // A split at the period's last minute still gives two parts. The second part is the single
    // minute 09:00–09:00.
    start->setTime(at("09:00"));
    dialog.sPartTime();
    QCOMPARE(*dialog.resultList(),
             (QList<TimeInfo>{period("08:00", "08:59", 1, "x"), period("09:00", "09:00", 1, "x")}));
}

void tst_TimeDiagram::splitterAtEitherEndSplitsAtStartOrEnd()
{
    SetTimeDialog dialog;
    dialog.setTimeInfo(period("06:00", "18:00", 0, ""));
    auto *splitter = field<QSplitter>(&dialog, "splitter");
    auto *start = field<QTimeEdit>(&dialog, "row1_start");
    // A splitter with one block at full size or at zero puts the split exactly at the period's end
    // or its start, with no rounding inside the period.
    splitter->setSizes({475, 0});
    dialog.sChange(475, 1);
    QCOMPARE(start->time(), at("18:00"));
    splitter->setSizes({0, 475});
    dialog.sChange(0, 1);
    QCOMPARE(start->time(), at("06:00"));
}

void tst_TimeDiagram::cancelLeavesThePlanAlone()
{
    GraphicsSceneTime diagram;
    QList<TimeInfo> periods = plan({"00:00-23:59"});
    diagram.setTimeList(&periods);
    QSignalSpy split(&diagram, &GraphicsSceneTime::ePartOverSendTimeList);
    SetTimeDialog *dialog = openSplitDialog(diagram, 0);
    QVERIFY(dialog);
    field<QTimeEdit>(dialog, "row1_start")->setTime(at("12:00"));
    // Cancel discards the moved split: resultList stays empty, no split signal fires, and the
    // diagram keeps the original plan.
    field<QPushButton>(dialog, "cancel")->click();
    QVERIFY(dialog->resultList()->isEmpty());
    QCOMPARE(split.size(), 0);
    QCOMPARE(diagram.timeList(), periods);
}

QTEST_MAIN(tst_TimeDiagram)
#include "tst_timediagram.moc"
