// A thermostat on a page opened for editing: the page's Edit entry opens the setting dialog
// with the item's record, OK changes the thermostat and marks the page changed, Cancel
// changes nothing, and the dialog goes away with its window.

#include "../scene/scenetesting.h"

#include "items/thermostatui.h"
#include "scene/graphicsscene.h"
#include "thermostat/thermostatsettingdialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives a thermostat item on a GraphicsScene through its context menu's Edit entry and checks the
// ThermostatSettingDialog that comes up: the record it shows, that OK writes the record back,
// emits eChange and exactly one eUpdate while leaving the position, and that Cancel leaves both
// the record and eChange untouched. Each test builds its own scene on the shared knx panel (type
// 3, 480 by 272), which initTestCase hands to SceneTesting::useModel before any scene exists.
// openDialog finds the dialog among top-level windows, since it opens with no parent. After each
// close, posted deferred deletes are flushed so the QPointer shows whether the dialog deleted
// itself.
const Panel_S knx = SceneTesting::panel(3, 480, 272);

// Returns the first visible ThermostatSettingDialog among top-level widgets, or null when none is
// shown; a dialog that was closed but not yet deleted is hidden, so it is skipped.
ThermostatSettingDialog *openDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<ThermostatSettingDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class tst_ItemEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editEntryOpensTheDialogWithTheRecord();
    void okChangesTheThermostatAndMarksThePageChanged();
    void cancelChangesNothing();

private:
    // Opens the dialog through the item's Edit entry, as the page's context menu does.
    ThermostatSettingDialog *edit(GraphicsScene &scene, ThermostatUI *item);
};

void tst_ItemEdit::initTestCase()
{
    SceneTesting::useModel(knx);
}

// Builds the item's menu, triggers every action whose text is exactly "Edit", and deletes the menu
// before looking for the dialog. The dialog has no parent, so deleting the menu does not take it
// along. The match is exact, so a label such as "&Edit" opens nothing and the helper returns null.
ThermostatSettingDialog *tst_ItemEdit::edit(GraphicsScene &scene, ThermostatUI *item)
{
    QMenu *menu = scene.itemMenu(item);
    if (!menu)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == QLatin1String("Edit"))
            action->trigger();
    }
    delete menu;
    return openDialog();
}

void tst_ItemEdit::editEntryOpensTheDialogWithTheRecord()
{
    GraphicsScene scene(nullptr, knx);
    ThermostatUI *item = scene.create<ThermostatUI>(QPointF(0, 0));
    // The record is changed on a copy and written back with mSetParameter; system type 1 must show
    // as "Heating" and the stored 215 as 21.5, since setpoints are kept in tenths.
    Thermostat_S record = item->getPara();
    record.system_control_type = 1;
    record.setpoint_value_heat_comfort = 215;
    item->mSetParam(record);

    QPointer<ThermostatSettingDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), nullptr);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("comboBox_system_type"))->currentText(),
             QStringLiteral("Heating"));
    QCOMPARE(dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_comfort_heat"))->value(), 21.5);

    // close() only hides the dialog; WA_DeleteOnClose posts a deferred delete, which runs only
    // once DeferredDelete events are sent, and after that the QPointer reads null.
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void tst_ItemEdit::okChangesTheThermostatAndMarksThePageChanged()
{
    GraphicsScene scene(nullptr, knx);
    ThermostatUI *item = scene.create<ThermostatUI>(QPointF(0, 0));
    const QPointF place = item->pos();
    // The spies are attached before the dialog opens, so every signal sent while OK is handled is
    // counted.
    QSignalSpy changed(&scene, &GraphicsScene::eChange);
    QSignalSpy redraw(item, &NodeUI::eUpdate);

    QPointer<ThermostatSettingDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    dialog->findChild<QComboBox *>(QStringLiteral("comboBox_system_type"))->setCurrentIndex(2);
    dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_night_cool"))->setValue(30.5);
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();

    QCOMPARE(item->getPara().system_control_type, 2);
    QCOMPARE(item->getPara().setpoint_value_cool_night, 305);
    QCOMPARE(item->pos(), place);
    // Any number of eChange signals from one save is accepted, but the item must redraw exactly
    // once.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(redraw.count(), 1);
    // OK closes the dialog as well, so flushing its deferred delete must clear the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void tst_ItemEdit::cancelChangesNothing()
{
    GraphicsScene scene(nullptr, knx);
    ThermostatUI *item = scene.create<ThermostatUI>(QPointF(0, 0));
    const Thermostat_S before = item->getPara();
    QSignalSpy changed(&scene, &GraphicsScene::eChange);

    QPointer<ThermostatSettingDialog> dialog = edit(scene, item);
    QVERIFY(dialog);
    dialog->findChild<QComboBox *>(QStringLiteral("comboBox_system_type"))->setCurrentIndex(2);
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_cancel"))->click();

    // The whole record is compared, so any field Cancel wrote would fail here, including the
    // system type changed in the form.
    QCOMPARE(item->getPara(), before);
    QCOMPARE(changed.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

QTEST_MAIN(tst_ItemEdit)
#include "tst_itemedit.moc"
