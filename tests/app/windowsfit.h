#pragma once

// Every window of the program, opened the way the installer opens it, in English, Chinese and
// German with the shipped translations: each shows its texts whole at its own size, says in
// its title what it is, and opens centred over the window it belongs to. A window added later
// is one row of the table in windows() below; a translation that cuts a label fails here.
//
// Several test programs share the table, so that each stays well inside its time on a busy
// machine: FitChecks below checks that the texts fit, one program for each language, and
// tst_windowsfit_titles.cpp the titles and where the windows open.

#include "fitcheck.h"
#include "scriptedseams.h"

#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/pagelistwidget.h"
#include "app/startup.h"
#include "app/viewdockwidget.h"
#include "general/catalog_scene_knx.h"
#include "general/catalogpage_knx.h"
#include "general/cataloguewidget.h"
#include "general/generalconfig.h"
#include "general/generalwidget.h"
#include "items/catalogueui.h"
#include "items/controlkinds.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/itemtype.h"
#include "items/nodeui.h"
#include "model/busformat.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "platform/qtdesktop.h"
#include "platform/windowplacement.h"
#include "project/familyquestion.h"
#include "scene/graphicsscene.h"
#include "scene/curtainclose.h"
#include "scene/secondscene.h"
#include "timing/graphicsscenetime.h"
#include "timing/myitem.h"
#include "timing/onekeyscene.h"
#include "timing/onekeywidget.h"
#include "timing/timeswitchsetwidget.h"
#include "tree/roweditor.h"
#include "tree/viewtree.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStyleOptionMenuItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace WindowsFit {

struct Language
{
    const char *name;
    int code;
    const char *qm;  // under the build's language_qm/; null for English
};

inline const Language Languages[] = {
    {"English", 0, nullptr},
    {"Chinese", 1, "tr_SC.qm"},
    {"German", 2, "tr_de.qm"},
};

inline QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            shown << top;
    }
    return shown;
}

// What a window showed while it was open.
struct Seen
{
    bool shown = false;
    QString className;
    QString title;
    QRect geometry;
    QRect ownerGeometry;
    QRect screen;
    QStringList problems;
    int titleWidth = 0; // what the title bar needs to show the title whole
};

// The program in one language with a new project of one panel model: the main window, shown
// at its own size, with one control of every kind the panel stores on its pages (the
// full-page kinds on pages of their own), an address in the address list and a time switch
// entry on Monday.
class Program
{
public:
    Program(const Language &language, const Panel_S &panel)
        : m_panel(panel)
    {
        if (language.qm) {
            const QString file = QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + QLatin1String(language.qm);
            if (!m_translator.load(file))
                qFatal("cannot load %s", qPrintable(file));
            QCoreApplication::installTranslator(&m_translator);
            Startup::loadQtTranslator(m_qtTranslator, language.code);
            QCoreApplication::installTranslator(&m_qtTranslator);
        }
        languageCode = language.code;
        QDir::setCurrent(m_work.path());
        FamilyQuestion::setAsker([panel](Panel_S *asked) {
            asked->panel_type = panel.panel_type;
            return true;
        });
        m_window = std::make_unique<MainWindow>(nullptr, nullptr, QStringLiteral(PANELCONFIG_BIN_DIR));
        m_window->move(0, 0);
        m_window->show();
        Testing::settleLayouts();
        newProject(*m_window, panel);
        fillPages();
        GroupAddrListWidget *addresses = m_window->groupAddrDock()->listWidget();
        addresses->sAddGroupAddr(BusFormat::isKnx(panel.panel_type) ? QStringLiteral("1/2/3") : QStringLiteral("1/2"),
                                 QStringLiteral("1 Bit"), QStringLiteral("Light"));
        General_S &general = m_window->dataHandler()->generalParameter()->m_general_s;
        general.timeswitch.switch_mode = 0;
        general.timeswitch.entry_list << TimeswitchEntry_S{1, QStringLiteral("07:00"), QStringLiteral("Light on"),
                                                           QStringLiteral("1/2/3"), 0, 1, 1};
        Testing::settleLayouts();
    }

