#include "../scene/scenetesting.h"
#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "addresses/groupaddrselectdialog.h"
#include "app/controldockwidget.h"
#include "inmemorylifecycle.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/pagelistwidget.h"
#include "project/mydatabase.h"
#include "project/projectlifecycle.h"
#include "project/projectreader.h"
#include "app/protolsetting.h"
#include "app/viewdockwidget.h"
#include "../tree/treefixture.h"
#include "dialogs/switchsetwid.h"
#include "fields/fieldmark.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalwidget.h"
#include "items/controlkinds.h"
#include "items/aircondictionui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/nodeui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "platform/windowplacement.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "openedwindows.h"
#include "named.h"
#include "scriptedseams.h"
#include "tree/controltree.h"
#include "translation.h"
#include "tree/viewtree.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QTranslator>

#include <QtTest>

#include <memory>

using Testing::named;

namespace {

// The project life cycle as the window sees it, scripted: it records what reaches it and
// answers new projects at once, writing no file.
class ScriptedLifeCycle : public ProjectLifeCycle
{
public:
    QStringList calls;
    QList<Panel_S> newPanels;
    QList<Parameter_S> saved;
    QStringList diskRoots;
    QString path = QStringLiteral("untitled.prj");

    QString projectFilePath() const override { return path; }
    void setPanel(Panel_S) override { calls << QStringLiteral("setPanel"); }
    void setNewProjectFlag(bool) override { calls << QStringLiteral("setNewProjectFlag"); }
    void sSetAllSetting(Parameter_S *) override { calls << QStringLiteral("sSetAllSetting"); }

    void sNewProject() override
    {
        auto *action = qobject_cast<QAction *>(sender());
        newPanels << action->data().value<Panel_S>();
        calls << QStringLiteral("sNewProject");
    }
    void sOpenProject() override { calls << QStringLiteral("sOpenProject"); }
    void sOpenRecentProject() override
    {
        calls << QStringLiteral("sOpenRecentProject:")
                     + qobject_cast<QAction *>(sender())->data().toString();
    }
    // A save asks the editor first, as the life cycle's does, and is stopped by it.
    void sSaveProject() override
    {
        if (mayBeSaved())
            calls << QStringLiteral("sSaveProject");
    }
    void sSaveAsProject() override
    {
        if (mayBeSaved())
            calls << QStringLiteral("sSaveAsProject");
    }
    void sSaveProjectToDisk(QString root) override
    {
        if (mayBeSaved())
            diskRoots << root;
    }
    void sCloseProject() override { calls << QStringLiteral("sCloseProject"); }
    void sQuitProject() override { calls << QStringLiteral("sQuitProject"); }
    void sCloseProjectNeedRestart() override
    {
        calls << QStringLiteral("restart");
        emit eQuitProgram(true);
    }
    void sNewOver() override { calls << QStringLiteral("sNewOver"); }
    void sOpenOver() override { calls << QStringLiteral("sOpenOver"); }
    void sCloseOver() override { calls << QStringLiteral("sCloseOver"); }
    void sChangeNeedSave() override { calls << QStringLiteral("sChangeNeedSave"); }
    void sChangePageNumFlg(bool) override {}
    void exportMessage() override { calls << QStringLiteral("exportMessage"); }

    // Announces a project the way the life cycle does once the model is chosen.
    void announce(const Panel_S &panel)
    {
        PanelParameter::instance()->setPanel(panel);
        emit eNew(panel);
    }
    void close() { emit eClose(); }
    void open(Parameter_S *record) { emit eOpen(record); }
    // Saves the way the life cycle does: gathers the shown project, then reports it saved.
    void askForSave()
    {
        saved << gatherer()();
        emit eSaveAllSettings();
    }
    void opened(const QString &file) { emit eSetRecentFile(file); }
};

// A window with a new project of the panel, shown at the window's own size for the model.
struct ShownProject
{
    ScriptedLifeCycle *life = new ScriptedLifeCycle;
    MainWindow window {nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR)};

    explicit ShownProject(const Panel_S &panel)
    {
        life->announce(panel);
        window.show();
    }
};

// A switch stored in cell 3 and a scene stored in cell 1 of a pattern: not in the order the
// page lists them, so re-placing them by list order would move both.
PageItemLists placedOutOfOrder(const Panel_S &panel, int pattern)
{
    const QStringList anchors =
        PanelParameter::instance()->layoutPositionList().at(pattern).split(QLatin1Char(','));
    PageItemLists lists;
    Switch_S light = RecordDefaults::newSwitch(panel);
    light.pos = GraphicsScene::pointFromText(anchors.at(2));
    Scene_S evening = RecordDefaults::newScene(panel);
    evening.pos = GraphicsScene::pointFromText(anchors.at(0));
    lists.switchList << light;
    lists.sceneList << evening;
    return lists;
}

// Clicks every control of the page shown, through the view, as the installer's mouse does.
void clickEveryControl(MainWindow &window)
{
    QGraphicsView *view = window.screenWid()->view();
    auto *page = qobject_cast<GraphicsScene *>(view->scene());
    QVERIFY(page);
    for (NodeUI *item : page->itemsList()) {
        const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(page->focusItem(), static_cast<QGraphicsItem *>(item));
    }
}

// Where the next save would put the switch and the scene of the project's pages.
QList<QPointF> savedPlaces(MainWindow &window)
{
    const Page_S pages = window.pageDock()->collectPages();
    QList<QPointF> places;
    for (const PageEntry<Switch_S> &entry : pages.switch_l)
        places << entry.node.pos;
    for (const PageEntry<Scene_S> &entry : pages.scene_l)
        places << entry.node.pos;
    return places;
}

// Whether a tree shows every label whole at its present size: each column title in its
// section, each row's text in its cell (indentation and icon taken off) in every column but
// the last, which holds values, or in the only one, and every column inside the visible width.
void verifyLabelsShownWhole(const QTreeWidget *tree, const QString &where)
{
    const int labelColumns = qMax(1, tree->columnCount() - 1);
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    const QHeaderView *header = tree->header();
    for (int column = 0; column < tree->columnCount(); ++column) {
        const QString place = where + QStringLiteral(" column %1").arg(column);
        QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <= tree->viewport()->width(),
                 qPrintable(place));
        if (!tree->isHeaderHidden())
            QVERIFY2(header->sectionSizeHint(column) <= header->sectionSize(column), qPrintable(place));
    }
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        const QTreeWidgetItem *row = *it;
        int depth = 0;
        bool shown = !row->isHidden();
        for (const QTreeWidgetItem *up = row->parent(); up; up = up->parent()) {
            ++depth;
            shown = shown && up->isExpanded() && !up->isHidden();
        }
        if (!shown)
            continue;
        for (int column = 0; column < labelColumns; ++column) {
            const QString text = row->text(column);
            if (text.isEmpty())
                continue;
            int room = header->sectionSize(column) - margin;
            if (column == 0)
                room -= tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
            if (!row->icon(column).isNull())
                room -= tree->iconSize().width() + margin / 2;
            const int needed = QFontMetrics(row->font(column)).horizontalAdvance(text);
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1: \"%2\" needs %3, has %4").arg(where, text).arg(needed).arg(room)));
        }
    }
}

// Clicks a control through the view, as the installer's mouse does; the property tree then
// shows it.
void clickControl(MainWindow &window, NodeUI *item)
{
    QGraphicsView *view = window.screenWid()->view();
    const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A first page holding a switch, which the property tree shows after a click on it.
SwitchUI *shownSwitch(MainWindow &window)
{
    PageEditWidget *editor = window.pageDock()->pageEditor();
    editor->sPageAdd();
    auto *item = editor->sceneAtRow(0)->create<SwitchUI>(QPointF(60, 60));
    if (item)
        clickControl(window, item);
    return item;
}

// Opens a row of the page list for editing, as a double click does, and types a new name
// over the old one; the editor stays open. Null when no editor opened.
QWidget *typeIntoPageRow(QListWidget *list, int row, const QString &name)
{
    list->setCurrentRow(row);
    list->editItem(list->item(row));
    auto *edit = qobject_cast<QLineEdit *>(list->indexWidget(list->model()->index(row, 0)));
    if (!edit)
        return nullptr;
    edit->selectAll();
    QTest::keyClicks(edit, name);
    return edit;
}

// Types a new name into a row of the page list and confirms it with Return.
void renamePage(QListWidget *list, int row, const QString &name)
{
    QWidget *edit = typeIntoPageRow(list, row, name);
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void clickButton(QWidget *window, const QString &text)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

// Opens the value of the property tree's row named label for editing and types text over
// it; the editor (a line edit or a spin box) stays open. Null when there is no such row or no
// editor opened.
QWidget *typeIntoPropertyRow(ViewTree *tree, QTreeWidgetItem *row, const QString &text);

QWidget *typeIntoPropertyRow(ViewTree *tree, const QString &label, const QString &text)
{
    QTreeWidgetItem *row = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == label)
            row = *it;
    }
    return typeIntoPropertyRow(tree, row, text);
}

// The same for the row whose labels from the top are the path.
QWidget *typeIntoPropertyRow(ViewTree *tree, const QStringList &path, const QString &text)
{
    return typeIntoPropertyRow(tree, TreeFixture::row(*tree, path), text);
}

QWidget *typeIntoPropertyRow(ViewTree *tree, QTreeWidgetItem *row, const QString &text)
{
    if (!row)
        return nullptr;
    tree->setCurrentItem(row, 1);
    tree->editItem(row, 1);
    QWidget *editor = tree->itemWidget(row, 1);
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->selectAll();
    else if (auto *box = qobject_cast<QAbstractSpinBox *>(editor))
        box->selectAll();
    else
        return nullptr;
    QTest::keyClicks(editor, text);
    return editor;
}

// Activates the window, has its tree show a new switch and types text into the switch's
// address row; the editor stays open with the focus. Null where a step failed.
QWidget *typeIntoActiveSwitchRow(MainWindow &window, SwitchUI **item, const QString &text)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    *item = shownSwitch(window);
    if (!*item)
        return nullptr;
    QWidget *edit = typeIntoPropertyRow(window.viewDock()->viewTree(), QStringLiteral("switch addr."), text);
    if (edit)
        edit->setFocus();
    return edit;
}

