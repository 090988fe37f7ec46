/*
 * Drives the program's main window to a prepared project of one bus family. The first time a
 * family is asked for, open builds its project: startProject starts a new project through the New
 * Project menu and names its pages, buildKnx or buildRs485 adds controls and settings to the
 * gathered record, and save writes it under the work folder. open then loads the project through
 * the program's own Open action, with the file dialog seam supplying the path. After that,
 * showPage, control and click select pages and controls as an installer would, and each step ends
 * with settle so posted events and deferred deletions have run before anything is checked.
 */
#include "showcase.h"

#include "fixedseams.h"

#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "app/pagelistwidget.h"
#include "items/nodeui.h"
#include "model/busformat.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "project/databasehandler.h"
#include "project/familyquestion.h"
#include "project/projectsaver.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The 3.5-inch model: the first of the catalogue, offered for both bus families. Its New
// Project entry carries its KNX type.
constexpr int ModelType = 0;

// KNX uses the catalogue type directly, and RS485 uses the type BusFormat::rs485TypeOf maps it to.
// Both run at 320 x 240. After loading, open compares this type with the window's panel.
Panel_S panelOf(Showcase::Family family)
{
    return Panel_S{family == Showcase::Knx ? ModelType : BusFormat::rs485TypeOf(ModelType),
                   QSize(320, 240)};
}

// The anchor of a layout cell of the current model (first pattern, "2*4").
QPointF cell(int index)
{
    // For example, index 1 takes the second comma-separated anchor of the first pattern's position
    // list. An index past its end gets an empty entry from value().
    const QStringList anchors =
        PanelParameter::instance()->layoutPositionList().value(0).split(QLatin1Char(','));
    return GraphicsScene::pointFromText(anchors.value(index));
}

// A new control of the page, named in the interface language and set in a layout cell.
template<typename Node>
Node placed(Node node, int index, const char *english, const char *chinese)
{
    // The name goes through say, so stored names are in the interface language the pictures show.
    node.name = Showcase::say(english, chinese);
    node.pos = cell(index);
    return node;
}

// A curtain keeps its name and position in its base, so placement goes through the template on the
// base.
Curtain_S placed(Curtain_S curtain, int index, const char *english, const char *chinese)
{
    curtain.base = placed(curtain.base, index, english, chinese);
    return curtain;
}

template<typename Node>
void put(QList<PageEntry<Node>> &list, int page, const Node &node)
{
    // Each control is stored with the page number of the page it sits on.
    list << PageEntry<Node>{page, node};
}

} // namespace

// The window is shown and settled at once, so its first layout and posted events are done before
// open triggers any action.
Showcase::Showcase(const QString &binDir, const QString &workDir, ChosenFile *files)
    : m_binDir(binDir)
    , m_workDir(workDir)
    , m_files(files)
    , m_window(new MainWindow(nullptr, nullptr, binDir))
{
    m_window->show();
    settle();
}

// The asker that startProject installs captures one panel, so it is cleared here along with the
// window.
Showcase::~Showcase()
{
    delete m_window;
    FamilyQuestion::setAsker({});
}

// DeferredDelete events are posted explicitly, because processEvents alone does not run them.
// Three rounds let events posted by one round's handlers run in the next.
void Showcase::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Only languageCode 1 picks the Chinese text; every other code gives the English one.
QString Showcase::say(const char *english, const char *chinese)
{
    return QString::fromUtf8(languageCode == 1 ? chinese : english);
}