    ~Program()
    {
        closeOthers();
        m_window.reset();
        Testing::settleLayouts();
        FamilyQuestion::setAsker({});
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::removeTranslator(&m_qtTranslator);
        languageCode = 0;
        QDir::setCurrent(QStringLiteral(PANELCONFIG_BIN_DIR));
    }

    MainWindow &window() { return *m_window; }
    Panel_S panel() const { return m_panel; }
    Testing::ScriptedMessages &messages() { return m_messages; }

    static void newProject(MainWindow &window, const Panel_S &panel)
    {
        const auto *models = window.findChild<QMenu *>(QStringLiteral("menu_new_project"));
        for (QAction *entry : models->actions()) {
            const Panel_S model = entry->data().value<Panel_S>();
            if (model.panel_size == panel.panel_size
                && (model.panel_type == panel.panel_type
                    || BusFormat::rs485TypeOf(model.panel_type) == panel.panel_type)) {
                entry->trigger();
                Testing::settleLayouts();
                return;
            }
        }
        qFatal("no New Project entry for panel type %d", panel.panel_type);
    }

    // The page that holds a control of the kind (the first page for the kinds of the grid).
    NodeUI *control(int type)
    {
        PageEditWidget *pages = m_window->pageDock()->pageEditor();
        for (int row = 0; row < pages->pageCount(); ++row) {
            for (QGraphicsItem *graphic : pages->sceneAtRow(row)->items()) {
                auto *item = dynamic_cast<NodeUI *>(graphic);
                if (item && item->type() == type) {
                    pages->listWidget()->setCurrentRow(row);
                    pages->sListItemClick(pages->listWidget()->item(row));
                    Testing::settleLayouts();
                    return item;
                }
            }
        }
        return nullptr;
    }

    // What a test does with each window open() finds, after `seen` has it and before open()
    // closes it (the window may close itself meanwhile).
    std::function<void(QWidget *)> whileOpen;

    // Runs what opens a window and hands the one window it opened to `seen` while it is open,
    // then closes it; also a window that runs its own event loop. Windows opened on the way
    // to it stay open until closeOthers().
    Seen open(const std::function<void()> &action, QWidget *owner)
    {
        Seen seen;
        const QSet<QWidget *> before = shownWindows();
        QPointer<QWidget> found;
        auto look = [&] {
            if (found)
                return;
            const QSet<QWidget *> opened = shownWindows() - before;
            if (opened.size() != 1)
                return;
            found = *opened.begin();
            Testing::settleLayouts();
            seen.shown = true;
            seen.className = QString::fromLatin1(found->metaObject()->className());
            seen.title = found->windowTitle();
            seen.titleWidth = Platform::titleBarWidth(found);
            seen.geometry = found->frameGeometry();
            if (owner)
                seen.ownerGeometry = owner->window()->frameGeometry();
            seen.screen = found->screen()->availableGeometry();
            seen.problems = Testing::fitProblems(found);
            if (whileOpen)
                whileOpen(found);
            if (found)
                found->close();
        };
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, look);
        timer.start(0);
        action();
        for (int i = 0; i < 10 && !found; ++i)
            QCoreApplication::processEvents();
        timer.stop();
        look();
        Testing::settleLayouts();
        return seen;
    }

    // Runs what opens an intermediate window and gives it, left open.
    QWidget *step(const std::function<void()> &action)
    {
        const QSet<QWidget *> before = shownWindows();
        action();
        Testing::settleLayouts();
        const QSet<QWidget *> opened = shownWindows() - before;
        return opened.size() == 1 ? *opened.begin() : nullptr;
    }

    GeneralConfig *openGeneral()
    {
        return qobject_cast<GeneralConfig *>(step([this] {
            m_window->findChild<QAction *>(QStringLiteral("action_general"))->trigger();
        }));
    }

    void closeOthers()
    {
        for (int round = 0; round < 4; ++round) {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top != m_window.get())
                    top->close();
            }
            Testing::settleLayouts();
        }
    }

