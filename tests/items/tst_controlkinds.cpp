// The kind table: every kind it lists goes the whole way a control goes, on a panel of each
// bus family whose model offers it: dropped from the palette, shown in the property tree,
// copied and pasted onto another page, collected into the project's pages and rebuilt from
// them. And every kind takes an address dropped on it on each bus family it is offered on.

#include "../scene/scenetesting.h"
#include "scriptedseams.h"

#include "addresses/addrselectwid.h"
#include "addresses/addrslotwidget.h"
#include "addresses/groupaddrselectdialog.h"
#include "app/pageeditwidget.h"
#include "items/controlkinds.h"
#include "scene/graphicsscene.h"
#include "tree/viewtree.h"

#include <QSignalSpy>
#include <QTest>

using namespace SceneTesting;

namespace {

QStringList copyOf(GraphicsScene *scene, NodeUI *item)
{
    QSignalSpy copied(scene, &GraphicsScene::eCopyUI);
    item->setFocus();
    scene->sCopyUI();
    return copied.isEmpty() ? QStringList() : copied.first().first().toStringList();
}

bool modelOffers(const ControlKind &kind)
{
    const QList<ControlKindSetting> offered = PanelParameter::instance()->controlUiSetting().kinds;
    for (const ControlKindSetting &setting : offered) {
        if (setting.name.section(QLatin1Char('/'), 0, 0) == QLatin1String(kind.label))
            return true;
    }
    return false;
}

} // namespace

class tst_ControlKinds : public QObject
{
    Q_OBJECT

private slots:
    void everyKindGoesTheWholeWay_data();
    void everyKindGoesTheWholeWay();
    void everyKindTakesAnAddressWhereOffered_data();
    void everyKindTakesAnAddressWhereOffered();
};

void tst_ControlKinds::everyKindGoesTheWholeWay_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    const struct
    {
        int panelType;
        const char *family;
    } families[] = {{0, "KNX"}, {50, "RS485"}};
    for (const auto &family : families) {
        useModel(panel(family.panelType, 320, 240));
        for (const ControlKind *kind : ControlKinds::all()) {
            if (modelOffers(*kind))
                QTest::addRow("%s %s", kind->label, family.family) << kind->type << family.panelType;
        }
    }
}

void tst_ControlKinds::everyKindGoesTheWholeWay()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    const ControlKind *kind = ControlKinds::ofType(type);
    QVERIFY(kind);
    const Panel_S p = panel(panelType, 320, 240);
    useModel(p);
    useLayout(customLayoutIndex());
    Testing::ScriptedMessages messages;

    // Dropped from the palette onto the first page.
    PageEditWidget editor(nullptr, p);
    editor.sPageAdd();
    editor.sPageAdd();
    GraphicsScene *first = editor.sceneAtRow(0);
    GraphicsScene *second = editor.sceneAtRow(1);
    activate(first);
    activate(second);
    QVERIFY(drop(first, paletteData(QString(), kind->translatedGroup(), kind->translatedLabel()),
                 QPointF(100, 100)));
    QCOMPARE(first->itemsList().size(), 1);
    NodeUI *dropped = first->itemsList().first();
    QCOMPARE(dropped->type(), type);
    QCOMPARE(first->largeIconFlag(), kind->fillsPage());

    // Shown in the property tree with the rows of its record.
    ViewTree tree(nullptr, p);
    tree.sViewUI(dropped);
    QCOMPARE(tree.shownItem(), static_cast<QGraphicsItem *>(dropped));
    QVERIFY(tree.topLevelItemCount() > 1);

    // Copied and pasted at the same place on the second page: the same control.
    const QStringList copied = copyOf(first, dropped);
    QCOMPARE(copied.value(0), QString::number(type));
    second->setPastePoint(dropped->pos());
    second->pasteItem(copied);
    QCOMPARE(second->itemsList().size(), 1);
    NodeUI *pasted = second->itemsList().first();
    QCOMPARE(pasted->type(), type);
    QCOMPARE(copyOf(second, pasted), copied);

    // Collected: the kind's list holds the record of each on its page; no other list holds any.
    const Page_S pages = editor.collectPages();
    ControlKinds::forEach([&](const auto &row) {
        using Item = typename std::decay_t<decltype(row)>::ItemClass;
        const auto &list = pages.*row.pageList;
        if (row.type != type) {
            QVERIFY2(list.isEmpty(), row.label);
            return;
        }
        QCOMPARE(list.size(), 2);
        for (const auto &entry : list) {
            const NodeUI *item = entry.page == 1 ? dropped : pasted;
            QVERIFY(entry.page == 1 || entry.page == 2);
            QVERIFY(entry.node == static_cast<const Item *>(item)->m_parameter);
        }
    });
    if (QTest::currentTestFailed())
        return;

    // Rebuilt from the collected pages: the same controls, which collect to the same pages.
    Page_S stored = pages;
    PageEditWidget reopened(nullptr, p);
    reopened.sSetAllPages(&stored);
    QCOMPARE(reopened.pageCount(), 2);
    for (int row = 0; row < 2; ++row) {
        GraphicsScene *scene = reopened.sceneAtRow(row);
        activate(scene);
        QCOMPARE(scene->itemsList().size(), 1);
        QCOMPARE(scene->itemsList().first()->type(), type);
        QCOMPARE(scene->largeIconFlag(), kind->fillsPage());
        QCOMPARE(copyOf(scene, scene->itemsList().first()), copied);
    }
    QVERIFY(reopened.collectPages() == pages);
    QCOMPARE(messages.shown.size(), 0);
}

void tst_ControlKinds::everyKindTakesAnAddressWhereOffered_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    for (const ControlKind *kind : ControlKinds::all()) {
        QTest::addRow("%s KNX", kind->label) << kind->type << 0;
        QTest::addRow("%s RS485", kind->label) << kind->type << 50;
    }
}

// A row of the address list dropped on a control opens its kind's address form, and OK
// stores the address in the control's record; on a bus that never offers the kind there
// is nothing to set.
void tst_ControlKinds::everyKindTakesAnAddressWhereOffered()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    const ControlKind *kind = ControlKinds::ofType(type);
    QVERIFY(kind);
    const Panel_S p = panel(panelType, 320, 240);
    useModel(p);
    QScopedPointer<NodeUI> control(kind->create(p));
    const bool offered = kind->storedFor(panelType);
    const bool visited = ControlKinds::visit(control.data(), [&](auto *item, const auto &) {
        const auto before = item->m_parameter;
        QScopedPointer<AddrChoiceDialog> dialog;
        if (BusFormat::isKnx(panelType))
            dialog.reset(new GroupAddrSelectDialog(item, QStringLiteral("1/2/3;1 Byte;X")));
        else
            dialog.reset(new AddrSelectWid(item, QStringLiteral("12/7;X")));
        QCOMPARE(dialog->slotWidget() != nullptr, offered);
        if (!offered)
            return;
        QVERIFY(dialog->slotWidget()->slotCount() > 0);
        dialog->show();
        dialog->sOkBtnClick();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!(item->m_parameter == before));
    });
    QVERIFY(visited);
}

QTEST_MAIN(tst_ControlKinds)
#include "tst_controlkinds.moc"
