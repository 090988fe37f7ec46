// The fields each window has and how they behave beyond a plain typed text: every field is
// one of the helpers and shows under some preset, a range moved by its length keeps the value
// typed, a value stored outside its length's range is shown and refused, and a wheel passing
// over a field leaves it. The windows and helpers are in everyfield.h, which also says which
// program checks the rest.

#include "everyfield.h"

using namespace EveryField;

class tst_EveryField : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProgram(); }
    void init() { initRow(); }
    void cleanup() { Testing::closeAllWindows(); }
    void everyFieldIsTheHelpersAndEveryFieldShowsSomewhere_data();
    void everyFieldIsTheHelpersAndEveryFieldShowsSomewhere();
    void movedRangeKeepsTheTypedValue_data();
    void movedRangeKeepsTheTypedValue();
    void storedValueOutsideItsLengthIsShownAndRefused_data();
    void storedValueOutsideItsLengthIsShownAndRefused();
    void numberTakenAtTheTopOfItsRangeIsSavedAsShown_data();
    void numberTakenAtTheTopOfItsRangeIsSavedAsShown();
    void wheelPassingOverAFieldLeavesIt_data();
    void wheelPassingOverAFieldLeavesIt();
};

void tst_EveryField::everyFieldIsTheHelpersAndEveryFieldShowsSomewhere_data()
{
    addWindowRows();
}

