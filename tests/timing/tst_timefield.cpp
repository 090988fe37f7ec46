/*
 * Drives the time fields of several real windows with QtTest. Each data row names a window, and
 * open() builds that window with a known plan or list and returns an Opened bundle of callbacks.
 * The tests then call field, click, leave, ok and stored in that order and compare the results.
 * Messages the windows show are recorded by the ScriptedMessages object made in init(), so a test
 * counts them and reads their text. Windows built by open() are kept in m_windows and deleted
 * after every row. The later tests put a lone TimeField into a local window to check typing,
 * framing, arrows and Tab without any surrounding window logic.
 */
#include "timingtesting.h"

#include "../general/generaltesting.h"
#include "scriptedseams.h"

#include "fields/fieldhint.h"
#include "fields/fieldmark.h"
#include "general/generalsettingwid_knx.h"
#include "timing/onekeytablewidget.h"
#include "timing/scenetimemodel.h"
#include "timing/settimedialog.h"
#include "timing/timefield.h"
#include "timing/timeswitchalterwidget.h"
#include "timing/timeswitchwidget.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using namespace TimingTesting;

namespace {

// One shared panel description, passed both to the new project settings and to the KNX settings
// window in openTimeTable so that the two agree.
const Panel_S knx = GeneralTesting::panel(0, 320, 240);

// Renders a plan as space-separated "HH:mm-HH:mm" periods, e.g. a split plan gives "06:00-07:29
// 07:30-17:59", the form of the data tables' stored column; an empty plan gives an empty string.
QString plainText(const QList<TimeInfo> &plan)
{
    QStringList periods;
    for (const TimeInfo &p : plan)
        periods << p.startTime.toString(QStringLiteral("HH:mm")) + QLatin1Char('-')
                + p.endTime.toString(QStringLiteral("HH:mm"));
    return periods.join(QLatin1Char(' '));
}

// Collects each row's text in row order, so the Monday list of the time switch can be compared as
// one joined string.
QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// Where a click lands to put the cursor at a position of the field's text, as a user's click
// into the hours or the minutes does.
QPoint pointAt(QLineEdit *edit, int position)
{
    // Scans the field's width along its vertical middle and returns the first x whose cursor
    // position matches; a null point comes back only when no x matched, which clickInto turns into
    // a failure.
    for (int x = 0; x < edit->width(); ++x) {
        const QPoint point(x, edit->height() / 2);
        if (edit->cursorPositionAt(point) == position)
            return point;
    }
    return {};
}

// A time field of the program in the window an installer finds it in.
struct Opened
{
    // Guarded, so a test can check after ok() whether the window still exists and is visible.
    QPointer<QWidget> window;
    // The field; a table's cell editor only while it is open.
    std::function<TimeField *()> field;
    // One click at the point where the hours or the minutes are shown.
    std::function<void(const char *part)> click;
    // Takes the focus from the field, as the installer goes on in the window.
    std::function<void()> leave;
    // What takes the field's time: the window's OK, or "add" and "update" of the time switch.
    std::function<void()> ok;
    // What the window keeps or has handed over, as text.
    std::function<QString()> stored;
};

} // namespace

// The time fields of the scene time and the time switch: a time typed after one click or
// after the focus comes is taken whole, and a text that is no time is kept, framed and
// refused by name. Each row opens the real window around its field.
class tst_TimeField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeTypedAfterOneClickIsTakenWhole_data();
    void timeTypedAfterOneClickIsTakenWhole();
    void textThatIsNoTimeIsKeptFramedAndRefusedByName_data();
    void textThatIsNoTimeIsKeptFramedAndRefusedByName();
    void frameComesAtOnceForWhatCanBecomeNoTime_data();
    void frameComesAtOnceForWhatCanBecomeNoTime();
    void typedTextOutlivesWhatQtWouldWriteOverIt_data();
    void typedTextOutlivesWhatQtWouldWriteOverIt();
    void arrowsStepThePartClickedOrTheHoursAfterTab();
    void arrowsOnARefusedTextBringBackATimeOfTheRange_data();
    void arrowsOnARefusedTextBringBackATimeOfTheRange();

