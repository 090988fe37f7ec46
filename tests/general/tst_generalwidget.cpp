// The KNX common settings page: its controls and the fields they write, the screen-saver
// tip, the password, the panel texts of each language and the values by length.

#include "generaltesting.h"
#include "scriptedseams.h"

#include "fields/fieldmark.h"
#include "general/colorlabel.h"
#include "general/generalwidget.h"
#include "model/fieldranges.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace GeneralTesting;

namespace {

// The model all tests use: panel(2, 800, 480) from SceneTesting. Its size shows up in the
// screen-saver tip as 800*480.
const Panel_S wide = panel(2, 800, 480);

// Reads the bytes of the expected texts as UTF-8 before they are compared with the page's strings.
QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Each test constructs a GeneralWidget for the wide model directly, drives its child controls
// through public members and reads the edited record back from m_general.
class TestGeneralWidget : public QObject
{
    Q_OBJECT
private slots:
    // Makes wide the current model once for the whole run; newProjectSettings sets it again each
    // time it is called.
    void initTestCase() { SceneTesting::useModel(wide); }

    void spinBoxesWriteTheirFields_data();
    void spinBoxesWriteTheirFields();
    void pictureBrowserTipNamesThePanelSize();
    void passwordTypeNoneEmptiesThePassword();
    void passwordIsNotShownInTheClear();
    void correctionCountsTenthsOfADegree();
    void languageTexts_data();
    void languageTexts();
    void ownTextsSurviveASwitch();
    void languageOutsideTheListChangesNothing_data();
    void languageOutsideTheListChangesNothing();
    void valueMaximumFollowsLength_data();
    void valueMaximumFollowsLength();
    void screenButtonValueIsKeptWhenItsLengthNarrows();
    void colourChosenIsStoredAndAnnounced();
    void importKeepsHiddenChoices();
};

// Each row names a control by a key that the test resolves to a spin box and a record field,
// together with the range and the value a fresh page shows.
void TestGeneralWidget::spinBoxesWriteTheirFields_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");
    QTest::newRow("long press") << "long" << 5 << 30 << 20;
    QTest::newRow("interval period") << "interval" << 2 << 50 << 2;
    QTest::newRow("brightness") << "light" << 50 << 100 << 50;
    QTest::newRow("screensaver time") << "saver" << 5 << 300 << 5;
    QTest::newRow("screen lock") << "lock" << 10 << 255 << 10;
    // The correction is the only range that goes below zero; its unit comes from the suffix
    // checked in correctionCountsTenthsOfADegree.
    QTest::newRow("correction") << "correction" << -50 << 50 << 0;
    QTest::newRow("period") << "period" << 15 << 300 << 15;
}

void TestGeneralWidget::spinBoxesWriteTheirFields()
{
    QFETCH(QString, control);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    GeneralWidget page(nullptr, wide);
    // A reference to the page's own record, so the field pointers below follow edits as they
    // happen.
    const GeneralCommon_S &g = page.m_general;
    QSpinBox *spin = nullptr;
    const int *field = nullptr;
    if (control == QLatin1String("long")) {
        spin = page.m_longPressSpin;
        field = &g.long_click_time;
    } else if (control == QLatin1String("interval")) {
        spin = page.m_intervalSpin;
        field = &g.interval_period;
    } else if (control == QLatin1String("light")) {
        spin = page.m_lightLevelSpin;
        field = &g.screen_saver.light_level;
    } else if (control == QLatin1String("saver")) {
        // These three controls sit in row structs; their field member is read through qobject_cast
        // to reach it as a QSpinBox.
        spin = qobject_cast<QSpinBox *>(page.m_saverTimeRow.field);
        field = &g.screen_saver.interval_time;
    } else if (control == QLatin1String("lock")) {
        spin = qobject_cast<QSpinBox *>(page.m_screenLockTimeRow.field);
        field = &g.screen_lock.operation_time;
    } else if (control == QLatin1String("correction")) {
        spin = page.m_correctionSpin;
        field = &g.temp_sensor_correction;
    } else {
        spin = qobject_cast<QSpinBox *>(page.m_periodRow.field);
        field = &g.temp_send_period;
    }
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->value(), initial);
    // Maximum is set first, so the later setValue(minimum) is a real change even where the initial
    // value equals the minimum (interval: 2). QSpinBox emits nothing on an unchanged value. For
    // example, long press writes 30 and then 5.
    spin->setValue(maximum);
    QCOMPARE(*field, maximum);
    spin->setValue(minimum);
    QCOMPARE(*field, minimum);
}

