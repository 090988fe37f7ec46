/*
 * Drives the time switch settings page and its editor window through their widgets, found by
 * object name, and checks what each shows and the record each hands back. The helpers build
 * DataTimeswitchStru records from TimeswitchEntry_S rows with every weekday enabled, and read a
 * list widget's rows as text; okResult clicks "ok" and captures the record sent by eSaveData. A
 * Testing::ScriptedMessages object captures notices and questions, and its scripted answers decide
 * each Yes or No step, so tests can compare exact wording. Entry days run from 0 for Sunday to 6
 * for Saturday, with 7 for the day-mode plan, while day_enable starts at Monday.
 */
#include "timingtesting.h"

#include "scriptedseams.h"
#include "timing/timeswitchalterwidget.h"
#include "timing/timeswitchsetwidget.h"
#include "timing/timeswitchwidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

using namespace TimingTesting;

namespace {

// A telegram the panel can send unless a test gives it another address (or none).
TimeswitchEntry_S entry(int day, const char *time, const char *name, const char *addr = "1/1/1", int length = 0,
                        int value = 0, int interval = 1)
{
    // Fields go in the order day, time text, name, group address, length, value, interval. With
    // the defaults the previews below show an entry as name(1/1/1,1 Bit,0): length 0 reads as "1
    // Bit" and length 4 as "1 Byte".
    return TimeswitchEntry_S{day, QString::fromLatin1(time), QString::fromLatin1(name),
                             QString::fromLatin1(addr), length, value, interval};
}

// Builds the record the page and editor import. The tests read switch_mode 0 as the week plan and
// 1 as the day plan, and the entries keep the order they are given in.
DataTimeswitchStru record(int mode, const QList<TimeswitchEntry_S> &entries)
{
    DataTimeswitchStru data;
    data.switch_mode = mode;
    data.entry_list = entries;
    // Every enable starts at 1, so a test that checks enables only needs to clear the one under
    // test.
    data.day_enable.fill(1);
    return data;
}

// Returns the rows of a list in display order, which is the order the editor sorts times into, so
// a comparison also checks sorting; an empty list gives an empty QStringList.
QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

} // namespace


// The time switch page with its weekday enables, and the editor of switching times and
// their telegrams: what each shows, and the record that comes back out of them.
class tst_TimeswitchEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, so windows a test opened are closed before
    // the next one looks for opened windows.
    void cleanup() { closeAllWindows(); }

    // Each *_data function feeds rows to the test of the same name, and QtTest runs that test once
    // per row.
    void weekdayRowsMapToTheEnables_data();
    void weekdayRowsMapToTheEnables();
    void pageKeepsItsEnablesWhenTheEditorSaves();
    void editorShowsTheSavedTimesWhenOpenedAgain();

    // From here on most tests work on a TimeSwitchWidget directly, without the page that normally
    // opens it.
    void entriesFillTheirDaySlotsSorted();
    void entriesOfAnUnknownDayAreSkipped();
    void previewListsTheCurrentTimesTelegrams();
    void previewEmptiesWhenNoTimeIsCurrent();
    void addingATimeTwiceKeepsOne_data();
    void addingATimeTwiceKeepsOne();
    void updateRefusesATimeThatExists();
    void okKeepsATimeTypedWithoutUpdate_data();
    void okKeepsATimeTypedWithoutUpdate();
    void aTimeTypedIsKeptWhenAnotherTimeOrDayIsShown_data();
    void aTimeTypedIsKeptWhenAnotherTimeOrDayIsShown();
    void addTakesTheTypedTimeAsANewOne();
    void okEmitsTheTimesOfTheModeShown_data();
    void okEmitsTheTimesOfTheModeShown();
    void leavingAModeWithTimesAsksFirst_data();
    void leavingAModeWithTimesAsksFirst();
    void okNamesTheTimesItWouldNotSave_data();
    void okNamesTheTimesItWouldNotSave();
    void okNamesTheTelegramsWithoutAnAddress_data();
    void okNamesTheTelegramsWithoutAnAddress();
    void okNamesEmptyTimesAndTelegramsWithoutAnAddressTogether();
    void alterOpensForTheCurrentTimeAndItsResultComesBack();
    void escapeLeavesTheEditorAsCancelDoes_data();
    void escapeLeavesTheEditorAsCancelDoes();

private:
    // Runs "ok" and returns the emitted record.
    static DataTimeswitchStru okResult(TimeSwitchWidget &editor);
    // Finds a descendant by object name, so the tests depend on the names in the editor's forms; a
    // name no widget has gives nullptr, and callers that click or read the result at once need the
    // name to exist.
    template <class T>
    static T *child(QWidget *parent, const char *name)
    {
        return parent->findChild<T *>(QString::fromLatin1(name));
    }
};

// switch_mode starts at -1 so a test can tell whether eSaveData fired: if "ok" stops at a refused
// time or a question answered "Go back", the returned record keeps -1 and an empty entry list.
DataTimeswitchStru tst_TimeswitchEditor::okResult(TimeSwitchWidget &editor)
{
    DataTimeswitchStru result;
    result.switch_mode = -1;
    QObject::connect(&editor, &TimeSwitchWidget::eSaveData, &editor,
                     [&result](DataTimeswitchStru *data) { result = *data; });
    // The click runs synchronously and the connection is direct within one thread, so any
    // eSaveData has already copied its record into result when click() returns.
    child<QPushButton>(&editor, "pushButton_ok")->click();
    return result;
}

// Each row pairs the editor's day number, with Sunday at 0, with that day's enable index, which
// starts at Monday: Sunday goes to 6 and every other day to its number minus one, e.g. WED 3 to 2.
void tst_TimeswitchEditor::weekdayRowsMapToTheEnables_data()
{
    QTest::addColumn<int>("sendDay");
    QTest::addColumn<int>("enableIndex");
    QTest::newRow("SUN") << 0 << 6;
    QTest::newRow("MON") << 1 << 0;
    QTest::newRow("TUE") << 2 << 1;
    QTest::newRow("WED") << 3 << 2;
    QTest::newRow("THU") << 4 << 3;
    QTest::newRow("FRI") << 5 << 4;
    QTest::newRow("SAT") << 6 << 5;
}