// No address edit or spin box that drops keys is left in any window, and the presets of a
// window show each of its fields.
void tst_EveryField::everyFieldIsTheHelpersAndEveryFieldShowsSomewhere()
{
    QFETCH(QString, window);
    const WindowRow row = windowNamed(window);
    QSet<QString> all;
    QSet<QString> shown;
    for (const QString &preset : row.presets) {
        const Opened opened = row.open(preset);
        for (const QSpinBox *box : opened.window->findChildren<QSpinBox *>())
            QVERIFY2(qobject_cast<const NumberBox *>(box), qPrintable(box->objectName() + " drops keys"));
        for (const QDoubleSpinBox *box : opened.window->findChildren<QDoubleSpinBox *>())
            QVERIFY2(qobject_cast<const DecimalBox *>(box), qPrintable(box->objectName() + " drops keys"));
        for (const QLineEdit *edit : opened.window->findChildren<QLineEdit *>()) {
            const bool address = edit->objectName().contains(QLatin1String("addr"));
            QVERIFY2(!address || TextField::of(edit), qPrintable(edit->objectName() + " is no address field"));
            QVERIFY2(!edit->validator() || TextField::of(edit) || qobject_cast<const QAbstractSpinBox *>(edit->parent()),
                     qPrintable(edit->objectName() + " has a validator of its own"));
        }
        for (QWidget *field : allFields(opened.window)) {
            QVERIFY2(!field->objectName().isEmpty(), "a field without an object name");
            all << field->objectName();
        }
        for (QWidget *field : Fields::shownFields(opened.window))
            shown << field->objectName();
        Testing::closeAllWindows();
    }
    QStringList missing;
    for (const QString &name : all) {
        if (!shown.contains(name) && !row.neverOffered.contains(name))
            missing << name;
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void tst_EveryField::movedRangeKeepsTheTypedValue_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("wide"); // a length that sends 50

    QTest::newRow("scene") << "scene knx" << "" << "comboBox_length" << "spinBox_value" << "1 Byte";
    QTest::newRow("custom telegram") << "custom knx" << "" << "comboBox_telegram1_length"
                                     << "spinBox_telegram1_value" << "1 Byte(unsigned)";
    QTest::newRow("air-condition mode") << "air condition knx" << "custom modes" << "comboBox_mode1_custom_length"
                                        << "spinBox_mode1_custom_value" << "1 Byte";
    QTest::newRow("thermostat cooling") << "thermostat" << "separate continuous" << "comboBox_cool_set_length"
                                        << "spinBox_cool_set_value" << "1 Byte";
    QTest::newRow("screen button") << "general settings knx" << "" << "comboBox_screenBtn1_length"
                                   << "spinBox_screenBtn1_value" << "1 Byte";
    QTest::newRow("logic input") << "logic functions" << "" << "comboBox_inpu_A_length" << "spinBox_input_A_value"
                                 << "1 Byte";
    QTest::newRow("time point") << "time-point editor" << "" << "comboBox_length" << "spinBox_value" << "1 Byte";
}

// Value 50 with a length that sends it; the length changed to "2 Bit": the box still shows
// 50, framed, and OK refuses it naming the field and the new range, saving nothing; the
// length back to one that sends 50: OK saves 50, not the 3 the narrow range made of it.
void tst_EveryField::movedRangeKeepsTheTypedValue()
{
    QFETCH(QString, window);
    QFETCH(QString, preset);
    QFETCH(QString, length);
    QFETCH(QString, value);
    QFETCH(QString, wide);
    Testing::ScriptedMessages messages;
    const Opened opened = windowNamed(window).open(preset);
    auto *lengthBox = named<QComboBox>(opened.window, qPrintable(length));
    auto *valueBox = named<NumberBox>(opened.window, qPrintable(value));
    const int wideIndex = lengthBox->findText(wide, Qt::MatchFixedString);
    const int narrowIndex = lengthBox->findText(QStringLiteral("2 Bit"), Qt::MatchFixedString);
    QVERIFY(wideIndex >= 0);
    QVERIFY(narrowIndex >= 0);
    const auto choose = [lengthBox](int index) {
        Fields::reveal(lengthBox);
        lengthBox->setFocus();
        lengthBox->setCurrentIndex(index);
    };

    choose(wideIndex);
    typeInto(valueBox, QStringLiteral("50"));
    choose(narrowIndex);
    QCOMPARE(shownText(valueBox), QStringLiteral("50"));
    QVERIFY(FieldMark::isSet(valueBox));
    checkRefusedAtOk(opened, messages, valueBox, QStringLiteral("50"), QStringLiteral("from 0 to 3"));

    choose(wideIndex);
    QCOMPARE(shownText(valueBox), QStringLiteral("50"));
    QVERIFY(!FieldMark::isSet(valueBox));
    checkSavedAndShownAgain(opened, messages, value, QStringLiteral("50"));
}

void tst_EveryField::storedValueOutsideItsLengthIsShownAndRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("wide"); // a length that sends the stored value
    QTest::addColumn<int>("storedLength");
    QTest::addColumn<int>("storedValue");
    QTest::addColumn<QString>("range"); // as the refusal states the stored length's range

    QTest::newRow("scene") << "scene knx" << "comboBox_length" << "spinBox_value" << "1 Byte" << 1 << 50
                           << "from 0 to 3";
    QTest::newRow("custom telegram") << "custom knx" << "comboBox_telegram1_length" << "spinBox_telegram1_value"
                                     << "1 Byte(unsigned)" << 1 << 50 << "from 0 to 3";
    QTest::newRow("air-condition mode") << "air condition knx" << "comboBox_mode1_custom_length"
                                        << "spinBox_mode1_custom_value" << "1 Byte" << 1 << 50 << "from 0 to 3";
    QTest::newRow("thermostat cooling") << "thermostat" << "comboBox_cool_set_length" << "spinBox_cool_set_value"
                                        << "1 Byte" << 1 << 50 << "from 0 to 3";
    QTest::newRow("screen button") << "general settings knx" << "comboBox_screenBtn1_length"
                                   << "spinBox_screenBtn1_value" << "4 Bit" << 0 << 7 << "from 0 to 1";
    QTest::newRow("logic input") << "logic functions" << "comboBox_inpu_A_length" << "spinBox_input_A_value"
                                 << "1 Byte" << 1 << 50 << "from 0 to 3";
    QTest::newRow("time point") << "time-point editor" << "comboBox_length" << "spinBox_value" << "1 Byte" << 1 << 50
                                << "from 0 to 3";
}

