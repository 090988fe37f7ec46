/*
 * Tests the MessageShow dialog, which lays out rows of RS485 telegrams in a QGridLayout: a label
 * cell followed by a line-edit cell holding the telegram's hex text. It is built either from a
 * typed address and a kind or function code, or from an air-condition or background-music record.
 * The helpers rebuild each expected telegram with the project's own CRC routine and read the
 * dialog's grid cells back as text. A ScriptedMessages object is created before each window, so
 * that every box raised while the window is built is recorded and can be compared by title, order
 * and text instead of being shown.
 */
#include "rs485/messageshow.h"

#include "model/processsettings.h"
#include "rs485/crc_check.h"
#include "scriptedseams.h"
#include "translation.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using Testing::ShownMessage;

namespace {

// Box titles and placeholder text in the untranslated form; only the curtain test loads a
// translation, so every other comparison here relies on English texts.
const QString AddressBox = QStringLiteral("Address not accepted");
const QString FunctionBox = QStringLiteral("Function code not accepted");
const QString NoAddress = QStringLiteral("No address set");

// The windows show the check bytes of the project's mode; the rows below are written in CRC.
constexpr int Crc = ProcessSettings::Crc;

// content: bytes 2 to 8 (address, function code, 00, value, 00); byte 9 is 00, then the
// two CRC bytes over bytes 0 to 9.
QString telegram(const QString &header, const QString &content)
{
    // Joins header, content and a trailing 00 and drops the spaces before decoding, e.g. "A5 5A "
    // + "01 02 11 01 00 01 00" + " 00" gives the ten bytes 0 to 9 that the check covers.
    const QByteArray bytes = QByteArray::fromHex(QString(header + content + " 00").remove(' ').toLatin1());
    // The check always uses CRC_check::crcCheck, so these helpers fit only windows opened with the
    // Crc mode; other modes are compared against literal text.
    const quint16 check = CRC_check::crcCheck(bytes.constData(), int(bytes.size()));
    QByteArray checked = bytes;
    // The 16-bit check is appended high byte first, making the telegram twelve bytes long before
    // it is turned back into the hex text the window shows.
    checked.append(char(check >> 8)).append(char(check & 0xFF));
    return CRC_check::toHexText(checked);
}
// Send telegrams start A5 5A and feedback telegrams 5A A5; the content bytes are the same for
// both.
QString send(const QString &content) { return telegram("A5 5A ", content); }
QString feedback(const QString &content) { return telegram("5A A5 ", content); }

// The text of the label or line edit in a grid cell; empty for an empty cell.
QString cell(const QDialog &window, int row, int column)
{
    // A window whose layout is not a grid returns a marker that no expected text equals, so the
    // comparison fails instead of dereferencing null.
    auto *grid = qobject_cast<QGridLayout *>(window.layout());
    if (!grid)
        return QStringLiteral("<no grid>");
    // itemAtPosition gives null for a cell past the grid or an empty cell; both read as an empty
    // string, which the callers treat as the end of the rows or as "nothing here".
    QLayoutItem *item = grid->itemAtPosition(row, column);
    if (!item || !item->widget())
        return QString();
    if (auto *label = qobject_cast<QLabel *>(item->widget()))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(item->widget()))
        return edit->text();
    // Any other widget gives a marker that no expected cell text equals.
    return QStringLiteral("<other>");
}

// Label and telegram of every telegram row, read from grid columns 0 and 1.
QStringList rows(const QDialog &window)
{
    QStringList texts;
    // Walks down from row 0 until the first empty label in column 0, so only a contiguous run of
    // rows is read, and only the first column pair; a window whose text was refused gives an empty
    // list.
    for (int row = 0;; ++row) {
        const QString label = cell(window, row, 0);
        if (label.isEmpty())
            break;
        // Label and telegram are joined by one space, matching the expected strings, which are
        // built as label text plus telegram.
        texts << label + " " + cell(window, row, 1);
    }
    return texts;
}

QList<QLineEdit *> edits(const QDialog &window)
{
    // findChildren searches the whole window tree, so this counts every line edit, including any
    // that sit outside the grid.
    return window.findChildren<QLineEdit *>();
}

// Titles in the order the boxes were raised, which lets the tests check both which boxes appeared
// and their sequence.
QStringList boxTitles(const Testing::ScriptedMessages &messages)
{
    QStringList titles;
    for (const ShownMessage &message : messages.shown)
        titles << message.title;
    return titles;
}