// Checks the mapping both ways: an imported record with one enable cleared shows "disable" on
// exactly that row, and choosing index 0 on a row clears exactly its enable.
void tst_TimeswitchEditor::weekdayRowsMapToTheEnables()
{
    QFETCH(int, sendDay);
    QFETCH(int, enableIndex);
    TimeswitchSetWidget page;
    DataTimeswitchStru data = record(0, {});
    // For the SUN row, index 6 is cleared, and only dayCombo(0) may read "disable".
    data.day_enable[size_t(enableIndex)] = 0;
    page.importParameter(data);
    for (int day = 0; day < 7; ++day)
        QCOMPARE(page.dayCombo(day)->currentText(), day == sendDay ? QStringLiteral("disable") : QStringLiteral("enable"));
    QCOMPARE(page.getPara()->day_enable, data.day_enable);

    // Back the other way: this row alone changes this enable alone.
    page.importParameter(record(0, {}));
    // Index 0 of a day combo is the disabled choice here; after importing all enables as 1, this
    // one change must give all ones with a single 0 at enableIndex.
    page.dayCombo(sendDay)->setCurrentIndex(0);
    std::array<int, 7> expected {};
    expected.fill(1);
    expected[size_t(enableIndex)] = 0;
    QCOMPARE(page.getPara()->day_enable, expected);
}

// After sSaveTimeswitchData the page takes switch_mode and entry_list from the editor's record but
// keeps its own day_enable, here Saturday and Sunday off at indices 5 and 6.
void tst_TimeswitchEditor::pageKeepsItsEnablesWhenTheEditorSaves()
{
    TimeswitchSetWidget page;
    DataTimeswitchStru data = record(0, {entry(1, "08:00", "a")});
    data.day_enable = {1, 1, 1, 1, 1, 0, 0};
    page.importParameter(data);

    DataTimeswitchStru fromEditor = record(1, {entry(7, "09:00", "b")});
    // All zeros, so any copy of the editor's enables into the page would show up as a mismatch.
    fromEditor.day_enable.fill(0);
    page.sSaveTimeswitchData(&fromEditor);
    const DataTimeswitchStru *result = page.getPara();
    QCOMPARE(result->switch_mode, 1);
    QCOMPARE(result->entry_list, fromEditor.entry_list);
    QCOMPARE(result->day_enable, data.day_enable);
}

// Round trip through the page: sSettingPageShow opens the editor as an application-modal top-level
// window, the test adds Monday 08:00 with one telegram, and "ok" writes it into the page and
// closes the editor.
void tst_TimeswitchEditor::editorShowsTheSavedTimesWhenOpenedAgain()
{
    TimeswitchSetWidget page;
    page.importParameter(record(0, {}));
    page.sSettingPageShow();
    TimeSwitchWidget *editor = openedWindow<TimeSwitchWidget>();
    QVERIFY(editor);
    QVERIFY(editor->isWindow());
    QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
    child<QTabWidget>(editor, "tabWidget_week_mode")->setCurrentIndex(1);
    child<QTimeEdit>(editor, "timeEdit")->setTime(at("08:00"));
    child<QPushButton>(editor, "pushButton_add")->click();
    // Puts one telegram under Monday 08:00 the way a result from the alter window comes back; the
    // node's name, address and three numbers reappear in the saved entry as "Light", "1/2/3",
    // length 0, value 1, interval 1.
    editor->sSavePara(1, QStringLiteral("08:00"),
                      {TimeswitchDataNode{QStringLiteral("Light"), QStringLiteral("1/2/3"), 0, 1, 1}});
    child<QPushButton>(editor, "pushButton_ok")->click();
    // The closed editor is deleted later, so deferred deletes are flushed before openedWindows is
    // asked whether it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openedWindows<TimeSwitchWidget>().isEmpty());
    QCOMPARE(page.getPara()->entry_list, QList<TimeswitchEntry_S>{entry(1, "08:00", "Light", "1/2/3", 0, 1, 1)});

    // Opening again builds the editor from the page's saved record, so Monday lists the one time;
    // cancel then leaves the page's record as it is.
    page.sSettingPageShow();
    editor = openedWindow<TimeSwitchWidget>();
    QVERIFY(editor);
    QCOMPARE(texts(child<QListWidget>(editor, "listWidget_mon")), QStringList{QStringLiteral("08:00")});
    child<QPushButton>(editor, "pushButton_cancel")->click();
    QCOMPARE(page.getPara()->entry_list.size(), 1);
}

// Escape goes to the window itself and to three of its child widgets; held with Shift it must
// leave the window open.
void tst_TimeswitchEditor::escapeLeavesTheEditorAsCancelDoes_data()
{
    QTest::addColumn<QString>("focus"); // object name of the widget the key goes to; empty: the window
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("on the window") << QString() << int(Qt::NoModifier) << true;
    QTest::newRow("in the time field") << "timeEdit" << int(Qt::NoModifier) << true;
    QTest::newRow("in a weekday's list") << "listWidget_mon" << int(Qt::NoModifier) << true;
    QTest::newRow("on the mode box") << "comboBox_mode" << int(Qt::NoModifier) << true;
    QTest::newRow("with Shift") << QString() << int(Qt::ShiftModifier) << false;
}

// Escape leaves the time switch editor as Cancel does, as it leaves the general settings
// the editor belongs to: the page keeps its record and nothing is asked or saved.
void tst_TimeswitchEditor::escapeLeavesTheEditorAsCancelDoes()
{
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    // The captured notices and questions let the test prove that nothing was shown or asked on the
    // way out.
    Testing::ScriptedMessages messages;
    TimeswitchSetWidget page;
    page.importParameter(record(0, {entry(1, "08:00", "a")}));
    page.sSettingPageShow();
    TimeSwitchWidget *editor = openedWindow<TimeSwitchWidget>();
    QVERIFY(editor);
    // The spy exists before the edit and the key press, so any save the key set off would be
    // counted.
    QSignalSpy saved(editor, &TimeSwitchWidget::eSaveData);
    // An edit the key must not keep: a second time on Monday.
    child<QTabWidget>(editor, "tabWidget_week_mode")->setCurrentIndex(1);
    child<QTimeEdit>(editor, "timeEdit")->setTime(at("09:00"));
    child<QPushButton>(editor, "pushButton_add")->click();
    QCOMPARE(texts(child<QListWidget>(editor, "listWidget_mon")), QStringList({"08:00", "09:00"}));

    // An empty focus column sends the key to the editor itself; otherwise the named child gets it,
    // and that child must exist.
    QWidget *target = focus.isEmpty() ? editor : editor->findChild<QWidget *>(focus);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
    // Lets a closed editor be deleted before openedWindows is checked; in the Shift row the window
    // stays and cleanup closes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(openedWindows<TimeSwitchWidget>().isEmpty(), closes);
    QCOMPARE(saved.count(), 0);
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(messages.questions.isEmpty());
    // Whether or not the window closed, the unsaved Monday 09:00 never reaches the page's record.
    QCOMPARE(page.getPara()->entry_list, QList<TimeswitchEntry_S>{entry(1, "08:00", "a")});
}

