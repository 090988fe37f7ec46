// The background-music dialogs of both bus families: what OK hands back, the send-value rule
// of the "custom" groups before the addresses, the send-data and volume rows, and the RS485
// telegram preview.

#include "climatefixture.h"

#include "climate/bgmusicsettingdialog.h"
#include "climate/bgmusicsettingdialog_rs485.h"
#include "fields/fieldmark.h"
#include "model/fieldranges.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace ClimateFixture;
using DialogFixture::child;
using DialogFixture::okAndCatch;
using DialogFixture::shown;

// Test class for the background-music dialogs; the KNX cases use panel 1, the RS485 cases panel 51
// and, for the round trip, also panel 200.
class tst_BgMusic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void okWithoutEditsKeepsTheRecord_data();
    void okWithoutEditsKeepsTheRecord();
    void knxChecksAddressesThenValues_data();
    void knxChecksAddressesThenValues();
    void defaultSendDataNeverBlocksOk_data();
    void defaultSendDataNeverBlocksOk();
    void sendDataPresetsAndLocksTheValues_data();
    void sendDataPresetsAndLocksTheValues();
    void volumeRowsFollowTheType_data();
    void volumeRowsFollowTheType();
    void volumeDefaultKeepsTheRs485Range_data();
    void volumeDefaultKeepsTheRs485Range();
    void knxGroupsStandInTwoColumns();
    void rs485RefusesWithOneMessage();
    void rs485FreshDialogShowsFirstChoices();
    void rs485PreviewShowsTheTypedAddresses_data();
    void rs485PreviewShowsTheTypedAddresses();
    void rs485PreviewShowsNoTelegramWithoutAnAddress();
};

namespace {

BgMusicSettingDialog *openDialog(const Background_Music &record)
{
    return BgMusicSettingDialog::open(record.panel, record);
}

// The save signal caught here is eSaveSwitchParameter; saves is read as in the other dialogs, 0
// meaning OK refused.
Background_Music ok(BgMusicSettingDialog *dialog, int *saves = nullptr)
{
    return okAndCatch<Background_Music>(dialog, &BgMusicSettingDialog::eSaveSwitchParameter, saves);
}

void type(const QWidget *dialog, const QByteArray &edit, const QString &text)
{
    // setText emits textChanged but not textEdited, so handlers bound only to user edits do not
    // run.
    child<QLineEdit>(dialog, edit)->setText(text);
}

// The eight values come in a fixed order, the four send values spinBox_<object>_value_0..3 and
// then the four feedback values, so {0, 0, 0, 0, 9, 9, 9, 9} means every send value is 0 and every
// feedback 9.
QList<int> values(const QWidget *dialog, const QByteArray &object)
{
    QList<int> list;
    for (const char *side : {"_value_", "_feedback_value_"}) {
        for (int i = 0; i < 4; ++i)
            list << child<QSpinBox>(dialog, "spinBox_" + object + side + QByteArray::number(i))->value();
    }
    return list;
}

// Returns true only when all eight boxes are enabled; a mix makes all and none both false, prints
// the warning and counts as not enabled.
bool valuesEnabled(const QWidget *dialog, const QByteArray &object)
{
    bool all = true;
    bool none = true;
    for (const char *side : {"_value_", "_feedback_value_"}) {
        for (int i = 0; i < 4; ++i) {
            const bool on = child<QSpinBox>(dialog, "spinBox_" + object + side + QByteArray::number(i))->isEnabled();
            all = all && on;
            none = none && !on;
        }
    }
    if (all == none)
        qWarning("the values of %s are partly enabled", object.constData());
    return all;
}

// The exact text expected when a custom group's send values are not all different.
const QString EqualValues = QStringLiteral("Send value error: The send values must differ from each other.");

} // namespace

void tst_BgMusic::initTestCase()
{
    DialogFixture::useShippedModel(panel(1));
}

void tst_BgMusic::cleanup()
{
    resetAfterTest();
}

