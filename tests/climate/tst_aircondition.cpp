// The air-condition dialogs of both bus families: what OK hands back, the order of the
// address checks and the one message a refused OK shows, the fan-speed and work-mode rules,
// the temperature modes and the send-value table, and the RS485 telegram preview.

#include "climatefixture.h"

#include "climate/aircondictionsettingdialog.h"
#include "climate/aircondictionsettingdialog_knx.h"
#include "climate/temperaturesendvaluesettingdialog.h"
#include "fields/fieldtexts.h"
#include "model/controlrules.h"
#include "model/fieldranges.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

using namespace ClimateFixture;
using DialogFixture::child;
using DialogFixture::okAndCatch;
using DialogFixture::shown;

// Qt Test runs each private slot in turn; a slot whose name ends in _data fills the rows that the
// slot of the same name without the suffix then reads with QFETCH, once per row. cleanup runs
// after every row, so no row sees another row's edits.
class tst_AirCondition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void okWithoutEditsKeepsTheRecord_data();
    void okWithoutEditsKeepsTheRecord();
    void knxChecksAddressesInOrder_data();
    void knxChecksAddressesInOrder();
    void rs485RefusesWithOneMessage_data();
    void rs485RefusesWithOneMessage();
    void sendValueRules_data();
    void sendValueRules();
    void fixedChoicesPresetAndLockTheValues_data();
    void fixedChoicesPresetAndLockTheValues();
    void storedRangeShowsSpeedOneFixed();
    void modeObjectValueFollowsItsLength_data();
    void modeObjectValueFollowsItsLength();
    void temperatureModeRows_data();
    void temperatureModeRows();
    void upDownAddressRowFollowsTheFunction();
    void sendValueTableReachesTheRecordOnlyWithOk();
    void helpExplainsTheThreeModes();
    void rangesAreThePropertyTreesRanges();
    void rs485PreviewShowsTheTypedAddress();
    void rs485PreviewWaitsForARefusedAddress();
    void rs485PreviewNeedsAnAddress();
    void rs485PreviewShowsNoTelegramWithoutAnAddress();
    void rs485TemperatureIsClampedToThePanelsRange();
};

namespace {

// The dialog is opened through the static open call with the record's own panel, so the panel type
// decides which subclass comes back, as the class-name check in okWithoutEditsKeepsTheRecord
// shows.
AircondictionSettingDialog *openDialog(const Aircondiction &record)
{
    return AircondictionSettingDialog::open(record.panel, record);
}

// Presses OK and returns the record carried by eSaveSwitchParameter; when saves is given, it
// counts how many times that signal fired, which is how the tests tell a refused OK (0) from an
// accepted one (1).
Aircondiction ok(AircondictionSettingDialog *dialog, int *saves = nullptr)
{
    return okAndCatch<Aircondiction>(dialog, &AircondictionSettingDialog::eSaveSwitchParameter, saves);
}

// Reads eight spin boxes named spinBox_obj_<side>_<prefix>_value_<i>: the four "set" values first,
// then the four "status" values. That order matches the "set 0-3, feedback 0-3" lists in the data
// tables, so a list compares directly.
QList<int> values(const QWidget *dialog, const QByteArray &prefix)
{
    QList<int> list;
    for (const char *side : {"set", "status"}) {
        for (int i = 0; i < 4; ++i)
            list << child<QSpinBox>(dialog, "spinBox_obj_" + QByteArray(side) + "_" + prefix + "_value_"
                                                 + QByteArray::number(i))
                        ->value();
    }
    return list;
}

// Same walk and order as values, but it collects whether each box is enabled, so the result lines
// up with the editable lists index by index.
QList<bool> enabled(const QWidget *dialog, const QByteArray &prefix)
{
    QList<bool> list;
    for (const char *side : {"set", "status"}) {
        for (int i = 0; i < 4; ++i)
            list << child<QSpinBox>(dialog, "spinBox_obj_" + QByteArray(side) + "_" + prefix + "_value_"
                                                 + QByteArray::number(i))
                        ->isEnabled();
    }
    return list;
}

// Writes list entries 0-7 into the same eight boxes in the same order; the list must hold at least
// eight entries, because each one is read with at().
void setValues(const QWidget *dialog, const QByteArray &prefix, const QList<int> &list)
{
    int at = 0;
    for (const char *side : {"set", "status"}) {
        for (int i = 0; i < 4; ++i)
            child<QSpinBox>(dialog, "spinBox_obj_" + QByteArray(side) + "_" + prefix + "_value_" + QByteArray::number(i))
                ->setValue(list.at(at++));
    }
}

// Replaces the whole text of the named line edit. An empty QString clears the field, which is how
// the RS485 preview tests remove addresses.
void type(const QWidget *dialog, const QByteArray &edit, const QString &text)
{
    child<QLineEdit>(dialog, edit)->setText(text);
}

} // namespace