// Records, for each box, how many of its window's line edits were filled at that moment:
// the groups of a window are checked one after another.
class FilledAtEachBox : public Testing::ScriptedMessages
{
public:
    // One entry per box, in the order the boxes were raised.
    QList<int> filled;
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        int count = 0;
        // Counts the non-empty line edits of the box's parent window at the moment the box opens,
        // so the number tells how many telegram rows had already been filled before the refused
        // group was reached.
        for (const QLineEdit *edit : parent->findChildren<QLineEdit *>())
            count += edit->text().isEmpty() ? 0 : 1;
        filled << count;
        // Forwards to the base class so the box is still recorded in shown and its title and text
        // remain available.
        ScriptedMessages::information(parent, title, text);
    }
};

} // namespace

// Each private slot is a Qt Test function; a slot with a _data partner runs once per row that the
// partner adds with QTest::newRow.
class TestMessageShow : public QObject
{
    Q_OBJECT

private slots:
    void eachKindHasItsTitleAndMinimumSize_data();
    void eachKindHasItsTitleAndMinimumSize();
    void buttonWindowsShowTheirRows_data();
    void buttonWindowsShowTheirRows();
    void switchWindowShowsThePanelsCheckBytes();
    void typedTextsAreCheckedBeforeAnyTelegram_data();
    void typedTextsAreCheckedBeforeAnyTelegram();
    void pointIsReadAsSlash_data();
    void pointIsReadAsSlash();
    void curtainTelegramsSayOpenAndCloseInEveryLanguage_data();
    void curtainTelegramsSayOpenAndCloseInEveryLanguage();

    void functionsWithoutAddressShowNoTelegram_data();
    void functionsWithoutAddressShowNoTelegram();
    void airConditionRowsSitAtTheirGridCells_data();
    void airConditionRowsSitAtTheirGridCells();
    void backgroundMusicRowsSitAtTheirGridCells_data();
    void backgroundMusicRowsSitAtTheirGridCells();
    void refusedGroupLeavesOnlyItsOwnRowsEmpty();
    void refusedGroupsAreReportedInWalkOrder_data();
    void refusedGroupsAreReportedInWalkOrder();
    void unknownVerifyModeIsReportedAndShowsNoTelegram_data();
    void unknownVerifyModeIsReportedAndShowsNoTelegram();

    void everyWayOfClosingDeletesTheWindow_data();
    void everyWayOfClosingDeletesTheWindow();
};

// ---- Frame ------------------------------------------------------------------------------------

void TestMessageShow::eachKindHasItsTitleAndMinimumSize_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("minimum");
    // Each row gives the type text handed to the window, the expected window title and the kind's
    // own minimum size before the layout's needs are taken into account.
    QTest::newRow("switch") << "switch" << "Switch telegrams" << QSize(420, 150);
    QTest::newRow("dimming") << "dimming" << "Dimming telegrams" << QSize(500, 270);
    QTest::newRow("curtain") << "curtain" << "Curtain telegrams" << QSize(340, 120);
    QTest::newRow("scene") << "scene" << "Scene telegrams" << QSize(420, 150);
    // A slash-separated pair of hex digits is a custom function code; letter case does not matter,
    // since "1a" is accepted.
    QTest::newRow("custom") << "1a/0B" << "Custom telegrams" << QSize(420, 150);
    // The kind words are compared exactly: anything else is a custom function code.
    QTest::newRow("Switch") << "Switch" << "Custom telegrams" << QSize(420, 150);
    // These markers are not type texts; the test turns them into the record constructors instead.
    QTest::newRow("air condition") << "<ac>" << "Air condition telegrams" << QSize(870, 380);
    QTest::newRow("music") << "<music>" << "Background music telegrams" << QSize(870, 450);
}

void TestMessageShow::eachKindHasItsTitleAndMinimumSize()
{
    QFETCH(QString, type);
    QFETCH(QString, title);
    QFETCH(QSize, minimum);
    Testing::ScriptedMessages messages;
    std::unique_ptr<MessageShow> window;
    // Chooses the record constructors for the two markers and otherwise the address constructor
    // with address "1/2", value 0 and mode 0.
    if (type == "<ac>")
        window = std::make_unique<MessageShow>(nullptr, Aircondiction(), 0);
    else if (type == "<music>")
        window = std::make_unique<MessageShow>(nullptr, Background_Music(), 0);
    else
        window = std::make_unique<MessageShow>(nullptr, "1/2", type, 0, 0);
    QCOMPARE(window->windowTitle(), title);
    // At least the kind's size, and at least what its rows need to be shown whole.
    QCOMPARE(window->minimumSize(), minimum.expandedTo(window->layout()->totalMinimumSize()));
    // Every kind has a push button, which the closing test uses as the OK button.
    QVERIFY(window->findChild<QPushButton *>());
}

