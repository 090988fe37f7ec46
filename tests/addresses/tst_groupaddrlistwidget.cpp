/*
 * Exercises the group address list widget through its dock, its context menu, its entry forms, its
 * drag, and its import and export windows. Real dialogs are replaced by the fixture's window
 * helpers and the scripted message and file dialog seams. Each test builds its own list on a knx
 * or rs485 panel and acts through public slots or simulated input. It then compares rowTexts, the
 * "addr;length;name" strings on screen, with addrDataList, the stored records. cleanup closes
 * whatever windows a test leaves open, so forms from one test are never found by the next.
 */
#include "addressfixture.h"

#include "model/languagecode.h"

#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistaddwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "addresses/importaddrleader.h"
#include "scriptedseams.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

using namespace AddressFixture;

namespace {

// A list whose drags end at once with the drop refused, recording what they carried.
class DraggingList : public GroupAddrListWidget
{
public:
    using GroupAddrListWidget::GroupAddrListWidget;
    // Mime text of each drag the list started, in order; its size counts drags, which is how a
    // second drag from the same press would show up.
    QStringList dragged;
    // Pixmap set on each drag, kept parallel to dragged so the first picture belongs to the first
    // text.
    QList<QPixmap> pictures;

protected:
    // Records the drag instead of running it and answers Qt::IgnoreAction, a refused drop; the
    // drag test relies on that answer to check the row is not removed after the drop.
    Qt::DropAction execDrag(QDrag *drag) override
    {
        dragged << drag->mimeData()->text();
        pictures << drag->pixmap();
        return Qt::IgnoreAction;
    }
};

// Formats each stored record as addr|length|name, the same field order as rowTexts but with '|' so
// rows and records can't be confused in a failed compare. The brace lists elsewhere give
// GroupAddrData as {addr, name, length}, so this string reorders the fields.
QStringList recorded(const GroupAddrListWidget &list)
{
    QStringList rows;
    for (const GroupAddrData &data : list.addrDataList())
        rows << data.addr + QLatin1Char('|') + data.length + QLatin1Char('|') + data.name;
    return rows;
}

// Centre of a row's visual rect in viewport coordinates, the point QTest mouse events sent to
// viewport() use; it only means something once the list is shown and laid out.
QPoint rowCentre(GroupAddrListWidget &list, int row)
{
    return list.visualRect(list.model()->index(row, 0)).center();
}

// The entry form the list's context menu entry opens for its first row ("Add" or "Edit").
QPointer<GroupAddrListAddWidget> openEntryForm(GroupAddrListWidget &list, const QString &entry)
{
    // Row 0 is made current first so that Edit has a row to work on; Add ignores it.
    list.setCurrentRow(0);
    // createContextMenu(true) gives the menu for a click on a row, which is the only one with
    // Edit; the menu is deleted on return, after its action has run.
    std::unique_ptr<QMenu> menu(list.createContextMenu(entry == QLatin1String("Edit")));
    // Every action whose text matches is triggered; the form it opens is then found among the open
    // windows, and a QPointer lets callers see whether it was later deleted.
    for (QAction *action : menu->actions()) {
        if (action->text() == entry)
            action->trigger();
    }
    return openWindow<GroupAddrListAddWidget>();
}

// The form just opened by the list, filled in and confirmed.
void confirmForm(const QString &addr, const QString &name)
{
    // Takes the form the fixture finds open, so callers must have opened exactly the form they
    // mean to confirm.
    GroupAddrListAddWidget *form = openWindow<GroupAddrListAddWidget>();
    QVERIFY(form);
    form->findChild<QLineEdit *>(QStringLiteral("lineEdit_addr"))->setText(addr);
    form->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(name);
    form->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    // OK may close the form with deleteLater; flushing makes that deletion happen before the
    // caller checks the list.
    flushDeletes();
}

} // namespace

// Test class whose slots QtTest runs in declaration order, each slot paired with an optional _data
// table that supplies its rows; the one temporary directory is shared by all tests, so each names
// its files apart.
class tst_GroupAddrListWidget : public QObject
{
    Q_OBJECT

private slots:
    // Run by QtTest after every test function and every data row.
    void cleanup();
    void operationsKeepRowsAndRecordsInStep_data();
    void operationsKeepRowsAndRecordsInStep();
    void rs485RowsHaveNoLength();
    void menuEntriesFollowTheFamily_data();
    void menuEntriesFollowTheFamily();
    void dragCarriesTheRowTextOncePerPress();
    void dragPictureWrapsLongNamesAndCutsBelow34Pixels();
    void editFormRewritesTheRowItWasOpenedFor();
    void editKeepsALengthOutsideTheSix();
    void formRefusesAnAddressAnotherRowHolds_data();
    void formRefusesAnAddressAnotherRowHolds();
    void escapeInTheFormCancelsIt_data();
    void escapeInTheFormCancelsIt();
    void keysAndDoubleClickOpenTheForms();
    void entryFormsCloseWhenTheListHides();
    void clearAsksFirstSayingHowManyAddressesGo_data();
    void clearAsksFirstSayingHowManyAddressesGo();
    void importReplacesTheListOrLeavesItWithOneMessage();
    void refusedFileLeavesTheListAsItWas_data();
    void refusedFileLeavesTheListAsItWas();
    void fileNotInUtf8IsShownInTheChosenEncodingFirst_data();
    void fileNotInUtf8IsShownInTheChosenEncodingFirst();
    void escapeInTheImportWindowCancelsIt_data();
    void escapeInTheImportWindowCancelsIt();
    void exportWritesTheRowsOrNamesTheFailure();

private:
    // Created once for the whole run; files written by one test stay for later ones, which is why
    // file names differ between tests.
    QTemporaryDir m_dir;
};

void tst_GroupAddrListWidget::cleanup()
{
    closeAll();
}

