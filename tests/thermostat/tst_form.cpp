// The thermostat form as setupUi builds it on a plain dialog: its widgets, their ranges and
// initial values, the page list and stack, the initial choices, the focus order, and that
// building it reaches none of the dialog's handlers.

#include "ui_thermostatsettingdialog.h"

#include "formfixture.h"

#include <QtTest>

namespace {

// These are the six choices, in order, that each length combo box is expected to list. They are
// used both to check boxes named with "length" and to count boxes that list them.
const QStringList lengths {"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte"};

// Returns the item texts in index order; an empty combo box gives an empty list.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The input widget after this one in the focus chain, as Tab walks it (visibility and
// enabled state aside): a spin box passes its focus on to its own line edit.
QWidget *nextTabStop(QWidget *widget)
{
    // Walks the chain until it comes back to the start, and returns null only if no other widget
    // qualifies. Widgets without Tab focus, widgets with a focus proxy, and the start widget's own
    // descendants are skipped. For example, starting from spinBox_y, its inner line edit is
    // skipped, and the next stop is the system type combo box.
    for (QWidget *next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain()) {
        if (!(next->focusPolicy() & Qt::TabFocus) || next->focusProxy() || widget->isAncestorOf(next))
            continue;
        // A line edit inside a spin box stands for that spin box, so a test compares against the
        // spin box's name.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(next->parentWidget()))
            return spin;
        return next;
    }
    return nullptr;
}

} // namespace

// A dialog with handlers named like the thermostat dialog's, to see what setupUi reaches.
class CountingDialog : public QDialog
{
    Q_OBJECT

public:
    // A single count shared by all seven slots, so any handler reached during setupUi makes it
    // non-zero.
    int calls = 0;

private slots:
    // The slots follow the on_<object name>_<signal> pattern, so connectSlotsByName, which
    // uic-generated setupUi calls, connects them to the widgets with those names.
    void on_listWidget_currentRowChanged(int) { ++calls; }
    void on_comboBox_system_type_currentIndexChanged(int) { ++calls; }
    void on_comboBox_temperature_sensor_type_currentIndexChanged(int) { ++calls; }
    void on_comboBox_heat_set_length_currentIndexChanged(int) { ++calls; }
    void on_comboBox_pi_ctrl_en_length_currentIndexChanged(int) { ++calls; }
    void on_comboBox_fanspee_mode_currentIndexChanged(int) { ++calls; }
    void on_comboBox_heat_pi_control_type_currentIndexChanged(int) { ++calls; }
};

// Qt Test runs init and cleanup around each test function and each data row, so every check starts
// from a freshly built dialog.
class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void holdsEveryWidgetOnce();
    void windowAndPageList();
    void widgetValues_data();
    void widgetValues();
    void initialChoices_data();
    void initialChoices();
    void choiceLists();
    void fixedLengthsCannotBeChanged();
    void settingUpReachesNoHandler();
    void tabFollowsCreationOrder_data();
    void tabFollowsCreationOrder();

private:
    // The dialog owns every widget, and m_ui holds only pointers into it, which are valid from
    // init until cleanup.
    QDialog *m_dialog = nullptr;
    Ui::ThermostatSettingDialog m_ui;

    // A name missing from the form stops the whole test program through qFatal instead of failing
    // one test.
    template <class T>
    T *widget(const QString &name) const
    {
        return FormFixture::child<T>(m_dialog, name);
    }
};

void tst_Form::init()
{
    m_dialog = new QDialog;
    // Each call overwrites the pointers in m_ui with those of the new dialog.
    m_ui.setupUi(m_dialog);
}

void tst_Form::cleanup()
{
    // Deleting the dialog also deletes all its children; the null pointer guards against reusing
    // the stale dialog.
    delete m_dialog;
    m_dialog = nullptr;
}

