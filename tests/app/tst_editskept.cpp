// Edits made in the real main window as the installer makes them reach what a save writes,
// and a click that edits nothing changes nothing: a time typed in the time switch without
// "update", a value typed into the next row of the property tree after a double-click, and a
// press on a control or a sub-page button that twitched by a pixel.

#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/viewdockwidget.h"
#include "fields/fieldcheck.h"
#include "fields/fieldmark.h"
#include "general/generalconfig.h"
#include "items/curtainui.h"
#include "items/switchui.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/panelparameter.h"
#include "project/mydatabase.h"
#include "scene/curtainclose.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "scene/secondscene.h"
#include "timing/timeswitchsetwidget.h"
#include "timing/timeswitchwidget.h"
#include "tree/viewtree.h"
#include "named.h"
#include "programdesk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

using Testing::named;

namespace {

template<class Window>
Window *shownWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(top); window && window->isVisible())
            return window;
    }
    return nullptr;
}

QTreeWidgetItem *rowLabelled(QTreeWidget *tree, const QString &label)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == label)
            return *it;
    }
    return nullptr;
}

// A double-click as a desktop delivers it: press and release, the event loop running between
// the two clicks, then the second press as a double-click and its release.
void doubleClick(QWidget *widget, const QPoint &point)
{
    const auto send = [widget, point](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(point), widget->mapToGlobal(QPointF(point)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    QCoreApplication::processEvents();
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// A double-click on the value of a row of the tree.
void doubleClickValue(QTreeWidget *tree, QTreeWidgetItem *row)
{
    doubleClick(tree->viewport(),
                QPoint(tree->header()->sectionViewportPosition(1) + tree->header()->sectionSize(1) / 2,
                       tree->visualItemRect(row).center().y()));
}

QLineEdit *valueEditor(QTreeWidget *tree, QTreeWidgetItem *row)
{
    return row ? qobject_cast<QLineEdit *>(tree->itemWidget(row, 1)) : nullptr;
}

} // namespace

class tst_EditsKept : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void timeTypedWithoutUpdateIsSaved();
    void screenButtonValueAtTheTopOfANewLengthIsSaved_data();
    void screenButtonValueAtTheTopOfANewLengthIsSaved();
    void nextRowAfterAnEditOpensItsEditor();
    void twitchIsAClickADragMoves_data();
    void twitchIsAClickADragMoves();

private:
    QString path(const QString &name) const { return m_desk->path(name); }
    // A new KNX project of the first model with one page, shown.
    void startProject(MainWindow &window);
    // Saves the project as plan.prj; true when it was saved.
    bool save(MainWindow &window);

    std::unique_ptr<Testing::ProgramDesk> m_desk;
};

void tst_EditsKept::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

void tst_EditsKept::init()
{
    m_desk = std::make_unique<Testing::ProgramDesk>();
    QVERIFY(m_desk->ready());
}

void tst_EditsKept::cleanup()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<MainWindow *>(top))
            top->close();
    }
    m_desk.reset();
}

void tst_EditsKept::startProject(MainWindow &window)
{
    window.show();
    named<QMenu>(window, "menu_new_project")->actions().first()->trigger();
    QVERIFY(static_cast<MyDatabase *>(window.database())->isProjectOpen());
    window.pageDock()->pageEditor()->sPageAdd();
}

bool tst_EditsKept::save(MainWindow &window)
{
    m_desk->dialogs.results.enqueue(path("plan.prj"));
    named<QAction>(window, "action_save")->trigger();
    return !m_desk->messages.shown.isEmpty() && m_desk->messages.shown.last().title == QLatin1String("Saved");
}