void tst_AirCondition::initTestCase()
{
    // The model is set up once for the whole class, before any row runs.
    DialogFixture::useShippedModel(panel(1));
}

void tst_AirCondition::cleanup()
{
    // Runs after every test row, so a record or dialog changed by one row never reaches the next.
    resetAfterTest();
}

void tst_AirCondition::okWithoutEditsKeepsTheRecord_data()
{
    // Each row pairs a panel type with the dialog class that open is expected to return for it.
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("knx") << 1 << "AircondictionSettingDialog_knx";
    QTest::newRow("rs485") << 51 << "AircondictionSettingDialog_rs485";
    // Type 200 is an RS485 panel, as the panel database stores it.
    QTest::newRow("type 200") << 200 << "AircondictionSettingDialog_rs485";
}

void tst_AirCondition::okWithoutEditsKeepsTheRecord()
{
    // The record is filled in every field, so an unchanged OK has to carry all of them through.
    QFETCH(int, panelType);
    QFETCH(QString, dialogClass);
    DialogFixture::setLayoutPattern(2);
    const Aircondiction record = fullAirCondition(panelType);
    AircondictionSettingDialog *dialog = openDialog(record);
    // The class name comes from Qt's meta-object, so this check holds only when the subclass
    // declares Q_OBJECT.
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
    // What OK must hand back is savedAirCondition(record), not the raw record itself.
    checkOkKeepsTheRecord(dialog, &AircondictionSettingDialog::eSaveSwitchParameter, savedAirCondition(record));
}

void tst_AirCondition::knxChecksAddressesInOrder_data()
{
    // first and second are the object names of two line edits that both get refused text; only the
    // message for first may appear.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("secondText");
    // modeWorkmode is stored in mode_obj.workmode before the dialog opens. Rows using 0 keep the
    // per-mode objects out of use; rows using 2 put them in use.
    QTest::addColumn<int>("modeWorkmode");

    // Two refused addresses: the one message names the one checked first.
    const QString zero = QStringLiteral("0.0.0");
    // "0.0.0" and "1/2" are the two refused texts; the rows swap them around so that neither kind
    // of refusal decides which field gets named.
    const QString unfinished = QStringLiteral("1/2");
    QTest::newRow("fan set before power status") << QByteArray("lineEdit_obj_set_fanspeed_addr") << zero
                                                 << QByteArray("lineEdit_obj_status_power_addr") << unfinished << 0;
    QTest::newRow("fan status before mode set") << QByteArray("lineEdit_obj_status_fanspeed_addr") << unfinished
                                                << QByteArray("lineEdit_obj_set_mode_addr") << zero << 0;
    // The up-down row is hidden here, because the test sets workmode_temp_updown to 0, yet its
    // address is still checked before the set-temperature feedback.
    QTest::newRow("hidden up-down before set-temperature feedback")
        << QByteArray("lineEdit_obj_set_temp_updown_addr") << zero
        << QByteArray("lineEdit_obj_status_settemp_addr") << unfinished << 0;
    QTest::newRow("indoor before mode objects") << QByteArray("lineEdit_obj_status_indoortemp_addr") << unfinished
                                                << QByteArray("lineEdit_mode1_custom_addr") << zero << 2;
    QTest::newRow("mode 2 feedback before mode 4") << QByteArray("lineEdit_mode2_custom_feedback_addr") << zero
                                                   << QByteArray("lineEdit_mode4_custom_addr") << unfinished << 2;
    // Only one field is refused, and the fan values are equal. Naming the address rather than the
    // fan values shows that addresses are checked before send values.
    QTest::newRow("addresses before send values") << QByteArray("lineEdit_mode4_custom_feedback_addr")
                                                  << unfinished << QByteArray() << QString() << 2;
    // Out of use under a mode send value of one object, the own mode objects are not checked
    // and keep what they hold: the send values are checked next.
    QTest::newRow("mode objects out of use") << QByteArray("lineEdit_mode4_custom_feedback_addr") << unfinished
                                             << QByteArray() << QString() << 0;
}