void tst_Form::holdsEveryWidgetOnce()
{
    // findChildren searches recursively, so these counts include widgets nested inside scroll
    // areas, stacks and group boxes.
    QCOMPARE(m_dialog->findChildren<QComboBox *>().size(), 74);
    QCOMPARE(m_dialog->findChildren<QGroupBox *>().size(), 53);
    QCOMPARE(m_dialog->findChildren<QLabel *>().size(), 260);
    QCOMPARE(m_dialog->findChildren<QSpinBox *>().size(), 75);
    QCOMPARE(m_dialog->findChildren<QDoubleSpinBox *>().size(), 11);
    QCOMPARE(m_dialog->findChildren<QScrollArea *>().size(), 4);
    int addressEdits = 0;
    // Each spin box has its own inner line edit, so only the line edits that stand alone are
    // counted.
    for (const QLineEdit *edit : m_dialog->findChildren<QLineEdit *>()) {
        // Spin boxes carry line edits of their own.
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            ++addressEdits;
    }
    QCOMPARE(addressEdits, 50);

    int lengthChoices = 0;
    for (const QComboBox *combo : m_dialog->findChildren<QComboBox *>()) {
        // Inside the loop, QCOMPARE returns from the test at the first combo box whose items
        // differ.
        if (combo->objectName().contains(QLatin1String("length")))
            QCOMPARE(itemsOf(combo), lengths);
        // This count also includes combo boxes that list exactly the six lengths without having
        // "length" in their name.
        if (itemsOf(combo) == lengths)
            ++lengthChoices;
    }
    QCOMPARE(lengthChoices, 50);

    QSet<QString> names;
    for (const QWidget *child : m_dialog->findChildren<QWidget *>()) {
        // Names starting with qt_ belong to Qt's internal children, which may repeat; QVERIFY2
        // reports the duplicated name.
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(!names.contains(child->objectName()), qPrintable(child->objectName()));
        names.insert(child->objectName());
    }
}

void tst_Form::windowAndPageList()
{
    QCOMPARE(m_dialog->objectName(), QStringLiteral("ThermostatSettingDialog"));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Thermostat setting"));
    QCOMPARE(m_dialog->size(), QSize(721, 609));
    QCOMPARE(m_dialog->maximumSize(), QSize(QWIDGETSIZE_MAX, 1113));

    // A window that already has a name keeps it.
    QDialog named;
    named.setObjectName(QStringLiteral("kept"));
    // setupUi keeps an object name the window already has, and sets its own name only on an
    // unnamed window.
    Ui::ThermostatSettingDialog().setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("kept"));

    const QStringList rows {"General Setting", "Measurement Setting", "--Object for measurement",
                            "Cooling/Heating setpoint", "--Object for cooling/heating", "Cooling control",
                            "Heating control", "Cooling/Heating control", "--Object for control",
                            "--Object for fan", "--Object for setpoint"};
    // This is the stack's index order, matched against the list row by row; the page names do not
    // follow that order.
    const QStringList pages {"page", "page_3", "page_7", "page_4", "page_18", "page_2",
                             "page_14", "page_9", "page_17", "page_1", "page_5"};
    QCOMPARE(m_ui.listWidget->count(), rows.size());
    QCOMPARE(m_ui.stackedWidget->count(), pages.size());
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(m_ui.listWidget->item(row)->text(), rows.at(row));
        QCOMPARE(m_ui.stackedWidget->widget(row)->objectName(), pages.at(row));
    }
    // No list row is current, while the stack starts on page_1, which is at index 9 (the row
    // "--Object for fan"), so the two start out showing different positions.
    QCOMPARE(m_ui.listWidget->currentRow(), -1);
    QCOMPARE(m_ui.stackedWidget->currentWidget(), m_ui.page_1);
    QCOMPARE(m_ui.listWidget->minimumWidth(), 50);
    QCOMPARE(m_ui.listWidget->maximumWidth(), 220);
    QCOMPARE(m_ui.stackedWidget->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    const QList<QPair<QStackedWidget *, QWidget *>> nested {
        {m_ui.stackedWidget_pi_cool, m_ui.page_11}, {m_ui.stackedWidget_pi_heat, m_ui.page_15},
        {m_ui.stackedWidget_pi_coolheat, m_ui.page_12}};
    for (const auto &[stack, page] : nested)
        QCOMPARE(stack->currentWidget(), page);
    // These pin the other page of each nested stack to its index, next to the current page checked
    // above.
    QCOMPARE(m_ui.stackedWidget_pi_cool->widget(1), m_ui.page_16);
    QCOMPARE(m_ui.stackedWidget_pi_heat->widget(0), m_ui.page_10);
    QCOMPARE(m_ui.stackedWidget_pi_coolheat->widget(1), m_ui.page_13);
}

