#include "timingtesting.h"

#include "timing/graphicsscenetime.h"
#include "timing/myitem.h"
#include "timing/onekeytablewidget.h"
#include "timing/onekeywidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

using namespace TimingTesting;

// The "Scene time" page: the plan travels between the time diagram and the time table, and
// what the page hands back is the plan as last edited in either of them.
class tst_SceneTimePage : public QObject
{
    Q_OBJECT

private slots:
    void newPageShowsTheWholeDay();
    void startTimeEditMovesThePreviousEnd();
    void storedSceneAbove63ShowsAs63UntilEdited();
    void sceneNameIsSentAtEveryKeystroke();
    void splitAndCombineInTheDiagramRebuildTheTable();
    void emptyPlanOffersNothing();

private:
    static QList<QPointF> barPositions(const OneKeyWidget &page);
};

QList<QPointF> tst_SceneTimePage::barPositions(const OneKeyWidget &page)
{
    QList<QPointF> positions;
    for (const MyItem *bar : page.diagram()->bars())
        positions << QPointF(bar->barX(), bar->barWidth());
    return positions;
}

void tst_SceneTimePage::newPageShowsTheWholeDay()
{
    OneKeyWidget page;
    QCOMPARE(page.getPara(), QList<TimeInfo>{period("00:00", "23:59")});
    QCOMPARE(page.table()->rowCount(), 1);
    const TimeRowWidgets row = page.table()->rowWidgets(0);
    QCOMPARE(row.start->time(), at("00:00"));
    QCOMPARE(row.end->time(), at("23:59"));
    QCOMPARE(row.sceneNumber->value(), 0);
    QVERIFY(row.sceneName->text().isEmpty());
    QVERIFY(!row.start->isEnabled());
    QVERIFY(!row.end->isEnabled());
    QCOMPARE(barPositions(page), QList<QPointF>{QPointF(0, 480)});
}

void tst_SceneTimePage::startTimeEditMovesThePreviousEnd()
{
    OneKeyWidget page;
    QList<TimeInfo> stored {period("00:00", "11:59", 1, "A"), period("12:00", "23:59", 2, "B")};
    page.importParameter(&stored);
    const TimeRowWidgets first = page.table()->rowWidgets(0);
    const TimeRowWidgets second = page.table()->rowWidgets(1);
    QCOMPARE(second.start->minimumTime(), at("00:01"));
    QCOMPARE(second.start->maximumTime(), at("23:59"));
    QVERIFY(second.start->isEnabled());
    QVERIFY(!second.end->isEnabled());

    QSignalSpy sent(page.table(), &OneKeyTableWidget::eSaveAndSendTimeList);
    second.start->setTime(at("11:00"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(first.end->time(), at("10:59"));
    QCOMPARE(first.start->maximumTime(), at("10:59"));
    const QList<TimeInfo> expected {period("00:00", "10:59", 1, "A"), period("11:00", "23:59", 2, "B")};
    QCOMPARE(page.getPara(), expected);
    QCOMPARE(barPositions(page), (QList<QPointF>{QPointF(0, 220), QPointF(220, 260)}));
    // The table kept its widgets: the user goes on typing in them.
    QCOMPARE(page.table()->rowWidgets(1).start, second.start);
}

void tst_SceneTimePage::storedSceneAbove63ShowsAs63UntilEdited()
{
    OneKeyWidget page;
    QList<TimeInfo> stored {period("00:00", "11:59", 70, "A"), period("12:00", "23:59", 2, "B")};
    page.importParameter(&stored);
    QCOMPARE(page.table()->rowWidgets(0).sceneNumber->value(), 63);
    QCOMPARE(page.getPara().at(0).sceneNumber, 70);
    page.table()->rowWidgets(1).sceneNumber->setValue(5);
    QCOMPARE(page.getPara().at(0).sceneNumber, 70);
    QCOMPARE(page.getPara().at(1).sceneNumber, 5);
    page.table()->rowWidgets(0).sceneNumber->setValue(62);
    QCOMPARE(page.getPara().at(0).sceneNumber, 62);
}

void tst_SceneTimePage::sceneNameIsSentAtEveryKeystroke()
{
    OneKeyWidget page;
    QSignalSpy sent(page.table(), &OneKeyTableWidget::eSaveAndSendTimeList);
    QTest::keyClicks(page.table()->rowWidgets(0).sceneName, QStringLiteral("Eve"));
    QCOMPARE(sent.size(), 3);
    QCOMPARE(page.getPara().at(0).sceneName, QStringLiteral("Eve"));
    QCOMPARE(barPositions(page), QList<QPointF>{QPointF(0, 480)});
}

void tst_SceneTimePage::splitAndCombineInTheDiagramRebuildTheTable()
{
    OneKeyWidget page;
    QList<TimeInfo> parts {period("00:00", "07:59", 1, "night"), period("08:00", "23:59", 2, "day")};
    emit page.diagram()->bars().at(0)->eTimeInfoPart(&parts);
    QCOMPARE(page.getPara(), parts);
    QCOMPARE(page.table()->rowCount(), 2);
    QCOMPARE(page.table()->rowWidgets(1).start->time(), at("08:00"));
    QVERIFY(page.table()->rowWidgets(1).start->isEnabled());
    QCOMPARE(barPositions(page), (QList<QPointF>{QPointF(0, 160), QPointF(160, 320)}));
    QCOMPARE(page.diagram()->bars().at(1)->color(), QColor(226, 158, 38));

    page.diagram()->bars().at(1)->sCombineLeft();
    QCOMPARE(page.getPara(), QList<TimeInfo>{period("00:00", "23:59", 2, "day")});
    QCOMPARE(page.table()->rowCount(), 1);
    QCOMPARE(page.table()->rowWidgets(0).sceneName->text(), QStringLiteral("day"));
}

void tst_SceneTimePage::emptyPlanOffersNothing()
{
    OneKeyWidget page;
    QList<TimeInfo> none;
    page.importParameter(&none);
    QVERIFY(page.getPara().isEmpty());
    QCOMPARE(page.table()->rowCount(), 0);
    QVERIFY(page.diagram()->bars().isEmpty());
}

QTEST_MAIN(tst_SceneTimePage)
#include "tst_scenetimepage.moc"
