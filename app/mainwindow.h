#pragma once

#include "app/drivemenu.h"
#include "app/layoutdividecontrols.h"
#include "model/panelrecord.h"
#include "model/projectrecords.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

class ControlDockWidget;
class DataHandler;
class GroupAddrDockWidget;
class PageDockWidget;
class ProjectLifeCycle;
class QAction;
class QCheckBox;
class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;
class RecentProjectList;
class ScreenWid;
class ViewDockWidget;

// The program's only top-level window: menus, two tool bars, the page view in the middle
// and the four docks, wired to the project life cycle. The layout and divide controls and
// the drive menu are parts of their own; the window's slots for them hand on to them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The life cycle is owned by the window; without one, the window makes the program's MyDatabase.
    // Data files (the manuals) are looked up in dataDir, the executable's folder.
    explicit MainWindow(QWidget *parent = nullptr, ProjectLifeCycle *database = nullptr,
                        const QString &dataDir = QString());
    ~MainWindow() override;

    // The static option list of one divide style for one layout pattern.
    static QStringList getDivideOptionList(const QString & /*inch*/, const Panel_S & /*panel*/, int style, int layout)
    {
        return LayoutDivideControls::optionList(style, layout);
    }

    // The menus, their entries, the tool bars and the layout box carry object names
    // ("menu_file", "action_save", "toolBar_divider", "comboBox_layout", ...) by which tests
    // find them. These are reached directly: the divide boxes have no parent to be found
    // through, the docks and holders are used by their own interfaces.
    QComboBox *styleBox() const { return m_divide->styleBox(); }
    QComboBox *optionBox() const { return m_divide->optionBox(); }
    QCheckBox *auxLineBox() const { return m_divide->auxLineBox(); }
    ScreenWid *screenWid() const { return m_screen_wid; }
    QMdiSubWindow *canvasWindow() const { return m_canvas_window; }
    ControlDockWidget *controlDock() const { return m_control_dock; }
    GroupAddrDockWidget *groupAddrDock() const { return m_group_addr_dock; }
    PageDockWidget *pageDock() const { return m_page_dock; }
    ViewDockWidget *viewDock() const { return m_view_dock; }
    DataHandler *dataHandler() const { return m_data_handler; }
    ProjectLifeCycle *database() const { return m_database; }
    Panel_S panel() const { return m_panel; }
    QList<UdiskEntry> udiskList() const { return m_udisk_menu->entries(); }
    QStringList recentFiles() const { return m_recent_files; }

signals:
    void eCloseAndRestart();
    void eQuitNotRestart();
    void eNewOver();
    void eOpenOver();
    void eCloseOver();
    void eChange();
    void eSetAllPages(Page_S *page_s);
    void eChangeBackground(QString background);
    void eChangeTextColor(QString color);
    void eSaveToDisk(QString root);
    void sExportAllMessages();

public slots:
    void updateCurrentDivideParaFromProject(int sty, int opt);
    void sCurrentDivideOptionChanged(int index);
    void sPanelLayoutChanged(int index);
    void sPanelDivideModeChanged(int index);
    void sChangeLanguage();
    void sChangeNeedSave();
    void sManual();
    void show_control_window();
    void show_addr_window();
    void show_edit_window();
    void show_property_window();
    void sNew(Panel_S panel);
    void sOpen(Parameter_S *para_s);
    void sClose();
    void sSaveAllSettings();
    void sGetAllSetting();
    void sSetAllPagesOver();
    void sGeneralSet();
    void sEditGeneralSave(General_S stru);
    void sChangePageNumFlg(bool state);
    void sCopyToUdisk();
    void sGetUdiskName(QString root, QString label);
    void sSetRecentFile(QString str);
    void WindowsHidden(QString name);
    void sGetAllPagesSetting();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void sPageRowsMoved(QList<int> previousRows);
    // Stores the language chosen for the restart that is now coming.
    void sQuitProgram(bool restart);
    void sSetPageNameList(QStringList names);