private:
    // Picks the builder by the data row's "where" text; an unknown text ends the run.
    Opened open(const QByteArray &where);
    Opened openSplitDialog();
    Opened openTimeTable(bool leaveForAnotherCell);
    Opened openTimeSwitch(const QByteArray &button);
    Opened openTimePoint();
    // Shows a window and waits until it is active, because QTest key clicks only reach a focus
    // widget of an active window.
    static void show(QWidget *window);
    static void clickInto(TimeField *field, const char *part);
    // Fills field and click from one fixed widget; both lambdas capture a QPointer, so they yield
    // null once the field is gone.
    static void setField(Opened &opened, TimeField *field);
    // A field on its own in a window, at 12:00, taking 06:00 to 17:59.
    static TimeField *openLoneField(QWidget &window);

    // Made anew in init() for each row, so message counts always start at zero.
    std::unique_ptr<Testing::ScriptedMessages> m_messages;
    // Windows built by the builders; a QPointer turns null if its window is already destroyed, so
    // cleanup never deletes a window twice.
    QList<QPointer<QWidget>> m_windows;
};

void tst_TimeField::init()
{
    m_messages = std::make_unique<Testing::ScriptedMessages>();
}

void tst_TimeField::cleanup()
{
    // Deleting a null QPointer does nothing, which covers windows that went away during the test.
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        delete window;
    m_windows.clear();
    closeAllWindows();
    // The recorder is dropped last, after every window that might still show a message is gone.
    m_messages.reset();
}

void tst_TimeField::show(QWidget *window)
{
    window->show();
    // QVERIFY inside a void helper records the failure and returns from the helper; the calling
    // test is then marked failed.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_TimeField::clickInto(TimeField *field, const char *part)
{
    // The TimeField holds a QLineEdit child; clicks go to that child so the cursor lands where a
    // user's click would put it.
    auto *edit = field->findChild<QLineEdit *>();
    // "12:00": position 1 lies in the hours, 4 in the minutes.
    const QPoint point = pointAt(edit, qstrcmp(part, "hours") == 0 ? 1 : 4);
    QVERIFY(!point.isNull());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, point);
}

TimeField *tst_TimeField::openLoneField(QWidget &window)
{
    auto *field = new TimeField(at("12:00"), &window);
    // The range 06:00 to 17:59 around 12:00 gives the arrow tests room both ways and makes 05:00
    // and 19:30 fall outside it.
    field->setTimeRange(at("06:00"), at("17:59"));
    // A fixed size gives pointAt a known width to scan; y 40 keeps the field clear of a QLineEdit
    // the tests add, which sits at the window's origin.
    field->setGeometry(0, 40, 100, 30);
    window.show();
    QApplication::setActiveWindow(&window);
    // A helper that returns a pointer cannot use QVERIFY, so a failed activation only warns; the
    // callers' isActiveWindow checks then fail.
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the window did not become active");
    return field;
}

void tst_TimeField::setField(Opened &opened, TimeField *field)
{
    // The QPointer makes field() return null once the field is deleted, so tests can ask after
    // leave() whether the field is still there.
    opened.field = [field = QPointer<TimeField>(field)] { return field.data(); };
    opened.click = [field = QPointer<TimeField>(field)](const char *part) { clickInto(field, part); };
}

