// The kind table: every kind it lists goes the whole way a control goes, on a panel of each
// bus family whose model offers it: dropped from the palette, shown in the property tree,
// copied and pasted onto another page, collected into the project's pages and rebuilt from
// them. And every kind takes an address dropped on it on each bus family it is offered on,
// and reads back from a saved project with the names it was made with, in every language.

#include "../scene/scenetesting.h"
#include "scriptedseams.h"
#include "translation.h"
#include "writerfixture.h"

#include "addresses/addrselectwid.h"
#include "addresses/addrslotwidget.h"
#include "addresses/groupaddrselectdialog.h"
#include "app/pageeditwidget.h"
#include "items/controlkinds.h"
#include "model/generalparameter.h"
#include "project/projectreader.h"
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
        if (setting.name.section(QLatin1Char('/'), 0, 0) == QLatin1String(kind.catalogueKey))
            return true;
    }
    return false;
}

// Every name a control's record holds: its own and those of its sub-page buttons.
template<class Record>
QStringList namesOf(const Record &record)
{
    return {record.name};
}

QStringList namesOf(const Dimming_S &record)
{
    return {record.name, record.up.name, record.down.name, record.absolute.name, record.back.name};
}

QStringList namesOf(const Curtain_S &record)
{
    return {record.base.name, record.part.open.name, record.part.close.name, record.part.stop.name,
            record.part.back.name};
}

// The names of the controls of a kind on the pages, page by page.
QList<QStringList> namesOnPages(const PageEditWidget &pages, int type)
{
    QList<QStringList> names;
    for (int row = 0; row < pages.pageCount(); ++row) {
        for (NodeUI *item : pages.sceneAtRow(row)->itemsList()) {
            if (item->type() != type)
                continue;
            ControlKinds::visit(
                item, [&names](auto *control, const ControlKind &) { names << namesOf(control->m_parameter); });
        }
    }
    return names;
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
    void everyKindReadsBackTheNamesItWasMadeWith_data();
    void everyKindReadsBackTheNamesItWasMadeWith();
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

void tst_ControlKinds::everyKindReadsBackTheNamesItWasMadeWith_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("qm");
    const struct
    {
        const char *name;
        const char *qm;
    } languages[] = {
        {"English", ""},
        {"Chinese", PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm"},
        {"German", PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm"},
    };
    for (const auto &language : languages) {
        for (int panelType : {0, 50}) {
            useModel(panel(panelType, 320, 240));
            for (const ControlKind *kind : ControlKinds::all()) {
                if (modelOffers(*kind))
                    QTest::addRow("%s %s, %s", kind->label, panelType == 0 ? "KNX" : "RS485", language.name)
                        << kind->type << panelType << QString::fromUtf8(language.qm);
            }
        }
    }
}

// A control dropped from the palette, saved, closed and opened again carries the names it was
// made with: a name the panel database does not store (a full-page control's on KNX, a
// curtain's and a dimming's sub-page buttons) reads back as the language names a new control,
// not in English nor as another window's word for it.
void tst_ControlKinds::everyKindReadsBackTheNamesItWasMadeWith()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(QString, qm);
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    const ControlKind *kind = ControlKinds::ofType(type);
    QVERIFY(kind);
    const Panel_S p = panel(panelType, 320, 240);
    useModel(p);
    useLayout(customLayoutIndex());
    Testing::ScriptedMessages messages;

    PageEditWidget editor(nullptr, p);
    editor.sPageAdd();
    GraphicsScene *page = editor.sceneAtRow(0);
    activate(page);
    QVERIFY(drop(page, paletteData(QString(), kind->translatedGroup(), kind->translatedLabel()), QPointF(100, 100)));
    const QList<QStringList> made = namesOnPages(editor, type);
    QCOMPARE(made.size(), 1);

    WriterFixture saved;
    Parameter_S project;
    project.panel_s = p;
    project.page_s = editor.collectPages();
    GeneralParameter settings;
    settings.reset();
    settings.setPanel(p);
    project.general_s = settings.m_general_s;
    QString error;
    QVERIFY2(saved.write(project, &error), qPrintable(error));

    Parameter_S read;
    ProjectReader reader(saved.projectDir, p);
    QVERIFY2(reader.readFile(&read), qPrintable(reader.errorText()));
    PageEditWidget reopened(nullptr, p);
    reopened.sSetAllPages(&read.page_s);
    QCOMPARE(namesOnPages(reopened, type), made);
    QCOMPARE(messages.shown.size(), 0);
}

QTEST_MAIN(tst_ControlKinds)
#include "tst_controlkinds.moc"
