#include "app/mainwindow.h"

#include "platform/logging.h"
#include "project/mydatabase.h"

#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "app/controldockwidget.h"
#include "app/openeditors.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/protolsetting.h"
#include "app/unfitvalues.h"
#include "project/familyquestion.h"
#include "project/projectlifecycle.h"
#include "app/recentprojectlist.h"
#include "app/viewdockwidget.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "model/busformat.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/languagecode.h"
#include "model/processsettings.h"
#include "model/projectrecords.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "platform/drivewatcher.h"
#include "platform/filewriter.h"
#include "platform/platform.h"
#include "platform/qtdesktop.h"
#include "platform/windowplacement.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "tree/viewtree.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QResource>
#include <QScopedValueRollback>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <utility>

namespace {

// The page the window is laid out for while it shows no project: the smallest model's.
constexpr QSize NoProjectPage(320, 240);

const char *const ControlWindowName = QT_TRANSLATE_NOOP("MainWindow", "&Control window");
const char *const AddrWindowName = QT_TRANSLATE_NOOP("MainWindow", "&Address window");
const char *const EditWindowName = QT_TRANSLATE_NOOP("MainWindow", "&Edit window");
const char *const PropertyWindowName = QT_TRANSLATE_NOOP("MainWindow", "&Property window");

QString configurePath()
{
    return QDir::current().filePath(QStringLiteral("configure.ini"));
}

// A menu entry as a message names it: without its key mark, the "(&F)" of Chinese menus too.
QString entryName(QString text)
{
    static const QRegularExpression bracketedKey(QStringLiteral("\\s*\\(&[^)]\\)"));
    text.remove(bracketedKey);
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The address list lives only in the running program (a project does not store it), so a
// restart starts it empty. An installer with addresses in it is told so before a language
// change ends the program, and where the menu offers it, how to keep them; an empty list
// has nothing to lose and asks nothing. True when the restart may go on.
bool restartMayDropAddresses(QWidget *window, int addresses, const QString &exportEntry)
{
    if (addresses <= 0)
        return true;
    QStringList paragraphs = {
        MainWindow::tr("The program restarts to change the language. The address list is not kept over a "
                       "restart: its addresses are gone afterwards."),
        MainWindow::tr("Addresses in the list: %1").arg(addresses),
    };
    if (!exportEntry.isEmpty())
        paragraphs << MainWindow::tr("%1 keeps them in a file.").arg(exportEntry);
    paragraphs << MainWindow::tr("Restart now?");
    Platform::Question question;
    question.title = MainWindow::tr("Change the language");
    question.text = paragraphs.join(QLatin1String("\n\n"));
    question.buttonTexts = {MainWindow::tr("Restart"), MainWindow::tr("Cancel")};
    question.warningIcon = true;
    const bool restart = Platform::messages().ask(window, question) == Platform::Answer::Yes;
    qCDebug(lcApp) << "restart with" << addresses << "addresses in the list:" << restart;
    return restart;
}

// Reorders the first entries of a list the way the pages moved: entry i of the result is
// the entry previousRows[i] had. Entries beyond the pages stay where they are.
template<typename T>
void followPages(QList<T> &list, const QList<int> &previousRows)
{
    QList<T> moved = list;
    for (int i = 0; i < previousRows.size(); ++i) {
        const int from = previousRows.at(i);
        if (i < list.size() && from >= 0 && from < list.size())
            moved[i] = list.at(from);
    }
    list = moved;
}

} // namespace

MainWindow::MainWindow(QWidget *parent, ProjectLifeCycle *database, const QString &dataDir)
    : QMainWindow(parent)
    , m_dataDir(dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir)
{
    QResource::registerResource(m_dataDir + QStringLiteral("/sources.rcc"));
    PanelParameter *catalogue = PanelParameter::instance();
    m_panel.panel_type = 0;
    m_panel.panel_size = NoProjectPage;
    setWindowTitle(tr("Configuration Tool ") + catalogue->software_version);
    resize(1000, 600);
    Platform::installWidgetSeams();
    FamilyQuestion::setDialogAsker(&ProtolSetting::askFamily);
    m_database = database ? database : new MyDatabase;
    m_data_handler = new DataHandler;
    m_recent_list = new RecentProjectList;
    init();
}

MainWindow::~MainWindow()
{
    // The docks and views go after this body, in QWidget's destructor, when the members
    // are gone: an editor still open would then commit as it loses the focus (the page list
    // reports a rename), and nothing may reach a slot of this window any more.
    OpenEditors::discard(this);
    const QList<QObject *> descendants = findChildren<QObject *>();
    for (QObject *object : descendants)
        disconnect(object, nullptr, this, nullptr);
    disconnect(m_database, nullptr, this, nullptr);
    delete m_data_handler;
    delete m_database;
    delete m_recent_list;
}

void MainWindow::init()
{
    qCDebug(lcApp) << "init";
    createMenus();
    createToolBars();
    setObjectNames();
    createCentralWidget();
    createControlDock();
    createGroupAddrDock();
    createPageDock();
    createViewDock();
    createConnections();
    setNoProjectState();

    Platform::DriveWatcher &drives = Platform::driveWatcher();
    connect(&drives, &Platform::DriveWatcher::eDriveArrived, m_udisk_menu, &DriveMenu::sDriveArrived);
    connect(&drives, &Platform::DriveWatcher::eDriveRemoved, m_udisk_menu, &DriveMenu::sDriveRemoved);
    drives.start();
}

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    m_file_menu = bar->addMenu(tr("&File"));
    m_edit_menu = bar->addMenu(tr("&Edit"));
    m_view_menu = bar->addMenu(tr("&View"));
    m_language_menu = bar->addMenu(tr("&Language"));
    m_help_menu = bar->addMenu(tr("&Help"));