// Types text into the value of the property tree's row named label and commits it, as the
// installer's edit in the tree does.
void editPropertyRow(ViewTree *tree, const QString &label, const QString &text)
{
    QWidget *edit = typeIntoPropertyRow(tree, label, text);
    QVERIFY2(edit, qPrintable(label));
    QAbstractItemDelegate *delegate = tree->itemDelegateForColumn(1);
    emit delegate->commitData(edit);
    emit delegate->closeEditor(edit, QAbstractItemDelegate::NoHint);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Chooses the entry at the position in the choice of the property tree's row at the path and
// commits it, as the installer's choice in the tree does.
void choosePropertyRow(ViewTree *tree, const QStringList &path, int position)
{
    QTreeWidgetItem *row = TreeFixture::row(*tree, path);
    QVERIFY2(row, qPrintable(path.join(QLatin1Char('/'))));
    tree->setCurrentItem(row, 1);
    tree->editItem(row, 1);
    auto *box = qobject_cast<QComboBox *>(tree->itemWidget(row, 1));
    QVERIFY2(box, qPrintable(path.join(QLatin1Char('/'))));
    box->setCurrentIndex(position);
    QAbstractItemDelegate *delegate = tree->itemDelegateForColumn(1);
    emit delegate->commitData(box);
    emit delegate->closeEditor(box, QAbstractItemDelegate::NoHint);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Runs a command as the installer does: an entry of the window's menus by its object name,
// or one of "close button", "copy to drive", "new project" and "recent project".
void triggerCommand(MainWindow &window, const QString &command)
{
    if (command == "close button")
        QVERIFY(!window.close());
    else if (command == "copy to drive")
        named<QMenu>(window, "menu_udisk")->actions().value(0)->trigger();
    else if (command == "new project")
        named<QMenu>(window, "menu_new_project")->actions().value(0)->trigger();
    else if (command == "recent project")
        named<QMenu>(window, "menu_recent")->actions().value(0)->trigger();
    else
        named<QAction>(window, command.toLatin1().constData())->trigger();
}

// Opens the setting dialog of a switch through its context menu, as the installer does.
SwitchSetWid *openSwitchDialog(GraphicsScene *page, NodeUI *item)
{
    QMenu *menu = page->itemMenu(item);
    if (!menu)
        return nullptr;
    menu->actions().value(0)->trigger();
    delete menu;
    return Testing::openedWindow<SwitchSetWid>();
}

// Deletes or cuts a control through its context menu, as the installer does.
void removeThroughMenu(GraphicsScene *page, NodeUI *item, const char *entry)
{
    std::unique_ptr<QMenu> menu(page->itemMenu(item));
    QVERIFY(menu);
    for (QAction *action : menu->actions()) {
        if (action->text() == QCoreApplication::translate("GraphicsScene", entry)) {
            action->trigger();
            return;
        }
    }
    QFAIL(entry);
}

int saveQuestions(const Testing::ScriptedMessages &messages)
{
    int count = 0;
    for (const Platform::Question &question : messages.questions)
        count += question.text == QLatin1String("Save the changes to the project?") ? 1 : 0;
    return count;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Messages shown as the desktop shows them: a window of their own takes the activation from
// the main window while they are up, and gives it back after.
class ActivationTakingMessages : public Testing::ScriptedMessages
{
public:
    explicit ActivationTakingMessages(QWidget *window)
        : m_window(window)
    {
    }

    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        QWidget box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        ScriptedMessages::information(parent, title, text);
        box.close();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

private:
    QWidget *m_window;
};

// Messages shown as the desktop shows them: each box runs an event loop of its own while it is
// up, in which what waited for the event loop runs. Counts the boxes up at once.
class ModalMessages : public Testing::ScriptedMessages
{
public:
    int mostAtOnce = 0;

    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        const Up up(this);
        ScriptedMessages::information(parent, title, text);
    }

    Platform::Answer ask(QWidget *parent, const Platform::Question &question) override
    {
        const Up up(this);
        return ScriptedMessages::ask(parent, question);
    }

private:
    struct Up
    {
        explicit Up(ModalMessages *messages)
            : m(messages)
        {
            m->mostAtOnce = qMax(m->mostAtOnce, ++m->m_up);
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
        }
        ~Up() { --m->m_up; }
        ModalMessages *m;
    };
    int m_up = 0;
};

const QString goOnText = QStringLiteral("To go on, put the value right, or press Escape in the row to give up the "
                                        "typed value.");

// The main window of a saved project (KNX unless told) with one page holding a switch, which
// the property tree shows, and a scene, on the program's own project life cycle; the project
// lies in "home".
struct SavedProject
{
    Testing::ScriptedFileDialogs files;
    MyDatabase *life = new MyDatabase;
    MainWindow window{nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR)};
    SwitchUI *item = nullptr;
    SceneUI *scene = nullptr;

    Panel_S panel;

    explicit SavedProject(const QTemporaryDir &dir, int panelType = 0)
        : panel{panelType, QSize(320, 240)}
    {
        window.show();
        life->eSetProtol(panel);
        if (!QTest::qWaitForWindowExposed(&window))
            return;
        PageEditWidget *editor = window.pageDock()->pageEditor();
        editor->addButton()->click();
        scene = editor->sceneAtRow(0)->create<SceneUI>(QPointF(160, 60));
        item = editor->sceneAtRow(0)->create<SwitchUI>(QPointF(60, 60));
        if (!item || !scene)
            return;
        // The first click puts the control into its cell of the layout.
        clickControl(window, scene);
        clickControl(window, item);
        files.results << dir.filePath(QStringLiteral("home.prj"));
        named<QAction>(window, "action_save")->trigger();
    }

    // What the saved panel.db holds.
    Parameter_S read(const QTemporaryDir &dir) const
    {
        Parameter_S project;
        ProjectReader reader(dir.filePath(QStringLiteral("home")), panel);
        if (!reader.readFile(&project))
            qWarning() << reader.errorText();
        return project;
    }
};

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithoutAProject();
    void menuAndToolBarTablesKeepTheirOrder();
    void mnemonicsBelongToTheTranslatedWords_data();
    void mnemonicsBelongToTheTranslatedWords();
    void newProjectEntriesCarryTheirModel();
    void menusFollowThePanelType_data();
    void menusFollowThePanelType();
    void canvasTitleMarksUnsavedChanges();
    void windowWithALongPathNarrowsToWhatItsTitleNeeds_data();
    void windowWithALongPathNarrowsToWhatItsTitleNeeds();
    void closedProjectLeavesTheLeastWidthOfAFreshStart_data();
    void closedProjectLeavesTheLeastWidthOfAFreshStart();
    void onlyAChangeASaveWritesMarksTheProject_data();
    void onlyAChangeASaveWritesMarksTheProject();
    void everyEditASaveWritesMarksTheProjectAndCloseAsks_data();
    void everyEditASaveWritesMarksTheProjectAndCloseAsks();
    void removedControlIsLeftOutOfTheSaveTheQuestionMakes_data();
    void removedControlIsLeftOutOfTheSaveTheQuestionMakes();
    void saveAssemblesTheProjectAndCtrlSWorksOnlyWhenEnabled();
    void ctrlSSavesWhereverTheFocusIs_data();
    void ctrlSSavesWhereverTheFocusIs();
    void recentProjectsKeepFiveNewestFirst();
    void languageSwitchWritesConfigureAndAsksForRestart_data();
    void languageSwitchWritesConfigureAndAsksForRestart();
    void restartGoesThroughTheDesktopSeam();
    void cancelledSaveQuestionClearsThePendingRestart();
    void languageIsStoredOnlyWhenTheRestartComes_data();
    void languageIsStoredOnlyWhenTheRestartComes();
    void drivesComeAndGoByVolumeLabel();
    void closedDockTurnsItsViewEntryAndComesBack();
    void manualFollowsTheLanguage_data();
    void manualFollowsTheLanguage();
    void failedLanguageOrManualIsReported();
    void manualWithoutPdfViewerSaysSoAndWhereItLies_data();
    void manualWithoutPdfViewerSaysSoAndWhereItLies();
    void closingTheWindowOnlyAsks();
    void pageIconsFollowTheirPageWhenRowsMove();
    void divideOptionsChangeOnlyWithTheUsersLayout();
    void openedProjectRebuildsPagesAndAuxiliaryLines_data();
    void openedProjectRebuildsPagesAndAuxiliaryLines();
    void newProjectAsksForTheFamilyOnlyWhenBothAreOffered();
    void openedProjectKeepsEveryControlWhereItWasSaved_data();
    void openedProjectKeepsEveryControlWhereItWasSaved();
    void deletingAPageKeepsTheControlsOfThePageShownNext();
    void labelsAreShownWholeInEveryLanguage_data();
    void labelsAreShownWholeInEveryLanguage();
    void editEntryOpensTheSettingDialogAndOkStoresTheEdit_data();
    void editEntryOpensTheSettingDialogAndOkStoresTheEdit();
    void textTypedWithoutReturnIsSavedOrAskedFor_data();
    void textTypedWithoutReturnIsSavedOrAskedFor();
    void refusedTextInTheTreeStopsTheSave_data();
    void refusedTextInTheTreeStopsTheSave();
    void everyCommandTakesTheOpenEditorFirst_data();
    void everyCommandTakesTheOpenEditorFirst();
    void refusalOverTheWindowKeepsTheEditorAndItsText();
    void refusedRowSaysHowToGoOnAndEscapeGivesItUp_data();
    void refusedRowSaysHowToGoOnAndEscapeGivesItUp();
    void deletingAPageOverARefusedRowShowsOneBoxAtATime();
    void refusedTextStaysWhenAClickEndsTheEdit_data();
    void refusedTextStaysWhenAClickEndsTheEdit();
    void windowDestroyedWithAnEditorOpenEndsQuietly_data();
    void windowDestroyedWithAnEditorOpenEndsQuietly();
    void valueItsLengthCannotCarryStopsTheSave_data();
    void valueItsLengthCannotCarryStopsTheSave();
    void everySaveStopsAtAValueItsLengthCannotCarry_data();
    void everySaveStopsAtAValueItsLengthCannotCarry();
    void closingSavesAValueItsLengthCannotCarryOnlyWhenPutRight_data();
    void closingSavesAValueItsLengthCannotCarryOnlyWhenPutRight();
    void curtainButtonTypeKeepsItsStatus_data();
    void curtainButtonTypeKeepsItsStatus();
    void treeShowsWhatTheClickAskedForAfterAnEdit_data();
    void treeShowsWhatTheClickAskedForAfterAnEdit();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_previousDir;
    Testing::ScriptedDrives *m_drives = nullptr;
    Testing::ScriptedMessages *m_messages = nullptr;
    Testing::ScriptedDesktop *m_desktop = nullptr;
};

void tst_MainWindow::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    m_previousDir = QDir::currentPath();
}

void tst_MainWindow::init()
{
    // The window reads and writes its settings files in the working directory.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_drives = new Testing::ScriptedDrives;
    m_messages = new Testing::ScriptedMessages;
    m_desktop = new Testing::ScriptedDesktop;
    languageCode = 0;
    PanelParameter::instance()->setPanel(Panel_S{0, QSize(320, 240)});
}

void tst_MainWindow::cleanup()
{
    // A family question left open by a test goes with it.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<ProtolSetting *>(top))
            top->close();
    }
    delete m_desktop;
    delete m_messages;
    delete m_drives;
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void tst_MainWindow::startsWithoutAProject()
{
    MainWindow window(nullptr, new ScriptedLifeCycle);
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Configuration Tool ") + PanelParameter::instance()->software_version);
    QVERIFY(!PanelParameter::instance()->software_version.isEmpty());
    QCOMPARE(window.size(), QSize(1000, 600));
    QVERIFY(QFile::exists(QStringLiteral("project.rcp")));
    QCOMPARE(readAll(QStringLiteral("configure.ini")), QByteArray("0"));

    QStringList shown;
    for (QAction *action : named<QMenu>(window, "menu_file")->actions()) {
        if (action->isVisible())
            shown << action->text();
    }
    QCOMPARE(shown, QStringList({"&New Project", "&Open Project", "&Recent Projects",
                                 "&Quit"}));
    QVERIFY(!named<QMenu>(window, "menu_recent")->isEnabled());
    QVERIFY(!named<QMenu>(window, "menu_edit")->menuAction()->isVisible());
    QVERIFY(!named<QAction>(window, "action_save")->isEnabled());
    QVERIFY(named<QToolBar>(window, "toolBar")->isHidden());
    QVERIFY(named<QToolBar>(window, "toolBar_divider")->isHidden());
    QVERIFY(window.canvasWindow()->isHidden());
    QVERIFY(!named<QAction>(window, "action_english")->isEnabled());
    QVERIFY(named<QAction>(window, "action_chinese")->isEnabled());
    QVERIFY(named<QAction>(window, "action_german")->isEnabled());
    QVERIFY(m_drives->started);
}

void tst_MainWindow::mnemonicsBelongToTheTranslatedWords_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<bool>("letterInWord");
    QTest::newRow("english") << QString() << true;
    QTest::newRow("german") << QStringLiteral("tr_de.qm") << true;
    // Chinese menus name the key after the word, as Chinese programs do: "文件(&F)".
    QTest::newRow("chinese") << QStringLiteral("tr_SC.qm") << false;
}

// A menu entry's key is a letter of its own word ("&Datei"), never the English letter in
// brackets behind a translated word ("Datei(&F)"), and no two entries of a menu share one.
void tst_MainWindow::mnemonicsBelongToTheTranslatedWords()
{
    QFETCH(QString, qm);
    QFETCH(bool, letterInWord);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + qm));
        QCoreApplication::installTranslator(&translator);
    }
    {
        auto *life = new ScriptedLifeCycle;
        MainWindow window(nullptr, life);
        life->announce(Panel_S{0, QSize(320, 240)});
        static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)$"));
        QList<QList<QAction *>> menus = {window.menuBar()->actions()};
        for (const char *name : {"menu_file", "menu_edit", "menu_view", "menu_help"})
            menus << named<QMenu>(window, name)->actions();
        for (const QList<QAction *> &entries : std::as_const(menus)) {
            QSet<QChar> keys;
            for (QAction *entry : entries) {
                const QString text = entry->text();
                const qsizetype mark = text.indexOf(QLatin1Char('&'));
                if (mark < 0 || mark + 1 >= text.size())
                    continue;
                QVERIFY2(bracketed.match(text).hasMatch() != letterInWord, qPrintable(text));
                const QChar key = text.at(mark + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(text));
                keys << key;
            }
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

void tst_MainWindow::menuAndToolBarTablesKeepTheirOrder()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    life->announce(Panel_S{0, QSize(320, 240)});

    QStringList menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Language", "&Help"}));

    QStringList file;
    for (QAction *action : named<QMenu>(window, "menu_file")->actions())
        file << action->text();
    QCOMPARE(file, QStringList({"&New Project", "&Open Project", "&Recent Projects",
                                "&Import Group Addresses", "&Export Group Addresses",
                                "Export &Messages", "&Save", "Save &As",
                                "Copy to &USB Drive", "&Close Project", "&Quit"}));

    QStringList view;
    for (QAction *action : named<QMenu>(window, "menu_view")->actions())
        view << action->text();
    QCOMPARE(view, QStringList({"* &Control window", "* &Address window", "* &Edit window",
                                "* &Property window"}));

    QStringList languages;
    for (QAction *action : named<QMenu>(window, "menu_language")->actions())
        languages << action->text();
    QCOMPARE(languages, QStringList({"Chinese", "English", "German"}));
    QCOMPARE(named<QMenu>(window, "menu_edit")->actions(),
             QList<QAction *>({named<QAction>(window, "action_general")}));
    QCOMPARE(named<QMenu>(window, "menu_help")->actions(),
             QList<QAction *>({named<QAction>(window, "action_manual")}));

    // Save alone carries a shortcut, Ctrl+S, which reaches it wherever the focus is in the
    // window; no entry carries a separator.
    QList<QAction *> entries = window.menuBar()->actions();
    for (int i = 0; i < entries.size(); ++i) {
        QAction *action = entries.at(i);
        QCOMPARE(action->shortcut(), action == named<QAction>(window, "action_save")
                                         ? QKeySequence(QKeySequence::Save)
                                         : QKeySequence());
        QVERIFY2(!action->isSeparator(), qPrintable(action->text()));
        if (action->menu())
            entries << action->menu()->actions();
    }
    QVERIFY(entries.size() > 20);

    QStringList labels;
    for (QLabel *label : named<QToolBar>(window, "toolBar")->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            labels << label->text();
    QCOMPARE(labels, QStringList({"   Layout:", "   "}));
    QCOMPARE(named<QToolBar>(window, "toolBar")->windowTitle(), QStringLiteral("Tool bar"));
    QCOMPARE(named<QToolBar>(window, "toolBar_divider")->windowTitle(),
             QStringLiteral("Divide-line tool bar"));
    QCOMPARE(window.toolBarArea(named<QToolBar>(window, "toolBar")), Qt::TopToolBarArea);
    QCOMPARE(named<QToolBar>(window, "toolBar")->allowedAreas(), Qt::TopToolBarArea);
    QCOMPARE(named<QToolBar>(window, "toolBar_divider")->allowedAreas(), Qt::TopToolBarArea);
}

void tst_MainWindow::newProjectEntriesCarryTheirModel()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    const QStringList names = PanelParameter::instance()->panelModelNames();
    const QList<QAction *> entries = named<QMenu>(window, "menu_new_project")->actions();
    QCOMPARE(entries.size(), names.size());
    QVERIFY(!names.isEmpty());
    const PanelModelList models = PanelParameter::instance()->panelModels();
    for (QAction *action : entries) {
        QVERIFY(action->data().canConvert<Panel_S>());
        const Panel_S panel = action->data().value<Panel_S>();
        const int at = models.types.indexOf(panel.panel_type);
        QVERIFY(at >= 0);
        QCOMPARE(models.sizes.at(at), panel.panel_size);
        QVERIFY(action->text().startsWith(models.names.at(at)));
    }
    entries.last()->trigger();
    QCOMPARE(life->newPanels.size(), 1);
    QCOMPARE(life->newPanels.first().panel_type,
             entries.last()->data().value<Panel_S>().panel_type);
}

void tst_MainWindow::menusFollowThePanelType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("addresses");
    QTest::addColumn<QString>("addrTitle");
    QTest::addColumn<bool>("auxLines");
    QTest::addColumn<bool>("messages");
    QTest::newRow("knx") << 0 << true << "Group addr. window" << true << false;
    QTest::newRow("rs485") << 50 << false << "Addr. window" << false << true;
    QTest::newRow("rs485, last type") << 99 << false << "Addr. window" << false << true;
    // Every type above 49 is an RS485 panel, as the panel database stores it.
    QTest::newRow("200") << 200 << false << "Addr. window" << false << true;
    QTest::newRow("150") << 150 << false << "Addr. window" << false << true;
}