// ---- Switch, dimming, curtain, scene, custom --------------------------------------------------

void TestMessageShow::buttonWindowsShowTheirRows_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("expected");

    // A switch is shown with 11/01, whatever its own function code.
    QTest::newRow("switch") << "switch" << 7 << QStringList{
        "Open message: " + send("01 02 11 01 00 01 00"),
        "Feedback message(open): " + feedback("01 02 11 01 00 01 00"),
        "Close message: " + send("01 02 11 01 00 00 00"),
        "Feedback message(close): " + feedback("01 02 11 01 00 00 00")};
    // Scene rows carry function bytes 12 00, and like a switch their open and close rows put 01
    // and 00 in the value byte.
    QTest::newRow("scene") << "scene" << 0 << QStringList{
        "Open message: " + send("01 02 12 00 00 01 00"),
        "Feedback message(open): " + feedback("01 02 12 00 00 01 00"),
        "Close message: " + send("01 02 12 00 00 00 00"),
        "Feedback message(close): " + feedback("01 02 12 00 00 00 00")};
    // The custom code's two halves become bytes 1A and 0B directly, in the place where kinds put
    // their fixed function bytes.
    QTest::newRow("custom") << "1a/0B" << 0 << QStringList{
        "Open message: " + send("01 02 1A 0B 00 01 00"),
        "Feedback message(open): " + feedback("01 02 1A 0B 00 01 00"),
        "Close message: " + send("01 02 1A 0B 00 00 00"),
        "Feedback message(close): " + feedback("01 02 1A 0B 00 00 00")};
    // The stop row shows also for a two-button curtain (value 0).
    QTest::newRow("curtain, two buttons") << "curtain" << 0 << QStringList{
        "Open message: " + send("01 02 13 01 00 01 00"),
        "Close message: " + send("01 02 13 01 00 00 00"),
        "Stop message: " + send("01 02 13 01 00 02 00")};
    // Stop carries 4 and down 3; the dialog's value 50 reaches no row.
    QTest::newRow("dimming") << "dimming" << 50 << QStringList{
        "Open message: " + send("01 02 11 02 00 01 00"),
        "Feedback message(open): " + feedback("01 02 11 02 00 01 00"),
        "Close message: " + send("01 02 11 02 00 00 00"),
        "Feedback message(close): " + feedback("01 02 11 02 00 00 00"),
        "Dimming up message: " + send("01 02 11 02 00 02 00"),
        "Dimming stop message: " + send("01 02 11 02 00 04 00"),
        "Dimming down message: " + send("01 02 11 02 00 03 00"),
        "Absolute dimming message: " + send("01 02 11 03 00 00 00"),
        "Feedback message(absolute dimming): " + feedback("01 02 11 03 00 00 00")};
}

// Checks the rows' text and order, that every line edit belongs to a row, and that no box was
// raised for a valid address.
void TestMessageShow::buttonWindowsShowTheirRows()
{
    QFETCH(QString, type);
    QFETCH(int, value);
    QFETCH(QStringList, expected);
    Testing::ScriptedMessages messages;
    MessageShow window(nullptr, "1/2", type, value, Crc);
    QCOMPARE(rows(window), expected);
    // Equal counts mean the window has no line edit beyond the telegram rows read from column 1.
    QCOMPARE(edits(window).size(), expected.size());
    QVERIFY(messages.shown.isEmpty());
}

// Modes 0 and 2 give different check bytes over the same ten bytes, so these expected texts are
// written out literally rather than built with the CRC helper.
void TestMessageShow::switchWindowShowsThePanelsCheckBytes()
{
    Testing::ScriptedMessages messages;
    MessageShow window(nullptr, "1/2", "switch", 1, 0);
    QCOMPARE(cell(window, 0, 1), QStringLiteral("A5 5A 01 02 11 01 00 01 00 00 40 BF"));
    QCOMPARE(cell(window, 1, 1), QStringLiteral("5A A5 01 02 11 01 00 01 00 00 30 B8"));
    MessageShow modbus(nullptr, "1/2", "switch", 1, 2);
    QCOMPARE(cell(modbus, 0, 1), QStringLiteral("A5 5A 01 02 11 01 00 01 00 00 69 7B"));
}