void tst_AirCondition::knxChecksAddressesInOrder()
{
    QFETCH(QByteArray, first);
    QFETCH(QString, firstText);
    QFETCH(QByteArray, second);
    QFETCH(QString, secondText);
    QFETCH(int, modeWorkmode);

    Testing::ScriptedMessages messages;
    // Panel type 1 gives the KNX dialog.
    Aircondiction record = fullAirCondition(1);
    // Up-down disabled: its row is hidden; a mode send value of one object hides the page of
    // the own mode objects, one of each mode's own objects the page of the one object.
    record.mode_obj.workmode = modeWorkmode;
    record.temp_setting.workmode_temp_updown = 0;
    // Equal custom fan-speed values, checked only after the addresses.
    record.fanspeed_obj.obj_set_value_1 = record.fanspeed_obj.obj_set_value_0;
    AircondictionSettingDialog *dialog = openDialog(record);
    type(dialog, first, firstText);
    if (!second.isEmpty())
        type(dialog, second, secondText);

    int saves = 0;
    // The dialog must refuse: no save signal fires and the dialog stays open, as checked below.
    ok(dialog, &saves);
    QCOMPARE(saves, 0);
    // This branch covers only the "mode objects out of use" row. Its refused mode-object address
    // is not checked, so the planted fan-speed error is the one message. Every other row must name
    // its first field.
    if (modeWorkmode < 2 && first.startsWith("lineEdit_mode")) {
        QCOMPARE(shown(messages),
                 QStringList {QStringLiteral("Warning: The send values of the fan speeds must differ from each other.")});
    } else {
        // refusalOf builds the expected message for that field from the dialog itself, so the test
        // does not restate the wording per field.
        QCOMPARE(shown(messages), QStringList {refusalOf(dialog, first)});
    }
    QVERIFY(dialog->isVisible());
}

void tst_AirCondition::rs485RefusesWithOneMessage_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");

    // Each row gives two address fields. The first gets "12", the second gets "12/", and both are
    // refused.
    QTest::newRow("mode and speed") << QByteArray("lineEdit_mode_addr") << QByteArray("lineEdit_speed_addr");
    QTest::newRow("status and speed") << QByteArray("lineEdit_status_addr") << QByteArray("lineEdit_speed_addr");
    QTest::newRow("speed and temperature") << QByteArray("lineEdit_speed_addr")
                                           << QByteArray("lineEdit_temperature_addr");
}

// The RS485 refusal reads alike for every address: one box per OK however many addresses are
// wrong, until all are repaired.
void tst_AirCondition::rs485RefusesWithOneMessage()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);

    Testing::ScriptedMessages messages;
    AircondictionSettingDialog *dialog = openDialog(fullAirCondition(51));
    // Typing "12" into the first field produces the device-address message checked below; "12/" in
    // the second field is refused too.
    type(dialog, first, QStringLiteral("12"));
    type(dialog, second, QStringLiteral("12/"));
    int saves = 0;
    // First OK: both fields are wrong, but only one box appears, naming the first field.
    ok(dialog, &saves);
    const QString firstRefused = refusalOf(dialog, first);
    QCOMPARE(shown(messages), QStringList {firstRefused});
    QVERIFY(firstRefused.contains(QLatin1String("\"12\" is not a device address.")));

    // Once "12.1" repairs the first field, the next OK names the second field. The message list
    // now holds exactly two entries.
    type(dialog, first, QStringLiteral("12.1"));
    ok(dialog, &saves);
    QCOMPARE(shown(messages), (QStringList {firstRefused, refusalOf(dialog, second)}));
    type(dialog, second, QStringLiteral("12/2"));
    // With "12/2" both fields pass: one save, and no third message.
    const Aircondiction saved = ok(dialog, &saves);
    QCOMPARE(saves, 1);
    QCOMPARE(messages.shown.size(), 2);
    // The row decides which two fields were typed into, so the test only asks that both values are
    // among the four stored addresses. "12.1" is expected to be stored as "12/1".
    const QStringList stored {saved.rs485.mode_addr, saved.rs485.speed_addr, saved.rs485.open_close_addr,
                              saved.rs485.temp_up_down_addr};
    QVERIFY(stored.contains(QStringLiteral("12/1")));
    QVERIFY(stored.contains(QStringLiteral("12/2")));
}