    m_new_project_menu = new QMenu(tr("&New Project"), this);
    m_new_project_actions.clear();
    // Each entry carries its model (type and size) in its data, so the project code never
    // has to find the model again from the translated menu text.
    PanelParameter *catalogue = PanelParameter::instance();
    const QStringList names = catalogue->panelModelNames();
    const PanelModelList models = catalogue->panelModels();
    QList<Panel_S> entries;
    QList<QPair<QString, QSize>> taken;
    for (int i = 0; i < models.types.size() && i < models.names.size() && i < models.sizes.size(); ++i) {
        const QPair<QString, QSize> key(models.names.at(i), models.sizes.at(i));
        if (taken.contains(key))
            continue;
        taken << key;
        entries << Panel_S{models.types.at(i), models.sizes.at(i)};
    }
    for (int i = 0; i < names.size(); ++i) {
        auto *action = new QAction(names.at(i), this);
        if (i < entries.size())
            action->setData(QVariant::fromValue(entries.at(i)));
        m_new_project_actions.append(action);
    }
    qCDebug(lcApp) << names;

    m_open_action = new QAction(tr("&Open Project"), this);
    m_recent_menu = new QMenu(tr("&Recent Projects"), this);
    m_import_action = new QAction(tr("&Import Group Addresses"), this);
    m_export_action = new QAction(tr("&Export Group Addresses"), this);
    m_save_action = new QAction(tr("&Save"), this);
    // The action's own shortcut reaches it wherever the focus is in the window: a focused
    // combo box (the layout box, a choice of the property tree) takes every key it is given
    // and never passes Ctrl+S on to the window.
    m_save_action->setShortcut(QKeySequence::Save);
    m_save_as_action = new QAction(tr("Save &As"), this);
    m_udisk_menu = new DriveMenu(tr("Copy to &USB Drive"), this);
    m_close_action = new QAction(tr("&Close Project"), this);
    m_quit_action = new QAction(tr("&Quit"), this);
    m_control_window_action = new QAction(QStringLiteral("* ") + tr(ControlWindowName), this);
    m_addr_window_action = new QAction(QStringLiteral("* ") + tr(AddrWindowName), this);
    m_edit_window_action = new QAction(QStringLiteral("* ") + tr(EditWindowName), this);
    m_property_window_action = new QAction(QStringLiteral("* ") + tr(PropertyWindowName), this);
    m_export_messages_action = new QAction(tr("Export &Messages"), this);

    m_file_menu->addMenu(m_new_project_menu);
    m_file_menu->addAction(m_open_action);
    m_file_menu->addMenu(m_recent_menu);
    m_file_menu->addAction(m_import_action);
    m_file_menu->addAction(m_export_action);
    m_file_menu->addAction(m_export_messages_action);
    m_file_menu->addAction(m_save_action);
    m_file_menu->addAction(m_save_as_action);
    m_file_menu->addMenu(m_udisk_menu);
    m_file_menu->addAction(m_close_action);
    m_file_menu->addAction(m_quit_action);

    m_view_menu->addAction(m_control_window_action);
    m_view_menu->addAction(m_addr_window_action);
    m_view_menu->addAction(m_edit_window_action);
    m_view_menu->addAction(m_property_window_action);

    const QList<PanelUseEntry> uses = catalogue->panel_use_list;
    for (int i = 0; i < m_new_project_actions.size(); ++i) {
        QAction *action = m_new_project_actions.at(i);
        m_new_project_menu->addAction(action);
        if (i < uses.size() && uses.at(i).knx == 0 && uses.at(i).rs485 == 0)
            action->setVisible(false);
    }

    m_general_action = new QAction(tr("&General Settings"), this);
    m_edit_menu->addAction(m_general_action);

    loadRecentFiles();

    m_chinese_action = new QAction(tr("Chinese"), this);
    m_english_action = new QAction(tr("English"), this);
    m_german_action = new QAction(tr("German"), this);
    m_language_menu->addAction(m_chinese_action);
    m_language_menu->addAction(m_english_action);
    m_language_menu->addAction(m_german_action);

    m_manual_action = new QAction(tr("&User Manual"), this);
    m_help_menu->addAction(m_manual_action);
}