void tst_MainWindow::menusFollowThePanelType()
{
    QFETCH(int, type);
    QFETCH(bool, addresses);
    QFETCH(QString, addrTitle);
    QFETCH(bool, auxLines);
    QFETCH(bool, messages);
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    life->announce(Panel_S{type, QSize(320, 240)});

    QCOMPARE(life->calls.last(), QStringLiteral("sNewOver"));
    QCOMPARE(named<QAction>(window, "action_import")->isVisible(), addresses);
    QCOMPARE(named<QAction>(window, "action_export")->isVisible(), addresses);
    QCOMPARE(named<QAction>(window, "action_export_messages")->isVisible(), messages);
    QVERIFY(named<QAction>(window, "action_save")->isVisible());
    QVERIFY(!named<QAction>(window, "action_save")->isEnabled());
    QVERIFY(named<QAction>(window, "action_close")->isVisible());
    QVERIFY(named<QMenu>(window, "menu_edit")->menuAction()->isVisible());
    QVERIFY(named<QMenu>(window, "menu_udisk")->menuAction()->isVisible());
    QVERIFY(!named<QMenu>(window, "menu_udisk")->isEnabled());
    QVERIFY(!named<QToolBar>(window, "toolBar")->isHidden());
    QVERIFY(!window.canvasWindow()->isHidden());
    QCOMPARE(window.groupAddrDock()->windowTitle(), addrTitle);
    QCOMPARE(window.auxLineBox()->isEnabled(), auxLines);

    life->close();
    QCOMPARE(life->calls.last(), QStringLiteral("sCloseOver"));
    QVERIFY(!named<QAction>(window, "action_import")->isVisible());
    QVERIFY(!named<QAction>(window, "action_export_messages")->isVisible());
    QVERIFY(!named<QAction>(window, "action_save")->isVisible());
    QVERIFY(named<QToolBar>(window, "toolBar")->isHidden());
    QVERIFY(window.canvasWindow()->isHidden());
}

void tst_MainWindow::canvasTitleMarksUnsavedChanges()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    life->announce(Panel_S{0, QSize(320, 240)});
    QCOMPARE(window.canvasWindow()->windowTitle(), QStringLiteral("untitled.prj"));

    window.pageDock()->pageEditor()->sPageAdd();
    QCOMPARE(window.canvasWindow()->windowTitle(), QStringLiteral("untitled.prj *"));
    QVERIFY(life->calls.contains(QStringLiteral("sChangeNeedSave")));

    life->askForSave();
    QCOMPARE(window.canvasWindow()->windowTitle(), QStringLiteral("untitled.prj"));

    life->close();
    QCOMPARE(window.canvasWindow()->windowTitle(), QStringLiteral(" "));
    QCOMPARE(window.pageDock()->pageEditor()->pageCount(), 0);
}

void tst_MainWindow::windowWithALongPathNarrowsToWhatItsTitleNeeds_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("qm");
    QTest::newRow("English") << 0 << QString();
    QTest::newRow("Chinese") << 1 << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm");
    QTest::newRow("German") << 2 << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm");
}

// The project's path stands in the window's title. A window wider than the most any font can
// need for that title is spared measuring it, but that bound, about 18 px a character, is
// no width to keep: a window once wider than it must still take the model's size at New
// Project and narrow to what its title needs in the widest font (as far as the screen has
// room for it), never to the bound, or a long path holds it wider than a small screen.
void tst_MainWindow::windowWithALongPathNarrowsToWhatItsTitleNeeds()
{
    QFETCH(int, language);
    QFETCH(QString, qm);
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    languageCode = language;
    {
        auto *life = new ScriptedLifeCycle;
        life->path = QStringLiteral("/home/installer/Projekte/Bürogebäude Nord/Etage 3/panel.prj");
        MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Wider than the bound of the longest title below by far.
        const int wide = 3000;
        window.resize(wide, window.height());
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), wide);

        // The path comes into the title while the window is that wide.
        life->announce(Panel_S{0, QSize(320, 240)});
        QCoreApplication::processEvents();
        QVERIFY2(window.windowTitle().contains(life->path), qPrintable(window.windowTitle()));
        QCOMPARE(window.width(),
                 qMax(PanelParameter::instance()->mainWindowSize().width(), Platform::titleWidthOnScreen(&window)));

        // Made wide again, the title grows by the unsaved mark; then the window is narrowed.
        window.resize(wide, window.height());
        window.pageDock()->pageEditor()->sPageAdd();
        QCoreApplication::processEvents();
        QVERIFY2(window.windowTitle().contains(life->path + QStringLiteral(" *")), qPrintable(window.windowTitle()));
        QCOMPARE(window.width(), wide);
        window.resize(100, window.height());
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), qMax(window.minimumSizeHint().width(), Platform::titleWidthOnScreen(&window)));
    }
    languageCode = 0;
}

void tst_MainWindow::closedProjectLeavesTheLeastWidthOfAFreshStart_data()
{
    QTest::addColumn<Panel_S>("model");
    const PanelModelList models = PanelParameter::instance()->panelModels();
    for (int i = 0; i < models.types.size(); ++i) {
        QTest::addRow("type %d, %dx%d", models.types.at(i), models.sizes.at(i).width(), models.sizes.at(i).height())
            << Panel_S{models.types.at(i), models.sizes.at(i)};
    }
}

// A project's page view holds the window as wide as the model's page needs; once the project
// is closed the window narrows as far as one that never had a project, and still as far only
// as its title lets it.
void tst_MainWindow::closedProjectLeavesTheLeastWidthOfAFreshStart()
{
    QFETCH(Panel_S, model);
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto narrowest = [&window] {
        window.resize(100, window.height());
        QCoreApplication::processEvents();
        return window.width();
    };
    const int fresh = narrowest();
    const int freshLeast = window.minimumWidth();

    life->announce(model);
    QCoreApplication::processEvents();
    narrowest();
    life->close();
    QCOMPARE(narrowest(), fresh);
    QCOMPARE(window.minimumWidth(), freshLeast);
    QVERIFY(window.width() >= Platform::titleWidthOnScreen(&window));
}

void tst_MainWindow::onlyAChangeASaveWritesMarksTheProject_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("marked");
    QTest::newRow("click that moves nothing") << "click" << false;
    QTest::newRow("setting dialog cancelled") << "cancel" << false;
    QTest::newRow("setting dialog OK without edits") << "ok" << false;
    QTest::newRow("refused property edit") << "refused" << false;
    QTest::newRow("property edit") << "edit" << true;
    QTest::newRow("setting dialog OK with an edit") << "renamed" << true;
}

// The mark asks "Save or not?" on closing; it comes only when a save would write something
// else than the saved project.
void tst_MainWindow::onlyAChangeASaveWritesMarksTheProject()
{
    QFETCH(QString, step);
    QFETCH(bool, marked);
    ShownProject shown(Panel_S{0, QSize(320, 240)});
    ScriptedLifeCycle *life = shown.life;
    MainWindow &window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageEditWidget *editor = window.pageDock()->pageEditor();
    editor->sPageAdd();
    GraphicsScene *page = editor->sceneAtRow(0);
    SwitchUI *item = page->create<SwitchUI>(QPointF(60, 60));
    QVERIFY(item);
    // A click on the control, through the view, as the installer's mouse does; the property
    // tree then shows it. The first one puts the control into its cell of the layout.
    ViewTree *tree = window.viewDock()->viewTree();
    const auto click = [&] {
        QGraphicsView *view = window.screenWid()->view();
        const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(tree->topLevelItemCount() > 0);
    };
    click();
    life->askForSave();
    life->calls.clear();
    QCOMPARE(window.canvasWindow()->windowTitle(), QStringLiteral("untitled.prj"));

    if (step == "click") {
        click();
    } else if (step == "refused" || step == "edit") {
        click();
        editPropertyRow(tree, QStringLiteral("switch addr."),
                        step == "edit" ? QStringLiteral("1/2/3") : QStringLiteral("0/0/0"));
        QCOMPARE(item->m_parameter.knx.addr_write, step == "edit" ? QStringLiteral("1/2/3") : QString());
        QCOMPARE(m_messages->shown.size(), step == "edit" ? 0 : 1);
    } else {
        SwitchSetWid *dialog = openSwitchDialog(page, item);
        QVERIFY(dialog);
        if (step == "renamed")
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(QStringLiteral("Porch"));
        if (step == "cancel")
            dialog->cancelButton()->click();
        else
            dialog->okButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")), marked);
    QCOMPARE(life->calls.contains(QStringLiteral("sChangeNeedSave")), marked);
    Testing::closeAllWindows();
}

void tst_MainWindow::everyEditASaveWritesMarksTheProjectAndCloseAsks_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("marked");
    QTest::newRow("page renamed") << "rename" << true;
    QTest::newRow("page renamed to the same text") << "same name" << false;
    QTest::newRow("page added") << "add page" << true;
    QTest::newRow("empty page deleted by the Delete key") << "delete page" << true;
    QTest::newRow("pages reordered") << "reorder" << true;
    QTest::newRow("page row clicked") << "click row" << false;
    QTest::newRow("layout chosen") << "layout" << true;
    QTest::newRow("property tree edit") << "property" << true;
    QTest::newRow("setting dialog OK with an edit") << "dialog" << true;
    QTest::newRow("general settings OK with an edit") << "general" << true;
    QTest::newRow("general settings OK without an edit") << "general unchanged" << false;
    QTest::newRow("address dropped on a control") << "drop" << true;
    QTest::newRow("control deleted from its context menu") << "delete control" << true;
    QTest::newRow("control cut from its context menu") << "cut control" << true;
}

// On the program's own project life cycle: a saved project, one edit through the window as
// the installer makes it, then Close Project. An edit that changes what a save writes marks
// the project and Close asks whether to save it (here answered Cancel, which keeps it open);
// anything else leaves the project as saved and Close closes it without a question.
void tst_MainWindow::everyEditASaveWritesMarksTheProjectAndCloseAsks()
{
    QFETCH(QString, step);
    QFETCH(bool, marked);
    Testing::ScriptedFileDialogs files;
    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    window.show();
    life->eSetProtol(Panel_S{0, QSize(320, 240)});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageEditWidget *editor = window.pageDock()->pageEditor();
    PageListWidget *list = editor->listWidget();
    editor->addButton()->click();
    editor->addButton()->click();
    GraphicsScene *first = editor->sceneAtRow(0);
    SwitchUI *item = first->create<SwitchUI>(QPointF(60, 60));
    QVERIFY(item);
    // The first click puts the control into its cell of the layout.
    clickControl(window, item);
    files.results << m_dir->filePath(QStringLiteral("home.prj"));
    named<QAction>(window, "action_save")->trigger();
    QVERIFY2(m_messages->count(Testing::ShownMessage::Warning) == 0, qPrintable(m_messages->lastText()));
    const QString saved = window.canvasWindow()->windowTitle();
    QVERIFY(saved.endsWith(QStringLiteral("home.prj")));
    m_messages->questions.clear();

    if (step == "rename" || step == "same name") {
        renamePage(list, 0, step == "rename" ? QStringLiteral("Hall") : QStringLiteral("page 0"));
        QCOMPARE(list->item(0)->text(), step == "rename" ? QStringLiteral("Hall") : QStringLiteral("page 0"));
    } else if (step == "add page") {
        editor->addButton()->click();
    } else if (step == "delete page") {
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(editor->pageCount(), 1);
    } else if (step == "reorder") {
        // What a drop in the list leaves: the row moved, and the list's report of it.
        list->insertItem(0, list->takeItem(1));
        emit list->eRefreshBox();
    } else if (step == "click row") {
        emit list->itemClicked(list->item(1));
    } else if (step == "layout") {
        emit list->itemClicked(list->item(1));
        auto *layout = named<QComboBox>(window, "comboBox_layout");
        layout->setCurrentIndex(2);
        emit layout->activated(2);
        QCOMPARE(editor->sceneAtRow(1)->layoutIndex(), 2);
    } else if (step == "property") {
        clickControl(window, item);
        editPropertyRow(window.viewDock()->viewTree(), QStringLiteral("switch addr."), QStringLiteral("1/2/3"));
        QCOMPARE(item->m_parameter.knx.addr_write, QStringLiteral("1/2/3"));
    } else if (step == "dialog") {
        SwitchSetWid *dialog = openSwitchDialog(first, item);
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(QStringLiteral("Porch"));
        dialog->okButton()->click();
        QCOMPARE(item->m_parameter.name, QStringLiteral("Porch"));
    } else if (step == "general" || step == "general unchanged") {
        named<QAction>(window, "action_general")->trigger();
        auto *general = Testing::openedWindow<GeneralSettingWid_knx>();
        QVERIFY(general);
        if (step == "general")
            general->generalWidget()->m_longPressSpin->setValue(27);
        general->okButton()->click();
        QVERIFY(m_messages->shown.isEmpty() || m_messages->shown.last().kind == Testing::ShownMessage::Information);
    } else if (step == "delete control" || step == "cut control") {
        // Marked at once, while the control still waits to be deleted.
        removeThroughMenu(first, item, step == "delete control" ? "Delete" : "Cut");
        QCOMPARE(window.canvasWindow()->windowTitle(), saved + QStringLiteral(" *"));
    } else if (step == "drop") {
        const QPointF at = item->mapToScene(item->boundingRect().center());
        QVERIFY(SceneTesting::drop(first, GroupAddrListWidget::dragData(QStringLiteral("1/2/3;1 Bit;Hall light")), at));
        auto *dialog = Testing::openedWindow<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        clickButton(dialog, QStringLiteral("OK"));
        QCOMPARE(item->m_parameter.knx.addr_write, QStringLiteral("1/2/3"));
    } else {
        QFAIL(qPrintable(step));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.canvasWindow()->windowTitle(), marked ? saved + QStringLiteral(" *") : saved);

    m_messages->answers << Platform::Answer::Cancel;
    named<QAction>(window, "action_close")->trigger();
    QCOMPARE(saveQuestions(*m_messages), marked ? 1 : 0);
    QCOMPARE(window.canvasWindow()->isVisible(), marked);
    Testing::closeAllWindows();
}

void tst_MainWindow::removedControlIsLeftOutOfTheSaveTheQuestionMakes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("command");
    for (const char *entry : {"Delete", "Cut"}) {
        for (const char *command : {"action_close", "action_quit"})
            QTest::addRow("%s, then %s", entry, command) << QString::fromLatin1(entry) << QString::fromLatin1(command);
    }
}