void tst_TimeswitchEditor::entriesFillTheirDaySlotsSorted()
{
    // "ok" leaves the day plan behind only when told so.
    Testing::ScriptedMessages messages;
    // The record mixes week days with a day-7 entry, so "ok" in week mode asks once about the day
    // plan, and the default Yes lets it save.
    messages.defaultAnswer = Platform::Answer::Yes;
    TimeSwitchWidget editor;
    // Monday gets 18:00, 06:15 and 18:00 again; the two 18:00 entries share one row, the list
    // sorts to 06:15, 18:00, and the day-7 entry goes to the day-mode list.
    editor.importData(record(0, {entry(1, "18:00", "a"), entry(0, "07:30", "sun"), entry(1, "06:15", "b"),
                                 entry(1, "18:00", "c"), entry(7, "05:00", "every")}));
    QCOMPARE(texts(child<QListWidget>(&editor, "listWidget_mon")),
             (QStringList{QStringLiteral("06:15"), QStringLiteral("18:00")}));
    QCOMPARE(texts(child<QListWidget>(&editor, "listWidget_sun")), QStringList{QStringLiteral("07:30")});
    QCOMPARE(texts(child<QListWidget>(&editor, "listWidget_day_mode")), QStringList{QStringLiteral("05:00")});
    // Week mode shows Sunday first; its one time is current.
    QCOMPARE(child<QTimeEdit>(&editor, "timeEdit")->time(), at("07:30"));
    QCOMPARE(texts(child<QListWidget>(&editor, "listWidget_telegram_show")),
             QStringList{QStringLiteral("sun(1/1/1,1 Bit,0)")});

    // Grouped by day, within a day by time, within a time in entry order.
    const DataTimeswitchStru result = okResult(editor);
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(result.switch_mode, 0);
    // Sunday 07:30 comes first as day 0, then Monday's 06:15, then 18:00 with a before c as
    // imported; the 05:00 day-plan entry is dropped because week mode is the one saved.
    QCOMPARE(result.entry_list, (QList<TimeswitchEntry_S>{entry(0, "07:30", "sun"), entry(1, "06:15", "b"),
                                                          entry(1, "18:00", "a"), entry(1, "18:00", "c")}));
}

// Days 8 and -1 fit neither the week, 0 to 6, nor the day plan, 7, so they never reach a list and
// only Tuesday's entry is emitted.
void tst_TimeswitchEditor::entriesOfAnUnknownDayAreSkipped()
{
    TimeSwitchWidget editor;
    editor.importData(record(0, {entry(8, "08:00", "late"), entry(-1, "09:00", "early"), entry(2, "10:00", "tue")}));
    QCOMPARE(okResult(editor).entry_list, QList<TimeswitchEntry_S>{entry(2, "10:00", "tue")});
}

// The preview lists the telegrams of the current time as name(address,size,value); an entry with
// an empty address shows its name alone. Entries keep their import order, and length 4 with value
// 200 reads "1 Byte,200".
void tst_TimeswitchEditor::previewListsTheCurrentTimesTelegrams()
{
    TimeSwitchWidget editor;
    editor.importData(record(0,
                             {entry(0, "08:00", "Light", "1/2/3", 0, 1), entry(0, "08:00", "Named only", ""),
                              entry(0, "08:00", "Blind", "2/0/7", 4, 200)}));
    QCOMPARE(texts(child<QListWidget>(&editor, "listWidget_telegram_show")),
             (QStringList{QStringLiteral("Light(1/2/3,1 Bit,1)"), QStringLiteral("Named only"),
                          QStringLiteral("Blind(2/0/7,1 Byte,200)")}));
}

void tst_TimeswitchEditor::previewEmptiesWhenNoTimeIsCurrent()
{
    TimeSwitchWidget editor;
    editor.importData(record(0, {entry(0, "08:00", "Light", "1/2/3", 0, 1)}));
    auto *preview = child<QListWidget>(&editor, "listWidget_telegram_show");
    // Sunday's tab is shown first, so its single time is current and its one telegram is listed.
    QCOMPARE(preview->count(), 1);

    // A tab whose list has no current time shows no telegrams of another day.
    child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(3);
    QCOMPARE(preview->count(), 0);
    child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(0);
    QCOMPARE(preview->count(), 1);

    // Deleting the last time leaves nothing to preview.
    child<QPushButton>(&editor, "pushButton_delete")->click();
    QCOMPARE(child<QListWidget>(&editor, "listWidget_sun")->count(), 0);
    QCOMPARE(preview->count(), 0);
}

// The name column is how the notice names the time: week mode puts the day before it, day mode
// gives the bare time.
void tst_TimeswitchEditor::addingATimeTwiceKeepsOne_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    QTest::newRow("week mode, Monday") << 0 << "listWidget_mon"
                                       << "MON 08:00";
    QTest::newRow("day mode") << 1 << "listWidget_day_mode"
                              << "08:00";
}

// "add" with a time the list holds adds nothing and says so, as "update" to such a time does.
void tst_TimeswitchEditor::addingATimeTwiceKeepsOne()
{
    QFETCH(int, mode);
    QFETCH(QString, list);
    QFETCH(QString, name);
    Testing::ScriptedMessages messages;
    TimeSwitchWidget editor;
    // Both modes start with no times; in week mode tab 1, Monday, is chosen because the list under
    // test is Monday's.
    editor.importData(record(mode, {}));
    if (mode == 0)
        child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(1);
    auto *time = child<QTimeEdit>(&editor, "timeEdit");
    auto *add = child<QPushButton>(&editor, "pushButton_add");
    auto *times = child<QListWidget>(&editor, list.toLatin1().constData());
    time->setTime(at("08:00"));
    add->click();
    QVERIFY(messages.shown.isEmpty());
    // The second add of 08:00 is refused: the list keeps one row and exactly one notice, titled
    // "Time switch", appears.
    add->click();
    QCOMPARE(texts(times), QStringList{QStringLiteral("08:00")});
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Time switch"));
    QCOMPARE(messages.lastText(), QStringLiteral("%1 is in the list already; choose another time to add.").arg(name));
    // The time on show and the field stay as they were.
    QCOMPARE(times->currentItem()->text(), QStringLiteral("08:00"));
    QCOMPARE(time->time(), at("08:00"));
    // A new time still adds after a refusal: 07:00 sorts before 08:00, becomes current, and no
    // further notice appears.
    time->setTime(at("07:00"));
    add->click();
    QCOMPARE(texts(times), (QStringList{QStringLiteral("07:00"), QStringLiteral("08:00")}));
    QCOMPARE(times->currentItem()->text(), QStringLiteral("07:00"));
    QCOMPARE(messages.shown.size(), 1);
}