void tst_BgMusic::okWithoutEditsKeepsTheRecord_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("dialogClass");
    // Panel 1 must open bgMusicSettingDialog_Knx; panels 51 and 200 must open
    // bgMusicSettingDialog_rs485.
    QTest::newRow("knx") << 1 << "bgMusicSettingDialog_Knx";
    QTest::newRow("rs485") << 51 << "bgMusicSettingDialog_rs485";
    QTest::newRow("type 200") << 200 << "bgMusicSettingDialog_rs485";
}

void tst_BgMusic::okWithoutEditsKeepsTheRecord()
{
    QFETCH(int, panelType);
    QFETCH(QString, dialogClass);
    DialogFixture::setLayoutPattern(2);
    const Background_Music record = fullBgMusic(panelType);
    BgMusicSettingDialog *dialog = openDialog(record);
    // className comes from the runtime meta object, so this checks which subclass open returned
    // behind the base pointer.
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
    checkOkKeepsTheRecord(dialog, &BgMusicSettingDialog::eSaveSwitchParameter, savedBgMusic(record));
}

void tst_BgMusic::knxChecksAddressesThenValues_data()
{
    // first is always typed, second only when given; message is the expected text, and an empty
    // one stands for the refusal of first.
    QTest::addColumn<QByteArray>("equalValue");     // a value spin box set equal to its neighbour
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("message");

    // An empty message: the one message names the address checked first.
    const QString zero = QStringLiteral("0.0.0");
    const QString unfinished = QStringLiteral("1/2");
    // With equal values and a bad mode set address, only the address refusal appears; once that
    // address reads 1.2.3, the equal values bring EqualValues.
    QTest::newRow("addresses before values") << QByteArray("spinBox_mode_feedback_value_3")
                                             << QByteArray("lineEdit_mode_set_addr") << zero << QByteArray()
                                             << QString() << QString();
    QTest::newRow("values once the addresses pass") << QByteArray("spinBox_mode_feedback_value_3")
                                                    << QByteArray("lineEdit_mode_set_addr") << QStringLiteral("1.2.3")
                                                    << QByteArray() << QString() << EqualValues;
    // Each of these rows puts a bad address in an earlier group and another in a later one and
    // expects only the earlier one, which fixes the order mode, source, play-stop, power,
    // previous/next, volume.
    QTest::newRow("mode before source") << QByteArray() << QByteArray("lineEdit_mode_status_addr") << zero
                                        << QByteArray("lineEdit_source_set_addr") << unfinished << QString();
    QTest::newRow("source before play-stop") << QByteArray() << QByteArray("lineEdit_source_status_addr")
                                             << unfinished << QByteArray("lineEdit_playstop_set_addr") << zero
                                             << QString();
    QTest::newRow("play-stop before power") << QByteArray() << QByteArray("lineEdit_playstop_status_addr") << zero
                                            << QByteArray("lineEdit_power_set_addr") << unfinished << QString();
    QTest::newRow("power before previous/next") << QByteArray() << QByteArray("lineEdit_power_status_addr")
                                                << unfinished << QByteArray("lineEdit_prenext_set_addr") << zero
                                                << QString();
    QTest::newRow("previous/next before volume") << QByteArray() << QByteArray("lineEdit_prenext_set_addr") << zero
                                                 << QByteArray("lineEdit_volume_set_addr") << unfinished
                                                 << QString();
    // A 1-bit volume hides its feedback address, which is stored and so checked.
    QTest::newRow("hidden volume feedback") << QByteArray() << QByteArray("lineEdit_volume_status_addr")
                                            << unfinished << QByteArray() << QString() << QString();
}