void TestMessageShow::typedTextsAreCheckedBeforeAnyTelegram_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("boxes");

    const QStringList address{AddressBox};
    // An address is refused unless it is exactly two decimal parts, each 0 to 255, with no leading
    // zero, sign, blank or other separator; for example 256 is out of range and "01" has a leading
    // zero.
    QTest::newRow("256/1") << "256/1" << "switch" << address;
    QTest::newRow("leading zero") << "01/2" << "switch" << address;
    QTest::newRow("three parts") << "1/2/3" << "dimming" << address;
    QTest::newRow("blank before") << " 1/2" << "curtain" << address;
    QTest::newRow("comma") << "1,2" << "scene" << address;
    QTest::newRow("bar") << "1|2" << "switch" << address;
    QTest::newRow("sign") << "+1/2" << "switch" << address;
    QTest::newRow("line feed after") << "1/2\n" << "switch" << address;
    // The bounds 0/0 and 255/255 are accepted and raise no box.
    QTest::newRow("0/0") << "0/0" << "switch" << QStringList();
    QTest::newRow("255/255") << "255/255" << "scene" << QStringList();

    const QStringList function{FunctionBox};
    // A function code needs two hex digits on each side of a slash; a single digit, a non-hex
    // letter or a missing slash is refused.
    QTest::newRow("function one digit") << "1/2" << "1A/0" << function;
    QTest::newRow("function not hex") << "1/2" << "1G/00" << function;
    QTest::newRow("function without separator") << "1/2" << "1A0B" << function;
    // A kind word with a capital letter falls through to the function-code check and fails it.
    QTest::newRow("Switch is a function code") << "1/2" << "Switch" << function;
    // The function code is not checked once the address was refused.
    QTest::newRow("both wrong") << "1/2/3" << "1G/00" << address;
}

void TestMessageShow::typedTextsAreCheckedBeforeAnyTelegram()
{
    QFETCH(QString, address);
    QFETCH(QString, type);
    QFETCH(QStringList, boxes);
    Testing::ScriptedMessages messages;
    MessageShow window(nullptr, address, type, 0, 0);

    // Compares box titles in order; an empty list means no box was raised at all.
    QCOMPARE(boxTitles(messages), boxes);
    for (const ShownMessage &message : messages.shown) {
        QCOMPARE(message.kind, ShownMessage::Information);
        // The window is named, what it was handed and the form it takes.
        QVERIFY2(message.text.startsWith(QLatin1Char('"') + window.windowTitle() + QStringLiteral("\": \"")),
                 qPrintable(message.text));
        // The address box and the function-code box are told apart by the wording of their text.
        QVERIFY(message.text.contains(message.title == AddressBox ? QStringLiteral("is not a device address")
                                                                  : QStringLiteral("is not a function code")));
    }
    // A refused text gives an empty window that still closes with its OK button.
    QCOMPARE(edits(window).isEmpty(), !boxes.isEmpty());
    QVERIFY(window.findChild<QPushButton *>());
}