void tst_TimeswitchEditor::updateRefusesATimeThatExists()
{
    Testing::ScriptedMessages messages;
    TimeSwitchWidget editor;
    editor.importData(record(0, {entry(0, "08:00", "a"), entry(0, "09:00", "b")}));
    auto *sunday = child<QListWidget>(&editor, "listWidget_sun");
    auto *time = child<QTimeEdit>(&editor, "timeEdit");
    auto *update = child<QPushButton>(&editor, "pushButton_update");
    // With 08:00 selected, updating it to 09:00 collides with the other row, so the list keeps
    // both times and one notice names the taken time and the one that stays.
    sunday->setCurrentRow(0);
    time->setTime(at("09:00"));
    update->click();
    QCOMPARE(texts(sunday), (QStringList{QStringLiteral("08:00"), QStringLiteral("09:00")}));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.lastText(), QStringLiteral("SUN 09:00 is in the list already; SUN 08:00 stays as it is."));

    // A new time moves the row into order and takes the telegrams along.
    time->setTime(at("10:00"));
    update->click();
    QCOMPARE(texts(sunday), (QStringList{QStringLiteral("09:00"), QStringLiteral("10:00")}));
    // The emitted entries follow time order, so b at 09:00 now comes before a, which moved to
    // 10:00 with its telegram.
    QCOMPARE(okResult(editor).entry_list,
             (QList<TimeswitchEntry_S>{entry(0, "09:00", "b"), entry(0, "10:00", "a")}));
}

// The "a new time" row replaces Monday 07:30 on "ok", and retyping 07:30 changes nothing; 09:00 is
// taken and 25:00 is not accepted, so in those rows the editor stays open with one notice and
// emits nothing.
void tst_TimeswitchEditor::okKeepsATimeTypedWithoutUpdate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QList<TimeswitchEntry_S>>("saved");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("a new time") << "08:00" << true
                                << QList<TimeswitchEntry_S>{entry(1, "08:00", "on"), entry(1, "09:00", "off")}
                                << QStringList();
    QTest::newRow("the time shown") << "07:30" << true
                                    << QList<TimeswitchEntry_S>{entry(1, "07:30", "on"), entry(1, "09:00", "off")}
                                    << QStringList();
    QTest::newRow("a time taken") << "09:00" << false << QList<TimeswitchEntry_S>()
                                  << QStringList{"MON 09:00 is in the list already; MON 07:30 stays as it is."};
    QTest::newRow("no time") << "25:00" << false << QList<TimeswitchEntry_S>()
                             << QStringList{"\"Time\": \"25:00\" is not accepted."};
}

// The time typed for the time selected counts as if "update" had been pressed, as the
// telegram editor keeps its typed fields; what cannot be kept keeps the window open.
void tst_TimeswitchEditor::okKeepsATimeTypedWithoutUpdate()
{
    QFETCH(QString, typed);
    QFETCH(bool, closes);
    QFETCH(QList<TimeswitchEntry_S>, saved);
    QFETCH(QStringList, messages);
    Testing::ScriptedMessages shown;
    // Built on the heap with WA_DeleteOnClose, so an "ok" that closes the window deletes it, and
    // the QPointer below then becomes null.
    auto *editor = new TimeSwitchWidget;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->importData(record(0, {entry(1, "07:30", "on"), entry(1, "09:00", "off")}));
    editor->show();
    child<QTabWidget>(editor, "tabWidget_week_mode")->setCurrentIndex(1);
    child<QListWidget>(editor, "listWidget_mon")->setCurrentRow(0);
    auto *time = child<QTimeEdit>(editor, "timeEdit");
    QCOMPARE(time->time(), at("07:30"));
    time->setFocus();
    // Selecting all and typing replaces the whole text as a user would, without pressing update
    // first.
    time->selectAll();
    QTest::keyClicks(time, typed);

    QSignalSpy emitted(editor, &TimeSwitchWidget::eSaveData);
    QPointer<TimeSwitchWidget> open = editor;
    const DataTimeswitchStru result = okResult(*editor);
    QCOMPARE(emitted.size(), closes ? 1 : 0);
    if (closes)
        QCOMPARE(result.entry_list, saved);
    // Closed means either deleted or hidden; both count, since the deferred deletion may not have
    // run yet.
    QCOMPARE(!open || !open->isVisible(), closes);
    QStringList texts;
    for (const Testing::ShownMessage &message : shown.shown)
        texts << message.text.section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(texts, messages);
    if (open)
        QCOMPARE(time->text(), typed);
}

// Three ways to leave Monday 07:30: Monday's other row, 09:00; Wednesday, tab 3, with 12:00; and
// Tuesday, tab 2, with no times. A free 08:00 is kept whichever way the user moves, while a taken
// 09:00 or an unaccepted 25:00 brings one notice and leaves the imported record to be saved.
void tst_TimeswitchEditor::aTimeTypedIsKeptWhenAnotherTimeOrDayIsShown_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<TimeswitchEntry_S>>("saved");
    const QList<TimeswitchEntry_S> kept{entry(1, "08:00", "on"), entry(1, "09:00", "off"), entry(3, "12:00", "wed")};
    const QList<TimeswitchEntry_S> stored{entry(1, "07:30", "on"), entry(1, "09:00", "off"), entry(3, "12:00", "wed")};
    const QStringList taken{"MON 09:00 is in the list already; MON 07:30 stays as it is."};
    const QStringList noTime{"\"Time\": \"25:00\" is not accepted."};
    QTest::newRow("another time") << "time"
                                  << "08:00" << QStringList() << kept;
    QTest::newRow("a day with a time") << "day"
                                       << "08:00" << QStringList() << kept;
    QTest::newRow("a day without times") << "empty day"
                                         << "08:00" << QStringList() << kept;
    QTest::newRow("another time, the time taken") << "time"
                                                  << "09:00" << taken << stored;
    QTest::newRow("a day, the time taken") << "day"
                                           << "09:00" << taken << stored;
    QTest::newRow("a day, no time") << "empty day"
                                    << "25:00" << noTime << stored;
}

