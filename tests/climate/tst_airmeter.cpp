// The air-meter dialog: what OK hands back, the caption, the page count and its tabs, pages
// beyond the count, short page lists, and the address checks of the pages in use.

#include "climatefixture.h"

#include "climate/airmetersettingdialog.h"
#include "model/fieldranges.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace ClimateFixture;
using DialogFixture::child;
using DialogFixture::okAndCatch;
using DialogFixture::shown;

// Test class for the air-meter dialog; most slots open a dialog from a fullAirMeter record, press
// OK and judge either the record handed back or the messages shown.
class tst_AirMeter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls cleanup after every test function and data row, so resetAfterTest clears the
    // fixture's shared state before the next one runs.
    void cleanup();

    void okWithoutEditsKeepsTheRecord();
    void nameIsTheRecordsName();
    void pageCountGivesTheTabs_data();
    void pageCountGivesTheTabs();
    void lowerCountKeepsHiddenPages();
    void raisedCountShowsWhatThePagesHold();
    void shortPageListIsPadded_data();
    void shortPageListIsPadded();
    void checksThePagesInUse_data();
    void checksThePagesInUse();
    void lengthsAreTwoByteAndFixed();
};

namespace {

AirMeterSettingDialog *openDialog(const AirMeter_S &record)
{
    return AirMeterSettingDialog::open(record.panel, record);
}

// Presses OK and returns the record caught from eSaveAirMeterParameter; when saves is given, the
// tests read it as the number of saves, where 0 means OK refused.
AirMeter_S ok(AirMeterSettingDialog *dialog, int *saves = nullptr)
{
    return okAndCatch<AirMeter_S>(dialog, &AirMeterSettingDialog::eSaveAirMeterParameter, saves);
}

// Titles come back in tab order; the count tests compare these lists, so a page taken off must
// leave the tab widget's count.
QStringList tabs(const QWidget *dialog)
{
    auto *pages = child<QTabWidget>(dialog, "tabWidget_pages");
    QStringList titles;
    for (int i = 0; i < pages->count(); ++i)
        titles << pages->tabText(i);
    return titles;
}

// Edits are named by 1-based page and 0-based row: row 0 holds the page's air-quality address
// (aqi_addr) and rows 1 to 4 its function addresses, as address(dialog, 3, 1) is compared with
// pages[2].functions[0].addr.
QLineEdit *address(const QWidget *dialog, int page, int row)
{
    return child<QLineEdit>(dialog, QStringLiteral("lineEdit_addr_%1_%2").arg(page).arg(row).toLatin1());
}

// Function boxes use the same naming; function(dialog, 3, 4) shows pages[2].functions[3], and its
// current index equals that function's id.
QComboBox *function(const QWidget *dialog, int page, int row)
{
    return child<QComboBox>(dialog, QStringLiteral("comboBox_function_%1_%2").arg(page).arg(row).toLatin1());
}

void setPageCount(const QWidget *dialog, int count)
{
    // setValue emits valueChanged only when the value differs, and the tests rely on that signal
    // to rebuild the tabs.
    child<QSpinBox>(dialog, "spinBox_page_number")->setValue(count);
}

} // namespace

void tst_AirMeter::initTestCase()
{
    DialogFixture::useShippedModel(panel(1));
}

void tst_AirMeter::cleanup()
{
    resetAfterTest();
}

void tst_AirMeter::okWithoutEditsKeepsTheRecord()
{
    DialogFixture::setLayoutPattern(2);
    const AirMeter_S record = fullAirMeter(1);
    // The expected record is savedAirMeter(record) rather than record itself, so the check is
    // against the record as a save turns it.
    checkOkKeepsTheRecord(openDialog(record), &AirMeterSettingDialog::eSaveAirMeterParameter, savedAirMeter(record));
}

// The caption is the control's own, not always "Air meter".
void tst_AirMeter::nameIsTheRecordsName()
{
    AirMeterSettingDialog *dialog = openDialog(fullAirMeter(1));
    auto *name = child<QLineEdit>(dialog, "lineEdit_name");
    QCOMPARE(name->text(), QStringLiteral("Bedroom air"));
    name->setText(QStringLiteral("Kitchen air"));
    const AirMeter_S saved = ok(dialog);
    QCOMPARE(saved.name, QStringLiteral("Kitchen air"));
    // Reopening with the saved record shows the new name is read back, not only written.
    QCOMPARE(child<QLineEdit>(openDialog(saved), "lineEdit_name")->text(), QStringLiteral("Kitchen air"));
}

