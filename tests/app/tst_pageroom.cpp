// A page never takes more controls than a reopened project keeps, in the real main window: a
// paste or a palette drop onto a page that holds as many controls as a page holds is refused
// with a message that names the page and the number, in the language of the interface; the
// page keeps what it held, nothing marks the project changed, and after Save, Close and Open
// every control the page showed is there again, the first ones placed among them.

#include "../scene/scenetesting.h"
#include "windowcontrols.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/pagelistwidget.h"
#include "items/controlkinds.h"
#include "items/curtainui.h"
#include "items/dimmingui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "model/languagecode.h"
#include "project/mydatabase.h"
#include "scene/graphicsscene.h"
#include "named.h"
#include "programdesk.h"
#include "translation.h"

#include <QAction>
#include <QListWidgetItem>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Testing::named;
using namespace WindowControls;

namespace {

// The kinds on a page and how many of each, as "switch 14".
QStringList kindsOn(GraphicsScene *page)
{
    QMap<int, int> counts;
    for (NodeUI *item : page->itemsList())
        ++counts[item->type()];
    QStringList kinds;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        kinds
            << QStringLiteral("%1 %2").arg(QLatin1String(ControlKinds::ofType(it.key())->catalogueKey)).arg(it.value());
    return kinds;
}

// Each control on the page with its place and its name, in the page's order.
QStringList controlsOn(GraphicsScene *page)
{
    QStringList controls;
    for (NodeUI *item : page->itemsList()) {
        controls << QStringLiteral("%1 %2,%3 %4")
                        .arg(item->type())
                        .arg(item->pos().x())
                        .arg(item->pos().y())
                        .arg(item->name());
    }
    return controls;
}

// A drop of the kind from the Controls window, with the texts it carries in this language.
bool dropKind(GraphicsScene *page, int type, const QPointF &at)
{
    const ControlKind *kind = ControlKinds::ofType(type);
    return SceneTesting::drop(
        page, SceneTesting::paletteData(QString(), kind->translatedGroup(), kind->translatedLabel()), at);
}

void removeThroughMenu(GraphicsScene *page, NodeUI *item)
{
    std::unique_ptr<QMenu> menu(page->itemMenu(item));
    QVERIFY(menu);
    for (QAction *action : menu->actions()) {
        if (action->text() == QCoreApplication::translate("GraphicsScene", "Delete")) {
            action->trigger();
            QCoreApplication::processEvents();
            return;
        }
    }
    QFAIL("no Delete entry");
}

} // namespace

class tst_PageRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullPageRefusesPasteAndDrop_data();
    void fullPageRefusesPasteAndDrop();
    void roomMadeOrAnotherPageTakesTheControl();

private:
    // A new project of the panel with two pages, the first renamed, holding a switch, a
    // dimming and a curtain dropped from the Controls window; the switch copied.
    void newProjectWithThreeControls(MainWindow &window, int panelType, const QString &pageName);
    static void paste(GraphicsScene *page, const QPointF &at);

    std::unique_ptr<Testing::ProgramDesk> m_desk;
};

void tst_PageRoom::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    SceneTesting::registerImages();
}

void tst_PageRoom::init()
{
    m_desk = std::make_unique<Testing::ProgramDesk>();
    QVERIFY(m_desk->ready());
}

void tst_PageRoom::cleanup()
{
    m_desk.reset();
    languageCode = 0;
}

void tst_PageRoom::newProjectWithThreeControls(MainWindow &window, int panelType, const QString &pageName)
{
    auto *life = static_cast<MyDatabase *>(window.database());
    life->eSetProtol(Panel_S{panelType, QSize(320, 240)});
    QVERIFY(life->isProjectOpen());
    PageEditWidget *pages = window.pageDock()->pageEditor();
    pages->sPageAdd();
    pages->sPageAdd();
    pages->listWidget()->item(0)->setText(pageName);
    GraphicsScene *page = pages->sceneAtRow(0);
    QCOMPARE(page->pageName(), pageName);
    QVERIFY(dropKind(page, SwitchUI::Type, QPointF(60, 80)));
    QVERIFY(dropKind(page, DimmingUI::Type, QPointF(160, 80)));
    QVERIFY(dropKind(page, CurtainUI::Type, QPointF(260, 80)));
    QCOMPARE(page->itemsList().size(), 3);
    NodeUI *original = firstOfType(page, SwitchUI::Type);
    clickControl(window, original);
    original->sCopy();
    QVERIFY(window.screenWid()->copyList().size() > 1);
}

void tst_PageRoom::paste(GraphicsScene *page, const QPointF &at)
{
    page->setPastePoint(at);
    page->sPasterUI();
}