void tst_AirCondition::sendValueRules_data()
{
    QTest::addColumn<QByteArray>("object");     // "fanspeed" or "mode"
    // choice is the combo index set before the values are typed: 1 for custom values on either
    // object, 2 for a custom fan range or for one object per mode.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("typed");      // set 0-3, feedback 0-3
    QTest::addColumn<QString>("message");       // empty: saved

    const QString different = QStringLiteral("Warning: The send values of the fan speeds must differ from each other.");
    const QString rising = QStringLiteral("Warning: The send values of the fan speeds must rise from the first speed to the last.");
    const QString modes = QStringLiteral("Warning: The send values of the modes must differ from each other.");
    // Under choice 1, values on the same side must differ. Here set speeds 2 and 3 are both 2, so
    // OK is refused.
    QTest::newRow("fan values equal set") << QByteArray("fanspeed") << 1 << QList<int> {1, 2, 2, 3, 5, 6, 7, 8}
                                          << different;
    QTest::newRow("fan values equal feedback") << QByteArray("fanspeed") << 1
                                               << QList<int> {1, 2, 3, 4, 9, 8, 9, 7} << different;
    // Each side is checked on its own: set 1,2,3,4 may equal feedback 1,2,3,4.
    QTest::newRow("fan values may equal the other side") << QByteArray("fanspeed") << 1
                                                         << QList<int> {1, 2, 3, 4, 1, 2, 3, 4} << "";
    // Under choice 2, values must rise strictly: 0,5,5,9 fails at the repeated 5. Both sides are
    // checked, as the next row's feedback 0,4,2,3 shows.
    QTest::newRow("fan range not rising") << QByteArray("fanspeed") << 2 << QList<int> {0, 5, 5, 9, 0, 1, 2, 3}
                                          << rising;
    QTest::newRow("fan range falling feedback") << QByteArray("fanspeed") << 2
                                                << QList<int> {0, 5, 6, 9, 0, 4, 2, 3} << rising;
    // A rising range may start above 0 on either side (3,5,7,9 and 1,2,3,4), so the row is saved.
    QTest::newRow("fan range from 3") << QByteArray("fanspeed") << 2 << QList<int> {3, 5, 7, 9, 1, 2, 3, 4} << "";
    QTest::newRow("mode values equal") << QByteArray("mode") << 1 << QList<int> {4, 4, 5, 6, 0, 1, 2, 3} << modes;
    QTest::newRow("mode values differ") << QByteArray("mode") << 1 << QList<int> {4, 5, 6, 7, 7, 6, 5, 4} << "";
    // One object per mode: the values of the hidden value page are not the panel's; they are
    // neither checked nor stored, and keep what they hold.
    QTest::newRow("mode objects ignore the values") << QByteArray("mode") << 2
                                                    << QList<int> {4, 4, 4, 4, 4, 4, 4, 4} << "";
}

void tst_AirCondition::sendValueRules()
{
    QFETCH(QByteArray, object);
    QFETCH(int, choice);
    QFETCH(QList<int>, typed);
    QFETCH(QString, message);

    Testing::ScriptedMessages messages;
    Aircondiction record = fullAirCondition(1);
    // The mode object starts at workmode 1; each row then sets its own choice, and that choice is
    // what must be stored.
    record.mode_obj.workmode = 1;
    AircondictionSettingDialog *dialog = openDialog(record);
    // The combo changes first, then the values are typed, so any preset the combo writes is
    // overwritten by the row's values.
    child<QComboBox>(dialog, object == "fanspeed" ? "comboBox_mode_fanspeed" : "comboBox_mode")->setCurrentIndex(choice);
    setValues(dialog, object, typed);

    int saves = 0;
    const Aircondiction saved = ok(dialog, &saves);
    QCOMPARE(shown(messages), message.isEmpty() ? QStringList() : QStringList {message});
    // A refused OK emits no save signal, and an accepted one emits exactly one.
    QCOMPARE(saves, message.isEmpty() ? 1 : 0);
    if (message.isEmpty()) {
        const AcWorkMode_S &stored = object == "fanspeed" ? saved.fanspeed_obj : saved.mode_obj;
        const AcWorkMode_S &before = object == "fanspeed" ? record.fanspeed_obj : record.mode_obj;
        // Fan-speed values are always stored. Mode values are stored only when the choice does not
        // switch to per-mode objects; otherwise the record's earlier values must come back
        // unchanged, whatever was typed.
        const bool inUse = object == "fanspeed" || !ControlRules::AirCondition::usesModeObjects(choice);
        QCOMPARE(stored.workmode, choice);
        QCOMPARE((QList<int> {stored.obj_set_value_0, stored.obj_set_value_1, stored.obj_set_value_2,
                              stored.obj_set_value_3, stored.obj_status_value_0, stored.obj_status_value_1,
                              stored.obj_status_value_2, stored.obj_status_value_3}),
                 inUse ? typed
                       : (QList<int> {before.obj_set_value_0, before.obj_set_value_1, before.obj_set_value_2,
                                      before.obj_set_value_3, before.obj_status_value_0, before.obj_status_value_1,
                                      before.obj_status_value_2, before.obj_status_value_3}));
    }
}

void tst_AirCondition::fixedChoicesPresetAndLockTheValues_data()
{
    QTest::addColumn<QByteArray>("combo");
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<bool>>("editable");

    // none, all and butFirst describe which of the eight boxes are enabled, in the values() order.
    const QList<bool> none(8, false);
    const QList<bool> all(8, true);
    const QList<bool> butFirst {false, true, true, true, false, true, true, true};
    // These are the fixture's stored send values, the same list storedRangeShowsSpeedOneFixed
    // reads back for the fan speeds.
    const QList<int> stored {10, 20, 30, 40, 11, 21, 31, 41};
    const QList<int> preset {0, 1, 2, 3, 0, 1, 2, 3};
    QTest::newRow("fixed value") << QByteArray("comboBox_mode_fanspeed") << QByteArray("fanspeed") << 0 << preset
                                 << none;
    // Choosing the custom range sets both speed-1 boxes to 0 and locks them; the other six keep
    // their stored values.
    QTest::newRow("custom range starts at 0") << QByteArray("comboBox_mode_fanspeed") << QByteArray("fanspeed") << 2
                                              << QList<int> {0, 20, 30, 40, 0, 21, 31, 41} << butFirst;
    QTest::newRow("default one byte") << QByteArray("comboBox_mode") << QByteArray("mode") << 0 << preset << none;
    QTest::newRow("custom one byte") << QByteArray("comboBox_mode") << QByteArray("mode") << 1 << stored << all;
}

