// A row of the property tree holding a text it refuses, in the real main window: whatever asks
// for something else meanwhile (a click on the page, a right-click that would open a menu, a
// key that ends the edit in a row Tab moved to) is refused with why and how to go on, and the
// text stays in its row.

#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/viewdockwidget.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "project/mydatabase.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "tree/viewtree.h"
#include "named.h"
#include "programdesk.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

using Testing::named;

namespace {

const QString GoOn = QStringLiteral("To go on, put the value right, or press Escape in the row to give up the typed "
                                    "value.");

QTreeWidgetItem *rowLabelled(QTreeWidget *tree, const QString &label)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == label)
            return *it;
    }
    return nullptr;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Messages shown as the desktop shows them: each box runs an event loop of its own while it
// is up, and what waits for the event loop (the activation a closed menu took) runs under it.
class ModalMessages : public Testing::ScriptedMessages
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        settle();
        ScriptedMessages::information(parent, title, text);
    }
};

// A new project of the first model with a page holding a switch and a scene, in the window
// shown and active; the tree shows the switch.
struct Page
{
    MainWindow window{nullptr, new MyDatabase, QStringLiteral(PANELCONFIG_BIN_DIR)};
    GraphicsScene *page = nullptr;
    SwitchUI *light = nullptr;
    SceneUI *evening = nullptr;

    Page()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return;
        named<QMenu>(window, "menu_new_project")->actions().first()->trigger();
        window.pageDock()->pageEditor()->sPageAdd();
        page = window.pageDock()->pageEditor()->sceneAtRow(0);
        evening = page->create<SceneUI>(QPointF(160, 60));
        light = page->create<SwitchUI>(QPointF(60, 60));
        // The first click puts a control into its cell of the layout.
        click(Qt::LeftButton, placeOf(evening));
        click(Qt::LeftButton, placeOf(light));
    }

    ViewTree *tree() const { return window.viewDock()->viewTree(); }
    QGraphicsView *view() const { return window.screenWid()->view(); }
    QPoint placeOf(const QGraphicsItem *item) const { return view()->mapFromScene(item->sceneBoundingRect().center()); }

    // The page where no control stands.
    QPoint emptyPlace() const
    {
        const QRectF shown = page->sceneRect();
        for (const QPointF &at : {shown.bottomRight() - QPointF(8, 8), shown.bottomLeft() + QPointF(8, -8),
                                  shown.center() + QPointF(0, shown.height() / 4)}) {
            if (!page->itemAt(at, QTransform()))
                return view()->mapFromScene(at);
        }
        return QPoint(-1, -1);
    }

    // A click through the view, as the installer's mouse gives it. The right button opens its
    // menu once released, as on Windows. True when the menu was still open once what the
    // click left for the event loop had run.
    bool click(Qt::MouseButton button, const QPoint &at)
    {
        QWidget *viewport = view()->viewport();
        QTest::mouseMove(viewport, at);
        QTest::mouseClick(viewport, button, {}, at);
        if (button != Qt::RightButton)
            return false;
        bool menuOpen = false;
        // Runs in the menu's own event loop, after what the click left for the event loop.
        QMetaObject::invokeMethod(
            viewport,
            [&menuOpen] {
                if (QWidget *menu = QApplication::activePopupWidget()) {
                    menuOpen = true;
                    menu->close();
                }
            },
            Qt::QueuedConnection);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menu);
        QCoreApplication::processEvents();
        // A desktop leaves the window active under its menu; the offscreen platform gives the
        // activation to the menu and takes it away with it.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window did not get the activation back");
        return menuOpen;
    }

    // Opens the row's editor and types over its value; the editor stays open with the focus.
    QLineEdit *typeInto(const QString &label, const QString &text) const
    {
        QTreeWidgetItem *row = rowLabelled(tree(), label);
        if (!row)
            return nullptr;
        tree()->setCurrentItem(row, 1);
        tree()->editItem(row, 1);
        auto *edit = qobject_cast<QLineEdit *>(tree()->itemWidget(row, 1));
        if (!edit)
            return nullptr;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        return edit;
    }
};

} // namespace

class tst_RefusedRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyClickOnThePageSaysWhyAndHowToGoOn_data();
    void everyClickOnThePageSaysWhyAndHowToGoOn();
    void keyInARowReachedWithTabSaysWhyAndHowToGoOn_data();
    void keyInARowReachedWithTabSaysWhyAndHowToGoOn();

private:
    std::unique_ptr<Testing::ProgramDesk> m_desk;
};

void tst_RefusedRow::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

void tst_RefusedRow::init()
{
    m_desk = std::make_unique<Testing::ProgramDesk>();
    QVERIFY(m_desk->ready());
}

void tst_RefusedRow::cleanup()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<MainWindow *>(top))
            top->close();
    }
    m_desk.reset();
}

