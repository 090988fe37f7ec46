/*
 * Tests GeneralParameter, the holder of a project's general settings, both alone and through
 * DataHandler. init gives each case its own temporary working directory, puts startPanel on the
 * PanelParameter singleton, and resets the global languageCode. expectedDefaults rebuilds by hand
 * the record a fresh or reset holder should hold, taking images and positions from the singleton,
 * and whole records are compared against it. The remaining cases cover several areas: page add,
 * delete, rename and reorder with their icons, catalogue icons, panel changes, password logging,
 * and the process-wide RS485 check mode.
 */
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "model/processsettings.h"
#include "model/toolsettings.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_GeneralParameter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshHolderHasTheDefaults_data();
    void freshHolderHasTheDefaults();
    void resetForgetsThePreviousProject();
    void setPanelRefillsModelDefaults();
    void passwordComesFromTheSettingsFileAndIsNeverLogged();

    void pageAddNamesAndCountsPages();
    void pageDeleteByRow_data();
    void pageDeleteByRow();
    void pageNameListMovesIconsWithTheirPages_data();
    void pageNameListMovesIconsWithTheirPages();
    void deleteAfterReorderRemovesTheRowShown();
    void pageNameListIsIgnoredOnRs485Panels();
    void setPageNameOutsideTheListChangesNothing();

    void catalogueIconGoesToTheCurrentPage();
    void catalogueIconListIsGrownWhereTooShort_data();
    void catalogueIconListIsGrownWhereTooShort();
    void dataHandlerRelaysThePageList();
    void checkModeFollowsTheOpenProject();

private:
    // Builds the General_S a fresh holder should hold for the given panel, with panelLanguage as
    // its language option.
    General_S expectedDefaults(const Panel_S &panel, int panelLanguage) const;

    // Working directory before init, put back in cleanup.
    QString m_previousDir;
    // Temporary directory made current for one case and deleted in cleanup, which removes it from
    // disk.
    QTemporaryDir *m_workDir = nullptr;
};

namespace {

// Panel type 0 lies in the KNX range; init sets it on the catalogue, and a fresh holder reports it
// as its panel.
const Panel_S startPanel { 0, QSize(320, 240) };

// Messages caught by captureLog while it is the installed handler; only the password case installs
// it.
QStringList g_log;

void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

} // namespace