void tst_AirCondition::fixedChoicesPresetAndLockTheValues()
{
    QFETCH(QByteArray, combo);
    QFETCH(QByteArray, object);
    QFETCH(int, choice);
    QFETCH(QList<int>, values);
    QFETCH(QList<bool>, editable);

    Aircondiction record = fullAirCondition(1);
    // The fan-speed object is copied into the mode object so that both objects start from the same
    // stored values. Workmode 1 then makes the mode object start with custom values.
    record.mode_obj = record.fanspeed_obj;
    record.mode_obj.workmode = 1;
    AircondictionSettingDialog *dialog = openDialog(record);
    auto *box = child<QComboBox>(dialog, combo);
    // A combo emits a change only when its index actually changes, so it first moves to a
    // different index and then to the chosen one. That way the choice's presets are applied even
    // if the record already held that index.
    box->setCurrentIndex(choice == 1 ? 0 : 1);
    box->setCurrentIndex(choice);
    // Choice 1 keeps whatever the boxes hold, and the step before left the index-0 preset there,
    // so the expected values are typed in first.
    if (choice == 1)
        setValues(dialog, object, values);
    QCOMPARE(::values(dialog, object), values);
    QCOMPARE(enabled(dialog, object), editable);

    // Choosing custom values afterwards keeps the preset, editable.
    if (choice != 1) {
        // Moving to custom values (index 1) only unlocks the boxes. It does not overwrite the
        // preset or the 0 that the range wrote, so a preset such as 0,1,2,3 stays as the starting
        // point.
        box->setCurrentIndex(1);
        QCOMPARE(::values(dialog, object), values);
        QCOMPARE(enabled(dialog, object), QList<bool>(8, true));
    }
}

// A stored custom range shows its values as stored, speed 1 not editable, as the property
// tree shows it and as choosing the range leaves it.
void tst_AirCondition::storedRangeShowsSpeedOneFixed()
{
    Aircondiction record = fullAirCondition(1);
    // Workmode 2 is stored before opening, and no combo change happens. The stored 10 and 11 are
    // therefore not reset to 0, as choosing the range would do, yet speed 1 is still locked.
    record.fanspeed_obj.workmode = 2;
    AircondictionSettingDialog *dialog = openDialog(record);
    QCOMPARE(values(dialog, "fanspeed"), (QList<int> {10, 20, 30, 40, 11, 21, 31, 41}));
    QCOMPARE(enabled(dialog, "fanspeed"), (QList<bool> {false, true, true, true, false, true, true, true}));
}

void tst_AirCondition::modeObjectValueFollowsItsLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");

    // Columns: the length combo index, the stored value, and the largest value that length allows.
    // For example, index 3 allows 63, so a stored 70 is too large, while index 5 allows 65535 and
    // the value 65535 fits.
    QTest::newRow("1 bit") << 0 << 5 << 1;
    QTest::newRow("2 bit") << 1 << 5 << 3;
    QTest::newRow("6 bit") << 3 << 70 << 63;
    QTest::newRow("1 byte") << 4 << 300 << 255;
    QTest::newRow("2 byte") << 5 << 65535 << 65535;
}

void tst_AirCondition::modeObjectValueFollowsItsLength()
{
    QFETCH(int, length);
    QFETCH(int, value);
    QFETCH(int, maximum);

    // lengthValueMaximum is a static function, so the index-to-maximum mapping is checked with no
    // dialog open.
    QCOMPARE(AircondictionSettingDialog_knx::lengthValueMaximum(length), maximum);
    Aircondiction record = fullAirCondition(1);
    // Entry 2 of mode_objects corresponds to the mode3 widgets. Only its feedback length and value
    // are changed here.
    record.mode_objects[2].obj_status_len = length;
    record.mode_objects[2].obj_status_val = value;
    AircondictionSettingDialog *dialog = openDialog(record);
    auto *box = child<QSpinBox>(dialog, "spinBox_mode3_custom_feedback_value");
    // The spin box maximum follows the stored length. Its text is compared instead of value(),
    // because the text shows the stored number even when it lies above the maximum.
    QCOMPARE(box->maximum(), maximum);
    // A stored value the length cannot send shows as stored and is refused, never cut.
    QCOMPARE(box->text(), QString::number(value));
    Testing::ScriptedMessages messages;
    int saves = 0;
    const Aircondiction saved = ok(dialog, &saves);
    // For example, 300 under the 1-byte length (maximum 255) gives no save and one message, while
    // 5 under the 2-bit length (maximum 3) is also refused. Only values within the maximum are
    // saved as stored.
    QCOMPARE(saves, value <= maximum ? 1 : 0);
    QCOMPARE(messages.shown.size(), value <= maximum ? 0 : 1);
    if (saves)
        QCOMPARE(saved.mode_objects[2].obj_status_val, value);

    // A length chosen in the dialog bounds its own value, and no other.
    dialog = openDialog(fullAirCondition(1));
    // A second dialog starts from the unchanged record. Changing only the feedback length combo
    // must move only the feedback box's maximum.
    child<QComboBox>(dialog, "comboBox_mode3_custom_feedback_length")->setCurrentIndex(length);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_mode3_custom_feedback_value")->maximum(), maximum);
    // The set value box of the same mode keeps its maximum of 63, whatever length the feedback
    // combo takes.
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_mode3_custom_value")->maximum(), 63);
}

