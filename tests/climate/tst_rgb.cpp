// The RGB dimming dialog: what OK hands back, the rows by object type and W channel, and the
// ten address checks in order, hidden rows included.

#include "climatefixture.h"

#include "climate/rgbsettingdialog.h"

#include <QComboBox>
#include <QtTest>

using namespace ClimateFixture;
using DialogFixture::child;
using DialogFixture::okAndCatch;
using DialogFixture::shown;

// Each test opens the dialog through RgbSettingDialog::open on a record built by fullRgb(1), then
// reads what OK hands back. cleanup calls resetAfterTest so that settings a test changes, such as
// the layout pattern, end with that test.
class tst_Rgb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void okWithoutEditsKeepsTheRecord();
    void rowsFollowObjectTypeAndWhiteChannel_data();
    void rowsFollowObjectTypeAndWhiteChannel();
    void checksAllTenAddressesInOrder_data();
    void checksAllTenAddressesInOrder();
};

namespace {

// The three-object form has a set edit and a status edit for each of red, green and blue. The
// tests expect these six shown only when the object type is 0.
const QList<QByteArray> ColourRows {"lineEdit_r_set", "lineEdit_g_set", "lineEdit_b_set",
                                    "lineEdit_r_status", "lineEdit_g_status", "lineEdit_b_status"};
// The edits of the one-object form. The tests expect them shown only when the object type is 1.
const QList<QByteArray> OneObjectRows {"lineEdit_one_obj_set", "lineEdit_one_obj_status"};
// The edits of the W channel. The tests expect them shown only when the W channel is enabled,
// whatever the object type.
const QList<QByteArray> WhiteRows {"lineEdit_w_set", "lineEdit_w_status"};

// The edits of a group that are shown: all, none, or "some" for a mix.
QString rowsShown(const QWidget *dialog, const QList<QByteArray> &names)
{
    int count = 0;
    for (const QByteArray &name : names)
        count += DialogFixture::shown(dialog, name) ? 1 : 0;
    // Zero is tested first, so an empty group gives "none". For example, two of the six colour
    // rows shown gives "some".
    return count == 0 ? QStringLiteral("none") : count == names.size() ? QStringLiteral("all") : QStringLiteral("some");
}

// Clicks OK and returns the Rgb_knx that eSaveSwitchParameter carried. Callers that pass saves
// read it as the number of times the signal fired; a refused address leaves it at 0.
Rgb_knx ok(RgbSettingDialog *dialog, int *saves = nullptr)
{
    return okAndCatch<Rgb_knx>(dialog, &RgbSettingDialog::eSaveSwitchParameter, saves);
}

} // namespace

void tst_Rgb::initTestCase()
{
    // Panel type 1 is a KNX panel, and the RGB dialog under test is the KNX one.
    DialogFixture::useShippedModel(panel(1));
}

void tst_Rgb::cleanup()
{
    resetAfterTest();
}

void tst_Rgb::okWithoutEditsKeepsTheRecord()
{
    DialogFixture::setLayoutPattern(2);
    const Rgb_knx record = fullRgb(1);
    // savedRgb(record) is the record that OK with no edits is expected to hand back.
    checkOkKeepsTheRecord(RgbSettingDialog::open(record.panel, record), &RgbSettingDialog::eSaveSwitchParameter,
                          savedRgb(record));
}

void tst_Rgb::rowsFollowObjectTypeAndWhiteChannel_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("white");
    QTest::addColumn<bool>("byChoice");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("oneObject");
    QTest::addColumn<QString>("whiteRows");

    QTest::newRow("three objects, no W") << 0 << 0 << false << "all" << "none" << "none";
    QTest::newRow("three objects, W") << 0 << 1 << false << "all" << "none" << "all";
    QTest::newRow("one object, no W") << 1 << 0 << false << "none" << "all" << "none";
    QTest::newRow("one object, W") << 1 << 1 << false << "none" << "all" << "all";
    QTest::newRow("chosen three objects, W") << 0 << 1 << true << "all" << "none" << "all";
    QTest::newRow("chosen one object, no W") << 1 << 0 << true << "none" << "all" << "none";
}

