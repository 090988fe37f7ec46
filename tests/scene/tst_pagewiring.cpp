// A page with its items as the rest of the tool sees it: the sub-pages a curtain and a music
// control ask for, the sub-page edits that must reach the project's change signal and
// survive a paste, and every shipped panel model filled with every kind, copied and rebuilt.

#include "scenetesting.h"
#include "scriptedseams.h"

#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/nodeui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "model/busformat.h"
#include "scene/bgmusicsecondscene.h"
#include "scene/curtainopen.h"
#include "scene/graphicsscene.h"
#include "scene/secondscene.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace SceneTesting;

namespace {

// Palette group and kind pairs for the kinds that share one page; each pair goes to paletteData as
// group then kind, and the checks below expect exactly five items, so the count depends on this
// table's length.
const char *const simpleKinds[][2] = {
    {"switch function", "switch"},   {"dimming function", "dimming"},
    {"curtain function", "curtain"}, {"scene function", "scene"},
    {"customize function", "customize"},
};

struct FullKind
{
    const char *group;
    const char *kind;
    // When true, the kind is dropped only for models whose type BusFormat::isKnx accepts; for any
    // other bus the row is skipped.
    bool knxOnly;
};

// Full-page kinds: each goes on a page of its own, and three of the five rows need a KNX model.
const FullKind fullKinds[] = {
    {"HVAC function", "HVAC", true},
    {"air condition function", "air condition", false},
    {"background music function", "background music", false},
    {"air meter function", "air meter", true},
    {"RGB function", "RGB", true},
};

// The records of a page's items, as the page list editor gathers them for a save.
PageItemLists recordsOf(const GraphicsScene &scene)
{
    PageItemLists lists;
    for (NodeUI *item : scene.itemsList()) {
        // Dispatches on the item's type id. Each branch downcasts to its own class and appends
        // that item's m_parameter record to the matching list. Unknown types fall to default and
        // are dropped, so a kind missing from this switch would be missing from the rebuilt page
        // as well.
        switch (item->type()) {
        case SwitchUI::Type: lists.switchList << static_cast<SwitchUI *>(item)->m_parameter; break;
        case DimmingUI::Type: lists.dimmingList << static_cast<DimmingUI *>(item)->m_parameter; break;
        case CurtainUI::Type: lists.curtainList << static_cast<CurtainUI *>(item)->m_parameter; break;
        case SceneUI::Type: lists.sceneList << static_cast<SceneUI *>(item)->m_parameter; break;
        case CustomUI::Type: lists.customList << static_cast<CustomUI *>(item)->m_parameter; break;
        case ThermostatUI::Type: lists.thermostatList << static_cast<ThermostatUI *>(item)->m_parameter; break;
        case AirCondictionUI::Type: lists.aircondictionList << static_cast<AirCondictionUI *>(item)->m_parameter; break;
        case BgMusicUI::Type: lists.bgmusicList << static_cast<BgMusicUI *>(item)->m_parameter; break;
        case AirMeterUi::Type: lists.airmeterList << static_cast<AirMeterUi *>(item)->m_parameter; break;
        case RgbUI::Type: lists.rgbList << static_cast<RgbUI *>(item)->m_parameter; break;
        default: break;
        }
    }
    return lists;
}

// Copies one item the way the page's copy command does. sCopyUI emits eCopyUI, and the spy's first
// emission carries the clipboard text list as its first argument. An empty list comes back if the
// page emitted nothing, so a failed copy shows up later as an empty paste.
QStringList copyOf(GraphicsScene *scene, NodeUI *item)
{
    QSignalSpy copied(scene, &GraphicsScene::eCopyUI);
    // Focus is set before the copy command because the command acts on the focused item.
    item->setFocus();
    scene->sCopyUI();
    return copied.isEmpty() ? QStringList() : copied.first().first().toStringList();
}

} // namespace

class TestPageWiring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registered so QSignalSpy can store the sub-page pointers carried by eDoubleClickUI and
        // eDoubleClickBgMusicList, and value<>() can read them back.
        qRegisterMetaType<SecondScene *>();
        qRegisterMetaType<BgMusicSecondScene *>();
    }
    // Each test starts with the 320x240 model of type 0 and the custom layout, so a layout pattern
    // does not reposition the items a test places.
    void init() { useModel(panel(0, 320, 240)); useLayout(customLayoutIndex()); }

    void curtainDoubleClickAsksForItsSubPage();
    void musicListAsksForItsSubPage();
    void subPageBackLeadsToPage();
    void curtainSubPageEditMarksPageChanged();
    void movedSubPageButtonSurvivesCopyAndPaste();
    void everyModelTakesEveryKind_data();
    void everyModelTakesEveryKind();
};