private:
    void fillPages()
    {
        PageEditWidget *pages = m_window->pageDock()->pageEditor();
        if (pages->pageCount() == 0)
            pages->sPageAdd();
        GraphicsScene *grid = pages->sceneAtRow(0);
        int cell = 0;
        for (const ControlKind *kind : ControlKinds::all()) {
            if (!kind->storedFor(m_panel.panel_type))
                continue;
            if (kind->fillsPage()) {
                pages->sPageAdd();
                pages->sceneAtRow(pages->pageCount() - 1)->create(*kind, QPointF(0, 0));
            } else {
                grid->create(*kind, QPointF(10 + 60 * (cell % 4), 40 + 60 * (cell / 4)));
                ++cell;
            }
        }
    }

    Panel_S m_panel;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    QTemporaryDir m_work;
    Testing::ScriptedMessages m_messages;
    Testing::ScriptedColorPicker m_colours;
    Testing::ScriptedFileDialogs m_files;
    std::unique_ptr<MainWindow> m_window;
};

using Opener = std::function<Seen(Program &)>;

struct WindowRow
{
    const char *name;
    int panelType;  // the project's panel type, of the 3.5" model
    Opener open;
    // Whether the window belongs to another one and opens over it.
    bool secondary = true;
};

inline const Panel_S Knx{0, QSize(320, 240)};
inline const Panel_S Rs485{50, QSize(320, 240)};

// A control's setting dialog, as a double-click or its Edit entry opens it.
inline Opener settingDialog(int type)
{
    return [type](Program &p) {
        NodeUI *item = p.control(type);
        return item ? p.open([item] { item->sEditWidShow(); }, &p.window()) : Seen();
    };
}

// A window a setting dialog opens from one of its buttons; the telegrams of an RS485
// control are shown for the device addresses typed into the dialog, every row filled.
inline Opener fromSettingDialog(int type, const char *button)
{
    return [type, button](Program &p) {
        NodeUI *item = p.control(type);
        QWidget *dialog = item ? p.step([item] { item->sEditWidShow(); }) : nullptr;
        const QList<QLineEdit *> addresses = dialog
            ? dialog->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^lineEdit_(.+_)?addr$")))
            : QList<QLineEdit *>();
        for (QLineEdit *address : addresses)
            address->setText(QStringLiteral("1/2"));
        if (auto *function = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_function")) : nullptr)
            function->setText(QStringLiteral("01/02"));
        auto *push = dialog ? dialog->findChild<QPushButton *>(QLatin1String(button)) : nullptr;
        return push ? p.open([push] { push->click(); }, dialog) : Seen();
    };
}

// The address selection dialog of a control, as dropping a row of the address list opens it.
inline Opener addressDrop(int type)
{
    return [type](Program &p) {
        NodeUI *item = p.control(type);
        GroupAddrListWidget *list = p.window().groupAddrDock()->listWidget();
        if (!item || list->count() == 0)
            return Seen();
        const QString row = list->rowText(0);
        return p.open([item, row] {
            QMimeData mime;
            mime.setText(row);
            for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                                      QEvent::GraphicsSceneDrop}) {
                QGraphicsSceneDragDropEvent event(type);
                event.setScenePos(item->sceneBoundingRect().center());
                event.setMimeData(&mime);
                event.setPossibleActions(Qt::CopyAction);
                event.setProposedAction(Qt::CopyAction);
                event.setButtons(Qt::LeftButton);
                QCoreApplication::sendEvent(item->scene(), &event);
            }
        }, &p.window());
    };
}

inline Seen mainWindow(Program &p)
{
    Seen seen;
    seen.shown = true;
    seen.className = QStringLiteral("MainWindow");
    seen.title = p.window().windowTitle();
    seen.problems = Testing::fitProblems(&p.window());
    return seen;
}