// A control deleted or cut from a saved project leaves it unsaved: Close Project and Quit ask,
// and the save that Yes makes writes the page without it, so the panel stops showing it.
void tst_MainWindow::removedControlIsLeftOutOfTheSaveTheQuestionMakes()
{
    QFETCH(QString, entry);
    QFETCH(QString, command);
    SavedProject project(*m_dir);
    MainWindow &window = project.window;
    QVERIFY(project.item);
    QCOMPARE(project.read(*m_dir).page_s.switch_l.size(), 1);
    const QString saved = window.canvasWindow()->windowTitle();
    m_messages->shown.clear();

    removeThroughMenu(window.pageDock()->pageEditor()->sceneAtRow(0), project.item, entry.toLatin1().constData());
    QCOMPARE(window.canvasWindow()->windowTitle(), saved + QStringLiteral(" *"));
    QSignalSpy quits(project.life, &ProjectLifeCycle::eQuitProgram);
    m_messages->answers << Platform::Answer::Yes;
    named<QAction>(window, command.toLatin1().constData())->trigger();

    QCOMPARE(saveQuestions(*m_messages), 1);
    QCOMPARE(quits.size(), command == "action_quit" ? 1 : 0);
    const Parameter_S written = project.read(*m_dir);
    QCOMPARE(written.page_s.switch_l.size(), 0);
    QCOMPARE(written.page_s.scene_l.size(), 1);
    Testing::closeAllWindows();
}

void tst_MainWindow::saveAssemblesTheProjectAndCtrlSWorksOnlyWhenEnabled()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    life->announce(Panel_S{0, QSize(320, 240)});
    // The shortcut is the window's: it works while the window is the active one.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!life->calls.contains(QStringLiteral("sSaveProject")));

    window.pageDock()->pageEditor()->sPageAdd();
    window.pageDock()->pageEditor()->sPageAdd();
    QVERIFY(named<QAction>(window, "action_save")->isEnabled());
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!life->calls.contains(QStringLiteral("sSaveProject")));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(life->calls.count(QStringLiteral("sSaveProject")), 1);

    window.auxLineBox()->setChecked(true);
    life->askForSave();
    QCOMPARE(life->saved.size(), 1);
    const Parameter_S saved = life->saved.first();
    QCOMPARE(saved.panel_s.panel_type, 0);
    QCOMPARE(saved.page_s.page_l.size(), 2);
    QCOMPARE(saved.page_s.page_l.at(1).page_name, QStringLiteral("page 1"));
    QVERIFY(saved.page_s.enableDivide);
    QCOMPARE(saved.general_s.home_page.page_name, QStringList({"page 0", "page 1"}));
}

void tst_MainWindow::ctrlSSavesWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("the tool bar's layout box") << "layout box";
    QTest::newRow("a choice of the property tree, open with a new value") << "tree choice";
}

// A combo box with the focus takes every key it is given: Ctrl+S still saves, and a choice
// still open in the property tree is taken first, as Save from the menu takes it.
void tst_MainWindow::ctrlSSavesWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    SavedProject project(*m_dir);
    MainWindow &window = project.window;
    QVERIFY(project.item);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString saved = window.canvasWindow()->windowTitle();
    m_messages->shown.clear();

    QComboBox *box = nullptr;
    const int lengthBefore = project.item->m_parameter.knx.length;
    if (focus == "layout box") {
        // A second page, which only a save writes.
        window.pageDock()->pageEditor()->addButton()->click();
        QCOMPARE(window.canvasWindow()->windowTitle(), saved + QStringLiteral(" *"));
        box = named<QComboBox>(window, "comboBox_layout");
    } else {
        ViewTree *tree = window.viewDock()->viewTree();
        clickControl(window, project.item);
        QTreeWidgetItem *row = TreeFixture::row(*tree, {"telegram setting", "length"});
        QVERIFY(row);
        tree->setCurrentItem(row, 1);
        tree->editItem(row, 1);
        box = qobject_cast<QComboBox *>(tree->itemWidget(row, 1));
        QVERIFY(box);
        box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
    }
    box->setFocus();
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.first().title, QStringLiteral("Saved"));
    QCOMPARE(window.canvasWindow()->windowTitle(), saved);
    const Parameter_S written = project.read(*m_dir);
    QCOMPARE(written.page_s.page_l.size(), focus == "layout box" ? 2 : 1);
    const int length = project.item->m_parameter.knx.length;
    QCOMPARE(length != lengthBefore, focus == "tree choice");
    QCOMPARE(written.page_s.switch_l.value(0).node.knx.length, length);
    Testing::closeAllWindows();
}

void tst_MainWindow::recentProjectsKeepFiveNewestFirst()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    const QString unicode = QString::fromUtf8("/home/安装/Küche.prj");
    for (const QString &p : {QStringLiteral("/a.prj"), QStringLiteral("/b.prj"),
                             QStringLiteral("/c.prj"), QStringLiteral("/d.prj"),
                             QStringLiteral("/e.prj"), unicode})
        life->opened(p);
    QStringList texts;
    for (QAction *action : named<QMenu>(window, "menu_recent")->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({unicode, "/e.prj", "/d.prj", "/c.prj", "/b.prj"}));
    QVERIFY(named<QMenu>(window, "menu_recent")->isEnabled());
    QCOMPARE(readAll(QStringLiteral("project.rcp")),
             (unicode + QStringLiteral("\n/e.prj\n/d.prj\n/c.prj\n/b.prj")).toUtf8());

    named<QMenu>(window, "menu_recent")->actions().at(2)->trigger();
    QCOMPARE(life->calls.last(), QStringLiteral("sOpenRecentProject:/d.prj"));
    QVERIFY(life->calls.contains(QStringLiteral("setNewProjectFlag")));
}

void tst_MainWindow::languageSwitchWritesConfigureAndAsksForRestart_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("chinese") << "chinese" << QByteArray("1");
    QTest::newRow("english") << "english" << QByteArray("0");
    QTest::newRow("german") << "german" << QByteArray("2");
}

void tst_MainWindow::languageSwitchWritesConfigureAndAsksForRestart()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, code);
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    const char *name = entry == QLatin1String("chinese")  ? "action_chinese"
                       : entry == QLatin1String("german") ? "action_german"
                                                          : "action_english";
    QAction *action = named<QAction>(window, name);
    action->setEnabled(true);
    action->trigger();
    QCOMPARE(readAll(QStringLiteral("configure.ini")), code);
    QCOMPARE(life->calls.count(QStringLiteral("restart")), 1);

    // The next start disables the entry of the language it speaks.
    MainWindow next(nullptr, new ScriptedLifeCycle);
    const QAction *again = named<QAction>(next, name);
    QVERIFY(!again->isEnabled());
}

void tst_MainWindow::restartGoesThroughTheDesktopSeam()
{
    auto *life = new InMemoryLifeCycle;
    int quits = 0;
    life->setQuitFunction([&quits] { ++quits; });
    MainWindow window(nullptr, life);
    named<QAction>(window, "action_german")->trigger();
    QCOMPARE(quits, 1);
    QCOMPARE(m_desktop->started.size(), 1);
    QCOMPARE(m_desktop->started.first().program, QCoreApplication::applicationFilePath());
    QVERIFY(m_desktop->started.first().arguments.isEmpty());
    QCOMPARE(QFileInfo(m_desktop->started.first().workingDirectory).canonicalFilePath(),
             QFileInfo(m_dir->path()).canonicalFilePath());
}

void tst_MainWindow::cancelledSaveQuestionClearsThePendingRestart()
{
    auto *life = new InMemoryLifeCycle;
    int quits = 0;
    life->setQuitFunction([&quits] { ++quits; });
    MainWindow window(nullptr, life);
    QAction *first = named<QMenu>(window, "menu_new_project")->actions().first();
    first->trigger();
    if (!life->isProjectOpen()) {
        // The first model asks for the bus family: answer it as the dialog would.
        life->eSetProtol(first->data().value<Panel_S>());
    }
    QVERIFY(life->isProjectOpen());
    window.pageDock()->pageEditor()->sPageAdd();

    m_messages->answers << Platform::Answer::No;
    named<QAction>(window, "action_chinese")->trigger();
    QCOMPARE(quits, 0);
    QVERIFY(!life->isRestartPending());
    QVERIFY(m_desktop->started.isEmpty());
    QVERIFY(life->isProjectOpen());

    // Quitting later does not start the program again.
    m_messages->answers << Platform::Answer::Yes;
    named<QAction>(window, "action_quit")->trigger();
    QCOMPARE(quits, 1);
    QVERIFY(m_desktop->started.isEmpty());
}

void tst_MainWindow::languageIsStoredOnlyWhenTheRestartComes_data()
{
    QTest::addColumn<Platform::Answer>("answer");
    QTest::addColumn<bool>("restarts");
    QTest::newRow("Cancel keeps the program as it is") << Platform::Answer::Cancel << false;
    QTest::newRow("No restarts without saving") << Platform::Answer::No << true;
    QTest::newRow("Yes saves and restarts") << Platform::Answer::Yes << true;
}

// Another language with unsaved changes: the save question comes first. Cancel keeps the
// program in its language, and the next start too: configure.ini and the language menu
// stay as they were. Yes and No store the language, then start the program again.
void tst_MainWindow::languageIsStoredOnlyWhenTheRestartComes()
{
    QFETCH(Platform::Answer, answer);
    QFETCH(bool, restarts);
    Testing::ScriptedFileDialogs files;
    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    QSignalSpy quits(life, &ProjectLifeCycle::eQuitProgram);
    life->eSetProtol(Panel_S{0, QSize(320, 240)});
    window.pageDock()->pageEditor()->addButton()->click();
    QVERIFY(window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    QCOMPARE(readAll(QStringLiteral("configure.ini")), QByteArray("0"));
    const auto menuState = [&window] {
        return QList<bool>{named<QAction>(window, "action_english")->isEnabled(),
                           named<QAction>(window, "action_chinese")->isEnabled(),
                           named<QAction>(window, "action_german")->isEnabled()};
    };
    const QList<bool> menuBefore = menuState();
    QCOMPARE(menuBefore, QList<bool>({false, true, true}));

    files.results << m_dir->filePath(QStringLiteral("home.prj"));
    m_messages->answers << answer;
    named<QAction>(window, "action_german")->trigger();

    // The one question says that the program restarts.
    QCOMPARE(m_messages->questions.size(), 1);
    QVERIFY(m_messages->questions.first().text.startsWith(QLatin1String("The program restarts")));
    QCOMPARE(readAll(QStringLiteral("configure.ini")), restarts ? QByteArray("2") : QByteArray("0"));
    QCOMPARE(m_desktop->started.size(), restarts ? 1 : 0);
    QCOMPARE(quits.size(), restarts ? 1 : 0);
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral("home/panel.db"))), answer == Platform::Answer::Yes);
    if (!restarts) {
        QVERIFY(!window.canvasWindow()->isHidden());
        QVERIFY(window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));
        QCOMPARE(menuState(), menuBefore);
        // A plain quit later stores nothing either.
        m_messages->answers << Platform::Answer::No;
        named<QAction>(window, "action_quit")->trigger();
        QCOMPARE(quits.size(), 1);
        QCOMPARE(readAll(QStringLiteral("configure.ini")), QByteArray("0"));
        QVERIFY(m_desktop->started.isEmpty());
    }
}

void tst_MainWindow::drivesComeAndGoByVolumeLabel()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    m_drives->plugIn(QStringLiteral("/media/stick/"), QStringLiteral("STICK"));
    life->announce(Panel_S{0, QSize(320, 240)});
    QVERIFY(named<QMenu>(window, "menu_udisk")->isEnabled());
    m_drives->plugIn(QStringLiteral("/media/stick/"), QStringLiteral("STICK"));
    m_drives->plugIn(QStringLiteral("/media/other/"), QStringLiteral("BACKUP"));
    QStringList texts;
    for (QAction *action : named<QMenu>(window, "menu_udisk")->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({"STICK", "BACKUP"}));

    named<QMenu>(window, "menu_udisk")->actions().at(1)->trigger();
    QCOMPARE(life->diskRoots, QStringList{QStringLiteral("/media/other/")});

    m_drives->pullOut(QStringLiteral("/media/stick/"));
    QCOMPARE(named<QMenu>(window, "menu_udisk")->actions().size(), 1);
    QVERIFY(named<QMenu>(window, "menu_udisk")->isEnabled());
    m_drives->pullOut(QStringLiteral("/media/nowhere/"));
    m_drives->pullOut(QStringLiteral("/media/other/"));
    QVERIFY(named<QMenu>(window, "menu_udisk")->actions().isEmpty());
    QVERIFY(!named<QMenu>(window, "menu_udisk")->isEnabled());
}

void tst_MainWindow::closedDockTurnsItsViewEntryAndComesBack()
{
    MainWindow window(nullptr, new ScriptedLifeCycle);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pageDock()->pageEditor()->addPage(QStringLiteral("kept"));
    window.pageDock()->close();
    QVERIFY(window.pageDock()->isHidden());
    QAction *editWindow = named<QAction>(window, "action_edit_window");
    QCOMPARE(editWindow->text(), QStringLiteral("  &Edit window"));
    QCOMPARE(window.pageDock()->pageEditor()->pageCount(), 1);

    editWindow->trigger();
    QVERIFY(!window.pageDock()->isHidden());
    QCOMPARE(editWindow->text(), QStringLiteral("* &Edit window"));

    named<QAction>(window, "action_control_window")->trigger();
    QVERIFY(window.controlDock()->isHidden());
    QCOMPARE(named<QAction>(window, "action_control_window")->text(),
             QStringLiteral("  &Control window"));
}

void tst_MainWindow::manualFollowsTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("english") << 0 << "User Manual_en.pdf";
    QTest::newRow("chinese") << 1 << "User Manual_zh.pdf";
    QTest::newRow("german reads the English manual") << 2 << "User Manual_en.pdf";
}

void tst_MainWindow::manualFollowsTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    MainWindow window(nullptr, new ScriptedLifeCycle, QStringLiteral(PANELCONFIG_BIN_DIR));
    languageCode = language;
    named<QAction>(window, "action_manual")->trigger();
    QCOMPARE(m_desktop->openedUrls.size(), 1);
    const QString path = m_desktop->openedUrls.first().toLocalFile();
    QCOMPARE(path, QStringLiteral(PANELCONFIG_BIN_DIR "/") + file);
    QVERIFY(QFile::exists(path));
}