// A record holds a value its stored length cannot send. The window shows the value as
// stored, framed, not one cut to the range; OK refuses it naming the field, the value and
// the range, and saves nothing. A length that sends it makes it the value OK saves.
void tst_EveryField::storedValueOutsideItsLengthIsShownAndRefused()
{
    QFETCH(QString, window);
    QFETCH(QString, length);
    QFETCH(QString, value);
    QFETCH(QString, wide);
    QFETCH(int, storedLength);
    QFETCH(int, storedValue);
    QFETCH(QString, range);
    Testing::ScriptedMessages messages;
    const Opened opened = openedWithStoredValue(window, storedLength, storedValue);
    auto *lengthBox = named<QComboBox>(opened.window, qPrintable(length));
    auto *valueBox = named<NumberBox>(opened.window, qPrintable(value));
    const QString stored = QString::number(storedValue);
    Fields::reveal(valueBox);
    QCOMPARE(lengthBox->currentIndex(), storedLength);
    QCOMPARE(shownText(valueBox), stored);
    QVERIFY(FieldMark::isSet(valueBox));

    checkRefusedAtOk(opened, messages, valueBox, stored, range);

    const int wideIndex = lengthBox->findText(wide, Qt::MatchFixedString);
    QVERIFY(wideIndex >= 0);
    Fields::reveal(lengthBox);
    lengthBox->setFocus();
    lengthBox->setCurrentIndex(wideIndex);
    QCOMPARE(shownText(valueBox), stored);
    QVERIFY(!FieldMark::isSet(valueBox));
    checkSavedAndShownAgain(opened, messages, value, stored);
}

void tst_EveryField::numberTakenAtTheTopOfItsRangeIsSavedAsShown_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("wide"); // a length that sends 50
    QTest::addColumn<int>("storedLength");
    QTest::addColumn<int>("storedValue"); // above what the stored length sends
    QTest::addColumn<bool>("stored");     // the number comes from the record, else typed
    QTest::addColumn<bool>("arrow");      // taken with an arrow key, else typed

    struct Field
    {
        const char *row;
        const char *window;
        const char *preset;
        const char *length;
        const char *value;
        const char *wide;
        int storedLength;
        int storedValue;
    };
    const Field fields[] = {
        {"scene", "scene knx", "", "comboBox_length", "spinBox_value", "1 Byte", 1, 50},
        {"custom telegram", "custom knx", "", "comboBox_telegram1_length", "spinBox_telegram1_value",
         "1 Byte(unsigned)", 1, 50},
        {"air-condition mode", "air condition knx", "custom modes", "comboBox_mode1_custom_length",
         "spinBox_mode1_custom_value", "1 Byte", 1, 50},
        {"thermostat cooling", "thermostat", "separate continuous", "comboBox_cool_set_length",
         "spinBox_cool_set_value", "1 Byte", 1, 50},
        {"screen button", "general settings knx", "", "comboBox_screenBtn1_length", "spinBox_screenBtn1_value",
         "1 Byte", 0, 7},
        {"logic input", "logic functions", "", "comboBox_inpu_A_length", "spinBox_input_A_value", "1 Byte", 1, 50},
        {"time point", "time-point editor", "", "comboBox_length", "spinBox_value", "1 Byte", 1, 50},
    };
    for (const Field &f : fields) {
        for (const bool stored : {false, true}) {
            for (const bool arrow : {false, true}) {
                QTest::addRow("%s, %s, %s", f.row, stored ? "stored" : "typed", arrow ? "arrow" : "typed top")
                    << f.window << f.preset << f.length << f.value << f.wide << f.storedLength << f.storedValue
                    << stored << arrow;
            }
        }
    }
}