void tst_BgMusic::knxChecksAddressesThenValues()
{
    QFETCH(QByteArray, equalValue);
    QFETCH(QByteArray, first);
    QFETCH(QString, firstText);
    QFETCH(QByteArray, second);
    QFETCH(QString, secondText);
    QFETCH(QString, message);

    Testing::ScriptedMessages messages;
    Background_Music record = fullBgMusic(1);
    // volum_type 0 is the 1-bit case (1 is 1 byte), the setting under which the volume feedback
    // edit is hidden.
    record.volume_obj.volum_type = 0;
    BgMusicSettingDialog *dialog = openDialog(record);
    QVERIFY(!DialogFixture::shown(dialog, "lineEdit_volume_status_addr"));
    if (!equalValue.isEmpty())
        child<QSpinBox>(dialog, equalValue)->setValue(31);
    type(dialog, first, firstText);
    if (!second.isEmpty())
        type(dialog, second, secondText);

    int saves = 0;
    ok(dialog, &saves);
    QCOMPARE(saves, 0);
    // A refused OK shows one message only, even when several fields are wrong.
    QCOMPARE(shown(messages), QStringList {message.isEmpty() ? refusalOf(dialog, first) : message});
}

void tst_BgMusic::defaultSendDataNeverBlocksOk_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<int>("sendData");
    QTest::addColumn<bool>("saved");

    QTest::newRow("mode default") << QByteArray("mode") << 0 << true;
    QTest::newRow("source default") << QByteArray("source") << 0 << true;
    QTest::newRow("mode custom") << QByteArray("mode") << 1 << false;
    QTest::newRow("source custom") << QByteArray("source") << 1 << false;
}

// A group left at "default" sends 0 to 3 on the panel whatever values its record holds (the
// project reader or the property tree may leave equal ones): only "custom" values are checked.
void tst_BgMusic::defaultSendDataNeverBlocksOk()
{
    QFETCH(QByteArray, object);
    QFETCH(int, sendData);
    QFETCH(bool, saved);

    Testing::ScriptedMessages messages;
    Background_Music record = fullBgMusic(1);
    // The reference lets one body edit either mode_obj or music_format_obj; the dialog names the
    // latter's widgets "source".
    BgMusicChoice_S &choice = object == "mode" ? record.mode_obj : record.music_format_obj;
    choice.setting_value = sendData;
    // All send values equal and all feedback values equal, which a check on these values would
    // refuse.
    choice.set_value = {0, 0, 0, 0};
    choice.status_value = {9, 9, 9, 9};
    BgMusicSettingDialog *dialog = openDialog(record);
    // Under "default" the stored values are still shown as they are; only their enabling differs.
    QCOMPARE(values(dialog, object), (QList<int> {0, 0, 0, 0, 9, 9, 9, 9}));
    // setting_value 0 is "default", whose values are locked; 1 is "custom", whose values are
    // editable.
    QCOMPARE(valuesEnabled(dialog, object), sendData != 0);

    int saves = 0;
    const Background_Music stored = ok(dialog, &saves);
    QCOMPARE(saves, saved ? 1 : 0);
    // Custom brings exactly EqualValues and no save; default saves the record as savedBgMusic
    // gives it.
    QCOMPARE(shown(messages), saved ? QStringList() : QStringList {EqualValues});
    if (saved)
        QCOMPARE(stored, savedBgMusic(record));
}

void tst_BgMusic::sendDataPresetsAndLocksTheValues_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::newRow("mode") << QByteArray("mode");
    QTest::newRow("source") << QByteArray("source");
}