// Columns are a comma-separated script of steps, the rows expected on screen, the expected current
// row (-1 for none) and the stored records.
void tst_GroupAddrListWidget::operationsKeepRowsAndRecordsInStep_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("records"); // addr|length|name

    // One add shows the row, records it and makes it current, so current is 0.
    QTest::newRow("accepted address")
        << "add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0 << QStringList{"1/2/3|1 Bit|n"};
    // A second add of a held address is dropped without adding a row or a record.
    QTest::newRow("same address twice") << "add 1/2/3, add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0
                                        << QStringList{"1/2/3|1 Bit|n"};
    // "add -" is turned into an empty address by the body; it is refused, leaving no row and no
    // current row.
    QTest::newRow("empty address") << "add -" << QStringList() << -1 << QStringList();
    // Addresses are compared as text: 1/2/03 differs from 1/2/3, so both rows stay and the newer
    // one, row 1, is current.
    QTest::newRow("leading zero counts as another address")
        << "add 1/2/3, add 1/2/03" << QStringList{"1/2/3;1 Bit;n", "1/2/03;1 Bit;n"} << 1
        << QStringList{"1/2/3|1 Bit|n", "1/2/03|1 Bit|n"};
    QTest::newRow("deleted address can be added again")
        << "add 1/2/3, delete, add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0 << QStringList{"1/2/3|1 Bit|n"};
    // Rows 1/2/3, 1/2/4, 1/2/5; selecting 1 and deleting removes 1/2/4 from both screen and
    // records, and 1/2/5 becomes row 1 and current.
    QTest::newRow("delete takes the current row and its record")
        << "add 1/2/3, add 1/2/4, add 1/2/5, select 1, delete" << QStringList{"1/2/3;1 Bit;n", "1/2/5;1 Bit;n"} << 1
        << QStringList{"1/2/3|1 Bit|n", "1/2/5|1 Bit|n"};
    // Trace: add 1/2/3 (row 0, current); edit rewrites it to 1/2/4, 2 Byte, e; add 1/2/4 is
    // refused as held; add 1/2/3 is accepted because the edit freed it, and it becomes current row
    // 1.
    QTest::newRow("edited address is recorded")
        << "add 1/2/3, edit 1/2/4, add 1/2/4, add 1/2/3" << QStringList{"1/2/4;2 Byte;e", "1/2/3;1 Bit;n"} << 1
        << QStringList{"1/2/4|2 Byte|e", "1/2/3|1 Bit|n"};
    // With no current row, edit has nothing to rewrite and nothing changes.
    QTest::newRow("edit without current row") << "add 1/2/3, select -1, edit 1/2/4" << QStringList{"1/2/3;1 Bit;n"}
                                              << -1 << QStringList{"1/2/3|1 Bit|n"};
    // Clear empties the records too, so after reloading the same panel 1/2/3 is accepted again.
    QTest::newRow("clear forgets the addresses")
        << "add 1/2/3, clear, same panel, add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0 << QStringList{"1/2/3|1 Bit|n"};
    // Hiding removes the rows and the current row but keeps the records; showing again does not
    // bring rows back by itself.
    QTest::newRow("hidden list keeps its addresses")
        << "add 1/2/3, add 1/2/4, hide, show" << QStringList() << -1 << QStringList{"1/2/3|1 Bit|n", "1/2/4|1 Bit|n"};
    // Setting the same panel again rebuilds the rows from the kept records, with no row current.
    QTest::newRow("same panel brings them back")
        << "add 1/2/3, add 1/2/4, hide, show, same panel" << QStringList{"1/2/3;1 Bit;n", "1/2/4;1 Bit;n"} << -1
        << QStringList{"1/2/3|1 Bit|n", "1/2/4|1 Bit|n"};
    // A different panel starts with neither rows nor records.
    QTest::newRow("other panel starts empty") << "add 1/2/3, other panel" << QStringList() << -1 << QStringList();
    QTest::newRow("other panel accepts old addresses")
        << "add 1/2/3, other panel, add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0 << QStringList{"1/2/3|1 Bit|n"};
    // sSetAddrDataList replaces rows and records wholesale and, unlike add, keeps duplicate
    // addresses; no row is made current.
    QTest::newRow("import replaces, duplicates kept")
        << "add 1/2/3, import" << QStringList{"4/5/6;1 Byte;a", "4/5/6;1 Byte;a"} << -1
        << QStringList{"4/5/6|1 Byte|a", "4/5/6|1 Byte|a"};
}

// Rows on screen and the recorded addresses change together; only hiding the list (a
// closed project) removes rows and keeps the records.
void tst_GroupAddrListWidget::operationsKeepRowsAndRecordsInStep()
{
    // Fetch names and types must match the columns added in the _data function.
    QFETCH(QString, script);
    QFETCH(QStringList, rows);
    QFETCH(int, current);
    QFETCH(QStringList, records);

    // Clear asks first; here it is always answered Yes.
    Testing::ScriptedMessages messages;
    // Clear asks first; with no queued answers every question gets Yes.
    messages.defaultAnswer = Platform::Answer::Yes;
    const Panel_S panel = knx();
    // The dock is given the panel's address, so panel must outlive dock.
    GroupAddrDockWidget dock(nullptr, &panel);
    dock.setPanel(panel);
    // The list is made visible before any step, so adds appear as rows and the hide step has
    // something to remove.
    dock.setListVisible(true);
    GroupAddrListWidget *list = dock.listWidget();
    // Steps are separated by ", " exactly; a step with a different separator would reach QFAIL.
    for (const QString &step : script.split(QStringLiteral(", "))) {
        // The argument is the last space-separated word; for steps without one, such as delete, it
        // is the whole step and is not used.
        const QString argument = step.section(QLatin1Char(' '), -1);
        // Adds go through the dock's signal, which passes them to its list, rather than calling
        // the list directly.
        if (step.startsWith(QLatin1String("add")))
            emit dock.eAddGroupAddr(argument == QLatin1String("-") ? QString() : argument, QStringLiteral("1 Bit"),
                                    QStringLiteral("n"));
        else if (step.startsWith(QLatin1String("edit")))
            list->sEditGroupAddr(argument, QStringLiteral("2 Byte"), QStringLiteral("e"));
        else if (step.startsWith(QLatin1String("select")))
            list->setCurrentRow(argument.toInt());
        else if (step == QLatin1String("delete"))
            list->sDeleteAddr();
        else if (step == QLatin1String("clear"))
            list->sClearAll();
        else if (step == QLatin1String("hide"))
            dock.setListVisible(false);
        else if (step == QLatin1String("show"))
            dock.setListVisible(true);
        else if (step == QLatin1String("same panel"))
            dock.setPanel(panel);
        else if (step == QLatin1String("other panel"))
            dock.setPanel(Panel_S{0, QSize(480, 800)});
        else if (step == QLatin1String("import"))
            list->sSetAddrDataList({{"4/5/6", "a", "1 Byte"}, {"4/5/6", "a", "1 Byte"}});
        else
            QFAIL(qPrintable(step));
    }
    // Screen rows, current row and records are checked together after the whole script, since the
    // table is about keeping them in step.
    QCOMPARE(list->rowTexts(), rows);
    QCOMPARE(list->currentRow(), current);
    QCOMPARE(recorded(*list), records);
}

// On rs485 panels the length is dropped: rows show "addr;name" and records hold an empty length
// even when "2 Byte" was passed, and an empty name leaves a trailing ';'.
void tst_GroupAddrListWidget::rs485RowsHaveNoLength()
{
    GroupAddrListWidget list(nullptr, rs485());
    list.sAddGroupAddr(QStringLiteral("12/7"), QStringLiteral("1 Bit"), QStringLiteral("Pump"));
    list.setCurrentRow(0);
    // Edit acts on current row 0, so 12/7 becomes 12/8 named Fan rather than adding a row.
    list.sEditGroupAddr(QStringLiteral("12/8"), QStringLiteral("1 Bit"), QStringLiteral("Fan"));
    list.sAddGroupAddr(QStringLiteral("12/9"), QStringLiteral("2 Byte"), QString());
    QCOMPARE(list.rowTexts(), QStringList({"12/8;Fan", "12/9;"}));
    QCOMPARE(list.addrDataList(), QList<GroupAddrData>({{"12/8", "Fan", QString()}, {"12/9", QString(), QString()}}));
}