bool Showcase::open(Family family)
{
    // Asking for the family already shown does nothing. Switching family loads the other project
    // again.
    if (m_shown && m_family == family)
        return true;
    const Panel_S panel = panelOf(family);
    // Each family's project lives at its own path in the work folder. An existing file is reused,
    // so building happens at most once per family in a work folder.
    const QString header = QDir(m_workDir).filePath(
        family == Knx ? QStringLiteral("knx/showcase.prj") : QStringLiteral("rs485/showcase.prj"));
    if (!QFileInfo::exists(header)) {
        // The page order is what the builders rely on. KNX gets six pages, which buildKnx
        // addresses as page_l entries 0 to 5, and RS485 gets three, entries 0 to 2.
        QStringList pages = {say("Living room", "客厅")};
        if (family == Knx)
            pages << say("Heating", "地暖") << say("Air condition", "空调") << say("Music", "音乐")
                  << say("Air quality", "空气质量") << say("Colour light", "彩灯");
        else
            pages << say("Air condition", "空调") << say("Music", "音乐");
        if (!startProject(panel, pages))
            return false;
        // The record is the new project the window holds, with its pages, gathered through the
        // database's gatherer. The builder adds to a copy of it.
        Parameter_S record = m_window->database()->gatherer()();
        record = family == Knx ? buildKnx(record) : buildRs485(record);
        if (!QDir().mkpath(QFileInfo(header).path()) || !save(record, header))
            return false;
    }
    // The saved project is loaded through the Open action, with ChosenFile answering the dialog
    // with this path. The picture therefore shows what loading produces, not the record in memory.
    m_files->choose(header);
    m_window->findChild<QAction *>(QStringLiteral("action_open"))->trigger();
    settle();
    // A load counts only when the panel type matches and at least one page exists; otherwise
    // m_error names the file.
    if (m_window->panel().panel_type != panel.panel_type
        || m_window->pageDock()->pageEditor()->pageCount() == 0) {
        m_error = QStringLiteral("the program did not open %1").arg(header);
        return false;
    }
    m_family = family;
    m_shown = true;
    return true;
}

// The asker must be installed before the entry is triggered, so the family question is answered
// without a dialog and sets the wanted family's panel type.
bool Showcase::startProject(const Panel_S &panel, const QStringList &pageNames)
{
    // The family question turns the model's entry into the family wanted.
    FamilyQuestion::setAsker([panel](Panel_S *asked) {
        asked->panel_type = panel.panel_type;
        return true;
    });
    QAction *entry = nullptr;
    // Menu entries carry their Panel_S as action data. The loop does not stop at a match, so the
    // last entry of type ModelType is used.
    const auto *models = m_window->findChild<QMenu *>(QStringLiteral("menu_new_project"));
    for (QAction *action : models->actions()) {
        if (action->data().value<Panel_S>().panel_type == ModelType)
            entry = action;
    }
    if (!entry) {
        m_error = QStringLiteral("no New Project entry for panel type %1").arg(ModelType);
        return false;
    }
    entry->trigger();
    settle();
    PageEditWidget *pages = m_window->pageDock()->pageEditor();
    // Pages are added by clicking Add until there are enough or the button turns disabled. A
    // shortfall is caught by the page count check below.
    while (pages->pageCount() < pageNames.size() && pages->addButton()->isEnabled())
        pages->addButton()->click();
    // Rows are renamed in order; a row beyond the names keeps its text.
    for (int row = 0; row < pageNames.size() && row < pages->listWidget()->count(); ++row)
        pages->listWidget()->item(row)->setText(pageNames.at(row));
    settle();
    if (m_window->panel().panel_type != panel.panel_type || pages->pageCount() != pageNames.size()) {
        m_error = QStringLiteral("the program did not start a project of panel type %1")
                      .arg(panel.panel_type);
        return false;
    }
    return true;
}

