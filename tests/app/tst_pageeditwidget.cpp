/*
 * Qt Test suite that drives a PageEditWidget through its public slots and its list widget, then
 * checks the list rows, the scenes and the records it holds, and the signals it emits, caught with
 * QSignalSpy. Each test builds its own editor for the one panel that initTestCase installs in the
 * PanelParameter singleton, so that slot must run first. Drags are imitated by moving list items
 * with takeItem and insertItem and then calling sRefreshBox. Deletions of pages that hold controls
 * run under Testing::ScriptedMessages, which supplies the scripted answer and records each
 * question asked.
 */
#include "app/pageeditwidget.h"
#include "app/pagelistwidget.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "scene/graphicsscene.h"
#include "scriptedseams.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace RecordDefaults;

using ListChange = std::function<void(PageEditWidget &)>;
// Registering ListChange as a metatype lets a lambda be stored in a QTest data column and read
// back with QFETCH in currentPageFollowsEveryChangeOfTheList.
Q_DECLARE_METATYPE(ListChange)

class tst_PageEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addingNamesPagesAndShowsOnlyTheFirst();
    void tenPagesAtMost();
    void deletingChoosesTheNextRow_data();
    void deletingChoosesTheNextRow();
    void deletingTheOnlyPageShowsNothing();
    void deletingAPageWithControlsAsksFirst_data();
    void deletingAPageWithControlsAsksFirst();
    void draggedPagesAreAddressedByRow();
    void renamingSendsTheRowAndRenamesTheScene();
    void collectAndRebuildKeepTheDraggedOrder();
    void rebuildCreatesPagesFromRecords();
    void lookAppliesToPagesAddedLater();
    void currentPageFollowsEveryChangeOfTheList_data();
    void currentPageFollowsEveryChangeOfTheList();

private:
    static QStringList rowTexts(const PageEditWidget &editor);
    // The single panel, sized 320 by 240, that every editor and every record default in this suite
    // is built for; initTestCase also hands it to the singleton.
    const Panel_S m_panel{0, QSize(320, 240)};
};

void tst_PageEditWidget::initTestCase()
{
    // The catalogue path comes from the build-time PANELCONFIG_BIN_DIR macro and is set before the
    // panel; later lookups such as defaultMainBg go through this same singleton.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance()->setPanel(m_panel);
}

// Lists the visible text of each row from top to bottom, which is how the tests compare page order
// and names; with no rows it returns an empty list.
QStringList tst_PageEditWidget::rowTexts(const PageEditWidget &editor)
{
    QStringList texts;
    for (int i = 0; i < editor.listWidget()->count(); ++i)
        texts << editor.listWidget()->item(i)->text();
    return texts;
}

void tst_PageEditWidget::addingNamesPagesAndShowsOnlyTheFirst()
{
    PageEditWidget editor(nullptr, m_panel);
    QSignalSpy shown(&editor, &PageEditWidget::eSceneToShow);
    QSignalSpy added(&editor, &PageEditWidget::epageAdd);
    QSignalSpy flag(&editor, &PageEditWidget::ePageNumFlag);
    QSignalSpy names(&editor, &PageEditWidget::eCurrentPageNameListChanged);
    for (int i = 0; i < 3; ++i)
        editor.sPageAdd();
    QCOMPARE(rowTexts(editor), QStringList({"page 0", "page 1", "page 2"}));
    // Only the first add shows a scene, so adding later pages leaves the view on row 0.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().value<GraphicsScene *>(), editor.sceneAtRow(0));
    QCOMPARE(editor.listWidget()->currentRow(), 0);
    QCOMPARE(added.count(), 3);
    QCOMPARE(flag.count(), 3);
    // ePageNumFlag fires on every add and is true while pages exist;
    // deletingTheOnlyPageShowsNothing sees it turn false once none remain.
    QVERIFY(flag.last().first().toBool());
    QCOMPARE(names.last().first().toStringList(), QStringList({"page 0", "page 1", "page 2"}));
    QVERIFY(editor.deleteButton()->isEnabled());
}