inline Seen familyQuestion(Program &p)
{
    FamilyQuestion::setAsker({});
    const auto *models = p.window().findChild<QMenu *>(QStringLiteral("menu_new_project"));
    QAction *entry = models->actions().value(0);
    const Seen seen = p.open([entry] { entry->trigger(); }, &p.window());
    const Panel_S panel = p.panel();
    FamilyQuestion::setAsker([panel](Panel_S *asked) {
        asked->panel_type = panel.panel_type;
        return true;
    });
    return seen;
}

// A page of the general settings, chosen as the installer chooses it: a page is filled when
// it is first shown.
template <class Page>
Page *shownPage(GeneralConfig *window)
{
    Page *page = window ? window->findChild<Page *>() : nullptr;
    if (auto *stack = page ? qobject_cast<QStackedWidget *>(page->parentWidget()) : nullptr)
        stack->setCurrentWidget(page);
    return page;
}

inline Seen general(Program &p)
{
    return p.open([&p] { p.window().findChild<QAction *>(QStringLiteral("action_general"))->trigger(); },
                  &p.window());
}

// A window a button of the common settings page opens.
inline Opener fromCommonPage(void (GeneralWidget::*open)())
{
    return [open](Program &p) {
        GeneralConfig *window = p.openGeneral();
        GeneralWidget *page = window ? window->findChild<GeneralWidget *>() : nullptr;
        return page ? p.open([page, open] { (page->*open)(); }, window) : Seen();
    };
}

inline Seen logicObjects(Program &p)
{
    GeneralConfig *window = p.openGeneral();
    GeneralWidget *page = window ? window->findChild<GeneralWidget *>() : nullptr;
    QWidget *logic = page ? p.step([page] { page->logic_func_setting(); }) : nullptr;
    auto *button = logic ? logic->findChild<QPushButton *>(QStringLiteral("pushButton_logic_obj_list")) : nullptr;
    return button ? p.open([button] { button->click(); }, logic) : Seen();
}

inline Seen splitTime(Program &p)
{
    GeneralConfig *window = p.openGeneral();
    auto *page = shownPage<OneKeyWidget>(window);
    MyItem *bar = page && !page->diagram()->bars().isEmpty() ? page->diagram()->bars().first() : nullptr;
    return bar ? p.open([bar] { bar->sSplitTime(); }, window) : Seen();
}

inline QWidget *timeSwitchWindow(Program &p, GeneralConfig **window)
{
    *window = p.openGeneral();
    auto *page = shownPage<TimeswitchSetWidget>(*window);
    return page ? p.step([page] { page->sSettingPageShow(); }) : nullptr;
}

inline Seen timeSwitch(Program &p)
{
    GeneralConfig *window = p.openGeneral();
    auto *page = shownPage<TimeswitchSetWidget>(window);
    return page ? p.open([page] { page->sSettingPageShow(); }, window) : Seen();
}

inline Seen timePoint(Program &p)
{
    GeneralConfig *window = nullptr;
    QWidget *planner = timeSwitchWindow(p, &window);
    auto *monday = planner ? planner->findChild<QListWidget *>(QStringLiteral("listWidget_mon")) : nullptr;
    auto *button = planner ? planner->findChild<QPushButton *>(QStringLiteral("pushButton_time_alter")) : nullptr;
    auto *week = planner ? planner->findChild<QTabWidget *>(QStringLiteral("tabWidget_week_mode")) : nullptr;
    if (!monday || !button || !week || monday->count() == 0)
        return Seen();
    week->setCurrentWidget(monday->parentWidget());
    monday->setCurrentRow(0);
    return p.open([button] { button->click(); }, planner);
}

inline Seen homePageButton(Program &p)
{
    GeneralConfig *window = p.openGeneral();
    auto *page = shownPage<CatalogPage_Knx>(window);
    return page ? p.open([page] { page->scene()->sEditPageShow(); }, window) : Seen();
}