void tst_GeneralParameter::initTestCase()
{
    // Set once for the whole run, before init first asks PanelParameter for its instance.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

// The holder reads the password setting from the working directory: each case gets its own.
void tst_GeneralParameter::init()
{
    // The holder's defaults depend on this global, so it is reset before and after each case to
    // keep one case's language out of the next.
    languageCode = 0;
    m_previousDir = QDir::currentPath();
    m_workDir = new QTemporaryDir;
    QVERIFY(m_workDir->isValid());
    QVERIFY(QDir::setCurrent(m_workDir->path()));
    // Puts the catalogue back on startPanel, since some cases switch it to another panel.
    PanelParameter::instance()->setPanel(startPanel);
}

void tst_GeneralParameter::cleanup()
{
    languageCode = 0;
    // Leaves the temporary directory before it is deleted.
    QDir::setCurrent(m_previousDir);
    delete m_workDir;
    m_workDir = nullptr;
}

General_S tst_GeneralParameter::expectedDefaults(const Panel_S &panel, int panelLanguage) const
{
    PanelParameter *catalogue = PanelParameter::instance();
    General_S g;
    GeneralCommon_S &c = g.general;
    // Only the fields a fresh holder fills are set here; every other field must keep its General_S
    // default for the equality to hold.
    c.long_click_time = 10;
    c.background = catalogue->defaultMainBg();
    c.screen_saver = { 1, 60, 100, 1, 1, 1 };
    c.interval_period = 2;
    c.font_color = QStringLiteral("#ffffff");
    c.beeper_flag = 1;
    // The panel's language number is passed in because it does not always equal the interface
    // languageCode.
    c.language_option = panelLanguage;
    c.language = { QStringLiteral("save scene ?"), QStringLiteral("Update data now ?"),
                   QStringLiteral("Current Brightness Value:"),
                   QStringLiteral("Current Fan Speed Value:"),
                   QStringLiteral("Setpoint Temperature:"), QStringLiteral("Time Setup"),
                   QStringLiteral("Time Switch") };
    c.timeswitch_flag = 1;
    c.general_485.baud_rate = 9600;
    c.general_485.catalogue_page.panel = panel;
    c.general_485.catalogue_page.pageBg = catalogue->defaultOnekeyBg();
    c.general_485.catalogue_page.positions = catalogue->catalogueIconPositions();
    // The catalogue page starts with ten default icons, one per quick-navigation slot.
    for (int i = 0; i < 10; ++i)
        c.general_485.catalogue_page.icons << catalogue->defaultCatalogueIcon();
    c.obj_time_length = 6;
    c.obj_date_length = 6;
    c.screen_lock = { 0, 20, QString(), 1, 1, QStringLiteral("8047") };
    // The default project holds one logic function with these inputs set; the rest of it keeps
    // Logic_Function's defaults.
    Logic_Function logic;
    logic.initial_A = 1;
    logic.initial_B = 1;
    logic.input_1_type = 1;
    logic.input_2_type = 3;
    logic.result_true_behaviour = 1;
    logic.result_false_behaviour = 1;
    c.logic_function_list = { logic };
    c.temp_send_period = 30;

    g.onekey.panel = panel;
    g.onekey.nLength = 4;
    g.onekey.enable = 1;
    g.onekey.icon = catalogue->defaultOnekeyIcon();
    g.onekey.onekey_backgound = catalogue->defaultOnekeyBg();
    g.onekey.pos = catalogue->onekeyPos();
    // One scene time spanning the whole day, from 00:00 to 23:59.
    g.scene_time_list = { TimeInfo { QTime(0, 0), QTime(23, 59), 0, QString() } };
    g.timeswitch.day_enable = { 1, 1, 1, 1, 1, 1, 1 };
    g.home_page.panel = panel;
    g.home_page.background = catalogue->defaultMainBg();
    return g;
}

void tst_GeneralParameter::freshHolderHasTheDefaults_data()
{
    QTest::addColumn<int>("interfaceLanguage");
    QTest::addColumn<int>("panelLanguage");
    QTest::newRow("english") << 0 << 0;
    QTest::newRow("chinese") << 1 << 1;
    // The panel's 2 is the user's own texts; German is 3.
    QTest::newRow("german") << 2 << 3;
}

void tst_GeneralParameter::freshHolderHasTheDefaults()
{
    QFETCH(int, interfaceLanguage);
    QFETCH(int, panelLanguage);
    // Set before the holder is built, because the defaults are filled when it is made.
    languageCode = interfaceLanguage;
    GeneralParameter holder;
    QCOMPARE(holder.currentPage(), 0);
    QCOMPARE(holder.panel(), startPanel);
    QVERIFY(holder.m_general_s == expectedDefaults(startPanel, panelLanguage));
}

void tst_GeneralParameter::resetForgetsThePreviousProject()
{
    GeneralParameter holder;
    // An opened project with every field the defaults leave alone filled in.
    General_S opened = holder.m_general_s;
    GeneralCommon_S &c = opened.general;
    c.backlight_addr = QStringLiteral("1/1/1");
    c.general_485.verfy = 2;
    c.general_485.catalogue_page.index = 7;
    c.general_485.catalogue_page.panel = Panel_S { 53, QSize(800, 480) };
    c.obj_time_addr = QStringLiteral("1/1/2");
    c.obj_date_addr = QStringLiteral("1/1/3");
    c.screen_lock.lock_screen_addr = QStringLiteral("1/1/4");
    c.screenBtn1_addr = QStringLiteral("1/1/5");
    c.screenBtn2_addr = QStringLiteral("1/1/6");
    c.screenBtn3_addr = QStringLiteral("1/1/7");
    c.page_num = 4;
    c.logic_function_list.append(Logic_Function());
    opened.onekey.name = QStringLiteral("old one-key");
    opened.onekey.PageHeader = QStringLiteral("old header");
    opened.onekey.custom_scenes.append(Scene_S());
    opened.home_page.page_name = QStringList { QStringLiteral("a") };
    opened.home_page.page_icon = { 3 };
    opened.timeswitch.entry_list.append(TimeswitchEntry_S());
    // setParameter takes the record as a whole, which the equality just after confirms.
    holder.setParameter(opened);
    QVERIFY(holder.m_general_s == opened);

    // reset must bring back exactly the defaults for the current panel; languageCode is still 0
    // from init, so the panel language is 0 too.
    holder.reset();
    QVERIFY(holder.m_general_s == expectedDefaults(startPanel, 0));
}

void tst_GeneralParameter::setPanelRefillsModelDefaults()
{
    GeneralParameter holder;
    // Page 4 lets the check at the end show that setPanel resets the current page to 0.
    holder.setCurrentPageNum(4);
    General_S opened = holder.m_general_s;
    opened.general.general_485.verfy = 1;
    opened.general.general_485.baud_rate = 115200;
    // pageBg is not among the fields setPanel refills, so this value must survive the panel
    // change.
    opened.general.general_485.catalogue_page.pageBg = QStringLiteral("kept.png");
    // Twelve icons: the first ten are the pages', the rest are kept as they are.
    opened.general.general_485.catalogue_page.icons.clear();
    for (int i = 0; i < 12; ++i)
        opened.general.general_485.catalogue_page.icons << QStringLiteral("own%1.png").arg(i);
    // Mode, names, icons and positions are all lost: setPanel replaces the home page with a new
    // CatalogSetWid_KNX that has only its panel and background filled.
    opened.home_page.mode = 2;
    opened.home_page.page_name = QStringList { QStringLiteral("a") };
    opened.home_page.page_icon = { 3 };
    opened.home_page.positions = { QPointF(1, 1) };
    holder.setParameter(opened);

    const Panel_S rs485 { 51, QSize(480, 800) };
    // The catalogue is switched first so the expected images below are read for the RS485 panel.
    PanelParameter::instance()->setPanel(rs485);
    holder.setPanel(rs485);
    PanelParameter *catalogue = PanelParameter::instance();

    General_S expected = opened;
    expected.onekey.panel = rs485;
    expected.general.background = catalogue->defaultMainBg();
    expected.onekey.onekey_backgound = catalogue->defaultOnekeyBg();
    expected.onekey.icon = catalogue->defaultOnekeyIcon();
    expected.onekey.pos = catalogue->onekeyPos();
    // Baud rate and check mode return to their defaults, while pageBg and the icons past the tenth
    // are kept as opened.
    expected.general.general_485.baud_rate = 9600;
    expected.general.general_485.verfy = 0;
    for (int i = 0; i < 10; ++i)
        expected.general.general_485.catalogue_page.icons[i] = catalogue->defaultCatalogueIcon();
    expected.general.general_485.catalogue_page.positions = catalogue->catalogueIconPositions();
    expected.general.general_485.catalogue_page.panel = rs485;
    expected.home_page = CatalogSetWid_KNX();
    expected.home_page.panel = rs485;
    expected.home_page.background = catalogue->defaultMainBg();

    QVERIFY(holder.m_general_s == expected);
    QCOMPARE(holder.currentPage(), 0);
    QCOMPARE(holder.panel(), rs485);
    // Puts the catalogue back for later cases.
    PanelParameter::instance()->setPanel(startPanel);
}

void tst_GeneralParameter::passwordComesFromTheSettingsFileAndIsNeverLogged()
{
    QFile file(ToolSettings::fileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The test password goes into the tool settings file inside this case's temporary directory.
    file.write("[panel]\ndefault_password=5931\n");
    file.close();

    g_log.clear();
    // The debug lines are off by default; the password must stay out of them when a
    // developer switches them on.
    QLoggingCategory::setFilterRules(QStringLiteral("panelconfig.*.debug=true"));
    // Every message is captured, whatever its category, until the previous handler is put back.
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    // These calls run the holder's construction, reset, panel change, setParameter and pageAdd
    // while the log is captured.
    GeneralParameter holder;
    holder.reset();
    holder.setPanel(startPanel);
    holder.setParameter(holder.m_general_s);
    holder.pageAdd();
    qInstallMessageHandler(previous);
    // Clearing the rules turns the debug categories back off for later cases.
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(holder.m_general_s.general.screen_lock.password_str, QStringLiteral("5931"));
    // A non-empty log proves the loop below saw real lines and did not pass on nothing.
    QVERIFY(!g_log.isEmpty());
    for (const QString &line : qAsConst(g_log))
        QVERIFY2(!line.contains(QLatin1String("5931")), qPrintable(line));
}

void tst_GeneralParameter::pageAddNamesAndCountsPages()
{
    GeneralParameter holder;
    holder.pageAdd();
    holder.pageAdd();
    holder.pageAdd();
    // page_num counts the pages, and each new page gets icon 0 and the name page followed by its
    // index from 0.
    QCOMPARE(holder.m_general_s.general.page_num, 3);
    QCOMPARE(holder.m_general_s.home_page.page_icon, (QList<int> { 0, 0, 0 }));
    QCOMPARE(holder.m_general_s.home_page.page_name,
             (QStringList { QStringLiteral("page 0"), QStringLiteral("page 1"), QStringLiteral("page 2") }));
}

void tst_GeneralParameter::pageDeleteByRow_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pageNum");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("icons");
    // The first quick-navigation icons after the delete; "" is the model's default icon.
    QTest::addColumn<QStringList>("quickIcons");
    // With three pages the icons are 1, 2, 3 and the quick icons x1 to x3. Deleting a row removes
    // its name, icon and quick icon together and shifts the rest up.
    QTest::newRow("middle row") << 3 << 1 << 2 << QStringList { "a", "c" } << QList<int> { 1, 3 }
                                << QStringList { "x1", "x3", "" };
    QTest::newRow("first row") << 3 << 0 << 2 << QStringList { "b", "c" } << QList<int> { 2, 3 }
                               << QStringList { "x2", "x3", "" };
    QTest::newRow("last row") << 3 << 2 << 2 << QStringList { "a", "b" } << QList<int> { 1, 2 }
                              << QStringList { "x1", "x2", "" };
    // A row of -1 or past the list removes no name, icon or quick icon.
    QTest::newRow("no row") << 3 << -1 << 2 << QStringList { "a", "b", "c" } << QList<int> { 1, 2, 3 }
                            << QStringList { "x1", "x2", "x3" };
    QTest::newRow("row beyond the list") << 3 << 5 << 2 << QStringList { "a", "b", "c" } << QList<int> { 1, 2, 3 }
                                         << QStringList { "x1", "x2", "x3" };
    // With no pages, deleting row 0 leaves page_num at 0 and the quick icons at their defaults.
    QTest::newRow("no pages left") << 0 << 0 << 0 << QStringList() << QList<int>() << QStringList { "", "" };
}

void tst_GeneralParameter::pageDeleteByRow()
{
    QFETCH(int, pages);
    QFETCH(int, row);
    QFETCH(int, pageNum);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, icons);
    QFETCH(QStringList, quickIcons);
    GeneralParameter holder;
    const PanelParameter *catalogue = PanelParameter::instance();
    const QStringList all { "a", "b", "c" };
    QStringList &quick = holder.m_general_s.general.general_485.catalogue_page.icons;
    for (int i = 0; i < pages; ++i) {
        holder.pageAdd();
        // Each quick icon is set after its pageAdd, which leaves the list at ten entries.
        quick[i] = catalogue->catalogueIconPath(QStringLiteral("x%1").arg(i + 1));
    }
    // Names given in creation order rename the pages without moving any icon.
    holder.setPageNameList(all.mid(0, pages));
    for (int i = 0; i < pages; ++i)
        holder.m_general_s.home_page.page_icon[i] = i + 1;

    holder.pageDelete(row);
    QCOMPARE(holder.m_general_s.general.page_num, pageNum);
    QCOMPARE(holder.m_general_s.home_page.page_name, names);
    QCOMPARE(holder.m_general_s.home_page.page_icon, icons);
    // The quick-navigation icons follow their pages too, and there stay ten of them.
    QCOMPARE(quick.size(), 10);
    for (int i = 0; i < quickIcons.size(); ++i) {
        const QString &name = quickIcons.at(i);
        // An empty name in the table stands for the default catalogue icon.
        QCOMPARE(quick.at(i), name.isEmpty() ? catalogue->defaultCatalogueIcon() : catalogue->catalogueIconPath(name));
    }
    // The tenth slot holds the default icon whether the shift freed it or it was never set.
    QCOMPARE(quick.last(), catalogue->defaultCatalogueIcon());
}