void TestPageWiring::curtainDoubleClickAsksForItsSubPage()
{
    GraphicsScene page(nullptr, panel(0, 320, 240));
    CurtainUI *curtain = page.create<CurtainUI>(QPointF(20, 60));
    auto *sub = qobject_cast<SecondScene *>(curtain->secondScene());
    QVERIFY(sub);
    // The sub-page edits the curtain's own record, not a copy: its parameter pointer is the
    // address of the item's m_parameter.
    QCOMPARE(sub->parameter(), &curtain->m_parameter);
    QSignalSpy asked(&page, &GraphicsScene::eDoubleClickUI);
    // Emitting the item's signal directly stands in for the double click. The page must forward it
    // exactly once as eDoubleClickUI, carrying the same sub-page.
    emit curtain->eDoubleClick(curtain->secondScene());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().value<SecondScene *>(), sub);
}

void TestPageWiring::musicListAsksForItsSubPage()
{
    GraphicsScene page(nullptr, panel(0, 320, 240));
    BgMusicUI *music = page.create<BgMusicUI>(QPointF());
    auto *sub = qobject_cast<BgMusicSecondScene *>(music->secondScene());
    QVERIFY(sub);
    QSignalSpy asked(&page, &GraphicsScene::eDoubleClickBgMusicList);
    // The music item's list signal reaches the page as eDoubleClickBgMusicList, a different signal
    // from the one the curtain uses.
    emit music->DoubleClickListUI(music->secondScene());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().value<BgMusicSecondScene *>(), sub);
}

void TestPageWiring::subPageBackLeadsToPage()
{
    GraphicsScene page(nullptr, panel(0, 320, 240));
    CurtainUI *curtain = page.create<CurtainUI>(QPointF(20, 60));
    BgMusicUI *music = nullptr;
    // The music item goes on its own page, so each spy counts only the back signal of its own
    // page's sub-page.
    GraphicsScene musicPage(nullptr, panel(0, 320, 240));
    music = musicPage.create<BgMusicUI>(QPointF());
    QSignalSpy curtainBack(&page, &GraphicsScene::eShowCurrentPage);
    QSignalSpy musicBack(&musicPage, &GraphicsScene::eShowCurrentPage);
    // Each sub-page's back signal must be relayed by the page that owns it as that page's
    // eShowCurrentPage.
    emit qobject_cast<SecondScene *>(curtain->secondScene())->eShowCurrentPage();
    emit qobject_cast<BgMusicSecondScene *>(music->secondScene())->eShowCurrentPage();
    QCOMPARE(curtainBack.count(), 1);
    QCOMPARE(musicBack.count(), 1);
}

void TestPageWiring::curtainSubPageEditMarksPageChanged()
{
    GraphicsScene page(nullptr, panel(0, 320, 240));
    CurtainUI *curtain = page.create<CurtainUI>(QPointF(20, 60));
    auto *sub = qobject_cast<SecondScene *>(curtain->secondScene());
    // Activated first, because a QGraphicsScene passes key presses to its focus item only while it
    // is active.
    activate(sub);
    QSignalSpy changed(&page, &GraphicsScene::eChange);
    sub->openUI()->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // One Down press moves the open button. The page must raise eChange exactly once, and the new
    // position must be written back into the curtain's record.
    QCoreApplication::sendEvent(sub, &down);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(curtain->m_parameter.part.open.pos, sub->openUI()->pos());
}

void TestPageWiring::movedSubPageButtonSurvivesCopyAndPaste()
{
    GraphicsScene page(nullptr, panel(0, 320, 240));
    // The page is active too, since copyOf gives the curtain focus before copying.
    activate(&page);
    CurtainUI *curtain = page.create<CurtainUI>(QPointF(20, 60));
    auto *sub = qobject_cast<SecondScene *>(curtain->secondScene());
    activate(sub);
    sub->openUI()->setFocus();
    // Four Right presses move the open button away from the catalogue position of layout 1, which
    // the next lines check.
    for (int i = 0; i < 4; ++i) {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(sub, &right);
    }
    const QPointF moved = curtain->m_parameter.part.open.pos;
    QVERIFY(moved != PanelParameter::instance()->curtainOpenPos(1));

    // The copied text must carry the sub-page's button positions. Both the pasted curtain's record
    // and its sub-page must then show the moved place.
    const QStringList list = copyOf(&page, curtain);
    GraphicsScene other(nullptr, panel(0, 320, 240));
    other.setPastePoint(QPointF(150, 100));
    other.pasteItem(list);
    QCOMPARE(other.itemsList().size(), 1);
    auto *pasted = static_cast<CurtainUI *>(other.itemsList().first());
    QCOMPARE(pasted->m_parameter.part.open.pos, moved);
    QCOMPARE(qobject_cast<SecondScene *>(pasted->secondScene())->openUI()->pos(), moved);

    // Rebuilt from the saved record, the sub-page keeps the position too.
    GraphicsScene reopened(nullptr, panel(0, 320, 240));
    // Only the curtain list is filled; buildItems builds items from whichever lists hold records.
    PageItemLists saved;
    saved.curtainList << curtain->m_parameter;
    reopened.buildItems(saved);
    auto *rebuilt = static_cast<CurtainUI *>(reopened.itemsList().first());
    QCOMPARE(qobject_cast<SecondScene *>(rebuilt->secondScene())->openUI()->pos(), moved);
}

