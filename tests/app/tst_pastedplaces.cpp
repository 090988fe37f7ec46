// A control copied in a project of one panel model and pasted into a project of another, in
// the real main window: every place it stores lies on the page of the panel it was pasted
// on, its sub-page buttons stand where those of a new control of that model do, and so they
// come back after Save, Close and Open. Pasted into a project of the same model, it keeps the
// places the installer gave it.

#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "items/curtainui.h"
#include "items/dimmingui.h"
#include "project/mydatabase.h"
#include "scene/curtainclose.h"
#include "scene/curtainopen.h"
#include "scene/curtainstop.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "scene/secondscene.h"
#include "named.h"
#include "programdesk.h"

#include <QAction>
#include <QGraphicsView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

using Testing::named;

namespace {

// A place a table stores and the columns of its size.
struct StoredPlace
{
    const char *x;
    const char *y;
    const char *width;
    const char *height;
};

const QList<StoredPlace> knxCurtainPlaces = {
    {"x", "y", "width", "height"},
    {"x_open", "y_open", "width_open", "height_open"},
    {"x_close", "y_close", "width_close", "height_close"},
    {"x_stop", "y_stop", "width_stop", "height_stop"},
};
const QList<StoredPlace> rs485CurtainPlaces = {
    {"x", "y", "width", "heigth"},
    {"open_x", "open_y", "open_width", "open_heigth"},
    {"stop_x", "stop_y", "stop_width", "stop_heigth"},
    {"close_x", "close_y", "close_width", "close_heigth"},
    {"back_x", "back_y", "back_width", "back_heigth"},
};
const QList<StoredPlace> rs485DimmingPlaces = {
    {"x", "y", "width", "heigth"},
    {"absolute_dim_x", "absolute_dim_y", "absolute_width", "absolute_heigth"},
    {"active_dim_up_x", "active_dim_up_y", "active_up_width", "active_up_heigth"},
    {"active_dim_down_x", "active_dim_down_y", "active_down_width", "active_down_heigth"},
    {"back_x", "back_y", "back_width", "back_heigth"},
};

// Every place of every row of the table as "column x,y", and those of them that do not lie
// wholly on a page of the size, with their size (that of the picture, which is no place).
struct StoredPlaces
{
    QStringList all;
    QStringList offPage;
};

StoredPlaces storedPlaces(const QString &database, const QString &table, const QList<StoredPlace> &places,
                          const QSize &page)
{
    StoredPlaces found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("placed"));
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("select * from ") + table, db);
            while (query.next()) {
                for (const StoredPlace &place : places) {
                    const int x = query.value(QLatin1String(place.x)).toInt();
                    const int y = query.value(QLatin1String(place.y)).toInt();
                    const int w = query.value(QLatin1String(place.width)).toInt();
                    const int h = query.value(QLatin1String(place.height)).toInt();
                    const QString text = QStringLiteral("%1 %2,%3").arg(QLatin1String(place.x)).arg(x).arg(y);
                    found.all << text;
                    if (x < 0 || y < 0 || x + w > page.width() || y + h > page.height())
                        found.offPage << text + QStringLiteral(" %1x%2").arg(w).arg(h);
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("placed"));
    return found;
}

// The places of a control's own besides its page place.
QList<QPointF> ownPlaces(NodeUI *item)
{
    if (auto *curtain = qobject_cast<CurtainUI *>(item)) {
        const CurtainPart_S &part = curtain->m_parameter.part;
        return {part.open.pos, part.close.pos, part.stop.pos, part.back.pos};
    }
    const Dimming_S &r = static_cast<DimmingUI *>(item)->m_parameter;
    return {r.absolute.pos, r.up.pos, r.down.pos, r.back.pos};
}

