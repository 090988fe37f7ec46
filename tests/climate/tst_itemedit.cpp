// The climate and media controls on a page opened for editing: the Edit entry opens the
// dialog of the page's bus family with the item's record, OK changes the control and marks
// the page changed, "canel" changes nothing, the place shown is the panel's and is never
// rewritten, and the dialogs speak the chosen language.

#include "../scene/scenetesting.h"
#include "climatefixture.h"
#include "translation.h"

#include "climate/aircondictionsettingdialog.h"
#include "climate/airmetersettingdialog.h"
#include "climate/bgmusicsettingdialog.h"
#include "climate/rgbsettingdialog.h"
#include "climate/temperaturesendvaluesettingdialog.h"
#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/rgbui.h"
#include "scene/graphicsscene.h"

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace ClimateFixture;

// Each kind behind one interface: made on a page, its record's name and place read and
// written.
struct Kind
{
    std::function<NodeUI *(GraphicsScene &)> create;
    std::function<QString(NodeUI *)> name;
    std::function<QPointF(NodeUI *)> place;
    std::function<void(NodeUI *, const QPointF &)> setPlace;
    // The place in the record a dialog's save signal carries.
    std::function<QPointF(const QVariant &)> savedPlace;
};
Q_DECLARE_METATYPE(Kind)

class tst_ItemEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void editOpensTheFamilysDialog_data();
    void editOpensTheFamilysDialog();
    void keysTypedAfterAClickIntoTheFixedNameConfirmNothing_data();
    void keysTypedAfterAClickIntoTheFixedNameConfirmNothing();
    void okChangesTheControlAndMarksThePage_data();
    void okChangesTheControlAndMarksThePage();
    void canelChangesNothing_data();
    void canelChangesNothing();
    void placeIsShownNotRewritten_data();
    void placeIsShownNotRewritten();
    void sendValueTableThenCanelKeepsTheLists();
    void type200EditsTheRs485FieldsTheSaveWrites();
    void speaksTheChosenLanguage_data();
    void speaksTheChosenLanguage();
};

namespace {

template <class Item>
Kind kind()
{
    Kind k;
    k.create = [](GraphicsScene &scene) -> NodeUI * { return scene.create<Item>(QPointF(0, 0)); };
    k.name = [](NodeUI *item) { return static_cast<Item *>(item)->m_parameter.name; };
    k.place = [](NodeUI *item) { return static_cast<Item *>(item)->m_parameter.pos; };
    k.setPlace = [](NodeUI *item, const QPointF &pos) {
        auto *typed = static_cast<Item *>(item);
        auto record = typed->m_parameter;
        record.pos = pos;
        typed->mSetParam(record);
    };
    k.savedPlace = [](const QVariant &record) { return record.value<decltype(Item::m_parameter)>().pos; };
    return k;
}

QDialog *openedDialog()
{
    const QList<QDialog *> opened = Testing::openedWindows<QDialog>();
    return opened.size() == 1 ? opened.first() : nullptr;
}

// The save signal of a setting dialog, whichever record it carries.
QMetaMethod saveSignal(const QDialog *dialog)
{
    const QMetaObject *meta = dialog->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().startsWith("eSave"))
            return method;
    }
    return QMetaMethod();
}

// Opens the dialog through the item's Edit entry, as the page's context menu does.
QDialog *edit(GraphicsScene &scene, NodeUI *item)
{
    std::unique_ptr<QMenu> menu(scene.itemMenu(item));
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("Edit"))
            action->trigger();
    }
    return openedDialog();
}

const Panel_S Tall = SceneTesting::panel(2, 480, 800);

} // namespace

void tst_ItemEdit::initTestCase()
{
    SceneTesting::useModel(Tall);
}

void tst_ItemEdit::cleanup()
{
    resetAfterTest();
}