void tst_RefusedRow::everyClickOnThePageSaysWhyAndHowToGoOn_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("where");
    for (const char *where : {"another control", "its own control", "an empty place"}) {
        QTest::addRow("click on %s", where) << int(Qt::LeftButton) << where;
        QTest::addRow("right-click on %s", where) << int(Qt::RightButton) << where;
    }
}

// Each click on the page while the switch's address row holds a text it refuses is refused
// with the field, the text, why and how to go on; the first one ends the edit, the second
// comes after the message gave the row its focus back. A right-click opens no menu beside
// the message. The text stays in its row, the tree on the switch, the record as it was.
void tst_RefusedRow::everyClickOnThePageSaysWhyAndHowToGoOn()
{
    QFETCH(int, button);
    QFETCH(QString, where);
    Page shown;
    QVERIFY(shown.light && shown.evening);
    ViewTree *tree = shown.tree();
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(shown.light));
    QPointer<QLineEdit> edit = shown.typeInto(QStringLiteral("switch addr."), QStringLiteral("1,2/9"));
    QVERIFY(edit);
    QVERIFY(edit->hasFocus());
    QPoint at = shown.emptyPlace();
    if (where == "another control")
        at = shown.placeOf(shown.evening);
    else if (where == "its own control")
        at = shown.placeOf(shown.light);
    QVERIFY(shown.view()->viewport()->rect().contains(at));
    ModalMessages messages;
    for (int click = 1; click <= 2; ++click) {
        const bool menuOpen = shown.click(Qt::MouseButton(button), at);
        settle();

        QCOMPARE(messages.shown.size(), click);
        const QString text = messages.lastText();
        QVERIFY2(text.startsWith(QStringLiteral("\"switch addr.\": \"1,2/9\" is not a group address.")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\n\n") + GoOn), qPrintable(text));
        QVERIFY(!menuOpen);
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("1,2/9"));
        QVERIFY(edit->hasFocus());
        QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(shown.light));
        QCOMPARE(shown.light->m_parameter.knx.addr_write, QString());
    }

    // The way on it names: Escape gives the text up, and the page answers clicks again.
    QTest::keyClick(edit, Qt::Key_Escape);
    settle();
    QVERIFY(!edit || !edit->isVisible());
    shown.click(Qt::LeftButton, shown.placeOf(shown.evening));
    settle();
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(shown.evening));
    QCOMPARE(shown.light->m_parameter.knx.addr_write, QString());
}

void tst_RefusedRow::keyInARowReachedWithTabSaysWhyAndHowToGoOn_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

// Tab takes the switch's address and moves to the status address, whose editor opens while the
// rows are built anew for the address taken. A key that ends the edit of a text refused there
// is refused as in a row opened by a double-click: why, and how to go on; the text stays, and
// once put right, Return takes it.
void tst_RefusedRow::keyInARowReachedWithTabSaysWhyAndHowToGoOn()
{
    QFETCH(int, key);
    Page shown;
    QVERIFY(shown.light);
    ViewTree *tree = shown.tree();
    QLineEdit *first = shown.typeInto(QStringLiteral("switch addr."), QStringLiteral("1/1/1"));
    QVERIFY(first);
    QTest::keyClick(first, Qt::Key_Tab);
    settle();
    QCOMPARE(shown.light->m_parameter.knx.addr_write, QStringLiteral("1/1/1"));
    QTreeWidgetItem *status = rowLabelled(tree, QStringLiteral("status addr."));
    QVERIFY(status);
    QCOMPARE(tree->currentItem(), status);
    QPointer<QLineEdit> edit = qobject_cast<QLineEdit *>(tree->itemWidget(status, 1));
    QVERIFY2(edit, "Tab opened no editor on the next row");
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("1,2/9"));
    Testing::ScriptedMessages &messages = m_desk->messages;
    messages.shown.clear();

    QTest::keyClick(edit, Qt::Key(key));
    settle();
    QCOMPARE(messages.shown.size(), 1);
    const QString text = messages.lastText();
    QVERIFY2(text.startsWith(QStringLiteral("\"status addr.\": \"1,2/9\" is not a group address.")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\n\n") + GoOn), qPrintable(text));
    QVERIFY(edit);
    QCOMPARE(tree->itemWidget(status, 1), edit.data());
    QCOMPARE(edit->text(), QStringLiteral("1,2/9"));
    QVERIFY(edit->hasFocus());
    QCOMPARE(shown.light->m_parameter.knx.addr_read, QString());

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("1/2/9"));
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(shown.light->m_parameter.knx.addr_read, QStringLiteral("1/2/9"));
    QCOMPARE(shown.light->m_parameter.knx.addr_write, QStringLiteral("1/1/1"));
}

QTEST_MAIN(tst_RefusedRow)
#include "tst_refusedrow.moc"
