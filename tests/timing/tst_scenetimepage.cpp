#include "timingtesting.h"
#include "wheel.h"

#include "fields/fieldmark.h"
#include "fields/numberbox.h"
#include "timing/graphicsscenetime.h"
#include "timing/myitem.h"
#include "timing/onekeytablewidget.h"
#include "timing/onekeywidget.h"
#include "timing/scenetimemodel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

using namespace TimingTesting;

// The "Scene time" page: the plan travels between the time diagram and the time table, and
// what the page hands back is the plan as last edited in either of them. The table draws
// the plan and edits a cell in place.
class tst_SceneTimePage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeAllWindows(); }
    void newPageShowsTheWholeDay();
    void startTimeEditMovesThePreviousEnd();
    void storedSceneAbove63ShowsAs63UntilEdited();
    void sceneNameIsSentAtEveryKeystroke();
    void refusedSceneNumberIsKeptAsTypedAndFramed();
    void wheelOverTheTableChangesNoSceneNumber();
    void refusedSceneNumberOutlivesASplitElsewhere();
    void escapeGivesUpACellsEditTheOtherWaysOutKeepIt_data();
    void escapeGivesUpACellsEditTheOtherWaysOutKeepIt();
    void splitAndCombineInTheDiagramRebuildTheTable();
    void emptyPlanOffersNothing();

private:
    static QList<QPointF> barPositions(const OneKeyWidget &page);
    static QString shown(const OneKeyWidget &page, int row, int column);
};

QList<QPointF> tst_SceneTimePage::barPositions(const OneKeyWidget &page)
{
    QList<QPointF> positions;
    for (const MyItem *bar : page.diagram()->bars())
        positions << QPointF(bar->barX(), bar->barWidth());
    return positions;
}

QString tst_SceneTimePage::shown(const OneKeyWidget &page, int row, int column)
{
    return page.table()->model()->index(row, column).data().toString();
}

void tst_SceneTimePage::newPageShowsTheWholeDay()
{
    OneKeyWidget page;
    QCOMPARE(page.getPara(), QList<TimeInfo>{period("00:00", "23:59")});
    QAbstractItemModel *table = page.table()->model();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(shown(page, 0, SceneTimeModel::StartColumn), QStringLiteral("00:00"));
    QCOMPARE(shown(page, 0, SceneTimeModel::EndColumn), QStringLiteral("23:59"));
    QCOMPARE(shown(page, 0, SceneTimeModel::SceneNumberColumn), QStringLiteral("0"));
    QVERIFY(shown(page, 0, SceneTimeModel::SceneNameColumn).isEmpty());
    // The first start and every end are shown greyed and take no edit.
    for (const int column : {int(SceneTimeModel::StartColumn), int(SceneTimeModel::EndColumn)}) {
        QVERIFY(!(table->index(0, column).flags() & Qt::ItemIsEnabled));
        QVERIFY(!cellEditor<QWidget>(page.table(), 0, column));
    }
    QCOMPARE(barPositions(page), QList<QPointF>{QPointF(0, 480)});
}