// The rows show the panel type boundary: 0 and 49 give the knx menu, 50, 99 and 200 the rs485 one.
// rs485 has no Import or Export, and only a menu opened on a row adds Edit and Delete.
void tst_GroupAddrListWidget::menuEntriesFollowTheFamily_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<bool>("onRow");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("knx row") << 0 << true << QStringList{"Add", "Edit", "Delete", "Import", "Export", "Clear"};
    QTest::newRow("knx space") << 49 << false << QStringList{"Add", "Import", "Export", "Clear"};
    QTest::newRow("rs485 row") << 50 << true << QStringList{"Add", "Edit", "Delete", "Clear"};
    QTest::newRow("rs485 space") << 99 << false << QStringList{"Add", "Clear"};
    QTest::newRow("type 200, an rs485 panel") << 200 << false << QStringList{"Add", "Clear"};
}

void tst_GroupAddrListWidget::menuEntriesFollowTheFamily()
{
    QFETCH(int, panelType);
    QFETCH(bool, onRow);
    QFETCH(QStringList, entries);
    GroupAddrListWidget list(nullptr, Panel_S{panelType, QSize(320, 240)});
    // createContextMenu returns a menu the caller owns; QScopedPointer deletes it when the test
    // ends.
    QScopedPointer<QMenu> menu(list.createContextMenu(onRow));
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, entries);
}

// Checks that a press and move over the current row start exactly one drag carrying the row text
// and its picture, and that a refused drop leaves the row in place.
void tst_GroupAddrListWidget::dragCarriesTheRowTextOncePerPress()
{
    DraggingList list(nullptr, knx());
    list.resize(200, 200);
    list.show();
    list.sAddGroupAddr(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"), QStringLiteral("Hall light"));
    // No row is current, so the following move can't start a drag.
    list.setCurrentRow(-1);

    // Without a current row nothing is dragged.
    QTest::mouseMove(list.viewport(), QPoint(150, 150));
    QVERIFY(list.dragged.isEmpty());

    // The press at row 0's centre makes that row current and marks where a drag may start.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    // A move of just 3 pixels from the press point, with the left button held, is enough here to
    // start the drag.
    const QPointF at(rowCentre(list, 0) + QPoint(3, 0));
    // Built by hand so the event has no button changing (Qt::NoButton) but the left button
    // reported as held (Qt::LeftButton in buttons).
    QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    QCOMPARE(list.dragged, QStringList{"1/2/3;1 Bit;Hall light"});
    // The drag picture has a fixed size of 175 by 34 pixels, whatever the text.
    QCOMPARE(list.pictures.first().size(), QSize(175, 34));
    // The pixmap on the drag must match the static dragPicture for the same text pixel for pixel.
    QCOMPARE(list.pictures.first().toImage(),
             GroupAddrListWidget::dragPicture(QStringLiteral("1/2/3;1 Bit;Hall light")).toImage());

    // The drop ended that press: a further move starts no second drag, the row stays.
    QApplication::sendEvent(list.viewport(), &move);
    QCOMPARE(list.dragged.size(), 1);
    QCOMPARE(list.count(), 1);

    // dragData is static; it must put the text into the mime data unchanged, here an rs485-style
    // row without a length.
    QScopedPointer<QMimeData> data(GroupAddrListWidget::dragData(QStringLiteral("12/7;Pump")));
    QVERIFY(data->hasText());
    QCOMPARE(data->text(), QStringLiteral("12/7;Pump"));
}

// Checks that text too long for one line wraps onto further lines, and that the picture stays 34
// pixels high so lines beyond that are cut off.
void tst_GroupAddrListWidget::dragPictureWrapsLongNamesAndCutsBelow34Pixels()
{
    // Lists each y that has at least one pixel darker than mid-gray (qGray below 128), taken as a
    // row of drawn text; this assumes dark text on a light background.
    const auto inkRows = [](const QPixmap &picture) {
        const QImage image = picture.toImage();
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    rows << y;
                    break;
                }
            }
        }
        return rows;
    };
    const QPixmap shortRow = GroupAddrListWidget::dragPicture(QStringLiteral("1/2/3;1 Bit;Hall"));
    const QPixmap longRow = GroupAddrListWidget::dragPicture(
        QStringLiteral("1/2/3;1 Bit;A name long enough to wrap over several lines of the drag picture"));
    // Even the long text gives the same fixed size, so wrapped lines beyond 34 pixels are cut off
    // rather than growing the picture.
    QCOMPARE(longRow.size(), QSize(175, 34));
    // The height of one line in the default font, the same font the picture is assumed to use.
    const int lineHeight = QFontMetrics(QFont()).height();
    QVERIFY(!inkRows(shortRow).isEmpty());
    // Short text leaves ink only within the first line.
    QVERIFY(inkRows(shortRow).last() < lineHeight);
    // Long text leaves ink at or below the second line, which shows it wrapped.
    QVERIFY(inkRows(longRow).last() >= lineHeight);
}

// Checks that an edit form stays tied to the row it was opened for: rows deleted before it, or a
// change of current row, don't redirect it, and its row being deleted makes OK change nothing.
void tst_GroupAddrListWidget::editFormRewritesTheRowItWasOpenedFor()
{
    GroupAddrListWidget list(nullptr, knx());
    for (const char *addr : {"1/2/3", "1/2/4", "1/2/5"})
        list.sAddGroupAddr(QString::fromLatin1(addr), QStringLiteral("1 Bit"), QStringLiteral("n"));

    // The form is opened for row 1, 1/2/4.
    list.setCurrentRow(1);
    list.sEditAddr();
    // Rows before it may go and another row may be current: the form keeps to its row.
    list.setCurrentRow(0);
    // Deleting row 0 moves 1/2/4 up to row 0; making row 1 (1/2/5) current must not move the form
    // onto it.
    list.sDeleteAddr();
    list.setCurrentRow(1);
    confirmForm(QStringLiteral("7/7/7"), QStringLiteral("seven"));
    // 1/2/4 was rewritten to 7/7/7 in place at row 0, and its stored record changed too.
    QCOMPARE(list.rowTexts(), QStringList({"7/7/7;1 Bit;seven", "1/2/5;1 Bit;n"}));
    QCOMPARE(list.addrDataList().first().addr, QStringLiteral("7/7/7"));

    // A row deleted while its form is open takes nothing, nor does any other row.
    list.setCurrentRow(0);
    // The form is opened for row 0, 7/7/7, and that row is then deleted while the form is open.
    list.sEditAddr();
    list.sDeleteAddr();
    confirmForm(QStringLiteral("8/8/8"), QStringLiteral("eight"));
    // OK rewrote no row, so only 1/2/5 is left.
    QCOMPARE(list.rowTexts(), QStringList{"1/2/5;1 Bit;n"});
}

// Checks that a stored length the form's usual choices lack, "2 Byte(float)", is shown by the Edit
// form and kept through OK.
void tst_GroupAddrListWidget::editKeepsALengthOutsideTheSix()
{
    GroupAddrListWidget list(nullptr, knx());
    // The brace order is {addr, name, length}.
    list.sSetAddrDataList({{"1/2/3", "Temperature", "2 Byte(float)"}});
    list.setCurrentRow(0);
    list.sEditAddr();
    GroupAddrListAddWidget *form = openWindow<GroupAddrListAddWidget>();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit group address"));
    // The form's only combo box shows the stored length as its current text.
    QCOMPARE(form->findChild<QComboBox *>()->currentText(), QStringLiteral("2 Byte(float)"));
    confirmForm(QStringLiteral("1/2/3"), QStringLiteral("Outside"));
    QCOMPARE(list.rowTexts(), QStringList{"1/2/3;2 Byte(float);Outside"});
    QCOMPARE(list.addrDataList().first().length, QStringLiteral("2 Byte(float)"));
}