void tst_Rgb::rowsFollowObjectTypeAndWhiteChannel()
{
    QFETCH(int, objectType);
    QFETCH(int, white);
    QFETCH(bool, byChoice);
    QFETCH(QString, colours);
    QFETCH(QString, oneObject);
    QFETCH(QString, whiteRows);

    Rgb_knx record = fullRgb(1);
    // With byChoice set, the record starts with the opposite values: object type 0 becomes 1 - 0 =
    // 1. The rows shown can then only match the expectation if the combo boxes change them, not if
    // they merely mirror the record.
    record.RGB_obj_type = byChoice ? 1 - objectType : objectType;
    record.RGB_white_channel_enable = byChoice ? 1 - white : white;
    RgbSettingDialog *dialog = RgbSettingDialog::open(record.panel, record);
    if (byChoice) {
        child<QComboBox>(dialog, "comboBox_object_type")->setCurrentIndex(objectType);
        child<QComboBox>(dialog, "comboBox_w_enable")->setCurrentIndex(white);
    }
    QCOMPARE(rowsShown(dialog, ColourRows), colours);
    QCOMPARE(rowsShown(dialog, OneObjectRows), oneObject);
    QCOMPARE(rowsShown(dialog, WhiteRows), whiteRows);
    // The W enable choice is shown in every row of the table, one object or three.
    QVERIFY(DialogFixture::shown(dialog, "comboBox_w_enable"));
    // OK hands back what the combo boxes show, not what the record held when the dialog opened.
    const Rgb_knx saved = ok(dialog);
    QCOMPARE(saved.RGB_obj_type, objectType);
    QCOMPARE(saved.RGB_white_channel_enable, white);
}

void tst_Rgb::checksAllTenAddressesInOrder_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("secondText");

    // Two refused addresses: the one message names the one checked first.
    const QString zero = QStringLiteral("0/0/0");
    const QString unfinished = QStringLiteral("4.0");
    // Each row refuses two addresses, and the first one named comes earlier in the check order.
    // The dialog must report that one and stop, so exactly one message appears.
    QTest::newRow("red set first") << QByteArray("lineEdit_r_set") << zero << QByteArray("lineEdit_r_status")
                                   << unfinished;
    QTest::newRow("red status before green") << QByteArray("lineEdit_r_status") << unfinished
                                             << QByteArray("lineEdit_g_set") << zero;
    QTest::newRow("blue status before one object") << QByteArray("lineEdit_b_status") << zero
                                                   << QByteArray("lineEdit_one_obj_set") << unfinished;
    QTest::newRow("one object before W") << QByteArray("lineEdit_one_obj_status") << unfinished
                                         << QByteArray("lineEdit_w_set") << zero;
    // The W feedback address is the last of the ten. With W disabled its row is hidden, and a bad
    // address in it must still be refused.
    QTest::newRow("hidden W feedback") << QByteArray("lineEdit_w_status") << zero << QByteArray() << QString();
}

void tst_Rgb::checksAllTenAddressesInOrder()
{
    QFETCH(QByteArray, first);
    QFETCH(QString, firstText);
    QFETCH(QByteArray, second);
    QFETCH(QString, secondText);

    Testing::ScriptedMessages messages;
    Rgb_knx record = fullRgb(1);
    // Three objects without W: the one-object and W rows are hidden and still stored.
    record.RGB_obj_type = 0;
    record.RGB_white_channel_enable = 0;
    RgbSettingDialog *dialog = RgbSettingDialog::open(record.panel, record);
    child<QLineEdit>(dialog, first)->setText(firstText);
    // An empty second name means only one address is refused.
    if (!second.isEmpty())
        child<QLineEdit>(dialog, second)->setText(secondText);
    int saves = 0;
    ok(dialog, &saves);
    QCOMPARE(saves, 0);
    // Exactly one message is shown, and it is the refusal text of the first field.
    QCOMPARE(shown(messages), QStringList {refusalOf(dialog, first)});
    // A refusal keeps the dialog open with the edits in place.
    QVERIFY(dialog->isVisible());
    // A hidden row refused is shown, so its address can be put right.
    QVERIFY(child<QLineEdit>(dialog, first)->isVisible());
}

QTEST_MAIN(tst_Rgb)
#include "tst_rgb.moc"