// Choosing another time or day keeps the time typed for the time shown, as "update" would
// and as the telegram editor keeps its fields; what cannot be kept keeps the time on show.
void tst_TimeswitchEditor::aTimeTypedIsKeptWhenAnotherTimeOrDayIsShown()
{
    QFETCH(QString, move);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(QList<TimeswitchEntry_S>, saved);
    Testing::ScriptedMessages shown;
    auto *editor = new TimeSwitchWidget;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->importData(record(0, {entry(1, "07:30", "on"), entry(1, "09:00", "off"), entry(3, "12:00", "wed")}));
    editor->show();
    auto *days = child<QTabWidget>(editor, "tabWidget_week_mode");
    auto *monday = child<QListWidget>(editor, "listWidget_mon");
    auto *time = child<QTimeEdit>(editor, "timeEdit");
    days->setCurrentIndex(1);
    monday->setCurrentRow(0);
    // Focuses the field, selects its text and types, as a user would without pressing update.
    const auto type = [time](const QString &text) {
        time->setFocus();
        time->selectAll();
        QTest::keyClicks(time, text);
    };
    type(typed);

    // Tab 3 is Wednesday with its 12:00 entry, and tab 2 is Tuesday, which has no times.
    if (move == QLatin1String("time"))
        monday->setCurrentRow(1);
    else
        days->setCurrentIndex(move == QLatin1String("day") ? 3 : 2);
    // An empty expected message list means the typed time should have been applied.
    const bool kept = messages.isEmpty();
    if (kept) {
        if (move != QLatin1String("empty day"))
            QCOMPARE(time->time(), at(move == QLatin1String("day") ? "12:00" : "09:00"));
        // Back to it: the time shown is the one typed.
        days->setCurrentIndex(1);
        // findItems returns an empty list if 08:00 was not stored, and value(0) then gives a null
        // item.
        monday->setCurrentItem(monday->findItems(typed, Qt::MatchExactly).value(0));
        QCOMPARE(texts(monday), (QStringList{QStringLiteral("08:00"), QStringLiteral("09:00")}));
    } else {
        QCOMPARE(days->currentIndex(), 1);
        QCOMPARE(monday->currentItem()->text(), QStringLiteral("07:30"));
        QCOMPARE(texts(monday), (QStringList{QStringLiteral("07:30"), QStringLiteral("09:00")}));
        // Puts the field back to the stored time, so "ok" has no typed change to apply and saves
        // the imported record.
        type(QStringLiteral("07:30"));
    }
    QCOMPARE(time->text(), kept ? typed : QStringLiteral("07:30"));
    // In kept rows "on" is saved at 08:00 in place of 07:30; in refused rows the imported list
    // comes back unchanged.
    QCOMPARE(okResult(*editor).entry_list, saved);
    QStringList texts;
    for (const Testing::ShownMessage &message : shown.shown)
        texts << message.text.section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(texts, messages);
}

// "add" makes a new time of the time typed; the time shown keeps its own.
void tst_TimeswitchEditor::addTakesTheTypedTimeAsANewOne()
{
    Testing::ScriptedMessages shown;
    TimeSwitchWidget editor;
    editor.importData(record(0, {entry(1, "07:30", "on")}));
    child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(1);
    auto *monday = child<QListWidget>(&editor, "listWidget_mon");
    monday->setCurrentRow(0);
    // Typing 08:00 while 07:30 is current and pressing add creates a second time rather than
    // changing 07:30, and the new time becomes current.
    child<QTimeEdit>(&editor, "timeEdit")->setTime(at("08:00"));
    child<QPushButton>(&editor, "pushButton_add")->click();
    QCOMPARE(texts(monday), (QStringList{QStringLiteral("07:30"), QStringLiteral("08:00")}));
    QCOMPARE(monday->currentItem()->text(), QStringLiteral("08:00"));
    // Back on 07:30, the field and the preview show that time's own value and telegram, so add
    // moved nothing from it.
    monday->setCurrentRow(0);
    QCOMPARE(child<QTimeEdit>(&editor, "timeEdit")->time(), at("07:30"));
    QCOMPARE(texts(child<QListWidget>(&editor, "listWidget_telegram_show")),
             QStringList{QStringLiteral("on(1/1/1,1 Bit,0)")});
    // No notice, since 08:00 was free on Monday.
    QVERIFY(shown.shown.isEmpty());
}

// The record holds week times on Wednesday and Saturday and one every-day time; week mode saves
// only days 3 and 6, in day order, and day mode only the day-7 entry.
void tst_TimeswitchEditor::okEmitsTheTimesOfTheModeShown_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<TimeswitchEntry_S>>("expected");
    QTest::newRow("week mode") << 0 << QList<TimeswitchEntry_S>{entry(3, "12:00", "wed"), entry(6, "07:00", "sat")};
    QTest::newRow("day mode") << 1 << QList<TimeswitchEntry_S>{entry(7, "06:00", "every")};
}

void tst_TimeswitchEditor::okEmitsTheTimesOfTheModeShown()
{
    QFETCH(int, mode);
    QFETCH(QList<TimeswitchEntry_S>, expected);
    // A record holding both plans: each step that leaves one of them behind is agreed to.
    Testing::ScriptedMessages messages;
    messages.defaultAnswer = Platform::Answer::Yes;
    TimeSwitchWidget editor;
    editor.importData(record(0, {entry(6, "07:00", "sat"), entry(7, "06:00", "every"), entry(3, "12:00", "wed")}));
    // Importing a record with both plans asks nothing by itself.
    QVERIFY(messages.questions.isEmpty());
    child<QComboBox>(&editor, "comboBox_mode")->setCurrentIndex(mode);
    // The mode box and the stacked page follow each other: index 0 is the week page and 1 the day
    // page.
    QCOMPARE(child<QStackedWidget>(&editor, "stackedWidget_mode")->currentIndex(), mode);
    const DataTimeswitchStru result = okResult(editor);
    QCOMPARE(result.switch_mode, mode);
    QCOMPARE(result.entry_list, expected);
}

// The week plan has three times, Monday 08:00 and 09:00 and Friday 08:00, so the question counts
// 3; one day-plan time takes the singular; an empty plan expects no question.
void tst_TimeswitchEditor::leavingAModeWithTimesAsksFirst_data()
{
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<QList<TimeswitchEntry_S>>("entries");
    QTest::addColumn<QString>("question");

    const QList<TimeswitchEntry_S> week {entry(1, "08:00", "a"), entry(1, "09:00", "b"), entry(5, "08:00", "c")};
    const QList<TimeswitchEntry_S> day {entry(7, "06:30", "every")};
    QTest::newRow("week plan to day mode")
        << 0 << week << "The 3 times of the week plan are not kept in day mode. Go on?";
    QTest::newRow("day plan to week mode") << 1 << day << "The time of the day plan is not kept in week mode. Go on?";
    QTest::newRow("empty plan") << 0 << QList<TimeswitchEntry_S>{} << QString();
}