// The buttons of a curtain's sub-page that show and lie partly or wholly beside it.
QStringList buttonsOffSubPage(NodeUI *item)
{
    auto *subPage = qobject_cast<SecondScene *>(item->secondScene());
    if (!subPage)
        return {};
    QStringList off;
    const QList<std::pair<const char *, QGraphicsItem *>> buttons = {
        {"open", subPage->openUI()}, {"close", subPage->closeUI()}, {"stop", subPage->stopUI()}};
    for (const auto &[name, button] : buttons) {
        if (button->isVisible() && !subPage->sceneRect().contains(button->sceneBoundingRect()))
            off << QLatin1String(name);
    }
    return off;
}

NodeUI *createOn(GraphicsScene *page, int type)
{
    const QPointF at(60, 60);
    if (type == CurtainUI::Type)
        return page->create<CurtainUI>(at);
    return page->create<DimmingUI>(at);
}

NodeUI *firstOfType(GraphicsScene *page, int type)
{
    for (NodeUI *item : page->itemsList()) {
        if (item->type() == type)
            return item;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(StoredPlace)
Q_DECLARE_METATYPE(QList<StoredPlace>)

class tst_PastedPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pastedPlacesLieOnThePanel_data();
    void pastedPlacesLieOnThePanel();

private:
    // A new project of the panel with two pages, shown.
    void newProject(MainWindow &window, const Panel_S &panel);
    bool saveAs(MainWindow &window, const QString &name);

    std::unique_ptr<Testing::ProgramDesk> m_desk;
};

void tst_PastedPlaces::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

void tst_PastedPlaces::init()
{
    m_desk = std::make_unique<Testing::ProgramDesk>();
    QVERIFY(m_desk->ready());
}

void tst_PastedPlaces::cleanup()
{
    m_desk.reset();
}

void tst_PastedPlaces::newProject(MainWindow &window, const Panel_S &panel)
{
    static_cast<MyDatabase *>(window.database())->eSetProtol(panel);
    QVERIFY(static_cast<MyDatabase *>(window.database())->isProjectOpen());
    window.pageDock()->pageEditor()->sPageAdd();
    window.pageDock()->pageEditor()->sPageAdd();
}

bool tst_PastedPlaces::saveAs(MainWindow &window, const QString &name)
{
    m_desk->dialogs.results.enqueue(m_desk->path(name + QStringLiteral(".prj")));
    named<QAction>(window, "action_save")->trigger();
    return static_cast<MyDatabase *>(window.database())->isSaved();
}

void tst_PastedPlaces::pastedPlacesLieOnThePanel_data()
{
    QTest::addColumn<Panel_S>("copiedOn");
    QTest::addColumn<Panel_S>("pastedOn");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<StoredPlace>>("places");
    // Whether the sub-page keeps the places the installer gave it on the copied control.
    QTest::addColumn<bool>("keepsPlaces");

    const Panel_S knxSmall{0, QSize(320, 240)};
    const Panel_S knxTall{1, QSize(480, 800)};
    const Panel_S rs485Small{50, QSize(320, 240)};
    const Panel_S rs485Tall{51, QSize(480, 800)};
    const int curtain = CurtainUI::Type;
    const int dimming = DimmingUI::Type;
    QTest::newRow("knx curtain, 480x800 to 320x240")
        << knxTall << knxSmall << curtain << "curtain" << knxCurtainPlaces << false;
    QTest::newRow("rs485 curtain, 480x800 to 320x240")
        << rs485Tall << rs485Small << curtain << "curtain" << rs485CurtainPlaces << false;
    QTest::newRow("rs485 dimming, 480x800 to 320x240")
        << rs485Tall << rs485Small << dimming << "dimming" << rs485DimmingPlaces << false;
    // On the larger page the smaller model's places would fit, but in its corner.
    QTest::newRow("knx curtain, 320x240 to 480x800")
        << knxSmall << knxTall << curtain << "curtain" << knxCurtainPlaces << false;
    QTest::newRow("rs485 dimming, 320x240 to 480x800")
        << rs485Small << rs485Tall << dimming << "dimming" << rs485DimmingPlaces << false;
    QTest::newRow("knx curtain, same model")
        << knxSmall << knxSmall << curtain << "curtain" << knxCurtainPlaces << true;
    QTest::newRow("rs485 curtain, same model")
        << rs485Tall << rs485Tall << curtain << "curtain" << rs485CurtainPlaces << true;
}

void tst_PastedPlaces::pastedPlacesLieOnThePanel()
{
    QFETCH(Panel_S, copiedOn);
    QFETCH(Panel_S, pastedOn);
    QFETCH(int, kind);
    QFETCH(QString, table);
    QFETCH(QList<StoredPlace>, places);
    QFETCH(bool, keepsPlaces);

    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageEditWidget *pages = window.pageDock()->pageEditor();

    // The control as the installer left it on the model it was made for: its sub-page
    // buttons moved within that page.
    newProject(window, copiedOn);
    GraphicsScene *source = pages->sceneAtRow(0);
    NodeUI *copied = createOn(source, kind);
    QVERIFY(copied);
    if (auto *curtain = qobject_cast<CurtainUI *>(copied)) {
        CurtainPart_S &part = curtain->m_parameter.part;
        part.open.pos = QPointF(3, 9);
        part.close.pos = QPointF(copiedOn.panel_size.width() - 130, 9);
        part.stop.pos = QPointF(120, copiedOn.panel_size.height() - 130);
    } else {
        Dimming_S &r = static_cast<DimmingUI *>(copied)->m_parameter;
        r.up.pos = QPoint(copiedOn.panel_size.width() - 70, copiedOn.panel_size.height() - 70);
        r.down.pos = QPoint(6, copiedOn.panel_size.height() - 70);
    }
    const QList<QPointF> givenPlaces = ownPlaces(copied);
    QGraphicsView *view = window.screenWid()->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(copied->sceneBoundingRect().center()));
    copied->sCopy();
    named<QAction>(window, "action_close")->trigger();
    QVERIFY(!life->isProjectOpen());

    newProject(window, pastedOn);
    GraphicsScene *target = pages->sceneAtRow(0);
    target->setPastePoint(QPointF(60, 60));
    target->sPasterUI();
    NodeUI *pasted = firstOfType(target, kind);
    QVERIFY(pasted);
    // A new control of the model, for the places it gets.
    NodeUI *fresh = createOn(pages->sceneAtRow(1), kind);
    QVERIFY(fresh);
    const QList<QPointF> placed = ownPlaces(pasted);
    if (keepsPlaces)
        QCOMPARE(placed, givenPlaces);
    else
        QCOMPARE(placed, ownPlaces(fresh));
    QCOMPARE(buttonsOffSubPage(pasted), QStringList());

    QVERIFY(saveAs(window, QStringLiteral("pasted")));
    const QString database = m_desk->path(QStringLiteral("pasted/panel.db"));
    const StoredPlaces saved = storedPlaces(database, table, places, pastedOn.panel_size);
    QCOMPARE(saved.all.size(), 2 * places.size());
    QCOMPARE(saved.offPage, QStringList());

    named<QAction>(window, "action_close")->trigger();
    m_desk->dialogs.results.enqueue(m_desk->path(QStringLiteral("pasted.prj")));
    named<QAction>(window, "action_open")->trigger();
    QVERIFY2(life->isProjectOpen(), qPrintable(m_desk->messages.lastText()));
    NodeUI *reopened = firstOfType(pages->sceneAtRow(0), kind);
    QVERIFY(reopened);
    QCOMPARE(ownPlaces(reopened), placed);
    QCOMPARE(buttonsOffSubPage(reopened), QStringList());
    life->sSaveProject();
    QVERIFY(life->isSaved());
    QCOMPARE(storedPlaces(database, table, places, pastedOn.panel_size).all, saved.all);
}

QTEST_MAIN(tst_PastedPlaces)
#include "tst_pastedplaces.moc"