void tst_AirMeter::pageCountGivesTheTabs_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("saved");

    // Stored counts are clamped into 1 to 4: 0 opens one tab and saves 1, 6 opens four tabs and
    // saves 4, while 1 and 3 pass unchanged.
    QTest::newRow("none") << 0 << QStringList {"Page 1"} << 1;
    QTest::newRow("one") << 1 << QStringList {"Page 1"} << 1;
    QTest::newRow("three") << 3 << QStringList {"Page 1", "Page 2", "Page 3"} << 3;
    QTest::newRow("six") << 6 << QStringList {"Page 1", "Page 2", "Page 3", "Page 4"} << 4;
}

void tst_AirMeter::pageCountGivesTheTabs()
{
    QFETCH(int, stored);
    QFETCH(QStringList, tabs);
    QFETCH(int, saved);

    AirMeter_S record = fullAirMeter(1);
    record.page_num = stored;
    // Pages 3 and 4 copy pages 1 and 2 so every page holds filled rows, and each page then gets
    // its own air-quality address, 6.0.0 to 6.3.0, so the pages can be told apart.
    record.pages[2] = record.pages[0];
    record.pages[3] = record.pages[1];
    for (int p = 0; p < 4; ++p)
        record.pages[p].aqi_addr = QStringLiteral("6.%1.0").arg(p);
    AirMeterSettingDialog *dialog = openDialog(record);
    QCOMPARE(::tabs(dialog), tabs);
    // Whatever the stored count, the dialog opens on the first tab.
    QCOMPARE(child<QTabWidget>(dialog, "tabWidget_pages")->currentIndex(), 0);
    const AirMeter_S result = ok(dialog);
    QCOMPARE(result.page_num, saved);
    // A page the stored count did not cover shows what it holds, and OK stores that: a count
    // of 0 never wipes the first page's addresses.
    AirMeter_S shown = record;
    shown.page_num = saved;
    // For the "none" row only page 1 is compared with the saved form, and pages 2 to 4 must return
    // exactly as the record held them.
    for (int p = 0; p < saved; ++p)
        QCOMPARE(result.pages.at(p), savedAirMeter(shown).pages.at(p));
    for (int p = saved; p < 4; ++p)
        QCOMPARE(result.pages.at(p), record.pages.at(p));
}

void tst_AirMeter::lowerCountKeepsHiddenPages()
{
    AirMeter_S record = fullAirMeter(1);
    record.page_num = 3;
    record.pages[2] = record.pages[1];
    AirMeterSettingDialog *dialog = openDialog(record);
    // Page 3 gets an invalid address before it is taken off; OK still saves, so pages beyond the
    // count are skipped by the checks.
    address(dialog, 3, 0)->setText(QStringLiteral("bad"));
    setPageCount(dialog, 2);
    QCOMPARE(tabs(dialog), (QStringList {"Page 1", "Page 2"}));
    // The page taken off is neither checked nor stored.
    const AirMeter_S saved = ok(dialog);
    QCOMPARE(saved.page_num, 2);
    // pages.at(2) is page 3, returned as stored rather than with "bad".
    QCOMPARE(saved.pages.at(2), record.pages.at(2));

    // Lowering to 1 and raising back to 3 must keep the text typed on page 3; the tabs return to
    // index 0 and OK stores 7/7/7 as page 3's address.
    dialog = openDialog(record);
    address(dialog, 3, 0)->setText(QStringLiteral("7/7/7"));
    setPageCount(dialog, 1);
    setPageCount(dialog, 3);
    QCOMPARE(child<QTabWidget>(dialog, "tabWidget_pages")->currentIndex(), 0);
    QCOMPARE(address(dialog, 3, 0)->text(), QStringLiteral("7/7/7"));
    QCOMPARE(ok(dialog).pages.at(2).aqi_addr, QStringLiteral("7/7/7"));
}

void tst_AirMeter::raisedCountShowsWhatThePagesHold()
{
    AirMeter_S record = fullAirMeter(1);
    record.pages[2] = record.pages[1];
    // The stored count stays below 3, so raising it to 3 must show these stored values on the new
    // tab rather than blanks.
    record.pages[2].aqi_addr = QStringLiteral("5/2/0");
    AirMeterSettingDialog *dialog = openDialog(record);
    setPageCount(dialog, 3);
    QCOMPARE(tabs(dialog), (QStringList {"Page 1", "Page 2", "Page 3"}));
    QCOMPARE(address(dialog, 3, 0)->text(), QStringLiteral("5/2/0"));
    QCOMPARE(address(dialog, 3, 1)->text(), record.pages[2].functions[0].addr);
    QCOMPARE(function(dialog, 3, 4)->currentIndex(), record.pages[2].functions[3].id);
    const AirMeter_S saved = ok(dialog);
    QCOMPARE(saved.page_num, 3);
    // Page 3 is saved exactly as the record held it.
    QCOMPARE(saved.pages.at(2), record.pages.at(2));
}

