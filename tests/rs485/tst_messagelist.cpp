/*
 * Checks MessageList, which turns a project's pages and a verify mode into text blocks, a file
 * text and the names of controls whose stored texts were refused. Most cases use mode 3, so the
 * check bytes stay 00 00 and the send and feedback helpers can spell a telegram from its content
 * bytes alone. The slots pin the block order across kinds, each kind's labels and telegram values,
 * the header for each mode, the output of a project without addresses, and how address and
 * function texts are parsed or refused.
 */
#include "rs485/messagelist.h"

#include "messagefixture.h"

#include <QtTest>

using namespace Testing;

namespace {

// Verify mode 3 leaves the check bytes 00 00, so an expected line shows its content.
constexpr int NoCheck = 3;

// content: bytes 2 to 8 (address, function code, 00, value, 00); byte 9 and the check
// bytes are 00.
QString send(const QString &content) { return "A5 5A " + content + " 00 00 00"; }
// Same layout as send, but starting with the feedback bytes 5A A5.
QString feedback(const QString &content) { return "5A A5 " + content + " 00 00 00"; }

} // namespace

class TestMessageList : public QObject
{
    Q_OBJECT

private slots:
    void everyKindGivesItsBlocksInKindAndListOrder();
    void fileTextOfTheWorkedExample();
    void headerNamesTheVerifyMode_data();
    void headerNamesTheVerifyMode();
    void projectWithoutAddressesGivesTheHeaderOnly();
    void storedTextsAreReadAsTheWindowsReadThem_data();
    void storedTextsAreReadAsTheWindowsReadThem();
};