// rows holds the expected rows after OK; an empty list means the form refused the address and the
// rows stay as they were before.
void tst_GroupAddrListWidget::formRefusesAnAddressAnotherRowHolds_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("entry"); // the context menu entry that opens the form
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows"); // empty: refused, the rows as they were

    // What the list shows after a new address is accepted, with the name and the "2 Byte" length
    // the body types into the form.
    const QStringList added = {"1/2/3;1 Bit;a", "1/2/4;1 Bit;b", "1/2/5;2 Byte;typed"};
    QTest::newRow("add, an address of the list") << 0 << "Add"
                                                 << "1/2/4" << QStringList();
    // An address typed with dots is taken as its slash form, 1/2/3, which row 0 already holds, so
    // it is refused.
    QTest::newRow("add, typed with dots") << 0 << "Add"
                                          << "1.2.3" << QStringList();
    QTest::newRow("add, a new address") << 0 << "Add"
                                        << "1/2/5" << added;
    QTest::newRow("edit, the address of another row") << 0 << "Edit"
                                                      << "1/2/4" << QStringList();
    // A row may keep its own address on edit; row 0 is rewritten with the new name and length.
    QTest::newRow("edit, its own address") << 0 << "Edit"
                                           << "1/2/3" << QStringList{"1/2/3;2 Byte;typed", "1/2/4;1 Bit;b"};
    // rs485 rows use two-part addresses; 1/4 is held by the second row.
    QTest::newRow("rs485 add, an address of the list") << 50 << "Add"
                                                       << "1/4" << QStringList();
}

// An address the list holds in another row is refused by the entry form, which says so and
// stays open with what was typed; the list keeps one row per address.
void tst_GroupAddrListWidget::formRefusesAnAddressAnotherRowHolds()
{
    QFETCH(int, panelType);
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);

    Testing::ScriptedMessages messages;
    // Types below 50 are knx, matching the menu test's boundary; the addresses added below differ
    // by family.
    const bool knxPanel = panelType < 50;
    GroupAddrListWidget list(nullptr, Panel_S{panelType, QSize(320, 240)});
    list.sAddGroupAddr(knxPanel ? QStringLiteral("1/2/3") : QStringLiteral("1/3"), QStringLiteral("1 Bit"),
                       QStringLiteral("a"));
    list.sAddGroupAddr(knxPanel ? QStringLiteral("1/2/4") : QStringLiteral("1/4"), QStringLiteral("1 Bit"),
                       QStringLiteral("b"));
    // The rows as they were, for the refused branch to compare against.
    const QStringList before = list.rowTexts();
    QPointer<GroupAddrListAddWidget> form = openEntryForm(list, entry);
    QVERIFY(form);
    auto *address = form->findChild<QLineEdit *>(QStringLiteral("lineEdit_addr"));
    auto *name = form->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"));
    auto *length = form->findChild<QComboBox *>(QStringLiteral("comboBox_length"));
    address->setText(typed);
    name->setText(QStringLiteral("typed"));
    // The length is picked by its item data, so the combo's data must hold "2 Byte".
    length->setCurrentIndex(length->findData(QStringLiteral("2 Byte")));
    form->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    flushDeletes();

    // Accepted branch: no message, every entry form closed, and the rows as the table expects.
    if (!rows.isEmpty()) {
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(openWindows<GroupAddrListAddWidget>().isEmpty());
        QCOMPARE(list.rowTexts(), rows);
        return;
    }
    // Refused branch: the list is unchanged and the form is still open, keeping all three fields
    // as typed.
    QCOMPARE(list.rowTexts(), before);
    QVERIFY2(form && form->isVisible(), "the form closed");
    QCOMPARE(address->text(), typed);
    QCOMPARE(name->text(), QStringLiteral("typed"));
    QCOMPARE(length->currentData().toString(), QStringLiteral("2 Byte"));
    // Exactly one message, with this title and a text naming the field and the held address.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Address not accepted"));
    // The message shows the address as the list holds it, so dots typed by the installer are
    // turned into slashes, for example 1.2.3 into 1/2/3.
    const QString listed = QString(typed).replace(QLatin1Char('.'), QLatin1Char('/'));
    // The field label differs by family: knx uses "group addr", rs485 uses "addr".
    const QString label = knxPanel ? QStringLiteral("\"group addr\"") : QStringLiteral("\"addr\"");
    QCOMPARE(messages.lastText(),
             label + QStringLiteral(": the address list already holds \"") + listed
                 + QStringLiteral("\". Type another address, or change the row that holds it."));
    // Focus goes back to the address field so the installer can retype it at once.
    QCOMPARE(form->focusWidget(), static_cast<QWidget *>(address));
}

void tst_GroupAddrListWidget::escapeInTheFormCancelsIt_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("entry"); // the context menu entry that opens the form
    // The names are object names of the form's child widgets.
    QTest::addColumn<QString>("focus"); // the widget the key goes to; empty: the window

    QTest::newRow("add, in the address") << 0 << "Add"
                                         << "lineEdit_addr";
    QTest::newRow("add, in the name") << 0 << "Add"
                                      << "lineEdit_name";
    QTest::newRow("edit, in the address") << 0 << "Edit"
                                          << "lineEdit_addr";
    QTest::newRow("edit, on the length") << 0 << "Edit"
                                         << "comboBox_length";
    QTest::newRow("edit, on OK") << 0 << "Edit"
                                 << "pushButton_ok";
    // An empty focus sends Escape to the form window itself.
    QTest::newRow("edit, on the window") << 0 << "Edit" << QString();
    QTest::newRow("rs485 edit, in the name") << 50 << "Edit"
                                             << "lineEdit_name";
}

// Escape leaves the form as Cancel does, wherever the focus is: nothing typed reaches the
// list, which holds what it held.
void tst_GroupAddrListWidget::escapeInTheFormCancelsIt()
{
    QFETCH(int, panelType);
    QFETCH(QString, entry);
    QFETCH(QString, focus);

    // Escape must show no message.
    Testing::ScriptedMessages messages;
    const bool knxPanel = panelType < 50;
    GroupAddrListWidget list(nullptr, Panel_S{panelType, QSize(320, 240)});
    list.sAddGroupAddr(knxPanel ? QStringLiteral("1/2/3") : QStringLiteral("1/3"), QStringLiteral("1 Bit"),
                       QStringLiteral("a"));
    const QStringList before = list.rowTexts();
    QPointer<GroupAddrListAddWidget> form = openEntryForm(list, entry);
    QVERIFY(form);
    // Spies on both signals the form could emit, so any entry that slipped through to the list is
    // counted.
    QSignalSpy added(form.data(), &GroupAddrListAddWidget::eAddGroupAddr);
    QSignalSpy edited(form.data(), &GroupAddrListAddWidget::eEditGroupAddr);
    // A whole entry, which OK would take.
    form->findChild<QLineEdit *>(QStringLiteral("lineEdit_addr"))
        ->setText(knxPanel ? QStringLiteral("4/5/6") : QStringLiteral("4/6"));
    form->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(QStringLiteral("typed"));

    // Escape goes to the named child, or to the window when the name is empty.
    QWidget *target = focus.isEmpty() ? form.data() : form->findChild<QWidget *>(focus);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_Escape);
    // A cancelled form is deleted later; flushing deletes it so the QPointer reads null.
    flushDeletes();

    QVERIFY(!form);
    QCOMPARE(added.count(), 0);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(list.rowTexts(), before);
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
}