void TestMessageShow::pointIsReadAsSlash_data()
{
    QTest::addColumn<QString>("typedAddress");
    QTest::addColumn<QString>("typedType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("type");
    // The first pair of columns is what is typed and the second what it must be treated as; each
    // point is read as a slash.
    QTest::newRow("address") << "1.2" << "switch" << "1/2" << "switch";
    QTest::newRow("function code") << "1/2" << "1a.0B" << "1/2" << "1a/0B";
    QTest::newRow("both") << "200.3" << "FF.01" << "200/3" << "FF/01";
    // An empty address passes; no row shows a telegram, each says that no address is set.
    QTest::newRow("empty") << "" << "dimming" << "" << "dimming";
}

void TestMessageShow::pointIsReadAsSlash()
{
    QFETCH(QString, typedAddress);
    QFETCH(QString, typedType);
    QFETCH(QString, address);
    QFETCH(QString, type);
    Testing::ScriptedMessages messages;
    // Both windows use value 0 and mode 0, so any difference between their rows can come only from
    // the point being read differently.
    MessageShow typed(nullptr, typedAddress, typedType, 0, 0);
    MessageShow stored(nullptr, address, type, 0, 0);
    QVERIFY(messages.shown.isEmpty());
    // Without this guard, two windows that both showed no rows would compare equal and pass.
    QVERIFY(!rows(typed).isEmpty());
    QCOMPARE(rows(typed), rows(stored));
    // For an empty address, every line edit stays empty and shows the placeholder instead of a
    // telegram.
    if (address.isEmpty()) {
        for (const QLineEdit *edit : edits(typed)) {
            QCOMPARE(edit->text(), QString());
            QCOMPARE(edit->placeholderText(), NoAddress);
        }
    }
}

// A curtain opens and closes: its telegrams are not named as a switch's on and off, which
// German and Chinese tell apart ("Auf"/"Zu" against "Ein"/"Aus", "开"/"关" against "打开"/"关闭").
void TestMessageShow::curtainTelegramsSayOpenAndCloseInEveryLanguage_data()
{
    // An empty qm path runs the test in English; the other rows name translation files in the
    // build's language folder.
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QStringList>("curtain");
    QTest::addColumn<QString>("switchOpen");
    QTest::newRow("English") << QString() << QStringList{"Open message:", "Close message:", "Stop message:"}
                             << "Open message:";
    QTest::newRow("German") << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm")
                            << QStringList{"Telegramm Auf:", "Telegramm Zu:", "Telegramm Stopp:"} << "Telegramm Ein:";
    QTest::newRow("Chinese") << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm")
                             << QStringList{QString::fromUtf8("开报文："), QString::fromUtf8("关报文："),
                                            QString::fromUtf8("停报文：")}
                             << QString::fromUtf8("打开报文：");
}

void TestMessageShow::curtainTelegramsSayOpenAndCloseInEveryLanguage()
{
    QFETCH(QString, qm);
    QFETCH(QStringList, curtain);
    QFETCH(QString, switchOpen);
    const Testing::Translation translation(qm);
    // A translation file that failed to load would leave English labels and could make a test pass
    // for the wrong reason, so loading is required first.
    QVERIFY(translation.loaded());
    Testing::ScriptedMessages messages;
    MessageShow window(nullptr, "1/2", "curtain", 0, Crc);
    QStringList labels;
    for (int row = 0; row < curtain.size(); ++row)
        labels << cell(window, row, 0);
    // Only the first rows, as many as expected, are read, so the curtain's three labels are
    // compared in order.
    QCOMPARE(labels, curtain);
    // The telegram text does not change with the language; only the labels do.
    QCOMPARE(cell(window, 0, 1), send("01 02 13 01 00 01 00"));
    MessageShow lamp(nullptr, "1/2", "switch", 0, Crc);
    // The same language labels a switch's open row differently from a curtain's, as the row's data
    // shows.
    QCOMPARE(cell(lamp, 0, 0), switchOpen);
}

// ---- Air condition and background music -------------------------------------------------------

// A function without an address sends nothing and the message list leaves it out: its rows
// show no telegram but say so, without a box; the other functions show theirs.
void TestMessageShow::functionsWithoutAddressShowNoTelegram_data()
{
    QTest::addColumn<bool>("music");
    // Every record starts with no addresses; at most one field is then set to 9/9.
    QTest::addColumn<QString>("address"); // the one function given an address, or none
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("shownCount");
    // Air condition always has 23 rows and music 28; the last column counts the rows that must
    // show a telegram once only that function has an address.
    QTest::newRow("air condition, none") << false << "" << 23 << 0;
    QTest::newRow("air condition, on/off") << false << "open_close" << 23 << 4;
    QTest::newRow("air condition, temperature") << false << "temp_up_down" << 23 << 3;
    QTest::newRow("music, none") << true << "" << 28 << 0;
    QTest::newRow("music, volume") << true << "volume" << 28 << 2;
    QTest::newRow("music, play mode") << true << "mode" << 28 << 8;
}

void TestMessageShow::functionsWithoutAddressShowNoTelegram()
{
    QFETCH(bool, music);
    QFETCH(QString, address);
    QFETCH(int, rowCount);
    QFETCH(int, shownCount);
    Testing::ScriptedMessages messages;
    std::unique_ptr<MessageShow> window;
    if (music) {
        Background_Music record;
        BgMusicRs485_S &a = record.rs485_addr;
        if (!address.isEmpty())
            *(address == "volume" ? &a.volume_addr : &a.mode_addr) = QStringLiteral("9/9");
        window = std::make_unique<MessageShow>(nullptr, record, Crc);
    } else {
        Aircondiction record;
        AcRs485_S &a = record.rs485;
        if (!address.isEmpty())
            *(address == "open_close" ? &a.open_close_addr : &a.temp_up_down_addr) = QStringLiteral("9/9");
        window = std::make_unique<MessageShow>(nullptr, record, Crc);
    }
    QVERIFY(messages.shown.isEmpty());
    // The row count does not depend on which addresses are set.
    QCOMPARE(edits(*window).size(), rowCount);
    int shown = 0;
    for (const QLineEdit *edit : edits(*window)) {
        // Rows without a telegram remain editable, and so do the filled ones.
        QVERIFY(!edit->isReadOnly());
        if (edit->text().isEmpty()) {
            QCOMPARE(edit->placeholderText(), NoAddress);
            continue;
        }
        ++shown;
        // mid(6) skips the two header bytes and their blanks ("A5 5A " or "5A A5 "), so the next
        // bytes must be the address 9/9 as 09 09.
        QVERIFY2(edit->text().mid(6).startsWith(QLatin1String("09 09 ")), qPrintable(edit->text()));
        QVERIFY(edit->placeholderText().isEmpty());
    }
    QCOMPARE(shown, shownCount);
}

namespace {

// Each function on a device address of its own, so a row shows whose address it used.
Aircondiction airCondition()
{
    Aircondiction record;
    // Written with a point on purpose, to show that record addresses are read like typed ones and
    // that the caller's copy is left unchanged.
    record.rs485.open_close_addr = "1.1";
    record.rs485.mode_addr = "1/2";
    record.rs485.speed_addr = "1/3";
    record.rs485.temp_up_down_addr = "1/4";
    return record;
}

Background_Music backgroundMusic()
{
    Background_Music record;
    record.rs485_addr.open_close_addr = "2/1";
    record.rs485_addr.mode_addr = "2/2";
    record.rs485_addr.music_former_next_addr = "2/3";
    record.rs485_addr.play_stop_addr = "2/4";
    record.rs485_addr.source_addr = "2/5";
    record.rs485_addr.volume_addr = "2.6";
    return record;
}

void addCellColumns()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("telegram");
}

} // namespace

