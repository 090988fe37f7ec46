// A control copied in a project of one panel model and pasted into a project of another, in
// the real main window: every place it stores lies on the page of the panel it was pasted
// on, below the page's header, its sub-page buttons stand where those of a new control of
// that model do, it shows and stores that model's pictures, and so it comes back after Save,
// Close and Open and saves again what it saved first. Pasted into a project of the same
// model, it keeps the places the installer gave it.

#include "windowcontrols.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "scene/curtainbackui.h"
#include "project/mydatabase.h"
#include "scene/curtainclose.h"
#include "scene/curtainopen.h"
#include "scene/curtainstop.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "scene/secondscene.h"
#include "named.h"
#include "programdesk.h"
#include "readerprobe.h"

#include <QAction>
#include <QGraphicsView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

using Testing::named;
using namespace WindowControls;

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
const QList<StoredPlace> knxButtonPlaces = {
    {"x", "y", "width", "height"},
};
const QList<StoredPlace> rs485ButtonPlaces = {
    {"x", "y", "width", "heigth"},
};
const QList<StoredPlace> rs485DimmingPlaces = {
    {"x", "y", "width", "heigth"},
    {"absolute_dim_x", "absolute_dim_y", "absolute_width", "absolute_heigth"},
    {"active_dim_up_x", "active_dim_up_y", "active_up_width", "active_up_heigth"},
    {"active_dim_down_x", "active_dim_down_y", "active_down_width", "active_down_heigth"},
    {"back_x", "back_y", "back_width", "back_heigth"},
};

// Every place of every row of the table as "column x,y", and those of them that do not lie
// wholly in the page's part page, with their size (that of the picture, which is no place);
// the sizes of each row as "column WxH".
struct StoredPlaces
{
    QStringList all;
    QStringList offPage;
    QList<QStringList> sizes;
};

// The part of a page of the current panel model that controls may take: all of it below the
// header, where the panel draws the page's title and clock.
QRect pageBelowHeader(const Panel_S &panel)
{
    const int header = PanelParameter::instance()->headerHeight();
    return QRect(0, header, panel.panel_size.width(), panel.panel_size.height() - header);
}