// Checks the keyboard and mouse shortcuts: Ctrl+N opens an Add form, double-click or Return on a
// row opens that row's Edit form, double-click on empty space opens nothing, and Delete removes
// the current row.
void tst_GroupAddrListWidget::keysAndDoubleClickOpenTheForms()
{
    GroupAddrListWidget list(nullptr, knx());
    list.resize(200, 200);
    list.show();
    list.sAddGroupAddr(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"), QStringLiteral("a"));
    list.sAddGroupAddr(QStringLiteral("1/2/4"), QStringLiteral("1 Bit"), QStringLiteral("b"));

    // Ctrl+N opens exactly one form, titled for adding.
    QTest::keyClick(&list, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(openWindows<GroupAddrListAddWidget>().size(), 1);
    QCOMPARE(openWindow<GroupAddrListAddWidget>()->windowTitle(), QStringLiteral("Add group address"));
    closeAll();

    // (150, 190) lies below the two rows of a 200-pixel-high list, so the double-click is on empty
    // space and opens nothing.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(150, 190));
    QVERIFY(openWindows<GroupAddrListAddWidget>().isEmpty());
    // A real double-click begins with a click, which makes the row current.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    // The double-click on row 0 opens one Edit form filled with that row's name.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QCOMPARE(openWindows<GroupAddrListAddWidget>().size(), 1);
    QCOMPARE(openWindow<GroupAddrListAddWidget>()->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->text(),
             QStringLiteral("a"));
    closeAll();

    list.setCurrentRow(1);
    // Return opens the form for the current row, row 1, named b.
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(openWindow<GroupAddrListAddWidget>()->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->text(),
             QStringLiteral("b"));
    closeAll();

    list.setCurrentRow(0);
    // Delete removes current row 0 and leaves 1/2/4.
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(list.rowTexts(), QStringList{"1/2/4;1 Bit;b"});
}

// Checks that hiding the list closes every entry form it opened; two Add forms can be open at
// once, and both must go.
void tst_GroupAddrListWidget::entryFormsCloseWhenTheListHides()
{
    const Panel_S panel = knx();
    GroupAddrDockWidget dock(nullptr, &panel);
    dock.setListVisible(true);
    dock.listWidget()->sAddItem();
    dock.listWidget()->sAddItem();
    QCOMPARE(openWindows<GroupAddrListAddWidget>().size(), 2);
    dock.setListVisible(false);
    // Forms closed on hiding are deleted later; flushing makes that happen before counting.
    flushDeletes();
    QVERIFY(openWindows<GroupAddrListAddWidget>().isEmpty());
}

void tst_GroupAddrListWidget::clearAsksFirstSayingHowManyAddressesGo_data()
{
    // rows is how many addresses are added before Clear, answer the scripted reply, asked whether
    // a question is expected, and cleared whether the list must end empty.
    QTest::addColumn<int>("rows");
    QTest::addColumn<Platform::Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("cleared");
    // An empty list is cleared without asking, so the No answer queued for it is never used.
    QTest::newRow("empty list, nothing to ask") << 0 << Platform::Answer::No << false << true;
    QTest::newRow("three addresses, kept") << 3 << Platform::Answer::No << true << false;
    QTest::newRow("three addresses, cleared") << 3 << Platform::Answer::Yes << true << true;
    QTest::newRow("one address, cleared") << 1 << Platform::Answer::Yes << true << true;
}

// Clear from the list's menu empties the list only once the installer agrees, as Import
// asks before it replaces the rows; the question says how many addresses go.
void tst_GroupAddrListWidget::clearAsksFirstSayingHowManyAddressesGo()
{
    QFETCH(int, rows);
    QFETCH(Platform::Answer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, cleared);
    Testing::ScriptedMessages messages;
    messages.answers << answer;
    GroupAddrListWidget list(nullptr, knx());
    // Adds 1/2/1 up to 1/2/rows, all different, so each is accepted.
    for (int i = 1; i <= rows; ++i)
        list.sAddGroupAddr(QStringLiteral("1/2/%1").arg(i), QStringLiteral("1 Bit"), QStringLiteral("n"));
    const QStringList before = list.rowTexts();
    const QStringList recordsBefore = recorded(list);

    // Clear is in the menu whether or not it was opened on a row; false gives the menu for empty
    // space.
    QScopedPointer<QMenu> menu(list.createContextMenu(false));
    QAction *clear = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("Clear"))
            clear = action;
    }
    QVERIFY(clear);
    clear->trigger();

    QCOMPARE(messages.questions.size(), asked ? 1 : 0);
    if (asked) {
        const Platform::Question &question = messages.questions.first();
        // For 3 rows the question must contain "Addresses in the list: 3".
        QVERIFY2(question.text.contains(QStringLiteral("Addresses in the list: %1").arg(rows)), qPrintable(question.text));
        // The buttons name what each choice does.
        QCOMPARE(question.buttonTexts, QStringList({"Clear the list", "Keep the list"}));
    }
    // Rows and records must be emptied together, or kept together when the answer is No.
    QCOMPARE(list.rowTexts(), cleared ? QStringList() : before);
    QCOMPARE(recorded(list), cleared ? QStringList() : recordsBefore);
}