void tst_SceneTimePage::startTimeEditMovesThePreviousEnd()
{
    OneKeyWidget page;
    QList<TimeInfo> stored {period("00:00", "07:59", 1, "A"), period("08:00", "17:59", 2, "B"),
                            period("18:00", "23:59", 3, "C")};
    page.importParameter(&stored);
    page.show();
    auto *second = cellEditor<QTimeEdit>(page.table(), 1, SceneTimeModel::StartColumn);
    QVERIFY(second);
    // Between the minute after the previous start and the period's own end.
    QCOMPARE(second->minimumTime(), at("00:01"));
    QCOMPARE(second->maximumTime(), at("17:59"));

    QSignalSpy sent(page.table(), &OneKeyTableWidget::eSaveAndSendTimeList);
    second->setTime(at("06:00"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(shown(page, 0, SceneTimeModel::EndColumn), QStringLiteral("05:59"));
    const QList<TimeInfo> expected {period("00:00", "05:59", 1, "A"), period("06:00", "17:59", 2, "B"),
                                    period("18:00", "23:59", 3, "C")};
    QCOMPARE(page.getPara(), expected);
    QCOMPARE(barPositions(page), (QList<QPointF>{QPointF(0, 120), QPointF(120, 240), QPointF(360, 120)}));
    // The editor stays while the user goes on typing in it.
    QCOMPARE(page.table()->indexWidget(page.table()->model()->index(1, SceneTimeModel::StartColumn)), second);

    // The next period's start now reaches down to the minute after the new start.
    auto *third = cellEditor<QTimeEdit>(page.table(), 2, SceneTimeModel::StartColumn);
    QVERIFY(third);
    QCOMPARE(third->minimumTime(), at("06:01"));
    third->setTime(at("06:00"));
    QCOMPARE(third->time(), at("06:01"));
}

void tst_SceneTimePage::storedSceneAbove63ShowsAs63UntilEdited()
{
    OneKeyWidget page;
    QList<TimeInfo> stored {period("00:00", "11:59", 70, "A"), period("12:00", "23:59", 2, "B")};
    page.importParameter(&stored);
    page.show();
    QCOMPARE(shown(page, 0, SceneTimeModel::SceneNumberColumn), QStringLiteral("63"));
    QCOMPARE(page.getPara().at(0).sceneNumber, 70);
    // Opening the cell and leaving it writes nothing.
    auto *first = cellEditor<QSpinBox>(page.table(), 0, SceneTimeModel::SceneNumberColumn);
    QVERIFY(first);
    QCOMPARE(first->value(), 63);
    cellEditor<QSpinBox>(page.table(), 1, SceneTimeModel::SceneNumberColumn)->setValue(5);
    QCOMPARE(page.getPara().at(0).sceneNumber, 70);
    QCOMPARE(page.getPara().at(1).sceneNumber, 5);
    cellEditor<QSpinBox>(page.table(), 0, SceneTimeModel::SceneNumberColumn)->setValue(62);
    QCOMPARE(page.getPara().at(0).sceneNumber, 62);
}

void tst_SceneTimePage::sceneNameIsSentAtEveryKeystroke()
{
    OneKeyWidget page;
    page.show();
    QSignalSpy sent(page.table(), &OneKeyTableWidget::eSaveAndSendTimeList);
    auto *name = cellEditor<QLineEdit>(page.table(), 0, SceneTimeModel::SceneNameColumn);
    QVERIFY(name);
    QTest::keyClicks(name, QStringLiteral("Eve"));
    QCOMPARE(sent.size(), 3);
    QCOMPARE(page.getPara().at(0).sceneName, QStringLiteral("Eve"));
    QCOMPARE(shown(page, 0, SceneTimeModel::SceneNameColumn), QStringLiteral("Eve"));
    QCOMPARE(barPositions(page), QList<QPointF>{QPointF(0, 480)});
}

// A number out of range stays as typed: its editor stays open while the installer leaves it,
// and a cell left for another keeps the text, framed, until the check asks for it again.
void tst_SceneTimePage::refusedSceneNumberIsKeptAsTypedAndFramed()
{
    QWidget window;
    auto *page = new OneKeyWidget(&window);
    auto *elsewhere = new QPushButton(&window);
    QList<TimeInfo> stored {period("00:00", "11:59", 4, "A"), period("12:00", "23:59", 2, "B")};
    page->importParameter(&stored);
    window.show();
    QApplication::setActiveWindow(&window);
    OneKeyTableWidget *table = page->table();
    auto *number = cellEditor<QSpinBox>(table, 0, SceneTimeModel::SceneNumberColumn);
    QVERIFY(number);
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("70"));
    elsewhere->setFocus();
    QCOMPARE(table->indexWidget(table->model()->index(0, SceneTimeModel::SceneNumberColumn)), number);
    QCOMPARE(number->text(), QStringLiteral("70"));
    QVERIFY(FieldMark::isSet(number));
    QCOMPARE(page->getPara(), stored);

    // Another cell chosen: the refused text stays in its own cell as typed.
    QVERIFY(cellEditor<QLineEdit>(table, 1, SceneTimeModel::SceneNameColumn));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QModelIndex cell = table->model()->index(0, SceneTimeModel::SceneNumberColumn);
    QVERIFY(!table->indexWidget(cell));
    QCOMPARE(cell.data().toString(), QStringLiteral("70"));
    QCOMPARE(cell.data(SceneTimeModel::TypedTextRole).toString(), QStringLiteral("70"));
    QCOMPARE(page->getPara(), stored);

    // Offered again for a check, the cell's editor holds the text, framed.
    table->offerRefusedCell();
    auto *again = qobject_cast<NumberBox *>(table->indexWidget(cell));
    QVERIFY(again);
    QCOMPARE(again->text(), QStringLiteral("70"));
    QVERIFY(!again->isAccepted());

    // Put right, the number is the plan's and the cell is plain again.
    again->selectAll();
    QTest::keyClicks(again, QStringLiteral("7"));
    QTest::keyClick(again, Qt::Key_Return);
    QCOMPARE(page->getPara().at(0).sceneNumber, 7);
    QVERIFY(cell.data(SceneTimeModel::TypedTextRole).toString().isEmpty());
    QCOMPARE(cell.data().toString(), QStringLiteral("7"));
}

void tst_SceneTimePage::wheelOverTheTableChangesNoSceneNumber()
{
    OneKeyWidget page;
    QList<TimeInfo> stored {period("00:00", "11:59", 4, "A"), period("12:00", "23:59", 2, "B")};
    page.importParameter(&stored);
    page.show();
    for (const int delta : {-120, 120, -120})
        Testing::turnWheel(page.table()->viewport(), delta);
    QCOMPARE(page.getPara(), stored);
    QVERIFY(!page.table()->indexWidget(page.table()->model()->index(0, SceneTimeModel::SceneNumberColumn)));
}

void tst_SceneTimePage::refusedSceneNumberOutlivesASplitElsewhere()
{
    QWidget window;
    auto *page = new OneKeyWidget(&window);
    QList<TimeInfo> stored {period("00:00", "11:59", 4, "A"), period("12:00", "23:59", 2, "B")};
    page->importParameter(&stored);
    window.show();
    QApplication::setActiveWindow(&window);
    OneKeyTableWidget *table = page->table();
    auto *number = cellEditor<QSpinBox>(table, 1, SceneTimeModel::SceneNumberColumn);
    QVERIFY(number);
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("70"));

    // The morning is split in the diagram: the afternoon, now the third row, keeps "70".
    QList<TimeInfo> parts {period("00:00", "05:59", 4, "A"), period("06:00", "11:59", 4, "A"),
                           period("12:00", "23:59", 2, "B")};
    page->sSetTimeList(&parts);
    QCOMPARE(table->model()->rowCount(), 3);
    const QModelIndex cell = table->model()->index(2, SceneTimeModel::SceneNumberColumn);
    QCOMPARE(cell.data(SceneTimeModel::TypedTextRole).toString(), QStringLiteral("70"));
    QVERIFY(table->model()->index(0, SceneTimeModel::SceneNumberColumn).data(SceneTimeModel::TypedTextRole)
                .toString()
                .isEmpty());
    QCOMPARE(page->getPara().at(2).sceneNumber, 2);
}