// A language the program cannot store, or a manual no viewer opens, is told to the
// installer instead of the click doing nothing.
void tst_MainWindow::failedLanguageOrManualIsReported()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    QFile::remove(QStringLiteral("configure.ini"));
    QVERIFY(QDir::current().mkdir(QStringLiteral("configure.ini")));
    named<QAction>(window, "action_chinese")->setEnabled(true);
    named<QAction>(window, "action_chinese")->trigger();
    QCOMPARE(life->calls.count(QStringLiteral("restart")), 0);
    QCOMPARE(m_messages->count(Testing::ShownMessage::Warning), 1);
    QVERIFY(m_messages->lastText().contains(QStringLiteral("configure.ini")));

    m_desktop->succeed = false;
    named<QAction>(window, "action_manual")->trigger();
    QCOMPARE(m_messages->count(Testing::ShownMessage::Warning), 2);
    QVERIFY(m_messages->lastText().contains(QStringLiteral("User Manual_en.pdf")));
}

void tst_MainWindow::manualWithoutPdfViewerSaysSoAndWhereItLies_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("qm");
    QTest::newRow("english") << 0 << QString();
    QTest::newRow("german") << 2 << QStringLiteral("tr_de.qm");
    QTest::newRow("chinese") << 1 << QStringLiteral("tr_SC.qm");
}

// With no program for PDF files the desktop opens nothing: the message says so in the
// interface language and gives the manual's path to open it by hand.
void tst_MainWindow::manualWithoutPdfViewerSaysSoAndWhereItLies()
{
    QFETCH(int, language);
    QFETCH(QString, qm);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + qm));
        QCoreApplication::installTranslator(&translator);
    }
    languageCode = language;
    MainWindow window(nullptr, new ScriptedLifeCycle, QStringLiteral(PANELCONFIG_BIN_DIR));
    m_desktop->succeed = false;
    named<QAction>(window, "action_manual")->trigger();
    const QString file = QDir::toNativeSeparators(
        QStringLiteral(PANELCONFIG_BIN_DIR "/") + (language == 1 ? "User Manual_zh.pdf" : "User Manual_en.pdf"));
    QCOMPARE(m_messages->count(Testing::ShownMessage::Warning), 1);
    QCOMPARE(m_messages->lastText(),
             QCoreApplication::translate("MainWindow", "No program to show PDF files was found. The user manual is %1.")
                 .arg(file));
    if (language != 0)
        QVERIFY(!m_messages->lastText().startsWith(QStringLiteral("No program")));
    QCoreApplication::removeTranslator(&translator);
    languageCode = 0;
}

void tst_MainWindow::closingTheWindowOnlyAsks()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(life->calls.count(QStringLiteral("sQuitProject")), 1);
}

void tst_MainWindow::pageIconsFollowTheirPageWhenRowsMove()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    life->announce(Panel_S{0, QSize(320, 240)});
    PageEditWidget *editor = window.pageDock()->pageEditor();
    for (int i = 0; i < 3; ++i)
        editor->sPageAdd();
    // Two pages share a name; their icons must still travel with them.
    editor->listWidget()->item(1)->setText(QStringLiteral("same"));
    editor->listWidget()->item(2)->setText(QStringLiteral("same"));
    General_S &general = window.dataHandler()->generalParameter()->m_general_s;
    general.home_page.page_icon = {1, 2, 3};

    QListWidgetItem *moved = editor->listWidget()->takeItem(2);
    editor->listWidget()->insertItem(0, moved);
    editor->sRefreshBox();
    QCOMPARE(general.home_page.page_name, QStringList({"same", "page 0", "same"}));
    QCOMPARE(general.home_page.page_icon, QList<int>({3, 1, 2}));

    // Deleting the first row removes that page's icon.
    editor->listWidget()->setCurrentRow(0);
    editor->sPageDelete();
    QCOMPARE(general.home_page.page_name, QStringList({"page 0", "same"}));
    QCOMPARE(general.home_page.page_icon, QList<int>({1, 2}));
}

void tst_MainWindow::divideOptionsChangeOnlyWithTheUsersLayout()
{
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    life->announce(Panel_S{0, QSize(320, 240)});
    PageEditWidget *editor = window.pageDock()->pageEditor();
    editor->sPageAdd();
    editor->sPageAdd();
    GraphicsScene *a = editor->sceneAtRow(0);
    GraphicsScene *b = editor->sceneAtRow(1);
    QCOMPARE(ScreenWid::currentScene(), a);
    b->setLayoutIndex(1);
    a->setDivideLineOption(1);
    a->setDivideGridOption(1);
    a->setDivideCycleOption(1);
    a->setDivideBlockOption(1);
    a->setDivideColorBlockOption(1);

    // Viewing pages of other layouts and coming back changes nothing on the page.
    emit editor->listWidget()->itemClicked(editor->listWidget()->item(1));
    QCOMPARE(named<QComboBox>(window, "comboBox_layout")->currentIndex(), 1);
    emit editor->listWidget()->itemClicked(editor->listWidget()->item(0));
    QCOMPARE(named<QComboBox>(window, "comboBox_layout")->currentIndex(), 0);
    QCOMPARE(a->layoutIndex(), 0);
    QCOMPARE(a->divideLineOption(), 1);
    QCOMPARE(a->divideGridOption(), 1);
    QCOMPARE(a->divideColorBlockOption(), 1);

    // Picking the layout the page already has changes nothing either.
    emit named<QComboBox>(window, "comboBox_layout")->activated(0);
    QCOMPARE(a->divideLineOption(), 1);

    // The user's new layout starts every style at its own first option.
    named<QComboBox>(window, "comboBox_layout")->setCurrentIndex(2);
    emit named<QComboBox>(window, "comboBox_layout")->activated(2);
    QCOMPARE(a->layoutIndex(), 2);
    for (int style = 0; style <= 4; ++style) {
        const QStringList options = MainWindow::getDivideOptionList(QString(), Panel_S(), style, 2);
        QVERIFY(!options.isEmpty());
        const int first = options.first().toInt();
        const int stored = style == 0 ? a->divideLineOption()
                           : style == 1 ? a->divideGridOption()
                           : style == 2 ? a->divideCycleOption()
                           : style == 3 ? a->divideBlockOption()
                                        : a->divideColorBlockOption();
        QCOMPARE(stored, first);
    }
    QCOMPARE(b->layoutIndex(), 1);
    QVERIFY(MainWindow::getDivideOptionList(QString(), Panel_S(), 0, -1).isEmpty());
}

void tst_MainWindow::openedProjectRebuildsPagesAndAuxiliaryLines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("linesOn");
    QTest::newRow("knx keeps its lines") << 0 << true;
    QTest::newRow("rs485 switches them off") << 50 << false;
}

void tst_MainWindow::openedProjectRebuildsPagesAndAuxiliaryLines()
{
    QFETCH(int, type);
    QFETCH(bool, linesOn);
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    const Panel_S panel{type, QSize(320, 240)};
    life->announce(panel);

    Parameter_S record;
    record.panel_s = panel;
    record.page_s.enableDivide = true;
    record.page_s.divideMode = 2;
    PageInfo_S first;
    first.page_number = 1;
    first.page_name = QStringLiteral("Living");
    PageInfo_S second;
    second.page_number = 2;
    second.page_name = QStringLiteral("Bed");
    record.page_s.page_l << second << first;
    record.general_s = window.dataHandler()->generalParameter()->m_general_s;
    record.general_s.general.font_color = QStringLiteral("#123456");
    life->open(&record);

    QCOMPARE(life->calls.last(), QStringLiteral("sOpenOver"));
    PageEditWidget *editor = window.pageDock()->pageEditor();
    QCOMPARE(editor->pageCount(), 2);
    QCOMPARE(editor->listWidget()->item(0)->text(), QStringLiteral("Living"));
    QCOMPARE(editor->textColor(), QStringLiteral("#123456"));
    QVERIFY(named<QAction>(window, "action_save")->isEnabled());
    QCOMPARE(window.auxLineBox()->isChecked(), linesOn);
    QCOMPARE(window.styleBox()->isEnabled(), linesOn);
    QCOMPARE(GraphicsScene::isDivideEnabled(), linesOn);
    QCOMPARE(GraphicsScene::divideStyle(), 2);
    QCOMPARE(ScreenWid::currentScene(), editor->sceneAtRow(0));
}

void tst_MainWindow::newProjectAsksForTheFamilyOnlyWhenBothAreOffered()
{
    auto *life = new InMemoryLifeCycle;
    life->setQuitFunction([] {});
    MainWindow window(nullptr, life);
    const QList<PanelUseEntry> uses = PanelParameter::instance()->panel_use_list;
    const QList<QAction *> entries = named<QMenu>(window, "menu_new_project")->actions();
    int oneFamily = -1;
    for (int i = 0; i < uses.size() && i < entries.size(); ++i) {
        if ((uses.at(i).knx != 0) != (uses.at(i).rs485 != 0)) {
            oneFamily = i;
            break;
        }
    }
    if (oneFamily < 0)
        QSKIP("the shipped catalogue offers every model for both families");

    QSignalSpy created(life, &ProjectLifeCycle::eNew);
    entries.at(oneFamily)->trigger();
    QCOMPARE(created.count(), 1);
    const Panel_S panel = created.first().first().value<Panel_S>();
    QCOMPARE(panel.panel_type, uses.at(oneFamily).knx != 0 ? oneFamily : oneFamily + 50);
    QVERIFY(life->isProjectOpen());
    QCOMPARE(window.panel().panel_type, panel.panel_type);
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ProtolSetting *>(top) || !top->isVisible());

    // A model offered for both families asks, modally, before anything happens.
    int both = -1;
    for (int i = 0; i < uses.size() && i < entries.size(); ++i) {
        if (uses.at(i).knx != 0 && uses.at(i).rs485 != 0)
            both = i;
    }
    if (both < 0)
        return;
    created.clear();
    entries.at(both)->trigger();
    QCOMPARE(created.count(), 0);
    ProtolSetting *question = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<ProtolSetting *>(top); dialog && dialog->isVisible())
            question = dialog;
    }
    QVERIFY(question);
    QVERIFY(question->isModal() || question->windowModality() == Qt::ApplicationModal);
    question->rs485Radio()->click();
    question->okButton()->click();
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.first().first().value<Panel_S>().panel_type, both + 50);
}

void tst_MainWindow::openedProjectKeepsEveryControlWhereItWasSaved_data()
{
    QTest::addColumn<int>("pattern");
    // The 3.5" patterns with a third cell: 2*4, 2*3, 2*2 and 1*3.
    for (int pattern = 0; pattern < 4; ++pattern)
        QTest::addRow("pattern %d", pattern) << pattern;
}

void tst_MainWindow::openedProjectKeepsEveryControlWhereItWasSaved()
{
    QFETCH(int, pattern);
    const Panel_S panel{0, QSize(320, 240)};
    ShownProject shown(panel);
    MainWindow &window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Parameter_S record;
    record.panel_s = panel;
    PageInfo_S living;
    living.page_number = 1;
    living.page_name = QStringLiteral("Living");
    living.layout = pattern;
    record.page_s.page_l << living;
    const PageItemLists stored = placedOutOfOrder(panel, pattern);
    record.page_s.switch_l << PageEntry<Switch_S>{1, stored.switchList.first()};
    record.page_s.scene_l << PageEntry<Scene_S>{1, stored.sceneList.first()};
    record.general_s = window.dataHandler()->generalParameter()->m_general_s;
    shown.life->open(&record);
    QCOMPARE(named<QComboBox>(window, "comboBox_layout")->currentIndex(), pattern);

    const QList<QPointF> saved = {stored.switchList.first().pos, stored.sceneList.first().pos};
    QCOMPARE(savedPlaces(window), saved);
    clickEveryControl(window);
    QCOMPARE(savedPlaces(window), saved);
}

void tst_MainWindow::deletingAPageKeepsTheControlsOfThePageShownNext()
{
    const Panel_S panel{0, QSize(320, 240)};
    ShownProject shown(panel);
    MainWindow &window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageEditWidget *editor = window.pageDock()->pageEditor();
    editor->sPageAdd();
    editor->sPageAdd();
    GraphicsScene *next = editor->sceneAtRow(1);
    next->setLayoutIndex(1);
    const PageItemLists stored = placedOutOfOrder(panel, 1);
    next->buildItems(stored);
    QCOMPARE(ScreenWid::currentScene(), editor->sceneAtRow(0));
    QCOMPARE(named<QComboBox>(window, "comboBox_layout")->currentIndex(), 0);

    // The page shown is deleted with its button; the page after it, of another pattern,
    // is shown in its place.
    QTest::mouseClick(editor->deleteButton(), Qt::LeftButton);
    QCOMPARE(editor->pageCount(), 1);
    QCOMPARE(ScreenWid::currentScene(), next);
    QCOMPARE(named<QComboBox>(window, "comboBox_layout")->currentIndex(), 1);

    const QList<QPointF> saved = {stored.switchList.first().pos, stored.sceneList.first().pos};
    QCOMPARE(savedPlaces(window), saved);
    clickEveryControl(window);
    QCOMPARE(savedPlaces(window), saved);
}

void tst_MainWindow::labelsAreShownWholeInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("qm");
    QTest::addColumn<int>("panelType");
    const QString german = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm");
    const QString chinese = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm");
    QTest::newRow("German KNX") << 2 << german << 0;
    QTest::newRow("German RS485") << 2 << german << 50;
    QTest::newRow("Chinese KNX") << 1 << chinese << 0;
    QTest::newRow("English KNX") << 0 << QString() << 0;
}

void tst_MainWindow::labelsAreShownWholeInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, qm);
    QFETCH(int, panelType);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
    }
    languageCode = language;
    {
        ShownProject shown(Panel_S{panelType, QSize(320, 240)});
        MainWindow &window = shown.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PageEditWidget *editor = window.pageDock()->pageEditor();
        for (const ControlKind *kind : ControlKinds::all()) {
            if (!kind->storedFor(panelType))
                continue;
            editor->sPageAdd();
            GraphicsScene *page = editor->sceneAtRow(editor->pageCount() - 1);
            page->markFocusItem(page->create(*kind, QPointF(10, 60)));
            QCoreApplication::processEvents();
            verifyLabelsShownWhole(window.viewDock()->viewTree(), kind->translatedLabel());
        }
        // The docks made room within the window's own size; the window did not grow.
        QCOMPARE(window.size(), PanelParameter::instance()->mainWindowSize());
        verifyLabelsShownWhole(window.controlDock()->controlTree(), QStringLiteral("palette"));
    }
    QCoreApplication::removeTranslator(&translator);
    languageCode = 0;
}

void tst_MainWindow::editEntryOpensTheSettingDialogAndOkStoresTheEdit_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("english, knx") << QString() << 0 << "SwitchSetWid_Knx";
    QTest::newRow("chinese, knx") << "tr_SC.qm" << 0 << "SwitchSetWid_Knx";
    QTest::newRow("german, rs485") << "tr_de.qm" << 50 << "SwitchSetWid_Rs485";
}