void tst_AirCondition::temperatureModeRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("length");
    // settingRow says whether the send-value button and its label are shown; only mode index 2
    // shows them.
    QTest::addColumn<bool>("settingRow");

    QTest::newRow("mode 1") << 0 << "2 Byte" << false;
    QTest::newRow("mode 2") << 1 << "1 Byte" << false;
    QTest::newRow("mode 3") << 2 << "1 Byte" << true;
}

void tst_AirCondition::temperatureModeRows()
{
    QFETCH(int, mode);
    QFETCH(QString, length);
    QFETCH(bool, settingRow);

    // The first pass opens the dialog with the mode already stored. The second pass stores a
    // different mode (1 for index 0, otherwise 0) and picks the mode through the combo. Both
    // routes must give the same rows.
    for (bool chosen : {false, true}) {
        Aircondiction record = fullAirCondition(1);
        record.temp_setting.workmode_temperature = chosen ? (mode == 0 ? 1 : 0) : mode;
        AircondictionSettingDialog *dialog = openDialog(record);
        if (chosen)
            child<QComboBox>(dialog, "comboBox_mode_temperature")->setCurrentIndex(mode);
        // The length follows the mode: "2 Byte" for index 0 and "1 Byte" otherwise. The user can
        // never edit it.
        QCOMPARE(child<QComboBox>(dialog, "comboBox_temperature_mode_length")->currentText(), length);
        QVERIFY(!child<QComboBox>(dialog, "comboBox_temperature_mode_length")->isEnabled());
        QCOMPARE(DialogFixture::shown(dialog, "pushButton_temp_value_setting"), settingRow);
        QCOMPARE(DialogFixture::shown(dialog, "label_39"), settingRow);
        // The mode length is never stored.
        QCOMPARE(ok(dialog).temp_setting.workmode_temperature, mode);
    }
}

void tst_AirCondition::upDownAddressRowFollowsTheFunction()
{
    Aircondiction record = fullAirCondition(1);
    // Up-down function 0 hides the up-down address row together with the internal-percent and
    // read-temperature widgets.
    record.temp_setting.workmode_temp_updown = 0;
    AircondictionSettingDialog *dialog = openDialog(record);
    QVERIFY(!DialogFixture::shown(dialog, "lineEdit_obj_set_temp_updown_addr"));
    QVERIFY(!DialogFixture::shown(dialog, "label_38"));
    QVERIFY(!DialogFixture::shown(dialog, "spinBox_temperature_internal_percent"));
    QVERIFY(!DialogFixture::shown(dialog, "comboBox_is_active_read_temp"));
    QCOMPARE(child<QTabWidget>(dialog, "tabWidget")->currentIndex(), 0);
    // With the fixture's mode choice, the mode stack opens on page 1. Index 2 of the up-down
    // function combo brings the address row back.
    QCOMPARE(child<QStackedWidget>(dialog, "stackwid_mode")->currentIndex(), 1);
    child<QComboBox>(dialog, "comboBox_temp_updown_func")->setCurrentIndex(2);
    QVERIFY(DialogFixture::shown(dialog, "lineEdit_obj_set_temp_updown_addr"));
    // Custom mode values (index 1) switch the stack to page 0.
    child<QComboBox>(dialog, "comboBox_mode")->setCurrentIndex(1);
    QCOMPARE(child<QStackedWidget>(dialog, "stackwid_mode")->currentIndex(), 0);
}

