// The air-condition KNX form as setupUi builds it on a plain widget: its size, tabs, choice
// lists, ranges and texts, and that nothing is hidden or chosen before the dialog fills it.

#include "ui_aircondictionsettingwidget_knx.h"

#include <QtTest>

// Test class that checks the form uic generates directly, without the dialog code that later fills
// it.
class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostAndTabs();
    void choiceLists_data();
    void choiceLists();
    void numberFields_data();
    void numberFields();
    void textsAsWritten_data();
    void textsAsWritten();
    void builtStateBeforeFilling();

private:
    // Owned by the test: created in init and deleted in cleanup.
    QWidget *m_host = nullptr;
    // Holds pointers into m_host's children, valid only between init and cleanup.
    Ui::AircondictionSettingWidget_knx m_ui;
};

namespace {

QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

void tst_Form::init()
{
    // QtTest calls init before each test function and data row, so every check sees a freshly
    // built form.
    m_host = new QWidget;
    m_ui.setupUi(m_host);
}

void tst_Form::cleanup()
{
    // Deleting the host deletes every widget setupUi created, leaving m_ui's pointers dangling
    // until the next init.
    delete m_host;
    m_host = nullptr;
}

void tst_Form::hostAndTabs()
{
    QCOMPARE(m_host->objectName(), QStringLiteral("AircondictionSettingWidget_knx"));
    // Height 494 equals the minimum height, while the width may shrink from 456 to 372.
    QCOMPARE(m_host->size(), QSize(456, 494));
    QCOMPARE(m_host->minimumSize(), QSize(372, 494));
    QCOMPARE(m_host->maximumSize(), QSize(10000, 10000));
    QCOMPARE(m_host->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(m_ui.tabWidget->count(), 4);
    const QStringList titles {"Temperature", "Power", "Fan speed", "mode"};
    // tab to tab_4 must stand at indices 0 to 3 in this order.
    const QList<QWidget *> pages {m_ui.tab, m_ui.tab_2, m_ui.tab_3, m_ui.tab_4};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(m_ui.tabWidget->widget(i), pages.at(i));
        QCOMPARE(m_ui.tabWidget->tabText(i), titles.at(i));
    }
    const QList<QPair<QGroupBox *, QString>> boxes = {
        {m_ui.groupBox, "Temperature setting"}, {m_ui.groupBox_2, "Power setting"},
        {m_ui.groupBox_3, "Fan speed setting"},  {m_ui.groupBox_4, "Work mode setting"},
        {m_ui.groupBox_5, "mode 1"},            {m_ui.groupBox_6, "mode 2"},
        {m_ui.groupBox_7, "mode 3"},            {m_ui.groupBox_8, "mode 4"},
    };
    for (const auto &box : boxes)
        QCOMPARE(box.first->title(), box.second);
    QCOMPARE(m_ui.stackwid_mode->count(), 2);
    // The stack holds two pages, page_2 being the second.
    QCOMPARE(m_ui.stackwid_mode->widget(1), m_ui.page_2);
    QCOMPARE(m_host->findChildren<QSpinBox *>().size(), 28);
    QCOMPARE(m_host->findChildren<QLineEdit *>().size(), 18 + 28);  // each spin box holds one
    // 18 combo boxes against 18 plain line edits.
    QCOMPARE(m_host->findChildren<QComboBox *>().size(), 18);
}

void tst_Form::choiceLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    // The unit's right parenthesis is the full-width one.
    QTest::newRow("unit") << "comboBox_isCentigrade" << QStringList {QString::fromUtf8("Fahrenheit(℉)"),
                                                                     QString::fromUtf8("Centigrade(℃)")};
    QTest::newRow("auto switching") << "comboBox_is_auto_change" << QStringList {"No", "Yes"};
    QTest::newRow("sensor") << "comboBox_temperature_sensor_mode" << QStringList {"KNX bus", "internal sensor"};
    QTest::newRow("active read") << "comboBox_is_active_read_temp" << QStringList {"No", "Yes"};
    QTest::newRow("temperature mode") << "comboBox_mode_temperature" << QStringList{"mode 1", "mode 2", "mode 3"};
    QTest::newRow("up-down") << "comboBox_temp_updown_func"
                             << QStringList {"disable", "up/down(1/0)", "up/down(0/1)"};
    QTest::newRow("power") << "comboBox_mode_power" << QStringList {"on/off=1/0", "on/off=0/1"};
    QTest::newRow("fan speed") << "comboBox_mode_fanspeed"
                               << QStringList {"Fixed value", "Custom(value)", "Custom(range)"};
    QTest::newRow("work mode") << "comboBox_mode" << QStringList {"default(1 byte)", "custom(1 byte)", "custom"};
    // The length boxes are filled by the dialog from the list every window names lengths by.
    QTest::newRow("mode length") << "comboBox_temperature_mode_length" << QStringList();
    QTest::newRow("mode 1 length") << "comboBox_mode1_custom_length" << QStringList();
    QTest::newRow("mode 1 feedback length") << "comboBox_mode1_custom_feedback_length" << QStringList();
    QTest::newRow("mode 4 length") << "comboBox_mode4_custom_length" << QStringList();
}