// In the window as the installer uses it: the Edit entry of a control on the page opens the
// control's setting dialog; its OK reaches the control, the property tree, the page title's
// change mark and the project handed over for saving.
void tst_MainWindow::editEntryOpensTheSettingDialogAndOkStoresTheEdit()
{
    QFETCH(QString, translation);
    QFETCH(int, panelType);
    QFETCH(QString, dialogClass);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + translation));
        QCoreApplication::installTranslator(&translator);
    }
    auto *life = new ScriptedLifeCycle;
    MainWindow window(nullptr, life);
    life->announce(Panel_S{panelType, QSize(320, 240)});
    PageEditWidget *editor = window.pageDock()->pageEditor();
    editor->sPageAdd();
    life->askForSave();
    GraphicsScene *page = editor->sceneAtRow(0);
    SwitchUI *item = page->create<SwitchUI>(QPointF(60, 60));
    QVERIFY(item);

    QMenu *menu = page->itemMenu(item);
    QVERIFY(menu);
    QAction *edit = menu->actions().value(0);
    QCOMPARE(edit->text(), QCoreApplication::translate("GraphicsScene", "Edit"));
    edit->trigger();
    delete menu;
    auto *dialog = Testing::openedWindow<SwitchSetWid>();
    QVERIFY(dialog);
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
    QCOMPARE(dialog->windowTitle(), QCoreApplication::translate("MySettingWidget", "Setting"));
    if (!translation.isEmpty())
        QVERIFY(dialog->windowTitle() != QStringLiteral("Setting"));

    const QString name = QString::fromUtf8("Küche 厨房");
    dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(name);
    const bool knx = panelType == 0;
    dialog->findChild<QLineEdit *>(knx ? QStringLiteral("lineEdit_switch_addr") : QStringLiteral("lineEdit_addr"))
        ->setText(knx ? QStringLiteral("1.2.3") : QStringLiteral("4.5"));
    dialog->okButton()->click();
    const QString address = knx ? QStringLiteral("1/2/3") : QStringLiteral("4/5");
    QCOMPARE(item->m_parameter.name, name);
    QCOMPARE(knx ? item->m_parameter.knx.addr_write : item->m_parameter.addr, address);

    // The property tree shows the saved control.
    QStringList shown;
    for (QTreeWidgetItemIterator row(window.viewDock()->viewTree()); *row; ++row)
        shown << (*row)->text(1);
    QVERIFY(shown.contains(name));
    QVERIFY(shown.contains(address));
    QVERIFY(window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));

    life->askForSave();
    const QList<PageEntry<Switch_S>> switches = life->saved.last().page_s.switch_l;
    QCOMPARE(switches.size(), 1);
    QCOMPARE(switches.first().node.name, name);
    Testing::closeAllWindows();
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_MainWindow)
void tst_MainWindow::textTypedWithoutReturnIsSavedOrAskedFor_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("floating");
    for (const char *view : {"page list", "property tree"}) {
        for (const char *command : {"Save", "Ctrl+S", "Close Project", "Quit", "close button"}) {
            QTest::addRow("%s, %s", view, command)
                << QString::fromLatin1(view) << QString::fromLatin1(command) << false;
        }
        // A dock torn off is a window of its own, and still the main window's.
        for (const char *command : {"Save", "Ctrl+S", "Quit"}) {
            QTest::addRow("%s in a floating dock, %s", view, command)
                << QString::fromLatin1(view) << QString::fromLatin1(command) << true;
        }
    }
}

// A page name or an address typed without Return belongs to the project: Save writes it, and
// Close Project and Quit ask whether to save it (answered Yes here, which writes it).
void tst_MainWindow::textTypedWithoutReturnIsSavedOrAskedFor()
{
    QFETCH(QString, view);
    QFETCH(QString, command);
    QFETCH(bool, floating);
    SavedProject project(*m_dir);
    MainWindow &window = project.window;
    QVERIFY(project.item);
    const QString saved = window.canvasWindow()->windowTitle();
    QVERIFY(saved.endsWith(QStringLiteral("home.prj")));
    m_messages->shown.clear();

    const bool list = view == "page list";
    if (floating) {
        QDockWidget *dock = list ? static_cast<QDockWidget *>(window.pageDock()) : window.viewDock();
        dock->setFloating(true);
        QVERIFY(QTest::qWaitForWindowExposed(dock));
    }
    QWidget *edit = list
        ? typeIntoPageRow(window.pageDock()->pageEditor()->listWidget(), 0, QStringLiteral("Hall"))
        : typeIntoPropertyRow(window.viewDock()->viewTree(), QStringLiteral("switch addr."), QStringLiteral("1/2/3"));
    QVERIFY(edit);
    QSignalSpy quits(project.life, &ProjectLifeCycle::eQuitProgram);
    m_messages->answers << Platform::Answer::Yes;
    if (command == "Save")
        named<QAction>(window, "action_save")->trigger();
    else if (command == "Ctrl+S")
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    else if (command == "Close Project")
        named<QAction>(window, "action_close")->trigger();
    else if (command == "Quit")
        named<QAction>(window, "action_quit")->trigger();
    else
        QVERIFY(!window.close());

    QVERIFY2(m_messages->count(Testing::ShownMessage::Warning) == 0
                 && m_messages->count(Testing::ShownMessage::Critical) == 0,
             qPrintable(m_messages->lastText()));
    const bool saving = command == "Save" || command == "Ctrl+S";
    QCOMPARE(saveQuestions(*m_messages), saving ? 0 : 1);
    QCOMPARE(quits.size(), command == "Quit" || command == "close button" ? 1 : 0);
    if (saving)
        QCOMPARE(window.canvasWindow()->windowTitle(), saved);
    const Parameter_S written = project.read(*m_dir);
    QCOMPARE(written.page_s.page_l.size(), 1);
    QCOMPARE(written.page_s.page_l.first().page_name, list ? QStringLiteral("Hall") : QStringLiteral("page 0"));
    QCOMPARE(written.page_s.switch_l.size(), 1);
    QCOMPARE(written.page_s.switch_l.first().node.knx.addr_write, list ? QString() : QStringLiteral("1/2/3"));
    Testing::closeAllWindows();
}

void tst_MainWindow::refusedTextInTheTreeStopsTheSave_data()
{
    QTest::addColumn<bool>("onScene");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("putRight");
    QTest::newRow("address") << false << "switch addr." << "0/0/0" << "0/0/0" << "1/2/3";
    QTest::newRow("number above its range") << true << "value" << "99" << "99" << "9";
    // A text stored so, shown in an editor left as it opened: the editor commits nothing.
    QTest::newRow("stored address, editor untouched") << false << "switch addr." << "" << "" << "";
}

// A text the tree's editor refuses stops the Save with the field's own refusal: nothing is
// written, and the editor stays open with the typed text, framed, to be put right.
void tst_MainWindow::refusedTextInTheTreeStopsTheSave()
{
    QFETCH(bool, onScene);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, putRight);
    SavedProject project(*m_dir);
    MainWindow &window = project.window;
    QVERIFY(project.item);
    if (typed.isEmpty())
        project.item->m_parameter.knx.addr_write = QStringLiteral("0/0/0");
    if (onScene)
        clickControl(window, project.scene);
    else
        clickControl(window, project.item);
    m_messages->shown.clear();
    const QString database = m_dir->filePath(QStringLiteral("home/panel.db"));
    const QByteArray before = readAll(database);
    QVERIFY(!before.isEmpty());
    const Switch_S switchBefore = project.item->m_parameter;
    const Scene_S sceneBefore = project.scene->m_parameter;

    QPointer<QWidget> edit = typeIntoPropertyRow(window.viewDock()->viewTree(), label, typed);
    QVERIFY(edit);
    named<QAction>(window, "action_save")->trigger();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    if (refusal.isEmpty()) {
        QCOMPARE(m_messages->count(Testing::ShownMessage::Warning), 0);
        QVERIFY(!m_messages->lastText().contains(label));
        QCOMPARE(project.read(*m_dir).page_s.switch_l.value(0).node.knx.addr_write, QStringLiteral("0/0/0"));
        Testing::closeAllWindows();
        return;
    }
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.first().kind, Testing::ShownMessage::Information);
    QVERIFY2(m_messages->lastText().contains(QStringLiteral("\"") + label + QStringLiteral("\"")),
             qPrintable(m_messages->lastText()));
    QVERIFY2(m_messages->lastText().contains(refusal), qPrintable(m_messages->lastText()));
    QCOMPARE(readAll(database), before);
    QVERIFY(project.item->m_parameter == switchBefore);
    QVERIFY(project.scene->m_parameter == sceneBefore);
    QVERIFY(!window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    QVERIFY(edit);
    auto *line =
        qobject_cast<QLineEdit *>(edit) ? qobject_cast<QLineEdit *>(edit.data()) : edit->findChild<QLineEdit *>();
    QVERIFY(line);
    QCOMPARE(line->text(), typed);
    QVERIFY(FieldMark::isSet(edit));

    // Put right, the same Save writes it.
    line->selectAll();
    QTest::keyClicks(edit, putRight);
    named<QAction>(window, "action_save")->trigger();
    QCOMPARE(m_messages->count(Testing::ShownMessage::Warning), 0);
    QVERIFY(!m_messages->lastText().contains(label));
    const Parameter_S written = project.read(*m_dir);
    if (onScene)
        QCOMPARE(QString::number(written.page_s.scene_l.value(0).node.value1), putRight);
    else
        QCOMPARE(written.page_s.switch_l.value(0).node.knx.addr_write, putRight);
    Testing::closeAllWindows();
}

void tst_MainWindow::everyCommandTakesTheOpenEditorFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reached");
    QTest::addColumn<bool>("refused");
    // The command, and what the life cycle records when the command reaches it.
    const std::pair<const char *, const char *> commands[] = {
        {"action_save", "sSaveProject"},
        {"action_save_as", "sSaveAsProject"},
        {"copy to drive", "disk:/media/stick/"},
        {"action_close", "sCloseProject"},
        {"action_quit", "sQuitProject"},
        {"close button", "sQuitProject"},
        {"new project", "sNewProject"},
        {"action_open", "sOpenProject"},
        {"recent project", "sOpenRecentProject:/a.prj"},
        {"action_german", "restart"},
        {"action_export_messages", "exportMessage"},
    };
    for (const auto &[command, reached] : commands) {
        QTest::addRow("%s, page name typed", command) << command << reached << false;
        QTest::addRow("%s, refused address typed", command) << command << reached << true;
    }
}

// Every command that writes, replaces or ends the project comes only after the open editor
// committed its text, and the project learned of it; a refused text stops the command.
void tst_MainWindow::everyCommandTakesTheOpenEditorFirst()
{
    QFETCH(QString, command);
    QFETCH(QString, reached);
    QFETCH(bool, refused);
    ShownProject shown(Panel_S{0, QSize(320, 240)});
    ScriptedLifeCycle *life = shown.life;
    MainWindow &window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_drives->plugIn(QStringLiteral("/media/stick/"), QStringLiteral("STICK"));
    life->opened(QStringLiteral("/a.prj"));
    PageEditWidget *editor = window.pageDock()->pageEditor();
    SwitchUI *item = shownSwitch(window);
    QVERIFY(item);
    life->askForSave();
    life->calls.clear();

    QPointer<QWidget> edit = refused
        ? typeIntoPropertyRow(window.viewDock()->viewTree(), QStringLiteral("switch addr."), QStringLiteral("0/0/0"))
        : typeIntoPageRow(editor->listWidget(), 0, QStringLiteral("Hall"));
    QVERIFY(edit);
    triggerCommand(window, command);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList calls = life->calls;
    for (const QString &root : std::as_const(life->diskRoots))
        calls << QStringLiteral("disk:") + root;
    if (refused) {
        QVERIFY2(!calls.contains(reached), qPrintable(calls.join(QLatin1Char(','))));
        QCOMPARE(m_messages->shown.size(), 1);
        QVERIFY2(m_messages->lastText().contains(QStringLiteral("switch addr.")), qPrintable(m_messages->lastText()));
        QVERIFY(edit);
        QCOMPARE(edit->property("text").toString(), QStringLiteral("0/0/0"));
        QCOMPARE(item->m_parameter.knx.addr_write, QString());
        QVERIFY(!window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));
        QVERIFY(window.isVisible());
    } else {
        QCOMPARE(calls.count(reached), 1);
        // The project heard of the new name before the command reached it.
        const int changed = calls.indexOf(QStringLiteral("sChangeNeedSave"));
        QVERIFY2(changed >= 0 && changed < calls.indexOf(reached), qPrintable(calls.join(QLatin1Char(','))));
        QCOMPARE(editor->listWidget()->item(0)->text(), QStringLiteral("Hall"));
        QVERIFY(!edit);
        QVERIFY2(m_messages->shown.isEmpty() || command == "action_export_messages",
                 qPrintable(m_messages->lastText()));
    }
    if (command == "new project")
        QCOMPARE(life->newPanels.size(), refused ? 0 : 1);
    Testing::closeAllWindows();
}

// On the desktop the refusal is a message box, which takes the activation from the window: the
// editor losing it must not commit and close, which would refuse the text a second time and
// lose it.
void tst_MainWindow::refusalOverTheWindowKeepsTheEditorAndItsText()
{
    ShownProject shown(Panel_S{0, QSize(320, 240)});
    MainWindow &window = shown.window;
    SwitchUI *item = nullptr;
    QPointer<QWidget> edit = typeIntoActiveSwitchRow(window, &item, QStringLiteral("0/0/0"));
    QVERIFY(edit);
    QVERIFY(edit->hasFocus());

    ActivationTakingMessages messages(&window);
    named<QAction>(window, "action_save")->trigger();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(!shown.life->calls.contains(QStringLiteral("sSaveProject")));
    QVERIFY(edit);
    QCOMPARE(edit->property("text").toString(), QStringLiteral("0/0/0"));
    QVERIFY(edit->hasFocus());
    QCOMPARE(item->m_parameter.knx.addr_write, QString());
    Testing::closeAllWindows();
}

void tst_MainWindow::refusedRowSaysHowToGoOnAndEscapeGivesItUp_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reached");
    QTest::newRow("Quit") << "action_quit"
                          << "sQuitProject";
    QTest::newRow("Close Project") << "action_close"
                                   << "sCloseProject";
    // Alt+F4 and the title bar's close button.
    QTest::newRow("close button") << "close button"
                                  << "sQuitProject";
    QTest::newRow("Save") << "action_save"
                          << "sSaveProject";
}