inline Seen quickNavigationButton(Program &p)
{
    GeneralConfig *window = p.openGeneral();
    auto *page = shownPage<catalogueWidget>(window);
    CatalogueUi *icon = nullptr;
    for (QGraphicsScene *scene : page ? page->scenes() : QList<OnekeyScene *>()) {
        for (QGraphicsItem *item : scene->items()) {
            if (auto *found = dynamic_cast<CatalogueUi *>(item); found && !icon)
                icon = found;
        }
    }
    return icon ? p.open([icon] { icon->sEditWidShow(); }, window) : Seen();
}

inline Seen curtainButton(Program &p)
{
    auto *curtain = qobject_cast<CurtainUI *>(p.control(ItemType::Curtain));
    auto *page = curtain ? qobject_cast<SecondScene *>(curtain->secondScene()) : nullptr;
    return page ? p.open([page] { page->closeUI()->sEditWidShow(); }, &p.window()) : Seen();
}

inline Seen addAddress(Program &p)
{
    GroupAddrListWidget *list = p.window().groupAddrDock()->listWidget();
    return p.open([list] { list->sAddItem(); }, &p.window());
}

inline Seen editAddress(Program &p)
{
    GroupAddrListWidget *list = p.window().groupAddrDock()->listWidget();
    list->setCurrentRow(0);
    return p.open([list] { list->sEditAddr(); }, &p.window());
}

inline Seen importAddresses(Program &p)
{
    GroupAddrListWidget *list = p.window().groupAddrDock()->listWidget();
    return p.open([list] { list->sImportFromFile(); }, &p.window());
}

// A message box as the program shows one, here a long title over a short text.
inline Seen messageBox(Program &p)
{
    MainWindow *window = &p.window();
    return p.open(
        [window] {
            Platform::QtMessages().information(
                window, QCoreApplication::translate("MyDatabase", "Database parameter error"),
                QCoreApplication::translate("MyDatabase", "The project holds no panel settings."));
        },
        window);
}