void tst_SceneTimePage::escapeGivesUpACellsEditTheOtherWaysOutKeepIt_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed"); // typed over the cell's text
    QTest::addColumn<int>("steps");     // arrow key presses up (or down, below 0)
    QTest::addColumn<int>("leave");     // the key that leaves the cell; 0: a click elsewhere
    QTest::addColumn<QList<TimeInfo>>("plan");
    QTest::addColumn<QString>("shown");

    const QList<TimeInfo> stored{period("00:00", "07:59", 70, "A"), period("08:00", "23:59", 2, "B")};
    struct Edit
    {
        const char *what;
        int row;
        int column;
        const char *typed;
        int steps;
        QList<TimeInfo> plan;
        const char *shown;
        const char *shownBefore;
    };
    // Each reaches the plan while it is typed, before the editor is left.
    // clang-format off
    const Edit edits[] = {
        {"scene name", 1, SceneTimeModel::SceneNameColumn, "Evening", 0,
         {period("00:00", "07:59", 70, "A"), period("08:00", "23:59", 2, "Evening")}, "Evening", "B"},
        {"start", 1, SceneTimeModel::StartColumn, "06:30", 0,
         {period("00:00", "06:29", 70, "A"), period("06:30", "23:59", 2, "B")}, "06:30", "08:00"},
        {"scene number stepped", 1, SceneTimeModel::SceneNumberColumn, "", 2,
         {period("00:00", "07:59", 70, "A"), period("08:00", "23:59", 4, "B")}, "4", "2"},
        // The stored 70, shown as 63, comes back whole.
        {"scene number above 63 stepped", 0, SceneTimeModel::SceneNumberColumn, "", -1,
         {period("00:00", "07:59", 62, "A"), period("08:00", "23:59", 2, "B")}, "62", "63"},
    };
    // clang-format on
    const std::pair<const char *, int> leaves[] = {
        {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return}, {"Tab", Qt::Key_Tab}, {"a click elsewhere", 0}};
    for (const Edit &edit : edits) {
        for (const auto &[how, leave] : leaves) {
            const bool given = leave == Qt::Key_Escape;
            QTest::addRow("%s, %s", edit.what, how)
                << edit.row << edit.column << edit.typed << edit.steps << leave << (given ? stored : edit.plan)
                << (given ? edit.shownBefore : edit.shown);
        }
    }
    // A number the field refuses never reached the plan; Escape takes it from the cell too.
    QTest::newRow("refused scene number, Escape")
        << 1 << int(SceneTimeModel::SceneNumberColumn) << "70" << 0 << int(Qt::Key_Escape) << stored << "2";
}