void tst_Form::widgetValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("value");

    auto row = [](const char *name, double min, double max, double step, const char *suffix, double value) {
        // Each row is tagged with the widget name. The suffix is read as UTF-8 because some
        // suffixes contain a degree sign.
        QTest::newRow(name) << QString::fromLatin1(name) << min << max << step << QString::fromUtf8(suffix) << value;
    };
    row("spinBox_x", 0, 320, 1, "", 0);
    row("spinBox_y", 0, 240, 1, "", 0);
    row("spinBox_indoor_temperature_sensor_period", 5, 60, 1, "(s)", 30);
    row("doubleSpinBox_indoor_temperature_correction", -5.0, 5.0, 0.1, "(℃)", 0.0);
    row("spinBox_humidity_sensor_period", 5, 60, 1, "(s)", 5);
    row("spinBox_humidity_sensor_correction", -15, 15, 1, "(%)", 0);
    row("doubleSpinBox_interva_time", 5.0, 60.0, 0.1, "(s)", 10.0);
    row("doubleSpinBox_comfort_cool", 5.0, 40.0, 0.1, "(℃)", 23.0);
    row("doubleSpinBox_standby_cool", 5.0, 40.0, 0.1, "(℃)", 25.0);
    row("doubleSpinBox_night_cool", 5.0, 40.0, 0.1, "(℃)", 27.0);
    row("doubleSpinBox_protect_cool", 5.0, 40.0, 0.1, "(℃)", 35.0);
    row("doubleSpinBox_comfort_heat", 5.0, 40.0, 0.1, "(℃)", 21.0);
    row("doubleSpinBox_standby_heat", 5.0, 40.0, 0.1, "(℃)", 23.0);
    row("doubleSpinBox_night_heat", 5.0, 40.0, 0.1, "(℃)", 25.0);
    row("doubleSpinBox_protect_heat", 5.0, 40.0, 0.1, "(℃)", 7.0);
    row("spinBox_control_after_delay", 1, 99, 1, "(s)", 1);
    row("doubleSpinBox_minimum_distance_temperature", 5.0, 40.0, 0.1, "(℃)", 7.0);
    row("spinBox_cool_set_value", 0, 1, 1, "", 0);
    row("spinBox_protect_status_value", 0, 1, 1, "", 0);
    row("spinBox_cool_continuous_range", 10, 100, 1, "", 40);
    row("spinBox_coolheat_heat_continuous_range", 10, 100, 1, "", 10);
    row("spinBox_heat_pwm_time", 0, 255, 1, "", 150);
    row("spinBox_cool_pwm_time", 0, 255, 150, "", 0);
    row("spinBox_heat_continuous_min_value", 0, 30, 1, "", 0);
    row("spinBox_coolheat_cool_pwm_max_value", 70, 100, 1, "", 100);
    row("spinBox_cool_continuous_variation", 0, 15, 1, "", 4);
    row("spinBox_heat_continuous_variation", 0, 150, 1, "", 4);
    row("spinBox_coolheat_continuous_variation", 0, 15, 1, "", 4);
    row("spinBox_coolheat_continuous_period", 0, 255, 1, "", 10);
    row("spinBox_heat_pwm_period", 1, 255, 1, "", 10);
    row("spinBox_pi_ctrl_en_value", 0, 99, 1, "", 0);
    row("spinBox_fanspeed_3_status_value", 0, 99, 1, "", 0);
    row("spinBox_fanmode_manual_set_value", 0, 1, 1, "", 1);
    row("spinBox_fanmode_manual_status_value", 0, 1, 1, "", 1);
    row("spinBox_fanmode_auto_status_value", 0, 1, 1, "", 0);
}

void tst_Form::widgetValues()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(QString, suffix);
    QFETCH(double, value);

    // Double spin boxes are handled in this branch. Any other name must be a QSpinBox, where the
    // double columns are converted with int(); for example, 30.0 becomes 30.
    if (auto *decimal = m_dialog->findChild<QDoubleSpinBox *>(name)) {
        QCOMPARE(decimal->decimals(), 1);
        QCOMPARE(decimal->minimum(), minimum);
        QCOMPARE(decimal->maximum(), maximum);
        QCOMPARE(decimal->singleStep(), step);
        QCOMPARE(decimal->suffix(), suffix);
        QCOMPARE(decimal->value(), value);
        // Checks that the box shows one decimal with the suffix appended; for example, 1.5 with
        // "(s)" reads "1.5(s)".
        QCOMPARE(decimal->textFromValue(1.5) + decimal->suffix(), QStringLiteral("1.5") + suffix);
        return;
    }
    auto *spin = widget<QSpinBox>(name);
    QCOMPARE(spin->minimum(), int(minimum));
    QCOMPARE(spin->maximum(), int(maximum));
    QCOMPARE(spin->singleStep(), int(step));
    QCOMPARE(spin->suffix(), suffix);
    QCOMPARE(spin->value(), int(value));
}