void TestMessageShow::airConditionRowsSitAtTheirGridCells_data()
{
    addCellColumns();
    // Air condition's left column pair holds on/off (rows 0 to 3, function 14 00) and mode (rows 4
    // to 11, function 14 01); address 1.1 becomes bytes 01 01.
    QTest::newRow("open") << 0 << 0 << "Open message:" << send("01 01 14 00 00 01 00");
    QTest::newRow("closed") << 3 << 0 << "Feedback message(close):" << feedback("01 01 14 00 00 00 00");
    QTest::newRow("cool") << 4 << 0 << "Cool mode message:" << send("01 02 14 01 00 00 00");
    QTest::newRow("fan mode") << 11 << 0 << "Feedback message(mode-fan):" << feedback("01 02 14 01 00 03 00");
    // High, middle, low, auto carry 2, 1, 0, 3.
    QTest::newRow("high") << 0 << 2 << "High speed message:" << send("01 03 14 03 00 02 00");
    QTest::newRow("middle") << 3 << 2 << "Feedback message(speed-middle):" << feedback("01 03 14 03 00 01 00");
    QTest::newRow("low") << 4 << 2 << "Low speed message:" << send("01 03 14 03 00 00 00");
    QTest::newRow("auto") << 7 << 2 << "Feedback message(speed-auto):" << feedback("01 03 14 03 00 03 00");
    // Temperature takes rows 8 to 10 with function 14 02, while the show-temperature row uses 14
    // 04 and is a feedback telegram.
    QTest::newRow("warming") << 8 << 2 << "Warming message:" << send("01 04 14 02 00 01 00");
    QTest::newRow("cooling") << 9 << 2 << "Cooling message:" << send("01 04 14 02 00 00 00");
    QTest::newRow("show temperature") << 10 << 2 << "Show temperature message:" << feedback("01 04 14 04 00 01 00");
    // Temperature has only three rows, so row 11 of the right pair is empty in both cells.
    QTest::newRow("nothing below") << 11 << 2 << "" << "";
}