void tst_GeneralParameter::pageNameListMovesIconsWithTheirPages_data()
{
    QTest::addColumn<QStringList>("oldNames");
    QTest::addColumn<QList<int>>("oldIcons");
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QList<int>>("newIcons");
    // Icons follow names: each new name takes the icon of the same name in the old list. Repeated
    // names match in order, first with first, so a, a, b reordered to a, b, a gives 1, 3, 2.
    QTest::newRow("reorder") << QStringList { "a", "b", "c" } << QList<int> { 1, 2, 3 }
                             << QStringList { "c", "a", "b" } << QList<int> { 3, 1, 2 };
    QTest::newRow("same names twice") << QStringList { "a", "a" } << QList<int> { 1, 2 }
                                      << QStringList { "a", "a" } << QList<int> { 1, 2 };
    QTest::newRow("repeated name moved") << QStringList { "a", "a", "b" } << QList<int> { 1, 2, 3 }
                                         << QStringList { "a", "b", "a" } << QList<int> { 1, 3, 2 };
    // A name missing from the old list gets 0. So does a name whose old position has no icon, as b
    // when the old icon list has one entry.
    QTest::newRow("renamed page starts at 0") << QStringList { "a", "b" } << QList<int> { 1, 2 }
                                              << QStringList { "b", "x" } << QList<int> { 2, 0 };
    QTest::newRow("old icon list short") << QStringList { "a", "b" } << QList<int> { 5 }
                                         << QStringList { "b", "a" } << QList<int> { 0, 5 };
}