void MainWindow::setObjectNames()
{
    const std::pair<QObject *, const char *> names[] = {
        {m_file_menu, "menu_file"},
        {m_new_project_menu, "menu_new_project"},
        {m_recent_menu, "menu_recent"},
        {m_udisk_menu, "menu_udisk"},
        {m_edit_menu, "menu_edit"},
        {m_view_menu, "menu_view"},
        {m_language_menu, "menu_language"},
        {m_help_menu, "menu_help"},
        {m_open_action, "action_open"},
        {m_close_action, "action_close"},
        {m_save_action, "action_save"},
        {m_save_as_action, "action_save_as"},
        {m_import_action, "action_import"},
        {m_export_action, "action_export"},
        {m_export_messages_action, "action_export_messages"},
        {m_quit_action, "action_quit"},
        {m_manual_action, "action_manual"},
        {m_chinese_action, "action_chinese"},
        {m_english_action, "action_english"},
        {m_german_action, "action_german"},
        {m_control_window_action, "action_control_window"},
        {m_addr_window_action, "action_addr_window"},
        {m_edit_window_action, "action_edit_window"},
        {m_property_window_action, "action_property_window"},
        {m_general_action, "action_general"},
        // QMainWindow also keeps its tool bars' places by these names.
        {m_tool_bar, "toolBar"},
        {m_divide->dividerBar(), "toolBar_divider"},
        {m_divide->layoutBox(), "comboBox_layout"},
    };
    for (const auto &[object, name] : names)
        object->setObjectName(QLatin1String(name));
}

QWidget *MainWindow::createSeparatorLabel()
{
    auto *label = new QLabel(this);
    label->setPalette(QPalette(Qt::black));
    label->setAutoFillBackground(true);
    label->setMaximumSize(1, 18);
    return label;
}

void MainWindow::createToolBars()
{
    m_tool_bar = new QToolBar(tr("Tool bar"), this);
    m_tool_bar->setAllowedAreas(Qt::TopToolBarArea);
    m_general_button = new QToolButton(this);
    const QString settingIcon = QStringLiteral(":/images/general/setting.png");
    m_general_button->setIcon(QIcon(settingIcon));
    // Without its picture the button would be an empty square; its name stands in.
    m_general_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (QFile::exists(settingIcon))
        m_general_button->setMaximumSize(40, 25);
    else
        m_general_button->setText(tr("General Settings"));
    m_general_button->setToolTip(tr("General Settings"));
    m_tool_bar->addWidget(m_general_button);
    m_tool_bar->addWidget(createSeparatorLabel());
    m_tool_bar->addWidget(new QLabel(tr("   Layout:"), this));
    m_divide = new LayoutDivideControls(this);
    m_tool_bar->addWidget(m_divide->layoutBox());
    m_tool_bar->addWidget(new QLabel(QStringLiteral("   "), this));

    addToolBar(Qt::TopToolBarArea, m_tool_bar);
    addToolBar(Qt::TopToolBarArea, m_divide->dividerBar());
}