void tst_AirCondition::sendValueTableReachesTheRecordOnlyWithOk()
{
    // The record is kept unchanged so that it can serve as the base for the expected cool and heat
    // lists at the end.
    const Aircondiction record = fullAirCondition(1);
    AircondictionSettingDialog *dialog = openDialog(record);
    child<QPushButton>(dialog, "pushButton_temp_value_setting")->click();
    auto *table = Testing::openedWindow<TemperatureSendValueSettingDialog>();
    QVERIFY(table);
    // The table opens as an application-modal window that deletes itself on close.
    QCOMPARE(table->windowModality(), Qt::ApplicationModal);
    QVERIFY(table->testAttribute(Qt::WA_DeleteOnClose));
    const QList<QSpinBox *> boxes = table->findChildren<QSpinBox *>();
    // The 32 boxes are spread over the cool and heat group boxes; within each group, the index
    // into findChildren is taken as the index into temp_cool or temp_heat.
    QCOMPARE(boxes.size(), 32);
    table->findChild<QGroupBox *>(QStringLiteral("groupBox_cool"))->findChildren<QSpinBox *>().at(15)->setValue(1);
    table->findChild<QGroupBox *>(QStringLiteral("groupBox_heat"))->findChildren<QSpinBox *>().at(0)->setValue(2);
    table->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    // WA_DeleteOnClose destroys the window through a deferred delete, so posted DeferredDelete
    // events are delivered here before the test checks that no table is left open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Testing::openedWindow<TemperatureSendValueSettingDialog>());

    // The table's OK only hands the values back to the dialog. They reach the record in the save
    // signal of the dialog's own OK, with exactly the two edited entries changed.
    const Aircondiction saved = ok(dialog);
    QList<int> cool = record.temp_setting.temp_cool;
    cool[15] = 1;
    QList<int> heat = record.temp_setting.temp_heat;
    heat[0] = 2;
    QCOMPARE(saved.temp_setting.temp_cool, cool);
    QCOMPARE(saved.temp_setting.temp_heat, heat);
}

void tst_AirCondition::helpExplainsTheThreeModes()
{
    // The help button shows a single message box, which is captured here instead of being shown.
    Testing::ScriptedMessages messages;
    AircondictionSettingDialog *dialog = openDialog(fullAirCondition(1));
    child<QPushButton>(dialog, "pushButton_temperature_help")->click();
    QCOMPARE(shown(messages),
             QStringList {QStringLiteral(
                 "Attention: Mode 1 sends the standard 2-byte KNX temperature value;\n"
                 "mode 2 sends 1-byte telegrams holding the absolute value for the infrared device;\n"
                 "mode 3 is mode 2 with send values you edit yourself.")});
}

void tst_AirCondition::rangesAreThePropertyTreesRanges()
{
    // A dialog never clamps a value the property tree allows, nor the other way round.
    AircondictionSettingDialog *dialog = openDialog(fullAirCondition(1));
    // Each entry pairs a spin box with the FieldRanges range it must match. Both the minimum and
    // the maximum are compared, so a narrower box or a wider one would both fail.
    const QList<QPair<QByteArray, FieldRanges::Range>> ranges = {
        {"spinBox_auto_change_time_value", FieldRanges::AcInterval},
        {"spinBox_temperature_correct", FieldRanges::AcCorrection},
        {"spinBox_obj_set_fanspeed_value_3", FieldRanges::AcSendValue},
        {"spinBox_obj_status_mode_value_0", FieldRanges::AcSendValue},
    };
    for (const auto &range : ranges) {
        QCOMPARE(child<QSpinBox>(dialog, range.first)->minimum(), range.second.minimum);
        QCOMPARE(child<QSpinBox>(dialog, range.first)->maximum(), range.second.maximum);
    }
}

void tst_AirCondition::rs485PreviewShowsTheTypedAddress()
{
    Testing::ScriptedMessages messages;
    // Clearing the stored mode address leaves the preview with an empty address for that function,
    // while the typed status address is used.
    Aircondiction record = fullAirCondition(51);
    record.rs485.mode_addr.clear();
    AircondictionSettingDialog *dialog = openDialog(record);
    type(dialog, "lineEdit_status_addr", QStringLiteral("1.2"));
    child<QPushButton>(dialog, "pushButton_show_messages")->click();

    auto *preview = dialog->findChild<MessageShow *>();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowModality(), Qt::ApplicationModal);
    QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
    // The telegram on the "Open message:" row must contain the expected bytes for the address
    // typed into the field, not for the stored one.
    QVERIFY(previewRows(preview, QStringLiteral("Open message:"))
                .contains(QStringLiteral("A5 5A 01 02 14 00 00 01 00 00 7D 2A")));
    QCOMPARE(messages.shown.size(), 0);

    // The typed address was only previewed: cancelling keeps the stored one.
    QSignalSpy saves(dialog, &AircondictionSettingDialog::eSaveSwitchParameter);
    QSignalSpy updates(dialog, &MySettingWidget::eNeedUpdate);
    dialog->cancelButton()->click();
    QCOMPARE(saves.count(), 0);
    QCOMPARE(updates.count(), 1);
}