// A command stopped by a text the tree refuses says, beside the refusal, how to go on either
// way; the way out it names works: Escape in the row gives the typed text up, the record
// keeps its value, and the command then goes through.
void tst_MainWindow::refusedRowSaysHowToGoOnAndEscapeGivesItUp()
{
    QFETCH(QString, command);
    QFETCH(QString, reached);
    ShownProject shown(Panel_S{0, QSize(320, 240)});
    MainWindow &window = shown.window;
    SwitchUI *item = nullptr;
    QPointer<QWidget> edit = typeIntoActiveSwitchRow(window, &item, QStringLiteral(" 4/1/7 "));
    QVERIFY(edit);
    shown.life->calls.clear();

    triggerCommand(window, command);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shown.life->calls.contains(reached));
    QCOMPARE(m_messages->shown.size(), 1);
    const QString text = m_messages->lastText();
    QVERIFY2(text.startsWith(QStringLiteral("\"switch addr.\": \" 4/1/7 \" is not a group address. It begins and "
                                            "ends with a blank.")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\n\n") + goOnText), qPrintable(text));
    QVERIFY(edit);
    QCOMPARE(edit->property("text").toString(), QStringLiteral(" 4/1/7 "));
    QVERIFY(window.isVisible());

    QTest::keyClick(edit, Qt::Key_Escape);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!edit);
    QCOMPARE(item->m_parameter.knx.addr_write, QString());
    triggerCommand(window, command);
    QCOMPARE(shown.life->calls.count(reached), 1);
    QCOMPARE(m_messages->shown.size(), 1);
    Testing::closeAllWindows();
}

// Delete on the page list while the tree holds a refused text: the refusal alone, saying how
// to go on, and no question under it; once the text is given up, the question alone.
void tst_MainWindow::deletingAPageOverARefusedRowShowsOneBoxAtATime()
{
    ShownProject shown(Panel_S{0, QSize(320, 240)});
    MainWindow &window = shown.window;
    SwitchUI *item = nullptr;
    QPointer<QWidget> edit = typeIntoActiveSwitchRow(window, &item, QStringLiteral("0/0/0"));
    QVERIFY(edit);
    QVERIFY(edit->hasFocus());
    PageEditWidget *pages = window.pageDock()->pageEditor();
    QCOMPARE(pages->pageCount(), 1);

    ModalMessages messages;
    messages.answers << Platform::Answer::Yes;
    // The click takes the focus from the editor, which ends the edit, and then deletes.
    QTest::mouseClick(pages->deleteButton(), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(messages.mostAtOnce, 1);
    QCOMPARE(messages.questions.size(), 0);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.lastText().startsWith(QStringLiteral("\"switch addr.\"")), qPrintable(messages.lastText()));
    QVERIFY2(messages.lastText().endsWith(goOnText), qPrintable(messages.lastText()));
    QCOMPARE(pages->pageCount(), 1);
    QVERIFY(edit);
    QCOMPARE(edit->property("text").toString(), QStringLiteral("0/0/0"));

    // The same with the Delete key in the page list.
    QListWidget *list = pages->listWidget();
    list->setFocus();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const int before = messages.shown.size();
    QTest::keyClick(list, Qt::Key_Delete);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(messages.mostAtOnce, 1);
    QCOMPARE(messages.questions.size(), 0);
    QCOMPARE(messages.shown.size(), before + 1);
    QCOMPARE(pages->pageCount(), 1);

    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!edit);
    QTest::mouseClick(pages->deleteButton(), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(messages.mostAtOnce, 1);
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(messages.count(Testing::ShownMessage::Information), before + 1);
    QCOMPARE(pages->pageCount(), 0);
    Testing::closeAllWindows();
}

void tst_MainWindow::refusedTextStaysWhenAClickEndsTheEdit_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("putRight");
    QTest::addColumn<QString>("elsewhere");
    for (const char *elsewhere : {"another control", "another page", "another row"}) {
        // A custom control's function code on an RS485 panel, a switch's group address on KNX.
        QTest::addRow("function code, %s", elsewhere) << 50 << "Function" << "1AB/00" << "1A/00" << elsewhere;
        QTest::addRow("group address, %s", elsewhere) << 0 << "switch addr." << "1,2/9" << "1/2/9" << elsewhere;
    }
}

// A text the property tree refuses stays in its editor, framed and with the field's refusal,
// when a click elsewhere ends the edit: on another control, another page or another row. The
// tree stays on the control the row belongs to; once the text is put right and taken, it
// shows what the click asked for, and the project hears of the change.
void tst_MainWindow::refusedTextStaysWhenAClickEndsTheEdit()
{
    QFETCH(int, panelType);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, putRight);
    QFETCH(QString, elsewhere);
    ShownProject shown(Panel_S{panelType, QSize(320, 240)});
    MainWindow &window = shown.window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PageEditWidget *pages = window.pageDock()->pageEditor();
    pages->sPageAdd();
    pages->sPageAdd();
    GraphicsScene *page = pages->sceneAtRow(0);
    const bool function = label == "Function";
    NodeUI *edited = function ? static_cast<NodeUI *>(page->create<CustomUI>(QPointF(60, 60)))
                              : static_cast<NodeUI *>(page->create<SwitchUI>(QPointF(60, 60)));
    NodeUI *other = page->create<SceneUI>(QPointF(160, 60));
    QVERIFY(edited && other);
    auto field = [edited, function] {
        return function ? static_cast<CustomUI *>(edited)->m_parameter.function
                        : static_cast<SwitchUI *>(edited)->m_parameter.knx.addr_write;
    };
    // The first click puts a control into its cell of the layout.
    clickControl(window, other);
    clickControl(window, edited);
    shown.life->askForSave();
    shown.life->calls.clear();
    const QString before = field();
    ViewTree *tree = window.viewDock()->viewTree();
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(edited));

    QPointer<QWidget> edit = typeIntoPropertyRow(tree, label, typed);
    QVERIFY(edit);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QTreeWidgetItem *row = tree->currentItem();
    QCOMPARE(row->text(0), label);
    m_messages->shown.clear();

    if (elsewhere == "another control") {
        clickControl(window, other);
    } else if (elsewhere == "another page") {
        QListWidget *list = pages->listWidget();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(window.screenWid()->view()->scene(), static_cast<QGraphicsScene *>(pages->sceneAtRow(1)));
    } else {
        QTreeWidgetItem *name = tree->topLevelItem(0);
        QVERIFY(name != row);
        const QRect place = tree->visualItemRect(name);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(place.left() + 40, place.center().y()));
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    // The field's refusal, once, and the text still in the row's editor.
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.first().kind, Testing::ShownMessage::Information);
    QVERIFY2(m_messages->lastText().startsWith(QLatin1Char('"') + label + QLatin1Char('"')),
             qPrintable(m_messages->lastText()));
    QVERIFY2(m_messages->lastText().contains(QLatin1Char('"') + typed + QLatin1Char('"')),
             qPrintable(m_messages->lastText()));
    QVERIFY(edit);
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(edited));
    QCOMPARE(tree->currentItem(), row);
    QCOMPARE(tree->itemWidget(row, 1), edit.data());
    QCOMPARE(edit->property("text").toString(), typed);
    QVERIFY(FieldMark::isSet(edit));
    QVERIFY(edit->hasFocus());
    QCOMPARE(field(), before);
    QVERIFY(!shown.life->calls.contains(QStringLiteral("sChangeNeedSave")));

    // Put right, Return takes it; the tree then shows what the click asked for.
    auto *line = qobject_cast<QLineEdit *>(edit.data());
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, putRight);
    QTest::keyClick(line, Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(field(), putRight);
    QVERIFY(shown.life->calls.contains(QStringLiteral("sChangeNeedSave")));
    QVERIFY(window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    shown.life->askForSave();
    const Page_S saved = shown.life->saved.last().page_s;
    if (function)
        QCOMPARE(saved.custom_l.value(0).node.function, putRight);
    else
        QCOMPARE(saved.switch_l.value(0).node.knx.addr_write, putRight);
    if (elsewhere == "another control")
        QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(other));
    else if (elsewhere == "another page")
        QCOMPARE(tree->topLevelItemCount(), 0);
    else
        QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(edited));
    Testing::closeAllWindows();
}

void tst_MainWindow::windowDestroyedWithAnEditorOpenEndsQuietly_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("floating");
    QTest::newRow("page list") << true << false;
    QTest::newRow("property tree") << false << false;
    QTest::newRow("page list in a floating dock") << true << true;
    QTest::newRow("property tree in a floating dock") << false << true;
}

// The program ends by destroying the window; an editor open then loses its focus and
// commits into a window half destroyed. Nothing of it may reach the window (the sanitizer
// build stops at the first touch of what is gone), and the text left in the editor is not
// taken into the project: the page name and the switch's record keep what they held.
void tst_MainWindow::windowDestroyedWithAnEditorOpenEndsQuietly()
{
    QFETCH(bool, list);
    QFETCH(bool, floating);
    auto *life = new ScriptedLifeCycle;
    auto window = std::make_unique<MainWindow>(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    life->announce(Panel_S{0, QSize(320, 240)});
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QPointer<SwitchUI> item = shownSwitch(*window);
    QVERIFY(item);
    if (floating) {
        QDockWidget *dock = list ? static_cast<QDockWidget *>(window->pageDock()) : window->viewDock();
        dock->setFloating(true);
        QVERIFY(QTest::qWaitForWindowExposed(dock));
    }
    QListWidget *pageList = window->pageDock()->pageEditor()->listWidget();
    ViewTree *tree = window->viewDock()->viewTree();
    QWidget *edit = list ? typeIntoPageRow(pageList, 0, QStringLiteral("Hall"))
                         : typeIntoPropertyRow(tree, QStringLiteral("switch addr."), QStringLiteral("1/2/3"));
    QVERIFY(edit);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    const Page_S before = window->pageDock()->collectPages();
    QCOMPARE(before.page_l.value(0).page_name, QStringLiteral("page 0"));
    QCOMPARE(before.switch_l.value(0).node.knx.addr_write, QString());

    // Whatever a view takes while the window goes is written into the project at once (the
    // page name a save writes, the switch's record): what they hold then is noted, while
    // they are still there to be read.
    QStringList taken;
    QObject watcher;
    QPointer<PageDockWidget> pageDock = window->pageDock();
    connect(pageList, &QListWidget::itemChanged, &watcher, [&taken, pageDock](QListWidgetItem *row) {
        taken << QStringLiteral("page name \"%1\", a save writes \"%2\"")
                     .arg(row->text(), pageDock ? pageDock->collectPages().page_l.value(0).page_name : QString());
    });
    connect(tree, &QTreeWidget::itemChanged, &watcher, [&taken, item](QTreeWidgetItem *row) {
        taken << QStringLiteral("row %1 \"%2\", the record holds \"%3\"")
                     .arg(row->text(0), row->text(1), item ? item->m_parameter.knx.addr_write : QString());
    });
    window.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(taken.isEmpty(), qPrintable(taken.join(QStringLiteral("; "))));
}

namespace {

// A control of the kind given by name on a new second page of the project, or the project's
// own scene on the first one, with a value its length carries: "1 Byte" and 12 or 200.
NodeUI *boundControl(SavedProject &project, const QString &kind)
{
    if (kind == "scene") {
        project.scene->m_parameter.length = 4;
        project.scene->m_parameter.value1 = 12;
        return project.scene;
    }
    PageEditWidget *pages = project.window.pageDock()->pageEditor();
    pages->addButton()->click();
    QListWidget *list = pages->listWidget();
    list->setCurrentRow(1);
    pages->sListItemClick(list->item(1));
    GraphicsScene *page = pages->sceneAtRow(1);
    if (kind == "customize") {
        auto *custom = page->create<CustomUI>(QPointF(60, 60));
        custom->m_parameter.num = 1;
        custom->m_parameter.telegram.list[0].length = 4;
        custom->m_parameter.telegram.list[0].value = 200;
        return custom;
    }
    if (kind == "thermostat") {
        auto *thermostat = page->create<ThermostatUI>(QPointF(0, 0));
        thermostat->m_parameter.system_control_type = 0;
        thermostat->m_parameter.objects.modes.button_mode_cool.set = {QStringLiteral("1/1/1"), 4, 200};
        return thermostat;
    }
    auto *airCondition = page->create<AirCondictionUI>(QPointF(0, 0));
    airCondition->m_parameter.mode_obj.workmode = 2;
    airCondition->m_parameter.mode_objects[0].obj_set_len = 4;
    airCondition->m_parameter.mode_objects[0].obj_set_val = 200;
    return airCondition;
}

// The length and the value of that control as the saved panel.db holds them.
std::pair<int, int> storedLengthAndValue(const Parameter_S &project, const QString &kind)
{
    const Page_S &pages = project.page_s;
    if (kind == "scene" && !pages.scene_l.isEmpty())
        return {pages.scene_l.first().node.length, pages.scene_l.first().node.value1};
    if (kind == "customize" && !pages.custom_l.isEmpty())
        return {pages.custom_l.first().node.telegram.list.value(0).length,
                pages.custom_l.first().node.telegram.list.value(0).value};
    if (kind == "thermostat" && !pages.thermostat_l.isEmpty()) {
        const ThermostatObject_S &object = pages.thermostat_l.first().node.objects.modes.button_mode_cool.set;
        return {object.length, object.value};
    }
    if (kind == "air condition" && !pages.aircondiction_l.isEmpty()) {
        const AcModeObject_S &mode = pages.aircondiction_l.first().node.mode_objects[0];
        return {mode.obj_set_len, mode.obj_set_val};
    }
    return {-1, -1};
}

} // namespace

void tst_MainWindow::valueItsLengthCannotCarryStopsTheSave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QStringList>("lengthRow");
    QTest::addColumn<QStringList>("valueRow");
    QTest::addColumn<QString>("where");

    QTest::newRow("scene, length in the tree")
        << "scene" << false << QStringList{"telegram setting", "length"} << QStringList{"telegram setting", "value"}
        << "page 0 > scene \"Scene\" > telegram setting > \"value\"";
    QTest::newRow("scene, a 1-bit address dropped on it")
        << "scene" << true << QStringList() << QStringList{"telegram setting", "value"}
        << "page 0 > scene \"Scene\" > telegram setting > \"value\"";
    QTest::newRow("customize") << "customize" << false << QStringList{"telegram setting", "telegram 1", "length 1"}
                               << QStringList{"telegram setting", "telegram 1", "value 1"}
                               << "page 1 > customize \"Customize\" > telegram setting > telegram 1 > \"value 1\"";
    QTest::newRow("thermostat button object")
        << "thermostat" << false << QStringList{"Object button setting", "Cooling", "Setting", "Length"}
        << QStringList{"Object button setting", "Cooling", "Setting", "Value"}
        << "page 1 > HVAC > Object button setting > Cooling > Setting > \"Value\"";
    QTest::newRow("air condition mode object")
        << "air condition" << false << QStringList{"Mode setting", "Mode 1 setting", "length:"}
        << QStringList{"Mode setting", "Mode 1 setting", "value:"}
        << "page 1 > air condition > Mode setting > Mode 1 setting > \"value\"";
}