void TestMessageList::everyKindGivesItsBlocksInKindAndListOrder()
{
    Page_S pages;
    // Kinds are listed switch first, whatever the order of their pages; within a kind the
    // list order holds.
    Scene_S scene;
    scene.name = "Evening";
    scene.addr = "7/8";
    scene.function = "33/33";  // a scene always calls 12/00
    pages.scene_l << PageEntry<Scene_S>{1, scene};
    // The list order Hall, Unset, Porch is kept even though their pages run 3, 2, 1. Unset has no
    // address and gets no block at all.
    pages.switch_l << PageEntry<Switch_S>{3, switchControl("Hall", "1/2", "11/01")}
                   << PageEntry<Switch_S>{2, switchControl("Unset", "", "11/01")}
                   << PageEntry<Switch_S>{1, switchControl("Porch", "1/3", "")};
    Dimming_S dimming;
    dimming.name = "Lamp";
    dimming.addr = "3/4";
    pages.dimming_l << PageEntry<Dimming_S>{1, dimming};
    Curtain_S curtain;
    curtain.base.name = "Blind";
    curtain.base.addr = "5/6";
    pages.curtain_l << PageEntry<Curtain_S>{1, curtain};
    Customize_S custom;
    custom.name = "Gate";
    custom.addr = "9/10";
    custom.function = "1a/0B";
    pages.custom_l << PageEntry<Customize_S>{1, custom};
    Aircondiction office = airCondition("Office AC");
    office.rs485.temp_up_down_addr = "3/5";
    office.rs485.mode_addr = "3/6";
    pages.aircondiction_l << PageEntry<Aircondiction>{1, office};
    Background_Music music;
    music.name = "Music";
    music.rs485_addr.volume_addr = "2/6";
    music.rs485_addr.open_close_addr = "2/1";
    music.rs485_addr.music_former_next_addr = "2/3";
    pages.bgmusic_l << PageEntry<Background_Music>{1, music};
    // Not listed at all.
    pages.thermostat_l << PageEntry<Thermostat_S>{1, Thermostat_S()};
    pages.airmeter_l << PageEntry<AirMeter_S>{1, AirMeter_S()};

    // Label spacing is pinned as written: send labels mostly end with a blank, feedback labels
    // have none, and some send labels, such as dimming up, have none either.
    const QStringList expected = {
        "Hall:\n"
        "send message(open): " + send("01 02 11 01 00 01 00") + "\n"
        "feedback message(open):" + feedback("01 02 11 01 00 01 00") + "\n"
        "send message(close): " + send("01 02 11 01 00 00 00") + "\n"
        "feedback message(close):" + feedback("01 02 11 01 00 00 00") + "\n",
        // An address without function code gives "0".
        "Porch:\n"
        "send message(open): 0\n"
        "feedback message(open):0\n"
        "send message(close): 0\n"
        "feedback message(close):0\n",
        "Lamp:\n"
        "send message(open): " + send("03 04 11 02 00 01 00") + "\n"
        "feedback message(open):" + feedback("03 04 11 02 00 01 00") + "\n"
        "send message(close): " + send("03 04 11 02 00 00 00") + "\n"
        "feedback message(close):" + feedback("03 04 11 02 00 00 00") + "\n"
        "send message(dimming up):" + send("03 04 11 02 00 02 00") + "\n"
        "send message(dimming stop):" + send("03 04 11 02 00 04 00") + "\n"
        "send message(dimming down):" + send("03 04 11 02 00 03 00") + "\n"
        "send message(dimming absolutely): " + send("03 04 11 03 00 00 00") + "\n"
        "feedback message(dimming absolutely):" + feedback("03 04 11 03 00 00 00") + "\n",
        "Blind:\n"
        "send message(open): " + send("05 06 13 01 00 01 00") + "\n"
        "send message(close): " + send("05 06 13 01 00 00 00") + "\n"
        "send message(stop): " + send("05 06 13 01 00 02 00") + "\n",
        "Evening:\n"
        "send message(open): " + send("07 08 12 00 00 01 00") + "\n"
        "feedback message(open):" + feedback("07 08 12 00 00 01 00") + "\n"
        "send message(close): " + send("07 08 12 00 00 00 00") + "\n"
        "feedback message(close):" + feedback("07 08 12 00 00 00 00") + "\n",
        "Gate:\n"
        "send message(open): " + send("09 0A 1A 0B 00 01 00") + "\n"
        "feedback message(open):" + feedback("09 0A 1A 0B 00 01 00") + "\n"
        "send message(close): " + send("09 0A 1A 0B 00 00 00") + "\n"
        "feedback message(close):" + feedback("09 0A 1A 0B 00 00 00") + "\n",
        // Air condition: heading, then mode before temperature; only the temperature group
        // ends with a line feed.
        "Office AC:\n",
        "mode:\n"
        "send message(cool mode): " + send("03 06 14 01 00 00 00") + "\n"
        "feedback message(cool mode):" + feedback("03 06 14 01 00 00 00") + "\n"
        "send message(heat mode): " + send("03 06 14 01 00 01 00") + "\n"
        "feedback message(heat mode):" + feedback("03 06 14 01 00 01 00") + "\n"
        "send message(humidity mode): " + send("03 06 14 01 00 02 00") + "\n"
        "feedback message(humidity mode):" + feedback("03 06 14 01 00 02 00") + "\n"
        "send message(fan mode): " + send("03 06 14 01 00 03 00") + "\n"
        "feedback message(fan mode):" + feedback("03 06 14 01 00 03 00"),
        "temperature control:\n"
        "send message(warming): " + send("03 05 14 02 00 01 00") + "\n"
        "send message(cooling):" + send("03 05 14 02 00 00 00") + "\n"
        "feedback message(show temperature): " + feedback("03 05 14 04 00 01 00") + "\n",
        // Music: former/next before on/off before volume.
        "Music:\n",
        "music skip:\n"
        "send message(former music): " + send("02 03 15 02 00 00 00") + "\n"
        "send message(next music):" + send("02 03 15 02 00 01 00"),
        "bgmusic status:\n"
        "send message(open): " + send("02 01 15 00 00 01 00") + "\n"
        "feedback message(open):" + feedback("02 01 15 00 00 01 00") + "\n"
        "send message(close): " + send("02 01 15 00 00 00 00") + "\n"
        "feedback message(close):" + feedback("02 01 15 00 00 00 00"),
        "volumn control:\n"
        "send message(volumn up): " + send("02 06 15 03 00 01 00") + "\n"
        "send message(volumn down):" + send("02 06 15 03 00 00 00") + "\n",
    };

    // Mode 3 keeps every check pair at 00 00, so each expected line shows only its content.
    const MessageList list(pages, NoCheck);
    const QStringList blocks = list.blocks();
    // The sizes are compared first, so a missing or extra block shows as a count mismatch before
    // any text compare.
    QCOMPARE(blocks.size(), expected.size());
    for (int i = 0; i < blocks.size(); ++i)
        QCOMPARE(blocks.at(i), expected.at(i));
    // Porch sends nothing without its function code: named, as a refused text would be.
    QCOMPARE(list.refusedControls(), QStringList{"Porch"});
}

void TestMessageList::fileTextOfTheWorkedExample()
{
    const Parameter_S project = hallAndOffice(0);
    // The worked project in mode 0 gives three blocks, and its file text is the shared fixture
    // text.
    const MessageList list(project.page_s, 0);
    QCOMPARE(list.blocks().size(), 3);
    QCOMPARE(list.fileText(), hallAndOfficeText());
}