void MainWindow::createCentralWidget()
{
    m_mdi_area = new QMdiArea(this);
    m_mdi_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_screen_wid = new ScreenWid(this, m_panel);
    setPageViewLeastSize(m_panel.panel_size + QSize(10, 10));
    m_canvas_window = m_mdi_area->addSubWindow(
        m_screen_wid, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    m_canvas_window->showMaximized();
    setCentralWidget(m_mdi_area);
}

void MainWindow::createControlDock()
{
    m_control_dock = new ControlDockWidget(this, m_panel);
    addDockWidget(Qt::LeftDockWidgetArea, m_control_dock);
}

void MainWindow::createGroupAddrDock()
{
    m_group_addr_dock = new GroupAddrDockWidget(this, &m_panel);
    addDockWidget(Qt::LeftDockWidgetArea, m_group_addr_dock);
}

void MainWindow::createPageDock()
{
    m_page_dock = new PageDockWidget(this, m_panel);
    addDockWidget(Qt::RightDockWidgetArea, m_page_dock);
    connect(m_page_dock, &PageDockWidget::eSetCurrentPageNum, m_data_handler,
            &DataHandler::setCurrentPageNum);
    connect(m_page_dock, &PageDockWidget::eSetCataloguePageIcon, m_data_handler,
            &DataHandler::setCataloguePageIcon);
    connect(m_page_dock, &PageDockWidget::eSendCurrentPageName, m_data_handler,
            &DataHandler::sSetCurrentPageName);
    // Page icons follow their page when rows are dragged, not the page's name (names can
    // repeat); the name list then only renames.
    connect(m_page_dock, &PageDockWidget::ePageRowsMoved, this, &MainWindow::sPageRowsMoved);
    connect(m_page_dock, &PageDockWidget::eSendCurrentPageNameList, this,
            &MainWindow::sSetPageNameList);
}

void MainWindow::createViewDock()
{
    m_view_dock = new ViewDockWidget(this, m_panel);
    addDockWidget(Qt::RightDockWidgetArea, m_view_dock);
    connect(m_view_dock, &ViewDockWidget::eUpdateGroupAddrList, m_group_addr_dock,
            &GroupAddrDockWidget::eAddGroupAddr);
    connect(m_view_dock, &ViewDockWidget::eChangeItem, m_screen_wid, &ScreenWid::eItemChanged);
}

template<typename Receiver>
void MainWindow::connectCommand(QAction *action, Receiver *receiver, void (Receiver::*command)())
{
    connect(action, &QAction::triggered, this, [this, action, receiver, command] {
        if (m_sendingAction == action || !commitOpenEditors())
            return;
        // The life cycle and the language change read the entry (its model, its path, its
        // language) from the action that sent the command: the entry sends it once more,
        // this time to the command. (A single-shot connection would not do: it is gone
        // before the slot runs, and sender() then answers null.)
        const QMetaObject::Connection once = connect(action, &QAction::triggered, receiver, command);
        {
            const QScopedValueRollback<QAction *> sending(m_sendingAction, action);
            action->trigger();
        }
        disconnect(once);
    });
}

bool MainWindow::commitOpenEditors()
{
    bool committed = false;
    if (!OpenEditors::commit(this, &committed))
        return false;
    // The property tree reports its edit only once the event loop runs again; the close
    // question of the command that follows must see it now.
    if (committed)
        sChangeNeedSave();
    return true;
}

void MainWindow::createConnections()
{
    ProjectLifeCycle *db = m_database;
    for (QAction *action : std::as_const(m_new_project_actions))
        connectCommand(action, db, &ProjectLifeCycle::sNewProject);
    connectCommand(m_open_action, db, &ProjectLifeCycle::sOpenProject);
    connect(m_import_action, &QAction::triggered, m_group_addr_dock->listWidget(),
            &GroupAddrListWidget::sImportFromFile);
    connect(m_export_action, &QAction::triggered, m_group_addr_dock->listWidget(),
            &GroupAddrListWidget::sExportToFile);
    connectCommand(m_export_messages_action, this, &MainWindow::sGetAllPagesSetting);
    connectCommand(m_save_action, db, &ProjectLifeCycle::sSaveProject);
    connectCommand(m_save_as_action, db, &ProjectLifeCycle::sSaveAsProject);
    connectCommand(m_close_action, db, &ProjectLifeCycle::sCloseProject);
    connectCommand(m_quit_action, db, &ProjectLifeCycle::sQuitProject);
    connect(m_general_action, &QAction::triggered, this, &MainWindow::sGeneralSet);
    connect(m_control_window_action, &QAction::triggered, this, &MainWindow::show_control_window);
    connect(m_addr_window_action, &QAction::triggered, this, &MainWindow::show_addr_window);
    connect(m_edit_window_action, &QAction::triggered, this, &MainWindow::show_edit_window);
    connect(m_property_window_action, &QAction::triggered, this, &MainWindow::show_property_window);
    connectCommand(m_chinese_action, this, &MainWindow::sChangeLanguage);
    connectCommand(m_english_action, this, &MainWindow::sChangeLanguage);
    connectCommand(m_german_action, this, &MainWindow::sChangeLanguage);
    connect(m_manual_action, &QAction::triggered, this, &MainWindow::sManual);

    connect(m_control_dock, &ControlDockWidget::windowHidden, this, &MainWindow::WindowsHidden);
    connect(m_group_addr_dock, &GroupAddrDockWidget::windowHidden, this, &MainWindow::WindowsHidden);
    connect(m_page_dock, &PageDockWidget::windowHidden, this, &MainWindow::WindowsHidden);
    connect(m_view_dock, &ViewDockWidget::windowHidden, this, &MainWindow::WindowsHidden);

    connect(db, &ProjectLifeCycle::eNew, this, &MainWindow::sNew);
    connect(db, &ProjectLifeCycle::eOpen, this, &MainWindow::sOpen);
    connect(db, &ProjectLifeCycle::eClose, this, &MainWindow::sClose);
    connect(this, &MainWindow::eNewOver, db, &ProjectLifeCycle::sNewOver);
    connect(this, &MainWindow::eOpenOver, db, &ProjectLifeCycle::sOpenOver);
    connect(this, &MainWindow::eCloseOver, db, &ProjectLifeCycle::sCloseOver);
    connect(db, &ProjectLifeCycle::eSetRecentFile, this, &MainWindow::sSetRecentFile);
    connect(this, &MainWindow::eChange, db, &ProjectLifeCycle::sChangeNeedSave);
    connect(this, &MainWindow::eCloseAndRestart, db, &ProjectLifeCycle::sCloseProjectNeedRestart);
    connect(db, &ProjectLifeCycle::eQuitProgram, this, &MainWindow::sQuitProgram);
    connect(this, &MainWindow::eQuitNotRestart, db, &ProjectLifeCycle::sQuitProject);
    connect(m_page_dock, &PageDockWidget::eSceneToShow, m_screen_wid, &ScreenWid::sGraphicsSceneToShow);
    connect(m_screen_wid, &ScreenWid::eClearFocus, m_view_dock->viewTree(), &ViewTree::sClear);
    connect(this, &MainWindow::eSaveToDisk, db, &ProjectLifeCycle::sSaveProjectToDisk);
    connect(m_page_dock, &PageDockWidget::eChange, this, &MainWindow::sChangeNeedSave);
    connect(db, &ProjectLifeCycle::eSaveAllSettings, this, &MainWindow::sSaveAllSettings);
    db->setGatherer([this] { return gatherProject(); });
    // A value its length cannot carry stops a save wherever it comes from, and only a save:
    // an old project that holds one can still be closed as it is.
    m_page_dock->pageEditor()->setEditorsCommit([this] { return commitOpenEditors(); });
    db->setSaveCheck([this] { return UnfitValues::accept(m_page_dock->pageEditor(), m_view_dock->viewTree(), this); });
    connect(m_screen_wid, &ScreenWid::eSetPasterFlag, m_page_dock, &PageDockWidget::eSetPasterFlag);
    connect(this, &MainWindow::eSetAllPages, m_page_dock, &PageDockWidget::eSetAllPages);
    connect(m_page_dock, &PageDockWidget::eSetAllPagesOk, this, &MainWindow::sSetAllPagesOver);
    connect(this, &MainWindow::eChangeTextColor, m_page_dock, &PageDockWidget::eChangeTextColor);
    connect(m_page_dock, &PageDockWidget::eSecondSceneToShow, m_screen_wid,
            &ScreenWid::sSecondSceneToShow);
    connect(m_page_dock, &PageDockWidget::eBgMusicSecongSceneToShow, m_screen_wid,
            &ScreenWid::sBgMusicSecondSceneToShow);
    connect(m_page_dock, &PageDockWidget::eScenePressUI, m_view_dock->viewTree(), &ViewTree::sViewUI);
    connect(m_page_dock, &PageDockWidget::eSceneClearFocus, m_view_dock->viewTree(), &ViewTree::sClear);
    connect(m_page_dock, &PageDockWidget::eSceneCopyItem, m_screen_wid, &ScreenWid::sCopyItem);
    connect(m_page_dock, &PageDockWidget::eScenePasterItemCommand, m_screen_wid,
            &ScreenWid::sPasterItemCommand);
    connect(m_page_dock, &PageDockWidget::ePageNumFlag, db, &ProjectLifeCycle::sChangePageNumFlg);
    connect(m_page_dock, &PageDockWidget::ePageNumFlag, this, &MainWindow::sChangePageNumFlg);
    connect(this, &MainWindow::eChangeBackground, m_page_dock, &PageDockWidget::eChangeBackground);
    connect(m_page_dock, &PageDockWidget::ePageAdd, m_data_handler, &DataHandler::pageAdd);
    connect(m_page_dock, &PageDockWidget::ePageDelete, m_data_handler, &DataHandler::pageDelete);
    connect(m_general_button, &QToolButton::clicked, this, &MainWindow::sGeneralSet);
    m_divide->connectView(m_screen_wid);
    connect(m_divide, &LayoutDivideControls::eLayoutChosen, this, &MainWindow::sChangeNeedSave);
    connect(this, &MainWindow::sExportAllMessages, db, &ProjectLifeCycle::exportMessage);
    connect(m_udisk_menu, &DriveMenu::eSaveToDisk, this, [this](const QString &root) {
        if (commitOpenEditors())
            emit eSaveToDisk(root);
    });
}

// Everything that belongs to a shown project: hidden without one, at start-up and on close.
void MainWindow::hideProjectWidgets()
{
    m_save_action->setVisible(false);
    m_save_as_action->setVisible(false);
    m_close_action->setVisible(false);
    m_edit_menu->menuAction()->setVisible(false);
    m_udisk_menu->menuAction()->setVisible(false);
    m_import_action->setVisible(false);
    m_export_action->setVisible(false);
    m_export_messages_action->setVisible(false);
    m_canvas_window->hide();
    m_page_dock->setContentVisible(false);
    m_group_addr_dock->setListVisible(false);
    m_control_dock->setContentVisible(false);
    m_view_dock->setContentVisible(false);
    m_tool_bar->hide();
    m_divide->setNoProjectState();
    m_save_action->setEnabled(false);
    m_save_as_action->setEnabled(false);
    // The least size of a closed model's page view would hold the window as wide as that
    // model's page; without a project it is the one of a fresh start.
    setPageViewLeastSize(NoProjectPage + QSize(10, 10));
}

void MainWindow::setPageViewLeastSize(const QSize &least)
{
    m_screen_wid->setMinimumSize(least);
    m_mdi_area->setMinimumSize(least + QSize(5, 5));
}

void MainWindow::setNoProjectState()
{
    hideProjectWidgets();
    updateLanguageActions();
    m_group_addr_dock->clearList();
}

void MainWindow::setCanvasTitle(const QString &title)
{
    m_screen_wid->setWindowTitle(title);
    m_canvas_window->setWindowTitle(title);
}

// ---- project handshake ----

void MainWindow::sNew(Panel_S panel)
{
    m_panel = panel;
    UiPointSetClass *grid = UiPointSetClass::instance();
    grid->m_panelSize = panel.panel_size;
    grid->setPanelType(panel.panel_type);
    grid->reloadLayoutList();
    m_divide->setLayoutNames(grid->layoutNames());
    m_tool_bar->show();
    m_data_handler->generalParameter()->reset();
    // The custom panel texts belong to the project: a new one starts without any, an opened
    // one gets those of its own "custom.ini" once it is read.
    ProcessSettings::setCustomLanguageList({});

    m_save_action->setVisible(true);
    m_save_as_action->setVisible(true);
    m_close_action->setVisible(true);
    m_edit_menu->menuAction()->setVisible(true);
    m_udisk_menu->menuAction()->setVisible(true);
    m_import_action->setVisible(true);
    m_export_action->setVisible(true);

    m_screen_wid->m_panel = panel;
    m_screen_wid->setPanel(panel);
    // The page view of this model, with the view's margins, always fits the central area:
    // the minimum sizes set for the start-up panel would let a larger page stick out.
    setPageViewLeastSize(m_screen_wid->layout()->totalMinimumSize());
    m_screen_wid->sClearGraphicsScene();
    m_canvas_window->show();
    m_screen_wid->show();

    m_page_dock->setPanel(panel);
    m_control_dock->setPanel(panel);
    m_view_dock->setPanel(panel);
    m_group_addr_dock->setPanel(panel);
    m_database->setPanel(panel);
    m_data_handler->setPanel(panel);
    m_page_dock->setContentVisible(true);

    const bool knx = BusFormat::isKnx(panel.panel_type);
    m_import_action->setVisible(knx);
    m_export_action->setVisible(knx);
    m_export_messages_action->setVisible(!knx);
    m_divide->startProject(knx);

    m_group_addr_dock->setListVisible(true);
    m_control_dock->setContentVisible(true);
    m_control_dock->repaint();
    m_view_dock->setContentVisible(true);
    setCanvasTitle(QStringLiteral("%1").arg(m_database->projectFilePath()));
    m_group_addr_dock->setWindowTitle(knx ? tr("Group addr. window") : tr("Addr. window"));
    resize(PanelParameter::instance()->mainWindowSize());
    rememberSavedState();
    emit eNewOver();
}

void MainWindow::sOpen(Parameter_S *para_s)
{
    m_divide->setLayoutNames(UiPointSetClass::instance()->layoutNames());
    qCDebug(lcApp) << "MainWindow::sOpen" << UiPointSetClass::instance()->layoutNames();
    Page_S pages = para_s->page_s;
    GeneralParameter *general = m_data_handler->generalParameter();
    general->setParameter(para_s->general_s);
    m_divide->openProject(BusFormat::isKnx(para_s->panel_s.panel_type), pages.enableDivide, pages.divideMode);
    emit eChangeBackground(general->m_general_s.general.background);
    emit eChangeTextColor(general->m_general_s.general.font_color);
    emit eSetAllPages(&pages);
}

void MainWindow::sSetAllPagesOver()
{
    qCDebug(lcApp) << "MinWindow:set all pages over";
    rememberSavedState();
    emit eOpenOver();
}

void MainWindow::sClose()
{
    closeProject();
    emit eCloseOver();
}

void MainWindow::closeProject()
{
    qCDebug(lcApp) << "void MainWindow::closeProject()" << m_panel.panel_type;
    hideProjectWidgets();
    ProcessSettings::setCustomLanguageList({});
    setCanvasTitle(QStringLiteral(" "));
    ScreenWid::clearCurrentScene();
    // The window's least width follows the page view's at once, beside its title's, not only
    // once the layout's request comes round: a window narrowed right after Close goes as
    // far as a fresh start's.
    Platform::makeRoomForTitle(this);
}

Parameter_S MainWindow::assembleParameters() const
{
    Parameter_S parameters;
    parameters.panel_s = m_panel;
    parameters.page_s = m_page_dock->collectPages();
    parameters.general_s = m_data_handler->generalParameter()->m_general_s;
    return parameters;
}

Parameter_S MainWindow::gatherProject() const
{
    Parameter_S parameters = assembleParameters();
    parameters.page_s.divideMode = m_divide->divideMode();
    parameters.page_s.enableDivide = m_divide->auxLinesOn();
    qCDebug(lcApp) << "parameters.general_s.onekey.onekey_backgound"
             << parameters.general_s.onekey.onekey_backgound;
    return parameters;
}

void MainWindow::sSaveAllSettings()
{
    // Only a save that wrote everything takes the unsaved mark away.
    setCanvasTitle(QStringLiteral("%1").arg(m_database->projectFilePath()));
    rememberSavedState();
}

void MainWindow::rememberSavedState()
{
    m_savedProject = gatherProject();
    m_savedCustomTexts = ProcessSettings::customLanguageList();
    m_unsavedShown = false;
}

bool MainWindow::differsFromSaved() const
{
    // The custom panel texts go into the save beside the project record.
    return gatherProject() != m_savedProject || ProcessSettings::customLanguageList() != m_savedCustomTexts;
}

void MainWindow::sGetAllSetting()
{
    Parameter_S parameters = assembleParameters();
    m_database->sSetAllSetting(&parameters);
}

void MainWindow::sGetAllPagesSetting()
{
    sGetAllSetting();
    emit sExportAllMessages();
}

void MainWindow::sChangeNeedSave()
{
    // A click that moves nothing, a setting dialog cancelled or an edit refused reports a
    // change too; the mark means a change a save would write, and nothing else. Once it is
    // shown, only a save or an open takes it away, so the project need not be gathered and
    // compared again on every click and key step.
    if (!m_unsavedShown) {
        if (!differsFromSaved())
            return;
        m_unsavedShown = true;
        setCanvasTitle(QStringLiteral("%1 *").arg(m_database->projectFilePath()));
    }
    emit eChange();
}

void MainWindow::sChangePageNumFlg(bool state)
{
    m_save_action->setEnabled(state);
    m_save_as_action->setEnabled(state);
}

void MainWindow::sGeneralSet()
{
    GraphicsScene::setSceneRefreshFlag(false);
    GeneralConfig *window = BusFormat::isKnx(m_panel.panel_type)
                                ? static_cast<GeneralConfig *>(new GeneralSettingWid_knx(nullptr, m_panel))
                                : new GeneralSettingWid_rs485(nullptr, m_panel);
    window->importParameter(m_data_handler->generalParameter()->m_general_s);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &GeneralConfig::eSaveParameter, this, &MainWindow::sEditGeneralSave);
    // The pages repaint again however the window goes, Cancel and the title bar included.
    connect(window, &QObject::destroyed, this, []() { GraphicsScene::setSceneRefreshFlag(true); });
    window->setWindowModality(Qt::ApplicationModal);
    Platform::centreOverOwner(window, this);
    window->show();
}

