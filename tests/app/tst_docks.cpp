/*
 * Tests the main window's four dock widgets, all built from one panel model. Closing a dock only
 * hides it and emits windowHidden with the dock's class name. Allowed areas and titles are fixed.
 * Hiding content empties pages and property rows but keeps the control palette. The page dock
 * relays its editor's signals and text colour, and the address dock drops empty and repeated
 * addresses. initTestCase must run first: it sets the catalogue file and the shared panel before
 * any dock is built.
 */
#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "app/controldockwidget.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/viewdockwidget.h"
#include "model/panelparameter.h"
#include "tree/controltree.h"
#include "tree/viewtree.h"

#include <QSignalSpy>
#include <QtTest>

class tst_Docks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closingOnlyHidesAndTellsTheWindow_data();
    void closingOnlyHidesAndTellsTheWindow();
    void dockAreasAreFixed();
    void hiddenContentEmptiesPagesAndRowsButKeepsThePalette();
    void pageDockRelaysTheEditor();
    void addressListRefusesEmptyAndRepeatedAddresses();

private:
    // Every dock in every test is built from this one panel. The address dock takes it by address,
    // so the member outlives each dock made in a test.
    const Panel_S m_panel{0, QSize(320, 240)};
};

void tst_Docks::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance()->setPanel(m_panel);
}

void tst_Docks::closingOnlyHidesAndTellsTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("palette") << "ControlDockWidget";
    QTest::newRow("pages") << "PageDockWidget";
    QTest::newRow("properties") << "ViewDockWidget";
    QTest::newRow("addresses") << "GroupAddrDockWidget";
}

void tst_Docks::closingOnlyHidesAndTellsTheWindow()
{
    QFETCH(QString, name);
    // The scoped pointer deletes the dock at the end of each data row, whichever branch made it.
    // The last branch covers the "addresses" row.
    QScopedPointer<QDockWidget> dock;
    if (name == QLatin1String("ControlDockWidget"))
        dock.reset(new ControlDockWidget(nullptr, m_panel));
    else if (name == QLatin1String("PageDockWidget"))
        dock.reset(new PageDockWidget(nullptr, m_panel));
    else if (name == QLatin1String("ViewDockWidget"))
        dock.reset(new ViewDockWidget(nullptr, m_panel));
    else
        dock.reset(new GroupAddrDockWidget(nullptr, &m_panel));
    dock->show();
    // The spy is made after show(), so only a hide caused by close() is counted.
    QSignalSpy hidden(dock.data(), SIGNAL(windowHidden(QString)));
    // close() returns false, so the close is refused, yet the dock must end up hidden.
    QVERIFY(!dock->close());
    QVERIFY(dock->isHidden());
    QCOMPARE(hidden.count(), 1);
    // The signal carries the dock's class name, the same string as the row's data, e.g.
    // "PageDockWidget" for the "pages" row.
    QCOMPARE(hidden.first().first().toString(), name);
}

void tst_Docks::dockAreasAreFixed()
{
    ControlDockWidget controls(nullptr, m_panel);
    PageDockWidget pages(nullptr, m_panel);
    ViewDockWidget properties(nullptr, m_panel);
    QCOMPARE(controls.allowedAreas(), Qt::DockWidgetAreas(Qt::NoDockWidgetArea));
    QCOMPARE(pages.allowedAreas(), Qt::DockWidgetAreas(Qt::RightDockWidgetArea));
    QCOMPARE(properties.allowedAreas(), Qt::DockWidgetAreas(Qt::LeftDockWidgetArea));
    QCOMPARE(controls.windowTitle(), QStringLiteral("Controls window"));
    QCOMPARE(pages.windowTitle(), QStringLiteral("Edit window"));
    QCOMPARE(properties.windowTitle(), QStringLiteral("Properties window"));
    QCOMPARE(pages.maximumWidth(), 500);
}