// Walks one import window through a cancelled file dialog, a malformed file, a good file first
// refused at the question and then accepted, and finally an import onto an empty list, which is
// not asked about.
void tst_GroupAddrListWidget::importReplacesTheListOrLeavesItWithOneMessage()
{
    Testing::ScriptedFileDialogs dialogs;
    Testing::ScriptedMessages messages;
    GroupAddrListWidget list(nullptr, knx());
    list.sAddGroupAddr(QStringLiteral("9/9/9"), QStringLiteral("1 Bit"), QStringLiteral("old"));

    // An .esf file has a header line and then tab-separated fields; the group address follows the
    // last dot of the first field.
    const QString good = m_dir.filePath(QStringLiteral("good.esf"));
    QVERIFY(writeBytes(good, "header\r\nLighting.Ground floor.1/2/3\tHall light\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n"));
    const QString bad = m_dir.filePath(QStringLiteral("bad.addr"));
    // An .addr file holds addr;length;name lines; its second line has only the address, so it is
    // malformed.
    QVERIFY(writeBytes(bad, "1/2/4;1 Bit;fine\r\n1/2/5\r\n"));

    // Cancelled file dialog: the form closes, nothing else happens.
    list.sImportFromFile();
    ImportAddrLeader *leader = openWindow<ImportAddrLeader>();
    QVERIFY(leader);
    // The import window is application modal.
    QCOMPARE(leader->windowModality(), Qt::ApplicationModal);
    leader->findChild<QPushButton *>(QStringLiteral("pushButton_import_esf"))->click();
    flushDeletes();
    QVERIFY(openWindows<ImportAddrLeader>().isEmpty());
    QCOMPARE(list.rowTexts(), QStringList{"9/9/9;1 Bit;old"});
    QVERIFY(messages.shown.isEmpty());

    // A malformed line: one message naming the file and the line, the list as it was.
    dialogs.results << bad;
    list.sImportFromFile();
    openWindow<ImportAddrLeader>()->findChild<QPushButton *>(QStringLiteral("pushButton_import_addr"))->click();
    flushDeletes();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().kind, Testing::ShownMessage::Warning);
    QVERIFY(messages.lastText().contains(QDir::toNativeSeparators(bad)));
    QVERIFY(messages.lastText().contains(QStringLiteral("line 2")));
    QCOMPARE(list.rowTexts(), QStringList{"9/9/9;1 Bit;old"});
    QVERIFY(openWindows<ImportAddrLeader>().isEmpty());

    // A good file replaces everything, but only once the installer agrees to lose the
    // rows the list shows.
    for (const Platform::Answer answer : {Platform::Answer::No, Platform::Answer::Yes}) {
        dialogs.results << good;
        messages.answers << answer;
        list.sImportFromFile();
        openWindow<ImportAddrLeader>()->findChild<QPushButton *>(QStringLiteral("pushButton_import_esf"))->click();
        flushDeletes();
        QVERIFY(openWindows<ImportAddrLeader>().isEmpty());
        // One question per pass, so the count is 1 after No and 2 after Yes.
        QCOMPARE(messages.questions.size(), answer == Platform::Answer::No ? 1 : 2);
        QVERIFY(messages.questions.last().text.contains(QDir::toNativeSeparators(good)));
        // The question counts both sides: 1 row in the list and 1 address in the file.
        QVERIFY(messages.questions.last().text.contains(QStringLiteral("Addresses in the list: 1")));
        QVERIFY(messages.questions.last().text.contains(QStringLiteral("Addresses in the file: 1")));
        if (answer == Platform::Answer::No)
            QCOMPARE(list.rowTexts(), QStringList{"9/9/9;1 Bit;old"});
    }
    QCOMPARE(list.rowTexts(), QStringList{"1/2/3;1 Bit;Hall light"});
    // The stored record matches the file's address, name and the length "1 Bit".
    QCOMPARE(list.addrDataList(), QList<GroupAddrData>({{"1/2/3", "Hall light", "1 Bit"}}));
    // One caption per file dialog opened, including the cancelled one; the caption follows the
    // button pressed.
    QCOMPARE(dialogs.captions,
             QStringList({"Open file (.esf)", "Open file (.addr)", "Open file (.esf)", "Open file (.esf)"}));
    // Only the malformed file raised a warning over the whole test.
    QCOMPARE(messages.count(Testing::ShownMessage::Warning), 1);

    // Onto an empty list nothing is asked.
    messages.answers << Platform::Answer::Yes;
    list.sClearAll();
    QCOMPARE(messages.questions.size(), 3);
    dialogs.results << good;
    list.sImportFromFile();
    openWindow<ImportAddrLeader>()->findChild<QPushButton *>(QStringLiteral("pushButton_import_esf"))->click();
    flushDeletes();
    // The list was empty, so importing asked nothing and the count stays at 3.
    QCOMPARE(messages.questions.size(), 3);
    QCOMPARE(list.rowTexts(), QStringList{"1/2/3;1 Bit;Hall light"});
}

void tst_GroupAddrListWidget::refusedFileLeavesTheListAsItWas_data()
{
    // button picks the file type; kind says what to put at the path; bytes are written when kind
    // is "file"; says is a piece the warning must contain.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind"); // "file" (the bytes), "fifo", "folder" or "device"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");

    const QString esf = QStringLiteral("pushButton_import_esf");
    const QString addr = QStringLiteral("pushButton_import_addr");
    const QByteArray header("header\r\n");
    // A named pipe is refused before reading, as are a folder and a device.
    QTest::newRow("named pipe") << esf << "fifo" << QByteArray() << "only a file can be imported";
    QTest::newRow("folder") << addr << "folder" << QByteArray() << "only a file can be imported";
    QTest::newRow("device") << esf << "device" << QByteArray() << "only a file can be imported";
    QTest::newRow("tab in a name") << addr << "file" << QByteArray("1/2/3;1 Bit;a\tb\r\n") << "tab or NUL";
    QTest::newRow("main group 16") << esf << "file" << header + "A.B.16/1/1\tx\t(1 Bit)\tLow\t\r\n"
                                   << "main group is outside 0-15";
    QTest::newRow("long line") << addr << "file" << QByteArray(200000, 'z') << "malformed line 1";
    // A file marked as UTF-8 whose second line the table expects to fail UTF-8 decoding.
    QTest::newRow("marked UTF-8, broken") << esf << "file" << "\xEF\xBB\xBF" + header + "A.B.1/1/1\t\xFC\t(1 Bit)\tLow\t"
                                          << "as UTF-8 in line 2";
}

// Whatever is wrong with the file, the list keeps its rows and records, no question is
// asked, and one message says why.
void tst_GroupAddrListWidget::refusedFileLeavesTheListAsItWas()
{
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    Testing::ScriptedFileDialogs dialogs;
    Testing::ScriptedMessages messages;
    messages.defaultAnswer = Platform::Answer::Yes;
    GroupAddrListWidget list(nullptr, knx());
    list.sAddGroupAddr(QStringLiteral("9/9/9"), QStringLiteral("1 Bit"), QStringLiteral("old"));

    // Each data row gets its own path from its tag, so rows never meet one another's files.
    QString path = m_dir.filePath(QTest::currentDataTag());
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/null");
    else
        QVERIFY(writeBytes(path, bytes));
    dialogs.results << path;
    list.sImportFromFile();
    openWindow<ImportAddrLeader>()->findChild<QPushButton *>(button)->click();
    flushDeletes();
    QVERIFY(openWindows<ImportAddrLeader>().isEmpty());
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().kind, Testing::ShownMessage::Warning);
    // The warning names the path in native separators and says why it was refused.
    QVERIFY2(messages.lastText().contains(QDir::toNativeSeparators(path)), qPrintable(messages.lastText()));
    QVERIFY2(messages.lastText().contains(says), qPrintable(messages.lastText()));
    // The warning stays under 400 characters even for the 200000-byte line, so the line's contents
    // are not echoed in full.
    QVERIFY(messages.lastText().size() < 400);
    QCOMPARE(list.rowTexts(), QStringList{"9/9/9;1 Bit;old"});
    // Neither rows nor records changed, even though defaultAnswer would have agreed to any replace
    // question.
    QCOMPARE(recorded(list), QStringList{"9/9/9|1 Bit|old"});
}

