// An address row dropped on a control of a page, the way the page and the property tree are
// wired in the main window: the dialog of the page's bus family opens, OK writes the
// control's record, the control reports a change of the project, the tree lists the new
// address, and a saved panel database holds it.

#include "writerfixture.h"
#include "../scene/scenetesting.h"
#include "../tree/treefixture.h"
#include "addressfixture.h"

#include "addresses/addrselectwid.h"
#include "addresses/addrslotwidget.h"
#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "addresses/groupaddrselectdialog.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "inmemorylifecycle.h"
#include "items/switchui.h"
#include "scene/graphicsscene.h"
#include "scriptedseams.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace AddressFixture;

namespace {

// A page's scene and a probe property tree, wired as the main window wires them: ePressFocusUI
// drives sViewUI, so the tree shows the control the drop landed on.
struct Page
{
    explicit Page(const Panel_S &panel)
        : scene(nullptr, panel)
        , tree(panel)
    {
        SceneTesting::activate(&scene);
        QObject::connect(&scene, &GraphicsScene::ePressFocusUI, &tree, &ViewTree::sViewUI);
    }

    // Drops a row text of the address list on the item, as the list's drag carries it.
    void dropOn(NodeUI *item, const QString &rowText)
    {
        // Drops at the item's centre mapped to scene coordinates, so the scene finds this item
        // under the drop point.
        const QPointF at = item->mapToScene(item->boundingRect().center());
        SceneTesting::drop(&scene, GroupAddrListWidget::dragData(rowText), at);
    }

    GraphicsScene scene;
    TreeFixture::ProbeTree tree;
};

// Clicks every button labelled "OK"; these dialogs hold one.
void clickOk(QWidget *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("OK"))
            button->click();
    }
}

} // namespace

class tst_AddressDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void knxDropAssignsAndReportsTheChange();
    void mainWindowMarksTheProjectAndListsTheAddress();
    void rs485DropOpensTheDeviceAddressDialog();
    void cancelledDialogChangesNothing();
    void savedPanelDatabaseHoldsTheAssignment();
};

void tst_AddressDrop::initTestCase()
{
    // The scene model defaults to KNX; the RS485 test switches it and sets it back at its end.
    SceneTesting::useModel(knx());
}

void tst_AddressDrop::cleanup()
{
    closeAll();
}

void tst_AddressDrop::knxDropAssignsAndReportsTheChange()
{
    Page page(knx());
    SwitchUI *item = page.scene.create<SwitchUI>(QPointF(30, 60));
    QSignalSpy changes(&page.scene, &GraphicsScene::eChange);
    QSignalSpy listed(&page.tree, &ViewTree::sUpadteGroupAddrList);

    page.dropOn(item, QStringLiteral("1/2/3;1 Byte;Hall light"));
    // The dialog is shown without waiting, so the drop returns and the test finds it among the
    // visible top-level windows.
    auto *dialog = openWindow<GroupAddrSelectDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // Nothing counts as a change until OK writes the record.
    QVERIFY(changes.isEmpty());

    // Slot 1 is the switch's status object: OK stores the address in addr_read and "1 Byte" as
    // length 4.
    dialog->slotWidget()->slotButton(1)->click();
    clickOk(dialog);
    // The dialog deletes itself on close through a deferred delete, which only runs when flushed.
    flushDeletes();
    QVERIFY(openWindows<GroupAddrSelectDialog>().isEmpty());

    QCOMPARE(item->m_parameter.knx.addr_read, QStringLiteral("1/2/3"));
    QCOMPARE(item->m_parameter.knx.length, 4);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(page.tree.shownItem(), item);
    QVERIFY(TreeFixture::outline(page.tree).join(QLatin1Char('\n')).contains(QStringLiteral("1/2/3")));
    QCOMPARE(listed.count(), 1);
    // The tree reports the new address to the address list through sUpadteGroupAddrList, carrying
    // it as the first argument.
    QCOMPARE(listed.first().at(0).toString(), QStringLiteral("1/2/3"));
}