void MainWindow::sEditGeneralSave(General_S stru)
{
    GraphicsScene::setSceneRefreshFlag(true);
    GeneralParameter *general = m_data_handler->generalParameter();
    general->setParameter(stru);
    emit eChangeBackground(general->m_general_s.general.background);
    emit eChangeTextColor(general->m_general_s.general.font_color);
    sChangeNeedSave();
}

void MainWindow::sPageRowsMoved(QList<int> previousRows)
{
    General_S &general = m_data_handler->generalParameter()->m_general_s;
    followPages(general.home_page.page_icon, previousRows);
    followPages(general.home_page.page_name, previousRows);
    followPages(general.general.general_485.catalogue_page.icons, previousRows);
}

void MainWindow::sSetPageNameList(QStringList names)
{
    if (!BusFormat::isKnx(m_panel.panel_type))
        return;
    CatalogSetWid_KNX &home = m_data_handler->generalParameter()->m_general_s.home_page;
    home.page_name = names;
    // One icon per name, as the panel database expects; a page without one gets the
    // icon a new page gets.
    while (home.page_icon.size() < names.size())
        home.page_icon.append(0);
    while (home.page_icon.size() > names.size())
        home.page_icon.removeLast();
}

// ---- drives ----

void MainWindow::sGetUdiskName(QString root, QString label)
{
    m_udisk_menu->sDriveArrived(root, label);
}