void tst_GroupAddrListWidget::fileNotInUtf8IsShownInTheChosenEncodingFirst_data()
{
    // language is the interface language code set for the test, with the row names giving 0 as
    // English, 1 as Chinese and 2 as German; preselected is the encoding the combo shows first.
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QString>("firstName"); // as the preview first shows it; empty: refused
    QTest::addColumn<QString>("refusal");   // a piece of the status of a refused file
    QTest::addColumn<QString>("chosen");    // the encoding then picked and imported
    QTest::addColumn<QStringList>("rows");

    QByteArray german("header\r\n");
    QStringList germanRows;
    // Seven lines whose names all go beyond ASCII, expected to import as "Küche 1" to "Küche 7".
    for (int i = 1; i <= 7; ++i) {
        german += "Licht.EG.1/1/" + QByteArray::number(i) + "\tK\xFC" "che " + QByteArray::number(i)
            + "\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n";
        germanRows << QString::fromUtf8("1/1/%1;1 Bit;Küche %1").arg(i);
    }
    QTest::newRow("English, Windows-1252 file")
        << 0 << german << "Windows-1252" << QString::fromUtf8("Küche 1") << QString() << "Windows-1252" << germanRows;
    QTest::newRow("German, Windows-1252 file")
        << 2 << german << "Windows-1252" << QString::fromUtf8("Küche 1") << QString() << "Windows-1252" << germanRows;
    // The Chinese interface preselects GB18030, which shows the names wrongly; choosing
    // Windows-1252 then gives the right names.
    QTest::newRow("Chinese, Windows-1252 file seen wrong, then chosen right")
        << 1 << german << "GB18030" << QString::fromUtf8("K點he 1") << QString() << "Windows-1252" << germanRows;
    const QByteArray italian("header\r\nLuci.PT.2/0/1\tLuce \xE8 accesa\t(1 Bit)\tLow\t\r\n");
    QTest::newRow("Chinese, Italian file refused as GB18030")
        << 1 << italian << "GB18030" << QString() << "as GB18030 in line 2" << "Windows-1252"
        << QStringList{QString::fromUtf8("2/0/1;1 Bit;Luce è accesa")};
    const QByteArray chinese("header\r\nA.B.1/2/3\t\xD6\xD0\xCE\xC4\t(1 Bit)\tLow\t\r\n");
    QTest::newRow("Chinese, GBK file") << 1 << chinese << "GB18030" << QString::fromUtf8("中文") << QString() << "GB18030"
                                       << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文")};
    QTest::newRow("German, GBK file seen wrong, then chosen right")
        << 2 << chinese << "Windows-1252" << QString::fromUtf8("ÖÐÎÄ") << QString() << "GB18030"
        << QStringList{QString::fromUtf8("1/2/3;1 Bit;中文")};

    // A GB18030 export whose first names are plain ASCII: the preview leads with the name
    // beyond ASCII, where the wrong encoding shows ("Küche" read as Windows-1252).
    QByteArray plainFirst("header\r\n");
    QStringList plainFirstRows;
    // PreviewRows + 1 ASCII-only lines, so the one non-ASCII row comes after what a preview of the
    // first rows would show.
    for (int i = 1; i <= ImportAddrLeader::PreviewRows + 1; ++i) {
        plainFirst += "Licht.EG.1/1/" + QByteArray::number(i) + "\tFlur " + QByteArray::number(i) + "\t(1 Bit)\tLow\t\r\n";
        plainFirstRows << QStringLiteral("1/1/%1;1 Bit;Flur %1").arg(i);
    }
    // Its address is 1/1/9 while the ASCII rows run from 1/1/1 to 1/1/PreviewRows+1.
    plainFirst += "Licht.EG.1/1/9\tK\xA8\xB9" "che\t(1 Bit)\tLow\t\r\n";
    plainFirstRows << QString::fromUtf8("1/1/9;1 Bit;Küche");
    QTest::newRow("German, GB18030 file with plain names first, seen wrong, then chosen right")
        << 2 << plainFirst << "Windows-1252" << QString::fromUtf8("K¨¹che") << QString() << "GB18030" << plainFirstRows;
    // "Straße" holds a byte Windows-1252 leaves undefined: the file is refused, naming the line.
    const QByteArray street("header\r\nA.B.1/1/1\tFlur\t(1 Bit)\tLow\t\r\nA.B.1/1/2\tStra\x81\x30\x89\x38" "e\t(1 Bit)"
                            "\tLow\t\r\nA.B.1/1/3\tK\xA8\xB9" "che\t(1 Bit)\tLow\t\r\n");
    QTest::newRow("English, GB18030 file refused as Windows-1252, then chosen right")
        << 0 << street << "Windows-1252" << QString() << "in line 3 a name or length that is not text in Windows-1252"
        << "GB18030"
        << QStringList{"1/1/1;1 Bit;Flur", QString::fromUtf8("1/1/2;1 Bit;Straße"), QString::fromUtf8("1/1/3;1 Bit;Küche")};
}

// A file that is not UTF-8 does not land in the list at once: the form shows its rows in the
// encoding the interface language suggests, those with names beyond ASCII first, and
// imports them only when the installer presses Import, in the encoding then chosen.
void tst_GroupAddrListWidget::fileNotInUtf8IsShownInTheChosenEncodingFirst()
{
    QFETCH(int, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, preselected);
    QFETCH(QString, firstName);
    QFETCH(QString, refusal);
    QFETCH(QString, chosen);
    QFETCH(QStringList, rows);
    Testing::ScriptedFileDialogs dialogs;
    Testing::ScriptedMessages messages;
    messages.defaultAnswer = Platform::Answer::Yes;
    // The encoding preselected in the import window follows this global interface language.
    languageCode = language;
    // Resets the language to 0 when the test returns, also when a failed compare returns early, so
    // later tests see the default.
    const auto resetLanguage = qScopeGuard([] { languageCode = 0; });
    GroupAddrListWidget list(nullptr, knx());
    list.sAddGroupAddr(QStringLiteral("9/9/9"), QStringLiteral("1 Bit"), QStringLiteral("old"));

    const QString path = m_dir.filePath(QStringLiteral("windows.esf"));
    QVERIFY(writeBytes(path, bytes));
    dialogs.results << path;
    list.sImportFromFile();
    ImportAddrLeader *leader = openWindow<ImportAddrLeader>();
    QVERIFY(leader);
    auto *encoding = leader->findChild<QComboBox *>(QStringLiteral("comboBox_encoding"));
    auto *preview = leader->findChild<QTableWidget *>(QStringLiteral("tableWidget_preview"));
    auto *status = leader->findChild<QLabel *>(QStringLiteral("label_preview_status"));
    auto *import = leader->findChild<QPushButton *>(QStringLiteral("pushButton_import"));
    QVERIFY(encoding && preview && status && import);
    // Before a file is chosen, the encoding combo and the Import button are hidden.
    QVERIFY(!encoding->isVisibleTo(leader));
    QVERIFY(!import->isVisibleTo(leader));

    // A file not in UTF-8 keeps the same window open for preview instead of importing it at once.
    leader->findChild<QPushButton *>(QStringLiteral("pushButton_import_esf"))->click();
    flushDeletes();
    QCOMPARE(openWindow<ImportAddrLeader>(), leader);
    QVERIFY(encoding->isVisibleTo(leader));
    QVERIFY(import->isVisibleTo(leader));
    QCOMPARE(encoding->currentData().toString(), preselected);
    // The row the preview leads with: the first whose name goes beyond ASCII, if any.
    QString lead = rows.first();
    for (const QString &row : rows) {
        const QString name = row.section(QLatin1Char(';'), 2);
        if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() >= 0x80; })) {
            lead = row;
            break;
        }
    }
    // Refused in the preselected encoding: empty preview, status naming the problem, and Import
    // disabled.
    if (firstName.isEmpty()) {
        QCOMPARE(preview->rowCount(), 0);
        QVERIFY2(status->text().contains(refusal), qPrintable(status->text()));
        QVERIFY(!import->isEnabled());
    } else {
        // The preview shows at most PreviewRows rows; its first row is the lead row, name in
        // column 2 and address in column 0.
        QCOMPARE(preview->rowCount(), qMin(int(rows.size()), int(ImportAddrLeader::PreviewRows)));
        QCOMPARE(preview->item(0, 2)->text(), firstName);
        QCOMPARE(preview->item(0, 0)->text(), lead.section(QLatin1Char(';'), 0, 0));
        QVERIFY(import->isEnabled());
    }
    // Nothing is imported while the installer looks.
    QCOMPARE(list.rowTexts(), QStringList{"9/9/9;1 Bit;old"});
    QVERIFY(messages.shown.isEmpty());

    // Picking another encoding re-reads the file, so the preview's first name now shows the
    // correct text.
    encoding->setCurrentIndex(encoding->findData(chosen.toLatin1()));
    QCOMPARE(preview->item(0, 2)->text(), lead.section(QLatin1Char(';'), 2));
    // The status counts every row in the file, not only those previewed.
    QVERIFY2(status->text().contains(QString::number(rows.size())), qPrintable(status->text()));
    QVERIFY(import->isEnabled());
    import->click();
    flushDeletes();
    QVERIFY(openWindows<ImportAddrLeader>().isEmpty());
    // The list held 9/9/9, so replacing it asks one question, which defaultAnswer accepts.
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(list.rowTexts(), rows);
}