Opened tst_TimeField::openSplitDialog()
{
    auto *dialog = new SetTimeDialog;
    m_windows << dialog;
    // One period 06:00-17:59 to start with: typing 07:30 as the start of row 1 splits it into
    // 06:00-07:29 and 07:30-17:59, the result the data rows expect.
    dialog->setTimeInfo(period("06:00", "17:59", 1, "day"));
    show(dialog);
    Opened opened;
    opened.window = dialog;
    setField(opened, dialog->findChild<TimeField *>(QStringLiteral("row1_start")));
    // Clicking the scene name of the same row is what takes the focus away from the time field.
    auto *elsewhere = dialog->findChild<QLineEdit *>(QStringLiteral("row1_sceneName"));
    opened.leave = [elsewhere] { QTest::mouseClick(elsewhere, Qt::LeftButton); };
    opened.ok = [dialog] { dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click(); };
    opened.stored = [dialog] { return plainText(*dialog->resultList()); };
    return opened;
}

Opened tst_TimeField::openTimeTable(bool leaveForAnotherCell)
{
    General_S setting = GeneralTesting::newProjectSettings(knx);
    setting.onekey.enable = 1;
    // Three periods cover the day; the edited cell is the start of the second (08:00), so 07:30
    // moves the first period's end to 07:29, while 19:00 lies after that period and is refused.
    setting.scene_time_list = {period("00:00", "07:59", 1, "night"), period("08:00", "17:59", 2, "day"),
                               period("18:00", "23:59", 3, "evening")};
    auto *window = new GeneralSettingWid_knx(nullptr, knx);
    m_windows << window;
    window->importParameter(setting);
    show(window);
    // The scene time page is made current so the table is shown and clicks on its cells reach it.
    window->pageList()->setCurrentItem(window->m_sceneTimeItem);
    OneKeyTableWidget *table = window->findChild<OneKeyTableWidget *>();
    // Shared with the save handler so stored() reads what eSaveParameter handed over; it starts as
    // the imported list, so a refused save leaves it equal to the text read before.
    auto saved = std::make_shared<QList<TimeInfo>>(setting.scene_time_list);
    connect(window, &GeneralConfig::eSaveParameter, window,
            [saved](const General_S &result) { *saved = result.scene_time_list; });
    // Row 1, the 08:00-17:59 period, in the start column: the cell whose editor the tests type
    // into.
    const QModelIndex cell = table->model()->index(1, SceneTimeModel::StartColumn);
    Opened opened;
    opened.window = window;
    // The cell holds a TimeField only while its editor is open; at any other time this returns
    // null.
    opened.field = [table, cell] { return qobject_cast<TimeField *>(table->indexWidget(cell)); };
    // The click lands on the cell, which opens its editor there, or into the editor open.
    opened.click = [table, cell, field = opened.field](const char *part) {
        if (TimeField *open = field()) {
            clickInto(open, part);
            return;
        }
        // No editor is open yet, so the click goes to the cell's place in the viewport, at an x
        // inside the hours or the minutes, and opens the editor there.
        const QRect shown = table->visualRect(cell);
        const int x = shown.left() + (qstrcmp(part, "hours") == 0 ? 8 : 28);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, shown.center().y()));
    };
    if (leaveForAnotherCell) {
        // Opening the scene name editor of row 0 moves to another cell; the deferred deletes run
        // next so a closed time editor is destroyed before field() is asked again.
        opened.leave = [table] {
            QVERIFY(cellEditor<QLineEdit>(table, 0, SceneTimeModel::SceneNameColumn));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
    } else {
        // Without another cell, the focus goes to the page list with a mouse reason, as a click
        // there would give.
        opened.leave = [window] { window->pageList()->setFocus(Qt::MouseFocusReason); };
    }
    opened.ok = [window] { window->okButton()->click(); };
    opened.stored = [saved] { return plainText(*saved); };
    return opened;
}