void tst_PageEditWidget::tenPagesAtMost()
{
    PageEditWidget editor(nullptr, m_panel);
    QSignalSpy changes(&editor, &PageEditWidget::eChange);
    for (int i = 0; i < 11; ++i)
        editor.sPageAdd();
    QCOMPARE(editor.pageCount(), 10);
    QCOMPARE(editor.listWidget()->count(), 10);
    QVERIFY(!editor.addButton()->isEnabled());
    QCOMPARE(changes.count(), 10); // the refused eleventh changes nothing

    editor.listWidget()->setCurrentRow(4);
    editor.sPageDelete();
    QVERIFY(editor.addButton()->isEnabled());
    // Worked case: ten pages are named page 0 to page 9, row 4 is deleted leaving nine rows, and
    // the new page at row 9 is named "page 9", the same name as row 8.
    editor.sPageAdd();
    // Names count the pages there were: after a deletion a name repeats.
    QCOMPARE(editor.listWidget()->item(9)->text(), QStringLiteral("page 9"));
}

// Each row gives the row deleted, the row expected to be current afterwards, and the names that
// remain. Deleting the middle row 1 keeps row 1 current, now holding page 2. Deleting the last row
// 2 moves to row 1. Deleting row 0 keeps row 0.
void tst_PageEditWidget::deletingChoosesTheNextRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("middle") << 1 << 1 << QStringList({"page 0", "page 2"});
    QTest::newRow("last") << 2 << 1 << QStringList({"page 0", "page 1"});
    QTest::newRow("first") << 0 << 0 << QStringList({"page 1", "page 2"});
}

void tst_PageEditWidget::deletingChoosesTheNextRow()
{
    QFETCH(int, row);
    QFETCH(int, current);
    QFETCH(QStringList, left);
    PageEditWidget editor(nullptr, m_panel);
    for (int i = 0; i < 3; ++i)
        editor.sPageAdd();
    editor.listWidget()->setCurrentRow(row);
    // The spies start after setup, so they count only what the deletion emits.
    QSignalSpy shown(&editor, &PageEditWidget::eSceneToShow);
    QSignalSpy deleted(&editor, &PageEditWidget::epageDelete);
    editor.sPageDelete();
    QCOMPARE(rowTexts(editor), left);
    QCOMPARE(editor.pageCount(), 2);
    QCOMPARE(editor.listWidget()->currentRow(), current);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().value<GraphicsScene *>(), editor.sceneAtRow(current));
    QCOMPARE(deleted.count(), 1);
    // epageDelete carries the row that was removed.
    QCOMPARE(deleted.first().first().toInt(), row);
}

void tst_PageEditWidget::deletingTheOnlyPageShowsNothing()
{
    PageEditWidget editor(nullptr, m_panel);
    editor.sPageAdd();
    QSignalSpy shown(&editor, &PageEditWidget::eSceneToShow);
    QSignalSpy flag(&editor, &PageEditWidget::ePageNumFlag);
    QSignalSpy changes(&editor, &PageEditWidget::eChange);
    editor.sPageDelete();
    QCOMPARE(editor.pageCount(), 0);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(flag.count(), 1);
    QVERIFY(!flag.first().first().toBool());
    QVERIFY(!editor.deleteButton()->isEnabled());

    // Nothing current: nothing deleted, nothing marked.
    changes.clear();
    // With no page left there is no current row, so this second delete must not emit eChange.
    editor.sPageDelete();
    QCOMPARE(changes.count(), 0);
}