// A number above its length's range (typed before the length was narrowed to "2 Bit", or
// stored so) stays shown while the box's value is quietly the top of the range. The
// installer takes the top, typed or with an arrow: OK saves it without a word, and the window
// filled again from the saved record shows it unframed, never the number from before.
void tst_EveryField::numberTakenAtTheTopOfItsRangeIsSavedAsShown()
{
    QFETCH(QString, window);
    QFETCH(QString, preset);
    QFETCH(QString, length);
    QFETCH(QString, value);
    QFETCH(QString, wide);
    QFETCH(int, storedLength);
    QFETCH(int, storedValue);
    QFETCH(bool, stored);
    QFETCH(bool, arrow);
    Testing::ScriptedMessages messages;
    const Opened opened =
        stored ? openedWithStoredValue(window, storedLength, storedValue) : windowNamed(window).open(preset);
    auto *lengthBox = named<QComboBox>(opened.window, qPrintable(length));
    auto *valueBox = named<NumberBox>(opened.window, qPrintable(value));
    const auto choose = [lengthBox](const QString &text) {
        const int index = lengthBox->findText(text, Qt::MatchFixedString);
        QVERIFY(index >= 0);
        Fields::reveal(lengthBox);
        lengthBox->setFocus();
        lengthBox->setCurrentIndex(index);
    };
    if (!stored) {
        choose(wide);
        typeInto(valueBox, QStringLiteral("50"));
        choose(QStringLiteral("2 Bit"));
    }
    Fields::reveal(valueBox);
    const QString above = stored ? QString::number(storedValue) : QStringLiteral("50");
    QCOMPARE(shownText(valueBox), above);
    QVERIFY(FieldMark::isSet(valueBox));

    const QString top = QString::number(valueBox->maximum());
    if (arrow) {
        valueBox->setFocus();
        QTest::keyClick(valueBox, Qt::Key_Up);
    } else {
        typeInto(valueBox, top);
    }
    QCOMPARE(shownText(valueBox), top);
    QTest::mouseClick(opened.ok, Qt::LeftButton);
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
    QCOMPARE(opened.saves(), 1);

    QWidget *again = opened.reopen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *shownAgain = again->findChild<QWidget *>(value);
    QVERIFY(shownAgain);
    Fields::reveal(shownAgain);
    QCOMPARE(shownText(shownAgain), top);
    QVERIFY(!FieldMark::isSet(shownAgain));
}

void tst_EveryField::wheelPassingOverAFieldLeavesIt_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("field");

    QTest::newRow("brightness") << "general settings knx" << "" << "spinBox_light_level";
    QTest::newRow("temperature sensor") << "general settings knx" << "" << "comboBox_temp_sensor_type";
    QTest::newRow("one-key X") << "general settings knx" << "every row" << "xSpin";
    QTest::newRow("comfort setpoint") << "thermostat" << "separate continuous" << "doubleSpinBox_comfort_cool";
    QTest::newRow("system type") << "thermostat" << "separate continuous" << "comboBox_system_type";
    QTest::newRow("air-condition interval") << "air condition knx" << "value modes"
                                            << "spinBox_auto_change_time_value";
    QTest::newRow("fan speed send value") << "air condition knx" << "value modes" << "comboBox_mode_fanspeed";
    QTest::newRow("switch length") << "switch knx" << "" << "comboBox_length";
    QTest::newRow("logic input") << "logic functions" << "" << "comboBox_input_1";
    QTest::newRow("time-point value") << "time-point editor" << "" << "spinBox_value";
}

// A wheel over a spin box or combo box without the focus scrolls the window around it (where
// it scrolls) and changes nothing; with the focus the wheel turns it.
void tst_EveryField::wheelPassingOverAFieldLeavesIt()
{
    QFETCH(QString, window);
    QFETCH(QString, preset);
    QFETCH(QString, field);
    const Opened opened = windowNamed(window).open(preset);
    QWidget *turned = opened.window->findChild<QWidget *>(field);
    QVERIFY(turned);
    Fields::reveal(turned);
    QScrollArea *area = nullptr;
    for (QWidget *w = turned->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea *>(w);
    if (area)
        area->verticalScrollBar()->setValue(0);
    opened.ok->setFocus();

    const auto state = [turned] {
        if (auto *combo = qobject_cast<QComboBox *>(turned))
            return QString::number(combo->currentIndex());
        return static_cast<QAbstractSpinBox *>(turned)->text();
    };
    const auto wheel = [turned](int delta) { Testing::turnWheel(turned, delta); };
    const QString before = state();
    wheel(-120);
    wheel(120);
    wheel(-120);
    QCOMPARE(state(), before);
    QCOMPARE(turned->focusPolicy(), Qt::StrongFocus);
    if (area && area->verticalScrollBar()->maximum() > 0)
        QVERIFY(area->verticalScrollBar()->value() > 0);

    turned->setFocus();
    wheel(-120);
    if (state() == before)
        wheel(120);
    QVERIFY(state() != before);
}

QTEST_MAIN(tst_EveryField)
#include "tst_everyfield.moc"