Opened tst_TimeField::openTimeSwitch(const QByteArray &button)
{
    auto *editor = new TimeSwitchWidget;
    m_windows << editor;
    DataTimeswitchStru data;
    data.entry_list = {
        TimeswitchEntry_S{1, QStringLiteral("08:00"), QStringLiteral("Light"), QStringLiteral("1/1/1"), 0, 1, 1}};
    editor->importData(data);
    editor->findChild<QTabWidget *>(QStringLiteral("tabWidget_week_mode"))->setCurrentIndex(1);
    show(editor);
    auto *monday = editor->findChild<QListWidget *>(QStringLiteral("listWidget_mon"));
    // The single 08:00 entry is selected so "update" has an entry to replace: 07:30 then stands
    // alone, while "add" puts it beside 08:00.
    monday->setCurrentRow(0);
    // Shared with the handler, it holds the send times of every entry eSaveData hands out, joined
    // by spaces; it stays empty until that signal comes.
    auto emitted = std::make_shared<QString>();
    connect(editor, &TimeSwitchWidget::eSaveData, editor, [emitted](DataTimeswitchStru *result) {
        QStringList times;
        for (const TimeswitchEntry_S &entry : result->entry_list)
            times << entry.send_time;
        *emitted = times.join(QLatin1Char(' '));
    });
    Opened opened;
    opened.window = editor;
    setField(opened, editor->findChild<TimeField *>(QStringLiteral("timeEdit")));
    opened.leave = [monday] { monday->setFocus(Qt::MouseFocusReason); };
    const QString name = QStringLiteral("pushButton_") + QString::fromLatin1(button);
    opened.ok = [editor, name] { editor->findChild<QPushButton *>(name)->click(); };
    // For "ok" the emitted entries count; for "add" and "update" it is what the Monday list shows
    // afterwards.
    if (button == "ok")
        opened.stored = [emitted] { return *emitted; };
    else
        opened.stored = [monday] { return texts(monday).join(QLatin1Char(' ')); };
    return opened;
}

Opened tst_TimeField::openTimePoint()
{
    auto *editor = new TimeswitchAlterWidget;
    m_windows << editor;
    // The time point starts at 08:30; the row expecting 08:30 after typing 07:30 relies on this
    // value.
    editor->importData(1, QStringLiteral("08:30"), {TimeswitchDataNode{QStringLiteral("Light"), QString(), 0, 1, 1}});
    auto emitted = std::make_shared<QString>();
    connect(editor, &TimeswitchAlterWidget::eSavePara, editor,
            [emitted](int, const QString &time, const QList<TimeswitchDataNode> &) { *emitted = time; });
    show(editor);
    Opened opened;
    opened.window = editor;
    setField(opened, editor->findChild<TimeField *>(QStringLiteral("timeEdit_time")));
    // Nothing needs to be left: this field only shows its time.
    opened.leave = [] {};
    opened.ok = [editor] { editor->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click(); };
    opened.stored = [emitted] { return *emitted; };
    return opened;
}

Opened tst_TimeField::open(const QByteArray &where)
{
    if (where == "split dialog")
        return openSplitDialog();
    if (where == "time table")
        return openTimeTable(false);
    if (where == "time table, another cell chosen")
        return openTimeTable(true);
    if (where.startsWith("time switch, "))
        return openTimeSwitch(where.mid(int(qstrlen("time switch, "))));
    if (where == "time point")
        return openTimePoint();
    // qFatal ends the whole run, so a misspelt row name cannot pass silently.
    qFatal("no such window: %s", where.constData());
}

