// The setting dialogs in Chinese and German: a row the property tree shows too reads the
// same in both places, the address messages read as the tree's, a dialog built under a
// translation shows it, and in every language a refusal tells each field of a dialog apart.
// A datapoint length reads alike in every window and tooltip that names it.

#include "dialogfixture.h"

#include "dialogs/cataloguesetwid.h"
#include "dialogs/curtainpartsetwid.h"
#include "dialogs/curtainsetwid.h"
#include "dialogs/customsetwid.h"
#include "dialogs/dimmingsetwid.h"
#include "dialogs/scenesetwid.h"
#include "dialogs/switchsetwid.h"
#include "addresses/addrslotwidget.h"
#include "addresses/groupaddrlistaddwidget.h"
#include "addresses/groupaddrselectdialog.h"
#include "climate/aircondictionsettingdialog.h"
#include "climate/bgmusicsettingdialog.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalwidget.h"
#include "general/logicfuncsettingdialog.h"
#include "general/logicobjlistshowdialog.h"
#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/customui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "model/busformat.h"
#include "model/optiontexts.h"
#include "model/recorddefaults.h"
#include "model/generalparameter.h"
#include "thermostat/thermostatsettingdialog.h"
#include "timing/timeswitchalterwidget.h"
#include "timing/timeswitchwidget.h"
#include "tree/viewtree.h"
#include "ui_logicfuncsettingdialog.h"
#include "ui_logicobjlistshowdialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <functional>

// Opens one dialog of the folder as its control would.
using Opener = std::function<QWidget *()>;
// Registering the std::function type lets QTest carry an opener in a data column; QFETCH needs
// this.
Q_DECLARE_METATYPE(Opener)
// The length names a window or tooltip shows, read as the installer reads them.
using LengthProbe = std::function<QStringList()>;
// The same registration, here for the probe that returns the length names a window shows.
Q_DECLARE_METATYPE(LengthProbe)

using namespace DialogFixture;

// m_translator is loaded from a .qm file per row and installed for that row only. cleanup()
// removes it, so the next row starts in English.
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
    void everyWindowNamesALengthAsTheSharedList_data();
    void everyWindowNamesALengthAsTheSharedList();
    void sharedLengthNamesTellTheTelegramLengthsApart();

private:
    void addLanguages();
    QTranslator m_translator;
};

namespace {

// Joins the build's binary directory macro with the file name: "tr_de.qm" gives <bin
// dir>/language_qm/tr_de.qm.
QString qmFile(const QString &language)
{
    return QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + language;
}

// Looks `text` up in `context` through the installed translators. When no translator has it,
// QCoreApplication::translate returns the source text, so in English both sides compare the source
// strings.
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
    // Removing a translator that was never installed, as in the English rows, just returns false,
    // so cleanup needs no check.
    QCoreApplication::removeTranslator(&m_translator);
    Testing::closeAllWindows();
}