void tst_PageEditWidget::deletingAPageWithControlsAsksFirst_data()
{
    QTest::addColumn<QString>("way"); // "button" or "key"
    QTest::addColumn<int>("controls");
    QTest::addColumn<Platform::Answer>("answer");
    QTest::addColumn<bool>("deleted");
    // An empty page is deleted without any question being asked, so the scripted No is never read
    // and deleted is still true.
    QTest::newRow("empty page, button") << "button" << 0 << Platform::Answer::No << true;
    QTest::newRow("empty page, Delete key") << "key" << 0 << Platform::Answer::No << true;
    QTest::newRow("two controls, button, kept") << "button" << 2 << Platform::Answer::No << false;
    QTest::newRow("two controls, Delete key, kept") << "key" << 2 << Platform::Answer::No << false;
    QTest::newRow("two controls, Delete key, deleted") << "key" << 2 << Platform::Answer::Yes << true;
    QTest::newRow("one control, button, deleted") << "button" << 1 << Platform::Answer::Yes << true;
}

// A page goes with all its controls and there is no undo: a page that holds controls goes
// only once the installer agrees to a question naming the page and its controls; an empty
// page goes at once.
void tst_PageEditWidget::deletingAPageWithControlsAsksFirst()
{
    QFETCH(QString, way);
    QFETCH(int, controls);
    QFETCH(Platform::Answer, answer);
    QFETCH(bool, deleted);
    // The one answer to the first question; an empty page must ask none, so it stays unused.
    Testing::ScriptedMessages messages;
    messages.answers << answer;
    PageEditWidget editor(nullptr, m_panel);
    editor.sPageAdd();
    editor.sPageAdd();
    // A non-ASCII name checks that the question quotes the row's visible text exactly.
    editor.listWidget()->item(1)->setText(QString::fromUtf8("Küche"));
    GraphicsScene *page = editor.sceneAtRow(1);
    // One control adds a switch; two add a switch and a scene control, at separate points inside
    // the 320 by 240 panel.
    if (controls >= 1)
        QVERIFY(page->create<SwitchUI>(QPointF(10, 60)));
    if (controls >= 2)
        QVERIFY(page->create<SceneUI>(QPointF(170, 60)));
    // What a save writes of the page: its controls.
    const auto savedControls = [&editor] {
        const Page_S pages = editor.collectPages();
        return pages.switch_l.size() + pages.scene_l.size();
    };
    // Confirms the controls really landed on the page before deleting, so a kept page can be
    // compared against the same count.
    QCOMPARE(savedControls(), controls);
    editor.listWidget()->setCurrentRow(1);
    QSignalSpy changes(&editor, &PageEditWidget::eChange);
    QSignalSpy gone(&editor, &PageEditWidget::epageDelete);

    // The Delete key on the list and the delete button must both go through the same question.
    if (way == QLatin1String("key"))
        QTest::keyClick(editor.listWidget(), Qt::Key_Delete);
    else
        editor.deleteButton()->click();

    // A question is asked only when the page holds controls.
    QCOMPARE(messages.questions.size(), controls > 0 ? 1 : 0);
    if (controls > 0) {
        const QString text = messages.questions.first().text;
        QVERIFY2(text.contains(QString::fromUtf8("\"Küche\"")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Controls on the page: %1").arg(controls)), qPrintable(text));
        QCOMPARE(messages.questions.first().buttonTexts, QStringList({"Delete the page", "Keep the page"}));
    }
    QCOMPARE(rowTexts(editor), deleted ? QStringList{"page 0"} : QStringList({"page 0", QString::fromUtf8("Küche")}));
    QCOMPARE(editor.pageCount(), deleted ? 1 : 2);
    QCOMPARE(gone.count(), deleted ? 1 : 0);
    QCOMPARE(changes.count(), deleted ? 1 : 0);
    // A kept page must be the same scene object, with its controls intact and still current.
    if (!deleted) {
        QCOMPARE(editor.sceneAtRow(1), page);
        QCOMPARE(savedControls(), controls);
        QCOMPARE(editor.listWidget()->currentRow(), 1);
    }
}

void tst_PageEditWidget::draggedPagesAreAddressedByRow()
{
    PageEditWidget editor(nullptr, m_panel);
    for (int i = 0; i < 3; ++i)
        editor.sPageAdd();
    GraphicsScene *third = editor.sceneAtRow(2);
    QSignalSpy moved(&editor, &PageEditWidget::ePageRowsMoved);
    QSignalSpy names(&editor, &PageEditWidget::eCurrentPageNameListChanged);

    // Moves row 2 to the top, as a drag would; sRefreshBox then reports the new order.
    QListWidgetItem *row = editor.listWidget()->takeItem(2);
    editor.listWidget()->insertItem(0, row);
    editor.listWidget()->setCurrentRow(0);
    editor.sRefreshBox();
    QCOMPARE(moved.count(), 1);
    // Each entry is the old row of the page now at that index: new row 0 was old row 2, then old
    // rows 0 and 1.
    QCOMPARE(moved.first().first().value<QList<int>>(), QList<int>({2, 0, 1}));
    QCOMPARE(names.last().first().toStringList(), QStringList({"page 2", "page 0", "page 1"}));
    QCOMPARE(editor.sceneAtRow(0), third);

    // A plain refresh reports no move.
    editor.refreshPages();
    QCOMPARE(moved.count(), 1);

    QSignalSpy current(&editor, &PageEditWidget::eSetCurrentPageNum);
    // Emitting itemClicked stands in for a click; the page is reported by its current row, 0, not
    // by its name page 2.
    emit editor.listWidget()->itemClicked(editor.listWidget()->item(0));
    QCOMPARE(current.last().first().toInt(), 0);

    QSignalSpy deleted(&editor, &PageEditWidget::epageDelete);
    editor.sPageDelete();
    // Row 0 now holds the page named page 2, so deleting it leaves page 0 and page 1.
    QCOMPARE(deleted.first().first().toInt(), 0);
    QCOMPARE(rowTexts(editor), QStringList({"page 0", "page 1"}));
}

void tst_PageEditWidget::renamingSendsTheRowAndRenamesTheScene()
{
    PageEditWidget editor(nullptr, m_panel);
    for (int i = 0; i < 2; ++i)
        editor.sPageAdd();
    QSignalSpy renamed(&editor, &PageEditWidget::eCurrentPageNameChanged);
    // Editing an item's text is enough to emit eCurrentPageNameChanged with the row and the new
    // text.
    editor.listWidget()->item(1)->setText(QStringLiteral("Kitchen"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.first().at(0).toInt(), 1);
    QCOMPARE(renamed.first().at(1).toString(), QStringLiteral("Kitchen"));
    QVERIFY(editor.listWidget()->item(1)->flags() & Qt::ItemIsEditable);
}

void tst_PageEditWidget::collectAndRebuildKeepTheDraggedOrder()
{
    PageEditWidget editor(nullptr, m_panel);
    editor.sPageAdd();
    editor.sPageAdd();
    editor.listWidget()->item(0)->setText(QStringLiteral("A"));
    editor.listWidget()->item(1)->setText(QStringLiteral("B"));
    GraphicsScene *a = editor.sceneAtRow(0);
    GraphicsScene *b = editor.sceneAtRow(1);
    // These per-scene options are expected back in the page records that collectPages writes.
    a->setLayoutIndex(1);
    a->setDivideGridOption(3);
    b->setDivideColorBlockOption(2);

    PageItemLists onA;
    Switch_S a1 = newSwitch(m_panel);
    a1.name = QStringLiteral("a1");
    Switch_S a2 = newSwitch(m_panel);
    a2.name = QStringLiteral("a2");
    onA.switchList << a1 << a2;
    // buildItems places the listed switches on the scene, so each page has its own controls to
    // collect.
    a->buildItems(onA);
    PageItemLists onB;
    Switch_S b1 = newSwitch(m_panel);
    b1.name = QStringLiteral("b1");
    onB.switchList << b1;
    b->buildItems(onB);

    // B dragged above A.
    QListWidgetItem *row = editor.listWidget()->takeItem(1);
    editor.listWidget()->insertItem(0, row);
    editor.sRefreshBox();

    Page_S pages = editor.collectPages();
    QCOMPARE(pages.page_l.size(), 2);
    QCOMPARE(pages.page_l.at(0).page_name, QStringLiteral("B"));
    // page_number is the one-based row after the drag: B at row 0 becomes 1 and A becomes 2.
    QCOMPARE(pages.page_l.at(0).page_number, 1);
    QCOMPARE(pages.page_l.at(1).page_name, QStringLiteral("A"));
    QCOMPARE(pages.page_l.at(1).page_number, 2);
    QCOMPARE(pages.page_l.at(1).layout, 1);
    QCOMPARE(pages.page_l.at(1).divideGrid, 3);
    QCOMPARE(pages.page_l.at(0).colorBlock, 2);
    QStringList switches;
    for (const PageEntry<Switch_S> &entry : pages.switch_l)
        switches << QStringLiteral("%1@%2").arg(entry.node.name).arg(entry.page);
    // The entries come out as a1, a2, b1 even though A is now page 2, so only each entry's page
    // tag follows the drag.
    QCOMPARE(switches, QStringList({"a1@2", "a2@2", "b1@1"}));

    PageEditWidget rebuilt(nullptr, m_panel);
    QSignalSpy ok(&rebuilt, &PageEditWidget::eSetAllPagesOk);
    QSignalSpy added(&rebuilt, &PageEditWidget::epageAdd);
    // Rebuilding from records emits eSetAllPagesOk once and no epageAdd, and leaves row 0 current.
    rebuilt.sSetAllPages(&pages);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(added.count(), 0);
    QCOMPARE(rowTexts(rebuilt), QStringList({"B", "A"}));
    QCOMPARE(rebuilt.sceneAtRow(1)->layoutIndex(), 1);
    QCOMPARE(rebuilt.sceneAtRow(1)->divideGridOption(), 3);
    QCOMPARE(rebuilt.listWidget()->currentRow(), 0);

    // Round trip: page records must compare equal, while switches are compared only by page tag
    // and name.
    Page_S again = rebuilt.collectPages();
    QCOMPARE(again.page_l.size(), pages.page_l.size());
    for (int i = 0; i < again.page_l.size(); ++i)
        QCOMPARE(again.page_l.at(i), pages.page_l.at(i));
    QCOMPARE(again.switch_l.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(again.switch_l.at(i).page, pages.switch_l.at(i).page);
        QCOMPARE(again.switch_l.at(i).node.name, pages.switch_l.at(i).node.name);
    }
}

void tst_PageEditWidget::rebuildCreatesPagesFromRecords()
{
    Page_S pages;
    PageInfo_S first;
    first.page_number = 1;
    first.page_name = QStringLiteral("Climate");
    PageInfo_S empty;
    empty.page_number = 2;
    empty.page_name = QStringLiteral("Empty");
    // Layout fields set on a page with no controls must still survive a rebuild.
    empty.layout = 2;
    empty.divideLine = 4;
    pages.page_l << first << empty;
    PageEntry<Thermostat_S> thermostat;
    thermostat.page = 1;
    thermostat.node = newThermostat(m_panel);
    pages.thermostat_l << thermostat;
    PageEntry<Switch_S> stray;
    stray.page = 7; // names no page: not built
    stray.node = newSwitch(m_panel);
    pages.switch_l << stray;

    PageEditWidget editor(nullptr, m_panel);
    QSignalSpy flag(&editor, &PageEditWidget::ePageNumFlag);
    editor.sSetAllPages(&pages);
    QCOMPARE(editor.pageCount(), 2);
    // A rebuild emits ePageNumFlag once for the whole set, not once per page.
    QCOMPARE(flag.count(), 1);
    const Page_S collected = editor.collectPages();
    QCOMPARE(collected.thermostat_l.size(), 1);
    QCOMPARE(collected.thermostat_l.first().page, 1);
    QVERIFY(collected.switch_l.isEmpty());
    QCOMPARE(collected.page_l.at(1).layout, 2);
    QCOMPARE(collected.page_l.at(1).divideLine, 4);

    // An empty record set still reports success but shows no scene and creates no pages.
    Page_S none;
    PageEditWidget blank(nullptr, m_panel);
    QSignalSpy ok(&blank, &PageEditWidget::eSetAllPagesOk);
    QSignalSpy shown(&blank, &PageEditWidget::eSceneToShow);
    blank.sSetAllPages(&none);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(blank.pageCount(), 0);
}

void tst_PageEditWidget::lookAppliesToPagesAddedLater()
{
    PageEditWidget editor(nullptr, m_panel);
    // The colour and background are set before any page exists; the editor keeps them for pages
    // added afterwards.
    editor.sChangeTextColor(QStringLiteral("#ff0000"));
    editor.sChangeBackground(QStringLiteral(":/bg/1.png"));
    editor.sPageAdd();
    QCOMPARE(editor.textColor(), QStringLiteral("#ff0000"));
    QCOMPARE(editor.background(), QStringLiteral(":/bg/1.png"));
    // clear() drops the pages and resets the look to white text and the panel's default main
    // background.
    editor.clear();
    QCOMPARE(editor.textColor(), QStringLiteral("#ffffff"));
    QCOMPARE(editor.background(), PanelParameter::instance()->defaultMainBg());
    QCOMPARE(editor.pageCount(), 0);
    QVERIFY(!editor.deleteButton()->isEnabled());
}

// Each row holds a change applied to three pages while row 2 is shown, and the row expected to be
// current afterwards.
void tst_PageEditWidget::currentPageFollowsEveryChangeOfTheList_data()
{
    QTest::addColumn<ListChange>("change");
    QTest::addColumn<int>("current");
    // Deleting the shown last row 2 makes row 1 current.
    QTest::newRow("page shown deleted") << ListChange([](PageEditWidget &editor) { editor.sPageDelete(); }) << 1;
    QTest::newRow("page shown dragged to the top") << ListChange([](PageEditWidget &editor) {
        QListWidgetItem *row = editor.listWidget()->takeItem(2);
        editor.listWidget()->insertItem(0, row);
        editor.listWidget()->setCurrentItem(row);
        editor.sRefreshBox();
    }) << 0;
    // Rows go from [p0, p1, p2] to [p1, p2, p0], so the shown page 2 is now at row 1 and stays
    // current.
    QTest::newRow("other page dragged above it") << ListChange([](PageEditWidget &editor) {
        QListWidgetItem *row = editor.listWidget()->takeItem(0);
        editor.listWidget()->insertItem(2, row);
        editor.listWidget()->setCurrentRow(1);
        editor.sRefreshBox();
    }) << 1;
    // Opening a project with two pages makes row 0 current, whatever row was shown before.
    QTest::newRow("project opened") << ListChange([](PageEditWidget &editor) {
        Page_S pages;
        for (int number : {1, 2}) {
            PageInfo_S info;
            info.page_number = number;
            pages.page_l << info;
        }
        editor.sSetAllPages(&pages);
    }) << 0;
}

void tst_PageEditWidget::currentPageFollowsEveryChangeOfTheList()
{
    QFETCH(ListChange, change);
    QFETCH(int, current);
    PageEditWidget editor(nullptr, m_panel);
    for (int i = 0; i < 3; ++i)
        editor.sPageAdd();
    QSignalSpy reported(&editor, &PageEditWidget::eSetCurrentPageNum);
    // The installer shows the last page, then changes the list.
    editor.listWidget()->setCurrentRow(2);
    // The click is emitted by hand so that eSetCurrentPageNum reports row 2 before the change is
    // made.
    emit editor.listWidget()->itemClicked(editor.listWidget()->item(2));
    QCOMPARE(reported.last().first().toInt(), 2);
    change(editor);
    QCOMPARE(editor.listWidget()->currentRow(), current);
    // The holder of per-page data (a drop sets the quick-navigation icon of the current
    // page) names the page now shown, never a row that moved or no longer exists.
    QCOMPARE(reported.last().first().toInt(), current);
}

// QTEST_MAIN creates the application object that widgets need and runs each private slot in
// declaration order. The moc include is required because the Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(tst_PageEditWidget)
#include "tst_pageeditwidget.moc"