void tst_TimeField::timeTypedAfterOneClickIsTakenWhole_data()
{
    QTest::addColumn<QByteArray>("where");
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");

    const QString split = QStringLiteral("06:00-07:29 07:30-17:59");
    QTest::newRow("split dialog, minutes") << QByteArray("split dialog") << QByteArray("minutes") << 1 << "07:30"
                                           << "07:30" << split;
    QTest::newRow("split dialog, hours") << QByteArray("split dialog") << QByteArray("hours") << 1 << "07:30"
                                         << "07:30" << split;
    QTest::newRow("split dialog, one hour digit") << QByteArray("split dialog") << QByteArray("minutes") << 1 << "7:30"
                                                  << "07:30" << split;
    QTest::newRow("split dialog, second click") << QByteArray("split dialog") << QByteArray("minutes") << 2 << "07:30"
                                                << "07:30" << split;
    // The middle period's start moved to 07:30, with the first period's end following to 07:29 and
    // the last period untouched.
    const QString table = QStringLiteral("00:00-07:29 07:30-17:59 18:00-23:59");
    QTest::newRow("time table, minutes") << QByteArray("time table") << QByteArray("minutes") << 1 << "07:30"
                                         << "07:30" << table;
    QTest::newRow("time table, second click") << QByteArray("time table") << QByteArray("hours") << 2 << "07:30"
                                              << "07:30" << table;
    QTest::newRow("time switch, add") << QByteArray("time switch, add") << QByteArray("minutes") << 1 << "07:30"
                                      << "07:30"
                                      << "07:30 08:00";
    QTest::newRow("time switch, update") << QByteArray("time switch, update") << QByteArray("minutes") << 1 << "07:30"
                                         << "07:30"
                                         << "07:30";
    // The time point editor shows its time only: a click and keys change nothing.
    QTest::newRow("time point, shown only") << QByteArray("time point") << QByteArray("minutes") << 1 << "07:30"
                                            << "08:30"
                                            << "08:30";
}

void tst_TimeField::timeTypedAfterOneClickIsTakenWhole()
{
    QFETCH(QByteArray, where);
    QFETCH(QByteArray, part);
    QFETCH(int, clicks);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    const Opened opened = open(where);
    // Leaving first means the clicks that follow bring the focus, as an installer's first click
    // into the field does.
    opened.leave();
    for (int click = 0; click < clicks; ++click)
        opened.click(part.constData());
    TimeField *field = opened.field();
    QVERIFY(field);
    // The spy starts after the clicks, so only the reports caused by typing are checked.
    QSignalSpy changed(field, &TimeField::timeChanged);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), shown);
    // Only the whole time is reported: no hour on its own, no time half typed.
    for (const QList<QVariant> &report : std::as_const(changed))
        QCOMPARE(report.first().toTime(), at(shown.toLatin1().constData()));
    // Leaving before ok is the installer's order; ok must then raise no message at all.
    opened.leave();
    opened.ok();
    // On failure the last shown message is printed, naming what was refused.
    QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
    QCOMPARE(opened.stored(), stored);
}

void tst_TimeField::textThatIsNoTimeIsKeptFramedAndRefusedByName_data()
{
    QTest::addColumn<QByteArray>("where");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // the first line of the message

    const QString split = QStringLiteral("\"start time, row 2\"");
    QTest::newRow("split dialog, letter")
        << QByteArray("split dialog") << "7:3x" << split + QStringLiteral(": \"7:3x\" is not accepted.");
    QTest::newRow("split dialog, hour 25")
        << QByteArray("split dialog") << "25:00" << split + QStringLiteral(": \"25:00\" is not accepted.");
    QTest::newRow("split dialog, before the period")
        << QByteArray("split dialog") << "05:00" << split + QStringLiteral(": \"05:00\" is not accepted.");
    QTest::newRow("split dialog, emptied") << QByteArray("split dialog") << "" << split + QStringLiteral(" is empty.");
    const QString table = QStringLiteral("Scene time > \"start time, row 2\"");
    QTest::newRow("time table, letter") << QByteArray("time table") << "7:3x"
                                        << table + QStringLiteral(": \"7:3x\" is not accepted.");
    QTest::newRow("time table, after the period")
        << QByteArray("time table") << "19:00" << table + QStringLiteral(": \"19:00\" is not accepted.");
    QTest::newRow("time table, another cell chosen") << QByteArray("time table, another cell chosen") << "25:00"
                                                     << table + QStringLiteral(": \"25:00\" is not accepted.");
    const QString timeSwitch = QStringLiteral("\"Time\": \"25:00\" is not accepted.");
    QTest::newRow("time switch, add") << QByteArray("time switch, add") << "25:00" << timeSwitch;
    QTest::newRow("time switch, update") << QByteArray("time switch, update") << "25:00" << timeSwitch;
    QTest::newRow("time switch, ok") << QByteArray("time switch, ok") << "25:00" << timeSwitch;
}

