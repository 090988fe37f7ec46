// The setting dialogs in Chinese and German: a row the property tree shows too reads the
// same in both places, the address messages read as the tree's, and a dialog built under a
// translation shows it.

#include "dialogfixture.h"

#include "dialogs/switchsetwid.h"
#include "model/recorddefaults.h"

#include <QGroupBox>
#include <QTranslator>
#include <QtTest>

using namespace DialogFixture;

class tst_DialogTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rowsReadAsInThePropertyTree_data();
    void rowsReadAsInThePropertyTree();
    void dialogShowsTheInstalledLanguage_data();
    void dialogShowsTheInstalledLanguage();

private:
    void addLanguages();
    QTranslator m_translator;
};

namespace {

QString qmFile(const QString &language)
{
    return QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + language;
}

QString translated(const QString &context, const QString &text)
{
    return QCoreApplication::translate(context.toLatin1().constData(), text.toUtf8().constData());
}

} // namespace

void tst_DialogTexts::initTestCase()
{
    useShippedModel(panel(0));
}

void tst_DialogTexts::cleanup()
{
    QCoreApplication::removeTranslator(&m_translator);
    Testing::closeAllWindows();
}

void tst_DialogTexts::addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("treeContext");
    QTest::addColumn<QString>("dialogContext");
    QTest::addColumn<QString>("text");
}

namespace {

// The dialog puts a telegram's number after its prefix where the tree fills in %1.
constexpr const char *NumberedPrefixes[] = {"group addr. ", "length ", "value "};

bool isNumberedPrefix(const QString &text)
{
    for (const char *prefix : NumberedPrefixes) {
        if (text == QLatin1String(prefix))
            return true;
    }
    return false;
}

} // namespace

void tst_DialogTexts::rowsReadAsInThePropertyTree_data()
{
    addLanguages();
    const struct
    {
        const char *dialog;
        const char *tree;
        QStringList texts;
    } shared[] = {
        {"SwitchSetWid_Knx", "ViewTree", {"telegram setting", "length", "priority", "status addr."}},
        {"SwitchSetWid_Rs485", "ViewTree", {"telegram setting", "Status", "Data", "close", "open"}},
        {"DimmingSetWid_Knx", "ViewTree",
         {"priority", "switch length", "switch addr.", "dimming length", "dimming addr.", "status length",
          "status addr.", "interval time(*0.1s)"}},
        {"DimmingSetWid_Rs485", "ViewTree", {"Absolute dimming", "Active dimming"}},
        {"CurtainSetWid", "ViewTree",
         {"length", "priority", "long press function", "button type", "Status", "disable", "enable",
          "2 buttons", "3 buttons", "close", "stop", "open"}},
        {"SceneSetWid", "ViewTree", {"length", "priority", "value", "save scene", "disable", "enable"}},
        {"CustomSettingDialog_Knx", "ViewTree",
         {"parameter setting", "priority", "number of telegrams", "1 Bit", "1 Byte(unsigned)",
          "2 Byte(unsigned)", "2 Byte(signed)", "2 Byte(float)"}},
        {"CustomSettingDialog_RS485", "ViewTree", {"Function"}},
        {"MySettingWidget", "ViewTree", {"X", "Y", "name", "1 Byte", "System", "High", "Alarm", "Low"}},
        // The address messages of the dialogs and the property tree's editors are one text
        // each, said by the fields every form shares (fields/fieldtexts.h).
    };
    for (const QString &language : {QStringLiteral("tr_SC.qm"), QStringLiteral("tr_de.qm")}) {
        for (const auto &entry : shared) {
            for (const QString &text : entry.texts) {
                QTest::addRow("%s %s %s", qPrintable(language), entry.dialog, qPrintable(text))
                    << language << QString::fromLatin1(entry.tree) << QString::fromLatin1(entry.dialog) << text;
            }
        }
        for (const char *prefix : NumberedPrefixes) {
            QTest::addRow("%s numbered %s", qPrintable(language), prefix)
                << language << QStringLiteral("ViewTree") << QStringLiteral("CustomSettingDialog_Knx")
                << QString::fromLatin1(prefix);
        }
    }
}

void tst_DialogTexts::rowsReadAsInThePropertyTree()
{
    QFETCH(QString, language);
    QFETCH(QString, treeContext);
    QFETCH(QString, dialogContext);
    QFETCH(QString, text);
    QVERIFY(m_translator.load(qmFile(language)));
    QCoreApplication::installTranslator(&m_translator);
    if (isNumberedPrefix(text)) {
        const QString inTree = translated(treeContext, text + QStringLiteral("%1")).arg(3);
        QCOMPARE(translated(dialogContext, text) + QStringLiteral("3"), inTree);
    } else {
        QCOMPARE(translated(dialogContext, text), translated(treeContext, text));
    }
}

void tst_DialogTexts::dialogShowsTheInstalledLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("box");
    QTest::newRow("chinese") << "tr_SC.qm" << QString::fromUtf8("设置") << QString::fromUtf8("报文设置");
    QTest::newRow("german") << "tr_de.qm" << "Einstellung" << "Telegramme";
}

void tst_DialogTexts::dialogShowsTheInstalledLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, box);
    QVERIFY(m_translator.load(qmFile(language)));
    QCoreApplication::installTranslator(&m_translator);
    SwitchSetWid *dialog = SwitchSetWid::open(RecordDefaults::newSwitch(panel(0)));
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(child<QGroupBox>(dialog, "groupBox_telegram_setting")->title(), box);
}

QTEST_MAIN(tst_DialogTexts)
#include "tst_dialogtexts.moc"