// A length set to "1 Bit" under a value of 12 or 200, in the property tree or by a dropped
// 1-bit address, is never saved with it: Save refuses, naming the page, the control and the
// row, shows the value's row, and panel.db keeps what it held. Put right, the value is saved.
void tst_MainWindow::valueItsLengthCannotCarryStopsTheSave()
{
    QFETCH(QString, kind);
    QFETCH(bool, dropped);
    QFETCH(QStringList, lengthRow);
    QFETCH(QStringList, valueRow);
    QFETCH(QString, where);
    SavedProject project(*m_dir);
    MainWindow &window = project.window;
    QVERIFY(project.item);
    NodeUI *control = boundControl(project, kind);
    QVERIFY(control);
    const int value = kind == "scene" ? 12 : 200;
    // The first click puts a control into its cell of the layout.
    clickControl(window, control);
    clickControl(window, control);
    named<QAction>(window, "action_save")->trigger();
    QCOMPARE(storedLengthAndValue(project.read(*m_dir), kind), std::make_pair(4, value));
    ViewTree *tree = window.viewDock()->viewTree();
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(control));
    m_messages->shown.clear();

    if (dropped) {
        auto *page = static_cast<GraphicsScene *>(control->scene());
        QVERIFY(SceneTesting::drop(page, GroupAddrListWidget::dragData(QStringLiteral("1/2/3;1 Bit;Hall")),
                                   control->sceneBoundingRect().center()));
        auto *dialog = Testing::openedWindow<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        clickButton(dialog, QStringLiteral("OK"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        choosePropertyRow(tree, lengthRow, 0);
    }
    QVERIFY(m_messages->shown.isEmpty());
    QTreeWidgetItem *valueItem = TreeFixture::row(*tree, valueRow);
    QVERIFY(valueItem);
    QCOMPARE(valueItem->text(1), QString::number(value));
    QVERIFY(valueItem->data(1, RowEditor::RefusedRole).toBool());
    QVERIFY(window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));

    // Shown elsewhere meanwhile, the control comes back with the Save's refusal.
    if (kind == "scene") {
        clickControl(window, project.item);
    } else {
        QListWidget *list = window.pageDock()->pageEditor()->listWidget();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    }
    QVERIFY(tree->shownItem() != control);
    named<QAction>(window, "action_save")->trigger();
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.first().kind, Testing::ShownMessage::Information);
    const QString refusal = m_messages->lastText();
    QVERIFY2(refusal.startsWith(where + QStringLiteral(": \"") + QString::number(value) + QLatin1Char('"')),
             qPrintable(refusal));
    QVERIFY2(refusal.contains(QStringLiteral("\"1 Bit\"")) && refusal.contains(QStringLiteral("from 0 to 1")),
             qPrintable(refusal));
    QCOMPARE(storedLengthAndValue(project.read(*m_dir), kind), std::make_pair(4, value));
    QVERIFY(window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(control));
    QCOMPARE(tree->currentItem(), TreeFixture::row(*tree, valueRow));

    // Put right, the same Save writes it.
    QWidget *edit = typeIntoPropertyRow(tree, valueRow, QStringLiteral("1"));
    QVERIFY(edit);
    named<QAction>(window, "action_save")->trigger();
    QCOMPARE(m_messages->count(Testing::ShownMessage::Warning), 0);
    QVERIFY2(!m_messages->lastText().contains(QStringLiteral("\"1 Bit\"")), qPrintable(m_messages->lastText()));
    QCOMPARE(storedLengthAndValue(project.read(*m_dir), kind), std::make_pair(0, 1));
    QVERIFY(!window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    Testing::closeAllWindows();
}

void tst_MainWindow::everySaveStopsAtAValueItsLengthCannotCarry_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reached");
    QTest::addColumn<bool>("saves");
    const std::tuple<const char *, const char *, bool> commands[] = {
        {"action_save", "sSaveProject", true},
        {"action_save_as", "sSaveAsProject", true},
        {"copy to drive", "disk:/media/stick/", true},
        // The others ask the life cycle, whose save question leads to the same check when the
        // installer chooses to save; closed unsaved, the project goes as it is.
        {"action_close", "sCloseProject", false},
        {"action_quit", "sQuitProject", false},
        {"close button", "sQuitProject", false},
        {"new project", "sNewProject", false},
        {"action_open", "sOpenProject", false},
        {"recent project", "sOpenRecentProject:/a.prj", false},
        {"action_german", "restart", false},
    };
    for (const auto &[command, reached, saves] : commands)
        QTest::newRow(command) << command << reached << saves;
}

// Every save stops at a value its length cannot carry: on whichever page the control stands,
// it is shown with the value's row current and the refusal named. A command that may end the
// project without saving it is not stopped.
void tst_MainWindow::everySaveStopsAtAValueItsLengthCannotCarry()
{
    QFETCH(QString, command);
    QFETCH(QString, reached);
    QFETCH(bool, saves);
    ShownProject shown(Panel_S{0, QSize(320, 240)});
    ScriptedLifeCycle *life = shown.life;
    MainWindow &window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_drives->plugIn(QStringLiteral("/media/stick/"), QStringLiteral("STICK"));
    life->opened(QStringLiteral("/a.prj"));
    PageEditWidget *pages = window.pageDock()->pageEditor();
    pages->sPageAdd();
    pages->sPageAdd();
    auto *scene = pages->sceneAtRow(0)->create<SceneUI>(QPointF(160, 60));
    QVERIFY(scene);
    // Stored so, as a length changed under the value leaves it.
    scene->m_parameter.length = 0;
    scene->m_parameter.value1 = 12;
    // The installer is on the second page, where the tree shows nothing.
    QListWidget *list = pages->listWidget();
    list->setCurrentRow(1);
    pages->sListItemClick(list->item(1));
    ViewTree *tree = window.viewDock()->viewTree();
    QCOMPARE(tree->topLevelItemCount(), 0);
    life->calls.clear();
    m_messages->shown.clear();

    triggerCommand(window, command);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList calls = life->calls;
    for (const QString &root : std::as_const(life->diskRoots))
        calls << QStringLiteral("disk:") + root;
    QCOMPARE(calls.contains(reached), !saves);
    QCOMPARE(scene->m_parameter.value1, 12);
    if (!saves) {
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
        Testing::closeAllWindows();
        return;
    }
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY2(
        m_messages->lastText().startsWith(QStringLiteral("page 0 > scene \"Scene\" > telegram setting > \"value\"")),
        qPrintable(m_messages->lastText()));
    QCOMPARE(window.screenWid()->view()->scene(), static_cast<QGraphicsScene *>(pages->sceneAtRow(0)));
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(scene));
    QCOMPARE(tree->currentItem(), TreeFixture::row(*tree, {"telegram setting", "value"}));
    QCOMPARE(scene->m_parameter.value1, 12);
    QVERIFY(window.isVisible());
    Testing::closeAllWindows();
}

void tst_MainWindow::closingSavesAValueItsLengthCannotCarryOnlyWhenPutRight_data()
{
    QTest::addColumn<bool>("saveFirst"); // the answer to the save question
    QTest::newRow("saved first") << true;
    QTest::newRow("closed unsaved") << false;
}

// Closing a project whose scene value its new length cannot carry: the save the installer
// asks for stops at the value, and the project stays open to be put right; closed unsaved,
// it goes, and panel.db keeps what it held.
void tst_MainWindow::closingSavesAValueItsLengthCannotCarryOnlyWhenPutRight()
{
    QFETCH(bool, saveFirst);
    SavedProject project(*m_dir);
    MainWindow &window = project.window;
    QVERIFY(project.scene);
    NodeUI *scene = boundControl(project, "scene");
    clickControl(window, scene);
    clickControl(window, scene);
    named<QAction>(window, "action_save")->trigger();
    QCOMPARE(storedLengthAndValue(project.read(*m_dir), "scene"), std::make_pair(4, 12));
    ViewTree *tree = window.viewDock()->viewTree();
    choosePropertyRow(tree, {"telegram setting", "length"}, 0);
    m_messages->shown.clear();

    m_messages->answers.enqueue(saveFirst ? Platform::Answer::Yes : Platform::Answer::No);
    named<QAction>(window, "action_close")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(saveQuestions(*m_messages), 1);
    QCOMPARE(storedLengthAndValue(project.read(*m_dir), "scene"), std::make_pair(4, 12));
    QCOMPARE(window.canvasWindow()->isVisible(), saveFirst);
    if (saveFirst) {
        QVERIFY2(m_messages->lastText().contains(QStringLiteral("\"1 Bit\"")), qPrintable(m_messages->lastText()));
        QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(scene));
        QVERIFY(window.canvasWindow()->windowTitle().endsWith(QStringLiteral(" *")));
    }
    Testing::closeAllWindows();
}

void tst_MainWindow::curtainButtonTypeKeepsItsStatus_data()
{
    QTest::addColumn<int>("typeBefore");
    QTest::addColumn<int>("statusBefore");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<int>("statusAfter");
    // 2 buttons: close 0, open 1; 3 buttons: close 0, stop 1, open 2.
    QTest::newRow("2 to 3 buttons") << 0 << 1 << 1 << 2;
    QTest::newRow("3 to 2 buttons") << 1 << 2 << 0 << 1;
}

// An RS485 curtain whose status is "open" still opens once its button type is changed in the
// property tree: the tree shows "open", and panel.db holds the number of "open" of the new type.
void tst_MainWindow::curtainButtonTypeKeepsItsStatus()
{
    QFETCH(int, typeBefore);
    QFETCH(int, statusBefore);
    QFETCH(int, typeAfter);
    QFETCH(int, statusAfter);
    SavedProject project(*m_dir, 50);
    MainWindow &window = project.window;
    QVERIFY(project.item);
    PageEditWidget *pages = window.pageDock()->pageEditor();
    pages->addButton()->click();
    pages->listWidget()->setCurrentRow(1);
    pages->sListItemClick(pages->listWidget()->item(1));
    auto *curtain = pages->sceneAtRow(1)->create<CurtainUI>(QPointF(60, 60));
    QVERIFY(curtain);
    curtain->m_parameter.part.curtain_type = typeBefore;
    curtain->m_parameter.base.status = statusBefore;
    clickControl(window, curtain);
    clickControl(window, curtain);
    ViewTree *tree = window.viewDock()->viewTree();
    QCOMPARE(TreeFixture::row(*tree, {"telegram setting", "curtain status"})->text(1), QStringLiteral("open"));

    choosePropertyRow(tree, {"telegram setting", "button type"}, typeAfter);
    QCOMPARE(TreeFixture::row(*tree, {"telegram setting", "curtain status"})->text(1), QStringLiteral("open"));
    named<QAction>(window, "action_save")->trigger();
    QVERIFY2(m_messages->count(Testing::ShownMessage::Warning) == 0, qPrintable(m_messages->lastText()));
    const Parameter_S saved = project.read(*m_dir);
    QCOMPARE(saved.page_s.curtain_l.size(), 1);
    QCOMPARE(saved.page_s.curtain_l.first().node.part.curtain_type, typeAfter);
    QCOMPARE(saved.page_s.curtain_l.first().node.base.status, statusAfter);
    Testing::closeAllWindows();
}

void tst_MainWindow::treeShowsWhatTheClickAskedForAfterAnEdit_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("another page") << "another page";
    QTest::newRow("an empty place of the page") << "an empty place of the page";
}

// A name typed into the property tree without Return is taken by a click on another page or on
// an empty place of the page, and the tree then shows nothing, as the same click without an
// edit leaves it; the next edit goes to the control clicked next, not to the edited one.
void tst_MainWindow::treeShowsWhatTheClickAskedForAfterAnEdit()
{
    QFETCH(QString, elsewhere);
    ShownProject shown(Panel_S{0, QSize(320, 240)});
    MainWindow &window = shown.window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PageEditWidget *pages = window.pageDock()->pageEditor();
    pages->sPageAdd();
    pages->sPageAdd();
    const bool otherPage = elsewhere == "another page";
    auto *edited = pages->sceneAtRow(0)->create<SwitchUI>(QPointF(60, 60));
    auto *next = pages->sceneAtRow(otherPage ? 1 : 0)->create<SceneUI>(QPointF(160, 60));
    QVERIFY(edited && next);
    clickControl(window, edited);
    clickControl(window, edited);
    ViewTree *tree = window.viewDock()->viewTree();
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(edited));
    shown.life->calls.clear();

    QPointer<QWidget> edit = typeIntoPropertyRow(tree, QStringLiteral("name"), QStringLiteral("Hall"));
    QVERIFY(edit);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QGraphicsView *view = window.screenWid()->view();
    if (otherPage) {
        QListWidget *list = pages->listWidget();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(view->scene(), static_cast<QGraphicsScene *>(pages->sceneAtRow(1)));
    } else {
        // A place of the page no item covers.
        QGraphicsScene *page = view->scene();
        QPoint empty(-1, -1);
        for (int y = 40; y < 240 && empty.x() < 0; y += 10) {
            for (int x = 10; x < 320 && empty.x() < 0; x += 10) {
                if (!page->itemAt(QPointF(x, y), QTransform()))
                    empty = QPoint(x, y);
            }
        }
        QVERIFY(empty.x() >= 0);
        const QPoint at = view->mapFromScene(QPointF(empty));
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QCOMPARE(edited->m_parameter.name, QStringLiteral("Hall"));
    QVERIFY(shown.life->calls.contains(QStringLiteral("sChangeNeedSave")));
    QCOMPARE(tree->topLevelItemCount(), 0);
    QVERIFY(!tree->shownItem());

    clickControl(window, next);
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(next));
    editPropertyRow(tree, QStringLiteral("name"), QStringLiteral("Evening"));
    QCOMPARE(next->m_parameter.name, QStringLiteral("Evening"));
    QCOMPARE(edited->m_parameter.name, QStringLiteral("Hall"));
    QVERIFY(m_messages->shown.isEmpty());
    Testing::closeAllWindows();
}

#include "tst_mainwindow.moc"