inline const QList<WindowRow> &windows()
{
    static const QList<WindowRow> rows = {
        {"main window KNX", 0, mainWindow, false},
        {"main window RS485", 50, mainWindow, false},
        {"family question", 0, familyQuestion},
        {"switch KNX", 0, settingDialog(ItemType::Switch)},
        {"dimming KNX", 0, settingDialog(ItemType::Dimming)},
        {"curtain KNX", 0, settingDialog(ItemType::Curtain)},
        {"scene KNX", 0, settingDialog(ItemType::Scene)},
        {"custom KNX", 0, settingDialog(ItemType::Custom)},
        {"thermostat", 0, settingDialog(ItemType::Thermostat)},
        {"air condition KNX", 0, settingDialog(ItemType::AirCondition)},
        {"music KNX", 0, settingDialog(ItemType::BgMusic)},
        {"air meter", 0, settingDialog(ItemType::AirMeter)},
        {"RGB", 0, settingDialog(ItemType::Rgb)},
        {"icon picker", 0, fromSettingDialog(ItemType::Switch, "pushButton_icon")},
        {"curtain icon picker", 0, fromSettingDialog(ItemType::Curtain, "pushButton_icon")},
        {"temperature values", 0, fromSettingDialog(ItemType::AirCondition, "pushButton_temp_value_setting")},
        {"switch RS485", 50, settingDialog(ItemType::Switch)},
        {"dimming RS485", 50, settingDialog(ItemType::Dimming)},
        {"curtain RS485", 50, settingDialog(ItemType::Curtain)},
        {"scene RS485", 50, settingDialog(ItemType::Scene)},
        {"custom RS485", 50, settingDialog(ItemType::Custom)},
        {"air condition RS485", 50, settingDialog(ItemType::AirCondition)},
        {"music RS485", 50, settingDialog(ItemType::BgMusic)},
        {"curtain button KNX", 0, curtainButton},
        {"curtain button RS485", 50, curtainButton},
        {"switch telegrams", 50, fromSettingDialog(ItemType::Switch, "pushButton_show_message")},
        {"dimming telegrams", 50, fromSettingDialog(ItemType::Dimming, "pushButton_show_message")},
        {"curtain telegrams", 50, fromSettingDialog(ItemType::Curtain, "pushButton_show_message")},
        {"scene telegrams", 50, fromSettingDialog(ItemType::Scene, "pushButton_show_message")},
        {"custom telegrams", 50, fromSettingDialog(ItemType::Custom, "pushButton_show_message")},
        {"air condition telegrams", 50, fromSettingDialog(ItemType::AirCondition, "pushButton_show_messages")},
        {"music telegrams", 50, fromSettingDialog(ItemType::BgMusic, "pushButton_show_messages")},
        {"switch address drop", 0, addressDrop(ItemType::Switch)},
        {"dimming address drop", 0, addressDrop(ItemType::Dimming)},
        {"curtain address drop", 0, addressDrop(ItemType::Curtain)},
        {"scene address drop", 0, addressDrop(ItemType::Scene)},
        {"custom address drop", 0, addressDrop(ItemType::Custom)},
        {"thermostat address drop", 0, addressDrop(ItemType::Thermostat)},
        {"air condition address drop", 0, addressDrop(ItemType::AirCondition)},
        {"music address drop", 0, addressDrop(ItemType::BgMusic)},
        {"air meter address drop", 0, addressDrop(ItemType::AirMeter)},
        {"RGB address drop", 0, addressDrop(ItemType::Rgb)},
        {"RS485 switch address drop", 50, addressDrop(ItemType::Switch)},
        {"RS485 air condition address drop", 50, addressDrop(ItemType::AirCondition)},
        {"RS485 music address drop", 50, addressDrop(ItemType::BgMusic)},
        {"address add", 0, addAddress},
        {"address edit", 0, editAddress},
        {"address add RS485", 50, addAddress},
        {"address edit RS485", 50, editAddress},
        {"address import", 0, importAddresses},
        {"general settings KNX", 0, general},
        {"general settings RS485", 50, general},
        {"logic functions", 0, fromCommonPage(&GeneralWidget::logic_func_setting)},
        {"logic objects", 0, logicObjects},
        {"panel texts", 0, fromCommonPage(&GeneralWidget::sButton_clicked_language_custom)},
        {"split time", 0, splitTime},
        {"time switch", 0, timeSwitch},
        {"time point", 0, timePoint},
        {"home page button", 0, homePageButton},
        {"quick navigation button", 50, quickNavigationButton},
        {"message box", 0, messageBox},
    };
    return rows;
}


// The program the rows run in, made anew only when a row needs another language or panel
// model than the row before it: making it is the costly part of a row.
class Programs
{
public:
    Program &program(int language, const Panel_S &panel)
    {
        if (!m_program || m_language != language || m_panel.panel_type != panel.panel_type
            || m_panel.panel_size != panel.panel_size) {
            m_program.reset();
            m_program = std::make_unique<Program>(Languages[language], panel);
            m_language = language;
            m_panel = panel;
        }
        return *m_program;
    }

    // Opens the window of a row of windows() in the language; what the row opened is closed.
    Seen run(int language, int row)
    {
        const WindowRow &window = windows().at(row);
        Program &p = program(language, window.panelType == 0 ? Knx : Rs485);
        const Seen seen = window.open(p);
        p.closeOthers();
        return seen;
    }

    Program &current() { return *m_program; }
    void reset() { m_program.reset(); }

private:
    std::unique_ptr<Program> m_program;
    int m_language = -1;
    Panel_S m_panel;
};

// The rows of windows() in the order a language runs them: those of one panel type together,
// so that the program is made once for each type, not each time the table changes type.
inline QList<int> rowsByPanelType()
{
    QList<int> rows;
    for (int row = 0; row < windows().size(); ++row)
        rows << row;
    std::stable_sort(rows.begin(), rows.end(),
                     [](int a, int b) { return windows().at(a).panelType < windows().at(b).panelType; });
    return rows;
}