void tst_GeneralParameter::pageNameListMovesIconsWithTheirPages()
{
    QFETCH(QStringList, oldNames);
    QFETCH(QList<int>, oldIcons);
    QFETCH(QStringList, newNames);
    QFETCH(QList<int>, newIcons);
    GeneralParameter holder;
    holder.m_general_s.home_page.page_name = oldNames;
    holder.m_general_s.home_page.page_icon = oldIcons;
    holder.setPageNameList(newNames);
    QCOMPARE(holder.m_general_s.home_page.page_name, newNames);
    QCOMPARE(holder.m_general_s.home_page.page_icon, newIcons);
}

void tst_GeneralParameter::deleteAfterReorderRemovesTheRowShown()
{
    // Goes through DataHandler, which hands out its GeneralParameter and forwards the page calls
    // to it.
    DataHandler handler;
    GeneralParameter *holder = handler.generalParameter();
    for (int i = 0; i < 3; ++i)
        handler.pageAdd();
    handler.sSetCurrentPageNameList({ "a", "b", "c" });
    holder->m_general_s.home_page.page_icon = { 1, 2, 3 };

    // The user drags "c" to the top, then deletes the page shown in row 1 ("a").
    handler.sSetCurrentPageNameList({ "c", "a", "b" });
    // Row 1 after the reorder is a, so a and its icon 1 must go, not b, the page created second.
    handler.pageDelete(1);
    // This list matches the rows left, so it moves nothing and the icons stay 3, 2.
    handler.sSetCurrentPageNameList({ "c", "b" });
    QCOMPARE(holder->m_general_s.home_page.page_name, (QStringList { "c", "b" }));
    QCOMPARE(holder->m_general_s.home_page.page_icon, (QList<int> { 3, 2 }));

    // Renaming row 0 renames "c", wherever it was created.
    handler.sSetCurrentPageName(0, QStringLiteral("kitchen"));
    QCOMPARE(holder->m_general_s.home_page.page_name, (QStringList { "kitchen", "b" }));
    QCOMPARE(holder->m_general_s.general.page_num, 2);
}