void TestGeneralWidget::pictureBrowserTipNamesThePanelSize()
{
    GeneralWidget page(nullptr, wide);
    // The page is filled from a new project's record first, as the settings window fills it.
    page.importParameter(newProjectSettings(wide).general);
    QLabel *tip = nullptr;
    // The tip is found by its text. If several labels matched, the last one found would win.
    for (QLabel *label : page.findChildren<QLabel *>()) {
        if (label->text().startsWith(QLatin1String("Please copy")))
            tip = label;
    }
    QVERIFY(tip);
    QCOMPARE(tip->text(), QStringLiteral("Please copy the pictures (800*480, .png) into the folder \"screensaver_dir\"."));
    // A new project's saver mode is not the picture browser, so the tip starts hidden; choosing
    // index 2 shows it and writes 2 to saver_mode.
    QVERIFY(tip->isHidden());
    auto *mode = qobject_cast<QComboBox *>(page.m_saverModeRow.field);
    QCOMPARE(mode->itemText(2), QStringLiteral("picture browser"));
    mode->setCurrentIndex(2);
    QVERIFY(!tip->isHidden());
    QCOMPARE(page.m_general.screen_saver.saver_mode, 2);
    // Setting the saver-enable combo to index 0 hides the mode combo, but the tip stays as it was,
    // as asserted.
    page.m_saverEnableCombo->setCurrentIndex(0);
    QVERIFY(!tip->isHidden());
    QVERIFY(mode->isHidden());
}

void TestGeneralWidget::passwordTypeNoneEmptiesThePassword()
{
    GeneralCommon_S general = newProjectSettings(wide).general;
    // A password of type 1 is imported. Choosing type index 0 empties both the edit and the
    // record, and later typing is not stored while the type stays at 0.
    general.screen_lock.password_type = 1;
    general.screen_lock.password_str = QStringLiteral("4711");
    GeneralWidget page(nullptr, wide);
    page.importParameter(general);
    QCOMPARE(page.m_passwordEdit->text(), QStringLiteral("4711"));
    page.m_passwordTypeCombo->setCurrentIndex(0);
    QVERIFY(page.m_passwordEdit->text().isEmpty());
    QVERIFY(page.m_general.screen_lock.password_str.isEmpty());
    page.m_passwordEdit->setText(QStringLiteral("1234"));
    QVERIFY(page.m_general.screen_lock.password_str.isEmpty());
}

void TestGeneralWidget::passwordIsNotShownInTheClear()
{
    GeneralWidget page(nullptr, wide);
    // The echo mode only masks the edit; the record keeps the digits as typed (next lines).
    QCOMPARE(page.m_passwordEdit->echoMode(), QLineEdit::Password);
    page.m_passwordTypeCombo->setCurrentIndex(1);
    page.m_passwordEdit->setText(QStringLiteral("0815"));
    // Stored as typed: the panel reads the digits themselves.
    QCOMPARE(page.m_general.screen_lock.password_str, QStringLiteral("0815"));
}

void TestGeneralWidget::correctionCountsTenthsOfADegree()
{
    GeneralWidget page(nullptr, wide);
    // The suffix shows the spin box counting tenths: a value of 15 stands for 1.5 degrees.
    QCOMPARE(page.m_correctionSpin->suffix(), QString::fromUtf8("*0.1\u00b0C"));
}

void TestGeneralWidget::languageTexts_data()
{
    // The language is the combo index: 0, 1 and 3 are the rows named English, Chinese and German.
    // Index 2 holds the installer's own texts (ownTextsSurviveASwitch).
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << 0
                             << QStringList{"save scene ?", "Update data now ?", "Current Brightness Value:",
                                            "Current Fan Speed Value:", "Setpoint Temperature:", "TIME SETUP",
                                            "TIME SWITCH"};
    QTest::newRow("Chinese") << 1
                             << QStringList{
                                    fromUtf8("是否保存为当前场景 \xef\xbc\x9f"),
                                    fromUtf8("是否立即更新程序 \xef\xbc\x9f"),
                                    fromUtf8("  当 前 灯 光 亮 度 值 为  \xef\xbc\x9a"),
                                    fromUtf8("  当 前 风 速 设 定 值 为 :"),
                                    fromUtf8("  当 前 温 度 设 定 值 为 :"),
                                    fromUtf8("时间设置"),
                                    fromUtf8("时间定时器"),
                                };
    QTest::newRow("German") << 3
                            << QStringList{"Szene speichern", "Jetzt aktualisieren", "Helligkeitswert",
                                           fromUtf8("Wert Lüfterstufe"), "Temperatur Sollwert", "Zeit Setup",
                                           "Zeitschaltuhr"};
}