void TestMessageShow::airConditionRowsSitAtTheirGridCells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, label);
    QFETCH(QString, telegram);
    Testing::ScriptedMessages messages;
    const Aircondiction record = airCondition();
    MessageShow window(nullptr, record, Crc);
    QCOMPARE(cell(window, row, column), label);
    QCOMPARE(cell(window, row, column + 1), telegram);
    QVERIFY(messages.shown.isEmpty());
    // 23 line edits: 4 on/off, 8 mode, 8 fan speed and 3 temperature.
    QCOMPARE(edits(window).size(), 23);
    // The caller's record keeps the point it was typed with.
    QCOMPARE(record.rs485.open_close_addr, QStringLiteral("1.1"));
}

void TestMessageShow::backgroundMusicRowsSitAtTheirGridCells_data()
{
    addCellColumns();
    // Music uses function byte 15; the left pair holds on/off (rows 0 to 3), play mode (4 to 11)
    // and previous/next (12, 13), each group on its own 2/x address.
    QTest::newRow("open") << 0 << 0 << "Open message:" << send("02 01 15 00 00 01 00");
    QTest::newRow("closed") << 3 << 0 << "Feedback message(close):" << feedback("02 01 15 00 00 00 00");
    QTest::newRow("order cycle") << 4 << 0 << "Order cycle message:" << send("02 02 15 05 00 00 00");
    QTest::newRow("all repeate") << 11 << 0 << "Feedback message(repeat-all):" << feedback("02 02 15 05 00 03 00");
    QTest::newRow("former") << 12 << 0 << "Previous track message:" << send("02 03 15 02 00 00 00");
    QTest::newRow("next") << 13 << 0 << "Next track message:" << send("02 03 15 02 00 01 00");
    // The right pair holds play/stop (rows 0 to 3), source (4 to 11) and volume (12, 13); the
    // volume address "2.6" is typed with a point and still becomes 02 06.
    QTest::newRow("play") << 0 << 2 << "Music play message:" << send("02 04 15 01 00 01 00");
    QTest::newRow("stopped") << 3 << 2 << "Feedback message(music-stop):" << feedback("02 04 15 01 00 00 00");
    QTest::newRow("USB drive") << 4 << 2 << "Source USB drive message:" << send("02 05 15 04 00 00 00");
    QTest::newRow("FM") << 11 << 2 << "Feedback message(FM):" << feedback("02 05 15 04 00 03 00");
    QTest::newRow("volume up") << 12 << 2 << "Volume up message:" << send("02 06 15 03 00 01 00");
    QTest::newRow("volume down") << 13 << 2 << "Volume down message:" << send("02 06 15 03 00 00 00");
}

void TestMessageShow::backgroundMusicRowsSitAtTheirGridCells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, label);
    QFETCH(QString, telegram);
    Testing::ScriptedMessages messages;
    MessageShow window(nullptr, backgroundMusic(), Crc);
    QCOMPARE(cell(window, row, column), label);
    QCOMPARE(cell(window, row, column + 1), telegram);
    QVERIFY(messages.shown.isEmpty());
    // 28 line edits: 4 on/off, 8 play mode, 2 previous/next, 4 play/stop, 8 source and 2 volume.
    QCOMPARE(edits(window).size(), 28);
}

void TestMessageShow::refusedGroupLeavesOnlyItsOwnRowsEmpty()
{
    Testing::ScriptedMessages messages;
    Background_Music record = backgroundMusic();
    // 300 is out of range, so only the play/stop group is refused and raises one address box.
    record.rs485_addr.play_stop_addr = "300/1";
    MessageShow window(nullptr, record, Crc);
    QCOMPARE(boxTitles(messages), QStringList{AddressBox});
    // Fourteen rows cover both column pairs exactly (4+8+2 on the left, 4+8+2 on the right); only
    // column 3, rows 0 to 3, the play/stop telegrams, may be empty.
    for (int row = 0; row < 14; ++row) {
        for (int column : {1, 3}) {
            const bool playStop = column == 3 && row < 4;
            QCOMPARE(cell(window, row, column).isEmpty(), playStop);
        }
    }
}

void TestMessageShow::refusedGroupsAreReportedInWalkOrder_data()
{
    QTest::addColumn<bool>("music");
    QTest::addColumn<QList<int>>("filledAtEachBox");
    // Music walks on/off (4 rows), play mode (8), former/next (2), play/stop (4), source (8),
    // volume (2); refused here: play mode, play/stop and volume.
    QTest::newRow("music") << true << QList<int>{4, 6, 14};
    // Air condition walks on/off (4), mode (8), fan speed (8), temperature (3); refused here:
    // on/off and fan speed.
    QTest::newRow("air condition") << false << QList<int>{0, 8};
}

