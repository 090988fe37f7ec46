// The setting dialogs in Chinese and German: a row the property tree shows too reads the
// same in both places, the address messages read as the tree's, a dialog built under a
// translation shows it, and in every language a refusal tells each field of a dialog apart.

#include "dialogfixture.h"

#include "dialogs/cataloguesetwid.h"
#include "dialogs/curtainpartsetwid.h"
#include "dialogs/curtainsetwid.h"
#include "dialogs/customsetwid.h"
#include "dialogs/dimmingsetwid.h"
#include "dialogs/scenesetwid.h"
#include "dialogs/switchsetwid.h"
#include "model/busformat.h"
#include "model/recorddefaults.h"

#include <QGroupBox>
#include <QTranslator>
#include <QtTest>

#include <functional>

// Opens one dialog of the folder as its control would.
using Opener = std::function<QWidget *()>;
Q_DECLARE_METATYPE(Opener)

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
    void refusalTellsEveryFieldApart_data();
    void refusalTellsEveryFieldApart();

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
        {"SwitchSetWid_Rs485", "ViewTree", {"telegram setting", "Status", "Data"}},
        {"DimmingSetWid_Knx", "ViewTree",
         {"priority", "switch length", "switch addr.", "dimming length", "dimming addr.", "status length",
          "status addr.", "interval time(*0.1s)"}},
        {"CurtainSetWid", "ViewTree", {"length", "priority", "long press function", "button type", "Status"}},
        // The choices the tree takes from the lists the dialogs share (model/optiontexts.h).
        // The button types the dialog takes from the shared list itself.
        {"CurtainSetWid", "OptionTexts", {"disable", "enable", "close", "stop", "open"}},
        {"SceneSetWid", "ViewTree", {"length", "priority", "value", "save scene"}},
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

void tst_DialogTexts::refusalTellsEveryFieldApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Opener>("open");
    for (const QString &language : {QString(), QStringLiteral("tr_SC.qm"), QStringLiteral("tr_de.qm")}) {
        const QByteArray tag = language.isEmpty() ? QByteArray("en") : language.toLatin1();
        for (int type : {0, 50}) {
            const Panel_S model = panel(type);
            const char *family = type == 0 ? "knx" : "rs485";
            const auto row = [&](const char *window, const Opener &open) {
                QTest::addRow("%s %s %s", tag.constData(), window, family) << language << open;
            };
            row("switch", [model] { return SwitchSetWid::open(RecordDefaults::newSwitch(model)); });
            row("dimming", [model] { return DimmingSetWid::open(RecordDefaults::newDimming(model)); });
            // Every row of both button kinds and of the slider is built, shown or not.
            row("curtain", [model] { return CurtainSetWid::open(RecordDefaults::newCurtain(model)); });
            row("curtain button", [model] { return CurtainPartSetWid::open(0, model, CurtainNode_S()); });
            row("scene", [model] { return SceneSetWid::open(model, RecordDefaults::newScene(model)); });
            row("custom", [model] {
                Customize_S record = RecordDefaults::newCustomize(model);
                record.num = 6;
                return CustomSetWid::open(record);
            });
            row("catalogue page button", [model]() -> QWidget * {
                CatalogPageButton_KNX button;
                button.panel = model;
                CataloguePage_485 page;
                page.panel = model;
                auto *dialog =
                    BusFormat::isKnx(model.panel_type) ? new cataloguesetwid(button) : new cataloguesetwid(page);
                dialog->showModal();
                return dialog;
            });
        }
    }
}

// A dialog's fields, of its bus family or hidden by it, carry names no other field of the
// dialog carries.
void tst_DialogTexts::refusalTellsEveryFieldApart()
{
    QFETCH(QString, language);
    QFETCH(Opener, open);
    if (!language.isEmpty()) {
        QVERIFY(m_translator.load(qmFile(language)));
        QCoreApplication::installTranslator(&m_translator);
    }
    const QStringList shared = sharedFieldNames(open());
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_DialogTexts)
#include "tst_dialogtexts.moc"