void tst_TimeField::textThatIsNoTimeIsKeptFramedAndRefusedByName()
{
    QFETCH(QByteArray, where);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    const Opened opened = open(where);
    // Read before any edit, so the refusal can be shown to change nothing.
    const QString before = opened.stored();
    opened.click("minutes");
    TimeField *field = opened.field();
    QVERIFY(field);
    // The emptied row clears the field with Delete instead of typing, which leads to the "is
    // empty" refusal.
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, typed);
    opened.leave();
    // The table's editor may already be closed once left, so its text and frame are checked only
    // while it is open.
    if (TimeField *left = opened.field()) {
        QCOMPARE(left->text(), typed);
        QVERIFY(FieldMark::isSet(left));
    }

    opened.ok();
    // Exactly one message: the refusal raised by ok.
    QCOMPARE(m_messages->shown.size(), 1);
    const Testing::ShownMessage &message = m_messages->shown.first();
    QCOMPARE(message.title, QStringLiteral("Time not accepted"));
    // Only the first line is compared: it names the field, in the table with its page before it,
    // then quotes the text or says it is empty.
    QCOMPARE(message.text.section(QLatin1Char('\n'), 0, 0), refusal);
    QVERIFY2(message.text.contains(QStringLiteral("as hours and minutes (hh:mm).")), qPrintable(message.text));
    QCOMPARE(opened.stored(), before);
    QVERIFY(opened.window && opened.window->isVisible());
    // The focus is in the field, which holds the text as typed.
    auto *focused = qobject_cast<TimeField *>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->text(), typed);
    QVERIFY(FieldMark::isSet(focused));

    // Put right, the same action takes it.
    focused->selectAll();
    QTest::keyClicks(focused, QStringLiteral("09:15"));
    opened.ok();
    // Still one message: the corrected time is taken without another refusal.
    QVERIFY2(m_messages->shown.size() == 1, qPrintable(m_messages->lastText()));
    QVERIFY(!FieldMark::isSet(focused));
    QVERIFY(opened.stored() != before);
    // The time switch's "ok" takes the times in the list; the field is what "add" takes.
    if (where != "time switch, ok")
        QVERIFY2(opened.stored().contains(QStringLiteral("09:15")), qPrintable(opened.stored()));
}

void tst_TimeField::frameComesAtOnceForWhatCanBecomeNoTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("framedAtOnce");
    QTest::newRow("letter") << "7:3x" << true;
    QTest::newRow("hour 25") << "25" << true;
    QTest::newRow("minute 60") << "7:60" << true;
    QTest::newRow("three minute digits") << "7:300" << true;
    // The rows marked false can still become a time by more typing, or are whole times outside
    // 06:00 to 17:59; the last checks of the test show them framed once the field is left.
    QTest::newRow("unfinished") << "7:3" << false;
    QTest::newRow("outside the range") << "05:00" << false;
    QTest::newRow("emptied") << "" << false;
}

// A text no typing on can make a time is framed at the key; one still being typed, or a
// whole time the range does not take, once the field is left.
void tst_TimeField::frameComesAtOnceForWhatCanBecomeNoTime()
{
    QFETCH(QString, typed);
    QFETCH(bool, framedAtOnce);
    QWidget window;
    auto *elsewhere = new QLineEdit(&window);
    TimeField *field = openLoneField(window);
    QVERIFY(field->isActiveWindow());
    clickInto(field, "minutes");
    // Delete comes before the typing, so the emptied row ends with an empty field and the other
    // rows type after it.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, typed);
    QCOMPARE(FieldMark::isSet(field), framedAtOnce);
    // The rule shows beside the field with the frame, as at every other field.
    const FieldHint *hint = FieldHint::of(field);
    // A missing hint counts as not shown, so a row without a frame passes with a null hint.
    QCOMPARE(hint && hint->isVisible(), framedAtOnce);
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QCOMPARE(field->text(), typed);
    // Every row is framed after leaving, whether at once or not, and its text stays as typed.
    QVERIFY(FieldMark::isSet(field));
}