private:
    void init();
    void createMenus();
    void createToolBars();
    // The names by which the menus, entries, tool bars and layout box are found.
    void setObjectNames();
    QWidget *createSeparatorLabel();
    void createCentralWidget();
    void createControlDock();
    void createGroupAddrDock();
    void createPageDock();
    void createViewDock();
    void createConnections();
    // Connects a menu entry to its command, which runs only once the open editors took
    // their text; the command is still sent by the entry itself.
    template<typename Receiver>
    void connectCommand(QAction *action, Receiver *receiver, void (Receiver::*command)());
    // What every command that writes, replaces or ends the project runs first: the open
    // in-place editors commit their text, and the project learns of it at once. False when
    // an editor refused its text (the refusal is shown); the command must not go on then.
    bool commitOpenEditors();
    void hideProjectWidgets();
    // The least size of the page view, and of the central area around it.
    void setPageViewLeastSize(const QSize &least);
    void setNoProjectState();
    void closeProject();
    void updateLanguageActions();
    // What configure.ini holds now, "0" (English) without a file.
    QByteArray storedLanguage() const;
    void loadRecentFiles();
    void rebuildRecentMenu();
    void setCanvasTitle(const QString &title);
    Parameter_S assembleParameters() const;
    // The shown project as a save writes it: with the divide style and auxiliary lines.
    Parameter_S gatherProject() const;
    // What a save would write as it stood when the project was last made, opened or saved:
    // only a change from it marks the project unsaved.
    void rememberSavedState();
    bool differsFromSaved() const;
    void toggleDock(QWidget *dock, QAction *entry, const char *name);

    QMenu *m_file_menu = nullptr;
    QMenu *m_new_project_menu = nullptr;
    QAction *m_open_action = nullptr;
    QAction *m_close_action = nullptr;
    QAction *m_save_action = nullptr;
    QAction *m_save_as_action = nullptr;
    QAction *m_import_action = nullptr;
    QAction *m_export_action = nullptr;
    QAction *m_export_messages_action = nullptr;
    QMenu *m_recent_menu = nullptr;
    QList<QAction *> m_new_project_actions;
    QAction *m_quit_action = nullptr;
    DriveMenu *m_udisk_menu = nullptr;
    QMenu *m_help_menu = nullptr;
    QAction *m_manual_action = nullptr;
    QMenu *m_language_menu = nullptr;
    QAction *m_chinese_action = nullptr;
    QAction *m_english_action = nullptr;
    QAction *m_german_action = nullptr;
    QMenu *m_view_menu = nullptr;
    QAction *m_control_window_action = nullptr;
    QAction *m_addr_window_action = nullptr;
    QAction *m_edit_window_action = nullptr;
    QAction *m_property_window_action = nullptr;
    QMenu *m_edit_menu = nullptr;
    QAction *m_general_action = nullptr;
    QToolBar *m_tool_bar = nullptr;
    LayoutDivideControls *m_divide = nullptr;
    QToolButton *m_general_button = nullptr;
    QMdiArea *m_mdi_area = nullptr;
    ScreenWid *m_screen_wid = nullptr;
    QMdiSubWindow *m_canvas_window = nullptr;
    ControlDockWidget *m_control_dock = nullptr;
    GroupAddrDockWidget *m_group_addr_dock = nullptr;
    PageDockWidget *m_page_dock = nullptr;
    ViewDockWidget *m_view_dock = nullptr;
    Panel_S m_panel;
    ProjectLifeCycle *m_database = nullptr;
    DataHandler *m_data_handler = nullptr;
    QStringList m_recent_files;
    Parameter_S m_savedProject;
    QStringList m_savedCustomTexts;
    bool m_unsavedShown = false;
    // The language chosen in the menu, stored when the restart comes; empty for none.
    QByteArray m_pendingLanguage;
    // The entry whose command connectCommand() is sending now.
    QAction *m_sendingAction = nullptr;

    QString m_dataDir;
    RecentProjectList *m_recent_list = nullptr;
};