void tst_AddressDrop::mainWindowMarksTheProjectAndListsTheAddress()
{
    // The window keeps its settings files in the working directory and watches drives.
    QTemporaryDir workingDir;
    const QString previousDir = QDir::currentPath();
    // The main window reads and writes its settings files in the current directory, so the test
    // moves into a temporary one. The window is destroyed inside the inner block before the old
    // directory is restored.
    QVERIFY(QDir::setCurrent(workingDir.path()));
    Testing::ScriptedDrives drives;
    {
        auto *life = new InMemoryLifeCycle;
        MainWindow window(nullptr, life);
        emit life->eNew(knx());
        window.pageDock()->pageEditor()->sPageAdd();
        GraphicsScene *scene = window.pageDock()->pageEditor()->sceneAtRow(0);
        QVERIFY(scene);
        SwitchUI *item = scene->create<SwitchUI>(QPointF(30, 60));
        // Saving clears the unsaved mark, so the title starts without " *" and the drop's change
        // can be seen adding it.
        emit life->eSaveAllSettings();
        const QString title = window.canvasWindow()->windowTitle();
        QVERIFY(!title.endsWith(QLatin1String(" *")));

        const QPointF at = item->mapToScene(item->boundingRect().center());
        SceneTesting::drop(scene, GroupAddrListWidget::dragData(QStringLiteral("1/2/3;1 Bit;Hall light")), at);
        auto *dialog = openWindow<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        clickOk(dialog);
        flushDeletes();

        QCOMPARE(item->m_parameter.knx.addr_write, QStringLiteral("1/2/3"));
        QCOMPARE(window.canvasWindow()->windowTitle(), title + QStringLiteral(" *"));
        // The property tree lists the new address, and so feeds it to the address list.
        QCOMPARE(window.groupAddrDock()->listWidget()->rowTexts(), QStringList{"1/2/3;1 Bit;"});
    }
    QDir::setCurrent(previousDir);
}

void tst_AddressDrop::rs485DropOpensTheDeviceAddressDialog()
{
    const Panel_S panel = rs485();
    // The model must be RS485 before the scene is built so the drop opens AddrSelectWid.
    SceneTesting::useModel(panel);
    Page page(panel);
    SwitchUI *item = page.scene.create<SwitchUI>(QPointF(30, 60));
    QSignalSpy changes(&page.scene, &GraphicsScene::eChange);

    page.dropOn(item, QStringLiteral("12/7;Pump"));
    auto *dialog = openWindow<AddrSelectWid>();
    QVERIFY(dialog);
    QVERIFY(openWindows<GroupAddrSelectDialog>().isEmpty());
    clickOk(dialog);
    flushDeletes();
    QCOMPARE(item->m_parameter.addr, QStringLiteral("12/7"));
    QCOMPARE(changes.count(), 1);
    SceneTesting::useModel(knx());
}

void tst_AddressDrop::cancelledDialogChangesNothing()
{
    Page page(knx());
    SwitchUI *item = page.scene.create<SwitchUI>(QPointF(30, 60));
    // Snapshot taken before the drop; closing the dialog is Cancel and must leave the record equal
    // to it.
    const Switch_S before = item->m_parameter;
    QSignalSpy changes(&page.scene, &GraphicsScene::eChange);
    page.dropOn(item, QStringLiteral("1/2/3;1 Byte;Hall light"));
    auto *dialog = openWindow<GroupAddrSelectDialog>();
    QVERIFY(dialog);
    dialog->slotWidget()->slotButton(1)->click();
    dialog->close();
    flushDeletes();
    QVERIFY(item->m_parameter == before);
    QVERIFY(changes.isEmpty());
}

void tst_AddressDrop::savedPanelDatabaseHoldsTheAssignment()
{
    WriterFixture writer;
    Parameter_S project = writer.fullProject(0);
    SwitchUI item(project.panel_s);
    // Loads the first switch of the writer's full project into a control, so the dialog edits the
    // record that is then written.
    item.mSetParam(project.page_s.switch_l[0].node);

    // The dialog is never shown; OK still writes the switch object checked on opening, and "2
    // Byte" becomes length 5.
    GroupAddrSelectDialog dialog(&item, QStringLiteral("14/7/200;2 Byte;Outdoor"));
    clickOk(&dialog);
    project.page_s.switch_l[0].node = item.m_parameter;

    QString error;
    QVERIFY2(writer.write(project, &error), qPrintable(error));
    // scalar returns the value and its SQLite storage type joined by "|".
    QCOMPARE(writer.scalar(QStringLiteral("select group1 from switch where name = 'switch 0'")),
             QStringLiteral("14/7/200|text"));
    QCOMPARE(writer.scalar(QStringLiteral("select length from switch where name = 'switch 0'")),
             QStringLiteral("5|integer"));
}

QTEST_MAIN(tst_AddressDrop)
#include "tst_addressdrop.moc"