// Works on a copy of the record and returns it. Living-room controls take page 0's page_number,
// not the row index.
Parameter_S Showcase::buildKnx(Parameter_S record) const
{
    const Panel_S panel = record.panel_s;
    const PanelParameter &catalogue = *PanelParameter::instance();
    Page_S &pages = record.page_s;
    const int living = pages.page_l.value(0).page_number;

    // The ceiling light, reading lamp, curtain and scene addresses match the rows of the address
    // list that pictures.cpp imports. The socket and fan addresses are not among those rows.
    Switch_S ceiling = placed(RecordDefaults::newSwitch(panel, catalogue), 0, "Ceiling light", "吊灯");
    ceiling.knx.addr_write = QStringLiteral("1/1/1");
    ceiling.knx.addr_read = QStringLiteral("1/1/2");
    put(pages.switch_l, living, ceiling);

    Dimming_S reading = placed(RecordDefaults::newDimming(panel, catalogue), 1, "Reading lamp", "阅读灯");
    reading.knx.switch_addr = QStringLiteral("1/2/1");
    reading.knx.dimming_addr = QStringLiteral("1/2/2");
    reading.knx.status_addr = QStringLiteral("1/2/3");
    put(pages.dimming_l, living, reading);

    Curtain_S curtain = placed(RecordDefaults::newCurtain(panel, catalogue), 2, "Curtains", "窗帘");
    curtain.base.travel_addr = QStringLiteral("2/1/1");
    curtain.base.stop_addr = QStringLiteral("2/1/2");
    put(pages.curtain_l, living, curtain);

    // Both scenes share group address 3/1/1 and differ only in value1, 2 against 3.
    Scene_S evening = placed(RecordDefaults::newScene(panel, catalogue), 3, "Evening", "晚间");
    evening.group_add = QStringLiteral("3/1/1");
    evening.value1 = 2;
    put(pages.scene_l, living, evening);

    Scene_S away = placed(RecordDefaults::newScene(panel, catalogue), 4, "Away", "离家");
    away.group_add = QStringLiteral("3/1/1");
    away.value1 = 3;
    put(pages.scene_l, living, away);

    Customize_S fan = placed(RecordDefaults::newCustomize(panel, catalogue), 5, "Fan", "风扇");
    fan.num = 2;
    // The telegram list comes from the defaults, so its two entries are written only when it holds
    // at least two.
    if (fan.telegram.list.size() >= 2) {
        fan.telegram.list[0].addr = QStringLiteral("4/1/1");
        fan.telegram.list[0].value = 1;
        fan.telegram.list[1].addr = QStringLiteral("4/1/2");
        fan.telegram.list[1].length = 4;
        fan.telegram.list[1].value = 128;
    }
    put(pages.custom_l, living, fan);

    Switch_S socket = placed(RecordDefaults::newSwitch(panel, catalogue), 6, "Socket", "插座");
    socket.knx.addr_write = QStringLiteral("1/1/3");
    socket.knx.addr_read = QStringLiteral("1/1/4");
    put(pages.switch_l, living, socket);

    // Pages 1 to 5 each get one default control, in the order of the page names open gave.
    put(pages.thermostat_l, pages.page_l.value(1).page_number,
        RecordDefaults::newThermostat(panel, catalogue));
    put(pages.aircondiction_l, pages.page_l.value(2).page_number,
        RecordDefaults::newAircondiction(panel, catalogue));
    put(pages.bgmusic_l, pages.page_l.value(3).page_number,
        RecordDefaults::newBackgroundMusic(panel, catalogue));
    put(pages.airmeter_l, pages.page_l.value(4).page_number,
        RecordDefaults::newAirMeter(panel, catalogue));
    put(pages.rgb_l, pages.page_l.value(5).page_number, RecordDefaults::newRgb(panel, catalogue));

    // The one-key button recalls the scene of the time of day; the time switch raises the
    // curtains and switches the light on weekday mornings.
    General_S &general = record.general_s;
    general.onekey.GroupAddr = QStringLiteral("3/2/1");
    struct Period { int from; int to; int scene; const char *en; const char *zh; };
    // Times are minutes from midnight. For example, the morning period 420 to 539 becomes 07:00
    // (420/60, 420%60) to 08:59 (539/60, 539%60). Night appears twice to cover both ends of the
    // day.
    const Period periods[] = {
        {0, 6 * 60 + 59, 1, "Night", "夜间"},
        {7 * 60, 8 * 60 + 59, 2, "Morning", "早晨"},
        {9 * 60, 17 * 60 + 59, 3, "Day", "白天"},
        {18 * 60, 22 * 60 + 59, 4, "Evening", "晚间"},
        {23 * 60, 23 * 60 + 59, 1, "Night", "夜间"},
    };
    // The scene times are cleared before they are written, so only these five periods remain.
    general.scene_time_list.clear();
    for (const Period &period : periods) {
        general.scene_time_list << TimeInfo{QTime(period.from / 60, period.from % 60),
                                            QTime(period.to / 60, period.to % 60), period.scene,
                                            say(period.en, period.zh)};
    }
    general.timeswitch.switch_mode = 0;
    // Days 1 to 5 each get three entries, 15 in all. They are appended to whatever entry list the
    // defaults hold.
    for (int monday = 1; monday <= 5; ++monday) {
        general.timeswitch.entry_list
            << TimeswitchEntry_S{monday, QStringLiteral("07:00"), say("Curtains up", "窗帘打开"),
                                 QStringLiteral("2/1/1"), 0, 0, 1}
            << TimeswitchEntry_S{monday, QStringLiteral("07:00"), say("Ceiling light on", "吊灯打开"),
                                 QStringLiteral("1/1/1"), 0, 1, 1}
            << TimeswitchEntry_S{monday, QStringLiteral("22:30"), say("Ceiling light off", "吊灯关闭"),
                                 QStringLiteral("1/1/1"), 0, 0, 1};
    }
    // Sunday (the last of the enables) is off.
    general.timeswitch.day_enable[6] = 0;
    return record;
}