void TestMessageShow::refusedGroupsAreReportedInWalkOrder()
{
    QFETCH(bool, music);
    QFETCH(QList<int>, filledAtEachBox);
    FilledAtEachBox messages;
    if (music) {
        Background_Music record = backgroundMusic();
        record.rs485_addr.mode_addr = "1/2/3";
        record.rs485_addr.play_stop_addr = "300/1";
        record.rs485_addr.volume_addr = "x";
        // The window exists only for its constructor, which raises the boxes; it is destroyed at
        // the end of the block.
        MessageShow window(nullptr, record, Crc);
    } else {
        Aircondiction record = airCondition();
        // A comma and a leading zero are refused here just as in the typed address text.
        record.rs485.open_close_addr = "1,1";
        record.rs485.speed_addr = "01/3";
        MessageShow window(nullptr, record, Crc);
    }
    QCOMPARE(messages.filled, filledAtEachBox);
    // Each refused group raises exactly one box, and no other box is raised.
    QCOMPARE(messages.shown.size(), filledAtEachBox.size());
}

// The export refuses such a mode too: no window shows the check bytes 00 00 as if they
// were the panel's.
void TestMessageShow::unknownVerifyModeIsReportedAndShowsNoTelegram_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("mode");
    // Each kind of window is tried with a mode value that no other test here uses, negative ones
    // included.
    QTest::newRow("switch, mode 3") << "switch" << 3;
    QTest::newRow("custom, mode -1") << "custom" << -1;
    QTest::newRow("air condition, mode 7") << "air condition" << 7;
    QTest::newRow("music, mode 3") << "music" << 3;
}

void TestMessageShow::unknownVerifyModeIsReportedAndShowsNoTelegram()
{
    QFETCH(QString, window);
    QFETCH(int, mode);
    Testing::ScriptedMessages messages;
    std::unique_ptr<MessageShow> shown;
    if (window == "switch")
        shown = std::make_unique<MessageShow>(nullptr, "1/2", "switch", 0, mode);
    else if (window == "custom")
        shown = std::make_unique<MessageShow>(nullptr, "1/2", "1A/0B", 0, mode);
    else if (window == "air condition")
        shown = std::make_unique<MessageShow>(nullptr, airCondition(), mode);
    else
        shown = std::make_unique<MessageShow>(nullptr, backgroundMusic(), mode);
    QCOMPARE(boxTitles(messages), QStringList{"Verify mode error"});
    // The box text has to name the mode it was given, for example "7".
    QVERIFY2(messages.lastText().contains(QString::number(mode)), qPrintable(messages.lastText()));
    // Every line edit stays empty; the loop also passes when a window has no line edits.
    for (const QLineEdit *edit : edits(*shown))
        QCOMPARE(edit->text(), QString());
    QVERIFY(shown->findChild<QPushButton *>());
}

// ---- Life ---------------------------------------------------------------------------------------

void TestMessageShow::everyWayOfClosingDeletesTheWindow_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("title bar") << "close";
}

void TestMessageShow::everyWayOfClosingDeletesTheWindow()
{
    QFETCH(QString, way);
    Testing::ScriptedMessages messages;
    // A parent on the stack as the setting dialogs give it; if the window was not deleted, it goes
    // with this parent when the test ends.
    QWidget dialog;
    // As the setting dialogs open it.
    QPointer<MessageShow> window = new MessageShow(&dialog, "1/2", "switch", 0, 0);
    // With WA_DeleteOnClose, Qt deletes the widget later once it is closed, so each way of closing
    // has to end in a close.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // Waits until the window is shown, so the Escape key and the button click reach a visible
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (way == "ok")
        window->findChild<QPushButton *>()->click();
    else if (way == "escape")
        QTest::keyClick(window, Qt::Key_Escape);
    else
        window->close();
    // QTRY_VERIFY keeps running the event loop until the deferred deletion has happened, or gives
    // up after its timeout.
    QTRY_VERIFY(window.isNull());
}

// QTEST_MAIN creates the application object that the widgets need and runs every test slot in
// order.
QTEST_MAIN(TestMessageShow)
#include "tst_messageshow.moc"