// What the property tree shows of a control that the installer cannot read: a text its column
// cuts without the whole text in the cell's tooltip, and a choice list that cuts a choice.
inline QStringList propertyTreeProblems(ViewTree *tree)
{
    QStringList problems;
    tree->expandAll();
    Testing::settleLayouts();
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    QList<QTreeWidgetItem *> choices;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *row = *it;
        bool shown = !row->isHidden();
        for (const QTreeWidgetItem *up = row->parent(); up; up = up->parent())
            shown = shown && !up->isHidden() && up->isExpanded();
        if (!shown)
            continue;
        const QVariant editor = row->data(1, RowEditor::EditorRole);
        if (editor.canConvert<RowEditor>() && editor.value<RowEditor>().kind == RowEditor::Choice)
            choices << row;
        tree->scrollToItem(row);
        const QRect rowRect = tree->visualItemRect(row);
        for (int column = 0; column < tree->columnCount(); ++column) {
            const QString text = row->text(column);
            const QRect cell(tree->header()->sectionViewportPosition(column), rowRect.y(),
                             tree->header()->sectionSize(column), rowRect.height());
            if (text.isEmpty() || rowRect.isEmpty())
                continue;
            int room = cell.width() - margin;
            if (column == 0) {
                int depth = 0;
                for (const QTreeWidgetItem *up = row->parent(); up; up = up->parent())
                    ++depth;
                room -= tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
            }
            if (QFontMetrics(row->font(column)).horizontalAdvance(text) <= room)
                continue;
            QToolTip::hideText();
            const QPoint at = cell.center();
            QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(tree->viewport(), &help);
            if (!QToolTip::isVisible() || !QToolTip::text().startsWith(text))
                problems << QStringLiteral("row \"%1\": \"%2\" is cut, and its tooltip says \"%3\"")
                                .arg(row->text(0), text, QToolTip::isVisible() ? QToolTip::text() : QString());
            QToolTip::hideText();
        }
    }
    for (QTreeWidgetItem *row : std::as_const(choices)) {
        tree->setCurrentItem(row, 1);
        tree->editItem(row, 1);
        auto *combo = qobject_cast<QComboBox *>(tree->itemWidget(row, 1));
        if (!combo) {
            problems << QStringLiteral("row \"%1\": no choice list opens").arg(row->text(0));
            continue;
        }
        combo->showPopup();
        Testing::settleLayouts();
        // The list draws its choices as the style's menu entries, check mark column included.
        QAbstractItemView *list = combo->view();
        const QFontMetrics metrics = list->fontMetrics();
        for (int i = 0; i < combo->count(); ++i) {
            QStyleOptionMenuItem entry;
            entry.initFrom(list);
            entry.menuItemType = QStyleOptionMenuItem::Normal;
            entry.text = combo->itemText(i);
            const int needed =
                combo->style()
                    ->sizeFromContents(QStyle::CT_MenuItem, &entry,
                                       QSize(metrics.horizontalAdvance(entry.text), metrics.height()), combo)
                    .width();
            if (needed > list->viewport()->width())
                problems << QStringLiteral("row \"%1\" list: \"%2\" needs %3 px, has %4")
                                .arg(row->text(0), entry.text)
                                .arg(needed)
                                .arg(list->viewport()->width());
        }
        combo->hidePopup();
        QTest::keyClick(combo, Qt::Key_Escape);
        Testing::settleLayouts();
    }
    return problems;
}

// The checks that every window and the main window of every model show their texts whole,
// for the rows of one language: one test program each (tst_windowsfit.cpp for English,
// tst_windowsfit_chinese.cpp, tst_windowsfit_german.cpp).
class FitChecks
{
public:
    void initTestCase() { PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db")); }
    void cleanupTestCase() { m_programs.reset(); }

    void addWindowRows(int language);
    void windowShowsItsTextsWhole();
    void addMainWindowRows(int language);
    void mainWindowOfEveryModelShowsItsTextsWhole();
    void addPropertyTreeRows(int language);
    void propertyTreeShowsItsTextsWhole();

private:
    Programs m_programs;
};

// The rows of every window in the language.
inline void FitChecks::addWindowRows(int language)
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("window");
    for (int row : rowsByPanelType())
        QTest::addRow("%s, %s", windows().at(row).name, Languages[language].name) << language << row;
}