void MainWindow::sCopyToUdisk()
{
    m_udisk_menu->sCopyToUdisk(qobject_cast<QAction *>(sender()));
}

// ---- recent projects ----

void MainWindow::loadRecentFiles()
{
    m_recent_list->load();
    m_recent_files = m_recent_list->entries();
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu()
{
    const QList<QAction *> old = m_recent_menu->actions();
    m_recent_menu->clear();
    qDeleteAll(old);
    for (const QString &path : std::as_const(m_recent_files)) {
        auto *action = new QAction(path, this);
        // The path rides in the data as well: a menu text may gain an accelerator "&".
        action->setData(path);
        m_recent_menu->addAction(action);
        connectCommand(action, m_database, &ProjectLifeCycle::sOpenRecentProject);
    }
    m_recent_menu->setEnabled(!m_recent_files.isEmpty());
}

void MainWindow::sSetRecentFile(QString str)
{
    m_database->setNewProjectFlag(false);
    qCDebug(lcApp) << "add new recent file" << str;
    m_recent_list->add(str);
    m_recent_files = m_recent_list->entries();
    rebuildRecentMenu();
}

// ---- language and manual ----

void MainWindow::sChangeLanguage()
{
    const QObject *from = sender();
    QByteArray code;
    if (from == m_english_action)
        code = "0";
    else if (from == m_chinese_action)
        code = "1";
    else if (from == m_german_action)
        code = "2";
    else
        return;
    // The language is stored only once the restart really comes: a save question answered
    // Cancel keeps the program as it is, and the next start must not come in the other
    // language. Putting back what the file holds proves now that it can be written, so a
    // refusal comes before the question and not after the project went.
    QString reason;
    if (!FileWriter::replace(configurePath(), storedLanguage(), &reason)) {
        qCWarning(lcApp) << "cannot write configure.ini" << reason;
        // Without the file the restart would come back in the old language: say so, stay.
        Platform::messages().warning(this, tr("Warning"), tr("Cannot write %1: %2").arg(configurePath(), reason));
        return;
    }
    const QString exportEntry = m_export_action->isVisible()
        ? QStringLiteral("%1 > %2").arg(entryName(m_file_menu->title()), entryName(m_export_action->text()))
        : QString();
    if (!restartMayDropAddresses(this, m_group_addr_dock->listWidget()->count(), exportEntry))
        return;
    // Kept until the program leaves: a restart called off stores nothing, a plain quit
    // neither, and the next language chosen takes its place.
    m_pendingLanguage = code;
    emit eCloseAndRestart();
}

QByteArray MainWindow::storedLanguage() const
{
    QFile configure(configurePath());
    if (!configure.exists() || !configure.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("0");
    return configure.readAll();
}

void MainWindow::sQuitProgram(bool restart)
{
    const QByteArray code = std::exchange(m_pendingLanguage, QByteArray());
    if (!restart || code.isEmpty())
        return;
    QString reason;
    if (!FileWriter::replace(configurePath(), code, &reason)) {
        qCWarning(lcApp) << "cannot write configure.ini" << reason;
        Platform::messages().warning(this, tr("Warning"),
                                     tr("Cannot write %1: %2\nThe program starts again in its present language.")
                                         .arg(configurePath(), reason));
    }
}

void MainWindow::updateLanguageActions()
{
    QFile configure(configurePath());
    int code = 0;
    if (configure.exists()) {
        if (!configure.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        // An empty file reads as English, as at start-up.
        code = QString::fromUtf8(configure.readLine()).trimmed().toInt();
    } else if (QString reason; !FileWriter::replace(configurePath(), QByteArrayLiteral("0"), &reason)) {
        qCWarning(lcApp) << "cannot create configure.ini" << reason;
    }
    m_chinese_action->setEnabled(code != 1);
    m_german_action->setEnabled(code != 2);
    m_english_action->setEnabled(code == 1 || code == 2);
}

void MainWindow::sManual()
{
    // Two manuals ship, English and Chinese. The Chinese interface opens the Chinese one;
    // the English and the German interface open the English one, which a German installer
    // reads far more readily than Chinese.
    const QString file = m_dataDir
        + (languageCode == 1 ? QStringLiteral("/User Manual_zh.pdf") : QStringLiteral("/User Manual_en.pdf"));
    const QString shown = QDir::toNativeSeparators(file);
    if (!QFileInfo::exists(file)) {
        Platform::messages().warning(this, tr("User manual"), tr("The user manual %1 is missing.").arg(shown));
        return;
    }
    // Without a program for PDF files the desktop opens nothing: the installer learns why
    // and where the manual lies, to open it by hand.
    if (!Platform::desktop().openUrl(QUrl::fromLocalFile(file))) {
        Platform::messages().warning(this, tr("User manual"),
                                     tr("No program to show PDF files was found. The user manual is %1.")
                                         .arg(shown));
    }
}

// ---- docks in the View menu ----

void MainWindow::toggleDock(QWidget *dock, QAction *entry, const char *name)
{
    if (dock->isHidden()) {
        dock->show();
        entry->setText(QStringLiteral("* ") + tr(name));
    } else {
        dock->hide();
        entry->setText(QStringLiteral("  ") + tr(name));
    }
}

void MainWindow::show_control_window()
{
    toggleDock(m_control_dock, m_control_window_action, ControlWindowName);
}

void MainWindow::show_addr_window()
{
    toggleDock(m_group_addr_dock, m_addr_window_action, AddrWindowName);
}

void MainWindow::show_edit_window()
{
    toggleDock(m_page_dock, m_edit_window_action, EditWindowName);
}

void MainWindow::show_property_window()
{
    toggleDock(m_view_dock, m_property_window_action, PropertyWindowName);
}

void MainWindow::WindowsHidden(QString name)
{
    if (name == QLatin1String("ViewDockWidget"))
        m_property_window_action->setText(tr("  &Property window"));
    else if (name == QLatin1String("ControlDockWidget"))
        m_control_window_action->setText(tr("  &Control window"));
    else if (name == QLatin1String("GroupAddrDockWidget"))
        m_addr_window_action->setText(tr("  &Address window"));
    else if (name == QLatin1String("PageDockWidget"))
        m_edit_window_action->setText(tr("  &Edit window"));
}

// ---- closing ----

void MainWindow::closeEvent(QCloseEvent *event)
{
    qCDebug(lcApp) << "quit";
    // The life cycle ends the program itself once the project may go.
    event->ignore();
    if (commitOpenEditors())
        emit eQuitNotRestart();
}

// ---- layout and divide tool bar ----

void MainWindow::updateCurrentDivideParaFromProject(int sty, int opt)
{
    m_divide->updateCurrentDivideParaFromProject(sty, opt);
}

void MainWindow::sCurrentDivideOptionChanged(int index)
{
    m_divide->sCurrentDivideOptionChanged(index);
}

void MainWindow::sPanelLayoutChanged(int index)
{
    m_divide->sPanelLayoutChanged(index);
}

void MainWindow::sPanelDivideModeChanged(int index)
{
    m_divide->sPanelDivideModeChanged(index);
}