void tst_Docks::hiddenContentEmptiesPagesAndRowsButKeepsThePalette()
{
    ControlDockWidget controls(nullptr, m_panel);
    controls.setPanel(m_panel);
    // Counted after setPanel, so the palette is already filled; the test needs at least one kind
    // for the later equality to mean anything.
    const int kinds = controls.controlTree()->topLevelItemCount();
    QVERIFY(kinds > 0);
    controls.setContentVisible(false);
    QCOMPARE(controls.controlTree()->topLevelItemCount(), kinds);
    // The style strings differ per dock: the palette and property docks use a bare declaration,
    // while the page dock wraps it in a QWidget selector. Hidden content gets a 1px border, shown
    // content 0px.
    QCOMPARE(controls.content()->styleSheet(), QStringLiteral("border:1px solid #222"));

    PageDockWidget pages(nullptr, m_panel);
    // A page is added first, so a count of 0 afterwards shows that hiding removed it.
    pages.pageEditor()->sPageAdd();
    pages.setContentVisible(false);
    QCOMPARE(pages.pageEditor()->pageCount(), 0);
    QCOMPARE(pages.content()->styleSheet(), QStringLiteral("QWidget{border:1px solid #222}"));

    ViewDockWidget properties(nullptr, m_panel);
    properties.viewTree()->addTopLevelItem(new QTreeWidgetItem(QStringList{"name", "x"}));
    properties.setContentVisible(false);
    QCOMPARE(properties.viewTree()->topLevelItemCount(), 0);
    // Once the content is shown again, only the border is checked, not the rows.
    properties.setContentVisible(true);
    QCOMPARE(properties.content()->styleSheet(), QStringLiteral("border:0px solid #222"));
}

void tst_Docks::pageDockRelaysTheEditor()
{
    PageDockWidget dock(nullptr, m_panel);
    QSignalSpy added(&dock, &PageDockWidget::ePageAdd);
    QSignalSpy deleted(&dock, &PageDockWidget::ePageDelete);
    QSignalSpy names(&dock, &PageDockWidget::eSendCurrentPageNameList);
    dock.pageEditor()->sPageAdd();
    dock.pageEditor()->sPageAdd();
    QCOMPARE(added.count(), 2);
    // Page names count from 0, so two adds give "page 0" and "page 1".
    QCOMPARE(names.last().first().toStringList(), QStringList({"page 0", "page 1"}));
    dock.pageEditor()->sPageDelete();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().first().toInt(), 0);

    QCOMPARE(dock.collectPages(), dock.pageEditor()->collectPages());

    // Emitting the dock's signal from outside must reach the editor, with the colour string
    // unchanged.
    emit dock.eChangeTextColor(QStringLiteral("#00ff00"));
    QCOMPARE(dock.pageEditor()->textColor(), QStringLiteral("#00ff00"));
}

void tst_Docks::addressListRefusesEmptyAndRepeatedAddresses()
{
    GroupAddrDockWidget dock(nullptr, &m_panel);
    emit dock.eAddGroupAddr(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"), QString());
    emit dock.eAddGroupAddr(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"), QString());
    emit dock.eAddGroupAddr(QString(), QStringLiteral("1 Bit"), QString());
    // The repeated address and the empty one are both dropped. The row text joins address, length
    // and the empty third field with semicolons.
    QCOMPARE(dock.listWidget()->rowTexts(), QStringList{QStringLiteral("1/2/3;1 Bit;")});
    dock.setListVisible(false);
    // Hiding the list clears its rows but keeps the address data behind them.
    QCOMPARE(dock.listWidget()->count(), 0);
    QCOMPARE(dock.listWidget()->addrDataList().size(), 1);
    QCOMPARE(dock.listWidget()->addrDataList().first().addr, QStringLiteral("1/2/3"));

    // Another panel model starts an empty list.
    dock.setPanel(m_panel);
    // This panel differs from m_panel only in its first field, 50 instead of 0.
    dock.setPanel(Panel_S{50, QSize(320, 240)});
    QVERIFY(dock.listWidget()->addrDataList().isEmpty());
}

QTEST_MAIN(tst_Docks)
#include "tst_docks.moc"