// A refused address is named as OK names it, and no telegram list opens without its rows.
void tst_AirCondition::rs485PreviewWaitsForARefusedAddress()
{
    Testing::ScriptedMessages messages;
    AircondictionSettingDialog *dialog = openDialog(fullAirCondition(51));
    // A bare "3" is refused as an address, just as "12" is refused by OK.
    type(dialog, "lineEdit_speed_addr", QStringLiteral("3"));
    child<QPushButton>(dialog, "pushButton_show_messages")->click();

    QVERIFY(!dialog->findChild<MessageShow *>());
    QCOMPARE(shown(messages), QStringList {refusalOf(dialog, "lineEdit_speed_addr")});
    // The refused text stays in the field, so the user can correct it.
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit_speed_addr")->text(), QStringLiteral("3"));
}

// One empty address leaves its function's rows empty (see above); with every address empty
// there is nothing to show, and the first address field is named as missing.
void tst_AirCondition::rs485PreviewNeedsAnAddress()
{
    Testing::ScriptedMessages messages;
    AircondictionSettingDialog *dialog = openDialog(fullAirCondition(51));
    // All four RS485 address fields are cleared, so the preview has nothing to show.
    const QByteArrayList fields = {"lineEdit_mode_addr", "lineEdit_status_addr", "lineEdit_speed_addr",
                                   "lineEdit_temperature_addr"};
    for (const QByteArray &field : fields)
        type(dialog, field, QString());
    child<QPushButton>(dialog, "pushButton_show_messages")->click();

    QVERIFY(!dialog->findChild<MessageShow *>());
    auto *mode = child<QLineEdit>(dialog, "lineEdit_mode_addr");
    QCOMPARE(messages.shown.size(), 1);
    // The message starts with the empty-field text for the first field in this list, says that at
    // least one address is needed, and puts focus on that field.
    QVERIFY(messages.shown.first().text.startsWith(FieldTexts::emptyField(Fields::fieldName(mode))));
    QVERIFY(messages.shown.first().text.contains(QStringLiteral("at least one")));
    QCOMPARE(dialog->focusWidget(), mode);

    // One address is enough.
    type(dialog, "lineEdit_speed_addr", QStringLiteral("3/4"));
    child<QPushButton>(dialog, "pushButton_show_messages")->click();
    QVERIFY(dialog->findChild<MessageShow *>());
    QCOMPARE(messages.shown.size(), 1);
}

// A function without an address sends nothing, as the exported file leaves it out: its rows
// show no telegram and say so, never a telegram "0".
void tst_AirCondition::rs485PreviewShowsNoTelegramWithoutAnAddress()
{
    Testing::ScriptedMessages messages;
    AircondictionSettingDialog *dialog = openDialog(fullAirCondition(51));
    // Only the speed address is left filled; the mode, status and temperature addresses are
    // cleared.
    for (const char *field : {"lineEdit_mode_addr", "lineEdit_status_addr", "lineEdit_temperature_addr"})
        type(dialog, field, QString());
    type(dialog, "lineEdit_speed_addr", QStringLiteral("3/4"));
    child<QPushButton>(dialog, "pushButton_show_messages")->click();

    auto *preview = dialog->findChild<MessageShow *>();
    QVERIFY(preview);
    QCOMPARE(messages.shown.size(), 0);
    const PreviewTelegrams rows = previewTelegrams(preview);
    // The fan speed's eight telegrams; mode (8), on/off (4) and temperature (3) show none.
    QCOMPARE(rows.shown.size(), 8);
    for (const QString &telegram : rows.shown)
        QVERIFY2(telegram.mid(6).startsWith(QLatin1String("03 04 14 03")), qPrintable(telegram));
    // 15 rows without an address means the mode's 8, the on/off function's 4 and the temperature's
    // 3.
    QCOMPARE(rows.withoutAddress, 15);
    // The "Open message:" row holds one empty string, not a telegram.
    QCOMPARE(previewRows(preview, QStringLiteral("Open message:")), QStringList{QString()});
}

void tst_AirCondition::rs485TemperatureIsClampedToThePanelsRange()
{
    Aircondiction record = fullAirCondition(51);
    // The stored 35 lies above what the panel's temperature box allows.
    record.rs485.temperature = 35;
    AircondictionSettingDialog *dialog = openDialog(record);
    auto *temperature = child<QSpinBox>(dialog, "spinBox_temperature");
    QCOMPARE(temperature->minimum(), 16);
    // The box shows 30 rather than 35, and OK stores that shown 30, so the clamped value replaces
    // the stored 35 on save.
    QCOMPARE(temperature->value(), 30);
    QCOMPARE(ok(dialog).rs485.temperature, 30);
}

// QTEST_MAIN provides main() and runs the class. The .moc include is needed because Q_OBJECT is
// declared in this .cpp file.
QTEST_MAIN(tst_AirCondition)
#include "tst_aircondition.moc"