void TestGeneralWidget::languageTexts()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    // Imported in one language, then switched to the one of the row.
    GeneralCommon_S general = newProjectSettings(wide).general;
    // The imported language is 3 for the Chinese row and 1 for the others, so setCurrentIndex
    // always changes the index and its slot runs.
    general.language_option = language == 1 ? 3 : 1;
    GeneralWidget page(nullptr, wide);
    page.importParameter(general);
    page.m_languageCombo->setCurrentIndex(language);
    const Language_S &l = page.m_general.language;
    // The seven texts are listed in the same order as the rows' lists.
    QCOMPARE((QStringList{l.scene_str, l.update_str, l.dimming_str, l.fanspeed_str, l.temperature_str,
                          l.time_setup_str, l.time_switch_str}),
             texts);
    QCOMPARE(page.m_general.language_option, language);
    // With a built-in language the text edits are disabled; at index 2 they are enabled.
    QVERIFY(!page.m_languageEdits[0]->isEnabled());
}

void TestGeneralWidget::ownTextsSurviveASwitch()
{
    // At index 2 the texts start empty. A typed text must survive a switch to German (3) and back,
    // returning to both the record and the edit.
    GeneralWidget page(nullptr, wide);
    page.importParameter(newProjectSettings(wide).general);
    page.m_languageCombo->setCurrentIndex(2);
    QVERIFY(page.m_languageEdits[0]->isEnabled());
    QVERIFY(page.m_general.language.scene_str.isEmpty());
    page.m_languageEdits[0]->setText(QStringLiteral("Szene sichern?"));
    page.m_languageCombo->setCurrentIndex(3);
    QCOMPARE(page.m_general.language.scene_str, QStringLiteral("Szene speichern"));
    page.m_languageCombo->setCurrentIndex(2);
    QCOMPARE(page.m_general.language.scene_str, QStringLiteral("Szene sichern?"));
    QCOMPARE(page.m_languageEdits[0]->text(), QStringLiteral("Szene sichern?"));
}

// 4 and -1 are indices outside the language list. The slot is called directly, because the combo
// could not be set to them.
void TestGeneralWidget::languageOutsideTheListChangesNothing_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void TestGeneralWidget::languageOutsideTheListChangesNothing()
{
    QFETCH(int, value);
    GeneralCommon_S general = newProjectSettings(wide).general;
    general.language_option = 1;
    GeneralWidget page(nullptr, wide);
    page.importParameter(general);
    const GeneralCommon_S before = page.m_general;
    page.sChangeLanguage(value);
    // The whole record is compared, so any field that changed would fail the test.
    QCOMPARE(page.m_general, before);
}

void TestGeneralWidget::valueMaximumFollowsLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("maximum");
    // Length codes 0 to 6 give 2^bits - 1 for 1, 2, 4, 6, 8, 16 and 24 bits: for example code 5 (2
    // Byte) gives 65535. Codes outside, such as 9 or -1, fall back to 1, like code 0. The minimum
    // is 0 for all of them.
    QTest::newRow("1 Bit") << 0 << 1;
    QTest::newRow("2 Bit") << 1 << 3;
    QTest::newRow("4 Bit") << 2 << 15;
    QTest::newRow("6 Bit") << 3 << 63;
    QTest::newRow("1 Byte") << 4 << 255;
    QTest::newRow("2 Byte") << 5 << 65535;
    QTest::newRow("3 Byte") << 6 << 16777215;
    QTest::newRow("unknown") << 9 << 1;
    QTest::newRow("negative") << -1 << 1;
}

void TestGeneralWidget::valueMaximumFollowsLength()
{
    QFETCH(int, length);
    QFETCH(int, maximum);
    QCOMPARE(FieldRanges::generalObjectValue(length).minimum, 0);
    QCOMPARE(FieldRanges::generalObjectValue(length).maximum, maximum);
}