// Columns shared by the rows of rowsReadAsInThePropertyTree: the .qm file, the property tree's
// translation context, the dialog's context and the source text.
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
    // Each entry pairs a dialog's translation context with the context it must agree with, and
    // lists the source texts both use.
    const struct
    {
        const char *dialog;
        const char *tree;
        QStringList texts;
    } shared[] = {
        {"SwitchSetWid_Knx", "ViewTree", {"telegram setting", "length", "priority", "status addr."}},
        {"SwitchSetWid_Rs485", "ViewTree", {"telegram setting", "Status", "Data"}},
        {"DimmingSetWid_Knx",
         "ViewTree",
         {"priority", "switch length", "switch addr.", "dimming length", "dimming addr.", "status length",
          "status addr.", "interval time(*0.1s)"}},
        {"CurtainSetWid", "ViewTree", {"length", "priority", "long press function", "button type", "Status"}},
        // The choices the tree takes from the lists the dialogs share (model/optiontexts.h).
        // The button types the dialog takes from the shared list itself.
        {"CurtainSetWid", "OptionTexts", {"disable", "enable", "close", "stop", "open"}},
        {"SceneSetWid", "ViewTree", {"length", "priority", "value", "save scene"}},
        {"CustomSettingDialog_Knx", "ViewTree", {"parameter setting", "priority", "number of telegrams"}},
        {"CustomSettingDialog_RS485", "ViewTree", {"Function"}},
        {"MySettingWidget", "ViewTree", {"X", "Y", "name", "System", "High", "Alarm", "Low"}},
        // The button dialogs' own length list reads as the list every other window takes.
        {"MySettingWidget", "OptionTexts", {"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte"}},
        // The address messages of the dialogs and the property tree's editors are one text
        // each, said by the fields every form shares (fields/fieldtexts.h).
    };
    // English is not checked here, because untranslated texts are the same source strings on both
    // sides.
    for (const QString &language : {QStringLiteral("tr_SC.qm"), QStringLiteral("tr_de.qm")}) {
        for (const auto &entry : shared) {
            for (const QString &text : entry.texts) {
                QTest::addRow("%s %s %s", qPrintable(language), entry.dialog, qPrintable(text))
                    << language << QString::fromLatin1(entry.tree) << QString::fromLatin1(entry.dialog) << text;
            }
        }
        // Each numbered prefix gets a row of its own in each language, checked against the tree's
        // "%1" form.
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
    // load() returns false when the .qm file is missing, which fails the row instead of comparing
    // untranslated texts.
    QVERIFY(m_translator.load(qmFile(language)));
    QCoreApplication::installTranslator(&m_translator);
    // Trace in English: the tree's "length %1" with arg(3) gives "length 3", and the dialog's
    // "length " plus "3" gives the same. A translation must keep the number at the end for the two
    // to match.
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
    // Expected window title and telegram group box title of a new switch dialog under each
    // translation.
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
    // The dialog is opened after the translator is installed, so the titles come from the
    // translation when the dialog is built.
    SwitchSetWid *dialog = SwitchSetWid::open(RecordDefaults::newSwitch(panel(0)));
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(child<QGroupBox>(dialog, "groupBox_telegram_setting")->title(), box);
}