// Escape in a cell gives its edit up, as in any table: the cell and the plan are as they
// were when the cell was opened, though the edit had reached the plan as it was typed.
// Return, Tab and a click elsewhere keep it.
void tst_SceneTimePage::escapeGivesUpACellsEditTheOtherWaysOutKeepIt()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(int, leave);
    QFETCH(QList<TimeInfo>, plan);
    QFETCH(QString, shown);
    QWidget window;
    auto *page = new OneKeyWidget(&window);
    auto *elsewhere = new QPushButton(&window);
    QList<TimeInfo> stored{period("00:00", "07:59", 70, "A"), period("08:00", "23:59", 2, "B")};
    page->importParameter(&stored);
    window.show();
    QApplication::setActiveWindow(&window);
    OneKeyTableWidget *table = page->table();
    auto *editor = cellEditor<QWidget>(table, row, column);
    QVERIFY(editor);
    editor->setFocus();
    if (!typed.isEmpty()) {
        if (auto *text = qobject_cast<QLineEdit *>(editor))
            text->selectAll();
        else
            qobject_cast<QAbstractSpinBox *>(editor)->selectAll();
        QTest::keyClicks(editor, typed);
    }
    for (int step = 0; step < qAbs(steps); ++step)
        QTest::keyClick(editor, steps > 0 ? Qt::Key_Up : Qt::Key_Down);

    if (leave == 0)
        elsewhere->setFocus();
    else
        QTest::keyClick(editor, Qt::Key(leave));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QModelIndex cell = table->model()->index(row, column);
    QVERIFY(!table->indexWidget(cell));
    QCOMPARE(page->getPara(), plan);
    QCOMPARE(cell.data().toString(), shown);
    QVERIFY(cell.data(SceneTimeModel::TypedTextRole).toString().isEmpty());
    // The diagram follows the plan as it now is.
    OneKeyWidget planned;
    planned.importParameter(&plan);
    QCOMPARE(barPositions(*page), barPositions(planned));
}

void tst_SceneTimePage::splitAndCombineInTheDiagramRebuildTheTable()
{
    OneKeyWidget page;
    QList<TimeInfo> parts {period("00:00", "07:59", 1, "night"), period("08:00", "23:59", 2, "day")};
    emit page.diagram()->bars().at(0)->eTimeInfoPart(&parts);
    QCOMPARE(page.getPara(), parts);
    QCOMPARE(page.table()->model()->rowCount(), 2);
    QCOMPARE(shown(page, 1, SceneTimeModel::StartColumn), QStringLiteral("08:00"));
    QVERIFY(page.table()->model()->index(1, SceneTimeModel::StartColumn).flags() & Qt::ItemIsEditable);
    QCOMPARE(barPositions(page), (QList<QPointF>{QPointF(0, 160), QPointF(160, 320)}));
    QCOMPARE(page.diagram()->bars().at(1)->color(), QColor(226, 158, 38));

    page.diagram()->bars().at(1)->sCombineLeft();
    QCOMPARE(page.getPara(), QList<TimeInfo>{period("00:00", "23:59", 2, "day")});
    QCOMPARE(page.table()->model()->rowCount(), 1);
    QCOMPARE(shown(page, 0, SceneTimeModel::SceneNameColumn), QStringLiteral("day"));
}

void tst_SceneTimePage::emptyPlanOffersNothing()
{
    OneKeyWidget page;
    QList<TimeInfo> none;
    page.importParameter(&none);
    QVERIFY(page.getPara().isEmpty());
    QCOMPARE(page.table()->model()->rowCount(), 0);
    QVERIFY(page.diagram()->bars().isEmpty());
}

QTEST_MAIN(tst_SceneTimePage)
#include "tst_scenetimepage.moc"