void tst_Form::choiceLists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    auto *combo = m_host->findChild<QComboBox *>(name);
    QVERIFY(combo);
    QCOMPARE(itemsOf(combo), items);
    // A combo box without items has current index -1, a filled one starts at 0.
    QCOMPARE(combo->currentIndex(), items.isEmpty() ? -1 : 0);
}

void tst_Form::numberFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("interval") << "spinBox_auto_change_time_value" << 10 << 300 << 30 << "s";
    QTest::newRow("active read") << "spinBox_active_read_time" << 1 << 120 << 30 << "s";
    // The correction runs from -50 to 50 in tenths of a degree, that is -5.0 °C to +5.0 °C.
    QTest::newRow("correction") << "spinBox_temperature_correct" << -50 << 50 << 0 << QString::fromUtf8("*0.1°C");
    QTest::newRow("proportion") << "spinBox_temperature_internal_percent" << 0 << 100 << 50 << "%";
    QTest::newRow("fan speed") << "spinBox_obj_set_fanspeed_value_2" << 0 << 255 << 0 << "";
    QTest::newRow("fan speed feedback") << "spinBox_obj_status_fanspeed_value_3" << 0 << 255 << 0 << "";
    QTest::newRow("mode value") << "spinBox_obj_set_mode_value_0" << 0 << 255 << 0 << "";
    // The per-mode values take their range from their length once the dialog fills them.
    QTest::newRow("per-mode value") << "spinBox_mode2_custom_feedback_value" << 0 << 99 << 0 << "";
}

void tst_Form::numberFields()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, suffix);
    auto *box = m_host->findChild<QSpinBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->suffix(), suffix);
}

void tst_Form::textsAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("interval") << "label_3" << "interval time:";
    QTest::newRow("mode row") << "label_10" << "mode:";
    QTest::newRow("indoor") << "label_12" << "indoor-temperature group addr.";
    QTest::newRow("seting") << "label_15" << "setting group addr.";
    QTest::newRow("semicolon") << "label_16" << "mode 1 value:";
    QTest::newRow("feedback blank") << "label_33" << "fan speed 1 feedback value:";
    QTest::newRow("mode 2 feedback") << "label_23" << "mode 2 feedback value:";
    QTest::newRow("per-mode length") << "label_47" << "length";
    QTest::newRow("per-mode feedback value") << "label_63" << "feedback value";
}

void tst_Form::textsAsWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // findChild returns null for an unknown name, and QVERIFY stops the test before the pointer is
    // used.
    auto *label = m_host->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
}

void tst_Form::builtStateBeforeFilling()
{
    QCOMPARE(m_ui.tabWidget->currentIndex(), 0);
    QCOMPARE(m_ui.stackwid_mode->currentIndex(), 0);
    for (const QLineEdit *edit : m_host->findChildren<QLineEdit *>())
        QVERIFY(edit->text().isEmpty() || qobject_cast<QSpinBox *>(edit->parentWidget()));
    QStringList disabled;
    for (const QWidget *widget : m_host->findChildren<QWidget *>()) {
        // Unnamed widgets and Qt's own "qt_" children are skipped, so only the form's named
        // widgets are listed.
        if (!widget->isEnabledTo(m_host) && !widget->objectName().isEmpty()
            && !widget->objectName().startsWith(QLatin1String("qt_")))
            disabled << widget->objectName();
    }
    // Exactly one named widget starts disabled: the temperature mode length box.
    QCOMPARE(disabled, QStringList {"comboBox_temperature_mode_length"});
    QCOMPARE(m_ui.pushButton_temp_value_setting->text(), QStringLiteral("setting"));
    QCOMPARE(m_ui.pushButton_temperature_help->text(), QStringLiteral("Help"));
    QCOMPARE(m_ui.pushButton_temperature_help->minimumWidth(), 50);
    QCOMPARE(m_ui.pushButton_temperature_help->maximumWidth(), 50);
    // QWIDGETSIZE_MAX means no width limit was set on these labels.
    QCOMPARE(m_ui.label_40->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(m_ui.label_46->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(m_ui.label_46->minimumWidth(), 120);
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