void tst_PageRoom::fullPageRefusesPasteAndDrop_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("message");

    const QString chinese = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm");
    const QString german = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm");
    const QString english = QStringLiteral("The page \"Living room\" already holds 16 controls, as many as a page can "
                                           "hold.\nDelete a control on it, or put this one on another page.");
    const QString inGerman = QStringLiteral("Die Seite „Wohnzimmer“ enthält bereits 16 Steuerelemente, so viele, wie "
                                            "eine Seite aufnehmen kann.\nLöschen Sie dort ein Steuerelement oder "
                                            "platzieren Sie dieses auf einer anderen Seite.");
    const QString inChinese = QStringLiteral(
        "页面“客厅”已有 16 个控件，已达到一个页面可容纳的上限。\n请删除该页面上的一个控件，或将此控件放到其他页面。");
    for (const int panelType : {50, 0}) {
        const char *family = panelType == 0 ? "KNX" : "RS485";
        for (const char *way : {"paste", "drop"}) {
            QTest::addRow("%s, %s, English", family, way)
                << panelType << way << 0 << QString() << "Living room" << english;
        }
    }
    QTest::newRow("RS485, paste, Chinese") << 50 << "paste" << 1 << chinese << "客厅" << inChinese;
    QTest::newRow("RS485, drop, German") << 50 << "drop" << 2 << german << "Wohnzimmer" << inGerman;
    QTest::newRow("KNX, paste, German") << 0 << "paste" << 2 << german << "Wohnzimmer" << inGerman;
}

// The fault this protects against: sixteen copies of a switch pasted beside a dimming and a
// curtain were saved as nineteen controls, and the next open kept sixteen, losing the dimming
// and the curtain placed first.
void tst_PageRoom::fullPageRefusesPasteAndDrop()
{
    QFETCH(int, panelType);
    QFETCH(QString, way);
    QFETCH(int, language);
    QFETCH(QString, qm);
    QFETCH(QString, pageName);
    QFETCH(QString, message);
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    languageCode = language;

    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    newProjectWithThreeControls(window, panelType, pageName);
    if (QTest::currentTestFailed())
        return;
    GraphicsScene *page = window.pageDock()->pageEditor()->sceneAtRow(0);
    // Pasted onto taken cells too: each copy overlaps the control there, as a paste may.
    for (int i = 0; i < 13; ++i)
        paste(page, QPointF(40 + 20 * (i % 12), 70 + 10 * (i % 15)));
    QCOMPARE(m_desk->messages.shown.size(), 0);
    QCOMPARE(page->itemsList().size(), 16);
    const QStringList held = controlsOn(page);
    QSignalSpy changed(page, &GraphicsScene::eChange);

    if (way == QLatin1String("paste"))
        paste(page, QPointF(200, 150));
    else
        QVERIFY(dropKind(page, SceneUI::Type, QPointF(200, 150)));
    QCOMPARE(m_desk->messages.shown.size(), 1);
    QCOMPARE(m_desk->messages.shown.last().title, QCoreApplication::translate("GraphicsScene", "Warning"));
    QCOMPARE(m_desk->messages.lastText(), message);
    QCOMPARE(controlsOn(page), held);
    QCOMPARE(changed.count(), 0);

    QStringList first;
    QStringList second;
    saveReopenSave(
        window, m_desk->path(QStringLiteral("plan.prj")), m_desk->dialogs, m_desk->messages,
        [&] {
            GraphicsScene *reopened = window.pageDock()->pageEditor()->sceneAtRow(0);
            QVERIFY(reopened);
            QCOMPARE(kindsOn(reopened), QStringList({"switch 14", "dimming 1", "curtain 1"}));
            // Since the refusal only the save has spoken: the open left no control out.
            QCOMPARE(m_desk->messages.shown.size(), 2);
            QCOMPARE(m_desk->messages.shown.last().text,
                     QCoreApplication::translate("MyDatabase", "Database and project files have been saved."));
        },
        &first, &second);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(first == second, qPrintable(Testing::firstDifference(first, second)));
    named<QAction>(window, "action_close")->trigger();
}

// The ways on the refusal names: a control deleted from the full page makes room for the
// next paste, and another page takes the control at once.
void tst_PageRoom::roomMadeOrAnotherPageTakesTheControl()
{
    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    newProjectWithThreeControls(window, 50, QStringLiteral("Hall"));
    if (QTest::currentTestFailed())
        return;
    PageEditWidget *pages = window.pageDock()->pageEditor();
    GraphicsScene *full = pages->sceneAtRow(0);
    for (int i = 0; i < 13; ++i)
        paste(full, QPointF(60, 80));
    QCOMPARE(full->itemsList().size(), 16);
    paste(full, QPointF(60, 80));
    QCOMPARE(m_desk->messages.shown.size(), 1);
    QVERIFY(m_desk->messages.lastText().contains(QLatin1String("\"Hall\"")));

    GraphicsScene *other = pages->sceneAtRow(1);
    paste(other, QPointF(60, 80));
    QVERIFY(dropKind(other, CurtainUI::Type, QPointF(160, 80)));
    QCOMPARE(kindsOn(other), QStringList({"switch 1", "curtain 1"}));

    removeThroughMenu(full, firstOfType(full, DimmingUI::Type));
    QCOMPARE(full->itemsList().size(), 15);
    QVERIFY(dropKind(full, DimmingUI::Type, QPointF(160, 80)));
    QCOMPARE(full->itemsList().size(), 16);
    removeThroughMenu(full, full->itemsList().last());
    paste(full, QPointF(60, 80));
    QCOMPARE(full->itemsList().size(), 16);
    QCOMPARE(m_desk->messages.shown.size(), 1);
    // And full again, the page refuses the next one.
    QVERIFY(dropKind(full, CurtainUI::Type, QPointF(160, 80)));
    QCOMPARE(full->itemsList().size(), 16);
    QCOMPARE(m_desk->messages.shown.size(), 2);
    named<QAction>(window, "action_close")->trigger();
}

QTEST_MAIN(tst_PageRoom)
#include "tst_pageroom.moc"