void tst_BgMusic::sendDataPresetsAndLocksTheValues()
{
    QFETCH(QByteArray, object);
    Background_Music record = fullBgMusic(1);
    // Copying mode into source gives both groups the same starting values, so one expected list
    // serves both rows.
    record.music_format_obj = record.mode_obj;
    BgMusicSettingDialog *dialog = openDialog(record);
    auto *sendData = child<QComboBox>(dialog, "comboBox_" + object + "_send_data");
    QCOMPARE(sendData->itemText(0), QStringLiteral("default"));
    // fullBgMusic's custom values read 10 to 40 sent and 11 to 41 fed back.
    QCOMPARE(values(dialog, object), (QList<int> {10, 20, 30, 40, 11, 21, 31, 41}));
    QVERIFY(valuesEnabled(dialog, object));

    // Choosing "default" writes 0 to 3 on both sides and locks all eight boxes.
    sendData->setCurrentIndex(0);
    QCOMPARE(values(dialog, object), (QList<int> {0, 1, 2, 3, 0, 1, 2, 3}));
    QVERIFY(!valuesEnabled(dialog, object));
    // Going back to "custom" keeps the 0 to 3 just written and only unlocks the boxes.
    sendData->setCurrentIndex(1);
    QCOMPARE(values(dialog, object), (QList<int> {0, 1, 2, 3, 0, 1, 2, 3}));
    QVERIFY(valuesEnabled(dialog, object));
}

void tst_BgMusic::volumeRowsFollowTheType_data()
{
    QTest::addColumn<int>("volumeType");
    QTest::addColumn<bool>("byChoice");
    // The stored rows open with the type already set; the chosen rows open with the other type and
    // switch through the combo box, so both the filling and the change handler are covered.
    QTest::newRow("1 bit stored") << 0 << false;
    QTest::newRow("1 byte stored") << 1 << false;
    QTest::newRow("1 bit chosen") << 0 << true;
    QTest::newRow("1 byte chosen") << 1 << true;
}

void tst_BgMusic::volumeRowsFollowTheType()
{
    QFETCH(int, volumeType);
    QFETCH(bool, byChoice);
    Background_Music record = fullBgMusic(1);
    // 1 - volumeType flips 0 and 1 to give the opposite starting type.
    record.volume_obj.volum_type = byChoice ? 1 - volumeType : volumeType;
    BgMusicSettingDialog *dialog = openDialog(record);
    if (byChoice)
        child<QComboBox>(dialog, "comboBox_volume_type")->setCurrentIndex(volumeType);
    const bool oneByte = volumeType == 1;
    // The 1-bit case shows the send-value box; the 1-byte case shows the default level and the
    // feedback address, and the set address shows in both.
    QCOMPARE(DialogFixture::shown(dialog, "comboBox_volume_send_value"), !oneByte);
    QCOMPARE(DialogFixture::shown(dialog, "spinBox_volume_default"), oneByte);
    QCOMPARE(DialogFixture::shown(dialog, "lineEdit_volume_status_addr"), oneByte);
    QVERIFY(DialogFixture::shown(dialog, "lineEdit_volume_set_addr"));
    // Hidden rows keep their values.
    const Background_Music saved = ok(dialog);
    QCOMPARE(saved.volume_obj.volum_type, volumeType);
    QCOMPARE(saved.volume_obj.volum_init, record.volume_obj.volum_init);
    QCOMPARE(saved.volume_obj.obj_status_volum_addr, record.volume_obj.obj_status_volum_addr);
    QCOMPARE(saved.volume_obj.obj_volum_setting_value, record.volume_obj.obj_volum_setting_value);
}

void tst_BgMusic::volumeDefaultKeepsTheRs485Range_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("saved");
    QTest::newRow("99") << 99 << 99;
    QTest::newRow("100 stays") << 100 << 100;
    // A stored 150 is saved as 100, while 99 and 100 pass unchanged.
    QTest::newRow("above the range") << 150 << 100;
}

// The 1-byte volume level runs 0-100 like the RS485 volume, so a full volume survives a save.
void tst_BgMusic::volumeDefaultKeepsTheRs485Range()
{
    QFETCH(int, stored);
    QFETCH(int, saved);
    Background_Music record = fullBgMusic(1);
    record.volume_obj.volum_init = stored;
    BgMusicSettingDialog *dialog = openDialog(record);
    auto *level = child<QSpinBox>(dialog, "spinBox_volume_default");
    // The level box takes its bounds from FieldRanges::BgMusicVolume rather than from the form.
    QCOMPARE(level->minimum(), FieldRanges::BgMusicVolume.minimum);
    QCOMPARE(level->maximum(), FieldRanges::BgMusicVolume.maximum);
    QCOMPARE(ok(dialog).volume_obj.volum_init, saved);
}