// General settings > Time switch: the time selected, another one typed, OK without "update",
// OK, Save: the panel sends at the typed time.
void tst_EditsKept::timeTypedWithoutUpdateIsSaved()
{
    MainWindow window(nullptr, new MyDatabase, QStringLiteral(PANELCONFIG_BIN_DIR));
    startProject(window);
    General_S &general = window.dataHandler()->generalParameter()->m_general_s;
    general.timeswitch.switch_mode = 0;
    general.timeswitch.entry_list = {
        TimeswitchEntry_S{1, QStringLiteral("07:30"), QStringLiteral("Light on"), QStringLiteral("1/2/3"), 0, 1, 1}};

    named<QAction>(window, "action_general")->trigger();
    auto *settings = shownWindow<GeneralConfig>();
    QVERIFY(settings);
    auto *page = settings->findChild<TimeswitchSetWidget *>();
    QVERIFY(page);
    if (auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget()))
        stack->setCurrentWidget(page);
    page->sSettingPageShow();
    auto *plan = shownWindow<TimeSwitchWidget>();
    QVERIFY(plan);
    named<QTabWidget>(*plan, "tabWidget_week_mode")->setCurrentIndex(1);
    named<QListWidget>(*plan, "listWidget_mon")->setCurrentRow(0);
    auto *time = named<QTimeEdit>(*plan, "timeEdit");
    QCOMPARE(time->time(), QTime(7, 30));
    time->setFocus();
    time->selectAll();
    QTest::keyClicks(time, QStringLiteral("08:00"));
    named<QPushButton>(*plan, "pushButton_ok")->click();
    QVERIFY(!plan->isVisible());

    QPushButton *ok = nullptr;
    for (QPushButton *button : settings->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("OK") && button->isVisible())
            ok = button;
    }
    QVERIFY(ok);
    ok->click();
    QVERIFY(!settings->isVisible());
    QVERIFY(save(window));

    QStringList sent;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("written"));
        db.setDatabaseName(path("plan/panel.db"));
        QVERIFY(db.open());
        QSqlQuery query(QStringLiteral("select send_day, send_time, name from time_switch_list"), db);
        while (query.next())
            sent << QStringLiteral("%1 %2 %3")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toString(), query.value(2).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("written"));
    QCOMPARE(sent, QStringList{"1 08:00 Light on"});
}

void tst_EditsKept::screenButtonValueAtTheTopOfANewLengthIsSaved_data()
{
    QTest::addColumn<QString>("narrow");
    QTest::addColumn<QString>("top");
    QTest::newRow("2 Byte to 1 Bit") << "1 Bit"
                                     << "1";
    QTest::newRow("2 Byte to 1 Byte") << "1 Byte"
                                      << "255";
}

// General settings > Common settings, screen button 1: length "2 Byte", value 60000, then a
// length that cannot send it: 60000 stays, framed. The top of the new range typed and OK:
// the project is marked changed, Ctrl+S saves the length with the value shown, and the
// window opened again shows that value unframed.
void tst_EditsKept::screenButtonValueAtTheTopOfANewLengthIsSaved()
{
    QFETCH(QString, narrow);
    QFETCH(QString, top);
    MainWindow window(nullptr, new MyDatabase, QStringLiteral(PANELCONFIG_BIN_DIR));
    startProject(window);
    QVERIFY(save(window));
    auto *db = static_cast<MyDatabase *>(window.database());
    QVERIFY(db->isSaved());

    const auto openSettings = [&window] {
        named<QAction>(window, "action_general")->trigger();
        GeneralConfig *settings = shownWindow<GeneralConfig>();
        if (settings) {
            QApplication::setActiveWindow(settings);
            Fields::reveal(named<QSpinBox>(*settings, "spinBox_screenBtn1_value"));
        }
        return settings;
    };
    GeneralConfig *settings = openSettings();
    QVERIFY(settings);
    auto *length = named<QComboBox>(*settings, "comboBox_screenBtn1_length");
    auto *value = named<QSpinBox>(*settings, "spinBox_screenBtn1_value");
    const auto choose = [length](const QString &text) {
        length->setFocus();
        length->setCurrentIndex(length->findText(text));
    };
    const auto typeValue = [value](const QString &keys) {
        value->setFocus();
        value->selectAll();
        QTest::keyClick(value, Qt::Key_Delete);
        QTest::keyClicks(value, keys);
    };
    choose(QStringLiteral("2 Byte"));
    typeValue(QStringLiteral("60000"));
    choose(narrow);
    const int narrowCode = length->currentIndex();
    QVERIFY(narrowCode >= 0);
    QCOMPARE(value->text(), QStringLiteral("60000"));
    QVERIFY(FieldMark::isSet(value));

    typeValue(top);
    QTest::mouseClick(settings->okButton(), Qt::LeftButton);
    QVERIFY(!settings->isVisible());
    QVERIFY(!db->isSaved());
    m_desk->messages.shown.clear();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_desk->messages.shown.size(), 1);
    QCOMPARE(m_desk->messages.shown.last().title, QStringLiteral("Saved"));

    QList<int> stored;
    {
        QSqlDatabase written = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("written"));
        written.setDatabaseName(path("plan/panel.db"));
        QVERIFY(written.open());
        QSqlQuery query(QStringLiteral("select screenBtn1_length, screenBtn1_value from general"), written);
        while (query.next())
            stored << query.value(0).toInt() << query.value(1).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("written"));
    QCOMPARE(stored, (QList<int>{narrowCode, top.toInt()}));

    settings = openSettings();
    QVERIFY(settings);
    value = named<QSpinBox>(*settings, "spinBox_screenBtn1_value");
    QCOMPARE(value->text(), top);
    QVERIFY(!FieldMark::isSet(value));
}