void tst_GroupAddrListWidget::escapeInTheImportWindowCancelsIt_data()
{
    // offered says whether a non-UTF-8 file is chosen first, so that the encoding controls and
    // Import are shown.
    QTest::addColumn<bool>("offered");  // a file not in UTF-8 chosen: the encodings are offered
    QTest::addColumn<QString>("focus"); // the widget the key goes to; empty: the window

    QTest::newRow("before a file, on the window") << false << QString();
    QTest::newRow("before a file, on the .esf button") << false << "pushButton_import_esf";
    QTest::newRow("before a file, on the .addr button") << false << "pushButton_import_addr";
    QTest::newRow("encodings offered, on the encoding") << true << "comboBox_encoding";
    QTest::newRow("encodings offered, in the preview") << true << "tableWidget_preview";
    QTest::newRow("encodings offered, on Import") << true << "pushButton_import";
}

// Escape leaves the import window as Cancel does, wherever the focus is: nothing is read
// into the list, which keeps its rows, and nothing is asked.
void tst_GroupAddrListWidget::escapeInTheImportWindowCancelsIt()
{
    QFETCH(bool, offered);
    QFETCH(QString, focus);
    Testing::ScriptedFileDialogs dialogs;
    Testing::ScriptedMessages messages;
    GroupAddrListWidget list(nullptr, knx());
    list.sAddGroupAddr(QStringLiteral("9/9/9"), QStringLiteral("1 Bit"), QStringLiteral("old"));
    list.sImportFromFile();
    QPointer<ImportAddrLeader> leader = openWindow<ImportAddrLeader>();
    QVERIFY(leader);
    if (offered) {
        const QString path = m_dir.filePath(QStringLiteral("western.esf"));
        // One non-UTF-8 line is enough to keep the window open with Import enabled.
        QVERIFY(writeBytes(path,
                           "header\r\nLicht.EG.1/1/1\tK\xFC"
                           "che\t(1 Bit)\tLow\t\r\n"));
        dialogs.results << path;
        leader->findChild<QPushButton *>(QStringLiteral("pushButton_import_esf"))->click();
        flushDeletes();
        QVERIFY(leader);
        QVERIFY(leader->findChild<QPushButton *>(QStringLiteral("pushButton_import"))->isEnabled());
    }

    // Escape goes to the named child, or to the window when the name is empty.
    QWidget *target = focus.isEmpty() ? leader.data() : leader->findChild<QWidget *>(focus);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_Escape);
    flushDeletes();

    // After flushing, the cancelled window is deleted and the QPointer is null.
    QVERIFY(!leader);
    QCOMPARE(list.rowTexts(), QStringList{"9/9/9;1 Bit;old"});
    QCOMPARE(recorded(list), QStringList{"9/9/9|1 Bit|old"});
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
    QVERIFY(messages.questions.isEmpty());
    // The file dialog was opened only when a file was chosen before Escape.
    QCOMPARE(dialogs.captions.size(), offered ? 1 : 0);
}

// Checks that export adds the extension, asks before replacing an existing file, and names the
// path when it can't write.
void tst_GroupAddrListWidget::exportWritesTheRowsOrNamesTheFailure()
{
    Testing::ScriptedFileDialogs dialogs;
    Testing::ScriptedMessages messages;
    GroupAddrListWidget list(nullptr, knx());
    list.sAddGroupAddr(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"), QStringLiteral("Hall light"));

    // A name typed without extension gets ".addr".
    dialogs.results << m_dir.filePath(QStringLiteral("list"));
    list.sExportToFile();
    QCOMPARE(bytesOf(m_dir.filePath(QStringLiteral("list.addr"))), QByteArray("1/2/3;1 Bit;Hall light\r\n"));
    QCOMPARE(dialogs.captions, QStringList{"Export group addresses"});

    // No result is queued, so the dialog is cancelled: no file and no message.
    list.sExportToFile(); // cancelled: nothing
    QVERIFY(messages.shown.isEmpty());

    // The dialog asked about "list" only: replacing "list.addr" is asked here, and No keeps it.
    list.sAddGroupAddr(QStringLiteral("1/2/4"), QStringLiteral("1 Bit"), QStringLiteral("Hall state"));
    dialogs.results << m_dir.filePath(QStringLiteral("list"));
    // list.addr exists from the first export; No keeps its old single line although the list now
    // holds two rows.
    messages.answers << Platform::Answer::No;
    list.sExportToFile();
    QCOMPARE(messages.questions.size(), 1);
    QVERIFY(messages.questions.last().text.contains(QStringLiteral("list.addr")));
    QCOMPARE(bytesOf(m_dir.filePath(QStringLiteral("list.addr"))), QByteArray("1/2/3;1 Bit;Hall light\r\n"));

    // A path inside a folder that does not exist, so writing fails.
    const QString unwritable = m_dir.filePath(QStringLiteral("no such folder/list.addr"));
    dialogs.results << unwritable;
    list.sExportToFile();
    // One warning, naming the path in native separators.
    QCOMPARE(messages.count(Testing::ShownMessage::Warning), 1);
    QVERIFY(messages.lastText().contains(QDir::toNativeSeparators(unwritable)));
}

// Creates the application object and runs every private slot; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_GroupAddrListWidget)
#include "tst_groupaddrlistwidget.moc"