void tst_TimeswitchEditor::leavingAModeWithTimesAsksFirst()
{
    QFETCH(int, storedMode);
    QFETCH(QList<TimeswitchEntry_S>, entries);
    QFETCH(QString, question);
    const int otherMode = storedMode == 1 ? 0 : 1;

    // No: the mode, its page and its times stay; nothing is lost on "ok".
    {
        // No answer is scripted here, and the mode box staying at storedMode shows the question
        // was refused.
        Testing::ScriptedMessages messages;
        TimeSwitchWidget editor;
        editor.importData(record(storedMode, entries));
        QVERIFY(messages.questions.isEmpty());
        child<QComboBox>(&editor, "comboBox_mode")->setCurrentIndex(otherMode);
        if (question.isEmpty()) {
            QVERIFY(messages.questions.isEmpty());
            // With no times to lose, the mode changes without asking.
            QCOMPARE(child<QComboBox>(&editor, "comboBox_mode")->currentIndex(), otherMode);
        } else {
            QCOMPARE(messages.questions.size(), 1);
            QCOMPARE(messages.questions.first().text, question);
            QCOMPARE(child<QComboBox>(&editor, "comboBox_mode")->currentIndex(), storedMode);
            QCOMPARE(child<QStackedWidget>(&editor, "stackedWidget_mode")->currentIndex(), storedMode);
            const DataTimeswitchStru result = okResult(editor);
            QCOMPARE(result.switch_mode, storedMode);
            QCOMPARE(result.entry_list, entries);
        }
    }
    if (question.isEmpty())
        return;

    // Yes: the other mode is shown, and the plan left behind is gone, also after going back.
    Testing::ScriptedMessages messages;
    // Only one Yes is queued: going back to storedMode must not ask again, because the plan left
    // behind is already gone, which one recorded question confirms.
    messages.answers << Platform::Answer::Yes;
    TimeSwitchWidget editor;
    editor.importData(record(storedMode, entries));
    child<QComboBox>(&editor, "comboBox_mode")->setCurrentIndex(otherMode);
    QCOMPARE(child<QStackedWidget>(&editor, "stackedWidget_mode")->currentIndex(), otherMode);
    child<QComboBox>(&editor, "comboBox_mode")->setCurrentIndex(storedMode);
    QCOMPARE(messages.questions.size(), 1);
    const DataTimeswitchStru result = okResult(editor);
    QCOMPARE(result.switch_mode, storedMode);
    // Both switches took place, yet the emitted mode is the stored one with no times, since going
    // back does not bring the dropped plan back.
    QVERIFY(result.entry_list.isEmpty());
}

// Each row combines an imported record, a tab to show and times added without a telegram, with the
// exact question "ok" must ask and what Save then emits. In week mode a time is named with its
// tab's day, TUE for tab 2 and MON for tab 1; in day mode it is named bare.
void tst_TimeswitchEditor::okNamesTheTimesItWouldNotSave_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<TimeswitchEntry_S>>("entries");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<TimeswitchEntry_S>>("saved");

    const QStringList eight{QStringLiteral("08:00")};
    QTest::newRow("day mode, added time")
        << 1 << 0 << QList<TimeswitchEntry_S>{entry(7, "06:00", "every")} << eight
        << "This time has no telegram and is not saved: 08:00.\n\nSave the other times?"
        << QList<TimeswitchEntry_S>{entry(7, "06:00", "every")};
    QTest::newRow("week mode, added time named by its day")
        << 0 << 2 << QList<TimeswitchEntry_S>{} << eight
        << "This time has no telegram and is not saved: TUE 08:00.\n\nSave the other times?"
        << QList<TimeswitchEntry_S>{};
    QTest::newRow("week mode, two added times")
        << 0 << 2 << QList<TimeswitchEntry_S>{entry(2, "06:00", "early")} << QStringList{"08:00", "21:30"}
        << "These times have no telegram and are not saved: TUE 08:00, TUE 21:30.\n\nSave the other times?"
        << QList<TimeswitchEntry_S>{entry(2, "06:00", "early")};
    // A record from elsewhere that held both plans loses the other one only on a Save.
    QTest::newRow("both plans stored")
        << 0 << 1 << QList<TimeswitchEntry_S>{entry(7, "06:00", "every"), entry(7, "07:00", "every")} << eight
        << "This time has no telegram and is not saved: MON 08:00.\n"
           "The 2 times of the day plan are not kept in week mode.\n\nSave the other times?"
        << QList<TimeswitchEntry_S>{};
    // A time whose every telegram lacks an address goes with them, as the panel keeps a time
    // only as what it sends: named beside its telegrams.
    const TimeswitchEntry_S kept = entry(1, "06:00", "Kept");
    // Light's empty address leaves Monday 07:15 with no telegram, so the question names both the
    // telegram and its time, and only Kept at Monday 06:00 is saved.
    QTest::newRow("one time, its one telegram")
        << 0 << 1 << QList{entry(1, "07:15", "Light", ""), kept} << QStringList{}
        << "This telegram has no group address (\"addr.\" is empty), so the panel cannot send it, and it is not "
           "saved: MON 07:15 \"Light\".\n"
           "This time then has no telegram left and is not saved either: MON 07:15.\n"
           "To send it, go back, choose its time and type its address under \"alter\".\n\nSave without it?"
        << QList{kept};
    QTest::newRow("one time, both its telegrams")
        << 0 << 1 << QList{entry(1, "07:15", "Light", ""), entry(1, "07:15", "Blind", ""), kept} << QStringList{}
        << "These telegrams have no group address (\"addr.\" is empty), so the panel cannot send them, and are "
           "not saved: MON 07:15 \"Light\", MON 07:15 \"Blind\".\n"
           "This time then has no telegram left and is not saved either: MON 07:15.\n"
           "To send them, go back, choose their time and type their addresses under \"alter\".\n\n"
           "Save without them?"
        << QList{kept};
    // The wording turns plural in each sentence as soon as two telegrams or two times are named.
    QTest::newRow("two times")
        << 0 << 1 << QList{entry(1, "07:15", "Light", ""), entry(2, "08:00", "Blind", ""), kept} << QStringList{}
        << "These telegrams have no group address (\"addr.\" is empty), so the panel cannot send them, and are "
           "not saved: MON 07:15 \"Light\", TUE 08:00 \"Blind\".\n"
           "These times then have no telegram left and are not saved either: MON 07:15, TUE 08:00.\n"
           "To send them, go back, choose their time and type their addresses under \"alter\".\n\n"
           "Save without them?"
        << QList{kept};
    // Only the time left with no telegram goes; the other keeps the one it can send.
    QTest::newRow("one of two times")
        << 0 << 1
        << QList{entry(1, "07:15", "Light", ""), entry(1, "07:15", "Blind", "2/0/7"), entry(2, "08:00", "Fan", "")}
        << QStringList{}
        << "These telegrams have no group address (\"addr.\" is empty), so the panel cannot send them, and are "
           "not saved: MON 07:15 \"Light\", TUE 08:00 \"Fan\".\n"
           "This time then has no telegram left and is not saved either: TUE 08:00.\n"
           "To send them, go back, choose their time and type their addresses under \"alter\".\n\n"
           "Save without them?"
        << QList{entry(1, "07:15", "Blind", "2/0/7")};
    // In day mode the telegram and its time are named without a day.
    QTest::newRow("day mode")
        << 1 << 0 << QList{entry(7, "07:15", "Light", ""), entry(7, "06:00", "Kept")} << QStringList{}
        << "This telegram has no group address (\"addr.\" is empty), so the panel cannot send it, and it is not "
           "saved: 07:15 \"Light\".\n"
           "This time then has no telegram left and is not saved either: 07:15.\n"
           "To send it, go back, choose its time and type its address under \"alter\".\n\nSave without it?"
        << QList{entry(7, "06:00", "Kept")};
}

