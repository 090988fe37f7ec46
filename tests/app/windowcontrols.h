#pragma once

// The controls of the real main window as the tests drive them: made on a page as a drop
// makes them, found again, clicked through the view, edited in the property tree, and what a
// save of them wrote.

#include "../tree/treefixture.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/viewdockwidget.h"
#include "items/aircondictionui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/thermostatui.h"
#include "named.h"
#include "project/mydatabase.h"
#include "readerprobe.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "scriptedseams.h"
#include "tree/viewtree.h"

#include <QAction>
#include <QFileInfo>
#include <QGraphicsView>
#include <QSqlDatabase>
#include <QtTest>

#include <functional>

namespace WindowControls {

// A choice or number set in the tree: the row's labels from the top and the value.
struct TreeEdit
{
    QStringList row;
    int value;
};
using TreeEdits = QList<TreeEdit>;

// A control of the kind made on the page, standing at its place as a dropped one does.
inline NodeUI *createOn(GraphicsScene *page, int type)
{
    const QPointF at(60, 60);
    NodeUI *item = nullptr;
    switch (type) {
    case DimmingUI::Type: item = page->create<DimmingUI>(at); break;
    case CurtainUI::Type: item = page->create<CurtainUI>(at); break;
    case CustomUI::Type: item = page->create<CustomUI>(at); break;
    case ThermostatUI::Type: item = page->create<ThermostatUI>(at); break;
    case AirCondictionUI::Type: item = page->create<AirCondictionUI>(at); break;
    case BgMusicUI::Type: item = page->create<BgMusicUI>(at); break;
    default: break;
    }
    if (item)
        item->updatePos();
    return item;
}

inline NodeUI *firstOfType(GraphicsScene *page, int type)
{
    if (!page)
        return nullptr;
    for (NodeUI *item : page->itemsList()) {
        if (item->type() == type)
            return item;
    }
    return nullptr;
}

// The control of the kind on the first page.
inline NodeUI *controlOf(MainWindow &window, int type)
{
    return firstOfType(window.pageDock()->pageEditor()->sceneAtRow(0), type);
}

// Clicks a control through the view, as the installer's mouse does; the tree then shows it.
inline void clickControl(MainWindow &window, NodeUI *item)
{
    QGraphicsView *view = window.screenWid()->view();
    const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

inline void editInTree(ViewTree *tree, const TreeEdit &edit)
{
    QTreeWidgetItem *row = TreeFixture::row(*tree, edit.row);
    QVERIFY2(row && TreeFixture::shown(row), qPrintable(edit.row.join('/')));
    tree->setCurrentItem(row, 1);
    tree->editItem(row, 1);
    QWidget *editor = tree->itemWidget(row, 1);
    QVERIFY2(TreeFixture::setField(editor, edit.value), qPrintable(edit.row.join('/')));
    QAbstractItemDelegate *delegate = tree->itemDelegateForColumn(1);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The first click puts a control into its cell of the layout, the second selects it: the
// tree then shows it.
inline void showInTree(MainWindow &window, NodeUI *control)
{
    clickControl(window, control);
    clickControl(window, control);
    QCOMPARE(window.viewDock()->viewTree()->shownItem(), static_cast<QGraphicsItem *>(control));
}

// The edits in their order, up to the first that fails.
inline void editInTree(ViewTree *tree, const TreeEdits &edits)
{
    for (const TreeEdit &edit : edits) {
        editInTree(tree, edit);
        if (QTest::currentTestFailed())
            return;
    }
}

// Every row of every table a save wrote and the pictures of its folder.
inline QStringList savedContent(const QString &projectDir)
{
    QStringList content;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("saved"));
        db.setDatabaseName(projectDir + QStringLiteral("/panel.db"));
        if (db.open())
            content = Testing::writtenContent(db, projectDir);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("saved"));
    return content;
}

// Save as header, Close, Open and Save again, as the installer does: *first and *second hold
// what each save wrote; reopened runs once the project is open again.
inline void saveReopenSave(MainWindow &window, const QString &header, Testing::ScriptedFileDialogs &dialogs,
                           const Testing::ScriptedMessages &messages, const std::function<void()> &reopened,
                           QStringList *first, QStringList *second)
{
    auto *life = static_cast<MyDatabase *>(window.database());
    const QFileInfo info(header);
    const QString folder = info.path() + QLatin1Char('/') + info.completeBaseName();
    dialogs.results.enqueue(header);
    Testing::named<QAction>(window, "action_save")->trigger();
    QVERIFY2(life->isSaved(), qPrintable(messages.lastText()));
    *first = savedContent(folder);
    QVERIFY(!first->isEmpty());

    Testing::named<QAction>(window, "action_close")->trigger();
    QVERIFY(!life->isProjectOpen());
    dialogs.results.enqueue(header);
    Testing::named<QAction>(window, "action_open")->trigger();
    QVERIFY2(life->isProjectOpen(), qPrintable(messages.lastText()));
    // Read back, the project is the one saved: nothing was put right on the way in.
    QVERIFY(life->isSaved());
    reopened();
    if (QTest::currentTestFailed())
        return;
    life->sSaveProject();
    QVERIFY(life->isSaved());
    *second = savedContent(folder);
}

} // namespace WindowControls
