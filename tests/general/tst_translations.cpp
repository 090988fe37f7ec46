// The shipped Chinese and German translations cover every text of the general settings and
// the drop-down page, the layout chooser's "custom" reads alike in the scene and in the
// pattern list it is compared with, and a temperature correction reads alike in the general
// settings, the air condition's dialog and its row in the property tree, with the interface
// language's decimal sign.

#include "generaltesting.h"
#include "translation.h"

#include "climate/aircondictionsettingdialog.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalwidget.h"
#include "items/aircondictionui.h"
#include "model/recorddefaults.h"
#include "tree/viewtree.h"

#include <QFile>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>

#include <memory>

namespace {

// One message from a .ts file: the context it belongs to and its source text, the pair the
// translator is asked about.
struct Message
{
    QString context;
    QString source;
};

// Reads the file as XML, in order: each name element sets the current context, and each source
// element is recorded with the context read last. A file that cannot be opened gives an empty
// list.
QList<Message> messagesOf(const QString &tsFile)
{
    QList<Message> found;
    QFile file(tsFile);
    // An empty list makes the caller's size check fail, so the test does not pass with nothing
    // checked.
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            found.append({context, xml.readElementText()});
    }
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void windowSpeaksTheLanguage();
    void temperatureCorrectionReadsAlikeInEveryWindow_data();
    void temperatureCorrectionReadsAlikeInEveryWindow();
};

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("ts");
    // Each row pairs a compiled catalogue from the build directory with a source .ts whose
    // messages it must translate; the general and timing texts of a language share one catalogue.
    const QString sources = QStringLiteral(PANELCONFIG_SOURCE_DIR "/data/translations/");
    const QString zh = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm");
    const QString de = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm");
    QTest::newRow("general, Chinese") << zh << sources + QStringLiteral("general_zh.ts");
    QTest::newRow("general, German") << de << sources + QStringLiteral("general_de.ts");
    QTest::newRow("timing, Chinese") << zh << sources + QStringLiteral("timing_zh.ts");
    QTest::newRow("timing, German") << de << sources + QStringLiteral("timing_de.ts");
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, qm);
    QFETCH(QString, ts);
    QTranslator translator;
    QVERIFY(translator.load(qm));
    const QList<Message> messages = messagesOf(ts);
    // More than five messages are required, so a wrong path or a file with no messages fails here.
    QVERIFY(messages.size() > 5);
    for (const Message &m : messages) {
        // QTranslator::translate gives an empty string when it has no text for this context and
        // source, so an empty result means a missing translation.
        const QString translated = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
        QVERIFY2(!translated.isEmpty(), qPrintable(m.context + QLatin1String(": ") + m.source));
    }
    // The scene's "custom" and the pattern list's "custom" must translate to the same text.
    QCOMPARE(translator.translate("OnekeyScene", "custom"), translator.translate("UiPointSetClass", "custom"));
}

void TestTranslations::windowSpeaksTheLanguage()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm")));
    // The translator is installed only while the window is built and its settings are read. It is
    // removed before the checks, so the texts compared are those set while it was installed, and
    // the global list no longer holds the local object when it is destroyed.
    QCoreApplication::installTranslator(&translator);
    const Panel_S knx = GeneralTesting::panel(0, 320, 240);
    const General_S setting = GeneralTesting::newProjectSettings(knx);
    GeneralSettingWid_knx window(nullptr, knx);
    window.importParameter(setting);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(window.windowTitle(), QStringLiteral("Allgemeine Einstellungen"));
    QCOMPARE(window.pageList()->item(0)->text(), QStringLiteral("Allgemein"));
}

void TestTranslations::temperatureCorrectionReadsAlikeInEveryWindow_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("shown");
    // English has no catalogue and expects a decimal point; German expects a decimal comma and a
    // space before °C.
    QTest::newRow("English") << QString() << QStringLiteral("-5*0.1°C");
    QTest::newRow("Chinese") << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm")
                             << QStringLiteral("-5*0.1°C");
    QTest::newRow("German") << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm")
                            << QStringLiteral("-5*0,1 °C");
}

void TestTranslations::temperatureCorrectionReadsAlikeInEveryWindow()
{
    QFETCH(QString, qm);
    QFETCH(QString, shown);
    // The translation stays in force for the whole test, so all three windows below are built in
    // the row's language.
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    const Panel_S knx = GeneralTesting::panel(0, 320, 240);
    General_S setting = GeneralTesting::newProjectSettings(knx);
    // The same -5 goes into all three places, so one expected text fits them all.
    setting.general.temp_sensor_correction = -5;
    GeneralSettingWid_knx general(nullptr, knx);
    general.importParameter(setting);
    QCOMPARE(general.generalWidget()->m_correctionSpin->text(), shown);

    Aircondiction record = RecordDefaults::newAircondiction(knx);
    record.temperature_correction = -5;
    std::unique_ptr<AircondictionSettingDialog> airCondition(AircondictionSettingDialog::open(knx, record));
    // The spin box is found by its object name; if none is found, the QVERIFY below fails.
    auto *correction = airCondition->findChild<QSpinBox *>(QStringLiteral("spinBox_temperature_correct"));
    QVERIFY(correction);
    QCOMPARE(correction->text(), shown);

    // The row of the property tree, and its editor.
    AirCondictionUI item(knx);
    item.m_parameter.temperature_correction = -5;
    ViewTree tree(nullptr, knx);
    tree.sViewUI(&item);
    QTreeWidgetItem *row = nullptr;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        // The label is matched through ViewTree::tr, so the search works in every language; if
        // several rows match, the last one is used.
        if ((*it)->text(0) == ViewTree::tr("correction:"))
            row = *it;
    }
    QVERIFY(row);
    QCOMPARE(row->text(1), shown);
    // Opening the editor must put a spin box on column 1, reached through itemWidget, and it must
    // show the same text as the row.
    tree.editItem(row, 1);
    auto *editor = qobject_cast<QSpinBox *>(tree.itemWidget(row, 1));
    QVERIFY(editor);
    QCOMPARE(editor->text(), shown);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