void tst_TimeswitchEditor::okNamesTheTimesItWouldNotSave()
{
    QFETCH(int, mode);
    QFETCH(int, tab);
    QFETCH(QList<TimeswitchEntry_S>, entries);
    QFETCH(QStringList, added);
    QFETCH(QString, question);
    QFETCH(QList<TimeswitchEntry_S>, saved);
    Testing::ScriptedMessages messages;
    // The first "ok" is answered No, which goes back, and the second Yes, which saves; the
    // question's buttons read Save and Go back.
    messages.answers << Platform::Answer::No << Platform::Answer::Yes;
    TimeSwitchWidget editor;
    editor.importData(record(mode, entries));
    editor.show();
    child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(tab);
    // Each added time has no telegram, which is what the question names.
    for (const QString &time : added) {
        child<QTimeEdit>(&editor, "timeEdit")->setTime(QTime::fromString(time, QStringLiteral("hh:mm")));
        child<QPushButton>(&editor, "pushButton_add")->click();
    }

    QSignalSpy emitted(&editor, &TimeSwitchWidget::eSaveData);
    // Go back: the editor stays open with every time.
    child<QPushButton>(&editor, "pushButton_ok")->click();
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(messages.questions.first().text, question);
    QCOMPARE(messages.questions.first().buttonTexts, (QStringList{QStringLiteral("Save"), QStringLiteral("Go back")}));
    // Go back emits nothing and leaves the editor shown with all its times.
    QCOMPARE(emitted.count(), 0);
    QVERIFY(editor.isVisible());

    // Save: the times with telegrams of the mode shown.
    const DataTimeswitchStru result = okResult(editor);
    QCOMPARE(messages.questions.size(), 2);
    QCOMPARE(result.switch_mode, mode);
    QCOMPARE(result.entry_list, saved);
}

// The paths: add a blank telegram with + in the alter window; add one and rename it Hall; clear
// Light's address and choose another telegram; clear both address and name; or import one stored
// without an address. A blank added telegram is named "item 2" here, and one with neither name nor
// address is named by its place, "telegram 1".
void tst_TimeswitchEditor::okNamesTheTelegramsWithoutAnAddress_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("path"); // how the telegram without an address came in
    QTest::addColumn<QString>("named");
    QTest::addColumn<QList<TimeswitchEntry_S>>("saved");

    const TimeswitchEntry_S light = entry(1, "07:15", "Light", "1/2/3", 0, 1);
    const TimeswitchEntry_S blind = entry(1, "07:15", "Blind", "2/0/7", 4, 200);
    QTest::newRow("added with +, OK") << 0 << "add"
                                      << "MON 07:15 \"item 2\"" << QList{light, blind};
    QTest::newRow("added with +, named, update") << 0 << "add and update"
                                                 << "MON 07:15 \"Hall\"" << QList{light, blind};
    QTest::newRow("address cleared, another telegram chosen") << 0 << "clear and leave"
                                                              << "MON 07:15 \"Light\"" << QList{blind};
    QTest::newRow("address and name cleared, OK") << 0 << "clear both"
                                                  << "MON 07:15, telegram 1" << QList{blind};
    // As an older save stored it: no window touched it.
    QTest::newRow("stored without one") << 0 << "stored"
                                        << "MON 07:15 \"Stored\"" << QList{light, blind};
    QTest::newRow("day mode, added with +")
        << 1 << "add"
        << "07:15 \"item 2\""
        << QList{entry(7, "07:15", "Light", "1/2/3", 0, 1), entry(7, "07:15", "Blind", "2/0/7", 4, 200)};
}