void tst_TimeField::typedTextOutlivesWhatQtWouldWriteOverIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("what");
    // Each of the four texts meets each of the three events, 12 rows in all.
    for (const char *typed : {"7:3x", "25:00", "05:00", "7:3"}) {
        for (const char *what : {"Return", "another window active", "hidden and shown"})
            QTest::addRow("%s, %s", typed, what) << QString::fromLatin1(typed) << QString::fromLatin1(what);
    }
}

void tst_TimeField::typedTextOutlivesWhatQtWouldWriteOverIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, what);
    QWidget window;
    TimeField *field = openLoneField(window);
    QVERIFY(field->isActiveWindow());
    // Must stay empty: neither the texts nor the events may report a time.
    QSignalSpy changed(field, &TimeField::timeChanged);
    clickInto(field, "minutes");
    QTest::keyClicks(field, typed);
    if (what == QLatin1String("Return")) {
        QTest::keyClick(field, Qt::Key_Return);
    } else if (what == QLatin1String("another window active")) {
        // As when a message box opens over the window.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!field->isActiveWindow());
    } else {
        // Hiding and showing again is the third event the typed text must survive.
        field->hide();
        field->show();
    }
    QCOMPARE(field->text(), typed);
    // The field's time stays at the loaded 12:00 while its text is not taken.
    QCOMPARE(field->time(), at("12:00"));
    QVERIFY(changed.isEmpty());
    QVERIFY(FieldMark::isSet(field));
}

// The arrows step the part the click went into, or the hours when the focus came by Tab,
// and the whole time stays selected: typed on, it is replaced.
void tst_TimeField::arrowsStepThePartClickedOrTheHoursAfterTab()
{
    QWidget window;
    auto *before = new QLineEdit(&window);
    TimeField *field = openLoneField(window);
    QVERIFY(field->isActiveWindow());

    // Two Up presses in the minutes step 12:00 to 12:02.
    clickInto(field, "minutes");
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->time(), at("12:02"));
    // Down in the hours then goes from 12:02 to 11:02, keeping the minutes.
    clickInto(field, "hours");
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(field->time(), at("11:02"));
    QCOMPARE(field->findChild<QLineEdit *>()->selectedText(), QStringLiteral("11:02"));

    // Coming from the line edit before it by Tab, the field gets the focus with the whole time
    // selected.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->findChild<QLineEdit *>()->selectedText(), QStringLiteral("11:02"));
    // After Tab the hours are stepped: 11:02 becomes 12:02.
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->time(), at("12:02"));
    // Typing on the selection replaces it, and 7:05 is taken as 07:05.
    QTest::keyClicks(field, QStringLiteral("7:05"));
    QCOMPARE(field->time(), at("07:05"));
    // Tab leaves the field; it does not go on to the minutes.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("07:05"));
}

void tst_TimeField::arrowsOnARefusedTextBringBackATimeOfTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // Up before the range gives the range's start, after it gives the range's end, and on a text
    // that is no time it gives back the last time taken, the field's 12:00.
    QTest::newRow("before the range") << "05:00"
                                      << "06:00";
    QTest::newRow("after the range") << "19:30"
                                     << "17:59";
    QTest::newRow("no time") << "7:3x"
                             << "12:00";
}

void tst_TimeField::arrowsOnARefusedTextBringBackATimeOfTheRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QWidget window;
    TimeField *field = openLoneField(window);
    QVERIFY(field->isActiveWindow());
    clickInto(field, "minutes");
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->text(), after);
    QCOMPARE(field->time(), at(after.toLatin1().constData()));
    // Stepping back into the range also removes the frame.
    QVERIFY(!FieldMark::isSet(field));
}

QTEST_MAIN(tst_TimeField)
#include "tst_timefield.moc"