StoredPlaces storedPlaces(const QString &database, const QString &table, const QList<StoredPlace> &places,
                          const QRect &page)
{
    StoredPlaces found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("placed"));
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("select * from ") + table, db);
            while (query.next()) {
                QStringList sizes;
                for (const StoredPlace &place : places) {
                    const int x = query.value(QLatin1String(place.x)).toInt();
                    const int y = query.value(QLatin1String(place.y)).toInt();
                    const int w = query.value(QLatin1String(place.width)).toInt();
                    const int h = query.value(QLatin1String(place.height)).toInt();
                    const QString text = QStringLiteral("%1 %2,%3").arg(QLatin1String(place.x)).arg(x).arg(y);
                    found.all << text;
                    sizes << QStringLiteral("%1 %2x%3").arg(QLatin1String(place.width)).arg(w).arg(h);
                    if (x < page.left() || y < page.top() || x + w > page.x() + page.width()
                        || y + h > page.y() + page.height())
                        found.offPage << text + QStringLiteral(" %1x%2").arg(w).arg(h);
                }
                found.sizes << sizes;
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

// The image set of the kind's icons in the catalogue.
QString imageSet(int type)
{
    switch (type) {
    case CurtainUI::Type: return QStringLiteral("curtain");
    case DimmingUI::Type: return QStringLiteral("dimming");
    default: return QStringLiteral("customize");
    }
}

// Gives the control picture 2 of its kind on the current model, as the icon picker and the
// setting dialog's OK do; a curtain's sub-page buttons take the pictures of the icon's set.
void takePicture(NodeUI *item)
{
    const QString icon = PanelParameter::instance()->imagePath(imageSet(item->type()), 2);
    if (auto *curtain = qobject_cast<CurtainUI *>(item))
        curtain->m_parameter.base.icon = icon;
    else if (auto *dimming = qobject_cast<DimmingUI *>(item))
        dimming->m_parameter.icon = icon;
    else
        static_cast<CustomUI *>(item)->m_parameter.icon = icon;
    item->itemClickedUpdate();
}

// The pictures a control shows, with their sizes: its icon, and a curtain's sub-page
// buttons as the sub-page draws them.
QStringList shownPictures(NodeUI *item)
{
    const auto entry = [](const QString &path, const QSizeF &size) {
        return QStringLiteral("%1 %2x%3").arg(path).arg(size.width()).arg(size.height());
    };
    QStringList shown = {entry(item->imagePath(), item->pictureSize())};
    if (auto *subPage = qobject_cast<SecondScene *>(item->secondScene())) {
        const CurtainPart_S &part = static_cast<CurtainUI *>(item)->m_parameter.part;
        shown << entry(part.open.image, subPage->openUI()->boundingRect().size())
              << entry(part.close.image, subPage->closeUI()->boundingRect().size())
              << entry(part.stop.image, subPage->stopUI()->boundingRect().size())
              << entry(part.back.image, subPage->backUI()->boundingRect().size());
    }
    return shown;
}

// The buttons of a curtain's sub-page, the back button among them, that show over another.
QStringList overlappingButtons(NodeUI *item)
{
    auto *subPage = qobject_cast<SecondScene *>(item->secondScene());
    if (!subPage)
        return {};
    const QList<std::pair<const char *, QGraphicsItem *>> buttons = {{"open", subPage->openUI()},
                                                                     {"close", subPage->closeUI()},
                                                                     {"stop", subPage->stopUI()},
                                                                     {"back", subPage->backUI()}};
    QStringList overlapping;
    for (int i = 0; i < buttons.size(); ++i) {
        for (int j = i + 1; j < buttons.size(); ++j) {
            QGraphicsItem *one = buttons.at(i).second;
            QGraphicsItem *other = buttons.at(j).second;
            if (one->isVisible() && other->isVisible()
                && one->sceneBoundingRect().intersects(other->sceneBoundingRect()))
                overlapping << QStringLiteral("%1/%2").arg(QLatin1String(buttons.at(i).first),
                                                           QLatin1String(buttons.at(j).first));
        }
    }
    return overlapping;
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
    void pastedControlShowsAndSavesTheModelsPictures_data();
    void pastedControlShowsAndSavesTheModelsPictures();

private:
    // A new project of the panel with two pages, shown.
    void newProject(MainWindow &window, const Panel_S &panel);
    bool saveAs(MainWindow &window, const QString &name);
    // Copies control, closes its project and pastes it on the first page of a new project of
    // the panel pastedOn; the control pasted.
    NodeUI *pastedOnAnother(MainWindow &window, NodeUI *control, const Panel_S &pastedOn);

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

NodeUI *tst_PastedPlaces::pastedOnAnother(MainWindow &window, NodeUI *control, const Panel_S &pastedOn)
{
    const int kind = control->type();
    clickControl(window, control);
    control->sCopy();
    named<QAction>(window, "action_close")->trigger();
    if (static_cast<MyDatabase *>(window.database())->isProjectOpen())
        return nullptr;
    newProject(window, pastedOn);
    GraphicsScene *target = window.pageDock()->pageEditor()->sceneAtRow(0);
    target->setPastePoint(QPointF(60, 60));
    target->sPasterUI();
    return firstOfType(target, kind);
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
    NodeUI *pasted = pastedOnAnother(window, copied, pastedOn);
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
    const QRect page(QPoint(0, 0), pastedOn.panel_size);
    const StoredPlaces saved = storedPlaces(database, table, places, page);
    QCOMPARE(saved.all.size(), 2 * places.size());
    QVERIFY2(saved.offPage.isEmpty(), qPrintable(saved.offPage.join(QStringLiteral(", "))));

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
    QCOMPARE(storedPlaces(database, table, places, page).all, saved.all);
}

void tst_PastedPlaces::pastedControlShowsAndSavesTheModelsPictures_data()
{
    QTest::addColumn<Panel_S>("copiedOn");
    QTest::addColumn<Panel_S>("pastedOn");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<StoredPlace>>("places");

    const Panel_S knxSmall{0, QSize(320, 240)};
    const Panel_S knxTall{1, QSize(480, 800)};
    const Panel_S knxWide{2, QSize(800, 480)};
    const Panel_S rs485Small{50, QSize(320, 240)};
    const Panel_S rs485Tall{51, QSize(480, 800)};
    const int curtain = CurtainUI::Type;
    const int dimming = DimmingUI::Type;
    const int custom = CustomUI::Type;
    QTest::newRow("knx curtain, 480x800 to 320x240") << knxTall << knxSmall << curtain << "curtain" << knxCurtainPlaces;
    QTest::newRow("knx curtain, 320x240 to 800x480") << knxSmall << knxWide << curtain << "curtain" << knxCurtainPlaces;
    QTest::newRow("knx curtain, 800x480 to 480x800") << knxWide << knxTall << curtain << "curtain" << knxCurtainPlaces;
    QTest::newRow("rs485 curtain, 480x800 to 320x240")
        << rs485Tall << rs485Small << curtain << "curtain" << rs485CurtainPlaces;
    QTest::newRow("rs485 curtain, 320x240 to 480x800")
        << rs485Small << rs485Tall << curtain << "curtain" << rs485CurtainPlaces;
    QTest::newRow("knx dimming, 480x800 to 320x240") << knxTall << knxSmall << dimming << "light" << knxButtonPlaces;
    QTest::newRow("knx dimming, 320x240 to 800x480") << knxSmall << knxWide << dimming << "light" << knxButtonPlaces;
    QTest::newRow("rs485 dimming, 480x800 to 320x240")
        << rs485Tall << rs485Small << dimming << "dimming" << rs485DimmingPlaces;
    QTest::newRow("rs485 dimming, 320x240 to 480x800")
        << rs485Small << rs485Tall << dimming << "dimming" << rs485DimmingPlaces;
    QTest::newRow("knx custom, 800x480 to 320x240") << knxWide << knxSmall << custom << "customize" << knxButtonPlaces;
    QTest::newRow("knx custom, 320x240 to 480x800") << knxSmall << knxTall << custom << "customize" << knxButtonPlaces;
    QTest::newRow("rs485 custom, 480x800 to 320x240")
        << rs485Tall << rs485Small << custom << "customize" << rs485ButtonPlaces;
}

// A control pasted from another model shows the pictures of the same icons that a control
// made on this model with that icon shows, at this model's sizes, its sub-page buttons clear
// of each other; its save stores them so, and a new control beside it, on the page below the
// header, and the save after Close and Open writes every row the first one did.
void tst_PastedPlaces::pastedControlShowsAndSavesTheModelsPictures()
{
    QFETCH(Panel_S, copiedOn);
    QFETCH(Panel_S, pastedOn);
    QFETCH(int, kind);
    QFETCH(QString, table);
    QFETCH(QList<StoredPlace>, places);

    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageEditWidget *pages = window.pageDock()->pageEditor();

    newProject(window, copiedOn);
    NodeUI *copied = createOn(pages->sceneAtRow(0), kind);
    QVERIFY(copied);
    takePicture(copied);
    const QStringList copiedPictures = shownPictures(copied);
    NodeUI *pasted = pastedOnAnother(window, copied, pastedOn);
    QVERIFY(pasted);
    NodeUI *made = createOn(pages->sceneAtRow(1), kind);
    QVERIFY(made);
    takePicture(made);
    const QStringList pictures = shownPictures(pasted);
    QCOMPARE(pictures, shownPictures(made));
    QVERIFY(pictures != copiedPictures);
    QCOMPARE(overlappingButtons(pasted), QStringList());

    QVERIFY(saveAs(window, QStringLiteral("pasted")));
    const QString folder = m_desk->path(QStringLiteral("pasted"));
    const QStringList firstSave = savedContent(folder);
    const StoredPlaces saved =
        storedPlaces(folder + QStringLiteral("/panel.db"), table, places, pageBelowHeader(pastedOn));
    QVERIFY2(saved.offPage.isEmpty(), qPrintable(saved.offPage.join(QStringLiteral(", "))));
    QCOMPARE(saved.sizes.size(), 2);
    QCOMPARE(saved.sizes.first(), saved.sizes.last());

    named<QAction>(window, "action_close")->trigger();
    m_desk->dialogs.results.enqueue(m_desk->path(QStringLiteral("pasted.prj")));
    named<QAction>(window, "action_open")->trigger();
    QVERIFY2(life->isProjectOpen(), qPrintable(m_desk->messages.lastText()));
    NodeUI *reopened = firstOfType(pages->sceneAtRow(0), kind);
    QVERIFY(reopened);
    QCOMPARE(shownPictures(reopened), pictures);
    life->sSaveProject();
    QVERIFY(life->isSaved());
    const QStringList secondSave = savedContent(folder);
    QVERIFY2(firstSave == secondSave, qPrintable(Testing::firstDifference(firstSave, secondSave)));
}

QTEST_MAIN(tst_PastedPlaces)
#include "tst_pastedplaces.moc"