void tst_GeneralParameter::pageNameListIsIgnoredOnRs485Panels()
{
    GeneralParameter holder;
    // Type 50 is an RS485 panel, where setPageNameList leaves the whole record untouched.
    holder.setPanel(Panel_S { 50, QSize(320, 240) });
    holder.m_general_s.home_page.page_name = QStringList { "a", "b" };
    holder.m_general_s.home_page.page_icon = { 1, 2 };
    const General_S before = holder.m_general_s;
    holder.setPageNameList({ "b", "a" });
    QVERIFY(holder.m_general_s == before);
}

void tst_GeneralParameter::setPageNameOutsideTheListChangesNothing()
{
    GeneralParameter holder;
    holder.pageAdd();
    const General_S before = holder.m_general_s;
    // With one page, rows 1 and -1 are outside the list and change nothing; only row 0 renames.
    holder.setPageName(1, QStringLiteral("x"));
    holder.setPageName(-1, QStringLiteral("x"));
    QVERIFY(holder.m_general_s == before);
    holder.setPageName(0, QStringLiteral("x"));
    QCOMPARE(holder.m_general_s.home_page.page_name, QStringList { QStringLiteral("x") });
}

void tst_GeneralParameter::catalogueIconGoesToTheCurrentPage()
{
    DataHandler handler;
    GeneralParameter *holder = handler.generalParameter();
    // The signals emitted on the handler reach the holder, as the page number read back shows.
    emit handler.setCurrentPageNum(3);
    QCOMPARE(holder->currentPage(), 3);
    // The icon name becomes a catalogue path at the current page's index; the other slots keep the
    // default.
    emit handler.setCataloguePageIcon(QStringLiteral("5"));
    const QStringList icons = holder->m_general_s.general.general_485.catalogue_page.icons;
    QCOMPARE(icons.count(), 10);
    QCOMPARE(icons.at(3), PanelParameter::instance()->catalogueIconPath(QStringLiteral("5")));
    QCOMPARE(icons.at(2), PanelParameter::instance()->defaultCatalogueIcon());
}