void tst_Form::initialChoices_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    auto row = [](const char *name, const char *shown) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(shown);
    };
    row("comboBox_system_type", "Cooling");
    row("comboBox_share_object", "No");
    row("comboBox_temperature_sensor_type", "External");
    row("comboBox_humidity_sensor_type", "External");
    row("comboBox_isCelsius", "Fahrenheit(℉)");
    row("comboBox_switch_enable", "Disable");
    // This is the combo box whose object name is just "comboBox".
    row("comboBox", "1 Byte");
    row("comboBox_outdoor_temperature_length", "2 Byte");
    row("comboBox_object_indoor_temperature_length", "2 Byte");
    row("comboBox_humidity_length", "2 Byte");
    row("comboBox_cool_temperature_set_length", "2 Byte");
    row("comboBox_coolheat_share_temperature_set_length", "2 Byte");
    row("comboBox_cool_set_length", "1 Bit");
    row("comboBox_heat_status_length", "1 Bit");
    row("comboBox_protect_status_length", "1 Bit");
    row("comboBox_cool_pi_control_type", "continuous PI control");
    row("comboBox_heat_continuous_index", "hot water heating(5 K/150 min)");
    row("comboBox_coolheat_cool_pwm_index", "cooling ceiling(5 K/240 min)");
    row("comboBox_cool_continuous_length", "1 Byte");
    row("comboBox_heat_continuous_length", "1 Byte");
    row("comboBox_share_continuous_length", "1 Byte");
    row("comboBox_share_pwm_length", "1 Bit");
    row("comboBox_pi_ctrl_disable_status_length", "1 Bit");
    row("comboBox_fanspeed_set_length", "1 Byte");
    row("comboBox_fanspeed_status_length", "1 Byte");
    row("comboBox_fanspee_mode", "Adjustable value(0~255)");
    row("comboBox_fanspeed_auto_send", "Disable");
    row("comboBox_fan_auto_enable", "Disable");
    row("comboBox_fanspeed_off_set_length", "1 Bit");
    row("comboBox_cool_continuous_length_4", "2 Byte");
    row("comboBox_cool_continuous_length_8", "2 Byte");
}

void tst_Form::initialChoices()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // The comparison uses the text shown, not the index, so a reordered list with the same current
    // text still passes.
    QCOMPARE(widget<QComboBox>(name)->currentText(), shown);
}

void tst_Form::choiceLists()
{
    QCOMPARE(itemsOf(m_ui.comboBox_system_type), QStringList({"Cooling", "Heating", "Cooling and Heating"}));
    QCOMPARE(itemsOf(m_ui.comboBox_init_mode_scene), QStringList({"Comfort", "Standby", "Night", "Protection"}));
    QCOMPARE(itemsOf(m_ui.comboBox), QStringList({"1 Byte", "2 Byte"}));
    // In the heating lists the user-defined entry is the last of five items (index 4); in the
    // cooling lists it is the last of three (index 2).
    for (QComboBox *heating : {m_ui.comboBox_heat_continuous_index, m_ui.comboBox_heat_pwm_index,
                               m_ui.comboBox_coolheat_heat_continuous_index, m_ui.comboBox_coolheat_heat_pwm_index}) {
        QCOMPARE(heating->count(), 5);
        QCOMPARE(heating->itemText(4), QStringLiteral("user-defined parameter"));
    }
    for (QComboBox *cooling : {m_ui.comboBox_cool_continuous_index, m_ui.comboBox_cool_pwm_index,
                               m_ui.comboBox_coolheat_cool_continuous_index, m_ui.comboBox_coolheat_cool_pwm_index}) {
        QCOMPARE(cooling->count(), 3);
        QCOMPARE(cooling->itemText(2), QStringLiteral("user-defined parameter"));
    }
    // The texts that differ from their siblings stay as they are.
    QCOMPARE(m_ui.label_4->text(), QStringLiteral("Cooling control parameter"));
    QCOMPARE(m_ui.label_18->text(), QStringLiteral("setting"));
    QCOMPARE(m_ui.label_10->text(), QStringLiteral("status"));
    QCOMPARE(m_ui.label_79->text(), QStringLiteral("Cooling setting"));
    // The font family is compared exactly as stored in the form, read from UTF-8.
    QCOMPARE(m_ui.comboBox_isCelsius->font().family(), QString::fromUtf8("宋体"));
    QCOMPARE(m_ui.pushButton_ok->text(), QStringLiteral("OK"));
    QCOMPARE(m_ui.pushButton_cancel->text(), QStringLiteral("Cancel"));
}