void tst_DialogTexts::refusalTellsEveryFieldApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Opener>("open");
    // An empty language stands for English: no translator is loaded, and the row tag reads "en".
    for (const QString &language : {QString(), QStringLiteral("tr_SC.qm"), QStringLiteral("tr_de.qm")}) {
        const QByteArray tag = language.isEmpty() ? QByteArray("en") : language.toLatin1();
        // Seven windows on a KNX (0) and an RS485 (50) panel in three languages give 42 rows.
        for (int type : {0, 50}) {
            const Panel_S model = panel(type);
            const char *family = type == 0 ? "knx" : "rs485";
            // `row` captures tag and family by reference but adds its row at once. The openers
            // capture `model` by value, because they run later, in the test.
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
            // cataloguesetwid has no open(): a KNX panel gets the page-button constructor, an
            // RS485 panel the page constructor, and showModal() is called by hand.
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
    // sharedFieldNames reports the names used by more than one field of the opened dialog. The
    // failure message lists them one per line.
    const QStringList shared = sharedFieldNames(open());
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

namespace {

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Reads, in the order given, the length label the slot widget shows for each object index.
QStringList lengthLabels(const AddrChoiceDialog &dialog, const QList<int> &objects)
{
    QStringList texts;
    for (int object : objects)
        texts << dialog.slotWidget()->lengthLabel(object)->text();
    return texts;
}

// Returns 0 to count-1, or an empty list for 0 or less.
QList<int> codes(int count)
{
    QList<int> list;
    for (int code = 0; code < count; ++code)
        list << code;
    return list;
}

} // namespace

// Each window shows the names of the shared list (model/optiontexts.h) for the codes it
// offers or shows, in every language: no window keeps a list of its own that reads "1 byte",
// "2 bytes" or "1 bit" where the others read "1 Byte", "2 Byte" and "1 Bit".
void tst_DialogTexts::everyWindowNamesALengthAsTheSharedList_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<LengthProbe>("probe");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("codes");
    const Panel_S knx = panel(0);
    // The list keys travel as QString in the data column and are turned back to Latin-1 in the
    // test before lengthName is called.
    const QString button = QString::fromLatin1(OptionTexts::ButtonLengths);
    const QString telegram = QString::fromLatin1(OptionTexts::TelegramLengths);
    for (const QString &language : {QString(), QStringLiteral("tr_SC.qm"), QStringLiteral("tr_de.qm")}) {
        const QByteArray tag = language.isEmpty() ? QByteArray("en") : language.toLatin1();
        const auto row = [&](const char *window, const LengthProbe &probe, const QString &list,
                             const QList<int> &shown) {
            QTest::addRow("%s %s", tag.constData(), window) << language << probe << list << shown;
        };
        // The custom telegram length box must offer every telegram length code, all
        // LengthCodeCount of them, in code order.
        row(
            "custom control",
            [knx] {
                QWidget *dialog = CustomSetWid::open(RecordDefaults::newCustomize(knx));
                return itemsOf(child<QComboBox>(dialog, "comboBox_telegram1_length"));
            },
            telegram, codes(BusFormat::LengthCodeCount));
        // lengthText with false is checked against the button list and with true against the
        // telegram list. In English, codes 5 and 4 read "2 Byte" and "1 Byte" for a button but "2
        // Byte(unsigned)" and "1 Byte(unsigned)" for a telegram.
        row("property tree, button object",
            [] {
                return QStringList{ViewTree::lengthText(5, false), ViewTree::lengthText(4, false)};
            },
            button, {5, 4});
        row("property tree, custom telegram",
            [] {
                return QStringList{ViewTree::lengthText(5, true), ViewTree::lengthText(4, true)};
            },
            telegram, {5, 4});
        row(
            "thermostat object",
            [] {
                // The dialog lives on the stack and is destroyed when the lambda returns, after
                // its item texts have been copied out.
                ThermostatSettingDialog dialog;
                return itemsOf(child<QComboBox>(&dialog, "comboBox_cool_set_length"));
            },
            button, codes(BusFormat::ButtonLengthCodeCount));
        row("thermostat humidity",
            [] {
                ThermostatSettingDialog dialog;
                return itemsOf(child<QComboBox>(&dialog, "comboBox"));
            },
            button, {4, 5});
        row(
            "air condition mode object",
            [knx] {
                QWidget *dialog = AircondictionSettingDialog::open(knx, RecordDefaults::newAircondiction(knx));
                return itemsOf(child<QComboBox>(dialog, "comboBox_mode1_custom_length"));
            },
            button, codes(BusFormat::ButtonLengthCodeCount));
        row("air condition temperature mode",
            [knx] {
                QWidget *dialog = AircondictionSettingDialog::open(knx, RecordDefaults::newAircondiction(knx));
                return itemsOf(child<QComboBox>(dialog, "comboBox_temperature_mode_length"));
            },
            button, {5, 4});
        row("music volume",
            [knx] {
                QWidget *dialog = BgMusicSettingDialog::open(knx, RecordDefaults::newBackgroundMusic(knx));
                return itemsOf(child<QComboBox>(dialog, "comboBox_volume_type"));
            },
            button, {0, 4});
        row("air meter tooltip",
            [knx] {
                AirMeterUi meter(knx);
                meter.m_parameter.pages[0].aqi_length = 4;
                // The fourth line of the tooltip names the first page's length after its label.
                const QString line = meter.regionToolTip(0).section(QLatin1Char('\n'), 3, 3);
                // Keeps what follows the last ASCII or full-width (U+FF1A) colon, since a
                // translation may use either. With no colon, lastIndexOf gives -1 and mid(0) keeps
                // the whole line.
                return QStringList{line.mid(line.lastIndexOf(QRegularExpression(QStringLiteral("[:\uFF1A]"))) + 1)};
            },
            button, {4});
        row(
            "add group address",
            [knx] {
                // Built without a parent on the stack, so it is destroyed when the lambda returns.
                GroupAddrListAddWidget window(nullptr, knx);
                return itemsOf(child<QComboBox>(&window, "comboBox_length"));
            },
            button, codes(BusFormat::ButtonLengthCodeCount));
        row("group addr. select, custom telegram",
            [knx] {
                CustomUI custom(knx);
                // Two telegrams with lengths 5 and 4. Their select-dialog labels must use the
                // telegram list, not the button list.
                custom.m_parameter.num = 2;
                custom.m_parameter.telegram.list[0].length = 5;
                custom.m_parameter.telegram.list[1].length = 4;
                GroupAddrSelectDialog dialog(&custom, QStringLiteral("1/2/3"));
                return lengthLabels(dialog, {0, 1});
            },
            telegram, {5, 4});
        row("group addr. select, switch",
            [knx] {
                SwitchUI lamp(knx);
                // Both objects 0 and 1 of a switch are expected to show the switch's one length,
                // code 5.
                lamp.m_parameter.knx.length = 5;
                GroupAddrSelectDialog dialog(&lamp, QStringLiteral("1/2/3"));
                return lengthLabels(dialog, {0, 1});
            },
            button, {5, 5});
        // The objects whose length the panel fixes: the air condition's mode object, the
        // music's power, play, mode, source and track objects, the thermostat's setpoints and
        // the air meter's values.
        row("group addr. select, air condition",
            [knx] {
                AirCondictionUI unit(knx);
                GroupAddrSelectDialog dialog(&unit, QStringLiteral("1/2/3"));
                return lengthLabels(dialog, {8, 9});
            },
            button, {4, 4});
        row("group addr. select, music",
            [knx] {
                BgMusicUI music(knx);
                // With volum_type set to 1, the first eleven objects are compared in order with
                // the expected codes, so the fixed lengths and the volume's length are all checked
                // at once.
                music.m_parameter.volume_obj.volum_type = 1;
                GroupAddrSelectDialog dialog(&music, QStringLiteral("1/2/3"));
                return lengthLabels(dialog, codes(11));
            },
            button, {0, 0, 0, 0, 4, 4, 4, 4, 0, 4, 4});
        row("group addr. select, thermostat",
            [knx] {
                ThermostatUI thermostat(knx);
                GroupAddrSelectDialog dialog(&thermostat, QStringLiteral("1/2/3"));
                return lengthLabels(dialog, {28, 35});
            },
            button, {5, 5});
        row(
            "logic functions",
            [] {
                // The four length boxes of one logic function are read in turn, so the expected
                // list is the full button code list four times.
                LogicFuncSettingDialog dialog;
                dialog.setLogicFuncList({RecordDefaults::newLogicFunction()});
                QStringList items;
                for (const QComboBox *box :
                     {dialog.ui->comboBox_inpu_A_length, dialog.ui->comboBox_input_B_length,
                      dialog.ui->comboBox_result_is_false_length, dialog.ui->comboBox_result_true_length})
                    items << itemsOf(box);
                return items;
            },
            button,
            codes(BusFormat::ButtonLengthCodeCount) + codes(BusFormat::ButtonLengthCodeCount)
                + codes(BusFormat::ButtonLengthCodeCount) + codes(BusFormat::ButtonLengthCodeCount));
        row("logic object list",
            [] {
                Logic_Function entry = RecordDefaults::newLogicFunction();
                // Input A gets code 4 and the true result code 5; the list dialog must show them
                // in column 2 of children 0 and 3 of the first logic entry.
                entry.inputs.length_A = 4;
                entry.length_true_o = 5;
                LogicFuncSettingDialog dialog;
                dialog.setLogicFuncList({entry});
                dialog.pushbtn_show_logic_object_list();
                const QTreeWidgetItem *logic =
                    dialog.findChild<LogicObjListShowDialog *>()->ui->treeWidget->topLevelItem(0);
                return QStringList{logic->child(0)->text(2), logic->child(3)->text(2)};
            },
            button, {4, 5});
        // The general settings: the screen buttons, the brightness object, the system time.
        row(
            "general settings",
            [knx] {
                // reset() comes before setPanel(), so importParameter receives a default KNX
                // general record.
                GeneralParameter holder;
                holder.reset();
                holder.setPanel(knx);
                GeneralSettingWid_knx window(nullptr, knx);
                window.importParameter(holder.m_general_s);
                const GeneralWidget *page = window.generalWidget();
                // The time length box is cut to the first ButtonLengthCodeCount items, so any
                // further items it holds are not compared.
                return itemsOf(page->m_screenButtons[0].length)
                    + itemsOf(qobject_cast<QComboBox *>(page->m_backlightLengthRow.field))
                    + itemsOf(page->m_timeLengthCombo).mid(0, BusFormat::ButtonLengthCodeCount);
            },
            button,
            codes(BusFormat::ButtonLengthCodeCount) + QList<int>{0, 4} + codes(BusFormat::ButtonLengthCodeCount));
        row(
            "time switch",
            [] {
                DataTimeswitchStru plan;
                plan.entry_list = {TimeswitchEntry_S{0, QStringLiteral("08:00"), QStringLiteral("Blind"),
                                                     QStringLiteral("2/0/7"), 5, 300, 1}};
                // The entry stores length 5, which must show as code 5's name in the second comma
                // field of the preview line. The alter widget's box must then offer every button
                // code.
                TimeSwitchWidget timeSwitch;
                timeSwitch.importData(plan);
                // "Blind(2/0/7,<length>,300)" in the preview of the time's telegrams.
                const auto *preview = timeSwitch.findChild<QListWidget *>(QStringLiteral("listWidget_telegram_show"));
                TimeswitchAlterWidget telegram;
                return QStringList{preview->item(0)->text().section(QLatin1Char(','), 1, 1)}
                + itemsOf(telegram.findChild<QComboBox *>(QStringLiteral("comboBox_length")));
            },
            button, QList<int>{5} + codes(BusFormat::ButtonLengthCodeCount));
        row("group addr. select, air meter",
            [knx] {
                AirMeterUi meter(knx);
                GroupAddrSelectDialog dialog(&meter, QStringLiteral("1/2/3"));
                // Objects 0, 4 and 19 of an air meter are each expected to show code 5.
                return lengthLabels(dialog, {0, 4, 19});
            },
            button, {5, 5, 5});
    }
}

void tst_DialogTexts::everyWindowNamesALengthAsTheSharedList()
{
    QFETCH(QString, language);
    QFETCH(LengthProbe, probe);
    QFETCH(QString, list);
    QFETCH(QList<int>, codes);
    // The translator is installed before probe() builds its windows. lengthName then translates
    // the expected names under the same translator, so both sides are in the same language.
    if (!language.isEmpty()) {
        QVERIFY(m_translator.load(qmFile(language)));
        QCoreApplication::installTranslator(&m_translator);
    }
    QStringList expected;
    const QByteArray key = list.toLatin1();
    for (int code : std::as_const(codes))
        expected << OptionTexts::lengthName(code, key.constData());
    // QCOMPARE on the two lists reports the first position where a window's name differs from the
    // shared list.
    QCOMPARE(probe(), expected);
}

// The shared list in English, as the windows above show it: a custom telegram's one- and
// two-byte lengths are "(unsigned)" beside its signed and float ones, a button's are not.
void tst_DialogTexts::sharedLengthNamesTellTheTelegramLengthsApart()
{
    // No translator is installed here, because cleanup() removed the last one, so these are the
    // English source texts.
    QCOMPARE(OptionTexts::texts(OptionTexts::ButtonLengths),
             QStringList({"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte"}));
    QCOMPARE(OptionTexts::texts(OptionTexts::TelegramLengths),
             QStringList({"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte(unsigned)", "2 Byte(unsigned)",
                          "1 Byte(0...100%)", "2 Byte(signed)", "2 Byte(float)"}));
    // Code 9 is past the end of both lists (six and nine names), and -1 is below the start. Both
    // are expected to fall back to the first name, "1 Bit".
    QCOMPARE(OptionTexts::lengthName(9), QStringLiteral("1 Bit"));
    QCOMPARE(OptionTexts::lengthName(-1, OptionTexts::TelegramLengths), QStringLiteral("1 Bit"));
}

// QTEST_MAIN supplies main() for this test, and the .moc include provides the meta-object code for
// the class declared in this file.
QTEST_MAIN(tst_DialogTexts)
#include "tst_dialogtexts.moc"