void tst_GeneralParameter::catalogueIconListIsGrownWhereTooShort_data()
{
    QTest::addColumn<int>("storedIcons");
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<int>("iconsAfter");
    // setParameter grows a shorter stored list to ten. Setting an icon for a page past the end
    // grows the list to that page plus one, so page 12 gives 13.
    QTest::newRow("project with three icons") << 3 << 9 << 10;
    QTest::newRow("project without icons") << 0 << 0 << 10;
    QTest::newRow("page beyond ten") << 10 << 12 << 13;
}

void tst_GeneralParameter::catalogueIconListIsGrownWhereTooShort()
{
    QFETCH(int, storedIcons);
    QFETCH(int, currentPage);
    QFETCH(int, iconsAfter);
    GeneralParameter holder;
    General_S stored = holder.m_general_s;
    stored.general.general_485.catalogue_page.icons.clear();
    for (int i = 0; i < storedIcons; ++i)
        stored.general.general_485.catalogue_page.icons << QStringLiteral("stored.png");
    holder.setParameter(stored);
    QVERIFY(holder.m_general_s.general.general_485.catalogue_page.icons.count() >= 10);

    holder.setCurrentPageNum(currentPage);
    holder.setGeneralCataloguePageIcon(QStringLiteral("2"));
    const QStringList icons = holder.m_general_s.general.general_485.catalogue_page.icons;
    QCOMPARE(icons.count(), iconsAfter);
    QCOMPARE(icons.at(currentPage), PanelParameter::instance()->catalogueIconPath(QStringLiteral("2")));
    // Stored icons keep their places in the grown list.
    if (storedIcons > 0)
        QCOMPARE(icons.at(0), QStringLiteral("stored.png"));
}

void tst_GeneralParameter::dataHandlerRelaysThePageList()
{
    DataHandler handler;
    GeneralParameter *holder = handler.generalParameter();
    QVERIFY(holder);
    // The holder is not a QObject child of the handler.
    QVERIFY(!holder->parent());
    handler.pageAdd();
    handler.pageAdd();
    handler.sSetCurrentPageNameList({ "x", "y" });
    handler.sSetCurrentPageName(1, QStringLiteral("z"));
    QCOMPARE(holder->m_general_s.home_page.page_name, (QStringList { "x", "z" }));
    handler.pageDelete(0);
    QCOMPARE(holder->m_general_s.general.page_num, 1);
    QCOMPARE(holder->m_general_s.home_page.page_name, QStringList { QStringLiteral("z") });

    // setPanel on the handler passes the panel through and resets the current page from 1 to 0.
    emit handler.setCurrentPageNum(1);
    const Panel_S panel { 2, QSize(480, 272) };
    handler.setPanel(panel);
    QCOMPARE(holder->panel(), panel);
    QCOMPARE(holder->currentPage(), 0);
}

// The RS485 dialogs show telegrams with the process-wide check mode: it must be the open
// project's, never the one of the project before.
void tst_GeneralParameter::checkModeFollowsTheOpenProject()
{
    GeneralParameter holder;
    General_S stored = holder.m_general_s;
    stored.general.general_485.verfy = ProcessSettings::ModbusRtuCrc;
    holder.setParameter(stored);  // a project saved with "Modbus RTU CRC" is opened
    // setParameter copies the record's verfy into ProcessSettings straight away.
    QCOMPARE(ProcessSettings::rs485CheckMode(), int(ProcessSettings::ModbusRtuCrc));

    holder.reset();  // a new project
    QCOMPARE(ProcessSettings::rs485CheckMode(), int(ProcessSettings::Crc));

    stored.general.general_485.verfy = ProcessSettings::Xor;
    holder.setParameter(stored);  // OK in the general settings
    QCOMPARE(ProcessSettings::rs485CheckMode(), int(ProcessSettings::Xor));

    holder.setPanel(Panel_S{50, QSize(480, 272)});  // the panel of a new project
    // setPanel clears verfy to 0, and the process mode goes back to Crc with it.
    QCOMPARE(holder.m_general_s.general.general_485.verfy, 0);
    QCOMPARE(ProcessSettings::rs485CheckMode(), int(ProcessSettings::Crc));
}

QTEST_GUILESS_MAIN(tst_GeneralParameter)
#include "tst_generalparameter.moc"