// After a value typed into one row of the property tree, a double-click on the next row
// opens that row's editor, and what is typed there is stored.
void tst_EditsKept::nextRowAfterAnEditOpensItsEditor()
{
    MainWindow window(nullptr, new MyDatabase, QStringLiteral(PANELCONFIG_BIN_DIR));
    startProject(window);
    auto *light = window.pageDock()->pageEditor()->sceneAtRow(0)->create<SwitchUI>(QPointF(60, 60));
    QVERIFY(light);
    QGraphicsView *view = window.screenWid()->view();
    const QPoint at = view->mapFromScene(light->sceneBoundingRect().center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ViewTree *tree = window.viewDock()->viewTree();
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(light));

    QTreeWidgetItem *first = rowLabelled(tree, QStringLiteral("switch addr."));
    doubleClickValue(tree, first);
    QLineEdit *edit = valueEditor(tree, first);
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("1/1/1"));

    QTreeWidgetItem *next = rowLabelled(tree, QStringLiteral("status addr."));
    doubleClickValue(tree, next);
    QCoreApplication::processEvents();
    next = rowLabelled(tree, QStringLiteral("status addr."));
    edit = valueEditor(tree, next);
    QVERIFY2(edit, "no editor opened on the next row");
    QTest::keyClicks(edit, QStringLiteral("4/4/4"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();

    const Page_S pages = window.pageDock()->collectPages();
    QCOMPARE(pages.switch_l.size(), 1);
    QCOMPARE(pages.switch_l.first().node.knx.addr_write, QStringLiteral("1/1/1"));
    QCOMPARE(pages.switch_l.first().node.knx.addr_read, QStringLiteral("4/4/4"));
    QCOMPARE(rowLabelled(tree, QStringLiteral("status addr."))->text(1), QStringLiteral("4/4/4"));
}

// A press on a control of a page or on a button of a curtain's sub-page, moved by a pixel
// before the release, is a click: the item stays, the project stays saved. A move past the
// platform's drag distance still drags.
void tst_EditsKept::twitchIsAClickADragMoves_data()
{
    QTest::addColumn<bool>("onSubPage");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<bool>("moves");

    const QPoint drag(QApplication::startDragDistance() + 20, 0);
    QTest::newRow("control on a page, twitch") << false << QPoint(1, 1) << false;
    QTest::newRow("control on a page, drag") << false << drag << true;
    QTest::newRow("sub-page button, twitch") << true << QPoint(1, 1) << false;
    QTest::newRow("sub-page button, drag") << true << drag << true;
}

void tst_EditsKept::twitchIsAClickADragMoves()
{
    QFETCH(bool, onSubPage);
    QFETCH(QPoint, moved);
    QFETCH(bool, moves);

    MainWindow window(nullptr, new MyDatabase, QStringLiteral(PANELCONFIG_BIN_DIR));
    startProject(window);
    auto *curtain = window.pageDock()->pageEditor()->sceneAtRow(0)->create<CurtainUI>(QPointF(60, 60));
    QVERIFY(curtain);
    QGraphicsView *view = window.screenWid()->view();
    QGraphicsItem *item = curtain;
    if (onSubPage) {
        doubleClick(view->viewport(), view->mapFromScene(curtain->sceneBoundingRect().center()));
        auto *subPage = qobject_cast<SecondScene *>(view->scene());
        QVERIFY(subPage);
        item = subPage->closeUI();
    } else {
        // A control made here holds its place in its record from its first click on.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(curtain->sceneBoundingRect().center()));
    }
    QVERIFY(save(window));
    const QString savedTitle = window.canvasWindow()->windowTitle();
    QVERIFY(!savedTitle.endsWith(QLatin1String(" *")));

    const QPointF before = item->pos();
    const Curtain_S record = curtain->m_parameter;
    const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(view->viewport(), at + moved);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + moved);
    QCoreApplication::processEvents();

    if (moves) {
        QVERIFY(item->pos() != before);
        return;
    }
    QCOMPARE(item->pos(), before);
    QCOMPARE(curtain->m_parameter.part, record.part);
    QCOMPARE(window.canvasWindow()->windowTitle(), savedTitle);
    QVERIFY(static_cast<MyDatabase *>(window.database())->isSaved());
}

QTEST_MAIN(tst_EditsKept)
#include "tst_editskept.moc"