// The panel cannot send a telegram without a group address: "ok" names each one, by its
// time and name, with the empty field and the way to give it one, as it names a time
// without telegrams. Go back keeps the editor and every telegram; Save stores the others.
void tst_TimeswitchEditor::okNamesTheTelegramsWithoutAnAddress()
{
    QFETCH(int, mode);
    QFETCH(QString, path);
    QFETCH(QString, named);
    QFETCH(QList<TimeswitchEntry_S>, saved);
    // Day-mode telegrams sit on TimeSwitchWidget::EveryDay; week mode uses Monday, which tab 1
    // shows.
    const int day = mode == 1 ? TimeSwitchWidget::EveryDay : 1;
    QList<TimeswitchEntry_S> stored{entry(day, "07:15", "Light", "1/2/3", 0, 1),
                                    entry(day, "07:15", "Blind", "2/0/7", 4, 200)};
    if (path == QLatin1String("stored"))
        stored.insert(1, entry(day, "07:15", "Stored", ""));
    Testing::ScriptedMessages messages;
    messages.answers << Platform::Answer::No << Platform::Answer::Yes;
    TimeSwitchWidget editor;
    editor.importData(record(mode, stored));
    editor.show();
    if (mode == 0)
        child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(1);

    if (path != QLatin1String("stored")) {
        // The alter window opens for the current time, Monday 07:15 or the day plan's 07:15.
        child<QPushButton>(&editor, "pushButton_time_alter")->click();
        TimeswitchAlterWidget *alter = openedWindow<TimeswitchAlterWidget>();
        QVERIFY(alter);
        auto *nodes = child<QListWidget>(alter, "listWidget_node");
        if (path.startsWith(QLatin1String("add"))) {
            child<QPushButton>(alter, "pushButton_add")->click();
            if (path == QLatin1String("add and update")) {
                // Row 2 is the newly added blank telegram; naming it Hall and updating still
                // leaves its address empty.
                nodes->setCurrentRow(2);
                child<QLineEdit>(alter, "lineEdit_name")->setText(QStringLiteral("Hall"));
                child<QPushButton>(alter, "pushButton_update")->click();
            }
        } else {
            // Light's address is cleared, then another row is chosen, and the cleared field must
            // be kept, because the question is then expected to name Light.
            nodes->setCurrentRow(0);
            child<QLineEdit>(alter, "lineEdit_addr")->clear();
            if (path == QLatin1String("clear both"))
                child<QLineEdit>(alter, "lineEdit_name")->clear();
            else
                nodes->setCurrentRow(1);
        }
        child<QPushButton>(alter, "pushButton_ok")->click();
        // The alter window accepts a telegram without an address with no notice; only the editor's
        // "ok" raises the question.
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
    }

    QSignalSpy emitted(&editor, &TimeSwitchWidget::eSaveData);
    child<QPushButton>(&editor, "pushButton_ok")->click();
    QCOMPARE(messages.questions.size(), 1);
    const Platform::Question &question = messages.questions.first();
    QCOMPARE(question.title, QStringLiteral("Time switch"));
    QCOMPARE(question.text,
             QStringLiteral("This telegram has no group address (\"addr.\" is empty), so the panel "
                            "cannot send it, and it is not saved: %1.\n"
                            "To send it, go back, choose its time and type its address under "
                            "\"alter\".\n\nSave without it?")
                 .arg(named));
    QCOMPARE(question.buttonTexts, (QStringList{QStringLiteral("Save"), QStringLiteral("Go back")}));
    QVERIFY(question.warningIcon);
    // Go back: nothing handed on, the telegram still listed under its time.
    QCOMPARE(emitted.count(), 0);
    QVERIFY(editor.isVisible());
    // Go back keeps every telegram: the preview counts the stored ones plus the one added with +,
    // and a cleared address removes no row.
    QCOMPARE(child<QListWidget>(&editor, "listWidget_telegram_show")->count(),
             int(stored.size()) + (path.startsWith(QLatin1String("add")) ? 1 : 0));

    const DataTimeswitchStru result = okResult(editor);
    QCOMPARE(messages.questions.size(), 2);
    QCOMPARE(result.switch_mode, mode);
    // After Save the entries without an address are gone: Light survives on the add paths and the
    // stored path, and Blind on every path.
    QCOMPARE(result.entry_list, saved);
}

// A time whose telegrams all lack an address goes with them; a time without telegrams is
// named beside them in the one question.
void tst_TimeswitchEditor::okNamesEmptyTimesAndTelegramsWithoutAnAddressTogether()
{
    Testing::ScriptedMessages messages;
    messages.answers << Platform::Answer::Yes;
    TimeSwitchWidget editor;
    // Monday 07:15 has only a telegram without an address and Tuesday 06:00 a valid one; Monday
    // 08:00 is then added with no telegram.
    editor.importData(record(0, {entry(1, "07:15", "Stored", ""), entry(2, "06:00", "Kept")}));
    editor.show();
    child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(1);
    child<QTimeEdit>(&editor, "timeEdit")->setTime(at("08:00"));
    child<QPushButton>(&editor, "pushButton_add")->click();

    const DataTimeswitchStru result = okResult(editor);
    // One Yes answers a single question that names the empty time first, then the telegram and the
    // time it leaves empty.
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(messages.questions.first().text,
             QStringLiteral("This time has no telegram and is not saved: MON 08:00.\n"
                            "This telegram has no group address (\"addr.\" is empty), so the panel cannot send "
                            "it, and it is not saved: MON 07:15 \"Stored\".\n"
                            "This time then has no telegram left and is not saved either: MON 07:15.\n"
                            "To send it, go back, choose its time and type its address under \"alter\".\n\n"
                            "Save without it?"));
    // Only Tuesday's Kept survives the Save.
    QCOMPARE(result.entry_list, QList<TimeswitchEntry_S>{entry(2, "06:00", "Kept")});
}

void tst_TimeswitchEditor::alterOpensForTheCurrentTimeAndItsResultComesBack()
{
    TimeSwitchWidget editor;
    editor.importData(record(0, {entry(5, "08:00", "first")}));
    // Tab 5 is Friday, whose 08:00 becomes current; the alter window opens with that day, time and
    // telegram list, and its OK hands the added telegram back, which has no address and is shown
    // by name alone.
    child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(5);
    child<QPushButton>(&editor, "pushButton_time_alter")->click();
    TimeswitchAlterWidget *alter = openedWindow<TimeswitchAlterWidget>();
    QVERIFY(alter);
    QCOMPARE(child<QComboBox>(alter, "comboBox_day")->currentText(), QStringLiteral("FRI"));
    QCOMPARE(child<QTimeEdit>(alter, "timeEdit_time")->time(), at("08:00"));
    QCOMPARE(texts(child<QListWidget>(alter, "listWidget_node")), QStringList{QStringLiteral("first")});
    child<QPushButton>(alter, "pushButton_add")->click();
    child<QPushButton>(alter, "pushButton_ok")->click();
    QCOMPARE(texts(child<QListWidget>(&editor, "listWidget_telegram_show")),
             (QStringList{QStringLiteral("first(1/1/1,1 Bit,0)"), QStringLiteral("item 1")}));

    // A tab without times offers nothing to alter.
    child<QTabWidget>(&editor, "tabWidget_week_mode")->setCurrentIndex(2);
    child<QPushButton>(&editor, "pushButton_time_alter")->click();
    // Tuesday, tab 2, has no time, so the button opens no alter window.
    QVERIFY(openedWindows<TimeswitchAlterWidget>().isEmpty());
}

// Creates the application the widgets need and runs every test slot of the class with its data
// rows.
QTEST_MAIN(tst_TimeswitchEditor)
#include "tst_timeswitcheditor.moc"