void TestMessageList::headerNamesTheVerifyMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("checkBytes");
    QTest::newRow("CRC") << 0 << "\t\t\tVerify mode of message: CRC\n" << "40 BF";
    QTest::newRow("XOR") << 1 << "\t\t\tVerify mode of message: XOR\n" << "00 ED";
    QTest::newRow("Modbus") << 2 << "\t\t\tVerify mode of message: Modbus RTU CRC\n" << "69 7B";
    // Modes 3 and -1 produce no header line, yet telegrams are still built, with the check pair 00
    // 00.
    QTest::newRow("3") << 3 << "" << "00 00";
    QTest::newRow("-1") << -1 << "" << "00 00";
}

void TestMessageList::headerNamesTheVerifyMode()
{
    QFETCH(int, mode);
    QFETCH(QString, header);
    QFETCH(QString, checkBytes);
    const MessageList list(hallAndOffice().page_s, mode);
    const QString text = list.fileText();
    // Everything before "Hall:" is the header.
    QCOMPARE(text.left(text.indexOf("Hall:")), header);
    QVERIFY(text.contains("send message(open): A5 5A 01 02 11 01 00 01 00 00 " + checkBytes + "\n"));
    // isKnownMode must be true exactly for the rows that produce a header.
    QCOMPARE(MessageList::isKnownMode(mode), !header.isEmpty());
}

void TestMessageList::projectWithoutAddressesGivesTheHeaderOnly()
{
    Page_S pages;
    pages.switch_l << PageEntry<Switch_S>{1, switchControl("Unset", "", "11/01")};
    // A switch without an address gives no block, so only the XOR header remains.
    QCOMPARE(MessageList(pages, 1).fileText(), QStringLiteral("\t\t\tVerify mode of message: XOR\n"));

    // An air condition without addresses still gets its heading and an empty line.
    pages.aircondiction_l << PageEntry<Aircondiction>{1, airCondition("Office AC")};
    QCOMPARE(MessageList(pages, 1).fileText(),
             QStringLiteral("\t\t\tVerify mode of message: XOR\nOffice AC:\n\n"));
}

void TestMessageList::storedTextsAreReadAsTheWindowsReadThem_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("firstTelegram");
    QTest::addColumn<bool>("refused");
    QTest::newRow("slash") << "1/2" << "11/01" << send("01 02 11 01 00 01 00") << false;
    // A point is accepted as the separator, the same as a slash.
    QTest::newRow("point") << "1.2" << "11.01" << send("01 02 11 01 00 01 00") << false;
    // Texts the windows refuse would reach another device: "0" instead.
    QTest::newRow("no slash") << "12" << "11/01" << "0" << true;
    QTest::newRow("too large") << "300/1" << "11/01" << "0" << true;
    QTest::newRow("three parts") << "1/2/3" << "11/01" << "0" << true;
    QTest::newRow("function not hex") << "1/2" << "1G/00" << "0" << true;
    QTest::newRow("function without slash") << "1/2" << "1A" << "0" << true;
    // No function code: the control sends nothing, and is named like the refused ones.
    QTest::newRow("no function code") << "1/2" << "" << "0" << true;
}

void TestMessageList::storedTextsAreReadAsTheWindowsReadThem()
{
    QFETCH(QString, address);
    QFETCH(QString, function);
    QFETCH(QString, firstTelegram);
    QFETCH(bool, refused);

    Page_S pages;
    pages.switch_l << PageEntry<Switch_S>{1, switchControl("Hall", address, function)};
    Customize_S custom;
    custom.name = "Gate";
    custom.addr = address;
    custom.function = function;
    pages.custom_l << PageEntry<Customize_S>{1, custom};
    Aircondiction office = airCondition("Office AC");
    // Office AC uses the same address text for open/close and for speed, so a refusal there must
    // still name it only once.
    office.rs485.open_close_addr = address;
    office.rs485.speed_addr = address;
    pages.aircondiction_l << PageEntry<Aircondiction>{1, office};
    pages.aircondiction_l << PageEntry<Aircondiction>{1, airCondition("Good AC")};
    // Good AC has a valid mode address and is never named.
    pages.aircondiction_l.last().node.rs485.mode_addr = "4/4";

    const MessageList list(pages, NoCheck);
    const QStringList blocks = list.blocks();
    QCOMPARE(blocks.value(0).section('\n', 1, 1), "send message(open): " + firstTelegram);
    QCOMPARE(blocks.value(1).section('\n', 1, 1), "send message(open): " + firstTelegram);
    // The air condition's function code is its own, so only its address counts; each
    // control is named once.
    const bool acRefused = address != "1/2" && address != "1.2";
    QStringList names;
    if (refused)
        names << "Hall" << "Gate";
    if (acRefused)
        names << "Office AC";
    QCOMPARE(list.refusedControls(), names);
    if (acRefused)
        QCOMPARE(blocks.value(3).section('\n', 1, 1), QStringLiteral("send message(open): 0"));
}

QTEST_GUILESS_MAIN(TestMessageList)
#include "tst_messagelist.moc"