void tst_ItemEdit::editOpensTheFamilysDialog_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("dialogClass");

    for (const auto &[type, family] : {std::pair {1, "knx"}, std::pair {51, "rs485"}, std::pair {200, "type 200"}}) {
        // Type 200 is an RS485 panel, as the panel database stores it.
        const bool knx = type == 1;
        const QByteArray suffix = QByteArray(" on ") + family;
        QTest::newRow(("air condition" + suffix).constData()) << kind<AirCondictionUI>() << type
                                                << (knx ? "AircondictionSettingDialog_knx"
                                                        : "AircondictionSettingDialog_rs485");
        QTest::newRow(("music" + suffix).constData()) << kind<BgMusicUI>() << type
                                        << (knx ? "bgMusicSettingDialog_Knx" : "bgMusicSettingDialog_rs485");
        QTest::newRow(("air meter" + suffix).constData()) << kind<AirMeterUi>() << type << "AirMeterSettingDialog";
        QTest::newRow(("rgb" + suffix).constData()) << kind<RgbUI>() << type << "RgbSettingDialog";
    }
}

void tst_ItemEdit::editOpensTheFamilysDialog()
{
    QFETCH(Kind, kind);
    QFETCH(int, panelType);
    QFETCH(QString, dialogClass);

    Testing::ScriptedMessages messages;
    GraphicsScene scene(nullptr, SceneTesting::panel(panelType, 480, 800));
    NodeUI *item = kind.create(scene);
    QPointer<QDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
    QCOMPARE(dialog->parentWidget(), nullptr);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"));
    QCOMPARE(name->text(), kind.name(item));
    // The panel database keeps no name of these controls but on RS485 panels the air
    // condition's and the music's: elsewhere the fixed name is shown and says why.
    const bool kept = panelType != 1 && (dialogClass.endsWith(QLatin1String("_rs485")));
    QCOMPARE(name->isReadOnly(), !kept);
    QCOMPARE(name->toolTip().isEmpty(), kept);
    // A name that cannot be edited takes no focus, neither when the dialog opens nor by Tab,
    // so no key typed lands where it would be swallowed.
    QApplication::setActiveWindow(dialog);
    QVERIFY(dialog->focusWidget());
    bool reached = false;
    for (int i = 0; i < 100; ++i) {
        reached = reached || dialog->focusWidget() == name;
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(reached, kept);
    QCOMPARE(messages.shown.size(), 0);

    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void tst_ItemEdit::keysTypedAfterAClickIntoTheFixedNameConfirmNothing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("air condition") << kind<AirCondictionUI>();
    QTest::newRow("music") << kind<BgMusicUI>();
    QTest::newRow("air meter") << kind<AirMeterUi>();
    QTest::newRow("rgb") << kind<RgbUI>();
}

// The fixed name of a KNX panel's climate and media controls looks like text on the window,
// not like a field to type into; a click into it takes the focus from OK, so the keys typed
// after it (a new name, its space, Return) neither change it nor press OK.
void tst_ItemEdit::keysTypedAfterAClickIntoTheFixedNameConfirmNothing()
{
    QFETCH(Kind, kind);
    Testing::ScriptedMessages messages;
    GraphicsScene scene(nullptr, SceneTesting::panel(1, 480, 800));
    NodeUI *item = kind.create(scene);
    const QString fixed = kind.name(item);
    QSignalSpy changed(&scene, &GraphicsScene::eChange);
    QPointer<QDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    QApplication::setActiveWindow(dialog);
    QSignalSpy saved(dialog.data(), saveSignal(dialog));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"));
    QVERIFY(name->isReadOnly());

    // Drawn as the box around it: no white field, no frame.
    const QImage shown = dialog->grab().toImage();
    const QRect field(name->mapTo(dialog.data(), QPoint(0, 0)), name->size());
    const QPoint inside(field.right() - 2, field.center().y());
    const QPoint beside(field.right() + 3, field.center().y());
    QCOMPARE(shown.pixelColor(inside), shown.pixelColor(beside));

    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(4, name->height() / 2));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(name));
    // Typed as an installer types: to whatever has the focus. The space was the key that
    // pressed OK.
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("Klima S"));
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), Qt::Key_Udiaeresis, QStringLiteral("\u00fc"),
                        Qt::NoModifier);
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("d"));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(name->text(), fixed);
    QCOMPARE(messages.shown.size(), 0);

    // Return too, which an installer types to finish the name.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Enter);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(saved.count(), 0);

    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(kind.name(item), fixed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void tst_ItemEdit::okChangesTheControlAndMarksThePage_data()
{
    editOpensTheFamilysDialog_data();
}

void tst_ItemEdit::okChangesTheControlAndMarksThePage()
{
    QFETCH(Kind, kind);
    QFETCH(int, panelType);

    Testing::ScriptedMessages messages;
    GraphicsScene scene(nullptr, SceneTesting::panel(panelType, 480, 800));
    NodeUI *item = kind.create(scene);
    const QPointF place = item->pos();
    QSignalSpy changed(&scene, &GraphicsScene::eChange);
    QSignalSpy redraw(item, &NodeUI::eUpdate);

    QPointer<QDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(QStringLiteral("Renamed"));
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();

    QCOMPARE(messages.shown.size(), 0);
    QCOMPARE(kind.name(item), QStringLiteral("Renamed"));
    QCOMPARE(item->pos(), place);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(redraw.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void tst_ItemEdit::canelChangesNothing_data()
{
    editOpensTheFamilysDialog_data();
}

void tst_ItemEdit::canelChangesNothing()
{
    QFETCH(Kind, kind);
    QFETCH(int, panelType);

    GraphicsScene scene(nullptr, SceneTesting::panel(panelType, 480, 800));
    NodeUI *item = kind.create(scene);
    const QString name = kind.name(item);
    const QPointF place = kind.place(item);
    QSignalSpy changed(&scene, &GraphicsScene::eChange);
    QSignalSpy redraw(item, &NodeUI::eUpdate);

    QPointer<QDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(QStringLiteral("Renamed"));
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_cancel"))->click();

    QCOMPARE(kind.name(item), name);
    QCOMPARE(kind.place(item), place);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(redraw.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void tst_ItemEdit::placeIsShownNotRewritten_data()
{
    editOpensTheFamilysDialog_data();
}

// X and Y show where the panel puts the control, over the whole panel; OK hands the place
// back as it came, never clamped nor without its fraction, whatever the layout pattern.
void tst_ItemEdit::placeIsShownNotRewritten()
{
    QFETCH(Kind, kind);
    QFETCH(int, panelType);

    DialogFixture::setLayoutPattern(2);
    GraphicsScene scene(nullptr, SceneTesting::panel(panelType, 480, 800));
    NodeUI *item = kind.create(scene);
    const QPointF place(450.5, 700.25);
    kind.setPlace(item, place);

    QPointer<QDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    auto *x = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_x"));
    auto *y = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_y"));
    QVERIFY(!x->isEnabled());
    QVERIFY(!y->isEnabled());
    QCOMPARE(x->maximum(), 480);
    QCOMPARE(y->maximum(), 800);
    QCOMPARE(x->value(), 450);
    QCOMPARE(y->value(), 700);
    QSignalSpy saved(dialog, saveSignal(dialog));
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(kind.savedPlace(saved.first().first()), place);
}

void tst_ItemEdit::sendValueTableThenCanelKeepsTheLists()
{
    GraphicsScene scene(nullptr, SceneTesting::panel(1, 480, 800));
    auto *item = scene.create<AirCondictionUI>(QPointF(0, 0));
    Aircondiction record = item->m_parameter;
    record.temp_setting.workmode_temperature = 2;
    item->mSetParam(record);

    QPointer<QDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_temp_value_setting"))->click();
    auto *table = Testing::openedWindow<TemperatureSendValueSettingDialog>();
    QVERIFY(table);
    QCOMPARE(table->findChild<QGroupBox *>(QStringLiteral("groupBox_heat"))->findChildren<QSpinBox *>().at(0)->value(),
             16);
    table->findChild<QGroupBox *>(QStringLiteral("groupBox_heat"))->findChildren<QSpinBox *>().at(0)->setValue(99);
    table->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_cancel"))->click();
    QCOMPARE(item->m_parameter.temp_setting, record.temp_setting);
}

// What the dialog of a type 200 panel stores is what the panel database writes for it: the
// RS485 fields, under the RS485 address rule.
void tst_ItemEdit::type200EditsTheRs485FieldsTheSaveWrites()
{
    Testing::ScriptedMessages messages;
    GraphicsScene scene(nullptr, SceneTesting::panel(200, 480, 800));
    auto *item = scene.create<BgMusicUI>(QPointF(0, 0));
    QPointer<QDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), QStringLiteral("bgMusicSettingDialog_rs485"));
    dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_status_addr"))->setText(QStringLiteral("1.2"));
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QVERIFY(shown(messages).isEmpty());
    QCOMPARE(item->m_parameter.rs485_addr.open_close_addr, QStringLiteral("1/2"));
}

void tst_ItemEdit::speaksTheChosenLanguage_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("boxTitle");

    const QString zh = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm");
    const QString de = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm");
    QTest::newRow("air condition, english") << QString() << kind<AirCondictionUI>() << 1 << "Telegram setting";
    QTest::newRow("air condition, chinese") << zh << kind<AirCondictionUI>() << 1 << "报文设置";
    QTest::newRow("air condition, german") << de << kind<AirCondictionUI>() << 1 << "Telegrammeinstellung";
    QTest::newRow("air condition rs485, chinese") << zh << kind<AirCondictionUI>() << 51 << "报文设置";
    QTest::newRow("music, german") << de << kind<BgMusicUI>() << 1 << "Telegrammeinstellung";
    QTest::newRow("music rs485, chinese") << zh << kind<BgMusicUI>() << 51 << "报文设置";
    QTest::newRow("rgb, german") << de << kind<RgbUI>() << 1 << "RGB-Einstellung";
    QTest::newRow("air meter, chinese") << zh << kind<AirMeterUi>() << 1 << "报文设置";
}

void tst_ItemEdit::speaksTheChosenLanguage()
{
    QFETCH(QString, qm);
    QFETCH(Kind, kind);
    QFETCH(int, panelType);
    QFETCH(QString, boxTitle);
    const QString de = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm");

    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    GraphicsScene scene(nullptr, SceneTesting::panel(panelType, 480, 800));
    NodeUI *item = kind.create(scene);
    // The Edit entry speaks the language too: the dialog is opened as the entry opens it.
    item->sEditWidShow();
    QDialog *dialog = openedDialog();
    QVERIFY(dialog);
    const QList<QGroupBox *> boxes = dialog->findChildren<QGroupBox *>();
    const auto telegram = std::find_if(boxes.cbegin(), boxes.cend(),
                                       [&boxTitle](const QGroupBox *box) { return box->title() == boxTitle; });
    QVERIFY(telegram != boxes.cend());
    // A unit with a decimal fraction takes the decimal sign of the interface language.
    if (auto *correction = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_temperature_correct")))
        QCOMPARE(correction->suffix(), qm == de ? QString::fromUtf8("*0,1 °C") : QString::fromUtf8("*0.1°C"));
    // No row of the telegram box is left in English.
    if (qm.endsWith(QLatin1String("tr_SC.qm"))) {
        const QRegularExpression latin(QStringLiteral("^[A-Za-z .:;()/-]+$"));
        for (const QLabel *label : (*telegram)->findChildren<QLabel *>())
            QVERIFY2(!latin.match(label->text()).hasMatch(), qPrintable(label->text()));
    }
}

QTEST_MAIN(tst_ItemEdit)
#include "tst_itemedit.moc"