// m_screenButtons is indexed from 0, so [1] is screen button 2 and [2] is button 3, as the
// compares show.
void TestGeneralWidget::screenButtonValueIsKeptWhenItsLengthNarrows()
{
    GeneralCommon_S general = newProjectSettings(wide).general;
    general.screenBtn2_length = 5;
    general.screenBtn2_value = 40000;
    general.screenBtn3_length = 0;
    general.screenBtn3_value = 7; // above its length: shown as stored, framed, never cut
    GeneralWidget page(nullptr, wide);
    page.importParameter(general);
    QCOMPARE(page.m_general.screenBtn2_value, 40000);
    QCOMPARE(page.m_general.screenBtn3_value, 7);
    // Button 3's value of 7 is above the 1-bit maximum of 1; it stays in the box as text and is
    // marked by FieldMark.
    QCOMPARE(page.m_screenButtons[2].value->text(), QStringLiteral("7"));
    QVERIFY(FieldMark::isSet(page.m_screenButtons[2].value));
    // Typing into button 2's address converts the dots to slashes in the record; button 1's
    // address stays as imported.
    page.m_screenButtons[1].addr->setText(QStringLiteral("1.2.3"));
    QCOMPARE(page.m_general.screenBtn2_addr, QStringLiteral("1/2/3"));
    QCOMPARE(page.m_general.screenBtn1_addr, general.screenBtn1_addr);
    QSpinBox *value2 = page.m_screenButtons[1].value;
    QComboBox *lengthBox2 = page.m_screenButtons[1].length;
    // Length code 5 gives 65535, the same range FieldRanges gives in valueMaximumFollowsLength.
    QCOMPARE(value2->maximum(), 65535);
    // A length that cannot send the value keeps it in the box, refused with the new range;
    // the record never takes a value cut to fit, and has it again once a length sends it.
    lengthBox2->setCurrentIndex(0);
    QCOMPARE(value2->maximum(), 1);
    QCOMPARE(page.m_general.screenBtn2_length, 0);
    QCOMPARE(value2->text(), QStringLiteral("40000"));
    QVERIFY(FieldMark::isSet(value2));
    QCOMPARE(page.m_general.screenBtn2_value, 40000);
    // Back at code 5, the box holds 40000 again as its value and the mark is cleared; the record
    // kept 40000 throughout.
    lengthBox2->setCurrentIndex(5);
    QCOMPARE(value2->value(), 40000);
    QVERIFY(!FieldMark::isSet(value2));
    QCOMPARE(page.m_general.screenBtn2_length, 5);
    QCOMPARE(page.m_general.screenBtn2_value, 40000);
    // Button 2's changes leave button 3's out-of-range value untouched.
    QCOMPARE(page.m_general.screenBtn3_value, 7);
}

void TestGeneralWidget::colourChosenIsStoredAndAnnounced()
{
    GeneralWidget page(nullptr, wide);
    page.importParameter(newProjectSettings(wide).general);
    // The spy counts eSetColor emissions, which a cancelled pick must not produce.
    QSignalSpy colour(&page, &GeneralWidget::eSetColor);
    // With no result queued, the picker returns as cancelled; it records the initial colour and
    // title it was opened with.
    Testing::ScriptedColorPicker picker;
    page.sSetColor(); // cancelled
    QCOMPARE(colour.count(), 0);
    // A new project's text colour is #ffffff, and a cancelled pick keeps it.
    QCOMPARE(page.m_general.font_color, QStringLiteral("#ffffff"));
    picker.results.enqueue(QColor(0xAB, 0x12, 0xCD));
    page.sSetColor();
    // QColor(0xAB, 0x12, 0xCD) is stored as the lower-case name "#ab12cd", and the label shows the
    // same text.
    QCOMPARE(page.m_general.font_color, QStringLiteral("#ab12cd"));
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.first().first().toString(), QStringLiteral("#ab12cd"));
    QCOMPARE(page.m_colorLabel->text(), QStringLiteral("#ab12cd"));
    // The picker starts on the colour shown: the stored one, then the one just chosen.
    QCOMPARE(picker.initials, (QList<QColor>{QColor(0xff, 0xff, 0xff), QColor(0xff, 0xff, 0xff)}));
    QCOMPARE(picker.titles.first(), QStringLiteral("Select text color"));
    // With the queue empty again, this third pick cancels: the colour stays, and its initial
    // colour is the one chosen before.
    page.sSetColor();
    QCOMPARE(picker.initials.last(), QColor(0xab, 0x12, 0xcd));
    QCOMPARE(page.m_general.font_color, QStringLiteral("#ab12cd"));
}

void TestGeneralWidget::importKeepsHiddenChoices()
{
    GeneralCommon_S general = newProjectSettings(wide).general;
    // These values belong to controls the page hides or does not show, such as the drop-down group
    // in mode 1. Import must keep them in the record anyway.
    general.dragDownPageMode = 1;
    general.screen_saver.screensaver_clock_mode = 0;
    general.timeswitch_flag = 5;
    GeneralWidget page(nullptr, wide);
    page.importParameter(general);
    QVERIFY(page.m_dragDownGroup->isHidden());
    QCOMPARE(page.m_general.dragDownPageMode, 1);
    QCOMPARE(page.m_general.screen_saver.screensaver_clock_mode, 0);
    QCOMPARE(page.m_general.timeswitch_flag, 5);
    QVERIFY(page.m_customRow.label->isHidden());
}

QTEST_MAIN(TestGeneralWidget)
#include "tst_generalwidget.moc"