inline void FitChecks::windowShowsItsTextsWhole()
{
    QFETCH(int, language);
    QFETCH(int, window);
    const Seen seen = m_programs.run(language, window);
    QVERIFY2(seen.shown, "the window did not open");
    QVERIFY2(seen.problems.isEmpty(), qPrintable(QLatin1Char('\n') + seen.problems.join(QLatin1Char('\n'))));
    QCOMPARE(m_programs.current().messages().shown.size(), 0);
}

// The rows of the main window of every panel model in the language.
inline void FitChecks::addMainWindowRows(int language)
{
    QTest::addColumn<int>("language");
    QTest::addColumn<Panel_S>("panel");
    const PanelModelList models = PanelParameter::instance()->panelModels();
    const QList<PanelUseEntry> uses = PanelParameter::instance()->panel_use_list;
    QList<Panel_S> panels;
    for (int i = 0; i < models.types.size() && i < models.sizes.size(); ++i) {
        const int type = models.types.at(i);
        const auto use = std::find_if(uses.begin(), uses.end(), [type](const PanelUseEntry &e) { return e.type == type; });
        if (use == uses.end())
            continue;
        if (use->knx)
            panels << Panel_S{type, models.sizes.at(i)};
        if (use->rs485)
            panels << Panel_S{BusFormat::rs485TypeOf(type), models.sizes.at(i)};
    }
    QVERIFY(!panels.isEmpty());
    for (const Panel_S &panel : panels) {
        QTest::addRow("%dx%d type %d, %s", panel.panel_size.width(), panel.panel_size.height(), panel.panel_type,
                      Languages[language].name)
            << language << panel;
    }
}

// After New Project the window takes the model's size; its docks and their buttons fit in it.
inline void FitChecks::mainWindowOfEveryModelShowsItsTextsWhole()
{
    QFETCH(int, language);
    QFETCH(Panel_S, panel);
    Program &p = m_programs.program(language, panel);
    const QStringList problems = Testing::fitProblems(&p.window());
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

// The rows of the property tree of every kind of control on a panel of each family.
inline void FitChecks::addPropertyTreeRows(int language)
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("kind");
    for (const Panel_S &panel : {Knx, Rs485}) {
        for (const ControlKind *kind : ControlKinds::all()) {
            if (kind->storedFor(panel.panel_type)) {
                QTest::addRow("%s %s, %s", BusFormat::isKnx(panel.panel_type) ? "KNX" : "RS485", kind->catalogueKey,
                              Languages[language].name)
                    << language << panel.panel_type << kind->type;
            }
        }
    }
}

// The rows of a control pressed on its page: a text its column cuts shows whole in the cell's
// tooltip, and every choice list shows its choices whole.
inline void FitChecks::propertyTreeShowsItsTextsWhole()
{
    QFETCH(int, language);
    QFETCH(int, panelType);
    QFETCH(int, kind);
    Program &p = m_programs.program(language, panelType == Knx.panel_type ? Knx : Rs485);
    NodeUI *item = p.control(kind);
    QVERIFY(item);
    // A custom control shows the rows of the telegrams it uses, the longest length chosen.
    if (auto *custom = dynamic_cast<CustomUI *>(item); custom && !custom->m_parameter.telegram.list.isEmpty()) {
        custom->m_parameter.num = 1;
        custom->m_parameter.telegram.list[0].length = 7;
    }
    ViewTree *tree = p.window().viewDock()->viewTree();
    tree->sViewUI(item);
    QCOMPARE(tree->shownItem(), static_cast<QGraphicsItem *>(item));
    const QStringList problems = propertyTreeProblems(tree);
    tree->sClear();
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

} // namespace WindowsFit