void TestPageWiring::everyModelTakesEveryKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    // Set here because init does not run before a data function, and panelModels reads the current
    // model.
    useModel(panel(0, 320, 240));
    const PanelModelList models = PanelParameter::instance()->panelModels();
    // One row per shipped model, named by its model name and type, carrying that type and size.
    for (int i = 0; i < models.types.size(); ++i)
        QTest::addRow("%s type %d", qPrintable(models.names.at(i)), models.types.at(i))
            << models.types.at(i) << models.sizes.at(i);
}

void TestPageWiring::everyModelTakesEveryKind()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    // Records message boxes for the whole run; the last line expects none were shown.
    Testing::ScriptedMessages messages;
    const Panel_S p = panel(type, size.width(), size.height());
    useModel(p);
    useLayout(customLayoutIndex());
    const bool knx = BusFormat::isKnx(type);

    // Simple kinds share one page; each is copied onto a second page and the first page is
    // rebuilt from its records on a third.
    GraphicsScene page(nullptr, p);
    activate(&page);
    int n = 0;
    for (const auto &kind : simpleKinds) {
        // Drop points sit along the vertical middle, 50 pixels apart from x 40: 40, 90, 140, 190,
        // 240.
        const QPointF at(40 + 50 * n, size.height() / 2);
        QVERIFY(drop(&page, paletteData(QString(), QLatin1String(kind[0]), QLatin1String(kind[1])), at));
        ++n;
    }
    QCOMPARE(page.itemsList().size(), 5);
    GraphicsScene copies(nullptr, p);
    n = 0;
    for (NodeUI *item : page.itemsList()) {
        // Each paste gets its own point, 40 pixels apart from x 30, so five pastes must give five
        // separate items.
        copies.setPastePoint(QPointF(30 + 40 * n++, 60));
        copies.pasteItem(copyOf(&page, item));
    }
    QCOMPARE(copies.itemsList().size(), 5);
    GraphicsScene rebuilt(nullptr, p);
    rebuilt.buildItems(recordsOf(page));
    QCOMPARE(rebuilt.itemsList().size(), 5);
    // Compared in list order, so buildItems must restore both the kind and the position of each
    // item in the order the records were gathered.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(rebuilt.itemsList().at(i)->type(), page.itemsList().at(i)->type());
        QCOMPARE(rebuilt.itemsList().at(i)->pos(), page.itemsList().at(i)->pos());
    }

    // Each full-page kind on a page of its own.
    for (const FullKind &kind : fullKinds) {
        if (kind.knxOnly && !knx)
            continue;
        GraphicsScene full(nullptr, p);
        activate(&full);
        QVERIFY(drop(&full, paletteData(QString(), QLatin1String(kind.group), QLatin1String(kind.kind)),
                     QPointF(size.width() / 2, size.height() / 2)));
        QCOMPARE(full.itemsList().size(), 1);
        NodeUI *item = full.itemsList().first();
        GraphicsScene pasted(nullptr, p);
        // No paste point is set, and the pasted item must still stand where the original did.
        pasted.pasteItem(copyOf(&full, item));
        QCOMPARE(pasted.itemsList().size(), 1);
        QCOMPARE(pasted.itemsList().first()->pos(), item->pos());
        GraphicsScene again(nullptr, p);
        again.buildItems(recordsOf(full));
        QCOMPARE(again.itemsList().size(), 1);
        QCOMPARE(again.itemsList().first()->pos(), item->pos());
    }
    QCOMPARE(messages.shown.size(), 0);
}

QTEST_MAIN(TestPageWiring)
#include "tst_pagewiring.moc"