void tst_AirMeter::shortPageListIsPadded_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("pageCount");
    // entries is how many pages the record keeps and pageCount its stored count; "no pages" leaves
    // an empty list with a count of 1.
    QTest::newRow("no pages") << 0 << 1;
    QTest::newRow("one page of three") << 1 << 3;
    QTest::newRow("two pages of four") << 2 << 4;
}

// A record from elsewhere may hold fewer than the four pages: the missing ones open and save
// as a new meter's pages.
void tst_AirMeter::shortPageListIsPadded()
{
    QFETCH(int, entries);
    QFETCH(int, pageCount);

    AirMeter_S record = fullAirMeter(1);
    record.pages = record.pages.mid(0, entries);
    record.page_num = pageCount;
    AirMeterSettingDialog *dialog = openDialog(record);
    // Raising the count to 4 puts every page in use, so the padded pages are saved too.
    setPageCount(dialog, 4);
    const AirMeter_S saved = ok(dialog);
    QCOMPARE(saved.pages.size(), 4);
    const AirMeter_S fresh = RecordDefaults::newAirMeter(record.panel);
    for (int p = 0; p < 4; ++p)
        QCOMPARE(saved.pages.at(p), p < qMin(entries, pageCount) ? savedAirMeter(record).pages.at(p) : fresh.pages.at(p));
}

void tst_AirMeter::checksThePagesInUse_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // Index 0 of a function box is the choice the rows call "Disable".
    QTest::addColumn<int>("disable");     // a function row set to "Disable", 0 for none
    QTest::addColumn<bool>("refused");
    // The five addresses of a page are named by the object of their row, the function as
    // chosen.
    QTest::addColumn<QString>("name");

    // 0.0.0 on page 1 row 0 and 1/2 on page 2 row 3 are refused and named after their row's
    // object.
    QTest::newRow("page 1 quality") << 1 << 0 << "0.0.0" << 0 << true << "telegram setting > Page 1 > \"Air quality\"";
    QTest::newRow("page 2 function") << 2 << 3 << "1/2" << 0 << true << "telegram setting > Page 2 > \"PM2.5\"";
    // A row set to "Disable" still has a non-empty address checked, and the refusal names it
    // "Disable".
    QTest::newRow("disabled function row")
        << 1 << 2 << "1/8/1" << 2 << true << "telegram setting > Page 1 > \"Disable\"";
    // An empty address on a disabled row passes, and OK saves.
    QTest::newRow("empty address on a disabled row") << 2 << 4 << "" << 4 << false << "";
}

void tst_AirMeter::checksThePagesInUse()
{
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, disable);
    QFETCH(bool, refused);
    QFETCH(QString, name);

    Testing::ScriptedMessages messages;
    AirMeterSettingDialog *dialog = openDialog(fullAirMeter(1));
    // Page 3 is not in use: its address is never checked.
    address(dialog, 3, 1)->setText(QStringLiteral("0/0/0"));
    address(dialog, page, row)->setText(text);
    if (disable)
        function(dialog, page, disable)->setCurrentIndex(0);
    int saves = 0;
    ok(dialog, &saves);
    // A refusal shows exactly one message, the refusal of that edit, and saves nothing; otherwise
    // no message appears and one save follows.
    QCOMPARE(shown(messages), refused ? QStringList {refusalOf(address(dialog, page, row))} : QStringList());
    QCOMPARE(saves, refused ? 0 : 1);
    if (refused)
        QCOMPARE(Fields::fieldName(address(dialog, page, row)), name);
}

void tst_AirMeter::lengthsAreTwoByteAndFixed()
{
    AirMeterSettingDialog *dialog = openDialog(fullAirMeter(1));
    // Length boxes are found by name prefix; 20 of them is one per address row across four pages
    // of five rows.
    const QList<QComboBox *> lengths = dialog->findChildren<QComboBox *>(QRegularExpression(QStringLiteral("^comboBox_length_")));
    QCOMPARE(lengths.size(), 20);
    for (const QComboBox *length : lengths) {
        QCOMPARE(length->currentText(), QStringLiteral("2 Byte"));
        QVERIFY(!length->isEnabled());
    }
    auto *count = child<QSpinBox>(dialog, "spinBox_page_number");
    // The page-count bounds are the ones FieldRanges::AirMeterPages declares, not bounds set in
    // the form alone.
    QCOMPARE(count->minimum(), FieldRanges::AirMeterPages.minimum);
    QCOMPARE(count->maximum(), FieldRanges::AirMeterPages.maximum);
}

QTEST_MAIN(tst_AirMeter)
#include "tst_airmeter.moc"