void tst_BgMusic::knxGroupsStandInTwoColumns()
{
    BgMusicSettingDialog *dialog = openDialog(fullBgMusic(1));
    // A column is the direct parent widget of a field, so fields of one column must share a
    // parent.
    const auto column = [dialog](const char *name) { return child<QWidget>(dialog, name)->parentWidget(); };
    QWidget *left = column("lineEdit_power_set_addr");
    QWidget *right = column("lineEdit_source_set_addr");
    QVERIFY(left != right);
    QCOMPARE(column("lineEdit_playstop_set_addr"), left);
    QCOMPARE(column("spinBox_mode_feedback_value_3"), left);
    QCOMPARE(column("lineEdit_prenext_set_addr"), right);
    QCOMPARE(column("lineEdit_volume_status_addr"), right);
    // The left column's right edge lies strictly before the right column's left edge, so the
    // columns stand side by side without overlap.
    QVERIFY(left->geometry().right() < right->geometry().left());
    // isVisibleTo judges visibility relative to the dialog, so the hidden button is detected
    // before the dialog is shown.
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("pushButton_show_messages"))->isVisibleTo(dialog));
}

void tst_BgMusic::rs485RefusesWithOneMessage()
{
    Testing::ScriptedMessages messages;
    // Both the mode address "7" and the volume address "7/" are bad, yet only the mode refusal
    // appears and nothing is saved.
    BgMusicSettingDialog *dialog = openDialog(fullBgMusic(51));
    type(dialog, "lineEdit_mode_addr", QStringLiteral("7"));
    type(dialog, "lineEdit_volume_addr", QStringLiteral("7/"));
    int saves = 0;
    ok(dialog, &saves);
    QCOMPARE(saves, 0);
    QCOMPARE(shown(messages), QStringList {refusalOf(dialog, "lineEdit_mode_addr")});
}

void tst_BgMusic::rs485FreshDialogShowsFirstChoices()
{
    // Built but not yet filled: what the telegram box starts with.
    bgMusicSettingDialog_rs485 dialog(nullptr, panel(51));
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_mode")->currentText(), QStringLiteral("order cycle"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_status")->currentText(), QStringLiteral("close"));
    QCOMPARE(child<QSpinBox>(&dialog, "spinBox_volume")->value(), 0);
    QCOMPARE(child<QSpinBox>(&dialog, "spinBox_volume")->maximum(), 100);
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_play_status")->currentText(), QStringLiteral("stop"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_audio_source")->currentText(), QStringLiteral("USB drive"));
    // Every edit whose name ends in "_addr" starts empty, and the next check pins their number at
    // six.
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("_addr$"))))
        QVERIFY(edit->text().isEmpty());
    QCOMPARE(dialog.findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("_addr$"))).size(), 6);
}

void tst_BgMusic::rs485PreviewShowsTheTypedAddresses_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    // The dotted "1.2" is accepted by the preview, while "300", "7" and "7/256" are refused.
    QTest::newRow("dotted status address") << QByteArray("lineEdit_status_addr") << "1.2" << false;
    QTest::newRow("play address unfinished") << QByteArray("lineEdit_play_addr") << "300" << true;
    QTest::newRow("volume address one number") << QByteArray("lineEdit_volume_addr") << "7" << true;
    QTest::newRow("volume address above 255") << QByteArray("lineEdit_volume_addr") << "7/256" << true;
}