// Builds the same first four living-room controls with RS485 addresses and function texts. Air
// condition and music go on pages 1 and 2, matching the three RS485 page names.
Parameter_S Showcase::buildRs485(Parameter_S record) const
{
    const Panel_S panel = record.panel_s;
    const PanelParameter &catalogue = *PanelParameter::instance();
    Page_S &pages = record.page_s;
    const int living = pages.page_l.value(0).page_number;

    Switch_S ceiling = placed(RecordDefaults::newSwitch(panel, catalogue), 0, "Ceiling light", "吊灯");
    ceiling.addr = QStringLiteral("1/1");
    ceiling.function = QStringLiteral("01/01");
    put(pages.switch_l, living, ceiling);

    Dimming_S reading = placed(RecordDefaults::newDimming(panel, catalogue), 1, "Reading lamp", "阅读灯");
    reading.addr = QStringLiteral("1/2");
    reading.function = QStringLiteral("01/02");
    put(pages.dimming_l, living, reading);

    Curtain_S curtain = placed(RecordDefaults::newCurtain(panel, catalogue), 2, "Curtains", "窗帘");
    curtain.base.addr = QStringLiteral("2/1");
    curtain.base.function = QStringLiteral("02/01");
    put(pages.curtain_l, living, curtain);

    Scene_S evening = placed(RecordDefaults::newScene(panel, catalogue), 3, "Evening", "晚间");
    evening.addr = QStringLiteral("3/1");
    evening.function = QStringLiteral("03/01");
    put(pages.scene_l, living, evening);

    put(pages.aircondiction_l, pages.page_l.value(1).page_number,
        RecordDefaults::newAircondiction(panel, catalogue));
    put(pages.bgmusic_l, pages.page_l.value(2).page_number,
        RecordDefaults::newBackgroundMusic(panel, catalogue));
    return record;
}

bool Showcase::save(const Parameter_S &record, const QString &headerPath)
{
    // A separate handler gets only the panel. The saver's gatherer returns the built record, so
    // the file holds that record rather than what the window shows.
    DatabaseHandler handler;
    handler.setPanel(record.panel_s);
    const SaveResult result =
        ProjectSaver(&handler, [record] { return record; }).save(headerPath, false);
    // Any outcome other than Saved fails, and the saver's error text goes into m_error.
    if (result.outcome != SaveResult::Saved) {
        m_error = QStringLiteral("the project could not be saved: %1").arg(result.error);
        return false;
    }
    return true;
}

// Selects the row and also calls its click slot, as an installer's click would. Returns the scene
// of that row, or null for a row past the end.
GraphicsScene *Showcase::showPage(int row)
{
    PageEditWidget *pages = m_window->pageDock()->pageEditor();
    QListWidgetItem *entry = pages->listWidget()->item(row);
    if (!entry)
        return nullptr;
    pages->listWidget()->setCurrentItem(entry);
    pages->sListItemClick(entry);
    settle();
    return pages->sceneAtRow(row);
}

NodeUI *Showcase::control(int type, int nth)
{
    // Searches the scene currently in the view, so the right page must be shown first.
    auto *page = qobject_cast<GraphicsScene *>(m_window->screenWid()->view()->scene());
    if (!page)
        return nullptr;
    for (NodeUI *item : page->itemsList()) {
        // nth counts down over matches in itemsList order; for example, nth 1 skips the first
        // control of the type and returns the second.
        if (item->type() == type && nth-- == 0)
            return item;
    }
    return nullptr;
}

void Showcase::click(NodeUI *item)
{
    QGraphicsView *view = m_window->screenWid()->view();
    // The centre of the item's scene bounds is mapped into viewport coordinates.
    const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
    // A press and then a release are sent straight to the viewport. The release reports no held
    // buttons, as a real release does.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    settle();
}