void tst_Form::fixedLengthsCannotBeChanged()
{
    int disabled = 0;
    // Counts disabled combo boxes anywhere in the dialog, including those on pages that are not
    // shown.
    for (const QComboBox *combo : m_dialog->findChildren<QComboBox *>()) {
        if (!combo->isEnabled())
            ++disabled;
    }
    // Measurement 3, temperature setting 3, control 6, one-object fan speed 2, setpoint 8.
    QCOMPARE(disabled, 22);
    for (QComboBox *fixed : {m_ui.comboBox_object_indoor_temperature_length, m_ui.comboBox_heat_temperature_set_length,
                             m_ui.comboBox_cool_pwm_length, m_ui.comboBox_fanspeed_status_length,
                             m_ui.comboBox_cool_continuous_length_9})
        QVERIFY(!fixed->isEnabled());
    // These two length boxes stay enabled, although they sit among fixed ones.
    QVERIFY(m_ui.comboBox_pi_ctrl_en_length->isEnabled());
    QVERIFY(m_ui.comboBox_fanmode_auto_set_length->isEnabled());
}

void tst_Form::settingUpReachesNoHandler()
{
    // The named slots of CountingDialog are connected by setupUi, so any signal emitted through a
    // connected slot during building would raise the count.
    CountingDialog counting;
    Ui::ThermostatSettingDialog ui;
    ui.setupUi(&counting);
    QCOMPARE(counting.calls, 0);

    // The handlers are connected by name, so the count above means something.
    ui.comboBox_system_type->setCurrentIndex(2);
    ui.listWidget->setCurrentRow(3);
    ui.comboBox_heat_set_length->setCurrentIndex(4);
    ui.comboBox_fanspee_mode->setCurrentIndex(1);
    QCOMPARE(counting.calls, 4);
}

void tst_Form::tabFollowsCreationOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    auto row = [](const char *from, const char *to) {
        QTest::newRow(from) << QString::fromLatin1(from) << QString::fromLatin1(to);
    };
    // Each row is tagged with the name of the widget Tab starts from.
    row("listWidget", "spinBox_x");
    row("spinBox_y", "comboBox_system_type");
    // The outdoor box is created before the indoor box that stands left of it.
    row("comboBox_outdoor_temperature_length", "lineEdit_object_indoor_temperature_addr");
    row("lineEdit_cool_set_addr", "spinBox_cool_set_value");
    row("spinBox_cool_set_value", "comboBox_cool_set_length");
    row("lineEdit_night_status_addr", "comboBox_night_status_length");
    row("comboBox_night_status_length", "spinBox_night_status_value");
    // The fan speed mode comes after the blocks below it.
    row("comboBox_fanspeed_status_length", "comboBox_fanspee_mode");
    row("spinBox_fanspeed_1_set_value", "comboBox_fanspeed_1_set_length");
    row("comboBox_fanspeed_1_set_length", "lineEdit_fanspeed_1_set_addr");
    row("lineEdit_fanmode_manual_set_addr", "spinBox_fanmode_manual_set_value");
    row("spinBox_fanmode_manual_set_value", "comboBox_fanmode_manual_set_length");
    // The last tab stop before the buttons is this length combo box.
    row("comboBox_cool_continuous_length_8", "pushButton_ok");
    row("pushButton_ok", "pushButton_cancel");
}

void tst_Form::tabFollowsCreationOrder()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QWidget *next = nextTabStop(widget<QWidget>(from));
    // QVERIFY stops the test on a null result before objectName is read.
    QVERIFY(next);
    QCOMPARE(next->objectName(), to);
}

// The test uses widgets, so QTEST_MAIN creates a QApplication. The moc include is needed because
// the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(tst_Form)
#include "tst_form.moc"