// "Show messages" shows the telegrams of the addresses as typed, every row of them. A refused
// address is named as OK names it, and no telegram list opens without its rows.
void tst_BgMusic::rs485PreviewShowsTheTypedAddresses()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Testing::ScriptedMessages messages;
    BgMusicSettingDialog *dialog = openDialog(fullBgMusic(51));
    type(dialog, field, typed);
    child<QPushButton>(dialog, "pushButton_show_messages")->click();

    // findChild searches the dialog's children, so the preview is expected to be parented to the
    // dialog.
    auto *preview = dialog->findChild<MessageShow *>();
    if (refused) {
        QVERIFY(!preview);
        QCOMPARE(shown(messages), QStringList {refusalOf(dialog, field)});
        // The refusal quotes the text as typed and does not speak of telegrams.
        QVERIFY(shown(messages).first().contains(QStringLiteral("\"%1\"").arg(typed)));
        QVERIFY(!shown(messages).first().contains(QStringLiteral("telegrams")));
        // The typed text is left in place and the field carries the FieldMark.
        QCOMPARE(child<QLineEdit>(dialog, field)->text(), typed);
        QVERIFY(FieldMark::isSet(child<QLineEdit>(dialog, field)));
        // OK names the same field in the same words.
        int saves = 0;
        ok(dialog, &saves);
        QCOMPARE(saves, 0);
        // OK's refusal repeats the same text, so the message list now holds it twice.
        QCOMPARE(shown(messages), (QStringList {refusalOf(dialog, field), refusalOf(dialog, field)}));
        return;
    }
    QVERIFY(preview);
    QCOMPARE(shown(messages), QStringList());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Background music telegrams"));
    // The preview is application modal and deletes itself on close.
    QCOMPARE(preview->windowModality(), Qt::ApplicationModal);
    QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
    // previewRows reads the telegram rows under the given label; the first open telegram must
    // begin with the bytes given.
    const QStringList open = previewRows(preview, QStringLiteral("Open message:"));
    QVERIFY(!open.isEmpty());
    QVERIFY(open.first().startsWith(QLatin1String("A5 5A 01 02 15 00 00 01")));
    // Every address holds one: no row is left empty, the volume rows neither.
    const QList<QLineEdit *> rows = preview->findChildren<QLineEdit *>();
    // More than ten rows, and none of them empty.
    QVERIFY(rows.size() > 10);
    for (const QLineEdit *row : rows)
        QVERIFY(!row->text().isEmpty());
    QVERIFY(!previewRows(preview, QStringLiteral("Volume up message:")).value(0).isEmpty());
}

// A function without an address sends nothing, as the exported file leaves it out: its rows
// show no telegram and say so, never a telegram "0".
void tst_BgMusic::rs485PreviewShowsNoTelegramWithoutAnAddress()
{
    Testing::ScriptedMessages messages;
    BgMusicSettingDialog *dialog = openDialog(fullBgMusic(51));
    // Five function addresses are emptied; only the volume address keeps a value, 7/8.
    for (const char *field : {"lineEdit_mode_addr", "lineEdit_status_addr", "lineEdit_play_addr",
                              "lineEdit_audio_source_addr", "lineEdit_music_change_addr"})
        type(dialog, field, QString());
    type(dialog, "lineEdit_volume_addr", QStringLiteral("7/8"));
    child<QPushButton>(dialog, "pushButton_show_messages")->click();

    auto *preview = dialog->findChild<MessageShow *>();
    QVERIFY(preview);
    // A missing address is not refused: no message is shown and the preview opens.
    QCOMPARE(messages.shown.size(), 0);
    const PreviewTelegrams rows = previewTelegrams(preview);
    // Volume up and down; play mode (8), track (2), on/off (4), play/stop (4) and source (8)
    // show none.
    QCOMPARE(rows.shown.size(), 2);
    for (const QString &telegram : rows.shown)
        QVERIFY2(telegram.startsWith(QLatin1String("A5 5A 07 08 15 03")), qPrintable(telegram));
    // The counts in the comment above, 8 + 2 + 4 + 4 + 8, add up to these 26 rows without an
    // address.
    QCOMPARE(rows.withoutAddress, 26);
}

QTEST_MAIN(tst_BgMusic)
#include "tst_bgmusic.moc"
